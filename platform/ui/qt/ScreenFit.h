#pragma once
// Fitting a window's controls into less room than their layout takes: along
// an axis the room is taken from the stretches that every control over
// them can spare (the blank between controls, the width of a box beyond what
// it needs to stay usable, never a caption's own width). The positions follow
// rising maps, so that controls apart stay apart, a group box
// keeps the controls it holds, and controls side by side keep their order.
#include <vector>

#include <QRect>
#include <QSize>

class QWidget;

class AxisSqueeze {
public:
    struct Stretch {
        int start, end;  // [start, end) along the axis
        int least;       // how much of it the control cannot give up
    };
    AxisSqueeze() = default;
    // Maps [0, extent] into [0, extent - cut], or as near as the stretches allow.
    AxisSqueeze(const std::vector<Stretch>& stretches, int extent, int cut);
    int Map(int x) const;
    int Extent() const { return m_mapped.empty() ? m_extent : m_mapped.back(); }
    bool IsIdentity() const { return m_mapped.empty(); }

private:
    std::vector<int> m_points, m_mapped;  // the stretches' edges and where they go
    int m_extent = 0;
};

// The maps for the direct children of `window`, whose layout takes
// `extent`, fitted into `room` where they can be. Heights follow one map;
// widths one map per band of controls that lie beside one another (a row,
// or a group box with all it holds), so that a row that cannot give up its
// width does not hold another back; a band that ends within the room keeps
// its places.
struct ScreenFit {
    struct Band {
        int top, bottom;  // [top, bottom) in the layout's heights
        AxisSqueeze x;
    };
    std::vector<Band> bands;
    AxisSqueeze y;
    int width = 0;  // the widest band's extent after fitting
    bool IsIdentity() const;
    QRect Map(const QRect& r) const;
    QSize Size() const { return QSize(width, y.Extent()); }
};
ScreenFit AfxMeasureScreenFit(QWidget* window, QSize extent, QSize room);
// Moves every direct child of `window` by `fit`.
void AfxApplyScreenFit(QWidget* window, const ScreenFit& fit);
// The right and bottom edges of the shown direct children of `window`.
QSize AfxShownChildrenExtent(QWidget* window);
// Where the top-level `window` goes when asked to stand at `at` (its frame's
// top left): as near as it can while its frame stays on the monitor, its
// left and top edges (the title bar, the first buttons) first. Until it is
// shown its frame's border is not known: a few pixels are allowed.
QPoint AfxPlaceOnMonitor(QWidget* window, QPoint at);
