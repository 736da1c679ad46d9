#pragma once
// Grammar Spy's displays tested on a live dialog whose members the test sets
// directly: the dialog is opened on a message-only step, then given its
// fonts, panels, arrays and grid places, and the test calls the display code.
// RecordingDc records what a cell's drawing does (lines with their pens,
// fills with their brushes, texts with their fonts and top-left corners) so
// that geometry is checked without depending on the fonts installed.
#include <QApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <functional>
#include <string>
#include <vector>

#include "document/QM1Doc.h"
#include "tests/views/GrammarSpy/GrammarSpyFixture.h"

// A text for a test's failure message.
inline std::string Show(const CString& text) { return QString::fromStdU16String(text.str()).toStdString(); }

struct DrawnOp {
    enum Kind { Line, Fill, Text } kind = Line;
    QLine line;          // Line
    QRect rect;          // Fill
    QString text;        // Text
    QString family;      // Text: the font's family
    QPoint at;           // Text: its top-left corner
    QColor colour;       // the pen's (Line, Text) or the brush's (Fill) colour
    int width = 0;       // Line: the pen's width
    Qt::BrushStyle style = Qt::NoBrush;  // Fill
};

class RecordingEngine : public QPaintEngine {
public:
    std::vector<DrawnOp> ops;
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            AddLine(lines[i].toLine());
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            AddLine(lines[i]);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            AddFill(rects[i].toRect());
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            AddFill(rects[i]);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode) {
            for (int i = 1; i < count; ++i)
                AddLine(QLineF(points[i - 1], points[i]).toLine());
        } else {
            AddFill(QPolygonF(QList<QPointF>(points, points + count)).boundingRect().toRect());
        }
    }
    void drawPath(const QPainterPath& path) override { AddFill(path.boundingRect().toRect()); }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        DrawnOp op;
        op.kind = DrawnOp::Text;
        op.text = item.text();
        op.family = item.font().family();
        op.at = QPoint(qRound(p.x()), qRound(p.y() - item.ascent()));
        op.colour = m_pen.color();
        ops.push_back(op);
    }

private:
    void AddLine(const QLine& line)
    {
        DrawnOp op;
        op.kind = DrawnOp::Line;
        op.line = line;
        op.colour = m_pen.color();
        op.width = qRound(m_pen.widthF());
        ops.push_back(op);
    }
    void AddFill(const QRect& rect)
    {
        DrawnOp op;
        op.kind = DrawnOp::Fill;
        op.rect = rect;
        op.colour = m_brush.color();
        op.style = m_brush.style();
        ops.push_back(op);
    }
    QPen m_pen;
    QBrush m_brush;
};

class RecordingDevice : public QPaintDevice {
public:
    mutable RecordingEngine engine;
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 1000;
        case PdmHeight: return 400;
        case PdmWidthMM: return 264;
        case PdmHeightMM: return 106;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7FFFFFFF;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

// A device context whose drawing is recorded.
class RecordingDc {
public:
    RecordingDc() : m_painter(&m_device) { dc.AttachPainter(&m_painter, nullptr); }
    ~RecordingDc() { dc.ReleasePainter(); }
    CDC dc;
    const std::vector<DrawnOp>& Ops() const { return m_device.engine.ops; }
    std::vector<DrawnOp> Lines() const { return Of(DrawnOp::Line); }
    std::vector<DrawnOp> Texts() const { return Of(DrawnOp::Text); }
    std::vector<DrawnOp> Fills() const { return Of(DrawnOp::Fill); }
    // The text drawn with exactly this content, or nullptr.
    const DrawnOp* Text(const QString& text) const
    {
        for (const DrawnOp& op : Ops())
            if (op.kind == DrawnOp::Text && op.text == text)
                return &op;
        return nullptr;
    }
    // TRUE when a line from a to b (either way round) was drawn in the colour.
    bool HasLine(QPoint a, QPoint b, QColor colour) const
    {
        for (const DrawnOp& op : Ops())
            if (op.kind == DrawnOp::Line && op.colour.rgb() == colour.rgb() &&
                ((op.line.p1() == a && op.line.p2() == b) || (op.line.p1() == b && op.line.p2() == a)))
                return true;
        return false;
    }
    // A polyline as its segments, each drawn in the colour.
    bool HasPolyline(std::initializer_list<QPoint> points, QColor colour) const
    {
        const QPoint* p = points.begin();
        for (std::size_t i = 1; i < points.size(); ++i)
            if (!HasLine(p[i - 1], p[i], colour))
                return false;
        return true;
    }
    bool HasFill(const QRect& rect, QColor colour, Qt::BrushStyle style) const
    {
        for (const DrawnOp& op : Ops())
            if (op.kind == DrawnOp::Fill && op.rect == rect && op.colour.rgb() == colour.rgb() && op.style == style)
                return true;
        return false;
    }

private:
    std::vector<DrawnOp> Of(DrawnOp::Kind kind) const
    {
        std::vector<DrawnOp> found;
        for (const DrawnOp& op : Ops())
            if (op.kind == kind)
                found.push_back(op);
        return found;
    }
    RecordingDevice m_device;
    QPainter m_painter;
};

inline const QColor kSpyRed(255, 0, 0);
inline const QColor kSpyBlack(0, 0, 0);

class SpyDisplayTest : public GrammarSpyTest {
protected:
    // Opens a message-only step, prepares the dialog and runs `body` on it.
    void WithDialog(const std::function<void(CBreakPointStructuralDlg&)>& body)
    {
        CBreakPointStructuralDlg dlg;
        dlg.StepMessage = u"Checking the rule.";
        Run(dlg, [&](CBreakPointStructuralDlg& d) {
            Prepare(d);
            body(d);
            d.EndDialog(IDOK);
        });
    }

