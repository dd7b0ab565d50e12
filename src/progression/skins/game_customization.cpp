/*
 * Carries skins from the catalogue and the customise screen to the models in the match and the
 * previews in the menu. A skin worn on the screen arrives by the SkinChanged signal, while event
 * gifts are handed in directly; both paths go through DressMatch and ChangeSkinByMenu. Much of the
 * rest looks things up in the catalogue: gifts by event, hoops for opponents, and judges. Start
 * has to run before the match is dressed, as it fetches the gameplay manager.
 */
#include "progression/skins/game_customization.h"

#include <algorithm>
#include <ranges>

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/core/type.h"
#include "match/balls/basket.h"
#include "match/characters/hoop_character.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/skin_models.h"
#include "progression/judge/judge_processor.h"
#include "progression/skins/customize_node.h"
#include "publisher_sdk/pyx_kit.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

constexpr Vec3 kHoopPreviewTilt{-40, 0, 0};
// Used as a number of entries: EventIndexesByCustomize counts the gifts of that many, and those of
// later entries stay mysteries.
constexpr int kEventCount = static_cast<int>(QXEventType::ChineseNewYear);

}  // namespace

void GameCustomization::Describe(Type<GameCustomization>& type) {
  type.Field("customize", &GameCustomization::customize, Required);
  type.Field("hoopSkin", &GameCustomization::hoopSkin, Required);
  type.Field("basketSkin", &GameCustomization::basketSkin, Required);
  type.Field("hoopUIobject", &GameCustomization::hoopUIobject);
  type.Field("basketUIobject", &GameCustomization::basketUIobject);
  type.Action("OnCustomizeEnter", &GameCustomization::OnCustomizeEnter);
  type.Action("OnCustomizeExit", &GameCustomization::OnCustomizeExit);
  type.Action("OnPageChange", &GameCustomization::OnPageChange);
}

CustomizeSettings& GameCustomization::Settings() const { return *customize->settings; }

// The screen sleeps until it is opened, and others ask it about skins as they start.
void GameCustomization::Awake() { customize->Init(); }

void GameCustomization::Start() {
  _gameplay = GameplayManager::Instance();
  customize->SkinChanged.Subscribe(*this, [this](int mark) { SkinUpdate(mark); });
  // The two flags hold back just the first dressing; later changes still come in through the
  // signal.
  if (!_gameplay->noCustomizeHoop) SkinUpdate(kHoops);
  if (!_gameplay->noCustomizeBall) SkinUpdate(kBalls);
}

void GameCustomization::SkinUpdate(int type) {
  const SkinObject& skin = *customize->GetCurrentSkin(type).skinObject;
  ChangeSkinByMenu(skin, type == kHoops);
  DressMatch(type, skin);
}

void GameCustomization::EquipAndChangeSkin(int mark, int prefIndex, const SkinObject& skin) {
  DressMatch(mark, skin);
  ChangeSkinByMenu(skin, mark == kHoops);
  customize->Equip(mark, prefIndex);
}

void GameCustomization::DressMatch(int mark, const SkinObject& skin) {
  if (mark == kHoops) return _gameplay->player->ChangeSkin(skin);
  for (const auto& ball : _gameplay->_b) ball->ChangeSkin(skin);
}

// Looks on the first page of kind n, or on page 0 if there is none. With prefsIndex 0, 4 and 7
// there and the player wearing 4, just 7 is free. When none is free it falls back on the page's
// first skin, even if the player wears it.
const CustomizeSkin& GameCustomization::GetNonPlayerSkin(int n) const {
  const std::vector<CustomizeSkinsType>& pages = Settings().customizeSkins.at(kHoops).types;
  const auto kind = std::ranges::find(pages, static_cast<CustomizeSkinsTypes>(n), &CustomizeSkinsType::type);
  const std::vector<CustomizeSkin>& page = (kind == pages.end() ? pages.at(0) : *kind).skins;
  const int players = customize->GetCurrentSkin(kHoops).prefsIndex;
  std::vector<const CustomizeSkin*> free;
  for (const CustomizeSkin& skin : page) {
    if (skin.prefsIndex != kStartingSkin && skin.prefsIndex != players) free.push_back(&skin);
  }
  return free.empty() ? page.at(0) : *free[Random::Range(0, std::ssize(free))];
}

