#pragma once

// A climber near the top of a ladder is drawn with the level it reaches,
// over that level's floor plates. Where a plate lies between a part of it and
// the camera, as at the landing of a ladder that climbs toward the camera,
// the plate hides that part: its polygons are left out of the picture.

#include <cstdint>
#include <vector>

#include "engine/vector3.h"

class CModel;

// Marks in `hidden` (one entry per polygon of the posed `model`; entries set
// already stay set) each polygon whose middle the camera, which looks along
// -`toCamera`, sees through one of the posed `plates`. Leaves `hidden` empty
// when no polygon is marked; true when some is.
bool HidePolygonsBehindPlates(CModel& model, const std::vector<CModel*>& plates, const CVector3& toCamera,
                              std::vector<std::uint8_t>& hidden);
