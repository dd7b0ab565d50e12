#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace rimshot {

/// Sprites that are thrown out, fly and fade. Lengths are local units, so on the canvas they are its pixels;
/// a pair of numbers is a range to draw from. Playing, pausing and stopping apply to the systems beneath it
/// too.
class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  /// Goes on after a pause; otherwise starts from the beginning, with a new burst.
  void Play();
  /// Those in the air stay where they are.
  void Pause();
  /// Those in the air fly on.
  void Stop();
  void Clear();

  bool IsPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
  bool IsPaused() const { return paused_; }
  int ParticleCount() const { return particles_.size(); }

  void Draw(DrawContext& context) override;

  bool playOnAwake = false;  // whenever it is enabled
  bool prewarm = false;      // starts as though it had been running for a lifetime
  int burst = 0;
  float rate = 0;      // a second
  float duration = 0;  // seconds for which `rate` lasts; 0 is for ever
  float simulationSpeed = 1;
  bool realTime = false;
  bool worldSpace = false;  // they stay behind when the object moves on

  Vec3 box;              // they start anywhere in a box of this size,
  float radius = 0;      // moved this far along their way
  float direction = 90;  // degrees in the xy plane; 0 is along x
  float spread = 360;
  Vec2 speed{1};
  Vec2 lifetime{1};
  Vec3 gravity;
  float drag = 0;  // per second

  std::vector<Ref<Sprite>> sprites;  // each particle takes one of these, and one of the `colors`
  std::vector<Color> colors;
  Color startColor = kWhite;
  Vec2 size{0.2f};    // the height
  Vec2 spin;          // degrees a second; with a spin they start at any angle
  float flutter = 0;  // turns a second, as of a falling slip of paper
  float stretch = 0;  // above 0: a streak along its way, this many times as long as it is high
  Curve sizeOverLife{{{0, 1}}};
  Curve alphaOverLife{{{0.7f, 1}, {1, 0}}};
  bool additive = false;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, lifetime, size, angle, spin;
    Color color;
    const Sprite* sprite;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Begin();
  void Simulate(float seconds);
  void Emit(int count);
  void DrawParticle(DrawContext& context, const Particle& particle, const Brush& brush) const;

  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;  // the fraction of a particle that `rate` has built up
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace rimshot
