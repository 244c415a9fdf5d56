// Profile (INI) files: any file reads without harm; a write that says it
// succeeded leaves the file holding the value, and other keys as they were.
#include <algorithm>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/core/profile.h"

namespace {

constexpr const char* kBlanks = " \t\r\n\v\f";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Text that is empty or all blanks ends here, since substr at npos would throw.
  if (first == std::string_view::npos) return {};
  // For "  a b " first is 2 and the last non-blank is 4, so 4 - 2 + 1 = 3 characters stay, the
  // inner blank among them.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Names match without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Names the file itself uses: its first section and its first two keys.
struct Names {
  std::string section = "Global Settings";
  // Holds two entries once NamesIn returns, so both can be indexed unchecked. A file with no key
  // gives FrameStep and ScreenScale; one with a single key gives that key and ScreenScale.
  std::vector<std::string> keys;
};

Names NamesIn(std::string_view text) {
  Names names;
  bool sectionFound = false;
  while (!text.empty() && names.keys.size() < 2) {
    const std::size_t lf = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, lf));
    // "[ Main ] x" gives Main. Later headers do not replace it, though keys below them still
    // count.
    if (!sectionFound && line.size() > 2 && line.front() == '[' && line.find(']') != std::string_view::npos) {
      names.section = std::string(Trimmed(line.substr(1, line.find(']') - 1)));
      sectionFound = true;
    } else if (sectionFound && line.find('=') != std::string_view::npos) {
      const std::string_view key = Trimmed(line.substr(0, line.find('=')));
      // A line such as "=5" has no name and is passed over.
      if (!key.empty()) names.keys.emplace_back(key);
    }
    if (lf == std::string_view::npos) break;
    text.remove_prefix(lf + 1);
  }
  while (names.keys.size() < 2) names.keys.push_back(names.keys.empty() ? "FrameStep" : "ScreenScale");
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(nullptr); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const std::filesystem::path path = fuzz::GamePath("fuzz.ini");
  fuzz::WriteFile(path, bytes);
  platform::Profile profile(path);
  const Names names = NamesIn(bytes);
  const std::string& key = names.keys[0];
  const std::string& other = names.keys[1];
  profile.GetInt(names.section, key, 5);
  // Both values are read before the write; "none" stands for a missing key, which must still be
  // missing afterwards.
  const std::string otherBefore = profile.GetString(names.section, other, "none");
  const std::string sectionBefore = profile.GetString("Another Section", "Key", "none");

  if (!profile.WriteString(names.section, key, "written value")) return 0;
  FUZZ_CHECK(profile.GetString(names.section, key, "none") == "written value");
  // Names that differ only in case are one key, which the write has just changed.
  if (!SameName(key, other)) FUZZ_CHECK(profile.GetString(names.section, other, "none") == otherBefore);
  FUZZ_CHECK(profile.GetString("Another Section", "Key", "none") == sectionBefore ||
             SameName(names.section, "Another Section"));
  return 0;
}
