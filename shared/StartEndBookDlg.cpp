/*
 * Lets the user choose a passage range, a start and an end of book, chapter and verse, within one
 * source text. The range lives in numbers counted from 1, while the Text and Index members mirror
 * the controls and travel through UpdateData. Handlers for the boxes, spins and edit fields keep
 * both forms in step, and ShowRange rewrites every control from the numbers. Changing the source
 * text reloads the books and the range stored for that text. The document is written only in OnOK,
 * which switches the source text before it saves the range.
 */
#include "shared/StartEndBookDlg.h"

#include "document/QM1Doc.h"
#include "shared/ReferenceUtils.h"

namespace {

struct RangeSourceEntry {
    SourceTextType type;
    const char16_t* name;
};
// Offered only when the project has a Hebrew lexicon, so the place of an entry in the combo box
// need not equal its SourceTextType value.
const RangeSourceEntry HebrewEntries[] = {
    {HebrewOldTestament, u"Hebrew OT"}, {GreekNewTestament, u"Greek NT"},
    {GreekGrammarIntroduction, u"Greek Grammar Introduction"}};
const RangeSourceEntry BibleEntries[] = {{MissionsDocuments, u"Missions Documents"}, {EnglishBible, u"Bible"}};
const RangeSourceEntry CommonEntries[] = {{VideoSubtitles, u"Video Subtitles"},
    {GrammarIntroduction, u"Grammar Introduction"}, {CommunityDevelopmentTexts, u"Community Development Texts"}};

// Indexed by the SourceTextType value, 0 to 7, so the order must follow the enum and not the combo
// box.
const char16_t* const EntireCaptions[] = {u"Entire Hebrew Old Testament", u"Entire Greek New Testament",
    u"Entire Greek Grammar Introduction", u"All Missions Documents", u"Entire Bible", u"All Video Subtitles",
    u"Entire Grammar Introduction", u"All Community Development Texts"};

// The setting that names a source text; the original-language texts have none.
CString SourceTextSettingName(int type)
{
    // The strings cannot be derived from the enumerators: EnglishBible goes under "Bible" and
    // CommunityDevelopmentTexts under "CommunityDocuments".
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
int SourceFamily(int type) { return type == 0 ? 0 : type <= 2 ? 1 : 2; }

CString RangeNumberText(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

}  // namespace

CStartEndBookDlg::CStartEndBookDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// Typed numbers are handled when a field loses the focus, not at each keystroke, so a half-typed
// number is not corrected under the user's hands. The spins report through the vertical scroll
// message.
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
    // Empty text or text that starts with no number reads as 0 and so ends as 1.
    int n = _ttoi(text);
    // A count below 1 means that no upper limit is known. With count 28 the text "40" gives 28;
    // with count 0 it stays 40.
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
    // Each length check must directly follow the exchange of its own field, because MFC puts the
    // focus back on the control exchanged last when the check fails.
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
    CDialog::OnInitDialog();
    // The document's current source text replaces the one set by the caller, which counts only
    // when there is no document.
    if (Document)
        SourceText = static_cast<SourceTextType>(Document->CurrentSourceTextType);

    SourceTextBox.ResetContent();
    m_entryTypes.clear();
    // Adds to the box and to m_entryTypes together, so that box index i stands for
    // m_entryTypes[i]. Without a Hebrew lexicon but with a Bible, index 0 is MissionsDocuments,
    // type 3.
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

    // Kept for OnOK, which compares it with the final choice to see whether the project must be
    // switched.
    SourceTextAtOpening = SourceText;
    // Stays -1, no selection, when the current source text is not among the entries offered;
    // SourceText itself keeps its value.
    SourceTextIndex = -1;
    for (size_t i = 0; i < m_entryTypes.size(); ++i)
        if (m_entryTypes[i] == SourceText)
            SourceTextIndex = static_cast<int>(i);
    if (!ChooseSourceText)
        SourceTextBox.EnableWindow(FALSE);

    // Also brings SourceTextIndex to the screen, through the UpdateData at the end of ShowRange.
    FillBookControls();
    return TRUE;
}

CSpinButtonCtrl* CStartEndBookDlg::Spin(int id) { return static_cast<CSpinButtonCtrl*>(GetDlgItem(id)); }

// The range has to be set before the position, as the control forces a position into the range it
// has at that moment.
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

// Writes the range numbers to all controls. Books count from 1 and box items from 0, so book 3
// selects item 2. Each verse spin gets its limit from the book and chapter of its own end of the
// range.
void CStartEndBookDlg::ShowRange()
{
    StartBookIndex = StartBook - 1;
    EndBookIndex = EndBook - 1;
    SetSpin(IDC_RANGE_START_CHAPTER_SPIN, ChapterCount(StartBook), StartChapter);
    StartChapterText = RangeNumberText(StartChapter);
    SetSpin(IDC_RANGE_END_CHAPTER_SPIN, ChapterCount(EndBook), EndChapter);
    EndChapterText = RangeNumberText(EndChapter);
    SetSpin(IDC_RANGE_START_VERSE_SPIN, VerseCount(StartBook, StartChapter), StartVerse);
    StartVerseText = RangeNumberText(StartVerse);
    SetSpin(IDC_RANGE_END_VERSE_SPIN, VerseCount(EndBook, EndChapter), EndVerse);
    EndVerseText = RangeNumberText(EndVerse);
    UpdateData(FALSE);
}

void CStartEndBookDlg::FillBookControls()
{
    StartBookBox.ResetContent();
    EndBookBox.ResetContent();
    // This text remains only for a source text outside 0 to 7; Ontology takes precedence over the
    // source text's caption.
    CString entire = u"Entire ???";
    if (Ontology)
        entire = u"Entire Ontology";
    else if (SourceText >= 0 && SourceText <= 7)
        entire = EntireCaptions[SourceText];
    SetDlgItemText(IDC_RANGE_ENTIRE, entire);

    // Replaces the six range numbers with those stored for this source text, so choices made for
    // the text shown before are dropped. Without a document they keep their values.
    if (Document)
        Document->GetRangeReferences(&StartBook, &StartChapter, &StartVerse, &EndBook, &EndChapter, &EndVerse,
            SourceText);
    const int books = CReferenceUtils::GetBookCount(SourceText, Document);
    // Both boxes get the books in number order, which is what lets ShowRange turn a book number
    // into an index by subtracting 1.
    for (int book = 1; book <= books; ++book) {
        const CString name = CReferenceUtils::GetBookName(book, SourceText, Document, FALSE);
        StartBookBox.AddString(name);
        EndBookBox.AddString(name);
    }
    ShowRange();
}

void CStartEndBookDlg::OnSelChangeSourceText()
{
    UpdateData(TRUE);
    // With no selection the index is -1 and the former source text stays in force.
    if (SourceTextIndex >= 0 && SourceTextIndex < static_cast<int>(m_entryTypes.size()))
        SourceText = m_entryTypes[SourceTextIndex];
    // The tick belonged to the former text; the range loaded next is the stored one, not the
    // entire text.
    Entire = FALSE;
    UpdateData(FALSE);
    FillBookControls();
}

// A new start book begins at chapter 1, verse 1, since the old numbers may not exist in it.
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

// A new end book reaches to its last verse: one with 4 chapters whose last has 23 verses gives 4
// and 23. The chapter count comes first because it is also the chapter whose verses are counted.
void CStartEndBookDlg::OnSelChangeEndBook()
{
    UpdateData(TRUE);
    EndBook = EndBookIndex + 1;
    const int chapters = ChapterCount(EndBook);
    const int verses = VerseCount(EndBook, chapters);
    SetSpin(IDC_RANGE_END_CHAPTER_SPIN, chapters, chapters);
    EndChapterText = RangeNumberText(chapters);
    SetSpin(IDC_RANGE_END_VERSE_SPIN, verses, verses);
    EndVerseText = RangeNumberText(verses);
    UpdateData(FALSE);
    EndChapter = chapters;
    EndVerse = verses;
}

void CStartEndBookDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    // One move sends its position, then the end of the scroll.
    if (nSBCode != SB_THUMBPOSITION || !pScrollBar)
        return;
    // For a spin control, the scroll bar pointer is the spin's own window, so its ID tells which
    // number moved.
    switch (pScrollBar->GetDlgCtrlID()) {
    case IDC_RANGE_START_CHAPTER_SPIN:
        // The position is read from the control because the message itself carries only 16 bits of
        // it.
        StartChapter = Spin(IDC_RANGE_START_CHAPTER_SPIN)->GetPos32();
        StartChapterText = RangeNumberText(StartChapter);
        // Another chapter may have fewer verses, so the start verse goes back to 1; for the end
        // chapter below it goes to the last verse.
        SetSpin(IDC_RANGE_START_VERSE_SPIN, VerseCount(StartBook, StartChapter), 1);
        StartVerse = 1;
        StartVerseText = u"1";
        break;
    case IDC_RANGE_START_VERSE_SPIN:
        StartVerse = Spin(IDC_RANGE_START_VERSE_SPIN)->GetPos32();
        StartVerseText = RangeNumberText(StartVerse);
        break;
    case IDC_RANGE_END_CHAPTER_SPIN: {
        EndChapter = Spin(IDC_RANGE_END_CHAPTER_SPIN)->GetPos32();
        EndChapterText = RangeNumberText(EndChapter);
        const int verses = VerseCount(EndBook, EndChapter);
        SetSpin(IDC_RANGE_END_VERSE_SPIN, verses, verses);
        EndVerse = verses;
        EndVerseText = RangeNumberText(verses);
        break;
    }
    case IDC_RANGE_END_VERSE_SPIN:
        EndVerse = Spin(IDC_RANGE_END_VERSE_SPIN)->GetPos32();
        EndVerseText = RangeNumberText(EndVerse);
        break;
    default:
        // Leaves before UpdateData, so a scroll from another control rewrites nothing.
        return;
    }
    UpdateData(FALSE);
}

