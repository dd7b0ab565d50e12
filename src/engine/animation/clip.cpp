/*
 * Reads keyframed clips from data and writes their values into described fields. Track::Load finds
 * the target and the field, takes the kind from the field's type, and only then reads the keys,
 * since the kind decides how a value is parsed. While a clip plays, Track::Apply gets a Vec4 from
 * Keyframes::At and converts it back to the field's own type.
 */
#include "engine/animation/clip.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/type.h"

namespace rimshot {
namespace {

using Kind = Keyframes::Kind;

Kind KindOf(const FieldInfo& field, const Node& place) {
  const std::type_info& type = field.ops->type;
  if (type == typeid(bool)) return Kind::Bool;
  if (type == typeid(float)) return Kind::Float;
  if (type == typeid(Vec2)) return Kind::Vec2;
  if (type == typeid(Vec3)) return Kind::Vec3;
  if (type == typeid(Quat)) return Kind::Rotation;
  if (type == typeid(Color)) return Kind::Color;
  // Fail must not return: there is no kind to give for a type such as int.
  place.Fail(fmt::format("'{}' cannot be animated", field.name));
}

// Rotations stay Euler angles, so that a track can make whole turns.
Vec4 ReadValue(Kind kind, const Node& node, Loader& loader) {
  if (kind == Kind::Active || kind == Kind::Bool) return Vec4(node.Bool());
  // A single number is a turn about z: -4 becomes {0, 0, -4, 0}.
  if (kind == Kind::Rotation && node.IsScalar()) return {0, 0, node.Float(), 0};
  if (kind == Kind::Color) {
    const Color color = loader.ReadColor(node);
    return {color.r, color.g, color.b, color.a};
  }
  // Float and Vec2 values are read as a Vec3 as well; Track::Apply later takes just x, or x and y.
  Vec3 vector;
  loader.Read(node, vector);
  return {vector, 0};
}

}  // namespace

void Keyframes::Load(const Node& node, Loader& loader) {
  for (const Node& item : node.List()) {
    const std::vector<Node>& parts = item.List(2, 3);
    Key key{parts[0].Float(), ReadValue(kind, parts[1], loader), Ease::Linear};
    if (parts.size() == 3) Codec<Ease>::Load(key.ease, parts[2], loader);
    // Equal times pass and make a jump: of two keys at 1, the later one holds from 1 on.
    if (!keys.empty() && key.time < keys.back().time) item.Fail("keys must ascend in time");
    keys.push_back(key);
  }
  if (keys.empty()) node.Fail("a track needs a key");
}

Vec4 Keyframes::At(float time) const {
  // Finds the first key later than `time`. With keys at 0 and 2, a time of 0.5 falls between them
  // at progress 0.25. The key before is never later than `time`, so the span divided by below is
  // above zero. Load guarantees at least one key, which the early returns rely on.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = after[-1];
  // On/off values hold until the next key instead of blending.
  if (after == keys.end() || kind == Kind::Active || kind == Kind::Bool) return before.value;
  const float seconds = after->time - before.time;
  return LerpUnclamped(before.value, after->value,
                       Easing{after->ease}((time - before.time) / seconds, seconds));
}

void Track::Describe(Type<Track>& type) {
  type.Field("target", &Track::target, Required);
  type.Field("keyframes", &Track::keyframes);
}

void Track::Load(const Node& node, Loader& loader) {
  // "Image.color @Glow" splits into the path "Glow", the type "Image" and the field "color".
  // "scale" has neither path nor dot, so it is looked up on the Transform at ".".
  const std::size_t at = node.key.find(" @");
  const std::string path = at == std::string::npos ? "." : node.key.substr(at + 2);
  const std::string what = node.key.substr(0, at);
  const std::size_t dot = what.find('.');
  const bool ofPose = dot == std::string::npos;
  target = &loader.ResolveByTypeName(ofPose ? "Transform" : what.substr(0, dot), path, node);
  // `active` is no described field: the kind keeps its default and the field stays null, which
  // Apply allows for by calling SetActive.
  if (what != "active") {
    keyframes.field = target->type().FindField(ofPose ? what : what.substr(dot + 1));
    if (!keyframes.field) node.Fail(fmt::format("there is no field '{}' to animate", what));
    keyframes.kind = KindOf(*keyframes.field, node);
  }
  keyframes.Load(node, loader);
}

void Track::Apply(float time) const {
  if (!target) return;
  const Vec4 value = keyframes.At(time);
  // Writes through an untyped address, so Value must be exactly the field's type. The cases below
  // must therefore match the pairs in KindOf.
  const auto write = [this]<class Value>(Value converted) {
    *static_cast<Value*>(keyframes.field->locate(Address(*target))) = converted;
    // The value was stored without a setter, so the component has to be told.
    target->OnFieldChanged();
  };
  switch (keyframes.kind) {
    case Kind::Active: return target->SetActive(value.x != 0);
    case Kind::Bool: return write(value.x != 0);
    case Kind::Float: return write(value.x);
    case Kind::Vec2: return write(Vec2(value));
    case Kind::Vec3: return write(Vec3(value));
    case Kind::Rotation: return write(Euler(value));
    case Kind::Color: return write(Color{value.x, value.y, value.z, value.w});
  }
}

void ClipEvent::Describe(Type<ClipEvent>& type) {
  type.Field("time", &ClipEvent::time);
  type.Field("event", &ClipEvent::event);
}

void ClipEvent::Load(const Node& node, Loader& loader) {
  // Asking for exactly two parts is what makes items[1] valid on the next line.
  time = node.List(2, 2)[0].Float();
  event.Load(node.items[1], loader);
}

void Clip::Describe(Type<Clip>& type) {
  type.Field("loop", &Clip::loop);
  type.Field("next", &Clip::next);
  type.Field("tracks", &Clip::tracks);
  type.Field("events", &Clip::events);
}

float Clip::Length() const {
  float length = 0;
  // Keys ascend and are never empty after loading, so the last one is the latest. Keys up to 0.3
  // and an event at 0.5 give 0.5; a clip with neither has length 0, which the animator does not
  // loop.
  for (const auto& [name, track] : tracks) length = std::max(length, track.keyframes.keys.back().time);
  for (const ClipEvent& moment : events) length = std::max(length, moment.time);
  return length;
}

}  // namespace rimshot
