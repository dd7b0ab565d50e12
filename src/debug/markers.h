#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

// Types that a scene may name for the sake of editing tools. None of them does anything in the running game.
namespace rimshot {

class AutoDebugMenu : public Behaviour {
 public:
  void GenerateMenu() {}
  void UpdateMenu() {}
};

class SliceHandler : public Behaviour {};

class PhotoCamera : public Behaviour {
 public:
  static void Describe(Type<PhotoCamera>& type);

  int photoSize = 1024;  // pixels
};

class TemplateConnectionRecovery : public Behaviour {
 public:
  static void Describe(Type<TemplateConnectionRecovery>& type);
  void Reconnect() {}

  std::vector<Ref<GameObject>> possibleTemplates;
};

/// A property that can be overridden, and its override, for trying out inspectors.
namespace samples {

class Test {
 public:
  virtual ~Test() = default;
  virtual std::string Value() const { return _value; }
  virtual void SetValue(std::string value) { _value = std::move(value); }

 private:
  std::string _value;
};

class Test2 : public Test {
 public:
  std::string Value() const override { return Test::Value(); }
  void SetValue(std::string value) override { Test::SetValue(std::move(value)); }
};

}  // namespace samples
}  // namespace rimshot
