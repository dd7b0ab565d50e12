/*
 * Runs a menu of daily challenges, in which a day counts as completed once its reward skin is
 * owned. `ChallengeNode::Init` numbers the buttons and derives their states from the skins and the
 * stored lock time, and has to do so before they draw themselves with `ButtonUpdate`. A press goes
 * from the button to `ChallengeNode::Activate`, through a rewarded ad if `HasAd` asks for one,
 * then to `GoToChallenge` and the scene loader. The buttons read `adLoaded` and the first day's ad
 * rule from their owner, while the active challenge, its index and the lock time live in `Prefs`.
 */
#include "progression/challenges/challenge_node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/gem_rush/ui_gem_rush_bar.h"
#include "presentation/widgets/ad_poll.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/ui_button.h"
#include "progression/skins/customize_node.h"
#include "shell/boot/scene_loader_so.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

// Also the default for a missing key, so a store without a lock time and one that holds this text
// read alike.
constexpr char kNoDate[] = "No date";
constexpr char kActiveKey[] = "activateChallenge";
constexpr char kActiveIndexKey[] = "activateChallengeIndex";
constexpr char kAutoShowKey[] = "autoShowChallenge";
constexpr char kLastOpenedKey[] = "Last_Opened_Challenge";
constexpr char kAdPlace[] = "ad_rewarded_challenge";

constexpr int kCountdownEvery = 5;
constexpr float kCaptionBesideMark = 26;  // the caption's shift right, past the ad's mark

// The sliding panel, and how far the day list scrolls: a whole number of rows, so that the row at the top
// shows whole, as the first does unscrolled; near the end, the most whole rows that the list can scroll.
const Vec2 kPanelAway{1, -0.2f}, kPanelShown{1, 0.59f};
constexpr float kRowHeight = 430, kListTop = 0, kListEnd = 2630;
constexpr int kDaysPerRow = 3, kLastScrolledDay = 21;

// The texts of each kind of challenge, in the order of `ChallengeBtn::Challenge`.
constexpr std::array kNameKeys{"score", "reverse_name", "storm", "lines", "decrease_name"};
constexpr std::array kDescriptionKeys{"score_points_minute", "score_hoops_ball", "win_opponent_bad_weather",
                                      "catch_balls_their_way", "decrease_description"};
// This checks the lengths only. The order of both arrays has to be kept by hand, since they are
// indexed by the kind's number.
static_assert(kNameKeys.size() == ChallengeBtn::kKinds && kDescriptionKeys.size() == ChallengeBtn::kKinds,
              "a name and a description for each kind of challenge");

// Pads to two places: 7 becomes "07", while 123 stays "123".
std::string TwoDigits(long long value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

}  // namespace

// A day.

void ChallengeBtn::Describe(Type<ChallengeBtn>& type) {
  type.Field("withTimer", &ChallengeBtn::withTimer);
  type.Field("challenge", &ChallengeBtn::challenge);
  type.Field("state", &ChallengeBtn::state);
  type.Field("mark", &ChallengeBtn::mark);
  type.Field("prefIndex", &ChallengeBtn::prefIndex);
  type.Field("dayClosed", &ChallengeBtn::dayClosed);
  type.Field("dayOpened", &ChallengeBtn::dayOpened);
  type.Field("connectionClosed", &ChallengeBtn::connectionClosed);
  type.Field("connectionOpened", &ChallengeBtn::connectionOpened);
  type.Field("button", &ChallengeBtn::button, Required);
  type.Field("backImg", &ChallengeBtn::backImg, Required);
  type.Field("buttonImg", &ChallengeBtn::buttonImg, Required);
  type.Field("iconHoopImg", &ChallengeBtn::iconHoopImg, Required);
  type.Field("iconBallImg", &ChallengeBtn::iconBallImg, Required);
  type.Field("lockImg", &ChallengeBtn::lockImg, Required);
  type.Field("tickImg", &ChallengeBtn::tickImg, Required);
  type.Field("adLoading", &ChallengeBtn::adLoading, Required);
  // May be left unset, like `backOpen`; the drawing code tests both before use.
  type.Field("connection", &ChallengeBtn::connection);
  type.Field("adAvailablePlay", &ChallengeBtn::adAvailablePlay, Required);
  type.Field("adAvailableReplay", &ChallengeBtn::adAvailableReplay, Required);
  type.Field("dayText", &ChallengeBtn::dayText, Required);
  type.Field("timerText", &ChallengeBtn::timerText, Required);
  type.Field("replayText", &ChallengeBtn::replayText, Required);
  type.Field("owner", &ChallengeBtn::owner, Required);
  type.Field("backEmpty", &ChallengeBtn::backEmpty, Required);
  type.Field("backFill", &ChallengeBtn::backFill, Required);
  type.Field("backOpen", &ChallengeBtn::backOpen);
  type.Field("btnLock", &ChallengeBtn::btnLock, Required);
  type.Field("btnReady", &ChallengeBtn::btnReady, Required);
  type.Field("btnComplete", &ChallengeBtn::btnComplete, Required);
  type.Action("Activate", &ChallengeBtn::Activate);
}

