#include "pet/behavior_tables.h"

#include <cstdint>
#include <optional>

#include "pet/csv_table.h"
#include "pet/data_file.h"
#include "pet/line_scrambler.h"
#include "pet/message_box.h"
#include "pet/ui_hooks.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"
#include "platform/core/leading_number.h"

CommonActionTable g_CommonActions;
std::array<PairActionTable, kPairModes> g_PairActions;
std::vector<SoundTableRow> g_SoundTable;

namespace {

// Where each number column of a row line goes: kCommonColumnWord[c] is the
// word filled from column c (-1 for column 0, empty, and column 1, the name).
constexpr std::array<int, 67> CommonColumnWords() {
  std::array<int, 67> words{};
  words[0] = words[1] = -1;
  words[2] = kWordStay;
  words[3] = kWordStored;
  words[4] = 8;
  words[5] = 9;
  for (int c = 6; c <= 18; ++c) words[c] = c + 5;  // character biases 11..20, sexes 21..23
  constexpr int kAheadAndUnder[] = {24, 25, 26, 27, 30, 31, 28, 29, 34, 32, 33, 76, 47, 48, 49, 50,
                                    37, 38, 41, 42, 43, 39, 40, 46, 44, 45, 78, 51, 52, 53, 54,
                                    72, 73, 74};
  int c = 19;
  for (const int word : kAheadAndUnder) words[c++] = word;
  for (; c <= 66; ++c) words[c] = c + 2;  // parameter weights 55..61, deltas 62..68
  return words;
}
constexpr std::array<int, 67> kCommonColumnWord = CommonColumnWords();

constexpr std::array<int, 60> PairColumnWords() {
  std::array<int, 60> words{};
  words[0] = words[1] = words[2] = -1;
  words[3] = pair_word::kSelected;
  words[4] = pair_word::kWindowClicked;
  for (int c = 5; c <= 58; ++c) words[c] = c + 14;  // biases 19.. up to the partner's deltas 72
  words[59] = pair_word::kEnd;
  return words;
}
constexpr std::array<int, 60> kPairColumnWord = PairColumnWords();

// The cells of a row line before its CR: column 0 is the empty text before
// the leading comma.
std::vector<std::string_view> SplitCells(std::string_view line) {
  line = line.substr(0, line.find('\r'));
  std::vector<std::string_view> cells;
  for (;;) {
    const std::size_t comma = line.find(',');
    cells.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return cells;
    line.remove_prefix(comma + 1);
  }
}

// The number columns of a row line into `words`. A middle column that the
// line lacks reads 0; the text after the line's last comma always goes to the
// last column, as the tables have always been read.
template <std::size_t Columns, std::size_t Words>
void FillWords(const std::vector<std::string_view>& cells, const std::array<int, Columns>& columnWord,
               std::array<std::int32_t, Words>& words) {
  const std::size_t last = Columns - 1;
  for (std::size_t c = 0; c < last; ++c) {
    if (columnWord[c] < 0) continue;
    const bool present = c + 1 < cells.size();  // a comma follows it
    words[static_cast<std::size_t>(columnWord[c])] = present ? platform::ParseLeadingInt(cells[c]) : 0;
  }
  const std::string_view lastText = cells.size() > last ? cells[last] : cells.back();
  words[static_cast<std::size_t>(columnWord[last])] = cells.size() > 1 ? platform::ParseLeadingInt(lastText) : 0;
}

std::string CellText(const std::vector<std::string_view>& cells, std::size_t c) {
  return c < cells.size() ? std::string(cells[c]) : std::string();
}

BehaviorRow ParseCommonRow(std::string_view line) {
  const auto cells = SplitCells(line);
  BehaviorRow row;
  row.name = CellText(cells, 1);
  FillWords(cells, kCommonColumnWord, row.words);
  return row;
}

PairBehaviorRow ParsePairRow(std::string_view line) {
  const auto cells = SplitCells(line);
  PairBehaviorRow row;
  row.ownName = CellText(cells, 1);
  row.partnerName = CellText(cells, 2);
  FillWords(cells, kPairColumnWord, row.words);
  return row;
}

bool IsRowLine(std::string_view line) { return !line.empty() && line.front() == ','; }

// The name an entry line gives: its text up to the first comma or the CR.
std::string EntryName(std::string_view line) {
  return std::string(line.substr(0, line.find_first_of(",\r")));
}

// Groups of entry lines, each followed by the row lines its entries share;
// the first two lines are headers. Row lines before the first entry belong to
// nothing and are dropped. Each group's row count is set once, when the group
// ends, so the load stays linear in the file however the lines are grouped.
template <typename Row, typename ParseRow>
ActionTable<Row> BuildTable(const std::vector<std::string>& lines, ParseRow parseRow) {
  ActionTable<Row> table;
  std::size_t groupStart = 0;  // the first entry of the current group
  const auto endGroup = [&table, &groupStart] {
    for (std::size_t e = groupStart; e < table.entries.size(); ++e) {
      table.entries[e].rowCount = static_cast<int>(table.rows.size()) - table.entries[e].firstRow;
    }
    groupStart = table.entries.size();
  };
  bool inRows = true;
  for (std::size_t n = 2; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (!IsRowLine(line)) {
      if (inRows) endGroup();
      inRows = false;
      table.entries.push_back({EntryName(line), static_cast<int>(table.rows.size()), 0});
      continue;
    }
    inRows = true;
    if (table.entries.empty()) continue;
    table.rows.push_back(parseRow(line));
  }
  endGroup();
  return table;
}

// Bounds far beyond any table of the game (the biggest has some 200 lines of
// 22 KiB), so that no file can make the loaders take much memory or time.
constexpr std::uintmax_t kMaxTableFileBytes = 1 << 20;
constexpr std::size_t kMaxTableLines = 8192;

// The unscrambled lines of table `name` (each keeps its CR); nothing, after
// the open-error box, when the file cannot be read or is bigger than any
// table, or after the damage box when it has more lines than any table.
std::optional<std::vector<std::string>> ReadPlainLines(const std::string& name, std::string& path) {
  path = DataFilePath(name, kDataKindTable);
  const std::optional<std::string> bytes =
      platform::Files::ReadFile(platform::GamePath::Resolve(path), kMaxTableFileBytes);
  if (!bytes) {
    ReportFileOpenError(path);
    return std::nullopt;
  }
  std::vector<std::string> lines;
  std::string_view rest = *bytes;
  while (!rest.empty()) {
    if (lines.size() == kMaxTableLines) {
      ReportFileDamaged(path);
      return std::nullopt;
    }
    const std::size_t lf = rest.find('\n');
    lines.push_back(DecodeLine(rest.substr(0, lf), kScrambledLineKind));
    if (lf == std::string_view::npos) break;
    rest.remove_prefix(lf + 1);
  }
  return lines;
}

// Reads behaviour or pair table `name` into `table`. A file that is not laid
// out as one (its headers missing, or not one row for any entry) is reported
// as damaged and gives false, so a garbled file cannot leave every hamster
// without actions.
template <typename Row, typename ParseRow>
bool LoadActionTable(const std::string& name, ParseRow parseRow, ActionTable<Row>& table) {
  std::string path;
  const auto lines = ReadPlainLines(name, path);
  if (!lines) return false;
  ActionTable<Row> read = BuildTable<Row>(*lines, parseRow);
  const bool headersOk = lines->size() >= 2 && !IsRowLine((*lines)[0]) && !IsRowLine((*lines)[1]);
  if (!headersOk || read.rows.empty()) {
    ReportFileDamaged(path);
    return false;
  }
  table = std::move(read);
  return true;
}

void StepProgress(int times) {
  for (int i = 0; i < times; ++i) StepSplashProgress();
}

}  // namespace

