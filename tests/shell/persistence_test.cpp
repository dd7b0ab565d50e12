/*
 * Drives one engine through storing, loading and clearing variables, whose preference keys are the
 * variable's name plus a suffix for its type.
 */
#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "shell/persistence/singleton_playerprefs.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

TEST(VariableStore, KeepsWhatWasSavedAcrossALoadAndReadsOnlyItsOwnKeys) {
  TestEngine engine;
  Prefs::SetInt("walls_boolPrefs", 2);
  Prefs::SetFloat("bossCups_floatPrefs", 3);
  engine.LoadScene("[{prefab: variable_store}]");
  // A stored 2 does not read as true, and the float key of bossCups leaves the integer variable at
  // 0.
  EXPECT_FALSE(GetAsset<BooleanVariable>("walls").Value());
  EXPECT_EQ(GetAsset<IntegerVariable>("bossCups").Value(), 0);

  auto& levelN = GetAsset<IntegerVariable>("levelN");
  levelN.SetValue(6);
  SingletonPlayerprefs::Instance()->SaveData();
  // Never saved, so the load has to bring back 6.
  levelN.SetValue(7);
  engine.LoadScene("[{prefab: variable_store}]");
  EXPECT_EQ(levelN.Value(), 6);
  EXPECT_EQ(Prefs::GetInt("levelN_intPrefs"), 6);

  SingletonPlayerprefs::Instance()->ClearData();
  EXPECT_EQ(levelN.Value(), 0);
  EXPECT_FALSE(Prefs::HasKey("bossCups_floatPrefs"));
}

}  // namespace
}  // namespace rimshot
