#pragma once

// The layout view's picture without its widget: the cage's floor plates,
// objects and markers (no hamsters) drawn with the cage's own camera into a
// 470 x 476 picture, level by level, plates first; every figure shows the
// first frame of its motion. Composed over the dialog's background at the
// view's size, only the figures cover it.

#include "game/rules/cube_picker.h"
#include "pet/grid_pos.h"
#include "pet/room_view.h"

class CCellGrid;

// The corners of the cube as the layout view (186 x 188) shows it; the
// dialog's background draws the cube there.
inline constexpr CubeCorners kLayoutViewCorners{{92, 80}, {92, -22}, {184, 131}, {183, 28}, {1, 131}, {1, 28}, {92, 182}};
inline CCubePicker LayoutViewPicker() { return CCubePicker(kLayoutViewCorners); }

// The picker's axes turned a quarter against the grid's: x' = y, y' = 2 - x.
GridPos GridCellOfPick(const CubeCell& pick);

class CLayoutScene {
public:
    // The picture and the camera; false when the picture cannot be had.
    bool Init();
    bool IsReady() const { return m_view.picture.IsCreated(); }

    // Draws the grid's contents into the picture; a null grid leaves it empty.
    void Render(CCellGrid* grid);
    const platform::Picture16& Picture() const { return m_view.picture; }
    // The background with the figures over it, at the background's size.
    void Compose(const platform::Picture16& background, platform::Picture16& out) const;

    CCamera& Camera() { return m_view.camera; }

private:
    void Flush();

    RoomView m_view;
};
