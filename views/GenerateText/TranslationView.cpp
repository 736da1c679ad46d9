/*
 * Runs the form on which a passage is chosen and its verses are shown in five grids.
 * OnInitialUpdate takes the document and builds fonts, colours and passage text from it; until
 * then Document is null, which is why handlers test it. The passage comes either from a modal
 * range dialog, whose result is copied at once, or from a modeless list dialog, which reports by a
 * posted message. The setup dialog works in the same modeless way: the view destroys the window on
 * that message and keeps the object for the next use.
 */
#include "views/GenerateText/TranslationView.h"

#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "document/QM1Doc.h"
#include "docshared/AccessCode.h"
#include "docshared/MultipleTextsDlg.h"
#include "document/ReferenceUtils.h"
#include "docshared/StartEndBookDlg.h"
#include "views/GenerateText/CommentPopup.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/TranslationSetupDlg.h"
#include "views/GenerateText/TranslationView_Common.h"
#include "views/GenerateText/TextViewFonts.h"
#include "views/GenerateText/VerseGrammarCommands.h"
#include "views/GenerateText/WordConverter.h"

// Lets the framework create the view from its class information, which needs the constructor
// without arguments.
IMPLEMENT_DYNCREATE(CTranslationView, CFormView)

BEGIN_MESSAGE_MAP(CTranslationView, CFormView)
    ON_BN_CLICKED(IDC_TV_TEXT, &CTranslationView::OnText)
    ON_BN_CLICKED(IDC_TV_GENERATE, &CTranslationView::OnGenerate)
    ON_BN_CLICKED(IDC_TV_SETUP, &CTranslationView::OnSetup)
    ON_BN_CLICKED(IDC_TV_EDIT_GRAMMAR, &CTranslationView::OnEditGrammar)
    ON_BN_CLICKED(IDC_TV_CANCEL, &CTranslationView::OnCancelGeneration)
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_BN_CLICKED(IDC_TV_SCAN, &CTranslationView::OnScanForUnlinkedConcepts)
    ON_BN_CLICKED(IDC_TV_ANALYSIS_NOTES, &CTranslationView::OnAnalysisNotes)
    ON_BN_CLICKED(IDC_TV_TRANSLATION_NOTES, &CTranslationView::OnTranslationNotes)
    ON_BN_CLICKED(IDC_TV_LOAD_DIFFERENCES, &CTranslationView::OnLoadVersesWithDifferences)
    ON_BN_CLICKED(IDC_TV_LOAD_RESIDUE, &CTranslationView::OnLoadResidueVerses)
    ON_BN_CLICKED(IDC_TV_MULTIPLE_TEXTS, &CTranslationView::OnMultipleTexts)
    ON_BN_CLICKED(IDC_TV_PROBLEM_TEXTS, &CTranslationView::OnProblemTexts)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_ADD_ALL_TO_PROBLEM_TEXTS, &CTranslationView::OnAddAllToProblemTexts)
    ON_COMMAND(ID_CLEAR_PROBLEM_TEXTS, &CTranslationView::OnClearProblemTexts)
    ON_COMMAND(ID_REPLACE_PROBLEM_TEXTS, &CTranslationView::OnReplaceProblemTexts)
    ON_COMMAND(ID_ADD_TO_PROBLEM_TEXTS, &CTranslationView::OnAddToProblemTexts)
    ON_COMMAND(ID_REPLACE_SAVED_TEXT_FOR_ALL, &CTranslationView::OnReplaceSavedTextForAll)
    ON_COMMAND(ID_REPLACE_SAVED_TEXT, &CTranslationView::OnReplaceSavedText)
    ON_COMMAND(ID_REMOVE_ALL_REFERENCES, &CTranslationView::OnRemoveAllReferences)
    ON_COMMAND(ID_REPLACE_SAVED_TEXT_AND_REMOVE, &CTranslationView::OnReplaceSavedTextAndRemove)
    ON_MESSAGE(WM_HELPHITTEST, &CTranslationView::OnHelpHitTest)
    ON_COMMAND(ID_REMOVE_REFERENCE, &CTranslationView::OnRemoveReference)
    ON_COMMAND(ID_ERASE_SAVED_TEXT, &CTranslationView::OnEraseSavedText)
    ON_COMMAND(ID_REGENERATE_VERSE, &CTranslationView::OnRegenerateVerse)
    ON_COMMAND(ID_SHOW_IN_DEVELOPMENT_VIEW, &CTranslationView::OnShowInDevelopmentView)
    ON_COMMAND(ID_REMOVE_REFERENCES_WITHOUT_SAVED_TEXT, &CTranslationView::OnRemoveReferencesWithoutSavedText)
    ON_MESSAGE(WM_MULTIPLE_TEXTS_CLOSED, &CTranslationView::OnMultipleTextsClosed)
    ON_MESSAGE(WM_TRANSLATION_SETUP_CLOSED, &CTranslationView::OnSetupClosed)
    ON_COMMAND(ID_APPEND_VERSE_TO_TEXT_FILE, &CTranslationView::OnAppendVerseToTextFile)
    ON_COMMAND(ID_EDIT_SAVED_TEXT, &CTranslationView::OnEditSavedText)
    ON_COMMAND(ID_APPEND_SAVED_TEXT_TO_TEXT_FILE, &CTranslationView::OnAppendSavedTextToTextFile)
    ON_COMMAND(ID_SHOW_WORD_DOCUMENT_TRANSLATION, &CTranslationView::OnShowWordDocumentTranslation)
    ON_COMMAND(ID_MARK_AS_RESIDUE, &CTranslationView::OnMarkAsResidue)
    ON_COMMAND(ID_CLEAR_RESIDUE_MARK, &CTranslationView::OnClearResidueMark)
    ON_COMMAND(ID_ADD_COMMENT, &CTranslationView::OnAddComment)
    ON_COMMAND(ID_CLEAR_COMMENT, &CTranslationView::OnClearComment)
    ON_COMMAND(ID_REMOVE_RESIDUE_REFERENCES, &CTranslationView::OnRemoveResidueReferences)
    ON_COMMAND(ID_EDIT_NEW_TEXT, &CTranslationView::OnEditNewText)
    ON_COMMAND(ID_COPY_TO_GRAMMAR_ISSUE, &CTranslationView::OnCopyToGrammarIssue)
    ON_STN_CLICKED(IDC_TV_ACCESS_CODE, &CTranslationView::OnAccessCode)
    ON_BN_CLICKED(IDC_TV_EXPORT_IMPORT, &CTranslationView::OnExportImport)
    ON_BN_CLICKED(IDC_TV_GRAMMAR_ISSUES, &CTranslationView::OnGrammarIssues)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CTranslationView, CFormView)
    ON_EVENT(CTranslationView, IDC_TV_ENGLISH_GRID, 54, OnDrawCellGrid1248, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, 54, OnDrawCellGrid1246, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, 4, OnEvent4Grid1246, VTS_NONE)
    ON_EVENT(CTranslationView, IDC_TV_SAVED_TARGET_GRID, 54, OnDrawCellGrid1251, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_SAVED_TARGET_GRID, 4, OnEvent4Grid1251, VTS_NONE)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, 51, OnDblClickGrid1246, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, 50, OnCellEditedGrid1246, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, -602, OnKeyDownGrid1246, VTS_PI2 VTS_I2)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, 53, OnMouseDownGrid1246, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_SAVED_TARGET_GRID, 50, OnCellEditedGrid1251, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_SAVED_TARGET_GRID, 53, OnMouseDownGrid1251, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, -606, OnMouseMoveGrid1246, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CTranslationView, IDC_TV_ENGLISH_GRID, 53, OnMouseDownGrid1248, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

