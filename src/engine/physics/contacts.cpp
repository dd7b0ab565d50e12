/*
 * Turns the touches of a physics step into enter, stay and exit messages for both objects. `Touch`
 * gathers the pairs of a step and `Deliver` reports them, then presets each remaining pair to
 * `Exit`. A pair not touched again is therefore reported as ended by the next `Deliver` and
 * forgotten.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/core/log.h"

namespace rimshot {
namespace {

using Phase = Contact::Phase;

void Notify(const GameObject& object, const Contact& contact) {
  // By index, since a listener may add components.
  for (std::size_t index = 0; index < object.Components().size(); ++index) {
    Component* component = object.Components()[index].get();
    auto* listener = dynamic_cast<ContactListener*>(component);
    // The cast relies on every `ContactListener` among the components being a `Behaviour`.
    if (!listener || !static_cast<Behaviour*>(component)->ActiveAndEnabled()) continue;
    Guarded("OnContact", [&] { listener->OnContact(contact); });
  }
}

}  // namespace

void ContactTracker::Touch(GameObject& first, GameObject& second, bool trigger, Vec3 impulse) {
  const auto known = std::ranges::find_if(pairs_, [&](const Pair& pair) {
    return pair.trigger == trigger && ((pair.first == &first && pair.second == &second) ||
                                       (pair.first == &second && pair.second == &first));
  });
  if (known == pairs_.end()) return pairs_.push_back({&first, &second, trigger, Phase::Enter, impulse});
  // A new pair touched again in the same step keeps `Enter`.
  if (known->phase == Phase::Exit) known->phase = Phase::Stay;
  // Summed as seen from the stored first object: (a, b, 2) and then (b, a, -1) make 3.
  known->impulse += known->first == &first ? impulse : -impulse;
}

void ContactTracker::Deliver() {
  for (const Pair& pair : pairs_) {
    if (pair.first && pair.second)
      Notify(*pair.first, {pair.phase, pair.trigger, *pair.second, pair.impulse});
    // Tested again, since the first object's listeners may have destroyed either one.
    if (pair.first && pair.second)
      Notify(*pair.second, {pair.phase, pair.trigger, *pair.first, -pair.impulse});
  }
  std::erase_if(pairs_, [](const Pair& pair) { return pair.phase == Phase::Exit; });
  for (Pair& pair : pairs_) {
    pair.phase = Phase::Exit;  // unless the next step touches it again
    pair.impulse = {};
  }
}

}  // namespace rimshot
