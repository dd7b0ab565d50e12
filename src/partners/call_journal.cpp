#include "partners/call_journal.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "publisher_sdk/native/native_library.h"

namespace rimshot {

CallJournal::Argument::Argument(std::string_view text) : json(QuoteJson(text)) {}
CallJournal::Argument::Argument(int number) : json(ToJson(number)) {}
CallJournal::Argument::Argument(float number) : json(ToJson(number)) {}

// A kill or a power cut can still leave the last record cut: it keeps a line of its own, and the records
// after it are whole.
CallJournal::CallJournal()
    : path_(DataPath("events.jsonl")), size_(FileExists(path_) ? std::filesystem::file_size(path_) : 0) {
  if (size_ == 0) return;
  std::ifstream file(path_, std::ios::binary);
  char last = '\n';
  file.seekg(-1, std::ios::end).get(last);
  if (last != '\n') Append("\n");
}

void CallJournal::Write(std::string_view className, std::string_view call,
                        std::initializer_list<Argument> arguments) {
  std::string list;
  for (const Argument& argument : arguments) list += (list.empty() ? "" : ",") + argument.json;
  Append(className, call, fmt::format("\"args\":[{}]", list));
}

void CallJournal::Write(std::string_view className, std::string_view call, const EventRecord& record) {
  const std::string object = ToJson(record);
  Append(className, call, std::string_view(object).substr(1, object.size() - 2));
  eventWritten.Emit(record);
}

void CallJournal::Append(std::string_view className, std::string_view call, std::string_view members) {
  Append(fmt::format("{{\"class\":\"{}\",\"call\":\"{}\",{}}}\n", className, call, members));
}

// Each record goes to the file whole or not at all.
void CallJournal::Append(const std::string& line) {
  if (size_ + line.size() > kMaxBytes) {
    std::error_code ignored;
    std::filesystem::rename(path_, path_ + ".1", ignored);
    size_ = 0;
  }
  try {
    AppendToFile(path_, line);
    size_ += line.size();
  } catch (const std::system_error& error) {
    if (!std::exchange(failureLogged_, true)) Log::Error(error.what());
  }
}

}  // namespace rimshot
