// Searches over the source concepts in memory and the small writers of
// source-side tables: the project's own concepts, new concept rows, every
// concept's root, a source feature back to its first definition, residue
// topics, the child groups of an ontology hierarchy, the thing-thing
// relationships of the nouns and the quiz difficulty marks.
#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include "platform/ui.h"

namespace {

// Like the C library's decimal conversion: leading blanks and a sign, then
// digits up to the first other character; none gives 0.
short DecimalShortOf(const CString& text)
{
    // Text that can't be converted is not reported: the caller gets 0 for it, the same as for a
    // written "0". " -12x" gives -12.
    int i = 0;
    while (i < text.GetLength() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    // The index steps past either sign, but just a minus sets the flag, so "+5" and "5" come out
    // alike.
    if (i < text.GetLength() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    long value = 0;
    // Once the value has reached 1000000, further digits are passed over without being added,
    // which keeps the long from overflowing on a very long number: "12345678" stops at 1234567.
    for (; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value < 1000000 ? value * 10 + (text[i] - u'0') : value;
    return static_cast<short>(negative ? -value : value);
}

// A failed add names the engine's reason; the caller stops.
void ShowAddFailure(const CDaoException& e)
{
    CQM1Doc::ShowEngineError(u"Couldn't add a new record--Exception: ", e);
}

}  // namespace

// Returns the place of the first exact match plus the caller's offset. Every failure gives a bare
// -1 without the offset, so with a negative offset a hit could look like a miss.
int CQM1Doc::FindConceptIndex(int category, CString conceptName, int offset)
{
    // The placeholder "---" and a category out of range are turned away without a box, before the
    // category is used as an index.
    if (conceptName == u"---" || category < 1 || category > SourceCategoryCount)
        return -1;
    const CStringArray& names = SourceConceptNames[category];
    // The stored count and the list's size can differ; the smaller one keeps GetAt inside the
    // list.
    const int count = std::min<int>(GetSourceConceptCount(category), names.GetSize());
    for (int r = 0; r < count; ++r)
        if (names.GetAt(r) == conceptName)
            return r + offset;
    // Indexed by category - 1, so a category beyond the eighth would need an entry here. The null
    // entry makes a failed search in category 7 return -1 without a message.
    static const char16_t* const arrays[] = {u"noun", u"verb", u"adjective", u"adverb", u"adposition",
        u"conjunction", nullptr, u"particle"};
    if (const char16_t* array = arrays[category - 1]) {
        CString message;
        message.Format(u"Couldn't find %s in the %s array.", conceptName.GetString(), array);
        AfxMessageBox(message);
    }
    return -1;
}

// Appends the pending roots, glosses and levels as new rows, entry i of the three lists making one
// row. Each row is updated by itself: when one fails the loop stops, and this method does not take
// back the rows added before it.
void CQM1Doc::AddSourceRoot(CString database, int count, CString table)
{
    if (!OpenDatabase(database) || !OpenTableRecordset(table))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    // The lists are read in parallel, so the shortest one limits the loop, whatever count says: a
    // count of 5 with 4 roots, 4 glosses and 3 levels adds 3 rows.
    const int available = std::min({count, static_cast<int>(PendingConceptRoots.GetSize()),
        static_cast<int>(PendingConceptGlosses.GetSize()), static_cast<int>(PendingConceptLevels.GetSize())});
    for (int i = 0; i < available; ++i) {
        try {
            rs.AddNew();
            rs.SetFieldValue(u"Roots", PendingConceptRoots.GetAt(i));
            rs.SetFieldValue(u"LN Gloss", PendingConceptGlosses.GetAt(i));
            rs.SetFieldValue(u"Level", Int16(DecimalShortOf(PendingConceptLevels.GetAt(i))));
            rs.Update();
        } catch (const CDaoException& e) {
            // The begun row is dropped before the box is shown. CloseRecordset destroys the object
            // rs refers to, so rs must not be used after it.
            CancelEdit(rs);
            ShowAddFailure(e);
            CloseRecordset();
            return;
        } catch (const std::bad_alloc&) {
            CancelEdit(rs);
            AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
            CloseRecordset();
            return;
        }
    }
}

// Writes the concept names in memory back to the Roots column, category by category. A category
// whose table is missing or can't be opened is passed over, and the others are still written.
void CQM1Doc::SaveSourceRoots()
{
    for (int category = 1; category <= SourceCategoryCount; ++category) {
        const CString table = GetSourceConceptTableName(category);
        if (!OpenDatabase(GetSourceConceptDatabaseName()) || !TableExists(table) || !OpenTableRecordset(table))
            continue;
        // This count sets both the rows needed and the rows written. With 10 concepts and 8 rows,
        // the loop below asks for 3 more, to reach 11.
        const int count = std::min<int>(GetSourceConceptCount(category), SourceConceptNames[category].GetSize());
        long rows = 0;
        try {
            rows = RowCount(*CurrentRecordset);
        } catch (const CDaoException&) {
            continue;
        }
        if (rows == 0)
            return;
        // Room for every concept in memory, one empty row to spare.
        for (; rows < count + 1; ++rows)
            if (AddSourceLexiconRecords(category) != 1)
                break;
        // Opened again because rows may have been added since; the edit then starts from a fresh
        // recordset on this table, whatever AddSourceLexiconRecords left current.
        if (!OpenDatabase(GetSourceConceptDatabaseName()) || !OpenTableRecordset(table))
            continue;
        // A category's roots are written whole or not at all.
        const CStringArray& names = SourceConceptNames[category];
        // Row r takes the name at list place r. The list is captured by reference and must stay
        // unchanged until the edit is done.
        EditRowsInOneChange(count, [&names](CDaoRecordset& rs, int r) { rs.SetFieldValue(u"Roots", names.GetAt(r)); });
    }
}

void CQM1Doc::ResetSourceFeature(int category, CString featureName)
{
    // The name is a bound value and compared exactly; no match changes nothing.
    if (!featureName.IsEmpty() && OpenFeatureRows(category, featureName, FALSE, CString()))
        ResetCurrentSourceFeature();
}

// Needs CurrentRecordset open and standing on the feature's row, as ResetSourceFeature arranges.
// It stays open after a successful update and is closed after a failed one.
void CQM1Doc::ResetCurrentSourceFeature()
{
    try {
        // All three originals are read before Edit, so a failure to read them leaves no edit
        // pending.
        const CString original = ReadText(*CurrentRecordset, u"OriginalName");
        const CString values = ReadText(*CurrentRecordset, u"OriginalValues");
        const CString examples = ReadText(*CurrentRecordset, u"OriginalExamples");
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(u"FeatureName", original);
        // A feature whose original name begins with "Spare" is an unused slot, so going back to it
        // also sets its width to zero and hides the column.
        if (original.Left(5) == u"Spare") {
            CurrentRecordset->SetFieldValue(u"ColumnWidth", COleVariant(static_cast<short>(0)));
            CurrentRecordset->SetFieldValue(u"HideFeature", COleVariant(1L, VT_BOOL));
        }
        CurrentRecordset->SetFieldValue(u"FeatureValues", values);
        CurrentRecordset->SetFieldValue(u"FeatureExamples", examples);
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        // The failure may have come before Edit, when there is nothing to cancel.
        if (CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        CloseRecordset();
    }
}

// The name is checked before the table is opened, then compared exactly with every stored topic.
// Names that differ just in case count as different here.
void CQM1Doc::AddResidueTopicName(CString name)
{
    const CString table = u"Residue_Topic_Names";
    if (!OpenDatabase(CurrentLanguage) ||
        !CheckGivenName(name, u"residue topic name", u"", table, u"ResidueTopicNames") || !OpenTableRecordset(table))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            if (TextOf(rs.GetFieldValue(u"ResidueTopicNames")) == name) {
                CString message;
                message.Format(u"There is already a Residue Topic named %s.", name.GetString());
                AfxMessageBox(message);
                return;
            }
        }
        rs.AddNew();
        rs.SetFieldValue(u"ResidueTopicNames", name);
        rs.Update();
    } catch (const CDaoException& e) {
        CancelEdit(rs);
        ShowAddFailure(e);
        CloseRecordset();
    }
}

// Builds one "ID,name|" entry for each child, in ID order because OpenQueryRecordset adds the
// ordering. Children 12 "Animals" and 15 "Plants" give "12,Animals|15,Plants|".
CString CQM1Doc::GetChildGroups(CString table, CString parentId)
{
    CString list;
    // A table name can't be a bound value, so it is normalised and quoted into the query; the
    // parent's ID is bound.
    if (!OpenDatabase(OntologyDatabaseName) || !TableExists(table) ||
        !OpenQueryRecordset(table, u"SELECT * FROM " + QuotedTableName(NormaliseTableName(table)) + u" WHERE ParentID=?",
            {COleVariant(parentId)}))
        return list;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const COleVariant id = rs.GetFieldValue(u"ID");
            CString number;
            // An ID that is not a long integer is written as -1.
            number.Format(u"%d", id.vt == VT_I4 ? static_cast<int>(id.lVal) : -1);
            list += number + u"," + TextOf(rs.GetFieldValue(u"GroupName")) + u"|";
        }
    } catch (const CDaoException&) {
        // A failed read drops the entries gathered so far, so the caller gets a whole list or an
        // empty one.
        return CString();
    }
    return list;
}

