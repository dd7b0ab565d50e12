#include "debug/drawing/ddraw.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/test_engine.h"

namespace rimshot {
namespace {

TEST(DDraw, AShapeEndsWithItsLifeOrItsAnchor) {
  TestEngine engine;
  DDraw::DrawLine({}, {1, 1, 1});  // nobody to take it
  engine.LoadScene("[{DDraw: {}}, {name: anchor}]");
  const auto shapes = [] {
    return std::ranges::count_if(DDraw::Instance()->objects, [](auto& shape) { return !!shape; });
  };
  DDraw::DrawLine({}, {1, 0, 0}, 0.f);
  DDraw::DrawLine({}, {1, 0, 0}, 3.f);
  DDraw::DrawLine(&engine.At("anchor").transform(), {}, nullptr, {}, kWhite, 100);
  engine.Frames();
  EXPECT_EQ(shapes(), 3);
  engine.Frames();
  EXPECT_EQ(shapes(), 2);
  DestroyNow(&engine.At("anchor"));
  engine.Run(2.9f);
  EXPECT_EQ(shapes(), 1);
  engine.Run(0.2f);
  EXPECT_EQ(shapes(), 0);
}

}  // namespace
}  // namespace rimshot
