/*
 * Runs a room of chests that are opened with keys: it sets the room up, opens chests on taps, pays
 * what they hold, offers more keys for an ad, and reveals the rest when the player declines.
 * Showing the room first tries to restore the stored record and builds a new room when that fails.
 * The best prize is not laid in a chest beforehand; a countdown of openings turns whichever chest
 * is opened at 1 into it. Tap, refill and build each end by writing the record, and the last chest
 * or leaving deletes it. Paying and showing are separate steps, so that restored and revealed
 * chests can be shown without paying.
 */
#include "progression/chests/chest_room.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/platform/json.h"
#include "engine/platform/prefs.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "match/game_manager.h"
#include "presentation/currency/ui_currency_adder.h"
#include "presentation/widgets/ad_poll.h"
#include "presentation/widgets/ui_button.h"
#include "progression/skins/customize_node.h"
#include "shell/haptics.h"
#include "shell/persistence/json_prefs_utility.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

// These values index btnsSpr through at(), so their order must match the order of the sprites in
// that list, and a list of fewer than four throws once a missing face is needed.
enum Face { kClosedFace, kGemsFace, kBestGemsFace, kBestSkinFace };

constexpr float kLargeGemsChance = 0.3f;
constexpr Vec3 kOpenedAngles{0, -180, 0};
constexpr float kTurnSeconds = 1;
constexpr float kKeyFadeSeconds = 1;
constexpr float kKeyStagger = 0.2f;

constexpr float kCalmParticles = 0.3f;
constexpr float kExcitedParticles = 2;
constexpr float kParticlesCalming = 0.016f;  // each frame
// Update takes this fixed step off the tap pause whatever the real frame time, so a pause of 5
// lasts 302 updates, which is about five seconds only near 60 frames a second.
constexpr float kFrame = 0.0166f;

constexpr float kFlash = 0.2f;
constexpr float kPulseRest = 3;
constexpr float kTapPause = 5;  // of the pulse, after a tap
constexpr float kNoThanksDelay = 3;
constexpr float kRevealStep = 0.165f;
constexpr int kRevealOverrun = 5;  // ticks past the last chest before the room is left
constexpr float kLeaveDelay = 5;

// How a chest that the player did not pay for shows what it held.
constexpr float kFakeScale = 0.9f;
constexpr float kFakeIconAlpha = 0.8f;
constexpr float kFakeGemsAlpha = 0.55f;
constexpr float kFakeFaceAlpha = 0.7f;

void SetAlpha(Graphic& graphic, float alpha) { graphic.color.a = alpha; }

// The reader takes 2.5 for 2, where a room stores only whole numbers.
bool AllWhole(const nlohmann::json& value) {
  if (value.is_number_float()) return value.get<double>() == std::floor(value.get<double>());
  // Arrays and objects are searched to any depth, so one fraction inside chestState fails the
  // whole record; 2.0 passes and 2.5 does not.
  if (value.is_structured()) return std::ranges::all_of(value, AllWhole);
  return true;
}

// The skin of that mark and index on one of the room's own pages, or none.
const CustomizeSkin* RoomSkin(const CustomizeSettings& settings, int mark, int index) {
  // The mark may come from a stored record, where -1 stands for no skin, or point past the
  // catalogue, so it is checked before it is used as an index.
  if (mark < 0 || mark >= std::ssize(settings.customizeSkins)) return nullptr;
  for (const CustomizeSkinsType& page : settings.customizeSkins[mark].types) {
    if (page.type != CustomizeSkinsTypes::CHESTROOM) continue;
    const auto skin = std::ranges::find(page.skins, index, &CustomizeSkin::prefsIndex);
    // The pointer leads into the settings' own list; the room keeps it as skinReward, so it holds
    // only while that list is not changed.
    if (skin != page.skins.end()) return &*skin;
  }
  return nullptr;
}

}  // namespace

void ChestRoomBtn::Describe(Type<ChestRoomBtn>& type) {
  type.Field("btn", &ChestRoomBtn::btn, Required);
  type.Field("bgImg", &ChestRoomBtn::bgImg, Required);
  type.Field("iconImg", &ChestRoomBtn::iconImg, Required);
  type.Field("currencyNode", &ChestRoomBtn::currencyNode, Required);
  type.Field("rays", &ChestRoomBtn::rays, Required);
  type.Field("currencyCountText", &ChestRoomBtn::currencyCountText, Required);
  type.Field("gemsTarget", &ChestRoomBtn::gemsTarget, Required);
}

