/*
 * Checks the coat blending on pictures of one flat colour, where one expected value holds for the
 * whole scene. The first test follows the arithmetic through full, zero and half masks and past
 * both ends of the range. The second gives layers that do not fit and expects the scene untouched.
 */
#include "game/controls/scene_hamster.h"

#include <gtest/gtest.h>

namespace {

Dib Solid(int width, int height, std::uint32_t rgb) {
  Dib dib;
  dib.width = width;
  dib.height = height;
  dib.bitCount = 24;
  dib.pixels.assign(static_cast<std::size_t>(width * height), 0xFF000000 | rgb);
  return dib;
}

TEST(WearCoatTest, EachPixelTakesTheMasksShareOfTheChange) {
  struct Case {
    const char* what;
    std::uint32_t scene, mask, painted, worn, shown;
  };
  // The clamped cases go out of range on purpose: 240 + 128 = 368 stops at 255, and 16 - 128 =
  // -112 stops at 0.
  const Case cases[] = {
      {"all of the hamster", 0x604020, 0xFFFFFF, 0x604020, 0x2040A0, 0x2040A0},
      {"none of it", 0x123456, 0x000000, 0x604020, 0x2040A0, 0x123456},
      // A soft edge painted as half the coat, half the wall behind.
      {"half of it", 0x707070, 0x808080, 0x604020, 0x2040A0, 0x5070B0},
      {"bright past white stops at white", 0xF0F0F0, 0xFFFFFF, 0x000000, 0x808080, 0xFFFFFF},
      {"dark past black stops at black", 0x101010, 0xFFFFFF, 0x808080, 0x000000, 0x000000},
  };
  for (const Case& c : cases) {
    Dib scene = Solid(3, 2, c.scene);
    ASSERT_TRUE(WearCoat(scene, Solid(3, 2, c.mask), Solid(3, 2, c.painted), Solid(3, 2, c.worn))) << c.what;
    for (std::uint32_t pixel : scene.pixels) EXPECT_EQ(pixel, 0xFF000000 | c.shown) << c.what;
  }
}

TEST(WearCoatTest, ALayerOfAnotherSizeOrNoneChangesNothing) {
  const Dib layer = Solid(3, 2, 0x808080);
  // 2 x 3 has as many pixels as 3 x 2, so comparing pixel counts alone would let it through.
  for (const Dib& odd : {Solid(2, 3, 0x808080), Solid(3, 1, 0x808080), Dib{}}) {
    // The odd layer takes the place of mask, painted and worn in turn.
    for (int which = 0; which < 3; ++which) {
      Dib scene = Solid(3, 2, 0x123456);
      EXPECT_FALSE(WearCoat(scene, which == 0 ? odd : layer, which == 1 ? odd : layer, which == 2 ? odd : layer));
      EXPECT_EQ(scene.pixels, Solid(3, 2, 0x123456).pixels) << which;
    }
  }
  Dib empty;
  EXPECT_FALSE(WearCoat(empty, layer, layer, layer));
}

}  // namespace
