/*
 * Sets up the concept selection dialog, lays out its controls and turns the selected rows into the
 * key list handed back to the opener. OnInitDialog must attach the controls first, then take the
 * source text type and range from the document, and create the fonts before the structure columns
 * are measured with them. A structure word and its label share one index in StructureWords and
 * StructureLabels, which is also its grid column; BuildStructureText and RefreshStructureGrid both
 * read these pairs. Rows of the concept grids carry their concept number in the heading, which
 * ConceptOfRow decodes for OnOK. Both ways of closing put the document back on the source text it
 * had at the start.
 */
#include "docshared/SelectConceptsDlg.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

#include <cstring>
#include <new>

// Starts empty, and calling an empty std::function throws std::bad_function_call, so it has to be
// tested before use.
std::function<void(CQM1Doc*, int, const CString&)> CSelectConceptsDlg::ShowConceptOccurrences;

namespace {

// The controls shown only with the structure editor.
constexpr int kSearchControls[] = {IDC_SC_TEXT, IDC_SC_START_SEARCH, IDC_SC_CANCEL_SEARCH, IDC_SC_MULTIPLE_TEXTS,
    IDC_SC_RANGE, IDC_SC_SEARCH_REFERENCE, IDC_DATATBL_1325};

CDatatblFont ArialGridFont() { return CDatatblFont(u"Arial", 9.0f); }

}  // namespace

CSelectConceptsDlg::CSelectConceptsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CSelectConceptsDlg::~CSelectConceptsDlg() = default;

BEGIN_MESSAGE_MAP(CSelectConceptsDlg, CDialog)
    ON_BN_CLICKED(IDC_SC_SELECT, &CSelectConceptsDlg::OnSelectConcepts)
    ON_BN_CLICKED(IDC_SC_DESELECT, &CSelectConceptsDlg::OnDeselectConcepts)
    ON_BN_CLICKED(IDC_SC_DESELECT_ALL, &CSelectConceptsDlg::OnDeselectAll)
    ON_BN_CLICKED(IDC_SC_ENTIRE_ONTOLOGY, &CSelectConceptsDlg::OnEntireOntologyRadio)
    ON_BN_CLICKED(IDC_SC_SEARCH_TEXTS, &CSelectConceptsDlg::OnSearchTextsRadio)
    ON_BN_CLICKED(IDC_SC_CURRENT_VERSE, &CSelectConceptsDlg::OnCurrentVerseRadio)
    ON_BN_CLICKED(IDC_SC_HIERARCHY, &CSelectConceptsDlg::OnHierarchyCheck)
    ON_NOTIFY(TVN_SELCHANGED, IDC_SC_TREE, &CSelectConceptsDlg::OnTreeSelChanged)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_SC_TREE, &CSelectConceptsDlg::OnTreeCustomDraw)
    ON_CBN_SELCHANGE(IDC_SC_LETTERS, &CSelectConceptsDlg::OnSelChange1947)
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_BN_CLICKED(IDC_SC_TEXT, &CSelectConceptsDlg::OnTextButton)
    ON_BN_CLICKED(IDC_SC_MULTIPLE_TEXTS, &CSelectConceptsDlg::OnMultipleTextsCheck)
    ON_BN_CLICKED(IDC_SC_START_SEARCH, &CSelectConceptsDlg::OnStartSearch)
    ON_BN_CLICKED(IDC_SC_CANCEL_SEARCH, &CSelectConceptsDlg::OnCancelSearch)
    ON_BN_CLICKED(IDC_SC_SUBORDINATE_PROPOSITION, &CSelectConceptsDlg::OnSubordinateProposition)
    ON_BN_CLICKED(IDC_SC_NOMINAL_INDICES, &CSelectConceptsDlg::OnSetNominalIndices)
    ON_BN_CLICKED(IDC_SC_OBJECT_PHRASE, &CSelectConceptsDlg::OnObjectPhrase)
    ON_BN_CLICKED(IDC_SC_EVENT_PHRASE, &CSelectConceptsDlg::OnEventPhrase)
    ON_BN_CLICKED(IDC_SC_OBJECT_ATTRIBUTE_PHRASE, &CSelectConceptsDlg::OnObjectAttributePhrase)
    ON_BN_CLICKED(IDC_SC_EVENT_ATTRIBUTE_PHRASE, &CSelectConceptsDlg::OnEventAttributePhrase)
    ON_BN_CLICKED(IDC_SC_INSERT_WORD, &CSelectConceptsDlg::OnInsertWord)
    ON_BN_CLICKED(IDC_SC_ADD_WORD, &CSelectConceptsDlg::OnAddWord)
    ON_BN_CLICKED(IDC_SC_FEATURES, &CSelectConceptsDlg::OnFeatures)
    ON_BN_CLICKED(IDC_SC_NOT_PRESENT, &CSelectConceptsDlg::OnNotPresent)
    ON_BN_CLICKED(IDC_SC_DELETE, &CSelectConceptsDlg::OnDelete)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CSelectConceptsDlg, CDialog)
    ON_EVENT(CSelectConceptsDlg, IDC_DATATBL_1587, 50, OnGrid1587Event50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSelectConceptsDlg, IDC_DATATBL_1587, 53, OnGrid1587Event53, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSelectConceptsDlg, IDC_DATATBL_1587, -606, OnGrid1587MouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSelectConceptsDlg, IDC_DATATBL_1022, 50, OnGrid1022Event50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSelectConceptsDlg, IDC_DATATBL_1022, 54, OnGrid1022Event54, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSelectConceptsDlg, IDC_DATATBL_1022, -606, OnGrid1022MouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSelectConceptsDlg, IDC_DATATBL_1325, 50, OnGrid1325Event50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSelectConceptsDlg, IDC_DATATBL_1325, 54, OnGrid1325Event54, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSelectConceptsDlg, IDC_DATATBL_1325, -606, OnGrid1325MouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSelectConceptsDlg, IDC_DATATBL_1325, -602, OnGrid1325KeyDown, VTS_PI2 VTS_I2)
