#pragma once

// The hamster record reads and sets the sanitation of its cage through the
// rooms, which the record does not own. The owner of the rooms installs this.

class CageSanitation {
 public:
  virtual ~CageSanitation() = default;
  virtual int GetSanitation(int cage) const = 0;
  // Stores the value clamped by the sanitation limits.
  virtual void SetSanitation(int cage, int value) = 0;
};

// The rooms' sanitation, or null while no rooms exist (the record then reads 0
// and changes nothing).
CageSanitation* ProgramCageSanitation();
void SetProgramCageSanitation(CageSanitation* sanitation);
