// The general notes of a project or of the ontology: one row in General_Notes,
// a text column named after each topic and its "Fonts" column beside it.
#include "document/QM1Doc.h"

#include <memory>

#include "platform/ui.h"

namespace {

// Empty texts are stored as two blanks.
CString TwoBlanksIfEmpty(const CString& text) { return text.IsEmpty() ? CString(u"  ") : text; }

// The name of column `index` of the open table definition; FALSE, after
// saying why, when it cannot be read.
BOOL GetColumnName(CDaoTableDef& table, int index, CString& name)
{
    try {
        CDaoFieldInfo info;
        table.GetFieldInfo(index, info);
        name = info.m_strName;
        return TRUE;
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't get info on field--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to get info on field--Memory exception thrown.");
    }
    return FALSE;
}

}  // namespace

void CQM1Doc::AddNotesTopicFields(CString topic, BOOL projectSide)
{
    if (topic.IsEmpty())
        return;  // no column can be named so
    if (!OpenDatabase(projectSide ? CurrentLanguage : OntologyDatabaseName) || !TableExists(u"General_Notes"))
        return;
    CDaoTableDef& table = *CurrentTableDef;
    const int count = table.GetFieldCount();
    const CString fontsName = topic + u"Fonts";
    // Topics take the even columns from 2 on, each with its "Fonts" column
    // after it. A name that is already some other column (the engine's
    // column names ignore case: "A" owns "AFonts", so a topic "AFonts" or
    // "afonts" cannot have one) would break that order for every later topic,
    // so such a topic gets no columns.
    for (int i = 0; i < count; ++i) {
        CString name;
        if (!GetColumnName(table, i, name))
            return;
        if (i >= 2 && i % 2 == 0 && name == topic)
            return;
        if (name.CompareNoCase(topic) == 0 || name.CompareNoCase(fontsName) == 0) {
            AfxMessageBox(u"The notes topic \"" + topic +
                u"\" cannot be stored, because its name is too much like the name of another topic or of its "
                u"fonts.  Please choose another name.");
            return;
        }
    }
    CloseRecordset();
    // Both columns or neither: without its "Fonts" column the topic would
    // shift every later topic onto an odd column.
    const std::unique_ptr<CDaoTransaction> change = BeginChange(u"Couldn't create field--Exception: ");
    if (!change || !CreateField(topic, dbMemo, 0, dbVariableField) ||
        !CreateField(fontsName, dbMemo, 0, dbVariableField))
        return;
    try {
        change->Commit();
    } catch (const CDaoException& e) {
        ShowEngineError(u"Couldn't create field--Exception: ", e);
    }
}

void CQM1Doc::SaveNotesTopic(CString topic, BOOL projectSide, CString text, CString fonts)
{
    if (topic.IsEmpty())
        return;
    if (!OpenDatabase(projectSide ? CurrentLanguage : OntologyDatabaseName) || !TableExists(u"General_Notes"))
        return;
    // A new topic's columns come with its text, or not at all.
    const std::unique_ptr<CDaoTransaction> change = BeginChange(u"Couldn't update the record--Exception: ");
    if (!change)
        return;
    AddNotesTopicFields(topic, projectSide);
    if (!TableExists(u"General_Notes"))
        return;
    const int count = CurrentTableDef->GetFieldCount();
    for (int i = 2; i < count; i += 2) {
        CString name;
        if (!GetColumnName(*CurrentTableDef, i, name))
            return;
        if (name != topic)
            continue;
        CString fontsName;
        if (i + 1 < count && !GetColumnName(*CurrentTableDef, i + 1, fontsName))
            return;
        if (!OpenTableRecordset(u"General_Notes"))
            return;
        try {
            // The notes live in the first row; a table without one gets it,
            // rather than losing the text.
            if (CurrentRecordset->IsEOF()) {
                CurrentRecordset->AddNew();
            } else {
                CurrentRecordset->MoveFirst();
                CurrentRecordset->Edit();
            }
            CurrentRecordset->SetFieldValue(name, TwoBlanksIfEmpty(text));
            if (!fontsName.IsEmpty())
                CurrentRecordset->SetFieldValue(fontsName, TwoBlanksIfEmpty(fonts));
            CurrentRecordset->Update();
        } catch (const CDaoException& e) {
            if (CurrentRecordset && CurrentRecordset->GetEditMode() != dbEditNone)
                CurrentRecordset->CancelUpdate();
            CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
            return;
        }
        try {
            change->Commit();
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
        }
        CloseDatabase();
        return;
    }
}
