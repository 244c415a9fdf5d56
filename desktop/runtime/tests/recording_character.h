/*
 * Takes the place of the real character, keeping the latest texture and tip as plain pointers it
 * does not own and adding tips, hides and plug-in calls to one log, so their order can be checked.
 */
#pragma once

// A character that records what the frame events asked of it.

#include <string>
#include <vector>

#include "desktop/runtime/character_events.h"

class RecordingCharacter final : public CharacterEvents {
public:
    void SetTexture(const CTexture* t) override { texture = t; }
    void ShowEventTip(const CMaskedImage* tip, int, int, bool) override
    {
        eventTip = tip;
        log.push_back("tip");
    }
    void HideEventTip() override
    {
        // Hiding with no tip up leaves no log entry.
        if (eventTip) log.push_back("hide");
        eventTip = nullptr;
    }
    bool ShowWallpaper(const BmpImage*) override { return false; }
    void ShowDefaultWallpaper() override {}
    std::optional<int> CallPlugIn(const std::string& plugIn, const std::string&, int argument) override
    {
        log.push_back("plug-in " + plugIn);
        return argument;
    }

    const CTexture* texture = nullptr;
    const CMaskedImage* eventTip = nullptr;
    std::vector<std::string> log;
};