END_EVENTSINK_MAP()

void CSelectConceptsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The first exchange attaches the control members to their windows; until then they have no
    // window to act on.
    DDX_Control(pDX, IDC_DATATBL_1587, ConceptGrid);
    DDX_Control(pDX, IDC_DATATBL_1022, SelectedGrid);
    DDX_Check(pDX, IDC_SC_MULTIPLE_TEXTS, MultipleTexts);
    DDX_Check(pDX, IDC_SC_HIERARCHY, ShowHierarchy);
    DDX_Text(pDX, IDC_SC_SEARCH_REFERENCE, SearchReference);
    DDV_MaxChars(pDX, SearchReference, 200);
    DDX_Text(pDX, IDC_SC_RANGE, RangeText);
    DDV_MaxChars(pDX, RangeText, 100);
    DDX_Control(pDX, IDC_DATATBL_1325, StructureGrid);
    // Scope is the zero-based place of the checked button within the radio group that starts at
    // this control, so the group's order in the template fixes its meaning.
    DDX_Radio(pDX, IDC_SC_ENTIRE_ONTOLOGY, Scope);
    // The button at index i belongs to the id at index i, so the order of StructureButtonIds also
    // decides which member drives which button.
    for (int i = 0; i < StructureButtonCount; ++i)
        DDX_Control(pDX, StructureButtonIds[i], StructureButtons[i]);
    DDX_Control(pDX, IDC_SC_LETTERS, LetterCombo);
    DDX_CBIndex(pDX, IDC_SC_LETTERS, LetterComboIndex);
    DDX_Control(pDX, IDC_SC_TREE, ConceptTree);
}