void GameCustomization::ChangeSkinByMenu(const SkinObject& obj, bool hoop) {
  ChangeSkinForSkinMenu(Pivot(hoop ? kHoops : kBalls).transform(), obj, hoop);
}

void GameCustomization::ChangeSkinForSkinMenu(Transform& pivot, const SkinObject& obj, bool hoop) {
  // Ends an unfinished bounce first, or it would go on overwriting the scale set next.
  CompleteTweens(pivot);
  pivot.SetLocalScale(0.8f);
  TweenScale(pivot, 1, 0.5f).Eased(Ease::OutBounce);
  Ref<SkinObject>& preview = hoop ? hoopUIobject : basketUIobject;
  preview = &obj.PutOn(pivot.object(), preview);
  if (hoop) preview->transform().SetLocalRotation(Euler(kHoopPreviewTilt));
}

// Carries out pending switches at once, hide before show. Without it, a late timer could turn off
// a pivot that has been shown again since. Each timer is disabled before its action is run by
// hand, so that the action does not come a second time.
void GameCustomization::SettlePivots() {
  for (const auto& timer : {std::exchange(deactivateTimer, nullptr), std::exchange(activateTimer, nullptr)}) {
    if (!timer || timer->finished) continue;
    timer->enabled = false;
    timer->callBackAction();
  }
}

void GameCustomization::ShowObject(GameObject& obj) {
  SettlePivots();
  obj.SetActive(false);
  // The object comes on at 0.31 s, just after its delayed tween begins at 0.3 s, so the growth
  // from 0.6 is seen from near its start.
  activateTimer = SingletonTimer::AddTimer(0.31f, {obj, [&obj] { obj.SetActive(true); }});
  CompleteTweens(obj.transform());
  obj.transform().SetLocalScale(0.6f);
  TweenScale(obj.transform(), 1, 1).Delay(0.3f).Elastic(1.2f);
}

void GameCustomization::HideObject(GameObject& obj) {
  SettlePivots();
  obj.SetActive(true);
  deactivateTimer = SingletonTimer::AddTimer(0.17f, {obj, [&obj] { obj.SetActive(false); }});
  CompleteTweens(obj.transform());
  TweenScale(obj.transform(), 0, 0.2f).Eased(Ease::InCubic);
}

void GameCustomization::OnCustomizeEnter() {
  GameManager::Instance()->FadeMainScreen(false);
  // Kept for OnCustomizeExit, which reports a change only if the worn skin differs in the end;
  // trying others and going back reports nothing.
  playerHoopPrev = customize->GetCurrentSkin(kHoops).prefsIndex;
  playerBallPrev = customize->GetCurrentSkin(kBalls).prefsIndex;
  pageN = customize->GetCurrentMark();
  ShowObject(Pivot(pageN));
  DLog::Log("I Enter", {.level = DLog::Level::Normal});
}

void GameCustomization::OnCustomizeExit() {
  GameManager::Instance()->FadeMainScreen(true);
  HideObject(Pivot(pageN));
  const bool hoop = pageN == kHoops;
  const int before = hoop ? playerHoopPrev : playerBallPrev;
  const int now = customize->GetCurrentSkin(pageN).prefsIndex;
  if (now == before) return;
  KitWrapper::TrackEvent(hoop ? "hoop_equipped" : "ball_equipped", now);
  KitWrapper::TrackEvent(hoop ? "hoop_unequipped" : "ball_unequipped", before);
}

void GameCustomization::OnPageChange(int n) {
  if (n == pageN) return;
  // exchange stores the new page and returns the old one, so this hides the old pivot and the next
  // line shows the new.
  HideObject(Pivot(std::exchange(pageN, n)));
  ShowObject(Pivot(pageN));
  DLog::Log("Page changed!", {.level = DLog::Level::Normal});
}

// With entries of 2 hoops and 1 ball, then 1 hoop and 2 balls, the second event gets hoops from 2,
// count 1, and balls from 1, count 2. For an event without an entry, Count keeps its default.
std::array<SkinIndexes, 2> GameCustomization::GetEventSkinsIndex(QXEventType event) const {
  SkinIndexes hoops, balls;
  for (const EventGiftSetting& gift : Settings().EventGiftSetting) {
    if (gift.EventType == event) {
      hoops.Count = gift.Hoop;
      balls.Count = gift.Ball;
      break;
    }
    hoops.From += gift.Hoop;
    balls.From += gift.Ball;
  }
  return {hoops, balls};
}

