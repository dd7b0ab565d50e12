/*
 * Moves a ring and decides when it scores. Raised triggers lead to Jump, which sets the velocity;
 * after the go signal each Update then keeps the ring on the court, picks the nearest active ball
 * and tests whether it crossed the opening. That order matters, because both a wrap and a change
 * of target clear `basketState`, the remembered side that the crossing test compares with.
 * Contacts with the ball feed a timer that gives back the right to score after a goal. Last, the
 * copy and the name plate are placed from the ring's final position.
 */
#include "match/characters/hoop_character.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "framework/triggers/trigger.h"
#include "match/balls/basket.h"
#include "match/gameplay_manager.h"
#include "match/opponents/symbols.h"
#include "match/skin_models.h"
#include "shell/haptics.h"

namespace rimshot {
namespace {

constexpr float kFarthestTarget = 10000;
constexpr float kRingsClear = 1.2f;  // between the centres of two rings that cannot be linked
// A bot that turns near a side jumps in every step until it reaches the wall; that burst shows as one puff.
constexpr float kPuffGap = 0.15f;
const Vec3 kParked(1000);
// Beyond the row of a plate: its backing, and a little room to the edge of the screen.
constexpr float kPlateMargin = 0.25f;

}  // namespace

void HoopCharacter::Describe(Type<HoopCharacter>& type) {
  type.Field("jumpVec", &HoopCharacter::jumpVec);
  type.Field("rhole", &HoopCharacter::rhole);
  type.Field("resetScoreabilityTime", &HoopCharacter::resetScoreabilityTime);
  type.Field("hoopReverse", &HoopCharacter::hoopReverse);
  type.Field("jump", &HoopCharacter::jump, Required);
  type.Field("jumpB", &HoopCharacter::jumpB, Required);
  type.Field("rb", &HoopCharacter::rb, Required);
  type.Field("jumpEffect", &HoopCharacter::jumpEffect, Required);
  type.Field("vision", &HoopCharacter::vision, Required);
  type.Field("hoopSkin", &HoopCharacter::hoopSkin);
  type.Field("hoopSkinVision", &HoopCharacter::hoopSkinVision);
  type.Field("symbols", &HoopCharacter::symbols, Required);
  type.Field("symbolsVision", &HoopCharacter::symbolsVision, Required);
}

void HoopCharacter::Start() {
  basket = FindFirst<Basket>();
  _gameplay = GameplayManager::Instance();
  // `noDirKostyl` is read only here, so it has to be set before Start, as the classic bot does in
  // its Awake.
  if (_gameplay->jumpDirectional && !noDirKostyl) {
    jump->AddCallback(*this, [this] { Jump(+1); });
    jumpB->AddCallback(*this, [this] { Jump(-1); });
  } else {
    jump->AddCallback(*this, [this] { Jump(); });
  }
  if (_gameplay->walls) {
    vision->SetActive(false);
    symbolsVision->SetActive(false);
  }
}

void HoopCharacter::Update() {
  if (startAllowed) {
    _gameplay->walls ? BounceOffWalls() : WrapAround();
    UpdateBasket();
    ScoreCheck();
  }
  // The timer stands still while the ball is touched, so the right to score returns only after an
  // unbroken time away from it.
  if (!basketTouched) {
    untouchTimer += Time::Delta();
    if (untouchTimer > resetScoreabilityTime) cantScore = false;
  }
  PlaceCopyAndPlates();
}

void HoopCharacter::BounceOffWalls() {
  const float x = rb->Position().x;
  if (std::abs(x) <= _gameplay->widthX) return;
  // Takes the speed's size and points it inwards instead of flipping the sign. A ring still
  // outside in the next frame keeps going in; a plain flip would send it out again.
  rb->velocity.x = -Sign(x) * std::abs(rb->velocity.x);
  BumpHaptic();
}

void HoopCharacter::WrapAround() {
  Vec3 position = rb->Position();
  const bool wraps = std::abs(position.x) > _gameplay->widthX;
  if (wraps) {
    // Lands exactly on the opposite edge, which the strict comparison above does not count as
    // outside, so it does not wrap straight back.
    position.x = -Sign(position.x) * _gameplay->widthX;
    transform().SetPosition(position);
    // The side was measured before the leap; kept, it could make the leap itself look like a ball
    // passing through.
    basketState = 0;
  }
  // A ring that lands inside the other would lock with it, so they pass through each other until apart.
  RigidBody& rival = *(this == _gameplay->player ? _gameplay->enemy : _gameplay->player)->rb;
  // `position` already holds the landing place after a wrap, so the distance is measured from
  // there.
  const bool clear = glm::distance(position, rival.transform().Position()) >= kRingsClear;
  // Ignoring starts only with a wrap that lands too close, and ends once the rings are clear.
  // Rings that merely come close in play change nothing and go on colliding.
  if (wraps || clear) rb->SetIgnoring(rival, !clear);
}

// One plate shows, over the ring or its copy, whichever is nearer the middle, and it keeps its row on the
// screen: a ring half through a side would cut its plate at the edge.
void HoopCharacter::PlaceCopyAndPlates() {
  const Vec3 position = transform().Position();
  // The copy lies one full court width away, towards the other side: with a half-width of 5, a
  // ring at 4 has its copy at -6.
  const Vec3 across((position.x > 0 ? -2 : 2) * _gameplay->widthX, 0, 0);
  const Vec3 copyAt = startAllowed ? position + across : kParked;
  vision->transform().SetPosition(copyAt);
  vision->transform().SetRotation(transform().Rotation());
  const bool overCopy = vision->ActiveSelf() && std::abs(copyAt.x) < std::abs(position.x);
  symbols->transform().SetPosition(OnScreen(overCopy ? copyAt : position, *symbols));
  // The plate of the ring serves the copy too, so the copy's own plate stays out of sight.
  symbolsVision->transform().SetPosition(kParked);
}

Vec3 HoopCharacter::OnScreen(Vec3 plateAt, const Symbols& plate) {
  const Camera* camera = Camera::Main();
  if (!camera) return plateAt;
  // The depth found here is used for both edges, so they are measured where the plate is.
  const Vec3 seen = camera->WorldToViewportPoint(plateAt);
  const float left = camera->ViewportToWorldPoint({0, seen.y, seen.z}).x;
  const float right = camera->ViewportToWorldPoint({1, seen.y, seen.z}).x;
  const float half = plate.HalfWidth() + kPlateMargin;
  // `std::clamp` needs its low bound below the high one, so a view too narrow for the plate leaves
  // it where it was. With a view from -4 to 4 and `half` 1.5, a plate at 3.5 moves to 2.5.
  if (right - left > 2 * half) plateAt.x = std::clamp(plateAt.x, left + half, right - half);
  return plateAt;
}

void HoopCharacter::UpdateBasket() {
  Basket* nearest = nullptr;
  float nearestDistance = kFarthestTarget;
  for (Basket* ball : _gameplay->_b) {
    if (!ball || !ball->object().ActiveInHierarchy()) continue;
    const float distance = glm::distance(ball->transform().Position(), transform().Position());
    if (distance >= nearestDistance) continue;
    nearest = ball;
    nearestDistance = distance;
  }
  // The stored side belongs to the former ball; comparing it with the new one could report a
  // crossing that never took place. With no ball in reach the target becomes null.
  if (nearest != basket) basketState = 0;
  basket = nearest;
}

void HoopCharacter::ScoreCheck() {
  if (!basket) return;
  const Transform& ring = hoopReverse ? basket->transform() : transform();
  const Transform& ball = hoopReverse ? transform() : basket->transform();
  const Vec3 local = ring.InverseTransformPoint(ball.Position());
  // Compares squares, as `rhole` is a squared radius: offsets of 0.3 and 0.4 give 0.25.
  const bool inOpening = local.x * local.x + local.z * local.z < rhole;
  const int side = inOpening ? static_cast<int>(Sign(local.y)) : 0;
  // Stores the new side and compares it with the old one. Going from +1 to -1 gives a negative
  // product and counts, in either direction; a ball that goes round the rim passes through 0 and
  // does not. The side is updated even while `cantScore` holds, so a refused crossing is not
  // counted later.
  const bool crossed = std::exchange(basketState, side) * side < 0;
  if (!crossed || cantScore) return;
  // Scoring comes before the signal, so that listeners run after the mode has dealt with the goal.
  _gameplay->Score(*this, *basket);
  onScore.Emit();
  cantScore = true;
}

int HoopCharacter::Heading() const { return static_cast<int>(Sign(rb->velocity.x)); }

void HoopCharacter::Jump(int dir) {
  if (!startAllowed || transform().Position().y > _gameplay->widthY) return;
  // Only the first jump frees the body and starts the target's timer.
  if (!std::exchange(started, true)) {
    if (basket) basket->StartDecreaseTimer();
    rb->SetKinematic(false);
  }
  // Replaces the velocity instead of adding to it, so a jump rises equally fast however hard the
  // ring was falling.
  rb->velocity = {dir * jumpVec.x, jumpVec.y, 0};
  // Limits the effect alone, as the jump is already done. `lastPuff_` starts at -1 so that a jump
  // at time 0 still shows one.
  if (Time::SinceLoad() - lastPuff_ < kPuffGap) return;
  lastPuff_ = Time::SinceLoad();
  jumpEffect->Play();
}

void HoopCharacter::OnContact(const Contact& contact) {
  // `_gameplay` is set in Start, and contacts may be reported before that.
  if (!contact.trigger || !_gameplay) return;
  if (contact.phase == Contact::Phase::Exit) OnTouchExit(contact.other);
  if (contact.phase != Contact::Phase::Enter) return;
  if (basket && &contact.other == &basket->object()) {
    basketTouched = true;
  } else {
    BumpHaptic();
  }
}

void HoopCharacter::OnTouchExit(const GameObject& other) {
  if (!basket || &other != &basket->object()) return;
  // The timer restarts only when a touch really ends, so a stray exit does not put off the next
  // chance to score.
  if (std::exchange(basketTouched, false)) untouchTimer = 0;
}

void HoopCharacter::BumpHaptic() const {
  if (this == _gameplay->player) SingletonHaptic::ForceHaptic(HapticFeedback::LightImpact);
}

void HoopCharacter::ChangeSkin(const SkinObject& skin) {
  // The cast gives null for a skin of another type, which is why ChangeMat tests each one before
  // use.
  hoopSkin = dynamic_cast<HoopSkin*>(&skin.PutOn(object(), hoopSkin));
  hoopSkinVision = dynamic_cast<HoopSkin*>(&skin.PutOn(*vision, hoopSkinVision));
}

void HoopCharacter::ChangeMat(Material& material) {
  for (const HoopSkin* skin : {hoopSkin, hoopSkinVision}) {
    const GameObject* part = skin ? skin->object().Find("Player") : nullptr;
    if (part) Ref(part->Get<MeshRenderer>())->material = &material;
  }
}

void HoopCharacter::SetPresent(bool present) { object().Parent()->SetActive(present); }

// Update goes on placing the plates while they are hidden.
void HoopCharacter::HidePlates() {
  symbols->SetActive(false);
  symbolsVision->SetActive(false);
}

void HoopCharacter::SetCrown(bool crowned) {
  symbols->SetCrown(crowned);
  symbolsVision->SetCrown(crowned);
}

}  // namespace rimshot
