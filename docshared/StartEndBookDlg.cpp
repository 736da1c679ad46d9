/*
 * Lets the user pick a start and an end point in a source text, keeping the range members, the
 * spin controls and the text fields in step. The range members hold the result; the CString and
 * index members only carry it to and from the controls through UpdateData. Handlers for the boxes
 * and fields read the controls first, then change the range, then write back what changed. A verse
 * limit needs a chapter and a chapter limit needs a book, so limits are worked out in that order.
 * The choice is handed to the document only in OnOK.
 */
#include "docshared/StartEndBookDlg.h"

#include "document/QM1Doc.h"
#include "shared/TextParts.h"
#include "docshared/MultipleTextsDlg.h"
#include "document/ReferenceUtils.h"

namespace {

// One choice of the source-text box: the type it selects and the label shown for it.
struct RangeSourceEntry {
    SourceTextType type;
    const char16_t* name;
};
// Offered only when the document has a Hebrew lexicon; the two Greek texts hang on that same test.
const RangeSourceEntry HebrewEntries[] = {
    {HebrewOldTestament, u"Hebrew OT"}, {GreekNewTestament, u"Greek NT"},
    {GreekGrammarIntroduction, u"Greek Grammar Introduction"}};
// Offered only when the document has a Bible database.
const RangeSourceEntry BibleEntries[] = {{MissionsDocuments, u"Missions Documents"}, {EnglishBible, u"Bible"}};
const RangeSourceEntry CommonEntries[] = {{VideoSubtitles, u"Video Subtitles"},
    {GrammarIntroduction, u"Grammar Introduction"}, {CommunityDevelopmentTexts, u"Community Development Texts"}};

// Indexed directly by the SourceTextType value, so the order must follow the enum and not the box.
// Video Subtitles is slot 5 here, though it is entry 0 of the box when there is neither Hebrew nor
// Bible data.
const char16_t* const EntireCaptions[] = {u"Entire Hebrew Old Testament", u"Entire Greek New Testament",
    u"Entire Greek Grammar Introduction", u"All Missions Documents", u"Entire Bible", u"All Video Subtitles",
    u"Entire Grammar Introduction", u"All Community Development Texts"};

}  // namespace

CStartEndBookDlg::CStartEndBookDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CStartEndBookDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_RANGE_END_BOOK, &CStartEndBookDlg::OnSelChangeEndBook)
    ON_CBN_SELCHANGE(IDC_RANGE_START_BOOK, &CStartEndBookDlg::OnSelChangeStartBook)
    ON_CBN_SELCHANGE(IDC_RANGE_SOURCE_TEXT, &CStartEndBookDlg::OnSelChangeSourceText)
    ON_BN_CLICKED(IDC_RANGE_ENTIRE, &CStartEndBookDlg::OnEntire)
    ON_WM_VSCROLL()
    ON_EN_KILLFOCUS(IDC_RANGE_END_CHAPTER, &CStartEndBookDlg::OnKillFocusEndChapter)
    ON_EN_KILLFOCUS(IDC_RANGE_END_VERSE, &CStartEndBookDlg::OnKillFocusEndVerse)
    ON_EN_KILLFOCUS(IDC_RANGE_START_CHAPTER, &CStartEndBookDlg::OnKillFocusStartChapter)
    ON_EN_KILLFOCUS(IDC_RANGE_START_VERSE, &CStartEndBookDlg::OnKillFocusStartVerse)
END_MESSAGE_MAP()

int CStartEndBookDlg::BoundedNumber(const CString& text, int count)
{
    int n = _ttoi(text);
    // With a count of 50, a typed 73 becomes 50; with a count of 0 the cap is skipped and 73
    // stays. Text that does not start with a number reads as 0 and ends as 1 below.
    if (count >= 1 && n > count)
        n = count;
    // A chapter or verse 0 or below names nothing: the first one is meant.
    if (n < 1)
        n = 1;
    return n;
}

void CStartEndBookDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RANGE_SOURCE_TEXT, SourceTextBox);
    DDX_Control(pDX, IDC_RANGE_END_BOOK, EndBookBox);
    DDX_Control(pDX, IDC_RANGE_START_BOOK, StartBookBox);
    DDX_CBIndex(pDX, IDC_RANGE_START_BOOK, StartBookIndex);
    DDX_CBIndex(pDX, IDC_RANGE_END_BOOK, EndBookIndex);
    DDX_Text(pDX, IDC_RANGE_END_CHAPTER, EndChapterText);
    // A DDV check must directly follow the DDX call of its own field, because it applies to the
    // control exchanged last. It limits typing to 5 characters, and a longer text makes
    // UpdateData(TRUE) fail.
    DDV_MaxChars(pDX, EndChapterText, 5);
    DDX_Text(pDX, IDC_RANGE_START_CHAPTER, StartChapterText);
    DDV_MaxChars(pDX, StartChapterText, 5);
    DDX_Text(pDX, IDC_RANGE_START_VERSE, StartVerseText);
    DDV_MaxChars(pDX, StartVerseText, 5);
    DDX_Text(pDX, IDC_RANGE_END_VERSE, EndVerseText);
    DDV_MaxChars(pDX, EndVerseText, 5);
    DDX_CBIndex(pDX, IDC_RANGE_SOURCE_TEXT, SourceTextIndex);
    DDX_Check(pDX, IDC_RANGE_ENTIRE, Entire);
}

BOOL CStartEndBookDlg::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches the combo box members to their
    // controls. They cannot be filled before it.
    CDialog::OnInitDialog();
    if (Document)
        SourceText = static_cast<SourceTextType>(Document->CurrentSourceTextType);

    SourceTextBox.ResetContent();
    m_entryTypes.clear();
    // Entry i of the box must stand for m_entryTypes[i], so both grow in this one place.
    auto add = [this](const RangeSourceEntry& e) {
        SourceTextBox.AddString(e.name);
        m_entryTypes.push_back(e.type);
    };
    HasHebrewTexts = CReferenceUtils::HasHebrewLexicon(Document);
    if (HasHebrewTexts)
        for (const RangeSourceEntry& e : HebrewEntries)
            add(e);
    HasBible = CReferenceUtils::HasBibleDatabase(Document);
    if (!HasBible) {
        SetDlgItemText(IDC_RANGE_START_HEADING, u"Start Text");
        SetDlgItemText(IDC_RANGE_END_HEADING, u"End Text");
        SetDlgItemText(IDC_RANGE_START_VERSE_LABEL, u"Text: ");
        SetDlgItemText(IDC_RANGE_END_VERSE_LABEL, u"Text: ");
    } else {
        for (const RangeSourceEntry& e : BibleEntries)
            add(e);
    }
    for (const RangeSourceEntry& e : CommonEntries)
        add(e);

    // Recorded before the user can choose, so that OnOK can tell whether the source text was
    // changed.
    SourceTextAtOpening = SourceText;
    // Stays -1, no selection, when the current type is not among the entries, such as a Hebrew
    // text without a Hebrew lexicon. SourceText itself is kept in that case.
    SourceTextIndex = -1;
    for (size_t i = 0; i < m_entryTypes.size(); ++i)
        if (m_entryTypes[i] == SourceText)
            SourceTextIndex = static_cast<int>(i);
    if (!ChooseSourceText)
        SourceTextBox.EnableWindow(FALSE);

    // Comes last because it reads the final SourceText, and its closing UpdateData also shows
    // SourceTextIndex.
    FillBookControls();
    return TRUE;
}

CSpinButtonCtrl* CStartEndBookDlg::Spin(int id) { return static_cast<CSpinButtonCtrl*>(GetDlgItem(id)); }

// The range is set before the position, because a spin control holds a new position to the range
// it has at that moment.
void CStartEndBookDlg::SetSpin(int id, int upper, int pos)
{
    Spin(id)->SetRange32(1, upper);
    Spin(id)->SetPos32(pos);
}

int CStartEndBookDlg::ChapterCount(int book) const { return CReferenceUtils::GetChapterCount(book, SourceText); }

int CStartEndBookDlg::VerseCount(int book, int chapter) const
{
    return CReferenceUtils::GetVerseCount(book, chapter, SourceText, Document);
}

