/*
 * Walks a folder tree and deletes temp files by the form of their names; IsTornWriteName looks at
 * the name alone, RemoveTornWrites adds the file-type checks.
 */
#include "game/app/torn_writes.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace {

constexpr std::string_view kTempMark = ".tmp-";
// mkstemp's six letters and digits.
constexpr std::size_t kTempSuffix = 6;

}  // namespace

bool IsTornWriteName(const std::string& name) {
  const std::size_t tail = kTempMark.size() + kTempSuffix;
  // The tail is 5 + 6 = 11 characters, so a match needs 12 or more. Testing the size first keeps
  // the subtraction from wrapping.
  if (name.size() <= tail || name.compare(name.size() - tail, kTempMark.size(), kTempMark) != 0) return false;
  return std::all_of(name.end() - static_cast<std::ptrdiff_t>(kTempSuffix), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

int RemoveTornWrites(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(folder, error);
  for (const std::filesystem::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
    // is_regular_file follows links, so a link to a file is only caught by the second test.
    if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
    if (!IsTornWriteName(it->path().filename().string())) continue;
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}
