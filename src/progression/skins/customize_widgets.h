#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

// The small parts of the customise screen.
namespace rimshot {

class CanvasGroup;
class CustomizeNode;
class Image;
class Sprite;
class Text;
class UIButton;

/// One skin's card.
class CustomizeBtn : public Component {
 public:
  static void Describe(Type<CustomizeBtn>& type);

  /// An inactive card shows its icon as a silhouette in `silhouette`. With `isEvent`, `iconSpr` is the whole
  /// card.
  void SetupBtn(Sprite* bgSpr, Sprite* iconSpr, bool active, Color silhouette, bool isEvent);

  Ref<UIButton> btn;
  Ref<Image> bgImg, iconImg;
  Ref<GameObject> mystery;  // in the place of a gift that no event gives yet
  Ref<GameObject> tick;     // on the skin that is worn
};

/// One page of cards. They are made when they are first needed, which most loads never come to.
class CustomizeScrollNode : public Behaviour {
 public:
  static void Describe(Type<CustomizeScrollNode>& type);
  static Signal<int>& CustomizeBtnPressed();

  /// Lays out `count` cards in the middle of a page of that size.
  void ShowCards(int count, Vec2 pageSize);

  void BtnPressed(int i) { CustomizeBtnPressed().Emit(i); }
  void SetupNodeBtn(int i, Sprite* bgSpr, Sprite* iconSpr, bool active, Color silhouette, bool isEvent);
  void ScaleBtn(int i);
  Vec3 BtnPos(int i) const;

  Ref<CustomizeBtn> card;  // the template
  std::vector<Ref<CustomizeBtn>> btns;
  Ref<RectTransform> window;  // through which the pages are seen
  Ref<CanvasGroup> group;

 private:
  void LateUpdate() override;

  int framesInView_ = 0;  // since the cards were laid out
};

/// A set of tabs, one for each mark.
class CustomizeMark : public Component {
 public:
  static void Describe(Type<CustomizeMark>& type);

  void SetMarkActive(int index, bool instant);

  std::vector<Ref<RectTransform>> marksRT;  // each with an `Image`
  std::vector<Ref<Text>> marksText;
  Ref<Sprite> selectedSpr, unselectedSpr;
  Color selectedTextColor, unselectedTextColor;
};

/// The title of the page.
class CustomizeLebel : public Component {
 public:
  static void Describe(Type<CustomizeLebel>& type);

  /// `kindName` is the name of a `CustomizeSkinsTypes`.
  void SetLabelText(const std::string& kindName, Sprite* sprite);

  Ref<Text> labelText;
  Ref<Image> labelImg;
};

/// The dot on the menu's customise button, which shows while a random unlock is affordable.
class NotifyUpdater : public Behaviour {
 public:
  static void Describe(Type<NotifyUpdater>& type);

  void UpdateNotification();

  Ref<Image> notification;
  Ref<CustomizeNode> customize;

 private:
  void Update() override;

  bool initted = false;
};

/// Gives the `Image` of its object the icon of the skin of that mark that the player wears, each time it
/// shows; as on the tournament ladder, where the player's own hoop climbs.
class WornSkinIcon : public Behaviour {
 public:
  static void Describe(Type<WornSkinIcon>& type);

  int mark = 0;  // hoops

 private:
  void OnEnable() override;
};

}  // namespace rimshot
