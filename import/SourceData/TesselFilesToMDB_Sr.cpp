// Export SR and Import SR: verses of the English Bible with their analyses
// in semantic representation files.
#include "import/SourceData/TesselFilesToMDB.h"

#include "docshared/StartEndBookDlg.h"
#include "import/Tables/TextLines.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/SemanticRepresentationFile.h"

namespace {

const char16_t* const kSrFilter = u"Semantic Representation Files (*.sr)|*.sr|All Files (*.*)|*.*||";
// Only a threshold for a warning: a record of 60000 characters passes silently, one of 60001 is
// reported, and both are written.
constexpr int kMaxRecordLength = 60000;

}  // namespace

// Builds the records of the range in memory and writes them in one go. A verse whose record cannot
// be formed leaves a message and no record, and the walk continues.
void CTesselFilesToMDB::OnExportSr()
{
    if (!Document)
        return;
    CStartEndBookDlg range(this);
    // On success this has also moved Book, Chapter and Verse to the start of the range, which is
    // where the loop below begins.
    if (!AskEnglishBibleRange(range, u"This export routine only works when the source text is English Bible."))
        return;
    CFileDialog file(FALSE, u"sr", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kSrFilter, this);
    if (ChooseFile(file) != IDOK)
        return;

    Document->ShowWaitCursor();
    CString written;
    std::vector<CString> messages;
    for (;;) {
        ShowCurrentReference();
        CString text, analysis, record, problem;
        // The last argument selects what is fetched: TRUE the verse text, FALSE its analysis. The
        // import saves both with the same values.
        Document->GetSourceVerse(text, Book, Chapter, Verse, EnglishBible, TRUE);
        Document->GetSourceVerse(analysis, Book, Chapter, Verse, EnglishBible, FALSE);
        ShowText(text);
        if (CSemanticRepresentationFile::FormatRecord(CurrentReference, text, analysis, record, problem)) {
            // A long record is written whole: the import reads lines of any length.
            if (record.GetLength() > kMaxRecordLength)
                messages.push_back(u"Warning: This verse exceeds 60k characters.");
            written += record;
        } else {
            messages.push_back(problem);
        }
        if (!StepToNextVerse(range))
            break;
    }
    if (!AfxWriteTextFile(file.GetPathName(), written, CTextFile::encodingUtf16))
        messages.push_back(u"Couldn't write the file " + file.GetPathName() + u".");
    Document->ShowArrowCursor();
    // The length warning has the same wording for every verse, so it appears once however many
    // verses are too long.
    ShowCollectedMessages(messages);
}

// No range is asked for, since each record carries its own book name, chapter and verse. The file
// is parsed completely before the first verse is saved.
void CTesselFilesToMDB::OnImportSr()
{
    if (!Document)
        return;
    if (SourceTextType != EnglishBible) {
        AfxMessageBox(u"This import routine only works when the source text is English Bible.  Please switch to a "
                      u"verse that is the Bible and then return to this screen.");
        return;
    }
    CFileDialog file(TRUE, u"sr", nullptr, OFN_HIDEREADONLY, kSrFilter, this);
    if (ChooseFile(file) != IDOK)
        return;

    Document->ShowWaitCursor();
    CString text;
    std::vector<CString> messages;
    if (!ReadOutsideText(
            file.GetPathName(), text, CTextFile::encodingUtf16, u"Couldn't open the file " + file.GetPathName() + u".")) {
        // The wait cursor is already on, so each early return from here has to restore the arrow
        // first.
        Document->ShowArrowCursor();
        return;
    }
    // Collects the lines that are no verse records; they do not keep the other records from being
    // imported.
    CStringArray problems;
    std::vector<SemanticRepresentationRecord> records;
    if (!ReadWithinMemory(file.GetPathName(), [&] { records = CSemanticRepresentationFile::ParseText(text, problems); })) {
        Document->ShowArrowCursor();
        return;
    }
    CString unknownBooks;
    {
        CCollectedMessages batch;
        for (const SemanticRepresentationRecord& record : records) {
            const int book = CReferenceUtils::GetBookNumber(EnglishBible, record.bookName, Document);
            // A number below 1 means the name is not known. The record is skipped before the
            // position is touched, so it cannot be stored under the book of the record before.
            if (book < 1) {
                unknownBooks += u"\r\n" + record.bookName;
                continue;
            }
            Book = book;
            Chapter = record.chapter;
            Verse = record.verse;
            ShowCurrentReference();
            ShowText(record.verseText);
            // Text and analysis are two saves to the same verse, told apart by the last argument.
            Document->SaveAnalyzedVerse(Book, Chapter, Verse, EnglishBible, record.verseText, TRUE);
            Document->SaveAnalyzedVerse(Book, Chapter, Verse, EnglishBible, record.analysis, FALSE);
        }
        // The store's messages come first, then the unreadable lines and the unknown book names,
        // all in one box at the end.
        messages = batch.Texts();
    }
    Document->ShowArrowCursor();
    if (!problems.IsEmpty()) {
        CString lines = u"These lines are no verse records and were not imported:";
        for (INT_PTR i = 0; i < problems.GetSize(); ++i)
            lines += u"\r\n" + problems[i];
        messages.push_back(lines);
    }
    if (!unknownBooks.IsEmpty())
        messages.push_back(u"These book names are not known, so their verses were not imported:" + unknownBooks);
    ShowCollectedMessages(messages);
}
