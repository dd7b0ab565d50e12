#include "debug/validation/scene_validator.h"

#include <gtest/gtest.h>

#include "debug/menu/debug_menu.h"
#include "engine/core/library.h"
#include "engine/ui/text.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

TEST(SceneValidator, FindsNothingInWhatIsShipped) {
  TestEngine engine;
  Library& library = Global<Library>();
  for (const std::string& scene : library.Names(Library::Shelf::Scenes))
    library.Tree(Library::Shelf::Scenes, scene);
  for (const std::string& asset : library.AssetNames()) GetAsset<Asset>(asset);
  EXPECT_EQ(SceneValidator::Validation(), 0);

  Ref(library.Tree(Library::Shelf::Scenes, "debug").GetInChildren<DebugMenu>(Search::All))->wallsText =
      nullptr;
  EXPECT_EQ(SceneValidator::Validation(), 1);
  EXPECT_TRUE(engine.Logged("NULL FOR REQUIRED! DebugCanvas.DebugMenu.wallsText at scene:debug"));
}

TEST(SceneValidator, ReportsAnEmptiedFieldOnceWhereverItIs) {
  TestEngine engine;
  engine.AddPrefab("dud", "ButtonToTrigger: {}");
  engine.AddData("loose: {VersionChecker: {versionLine: []}}");
  GetAsset<Asset>("loose");
  engine.LoadScene(
      "[{name: Gun, active: false, TriggerToShoot: {bullet: 'prefab:dud'}, TriggerToPause: {trigger: "
      "null}}]");
  EXPECT_EQ(SceneValidator::Validation(), 3);
  EXPECT_TRUE(engine.Logged("NULL FOR REQUIRED! Gun.TriggerToPause.trigger at scene:scene1"));
  EXPECT_TRUE(engine.Logged("NULL FOR REQUIRED! dud.ButtonToTrigger.trig at assets"));
  EXPECT_TRUE(engine.Logged("NULL FOR REQUIRED! loose.VersionChecker.versionLine at assets"));
}

}  // namespace
}  // namespace rimshot
