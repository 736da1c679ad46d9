/*
 * Runs the rule editor dialog for a caller that fills In and reads Out. Both ways of opening
 * register the template, build a new CRestructuringRuleDlg of In.kind and hand it the inputs
 * through SetUp before its window is created. DoModal collects the results itself on IDOK, while
 * after Create they are gathered by a call to CollectResults. The dialog object is kept after
 * closing, so its members can still be read.
 */
#include "editors/Transfer/TransferRuleWindow.h"

#include "editors/Frame/RuleEditorWindow.h"
#include "editors/Transfer/RelativeClauseDlg.h"
#include "editors/Transfer/RestructuringRuleDlg.h"

CTransferRuleWindow::CTransferRuleWindow() = default;

CTransferRuleWindow::~CTransferRuleWindow()
{
    // A modeless window may still be open, and it has to go before the dialog object it belongs to
    // is freed.
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

void CTransferRuleWindow::SetUp(CRestructuringRuleDlg& dialog)
{
    Out = OpenerResults{};
    dialog.Document = In.doc;
    dialog.SyntacticCategory = In.category;
    dialog.GroupNumber = In.group;
    dialog.RuleNumber = In.rule;
    dialog.LanguageName = In.language;
    dialog.LibraryEditable = In.mayEdit;
    dialog.ConceptToAdd.Empty();
    // The Grammar Wizard's rule: its "!!!" name with the input and output
    // structures it proposes.
    if (In.text.Find(u"!!!") >= 0) {
        // The "!!!" text is tested first, so a proposed structure is not also taken as a verse's
        // constituents below.
        dialog.WizardRuleText = In.text;
        dialog.SetupInputStructure = In.inputStructure;
        dialog.SetupOutputStructure = In.outputStructure;
    }
    // A verse's selected constituents come as the rule's first input structure.
    else if (!In.inputStructure.IsEmpty())
        dialog.SetupText = In.inputStructure.Find(u'#') >= 0 ? In.inputStructure : u"#" + In.inputStructure;
    // A concept chosen in a verse: its category digit, sense letter and name ("1Aman").
    else if (In.text.GetLength() > 2 && In.text[0] >= u'1' && In.text[0] <= u'8')
        dialog.ConceptToAdd = In.text;
}

void CTransferRuleWindow::Collect(CRestructuringRuleDlg& dialog)
{
    GiveOpenerResults(dialog, Out);
    Out.kind = dialog.RuleKind;
    Out.category = dialog.SyntacticCategory;
    // TextSearchRun is set by the collocation and verse tools of the dialog.
    Out.reloadVerse = dialog.NewWordAdded || dialog.TextSearchRun;
    if (dialog.RuleKind == 4)
        Out.resultText = dialog.SetupText;
}

BOOL CTransferRuleWindow::Create(CWnd* owner)
{
    // An editor that is already open is kept, and the current inputs are not applied to it.
    if (m_dialog && m_dialog->GetSafeHwnd())
        return TRUE;
    RegisterTransferRuleTemplates();
    m_dialog = std::make_unique<CRestructuringRuleDlg>(In.kind, owner, TRUE);
    SetUp(*m_dialog);
    if (!m_dialog->Create())
        return FALSE;
    m_dialog->ShowWindow(SW_SHOW);
    return TRUE;
}

INT_PTR CTransferRuleWindow::DoModal(CWnd* parent)
{
    RegisterTransferRuleTemplates();
    m_dialog = std::make_unique<CRestructuringRuleDlg>(In.kind, parent, FALSE);
    SetUp(*m_dialog);
    const INT_PTR answer = m_dialog->DoModal();
    // After any other answer Out stays as SetUp cleared it.
    if (answer == IDOK)
        Collect(*m_dialog);
    return answer;
}

CWnd* CTransferRuleWindow::Window() { return m_dialog.get(); }

void CTransferRuleWindow::CollectResults()
{
    if (m_dialog)
        Collect(*m_dialog);
}

void RegisterTransferRuleEditors()
{
    RegisterTransferRuleTemplates();
    CWindowOpeners::Register(OpenerWindow::RestructuringRule,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CTransferRuleWindow>()); });
    RegisterRelativeClauseSheet();
}
