/*
 * Edits one lexicon entry in a one-row grid, showing either its feature values (Mode 1) or its
 * word forms (other modes). Document, Category, Entry and Mode must be set before the dialog
 * opens, because OnInitDialog builds the columns from them. Feature choices collect in Features,
 * one letter per column, and reach the entry on OK. Forms are written to the entry's stem text as
 * soon as they are generated or typed, and a change to one regenerates the later ones. In that
 * text a leading "&" marks a typed form, which the rules leave alone. Pointing at a feature
 * heading shows its comment in a tip.
 */
#include "docshared/NewRootFeaturesDlg.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/Utilities.h"
#include "openers/WindowOpeners.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// In pixels; used both to break the lines of the tip and as the right limit when the tip is
// placed.
constexpr int TipWrapWidth = 700;
// A white cell shows that its form was typed; generated forms have the grid's own background.
constexpr COLORREF TypedFormColour = RGB(255, 255, 255);

CString StemGridCell(CDatatbl& grid, long row, long column)
{
    CString text;
    CDatatblValue(grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

// The array is zeroed first and at most LF_FACESIZE - 1 characters are copied, so the name stays
// terminated even when a longer one is cut.
void SetFace(CHARFORMAT2& format, const CString& face)
{
    const std::u16string& text = face.str();
    std::fill(std::begin(format.szFaceName), std::end(format.szFaceName), TCHAR(0));
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), LF_FACESIZE - 1), format.szFaceName);
}

// CFM_BOLD is in the mask while dwEffects is 0, which switches bold off instead of leaving it as
// it was. Heights are twentieths of a point: 180 is 9 points.
CHARFORMAT2 PlainFormat(const CString& face, LONG twips)
{
    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    format.dwEffects = 0;
    format.yHeight = twips;
    SetFace(format, face);
    return format;
}

// The runs of a tip's run list ("s,e,..." 1-based, inclusive) as 0-based
// [first, last) ranges.
std::vector<std::pair<int, int>> TipRuns(CString runList)
{
    // "3,5,9,9," gives [2,5) and [8,9): the start drops by one, and the inclusive end already
    // equals the exclusive one. A number counts only when a comma follows it, so the list has to
    // end with one. Pairs that start below 1 or run backwards are skipped.
    std::vector<std::pair<int, int>> runs;
    for (;;) {
        const int first = runList.Find(u',');
        const int second = first < 0 ? -1 : runList.Find(u',', first + 1);
        if (second < 0)
            return runs;
        const int start = _wtoi(runList.Left(first));
        const int end = _wtoi(runList.Mid(first + 1, second - first - 1));
        runList = runList.Mid(second + 1);
        if (start >= 1 && end >= start)
            runs.emplace_back(start - 1, end);
    }
}

// The width of text[start, end) with the characters inside runs in the
// run font: the tip must be wide enough for what it shows.
int TipLineWidth(CDC& dc, CFont& plain, CFont& runFont, const CString& text, int start, int end,
                 const std::vector<std::pair<int, int>>& runs)
{
    auto inRun = [&](int i) {
        return std::any_of(runs.begin(), runs.end(), [i](const auto& r) { return i >= r.first && i < r.second; });
    };
    int width = 0;
    // Each pass measures the longest stretch that stays in one font. The last font used remains
    // selected in dc, so the caller has to select its old font again before these fonts are
    // destroyed.
    for (int i = start; i < end;) {
        const bool run = inRun(i);
        int j = i + 1;
        while (j < end && inRun(j) == run)
            ++j;
        dc.SelectObject(run ? &runFont : &plain);
        width += dc.GetTextExtent(text.Mid(i, j - i)).cx;
        i = j;
    }
    return width;
}

}  // namespace

BEGIN_MESSAGE_MAP(CNewRootFeaturesDlg, CDialog)
    ON_BN_CLICKED(IDC_STEM_EDIT_FEATURES, &CNewRootFeaturesDlg::OnEditFeatures)
    ON_BN_CLICKED(IDC_STEM_SHOW_TAGS, &CNewRootFeaturesDlg::OnShowTags)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CNewRootFeaturesDlg, CDialog)
    ON_EVENT(CNewRootFeaturesDlg, IDC_STEM_FEATURES_GRID, 6, OnGridChanged, VTS_I4 VTS_I4)
    ON_EVENT(CNewRootFeaturesDlg, IDC_STEM_FEATURES_GRID, 22, OnGridEditing, VTS_I4 VTS_I4)
    ON_EVENT(CNewRootFeaturesDlg, IDC_STEM_FEATURES_GRID, -606, OnGridMouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CNewRootFeaturesDlg, IDC_STEM_FEATURES_GRID, 50, OnGridClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CNewRootFeaturesDlg, IDC_STEM_FEATURES_GRID, 53, OnGridButtonDown, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CNewRootFeaturesDlg, IDC_STEM_FEATURES_GRID, 54, OnGridDraw, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CNewRootFeaturesDlg::CNewRootFeaturesDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// DDX_Control attaches Grid to its window during the base OnInitDialog; before that the grid
// cannot be used.
void CNewRootFeaturesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STEM_FEATURES_GRID, Grid);
    DDX_Text(pDX, IDC_STEM_GLOSS, Gloss);
}

