#pragma once

// The sound effects: button clicks, the scenes' jingles and the hamsters'
// action sounds. Short and soft.

#include "content/sounds/synth.h"

namespace sound {

// Buttons and clicks.
Buffer Se01();       // navigation: a soft wooden tick
Buffer Se02();       // commands and closing: a two-note "po-pin"
Buffer Pipu();       // a pet tab or hamster icon: a cute "pi-pu"
Buffer Gacha();      // the main window double-clicked: a capsule toy's rattle and pop
Buffer CageClink();  // another cage chosen: the clink of a little wire door

// Scenes.
Buffer Birth();      // babies: a rising, sparkling jingle
Buffer Grow();       // babies grown up: a bright climbing tune
Buffer Death();      // a hamster has died: a slow, gentle falling phrase
Buffer Desertion();  // a hamster runs off: pattering feet and a puzzled two notes
Buffer Clean();      // cleaning: brush swishes and a sparkle
Buffer Snack(int kind);  // the snacks 1 to 5: a happy jingle with nibbling

// The hamsters' action sounds.
Buffer Squeak(int kind);  // 1 to 3: soft little squeaks
Buffer Nibble();
Buffer Rustle();
Buffer Dig();
Buffer Wheel();
Buffer Drink();
Buffer Hop();
Buffer Sniff();
Buffer Snooze();  // slow, soft breathing with a tiny whistle
Buffer Climb();   // little paws tapping up wooden rungs

}  // namespace sound
