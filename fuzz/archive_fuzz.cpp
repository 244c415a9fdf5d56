// Archives: the input is both a list of reads and the bytes they read. Once a
// read fails every later one fails; whatever was read, written back with the
// same calls, reads back the same.
#include <algorithm>
#include <cstring>
#include <variant>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/core/archive.h"

namespace {

using Value = std::variant<std::uint8_t, std::int8_t, std::uint16_t, std::int16_t, std::uint32_t, std::int32_t, float,
                           std::string>;

// Read number `op` (0..8) from the archive.
Value Read(platform::ArchiveReader& in, std::uint8_t op, std::size_t limit) {
  switch (op % 9) {
    case 0: return in.ReadU8();
    case 1: return in.ReadI8();
    case 2: return in.ReadU16();
    case 3: return in.ReadI16();
    case 4: return in.ReadU32();
    case 5: return in.ReadI32();
    case 6: return in.ReadFloat();
    case 7: return in.ReadString(limit);
    default: return in.ReadBytes(limit);
  }
}

void Write(platform::ArchiveWriter& out, std::uint8_t op, const Value& value) {
  switch (op % 9) {
    case 0: out.WriteU8(std::get<std::uint8_t>(value)); break;
    case 1: out.WriteI8(std::get<std::int8_t>(value)); break;
    case 2: out.WriteU16(std::get<std::uint16_t>(value)); break;
    case 3: out.WriteI16(std::get<std::int16_t>(value)); break;
    case 4: out.WriteU32(std::get<std::uint32_t>(value)); break;
    case 5: out.WriteI32(std::get<std::int32_t>(value)); break;
    case 6: out.WriteFloat(std::get<float>(value)); break;
    case 7: out.WriteString(std::get<std::string>(value)); break;
    default: out.WriteBytes(std::get<std::string>(value)); break;
  }
}

bool SameBits(const Value& a, const Value& b) {
  if (const float* x = std::get_if<float>(&a)) {
    const float* y = std::get_if<float>(&b);
    return y && std::memcmp(x, y, sizeof *x) == 0;
  }
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // First byte: how many reads; then one byte each: which read (and its length limit).
  if (size == 0) return 0;
  const std::size_t reads = std::min<std::size_t>(data[0] % 32, size - 1);
  const std::uint8_t* ops = data + 1;
  platform::ArchiveReader in(fuzz::Bytes(data + 1 + reads, size - 1 - reads));
  std::vector<Value> values;
  bool failed = false;
  for (std::size_t i = 0; i < reads; ++i) {
    Value value = Read(in, ops[i], ops[i] / 9 * 300u);
    if (failed) FUZZ_CHECK(in.Failed() && in.Remaining() == 0);
    failed = in.Failed();
    if (!failed) values.push_back(std::move(value));
  }
  platform::ArchiveWriter out;
  for (std::size_t i = 0; i < values.size(); ++i) Write(out, ops[i], values[i]);
  platform::ArchiveReader back(out.Bytes());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string* bytes = std::get_if<std::string>(&values[i]);
    const std::size_t limit = ops[i] % 9 == 8 ? bytes->size() : SIZE_MAX;
    FUZZ_CHECK(SameBits(Read(back, ops[i], limit), values[i]));
    FUZZ_CHECK(!back.Failed());
  }
  FUZZ_CHECK(back.Remaining() == 0);
  return 0;
}
