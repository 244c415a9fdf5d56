#include "game/rules/shop_talk.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "pet/data_file.h"
#include "pet/folders.h"
#include "pet/line_scrambler.h"
#include "pet/message_box.h"
#include "platform/core/files.h"
#include "platform/core/game_path.h"

namespace {

constexpr std::string_view kSexPlaceholder = "AAAA";
// The shop's talk is a few kilobytes; a file far beyond it is damage.
constexpr std::uintmax_t kMaxShopTalkBytes = 1 << 20;

// The next line of the text without its line end; false past the end.
bool NextLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  const std::size_t end = rest.find('\n');
  line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// The line holds ":" + key, the key ending at the line's end or a blank.
bool IsHeaderOf(std::string_view line, std::string_view key) {
  const std::string header = ":" + std::string(key);
  for (std::size_t at = line.find(header); at != std::string_view::npos; at = line.find(header, at + 1)) {
    const std::size_t after = at + header.size();
    if (after == line.size() || line[after] == ' ' || line[after] == '\t') return true;
  }
  return false;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

const ShopComment& CShopTalk::Comment(int& index) const {
  index = std::max(std::min(index, m_nLast), 0);
  return m_comments[static_cast<std::size_t>(index)];
}

std::optional<CShopTalk> CShopTalk::Parse(std::string_view file, std::string_view key, std::string_view sexWord) {
  if (key.empty()) return std::nullopt;
  std::string_view rest = file;
  std::string_view line;
  bool found = false;
  while (!found && NextLine(rest, line)) found = IsHeaderOf(line, key);
  if (!found) return std::nullopt;

  CShopTalk talk;
  talk.m_strKey = ":" + std::string(key);
  int completed = 0;
  // A comment without a face line shows the face of the one before it.
  int face = 1;
  while (completed < kShopTalkComments && NextLine(rest, line) && !line.empty()) {
    ShopComment& comment = talk.m_comments[static_cast<std::size_t>(completed)];
    if (line.front() == '&') {
      if (line.size() > 1 && line[1] >= '0' && line[1] <= '9') face = line[1] - '0';
      comment.face = face;
      continue;
    }
    comment.face = face;
    const std::size_t dollar = line.find('$');
    if (!comment.text.empty()) comment.text += '\n';
    // Line by line, so the words put in are never looked at again and a long
    // comment is read in linear time.
    std::string text(line.substr(0, dollar));
    ReplaceAll(text, kSexPlaceholder, sexWord);
    comment.text += text;
    if (dollar != std::string_view::npos) ++completed;
  }
  talk.m_nLast = completed - 1;
  return talk;
}

int ClampShopFace(int face) { return std::clamp(face, 1, kShopFaceCount); }

std::optional<CShopTalk> LoadShopTalk(std::string_view key, std::string_view sexWord) {
  const std::string path = DataFilePath("ten_com", kScrambledLineKind);
  if (!FileExists(path, false)) return std::nullopt;
  const std::filesystem::path file = platform::GamePath::Resolve(path);
  std::error_code error;
  if (std::filesystem::file_size(file, error) > kMaxShopTalkBytes && !error) {
    ReportFileDamaged(path);
    return std::nullopt;
  }
  const std::optional<std::string> text = platform::Files::ReadFile(file, kMaxShopTalkBytes);
  if (!text) {
    ReportFileOpenError(path);
    return std::nullopt;
  }
  return CShopTalk::Parse(*text, key, sexWord);
}
