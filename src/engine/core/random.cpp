/*
 * Backs the Random functions with the Rng that Global holds.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace rimshot {

Rng& Random::Source() { return Global<Rng>(); }

}  // namespace rimshot
