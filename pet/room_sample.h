#pragma once

// A furnished cage with two hamsters, built from the game folder's own
// tables, models and motions: what the soak test, the step benchmark and the
// contact-sheet tool run.

#include <memory>

#include "pet/cage_sanitation.h"
#include "pet/room.h"

class CHamsterFigure;

// The tables a shown cage reads: parameter limits, behaviour, pair and sound
// tables, the object catalogue. False when one cannot be read.
bool LoadCageWorldTables();

// Tray (full), bottle, house, wheel, and a ladder up to a floor plate on the
// first shelf. Objects already in those cells are replaced.
void FurnishSampleCage(CRoom& room);

// A second ladder from the first shelf's landing up to a plate on the top
// shelf, on a floor plate beside the landing: the way to the top level and
// back down, for the soak test.
void AddUpperShelves(CRoom& room);

// A hamster of the sex, character and coat, with the first parameters of its
// character, living in the room's cage.
std::unique_ptr<CHamsterFigure> MakeSampleHamster(const CRoom& room, int sex, int character, const char* coat);

// A male and a female in the two slots: a gentle one and an affectionate
// one, a friendly pair that meets now and then.
void AddSampleHamsters(CRoom& room);

// The sanitation of one room, for programs that have no room table.
class SingleRoomSanitation final : public CageSanitation {
 public:
  explicit SingleRoomSanitation(CRoom& room) : m_room(room) {}
  int GetSanitation(int cage) const override;
  void SetSanitation(int cage, int value) override;

 private:
  CRoom& m_room;
};

// Cage 0, furnished, with the sample pair, whose sanitation is the program's
// cage sanitation while it lives. Create it after LoadCageWorldTables.
class SampleCage {
 public:
  SampleCage();
  ~SampleCage();
  SampleCage(const SampleCage&) = delete;
  SampleCage& operator=(const SampleCage&) = delete;

  CRoom& Room() { return m_room; }

 private:
  CRoom m_room{0};
  SingleRoomSanitation m_sanitation{m_room};
};
