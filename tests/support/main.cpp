#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

/// Holds what a test writes to standard error, the engine's and the publisher kit's log, and shows it only
/// when the test fails. RIMSHOT_TEST_LOG=1 shows it always.
class QuietLog : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    std::fflush(stderr);
    held_ = std::tmpfile();
    shown_ = held_ ? dup(STDERR_FILENO) : -1;
    if (shown_ >= 0) dup2(fileno(held_), STDERR_FILENO);
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    if (shown_ < 0) return;
    std::fflush(stderr);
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
