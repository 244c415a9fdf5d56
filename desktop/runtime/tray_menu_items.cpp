/*
 * Keeps the tray menu in a map from command key to item, where the key decides what a choice does
 * and the separate position decides where the item is shown. New plug-in items go in at position 0
 * after ShiftPositions has moved the others down, and InMenuOrder sorts by position to give the
 * visible menu. AddDefaultMenuItems has to run before the first AddMenuItem, because it does
 * nothing once the map holds an item.
 */
#include "desktop/runtime/tray_menu_items.h"

#include <algorithm>

namespace {

CMenuItemInfo BuiltInItem(int position, const std::string& caption, unsigned flags, unsigned commandId)
{
    CMenuItemInfo item;
    item.position = position;
    item.caption = caption;
    item.flags = flags;
    item.commandId = commandId;
    return item;
}

CMenuItemInfo PlugInItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags,
                         unsigned commandId)
{
    CMenuItemInfo item;
    item.acceleratorText = "NULL";
    item.caption = caption;
    item.flags = flags;
    item.commandId = commandId;
    item.plugIn = true;
    item.ownerId = ownerId;
    item.plugInName = plugIn;
    return item;
}

}  // namespace

void CTrayMenuItems::AddDefaultMenuItems()
{
    if (!m_items.empty()) return;
    m_items[kCommandAbout] = BuiltInItem(0, "バージョン情報...", 0, kCommandAbout);
    // The separator's key is not its command id, which is 0; Find reaches it only through the key.
    m_items[kCommandSeparator] = BuiltInItem(1, "", kMenuSeparator, 0);
    CMenuItemInfo& exit = m_items[kCommandExit] = BuiltInItem(2, "アプリケーションの終了\tCtrl+Q", 0, kCommandExit);
    exit.key = 'Q';
    exit.modifier = kVirtualKeyControl;
}

// Counts the plug-in groups' separators too, since each has used up a command id. Items are not
// removed, so this count is also the offset of the next free id.
unsigned CTrayMenuItems::PlugInItemCount() const
{
    return static_cast<unsigned>(
        std::count_if(m_items.begin(), m_items.end(), [](const auto& entry) { return entry.second.plugIn; }));
}

void CTrayMenuItems::ShiftPositions(int by)
{
    for (auto& [key, item] : m_items) item.position += by;
}

const CMenuItemInfo* CTrayMenuItems::AddMenuItem(const std::string& plugIn, short ownerId, const std::string& caption,
                                                 unsigned flags)
{
    // With one item and its separator at 0x8008 and 0x8009 the count is 2, so the next id is
    // 0x800A.
    const unsigned id = kFirstPlugInCommand + PlugInItemCount();
    const std::vector<const CMenuItemInfo*> order = InMenuOrder();
    const bool joinsItsGroup = !order.empty() && order.front()->plugIn && order.front()->plugInName == plugIn;
    // Past the last free id the next item would land on the built-in
    // separator's or Exit's key and take its place.
    const unsigned lastId = joinsItsGroup ? id : id + 1;
    if (lastId >= kCommandSeparator) return nullptr;
    if (joinsItsGroup) {
        ShiftPositions(1);
    } else {
        // Makes room for the item at 0 and its separator at 1. The shift comes before both are
        // inserted, or it would move them as well.
        ShiftPositions(2);
        // The group's separator belongs to no plug-in.
        m_items[id + 1] = PlugInItem("", 0, "", kMenuSeparator, id + 1);
        m_items[id + 1].position = 1;
    }
    CMenuItemInfo& added = m_items[id] = PlugInItem(plugIn, ownerId, caption, flags, id);
    added.position = 0;
    // The map leaves its entries in place when others are added, so the pointer outlives later
    // calls.
    return &added;
}

bool CTrayMenuItems::SetMenuItem(const std::string& plugIn, short ownerId, const std::string& caption, unsigned flags)
{
    bool found = false;
    for (auto& [key, item] : m_items) {
        // A group's separator belongs to no plug-in, whatever name is asked for.
        if (!item.plugIn || item.plugInName.empty() || item.plugInName != plugIn || item.ownerId != ownerId) continue;
        // The flags are replaced, not merged: passing 0 also takes away a check mark. Position and
        // command id stay.
        item.caption = caption;
        item.flags = flags;
        found = true;
    }
    return found;
}

std::vector<const CMenuItemInfo*> CTrayMenuItems::InMenuOrder() const
{
    std::vector<const CMenuItemInfo*> order;
    for (const auto& [key, item] : m_items) order.push_back(&item);
    std::sort(order.begin(), order.end(), [](const CMenuItemInfo* a, const CMenuItemInfo* b) { return a->position < b->position; });
    return order;
}

const CMenuItemInfo* CTrayMenuItems::Find(unsigned commandKey) const
{
    const auto found = m_items.find(commandKey);
    return found == m_items.end() ? nullptr : &found->second;
}

bool CTrayMenuItems::OnMenuCommand(unsigned commandId, const TrayCommands& commands) const
{
    if (commandId == kCommandAbout) {
        // An unset callback is skipped, but the id still counts as handled.
        if (commands.about) commands.about();
        return true;
    }
    if (commandId == kCommandExit) {
        if (commands.exit) commands.exit();
        return true;
    }
    const CMenuItemInfo* item = Find(commandId);
    if (!item || !item->plugIn || item->IsSeparator() || item->plugInName.empty()) return false;
    if (commands.plugInMenu) commands.plugInMenu(item->plugInName, item->ownerId);
    return true;
}
