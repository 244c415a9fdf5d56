#pragma once

#include <string>

class CTexture;

// The game's texture loader: a bottom-up, uncompressed 24-bit BMP file becomes a
// 16-bit RGB555 texture. Every pixel whose channels are all 248 or more becomes
// 0xFFFF, the texel the game's keyed drawing leaves out; every other value, black
// included, is drawn opaque.
//
// Returns 0 on success; -1 when the file cannot be opened or read, is not such a
// BMP, is shorter than its rows, or the texture cannot be made. Nothing is read
// past what the headers promise and the file holds; a failed load leaves the
// texture empty.
int LoadTextureBmp(CTexture& texture, const std::string& path);
