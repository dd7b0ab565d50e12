#pragma once

#include "engine/core/component.h"

namespace rimshot {

class InputField;

/// Keeps what is typed into its field as the player's name.
class UIPlayerNameField : public Behaviour {
 public:
  static void Describe(Type<UIPlayerNameField>& type);

  Ref<InputField> inputField;

 private:
  void Start() override;
  void Store() const;
};

}  // namespace rimshot
