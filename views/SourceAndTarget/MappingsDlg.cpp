// The Mappings dialog: opening, the concept and stems grids, the verse line,
// the letter combo, the mapping toggle, scrolling and closing.
#include "views/SourceAndTarget/MappingsDlg.h"

#include <algorithm>
#include <set>

#include "document/QM1Doc.h"
#include "views/Lexicon/LetterJump.h"
#include "openers/WindowOpeners.h"
#include "shared/GridWheel.h"

namespace {

// A white first cell marks a stem mapped to the concept; the others take the grid's own
// background.
constexpr long kWhite = RGB(255, 255, 255);

// Indexed by category - 1, as is the next array, so category 1 takes the first entry and category
// 8 the last.
constexpr LPCTSTR kCaptions[] = {u"Mapping Nouns", u"Mapping Verbs", u"Mapping Adjectives", u"Mapping Adverbs",
    u"Mapping Adpositions", u"Mapping Conjunctions", u"Mapping Phrasals", u"Mapping Particles"};
constexpr LPCTSTR kArrayNames[] = {u"noun", u"verb", u"adjective", u"adverb", u"adposition", u"conjunction",
    u"pronoun", u"particle"};

CHARFORMAT2 EditFormat(const CString& face, LONG twips)
{
    CHARFORMAT2 format;
    // Bold is in the mask but not in the effects, which turns it off instead of leaving it as it
    // was. Heights are in twips, twenty to a point, so 220 gives 11 point.
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    format.dwEffects = 0;
    format.yHeight = twips;
    const std::u16string& text = face.str();
    // The name is zero-filled and then cut to LF_FACESIZE - 1 characters, so it always ends in a
    // null.
    std::fill(std::begin(format.szFaceName), std::end(format.szFaceName), TCHAR(0));
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), LF_FACESIZE - 1), format.szFaceName);
    return format;
}

// A whole decimal number, or -1.
int PositionOf(const CString& item)
{
    // Blanks around the number are allowed, but a sign, a letter or an empty item gives -1: " 12 "
    // is 12, "12a" is -1. At most six digits are taken, so the value stays below 1000000 and
    // cannot overflow.
    CString t = item;
    t.Trim();
    if (t.IsEmpty() || t.GetLength() > 6)
        return -1;
    int value = 0;
    for (int i = 0; i < t.GetLength(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return -1;
        value = value * 10 + (t[i] - u'0');
    }
    return value;
}

}  // namespace

BEGIN_MESSAGE_MAP(CMappingsDlg, CDialog)
    ON_BN_CLICKED(IDC_NEW_TARGET_STEM, &CMappingsDlg::OnNewTargetStem)
    ON_BN_CLICKED(IDC_SEE_OCCURRENCES, &CMappingsDlg::OnSeeAllOccurrencesOfConcept)
    ON_BN_CLICKED(IDC_SKIP_WORD, &CMappingsDlg::OnSkipThisWord)
    ON_BN_CLICKED(IDC_MANS_NAME, &CMappingsDlg::OnMansName)
    ON_BN_CLICKED(IDC_SEARCH_GLOSSES, &CMappingsDlg::OnSearchGlosses)
    ON_CBN_SELCHANGE(IDC_LETTER, &CMappingsDlg::OnSelchangeCombo1948)
    ON_WM_MOUSEWHEEL()
    ON_WM_DRAWITEM()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CMappingsDlg, CDialog)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, 41, OnGrid1001Event41, VTS_PI4)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, 42, OnGrid1001Event42, VTS_PI4)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, 43, OnGrid1001Event43, VTS_PI4)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, 44, OnGrid1001Event44, VTS_PI4)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, 45, OnGrid1001Event45, VTS_PI4)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, 46, OnGrid1001Event46, VTS_PI4)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, 50, OnGrid1001Event50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, 4, OnGrid1001Event4, VTS_NONE)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, 54, OnGrid1001Event54, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, 53, OnGrid1001Event53, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CMappingsDlg, IDC_CONCEPT_GRID, 53, OnGrid1000Event53, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CMappingsDlg, IDC_CONCEPT_GRID, -606, OnGrid1000MouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CMappingsDlg, IDC_STEMS_GRID, -606, OnGrid1001MouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

