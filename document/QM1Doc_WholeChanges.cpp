// Changes of the project's database that a person makes in one step but
// that write many rows through many routines: they are made inside one
// transaction, so that a failure or a kill leaves the old rows or the new
// ones, never some of each.
#include "document/QM1Doc.h"

#include <algorithm>

#include "platform/ui.h"

BOOL CQM1Doc::ChangeProjectWhole(LPCTSTR failureLeadIn, const std::function<BOOL()>& change)
{
    return ChangeDatabaseWhole(CurrentLanguage, failureLeadIn, change);
}

BOOL CQM1Doc::ChangeDatabaseWhole(const CString& database, LPCTSTR failureLeadIn, const std::function<BOOL()>& change)
{
    return RunAsOneChange(database, failureLeadIn, TRUE, change);
}

BOOL CQM1Doc::ChangeMappedEntriesWhole(int category, LPCTSTR failureLeadIn, const std::function<BOOL()>& change)
{
    if (category < 1 || category > SourceCategoryCount)
        return ChangeProjectWhole(failureLeadIn, change);
    const CStringArray keptMappings = SourceConceptMappings[category];
    if (ChangeProjectWhole(failureLeadIn, change))
        return TRUE;
    SourceConceptMappings[category] = keptMappings;
    return FALSE;
}

void CQM1Doc::ReadTargetCategoryAgain(int category)
{
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists)
        return;
    // An EntryID given out stays used while the project is loaded.
    const int highest = lists->HighestEntryID;
    lists->Count = LoadTargetCategory(category);
    lists->HighestEntryID = std::max(highest, lists->HighestEntryID);
    LoadTargetMappings(category);
}
