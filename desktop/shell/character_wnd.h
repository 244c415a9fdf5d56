#pragma once

// The character on the desktop: a frameless window shaped exactly to the
// hamster's picture, moved to wherever the character is, with its tips laid
// over it. It runs the state machine once per tick.

#include <memory>
#include <vector>

#include <QPoint>
#include <QRect>

#include "desktop/runtime/behavior_selector.h"
#include "desktop/runtime/character_events.h"
#include "desktop/runtime/character_frame.h"
#include "desktop/runtime/motion_controller.h"
#include "desktop/runtime/sensors.h"
#include "platform/qt/picture_window.h"

class CPlugInHost;
class CResourceLibrary;
class CWallPaperWnd;
struct Definition;

class CCharacterWnd final : public CharacterEvents {
public:
    CCharacterWnd();

    // Everything the definition names must be in the library; false (and
    // cleared) when something fails.
    bool Load(const Definition& definition, const CResourceLibrary& library);
    void Clear();
    bool IsLoaded() const { return m_controller.CurrentEntry() != nullptr; }
    bool IsShown() const { return m_pWindow->IsShown(); }
    void Raise() { m_pWindow->Raise(); }

    // A value above 0 sets the scale; any value re-reads the walking area.
    void SetScale(double scale);
    void SetFrameStep(int steps);
    // The host whose plug-ins the motion's "PlugIn" events call, or null.
    void SetPlugInHost(CPlugInHost* host) { m_pPlugIns = host; }
    // The window the motion's wallpaper events show their pictures in, or null.
    void SetWallpaperWindow(CWallPaperWnd* wallpaper) { m_pWallpaper = wallpaper; }

    // One animation tick; false when the state machine failed (the program
    // then closes without the exit action).
    bool Tick();
    // Plays an action to its end, paced like the ticks; bounded by ticks and
    // by time, so the program always gets to its end.
    void PlayActionNow(const std::string& action);

    CMotionController& Controller() { return m_controller; }
    const CMotionController& Controller() const { return m_controller; }
    const std::string& GetCurrentBehaviorName() const { return m_selector.GetCurrentName(); }
    const CharacterFrame& Frame() const { return m_frame; }

    // CharacterEvents
    void SetTexture(const CTexture* texture) override { m_pTexture = texture; }
    void ShowEventTip(const CMaskedImage* tip, int x, int y, bool inFront) override;
    void HideEventTip() override { m_eventTip = {}; }
    bool ShowWallpaper(const BmpImage* picture) override;
    void ShowDefaultWallpaper() override;
    std::optional<int> CallPlugIn(const std::string& plugIn, const std::string& exportName, int argument) override;

private:
    void Composite();
    void OnMouse(const platform::PictureWindowMouse& mouse);

    CMotionController m_controller;
    CSensorSet m_sensors{m_controller};
    CBehaviorSelector m_selector{m_controller, m_sensors};
    CharacterFrame m_frame;
    const CTexture* m_pTexture = nullptr;
    PlacedTip m_eventTip;
    PlacedTip m_permanentTip;
    QPoint m_grabOffset;
    bool m_bDragging = false;
    CPlugInHost* m_pPlugIns = nullptr;
    CWallPaperWnd* m_pWallpaper = nullptr;
    std::vector<QRect> m_shape;
    std::unique_ptr<platform::PictureWindow> m_pWindow;
};
