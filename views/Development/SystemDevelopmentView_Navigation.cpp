// Choosing the verse (next, previous, a typed reference, the back/forward
// history, the Analyzer's My Examples), the view options, setup and language
// switch, and the buttons that open the project-wide tools.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "platform/ui/BitmapButton.h"
#include "docshared/AccessCode.h"
#include "docshared/ReferenceDlg.h"
#include "document/ReferenceUtils.h"
#include "docshared/SelectRuleToEditDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "views/Development/DevelopmentIds.h"

namespace {

// Moves the view between verses and keeps the document's current reference in step with m_book,
// m_chapter, m_verse and m_sourceTextType. Stepping, the reference dialog and the history set
// those members, pass them to SetDevelopmentReference, put the sentence back to -1 in view and
// document, and end in FinishMove, which loads and redraws. The place being left must go into the
// history before the members change. The view options follow a similar path: read the controls
// with UpdateData(TRUE), then reload or redraw. Most tool buttons go through OpenTool, with a
// callback that fills in what the window needs.
constexpr UINT kNotesBitmap = 314;
constexpr UINT kNoNotesBitmap = 315;
constexpr int kMyExamples = 6;
constexpr int kMyExamplesBook = 11;
// Upper bound of the search for an empty example verse in StartMyExamples.
constexpr int kMyExamplesVerses = 500;

void EnableItem(CWnd& view, UINT id, BOOL enable)
{
    if (CWnd* control = view.GetDlgItem(id))
        control->EnableWindow(enable);
}

void ShowItem(CWnd& view, UINT id, BOOL show)
{
    if (CWnd* control = view.GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void ShowBitmap(CWnd& view, UINT id, UINT bitmap)
{
    // The cast gives null both for a missing control and for one of another class, and then
    // nothing is loaded.
    if (auto* button = dynamic_cast<CBitmapButton*>(view.GetDlgItem(id)))
        button->LoadBitmaps(bitmap);
}

// 0 Hebrew, 1 Greek, 2 English: the source language of a source-text type.
int SourceLanguage(int sourceTextType)
{
    if (sourceTextType == 0)
        return 0;
    // Types 1 and 2 share a language, so a change between them does not make OnReference rebuild
    // the library tree.
    return sourceTextType == 1 || sourceTextType == 2 ? 1 : 2;
}

}  // namespace

// ---- verse navigation ----

CString CSystemDevelopmentView::FormatHistoryEntry()
{
    CString entry;
    // Source-text type 4 at book 11, 1:3 becomes "4|11|1|3~". GoToReference reads the fields back
    // in this order, and the "~" closes each entry so that entries can simply be joined.
    entry.Format(u"%d|%d|%d|%d~", m_sourceTextType, m_book, m_chapter, m_verse);
    return entry;
}

void CSystemDevelopmentView::FormatReferenceText()
{
    m_referenceText = CReferenceUtils::FormatReferenceWithPart(m_book, m_chapter, m_verse, m_sentenceIndex,
                                                               m_sourceTextType, m_singleSentence, m_doc, FALSE);
}

void CSystemDevelopmentView::RefreshNotesIndicator()
{
    // The verse is asked for notes only once it is known to be held; without a document the bitmap
    // for no notes is used.
    const BOOL notes = m_doc && VerseIsHeld(FALSE) && m_doc->VerseHasNotes(m_book, m_chapter, m_verse);
    m_notesBitmap = notes ? kNotesBitmap : kNoNotesBitmap;
    ShowBitmap(*this, IDC_DV_ANALYSIS_NOTES, m_notesBitmap);
}

// Expects the reference members and the sentence index to be set already, since the reload works
// from them. The previous verse's generated text is emptied before the target text is shown again.
void CSystemDevelopmentView::FinishMove()
{
    ReloadVerse();
    if (m_doc)
        m_doc->GeneratedText.Empty();
    ShowTargetText();
    m_structureGrid.GetRows().SetProp19(2, 0);
    RefreshNotesIndicator();
    // The grammar introduction opens its help notes where nothing is saved yet.
    if (m_doc && m_sourceTextType == 6 && m_book < 10) {
        CString saved;
        m_doc->GetSavedTargetVerse(saved, m_book, m_chapter, m_verse, m_sourceTextType, FALSE, FALSE);
        // All three must hold: the setting is on, no target text is saved, and the indicator shows
        // notes. The last relies on RefreshNotesIndicator having just set m_notesBitmap for this
        // verse.
        if (m_doc->GetDisplayHelpNotesInGrammarIntroduction() && saved.IsEmpty() && m_notesBitmap == kNotesBitmap)
            OnAnalysisNotes();
    }
}

void CSystemDevelopmentView::OnNextVerse()
{
    // Must come before NextVerse, which steps the members themselves; afterwards the history would
    // record the new verse instead of the one being left.
    StoreDevelopmentReference(TRUE);
    ResetGridScroll();
    CReferenceUtils::NextVerse(m_book, m_chapter, m_verse, m_sourceTextType, m_doc);
    MoveToStepped();
}

void CSystemDevelopmentView::OnPreviousVerse()
{
    StoreDevelopmentReference(TRUE);
    ResetGridScroll();
    CReferenceUtils::PreviousVerse(m_book, m_chapter, m_verse, m_sourceTextType, m_doc);
    MoveToStepped();
}

// Second half of both step buttons, run once the members hold the new verse. The selected word and
// sentence belong to the old verse, so they are dropped before the load.
void CSystemDevelopmentView::MoveToStepped()
{
    if (m_doc)
        m_doc->SetDevelopmentReference(m_book, m_chapter, m_verse, m_sourceTextType);
    m_selectedWord = -1;
    m_savedSelectedWord = -1;
    m_sentenceIndex = -1;
    if (m_doc)
        m_doc->CurrentSentence = -1;
    FinishMove();
    // Formatted after the load here, whereas OnReference and GoToReference write the reference
    // first and load afterwards.
    FormatReferenceText();
    UpdateData(FALSE);
    if (CWnd* generate = GetDlgItem(IDC_DV_GENERATE))
        generate->SetFocus();
}

void CSystemDevelopmentView::RedrawReferenceText()
{
    FormatReferenceText();
    UpdateData(FALSE);
    if (CWnd* edit = GetDlgItem(IDC_DV_REFERENCE_TEXT)) {
        edit->Invalidate(TRUE);
        // Paints at once instead of waiting for the message queue, so the new reference is on
        // screen before the caller's reload begins.
        edit->UpdateWindow();
    }
}

void CSystemDevelopmentView::OnReference()
{
    if (!m_doc)
        return;
    // The dialog works on its own values, so cancelling leaves the view, the document and the
    // history untouched.
    CReferenceDlg dialog(this);
    dialog.Book = m_book;
    dialog.Chapter = m_chapter;
    dialog.Verse = m_verse;
    dialog.SourceTextType = m_sourceTextType;
    dialog.Document = m_doc;
    dialog.MayChangeSourceText = TRUE;
    if (dialog.DoModal() != IDOK)
        return;
    StoreDevelopmentReference(TRUE);
    ResetGridScroll();
    const int oldType = m_sourceTextType;
    m_book = dialog.Book;
    m_chapter = dialog.Chapter;
    m_verse = dialog.Verse;
    m_sourceTextType = dialog.SourceTextType;
    // Holds for the reference text alone: 1 in single-sentence mode, else 0. It goes to -1 below,
    // before the verse is loaded.
    m_sentenceIndex = m_singleSentence ? 1 : 0;
    // The fonts and grid layout are made again for any change of type, the library tree only for a
    // change of language: 1 to 2 stays Greek, while 2 to 4 goes from Greek to English and rebuilds
    // it.
    if (m_sourceTextType != oldType) {
        CreateDisplayFonts();
        ComputeGridLayout();
        if (SourceLanguage(m_sourceTextType) != SourceLanguage(oldType))
            BuildLibraryTree();
    }
    RedrawReferenceText();
    m_doc->SetDevelopmentReference(m_book, m_chapter, m_verse, m_sourceTextType);
    m_sentenceIndex = -1;
    m_doc->CurrentSentence = -1;
    FinishMove();
    if (CWnd* generate = GetDlgItem(IDC_DV_GENERATE))
        generate->SetFocus();
}

// The two histories act as stacks with their newest entries facing each other: back grows at its
// end, forward at its front. OnHistoryBack and OnHistoryForward take entries from those same ends,
// so the sides must not be swapped.
void CSystemDevelopmentView::StoreDevelopmentReference(BOOL toBack)
{
    if (!m_doc)
        return;
    if (toBack) {
        m_doc->DevelopmentBackHistory += FormatHistoryEntry();
        EnableItem(*this, IDC_DV_HISTORY_BACK, TRUE);
    } else {
        m_doc->DevelopmentForwardHistory = FormatHistoryEntry() + m_doc->DevelopmentForwardHistory;
        EnableItem(*this, IDC_DV_HISTORY_FORWARD, TRUE);
    }
}

void CSystemDevelopmentView::OnHistoryBack()
{
    if (!m_doc || m_doc->DevelopmentBackHistory.IsEmpty())
        return;
    // The current place goes onto the other stack first, so that Forward can return to it.
    StoreDevelopmentReference(FALSE);
    // A reference, so the assignments below shorten the document's own history.
    CString& back = m_doc->DevelopmentBackHistory;
    // The last entry: after the "~" that ends the one before it.
    CString body = back;
    if (body.Right(1) == u"~")
        body = body.Left(body.GetLength() - 1);
    // For "4|11|1|3~4|11|1|4~" the closing "~" is off, the cut falls at index 8, the entry is
    // "4|11|1|4" and "4|11|1|3~" remains. With a single entry the cut is -1, so the entry is the
    // whole text and nothing remains.
    const int cut = body.ReverseFind(u'~');
    const CString entry = body.Mid(cut + 1);
    back = back.Left(cut + 1);
    if (back.IsEmpty())
        EnableItem(*this, IDC_DV_HISTORY_BACK, FALSE);
    GoToReference(entry);
}

void CSystemDevelopmentView::OnHistoryForward()
{
    if (!m_doc || m_doc->DevelopmentForwardHistory.IsEmpty())
        return;
    StoreDevelopmentReference(TRUE);
    CString& forward = m_doc->DevelopmentForwardHistory;
    // The newest entry stands first: "4|11|1|4~4|11|1|5~" yields "4|11|1|4" and keeps "4|11|1|5~".
    // Text without a "~" is taken whole and leaves the history empty.
    const int end = forward.Find(u'~');
    const CString entry = end < 0 ? forward : forward.Left(end);
    forward = end < 0 ? CString() : forward.Mid(end + 1);
    if (forward.IsEmpty())
        EnableItem(*this, IDC_DV_HISTORY_FORWARD, FALSE);
    GoToReference(entry);
}

void CSystemDevelopmentView::GoToReference(const CString& entry)
{
    if (!m_doc)
        return;
    // Fields that the entry lacks stay 0. "4|11|1" fills three of them, the loop stops as start
    // passes the end, and the verse 0 becomes 1 below.
    int fields[4] = {0, 0, 0, 0};
    for (int i = 0, start = 0; i < 4 && start <= entry.GetLength(); ++i) {
        int end = entry.Find(u'|', start);
        if (end < 0)
            end = entry.GetLength();
        fields[i] = _wtoi(entry.Mid(start, end - start));
        start = end + 1;
    }
    m_sourceTextType = fields[0];
    m_book = fields[1];
    m_chapter = fields[2];
    m_verse = fields[3] <= 0 ? 1 : fields[3];
    m_sentenceIndex = m_singleSentence ? 1 : 0;
    ResetGridScroll();
    RedrawReferenceText();
    m_doc->SetDevelopmentReference(m_book, m_chapter, m_verse, m_sourceTextType);
    m_doc->CurrentSourceTextType = m_sourceTextType;
    m_sentenceIndex = -1;
    m_doc->CurrentSentence = -1;
    FinishMove();
}

void CSystemDevelopmentView::OnAnalysisNotes()
{
    if (!m_doc)
        return;
    // The callback captures by reference and reads the members when OpenTool calls it, so the
    // notes open on the verse current at that moment. FinishMove also comes through here.
    OpenTool(OpenerWindow::AnalysisNotes, 10, [&](OpenerInputs& in) {
        in.book = m_book;
        in.chapter = m_chapter;
        in.verse = m_verse;
        in.sourceTextType = m_sourceTextType;
        in.kind = 1;
        in.mayEdit = m_accessCode == MaintainerAccessCode();
        in.mode = in.mayEdit ? 1 : 0;
    });
}

void CSystemDevelopmentView::OnAnalyzer()
{
    m_runMode = 1;
    UpdateData(FALSE);
    for (UINT id : {IDC_DV_GENERATOR_MODE, IDC_DV_ANALYZER_MODE})
        if (CWnd* radio = GetDlgItem(id))
            radio->Invalidate(TRUE);
    // Recorded here because StartMyExamples replaces the reference members and then the document's
    // reference.
    if (m_doc)
        m_doc->DevelopmentBackHistory += FormatHistoryEntry();
    StartMyExamples();
    // PropositionAnalysisView is a replaceable call that may be unset, so it is tested before use.
    if (PropositionAnalysisView && m_doc)
        PropositionAnalysisView(*m_doc);
}

void CSystemDevelopmentView::StartMyExamples()
{
    if (!m_doc)
        return;
    CQM1Doc& doc = *m_doc;
    doc.ShowWaitCursor();
    // Noted before SwitchToAnalyzerProject, further down, can change the current language.
    doc.PreviousLanguage = doc.CurrentLanguage;
    m_sourceTextType = doc.CurrentSourceTextType;
    doc.GetDevelopmentReference(&m_book, &m_chapter, &m_verse, m_sourceTextType);
    int chosen = 0;
    // Finds the first verse without source text: if 1 to 3 are filled, 4 is chosen. When all 500
    // are filled chosen stays 0, and the message and the fallback to verse 1 follow.
    for (int verse = 1; verse <= kMyExamplesVerses && chosen == 0; ++verse) {
        CString text;
        doc.GetSourceVerse(text, kMyExamplesBook, 1, verse, kMyExamples, FALSE);
        if (text.IsEmpty())
            chosen = verse;
    }
    if (chosen == 0) {
        AfxMessageBox(u"All of the verses in My Examples have been used.  Therefore My Examples 1:1 will be "
                      u"selected.");
        chosen = 1;
    }
    // If the switch below does not happen, this selection and reference are the ones that stand.
    doc.SelectSourceText(kMyExamples);
    doc.SetDevelopmentReference(kMyExamplesBook, 1, chosen, kMyExamples);
    // The examples stay this project's: the analysis view reads and saves
    // them there and returns to it when it is left.
    doc.MyExamplesProject = doc.CurrentLanguage;
    if (doc.SwitchToAnalyzerProject()) {
        // The reload read the Analyzer project's own source text and
        // references: the analysis view opens on the chosen example.
        doc.SelectSourceText(kMyExamples);
        doc.SetDevelopmentReference(kMyExamplesBook, 1, chosen, kMyExamples);
    }
    doc.ShowArrowCursor();
}

// ---- view options ----

void CSystemDevelopmentView::OnShowMorphemes()
{
    // Brings the check box into its member first, since the redisplay works from the members.
    UpdateData(TRUE);
    RedisplayStructure(m_wordCount);
    ClearStructureGrid();
}

void CSystemDevelopmentView::OnEmbedGlosses()
{
    UpdateData(TRUE);
    if (m_doc)
        m_doc->DisplayGlossesInGeneratedText = m_embedGlosses;
    ShowTargetText();
    if (m_showSavedText == 1)
        ShowSavedTranslation();
    // The ignored stretches stay marked in the new text.
    for (int i = 0; i < kIgnoreSlots; ++i) {
        // A negative start marks a free slot.
        if (m_ignoredTargetStarts[i] < 0)
            continue;
        // The adjustment is made on the working pair, so the slots keep their unadjusted positions
        // and can be used again at the next toggle.
        m_targetSelStart = m_ignoredTargetStarts[i];
        m_targetSelEnd = m_ignoredTargetEnds[i];
        AdjustSelectionForFontTags(m_targetSelStart, m_targetSelEnd);
        ColorTextRange(m_targetSelStart, m_targetSelEnd, m_targetTextEdit, 2);  // teal
    }
}

void CSystemDevelopmentView::OnShowTree()
{
    UpdateData(TRUE);
    ResetGridScroll();
    ComputeGridLayout();
    // When the source is shown the verse is loaded afresh; otherwise the structure already held is
    // laid out again under the new grid layout.
    if (m_sourceShown == 1) {
        ReloadVerse();
    } else {
        RedisplayStructure(m_wordCount);
        ClearStructureGrid();
    }
}

void CSystemDevelopmentView::OnGrammarOptionsChanged()
{
    UpdateData(TRUE);
    ResetSelection();
    // The sentence mode's handler sets the sentence controls up and loads
    // the verse.
    OnSingleSentence();
}

void CSystemDevelopmentView::OnSingleSentence()
{
    UpdateData(TRUE);
    if (m_doc)
        m_doc->SetFlagProperty(8, m_singleSentence);
    ShowSpinControls();
    // The sentence edit and spin work in the mode, however it was entered;
    // the spin's range is set again from the verse as it is loaded.
    EnableSentenceSpin();
    // View and document both go back to -1 before the reload, so that neither holds a sentence
    // chosen under the former mode.
    m_sentenceIndex = -1;
    if (m_doc)
        m_doc->CurrentSentence = -1;
    ReloadVerse();
    FormatReferenceText();
    UpdateData(FALSE);
    ClearWordHighlights();
    ApplyDisplayColors();
    m_structureGrid.GetRows().SetProp19(2, 0);
    if (m_doc)
        m_doc->GeneratedText.Empty();
    ArrangeControls();
    ShowTargetText();
}

void CSystemDevelopmentView::OnShowGrammarLibrary()
{
    UpdateData(TRUE);
    // The library and the tool buttons take turns: showing one disables the other.
    EnableControls(!m_showGrammarLibrary);
    if (m_screenArrangement > 0 && m_doc) {
        int width = 0, height = 0;
        m_doc->GetMonitorSize(width, height);
        const int gridHeight = m_doc->GetIntProperty(m_singleSentence ? 3 : 4);
        const int hidden = m_showGrammarLibrary ? 0 : 1;
        // On a 1920 by 1080 screen with a grid height of 300, the grammar tree starts at 336. With
        // the library shown it is 255 high and ends at 591, and the library runs from 595 to 915.
        // Hidden, it is 455 high and ends at 791, and the library's place is 795 to 915. The 200
        // and the heights 120 and 320 belong together: changing one alone moves the shared bottom
        // edge.
        m_grammarTree.MoveWindow(width - 501, gridHeight + 36, 491, height + 200 * hidden - gridHeight - 525);
        m_libraryTree.MoveWindow(width - 501, height + 200 * hidden - 485, 491, hidden ? 120 : 320);
    }
    if (m_doc)
        m_doc->CurrentHelpTopic = kDevelopmentHelpTopic;
}

void CSystemDevelopmentView::EnableControls(BOOL enable)
{
    static constexpr UINT ids[] = {1909, 1485, 1287, 1264, 1231, 1486, 1905, 1546, 1010, 1487, 1488, 1547,
                                   1232, 1233, 1011, 1346, 1347, 1348, 1349, 1468, 1469, 1470, 1471};
    for (UINT id : ids) {
        CWnd* control = GetDlgItem(id);
        if (!control)
            continue;
        control->EnableWindow(enable);
        // Disabled controls are shrunk to one pixel in the corner, out of the library's way.
        // ArrangeControls lays the controls out again when they are enabled.
        if (!enable)
            control->MoveWindow(1, 1, 1, 1);
    }
    if (enable) {
        if (m_libraryTree.GetSafeHwnd())
            m_libraryTree.ShowWindow(SW_HIDE);
        // Comes after the loop, which has enabled every listed control; greying the missing tools
        // any earlier would be undone by it.
        ArrangeControls();
        // The buttons whose windows are not there stay greyed.
        GreyMissingTools();
    } else if (m_libraryTree.GetSafeHwnd()) {
        m_libraryTree.ShowWindow(SW_SHOW);
    }
    // Either way the picked group and rule are forgotten, so a double-click acts on no group until
    // an item is selected again.
    m_libraryGroup = 0;
    m_libraryRule = 0;
}

void CSystemDevelopmentView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    (void)nPos;
    (void)pScrollBar;
    if (nSBCode == SB_ENDSCROLL)
        return;
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_DV_SENTENCE_SPIN));
    // Several scroll messages can arrive for one position; the verse is reloaded only when the
    // spin has really moved to another sentence.
    if (spin && spin->GetSafeHwnd() && spin->GetPos() != m_sentenceIndex) {
        m_sentenceIndex = spin->GetPos();
        if (m_doc)
            m_doc->CurrentSentence = m_sentenceIndex;
        m_selectedWord = -1;
        m_savedSelectedWord = -1;
        ReloadVerse();
        m_structureGrid.GetRows().SetProp19(2, 0);
        if (m_doc)
            m_doc->GeneratedText.Empty();
        ShowTargetText();
        FormatReferenceText();
    }
    UpdateData(FALSE);
}

