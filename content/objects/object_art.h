#pragma once

// Every object of the catalogue, the empty tray and the layout markers,
// written into the game folder's 3d/object/.

#include "content/objects/object_files.h"

void WriteFoods(const ObjectFiles& files);
void WriteHouses(const ObjectFiles& files);
void WriteFurniture(const ObjectFiles& files);
void WriteTrays(const ObjectFiles& files);
void WritePlayThings(const ObjectFiles& files);
void WriteMarkers(const ObjectFiles& files);
