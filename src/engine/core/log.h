#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace rimshot {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string text;
  std::string origin;  // of an exception: the type and step that let it out
};

/// The engine log: standard error, and whoever subscribes. It takes finished texts, never format strings.
namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& error, std::string_view origin);

/// Every line logged while this engine runs.
Signal<const LogEntry&>& Written();

/// How an entry shows on standard error. Subscribers get the whole of it; the terminal gets an information
/// longer than `kTerminalLength` cut there, with the size of what it left out, so that a downloaded document
/// does not fill a line of tens of kilobytes. Warnings and errors show whole. Either shows on one line, its
/// control characters escaped (`OneLine`), so that a name with a line end in it cannot split it.
inline constexpr std::size_t kTerminalLength = 240;
std::string TerminalLine(const LogEntry& entry);

}  // namespace Log

/// Runs `step`. An exception is logged under `origin` and goes no further.
template <class Step>
void Guarded(std::string_view origin, Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Exception(error, origin);
  }
}

}  // namespace rimshot
