// The alphabet of a language: its sorting sequence, the characters that take
// no place in it and the characters that end a sentence (table
// Sorting_Sequence), and the copy of another project's alphabet tables.
#include "document/QM1Doc.h"

#include <memory>

#include "document/RecordsetValues.h"
#include "document/SettingsRow.h"
#include "platform/ui.h"

namespace {

// A table's rows, each as its field values by name, in ID order.
using TableRows = std::vector<std::vector<COleVariant>>;

}  // namespace

CString CQM1Doc::SortingSequenceDatabase(BOOL target) const
{
    if (target)
        return CurrentLanguage;
    switch (CurrentSourceTextType) {
    case 0:
        return u"HebrewLexicon.mdb";
    case 1:
    case 2:
        return u"GreekLexicon.mdb";
    default:
        return OntologyDatabaseName;
    }
}

void CQM1Doc::GetSortingSequence(CString& sequence, CString& ignoredCharacters, int& unicodeFontType, BOOL target)
{
    sequence.Empty();
    ignoredCharacters.Empty();
    unicodeFontType = 0;
    if (OpenDatabase(SortingSequenceDatabase(target)) && OpenTableRecordset(u"Sorting_Sequence")) {
        try {
            if (!CurrentRecordset->IsEOF()) {
                sequence = ReadText(*CurrentRecordset, u"Sequence");
                ignoredCharacters = ReadText(*CurrentRecordset, u"IgnoredCharacters");
                COleVariant type = CurrentRecordset->GetFieldValue(u"UnicodeFontType");
                if (type.vt == VT_I2)
                    unicodeFontType = type.iVal;
            }
        } catch (const CDaoException&) {
        }
    }
}

void CQM1Doc::LoadAlphabet(BOOL target)
{
    if (target && !HasAlphabet) {
        SortingUnitCount = 0;
        SortingIgnoredCharacters.Empty();
        return;
    }
    CString sequence, ignored;
    int fontType = 0;
    GetSortingSequence(sequence, ignored, fontType, target);
    UseAlphabet(sequence, ignored, fontType, target);
}

void CQM1Doc::UseAlphabet(CString sequence, const CString& ignored, int fontType, BOOL target)
{
    if (target && !HasAlphabet) {
        SortingUnitCount = 0;
        SortingIgnoredCharacters.Empty();
        return;
    }
    if (SortingPrimaryCharacters.GetSize() < MaxSortingUnits)
        SortingPrimaryCharacters.SetSize(MaxSortingUnits);
    if (SortingEquivalentCharacters.GetSize() < MaxSortingUnits)
        SortingEquivalentCharacters.SetSize(MaxSortingUnits);
    // The letter width of the alphabet loaded last: what stems compare by.
    SortingUnicodeFontType = fontType;
    int unit = 0;
    // Units past the capacity are not kept; a unit without its "|" ends the
    // text, and one without "/" is all primary characters.
    while (!sequence.IsEmpty() && unit < MaxSortingUnits) {
        int slash = sequence.Find(u'/');
        CString primary = slash < 0 ? sequence : sequence.Left(slash);
        sequence = slash < 0 ? CString() : sequence.Mid(slash + 1);
        int bar = sequence.Find(u'|');
        CString equivalents = bar < 0 ? sequence : sequence.Left(bar);
        sequence = bar < 0 ? CString() : sequence.Mid(bar + 1);
        SortingPrimaryCharacters.SetAt(unit, primary);
        SortingEquivalentCharacters.SetAt(unit, equivalents);
        ++unit;
    }
    SortingUnitCount = unit;
    SortingIgnoredCharacters = ignored;
}

