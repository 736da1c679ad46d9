// The passage and the stages of the analyzer that walk it: Stage 2
// completes each verse's Stage-1 token list and generates it, Stage 3 checks
// the verbs' case frames.
#include "docshared/StartEndBookDlg.h"
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "openers/WindowOpeners.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

// Both ends are formatted under SourceTextType, so the text type and the two references have to be
// in place before this is called.
CString CUtilitiesView::PassageRangeText()
{
    return CReferenceUtils::FormatReference(PassageStartBook, PassageStartChapter, PassageStartVerse, SourceTextType,
                                            Document) +
           u" - " +
           CReferenceUtils::FormatReference(PassageEndBook, PassageEndChapter, PassageEndVerse, SourceTextType,
                                            Document);
}

// Sets the member along with the control, so a later UpdateData(FALSE) does not bring back an
// older text.
void CUtilitiesView::ShowPassageText(const CString& text)
{
    PassageText = text;
    if (CWnd* field = GetDlgItem(IDC_PA_PASSAGE_TEXT)) {
        field->SetWindowText(text);
        RepaintNow(*field);
    }
}

// Reads the PassageCurrent fields, the walk's own position. CurrentBook, CurrentChapter and
// CurrentVerse may still name the verse shown before, since the stages move them later.
void CUtilitiesView::ShowWalkReference()
{
    ReferenceText = CReferenceUtils::FormatReference(PassageCurrentBook, PassageCurrentChapter, PassageCurrentVerse,
                                                     SourceTextType, Document);
    if (CWnd* field = GetDlgItem(IDC_PA_REFERENCE_TEXT)) {
        field->SetWindowText(ReferenceText);
        RepaintNow(*field);
    }
}

// Moves the walk one verse on and returns TRUE, or returns FALSE when it has to stop: at the end
// verse, after Cancel, or when the end was missed. In the first two cases the position stays on
// the verse just worked on; after a wrap it is back at the start. A passage of one verse gives
// FALSE at the first call.
BOOL CUtilitiesView::AdvanceWalk()
{
    if (PassageCurrentBook == PassageEndBook && PassageCurrentChapter == PassageEndChapter &&
        PassageCurrentVerse == PassageEndVerse)
        return FALSE;
    // Cancel pressed while a verse was worked on ends the walk before the next.
    PumpMessages();
    // Tested after the pump, because a waiting click on Cancel is not handled until the messages
    // are.
    if (CancelRequested)
        return FALSE;
    CReferenceUtils::NextVerse(PassageCurrentBook, PassageCurrentChapter, PassageCurrentVerse, SourceTextType,
                               Document);
    // The walk wraps round at the end of the text: back at the start, the
    // end of the passage is not in it.
    if (PassageCurrentBook == PassageStartBook && PassageCurrentChapter == PassageStartChapter &&
        PassageCurrentVerse == PassageStartVerse) {
        AfxMessageBox(u"The end of the passage, " +
                      CReferenceUtils::FormatReference(PassageEndBook, PassageEndChapter, PassageEndVerse,
                                                       SourceTextType, Document) +
                      u", was not found in this text, so the walk stops here.");
        return FALSE;
    }
    return TRUE;
}

// Puts the walk on the first verse and clears the flags of an earlier one; a leftover
// CancelRequested would end this walk at its first AdvanceWalk. After TRUE the caller has to see
// that StageRunning is cleared on an early exit, as OnStage2 and OnStage3 do.
BOOL CUtilitiesView::StartStageWalk()
{
    if (!AnalyzerCheck())
        return FALSE;
    // A book number below 1 means that no passage has been chosen yet.
    if (PassageStartBook < 1) {
        AfxMessageBox(u"Please specify a passage by clicking the Passage button.");
        return FALSE;
    }
    PassageCurrentBook = PassageStartBook;
    PassageCurrentChapter = PassageStartChapter;
    PassageCurrentVerse = PassageStartVerse;
    StageRunning = TRUE;
    QuietRuleRun = FALSE;
    CancelRequested = FALSE;
    return TRUE;
}

