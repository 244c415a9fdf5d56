#pragma once

// What the key plug-in needs beyond the host's table, on the desktop: its
// messages in a box over the host's Qt application (on standard error when
// the host runs none), and a window asked to close through the X server.

#include "plugins/key/key_plugin_app.h"

class DesktopOutside final : public KeyPlugInOutside {
public:
    void ShowMessage(const std::string& text) override;
    // The window is the X window id the host gives for its main window.
    void CloseWindow(PlugInWindow window) override;
};
