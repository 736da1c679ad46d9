/*
 * Opens the adaptation walk at its saved position and keeps the view in step with the dialogs
 * opened over it. OnInitialUpdate reads the cursor from the project, asks for the language name on
 * a first run, then fills the lists, grids and boxes that the cursor's step needs. The closing
 * handlers and the sort handler rebuild what a dialog has changed. Because a rebuild can overwrite
 * the edit boxes, they read the uncommitted text first and put it back last. The cursor is the
 * shared state: its category counts from 1, while the category list's index counts from 0.
 */
#include "views/Adaptation/ParagraphAnalysis.h"

#include "docshared/AccessCode.h"
#include "docshared/LexiconSetupDlg.h"
#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "platform/dao.h"
#include "resources/FrameIds.h"
#include "shared/TaggedTipText.h"
#include "views/Adaptation/AdaptationStatusText.h"
#include "views/Adaptation/ItemCommit.h"
#include "views/Adaptation/RuleStepItems.h"
#include "views/Adaptation/RuleStepMoves.h"
#include "views/Adaptation/RuleTextReaders.h"
#include "views/LexicalRules/LexicalRulesDlg.h"

IMPLEMENT_DYNCREATE(CParagraphAnalysis, CFormView)

BEGIN_MESSAGE_MAP(CParagraphAnalysis, CFormView)
    ON_CBN_SELCHANGE(IDC_CATEGORY, &CParagraphAnalysis::OnSelchangeCategory)
    ON_CBN_SELCHANGE(IDC_LETTER, &CParagraphAnalysis::OnSelchangeLetter)
    ON_MESSAGE(FeatureValuesClosedMessage, &CParagraphAnalysis::OnFeatureValuesClosed)
    ON_MESSAGE(LexicalRulesClosedMessage, &CParagraphAnalysis::OnLexicalRulesClosed)
    ON_MESSAGE(CLexiconSetupDlg::CloseMessage, &CParagraphAnalysis::OnLexiconSetupClosed)
    ON_MESSAGE(CLexiconSetupDlg::ApplyMessage, &CParagraphAnalysis::OnLexiconSetupApplied)
    ON_STN_CLICKED(IDC_RESET, &CParagraphAnalysis::OnResetAdaptation)
    ON_BN_CLICKED(IDC_PREVIOUS, &CParagraphAnalysis::OnPrevious)
    ON_BN_CLICKED(IDC_NEXT, &CParagraphAnalysis::OnNext)
    ON_BN_CLICKED(IDC_PREVIOUS_STEP, &CParagraphAnalysis::OnPreviousSecondary)
    ON_BN_CLICKED(IDC_NEXT_STEP, &CParagraphAnalysis::OnNextSecondary)
    ON_BN_CLICKED(IDC_SETUP, &CParagraphAnalysis::OnSetup)
    ON_BN_CLICKED(IDC_DISPLAY_GRAMMAR, &CParagraphAnalysis::OnDisplayGrammar)
    ON_BN_CLICKED(IDC_STEMS_MODE, &CParagraphAnalysis::OnStems)
    ON_BN_CLICKED(IDC_FORMS_MODE, &CParagraphAnalysis::OnForms)
    ON_BN_CLICKED(IDC_FEATURES_MODE, &CParagraphAnalysis::OnFeatures)
    ON_BN_CLICKED(IDC_EDIT, &CParagraphAnalysis::OnEdit)
    ON_BN_CLICKED(IDC_SHOW_TAGS, &CParagraphAnalysis::OnShowTags)
    ON_WM_MOUSEMOVE()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CParagraphAnalysis, CFormView)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, 22, OnCellEditUpperGrid, VTS_I4 VTS_I4)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, 38, OnBeforeEditUpperGrid, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, 6, OnCellChangedUpperGrid, VTS_I4 VTS_I4)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, 41, OnScrollButton41UpperGrid, VTS_PI4)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, 42, OnScrollButton42UpperGrid, VTS_PI4)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, 43, OnScrollButton43UpperGrid, VTS_PI4)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, 44, OnScrollButton44UpperGrid, VTS_PI4)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, 45, OnScrollButton45UpperGrid, VTS_PI4)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, 46, OnScrollButton46UpperGrid, VTS_PI4)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, 54, OnDrawCellUpperGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CParagraphAnalysis, IDC_OCCURRENCES_GRID, 54, OnDrawCellLowerGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CParagraphAnalysis, IDC_OCCURRENCES_GRID, 53, OnCellMouseDownLowerGrid,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CParagraphAnalysis, IDC_ITEM_GRID, -606, OnMouseMoveUpperGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

