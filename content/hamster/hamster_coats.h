#pragma once

// The hamster's coats: one picture per coat texture stem, painted onto the parts
// of the body model by where each texel lands on the body.

#include <cstdint>
#include <string>
#include <vector>

#include "content/hamster/hamster_body.h"

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0..255
};

enum class CoatPattern {
    Solid,
    Piebald,       // dark patches on a light coat
    Panda,         // light coat, dark band, ears and eye patches
    Band,          // a light band round the middle
    Ticked,        // agouti ticking, dark dorsal stripe
    DorsalStripe,  // one dark stripe along the back
    Tortoiseshell, // patches of three colours
    Tiger,         // dark stripes across the back
};

struct Coat {
    std::string stem;
    Rgb top;             // the back
    Rgb belly;           // belly, chin and muzzle
    CoatPattern pattern = CoatPattern::Solid;
    Rgb mark;            // the pattern's first colour
    Rgb mark2;           // the pattern's second colour (tortoiseshell)
    double amount = 0.5; // how much of the coat the pattern covers (0..1)
    double place = 0.0;  // where the pattern sits (pattern-specific, -1..1)
    uint32_t seed = 1;
};

// Every coat texture stem the game can give, with its look.
const std::vector<Coat>& HamsterCoats();
// The coat with that stem; throws std::out_of_range when there is none.
const Coat& CoatByStem(const std::string& stem);

// A top-down 24-bit picture: width x height pixels of r, g, b.
struct CoatPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// Paints the coat over the body's texture layout. Every pixel is opaque for both
// programs: never pure black, never near-white (all channels 248 or more).
CoatPicture PaintCoat(const HamsterBody& body, const Coat& coat);

// Writes the picture as the game's texture files hold it: 24-bit BMP data,
// bottom row first.
void WriteCoatFile(const std::string& path, const CoatPicture& picture);
