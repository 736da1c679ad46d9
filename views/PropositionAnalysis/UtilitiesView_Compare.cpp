// Comparing new analyses with the saved ones: the two-grid layout of
// "Compare", the list of verses whose new analysis differs (kept in the
// ontology database) and the commands of the lower grid's menu on it.
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/TextParts.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

constexpr int kOntologyDifferences = 4;  // the ontology's multiple-texts list
constexpr int kRed = 0xFF;

// The entries of the "," list of differing verses (each followed by ",").
std::vector<CString> SplitDifferenceList(const CString& list)
{
    std::vector<CString> entries = SplitAt(list, u",");
    if (!entries.empty() && entries.back().IsEmpty())
        entries.pop_back();
    return entries;
}

// Per label category: the tag's head, and what a single-word save keeps of
// the label from its "-" on (length) followed by how many empty features.
struct LabelForm {
    int category;
    const char16_t* tagHead;
    int length, dots;
};
constexpr LabelForm kLabelForms[] = {
    {1, u"N", 12, 8},  {2, u"V", 9, 11},  {3, u"A", 4, 5},   {4, u"a", 4, 5},   {5, u"P", 3, 5},   {6, u"C", 3, 5},
    {8, u"r", 3, 5},   {101, u"n", 6, 8}, {102, u"v", 2, 5}, {103, u"j", 3, 4}, {104, u"d", 2, 4}, {105, u"c", 17, 7},
};

}  // namespace

CString CUtilitiesView::LabelRecordTag(CString& label, BOOL cut)
{
    // The label keeps its own prefix (the project's abbreviation or a long
    // one); the tag gets the record's.
    int prefixLength = 0;
    const int category = Document ? Document->GetLabelCategory(label, &prefixLength) : 0;
    for (const LabelForm& form : kLabelForms) {
        if (form.category != category)
            continue;
        const int from = prefixLength - 1;
        const CString kept = cut ? label.Mid(from, form.length) + CString(u'.', form.dots) : label.Mid(from);
        label = label.Left(from) + kept;
        return form.tagHead + kept;
    }
    // A label without a category name in front (the project names none for
    // it) is its tag already; keeping it keeps the record's features.
    return label == u"period" ? CString(u".-") : label;
}

void CUtilitiesView::PlaceCompareGrids(BOOL savedOnTop)
{
    const CompareGridPlaces places = ComparePlaces();
    // While new analyses are made the rules rewrite the upper grid's arrays,
    // so the saved analysis (in the lower grid) is shown on top.
    CDatatbl& top = savedOnTop ? UpperGrid : LowerGrid;
    CDatatbl& bottom = savedOnTop ? LowerGrid : UpperGrid;
    top.MoveWindow(places.left, places.top, places.width, places.height, TRUE);
    bottom.MoveWindow(places.left, places.bottomTop, places.width, places.height, TRUE);
    for (CDatatbl* grid : {&top, &bottom})
        RepaintNow(*grid);
}

void CUtilitiesView::PlaceSingleGrid()
{
    int w = 0, h = 0;
    Document->GetMonitorSize(w, h);
    UpperGrid.MoveWindow(10, 120, w - 20, h - 480, TRUE);
    RepaintNow(UpperGrid);
}

CUtilitiesView::CompareGridPlaces CUtilitiesView::ComparePlaces() const
{
    int w = 0, h = 0;
    Document->GetMonitorSize(w, h);
    // The two grids share the one grid's place (under the verse's text, above
    // the rule tree) with the "Saved Analysis" label above them and the
    // "New Analysis" label between them.
    CompareGridPlaces p;
    p.left = 10;
    p.width = w - 20;
    p.top = 136;
    p.height = std::max(20, (h - 480 - 36) / 2);
    p.labelTop = p.top + p.height + 4;
    p.bottomTop = p.top + p.height + 20;
    return p;
}

