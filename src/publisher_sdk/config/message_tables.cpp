/*
 * Reads a folder of text tables into one list of message rows. Rows that share a code within one
 * table are variants of the same message and are all kept, while a code that turns up in two
 * tables is an error.
 */
#include "publisher_sdk/config/message_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/strings.h"
#include "engine/platform/files.h"

namespace rimshot {
namespace {

std::optional<RemoteLocalizedMessages> ParseRow(std::string_view line) {
  // Line breaks are put in before the split. A full row gives 13 cells, the code and 12 texts, and
  // a blank cell rejects the row, even if it is the code.
  const std::vector<std::string> cells = Split(ReplaceAll(line, "\\n", "\n"), " | ");
  RemoteLocalizedMessages row{.code = cells.front()};
  const auto texts = row.Texts();
  if (cells.size() != texts.size() + 1 || std::ranges::count(cells, "") > 0) return std::nullopt;
  for (std::size_t index = 0; index < texts.size(); ++index) *texts[index] = cells[index + 1];
  return row;
}

}  // namespace

std::vector<RemoteLocalizedMessages> ReadMessageTables(const std::string& folder) {
  // Sorted, so that the order of the rows does not depend on how the directory is listed.
  std::set<std::string> tables;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") tables.insert(entry.path());
  }

  std::vector<RemoteLocalizedMessages> rows;
  // The views point into the strings of `tables`, which must therefore outlive this map and stay
  // unchanged.
  std::map<std::string, std::string_view> tableOfCode;
  for (const std::string& table : tables) {
    int lineNumber = 0;
    for (const std::string& line : Split(ReadFile(table).value_or(""), "\n")) {
      // Counted before lines are skipped, so that errors give the line's real place in the file.
      ++lineNumber;
      if (line.empty() || line.starts_with('#')) continue;
      const auto row = ParseRow(line);
      if (!row)
        throw std::runtime_error(fmt::format("{}:{}: expected a code and twelve texts", table, lineNumber));
      // emplace keeps the first entry: a code seen in a.txt and again in a.txt passes, but in
      // b.txt it throws and names a.txt.
      if (const std::string_view first = tableOfCode.emplace(row->code, table).first->second; first != table)
        throw std::runtime_error(fmt::format("{}:{}: {} is in {} too", table, lineNumber, row->code, first));
      rows.push_back(*row);
    }
  }
  return rows;
}

}  // namespace rimshot
