/*
 * Discards player input for the whole program through an event filter that lasts as long as its
 * GameInputBlock object.
 */
#include "game/windows/input_block.h"

#include <QCoreApplication>

bool IsPlayerInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// A filter on the application object sees events before their receivers do; the application must
// exist before this object and outlive it.
GameInputBlock::GameInputBlock() { QCoreApplication::instance()->installEventFilter(this); }

GameInputBlock::~GameInputBlock() { QCoreApplication::instance()->removeEventFilter(this); }

// Returning true ends the event's delivery; false lets it go on to its receiver.
bool GameInputBlock::eventFilter(QObject*, QEvent* event) { return IsPlayerInput(event->type()); }
