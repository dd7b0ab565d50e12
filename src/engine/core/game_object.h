#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace rimshot {

/// Whether a search also sees objects that are not active in the hierarchy.
enum class Search { Active, All };

/// A node of a scene. It owns its components and its children. The objects of a prefab are these too, but
/// never active: they are there to be read and instantiated.
class GameObject final : public Object {
 public:
  enum class Layout { Free, Rect };

  GameObject(std::string objectName, Layout layout);

  /// A new active object in the loaded scenes.
  static GameObject& Create(std::string name, GameObject* parent = nullptr, Layout layout = Layout::Free);

  Transform& transform() const { return static_cast<Transform&>(*components_.front()); }
  bool HasRect() const { return hasRect_; }
  /// Throws unless `HasRect`.
  RectTransform& rect() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// `Awake`, `OnEnable` and `OnDisable` run inside this call.
  void SetActive(bool active);

  /// None for a root.
  GameObject* Parent() const { return parent_ && !parent_->isStage_ ? parent_ : nullptr; }
  GameObject& Root();
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  /// Makes this the last child of `parent`, or a root.
  void SetParent(GameObject* parent, bool keepWorldPose = true);
  int SiblingIndex() const;
  /// The descendant at a path of names such as "Panel/Title", active or not.
  GameObject* Find(std::string_view path) const;
  /// True for `ancestor` itself too.
  bool IsUnder(const GameObject& ancestor) const;
  std::string Path() const;

  /// The transform comes first.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// On an active object, `Awake` and `OnEnable` run inside this call, after `prepare`.
  template <class T>
  T& Add(const std::function<void(T&)>& prepare = {}) {
    T& added = static_cast<T&>(Attach(std::make_unique<T>()));
    if (prepare) prepare(added);
    Wake(added);
    return added;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// On this object or the nearest ancestor.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !Parent() ? found : Parent()->GetInParents<T>();
  }

  /// On this object or below it, depth first. `Search::Active` leaves out deactivated branches below it.
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      if (search == Search::All || (*child)->activeSelf_) found = (*child)->GetInChildren<T>(search);
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    std::vector<T*> found;
    Collect(found, search);
    return found;
  }

  std::string name;
  int layer = 0;  // 0..31, a bit of camera and ray masks

  // Read on root objects only.
  std::string scene;  // that it was loaded with; empty for one that was made later
  bool keepAcrossLoads = false;
  bool runsWhilePaused = false;

 private:
  friend class Copier;
  friend class Loader;
  friend class World;

  Component& Attach(std::unique_ptr<Component> component, const TypeInfo* type = nullptr);
  void Wake(Component& component);
  GameObject& Adopt(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> Detach();

  template <class T>
  void Collect(std::vector<T*>& found, Search search) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children_) {
      if (search == Search::All || child->activeSelf_) child->Collect(found, search);
    }
  }

  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool hasRect_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isStage_ = false;  // the hidden parent of all roots
  bool dying_ = false;
};

/// The hidden object whose children are the roots of all loaded scenes.
const GameObject& Stage();

/// Among the active objects of the loaded scenes, in scene order. A walk over all of them: keep the result.
template <class T>
T* FindFirst() {
  return Stage().GetInChildren<T>();
}

template <class T>
std::vector<T*> FindAll() {
  return Stage().GetAllInChildren<T>();
}

/// The first active object with that name, or at that path ("Canvas/Panel") from an object with its first
/// name.
GameObject* FindObject(std::string_view path);

/// Copies a prefab or a live object, with its local pose and all described fields, into the loaded scenes.
/// References within the tree point at the copies. `prepare` runs before any `Awake`.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr,
                        const std::function<void(GameObject&)>& prepare = {});

/// Copies the component's whole object, and gives the copy's component of that type.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, GameObject* parent = nullptr,
               const std::function<void(GameObject&)>& prepare = {}) {
  return *Instantiate(original.object(), parent, prepare).template Get<T>();
}

/// At the end of the frame in which `delay` seconds of game time have passed. None is ignored.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);

/// At once: references read as null on return. The memory stays until the end of the frame, so code of the
/// object that is on the stack can still unwind.
void DestroyNow(GameObject* object);

}  // namespace rimshot
