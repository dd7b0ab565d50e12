#pragma once

namespace rimshot {

class Engine;
class Window;

/// Steps and draws sixty times a second until the player closes the window. The application is paused while
/// the window is minimised.
void RunUntilClosed(Engine& engine, Window& window);

}  // namespace rimshot
