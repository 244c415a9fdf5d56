#pragma once

// The About box of the tray menu.

#include <QDialog>
#include <QIcon>

// The program's icon, bright while it is the active program.
QIcon ProgramIcon(bool active);

class CVersionInfoDlg final : public QDialog {
public:
    explicit CVersionInfoDlg(QWidget* parent = nullptr);
};
