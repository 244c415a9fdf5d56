#pragma once

// While a scene, a notice or the about box shows, the player's clicks and
// keys reach none of the game's windows: they are thrown away, not kept for
// later. Everything else (painting, timers, the window system's requests)
// goes on.

#include <QEvent>
#include <QObject>

// Whether an event is the player's input.
bool IsPlayerInput(QEvent::Type type);

class GameInputBlock : public QObject {
 public:
  // Blocks input to every window of the program while it lives.
  GameInputBlock();
  ~GameInputBlock() override;
  GameInputBlock(const GameInputBlock&) = delete;
  GameInputBlock& operator=(const GameInputBlock&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
