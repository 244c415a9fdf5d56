#pragma once

// Files and folders named by the game's own paths (".\rooms\a\").

#include <string>

// A file or folder of that name exists. When it does not and `report` is set,
// the box "%s file not find!" with the path is shown first.
bool FileExists(const std::string& path, bool report);

// Creates every missing folder along the path; true also for an empty path,
// false when a folder cannot be created or a component is a file.
bool CreateDirectories(const std::string& path);

// Deletes a hamster's folder (".\rooms\" + one id letter, with or without the
// trailing backslash) and everything in it except entries whose names begin
// with a point. Anything else, and a folder that is a link, is refused with
// false; a folder that does not exist gives true.
bool DeleteFolder(const std::string& path);

// The id letters a hamster folder may carry ("q" is not among them).
bool IsHamsterIdLetter(const std::string& id);

// The game path of a hamster's folder, ".\rooms\" + id.
std::string HamsterFolderPath(const std::string& id);
