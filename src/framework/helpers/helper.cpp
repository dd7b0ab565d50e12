/*
 * Gathers helpers for random offsets, walks through the transform hierarchy, parent lookup by path
 * and lines drawn between points. The walks build on one another: the deep one recurses through
 * the one-level walk, and the variant with an argument wraps the deep one.
 */
#include "framework/helpers/helper.h"

#include "engine/core/random.h"
#include "engine/render/debug_lines.h"

namespace rimshot::Helper {
namespace {

constexpr float kMarkLength = 100;

}  // namespace

float crnd(float amplitude) { return Random::Range(-amplitude, amplitude); }
Vec2 rndVec(float length) { return AngleVec(Random::Range(0.f, 360.f), length); }

void RunActionToChildren(const Transform& parent, const TransformAction& action) {
  const auto& children = parent.object().Children();
  // Indexing holds no iterator across the call, so the action may add children to the parent.
  for (std::size_t index = 0; index < children.size(); ++index) action(children[index]->transform());
}

void RunActionToAllChildren(const Transform& parent, const TransformAction& action) {
  RunActionToChildren(parent, [&](Transform& child) {
    action(child);
    RunActionToAllChildren(child, action);
  });
}

void RunActionToAllParents(const Transform& child, const TransformAction& action) {
  // Goes from the nearest parent up. The next one is read after the action, which must therefore
  // leave the current one alive.
  for (Transform* parent = child.Parent(); parent; parent = parent->Parent()) action(*parent);
}

void DoFunctionForAllChilds(const Transform& parent, const void_transformfloat& function, float argument) {
  RunActionToAllChildren(parent, [&](Transform& child) { function(child, argument); });
}

Transform* GetParent(std::string_view path, std::string& parentPath) {
  const std::size_t slash = path.rfind('/');
  // "A/B/C" gives "A/B"; a path without a slash gives an empty parent path and a null result.
  parentPath = path.substr(0, slash == path.npos ? 0 : slash);
  GameObject* parent = parentPath.empty() ? nullptr : FindObject(parentPath);
  return parent ? &parent->transform() : nullptr;
}

void UpdateLine(Transform& line, Vec2 from, Vec2 to) {
  // Centres the line and stretches it along its own x axis: from (0, 0) to (4, 0) it sits at (2,
  // 0) with an x scale of 4. Depth and thickness are kept.
  line.SetPosition({(from + to) * 0.5f, line.Position().z});
  line.SetRotation(RotToTar(from, to));
  line.SetLocalScale({glm::distance(from, to), line.LocalScale().y, line.LocalScale().z});
}

void DrawPointZ(Vec3 pos, Color c, float time) {
  DebugLines::Add(pos, pos + Vec3(0, 0, kMarkLength), c, time);
}
void DrawPointY(Vec3 pos, Color c, float time) {
  DebugLines::Add(pos, pos + Vec3(0, kMarkLength, 0), c, time);
}

}  // namespace rimshot::Helper