std::string PairTableName(int mode) { return "Nibnib" + std::to_string(mode); }

const PairActionTable& PairTableForMode(int mode) {
  const int m = mode >= 1 && mode <= kPairModes ? mode : kDefaultPairMode;
  return g_PairActions[static_cast<std::size_t>(m - 1)];
}

bool LoadCommonActions() {
  if (!LoadActionTable("PIPBEH", ParseCommonRow, g_CommonActions)) return false;
  // Two steps for the header and the allocation, three more through the rows.
  StepProgress(g_CommonActions.rows.size() >= 3 ? 5 : 2);
  return true;
}

bool LoadPairActions() {
  std::array<PairActionTable, kPairModes> tables;
  for (int m = 1; m <= kPairModes; ++m) {
    if (!LoadActionTable(PairTableName(m), ParsePairRow, tables[static_cast<std::size_t>(m - 1)])) return false;
    StepProgress(1);
  }
  g_PairActions = std::move(tables);
  return true;
}

bool LoadSoundTable() {
  std::string path;
  const auto lines = ReadPlainLines("SOUND", path);
  if (!lines) return false;
  std::vector<SoundTableRow> rows;
  for (const std::string& line : *lines) {
    const std::string_view text = std::string_view(line).substr(0, line.find('\r'));
    const std::size_t comma = text.find(',');
    SoundTableRow row;
    row.action = std::string(text.substr(0, comma));
    if (comma != std::string_view::npos) row.file = std::string(text.substr(comma + 1));
    rows.push_back(std::move(row));
  }
  g_SoundTable = std::move(rows);
  return true;
}

const SoundTableRow* FindSoundRow(std::string_view action) {
  for (const SoundTableRow& row : g_SoundTable) {
    if (row.action == action) return &row;
  }
  return nullptr;
}
