/*
 * Counts coloured pixels in one row of a screenshot to find out when a veil lets what lies behind
 * it be drawn small. Show sets up the stripes, the veil and what holds it; Reached draws the scene
 * and counts. A red stripe wider than its four pixels was drawn small and enlarged, while the
 * green one must stay sharp in every case.
 */
#include "engine/ui/veil.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/frame.h"
#include "support/test_engine.h"

namespace rimshot {
namespace {

/// A red stripe four pixels wide is drawn before the veil, a green one after it, as its child. The veil lies
/// in a holder, whose fields, parted by "; ", may move it or clip it.
class VeilTest : public testing::Test {
 protected:
  void Show(float veilAlpha, float groupAlpha = 1, const std::string& holder = "rect: {anchor: fill}",
            const std::string& veilRect = "{anchor: fill}") {
    // Each of the holder's fields goes on a line of its own, indented by six spaces, so that it
    // stays inside the holder's entry.
    engine.LoadScene(fmt::format(R"(
- {{name: Camera, position: [0, 0, -10], Camera: {{background: '000000'}}}}
- name: Ui
  rect: {{}}
  Canvas: {{}}
  CanvasGroup: {{alpha: {}}}
  children:
    - {{rect: {{size: [16, 2000]}}, Image: {{color: FF0000}}}}
    - name: Holder
      {}
      children:
        - name: Veil
          rect: {}
          Image: {{color: '0000FF {}'}}
          Veil: {{}}
          children: [{{rect: {{at: [200, 0], size: [16, 2000]}}, Image: {{color: 00FF00}}}}])",
                                 groupAlpha, fmt::join(Split(holder, "; "), "\n      "), veilRect,
                                 veilAlpha));
  }

  /// How many pixels of the middle row have some of the channel.
  int Reached(int channel) {
    const Picture picture = Screenshot();
    const auto row = picture.pixels.begin() + std::size_t(picture.height / 2) * picture.width * 4;
    int count = 0;
    // Values up to 2 count as nothing, which leaves room for rounding.
    for (int x = 0; x < picture.width; ++x) count += row[x * 4 + channel] > 2;
    return count;
  }

  TestEngine engine{{.screenSize = {270, 480}}};
};

TEST_F(VeilTest, WhatAnOpaqueEnoughVeilHidesIsDrawnSmallAndWhatFollowsItSharp) {
  // To hide, a veil needs enough alpha, its own times the group's, and must cover the screen. 0.9
  // * 0.5 is 0.45, less than the 0.5 that already fails, and a scale of 0.93 leaves about 9 pixels
  // bare on each side.
  const struct {
    float veil, group;
    std::string holder;
    bool hides;
  } cases[] = {{0.9f, 1, "rect: {anchor: fill}", true},
               {0.5f, 1, "rect: {anchor: fill}", false},
               {0.9f, 0.5f, "rect: {anchor: fill}", false},
               {0.9f, 1, "rect: {anchor: fill}; scale: 0.93", false}};
  for (const auto& [veil, group, holder, hides] : cases) {
    Show(veil, group, holder);
    const std::string what = fmt::format("a veil of {} in a group of {}, held by {}", veil, group, holder);
    EXPECT_EQ(FindFirst<Veil>()->Hides(), hides) << what;
    const int red = Reached(0);
    if (hides) {
      EXPECT_GT(red, 4) << "drawn at half the width and enlarged, the stripe spreads";
    } else {
      EXPECT_EQ(red, 4) << what;
    }
    EXPECT_LE(Reached(1), 5) << what << ": after the veil, at most smoothed, never spread";
  }
}

TEST_F(VeilTest, OneThatIsNeverReachedLeavesTheFrameAsItWas) {
  Show(0.9f, 1, "rect: {size: 0}; Mask: {}", "{size: 5000}");
  // Hides is true although the mask lets nothing through, so it does not tell by itself whether
  // the veil gets drawn.
  ASSERT_TRUE(FindFirst<Veil>()->Hides());
  EXPECT_EQ(Reached(0), 4) << "sharp, as the veil and all in it are clipped away";
  EXPECT_EQ(Reached(2), 0);
}

}  // namespace
}  // namespace rimshot
