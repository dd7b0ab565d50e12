/*
 * Times replacing a large user interface scene by itself, built from one prefab repeated under a
 * canvas.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/game.h"
#include "engine/core/library.h"
#include "engine/core/scenes.h"

namespace rimshot {
namespace {

// Five objects, dressed like those of a real screen.
constexpr const char* kTile = R"(
rect: {size: [300, 200]}
Image: {sprite: button_green}
Button: {onClick: Transform.SetActive false @Badge}
children:
  - {name: Icon, rect: {at: [-80, 0], size: 96}, Image: {sprite: gem}}
  - {name: Caption, rect: {anchor: fill}, Text: {text: A caption of some length}}
  - name: Badge
    rect: {anchor: top_right, size: 48}
    Image: {sprite: notify}
    children: [{name: Count, rect: {anchor: fill}, Text: {text: "3"}}]
)";

// Each tile is five objects, the root, Icon, Caption, Badge and Count, so 300 tiles make 1500
// besides the canvas.
void ReloadSceneOf1500Objects(benchmark::State& state) {
  Game engine({}, {});
  std::string scene = "- {name: Canvas, rect: {}, Canvas: {}, children: [";
  // Doubled braces come out single; the comma after the last tile is allowed in a YAML flow list.
  for (int tile = 0; tile < 300; ++tile) scene += fmt::format("{{name: Tile{}, prefab: bench_tile}}, ", tile);
  Global<Library>().Add(Library::Shelf::Prefabs, "bench_tile", kTile);
  Global<Library>().Add(Library::Shelf::Scenes, "bench", scene + "]}");
  // The first load is not timed, so every iteration also pays for removing a standing scene.
  Scenes::Load("bench");
  Scenes::LoadNow();
  for (auto _ : state) {
    Scenes::Load("bench");
    engine.Step(1.f / 60);
  }
}
BENCHMARK(ReloadSceneOf1500Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rimshot
