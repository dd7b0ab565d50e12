/*
 * Turns each log call into one LogEntry, prints it to standard error and then emits the same entry
 * to the subscribers, if a Listeners is found. Printing comes first, so an entry shows on the
 * terminal even when the subscriber step is skipped.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <cstdio>

#include "engine/core/global.h"
#include "engine/core/strings.h"

namespace rimshot::Log {
namespace {

struct Listeners {
  Signal<const LogEntry&> written;
  bool notifying = false;  // what a listener logs is not handed back to it
};

void Write(const LogEntry& entry) {
  std::fputs(TerminalLine(entry).c_str(), stderr);

  auto* listeners = Globals::Find<Listeners>();
  if (!listeners || listeners->notifying) return;
  // Guarded logs a listener's exception through Write again. The flag is still set then, so that
  // entry is printed but not emitted, which would otherwise recurse.
  listeners->notifying = true;
  Guarded("log listener", [&] { listeners->written.Emit(entry); });
  listeners->notifying = false;
}

}  // namespace

std::string TerminalLine(const LogEntry& entry) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
  std::string_view text = entry.text;
  std::string cut;
  if (entry.level == LogLevel::Info && text.size() > kTerminalLength) {
    // A three-byte letter at 239 to 241 moves the cut back to 239, so 300 bytes report 61 more.
    std::size_t end = kTerminalLength;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a letter
    cut = fmt::format(" ... ({} more bytes)", text.size() - end);
    text = text.substr(0, end);
  }
  return fmt::format("{}{}{}{}{}\n", kPrefixes[static_cast<int>(entry.level)], OneLine(entry.origin),
                     entry.origin.empty() ? "" : ": ", OneLine(text), cut);
}

void Info(std::string_view text) { Write({LogLevel::Info, std::string(text)}); }
void Warning(std::string_view text) { Write({LogLevel::Warning, std::string(text)}); }
void Error(std::string_view text) { Write({LogLevel::Error, std::string(text)}); }
void Exception(const std::exception& error, std::string_view origin) {
  Write({LogLevel::Exception, error.what(), std::string(origin)});
}

Signal<const LogEntry&>& Written() { return Global<Listeners>().written; }

}  // namespace rimshot::Log
