// The project's own source concepts (Source_Users* tables), the category
// mappings written back to the project, and the "be-" events derived from
// object attributes that convert to verbs.
#include <algorithm>
#include <memory>
#include <new>

#include "document/QM1Doc.h"
#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "shared/ProgressDlg.h"

namespace {

// Writes Mappings into a row of the current recordset; FALSE (after saying
// why) when the engine refused it.
BOOL WriteMappingsAt(CDaoRecordset& rs, long row, const CString& mappings)
{
    if (!CQM1Doc::CheckStoredTextLength(mappings))
        return FALSE;
    try {
        rs.MoveFirst();
        if (row > 0)
            rs.Move(row);
        rs.Edit();
        rs.SetFieldValue(u"Mappings", COleVariant(mappings));
        rs.Update();
        return TRUE;
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
        try {
            rs.CancelUpdate();
        } catch (const CDaoException&) {
        }
        return FALSE;
    }
}

}  // namespace

int CQM1Doc::FindUserSourceWordRow(int category, int index)
{
    if (category < 1 || category > SourceCategoryCount || index < 0 || index >= SourceConceptNames[category].GetSize() ||
        index >= SourceConceptGlosses[category].GetSize())
        return -1;
    const CString name = SourceConceptNames[category].GetAt(index);
    const CString gloss = SourceConceptGlosses[category].GetAt(index);
    const CString table = GetUserConceptTableName(category);
    if (!OpenDatabase(CurrentLanguage) || !TableExists(table) || !OpenTableRecordset(table))
        return -1;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        const long n = RowCount(rs);
        for (long row = 0; row < n && !rs.IsEOF(); ++row) {
            if (ReadText(rs, u"Roots") == name && ReadText(rs, u"LN Gloss") == gloss)
                return static_cast<int>(row);
            rs.MoveNext();
        }
    } catch (const CDaoException&) {
    }
    return -1;
}

int CQM1Doc::FindUserConceptRow(int category, int index)
{
    // Concepts of equal name and gloss stand in the lists in the order of
    // their rows: the k-th of them in the lists is the k-th such row, so
    // none of them is written over another's row.
    if (category < 1 || category > SourceCategoryCount || index < 0 || index >= GetSourceConceptCount(category))
        return -1;
    const CString name = SourceConceptNames[category].GetAt(index);
    const CString gloss = SourceConceptGlosses[category].GetAt(index);
    int before = 0;
    for (int i = 0; i < index; ++i)
        if (GetUserConceptMark(category, i) == 1 && SourceConceptNames[category].GetAt(i) == name &&
            SourceConceptGlosses[category].GetAt(i) == gloss)
            ++before;
    if (before == 0)
        return FindUserSourceWordRow(category, index);
    const CString table = GetUserConceptTableName(category);
    if (!OpenDatabase(CurrentLanguage) || !TableExists(table) || !OpenTableRecordset(table))
        return -1;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        const long n = RowCount(rs);
        for (long row = 0; row < n && !rs.IsEOF(); ++row) {
            if (ReadText(rs, u"Roots") == name && ReadText(rs, u"LN Gloss") == gloss && before-- == 0)
                return static_cast<int>(row);
            rs.MoveNext();
        }
    } catch (const CDaoException&) {
    }
    return -1;
}

int CQM1Doc::HasUserSourceWords(int category)
{
    const CString table = GetUserConceptTableName(category);
    if (table.IsEmpty() || !OpenDatabase(CurrentLanguage) || !TableExists(table) || !OpenTableRecordset(table))
        return 0;
    return CurrentRecordset->IsEOF() ? 0 : 1;
}

