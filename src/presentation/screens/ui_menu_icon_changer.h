#pragma once

#include "framework/singletons/singleton_mono.h"

namespace rimshot {

class Image;
class Sprite;
class Text;

/// Settles which of its two layouts the menu's row of buttons has. The scene holds the old one, and hidden
/// templates of the new. Whichever of its buttons are shown stand about the middle.
class UIMenuIconChanger : public SingletonMono<UIMenuIconChanger> {
 public:
  static void Describe(Type<UIMenuIconChanger>& type);

  bool newImages = false;  // from the remote settings, before this starts

  Ref<Image> challengeImg, customizeImg;
  Ref<Sprite> challengeSprite, customizeSprite;
  Ref<Text> challengeTextOld, challengeTextNew, customizeTextOld, customizeTextNew;
  Ref<RectTransform> rootChallengeOld, rootChallengeNew, rootCustomizeOld, rootCustomizeNew;
  Ref<RectTransform> customizeNotify;
  Vec2 newNotifyAnchoredPos;

  Ref<RectTransform> missionsBtn;  // this one stands in its new place
  Vec2 oldMissionsAnchoredPos;
  Vec3 oldMissionsLocalScale{1};

 private:
  void Start() override;
  void LateUpdate() override;
  void UseNewLayout();
  void UseOldLayout();
};

}  // namespace rimshot
