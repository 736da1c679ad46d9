// The Generate Text view: grid arrangement, row measuring and the passage text.
// The grids are placed in pixels from the monitor's size; each row of a grid
// is one verse, its height measured from the verse's words so that the text
// drawn by the view fits.
#include "views/GenerateText/TranslationView.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "views/GenerateText/GenerateTextIds.h"

namespace {
constexpr COLORREF kWhite = 0xFFFFFF;
// The rows' first-visible-row property is read and written at this index.
constexpr long kFirstRowIndex = 2;
constexpr int kScrollBarWidth = 20;
// The scan button's places: the end of the first row, and the end of the
// second; it keeps this far from the screen's right edge.
constexpr int kScanFirstRowX = 1030, kScanSecondRowX = 875, kScanWidth = 180, kScanMargin = 10;
// Between the scan button and the button before it; the height a row of its
// own adds.
constexpr int kScanGap = 6, kScanRowHeight = 27;

void ShowItem(CWnd& view, int id, BOOL show)
{
    if (CWnd* item = view.GetDlgItem(id))
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void PlaceItem(CWnd& view, int id, int x, int y, int cx, int cy)
{
    if (CWnd* item = view.GetDlgItem(id))
        item->MoveWindow(x, y, cx, cy);
}

void PlaceLabel(CWnd& view, int id, int x, int y, int cx, int cy)
{
    PlaceItem(view, id, x, y, cx, cy);
    ShowItem(view, id, TRUE);
}

BOOL RowVisible(const CDatatbl& grid, long row)
{
    float left = 0, top = 0, right = 0, bottom = 0;
    return row >= 0 && row < grid.GetRows().GetCount() &&
           grid.GetCells().GetItem(row, 0).GetRect(2, &left, &top, &right, &bottom);
}

long FirstVisibleRow(const CDatatbl& grid) { return grid.GetRows().GetProp19(kFirstRowIndex); }

void SetFirstVisibleRow(CDatatbl& grid, long row) { grid.GetRows().SetProp19(kFirstRowIndex, row); }

// Places a verse grid; its one column spans it, beside the vertical scroll bar.
void PlaceVerseGrid(CDatatbl& grid, int x, int y, int cx, int cy)
{
    grid.MoveWindow(x, y, cx, cy);
    grid.GetColumns().GetItem(0).SetWidth(static_cast<float>(std::max(1, cx - kScrollBarWidth)));
}

// A settings position is set when it holds "1"; positions past the end are unset.
BOOL SettingOn(const CString& settings, int position)
{
    return position < settings.GetLength() && settings[position] == u'1';
}
}  // namespace

void CTranslationView::ArrangeGrids(CString settings)
{
    if (!Document)
        return;
    int W = 1024, H = 768;
    Document->GetMonitorSize(W, H);

    for (CDatatbl* grid : {&TargetGrid, &SavedTargetGrid, &EnglishGrid, &SourceGrid, &KjvGrid})
        if (grid->GetSafeHwnd())
            grid->MoveWindow(1, 1, 1, 1);
    for (int id : {IDC_TV_GREEK_LABEL, IDC_TV_KJV_LABEL, IDC_TV_ENGLISH_LABEL, IDC_TV_SAVED_LABEL, IDC_TV_TARGET_LABEL})
        ShowItem(*this, id, FALSE);

    // Position 14 holds the English audience's number minus 1; "-1" means
    // that no audience was chosen, and then no English text can be shown.
    const CString audienceDigit = settings.Mid(14, 1);
    const BOOL audienceChosen = !audienceDigit.IsEmpty() && audienceDigit != u"-";
    SetupAudience = audienceChosen ? _ttoi(audienceDigit) + 1 : 0;
    SetDlgItemText(IDC_TV_ENGLISH_LABEL,
        u"Computer's English (" + Document->GetAudienceName(SetupAudience, u"English") + u")");

    GridCount = 1;
    OutputMode = _ttoi(settings.Mid(1, 1));
    RecordReferencesInRules = SettingOn(settings, 2);
    CountRulesPerChapter = SettingOn(settings, 3);
    RecordCooccurringConstituents = SettingOn(settings, 4);
    RecordReferencesInVerbForms = SettingOn(settings, 5);
    ShowEnglishAudience = SettingOn(settings, 6) && audienceChosen;
    RecordComplexConceptReferences = SettingOn(settings, 12);
    PrepareAdaptation = SettingOn(settings, 13);
    if (ShowEnglishAudience)
        ++GridCount;
    if (PrepareAdaptation)
        RecordReferencesInRules = TRUE;

    UINT bitmap = 291;
    if (PrepareAdaptation)
        bitmap = 439;
    else if (RecordReferencesInRules || RecordCooccurringConstituents || RecordReferencesInVerbForms)
        bitmap = 290;
    else if (OutputMode == 0)
        bitmap = 436;
    if (SetupButton.GetSafeHwnd()) {
        SetupButton.LoadBitmaps(bitmap);
        SetupButton.Invalidate();
    }

    const BOOL compare = OutputMode == 1;
    // The scan button ends the first row of buttons; on a screen too narrow
    // for it there, it ends the second row, as in compare mode, and what
    // lies below moves down as far as compare mode moves it. Either way it
    // stays within the screen's right edge.
    ScanButtonBelow = !compare && kScanFirstRowX + kScanWidth > W - kScanMargin;
    int T = 50;
    for (int id : {IDC_TV_DIFFERENCES, IDC_TV_LOAD_DIFFERENCES, IDC_TV_LOAD_RESIDUE, IDC_TV_EXPORT_IMPORT})
        ShowItem(*this, id, compare);
    if (compare) {
        ++GridCount;
        const CString language = Document->CurrentProjectName();
        SetDlgItemText(IDC_TV_TARGET_LABEL, u"New " + language);
        SetDlgItemText(IDC_TV_SAVED_LABEL, u"Saved " + language);
    }
    ScanButtonOwnRow = FALSE;
    if (compare || ScanButtonBelow) {
        int x = std::min(kScanSecondRowX, W - kScanMargin - kScanWidth);
        int y = 36;
        T = 75;
        // In compare mode the second row ends at "Export / Import"; the
        // button never covers it.
        CRect exportImport;
        if (CWnd* item = compare ? GetDlgItem(IDC_TV_EXPORT_IMPORT) : nullptr) {
            item->GetWindowRect(&exportImport);
            ScreenToClient(&exportImport);
            if (x < exportImport.right + kScanGap) {
                ScanButtonOwnRow = TRUE;
                x = std::min(x, std::max(kScanMargin, static_cast<int>(exportImport.left)));
                y = exportImport.bottom + kScanGap;
                T += kScanRowHeight;
            }
        }
        PlaceItem(*this, IDC_TV_SCAN, x, y, kScanWidth, 23);
    } else {
        PlaceItem(*this, IDC_TV_SCAN, kScanFirstRowX, 8, kScanWidth, 23);
    }
    TextRightEdge = W - 48;

    if (GridCount == 1) {
        const int below = ScanButtonBelow ? T - 50 : 0;
        PlaceVerseGrid(TargetGrid, 10, 40 + below, W - 20, H - 180 - below);
    } else if (GridCount == 2) {
        // Side by side, the target text always on the right.
        const int B = (W - 30) / 2;
        const int G = H - T - 140;
        if (ShowEnglishAudience) {
            // T is 50 here unless the scan button moved below the first row.
            PlaceLabel(*this, IDC_TV_ENGLISH_LABEL, 15, T - 15, B - 15, 15);
            PlaceVerseGrid(EnglishGrid, 10, T, B, G);
        } else {
            PlaceLabel(*this, IDC_TV_SAVED_LABEL, 15, T - 15, B - 15, 15);
            PlaceVerseGrid(SavedTargetGrid, 10, T, B, G);
        }
        PlaceLabel(*this, IDC_TV_TARGET_LABEL, B + 20, T - 15, B - 15, 15);
        PlaceVerseGrid(TargetGrid, B + 20, T, B, G);
        TextRightEdge = B - 35;
    } else {
        PlaceGrid(4, 1, 3);
        PlaceGrid(3, 2, 3);
        PlaceGrid(5, 3, 3);
    }
    // Only the grids in use show; the source and KJV grids never do.
    ShowItem(*this, IDC_TV_TARGET_GRID, TRUE);
    ShowItem(*this, IDC_TV_SAVED_TARGET_GRID, compare);
    ShowItem(*this, IDC_TV_ENGLISH_GRID, ShowEnglishAudience);
    ShowItem(*this, IDC_TV_SOURCE_GRID, FALSE);
    ShowItem(*this, IDC_TV_KJV_GRID, FALSE);

    ResetGrids(0);

    TargetGrid.SetBackColor(TargetBackColor);
    if (ShowEnglishAudience)
        EnglishGrid.SetBackColor(kWhite);
    if (compare)
        SavedTargetGrid.SetBackColor(TargetBackColor);
    PlaceItem(*this, IDC_TV_ACCESS_CODE, 0, H - 150, 9, 9);
}

void CTranslationView::PlaceGrid(int kind, int position, int count)
{
    if (!Document || count < 1)
        return;
    int W = 1024, H = 768;
    Document->GetMonitorSize(W, H);
    int A = H - 10, Y0 = 55;
    if (OutputMode == 1 || ScanButtonBelow) {
        Y0 = 80;
        A = H - 35;
    }
    if (ScanButtonOwnRow) {
        Y0 += kScanRowHeight;
        A -= kScanRowHeight;
    }
    const int G = (A - 165) / count - 18;
    CDatatbl* grid = nullptr;
    int label = 0;
    switch (kind) {
    case 3: grid = &SavedTargetGrid; label = IDC_TV_SAVED_LABEL; break;
    case 4: grid = &EnglishGrid; label = IDC_TV_ENGLISH_LABEL; break;
    case 5: grid = &TargetGrid; label = IDC_TV_TARGET_LABEL; break;
    default: return;  // the source and KJV grids are never shown
    }
    const int top = (G + 18) * (position - 1) + Y0;
    PlaceVerseGrid(*grid, 10, top, W - 20, G);
    PlaceLabel(*this, label, 15, top - 15, W - 35, 15);
}

BOOL CTranslationView::BlankGridRow(CDatatbl& grid, CDC& dc, long row, COLORREF backColor)
{
    float left = 0, top = 0, right = 0, bottom = 0;
    if (row < 0 || row >= grid.GetRows().GetCount() ||
        !grid.GetCells().GetItem(row, 0).GetRect(2, &left, &top, &right, &bottom))
        return FALSE;
    const CRect rect(static_cast<int>(left), static_cast<int>(top) - 4, static_cast<int>(right),
        static_cast<int>(bottom) + 4);
    dc.FillSolidRect(&rect, backColor);
    return TRUE;
}

void CTranslationView::InvalidateRowsFrom(CDatatbl& grid, long row)
{
    float left = 0, top = 0, right = 0, bottom = 0;
    CDataGrid* control = grid.GetGrid();
    if (!control || row < 0 || row >= grid.GetRows().GetCount() ||
        !grid.GetCells().GetItem(row, 0).GetRect(2, &left, &top, &right, &bottom))
        return;
    CRect client;
    grid.GetClientRect(&client);
    control->Invalidate(0, top, static_cast<float>(client.right), static_cast<float>(client.bottom));
}

void CTranslationView::ResetGrids(int rowCount) { ResetGridRows(rowCount == 0 ? PassageRowCount() : rowCount); }

int CTranslationView::PassageRowCount()
{
    int N = CReferenceUtils::GetVerseCount(CurrentBook, CurrentChapter, SourceTextType, Document);
    if (CurrentBook == StartBook && CurrentChapter == StartChapter) {
        N -= StartVerse - 1;
        if (CurrentBook == EndBook && CurrentChapter == EndChapter)
            N = EndVerse - StartVerse + 1;
    } else if (CurrentBook == EndBook && CurrentChapter == EndChapter) {
        N = EndVerse;
    }
    return N < 1 ? 50 : N;
}

void CTranslationView::ResetGridRows(int N)
{
    struct Shown {
        CDatatbl* grid;
        COLORREF back;
    };
    std::vector<Shown> shown{{&TargetGrid, TargetBackColor}};
    if (OutputMode == 1)
        shown.push_back({&SavedTargetGrid, TargetBackColor});
    if (ShowEnglishAudience)
        shown.push_back({&EnglishGrid, kWhite});

    // While a run shows its grids once per interval, a grid that paints
    // itself is painted whole after its rows are counted anew (below)
    // before it shows again: blanking its rows would be painted over unseen.
    auto blanks = [this](const Shown& s) {
        return s.grid->GetSafeHwnd() && !(GridsShownOncePerInterval && s.grid->GetGrid() &&
                                            s.grid->GetGrid()->GetAutoRedraw());
    };
    for (const Shown& s : shown) {
        if (!blanks(s))
            continue;
        CDC* dc = s.grid->GetDC();
        const long rows = s.grid->GetRows().GetCount();
        for (long row = 0; row < rows; ++row)
            BlankGridRow(*s.grid, *dc, row, s.back);
        s.grid->ReleaseDC(dc);
    }

    for (const Shown& s : shown) {
        if (!s.grid->GetSafeHwnd())
            continue;
        s.grid->GetRows().SetCount(N + 1);  // one spare row at the end
        s.grid->GetRows().SetHeight(25);
        SetFirstVisibleRow(*s.grid, 0);
        if (!blanks(s))
            continue;
        CDC* dc = s.grid->GetDC();
        for (long row = 0; row < N; ++row)
            BlankGridRow(*s.grid, *dc, row, s.back);
        s.grid->ReleaseDC(dc);
    }

    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_TV_SPIN))) {
        spin->SetRange32(1, N);
        spin->SetPos(N);
    }
}

