// A word of one source category added as a new concept (or another sense) of
// a category of the concept database, at its alphabetical place, with an
// empty mapping opened at its row in every project.
#include "document/QM1Doc.h"

#include "platform/ui.h"
#include "resources/ResourceIds.h"

namespace {

// The gloss dialog of a new concept (template 156): its "Gloss:" and
// "Comment:" boxes. The full dialog of the lexicon entry screens replaces
// this one; until it exists the template below stands in for it.
constexpr UINT GlossDialogTemplate = 156;
constexpr int GlossBox = 1001;
constexpr int CommentBox = 1002;

class CConceptGlossPrompt : public CDialog {
public:
    CConceptGlossPrompt() : CDialog(GlossDialogTemplate, nullptr)
    {
        if (!AfxFindTemplate(GlossDialogTemplate))
            AfxRegisterTemplate({.id = GlossDialogTemplate,
                .caption = u"Enter a Gloss and Comment for this Stem",
                .cx = 260,
                .cy = 92,
                .controls = {
                    rc::LText(u"Gloss:", IDC_STATIC, 8, 10, 40, 8),
                    rc::EditText(GlossBox, 52, 8, 200, 14),
                    rc::LText(u"Comment:", IDC_STATIC, 8, 30, 40, 8),
                    rc::EditText(CommentBox, 52, 28, 200, 36, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP),
                    rc::DefPushButton(u"OK", IDOK, 72, 72, 50, 14),
                    rc::PushButton(u"Cancel", IDCANCEL, 138, 72, 50, 14),
                }});
    }
    CString Gloss;
    CString Comment;

protected:
    void OnOK() override
    {
        GetDlgItemText(GlossBox, Gloss);
        GetDlgItemText(CommentBox, Comment);
        CDialog::OnOK();
    }
};

}  // namespace

int CQM1Doc::AddSourceLexiconRecords(int category)
{
    const CString table = GetSourceConceptTableName(category);
    if (table.IsEmpty() || !OpenDatabase(GetSourceConceptDatabaseName()) || !TableExists(table) ||
        !OpenTableRecordset(table))
        return 0;
    try {
        CurrentRecordset->AddNew();
        CurrentRecordset->Update();
        return 1;
    } catch (const CDaoException& e) {
        if (CurrentRecordset->GetEditMode() != dbEditNone)
            CurrentRecordset->CancelUpdate();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
    }
    CloseRecordset();
    return 0;
}

void CQM1Doc::AddWordToSourceCategory(int fromCategory, int index, int toCategory)
{
    const CString table = GetSourceConceptTableName(toCategory);
    if (GetSourceConceptTableName(fromCategory).IsEmpty() || table.IsEmpty() || index < 0 ||
        index >= GetSourceConceptCount(fromCategory) || index >= SourceConceptNames[fromCategory].GetSize())
        return;
    // A full category takes no more: its lists could not hold the concept.
    const INT_PTR capacity =
        std::min<INT_PTR>(SourceLexiconCapacity[toCategory], SourceConceptNames[toCategory].GetSize());
    if (GetSourceConceptCount(toCategory) >= capacity) {
        CString message;
        message.Format(u"The %s list is full: it holds at most %d concepts, so no concept can be added to it.",
                       GetSourceCategorySingularName(toCategory).GetString(), static_cast<int>(capacity));
        AfxMessageBox(message);
        return;
    }
    ShowWaitCursor();
    const CString word = SourceConceptNames[fromCategory][index];

    // The place among the names of the category by the source side's
    // alphabet: behind every name that sorts alike (a new sense goes last).
    LoadAlphabet(FALSE);
    const int count =
        std::min(GetSourceConceptCount(toCategory), static_cast<int>(SourceConceptNames[toCategory].GetSize()));
    int position = count;
    for (int i = 0; i < count; ++i)
        if (CompareStems(SourceConceptNames[toCategory][i], word, FALSE) == 1) {
            position = i;
            break;
        }
    // The lists also hold the project's own concepts, which have no row in
    // the concept table: the new row goes after the table's concepts that
    // stand before the place.
    long row = 0;
    for (int i = 0; i < position; ++i)
        if (!GetUserConceptMark(toCategory, i))
            ++row;

    // Asked before anything is written, so that Cancel leaves everything as
    // it was.
    ShowArrowCursor();
    CConceptGlossPrompt prompt;
    if (prompt.DoModal() != IDOK) {
        LoadAlphabet(TRUE);
        return;
    }
    ShowWaitCursor();

    if (!OpenDatabase(GetSourceConceptDatabaseName()) || !TableExists(table) || !OpenTableRecordset(table)) {
        LoadAlphabet(TRUE);
        ShowArrowCursor();
        return;
    }
    // Every column of every later row moves down with its concept (its
    // parent group, brief gloss and edition flag too); the new row starts
    // from a new row's defaults.
    CDaoRecordset& rs = *CurrentRecordset;
    row = std::min<long>(row, rs.GetRecordCount());
    if (!InsertBlankRow(rs, row)) {
        LoadAlphabet(TRUE);
        ShowArrowCursor();
        return;
    }
    try {
        rs.SetAbsolutePosition(row);
        rs.Edit();
        rs.SetFieldValue(u"Roots", word);
        rs.SetFieldValue(u"LN Gloss", prompt.Gloss);
        rs.SetFieldValue(u"LN Definition", prompt.Comment);
        rs.SetFieldValue(u"LN Tag", CString(u"Added by Zarn"));
        rs.Update();
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        CloseRecordset();
    }

    SetSourceConceptCount(toCategory, LoadSourceLexicon(toCategory, TRUE));
    UpdateAllTargetDatabases(toCategory, row);
    LoadTargetMappings(toCategory);
    LoadAlphabet(TRUE);
    ShowArrowCursor();
}
