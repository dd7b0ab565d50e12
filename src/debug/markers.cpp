/*
 * Binds the photo size and the list of possible templates to their field names, for the marker
 * types that carry data.
 */
#include "debug/markers.h"

#include "engine/core/type.h"

namespace rimshot {

void PhotoCamera::Describe(Type<PhotoCamera>& type) { type.Field("photoSize", &PhotoCamera::photoSize); }

void TemplateConnectionRecovery::Describe(Type<TemplateConnectionRecovery>& type) {
  type.Field("possibleTemplates", &TemplateConnectionRecovery::possibleTemplates);
}

}  // namespace rimshot