void CUtilitiesView::PlaceCompareControls()
{
    auto place = [this](int id) {
        CRect r;
        if (CWnd* control = GetDlgItem(id)) {
            control->GetWindowRect(&r);
            ScreenToClient(&r);
        }
        return r;
    };
    auto move = [this](int id, int x, int y, const CRect& r) {
        if (CWnd* control = GetDlgItem(id))
            control->MoveWindow(x, y, r.Width(), r.Height(), TRUE);
    };
    // The template puts these controls on top of each other: the list, its
    // spin and Analyze take the place of the notes buttons (hidden here) after
    // Single Sentence along the top row, the references controls follow
    // Stage 3 (the rule tree they belong with is hidden).
    const CRect single = place(IDC_PA_SINGLE_SENTENCE);
    const CRect row = place(IDC_PA_REFERENCE);
    const CRect combo = place(IDC_PA_COMPARE_COMBO);
    const CRect spin = place(IDC_PA_GRID_SPIN);
    move(IDC_PA_COMPARE_COMBO, single.right + 6, row.top, combo);
    move(IDC_PA_GRID_SPIN, single.right + 6 + combo.Width() + 2, row.top, spin);
    move(IDC_PA_ANALYZE_HIDDEN, single.right + 6 + combo.Width() + 2 + spin.Width() + 4, row.top,
         place(IDC_PA_ANALYZE_HIDDEN));
    move(IDC_PA_SAVED_ANALYSIS_LABEL, 10, ComparePlaces().top - 15, place(IDC_PA_SAVED_ANALYSIS_LABEL));
    const CRect stage3 = place(IDC_PA_STAGE3);
    // The check box's template width clips its caption.
    CRect check = place(IDC_PA_RECORD_REFERENCES);
    check.right += 24;
    const CRect clear = place(IDC_PA_CLEAR_REFERENCES);
    move(IDC_PA_RECORD_REFERENCES, stage3.right + 15, stage3.top + (stage3.Height() - check.Height()) / 2, check);
    move(IDC_PA_CLEAR_REFERENCES, stage3.right + 15 + check.Width() + 6,
         stage3.top + (stage3.Height() - clear.Height()) / 2, clear);
}

void CUtilitiesView::OnCompare()
{
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    UpdateData(TRUE);
    auto show = [this](int id, BOOL visible) {
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    static constexpr int kCompareControls[] = {IDC_PA_COMPARE_COMBO, IDC_PA_ANALYZE_HIDDEN, IDC_PA_GRID_SPIN,
                                               IDC_PA_RECORD_REFERENCES, IDC_PA_CLEAR_REFERENCES};
    // Editing buttons outside the analysis block that would stand over the
    // lower grid.
    static constexpr int kOverLowerGrid[] = {IDC_PA_INSERT_A_STRUCTURE, IDC_PA_ONTOLOGY, IDC_PA_DIRECT_SPEECH};
    for (int id : kOverLowerGrid)
        show(id, !CompareChecked);
    if (CompareChecked) {
        PlaceCompareControls();
        show(IDC_PA_SAVED_ANALYSIS_LABEL, TRUE);
        LowerGrid.ShowWindow(SW_SHOW);
        PlaceCompareGrids(FALSE);
        if (CWnd* label = GetDlgItem(IDC_PA_NEW_ANALYSIS_LABEL)) {
            label->MoveWindow(10, ComparePlaces().labelTop, 100, 13, TRUE);
            label->ShowWindow(SW_SHOW);
        }
        SetDlgItemText(IDC_PA_REFERENCE, u"Texts");
        for (int id : kCompareControls)
            show(id, TRUE);
        ShowAnalysisButtons(FALSE);
        ReferenceText = FormatVerseList(d.GetPassageList(kOntologyDifferences));
        VerseText.Empty();
        UpdateData(FALSE);
        LayOutVerse(0);
        ClearTraceWordColors();
        ResetVerseGridRows();
        LowerWordCount = 0;
        LayOutLowerVerse(0);
        ClearWordColors();
        ResetLowerGridRows();
        FillCompareVersesCombo();
        return;
    }
    AskAboutDifference(-1);
    LowerGrid.ShowWindow(SW_HIDE);
    PlaceSingleGrid();
    SetDlgItemText(IDC_PA_REFERENCE, u"Reference");
    for (int id : kCompareControls)
        show(id, FALSE);
    show(IDC_PA_SAVED_ANALYSIS_LABEL, FALSE);
    show(IDC_PA_NEW_ANALYSIS_LABEL, FALSE);
    ShowAnalysisButtons(TRUE);
    SourceTextType = d.CurrentSourceTextType;
    d.GetDevelopmentReference(&CurrentBook, &CurrentChapter, &CurrentVerse, SourceTextType);
    ReferenceText = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d);
    UpdateData(FALSE);
    RedrawVerse();
}

