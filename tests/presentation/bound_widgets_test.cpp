/*
 * Feeds small YAML scenes to a TestEngine and checks the widgets and meshes that draw themselves
 * from variables. The fixture's variable assets are the shared state: a test sets one, or a
 * component that writes to one, runs frames so that the bound components catch up, and then reads
 * texts, rect sizes, fill amounts or vertices. Touches are pushed as input events, one per frame,
 * and the scroll reads them as it would a finger. The label's number cutting is the exception,
 * tested on a bare object without an engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/core/type.h"
#include "engine/platform/input.h"
#include "engine/render/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/slider.h"
#include "presentation/bound/ui_dynamic_label.h"
#include "presentation/bound/ui_progress_bar.h"
#include "presentation/meshes/mesh_generator.h"
#include "presentation/widgets/small_animators.h"
#include "presentation/widgets/ui_scroll.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

/// Whatever shape a test asks for.
struct Sketch : GeometryGenerator {
  using GeometryGenerator::AddQuadStrip;
  using GeometryGenerator::GenerateCircle;

  // An empty std::function throws when called, so a test assigns draw before it asks for the mesh.
  void ConstructMesh() override { draw(*this); }

  std::function<void(Sketch&)> draw;
};

class BoundWidgets : public testing::Test {
 protected:
  // Three variables drive the label, the bars and the ring. The three with a leading underscore
  // are filled by the table for one slot after another, so their own values here don't matter.
  BoundWidgets() {
    engine.AddData(R"(
keys: {IntegerVariable: {_defaultValue: 2}}
wealth: {FloatVariable: {_defaultValue: 5250000}}
charge: {FloatVariable: {}}
_points: {IntegerVariable: {}}
_place: {IntegerVariable: {}}
_who: {StringVariable: {}}
)");
  }

  // Drags one finger at mid-height between two shares of the screen's width. It sends frames + 2
  // events: Began at frame 0, Moved for frames 1 to frames, Ended on the one after. The count
  // divides, so it must be at least 1. Fewer frames over the same distance make a faster gesture,
  // which is how a flick differs from a drag.
  void Swipe(float from, float to, int frames) {
    for (int frame = 0; frame <= frames + 1; ++frame) {
      const TouchPhase phase = frame == 0       ? TouchPhase::Began
                               : frame > frames ? TouchPhase::Ended
                                                : TouchPhase::Moved;
      Input::PushTouch(0, phase, Vec2(Lerp(from, to, 1.f * frame / frames), 0.5f) * Screen::Size());
      engine.Frames();
    }
    // Leaves time for the page to glide to its place before the next gesture or check.
    engine.Run(1);
  }

  TestEngine engine;
};

TEST(DynamicLabel, CutsDecimalsOff) {
  struct Case {
    float number;
    int decimals;
    bool zeros;
    const char* text;
  };
  UIDynamicLabel label;
  // Digits are cut, not rounded, and zeros are dropped after the cut: 3.009 at two decimals
  // becomes 3.00 and then 3, while 3.05 keeps its inner zero and 30 its last one. A negative
  // number goes towards zero, so -2.79 gives -2 and not -3.
  for (const Case& c : {Case{3.14159f, 2, false, "3.14"},
                        {3.05f, 2, false, "3.05"},
                        {3.5f, 3, true, "3.500"},
                        {30, 2, false, "30"},
                        {3.009f, 2, false, "3"},
                        {-2.79f, 0, true, "-2"}}) {
    label.precisionPoint = c.decimals;
    label.addZeros = c.zeros;
    EXPECT_EQ(label.ClampFloat(c.number), c.text);
  }
}

TEST_F(BoundWidgets, LabelsBarsAndIconsFollowTheirVariables) {
  engine.LoadScene(R"(
- name: Canvas
  prefab: canvas
  children:
    - prefab: label
      UIDynamicLabel:
        {labelType: Complex, formatString: "{0}/{1} {7}", dataArray: [keys, wealth], precisionPoint: 1,
         bigNumberReduction: true, steps: [1000, 1000], stepPrefixes: [K, M]}
    - {name: Bar, rect: {size: [400, 20]}, Image: {}, UIProgressBar: {current: keys, max: 4, dynamic: true}}
    - {name: Empty, rect: {size: 20}, Image: {fillMethod: Horizontal}, UIProgressBar: {current: keys}}
    - {name: Keys, rect: {}, UIThingsDrawer: {frontObject: 'prefab:icon', amount: keys, max: 6, width: 3, stepDist: 50}}
)");
  engine.Frames();
  // 5250000 is divided by 1000 twice, which gives 5.25 with the prefix M, cut to 5.2 at one
  // decimal. The index 7 has no entry in dataArray, so its placeholder stays as written.
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("2/5.2M {7}"));
  // Two keys of four fill half of the 400 units.
  EXPECT_EQ(engine.At("Canvas/Bar").rect().Size().x, 200);
  // This bar names no max, and must show nothing instead of a quotient without a divisor.
  EXPECT_EQ(engine.At<Image>("Canvas/Empty").fillAmount, 0);

  // Five keys of four: the bar stops at its full width, while the drawer, whose max is 6, shows
  // all five.
  GetAsset<IntegerVariable>("keys").SetValue(5);
  engine.Frames();
  EXPECT_EQ(engine.At("Canvas/Bar").rect().Size().x, 400);
  const auto icons = engine.At("Canvas/Keys").GetAllInChildren<Image>();
  ASSERT_EQ(icons.size(), 5u);
  // With three icons to a row and steps of 50, the fifth has index 4, so column 1 and row 1.
  EXPECT_EQ(icons.back()->transform().LocalPosition(), Vec3(50, 50, 0));
}

TEST_F(BoundWidgets, ATableRanksItsSourcesAndEachSlotShowsItsOwn) {
  // The table starts inactive, so that it ranks its sources only after the points are set below.
  // Canvas is listed as a source on purpose, although it carries no progress bar.
  engine.LoadScene(R"(
- each: [{name: Ann}, {name: Bob}, {name: Cy}]
  GenerateMe: {}
  UIProgressBar: {current: _points}
- name: Canvas
  prefab: canvas
  children:
    - name: Table
      active: false
      rect: {}
      UITable:
        {slotsAmount: 3, deltaStep: 100, sources: [Ann, Canvas, Bob, Cy], sort: true, sortParameter: _points,
         slotTemplate: {prefab: label, UISlotVar: {index: _place, sourceName: _who},
                        UIDynamicLabel: {labelType: Complex, formatString: "{0}. {1} {2}", dataArray: [_place, _who, _points]}}}
)");
  for (auto [name, points] : {std::pair{"Ann", 5}, {"Bob", 2}, {"Cy", 5}}) {
    engine.At<UIProgressBar>(name).current = points;
  }
  engine.At("Canvas/Table").SetActive(true);
  engine.Frames();
  // The highest points come first. Ann and Cy tie at 5, and the one listed later in sources leads.
  // Canvas takes no slot. All slots share the same three variables, so each label must be written
  // while they hold its own source's values.
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("1. Cy 5", "2. Ann 5", "3. Bob 2"));
}

TEST_F(BoundWidgets, PagesTurnPastTheMiddleOrByAFlickAndASinglePageStaysPut) {
  engine.LoadScene(R"(
- name: Canvas
  prefab: canvas
  children:
    - name: Pages
      rect: {size: [1000, 600]}
      UIScroll: {content: Content, horizontal: true, vertical: false, nodes: [A, B, C], scrollDots: .}
      UIScrollDots: {dots: [A, B, C]}
      children:
        - {name: Content, rect: {anchor: left, pivot: [0, 0.5]}}
        - {each: [{name: A}, {name: B}, {name: C}], rect: {anchor: left}, Image: {}}
)");
  UIScroll& scroll = engine.At<UIScroll>("Canvas/Pages");
  std::vector<int> turns;
  UIScroll::UIScrollPageChanged().Subscribe(scroll, [&](int page) { turns.push_back(page); });
  scroll.SetupScroll(3);
  // From page 0, a slow drag over a fifth of the screen falls back, a slow one over three fifths
  // turns to page 1, and a fifth again, but in 6 frames, counts as a flick and turns to page 2.
  Swipe(0.8f, 0.6f, 90);
  Swipe(0.8f, 0.2f, 90);
  Swipe(0.6f, 0.4f, 6);
  EXPECT_EQ(turns, (std::vector{1, 2}));
  EXPECT_NEAR(scroll.nodes[2]->Position().x, 0, 1e-3f);

  // The same flick with a single page must neither turn nor leave the page off centre.
  scroll.SetupScroll(1);
  scroll.SetPositionOnPage(0);
  Swipe(0.6f, 0.4f, 6);
  EXPECT_EQ(scroll.currentPage, 0);
  EXPECT_NEAR(scroll.nodes[0]->Position().x, 0, 0.01f);
}

TEST_F(BoundWidgets, ASliderArrivesAndSaysSoOnce) {
  engine.LoadScene("[{name: Bar, prefab: bar, Slider: {maxValue: 10}, SliderTweener: {_slider: .}}]");
  int arrivals = 0;
  engine.At<SliderTweener>("Bar").StartFill(2, 7, {engine.At("Bar"), [&] { ++arrivals; }}, false);
  // Runs well past the end of the fill, so that a callback repeated on later frames would be
  // counted.
  engine.Run(3);
  EXPECT_EQ(arrivals, 1);
  EXPECT_NEAR(engine.At<Slider>("Bar").Value(), 7, 0.01f);
}

TEST_F(BoundWidgets, FansAndStripsShareTheirVertices) {
  // The type must be registered before a scene can name it.
  engine.types().Add<Sketch>();
  engine.LoadScene("[{name: Sketch, MeshRenderer: {material: {shader: unlit}}, Sketch: {}}]");
  auto& sketch = engine.At<Sketch>("Sketch");

  sketch.draw = [](Sketch& circle) { circle.GenerateCircle(1, 5); };
  sketch.GenerateMesh();
  // Vertex 0 is the centre and five points follow on the rim. The last repeats the first, at (1,
  // 0, 0), so five points make four steps of 90 degrees and four triangles.
  ASSERT_EQ(sketch.verts.size(), 6u);
  for (auto [index, at] :
       {std::pair{1, Vec3(1, 0, 0)}, {2, Vec3(0, 1, 0)}, {4, Vec3(0, -1, 0)}, {5, Vec3(1, 0, 0)}})
    EXPECT_LT(glm::distance(sketch.verts[index], at), 1e-5f) << index;
  EXPECT_THAT(sketch.indices, testing::ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5));

  sketch.draw = [](Sketch& strip) {
    for (float x : {0.f, 1.f, 2.f}) strip.AddQuadStrip({x, 0, 0}, {x, 1, 0});
  };
  sketch.GenerateMesh();
  // Each call adds two vertices, and the first call only opens the strip. Three calls give six
  // vertices and two quads, the second quad reusing vertices 2 and 3.
  EXPECT_EQ(sketch.verts.size(), 6u);
  EXPECT_THAT(sketch.indices, testing::ElementsAre(0, 1, 2, 0, 2, 3, 2, 3, 4, 2, 4, 5));
}

TEST_F(BoundWidgets, AProgressRingFillsClockwiseAndBordersFrameTheView) {
  // The wall is 1 thick around z 0.5, so its near face lies at z 0, 10 from the camera. A field of
  // view of 90 degrees shows 10 units above and below the centre there. The planeMask 8 is 1 << 3,
  // the wall's layer.
  engine.LoadScene(R"(
- {position: [0, 0, -10], Camera: {fieldOfView: 90, background: ink}}
- {name: Wall, layer: 3, position: [0, 0, 0.5], BoxCollider: {size: [99, 99, 1]}}
- {name: Frame, SetBorders: {planeMask: 8}, children: [{name: Bottom}, {name: Right}]}
- name: Ring
  rotation: [180, 0, 0]
  MeshRenderer: {material: {shader: unlit}}
  ProgressBarMesh: {R0: 1, R1: 5, value: charge}
)");
  const auto& ring = engine.At<ProgressBarMesh>("Ring");
  for (float charge : {0.25f, 0.253f}) {
    GetAsset<FloatVariable>("charge").SetValue(charge);
    engine.Frames();
    // The fill grows by whole quads of six indices, so 0.253 still has the 64 quads of 0.25.
    ASSERT_EQ(ring.indices.size(), 64u * 6);
    EXPECT_LT(glm::distance(ring.verts[1], Vec3(0, -5, 0)), 1e-4f);
  }
  // Turned over, so that its front faces the camera, it fills upwards.
  const Picture picture = Screenshot();
  // The ring's plane shows 20 units of height, so these two points lie 2 units above and 2 below
  // its centre, right of it: one in the filled quarter, one outside.
  EXPECT_GT(picture.At({0.7f, 0.6f}).g, 0.9f);
  EXPECT_LT(picture.At({0.7f, 0.4f}).g, 0.2f);

  const Transform& right = engine.At("Frame/Right").transform();
  EXPECT_NEAR(right.LocalScale().x, 40, 0.1f);
  EXPECT_NEAR(right.Position().x, 10 * Screen::Aspect() + 0.433f, 0.05f);
}

}  // namespace
}  // namespace rimshot