BOOL CQM1Doc::WriteSortingSequence(CString sequence, CString ignoredCharacters, short unicodeFontType, BOOL target)
{
    const CString database = SortingSequenceDatabase(target);
    // The sequence and the project's character rows that follow it are one
    // change: a failure or a stop half way leaves the old alphabet with its
    // old rows.
    const BOOL stored = ChangeDatabaseAtOnce(database, [&]() -> BOOL {
        if (!OpenDatabase(database) || !OpenTableRecordset(u"Sorting_Sequence"))
            return FALSE;
        try {
            if (CurrentRecordset->IsEOF()) {
                try {
                    CurrentRecordset->AddNew();
                    CurrentRecordset->Update();
                    CurrentRecordset->MoveFirst();
                } catch (const CDaoException& e) {
                    return AbandonRecordsetWrite(u"Couldn't add a new record--Exception: ", e);
                }
            }
            CurrentRecordset->Edit();
            CurrentRecordset->SetFieldValue(u"Sequence", sequence);
            CurrentRecordset->SetFieldValue(u"IgnoredCharacters", ignoredCharacters);
            CurrentRecordset->SetFieldValue(u"UnicodeFontType", COleVariant(unicodeFontType));
            CurrentRecordset->Update();
        } catch (const CDaoException& e) {
            return AbandonRecordsetWrite(u"Couldn't save the sorting sequence--Exception: ", e);
        }
        // The project's character table follows its alphabet (and reloads it).
        return target ? UpdateCharacterFeatureValues() : TRUE;
    });
    if (stored && !target)
        LoadAlphabet(FALSE);
    if (!stored && target) {
        // What was loaded from the undone rows is loaded again from the old.
        LoadAlphabet(TRUE);
        LoadCharacterValueTable();
    }
    return stored;
}

BOOL CQM1Doc::CopyAlphabetTables(CString otherProject)
{
    struct Table {
        LPCTSTR name;
        std::vector<LPCTSTR> fields;
        TableRows rows;
    };
    // Whole field values are copied, so texts holding the old separators
    // ("~", "|", "^!^") and the font type come over as they are.
    Table tables[] = {
        {u"Sorting_Sequence", {u"Sequence", u"IgnoredCharacters", u"SentenceFinalCharacters", u"UnicodeFontType"}, {}},
        {u"PhoneticFeatures", {u"FeatureName", u"FeatureValues", u"Comment", u"CommentFonts"}, {}},
        {u"CharacterFeatureValues", {u"Characters", u"Values", u"Valid", u"Comments", u"Capitals"}, {}},
    };
    // Read everything first: a project that cannot be read leaves ours as it was.
    if (!OpenDatabase(otherProject))
        return FALSE;
    for (Table& table : tables) {
        if (!OpenTableRecordset(table.name))
            return FALSE;
        try {
            while (!CurrentRecordset->IsEOF()) {
                std::vector<COleVariant> row;
                for (LPCTSTR field : table.fields)
                    row.push_back(CurrentRecordset->GetFieldValue(field));
                table.rows.push_back(std::move(row));
                // Only the first row of the sorting sequence counts.
                if (&table == &tables[0])
                    break;
                CurrentRecordset->MoveNext();
            }
        } catch (const CDaoException&) {
            CloseRecordset();
            return FALSE;
        }
    }
    if (tables[0].rows.empty())
        tables[0].rows.push_back({COleVariant(u""), COleVariant(u""), COleVariant(u""), COleVariant()});
    CloseRecordset();

    // The three tables are replaced together, or ours stay as they were.
    if (!OpenDatabase(CurrentLanguage))
        return FALSE;
    const std::unique_ptr<CDaoTransaction> transaction = BeginChange(u"Couldn't add a new record--Exception: ");
    if (!transaction)
        return FALSE;
    for (Table& table : tables) {
        if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(table.name))
            return FALSE;
        try {
            while (!CurrentRecordset->IsEOF()) {
                CurrentRecordset->Delete();
                CurrentRecordset->MoveNext();
            }
            for (const auto& row : table.rows) {
                CurrentRecordset->AddNew();
                for (size_t i = 0; i < row.size(); ++i)
                    if (!row[i].IsNull() && !row[i].IsEmpty())
                        CurrentRecordset->SetFieldValue(table.fields[i], row[i]);
                CurrentRecordset->Update();
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't add a new record--Exception: ", e);
            CloseRecordset();
            return FALSE;
        }
    }
    CloseRecordset();
    // A project made without an alphabet that takes one sorts by it from
    // now on: the setting changes with the tables.
    CString letters = TextOf(tables[0].rows[0][0]);
    letters.Remove(u'/');
    letters.Remove(u'|');
    letters.Remove(u' ');
    if (!HasAlphabet && !letters.IsEmpty() && !CSettingsRow::WriteInt(*this, u"HasAlphabet", 1))
        return FALSE;
    try {
        transaction->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        return FALSE;
    }
    return TRUE;
}

