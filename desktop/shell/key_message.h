#pragma once

// Qt's key events as the plug-ins see keys: a message record with the
// virtual-key code and the modifiers held. An application-wide filter hands
// every key press and release to the plug-ins before anything else sees it,
// but for keys typed into a popup menu or a box (inside a modal scope).

#include <functional>

#include <QObject>

#include "plugins/host_service_table.h"

class QKeyEvent;

// The record of a key event; virtual-key code 0 for keys plug-ins have no
// code for.
PlugInMessage KeyMessageOf(const QKeyEvent& event);

class KeyMessageFilter final : public QObject {
public:
    // `consume` gives true when a plug-in took the message.
    explicit KeyMessageFilter(std::function<bool(const PlugInMessage&)> consume) : m_consume(std::move(consume)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const PlugInMessage&)> m_consume;
};