// A kind's place in the scene loader's `challengeScenes` (assets/data/scene_loader.yaml): it is that list's
// order that these numbers index, so a scene moved or added there moves here too.
int ChallengeBtn::SceneIndex(Challenge challenge) {
  switch (challenge) {
    case Challenge::Score: return 1;
    case Challenge::Reverse: return 2;
    case Challenge::Wind: return 3;
    case Challenge::Lines: return 4;
    case Challenge::Decrease: return 0;
  }
  throw std::out_of_range("challenge kind " + std::to_string(static_cast<int>(challenge)));
}

void ChallengeBtn::Activate() { owner->Activate(*this, HasAd()); }

// Only the first day can go without an ad. Under `Free` it needs one just for a replay; under
// `AdToReplay` also once `firstChallengePlayed` is set, even if the day wasn't completed.
bool ChallengeBtn::HasAd() const {
  using Restriction = ChallengeNode::FirstChallengeRestriction;
  if (state == State::Locked || buttonN != 0) return true;
  switch (owner->firstChallengeRestriction) {
    case Restriction::Free: return state == State::Completed;
    case Restriction::AdToReplay: return state == State::Completed || owner->firstChallengePlayed;
    case Restriction::AdOnly: return true;
  }
  return true;
}

// No stored lock counts as open, and so does a lock that ends at this very moment.
bool ChallengeBtn::CouldBeOpened() const {
  const std::optional<DateTime> lock = ChallengeNode::LockTime();
  return !lock || *lock <= Clock::Now();
}

std::string ChallengeBtn::DayCaption() const { return Localized("day") + " " + std::to_string(buttonN + 1); }

void ChallengeBtn::ButtonUpdate() {
  if (state == State::Locked) {
    ShowLocked();
    return;
  }
  // Sets whether the button can be pressed, as well as its caption and ad marks; the lines below
  // only dress the day.
  UpdateAdStuff();
  backImg->sprite = state == State::Open && backOpen ? backOpen : backFill;
  if (connection) connection->color = connectionOpened;
  dayText->SetActive(true);
  dayText->color = dayOpened;
  dayText->text = DayCaption();
  timerText->SetActive(false);
  lockImg->SetActive(false);
  ShowReward();
  const bool completed = state == State::Completed;
  buttonImg->sprite = completed ? btnComplete : btnReady;
  tickImg->SetActive(completed);
  // Only an uncompleted first day gets the automatic scaling. `UpdateButton` follows the flag so
  // that the button takes up the change.
  if (!completed && buttonN == 0) {
    button->autoScale = true;
    button->UpdateButton();
  }
}

// A `mark` of 0 shows the reward in `iconHoopImg`, any other in `iconBallImg`. If no skin is found
// for the day, both stay hidden.
void ChallengeBtn::ShowReward() {
  const CustomizeSkin* skin = owner->customize->GetSkinByPrefIndex(mark, prefIndex);
  Image& shown = mark != 0 ? *iconBallImg : *iconHoopImg;
  Image& hidden = mark != 0 ? *iconHoopImg : *iconBallImg;
  hidden.SetActive(false);
  shown.SetActive(skin != nullptr);
  if (skin) shown.sprite = skin->outlinedSpr;
}

