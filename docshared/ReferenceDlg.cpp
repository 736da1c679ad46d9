/*
 * Lets the user pick a reference by list, spin control or typing, and turns it into a source text,
 * book, chapter and verse. Each outer choice sets the limits of the inner ones, so the handlers
 * work from source text to book to chapter to verse and refill the controls below the change. List
 * and spin changes go straight into Book, Chapter and Verse, while typed numbers stay in
 * ChapterText and VerseText until OnOK reads them. The project itself is switched only in OnOK, so
 * cancelling leaves it alone.
 */
#include "docshared/ReferenceDlg.h"

#include "document/ReferenceUtils.h"
#include "shared/TextParts.h"

namespace {

// Texts that share a source lexicon: Hebrew, Greek, the English ontology.
int SourceLanguageOfType(int type)
{
    // Only equality of the results matters: 0 stands alone, 1 and 2 share a value, and 3 to 7
    // share another.
    return type == 0 ? 0 : type <= 2 ? 1 : 2;
}

// A typed number held within 1..count: a number above the count, and one of
// 0 or less (or no number at all), can name no place in the text.
int WithinCount(int number, int count)
{
    // With a count of 28, 30 becomes 28, 0 becomes 1 and 12 stays 12.
    return number > count ? count : number < 1 ? 1 : number;
}

}  // namespace

CReferenceDlg::CReferenceDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CReferenceDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_REFERENCE_SOURCE_TEXT, &CReferenceDlg::OnSelchangeSourceText)
    ON_CBN_SELCHANGE(IDC_REFERENCE_BOOK, &CReferenceDlg::OnSelchangeBook)
    ON_WM_VSCROLL()
    ON_EN_KILLFOCUS(IDC_REFERENCE_CHAPTER, &CReferenceDlg::OnKillfocusChapter)
    ON_EN_KILLFOCUS(IDC_REFERENCE_VERSE, &CReferenceDlg::OnKillfocusVerse)
END_MESSAGE_MAP()

void CReferenceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_REFERENCE_BOOK, BookIndex);
    DDX_Text(pDX, IDC_REFERENCE_CHAPTER, ChapterText);
    // MFC needs each DDV call right after the DDX call of its control, because a failed check puts
    // the focus on the control exchanged last.
    DDV_MaxChars(pDX, ChapterText, 5);
    DDX_Text(pDX, IDC_REFERENCE_VERSE, VerseText);
    DDV_MaxChars(pDX, VerseText, 5);
    DDX_CBIndex(pDX, IDC_REFERENCE_SOURCE_TEXT, SourceIndex);
}

int CReferenceDlg::TypeOfListPosition(int position) const
{
    // With a Bible, positions 0 to 4 are types 3 to 7. Without one the first two entries are
    // missing, so positions 0 to 2 are types 5 to 7.
    return position + 3 + (HasBible ? 0 : 2);
}

int CReferenceDlg::ListPositionOfType(int type) const
{
    // Gives -1 for a type that is not listed: type 4 without a Bible comes to -1, and type 8 with
    // one comes to position 5, which maps back above 7.
    const int position = type - 3 - (HasBible ? 0 : 2);
    return position >= 0 && TypeOfListPosition(position) <= 7 ? position : -1;
}

BOOL CReferenceDlg::OnInitDialog()
{
    // The base call already transfers the members while the lists are unfilled, so the selections
    // are set by the later UpdateData in FillForReference.
    CDialog::OnInitDialog();

    HasBible = CReferenceUtils::HasBibleDatabase(Document);
    auto* sources = static_cast<CComboBox*>(GetDlgItem(IDC_REFERENCE_SOURCE_TEXT));
    sources->ResetContent();
    if (HasBible) {
        sources->AddString(u"Missions Documents");
        sources->AddString(u"Bible");
    } else {
        GetDlgItem(IDC_REFERENCE_VERSE_LABEL)->SetWindowText(u"Text:");
    }
    sources->AddString(u"Video Subtitles");
    sources->AddString(u"Grammar Introduction");
    sources->AddString(u"Community Development Texts");

    // SourceTextType follows the list while the dialog is open, so OnOK needs this copy to tell
    // whether the type really changed.
    OpeningSourceTextType = SourceTextType;
    SourceIndex = ListPositionOfType(SourceTextType);
    if (!MayChangeSourceText)
        sources->EnableWindow(FALSE);

    FillForReference();
    return TRUE;
}

