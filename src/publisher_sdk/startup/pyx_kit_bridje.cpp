/*
 * Creates a persistent PyxKitBridje object and keeps it single: the first to awake is stored in a
 * global reference, and a later one destroys its own object.
 */
#include "publisher_sdk/startup/pyx_kit_bridje.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "publisher_sdk/startup/persistent_objects.h"

namespace rimshot {

void PyxKitBridje::Initialize() {
  Log::Info("PyxKitBridje Initialize");
  CreatePersistent<PyxKitBridje>("PyxKitBridje");
}

void PyxKitBridje::Awake() {
  Log::Info("PyxKitBridje Awake");
  auto& instance = Global<Ref<PyxKitBridje>>();
  if (instance) return Destroy(&object());
  instance = this;
}

void PyxKitBridje::OnDestroy() { Log::Info("PyxKitBridje Destroy"); }

}  // namespace rimshot
