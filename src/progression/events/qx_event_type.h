#pragma once

namespace rimshot {

/// The seasonal events, by the number that the remote configuration gives them.
enum class QXEventType { None, Christmas, ChineseNewYear };

}  // namespace rimshot
