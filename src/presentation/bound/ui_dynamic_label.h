#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class Text;
class TextMesh;

/// Shows shared variables in a label, flat or in the world.
class UIDynamicLabel : public Behaviour {
 public:
  enum class LabelType {
    Simple,   // `data` between `prefix` and `postfix`
    Complex,  // `formatString`, with {0}, {1}, ... standing for the entries of `dataArray`
  };

  static void Describe(Type<UIDynamicLabel>& type);

  void UpdateText();
  void UpdateResultString();
  void UpdateTextGraphics();

  // These set `result` from a value that is handed in; they do not write the labels.
  void SetString(const std::string& s);
  void GetStringFromBool(bool value);
  void GetStringFromInt(int value);
  void GetStringFromFloat(float value);
  void GetStringFromString(const std::string& value) { SetString(value); }
  void GetStringFromColor(Color value);
  void GetStringFromVector2(Vec2 value);
  void GetStringFromVector3(Vec3 value);
  void GetStringFromQuaternion(const Quat& value);

  /// As a simple label shows it; empty for none.
  std::string GetStringFromVariable(ScriptObj_Variable* variable) const;
  /// As a complex label shows it.
  std::string GetObjectFromVariable(ScriptObj_Variable* variable) const;
  /// Cuts off, never rounds, after `precisionPoint` decimals.
  std::string ClampFloat(float n) const;
  void NumberReduction(float number, float& resNumber, std::string& suffix) const;

  LabelType labelType = LabelType::Simple;
  Ref<ScriptObj_Variable> data;
  StringReference result, prefix, postfix;
  std::string formatString;
  std::vector<Ref<ScriptObj_Variable>> dataArray;
  int precisionPoint = -1;  // -1: as many decimals as the number has
  bool addZeros = false;
  bool updateEveryFrame = true;

  // Large floats of a complex label are divided by each step that they exceed, and get the last one's suffix.
  bool bigNumberReduction = false;
  std::vector<float> steps;
  std::vector<std::string> stepPrefixes;
  float tolerance = 1;

  Ref<GameObject> target;  // has the labels; its own object unless set

 private:
  void OnEnable() override { Update(); }
  void Start() override;
  void Update() override;

  std::string FloatText(float number) const;

  Ref<Text> _textObj;
  Ref<TextMesh> _textMeshObj;
};

}  // namespace rimshot
