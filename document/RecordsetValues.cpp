/*
 * Converts DAO field values to and from plain types, and finds rows and tables. The text readers
 * are layered: ReadText calls the field form of TextOf, which calls the value form, and only
 * ReadText swallows engine errors. RowCount moves the recordset, so MoveToRow and other callers
 * lose their place.
 */
#include "document/RecordsetValues.h"

CString TextOf(const COleVariant& value)
{
    return value.IsText() ? value.bstrVal : CString();
}

CString TextOf(CDaoRecordset& rs, LPCTSTR field)
{
    return TextOf(rs.GetFieldValue(field));
}

CString ReadText(CDaoRecordset& rs, LPCTSTR field)
{
    try {
        return TextOf(rs, field);
    } catch (const CDaoException&) {
        return CString();
    }
}

CString IntegerTextOf(const COleVariant& value)
{
    CString text;
    switch (value.vt) {
    case VT_I2: text.Format(u"%d", static_cast<int>(value.iVal)); break;
    case VT_I4: text.Format(u"%ld", static_cast<long>(value.lVal)); break;
    case VT_UI1: text.Format(u"%d", static_cast<int>(value.bVal)); break;
    default: text = u"0"; break;
    }
    return text;
}

long RowCount(CDaoRecordset& rs)
{
    if (rs.IsEOF())
        return 0;
    // DAO knows the position of the last row only after going there; a last position of 4 means 5
    // rows.
    rs.MoveLast();
    const long rows = rs.GetAbsolutePosition() + 1;
    rs.MoveFirst();
    return rows;
}

BOOL MoveToRow(CDaoRecordset& rs, long position)
{
    try {
        if (position < 0 || position >= RowCount(rs))
            return FALSE;
        rs.SetAbsolutePosition(position);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

BOOL MoveToExactText(CDaoRecordset& rs, LPCTSTR field, const CString& text)
{
    // The current row is tested too, so to find the next match a caller must first move on. A
    // missing field reads as "" and therefore matches an empty text.
    for (; !rs.IsEOF(); rs.MoveNext())
        if (ReadText(rs, field) == text)
            return TRUE;
    return FALSE;
}

void CancelEdit(CDaoRecordset& rs)
{
    try {
        // CancelUpdate raises an error when no edit is pending.
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
    } catch (const CDaoException&) {
    }
}

BOOL HasTable(CDaoDatabase& database, LPCTSTR table)
{
    try {
        // The lookup throws for an unknown table, and that exception is the "no" answer.
        CDaoTableDefInfo info;
        database.GetTableDefInfo(table, info);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

std::vector<CString> TableNames(CDaoDatabase& database)
{
    std::vector<CString> names;
    const short count = database.GetTableDefCount();
    for (short i = 0; i < count; ++i) {
        CDaoTableDefInfo info;
        database.GetTableDefInfo(i, info);
        names.push_back(info.m_strName);
    }
    return names;
}

COleVariant Int16(int value)
{
    return COleVariant(static_cast<short>(value), VT_I2);
}

COleVariant YesNo(BOOL value)
{
    return COleVariant(static_cast<short>(value ? -1 : 0), VT_BOOL);
}