void CReferenceDlg::SetSpin(int spinId, int editId, CString& text, int count, int position)
{
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(spinId));
    // The range goes first because the control holds a new position within its current range.
    spin->SetRange32(1, count);
    spin->SetPos(position);
    spin->EnableWindow(count > 1);
    text = Decimal(position);
    GetDlgItem(editId)->SetWindowText(text);
}

void CReferenceDlg::FillForReference()
{
    auto* books = static_cast<CComboBox*>(GetDlgItem(IDC_REFERENCE_BOOK));
    books->ResetContent();
    const int bookCount = CReferenceUtils::GetBookCount(SourceTextType, Document);
    for (int book = 1; book <= bookCount; ++book)
        books->AddString(CReferenceUtils::GetBookName(book, SourceTextType, Document));
    BookIndex = Book - 1;

    SetSpin(IDC_REFERENCE_CHAPTER_SPIN, IDC_REFERENCE_CHAPTER, ChapterText,
        CReferenceUtils::GetChapterCount(Book, SourceTextType), Chapter);
    SetSpin(IDC_REFERENCE_VERSE_SPIN, IDC_REFERENCE_VERSE, VerseText,
        CReferenceUtils::GetVerseCount(Book, Chapter, SourceTextType, Document), Verse);
    UpdateData(FALSE);
}

void CReferenceDlg::OnSelchangeSourceText()
{
    UpdateData(TRUE);
    SourceTextType = TypeOfListPosition(SourceIndex);
    // The callback takes these by reference, so 1:1:1 stands when it is unset or writes nothing.
    Book = Chapter = Verse = 1;
    if (Document && ReadDevelopmentReference)
        ReadDevelopmentReference(*Document, SourceTextType, Book, Chapter, Verse);
    FillForReference();
}

void CReferenceDlg::OnSelchangeBook()
{
    UpdateData(TRUE);
    Book = BookIndex + 1;
    Chapter = Verse = 1;
    SetSpin(IDC_REFERENCE_CHAPTER_SPIN, IDC_REFERENCE_CHAPTER, ChapterText,
        CReferenceUtils::GetChapterCount(Book, SourceTextType), 1);
    SetSpin(IDC_REFERENCE_VERSE_SPIN, IDC_REFERENCE_VERSE, VerseText,
        CReferenceUtils::GetVerseCount(Book, 1, SourceTextType, Document), 1);
}

void CReferenceDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    // An up-down control reports a new position as SB_THUMBPOSITION; the closing SB_ENDSCROLL is
    // ignored.
    if (nSBCode != SB_THUMBPOSITION || !pScrollBar)
        return;
    const int id = pScrollBar->GetDlgCtrlID();
    if (id == IDC_REFERENCE_CHAPTER_SPIN) {
        Chapter = static_cast<CSpinButtonCtrl*>(GetDlgItem(id))->GetPos();
        ChapterText = Decimal(Chapter);
        GetDlgItem(IDC_REFERENCE_CHAPTER)->SetWindowText(ChapterText);
        // The old verse may not exist in the new chapter, so it restarts at 1 with a new range.
        Verse = 1;
        SetSpin(IDC_REFERENCE_VERSE_SPIN, IDC_REFERENCE_VERSE, VerseText,
            CReferenceUtils::GetVerseCount(Book, Chapter, SourceTextType, Document), 1);
    } else if (id == IDC_REFERENCE_VERSE_SPIN) {
        Verse = static_cast<CSpinButtonCtrl*>(GetDlgItem(id))->GetPos();
        VerseText = Decimal(Verse);
        GetDlgItem(IDC_REFERENCE_VERSE)->SetWindowText(VerseText);
    }
}

