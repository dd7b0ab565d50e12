#include "match/bots/bot_difficulty_controller.h"

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "framework/triggers/trigger.h"
#include "match/bots/hooper_bot_controls.h"
#include "match/bots/hooper_bot_controls_adaptive.h"
#include "match/characters/hoop_character.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "shell/persistence/singleton_playerprefs.h"

namespace rimshot {
namespace {

constexpr float kWeakChance = 0.95f;

// A win raises the range only when the bot got less than this share of the goals it needed.
constexpr float kClearWin = 0.61f, kClearWinOverClassic = 0.21f;

constexpr float kLowEndDrop = 0.7f;  // share of a drop that the range's low end takes

}  // namespace

void BotDifficultyController::Describe(Type<BotDifficultyController>& type) {
  type.Field("newBotAccuracyCurve", &BotDifficultyController::newBotAccuracyCurve);
  type.Field("newBotRelaxTimeCurve", &BotDifficultyController::newBotRelaxTimeCurve);
  type.Field("newBotThinkingChanceCurve", &BotDifficultyController::newBotThinkingChanceCurve);
  type.Field("newBotXDeltaCurve", &BotDifficultyController::newBotXDeltaCurve);
  type.Field("windChallengeStupidity", &BotDifficultyController::windChallengeStupidity);
  type.Field("botDifMin", &BotDifficultyController::botDifMin);
  type.Field("botDifMax", &BotDifficultyController::botDifMax);
  type.Field("easyBotCounter", &BotDifficultyController::easyBotCounter);
  type.Field("easyBotForLoose", &BotDifficultyController::easyBotForLoose);
}

void BotDifficultyController::SetBot() {
  if (hardBotAppearLevel == kNever) return;
  const GameplayManager& match = *GameplayManager::Instance();
  newBot = match.levelN >= hardBotAppearLevel;
  if (!newBot) return;
  ChooseDifficulty();

  HoopCharacter& hoop = *match.enemy;
  if (auto* classic = hoop.object().Get<HooperBotControls>()) {
    classic->SetEnabled(false);
    Destroy(classic);
  }
  hoop.object().Add<HooperBotControlsAdaptive>([&](HooperBotControlsAdaptive& bot) {
    bot.jump = hoop.jump;
    bot.jumpB = hoop.jumpB;
  });
}

void BotDifficultyController::ChooseDifficulty() {
  const bool inFinal = GameplayManager::Instance()->isFinal();
  easy = Random::Value() < 0.5f && !inFinal;
  if (inFinal || Random::Value() < kWeakChance) weak = true;
  const float low = botDifMin, high = botDifMax;
  if (easyBotCounter > 0) {
    easy = true;
    botDifficulty = Random::Range(0.f, low);
    // A try round of the controls has no bot to play, so its load uses up no easy round. The load that comes
    // back from it plays an ordinary round, and does: its try is still pending here but already over, with
    // the tutorial done.
    const Ref<GameManager> manager = GameManager::Instance();
    if (manager && manager->fakeTutor && !manager->noTutorial) return;
    easyBotCounter.SetValue(easyBotCounter - 1);
    SingletonPlayerprefs::Save();
    return;
  }
  const float middle = (low + high) / 2;
  botDifficulty = easy ? Random::Range(low, middle) : Random::Range(middle, high);
}

void BotDifficultyController::OnWin() {
  const GameplayManager& match = *GameplayManager::Instance();
  const float botShare = static_cast<float>(match.scoreHis) / match.maxBalls;
  float low = botDifMin, high = botDifMax;
  if (newBot && !easy && botShare < kClearWin) {
    low += difIncreaseToMin;
    high += difIncrease;
  } else if (!newBot && hardBotAppearLevel > 0 && botShare < kClearWinOverClassic) {
    high += difBestInitial / hardBotAppearLevel;
  }
  botDifMin.SetValue(std::min(low, 1.f));
  botDifMax.SetValue(std::min(high, 1.f));
  SingletonPlayerprefs::Save();
}

void BotDifficultyController::OnLoose() {
  if (newBot) {
    const float drop = easy ? difDecreaseBig : difDecreaseSmall;
    botDifMin.SetValue(std::max(botDifMin - kLowEndDrop * drop, 0.f));
    botDifMax.SetValue(std::max(botDifMax - drop, 0.f));
  }
  easyBotCounter.SetValue(easyBotForLoose);
  SingletonPlayerprefs::Save();
}

}  // namespace rimshot
