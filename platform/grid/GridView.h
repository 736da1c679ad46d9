#pragma once
// The grid's widget: a scroll area whose client draws the retained image of
// the grid and hands the user's input to the grid.
#include "platform/grid/DataGridImpl.h"

#include <QAbstractScrollArea>

#include <memory>

// Each entry from Qt holds the grid for its duration: a handler of the
// grid's events may destroy the CDataGrid (a dialog closing on a double
// click), and the grid must outlive the code that raised the event.
class GridView : public QAbstractScrollArea {
public:
    explicit GridView(const std::shared_ptr<CDataGrid::Impl>& grid);
    void Detach();  // the grid is gone: ignore everything from now on

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    bool viewportEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

public:
    std::shared_ptr<CDataGrid::Impl> Grid() const { return m_grid.lock(); }

private:
    std::weak_ptr<CDataGrid::Impl> m_grid;
};

// The grid the pointer last moved over (null once it left).
#include <QPointer>
QPointer<GridView>& HoveredGrid();

int VirtualKeyOf(const QKeyEvent* e);
int ShiftStateOf(Qt::KeyboardModifiers m);
