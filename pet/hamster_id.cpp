#include "pet/hamster_id.h"

#include <cctype>

#include "pet/folders.h"
#include "pet/string_table.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"

std::string MakeHamsterId(const std::vector<std::string>& foldersInUse) {
  std::string used;
  for (const std::string& folder : foldersInUse) used += folder;
  for (char& c : used) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

  for (const char letter : StringTableText(kStrHamsterIdLetters)) {
    const std::string id(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    if (used.find(id) != std::string::npos) continue;
    // A folder left on disk by a hamster that did not load still owns its letter.
    if (platform::Files::Exists(platform::GamePath::Resolve(HamsterFolderPath(id)))) continue;
    return id;
  }
  return {};
}