void ChestRoomBtn::Reset(const Ref<Sprite>& face) {
  // A turn or pulse still running would go on writing the rotation and scale that are set next, so
  // it is stopped first.
  KillTweens(transform());
  transform().SetLocalRotation(Euler({0, 0, 0}));
  transform().SetLocalScale(1);
  bgImg->sprite = face;
  SetAlpha(*bgImg, 1);
  // The object stays active and just its image is switched off, because SetupBtn brings the icon
  // back through SetEnabled alone.
  iconImg->SetActive(true);
  iconImg->SetEnabled(false);
  currencyNode->SetActive(false);
  rays->SetActive(false);
  btn->interactable = true;
}

// A null icon means gems: it decides between the gem count and the icon with rays. The count is
// written in both cases, even where the node for gems is switched off.
void ChestRoomBtn::SetupBtn(const Ref<Sprite>& face, const Ref<Sprite>& icon, int gems, bool fakeOpen) {
  bgImg->sprite = face;
  iconImg->SetEnabled(icon != nullptr);
  if (icon) iconImg->sprite = icon;
  currencyNode->SetActive(!icon);
  rays->SetActive(icon != nullptr);
  currencyCountText->text = "+" + std::to_string(gems);
  if (!fakeOpen) return;
  transform().SetLocalScale(kFakeScale);
  SetAlpha(*iconImg, kFakeIconAlpha);
  SetAlpha(*currencyCountText, kFakeGemsAlpha);
  for (Image* image : currencyNode->GetAllInChildren<Image>(Search::All)) SetAlpha(*image, kFakeGemsAlpha);
  // This undoes the rays switched on above for a skin, so it has to come after that step.
  rays->SetActive(false);
  SetAlpha(*bgImg, kFakeFaceAlpha);
}

void ChestRoom::Describe(Type<ChestRoom>& type) {
  type.Field("btns", &ChestRoom::btns, Required);
  type.Field("btnsSpr", &ChestRoom::btnsSpr, Required);
  type.Field("settings", &ChestRoom::settings, Required);
  type.Field("keyNode", &ChestRoom::keyNode, Required);
  type.Field("keysImg", &ChestRoom::keysImg, Required);
  type.Field("rewardKeysBtn", &ChestRoom::rewardKeysBtn, Required);
  type.Field("noBtn", &ChestRoom::noBtn, Required);
  type.Field("openParts", &ChestRoom::openParts, Required);
  // The backdrop's particles and graphic may be absent, so code that uses either tests it for null
  // first.
  type.Field("bgParts", &ChestRoom::bgParts);
  type.Field("bgMat", &ChestRoom::bgMat);
  type.Field("bestReward", &ChestRoom::bestReward, Required);
  type.Field("next", &ChestRoom::next, Required);
  type.Field("chestroomLoading", &ChestRoom::chestroomLoading, Required);
  type.Field("chestroomAdImg", &ChestRoom::chestroomAdImg, Required);
  type.Field("currencyAdderGlobal", &ChestRoom::currencyAdderGlobal, Required);
  type.Field("roomLoopPos", &ChestRoom::roomLoopPos, Required);
  type.Field("gemsWin", &ChestRoom::gemsWin);
  type.Field("gemsMin", &ChestRoom::gemsMin);
  type.Field("gemsMax", &ChestRoom::gemsMax);
  type.Field("rewardLoop", &ChestRoom::rewardLoop);
  type.Field("tripleWinChance1", &ChestRoom::tripleWinChance1);
  type.Field("tripleWinChance2", &ChestRoom::tripleWinChance2);
  type.Action("OpenChest", &ChestRoom::OpenChest);
  type.Action("RewardPressed", &ChestRoom::RewardPressed);
  type.Action("NoPressed", &ChestRoom::NoPressed);
}

SkinPools ChestRoom::GetClosedSkins(bool chestroom) const {
  return RewardUtils2::ClosedSkins(*settings, chestroom);
}

int ChestRoom::GetSkinState(int type, int i) { return CustomizeNode::GetSkinState(type, i); }

