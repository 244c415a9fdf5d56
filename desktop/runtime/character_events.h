#pragma once

// What the motion's frame events ask of the character around the state
// machine: a texture, a tip over the character, the wallpaper, a plug-in call.
// The character window implements it; tests record the calls.

#include <optional>
#include <string>

class CTexture;
class CMaskedImage;
struct BmpImage;

class CharacterEvents {
public:
    virtual ~CharacterEvents() = default;

    virtual void SetTexture(const CTexture* texture) = 0;
    virtual void ShowEventTip(const CMaskedImage* tip, int x, int y, bool inFront) = 0;
    virtual void HideEventTip() = 0;
    // False when no wallpaper slot holds that picture.
    virtual bool ShowWallpaper(const BmpImage* picture) = 0;
    virtual void ShowDefaultWallpaper() = 0;
    // The export's result, or nothing when the plug-in or its export is missing.
    virtual std::optional<int> CallPlugIn(const std::string& plugIn, const std::string& exportName, int argument) = 0;
};
