#pragma once

// The key plug-in's logic: the bindings of its key file, the built-in Ctrl
// shortcuts (size presets, speed, quit) and what a key press does, all
// through the host's service table. The library's exports hand their calls
// to one instance; what lies outside the table (the message box, asking a
// window to close) comes through `KeyPlugInOutside`, so tests run headless.

#include <filesystem>
#include <string>

#include "plugins/host_service_table.h"
#include "plugins/key/key_file.h"

class KeyPlugInOutside {
public:
    virtual ~KeyPlugInOutside() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    // Asks the window to close, as the desktop's own close button would.
    virtual void CloseWindow(PlugInWindow window) = 0;
};

class CKeyPlugInApp {
public:
    explicit CKeyPlugInApp(KeyPlugInOutside& outside) : m_outside(outside) {}

    // Reads the key file and builds the bindings: 1 ready, 0 failed (no
    // bindings then). A table that lacks a service the plug-in calls fails.
    int On(const HostServiceTable* table, const std::filesystem::path& keyFile);
    int Off();
    // Every key-down is consumed (1), bound or not; anything else is not (0).
    int OnPTMsg(const PlugInMessage* message);

    const KeyFile& Keys() const { return m_keys; }

private:
    void ClearBindings();
    void Perform(const std::string& action);
    void ChangeSize(int preset);
    void ChangeSpeed(const std::string& action);

    KeyPlugInOutside& m_outside;
    const HostServiceTable* m_pTable = nullptr;
    KeyFile m_keys;
};