// These keys name the project settings that hold the walk's position and the related language's
// name with its column widths.
constexpr int kStatusKey = 19;
constexpr int kRelatedLanguageKey = 15;
constexpr int kStartViewCommand = ID_CLOSE_VIEW;

}  // namespace

CParagraphAnalysis::CParagraphAnalysis() : CFormView(IDD)
{
    // The setup dialog's window is made the first time it is shown; the
    // grammar browser and the feature-values editor come from the opener
    // table into their slots when they are opened.
    SetupDialog = std::make_unique<CLexiconSetupDlg>(this);
}

CParagraphAnalysis::~CParagraphAnalysis()
{
    // The windows go while the view still exists; the members that own the window objects are
    // freed after this body. A slot is null until its window has been opened, and the setup dialog
    // may exist without a window.
    for (auto* slot : {&FeatureValuesEditor, &GrammarBrowser})
        if (*slot)
            (*slot)->DestroyWindow();
    if (SetupDialog && SetupDialog->GetSafeHwnd())
        SetupDialog->DestroyWindow();
}

BOOL CParagraphAnalysis::ConfirmLeaving()
{
    return CWindowOpeners::ConfirmLeaving({FeatureValuesEditor.get(), GrammarBrowser.get()});
}

// UpdateData(FALSE) writes the index and text members into the controls. The combos must therefore
// be filled before it runs, since an index can select only a string that is already there.
void CParagraphAnalysis::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STEMS_MODE, StemsButton);
    DDX_Control(pDX, IDC_FEATURES_MODE, FeaturesButton);
    DDX_Control(pDX, IDC_FORMS_MODE, FormsButton);
    DDX_Control(pDX, IDC_EDIT, EditButton);
    DDX_Control(pDX, IDC_CATEGORY, CategoryCombo);
    DDX_Control(pDX, IDC_LETTER, LetterCombo);
    DDX_Control(pDX, IDC_ITEM_GRID, ItemGrid);
    DDX_Control(pDX, IDC_OCCURRENCES_GRID, OccurrencesGrid);
    DDX_Control(pDX, IDC_NAVIGATOR, NavigatorBox);
    DDX_Control(pDX, IDC_SECOND_NAVIGATOR, SecondNavigatorBox);
    DDX_CBIndex(pDX, IDC_CATEGORY, CategoryIndex);
    DDX_CBIndex(pDX, IDC_LETTER, LetterIndex);
    DDX_Check(pDX, IDC_SHOW_TAGS, ShowTags);
    DDX_Text(pDX, IDC_NAVIGATOR, NavigatorText);
    DDX_Text(pDX, IDC_SECOND_NAVIGATOR, SecondNavigatorText);
}

