#pragma once

// The desktop program's textures: *.t files are 24-bit BMP files under another
// name, converted to 16-bit texels with this program's own colour rule.

#include <cstdint>
#include <filesystem>

class CTexture;

// The texel of one colour: each channel round(31 c / 255); pure white and pure
// black become 0, the transparent texel; any other colour that would come out
// as 0 gets 1 in its strongest channel (red, then green, then blue on ties).
std::uint16_t DesktopTexel(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// True when the file is such a picture and the texture now holds it; a failed
// load leaves the texture empty.
bool LoadTextureFile(CTexture& texture, const std::filesystem::path& path);
