#pragma once

#include <cstdint>
#include <string>

// Writes a 16-bit RGB555 picture (bit 15 ignored) as an 8-bit RGB PNG file. The
// file appears whole or not at all: it is written beside the target and renamed
// over it. Returns false, with the reason in error, when it cannot be written.
bool WritePng555(const std::string& path, const std::uint16_t* pixels, int width, int height, int pitch,
                 std::string& error);
