/*
 * Describes the host's data and finds the host, keeping it in a global reference that is looked up
 * again once empty; callers must test the result, which is empty when no host exists.
 */
#include "framework/singletons/singleton_mono.h"

#include "engine/core/type.h"

namespace rimshot {

void SingletonHost::Describe(Type<SingletonHost>& type) {
  type.Field("singletons", &SingletonHost::singletons);
  type.Field("ignoreFilter", &SingletonHost::ignoreFilter);
}

Ref<SingletonHost> SingletonHost::Instance() {
  auto& instance = Global<Ref<SingletonHost>>();
  if (!instance) instance = FindFirst<SingletonHost>();
  if (!instance) {
    DLog::Error(
        "[Singleton] Something went really wrong  - there is no singletonHost, find it and activate it (or "
        "create one)");
  }
  return instance;
}

}  // namespace rimshot
