/*
 * Registers the label as a required field and its key as an optional one.
 */
#include "shell/localization/text_item.h"

#include "engine/core/type.h"
#include "engine/ui/text.h"

namespace rimshot {

void TextItem::Describe(Type<TextItem>& type) {
  type.Field("KeyValue", &TextItem::KeyValue);
  type.Field("TextObject", &TextItem::TextObject, Required);
}

}  // namespace rimshot