void CTranslationView::ClearPassage()
{
    if (Document) {
        // The different target verses are the run's record and stay.
        for (CStringArray* array : {&Document->TranslationVerses, &Document->TranslationSourceVerses,
                 &Document->TranslationOldTargetVerses, &Document->TranslationKJVVerses,
                 &Document->TranslationEnglishVerses, &Document->TranslationResidueVerses}) {
            const int count = std::min<int>(static_cast<int>(array->GetSize()), CQM1Doc::MaxPassageVerses);
            for (int i = 0; i < count; ++i)
                array->SetAt(i, CString());
        }
    }
    if (DifferencesCombo.GetSafeHwnd())
        DifferencesCombo.ResetContent();
    ResetGrids(0);
}

void CTranslationView::MeasureRow(CDatatbl& grid, const CString& verseText, CFont& wordFont, BOOL dropBars,
    BOOL residueTopics, BOOL keepTopRow)
{
    if (!grid.GetSafeHwnd())
        return;
    Measuring = TRUE;
    const int tilde = verseText.Find(u'~');
    CString reference = tilde >= 0 ? verseText.Left(tilde) : verseText;
    CString text = tilde >= 0 ? verseText.Mid(tilde + 1) : CString();
    // The annotated structure after "~!~" is not shown, so not measured.
    if (const int annotated = text.Find(u"~!~"); annotated >= 0)
        text = text.Left(annotated);

    if (residueTopics && VerseListLoaded && Document) {
        const int marker = ResidueVerseText.Find(u"~@~");
        if (marker > 0) {
            CString topics = ResidueVerseText.Mid(marker + 3);
            CString names;
            int start = 0;
            while (start < topics.GetLength()) {
                int comma = topics.Find(u',', start);
                if (comma < 0)
                    comma = topics.GetLength();
                const CString topic = topics.Mid(start, comma - start);
                if (!topic.IsEmpty()) {
                    if (!names.IsEmpty())
                        names += u", ";
                    names += Document->GetResidueTopicName(_ttoi(topic));
                }
                start = comma + 1;
            }
            reference += u" (" + names + u") ";
        }
    }

    // Text extents come from the fonts alone: a context that draws nowhere
    // measures, and the grid's picture stays as its own painting left it.
    CDC measure;
    CDC* dc = &measure;
    dc->SelectObject(&ArialFont);
    int x = 3 + dc->GetTextExtent(reference).cx + 5;
    int lines = 1;
    int lineHeight = 0;
    dc->SelectObject(&wordFont);
    const int blank = dc->GetTextExtent(u" ").cx;
    int start = 0;
    while (start < text.GetLength()) {
        int end = text.Find(u' ', start);
        if (end < 0)
            end = text.GetLength();
        CString word = text.Mid(start, end - start);
        start = end + 1;
        if (word.IsEmpty())
            continue;
        // A leading "|" marks a word for the difference colouring; it is not shown.
        if (dropBars && word[0] == u'|')
            word = word.Mid(1);
        const CSize size = dc->GetTextExtent(word);
        lineHeight = std::max<int>(lineHeight, size.cy);
        if (x + size.cx < TextRightEdge) {
            x += size.cx + blank;
        } else {
            x = 3 + size.cx + blank;
            ++lines;
        }
    }
    const int height = std::max(lines * lineHeight + 4, 20);
    grid.GetRows().GetItem(CurrentRow).SetHeight(static_cast<float>(height));

    // Scroll until the row after this one shows (at the latest it becomes the
    // first visible row).
    long first = FirstVisibleRow(grid);
    if (keepTopRow)
        TopRow = first;
    const long lastRow = grid.GetRows().GetCount() - 1;
    while (!RowVisible(grid, CurrentRow + 1) && first < CurrentRow + 1 && first < lastRow) {
        SetFirstVisibleRow(grid, ++first);
        if (keepTopRow)
            TopRow = first;
    }

    // The row and those below it are painted anew (from their blank
    // background) by the repaint that follows every measuring.
    InvalidateRowsFrom(grid, CurrentRow);
    Measuring = FALSE;
}

