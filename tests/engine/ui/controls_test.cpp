/*
 * Plays fingers, mouse and keys into a canvas and checks what its controls make of them. Show
 * loads children under one canvas and counts the clicks of a button among them. Tap and Drag are
 * built from Finger, which pushes one touch and runs a frame so that the controls can answer
 * before the next. Tests that push mouse or key input directly have to run the frames themselves.
 */
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

class ControlsTest : public testing::Test {
 protected:
  // Counts the clicks of the one button among `children`.
  void Show(const std::string& children) {
    engine.LoadScene("- {name: Ui, rect: {}, scale: 0.01, Canvas: {}, children: [" + children + "]}");
    clicks = 0;
    if (Button* button = FindFirst<Button>()) button->onClick.Subscribe(*button, [this] { ++clicks; });
  }

  // Canvas units from the middle of the picture.
  void Finger(TouchPhase phase, Vec2 at, int finger = 0) {
    // Both axes are scaled by the width alone, since the canvas measures kWidth across whatever
    // the height.
    Input::PushTouch(finger, phase, Screen::Size() / 2.f + at * Screen::Size().x / Canvas::kWidth);
    engine.Frames();
  }
  void Tap(Vec2 at) { Drag(at, at, 0); }
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Finger(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame)
      Finger(TouchPhase::Moved, Lerp(from, to, 1.f * frame / frames));
    Finger(TouchPhase::Ended, to);
  }

  // The view is 400 high and the rows 2400, which leaves 2000 to scroll. The row lies 200 below
  // the top, in the middle of the view, where a tap at (0, 0) hits it.
  static constexpr char kList[] = R"(
    {name: List, rect: {size: [600, 400]}, Mask: {}, ScrollView: {content: Rows}, children: [
      {name: Rows, rect: {anchor: top, pivot: [0.5, 1], size: [600, 2400]}, children: [
        {name: Row, rect: {anchor: top, at: [0, -200], size: [600, 100]}, Button: {}, Text: {text: Row}}]}]})";

  TestEngine engine;
  int clicks = 0;
};

TEST_F(ControlsTest, ATapClicksOnlyAButtonThatAFingerReaches) {
  const std::string button = "{name: B, rect: {size: 200}, Button: {}}";
  const auto under = [&](const std::string& parent) {
    return "{" + parent + ", children: [" + button + "]}";
  };
  const std::pair<std::string, int> cases[] = {
      {button, 1},
      {button + ", {rect: {anchor: fill}, Image: {}}", 1},
      {button + ", {rect: {anchor: fill}, Blocker: {}}", 0},
      {"{rect: {size: 200}, Button: {interactable: false}}", 0},
      {"{rect: {size: 200}, Button: {}, Text: {raycastTarget: false}}", 0},
      {under("rect: {}, CanvasGroup: {interactable: false}"), 0},
      {under("rect: {}, CanvasGroup: {blocksRaycasts: false}"), 0},
      {under("rect: {}, CanvasGroup: {alpha: 0}"), 0},
      {under("rect: {size: 100}, Mask: {}"), 0},
      {under("rect: {}, scale: 0"), 0},
      {under("rect: {}, scale: 0.5"), 0},
      {under("rect: {}, rotation: 45"), 0}};
  for (const auto& [scene, expected] : cases) {
    Show(scene);
    // This is just inside a button that reaches 100 each way. A mask or scale that cuts the reach
    // to 50 leaves it out, and so does a turn of 45 degrees, where x + y may be at most 141.
    Tap({90, 90});
    EXPECT_EQ(clicks, expected) << scene;
  }
}