// A locked day shows either its caption or the countdown, by `withTimer`. Only the colour of the
// countdown is set here; its text is written by `Update`.
void ChallengeBtn::ShowLocked() {
  button->interactable = false;
  if (connection) connection->color = connectionClosed;
  buttonImg->sprite = btnLock;
  lockImg->SetActive(true);
  for (Image* image : {iconHoopImg.get(), iconBallImg.get(), tickImg.get(), adLoading.get()})
    image->SetActive(false);
  adAvailablePlay->SetActive(false);
  adAvailableReplay->SetActive(false);
  replayText->text = Localized("locked");
  PlaceCaption(false);
  backImg->sprite = withTimer ? backFill : backEmpty;
  dayText->SetActive(!withTimer);
  timerText->SetActive(withTimer);
  if (withTimer) {
    timerText->color = dayOpened;
  } else {
    dayText->color = dayClosed;
    dayText->text = DayCaption();
  }
}

void ChallengeBtn::UpdateAdStuff() {
  // `ChallengeNode::Update` calls this on all days, so a locked one has to be left alone here, or
  // it would become pressable and lose its "locked" caption.
  if (state == State::Locked) return;
  const bool completed = state == State::Completed;
  replayText->text = Localized(completed ? "replay" : "play");
  if (!HasAd()) {
    adLoading->SetActive(false);
    adAvailablePlay->SetActive(false);
    adAvailableReplay->SetActive(false);
    button->interactable = true;
    PlaceCaption(false);
    return;
  }
  // Until the ad is loaded, the spinner takes the place of the mark and the button can't be
  // pressed. Once it is, exactly one of the play and replay marks shows.
  const bool ready = owner->adLoaded;
  adLoading->SetActive(!ready);
  adAvailablePlay->SetActive(ready && !completed);
  adAvailableReplay->SetActive(ready && completed);
  button->interactable = ready;
  PlaceCaption(true);
}

// Beside the ad's mark or spinner, or in the middle of the button without one.
void ChallengeBtn::PlaceCaption(bool besideMark) {
  RectTransform& caption = replayText->rect();
  // Only x changes; y keeps the value that the caption already has.
  caption.SetAnchoredPosition({besideMark ? kCaptionBesideMark : 0, caption.AnchoredPosition().y});
}

// Runs the countdown of the locked day that has a timer and opens the day when the time is up.
// Without a stored lock, no time is left and the day opens at the next check.
void ChallengeBtn::Update() {
  if (state != State::Locked || !withTimer) return;
  const std::optional<DateTime> lock = ChallengeNode::LockTime();
  const auto left =
      lock ? std::chrono::duration_cast<std::chrono::seconds>(*lock - Clock::Now()) : std::chrono::seconds(0);
  // Four frames in five write the text and the fifth looks for the end, so the text can stand at
  // 00:00:00 for a few frames; the clamp keeps it from going negative. 3725 seconds show as
  // 01:02:05.
  if (Time::Frame() % kCountdownEvery != 0) {
    const long long seconds = std::max<long long>(left.count(), 0);
    timerText->text =
        TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
    return;
  }
  if (left.count() > 0) return;
  // The state has to change before `ButtonUpdate`, which would otherwise draw the day as locked
  // again. It also ends the countdown, as `Update` returns early from now on.
  state = State::Open;
  owner->SetChallengeText(buttonN);
  ButtonUpdate();
  ChallengeNode::ReportOpened(buttonN);
}

// The menu.

