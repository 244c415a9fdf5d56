#pragma once

// The game's string table: message texts by number, exactly as the game shows them.

#include <string>
#include <string_view>

// Numbers the data layer itself uses.
inline constexpr int kStrMale = 2198;
inline constexpr int kStrFemale = 2199;
inline constexpr int kStrHamsterIdLetters = 2203;
inline constexpr int kStrFileOpenError = 2216;
inline constexpr int kStrObjectTypeNotFound = 2220;
inline constexpr int kStrCannotCreateDirectory = 2221;

// The text the game shows for a missing file.
inline constexpr std::string_view kFileNotFoundText = "%s file not find!";

// The text of string `id`; empty for a number the table does not have.
std::string StringTableText(int id);

// `format` with its first "%s" replaced by `path`.
std::string FormatWithPath(std::string_view format, std::string_view path);

// The reports of a damaged or unwritable player file.
inline constexpr std::string_view kFileDamagedText = "%s file is damaged!";
inline constexpr std::string_view kFileWriteErrorText = "%s file write error!";
