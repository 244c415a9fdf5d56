#pragma once

// A cage furnished as a player might furnish it: objects of every kind the
// catalogue holds, each in a cell and facing the layout dialog's rules allow,
// shelves and ladders among them.

#include <string>

class CRoom;

// Fills the empty room with up to `objects` things besides floor plates, by
// the game's placement rules, drawn with platform::Rand. False when the
// placement table cannot be read.
bool FurnishAtRandom(CRoom& room, int objects);

// What stands where, one "type@(x,y,z)/facing" after another.
std::string DescribeLayout(const CRoom& room);
