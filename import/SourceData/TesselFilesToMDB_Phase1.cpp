/*
 * Moves verse data between files and Document: one command writes a range of verses as text, one
 * reads a single chapter back from text, and one copies verse records with their analyses from
 * another database. Each asks for a file and a range, then walks the verses with Book, Chapter,
 * Verse and SourceTextType as the shared position. That position has to be set before
 * ShowCurrentReference is called, and CurrentReference is read only after it, for the output and
 * the failure messages.
 */
#include "import/SourceData/TesselFilesToMDB.h"

#include <vector>

#include "docshared/StartEndBookDlg.h"
#include "import/Tables/TextLines.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/Phase1Text.h"

namespace {

const char16_t* const kBibleOnly =
    u"This button is used to import data only for the Bible.  Please specify the Source Text again.";
const char16_t* const kOneBook =
    u"The Start Book must match the End Book for this operation.  Please specify the Start Book and End Book again.";

}  // namespace

// Callers handle the current verse first and step afterwards, so the end verse is included: with
// the end at 3:16, the step from 3:15 gives TRUE and the step at 3:16 gives FALSE.
BOOL CTesselFilesToMDB::StepToNextVerse(const CStartEndBookDlg& range)
{
    if (Book == range.EndBook && Chapter == range.EndChapter && Verse == range.EndVerse)
        return FALSE;
    // The end of the source text ends the walk too.
    const int book = Book, chapter = Chapter, verse = Verse;
    CReferenceUtils::NextVerse(Book, Chapter, Verse, SourceTextType, Document);
    // An unchanged reference means there is no further verse; without this comparison a walk that
    // never meets the range end would loop forever.
    return Book != book || Chapter != chapter || Verse != verse;
}

// Has to run before DoModal. A caller that wants another value sets it afterwards, as
// AskEnglishBibleRange does with SaveRange.
void CTesselFilesToMDB::PrepareRange(CStartEndBookDlg& range, BOOL chooseSourceText)
{
    range.Document = Document;
    range.SaveRange = TRUE;
    range.ChooseSourceText = chooseSourceText;
    range.Ontology = FALSE;
}

