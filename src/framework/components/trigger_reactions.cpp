/*
 * Small components that each turn a trigger, a key or a timer into one action: destroying,
 * pausing, pushing, restarting a scene or shooting. They work independently of each other; those
 * with a `Start` here hook their callbacks up in it. Destruction and shooting can raise a trigger
 * of their own in turn, so reactions can be chained. Fields marked as required are used without a
 * check, while the optional triggers are tested first.
 */
#include "framework/components/trigger_reactions.h"

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "framework/helpers/helper.h"
#include "framework/pools/singleton_pools.h"

namespace rimshot {
namespace {

constexpr float kDestructionDelay = 0.02f;
constexpr int kPreloadedBullets = 1000;
constexpr std::string_view kShootFilter = "SHOOT (TL)";

// Starts as true, so the first run of a scene looks the same to a reader as one after a restart.
struct Restarts {
  bool resetted = true;
};

}  // namespace

void TriggerToDestroy::Describe(Type<TriggerToDestroy>& type) {
  type.Field("triggerToDestroy", &TriggerToDestroy::triggerToDestroy);
  type.Field("triggerOnDestruction", &TriggerToDestroy::triggerOnDestruction);
  type.Field("delayFromTrigger", &TriggerToDestroy::delayFromTrigger);
  type.Field("delayFromStart", &TriggerToDestroy::delayFromStart);
  type.Field("target", &TriggerToDestroy::target);
  type.Field("self", &TriggerToDestroy::self);
  type.Field("onStart", &TriggerToDestroy::onStart);
}

void TriggerToDestroy::Start() {
  // Without a target the component destroys its own object.
  if (!target) target = &object();
  if (onStart) DestructWithin(delayFromStart);
  if (triggerToDestroy) triggerToDestroy->AddCallback(*this, [this] { DestructWithin(delayFromTrigger); });
}

void TriggerToDestroy::DestructWithin(float seconds) {
  // The earliest request wins. With 5 seconds left, a delay of 1 shortens the wait to 1, and a
  // later request for 9 changes nothing.
  destructionTimer = std::min(destructionTimer, seconds);
  // A delay under half a fixed step acts at once and does not wait for `Update`.
  if (destructionTimer < Time::kFixedDelta / 2) Destruct();
}

void TriggerToDestroy::Update() {
  destructionTimer -= Time::Delta();
  if (destructionTimer < 0 && !destructed) Destruct();
}

void TriggerToDestroy::Destruct() {
  if (triggerOnDestruction) triggerOnDestruction->Raise(this);
  DLog::Log("Destruction of " + name() + " is triggered.",
            {.level = DLog::Level::Verbose, .filter = "DESTRUCTION (TL)"});
  Destroy(target, kDestructionDelay);
  // The target outlives this call by the destruction delay, and it may be another object
  // altogether. The flag keeps `Update` from raising the trigger again in the meantime.
  destructed = true;
}

void TriggerToPause::Describe(Type<TriggerToPause>& type) {
  type.Field("trigger", &TriggerToPause::trigger, Required);
  type.Field("paused", &TriggerToPause::paused);
  type.Field("time0", &TriggerToPause::time0);
}

// `time0` holds the scale to return to. Pausing at a scale of 0.5 stores 0.5 and sets 0; the next
// call restores 0.5 and puts `time0` back to 1. The current scale must be read before it is
// overwritten.
void TriggerToPause::Toggle() {
  const float scale = Time::Scale();
  Time::SetScale(paused ? time0 : 0);
  time0 = paused ? 1 : scale;
  paused = !paused;
}

void TriggerToPushRigidbody::Describe(Type<TriggerToPushRigidbody>& type) {
  type.Field("forcePower", &TriggerToPushRigidbody::forcePower);
  type.Field("minAmplitude", &TriggerToPushRigidbody::minAmplitude);
  type.Field("targetBody", &TriggerToPushRigidbody::targetBody, Required);
  type.Field("pushTrigger", &TriggerToPushRigidbody::pushTrigger, Required);
}

void TriggerToPushRigidbody::Push() {
  Vec2 push = pushTrigger->Position() - 0.5f / Screen::Aspect();
  // A weak push is lengthened but keeps its direction: with a minimum of 0.1, (0.03, 0.04) becomes
  // (0.06, 0.08).
  if (glm::length(push) < minAmplitude) push = Normalized(push) * minAmplitude;
  // The trigger's y becomes the world's z, so the impulse has no part along the world's y.
  targetBody->AddImpulse(Vec3(push.x, 0, push.y) * forcePower);
}

void TriggerToRestartScene::Describe(Type<TriggerToRestartScene>& type) {
  type.Field("trigger", &TriggerToRestartScene::trigger);
  type.Field("restartOnR", &TriggerToRestartScene::restartOnR);
  type.Field("additive", &TriggerToRestartScene::additive);
  type.Field("additional", &TriggerToRestartScene::additional);
}

// Returns a reference into one global record, so all instances share the flag and a caller can
// also clear it.
bool& TriggerToRestartScene::resetted() { return Global<Restarts>().resetted; }

void TriggerToRestartScene::Start() {
  if (trigger) trigger->AddCallback(*this, &TriggerToRestartScene::Restart);
}

void TriggerToRestartScene::Update() {
  if (restartOnR && Input::KeyDown(Key::R)) Restart();
}

void TriggerToRestartScene::Restart() {
  resetted() = true;
  Scenes::Load(Scenes::Active());
  if (additive) Scenes::LoadAdditive(additional);
  DLog::Log("Scene restarted by trigger!", {.filter = "Tessel"});
}

void TriggerToShoot::Describe(Type<TriggerToShoot>& type) {
  type.Field("bullet", &TriggerToShoot::bullet, Required);
  type.Field("shootTrigger", &TriggerToShoot::shootTrigger);
  type.Field("simpleTrigger", &TriggerToShoot::simpleTrigger);
  type.Field("triggerOnShoot", &TriggerToShoot::triggerOnShoot);
  type.Field("reloadCD", &TriggerToShoot::reloadCD);
}

void TriggerToShoot::Start() {
  if (shootTrigger) shootTrigger->AddCallback(*this, [this] { Shoot(shootTrigger->Position()); });
  // This trigger gives no position, so the shot is aimed at a point one unit along x from the
  // shooter.
  if (simpleTrigger)
    simpleTrigger->AddCallback(*this, [this] { Shoot(Vec2(transform().Position()) + Vec2(1, 0)); });
  SingletonPools::Preload(bullet, kPreloadedBullets);
}

// `at` is the point aimed at, not the place of the bullet, which appears at this object's
// position. The result is null while the cooldown runs or when the pool gives no bullet.
GameObject* TriggerToShoot::Shoot(Vec2 at) {
  if (!reloadCD.Ready()) return nullptr;
  const Vec3 muzzle = transform().Position();
  GameObject* shot = SingletonPools::Create(bullet, muzzle, Helper::RotToTar(muzzle, at));
  if (!shot) {
    DLog::Error("There is no bullet for " + name(), {.level = DLog::Level::Verbose, .filter = kShootFilter});
    return nullptr;
  }
  if (triggerOnShoot) triggerOnShoot->Raise(this);
  DLog::Log(shot->name + "was shooted by " + name(),
            {.level = DLog::Level::UltraVerbose, .filter = kShootFilter});
  // The cooldown starts only after a bullet was made, so a failed attempt does not use it up.
  reloadCD.Set();
  return shot;
}

}  // namespace rimshot
