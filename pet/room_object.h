#pragma once

#include <string>

#include "pet/figure.h"
#include "pet/grid_pos.h"

// Turn of a placed object about the vertical axis for its facing: 1 -> 0,
// 2 -> 4.71, 3 -> 3.14, 4 -> 1.57; 0 for any other value.
float FacingAngle(int facing);

inline constexpr int kFullTrayFood = 10;

// An object placed in a cell of a cage: its type, facing, cell and, for a food
// tray, the food left in it.
class CRoomObject : public CFigure {
public:
    CRoomObject(int type, int x, int y, int z, int facing);

    // Model, texture and motion, turned by the facing and placed at the cell.
    using CFigure::Load;
    bool Load(const std::string& modelPath, const std::string& texturePath, const std::string& motionPath);
    // Back to the motion Load gave it (after a play thing has played along).
    bool LoadOwnMotion() { return LoadMotion(m_ownMotionPath); }
    // Turn 1.57, placed again at the cell.
    bool ResetAngle();
    bool SetFrame(int frame) override;

    GridPos GetPos() const { return m_pos; }
    void SetPos(int x, int y, int z) { m_pos.Set(x, y, z); }
    int GetFacing() const { return m_nFacing; }
    int GetType() const { return m_nType; }
    int GetClass() const { return m_nType / 100 * 100; }

    bool IsEmpty() const { return m_nFood < 1; }
    void DecrementFood() { --m_nFood; }
    void FillFood() { m_nFood = kFullTrayFood; }

    int m_nFood = 0;             // units of food in a tray; 0 for other objects
    bool m_bEmptyModel = false;  // the room shows the tray's empty model
    GridPos m_pos;

private:
    std::string m_ownMotionPath;
};
