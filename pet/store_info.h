#pragma once

// The shop stock file .\rooms\StoreInfo.dat: the stock of every catalogue
// type the player owns.

// Reads the stock counts into the catalogue. A missing file gives false
// quietly; an unreadable or damaged one is reported, changes nothing, gives
// false and is kept aside as StoreInfo.dat.bad before the next save. Stock of
// a type the catalogue lacks is kept for the next save.
bool LoadStoreInfo();

// Writes every type with stock above 0, in catalogue order, then the kept
// stock of types the catalogue lacks, through a temp file; false when it
// could not be written (the old file then stays).
bool SaveStoreInfo();