void CSystemDevelopmentView::ShowSpinControls()
{
    ShowItem(*this, IDC_DV_SENTENCE_SPIN, m_singleSentence);
    ShowItem(*this, IDC_DV_SENTENCE_EDIT, m_singleSentence);
}

void CSystemDevelopmentView::UpdateAlternativeAnalysesButton()
{
    if (m_sourceTextType == 4 && m_doc && VerseIsHeld(FALSE)) {
        m_alternativesBitmap = VerseHasAlternativeAnalyses() ? IDB_DV_HAS_ALTERNATIVES : IDB_DV_NO_ALTERNATIVES;
        ShowItem(*this, IDC_DV_ALTERNATIVE_ANALYSES, TRUE);
        ShowBitmap(*this, IDC_DV_ALTERNATIVE_ANALYSES, m_alternativesBitmap);
        ShowItem(*this, IDC_DV_NO_ALTERNATIVE_ANALYSES, FALSE);
        EnableItem(*this, IDC_DV_IMPLICIT_INFO, TRUE);
    } else {
        ShowItem(*this, IDC_DV_ALTERNATIVE_ANALYSES, FALSE);
        ShowItem(*this, IDC_DV_NO_ALTERNATIVE_ANALYSES, TRUE);
        EnableItem(*this, IDC_DV_NO_ALTERNATIVE_ANALYSES, FALSE);
        EnableItem(*this, IDC_DV_IMPLICIT_INFO, FALSE);
    }
}

