// The key plug-in's key file: any file reads without harm; a refused one
// gives no bindings and says why; a read one holds the built-in Ctrl
// shortcuts, bindings with a modifier the plug-in knows, and no user binding
// on a shortcut that is turned on. The first byte chooses whether the rest
// is stored as it is or each of its lines scrambled as the content kit
// writes them, so the reader's text rules are reached too.
#include <string_view>

#include "fuzz/support/fuzz_support.h"
#include "plugins/key/key_file.h"
#include "plugins/key/key_line_scrambler.h"

namespace {

constexpr const char* kFile = "key.zqc";

std::string Scrambled(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    bytes += keyfile::ScrambleKeyLine(text.substr(0, lf));
    if (lf == std::string_view::npos) break;
    bytes += '\n';
    text.remove_prefix(lf + 1);
  }
  return bytes;
}

void WriteSeeds(const std::filesystem::path& folder) {
  // The marker byte, then the lines in the clear.
  fuzz::WriteFile(folder / "bindings", "\1acGR G Ctrl\nacRR R Shift\nacRS 5\nacEX X Alt\nSPEED\nSIZE\n");
  fuzz::WriteFile(folder / "stored", std::string(1, '\0') + Scrambled("acGR G\nSIZE"));
}

struct BuiltIn {
  char key;
  const char* action;
};
constexpr BuiltIn kBuiltIns[] = {{'L', "SIZE_LL"}, {'M', "SIZE_MM"}, {'S', "SIZE_SS"}, {'F', "SPEED_F"},
                                 {'N', "SPEED_N"}, {'W', "SPEED_W"}, {'Q', "QUIT"}};
constexpr unsigned kKeypadDigitBase = 0x60;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::Initialize(WriteSeeds); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text = fuzz::Bytes(data + 1, size - 1);
  fuzz::WriteGameFile(kFile, data[0] & 1 ? Scrambled(text) : text);
  const KeyFileResult result = ReadKeyFile(fuzz::GamePath(kFile));
  if (!result.ok) {
    FUZZ_CHECK(result.keys.bindings.empty() && !result.keys.speedKeys && !result.keys.sizeKeys);
    FUZZ_CHECK(!result.message.empty());
    return 0;
  }
  const auto& bindings = result.keys.bindings;
  // The built-in shortcuts win over any user binding of their keys.
  for (const BuiltIn& builtIn : kBuiltIns) {
    const auto found = bindings.find(static_cast<unsigned char>(builtIn.key));
    FUZZ_CHECK(found != bindings.end() && found->second.modifier == 0 && found->second.action == builtIn.action);
  }
  for (const auto& [key, binding] : bindings) {
    FUZZ_CHECK(key <= 0xFF && binding.modifier >= 0 && binding.modifier <= 3 && !binding.action.empty());
    // A digit's binding holds for the keypad's digit too.
    if (key >= '0' && key <= '9') {
      const auto keypad = bindings.find(kKeypadDigitBase + (key - '0'));
      FUZZ_CHECK(keypad != bindings.end() && keypad->second.action == binding.action &&
                 keypad->second.modifier == binding.modifier);
    }
  }
  return 0;
}
