/*
 * Checks the BMP decoder against pictures built in memory, so that the expected pixels are known
 * exactly. Good files must give opaque pixels with the top row first, and damaged ones must fail
 * and leave an empty Dib. The colour count is tested on bare headers, without any pixels.
 */
#include "game/controls/dib.h"

#include <gtest/gtest.h>

#include <string>

#include "game/controls/tests/picture_fixture.h"

namespace {

bool Decode(const Bytes& bytes, Dib& dib) { return DecodeDib({bytes.data(), bytes.size()}, dib); }

TEST(Dib, GoodPicturesDecodeTopRowFirstWhateverTheStoredOrder) {
  struct Case {
    const char* name;
    std::uint32_t bits;
    bool topDown;
  };
  for (const Case& c : {Case{"24 bottom-up", 24, false}, Case{"24 top-down", 24, true}, Case{"32 bottom-up", 32, false}}) {
    SCOPED_TRACE(c.name);
    Dib dib;
    ASSERT_TRUE(Decode(BmpBytes(5, 3, c.bits, Pattern, c.topDown), dib));
    EXPECT_EQ(dib.width, 5);
    EXPECT_EQ(dib.height, 3);
    EXPECT_TRUE(dib.colours.empty());
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) EXPECT_EQ(dib.At(x, y), 0xFF000000u | Pattern(x, y)) << x << "," << y;
    }
  }
}

TEST(Dib, EightBitPictureWithNoUsedCountTakesAFullTable) {
  Dib dib;
  ASSERT_TRUE(Decode(BmpBytes(3, 2, 8, [](int x, int y) { return static_cast<std::uint32_t>(10 * x + y); }), dib));
  EXPECT_EQ(dib.colours.size(), 256u);
  EXPECT_EQ(dib.At(2, 1), 0xFF151515u);  // index 21, grey 21
}

TEST(Dib, IndexPastAShortTableIsBlack) {
  Bytes bytes = BmpBytes(2, 1, 8, [](int x, int) { return x == 0 ? 1u : 200u; });
  // Only the announced count shrinks; the file still holds 256 entries, so index 200 is black
  // because of the header and not for want of bytes.
  PutU32(bytes, kAtColoursUsed, 16);
  Dib dib;
  ASSERT_TRUE(Decode(bytes, dib));
  EXPECT_EQ(dib.colours.size(), 16u);
  EXPECT_EQ(dib.At(0, 0), 0xFF010101u);
  EXPECT_EQ(dib.At(1, 0), 0xFF000000u);
}

TEST(Dib, ColourCountFollowsTheHeader) {
  EXPECT_EQ(GetDibColorCount(nullptr), -1);
  struct Case {
    std::uint32_t bits;
    std::uint32_t used;
    int count;
  };
  // With no used count, up to 8 bits give 2 to the power of the bits, 16 and 32 bits give 3, and
  // 24 bits give none. A used count wins over these, capped at 65535.
  for (const Case& c : {Case{1, 0, 2}, Case{4, 0, 16}, Case{8, 0, 256}, Case{16, 0, 3}, Case{24, 0, 0}, Case{32, 0, 3},
                        Case{8, 12, 12}, Case{24, 5, 5}, Case{8, 0xFFFFFFFFu, 65535}}) {
    BmpHeader header;
    header.bitCount = c.bits;
    header.coloursUsed = c.used;
    EXPECT_EQ(GetDibColorCount(&header), c.count) << c.bits << " bits, used " << c.used;
  }
}

// Every damaged or hostile file decodes to nothing and leaves nothing behind.
TEST(Dib, DamagedAndHostileFilesAreRefused) {
  for (const NamedBytes& c : DamagedAndHostileBmps()) {
    Dib dib;
    // A stale width shows that a refused file resets the Dib.
    dib.width = 99;
    EXPECT_FALSE(Decode(c.bytes, dib)) << c.name;
    EXPECT_TRUE(dib.IsEmpty()) << c.name;
    EXPECT_EQ(dib.width, 0) << c.name;
  }
}

}  // namespace
