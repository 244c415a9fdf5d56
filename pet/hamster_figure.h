#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "pet/figure.h"
#include "pet/grid_pos.h"
#include "pet/hamster_brain.h"
#include "pet/hamster_record.h"

class CCellGrid;
class CMotion;
class CRoom;

// Action motions lie in the action folder under their names.
std::string ActionMotionPath(std::string_view action);
// The same, appended to a string (whose capacity the caller may reuse).
void AppendActionMotionPath(std::string& path, std::string_view action);

// A hamster of the game: its 3D figure, its record and, while its cage is the
// one shown, its behaviour brain; and the operations that start its actions.
class CHamsterFigure : public CFigure, public BrainOwner {
 public:
  CHamsterFigure();
  ~CHamsterFigure() override;

  // Turn 1.57.
  bool ResetAngle();

  // Body model and coat, turned to face the camera; remembers the room and
  // takes the slot from the record. False when either cannot be loaded.
  using CFigure::LoadModel;
  bool LoadModel(CRoom* room, const std::string& modelPath, const std::string& texturePath);

  // A new brain over the cage's grid; one the figure had already goes.
  void AttachBrain(CCellGrid* grid);
  void DetachBrain();
  CHamsterBrain* GetBrain() const { return m_pBrain.get(); }

  // Places the figure at the cell and starts the action's motion; the frame is
  // left as it is. An action whose motion cannot be read (reported once per
  // name) is replaced by the idle action of the brain's facing, which the
  // brain then holds. Only when the idle motion fails too is the main window
  // asked to close.
  bool LoadAction(const GridPos& cell, const std::string& action);
  // Blends from the last pose of the motion that has just ended into the first
  // pose of the action, over n + 1 frames, at the brain's cell. A motion that
  // cannot be read is replaced as in LoadAction.
  void make_change(const std::string& action, int n);
  // Frame count of the action's motion; 0 when it cannot be read.
  static int GetActionLength(const std::string& action);

  // The action's sound, once, on the action channel of the hamster's slot.
  void PlayActionSound(const std::string& action) const;
  // The wave file of the first SOUND row that names the action exactly.
  static bool FindActionSound(std::string& file, const std::string& action);

  // What the brain reads through its owner.
  CHamsterRecord& Record() override { return m_record; }
  CHamsterBrain* PartnerBrain() override;

  CHamsterRecord& GetRecord() { return m_record; }
  const CHamsterRecord& GetRecord() const { return m_record; }
  CRoom* GetRoom() const { return m_pRoom; }

  int m_nSlot = 0;

 private:
  // Binds the action's motion into the given motion; false when it cannot be
  // read or bound.
  bool BindAction(CMotion& motion, const std::string& action);
  // The same, falling back to the idle action as LoadAction describes.
  bool BindActionOrIdle(CMotion& motion, const std::string& action);
  // The idle action of the brain's facing, made the brain's action.
  std::string FallBackToIdle();

  std::unique_ptr<CHamsterBrain> m_pBrain;
  // The coming action, which make_change blends into.
  std::unique_ptr<CMotion> m_pNextMotion;
  CRoom* m_pRoom = nullptr;
  CHamsterRecord m_record;
};
