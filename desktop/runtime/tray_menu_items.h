#pragma once

// The items of pip's tray menu: the built-in About and Exit with their
// separator, and the items plug-ins add above them, each plug-in's newest
// first with one separator below its group. Items are kept by command key
// with their place in the menu; places always run 0..n-1. A chosen command
// id is turned here into what it stands for.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plugins/host_service_table.h"

inline constexpr unsigned kCommandAbout = 57664;
inline constexpr unsigned kCommandSeparator = 33777;
inline constexpr unsigned kCommandExit = 33781;
// Plug-in items take command ids upward from here, one per item or separator.
inline constexpr unsigned kFirstPlugInCommand = 0x8008;
inline constexpr unsigned kMenuChecked = kPlugInMenuChecked;
inline constexpr unsigned kMenuSeparator = kPlugInMenuSeparator;
// The virtual-key code of Ctrl, stored with Exit's shortcut key.
inline constexpr unsigned kVirtualKeyControl = 17;

struct CMenuItemInfo {
    int position = 0;
    std::string acceleratorText;  // "NULL" for plug-in items; never shown
    unsigned key = 0;             // the shortcut, stored only: the key plug-in owns it
    unsigned modifier = 0;
    std::string caption;
    unsigned flags = 0;
    unsigned commandId = 0;
    bool plugIn = false;  // a plug-in's item or separator
    short ownerId = 0;
    std::string plugInName;  // empty for a plug-in group's separator

    bool IsSeparator() const { return (flags & kMenuSeparator) != 0; }
};

// What the commands of the menu do.
struct TrayCommands {
    std::function<void()> about;
    std::function<void()> exit;
    std::function<void(const std::string& plugIn, short ownerId)> plugInMenu;
};

class CTrayMenuItems {
public:
    // About, a separator and Exit, when the menu holds nothing yet.
    void AddDefaultMenuItems();
    // The plug-in's item at the top of the menu; a separator comes below it
    // when the top item was not this plug-in's. The item, or null (and
    // nothing added) when the plug-ins' command ids are used up.
    const CMenuItemInfo* AddMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags);
    // Every item of that plug-in with that owner id takes the caption and the
    // flags; true when there was one.
    bool SetMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags);

    // The items from the top of the menu down.
    std::vector<const CMenuItemInfo*> InMenuOrder() const;
    const CMenuItemInfo* Find(unsigned commandKey) const;
    bool Empty() const { return m_items.empty(); }

    // Does what the chosen command id stands for: About, Exit, or the owning
    // plug-in's menu call. False for an id that stands for nothing.
    bool OnMenuCommand(unsigned commandId, const TrayCommands& commands) const;

private:
    void ShiftPositions(int by);
    unsigned PlugInItemCount() const;

    std::map<unsigned, CMenuItemInfo> m_items;
};
