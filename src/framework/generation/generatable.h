#pragma once

#include <memory>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/type_info.h"

namespace rimshot {

/// An asset of which a repeated object can have a private copy.
class IGeneratable : public Asset {
 public:
  /// A copy called "name [generatedName]".
  virtual std::unique_ptr<IGeneratable> GetClone(std::string_view generatedName) const = 0;
};

class ScriptableObjectGeneratable : public IGeneratable {
 public:
  std::unique_ptr<IGeneratable> GetClone(std::string_view generatedName) const override;
};

/// A field that may point at such an asset.
class IGeneratableSlot : public Record {
 public:
  /// Whether it reads the asset rather than its own constant.
  virtual bool UsesRef() const = 0;
  virtual IGeneratable* GetRef() const = 0;
  /// An asset of the wrong type leaves it without one.
  virtual void SetRef(IGeneratable* newRef) = 0;
  /// Copies the constant of a slot of the same type.
  virtual void SetData(const IGeneratableSlot& slotData) = 0;
};

}  // namespace rimshot
