#pragma once

// The hamster parameters by code, and their limits from the max_min table
// (row 1 the maxima, row 2 the minima, one column per code).

#include "pet/csv_table.h"

enum ParamCode : int {
  kParamIntimacy = 1,
  kParamHunger = 2,
  kParamHealth = 3,
  kParam400 = 400,
  kParamStress = 500,
  kParamMotion = 600,
  kParamSanitation = 700,
};

extern CsvTable g_MaxMinTable;

// The max_min column of a code; -1 for a number that is no parameter code.
int MaxMinColumn(int code);

// The value limited to the code's range: above the maximum it becomes the
// maximum, then below the minimum the minimum (so reversed limits give the
// minimum). A limit the table does not hold limits nothing.
int ClampParamValue(int value, int code);

// Reads max_min into g_MaxMinTable.
bool LoadMaxMinTable();
