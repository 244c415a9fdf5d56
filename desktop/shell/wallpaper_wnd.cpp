/*
 * Holds borrowed pictures in slots, each with a ready QImage, and shows one of them tiled over the
 * primary screen. Load empties the slots, fills them in library order and shows the default
 * through SlotOf and Select. Select first offers the image to the X server as a background tile;
 * when that fails, Paint draws the tiles through a backing store, and exposeEvent repeats this
 * whenever the window is uncovered.
 */
#include "desktop/shell/wallpaper_wnd.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "desktop/runtime/bmp_image.h"
#include "desktop/runtime/resource_library.h"
#include "platform/qt/x11_window_background.h"

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

}  // namespace

QImage ImageOfPicture(const BmpImage& picture)
{
    const auto stride = static_cast<qsizetype>(picture.stride);
    if (picture.bitCount == 8) {
        QImage image(picture.pixels.data(), picture.width, picture.height, stride, QImage::Format_Indexed8);
        QList<QRgb> table;
        // The OR forces full alpha: 0x00102030 becomes 0xFF102030.
        for (const std::uint32_t colour : picture.colours) table.push_back(kOpaque | colour);
        // Indices past a short table show black rather than reading past it.
        table.resize(256, kOpaque);
        image.setColorTable(table);
        return image;
    }
    return QImage(picture.pixels.data(), picture.width, picture.height, stride, QImage::Format_BGR888);
}

CWallPaperWnd::CWallPaperWnd()
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus |
             Qt::WindowTransparentForInput);
    // What a widget's Qt::WA_ShowWithoutActivating sets on its window.
    setProperty("_q_showWithoutActivating", true);
    setCursor(Qt::ArrowCursor);
}

bool CWallPaperWnd::Load(const CResourceLibrary& library)
{
    FreeSlots();
    const auto& wallpapers = library.Wallpapers();
    // A library without wallpapers counts as success and leaves the window hidden.
    if (wallpapers.empty()) return true;
    CreateSlots(static_cast<int>(wallpapers.size()));
    for (const auto& [name, picture] : wallpapers)
        if (!AddImage(picture)) return false;
    // Set only after CreateSlots, whose FreeSlots call clears the default.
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
        // A null picture marks a free slot, so a picture added twice fills two slots and SlotOf
        // finds the first.
        if (slot.picture) continue;
        slot.picture = picture;
        slot.image = ImageOfPicture(*picture);
        return true;
    }
    return false;
}

bool CWallPaperWnd::Select(int index)
{
    // Kept even when out of range, which is why Paint checks the index again.
    m_selected = index;
    if (index < 0 || index >= SlotCount()) {
        hide();
        return false;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
    // The background is in place before the window shows.
    m_bServerTiles = platform::SetX11BackgroundTile(*this, m_slots[static_cast<std::size_t>(index)].image);
    show();
    // A window shown comes up on top; the wallpaper belongs below them all.
    lower();
    if (!m_bServerTiles) Paint();
    return true;
}

int CWallPaperWnd::SlotOf(const BmpImage* picture) const
{
    // A null picture matches no slot, free ones included, so ShowDefault without a default passes
    // -1 and hides the window.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (picture && m_slots[i].picture == picture) return static_cast<int>(i);
    return -1;
}

void CWallPaperWnd::ShowDefault() { Select(SlotOf(m_pDefault)); }

void CWallPaperWnd::FreeSlots()
{
    hide();
    // Paint makes a new store when it next needs one.
    m_pStore.reset();
    m_slots.clear();
    m_selected = -1;
    m_pDefault = nullptr;
}

void CWallPaperWnd::exposeEvent(QExposeEvent*)
{
    // Painted whenever the window is uncovered, not only when selected.
    if (!m_bServerTiles && isExposed()) Paint();
}

void CWallPaperWnd::Paint()
{
    if (m_selected < 0 || m_selected >= SlotCount()) return;
    const QImage& image = m_slots[static_cast<std::size_t>(m_selected)].image;
    if (image.isNull()) return;
    if (!m_pStore) m_pStore = std::make_unique<QBackingStore>(this);
    const QRect area(QPoint(), size());
    m_pStore->resize(area.size());
    m_pStore->beginPaint(area);
    {
        // The inner scope ends the painter before endPaint, as the backing store requires.
        QPainter painter(m_pStore->paintDevice());
        // A textured brush repeats the image from the origin: 1920 pixels across hold seven whole
        // 256-pixel tiles and half of an eighth.
        painter.fillRect(area, QBrush(image));
    }
    m_pStore->endPaint();
    m_pStore->flush(area);
}
