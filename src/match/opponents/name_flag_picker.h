#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/singletons/singleton_mono.h"
#include "match/opponents/symbols.h"

namespace rimshot {

/// Gives the opponent a nickname and a flag, on both of its plates.
class NameFlagPicker : public SingletonMono<NameFlagPicker> {
 public:
  static void Describe(Type<NameFlagPicker>& type);
  static std::span<const char* const> names();

  void SetPersonRandom(Symbols& symbols, Symbols& symbolsVision);
  /// By index into `names` and `flags`.
  void SetPerson(int nameId, int flagId, Symbols& symbols, Symbols& symbolsVision);
  void SetName(const std::string& name, Symbols& symbols, Symbols& symbolsVision);

  float spacing = 0.1f;  // between nickname and flag
  std::vector<Ref<Sprite>> flags;
  int lastNameID = -1, lastIconID = -1;
};

}  // namespace rimshot
