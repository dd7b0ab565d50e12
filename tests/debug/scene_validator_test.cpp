/*
 * Checks the validator from two sides: the shipped scenes and assets give no finding, and a
 * required field emptied afterwards gives exactly one. Both tests first establish a count of 0,
 * then empty fields in live objects and compare the new count and the logged paths.
 */
#include "debug/validation/scene_validator.h"

#include <gtest/gtest.h>

#include "debug/menu/debug_menu.h"
#include "engine/core/library.h"
#include "engine/ui/text.h"
#include "framework/components/trigger_reactions.h"
#include "framework/components/trigger_sources.h"
#include "shell/boot/version_checker.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

TEST(SceneValidator, FindsNothingInWhatIsShipped) {
  TestEngine engine;
  Library& library = Global<Library>();
  // The results are dropped: these calls are there to bring each scene and asset in before the
  // count, which would otherwise prove little.
  for (const std::string& scene : library.Names(Library::Shelf::Scenes))
    library.Tree(Library::Shelf::Scenes, scene);
  for (const std::string& asset : library.AssetNames()) GetAsset<Asset>(asset);
  EXPECT_EQ(SceneValidator::Validation(), 0);

  // Going through a Ref makes a missing DebugMenu throw, where a plain null pointer would be
  // undefined behaviour.
  Ref(library.Tree(Library::Shelf::Scenes, "debug").GetInChildren<DebugMenu>(Search::All))->wallsText =
      nullptr;
  EXPECT_EQ(SceneValidator::Validation(), 1);
  EXPECT_TRUE(engine.Logged("NULL FOR REQUIRED! DebugCanvas.DebugMenu.wallsText at scene:debug"));
}

// A scene cannot load with a required field empty; the validator finds those that empty later.
TEST(SceneValidator, ReportsAnEmptiedFieldOnceWhereverItIs) {
  TestEngine engine;
  engine.AddPrefab("dud", "ButtonToTrigger: {trig: tap}");
  engine.AddData("tap: {SimpleTrigger: {}}\nloose: {VersionChecker: {versionLine: ['1.0']}}");
  // Sets up three kinds of place: an inactive object in the scene, a prefab reached through its
  // bullet field, and a data asset that nothing in the scene refers to.
  engine.LoadScene(
      "[{name: Gun, active: false, TriggerToShoot: {bullet: 'prefab:dud'}, TriggerToPause: {trigger: tap}}]");
  EXPECT_EQ(SceneValidator::Validation(), 0);

  engine.At<TriggerToPause>("Gun").trigger = nullptr;
  Ref(engine.At<TriggerToShoot>("Gun").bullet)->Get<ButtonToTrigger>()->trig = nullptr;
  // A list counts as empty when it has no elements, as a reference does when it is null.
  GetAsset<VersionChecker>("loose").versionLine.clear();
  EXPECT_EQ(SceneValidator::Validation(), 3);
  EXPECT_TRUE(engine.Logged("NULL FOR REQUIRED! Gun.TriggerToPause.trigger at scene:scene1"));
  EXPECT_TRUE(engine.Logged("NULL FOR REQUIRED! dud.ButtonToTrigger.trig at assets"));
  EXPECT_TRUE(engine.Logged("NULL FOR REQUIRED! loose.VersionChecker.versionLine at assets"));
}

}  // namespace
}  // namespace rimshot
