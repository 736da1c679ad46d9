// The scan of a Duvu Zuzodiv book for words that are neither common English
// words nor known to the target lexicon or the source concepts: each is
// added as a user-defined conceptName, corrected in the verse, or passed over.
#include "import/SourceData/TesselFilesToMDB.h"

#include <set>

#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/DuvuZuzodivWords.h"
#include "openers/WindowOpeners.h"

namespace {

const char16_t* const kScanWords = u"|a|the|this|that|these|those|am|are|was|were|will|very|too|who|what|must|should|"
                                   u"could|not|as|i|me|my|you|your|he|him|his|she|her|hers|it|its|we|us|our|they|"
                                   u"them|their|myself|ourselves|yourself|yourselves|himself|herself|itself|"
                                   u"themselves|";

// The conceptName the person adds for a word, with its gloss and category;
// FALSE when they cancelled one of the three dialogs.
BOOL AskForConcept(CQM1Doc& doc, CWnd* parent, const CString& word, CString& conceptName, CString& gloss, int& category)
{
    OpenerInputs in;
    in.doc = &doc;
    in.mode = 57;
    in.text = word;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::NewWord, in, out, parent) != IDOK)
        return FALSE;
    conceptName = out.resultText;
    // A conceptName added after Cancel would be one the person did not want.
    in = OpenerInputs{};
    in.doc = &doc;
    out = OpenerResults{};
    if (CWindowOpeners::RunModal(OpenerWindow::NewWordGloss, in, out, parent) != IDOK)
        return FALSE;
    gloss = out.glossTexts.gloss.Mid(2);
    in = OpenerInputs{};
    in.doc = &doc;
    in.mode = CSelectSyntacticCategoryDlg::WordCategoryMode;
    out = OpenerResults{};
    if (CWindowOpeners::RunModal(OpenerWindow::SelectSyntacticCategory, in, out, parent) != IDOK)
        return FALSE;
    category = out.index;
    return category >= 1 && category <= CQM1Doc::SourceCategoryCount;
}

} // namespace

void CTesselFilesToMDB::OnScanDuvuZuzodivBook()
{
    if (!Document)
        return;
    CStartEndBookDlg range(this);
    if (!ChooseRangeInOneBook(range))
        return;
    SourceTextType = 4;
    ScanVocabulary = std::make_unique<CDuvuZuzodivVocabulary>(*Document, kScanWords);
    Book = range.StartBook;
    Chapter = range.StartChapter;
    Verse = range.StartVerse;
    for (;;) {
        ShowCurrentReference();
        if (TextDisplayPointer && TextDisplayPointer->GetSafeHwnd()) {
            TextDisplayPointer->SetWindowText(Document->GetDuvuZuzodivVerse(Book, Chapter, Verse));
            TextDisplayPointer->UpdateWindow();
        }
        if (!ScanVerseForUnknownWords(Book, Chapter, Verse))
            break;
        if (!StepToNextVerse(range))
            break;
    }
    ScanVocabulary.reset();
}

BOOL CTesselFilesToMDB::ScanVerseForUnknownWords(int book, int chapter, int verse)
{
    if (!Document)
        return TRUE;
    if (!ScanVocabulary)
        ScanVocabulary = std::make_unique<CDuvuZuzodivVocabulary>(*Document, kScanWords);
    CString text = Document->GetDuvuZuzodivVerse(book, chapter, verse);
    // A word the person has answered for once is not asked about again in
    // this verse: an addition that failed, or a conceptName typed for it that is
    // another word, would otherwise bring the same question back each time.
    std::set<CString> answered;
    for (BOOL again = TRUE; again;) {
        again = FALSE;
        for (const CString& word : DuvuZuzodivWords::ScanWords(text)) {
            CString key = word;
            key.MakeLower();
            if (answered.count(key) || ScanVocabulary->IsKnown(word))
                continue;
            const int answer = AfxMessageBox(u"Attention: the following word could not be found in either the source "
                                             u"ontology or the target lexicon: '" + word +
                    u"'.  Do you want to add this word to the ontology now?",
                MB_YESNOCANCEL);
            if (answer == IDCANCEL)
                return FALSE;
            if (answer == IDYES) {
                answered.insert(key);
                CString conceptName, gloss;
                int category = 0;
                if (!AskForConcept(*Document, this, word, conceptName, gloss, category))
                    continue;
                if (Document->AddSourceUserWord(category, conceptName, gloss, u"0") < 0)
                    continue;
                Document->SetSourceConceptCount(category, Document->LoadSourceLexicon(category, TRUE));
                Document->LoadTargetMappings(category);
                ScanVocabulary = std::make_unique<CDuvuZuzodivVocabulary>(*Document, kScanWords);
                again = TRUE;
                break;
            }
            OpenerInputs in;
            in.doc = Document;
            in.mode = 1;
            in.text = text;
            OpenerResults out;
            // Cancel, or the verse kept as it was, passes the word over.
            if (CWindowOpeners::RunModal(OpenerWindow::TextEditor, in, out, this) != IDOK || out.resultText == text) {
                answered.insert(key);
                continue;
            }
            text = out.resultText;
            if (!Document->SaveDuvuZuzodivVerses(book, chapter, verse, text))
                AfxMessageBox(CReferenceUtils::FormatReference(book, chapter, verse, 4, Document, 0) +
                    u" could not be saved, so the corrected text is only checked, not kept.");
            again = TRUE;
            break;
        }
    }
    return TRUE;
}
