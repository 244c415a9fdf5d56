/*
 * Runs the desktop character: Load fills the controller, sensors and selector, Tick advances them
 * and Composite puts the resulting frame into a window cut to its shape. The selector observes the
 * controller's motions, except while PlayActionNow runs its own loop with an observer of its own.
 * Mouse input goes straight to the controller, which holds the position that the next Composite
 * draws at. Scale, frame step and screen area are shared through Desktop().
 */
#include "desktop/shell/character_wnd.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QImage>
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

// The frame's top left width x height pixels into the window's canvas.
void CopyFramePicture(const platform::Picture16& picture, int width, int height, QImage& canvas)
{
    // Limited by both the picture and the canvas, so that no row is read or written past its end.
    width = std::min({width, picture.Width(), canvas.width()});
    height = std::min({height, picture.Height(), canvas.height()});
    for (int y = 0; y < height; ++y) {
        const std::uint16_t* in = picture.Row(y);
        std::transform(in, in + width, reinterpret_cast<std::uint32_t*>(canvas.scanLine(y)), platform::WidenRgb555);
    }
}

}  // namespace

CCharacterWnd::CCharacterWnd()
    : m_pWindow(platform::MakePictureWindow([this](const platform::PictureWindowMouse& mouse) { OnMouse(mouse); }))
{
    m_controller.SetObserver(&m_selector);
}

bool CCharacterWnd::Load(const Definition& definition, const CResourceLibrary& library)
{
    // The former character goes first, so a failed load leaves none loaded instead of the old one.
    Clear();
    if (!definition.tip.empty()) {
        const std::vector<std::string> words = WordsOf(definition.tip);
        int x = 0, y = 0;
        // The tip's definition is an image name, x and y; further words are ignored. Too few
        // words, a bad number or an unknown image fails the whole load.
        if (words.size() < 3 || !WordInt(words[1], x) || !WordInt(words[2], y) || !library.Tip(words[0])) return false;
        m_permanentTip = {library.Tip(words[0]), x, y, true};
    }
    if (!m_controller.Load(definition, library, *this) || !m_sensors.Load() || !m_selector.Load()) {
        Clear();
        return false;
    }
    const DesktopProfile profile(DesktopProfilePath());
    // This has to follow the controller's load, because SetScale hands the controller's
    // HeaderValue to the frame.
    SetScale(profile.CharacterScale(Desktop().presets));
    SetFrameStep(profile.FrameStep());
    Desktop().followFlag = 1;
    return true;
}

void CCharacterWnd::Clear()
{
    m_pWindow->Hide();
    m_selector.Clear();
    m_sensors.Clear();
    m_controller.Clear();
    m_pTexture = nullptr;
    m_eventTip = {};
    m_permanentTip = {};
}

void CCharacterWnd::SetScale(double scale)
{
    // A scale of zero or less keeps the current one, while the screen area below is still brought
    // up to date.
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
    // With no character loaded the answer is the same as for one that is still alive, so the
    // caller does not take it for the end.
    if (!IsLoaded()) return true;
    m_sensors.Tick();
    m_selector.Tick();
    const bool alive = m_controller.Step();
    m_controller.ApplyHeading();
    // Drawn last, so that the window shows this tick's step and heading.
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
    // While this observer is set, the selector hears of no motion ending.
    m_controller.SetObserver(&watch);
    platform::Clock& clock = platform::ProgramClock();
    const std::uint32_t start = clock.Milliseconds();
    bool current = false;
    // Ticks and time both limit the loop, whichever runs out first. The unsigned difference stays
    // right when the clock wraps: from 0xFFFFFF00 to 0x100 is 0x200, or 512 ms.
    for (int tick = 0; tick < kMaxExitTicks && clock.Milliseconds() - start < kMaxExitMs; ++tick) {
        const std::uint32_t tickStart = clock.Milliseconds();
        // Once the action has been seen as the current entry, this stays true. An end reported
        // before that does not finish the loop.
        current = current || m_controller.CurrentEntry()->m_name == action;
        m_controller.RequestMotion(action, 0);
        m_controller.ApplyHeading();
        // Unlike in Tick, drawing comes before the step, so what the closing step leaves behind is
        // not drawn.
        Composite();
        // Cleared right before Step, so that only an end reported by this step counts.
        watch.ended = false;
        if (!m_controller.Step() || !m_controller.CurrentEntry() || (current && watch.ended)) break;
        clock.Sleep(IdleSleepMilliseconds(clock.Milliseconds() - tickStart));
    }
    // The watch is a local object, so the controller must let go of it before the return.
    m_controller.SetObserver(&m_selector);
}

void CCharacterWnd::Composite()
{
    const FrameRect rect = m_frame.Build(m_controller.Body(), m_pTexture, m_eventTip, m_permanentTip,
                                         m_controller.X(), m_controller.Y());
    if (rect.IsEmpty()) {
        m_pWindow->Hide();
        return;
    }
    // Without this the rectangles of earlier frames would stay in the shape.
    m_shape.clear();
    for (const MaskRect& r : OpaqueRects(m_frame, rect)) m_shape.emplace_back(r.x, r.y, r.width, r.height);
    // The window keeps the frame's size, so that only its place changes from
    // tick to tick (a new size would mean new buffers every time); the shape
    // cuts it to the hamster.
    QImage& canvas = m_pWindow->Canvas(QSize(m_frame.FrameWidth(), m_frame.FrameHeight()));
    CopyFramePicture(m_frame.Picture(), rect.width, rect.height, canvas);
    m_pWindow->Show(QPoint(rect.left, rect.top), QSize(rect.width, rect.height), m_shape);
}

void CCharacterWnd::OnMouse(const platform::PictureWindowMouse& mouse)
{
    using Kind = platform::PictureWindowMouse::Kind;
    if (mouse.kind == Kind::Move) {
        // The point that was grabbed stays under the pointer: pressed at x 130 with the character
        // at 100.7, the offset is 130 - 100 = 30, and a move to 150 puts it at 120.
        if (m_bDragging) m_controller.SetPosition(mouse.global.x() - m_grabOffset.x(), mouse.global.y() - m_grabOffset.y());
        return;
    }
    // Moves were dealt with above without asking for the button, so a drag goes on whatever
    // leftButton says in them.
    if (!mouse.leftButton || !IsLoaded()) return;
    if (mouse.kind == Kind::Press) {
        m_bDragging = true;
        m_grabOffset = mouse.global - QPoint(static_cast<int>(std::trunc(m_controller.X())),
                                             static_cast<int>(std::trunc(m_controller.Y())));
        m_controller.ForceMotion("acDD", 0);
        return;
    }
    // What is left here is neither a move nor a press: the drag ends, the landing motion is
    // forced, and the event tip and the wallpaper go back to their normal state.
    m_bDragging = false;
    m_controller.ForceMotion("ac16", 0);
    m_selector.NotifyEntryStarted("Reset");
    HideEventTip();
    ShowDefaultWallpaper();
}
