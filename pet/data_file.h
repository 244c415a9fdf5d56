#pragma once

// Where the game's data files live, by kind.

#include <string>

#include "pet/line_scrambler.h"

class CsvTable;

inline constexpr int kDataKindTable = 1100;
inline constexpr int kDataKindPicture = 1200;

// ".\dat\" + name + ".qd" for tables and scrambled lines, ".\2d\" + name +
// ".qd" for pictures, empty for other kinds. A missing file is reported with
// "%s file not find!"; the path comes back either way.
std::string DataFilePath(const std::string& name, int kind);

// Clears the table and reads the data table `name` into it.
bool ReadDataTable(CsvTable& table, const std::string& name);
