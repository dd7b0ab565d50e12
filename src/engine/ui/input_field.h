#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace rimshot {

class Text;

/// One line to type in. A tap begins an edit; Enter, Escape, a press elsewhere or hiding the field ends it.
class InputField : public Control {
 public:
  static void Describe(Type<InputField>& type);

  const std::string& Value() const { return value_; }
  void SetValue(std::string value);
  bool Editing() const { return editing_; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnDeselect() override { EndEdit(); }

  Ref<Text> label;
  Ref<GameObject> placeholder;  // shown while the field is empty and not being edited
  Ref<RectTransform> caret;     // a child of `label`
  int characterLimit = 16;
  Event onEndEdit;  // the text is its argument

 private:
  void OnEnable() override { Show(); }
  void Update() override;
  void OnDisable() override { EndEdit(); }

  void TakeTyping();
  void EndEdit();
  void Show();

  std::string value_;
  bool editing_ = false;
};

}  // namespace rimshot
