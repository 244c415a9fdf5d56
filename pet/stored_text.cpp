/*
 * Turns stored bytes into UTF-8 and cuts UTF-8 text to a byte limit. StoredTextToUtf8 keeps bytes
 * that already pass IsValidUtf8 and converts the rest from code page 950 through iconv. Bytes that
 * happen to be valid in both encodings therefore count as UTF-8.
 */
#include "pet/stored_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    std::size_t extra = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      code = lead & 0x07;
    } else {
      return false;
    }
    // The last continuation byte must lie inside the text: a lead that needs two more bytes fails
    // when only one follows.
    if (i + extra >= bytes.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E4 B8 AD starts with 4, becomes 0x138 and ends as
      // 0x4E2D.
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string_view Utf8Head(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // The byte at `end` is the first one cut off. While it is a continuation byte the cut would
  // split a character, so it moves back to that character's lead. With a limit of 3, "a" followed
  // by E4 B8 AD gives just "a".
  std::size_t end = maxBytes;
  while (end > 0 && (static_cast<std::uint8_t>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

namespace {

class IconvHandle {
 public:
  IconvHandle(const char* to, const char* from) : m_handle(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (ok()) iconv_close(m_handle);
  }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
  // iconv_open reports failure as -1 cast to its handle type, not as null.
  bool ok() const { return m_handle != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return m_handle; }

 private:
  iconv_t m_handle;
};

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string StoredTextToUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  IconvHandle big5("UTF-8", "CP950");
  // Without a converter the whole text becomes a single replacement character.
  if (!big5.ok()) return std::string(kReplacement);
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t done = iconv(big5.get(), &in, &inLeft, &outPtr, &outLeft);
    // Output is kept before the error check, because iconv may have converted characters ahead of
    // the one it stopped at. A full buffer (E2BIG) is no error: the next round continues with an
    // empty one.
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // An unreadable or cut-off character: mark it and go on after its first byte.
      out.append(kReplacement);
      ++in;
      --inLeft;
      // Puts the converter back in its initial state before it goes on after the skipped byte.
      iconv(big5.get(), nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}
