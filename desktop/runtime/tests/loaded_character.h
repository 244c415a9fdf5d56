#pragma once

// The asset folder with a motion file loaded into a state machine, messages
// recorded.

#include <string>
#include <vector>

#include "asset_folder.h"
#include "desktop/runtime/motion_controller.h"
#include "platform/core/messages.h"
#include "recording_character.h"

class LoadedCharacter {
public:
    LoadedCharacter() { platform::SetProgramMessages(&messages); }
    ~LoadedCharacter() { platform::SetProgramMessages(nullptr); }
    LoadedCharacter(const LoadedCharacter&) = delete;
    LoadedCharacter& operator=(const LoadedCharacter&) = delete;

    // False when the library or the motion file does not load.
    bool Load(const std::string& motionFile)
    {
        assets.SetMotionFile(motionFile);
        const Definition definition = assets.ReadIt();
        libraryFailed = !library.Load(definition);
        return !libraryFailed && controller.Load(definition, library, character);
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : messages.Log()) texts.push_back(shown.request.text);
        return texts;
    }

    AssetFolder assets;
    platform::RecordingMessages messages;
    CResourceLibrary library;
    CMotionController controller;
    RecordingCharacter character;
    bool libraryFailed = false;
};
