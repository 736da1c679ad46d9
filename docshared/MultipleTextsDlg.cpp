/*
 * Builds an ordered list of source text passages from a one-row entry grid or a typed quick entry,
 * and stores it in the document as one delimited string per mode. OnInitDialog finds which texts
 * are available, prepares the grid and fills the list; grid changes then cascade from source text
 * to books, chapters and verses. Inserting turns the row or typed text into list items, which a
 * double click can bring back into the row. The visible list texts are themselves the data:
 * BuildPassageList parses them again on OK. ChangedItem, EditedItem and DropTarget are list
 * indexes with -1 for none, so code that deletes or moves items must also adjust them.
 */
#include "docshared/MultipleTextsDlg.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

#include <vector>

namespace {

// The order matters beyond the grid's layout: code that is given a book column reaches its chapter
// and verse as that column plus 1 and plus 2, and ResetEntryRow clears the range from
// StartBookColumn to EndVerseColumn in one loop.
enum PassageColumn : long {
    SourceTextColumn = 0,
    StartBookColumn,
    StartChapterColumn,
    StartVerseColumn,
    EndBookColumn,
    EndChapterColumn,
    EndVerseColumn,
    IncludeColumn,
    AudienceColumn,
};

// Holds widths for columns 0 to 6 only, matching the loop bound of 7 in OnInitDialog; the audience
// column is given its width separately.
const float kPassageGridWidths[] = {170, 165, 80, 80, 165, 80, 80};

CString PassageNumber(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

// "1\t2\t...\tn".
CString NumberChoices(int count)
{
    CString choices;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            choices += u"\t";
        choices += PassageNumber(i);
    }
    return choices;
}

// The setting that names a source text; the original-language texts have none.
CString PassageSourceSetting(int type)
{
    switch (type) {
    case MissionsDocuments: return u"MissionsDocuments";
    case EnglishBible: return u"Bible";
    case VideoSubtitles: return u"VideoSubtitles";
    case GrammarIntroduction: return u"GrammarIntroduction";
    case CommunityDevelopmentTexts: return u"CommunityDocuments";
    default: return CString();
    }
}

// Source texts that share a source lexicon.
int PassageSourceFamily(int type) { return type == 0 ? 0 : type <= 2 ? 1 : 2; }

// The parts of a text between separators; a text ending in the separator
// gives no empty last part.
std::vector<CString> SplitPassageText(const CString& text, LPCTSTR separator)
{
    std::vector<CString> parts;
    const int length = CString(separator).GetLength();
    int start = 0;
    // Empty parts in the middle are kept, so "1^^2" gives "1", "" and "2" and later fields keep
    // their positions. "a|b|" gives just "a" and "b", because start has reached the length after
    // the last separator.
    while (start < text.GetLength()) {
        int end = text.Find(separator, start);
        if (end < 0)
            end = text.GetLength();
        parts.push_back(text.Mid(start, end - start));
        start = end + length;
    }
    return parts;
}

// One end of a passage text ("1 John 5:21"): book name, chapter and verse.
struct PassageEnd {
    CString book, chapter, verse;
};
PassageEnd SplitPassageEnd(const CString& text)
{
    PassageEnd end;
    // The last blank divides book from numbers, since a book name may hold blanks itself: "1 John
    // 5:21" splits at index 6 into "1 John" and "5:21", then at the colon into "5" and "21".
    // Without a blank the book is empty and the whole text is read as numbers; without a colon the
    // verse is empty.
    const int blank = text.ReverseFind(u' ');
    end.book = text.Left(blank < 0 ? 0 : blank);
    const CString numbers = text.Mid(blank + 1);
    const int colon = numbers.Find(u':');
    end.chapter = colon < 0 ? numbers : numbers.Left(colon);
    end.verse = colon < 0 ? CString() : numbers.Mid(colon + 1);
    return end;
}

// Start and end of a passage text ("John 7:3 - John 7:10").
void SplitPassage(const CString& passage, PassageEnd& start, PassageEnd& end)
{
    // The blanks around the dash are part of the separator, so a bare hyphen does not split the
    // text. In "John 7:3 - John 7:10" it is found at 8, and the end starts at 8 + 3 = 11. Without
    // it, all fields of the end are empty.
    const int dash = passage.Find(u" - ");
    start = SplitPassageEnd(dash < 0 ? passage : passage.Left(dash));
    end = SplitPassageEnd(dash < 0 ? CString() : passage.Mid(dash + 3));
}

}  // namespace

