#pragma once

// One turning 3D figure (a hamster, a shop or layout object) over a dialog's
// picture. The figure is drawn with the room's camera into a 470 x 476
// picture; the picture shown is the dialog's background under the control,
// with the figure, scaled down to the control's size, over it. Only the
// figure covers the background. Plain C++: the dialog's widget turns the
// composed picture into pixels on screen.

#include <cstdint>
#include <memory>
#include <string>

#include "pet/room_view.h"

class CFigure;

class CPreviewRoom {
 public:
  CPreviewRoom();
  ~CPreviewRoom();
  CPreviewRoom(const CPreviewRoom&) = delete;
  CPreviewRoom& operator=(const CPreviewRoom&) = delete;

  // The empty figure, the picture and the camera. False when either cannot
  // be had; the dialog then runs without its preview.
  bool Init();
  bool IsReady() const;
  // Model and texture, placed on the centre cell of the ground floor. On
  // failure the figure has no usable model and nothing is drawn.
  bool LoadFigure(const std::string& modelPath, const std::string& texturePath);
  bool LoadMotion(const std::string& motionPath);
  // No figure: only the background shows.
  void ClearFigure();
  // The camera's scale (the dialogs pass 0.8 for hamsters, 0.4 or 0.36 for
  // objects).
  void SetScale(float scale);
  // Overrides the cell placement.
  void SetPosition(float x, float y, float z);
  // Turns the figure about the vertical axis.
  void SetAngle(float radians);

  // The next frame of the motion (by g_nSpeed frames, wrapping at the
  // motion's end), drawn into the picture. Only with model, texture and
  // motion.
  void Step();
  // The background with the figure over it, scaled to the background's size
  // (at most 470 x 476). Before any figure, the background alone.
  void Compose(const platform::Picture16& background, platform::Picture16& out) const;

  bool HasFigure() const;
  const platform::Picture16& GetPicture() const { return m_view.picture; }
  int GetFrame() const;

 private:
  void Empty();

  RoomView m_view;
  std::unique_ptr<CFigure> m_pFigure;
};

// Nearest-neighbour reduction of a figure picture (key 0xFFFF where there is
// no figure) over a background of the output's size: output pixel (x, y)
// takes picture pixel (x * 470 / w, y * 476 / h) in 16.16 steps, unless that
// is the key, and then the background's pixel.
void ComposePreview(const platform::Picture16& picture, const platform::Picture16& background,
                    platform::Picture16& out);