BOOL CSelectConceptsDlg::OnInitDialog()
{
    // Runs DoDataExchange, so the grids, the tree and the buttons can be used from here on.
    CDialog::OnInitDialog();

    // A failed allocation is only reported and the dialog still opens. The loops over these arrays
    // therefore test GetSize as well as StructureWordCount.
    try {
        StructureWords.SetSize(StructureCapacity);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for input source words array.");
    }
    try {
        StructureLabels.SetSize(StructureCapacity);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for input features array.");
    }

    // Without a document the member's own value stays. The copy below lets OnOK and OnCancel see
    // whether the source text was changed in between.
    SourceTextType = Document ? Document->CurrentSourceTextType : SourceTextType;
    InitialSourceTextType = SourceTextType;

    // Both grids get the same four columns, so a concept looks alike in either list.
    for (CDatatbl* grid : {&ConceptGrid, &SelectedGrid}) {
        CDatatblColumns columns = grid->GetColumns();
        if (Document) {
            if (auto font = Document->CreateSourceOleFont(SourceTextType))
                columns.GetItem(0).SetFont(*font);
        }
        columns.GetItem(0).SetProp21(SourceTextType == 0 ? 2 : 0);
        columns.GetItem(1).SetFont(ArialGridFont());
        columns.GetItem(2).SetFont(ArialGridFont());
        columns.GetItem(3).SetProp7(210);
        // The template stores no widths: stems and mappings get room, the
        // glosses the rest.
        const float widths[] = {170, 50, 170, 290};
        for (int c = 0; c < 4; ++c)
            columns.GetItem(c).SetWidth(widths[c]);
        if (Document) {
            grid->SetBackColor(static_cast<long>(Document->GetColorProperty(1)));
            grid->GetRows().SetHeight(static_cast<float>(Document->GetSourceTableRowHeight(SourceTextType)));
        }
    }

    // The structure controls start hidden and the concept grid takes the full height.
    ShowStructureEditor(FALSE);
    GetDlgItem(IDC_SC_HIERARCHY)->EnableWindow(FALSE);
    ConceptTree.ShowWindow(SW_HIDE);
    MultipleTexts = FALSE;

    // Fills the start and end of the search range; without a document both stay at 1:1 of book 1.
    // The current verse begins at the start of the range.
    if (Document)
        Document->GetRangeReferences(&StartBook, &StartChapter, &StartVerse, &EndBook, &EndChapter, &EndVerse,
            SourceTextType);
    CurrentBook = StartBook;
    CurrentChapter = StartChapter;
    CurrentVerse = StartVerse;
    RangeTextFrom(SourceTextType);
    // RangeTextFrom changes only the member, so this transfer is what shows the range in its edit.
    UpdateData(FALSE);

    // Created without WS_VISIBLE and one pixel in size, so nothing is seen until it is given a
    // place and shown.
    InfoWindow.Create(ES_MULTILINE | ES_READONLY | WS_BORDER | WS_CHILD, CRect(0, 0, 1, 1), this, 1);
    CHARFORMAT2 cf;
    // The mask names the fields that count: the face is taken, and bold is switched off because
    // its effect bit is 0. The other fields are ignored.
    cf.dwMask = CFM_FACE | CFM_BOLD;
    cf.dwEffects = 0;
    // The size of the literal includes its terminating null, so the face name is closed.
    std::memcpy(cf.szFaceName, u"Arial", sizeof(u"Arial"));
    InfoWindow.SetDefaultCharFormat(cf);
    InfoWindowShown = FALSE;
    MarkedConceptsOnly = FALSE;

    if (Document)
        Document->ClearConceptMarks();

    // Setting a radio button from code sends no BN_CLICKED, so the handler is called by hand to do
    // what a click would.
    Scope = 2;
    UpdateData(FALSE);
    OnCurrentVerseRadio();

    {
        CClientDC dc(&StructureGrid);
        const CString targetName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
        const int targetSize = Document ? Document->GetTargetFontSize(FALSE, CString()) : 12;
        // CreatePointFont takes tenths of a point, so size 12 is passed as 120. A failure is
        // reported, and the dialog goes on without that font.
        if (!TargetFont.CreatePointFont(targetSize * 10, targetName, &dc))
            AfxMessageBox(u"Unable to create target font.");
        if (!SmallTargetFont.CreatePointFont(100, targetName, &dc))
            AfxMessageBox(u"Unable to create small target font.");
        if (!ArialFont.CreatePointFont(100, u"Arial", &dc))
            AfxMessageBox(u"Unable to create Arial font.");
        const CString sourceName = Document ? Document->GetSourceFontName(SourceTextType) : CString(u"Arial");
        const int sourceSize = Document ? Document->GetSourceFontSize(SourceTextType) : 12;
        if (!SourceFont.CreatePointFont(sourceSize * 10, sourceName, &dc))
            AfxMessageBox(u"Unable to create source font.");

        // Measures the line height of a font, or gives 0 if the font was not created. The sample
        // texts contain a g so that the descender is covered. The earlier font is selected back so
        // that the device context does not keep hold of a member font.
        const auto heightOf = [&dc](CFont& font, LPCTSTR text) {
            if (!font.GetSafeHandle())
                return 0;
            CFont* before = dc.SelectObject(&font);
            const int h = dc.GetTextExtent(CString(text)).cy;
            dc.SelectObject(before);
            return h;
        };
        SourceTextHeight = heightOf(SourceFont, u"Xg");
        ArialTextHeight = heightOf(ArialFont, u"Ag");
        TargetTextHeight = heightOf(TargetFont, u"Ag");
    }

    StructureGrid.GetRows().SetHeight(70.0f);
    {
        CDatatblCurrentCell current = StructureGrid.GetCurrentCell();
        current.SetProp2(0);
        current.SetColor(static_cast<long>(RGB(255, 255, 255)));
        current.SetProp3(5);
    }

    FieldSeparator = u"~|";
    LoadStructureGrid();
    RedrawStructureGrid();
    LoadSortingSequence();
    LetterCombo.EnableWindow(FALSE);

    {
        CClientDC dc(&ConceptTree);
        const BOOL made = TreeFont.CreatePointFont(90, u"Arial", &dc);
        const BOOL madeAlt = TreeAltFont.CreatePointFont(90, u"Arial", &dc);
        // One message covers a failure of either font.
        if (!made || !madeAlt)
            AfxMessageBox(u"Unable to create Arial font for the concept tree.");
    }
    ConceptTree.SetItemHeight(18);
    FillHierarchyTree();
    return TRUE;
}

