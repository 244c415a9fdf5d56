/*
 * Builds the texts of the game's message boxes and shows them through the platform. Write errors
 * can take another way: while a WriteErrorsTogether gathers, ReportFileWriteError only adds the
 * path to its list, and its destructor shows them all in one box.
 */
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

namespace {

// The list of the outermost living WriteErrorsTogether, not owned; null when none lives.
std::vector<std::string>* g_pWriteErrorPaths = nullptr;

}  // namespace

void ReportFileWriteError(const std::string& path) {
  if (g_pWriteErrorPaths != nullptr) {
    g_pWriteErrorPaths->push_back(path);
    return;
  }
  MessageBoxStr(FormatWithPath(kFileWriteErrorText, path), platform::kButtonsOk | platform::kIconExclamation);
}

WriteErrorsTogether::WriteErrorsTogether() : m_bGathers(g_pWriteErrorPaths == nullptr) {
  if (m_bGathers) g_pWriteErrorPaths = &m_paths;
}

WriteErrorsTogether::~WriteErrorsTogether() {
  // An inner one must leave the pointer alone, since the outer one is still gathering.
  if (!m_bGathers) return;
  // Cleared before the box is shown, so that a write error reported meanwhile gets its own box and
  // is not added to a list already turned into text.
  g_pWriteErrorPaths = nullptr;
  ReportFilesOnce(kFileWriteErrorText, m_paths);
}

void ReportFilesOnce(std::string_view format, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  std::string text;
  for (const std::string& path : paths) {
    if (!text.empty()) text += "\n";
    text += FormatWithPath(format, path);
  }
  MessageBoxStr(text, platform::kButtonsOk | platform::kIconExclamation);
}
