// Whole-table work on the target entries: an entry added with all its
// fields, two per-entry fields cleared in every entry, single table-only
// fields read, another project's settings tables read as packed text, and a
// verse reference taken out of an entry's references.
#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include "platform/ui.h"

namespace {

// The table-only columns by number (1-8).
constexpr LPCTSTR EntryTableColumns[] = {u"AudioFile", u"AudioFileTargetText", u"AudioFileEnglishText",
    u"SampleSentences", u"RelatedLanguageStems", u"FormReferences", u"UserDefinedFields", u"DeepForms"};

// A packed field: whole numbers in decimal, texts as they are, anything of
// another type than the field should hold as nothing.
CString PackedNumber(const COleVariant& value)
{
    return value.vt == VT_I2 || value.vt == VT_I4 || value.vt == VT_UI1 ? IntegerTextOf(value) : CString();
}

// "  first  second~!~a,b": the second sentence's font run.
CString SampleSentencesValue(const CString& sentences)
{
    const int bar = sentences.Find(u'|');
    CString first = bar > 0 ? sentences.Left(bar) : sentences;
    CString second = bar > 0 ? sentences.Mid(bar + 1) : CString();
    first.Trim();
    second.Trim();
    CString run;
    run.Format(u"%d,%d", first.GetLength() + 4, first.GetLength() + second.GetLength() + 4);
    return u"  " + first + u"  " + second + u"~!~" + run;
}

}  // namespace

int CQM1Doc::AddTargetEntryWithFields(int category, CString stem, CString gloss, CString sampleSentences,
                                      CString features, CString comment)
{
    const int added = AddTargetEntry(category, stem, TRUE);
    if (added == TargetEntryFullOrCancelled || added == TargetEntryFailed)
        return -1;
    // The person kept an existing entry of that stem: its position, and none
    // of its fields change (entry 0 included).
    if (added < 0)
        return DeclinedHomographIndex(added);
    SetTargetEntryField(category, added, 1, gloss);
    SetTargetEntryField(category, added, 2, comment);
    SetTargetEntryField(category, added, 3, features);
    for (int kind : {5, 6, 7, 8, 9, 10})
        SetTargetEntryField(category, added, kind, CString());
    SetTargetEntryField(category, added, 11, SampleSentencesValue(sampleSentences));
    for (int kind : {12, 13, 14, 15, 16, 17})
        SetTargetEntryField(category, added, kind, CString());
    return added;
}

BOOL CQM1Doc::EditRowsInOneChange(int maxRows, const std::function<void(CDaoRecordset&, int row)>& setFields)
{
    const auto change = BeginChange(u"Couldn't update the record--Exception: ");
    if (!change)
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (int row = 0; row < maxRows && !rs.IsEOF(); ++row, rs.MoveNext()) {
            rs.Edit();
            setFields(rs, row);
            rs.Update();
        }
        change->Commit();
        return TRUE;
    } catch (const CDaoException& e) {
        CancelEdit(rs);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
}

BOOL CQM1Doc::ClearEntryTableField(LPCTSTR field)
{
    // A category's entries are cleared together or not at all.
    for (int category = 1; category <= CTargetLexicon::CategoryCount; ++category) {
        const int count = TargetLexicon.Get(category)->Count;
        if (count > 0 && OpenTargetTable(category) &&
            !EditRowsInOneChange(count, [field](CDaoRecordset& rs, int) { rs.SetFieldValue(field, CString()); }))
            return FALSE;
    }
    return TRUE;
}

BOOL CQM1Doc::ClearRelatedLanguageStems()
{
    ShowWaitCursor();
    const BOOL cleared = ClearEntryTableField(u"RelatedLanguageStems");
    ShowArrowCursor();
    return cleared;
}

void CQM1Doc::ClearTargetFormReferences() { ClearEntryTableField(u"FormReferences"); }

CString CQM1Doc::GetTargetEntryTableField(int category, int position, int column)
{
    const CString table = GetTargetTableName(category);
    if (table.IsEmpty() || column < 1 || column > 8 || position < 0 || !OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + QuotedTableName(table)))
        return CString();
    if (!MoveToRow(*CurrentRecordset, position))
        return CString();
    try {
        return TextOf(CurrentRecordset->GetFieldValue(EntryTableColumns[column - 1]));
    } catch (const CDaoException&) {
        return CString();
    }
}

void CQM1Doc::RemoveFormReference(int category, int position, int book, int chapter, int verse)
{
    if (position < 0)
        return;
    const CString references = GetTargetEntryTableField(category, position, 6);
    const int bar = references.Find(u'|');
    if (bar < 0)
        return;
    CString key;
    key.Format(u"%d,%d,%d,%d^", CurrentSourceTextType, book, chapter, verse);
    // Each reference of the stem's slot ends in "^": the key counts only
    // as a whole reference, never as the end of a longer one.
    const CString stemSlot = references.Left(bar);
    for (int start = 0; start < stemSlot.GetLength();) {
        int end = stemSlot.Find(u'^', start);
        end = end < 0 ? stemSlot.GetLength() : end + 1;
        if (stemSlot.Mid(start, end - start) == key) {
            SetTargetEntryField(
                category, position, 14, stemSlot.Left(start) + stemSlot.Mid(end) + references.Mid(bar));
            return;
        }
        start = end;
    }
}

CString CQM1Doc::LoadPackedRows(CString database, const CString& table,
                                std::initializer_list<std::pair<LPCTSTR, bool>> fields)
{
    if (database.Right(4) != u".mdb")
        database += u".mdb";
    if (!OpenDatabase(database) || !TableExists(table) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + QuotedTableName(NormaliseTableName(table))))
        return CString();
    CString packed;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            for (const auto& [field, number] : fields) {
                const COleVariant value = rs.GetFieldValue(field);
                packed += (number ? PackedNumber(value) : TextOf(value)) + u"|";
            }
            packed += u"^!^";
        }
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return CString();
    }
    return packed;
}

CString CQM1Doc::LoadColumnWidths(CString database, CString table)
{
    return LoadPackedRows(database, table,
        {{u"SyntacticCategory", true}, {u"View", true}, {u"ColumnName", false}, {u"ColumnWidth", true}});
}

CString CQM1Doc::LoadFieldNames(CString database, CString table)
{
    return LoadPackedRows(database, table,
        {{u"SyntacticCategory", true}, {u"FormName", false}, {u"FieldName", false}, {u"Comment", false},
            {u"CommentFonts", false}});
}
