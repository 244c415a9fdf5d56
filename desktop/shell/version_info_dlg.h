#pragma once

// The About box of the tray menu: the face beside the product's title and the
// first credit line, the program's icon beside the second, and OK.

#include <QDialog>

class CVersionInfoDlg final : public QDialog {
public:
    explicit CVersionInfoDlg(QWidget* parent = nullptr);
};
