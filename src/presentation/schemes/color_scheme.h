#pragma once

#include <array>

#include "presentation/schemes/color_scheme_pattern.h"

namespace rimshot {

/// A look for the game: the values for the properties that its patterns list. Applying one undoes nothing, so
/// a later scheme overrides only what it themes.
class ColorSchemeSO : public Asset {
 public:
  /// One target with its values. Each list holds one value for every element of its kind in the pattern, in
  /// order.
  class ConfigurationElement {
   public:
    using Value = ColorSchemePattern::Value;

    static void Describe(Type<ConfigurationElement>& type);

    void SetToGO();
    void GetFromGO();

    /// The next value of that pattern element's kind.
    Value GetData(int elementN);
    /// Stores the next value of that element's kind, or else the one before it again.
    void SetData(int elementN, const Value& obj, bool setToPrevElement = false);
    void ResetCounters() { cursors_ = {}; }
    void SetPattern(ColorSchemePattern* pattern) { myPattern = pattern; }

    /// Whether the lists have the lengths that the pattern needs.
    bool CheckValidity();
    /// Gives them those lengths, and blank values.
    void SetAllArrays();

    /// What it themes, by the pattern's target type; none for the render settings.
    const Object* GetTarget() const;

    std::string tarGO;  // a name or path in the loaded scenes, since a scheme outlives them
    Ref<Material> tarMat;
    Ref<ColorVariable> tarCol;
    Ref<FloatVariable> tarFloat;
    std::vector<Color> colorData;
    std::vector<float> floatData;
    std::vector<int> intData;
    std::vector<Ref<Sprite>> textureData;
    std::vector<Ref<Material>> materialData;
    std::vector<Ref<Sprite>> spriteData;
    std::vector<Gradient> gradientData;
    Ref<ColorSchemePattern> myPattern;

   private:
    using DataKind = ColorSchemePattern::DataKind;
    static constexpr int kKinds = static_cast<int>(DataKind::Gradient) + 1;

    template <class Use>
    void WithList(DataKind kind, Use use);
    std::size_t Needed(DataKind kind) const;
    ColorSchemePattern::Target FindTarget() const;

    std::array<int, kKinds> cursors_{};
  };

  struct PatternConfiguration {
    static void Describe(Type<PatternConfiguration>& type);
    /// Refuses values that do not fit the pattern.
    void Load(const Node& node, Loader& loader);

    void SetPattern(ColorSchemePattern* newPattern);
    void GetFromGO();
    /// Blanks the values of every element whose lists do not fit the pattern.
    void CheckValidity();

    Ref<ColorSchemePattern> pattern;
    std::vector<ConfigurationElement> elements;
  };

  static void Describe(Type<ColorSchemeSO>& type);

  void SetSchemeToGame();
  /// Takes the running game's present look as its values.
  void GetSchemeFromGame();
  /// Whether the two theme the same things, and so could be blended.
  bool isSame(const ColorSchemeSO& other) const;

  std::vector<PatternConfiguration> elements;

 private:
  std::string FirstMismatch(const ColorSchemeSO& other) const;
};

}  // namespace rimshot
