#include "partners/call_journal.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>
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

// A kill or a power cut can still leave the last record cut: it keeps a line of its own, ended by the first
// write that follows, and the records after it are whole.
CallJournal::CallJournal() : path_(DataPath("events.jsonl")) {
  try {
    SetAsideWhatIsNoFile(path_);
  } catch (const std::system_error& error) {
    failureLogged_ = true;
    Log::Error(error.what());
  }
  const int file = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat status {};
  if (file < 0) return;
  if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    size_ = status.st_size;
    char last = '\n';
    lineCut_ = pread(file, &last, 1, status.st_size - 1) == 1 && last != '\n';
  }
  close(file);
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

// Each record goes to the file whole or not at all. The line end that a cut line lacks goes in the same write
// as the record after it, so that a full disk cannot leave the one without the other.
void CallJournal::Append(const std::string& record) {
  try {
    if (record.size() > kMaxBytes)
      throw std::system_error(std::make_error_code(std::errc::file_too_large),
                              fmt::format("a call of {} bytes is left out of {}", record.size(), path_));
    if (size_ > 0 && size_ + lineCut_ + record.size() > kMaxBytes) MoveToOlder();
    const std::string text = lineCut_ ? "\n" + record : record;
    AppendToFile(path_, text);
    size_ += text.size();
    lineCut_ = false;
  } catch (const std::system_error& error) {
    if (!std::exchange(failureLogged_, true)) Log::Error(error.what());
  }
}

// Only a file of whole lines is moved, and only when it can go: otherwise nothing more is written to it.
void CallJournal::MoveToOlder() {
  if (lineCut_) {
    AppendToFile(path_, "\n");
    ++size_;
    lineCut_ = false;
  }
  const std::string older = path_ + ".1";
  SetAsideWhatIsNoFile(older);
  if (std::rename(path_.c_str(), older.c_str()) != 0 && errno != ENOENT)
    throw std::system_error(errno, std::generic_category(), "cannot move " + path_ + " to " + older);
  size_ = 0;
}

}  // namespace rimshot