// Stored() takes its list of required members from these names. Adding or renaming one therefore
// makes rooms stored before the change count as faulty, and they are forgotten.
void ChestRoomRecord::Fields(JsonFields& json) {
  json("built", built);
  json("chestState", chestState);
  json("chestsType", chestsType);
  json("keys", keys);
  json("rewardN", rewardN);
  json("won", won);
  json("giveGems", giveGems);
  json("skinMark", skinMark);
  json("skinIndex", skinIndex);
}

// A room opens chests one at a time, a best prize at most once, and only while it has not been found; what
// it can find is gems, or a skin of its own pages.
std::optional<std::string> ChestRoomRecord::Fault(const CustomizeSettings& settings,
                                                  std::size_t chests) const {
  if (!built) {
    // A due room is exactly a default record, as MarkDue writes it; any other value beside built =
    // false cannot have come from there.
    if (*this == ChestRoomRecord{}) return std::nullopt;
    return "a room that is only due, with what only a room under way holds";
  }
  if (keys < 0 || keys > ChestRoom::kKeys) return fmt::format("{} keys", keys);
  if (chestsType.size() != chestState.size()) return "chests that differ in number";
  if (chests > 0 && chestState.size() != chests)
    return fmt::format("{} chests in a room of {}", chestState.size(), chests);
  // It counts down an opening at a time, from at most the chests that there are.
  const auto most = static_cast<int>(chestState.size());
  // In a room of nine, a countdown that starts at -1 and drops once for each of nine openings
  // reaches -10, so -10 to 9 is accepted.
  if (rewardN > most || rewardN < -most - 1) return fmt::format("a best prize {} openings away", rewardN);
  const auto outside = [](int value, int last) { return value < 0 || value > last; };
  if (std::ranges::any_of(chestState, [&](int state) { return outside(state, 1); }))
    return "a chest neither open nor closed";
  if (std::ranges::any_of(chestsType, [&](int type) { return outside(type, ChestRoom::kBestPrize); }))
    return "a chest that holds nothing that a chest holds";
  // OpenChest deletes the record together with the last closed chest, so a stored room has at
  // least one left.
  if (std::ranges::count(chestState, 0) == 0) return "no closed chest";
  int found = 0;
  for (std::size_t i = 0; i < chestsType.size(); ++i) {
    if (chestsType[i] != ChestRoom::kBestPrize) continue;
    // A chest takes the best prize type at the moment it is opened, so a closed one still holds a
    // gem type.
    if (chestState[i] == 0) return "a best prize in a closed chest";
    ++found;
  }
  if (found > 1) return "more than one best prize";
  if (won != (found == 1)) return won ? "a best prize won in no chest" : "a best prize found but not won";
  // The winning opening takes the countdown from 1 to 0, and RewardFinished draws no new one after
  // a win, so it stays below 1.
  if (won && rewardN >= 1) return "a best prize due after it was won";
  if (giveGems) {
    // Store writes -1 for both numbers when there is no skin.
    if (skinMark != -1 || skinIndex != -1) return "a best prize both gems and a skin";
  } else if (!RoomSkin(settings, skinMark, skinIndex)) {
    return fmt::format("a best prize of skin {}_{}, which is not the room's", skinMark, skinIndex);
  }
  return std::nullopt;
}

// The default record has built = false, so IsDue answers true and IsBuilt false, and Restore
// refuses it, which leads OnEnable to build the room.
void ChestRoom::MarkDue() { JsonPrefsUtility::SetType(ChestRoomRecord{}, kRoomKey); }

