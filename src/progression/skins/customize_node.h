#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "framework/variables/reference.h"
#include "presentation/settings/ui_watch_video.h"
#include "progression/skins/customize_settings.h"

namespace rimshot {

class CanvasGroup;
class CustomizeLebel;
class CustomizeMark;
class CustomizeScrollNode;
class Image;
class RewardCurrencyBtn;
class Text;
class UIScroll;
class UnlockRandomBtn;

/// Which skins the player owns and wears (customize_node.cpp), and the screen on which they are chosen and
/// bought (customize_node_screen.cpp). Its object is the screen's sheet, active only while that is open; the
/// first half works all the same.
class CustomizeNode : public Behaviour {
 public:
  static void Describe(Type<CustomizeNode>& type);
  static Ref<CustomizeNode>& instance();

  /// Only the first call counts.
  void Init();

  /// 1 when owned, 0 when locked.
  static int GetSkinState(int type, int i);
  /// None when there is no such skin.
  const CustomizeSkin* GetSkinByPrefIndex(int mark, int index) const;
  /// The starting skin stands in for a stored choice that the catalogue does not have.
  const CustomizeSkin& GetCurrentSkin(int type) const;
  int GetCurrentMark() const { return currentMark; }

  void Unlock(int mark, int id);
  /// Stores the choice. It is worn from the next load; `GameCustomization::EquipAndChangeSkin` is at once.
  void Equip(int mark, int id);
  void OpenAll();

  /// In a game without challenges, puts their skins up for sale.
  void ReplaceSkinsType();
  static CustomizeSkinsTypes GetReplaceType(CustomizeSkinsTypes kind);

  /// Which of `pageCostsN` counts the purchases on that page.
  static int GetN(int mark, int page);
  /// Whether the balance covers the price of some page, locked skins on it or not.
  bool hasUnlockable() const;

  // The screen.
  void Appear();
  void Close();
  void MarkPressed(int i) { SetupScroll(i); }
  void SetupScroll(int mark);
  void PageChanged(int i);
  void UpdateBtns();
  void CheckUnlockBtn();
  void CustomizeBtnPressed(int btnIndex);
  /// The bank takes the price, in the same frame and so in the same commit.
  void UnlockRandom(int cost);
  std::string GetSkinPrefsString(int btnIndex) const;
  /// The offer of gems for an ad, unless the remote settings turned it off.
  void ShowWVPopuu();
  static std::string GetLocalizedValue(std::string_view key);

  Ref<CustomizeSettings> settings;
  /// With the mark, when the player picks a skin on the screen.
  Signal<int> SkinChanged;

  std::vector<int> pageRandomCosts, pageRandomCostsIncrease;  // by kind of page
  std::vector<IntegerReference> pageCostsN;

  Ref<RectTransform> mainRT;
  Ref<RectTransform> body;  // hangs from the top of `mainRT`, and keeps its height while that slides
  Ref<Image> mainBGImg;
  Ref<CanvasGroup> trimmings;  // what fades with the backdrop
  std::vector<Ref<CustomizeMark>> marks;
  Ref<CustomizeLebel> label;
  Ref<UIScroll> scroll;
  std::vector<Ref<CustomizeScrollNode>> nodes;
  Ref<GameObject> touchBlockerGO;
  Ref<UnlockRandomBtn> unlockRandomBtn;
  Ref<RewardCurrencyBtn> rewardCurrencyBtn;
  Ref<Text> chestRoomText;
  Ref<UIWatchVideo> watchVideo;
  WVVideoType WatchVideoVariant = WVVideoType::None;
  Color silMat;  // of a locked skin's silhouette

 private:
  static std::string SkinKey(int mark, int id);

  void Awake() override { Init(); }
  void OnDisable() override;

  void LoadCurrentSkins();
  const std::vector<CustomizeSkinsType>& Pages(int mark) const;
  bool IsForSale(const CustomizeSkinsType& page) const;
  int Price(int mark, int page) const;

  const CustomizeSkinsType& ShownPage() const { return Pages(currentMark).at(currentPage); }
  CustomizeMark& Tabs() const;
  void SetupMarks();
  void SetupLabel();
  void SetListening(bool listening);
  void StyleCard(int page, int position);
  std::vector<int> LockedPositions() const;
  std::string WhereToWin(CustomizeSkinsTypes kind) const;
  void Wear(const CustomizeSkin& skin);
  Routine Roulette(int page, std::vector<int> locked, int steps, const CustomizeSkin* prize);

  bool initted = false;
  std::array<int, 3> currentSkin{};  // by mark; the catalogue has only the first two
  int currentMark = kHoops;
  int currentPage = 0;
  int currentIndex = 0;  // of the worn skin on its page
  int pagesCount = 0;    // 0 until the screen is first opened
};

}  // namespace rimshot
