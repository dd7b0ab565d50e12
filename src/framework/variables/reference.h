#pragma once

#include <type_traits>

#include "framework/variables/variable.h"

namespace rimshot {

/// A field that is either a constant of its component or a shared variable. In data: the variable's name, or
/// the constant; `{useMode, constantValue, variable}` spells it out.
class VariableReference : public IGeneratableSlot {
 public:
  enum class UseMode { useConstant, useVariable, monitorVariable };

  bool UseConstant() const { return useMode == UseMode::useConstant; }
  bool UsesRef() const override { return !UseConstant(); }
  bool Empty() const { return UsesRef() && !GetRef(); }

  UseMode useMode = UseMode::useConstant;
};

template <class T, class Variable>
class TemplateReference : public VariableReference {
  static constexpr bool kAnyNumber = std::is_same_v<Variable, NumberVariable>;
  static constexpr bool kVector = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>;

 public:
  static void Describe(Type<TemplateReference>& type);
  void Load(const Node& node, Loader& loader);

  TemplateReference() = default;
  TemplateReference(T constant) : constantValue(std::move(constant)) {}

  T Value() const { return UseConstant() ? constantValue : GetVariableValue(); }
  operator T() const { return Value(); }
  explicit operator int() const requires kAnyNumber { return Truncate(Value()); }

  void SetValue(T value) {
    if (UsesRef()) return SetVariableValue(std::move(value));
    constantValue = std::move(value);
    if (!kAnyNumber) onChange.Emit();
  }
  /// Writes through; it never swaps the variable for a constant.
  TemplateReference& operator=(T value) {
    SetValue(std::move(value));
    return *this;
  }

  T GetVariableValue() const {
    if constexpr (kAnyNumber) {
      return variable->GetFloat();
    } else {
      return variable->Value();
    }
  }
  void SetVariableValue(T value) {
    if constexpr (kAnyNumber) {
      variable->Set(value);
    } else {
      variable->SetValue(std::move(value));
    }
  }

  IGeneratable* GetRef() const override { return variable; }
  void SetRef(IGeneratable* newRef) override {
    variable = dynamic_cast<Variable*>(newRef);
    if (std::is_same_v<T, Vec2> && variable) SetVariableValue(constantValue);
  }
  void SetData(const IGeneratableSlot& slotData) override {
    if (auto* same = dynamic_cast<const TemplateReference*>(&slotData)) constantValue = same->constantValue;
  }

  float x() const requires kVector { return Value().x; }
  float y() const requires kVector { return Value().y; }
  float z() const requires std::is_same_v<T, Vec3> { return Value().z; }
  void SetX(float x) requires kVector { SetAxis(0, x); }
  void SetY(float y) requires kVector { SetAxis(1, y); }
  void SetZ(float z) requires std::is_same_v<T, Vec3> { SetAxis(2, z); }
  float magnitude() const requires kVector { return glm::length(Value()); }
  Vec2 normalized() const requires kVector { return Normalized(Value()); }
  /// Gives the unit vector; the reference itself stays as it is.
  T Normalize() const requires kVector { return Normalized(Value()); }

  T constantValue{};
  Ref<Variable> variable;
  /// After a write to the constant. A write to the variable is announced by the variable.
  Signal<> onChange;

 private:
  void SetAxis(int axis, float component) requires kVector {
    T value = Value();
    value[axis] = component;
    SetValue(value);
  }
};

using BooleanReference = TemplateReference<bool, BooleanVariable>;
using IntegerReference = TemplateReference<int, IntegerVariable>;
using FloatReference = TemplateReference<float, FloatVariable>;
using StringReference = TemplateReference<std::string, StringVariable>;
using ColorReference = TemplateReference<Color, ColorVariable>;
using QuaternionReference = TemplateReference<Quat, QuaternionVariable>;
using Vector2Reference = TemplateReference<Vec2, Vector2Variable>;
using Vector3Reference = TemplateReference<Vec3, Vector3Variable>;
/// A float or an integer variable, read and written as a float.
using NumberReference = TemplateReference<float, NumberVariable>;

}  // namespace rimshot