void CStartEndBookDlg::ShowRange()
{
    // Books count from 1 and box entries from 0, so book 3 selects entry 2.
    StartBookIndex = StartBook - 1;
    EndBookIndex = EndBook - 1;
    SetSpin(IDC_RANGE_START_CHAPTER_SPIN, ChapterCount(StartBook), StartChapter);
    StartChapterText = Decimal(StartChapter);
    SetSpin(IDC_RANGE_END_CHAPTER_SPIN, ChapterCount(EndBook), EndChapter);
    EndChapterText = Decimal(EndChapter);
    SetSpin(IDC_RANGE_START_VERSE_SPIN, VerseCount(StartBook, StartChapter), StartVerse);
    StartVerseText = Decimal(StartVerse);
    SetSpin(IDC_RANGE_END_VERSE_SPIN, VerseCount(EndBook, EndChapter), EndVerse);
    EndVerseText = Decimal(EndVerse);
    UpdateData(FALSE);
}

// Runs on opening and after each change of source text, since captions, book names and the
// remembered range all depend on it.
void CStartEndBookDlg::FillBookControls()
{
    StartBookBox.ResetContent();
    EndBookBox.ResetContent();
    CString entire = u"Entire ???";
    // Ontology overrides the caption of the source text. The bounds test keeps a type outside the
    // table from indexing past it; the placeholder caption then remains.
    if (Ontology)
        entire = u"Entire Ontology";
    else if (SourceText >= 0 && SourceText <= 7)
        entire = EntireCaptions[SourceText];
    SetDlgItemText(IDC_RANGE_ENTIRE, entire);

    // Without a document the range members keep the values they had.
    if (Document)
        Document->GetRangeReferences(&StartBook, &StartChapter, &StartVerse, &EndBook, &EndChapter, &EndVerse,
            SourceText);
    const int books = CReferenceUtils::GetBookCount(SourceText, Document);
    for (int book = 1; book <= books; ++book) {
        const CString name = CReferenceUtils::GetBookName(book, SourceText, Document, FALSE);
        StartBookBox.AddString(name);
        EndBookBox.AddString(name);
    }
    // The boxes must be filled by now, because ShowRange selects the books by index.
    ShowRange();
}

void CStartEndBookDlg::OnSelChangeSourceText()
{
    UpdateData(TRUE);
    // With nothing selected the index is -1 and the former source text stays in force.
    if (SourceTextIndex >= 0 && SourceTextIndex < static_cast<int>(m_entryTypes.size()))
        SourceText = m_entryTypes[SourceTextIndex];
    // FillBookControls loads the remembered range, which need not be the whole text, so the check
    // mark must not survive.
    Entire = FALSE;
    UpdateData(FALSE);
    FillBookControls();
}

// A new start book begins at chapter 1, verse 1, the counterpart of OnSelChangeEndBook, which goes
// to the last verse.
void CStartEndBookDlg::OnSelChangeStartBook()
{
    UpdateData(TRUE);
    StartBook = StartBookIndex + 1;
    SetSpin(IDC_RANGE_START_CHAPTER_SPIN, ChapterCount(StartBook), 1);
    StartChapterText = u"1";
    SetSpin(IDC_RANGE_START_VERSE_SPIN, VerseCount(StartBook, 1), 1);
    StartVerseText = u"1";
    UpdateData(FALSE);
    StartChapter = StartVerse = 1;
}

void CStartEndBookDlg::OnSelChangeEndBook()
{
    UpdateData(TRUE);
    EndBook = EndBookIndex + 1;
    const int chapters = ChapterCount(EndBook);
    // Counted in the last chapter, not the first: a book of 4 chapters whose last has 23 verses
    // gives an end of 4:23.
    const int verses = VerseCount(EndBook, chapters);
    SetSpin(IDC_RANGE_END_CHAPTER_SPIN, chapters, chapters);
    EndChapterText = Decimal(chapters);
    SetSpin(IDC_RANGE_END_VERSE_SPIN, verses, verses);
    EndVerseText = Decimal(verses);
    UpdateData(FALSE);
    EndChapter = chapters;
    EndVerse = verses;
}

void CStartEndBookDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    // One move sends its position, then the end of the scroll.
    if (nSBCode != SB_THUMBPOSITION || !pScrollBar)
        return;
    // An up-down control passes itself as the scroll bar, so its control id tells which of the
    // four numbers moved.
    switch (pScrollBar->GetDlgCtrlID()) {
    case IDC_RANGE_START_CHAPTER_SPIN:
        StartChapter = Spin(IDC_RANGE_START_CHAPTER_SPIN)->GetPos32();
        StartChapterText = Decimal(StartChapter);
        // The old verse may not exist in the new chapter, so the limit is renewed and the start
        // goes back to verse 1.
        SetSpin(IDC_RANGE_START_VERSE_SPIN, VerseCount(StartBook, StartChapter), 1);
        StartVerse = 1;
        StartVerseText = u"1";
        break;
    case IDC_RANGE_START_VERSE_SPIN:
        StartVerse = Spin(IDC_RANGE_START_VERSE_SPIN)->GetPos32();
        StartVerseText = Decimal(StartVerse);
        break;
    case IDC_RANGE_END_CHAPTER_SPIN: {
        EndChapter = Spin(IDC_RANGE_END_CHAPTER_SPIN)->GetPos32();
        EndChapterText = Decimal(EndChapter);
        const int verses = VerseCount(EndBook, EndChapter);
        // An end chapter is taken whole: the verse jumps to the last one of the new chapter.
        SetSpin(IDC_RANGE_END_VERSE_SPIN, verses, verses);
        EndVerse = verses;
        EndVerseText = Decimal(verses);
        break;
    }
    case IDC_RANGE_END_VERSE_SPIN:
        EndVerse = Spin(IDC_RANGE_END_VERSE_SPIN)->GetPos32();
        EndVerseText = Decimal(EndVerse);
        break;
    default:
        return;
    }
    UpdateData(FALSE);
}

void CStartEndBookDlg::OnEntire()
{
    UpdateData(TRUE);
    if (Entire) {
        StartBook = StartChapter = StartVerse = 1;
        // For this type the entire range is just book 1, chapter 1, verse 1; the other types run
        // to their last verse.
        if (SourceText == MissionsDocuments) {
            EndBook = EndChapter = EndVerse = 1;
        } else {
            // Each line needs the one before: the last book gives its last chapter, which gives
            // its last verse.
            EndBook = CReferenceUtils::GetBookCount(SourceText, Document);
            EndChapter = ChapterCount(EndBook);
            EndVerse = VerseCount(EndBook, EndChapter);
        }
    } else if (Document) {
        // Clearing the check box returns to the range the document remembers, not to what was set
        // here before the box was checked.
        Document->GetRangeReferences(&StartBook, &StartChapter, &StartVerse, &EndBook, &EndChapter, &EndVerse,
            SourceText);
    }
    ShowRange();
}

// The text must be one of the exchanged members and freshly read by UpdateData(TRUE), because a
// correction writes all fields back.
int CStartEndBookDlg::TypedNumber(CString& text, int spinId, int count)
{
    const int n = BoundedNumber(text, count);
    // Compares numbers, not characters: "007" with a count of 10 reads as 7 and is left as typed,
    // while "12" becomes "10".
    if (_ttoi(text) != n) {
        text = Decimal(n);
        Spin(spinId)->SetPos32(n);
        UpdateData(FALSE);
    }
    return n;
}

void CStartEndBookDlg::OnKillFocusStartChapter()
{
    UpdateData(TRUE);
    StartChapter = TypedNumber(StartChapterText, IDC_RANGE_START_CHAPTER_SPIN, ChapterCount(StartBook));
}

void CStartEndBookDlg::OnKillFocusStartVerse()
{
    UpdateData(TRUE);
    StartVerse = TypedNumber(StartVerseText, IDC_RANGE_START_VERSE_SPIN, VerseCount(StartBook, StartChapter));
}

void CStartEndBookDlg::OnKillFocusEndChapter()
{
    UpdateData(TRUE);
    EndChapter = TypedNumber(EndChapterText, IDC_RANGE_END_CHAPTER_SPIN, ChapterCount(EndBook));
}

void CStartEndBookDlg::OnKillFocusEndVerse()
{
    UpdateData(TRUE);
    EndVerse = TypedNumber(EndVerseText, IDC_RANGE_END_VERSE_SPIN, VerseCount(EndBook, EndChapter));
}

void CStartEndBookDlg::ChangeSourceText()
{
    CMultipleTextsDlg::ChangeSourceText(Document, SourceTextAtOpening, SourceText);
}

void CStartEndBookDlg::OnOK()
{
    // The switch of source text comes before the range is stored for the new one.
    if (SourceText != SourceTextAtOpening)
        ChangeSourceText();
    // The numbers come from the range members, not from the text fields.
    if (SaveRange && Document)
        Document->SetRangeReferences(StartBook, StartChapter, StartVerse, EndBook, EndChapter, EndVerse, SourceText);
    // Closes the dialog with IDOK, so the document is updated before the caller goes on.
    CDialog::OnOK();
}
