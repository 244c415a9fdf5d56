/*
 * Turns the main window's events into the program's few global actions. Closing it makes the event
 * loop return, while activation changes and dropped files leave through two callbacks, each tested
 * before use so either may be empty. The sound belongs to the destructor, so it plays when the
 * owner destroys the frame and not at the close event.
 */
#include "desktop/shell/main_frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRegion>

#include "desktop/runtime/sound_clip.h"
#include "platform/core/game_path.h"

namespace {

constexpr int kOffScreen = 8192;
constexpr int kFrameSize = 256;
constexpr char kClosingSound[] = "close.wav";
constexpr std::uint32_t kClosingSoundMaxMs = 3000;

}  // namespace

CMainFrame::CMainFrame(std::function<void(bool)> onActivate, std::function<void(const QString&)> onDrop)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_onActivate(std::move(onActivate)), m_onDrop(std::move(onDrop))
{
    setWindowTitle("pip");
    setGeometry(kOffScreen, kOffScreen, kFrameSize, kFrameSize);
    // Window managers bring windows back onto the screen: there it shows
    // nothing and lets every click through, its shape lying wholly outside it.
    setMask(QRegion(-1, -1, 1, 1));
    setAcceptDrops(true);
}

CMainFrame::~CMainFrame()
{
    CSoundClip closing;
    // A sound that fails to load is skipped, and the frame goes silently.
    if (closing.Load(platform::GamePath::ProgramFolder() / kClosingSound)) closing.PlayToEnd(kClosingSoundMaxMs);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}

void CMainFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && m_onActivate) m_onActivate(isActiveWindow());
    QWidget::changeEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Of several dropped files the first counts; a web link has no local path and is ignored.
    if (!urls.isEmpty() && urls.front().isLocalFile() && m_onDrop) m_onDrop(urls.front().toLocalFile());
}
