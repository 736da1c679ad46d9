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

// The export is made under a name that no start takes for a delivered
// ontology (a leading ".": a start clears such files away as a stopped run's)
// and takes its own name only once it is whole, so that neither a failure
// nor a kill leaves an "Ontology.new" that was not made.
const CString kBuilding = u".Ontology.new.mdb";

// The steps' own failure boxes would name the file the export is made
// under, which the person never sees: they are held back, and the first
// engine failure among them is the reason the export's own sentence gives.
class HeldExportFailures : public CCollectedMessages {
public:
    HeldExportFailures() : m_before(CQM1Doc::EngineFailuresShown) {}
    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        if (m_reason.IsEmpty() && CQM1Doc::EngineFailuresShown != m_before)
            m_reason = CQM1Doc::LastEngineFailure;
        return CCollectedMessages::MessageBox(text, caption, type);
    }
    // " (the reason)", without the file when it is the export's; empty
    // when no step gave one.
    CString Reason() const
    {
        const CString own = u" (" + kBuilding + u")";
        CString reason = m_reason;
        if (reason.Right(own.GetLength()) == own)
            reason = reason.Left(reason.GetLength() - own.GetLength());
        return reason.IsEmpty() ? CString() : u" (" + reason + u")";
    }

private:
    int m_before;
    CString m_reason;
};

}  // namespace

BOOL CTesselFilesToMDB::PrepareNewOntology(CString& version)
{
    version = Document->ReadOntologyVersion(u"Ontology.mdb");
    if (!CNewWordDlg::Ask(this, Document, 47, u"Arial", version))
        return FALSE;
    Document->ShowWaitCursor();
    Document->CloseDatabase();
    const CString folder = GetProgramFolder();
    // What a stopped export left goes first.
    DaoDeleteDatabaseFile(folder + kBuilding);
    if (!DaoCopyDatabaseFile(folder + u"Ontology.mdb", folder + kBuilding, TRUE)) {
        DaoDeleteDatabaseFile(folder + kBuilding);
        Document->ShowArrowCursor();
        AfxMessageBox(u"Unable to copy Ontology.mdb to Ontology.new.  Therefore the ontology was not exported.");
        return FALSE;
    }
    return TRUE;
}

void CTesselFilesToMDB::PlaceNewOntology(BOOL written, const CString& notWritten)
{
    Document->CloseDatabase();
    const CString folder = GetProgramFolder();
    CString failure = notWritten;
    if (written) {
        // One rename replaces an earlier export, once the new file alone
        // holds every change written into it.
        const DaoFilePlacement placed =
            DaoMoveDatabaseFile(folder + kBuilding, folder + u"Ontology.new", MOVEFILE_REPLACE_EXISTING);
        if (placed) {
            Document->ShowArrowCursor();
            AfxMessageBox(kExported);
            return;
        }
        failure = u"'Ontology.new' could not be put in place" +
                  (placed.engineReason.IsEmpty() ? CString() : u" (" + placed.engineReason + u")") +
                  u", so the ontology was not exported.";
    }
    DaoDeleteDatabaseFile(folder + kBuilding);
    Document->ShowArrowCursor();
    AfxMessageBox(failure);
}

void CTesselFilesToMDB::OnExportOntology()
{
    if (!Document)
        return;
    CString version;
    if (!PrepareNewOntology(version))
        return;
    // The export stamps its version only when every table was written.
    BOOL complete = FALSE;
    CString reason;
    {
        HeldExportFailures held;
        complete = Document->ImportNewOntologyRoots(version, kBuilding);
        reason = held.Reason();
    }
    // The project's own concepts stay its own until the exported ontology is
    // installed: then each that it holds becomes its concept, with its
    // mapping. Emptied now, they would be lost if the file never were.
    PlaceNewOntology(complete, u"'Ontology.new' could not be written completely" + reason +
                                   u", so the ontology was not exported and the user-defined concepts were left "
                                   u"in this project.");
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
    // A file whose tables or version could not be written is not placed,
    // nor reported as exported.
    CString notWritten;
    {
        HeldExportFailures held;
        if (!Document->ExportFlaggedConcepts(version, kBuilding))
            notWritten = u"'Ontology.new' could not be written completely" + held.Reason() +
                         u", so the ontology was not exported.";
        else if (!Document->WriteFirstRowField(kBuilding, u"OntologyVersion", u"Version", COleVariant(version)))
            notWritten = u"The version of 'Ontology.new' could not be written" + held.Reason() +
                         u", so the ontology was not exported.";
    }
    PlaceNewOntology(notWritten.IsEmpty(), notWritten);
}