void CTranslationView::MeasureTargetRow()
{
    MeasureRow(TargetGrid, NewTargetText, TargetFont, TRUE, TRUE, TRUE);
}

void CTranslationView::MeasureSavedTargetRow()
{
    MeasureRow(SavedTargetGrid, SavedTargetText, TargetFont, TRUE, FALSE, FALSE);
}

void CTranslationView::MeasureEnglishRow()
{
    MeasureRow(EnglishGrid, EnglishVerseText, KjvFont, FALSE, FALSE, FALSE);
}

void CTranslationView::AlignGrids(BOOL currentRowDone)
{
    struct Other {
        CDatatbl* grid;
        COLORREF back;
    };
    std::vector<Other> others;
    if (ShowEnglishAudience)
        others.push_back({&EnglishGrid, kWhite});
    if (OutputMode == 1)
        others.push_back({&SavedTargetGrid, TargetBackColor});

    const int targetHeight =
        currentRowDone ? static_cast<int>(TargetGrid.GetRows().GetItem(CurrentRow).GetHeight()) : 0;
    int otherHeight = 0;
    for (const Other& o : others)
        otherHeight = static_cast<int>(o.grid->GetRows().GetItem(CurrentRow).GetHeight());
    const int M = std::max(targetHeight, otherHeight);
    if (targetHeight < M)
        TargetGrid.GetRows().GetItem(CurrentRow).SetHeight(static_cast<float>(M));
    if (otherHeight < M)
        for (const Other& o : others)
            o.grid->GetRows().GetItem(CurrentRow).SetHeight(static_cast<float>(M));

    long top = FirstVisibleRow(TargetGrid);
    if (!others.empty())
        top = std::max(top, FirstVisibleRow(*others.back().grid));
    TopRow = static_cast<int>(top);
    // Only the current row and those below it change (the rows above move
    // with the first visible row, which the grid paints itself).
    SetFirstVisibleRow(TargetGrid, TopRow);
    InvalidateRowsFrom(TargetGrid, CurrentRow);
    RedrawCurrentRows(TargetGrid);
    for (const Other& o : others) {
        SetFirstVisibleRow(*o.grid, TopRow);
        InvalidateRowsFrom(*o.grid, CurrentRow);
        RedrawCurrentRows(*o.grid);
    }
}