TEST_F(ControlsTest, APressMustBeginAndEndOnTheButton) {
  Show("{rect: {size: 200}, Button: {}}");
  Drag({0, 0}, {300, 0});
  Drag({300, 0}, {0, 0});
  Finger(TouchPhase::Began, {0, 0});
  // The second finger goes down and up on the button while the first still holds it, and neither
  // this nor the cancelled first may click.
  Finger(TouchPhase::Began, {0, 0}, 1);
  Finger(TouchPhase::Ended, {0, 0}, 1);
  Finger(TouchPhase::Canceled, {0, 0});
  EXPECT_EQ(clicks, 0);

  // Down and up are both pushed before a frame runs, and lie 30 pixels apart on each axis; that is
  // still one click.
  Input::PushMouseButton(true, Screen::Size() / 2.f);
  Input::PushMouseButton(false, Screen::Size() / 2.f + 30.f);
  engine.Frames(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TheTopCanvasWinsAndAPauseLeavesOnlyTheOneThatRuns) {
  engine.LoadScene(R"(
    - {name: Top, rect: {}, Canvas: {order: 5}, Blocker: {}}
    - {name: Low, rect: {}, Canvas: {}, Blocker: {}})");
  const Vec2 corner(5, 955);
  EXPECT_THAT(PointerEvents::HitAll(corner),
              testing::ElementsAre(&engine.At<Control>("Top"), &engine.At<Control>("Low")));
  // During a pause only what has runsWhilePaused is hit, so the lower canvas is reached in spite
  // of the blocker above it.
  engine.At("Low").runsWhilePaused = true;
  Global<World>().Pause();
  EXPECT_EQ(PointerEvents::Hit(corner), &engine.At<Control>("Low"));
}

TEST_F(ControlsTest, ReachablePointGoesRoundWhatCoversTheMiddleAtAnyAspect) {
  Show(R"({name: B, rect: {anchor: top, at: [0, -200], size: 400}, Button: {}},
          {name: Cover, rect: {anchor: top, at: [0, -200], size: 300}, Blocker: {}})");
  Screen::SetSize({540, 1170});
  engine.Frames();
  const std::optional<Vec2> point = ReachablePoint(engine.At<Button>("Ui/B"));
  ASSERT_TRUE(point);
  EXPECT_GT(point->y, 970);
  // At 300 the cover left a rim of 50 units all round; at 400 it leaves no point free.
  engine.At("Ui/Cover").rect().SetSizeDelta({400, 400});
  EXPECT_FALSE(ReachablePoint(engine.At<Button>("Ui/B")));
}

TEST_F(ControlsTest, ADragScrollsInsteadOfClickingAndCoastsOn) {
  Show(kList);
  const ScrollView& list = engine.At<ScrollView>("Ui/List");
  Tap({0, 0});
  EXPECT_TRUE(IsTextVisible("ROW"));
  Drag({0, 0}, {50, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(list.content->AnchoredPosition().y, 150, 20);

  // The list has to coast well past the 150 it was dragged. The row ends 250 below the top, so by
  // 400 it has left the view.
  engine.Run(6);
  EXPECT_GT(list.content->AnchoredPosition().y, 400);
  EXPECT_EQ(list.content->AnchoredPosition().x, 0);
  EXPECT_EQ(list.velocity, Vec2());
  EXPECT_FALSE(IsTextVisible("Row"));
}

TEST_F(ControlsTest, AListResistsAndSpringsBackPastEitherEnd) {
  Show(kList);
  ScrollView& list = engine.At<ScrollView>("Ui/List");
  for (const auto& [end, pull] : {std::pair{1.f, -300.f}, {0.f, 300.f}}) {
    // At the top (1) the pull goes down and at the bottom (0) it goes up, so both lead out of the
    // range. The content follows by roughly 0.4 of the finger's way and is back within a second.
    list.SetNormalizedPosition({0, end});
    const float rest = list.content->AnchoredPosition().y;
    EXPECT_NEAR(rest, 2000 * (1 - end), 0.1);
    Drag({0, 0}, {0, pull});
    EXPECT_NEAR((list.content->AnchoredPosition().y - rest) / pull, 0.4, 0.15);
    engine.Run(1);
    EXPECT_NEAR(list.NormalizedPosition().y, end, 1e-3);
  }
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndStaysWithinItsEnds) {
  Show(R"({name: S, rect: {size: [400, 60]}, Slider: {maxValue: 8, wholeNumbers: true, fillRect: Fill},
           children: [{name: Fill, rect: {}}]})");
  const Slider& slider = engine.At<Slider>("Ui/S");
  // This is 110 of 400 along, or 2.2 of 8, which becomes 2, and 2/8 of 400 gives a fill of 100.
  Tap({-90, 0});
  EXPECT_EQ(slider.Value(), 2);
  EXPECT_FLOAT_EQ(slider.fillRect->Size().x, 100);
  Drag({0, 0}, {500, 200});
  EXPECT_EQ(slider.Value(), 8);
}

TEST_F(ControlsTest, AFieldTakesWholeCharactersUpToItsLimitWhileEdited) {
  Show("{name: F, rect: {size: 200}, Text: {}, InputField: {label: ., characterLimit: 3}}");
  InputField& field = engine.At<InputField>("Ui/F");
  std::vector<std::string> edits;
  field.onEndEdit.Subscribe(field, [&] { edits.push_back(field.Value()); });
  const auto type = [&](const char* text, std::optional<Key> key = {}) {
    Input::PushText(text);
    if (key) Input::PushKey(*key, true);
    engine.Frames();
  };

  type("x");
  Tap({0, 0});
  // The limit counts characters, not bytes: z would be the fourth and is refused, then Backspace
  // removes 語. The tap elsewhere ends the edit, so the x after it is ignored.
  type("aж語z", Key::Backspace);
  Tap({400, 0});
  type("x");
  Tap({0, 0});
  type("é", Key::Enter);
  EXPECT_THAT(edits, testing::ElementsAre("aж", "aжé"));
  EXPECT_EQ(field.label->text, "aжé");
}

}  // namespace
}  // namespace rimshot