// With an owner view, OnOK and OnCancel only post WM_PASSAGES_CLOSED to it; the other constructor
// serves a dialog that ends through EndDialog.
CMultipleTextsDlg::CMultipleTextsDlg(CFormView* owner) : CDialog(IDD, nullptr), OwnerView(owner) {}

CMultipleTextsDlg::CMultipleTextsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CMultipleTextsDlg::~CMultipleTextsDlg() = default;

BOOL CMultipleTextsDlg::Create() { return CDialog::Create(IDD, AfxGetMainWnd()); }

BEGIN_MESSAGE_MAP(CMultipleTextsDlg, CDialog)
    ON_BN_CLICKED(IDC_INSERT_IN_LIST, &CMultipleTextsDlg::OnInsertInList)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_PASSAGE_LIST, &CMultipleTextsDlg::OnItemChangedList)
    ON_NOTIFY(NM_DBLCLK, IDC_PASSAGE_LIST, &CMultipleTextsDlg::OnDblClkList)
    ON_NOTIFY(LVN_KEYDOWN, IDC_PASSAGE_LIST, &CMultipleTextsDlg::OnKeyDownList)
    ON_NOTIFY(LVN_BEGINDRAG, IDC_PASSAGE_LIST, &CMultipleTextsDlg::OnBeginDragList)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_BN_CLICKED(IDC_DELETE_ALL_PASSAGES, &CMultipleTextsDlg::OnDeleteAll)
    ON_EN_CHANGE(IDC_QUICK_ENTRY, &CMultipleTextsDlg::OnChangeQuickEntry)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CMultipleTextsDlg, CDialog)
    ON_EVENT(CMultipleTextsDlg, IDC_DATATBL_1444, 6, OnCellChangedGrid1444, VTS_I4 VTS_I4)
    ON_EVENT(CMultipleTextsDlg, IDC_DATATBL_1444, 50, OnCellClickGrid1444, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

void CMultipleTextsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PASSAGE_LIST, PassageList);
    DDX_Control(pDX, IDC_DATATBL_1444, EntryGrid);
    DDX_Control(pDX, IDC_QUICK_ENTRY, QuickEntry);
}