void ChallengeNode::Describe(Type<ChallengeNode>& type) {
  type.Field("customize", &ChallengeNode::customize, Required);
  type.Field("bgColor", &ChallengeNode::bgColor);
  type.Field("alpha", &ChallengeNode::alpha);
  type.Field("contentRT", &ChallengeNode::contentRT, Required);
  type.Field("mainRT", &ChallengeNode::mainRT, Required);
  type.Field("mainBGImg", &ChallengeNode::mainBGImg, Required);
  type.Field("chosenChallenge", &ChallengeNode::chosenChallenge, Required);
  type.Field("bossFightN", &ChallengeNode::bossFightN, Required);
  type.Field("firstChallengePlayed", &ChallengeNode::firstChallengePlayed, Required);
  type.Field("btns", &ChallengeNode::btns, Required);
  type.Field("challengeHeader", &ChallengeNode::challengeHeader);
  type.Field("challengeDay", &ChallengeNode::challengeDay, Required);
  type.Field("challengeName", &ChallengeNode::challengeName, Required);
  type.Field("challengeDescription", &ChallengeNode::challengeDescription, Required);
  type.Field("sceneLoader", &ChallengeNode::sceneLoader, Required);
  type.Field("firstChallengeRestriction", &ChallengeNode::firstChallengeRestriction);
  type.Action("Close", &ChallengeNode::Close);
}

void ChallengeNode::Init() {
  // `Appear` calls this each time the menu opens, but the states are worked out only the first
  // time. Later changes to a day come from its own `Update`.
  if (std::exchange(initted, true)) return;
  ChallengeBtn* candidate = nullptr;
  for (int day = 0; day < std::ssize(btns); ++day) {
    ChallengeBtn& btn = *btns[day];
    btn.buttonN = day;
    const bool owned = CustomizeNode::GetSkinState(btn.mark, btn.prefIndex) == 1;
    btn.state = owned ? ChallengeBtn::State::Completed : ChallengeBtn::State::Locked;
    // The first day without its skin is the one to play next. The unowned days after it stay
    // locked and get no timer from here.
    if (!owned && !candidate) candidate = &btn;
  }
  if (!candidate) {
    for (Text* text : {challengeDay.get(), challengeName.get(), challengeDescription.get()})
      text->SetActive(false);
  } else {
    const bool dated = Prefs::GetString(kLockedTimeKey, kNoDate) != kNoDate;
    // A dated day starts locked even if its time has already passed; its `Update` then opens it,
    // and reports it, through the same path as a countdown that runs out.
    candidate->state = dated ? ChallengeBtn::State::Locked : ChallengeBtn::State::Open;
    candidate->withTimer = dated;
    // While the next day still waits, the heading describes the day before it. With day 0 waiting
    // there is none before, and `max` keeps the index at 0.
    const bool waits = dated && !candidate->CouldBeOpened();
    SetChallengeText(waits ? std::max(candidate->buttonN - 1, 0) : candidate->buttonN);
  }
  for (int kind = 0; kind < ChallengeBtn::kKinds; ++kind) {
    // These two lists are ordered by scene, not by kind: the texts for `Decrease` go to place 0
    // and those for `Score` to place 1.
    const int scene = ChallengeBtn::SceneIndex(static_cast<ChallengeBtn::Challenge>(kind));
    challengeNames.at(scene) = Localized(kNameKeys[kind]);
    descriptionText.at(scene) = Localized(kDescriptionKeys[kind]);
  }
  for (const auto& btn : btns) btn->ButtonUpdate();
}

void ChallengeNode::Appear(bool instantly) {
  // Has to come before the menu is shown, since it gives the buttons their numbers and states.
  Init();
  GameManager& manager = *GameManager::Instance();
  manager.FadeMainScreen(false);
  object().SetActive(true);
  // Scales every duration and delay below, so an instant opening still animates, with the panel
  // taking 0.06 seconds instead of 0.6.
  const float d = instantly ? 0.1f : 1;
  // The menu may be reopened while it is closing; the tween that `Close` started would pull the
  // panel away and switch the object off at its end.
  KillTweens(*mainRT);
  mainRT->SetAnchors({mainRT->anchors().min, kPanelAway});
  TweenAnchorMax(*mainRT, kPanelShown, 0.6f * d).Elastic(1, 1);
  KillTweens(*mainBGImg);
  mainBGImg->color = bgColor;
  mainBGImg->SetActive(true);
  TweenAlpha(*mainBGImg, alpha, 0.4f * d);
  for (Text* text : {challengeDay.get(), challengeName.get(), challengeDescription.get()}) {
    KillTweens(text->transform());
    text->transform().SetLocalScale(0);
    TweenScale(text->transform(), 1, 0.3f * d).Elastic(1, 1).Delay(0.4f * d);
  }
  manager.blockFinalActive = false;
}

