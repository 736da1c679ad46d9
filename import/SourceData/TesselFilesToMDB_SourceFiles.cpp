// What the tools that read book files share: the source-files folder kept as
// a setting, the walk over a book, and the messages shown once at the end.
#include "import/SourceData/TesselFilesToMDB.h"

#include <algorithm>

#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/Tables/TextLines.h"

namespace {

// These two names address a single setting that is read, written and cleared in this code, so all
// three places have to use the same pair.
const char16_t* const kSection = u"Source Data";
const char16_t* const kFolderEntry = u"Source Files Folder";

}  // namespace

// A remembered folder is returned without a look at the disk. A wrong one shows only in
// ConvertBookFiles, which forgets it when none of the book files is found.
BOOL CTesselFilesToMDB::GetSourceFilesFolder(CString& folder)
{
    CWinApp* app = AfxGetApp();
    folder = app ? app->GetProfileString(kSection, kFolderEntry) : CString();
    if (!folder.IsEmpty())
        return TRUE;
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_PICKFOLDER, nullptr, this);
    dialog.m_ofn.lpstrTitle = u"Select the folder of the source files";
    // OK with an empty path counts as a cancel, since an empty setting would read as no folder at
    // all.
    if (ChooseFile(dialog) != IDOK || dialog.GetPathName().IsEmpty())
        return FALSE;
    folder = dialog.GetPathName();
    if (app)
        app->WriteProfileString(kSection, kFolderEntry, folder);
    return TRUE;
}

// Writing a null value deletes the entry, so the next GetSourceFilesFolder asks for the folder
// again.
void CTesselFilesToMDB::ForgetSourceFilesFolder()
{
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileString(kSection, kFolderEntry, nullptr);
}

// Calls convert once for each book file that could be read, in book order, and goes on to the next
// book after a failure. Document has to be set, as it is used here without a test.
void CTesselFilesToMDB::ConvertBookFiles(const CString& subfolder, const CString& extension,
    const std::function<void(int book, const CString& text)>& convert, int firstBooks)
{
    CString folder;
    if (!GetSourceFilesFolder(folder))
        return;
    const int all = CReferenceUtils::GetBookCount(SourceTextType, Document);
    // Zero or less means all books, and a larger number is cut to those there are: with 27 books,
    // 5 gives 5 and 40 gives 27.
    const int books = firstBooks > 0 ? std::min(firstBooks, all) : all;
    Document->ShowWaitCursor();
    CString missing;
    int missingCount = 0;
    std::vector<CString> messages;
    {
        // The store's warnings are kept and shown once at the end.
        CCollectedMessages batch;
        for (int book = 1; book <= books; ++book) {
            const CString path = AfxPathJoin(AfxPathJoin(folder, subfolder),
                CReferenceUtils::GetBookName(book, SourceTextType, Document) + extension);
            CString text, problem, note;
            if (!AfxReadOutsideTextFile(path, text, CTextFile::encodingUtf16, problem, note)) {
                // A filled problem is shown for that book alone and does not count as missing, so
                // one such file is enough to keep the folder setting. An empty problem puts the
                // path on the missing list.
                if (!problem.IsEmpty()) {
                    AfxMessageBox(problem);
                    continue;
                }
                missing += u"\r\n" + path;
                ++missingCount;
                continue;
            }
            ReadWithinMemory(path, [&] { convert(book, text); });
        }
        // Taken inside the block, because batch no longer exists after it.
        messages = batch.Texts();
    }
    Document->ShowArrowCursor();
    // No file at all: the folder is likely the wrong one.
    if (missingCount > 0 && missingCount == books) {
        // With 3 books, 3 missing files clear the setting, while 2 are only listed and the folder
        // is kept.
        ForgetSourceFilesFolder();
        messages.insert(messages.begin(), u"No book file could be opened in " + folder
            + u", so nothing was converted.  You will be asked for the folder of the source files again.");
    } else if (missingCount > 0) {
        messages.insert(messages.begin(),
            u"These book files couldn't be opened, so their verses were left as they were:" + missing);
    }
    ShowCollectedMessages(messages);
}

void CTesselFilesToMDB::SayKeptVerses(int book, int kept)
{
    if (kept <= 0)
        return;
    const CString name = CReferenceUtils::GetBookName(book, SourceTextType, Document);
    CString message;
    if (kept == 1)
        message.Format(u"1 verse of %s is not in its book file, so the text stored for it was kept.", name.GetString());
    else
        message.Format(u"%d verses of %s are not in its book file, so the texts stored for them were kept.", kept,
            name.GetString());
    AfxMessageBox(message);
}

// The view's position changes only after the dialog is confirmed; every FALSE return leaves Book,
// Chapter and Verse as they were.
BOOL CTesselFilesToMDB::AskEnglishBibleRange(CStartEndBookDlg& range, const CString& wrongText)
{
    if (SourceTextType != EnglishBible) {
        AfxMessageBox(wrongText);
        return FALSE;
    }
    PrepareRange(range, FALSE);
    // Has to follow PrepareRange, which turns this on.
    range.SaveRange = FALSE;
    if (range.DoModal() != IDOK)
        return FALSE;
    Book = range.StartBook;
    Chapter = range.StartChapter;
    Verse = range.StartVerse;
    return TRUE;
}

// Runs step for each verse up to lastChapter, where zero or less means the whole book. The
// position is left on the last verse walked.
void CTesselFilesToMDB::WalkBook(int book, const std::function<void()>& step, int lastChapter)
{
    Book = book;
    const int all = CReferenceUtils::GetChapterCount(book, SourceTextType);
    const int chapters = lastChapter > 0 ? std::min(lastChapter, all) : all;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        const int verses = CReferenceUtils::GetVerseCount(book, chapter, SourceTextType, Document);
        for (int verse = 1; verse <= verses; ++verse) {
            // Set again for each verse: the loops count with their own variables, so a step that
            // changes these members does not disturb the walk.
            Book = book;
            Chapter = chapter;
            Verse = verse;
            ShowCurrentReference();
            step();
        }
    }
}

// Repeated texts are shown once, in the order of their first appearance: A, B, A gives A and B on
// two lines. Without texts no box appears.
void CTesselFilesToMDB::ShowCollectedMessages(const std::vector<CString>& texts)
{
    std::vector<CString> distinct;
    for (const CString& text : texts)
        if (std::find(distinct.begin(), distinct.end(), text) == distinct.end())
            distinct.push_back(text);
    if (distinct.empty())
        return;
    CString shown;
    for (const CString& text : distinct)
        shown += (shown.IsEmpty() ? CString() : CString(u"\r\n")) + text;
    AfxMessageBox(shown);
}