void CUtilitiesView::FillCompareVersesCombo()
{
    CompareCombo.ResetContent();
    for (const CString& entry :
         SplitDifferenceList(Document->GetDifferenceReferences(kOntologyDifferences, SourceTextType))) {
        const int first = entry.Find(u':');
        const int second = first < 0 ? -1 : entry.Find(u':', first + 1);
        if (second < 0)
            continue;
        const int type = _ttoi(entry.Left(first));
        const int book = _ttoi(entry.Mid(first + 1, second - first - 1));
        CompareCombo.AddString(CReferenceUtils::GetBookName(book, type, Document) + u" " + entry.Mid(second + 1));
    }
}

int CUtilitiesView::LoadLowerVerse(const CString& analysedVerse)
{
    if (analysedVerse.IsEmpty())
        return 0;
    CString text = analysedVerse.Mid(1);
    if (const int list = CTesselUtils::FindAfterStart(text, u"~|"); list >= 0)
        text = text.Left(list + 1);
    CTesselUtils tessel;
    int count = 0;
    for (const CString& record : CTesselUtils::CutRecords(text)) {
        // The lower arrays hold one verse as the grid does.
        if (count >= kMaxTokens)
            break;
        const int category = CTesselUtils::GetTagCategory(record);
        const CString word = CTesselUtils::GetLexicalUnit(record);
        LowerSourceWords.SetAtGrow(count, word);
        LowerFeatures.SetAtGrow(count, CString());
        LowerTargetWords.SetAtGrow(count, CString());
        LowerEntryIndexes[count] = -1;
        if (category >= 1) {
            LowerFeatures.SetAt(count, Document->GetCategoryAbbreviation(category) + CTesselUtils::GetTag(record));
            if (category <= 8) {
                const int sense = CTesselUtils::GetTagLetterCode(record);
                LowerTargetWords.SetAt(count, tessel.GetSourceWordTargetText(word, category, sense, Document));
                LowerEntryIndexes[count] = tessel.GetLexiconEntryNumber(word, category, sense, Document);
            } else if (category == 100) {
                LowerTargetWords.SetAt(count, u".");
            }
        }
        ++count;
    }
    return count;
}

BOOL CUtilitiesView::AnalysisDiffersAt(int i) const
{
    const CQM1Doc& d = *Document;
    auto at = [](const CStringArray& a, int i, int count) { return i < count && i < a.GetSize() ? a[i] : CString(); };
    return at(LowerSourceWords, i, LowerWordCount) != at(d.TranslationSourceWords, i, WordCount) ||
           at(LowerFeatures, i, LowerWordCount) != at(d.TranslationFeatures, i, WordCount);
}

int CUtilitiesView::MarkAnalysisDifferences()
{
    CQM1Doc& d = *Document;
    int first = -1;
    const int end = std::min(std::max(WordCount, LowerWordCount), kMaxTokens);
    for (int i = 0; i < end; ++i) {
        if (!AnalysisDiffersAt(i))
            continue;
        LowerWordColors[i] = kRed;
        d.TraceWordColors[i] = kRed;
        if (first < 0)
            first = i;
    }
    return first;
}

int CUtilitiesView::NextAnalysisDifference(int from) const
{
    const int shorter = std::min(WordCount, LowerWordCount);
    const int end = std::min(std::max(WordCount, LowerWordCount), kMaxTokens);
    for (int i = std::max(from, 0); i < end; ++i)
        if (i >= shorter || AnalysisDiffersAt(i))
            return i;
    return -1;
}

