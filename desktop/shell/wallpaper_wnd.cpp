#include "desktop/shell/wallpaper_wnd.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "desktop/runtime/bmp_image.h"
#include "desktop/runtime/resource_library.h"

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

}  // namespace

QImage ImageOfPicture(const BmpImage& picture)
{
    const auto stride = static_cast<qsizetype>(picture.stride);
    if (picture.bitCount == 8) {
        QImage image(picture.pixels.data(), picture.width, picture.height, stride, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (const std::uint32_t colour : picture.colours) table.push_back(kOpaque | colour);
        // Indices past a short table show black rather than reading past it.
        table.resize(256, kOpaque);
        image.setColorTable(table);
        return image;
    }
    return QImage(picture.pixels.data(), picture.width, picture.height, stride, QImage::Format_BGR888);
}

CWallPaperWnd::CWallPaperWnd()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

bool CWallPaperWnd::Load(const CResourceLibrary& library)
{
    FreeSlots();
    const auto& wallpapers = library.Wallpapers();
    if (wallpapers.empty()) return true;
    CreateSlots(static_cast<int>(wallpapers.size()));
    for (const auto& [name, picture] : wallpapers)
        if (!AddImage(picture)) return false;
    m_pDefault = library.DefaultWallpaper();
    ShowDefault();
    return true;
}

void CWallPaperWnd::CreateSlots(int count)
{
    FreeSlots();
    m_slots.resize(static_cast<std::size_t>(std::max(count, 0)));
}

bool CWallPaperWnd::AddImage(const BmpImage* picture)
{
    if (!picture) return false;
    for (Slot& slot : m_slots) {
        if (slot.picture) continue;
        slot.picture = picture;
        slot.image = ImageOfPicture(*picture);
        return true;
    }
    return false;
}

bool CWallPaperWnd::Select(int index)
{
    m_selected = index;
    if (index < 0 || index >= SlotCount()) {
        hide();
        return false;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    show();
    // A window shown comes up on top; the wallpaper belongs below them all.
    lower();
    update();
    return true;
}

int CWallPaperWnd::SlotOf(const BmpImage* picture) const
{
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (picture && m_slots[i].picture == picture) return static_cast<int>(i);
    return -1;
}

void CWallPaperWnd::ShowDefault() { Select(SlotOf(m_pDefault)); }

void CWallPaperWnd::FreeSlots()
{
    hide();
    m_slots.clear();
    m_selected = -1;
    m_pDefault = nullptr;
}

void CWallPaperWnd::paintEvent(QPaintEvent*)
{
    if (m_selected < 0 || m_selected >= SlotCount()) return;
    const QImage& image = m_slots[static_cast<std::size_t>(m_selected)].image;
    if (image.isNull()) return;
    // Painted whenever the window is uncovered, not only when selected.
    QPainter painter(this);
    painter.drawTiledPixmap(rect(), QPixmap::fromImage(image));
}
