// Saving the verse and moving to another one, the structure search, the
// Cancel button, and what the generator asks of the view while it runs.
#include "docshared/MultipleTextsDlg.h"
#include "docshared/ReferenceDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "openers/WindowOpeners.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

void CUtilitiesView::OnSaveAnalysis() { ValidateAndSaveVerse(); }

BOOL CUtilitiesView::AskToSaveBeforeLeaving()
{
    RestoreTakenWords();
    if (!VerseEdited)
        return TRUE;
    if (AfxMessageBox(u"You edited this verse.  Do you want to save it?", MB_YESNO) != IDYES)
        return TRUE;
    // A save that failed has said why; the verse stays with its edits.
    return ValidateAndSaveVerse() != 0;
}

void CUtilitiesView::OnNextVerse()
{
    if (!Document || !AskToSaveBeforeLeaving())
        return;
    CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
    ShowSteppedVerse();
}

void CUtilitiesView::OnPreviousVerse()
{
    if (!Document || !AskToSaveBeforeLeaving())
        return;
    CReferenceUtils::PreviousVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
    ShowSteppedVerse();
}

void CUtilitiesView::ShowSteppedVerse()
{
    CurrentPart = 1;
    ReferenceText = CReferenceUtils::FormatReferenceWithPart(CurrentBook, CurrentChapter, CurrentVerse, CurrentPart,
                                                             SourceTextType, SingleSentenceMode, Document);
    UpdateData(FALSE);
    Document->SetDevelopmentReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType);
    RedrawVerseFromTop();
    InitPropositionSpin();
}

void CUtilitiesView::OnSelectReference()
{
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    if (CompareChecked) {
        // The list of verses to compare; the verse shown stays.
        CMultipleTextsDlg passages(this);
        passages.Mode = 4;
        passages.Document = &d;
        passages.DoModal();
        ReferenceText = FormatVerseList(d.GetPassageList(4));
        UpdateData(FALSE);
        return;
    }
    if (!AskToSaveBeforeLeaving())
        return;
    CReferenceDlg dialog(this);
    dialog.Book = CurrentBook;
    dialog.Chapter = CurrentChapter;
    dialog.Verse = CurrentVerse;
    dialog.SourceTextType = SourceTextType;
    dialog.Document = &d;
    dialog.MayChangeSourceText = TRUE;
    if (dialog.DoModal() == IDOK) {
        const int oldType = SourceTextType;
        CurrentBook = dialog.Book;
        CurrentChapter = dialog.Chapter;
        CurrentVerse = dialog.Verse;
        SourceTextType = dialog.SourceTextType;
        // Each source text has its own font.
        if (SourceTextType != oldType)
            CreateFonts();
        ShowCurrentReference(TRUE);
    }
    LastClickedWord = -1;
}

void CUtilitiesView::ShowCurrentReference(BOOL record)
{
    ReferenceText =
        CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
    UpdateData(FALSE);
    if (CWnd* field = GetDlgItem(IDC_PA_REFERENCE_TEXT))
        field->UpdateWindow();
    if (record)
        Document->SetDevelopmentReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType);
    RedrawVerse();
    UpperGrid.GetRows().SetProp19(2, 0);
}

void CUtilitiesView::GoToCurrentReference()
{
    // The walk is over: a stage left running would let later saves of the
    // shown verse skip their case-frame, structure and integrity checks.
    StageRunning = FALSE;
    CurrentBook = PassageCurrentBook;
    CurrentChapter = PassageCurrentChapter;
    CurrentVerse = PassageCurrentVerse;
    ShowCurrentReference(TRUE);
}

int CUtilitiesView::FindQuoteBegin(int from)
{
    const CQM1Doc& d = *Document;
    for (;;) {
        const int count = std::min<int>(WordCount, static_cast<int>(d.TranslationSourceWords.GetSize()));
        for (int i = std::max(from, 0); i < count; ++i)
            if (d.TranslationSourceWords.GetAt(i).Left(11) == u"-QuoteBegin")
                return i;
        int book = CurrentBook, chapter = CurrentChapter, verse = CurrentVerse;
        CReferenceUtils::NextVerse(book, chapter, verse, SourceTextType, Document);
        // The last verse of a one-book text steps round to its first.
        if (book != CurrentBook || chapter < CurrentChapter || (chapter == CurrentChapter && verse <= CurrentVerse))
            return -1;
        CurrentChapter = chapter;
        CurrentVerse = verse;
        ShowCurrentReference(FALSE);
        from = 0;
    }
}

void CUtilitiesView::OnSearchVerses()
{
    int category = 0;
    if (!AskStructureSearchCategory(this, Document, category))
        return;
    // An open search keeps its window and takes the new category.
    CWindowOpeners::Show(OpenerWindow::SearchForStructures, m_structureSearch, this, [&](OpenerInputs& in) {
        in.doc = Document;
        in.category = category;
        in.mode = 2;
    });
}

void CUtilitiesView::OnSingleSentence()
{
    if (!Document)
        return;
    UpdateData(TRUE);
    InitPropositionSpin();
    ReferenceText = CReferenceUtils::FormatReferenceWithPart(CurrentBook, CurrentChapter, CurrentVerse, CurrentPart,
                                                             SourceTextType, SingleSentenceMode, Document);
    UpdateData(FALSE);
    ClearTraceWordColors();
    ColorMatchingBoundaries();
    if (SingleSentenceMode) {
        FindCurrentProposition();
        HighlightPropositionText();
    }
    ResetVerseGridRows();
}

void CUtilitiesView::OnCancelButton()
{
    CancelRequested = TRUE;
    ++m_cancelClicks;
}

int CUtilitiesView::PumpMessages()
{
    // Only the Cancel button's mouse messages are taken; whether one was
    // is told by its handler having run.
    const int before = m_cancelClicks;
    AfxPumpMouseMessagesFor(GetDlgItem(IDC_PA_CANCEL), [&] { return m_cancelClicks != before; });
    if (m_cancelClicks == before)
        return 0;
    Document->ShowWaitCursor();
    return CancelRequested;
}

void CUtilitiesView::ShowRuleProgress(int ruleType, int, int group, int rule)
{
    ShowTraceRulePosition(static_cast<unsigned>(std::max(ruleType, 0)), group, rule);
}

void CUtilitiesView::RedisplayStructure(int wordCount)
{
    LayOutVerse(wordCount);
    ResetVerseGridRows();
}

GrammarSpyChoice CUtilitiesView::ShowGrammarSpyStep(const GrammarSpyStep& step)
{
    GrammarSpyChoice choice;
    StepMode = TRUE;
    TerminateRun = FALSE;
    ShowStepPrompt(step.Message, step.Extra);
    choice.NextStep = StepMode;
    choice.Terminate = TerminateRun;
    return choice;
}
