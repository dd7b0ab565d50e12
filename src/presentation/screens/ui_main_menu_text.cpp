/*
 * Puts the words on the start screen and takes the banner off again when play begins. `Appear`
 * picks one of three faces: the tutorial line while `noTutorial` is false, the gem rush banner on
 * a gem level, or else the tournament label together with the banner of the coming round. The
 * banner exists twice, as ready-made English children of `final` and as the single text
 * `finalText`, which is translated and styled on the spot; the language decides which is used.
 * `finalActive` is the shared record of whether it is on.
 */
#include "presentation/screens/ui_main_menu_text.h"

#include <array>

#include "engine/core/type.h"
#include "engine/render/text/unicode.h"
#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/modes/ladder.h"
#include "presentation/widgets/moves.h"
#include "progression/challenges/challenge_node.h"
#include "shell/localization/localize_manager.h"

namespace rimshot {
namespace {

// Indexed by the tournament's number modulo the length of the list, so the 38 names repeat:
// tournaments 0 and 38 are both in Las Vegas, though their labels read 1 and 39. Inserting a name
// shifts the cities that follow it.
constexpr std::string_view kCities[] = {
    "Las Vegas",      "New York",    "Paris",        "Bangkok",       "London",    "Singapore", "Dubai",
    "Rome",           "Los Angeles", "Miami",        "Toronto",       "Barcelona", "Dublin",    "Amsterdam",
    "Moscow",         "Prague",      "Madrid",       "San Francisco", "Vancouver", "Tokyo",     "Berlin",
    "Rio de Janeiro", "Athens",      "Buenos Aires", "Sydney",        "Beijing",   "Atlanta",   "Stockholm",
    "Milan",          "Bucharest",   "Brussels",     "Bali",          "Phuket",    "Edinburgh", "New Orleans",
    "Melbourne",      "Houston",     "Lima"};

// The banners of the start screen, here and in the lists of the scene that style them: one for each round of
// a tournament, the final first as the banner of the round after `levelN` is (`levelN` + 1) % `kRounds`, then
// the gem rush's.
constexpr std::array<std::string_view, Ladder::kRounds + 1> kRoundNames{"final", "first_round", "quarters",
                                                                        "semis", "gem_rush"};
// Comes right after the rounds 0 to 3, so (`levelN` + 1) % `kRounds` can't reach it.
constexpr int kGemRush = Ladder::kRounds;
// A larger `kRounds` would leave the last name empty, which this catches; a smaller one fails
// already, as the array then has too many initialisers.
static_assert(!kRoundNames.back().empty(), "a banner for each round and the gem rush");
constexpr float kGemRushShadowFall = 15;
constexpr float kGemRushLineSpacing = 0.75f;

}  // namespace

void UITournamentLabel::Describe(Type<UITournamentLabel>& type) {
  type.Field("tournamentsLabel", &UITournamentLabel::tournamentsLabel, Required);
  type.Field("cityLabel", &UITournamentLabel::cityLabel, Required);
}

void UITournamentLabel::SetLabel(std::string_view city, std::string stage) {
  tournamentsLabel->text = std::move(stage);
  cityLabel->text = InCapitals(city);
}

void UIMainMenuText::Describe(Type<UIMainMenuText>& type) {
  type.Field("levelN", &UIMainMenuText::levelN, Required);
  type.Field("gemsLevel", &UIMainMenuText::gemsLevel, Required);
  type.Field("noTutorial", &UIMainMenuText::noTutorial, Required);
  type.Field("levelText", &UIMainMenuText::levelText, Required);
  type.Field("final", &UIMainMenuText::final, Required);
  type.Field("finalText", &UIMainMenuText::finalText, Required);
  type.Field("finalSizes", &UIMainMenuText::finalSizes, Required);
  type.Field("finalshiftY", &UIMainMenuText::finalshiftY, Required);
  type.Field("finalcolor", &UIMainMenuText::finalcolor, Required);
  type.Field("shadowColor", &UIMainMenuText::shadowColor);
  type.Field("challengeTexts", &UIMainMenuText::challengeTexts, Required);
  type.Field("challengeDay", &UIMainMenuText::challengeDay, Required);
  type.Field("challengeName", &UIMainMenuText::challengeName, Required);
  type.Field("challengeDescription", &UIMainMenuText::challengeDescription, Required);
  type.Field("tapToStart", &UIMainMenuText::tapToStart, Required);
  type.Field("startTouch", &UIMainMenuText::startTouch, Required);
  type.Field("blockFinalActive", &UIMainMenuText::blockFinalActive);
}

// Until `noTutorial` is true the other two values are not looked at, and neither the tournament
// label nor the banner is touched.
void UIMainMenuText::Appear() {
  if (!noTutorial) {
    LocalizeManager::Instance()->LocalizeUIComponent("tutorial", *levelText);
  } else if (gemsLevel) {
    if (auto* label = FindFirst<UITournamentLabel>()) label->SetActive(false);
    SetFinalText(kGemRush);
  } else {
    ShowTournament();
    // `levelN` 0 gives 1, the first round; 2 gives 3, the semis; 3 gives 0, the final; and 4
    // starts over with 1.
    SetFinalText((levelN + 1) % Ladder::kRounds);
  }
}

// Without a label in the scene there is nothing to fill, and the banner still gets its turn, since
// `Appear` sets it separately.
void UIMainMenuText::ShowTournament() {
  auto* label = FindFirst<UITournamentLabel>();
  if (!label) return;
  const LocalizeManager& messages = *LocalizeManager::Instance();
  const int tournament = Ladder::Tournament(levelN);
  const std::string& ownCity = GameplayManager::Instance()->customCityName;
  // A custom city is a message key and gets translated, whereas the names of the list are shown as
  // they stand.
  label->SetLabel(
      ownCity.empty() ? std::string(kCities[tournament % std::size(kCities)]) : messages.GetValue(ownCity),
      messages.GetValue("tournament") + " " + std::to_string(tournament + 1));
}

// `blockFinalActive` skips only the switching on: the banner is still prepared for its round.
void UIMainMenuText::SetFinalText(int roundName) {
  if (!blockFinalActive) FinalTextActivate(true);
  const Pop pop{.from = 0.5f, .seconds = 1};
  if (LocalizeManager::Instance()->IsEn()) {
    PopIn(*final->Children().at(roundName), pop);
    return;
  }
  TranslateBanner(roundName);
  PopIn(finalText->object(), pop);
  // The flag has the last word: with `blockFinalActive` set, `finalActive` may still be false, and
  // the translated text then stays hidden though it has just been popped in.
  finalText->SetActive(finalActive);
}

// `roundName` indexes the names and the three style lists alike, and `at` throws if a list is too
// short. Each list therefore needs five entries, in the order of `kRoundNames`.
void UIMainMenuText::TranslateBanner(int roundName) {
  Text& banner = *finalText;
  LocalizeManager::Instance()->LocalizeUIComponent(kRoundNames[roundName], banner);
  banner.color = finalcolor.at(roundName);
  banner.fontSize = finalSizes.at(roundName);
  banner.rect().SetAnchoredPosition(banner.rect().AnchoredPosition() + Vec2(0, finalshiftY.at(roundName)));
  if (roundName != kGemRush) return;
  // Divided by the size set above, so that drop times size stays 15: a size of 60 gives 0.25. The
  // size must be set first and must not be 0.
  banner.drop = kGemRushShadowFall / banner.fontSize;
  banner.dropColor = shadowColor;
  banner.lineSpacing = kGemRushLineSpacing;
}

void UIMainMenuText::GameStarted() {
  if (!finalActive) return;
  final->transform().SetLocalScale(1);
  TweenScale(final->transform(), 0.1f, 0.3f).Eased(Ease::InOutSine);
  // Fires after 0.25 s, while the shrinking of 0.3 s is still under way, so the banner goes just
  // before it reaches a tenth of its size.
  SingletonTimer::AddTimer(0.25f, {*this, [this] { FinalTextActivate(false); }});
}

void UIMainMenuText::SetChallengeText() {
  FinalTextActivate(false);
  GameManager& manager = *GameManager::Instance();
  // Only the group's switch depends on the variant; the three texts are filled in either way.
  if (manager.challengeVariant != GameManager::kBossScene) challengeTexts->SetActive(true);
  manager.challenge->SetChallengeText(*challengeDay, *challengeName, *challengeDescription);
}

// Records the state, then switches the object of the current language and leaves the other one
// alone.
void UIMainMenuText::FinalTextActivate(bool active) {
  finalActive = active;
  (LocalizeManager::Instance()->IsEn() ? *final : finalText->object()).SetActive(active);
}

void UIMainMenuText::TapToStartActivate(bool active) {
  tapToStart->SetActive(active);
  startTouch->SetActive(active);
}

// `shrink` multiplies the present scale, and the spring then runs to 1 whatever that was: from 1
// with a `shrink` of 0.8 it starts at 0.8. Only the banner text's spring carries the callback that
// lets `startTouch` receive taps.
void UIMainMenuText::TextScaleUp(float shrink, float /*time*/) {
  const auto springBack = [shrink](Transform& text) {
    text.SetLocalScale(text.LocalScale() * shrink);
    return TweenScale(text, 1, 0.4f).Elastic();
  };
  springBack(tapToStart->transform());
  springBack(finalText->transform()).OnComplete(*this, [this] { startTouch->raycastTarget = true; });
}

}  // namespace rimshot