// The order of the steps counts: ShowAudience decides the columns of list and grid, and HasBible
// and HasHebrewTexts are read by SourceTextChoices and LoadPassageList, so these flags are set
// before ResetEntryRow and LoadPassageList run.
BOOL CMultipleTextsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    if (Mode < 3) {
        ShowAudience = TRUE;
        // On a screen narrower than the window it is fitted to the screen
        // and the grid scrolls its columns: its bar goes below the row, not
        // over it.
        int screenWidth = 1024, screenHeight = 768;
        AfxGetMonitorSize(screenWidth, screenHeight);
        CRect window;
        GetWindowRect(&window);
        const int bar = window.Width() > screenWidth ? GetSystemMetrics(SM_CYHSCROLL) : 0;
        EntryGrid.MoveWindow(20, 10, 940, 43 + bar);
        PassageList.MoveWindow(120, 100, 720, 420);
    } else {
        PassageList.MoveWindow(120, 100, 680, 420);
    }

    HasHebrewTexts = CReferenceUtils::HasHebrewLexicon(Document);
    HasBible = CReferenceUtils::HasBibleDatabase(Document);
    if (!HasBible) {
        EntryGrid.GetColumns().GetItem(StartVerseColumn).SetHeading(u"Start Text");
        EntryGrid.GetColumns().GetItem(EndVerseColumn).SetHeading(u"End Text");
    }

    PassageList.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    PassageList.InsertColumn(0, u"Source Text", LVCFMT_LEFT, 165);
    PassageList.InsertColumn(1, u"Passage", LVCFMT_LEFT, 425);
    PassageList.InsertColumn(2, u"Include", LVCFMT_LEFT, 50);
    if (ShowAudience)
        PassageList.InsertColumn(3, u"Audience", LVCFMT_LEFT, 57);

    // The one entry row, with Include shown as a tick.
    EntryGrid.GetRows().SetCount(1);
    for (long column = 0; column < 7; ++column)
        EntryGrid.GetColumns().GetItem(column).SetWidth(kPassageGridWidths[column]);
    EntryGrid.GetColumns().GetItem(IncludeColumn).SetProp20(1);

    if (ShowAudience) {
        EntryGrid.GetColumns().Method14(-2);
        CDatatblColumn audience = EntryGrid.GetColumns().GetItem(AudienceColumn);
        audience.SetProp20(1);
        audience.SetProp6(135);
        audience.SetProp7(10);
        audience.SetProp21(1);
        audience.SetHeading(u"Audience");
        audience.SetWidth(70);
        // The audiences in use: their entry of the setting begins with "1".
        CString audiences = Document ? Document->GetStringProperty(16) : CString();
        CString choices;
        // Takes up to five entries separated by semicolons and lists the numbers of those that
        // begin with "1": "1;0;1" gives the choices 1 and 3. Once the text is used up the entries
        // are empty and add nothing, so a short or missing setting does no harm to the loop.
        for (int n = 1; n <= 5; ++n) {
            const int semicolon = audiences.Find(u';');
            const CString entry = semicolon < 0 ? audiences : audiences.Left(semicolon);
            audiences = semicolon < 0 ? CString() : audiences.Mid(semicolon + 1);
            if (entry.Left(1) == u"1")
                choices += (choices.IsEmpty() ? u"" : u"\t") + PassageNumber(n);
        }
        audience.SetChoiceList(choices);
    } else if (Mode == 3) {
        SetWindowText(u"Specify Multiple Passages to Search");
    } else if (Mode == 4) {
        SetWindowText(u"Specify Multiple Passages to Analyze");
    }

    // A rich edit control sends EN_CHANGE only when its event mask asks for it; without
    // ENM_CHANGE, OnChangeQuickEntry would not run. The existing mask is kept by combining it with
    // the new bits.
    QuickEntry.SetEventMask(QuickEntry.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    ResetEntryRow();
    LoadPassageList();

    Dragging = FALSE;
    if (Document)
        Document->CurrentHelpTopic = 321;
    return TRUE;
}

// Reads from row 0, the single entry row, and gives the value as text whatever the cell shows, so
// the tick of Include arrives as "1" or "0".
CString CMultipleTextsDlg::Cell(long column) const
{
    CString text;
    CDatatblValue(EntryGrid.GetCells().GetItem(0, column).GetValue()).ToString(text);
    return text;
}

void CMultipleTextsDlg::SetCell(long column, const CString& value)
{
    EntryGrid.GetCells().GetItem(0, column).SetValue(CDatatblValue(value));
}

void CMultipleTextsDlg::SetChoices(long column, const CString& choices)
{
    EntryGrid.GetColumns().GetItem(column).SetChoiceList(choices);
}

// Mode 3 offers only texts that go with the document's current source text, after a blank choice
// that lets the user clear the row; without a document it assumes VideoSubtitles. In the modes
// handled by the default case, the two Bible-related texts are listed only when HasBible is set.
CString CMultipleTextsDlg::SourceTextChoices() const
{
    const auto name = [](int type) { return CReferenceUtils::GetSourceTextName(type); };
    CString english = name(CommunityDevelopmentTexts) + u"\t" + name(GrammarIntroduction) + u"\t" + name(VideoSubtitles);
    if (HasBible)
        english += u"\t" + name(EnglishBible) + u"\t" + name(MissionsDocuments);
    switch (Mode) {
    case 3: {
        const int current = Document ? Document->CurrentSourceTextType : VideoSubtitles;
        if (current == HebrewOldTestament)
            return u" \t" + name(HebrewOldTestament);
        if (current == GreekNewTestament || current == GreekGrammarIntroduction)
            return u" \t" + name(GreekGrammarIntroduction) + u"\t" + name(GreekNewTestament);
        return u" \t" + english;
    }
    case 4:
        return name(CommunityDevelopmentTexts) + u"\t" + name(GrammarIntroduction) + u"\t" + name(EnglishBible) +
               u"\t" + name(MissionsDocuments);
    default: return english;
    }
}