// Puts the passage range back where the progress messages stood. An exit in the middle of a verse
// does not come through here: it clears StageRunning itself and leaves the field as it is.
void CUtilitiesView::EndStageWalk()
{
    StageRunning = FALSE;
    PassageText = PassageRangeText();
    UpdateData(FALSE);
}

void CUtilitiesView::OnPassage()
{
    CStartEndBookDlg range(this);
    range.Document = Document;
    range.ChooseSourceText = TRUE;
    range.SaveRange = TRUE;
    if (range.DoModal() != IDOK)
        return;
    // PassageRangeText formats by the text type and both ends, so they are stored before it is
    // called. Leaving the dialog without OK has kept the former passage and walk position.
    SourceTextType = static_cast<int>(range.SourceText);
    PassageStartBook = PassageCurrentBook = range.StartBook;
    PassageStartChapter = PassageCurrentChapter = range.StartChapter;
    PassageStartVerse = PassageCurrentVerse = range.StartVerse;
    PassageEndBook = range.EndBook;
    PassageEndChapter = range.EndChapter;
    PassageEndVerse = range.EndVerse;
    PassageText = PassageRangeText();
    UpdateData(FALSE);
    if (CWnd* stage1 = GetDlgItem(IDC_PA_STAGE1))
        stage1->SetFocus();
}

// Reads a Stage 1 list into the document's parallel token arrays. After a two-character mark the
// text holds one token a line, as word and label: "man|n-1A" puts "man" in the source words and
// "n-1A" in the features. The split is at the first bar, so a later bar stays in the label.
BOOL CUtilitiesView::LoadStage1Tokens(const CString& stored)
{
    CQM1Doc& d = *Document;
    CString text = stored.Mid(2);
    WordCount = 0;
    while (!text.IsEmpty()) {
        CString line;
        const int end = text.Find(u"\r\n");
        if (end > 0) {
            line = text.Left(end);
            text = text.Mid(end + 2);
        } else {
            // The last line may come without a line end; the rest is then the line, and emptying
            // the text ends the loop.
            line = text;
            text.Empty();
        }
        const int bar = line.Find(u'|');
        if (bar <= 0)
            continue;
        // Tested before the write, so WordCount cannot pass kMaxTokens. A verse of exactly
        // kMaxTokens words loads without the message, since it takes one more token to get here.
        if (WordCount >= kMaxTokens) {
            CString message;
            message.Format(u"This verse holds more than %i words, so only its first %i are analysed.", kMaxTokens,
                           kMaxTokens);
            AfxMessageBox(message);
            break;
        }
        d.TranslationSourceWords.SetAt(WordCount, line.Left(bar));
        d.TranslationFeatures.SetAt(WordCount, line.Mid(bar + 1));
        d.TranslationTargetWords.SetAt(WordCount, CString());
        ++WordCount;
    }
    LayOutVerse(WordCount);
    ClearTraceWordColors();
    ResetVerseGridRows();
    // Clears the slots past WordCount too, or a shorter verse would keep the history of a longer
    // one loaded before it.
    for (int i = 0; i < kMaxTokens; ++i)
        d.TranslationHistory.SetAt(i, CString());
    ThingListRow = 0;
    FillThingListGrid();
    VerseEdited = FALSE;
    UpperGrid.GetRows().SetProp19(2, 0);
    ThingListGrid.GetRows().SetProp19(2, 0);
    UpperHoverWord = -1;
    return TRUE;
}

