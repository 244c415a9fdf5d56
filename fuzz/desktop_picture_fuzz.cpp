// The desktop program's pictures and textures (uncompressed 8- and 24-bit BMP
// files; a *.t texture is a 24-bit one): any file reads without harm; a read
// picture holds the rows its size says, every pixel has a colour, and a tip
// made of it keeps that size; a refused texture stays empty.
#include "desktop/runtime/bmp_image.h"
#include "desktop/runtime/masked_image.h"
#include "desktop/runtime/texture_file.h"
#include "engine/texture.h"
#include "fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::GamePath("picture.bmp");
  fuzz::WriteFile(file, fuzz::Bytes(data, size));

  CTexture texture;
  if (!LoadTextureFile(texture, file)) {
    FUZZ_CHECK(texture.m_pPixels == nullptr);
  } else {
    FUZZ_CHECK(texture.Width() > 0 && texture.Height() > 0 && texture.m_pPixels != nullptr);
  }

  const std::unique_ptr<BmpImage> picture = LoadBmpFile(file);
  if (!picture) return 0;
  FUZZ_CHECK(picture->width > 0 && picture->height > 0 && picture->width <= kMaxPictureSide &&
             picture->height <= kMaxPictureSide);
  FUZZ_CHECK(picture->bitCount == 8 || picture->bitCount == 24);
  FUZZ_CHECK(picture->stride >= static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->bitCount / 8));
  FUZZ_CHECK(picture->pixels.size() == picture->stride * static_cast<std::size_t>(picture->height));
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{picture->width - 1, picture->height - 1}}) picture->ColourAt(x, y);
  CMaskedImage tip;
  if (tip.SetImage(picture.get()) && tip.Convert(kTipKeyWhite)) {
    FUZZ_CHECK(tip.Width() == picture->width && tip.Height() == picture->height);
    tip.PixelAt(tip.Width() - 1, tip.Height() - 1);
    tip.MaskAt(0, 0);
  }
  return 0;
}
