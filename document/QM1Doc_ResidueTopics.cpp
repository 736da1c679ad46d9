// Readers of the residue topics of a project (why a verse's generated text
// is marked as residue) and of the general notes of a project or of the
// ontology.
#include "document/QM1Doc.h"

#include "document/RecordsetValues.h"
#include "platform/ui.h"

namespace {

// Looks up residue topics by position, ID or name, and general notes by column name, through the
// shared CurrentRecordset. CountResidueTopics and GetResidueTopicAt run the same query, so
// positions 1 to the count address its rows. In General_Notes the topics are columns and the first
// row holds their texts; fromProject chooses between the project and the ontology. A failed read
// gives 0 or empty text, just as missing data does.
const CString ResidueTable = u"Residue_Topic_Names";
const CString ResidueQuery = u"SELECT * FROM Residue_Topic_Names";

}  // namespace

int CQM1Doc::CountResidueTopics()
{
    if (!OpenDatabase(CurrentLanguage) || !TableExists(ResidueTable) || !OpenQueryRecordset(ResidueTable, ResidueQuery))
        return 0;
    try {
        return RowCount(*CurrentRecordset);
    } catch (const CDaoException&) {
        return 0;
    }
}

CString CQM1Doc::GetResidueTopicAt(int position)
{
    if (position < 1 || !OpenDatabase(CurrentLanguage) || !OpenQueryRecordset(ResidueTable, ResidueQuery))
        return CString();
    try {
        if (position > RowCount(*CurrentRecordset))
            return CString();
        // Move is relative, so position 1 moves by 0. This relies on RowCount leaving the
        // recordset on its first row.
        CurrentRecordset->Move(position - 1);
        return TextOf(CurrentRecordset->GetFieldValue(u"ResidueTopicNames"));
    } catch (const CDaoException&) {
        return CString();
    }
}

CString CQM1Doc::GetResidueTopicName(int topicId)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(ResidueTable, ResidueQuery + u" WHERE ID=?", {COleVariant(long(topicId))}))
        return CString();
    try {
        if (CurrentRecordset->IsEOF())
            return CString();
        return TextOf(CurrentRecordset->GetFieldValue(u"ResidueTopicNames"));
    } catch (const CDaoException&) {
        return CString();
    }
}

// Returns the ID as decimal text, so ID 12 gives "12", and empty text when no name matches. If
// several rows share the name, the first one returned decides.
CString CQM1Doc::FindResidueTopic(CString name)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(ResidueTable, ResidueQuery + u" WHERE ResidueTopicNames=?", {COleVariant(name)}))
        return CString();
    try {
        if (CurrentRecordset->IsEOF())
            return CString();
        const COleVariant id = CurrentRecordset->GetFieldValue(u"ID");
        if (id.vt != VT_I4)
            return CString();
        CString text;
        text.Format(u"%d", static_cast<int>(id.lVal));
        return text;
    } catch (const CDaoException&) {
        return CString();
    }
}

CString CQM1Doc::GetNotesLastTopic(BOOL fromProject)
{
    const CString table = u"General_Notes";
    if (!OpenDatabase(fromProject ? CurrentLanguage : OntologyDatabaseName) || !TableExists(table) ||
        !OpenTableRecordset(table))
        return CString();
    try {
        if (CurrentRecordset->IsEOF())
            return CString();
        CurrentRecordset->MoveFirst();
        return TextOf(CurrentRecordset->GetFieldValue(u"LastTopic"));
    } catch (const CDaoException&) {
        return CString();
    }
}

// Both outputs are emptied first, so an unknown topic and each early return leave them empty.
void CQM1Doc::GetGeneralNote(CString topic, BOOL fromProject, CString& text, CString& fonts)
{
    text.Empty();
    fonts.Empty();
    const CString table = u"General_Notes";
    if (topic.IsEmpty() || !OpenDatabase(fromProject ? CurrentLanguage : OntologyDatabaseName) ||
        !TableExists(table))
        return;
    // The column search relies on CurrentTableDef describing General_Notes at this point, after
    // TableExists.
    const int count = CurrentTableDef->GetFieldCount();
    // Topics are the even columns from 2 on, each with its "Fonts" column
    // after it; names compare exactly, so "LastTopic" is never a topic.
    for (int i = 2; i < count; i += 2) {
        CString name;
        try {
            CDaoFieldInfo info;
            CurrentTableDef->GetFieldInfo(i, info);
            name = info.m_strName;
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't get info on field--Exception: ", e);
            return;
        } catch (const std::bad_alloc&) {
            AfxMessageBox(u"Failed to get info on field--Memory exception thrown.");
            return;
        }
        if (name != topic)
            continue;
        // The rows are opened only once the column is known; its index i then serves to read the
        // field.
        if (!OpenTableRecordset(table))
            return;
        try {
            if (CurrentRecordset->IsEOF())
                return;
            CurrentRecordset->MoveFirst();
            text = TextOf(CurrentRecordset->GetFieldValue(i));
            // A topic in the last column has no fonts column: with 5 columns, topic 4 would ask
            // for column 5.
            if (i + 1 < count)
                fonts = TextOf(CurrentRecordset->GetFieldValue(i + 1));
        } catch (const CDaoException&) {
            // Reading the fonts can fail after the text was read, so both are cleared rather than
            // returning text without its fonts.
            text.Empty();
            fonts.Empty();
        }
        return;
    }
}
