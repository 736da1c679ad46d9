#include "import/SourceData/TesselFilesToMDB.h"

#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/Phase1Text.h"

void CTesselFilesToMDB::OnExportPhase1Text()
{
    if (!Document)
        return;
    CStartEndBookDlg range(this);
    range.Document = Document;
    range.SaveRange = TRUE;
    range.ChooseSourceText = TRUE;
    range.Ontology = FALSE;
    if (range.DoModal() != IDOK)
        return;
    SourceTextType = range.SourceText;

    const CString folder = AfxGetCurrentDirectory();
    CFileDialog file(FALSE, u"txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    const INT_PTR chosen = file.DoModal();
    SetCurrentDirectory(folder);
    if (chosen != IDOK)
        return;
    const BOOL withNotes = SourceTextType == 4 &&
        AfxMessageBox(u"Do you want to export the Analysis Notes and Comments also?", MB_YESNO) == IDYES;

    Document->ShowWaitCursor();
    CString written, problems;
    Book = range.StartBook;
    Chapter = range.StartChapter;
    Verse = range.StartVerse;
    for (;;) {
        ShowCurrentReference();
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
        if (Book == range.EndBook && Chapter == range.EndChapter && Verse == range.EndVerse)
            break;
        // The end of the source text ends the walk too.
        const int book = Book, chapter = Chapter, verse = Verse;
        CReferenceUtils::NextVerse(Book, Chapter, Verse, SourceTextType, Document);
        if (Book == book && Chapter == chapter && Verse == verse)
            break;
    }
    const BOOL saved = AfxWriteTextFile(file.GetPathName(), written, CTextFile::encodingAnsi);
    Document->ShowArrowCursor();
    if (!saved)
        problems += u"Couldn't write the file " + file.GetPathName() + u".";
    if (!problems.IsEmpty())
        AfxMessageBox(problems);
}
