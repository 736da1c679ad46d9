// Groups of lexical forms: Forms mode shows all forms or the forms of one
// group (combo 1650), "Define Groups of Forms" edits the groups, and a
// double-click on a form's heading assigns the form to a group. The same
// double-click on a Stems-mode audio cell plays the entry's sound file.
#include "views/Lexicon/TargetView.h"

#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"
#include "views/Lexicon/TargetViewIds.h"

void CTargetView::OnDefineGroupsOfForms()
{
    CSemanticDomainNamesDlg picker(this);
    picker.Mode = 23;
    picker.Category = m_category;
    picker.Document = m_pDoc;
    picker.DoModal();
    FillFormGroupCombo();
    m_formGroupIndex = 0;
    UpdateData(FALSE);
    OnSelchangeFormGroup();
    AfxMessageBox(u"Whenever you want to assign a Lexical Form to a Group, double click on that form's header cell "
                  u"(the top cell for that column).");
}

void CTargetView::OnSelchangeFormGroup()
{
    m_grid.SetAutoRedraw(FALSE);
    m_settingUpColumns = TRUE;
    UpdateData(TRUE);
    CDatatblColumns columns = m_grid.GetColumns();
    const long n = columns.GetCount();
    const int v = m_showTags ? 4 : 2;
    auto storedWidth = [&](long k) {
        return static_cast<float>(m_pDoc->GetColumnWidth(m_category, v, columns.GetItem(k).GetHeading()));
    };
    if (m_formGroupIndex <= 0) {
        if (n > 2)
            columns.GetItem(2).SetWidth(ShowsCitationForms(m_category) ? storedWidth(2) : 1.0f);
        for (long k = 3; k < n; ++k)
            columns.GetItem(k).SetWidth(storedWidth(k));
    } else {
        const CString group = m_pDoc->GetLexicalFormGroupNames(m_category, m_formGroupIndex, CString());
        CString forms = m_pDoc->GetFormsOfGroup(m_category, group);
        if (!forms.IsEmpty())
            forms = u"|" + forms;
        for (long k = 2; k < n; ++k) {
            const CString heading = columns.GetItem(k).GetHeading();
            columns.GetItem(k).SetWidth(forms.Find(u"|" + heading + u"|") >= 0 ? storedWidth(k) : 1.0f);
        }
    }
    m_grid.SetAutoRedraw(TRUE);
    m_grid.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    m_settingUpColumns = FALSE;
}

void CTargetView::OnGridDblClick(short /*button*/, long row, long column, long /*shift*/, long* /*cancel*/)
{
    if (m_category > 8)
        return;
    if (m_mode == ModeForms && row < 0 && column >= 2) {
        if (column == 2)
            AfxMessageBox(u"This form can't be assigned to a group.");
        else
            AssignFormToGroup(static_cast<int>(column));
        return;
    }
    if (m_mode == ModeStems && row >= 0 && column == 4 && m_showAudioColumn)
        PlayEntryAudio(EntryOfRow(static_cast<int>(row)));
}

void CTargetView::AssignFormToGroup(int column)
{
    const CString form = m_pDoc->GetLexicalFormName(m_category, column - 2, CString());
    CSemanticDomainNamesDlg picker(this);
    picker.Mode = 24;
    picker.Category = m_category;
    picker.Document = m_pDoc;
    picker.Selection = m_pDoc->GetLexicalFormGroupName(m_category, form);
    if (picker.DoModal() != IDOK)
        return;
    m_pDoc->SetLexicalFormParentGroup(m_category, m_grid.GetColumns().GetItem(column).GetHeading(), picker.Selection);
}

void CTargetView::PlayEntryAudio(int entry)
{
    if (entry < 0)
        return;
    CString path = m_pDoc->GetTargetEntryTableField(m_category, entry, 1);
    path.Trim();
    if (path.IsEmpty())
        return;
    // The stored name is outside input: only an existing file is handed to
    // the player, and never in a form it could read as one of its options.
    if (path.Left(1) == u"-")
        path = u"./" + path;
    if (!AfxFileExists(path) || !AfxPlaySound(path)) {
        CString message;
        message.Format(u"The audio file \"%s\" can't be played here.", path.GetString());
        AfxMessageBox(message);
    }
}
