#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "progression/events/qx_event_type.h"

namespace rimshot {

class EventsManager;
class Image;
class ParticleSystem;
class Sprite;
class Text;
class UIButton;

/// The two texts of the gift popup for one event.
struct LocalizeKeysByDescription {
  static void Describe(Type<LocalizeKeysByDescription>& type);

  QXEventType EventType = QXEventType::None;
  std::string TopKey, BottomKey;
};

/// One skin of the gift, as the popup shows it.
class EventRewardItem : public Component {
 public:
  static void Describe(Type<EventRewardItem>& type);

  void SetImg(Sprite* sprite);

  Ref<Image> rewardImg;
};

/// The seasonal gift: the event's skins for one rewarded ad. Their icons fly to the customise button.
class UIEventPopup : public Behaviour {
 public:
  static void Describe(Type<UIEventPopup>& type);

  void RewardPressed();

  Ref<Image> bgImg;
  Color bgInitColor = kWhite;  // its alpha is the faded-in opacity
  Ref<EventsManager> eventsManager;
  Ref<ParticleSystem> claimEffect;
  Ref<GameObject> eventBtn;         // the start screen's event button
  Ref<RectTransform> customizeBtn;  // where the icons fly
  Ref<UIButton> openBtn;            // the claim
  Ref<GameObject> loadingImg, adImg;
  Ref<GameObject> rewardContainer;
  Ref<EventRewardItem> rewardItem;  // the template
  std::vector<LocalizeKeysByDescription> keysByDescription;
  Ref<Text> topDescriptionText, bottomDescriptionText;
  Ref<Image> backgroundImg;

 private:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void FillOnce();
  void Claim();
  void FlyIcons();
  static void LiftGemsBlock();

  Color bgColor;
  std::vector<Ref<EventRewardItem>> rewardItems;
  bool initItems = false, fillLocalizeText = false, isFilledGiftSettings = false;
  bool rewardedAvailable = false;
};

}  // namespace rimshot