BOOL CNewRootFeaturesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!Document) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    Document->ShowWaitCursor();

    StemBox.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, CRect(107, 7, 290, 37), this,
        IDC_STEM_BOX);
    CHARFORMAT2 stemFormat = PlainFormat(FontName, 250);
    StemBox.SetDefaultCharFormat(stemFormat);

    // An Entry of -1 stands for a stem that is not in the lexicon yet, so there is none to show.
    if (Entry == -1) {
        StemBox.ShowWindow(SW_HIDE);
        GetDlgItem(IDC_STEM_LABEL)->ShowWindow(SW_HIDE);
    }
    if (PreviousWord)
        GetDlgItem(IDCANCEL)->SetWindowText(u"Previous Word");
    GetDlgItem(IDC_STEM_GLOSS_LABEL)->ShowWindow(ShowGloss ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_STEM_GLOSS)->ShowWindow(ShowGloss ? SW_SHOW : SW_HIDE);

    // Stem may arrive as "stem^constituents[...]". "ab^cd[x]" leaves Stem "ab" and Constituents
    // "cd[x]", and the box shows "ab cd": the part from the bracket on is kept in the member but
    // not displayed.
    const int caret = Stem.Find(u'^');
    if (caret >= 0) {
        Constituents = Stem.Mid(caret + 1);
        Stem = Stem.Left(caret);
    }
    CString shown = Stem;
    const int bracket = Constituents.Find(u'[');
    const CString words = bracket >= 0 ? Constituents.Left(bracket) : Constituents;
    if (!words.IsEmpty())
        shown += u" " + words;
    StemBox.SetText(shown, 1200);

    // Redrawing stays off until the columns, rows and cells are all filled; the matching call is
    // near the end of this method.
    Grid.SetAutoRedraw(FALSE);
    Grid.GetColumns().SetCount(0);
    const int height = Document ? Document->GetTargetTableRowHeight(CString()) : 21;
    if (Document)
        Grid.SetBackColor(static_cast<long>(Document->GetTargetTableBackgroundColor(CString())));

    // Created without WS_VISIBLE and with a token size; ShowFeatureTip gives it its real place and
    // size each time.
    FeatureTip.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this, IDC_STEM_FEATURE_TIP);
    CHARFORMAT2 tipFormat = PlainFormat(u"Arial", 180);
    FeatureTip.SetDefaultCharFormat(tipFormat);
    FeatureTip.SetBackgroundColor(FALSE, RGB(254, 254, 224));

    // A taller row grows the grid both upwards and downwards. With a row height of 21 the top is
    // 59 - 10 = 49 and the height 56.
    Grid.MoveWindow(20, 59 - height / 2, 726, height + 35);

    if (Mode == 1) {
        GetDlgItem(IDC_STEM_SHOW_TAGS)->ShowWindow(SW_HIDE);
        const int count = Document ? Document->GetFeatureCount(Category, TRUE, CString()) : 0;
        // A new stem starts with a value for each feature, taken from field 1 of that feature's
        // choice list. An existing entry supplies its stored letters, cut to the number of
        // features.
        if (Entry == -1) {
            Features.Empty();
            for (int i = 1; i <= count; ++i) {
                const CString name = Document->GetFeatureName(Category, i, TRUE, CString());
                const CString first = CQM1Doc::GetTabField(Document->FormatTabbedFromSlashList(Category, name, TRUE), 1);
                Features += Document->GetFeatureValueCode(Category, i, first, TRUE);
            }
        } else {
            Features = Document->GetTargetEntryField(Category, Entry, 3).Left(count);
        }
        for (int i = 0; i < count; ++i) {
            // Stored letters may be fewer than the features. Padding with blanks keeps letter i
            // with column i and makes Features[i] valid in the loop below; "ab" with four features
            // becomes "ab" plus two blanks. A blank shows as an empty cell.
            if (Features.GetLength() < i + 1)
                Features += u' ';
            const CString name = Document->GetFeatureName(Category, i + 1, TRUE, CString());
            Grid.GetColumns().Method14(-2);
            CDatatblColumn column = Grid.GetColumns().GetItem(i);
            column.SetHeading(name);
            column.SetWidth(static_cast<float>(Document->GetColumnWidth(Category, 3, name)));
            column.SetProp20(1);
            column.SetProp6(135);
            column.SetProp7(100);
            column.SetProp13(2);
            column.SetChoiceList(Document->FormatTabbedFromSlashList(Category, name, TRUE));
        }
        Grid.GetRows().SetCount(1);
        Grid.GetRows().SetHeight(static_cast<float>(height));
        for (int i = 0; i < count; ++i) {
            const TCHAR letter = Features[i];
            SetCellText(i, letter == u' ' ? CString()
                                          : Document->GetFeatureValueName(Category, i + 1, letter, TRUE, CString()));
        }
    } else {
        // Both pages share one template, so the forms page relabels the button, whose handler
        // opens the lexical rules instead of the feature values.
        GetDlgItem(IDC_STEM_EDIT_FEATURES)->SetWindowText(u"Form Rules");
        SetWindowText(u"Specify the new stem's forms");
        const int count = FormCount();
        // Owned here until the branch ends; the columns are handed the raw pointer.
        std::unique_ptr<CDatatblFont> font = Document ? Document->CreateTargetOleFont() : nullptr;
        for (int i = 0; i < count; ++i) {
            Grid.GetColumns().Method14(-2);
            CDatatblColumn column = Grid.GetColumns().GetItem(i);
            column.SetFont(font.get());
            column.SetProp20(1);
            column.SetProp6(135);
            const CString name = Document->GetLexicalFormName(Category, i + 1, CString());
            column.SetHeading(name);
            column.SetWidth(static_cast<float>(Document->GetColumnWidth(Category, 2, name)));
            column.SetProp7(100);
        }
        Grid.GetRows().SetCount(1);
        Grid.GetRows().SetHeight(static_cast<float>(height));
        // Fills the cells and also writes the forms into the entry at once, before OK is pressed.
        // With no entry it returns early and the cells stay blank.
        RegenerateForms();
    }
    Grid.SetAutoRedraw(TRUE);

    // Puts Gloss into its field.
    UpdateData(FALSE);
    Document->ShowArrowCursor();
    BringWindowToTop();
    return TRUE;
}

