// Pristine: one of the person's own example sentences started afresh from a
// typed proposition, each word given its default label and tag.
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// The label and tag a word of a category gets in a fresh analysis.
void PristineLabelAndTag(int category, const CString& s, CString& label, CString& tag)
{
    // The sense follows the class prefix: category 3 with sense A gives the label "Adj-1AN....."
    // and the tag "A-1AN.....". In the tags upper and lower case tell classes apart, as with A and
    // a or P and p, so their case must be kept.
    switch (category) {
    case 1: label = tag = u"N-1" + s + u"1SDAnK3NN........"; break;
    case 2: label = tag = u"V-1" + s + u"PUINAN..........."; break;
    case 3: label = u"Adj-1" + s + u"N....."; tag = u"A-1" + s + u"N....."; break;
    case 4: label = u"Adv-1" + s + u"....."; tag = u"a-1" + s + u"....."; break;
    case 5: label = u"Adp-1" + s + u"....."; tag = u"P-1" + s + u"....."; break;
    case 6: label = u"Con-1" + s + u"....."; tag = u"C-1" + s + u"....."; break;
    case 7: label = u"Phr-1" + s + u"13SXP....."; tag = u"p-1" + s + u"13SXP....."; break;
    case 8: label = u"Par-1" + s + u"....."; tag = u"r-1" + s + u"....."; break;
    default: label.Empty(); tag.Empty(); break;
    }
}

}  // namespace

void CUtilitiesView::RebuildPristineAnalysis(CString words)
{
    CQM1Doc& d = *Document;
    WordCount = 0;
    for (int i = 0; i <= 9 && i < d.TranslationNounBuffer.GetSize(); ++i)
        d.TranslationNounBuffer.SetAt(i, CString());
    // Every slot is cleared, not just those of the previous sentence, so no older token is left
    // behind a shorter one.
    for (int i = 0; i < kMaxTokens && i < d.TranslationSourceWords.GetSize(); ++i) {
        SetTokenEntries(i, {});
        d.TranslationEntryIndexes[i] = -1;
    }
    CTesselUtils tessel;
    while (!words.IsEmpty() && WordCount < kMaxTokens) {
        // Cuts the next word off the front: "big dog" gives "big" and leaves "dog", and the last
        // word leaves nothing, which ends the loop.
        const int blank = words.Find(u' ');
        CString word = blank >= 0 ? words.Left(blank) : words;
        words = blank >= 0 ? words.Mid(blank + 1) : CString();
        OpenerInputs in;
        in.doc = Document;
        in.mode = 1;
        in.kind = 0;
        in.text = word;
        OpenerResults out;
        // Any other answer skips the word: WordCount stays, and the next word takes the same slot.
        if (CWindowOpeners::RunModal(OpenerWindow::TargetSyntacticCategory, in, out, this) == IDOK) {
            const int category = out.category;
            word = out.resultText.IsEmpty() ? word : out.resultText;
            if (category >= 1 && category <= 8) {
                const CString sense = d.GetConceptSenseLetter(category, out.count);
                // The sense letter becomes a number from 1, so A is 1 and C is 3; no letter counts
                // as sense 1.
                const int senseNumber = sense.IsEmpty() ? 1 : sense[0] - u'A' + 1;
                CString label, tag;
                PristineLabelAndTag(category, sense, label, tag);
                // The fourth entry embeds the tag between its tg and lu markers and ends with the
                // word.
                SetTokenEntries(WordCount, {word, label, tessel.GetSourceWordTargetText(word, category, senseNumber, &d),
                                            u"~\\wd ~\\tg " + tag + u"~\\lu " + word, CString(), CString()});
                d.TranslationEntryIndexes[WordCount] = tessel.GetLexiconEntryNumber(word, category, senseNumber, &d);
            }
            ++WordCount;
        }
        // Done after each word, so the sentence grows on the screen between the modal windows.
        LayOutVerse(WordCount);
        ClearTraceWordColors();
        ResetVerseGridRows();
    }
    // Blanks alone are not lost words, so a full verse followed by a trailing blank gives no
    // message.
    words.Trim(u' ');
    if (!words.IsEmpty()) {
        CString full;
        full.Format(u"The verse is full: a verse can hold no more than %i words, so the rest of the sentence was "
                    u"left out.",
                    kMaxTokens);
        AfxMessageBox(full, MB_OK);
    }
}

// The example store is used when a project is named and both type and book match; it is addressed
// by verse alone, while the other store also takes book and chapter.
BOOL CUtilitiesView::StoreVersePlainText(int book, int chapter, int verse, const CString& text)
{
    CQM1Doc& d = *Document;
    // A verse's text is kept where the verse itself is kept.
    if (!d.MyExamplesProject.IsEmpty() && SourceTextType == kMyExamplesType && book == kMyExamplesBook)
        return d.SaveMyExample(d.MyExamplesProject, verse, text, TRUE);
    return d.SaveAnalyzedVerse(book, chapter, verse, SourceTextType, text, TRUE);
}

void CUtilitiesView::OnPristine()
{
    if (!Document || SourceTextType != kMyExamplesType || CurrentBook != kMyExamplesBook)
        return;
    CTLSentenceDlg dialog(this);
    dialog.Mode = EnterExampleSentence;
    dialog.Document = Document;
    dialog.TextType = static_cast<::SourceTextType>(SourceTextType);
    dialog.Book = CurrentBook;
    dialog.Chapter = CurrentChapter;
    dialog.Verse = CurrentVerse;
    // Cancelling leaves the stored text, the view and the tokens untouched.
    if (dialog.DoModal() != IDOK)
        return;
    StoreVersePlainText(CurrentBook, CurrentChapter, CurrentVerse, dialog.Gloss);
    VerseText = dialog.Gloss;
    UpdateData(FALSE);
    RebuildPristineAnalysis(dialog.Text);
    // Needed even after the rebuild: an empty proposition skips its loop, and the cleared verse is
    // laid out here.
    LayOutVerse(WordCount);
    ClearTraceWordColors();
    if (UpperGrid.GetSafeHwnd())
        UpperGrid.GetRows().SetProp19(2, 0);
    ResetVerseGridRows();
    FillThingListGrid();
    if (CWnd* search = GetDlgItem(IDC_PA_SEARCH_VERSES))
        search->EnableWindow(TRUE);
}
