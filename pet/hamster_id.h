#pragma once

#include <string>
#include <vector>

// A free folder letter for a new hamster: the first id letter that no folder
// in `foldersInUse` holds (the hamsters in the cages, out walking, waiting and
// pending) and that has no entry under .\rooms\ on disk. Empty when none is free;
// callers then create no hamster.
std::string MakeHamsterId(const std::vector<std::string>& foldersInUse);
