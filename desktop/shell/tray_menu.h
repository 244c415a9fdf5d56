#pragma once

// The tray's popup menu as the items stand when it opens; each action keeps
// its command id.

class CTrayMenuItems;
class QAction;
class QMenu;

// Empties the menu and fills it with the items, top down: separators,
// captions (a tab puts the shortcut text in its own column), check marks.
void FillTrayMenu(QMenu& menu, const CTrayMenuItems& items);
// The command id of an action FillTrayMenu made.
unsigned CommandIdOf(const QAction& action);
