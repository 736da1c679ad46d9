// Version stamps of the databases and the check of the reference database.
#include "document/QM1Doc.h"

#include "platform/ui.h"
#include "document/ReferenceUtils.h"

namespace {

// The oldest "Sample.mdb" whose schema this program knows.
constexpr double RequiredSampleVersion = 3.90;

}  // namespace

// Only a single-precision value counts as a version. Null, text or a double gives 0, which
// CheckSampleDatabaseVersion then treats as too old.
float CQM1Doc::GetDatabaseVersion(CString database)
{
    const COleVariant value = ReadFirstRowField(database, u"Database_Version", u"Version");
    return value.vt == VT_R4 ? value.fltVal : 0;
}

// Gives the stamp as text for a message, reading it afresh through its own query. An empty result
// means that no stamp row could be read; a stamp of another type than single gives "0.00".
CString CQM1Doc::GetSampleDatabaseVersion()
{
    if (!OpenDatabase(u"Sample.mdb") ||
        !OpenQueryRecordset(u"Database_Version", u"SELECT * FROM Database_Version"))
        return CString();
    try {
        if (CurrentRecordset->IsEOF())
            return CString();
        CurrentRecordset->MoveFirst();
        const COleVariant value = CurrentRecordset->GetFieldValue(u"Version");
        CString text;
        // The format writes six decimals: a stored 3.9 becomes "3.900000", the point is at index
        // 1, and the first four characters, "3.90", remain.
        text.Format(u"%f", value.vt == VT_R4 ? static_cast<double>(value.fltVal) : 0.0);
        // Two decimals, cut rather than rounded.
        const int point = text.Find(u'.');
        if (point >= 0)
            text = text.Left(point + 3);
        return text;
    } catch (const CDaoException&) {
        return CString();
    }
}

// Returns 1 when the version is high enough, and 0 once the user has closed the message.
int CQM1Doc::CheckSampleDatabaseVersion()
{
    const float version = GetDatabaseVersion(u"Sample.mdb");
    // The stamp is a float compared as a double, so how the limit rounds matters. 3.90 as a float
    // is about 3.9000001 and passes; a limit of 4.10 would refuse a stamp of 4.10, whose float is
    // about 4.0999999.
    if (static_cast<double>(version) >= RequiredSampleVersion)
        return 1;
    // A Sample.mdb or stamp table that did not open has already been
    // reported; asking again would only say so twice.
    const bool opened = CurrentRecordset && CurrentRecordset->IsOpen();
    const CString shown = opened ? GetSampleDatabaseVersion() : CString();
    const CString rest = u"  But this version of ZARN requires the Sample database to be version 3.90.  Please download "
                         u"the Sample database.  After you've downloaded the latest Sample.mdb, please copy it into "
                         u"your ZARN folder, and then start ZARN again.";
    // Without a stamp there is no version to tell.
    AfxMessageBox(shown.IsEmpty() ? u"The Sample database in your ZARN folder could not be read." + rest
                                  : u"The Sample database in your ZARN folder is version " + shown + u"." + rest,
                  MB_OK);
    return 0;
}

namespace {

// Reads a text stamp, unlike the numeric one in Database_Version; a number in the field gives "".
// The document's current recordset is replaced on the way, so callers can't go on using the one
// they had open.
CString ReadTextStamp(CQM1Doc& doc, const CString& database)
{
    if (!doc.OpenDatabase(database) || !doc.OpenQueryRecordset(u"Version", u"SELECT * FROM Version"))
        return CString();
    try {
        if (doc.CurrentRecordset->IsEOF())
            return CString();
        doc.CurrentRecordset->MoveFirst();
        const COleVariant value = doc.CurrentRecordset->GetFieldValue(u"Version");
        return value.IsText() ? value.bstrVal : CString();
    } catch (const CDaoException&) {
        return CString();
    }
}

}  // namespace

CString CQM1Doc::GetBibleVersion()
{
    // Asked first so that a missing Bible database gives "" without an attempt to open it.
    if (!CReferenceUtils::HasBibleDatabase(this))
        return CString();
    return ReadTextStamp(*this, EnglishBibleDatabaseName);
}

CString CQM1Doc::GetCommunityDevelopmentTextsVersion() { return ReadTextStamp(*this, CommunityTextsDatabaseName); }

void CQM1Doc::SetOntologyVersion(CString version, CString database)
{
    WriteFirstRowField(database, u"OntologyVersion", u"Version", COleVariant(version));
}

void CQM1Doc::SetProjectOntologyVersion(CString version) { SetOntologyVersion(version, CurrentLanguage); }

float CQM1Doc::GetComplexConceptInsertionRulesVersion(CString database)
{
    const COleVariant value = ReadFirstRowField(database, u"Properties", u"ComplexConceptInsertionRulesVersion");
    return value.vt == VT_R4 ? value.fltVal : 0;
}

// An empty database name stands for the current project. The float is stored as a single, the one
// type that GetComplexConceptInsertionRulesVersion accepts.
void CQM1Doc::SetComplexConceptInsertionRulesVersion(float version, CString database)
{
    WriteFirstRowField(database.IsEmpty() ? CurrentLanguage : database, u"Properties",
        u"ComplexConceptInsertionRulesVersion", COleVariant(version));
}

CString CQM1Doc::GetDatabaseArchiveDate(CString fileName)
{
    // The file named, as it is: no ".mdb" added, and a bare name lies in the
    // working folder.
    const CString path = AfxPathJoin(AfxGetCurrentDirectory(), fileName);
    // The document's open database is given up here, and the named one takes its place and stays
    // current after a successful open. Callers must reopen the database they need.
    CloseDatabase();
    try {
        CurrentDatabase = std::make_unique<CDaoDatabase>();
        // The two flags ask for exclusive, writable access, so the open fails while another user
        // has the file open.
        CurrentDatabase->Open(path, TRUE, FALSE, u"");
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't open database--Exception: ", e);
        // Drops the object created above, whose open failed, so that it isn't left as the current
        // database.
        CloseDatabase();
        return CString();
    }
    if (!TableExists(u"Properties") || !OpenTableRecordset(u"Properties"))
        return CString();
    try {
        if (CurrentRecordset->IsEOF())
            return CString();
        CurrentRecordset->MoveFirst();
        const COleVariant value = CurrentRecordset->GetFieldValue(u"Archive");
        SYSTEMTIME time{};
        // A Null or non-date Archive field gives "", as does a date that can't be converted.
        if (value.vt != VT_DATE || !VariantTimeToSystemTime(value.date, &time))
            return CString();
        return AfxFormatDate(time);
    } catch (const CDaoException&) {
        return CString();
    }
}
