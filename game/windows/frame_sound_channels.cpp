/*
 * Ties the sound channels' creation and deletion to one object's lifetime.
 */
#include "game/windows/frame_sound_channels.h"

#include "pet/sound_channel.h"

FrameSoundChannels::FrameSoundChannels() { CreateSoundChannels(); }

FrameSoundChannels::~FrameSoundChannels() { DeleteSoundChannels(); }