// Reading has a side effect: a faulty record is deleted here, so even a question such as IsDue can
// remove it. The checks run from the text to the members to the sense of the values, and the first
// fault found by the later steps stands in the log.
std::optional<ChestRoomRecord> ChestRoom::Stored() {
  if (!Prefs::HasKey(kRoomKey)) return std::nullopt;
  const std::string text = Prefs::GetString(kRoomKey);
  std::string fault;
  std::optional<ChestRoomRecord> room = FromJson<ChestRoomRecord>(text, &fault);
  if (room) {
    const nlohmann::json read = ParseJson(text);
    if (!AllWhole(read)) fault = "a number that is not whole";
    // A default record written out serves as the list of names that must be present, since a
    // missing member would otherwise be taken for its default.
    const nlohmann::json members = ParseJson(ToJson(ChestRoomRecord{}));
    for (const auto& [member, value] : members.items())
      if (fault.empty() && !read.contains(member)) fault = "no " + member;
  }
  if (fault.empty() && room) {
    const Ref<GameManager> manager = GameManager::Instance();
    // Without a manager or its room the number of chests is 0, which skips that comparison in
    // Fault; Restore compares with its own buttons for that reason.
    const std::size_t chests = manager && manager->chestRoom ? manager->chestRoom->btns.size() : 0;
    fault = room->Fault(*CustomizeNode::instance()->settings, chests).value_or("");
  }
  if (fault.empty()) return room;
  Log::Warning("the stored chest room is forgotten, with nothing paid from it: " + fault);
  Forget();
  return std::nullopt;
}

bool ChestRoom::IsDue() { return Stored().has_value(); }

bool ChestRoom::IsBuilt() {
  const std::optional<ChestRoomRecord> room = Stored();
  return room && room->built;
}

void ChestRoom::Forget() { Prefs::DeleteKey(kRoomKey); }

// The skin is stored as mark and index, since a pointer would mean nothing in the next launch. The
// mark goes in only with a skin, because the member itself is 0 or more even after a gem room is
// restored.
void ChestRoom::Store() const {
  JsonPrefsUtility::SetType(ChestRoomRecord{.built = true,
                                            .chestState = chestState,
                                            .chestsType = chestsType,
                                            .keys = curKeys,
                                            .rewardN = rewardN,
                                            .won = won,
                                            .giveGems = giveGems,
                                            .skinMark = skinReward ? skinMark : -1,
                                            .skinIndex = skinReward ? skinReward->prefsIndex : -1},
                            kRoomKey);
}

void ChestRoom::OnEnable() {
  if (!Restore()) SetupChests();
}

void ChestRoom::StartRoom() {
  bgPartsSpeed = kCalmParticles;
  // Showing the room again would otherwise leave an earlier pulse running beside the new one. This
  // also ends a waiting offer to leave, so ShowReward must come after StartRoom.
  StopRoutines();
  StartRoutine(AutoScale());
  if (bgMat) SetAlpha(*bgMat, 0);
}

void ChestRoom::SetupChests() {
  ResetKeys();
  StartRoom();

  chestState.assign(btns.size(), 0);
  chestsType.assign(btns.size(), kSmallGems);
  won = false;
  // The call gives back an id that tells gems from skins and also fills skinReward, which
  // ShowBestPrize and Store then read.
  const int id = RewardUtils2::GetReward(GetClosedSkins(true), rewardLoop, roomLoopPos, skinReward);
  skinMark = RewardUtils2::MarkOf(id);
  giveGems = id == RewardUtils2::kGems;
  ShowBestPrize();

  // A draw of 2 means that the first opening brings it to 1 and the second finds the prize. From
  // -1 the countdown moves away from 1, so these keys find none.
  rewardN = Random::Value() < tripleWinChance1 ? Random::Range(1, kKeys + 1) : -1;
  for (std::size_t i = 0; i < btns.size(); ++i) {
    // Every chest starts as gems: a draw of 0.65 is below 0.7 and gives the small amount, 0.8 the
    // large one. OpenChest overwrites the type if the best prize falls on that chest.
    chestsType[i] = Random::Value() < 1 - kLargeGemsChance ? kSmallGems : kLargeGems;
    btns[i]->Reset(btnsSpr.at(kClosedFace));
  }
  Store();
}

// A ball shows in a hoop, where the room has one to show it in.
void ChestRoom::ShowBestPrize() {
  GameObject* ball = bestReward->Find("Ball");
  // A ball skin in a room without a "Ball" child falls back to the plain "Skin" image.
  const bool inHoop = ball && !giveGems && skinMark == kBalls;
  Image* prize = bestReward->Find(inHoop ? "Ball/Icon" : "Skin")->Get<Image>();
  if (skinReward) prize->sprite = skinReward->spr;
  bestReward->Find("Skin")->SetActive(!giveGems && !inHoop);
  if (ball) ball->SetActive(inHoop);
  bestReward->Find("Gems")->SetActive(giveGems);
}

