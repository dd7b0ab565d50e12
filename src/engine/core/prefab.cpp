#include "engine/core/prefab.h"

#include <fmt/core.h>

#include <memory>

#include "engine/core/library.h"

namespace rimshot {
namespace {

constexpr int kDeepestNesting = 100;

/// Lays the keys of `top` over those of `base`. A component or rect that both have is merged field by field.
void Overlay(Node& base, const Node& top) {
  for (const Node& entry : top.Map()) {
    Node* old = base.Find(entry.key);
    if (old && entry.IsScalar() && entry.text == "remove") {
      base.Erase(entry.key);
    } else if (old && old->IsMap() && entry.IsMap()) {
      for (const Node& field : entry.items) old->Put(field);
    } else if (old && entry.key == "children") {
      old->items.insert(old->items.end(), entry.List().begin(), entry.items.end());
    } else {
      base.Put(entry);
    }
  }
}

/// Replaces `$name` (a whole value or key) and `${name}` (within a text) by the parameters' values.
void Substitute(Node& node, const Node& params) {
  const auto param = [&](std::string_view name) -> const Node& {
    const Node* value = params.Find(name);
    if (!value) node.Fail(fmt::format("'{}' is not among this prefab's params", name));
    return *value;
  };
  for (Node& item : node.items) Substitute(item, params);
  if (node.key.starts_with('$')) node.key = param(node.key.substr(1)).Text();
  if (node.text.starts_with('$') && !node.text.starts_with("${")) {
    Node value = param(node.text.substr(1));
    value.key = node.key;
    node = std::move(value);
    return;
  }
  for (std::size_t start = 0; (start = node.text.find("${", start)) != std::string::npos;) {
    const std::size_t end = node.text.find('}', start);
    if (end == std::string::npos) node.Fail("'${' is not closed");
    const std::string& value = param(node.text.substr(start + 2, end - start - 2)).Text();
    node.text.replace(start, end + 1 - start, value);
    start += value.size();
  }
}

/// Marks everything below `node` as brought in by the placing at `placedBy`.
void Place(Node& node, const std::shared_ptr<const std::string>& placedBy) {
  node.placedBy = placedBy;
  for (Node& item : node.items) Place(item, placedBy);
}

Node& Descendant(Node& object, std::string_view path, const Node& asker) {
  const std::string_view first = path.substr(0, path.find('/'));
  if (Node* children = object.Find("children")) {
    for (Node& child : children->items) {
      const Node* name = child.Find("name");
      if (!name || name->text != first) continue;
      return first == path ? child : Descendant(child, path.substr(first.size() + 1), asker);
    }
  }
  asker.Fail(fmt::format("there is no '{}' to override", asker.key));
}

class Expander {
 public:
  explicit Expander(Library& library) : library_(library) {}

  Node Expand(Node object) {
    if (!object.IsMap()) object.Fail("expected an object");
    // Named without the places that led there, which would be as many as the nesting is deep.
    if (++depth_ > kDeepestNesting)
      Node{.file = object.file, .line = object.line}.Fail("a prefab contains itself");
    Node expanded = object.Find("prefab")
                        ? TakePrefab(object)
                        : Node{.file = object.file, .line = object.line, .placedBy = object.placedBy};
    Apply(expanded, std::move(object));
    --depth_;
    return expanded;
  }

  void ExpandAll(const Node& list, std::vector<Node>& objects) {
    if (list.IsNull()) return;
    for (const Node& item : list.List()) {
      if (!item.IsMap()) {
        ExpandAll(item, objects);  // a parameter that stands for any number of objects
      } else if (const Node* each = item.Find("each")) {
        for (const Node& variant : each->List()) {
          Node object = item;
          object.Erase("each");
          Overlay(object, variant);
          // The variant is the placing that a fault in the prefab comes back to.
          object.file = variant.file;
          object.line = variant.line;
          object.placedBy = variant.placedBy;
          objects.push_back(Expand(std::move(object)));
        }
      } else {
        objects.push_back(Expand(item));
      }
    }
  }

 private:
  /// The prefab that `instance` names, expanded with the parameters that it gives. Those keys are used up.
  Node TakePrefab(Node& instance) {
    const Node name = *instance.Find("prefab");
    if (!library_.Has(Library::Shelf::Prefabs, name.Text())) name.Fail("unknown prefab '" + name.text + "'");
    instance.Erase("prefab");

    Node prefab = library_.Source(Library::Shelf::Prefabs, name.text);
    // What the prefab's file writes is named after this placing. What the instance gives as parameters keeps
    // its own place.
    if (instance.file) Place(prefab, std::make_shared<const std::string>(instance.Place()));
    Node params = prefab.Find("params") ? *prefab.Find("params") : Node{};
    prefab.Erase("params");
    for (Node& param : params.items) {
      if (const Node* given = instance.Find(param.key)) param = *given;
      instance.Erase(param.key);
    }
    Substitute(prefab, params);
    if (prefab.IsMap() && !prefab.Find("name")) {
      prefab.Put({.kind = Node::Kind::Scalar, .key = "name", .text = name.text});
    }
    return Expand(std::move(prefab));
  }

  void Apply(Node& target, Node changes) {
    if (Node* children = changes.Find("children")) {
      std::vector<Node> objects;
      ExpandAll(*children, objects);
      children->kind = Node::Kind::List;
      children->items = std::move(objects);
    }
    const Node overrides = changes.Find("overrides") ? *changes.Find("overrides") : Node{};
    changes.Erase("overrides");
    Overlay(target, changes);
    for (const Node& entry : overrides.Map()) Override(target, entry);
  }

  void Override(Node& root, const Node& entry) {
    Node& target = Descendant(root, entry.key, entry);
    if (entry.IsScalar() && entry.text == "remove") {
      const std::size_t slash = entry.key.rfind('/');
      Node& parent = slash == std::string::npos ? root : Descendant(root, entry.key.substr(0, slash), entry);
      auto& siblings = parent.Find("children")->items;
      siblings.erase(siblings.begin() + (&target - siblings.data()));
    } else if (entry.Find("prefab")) {
      Node replacement = entry;
      if (!replacement.Find("name")) replacement.Put(*target.Find("name"));
      target = Expand(std::move(replacement));
    } else {
      Apply(target, entry);
    }
  }

  Library& library_;
  int depth_ = 0;
};

}  // namespace

Node ExpandObject(const Node& object, Library& library) { return Expander(library).Expand(object); }

std::vector<Node> ExpandObjects(const Node& list, Library& library) {
  std::vector<Node> objects;
  Expander(library).ExpandAll(list, objects);
  return objects;
}

}  // namespace rimshot
