/*
 * Simulates particles on the CPU and draws each as a quad turned with the view. Begin throws the
 * opening burst and may run time ahead; after that LateUpdate hands the frame's time to Simulate,
 * which moves and ages the particles, drops the expired ones and asks Emit for new ones. Draw only
 * reads that list. Once emission ends, the simulation goes on until the last particle is gone,
 * unless it is paused.
 */
#include "engine/render/particle_system.h"

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/draw_context.h"

namespace rimshot {
namespace {

constexpr float kPrewarmStep = 0.1f;  // seconds

/// Apart from the game's generator, so that no effect changes the course of a round.
struct ParticleDice {
  Rng rng;
};

void Visit(const GameObject& object, void (*change)(ParticleSystem&)) {
  if (auto* system = object.Get<ParticleSystem>()) change(*system);
  for (const auto& child : object.Children()) Visit(*child, change);
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Extends<Renderer>();
  type.Field("playOnAwake", &ParticleSystem::playOnAwake);
  type.Field("prewarm", &ParticleSystem::prewarm);
  type.Field("burst", &ParticleSystem::burst);
  type.Field("rate", &ParticleSystem::rate);
  type.Field("duration", &ParticleSystem::duration);
  type.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
  type.Field("realTime", &ParticleSystem::realTime);
  type.Field("worldSpace", &ParticleSystem::worldSpace);
  type.Field("box", &ParticleSystem::box);
  type.Field("radius", &ParticleSystem::radius);
  type.Field("direction", &ParticleSystem::direction);
  type.Field("spread", &ParticleSystem::spread);
  type.Field("speed", &ParticleSystem::speed);
  type.Field("lifetime", &ParticleSystem::lifetime);
  type.Field("gravity", &ParticleSystem::gravity);
  type.Field("drag", &ParticleSystem::drag);
  type.Field("sprites", &ParticleSystem::sprites, Required);
  type.Field("colors", &ParticleSystem::colors);
  type.Field("startColor", &ParticleSystem::startColor);
  type.Field("size", &ParticleSystem::size);
  type.Field("spin", &ParticleSystem::spin);
  type.Field("flutter", &ParticleSystem::flutter);
  type.Field("stretch", &ParticleSystem::stretch);
  type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
  type.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
  type.Field("additive", &ParticleSystem::additive);
  type.Action("Play", &ParticleSystem::Play);
  type.Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  Visit(object(), [](ParticleSystem& system) {
    // A paused system only has its flag lifted, so it resumes without a burst. The test must come
    // before the flag is cleared, or a resume would become a fresh start.
    if (!system.paused_ && system.ActiveAndEnabled()) system.Begin();
    system.paused_ = false;
  });
}

void ParticleSystem::Pause() {
  // An idle system is not marked, so a later Play starts it from the beginning; one already paused
  // stays so, as the flag is only ever added here.
  Visit(object(), [](ParticleSystem& system) { system.paused_ |= system.IsPlaying(); });
}

void ParticleSystem::Stop() {
  Visit(object(), [](ParticleSystem& system) { system.emitting_ = system.paused_ = false; });
}

void ParticleSystem::Clear() {
  Visit(object(), [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  emitting_ = paused_ = false;
}

void ParticleSystem::LateUpdate() {
  if (IsPlaying()) Simulate((realTime ? Time::RealDelta() : Time::Delta()) * simulationSpeed);
}

void ParticleSystem::Begin() {
  emitting_ = rate > 0;
  elapsed_ = 0;
  particles_.reserve(burst + std::size_t(rate * lifetime.y) + 1);
  Emit(burst);
  // A burst, or particles left from an earlier run, rules out the prewarm, which would age them
  // too.
  if (!prewarm || !particles_.empty()) return;
  while (elapsed_ < lifetime.y) Simulate(kPrewarmStep);
}

void ParticleSystem::Simulate(float seconds) {
  // World-space particles were scaled at birth, so gravity, given in local units, must be scaled
  // as well.
  const Vec3 fall = gravity * (worldSpace ? transform().WorldScale().x : 1) * seconds;
  // Exponential decay makes the slowing independent of the frame rate: two steps of 0.05 seconds
  // slow as much as one of 0.1.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * slowing + fall;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  // Removal comes before emission, so new particles stay at age 0 until the next step.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  elapsed_ += seconds;
  if (duration > 0 && elapsed_ > duration) emitting_ = false;
  if (!emitting_) return;
  // At 25 a second and steps of 0.1, 2.5 are owed: two are made and 0.5 is carried over, so the
  // next step makes three.
  owed_ += rate * seconds;
  const int due = int(owed_);
  owed_ -= due;
  Emit(due);
}

void ParticleSystem::Emit(int count) {
  if (sprites.empty()) return;
  Rng& rng = Global<ParticleDice>().rng;
  const auto within = [&](Vec2 range) { return rng.Range(range.x, range.y); };
  for (int index = 0; index < count; ++index) {
    // Each gets its own share of the spread, so that a burst never bunches.
    const float angle = (direction + spread * ((index + rng.Value()) / count - 0.5f)) * kDegToRad;
    // With direction 90, spread 360 and a count of 4, the first angle lies between -90 and 0
    // degrees, the next between 0 and 90. A lone particle draws from the whole spread.
    const Vec3 way(std::cos(angle), std::sin(angle), 0);
    Particle particle{
        .position = box * (Vec3{rng.Value(), rng.Value(), rng.Value()} - 0.5f) + way * radius,
        .velocity = way * within(speed),
        .lifetime = within(lifetime),
        .size = within(size),
        .angle = spin == Vec2() ? 0 : rng.Range(0.f, 360.f),
        .spin = within(spin),
        .color = colors.empty() ? startColor : startColor * colors[rng.Range(0, int(colors.size()))],
        .sprite = sprites[rng.Range(0, int(sprites.size()))]};
    // Converted once at birth, after which the object may move without taking them along. The 0
    // keeps the object's position out of the velocity.
    if (worldSpace) {
      particle.position = transform().TransformPoint(particle.position);
      particle.velocity = transform().Matrix() * Vec4(particle.velocity, 0);
      particle.size *= transform().WorldScale().x;
    }
    particles_.push_back(particle);
  }
}

void ParticleSystem::Draw(DrawContext& context) {
  if (particles_.empty()) return;
  // Half a unit at 200 pixels a unit is 100 pixels; for a sprite 125 high that asks for a density
  // of 0.8.
  const float tallest = size.y * context.painter.PixelsPerUnit(transform().Matrix());
  // Sprite by sprite, for one draw call each.
  for (auto sprite = sprites.begin(); sprite != sprites.end(); ++sprite) {
    // A sprite listed twice is picked more often, but must be drawn once, as the loop below
    // matches every particle that shows it.
    if (std::find(sprites.begin(), sprite, *sprite) != sprite) continue;
    const Brush brush{&(*sprite)->GetTexture(tallest / (*sprite)->Size().y), Shading::Textured, additive};
    for (const Particle& particle : particles_) {
      if (particle.sprite == *sprite) DrawParticle(context, particle, brush);
    }
  }
}

void ParticleSystem::DrawParticle(DrawContext& context, const Particle& particle, const Brush& brush) const {
  const Mat4 toWorld = worldSpace ? Mat4() : transform().Matrix();
  const float life = particle.age / particle.lifetime;
  const float halfHeight = particle.size * sizeOverLife.Evaluate(life) * glm::length(toWorld[0]) / 2;
  const Vec2 picture = particle.sprite->Size();
  // Flutter swings the width through zero to negative, which shows the picture mirrored. The spin
  // shifts the phase, so particles with different spins do not turn in step.
  const float halfWidth = halfHeight * (stretch > 0 ? stretch : picture.x / picture.y) *
                          std::cos(flutter > 0 ? 2 * kPi * flutter * particle.age + particle.spin : 0);
  const Vec3 heading = toWorld * Vec4(particle.velocity, 0);
  const float angle = stretch > 0 ? std::atan2(heading.y, heading.x) : particle.angle * kDegToRad;
  const Vec3 right = context.view.rotation * Vec3(std::cos(angle), std::sin(angle), 0) * halfWidth;
  const Vec3 up = context.view.rotation * Vec3(-std::sin(angle), std::cos(angle), 0) * halfHeight;
  const Vec3 center = toWorld * Vec4(particle.position, 1);
  const Color color = particle.color.WithAlpha(particle.color.a * alphaOverLife.Evaluate(life));
  context.painter.Quad(brush, {{{center - right - up, {0, 1}, color},
                                {center - right + up, {0, 0}, color},
                                {center + right + up, {1, 0}, color},
                                {center + right - up, {1, 1}, color}}});
}

}  // namespace rimshot
