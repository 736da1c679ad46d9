// Generate and Save of the Proposition Analysis view: the shown verse's
// analysis checked and stored, target text generated from it as a check and
// stored for the current audience.
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

// Puts the verse's analysis through checking, rule-driven generation and storage, and leaves the
// view showing the same analysis beside the new text. Generation starts only if
// ValidateAndSaveVerse succeeds and no stop was requested. The generator works in the document's
// shared token arrays, so the shown tokens are copied to the Lower arrays first and written back
// afterwards. OnSave stores d.GeneratedText, so it must come after the rules have run, and
// RedrawVerseFromTop must follow the restoring loop.
void CUtilitiesView::OnGenerate()
{
    CQM1Doc& d = *Document;
    AnalysisWaitCursor cursor(d);
    // Cleared first, because the flag is tested below to tell a stop during the check from an
    // analysis that failed it.
    CaseFrameStopRequested = FALSE;
    if (!ValidateAndSaveVerse()) {
        if (!CaseFrameStopRequested)
            AfxMessageBox(u"The translation will not be generated because something in the analysis needs to be "
                          u"corrected.");
        return;
    }
    if (CaseFrameStopRequested)
        return;
    HidePopups();
    // The rules are read afresh: another copy of the program may have changed them.
    d.RestructuringRulesChanged = TRUE;
    d.GeneratedText.Empty();
    InfoLineText.Empty();
    UpdateData(FALSE);
    RepaintNow(InfoLineEdit);

    // The analysis as shown, put back after the generator has rewritten the
    // working arrays.
    const int count = std::clamp(WordCount, 0, kMaxTokens);
    // The same count bounds the restoring loop, so tokens beyond kMaxTokens are neither copied nor
    // put back.
    for (int i = 0; i < count; ++i) {
        LowerSourceWords.SetAtGrow(i, d.TranslationSourceWords.GetAt(i));
        LowerFeatures.SetAtGrow(i, d.TranslationFeatures.GetAt(i));
        LowerTargetWords.SetAtGrow(i, d.TranslationTargetWords.GetAt(i));
    }
    CTesselUtils tessel;
    const BOOL myExamples =
        !d.MyExamplesProject.IsEmpty() && SourceTextType == kMyExamplesType && CurrentBook == kMyExamplesBook;
    int n = myExamples ? tessel.LoadVerseFromDocumentText(d.MyExamplesProject, CurrentVerse, &d, FALSE, FALSE, FALSE)
                       : tessel.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d, FALSE,
                                          FALSE, FALSE);
    CExecuteRules engine;
    engine.Document = &d;
    engine.Window = this;
    engine.CallbacksToAnalysisView = TRUE;
    n = engine.PreprocessVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, n, FALSE, FALSE, FALSE);
    engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, n, SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, FALSE,
                               FALSE, FALSE, FALSE, 0);
    InfoLineText = d.GeneratedText;
    UpdateData(FALSE);
    OnSave();
    ShowTraceRulePosition(0, 0, 0);
    for (int i = 0; i < count; ++i) {
        d.TranslationSourceWords.SetAt(i, LowerSourceWords.GetAt(i));
        d.TranslationFeatures.SetAt(i, LowerFeatures.GetAt(i));
        d.TranslationTargetWords.SetAt(i, LowerTargetWords.GetAt(i));
        // The history is blanked rather than restored, so lines left by the rules just run don't
        // stand against the restored words.
        d.TranslationHistory.SetAt(i, CString());
    }
    RedrawVerseFromTop();
    if (CWnd* reanalyze = GetDlgItem(IDC_PA_REANALYZE))
        reanalyze->EnableWindow(
            !d.GetManualAnalysis(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType).IsEmpty());
    InfoLineText = d.GeneratedText;
    UpdateData(FALSE);
    if (SingleSentenceMode)
        HighlightPropositionText();
}

// The lower grid is handled only in transfer rules mode, after OnAnalysisChanged. The last clicked
// word is forgotten, since -1 is no token index.
void CUtilitiesView::RedrawVerseFromTop()
{
    RedrawVerse();
    UpperGrid.GetRows().SetProp19(2, 0);
    if (TransferRulesMode) {
        OnAnalysisChanged();
        LowerGrid.GetRows().SetProp19(2, 0);
    }
    LastClickedWord = -1;
}

// Files the text under the audience current at the moment of the call, then disables the Save
// button if the window has one.
void CUtilitiesView::OnSave()
{
    CQM1Doc& d = *Document;
    d.SaveTargetVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse, d.CurrentAudience, d.GeneratedText,
                      FALSE);
    if (CWnd* save = GetDlgItem(IDC_PA_SAVE))
        save->EnableWindow(FALSE);
}
