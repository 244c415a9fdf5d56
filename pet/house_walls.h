#pragma once

// A closed house hides whatever is inside its walls from every side. The
// render list orders polygons by depth alone, which for a house's few big
// walls and a hamster's many small polygons does not always tell what is
// in front: a hamster walking in through the door would show through the
// walls. Its polygons inside them are left out of the picture instead.

#include <cstdint>
#include <vector>

class CFigure;
class CModel;

// The cottage and the round hut (classes 400 and 500).
bool IsClosedHouse(const CFigure* object);

// Sets `hidden` to one entry per polygon of the posed `model` (a figure
// placed in the room), 1 for each whose middle lies inside the walls of the
// posed `house` model, 0 for the rest. False, with `hidden` cleared, when
// none does.
bool FindPolygonsInsideHouse(CModel& model, CModel& house, std::vector<std::uint8_t>& hidden);