// ---- setup and language ----

void CSystemDevelopmentView::OnSetup()
{
    if (!m_doc)
        return;
    // The settings as they were before the sheet opens and can change them.
    m_savedScreenArrangement = m_screenArrangement;
    m_savedEmbedGlosses = m_embedGlosses;
    m_savedBriefGlosses = m_showBriefGlosses;
    m_savedGridFontSize = m_doc->GetIntProperty(m_singleSentence ? 3 : 4);
    OpenTool(OpenerWindow::SetupSheet, 18, {});
}

void CSystemDevelopmentView::OnSelectLanguage()
{
    if (!m_doc)
        return;
    if (!SelectLanguageDialog) {
        AfxMessageBox(u"Select a Language is not available here.");
        return;
    }
    const CString before = m_doc->CurrentLanguage;
    // Cancelling and choosing the same language both end here, with the windows and the view left
    // as they are.
    if (!SelectLanguageDialog(*m_doc) || m_doc->CurrentLanguage == before)
        return;
    m_doc->GeneratedText.Empty();
    ShowTargetText();
    m_imageList.DeleteImageList();
    // The project's windows are made again for the new language.
    static constexpr OpenerWindow remade[] = {
        OpenerWindow::RestructuringRule, OpenerWindow::AgreementRule, OpenerWindow::SpelloutRule,
        OpenerWindow::CliticRule, OpenerWindow::MovementRule, OpenerWindow::PhraseStructureRule,
        OpenerWindow::MorphophonemicRule, OpenerWindow::FindReplaceRule, OpenerWindow::GrammarWizard,
        OpenerWindow::SpeechStyles, OpenerWindow::TenseAspectMood, OpenerWindow::RelativeClause,
        OpenerWindow::ThingThingRelationships, OpenerWindow::SetupSheet,
        OpenerWindow::EditDeepFeatureValues, OpenerWindow::SemanticDomainNames,
        OpenerWindow::SearchGrammar, OpenerWindow::LexicalRules, OpenerWindow::WordList};
    for (OpenerWindow tool : remade) {
        auto& window = ToolWindow(tool);
        // The window goes before reset() releases the object that wraps it. Empty slots are passed
        // over.
        if (window)
            window->DestroyWindow();
        window.reset();
    }
    // A second pass, so that every old window is gone before the first new object is made.
    for (OpenerWindow tool : remade)
        ToolWindow(tool) = CWindowOpeners::Make(tool);
    // Another project: a text it lacks is its own to say.
    m_heldVerse.Empty();
    m_unheldVerseSaid.Empty();
    m_unreadableVerse.Empty();
    // Runs after the remembered verses are emptied, so that nothing noted for the former project
    // carries over into the new one.
    InitializeView();
    ResetGridScroll();
}

