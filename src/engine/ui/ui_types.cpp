/*
 * Enters the UI components and the 3D label in the type registry, so that a caller needs neither
 * their headers nor their names.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/type.h"
#include "engine/render/text/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/veil.h"
#include "engine/ui/video_player.h"

namespace rimshot {

void RegisterUiTypes(TypeRegistry& registry) {
  // A new UI component has to join one of these lists to be registered here.
  registry.Add<Canvas, CanvasGroup, Mask, Image, Text, TextMesh, VideoPlayer, Veil>();
  registry.Add<Blocker, Button, Slider, ScrollView, InputField>();
}

}  // namespace rimshot
