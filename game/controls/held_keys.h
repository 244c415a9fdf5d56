#pragma once

// A key belongs to the box it was pressed in. Held down while the box closes
// and the next one opens (a confirmation after a choice), its auto-repeated
// presses would answer the new box too: a held Enter gave a hamster away
// through the give-away choice and its confirmation at once. The X server
// marks only some of its repeats, and sends them as a release and a press at
// one moment or as presses alone, so the guard keeps which keys are down
// itself: a key that is down when a modal box shows reaches no widget until
// it has come up and been pressed again.

#include <QObject>
#include <map>
#include <set>

class HeldKeyGuard : public QObject {
 public:
  // Watches every event of the application while it lives.
  HeldKeyGuard();
  ~HeldKeyGuard() override;
  HeldKeyGuard(const HeldKeyGuard&) = delete;
  HeldKeyGuard& operator=(const HeldKeyGuard&) = delete;

  // Repeats follow one another closer than this (the servers' longest delay
  // before the first repeat is well under it); a press of a held key after a
  // longer pause is a fresh one whose release went to no window of the game.
  static constexpr quint64 kLongestRepeatGapMs = 1000;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A press at the moment of a key held since the box showed: a repeat.
  bool IsRepeat(int code, quint64 timestamp) const;

  // The keys down, with the moment of their last press.
  std::map<int, quint64> m_down;
  // Down when the open box showed: not the box's keys.
  std::set<int> m_held;
  // When each of those last came up, if it did.
  std::map<int, quint64> m_releasedAt;
};
