// A project whose file is written anew under the program (a backup copied
// over it while it is open): what the document holds of it in memory is of
// the contents replaced, so the project is read again as it now stands
// before anything more is read from it or written to it.
#include "document/QM1Doc.h"

#include "platform/ui.h"

BOOL CQM1Doc::ProjectFileAsRead(const CString& given)
{
    if (ReadingProjectAfresh || given != CurrentLanguage || !CurrentDatabase)
        return TRUE;
    CString unreadable;
    const std::uint64_t writtenAnew = CurrentDatabase->TimesWrittenAnew(&unreadable);
    if (!unreadable.IsEmpty()) {
        // Another program holds the file: nothing is read or written until
        // it lets go, and then the project is read afresh.
        ++EngineFailuresShown;
        LastEngineFailure = unreadable;
        AfxMessageBox(u"Couldn't open database--Exception: " + unreadable);
        return FALSE;
    }
    if (ProjectFileRead != CurrentDatabase->GetName()) {
        // Another project was made current: its opening read it.
        ProjectFileRead = CurrentDatabase->GetName();
        ProjectFileWrittenAnew = writtenAnew;
        return TRUE;
    }
    if (writtenAnew == ProjectFileWrittenAnew)
        return TRUE;
    // The caller goes on with the project as it now stands.
    return ReadProjectAfresh() && OpenDatabase(given);
}

BOOL CQM1Doc::ReadProjectAfresh()
{
    ReadingProjectAfresh = TRUE;
    ++ProjectReadings;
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
    ReadingProjectAfresh = FALSE;
    // Every view shows its rows as read now.
    UpdateAllViews(nullptr, WordsSortedHint);
    return TRUE;
}

void CQM1Doc::SayProjectReadAfresh()
{
    CString file = CurrentDatabase ? CurrentDatabase->GetName() : CurrentLanguage;
    file = file.Mid(file.ReverseFind(u'/') + 1);
    CString message;
    message.Format(u"%s was written anew while ZARN had it open (a copy was put over it), so the change you were "
                   u"making has not been stored.  The project has been read again as it now stands.",
        file.GetString());
    AfxMessageBox(message);
}
