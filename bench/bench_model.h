#pragma once

#include "engine/model.h"
#include "engine/motion.h"
#include "engine/texture.h"

// A stand-in for a game figure at the engine's usual load, built in memory: a
// chain of ten round segments (about 1,000 polygons), each carried by its own
// bone, a 256 x 256 coat texture with transparent spots (the game's key texel
// 0xFFFF) and a 40-frame motion that bends every bone.
struct BenchFigure {
    CModel model;
    CMotion motion;
    CTexture texture;
};

// Fills the figure; false if any part of it could not be built.
bool BuildBenchFigure(BenchFigure& figure);