// Leaves the row blank with Include off. The book, chapter and verse columns get a single blank
// choice, so nothing can be picked there until a source text has been chosen and FillBookChoices
// has supplied real lists.
void CMultipleTextsDlg::ResetEntryRow()
{
    SetChoices(SourceTextColumn, SourceTextChoices());
    SetCell(SourceTextColumn, CString());
    for (long column = StartBookColumn; column <= EndVerseColumn; ++column) {
        SetChoices(column, u" ");
        SetCell(column, CString());
    }
    SetCell(IncludeColumn, u"0");
    if (ShowAudience)
        SetCell(AudienceColumn, CString());
}

// Proposes the whole source text as the passage: first book, chapter 1, verse 1 up to the last
// verse of the last chapter of the last book. It overwrites everything in the row except the
// source text cell, so a caller with its own values must set them afterwards.
void CMultipleTextsDlg::FillBookChoices(int type)
{
    const int books = CReferenceUtils::GetBookCount(type, Document);
    CString names;
    for (int book = 1; book <= books; ++book)
        names += (book > 1 ? u"\t" : u"") + CReferenceUtils::GetBookName(book, type, Document, FALSE);
    SetChoices(StartBookColumn, names);
    SetChoices(EndBookColumn, names);
    SetCell(StartBookColumn, CReferenceUtils::GetBookName(1, type, Document, FALSE));
    SetCell(EndBookColumn, CReferenceUtils::GetBookName(books, type, Document, FALSE));
    FillChapterChoices(type, 1, TRUE);
    FillChapterChoices(type, books, FALSE);
    SetCell(IncludeColumn, u"1");
    if (ShowAudience)
        SetCell(AudienceColumn, u"1");
}

// Refills one side only and resets its chapter and verse: to 1 and 1 for the start, to the last
// chapter and its last verse for the end. For a book of 21 chapters the end side becomes 21 with
// the last verse of chapter 21. The book cell is left to the caller.
void CMultipleTextsDlg::FillChapterChoices(int type, int book, BOOL start)
{
    const int chapters = CReferenceUtils::GetChapterCount(book, type);
    const long column = start ? StartChapterColumn : EndChapterColumn;
    SetChoices(column, NumberChoices(chapters));
    SetCell(column, start ? CString(u"1") : PassageNumber(chapters));
    FillVerseChoices(type, book, start ? 1 : chapters, start);
}

// Also replaces the verse already in the cell, with 1 for the start or the last verse for the end;
// a particular verse must therefore be set after this call, not before.
void CMultipleTextsDlg::FillVerseChoices(int type, int book, int chapter, BOOL start)
{
    const int verses = CReferenceUtils::GetVerseCount(book, chapter, type, Document);
    const long column = start ? StartVerseColumn : EndVerseColumn;
    SetChoices(column, NumberChoices(verses));
    SetCell(column, start ? CString(u"1") : PassageNumber(verses));
}

// A change in one column refills only the columns that depend on it, on the same side: a book
// refills chapters and verses, a chapter refills verses. Verse, Include and Audience have nothing
// depending on them and fall to the default case.
void CMultipleTextsDlg::OnCellChangedGrid1444(long /*row*/, long column)
{
    const CString text = Cell(column);
    const int type = CReferenceUtils::GetSourceTextType(Cell(SourceTextColumn));
    switch (column) {
    case SourceTextColumn:
        // The blank entry leaves the row as it is when nothing is chosen.
        if (type < 0)
            ResetEntryRow();
        else
            FillBookChoices(type);
        break;
    case StartBookColumn:
    case EndBookColumn: {
        const int book = CReferenceUtils::GetBookNumber(type, text, Document);
        if (type >= 0 && book > 0)
            FillChapterChoices(type, book, column == StartBookColumn);
        break;
    }
    case StartChapterColumn:
    case EndChapterColumn: {
        const BOOL start = column == StartChapterColumn;
        const int book = CReferenceUtils::GetBookNumber(type, Cell(start ? StartBookColumn : EndBookColumn), Document);
        if (type >= 0 && book > 0)
            FillVerseChoices(type, book, _ttoi(text), start);
        break;
    }
    default: break;
    }
}

