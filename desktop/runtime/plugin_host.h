#pragma once

// The plug-in host: loads the plug-in libraries of the start-up character's
// asset folder, calls their exports at fixed moments and hands each the one
// table of host services. Plug-ins are walked in name order.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "desktop/runtime/shared_library.h"
#include "plugins/host_service_table.h"

// What the host services need of the program around them.
class PlugInHostServices {
public:
    virtual ~PlugInHostServices() = default;
    virtual void* AddMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags) = 0;
    virtual void SetMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags) = 0;
    virtual std::string DataFilePath() const = 0;
    virtual void CharacterPosition(double& x, double& y) const = 0;
    virtual void* MainWindow() const = 0;
    virtual void* CharacterWindow() const = 0;
    virtual void SetFrameStep(int steps) = 0;
    virtual void SetScale(double scale) = 0;
    // The tray icon of the active or inactive program.
    virtual void ShowActive(bool active) = 0;
};

class CPlugInHost {
public:
    CPlugInHost() = default;
    ~CPlugInHost();
    CPlugInHost(const CPlugInHost&) = delete;
    CPlugInHost& operator=(const CPlugInHost&) = delete;

    // Loads every plug-in found (name -> file), each only from inside
    // `assetFolder`; false, with the reason, when one does not load.
    bool Load(const std::map<std::string, std::filesystem::path>& found, const std::filesystem::path& assetFolder,
              std::string& error);
    // `on` of every plug-in with the table; false when one fails to start.
    bool Start(PlugInHostServices& services);
    // `off` of every plug-in, then the libraries go.
    void Stop();
    bool IsLoaded() const { return !m_plugIns.empty(); }

    void Idle();
    void Activate(unsigned state, PlugInWindow other, bool minimized);
    // True when a plug-in consumed the message; later ones do not see it.
    bool PreTranslate(const PlugInMessage& message);
    void Menu(const std::string& plugIn, short ownerId);
    // A motion event's call of an export of the named plug-in; nothing when
    // the plug-in or its own export is missing.
    std::optional<int> Call(const std::string& plugIn, const std::string& exportName, int argument);

    // The table every plug-in gets.
    static const HostServiceTable& Table();

private:
    std::map<std::string, std::unique_ptr<SharedLibrary>> m_plugIns;
};

// The profile's step count and scale as the host services change them; each
// gives the profile's value from before.
int ChangeFrameStep(PlugInHostServices& services, int op);
double ChangeScreenScale(PlugInHostServices& services, int op);
