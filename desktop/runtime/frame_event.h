/*
 * Gives each kind of event its own class behind one Fire call, so the caller walks a list of
 * CFrameEvent without knowing what an event does. Events hold their settings and borrowed pictures
 * or sounds; whatever changes while they fire lives outside them, in the EventContext handed to
 * Fire or in the desktop state. The kind texts are more than labels: CMotionEntry::AddEvent places
 * PlugIn events by theirs, and CMotionController::Load looks for Texture.
 */
#pragma once

// Events tied to frames of an entry's motion: sounds, textures, tips,
// wallpapers and plug-in calls, fired by the state machine as the motion
// passes their frame.

#include <cstdint>
#include <map>
#include <string>

class CharacterEvents;
class CMaskedImage;
class CSoundClip;
class CTexture;
struct BmpImage;

// The rolls that one group of probable tips (or wallpapers) shares: -1 draws
// anew, -2 means one of the group is already showing.
struct EventRolls {
    int tip = -1;
    int wallpaper = -1;

    void Reset() { tip = wallpaper = -1; }
};

// Holds references only, so the character and the rolls must outlive it.
struct EventContext {
    CharacterEvents& character;
    EventRolls& rolls;
};

class CFrameEvent {
public:
    CFrameEvent(int frame, const char* kind) : m_nFrame(frame), m_kind(kind) {}
    // Entries own their events through unique_ptr to this base, so deletion needs the virtual
    // destructor.
    virtual ~CFrameEvent() = default;

    int Frame() const { return m_nFrame; }
    const std::string& Kind() const { return m_kind; }
    virtual void Fire(EventContext& context) const = 0;

private:
    int m_nFrame;
    std::string m_kind;
};

class CSoundEvent final : public CFrameEvent {
public:
    CSoundEvent(int frame, const CSoundClip* clip) : CFrameEvent(frame, "Sound"), m_pClip(clip) {}
    void Fire(EventContext& context) const override;

private:
    // Borrowed: the event never deletes the clip, which must live as long as the event can fire.
    const CSoundClip* m_pClip;
};

class CTextureEvent final : public CFrameEvent {
public:
    CTextureEvent(int frame, const CTexture* texture) : CFrameEvent(frame, "Texture"), m_pTexture(texture) {}
    void Fire(EventContext& context) const override;

private:
    const CTexture* m_pTexture;
};

class CTipEvent final : public CFrameEvent {
public:
    CTipEvent(int frame, const CMaskedImage* tip, int x, int y, int threshold, bool inFront)
        : CFrameEvent(frame, "Tip"), m_pTip(tip), m_nX(x), m_nY(y), m_nThreshold(threshold), m_bInFront(inFront)
    {
    }
    void Fire(EventContext& context) const override;
    int Threshold() const { return m_nThreshold; }

private:
    const CMaskedImage* m_pTip;
    int m_nX, m_nY;
    int m_nThreshold;
    bool m_bInFront;
};

// Opens the group again: the next tip that needs a roll draws a new one.
class CTipEndEvent final : public CFrameEvent {
public:
    explicit CTipEndEvent(int frame) : CFrameEvent(frame, "TipEnd") {}
    void Fire(EventContext& context) const override;
};

class CWallPaperEvent final : public CFrameEvent {
public:
    CWallPaperEvent(int frame, const BmpImage* picture, int threshold)
        : CFrameEvent(frame, "WallPaper"), m_pPicture(picture), m_nThreshold(threshold)
    {
    }
    void Fire(EventContext& context) const override;
    int Threshold() const { return m_nThreshold; }

private:
    const BmpImage* m_pPicture;
    int m_nThreshold;
};

class CWallPaperEndEvent final : public CFrameEvent {
public:
    explicit CWallPaperEndEvent(int frame) : CFrameEvent(frame, "WallPaperEnd") {}
    void Fire(EventContext& context) const override;
};

// Takes no frame from its creator: it passes 0, so it is due on the first step after its entry
// begins.
class CPlugInEvent final : public CFrameEvent {
public:
    CPlugInEvent(std::string plugIn, std::string exportName, int argument)
        : CFrameEvent(0, "PlugIn"), m_plugIn(std::move(plugIn)), m_export(std::move(exportName)), m_nArgument(argument)
    {
    }
    void Fire(EventContext& context) const override;
    // A second action for the same result replaces the first.
    void SetResult(std::uint16_t result, std::string action) { m_results[result] = std::move(action); }
    const std::map<std::uint16_t, std::string>& Results() const { return m_results; }

private:
    std::string m_plugIn;
    std::string m_export;
    int m_nArgument;
    std::map<std::uint16_t, std::string> m_results;
};
