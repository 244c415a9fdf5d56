#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/pose_memo.h"
#include "engine/vector3.h"
#include "pet/grid_pos.h"

class CModel;
class CMotion;
class CTexture;

// World position of the centre of each cell, by cell index 9z + 3x + y:
// (700 (x - 1), 700 (z - 1), 700 (1 - y)). Cells are 700 units apart, the
// centre cell (1, 1, 1) is the origin, the level runs along world +Y.
extern const std::array<CVector3, kGridCellCount> CellPositionTable;

// A 3D object of the game: one body model with its texture and one motion,
// turned about the vertical axis and standing at the centre of a cell.
// Paths are the game's own (".\3d\object\..."), resolved against the program
// folder.
class CFigure {
public:
    CFigure();
    virtual ~CFigure();
    CFigure(const CFigure&) = delete;
    CFigure& operator=(const CFigure&) = delete;

    // Drops model, motion and texture; type, facing and frame stay, and the
    // figure can be loaded again.
    void Reset();

    // An empty model turned by 1.57, for a figure that gets its model later.
    virtual bool CreateEmpty();
    // Model and texture, with a fresh empty motion; turn 0.
    virtual bool Load(const std::string& modelPath, const std::string& texturePath);
    // Replaces model and texture. On success the old motion goes too (it was
    // bound to the old model); on failure the figure keeps what it had.
    bool LoadModel(const std::string& modelPath, const std::string& texturePath);
    // Binds the motion of a game path (read once for the whole program) and
    // makes it the figure's. On failure the previous motion stays in place.
    bool LoadMotion(const std::string& motionPath);
    // The same with a parsed motion.
    bool BindMotionFrom(const CMotion& parsed);
    // A motion of the figure's own to build the next one in, which
    // SwapInSpareMotion then makes the figure's motion (the old one becomes the
    // spare). Reusing the two spares the heap an allocation per motion.
    CMotion& SpareMotion();
    void SwapInSpareMotion();

    // Poses the model at the frame; false when not loaded.
    virtual bool SetFrame(int frame);

    // Turns the model; this also moves it back to the origin, so every turn is
    // followed by a placement.
    void SetAngle(float angle);
    void SetPosition(float x, float y, float z);
    // Moves to the centre of the cell; false (nothing moves) outside the grid.
    bool PlaceAtCell(int x, int y, int z);

    CModel* GetModel() const { return m_pModel.get(); }
    CMotion* GetMotion() const { return m_pMotion.get(); }
    CTexture* GetTexture() const { return m_pTexture.get(); }
    // What the figure last gave the cage's render list, for a figure that
    // stands still.
    CPoseMemo& PoseMemo() { return m_poseMemo; }

    int m_nType = 0;    // object type code (class + variant); set by derived classes
    int m_nFacing = 0;  // 1..4; set by derived classes
    int m_nFrame = 0;   // current frame of the motion, advanced by the owner
    bool m_bLoaded = false;
    float m_fAngle = 0.0f;

private:
    // Declared before the motion, which points at it and so must go first.
    std::unique_ptr<CModel> m_pModel;
    std::unique_ptr<CMotion> m_pMotion;
    std::unique_ptr<CMotion> m_pSpareMotion;
    std::unique_ptr<CTexture> m_pTexture;
    CPoseMemo m_poseMemo;
};
