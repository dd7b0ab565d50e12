#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace rimshot {

struct EventRecord;

/// Where the stand-ins' calls end up, in place of a network: one JSON line each in events.jsonl in the data
/// folder, each written whole or not at all, and never onto a line that a kill cut. A full file is moved to
/// events.jsonl.1, over the one before, so that neither grows past `kMaxBytes`.
class CallJournal {
 public:
  static constexpr std::size_t kMaxBytes = 2 << 20;

  /// One argument of a call, as JSON.
  struct Argument {
    Argument(std::string_view text);
    Argument(int number);
    Argument(float number);

    std::string json;
  };

  CallJournal();

  void Write(std::string_view className, std::string_view call,
             std::initializer_list<Argument> arguments = {});
  /// The record's values are keyed by their names.
  void Write(std::string_view className, std::string_view call, const EventRecord& record);

  Signal<const EventRecord&> eventWritten;

 private:
  void Append(std::string_view className, std::string_view call, std::string_view members);
  void Append(const std::string& record);
  void MoveToOlder();

  std::string path_;
  std::size_t size_ = 0;
  bool lineCut_ = false;  // the file ends in a line that a kill cut short
  bool failureLogged_ = false;
};

}  // namespace rimshot
