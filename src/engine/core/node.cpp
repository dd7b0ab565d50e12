/*
 * Parses YAML into a tree of Nodes and reads typed values out of it. Parse runs the yaml-cpp
 * parser, whose events TreeBuilder collects: a list or map waits on a stack until its end event,
 * and each finished value goes through Add into the innermost open container, or becomes the root
 * when none is open. The accessors convert text only on request, and what they refuse leaves
 * through Fail as a DataError that names the place.
 */
#include "engine/core/node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace rimshot {
namespace {

class TreeBuilder : public YAML::EventHandler {
 public:
  explicit TreeBuilder(const std::string& fileName) : file_(std::make_shared<std::string>(fileName)) {
    root.file = file_;
  }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Add(Make(Node::Kind::Null, mark), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor is filed by Add, once its value is complete, so an alias met while that list or
    // map is still open finds nothing here.
    if (!anchors_.contains(anchor)) Make(Node::Kind::Null, mark).Fail("an alias inside its own anchor");
    Add(anchors_[anchor], YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                const std::string& value) override {
    Node node = Make(Node::Kind::Scalar, mark);
    node.text = value;
    Add(std::move(node), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({Make(Node::Kind::List, mark), anchor});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({Make(Node::Kind::Map, mark), anchor});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  Node root;

 private:
  struct Open {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;  // read, and waiting for its value
  };

  Node Make(Node::Kind kind, const YAML::Mark& mark) const {
    return {.kind = kind, .file = file_, .line = mark.line + 1};
  }

  void Close() {
    Open done = std::move(open_.back());
    open_.pop_back();
    if (const Node* merge = done.node.Find("<<")) {
      // Copied because Erase destroys the entry that `merge` points to. The map's own keys win:
      // merging {a: 1, b: 2} into {a: 5} gives {a: 5, b: 2}. A list of maps under `<<` is refused
      // by Map().
      const Node shared = *merge;
      done.node.Erase("<<");
      for (const Node& entry : shared.Map()) {
        if (!done.node.Find(entry.key)) done.node.items.push_back(entry);
      }
    }
    Add(std::move(done.node), done.anchor);
  }

  void Add(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
    if (open_.empty()) {
      root = std::move(node);
      return;
    }
    Open& parent = open_.back();
    // In a map, keys and values arrive in turn through this same function. With no key waiting,
    // the node is the next key; Text() refuses one that is not a scalar.
    if (parent.node.IsMap() && !parent.key) {
      if (parent.node.Find(node.Text())) node.Fail(fmt::format("'{}' is written twice", node.text));
      parent.key = std::move(node);
      return;
    }
    if (parent.key) {
      node.key = std::move(parent.key->text);
      node.line = parent.key->line;
      // Moving the text out leaves the optional filled, so without the reset the next key would be
      // taken for a value.
      parent.key.reset();
    }
    parent.node.items.push_back(std::move(node));
  }

  std::shared_ptr<const std::string> file_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, Node> anchors_;
};

template <class Number>
Number ParseNumber(const Node& node, std::string_view wanted) {
  const std::string& text = node.Text();
  const char* end = text.data() + text.size();
  Number value{};
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12px", or "1.5" for an int, stops early and is refused. Out
  // of range sets `error`, and isfinite refuses the "inf" and "nan" that from_chars accepts for
  // floats.
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    node.Fail(fmt::format("expected {}, found '{}'", wanted, text));
  }
  return value;
}

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
  std::istringstream stream(yaml);
  TreeBuilder builder(fileName);
  YAML::Parser parser(stream);
  try {
    parser.HandleNextDocument(builder);
    // The parser stops where the first document ends, and would leave what follows unread.
    TreeBuilder rest(fileName);
    if (parser.HandleNextDocument(rest)) rest.root.Fail("more follows the end of the file's data");
  } catch (const YAML::Exception& error) {
    // The parser counts lines from zero. The DataErrors thrown by the builder are not YAML
    // exceptions and pass by with their own place.
    throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
  return std::move(builder.root);
}

const std::string& Node::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return text;
}

bool Node::Bool() const {
  // Text() has refused lists, maps and null before `text` is read directly. Other spellings, such
  // as "yes" or "True", fail.
  if (Text() != "true" && text != "false") Fail(fmt::format("expected true or false, found '{}'", text));
  return text == "true";
}

int Node::Int() const { return ParseNumber<int>(*this, "a whole number"); }
float Node::Float() const { return ParseNumber<float>(*this, "a number"); }

const std::vector<Node>& Node::List() const {
  if (!IsList()) Fail("expected a list");
  return items;
}

const std::vector<Node>& Node::List(std::size_t least, std::size_t most) const {
  if (!IsList() || items.size() < least || items.size() > most) {
    Fail(least == most ? fmt::format("expected a list of {} values", least)
                       : fmt::format("expected a list of {} to {} values", least, most));
  }
  return items;
}

const std::vector<Node>& Node::Map() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return items;
}

// Looks at `items` whatever the kind, so a scalar or null gives nullptr. The pointer goes into the
// vector: a Put or Erase on this node can invalidate it.
const Node* Node::Find(std::string_view name) const {
  for (const Node& item : items) {
    if (item.key == name) return &item;
  }
  return nullptr;
}

Node* Node::Find(std::string_view name) { return const_cast<Node*>(std::as_const(*this).Find(name)); }

// Makes a map of a null node too. A replaced entry keeps its position, so the written order
// survives.
void Node::Put(Node entry) {
  kind = Kind::Map;
  if (Node* old = Find(entry.key)) {
    *old = std::move(entry);
  } else {
    items.push_back(std::move(entry));
  }
}

void Node::Erase(std::string_view name) {
  std::erase_if(items, [name](const Node& item) { return item.key == name; });
}

std::string Node::Place() const {
  const std::string here = fmt::format("{}:{}", file ? *file : "?", line);
  return placedBy ? fmt::format("{}, in {}", *placedBy, here) : here;
}

void Node::Fail(std::string_view why) const { throw DataError(fmt::format("{}: {}", Place(), why)); }

}  // namespace rimshot
