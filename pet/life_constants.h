#pragma once

// The life cycle's constants from the table init (rows 0..3 and 5 of column
// 1), the shop level the births raise, and the number helpers the daily rules
// share.

#include "pet/csv_table.h"

inline constexpr int kSexFemale = 0;
inline constexpr int kSexMale = 1;
inline constexpr int kSexMother = 2;

// Death test: a hamster lives while vitality + health x factor >= 0.
extern double g_fDeathFactor;
// Breeding: affinity = the parents' vitality + health x factor, compared with
// the low and high thresholds.
extern double g_fBreedFactor;
extern int g_nBreedLow;
extern int g_nBreedHigh;
// Days after a litter's birth in which its mother does not breed again (row 5,
// a later addition: a table without it gives no rest).
extern int g_nMotherRestDays;
// The highest coat level ever born (the shop offers coats up to it).
extern int g_nShopLevel;

// Reads init into the globals above. A value the table lacks keeps what it
// was; false when the table or one of rows 0..3 cannot be read.
bool LoadLifeConstants();

// The decimal number (with an optional fraction and exponent) at the start of
// the cell, as the C library's atof reads it; 0 when there is none.
double CsvCellReal(int row, int column, const CsvTable& table);

// The value truncated toward zero, limited to the int range.
int TruncateToInt(double value);
