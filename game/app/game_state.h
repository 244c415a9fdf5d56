#pragma once

// The game's process-wide state. The settings file holds most of it
// (settings.h); the cage world keeps its own share (speed, window size, sound
// switches, shop level, the walking hamster), declared in the pet headers
// included here so that a window needs only this one.

#include <string>

#include "pet/life_constants.h"   // g_nShopLevel
#include "pet/message_box.h"      // g_bMessageBoxOpen
#include "pet/room_globals.h"     // g_nSpeed, g_bBigFrame, g_bHiddenDisplay, the walking hamster
#include "pet/sound_shortcuts.h"  // g_bBgm, g_bSe

// A modal dialog or a confirmation of the game is open: the game clock and
// the shown cage stand still.
extern bool g_bModalOpen;
// The screen is 640 x 480 or smaller: the main window stays small.
extern bool g_bSmallScreen;
// The cage shown in the main window, 0..7.
extern int g_nCurrentCage;
// The menu panel and the cage dialog are meant to be shown.
extern bool g_bMainShow;
extern bool g_bCageShow;
// The program's folder, the prefix of the action motion paths.
extern std::string g_strProgramDir;
