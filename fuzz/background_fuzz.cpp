// Cage backgrounds: a refused file leaves no background; a read one is the
// cage's size.
#include "fuzz/support/fuzz_support.h"
#include "pet/room_picture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = fuzz::GamePath("background.qd");
  fuzz::WriteFile(path, fuzz::Bytes(data, size));
  platform::Picture16 back;
  FUZZ_CHECK(back.Create(4, 4, 0x1234));
  if (!LoadBackgroundBmp(back, path.string())) {
    FUZZ_CHECK(!back.IsCreated());
    return 0;
  }
  FUZZ_CHECK(back.Width() == kRoomWidth && back.Height() == kRoomHeight);
  return 0;
}
