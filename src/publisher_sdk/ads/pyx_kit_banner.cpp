/*
 * Finds the strip once, pins it to the bottom of its parent, and then sizes, colours and shows or
 * hides it on request. Show and Hide do nothing while no strip can be found.
 */
#include "publisher_sdk/ads/pyx_kit_banner.h"

#include "engine/core/global.h"
#include "engine/ui/image.h"
#include "publisher_sdk/ads/html_color.h"
#include "publisher_sdk/pyx_kit.h"
#include "publisher_sdk/startup/persistent_objects.h"

namespace rimshot {

PyxKitBanner* PyxKitBanner::getInstance() {
  auto& instance = Global<Ref<PyxKitBanner>>();
  if (instance) return instance;
  instance = AdoptRoot<PyxKitBanner>("[PyxKitBanner]");
  // The empty reference stays in place, so the next call searches again.
  if (!instance) return nullptr;
  instance->image = instance->object().GetInChildren<Image>(Search::All);
  RectTransform& strip = instance->image->rect();
  // Anchored across the full width of the bottom edge, so a size delta of 0 in x means full width
  // and y alone sets the height.
  strip.SetAnchors({.min = {0, 0}, .max = {1, 0}});
  strip.SetPivot({0, 0});
  strip.SetAnchoredPosition({0, 0});
  strip.SetSizeDelta({0, 0});
  return instance;
}

void PyxKitBanner::Show(float height) {
  if (PyxKitBanner* strip = getInstance()) strip->InternalShow(height);
}

void PyxKitBanner::Hide() {
  if (PyxKitBanner* strip = getInstance()) strip->InternalHide();
}

void PyxKitBanner::InternalShow(float height) {
  const RemoteConfigAdsSettings& settings = PyxKit::remoteConfig().ads_settings;
  const float units =
      PlatformManager::bottomSafePadding + height + static_cast<float>(settings.banner_bg_padding);
  // The clamp keeps a negative configured padding from producing a negative height. An unreadable
  // colour falls back to white.
  image->rect().SetSizeDelta({0, std::max(0.f, PlatformManager::screenScale * units)});
  image->color = ParseHtmlColor(settings.banner_bg_color).value_or(kWhite);
  image->SetActive(true);
}

void PyxKitBanner::InternalHide() { image->SetActive(false); }

}  // namespace rimshot
