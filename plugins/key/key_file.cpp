/*
 * Turns a key file into a map from key code to binding, in steps that must keep their order. Each
 * line is unscrambled, or taken as it stands when that fails, then parsed as a binding or as one
 * of two switches; the first bad line ends the read. The clash check waits for the whole file,
 * since a switch may stand below the key it affects. The built-ins go in last, as Q would
 * otherwise clash with itself.
 */
#include "plugins/key/key_file.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "plugins/key/key_line_scrambler.h"

namespace {

// '5' also binds 0x60 + 5 = 0x65, and so takes the code of the letter 'e' too.
constexpr unsigned kKeypadDigitBase = 0x60;
// Bounds the parse buffers; the %255s widths below must stay one less than this, for the
// terminating zero.
constexpr std::size_t kLineBytes = 256;
constexpr char kCannotOpen[] = "キー設定ファイルが開けません。";

int ModifierOf(const std::string& word)
{
    if (word == "Ctrl") return 0;
    if (word == "Shift") return 1;
    if (word == "Alt") return 2;
    return 3;
}

struct BuiltIn {
    char key;
    std::string_view action;
};
constexpr BuiltIn kBuiltIns[] = {{'L', kActionSizeLarge}, {'M', kActionSizeMiddle}, {'S', kActionSizeSmall},
                                 {'F', kActionFaster},    {'N', kActionNormalSpeed}, {'W', kActionSlower},
                                 {'Q', kActionQuit}};

// Modifiers play no part: the map holds one binding for a code, so a user's Shift+Q clashes with
// Ctrl+Q.
bool ClashesWithBuiltIn(unsigned key, const KeyFile& keys)
{
    const bool size = key == 'L' || key == 'M' || key == 'S';
    const bool speed = key == 'F' || key == 'N' || key == 'W';
    return key == 'Q' || (size && keys.sizeKeys) || (speed && keys.speedKeys);
}

void AddBuiltIns(KeyFile& keys)
{
    for (const BuiltIn& b : kBuiltIns) keys.bindings[static_cast<unsigned char>(b.key)] = {0, std::string(b.action)};
}

KeyFileResult Failed(const std::string& message)
{
    KeyFileResult result;
    result.message = message;
    return result;
}

}  // namespace

KeyFileResult ReadKeyFile(const std::filesystem::path& path)
{
    // A folder of that name opens as a stream that only fails later.
    std::error_code ec;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, ec)) file.open(path, std::ios::binary);
    if (!file.is_open()) return Failed(kCannotOpen);
    KeyFileResult result;
    KeyFile& keys = result.keys;
    std::string stored;
    while (std::getline(file, stored)) {
        // Only the line break goes: a last line without one keeps its last
        // character.
        if (!stored.empty() && stored.back() == '\r') stored.pop_back();
        if (stored.size() >= kLineBytes) return Failed("キー設定ファイルにエラーがあります。\n");
        const std::string text = keyfile::UnscrambleKeyLine(stored).value_or(stored);
        char action[kLineBytes] = {}, word[kLineBytes] = {};
        char key = 0;
        // "acGR G Ctrl" gives 3 fields, "acRS 5" gives 2 and "SPEED" 1; an empty line gives EOF,
        // which is negative.
        const int fields = std::sscanf(text.c_str(), "%255s %c %255s", action, &key, word);
        if (fields >= 2) {
            const unsigned code = static_cast<unsigned char>(key);
            if (keys.bindings.count(code)) return Failed("キーが重複しています。\n");
            const KeyBinding binding{fields == 3 ? ModifierOf(word) : 3, action};
            keys.bindings[code] = binding;
            if (key >= '0' && key <= '9') keys.bindings[kKeypadDigitBase + static_cast<unsigned>(key - '0')] = binding;
        } else if (text == "SPEED") {
            keys.speedKeys = true;
        } else if (text == "SIZE") {
            keys.sizeKeys = true;
        } else {
            return Failed("キー設定ファイルにエラーがあります。\n");
        }
    }
    // A read that broke off is no whole file.
    if (file.bad()) return Failed(kCannotOpen);
    for (const auto& [code, binding] : keys.bindings) {
        if (!ClashesWithBuiltIn(code, keys)) continue;
        result.message = "終了キーまたはサイズ・スピード変更キーが、ユーザ定義キーと重複しています。\n";
        // Clearing destroys the element the loop stands on, so the break must follow at once.
        keys.bindings.clear();
        break;
    }
    AddBuiltIns(keys);
    result.ok = true;
    return result;
}
