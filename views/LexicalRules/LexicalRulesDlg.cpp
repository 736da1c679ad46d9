/*
 * Shows one of several trees of rules or lexical forms, chosen by m_nMode, and holds a set of rule
 * editors to go with it. OnInitDialog builds the tree, prepares fonts and images and makes the
 * editors last; messages tell the dialog when an editor has closed. Modes 5 and 7 look into
 * another project, named by m_strOtherLanguage, where an empty name stands for the open project.
 * OK and Cancel both pass through CloseWith, which reloads a changed category before it ends the
 * dialog or notifies the owner view.
 */
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "platform/afx/FileSystem.h"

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
    ON_MESSAGE(WM_LR_MOVEMENT_CLOSED, &D::OnMovementEditorClosed)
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

// This form takes no owner view; CloseWith tells the two uses apart by m_pOwnerView.
CLexicalRulesDlg::CLexicalRulesDlg(CWnd* parent) : CDialog(IDD_LEXICAL_RULES, parent) {}

CLexicalRulesDlg::~CLexicalRulesDlg()
{
    DestroyRuleEditors();
}

BOOL CLexicalRulesDlg::Create()
{
    // Opens the dialog modeless and without a parent window.
    return CDialog::Create(IDD_LEXICAL_RULES, nullptr);
}

BOOL CLexicalRulesDlg::DestroyWindow()
{
    return CDialog::DestroyWindow();
}

// Gives null for an unknown kind and for an editor that could not be made. The member keeps
// ownership, so the pointer must not be held past DestroyRuleEditors.
COpenedWindow* CLexicalRulesDlg::EditorOfKind(int openedKind)
{
    switch (openedKind) {
    case OpenedTransfer: return m_pTransferRuleDlg.get();
    case OpenedSpellout: return m_pSpelloutRuleDlg.get();
    case OpenedFeatureCopying: return m_pFeatureCopyingRuleDlg.get();
    case OpenedPhraseStructure: return m_pPhraseStructureRuleDlg.get();
    case OpenedAffixHopping: return m_pAffixHoppingRuleDlg.get();
    case OpenedClitic: return m_pCliticRuleDlg.get();
    case OpenedMovement: return m_pMovementRuleDlg.get();
    case OpenedFindReplace: return m_pFindReplaceRuleDlg.get();
    case OpenedWordMorphophonemic: return m_pWordMorphophonemicRuleDlg.get();
    case OpenedTenseAspectMood: return m_pTenseAspectMoodDlg.get();
    case OpenedFeatureAdjustment: return m_pFeatureAdjustmentDlg.get();
    case OpenedThingThing: return m_pThingThingDlg.get();
    case OpenedRelativeClauses: return m_pRelativeClauseSheet.get();
    default: return nullptr;
    }
}

BOOL CLexicalRulesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The double click that opened an editor is followed by notifications of
    // the tree; the first of them hands the focus to the new editor.
    if (m_nOpenedEditor >= OpenedTransfer && m_nOpenedEditor <= OpenedThingThing) {
        COpenedWindow* editor = EditorOfKind(m_nOpenedEditor);
        if (editor && editor->HasWindow()) {
            CWnd* window = editor->Window();
            // The order of the Opened values matters here: kinds up to OpenedWordMorphophonemic
            // are asked for a rule name field, and later kinds are not. Without such a field the
            // window itself takes the focus.
            CWnd* nameField = m_nOpenedEditor <= OpenedWordMorphophonemic ? window->GetDlgItem(kEditorRuleNameField)
                                                                          : nullptr;
            (nameField ? nameField : window)->SetFocus();
        }
    }
    // Cleared at the first notification, so the focus moves once for each opening and is not
    // pulled back to the editor by later ones.
    m_nOpenedEditor = 0;
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void CLexicalRulesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LR_RULE_TREE, m_RuleTree);
    DDX_Control(pDX, IDC_LR_LANGUAGE_COMBO, m_LanguageCombo);
    DDX_CBIndex(pDX, IDC_LR_LANGUAGE_COMBO, m_nLanguageIndex);
}

// The source text type matters only in mode 2, where 0 gives the Hebrew caption and 1 the Greek
// one. An unknown mode gives an empty title.
CString CLexicalRulesDlg::ModeCaption(int mode, int sourceTextType)
{
    switch (mode) {
    case 1: return u"Lexical Form Rules";
    case 2: return sourceTextType > 0 ? u"Source Transfer Rules for Greek" : u"Source Transfer Rules for Hebrew";
    case 3: return u"Transfer Rules";
    case 4: return u"VP Generation Rules";
    case 5: return u"Other Target Language Grammars";
    case 6: return u"Grammar Tree";
    case 7: return u"Other Target Language Lexicons";
    default: return CString();
    }
}