// Only the features of an existing entry are stored here. For a new stem they stay in Features,
// and forms have already been written by RegenerateForms and SetForm.
void CNewRootFeaturesDlg::OnOK()
{
    if (Mode == 1 && Entry >= 0 && Document)
        Document->SetTargetEntryField(Category, Entry, 3, Features);
    CDialog::OnOK();
}

// ---------------------------------------------------------------------------
// The features page.

void CNewRootFeaturesDlg::OnGridEditing(long, long column)
{
    // Remembers that a cell is being edited until OnGridChanged clears the flag; OnEditFeatures
    // refuses to open its window in between.
    ValuePending = TRUE;
    PendingColumn = static_cast<int>(column);
}

void CNewRootFeaturesDlg::OnGridChanged(long row, long column)
{
    if (column < 0 || !Document)
        return;
    // On the forms page a finished edit takes the same way as an answer from the prompt.
    if (Mode != 1) {
        if (row == 0)
            ChangeForm(column, CellText(column));
        return;
    }
    ValuePending = FALSE;
    // The string holds at most 99 letters: a change past that is not kept.
    if (column >= 99)
        return;
    const TCHAR letter = Document->GetFeatureValueCode(Category, static_cast<int>(column) + 1, CellText(column), TRUE);
    // SetAt needs an existing position, so gaps are filled with blanks first: with 3 letters and a
    // change in column 5, the string grows to 6.
    while (Features.GetLength() < column + 1)
        Features += u' ';
    Features.SetAt(static_cast<int>(column), letter);
}

