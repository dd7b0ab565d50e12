/*
 * Shows the tutorial's progress and its instructions. Two texts share the talking: announce pops
 * up in the middle, and description holds the standing line, which RoadMapAnnounce replaces by
 * gliding the one onto the other. StepComplete moves stepN along the circles, and after the first
 * stage it starts the goal count. LateUpdate shifts the whole panel to clear the score table.
 * SetToDefault must run before the first announcement, since it records the place and size to
 * which announce returns. A small result screen at the end hands over to GameManager.
 */
#include "match/tutorial/ui_new_tutor.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/strings.h"
#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "engine/render/net.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "presentation/widgets/small_widgets.h"
#include "shell/localization/localize_manager.h"

namespace rimshot {
namespace {

// Starts with a space because it is appended straight to localized text.
constexpr char kOpponent[] = " TAMVORO";
constexpr float kPopSeconds = 0.35f;
constexpr float kGlideSeconds = 0.5f;
constexpr float kTableReach = 1.75f;  // from the table's middle to the foot of the little net under it
constexpr float kTableGap = 0.01f;    // of the screen's height, between that foot and the road
constexpr float kCordReach = 0.04f;   // below a knot, the half width of a cord and its outline

}  // namespace

void UINewTutor::Describe(Type<UINewTutor>& type) {
  type.Field("empty", &UINewTutor::empty, Required);
  type.Field("inprogress", &UINewTutor::inprogress, Required);
  type.Field("completed", &UINewTutor::completed, Required);
  type.Field("circles", &UINewTutor::circles, Required);
  type.Field("ticks", &UINewTutor::ticks, Required);
  type.Field("numbers", &UINewTutor::numbers, Required);
  type.Field("description", &UINewTutor::description, Required);
  type.Field("announce", &UINewTutor::announce, Required);
  type.Field("road", &UINewTutor::road, Required);
  type.Action("Appear", &UINewTutor::Appear);
  type.Action("InitSteps", &UINewTutor::InitSteps);
}

void UINewTutor::Appear() {
  SetActive(true);
  SetToDefault();
}

void UINewTutor::SetToDefault() {
  announcePos0 = announce->transform().LocalPosition();
  announceSZ = announce->rect().SizeDelta();
  announce->SetActive(false);
  description->text = Localized("tutorial");
  for (const auto& circle : circles) circle->sprite = circle == circles.front() ? inprogress : empty;
  for (const auto& tick : ticks) tick->SetActive(false);
}

void UINewTutor::StepComplete(bool instant) {
  if (stepN >= circles.size()) return;
  Image& tick = *ticks.at(stepN);
  tick.SetActive(true);
  if (!instant) {
    tick.transform().SetLocalScale(tick.transform().LocalScale() * 0.8f);
    TweenScale(tick.transform(), 1, kPopSeconds).Elastic(0.5f, 0.5f).RealTime();
  }
  circles[stepN]->sprite = completed;
  if (stepN + 1 < circles.size()) circles[stepN + 1]->sprite = inprogress;
  if (!instant && stepN == 0) {
    repeating_ = true;
    RoadMapAnnounce(RepeatText());
  }
  // Advances last, since the lines above index by the stage just completed.
  numbers.at(stepN++)->SetActive(false);
}

// The foot is where the little nets hang down to: they sag below their resting knots, and swing.
float UINewTutor::TableFoot(const GameplayManager& match, const Camera& camera) const {
  // Viewport height grows upwards, so the foot is the smallest y found among the resting point and
  // the knots of the active nets.
  const Vec3 rest = match.background->transform().Position() - Vec3(0, kTableReach, 0);
  float foot = camera.WorldToViewportPoint(rest).y;
  for (const Cloth* cloth : {match.cloth1.get(), match.cloth2.get()}) {
    const NetRenderer* net = cloth ? cloth->object().Get<NetRenderer>() : nullptr;
    if (!net || !cloth->object().ActiveInHierarchy()) continue;
    // The cloth's own knots if it has them, otherwise the net's resting ones.
    const NetRenderer::Knots knots = cloth->Knots() ? *cloth->Knots() : net->RestingKnots();
    for (const Vec3& knot : knots)
      foot = std::min(foot, camera.WorldToViewportPoint(knot - Vec3(0, kCordReach, 0)).y);
  }
  return foot;
}

void UINewTutor::LateUpdate() {
  const GameplayManager* match = GameplayManager::Instance();
  const Camera* camera = Camera::Main();
  if (!match || !match->background || !camera) return;
  const float height = rect().Size().y;
  // Measured inside the panel, without its current offset, so the shift of the last frame does not
  // feed into this one.
  const float roadTop =
      road->anchors().max.y * height + road->AnchoredPosition().y + circles.front()->rect().Size().y / 2;
  // With a height of 1000, a foot at 0.7 and a road top of 750, room is 690 - 750 = -60 and the
  // panel drops by 60. Positive room leaves it at 0.
  const float room = (TableFoot(*match, *camera) - kTableGap) * height - roadTop;
  rect().SetAnchoredPosition({0, std::min(0.f, room)});
}

Sequence UINewTutor::PopAnnouncement(const std::string& s) {
  // Finishes an earlier announcement before the label is shown, because such an announcement ends
  // by hiding it. Place and size are reset below, as RoadMapAnnounce leaves them at the
  // description's.
  CompleteTweens(*announce);
  RectTransform& place = announce->rect();
  announce->SetActive(true);
  announce->text = s;
  place.SetLocalPosition(announcePos0);
  place.SetSizeDelta(announceSZ);
  place.SetLocalScale(place.LocalScale() * 0.6f);
  Sequence sequence(*announce);
  sequence.RealTime();
  return sequence.Append(TweenScale(place, 1, kPopSeconds).Elastic(0.5f));
}

void UINewTutor::RoadMapAnnounce(const std::string& s) {
  PopAnnouncement(s)
      .AppendInterval(0.5f)
      .Append(
          TweenMove(announce->transform(), description->transform().Position(), kGlideSeconds).Elastic(1, 1))
      .Join(TweenAlpha(*description, 0, kGlideSeconds))
      .Join(TweenSize(announce->rect(), description->rect().SizeDelta(), kGlideSeconds).Elastic(1, 1))
      .OnComplete(*this, [this] {
        // Takes the label's text rather than the argument, as GoalsLeftChanged may have rewritten
        // it on the way. White brings back the alpha that the fade took to 0.
        description->text = announce->text;
        description->color = kWhite;
        announce->SetActive(false);
      });
}

// The goals that the free play still asks for.
std::string UINewTutor::RepeatText() const {
  // With maxBalls 3 and scoreMy 1 this asks for 2 more; the floor of 0 covers goals beyond the
  // target.
  const GameplayManager& match = *GameplayManager::Instance();
  return ReplaceAll(Localized("now_repeat"), "{0}",
                    std::to_string(std::max(match.maxBalls - match.scoreMy, 0)));
}

void UINewTutor::GoalsLeftChanged() {
  if (!repeating_) return;
  // While the announcement still glides onto the description, it is what the description takes.
  (announce->object().ActiveSelf() ? announce : description)->text = RepeatText();
}

void UINewTutor::JustAnnounce(const std::string& s) {
  PopAnnouncement(s)
      .AppendInterval(1.2f)
      .Append(TweenScale(announce->transform(), 0.8f, kPopSeconds).Elastic(1, 1))
      .OnComplete(*this, [this] { announce->SetActive(false); });
}

void UINewTutor::InitSteps() {
  // Instant completion plays no pop and does not set repeating_, so it starts no goal count to
  // overwrite the match text.
  StepComplete(true);
  StepComplete(true);
  description->SetActive(false);
  StartRoutine(AnnounceMatch());
}

Routine UINewTutor::AnnounceMatch() {
  co_await Seconds{1};
  // An announcement lasts 0.35 + 1.2 + 0.35 = 1.9 seconds, so at normal speed it is gone before
  // the next one, 2 seconds later.
  JustAnnounce(Localized("how_about_a_small_match"));
  co_await Seconds{2};
  JustAnnounce(Localized("score_more_than") + kOpponent);
  co_await Seconds{1};
  // Appears while the second announcement is still up, and so starts transparent and fades in.
  description->SetActive(true);
  description->text = Localized("to_win") + kOpponent;
  description->color = kWhite.WithAlpha(0);
  TweenAlpha(*description, 1, kGlideSeconds).RealTime();
}

void TutorialResultScreen::Describe(Type<TutorialResultScreen>& type) {
  type.Field("scaler", &TutorialResultScreen::scaler, Required);
  type.Action("Claim", &TutorialResultScreen::Claim);
}

void TutorialResultScreen::Appear() {
  SetActive(true);
  scaler->DoStart();
}

// Reached by name through the action that Describe registers.
void TutorialResultScreen::Claim() { GameManager::Instance()->TapToEnd(); }

}  // namespace rimshot
