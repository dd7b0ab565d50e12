/*
 * Ties the SDK to the game's start: it registers the component types, starts PyxKit with the
 * build's settings and sets up the SDK's UI once the first scene has awakened.
 */
#include "publisher_sdk/startup/pyx_kit_app.h"

#include "engine/core/global.h"
#include "engine/core/scenes.h"
#include "engine/core/type.h"
#include "publisher_sdk/ads/pyx_kit_banner.h"
#include "publisher_sdk/analytics/fps_counter.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/consent/pyx_kit_idfa_ui.h"
#include "publisher_sdk/consent/pyx_kit_ui.h"
#include "publisher_sdk/promotion/pyx_promo_box.h"
#include "publisher_sdk/pyx_kit.h"

namespace rimshot {

void RegisterPublisherSdkTypes(TypeRegistry& types) {
  types.Add<FPSCounter, PyxKitBanner, PyxKitIDFAUI, PyxKitUI, PyxPromoBox>();
}

void PyxKitApp::init() {
  const PublisherSettings& settings = Global<PublisherSettings>();
  PyxKit::init({.appKey = settings.appKey, .attributionApiKey = settings.attributionApiKey});
  // Must follow PyxKit::init, which creates the instance dereferenced here. The handler
  // unsubscribes itself first, so later scenes do not run the UI set-up again.
  Scenes::Awakened().Subscribe(*PyxKit::instance(), [] {
    Scenes::Awakened().Unsubscribe(*PyxKit::instance());
    PyxKitInternal::UI::init();
  });
}

void PyxKitInternal::UI::init() {
  PyxKitUI::getInstance();
  PyxKitBanner::getInstance();
}

}  // namespace rimshot
