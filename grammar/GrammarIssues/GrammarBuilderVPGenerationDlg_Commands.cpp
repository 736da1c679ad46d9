// The Grammar Issues dialog's commands on the collection: choosing, adding
// and renaming issues; adding, deleting, copying and moving structures; the
// paradigm of a structure; the grammar browser and Verb Forms.
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"

#include <algorithm>

#include "docshared/NewWordDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "grammar/GrammarIssues/StructureParadigm.h"
#include "grammar/VerbForms/VerbFormsDlg.h"
#include "shared/FontRuns.h"

namespace {

const CString kLead = u"  ";

}  // namespace

void CGrammarBuilderVPGenerationDlg::OnSelchangeGrammarIssue()
{
    const int chosen = m_issueCombo.GetCurSel();
    if (chosen < 0)
        return;
    CString text;
    m_issueCombo.GetLBText(chosen, text);
    if (text == m_issueName)
        return;
    // The structure shown is stored before another issue replaces it; when
    // it can't be, the list shows the issue that stays.
    const int shown = m_issueIndex;
    if (!StoreCurrentStructure()) {
        m_issueIndex = shown;
        UpdateData(FALSE);
        return;
    }
    m_issueIndex = chosen;
    m_issueName = text;
    m_pDoc->SetStringProperty(25, text);
    m_currentStructure = 0;
    m_showingGenerated = FALSE;
    EnableCommandsForState();
    InitStructureSpins();
    LoadCurrentStructure();
    m_generatedText.Empty();
    UpdateData(FALSE);
}

void CGrammarBuilderVPGenerationDlg::OnAddGrammarIssue()
{
    if (!StoreCurrentStructure())
        return;
    CString name;
    for (;;) {
        CNewWordDlg prompt(this);
        prompt.Mode = 71;
        prompt.Document = m_pDoc;
        prompt.FontName = u"Arial";
        if (prompt.DoModal() != IDOK)
            return;
        if (prompt.Text.IsEmpty())
            continue;
        // The issue, its first structure and its being the current one are
        // one change: a kill half way leaves no issue without a structure.
        CGrammarIssueStructure first;
        first.ResetToDefaultStructure();
        if (m_pDoc->ChangeProjectAtOnce([&] {
                if (!m_pDoc->AddGrammarIssue(prompt.Text))
                    return FALSE;
                m_pDoc->SetStringProperty(25, prompt.Text);
                m_pDoc->SaveGrammarIssue(prompt.Text, -1, CString(), CString(), CString(), CString(), CString(),
                                         first.BuildStructureText());
                return TRUE;
            })) {
            name = prompt.Text;
            break;
        }
    }
    m_issueName = name;
    FillGrammarIssueList();
    m_rows.ResetToDefaultStructure();
    m_currentStructure = 0;
    m_name.Empty();
    m_nameFonts.Empty();
    m_comment.Empty();
    m_commentFonts.Empty();
    m_savedText.Empty();
    m_showingGenerated = FALSE;
    EnableCommandsForState();
    InitStructureSpins();
    LoadCurrentStructure();
}

void CGrammarBuilderVPGenerationDlg::OnEditGrammarIssueName()
{
    CNewWordDlg prompt(this);
    prompt.Mode = 72;
    prompt.Document = m_pDoc;
    prompt.FontName = u"Arial";
    prompt.Text = m_issueName;
    if (prompt.DoModal() != IDOK || prompt.Text.IsEmpty() || prompt.Text == m_issueName)
        return;
    // The document refuses a name that another issue has. The issue and the
    // setting naming the open issue are renamed in one change, so that a
    // kill between them never leaves the setting naming no issue.
    if (!m_pDoc->ChangeProjectAtOnce([&] {
            return m_pDoc->RenameGrammarIssue(m_issueName, prompt.Text) && m_pDoc->SetStringProperty(25, prompt.Text);
        }))
        return;
    m_issueName = prompt.Text;
    FillGrammarIssueList();
}

BOOL CGrammarBuilderVPGenerationDlg::AppendDefaultStructure()
{
    const int n = StructureCount() + 1;
    SetSpin(IDC_GI_STRUCTURE_SPIN, 1, n, n);
    m_currentStructure = n - 1;
    m_rows.ResetToDefaultStructure();
    CString counter;
    counter.Format(u"%d/%d", n, n);
    SetDlgItemText(IDC_GI_COUNTER, counter);
    m_pDoc->SaveGrammarIssue(m_issueName, -1, kLead, CString(), kLead, CString(), CString(), BuildStructureText());
    LoadCurrentStructure();
    UpdateStructureSpinRanges();
    return StructureCount() == n;
}

void CGrammarBuilderVPGenerationDlg::OnAddStructure()
{
    // An issue without structures shows the default one only as a stand-in:
    // left unnamed, it is not stored, and the added structure is the first.
    if (StructureCount() == 0 && UpdateData(TRUE)) {
        CString blank = m_name;
        blank.Trim();
        if (blank.IsEmpty()) {
            AppendDefaultStructure();
            return;
        }
    }
    // The structure shown is stored first: nothing typed into it is lost.
    if (StoreCurrentStructure())
        AppendDefaultStructure();
}

void CGrammarBuilderVPGenerationDlg::ShowStructure(int index)
{
    m_currentStructure = index;
    if (CSpinButtonCtrl* spin = Spin(IDC_GI_STRUCTURE_SPIN))
        spin->SetPos(index + 1);
    ShowStructureCounter();
    LoadCurrentStructure();
}

