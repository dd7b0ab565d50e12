/*
 * Chooses the look of the menu's button row once at the start, then keeps the row centred in every
 * frame. For the new look the buttons of the scene take over sprites, text sizes and the rect
 * layout of the template trees; for the old look only the missions button has to move. The
 * templates are read and not changed.
 */
#include "presentation/screens/ui_menu_icon_changer.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace rimshot {
namespace {

// Only the sizes are taken; the text keeps everything else, its words included.
void CopySizes(Text& to, const Text& from) {
  to.fontSize = from.fontSize;
  to.minFontSize = from.minFontSize;
}

// Whether the two trees have the same shape. What has no counterpart is left as it is.
bool RunToChildrens(RectTransform& to, const RectTransform& from) {
  // A parent is placed before its children, so whatever its move does to them is overwritten when
  // their own turn comes.
  to.SetAnchors(from.anchors());
  to.SetSizeDelta(from.SizeDelta());
  to.SetPivot(from.Pivot());
  to.SetPosition(from.Position());

  const auto& targets = to.object().Children();
  const auto& sources = from.object().Children();
  bool alike = targets.size() == sources.size();
  for (std::size_t index = 0; index < std::min(targets.size(), sources.size()); ++index) {
    // `&=` does not short-circuit, so pairs after a mismatch are still copied. With 3 targets and
    // 2 sources, two pairs are copied, the third target stays as it was, and the result is false.
    alike &= RunToChildrens(targets[index]->rect(), sources[index]->rect());
  }
  return alike;
}

// A mismatch is only reported: what had a counterpart has already been copied and stays so.
void CopyRoots(RectTransform& oldRoot, const RectTransform& newRoot) {
  if (RunToChildrens(oldRoot, newRoot)) return;
  DLog::Error("Structures of " + oldRoot.name() + " and " + newRoot.name() + " isn't equal!");
}

}  // namespace

void UIMenuIconChanger::Describe(Type<UIMenuIconChanger>& type) {
  using Changer = UIMenuIconChanger;
  type.Field("newImages", &Changer::newImages);
  type.Field("challengeImg", &Changer::challengeImg, Required);
  type.Field("customizeImg", &Changer::customizeImg, Required);
  type.Field("challengeSprite", &Changer::challengeSprite, Required);
  type.Field("customizeSprite", &Changer::customizeSprite, Required);
  type.Field("challengeTextOld", &Changer::challengeTextOld, Required);
  type.Field("challengeTextNew", &Changer::challengeTextNew, Required);
  type.Field("customizeTextOld", &Changer::customizeTextOld, Required);
  type.Field("customizeTextNew", &Changer::customizeTextNew, Required);
  type.Field("rootChallengeOld", &Changer::rootChallengeOld, Required);
  type.Field("rootChallengeNew", &Changer::rootChallengeNew, Required);
  type.Field("rootCustomizeOld", &Changer::rootCustomizeOld, Required);
  type.Field("rootCustomizeNew", &Changer::rootCustomizeNew, Required);
  type.Field("customizeNotify", &Changer::customizeNotify, Required);
  type.Field("newNotifyAnchoredPos", &Changer::newNotifyAnchoredPos);
  type.Field("missionsBtn", &Changer::missionsBtn, Required);
  type.Field("oldMissionsAnchoredPos", &Changer::oldMissionsAnchoredPos);
  type.Field("oldMissionsLocalScale", &Changer::oldMissionsLocalScale);
}

void UIMenuIconChanger::Start() { newImages ? UseNewLayout() : UseOldLayout(); }

// Running each frame centres the row again after a button is shown or hidden. Buttons at -100 and
// 300 have their middle at 100, so the row goes to x -100. Widths play no part, and with no button
// shown x becomes 0.
void UIMenuIconChanger::LateUpdate() {
  float left = 0, right = 0;
  bool any = false;
  for (const auto& child : object().Children()) {
    if (!child->ActiveSelf()) continue;
    const float x = child->rect().AnchoredPosition().x;
    // The first shown child seeds both ends. Comparing with the initial 0 would count the origin
    // as a button: for 100 and 200 the left end would be 0.
    left = any ? std::min(left, x) : x;
    right = any ? std::max(right, x) : x;
    any = true;
  }
  rect().SetAnchoredPosition({-(left + right) / 2, rect().AnchoredPosition().y});
}

void UIMenuIconChanger::UseNewLayout() {
  challengeImg->sprite = challengeSprite;
  customizeImg->sprite = customizeSprite;
  CopySizes(*challengeTextOld, *challengeTextNew);
  CopySizes(*customizeTextOld, *customizeTextNew);
  CopyRoots(*rootCustomizeOld, *rootCustomizeNew);
  CopyRoots(*rootChallengeOld, *rootChallengeNew);
  // Written after the trees are copied, so this place wins even if the notification lies within
  // one of them.
  customizeNotify->SetAnchoredPosition(newNotifyAnchoredPos);
}

void UIMenuIconChanger::UseOldLayout() {
  // An anchored position is measured from the anchors, so these are set first.
  missionsBtn->SetAnchors(rootCustomizeOld->anchors());
  missionsBtn->SetAnchoredPosition(oldMissionsAnchoredPos);
  missionsBtn->SetLocalScale(oldMissionsLocalScale);
}

}  // namespace rimshot
