#pragma once

#include <string>

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class Animator;
class ChestRoom;
class CustomizeNode;
class GameManager;
class Image;
class ParticleSystem;
class Text;
class UIButton;
class UICurrencyAdder;

/// The chest offered after a won semi-final, before the win screen. An ad opens it; the remote chest loop,
/// one entry a chest, decides whether it holds gems or a skin, which is the player's in the frame the ad is
/// earned; Claim only shows the gems fly in.
class UIChestScreen : public Behaviour {
 public:
  static constexpr const char* kOpenPlace = "ad_rewarded_openchest";
  /// 1 from the frame the semi-final is won until the chest is opened or turned down.
  static constexpr const char* kOfferedKey = "chestOffered";

  static void Describe(Type<UIChestScreen>& type);
  /// Stores the offer, with the won semi-final's result; `Appear` shows it later.
  static void MarkOffered();
  /// An offer that a kill cut short.
  static bool IsOffered();

  void Appear();
  /// The same offer at a launch, over the menu; it ends in a reload in place of the win screen.
  void OfferAgain();

  // The buttons.
  void OpenChest();
  void NoThanks();
  /// Pays once, however often it is pressed.
  void ClaimReward();

  void SetToChestReward();
  void SetReward();
  void ToTheEnd();

  int gemsReward = 150;
  std::string rewardLoop = "3,5,0,0,1,0,0,5,0,5,1,0,1,0";
  IntegerReference chestLoopPos;
  float tapTime = 2;  // seconds between two knocks of the chest

  Ref<UIButton> openBtn, nothxBtn, claimBtn;
  Ref<Animator> chestAnim;
  Ref<ParticleSystem> openEffect;
  Ref<Transform> gemsFinal;   // the gems won
  Ref<Transform> gemsTarget;  // where they start their flight
  Ref<Text> gemsNumber;
  Ref<GameObject> skinReward;
  Ref<UICurrencyAdder> currencyAdderGlobal;
  Ref<ChestRoom> chestRoom;  // which knows the pools of locked skins
  Ref<Image> loadingImg, adImg;
  Ref<Image> skinIcon;
  Ref<GameObject> gemsObj;  // the balance
  Ref<CustomizeNode> customize;

  float tapTimer = 0;
  bool skinChest = false;
  bool tapping = false;
  bool rewardedAvailable = false;

 private:
  void Update() override;

  Routine AppearRoutine();
  void OnOpenClosed(bool earned);

  Ref<GameManager> _gameManager;
  bool claimed_ = false;
  bool ended_ = false;
  bool reoffered_ = false;
};

}  // namespace rimshot
