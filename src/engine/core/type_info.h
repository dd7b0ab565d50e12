#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace rimshot {

class Loader;
struct FieldInfo;
struct Node;
template <class T>
class Type;

/// A base for described values that a `FieldVisitor` should be able to recognise.
class Record {
 public:
  virtual ~Record() = default;
};

/// Walks the described fields of something, into lists and records.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  /// Before each field. `empty`: a null reference, an empty text, a list that is empty or holds something
  /// empty, or a value whose own `Empty()` says so.
  virtual void OnField(const FieldInfo&, bool /*empty*/) {}
  /// Gives what the reference is to point at from now on.
  virtual Object* OnReference(Object* target) { return target; }
  /// Says whether to go on into the record's own fields.
  virtual bool OnRecord(Record&) { return true; }
};

/// What can be done with a value of one C++ type; see `Codec`.
struct ValueOps {
  const std::type_info& type;
  void (*load)(void* value, const Node& node, Loader& loader);
  void (*copy)(void* to, const void* from);
  void (*visit)(void* value, FieldVisitor& visitor);
  bool (*empty)(const void* value);
};

struct FieldInfo {
  std::string_view name;
  bool required;
  const ValueOps* ops;
  std::function<void*(void* instance)> locate;
};

/// A method that data can bind to a button or an animation. It takes one argument, given as text, or none.
struct ActionInfo {
  std::string_view name;
  bool (*accepts)(std::string_view argument);
  std::function<void(Object& target, std::string_view argument)> call;
};

/// The `instance` that a `TypeInfo` takes for an object: the address of the whole of it.
inline void* Address(const Object& object) { return const_cast<void*>(dynamic_cast<const void*>(&object)); }

/// What a type said of itself in its `Describe`.
class TypeInfo {
 public:
  explicit TypeInfo(const std::type_info& cppType);

  const std::string& name() const { return name_; }
  const std::type_info& cppType() const { return cppType_; }
  /// True for its own name and those of the types it `Extends`.
  bool Is(std::string_view typeName) const { return name_ == typeName || (base_ && base_->Is(typeName)); }

  const std::vector<FieldInfo>& fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view fieldName) const;
  const ActionInfo* FindAction(std::string_view actionName) const;

  /// The field of that name in `object`, when it has one of exactly the type `V`.
  template <class V>
  V* FieldOf(Object& object, std::string_view fieldName) const {
    const FieldInfo* field = FindField(fieldName);
    return field && field->ops->type == typeid(V) ? static_cast<V*>(field->locate(Address(object))) : nullptr;
  }

  bool CanCreate() const { return create_; }
  /// A new instance; none when this type is no `Base`.
  template <class Base>
  std::unique_ptr<Base> Create() const {
    std::unique_ptr<Object> made = CreateObject();
    return std::unique_ptr<Base>(dynamic_cast<Base*>(made.get()) ? static_cast<Base*>(made.release())
                                                                 : nullptr);
  }

  /// Fills the fields that the map names. One whose value is null keeps its default.
  void Load(void* instance, const Node& map, Loader& loader) const;
  void Copy(void* to, const void* from) const;
  void Visit(void* instance, FieldVisitor& visitor) const;

 private:
  template <class T>
  friend class Type;

  std::unique_ptr<Object> CreateObject() const;

  const std::type_info& cppType_;
  std::string name_;
  const TypeInfo* base_ = nullptr;
  Object* (*create_)() = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<ActionInfo> actions_;
};

template <class T>
const TypeInfo& TypeOf();

/// The component and asset types that data may name. `Add` needs "engine/core/type.h".
class TypeRegistry {
 public:
  template <class... Types>
  void Add() {
    (Add(TypeOf<Types>()), ...);
  }
  void Add(const TypeInfo& type);

  const TypeInfo* Find(std::string_view name) const;
  /// A type that was never added is described by its name alone.
  const TypeInfo& Of(const std::type_info& cppType);

 private:
  std::map<std::string_view, const TypeInfo*> byName_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
  std::vector<std::unique_ptr<TypeInfo>> undescribed_;
};

}  // namespace rimshot
