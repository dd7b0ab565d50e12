#include <fmt/core.h>

#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "match/bots/bot_difficulty_controller.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "match/gem_rush/ui_gem_rush_bar.h"
#include "presentation/screens/ui_main_menu_text.h"
#include "progression/skins/customize_node.h"
#include "shell/publisher/kit_wrapper.h"

// The round itself: its start, from the menu or by itself, and its end.
namespace rimshot {

namespace {

constexpr float kCustomizeHideDelay = 0.12f;
constexpr float kAutoStartDelay = 0.2f;

}  // namespace

void GameManager::StartByItself() {
  SingletonTimer::AddTimer(kAutoStartDelay, {*this, [this] { TapToStart(); }});
}

void GameManager::TapToStart() {
  if (!activeChallenge) gemRushBar->DeactivateGemsTimer();
  ClearMenuAway();
  SingletonTimer::AddTimer(kCustomizeHideDelay, {*this, [this] { customize->SetActive(false); }});
  if (!noTutorial) gameplay->TutorialLevel();
  gameplay->StartGame();
  mainMenuText->GameStarted();
}

void GameManager::EndGame(bool won) {
  StoreOutcome(won);
  // Of the round as it was played: its result may have marked the tutorial done since.
  if (!gemsLevel && (roundNoTutorial_ || fakeTutor)) KitWrapper::ShowInterstitial("ad_interstitial_endround");
  // The result was stored when the round was decided, so that a kill in the slow motion loses none of it; its
  // analytics go only now, after the interstitial, as the publisher's reports read them: in this order, the
  // interstitial under the level that was played, and the seconds counted to now. A kill before this frame
  // loses the reports and nothing else.
  for (const auto& report : std::exchange(reports_, {})) report();
  win = won;
  ResultContinue();
}

void GameManager::ReportAtHandOver(std::function<void()> report) { reports_.push_back(std::move(report)); }

void GameManager::UpdateString() {
  const Ref<BotDifficultyController> bots = BotDifficultyController::Instance();
  if (!bots || !botDifText) return;
  botDifText->text = fmt::format("Difficulty: {}\nMin: {}\nMax: {}", bots->botDifficulty,
                                 bots->botDifMin.Value(), bots->botDifMax.Value());
}

}  // namespace rimshot
