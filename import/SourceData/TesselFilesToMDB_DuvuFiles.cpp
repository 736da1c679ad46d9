// The Duvu Zuzodiv book files: a USFM book into "Bible - DuvuZuzodiv.mdb", a
// commentary book into the English Bible (its verses and its comments), and
// a commentary book written again without its comments.
#include "import/SourceData/TesselFilesToMDB.h"

#include <functional>
#include <vector>

#include "docshared/ReferenceBookDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "document/VerseBooks.h"
#include "import/SourceData/DuvuZuzodivText.h"
#include "import/Tables/TextLines.h"

namespace {

const char16_t* const kDuvuFilter = u"Duvu Zuzodiv Files (*.txt)|*.txt|All Files (*.*)|*.*||";

// The book file as its bytes read through the ANSI code page; FALSE after
// naming the file when it cannot be read.
BOOL ReadBookFile(const CString& path, CString& text)
{
    return ReadOutsideText(path, text, CTextFile::encodingAnsi, u"Couldn't open the file " + path + u".");
}

} // namespace

int CTesselFilesToMDB::CountSentences(const CString& text) { return CDuvuZuzodivText::CountSentences(text); }

BOOL CTesselFilesToMDB::ChooseRangeInOneBook(CStartEndBookDlg& range)
{
    PrepareRange(range, FALSE);
    for (;;) {
        if (range.DoModal() != IDOK)
            return FALSE;
        if (range.StartBook == range.EndBook)
            return TRUE;
        AfxMessageBox(u"The Start Book must match the End Book for this operations.  Please specify the Start Book and "
                      u"End Book again.");
    }
}

namespace {

// Shows and stores each verse of a book, the store's own warnings kept and
// said once at the end with the verses that were not stored.
class CVerseStore {
public:
    using Store = std::function<BOOL(const DuvuZuzodivVerse&)>;
    CVerseStore(CTesselFilesToMDB& view, int book) : m_view(view), m_book(book) {}

    void Add(const DuvuZuzodivVerse& verse, const Store& store)
    {
        m_view.Book = m_book;
        m_view.Chapter = verse.chapter;
        m_view.Verse = verse.verse;
        m_view.ShowCurrentReference();
        m_view.ShowText(verse.text);
        CCollectedMessages batch;
        if (!store(verse))
            m_failed += u"\r\n" + m_view.CurrentReference;
        for (const CString& text : batch.Texts())
            if (m_said.Find(text) < 0)
                m_said += u"\r\n\r\n" + text;
    }
    // Says what went wrong, once.
    void Report() const
    {
        CString message;
        if (!m_failed.IsEmpty())
            message = u"These verses could not be saved:" + m_failed;
        message += m_said;
        message.TrimLeft(u"\r\n");
        if (!message.IsEmpty())
            AfxMessageBox(message);
    }

private:
    CTesselFilesToMDB& m_view;
    int m_book;
    CString m_failed, m_said;
};

} // namespace

void CTesselFilesToMDB::OnImportDuvuZuzodivUsfmFile()
{
    if (!Document)
        return;
    CFileDialog file(TRUE, u"txt", nullptr, OFN_HIDEREADONLY, kDuvuFilter, this);
    if (ChooseFile(file) != IDOK)
        return;
    CStartEndBookDlg range(this);
    if (!ChooseRangeInOneBook(range))
        return;
    CString text;
    if (!ReadBookFile(file.GetPathName(), text))
        return;
    std::vector<DuvuZuzodivVerse> verses;
    if (!ReadWithinMemory(file.GetPathName(), [&] {
            verses = CDuvuZuzodivText::ReadUsfm(
                text, range.StartChapter, range.StartVerse, range.EndChapter, range.EndVerse);
        }))
        return;
    SourceTextType = 4;
    Document->ShowWaitCursor();
    CVerseStore store(*this, range.StartBook);
    for (const DuvuZuzodivVerse& verse : verses)
        store.Add(verse, [this](const DuvuZuzodivVerse& v) {
            return Document->SaveDuvuZuzodivVerses(Book, v.chapter, v.verse, v.text);
        });
    Document->ShowArrowCursor();
    store.Report();
}