// An id with no control in the dialog is passed over.
void CLexicalRulesDlg::ShowControl(UINT id)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(SW_SHOW);
}

BOOL CLexicalRulesDlg::OnInitDialog()
{
    CenterWindow();
    // The base call attaches m_RuleTree and m_LanguageCombo to their windows, so the tree can be
    // built only after it.
    CDialog::OnInitDialog();

    m_nSourceTextType = m_pDoc ? m_pDoc->CurrentSourceTextType : 0;
    // These fields are set afresh because the object can be shown more than once; m_bImageListMade
    // is left alone, since the image list outlives the window.
    m_bFillingTree = FALSE;
    m_bLexiconChanged = FALSE;
    m_bFormNamesChanged = FALSE;
    m_bRulesCopied = FALSE;
    m_bComplexConceptCopied = FALSE;
    m_nGroup = 0;
    m_nOpenedEditor = 0;
    SetWindowText(ModeCaption(m_nMode, m_nSourceTextType));
    m_pRuleTree = &m_RuleTree;
    // Without a document there is nothing to fill the tree from: the dialog opens with its caption
    // but without fonts, images or editors being set up.
    if (!m_pDoc)
        return TRUE;

    switch (m_nMode) {
    case 1:
        m_strOtherLanguage.Empty();
        BuildLexicalFormTree();
        ShowControl(IDC_LR_GRAMMAR_WIZARD);
        ShowControl(IDC_LR_OTHER_LANGUAGE_LEXICONS);
        ShowControl(IDC_LR_CHECK_WORD_FORMS);
        m_pDoc->CurrentHelpTopic = 18;
        break;
    case 2: BuildSourceTransferRulesTree(); break;
    case 3: BuildTransferRulesTree(); break;
    case 4: BuildVPGenerationTree(); break;
    case 5:
    case 7: {
        // Both modes read another project and share the language list; 7 shows that project's
        // lexical forms and 5 its grammar.
        const BOOL lexicons = m_nMode == 7;
        if (lexicons)
            SetDlgItemText(IDC_LR_COPY_HINT, u"To copy a rule from this language's lexicon to your lexicon, select "
                                             u"the rule, and then press Ctrl+C.");
        ShowControl(IDC_LR_LANGUAGE_LABEL);
        ShowControl(IDC_LR_LANGUAGE_COMBO);
        ShowControl(IDC_LR_COPY_HINT);
        m_RuleTree.MoveWindow(10, 40, 618, 445);
        m_strOtherLanguage = m_pDoc->GetStringProperty(0);
        // Filling the list can replace the remembered name with the first entry or with "none", so
        // the test for a usable name has to come afterwards.
        FillOtherLanguageList();
        // An empty name would read the source side's rules as another
        // project's: it counts as no project at all.
        if (m_strOtherLanguage.IsEmpty() || m_strOtherLanguage == u"none") {
            AfxMessageBox(lexicons ? u"No other target langauge databases are installed.  Therefore there are no "
                                     u"other lexicons to examine."
                                   : u"No other target langauge databases are installed.  Therefore there are no "
                                     u"other grammars to examine.");
            // Leaves through CloseWith, so an owner view hears of the closing here too.
            OnCancel();
            return TRUE;
        }
        m_bOwnGrammar = FALSE;
        if (lexicons) {
            BuildLexicalFormTree();
        } else {
            BuildGrammarTree();
            m_pDoc->CurrentHelpTopic = 274;
        }
        break;
    }
    case 6:
        m_strOtherLanguage.Empty();
        m_bOwnGrammar = TRUE;
        BuildGrammarTree();
        break;
    default: break;
    }

    CreateTreeFonts();
    // The list belongs to the object and not to the window, so a later showing uses the one
    // already made.
    if (!m_bImageListMade) {
        m_bImageListMade = TRUE;
        m_ImageList.Create(12, 12, ILC_COLOR, 0, 2);
        AfxAddBitmapToImageList(m_ImageList, IDB_LR_BLANK);
        AfxAddBitmapToImageList(m_ImageList, IDB_LR_BLANK);
    }
    // The tree does not own the list it is given, so m_ImageList must last as long as the tree
    // uses it.
    m_RuleTree.SetImageList(&m_ImageList, TVSIL_NORMAL);
    if (m_nMode == 7) {
        // Below the dialog that opened this one, so as not to cover it.
        CRect rect;
        GetWindowRect(&rect);
        MoveWindow(rect.left, rect.top + 100, rect.Width(), rect.Height());
    }
    m_bDragging = FALSE;
    m_hDropItem = nullptr;
    // Comes after the switch because the relative clause sheet is given m_strOtherLanguage, which
    // mode 5 settles only there.
    CreateRuleEditors();
    return TRUE;
}

