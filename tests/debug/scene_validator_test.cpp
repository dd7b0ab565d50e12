#include "debug/validation/scene_validator.h"

#include <gtest/gtest.h>

#include "engine/core/library.h"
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
}

TEST(SceneValidator, ReportsAnEmptiedFieldOnceWhereverItIs) {
  TestEngine engine;
  engine.AddPrefab("dud", "ButtonToTrigger: {}");
  engine.LoadScene(
      "[{name: Gun, active: false, TriggerToShoot: {bullet: 'prefab:dud'}, TriggerToPause: {trigger: "
      "null}}]");
  EXPECT_EQ(SceneValidator::Validation(), 2);
  EXPECT_TRUE(engine.Logged("NULL FOR REQUIRED! Gun.TriggerToPause.trigger at scene:scene1"));
  EXPECT_TRUE(engine.Logged("NULL FOR REQUIRED! dud.ButtonToTrigger.trig at assets"));
}

}  // namespace
}  // namespace rimshot
