/*
 * Loads, copies, visits and creates instances known only by address, guided by the fields their
 * type described. For each field, `locate` turns the instance's address into that of the value,
 * and `ops` does the work for the value's type. `TypeRegistry` finds the descriptions by name or
 * by C++ type.
 */
#include "engine/core/type_info.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"

namespace rimshot {
namespace {

// The last of that name, so that a type can replace what it inherits.
template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
  // `Extends` puts inherited members in first, so searching from the back meets the type's own
  // before them.
  const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
  return found == members.rend() ? nullptr : &*found;
}

/// The field that a misspelt name most likely meant: the nearest one, if it is off by no more than one letter
/// in three (and always one).
const FieldInfo* Meant(const std::vector<FieldInfo>& fields, std::string_view name) {
  const FieldInfo* nearest = nullptr;
  std::size_t least = 0;
  for (const FieldInfo& field : fields) {
    const std::size_t distance = EditDistance(name, field.name);
    // For "positon" the field "position" is 1 away, within its limit of 8 / 3 = 2. On a tie the
    // field described first stays.
    if (distance <= std::max<std::size_t>(1, field.name.size() / 3) && (!nearest || distance < least)) {
      nearest = &field;
      least = distance;
    }
  }
  return nearest;
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& cppType) : cppType_(cppType), name_(TypeName(cppType)) {}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  return FindNamed(fields_, fieldName);
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
  return FindNamed(actions_, actionName);
}

void TypeInfo::Load(void* instance, const Node& map, Loader& loader) const {
  for (const Node& entry : map.Map()) {
    const FieldInfo* field = FindField(entry.key);
    if (!field) {
      const FieldInfo* meant = Meant(fields_, entry.key);
      entry.Fail(fmt::format("{} has no field '{}'{}", name_, entry.key,
                             meant ? fmt::format("; did you mean '{}'?", meant->name) : ""));
    }
    if (!entry.IsNull()) field->ops->load(field->locate(instance), entry, loader);
  }
}

void TypeInfo::Copy(void* to, const void* from) const {
  // Goes through the whole list, so an inherited field hidden from `FindField` by a later one of
  // the same name is copied too.
  for (const FieldInfo& field : fields_)
    field.ops->copy(field.locate(to), field.locate(const_cast<void*>(from)));
}

void TypeInfo::Visit(void* instance, FieldVisitor& visitor) const {
  for (const FieldInfo& field : fields_) {
    void* value = field.locate(instance);
    // Emptiness is judged before `visit`, in which the visitor may put another target into a
    // reference.
    visitor.OnField(field, field.ops->empty(value));
    field.ops->visit(value, visitor);
  }
}

std::unique_ptr<Object> TypeInfo::CreateObject() const {
  if (!create_)
    throw std::logic_error(name_ + " cannot be made from data or copied: it is abstract or not registered");
  return std::unique_ptr<Object>(create_());
}

void TypeRegistry::Add(const TypeInfo& type) {
  // `emplace` keeps an entry that is already there, so adding the same type twice passes and only
  // a different one under that name throws. The key is a view into the type's own name, so the
  // type must outlive the registry.
  if (byName_.emplace(type.name(), &type).first->second != &type) {
    throw std::logic_error("two types are called " + type.name());
  }
  byType_[type.cppType()] = &type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Of(const std::type_info& cppType) {
  // A reference to the map's slot, so the assignment below also stores the new description for
  // later calls. Boxing in `undescribed_` keeps its address fixed while that vector grows.
  const TypeInfo*& type = byType_[cppType];
  if (!type) type = undescribed_.emplace_back(std::make_unique<TypeInfo>(cppType)).get();
  return *type;
}

}  // namespace rimshot
