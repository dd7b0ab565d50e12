/*
 * Turns scores and ball positions into what the player sees, as helpers that a derived mode calls
 * at its own moments. They work on the text, camera, dots and counts inherited from
 * GameplayManager, plus the fields that Describe registers. UseSingleDotsStrip and HideDotsPanels
 * belong together: the first takes a strip out of the holder that the second switches off.
 */
#include "match/modes/score_label_mode.h"

#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "engine/render/text/text_mesh.h"
#include "engine/ui/text.h"
#include "match/balls/basket.h"
#include "presentation/schemes/color_scheme.h"
#include "shell/haptics.h"

namespace rimshot {
namespace {

constexpr int kThreeFigures = 100;

std::string Padded(int number, bool pad) { return (pad && number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

void ScoreLabelMode::Describe(Type<ScoreLabelMode>& type) {
  type.Extends<GameplayManager>();
  type.Field("gemsLevelScoreFeedback", &ScoreLabelMode::gemsLevelScoreFeedback);
  type.Field("scoreFeedback", &ScoreLabelMode::scoreFeedback);
  type.Field("yScore", &ScoreLabelMode::yScore);
  type.Field("textScale", &ScoreLabelMode::textScale);
  type.Field("chosenChallenge", &ScoreLabelMode::chosenChallenge);
}

void ScoreLabelMode::MoveScoreText() {
  Transform& text = textMy->transform();
  Vec3 at = text.LocalPosition();
  at.y = yScore;
  text.SetLocalPosition(at);
}

void ScoreLabelMode::FloatLabel(const Basket& ball, int value) {
  if (!gemsLevelScoreFeedback || !scoreFeedback) return;
  // Written to the template before copying, so that the copy starts with the right text.
  scoreFeedback->text = "+" + std::to_string(value);
  GameObject& original = *gemsLevelScoreFeedback;
  GameObject& label = Instantiate(original, original.Parent());
  label.transform().SetLocalScale(original.transform().LocalScale());
  const Vec2 canvas = original.Parent()->rect().Size();
  const Vec3 seen = _camera->WorldToViewportPoint(ball.transform().Position());
  // Viewport coordinates run from 0 to 1, the anchored ones from the canvas centre: on a canvas
  // 1000 wide, 0.75 gives 750 - 500 = 250.
  label.rect().SetAnchoredPosition({seen.x * canvas.x - canvas.x / 2, seen.y * canvas.y - canvas.y / 2});
  label.SetActive(true);
  Destroy(&label, kLabelSeconds);
}

void ScoreLabelMode::ShrinkTextFor(int score) {
  if (score < kThreeFigures) return;
  textScale0 = Vec3(textScale);
  textMy->transform().SetLocalScale(textScale0);
}

void ScoreLabelMode::UseSingleDotsStrip() {
  if (scoresDotsMyParent->Children().empty()) return;
  scoresDotsMy = scoresDotsMyParent->Children().front().get();
  scoresDotsMy->SetActive(true);
  // Moved up beside its old holder, since an inactive parent would hide it too.
  scoresDotsMy->SetParent(scoresDotsMyParent->Parent());
}

void ScoreLabelMode::HideDotsPanels() {
  scoresDotsMyParent->SetActive(false);
  scoresDotsHisParent->SetActive(false);
}

void ScoreLabelMode::ApplyChallengeScheme() {
  if (levelSchemes.empty()) return;
  const int count = levelSchemes.size();
  // Wraps both ways: with 5 schemes, 7 becomes 2 and -1 becomes (-1 + 5) % 5 = 4. The count is an
  // int because an unsigned one would spoil the negative case.
  levelSchemes[((chosenChallenge % count) + count) % count]->SetSchemeToGame();
}

void ScoreLabelMode::WriteScore(bool padScore, bool padTarget) {
  textMy->text = Padded(scoreMy, padScore) + "/" + Padded(maxBalls, padTarget);
}

void ScoreLabelMode::Haptic() const { SingletonHaptic::ForceHaptic(HapticFeedback::MediumImpact); }

}  // namespace rimshot
