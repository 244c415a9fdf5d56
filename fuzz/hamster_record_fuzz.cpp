// Hamster records: a refused file leaves the record as it was; a read one
// writes bytes that read back as the same record, and as the same bytes.
#include <string>

#include "fuzz/support/fuzz_support.h"
#include "pet/hamster_record.h"

namespace {

// Every stored field (the file's bytes) and what the record keeps of its own.
std::string Describe(const CHamsterRecord& record) {
  return record.ToBytes() + "|" + record.GetFolder() + "|" + std::to_string(record.GetSlot()) + "|" +
         std::to_string(record.GetBirth());
}

CHamsterRecord Before() {
  CHamsterRecord record;
  record.SetFolder("c");
  record.SetSlot(1);
  record.SetName("before");
  record.SetVitality(77);
  record.SetTexture("b3");
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CHamsterRecord record = Before();
  const std::string before = Describe(record);
  if (!record.FromBytes(fuzz::Bytes(data, size))) {
    FUZZ_CHECK(Describe(record) == before);
    return 0;
  }
  const std::string written = record.ToBytes();
  CHamsterRecord back = Before();
  FUZZ_CHECK(back.FromBytes(written));
  FUZZ_CHECK(Describe(back) == Describe(record));
  FUZZ_CHECK(back.ToBytes() == written);
  return 0;
}
