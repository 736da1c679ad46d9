/*
 * Shows one traced rule step in a modal dialog and records how the run should go on. OnInitDialog
 * does nearly all the work in a fixed order: it places the window, lays out the foot, sizes the
 * work arrays, creates fonts and tips, parses the rule text, and then lets TracedRuleType and the
 * first character of RuleDetail pick a grid, table or tree. The buttons only set a flag and close
 * the dialog, so the caller reads the flags after the modal loop ends. Closing also stores the
 * window position, from which the next step opens.
 */
#include "views/GrammarSpy/BreakPointStructuralDlg.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "document/QM1Doc.h"

using D = CBreakPointStructuralDlg;

// OK and Cancel need no entries here, because CDialog's own map already routes them to the virtual
// OnOK and OnCancel.
BEGIN_MESSAGE_MAP(CBreakPointStructuralDlg, CDialog)
    ON_BN_CLICKED(IDC_GS_TERMINATE, &D::OnTerminate)
    ON_BN_CLICKED(IDC_GS_UNTIL_INPUT_FOUND, &D::OnUntilInputStructureFound)
    ON_BN_CLICKED(IDC_GS_NEXT_WORD, &D::OnNextWord)
    ON_BN_CLICKED(IDC_GS_NEXT_STRUCTURE, &D::OnNextStructure)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CBreakPointStructuralDlg, CDialog)
    ON_EVENT(CBreakPointStructuralDlg, IDC_GS_STRUCTURE_GRID, 54, OnOwnerDrawStructureGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CBreakPointStructuralDlg, IDC_GS_STRUCTURE_GRID, -606, OnMouseMoveStructureGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CBreakPointStructuralDlg, IDC_GS_TABLE_GRID, 54, OnOwnerDrawTableGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CBreakPointStructuralDlg, IDC_GS_TABLE_GRID, -606, OnMouseMoveTableGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

// The traced rule belongs to the source analysis rather than to generation.
bool IsAnalysisRuleType(int type)
{
    // True for 2, 17, 18, 19 and 20. Type 20 is also a phrase-structure type, so such a step gets
    // both the analysis captions and, on its output side, the tree.
    return type == 2 || (type >= 17 && type <= 20);
}

bool IsPhraseStructureType(int type)
{
    return type == 8 || type == 20;
}

}  // namespace

CBreakPointStructuralDlg::CBreakPointStructuralDlg(CWnd* parent) : CDialog(IDD_GRAMMAR_SPY, parent) {}

CBreakPointStructuralDlg::~CBreakPointStructuralDlg() = default;

void CBreakPointStructuralDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GS_STRUCTURE_TREE, StructureTree);
    DDX_Control(pDX, IDC_GS_STRUCTURE_GRID, StructureGrid);
    DDX_Control(pDX, IDC_GS_TABLE_GRID, TableGrid);
    DDX_Text(pDX, IDC_GS_STEP_MESSAGE, StepMessage);
    // Has to follow the DDX_Text of the same field directly, since a DDV routine acts on the
    // control exchanged last.
    DDV_MaxChars(pDX, StepMessage, 2000);
}

int CBreakPointStructuralDlg::DialogWidth(int monitorWidth)
{
    // The cap takes over at a monitor width of 1100: 1024 gives 824, while 1920 gives 900.
    return std::min(monitorWidth - 200, 900);
}

// The inner max keeps the upper bound from falling below 0, which std::clamp requires, so a dialog
// larger than the monitor lands at 0. On a 1024 by 768 monitor an 824 by 220 dialog is held to
// left 0 to 200 and top 0 to 548.
void CBreakPointStructuralDlg::ClampToScreen(int& left, int& top, int width, int height, int monitorWidth,
                                              int monitorHeight)
{
    // A position saved on a larger monitor (or edited by hand) must not put
    // the step out of reach.
    left = std::clamp(left, 0, std::max(0, monitorWidth - width));
    top = std::clamp(top, 0, std::max(0, monitorHeight - height));
}

