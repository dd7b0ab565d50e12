#include "engine/platform/crash_reports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/platform/clock.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"

namespace rimshot::CrashReports {
namespace {

constexpr std::string_view kPrefix = "crash ";
constexpr int kMaxFrames = 48;

// Static, because a signal handler can neither allocate nor trust the heap.
char reportPath[PATH_MAX];

void WriteReport(int signal) {
  const int file = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  char heading[] = "signal 00\n";
  heading[7] += static_cast<char>(signal / 10);
  heading[8] += static_cast<char>(signal % 10);
  if (write(file, heading, sizeof heading - 1) > 0) {
    void* frames[kMaxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), file);
  }
  raise(signal);
}

}  // namespace

void Install() {
  DataPath(std::string(kPrefix) + Clock::ToLocalText(Clock::Now())).copy(reportPath, sizeof reportPath - 1);
  void* frame = nullptr;
  backtrace(&frame, 1);  // loads the unwinder, which a handler could not do safely

  struct sigaction action {};
  action.sa_handler = WriteReport;
  action.sa_flags = SA_RESETHAND;
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signal, &action, nullptr);
}

std::vector<CrashReport> Take() {
  std::vector<CrashReport> reports;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(DataPath(""), ignored)) {
    const std::string name = entry.path().filename();
    // The folder may hold the player's own files too, so the whole name has to be one of ours.
    if (!name.starts_with(kPrefix) || !Clock::ParseLocalText(name.substr(kPrefix.size()))) continue;
    reports.push_back({name.substr(kPrefix.size()), ReadFile(entry.path()).value_or("")});
    std::filesystem::remove(entry.path(), ignored);
  }
  return reports;
}

}  // namespace rimshot::CrashReports