// The whole range is gathered in memory and written once after the walk. A verse that cannot be
// formatted is left out and its problem listed, while the other verses still reach the file.
void CTesselFilesToMDB::OnExportPhase1Text()
{
    if (!Document)
        return;
    CStartEndBookDlg range(this);
    PrepareRange(range, TRUE);
    if (range.DoModal() != IDOK)
        return;
    // Set before the walk, because StepToNextVerse and the reading of the verses go by this member
    // and not by the dialog.
    SourceTextType = range.SourceText;

    CFileDialog file(FALSE, u"txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (ChooseFile(file) != IDOK)
        return;
    // The question appears only for source text 4, the one the import commands accept as the
    // Bible; for the others the test stops before the message box.
    const BOOL withNotes = SourceTextType == 4 &&
        AfxMessageBox(u"Do you want to export the Analysis Notes and Comments also?", MB_YESNO) == IDYES;

    Document->ShowWaitCursor();
    CString written, problems;
    Book = range.StartBook;
    Chapter = range.StartChapter;
    Verse = range.StartVerse;
    for (;;) {
        ShowCurrentReference();
        // Declared inside the loop so that no text of the verse before is carried over; without
        // notes the last three stay empty.
        CString text, notes, noteFonts, comments;
        Document->GetSourceVerse(text, Book, Chapter, Verse, SourceTextType, TRUE);
        ShowText(CurrentReference + u" " + text);
        if (withNotes) {
            Document->GetVerseNotes(Book, Chapter, Verse, FALSE, notes, noteFonts);
            Document->GetVerseComments(comments, Book, Chapter, Verse);
        }
        CString lines, problem;
        if (CPhase1Text::FormatVerse(CurrentReference, text, notes, comments, withNotes, lines, problem))
            written += lines;
        else
            problems += problem + u"\r\n";
        if (!StepToNextVerse(range))
            break;
    }
    const BOOL saved = AfxWriteTextFile(file.GetPathName(), written, CTextFile::encodingAnsi);
    Document->ShowArrowCursor();
    if (!saved)
        problems += u"Couldn't write the file " + file.GetPathName() + u".";
    if (!problems.IsEmpty())
        AfxMessageBox(problems);
}

// Nothing is stored until the range fits, the whole chapter has been read and the user has
// confirmed, so a badly formed file changes no verse.
void CTesselFilesToMDB::OnImportPhase1Text()
{
    if (!Document)
        return;
    CFileDialog file(TRUE, u"txt", nullptr, OFN_HIDEREADONLY, u"Phase 1 Text (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (ChooseFile(file) != IDOK)
        return;

    CStartEndBookDlg range(this);
    PrepareRange(range, FALSE);
    for (;;) {
        if (range.DoModal() != IDOK)
            return;
        // The checks run in order and only the first problem is shown, then the dialog comes up
        // again; cancelling it ends the command. The start must be verse 1 because the verses read
        // are numbered from 1 when they are stored.
        const char16_t* problem = nullptr;
        if (range.SourceText != 4)
            problem = kBibleOnly;
        else if (range.StartBook != range.EndBook)
            problem = kOneBook;
        else if (range.StartChapter != range.EndChapter)
            problem = u"The Start Chapter must match the End Chapter for this operation.  Please specify the Start "
                      u"Chapter and End Chapter again.";
        else if (range.StartVerse != 1)
            problem = u"The Start Verse must be 1 for this operation.  Please specify the Start Verse again.";
        if (!problem)
            break;
        AfxMessageBox(problem);
    }
    SourceTextType = 4;
    Book = range.StartBook;
    Chapter = range.StartChapter;
    Verse = range.StartVerse;
    ShowCurrentReference();

    CString text;
    if (!ReadOutsideText(
            file.GetPathName(), text, CTextFile::encodingUtf16, u"Couldn't open the file " + file.GetPathName() + u"."))
        return;
    std::vector<CString> verses;
    CString message;
    BOOL read = FALSE;
    // Two results are kept apart: a false return here ends the command without a further message,
    // while a FALSE in read shows the message ReadChapter gave.
    if (!ReadWithinMemory(file.GetPathName(), [&] { read = CPhase1Text::ReadChapter(text, range.EndVerse, verses, message); }))
        return;
    if (!read) {
        AfxMessageBox(message);
        return;
    }
    if (AfxMessageBox(u"The data in the file is formatted properly and will now be imported.", MB_OKCANCEL) != IDOK)
        return;
    CString failed;
    for (std::size_t k = 0; k < verses.size(); ++k) {
        // The position in the list gives the verse number: verses[0] is verse 1 and verses[35] is
        // verse 36.
        Verse = static_cast<int>(k) + 1;
        ShowCurrentReference();
        ShowText(verses[k]);
        // A failed save does not end the loop; the reference is collected and the following verses
        // are still tried.
        if (!Document->SaveAnalyzedVerse(Book, Chapter, Verse, 4, verses[k], TRUE))
            failed += u"\r\n" + CurrentReference;
    }
    // A verse that was not stored is named, never reported as imported.
    if (failed.IsEmpty())
        AfxMessageBox(u"The data in the file was successfully imported.");
    else
        AfxMessageBox(u"These verses could not be saved:" + failed);
}

// Verses are copied one by one as the walk goes, and nothing here takes back those already copied
// when a later one fails. The range may cross chapters but not books.
void CTesselFilesToMDB::OnImportPhase2Analysis()
{
    if (!Document)
        return;
    CFileDialog file(TRUE, u"mdb", nullptr, OFN_HIDEREADONLY,
        u"EE EnglishBible Files (*.mdb)|*.mdb|All Files (*.*)|*.*||", this);
    if (ChooseFile(file) != IDOK)
        return;
    // The database is read where the person found it, never a same-named
    // one of the program folder.
    const CString database = file.GetPathName();

    CStartEndBookDlg range(this);
    PrepareRange(range, FALSE);
    for (;;) {
        if (range.DoModal() != IDOK)
            return;
        // The rows are copied over those of the English Bible, so only its
        // references place them right.
        if (range.SourceText != 4)
            AfxMessageBox(kBibleOnly);
        else if (range.StartBook != range.EndBook)
            AfxMessageBox(kOneBook);
        else
            break;
    }
    SourceTextType = 4;
    Document->ShowWaitCursor();
    Book = range.StartBook;
    Chapter = range.StartChapter;
    Verse = range.StartVerse;
    CString stopped;
    for (;;) {
        ShowCurrentReference();
        // The first failure ends the walk; stopped stays empty when the walk reaches its end,
        // which is how the two cases are told apart below.
        if (!Document->CopyVerseRecordWithAnalysis(Book, Chapter, Verse, database)) {
            stopped = CurrentReference;
            break;
        }
        if (!StepToNextVerse(range))
            break;
    }
    Document->ShowArrowCursor();
    // A walk that ended early says where, so that the rest is not taken as copied.
    if (!stopped.IsEmpty())
        AfxMessageBox(stopped + u" could not be copied from " + database + u", so the import stopped there.");
}
