/*
 * Builds trees of objects and assets from parsed nodes in separate passes. `MakeObject` makes the
 * whole tree with its poses and blank components, and queues each component with its fields.
 * `FillComponents` then loads the queue, so a field can refer to an object that is written further
 * down, and checks required fields last. While a component is being filled, `scope_` is its
 * object, and lookups within the tree start there. Assets go through `MakeAsset` and then
 * `FillAsset`, which works without a scope. Named assets and prefabs come from the `Library`,
 * which may start further loaders.
 */
#include "engine/core/loader.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/global.h"
#include "engine/core/library.h"
#include "engine/core/prefab.h"
#include "engine/core/type_info.h"
#include "engine/core/type_name.h"

namespace rimshot {
namespace {

constexpr std::string_view kPrefabPrefix = "prefab:";

// A single number fills all components. A list sets only the components it has, so the caller's
// earlier values remain in the rest.
template <class Vector>
void ReadVector(const Node& node, Vector& value, std::size_t least) {
  if (node.IsScalar()) {
    value = Vector(node.Float());
    return;
  }
  int axis = 0;
  for (const Node& number : node.List(least, Vector::length())) value[axis++] = number.Float();
}

// `isupper` is undefined for negative values, which a plain `char` can hold in UTF-8 text; hence
// the cast. An empty key gives '\0', which is not upper case.
bool IsTypeName(const std::string& key) { return std::isupper(static_cast<unsigned char>(key[0])); }

/// Finds the first required field, at any depth, that is left empty.
class RequiredFinder : public FieldVisitor {
 public:
  void OnField(const FieldInfo& field, bool empty) override {
    if (field.required && empty && !found) found = &field;
  }
  const FieldInfo* found = nullptr;
};

/// An empty required field is an error at the line that writes the field, or else at the line of `fields`.
void CheckRequired(const TypeInfo& type, void* instance, const Node& fields) {
  for (const FieldInfo& field : type.fields()) {
    void* value = field.locate(instance);
    RequiredFinder finder;
    // The visit below is for what lies inside the value, so the field itself is handed to the
    // finder first.
    finder.OnField(field, field.ops->empty(value));
    if (!finder.found) field.ops->visit(value, finder);
    if (!finder.found) continue;
    const Node* written = fields.IsMap() ? fields.Find(field.name) : nullptr;
    // A nested field is named with its container: "Type.inner (within outer)", against plain
    // "Type.outer" for the field itself.
    const std::string what = finder.found == &field ? fmt::format("{}.{}", type.name(), field.name)
                                                    : fmt::format("{}.{} (within {})", type.name(),
                                                                  finder.found->name, field.name);
    (written ? *written : fields).Fail(what + " is required, and left empty");
  }
}

// A wish for a `GameObject` is met by the object itself; otherwise the first component that fits
// is taken.
Object* PartOf(GameObject& object, const Wanted& wanted) {
  if (wanted.accepts(object)) return &object;
  for (const auto& component : object.Components()) {
    if (wanted.accepts(*component)) return component.get();
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<GameObject> Loader::BuildScene(const Node& roots) {
  auto scene = std::make_unique<GameObject>("", GameObject::Layout::Free);
  for (const Node& root : ExpandObjects(roots, library_)) scene->Adopt(MakeObject(root));
  // Runs after the last root is adopted, so that components can refer to objects in other roots.
  FillComponents();
  return scene;
}

// Describes the prefab as an object that consists of nothing but `prefab: name`, so it takes the
// same path through `ExpandObject` as an instance written in a scene.
std::unique_ptr<GameObject> Loader::BuildPrefab(std::string_view name) {
  Node instance;
  instance.Put({.kind = Node::Kind::Scalar, .key = "prefab", .text = std::string(name)});
  return BuildTree(instance);
}

std::unique_ptr<GameObject> Loader::BuildTree(const Node& object) {
  std::unique_ptr<GameObject> root = MakeObject(ExpandObject(object, library_));
  FillComponents();
  return root;
}

std::unique_ptr<GameObject> Loader::MakeObject(const Node& description) {
  // Looked up before the loop because the layout has to be known when the object is constructed,
  // wherever "rect" stands among the keys.
  const Node* rect = description.Find("rect");
  auto object = std::make_unique<GameObject>("", rect ? GameObject::Layout::Rect : GameObject::Layout::Free);
  Node pose = rect ? *rect : Node{};
  pose.Map();
  for (const Node& entry : description.items) {
    const std::string& key = entry.key;
    // A list under a type name adds one component of that type for each item.
    if (IsTypeName(key) && entry.IsList()) {
      for (const Node& fields : entry.items) MakeComponent(*object, key, fields);
    } else if (IsTypeName(key)) {
      MakeComponent(*object, key, entry);
    } else if (key == "position" || key == "rotation" || key == "scale") {
      pose.Put(entry);
    } else if (key == "name") {
      object->name = entry.Text();
    } else if (key == "active") {
      // Set directly rather than through `SetActive`, which would run component callbacks on
      // objects that are only being described.
      object->activeSelf_ = entry.Bool();
    } else if (key == "layer") {
      object->layer = entry.Int();
      if (object->layer < 0 || object->layer > 31) entry.Fail("layers are 0 to 31");
    } else if (key == "children") {
      // The children's components join the same queue, so they too wait until the whole tree is
      // made.
      for (const Node& child : entry.items) object->Adopt(MakeObject(child));
    } else if (key != "rect") {
      entry.Fail(fmt::format("'{}' is neither a setting of an object nor a parameter of its prefab", key));
    }
  }
  // The pose is loaded after the loop, once "rect" and separate entries such as "position" have
  // been merged. The transform is not in the queue, so this is where it gets its values.
  object->transform().type().Load(Address(object->transform()), pose, *this);
  return object;
}

void Loader::MakeComponent(GameObject& object, const std::string& typeName, const Node& fields) {
  const TypeInfo& type = NamedType(typeName, fields);
  std::unique_ptr<Component> component = type.Create<Component>();
  // An object has its transform from construction, and `transform()` relies on that one being
  // first.
  if (!component || type.Is("Transform")) fields.Fail(typeName + " cannot be added to an object");
  // The fields are copied, since `FillComponents` takes "enabled" out of them.
  unfilled_.push_back({&object.Attach(std::move(component), &type), fields});
}

void Loader::FillComponents() {
  for (auto& [component, fields] : unfilled_) {
    scope_ = &component->object();
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    if (const Node* enabled = fields.Find("enabled"); enabled && behaviour) {
      behaviour->SetEnabled(enabled->Bool());
      // "enabled" has been dealt with here, so it is removed before `Load` goes through the
      // remaining fields. On a component that is no `Behaviour` it stays in and is treated like
      // any other field.
      fields.Erase("enabled");
    }
    component->type().Load(Address(*component), fields, *this);
  }
  // Only once every reference of the tree is linked can an empty one be told from one not yet filled.
  for (const auto& [component, fields] : std::exchange(unfilled_, {})) {
    CheckRequired(component->type(), Address(*component), fields);
  }
}

const TypeInfo& Loader::NamedType(std::string_view name, const Node& place) {
  const TypeInfo* type = Global<TypeRegistry>().Find(name);
  if (!type || !type->CanCreate()) place.Fail(fmt::format("unknown type '{}'", name));
  return *type;
}

// The asset comes back blank. `Library::Build` stores it before calling `FillAsset`, which is what
// lets a cycle of assets find it.
std::unique_ptr<Asset> Loader::MakeAsset(std::string_view typeName, const Node& place) {
  std::unique_ptr<Asset> asset = NamedType(typeName, place).Create<Asset>();
  if (!asset) place.Fail(fmt::format("{} is no kind of asset", typeName));
  return asset;
}

void Loader::FillAsset(Asset& asset, const Node& fields) {
  // An asset outlives every scene, so it must not see the one that it is written in.
  Loader apart(library_);
  const TypeInfo& type = Global<TypeRegistry>().Of(typeid(asset));
  type.Load(Address(asset), fields, apart);
  CheckRequired(type, Address(asset), fields);
  // Required fields are known to be set by now. In a cycle, though, an asset that this one points
  // to may still be unfilled.
  asset.OnLoad();
}

void Loader::Read(const Node& node, Vec2& value) { ReadVector(node, value, 2); }
void Loader::Read(const Node& node, Vec3& value) { ReadVector(node, value, 2); }
void Loader::Read(const Node& node, Vec4& value) { ReadVector(node, value, 4); }

void Loader::Read(const Node& node, Quat& value) {
  Vec3 angles;
  // A lone number goes to z only; `ReadVector` would spread it over all three angles.
  node.IsScalar() ? Read(node, angles.z) : ReadVector(node, angles, 3);
  value = Euler(angles);
}

Color Loader::ReadColor(const Node& node) {
  if (node.IsList()) {
    // Starting from 1 makes a list of three opaque: [1, 0, 0] becomes (1, 0, 0, 1).
    Vec4 channels(1);
    ReadVector(node, channels, 3);
    return {channels.x, channels.y, channels.z, channels.w};
  }
  // The text is a name, optionally followed by a space and an alpha: "red 0.5" gives "red" here.
  // Without a space, `find` returns `npos` and the whole text is the name.
  const std::string name = node.Text().substr(0, node.Text().find(' '));
  std::optional<Color> color = Color::Parse(name);
  // The palette is asked only when `Color::Parse` fails, so it cannot redefine a colour that
  // parses by itself.
  if (const Palette* palette = color ? nullptr : FindAsset<Palette>("palette")) {
    if (palette->colors.contains(name)) color = palette->colors.at(name);
  }
  if (!color) node.Fail(fmt::format("unknown colour '{}'", name));
  if (name == node.text) return *color;
  // A copy of the node keeps its place for error messages. Dropping the name and one space turns
  // "red 0.5" into "0.5".
  Node alpha = node;
  alpha.text.erase(0, name.size() + 1);
  return color->WithAlpha(alpha.Float());
}

Asset* Loader::ResolveAsset(const Node& node, const Wanted& wanted) {
  if (node.IsNull()) return nullptr;
  if (!node.IsMap()) {
    Asset* asset = library_.FindAsset(node.Text(), wanted);
    if (!asset) node.Fail(fmt::format("there is no {} called '{}'", TypeName(wanted.type), node.text));
    return asset;
  }
  // A map can name its type or leave it to the field. Where a `Palette` is wanted, {Palette:
  // {colors: ...}} and {colors: ...} mean the same; the second has no type name as its key, so the
  // wanted type is used.
  const bool namesType = node.items.size() == 1 && IsTypeName(node.items[0].key) &&
                         Global<TypeRegistry>().Find(node.items[0].key);
  std::unique_ptr<Asset> asset = MakeAsset(namesType ? node.items[0].key : TypeName(wanted.type), node);
  if (!wanted.accepts(*asset)) node.Fail("expected a " + TypeName(wanted.type));
  // Filled before it is handed over, so an asset that fails to load is never kept.
  FillAsset(*asset, namesType ? node.items[0] : node);
  return static_cast<Asset*>(&library_.Keep(std::move(asset)));
}

Object* Loader::ResolveInTree(const Node& node, const Wanted& wanted) {
  if (node.IsNull()) return nullptr;
  GameObject* object = nullptr;
  if (node.IsMap()) {
    // A new loader brings its own queue and scope. Using this one would add to `unfilled_` while
    // `FillComponents` is walking it. It also means that references inside the written-out object
    // are looked up in its own tree.
    object = static_cast<GameObject*>(&library_.Keep(Loader(library_).BuildTree(node)));
  } else if (node.Text().starts_with(kPrefabPrefix)) {
    const std::string name = node.text.substr(kPrefabPrefix.size());
    // Checked first so that the error names the line of the reference; the one from
    // `Library::Open` has no place to name.
    if (!library_.Has(Library::Shelf::Prefabs, name)) node.Fail("unknown prefab '" + name + "'");
    object = &library_.Tree(Library::Shelf::Prefabs, name);
  } else {
    object = &ResolveObject(node.text, node);
  }
  Object* part = PartOf(*object, wanted);
  if (!part) node.Fail(fmt::format("'{}' has no {}", object->name, TypeName(wanted.type)));
  return part;
}

GameObject& Loader::ResolveObject(std::string_view path, const Node& place) {
  if (!scope_) place.Fail("an asset can refer to prefabs (prefab:NAME), but not to objects of a scene");
  // Cuts the next name off the front of `path`: "Panel/Title" gives "Panel" and leaves "Title".
  // The `min` covers the last name, which has no slash after it.
  const auto takeStep = [&path] {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
  };
  // Made now because `takeStep` uses up `path`.
  const std::string what = fmt::format("object '{}'", path);
  if (path.starts_with('.') || path.starts_with('/')) {
    GameObject* object = scope_;
    while (object && !path.empty()) {
      const std::string_view step = takeStep();
      // A leading '/' yields an empty step, which leads to the root. ".." above the topmost object
      // gives null, which ends the loop and becomes the error below.
      object = step.empty()   ? &object->Root()
               : step == "."  ? object
               : step == ".." ? object->Parent()
                              : object->Find(step);
    }
    if (!object) place.Fail("there is no " + what);
    return *object;
  }
  const std::string_view first = takeStep();
  const auto match = [&](GameObject& object) -> Object* {
    if (object.name != first) return nullptr;
    // An object with the right first name but without the rest of the path is no match, so the
    // search goes on past it.
    return path.empty() ? &object : object.Find(path);
  };
  return static_cast<GameObject&>(Nearest(match, what, place));
}

Component& Loader::ResolveByTypeName(std::string_view typeName, std::string_view path, const Node& place) {
  const auto match = [typeName](GameObject& object) -> Object* {
    for (const auto& component : object.Components()) {
      if (component->type().Is(typeName)) return component.get();
    }
    return nullptr;
  };
  // Without a scope there is nothing to search from, so `ResolveObject` is left to report the
  // error.
  if (!scope_ || !path.empty()) {
    Object* found = match(ResolveObject(path, place));
    if (!found) place.Fail(fmt::format("'{}' has no {}", path, typeName));
    return static_cast<Component&>(*found);
  }
  // The object itself and its ancestors come first, even if a sibling or child has such a
  // component too. The wider search follows only when none of them has one.
  for (GameObject* object = scope_; object; object = object->Parent()) {
    if (Object* found = match(*object)) return static_cast<Component&>(*found);
  }
  return static_cast<Component&>(Nearest(match, std::string(typeName), place));
}

// Looks below the scope, then below each of its ancestors in turn; within one such branch the shallowest
// match wins.
Object& Loader::Nearest(const Matcher& match, const std::string& what, const Node& place) {
  // From Title in Canvas/Panel/Title, the rounds cover Title's branch, then Panel's, then
  // Canvas's. `searched` is the branch finished in the previous round, which is skipped so that it
  // is not walked twice.
  for (GameObject *top = scope_, *searched = nullptr; top; searched = std::exchange(top, top->Parent())) {
    for (std::vector<GameObject*> level{top}; !level.empty();) {
      Object* found = nullptr;
      std::vector<GameObject*> next;
      for (GameObject* object : level) {
        if (object == searched) continue;
        if (Object* matched = match(*object)) {
          // Two matches at the same depth are an error, so the result never depends on the order
          // of siblings.
          if (found) place.Fail(fmt::format("more than one {} is equally near", what));
          found = matched;
        }
        for (const auto& child : object->Children()) next.push_back(child.get());
      }
      // Tested only after the whole level has been seen, since a second match may come later in
      // it.
      if (found) return *found;
      level = std::move(next);
    }
  }
  place.Fail("there is no " + what);
}

}  // namespace rimshot
