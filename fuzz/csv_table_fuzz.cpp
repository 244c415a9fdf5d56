// The data tables' reader, which every CSV table of the game goes through: a
// refused file leaves the table as it was; every cell of a read one can be
// asked for.
#include <cstring>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "pet/csv_table.h"
#include "pet/line_scrambler.h"

namespace {

constexpr int kRows = 80;  // the biggest table the game reads
const std::string kPath = ".\\dat\\t.qd";

std::vector<std::string> RowsOf(const CsvTable& table) {
  std::vector<std::string> rows;
  for (int r = 0; r < table.RowCapacity(); ++r) rows.emplace_back(table.Row(r));
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ForgetMessages();
  CsvTable table(kRows);
  fuzz::WriteGameFile("dat/t.qd", EncodeLine("head,1\r") + "\n" + EncodeLine("(1,2),3,4\r") + "\n");
  FUZZ_CHECK(ReadCsv(table, kPath));
  const std::vector<std::string> before = RowsOf(table);

  fuzz::WriteGameFile("dat/t.qd", fuzz::Bytes(data, size));
  if (!ReadCsv(table, kPath)) {
    FUZZ_CHECK(RowsOf(table) == before);
    FUZZ_CHECK(fuzz::Messages().Log().size() == 1);
    return 0;
  }
  const int rows = CsvRowCount(table);
  const int columns = CsvColumnCount(table);
  FUZZ_CHECK(rows < kRows);
  for (int r = -1; r <= rows; ++r) {
    FUZZ_CHECK(std::strlen(table.Row(r < 0 ? 0 : r)) < kCsvRowChars);
    for (int c = -1; c <= columns && c < 300; ++c) {
      std::string cell;
      const bool found = GetCsvCell(r, c, cell, table);
      FUZZ_CHECK(found || cell.empty());
      CsvCellNumber(r, c, table);
      ParseCsvPair(r, c, table);
    }
  }
  return 0;
}