namespace {

// The book of a commentary file, chosen by the person, and the file read;
// FALSE after Cancel or a file that cannot be read. The wait cursor is on
// after TRUE.
BOOL ReadCommentaryBook(CTesselFilesToMDB& view, const CString& path, int& book, DuvuZuzodivCommentary& commentary)
{
    CReferenceBookDlg bookDialog(&view);
    bookDialog.Document = view.Document;
    if (bookDialog.DoModal() != IDOK)
        return FALSE;
    CString text;
    if (!ReadBookFile(path, text))
        return FALSE;
    book = bookDialog.Book;
    CQM1Doc* doc = view.Document;
    // A paragraph's range may not run past its chapter.
    const auto versesOf = [book, doc](int chapter) {
        return CReferenceUtils::GetVerseCount(book, chapter, EnglishBible, doc);
    };
    if (!ReadWithinMemory(path, [&] { commentary = CDuvuZuzodivText::ReadCommentary(text, versesOf); }))
        return FALSE;
    if (!commentary.problems.empty()) {
        CString said;
        for (const CString& problem : commentary.problems)
            said += (said.IsEmpty() ? CString() : CString(u"\r\n")) + problem;
        AfxMessageBox(said);
    }
    view.SourceTextType = 4;
    view.Document->ShowWaitCursor();
    return TRUE;
}

} // namespace

void CTesselFilesToMDB::OnImportDuvuZuzodivFile()
{
    if (!Document)
        return;
    CFileDialog file(TRUE, u"txt", nullptr, OFN_HIDEREADONLY, kDuvuFilter, this);
    if (ChooseFile(file) != IDOK)
        return;
    int book = 0;
    DuvuZuzodivCommentary commentary;
    if (!ReadCommentaryBook(*this, file.GetPathName(), book, commentary))
        return;
    CVerseStore store(*this, book);
    for (const DuvuZuzodivVerse& verse : commentary.verses)
        store.Add(verse, [this](const DuvuZuzodivVerse& v) {
            return Document->SaveAnalyzedVerse(Book, v.chapter, v.verse, 4, v.text, TRUE);
        });
    for (const DuvuZuzodivVerse& comment : commentary.comments)
        store.Add(comment, [this](const DuvuZuzodivVerse& v) {
            // A comment for a verse the book does not have would land on another verse.
            if (!InCounts(Book, v.chapter, v.verse, EnglishBible, Document))
                return FALSE;
            Document->StoreKJVText(Book, v.chapter, v.verse, v.text);
            return TRUE;
        });
    Document->ShowArrowCursor();
    store.Report();
}

void CTesselFilesToMDB::OnRemoveDuvuZuzodivComments()
{
    if (!Document)
        return;
    CFileDialog input(TRUE, u"txt", nullptr, OFN_HIDEREADONLY, kDuvuFilter, this);
    if (ChooseFile(input) != IDOK)
        return;
    // The new file may be one that does not exist yet: the dialog takes a
    // typed name, as the platform's open dialog did.
    CFileDialog output(FALSE, u"txt", nullptr, OFN_HIDEREADONLY,
        u"Revised Duvu Zuzodiv Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (ChooseFile(output) != IDOK)
        return;
    DuvuZuzodivCommentary commentary;
    if (!ReadCommentaryBook(*this, input.GetPathName(), Book, commentary))
        return;
    for (const DuvuZuzodivVerse& verse : commentary.verses) {
        Chapter = verse.chapter;
        Verse = verse.verse;
        ShowCurrentReference();
        ShowText(verse.text);
    }
    const BOOL written = AfxWriteTextFile(
        output.GetPathName(), CDuvuZuzodivText::VersesWithoutComments(commentary), CTextFile::encodingAnsi);
    Document->ShowArrowCursor();
    if (!written)
        AfxMessageBox(u"Couldn't write the file " + output.GetPathName() + u".");
}
