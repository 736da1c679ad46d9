// A project whose file is written anew under the program (a backup copied
// over it while it is open): what the document holds of it in memory is of
// the contents replaced. The project is read again as it now stands before
// the program handles the next thing a person does, while nothing it does is
// under way; what is under way when the copy is found (it was made ready on
// the contents replaced) reads and writes nothing more of the project, and
// is said to be refused.
#include "document/QM1Doc.h"

#include <algorithm>
#include <vector>

#include "platform/ui.h"

namespace {

// The documents alive, for the look at rest.
std::vector<CQM1Doc*>& ShownDocuments()
{
    static std::vector<CQM1Doc*> documents;
    return documents;
}

}  // namespace

void CQM1Doc::ReadProjectsWrittenAnew()
{
    const std::vector<CQM1Doc*> documents = ShownDocuments();
    HeldSaid = FALSE;
    for (CQM1Doc* doc : documents) {
        // Looked at by its path alone: whatever the document has open stays.
        if (doc->CurrentLanguage.IsEmpty() || doc->ProjectFileRead.IsEmpty() ||
            CDaoDatabase::TimesFileWrittenAnew(doc->ProjectFileRead) == doc->ProjectFileWrittenAnew)
            continue;
        doc->AtRest = TRUE;
        doc->OpenDatabase(doc->CurrentLanguage);
        doc->AtRest = FALSE;
    }
}

void CQM1Doc::ShowsProject(BOOL shown)
{
    std::vector<CQM1Doc*>& documents = ShownDocuments();
    documents.erase(std::remove(documents.begin(), documents.end(), this), documents.end());
    if (shown)
        documents.push_back(this);
}

BOOL CQM1Doc::ProjectFileAsRead(const CString& given)
{
    if (ReadingProjectAfresh || given != CurrentLanguage || !CurrentDatabase)
        return TRUE;
    // The file as the layer last looked at it (at rest, or as a statement or
    // a change began): not looked at again for every call.
    BOOL refused = FALSE;
    if (CurrentDatabase->TimesWrittenAnewSeen(refused) == ProjectFileWrittenAnew && !refused &&
        ProjectFileRead == CurrentDatabase->GetName())
        return TRUE;
    CString unreadable;
    const std::uint64_t writtenAnew = CurrentDatabase->TimesWrittenAnew(&unreadable, FALSE);
    if (!unreadable.IsEmpty()) {
        // Another program holds the file: nothing is read or written until
        // it lets go, and then the project is read afresh.
        if (AtRest)
            return FALSE;
        ++EngineFailuresShown;
        LastEngineFailure = unreadable;
        if (!HeldSaid) {
            HeldSaid = TRUE;
            AfxMessageBox(u"Couldn't open database--Exception: " + unreadable);
        }
        return FALSE;
    }
    if (ProjectFileRead != CurrentDatabase->GetName()) {
        // Another project was made current: its opening read it.
        ProjectFileRead = CurrentDatabase->GetName();
        ProjectFileWrittenAnew = writtenAnew;
        RefusalSaid = FALSE;
        return TRUE;
    }
    if (writtenAnew == ProjectFileWrittenAnew)
        return TRUE;
    if (AtRest)
        return ReadProjectAfresh();
    if (!RefusalSaid) {
        RefusalSaid = TRUE;
        CString file = CurrentDatabase->GetName();
        file = file.Mid(file.ReverseFind(u'/') + 1);
        CString message;
        message.Format(u"%s was written anew while ZARN had it open (a copy was put over it), so what you were "
                       u"doing has not been stored.  The project is read again as it now stands.",
            file.GetString());
        AfxMessageBox(message);
    }
    return FALSE;
}

BOOL CQM1Doc::ProjectChangeMayBegin()
{
    // Only the open project's own changes: another database's opening is
    // not taken for the project's.
    if (!CurrentDatabase || ProjectFileRead.IsEmpty() || CurrentDatabase->GetName() != ProjectFileRead)
        return TRUE;
    return ProjectFileAsRead(CurrentLanguage);
}

BOOL CQM1Doc::ReadProjectAfresh()
{
    ReadingProjectAfresh = TRUE;
    CloseRecordset();
    CloseTableDef();
    // As every opening: the copy is moved to its concepts first, and one that
    // cannot be is closed as any such project is.
    if (!TakePendingChangesBeforeOpening(CurrentLanguage)) {
        ReadingProjectAfresh = FALSE;
        ProjectFileRead.Empty();
        CloseProjectLackingChange();
        return FALSE;
    }
    if (ActivateProjectOfDocuments) {
        ActivateProjectOfDocuments(*this);
    } else {
        LoadSourceLexicons();
        LoadAlphabet(TRUE);
        LoadTargetLexicon();
    }
    if (OpenDatabase(CurrentLanguage)) {
        ProjectFileRead = CurrentDatabase->GetName();
        ProjectFileWrittenAnew = CurrentDatabase->TimesWrittenAnew();
    }
    RefusalSaid = FALSE;
    ReadingProjectAfresh = FALSE;
    // Every view shows its rows as read now.
    UpdateAllViews(nullptr, WordsSortedHint);
    return TRUE;
}