// DeleteObject empties each font member so that it can be created again at a later showing. The
// tree keeps only a handle to the font it is given, which is why the fonts are members and not
// locals.
void CLexicalRulesDlg::CreateTreeFonts()
{
    CDC* dc = m_RuleTree.GetDC();
    // The dialog face at 8 points: the tree must be readable (the "-11"
    // point size of old gave the face's smallest, about one pixel high).
    m_TreeFont.DeleteObject();
    if (!m_TreeFont.CreatePointFont(kTreeFontPointSize, u"MS Sans Serif", dc))
        AfxMessageBox(u"Unable to create Arial font for grammar tree.");
    else
        m_RuleTree.SetFont(&m_TreeFont, TRUE);
    CreateTargetFont(dc);
    if (dc)
        m_RuleTree.ReleaseDC(dc);
}

// The face is asked for by project, so with another language chosen its own target font is used.
// No document or no stored name leads to Arial.
void CLexicalRulesDlg::CreateTargetFont(CDC* dc)
{
    m_TargetFont.DeleteObject();
    CString face = m_pDoc ? m_pDoc->GetTargetFontName(FALSE, m_strOtherLanguage) : CString();
    if (face.IsEmpty())
        face = u"Arial";
    // CreatePointFont counts in tenths of a point, so 90 means 9 points.
    if (!m_TargetFont.CreatePointFont(90, face, dc))
        AfxMessageBox(u"Unable to create target font for grammar tree.");
}

void CLexicalRulesDlg::CloseWith(int result)
{
    // The category's forms are built again from its changed rules; the
    // count is kept with the lists, as every loader of a category does.
    if (m_bLexiconChanged && m_pDoc)
        if (CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_nCategory))
            lists->Count = m_pDoc->LoadTargetCategory(m_nCategory);
    // With an owner view the dialog does not end itself: it posts 1 for OK or 2 for Cancel and
    // leaves the rest to the view. Posting lets this handler return before the view acts on the
    // message.
    if (m_pOwnerView) {
        m_pOwnerView->PostMessage(WM_LR_CLOSED, result == IDOK ? 1 : 2, 0);
        return;
    }
    // Without an owner view the base class ends the dialog and hands the result to whoever ran it.
    if (result == IDOK)
        CDialog::OnOK();
    else
        CDialog::OnCancel();
}

void CLexicalRulesDlg::OnOK()
{
    CloseWith(IDOK);
}

void CLexicalRulesDlg::OnCancel()
{
    CloseWith(IDCANCEL);
}

// Replaces any earlier set of editors and gives each new one the document. When Make returns
// nothing the member stays null, and EditorOfKind passes that on.
void CLexicalRulesDlg::CreateRuleEditors()
{
    DestroyRuleEditors();
    auto make = [this](std::unique_ptr<COpenedWindow>& editor, OpenerWindow kind) {
        editor = CWindowOpeners::Make(kind);
        if (editor)
            editor->In.doc = m_pDoc;
    };
    make(m_pTransferRuleDlg, OpenerWindow::RestructuringRule);
    make(m_pSpelloutRuleDlg, OpenerWindow::SpelloutRule);
    make(m_pFeatureCopyingRuleDlg, OpenerWindow::AgreementRule);
    make(m_pCliticRuleDlg, OpenerWindow::CliticRule);
    make(m_pMovementRuleDlg, OpenerWindow::MovementRule);
    make(m_pPhraseStructureRuleDlg, OpenerWindow::PhraseStructureRule);
    make(m_pAffixHoppingRuleDlg, OpenerWindow::LexicalFormSelectionRule);
    make(m_pFindReplaceRuleDlg, OpenerWindow::FindReplaceRule);
    make(m_pWordMorphophonemicRuleDlg, OpenerWindow::MorphophonemicRule);
    make(m_pTenseAspectMoodDlg, OpenerWindow::TenseAspectMood);
    make(m_pFeatureAdjustmentDlg, OpenerWindow::HideFeatures);
    make(m_pThingThingDlg, OpenerWindow::ThingThingRelationships);
    make(m_pRelativeClauseSheet, OpenerWindow::RelativeClause);
    if (m_pRelativeClauseSheet) {
        // The sheet works on the other project in mode 5.
        m_pRelativeClauseSheet->In.text = m_nMode == 5 ? m_strOtherLanguage : CString();
    }
}

