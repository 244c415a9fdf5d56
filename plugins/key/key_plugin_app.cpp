#include "plugins/key/key_plugin_app.h"

#include <array>
#include <utility>

namespace {

// The tray items the plug-in keeps checked: those a plug-in named "menu"
// adds; with none of that name the host changes nothing.
constexpr char kMenuPlugIn[] = "menu";

struct MenuItem {
    unsigned ownerId;
    const char* caption;
};
constexpr std::array<MenuItem, 5> kSizeItems{{{0x83F0, "サイズ大\tCtrl+L"},
                                              {0x83F1, "サイズ中(大)"},
                                              {0x83F2, "サイズ中\tCtrl+M"},
                                              {0x83F3, "サイズ中(小)"},
                                              {0x83F4, "サイズ小\tCtrl+S"}}};
constexpr MenuItem kFastItem{0x83F6, "速い\tCtrl+F"};
constexpr MenuItem kNormalItem{0x83F7, "普通\tCtrl+N"};
constexpr MenuItem kSlowItem{0x83F8, "遅い\tCtrl+W"};

// ChangeFrameStep's operations; the host keeps no clamp, the plug-in keeps
// the step count within these.
constexpr int kFrameStepAsk = -1;
constexpr int kFrameStepUp = 1;
constexpr int kFrameStepNormal = 2;
constexpr int kFrameStepDown = 3;
constexpr int kFastestFrameStep = 15;
constexpr int kNormalFrameStep = 5;
constexpr int kSlowestFrameStep = 1;

// The size presets of the three size keys.
constexpr std::array<std::pair<std::string_view, int>, 3> kSizePresets{
    {{kActionSizeLarge, 1}, {kActionSizeMiddle, 3}, {kActionSizeSmall, 5}}};

bool IsSizeAction(const std::string& action)
{
    for (const auto& [name, preset] : kSizePresets)
        if (action == name) return true;
    return false;
}

bool IsSpeedAction(const std::string& action)
{
    return action == kActionFaster || action == kActionNormalSpeed || action == kActionSlower;
}

// Ctrl, Shift or Alt held as the binding asks; Alt bindings need no Ctrl to
// be up, so one fires while Ctrl is held too (Alt alone makes system keys).
bool ModifierHeld(int modifier, std::uint32_t held)
{
    switch (modifier) {
    case 0: return (held & kPlugInCtrl) != 0;
    case 1: return (held & kPlugInShift) != 0;
    case 2: return (held & kPlugInAlt) != 0;
    default: return (held & (kPlugInCtrl | kPlugInShift | kPlugInAlt)) == 0;
    }
}

bool HasServices(const HostServiceTable* table)
{
    return table && table->GetDataFilePath && table->SetMenuItem && table->RequestAction && table->GetMainWindow &&
           table->ChangeFrameStep && table->ChangeScreenScale;
}

}  // namespace

int CKeyPlugInApp::On(const HostServiceTable* table, const std::filesystem::path& keyFile)
{
    ClearBindings();
    m_pTable = nullptr;
    // A table without the path service is no host's to start with; without
    // any of the others a key press would call through a null pointer.
    if (!HasServices(table)) return 0;
    KeyFileResult read = ReadKeyFile(keyFile);
    if (!read.message.empty()) m_outside.ShowMessage(read.message);
    if (!read.ok) return 0;
    m_pTable = table;
    m_keys = std::move(read.keys);
    return 1;
}

int CKeyPlugInApp::Off()
{
    ClearBindings();
    return 1;
}

void CKeyPlugInApp::ClearBindings() { m_keys = KeyFile{}; }

int CKeyPlugInApp::OnPTMsg(const PlugInMessage* message)
{
    if (!message || message->message != kPlugInKeyDown) return 0;
    const auto found = m_keys.bindings.find(message->virtualKey & 0xFFFF);
    if (found == m_keys.bindings.end() || !m_pTable) return 1;
    const KeyBinding& binding = found->second;
    if (!ModifierHeld(binding.modifier, message->modifiers)) return 1;
    const std::string& action = binding.action;
    if ((IsSizeAction(action) && !m_keys.sizeKeys) || (IsSpeedAction(action) && !m_keys.speedKeys)) return 1;
    // The profile's step count may have been edited by hand: at or past an
    // end, a step further is no step.
    if (action == kActionFaster && m_pTable->ChangeFrameStep(kFrameStepAsk) >= kFastestFrameStep) return 1;
    if (action == kActionSlower && m_pTable->ChangeFrameStep(kFrameStepAsk) <= kSlowestFrameStep) return 1;
    Perform(action);
    return 1;
}

void CKeyPlugInApp::Perform(const std::string& action)
{
    if (action == kActionQuit) {
        if (PlugInWindow window = m_pTable->GetMainWindow()) m_outside.CloseWindow(window);
        return;
    }
    for (const auto& [name, preset] : kSizePresets)
        if (action == name) return ChangeSize(preset);
    if (IsSpeedAction(action)) return ChangeSpeed(action);
    m_pTable->RequestAction(action.c_str());
}

void CKeyPlugInApp::ChangeSize(int preset)
{
    m_pTable->ChangeScreenScale(preset);
    for (std::size_t i = 0; i < kSizeItems.size(); ++i) {
        // Presets 1, 3 and 5 check the items 0, 2 and 4; the two between never.
        const bool checked = static_cast<int>(i) == preset - 1;
        m_pTable->SetMenuItem(kMenuPlugIn, static_cast<short>(kSizeItems[i].ownerId), kSizeItems[i].caption,
                              checked ? kPlugInMenuChecked : 0);
    }
}

void CKeyPlugInApp::ChangeSpeed(const std::string& action)
{
    int steps = kNormalFrameStep;
    if (action == kActionFaster)
        steps = m_pTable->ChangeFrameStep(kFrameStepUp) + 1;
    else if (action == kActionSlower)
        steps = m_pTable->ChangeFrameStep(kFrameStepDown) - 1;
    else
        m_pTable->ChangeFrameStep(kFrameStepNormal);
    const std::pair<MenuItem, int> items[] = {
        {kFastItem, kFastestFrameStep}, {kNormalItem, kNormalFrameStep}, {kSlowItem, kSlowestFrameStep}};
    for (const auto& [item, checkedAt] : items)
        m_pTable->SetMenuItem(kMenuPlugIn, static_cast<short>(item.ownerId), item.caption,
                              steps == checkedAt ? kPlugInMenuChecked : 0);
}
