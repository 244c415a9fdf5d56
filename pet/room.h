#pragma once

// One of the eight cages: its hamsters, its grid of placed objects, its babies
// and sanitation, and, while it is the cage shown, its scene.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/primitive_list.h"
#include "engine/rasterizer.h"
#include "pet/cell_grid.h"
#include "pet/drawn_figures.h"
#include "pet/grid_pos.h"
#include "pet/room_picture.h"
#include "platform/core/picture16.h"

class CHamsterFigure;
class CHamsterRecord;
class CRoomObject;

inline constexpr int kRoomCount = 8;
inline constexpr int kRoomSlots = 2;
inline constexpr int kStartSanitation = 10;

struct BabyInfo {
  std::int64_t birth = 0;  // seconds since 1970-01-01 UTC
  int coat = 0;
};

class CRoom {
 public:
  explicit CRoom(int cage);
  ~CRoom();
  CRoom(const CRoom&) = delete;
  CRoom& operator=(const CRoom&) = delete;

  int GetCage() const { return m_nCage; }

  // --- Scene (room_scene.cpp) ---
  // Camera and render list, then the scene. False when the picture, the
  // background, an object's asset files or a hamster's model cannot be had;
  // the room then has no scene and its steps do nothing.
  bool Create();
  bool LoadScene();
  // Releases the scene: pictures, brains, models. Placed objects stay. A
  // pending return completes first.
  void Reset();
  bool HasScene() const { return m_bSceneLoaded; }

  bool CreateVRAM(int width, int height);
  void ReleaseVRAM();
  // Key colour over the whole picture; the next step draws it whole.
  void ClearVRAM();
  bool LoadBackground(const std::string& path);
  void ReleaseBackground();
  // Key pixels show the background; the half-size copy follows in the small
  // window.
  void Compose();
  // The half-size copy made again from the picture as it stands: the small
  // window shows the cage at once after a switch from the big one, with no
  // step in between.
  void MakeHalfPicture();

  const platform::Picture16& GetPicture() const { return m_picture; }
  // Where the last step changed the picture: areas within its size that do
  // not overlap; none when nothing changed.
  const std::vector<PictureArea>& GetChangedAreas() const { return m_changedAreas; }
  // Each step projects every figure afresh and draws the whole picture again,
  // instead of reusing what a figure standing still gave the step before and
  // drawing only where figures were drawn otherwise; the pictures are the
  // same.
  void SetWholeRedraw(bool whole) { m_bAlwaysWhole = whole; }
  // Sees every polygon the room draws, in drawing order (tools only); run
  // with whole redraws, each step shows every polygon once.
  void SetDrawObserver(const std::function<void(const DrawnRecord&)>& observer) {
    for (CPrimitiveList& list : m_passes) list.SetDrawObserver(observer);
  }
  const platform::Picture16& GetBackground() const { return m_back; }
  const platform::Picture16& GetHalfPicture() const { return m_half; }

  // --- One tick (room_step.cpp) ---
  void Step();
  // A room stepped unseen (the life simulator) moves and decides exactly as
  // a shown one but draws nothing.
  void SetDrawing(bool drawing);

  // --- Slots (room.cpp) ---
  // Slot 0 or 1 for n = 1 or 2; null when empty or for any other n.
  CHamsterFigure* GetHamster(int n) const;
  int GetHamsterCount() const { return m_nHamsters; }
  // Slot 0's hamster unless that is the given one, else slot 1's.
  CHamsterFigure* GetPartner(const CHamsterFigure* hamster) const;
  // Takes the hamster into the slot (a negative slot: the first empty one)
  // and writes the slot into its record; on success the room owns it and
  // hamster is left empty. False when the room is full or the slot taken.
  bool AddHamster(std::unique_ptr<CHamsterFigure>& hamster, int slot);
  // The hamster of the slot leaves the room, ending any joint action of the
  // pair; null for an empty slot.
  std::unique_ptr<CHamsterFigure> TakeHamster(int slot);
  // Both hamsters grow by the age they had daysBack days ago.
  void UpdateAges(int daysBack = 0);

