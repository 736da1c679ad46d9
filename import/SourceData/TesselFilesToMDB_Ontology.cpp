// Export Ontology and Export KV Ontology: "Ontology.new", made from
// "Ontology.mdb" and the loaded concepts, for another installation to take
// up at its start.
#include "import/SourceData/TesselFilesToMDB.h"

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"

namespace {

const char16_t* const kExported = u"The ontology was successfully exported.  The new file is called 'Ontology.new'.";

// The flag column of the sibling edition's concepts.
constexpr int kKavelField = 18;

}  // namespace

BOOL CTesselFilesToMDB::PrepareNewOntology(CString& version)
{
    version = Document->ReadOntologyVersion(u"Ontology.mdb");
    if (!CNewWordDlg::Ask(this, Document, 47, u"Arial", version))
        return FALSE;
    Document->ShowWaitCursor();
    Document->CloseDatabase();
    const CString folder = GetProgramFolder();
    if (!DaoCopyDatabaseFile(folder + u"Ontology.mdb", folder + u"Ontology.new", FALSE)) {
        Document->ShowArrowCursor();
        AfxMessageBox(u"Unable to copy Ontology.mdb to Ontology.new.  Therefore the ontology was not exported.");
        return FALSE;
    }
    return TRUE;
}

void CTesselFilesToMDB::OnExportOntology()
{
    if (!Document)
        return;
    CString version;
    if (!PrepareNewOntology(version))
        return;
    // The export stamps its version only when every table was written.
    const BOOL complete = Document->ImportNewOntologyRoots(version);
    Document->ShowArrowCursor();
    if (!complete) {
        AfxMessageBox(u"'Ontology.new' could not be written completely, so the ontology was not exported and the "
                      u"user-defined concepts were left in this project.");
        return;
    }
    // The project's own concepts stay its own until the exported ontology is
    // installed: then each that it holds becomes its concept, with its
    // mapping. Emptied now, they would be lost if the file never were.
    AfxMessageBox(kExported);
}

void CTesselFilesToMDB::OnExportKvOntology()
{
    if (!Document)
        return;
    // Only the ontology's lists carry the flag; without a flagged concept
    // the export would be an empty ontology reported as a success.
    int flagged = 0;
    if (Document->IsOntologySource())
        for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category)
            for (int i = 0; i < Document->GetSourceConceptCount(category); ++i)
                if (Document->GetSourceConceptField(category, i, kKavelField) == u"1")
                    ++flagged;
    if (flagged == 0) {
        AfxMessageBox(u"No concept of the current source text is marked for the KV ontology, so nothing was exported.");
        return;
    }
    CString version;
    if (!PrepareNewOntology(version))
        return;
    // A file whose tables could not be rewritten is the installed ontology
    // whole: it is not stamped, nor reported as exported.
    if (!Document->ExportFlaggedConcepts(version)) {
        AfxMessageBox(u"'Ontology.new' could not be written completely, so the ontology was not exported.");
        return;
    }
    Document->ShowWaitCursor();
    const BOOL stamped = Document->WriteFirstRowField(u"Ontology.new", u"OntologyVersion", u"Version", COleVariant(version));
    Document->ShowArrowCursor();
    if (!stamped) {
        AfxMessageBox(u"The version of 'Ontology.new' could not be written, so the ontology was not exported.");
        return;
    }
    AfxMessageBox(kExported);
}
