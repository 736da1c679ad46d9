/*
 * Collects the choices for a grammar export and hands them to the opener's Results; it writes no
 * grammar itself. OK reads the controls first, Cancel doesn't, and both then copy the members
 * through HandOver. With an owner the dialog only posts how it was answered and leaves its window
 * open for the owner to deal with; without one it ends as a modal dialog.
 */
#include "editors/RuleDialogs/ExportGrammarOptionsDlg.h"

#include "document/QM1Doc.h"
#include "editors/RuleDialogs/RuleDialogIds.h"
#include "openers/WindowOpeners.h"

BEGIN_MESSAGE_MAP(CExportGrammarOptionsDlg, CDialog)
    ON_BN_CLICKED(IDC_EG_ORDER_TOPICS, &CExportGrammarOptionsDlg::OnOrderTopics)
    ON_BN_CLICKED(IDC_EG_BY_TOPIC, &CExportGrammarOptionsDlg::OnByTopic)
    ON_BN_CLICKED(IDC_EG_BY_RULES, &CExportGrammarOptionsDlg::OnByRules)
END_MESSAGE_MAP()

std::unique_ptr<CExportGrammarOptionsDlg> CExportGrammarOptionsDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CExportGrammarOptionsDlg>();
    dialog->Owner = owner;
    return dialog;
}

CExportGrammarOptionsDlg::CExportGrammarOptionsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CExportGrammarOptionsDlg::~CExportGrammarOptionsDlg() = default;

BOOL CExportGrammarOptionsDlg::Create() { return CDialog::Create(IDD, nullptr); }

void CExportGrammarOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_EG_INCLUDE_COMMENTS, IncludeComments);
    DDX_Check(pDX, IDC_EG_INCLUDE_TURNED_OFF, IncludeTurnedOffRules);
    DDX_Check(pDX, IDC_EG_INCLUDE_REFERENCES, IncludeReferences);
    // DDX_Radio stores the position of the chosen button in its group, counted from 0, with -1 for
    // none. The control named here has to be the first of its group.
    DDX_Radio(pDX, IDC_EG_HTML, FileFormat);
    DDX_Check(pDX, IDC_EG_INCLUDE_SUMMARIES, IncludeSummaries);
    DDX_Radio(pDX, IDC_EG_BY_TOPIC, Organization);
    DDX_Check(pDX, IDC_EG_INCLUDE_ENVIRONMENTS, IncludeEnvironments);
    DDX_Check(pDX, IDC_EG_INCLUDE_TARGET_NOTES, IncludeTargetNotes);
}

BOOL CExportGrammarOptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    // The check boxes keep the last choices; the layout always starts at
    // "by Topic" and HTML.
    Organization = 0;
    FileFormat = 0;
    // The base class has already filled the controls from the members, so the two values reset
    // since then need a second transfer to show.
    UpdateData(FALSE);
    // Matches the layout just set: the target notes can be chosen by topic, not by rules.
    if (CWnd* notes = GetDlgItem(IDC_EG_INCLUDE_TARGET_NOTES))
        notes->EnableWindow(TRUE);
    // The topic order has its own window; while none is there the button
    // is greyed rather than doing nothing.
    if (CWnd* order = GetDlgItem(IDC_EG_ORDER_TOPICS))
        order->EnableWindow(CWindowOpeners::IsRegistered(OpenerWindow::GrammarTopicOrder));
    if (Document)
        Document->CurrentHelpTopic = 270;
    return TRUE;
}

void CExportGrammarOptionsDlg::OnByTopic()
{
    if (CWnd* notes = GetDlgItem(IDC_EG_INCLUDE_TARGET_NOTES))
        notes->EnableWindow(TRUE);
}

void CExportGrammarOptionsDlg::OnByRules()
{
    // Greyed, not cleared: the value still goes to the export.
    if (CWnd* notes = GetDlgItem(IDC_EG_INCLUDE_TARGET_NOTES))
        notes->EnableWindow(FALSE);
}

void CExportGrammarOptionsDlg::OnOrderTopics()
{
    OpenerInputs in;
    in.doc = Document;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::GrammarTopicOrder, in, out, this);
}

void CExportGrammarOptionsDlg::HandOver()
{
    // Results is optional. It is filled before the close message is posted, because the owner
    // reads it when that message arrives.
    if (!Results)
        return;
    Results->IncludeRuleComments = IncludeComments;
    Results->IncludeTurnedOffRules = IncludeTurnedOffRules;
    Results->IncludeReferences = IncludeReferences;
    Results->FileFormat = FileFormat;
    Results->IncludeRuleSummaries = IncludeSummaries;
    Results->Organization = Organization;
    Results->IncludeRuleEnvironments = IncludeEnvironments;
    Results->IncludeTargetNotes = IncludeTargetNotes;
}

void CExportGrammarOptionsDlg::OnOK()
{
    UpdateData(TRUE);
    HandOver();
    // CDialog::OnOK would call EndDialog, which is meant for modal dialogs, so an owned window
    // takes the other path.
    if (Owner)
        Owner->PostMessage(WM_EXPORT_GRAMMAR_OPTIONS_CLOSED, 1, 0);
    else
        CDialog::OnOK();
}

void CExportGrammarOptionsDlg::OnCancel()
{
    // The controls are not read: the owner gets the choices of the last OK.
    HandOver();
    if (Owner)
        Owner->PostMessage(WM_EXPORT_GRAMMAR_OPTIONS_CLOSED, 2, 0);
    else
        CDialog::OnCancel();
}