void CParagraphAnalysis::OnInitialUpdate()
{
    // The base call attaches the control members through DoDataExchange, so the grids can't be
    // used before it. It also calls OnUpdate, which on a first opening finds Document still null
    // and leaves the work to the base class.
    CFormView::OnInitialUpdate();
    if (CDataGrid* grid = ItemGrid.GetGrid())
        grid->SetEntryCells([this](long row, long) { return ItemRowTakesEntries(row); });
    Document = dynamic_cast<CQM1Doc*>(GetDocument());
    if (!Document)
        return;
    EntryPopup.Create(ES_MULTILINE | WS_CHILD | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
    CHARFORMAT2 popupFormat = TaggedTipText::SizedFormat(u"Arial", 200);
    EntryPopup.SetDefaultCharFormat(popupFormat);
    EntryPopupShown = FALSE;
    Document->CurrentHelpTopic = -1;

    // The cursor comes before layout and lists, because its step decides which of them are filled
    // and its category which entries they show.
    RestoreCursor();
    if (Cursor.NeverStarted())
        HandleFirstRun();

    ArrangeControls();
    CreateFonts();
    PrepareOccurrencesGrid();
    BuildItemGridColumns();
    CategoryCombo.ResetContent();
    switch (Cursor.step) {
    case AdaptationStemsStep:
    case AdaptationLexicalRulesStep:
    case AdaptationLexicalFormsStep:
        FillCategoryCombo();
        // Category 3, for example, is index 2. The index is set after the list is filled and
        // before UpdateData(FALSE) selects it.
        CategoryIndex = Cursor.category - 1;
        FormsButton.SetState(TRUE);
        GetDlgItem(IDC_SHOW_TAGS)->ShowWindow(SW_HIDE);
        UpdateData(FALSE);
        FillItemGrid();
        if (Cursor.step == AdaptationLexicalRulesStep)
            ShowCurrentRule();
        break;
    case AdaptationInsertedWordsStep:
        FillInsertionLabelCombo();
        CategoryIndex = Cursor.category - 1;
        UpdateData(FALSE);
        FillItemGrid();
        TakeInsertedWord();
        break;
    case AdaptationSpelloutRulesStep:
    case AdaptationCliticRulesStep:
    case AdaptationPronounSpelloutRulesStep: ShowCurrentRule(); break;
    default: break;
    }
    FillLetterCombo();
    if (CDataGrid* grid = ItemGrid.GetGrid())
        grid->SetColumnProp(0, 13, 2);
    if (Cursor.step == AdaptationStemsStep || Cursor.step == AdaptationLexicalFormsStep)
        ShowEntry();
    ShowItemReferences();
    LoadItemEdit();
    BuildStatusText();
    if (Cursor.step == AdaptationStemsStep)
        Enable(IDC_PREVIOUS_STEP, FALSE);
    // This is the very first item of the walk, so there is nothing to go back to.
    if (Cursor.step == AdaptationStemsStep && Cursor.category == 1 && Cursor.groupNumber == 0 &&
        Cursor.itemIndex == 0)
        Enable(IDC_PREVIOUS, FALSE);
    if (Cursor.step == AdaptationDoneStep) {
        Enable(IDC_NEXT_STEP, FALSE);
        Enable(IDC_NEXT, FALSE);
    }
    // The first run's prompt has closed; the person types into the box.
    FocusWalkBox();
}

void CParagraphAnalysis::FocusWalkBox()
{
    // The window comes to the front too: with no window manager, nothing
    // else gives it back the keys when a dialog over it goes.
    if (NavigatorBox.GetSafeHwnd() && NavigatorBox.IsWindowVisible())
        NavigatorBox.SetFocus();
}

void CParagraphAnalysis::RestoreCursor()
{
    Cursor = AdaptationCursor::FromStatusText(Document->GetStringProperty(kStatusKey));
}

void CParagraphAnalysis::HandleFirstRun()
{
    CNewWordDlg prompt(this);
    prompt.Mode = 66;
    prompt.Document = Document;
    // The name opens a "|"-separated setting: it may not hold the separator.
    if (prompt.DoModal() == IDOK && Document->CheckGivenName(prompt.Text, u"language name", u"|")) {
        // The setting is the name followed by the stem column's width for categories 1 to 8, each
        // part closed by "|": a name N with widths of 90 would begin "N|90|90|".
        CString stems = prompt.Text + u"|";
        for (int category = 1; category <= 8; ++category) {
            CString width;
            width.Format(u"%d|", Document->GetColumnWidth(category, 2, u"Stems"));
            stems += width;
        }
        // One change, the walk's status last: a failure or a kill half way
        // leaves the walk not started, to be started again on opening.
        if (Document->ChangeProjectAtOnce([&] {
                return Document->SetStringProperty(kRelatedLanguageKey, stems) &&
                       Document->CopyRelatedLanguageStems() && Document->SetStringProperty(kStatusKey, u"0|1|0|0");
            }))
            Enable(IDC_PREVIOUS, FALSE);
    }
    // This runs after a cancelled prompt or a refused name too. Nothing is stored then, but the
    // view still needs a valid category to show: 0 would make the list index -1.
    Cursor.category = 1;
}

void CParagraphAnalysis::SaveProgress()
{
    Document->SetStringProperty(kStatusKey, Cursor.StatusText());
    BuildStatusText();
}

void CParagraphAnalysis::BuildStatusText()
{
    if (!Document)
        return;
    // The facts include ItemCount and the selected text of the category list as they stand now, so
    // the lists must be up to date before the status is built.
    const AdaptationStatusFacts facts = ReadAdaptationStatusFacts(*Document, Cursor, ItemCount, CategoryListText());
    SetDlgItemText(IDC_STATUS, BuildAdaptationStatusSentence(Cursor, facts));
    SetDlgItemText(IDC_STEP_NAME, AdaptationStepName(Cursor.step));
}

CString CParagraphAnalysis::CategoryListText()
{
    CString text;
    // With no window or no selection the text stays empty; GetLBText is not called with CB_ERR as
    // its index.
    const int selected = CategoryCombo.GetSafeHwnd() ? CategoryCombo.GetCurSel() : CB_ERR;
    if (selected != CB_ERR)
        CategoryCombo.GetLBText(selected, text);
    return text;
}

void CParagraphAnalysis::Enable(int id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable);
}

