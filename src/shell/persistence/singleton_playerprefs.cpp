/*
 * Copies the listed variables to and from the preference store, building each key from the
 * variable's name and type. Loading overwrites the variables and saving overwrites the store, so a
 * save made before the first load would replace the stored progress with whatever the variables
 * hold. Stored integers are brought into range on loading, not on saving.
 */
#include "shell/persistence/singleton_playerprefs.h"

#include "engine/core/type.h"
#include "engine/platform/prefs.h"

namespace rimshot {
namespace {

// The suffix keeps variables of one name but different types apart. Renaming a variable or
// changing a suffix leaves its stored value behind under the old key.
std::string Key(const FloatVariable& variable) { return variable.name + "_floatPrefs"; }
std::string Key(const IntegerVariable& variable) { return variable.name + "_intPrefs"; }
std::string Key(const BooleanVariable& variable) { return variable.name + "_boolPrefs"; }

/// Every stored integer counts something. One that a damaged store makes negative, or too large to count on
/// from, is brought back into range.
int AsCount(int stored) {
  // -5 becomes 0 and 1,999,999,999 stays, while 2,000,000,000 becomes 1,000,000,000, which leaves
  // ample room below the limit of a 32-bit int.
  constexpr int kTooLarge = 2'000'000'000;
  return stored >= kTooLarge ? kTooLarge / 2 : std::max(stored, 0);
}

}  // namespace

void SingletonPlayerprefs::Describe(Type<SingletonPlayerprefs>& type) {
  type.Field("loadOnStart", &SingletonPlayerprefs::loadOnStart);
  type.Field("floatToPersist", &SingletonPlayerprefs::floatToPersist);
  type.Field("intToPersist", &SingletonPlayerprefs::intToPersist);
  type.Field("boolToPersist", &SingletonPlayerprefs::boolToPersist);
  type.Action("ClearData", &SingletonPlayerprefs::ClearData);
}

void SingletonPlayerprefs::Awake() {
  if (loadOnStart) LoadData();
}

void SingletonPlayerprefs::SaveData() {
  for (const auto& variable : floatToPersist) Prefs::SetFloat(Key(*variable), variable->Value());
  for (const auto& variable : intToPersist) Prefs::SetInt(Key(*variable), variable->Value());
  for (const auto& variable : boolToPersist) Prefs::SetInt(Key(*variable), variable->Value() ? 1 : 0);
  Prefs::Flush();
}

// Needs an instance in the scene, as the pointer is used unchecked.
void SingletonPlayerprefs::Save() { Instance()->SaveData(); }

void SingletonPlayerprefs::LoadData() {
  for (const auto& variable : floatToPersist) variable->SetValue(Prefs::GetFloat(Key(*variable)));
  for (const auto& variable : intToPersist) variable->SetValue(AsCount(Prefs::GetInt(Key(*variable))));
  // Booleans are stored as 1 or 0, and any number but 1 reads as false.
  for (const auto& variable : boolToPersist) variable->SetValue(Prefs::GetInt(Key(*variable)) == 1);
}

void SingletonPlayerprefs::ClearData() {
  Prefs::DeleteAll();
  // Resets the variables too, so that the next save does not write the old values back. The
  // version that `VersionChecker` keeps in the same store is gone as well, so its next `Load`
  // starts from "0.0.0".
  LoadData();
}

}  // namespace rimshot
