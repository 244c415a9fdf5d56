/*
 * Shows the cage scene over a cut-out of the dialog's picture and turns left clicks into grid
 * cells for a callback. Until Init succeeds, painting shows the plain background and clicks find
 * no cell.
 */
#include "game/dialogs/layout_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "game/dialogs/preview_control.h"

CLayoutView::CLayoutView(const QImage& dialogPicture, const QRect& place, QWidget* parent) : QWidget(parent) {
    setGeometry(place);
    m_back = DialogPicturePart(dialogPicture, place);
    m_shown = m_back;
}

bool CLayoutView::Init() {
    m_bReady = m_scene.Init();
    return m_bReady;
}

// The picker answers in cube cells, which GridCellOfPick converts to the grid's axes; a point off
// the cube gives nothing.
std::optional<GridPos> CLayoutView::CellAt(QPoint point) const {
    if (!m_bReady) return std::nullopt;
    const std::optional<CubeCell> pick = m_picker.HitTest({point.x(), point.y()});
    if (!pick) return std::nullopt;
    return GridCellOfPick(*pick);
}

void CLayoutView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<GridPos> cell = CellAt(event->position().toPoint());
    if (!cell) return;
    update();
    if (m_picked) m_picked(*cell);
}

void CLayoutView::paintEvent(QPaintEvent*) {
    if (m_bReady) {
        m_scene.Render(m_pGrid);
        m_scene.Compose(m_back, m_shown);
    }
    if (!m_shown.IsCreated()) return;
    // The image borrows m_shown's pixels without copying. The row length is passed because Qt
    // otherwise assumes rows padded to four bytes; 186 pixels take 372.
    const QImage frame(reinterpret_cast<const uchar*>(m_shown.Pixels()), m_shown.Width(), m_shown.Height(),
                       m_shown.Width() * 2, QImage::Format_RGB555);
    QPainter painter(this);
    painter.drawImage(0, 0, frame);
}
