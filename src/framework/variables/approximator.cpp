/*
 * Lists the fields that an approximator adds to those of its variable type.
 */
#include "framework/variables/approximator.h"

#include "engine/core/type.h"

namespace rimshot {

template <class Variable>
void Approximator<Variable>::Describe(Type<Approximator>& type) {
  type.template Extends<Variable>();
  type.Field("a", &Approximator::a);
  type.Field("b", &Approximator::b);
  type.Field("t", &Approximator::t);
  type.Field("ac", &Approximator::ac);
}

// Describe is defined in this source file, so each variable type in use must be instantiated here.
template class Approximator<FloatVariable>;
template class Approximator<ColorVariable>;
template class Approximator<Vector3Variable>;

}  // namespace rimshot
