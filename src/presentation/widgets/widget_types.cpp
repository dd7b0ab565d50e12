/*
 * Adds the widget components to the `TypeRegistry` that the caller passes in, spread over several
 * `Add` calls.
 */
#include "presentation/widgets/widget_types.h"

#include "engine/core/type.h"
#include "presentation/bound/ui_dynamic_label.h"
#include "presentation/bound/ui_progress_bar.h"
#include "presentation/bound/ui_table.h"
#include "presentation/bound/ui_things_drawer.h"
#include "presentation/meshes/mesh_generator.h"
#include "presentation/meshes/set_borders.h"
#include "presentation/widgets/projection_clicker.h"
#include "presentation/widgets/small_animators.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/ui_button.h"
#include "presentation/widgets/ui_button_logic.h"
#include "presentation/widgets/ui_chain.h"
#include "presentation/widgets/ui_clicker.h"
#include "presentation/widgets/ui_scroll.h"

namespace rimshot {

// A component from one of the headers above is registered by this function only if it is named in
// one of these lists. `ElementImgContainer` isn't named: it is a plain struct that `UIChain` holds
// by value, not a component.
void RegisterWidgetTypes(TypeRegistry& types) {
  types.Add<UIButton, UIButtonManager, UIButtonLogic, UIClickerHost, UIClickerReciever>();
  types.Add<ProjectionClicker, ProjectionClicker2, UIChain, UIElement>();
  types.Add<UIDynamicLabel, UIProgressBar, UIThingsDrawer, UITable, UISlotVar, UIScroll, UIScrollDots>();
  types.Add<SliderTweener, PrizePool, EnableScaler, CurvePacked, ProgressBarMesh, SetBorders>();
  types.Add<LocalizedText, Spinner, QueueScaler>();
}

}  // namespace rimshot
