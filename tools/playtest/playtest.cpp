/*
 * Runs the game one fixed step at a time and feeds it touches. Script lines, waits, taps and drags
 * all come down to Frame, which moves the virtual clock, steps the game, and then fails if an
 * exception was logged. Launch has to come first, since game() throws without a running game. The
 * data folder, the clock and the settings belong to the playtest rather than the game, so they
 * carry over from one launch to the next.
 */
#include "playtest/playtest.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/platform/web.h"
#include "engine/platform/window/window.h"
#include "engine/render/frame.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"
#include "partners/call_journal.h"
#include "playtest/steps.h"

namespace rimshot {
namespace {

constexpr int kFinger = 0;
constexpr int kDragFrames = 12;

}  // namespace

Playtest::Playtest(Options options, std::uint64_t seed, std::string shotsFolder)
    : options_(std::move(options)),
      seed_(seed),
      shotsFolder_(std::move(shotsFolder)),
      rng_(~seed),
      startedAt_(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())) {
  // Without a folder of its own the playtest makes a scratch one and holds it in scratch_, so that
  // relaunches find the same data.
  if (!options_.dataDir.empty()) return;
  scratch_ = std::make_unique<DataFolder>();
  options_.dataDir = scratch_->path();
}

Playtest::~Playtest() = default;

void Playtest::Run(const std::string& script, const std::string& name) {
  std::istringstream lines(script);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    try {
      RunStep(*this, Words(line));
    } catch (const std::exception& error) {
      // The reason is wrapped with its place, as in "script:3: wait x: ...", and any standard
      // exception becomes a StepFailed.
      throw StepFailed(name + ":" + std::to_string(number) + ": " + line + ": " + error.what());
    }
  }
}

void Playtest::BeforeLaunch(std::function<void()> prepare) { beforeLaunch_.push_back(std::move(prepare)); }

void Playtest::Launch() {
  // The old game is gone before the new one is built, so the two never share the data folder.
  game_.reset();
  // The whole sum is rounded, not each frame, so the error does not build up: one frame reads as
  // 17 ms, and sixty as 1000 ms.
  const auto clock = [this] {
    return startedAt_ + std::chrono::milliseconds(std::llround(secondsPassed_ * 1000));
  };
  // Each launch takes the next seed: starting from 1, the second launch plays with 2.
  Engine::Setup setup{.dataFolder = options_.dataDir, .seed = seed_++, .clock = clock};
  if (options_.size) setup.screenSize = Letterbox(*options_.size).Size();
  game_ = std::make_unique<Game>(options_, setup);
  // Only the first exception is kept until CheckLog reports it; those that follow it are often
  // mere consequences.
  Log::Written().Subscribe(listener_, [this](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception && firstException_.empty())
      firstException_ = entry.origin.empty() ? entry.text : entry.origin + ": " + entry.text;
  });
  Globals::Provide(std::make_shared<PublisherSettings>(publisher_));
  events_.clear();
  Prefs::Writing().Subscribe(listener_, [this] {
    if (watch_) watch_(false);
  });
  Global<CallJournal>().eventWritten.Subscribe(
      listener_, [this](const EventRecord& event) { events_.push_back(event); });
  // The list is emptied before its callbacks run, so each runs once, and one added by a callback
  // waits for the next launch.
  for (const auto& prepare : std::exchange(beforeLaunch_, {})) prepare();
  game_->Launch();
  WaitUntil([] { return Scenes::Active() != Game::kBootScene; }, "the game did not get past its boot scene");
}

Game& Playtest::game() const {
  if (!game_) throw StepFailed("the game is not running: launch it first");
  return *game_;
}

void Playtest::Frame() {
  Game& running = game();
  Global<Web>().WaitUntilIdle();
  secondsPassed_ += kFrame;
  running.Step(kFrame);
  // Checked before the watcher is told, so a frame that logged an exception is not noted as shown.
  CheckLog();
  if (watch_) watch_(true);
}

void Playtest::CheckLog() {
  // The text is cleared as it is thrown, so a caller that catches the failure can go on without
  // meeting it again.
  if (!firstException_.empty())
    throw StepFailed("an exception was logged: " + std::exchange(firstException_, ""));
}

void Playtest::Wait(float seconds) {
  // Rounded to whole frames: 0.7 seconds is 42 frames, and less than half a frame runs none.
  for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) Frame();
}

void Playtest::WaitUntil(const std::function<bool()>& done, const std::string& complaint, float seconds) {
  game();
  // The condition is tested before the first frame and once more after the last, so one that
  // already holds costs no time.
  for (auto frames = std::llround(seconds / kFrame); !done(); --frames) {
    if (frames <= 0) throw StepFailed(complaint);
    Frame();
  }
}

// Runs no frame; the game meets the jump in its next one.
void Playtest::MoveClock(double hours) { secondsPassed_ += hours * 3600; }

void Playtest::MoveDataDeep() {
  game_.reset();
  const std::filesystem::path from = options_.dataDir;
  const std::string deeper = "deeper";
  // Listed in full before anything moves, since renaming entries while iterating over their folder
  // could upset the iteration.
  std::vector<std::filesystem::path> held;
  for (const auto& entry : std::filesystem::directory_iterator(from))
    if (entry.path().filename() != deeper) held.push_back(entry.path());
  std::filesystem::path to = from / deeper;
  // Five names of 200 characters keep each part within the usual limit of 255, while the whole
  // path grows by more than a thousand.
  for (int depth = 0; depth < 5; ++depth) to /= std::string(200, 'd');
  std::filesystem::create_directories(to);
  for (const auto& path : held) std::filesystem::rename(path, to / path.filename());
  options_.dataDir = to;
}

void Playtest::Tap(Vec2 point) {
  game();
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::PushTouch(kFinger, phase, point * Screen::Size());
    Frame();
  }
}

void Playtest::Drag(Vec2 from, Vec2 to) {
  game();
  // Takes 14 frames: the finger lands in frame 0, moves in 1 to 12, reaching the target in 12, and
  // lifts in 13.
  for (int frame = 0; frame <= kDragFrames + 1; ++frame) {
    const TouchPhase phase = frame == 0            ? TouchPhase::Began
                             : frame > kDragFrames ? TouchPhase::Ended
                                                   : TouchPhase::Moved;
    Input::PushTouch(kFinger, phase,
                     Lerp(from, to, static_cast<float>(frame) / kDragFrames) * Screen::Size());
    Frame();
  }
}

bool Playtest::Press(Button& button) {
  const std::optional<Vec2> point = button.IsInteractable() ? ReachablePoint(button) : std::nullopt;
  if (!point) return false;
  // A button that is still sliding in can be gone from under the finger before it lifts.
  bool answered = false;
  const Object witness;
  button.onClick.Subscribe(witness, [&answered] { answered = true; });
  // The reachable point is in pixels, and Tap multiplies by the screen size again, so it is turned
  // into a fraction first.
  Tap(*point / Screen::Size());
  return answered;
}

void Playtest::Shoot(const std::string& name) {
  game();
  std::filesystem::create_directories(shotsFolder_);
  Screenshot().SavePng(std::filesystem::path(shotsFolder_) / (name + ".png"));
  // Drawing can log an exception too; checking here blames this step rather than the next frame.
  CheckLog();
}

}  // namespace rimshot