BOOL CBreakPointStructuralDlg::SizeWorkArrays()
{
    struct Sizing {
        CStringArray* array;
        int entries;
        LPCTSTR message;
    };
    // Every array gets its full fixed size up front, whatever the length of the rule, because the
    // bounds-checked writers drop anything aimed past the end. An entry that cannot be allocated
    // is emptied and reported, and the loop still goes on to the remaining arrays.
    const Sizing sizings[] = {
        {&InputConcepts, kMaxConstituents, u"Memory exception for input source words array."},
        {&OutputConcepts, kMaxConstituents, u"Memory exception for output source words array."},
        {&InputTargets, kMaxConstituents, u"Memory exception for input target words array."},
        {&OutputTargets, kMaxConstituents, u"Memory exception for output target words array."},
        {&InputFeatures, kMaxConstituents, u"Memory exception for input features array."},
        {&OutputFeatures, kMaxConstituents, u"Memory exception for output features array."},
        {&CopiedFeatures, kMaxConstituents, u"Memory exception for copied features array."},
        {&MoveEntries, kMaxConstituents, u"Memory exception for Move array."},
        {&CopyEntries, kMaxConstituents, u"Memory exception for Copy array."},
        {&TableMorphemes, kMaxTableRows, u"Memory exception for table morpheme array."},
        {&RowLabels, kMaxTableRows, u"Memory exception for Row labels array."},
        {&ColumnLabels, kMaxTableColumns, u"Memory exception for Column labels array."},
        {&TableComments, kMaxTableComments, u"Memory exception for table comment array."},
    };
    BOOL all = TRUE;
    for (const Sizing& s : sizings) {
        try {
            s.array->SetSize(s.entries);
        } catch (const std::bad_alloc&) {
            s.array->RemoveAll();
            AfxMessageBox(s.message);
            all = FALSE;
        }
    }
    FieldSeparator = u"~|";
    TableFeatureCategory = 0;
    return all;
}

void CBreakPointStructuralDlg::HideDisplay(CWnd& display)
{
    if (display.GetSafeHwnd())
        display.MoveWindow(1, 1, 1, 1);
}

void CBreakPointStructuralDlg::PlaceTableGrid()
{
    HideDisplay(StructureGrid);
    if (TableGrid.GetSafeHwnd())
        TableGrid.MoveWindow(10, 62, DialogWidthUsed - 33, 80);
}

// Needs VerseSourceTextType to be set already, since the source font's face and size are looked up
// by it. Without a document all three fonts are Arial at 10 points.
void CBreakPointStructuralDlg::CreateDisplayFonts()
{
    CDC* dc = StructureGrid.GetSafeHwnd() ? StructureGrid.GetDC() : nullptr;
    const CString targetFace = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    const CString sourceFace = Document ? Document->GetSourceFontName(VerseSourceTextType) : CString(u"Arial");
    const int sourceSize = Document ? Document->GetSourceFontSize(VerseSourceTextType) : 10;
    // The old font is released first, because a CFont can hold only one GDI object at a time.
    TargetFont.DeleteObject();
    if (!TargetFont.CreatePointFont(100, targetFace, dc))
        AfxMessageBox(u"Unable to create target font.");
    ArialFont.DeleteObject();
    if (!ArialFont.CreatePointFont(100, u"Arial", dc))
        AfxMessageBox(u"Unable to create Arial font.");
    SourceFont.DeleteObject();
    // CreatePointFont counts in tenths of a point, so a source size of 12 is passed as 120; the
    // fixed 100 of the other two fonts means 10 points.
    if (!SourceFont.CreatePointFont(sourceSize * 10, sourceFace, dc))
        AfxMessageBox(u"Unable to create source font.");

    // Gives 0 when there is no device context or the font was not created. The previous font is
    // selected back so that the measured one is not left in the context, where it could not be
    // deleted properly.
    auto height = [dc](CFont& font, LPCTSTR sample) {
        if (!dc || !font.GetSafeHandle())
            return 0;
        CFont* old = dc->SelectObject(&font);
        const int h = dc->GetTextExtent(CString(sample)).cy;
        dc->SelectObject(old);
        return h;
    };
    SourceTextHeight = height(SourceFont, u"Xg");
    ArialTextHeight = height(ArialFont, u"Ag");
    TargetTextHeight = height(TargetFont, u"Ag");
    if (dc)
        StructureGrid.ReleaseDC(dc);
}

