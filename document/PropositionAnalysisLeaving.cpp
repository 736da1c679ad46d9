/*
 * Lets the view go without saving unless there are edits and the answer is Yes; then SaveOnLeave
 * decides.
 */
#include "document/PropositionAnalysisLeaving.h"

#include "platform/ui.h"

BOOL CPropositionAnalysisLeaving::ConfirmLeavingVerse()
{
    if (!HasUnsavedEdits())
        return TRUE;
    if (AfxMessageBox(u"You edited this verse.  Do you want to save it?", MB_YESNO) != IDYES)
        return TRUE;
    return SaveOnLeave();
}