void CUtilitiesView::AskAboutDifference(int position)
{
    CurrentDifference = position;
    if (position < 0) {
        // Nothing left to ask about: no window waits with a stale question.
        if (CompareDlg)
            CompareDlg->DestroyWindow();
        return;
    }
    SetTraceWordColor(position, 1, TRUE);
    LowerWordColors[position] = kRed;
    ScrollLowerGridToWord(position);
    ResetLowerGridRows();
    RepaintNow(LowerGrid);
    CWindowOpeners::Show(OpenerWindow::ComparisonDetails, CompareDlg, this,
                         [](OpenerInputs& in) { in.text = u"These words differ."; });
}

CUtilitiesView::TokenEntries CUtilitiesView::LowerTokenEntries(int i, BOOL cut)
{
    CString label = LowerFeatures[i];
    const CString tag = LabelRecordTag(label, cut);
    return {LowerSourceWords[i], label, LowerTargetWords[i], u"~\\wd ~\\tg " + tag + u"~\\lu " + LowerSourceWords[i],
            CString(), CString()};
}

BOOL CUtilitiesView::ReconcileDifference(int i)
{
    CQM1Doc& d = *Document;
    BOOL whole = TRUE;
    if (i < std::min(WordCount, LowerWordCount)) {
        const TokenEntries token = LowerTokenEntries(i, FALSE);
        d.TranslationSourceWords.SetAt(i, token[0]);
        d.TranslationFeatures.SetAt(i, token[1]);
        d.TranslationAnalysis.SetAt(i, token[3]);
    } else if (WordCount > LowerWordCount) {
        RemoveWords(i, WordCount - i);
    } else {
        for (int k = WordCount; k < std::min(LowerWordCount, kMaxTokens) && whole; ++k)
            whole = InsertTokenAt(WordCount, LowerTokenEntries(k, FALSE), FullVerseRefusal());
    }
    const BOOL stored = whole && d.SaveAnalyzedVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType,
                                                     BuildAnalyzedVerseText(), FALSE);
    // Shown again from what is stored, whatever happened.
    RedrawVerse();
    ClearTraceWordColors();
    ClearWordColors();
    MarkAnalysisDifferences();
    ResetVerseGridRows();
    ResetLowerGridRows();
    RepaintNow(LowerGrid);
    return stored;
}

LRESULT CUtilitiesView::OnCompareDlgClosed(WPARAM wParam, LPARAM)
{
    if (CompareDlg)
        CompareDlg->DestroyWindow();
    const int asked = CurrentDifference;
    CurrentDifference = -1;
    // An answer that comes when nothing is asked (the pair changed) does nothing.
    if (asked < 0 || !Document || wParam == 2)
        return 0;
    // The rest of the verse past the shorter one's end is the last difference.
    const BOOL last = asked >= std::min(WordCount, LowerWordCount);
    if (wParam == 1 && !ReconcileDifference(asked))
        return 0;
    AskAboutDifference(last ? -1 : NextAnalysisDifference(asked + 1));
    return 0;
}

CString CUtilitiesView::DifferenceKey() const
{
    CString key;
    key.Format(u"%i:%i:%i:%i", SourceTextType, CurrentBook, CurrentChapter, CurrentVerse);
    return key;
}

BOOL CUtilitiesView::RecordAnalysisDifference()
{
    CQM1Doc& d = *Document;
    const CString analysis = BuildAnalyzedVerseText();
    CString stored;
    d.GetSourceVerse(stored, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, FALSE);
    if (analysis == CutLexicalUnitsAtSlash(stored)) {
        d.SetAnalyzersBestAnalysis(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, CString());
        return TRUE;
    }
    if (analysis == d.GetAnalyzersBestAnalysis(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType))
        return TRUE;
    // The list has its fixed rows; a difference past them would be lost
    // while the combo still listed it, so the walk is told to stop.
    if (DifferenceCount >= CQM1Doc::DifferenceRows) {
        CString message;
        message.Format(u"The list of verses with different analyses is full: it holds %i verses.  The remaining "
                       u"verses were not compared.",
                       CQM1Doc::DifferenceRows);
        AfxMessageBox(message);
        return FALSE;
    }
    CompareComboIndex = CompareCombo.AddString(ReferenceText);
    CompareCombo.SetCurSel(CompareComboIndex);
    d.SaveDifference2(DifferenceCount, DifferenceKey(), analysis, SourceTextType, kOntologyDifferences);
    ++DifferenceCount;
    return TRUE;
}

