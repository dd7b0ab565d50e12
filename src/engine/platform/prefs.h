#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"

/// The preference store. Reads come from memory; all that one frame changes reaches the disk together or
/// not at all. A value that is missing, of another type or out of range reads as `fallback`.
namespace rimshot::Prefs {

int GetInt(std::string_view key, int fallback = 0);
/// Also reads a whole number.
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Makes this frame's commit a synced one, which also survives a power cut.
void Flush();

// For the engine.

/// Loads the store at `path` and keeps it there from now on; until then it lives in memory only. A damaged
/// store, or one with a folder or another non-file in place of its database, is set aside under the first
/// free "damaged" name and started afresh; a non-file in place of its log, the log's index or its journal is
/// set aside alone. A store that can be read whole but not written to, in a folder that takes writes, is set
/// aside too, and what it held goes on in a new store, unless another program has it open. A store that
/// another program holds past a moment's wait or has open, or that this user may not read, is left as it is,
/// and so is a folder that takes no writes: then the game plays on unsaved with what could be read. Each of
/// these is logged in one line. A link in place of the database leads to the store.
void Open(const std::string& path);

/// Ends the frame's transaction. What could not be written is kept, and tried again by later commits.
void Commit();
/// Just before a commit writes something.
Signal<>& Writing();

}  // namespace rimshot::Prefs
