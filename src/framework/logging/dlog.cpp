/*
 * Logs a text followed, on a new line, by a JSON record with the watch's quoted name.
 */
#include "framework/logging/dlog.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/platform/json.h"

namespace rimshot {

void DLog::Watch(std::string_view text, std::string_view watchName, const Object* context) {
  Settings().currentContext = context;
  rimshot::Log::Info(fmt::format("{}\n{{\"cmd\":\"Watch\",\"name\":{}}}", text, QuoteJson(watchName)));
}

}  // namespace rimshot
