#pragma once

// The program's main window, which the user never sees: it stands far off
// the screen (and shows nothing where a window manager brings it back onto
// it), takes the activation, and its closing ends the program. It
// plays the closing sound as it goes.

#include <functional>

#include <QWidget>

class CMainFrame final : public QWidget {
public:
    // `onActivate` hears the activation change; `onDrop` a file dropped on it.
    CMainFrame(std::function<void(bool)> onActivate, std::function<void(const QString&)> onDrop);
    ~CMainFrame() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::function<void(bool)> m_onActivate;
    std::function<void(const QString&)> m_onDrop;
};