  // --- Babies and sanitation ---
  void AddBaby(std::int64_t birth, int coat);
  const BabyInfo* GetBaby(int i) const;
  bool RemoveBaby(int i);
  int GetBabyCount() const { return static_cast<int>(m_babies.size()); }
  int GetSanitation() const { return m_nSanitation; }
  // Stores the value within the sanitation limits and returns it.
  int SetSanitation(int value);

  // --- Grid ---
  CCellGrid& GetGrid() { return *m_pGrid; }
  const CCellGrid& GetGrid() const { return *m_pGrid; }
  bool HasObjectClass(int objectClass) const;
  int CountFullTrays() const;
  void EmptyTrays(int n);

  // --- Motion chaining and pairing (room_motion.cpp) ---
  // The hamster's motion has ended (its frame already brought back by the
  // motion's length): decides and starts what it, or both hamsters, do next.
  void NextMotion(CHamsterFigure* hamster);
  // A finished eating action on a full tray takes one unit of food.
  void ApplyEating(const std::string& action, const GridPos& cell);
  void PlaceHamstersAtStart();
  // The walking hamster comes back into the slot its record names; with a
  // scene it is placed and starts its idle action; without one it is held
  // without model and brain, back in the room or (a full room) still out.
  void CompleteReturn();
  // The hamster's model and coat for this room's scene, and a brain over its
  // grid (the room's own hamsters, and the walking one on its way back).
  // False when the model or coat cannot be loaded.
  bool LoadSceneHamster(CHamsterFigure& hamster);

  // --- Life cycle (room_breeding.cpp, room_growth.cpp, room_death.cpp,
  // room_daily.cpp, room_desertion.cpp) ---
  // The hamster of the slot is a mother (sex 2).
  bool IsMother(int slot) const;
  // Two hamsters of different sex, one a male, with a house and no babies
  // may have one to five babies; true when they did. The try is the one of
  // the day daysBack days ago: the babies are born on that day, and the
  // mother of the last litter rests until g_nMotherRestDays after its birth.
  bool TryBreed(int daysBack = 0);
  // One baby whose coat comes from the parents' coats and intimacy, born
  // daysBack days ago.
  void MakeBaby(int daysBack = 0);
  // The room's last litter: its birth and its mother's folder (empty when
  // none is remembered). Kept in the room file; the mother leaving the game
  // ends her rest.
  struct LastLitter {
    std::int64_t birth = 0;  // seconds since 1970-01-01 UTC
    std::string mother;
  };
  const LastLitter& GetLastLitter() const { return m_lastLitter; }
  // Babies two days old become new hamsters waiting for a name.
  void GrowBabies();
  // Baby i becomes a new hamster with a folder of its own, waiting for a
  // name. False (the baby stays) when no folder letter is free or the folder
  // cannot be made.
  bool BabyToHamster(int i);
  // Hamsters whose vitality and health have fallen too low die.
  void CheckDeath();
  // The hamster of the slot leaves the game for good, with its folder.
  void RemoveHamster(int slot);
  // Once a day: health from the cage and the hamster's care; a sick hamster
  // (health below the heal table's line) loses vitality.
  void DailyHealth();
  // The parameters drift by the given days; starving hamsters eat from the
  // trays.
  void DailyDrift(int days);
  // The days not yet counted, each on its own and oldest first, so a cage
  // left for a week dirties, starves, ages and breeds as it would have day
  // by day: ages, drift, health, a breeding try and the death test. The
  // cage's hamster out walking lives them too: it ages and drifts (starving
  // without food), while its health and death test wait until it is home.
  // True when babies were born.
  bool LiveDays(int days);
  // The hamster of the slot goes out onto the desktop (a walk the player
  // asked for, or a runaway). False when nothing changed.
  enum class DesertCause { Walk, Runaway };
  bool Desert(int slot, DesertCause cause = DesertCause::Walk);

 private:
  // The last baby is gone: mothers of this cage, here or out walking, are
  // females again.
  void EndMotherhood();
  // This cage's hamster out on the desktop; null when none is out.
  CHamsterRecord* WalkerOut() const;

