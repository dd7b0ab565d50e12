#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "framework/generation/generatable.h"

// State that components share lives in these assets, one value each. They outlive scene loads.
namespace rimshot {

/// An asset that goes back to its default whenever the scenes are replaced.
class ScriptableWithDefault : public ScriptableObjectGeneratable {
 public:
  virtual void SaveDefault() = 0;
  virtual void SetToDefault(bool editorchange) = 0;

  void OnLoad() final;

 private:
  virtual void Enabling() {}
};

class ScriptObj_Variable : public ScriptableWithDefault {
 public:
  /// After every write, even of an equal value.
  Signal<> onChange;
};

class NumberVariable : public ScriptObj_Variable {
 public:
  virtual float GetFloat() = 0;
  virtual int GetInt() = 0;
  virtual void Set(float f) = 0;
  virtual void Set(int i) = 0;
};

template <class T, class Base = ScriptObj_Variable>
class TemplateVariable : public Base {
 public:
  using ValueType = T;

  static void Describe(Type<TemplateVariable>& type);

  T Value() { return GetValue(); }
  virtual T GetValue() { return value; }
  virtual void SetValue(T newValue) {
    value = std::move(newValue);
    this->onChange.Emit();
  }
  void SetValue(TemplateVariable& other) { SetValue(other.Value()); }

  void SaveDefault() override {
    if (!noDefault) _defaultValue = value;
  }
  /// Silently: listeners do not hear of it.
  void SetToDefault(bool) override {
    if (!noDefault) value = _defaultValue;
  }

  T _defaultValue{};
  T value{};
  bool noDefault = false;  // keeps its value when the scenes are replaced
};

class BooleanVariable : public TemplateVariable<bool> {};
class ColorVariable : public TemplateVariable<Color> {};
class QuaternionVariable : public TemplateVariable<Quat> {};
class StringVariable : public TemplateVariable<std::string> {};
class Vector2Variable : public TemplateVariable<Vec2> {};
class Vector3Variable : public TemplateVariable<Vec3> {};

class FloatVariable : public TemplateVariable<float, NumberVariable> {
 public:
  float GetFloat() override { return GetValue(); }
  int GetInt() override { return Truncate(GetValue()); }
  void Set(float f) override { SetValue(f); }
  void Set(int i) override { SetValue(static_cast<float>(i)); }
};

class IntegerVariable : public TemplateVariable<int, NumberVariable> {
 public:
  float GetFloat() override { return static_cast<float>(value); }
  int GetInt() override { return value; }
  void Set(float f) override { SetValue(Truncate(f)); }
  void Set(int i) override { SetValue(i); }

  /// Unlike the other variables, this one tells its listeners.
  void SetToDefault(bool) override {
    if (!noDefault) SetValue(_defaultValue);
  }
};

}  // namespace rimshot