void CMultipleTextsDlg::OnCellClickGrid1444(short /*button*/, long row, long column, long /*shift*/, long* /*cancel*/)
{
    // Only clicks with a negative row, outside the data rows, over the three end columns are
    // handled; clicks in the entry row pass through to ordinary editing.
    if (row >= 0 || column < EndBookColumn || column > EndVerseColumn)
        return;
    if (Cell(SourceTextColumn).Trim().IsEmpty())
        return;
    const int type = CReferenceUtils::GetSourceTextType(Cell(SourceTextColumn));
    const CString startBook = Cell(StartBookColumn);
    const int book = CReferenceUtils::GetBookNumber(type, startBook, Document);
    if (type < 0 || book < 1)
        return;
    // Copies the start into the end as far as the clicked column. With a start of John 7:3, the
    // end book column gives the last verse of John, the end chapter column the last verse of John
    // 7, and the end verse column John 7:3. The choices are filled before the cells are set
    // because filling resets the chapter and verse.
    FillChapterChoices(type, book, FALSE);
    SetCell(EndBookColumn, startBook);
    if (column == EndBookColumn)
        return;  // the end of the start book, as the chapters were filled
    const CString startChapter = Cell(StartChapterColumn);
    SetCell(EndChapterColumn, startChapter);
    FillVerseChoices(type, book, _ttoi(startChapter), FALSE);
    if (column == EndVerseColumn)
        SetCell(EndVerseColumn, Cell(StartVerseColumn));
}

// Overwrites the item when the index is valid and otherwise appends, so -1 means a new passage.
// The audience is dropped when its column is not shown.
void CMultipleTextsDlg::PutItem(
    int item, const CString& sourceText, const CString& passage, const CString& include, const CString& audience)
{
    if (item < 0 || item >= PassageList.GetItemCount())
        item = PassageList.InsertItem(PassageList.GetItemCount(), sourceText);
    else
        PassageList.SetItemText(item, 0, sourceText);
    PassageList.SetItemText(item, 1, passage);
    PassageList.SetItemText(item, 2, include);
    if (ShowAudience)
        PassageList.SetItemText(item, 3, audience);
}

void CMultipleTextsDlg::OnInsertInList()
{
    if (QuickEntryUsed) {
        CString text;
        QuickEntry.GetText(text, 1200);
        if (!text.IsEmpty()) {
            CString sourceTexts, passages;
            CheckPassage(text, sourceTexts, passages);
            // Nothing usable was found, so the typed text and EditedItem stay as they are and the
            // user can correct the entry.
            if (passages.IsEmpty())
                return;
            // Clearing the control raises its change event, which would otherwise enter
            // OnChangeQuickEntry and count as typing by the user.
            m_settingQuickEntry = TRUE;
            QuickEntry.SetWindowText(u"");
            m_settingQuickEntry = FALSE;
            // CheckPassage returns two parallel texts with one line per passage, the source text
            // name and the range; the loop pairs them by position and stops at the shorter one.
            const std::vector<CString> names = SplitPassageText(sourceTexts, u"\r\n");
            const std::vector<CString> ranges = SplitPassageText(passages, u"\r\n");
            const CString audience = Document ? PassageNumber(Document->CurrentAudience) : CString(u"1");
            for (std::size_t i = 0; i < ranges.size() && i < names.size(); ++i) {
                PutItem(EditedItem, names[i], ranges[i], u"Yes", audience);
                // Only the first passage may replace the edited item. If item 2 was being edited
                // and three passages were typed, the first overwrites item 2 and the other two are
                // appended.
                EditedItem = -1;
            }
        }
    } else {
        const CString name = Cell(SourceTextColumn);
        // The mode 3 choices include a single blank, hence the trim. It works on a copy because
        // Trim changes the string it is called on, and name is used again below.
        if (CString(name).Trim().IsEmpty())
            return;
        const int type = CReferenceUtils::GetSourceTextType(name);
        const auto reference = [&](long bookColumn) {
            const int book = CReferenceUtils::GetBookNumber(type, Cell(bookColumn), Document);
            return CReferenceUtils::FormatReference(
                book, _ttoi(Cell(bookColumn + 1)), _ttoi(Cell(bookColumn + 2)), type, Document, FALSE);
        };
        // This "start - end" form is what SplitPassage takes apart again for editing and saving,
        // so the separator must stay the same in both places.
        const CString passage = reference(StartBookColumn) + u" - " + reference(EndBookColumn);
        PutItem(EditedItem, name, passage, Cell(IncludeColumn) == u"1" ? u"Yes" : u"No",
            ShowAudience ? Cell(AudienceColumn) : CString());
    }
    EditedItem = -1;
    QuickEntryUsed = FALSE;
    ResetEntryRow();
}

