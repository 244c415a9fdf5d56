#pragma once

class QAction;
class QDialog;
class QEventLoop;
class QMenu;
class QPoint;

namespace platform {

// Every nested loop of the program (modal dialogs, message boxes, file
// dialogs, popup menus, the scenes' "wait until hidden" loops) runs inside
// one of these, so that the program knows it is not at its top level: the
// idle pump does not run the program's step then, and the program's pause
// flag (the game's g_bModalOpen) stays raised.
//
//   ModalScope::SetOpenFlag(&g_bModalOpen);          // once, at start
//   int result = ModalScope::Exec(dialog);           // instead of dialog.exec()
//   QAction* chosen = ModalScope::Exec(menu, where); // instead of menu.exec(where)
//   { ModalScope scope; loop.exec(); }               // any other nested loop
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // How many scopes are open now; 0 at the top level.
    static int Depth();

    // The flag raised while a scope is open; each scope puts back what the
    // flag was when it began (so a flag the program raised itself stays
    // raised). nullptr: no flag.
    static void SetOpenFlag(bool* flag);

    static int Exec(QDialog& dialog);
    static QAction* Exec(QMenu& menu, const QPoint& at);
    static int Exec(QEventLoop& loop);

private:
    bool* m_flag;
    bool m_previous;
};

}  // namespace platform
