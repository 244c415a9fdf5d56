/*
 * Finds pictures by game path or resource name and returns them as a Dib or a QImage. Both BMP
 * lookups end in DecodeFile, which limits the file size and passes the bytes to DecodeDib. Icons
 * take another path: Qt reads their PNG files itself.
 */
#include "game/controls/picture_loader.h"

#include <QFile>
#include <QPixmap>

#include "platform/core/game_path.h"

namespace {

// Holds the prefix shared by bitmap and icon lookups; ":" is Qt's root for compiled-in resources.
// It is returned by reference so that SetPictureResourceRoot can replace it.
QString& ResourceRoot() {
  static QString root = QStringLiteral(":");
  return root;
}

bool DecodeFile(const QString& path, Dib& dib) {
  // Needed here because a failed open returns before DecodeDib could clear it.
  dib = Dib{};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kPictureFileMaxBytes) return false;
  const QByteArray bytes = file.readAll();
  return DecodeDib({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())},
                   dib);
}

QImage ImageOf(bool found, const Dib& dib) { return found ? DibToImage(dib) : QImage(); }

}  // namespace

bool ReadDibFile(const std::string& path, Dib& dib) {
  return DecodeFile(QString::fromStdString(platform::GamePath::Resolve(path).string()), dib);
}

bool FindDibResource(const QString& name, Dib& dib) {
  // With the default root, the name 12 becomes :/bitmaps/12.bmp.
  return DecodeFile(ResourceRoot() + QStringLiteral("/bitmaps/") + name + QStringLiteral(".bmp"), dib);
}

bool FindDibResource(int id, Dib& dib) { return FindDibResource(QString::number(id), dib); }

QImage DibToImage(const Dib& dib) {
  if (dib.IsEmpty()) return {};
  QImage image(dib.width, dib.height, QImage::Format_RGB32);
  for (int y = 0; y < dib.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    // Format_RGB32 uses the same 0xFFRRGGBB words as Dib, so pixels are copied unchanged.
    for (int x = 0; x < dib.width; ++x) row[x] = dib.At(x, y);
  }
  return image;
}

bool LoadBitmapFile(QImage& bitmap, const std::string& path) {
  Dib dib;
  const bool found = ReadDibFile(path, dib);
  // A failed load replaces the caller's picture with a null one.
  bitmap = ImageOf(found, dib);
  return found;
}

QImage LoadBitmapResource(const QString& name) {
  Dib dib;
  const bool found = FindDibResource(name, dib);
  return ImageOf(found, dib);
}

QImage LoadBitmapResource(int id) { return LoadBitmapResource(QString::number(id)); }

QIcon LoadIconResource(int id) {
  const QString path = ResourceRoot() + QStringLiteral("/icons/") + QString::number(id) + QStringLiteral(".png");
  const QPixmap picture(path);
  return picture.isNull() ? QIcon() : QIcon(picture);
}

// Affects later lookups only; pictures already loaded stay as they are.
void SetPictureResourceRoot(const QString& root) { ResourceRoot() = root; }