void CBreakPointStructuralDlg::CreateTips()
{
    CRichEdit3Ctrl* tips[] = {&StructureTip, &SecondTip};
    for (CRichEdit3Ctrl* tip : tips) {
        // A tip window left from an earlier call is destroyed before the same control object is
        // created again.
        if (tip->GetSafeHwnd())
            tip->DestroyWindow();
        // Created one pixel in size and without WS_VISIBLE, so nothing appears until a tip is
        // shown.
        tip->Create(WS_CHILD | ES_MULTILINE, CRect(1, 1, 2, 2), this, 1);
        if (!tip->GetSafeHwnd())
            continue;
        tip->ModifyStyle(0, WS_BORDER);
        tip->ModifyStyleEx(0, WS_EX_TOPMOST);
        CHARFORMAT cf{};
        cf.cbSize = sizeof(cf);
        // With CFM_BOLD in the mask and no effects set, bold is switched off explicitly rather
        // than left as it was.
        cf.dwMask = CFM_FACE | CFM_BOLD;
        cf.dwEffects = 0;
        const CString face = u"Arial";
        // Copies at most LF_FACESIZE - 1 characters; the zeroed structure supplies the terminator.
        for (int i = 0; i < face.GetLength() && i < LF_FACESIZE - 1; ++i)
            cf.szFaceName[i] = face[i];
        tip->SetDefaultCharFormat(cf);
        tip->SetBackgroundColor(FALSE, 0xE0FEFE);
    }
    StructureTipShown = FALSE;
    SecondTipShown = FALSE;
}

void CBreakPointStructuralDlg::ArrangeFoot()
{
    // The two labels under the displays, then the buttons in one row along
    // the bottom, each as wide as its caption. Where the row is too narrow
    // for the captions of the buttons shown on one line (a small screen),
    // each caption takes two lines and its button the width of the longer
    // of them; what room is left goes to the buttons alike, so that those
    // that can take their caption on one line again. The run-until buttons,
    // hidden when not offered, follow at their one-line width.
    const int W = DialogWidthUsed;
    const int labelTop = 155;
    if (CWnd* label = GetDlgItem(IDC_GS_STRUCTURE_LABEL))
        label->MoveWindow(10, labelTop, std::max(0, W / 2 - 20), 16);
    if (CWnd* label = GetDlgItem(IDC_GS_PARTICIPANT_LABEL))
        label->MoveWindow(W / 2, labelTop, std::max(0, W / 2 - 23), 16);

    // The order matters: the first three buttons are the ones present in every step, and the code
    // below takes a prefix of this list as the visible set.
    const UINT buttons[] = {IDOK, IDCANCEL, IDC_GS_TERMINATE, IDC_GS_UNTIL_INPUT_FOUND, IDC_GS_NEXT_WORD,
                            IDC_GS_NEXT_STRUCTURE};
    constexpr int count = static_cast<int>(std::size(buttons));
    constexpr int gap = 6;
    constexpr int margin = 16;  // the button's frame around its caption
    int oneLine[count] = {};
    int twoLines[count] = {};
    int lineHeight = 13;
    CClientDC dc(this);
    for (int i = 0; i < count; ++i) {
        CWnd* button = GetDlgItem(buttons[i]);
        if (!button)
            continue;
        CString caption;
        button->GetWindowText(caption);
        // The button's own font is selected because a fresh device context starts with the system
        // font, whose widths would not match the caption as drawn.
        CFont* old = button->GetFont() ? dc.SelectObject(button->GetFont()) : nullptr;
        TEXTMETRIC metrics{};
        if (dc.GetTextMetrics(&metrics))
            lineHeight = std::max<int>(lineHeight, metrics.tmHeight + metrics.tmExternalLeading);
        oneLine[i] = dc.GetTextExtent(caption).cx + margin;
        // The narrowest break into two lines, at a blank.
        twoLines[i] = oneLine[i];
        // Each blank is tried as the break, and the wider half decides. If the halves measure 40
        // and 50, the width is 50 + 16 = 66. A caption without a blank keeps its one-line width.
        for (int at = caption.Find(u' '); at >= 0; at = caption.Find(u' ', at + 1)) {
            const int first = dc.GetTextExtent(caption.Left(at)).cx;
            const int second = dc.GetTextExtent(caption.Mid(at + 1)).cx;
            twoLines[i] = std::min(twoLines[i], std::max(first, second) + margin);
        }
        if (old)
            dc.SelectObject(old);
    }
    const int shown = OfferRunUntilButtons ? count : 3;
    int totalOne = 0, totalTwo = 0;
    for (int i = 0; i < shown; ++i) {
        totalOne += oneLine[i];
        totalTwo += twoLines[i];
    }
    // Takes off the left margin, the window frame allowance and the gaps between visible buttons.
    // At W = 900, six buttons leave 900 - 20 - 13 - 30 = 837 and three leave 855.
    const int available = W - 20 - 13 - gap * (shown - 1);
    int widths[count] = {};
    std::copy(std::begin(oneLine), std::end(oneLine), widths);
    int height = 23;
    if (totalOne > available) {
        height = std::max(height, 2 * lineHeight + 8);
        for (int i = 0; i < shown; ++i) {
            // Each button gets the same fraction of the way from its two-line to its one-line
            // width. With totals of 1000 and 700 and 837 available, a button of 200 or 120 becomes
            // 120 + 80 * 137 / 300 = 156. When even the two-line widths do not fit, they are
            // scaled down in proportion; integer division rounds down, so the sum cannot exceed
            // the room.
            if (totalTwo <= available)
                widths[i] = twoLines[i] + (oneLine[i] - twoLines[i]) * (available - totalTwo) /
                                              std::max(1, totalOne - totalTwo);
            else
                widths[i] = totalTwo > 0 ? twoLines[i] * available / totalTwo : 0;
        }
    }
    // A one-line row starts at 220 - 23 - 8 = 189. With a line height of 13 the two-line row is 34
    // high and starts at 182.
    const int top = kDialogHeight - height - (height > 23 ? 4 : 8);
    int x = 10;
    for (int i = 0; i < count; ++i) {
        CWnd* button = GetDlgItem(buttons[i]);
        if (!button)
            continue;
        button->MoveWindow(x, top, widths[i], height);
        x += widths[i] + gap;
    }
}