CString CTranslationView::DescribeRange()
{
    if (!Document)
        return CString();
    Document->GetRangeReferences(&StartBook, &StartChapter, &StartVerse, &EndBook, &EndChapter, &EndVerse,
        SourceTextType);
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
    return CReferenceUtils::FormatReference(StartBook, StartChapter, StartVerse, SourceTextType, Document) + u" - " +
           CReferenceUtils::FormatReference(EndBook, EndChapter, EndVerse, SourceTextType, Document);
}

CString CTranslationView::DescribeFirstPassage(CString passageList)
{
    const int oldType = SourceTextType;
    if (passageList.IsEmpty()) {
        ClearPassage();
        return CString();
    }
    // The first entry whose include flag (third character from its end) is set.
    CString entry;
    int start = 0;
    for (;;) {
        if (start >= passageList.GetLength())
            return CString();
        int bar = passageList.Find(u'|', start);
        if (bar < 0)
            bar = passageList.GetLength();
        const CString candidate = passageList.Mid(start, bar - start);
        start = bar + 1;
        if (candidate.GetLength() >= 3 && candidate[candidate.GetLength() - 3] == u'1') {
            entry = candidate;
            break;
        }
    }
    int fields[7] = {};
    int at = 0;
    for (int& field : fields) {
        int caret = entry.Find(u'^', at);
        if (caret < 0)
            caret = entry.GetLength();
        field = _ttoi(entry.Mid(at, caret - at));
        at = caret + 1;
    }
    SourceTextType = fields[0];
    CString text;
    text.Format(u"%s %d:%d - %s %d:%d",
        CReferenceUtils::GetBookName(fields[1], SourceTextType, Document).GetString(), fields[2], fields[3],
        CReferenceUtils::GetBookName(fields[4], SourceTextType, Document).GetString(), fields[5], fields[6]);
    if (Document) {
        const int audience = entry[entry.GetLength() - 1] - u'0';
        const CString name = Document->GetAudienceName(audience, CString());
        if (!name.IsEmpty())
            text += u" (" + name + u")";
    }
    if (SourceTextType == oldType)
        ClearPassage();
    else
        ChangeSourceText();
    return text;
}

void CTranslationView::RefreshPassageDescription()
{
    if (!Document)
        return;
    if (MultipleTexts)
        PassageText = DescribeFirstPassage(Document->GetPassageList(1));
    else if (ProblemTexts)
        PassageText = DescribeFirstPassage(Document->GetPassageList(2));
    else
        PassageText = DescribeRange();
    UpdateData(FALSE);
}

void CTranslationView::OnPassageModeBox(int kind)
{
    UpdateData(TRUE);
    BOOL& box = kind == 1 ? MultipleTexts : ProblemTexts;
    BOOL& other = kind == 1 ? ProblemTexts : MultipleTexts;
    if (box && other) {
        other = FALSE;
        UpdateData(FALSE);
    }
    int stored = 0;
    if (box) {
        stored = kind;
        PassageText = Document ? DescribeFirstPassage(Document->GetPassageList(kind)) : CString();
    } else {
        PassageText = DescribeRange();
        ClearPassage();
    }
    UpdateData(FALSE);
    if (Document)
        Document->SetTranslationText(stored);
}

void CTranslationView::OnMultipleTexts() { OnPassageModeBox(1); }

void CTranslationView::OnProblemTexts() { OnPassageModeBox(2); }
