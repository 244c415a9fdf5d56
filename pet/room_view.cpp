/*
 * Prepares a keyed picture and the camera, primitive list and rasterizer that draw into it; a
 * failed picture creation ends the setup before the other three are touched.
 */
#include "pet/room_view.h"

#include "engine/transform.h"
#include "pet/room_globals.h"
#include "pet/room_picture.h"

namespace {

constexpr float kCameraScale = 0.155f;
constexpr int kDepthBuckets = 10000;
constexpr float kNearDepth = 100.0f;
constexpr int kScreenOffsetX = 230;
constexpr int kScreenOffsetY = 243;

}  // namespace

bool RoomView::Init(float farDepth) {
  if (!picture.Create(kRoomWidth, kRoomHeight, kRoomKeyColour)) return false;
  rasterizer.SetMode(CRasterizer::kMode16);
  rasterizer.SetClip(0, kRoomHeight, 0, kRoomWidth);
  // The rasterizer draws into the picture's own pixels, so the picture has to be created first.
  rasterizer.SetTarget(picture.Pixels(), kRoomWidth);
  rasterizer.SetKeyTexel(kRoomKeyColour);
  camera.SetOrthographic(kCameraScale);
  camera.SetLocal(LookAt(g_RoomEye, g_RoomTarget, 0.0f));
  list.SetDepthBuckets(kDepthBuckets, kNearDepth, farDepth);
  list.SetScreenOffset(kScreenOffsetX, kScreenOffsetY);
  list.SetDrawAllKeyed(true);
  return true;
}
