// A new concept in a category of the concept database of the current source
// text (the ontology, or the Hebrew or Greek lexicon): its row at its
// alphabetical place, its gloss and comment, and everything that counts
// concepts by position brought into line with it.
#include <algorithm>

#include "document/QM1Doc.h"
#include "document/SpanningChangeRows.h"
#include "platform/ui.h"
#include "openers/WindowOpeners.h"

void CQM1Doc::InsertSourceConcept(int category, CString name)
{
    const CString table = GetSourceConceptTableName(category);
    if (table.IsEmpty())
        return;
    // A full category takes no more: its lists could not hold the concept.
    const INT_PTR capacity =
        std::min<INT_PTR>(SourceLexiconCapacity[category], SourceConceptNames[category].GetSize());
    if (GetSourceConceptCount(category) >= capacity) {
        CString message;
        message.Format(u"The %s list is full: it holds at most %d concepts, so no concept can be added to it.",
                       GetSourceCategorySingularName(category).GetString(), static_cast<int>(capacity));
        AfxMessageBox(message);
        return;
    }
    ShowWaitCursor();
    // What an earlier change left undone comes first, so that the project's
    // mappings count the rows it added.
    if (CompletePendingChanges() && OpenDatabase(CurrentLanguage))
        for (int c = 1; c <= SourceCategoryCount; ++c)
            if (OpenDatabase(CurrentLanguage) && CurrentDatabase->Connection().FindTable(GetMappingTableName(c).view()))
                LoadTargetMappings(c);

    // The place among the names of the category by the source side's
    // alphabet: behind every name that sorts alike (a new sense goes last).
    LoadAlphabet(FALSE);
    const int count =
        std::min(GetSourceConceptCount(category), static_cast<int>(SourceConceptNames[category].GetSize()));
    int position = count;
    for (int i = 0; i < count; ++i) {
        const CString& entry = SourceConceptNames[category][i];
        // Relations written as affixes ("-ward") stand apart from the words.
        if (category == 5 && entry.Left(1) == u"-")
            continue;
        if (CompareStems(entry, name, FALSE) == 1) {
            position = i;
            break;
        }
    }
    // The lists also hold the project's own concepts, which have no row in
    // the concept table (nor in any mapping table): the new row goes after
    // the table's concepts that stand before the place.
    long row = 0;
    for (int i = 0; i < position; ++i)
        if (!GetUserConceptMark(category, i))
            ++row;

    // A concept table that cannot be reached ends it before the person is
    // asked anything.
    if (!OpenDatabase(GetSourceConceptDatabaseName()) || !TableExists(table)) {
        LoadAlphabet(TRUE);
        ShowArrowCursor();
        return;
    }
    // Asked before anything is written, so that Cancel leaves everything as
    // it was.
    ShowArrowCursor();
    OpenerInputs in;
    in.doc = this;
    OpenerResults prompt;
    if (CWindowOpeners::RunModal(OpenerWindow::NewWordGloss, in, prompt, nullptr) != IDOK) {
        LoadAlphabet(TRUE);
        return;
    }
    ShowWaitCursor();
    // The gloss box pads a gloss with two blanks.
    CString gloss = prompt.glossTexts.gloss;
    if (gloss.Left(2) == u"  ")
        gloss = gloss.Mid(2);

    // The concept's row and an empty mapping row at its place in every
    // project: a kill between their commits is finished when a project is
    // next opened.
    const std::vector<CString> projects = FindProjectFiles(FALSE);
    const CString database = GetSourceConceptDatabaseName();
    SpanningChange change;
    change.kind = SpanningInsertRow;
    change.table = GetMappingTableName(category);
    const BOOL added = RunSpanningChange(database, [&](SpanningChange& made) {
        if (!OpenDatabase(database) || !TableExists(table) || !OpenTableRecordset(table))
            return FALSE;
        // Every column of every later row moves down with its concept (its
        // parent group, brief gloss and edition flag too); the new row starts
        // from a new row's defaults.
        row = std::min<long>(row, CurrentRecordset->GetRecordCount());
        made.position = row;
        if (!InsertBlankRow(*CurrentRecordset, row))
            return FALSE;
        return WriteOpenRecordset(u"Couldn't update the record--Exception: ", [&](CDaoRecordset& rs) {
            rs.SetAbsolutePosition(row);
            rs.Edit();
            rs.SetFieldValue(u"Roots", name);
            rs.SetFieldValue(u"LN Gloss", gloss);
            rs.SetFieldValue(u"LN Definition", prompt.glossTexts.comment);
            rs.SetFieldValue(u"LN Tag", CString(u"Added by Zarn"));
            rs.Update();
            CloseRecordset();
        });
    }, change, projects);
    if (!added) {
        LoadAlphabet(TRUE);
        ShowArrowCursor();
        return;
    }

    SetSourceConceptCount(category, LoadSourceLexicon(category, TRUE));
    if (projects.empty())
        UpdateAllTargetDatabases(category, static_cast<int>(row));  // says that there is no project
    LoadTargetMappings(category);
    LoadAlphabet(TRUE);
    ShowArrowCursor();
}

BOOL CQM1Doc::ImportSourceLexiconGlosses(int category, int row, int newCategory)
{
    if (category < 1 || category > SourceCategoryCount || newCategory < 1 || newCategory > SourceCategoryCount)
        return FALSE;
    if (row < 0 || row >= GetSourceConceptCount(category) || row >= SourceConceptNames[category].GetSize())
        return FALSE;
    // The name is copied first: the insertion reloads the lists it is in.
    const CString root = SourceConceptNames[category][row];
    const int before = GetSourceConceptCount(newCategory);
    InsertSourceConcept(newCategory, root);
    return GetSourceConceptCount(newCategory) > before;
}
