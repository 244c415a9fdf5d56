#pragma once

// Where each vertex of a posed model lies in the room.

#include <vector>

#include "engine/vector3.h"

class CModel;

// One entry per vertex of `model`, as its bones place it now.
std::vector<CVector3> WorldVertices(CModel& model);