void CSystemDevelopmentView::OnHiddenButton()
{
}

// ---- tool buttons ----

void CSystemDevelopmentView::OnEditedRulesList()
{
    if (!m_doc)
        return;
    CSelectRuleToEditDlg dialog(this);
    dialog.Document = m_doc;
    dialog.Mode = 2;
    dialog.DoModal();
}

void CSystemDevelopmentView::OnSearchSemanticRepresentations()
{
    int category = 0;
    // No category means no search: the window is not opened.
    if (!AskStructureSearchCategory(this, m_doc, category))
        return;
    OpenTool(OpenerWindow::SearchForStructures, 0, [&](OpenerInputs& in) {
        in.category = category;
        in.mode = 1;
    });
}

BOOL CSystemDevelopmentView::OpenTool(OpenerWindow tool, int code,
                                      const std::function<void(OpenerInputs&)>& setUp)
{
    if (!m_doc)
        return FALSE;
    // Must be read before Show, after which the window exists in any case. It keeps the origin of
    // an editor already open from being overwritten.
    const bool wasOpen = ToolWindow(tool) && ToolWindow(tool)->HasWindow();
    const BOOL shown = CWindowOpeners::Show(tool, ToolWindow(tool), this, [&](OpenerInputs& in) {
        // Set before setUp runs, so a callback may rely on it. One that assigns a whole
        // OpenerInputs, as the library's double-click does, replaces this value and has to supply
        // the document itself.
        in.doc = m_doc;
        // Callers with nothing to add pass {}, which makes an empty function; calling it untested
        // would throw.
        if (setUp)
            setUp(in);
    });
    // The close of a rule editor catches up with the rule it was opened for.
    if (shown && !wasOpen)
        RememberEditorOrigin(tool);
    // Code 0 leaves the last tool as it was: opening the grammar wizard after the feature set
    // keeps 19.
    if (shown && code)
        m_lastToolWindow = code;
    return shown;
}

