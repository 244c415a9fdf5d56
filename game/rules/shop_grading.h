#pragma once

// Which object variants the shop offers at a shop level, by the grading table
// o_bmp: row 0 holds a grade letter over each column from 2 on, every further
// row a group name in column 1 and the variants of that group offered at each
// column's grade. Columns rise in grade from left to right.

class CsvTable;

inline constexpr int kShopGradeRows = 20;

// 8, 6, 4, 2 for A, B, C, D in either case; 0 (always open) for any other.
int GradePoints(char letter);

// The variant (type code modulo 100) of a group of class `objectClass` is
// listed in a column whose grade the shop level has opened: D from level 2,
// C from 4, B from 6, A from 8. A group the table lacks offers nothing.
bool FindGradedCell(const CsvTable& grades, int objectClass, int variant, int shopLevel);
