/*
 * Puts small scenes, written inline, under a simulated finger and checks what follows: the scale
 * and place of a button, popups, click counts, projected points. The fixture loads the scene,
 * pushes touches given in viewport coordinates and runs frames so that they take effect. A button
 * has to be shown before it is tapped, since the default touch point is chosen to land on an
 * object at x 400. The lengths of the runs are part of what is checked, as they bracket when an
 * animation starts and ends.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "framework/triggers/trigger.h"
#include "framework/variables/instant_variable.h"
#include "presentation/widgets/projection_clicker.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/ui_button.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

class WidgetsTest : public testing::Test {
 protected:
  void Show(const std::string& children) {
    engine.LoadScene("- {name: Ui, prefab: canvas, children: [" + children + "]}");
  }

  UIButton& ShowButton(const std::string& fields) {
    Show("{name: B, prefab: button, rect: {at: [400, 0]}, UIButton: {" + fields +
         "}}, {prefab: coming_soon}");
    UIButton& button = engine.At<UIButton>("Ui/B");
    // A coming-soon button is left unsubscribed, so its test tells by the button's own onClick
    // whether it acted.
    if (!button.comingSoon) button.onClick.Subscribe(button, [this] { ++clicks; });
    return button;
  }

  void Finger(TouchPhase phase, Vec2 viewportPoint = {0.8f, 0.5f}) {
    // The point is a fraction of the screen, so {0.8, 0.5} is right of centre at half height
    // whatever the screen size.
    Input::PushTouch(0, phase, Screen::Size() * viewportPoint);
    engine.Frames();
  }
  void Tap() {
    Finger(TouchPhase::Began);
    Finger(TouchPhase::Ended);
  }
  RectTransform& Face() const { return engine.At("Ui/B/Face").rect(); }

  TestEngine engine;
  int clicks = 0;
};

TEST_F(WidgetsTest, AButtonShrinksUnderTheFingerAndSpringsBack) {
  ShowButton("");
  Finger(TouchPhase::Began);
  engine.Run(0.12f);
  EXPECT_FLOAT_EQ(Face().LocalScale().x, 0.9f);
  Finger(TouchPhase::Ended);
  engine.Run(0.62f);
  EXPECT_FLOAT_EQ(Face().LocalScale().x, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ADisabledButtonShakesAndEndsWhereItWas) {
  ShowButton("interactable: false, scaleIfDisabled: true");
  for (int press = 0; press < 2; ++press) {
    Tap();
    // Stops in mid-shake, more than 7 to the side, so the second tap starts a shake on a face that
    // is off its place. A shake that took that offset for its rest position would fail the check
    // for zero below.
    EXPECT_TRUE(engine.RunUntil([&] { return Face().AnchoredPosition().x > 7; }, 0.5f));
  }
  engine.Run(1);
  EXPECT_EQ(Face().AnchoredPosition(), Vec2());
  EXPECT_EQ(Face().LocalScale().x, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, ClickOnceIsNotUsedUpByAPressThatSlidesOff) {
  ShowButton("clickOnce: true");
  Finger(TouchPhase::Began);
  Finger(TouchPhase::Ended, {0.1f, 0.1f});
  Tap();
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ComingSoonAnswersWithAPopupInsideTheScreenInsteadOfActing) {
  // The onClick would hide the button, so the button still being active after the tap shows that
  // the action was held back.
  ShowButton("comingSoon: true, comingSoonText: Not yet, onClick: Transform.SetActive false");
  Tap();
  engine.Run(2.9f);
  EXPECT_TRUE(engine.At("Ui/B").ActiveSelf());
  ASSERT_TRUE(IsTextVisible("Not yet"));
  const RectTransform& popup = FindFirst<CanvasGroup>()->rect();
  EXPECT_LT(popup.LocalPosition().x + popup.Size().x / 2, Canvas::kWidth / 2);
  // The popup is there at 2.9 s and gone by 3.1 s, which pins its life to about three seconds.
  engine.Run(0.2f);
  EXPECT_FALSE(FindFirst<CanvasGroup>());
}

TEST_F(WidgetsTest, ThePulseKeepsItsBeatWhenSwitchedOffAndOnAgain) {
  UIButton& button = ShowButton("autoScale: true");
  // Off and on again before any time has run: a second pulse left going beside the first would
  // show as a press inside one of the quiet spans below.
  for (const bool pulsing : {false, true}) {
    button.autoScale = pulsing;
    button.UpdateButton();
  }
  const auto pressed = [&] { return Face().LocalScale().x < 0.91f; };
  // The first press falls between 0.95 and 1.15 s. The next comes 2.1 to 2.3 s after it: 0.3 s for
  // the face to grow back, 1.8 s quiet, then a window of 0.2 s.
  EXPECT_FALSE(engine.RunUntil(pressed, 0.95f));
  EXPECT_TRUE(engine.RunUntil(pressed, 0.2f));
  engine.Run(0.3f);
  EXPECT_FALSE(engine.RunUntil(pressed, 1.8f));
  EXPECT_TRUE(engine.RunUntil(pressed, 0.2f));

  button.autoScale = false;
  button.UpdateButton();
  // Lets a pulse already under way finish before five quiet seconds are asked for.
  engine.Run(0.5f);
  EXPECT_FALSE(engine.RunUntil(pressed, 5));
}

TEST_F(WidgetsTest, ATriggerButtonActsUnlessReleasedElsewhereOrSwiped) {
  engine.AddData(
      "{down: {SimpleTrigger: {}}, up: {SimpleTrigger: {}}, missed: {SimpleTrigger: {}}, act: "
      "{SimpleTrigger: {}}}");
  Show(R"({name: Host, rect: {}, UIClickerHost: {onRaiseMissed: missed}},
    {name: B, rect: {at: [400, 0], size: 400}, Image: {}, UIClickerReciever: {reactOnPress: down, reactOnOut: up},
     UIButtonLogic: {style: PushRadial, buttonTop: ., pressDepth: 10, pressedTrig: down, outtedTrig: up,
                     outtedGeneralTrig: missed, actionTrig: act, ignoreIfSwiped: true, maxSwiped: 0.2}},
    {name: Cover, rect: {anchor: fill}, Blocker: {}})");
  GetAsset<SimpleTrigger>("act").AddCallback(engine.At<Canvas>("Ui"), [this] { ++clicks; });
  RectTransform& top = engine.At("Ui/B").rect();

  Finger(TouchPhase::Began);
  // The press takes pressDepth off the size: 400 - 10 = 390.
  EXPECT_EQ(top.Size(), Vec2(390));
  Finger(TouchPhase::Ended, {0.1f, 0.1f});
  Finger(TouchPhase::Began);
  // The finger stays still and the button moves 50 under it, which has to count as a swipe, so
  // this release does not act either.
  top.SetAnchoredPosition({400, 50});
  engine.Frames();
  Finger(TouchPhase::Ended);
  EXPECT_EQ(clicks, 0);
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(top.Size(), Vec2(400));
}

TEST_F(WidgetsTest, ATouchIsProjectedToItsDepth) {
  engine.LoadScene(R"(
    - {name: Camera, position: [0, 4, -10], Camera: {fieldOfView: 90}}
    - {name: Clicker, ProjectionClicker: {distance: 12, cursorTarget: {}, onBegan: {}}})");
  const ProjectionClicker& clicker = engine.At<ProjectionClicker>("Clicker");
  Finger(TouchPhase::Began, {0.5f, 0.75f});
  // With a 90 degree view, a touch at 0.75 of the height is halfway from centre to top, so the ray
  // climbs 0.5 per unit of depth: 4 + 12 * 0.5 = 10.
  EXPECT_NEAR(clicker.cursorTarget->Value().y, 10, 1e-3);
  EXPECT_NEAR(clicker.onBegan->Position().y, 2, 1e-3);
}

TEST_F(WidgetsTest, AQueuePopsItsObjectsInTurn) {
  Show(R"({name: Q, rect: {}, QueueScaler: {StackGO: [A, B], timeBetweenObjects: 0.2, toScale: 2},
           children: [{name: A, rect: {}}, {name: B, rect: {}}]})");
  engine.At<QueueScaler>("Ui/Q").DoStart();
  engine.Run(0.3f);
  EXPECT_TRUE(engine.At("Ui/Q/A").ActiveSelf());
  // B is still off at 0.3 s although the gap is 0.2 s, so the gap is not simply counted from
  // DoStart.
  EXPECT_FALSE(engine.At("Ui/Q/B").ActiveSelf());
  engine.Run(0.7f);
  EXPECT_EQ(engine.At("Ui/Q/B").transform().LocalScale().x, 2);
}

}  // namespace
}  // namespace rimshot
