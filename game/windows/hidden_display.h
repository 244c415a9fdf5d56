#pragma once

// The hidden display mode's switch: three keys (Pause, Control, Delete) flip
// three switches, the space bar clears them; while all three are on, the
// characters typed multiply a running product, and the mode is on while that
// product is one of three fixed values.

#include <array>
#include <cstdint>

class HiddenDisplaySwitch {
 public:
  enum class Key { Pause, Control, Delete, Space, Other };

  void OnKey(Key key);
  // Returns whether the mode is now on.
  bool OnChar(std::uint32_t code);

  // Products of character codes that turn the mode on.
  static constexpr std::array<std::int64_t, 3> kSecretProducts = {
      112LL * 105 * 112,        // "pip"
      104LL * 97 * 109,         // "ham"
      122LL * 114 * 122,        // "zrz"
  };

 private:
  static constexpr std::int64_t kProductLimit = (1 << 24) - 1;

  std::array<bool, 3> m_switches{};
  std::int64_t m_nProduct = 1;
};