void CUtilitiesView::OnStage2()
{
    if (!StartStageWalk())
        return;
    CQM1Doc& d = *Document;
    CTesselUtils tessel;
    for (;;) {
        ShowWalkReference();
        VerseText = tessel.GetVerseWords(PassageCurrentBook, PassageCurrentChapter, PassageCurrentVerse,
                                         SourceTextType, &d);
        VerseTextEdit.SetWindowText(VerseText);
        RepaintNow(VerseTextEdit);
        CString stored;
        d.GetSourceVerse(stored, PassageCurrentBook, PassageCurrentChapter, PassageCurrentVerse, SourceTextType,
                         FALSE);
        // Three kinds of stored verse are told apart. One that opens with the \wd \tg markup is
        // shown but otherwise passed over, one that opens with "~~" is a Stage 1 list and is
        // worked on, and anything else, an empty verse included, stops the stage.
        if (stored.Left(12) != u"~\\wd ~\\tg c-") {
            if (stored.Left(2) != u"~~") {
                // The walk ends here, and so does the stage.
                StageRunning = FALSE;
                AfxMessageBox(u"This verse needs to have the Stage 1 analysis performed before you can do Stage 2.");
                return;
            }
            LoadStage1Tokens(stored);
            // The walked verse is the shown one before its rules run: they
            // store its manual choices and rule references by that reference.
            CurrentBook = PassageCurrentBook;
            CurrentChapter = PassageCurrentChapter;
            CurrentVerse = PassageCurrentVerse;
            ShowPassageText(u"Analyzing ...");
            Document->RestructuringRulesChanged = TRUE;
            ExecuteFeatureSettingRules();
            ShowPassageText(u"Generating ...");
            OnGenerate();
        }
        if (!AdvanceWalk())
            break;
    }
    EndStageWalk();
}

// Walks the passage and lets UpdateVerbCaseFrames compare the verbs of each verse with their
// frames.
void CUtilitiesView::OnStage3()
{
    if (!StartStageWalk())
        return;
    ShowPassageText(u"Checking Theta Grids ...");
    for (;;) {
        ShowWalkReference();
        // UpdateVerbCaseFrames writes these three fields into the example it records, so they must
        // name the walked verse before it runs.
        CurrentBook = PassageCurrentBook;
        CurrentChapter = PassageCurrentChapter;
        CurrentVerse = PassageCurrentVerse;
        RedrawVerse();
        UpperGrid.GetRows().SetProp19(2, 0);
        RepaintNow(UpperGrid);
        // A return of 0 without the stop flag means that the argument window was closed or the
        // frame could not be written; the walk then goes on without asking.
        if (!UpdateVerbCaseFrames() && CaseFrameStopRequested) {
            CaseFrameStopRequested = FALSE;
            // After No the walk moves to the next verse, and the verbs after the one that raised
            // the question stay unchecked.
            if (AfxMessageBox(u"Do you want to edit this verse now?", MB_YESNO) == IDYES) {
                SetDlgItemText(IDC_PA_STAGE3, u"Resume");
                StageRunning = FALSE;
                return;
            }
        }
        if (!AdvanceWalk())
            break;
    }
    EndStageWalk();
    SetDlgItemText(IDC_PA_STAGE3, u"Stage 3");
}

