#pragma once

// The data sheet's gauges: how many of a gauge's five icons a parameter value
// shows, from the `condition` table. Rows 0, 1 and 2 hold the six ranges
// "(low,high)" of gauges 1 (intimacy), 2 (hunger) and 3 (health) in columns 1
// to 6; row 3 the icon count of each column.

inline constexpr int kGaugeIntimacy = 1;
inline constexpr int kGaugeHunger = 2;
inline constexpr int kGaugeHealth = 3;
inline constexpr int kGaugeIcons = 5;

// The first column whose range holds the value (both ends inclusive); above
// the last range column 6, below the first column 1, in a gap the column
// below it. The count, kept within 0..5; 0 without a table (its reader has
// told the player).
int ConditionLevel(int gauge, int value);