// Corrects only the text and the spin position; Chapter keeps its old value until OnOK. Comparing
// the text as well as the number turns "007" into "7".
void CReferenceDlg::OnKillfocusChapter()
{
    GetDlgItem(IDC_REFERENCE_CHAPTER)->GetWindowText(ChapterText);
    const int typed = _ttoi(ChapterText);
    const int chapter = WithinCount(typed, CReferenceUtils::GetChapterCount(Book, SourceTextType));
    if (chapter == typed && ChapterText == Decimal(typed))
        return;  // the verse range stays as it was
    ChapterText = Decimal(chapter);
    GetDlgItem(IDC_REFERENCE_CHAPTER)->SetWindowText(ChapterText);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_REFERENCE_CHAPTER_SPIN))->SetPos(chapter);
}

void CReferenceDlg::OnKillfocusVerse()
{
    GetDlgItem(IDC_REFERENCE_VERSE)->GetWindowText(VerseText);
    const int typed = _ttoi(VerseText);
    // Uses the typed chapter, since Chapter may still hold the one from before the typing.
    const int chapter = WithinCount(_ttoi(ChapterText), CReferenceUtils::GetChapterCount(Book, SourceTextType));
    const int verse = WithinCount(typed, CReferenceUtils::GetVerseCount(Book, chapter, SourceTextType, Document));
    if (verse == typed && VerseText == Decimal(typed))
        return;
    VerseText = Decimal(verse);
    GetDlgItem(IDC_REFERENCE_VERSE)->SetWindowText(VerseText);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_REFERENCE_VERSE_SPIN))->SetPos(verse);
}

void CReferenceDlg::OnOK()
{
    // A text over five characters fails the exchange and keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    const int chapterCount = CReferenceUtils::GetChapterCount(Book, SourceTextType);
    const int typedChapter = _ttoi(ChapterText);
    // Enter can arrive before the edit loses focus, so the chapter may still be too high. Chapter
    // 30 of 28 then means the very end: chapter 28 and its last verse, whatever verse was typed.
    if (typedChapter > chapterCount) {
        Chapter = chapterCount;
        Verse = CReferenceUtils::GetVerseCount(Book, Chapter, SourceTextType, Document);
    } else {
        Chapter = WithinCount(typedChapter, chapterCount);
        Verse = WithinCount(
            _ttoi(VerseText), CReferenceUtils::GetVerseCount(Book, Chapter, SourceTextType, Document));
    }

    // No selection means the opening type is not in the list, so it is kept.
    const int type = SourceIndex < 0 ? OpeningSourceTextType : TypeOfListPosition(SourceIndex);
    if (type != OpeningSourceTextType)
        SwitchSourceText(type);
    SourceTextType = type;
    EndDialog(IDOK);
}

void CReferenceDlg::SwitchSourceText(int type)
{
    // Each type the list offers shares one language value, so the flag is TRUE only when the
    // dialog opened on type 0, 1 or 2.
    if (Document && SwitchProjectSourceText)
        SwitchProjectSourceText(
            *Document, type, SourceLanguageOfType(type) != SourceLanguageOfType(OpeningSourceTextType));
    // The ontology cannot be browsed from the video subtitles.
    if (CWnd* main = AfxGetMainWnd()) {
        if (CMenu* menu = main->GetMenu()) {
            if (CMenu* first = menu->GetSubMenu(0))
                first->EnableMenuItem(1, MF_BYPOSITION | (type == 5 ? MF_GRAYED : MF_ENABLED));
            main->DrawMenuBar();
        }
    }
}
