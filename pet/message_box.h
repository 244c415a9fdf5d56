#pragma once

// Message boxes of the game. While one is up g_bMessageBoxOpen is set, so the
// dialogs' animation timers hold still.

#include <string>

#include "platform/core/messages.h"

// The platform's one open mark, under the game's name.
extern bool& g_bMessageBoxOpen;

// Shows string `id` of the string table; returns the button pressed.
platform::MessageAnswer MessageBoxId(int id, platform::MessageStyle style);
platform::MessageAnswer MessageBoxStr(const std::string& text, platform::MessageStyle style);
platform::MessageAnswer MessageBoxText(const char* text, platform::MessageStyle style);

// The boxes for a file that cannot be opened (string 2216), is damaged, or
// cannot be written, each naming the file's game path.
void ReportFileOpenError(const std::string& path);
void ReportFileDamaged(const std::string& path);
void ReportFileWriteError(const std::string& path);