// Rebuilds SelectedConcepts from the rows of the selected grid, in row order. Each concept adds
// its sense letter, its text and a comma, so the list ends with a comma, and an empty grid gives
// an empty string.
void CSelectConceptsDlg::OnOK()
{
    SelectedConcepts.Empty();
    const long rows = SelectedGrid.GetRows().GetCount();
    for (long r = 0; r < rows; ++r) {
        // Rows whose heading holds no concept number are left out.
        const int index = ConceptOfRow(SelectedGrid, r);
        if (index < 0)
            continue;
        SelectedConcepts += GetConceptSenseLetter(Category, index) + GetConceptText(Category, index, 0) + u",";
    }
    // The document is shared with the rest of the program, so a source text chosen while the
    // dialog was open must not outlast it. The member is set back too, which keeps the two in
    // step.
    if (SourceTextType != InitialSourceTextType && Document) {
        Document->SelectSourceText(InitialSourceTextType);
        SourceTextType = InitialSourceTextType;
    }
    CDialog::OnOK();
}

// Restores the source text as OnOK does, but does not rebuild SelectedConcepts from the grid.
void CSelectConceptsDlg::OnCancel()
{
    if (SourceTextType != InitialSourceTextType && Document) {
        Document->SelectSourceText(InitialSourceTextType);
        SourceTextType = InitialSourceTextType;
    }
    CDialog::OnCancel();
}

