/*
 * Counts the active cells, sizes the board and ropes to that count, and spreads those cells evenly
 * about the centre. Three cells make a board 5.5 wide, with cells at -1.72, 0 and 1.72.
 */
#include "presentation/court/score_board_layout.h"

#include "engine/core/type.h"
#include "engine/render/sprite_renderer.h"

namespace rimshot {
namespace {

constexpr float kCellPitch = 1.72f;
constexpr float kRim = 0.34f;  // both sides together

}  // namespace

void ScoreBoardLayout::Describe(Type<ScoreBoardLayout>& type) {
  type.Field("board", &ScoreBoardLayout::board, Required);
  type.Field("ropes", &ScoreBoardLayout::ropes, Required);
  type.Field("cells", &ScoreBoardLayout::cells, Required);
}

void ScoreBoardLayout::LateUpdate() {
  const float shown = std::ranges::count_if(cells, [](const auto& cell) { return cell->ActiveSelf(); });
  const Vec2 size(shown * kCellPitch + kRim, board->LocalSize().y);
  board->size = size;
  // The ropes do not shrink below half: one cell of four would give 0.25 but gets 0.5.
  ropes->SetLocalScale({std::max(shown / cells.size(), 0.5f), 1, 1});
  float x = -(shown - 1) * kCellPitch / 2;
  for (const auto& cell : cells) {
    if (!cell->ActiveSelf()) continue;
    const Vec3 position = cell->transform().LocalPosition();
    if (position.x != x) cell->transform().SetLocalPosition({x, position.y, position.z});
    x += kCellPitch;
  }
}

}  // namespace rimshot