CString CQM1Doc::GetCharacterTablesFromDatabase(CString database, CString table)
{
    if (!IsOpenableDatabaseName(database))
        return CString();
    if (database.Right(4) != u".mdb")
        database += u".mdb";
    if (!OpenDatabase(database) || !OpenTableRecordset(table))
        return CString();
    try {
        if (CurrentRecordset->IsEOF())
            return CString();
        return ReadText(*CurrentRecordset, u"Sequence") + u"^!^" + ReadText(*CurrentRecordset, u"IgnoredCharacters") +
            u"^!^" + ReadText(*CurrentRecordset, u"SentenceFinalCharacters") + u"^!^";
    } catch (const CDaoException&) {
        return CString();
    }
}

namespace {

// Writes one text field of the project's first Sorting_Sequence row; with
// addRow a missing row is added to hold it. FALSE only when the engine
// refused the write (and that was shown): a project without the table, or
// without a row where none is added, has nothing to write to.
bool WriteSortingField(CQM1Doc& doc, LPCTSTR field, const CString& text, bool addRow)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage) || !doc.OpenTableRecordset(u"Sorting_Sequence"))
        return true;
    CDaoRecordset& rs = *doc.CurrentRecordset;
    if (rs.IsEOF()) {
        if (!addRow)
            return true;
        try {
            rs.AddNew();
            rs.SetFieldValue(field, text);
            rs.Update();
            return true;
        } catch (const CDaoException& e) {
            if (rs.GetEditMode() != dbEditNone)
                rs.CancelUpdate();
            CQM1Doc::ShowEngineError(u"Couldn't add a new record--Exception: ", e);
            doc.CloseRecordset();
        } catch (const std::bad_alloc&) {
            AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
            doc.CloseRecordset();
        }
        return false;
    }
    try {
        rs.MoveFirst();
        rs.Edit();
        rs.SetFieldValue(field, text);
        rs.Update();
        return true;
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
        doc.CloseRecordset();
        return false;
    }
}

}  // namespace

BOOL CQM1Doc::SetIgnoredCharacters(CString ignoredCharacters)
{
    // The copy sorting uses follows only characters the project did not refuse.
    if (!WriteSortingField(*this, u"IgnoredCharacters", ignoredCharacters, true))
        return FALSE;
    SortingIgnoredCharacters = ignoredCharacters;
    return TRUE;
}

void CQM1Doc::LoadSentenceFinalCharacters()
{
    SortingSentenceFinalCharacters.Empty();
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"Sorting_Sequence"))
        return;
    try {
        if (!CurrentRecordset->IsEOF())
            SortingSentenceFinalCharacters = ReadText(*CurrentRecordset, u"SentenceFinalCharacters");
    } catch (const CDaoException&) {
    }
}

BOOL CQM1Doc::SetSentenceFinalCharacters(CString sentenceFinalCharacters)
{
    if (!WriteSortingField(*this, u"SentenceFinalCharacters", sentenceFinalCharacters, false))
        return FALSE;
    SortingSentenceFinalCharacters = sentenceFinalCharacters;
    return TRUE;
}