int CUtilitiesView::ShowComparedPair()
{
    CQM1Doc& d = *Document;
    PlaceCompareGrids(TRUE);
    const std::vector<CString> keys =
        SplitDifferenceList(d.GetDifferenceReferences(kOntologyDifferences, SourceTextType));
    if (CompareComboIndex < 0 || CompareComboIndex >= static_cast<int>(keys.size())) {
        AskAboutDifference(-1);
        return -1;
    }
    const CString& key = keys[CompareComboIndex];
    std::vector<CString> fields = SplitAt(key, u":");
    fields.resize(4);
    int parts[4] = {};
    for (int i = 0; i < 4; ++i)
        parts[i] = _ttoi(fields[i]);
    SourceTextType = parts[0];
    CurrentBook = parts[1];
    CurrentChapter = parts[2];
    CurrentVerse = parts[3];
    CString verse;
    d.GetDifferenceVerse(verse, CompareComboIndex, kOntologyDifferences, SourceTextType);
    LowerWordCount = LoadLowerVerse(verse);
    LayOutLowerVerse(LowerWordCount);
    ClearWordColors();
    ResetLowerGridRows();
    ScrollLowerGridToWord(0);
    LowerHoverWord = -1;
    RedrawVerse();
    // Red marks a difference here, not a clause's boundaries.
    ClearTraceWordColors();
    const int first = MarkAnalysisDifferences();
    ResetVerseGridRows();
    ResetLowerGridRows();
    if (first >= 0) {
        ScrollUpperGridToWord(first);
        ScrollLowerGridToWord(first);
    }
    RepaintNow(LowerGrid);
    auto rows = [](const std::array<int, kLineSlots>& starts) {
        int n = 0;
        while (n < kLineSlots && starts[n] != -1)
            ++n;
        return n;
    };
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_PA_GRID_SPIN))) {
        spin->SetRange(0, static_cast<short>(std::max(0, std::max(rows(LowerLineStarts), rows(LineStarts)) - 2)));
        spin->SetPos(UpperGrid.GetSafeHwnd() ? static_cast<int>(UpperGrid.GetRows().GetProp19(2)) : 0);
    }
    GridScrollPosition = 0;
    AskAboutDifference(first);
    return first;
}

void CUtilitiesView::OnSelchangeCompareCombo()
{
    if (UpperInfoPopupShown || LowerInfoPopupShown)
        HidePopups();
    UpdateData(TRUE);
    ShowComparedPair();
}

BOOL CUtilitiesView::SelectedDifference(CString& verse)
{
    // The menu commands act on the chosen verse; with none chosen there is
    // no row to act on.
    if (CompareComboIndex < 0 || CompareComboIndex >= CompareCombo.GetCount())
        return FALSE;
    Document->GetDifferenceVerse(verse, CompareComboIndex, kOntologyDifferences, SourceTextType);
    return TRUE;
}

void CUtilitiesView::OnReplaceSavedAnalysisWithNew()
{
    CString verse;
    if (!SelectedDifference(verse))
        return;
    // The row goes only once the new analysis is stored in its place.
    if (!Document->SaveAnalyzedVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, verse, FALSE))
        return;
    OnRemoveVerseFromDifferencesList();
}

void CUtilitiesView::OnSaveAsAnalyzersBestAnalysis()
{
    CString verse;
    if (!SelectedDifference(verse))
        return;
    // The row goes only once the analysis is stored as the best one.
    if (!Document->SetAnalyzersBestAnalysis(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, verse)) {
        AfxMessageBox(u"This analysis could not be saved as \"Analyzer's Best Analysis\", so the verse stays in the "
                      u"list.");
        return;
    }
    OnRemoveVerseFromDifferencesList();
}

