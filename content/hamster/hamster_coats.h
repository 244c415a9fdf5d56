#pragma once

// The hamster's coats: one picture per coat texture stem, painted onto the parts
// of the body model by where each texel lands on the body.

#include <cstdint>
#include <string>
#include <vector>

#include "content/hamster/hamster_body.h"
#include "content/kit/bmp_writer.h"

// A colour being mixed, channels 0..255.
struct Colour {
    double r = 0, g = 0, b = 0;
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
    Colour top;             // the back
    Colour belly;           // belly, chin and muzzle
    CoatPattern pattern = CoatPattern::Solid;
    Colour mark;            // the pattern's first colour
    Colour mark2;           // the pattern's second colour (tortoiseshell)
    double amount = 0.5; // how much of the coat the pattern covers (0..1)
    double place = 0.0;  // where the pattern sits (pattern-specific, -1..1)
    uint32_t seed = 1;
};

// Every coat texture stem the game can give, with its look.
const std::vector<Coat>& HamsterCoats();
// The coat with that stem; throws std::out_of_range when there is none.
const Coat& CoatByStem(const std::string& stem);

// Paints the coat over the body's texture layout. Every pixel is opaque for both
// programs: never pure black, never near-white (all channels 248 or more).
RgbPicture PaintCoat(const HamsterBody& body, const Coat& coat);
