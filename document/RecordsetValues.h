#pragma once
// The small readers and writers of field values that the document's files
// share: a text field read as its text or nothing, the rows of a recordset,
// the tables of a database, and values typed as the engine stores them.
#include <vector>

#include "platform/afx.h"
#include "platform/dao.h"

// The text of a text value; Null, a number or a Yes/No value gives "".
CString TextOf(const COleVariant& value);
// The text of a field of the current row, "" when it holds no text. An engine
// error (a field the table lacks, no current row) goes to the caller.
CString TextOf(CDaoRecordset& rs, LPCTSTR field);
// As TextOf, but a field the engine cannot read (one the table lacks, say)
// reads as "": for tables written before the field was added.
CString ReadText(CDaoRecordset& rs, LPCTSTR field);
// A whole number (byte, 16- or 32-bit) in decimal; "0" for anything else.
CString IntegerTextOf(const COleVariant& value);

// The rows of the open recordset, which is left on its first row; 0 when it
// is empty.
long RowCount(CDaoRecordset& rs);
// Goes to the row at a 0-based position of the open recordset; FALSE, with
// nothing said, when there is no such row or the engine failed.
BOOL MoveToRow(CDaoRecordset& rs, long position);
// Moves on from the current row to the first whose text field equals the
// text exactly (the engine's own "=" ignores letter case); FALSE, at the end
// of the rows, when none does. An engine error goes to the caller.
BOOL MoveToExactText(CDaoRecordset& rs, LPCTSTR field, const CString& text);
// Drops a pending AddNew or Edit; an engine error doing so is not reported,
// as the caller is already reporting the error that brought it here.
void CancelEdit(CDaoRecordset& rs);

// Whether the database has the table, asked without a message.
BOOL HasTable(CDaoDatabase& database, LPCTSTR table);
// The names of all the database's tables, in the engine's order.
std::vector<CString> TableNames(CDaoDatabase& database);

// A 16-bit Integer field's value.
COleVariant Int16(int value);
// A Yes/No field's value: -1 for any non-zero value, else 0.
COleVariant YesNo(BOOL value);