namespace {
// The Generation Setup dialog's template.
constexpr UINT kSetupTemplate = 173;
// The help id of the form (HID_BASE_RESOURCE + 107).
constexpr LRESULT kFormHelpId = 0x20000 + 107;
// The help topic of this screen.
constexpr int kHelpTopic = 320;
// The timer the missing-concepts export sets to start its converter.
constexpr UINT_PTR kConverterTimer = 1;

// The passage range dialog of the Text button. A range whose end comes
// before its start would run through the whole source text and round again,
// so it is refused here and the translator corrects it in the dialog.
class CPassageRangeDlg : public CStartEndBookDlg {
public:
    using CStartEndBookDlg::CStartEndBookDlg;

protected:
    // The base class gets its OK only for a range in order, so code that reads the result may rely
    // on start not lying after end.
    void OnOK() override
    {
        // Compares book, then chapter, then verse, each only when the parts before it are equal.
        // Within one book, 5:3 to 4:20 is reversed because 4 is less than 5, although verse 20 is
        // greater than 3. Equal ends are accepted as a passage of one verse.
        const bool reversed = EndBook < StartBook || (EndBook == StartBook && EndChapter < StartChapter) ||
                              (EndBook == StartBook && EndChapter == StartChapter && EndVerse < StartVerse);
        if (reversed) {
            AfxMessageBox(u"The end of the passage comes before its start. Please choose an end that comes after "
                          u"the start.");
            // Leaves the dialog open with the choices still in it.
            return;
        }
        CStartEndBookDlg::OnOK();
    }
};

using TranslationViewCommon::SourceLanguageGroup;

// Creates a font, first letting go of one left from an earlier initial update.
void MakeFont(CFont& font, const std::function<BOOL()>& create, LPCTSTR failure)
{
    font.DeleteObject();
    // A failure is reported and the caller goes on.
    if (!create())
        AfxMessageBox(failure);
}

}  // namespace

