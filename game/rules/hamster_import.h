#pragma once

// The import of a hamster save file (*.pip, the bytes of a hamster.dat) into
// a new hamster folder under rooms/.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CageBoard;
class CHamsterFigure;

// Reads the file strictly (a whole, sound record with a name of bounded
// length, character 1..10, a coat the game has), gives it a new folder letter
// that none of `foldersInUse` holds and saves it there. Only a saved record
// comes back; on any failure the player is told, a folder made for it is
// removed again and null comes back. The source file is never changed, and a
// file inside the game's own folders is refused.
std::unique_ptr<CHamsterFigure> ImportHamsterFile(const std::filesystem::path& source,
                                                  const std::vector<std::string>& foldersInUse);

// The cage dialog's import: when the game has room for one more hamster, a
// file the player chooses in the file dialog comes in at the end of the
// waiting row. False when no hamster came in.
bool ImportIntoWaitingRow(CageBoard& board);
