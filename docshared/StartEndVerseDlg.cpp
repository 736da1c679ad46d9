/*
 * Picks verses inside a single chapter, so one book and one chapter serve both the start and the
 * end verse. Book, Chapter, StartVerse and EndVerse are the state; ShowNumbers copies the last
 * three into the fields and spins. Opening and the current-verse button share OnCurrentVerse,
 * which goes through the book-change handler to set the limits. Spin limits have to be renewed
 * before positions are shown, since a spin holds its position to its range. The whole-text check
 * box has no handler here and leaves the numbers alone.
 */
#include "docshared/StartEndVerseDlg.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "docshared/StartEndBookDlg.h"

namespace {

CString VerseNumberText(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

}  // namespace

CStartEndVerseDlg::CStartEndVerseDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CStartEndVerseDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_VERSES_BOOK, &CStartEndVerseDlg::OnSelChangeBook)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(IDC_VERSES_CURRENT, &CStartEndVerseDlg::OnCurrentVerse)
    ON_EN_KILLFOCUS(IDC_VERSES_CHAPTER, &CStartEndVerseDlg::OnKillFocusChapter)
    ON_EN_KILLFOCUS(IDC_VERSES_START, &CStartEndVerseDlg::OnKillFocusStartVerse)
    ON_EN_KILLFOCUS(IDC_VERSES_END, &CStartEndVerseDlg::OnKillFocusEndVerse)
END_MESSAGE_MAP()

void CStartEndVerseDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VERSES_BOOK, BookBox);
    DDX_CBIndex(pDX, IDC_VERSES_BOOK, BookIndex);
    DDX_Check(pDX, IDC_VERSES_ENTIRE, Entire);
    DDX_Text(pDX, IDC_VERSES_CHAPTER, ChapterText);
    DDV_MaxChars(pDX, ChapterText, 5);
    DDX_Text(pDX, IDC_VERSES_END, EndVerseText);
    DDV_MaxChars(pDX, EndVerseText, 5);
    DDX_Text(pDX, IDC_VERSES_START, StartVerseText);
    DDV_MaxChars(pDX, StartVerseText, 5);
}

CSpinButtonCtrl* CStartEndVerseDlg::Spin(int id) { return static_cast<CSpinButtonCtrl*>(GetDlgItem(id)); }

// Counts for the current Book and Chapter members, so both must be assigned before the call.
int CStartEndVerseDlg::VerseCount() const { return CReferenceUtils::GetVerseCount(Book, Chapter, SourceText, Document); }

BOOL CStartEndVerseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!CReferenceUtils::HasBibleDatabase(Document)) {
        SetDlgItemText(IDC_VERSES_CURRENT, u"Current Text");
        SetDlgItemText(IDC_VERSES_START_LABEL, u"Start Text");
        SetDlgItemText(IDC_VERSES_END_LABEL, u"End Text");
        SetWindowText(u"Specify a Start and an End Text");
    }

    BookBox.ResetContent();
    if (Document)
        SourceText = static_cast<SourceTextType>(Document->CurrentSourceTextType);
    // Other types below MissionsDocuments keep the caption of the dialog template.
    if (SourceText == HebrewOldTestament)
        SetDlgItemText(IDC_VERSES_ENTIRE, u"Entire Old Testament");
    else if (SourceText >= MissionsDocuments)
        SetDlgItemText(IDC_VERSES_ENTIRE, u"Entire Ontology");

    const int books = CReferenceUtils::GetBookCount(SourceText, Document);
    for (int book = 1; book <= books; ++book)
        BookBox.AddString(CReferenceUtils::GetBookName(book, SourceText, Document, FALSE));

    // Needs the filled book box, because it selects the current book by index.
    OnCurrentVerse();
    return TRUE;
}

// Goes to the development reference, or to chapter 1, verse 1 of the present book when there is no
// document.
void CStartEndVerseDlg::OnCurrentVerse()
{
    // Kept in locals because OnSelChangeBook resets the members to 1. For book 5, 3:12, it leaves
    // 5, 1:1, and the 3 and 12 are put in afterwards.
    int chapter = 1, verse = 1;
    if (Document)
        Document->GetDevelopmentReference(&Book, &chapter, &verse, SourceText);
    BookIndex = Book - 1;
    // OnSelChangeBook reads the selection back from the box, so the new index has to be there
    // first.
    UpdateData(FALSE);
    OnSelChangeBook();

    Chapter = chapter;
    StartVerse = EndVerse = verse;
    // The limits just set were those of chapter 1; these are for the actual chapter.
    const int verses = VerseCount();
    Spin(IDC_VERSES_START_SPIN)->SetRange32(1, verses);
    Spin(IDC_VERSES_END_SPIN)->SetRange32(1, verses);
    Entire = FALSE;
    ShowNumbers();
}

