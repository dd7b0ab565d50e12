/*
 * Fills the type registry for the whole game by handing it to one registration function per
 * module. The Game constructor calls this before Launch loads the boot scene, because the loader
 * can only build types that it knows.
 */
#include "app/types.h"

#include "debug/types.h"
#include "framework/types.h"
#include "match/types.h"
#include "partners/partners.h"
#include "presentation/court_types.h"
#include "presentation/screens/screen_types.h"
#include "presentation/widgets/widget_types.h"
#include "progression/types.h"
#include "publisher_sdk/startup/pyx_kit_app.h"
#include "shell/types.h"

namespace rimshot {

void RegisterGameTypes(TypeRegistry& types) {
  RegisterFrameworkTypes(types);
  RegisterPublisherSdkTypes(types);
  RegisterPartnerTypes(types);
  RegisterShellTypes(types);
  RegisterMatchTypes(types);
  RegisterCourtTypes(types);
  RegisterWidgetTypes(types);
  RegisterScreenTypes(types);
  RegisterProgressionTypes(types);
  RegisterDebugTypes(types);
}

}  // namespace rimshot