// Each window is destroyed before the object behind it is deleted. The members end up null, so a
// second call finds nothing to do. A new editor member has to be added here as well as in
// CreateRuleEditors and EditorOfKind.
void CLexicalRulesDlg::DestroyRuleEditors()
{
    for (auto* editor : {&m_pTransferRuleDlg, &m_pSpelloutRuleDlg, &m_pFeatureCopyingRuleDlg, &m_pCliticRuleDlg, &m_pMovementRuleDlg,
             &m_pPhraseStructureRuleDlg, &m_pFindReplaceRuleDlg, &m_pWordMorphophonemicRuleDlg,
             &m_pAffixHoppingRuleDlg, &m_pTenseAspectMoodDlg, &m_pFeatureAdjustmentDlg, &m_pThingThingDlg,
             &m_pRelativeClauseSheet}) {
        if (*editor)
            (*editor)->DestroyWindow();
        editor->reset();
    }
}

// The length test turns away a bare ".mdb", which would become an empty project name once
// FillOtherLanguageList cuts off the extension.
BOOL CLexicalRulesDlg::IsOtherProjectFile(const CString& fileName, const CString& currentLanguage)
{
    // The projects the launch dialog lists: no system database and no new
    // project still being set up. Any grammar introduction's database
    // ("GrammarIntro" anywhere in its name) is left out too.
    if (fileName.GetLength() <= 4 || fileName.Right(4).CompareNoCase(u".mdb") != 0 ||
        !CSelectSyntacticCategoryDlg::IsLanguageFileName(fileName) || fileName.Find(u"GrammarIntro") >= 0)
        return FALSE;
    // The open project is left out however it was opened: by its name (in
    // any letter case, as files are found) or by a path into the folder.
    return !CQM1Doc::IsSameProjectFile(fileName, currentLanguage);
}

// Lists the other projects in the program folder and settles which one is selected. On return
// m_strOtherLanguage names an entry of the box, so callers can use it without checking it against
// the list.
void CLexicalRulesDlg::FillOtherLanguageList()
{
    m_LanguageCombo.ResetContent();
    CStringArray files;
    AfxFindFiles(GetProgramFolder(), u"*.mdb", files);
    if (files.GetSize() == 0)
        AfxMessageBox(u"No mdb files found.");
    int count = 0;
    const CString current = m_pDoc ? m_pDoc->CurrentLanguage : CString();
    for (int i = 0; i < files.GetSize(); ++i) {
        const CString& file = files.GetAt(i);
        // The name is tested first, so IsProjectDatabaseFile is asked only about files whose names
        // qualify.
        if (!IsOtherProjectFile(file, current) || !CQM1Doc::IsProjectDatabaseFile(file))
            continue;
        // Drops the four characters of the extension: "Sample.mdb" is listed as "Sample".
        m_LanguageCombo.AddString(file.Left(file.GetLength() - 4));
        ++count;
    }
    m_nLanguageIndex = 0;
    BOOL found = FALSE;
    if (count == 0) {
        // Keeps the box from being empty, so that entry 0 can be read below.
        m_LanguageCombo.AddString(u"none");
    } else if (!m_strOtherLanguage.IsEmpty()) {
        // The position is looked up in the filled box because a sorted box need not keep the order
        // in which names were added.
        for (int i = 0; i < m_LanguageCombo.GetCount() && !found; ++i) {
            CString entry;
            m_LanguageCombo.GetLBText(i, entry);
            if (entry == m_strOtherLanguage) {
                m_nLanguageIndex = i;
                found = TRUE;
            }
        }
    }
    // A stale or empty name (a project since removed, or no file at all)
    // stands for the first entry, "none" when there is no other project:
    // an empty name would read this project's rules as another's.
    if (!found)
        m_LanguageCombo.GetLBText(0, m_strOtherLanguage);
    // Selects the entry on screen, which works only now that the box has been filled.
    UpdateData(FALSE);
}
