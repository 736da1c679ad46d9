// A word of one source category added as a new concept (or another sense) of
// a category of the concept database, at its alphabetical place, with an
// empty mapping opened at its row in every project.
#include "document/QM1Doc.h"

#include "platform/ui.h"

int CQM1Doc::AddSourceLexiconRecords(int category)
{
    const CString table = GetSourceConceptTableName(category);
    if (table.IsEmpty() || !OpenDatabase(GetSourceConceptDatabaseName()) || !TableExists(table) ||
        !OpenTableRecordset(table))
        return 0;
    try {
        CurrentRecordset->AddNew();
        CurrentRecordset->Update();
        return 1;
    } catch (const CDaoException& e) {
        if (CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
    }
    CloseRecordset();
    return 0;
}

void CQM1Doc::AddWordToSourceCategory(int fromCategory, int index, int toCategory)
{
    if (GetSourceConceptTableName(fromCategory).IsEmpty() || GetSourceConceptTableName(toCategory).IsEmpty() ||
        index < 0 || index >= GetSourceConceptCount(fromCategory) || index >= SourceConceptNames[fromCategory].GetSize())
        return;
    // The word goes in as a new concept of its own: the insertion does the rest.
    InsertSourceConcept(toCategory, SourceConceptNames[fromCategory][index]);
}
