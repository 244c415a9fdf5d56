/*
 * Rebuilds a Qt menu from the item list on each call and keeps each command id in its action's
 * data, so the chosen action leads back to its command.
 */
#include "desktop/shell/tray_menu.h"

#include <QAction>
#include <QMenu>

#include "desktop/runtime/tray_menu_items.h"

void FillTrayMenu(QMenu& menu, const CTrayMenuItems& items)
{
    menu.clear();
    for (const CMenuItemInfo* item : items.InMenuOrder()) {
        if (item->IsSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(item->caption));
        // An item without the flag is not even checkable, so choosing it toggles no mark.
        const bool checked = (item->flags & kMenuChecked) != 0;
        action->setCheckable(checked);
        action->setChecked(checked);
        action->setData(item->commandId);
    }
}

unsigned CommandIdOf(const QAction& action) { return action.data().toUInt(); }