void CParagraphAnalysis::OnResetAdaptation()
{
    CString typed;
    const int answer = AskForMaintainerAccessCode(Document, &typed);
    // A negative answer ends the reset without a message, 0 reports a wrong password, and anything
    // above 0 goes on.
    if (answer < 0)
        return;
    if (answer == 0) {
        AfxMessageBox(u"That's not the correct password.");
        return;
    }
    AfxMessageBox(u"That's the correct password.  The adaptation process will now be reinitialized.");
    // The walk's two settings and every entry's related-language stem go
    // together: a failure half way leaves the walk as it was.
    if (!Document->ChangeProjectAtOnce([&] {
            // The calls are chained, so the first that fails stops the rest and makes the whole
            // change report failure. The view then stays open and no command is posted.
            return Document->SetStringProperty(kStatusKey, u"0|0|0|0") &&
                   Document->SetStringProperty(kRelatedLanguageKey, CString()) &&
                   Document->ClearRelatedLanguageStems();
        }))
        return;
    // The start view replaces this one once the click is over.
    if (CWnd* frame = GetParentFrame())
        frame->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(kStartViewCommand), 0), 0);
}

LRESULT CParagraphAnalysis::OnFeatureValuesClosed(WPARAM wParam, LPARAM)
{
    if (FeatureValuesEditor)
        FeatureValuesEditor->DestroyWindow();
    // With a wParam of 1 the columns and rows are made again; any other value just closes the
    // editor. The walk doesn't move, so the typed text still belongs to the same item and can go
    // back into the boxes.
    if (wParam == 1) {
        const TypedEdits typed = ReadTypedEdits();
        BuildItemGridColumns();
        FillItemGrid();
        KeepTypedEdits(typed);
    }
    FocusWalkBox();
    return 0;
}

LRESULT CParagraphAnalysis::OnLexicalRulesClosed(WPARAM, LPARAM)
{
    if (GrammarBrowser) {
        if (auto* rules = dynamic_cast<CLexicalRulesDlg*>(GrammarBrowser->Window())) {
            // The flags live in the dialog, so they are read before its window is destroyed. A
            // changed lexicon needs the rows filled again, while changed form names need just the
            // column labels.
            if (rules->m_bLexiconChanged) {
                const TypedEdits typed = ReadTypedEdits();
                FillItemGrid();
                KeepTypedEdits(typed);
            }
            if (rules->m_bFormNamesChanged)
                RelabelFormColumns();
        }
        GrammarBrowser->DestroyWindow();
    }
    Document->CurrentHelpTopic = 17;
    FocusWalkBox();
    return 0;
}

// Uses the same order as OnInitialUpdate: layout, fonts, then the two grids. A caller that needs
// the rows as well follows it with FillItemGrid, as OnLexiconSetupClosed does.
void CParagraphAnalysis::ApplyDisplaySettings()
{
    ArrangeControls();
    CreateFonts();
    PrepareOccurrencesGrid();
    BuildItemGridColumns();
}

LRESULT CParagraphAnalysis::OnLexiconSetupClosed(WPARAM, LPARAM)
{
    // The exchange towards the controls below would put back the text the
    // box was loaded with over what was typed since.
    const TypedEdits typed = ReadTypedEdits();
    if (SetupDialog->TargetChanged) {
        // The value is read before the columns are rebuilt and put back once the rows exist again.
        // Redrawing is off in between, so the refill and the return to the old place show as one
        // change.
        const long top = ItemGrid.GetRows().GetProp19(2);
        ApplyDisplaySettings();
        ItemGrid.SetAutoRedraw(FALSE);
        FillItemGrid();
        ItemGrid.GetRows().SetProp19(2, top);
        ItemGrid.SetAutoRedraw(TRUE);
    }
    NavigationShown = SetupDialog->AdaptationNavigation;
    ShowNavigationControls(NavigationShown);
    if (SetupDialog->GetSafeHwnd())
        SetupDialog->DestroyWindow();
    Document->CurrentHelpTopic = 15;
    // The exchange below would select whatever CategoryIndex last held, so it is first set from
    // the cursor. KeepTypedEdits has to come after the exchange, or the typed text would be lost
    // again.
    CategoryIndex = Cursor.category - 1;
    UpdateData(FALSE);
    KeepTypedEdits(typed);
    FocusWalkBox();
    return 0;
}

void CParagraphAnalysis::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Other hints go to the base class, and so does a sort hint that arrives before the document
    // and the grid window are there.
    if (lHint != CQM1Doc::WordsSortedHint || !Document || !ItemGrid.GetSafeHwnd()) {
        CFormView::OnUpdate(pSender, lHint, pHint);
        return;
    }
    FollowSortedWords();
}

