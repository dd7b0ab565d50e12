#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace rimshot {

struct FieldInfo;

/// The course of one field. In data: a list of `[time, value]` or `[time, value, ease]` in ascending time;
/// the ease leads up to that key, and is linear when left out. Flat beyond its ends.
struct Keyframes {
  enum class Kind { Active, Bool, Float, Vec2, Vec3, Rotation, Color };
  struct Key {
    float time;
    Vec4 value;
    Ease ease;
  };

  void Load(const Node& node, Loader& loader);
  Vec4 At(float time) const;

  Kind kind = Kind::Active;
  const FieldInfo* field = nullptr;  // none for `Active`
  std::vector<Key> keys;
};

/// Drives one field of one component. Its key in data is the field, then optionally "@path" of the object
/// (the animator's own without one). The field is `active`, one of the pose (`position`, `rotation`, `scale`,
/// `at`, `size`), or `Type.field` for any described bool, float, vector or colour.
struct Track {
  static void Describe(Type<Track>& type);
  void Load(const Node& node, Loader& loader);

  void Apply(float time) const;

  Ref<Component> target;
  Keyframes keyframes;
};

/// What a clip sets off at one moment. In data: `[time, binding]`.
struct ClipEvent {
  static void Describe(Type<ClipEvent>& type);
  void Load(const Node& node, Loader& loader);

  float time = 0;
  Event event;
};

struct Clip {
  static void Describe(Type<Clip>& type);

  /// Seconds, up to its last key or event.
  float Length() const;

  bool loop = false;
  std::string next;  // the clip that follows it; without one it holds its last pose
  std::map<std::string, Track> tracks;
  std::vector<ClipEvent> events;
};

}  // namespace rimshot
