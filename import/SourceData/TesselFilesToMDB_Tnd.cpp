/*
 * Asks for an input and an output file and hands both paths to CTndSimplifier, which reads,
 * simplifies and writes.
 */
#include "import/SourceData/TesselFilesToMDB.h"

#include "document/QM1Doc.h"
#include "import/SourceData/TndSimplifier.h"

void CTesselFilesToMDB::OnSimplifyTnd()
{
    CFileDialog input(TRUE, u"SFM", nullptr, OFN_HIDEREADONLY, u"TND Files (*.SFM)|*.SFM|All Files (*.*)|*.*||", this);
    if (ChooseFile(input) != IDOK)
        return;
    CFileDialog output(FALSE, u"SFM", nullptr, OFN_OVERWRITEPROMPT,
        u"Simplified TND Files (*.SFM)|*.SFM|All Files (*.*)|*.*||", this);
    if (ChooseFile(output) != IDOK)
        return;
    // Document serves only for the cursor here, so the tool also works without one.
    if (Document)
        Document->ShowWaitCursor();
    CString error;
    const BOOL written = CTndSimplifier::SimplifyFile(input.GetPathName(), output.GetPathName(), error);
    if (Document)
        Document->ShowArrowCursor();
    if (!written)
        AfxMessageBox(error);
}
