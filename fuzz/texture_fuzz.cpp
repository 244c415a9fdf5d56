// The game's texture loader: a refused file leaves the texture empty; a read
// one is a 16-bit picture no bigger than textures may be.
#include "engine/texture.h"
#include "fuzz/support/fuzz_support.h"
#include "pet/texture_bmp.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path path = fuzz::GamePath("texture.qd");
  fuzz::WriteFile(path, fuzz::Bytes(data, size));
  CTexture texture;
  FUZZ_CHECK(texture.Create(8, 8, CTexture::kFormat16) == 1);
  if (LoadTextureBmp(texture, path.string()) != 0) {
    FUZZ_CHECK(texture.m_pPixels == nullptr && texture.Width() == 0 && texture.AllocationBytes() == 0);
    return 0;
  }
  FUZZ_CHECK(texture.Format() == CTexture::kFormat16 && texture.Width() > 0 && texture.Height() > 0);
  FUZZ_CHECK(static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) <=
             CTexture::kMaxTexels);
  return 0;
}
