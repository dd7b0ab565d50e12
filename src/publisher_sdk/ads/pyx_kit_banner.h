#pragma once

#include "engine/core/component.h"
#include "engine/platform/device.h"

namespace rimshot {

class Image;

struct PlatformManager {
  /// Canvas units for each density-independent unit.
  static constexpr float screenScale = Device::kDotsPerInch / 160;
  static constexpr float bottomSafePadding = 0;
};

/// The coloured strip behind the banner: a root object of the boot scene that stays for the whole run.
class PyxKitBanner : public Behaviour {
 public:
  /// Adopts the strip at the first call that finds one.
  static PyxKitBanner* getInstance();

  /// `height` is the banner's, in density-independent units.
  static void Show(float height);
  static void Hide();

  void InternalShow(float height);
  void InternalHide();

  Ref<Image> image;
};

}  // namespace rimshot
