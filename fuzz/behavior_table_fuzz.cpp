// The common behaviour table: a refused file leaves the loaded table as it
// was; a read one gives every entry a block of rows inside the table.
#include "fuzz/table_fuzz_support.h"

namespace {

std::string RowName(const BehaviorRow& row) { return row.name + " " + std::to_string(row.StayFlag()); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ForgetMessages();
  fuzz::WriteGameFile("dat/PIPBEH.qd", fuzz::SmallActionTable());
  FUZZ_CHECK(LoadCommonActions());
  const auto before = fuzz::Describe(g_CommonActions, RowName);

  fuzz::WriteGameFile("dat/PIPBEH.qd", fuzz::Bytes(data, size));
  if (!LoadCommonActions()) {
    FUZZ_CHECK(fuzz::Describe(g_CommonActions, RowName) == before);
    FUZZ_CHECK(fuzz::Messages().Log().size() == 1);
    return 0;
  }
  fuzz::CheckBlocks(g_CommonActions);
  return 0;
}