// Runs the Stage 1 rules on the walked verse and has the person correct its text until they
// succeed. Returns 1 when the rules went through, even if a repeated word still waits for an
// answer, and 0 when the editor was closed without OK or the run was cancelled.
int CUtilitiesView::RunAnalysisInputText()
{
    CQM1Doc& d = *Document;
    CTesselUtils tessel;
    // The rules record their references for the walked verse; a run that
    // stops leaves the verse shown before it.
    const int shown[] = {CurrentBook, CurrentChapter, CurrentVerse};
    CurrentBook = PassageCurrentBook;
    CurrentChapter = PassageCurrentChapter;
    CurrentVerse = PassageCurrentVerse;
    auto stopped = [&] {
        CurrentBook = shown[0];
        CurrentChapter = shown[1];
        CurrentVerse = shown[2];
        return 0;
    };
    CString text =
        tessel.GetVerseWords(PassageCurrentBook, PassageCurrentChapter, PassageCurrentVerse, SourceTextType, &d);
    // Compares totals: "[a [b]" gives 1 and "a]" gives -1, and either opens the editor before the
    // rules are tried.
    int brackets = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        brackets += text[i] == u'[' ? 1 : text[i] == u']' ? -1 : 0;
    BOOL correct = brackets != 0;
    if (correct) {
        VerseText = text;
        UpdateData(FALSE);
        AfxMessageBox(brackets < 1 ? u"There are more right brackets ']' than left brackets '['.  Please correct this "
                                     u"mismatch."
                                   : u"There are more left brackets '[' than right brackets ']'.  Please correct this "
                                     u"mismatch.");
    }
    for (;;) {
        if (correct) {
            OpenerInputs in;
            in.doc = Document;
            in.mode = 1;
            in.text = text;
            // The word the rules did not recognise, marked where it stands.
            if (UnrecognizedWordPosition >= 0) {
                in.highlightStart = UnrecognizedWordPosition;
                in.highlightEnd = UnrecognizedWordPosition + UnrecognizedWord.GetLength();
            }
            OpenerResults out;
            if (CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, this) != IDOK)
                return stopped();
            text = out.resultText;
            // The corrected text is the verse's own from now on.
            StoreVersePlainText(PassageCurrentBook, PassageCurrentChapter, PassageCurrentVerse, text);
        }
        // The first pass may skip the editor, but a pass that follows failed rules has to open
        // with it, or the same text would fail again without end.
        correct = TRUE;
        VerseText = text;
        VerseTextEdit.SetWindowText(text);
        RepaintNow(VerseTextEdit);
        // Cleared before the run, so a position found when the editor next opens belongs to this
        // run.
        UnrecognizedWordPosition = -1;
        d.SetDevelopmentReference(PassageCurrentBook, PassageCurrentChapter, PassageCurrentVerse, SourceTextType);
        StripUnderscoreMarkers();
        // A run terminated earlier must not end this one at its first test.
        TerminateRun = FALSE;
        const int result = ExecuteFindReplaceRules();
        // Sets VerseText back to the verse as entered, whatever the run has left in it.
        VerseText = text;
        // Success is tested before Cancel, so a run that finished is still saved; AdvanceWalk then
        // ends the walk.
        if (result != 0)
            break;
        // A run stopped by Cancel ends the stage; only failing rules ask
        // for a correction.
        if (CancelRequested)
            return stopped();
    }
    // In mode 26 a repeated word is still open, so saving is left to GoToNextVerse.
    if (EditMode != 26)
        SaveStage1Analysis();
    return 1;
}

void CUtilitiesView::OnStage1()
{
    if (!AnalyzerCheck())
        return;
    // Without a passage this test is passed over, and StartStageWalk asks for one instead.
    if (PassageStartBook >= 1 && SourceTextType == kMyExamplesType) {
        AfxMessageBox(u"Analyzing a passage is not permitted while in the Grammar Introduction.");
        return;
    }
    if (!StartStageWalk())
        return;
    ContinueStageOne();
}

// Goes on from the PassageCurrent fields without resetting them, so it serves both a new walk and
// one that paused at a repeated word. During such a pause StageRunning stays TRUE.
void CUtilitiesView::ContinueStageOne()
{
    for (;;) {
        ShowWalkReference();
        if (!RunAnalysisInputText()) {
            StageRunning = FALSE;
            return;
        }
        if (EditMode == 26)
            return;  // the walk goes on once the repeated word is resolved
        if (!AdvanceWalk())
            break;
    }
    GoToCurrentReference();
    if (CWnd* stage2 = GetDlgItem(IDC_PA_STAGE2))
        stage2->SetFocus();
}

// Takes up a walk that paused in mode 26: it first saves the analysis that RunAnalysisInputText
// left unsaved, then moves on. Advancing first would change the walk position before the save.
void CUtilitiesView::GoToNextVerse()
{
    SaveStage1Analysis();
    if (AdvanceWalk()) {
        ContinueStageOne();
        return;
    }
    GoToCurrentReference();
    if (CWnd* stage2 = GetDlgItem(IDC_PA_STAGE2))
        stage2->SetFocus();
}
