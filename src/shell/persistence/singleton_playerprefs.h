#pragma once

#include <vector>

#include "framework/singletons/singleton_mono.h"
#include "framework/variables/variable.h"

namespace rimshot {

/// Keeps the listed variables in the preference store, each under its asset's name and a suffix for its type.
class SingletonPlayerprefs : public SingletonMono<SingletonPlayerprefs> {
 public:
  static void Describe(Type<SingletonPlayerprefs>& type);

  void SaveData();
  /// The scene's own instance stores them.
  static void Save();
  /// A missing key gives 0 or false, not the variable's default.
  void LoadData();
  /// Empties the whole store, not only these keys.
  void ClearData();

  bool loadOnStart = false;
  std::vector<Ref<FloatVariable>> floatToPersist;
  std::vector<Ref<IntegerVariable>> intToPersist;
  std::vector<Ref<BooleanVariable>> boolToPersist;

 private:
  void Awake() override;
};

}  // namespace rimshot
