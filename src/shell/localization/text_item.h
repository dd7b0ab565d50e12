#pragma once

#include <string>

#include "engine/core/component.h"

namespace rimshot {

class Text;

/// A label and the key of the message that it shows.
struct TextItem {
  static void Describe(Type<TextItem>& type);

  std::string KeyValue;  // when empty, the label stays as the scene set it
  Ref<Text> TextObject;
};

}  // namespace rimshot