 public:
  // --- Room file (room_file.cpp) ---
  // A room whose file was damaged keeps that file beside the new one
  // (".bad") when it first saves, so nothing of it is lost.
  bool Save() const;
  // What a damaged file holds in order up to the damage is read; the damage
  // (a short file, an impossible count, a record outside the grid) is
  // reported once.
  bool Load();
  static std::string GetFileName(int cage);

  int m_nSanitation = kStartSanitation;
  bool m_bRedraw = true;
  int m_nPairMode = 7;
  bool m_bPairBusy = false;
  bool m_bPairStarted = false;
  bool m_bReturnPending = false;

 private:
  void StepObjects(int z);
  void StepPlayObject(CRoomObject& object, int x, int y, int z);
  // Within one tick: whether a hamster's motion end was looked at, and
  // whether it was drawn.
  struct HamsterTickState {
    bool decided = false;
    bool drawn = false;
  };
  void StepHamsters(int z, HamsterTickState (&states)[kRoomSlots]);
  // Into the render list of the current pass; a hamster's coat may change
  // in place, so it is drawn again every tick. Its polygons inside the walls
  // of `house`, when one is given, are left out, and, for a `shelfLevel` of 0
  // or more, those behind a floor plate of that level from the camera.
  void DrawFigure(CFigure& figure, int frame, bool alwaysAgain = false, CFigure* house = nullptr,
                  int shelfLevel = -1);
  void BeginDrawing();
  // Floor plates lie under everything else of their level, and each level is
  // painted over the levels below it. A hamster in a house lies inside it:
  // drawn before the level's objects, it is hidden wherever the house's walls
  // cover it, which the depth of their big polygons does not always tell.
  enum class Layer { kFloorPlates, kInsideHouses, kFigures };
  void SetPass(int z, Layer layer);
  // Draws the render lists where the picture may have changed, and composes
  // and copies what it drew.
  void DrawChanges();
  void DrawArea(const PictureArea& area);
  // Starts the action, padded to a multiple of 39 frames.
  void StartAction(CHamsterFigure& hamster, const std::string& action);
  void DecideAlone(CHamsterFigure& hamster, int endedLength, bool alone);
  void DecideTogether(CHamsterFigure& hamster, CHamsterFigure& partner, int endedLength);
  // The meeting rules once both have chosen: who idles, whether a meeting
  // starts, who leads it.
  void ApplyMeetingRules(CHamsterFigure& hamster, CHamsterFigure& partner, const GridPos& ahead,
                         const GridPos& partnerAhead, std::string& name, std::string& partnerName, int& stay,
                         int& partnerStay);
  bool BuildScene();
  bool LoadObjectModels();

  static constexpr int kPassCount = 3 * kGridSide;

  CCamera m_camera;
  // One render list per pass, drawn in this order: each level's floor plates,
  // the hamsters in its houses, then its objects and other hamsters.
  CPrimitiveList m_passes[kPassCount];
  int m_nPass = 0;
  CRasterizer m_rasterizer;
  platform::Picture16 m_picture;
  platform::Picture16 m_back;
  platform::Picture16 m_half;
  CDrawnFigures m_drawnFigures;
  std::vector<std::uint8_t> m_hiddenPolygons;
  std::vector<PictureArea> m_changedAreas;
  // The next step draws the whole picture: it holds nothing of the figures
  // yet, or they changed in a way no digest tells.
  bool m_bWholeRedraw = true;
  bool m_bAlwaysWhole = false;
  // The half-size copy was not kept while the big window showed.
  bool m_bHalfStale = true;
  unsigned m_nGridChanges = 0;
  bool m_bHiddenDrawn = false;
  std::unique_ptr<CHamsterFigure> m_pSlots[kRoomSlots];
  std::unique_ptr<CCellGrid> m_pGrid;
  int m_nCage;
  // Its file was damaged when read and has not been kept aside yet.
  mutable bool m_bFileDamaged = false;
  int m_nHamsters = 0;
  std::vector<BabyInfo> m_babies;
  LastLitter m_lastLitter;
  bool m_bSceneLoaded = false;
  bool m_bDrawing = true;
};

// A placed object's model, picture and motion by its catalogue names; an empty
// tray's come from the files named with "N_" in front.
bool LoadRoomObjectAssets(CRoomObject& object, bool emptyTray);
