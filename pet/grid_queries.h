#pragma once

// A cage's questions over the objects placed in its grid. Each visits the
// cells with x outermost, then y, then z, and looks at the object place only
// (floor plates never count).

class CCellGrid;

inline constexpr int kFoodTrayClass = 1000;
inline constexpr int kSandBathClass = 1100;

// Some placed object's class (type / 100 * 100) is objectClass.
bool HasObjectClass(const CCellGrid& grid, int objectClass);
// Food trays that are not empty.
int CountFullTrays(const CCellGrid& grid);
// Empties up to n full trays in visiting order (food 0, empty-model flag
// cleared).
void EmptyTrays(CCellGrid& grid, int n);
