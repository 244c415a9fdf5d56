#pragma once

// Texts kept in the player's files are UTF-8; older files hold Big5 (code
// page 950). A stored text that is not valid UTF-8 is read as Big5.

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view bytes);

// The stored bytes as UTF-8: unchanged when they are valid UTF-8, otherwise
// converted from Big5. Bytes that Big5 cannot read either become U+FFFD.
std::string StoredTextToUtf8(std::string_view bytes);

// The longest head of UTF-8 text that fits in maxBytes without cutting a
// character in two.
std::string_view Utf8Head(std::string_view text, std::size_t maxBytes);