void CBreakPointStructuralDlg::SetItemText(UINT id, const CString& text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

void CBreakPointStructuralDlg::ShowItem(UINT id, BOOL show)
{
    if (CWnd* item = GetDlgItem(id))
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CBreakPointStructuralDlg::OnInitDialog()
{
    // Must come first: the base class runs DoDataExchange, which attaches the grid and tree
    // members to their windows. Before that their GetSafeHwnd is null and the guarded calls below
    // would do nothing.
    CDialog::OnInitDialog();

    // Where the previous step's dialog was left, kept on the screen.
    int left = 100;
    int top = 100;
    if (Document)
        Document->GetBreakpointDialogLocation(left, top);
    int monitorWidth = 1024;
    int monitorHeight = 768;
    if (Document)
        Document->GetMonitorSize(monitorWidth, monitorHeight);
    else
        AfxGetMonitorSize(monitorWidth, monitorHeight);
    // Set before anything is laid out, as ArrangeFoot and PlaceTableGrid both read this member.
    DialogWidthUsed = DialogWidth(monitorWidth);
    const int W = DialogWidthUsed;
    ClampToScreen(left, top, W, kDialogHeight, monitorWidth, monitorHeight);
    // Placed by its frame's corner, as GetWindowRect reads it back when the
    // dialog closes: the next step opens exactly there.
    SetWindowPos(nullptr, left, top, W, kDialogHeight, SWP_NOZORDER);

    // The captions are replaced before ArrangeFoot runs, because it measures them to set the
    // button widths.
    if (IsAnalysisRuleType(TracedRuleType)) {
        SetItemText(IDC_GS_TERMINATE, u"Terminate Analysis");
        SetItemText(IDCANCEL, u"Finish Analysis");
    }
    ArrangeFoot();

    CWnd* message = GetDlgItem(IDC_GS_STEP_MESSAGE);
    if (RuleText.IsEmpty()) {
        // A step without rule text shows its message alone.
        HideDisplay(StructureGrid);
        HideDisplay(TableGrid);
        HideDisplay(StructureTree);
        if (StructureGrid.GetSafeHwnd())
            StructureGrid.SetAutoRedraw(FALSE);
        if (!OfferRunUntilButtons) {
            ShowItem(IDC_GS_UNTIL_INPUT_FOUND, FALSE);
            ShowItem(IDC_GS_NEXT_WORD, FALSE);
            ShowItem(IDC_GS_NEXT_STRUCTURE, FALSE);
        }
        ShowItem(IDC_GS_STRUCTURE_LABEL, FALSE);
        if (message)
            message->MoveWindow(10, 10, W - 33, 135);
        SetItemText(IDC_GS_STRUCTURE_LABEL, CString());
        SetItemText(IDC_GS_PARTICIPANT_LABEL, CString());
    } else {
        // Comes before CreateDisplayFonts, which picks the source font by this value.
        VerseSourceTextType = Document ? Document->CurrentSourceTextType : 0;
        SizeWorkArrays();
        HideDisplay(TableGrid);
        CreateDisplayFonts();
        CreateTips();

        if (StructureGrid.GetSafeHwnd()) {
            StructureGrid.GetRows().SetCount(1);
            StructureGrid.GetRows().SetHeight(ShowInputStructure ? 70.0f : 95.0f);
            CDatatblCurrentCell cell = StructureGrid.GetCurrentCell();
            cell.SetColor(0xFFFFFF);
            cell.SetProp2(0);
            cell.SetProp3(5);
        }

        // A tree is shown only for the output side of types 8 and 20; their input side uses the
        // grid like any other rule.
        const BOOL tree = IsPhraseStructureType(TracedRuleType) && !ShowInputStructure;
        // The casts give both branches the common type CWnd, which the conditional operator needs
        // to yield a reference.
        CWnd& shown = tree ? static_cast<CWnd&>(StructureTree) : static_cast<CWnd&>(StructureGrid);
        HideDisplay(tree ? static_cast<CWnd&>(StructureGrid) : static_cast<CWnd&>(StructureTree));
        if (shown.GetSafeHwnd()) {
            // Both placements end at 150, just above the labels at 155. The input side starts
            // lower because its message is 47 high instead of 20.
            if (ShowInputStructure)
                shown.MoveWindow(10, 62, W - 33, 88);
            else
                shown.MoveWindow(10, 35, W - 33, 115);
        }
        if (StructureGrid.GetSafeHwnd())
            StructureGrid.SetAutoRedraw(TRUE);

        if (message)
            message->MoveWindow(10, 10, W - 33, ShowInputStructure ? 47 : 20);

        CString structureLabel;
        switch (TracedRuleType) {
        case 0: case 7: case 10: case 12: case 13:
            structureLabel.Format(u"%s%d", ShowInputStructure ? u"Input Structure - " : u"Output Structure - ",
                                  StructureNumber);
            break;
        default:
            break;
        }
        SetItemText(IDC_GS_STRUCTURE_LABEL, structureLabel);

        if (!OfferRunUntilButtons) {
            ShowItem(IDC_GS_UNTIL_INPUT_FOUND, FALSE);
            ShowItem(IDC_GS_NEXT_WORD, FALSE);
            ShowItem(IDC_GS_NEXT_STRUCTURE, FALSE);
        }

        // Saved before parsing, since ParseInputStructure cuts RuleText down to its first
        // structure and the kind-4 spellout table needs the whole text again.
        FullRuleText = RuleText;
        ParseInputStructure();
        if (!ShowInputStructure)
            ParseOutputStructure();
        // The totals count elements as written, so they can exceed the arrays. A structure of 300
        // adds "Only the first 250 of its 300 elements are shown." after the label, or stands
        // alone where the rule type has no label.
        const int elements = ShowInputStructure ? InputElementTotal : OutputElementTotal;
        if (elements > kMaxConstituents) {
            CString cut;
            cut.Format(u"Only the first %d of its %d elements are shown.", kMaxConstituents, elements);
            SetItemText(IDC_GS_STRUCTURE_LABEL, structureLabel.IsEmpty() ? cut : structureLabel + u"  " + cut);
        }

        SetItemText(IDC_GS_PARTICIPANT_LABEL, CString());
        // An empty detail gives 0, which matches none of the kinds tested below.
        const TCHAR detailKind = RuleDetail.IsEmpty() ? TCHAR(0) : RuleDetail[0];
        switch (TracedRuleType) {
        case 0: case 7: case 10: case 13:
            if (detailKind == u'1')
                SetItemText(IDC_GS_PARTICIPANT_LABEL, u"Same Nominal");
            else if (detailKind == u'2')
                SetItemText(IDC_GS_PARTICIPANT_LABEL, u"Different Nominal");
            break;
        case 1: {
            // "3;7" gives 3 and 7. Without a semicolon only the first index is set and the second
            // keeps its earlier value, -1 by default.
            const int semicolon = RuleDetail.Find(u';');
            if (semicolon >= 0) {
                FeatureCopyingFirst = _ttoi(RuleDetail.Left(semicolon));
                FeatureCopyingSecond = _ttoi(RuleDetail.Mid(semicolon + 1));
            } else {
                FeatureCopyingFirst = _ttoi(RuleDetail);
            }
            break;
        }
        case 6:
            // The text "X" alone stands for a simple clitic and is built into the structure grid;
            // ">|<" marks a table, which takes the grid's place. Other text keeps the parsed
            // structure on display.
            if (RuleText == u"X") {
                BuildSimpleCliticStructure();
            } else if (RuleText.Find(u">|<") >= 0) {
                PlaceTableGrid();
                ShowCliticTable();
                TableMode = 1;
            }
            break;
        case 8: case 20:
            if (!ShowInputStructure)
                ShowPhraseStructureTree();
            break;
        case 4: case 14:
            if (detailKind == u'3') {
                PlaceTableGrid();
                ShowSpelloutTable3();
                TableMode = 1;
            } else if (detailKind == u'4') {
                PlaceTableGrid();
                // The kind-4 table spans every layer, not only the first.
                RuleText = FullRuleText;
                TableMode = 2;
                ShowSpelloutTable4();
            } else if (detailKind == u'5') {
                PlaceTableGrid();
                ShowSpelloutTable5();
                TableMode = 1;
            }
            break;
        default:
            break;
        }
    }

    // Cleared on each opening, so a reused dialog object does not report the choice made in an
    // earlier step.
    TerminateRequested = FALSE;
    RunUntilInputStructureFound = FALSE;
    GoToNextWord = FALSE;
    GoToNextStructure = FALSE;

    // The phrase-structure tree keeps the focus it was given on the word.
    if (IsPhraseStructureType(TracedRuleType) && HighlightWord >= 0)
        return FALSE;
    return TRUE;
}

// Called before the base class ends the dialog, while the window still exists to give its
// rectangle. These are screen coordinates of the frame, matching what SetWindowPos takes at the
// next opening.
void CBreakPointStructuralDlg::SaveLocationAndReleaseFonts()
{
    if (Document && GetSafeHwnd()) {
        CRect rect;
        GetWindowRect(&rect);
        Document->SetBreakpointDialogLocation(rect.left, rect.top);
    }
    SourceFont.DeleteObject();
    ArialFont.DeleteObject();
    TargetFont.DeleteObject();
}

void CBreakPointStructuralDlg::OnOK()
{
    SaveLocationAndReleaseFonts();
    CDialog::OnOK();
}

void CBreakPointStructuralDlg::OnCancel()
{
    SaveLocationAndReleaseFonts();
    CDialog::OnCancel();
}

// Like the three handlers after it, this sets its flag and then closes through OnCancel, so the
// position is saved and the modal result is IDCANCEL. The caller can tell these buttons from a
// plain Cancel only by the flags, all of which stay FALSE in that case.
void CBreakPointStructuralDlg::OnTerminate()
{
    TerminateRequested = TRUE;
    OnCancel();
}

void CBreakPointStructuralDlg::OnUntilInputStructureFound()
{
    RunUntilInputStructureFound = TRUE;
    OnCancel();
}

void CBreakPointStructuralDlg::OnNextWord()
{
    GoToNextWord = TRUE;
    OnCancel();
}

void CBreakPointStructuralDlg::OnNextStructure()
{
    GoToNextStructure = TRUE;
    OnCancel();
}
