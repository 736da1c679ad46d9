// The verse's English text corrected and stored (Edit Text), the notes of
// the verse and of the source side's topics, and Transfer Rules: the source
// transfer rules of the Greek and Hebrew texts, or for the English texts a
// second grid under the first for comparing a saved and a new analysis.
#include <algorithm>

#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

BOOL CUtilitiesView::ShowsMyExample() const
{
    return Document && !Document->MyExamplesProject.IsEmpty() && SourceTextType == kMyExamplesType &&
           CurrentBook == kMyExamplesBook;
}

void CUtilitiesView::OnEditText()
{
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    const BOOL myExample = ShowsMyExample();
    OpenerInputs in;
    in.doc = &d;
    in.mode = 1;
    if (myExample) {
        in.text = d.GetMyExample(d.MyExamplesProject, CurrentVerse, TRUE);
    } else {
        CTesselUtils tessel;
        in.text = tessel.GetVerseWords(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d);
    }
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, this) != IDOK)
        return;
    // The analysis stays as it is: the person analyses the new text.
    const BOOL stored = myExample ? d.SaveMyExample(d.MyExamplesProject, CurrentVerse, out.resultText, TRUE)
                                  : d.SaveAnalyzedVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType,
                                                        out.resultText, TRUE);
    if (!stored)
        return;
    VerseText = out.resultText.Left(2000);
    UpdateData(FALSE);
    if (CWnd* analyze = GetDlgItem(IDC_PA_ANALYZE))
        analyze->SetFocus();
}

void CUtilitiesView::OnAppendText()
{
    if (!AnalyzerCheck())
        return;
    CQM1Doc& d = *Document;
    OpenerInputs in;
    in.doc = &d;
    in.mode = 1;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, this) != IDOK || out.resultText.IsEmpty())
        return;
    TextBeforeAppend = VerseText;
    VerseText = out.resultText.Left(2000);
    EditMode = -1;
    const int kept = std::clamp(WordCount, 0, kMaxTokens);
    for (int i = 0; i < kept; ++i) {
        LowerSourceWords.SetAtGrow(i, d.TranslationSourceWords.GetAt(i));
        LowerFeatures.SetAtGrow(i, d.TranslationFeatures.GetAt(i));
        LowerTargetWords.SetAtGrow(i, d.TranslationAnalysis.GetAt(i));
        SavedBriefGlosses.SetAtGrow(i, d.TranslationBriefGlosses.GetAt(i));
    }
    TokenCountBeforeAppend = kept;
    AppendTextMode = TRUE;
    QuietRuleRun = FALSE;
    TerminateRun = FALSE;
    Reanalysing = FALSE;
    const int analysed = ExecuteFindReplaceRules();
    if (!AppendTextMode)
        return;  // the feature-setting run has joined the two
    // A run that was cancelled or ended without an analysis leaves the verse
    // as it was, not with the added text's tokens alone.
    if (!analysed || CancelRequested || TerminateRun) {
        RestoreVerseBeforeAppend();
        return;
    }
    // A repeated word waits for the person; the feature-setting run that
    // follows their choice does the joining.
    if (EditMode == 26)
        return;
    CompleteAppendText();
}

void CUtilitiesView::OpenNotes(int kind, int verse)
{
    OpenerInputs in;
    in.doc = Document;
    in.kind = kind;
    in.mode = 1;  // editable
    in.book = CurrentBook;
    in.chapter = CurrentChapter;
    in.verse = verse;
    in.sourceTextType = SourceTextType;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::AnalysisNotes, in, out, this);
}

void CUtilitiesView::OnAnalysisNotes() { OpenNotes(1, CurrentVerse); }

void CUtilitiesView::OnSourceNotes() { OpenNotes(3, 1); }

void CUtilitiesView::OnTransferRules()
{
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    if (SourceTextType <= 3) {
        OpenerInputs in;
        in.doc = &d;
        in.mode = 2;
        in.category = 1;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::LexicalRules, in, out, this);
        return;
    }
    if (!AfxFileExists(GetProgramFolder() + u"EnglishBible.new")) {
        AfxMessageBox(u"Before you can compare verses, there needs to be a database called EnglishBible.new in this "
                      u"directory.");
        return;
    }
    // Every press switches the layout; the rule tree keeps answering its
    // selection changes.
    int w = 0, h = 0;
    d.GetMonitorSize(w, h);
    if (TransferRulesMode) {
        TransferRulesButton.SetState(FALSE);
        TransferRulesMode = FALSE;
        LowerGrid.ShowWindow(SW_HIDE);
        UpperGrid.MoveWindow(10, 80, w - 20, h - 420, TRUE);
        RepaintNow(UpperGrid);
        SetDlgItemText(IDC_PA_PRISTINE, u"Text");
        return;
    }
    TransferRulesButton.SetState(TRUE);
    TransferRulesMode = TRUE;
    const int half = (h - 280) / 2;
    UpperGrid.MoveWindow(10, 79, w - 20, half, TRUE);
    LowerGrid.ShowWindow(SW_SHOW);
    LowerGrid.MoveWindow(10, half + 99, w - 20, half, TRUE);
    for (CDatatbl* grid : {&UpperGrid, &LowerGrid})
        RepaintNow(*grid);
    OnAnalysisChanged();
    SetDlgItemText(IDC_PA_PRISTINE, u"Compare");
}
