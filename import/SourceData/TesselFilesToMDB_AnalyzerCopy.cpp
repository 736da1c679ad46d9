// Copy User-Defined Concepts to Analyzer: the project's own concepts of a
// chosen project database added to the Analyzer project.
#include "import/SourceData/TesselFilesToMDB.h"

#include "document/QM1Doc.h"

void CTesselFilesToMDB::OnCopyUserConceptsToAnalyzer()
{
    if (!Document)
        return;
    if (AfxMessageBox(u"Do you want to copy the user-defined concepts in a database to the Analyzer project?", MB_YESNO)
        != IDYES)
        return;
    CFileDialog file(TRUE, u"mdb", nullptr, OFN_HIDEREADONLY, u"Analyzer Files (*.mdb)|*.mdb|All Files (*.*)|*.*||",
        this);
    if (ChooseFile(file) != IDOK)
        return;
    // The database is read where the person found it, never a same-named
    // one of the program folder.
    Document->CopyUserConceptsToAnalyzer(file.GetPathName());
}