void ChallengeNode::Close() {
  KillTweens(*mainRT);
  // The object is switched off only when the panel has slid out, since doing it at once would cut
  // the animation short. The gem rush bar, if there is one, is set up again at that point too.
  TweenAnchorMax(*mainRT, kPanelAway, 0.3f).Eased(Ease::OutSine).OnComplete(*this, [this] {
    object().SetActive(false);
    if (const auto bar = GameManager::Instance()->gemRushBar) bar->RemoveBlockAndSetup(true);
  });
  TweenAlpha(*mainBGImg, 0, 0.3f);
  for (Text* text : {challengeDay.get(), challengeName.get(), challengeDescription.get()}) {
    text->transform().SetLocalScale(1);
    TweenScale(text->transform(), 0, 0.1f);
  }
  GameManager::Instance()->FadeMainScreen(true);
}

void ChallengeNode::OnEnable() { ScrollToLastOwned(); }

// Scrolls by the last day whose skin is owned, read afresh from the skins rather than from the
// buttons' states. With none owned the list stays at the top.
void ChallengeNode::ScrollToLastOwned() {
  int last = -1;
  for (int day = 0; day < std::ssize(btns); ++day) {
    if (CustomizeNode::GetSkinState(btns[day]->mark, btns[day]->prefIndex) == 1) last = day;
  }
  // The row is that of the day before `last`: 3 gives 2 / 3 = 0 and no scroll, 4 gives row 1 and
  // 430, and 21 gives row 6 and 2580. From 22 on it is the list's end.
  const float wanted = last < 0                   ? 0
                       : last <= kLastScrolledDay ? kRowHeight * ((last - 1) / kDaysPerRow) + kListTop
                                                  : kListEnd;
  // How far the content can scroll: its height less that of its parent. A room of 1500 holds three
  // whole rows, so 1290 is the furthest that the next step allows; a list shorter than its view
  // gives 0.
  const float room = contentRT->Size().y - contentRT->Parent()->object().rect().Size().y;
  const float wholeRows = std::floor(std::max(room - kListTop, 0.f) / kRowHeight) * kRowHeight + kListTop;
  Vec2 at = contentRT->AnchoredPosition();
  at.y = std::min(wanted, wholeRows);
  // The day to play next stays whole in view; where whole rows fall short of it, at the end of a tall list,
  // the list goes to its end.
  if (last >= 0) {
    const RectTransform& next = btns[std::min<int>(last + 1, std::ssize(btns) - 1)]->rect();
    // How far the day's lower edge lies below the content's origin, negated because y grows
    // upwards. In a view 1000 high scrolled to 1290, a foot at 2400 is beyond 2290, so the list
    // moves on to its full room.
    const float foot =
        -contentRT->InverseTransformPoint(next.TransformPoint({0, next.LocalRect().min.y, 0})).y;
    if (foot > at.y + contentRT->Parent()->object().rect().Size().y) at.y = std::max(room, at.y);
  }
  contentRT->SetAnchoredPosition(at);
}

void ChallengeNode::Update() {
  // The buttons are refreshed only when `FindAd` returns true, not every frame; they then read
  // `adLoaded`.
  if (!FindAd(kAdPlace, 5, adLoaded)) return;
  for (const auto& btn : btns) btn->UpdateAdStuff();
}