void CStartEndBookDlg::OnEntire()
{
    UpdateData(TRUE);
    if (Entire) {
        StartBook = StartChapter = StartVerse = 1;
        if (SourceText == MissionsDocuments) {
            // Missions Documents take 1, 1, 1 as the end too, without asking for any counts.
            EndBook = EndChapter = EndVerse = 1;
        } else {
            // Each count needs the number set just before it: the last book gives the last
            // chapter, and both give the last verse.
            EndBook = CReferenceUtils::GetBookCount(SourceText, Document);
            EndChapter = ChapterCount(EndBook);
            EndVerse = VerseCount(EndBook, EndChapter);
        }
    } else if (Document) {
        // Clearing the tick brings back the range stored in the document, not the one shown before
        // the tick.
        Document->GetRangeReferences(&StartBook, &StartChapter, &StartVerse, &EndBook, &EndChapter, &EndVerse,
            SourceText);
    }
    ShowRange();
}

// Bounds a typed number, and rewrites field and spin only if the value had to change. With count
// 50, "99" becomes "50" and empty text "1", while "007" stays as typed and gives 7. The caller
// must have run UpdateData(TRUE), so that the text is what the user typed.
int CStartEndBookDlg::TypedNumber(CString& text, int spinId, int count)
{
    const int n = BoundedNumber(text, count);
    if (_ttoi(text) != n) {
        text = RangeNumberText(n);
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
    // The limit depends on StartChapter as last stored, which the chapter field updates when it
    // loses the focus.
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
    CWaitCursor wait;
    // The Hebrew and Greek texts have no setting name, so an empty string is passed for them.
    if (Document)
        Document->SetSourceText(SourceTextSettingName(SourceText));
    // A project that had no source text chosen kept the ontology command off.
    if (CWnd* main = AfxGetMainWnd()) {
        if (CMenu* menu = main->GetMenu()) {
            // The command is found by position, the second item of the first menu; an item
            // inserted above it would be enabled instead.
            if (CMenu* first = menu->GetSubMenu(0))
                first->EnableMenuItem(1, MF_BYPOSITION | MF_ENABLED);
            main->DrawMenuBar();
        }
    }
    // Families are Hebrew, Greek with its grammar introduction, and all the rest. Going from type
    // 1 to 2 reloads nothing, from 0 to 1 reloads lexicons, alphabet and the mappings of the eight
    // categories.
    if (Document && SourceFamily(SourceTextAtOpening) != SourceFamily(SourceText)) {
        Document->LoadSourceLexicons();
        Document->LoadAlphabet(TRUE);
        for (int category = 1; category <= 8; ++category)
            Document->LoadTargetMappings(category);
    }
}

void CStartEndBookDlg::OnOK()
{
    if (SourceText != SourceTextAtOpening)
        ChangeSourceText();
    // With SaveRange off the range stays in the members, where the caller can read it.
    if (SaveRange && Document)
        Document->SetRangeReferences(StartBook, StartChapter, StartVerse, EndBook, EndChapter, EndVerse, SourceText);
    CDialog::OnOK();
}
