#include "desktop/shell/character_wnd.h"

#include <cmath>

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/desktop_profile.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/idle_pacing.h"
#include "desktop/runtime/mask_region.h"
#include "desktop/runtime/motor_file_text.h"
#include "desktop/runtime/plugin_host.h"
#include "desktop/runtime/resource_library.h"
#include "desktop/shell/wallpaper_wnd.h"
#include "platform/core/clock.h"

namespace {

// The exit action may wait for the running motion to end and then plays its
// own; a character whose file never gets there still lets the program go.
constexpr int kMaxExitTicks = 400;
constexpr std::uint32_t kMaxExitMs = 8000;

}  // namespace

CCharacterWnd::CCharacterWnd()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::ArrowCursor);
    m_controller.SetObserver(&m_selector);
}

bool CCharacterWnd::Load(const Definition& definition, const CResourceLibrary& library)
{
    Clear();
    if (!definition.tip.empty()) {
        const std::vector<std::string> words = WordsOf(definition.tip);
        int x = 0, y = 0;
        if (words.size() < 3 || !WordInt(words[1], x) || !WordInt(words[2], y) || !library.Tip(words[0])) return false;
        m_permanentTip = {library.Tip(words[0]), x, y, true};
    }
    if (!m_controller.Load(definition, library, *this) || !m_sensors.Load() || !m_selector.Load()) {
        Clear();
        return false;
    }
    const DesktopProfile profile(DesktopProfilePath());
    SetScale(profile.CharacterScale(Desktop().presets));
    SetFrameStep(profile.FrameStep());
    Desktop().followFlag = 1;
    return true;
}

void CCharacterWnd::Clear()
{
    hide();
    m_selector.Clear();
    m_sensors.Clear();
    m_controller.Clear();
    m_pTexture = nullptr;
    m_eventTip = {};
    m_permanentTip = {};
    m_shown = {};
}

void CCharacterWnd::SetScale(double scale)
{
    if (scale > 0) {
        m_frame.SetScale(scale, m_controller.HeaderValue());
        Desktop().scale = scale;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        Desktop().areaWidth = screen->geometry().width();
        Desktop().areaHeight = screen->geometry().height();
    }
}

void CCharacterWnd::SetFrameStep(int steps) { Desktop().frameStep = ClampFrameStep(steps); }

void CCharacterWnd::ShowEventTip(const CMaskedImage* tip, int x, int y, bool inFront) { m_eventTip = {tip, x, y, inFront}; }

bool CCharacterWnd::ShowWallpaper(const BmpImage* picture)
{
    // A picture that no slot holds changes nothing (selecting -1 would hide).
    const int slot = m_pWallpaper ? m_pWallpaper->SlotOf(picture) : -1;
    return slot >= 0 && m_pWallpaper->Select(slot);
}

void CCharacterWnd::ShowDefaultWallpaper()
{
    if (m_pWallpaper) m_pWallpaper->ShowDefault();
}

std::optional<int> CCharacterWnd::CallPlugIn(const std::string& plugIn, const std::string& exportName, int argument)
{
    return m_pPlugIns ? m_pPlugIns->Call(plugIn, exportName, argument) : std::nullopt;
}

bool CCharacterWnd::Tick()
{
    if (!IsLoaded()) return true;
    m_sensors.Tick();
    m_selector.Tick();
    const bool alive = m_controller.Step();
    m_controller.ApplyHeading();
    Composite();
    return alive;
}

void CCharacterWnd::PlayActionNow(const std::string& action)
{
    if (!IsLoaded() || !m_controller.FindEntry(action)) return;
    // The action has played once its motion has ended.
    struct EndWatch final : MotionObserver {
        explicit EndWatch(const std::string& name) : action(name) {}
        void EntryEnded(const std::string& name) override { ended = ended || name == action; }
        std::string CurrentBehaviorName() const override { return {}; }
        const std::string& action;
        bool ended = false;
    } watch(action);
    m_controller.SetObserver(&watch);
    platform::Clock& clock = platform::ProgramClock();
    const std::uint32_t start = clock.Milliseconds();
    bool current = false;
    for (int tick = 0; tick < kMaxExitTicks && clock.Milliseconds() - start < kMaxExitMs; ++tick) {
        const std::uint32_t tickStart = clock.Milliseconds();
        current = current || m_controller.CurrentEntry()->m_name == action;
        m_controller.RequestMotion(action, 0);
        m_controller.ApplyHeading();
        Composite();
        watch.ended = false;
        if (!m_controller.Step() || !m_controller.CurrentEntry() || (current && watch.ended)) break;
        clock.Sleep(IdleSleepMilliseconds(clock.Milliseconds() - tickStart));
    }
    m_controller.SetObserver(&m_selector);
}

void CCharacterWnd::Composite()
{
    const FrameRect rect = m_frame.Build(m_controller.Body(), m_pTexture, m_eventTip, m_permanentTip,
                                         m_controller.X(), m_controller.Y());
    m_shown = rect;
    if (rect.IsEmpty()) {
        hide();
        return;
    }
    std::vector<QRect> rects;
    for (const MaskRect& r : OpaqueRects(m_frame, rect)) rects.emplace_back(r.x, r.y, r.width, r.height);
    QRegion shape;
    shape.setRects(rects.data(), static_cast<int>(rects.size()));
    // The window keeps the frame's size, so that only its place changes from
    // tick to tick (a new size would mean new buffers every time); the shape
    // cuts it to the hamster.
    const QRect geometry(rect.left, rect.top, m_frame.FrameWidth(), m_frame.FrameHeight());
    if (this->geometry() != geometry) setGeometry(geometry);
    if (shape != mask()) setMask(shape);
    if (!isVisible()) show();
    repaint(QRect(0, 0, rect.width, rect.height));
}

void CCharacterWnd::paintEvent(QPaintEvent*)
{
    if (m_shown.IsEmpty() || !m_frame.Picture().IsCreated()) return;
    const platform::Picture16& picture = m_frame.Picture();
    const QImage image(reinterpret_cast<const uchar*>(picture.Pixels()), m_shown.width, m_shown.height,
                       picture.Pitch() * 2, QImage::Format_RGB555);
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void CCharacterWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !IsLoaded()) return;
    m_bDragging = true;
    const QPoint at = event->globalPosition().toPoint();
    m_grabOffset = at - QPoint(static_cast<int>(std::trunc(m_controller.X())), static_cast<int>(std::trunc(m_controller.Y())));
    m_controller.ForceMotion("acDD", 0);
}

void CCharacterWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging) return;
    const QPoint at = event->globalPosition().toPoint() - m_grabOffset;
    m_controller.SetPosition(at.x(), at.y());
}

void CCharacterWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !IsLoaded()) return;
    m_bDragging = false;
    m_controller.ForceMotion("ac16", 0);
    m_selector.NotifyEntryStarted("Reset");
    HideEventTip();
    ShowDefaultWallpaper();
}
