// Column widths the person sets, kept per category and view number, and the
// grid's scroll events of a lexicon filled row by row.
#include "views/Lexicon/TargetView.h"

#include "document/QM1Doc.h"

namespace {

// Setting 15: "1", one character, the language name, "|", then one width
// slot per category, each ended by "|". The part before the slots.
CString RelatedStemsHead(const CString& setting)
{
    const int bar = setting.Find(u'|', 2);
    return bar < 0 ? setting + u"|" : setting.Left(bar + 1);
}

}  // namespace

int CTargetView::GetRelatedStemsColumnWidth(int category)
{
    const CString setting = m_pDoc->GetStringProperty(15);
    CString slots = setting.Mid(RelatedStemsHead(setting).GetLength());
    const int slot = category > 10 ? category - 10 : category;
    for (int n = 1; n < slot; ++n) {
        const int bar = slots.Find(u'|');
        if (bar < 0)
            return 150;
        slots = slots.Mid(bar + 1);
    }
    const int bar = slots.Find(u'|');
    const CString width = bar < 0 ? slots : slots.Left(bar);
    return width.IsEmpty() ? 150 : _wtoi(width);
}

void CTargetView::OnGridColumnResized(long column)
{
    if (m_settingUpColumns)
        return;
    CDatatblColumn item = m_grid.GetColumns().GetItem(column);
    const int width = static_cast<int>(item.GetWidth());
    if (m_mode == ModeStems && column == 2) {
        const CString setting = m_pDoc->GetStringProperty(15);
        const CString head = RelatedStemsHead(setting);
        CString slots = setting.Mid(head.GetLength());
        const int slot = m_category > 10 ? m_category - 10 : m_category;
        CString before;
        for (int n = 1; n < slot; ++n) {
            const int bar = slots.Find(u'|');
            before += (bar < 0 ? CString() : slots.Left(bar)) + u"|";
            slots = bar < 0 ? CString() : slots.Mid(bar + 1);
        }
        const int bar = slots.Find(u'|');
        const CString after = bar < 0 ? CString() : slots.Mid(bar + 1);
        CString text;
        text.Format(u"%d|", width);
        m_pDoc->SetStringProperty(15, head + before + text + after);
        return;
    }
    // Show Tags keeps the widths of column 0 and the forms apart; the
    // Glosses column keeps one width, where the layout reads it.
    int view = m_mode;
    if (column == 0)
        view = 2;
    else if (column == 1)
        view = 1;
    if (m_showTags && column != 1)
        view = 4;
    const CString heading = item.GetHeading();
    if (m_pDoc->GetColumnWidth(m_category, view, heading) != width)
        m_pDoc->SetColumnWidth(m_category, view, heading, width);
}

void CTargetView::OnGridScrollToTop(long* /*cancel*/)
{
    m_grid.SetScrollPosition(0);
    FillVirtualRow(0);
}

void CTargetView::OnGridScrollToEnd(long* /*cancel*/)
{
    m_grid.SetScrollPosition(m_rowCount - 1);
    FillVirtualRow(m_rowCount - 1);
}

void CTargetView::OnGridScrollDown(long* cancel)
{
    const long position = m_grid.GetScrollPosition();
    if (position < m_rowCount - 1) {
        m_grid.SetScrollPosition(position + 1);
        FillVirtualRow(static_cast<int>(position) + 1);
    } else {
        *cancel = 1;
    }
}

void CTargetView::OnGridScrollUp(long* cancel)
{
    const long position = m_grid.GetScrollPosition();
    if (position > 0) {
        m_grid.SetScrollPosition(position - 1);
        FillVirtualRow(static_cast<int>(position) - 1);
    } else {
        *cancel = 1;
    }
}

void CTargetView::OnGridScrollByPercent(long* /*cancel*/)
{
    // The grid reports the percentage p of a dragged thumb such that
    // p * (rows / 100) is the row dragged to (it sends single steps below
    // 100 rows); the row there is filled.
    const long percent = m_grid.GetScrollPosition();
    long row = percent * (m_rowCount / 100);
    if (row > m_rowCount - 1)
        row = m_rowCount - 1;
    if (row < 0)
        row = 0;
    m_grid.SetScrollPosition(row);
    FillVirtualRow(static_cast<int>(row));
}

void CTargetView::OnGridScrollRefresh(long* cancel)
{
    const long position = m_grid.GetScrollPosition();
    if (position >= 0 && position < m_rowCount)
        FillVirtualRow(static_cast<int>(position));
    else
        *cancel = 1;
}
