#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/global.h"
#include "engine/core/type_name.h"
#include "framework/logging/dlog.h"

namespace rimshot {

/// The base of a manager of which the loaded scenes hold exactly one.
template <class T>
class SingletonMono : public Behaviour {
 public:
  /// The one `T`, or class derived from it, on an active object; remembered from then on, until it is
  /// destroyed. Empty when there is none or more than one. It never makes one.
  static Ref<T> Instance() {
    Ref<T>& instance = Cached();
    if (instance) return instance;
    const std::vector<T*> found = FindAll<T>();
    if (found.size() == 1) return instance = found.front();
    const std::string name = TypeName(typeid(T));
    Complain(found.empty() ? "[Singleton] - there is no singleton of type " + name
                           : "[Singleton] " + name + kDoubled);
    return nullptr;
  }

  void SetInstance() { Cached() = static_cast<T*>(this); }

 protected:
  static constexpr const char* kDoubled =
      " - there should never be more than 1 singleton! Reopening the scene might fix it.";

  static Ref<T>& Cached() { return Global<Cache>()._instance; }
  static void Complain(std::string_view text) {
    DLog::Error(text, {.level = DLog::Level::Critical, .filter = "Tessel"});
  }

 private:
  struct Cache {
    Ref<T> _instance;
  };
};

/// The object on which changeable singletons are made when they are first asked for.
class SingletonHost : public Behaviour {
 public:
  static void Describe(Type<SingletonHost>& type);
  static Ref<SingletonHost> Instance();

  std::vector<Ref<Component>> singletons;
  std::vector<std::string> ignoreFilter;

 private:
  void Awake() override { Update(); }
  void Update() override { DLog::Settings().ignoreFilter = ignoreFilter; }
};

/// A singleton that can be replaced, and that is made on the host when there is none.
template <class T>
class SingletonMonoChangeable : public SingletonMono<T> {
  using Base = SingletonMono<T>;

 public:
  static Ref<T> Instance() {
    Ref<T>& instance = Base::Cached();
    if (instance) return instance;
    const std::vector<T*> found = FindAll<T>();
    if (found.size() > 1) {
      Base::Complain(std::string("[Singleton] Something went really wrong ") + Base::kDoubled);
    } else if (!found.empty()) {
      instance = found.front();
    } else if (const Ref<SingletonHost> host = SingletonHost::Instance()) {
      instance = &host->object().Add<T>();
      host->singletons.push_back(instance);
      DLog::Log(TypeName(typeid(T)) + " is added to host", {.level = DLog::Level::Verbose});
    }
    return instance;
  }

  using Base::SetInstance;
  static void SetInstance(T* instance) { Base::Cached() = instance; }
};

}  // namespace rimshot
