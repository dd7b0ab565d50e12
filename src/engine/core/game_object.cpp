/*
 * Keeps the tree of scene objects, in which a parent owns its children and `Adopt` and `Detach`
 * hand that ownership over. What touches running components, such as activity, insertion and
 * destruction, goes on to the global `World`. Objects are found by paths with slashes, either
 * exactly from a parent or starting at any depth below the stage.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/copier.h"
#include "engine/core/global.h"
#include "engine/core/type.h"
#include "engine/core/world.h"

namespace rimshot {
namespace {

// Goes depth first, matching `name` at any depth and `rest` exactly below it. When a child of that
// name lacks `rest`, or the object found is inactive, the search goes on inside that child and
// then among its siblings, so a first `Hall` without a `Door` does not hide a later one that has
// it.
GameObject* FindBelow(const GameObject& parent, std::string_view name, std::string_view rest) {
  for (const auto& child : parent.Children()) {
    if (!child->ActiveSelf()) continue;
    GameObject* found = nullptr;
    if (child->name == name) found = rest.empty() ? child.get() : child->Find(rest);
    if (!found || !found->ActiveInHierarchy()) found = FindBelow(*child, name, rest);
    if (found) return found;
  }
  return nullptr;
}

std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
  const std::size_t slash = path.find('/');
  // `Hall/Left/Door` gives `Hall` and `Left/Door`. Without a slash, `npos` as the length takes the
  // whole text and the rest is empty.
  return {path.substr(0, slash), slash == path.npos ? "" : path.substr(slash + 1)};
}

}  // namespace

GameObject::GameObject(std::string objectName, Layout layout)
    : name(std::move(objectName)), hasRect_(layout == Layout::Rect) {
  components_.reserve(3);
  const TypeInfo& type = hasRect_ ? TypeOf<RectTransform>() : TypeOf<Transform>();
  // The transform goes in first, as component 0, the index that `Copier::MakeTwins` leaves out of
  // its loop.
  Attach(type.Create<Component>(), &type);
}

GameObject& GameObject::Create(std::string name, GameObject* parent, Layout layout) {
  return Global<World>().Insert(std::make_unique<GameObject>(std::move(name), layout), parent);
}

RectTransform& GameObject::rect() const {
  if (!hasRect_) throw NullReference(Path() + " has no rect");
  return static_cast<RectTransform&>(transform());
}

void GameObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) Global<World>().RefreshActivity(*this);
}

GameObject& GameObject::Root() { return Parent() ? Parent()->Root() : *this; }

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
  // Without a parent there is nothing to detach from, and an object put below itself would end up
  // owning itself in a loop. `IsUnder` also counts the object itself.
  if (!parent_ || (parent && parent->IsUnder(*this)))
    throw std::logic_error(Path() + " cannot be moved there");
  Transform& pose = transform();
  // The world pose has to be read before the move, since local values count from the new parent
  // afterwards.
  const Vec3 position = pose.Position(), scale = pose.WorldScale();
  const Quat rotation = pose.Rotation();

  World& world = Global<World>();
  (parent ? *parent : world.stage()).Adopt(Detach());
  // Lets the transform drop what it may have cached under the old parent.
  pose.OnFieldChanged();
  if (keepWorldPose) {
    pose.SetPosition(position);
    pose.SetRotation(rotation);
    const Vec3 above = parent ? parent->transform().WorldScale() : Vec3(1);
    // A parent flattened to 0 on some axis would mean dividing by 0, so the local scale then stays
    // as it was. Otherwise a world scale of 2 under a parent of 4 becomes a local 0.5.
    if (above.x * above.y * above.z != 0) pose.SetLocalScale(scale / above);
  }
  world.RefreshActivity(*this);
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) -
                          siblings.begin());
}

GameObject* GameObject::Find(std::string_view path) const {
  const auto [first, rest] = SplitFirst(path);
  for (const auto& child : children_) {
    // The first child of that name decides: if `rest` is not below it, later siblings of the same
    // name are not tried. Inactive children count here, unlike in `FindBelow`.
    if (child->name == first) return rest.empty() ? child.get() : child->Find(rest);
  }
  return nullptr;
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::string GameObject::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

Component& GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  attached.type_ = type ? type : &Global<TypeRegistry>().Of(typeid(attached));
  return attached;
}

void GameObject::Wake(Component& component) {
  if (component.isBehaviour_) Global<World>().Sync(static_cast<Behaviour&>(component));
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Moved out before the `erase` below, which would otherwise destroy this object in the middle of
  // its own method.
  std::unique_ptr<GameObject> self = std::move(*place);
  std::exchange(parent_, nullptr)->children_.erase(place);
  return self;
}

const GameObject& Stage() { return Global<World>().stage(); }

GameObject* FindObject(std::string_view path) {
  const auto [first, rest] = SplitFirst(path);
  return FindBelow(Stage(), first, rest);
}

GameObject& Instantiate(const GameObject& original, GameObject* parent,
                        const std::function<void(GameObject&)>& prepare) {
  // The copy is complete, with its references redirected, before `Insert` receives it.
  return Global<World>().Insert(Copier::CopyTree(original), parent, prepare);
}

void Destroy(GameObject* object, float delay) { Global<World>().DestroyLater(object, delay); }
void Destroy(Component* component, float delay) { Global<World>().DestroyLater(component, delay); }

void DestroyNow(GameObject* object) {
  if (object) Global<World>().DestroyNow({&object, 1});
}

}  // namespace rimshot
