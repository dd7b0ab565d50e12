#pragma once

#include <vector>

#include "engine/core/component.h"

namespace rimshot {

class ColorSchemeSO;
class Material;
class TextMesh;

/// One look of a court. Whenever it shows, it applies its colours and hands its score texts to the match
/// manager.
class LevelVariant : public Behaviour {
 public:
  static void Describe(Type<LevelVariant>& type);

  Ref<ColorSchemeSO> colorScheme;  // without one it applies nothing at all
  Ref<ColorSchemeSO> shaderScheme;
  Ref<TextMesh> myText, hisText, delimiter;
  Ref<Material> bgMaterial;
  Ref<GameObject> back, ground;
  bool useDefaultScene = false;  // the default look shows with it
  bool fixateBotPlayerSkin = false;

 private:
  void OnEnable() override;
};

/// Shows a court's default look or one of its variants, and remembers which. The keys A and D step through
/// them.
class LevelVariantSwitcher : public Behaviour {
 public:
  static constexpr int kDefault = -1;

  static void Describe(Type<LevelVariantSwitcher>& type);

  void SwitchTo(int number);
  void NextVariant() { Step(1); }
  void PreviousVariant() { Step(-1); }
  /// Forgets the choice; what shows stays until the next switch or load.
  void ResetVariant();
  /// The stored choice; `kDefault` too when this court has no such variant.
  int GetVariantN() const;
  LevelVariant* GetVariant() const;
  /// False hides the backgrounds; true applies the current look again.
  void DisableBack(bool active);

  Ref<Transform> variantsParent;
  Ref<LevelVariant> defaultLevel;
  int currentVariant = kDefault;

 private:
  void Start() override { SwitchTo(GetVariantN()); }
  void Update() override;

  std::vector<LevelVariant*> variants() const;
  void Step(int by);
  void Store(int number);
  void ShowCourtColours() const;
};

}  // namespace rimshot