void CParagraphAnalysis::FollowSortedWords()
{
    // The item grid, the lexical rules' list of forms and the cursor's item
    // index all name entries by their places, which the sort has changed.
    const bool entrySteps = Cursor.step == AdaptationStemsStep || Cursor.step == AdaptationLexicalFormsStep;
    if (!entrySteps && Cursor.step != AdaptationLexicalRulesStep)
        return;
    HideEntryPopup();
    const TypedEdits typed = ReadTypedEdits();
    bool lost = false;
    if (entrySteps) {
        // WalkedEntryID still names the entry the boxes were loaded with, so the search must come
        // before LoadItemEdit. If the word at place 12 has moved to 40, the cursor's index becomes
        // 40 and the typed text stays with it. In an empty category the index is left alone.
        const int found = FindTargetEntryById(Document->TargetLexicon, Cursor.category, WalkedEntryID);
        if (found >= 0) {
            Cursor.itemIndex = found;
        } else if (GetCategoryEntryCount(*Document, Cursor.category) > 0) {
            // An entry without an EntryID cannot be found again: what was
            // typed over it must not go to whichever word took its place.
            lost = true;
            Cursor.itemIndex = 0;
            // In the stems step the walk starts over at group 0. In the lexical forms step
            // groupNumber is the form being walked, so it is kept and the same form is taken up at
            // the first word.
            if (Cursor.step == AdaptationStemsStep)
                Cursor.groupNumber = 0;
        }
    }
    FillItemGrid();
    if (entrySteps) {
        ShowEntry();
        FillLetterCombo();
    }
    ShowItemReferences();
    // A lost word's typed text is replaced by the text of the entry now stood on. Otherwise it
    // goes back into the boxes, still to be committed.
    if (lost)
        LoadItemEdit();
    else
        KeepTypedEdits(typed);
    // The saved position holds the entry's place, which the sort may have changed; without this,
    // reopening the project could land on another word.
    if (entrySteps)
        SaveProgress();
    // The message comes last because the box lets the view repaint while it is open, and by then
    // the grid, boxes and saved position agree.
    if (lost)
        AfxMessageBox(u"The words have been sorted, and the word being adapted could not be found again.  The "
                      u"adaptation goes on from the first word of this category.");
}

void CParagraphAnalysis::ShowNavigationControls(BOOL show)
{
    // The spellout and pronoun spellout steps walk no list of categories.
    const bool listed = Cursor.step != AdaptationSpelloutRulesStep && Cursor.step != AdaptationPronounSpelloutRulesStep;
    const int shown = show && listed ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_CATEGORY_LABEL)->ShowWindow(shown);
    GetDlgItem(IDC_CATEGORY)->ShowWindow(shown);
    const bool entrySteps = Cursor.step == AdaptationStemsStep || Cursor.step == AdaptationLexicalFormsStep;
    GetDlgItem(IDC_LETTER)->ShowWindow(show && entrySteps ? SW_SHOW : SW_HIDE);
    // The grammar button follows the setting in the lexical forms step alone; in the other steps
    // this method leaves it as it is.
    if (Cursor.step == AdaptationLexicalFormsStep)
        GetDlgItem(IDC_DISPLAY_GRAMMAR)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Applying leaves the setup dialog's window open, so the display settings alone are renewed here.
// OnLexiconSetupClosed tests TargetChanged again and fills the rows.
LRESULT CParagraphAnalysis::OnLexiconSetupApplied(WPARAM, LPARAM)
{
    if (SetupDialog->TargetChanged)
        ApplyDisplaySettings();
    return 0;
}

void CParagraphAnalysis::OnSetup()
{
    // The fields are set before Create so that the dialog can use them while it is being set up.
    // If its window is already open, a second click makes no new one.
    SetupDialog->Document = Document;
    SetupDialog->CallerKind = 1;
    SetupDialog->Adaptation = TRUE;
    if (!SetupDialog->GetSafeHwnd())
        SetupDialog->Create();
}

void CParagraphAnalysis::OnDisplayGrammar()
{
    OpenerInputs in;
    in.doc = Document;
    const bool lexical = Cursor.step == AdaptationLexicalRulesStep || Cursor.step == AdaptationLexicalFormsStep;
    // The two lexical steps open the window in mode 1 on the cursor's category. The other steps
    // use mode 6 with category 0, as they name no category to it.
    in.mode = lexical ? 1 : 6;
    in.category = lexical ? Cursor.category : 0;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::LexicalRules, in, out, this);
    FocusWalkBox();
}
