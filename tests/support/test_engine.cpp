/*
 * Wraps the engine for tests: scenes, prefabs and data come from YAML text, time passes in fixed
 * steps of a sixtieth of a second, and log entries are gathered from construction on. The
 * destructor turns exceptions still in that log into test failures, so a test that expects one
 * must take it first.
 */
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/types.h"
#include "engine/core/library.h"
#include "engine/core/scenes.h"

namespace rimshot {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

TestEngine::TestEngine(const Setup& setup) : Engine(setup) {
  RegisterGameTypes(types());
  Log::Written().Subscribe(listener_, [this](const LogEntry& entry) { log_.push_back(entry); });
}

TestEngine::~TestEngine() {
  for (const std::string& text : TakeExceptions()) ADD_FAILURE() << "logged: " << text;
}

void TestEngine::AddScene(const std::string& name, const std::string& yaml) {
  Global<Library>().Add(Library::Shelf::Scenes, name, yaml);
}

void TestEngine::AddPrefab(const std::string& name, const std::string& yaml) {
  Global<Library>().Add(Library::Shelf::Prefabs, name, yaml);
}

void TestEngine::AddData(const std::string& yaml) { Global<Library>().AddData(yaml, "data.yaml"); }

void TestEngine::LoadScene(const std::string& yaml) {
  // A fresh name for each call, scene1, then scene2, keeps one test's scenes apart in the library.
  const std::string name = "scene" + std::to_string(++sceneCount_);
  AddScene(name, yaml);
  Scenes::Load(name);
  Scenes::LoadNow();
}

void TestEngine::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) Step(1.f / kFramesPerSecond);
}

// Rounds to the nearest frame: 0.02 s is 1.2 frames and runs 1, while 0.008 s runs none.
void TestEngine::Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

bool TestEngine::RunUntil(const std::function<bool()>& done, float seconds) {
  // Asks before each frame, so a condition already true costs none, and once more after the last.
  // A part of a frame counts as a whole one here: 0.02 s allows 2.
  for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
    if (done()) return true;
    Frames();
  }
  return done();
}

GameObject& TestEngine::At(std::string_view path) const {
  GameObject* object = Stage().Find(path);
  if (!object) throw NullReference("there is no object at " + std::string(path));
  return *object;
}

bool TestEngine::Logged(std::string_view words) const {
  return std::ranges::any_of(
      log_, [&](const LogEntry& entry) { return entry.text.find(words) != std::string::npos; });
}

std::vector<std::string> TestEngine::TakeExceptions() {
  std::vector<std::string> texts;
  // Takes the exceptions out and leaves the other entries for Logged; a second call gives only
  // what was logged since.
  std::erase_if(log_, [&](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception)
      texts.push_back(entry.origin.empty() ? entry.text : entry.origin + ": " + entry.text);
    return entry.level == LogLevel::Exception;
  });
  return texts;
}

}  // namespace rimshot
