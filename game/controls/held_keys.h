#pragma once

// A key belongs to the box it was pressed in. Held down while the box closes
// and the next one opens (a confirmation after a choice), its auto-repeated
// presses would answer the new box too: a held Enter gave a hamster away
// through the give-away choice and its confirmation at once. The X server
// does not always mark such presses as repeats, so the guard keeps which keys
// are down itself: a key that is down when a modal box shows reaches no
// widget until it has come up once.

#include <QObject>
#include <set>

class HeldKeyGuard : public QObject {
 public:
  // Watches every event of the application while it lives.
  HeldKeyGuard();
  ~HeldKeyGuard() override;
  HeldKeyGuard(const HeldKeyGuard&) = delete;
  HeldKeyGuard& operator=(const HeldKeyGuard&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::set<int> m_down;
  // Down when the open box showed: not the box's keys.
  std::set<int> m_held;
};
