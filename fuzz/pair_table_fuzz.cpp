// The pair tables, all ten or none: one damaged table leaves every loaded one
// as it was; read ones give every entry a block of rows inside its table.
#include "fuzz/table_fuzz_support.h"

namespace {

std::string RowName(const PairBehaviorRow& row) {
  return row.ownName + " " + row.partnerName + " " + std::to_string(row.EndsMeeting());
}

std::vector<std::string> DescribeAll() {
  std::vector<std::string> lines;
  for (int m = 1; m <= kPairModes; ++m) {
    for (std::string& line : fuzz::Describe(PairTableForMode(m), RowName)) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const int result = fuzz::Initialize(nullptr);
  for (int m = 1; m < kPairModes; ++m) fuzz::WriteGameFile("dat/" + PairTableName(m) + ".qd", fuzz::SmallActionTable());
  return result;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ForgetMessages();
  const std::string last = "dat/" + PairTableName(kPairModes) + ".qd";
  fuzz::WriteGameFile(last, fuzz::SmallActionTable());
  FUZZ_CHECK(LoadPairActions());
  const auto before = DescribeAll();

  fuzz::WriteGameFile(last, fuzz::Bytes(data, size));
  if (!LoadPairActions()) {
    FUZZ_CHECK(DescribeAll() == before);
    FUZZ_CHECK(fuzz::Messages().Log().size() == 1);
    return 0;
  }
  for (int m = 1; m <= kPairModes; ++m) fuzz::CheckBlocks(PairTableForMode(m));
  return 0;
}
