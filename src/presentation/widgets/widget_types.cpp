#include "presentation/widgets/widget_types.h"

#include "engine/core/type.h"
#include "presentation/widgets/projection_clicker.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/ui_button.h"
#include "presentation/widgets/ui_button_logic.h"
#include "presentation/widgets/ui_chain.h"
#include "presentation/widgets/ui_clicker.h"

namespace rimshot {

void RegisterWidgetTypes(TypeRegistry& types) {
  types.Add<UIButton, UIButtonManager, UIButtonLogic, UIClickerHost, UIClickerReciever>();
  types.Add<ProjectionClicker, ProjectionClicker2, UIChain, UIElement>();
  types.Add<LocalizedText, Spinner, QueueScaler>();
}

}  // namespace rimshot
