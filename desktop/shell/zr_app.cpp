#include "desktop/shell/zr_app.h"

#include <cstdint>
#include <ctime>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <unistd.h>

#include "desktop/runtime/definition_file.h"
#include "desktop/runtime/desktop_profile.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/sound_clip.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/tray_menu.h"
#include "desktop/shell/program_icons.h"
#include "desktop/shell/version_info_dlg.h"
#include "platform/core/clock.h"
#include "platform/core/debug_trace.h"
#include "platform/core/game_path.h"
#include "platform/core/messages.h"
#include "platform/core/processes.h"
#include "platform/core/program_names.h"
#include "platform/core/random.h"
#include "platform/core/window_channel.h"
#include "platform/qt/bring_to_front.h"
#include "platform/qt/modal_scope.h"
#include "platform/qt/x11_idle_source.h"

namespace {

constexpr std::uint32_t kOlderCopyWaitMs = 1000;
constexpr char kDefinitionName[] = "pip.zrd";
constexpr int kScreenSaverLookMs = 1000;

void Say(const std::string& text) { platform::ProgramMessages().Show(text, platform::kButtonsOk); }

}  // namespace

CZRApp::CZRApp() : m_pump([this] { return OnIdle(); })
{
    m_menuItems.AddDefaultMenuItems();
    m_characterWnd.SetWallpaperWindow(&m_wallpaper);
}

CZRApp::~CZRApp() = default;

bool CZRApp::InitInstance(const std::string& definition)
{
    // The game and a newer copy close this one through the channel of this
    // title; an older copy closes itself, and this one takes over.
    if (platform::WindowChannel::SendClose(platform::kDesktopWindowTitle)) platform::ProgramClock().Sleep(kOlderCopyWaitMs);
    m_identification = std::make_unique<platform::WindowChannelListener>(
        platform::kDesktopWindowTitle, platform::WindowChannelListener::Handlers{{platform::WindowCommand::Close, [this] { CloseFrame(); }}});
    if (!m_identification->Listening()) return false;

    const DesktopProfile profile(DesktopProfilePath());
    m_characterWnd.SetScale(profile.StartScale(Desktop().presets));
    platform::SeedRand(static_cast<std::uint32_t>(std::time(nullptr)));

    // The character's window needs a screen to stand on.
    if (!QGuiApplication::primaryScreen()) {
        Say("This program can run only with EXPLORER.");
        return false;
    }

    m_frame = std::make_unique<CMainFrame>([this](bool active) { OnActivate(active); },
                                           [this](const QString& file) { LoadDefinition(file.toStdString()); });
    m_frame->show();
    // A new screen size: the same scale over the new walking area.
    QObject::connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, m_frame.get(),
                     [this] { m_characterWnd.SetScale(-1.0); });
    m_ending = std::make_unique<platform::TerminationRequests>([this] { CloseFrame(); });
    StartScreenSaverWatch();

    std::filesystem::path path = definition;
    if (path.empty()) {
        path = platform::GamePath::ProgramFolder() / kDefinitionName;
        if (::access(path.c_str(), F_OK) != 0) path = kDefinitionName;
    }
    LoadDefinition(path);
    m_bStartingUp = false;
    m_characterWnd.SetPlugInHost(&m_plugIns);
    qApp->installEventFilter(&m_keyFilter);
    if (m_plugIns.IsLoaded() && !m_plugIns.Start(*this)) {
        Say("プラグインの初期化でエラーが発生しました。\n");
        return false;
    }
    m_pump.Start();
    return true;
}

void CZRApp::StartScreenSaverWatch()
{
    // Without an X server that tells the idle time, or without the desktop's
    // tool, the watch stays off and says nothing.
    m_idleSource = platform::MakeX11IdleSource();
    if (!m_idleSource) return;
    m_screenSaver = std::make_unique<CScreenSaverWatcher>(*m_idleSource, platform::ProgramClock(), platform::ProgramProcesses());
    if (!m_screenSaver->Start(platform::FindProgramOnPath(kScreenSaverTool))) return;
    QObject::connect(&m_screenSaverLook, &QTimer::timeout, [this] { m_screenSaver->Poll(); });
    m_screenSaverLook.start(kScreenSaverLookMs);
}

void CZRApp::CloseFrame()
{
    // Posted, as a window message would be: never inside the tick.
    QTimer::singleShot(0, m_frame.get(), [this] { m_frame->close(); });
}

void CZRApp::OnActivate(bool active)
{
    Desktop().activeFlag = active;
    if (m_tray) m_tray->SetIcon(ProgramIcon(active));
    if (active && m_characterWnd.IsShown()) m_characterWnd.Raise();
    m_plugIns.Activate(active ? 1 : 0, nullptr, false);
}

