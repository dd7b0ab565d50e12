#pragma once

#include "engine/render/picture.h"

namespace rimshot {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

/// Draws the loaded scenes into the engine's `Window`: the cameras, then the overlays.
void DrawFrame();

/// Draws a frame and reads it back, without the letterbox bars. An engine with no window gets an offscreen
/// one of the screen's size.
Picture Screenshot();

/// Waits until all that was drawn is really there, for timing.
void FinishDrawing();

}  // namespace rimshot
