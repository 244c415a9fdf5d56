#pragma once

// The background music: gentle loops that play round without a seam.

#include "content/sounds/synth.h"

namespace sound {

Buffer MainTheme();     // the cage: a music-box waltz over a soft pad
Buffer DataTheme();     // naming and the data sheet: a calm kalimba tune
Buffer OptionTheme();   // options: glockenspiel over slow chords
Buffer LayoutTheme();   // laying out the cage: a bouncy marimba
Buffer ShopTheme();     // the shop: a cheerful plucked tune

}  // namespace sound
