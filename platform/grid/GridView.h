#pragma once
// The grid's widget: a scroll area whose client draws the retained image of
// the grid and hands the user's input to the grid.
#include "platform/grid/DataGridImpl.h"

#include <QAbstractScrollArea>

class GridView : public QAbstractScrollArea {
public:
    explicit GridView(CDataGrid::Impl& grid);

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

private:
    CDataGrid::Impl& m_grid;
};

int VirtualKeyOf(const QKeyEvent* e);
int ShiftStateOf(Qt::KeyboardModifiers m);