// Enter acts as a command here: in an empty box it accepts the dialog, and after some text it
// inserts the passage. QuickEntryUsed is set before OnInsertInList is called so that the typed
// text is used rather than the grid row.
void CMultipleTextsDlg::OnChangeQuickEntry()
{
    if (m_settingQuickEntry)
        return;
    QuickEntryUsed = TRUE;
    CString text;
    QuickEntry.GetText(text, 1200);
    if (text == u"\r\n")
        OnOK();
    else if (text.Find(u"\r\n", 1) > 0)
        OnInsertInList();
}

void CMultipleTextsDlg::OnItemChangedList(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The index can be -1, which a list view sends when a change applies to all items, so the
    // handlers that use ChangedItem check it first.
    ChangedItem = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iItem;
    *pResult = 0;
}

// Loads the item into the entry row and remembers it in EditedItem, so the next insert replaces it
// instead of adding another.
void CMultipleTextsDlg::OnDblClkList(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    if (ChangedItem < 0 || ChangedItem >= PassageList.GetItemCount())
        return;
    EditedItem = ChangedItem;
    const CString name = PassageList.GetItemText(EditedItem, 0);
    const int type = CReferenceUtils::GetSourceTextType(name);
    if (type < 0)
        return;
    // Supplies the book lists and sets default values in the row, including a ticked Include, so
    // the item's own values are written over them afterwards.
    FillBookChoices(type);
    SetCell(SourceTextColumn, name);
    PassageEnd start, end;
    SplitPassage(PassageList.GetItemText(EditedItem, 1), start, end);
    const auto show = [&](const PassageEnd& e, long bookColumn, BOOL isStart) {
        const int book = CReferenceUtils::GetBookNumber(type, e.book, Document);
        FillChapterChoices(type, book, isStart);
        SetCell(bookColumn, e.book);
        SetCell(bookColumn + 1, e.chapter);
        // The first fill offered verses for the default chapter, so they are filled again for the
        // item's chapter. This resets the verse, which is why the stored verse is set last.
        FillVerseChoices(type, book, _ttoi(e.chapter), isStart);
        SetCell(bookColumn + 2, e.verse);
    };
    show(start, StartBookColumn, TRUE);
    show(end, EndBookColumn, FALSE);
    SetCell(IncludeColumn, PassageList.GetItemText(EditedItem, 2) == u"Yes" ? u"1" : u"0");
    if (ShowAudience)
        SetCell(AudienceColumn, PassageList.GetItemText(EditedItem, 3));
}

void CMultipleTextsDlg::OnKeyDownList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey != VK_DELETE)
        return;
    if (ChangedItem < 0 || ChangedItem >= PassageList.GetItemCount()) {
        AfxMessageBox(u"Please select a text to delete.");
        return;
    }
    CString question;
    question.Format(u"Are you sure you want to delete this text: %s",
        PassageList.GetItemText(ChangedItem, 0) + u"  " + PassageList.GetItemText(ChangedItem, 1));
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    PassageList.DeleteItem(ChangedItem);
    // The item loaded for editing keeps pointing at the same passage; the
    // deleted one can no longer be overwritten.
    if (EditedItem == ChangedItem)
        EditedItem = -1;
    else if (EditedItem > ChangedItem)
        --EditedItem;
    // Selection moves to the item above: after item 3 is deleted it is 2. After item 0 it is -1,
    // and a further Delete asks the user to select a text.
    ChangedItem = ChangedItem <= 0 ? -1 : ChangedItem - 1;
}

void CMultipleTextsDlg::OnDeleteAll()
{
    if (AfxMessageBox(u"Are you sure you want to delete all of the entries?", MB_YESNO) != IDYES)
        return;
    PassageList.DeleteAllItems();
    // An index kept from before could match an item added later and let an insert overwrite it.
    ChangedItem = EditedItem = -1;
}