void CNewRootFeaturesDlg::OnEditFeatures()
{
    if (!Document)
        return;
    if (Mode != 1) {
        if (!Document->LexicalRulesDialog || !Document->LexicalRulesDialog(*Document, Category, 1))
            return;
        // The rules dialog reports no more than OK: its rules and form names
        // may both have changed.
        RegenerateForms();
        for (int i = 0; i < FormCount(); ++i)
            Grid.GetColumns().GetItem(i).SetHeading(Document->GetLexicalFormName(Category, i + 1, CString()));
        return;
    }
    // PendingColumn counts from 0, feature numbers from 1.
    if (ValuePending) {
        CString message;
        message.Format(u"Before you edit the features, please select a value for the %s feature by clicking on the drop "
                       u"down arrow and then pushing the Enter key.",
            Document->GetFeatureName(Category, PendingColumn + 1, TRUE, CString()).GetString());
        AfxMessageBox(message, MB_OK);
        return;
    }
    OpenerInputs in;
    in.doc = Document;
    in.category = Category;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::EditFeatureValues, in, out, this) != IDOK)
        return;
    // Only the choice lists are refreshed; the columns, the cells and the letters in Features stay
    // as they are.
    const long count = Grid.GetColumns().GetCount();
    for (long i = 0; i < count; ++i) {
        const CString name = Document->GetFeatureName(Category, static_cast<int>(i) + 1, TRUE, CString());
        Grid.GetColumns().GetItem(i).SetChoiceList(Document->FormatTabbedFromSlashList(Category, name, TRUE));
    }
}

// ---------------------------------------------------------------------------
// The feature tip.

void CNewRootFeaturesDlg::OnGridMouseMove(short, short, long x, long y)
{
    if (Mode != 1 || !Document)
        return;
    // While the pointer stays inside the heading handled last, nothing is done; otherwise each
    // small move would hide the tip and build it again.
    const HeadingRect& r = TipHeading;
    if (x > r.left && x < r.right && y > r.top && y < r.bottom)
        return;
    HideFeatureTip();
    short part = 0;
    long row = -1, column = -1;
    Grid.GetCells().HitTest(static_cast<float>(x), static_cast<float>(y), &part, &row, &column);
    if (row != CDataGrid::HeadingRow || column < 0)
        return;
    float left = 0, top = 0, right = 0, bottom = 0;
    Grid.GetCells().GetItem(row, column).GetRect(0, &left, &top, &right, &bottom);
    ShowFeatureTip(column, left, top, right, bottom);
}

void CNewRootFeaturesDlg::ShowFeatureTip(long column, float left, float top, float right, float bottom)
{
    // Recorded before the comment is looked up, so that a heading without a comment is also
    // skipped on further moves inside it.
    TipHeading = {left, top, right, bottom};
    const CString name = Document->GetFeatureName(Category, static_cast<int>(column) + 1, TRUE, CString());
    CString comment;
    CString runs;
    Document->GetFeatureComment(Category, name, comment, runs, TRUE);
    // A comment of just two blanks counts as none.
    if (comment.IsEmpty() || comment == u"  ")
        return;
    int width = 0;
    int height = 0;
    // Text and run list travel together as "text|runs", because breaking the lines also changes
    // the run positions. The result has the same shape and is split at its first bar.
    const CString wrapped = WrapTipText(comment + u"|" + runs, width, height);
    const int bar = wrapped.Find(u'|');
    const CString text = bar >= 0 ? wrapped.Left(bar) : wrapped;
    const CString runList = bar >= 0 ? wrapped.Mid(bar + 1) : CString();

    const std::vector<std::pair<int, int>> runRanges = TipRuns(runList);
    {
        // Runs in the target font may be wider than the wrap measured; the
        // frame and the edit's margins take a few pixels more.
        CClientDC dc(&FeatureTip);
        CFont plain;
        plain.CreatePointFont(90, u"Arial", &dc);
        CFont runFont;
        runFont.CreatePointFont(90, Document->GetTargetFontName(FALSE, CString()), &dc);
        CFont* old = dc.SelectObject(&plain);
        // Each line is measured separately, and end + 2 steps over the CR LF. The widest line sets
        // the width.
        for (int start = 0; start <= text.GetLength();) {
            int end = text.Find(u"\r\n", start);
            if (end < 0)
                end = text.GetLength();
            width = std::max(width, TipLineWidth(dc, plain, runFont, text, start, end, runRanges));
            start = end + 2;
        }
        // The fonts are destroyed at the end of this block, so neither may still be selected.
        dc.SelectObject(old);
        width += 10;
        height += 6;
    }
    // The tip starts 50 pixels right of the heading's left edge and is pushed back when it would
    // pass the limit: left 600 with width 200 gives 650, which overruns 700, so x becomes 500. A
    // tip of 695 would land at 5; it goes to 10 with the full 700 instead.
    int x = static_cast<int>(left) + 50;
    if (x + width > TipWrapWidth) {
        x = TipWrapWidth - width;
        if (x < 10) {
            x = 10;
            width = TipWrapWidth;
        }
    }
    const int y = static_cast<int>(bottom) + 50;
    // The grid's pixels are the tip's, less where the grid sits in the dialog.
    CRect gridArea;
    Grid.GetWindowRect(&gridArea);
    ScreenToClient(&gridArea);
    FeatureTip.MoveWindow(gridArea.left + x, gridArea.top + y, width, height);

    CHARFORMAT2 format = PlainFormat(u"Arial", 180);
    FeatureTip.SetDefaultCharFormat(format);
    FeatureTip.SetWindowText(u"");
    FeatureTip.SetTextEx(text, 1200, 0);
    CHARFORMAT2 target = PlainFormat(Document->GetTargetFontName(FALSE, CString()), 180);
    // Leaving CFM_BOLD out of the mask means that the runs change face and size only.
    target.dwMask = CFM_FACE | CFM_SIZE;
    for (const auto& [first, last] : runRanges) {
        FeatureTip.SetSel(first, last);
        FeatureTip.SetSelectionCharFormat(target);
    }
    FeatureTip.SetSel(0, 0);
    FeatureTip.ShowWindow(SW_SHOW);
    TipShown = TRUE;
}

