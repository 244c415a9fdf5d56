#pragma once

// Settings and state the rooms share with the rest of the game.

#include <array>
#include <memory>
#include <string_view>

#include "engine/vector3.h"
#include "pet/room.h"

class CHamsterFigure;

// Frames each tick advances the hamsters (1..3).
extern int g_nSpeed;
// The main window shows the full picture (else the half-size copy).
extern bool g_bBigFrame;
// The hidden display mode blacks the hamsters' coats in bands.
extern bool g_bHiddenDisplay;

// Where every room's camera stands and looks.
inline constexpr CVector3 g_RoomEye{1000.0f, 1000.0f, 1000.0f};
inline constexpr CVector3 g_RoomTarget{0.0f, 0.0f, 0.0f};
// Background picture names by cage index.
inline constexpr std::array<std::string_view, kRoomCount> g_RoomBackgrounds = {
    "b", "y", "p", "desk", "room", "mori", "yuhi", "sora"};

// The hamster out on the desktop (held by no room) and where it came from; -1
// when no walk runs.
extern std::unique_ptr<CHamsterFigure> g_pWalkingHamster;
extern int g_nWalkingCage;
extern int g_nWalkingSlot;