void CMultipleTextsDlg::OnBeginDragList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (ChangedItem < 0)
        return;
    POINT corner{0, 0};
    // CreateDragImage returns an image list that the caller must delete; m_dragImage takes it over
    // and OnLButtonUp releases it.
    m_dragImage.reset(PassageList.CreateDragImage(ChangedItem, &corner));
    if (m_dragImage) {
        m_dragImage->BeginDrag(0, CPoint(corner));
        CImageList::DragEnter(&PassageList, CPoint(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->ptAction));
    }
    ShowCursor(FALSE);
    // With the capture set, the dialog itself receives the mouse moves and the button release even
    // over the list, so OnMouseMove and OnLButtonUp see the whole drag. ShowCursor keeps a count,
    // so the hiding above needs exactly one matching ShowCursor(TRUE) at the end.
    SetCapture();
    Dragging = TRUE;
    // Until the mouse moves over an item there is no target, so a release without movement leaves
    // the order unchanged.
    DropTarget = -1;
}

void CMultipleTextsDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (Dragging) {
        CPoint inList = point;
        // The point arrives relative to the dialog, but DragMove and HitTest need it relative to
        // the list, the window given to DragEnter. HitTest gives -1 when no item is under the
        // point.
        MapWindowPoints(&PassageList, &inList, 1);
        PassageList.UpdateWindow();
        CImageList::DragMove(inList);
        DropTarget = PassageList.HitTest(inList);
    }
    CDialog::OnMouseMove(nFlags, point);
}

void CMultipleTextsDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (Dragging) {
        // The drag image is taken off the list and the drag ended before its image list is
        // destroyed; all of this happens even when the drop has no valid target.
        CImageList::DragLeave(&PassageList);
        CImageList::EndDrag();
        m_dragImage.reset();
        ReleaseCapture();
        ShowCursor(TRUE);
        Dragging = FALSE;
        const int count = PassageList.GetItemCount();
        if (DropTarget >= 0 && DropTarget < count && ChangedItem >= 0 && ChangedItem < count) {
            const int columns = ShowAudience ? 4 : 3;
            CString texts[4];
            for (int c = 0; c < columns; ++c)
                texts[c] = PassageList.GetItemText(ChangedItem, c);
            // The texts are copied out first because deleting loses them. The item ends up at the
            // index DropTarget had before: in A B C D, dropping A on C (index 2) gives B C A D.
            // Dropping on the last of four inserts at 3, which after the deletion is the end.
            PassageList.DeleteItem(ChangedItem);
            const int item = PassageList.InsertItem(DropTarget, texts[0]);
            for (int c = 1; c < columns; ++c)
                PassageList.SetItemText(item, c, texts[c]);
        }
        // The move has shifted the indexes, so a pending edit is dropped and the next insert
        // appends.
        DropTarget = EditedItem = ChangedItem = -1;
        PassageList.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    CDialog::OnLButtonUp(nFlags, point);
}

// Reads the form written by BuildPassageList: field 0 is the type, 1 to 3 the start book, chapter
// and verse, 4 to 6 the end, 8 the include flag and 9 the audience. Field 7, the marker, is not
// read, as it is worked out anew on saving.
void CMultipleTextsDlg::LoadPassageList()
{
    if (!Document)
        return;
    for (const CString& entry : SplitPassageText(Document->GetPassageList(Mode), u"|")) {
        const std::vector<CString> fields = SplitPassageText(entry, u"^");
        if (fields.size() < 7)
            continue;  // no passage: nothing to show or keep
        const int type = _ttoi(fields[0]);
        if (type < 0 || type > 7)
            continue;
        if (type < 3 && !HasHebrewTexts)
            continue;
        if (type < 5 && !HasBible)
            continue;
        const auto reference = [&](int first) {
            return CReferenceUtils::GetBookName(_ttoi(fields[first]), type, Document, FALSE) + u" " +
                   fields[first + 1] + u":" + fields[first + 2];
        };
        // Entries without an include field count as included; only an explicit "0" gives "No".
        const CString include = fields.size() > 8 && fields[8] == u"0" ? u"No" : u"Yes";
        PutItem(-1, CReferenceUtils::GetSourceTextName(type), reference(1) + u" - " + reference(4), include,
            fields.size() > 9 ? fields[9] : CString());
    }
}

