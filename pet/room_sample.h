#pragma once

// Furnished cages with two hamsters each, built from the game folder's own
// tables, models and motions: what the soak runs, the step benchmark and the
// contact-sheet tool run.

#include <memory>
#include <vector>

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

// Close quarters for a pair: wood and rocks leave the two a row of three
// cells, a food tray at one end, so they keep turning to the free cell
// between them and meet there, whatever the seed. Everything the room held
// before is taken out.
void FurnishCloseQuarters(CRoom& room);

// A hamster of the sex, character and coat, with the first parameters of its
// character, living in the room's cage.
std::unique_ptr<CHamsterFigure> MakeSampleHamster(const CRoom& room, int sex, int character, const char* coat);

// A male and a female in the two slots: a gentle one and an affectionate
// one, a friendly pair that meets now and then.
void AddSampleHamsters(CRoom& room);

// The sanitation of the sample rooms, for programs that have no room table.
class SampleRoomsSanitation final : public CageSanitation {
 public:
  explicit SampleRoomsSanitation(std::vector<std::unique_ptr<CRoom>>& rooms) : m_rooms(rooms) {}
  int GetSanitation(int cage) const override;
  void SetSanitation(int cage, int value) override;

 private:
  CRoom* Find(int cage) const;

  std::vector<std::unique_ptr<CRoom>>& m_rooms;
};

// Cages 0 to count - 1, each furnished, with the sample pair; their
// sanitation is the program's cage sanitation while they live. Create it
// after LoadCageWorldTables.
class SampleCage {
 public:
  explicit SampleCage(int count = 1);
  ~SampleCage();
  SampleCage(const SampleCage&) = delete;
  SampleCage& operator=(const SampleCage&) = delete;

  CRoom& Room(int cage = 0) { return *m_rooms.at(static_cast<std::size_t>(cage)); }
  int Count() const { return static_cast<int>(m_rooms.size()); }

 private:
  std::vector<std::unique_ptr<CRoom>> m_rooms;
  SampleRoomsSanitation m_sanitation{m_rooms};
};