void CUtilitiesView::OnRemoveVerseFromDifferencesList()
{
    if (CompareComboIndex < 0)
        return;
    Document->RemoveDifference(CompareComboIndex, kOntologyDifferences, SourceTextType);
    FillCompareVersesCombo();
    const int count = CompareCombo.GetCount();
    if (count == 0) {
        CompareComboIndex = -1;
        AskAboutDifference(-1);
        return;
    }
    if (CompareComboIndex >= count)
        CompareComboIndex = count - 1;
    UpdateData(FALSE);
    OnSelchangeCompareCombo();
}

void CUtilitiesView::ShowCompareMenu(CPoint point)
{
    // The token under the pointer as the button went down is the one
    // "Save only this word" takes.
    LastClickPoint = {-10000, -10000};
    if (LowerHoverWord >= 0 && LowerHoverWord < std::min(LowerWordCount, kMaxTokens)) {
        const auto& r = LowerWordRects[LowerHoverWord];
        LastClickPoint = {(r[0] + r[2]) / 2, (r[1] + r[3]) / 2};
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_PA_COMPARE_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    // A command with nothing behind it yet is greyed, not left to do nothing.
    for (UINT id : {ID_PA_REPLACE_SAVED_ANALYSIS, ID_PA_REMOVE_DIFFERENCE, ID_PA_ANALYZE_AND_COMPARE_AGAIN,
                    ID_PA_SHOW_COMPARED_VERSE, ID_PA_SAVE_ONLY_THIS_WORD, ID_PA_SAVE_AS_BEST_ANALYSIS}) {
        AFX_CMDHANDLERINFO handler;
        if (!OnCmdMsg(id, CN_COMMAND, nullptr, &handler))
            popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    }
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CUtilitiesView::OnSaveOnlyThisWord()
{
    const int i = HitTestWord(FALSE, LastClickPoint);
    if (i < 0 || i >= LowerWordCount || i >= kMaxTokens)
        return;
    CQM1Doc& d = *Document;
    // A position past the saved verse has no token there to replace.
    if (i >= WordCount)
        return;
    const TokenEntries token = LowerTokenEntries(i, TRUE);
    d.TranslationAnalysis.SetAt(i, token[3]);
    d.TranslationFeatures.SetAt(i, token[1]);
    if (!d.SaveAnalyzedVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, BuildAnalyzedVerseText(),
                             FALSE))
        return;
    ShowComparedPair();
}

void CUtilitiesView::OnShowVerseInPropositionAnalysis()
{
    Document->SetDevelopmentReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType);
    if (Document->CurrentSourceTextType != SourceTextType)
        Document->SelectSourceText(SourceTextType);
    CompareChecked = 0;
    UpdateData(FALSE);
    OnCompare();
}

BOOL CUtilitiesView::CompareVerseRange(const VerseAnalyser& analyse)
{
    // The walk steps verse by verse until the passage's end; an end that is
    // not a verse of the text would never come.
    if (!IsVerseOfText(PassageStartBook, PassageStartChapter, PassageStartVerse) ||
        !IsVerseOfText(PassageEndBook, PassageEndChapter, PassageEndVerse)) {
        AfxMessageBox(u"The passage " + ReferenceText + u" was not compared: it does not begin and end with verses "
                      u"of this text.");
        return TRUE;
    }
    CurrentBook = PassageStartBook;
    CurrentChapter = PassageStartChapter;
    CurrentVerse = PassageStartVerse;
    for (;;) {
        ReferenceText =
            CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
        const BOOL made = analyse();
        PumpMessages();
        // The verse being analysed when Cancel is pressed is not recorded.
        if (CancelRequested)
            return FALSE;
        if (made && !RecordAnalysisDifference())
            return FALSE;
        if (CurrentBook == PassageEndBook && CurrentChapter == PassageEndChapter && CurrentVerse == PassageEndVerse)
            return TRUE;
        CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
    }
}

