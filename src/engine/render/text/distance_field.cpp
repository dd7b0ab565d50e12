/*
 * Turns a glyph's outline into an 8-bit distance field. DistanceField::Of loads the outline,
 * shifts it to leave a margin around it, and uses it twice: FreeType rasterises it to tell inside
 * from outside, and OutlineTracer walks it to measure distances. The two results are merged texel
 * by texel, so both must see the same shifted outline, size and row order.
 */
#include "engine/render/text/distance_field.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>

namespace rimshot {
namespace {

constexpr int kReach = DistanceField::kReachTexels;
constexpr int kUnitsPerTexel = 64;
constexpr float kCurveStep = 4;  // texels of a curve that one straight piece stands for

// Walks an outline and keeps, for each texel, the squared distance to the nearest piece of it.
class OutlineTracer {
 public:
  // Texels start at the squared reach, 12 * 12 = 144, so those that no piece comes near read as
  // exactly the full reach.
  OutlineTracer(FT_Outline& outline, int width, int height)
      : width_(width), height_(height), nearest_(width * height, kReach * kReach) {
    using Point = const FT_Vector*;
    // FreeType stops the walk at a nonzero result, hence the 0 that the steps return.
    const FT_Outline_Funcs steps{
        [](Point to, void* self) { return Self(self).MoveTo(Texels(to)); },
        [](Point to, void* self) { return Self(self).LineTo(Texels(to)); },
        [](Point control, Point to, void* self) { return Self(self).ConicTo(Texels(control), Texels(to)); },
        [](Point first, Point second, Point to, void* self) {
          return Self(self).CubicTo(Texels(first), Texels(second), Texels(to));
        }};
    FT_Outline_Decompose(&outline, &steps, this);
  }

  float Distance(std::size_t texel) const { return std::sqrt(nearest_[texel]); }

 private:
  static OutlineTracer& Self(void* self) { return *static_cast<OutlineTracer*>(self); }
  // Texel centres fall on whole numbers.
  static Vec2 Texels(const FT_Vector* point) {
    // FreeType counts 64 units to a pixel, and pixel 1 has its centre at 1.5: 96 / 64 - 0.5 = 1.
    return Vec2(point->x, point->y) / float{kUnitsPerTexel} - 0.5f;
  }

  int MoveTo(Vec2 to) {
    pen_ = to;
    return 0;
  }

  int LineTo(Vec2 to) {
    const Vec2 along = to - pen_;
    // The floor avoids a division by zero for a piece without length, which then acts as a single
    // point.
    const float perLength = 1 / std::max(glm::dot(along, along), 1e-6f);
    // Texels farther from the piece than the reach could not improve on their starting value, so
    // they are skipped.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(pen_, to)) - kReach, 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(pen_, to)) + kReach, {width_ - 1, height_ - 1});
    for (int y = first.y; y <= last.y; ++y) {
      // The outline's y points up while rows are stored from the top, so y = 0 lands in the last
      // row.
      float* row = nearest_.data() + (height_ - 1 - y) * width_;
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 offset = Vec2(x, y) - pen_;
        // The clamp keeps the nearest point between the two ends of the piece.
        const Vec2 gap = offset - along * Clamp01(glm::dot(offset, along) * perLength);
        row[x] = std::min(row[x], glm::dot(gap, gap));
      }
    }
    return MoveTo(to);
  }

  int ConicTo(Vec2 control, Vec2 to) {
    // A quadratic curve is exactly the cubic whose control points lie two thirds of the way from
    // its ends to its own control point.
    return CubicTo(Lerp(pen_, control, 2 / 3.f), Lerp(to, control, 2 / 3.f), to);
  }

  int CubicTo(Vec2 first, Vec2 second, Vec2 to) {
    // Copied because each LineTo moves the pen.
    const Vec2 from = pen_;
    // Ends 10 texels apart give 2 + 2 = 4 pieces; ends that meet still give two.
    const int pieces = 2 + static_cast<int>(glm::distance(from, to) / kCurveStep);
    for (int piece = 1; piece <= pieces; ++piece) {
      const float t = static_cast<float>(piece) / pieces, u = 1 - t;
      LineTo(from * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + to * (t * t * t));
    }
    return 0;
  }

  int width_;
  int height_;
  std::vector<float> nearest_;  // top row first
  Vec2 pen_;
};

void FillWithCoverage(DistanceField& field, FT_GlyphSlot slot) {
  field.texels.resize(field.width * field.height);
  // The positive pitch makes FreeType write the top row first, matching OutlineTracer.
  FT_Bitmap bitmap{.rows = static_cast<unsigned>(field.height),
                   .width = static_cast<unsigned>(field.width),
                   .pitch = field.width,
                   .buffer = field.texels.data(),
                   .num_grays = 256,
                   .pixel_mode = FT_PIXEL_MODE_GRAY};
  FT_Outline_Get_Bitmap(slot->library, &slot->outline, &bitmap);
}

}  // namespace

DistanceField DistanceField::Of(Glyph glyph) {
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  // The outline belongs to the face's glyph slot, so loading another glyph of this face would
  // overwrite it.
  FT_Outline& outline = glyph.face->glyph->outline;
  if (outline.n_points == 0) return {};

  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  // Whole texels plus the margin: an xMin of 100 is 1.56 texels, so low.x is 1 - 12 = -11 and the
  // shifted outline begins at 12.56.
  const Vec2 low = glm::floor(Vec2(box.xMin, box.yMin) / float{kUnitsPerTexel}) - float{kReachTexels};
  const Vec2 high = glm::ceil(Vec2(box.xMax, box.yMax) / float{kUnitsPerTexel}) + float{kReachTexels};
  FT_Outline_Translate(&outline, -low.x * kUnitsPerTexel, -low.y * kUnitsPerTexel);
  DistanceField field{.width = static_cast<int>(high.x - low.x),
                      .height = static_cast<int>(high.y - low.y),
                      .bounds = {low / float{Fonts::kPixelsPerEm}, high / float{Fonts::kPixelsPerEm}}};

  // The outline gives the exact distance; the coverage says on which side of it a texel lies.
  FillWithCoverage(field, glyph.face->glyph);
  const OutlineTracer tracer(outline, field.width, field.height);
  for (std::size_t index = 0; index < field.texels.size(); ++index) {
    // Half coverage marks the edge. At 6 texels outside, EdgeAt gives 0.25, stored as 64.
    // Distances stop at the reach, which keeps the result within a byte. Coverage is read here
    // just before it is overwritten.
    const float outside = tracer.Distance(index) * (field.texels[index] < 128 ? 1 : -1);
    field.texels[index] = static_cast<std::uint8_t>(EdgeAt(outside / Fonts::kPixelsPerEm) * 255 + 0.5f);
  }
  return field;
}

}  // namespace rimshot
