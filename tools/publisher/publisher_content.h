#pragma once

namespace rimshot {

class LoopbackPublisher;

/// Gives the server what a publisher would add to the embedded configuration, and its promotions and pages.
void StockPublisher(LoopbackPublisher& publisher);

}  // namespace rimshot
