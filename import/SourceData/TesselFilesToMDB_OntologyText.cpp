// Export Ontology to Text File: the loaded concepts with their sense letters
// and glosses, as UTF-16LE text.
#include "import/SourceData/TesselFilesToMDB.h"

#include "document/QM1Doc.h"
#include "import/SourceData/OntologyText.h"

void CTesselFilesToMDB::OnExportOntologyToTextFile()
{
    if (!Document)
        return;
    CFileDialog file(FALSE, u"txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (ChooseFile(file) != IDOK)
        return;
    Document->ShowWaitCursor();
    const BOOL written = AfxWriteTextFile(file.GetPathName(), COntologyText::Format(*Document), CTextFile::encodingUtf16);
    Document->ShowArrowCursor();
    if (!written)
        AfxMessageBox(u"Couldn't write the file " + file.GetPathName() + u".");
}