void CGrammarBuilderVPGenerationDlg::OnDeleteStructure()
{
    if (StructureCount() <= 1) {
        AfxMessageBox(u"This Grammar Issue only has one structure, so you can't delete it.  You can edit this "
                      u"structure, but you can't delete it.");
        return;
    }
    if (AfxMessageBox(u"Are you sure that you want to delete this structure?", MB_YESNO) != IDYES)
        return;
    m_pDoc->DeleteGrammarIssueStructure(m_issueName, m_currentStructure);
    UpdateStructureSpinRanges();
    const int count = StructureCount();
    ShowStructure(std::clamp(m_currentStructure, 0, std::max(0, count - 1)));
}

void CGrammarBuilderVPGenerationDlg::OnDeleteStructures()
{
    const int count = StructureCount();
    if (count == 1) {
        AfxMessageBox(u"The current structure is the only structure, so you cannot delete this structure.");
        return;
    }
    const int s = Spin(IDC_GI_DELETE_START_SPIN)->GetPos();
    const int e = Spin(IDC_GI_DELETE_END_SPIN)->GetPos();
    CString question;
    if (s == e) {
        question.Format(u"Are you sure that you want to delete structure %i?", s);
    } else if (s == 1 && e == count) {
        AfxMessageBox(u"You cannot delete all the structures.  You must keep at least one structure.");
        return;
    } else {
        question.Format(u"Are you sure that you want to delete structures %i through %i?", s, e);
    }
    if (s < 1 || e < s || e > count || AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    // The structures go together, or all stay.
    m_pDoc->ChangeRulesAtOnce([&] {
        for (int i = s; i <= e; ++i)
            m_pDoc->DeleteGrammarIssueStructure(m_issueName, s - 1);
    });
    UpdateStructureSpinRanges();
    const int left = StructureCount();
    ShowStructure(std::clamp(m_currentStructure, 0, std::max(0, left - 1)));
}

void CGrammarBuilderVPGenerationDlg::OnCopyStructure()
{
    if (AfxMessageBox(u"Do you want to copy this structure?", MB_YESNO) != IDYES)
        return;
    if (!StoreCurrentStructure())
        return;
    const int o = m_currentStructure;
    CString name, nameFonts, comment, commentFonts, savedText, structure;
    m_pDoc->GetGrammarIssue(m_issueName, o, name, nameFonts, comment, commentFonts, savedText, structure);
    // The copy's name runs move with the name behind "  Copy of:".
    const CString copyLead = u"  Copy of:";
    CString shifted;
    for (const auto& [first, last] : FontRuns(nameFonts).Runs()) {
        CString pair;
        pair.Format(shifted.IsEmpty() ? u"%d,%d" : u",%d,%d", first + copyLead.GetLength(), last + copyLead.GetLength());
        shifted += pair;
    }
    // Added, filled and put after the original in one change: a kill half
    // way leaves no empty structure at the end.
    const BOOL copied = m_pDoc->ChangeProjectAtOnce([&] {
        if (!AppendDefaultStructure())
            return FALSE;
        const int c = m_currentStructure;
        m_pDoc->SaveGrammarIssue(m_issueName, c, copyLead + name, shifted, kLead, CString(), CString(), structure);
        m_pDoc->MoveGrammarIssueStructure(m_issueName, c, o + 1);
        return TRUE;
    });
    ShowStructure(copied ? o + 1 : o);
    UpdateStructureSpinRanges();
}

void CGrammarBuilderVPGenerationDlg::OnMoveStructure()
{
    if (!m_movePending) {
        if (AfxMessageBox(u"Do you want to move this structure?", MB_YESNO) != IDYES)
            return;
        m_moveFrom = m_currentStructure;
        SetDlgItemText(IDC_GI_MOVE_STRUCTURE, u"Insert Structure");
        m_movePending = TRUE;
        return;
    }
    if (!StoreCurrentStructure())
        return;
    if (m_moveFrom != m_currentStructure)
        m_pDoc->MoveGrammarIssueStructure(m_issueName, m_moveFrom, m_currentStructure);
    m_movePending = FALSE;
    SetDlgItemText(IDC_GI_MOVE_STRUCTURE, u"Move Structure");
    LoadCurrentStructure();
}

void CGrammarBuilderVPGenerationDlg::OnGrammar()
{
    if (m_pDoc->LexicalRulesDialog)
        m_pDoc->LexicalRulesDialog(*m_pDoc, 0, 6);
    m_grammarOpened = TRUE;
    OnInitialize();
}

void CGrammarBuilderVPGenerationDlg::OnVerbForms()
{
    CVerbFormsDlg dialog(nullptr);
    dialog.m_pDoc = m_pDoc;
    dialog.DoModal();
}

void CGrammarBuilderVPGenerationDlg::OnCopyAndBuildStructures()
{
    int verb = -1, phrase = -1, clause = -1;
    if (!CStructureParadigm::FindParadigmTokens(m_rows, verb, phrase, clause))
        return;
    CWordFeaturesDlg picker(this);
    picker.Document = m_pDoc;
    picker.Mode = 24;
    picker.Category = 2;
    if (picker.DoModal() != IDOK)
        return;
    if (!StoreCurrentStructure())
        return;
    const int base = m_currentStructure;
    const int written = CStructureParadigm::Build(*m_pDoc, m_issueName, base, m_rows, picker.FeatureText);
    UpdateStructureSpinRanges();
    if (written > 0)
        ShowStructure(base + written);
}