// Both dialog objects are made here and live as long as the view, but their windows are created on
// demand. They receive the view while it has no window itself, so their constructors may do no
// more than keep the pointer.
CTranslationView::CTranslationView()
    : CFormView(IDD_TRANSLATION_FORM),
      MultipleTextsDialog(std::make_unique<CMultipleTextsDlg>(this)),
      SetupDialog(std::make_unique<CTranslationSetupDlg>(this))
{
}

CTranslationView::~CTranslationView()
{
    // The frame may replace this view in the middle of a run: the idle loop
    // must never call a view that is gone.
    if (PassageRunning)
        CQM1PendingJob::SetPendingJob(nullptr);
    // These arrays belong to the document and stay behind when the view goes. Their verse texts
    // are emptied while the arrays keep their size.
    if (Document) {
        for (CStringArray* array : {&Document->TranslationVerses, &Document->TranslationSourceVerses,
                 &Document->TranslationOldTargetVerses, &Document->TranslationKJVVerses,
                 &Document->TranslationDifferentTargetVerses, &Document->TranslationResidueVerses}) {
            // The smaller of the two bounds is used, so an array with fewer entries than the
            // passage limit is not indexed past its end.
            const int count = std::min<int>(static_cast<int>(array->GetSize()), CQM1Doc::MaxPassageVerses);
            for (int i = 0; i < count; ++i)
                array->SetAt(i, CString());
        }
    }
    // The windows are destroyed while the dialog objects are still whole; the objects themselves
    // are deleted afterwards with their unique_ptr members.
    if (MultipleTextsDialog && MultipleTextsDialog->GetSafeHwnd())
        MultipleTextsDialog->DestroyWindow();
    if (SetupDialog && SetupDialog->GetSafeHwnd())
        SetupDialog->DestroyWindow();
    ToolTip.reset();
}

void CTranslationView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TV_SETUP, SetupButton);
    DDX_Control(pDX, IDC_TV_DIFFERENCES, DifferencesCombo);
    DDX_Text(pDX, IDC_TV_PASSAGE_TEXT, PassageText);
    // Has to follow the exchange of PassageText directly, because a failed check puts the focus on
    // the control exchanged last.
    DDV_MaxChars(pDX, PassageText, 100);
    DDX_Control(pDX, IDC_TV_ENGLISH_GRID, EnglishGrid);
    DDX_Control(pDX, IDC_TV_SOURCE_GRID, SourceGrid);
    DDX_Control(pDX, IDC_TV_KJV_GRID, KjvGrid);
    DDX_Control(pDX, IDC_TV_TARGET_GRID, TargetGrid);
    DDX_Control(pDX, IDC_TV_SAVED_TARGET_GRID, SavedTargetGrid);
    DDX_CBIndex(pDX, IDC_TV_DIFFERENCES, DifferenceIndex);
    DDX_Check(pDX, IDC_TV_MULTIPLE_TEXTS, MultipleTexts);
    DDX_Check(pDX, IDC_TV_PROBLEM_TEXTS, ProblemTexts);
}

