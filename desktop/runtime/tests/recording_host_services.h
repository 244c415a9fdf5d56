/*
 * Answers the plug-in host with fixed values and keeps each change asked of it in a list per
 * service. A test starts the host with this object, lets the plug-in make its calls and then
 * compares the lists.
 */
#pragma once

// What a plug-in asks of the program around the host, recorded: the host's
// tests and the key plug-in's tests through the host both serve plug-ins
// with it.

#include <string>
#include <vector>

#include "desktop/runtime/plugin_host.h"

struct MenuCall {
    std::string plugIn;
    short ownerId;
    std::string caption;
    unsigned flags;
    bool operator==(const MenuCall&) const = default;
};

class RecordingServices final : public PlugInHostServices {
public:
    void* AddMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags) override
    {
        added.push_back({plugIn, ownerId, caption, flags});
        // Points into the vector, so it is good for a null check but may dangle after the next
        // item is added.
        return &added.back();
    }
    void SetMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags) override
    {
        set.push_back({plugIn, ownerId, caption, flags});
    }
    std::string DataFilePath() const override { return path; }
    void CharacterPosition(double& x, double& y) const override
    {
        // Both fractions tell truncation from rounding: 123.9 becomes 123 and -4.7 becomes -4, not
        // 124 and -5.
        x = 123.9;
        y = -4.7;
    }
    void* MainWindow() const override
    {
        ++mainWindowAsked;
        return mainWindow;
    }
    void* CharacterWindow() const override { return nullptr; }
    void SetFrameStep(int steps) override { frameSteps.push_back(steps); }
    void SetScale(double scale) override { scales.push_back(scale); }
    void ShowActive(bool active) override { shownActive.push_back(active); }

    std::string path = "/a/long/path/pip.zrd";
    // Only has to be non-null; it points at no object.
    void* mainWindow = reinterpret_cast<void*>(0x10);
    mutable int mainWindowAsked = 0;
    std::vector<MenuCall> added, set;
    std::vector<int> frameSteps;
    std::vector<double> scales;
    std::vector<bool> shownActive;
};
