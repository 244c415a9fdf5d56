#pragma once

// What the behaviour, pair and sound table targets share: a loaded table to
// start each input from, and the checks of a read table.

#include <string>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "pet/behavior_tables.h"
#include "pet/line_scrambler.h"

namespace fuzz {

// A table file as the content kit writes it: every line scrambled, CR LF.
inline std::string TableFile(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += EncodeLine(line + "\r") + "\n";
  return bytes;
}

inline const std::string& SmallActionTable() {
  static const std::string bytes = TableFile({"head", "head", "walk1", "stand", ",walk2,1,2,3", ",eat,0,0,1"});
  return bytes;
}

// The names of a table's entries and rows with their places: equal for equal tables.
template <typename Row, typename RowName>
std::vector<std::string> Describe(const ActionTable<Row>& table, RowName rowName) {
  std::vector<std::string> lines;
  for (const BehaviorEntry& entry : table.entries) {
    lines.push_back(entry.name + " " + std::to_string(entry.firstRow) + " " + std::to_string(entry.rowCount));
  }
  for (const Row& row : table.rows) lines.push_back(rowName(row));
  return lines;
}

// Every entry's block of rows lies inside the table.
template <typename Row>
void CheckBlocks(const ActionTable<Row>& table) {
  FUZZ_CHECK(!table.rows.empty());
  for (const BehaviorEntry& entry : table.entries) {
    FUZZ_CHECK(entry.firstRow >= 0 && entry.rowCount >= 0);
    FUZZ_CHECK(static_cast<std::size_t>(entry.firstRow) + static_cast<std::size_t>(entry.rowCount) <=
               table.rows.size());
  }
}

}  // namespace fuzz
