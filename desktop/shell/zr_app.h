#pragma once

// The desktop program's application object: start-up, the paced animation
// tick, loading a definition, and shut-down.

#include <filesystem>
#include <memory>
#include <string>

#include <QMenu>
#include <QTimer>

#include "desktop/runtime/idle_pacing.h"
#include "desktop/runtime/plugin_host.h"
#include "desktop/runtime/resource_library.h"
#include "desktop/runtime/screen_saver_watcher.h"
#include "desktop/runtime/tray_menu_items.h"
#include "desktop/shell/character_wnd.h"
#include "desktop/shell/key_message.h"
#include "desktop/shell/wallpaper_wnd.h"
#include "platform/core/idle_source.h"
#include "platform/qt/idle_pump.h"
#include "platform/qt/termination_requests.h"
#include "platform/qt/tray_icon.h"
#include "platform/qt/window_channel_listener.h"

class CMainFrame;

class CZRApp final : private PlugInHostServices {
public:
    CZRApp();
    ~CZRApp();
    CZRApp(const CZRApp&) = delete;
    CZRApp& operator=(const CZRApp&) = delete;

    // `definition` is the file named on the command line, or empty.
    bool InitInstance(const std::string& definition);
    void ExitInstance();

    // One pass of the pump: the tick, and how long to wait before the next.
    std::chrono::milliseconds OnIdle();
    void LoadDefinition(const std::filesystem::path& path);

    CCharacterWnd& CharacterWnd() { return m_characterWnd; }

private:
    void CreateTray();
    void LoadFailed();
    void OnActivate(bool active);
    void CloseFrame();
    void OpenTrayMenu(QPoint cursor);
    void StartScreenSaverWatch();

    // PlugInHostServices
    void* AddMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags) override;
    void SetMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags) override;
    std::string DataFilePath() const override;
    void CharacterPosition(double& x, double& y) const override;
    // Its X window id, which a plug-in can ask to close as any X client can.
    void* MainWindow() const override;
    void* CharacterWindow() const override;
    void SetFrameStep(int steps) override { m_characterWnd.SetFrameStep(steps); }
    void SetScale(double scale) override { m_characterWnd.SetScale(scale); }
    void ShowActive(bool active) override;

    CCharacterWnd m_characterWnd;
    CResourceLibrary m_library;
    // Borrows the library's pictures.
    CWallPaperWnd m_wallpaper;
    std::unique_ptr<platform::WindowChannelListener> m_identification;
    std::unique_ptr<platform::TrayIcon> m_tray;
    QMenu m_trayMenu;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<platform::TerminationRequests> m_ending;
    platform::IdlePump m_pump;
    TargetPoint m_target;
    CPlugInHost m_plugIns;
    // Plug-ins come only with the definition of the start-up.
    bool m_bStartingUp = true;
    std::unique_ptr<platform::IdleSource> m_idleSource;
    std::unique_ptr<CScreenSaverWatcher> m_screenSaver;
    QTimer m_screenSaverLook;
    // The plug-ins' items stay for the whole run, whatever definition loads.
    CTrayMenuItems m_menuItems;
    KeyMessageFilter m_keyFilter{[this](const PlugInMessage& message) { return m_plugIns.PreTranslate(message); }};
};
