#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "progression/events/qx_event_type.h"

namespace rimshot {

class ModelSprite;
class SkinObject;
class Sprite;

// The marks, or groups of skins.
inline constexpr int kHoops = 0;
inline constexpr int kBalls = 1;

/// The `prefsIndex` of the skin that every player owns, in either mark.
inline constexpr int kStartingSkin = 0;

/// The kinds of page. The first three are for sale.
enum class CustomizeSkinsTypes {
  COMMON,
  RARE,
  LEGENDARY,
  CHESTROOM,
  CHALLENGECOMMON,
  CHALLENGERARE,
  CHALLENGELEGENDARY,
  EVENT,
};

constexpr bool IsChallengeKind(CustomizeSkinsTypes kind) {
  return kind >= CustomizeSkinsTypes::CHALLENGECOMMON && kind <= CustomizeSkinsTypes::CHALLENGELEGENDARY;
}

struct CustomizeSkin {
  static void Describe(Type<CustomizeSkin>& type);

  int prefsIndex = 0;  // its identity within its mark, and part of its preference key: never renumber
  Ref<SkinObject> skinObject;
  Ref<Sprite> spr, outlinedSpr;  // left out, they are a picture of the model
  float iconZoom = 1;            // below 1 for a model that reaches further than most
};

/// One page.
struct CustomizeSkinsType {
  static void Describe(Type<CustomizeSkinsType>& type);

  CustomizeSkinsTypes type = CustomizeSkinsTypes::COMMON;
  std::vector<CustomizeSkin> skins;
};

/// All pages of one mark.
struct CustomizeSkins {
  static void Describe(Type<CustomizeSkins>& type);

  std::string name;
  std::vector<CustomizeSkinsType> types;

  // How its models pose for their icons, as in `ModelSprite`.
  Quat iconRotation;
  Vec2 iconCenter;
  float iconSpan = 2;
};

/// What a seasonal event gives. The gifts of all events lie back to back on the `EVENT` pages.
struct EventGiftSetting {
  static void Describe(Type<EventGiftSetting>& type);

  int AmountGifts() const { return Hoop + Ball; }

  QXEventType EventType = QXEventType::None;
  int Hoop = 0, Ball = 0;
  Ref<Sprite> buttonImg, backgroundImg;
};

struct DataJudge {
  static void Describe(Type<DataJudge>& type);

  Ref<Sprite> empty, full;  // the card before and after it fills
  Ref<GameObject> judgeObj;
};

/// The catalogue of all that can be won and worn. Pointers into it are good for the whole run.
class CustomizeSettings : public Asset {
 public:
  static void Describe(Type<CustomizeSettings>& type);

  CustomizeSettings();
  ~CustomizeSettings() override;

  void OnLoad() override;

  std::vector<CustomizeSkins> customizeSkins;  // by mark
  std::vector<rimshot::EventGiftSetting> EventGiftSetting;
  std::vector<DataJudge> judges;
  Ref<GameObject> defaultJudge;

  // The look of the customise screen.
  Color bgColor;
  std::vector<Ref<Sprite>> labelSprites;  // by kind of page
  Ref<Sprite> activeBtnSpr, unactiveBtnSpr, lockedBtnSpr, lockEventSpr;

 private:
  Sprite& MakeIcon(const CustomizeSkins& mark, const CustomizeSkin& skin);

  std::vector<std::unique_ptr<ModelSprite>> icons_;
};

}  // namespace rimshot
