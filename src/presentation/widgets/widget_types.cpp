#include "presentation/widgets/widget_types.h"

#include "engine/core/type.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/ui_button.h"

namespace rimshot {

void RegisterWidgetTypes(TypeRegistry& types) {
  types.Add<UIButton, UIButtonManager>();
  types.Add<LocalizedText, Spinner, QueueScaler>();
}

}  // namespace rimshot