int CSelectConceptsDlg::ConceptOfRow(CDatatbl& grid, long row) const
{
    // The heading is the concept's number and ".".
    CString heading = grid.GetRows().GetItem(row).GetHeading();
    // A heading of "17." gives index 16. An empty heading gives -1, and so does one without a
    // leading number, because _wtoi returns 0 for it; callers need only test for a negative index.
    heading.Remove(u'.');
    if (heading.IsEmpty())
        return -1;
    return _wtoi(heading) - 1;
}

// Writes the range as book, chapter and verse at both ends, such as "Genesis 1:1 - Genesis 2:3",
// with the book names of the given source text type. Format takes variable arguments, so the names
// are passed through GetString as plain pointers.
void CSelectConceptsDlg::RangeTextFrom(int type)
{
    CString text;
    text.Format(u"%s %d:%d - %s %d:%d",
        CReferenceUtils::GetBookName(StartBook, type, Document, FALSE).GetString(),
        StartChapter, StartVerse,
        CReferenceUtils::GetBookName(EndBook, type, Document, FALSE).GetString(),
        EndChapter, EndVerse);
    RangeText = text;
}

// Needs at least seven numbers, as indexes 0 to 6 are read without a bounds check. For 4, 1, 2, 3,
// 1, 2, 9 the range runs from book 1, 2:3 to book 1, 2:9, with book names of type 4.
// SourceTextType itself is not changed here.
void CSelectConceptsDlg::TakePassageRange(const std::vector<int>& fields)
{
    StartBook = fields[1];
    StartChapter = fields[2];
    StartVerse = fields[3];
    EndBook = fields[4];
    EndChapter = fields[5];
    EndVerse = fields[6];
    RangeTextFrom(fields[0]);
}

void CSelectConceptsDlg::ShowStructureEditor(BOOL show)
{
    // The grid gives up its upper part, from 34 down to 243, to the structure controls, while its
    // lower edge stays within a pixel of the same place. The tree keeps the full rectangle in both
    // cases, and its visibility is not touched.
    if (show)
        ConceptGrid.MoveWindow(10, 243, 750, 202);
    else
        ConceptGrid.MoveWindow(10, 34, 750, 410);
    ConceptTree.MoveWindow(10, 34, 750, 410);
    const int state = show ? SW_SHOW : SW_HIDE;
    for (int id : kSearchControls) {
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(state);
    }
    for (int id : StructureButtonIds) {
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(state);
    }
}

void CSelectConceptsDlg::ResetStructureButtons()
{
    for (CButton& b : StructureButtons) {
        // SetState sends a message to the button, so a member that has no window yet is passed
        // over.
        if (b.GetSafeHwnd())
            b.SetState(FALSE);
    }
}

void CSelectConceptsDlg::SetColumnMark(int column, int mark)
{
    // Columns outside 0 to 249 are ignored, so a column of -1, as HotColumn starts with, does no
    // harm.
    if (column >= 0 && column < StructureCapacity)
        ColumnMarks[column] = mark;
}

void CSelectConceptsDlg::BuildStructureText()
{
    // Built afresh each time from the arrays, so later edits to them show here only after another
    // call. The loop stops at the shortest of the word count and the two array sizes.
    StructureText.Empty();
    for (int i = 0; i < StructureWordCount && i < StructureWords.GetSize() && i < StructureLabels.GetSize(); ++i)
        StructureText += StructureWords[i] + FieldSeparator + StructureLabels[i] + u"\r\n";
}

