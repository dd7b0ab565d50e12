#include "engine/core/object.h"

#include <deque>
#include <vector>

#include "engine/core/type_name.h"

namespace rimshot {
namespace {

struct Cells {
  std::deque<std::uint64_t> all;
  std::vector<std::uint64_t*> unused;
};

// Belongs to the process, not to an engine: a handle must stay testable after its engine has gone.
Cells& TheCells() {
  static Cells* cells = new Cells;
  return *cells;
}

}  // namespace

Object::Object() {
  Cells& cells = TheCells();
  if (cells.unused.empty()) cells.unused.push_back(&cells.all.emplace_back(1));
  handle_ = {cells.unused.back(), *cells.unused.back()};
  cells.unused.pop_back();
}

Object::~Object() { Expire(); }

void Object::Expire() {
  if (!Alive()) return;
  auto* cell = const_cast<std::uint64_t*>(handle_.cell);
  ++*cell;
  TheCells().unused.push_back(cell);
}

void ThrowNullReference(const std::type_info& refType) {
  throw NullReference(TypeName(refType) + " is empty, or its target was destroyed");
}

}  // namespace rimshot
