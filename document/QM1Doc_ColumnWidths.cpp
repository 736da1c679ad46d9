// The widths the user gave the columns of the grids, per category, grid and
// column, in the table `Column_Widths`.
#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include "platform/ui.h"

namespace {

const int kUnsetWidth = 150;

// The field holds at most 255 characters: a longer heading is known by its
// first 255, both when stored and when looked up.
CString StoredColumnName(const CString& name) { return name.Left(255); }

// Selects the rows of one column of one grid, first in ID order, with the
// first whose name matches exactly as the current row (EOF when none does).
// The values are bound: no column name can change the query. The engine
// compares names without regard to case, but "Number" and "number" may be two
// features of one category, each with its own width.
BOOL OpenColumnWidthRows(CQM1Doc& doc, int syntacticCategory, int view, const CString& columnName)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage))
        return FALSE;
    const CString stored = StoredColumnName(columnName);
    if (!doc.OpenQueryRecordset(
            u"Column_Widths", u"SELECT * FROM Column_Widths WHERE SyntacticCategory=? AND ColumnName=? AND View=?",
            {COleVariant(syntacticCategory), COleVariant(stored), COleVariant(view)}))
        return FALSE;
    try {
        MoveToExactText(*doc.CurrentRecordset, u"ColumnName", stored);
    } catch (const CDaoException&) {
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int CQM1Doc::GetColumnWidth(int syntacticCategory, int view, CString columnName)
{
    if (!OpenColumnWidthRows(*this, syntacticCategory, view, columnName))
        return kUnsetWidth;
    try {
        if (CurrentRecordset->IsEOF())
            return kUnsetWidth;
        const COleVariant width = CurrentRecordset->GetFieldValue(u"ColumnWidth");
        return width.vt == VT_I4 && width.lVal != 0 ? static_cast<int>(width.lVal) : kUnsetWidth;
    } catch (const CDaoException&) {
        return kUnsetWidth;
    }
}

BOOL CQM1Doc::SetColumnWidth(int syntacticCategory, int view, CString columnName, int width)
{
    if (!OpenColumnWidthRows(*this, syntacticCategory, view, columnName))
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    const bool adding = rs.IsEOF() != FALSE;
    try {
        if (adding) {
            rs.AddNew();
            rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(syntacticCategory)));
            rs.SetFieldValue(u"View", COleVariant(static_cast<short>(view)));
            rs.SetFieldValue(u"ColumnName", COleVariant(StoredColumnName(columnName)));
        } else {
            rs.Edit();
        }
        rs.SetFieldValue(u"ColumnWidth", COleVariant(static_cast<long>(width)));
        rs.Update();
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(adding ? u"Couldn't add a new record--Exception: " : u"Couldn't update the record--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
    }
    CloseRecordset();
    return FALSE;
}