void CUtilitiesView::StartQuietAnalysis()
{
    // The saved analysis on top while the rules rewrite the working arrays,
    // the rules read afresh, no step display and no breakpoint; no question
    // about the pair shown before stays open.
    AskAboutDifference(-1);
    PlaceCompareGrids(FALSE);
    Document->RestructuringRulesChanged = TRUE;
    QuietRuleRun = TRUE;
    TerminateRun = FALSE;
    SelectedRuleType = -1;
    DifferenceCount = 0;
    ClearTraceWordColors();
    ClearWordColors();
}

void CUtilitiesView::CompareListedVerses(const VerseAnalyser& analyse)
{
    CQM1Doc& d = *Document;
    StartQuietAnalysis();
    CancelRequested = FALSE;
    VerseListToAnalyze = d.GetPassageList(kOntologyDifferences);
    d.ClearDifferences(kOntologyDifferences, SourceTextType);
    CompareCombo.ResetContent();
    CompareComboIndex = -1;
    while (TakeNextListedPassage())
        if (!CompareVerseRange(analyse))
            break;
    QuietRuleRun = FALSE;
}

void CUtilitiesView::ShowSavedAnalysisBelow()
{
    CQM1Doc& d = *Document;
    CTesselUtils tessel;
    WordCount = std::clamp(tessel.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d, TRUE,
                                            FALSE, FALSE),
                           0, kMaxTokens);
    for (int i = 0; i < kMaxTokens; ++i) {
        const BOOL in = i < WordCount;
        LowerSourceWords.SetAtGrow(i, in ? d.TranslationSourceWords[i] : CString());
        LowerFeatures.SetAtGrow(i, in ? d.TranslationFeatures[i] : CString());
        LowerTargetWords.SetAtGrow(i, in ? d.TranslationTargetWords[i] : CString());
    }
    LowerWordCount = WordCount;
    LayOutLowerVerse(LowerWordCount);
    ResetLowerGridRows();
    ScrollLowerGridToWord(0);
    RepaintNow(LowerGrid);
}

BOOL CUtilitiesView::AnalyseShownVerseAnew()
{
    StripUnderscoreMarkers();
    const int made = ExecuteFindReplaceRules();
    return made && !CancelRequested && !TerminateRun;
}

BOOL CUtilitiesView::AnalyseVerseOfRange()
{
    CQM1Doc& d = *Document;
    d.GetSourceVerse(VerseText, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, TRUE);
    UpdateData(FALSE);
    ShowSavedAnalysisBelow();
    return AnalyseShownVerseAnew();
}

void CUtilitiesView::AnalyzeVerseRange()
{
    CompareVerseRange([this] { return AnalyseVerseOfRange(); });
}

void CUtilitiesView::OnAnalyzeVerseList()
{
    // The comparison reads the rules and the list of the ontology, which
    // every project shares, so it runs under any target language.
    CompareListedVerses([this] { return AnalyseVerseOfRange(); });
}

void CUtilitiesView::OnAnalyzeAndCompareVerseAgain()
{
    CompareVerseAgain([this] { return AnalyseShownVerseAnew(); });
}

void CUtilitiesView::CompareVerseAgain(const VerseAnalyser& analyse)
{
    // The new analysis is written into the chosen row; with none chosen
    // there is no row for it.
    if (CompareComboIndex < 0 || CompareComboIndex >= CompareCombo.GetCount())
        return;
    CQM1Doc& d = *Document;
    if (UpperInfoPopupShown || LowerInfoPopupShown)
        HidePopups();
    StartQuietAnalysis();
    ReferenceText = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d);
    d.GetSourceVerse(VerseText, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, TRUE);
    UpdateData(FALSE);
    // The saved analysis stays in view below while the rules rewrite the
    // working arrays.
    ShowSavedAnalysisBelow();
    const BOOL made = analyse();
    QuietRuleRun = FALSE;
    if (!made)
        return;
    d.SaveDifference2(CompareComboIndex, DifferenceKey(), BuildAnalyzedVerseText(), SourceTextType,
                      kOntologyDifferences);
    if (ShowComparedPair() < 0)
        AfxMessageBox(u"The new analysis and the saved analysis are identical.");
}
