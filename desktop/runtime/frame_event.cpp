/*
 * Carries out frame events by calling the character held in the context, or the sound clip
 * directly. Tips share one roll in the context and wallpapers another: the first event to need it
 * draws it, later ones test the same number, and a shown one blocks the rest until an end event or
 * a reset reopens the group.
 */
#include "desktop/runtime/frame_event.h"

#include "desktop/runtime/character_events.h"
#include "desktop/runtime/desktop_state.h"
#include "desktop/runtime/sound_clip.h"
#include "platform/core/random.h"

namespace {

constexpr int kRollAny = -1;
constexpr int kRollShown = -2;
constexpr int kCertain = 100;

// One of a group of events at the same frame whose thresholds split one roll.
bool RollShows(int& roll, int threshold)
{
    // A certain event draws nothing and leaves the shared roll alone, but is still held back while
    // another is showing.
    if (threshold == kCertain) return roll != kRollShown;
    if (roll == kRollShown) return false;
    if (roll == kRollAny) roll = platform::Rand() % 100;
    // With threshold 30 a roll of 30 still shows and 31 does not.
    return roll <= threshold;
}

}  // namespace

void CSoundEvent::Fire(EventContext&) const { m_pClip->Play(); }

void CTextureEvent::Fire(EventContext& context) const { context.character.SetTexture(m_pTexture); }

void CTipEvent::Fire(EventContext& context) const
{
    if (!RollShows(context.rolls.tip, m_nThreshold)) return;
    context.character.ShowEventTip(m_pTip, m_nX, m_nY, m_bInFront);
    context.rolls.tip = kRollShown;
}

void CTipEndEvent::Fire(EventContext& context) const
{
    context.character.HideEventTip();
    context.rolls.tip = kRollAny;
}

void CWallPaperEvent::Fire(EventContext& context) const
{
    // The roll is only spent on a wallpaper that can be shown.
    int roll = context.rolls.wallpaper;
    if (!RollShows(roll, m_nThreshold)) {
        // Storing the missed number makes the next wallpaper test it instead of drawing its own.
        context.rolls.wallpaper = roll;
        return;
    }
    if (!context.character.ShowWallpaper(m_pPicture)) return;
    context.rolls.wallpaper = kRollShown;
}

void CWallPaperEndEvent::Fire(EventContext& context) const
{
    context.character.ShowDefaultWallpaper();
    context.rolls.wallpaper = kRollAny;
}

void CPlugInEvent::Fire(EventContext& context) const
{
    const auto result = context.character.CallPlugIn(m_plugIn, m_export, m_nArgument);
    if (!result) return;
    // Only the low 16 bits are matched, so an answer of 0x10002 finds the entry for 2.
    const auto found = m_results.find(static_cast<std::uint16_t>(*result));
    if (found == m_results.end()) return;
    Desktop().lastChar = 1;
    Desktop().requestedAction = found->second;
}
