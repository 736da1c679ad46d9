#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

using D = CLexicalRulesDlg;

BEGIN_MESSAGE_MAP(CLexicalRulesDlg, CDialog)
    ON_NOTIFY(TVN_SELCHANGED, IDC_LR_RULE_TREE, &D::OnSelchangedRuleTree)
    ON_NOTIFY(NM_DBLCLK, IDC_LR_RULE_TREE, &D::OnDblclkRuleTree)
    ON_MESSAGE(WM_HELPHITTEST, &D::OnHelpHitTest)
    ON_NOTIFY(TVN_KEYDOWN, IDC_LR_RULE_TREE, &D::OnKeydownRuleTree)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_LR_RULE_TREE, &D::OnBegindragRuleTree)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_NOTIFY(NM_RCLICK, IDC_LR_RULE_TREE, &D::OnRclickRuleTree)
    ON_BN_CLICKED(IDC_LR_GRAMMAR_WIZARD, &D::OnGrammarWizard)
    ON_BN_CLICKED(IDC_LR_OTHER_LANGUAGE_LEXICONS, &D::OnOtherLanguageLexicons)
    ON_BN_CLICKED(IDC_LR_CHECK_WORD_FORMS, &D::OnCheckWordForms)
    ON_CBN_SELCHANGE(IDC_LR_LANGUAGE_COMBO, &D::OnSelchangeTargetLanguage)
    ON_NOTIFY(TVN_ITEMEXPANDED, IDC_LR_RULE_TREE, &D::OnItemexpandedRuleTree)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_LR_RULE_TREE, &D::OnCustomdrawRuleTree)
    ON_MESSAGE(WM_LR_TRANSFER_CLOSED, &D::OnTransferEditorClosed)
    ON_MESSAGE(WM_LR_FEATURE_COPYING_CLOSED, &D::OnFeatureCopyingEditorClosed)
    ON_MESSAGE(WM_LR_SPELLOUT_CLOSED, &D::OnSpelloutEditorClosed)
    ON_MESSAGE(WM_LR_CLITIC_CLOSED, &D::OnCliticEditorClosed)
    ON_MESSAGE(WM_LR_PHRASE_STRUCTURE_CLOSED, &D::OnPhraseStructureEditorClosed)
    ON_MESSAGE(WM_LR_FIND_REPLACE_CLOSED, &D::OnFindReplaceEditorClosed)
    ON_MESSAGE(WM_LR_MORPHOPHONEMIC_CLOSED, &D::OnMorphophonemicEditorClosed)
    ON_MESSAGE(WM_LR_RELATIVE_CLAUSES_CLOSED, &D::OnRelativeClausesClosed)
    ON_MESSAGE(WM_LR_HIDE_FEATURES_CLOSED, &D::OnHideFeaturesClosed)
    ON_MESSAGE(WM_LR_TENSE_ASPECT_MOOD_CLOSED, &D::OnTenseAspectMoodClosed)
    ON_MESSAGE(WM_LR_AFFIX_HOPPING_CLOSED, &D::OnAffixHoppingEditorClosed)
    ON_MESSAGE(WM_LR_THING_THING_CLOSED, &D::OnThingThingClosed)
END_MESSAGE_MAP()

CLexicalRulesDlg::CLexicalRulesDlg(CFormView* ownerView) : m_pOwnerView(ownerView) {}

CLexicalRulesDlg::CLexicalRulesDlg(CWnd* parent) : CDialog(IDD_LEXICAL_RULES, parent) {}

CLexicalRulesDlg::~CLexicalRulesDlg()
{
    DestroyRuleEditors();
}

BOOL CLexicalRulesDlg::Create()
{
    return CDialog::Create(IDD_LEXICAL_RULES, nullptr);
}

BOOL CLexicalRulesDlg::DestroyWindow()
{
    return CDialog::DestroyWindow();
}

BOOL CLexicalRulesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void CLexicalRulesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CLexicalRulesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CLexicalRulesDlg::OnOK()
{
    CDialog::OnOK();
}

void CLexicalRulesDlg::OnCancel()
{
    CDialog::OnCancel();
}

void CLexicalRulesDlg::CreateRuleEditors() {}

void CLexicalRulesDlg::DestroyRuleEditors() {}

void CLexicalRulesDlg::FillOtherLanguageList() {}
