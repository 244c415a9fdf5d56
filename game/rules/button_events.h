#pragma once

// The event table `button`: by how much each care action of the player
// changes a hamster's parameters and its cage's sanitation.

#include "pet/csv_table.h"

class CHamsterRecord;
class CRoom;

// The table's columns.
enum class CareEvent { Walk = 1, Clean = 2, Snack = 3, FoodRefill = 4 };

// The table's rows, in the order the parameters always come in.
inline constexpr int kEventRowIntimacy = 1;
inline constexpr int kEventRowHunger = 2;
inline constexpr int kEventRowMotion = 3;
inline constexpr int kEventRowStress = 4;
inline constexpr int kEventRowHealth = 5;
inline constexpr int kEventRowParam400 = 6;
inline constexpr int kEventRowSanitation = 7;

class ButtonEventTable {
 public:
  // Reads the `button` table; a table that cannot be read changes nothing
  // (every delta is then 0) and has been reported by the reader.
  bool Load();

  // The delta of the row for the event; a missing or unreadable cell adds
  // nothing.
  int Delta(CareEvent event, int row) const;

  // Adds the event's deltas to the hamster's parameters through the record's
  // clamping setters and, unless skipSanitation, the sanitation delta to the
  // room, clamped like every sanitation change.
  void ApplyEvent(CareEvent event, CHamsterRecord& record, CRoom& room, bool skipSanitation) const;

 private:
  CsvTable m_table;
};
