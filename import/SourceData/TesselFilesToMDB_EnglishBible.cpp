// Build English Bible MDB (a reference row per subtitle verse) and Quorl's
// Bible to English Bible (the analyses of "EnglishBible.new" copied over).
#include "import/SourceData/TesselFilesToMDB.h"

#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

void CTesselFilesToMDB::OnBuildEnglishBibleMdb()
{
    if (!Document)
        return;
    // The rows go to the English Bible or the community development texts;
    // for any other source text there is nowhere to add them.
    const int current = Document->CurrentSourceTextType;
    if (current != EnglishBible && current != CommunityDevelopmentTexts) {
        AfxMessageBox(u"This option is valid only when the source text is English Bible or Community Development Texts.");
        return;
    }
    Document->ShowWaitCursor();
    const int viewType = SourceTextType;
    SourceTextType = VideoSubtitles;
    std::vector<CString> messages;
    {
        CCollectedMessages batch;
        for (int book = 1; book <= CReferenceUtils::GetBookCount(VideoSubtitles, Document); ++book)
            WalkBook(book, [this]() { Document->AddReferenceRecord(Book, Chapter, Verse, CurrentReference); });
        messages = batch.Texts();
    }
    SourceTextType = viewType;
    Document->ShowArrowCursor();
    ShowCollectedMessages(messages);
}

void CTesselFilesToMDB::OnQuorlsBibleToEnglishBible()
{
    if (!Document)
        return;
    CStartEndBookDlg range(this);
    if (!AskEnglishBibleRange(range, u"This option is valid only when the source text is English Bible."))
        return;
    // Without the delivered file every analysis would be read as empty and
    // overwrite the one the verse has.
    const CString delivered = GetProgramFolder() + u"EnglishBible.new";
    if (!AfxFileExists(delivered)) {
        AfxMessageBox(delivered + u" couldn't be found, so no analysis was copied.");
        return;
    }
    Document->ShowWaitCursor();
    std::vector<CString> messages;
    CString notCopied;
    {
        CCollectedMessages batch;
        for (;;) {
            ShowCurrentReference();
            const CString analysis = Document->GetEnglishBibleVerse(Book, Chapter, Verse, FALSE);
            ShowText(analysis);
            // A verse the delivered file has no analysis for keeps its own.
            if (analysis.IsEmpty())
                notCopied += u"\r\n" + CurrentReference;
            else
                Document->SaveAnalyzedVerse(Book, Chapter, Verse, EnglishBible, analysis, FALSE);
            if (!StepToNextVerse(range))
                break;
        }
        messages = batch.Texts();
    }
    Document->ShowArrowCursor();
    if (!notCopied.IsEmpty())
        messages.push_back(u"EnglishBible.new has no analysis for these verses, so they were left as they were:" + notCopied);
    ShowCollectedMessages(messages);
}
