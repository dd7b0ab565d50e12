#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace rimshot {

class Text;

/// Asks before another platform's tracking prompt does. Each layout is a child of the consent popup, with a
/// canvas group; this platform has no such prompt, so nothing here shows one.
class PyxKitIDFAUI : public Behaviour {
 public:
  static void Describe(Type<PyxKitIDFAUI>& type);

  /// Fades in the layout of that name; false when there is none.
  static bool Show(std::string_view layout, std::string title, std::string description,
                   Callback<bool> onAnswer);

  void ClickOk() { Answer(true); }
  void ClickCancel() { Answer(false); }

  Ref<Text> textTitle, textDescription;

 private:
  void Answer(bool allowed);

  Callback<bool> onAnswer_;
};

}  // namespace rimshot