// The keys, the chests opened and what they held, and where the best prize lies, all as they were; the skin
// of the best prize is the same one even when it has been won since.
bool ChestRoom::Restore() {
  const std::optional<ChestRoomRecord> room = Stored();
  // All the reasons to refuse are tested before any member changes, so SetupChests starts from an
  // untouched room after a false.
  if (!room || !room->built || room->chestState.size() != btns.size()) return false;
  chestState = room->chestState;
  chestsType = room->chestsType;
  curKeys = room->keys;
  rewardN = room->rewardN;
  won = room->won;
  giveGems = room->giveGems;
  // A gem room is stored with mark -1, which becomes 0 here; the lookup below still uses the
  // stored mark.
  skinMark = std::max(room->skinMark, 0);
  skinReward = giveGems ? nullptr : RoomSkin(*settings, room->skinMark, room->skinIndex);
  ShowBestPrize();
  StartRoom();

  // ResetKeys is not used here, as it would hand out three fresh keys. Its count is still raised,
  // so that an offer made before the room was shown again lapses.
  ++refills_;
  keyNode->SetActive(true);
  rewardKeysBtn->SetActive(false);
  noBtn->SetActive(false);
  for (int i = 0; i < std::ssize(keysImg); ++i) {
    KillTweens(*keysImg[i]);
    // Keys are spent from the end of the row: with two left, images 0 and 1 show, which matches
    // the one that OpenChest fades.
    keysImg[i]->color = Color(1, 1, 1, i < curKeys ? 1 : 0);
  }
  for (int i = 0; i < std::ssize(btns); ++i) {
    btns[i]->Reset(btnsSpr.at(kClosedFace));
    if (chestState[i] == 0) continue;
    // This is where Turn ends, set at once without the animation.
    btns[i]->transform().SetLocalRotation(Euler(kOpenedAngles));
    btns[i]->btn->interactable = false;
    // OpenBtn would pay for the chest a second time; this call only shows it.
    ShowOpened(i, false);
  }
  // A room left with its keys spent comes back to the offer, not to chests that cannot be opened.
  if (curKeys == 0) ShowReward();
  return true;
}

void ChestRoom::ResetKeys() {
  keyNode->SetActive(true);
  rewardKeysBtn->SetActive(false);
  noBtn->SetActive(false);
  curKeys = kKeys;
  ++refills_;
  for (std::size_t i = 0; i < keysImg.size(); ++i) {
    Image& key = *keysImg[i];
    // The fade of a key spent a moment ago may still be running and would work against the fade
    // in. The third key starts after 0.4 seconds and is full at 1.4.
    KillTweens(key);
    key.color = Color(1, 1, 1, 0);
    TweenAlpha(key, 1, kKeyFadeSeconds).Delay(kKeyStagger * static_cast<float>(i));
  }
}

void ChestRoom::OpenChest(int i) {
  // Without a key, outside the grid or on an open chest, a tap changes nothing and gives just the
  // failure buzz.
  if (curKeys <= 0 || i < 0 || i >= std::ssize(btns) || chestState[i] != 0) {
    SingletonHaptic::ForceHaptic(HapticFeedback::Failure);
    return;
  }
  // This must run while the chest still counts as closed, since Release skips open ones and a
  // chest caught in mid-pulse would keep its reduced size.
  ResetAutoScale();
  Turn(i);
  // The type has to be set before OpenBtn, which pays and shows by it. The countdown is tested
  // before it drops, so 1 means this very opening.
  if (rewardN == 1) {
    chestsType[i] = kBestPrize;
    won = true;
    SingletonHaptic::ForceHaptic(HapticFeedback::Success);
  } else {
    SingletonHaptic::ForceHaptic(HapticFeedback::MediumImpact);
  }
  --rewardN;
  OpenBtn(i, false);
  btns[i]->btn->interactable = false;
  chestState[i] = 1;

  openParts->transform().SetPosition(btns[i]->transform().Position());
  openParts->Play();
  if (bgMat) {
    KillTweens(*bgMat);
    SetAlpha(*bgMat, kFlash);
    TweenAlpha(*bgMat, 0, 1);
  }
  bgPartsSpeed = kExcitedParticles;

  // The key is taken before the room is stored; otherwise a launch after a kill would give it back
  // while the chest stays open.
  --curKeys;
  // Kept while there is something left to open, and gone with the last chest, whatever keys are left.
  Closed() > 0 ? Store() : Forget();
  if (curKeys == 0 || Closed() == 0) {
    ShowReward();
  } else {
    // The count has already dropped: going from 3 to 2 fades image 2, the last one showing.
    TweenAlpha(*keysImg.at(curKeys), 0, kKeyFadeSeconds);
  }
}

