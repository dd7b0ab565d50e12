#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"

namespace rimshot {

/// An engine on a 60 Hz virtual clock, with the game's types and shipped assets but no scene loaded.
/// The test fails if an exception is logged that it did not collect with `TakeExceptions`.
class TestEngine : public Engine {
 public:
  explicit TestEngine(const Setup& setup = {});
  ~TestEngine();

  void AddScene(const std::string& name, const std::string& yaml);
  void AddPrefab(const std::string& name, const std::string& yaml);
  void AddData(const std::string& yaml);

  /// Replaces the loaded scenes by this one at once, up to and including its `Start`s.
  void LoadScene(const std::string& yaml);

  void Frames(int count = 1);
  void Run(float seconds);
  /// Whether `done` came true within that time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 30);

  /// The object at that path from a root, active or not. Throws when there is none.
  GameObject& At(std::string_view path) const;
  template <class T>
  T& At(std::string_view path) const {
    return *Ref<T>(At(path).Get<T>());
  }

  /// Whether a line of the log contains `words`.
  bool Logged(std::string_view words) const;
  std::vector<std::string> TakeExceptions();

 private:
  Object listener_;
  std::vector<LogEntry> log_;
  int sceneCount_ = 0;
};

}  // namespace rimshot