// Mouse moves that reach the dialog itself mean that the pointer has left the grid, so the tip
// goes.
void CNewRootFeaturesDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    HideFeatureTip();
    CDialog::OnMouseMove(nFlags, point);
}

void CNewRootFeaturesDlg::HideFeatureTip()
{
    // Without this test every mouse move over the dialog would repaint the grid.
    if (!TipShown)
        return;
    FeatureTip.ShowWindow(SW_HIDE);
    Grid.Invalidate(TRUE);
    TipShown = FALSE;
}

// Moves each position beyond `length` by 2, the size of a CR LF. With length 12, "10,15," becomes
// "10,17,". Commas and empty fields are kept, so the numbers remain in pairs.
CString CNewRootFeaturesDlg::ShiftRunPositions(int length, CString runList)
{
    CString shifted;
    int start = 0;
    while (start < runList.GetLength()) {
        int comma = runList.Find(u',', start);
        if (comma < 0)
            comma = runList.GetLength();
        const CString field = runList.Mid(start, comma - start);
        int position = _wtoi(field);
        if (position > length)
            position += 2;
        CString number;
        number.Format(u"%d", position);
        shifted += field.IsEmpty() ? CString() : number;
        if (comma < runList.GetLength())
            shifted += u",";
        start = comma + 1;
    }
    return shifted;
}

CString CNewRootFeaturesDlg::WrapTipText(CString tipText, int& width, int& height)
{
    const int bar = tipText.Find(u'|');
    CString comment = bar >= 0 ? tipText.Left(bar) : tipText;
    CString runs = bar >= 0 ? tipText.Mid(bar + 1) : CString();

    // The tip's own window is used for measuring when it exists, else the dialog's.
    CClientDC dc(FeatureTip.GetSafeHwnd() ? static_cast<CWnd*>(&FeatureTip) : static_cast<CWnd*>(this));
    CFont arial;
    arial.CreatePointFont(90, u"Arial", &dc);
    CFont* old = dc.SelectObject(&arial);
    const int lineHeight = dc.GetTextExtent(u"Ag").cy + 2;

    CString result;
    int lines = 1;
    if (dc.GetTextExtent(comment).cx < TipWrapWidth) {
        result = comment;
        width = dc.GetTextExtent(comment).cx;
    } else {
        // Each word is appended with a blank in front, the first one too. Dropping the first
        // character here makes up for that blank, so the later characters keep their index until a
        // break is inserted.
        comment = comment.Mid(1);
        CString line;
        width = 0;
        int start = 0;
        while (start <= comment.GetLength()) {
            int blank = comment.Find(u' ', start);
            if (blank < 0)
                blank = comment.GetLength();
            const CString word = comment.Mid(start, blank - start);
            start = blank + 1;
            // The word that no longer fits starts the next line; the width returned is that of the
            // widest line.
            if (dc.GetTextExtent(line + word).cx > TipWrapWidth) {
                width = std::max(width, static_cast<int>(dc.GetTextExtent(line).cx));
                result += line + u"\r\n";
                runs = ShiftRunPositions(result.GetLength(), runs);
                ++lines;
                line = u" " + word;
            } else {
                line += u" " + word;
            }
        }
        width = std::max(width, static_cast<int>(dc.GetTextExtent(line).cx));
        result += line;
    }
    // With a text height of 15, three lines give (15 + 2) * 3 = 51.
    height = lineHeight * lines;
    dc.SelectObject(old);
    return result + u"|" + runs;
}

// ---------------------------------------------------------------------------
// The forms page.