void CQM1Doc::UpdateThingThingRelationships2(int row, CString relationships)
{
    // The project keeps the lists: "Sample.mdb" is the template of new
    // projects and is not written. A concept of the project's own has no
    // mapping row.
    if (row < 0 || row >= GetSourceConceptCount(1) || GetUserConceptMark(1, row) == 1 ||
        !CheckStoredTextLength(relationships))
        return;
    const CString table = u"Noun_Mappings_English";
    if (!OpenDatabase(CurrentLanguage) || !TableExists(table) ||
        !OpenQueryRecordset(table, u"SELECT * FROM Noun_Mappings_English"))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        // The row given is a place in the concept list, which also holds the project's own
        // concepts. It must be converted before it can be used as a position among the mapping
        // rows, which the query returns in ID order.
        const int mappingRow = ToVisibleConceptIndex(1, row);
        if (mappingRow >= RowCount(rs))
            return;
        rs.SetAbsolutePosition(mappingRow);
        rs.Edit();
        rs.SetFieldValue(u"Thing-Thing Relationships", relationships);
        rs.Update();
    } catch (const CDaoException& e) {
        CancelEdit(rs);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// Returns 0 for an unknown table or kind, a row past the end and a failed read, so the caller
// can't tell these from a stored mark of 0.
short CQM1Doc::GetQuizDifficultyMark(int table, int row, int kind)
{
    CString name;
    // The caller numbers these tables from 0 and GetTargetTableName from 1: table 0 asks for name
    // 1, table 7 for name 8. Other numbers except 16 leave the name empty, which ends the call
    // below.
    if (table >= 0 && table <= 7)
        name = GetTargetTableName(table + 1);
    else if (table == 16)
        name = u"VocabularyQuizzer";
    LPCTSTR field = kind == 0 ? u"VocabularyQuizzerDifficultTarget"
                    : kind == 3 ? u"VocabularyQuizzerDifficultAudio"
                    : kind == 7 ? u"VocabularyQuizzerDifficultGloss"
                                : nullptr;
    if (name.IsEmpty() || !field || row < 0 || !OpenDatabase(CurrentLanguage) || !OpenTableRecordset(name))
        return 0;
    try {
        CDaoRecordset& rs = *CurrentRecordset;
        if (row >= RowCount(rs))
            return 0;
        rs.SetAbsolutePosition(row);
        const COleVariant value = rs.GetFieldValue(field);
        // A null or a value of another type counts as no mark.
        return value.vt == VT_I2 ? value.iVal : 0;
    } catch (const CDaoException&) {
        return 0;
    }
}
