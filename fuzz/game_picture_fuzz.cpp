// The game's pictures (dialog backgrounds, scenes and the other named 2D
// pictures, BMP bytes): any file decodes without harm; a refused one leaves
// the picture empty, a decoded one holds every pixel its size says.
#include "fuzz/support/fuzz_support.h"
#include "game/controls/dib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Dib dib;
  dib.width = 3;
  dib.pixels = {1, 2, 3};
  if (!DecodeDib(std::span<const std::uint8_t>(data, size), dib)) {
    FUZZ_CHECK(dib.IsEmpty() && dib.width == 0 && dib.height == 0 && dib.colours.empty());
    return 0;
  }
  FUZZ_CHECK(dib.width > 0 && dib.height > 0 && dib.width <= kDibMaxSide && dib.height <= kDibMaxSide);
  FUZZ_CHECK(dib.pixels.size() == static_cast<std::size_t>(dib.width) * static_cast<std::size_t>(dib.height));
  for (const std::uint32_t pixel : dib.pixels) FUZZ_CHECK((pixel >> 24) == 0xFF);
  return 0;
}
