/*
 * Tracks three toggles and a running product of typed characters; OnKey changes the toggles, and
 * OnChar multiplies only while all are on.
 */
#include "game/windows/hidden_display.h"

#include <algorithm>

void HiddenDisplaySwitch::OnKey(Key key) {
  switch (key) {
    case Key::Pause:
      m_switches[0] = !m_switches[0];
      break;
    case Key::Control:
      m_switches[1] = !m_switches[1];
      break;
    case Key::Delete:
      m_switches[2] = !m_switches[2];
      break;
    case Key::Space:
      m_switches = {};
      m_nProduct = 1;
      break;
    case Key::Other:
      break;
  }
}

bool HiddenDisplaySwitch::OnChar(std::uint32_t code) {
  const bool armed = std::all_of(m_switches.begin(), m_switches.end(), [](bool on) { return on; });
  m_nProduct = armed ? m_nProduct * code : 1;
  // "pip" gives 1317120; another "p" would make 147517440, above the limit, so the product
  // restarts at 1.
  if (m_nProduct > kProductLimit || m_nProduct < 1) m_nProduct = 1;
  return std::find(kSecretProducts.begin(), kSecretProducts.end(), m_nProduct) != kSecretProducts.end();
}