    // What initialisation gives a step with a rule: arrays, fonts, text
    // heights, the two hidden panels; and the grids placed where they show.
    static void Prepare(CBreakPointStructuralDlg& d)
    {
        if (!d.StructureGrid.GetSafeHwnd())
            d.StructureGrid.SubclassDlgItem(IDC_GS_STRUCTURE_GRID, &d);
        if (!d.TableGrid.GetSafeHwnd())
            d.TableGrid.SubclassDlgItem(IDC_GS_TABLE_GRID, &d);
        if (!d.StructureTree.GetSafeHwnd())
            d.StructureTree.SubclassDlgItem(IDC_GS_STRUCTURE_TREE, &d);
        for (CStringArray* list : {&d.InputConcepts, &d.InputFeatures, &d.InputTargets, &d.OutputConcepts,
                                   &d.OutputFeatures, &d.OutputTargets, &d.CopiedFeatures, &d.MoveEntries,
                                   &d.CopyEntries})
            if (list->GetSize() < CBreakPointStructuralDlg::kMaxConstituents)
                list->SetSize(CBreakPointStructuralDlg::kMaxConstituents);
        if (!d.ArialFont.GetSafeHandle())
            d.ArialFont.CreatePointFont(100, u"Arial");
        if (!d.TargetFont.GetSafeHandle())
            d.TargetFont.CreatePointFont(100, d.Document->GetTargetFontName(FALSE, CString()));
        if (!d.SourceFont.GetSafeHandle())
            d.SourceFont.CreatePointFont(d.Document->GetSourceFontSize(0) * 10, d.Document->GetSourceFontName(0));
        d.SourceTextHeight = 18;
        d.ArialTextHeight = 16;
        d.TargetTextHeight = 16;
        for (CRichEdit3Ctrl* tip : {&d.StructureTip, &d.SecondTip}) {
            if (tip->GetSafeHwnd())
                continue;
            tip->Create(ES_MULTILINE | WS_CHILD, CRect(1, 1, 2, 2), &d, 1);
            tip->SetBackgroundColor(FALSE, 0xE0FEFE);
        }
        d.MoveWindow(0, 0, 900, 400, TRUE);
        d.TableGrid.MoveWindow(10, 62, 867, 200, TRUE);
        d.TableGrid.ShowWindow(SW_SHOW);
        d.StructureGrid.MoveWindow(10, 62, 867, 150, TRUE);
        d.StructureGrid.SetAutoRedraw(TRUE);
        d.StructureTree.MoveWindow(10, 35, 867, 200, TRUE);
        QApplication::processEvents();
    }

    // The centre of a grid cell (row -4 and column -5 are the headings).
    static CPoint CellCentre(CDatatbl& grid, long row, long column)
    {
        float l = 0, t = 0, r = 0, b = 0;
        grid.GetCells().GetItem(row, column).GetRect(0, &l, &t, &r, &b);
        return CPoint(static_cast<int>((l + r) / 2), static_cast<int>((t + b) / 2));
    }
    static CRect CellRect(CDatatbl& grid, long row, long column)
    {
        float l = 0, t = 0, r = 0, b = 0;
        grid.GetCells().GetItem(row, column).GetRect(0, &l, &t, &r, &b);
        return CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    }
    static CString PanelText(CRichEdit3Ctrl& panel)
    {
        CString text;
        panel.GetText(text, 1200);
        return text;
    }
    // The face of the character at a position of the panel.
    static CString FaceAt(CRichEdit3Ctrl& panel, int position)
    {
        // With an empty selection the format is the one of the character before it.
        panel.SetSel(position + 1, position + 1);
        CHARFORMAT2 format;
        panel.GetSelectionCharFormat(format);
        panel.SetSel(0, 0);
        return CString(format.szFaceName);
    }
};