void CStartEndVerseDlg::OnSelChangeBook()
{
    UpdateData(TRUE);
    Book = BookIndex + 1;
    Spin(IDC_VERSES_CHAPTER_SPIN)->SetRange32(1, CReferenceUtils::GetChapterCount(Book, SourceText));
    // Chapter must be 1 before VerseCount is called, or the count would be for the former chapter
    // number in the new book.
    Chapter = StartVerse = EndVerse = 1;
    const int verses = VerseCount();
    Spin(IDC_VERSES_START_SPIN)->SetRange32(1, verses);
    Spin(IDC_VERSES_END_SPIN)->SetRange32(1, verses);
    ShowNumbers();
}

// Writes every exchanged member, so a change to Entire or BookIndex becomes visible here too.
void CStartEndVerseDlg::ShowNumbers()
{
    ChapterText = VerseNumberText(Chapter);
    StartVerseText = VerseNumberText(StartVerse);
    EndVerseText = VerseNumberText(EndVerse);
    Spin(IDC_VERSES_CHAPTER_SPIN)->SetPos32(Chapter);
    Spin(IDC_VERSES_START_SPIN)->SetPos32(StartVerse);
    Spin(IDC_VERSES_END_SPIN)->SetPos32(EndVerse);
    UpdateData(FALSE);
}

void CStartEndVerseDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    // One move sends its position, then the end of the scroll.
    if (nSBCode != SB_THUMBPOSITION || !pScrollBar)
        return;
    switch (pScrollBar->GetDlgCtrlID()) {
    case IDC_VERSES_CHAPTER_SPIN: {
        Chapter = Spin(IDC_VERSES_CHAPTER_SPIN)->GetPos32();
        const int verses = VerseCount();
        Spin(IDC_VERSES_START_SPIN)->SetRange32(1, verses);
        Spin(IDC_VERSES_END_SPIN)->SetRange32(1, verses);
        // The old verses may not exist in the new chapter, so both return to 1.
        StartVerse = EndVerse = 1;
        break;
    }
    case IDC_VERSES_START_SPIN:
        StartVerse = Spin(IDC_VERSES_START_SPIN)->GetPos32();
        // The verse just moved wins and pulls the other along. With verses 5 to 7, a start moved
        // to 8 gives 8 to 8.
        if (EndVerse < StartVerse)
            EndVerse = StartVerse;
        break;
    case IDC_VERSES_END_SPIN:
        EndVerse = Spin(IDC_VERSES_END_SPIN)->GetPos32();
        // The same rule from the other side: with 5 to 7, an end moved to 4 gives 4 to 4.
        if (EndVerse < StartVerse)
            StartVerse = EndVerse;
        break;
    default:
        return;
    }
    ShowNumbers();
}

// The text must be the exchanged member of that field, since UpdateData writes the members and not
// this argument as such.
void CStartEndVerseDlg::ShowNumber(CString& text, int spinId, int n)
{
    text = VerseNumberText(n);
    Spin(spinId)->SetPos32(n);
    UpdateData(FALSE);
}

void CStartEndVerseDlg::OnKillFocusChapter()
{
    UpdateData(TRUE);
    Chapter = CStartEndBookDlg::BoundedNumber(ChapterText, CReferenceUtils::GetChapterCount(Book, SourceText));
    // The field is rewritten only when its number was out of bounds; otherwise the typed text
    // stays.
    if (_ttoi(ChapterText) != Chapter)
        ShowNumber(ChapterText, IDC_VERSES_CHAPTER_SPIN, Chapter);
}

void CStartEndVerseDlg::OnKillFocusStartVerse()
{
    UpdateData(TRUE);
    StartVerse = CStartEndBookDlg::BoundedNumber(StartVerseText, VerseCount());
    if (_ttoi(StartVerseText) != StartVerse)
        ShowNumber(StartVerseText, IDC_VERSES_START_SPIN, StartVerse);
}

void CStartEndVerseDlg::OnKillFocusEndVerse()
{
    UpdateData(TRUE);
    EndVerse = CStartEndBookDlg::BoundedNumber(EndVerseText, VerseCount());
    // A typed end is raised to the start, whereas the spin lowers the start. With start 8, typing
    // 3 gives 8, and the field is corrected below.
    if (EndVerse < StartVerse)
        EndVerse = StartVerse;
    if (_ttoi(EndVerseText) != EndVerse)
        ShowNumber(EndVerseText, IDC_VERSES_END_SPIN, EndVerse);
}

void CStartEndVerseDlg::OnOK()
{
    // Entire is not part of this call; a caller that offers the whole text has to read it after
    // DoModal.
    if (Document)
        Document->SetReadingReference(Book, Chapter, StartVerse, EndVerse, SourceText);
    CDialog::OnOK();
}
