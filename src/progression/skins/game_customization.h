#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/timers/singleton_timer.h"
#include "progression/skins/customize_settings.h"

namespace rimshot {

class CustomizeNode;
class GameplayManager;

/// A run of skins on an `EVENT` page.
struct SkinIndexes {
  int From = 0, Count = 0;
};

/// Dresses the match and the customise screen's previews in the skins that the player wears.
class GameCustomization : public SingletonMono<GameCustomization> {
 public:
  static void Describe(Type<GameCustomization>& type);

  CustomizeSettings& Settings() const;

  /// Puts the worn skin of that mark on the preview and on the match.
  void SkinUpdate(int type);
  void EquipAndChangeSkin(int mark, int prefIndex, const SkinObject& skin);
  /// A random hoop of the first page of kind `n` (a `CustomizeSkinsTypes`) for the bot: neither the player's
  /// nor the starting one, unless the page has no other. Without such a page, the first page stands in.
  const CustomizeSkin& GetNonPlayerSkin(int n) const;

  // The previews.
  void ChangeSkinByMenu(const SkinObject& obj, bool hoop);
  void ChangeSkinForSkinMenu(Transform& pivot, const SkinObject& obj, bool hoop);
  void ShowObject(GameObject& obj);
  void HideObject(GameObject& obj);
  void OnCustomizeEnter();
  void OnCustomizeExit();
  void OnPageChange(int n);

  // The gifts of the seasonal events.
  /// By mark.
  std::array<SkinIndexes, 2> GetEventSkinsIndex(QXEventType event) const;
  /// By mark; one of which the event gives nothing has no entry.
  std::map<int, std::vector<const CustomizeSkin*>> GetEventSkins(QXEventType event) const;
  /// How many hoops and balls all events give together, whichever is on.
  std::pair<int, int> EventIndexesByCustomize(QXEventType event = QXEventType::None) const;
  /// The `EVENT` page of that mark.
  const CustomizeSkinsType& EventSkins(int page) const;
  void UnlockAndEquipEventCustomize(QXEventType event);

  // The judge.
  /// The model that stands at the court: the claimed judge, or the default one while none is claimed or the
  /// judge is off.
  const GameObject& GetCurrentJudge() const;
  bool JudgeProcess(bool isFinal, float timer);
  void TakeJudgeStep();
  void CompletedJudgeSubscribe(const Object& owner, std::function<void()> action);

  // For the debug menu.
  int GetMaxHoops() const;
  /// The n-th hoop in page order.
  void SetEnemySkin(int n);
  void ResetBotPlayerBasket();

  Ref<CustomizeNode> customize;
  Ref<GameObject> hoopSkin, basketSkin;  // the pivots of the previews
  Ref<SkinObject> hoopUIobject, basketUIobject;

 private:
  void Awake() override;
  void Start() override;

  void DressMatch(int mark, const SkinObject& skin);
  GameObject& Pivot(int mark) const { return mark == kHoops ? *hoopSkin : *basketSkin; }
  void SettlePivots();
  std::vector<const CustomizeSkin*> AllHoops() const;

  Ref<GameplayManager> _gameplay;
  std::shared_ptr<SingletonTimer::Timer> activateTimer, deactivateTimer;
  int pageN = kHoops;                          // the mark whose preview shows
  int playerHoopPrev = 0, playerBallPrev = 0;  // worn when the screen was entered
};

}  // namespace rimshot
