#pragma once

// The layout dialog's picture of the cage (186 x 188): the grid's plates,
// objects and markers over the dialog's drawing of the cage cube, drawn by
// the layout scene; a left click on the cube picks a cell through the cube
// picker and hands it to the dialog.

#include <QWidget>
#include <functional>

#include "game/rules/cube_picker.h"
#include "game/rules/layout_scene.h"
#include "platform/core/picture16.h"

class CCellGrid;

class CLayoutView : public QWidget {
public:
    // Takes the dialog's picture under `place` as its background.
    CLayoutView(const QImage& dialogPicture, const QRect& place, QWidget* parent);

    // The scene; false leaves the view showing its background and ignoring
    // clicks.
    bool Init();
    void SetGrid(CCellGrid* grid) { m_pGrid = grid; }
    // A picked cell, in the grid's axes.
    void OnCellPicked(std::function<void(const GridPos&)> picked) { m_picked = std::move(picked); }

    // The cell under a point of the view, if any.
    std::optional<GridPos> CellAt(QPoint point) const;
    // What the last paint showed.
    const platform::Picture16& Shown() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CLayoutScene m_scene;
    CCubePicker m_picker = LayoutViewPicker();
    bool m_bReady = false;
    CCellGrid* m_pGrid = nullptr;
    std::function<void(const GridPos&)> m_picked;
    platform::Picture16 m_back;
    platform::Picture16 m_shown;
};
