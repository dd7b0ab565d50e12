#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace rimshot {

struct Contact {
  enum class Phase { Enter, Stay, Exit };

  Phase phase;
  bool trigger;  // an overlap with a trigger volume, of either object
  GameObject& other;
  Vec3 impulse;  // that the listener's object took in this step; zero for overlaps and exits
};

/// A behaviour that also derives from this hears, while it is active and enabled, of its object's contacts
/// after each fixed step.
class ContactListener {
 public:
  virtual void OnContact(const Contact& contact) = 0;

 protected:
  ~ContactListener() = default;
};

/// Turns the pairs that touch in each step into enter, stay and exit notices.
class ContactTracker {
 public:
  /// Any number of times a step for one pair. `impulse` is what `first` took.
  void Touch(GameObject& first, GameObject& second, bool trigger, Vec3 impulse);

  /// Ends the step.
  void Deliver();

 private:
  struct Pair {
    Ref<GameObject> first, second;
    bool trigger;
    Contact::Phase phase;
    Vec3 impulse;
  };

  std::vector<Pair> pairs_;
};

}  // namespace rimshot
