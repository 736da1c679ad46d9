#pragma once
// One column of a grid (CDatatblColumns::GetItem), for one statement.
#include "platform/grid/DataGrid.h"
#include "shared/DatatblFont.h"

class CDatatblColumn {
public:
    CDatatblColumn(CDataGrid* grid, long column) : m_grid(grid), m_column(column) {}

    CString GetHeading() const { return m_grid ? m_grid->GetColumnHeading(m_column) : CString(); }
    void SetHeading(const CString& heading)
    {
        if (m_grid)
            m_grid->SetColumnHeading(m_column, heading);
    }
    float GetWidth() const { return m_grid ? m_grid->GetColumnWidth(m_column) : 0.0f; }
    void SetWidth(float width)
    {
        if (m_grid)
            m_grid->SetColumnWidth(m_column, width);
    }
    void SetFont(const CDatatblFont& font)
    {
        if (m_grid)
            m_grid->SetColumnFont(m_column, font.Font());
    }
    void SetFont(const CDatatblFont* font)
    {
        if (font)
            SetFont(*font);
    }
    // The choices offered in the column's cells, separated by tabs; "" removes them.
    void SetChoiceList(const CString& choices)
    {
        if (m_grid)
            m_grid->SetColumnChoiceList(m_column, choices);
    }

    void SetProp1(long value) { Set(1, value); }
    void SetProp6(long value) { Set(6, value); }
    void SetProp7(short value) { Set(7, value); }  // the most characters an entry takes
    void SetProp13(long value) { Set(13, value); }
    void SetProp15(BOOL value) { Set(15, value); }
    void SetProp16(BOOL value) { Set(16, value); }
    void SetProp20(long value) { Set(20, value); }
    void SetProp21(long value) { Set(21, value); }
    void SetProp22(long value) { Set(22, value); }

private:
    void Set(long dispid, long value)
    {
        if (m_grid)
            m_grid->SetColumnProp(m_column, dispid, value);
    }
    CDataGrid* m_grid;
    long m_column;
};

// The set-up every column of a rule editor's feature table gets: the column
// properties the tables share and the font of the words typed into it.
inline void SetUpRuleTableColumn(CDatatblColumn column, const CDatatblFont* font)
{
    column.SetProp20(1);
    column.SetProp6(135);
    column.SetProp7(100);
    column.SetProp21(1);
    column.SetFont(font);
}