int CNewRootFeaturesDlg::FormCount() const
{
    return Document ? Document->GetLexicalFormCount(Category, CString()) : 0;
}

// Returns an empty text when there is no document, category or slot, or when Entry is out of
// range, -1 included.
CString CNewRootFeaturesDlg::EntryStemText() const
{
    const CTargetLexicon::Category* lists = Document ? Document->TargetLexicon.Get(Category) : nullptr;
    if (!lists || Entry < 0 || Entry >= lists->Count || !lists->HasSlot(Entry))
        return CString();
    return lists->Roots.GetAt(Entry);
}

// Under the same conditions as in EntryStemText the write is silently skipped.
void CNewRootFeaturesDlg::WriteEntryStemText(const CString& text)
{
    CTargetLexicon::Category* lists = Document ? Document->TargetLexicon.Get(Category) : nullptr;
    if (lists && Entry >= 0 && Entry < lists->Count && lists->HasSlot(Entry))
        lists->Roots.SetAt(Entry, text);
}

// The forms follow two leading segments, so form n, counted from 1, is segment n + 1: in
// "a|b|x|y|" form 1 is "x". A typed form comes back with its "&".
CString CNewRootFeaturesDlg::GetFormText(int n)
{
    return CTargetLexicon::SegmentOf(EntryStemText(), n + 1);
}

// Leaves out bracketed tags and "+" and turns "$" into two blanks: "ab[Pl]+c$d" becomes "abc  d".
// An opening bracket that is not closed hides the rest. A leading "&" is not removed, so callers
// strip it themselves.
CString CNewRootFeaturesDlg::GetDisplayForm(CString form)
{
    CString shown;
    bool inTag = false;
    for (int i = 0; i < form.GetLength(); ++i) {
        const TCHAR c = form[i];
        if (inTag) {
            if (c == u']')
                inTag = false;
        } else if (c == u'[') {
            inTag = true;
        } else if (c == u'$') {
            shown += u"  ";
        } else if (c != u'+') {
            shown += c;
        }
    }
    return shown;
}

COLORREF CNewRootFeaturesDlg::GridBackground() const
{
    return static_cast<COLORREF>(Grid.GetBackColor());
}

CString CNewRootFeaturesDlg::CellText(long column) const
{
    return StemGridCell(const_cast<CDatatbl&>(Grid), 0, column);
}

void CNewRootFeaturesDlg::SetCellText(long column, const CString& text)
{
    Grid.GetCells().GetItem(0, column).SetValue(text);
}

// Both branches set the background, because a cell can change from typed to generated and back. A
// typed form looks the same with or without tags.
void CNewRootFeaturesDlg::ShowForm(long column, const CString& stored)
{
    if (!stored.IsEmpty() && stored[0] == u'&') {
        Grid.GetCells().GetItem(0, column).SetBackColor(static_cast<long>(TypedFormColour));
        SetCellText(column, stored.Mid(1));
    } else {
        Grid.GetCells().GetItem(0, column).SetBackColor(static_cast<long>(GridBackground()));
        SetCellText(column, ShowTags ? stored : GetDisplayForm(stored));
    }
}

void CNewRootFeaturesDlg::RegenerateForms()
{
    if (!Document || Entry < 0)
        return;
    // A copy is needed, as the entry is overwritten inside the loop while later forms are still
    // read from the old text.
    const CString before = EntryStemText();
    CString text = CTargetLexicon::SegmentOf(before, 0) + u"|" + CTargetLexicon::SegmentOf(before, 1) + u"|";
    const int count = FormCount();
    for (int i = 0; i < count; ++i) {
        // A form the person typed is theirs: the rules never overwrite it.
        CString form = CTargetLexicon::SegmentOf(before, i + 2);
        if (form.IsEmpty() || form[0] != u'&')
            form = Document->GenerateLexicalForm(Category, i + 1, Entry,
                Document->GetLexicalFormName(Category, i + 1, CString()));
        text += form + u"|";
        // Written after each form, so that the entry already holds the earlier forms when the next
        // one is generated.
        WriteEntryStemText(text);
        ShowForm(i, form);
    }
}