// Writes one entry per list item, fields joined by "^" and closed by "|", with books stored as
// numbers rather than names. List order is kept, so dragging items changes the stored order.
CString CMultipleTextsDlg::BuildPassageList() const
{
    CString list;
    bool firstOfType[8];
    for (bool& first : firstOfType)
        first = true;
    for (int item = 0; item < PassageList.GetItemCount(); ++item) {
        const int type = CReferenceUtils::GetSourceTextType(PassageList.GetItemText(item, 0));
        PassageEnd start, end;
        SplitPassage(PassageList.GetItemText(item, 1), start, end);
        const bool included = PassageList.GetItemText(item, 2) == u"Yes";
        // Marker "1" goes to the first included passage of a source text, "2" to the others and to
        // excluded ones. Three passages of one type with Include No, Yes, Yes get 2, 1, 2. The
        // range test on type also protects the eight-element array.
        CString marker = u"2";
        if (included && type >= 0 && type <= 7 && firstOfType[type]) {
            marker = u"1";
            firstOfType[type] = false;
        }
        CString entry = PassageNumber(type);
        for (const PassageEnd* e : {&start, &end})
            entry += u"^" + PassageNumber(CReferenceUtils::GetBookNumber(type, e->book, Document)) + u"^" +
                     PassageNumber(_ttoi(e->chapter)) + u"^" + PassageNumber(_ttoi(e->verse));
        entry += u"^" + marker + u"^" + (included ? u"1" : u"0");
        if (ShowAudience)
            entry += u"^" + PassageList.GetItemText(item, 3);
        list += entry + u"|";
    }
    return list;
}

void CMultipleTextsDlg::OnOK()
{
    const CString list = BuildPassageList();
    if (Document) {
        // Unstored, the list stays open for another try; the document has
        // said what failed.
        if (!Document->SetPassageList(list, Mode))
            return;
        // The first included passage's source text becomes the current one.
        for (const CString& entry : SplitPassageText(list, u"|")) {
            const std::vector<CString> fields = SplitPassageText(entry, u"^");
            // Field 8 is the include flag. The loop stops at the first included passage even if
            // its source text is already current, and with none included the current text stays.
            if (fields.size() > 8 && fields[8] == u"1") {
                const int type = _ttoi(fields[0]);
                if (type != Document->CurrentSourceTextType)
                    ChangeSourceText(Document, Document->CurrentSourceTextType, type);
                break;
            }
        }
    }
    // The message is posted, not sent, so this handler can return before the owner acts on it; 1
    // stands for OK and 2, in OnCancel, for cancel. EndDialog applies only to the modal use.
    if (OwnerView)
        OwnerView->PostMessage(WM_PASSAGES_CLOSED, 1, 0);
    else
        EndDialog(IDOK);
}

void CMultipleTextsDlg::OnCancel()
{
    if (OwnerView)
        OwnerView->PostMessage(WM_PASSAGES_CLOSED, 2, 0);
    else
        EndDialog(IDCANCEL);
}

void CMultipleTextsDlg::ChangeSourceText(CQM1Doc* doc, int oldType, int newType)
{
    CWaitCursor wait;
    if (doc)
        doc->SetSourceText(PassageSourceSetting(newType));
    // A project that had no source text chosen kept the ontology command off.
    if (CWnd* main = AfxGetMainWnd()) {
        if (CMenu* menu = main->GetMenu()) {
            // The command is addressed by position, as the second item of the first menu, so
            // rearranging that menu would enable a different command.
            if (CMenu* first = menu->GetSubMenu(0))
                first->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED);
            main->DrawMenuBar();
        }
    }
    // Lexicons, alphabet and target mappings are reloaded only when the family changes: going from
    // type 5 to 7 keeps them, from 1 to 5 reloads them. The old type is passed by value, so the
    // comparison still holds after SetSourceText above.
    if (doc && PassageSourceFamily(oldType) != PassageSourceFamily(newType)) {
        doc->LoadSourceLexicons();
        doc->LoadAlphabet(TRUE);
        for (int category = 1; category <= 8; ++category)
            doc->LoadTargetMappings(category);
    }
}
