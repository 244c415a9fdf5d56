#pragma once

// The cage's own view for the pictures the dialogs draw (the turning preview,
// the layout view): a keyed 470 x 476 picture seen by the cage's camera.

#include "engine/camera.h"
#include "engine/primitive_list.h"
#include "engine/rasterizer.h"
#include "platform/core/picture16.h"

struct RoomView {
  CCamera camera;
  CPrimitiveList list;
  CRasterizer rasterizer;
  platform::Picture16 picture;

  // farDepth: the depth beyond which nothing is drawn.
  bool Init(float farDepth);
};
