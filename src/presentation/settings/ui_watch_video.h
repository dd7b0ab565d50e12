#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rimshot {

class ChestRoom;
class CustomizeSettings;
class Image;
class Text;
class UIChestScreen;
class UICurrencyAdder;

/// Which ad an offer plays; the remote settings choose one for the whole game.
enum class WVVideoType { None, Interstitial, Reward };
enum class WVPanelType { watchOrCancel, claim };

/// One offer of gems for an ad.
struct WVSetting {
  static void Describe(Type<WVSetting>& type);

  int Price() const { return price_; }
  void SetPrice(int price) { price_ = price; }

  rimshot::WVVideoType WVVideoType = WVVideoType::None;
  std::string AdsKey;          // the placement
  std::string DescriptionKey;  // a message

 private:
  int price_ = 0;
};

/// The offer of gems for an ad, shown when the customise screen closes.
class UIWatchVideo : public Behaviour {
 public:
  static void Describe(Type<UIWatchVideo>& type);

  /// Only when the offer's ad is there.
  void Show();

  // The buttons.
  void WatchVideo();
  /// Pays once, however often it is pressed.
  void Claim();
  void Hide();

  bool IsAdsAvaiable() const;
  void ShowButtonPanel(WVPanelType panel);
  void SetGoButton();
  int Price(WVVideoType type) const;
  void InitSettings();

  Ref<GameObject> watchOrCancelPanel, claimPanel;
  Ref<GameObject> interstitialButton, rewardButton;
  Ref<ChestRoom> chestRoom;        // whose plain chest prices the interstitial offer
  Ref<UIChestScreen> chestScreen;  // whose gems price the rewarded one
  Ref<UICurrencyAdder> currencyAdderGlobal;
  Ref<GameObject> gemsObj;
  bool hasDebug = false;
  Ref<Text> DebugText;
  std::vector<WVSetting> wvSettings;
  Ref<Transform> gemsTargetPosition;
  Ref<Transform> container;
  Ref<Image> darknessBG;
  Ref<CustomizeSettings> settings;
  Ref<Text> description, price;

  WVSetting currentSettings;
  bool hasSettings = false;
  Color bgColor;

 private:
  void Start() override;

  void OnVideoClosed(bool earned);

  Vec3 containerScale_{1};
  bool claimed_ = false;
};

}  // namespace rimshot
