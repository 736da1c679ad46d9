// Forms and rule groups made for a rule that is not stored yet: each is
// noted beside its row, so that one whose rule never came (the editor
// cancelled, or the program ended while it was open) is taken back.
#include "document/QM1Doc.h"

#include <vector>

#include "document/RecordsetValues.h"
#include "platform/ui.h"

namespace {

const LPCTSTR TentativeTable = u"TentativeAdditions";
// The Kind of a note: a lexical form, else the rule type of a group.
constexpr int FormKind = 0;

struct TentativeNote {
    long id = 0;
    int kind = FormKind;
    int category = 0;
    CString name;
};

// Notes a form or group in the open project, the table made when missing;
// an engine failure reaches the caller's change.
BOOL NoteTentativeAddition(CQM1Doc& doc, int kind, int category, const CString& name)
{
    if (!doc.OpenDatabase(doc.CurrentLanguage))
        return FALSE;
    try {
        if (!doc.CurrentDatabase->Connection().FindTable(TentativeTable)) {
            CDaoTableDef def(doc.CurrentDatabase.get());
            def.Create(TentativeTable);
            def.CreateField(u"ID", dbLong, 4, dbAutoIncrField);
            def.CreateField(u"Kind", dbInteger, 2);
            def.CreateField(u"SyntacticCategory", dbInteger, 2);
            def.CreateField(u"Name", dbMemo, 0);
            def.Append();
        }
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't create table--Exception: ", e);
        return FALSE;
    }
    if (!doc.OpenTableRecordset(TentativeTable))
        return FALSE;
    return doc.WriteOpenRecordset(u"Couldn't add a new record--Exception: ", [&](CDaoRecordset& rs) {
        rs.AddNew();
        rs.SetFieldValue(u"Kind", COleVariant(static_cast<short>(kind)));
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(static_cast<short>(category)));
        rs.SetFieldValue(u"Name", name);
        rs.Update();
        doc.CloseRecordset();
    });
}

// The notes of the project; none when it has no table of them.
std::vector<TentativeNote> TentativeNotes(CQM1Doc& doc)
{
    std::vector<TentativeNote> notes;
    if (!doc.OpenDatabase(doc.CurrentLanguage) || !doc.CurrentDatabase->Connection().FindTable(TentativeTable) ||
        !doc.OpenTableRecordset(TentativeTable))
        return notes;
    try {
        for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
            notes.push_back({rs.GetFieldValue(u"ID").ToLong(), static_cast<int>(rs.GetFieldValue(u"Kind").ToLong()),
                static_cast<int>(rs.GetFieldValue(u"SyntacticCategory").ToLong()), TextOf(rs, u"Name")});
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        notes.clear();
    }
    doc.CloseRecordset();
    return notes;
}

BOOL ForgetTentativeNote(CQM1Doc& doc, long id)
{
    if (!doc.OpenQueryRecordset(TentativeTable, u"SELECT * FROM TentativeAdditions WHERE ID=?", {COleVariant(id)}))
        return FALSE;
    return doc.WriteOpenRecordset(u"Couldn't delete the record--Exception: ", [&](CDaoRecordset& rs) {
        if (!rs.IsEOF())
            rs.Delete();
        doc.CloseRecordset();
    });
}

}  // namespace

BOOL CQM1Doc::AddTentativeLexicalForm(int category, const CString& formName)
{
    return ChangeProjectAtOnce([&]() -> BOOL {
        return AddLexicalFormName(category, formName) == 1 && NoteTentativeAddition(*this, FormKind, category, formName);
    });
}

BOOL CQM1Doc::AddTentativeRuleGroup(int ruleType, int category, const CString& groupName)
{
    if (ruleType == FormKind)
        return FALSE;
    return ChangeProjectAtOnce([&]() -> BOOL {
        return AddRuleGroup(ruleType, category, groupName, TRUE) &&
               NoteTentativeAddition(*this, ruleType, category, groupName);
    });
}

void CQM1Doc::KeepTentativeAdditions()
{
    const std::vector<TentativeNote> notes = TentativeNotes(*this);
    if (notes.empty())
        return;
    ChangeProjectAtOnce([&]() -> BOOL {
        for (const TentativeNote& note : notes)
            if (!ForgetTentativeNote(*this, note.id))
                return FALSE;
        return TRUE;
    });
}

void CQM1Doc::RemoveTentativeAdditions()
{
    for (const TentativeNote& note : TentativeNotes(*this)) {
        ChangeProjectAtOnce([&]() -> BOOL {
            // A rule stored in it by now makes it the person's own. The note
            // goes only with what it notes.
            const int failures = EngineFailuresShown;
            if (CountRulesInGroup(note.kind, note.category, note.name, TRUE, CString()) == 0) {
                if (note.kind == FormKind)
                    DeleteLexicalForm(note.category, note.name);
                else
                    DeleteRuleGroup(note.kind, note.category, note.name, TRUE);
            }
            return EngineFailuresShown == failures && ForgetTentativeNote(*this, note.id);
        });
    }
}
