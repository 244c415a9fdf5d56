/*
 * Renders the icon as PNG bytes in memory at each listed size and hands them to RegisterFileType.
 */
#include "platform/qt/pip_file_type.h"

#include <QBuffer>

namespace platform {
namespace {

constexpr int kIconSizes[] = {16, 32, 48};

std::string PngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace

bool RegisterPipFileType(const QImage& icon)
{
    std::vector<FileTypeIcon> icons;
    // A null icon still registers the type, with an empty icon list.
    if (!icon.isNull()) {
        for (int size : kIconSizes) {
            // Forced square: 128x64 becomes 16x16, not 16x8.
            QImage scaled = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            icons.push_back({size, PngOf(scaled)});
        }
    }
    return RegisterFileType(kPipFileType, icons);
}

}  // namespace platform