// Gives the grid one column per structure word and sets each width from the text it has to hold.
// Redrawing is off meanwhile, so any early return added here would have to switch it on again.
void CSelectConceptsDlg::RefreshStructureGrid()
{
    StructureGrid.SetAutoRedraw(FALSE);
    // The columns must exist before their widths can be set below.
    StructureGrid.GetColumns().SetCount(StructureWordCount);
    CClientDC dc(&StructureGrid);
    // Without a created font the text is measured in whatever font the device context already has,
    // so a width still comes out.
    const auto widthIn = [&dc](CFont& font, const CString& text) {
        CFont* before = font.GetSafeHandle() ? dc.SelectObject(&font) : nullptr;
        const int w = dc.GetTextExtent(text).cx;
        if (before)
            dc.SelectObject(before);
        return w;
    };
    for (int i = 0; i < StructureWordCount && i < StructureWords.GetSize() && i < StructureLabels.GetSize(); ++i) {
        CString w = StructureWords[i];
        const CString l = StructureLabels[i];
        // Each marker is dropped at most once and in this order: "*&Aman" becomes "Aman", but
        // "&*Aman" loses only the "&".
        for (char16_t marker : {u'*', u'&', u'^'}) {
            if (!w.IsEmpty() && w[0] == marker)
                w = w.Mid(1);
        }
        // Of several concepts only the first counts for the width: "Aman,Bwoman" is measured as
        // "Aman".
        if (int comma = w.Find(u','); comma >= 0)
            w = w.Left(comma);
        CString t = FormatStructureLabel(l, CategoryFromTag(l));
        int width = 18;
        // Brackets are measured by their label alone, with some room added; closing ones get a
        // fixed 18.
        if (w == u"{" || w == u"[") {
            width = widthIn(ArialFont, t) + 20;
        } else if (w == u"(") {
            width = widthIn(ArialFont, t) + 18;
        } else if (w == u"}" || w == u"]" || w == u")") {
            width = 18;
        } else {
            // A lone "(" was handled above, so this is a bracket joined to a word. It is taken off
            // so that the sense letter comes first, and put back before measuring.
            const BOOL parenthesised = !w.IsEmpty() && w[0] == u'(';
            if (parenthesised)
                w = w.Mid(1);
            CString letter;
            BOOL dashed = FALSE;
            // This placeholder has no sense letter to split off, so letter stays empty.
            if (w == u"0----") {
                w = u"---";
            } else {
                // "Aman" splits into the letter "A" and "man". A dash after the letter, as in
                // "A-man", is dropped too and makes the word be measured in Arial instead of the
                // source font.
                letter = w.Left(1);
                w = w.Mid(1);
                if (!w.IsEmpty() && w[0] == u'-') {
                    w = w.Mid(1);
                    dashed = TRUE;
                }
            }
            // The character after the first dash gives way to the sense letter: "N-1a" with letter
            // "A" becomes "N-Aa". A label that starts with "&" is left as it is and only loses
            // that sign below.
            const int dash = t.Find(u'-');
            if (dash >= 0 && !(t.GetLength() > 0 && t[0] == u'&'))
                t = t.Left(dash + 1) + letter + t.Mid(dash + 2);
            if (!t.IsEmpty() && t[0] == u'&')
                t = t.Mid(1);
            if (parenthesised)
                w = u"(" + w;
            // The spaces are added before measuring, so they become the gap to the next column.
            // The wider of word and label then decides, as both share the column.
            w += u"   ";
            t += u"   ";
            width = std::max(widthIn(dashed ? ArialFont : SourceFont, w), widthIn(ArialFont, t));
        }
        StructureGrid.GetColumns().GetItem(i).SetWidth(static_cast<float>(width));
    }
    StructureGrid.SetAutoRedraw(TRUE);
}

CString CSelectConceptsDlg::StripRichTextTags(CString text)
{
    // Only these exact tags go, so "<ARI>man<>" becomes "man" while other text in angle brackets
    // stays. The empty pair comes last and so also removes one left behind by an earlier removal.
    for (LPCTSTR tag : {u"<ARI>", u"<GKO>", u"<GKT>", u"<>"})
        text.Replace(tag, u"");
    return text;
}
