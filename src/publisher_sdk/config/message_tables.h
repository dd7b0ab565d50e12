#pragma once

#include <string>
#include <vector>

#include "publisher_sdk/config/remote_config.h"

namespace rimshot {

/// The rows of every .txt table in `folder`. A row is one line: the code and its twelve texts, joined by
/// " | ", with \n for a line break. Lines that start with # are comments. Throws, naming file and line, for a
/// row that is incomplete or whose code another table has.
std::vector<RemoteLocalizedMessages> ReadMessageTables(const std::string& folder);

}  // namespace rimshot
