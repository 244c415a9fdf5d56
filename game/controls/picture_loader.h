#pragma once

// Where the game's window pictures come from: BMP files of the picture folder
// (scenes, the splash, the about box), and the pictures compiled into the
// program, found by number or name at ":/bitmaps/<name>.bmp" (icons with
// alpha at ":/icons/<number>.png"). A picture that cannot be read, whatever
// the reason, comes back empty; none of these shows a message.

#include <QIcon>
#include <QImage>
#include <QString>
#include <string>

#include "game/controls/dib.h"

// Files above this size are no picture of the game's and are not read.
inline constexpr qint64 kPictureFileMaxBytes = 64 * 1024 * 1024;

// The file at a game path (".\2d\load.qd"), decoded.
bool ReadDibFile(const std::string& path, Dib& dib);
// The compiled-in picture of that number or name.
bool FindDibResource(int id, Dib& dib);
bool FindDibResource(const QString& name, Dib& dib);

QImage DibToImage(const Dib& dib);

// bitmap becomes the picture of the file, or stays null when it cannot be read.
bool LoadBitmapFile(QImage& bitmap, const std::string& path);
// A compiled-in picture; null when there is none.
QImage LoadBitmapResource(int id);
QImage LoadBitmapResource(const QString& name);
// A compiled-in icon; null when there is none.
QIcon LoadIconResource(int id);

// The folder that holds bitmaps/ and icons/: the compiled-in resources (":")
// unless a test points it at a folder of its own pictures.
void SetPictureResourceRoot(const QString& root);