std::chrono::milliseconds CZRApp::OnIdle()
{
    platform::Clock& clock = platform::ProgramClock();
    const std::uint32_t start = clock.Milliseconds();
    if (m_characterWnd.IsLoaded()) {
        const QRect area = QGuiApplication::primaryScreen()->geometry();
        // Asking the X server where the cursor is costs a round trip.
        const bool following = Desktop().activeFlag && Desktop().followFlag;
        const QPoint cursor = following ? QCursor::pos() : QPoint();
        m_target.Update(cursor.x(), cursor.y(), area.left(), area.top());
        if (!m_characterWnd.Tick()) CloseFrame();
        m_plugIns.Idle();
    }
    ReleaseClipVoiceWhenQuiet();
    // The wait shrinks with what this tick took, so ticks come every 60 to
    // 80 ms; counted from the tick's start it would also shrink with the wait
    // before it, and the ticks would come about twice as often.
    return std::chrono::milliseconds(IdleSleepMilliseconds(clock.Milliseconds() - start));
}

void CZRApp::CreateTray()
{
    if (m_tray) return;
    m_tray = std::make_unique<platform::TrayIcon>();
    m_tray->SetIcon(ProgramIcon(Desktop().activeFlag));
    m_tray->SetToolTip("pip");
    // The program takes the keyboard (for the plug-ins' shortcuts) from a
    // click on its icon.
    m_tray->OnLeftClick([this] {
        if (!Desktop().activeFlag && m_frame) platform::BringToFront(*m_frame);
    });
    m_tray->OnRightClick([this](QPoint cursor) { OpenTrayMenu(cursor); });
    m_tray->Show();
}

void CZRApp::OpenTrayMenu(QPoint cursor)
{
    // Built as the items stand now, and the chosen command runs once the menu
    // has closed: a plug-in that changes its items from its menu call never
    // pulls the menu away under itself.
    FillTrayMenu(m_trayMenu, m_menuItems);
    const QAction* chosen = platform::TrayIcon::PopUp(m_trayMenu, cursor);
    if (!chosen) return;
    const TrayCommands commands{
        [] {
            CVersionInfoDlg about;
            platform::ModalScope::Exec(about);
        },
        [this] { CloseFrame(); },
        [this](const std::string& plugIn, short ownerId) { m_plugIns.Menu(plugIn, ownerId); },
    };
    m_menuItems.OnMenuCommand(CommandIdOf(*chosen), commands);
}

void* CZRApp::AddMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags)
{
    // Opaque to the plug-in: it only learns whether the item was added.
    return const_cast<CMenuItemInfo*>(m_menuItems.AddMenuItem(plugIn, ownerId, caption, flags));
}

void CZRApp::SetMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags)
{
    m_menuItems.SetMenuItem(plugIn, ownerId, caption, flags);
}

std::string CZRApp::DataFilePath() const
{
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(m_library.DefinitionPath(), ec);
    return ec ? m_library.DefinitionPath().string() : path.string();
}

void CZRApp::CharacterPosition(double& x, double& y) const
{
    x = m_characterWnd.Controller().X();
    y = m_characterWnd.Controller().Y();
}

void* CZRApp::MainWindow() const
{
    return m_frame ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_frame->winId())) : nullptr;
}

void* CZRApp::CharacterWindow() const
{
    return m_characterWnd.IsLoaded() ? const_cast<CCharacterWnd*>(&m_characterWnd) : nullptr;
}

void CZRApp::ShowActive(bool active)
{
    if (m_tray) m_tray->SetIcon(ProgramIcon(active));
}

void CZRApp::LoadFailed()
{
    CreateTray();
    Say("右下のアイコンを右クリックして終了してください。");
}

void CZRApp::LoadDefinition(const std::filesystem::path& path)
{
    if (::access(path.c_str(), R_OK) != 0) {
        Say("zrdファイルが読み込めません。");
        LoadFailed();
        return;
    }
    const Definition definition = ReadDefinition(path);
    if (!CheckVersion(definition) || !ReadScalePresets(definition, Desktop().presets)) {
        LoadFailed();
        return;
    }
    // The character and the wallpapers let go of the old assets before the
    // library replaces them.
    m_characterWnd.Clear();
    m_wallpaper.FreeSlots();
    if (!m_library.Load(definition) || !m_wallpaper.Load(m_library)) {
        LoadFailed();
        return;
    }
    // A definition dropped or named later brings no code with it.
    std::string plugInError;
    if (m_bStartingUp && !m_plugIns.Load(m_library.PlugIns(), definition.AssetFolder(), plugInError)) {
        platform::DebugTrace(plugInError);
        LoadFailed();
        return;
    }
    CreateTray();
    if (!m_characterWnd.Load(definition, m_library)) LoadFailed();
}

void CZRApp::ExitInstance()
{
    m_pump.Stop();
    m_screenSaverLook.stop();
    m_screenSaver.reset();
    if (Desktop().exitActionFlag) m_characterWnd.PlayActionNow("acEX");
    qApp->removeEventFilter(&m_keyFilter);
    m_plugIns.Stop();
    m_characterWnd.SetPlugInHost(nullptr);
    m_tray.reset();
    m_identification.reset();
    m_characterWnd.Clear();
    m_wallpaper.FreeSlots();
    m_library.Free();
    m_ending.reset();
    // The frame goes last, with the closing sound.
    m_frame.reset();
    ReleaseClipVoice();
}