void ChestRoom::Turn(int i) {
  TweenLocalRotate(btns[i]->transform(), kOpenedAngles, kTurnSeconds).Eased(Ease::OutElastic);
}

void ChestRoom::OpenBtn(int i, bool fakeOpen) {
  if (!fakeOpen) {
    // A best prize without a skin falls through to the gem branch. ShowOpened makes the same
    // distinction, so a chest shows what was paid; the two tests must change together.
    if (chestsType[i] == kBestPrize && !giveGems && skinReward) {
      CustomizeNode& customize = *CustomizeNode::instance();
      customize.Unlock(skinMark, skinReward->prefsIndex);
      customize.Equip(skinMark, skinReward->prefsIndex);
      SingletonPlayerprefs::Save();
    } else {
      PayOut(i, Gems(i));
    }
  }
  ShowOpened(i, fakeOpen);
}

int ChestRoom::Gems(int i) const {
  if (chestsType[i] == kBestPrize) return gemsWin;
  return chestsType[i] == kSmallGems ? gemsMin : gemsMax;
}

void ChestRoom::ShowOpened(int i, bool fakeOpen) {
  Ref<Sprite> icon;
  Face face = kGemsFace;
  if (chestsType[i] == kBestPrize) {
    if (giveGems || !skinReward) {
      face = kBestGemsFace;
    } else {
      icon = skinReward->spr;
      face = kBestSkinFace;
    }
  }
  btns[i]->SetupBtn(btnsSpr.at(face), icon, Gems(i), fakeOpen);
}

// Credited at once, so that a quick way out cannot drop gems that the chest already shows.
void ChestRoom::PayOut(int i, int gems) {
  currencyAdderGlobal->AddCurrency2(gems, btns[i]->gemsTarget->Position());
}

// With no chest left the way on is shown, even if keys remain. Otherwise the ad button comes at
// once and the way out follows after a delay.
void ChestRoom::ShowReward() {
  keyNode->SetActive(false);
  if (Closed() == 0) {
    next->SetActive(true);
    return;
  }
  rewardKeysBtn->SetActive(true);
  if (rewardedAvailable) MoreKeysAd().Show(true);
  // The lambda keeps the refill count of this offer. If an ad is earned during the delay,
  // ResetKeys raises the count, say from 1 to 2, and the way out does not appear in the middle of
  // the new keys.
  StartRoutine(OfferNoThanks(noBtn, kNoThanksDelay, [this, refill = refills_] {
    return refill == refills_ && Closed() > 0 && !leaving_;
  }));
}

void ChestRoom::Update() {
  if (skipScaleTime > 0) skipScaleTime -= kFrame;
  // The excitement of an opening drains away over 107 updates, from 2 to 0.288, the first value
  // not above the calm 0.3.
  if (bgPartsSpeed > kCalmParticles) {
    bgPartsSpeed -= kParticlesCalming;
    if (bgParts) bgParts->simulationSpeed = bgPartsSpeed;
  }
  if (curKeys == 0) MoreKeysAd().PollUntilFound(kMoreKeysPlace, 5, rewardedAvailable);
}

AdButton ChestRoom::MoreKeysAd() const {
  return {.button = rewardKeysBtn,
          .ready = &chestroomAdImg->object(),
          .loading = &chestroomLoading->object(),
          .pulse = true};
}

void ChestRoom::RewardPressed() {
  if (leaving_ || !KitWrapper::isRewardedAvailable(kMoreKeysPlace)) return;
  // The button is off while the ad runs, so that a second tap cannot ask for another. The callback
  // turns it on again whether or not the ad was earned.
  rewardKeysBtn->interactable = false;
  KitWrapper::ShowRewarded(kMoreKeysPlace, {*this, [this](bool earned) {
                                              rewardKeysBtn->interactable = true;
                                              if (earned) RewardFinished();
                                            }});
}

