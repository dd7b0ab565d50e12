#include "engine/core/log.h"

#include <fmt/core.h>

#include <cstdio>

#include "engine/core/global.h"

namespace rimshot::Log {
namespace {

struct Listeners {
  Signal<const LogEntry&> written;
  bool notifying = false;  // what a listener logs is not handed back to it
};

void Write(const LogEntry& entry) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
  const std::string line = fmt::format("{}{}{}{}\n", kPrefixes[static_cast<int>(entry.level)], entry.origin,
                                       entry.origin.empty() ? "" : ": ", entry.text);
  std::fputs(line.c_str(), stderr);

  auto* listeners = Globals::Find<Listeners>();
  if (!listeners || listeners->notifying) return;
  listeners->notifying = true;
  Guarded("log listener", [&] { listeners->written.Emit(entry); });
  listeners->notifying = false;
}

}  // namespace

void Info(std::string_view text) { Write({LogLevel::Info, std::string(text)}); }
void Warning(std::string_view text) { Write({LogLevel::Warning, std::string(text)}); }
void Error(std::string_view text) { Write({LogLevel::Error, std::string(text)}); }
void Exception(const std::exception& error, std::string_view origin) {
  Write({LogLevel::Exception, error.what(), std::string(origin)});
}

Signal<const LogEntry&>& Written() { return Global<Listeners>().written; }

}  // namespace rimshot::Log
