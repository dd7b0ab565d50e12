#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/variables/reference.h"
#include "progression/rewards/reward_utils.h"

namespace rimshot {

struct AdButton;
class Graphic;
class Image;
class ParticleSystem;
class Sprite;
class Text;
class UIButton;
class JsonFields;
class UICurrencyAdder;

/// One chest of the room: its face, and what shows once it is open.
class ChestRoomBtn : public Behaviour {
 public:
  static void Describe(Type<ChestRoomBtn>& type);

  /// Shows what it held: a skin's icon with rays, or else the gem count. A fake-opened chest, one that the
  /// player did not pay for, shows it faded.
  void SetupBtn(const Ref<Sprite>& face, const Ref<Sprite>& icon, int gems, bool fakeOpen);
  /// Closed again, facing the player.
  void Reset(const Ref<Sprite>& face);

  Ref<UIButton> btn;
  Ref<Image> bgImg, iconImg;
  Ref<GameObject> currencyNode, rays;
  Ref<Text> currencyCountText;
  Ref<Transform> gemsTarget;  // where the gems it gives start their flight
};

/// A room as it stands, stored at each change so that a launch after a kill comes back to it.
struct ChestRoomRecord {
  void Fields(JsonFields& json);
  /// Why no room of the game could have stored it, the catalogue's room skins being those of `settings` and
  /// the room's chests `chests` in number (0: not known); nothing when one could.
  std::optional<std::string> Fault(const CustomizeSettings& settings, std::size_t chests) const;
  bool operator==(const ChestRoomRecord&) const = default;

  bool built = false;  // false while it is only due: the final is won and the room not entered yet
  std::vector<int> chestState, chestsType;
  int keys = 0;
  int rewardN = -1;
  bool won = false;
  bool giveGems = false;
  int skinMark = -1, skinIndex = -1;  // the best prize when it is a skin
};

/// The room after a won tournament: three keys for a grid of chests, one of which may hold the room's best
/// prize, and three more keys for an ad. What the best prize is comes from the remote room loop, one entry a
/// room; where it lies is chance.
class ChestRoom : public Behaviour {
 public:
  static constexpr const char* kMoreKeysPlace = "ad_rewarded_morekeys";
  static constexpr int kKeys = 3;

  // What a chest holds.
  static constexpr int kSmallGems = 0, kLargeGems = 1, kBestPrize = 2;

  /// The room under way, or due; absent once it is left.
  static constexpr const char* kRoomKey = "chestRoom";

  static void Describe(Type<ChestRoom>& type);

  /// The won final has earned a room, which the player has still to enter.
  static void MarkDue();
  /// A room is due or under way: a launch goes back to it.
  static bool IsDue();
  /// It is under way, so that entering it again does not move its loop on.
  static bool IsBuilt();
  /// The room due or under way. One that cannot be read, or that no room could have left, is forgotten here
  /// with a line in the log, and pays nothing.
  static std::optional<ChestRoomRecord> Stored();

  SkinPools GetClosedSkins(bool chestroom) const;
  static int GetSkinState(int type, int i);

  /// Builds the room anew; it runs each time the room is shown, unless a room is under way.
  void SetupChests();
  void OpenChest(int i);
  void RewardPressed();
  void NoPressed();
  void Press(int i);
  void Release(int i);

  std::vector<Ref<ChestRoomBtn>> btns;  // in grid order
  std::vector<Ref<Sprite>> btnsSpr;     // closed, gems, best prize in gems, best prize as a skin
  Ref<CustomizeSettings> settings;
  Ref<GameObject> keyNode;
  std::vector<Ref<Image>> keysImg;
  Ref<UIButton> rewardKeysBtn, noBtn;
  Ref<ParticleSystem> openParts, bgParts;
  Ref<Graphic> bgMat;          // whitens the backdrop by its alpha
  Ref<GameObject> bestReward;  // with the children "Skin", an image, and "Gems"
  Ref<GameObject> next;        // shown once every chest is open
  Ref<Image> chestroomLoading, chestroomAdImg;
  Ref<UICurrencyAdder> currencyAdderGlobal;
  IntegerReference roomLoopPos;

  int gemsWin = 200;  // the best prize, when it is gems
  int gemsMin = 25;   // a plain chest, seven times in ten
  int gemsMax = 35;
  std::string rewardLoop = "2,6,0,0,2,0,2,0,2,6,0,0,2,0,2,6,0";
  float tripleWinChance1 = 0.05f;  // of a room whose best prize lies in the first three chests
  float tripleWinChance2 = 0.5f;   // of the same after the first ad for keys

  // The room as it stands.
  bool giveGems = false;
  const CustomizeSkin* skinReward = nullptr;
  int skinMark = 0;
  std::vector<int> chestState;  // 0 closed, 1 open
  std::vector<int> chestsType;
  int curKeys = kKeys;
  int rewardN = -1;  // openings until the best prize, 1 for the next; below 1 when none is due
  bool won = false;
  bool rewardedAvailable = false;
  float bgPartsSpeed = 0.3f;
  float skipScaleTime = 0;  // the pulse waits this long after a tap
  std::vector<int> closedChests;

 private:
  void OnEnable() override;
  void Update() override;

  void ResetKeys();
  void ResetAutoScale();
  void StartRoom();
  void ShowBestPrize();
  /// The room under way as it was stored; false when there is none.
  bool Restore();
  void Store() const;
  static void Forget();
  void OpenBtn(int i, bool fakeOpen);
  void ShowOpened(int i, bool fakeOpen);
  int Gems(int i) const;  // what the chest gives when it gives gems
  void PayOut(int i, int gems);
  void ShowReward();
  void RewardFinished();
  void FakeOpenChests();
  void FakeOpenNext();
  void Turn(int i);
  int Closed() const;
  std::vector<int> ClosedChests() const;
  AdButton MoreKeysAd() const;
  Routine AutoScale();

  int fakeCursor_ = 0;
  int refills_ = 0;  // times the keys were given, so that an offer of the last time can lapse
  bool leaving_ = false;
};

}  // namespace rimshot
