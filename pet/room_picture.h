#pragma once

// The cage's pictures: the rendered picture, its background and the half-size
// copy for the small main window, all 16-bit RGB555 with 0xFFFF as the key.

#include <cstdint>
#include <string>

#include "platform/core/picture16.h"

inline constexpr int kRoomWidth = 470;
inline constexpr int kRoomHeight = 476;
inline constexpr int kRoomHalfWidth = 235;
inline constexpr int kRoomHalfHeight = 238;
inline constexpr std::uint16_t kRoomKeyColour = 0xFFFF;
// 2.0 in 16.16: (470 << 16) / 235 and (476 << 16) / 238.
inline constexpr std::int32_t kHalfStep = 0x20000;

// Nearest-neighbour copy of 16-bit pixels. Pitches are in pixels; start and
// steps in 16.16 fixed point. Row r of the destination takes source row
// (startY + r * stepY) >> 16; its pixel c the column (startX + c * stepX) >> 16.
// Callers keep every source pixel so addressed inside the source picture.
void StretchBlt16(const std::uint16_t* source, std::uint16_t* destination, int sourcePitch, int destinationPitch,
                  std::int32_t startX, std::int32_t startY, std::int32_t stepX, std::int32_t stepY, int width,
                  int height);

// Reads a cage background, a BMP of exactly 470 x 476 pixels with 8 or 24 bits
// per pixel, uncompressed or (8 bits, bottom-up) run-length encoded, into back
// (created at that size). Uncompressed rows may be stored bottom-up or
// top-down. Pixels of 0x7FFF become the key 0xFFFF. A file of another depth or
// compression is no picture of ours but still a background: it stays black,
// with a debugger trace. False, with back released, when the file cannot be
// read, is no BMP, has another size, is shorter than its rows or holds
// run-length codes cut off before the picture's end.
bool LoadBackgroundBmp(platform::Picture16& back, const std::string& path);

// A rectangle of picture pixels, right and bottom exclusive.
struct PictureArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool IsEmpty() const { return left >= right || top >= bottom; }
  bool operator==(const PictureArea&) const = default;
};
PictureArea WholePicture(const platform::Picture16& picture);
// The smallest area holding both (an empty one adds nothing).
PictureArea Union(const PictureArea& a, const PictureArea& b);

void FillArea(platform::Picture16& picture, const PictureArea& area, std::uint16_t value);
// Every key-coloured pixel of picture within area takes the pixel of back at
// the same place. The two pictures have one size; area lies within them.
void ComposeWithBackground(platform::Picture16& picture, const platform::Picture16& back, const PictureArea& area);

// The half-size copy of a full cage picture: half pixel (x, y) is picture pixel
// (2x, 2y). half is created at 235 x 238 when it is not yet.
void MakeHalfSizeCopy(const platform::Picture16& picture, platform::Picture16& half);
// The half pixels whose picture pixels lie within the area.
PictureArea HalfSizeArea(const PictureArea& area);
// Only the half pixels of HalfSizeArea(area) are copied; half exists.
void MakeHalfSizeCopy(const platform::Picture16& picture, platform::Picture16& half, const PictureArea& area);
