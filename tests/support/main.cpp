#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Where a test's log is held, and where it would have gone, for a test that dies before its end.
volatile std::sig_atomic_t heldFile = -1, shownFile = -1;

/// A test that crashes never reaches its end: what it logged is shown before it dies as it would have.
extern "C" void ShowHeldAndDie(int signal) {
  if (heldFile >= 0 && shownFile >= 0) {
    dup2(shownFile, STDERR_FILENO);
    lseek(heldFile, 0, SEEK_SET);
    char block[4096];
    for (ssize_t count; (count = read(heldFile, block, sizeof block)) > 0;) {
      if (write(STDERR_FILENO, block, count) != count) break;
    }
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

constexpr int kDeadlySignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTERM};

/// Holds what a test writes to standard error, the engine's and the publisher kit's log, and shows it only
/// when the test fails. RIMSHOT_TEST_LOG=1 shows it always.
class QuietLog : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    std::fflush(stderr);
    held_ = std::tmpfile();
    shown_ = held_ ? dup(STDERR_FILENO) : -1;
    if (shown_ < 0) return;
    dup2(fileno(held_), STDERR_FILENO);
    heldFile = fileno(held_);
    shownFile = shown_;
    for (const int signal : kDeadlySignals) std::signal(signal, ShowHeldAndDie);
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    if (shown_ < 0) return;
    std::fflush(stderr);
    for (const int signal : kDeadlySignals) std::signal(signal, SIG_DFL);
    heldFile = -1;
    shownFile = -1;
    dup2(shown_, STDERR_FILENO);
    close(shown_);
    shown_ = -1;
    if (test.result()->Failed()) {
      std::rewind(held_);
      char block[4096];
      for (std::size_t read; (read = std::fread(block, 1, sizeof block, held_)) > 0;)
        std::fwrite(block, 1, read, stderr);
      std::fflush(stderr);
    }
    std::fclose(held_);
    held_ = nullptr;
  }

 private:
  std::FILE* held_ = nullptr;
  int shown_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (!std::getenv("RIMSHOT_TEST_LOG")) testing::UnitTest::GetInstance()->listeners().Append(new QuietLog);
  return RUN_ALL_TESTS();
}