// A tooltip control shows nothing unless it sees the mouse messages, so they are relayed before
// normal handling. ToolTip is null until OnInitialUpdate has made it.
BOOL CTranslationView::PreTranslateMessage(MSG* pMsg)
{
    if (ToolTip && ToolTip->GetSafeHwnd())
        ToolTip->RelayEvent(pMsg);
    return CFormView::PreTranslateMessage(pMsg);
}

void CTranslationView::OnInitialUpdate()
{
    // The base call does the first data exchange, which attaches the grids and other controls used
    // below.
    CFormView::OnInitialUpdate();
    // With a document of another class the cast gives null, and the view stays without fonts,
    // colours or passage.
    Document = dynamic_cast<CQM1Doc*>(GetDocument());
    if (!Document)
        return;
    Document->CurrentViewId = 12;
    // The audience sheet's change sets this view up again through the document.
    Document->CurrentView = this;
    Document->CurrentHelpTopic = kHelpTopic;

    SourceTextType = Document->CurrentSourceTextType;
    CurrentBook = CurrentChapter = CurrentVerse = 1;
    // The generator rereads these rules at its next run.
    Document->RestructuringRulesChanged = TRUE;
    Document->ThetaGridRulesChanged = TRUE;
    Document->ShowWaitCursor();

    if (!CReferenceUtils::HasBibleDatabase(Document))
        SetDlgItemText(IDC_TV_LOAD_DIFFERENCES, u"Load Texts that have Differences");

    // The fonts are sized for the device context of the target grid, which must be released once
    // they are made.
    CDC* dc = TargetGrid.GetDC();
    HasCCFont = Document->CCTableForScript != 0;
    // The KJV font takes the point size of the source font, so the two texts are shown at equal
    // size.
    Fonts().Create(*Document, dc, HasCCFont, Document->GetSourceFontSize(SourceTextType), SourceTextType);
    TargetGrid.ReleaseDC(dc);

    // Kind 1 is the list of multiple texts and kind 2 the problem texts; with another value both
    // boxes are off and the text describes a single range.
    const int passageKind = Document->GetTranslationText();
    MultipleTexts = passageKind == 1;
    ProblemTexts = passageKind == 2;
    PassageText = (MultipleTexts || ProblemTexts) ? DescribeFirstPassage(Document->GetPassageList(passageKind))
                                                  : DescribeRange();
    // Shows the passage text and the two check boxes set just above.
    UpdateData(FALSE);

    SourceBackColor = Document->GetColorProperty(1);
    TargetBackColor = Document->GetTargetTableBackgroundColor(CString());
    ArrangeGrids(Document->GetTranslationSetup());

    NewTargetText.Empty();
    SourceVerseText.Empty();
    EnglishVerseText.Empty();
    KjvVerseText.Empty();
    SavedTargetText.Empty();
    // The two target grids get the values 1 and 0, and the three others 0 and 5. Automatic
    // redrawing is switched off for all five.
    for (CDatatbl* grid : {&TargetGrid, &SavedTargetGrid, &EnglishGrid, &SourceGrid, &KjvGrid}) {
        grid->SetAutoRedraw(FALSE);
        CDatatblCurrentCell cell = grid->GetCurrentCell();
        cell.SetColor(0xFFFFFF);
        const bool target = grid == &TargetGrid || grid == &SavedTargetGrid;
        cell.SetProp2(target ? 1 : 0);
        cell.SetProp3(target ? 0 : 5);
    }

    StopRequested = FALSE;
    // Nothing is being generated yet, so there is nothing to cancel.
    if (CWnd* cancel = GetDlgItem(IDC_TV_CANCEL))
        cancel->EnableWindow(FALSE);

    ToolTip = std::make_unique<CToolTipCtrl>();
    // If the tooltip window cannot be made, the view goes on without it.
    if (ToolTip->Create(this)) {
        ToolTip->AddTool(GetDlgItem(IDC_TV_EXPORT_IMPORT),
            u"You can export the references of the verses that have differences to a text file, or you can import "
            u"references from a text file to your list of Problem Texts.  You usually use this option when you use "
            u"one computer to translate many passages, and you want to use another computer to retranslate just the "
            u"verses that have differences.");
        ToolTip->Activate(TRUE);
    }

    // -1 means that no target row is selected.
    SelectedTargetRow = -1;
    if (CWnd* main = AfxGetMainWnd())
        main->GetWindowText(MainTitle);

    CreateCommentPopup(HoverEdit, this);
    HoverShown = FALSE;

    // Running out of memory here is reported and does not stop the rest of the setup.
    try {
        MissingConceptKeys.SetSize(500);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for scanned concepts array.");
    }
    // Ends the wait cursor begun above. The early return for a missing document comes before that
    // cursor is shown, so the two calls stay paired.
    Document->ShowArrowCursor();
}