void CNewRootFeaturesDlg::SetForm(int column, CString text)
{
    if (!Document || Entry < 0 || column < 0)
        return;
    const int count = FormCount();
    if (column >= count)
        return;
    // A single blank means "back to the rules": the form is generated again and loses its typed
    // mark. Any other text is stored with "&" in front.
    if (text.IsEmpty())
        text = u" ";
    const CString before = EntryStemText();
    CString form;
    if (text == u" ") {
        form = Document->GenerateLexicalForm(Category, column + 1, Entry,
            Document->GetLexicalFormName(Category, column + 1, CString()));
        ShowForm(column, form);
    } else {
        form = u"&" + text;
        Grid.GetCells().GetItem(0, column).SetBackColor(static_cast<long>(TypedFormColour));
        SetCellText(column, text);
    }
    // The stem itself comes from the entry, so that a caller's Stem that was
    // never set cannot blank it.
    CString rebuilt = CTargetLexicon::SegmentOf(before, 0) + u"|";
    for (int s = 1; s <= column + 1; ++s)
        rebuilt += CTargetLexicon::SegmentOf(before, s) + u"|";
    // With column 1 and three forms, segments 0 to 2 come from the old text, the new form becomes
    // segment 3 and the old segment 4 follows.
    rebuilt += form + u"|";
    // The part up to and including the new form, on which the loop below builds.
    const CString kept = rebuilt;
    for (int s = column + 3; s <= count + 1; ++s)
        rebuilt += CTargetLexicon::SegmentOf(before, s) + u"|";
    WriteEntryStemText(rebuilt);

    // Later forms may be built from this one.
    CString text2 = kept;
    for (int i = column + 1; i < count; ++i) {
        CString later = CTargetLexicon::SegmentOf(before, i + 2);
        if (later.IsEmpty() || later[0] != u'&')
            later = Document->GenerateLexicalForm(Category, i + 1, Entry,
                Document->GetLexicalFormName(Category, i + 1, CString()));
        text2 += later + u"|";
        // The entry is complete at every step: the forms not reached yet are present with their
        // old text while the next one is generated.
        CString whole = text2;
        for (int s = i + 3; s <= count + 1; ++s)
            whole += CTargetLexicon::SegmentOf(before, s) + u"|";
        WriteEntryStemText(whole);
        ShowForm(i, later);
    }
}

void CNewRootFeaturesDlg::EditForm(long column)
{
    CNewWordDlg prompt;
    prompt.Mode = 26;
    prompt.Document = Document;
    prompt.Category = Category;
    prompt.FontName = Document->GetTargetFontName(FALSE, CString());
    CString shown = GetDisplayForm(GetFormText(static_cast<int>(column) + 1));
    // The typed mark is internal and is taken off before the text is offered for editing.
    if (!shown.IsEmpty() && shown[0] == u'&')
        shown = shown.Mid(1);
    prompt.Text = shown;
    if (prompt.DoModal() != IDOK)
        return;
    // Emptying the field asks for the generated form, which is passed on as a blank.
    ChangeForm(column, prompt.Text.IsEmpty() ? CString(u" ") : prompt.Text);
}

void CNewRootFeaturesDlg::ChangeForm(long column, CString answer)
{
    if (answer.IsEmpty())
        answer = u" ";
    // A typed form is one field of the entry's stem text; the cell shows
    // what was stored again.
    if (!CQM1Doc::CheckTypedLine(answer, u"form", FALSE)) {
        ShowForm(column, GetFormText(static_cast<int>(column) + 1));
        return;
    }
    // The lexical rules keep a typed form as a suppletive form of its entry.
    CUtilities utilities;
    // The old form is passed to SetSuppletiveForm along with the new one, so this must run before
    // SetForm overwrites the entry.
    utilities.m_pDoc = Document;
    const int form = static_cast<int>(column) + 1;
    utilities.SetSuppletiveForm(Category, Entry, form, utilities.GetLexiconField(Category, Entry, form), answer, TRUE);
    SetForm(static_cast<int>(column), answer);
    Grid.GetCells().GetItem(0, column).Method9();
}

void CNewRootFeaturesDlg::OnGridClick(short, long row, long column, long, long*)
{
    if (Mode != 1 && row == 0 && column >= 0 && Document)
        EditForm(column);
}

void CNewRootFeaturesDlg::OnGridButtonDown(short, long row, long column, long, long*)
{
    if (Mode != 1 && row == 0 && column >= 0 && Document)
        EditForm(column);
}

// Affects the display only; the stored forms stay as they are. The column widths come from a
// different setting when tags are shown, as the text is longer.
void CNewRootFeaturesDlg::OnShowTags()
{
    ShowTags = !ShowTags;
    const long count = Grid.GetColumns().GetCount();
    for (long i = 0; i < count; ++i) {
        CDatatblColumn column = Grid.GetColumns().GetItem(i);
        const CString heading = column.GetHeading();
        column.SetWidth(0);
        column.SetWidth(static_cast<float>(Document->GetColumnWidth(Category, ShowTags ? 4 : 2, heading)));
    }
    if (!ShowTags)
        for (long i = 0; i < count; ++i)
            ShowForm(i, GetFormText(static_cast<int>(i) + 1));
    else
        for (long i = 0; i < count; ++i) {
            // Typed forms are left out because their cell text does not depend on the tags.
            const CString stored = GetFormText(static_cast<int>(i) + 1);
            if (stored.IsEmpty() || stored[0] != u'&')
                SetCellText(i, stored);
        }
}

