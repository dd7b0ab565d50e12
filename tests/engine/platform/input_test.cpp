/*
 * Checks how pushed platform events turn into the state that a frame sees. A test queues mouse,
 * touch or key events, calls BeginFrame, and reads the result. Events queued together may be
 * spread over several frames, so the tests step frame by frame.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include "engine/core/global.h"

namespace rimshot {
namespace {

class InputTest : public testing::Test {
  Globals globals_;
};

TEST_F(InputTest, AClickWithinOneFrameIsAPressAndThenARelease) {
  Input::PushMouseButton(true, {10, 20});
  // Already queued when the first frame begins, yet held for the second together with its
  // position, so the first still reads (10, 20).
  Input::PushMouseButton(false, {30, 40});
  Input::BeginFrame();
  EXPECT_TRUE(Input::MouseDown() && Input::MouseHeld() && !Input::MouseUp());
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
  Input::BeginFrame();
  EXPECT_TRUE(!Input::MouseDown() && !Input::MouseHeld() && Input::MouseUp());
  EXPECT_EQ(Input::MousePosition(), Vec2(30, 40));
  Input::BeginFrame();
  EXPECT_FALSE(Input::MouseUp());
}

TEST_F(InputTest, ATouchGoesThroughItsPhases) {
  // Needs a touch in the list, since front() on an empty one is undefined; the last frame below is
  // therefore begun by hand.
  const auto next = [] {
    Input::BeginFrame();
    return Input::Touches().front();
  };
  Input::PushTouch(7, TouchPhase::Began, {0, 0});
  Input::PushTouch(7, TouchPhase::Moved, {1, 0});
  // Both moves share one frame, after Began has had its own: x from 0 through 1 to 3 gives a delta
  // of 3.
  Input::PushTouch(7, TouchPhase::Moved, {3, 0});
  EXPECT_EQ(next().phase, TouchPhase::Began);
  EXPECT_EQ(next().deltaPosition, Vec2(3, 0));
  EXPECT_EQ(next().phase, TouchPhase::Stationary);
  Input::PushTouch(7, TouchPhase::Ended, {3, 0});
  EXPECT_EQ(next().phase, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
  Input::SetMultiTouchEnabled(false);
  Input::PushTouch(0, TouchPhase::Began, {});
  Input::PushTouch(1, TouchPhase::Began, {});
  Input::PushTouch(1, TouchPhase::Moved, {});
  Input::BeginFrame();
  EXPECT_EQ(Input::Touches().size(), 1u);
  Input::SetMultiTouchEnabled(true);
  // Finger 0 is still down, so this makes two; finger 1, refused earlier, stays out.
  Input::PushTouch(2, TouchPhase::Began, {});
  Input::BeginFrame();
  EXPECT_EQ(Input::Touches().size(), 2u);
}

TEST_F(InputTest, RepeatsTypeButDoNotPressAndLettersNeedTheirSwitch) {
  Input::PushKey(Key::Backspace, true);
  Input::PushKey(*KeyNamed("K"), true);
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyDown(*KeyNamed("backspace")));
  EXPECT_FALSE(Input::KeyDown(Key::K));

  Input::SetLetterKeysEnabled(true);
  Input::PushText("é");
  // With no release since the first push this is a repeat: it types \b but is no new press.
  Input::PushKey(Key::Backspace, true);
  Input::PushKey(Key::K, true);
  Input::BeginFrame();
  EXPECT_FALSE(Input::KeyDown(Key::Backspace));
  EXPECT_TRUE(Input::KeyDown(Key::K));
  EXPECT_EQ(Input::TypedText(), "é\b");
}

}  // namespace
}  // namespace rimshot
