#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/platform/data_folder.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "publisher_sdk/native/native_library.h"

namespace rimshot {

class Button;

/// A step of a script that could not be done, or an expectation that did not come true.
class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The real game on a virtual 60 Hz clock, with a finger to play it by. It draws nothing by itself.
class Playtest {
 public:
  static constexpr float kFrame = 1.f / 60;
  static constexpr float kPatience = 30;  // seconds of game time

  explicit Playtest(Options options = {}, std::uint64_t seed = 1, std::string shotsFolder = ".");
  ~Playtest();

  /// Runs script lines; see docs/testing.md. Throws `StepFailed` with `name`, the line and the reason.
  void Run(const std::string& script, const std::string& name = "script");

  /// `prepare` runs once, in the next launch, when its engine stands but nothing has started.
  void BeforeLaunch(std::function<void()> prepare);
  /// What every launch from now on starts with.
  PublisherSettings& Publisher() { return publisher_; }
  /// Drops a running game without warning, starts it, and returns in the first play scene.
  void Launch();
  /// Throws before the first launch.
  Game& game() const;
  /// The analytics events sent since the launch.
  const std::vector<EventRecord>& Events() const { return events_; }

  /// One frame. The clock is held while a web request is in flight. Throws when an exception was logged.
  void Frame();
  /// `note` runs with false just before the store writes, and with true after every frame, once the frame's
  /// changes are committed and could be shown.
  void WatchCommits(std::function<void(bool shown)> note) { watch_ = std::move(note); }
  void Wait(float seconds);
  /// Fails with `complaint` when `done` stays false for that long.
  void WaitUntil(const std::function<bool()>& done, const std::string& complaint, float seconds = kPatience);
  void MoveClock(double hours);
  /// Drops a running game without warning and moves the data folder, with what it holds, over a thousand
  /// characters deeper, where later launches find it.
  void MoveDataDeep();

  // Points are viewport fractions, from the bottom left.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  /// Whether a finger could reach the button, and it answered.
  bool Press(Button& button);
  void Shoot(const std::string& name);

  /// For the player's whims, apart from the game's own generator.
  Rng& rng() { return rng_; }

 private:
  void CheckLog();

  Options options_;
  std::uint64_t seed_;
  std::string shotsFolder_;
  Rng rng_;
  std::unique_ptr<DataFolder> scratch_;
  std::unique_ptr<Game> game_;
  std::vector<std::function<void()>> beforeLaunch_;
  std::function<void(bool shown)> watch_;
  PublisherSettings publisher_;
  std::vector<EventRecord> events_;
  DateTime startedAt_;
  double secondsPassed_ = 0;
  Object listener_;
  std::string firstException_;
};

}  // namespace rimshot