void CSystemDevelopmentView::OnSearchGrammar()
{
    OpenTool(OpenerWindow::SearchGrammar, 21, [](OpenerInputs& in) { in.mode = 0; });
}

void CSystemDevelopmentView::OnGrammarWizard()
{
    OpenTool(OpenerWindow::GrammarWizard, 0, [](OpenerInputs& in) {
        in.mode = 1;
        in.text.Empty();
    });
}

// Rebuilds the grammar tree alone; the library tree is not touched.
void CSystemDevelopmentView::OnRefreshGrammarTree()
{
    BuildGrammarTree();
}

void CSystemDevelopmentView::OnFeatureSet()
{
    OpenTool(OpenerWindow::EditDeepFeatureValues, 19, {});
}

void CSystemDevelopmentView::OnExportGrammarButton()
{
    OpenTool(OpenerWindow::ExportGrammarOptions, 25, {});
}

void CSystemDevelopmentView::OnAlternativeAnalyses()
{
    OpenTool(OpenerWindow::AlternateAnalyses, 11, [this](OpenerInputs& in) {
        in.mode = 0;
        in.book = m_book;
        in.chapter = m_chapter;
        in.verse = m_verse;
        in.sourceTextType = m_sourceTextType;
    });
}

void CSystemDevelopmentView::OnImplicitInfo()
{
    if (!m_doc || !ImplicitInfoDialog)
        return;
    // A false result leaves the loaded verse and its generated text alone.
    if (!ImplicitInfoDialog(*m_doc))
        return;
    ReloadVerse();
    // The generated text came from the analysis before the change, so it is emptied before the
    // target text is shown again.
    m_doc->GeneratedText.Empty();
    ShowTargetText();
}

void CSystemDevelopmentView::OnComplexConcepts()
{
    OpenTool(OpenerWindow::SemanticDomainNames, 20, [](OpenerInputs& in) { in.mode = 10; });
}

void CSystemDevelopmentView::OnOtherGrammars()
{
    OpenTool(OpenerWindow::LexicalRules, 22, [](OpenerInputs& in) { in.mode = 5; });
}
