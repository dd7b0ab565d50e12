#pragma once

#include "engine/core/curve.h"
#include "framework/variables/reference.h"

namespace rimshot {

/// A variable that follows `t` from its first change on: it lies `ac`(t) of the way from `a` to `b`.
template <class Variable>
class Approximator : public Variable {
 public:
  static void Describe(Type<Approximator>& type);

  TemplateReference<typename Variable::ValueType, Variable> a, b;
  FloatReference t;
  Curve ac;

 private:
  void Enabling() override {
    Follow(t.onChange);
    if (t.UsesRef() && t.variable) Follow(t.variable->onChange);
  }

  void Follow(Signal<>& change) {
    change.Unsubscribe(*this);
    change.Subscribe(*this, [this] { this->SetValue(Lerp(a.Value(), b.Value(), ac.Evaluate(t))); });
  }
};

class ApproximatorFloat : public Approximator<FloatVariable> {};
class ApproximatorColor : public Approximator<ColorVariable> {};
class ApproximatorVector3 : public Approximator<Vector3Variable> {};

}  // namespace rimshot
