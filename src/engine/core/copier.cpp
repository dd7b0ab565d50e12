/*
 * Copies a tree in two passes: `MakeTwins` builds all objects and components and notes each copy
 * in its original's `twin_`, then `CopyFields` fills them, with `Redirect` turning inner
 * references to the twins. In a single pass, a reference to a part not yet made would stay on the
 * original. The twins are state on the originals, so two copies of one tree must not overlap.
 */
#include "engine/core/copier.h"

#include "engine/core/game_object.h"
#include "engine/core/type_info.h"

namespace rimshot {

std::unique_ptr<GameObject> Copier::CopyTree(const GameObject& original) {
  // Runs on an exception too, so no original is left pointing at a twin that is gone.
  struct Cleanup {
    const GameObject& tree;
    ~Cleanup() { ForgetTwins(tree); }
  } cleanup{original};
  std::unique_ptr<GameObject> copy = MakeTwins(original);
  CopyFields(original);
  return copy;
}

std::unique_ptr<GameObject> Copier::MakeTwins(const GameObject& original) {
  using Layout = GameObject::Layout;
  auto copy = std::make_unique<GameObject>(original.name, original.hasRect_ ? Layout::Rect : Layout::Free);
  copy->layer = original.layer;
  copy->activeSelf_ = original.activeSelf_;
  original.twin_ = copy.get();
  original.transform().twin_ = &copy->transform();
  // Component 0 is the transform, which the constructor of `copy` has already made.
  for (std::size_t index = 1; index < original.components_.size(); ++index) {
    const Component& component = *original.components_[index];
    Component& twin = copy->Attach(component.type().Create<Component>(), &component.type());
    if (twin.isBehaviour_)
      static_cast<Behaviour&>(twin).enabled_ = static_cast<const Behaviour&>(component).enabled_;
    component.twin_ = &twin;
  }
  copy->children_.reserve(original.children_.size());
  for (const auto& child : original.children_) copy->Adopt(MakeTwins(*child));
  return copy;
}

void Copier::CopyFields(const GameObject& original) {
  for (const auto& component : original.components_) {
    component->type().Copy(Address(*component->twin_), Address(*component));
  }
  for (const auto& child : original.children_) CopyFields(*child);
}

void Copier::ForgetTwins(const GameObject& original) {
  original.twin_ = nullptr;
  for (const auto& component : original.components_) component->twin_ = nullptr;
  for (const auto& child : original.children_) ForgetTwins(*child);
}

}  // namespace rimshot