std::map<int, std::vector<const CustomizeSkin*>> GameCustomization::GetEventSkins(QXEventType event) const {
  std::map<int, std::vector<const CustomizeSkin*>> gifts;
  if (event == QXEventType::None) return gifts;
  for (const int mark : {kHoops, kBalls}) {
    const auto [from, count] = GetEventSkinsIndex(event)[mark];
    for (int position = from; position < from + count; ++position) {
      // push_back creates the mark's entry, so a mark without gifts is absent from the map;
      // UnlockAndEquipEventCustomize relies on that when it takes front().
      gifts[mark].push_back(&EventSkins(mark).skins.at(position));
    }
  }
  return gifts;
}

std::pair<int, int> GameCustomization::EventIndexesByCustomize(QXEventType) const {
  std::pair<int, int> sums;
  for (const EventGiftSetting& gift : Settings().EventGiftSetting | std::views::take(kEventCount)) {
    sums.first += gift.Hoop;
    sums.second += gift.Ball;
  }
  return sums;
}

const CustomizeSkinsType& GameCustomization::EventSkins(int page) const {
  const auto& pages = Settings().customizeSkins.at(page == kHoops ? kHoops : kBalls).types;
  // If there is no EVENT page the index equals the size and at() throws, where dereferencing the
  // iterator would be undefined.
  return pages.at(std::ranges::find(pages, CustomizeSkinsTypes::EVENT, &CustomizeSkinsType::type) -
                  pages.begin());
}

void GameCustomization::UnlockAndEquipEventCustomize(QXEventType event) {
  for (const auto& [mark, skins] : GetEventSkins(event)) {
    for (const CustomizeSkin* skin : skins) customize->Unlock(mark, skin->prefsIndex);
    EquipAndChangeSkin(mark, skins.front()->prefsIndex, *skins.front()->skinObject);
  }
}

// The default serves for an index outside the list as well as for judges switched off in the game
// config.
const GameObject& GameCustomization::GetCurrentJudge() const {
  const int current = JudgeProcessor::Current();
  const std::vector<DataJudge>& judges = Settings().judges;
  if (current < 0 || current >= std::ssize(judges) || PyxKit::gameConfig().judge_active == 0) {
    return *Settings().defaultJudge;
  }
  return *judges[current].judgeObj;
}

bool GameCustomization::JudgeProcess(bool isFinal, float timer) {
  return JudgeProcessor::Instance()->JudgeProcess(isFinal, timer);
}

void GameCustomization::TakeJudgeStep() { JudgeProcessor::Instance()->TakeStep(); }

void GameCustomization::CompletedJudgeSubscribe(const Object& owner, std::function<void()> action) {
  JudgeProcessor::Instance()->OnCompletedJudge.Subscribe(owner, std::move(action));
}

std::vector<const CustomizeSkin*> GameCustomization::AllHoops() const {
  std::vector<const CustomizeSkin*> hoops;
  for (const CustomizeSkinsType& page : Settings().customizeSkins.at(kHoops).types) {
    for (const CustomizeSkin& skin : page.skins) hoops.push_back(&skin);
  }
  return hoops;
}

int GameCustomization::GetMaxHoops() const { return std::ssize(AllHoops()); }

void GameCustomization::SetEnemySkin(int n) {
  for (const CustomizeSkin* skin : AllHoops()) {
    // n drops only at skins with a model, so it counts those alone: n = 1 passes over the first
    // such hoop and takes the second. A number beyond the last leaves the enemy as it was.
    if (skin->skinObject && n-- == 0) return _gameplay->enemy->ChangeSkin(*skin->skinObject);
  }
}

// Dresses the match directly, without touching the menu previews or the record of what is worn.
// The enemy's material is set last, over the skin that SetEnemySkin has put on.
void GameCustomization::ResetBotPlayerBasket() {
  for (const int mark : {kHoops, kBalls}) {
    DressMatch(mark, *Settings().customizeSkins.at(mark).types.at(0).skins.at(0).skinObject);
  }
  SetEnemySkin(0);
  _gameplay->enemy->ChangeMat(*_gameplay->botSkins.at(0));
}

}  // namespace rimshot
