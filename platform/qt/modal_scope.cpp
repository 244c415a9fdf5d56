/*
 * Counts open nested loops and keeps the program's flag raised meanwhile, each Exec holding a
 * scope for exactly as long as its loop runs.
 */
#include "platform/qt/modal_scope.h"

#include <QDialog>
#include <QEventLoop>
#include <QMenu>

namespace platform {
namespace {

int g_depth = 0;
bool* g_openFlag = nullptr;

}  // namespace

ModalScope::ModalScope() : m_flag(g_openFlag), m_previous(m_flag && *m_flag)
{
    ++g_depth;
    if (m_flag) *m_flag = true;
}

ModalScope::~ModalScope()
{
    --g_depth;
    // With the flag false at first, an inner scope puts back true and the outer one false.
    if (m_flag) *m_flag = m_previous;
}

int ModalScope::Depth() { return g_depth; }

void ModalScope::SetOpenFlag(bool* flag) { g_openFlag = flag; }

int ModalScope::Exec(QDialog& dialog)
{
    ModalScope scope;
    return dialog.exec();
}

QAction* ModalScope::Exec(QMenu& menu, const QPoint& at)
{
    ModalScope scope;
    return menu.exec(at);
}

int ModalScope::Exec(QEventLoop& loop)
{
    ModalScope scope;
    return loop.exec();
}

}  // namespace platform
