#include "pet/message_box.h"

#include "pet/string_table.h"

bool& g_bMessageBoxOpen = platform::MessageBoxOpenFlag();

platform::MessageAnswer MessageBoxId(int id, platform::MessageStyle style) {
  return platform::ProgramMessages().Show(StringTableText(id), style, id);
}

platform::MessageAnswer MessageBoxStr(const std::string& text, platform::MessageStyle style) {
  return platform::ProgramMessages().Show(text, style);
}

platform::MessageAnswer MessageBoxText(const char* text, platform::MessageStyle style) {
  return platform::ProgramMessages().Show(text == nullptr ? "" : text, style);
}

void ReportFileOpenError(const std::string& path) {
  MessageBoxStr(FormatWithPath(StringTableText(kStrFileOpenError), path), platform::kButtonsOk);
}

void ReportFileDamaged(const std::string& path) {
  MessageBoxStr(FormatWithPath(kFileDamagedText, path), platform::kButtonsOk | platform::kIconExclamation);
}

void ReportFileWriteError(const std::string& path) {
  MessageBoxStr(FormatWithPath(kFileWriteErrorText, path), platform::kButtonsOk | platform::kIconExclamation);
}
