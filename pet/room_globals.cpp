/*
 * Defines the rooms' shared state; destroying the walking hamster needs its full type here.
 */
#include "pet/room_globals.h"

#include "pet/hamster_figure.h"

int g_nSpeed = 2;
bool g_bBigFrame = true;
bool g_bHiddenDisplay = false;

std::unique_ptr<CHamsterFigure> g_pWalkingHamster;
int g_nWalkingCage = -1;
int g_nWalkingSlot = -1;
