#pragma once

// Message boxes of the game. While one is up g_bMessageBoxOpen is set, so the
// dialogs' animation timers hold still.

#include <string>
#include <string_view>
#include <vector>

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
// One box for several files, a line of `format` (holding %s) for each; none
// for no file.
void ReportFilesOnce(std::string_view format, const std::vector<std::string>& paths);

// While one lives, the write errors of the files saved meanwhile are gathered
// and shown in one box when it goes, so a save of many files on a full disk
// tells the player once. The savers still give their own results.
class WriteErrorsTogether {
 public:
  WriteErrorsTogether();
  ~WriteErrorsTogether();
  WriteErrorsTogether(const WriteErrorsTogether&) = delete;
  WriteErrorsTogether& operator=(const WriteErrorsTogether&) = delete;

 private:
  std::vector<std::string> m_paths;
  // False inside another one, whose box then holds these errors too.
  bool m_bGathers;
};
