/*
 * Connects this folder's classes to the engine: one function registers the overlay type, the other
 * provides an implementation for each library interface.
 */
#include "partners/partners.h"

#include "engine/core/global.h"
#include "engine/core/type.h"
#include "partners/ad_overlay.h"
#include "partners/house_mediation.h"
#include "partners/journal_libraries.h"

namespace rimshot {

void RegisterPartnerTypes(TypeRegistry& types) { types.Add<AdOverlay>(); }

void ProvidePartners() {
  Globals::Provide<NativeLibrary>(std::make_shared<JournalNativeLibrary>());
  // The two interfaces get separate objects, which is harmless as JournalAttribution has no data
  // members.
  Globals::Provide<TokenAttributionLibrary>(std::make_shared<JournalAttribution>());
  Globals::Provide<KeyAttributionLibrary>(std::make_shared<JournalAttribution>());
  Globals::Provide<AdMediation>(std::make_shared<HouseMediation>());
}

}  // namespace rimshot
