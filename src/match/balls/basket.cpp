/*
 * Runs a ball through its life: it waits at a spot or follows a path, may shrink while time runs,
 * and moves on or retires after a goal. Path positions are computed from pos0 and the time since
 * the leg began, so whatever changes the velocity or the place must also restart the leg. Jumps
 * pass through MoveTo, which keeps body, spring and the characters' goal state in step. Spots are
 * shared out through curPosN, which the balls read from one another.
 */
#include "match/balls/basket.h"

#include <algorithm>
#include <array>

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/text/text_mesh.h"
#include "framework/timers/singleton_timer.h"
#include "match/characters/hoop_character.h"
#include "match/gameplay_manager.h"
#include "match/skin_models.h"

namespace rimshot {
namespace {

using MoveMode = Basket::MoveMode;

constexpr std::array kShrinkTimes{0.7f, 1.7f, 2.7f, 3.7f};  // at the last it moves
constexpr float kShrinkSeconds = 0.4f;
constexpr float kGrowSeconds = 0.5f;  // outlasts the last shrink
constexpr float kPathDelay = 0.5f;
constexpr float kMoveOnDelay = 0.05f;
constexpr float kRunEnd = 4;  // x at which a linear run turns
const Vec3 kRetired(10000);

/// How much longer a slanted path is than a level one, which its frequency makes up for.
float Lengthening(MoveMode mode) {
  switch (mode) {
    case MoveMode::DiagonalPlus45:
    // Here y is x or -x, so one unit along x covers the square root of 2 units of path.
    case MoveMode::DiagonalMinus45: return 1.4142135f;
    case MoveMode::DiagonalPlus30:
    case MoveMode::DiagonalMinus30:
    case MoveMode::CurvePlus:
    case MoveMode::CurveMinus: return 1.2247449f;
    default: return 1;
  }
}

}  // namespace

void Basket::Describe(Type<Basket>& type) {
  type.Field("bossLevel", &Basket::bossLevel);
  type.Field("mode", &Basket::mode);
  type.Field("freq", &Basket::freq);
  type.Field("ampl", &Basket::ampl);
  type.Field("velocity", &Basket::velocity);
  type.Field("activateDelay", &Basket::activateDelay);
  type.Field("hasDecrease", &Basket::hasDecrease);
  type.Field("decreaseCoefScalse", &Basket::decreaseCoefScalse);
  type.Field("oneTimer", &Basket::oneTimer);
  type.Field("bossFight", &Basket::bossFight);
  type.Field("minHoopDistance", &Basket::minHoopDistance);
  type.Field("curPosN", &Basket::curPosN);
  type.Field("score", &Basket::score);
  type.Field("text", &Basket::text);
  type.Field("basketSkin", &Basket::basketSkin);
  type.Action("StopDecreaseTimer", &Basket::StopDecreaseTimer);
  type.Action("ClearDecreaseTimer", &Basket::ClearDecreaseTimer);
}

void Basket::Init() {
  // GetFreePos also calls this and may come before Start; a second run could record a shrunken
  // scale as sc0.
  if (std::exchange(initted0, true)) return;
  rb = object().Get<RigidBody>();
  rbp = Anchor().Get<RigidBody>();
  joint = object().Get<SpringJoint>();
  sc0 = transform().LocalScale();
  _gameplay = GameplayManager::Instance();
  clockwise = Random::Value() < 0.5f;
}

GameObject& Basket::Anchor() const { return *Ref(object().Parent()); }

void Basket::Update() {
  if (!startDecreaseTimer || !hasDecrease) return;
  decreaseTimer += Time::Delta();
  if (decreaseTimer < kShrinkTimes[decreaseStep]) return;
  // Each step multiplies the scale reached so far: with a coefficient of 0.8 the targets are 0.8,
  // then 0.64, then 0.512 of the full size. The steps lie a second apart, so the previous 0.4
  // second tween has finished by then.
  TweenScale(transform(), transform().LocalScale() * decreaseCoefScalse, kShrinkSeconds).Elastic();
  if (++decreaseStep < std::ssize(kShrinkTimes)) return;
  ClearDecreaseTimer();
  ChangePos(false);
}

// The running flag is left alone, so the countdown starts over instead of stopping.
void Basket::ClearDecreaseTimer() {
  decreaseTimer = 0;
  decreaseStep = 0;
}

void Basket::FixedUpdate() {
  // The anchor holds still until the delayed callback in StartOscillations sets initted.
  if (!initted || !bossLevel) return;
  rbp->MovePosition({GetPos(Time::SinceLoad()), 0});
  const float x = transform().Position().x;
  // The product is positive only while the ball still heads outwards. Just after turning at x =
  // 4.1 it is still past the end, but its velocity is negative, so it does not turn again on the
  // next step.
  if (mode == MoveMode::Linear && std::abs(x) > kRunEnd && x * velocity.x > 0) RunTowards(-Sign(x));
}

void Basket::RunTowards(float side) {
  velocity.x = side * Random::Range(1.f, 1.5f);
  // The path is pos0 plus velocity times t, so a new velocity needs a new leg. Otherwise an offset
  // of 6 would flip to about -6 at once.
  ResetBossStats();
}

void Basket::StartOscillations() {
  const auto setOut = [this] {
    initted = true;
    // Counting from the moment of setting out makes the path begin at t = 0. pos0 is not set here
    // and must already hold the anchor's place.
    timeSinceLoad = Time::SinceLoad();
  };
  SingletonTimer::AddTimer(activateDelay + kPathDelay, {*this, setOut});
  // The frequency is divided in place, so call this once per ball: 2 becomes about 1.41 on a 45
  // degree path.
  freq /= Lengthening(mode);
}

void Basket::ResetBossStats() {
  timeSinceLoad = Time::SinceLoad();
  pos0 = Anchor().transform().Position();
}

Vec2 Basket::GetPos(float time) const {
  const float t = time - timeSinceLoad;
  const float x = GetX(t);
  return Vec2(pos0) + Vec2(x, GetY(t, x));
}

float Basket::GetX(float t) const {
  if (mode == MoveMode::Teleport) return 0;
  return mode == MoveMode::Linear ? velocity.x * t : ampl * std::sin(freq * t);
}

float Basket::GetY(float t, float x) const {
  switch (mode) {
    case MoveMode::DiagonalPlus45: return x;
    case MoveMode::DiagonalMinus45: return -x;
    case MoveMode::DiagonalPlus30: return x / 2;
    case MoveMode::DiagonalMinus30: return -x / 2;
    case MoveMode::CurvePlus: return std::cos(x);
    case MoveMode::CurveMinus: return -std::cos(x);
    case MoveMode::Circle: return ampl * std::cos(freq * t);
    case MoveMode::Linear: return velocity.y * t;
    default: return 0;
  }
}

Vec3 Basket::GetPos0() {
  pos0 = Anchor().transform().Position();
  // The start can differ from pos0: for CurvePlus cos(0) is 1, so the path starts one unit above
  // it.
  return bossLevel ? Vec3(GetPos(0), 0) : pos0;
}

Vec3 Basket::GetPos0Shift() const {
  switch (mode) {
    case MoveMode::Circle: return {0, -ampl, 0};
    case MoveMode::CurveMinus: return {0, -1, 0};
    case MoveMode::CurvePlus: return {0, 1, 0};
    default: return {};
  }
}

void Basket::Goal(HoopCharacter& hoop, float ang) {
  if (ParticleSystem* burst = basketSkin ? basketSkin->BasketEffect.get() : nullptr) {
    const float facing = hoop.hoopReverse ? EulerAngles(transform().Rotation()).z + 90 : ang;
    burst->transform().SetRotation(Euler({0, 0, facing}));
    burst->Play();
  }
  ClearDecreaseTimer();
  // These two modes come first, so such a ball moves on even when oneTimer is set.
  if (mode == MoveMode::Teleport || mode == MoveMode::Linear) {
    SingletonTimer::AddTimer(kMoveOnDelay, {*this, [this, scorer = Ref(&hoop)] { MoveOn(*scorer); }});
  } else if (oneTimer) {
    Retire(hoop);
  }
}

void Basket::MoveOn(HoopCharacter& scorer) {
  if (mode == MoveMode::Teleport) {
    ChangePos(false);
  } else {
    ResetLinear();
    // An unfinished shrink would compete with the growth for the same scale.
    KillTweens(transform());
    TweenScale(transform(), sc0, kGrowSeconds).Elastic();
  }
  scorer.OnTouchExit(object());
}

void Basket::Retire(HoopCharacter& scorer) {
  // Cleared first, so that another goal cannot retire the ball twice.
  oneTimer = false;
  scorer.OnTouchExit(object());
  if (basketSkin) {
    // Detached before the ball is sent away and its anchor switched off, so the skin can shrink
    // where the goal was scored.
    basketSkin->object().SetParent(nullptr);
    TweenScale(basketSkin->transform(), 0, 0.2f).Eased(Ease::InQuad);
  }
  MoveTo(kRetired);
  Anchor().SetActive(false);
  SetEnabled(false);
}

void Basket::ChangePos(bool compareWithBalls) {
  MoveTo(GetFreePos(compareWithBalls));
  pos0 = Anchor().transform().Position();
  // Growth starts from half the full scale, however far the ball had shrunk.
  transform().SetLocalScale(sc0 / 2.f);
  // Clearing again at the end keeps the growing time out of the next countdown.
  TweenScale(transform(), sc0, kGrowSeconds).Elastic().OnComplete(*this, [this] { ClearDecreaseTimer(); });
}

void Basket::ResetLinear() {
  const float side = Random::Value() <= 0.5f ? 1 : -1;
  const Vec3 start(side * kRunEnd, pos0.y, pos0.z);
  // The anchor has to be in place before RunTowards, which takes its position as the new pos0.
  Anchor().transform().SetPosition(start);
  MoveTo(start);
  RunTowards(-side);
}

void Basket::MoveTo(Vec3 position) {
  rb->SetKinematic(true);
  transform().SetPosition(position);
  rb->SetKinematic(false);
  // The spring must move along, or it would pull the ball back to the old place.
  joint->SetAnchor(position);
  // Landing on the other side of a ring is not passing through it.
  for (HoopCharacter* hoop : {_gameplay->player, _gameplay->enemy}) {
    if (hoop->basket == this) hoop->basketState = 0;
  }
}

Vec3 Basket::GetFreePos(bool compareWithBalls) {
  Init();
  const std::vector<Vec3>& spots = _gameplay->basketPositions;
  const int count = spots.size();
  if (count == 0) return transform().Position();
  if (bossFight) {
    // Adding count - 1 steps back without a negative remainder: with 4 spots, 0 goes to 3.
    curPosN = (curPosN + (clockwise ? 1 : count - 1)) % count;
    return spots[curPosN];
  }
  std::vector<int> free;
  // The search starts at the next spot because the current one is skipped below. With a single
  // spot this wraps to that same spot.
  int loneliest = (curPosN + 1) % count;
  for (int spot = 0; spot < count; ++spot) {
    if (IsFree(spot, compareWithBalls)) free.push_back(spot);
    if (spot != curPosN && DistanceToHoops(spot) > DistanceToHoops(loneliest)) loneliest = spot;
  }
  // Writing curPosN is the claim itself; IsFree reads it for the other balls.
  curPosN = free.empty() ? loneliest : free[Random::Range(0, std::ssize(free))];
  return spots[curPosN];
}

bool Basket::IsFree(int spot, bool compareWithBalls) const {
  const auto takes = [&](const Basket* ball) {
    const float distance = glm::distance(_gameplay->basketPositions[spot], ball->transform().Position());
    // A claimed spot is taken even while its ball is elsewhere and whatever the flag says. The
    // flag adds only the distance check.
    return ball->curPosN == spot || (compareWithBalls && ball != this && distance < minHoopDistance);
  };
  return DistanceToHoops(spot) >= minHoopDistance && std::ranges::none_of(_gameplay->_b, takes);
}

float Basket::DistanceToHoops(int spot) const {
  const Vec3 place = _gameplay->basketPositions[spot];
  // The nearer character decides.
  return std::min(glm::distance(place, _gameplay->player->transform().Position()),
                  glm::distance(place, _gameplay->enemy->transform().Position()));
}

void Basket::ChangeSkin(const SkinObject& skin) {
  // A skin of another type gives null here; the text then keeps its colour and Goal plays no
  // burst.
  basketSkin = dynamic_cast<BasketSkin*>(&skin.PutOn(object(), basketSkin));
  if (text && basketSkin) text->color = basketSkin->textColor;
}

}  // namespace rimshot
