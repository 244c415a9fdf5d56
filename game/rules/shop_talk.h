#pragma once

// The shopkeeper's talk from the plain-text file ten_com: sections headed by
// a line ":key", each a body of comments up to the first empty line or the
// end of the file. In a body a line "&N" sets the face (1..7) of the comment
// being built, a line with "$" ends the comment with the text before the "$",
// and any other line is one more line of the comment. "AAAA" stands for the
// sex word of the offer shown.

#include <array>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kShopTalkComments = 10;
inline constexpr int kShopFaceCount = 7;

struct ShopComment {
  int face = 0;
  std::string text;
};

class CShopTalk {
 public:
  // The key as the header spells it (":" + key); empty before any load.
  const std::string& Key() const { return m_strKey; }
  // Completed comments less one; a comment without its "$" is not counted.
  int LastIndex() const { return m_nLast; }
  // Clamps the index to 0..LastIndex and gives that comment.
  const ShopComment& Comment(int& index) const;

  // The section of `key` in the file's text. The header must name exactly
  // that key (":ai_1" is not ":ai_10"); lines may end in CR LF or LF and be
  // of any length. Nothing when the key has no section.
  static std::optional<CShopTalk> Parse(std::string_view file, std::string_view key, std::string_view sexWord);

 private:
  std::string m_strKey;
  std::array<ShopComment, kShopTalkComments> m_comments{};
  int m_nLast = 0;
};

// A face number as a picture index 1..7: 0 and below give 1, 8 and above 7.
int ClampShopFace(int face);

// Reads the talk of `key` from dat/ten_com.qd. A missing or unreadable file
// is reported to the player; a missing key is silent. Nothing in both cases.
std::optional<CShopTalk> LoadShopTalk(std::string_view key, std::string_view sexWord);
