// The topics of the general notes: in General_Notes of the project or of the
// ontology every topic is a pair of columns (the text, then its "Fonts"), so
// listing, deleting and renaming a topic reads and changes the table's
// columns, not its rows.
#include "document/QM1Doc.h"

#include <vector>

#include "document/RecordsetValues.h"
#include "platform/ui.h"

namespace {

const CString NotesTable = u"General_Notes";

constexpr int MaxNotesTopicName = 64 - 5;

}  // namespace

BOOL CQM1Doc::OpenNotesTopics(BOOL projectDb, std::vector<CString>& topics)
{
    topics.clear();
    if (!OpenDatabase(projectDb ? CurrentLanguage : OntologyDatabaseName) || !TableExists(NotesTable))
        return FALSE;
    const int count = CurrentTableDef->GetFieldCount();
    for (int i = 2; i < count; i += 2) {
        try {
            CDaoFieldInfo info;
            CurrentTableDef->GetFieldInfo(i, info);
            topics.push_back(info.m_strName);
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't get info on field--Exception: ", e);
            return FALSE;
        } catch (const std::bad_alloc&) {
            AfxMessageBox(u"Failed to get info on field--Memory exception thrown.");
            return FALSE;
        }
    }
    return TRUE;
}

CString CQM1Doc::GetNotesTopics(BOOL projectDb)
{
    std::vector<CString> topics;
    OpenNotesTopics(projectDb, topics);
    // A failed scan still lists the topics read before it.
    CString list;
    for (const CString& topic : topics)
        list += topic + u"|";
    return list;
}

void CQM1Doc::SetLastNotesTopic(BOOL projectDb, CString topic)
{
    WriteFirstRowField(projectDb ? CurrentLanguage : OntologyDatabaseName, NotesTable, u"LastTopic", COleVariant(topic));
}

BOOL CQM1Doc::RemoveNotesTopicColumns(int position)
{
    CloseRecordset();
    try {
        CurrentTableDef->DeleteField(position);
        // The topic's "Fonts" column now stands where the topic stood.
        if (position < CurrentTableDef->GetFieldCount())
            CurrentTableDef->DeleteField(position);
        return TRUE;
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't delete field--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to delete field--Memory exception thrown.");
    }
    return FALSE;
}

void CQM1Doc::DeleteNotesTopicField(CString topic, BOOL projectDb)
{
    std::vector<CString> topics;
    if (!OpenNotesTopics(projectDb, topics))
        return;
    for (int i = 0; i < static_cast<int>(topics.size()); ++i) {
        if (topics[i] != topic)
            continue;
        // Both columns go or neither: a topic without its "Fonts" column
        // would put every later topic on the wrong column.
        const auto change = BeginChange(u"Couldn't delete field--Exception: ");
        if (change && RemoveNotesTopicColumns(2 + 2 * i)) {
            try {
                change->Commit();
            } catch (const CDaoException& e) {
                ShowEngineError(u"Couldn't delete field--Exception: ", e);
            }
        }
        return;
    }
}

BOOL CQM1Doc::CheckNotesTopicName(const CString& newTopic, const CString& oldTopic)
{
    if (!CheckGivenName(newTopic, u"topic name", NotesTopicForbidden))
        return FALSE;
    if (newTopic.GetLength() > MaxNotesTopicName || newTopic[0] == u' ') {
        CString message;
        message.Format(u"A topic name may hold at most %d characters and may not begin with a blank.  Please "
                       u"specify a different name.",
            MaxNotesTopicName);
        AfxMessageBox(message);
        return FALSE;
    }
    // Column names ignore letter case: a name too much like another column
    // (other than the renamed topic's own two) cannot get columns of its own.
    const CString newFonts = newTopic + u"Fonts";
    const int count = CurrentTableDef->GetFieldCount();
    for (int i = 0; i < count; ++i) {
        CDaoFieldInfo info;
        try {
            CurrentTableDef->GetFieldInfo(i, info);
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't get info on field--Exception: ", e);
            return FALSE;
        }
        const CString& name = info.m_strName;
        if (!oldTopic.IsEmpty() && (name == oldTopic || name == oldTopic + u"Fonts"))
            continue;
        if (name.CompareNoCase(newTopic) == 0 || name.CompareNoCase(newFonts) == 0) {
            AfxMessageBox(u"The notes topic \"" + newTopic +
                u"\" cannot be stored, because its name is too much like the name of another topic or of its "
                u"fonts.  Please choose another name.");
            return FALSE;
        }
    }
    return TRUE;
}

void CQM1Doc::RenameNotesTopic(CString oldTopic, CString newTopic, BOOL projectDb)
{
    std::vector<CString> topics;
    // A table without topics takes no new one here either.
    if (!OpenNotesTopics(projectDb, topics) || topics.empty())
        return;
    int oldIndex = -1;
    for (int i = 0; i < static_cast<int>(topics.size()); ++i) {
        if (topics[i] == newTopic) {
            AfxMessageBox(u"There is already a topic with this new name.");
            return;
        }
        if (topics[i] == oldTopic && oldIndex < 0)
            oldIndex = i;
    }
    // The new name becomes a column name: it is checked before anything
    // changes, so a refused name leaves the old topic as it was.
    if (!CheckNotesTopicName(newTopic, oldIndex >= 0 ? oldTopic : CString()))
        return;
    CString text, fonts;
    if (oldIndex >= 0) {
        GetGeneralNote(oldTopic, projectDb, text, fonts);
        if (!OpenDatabase(projectDb ? CurrentLanguage : OntologyDatabaseName) || !TableExists(NotesTable))
            return;
    }
    // The old columns go, the new ones are made and filled, all in one
    // change: a failure on the way leaves the old topic with its text.
    const auto change = BeginChange(u"Couldn't update the record--Exception: ");
    if (!change)
        return;
    if (oldIndex >= 0 && !RemoveNotesTopicColumns(2 + 2 * oldIndex))
        return;
    CloseRecordset();
    try {
        CurrentTableDef->CreateField(newTopic, dbMemo, 0, dbVariableField);
        CurrentTableDef->CreateField(newTopic + u"Fonts", dbMemo, 0, dbVariableField);
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't create field--Exception: ", e);
        return;
    }
    if (!OpenTableRecordset(NotesTable))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        if (rs.IsEOF()) {
            rs.AddNew();
        } else {
            rs.MoveFirst();
            rs.Edit();
        }
        rs.SetFieldValue(newTopic, text.IsEmpty() ? CString(u"  ") : text);
        rs.SetFieldValue(newTopic + u"Fonts", fonts.IsEmpty() ? CString(u"  ") : fonts);
        rs.Update();
    } catch (const CDaoException& e) {
        CancelEdit(rs);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return;
    }
    try {
        change->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}
