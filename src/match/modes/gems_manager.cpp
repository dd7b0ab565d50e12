/*
 * Runs the gem rush as a solo round against the clock. LevelPrepare removes the opponent and sets
 * the time, goals by the player add gemMultiply to scoreMy, and GameTimeUpdate ends the round as
 * won whatever the score. The effect plays and pauses with the world.
 */
#include "match/modes/gems_manager.h"

#include "engine/core/type.h"
#include "engine/render/particle_system.h"
#include "match/balls/basket.h"
#include "match/characters/hoop_character.h"
#include "match/skin_models.h"

namespace rimshot {
namespace {

constexpr float kFinalWhistle = 1;  // seconds left

}  // namespace

void GemsManager::Describe(Type<GemsManager>& type) {
  type.Extends<ScoreLabelMode>();
  type.Field("gemsBasketSkin", &GemsManager::gemsBasketSkin);
  type.Field("gemRushEffect", &GemsManager::gemRushEffect);
}

void GemsManager::LevelPrepare() {
  RecordBasketHomes();
  gameTime = gemGameTime;
  enemyBanner->SetActive(false);
  // Hides the opponent's whole parent object; without a parent nothing is switched off.
  if (GameObject* opponent = enemy->object().Parent()) opponent->SetActive(false);
  player->HidePlates();
  HideDotsPanels();
  onStart.push_back([this] {
    // Set again at the start, ahead of the early return, so the time holds even without a gem
    // skin.
    gameTime = gemGameTime;
    if (!gemsBasketSkin) return;
    for (const auto& ball : _b) ball->ChangeSkin(*gemsBasketSkin);
  });
}

void GemsManager::OnStartWorld() {
  if (gemRushEffect) gemRushEffect->Play();
}

void GemsManager::OnStopWorld() {
  if (gemRushEffect) gemRushEffect->Pause();
}

void GemsManager::GameTimeUpdate(float timeLeft) {
  if (timeLeft > kFinalWhistle) return;
  EndGame(true);
  Haptic();
}

bool GemsManager::ScoreVirtual(HoopCharacter& hoop, Basket& basket) {
  if (&hoop != player) return true;
  // Fits the text to the coming total: with a gemMultiply of 5, the third goal goes from 10 to 15.
  ShrinkTextFor(scoreMy + gemMultiply);
  ChangeScore(true, gemMultiply, true);
  FloatLabel(basket, gemMultiply);
  Haptic();
  return true;
}

}  // namespace rimshot