void CQM1Doc::SaveCategoryMappings(int category)
{
    if (category < 1 || category > SourceCategoryCount || !OpenDatabase(CurrentLanguage))
        return;
    // The concept table's rows and the project's own concepts' rows are one
    // change: a kill leaves all the old mappings or all the new. Rows written
    // before one the engine refuses are kept, as they always were.
    std::unique_ptr<CDaoTransaction> whole = BeginChange(u"Couldn't update the record--Exception: ");
    if (!whole)
        return;
    WriteCategoryMappings(category);
    try {
        whole->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

void CQM1Doc::WriteCategoryMappings(int category)
{
    if (category >= 1 && category <= SourceCategoryCount)
        WriteCategoryMappings(category, SourceConceptMappings[category]);
}

BOOL CQM1Doc::StoreCategoryMappings(int category, const CStringArray& lists)
{
    if (category < 1 || category > SourceCategoryCount)
        return FALSE;
    // The file first: the lists in memory become the new ones only once
    // every row is stored, so that what is shown is what the project holds.
    if (!ChangeProjectWhole(u"Couldn't update the record--Exception: ",
            [&] { return WriteCategoryMappings(category, lists); }))
        return FALSE;
    SourceConceptMappings[category] = lists;
    return TRUE;
}

BOOL CQM1Doc::WriteCategoryMappings(int category, const CStringArray& lists)
{
    if (!OpenDatabase(CurrentLanguage))
        return FALSE;
    const int count = std::min<int>(GetSourceConceptCount(category), lists.GetSize());
    const CString mappingTable = GetMappingTableName(category);
    if (!TableExists(mappingTable) || !OpenTableRecordset(mappingTable))
        return TRUE;
    const bool ontology = IsOntologySource();
    {
        CDaoRecordset& rs = *CurrentRecordset;
        long rows = 0;
        try {
            rows = RowCount(rs);
        } catch (const CDaoException&) {
            return TRUE;
        }
        if (rows == 0)
            return TRUE;
        // Rows of the mapping table follow the concept table: user concepts
        // before an ontology concept do not count.
        long row = 0;
        // One commit for the table instead of one per row; the rows written
        // before a refused one are kept, as they would be row by row.
        CDaoTransaction transaction(*CurrentDatabase);
        for (int index = 0; index < count; ++index) {
            if (ontology && GetUserConceptMark(category, index) == 1)
                continue;
            if (row < rows && !WriteMappingsAt(rs, row, lists.GetAt(index))) {
                transaction.Commit();
                return FALSE;
            }
            ++row;
        }
        transaction.Commit();
    }
    if (!ontology)
        return TRUE;
    const CString userTable = GetUserConceptTableName(category);
    for (int index = 0; index < count; ++index) {
        if (GetUserConceptMark(category, index) != 1)
            continue;
        const int row = FindUserConceptRow(category, index);
        if (!OpenDatabase(CurrentLanguage) || !TableExists(userTable) || !OpenTableRecordset(userTable))
            return TRUE;
        CDaoRecordset& rs = *CurrentRecordset;
        long rows = 0;
        try {
            rows = RowCount(rs);
        } catch (const CDaoException&) {
            return TRUE;
        }
        if (rows == 0)
            return TRUE;
        if (row >= 0 && row < rows && !WriteMappingsAt(rs, row, lists.GetAt(index)))
            return FALSE;
    }
    return TRUE;
}

CString CQM1Doc::GetConvertToVerbSetting(int index)
{
    // The setting belongs to the attribute's own mapping row: its place
    // among the ontology's attributes, not its place in the merged list.
    if (!IsOntologySource())
        return u"0000";
    const int row = ToVisibleConceptIndex(3, index);
    if (row < 0 || !OpenDatabase(CurrentLanguage) || !TableExists(u"Adjective_Mappings_English") ||
        !OpenTableRecordset(u"Adjective_Mappings_English"))
        return u"0000";
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (row >= RowCount(rs))
            return u"0000";
        if (row > 0)
            rs.Move(row);
        return ReadText(rs, u"Convert To Verb");
    } catch (const CDaoException&) {
        return u"0000";
    }
}

void CQM1Doc::AddUserDefinedEventsToOntology()
{
    ShowWaitCursor();
    auto progress = std::make_unique<CProgressDlg>();
    progress->Create();
    progress->SetTitle(u"Adding User Defined Events to the Ontology");
    const int attributes = GetSourceConceptCount(3);
    const int verbs = GetSourceConceptCount(2);
    int added = 0;
    bool full = false;
    for (int index = 0; index < attributes; ++index) {
        progress->SetPos(static_cast<int>(static_cast<double>(index) * 100.0 / attributes));
        // An attribute of the project's own has no mapping row and so no
        // setting: its events are left as they are.
        if (GetUserConceptMark(3, index) == 1)
            continue;
        const CString setting = GetConvertToVerbSetting(index);
        const CString name = u"be-" + SourceConceptNames[3].GetAt(index) + u"-" + GetConceptSenseLetter(3, index);
        const CString gloss = SourceConceptGlosses[3].GetAt(index);
        int found = -1;
        if (!setting.IsEmpty() && setting[0] == u'1') {
            for (int v = 0; v < verbs && found < 0; ++v)
                if (SourceConceptNames[2].GetAt(v) == name)
                    found = v;
            if (found < 0) {
                if (verbs + added >= SourceLexiconCapacity[2]) {
                    full = true;
                    continue;
                }
                if (AddSourceUserWord(2, name, gloss, u"1") == 1)
                    ++added;
            }
        } else {
            // Only an event the project derived may go, never the ontology's.
            for (int v = 0; v < GetSourceConceptCount(2) && found < 0; ++v)
                if (GetUserConceptMark(2, v) == 1 && SourceConceptNames[2].GetAt(v) == name)
                    found = v;
            if (found >= 0)
                DeleteUserSourceWord(2, found);
        }
    }
    if (full) {
        CString message;
        message.Format(u"The event list is full (%d concepts): some user defined events could not be added.",
                       SourceLexiconCapacity[2]);
        AfxMessageBox(message);
    }
    SetSourceConceptCount(2, LoadSourceLexicon(2, TRUE));
    LoadTargetMappings(2);
    if (progress->GetSafeHwnd())
        progress->DestroyWindow();
    progress.reset();
    ShowArrowCursor();
}

void CQM1Doc::DeleteUserSourceWord(int category, int index)
{
    if (category < 1 || category > SourceCategoryCount || index < 0)
        return;
    const int count = GetSourceConceptCount(category);
    if (index >= count)
        return;
    ShowWaitCursor();
    // The row is found while the lists still hold the concept, and the
    // concept leaves the lists only once its row is gone.
    const int row = FindUserConceptRow(category, index);
    if (row >= 0) {
        const CString table = GetUserConceptTableName(category);
        if (OpenDatabase(CurrentLanguage) && TableExists(table) && OpenTableRecordset(table)) {
            CDaoRecordset& rs = *CurrentRecordset;
            try {
                if (row < RowCount(rs)) {
                    if (row > 0)
                        rs.Move(row);
                    rs.Delete();
                }
            } catch (const CDaoException& e) {
                ShowEngineError(u"Couldn't delete the record--Exception: ", e);
                ShowArrowCursor();
                return;
            }
        }
    }
    for (int k = index; k + 1 < count; ++k) {
        SourceConceptNames[category].SetAt(k, SourceConceptNames[category].GetAt(k + 1));
        SourceConceptGlosses[category].SetAt(k, SourceConceptGlosses[category].GetAt(k + 1));
        SourceConceptMappings[category].SetAt(k, SourceConceptMappings[category].GetAt(k + 1));
        SourceConceptFeatures[category].SetAt(k, SourceConceptFeatures[category].GetAt(k + 1));
        SourceConceptParentIDs[category].SetAt(k, SourceConceptParentIDs[category].GetAt(k + 1));
        SourceConceptBriefGlosses[category].SetAt(k, SourceConceptBriefGlosses[category].GetAt(k + 1));
        SetUserConceptMark(category, k, GetUserConceptMark(category, k + 1));
        SetOccurrenceMark(category, k, GetOccurrenceMark(category, k + 1));
    }
    SetUserConceptMark(category, count - 1, 0);
    SetOccurrenceMark(category, count - 1, 0);
    SetSourceConceptCount(category, count - 1);
    ShowArrowCursor();
}