void ChallengeNode::Activate(ChallengeBtn& btn, bool hasAd) {
  // The ad is checked again at the press, as `adLoaded` may be out of date. Returning here leaves
  // the preferences untouched.
  if (hasAd && !KitWrapper::isRewardedAvailable(kAdPlace)) return;
  int index = -1;
  for (int day = 0; day < std::ssize(btns); ++day) {
    if (btns[day].get() == &btn) index = day;
  }
  // Stored even when the button wasn't found: -1 is also what `ClearActivateIndexChallengePref`
  // writes, so no earlier day stays behind as the active one.
  SetActivateIndexChallengePref(index);
  if (index == -1) {
    Log::Error("Button called outside of an array! Critical error!");
    return;
  }
  if (hasAd) {
    // The challenge starts only if the reward was earned. Otherwise the index stays stored, but
    // the active flag, which `GoToChallenge` sets, isn't touched.
    KitWrapper::ShowRewarded(kAdPlace, {*this, [this, &btn, index](bool earned) {
                                          if (earned) GoToChallenge(btn, index);
                                        }});
    return;
  }
  // Reached only without an ad. Under `AdToReplay` this makes `HasAd` ask for one the next time,
  // so it is saved before the scene changes.
  if (index == 0) firstChallengePlayed = true;
  SingletonPlayerprefs::Save();
  GoToChallenge(btn, index);
}

// Everything is recorded and saved before `StartChallenge`, which hands over to the scene loader.
// The event carries the day counted from 1, while `chosenChallenge` keeps it counted from 0.
void ChallengeNode::GoToChallenge(ChallengeBtn& btn, int btnN) {
  ActivateChallengePRef();
  const bool replay = btn.state == ChallengeBtn::State::Completed;
  KitWrapper::TrackEvent(replay ? "challenge_play_completed" : "challenge_play", btnN + 1);
  chosenChallenge = btnN;
  SingletonPlayerprefs::Save();
  StartChallenge(static_cast<int>(btn.challenge));
}

// Starts the challenge that `bossFightN` points to, going round the list: with 24 days, 26 gives
// day 2. An empty list divides by 1 and then throws from `at`, rather than dividing by zero.
void ChallengeNode::StartChallenge1() {
  ActivateChallengePRef();
  const int days = std::max<int>(btns.size(), 1);
  StartChallenge(static_cast<int>(btns.at(bossFightN % days)->challenge));
}

void ChallengeNode::StartChallenge(int challengeType) {
  // Takes the number of a kind, not of a scene, and checks it before the cast; `SceneIndex` then
  // translates it.
  if (challengeType < 0 || challengeType >= ChallengeBtn::kKinds)
    throw std::out_of_range("challenge kind " + std::to_string(challengeType));
  sceneLoader->StartChallenge(ChallengeBtn::SceneIndex(static_cast<ChallengeBtn::Challenge>(challengeType)));
}

// The caption keeps the number it was given, while the texts come from the wrapped day: with 24
// days, 30 reads as day 31 but takes the name and description of index 6.
void ChallengeNode::SetChallengeText(int dayN, Text& dayT, Text& nameT, Text& descriptionT) {
  dayT.text = Localized("day") + " " + std::to_string(dayN + 1) + ":";
  const int days = std::max<int>(btns.size(), 1);
  if (GameManager::Instance()->challengeVariant != GameManager::kChallengeMenu) dayN %= days;
  const ChallengeBtn* day = Day(dayN % days);
  // With no days in the list, the caption is already written and the other two texts keep what
  // they had.
  if (!day) return;
  const int kind = static_cast<int>(day->challenge);
  nameT.text = Localized(kNameKeys.at(kind));
  descriptionT.text = Localized(kDescriptionKeys.at(kind));
}

void ChallengeNode::SetChallengeText(Text& dayT, Text& nameT, Text& descriptionT) {
  const int variant = GameManager::Instance()->challengeVariant;
  // The caption is hidden for the first challenge, though the call below still fills it in.
  if (variant == GameManager::kFirstChallenge) dayT.SetActive(false);
  SetChallengeText(variant == GameManager::kChallengeMenu ? chosenChallenge.Value() : bossFightN.Value(),
                   dayT, nameT, descriptionT);
}

void ChallengeNode::SetChallengeText(int buttonN) {
  SetChallengeText(buttonN, *challengeDay, *challengeName, *challengeDescription);
}

// Gives null for an index outside the list, which lets callers pass -1 for no day without a test
// of their own.
const ChallengeBtn* ChallengeNode::Day(int index) const {
  return index >= 0 && index < std::ssize(btns) ? btns[index].get() : nullptr;
}

