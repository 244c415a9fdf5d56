#pragma once

// pip's own pictures, drawn rather than loaded: the hamster's face (the tray
// and the About box) and the program's icon, a hamster on a screen (the
// About box).

#include <QIcon>
#include <QPixmap>

QPixmap FaceIcon(int size);
QPixmap DesktopIcon(int size);
// The tray's icon: the face, bright while pip is the active program.
QIcon ProgramIcon(bool active);
