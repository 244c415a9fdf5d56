/*
 * Loads a placed object's model, turns it by its facing, stands it in its cell and starts its
 * motion.
 */
#include "pet/room_object.h"

float FacingAngle(int facing)
{
    switch (facing) {
    case 1: return 0.0f;
    // Radians, a quarter turn less for each facing from 2 to 4.
    case 2: return 4.71f;
    case 3: return 3.14f;
    case 4: return 1.57f;
    default: return 0.0f;
    }
}

CRoomObject::CRoomObject(int type, int x, int y, int z, int facing) : m_pos{x, y, z}
{
    m_nType = type;
    m_nFacing = facing;
}

bool CRoomObject::Load(const std::string& modelPath, const std::string& texturePath, const std::string& motionPath)
{
    if (!CFigure::Load(modelPath, texturePath))
        return false;
    SetAngle(FacingAngle(m_nFacing));
    // Placed before the motion, so an object whose motion is missing still
    // stands in its own cell.
    PlaceAtCell(m_pos.x, m_pos.y, m_pos.z);
    // Stored before loading, so LoadOwnMotion has the path even if this load fails.
    m_ownMotionPath = motionPath;
    return LoadMotion(motionPath);
}

bool CRoomObject::ResetAngle()
{
    // A fixed quarter turn, whatever the object's facing.
    SetAngle(1.57f);
    PlaceAtCell(m_pos.x, m_pos.y, m_pos.z);
    return true;
}

bool CRoomObject::SetFrame(int frame)
{
    CFigure::SetFrame(frame);
    return true;
}
