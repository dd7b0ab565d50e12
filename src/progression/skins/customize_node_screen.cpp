/*
 * Drives the sheet on which the player browses pages of skins, wears an owned one or wins a random
 * locked one. Opening it reloads the worn skins and lays out the pages of the current mark, and
 * styling those cards also finds the page to open on. From then on three shared signals, for a
 * pressed card, a turned page and the buy button, lead to the handlers that move this state and
 * refresh the label and buttons. A purchase is stored before its roulette runs, so the animation
 * decides nothing.
 */
#include <limits>

#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "presentation/currency/reward_currency_btn.h"
#include "presentation/widgets/moves.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/ui_scroll.h"
#include "progression/skins/customize_node.h"
#include "progression/skins/customize_widgets.h"
#include "progression/skins/game_customization.h"
#include "progression/skins/unlock_random_btn.h"
#include "shell/haptics.h"
#include "shell/localization/localize_manager.h"
#include "shell/persistence/singleton_playerprefs.h"

namespace rimshot {
namespace {

constexpr float kSheetHeight = 0.65f;  // of the screen's
constexpr float kFadeInSeconds = 0.4f, kFadeOutSeconds = 0.3f;
constexpr float kTrimmingsDelay =
    0.2f;                          // so that their pictures do not load in the same frame as the sheet's
constexpr float kMoreGemsX = 298;  // beside the buy button; without that it is centred
constexpr int kCardsOnPage = 9;
constexpr float kRouletteSlowing = 0.0035f;  // seconds more for each step and each locked skin

constexpr std::array kMarkTitles{"hoops", "balls"};
// Indexed by CustomizeSkinsTypes, so the order must follow the enum. SetLabelText tests for some
// of these very words.
constexpr std::array kKindNames{"COMMON",          "RARE",          "LEGENDARY",          "CHESTROOM",
                                "CHALLENGECOMMON", "CHALLENGERARE", "CHALLENGELEGENDARY", "EVENT"};

}  // namespace

std::string CustomizeNode::GetLocalizedValue(std::string_view key) { return Localized(key); }

// The worn skins must be loaded before SetupScroll, which compares each card with them to choose
// the opening page.
void CustomizeNode::Appear() {
  Init();
  LoadCurrentSkins();
  SetListening(true);
  body->SetSizeDelta({body->SizeDelta().x, kSheetHeight * object().Parent()->rect().Size().y});
  SlideSheetIn(*mainRT, kSheetHeight);
  FadeBackdropIn(*mainBGImg, settings->bgColor, kFadeInSeconds);
  KillTweens(*trimmings);
  TweenAlpha(*trimmings, 1, kFadeInSeconds).Delay(kTrimmingsDelay);
  SetupScroll(currentMark);
}

void CustomizeNode::Close() {
  SetListening(false);
  SlideSheetOut(*mainRT, [this] { ShowWVPopuu(); });
  FadeBackdropOut(*mainBGImg, kFadeOutSeconds);
  KillTweens(*trimmings);
  TweenAlpha(*trimmings, 0, kFadeOutSeconds);
}

void CustomizeNode::ShowWVPopuu() {
  if (WatchVideoVariant != WVVideoType::None) watchVideo->Show();
}

// Also when a round starts under the open screen.
void CustomizeNode::OnDisable() {
  SetListening(false);
  mainBGImg->SetActive(false);
  // SetListening has just raised the blocker; with the sheet gone it would go on swallowing
  // touches.
  touchBlockerGO->SetActive(false);
}

// Dropping the old subscriptions first means that two calls with true in a row still leave one
// handler per signal.
void CustomizeNode::SetListening(bool listening) {
  // A sheet that is on its way out takes no touches: gems spent there would buy nothing.
  touchBlockerGO->SetActive(!listening);
  CustomizeScrollNode::CustomizeBtnPressed().Unsubscribe(*this);
  UIScroll::UIScrollPageChanged().Unsubscribe(*this);
  UnlockRandomBtn::UnlockRandomBtnPressed().Unsubscribe(*this);
  if (!listening) return;
  CustomizeScrollNode::CustomizeBtnPressed().Subscribe(*this, [this](int i) { CustomizeBtnPressed(i); });
  UIScroll::UIScrollPageChanged().Subscribe(*this, [this](int page) { PageChanged(page); });
  UnlockRandomBtn::UnlockRandomBtnPressed().Subscribe(*this, [this](int cost) { UnlockRandom(cost); });
}

// The set of tabs is chosen by the number of marks: two marks take marks[1]. An empty catalogue
// wraps round to a huge index, which at() rejects.
CustomizeMark& CustomizeNode::Tabs() const { return *marks.at(settings->customizeSkins.size() - 1); }

void CustomizeNode::SetupMarks() {
  CustomizeMark& tabs = Tabs();
  for (CustomizeMark* set : marks) {
    if (set) set->SetActive(set == &tabs);
  }
  for (std::size_t mark = 0; mark < tabs.marksText.size(); ++mark) {
    tabs.marksText[mark]->text = mark < kMarkTitles.size() ? GetLocalizedValue(kMarkTitles[mark]) : "";
  }
  tabs.SetMarkActive(kHoops, true);
}

// Cards have to exist before UpdateBtns styles them, and UpdateBtns has to run before the scroller
// is placed: currentPage starts at 0 and StyleCard moves it to the page of the worn skin, if there
// is one.
void CustomizeNode::SetupScroll(int mark) {
  pagesCount = std::ssize(Pages(mark));
  currentMark = mark;
  currentPage = 0;
  Tabs().SetMarkActive(mark, false);
  scroll->SetupScroll(pagesCount);
  for (int page = 0; page < pagesCount; ++page) {
    nodes.at(page)->ShowCards(std::ssize(Pages(mark)[page].skins), scroll->rect().Size());
  }
  UpdateBtns();
  scroll->SetPositionOnPage(currentPage);
  SetupLabel();
}

void CustomizeNode::PageChanged(int i) {
  currentPage = i;
  SetupLabel();
  CheckUnlockBtn();
}

void CustomizeNode::SetupLabel() {
  const int kind = static_cast<int>(ShownPage().type);
  label->SetLabelText(kKindNames.at(kind), settings->labelSprites.at(kind));
}

void CustomizeNode::UpdateBtns() {
  if (pagesCount == 0) return;
  for (int page = 0; page < pagesCount; ++page) {
    for (int position = 0; position < std::ssize(Pages(currentMark)[page].skins); ++position) {
      StyleCard(page, position);
    }
  }
  CheckUnlockBtn();
}

// On an EVENT page the gifts come first and the mysteries after: with 3 hoops given so far,
// positions 0 to 2 are real skins and 3 onwards are placeholders, which count as unowned whatever
// their key holds.
void CustomizeNode::StyleCard(int page, int position) {
  const CustomizeSkinsType& shelf = Pages(currentMark)[page];
  const CustomizeSkin& skin = shelf.skins[position];
  const auto [giftHoops, giftBalls] = GameCustomization::Instance()->EventIndexesByCustomize();
  const bool placeholder =
      shelf.type == CustomizeSkinsTypes::EVENT && position >= (currentMark == kHoops ? giftHoops : giftBalls);
  const bool owned = !placeholder && GetSkinState(currentMark, skin.prefsIndex) != 0;
  const bool worn = owned && skin.prefsIndex == currentSkin[currentMark];

  Sprite* face = worn ? settings->activeBtnSpr : owned ? settings->unactiveBtnSpr : settings->lockedBtnSpr;
  CustomizeScrollNode& node = *nodes[page];
  node.SetupNodeBtn(position, face, placeholder ? settings->lockEventSpr : skin.spr, owned, silMat,
                    placeholder);
  node.btns[position]->tick->SetActive(worn);
  if (worn) {
    currentPage = page;
    currentIndex = position;
  }
}

std::vector<int> CustomizeNode::LockedPositions() const {
  std::vector<int> locked;
  for (int position = 0; position < std::ssize(ShownPage().skins); ++position) {
    if (GetSkinState(currentMark, ShownPage().skins[position].prefsIndex) == 0) locked.push_back(position);
  }
  return locked;
}

// The buy button is switched before the gems button is placed, since ActiveSelf decides whether
// there is a neighbour to make room for.
void CustomizeNode::CheckUnlockBtn() {
  const bool forSale = IsForSale(ShownPage());
  unlockRandomBtn->SetActive(forSale && !LockedPositions().empty());
  rewardCurrencyBtn->SetActive(forSale);
  chestRoomText->SetActive(!forSale);
  RectTransform& moreGems = rewardCurrencyBtn->rect();
  moreGems.SetAnchoredPosition(
      {unlockRandomBtn->object().ActiveSelf() ? kMoreGemsX : 0, moreGems.AnchoredPosition().y});
  if (forSale) {
    unlockRandomBtn->unlockCost = Price(currentMark, currentPage);
    unlockRandomBtn->UpdateBtn();
  } else {
    chestRoomText->text = WhereToWin(ShownPage().type);
  }
}

std::string CustomizeNode::WhereToWin(CustomizeSkinsTypes kind) const {
  if (kind == CustomizeSkinsTypes::EVENT) return GetLocalizedValue("unlock_events");
  const std::string place =
      kind == CustomizeSkinsTypes::CHESTROOM
          ? "chests_room"
          : LocalizeManager::GetChallangeKeyByCollected(GameManager::Instance()->challengeNameString);
  return GetLocalizedValue("collect_in") + "\n" + GetLocalizedValue(place);
}

std::string CustomizeNode::GetSkinPrefsString(int btnIndex) const {
  return SkinKey(currentMark, ShownPage().skins.at(btnIndex).prefsIndex);
}

// The range is tested first because GetSkinPrefsString throws for a position that the page lacks.
void CustomizeNode::CustomizeBtnPressed(int btnIndex) {
  // The card may be of a longer page that is still sliding out.
  if (btnIndex >= std::ssize(ShownPage().skins) || Prefs::GetInt(GetSkinPrefsString(btnIndex)) == 0) return;
  Wear(ShownPage().skins[btnIndex]);
}

// Listeners such as GameCustomization::SkinUpdate ask for the current skin when the signal comes,
// so it has to be recorded first.
void CustomizeNode::Wear(const CustomizeSkin& skin) {
  currentSkin[currentMark] = skin.prefsIndex;
  Equip(currentMark, skin.prefsIndex);
  SkinChanged.Emit(currentMark);
}

void CustomizeNode::UnlockRandom(int /*cost*/) {
  const std::vector<int> locked = LockedPositions();
  const int count = std::ssize(locked);
  if (count == 0) return;

  // Counted before CheckUnlockBtn, which asks for the price anew; the limit keeps the counter from
  // overflowing.
  IntegerReference& purchases = pageCostsN.at(GetN(currentMark, currentPage));
  if (purchases < std::numeric_limits<int>::max()) purchases = purchases + 1;
  CheckUnlockBtn();

  // The fewer there are, the more laps the highlight runs.
  const int steps = Random::Range(0, count + 1) + std::max(0, kCardsOnPage - count) * count;
  // The extra laps are whole ones and leave the winner alone. With 3 locked and a draw of 2, steps
  // is 2 + 6 * 3 = 20, and 20 % 3 = 2 picks locked[2].
  const int winner = locked[steps % count];
  // Stored and saved before the animation, so a game that quits halfway through it still has the
  // prize.
  Prefs::SetInt(GetSkinPrefsString(winner), 1);
  SingletonPlayerprefs::Save();
  StartRoutine(Roulette(currentPage, locked, count < 2 ? 0 : steps, &ShownPage().skins[winner]));
}

// The loop stops one short of the prize: after 20 steps over 3 skins the last bump is on
// locked[1], and the closing one is for the prize, locked[2]. The list is taken by value because
// the routine outlives the caller's vector.
Routine CustomizeNode::Roulette(int page, std::vector<int> locked, int steps, const CustomizeSkin* prize) {
  touchBlockerGO->SetActive(true);
  for (int step = 0; step < steps; ++step) {
    nodes[page]->ScaleBtn(locked[step % locked.size()]);
    SingletonHaptic::ForceHaptic(HapticFeedback::LightImpact);
    co_await Seconds{kRouletteSlowing * locked.size() * (step + 1)};
  }
  Wear(*prize);
  nodes[page]->ScaleBtn(currentIndex);
  SingletonHaptic::ForceHaptic(HapticFeedback::Success);
  touchBlockerGO->SetActive(false);
}

}  // namespace rimshot