// Collects references to the view's own fonts, so what is done through the result changes the
// members. The values are matched by position with the fields of CTextViewFonts; they have one
// type, so the compiler would not notice two that were swapped.
CTextViewFonts CTranslationView::Fonts()
{
    return {TargetFont, CCTargetFont, ArialFont, UnderlinedArialFont, KjvFont, ItalicTargetFont, SourceFont};
}

// Also destroys the hover window, if there is one.
void CTranslationView::DeleteFonts()
{
    Fonts().DeleteAll();
    if (HoverEdit.GetSafeHwnd())
        HoverEdit.DestroyWindow();
}

void CTranslationView::RefreshText()
{
    // Invalidates the view with its child windows and paints them before returning, without
    // waiting for the next paint message.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CTranslationView::OnText()
{
    // The two check boxes decide which dialog opens, so their present state is read first.
    UpdateData(TRUE);
    if (MultipleTexts || ProblemTexts) {
        // The dialog edits the passage list and posts WM_USER+18 when it closes.
        MultipleTextsDialog->Mode = MultipleTexts ? 1 : 2;
        // Mode and document are set even when the window is already open. If both boxes were
        // ticked, multiple texts would win.
        MultipleTextsDialog->Document = Document;
        if (!MultipleTextsDialog->GetSafeHwnd())
            MultipleTextsDialog->Create();
        // The work goes on in OnMultipleTextsClosed, since a modeless dialog has no result yet at
        // this point.
        return;
    }
    CPassageRangeDlg dlg(this);
    dlg.Document = Document;
    dlg.SourceText = static_cast<::SourceTextType>(SourceTextType);
    dlg.SaveRange = TRUE;
    dlg.ChooseSourceText = TRUE;
    dlg.Ontology = FALSE;
    // Cancel leaves the passage and source text of the view as they were.
    if (dlg.DoModal() != IDOK)
        return;
    // Remembered so that the costly change of source text below runs only when the type differs.
    const int oldType = SourceTextType;
    SourceTextType = dlg.SourceText;
    StartBook = CurrentBook = dlg.StartBook;
    StartChapter = CurrentChapter = dlg.StartChapter;
    StartVerse = CurrentVerse = dlg.StartVerse;
    EndBook = dlg.EndBook;
    EndChapter = dlg.EndChapter;
    EndVerse = dlg.EndVerse;
    PassageText = CReferenceUtils::FormatReference(StartBook, StartChapter, StartVerse, SourceTextType, Document) +
                  u" - " + CReferenceUtils::FormatReference(EndBook, EndChapter, EndVerse, SourceTextType, Document);
    // Shows the new passage text.
    UpdateData(FALSE);
    if (SourceTextType != oldType)
        ChangeSourceText();
    if (CWnd* generate = GetDlgItem(IDC_TV_GENERATE))
        generate->SetFocus();
}

// Brings the document into line with the source text chosen in the view, then remakes the source
// font and drops the passage shown. The reloading is skipped when the document already has this
// type.
void CTranslationView::ChangeSourceText()
{
    if (!Document)
        return;
    if (Document->CurrentSourceTextType != SourceTextType) {
        // Must be read before SelectSourceText, because it is taken from the type the document has
        // until then.
        const int oldGroup = SourceLanguageGroup(Document->CurrentSourceTextType);
        Document->SelectSourceText(SourceTextType);
        // Another source language: its lexicons, mappings and alphabet.
        if (SourceLanguageGroup(SourceTextType) != oldGroup) {
            // Texts of one language group share this data, so a change within the group does
            // without the reloading. The mappings are loaded for categories 1 to 8, one by one.
            Document->LoadSourceLexicons();
            for (int category = 1; category <= 8; ++category)
                Document->LoadTargetMappings(category);
            Document->LoadAlphabet(TRUE);
        }
        CurrentBook = CurrentChapter = CurrentVerse = 1;
    }
    const CString name = Document->GetSourceFontName(SourceTextType);
    const int size = Document->GetSourceFontSize(SourceTextType);
    // No device context is passed, so the size is worked out for the screen.
    MakeFont(SourceFont, [&] { return SourceFont.CreatePointFont(size * 10, name); }, u"Unable to create source font.");
    // The verses on screen belong to the source text before the change.
    ClearPassage();
}

// Second half of OnText for the list dialog, which leaves it to the view to destroy its window.
// The list may have been edited, so the description is made anew.
LRESULT CTranslationView::OnMultipleTextsClosed(WPARAM, LPARAM)
{
    // The object stays for the next use.
    if (MultipleTextsDialog->GetSafeHwnd())
        MultipleTextsDialog->DestroyWindow();
    RefreshPassageDescription();
    if (CWnd* generate = GetDlgItem(IDC_TV_GENERATE))
        generate->SetFocus();
    if (Document)
        Document->CurrentHelpTopic = kHelpTopic;
    return 0;
}

void CTranslationView::OnSetup()
{
    // Set at each opening, because the document was not yet known when the dialog object was made.
    SetupDialog->Document = Document;
    // A dialog already open stays as it is.
    if (!SetupDialog->GetSafeHwnd())
        SetupDialog->Create(kSetupTemplate, this);
}

// 1 in wParam means OK and 2 means Cancel; after Cancel the grids stay as they are. The dialog
// posted this message, so its own handler has finished and its window can be destroyed here.
LRESULT CTranslationView::OnSetupClosed(WPARAM wParam, LPARAM)
{
    if (SetupDialog->GetSafeHwnd())
        SetupDialog->DestroyWindow();
    if (wParam == 1 && Document) {
        // The dialog has stored its new settings string before reporting OK;
        // it also carries the complex-concept switch, which ArrangeGrids reads.
        ArrangeGrids(Document->GetTranslationSetup());
        // The grids are arranged first and automatic redrawing is switched off again afterwards.
        for (CDatatbl* grid : {&TargetGrid, &SavedTargetGrid, &EnglishGrid, &SourceGrid, &KjvGrid})
            grid->SetAutoRedraw(FALSE);
    }
    // The dialog had set its own help topic while it was open.
    if (Document)
        Document->CurrentHelpTopic = kHelpTopic;
    return 0;
}

void CTranslationView::OnEditGrammar()
{
    if (Document)
        CVerseGrammarCommands::EditGrammar(*Document);
}

// Gives the same help id for every point of the form, so the position passed in is not used.
LRESULT CTranslationView::OnHelpHitTest(WPARAM, LPARAM) { return kFormHelpId; }

// A negative answer gives no message. The handler itself keeps no record of a correct password.
void CTranslationView::OnAccessCode()
{
    const int answer = AskForMaintainerAccessCode(Document);
    if (answer == 1)
        AfxMessageBox(u"That's the correct password. Now when you scan through a passage, if there's an unknown "
                      u"concept, you'll be able to add it to the ontology as a user-defined word.");
    else if (answer == 0)
        AfxMessageBox(u"That's not the correct password.");
}

void CTranslationView::OnTimer(UINT_PTR nIDEvent)
{
    // Timers with another id go to the base class and are not stopped here.
    if (nIDEvent != kConverterTimer) {
        CFormView::OnTimer(nIDEvent);
        return;
    }
    // Once per export, whether the program starts or not.
    KillTimer(kConverterTimer);
    // Program and arguments are members, so they must be filled in before the timer is set.
    StartWordConverter(ConverterProgram, ConverterArguments);
}