void ChestRoom::RewardFinished() {
  if (!won) {
    const int open = std::ssize(btns) - Closed();
    // Exactly three open chests mean the first refill, where the chance applies. With six open the
    // prize is certain to be due within the next three openings, so a room of nine has given it by
    // its last chest.
    const bool lucky = open != kKeys || Random::Value() < tripleWinChance2;
    rewardN = lucky ? Random::Range(1, kKeys + 1) : -1;
  }
  // The keys are given before the room is stored, so a kill right after the ad does not lose them.
  ResetKeys();
  Store();
}

void ChestRoom::NoPressed() {
  // Leaving happens once: a second tap ends here, and the same flag blocks further ads and a
  // pending offer.
  if (std::exchange(leaving_, true)) return;
  Forget();  // what the rest held is only shown
  GameManager::DisableAllButtons(object(), false);
  FakeOpenChests();
  for (UIButton* button : {noBtn.get(), rewardKeysBtn.get()}) {
    TweenScale(button->transform(), 0, 0.3f).Eased(Ease::OutCirc);
  }
  SingletonTimer::AddTimer(kLeaveDelay, {*this, [] { GameManager::Instance()->TapToEnd(); }});
}

void ChestRoom::FakeOpenChests() {
  // The draw spans the closed chests, so an unfound prize turns up in one of them: with six closed
  // it is the first to the sixth. After a win the countdown starts at -1 and does not reach 0.
  rewardN = won ? -1 : Random::Range(1, Closed() + 1);
  fakeCursor_ = 0;
  SingletonTimer::AddTimer(kRevealStep, {*this, [this] { FakeOpenNext(); }}, true);
}

void ChestRoom::FakeOpenNext() {
  // The cursor keeps counting past the last chest to give a pause. With nine chests, the last of
  // them closed, the ticks at 9 to 14 show nothing and the one at 15 leaves the room.
  if (fakeCursor_ > std::ssize(btns) + kRevealOverrun) {
    GameManager::Instance()->TapToEnd();
    return;
  }
  while (fakeCursor_ < std::ssize(btns) && chestState[fakeCursor_] != 0) ++fakeCursor_;
  if (fakeCursor_ < std::ssize(btns)) {
    if (--rewardN == 0) {
      chestsType[fakeCursor_] = kBestPrize;
      won = true;
    }
    Turn(fakeCursor_);
    // The true keeps OpenBtn from paying; the chest is only shown faded.
    OpenBtn(fakeCursor_, true);
    chestState[fakeCursor_] = 1;
  }
  ++fakeCursor_;
}

void ChestRoom::ResetAutoScale() {
  // Chests caught in mid-pulse go back to full size, and the pause set next makes AutoScale stop
  // its pass.
  for (int i = 0; i < std::ssize(btns); ++i) Release(i);
  skipScaleTime = kTapPause;
}

void ChestRoom::Press(int i) { TweenScale(btns[i]->transform(), 0.9f, 0.1f); }

void ChestRoom::Release(int i) {
  if (chestState[i] != 0) return;  // an open chest keeps the tilt and size of its turn
  TweenScale(btns[i]->transform(), 1, 0.6f).Elastic(0.5f);
}

int ChestRoom::Closed() const { return static_cast<int>(std::ranges::count(chestState, 0)); }

std::vector<int> ChestRoom::ClosedChests() const {
  std::vector<int> closed;
  for (int i = 0; i < std::ssize(chestState); ++i) {
    if (chestState[i] == 0) closed.push_back(i);
  }
  return closed;
}

// The closed chests shrink and spring back one after another, 0.25 seconds apiece, with a rest of
// 3 between passes: nine closed chests make a cycle of 5.25 seconds.
Routine ChestRoom::AutoScale() {
  while (true) {
    co_await Seconds{kPulseRest};
    // The list is fixed for the pass, yet a tap may open one of its chests meanwhile. The tap also
    // starts the pause, and the test at the top of the loop ends the pass before that chest is
    // pressed.
    closedChests = ClosedChests();
    for (const int i : closedChests) {
      if (skipScaleTime > 0) break;
      Press(i);
      co_await Seconds{0.2f};
      // After a tap in these 0.2 seconds, ResetAutoScale has already released the chest, so a
      // second release is left out.
      if (skipScaleTime <= 0) Release(i);
      co_await Seconds{0.05f};
    }
  }
}

}  // namespace rimshot