// The preferences.

bool ChallengeNode::HasActiveChallenge() { return Prefs::GetInt(kActiveKey) == 1; }
void ChallengeNode::ActivateChallengePRef() { Prefs::SetInt(kActiveKey, 1); }
void ChallengeNode::CleanChallengeActivePref() { Prefs::SetInt(kActiveKey, 0); }

int ChallengeNode::GetActiveChallenge() {
  // A missing index is stored as -1 first, so before any challenge is chosen `Day` finds nothing
  // and the active getters return -1.
  if (!Prefs::HasKey(kActiveIndexKey)) ClearActivateIndexChallengePref();
  return Prefs::GetInt(kActiveIndexKey);
}

void ChallengeNode::SetActivateIndexChallengePref(int index) { Prefs::SetInt(kActiveIndexKey, index); }
void ChallengeNode::ClearActivateIndexChallengePref() { Prefs::SetInt(kActiveIndexKey, -1); }

bool ChallengeNode::HasAutoShowChallenge() {
  if (!Prefs::HasKey(kAutoShowKey)) Prefs::SetInt(kAutoShowKey, 0);
  return Prefs::GetInt(kAutoShowKey) == 1;
}

void ChallengeNode::AutoShowChallengePopupPref() { Prefs::SetInt(kAutoShowKey, 1); }

// Reports a day once, and only in rising order: after day 3 is stored, days 0 to 3 are passed over
// and 4 is sent. The default of -1 lets day 0 through. The day is sent counted from 0.
void ChallengeNode::ReportOpened(int day) {
  if (Prefs::GetInt(kLastOpenedKey, -1) >= day) return;
  Prefs::SetInt(kLastOpenedKey, day);
  KitWrapper::TrackEvent("challengeStarted", day);
}

// A lock further ahead than a whole day (the clock was set forward and back since, or the store was
// edited) is cut to a day from now, and stored so.
std::optional<DateTime> ChallengeNode::LockTime() {
  const std::string stored = Prefs::GetString(kLockedTimeKey, kNoDate);
  if (stored == kNoDate) return std::nullopt;
  // Text that can't be parsed becomes a default `DateTime`, not an empty result, so it still goes
  // through the comparison below.
  const DateTime lock = Clock::ParseLocalText(stored).value_or(DateTime{});
  const DateTime latest = Clock::Now() + kNextDayAfter;
  if (lock <= latest) return lock;
  const std::string cut = Clock::ToLocalText(latest);
  Prefs::SetString(kLockedTimeKey, cut);
  // Read back from the text just stored, so this call returns the same moment that later calls
  // will parse, even if the text holds less detail than the clock.
  return Clock::ParseLocalText(cut).value_or(latest);
}

// The rewards.

int ChallengeNode::GetMark() const {
  // Uses `bossFightN` as it stands, without going round the list; a number past the last day gives
  // -1.
  const ChallengeBtn* day = Day(bossFightN);
  return day ? day->mark : -1;
}

int ChallengeNode::GetIndex() const {
  const ChallengeBtn* day = Day(bossFightN);
  return day ? day->prefIndex : -1;
}

// Unlike `GetMark`, this follows the index that `Activate` stored in the preferences, so it still
// answers after the scene has changed.
int ChallengeNode::GetMarkActive() const {
  const ChallengeBtn* day = Day(GetActiveChallenge());
  return day ? day->mark : -1;
}

int ChallengeNode::GetIndexActive() const {
  const ChallengeBtn* day = Day(GetActiveChallenge());
  return day ? day->prefIndex : -1;
}

int ChallengeNode::GetLastCompleted() const {
  for (int day = 0; day < std::ssize(btns); ++day) {
    // The first day whose skin state is 0 ends the search, and the day before it is the answer:
    // states 1, 1, 0 give 1.
    if (CustomizeNode::GetSkinState(btns[day]->mark, btns[day]->prefIndex) == 0) return day - 1;
  }
  return -1;
}

}  // namespace rimshot
