/*
 * Looks up the version stored at the last run in `versionLine` and steps through every later
 * entry, applying the data change that belongs to it, then stores the running version. Each
 * release has to be appended to that list, since the walk starts from a match in it. The persisted
 * variables must be loaded before `Load` runs, because a transfer reads them and writes the whole
 * set back.
 */
#include "shell/boot/version_checker.h"

#include "engine/core/strings.h"
#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "publisher_sdk/config/publisher_settings.h"
#include "shell/persistence/singleton_playerprefs.h"

namespace rimshot {
namespace {

constexpr char kVersionKey[] = "previous_version";

}  // namespace

void VersionChecker::Describe(Type<VersionChecker>& type) {
  type.Field("levelN", &VersionChecker::levelN, Required);
  type.Field("gemRushLevel", &VersionChecker::gemRushLevel, Required);
  type.Field("versionLine", &VersionChecker::versionLine, Required);
}

void VersionChecker::Load() {
  // With nothing stored the search starts from "0.0.0", so a new install passes through every
  // transfer.
  auto version = std::ranges::find(versionLine, Prefs::GetString(kVersionKey, "0.0.0"));
  if (version == versionLine.end()) return DLog::Error("Wrong version! Maybe error in the versionLine?");
  // Incrementing first skips the version already applied and keeps `version[-1]` valid. From
  // "1.5.7" the steps are 1.5.8, 1.6.0 and 1.6.1; from the last entry there are none.
  while (++version != versionLine.end()) {
    Transfer(*version);
    DLog::Log("Updated from " + version[-1] + " to " + *version + "!");
  }
  const std::string current = DeleteFourthNumber(Global<PublisherSettings>().version);
  if (current != versionLine.back()) DLog::Error("Current version isn't last!");
  Save(current);
}

void VersionChecker::Transfer(const std::string& toVersion) {
  if (toVersion != "1.5.6") return;
  gemRushLevel = levelN.Value();  // until then, gem rushes went by the ladder
  SingletonPlayerprefs::Save();
}

std::string VersionChecker::DeleteFourthNumber(const std::string& version) {
  const std::vector<std::string> parts = Split(version, ".");
  return parts.size() <= 3 ? version : parts[0] + "." + parts[1] + "." + parts[2];
}

void VersionChecker::Save(const std::string& curVersion) {
  Prefs::SetString(kVersionKey, curVersion);
  Prefs::Flush();
}

}  // namespace rimshot