CMappingsDlg::CMappingsDlg(CWnd* parent) : CDialog(IDD, parent) {}

CMappingsDlg::~CMappingsDlg() = default;

// For modeless use. The owner set here makes Close post a message to that window instead of ending
// a modal loop. The caller holds the dialog through the returned pointer and must keep it alive
// while the window is open.
std::unique_ptr<CMappingsDlg> CMappingsDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CMappingsDlg>(nullptr);
    dialog->m_pOwner = owner;
    return dialog;
}

// OnInitDialog runs before this returns, so the document, category and concept must be set
// beforehand.
BOOL CMappingsDlg::Create() { return CDialog::Create(IDD, nullptr); }

void CMappingsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONCEPT_GRID, m_conceptGrid);
    DDX_Control(pDX, IDC_STEMS_GRID, m_stemsGrid);
    DDX_Control(pDX, IDC_LETTER, m_comboLetter);
    DDX_CBIndex(pDX, IDC_LETTER, m_letterIndex);
    DDX_Control(pDX, IDC_VERSE_TEXT, m_verseText);
}

// An id without a control is passed over.
void CMappingsDlg::Show(int id, BOOL show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Lays out the controls, sets up columns and fonts, then fills the grids. The concept grid is
// filled first because that finds m_conceptIndex, which decides whether there is a mapping list to
// read.
BOOL CMappingsDlg::OnInitDialog()
{
    // The base call attaches the grid, combo and edit members to their windows through
    // DoDataExchange; none of them can be used before it.
    CDialog::OnInitDialog();
    m_skipped = FALSE;
    if (!m_pDoc) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_sourceTextType = m_pDoc->CurrentSourceTextType;

    int w = 1024, h = 768;
    m_pDoc->GetMonitorSize(w, h);
    // The width is capped at 1200 and the dialog is 40 narrower, so a monitor 1920 wide gives
    // 1160. CenterWindow then decides the position, and just the size of the move lasts.
    w = std::min(w, 1200);
    MoveWindow(20, h - 565, w - 40, 530);
    CenterWindow();
    // The concept grid grows with the source row height and pushes the rest down. With r = 25 it
    // is 61 high, the verse starts at 76, the label at 124 and the stems at 141. The stems grid
    // shrinks by as much as it moves, so its bottom stays at 455.
    const int r = m_pDoc->GetSourceTableRowHeight(m_sourceTextType);
    m_conceptGrid.GetRows().SetHeight(static_cast<float>(r));
    // The concept grid keeps room for its heading and its one row below
    // the frame the grid draws; what follows moves down by that much.
    constexpr int frame = 16;
    m_conceptGrid.MoveWindow(5, 10, w - 70, r + 20 + frame);
    m_verseText.MoveWindow(5, r + 35 + frame, w - 70, 40);
    if (CWnd* label = GetDlgItem(IDC_RIGHT_CLICK_LABEL))
        label->MoveWindow(5, r + 83 + frame, 270, 16);
    m_stemsGrid.MoveWindow(5, r + 100 + frame, w - 70, 355 - r - frame);

    SetWindowText(m_category >= 1 && m_category <= 8 ? kCaptions[m_category - 1] : u"");

    CDatatblColumns conceptColumns = m_conceptGrid.GetColumns();
    if (auto font = m_pDoc->CreateSourceOleFont(m_sourceTextType))
        conceptColumns.GetItem(0).SetFont(*font);
    conceptColumns.GetItem(0).SetProp21(m_sourceTextType == 0 ? 2 : 0);
    conceptColumns.GetItem(0).SetHeading(u"Concept");
    const CDatatblFont small(u"Arial", 9.0f);
    conceptColumns.GetItem(1).SetFont(small);
    conceptColumns.GetItem(2).SetFont(small);

    CDatatblColumns stemColumns = m_stemsGrid.GetColumns();
    if (auto font = m_pDoc->CreateTargetOleFont())
        stemColumns.GetItem(0).SetFont(*font);
    stemColumns.GetItem(0).SetProp13(2);
    stemColumns.GetItem(2).SetProp13(2);
    stemColumns.GetItem(0).SetHeading(u"Target Stems");

    m_conceptGrid.SetBackColor(static_cast<long>(m_pDoc->GetColorProperty(1)));
    m_stemsGrid.SetBackColor(static_cast<long>(m_pDoc->GetTargetTableBackgroundColor(CString())));
    m_stemsGrid.GetRows().SetHeight(static_cast<float>(m_pDoc->GetTargetTableRowHeight(CString())));

    // Stems and glosses take their widths from the document and the last column gets what is left,
    // but at least 50. With w = 1200 and widths of 200 and 300 that is 1200 - 218 - 500 = 482.
    const int stemsWidth = m_pDoc->GetColumnWidth(m_category, 2, u"Stems");
    const int glossWidth = m_pDoc->GetColumnWidth(m_category, 1, u"Glosses");
    stemColumns.GetItem(0).SetWidth(static_cast<float>(stemsWidth));
    stemColumns.GetItem(2).SetWidth(static_cast<float>(glossWidth));
    stemColumns.GetItem(3).SetWidth(static_cast<float>(std::max(50, w - 218 - stemsWidth - glossWidth)));
    conceptColumns.GetItem(3).SetWidth(static_cast<float>(std::max(50, w - 375)));
    conceptColumns.GetItem(3).SetProp7(210);

    CHARFORMAT2 verseFormat = EditFormat(u"Arial", 220);
    m_verseText.SetDefaultCharFormat(verseFormat);
    m_entryPopupShown = m_mappingsPopupShown = m_stemPopupShown = FALSE;
    m_pendingHover = 0;

    // The fonts are made once for the object, since a CFont that already holds a handle cannot
    // take another. CreatePointFont counts in tenths of a point, so 100 is 10 point and a document
    // size of 12 becomes 120. The device context supplies the resolution for the conversion.
    if (!m_targetFont.GetSafeHandle()) {
        CDC* dc = m_stemsGrid.GetDC();
        if (!m_arialFont.CreatePointFont(100, u"Arial", dc))
            AfxMessageBox(u"Unable to create Arial font.");
        if (!m_targetFont.CreatePointFont(m_pDoc->GetTargetFontSize(FALSE, CString()) * 10,
                m_pDoc->GetTargetFontName(FALSE, CString()), dc))
            AfxMessageBox(u"Unable to create target font.");
        m_stemsGrid.ReleaseDC(dc);
        CDC* comboDc = m_comboLetter.GetDC();
        if (!m_smallTargetFont.CreatePointFont(90, m_pDoc->GetTargetFontName(FALSE, CString()), comboDc))
            AfxMessageBox(u"Unable to create small target font.");
        m_comboLetter.ReleaseDC(comboDc);
    }
    CreatePopups();

    Show(IDC_SKIP_WORD, m_showSkipButton);
    // One button serves two categories: it keeps its own text for category 1, is relabelled for
    // category 3 and is hidden for the others.
    Show(IDC_MANS_NAME, m_category == 1 || m_category == 3);
    if (m_category == 3)
        SetDlgItemText(IDC_MANS_NAME, u"Cardinal Number");

    FillConceptGrid(m_category);
    FillStemsGrid(m_category);
    // Row 0 exists only when the concept was found, so its cells may not be touched otherwise.
    if (m_conceptIndex >= 0) {
        m_conceptGrid.GetCells().GetItem(0, 2).SetBackColor(kWhite);
        m_mappings = m_conceptGrid.GetCells().GetItem(0, 2).GetValue().ToString();
    }
    // FillStemsGrid has marked stems already, but before m_mappings was read from the concept's
    // row, so the marking is done again with the right list.
    MarkMappedStems();
    FillLetterCombo();
    ShowDevelopmentVerse();
    m_pDoc->CurrentHelpTopic = 280;
    return TRUE;
}

// Static, so that it also works without an open dialog. The index counts from 0; a missing
// document or category, an index out of range, an empty slot or an unknown kind gives an empty
// string, which spares callers their own checks.
CString CMappingsDlg::TargetEntryField(CQM1Doc* doc, int category, int index, int kind)
{
    const CTargetLexicon::Category* lists = doc ? doc->TargetLexicon.Get(category) : nullptr;
    if (!lists || index < 0 || index >= lists->Count || !lists->HasSlot(index))
        return CString();
    switch (kind) {
    case -1: return CTargetLexicon::StemOf(lists->Roots.GetAt(index));
    // The text shown in the grid: the stem, then its constituents up to any bracket. Stem "give"
    // with constituents "up[x]" shows as "give up".
    case 0: {
        CString text = CTargetLexicon::StemOf(lists->Roots.GetAt(index));
        const CString& constituents = lists->Constituents.GetAt(index);
        if (!constituents.IsEmpty()) {
            const int bracket = constituents.Find(u'[');
            text += u" " + (bracket < 0 ? constituents : constituents.Left(bracket));
        }
        return text;
    }
    case 1: return lists->Glosses.GetAt(index);
    case 2: return lists->Comments.GetAt(index);
    case 3: return lists->Features.GetAt(index);
    case 4: return lists->Constituents.GetAt(index);
    case 5: return lists->EntryID.GetAt(index);
    case 6: return lists->GlossFonts.GetAt(index);
    case 7: return lists->CommentFonts.GetAt(index);
    case 8: return lists->SemanticDomains.GetAt(index);
    case 9: return lists->DeepForms.GetAt(index);
    default: return CString();
    }
}

CString CMappingsDlg::GetTargetEntryText(int category, int index, int kind)
{
    return TargetEntryField(m_pDoc, category, index, kind);
}

// Joins stem and constituents with a caret and keeps the bracketed part that the grid text drops:
// "give" and "up[x]" become "give^up[x]".
CString CMappingsDlg::StemForEditing(CQM1Doc* doc, int category, int entry)
{
    CString stem = TargetEntryField(doc, category, entry, -1);
    const CString constituents = TargetEntryField(doc, category, entry, 4);
    if (!constituents.IsEmpty())
        stem += u"^" + constituents;
    return stem;
}

CString CMappingsDlg::GetConceptField(int category, int index, int field)
{
    if (!m_pDoc || category < 1 || category > 8 || index < 0 || index >= m_pDoc->GetSourceConceptCount(category))
        return CString();
    // Field 1 reads the glosses and field 3 the mappings. Any other number also lands on the
    // mappings here, but is turned away by the next test. The index is checked against the list
    // too, as that may be shorter than the concept count.
    const CStringArray& list =
        field == 1 ? m_pDoc->SourceConceptGlosses[category] : m_pDoc->SourceConceptMappings[category];
    if ((field != 1 && field != 3) || index >= list.GetSize())
        return CString();
    return list.GetAt(index);
}

// Finds the first entry of the name and steps on by the sense offset, so entries of one name must
// stand together. If "run" is at 40, 41 and 42, offset 2 gives 42, while offset 3 reaches another
// name and fails. Failure shows a message and returns -1.
int CMappingsDlg::FindConceptIndex(const CString& name, int category, int senseOffset)
{
    if (category < 1 || category > 8)
        return -1;
    // The smaller of the two sizes is used, so that neither the loop nor the sense step reads past
    // the names.
    const int count = std::min(m_pDoc->GetSourceConceptCount(category),
        static_cast<int>(m_pDoc->SourceConceptNames[category].GetSize()));
    for (int i = 0; i < count; ++i) {
        if (m_pDoc->SourceConceptNames[category].GetAt(i) != name)
            continue;
        // The sense letter counts entries of the same name; one past them
        // is no concept of that name.
        const int index = i + senseOffset;
        if (senseOffset >= 0 && index < count && m_pDoc->SourceConceptNames[category].GetAt(index) == name)
            return index;
        break;
    }
    CString message;
    message.Format(u"Couldn't find %s in the %s array.", name.GetString(), kArrayNames[category - 1]);
    AfxMessageBox(message);
    return -1;
}

// Expects m_concept to begin with its sense letter and removes it: "Btree" becomes sense "B",
// offset 1, name "tree". Set m_concept afresh before another call, or the name itself loses its
// first character.
void CMappingsDlg::FillConceptGrid(int category)
{
    // A concept that is not found gets no row (the template's blank row
    // would offer a Mappings cell that belongs to nothing).
    CDatatblRows rows = m_conceptGrid.GetRows();
    rows.RemoveAll();
    if (m_concept.IsEmpty()) {
        m_conceptIndex = -1;
        return;
    }
    const CString sense = m_concept.Left(1);
    m_concept = m_concept.Mid(1);
    const int senseOffset = sense[0] - u'A';
    m_conceptIndex = FindConceptIndex(m_concept, category, senseOffset);
    if (m_conceptIndex < 0)
        return;
    CString shown = m_concept;
    // A leading hyphen is not shown, and such a name appears in Arial instead of the source font.
    // The test comes before the reversal for source type 0, so these names are never reversed.
    if (shown.Left(1) == u"-") {
        shown = shown.Mid(1);
        m_conceptGrid.GetColumns().GetItem(0).SetFont(CDatatblFont(u"Arial", 9.0f));
    } else if (m_sourceTextType == 0) {
        shown = CQM1Doc::ReversedForDrawing(shown);
    }
    CDatatblValue value;
    value.CreateArray(4);
    value.SetElement(shown, 0);
    value.SetElement(sense, 1);
    value.SetElement(GetConceptField(category, m_conceptIndex, 3), 2);
    // The gloss is cut to 200 characters for the cell; the document keeps it whole.
    value.SetElement(GetConceptField(category, m_conceptIndex, 1).Left(200), 3);
    rows.Add(-2, value);
}

// Short lists get all their rows at once. From VirtualRowThreshold on, the grid is just told the
// number of rows, and SetStemsRow writes each one as it is needed.
void CMappingsDlg::FillStemsGrid(int category)
{
    m_pDoc->ShowWaitCursor();
    CDatatblRows rows = m_stemsGrid.GetRows();
    // The top row is kept so that a refill does not throw the person back to the start. If the
    // list has become too short for it, say top 50 with 40 rows left, the grid starts at row 0.
    long top = rows.GetProp19(2);
    rows.RemoveAll();
    const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(category);
    m_stemCount = lists ? lists->Count : 0;
    if (m_stemCount < VirtualRowThreshold) {
        for (int i = 0; i < m_stemCount; ++i) {
            CDatatblValue value;
            value.CreateArray(4);
            value.SetElement(GetTargetEntryText(category, i, 0), 0);
            value.SetElement(GetTargetEntryText(category, i, 3), 1);
            value.SetElement(GetTargetEntryText(category, i, 1), 2);
            value.SetElement(GetTargetEntryText(category, i, 2), 3);
            rows.Add(-2, value);
        }
    } else {
        m_stemsGrid.ScrollRows(m_stemCount);
    }
    if (top >= rows.GetCount())
        top = 0;
    rows.SetProp19(2, top);
    // The rows in view are written at once; the others as they scroll in.
    if (m_stemCount >= VirtualRowThreshold)
        for (int r = static_cast<int>(top); r < m_stemCount && r < top + 30; ++r)
            SetStemsRow(r);
    MarkMappedStems();
    m_pDoc->ShowArrowCursor();
}

// Writes one row in the column order FillStemsGrid uses; the two must stay alike. A row outside
// the list is ignored, so the scroll handlers may pass m_stemCount - 1 even when there are no
// stems.
void CMappingsDlg::SetStemsRow(int row)
{
    if (row < 0 || row >= m_stemCount)
        return;
    CDatatblValue value;
    value.CreateArray(4);
    value.SetElement(GetTargetEntryText(m_category, row, 0), 0);
    value.SetElement(GetTargetEntryText(m_category, row, 3), 1);
    value.SetElement(GetTargetEntryText(m_category, row, 1), 2);
    value.SetElement(GetTargetEntryText(m_category, row, 2), 3);
    m_stemsGrid.GetRows().GetItem(row).SetValue(value);
    // Mapping lists count stems from 1 and the grid counts rows from 0, hence row + 1. The colour
    // is set either way, so a row that is no longer mapped loses its white.
    m_stemsGrid.GetCells().GetItem(row, 0).SetBackColor(
        HoldsPosition(m_mappings, row + 1) ? kWhite : m_stemsGrid.GetBackColor());
}

// Only adds white. A stem taken off the list gets its old colour back from the toggle, from
// SetStemsRow or from a refill.
void CMappingsDlg::MarkMappedStems()
{
    for (int row : MappedEntries(m_mappings, m_stemCount))
        m_stemsGrid.GetCells().GetItem(row, 0).SetBackColor(kWhite);
}

void CMappingsDlg::FillLetterCombo()
{
    m_comboLetter.ResetContent();
    CString sequence, ignored;
    int fontType = 0;
    m_pDoc->GetSortingSequence(sequence, ignored, fontType, TRUE);
    int at = 0;
    // Each group of the sequence runs to a bar, and the part before its slash is the letter:
    // "a/A|b/B|" yields "a" and "b". A group without a slash or a closing bar ends the loop, and
    // an empty or blank letter is left out.
    while (at < sequence.GetLength()) {
        const int slash = sequence.Find(u'/', at);
        if (slash < 0)
            break;
        const CString letter = sequence.Mid(at, slash - at);
        const int bar = sequence.Find(u'|', slash);
        if (bar < 0)
            break;
        if (!letter.IsEmpty() && letter != u" ") {
            const int item = m_comboLetter.AddString(letter);
            m_comboLetter.SetItemData(item, static_cast<DWORD_PTR>(item));
        }
        at = bar + 1;
    }
    // UpdateData carries the index to the combo, so the first letter is selected after each fill.
    m_letterIndex = 0;
    UpdateData(FALSE);
}

// The verse text is a reference, a tilde, then one line for each audience. "Ruth 1:1~In the days"
// gives audience 1 its name, "Ruth 1:1" and "In the days"; audiences without a line of their own
// get "---".
void CMappingsDlg::ShowDevelopmentVerse()
{
    int book = 0, chapter = 0, verse = 0;
    m_pDoc->GetDevelopmentReference(&book, &chapter, &verse, m_sourceTextType);
    CString text;
    m_pDoc->GetVerseText(text, book, chapter, verse, m_sourceTextType, u"English", TRUE, TRUE);
    const int tilde = text.Find(u'~');
    const CString reference = tilde < 0 ? text : text.Left(tilde);
    // Five line ends are added so that each of the five passes finds a line, however few the verse
    // has.
    CString lines = (tilde < 0 ? CString() : text.Mid(tilde + 1)) + u"\r\n\r\n\r\n\r\n\r\n";
    CString output;
    for (int k = 1; k <= 5; ++k) {
        const int end = lines.Find(u"\r\n");
        CString line = end < 0 ? lines : lines.Left(end);
        lines = end < 0 ? CString() : lines.Mid(end + 2);
        // Whatever follows this marker in a line is not shown.
        const int runs = line.Find(u"~!~");
        if (runs >= 0)
            line = line.Left(runs);
        if (line.IsEmpty())
            line = u"---";
        const CString name = m_pDoc->GetAudienceName(k, u"English");
        // An audience without a name is skipped, but its line has been taken off already, so the
        // later audiences still get their own.
        if (!name.IsEmpty())
            output += name + u": " + reference + u" " + line + u"\r\n";
    }
    m_verseText.SetWindowText(output);
}

// Reads the list again after the document may have changed it. Without a concept the field comes
// back empty, and there is no row to update.
void CMappingsDlg::RefreshConceptMappings()
{
    m_mappings = GetConceptField(m_category, m_conceptIndex, 3);
    if (m_conceptIndex >= 0) {
        CDatatblValue value;
        value.CreateArray(1);
        value.SetElement(m_mappings, 0);
        m_conceptGrid.GetCells().GetItem(0, 2).SetValue(value);
    }
}

void CMappingsDlg::DeleteStem(int row)
{
    m_pDoc->DeleteTargetEntry(m_category, row);
    // The list must be fresh before the refill, because FillStemsGrid colours the rows from
    // m_mappings.
    RefreshConceptMappings();
    FillStemsGrid(m_category);
    const long rows = m_stemsGrid.GetRows().GetCount();
    m_stemsGrid.GetCurrentCell().SetColumn(0);
    // The cursor stays on the same row number or moves to the new last row: deleting row 9 of 10
    // leaves 9 rows and selects row 8. With no rows left the result is 0, not -1.
    m_stemsGrid.GetCurrentCell().SetRow(std::max(0L, std::min(static_cast<long>(row), rows - 1)));
}

// Turns a list of positions from 1 into rows from 0, in list order. Items that are not numbers,
// lie past count or repeat are dropped: "3, 7,x,3" with count 5 gives just row 2.
std::vector<int> CMappingsDlg::MappedEntries(const CString& list, int count)
{
    std::vector<int> entries;
    std::set<int> seen;
    int at = 0;
    while (at <= list.GetLength() && !list.IsEmpty()) {
        const int comma = list.Find(u',', at);
        const CString item = comma < 0 ? list.Mid(at) : list.Mid(at, comma - at);
        const int position = PositionOf(item);
        if (position >= 1 && position <= count && seen.insert(position).second)
            entries.push_back(position - 1);
        if (comma < 0)
            break;
        at = comma + 1;
    }
    return entries;
}

// Commas are put around both list and number so that 1 is not found inside "12". The match is on
// exact text, so the list must hold its numbers without blanks.
BOOL CMappingsDlg::HoldsPosition(const CString& list, int position)
{
    CString p;
    p.Format(u"%d", position);
    return (u"," + list + u",").Find(u"," + p + u",") >= 0;
}

// Returns the new list and leaves the old one as it is; mapped tells which way it went. A new
// position goes at the end: "3,12" with 7 becomes "3,12,7".
CString CMappingsDlg::ToggleMapping(const CString& list, int position, BOOL& mapped)
{
    CString p;
    p.Format(u"%d", position);
    if (list.IsEmpty()) {
        mapped = TRUE;
        return p;
    }
    CString wrapped = u"," + list + u",";
    const CString key = u"," + p + u",";
    const int at = wrapped.Find(key);
    if (at < 0) {
        wrapped += p + u",";
        mapped = TRUE;
    } else {
        // One comma of the removed item stays behind to part its neighbours. Taking 3 from
        // ",3,12," leaves ",12,", and the lines below strip the outer commas to give "12".
        wrapped = wrapped.Left(at) + wrapped.Mid(at + key.GetLength() - 1);
        mapped = FALSE;
    }
    wrapped = wrapped.Left(wrapped.GetLength() - 1);
    // Removing the sole item leaves one comma, which the line above has already cut, so there is
    // no leading comma to take off.
    if (!wrapped.IsEmpty())
        wrapped = wrapped.Mid(1);
    return wrapped;
}

void CMappingsDlg::OnGrid1001Event50(short /*button*/, long row, long /*column*/, long /*shift*/, long* /*cancel*/)
{
    // A concept that was not found has no list to change.
    if (row < 0 || m_conceptIndex < 0 || row >= m_stemCount)
        return;
    // Rows count from 0 and list positions from 1, so an event on row 0 toggles position 1.
    BOOL mapped = FALSE;
    const CString toggled = ToggleMapping(m_mappings, static_cast<int>(row) + 1, mapped);
    // The grids show a mapping only once the project holds it.
    if (!m_pDoc->SetConceptMappings(m_category, m_conceptIndex, toggled))
        return;
    m_mappings = toggled;
    m_stemsGrid.GetCells().GetItem(row, 0).SetBackColor(mapped ? kWhite : m_stemsGrid.GetBackColor());
    CDatatblValue value;
    value.CreateArray(1);
    value.SetElement(m_mappings, 0);
    m_conceptGrid.GetCells().GetItem(0, 2).SetValue(value);
}

void CMappingsDlg::OnGrid1001Event4() { MarkMappedStems(); }

void CMappingsDlg::OnGrid1001Event41(long* /*cancel*/)
{
    m_stemsGrid.SetScrollPosition(0);
    // Moving the scroll position does not write the row's text, so this and the handlers below
    // fill in the row they land on.
    SetStemsRow(0);
}

void CMappingsDlg::OnGrid1001Event46(long* /*cancel*/)
{
    m_stemsGrid.SetScrollPosition(m_stemCount - 1);
    SetStemsRow(m_stemCount - 1);
}

// Steps one row down. On the last row nothing moves and the event is cancelled instead.
void CMappingsDlg::OnGrid1001Event43(long* cancel)
{
    const long p = m_stemsGrid.GetScrollPosition();
    if (p < m_stemCount - 1) {
        m_stemsGrid.SetScrollPosition(p + 1);
        SetStemsRow(static_cast<int>(p) + 1);
    } else {
        *cancel = 1;
    }
}

// The mirror of the step down, with row 0 as its limit.
void CMappingsDlg::OnGrid1001Event42(long* cancel)
{
    const long p = m_stemsGrid.GetScrollPosition();
    if (p > 0) {
        m_stemsGrid.SetScrollPosition(p - 1);
        SetStemsRow(static_cast<int>(p) - 1);
    } else {
        *cancel = 1;
    }
}

void CMappingsDlg::OnGrid1001Event44(long* /*cancel*/)
{
    // The grid reports a dragged thumb as the percentage p, such that
    // p * (rows / 100) is the row (single steps below 100 rows); the row is
    // kept within the rows.
    const long percent = m_stemsGrid.GetScrollPosition();
    // With 1250 stems and 40 percent this is 40 * 12 = 480, as the division drops the remainder.
    long row = percent * (m_stemCount / 100);
    // The lower limit is applied last, so an empty list, whose last row would be -1, still gives
    // 0.
    row = std::max(0L, std::min(row, static_cast<long>(m_stemCount) - 1));
    m_stemsGrid.SetScrollPosition(row);
    SetStemsRow(static_cast<int>(row));
}

void CMappingsDlg::OnGrid1001Event45(long* cancel)
{
    const long p = m_stemsGrid.GetScrollPosition();
    // The position is already where the grid wants it, so just the row is written, provided it
    // lies within the list.
    if (p >= 0 && p <= m_stemCount - 1)
        SetStemsRow(static_cast<int>(p));
    else
        *cancel = 1;
}

int CMappingsDlg::WheelTarget(int t, int d, int n) { return static_cast<int>(GridWheelTopRow(t, d, n)); }

// The letter combo is owner-drawn: its letters show in the small target font.
void CMappingsDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT item)
{
    // Other owner-drawn controls go to the base class.
    if (id != IDC_LETTER || !item) {
        CDialog::OnDrawItem(id, item);
        return;
    }
    DrawLetterComboItem(m_comboLetter, m_smallTargetFont, item);
}

