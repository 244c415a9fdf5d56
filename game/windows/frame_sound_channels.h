#pragma once

// The game's five sound channels, for as long as the main frame lives: made
// in the order music, slot 0 and slot 1 action sounds, "se01", effects (the
// first opens the sound device), and deleted in the same order.

class FrameSoundChannels {
 public:
  FrameSoundChannels();
  ~FrameSoundChannels();
  FrameSoundChannels(const FrameSoundChannels&) = delete;
  FrameSoundChannels& operator=(const FrameSoundChannels&) = delete;
};