void CNewRootFeaturesDlg::OnGridDraw(short part, long row, long column, long* handled)
{
    // Returning without setting *handled leaves the features page and the headings to the grid's
    // own drawing.
    if (Mode == 1 || row != 0 || column < 0 || !Document)
        return;
    // Drawn from the entry and not from the cell text, so the entry has to be up to date before
    // the grid repaints.
    CString text = GetFormText(static_cast<int>(column) + 1);
    // For this category the tag view adds the number of "^"-joined references of the form: "a^b^c"
    // gives "[3]". The brackets make the drawing loop below treat it as a tag.
    if (Category == 2 && ShowTags) {
        const CString references = Document->GetTargetEntryTableField(Category, Entry, 6);
        CString segment = CTargetLexicon::SegmentOf(references + u"|", static_cast<int>(column));
        if (!segment.IsEmpty()) {
            int count = 1;
            for (int i = 0; i < segment.GetLength(); ++i)
                if (segment[i] == u'^')
                    ++count;
            CString mark;
            mark.Format(u"   [%d]", count);
            text += mark;
        }
    }
    COLORREF background = GridBackground();
    // Of a typed form only the part before " (" is drawn. A form that begins with " (" is kept
    // whole.
    if (!text.IsEmpty() && text[0] == u'&') {
        text = text.Mid(1);
        const int open = text.Find(u" (");
        if (open > 0)
            text = text.Left(open);
        background = TypedFormColour;
    }
    float left = 0, top = 0, right = 0, bottom = 0;
    Grid.GetCells().GetItem(row, column).GetRect(part, &left, &top, &right, &bottom);
    const CRect cell(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));

    CDC* dc = Grid.GetDC();
    CBrush brush(background);
    dc->FillRect(&cell, &brush);
    CFont arial;
    if (!arial.CreatePointFont(100, u"Arial", dc))
        AfxMessageBox(u"Unable to create Arial font.", MB_OK);
    CFont target;
    // CreatePointFont takes tenths of a point, so a size of 12 is passed as 120.
    if (!target.CreatePointFont(Document->GetTargetFontSize(FALSE, CString()) * 10,
            Document->GetTargetFontName(FALSE, CString()), dc))
        AfxMessageBox(u"Unable to create target font.", MB_OK);
    CFont* old = dc->SelectObject(&target);
    dc->SetBkMode(TRANSPARENT);
    // Keeps a long form from running into the neighbouring cells.
    dc->IntersectClipRect(&cell);
    const int y = cell.top + 2;
    if (!ShowTags) {
        dc->TextOut(cell.left + 2, y, GetDisplayForm(text));
    } else {
        int x = cell.left;
        CString piece = u" ";
        // Prints the collected piece in the font selected now and moves x past it. It has to run
        // before each change of font, or the piece would appear in the wrong one.
        auto draw = [&]() {
            dc->TextOut(x, y, piece);
            x += dc->GetTextExtent(piece).cx;
        };
        // Tags and "+" are drawn in Arial, the rest in the target font. "ab[Pl]+c" comes out as "
        // ab", then "[Pl]+" in Arial, then "c"; a "+" directly after a tag is drawn with it.
        for (int i = 0; i < text.GetLength(); ++i) {
            const TCHAR c = text[i];
            if (c == u'[') {
                draw();
                dc->SelectObject(&arial);
                piece = u"[";
            } else if (c == u']') {
                piece += c;
                if (i + 1 < text.GetLength() && text[i + 1] == u'+') {
                    piece += u'+';
                    ++i;
                }
                draw();
                dc->SelectObject(&target);
                piece.Empty();
            } else if (c == u'+') {
                draw();
                dc->SelectObject(&arial);
                piece = u"+";
                draw();
                dc->SelectObject(&target);
                piece.Empty();
            } else if (c == u'$') {
                piece += u' ';
            } else {
                piece += c;
            }
        }
        // The text after the last tag is still waiting in `piece`.
        draw();
    }
    // The two fonts are destroyed on return and must not be selected any more; the context
    // obtained from the grid is then given back.
    dc->SelectObject(old);
    Grid.ReleaseDC(dc);
    *handled = 1;
}