// The wheel moves the stems grid wherever the pointer is over the dialog, and TRUE reports the
// message as handled.
BOOL CMappingsDlg::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/)
{
    const int top = static_cast<int>(m_stemsGrid.GetRows().GetProp19(2));
    m_stemsGrid.GetRows().SetProp19(2, WheelTarget(top, delta, m_stemCount));
    return TRUE;
}

void CMappingsDlg::OnSelchangeCombo1948()
{
    UpdateData(TRUE);
    // The search sees the same text the grid shows, taken from the document, so it also covers
    // rows not yet written. A negative result leaves the grid where it is.
    const int row = FirstRowOfLetter(*m_pDoc, m_comboLetter, m_letterIndex, m_stemCount,
        [this](int r) { return GetTargetEntryText(m_category, r, 0); });
    if (row >= 0)
        m_stemsGrid.GetRows().SetProp19(2, row);
    // Moves the keyboard from the combo to the stems once a letter is chosen.
    m_stemsGrid.SetFocus();
}

void CMappingsDlg::OnSkipThisWord()
{
    // Skipping closes with the same answer as Cancel, so this flag is how the two are told apart.
    // It must be set before OnCancel, since the dialog may be gone soon after.
    m_skipped = TRUE;
    OnCancel();
}

// A dialog with an owner reports 1 for OK and 2 for anything else. The message is posted, not
// sent, so this call can return before the owner acts on it.
void CMappingsDlg::Close(int answer)
{
    if (m_pOwner) {
        // The owner destroys the window when the message arrives.
        m_pOwner->PostMessage(ClosedMessage, answer == IDOK ? 1 : 2, 0);
        return;
    }
    EndDialog(answer);
}

// The base class handlers are not called, because they would end the dialog directly, and for a
// modeless one that merely hides the window.
void CMappingsDlg::OnOK() { Close(IDOK); }

void CMappingsDlg::OnCancel() { Close(IDCANCEL); }
