// Reloading the verse, the source-side checks of the reload, sentence
// extraction and the display colours.
#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "views/Development/SourceTextsDlg.h"

#include <filesystem>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The view and document are first given leftovers of earlier work: a history entry, the generated
// flag and a half-made constituent selection. ReloadVerse has to drop all of them, which is why
// the expectations check fields that were non-empty or 1 just before the call.
TEST_F(DevelopmentFlowTest, ReloadShowsThePreprocessedVerseReadyToGenerate)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    // An ordinary slot of the history stands for the whole table here. It must hold text before
    // the reload, or the IsEmpty check below would prove nothing.
    m_doc->TranslationHistory[3] = u"stale";
    view->m_generated = 1;
    view->m_selectingConstituents = 1;
    view->m_selectedConstituents = u"2,1|";
    view->ReloadVerse();

    EXPECT_GT(view->m_wordCount, 3);
    EXPECT_EQ(view->m_sourceShown, 1);
    EXPECT_EQ(view->m_generated, 0);
    EXPECT_EQ(view->m_selectingConstituents, 0);
    EXPECT_TRUE(view->m_selectedConstituents.IsEmpty());
    EXPECT_TRUE(m_doc->TranslationHistory[3].IsEmpty());
    EXPECT_EQ(Words(*view).front(), "{");
    // The buttons follow from the state after a reload: the source is shown and nothing is
    // generated yet, so Generate is on, while Initialize and Save Verse are off.
    EXPECT_TRUE(IsEnabled(*view, IDC_DV_GENERATE));
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_INITIALIZE));
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_SAVE_VERSE));
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(DevelopmentFlowTest, AVerseThatCannotBeReadLeavesAnEmptyVerse)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // The verse number is changed directly on the view, so the words of verse 1 are still loaded
    // when ReloadVerse looks for verse 900. A count of 0 shows that a failed read does not leave
    // the earlier verse standing.
    view->m_verse = 900;
    view->ReloadVerse();
    EXPECT_EQ(view->m_wordCount, 0);
}

// A key is a sense letter followed by a concept name. The result is the index of the name plus the
// distance of the letter from "A", so "B" with the first name gives 0 + 1 = 1. "B" with the last
// name would give count, one past the end, and "@" would give 0 - 1, so both must come back as -1
// and not as an index a caller could use on the arrays.
TEST_F(DevelopmentFlowTest, FindSourceConceptKeepsItsIndexWithinTheLexicon)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    const int count = m_doc->GetSourceConceptCount(1);
    // With at least three concepts the first entry, entry 1 and the last entry are different ones,
    // so the expected indexes 0, 1 and count - 1 cannot be confused. The assertion also guards the
    // two array reads that follow.
    ASSERT_GT(count, 2);
    const CString first = m_doc->SourceConceptNames[1][0];
    const CString last = m_doc->SourceConceptNames[1][count - 1];
    struct Case {
        int category;
        CString key;
        int expected;
    } cases[] = {
        {1, u"", -1},
        {1, u"A", -1},
        {1, u"A" + first, 0},
        {1, u"B" + first, 1},
        {1, u"A" + last, count - 1},
        {1, u"B" + last, -1},     // a sense past the lexicon's end
        {1, u"@" + first, -1},    // a sense letter before "A"
        {1, u"Anever-a-concept", -1},
        {0, u"A" + first, -1},
        {9, u"A" + first, -1},
    };
    // The category varies as well as the key: a key that is found in category 1 must give -1 under
    // 0 and 9.
    for (const Case& c : cases)
        EXPECT_EQ(view->FindSourceConcept(c.category, c.key), c.expected) << c.key.ToUtf8() << " " << c.category;
}

// A genitive "(" head noun "(" -Generic Genitive possessor-noun ")" ")":
// whether the possessor's relationships name the head decides "???".
TEST_F(DevelopmentFlowTest, AGenericGenitiveWithoutARelationshipNeedsAttention)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // The head is noun 0 and the possessor noun 1 of the lexicon. That index 1 is the one passed
    // to SetThingThingRelationships below, so the two have to be changed together.
    const CString head = m_doc->SourceConceptNames[1][0];
    const CString possessor = m_doc->SourceConceptNames[1][1];
    struct Case {
        const char16_t* relationships;
        const char16_t* target;
    } cases[] = {
        {u"", u"???"},                                    // key absent
        {u"Aother^owner|", u"???"},                       // another noun only
        {u"Ahead^.|", u"???"},                            // no relationship given
        {u"Ahead^owner|", u"of"},                         // a relationship: kept
    };
    // The table writes "head" as a placeholder because the concept's real name is only known once
    // the project is open. Replace puts the name in, so "Ahead^owner|" becomes the sense letter
    // "A", the noun, "^", the relationship and "|". The row with "other" contains no placeholder
    // and stays as it is.
    for (const Case& c : cases) {
        CString relationships = c.relationships;
        relationships.Replace(u"head", head);
        m_doc->SetThingThingRelationships(1, relationships);
        // The position of the tokens matters: counting from 0, "-Generic Genitive" is token 4, the
        // one whose target word is set and checked, with the head at 2 and the possessor at 5.
        SetVerse(*view, {{u"{", u"c-"},
                         {u"(", u"n-"},
                         {head, u"N-0A0"},
                         {u"(", u"n-"},
                         {u"-Generic Genitive", u"P-0A"},
                         {possessor, u"N-0A0"},
                         {u")", u"n-"},
                         {u")", u"n-"},
                         {u"}", u"c-"}});
        m_doc->TranslationTargetWords[4] = u"of";
        view->CheckGenericGenitives();
        EXPECT_EQ(m_doc->TranslationTargetWords[4], CString(c.target)) << CString(c.relationships).ToUtf8();
    }
    // The nouns are found by the project's own noun abbreviation.
    CString relationships = u"Ahead^.|";
    relationships.Replace(u"head", head);
    m_doc->SetThingThingRelationships(1, relationships);
    m_doc->SyntacticNameTable[0] = u"1;Entity;En;Substantive;S;";
    SetVerse(*view, {{u"{", u"c-"}, {u"(", u"n-"}, {head, u"S-0A0"}, {u"(", u"n-"}, {u"-Generic Genitive", u"P-0A"},
                     {possessor, u"S-0A0"}, {u")", u"n-"}, {u")", u"n-"}, {u"}", u"c-"}});
    m_doc->TranslationTargetWords[4] = u"of";
    view->CheckGenericGenitives();
    EXPECT_EQ(m_doc->TranslationTargetWords[4], CString(u"???"));
}

// Sentences are numbered by their "{", nested ones included, and a sentence runs to the first "}"
// after its start. In the first verse the second "{" is token 3 and the next "}" is token 7, so
// five words are kept. The third "{" is the nested one at token 5, which gives three words. There
// are only four "{", so sentence 7 keeps nothing.
TEST_F(DevelopmentFlowTest, ExtractSingleSentenceKeepsTheChosenClause)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    const std::vector<std::pair<CString, CString>> verse = {
        {u"{", u"c-"}, {u"one", u"N-0A0"}, {u"}", u"c-"},
        {u"{", u"c-"}, {u"two", u"N-0A0"}, {u"{", u"c-"}, {u"inner", u"V-0A"}, {u"}", u"c-"}, {u"}", u"c-"},
        {u"{", u"c-"}, {u"three", u"N-0A0"}, {u"}", u"c-"}};
    // The last clause never closes.
    const std::vector<std::pair<CString, CString>> unclosed = {
        {u"{", u"c-"}, {u"one", u"N-0A0"}, {u"}", u"c-"}, {u"{", u"c-"}, {u"two", u"N-0A0"}};
    struct Case {
        const std::vector<std::pair<CString, CString>>& verse;
        int sentence;
        std::vector<std::string> kept;
    } cases[] = {
        {verse, 2, {"{", "two", "{", "inner", "}"}},  // the nested clause's "}" ends it
        {verse, 3, {"{", "inner", "}"}},
        {verse, 7, {}},
        {unclosed, 1, {"{", "one", "}"}},
        {unclosed, 2, {}},  // a "{" without its "}" keeps nothing
    };
    for (const Case& c : cases) {
        SetVerse(*view, c.verse);
        view->m_sentenceIndex = c.sentence;
        const int kept = view->ExtractSingleSentence();
        // The word count is put back to the length of the input and the list is then cut to the
        // returned number, so the comparison tests the return value together with the words moved
        // to the front.
        view->m_wordCount = static_cast<int>(c.verse.size());
        std::vector<std::string> words = Words(*view);
        words.resize(static_cast<size_t>(kept));
        EXPECT_EQ(words, c.kept) << c.sentence;
        // When nothing is kept, the first slot has to be empty too, or the start of the old verse
        // would still be readable there.
        if (kept == 0) {
            EXPECT_TRUE(m_doc->TranslationSourceWords[0].IsEmpty());
        }
        // In each case fewer words are kept than the verse had, so its last slot lies behind the
        // kept ones. Its entry index must be -1, not the lexicon index of a word that is gone.
        EXPECT_EQ(m_doc->TranslationEntryIndexes[c.verse.size() - 1], -1);
    }
}

TEST_F(DevelopmentFlowTest, TheSentenceSpinStartsAtTheFirstOfTheVersesClauses)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    auto* spin = static_cast<CSpinButtonCtrl*>(view->GetDlgItem(IDC_DV_SENTENCE_SPIN));
    ASSERT_NE(spin, nullptr);
    const struct {
        std::vector<std::pair<CString, CString>> verse;
        int upper;
    } cases[] = {
        {{{u"{", u"c-"}, {u"one", u"N-0A0"}, {u"}", u"c-"}, {u"{", u"c-"}, {u"two", u"N-0A0"}, {u"}", u"c-"}}, 2},
        {{{u"one", u"N-0A0"}}, 0},  // no clause: the range is 1 to 0
    };
    for (const auto& c : cases) {
        SetVerse(*view, c.verse);
        view->m_singleSentence = 1;
        // Sentence 5 lies outside the range of both verses, and the view and the document each
        // hold their own copy of the number. Both copies must come back to 1, even for the verse
        // without a clause.
        view->m_sentenceIndex = 5;
        m_doc->CurrentSentence = 5;
        view->EnableSentenceSpin();
        // The bounds start at -1, a value that neither case expects, so a range that was never
        // read cannot pass.
        int lower = -1, upper = -1;
        spin->GetRange32(lower, upper);
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(view->m_sentenceIndex, 1);
        EXPECT_EQ(m_doc->CurrentSentence, 1);
        EXPECT_TRUE(IsEnabled(*view, IDC_DV_SENTENCE_EDIT));
        EXPECT_TRUE(IsEnabled(*view, IDC_DV_SENTENCE_SPIN));
    }
    // The loop ended on the verse without a clause, whose range is 1 to 0. The spin still has to
    // stand at 1, in step with the view's sentence number.
    EXPECT_EQ(spin->GetPos(), 1);
    // Out of single-sentence mode the controls are grey and the sentence stays.
    view->m_singleSentence = 0;
    // The number is 2 and not 1 because single-sentence mode resets to 1, so a reset made in the
    // wrong mode would show here.
    view->m_sentenceIndex = 2;
    view->EnableSentenceSpin();
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_SENTENCE_EDIT));
    EXPECT_FALSE(IsEnabled(*view, IDC_DV_SENTENCE_SPIN));
    EXPECT_EQ(view->m_sentenceIndex, 2);
}

// Single Sentence mode, entered before the view opens or by its check box:
// the sentence edit and spin work and step through the verse's sentences.
TEST_F(DevelopmentFlowTest, TheSentenceControlsWorkInSingleSentenceModeHoweverItIsEntered)
{
    // In the stored verse each token is a run of "~\wd", "~\tg" and "~\lu" parts: the word, its
    // features and its lexeme. The opening of a clause is written once here and used for both
    // clauses, which makes the verse one of exactly two sentences.
    const CString clause = u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {";
    const CString verse = clause + u"~\\wd famine~\\tg N-1A1SIAnK3NN........~\\lu famine~\\wd ~\\tg ~\\lu }" + clause +
                          u"~\\wd died~\\tg V-1ArUINAN...........~\\lu die~\\wd ~\\tg ~\\lu }~|Afamine|";
    // With work false the check ends after the two grey controls. With work true it needs the view
    // to stand at sentence 1 and leaves it at sentence 2, so it can run only once each time the
    // mode is entered.
    auto controlsWork = [&](CSystemDevelopmentView& view, bool work) {
        EXPECT_EQ(IsEnabled(view, IDC_DV_SENTENCE_EDIT), work);
        EXPECT_EQ(IsEnabled(view, IDC_DV_SENTENCE_SPIN), work);
        if (!work)
            return;
        auto* spin = static_cast<CSpinButtonCtrl*>(view.GetDlgItem(IDC_DV_SENTENCE_SPIN));
        int lower = -1, upper = -1;
        spin->GetRange32(lower, upper);
        EXPECT_EQ(upper, 2);
        EXPECT_EQ(view.m_sentenceIndex, 1);
        // The edit beside the spin shows the sentence's number.
        CString number;
        view.GetDlgItemText(IDC_DV_SENTENCE_EDIT, number);
        EXPECT_EQ(number, CString(u"1"));
        // One click has to reach three places: the sentence number, the text of the edit and the
        // loaded words. The words expected afterwards are those of the second clause, with the
        // lexeme "die" and not the surface form "died".
        spin->ClickUp();
        EXPECT_EQ(view.m_sentenceIndex, 2);
        view.GetDlgItemText(IDC_DV_SENTENCE_EDIT, number);
        EXPECT_EQ(number, CString(u"2"));
        EXPECT_EQ(Words(view), (std::vector<std::string>{"{", "die", "}"}));
    };
    // Each pass opens its own frame and saves the verse before the view exists. The first pass
    // switches the mode on in the document, the second opens the view with it off and ticks the
    // box, and from there both must behave alike.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "on when opened" : "ticked");
        OpenWithCommand(0);
        m_doc->SelectSourceText(kBibleText);
        m_doc->SetDevelopmentReference(kRuth, 1, 1, kBibleText);
        ASSERT_TRUE(m_doc->SaveAnalyzedVerse(kRuth, 1, 1, kBibleText, verse, FALSE));
        // The stored flag and the document's member are both written in each pass, including the
        // off value, so the second pass does not depend on what the first one left behind.
        m_doc->SetFlagProperty(8, before ? 1 : 0);
        m_doc->SingleSentenceMode = before;
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
        QApplication::processEvents();
        CSystemDevelopmentView* view = View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_singleSentence, before ? 1 : 0);
        if (!before) {
            controlsWork(*view, false);
            CTestScript::SetCheck(*view, IDC_DV_SINGLE_SENTENCE, true);
        }
        controlsWork(*view, true);
        CTestScript::SetCheck(*view, IDC_DV_SINGLE_SENTENCE, false);
        controlsWork(*view, false);
        // The frame of this pass is destroyed and the pointer cleared, so the next pass starts
        // with a new window and nothing reaches the old one.
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// The view makes the project's working folder the current folder, and the
// Word document browser leaves it there.
TEST_F(DevelopmentFlowTest, TheWorkingFolderIsTheCurrentFolder)
{
    OpenWithCommand(0);
    // The folder the program started in, as the project's loading keeps it.
    const CString working = AfxGetCurrentDirectory();
    m_doc->WorkingFolder = working;
    // Another folder is made current before the view opens; otherwise the current folder would
    // already be the working folder and the check would pass without the view doing anything. The
    // folder has to be created first, since SetCurrentDirectory fails for one that does not exist.
    const CString elsewhere = m_folder.Path() + u"/elsewhere";
    std::filesystem::create_directories(elsewhere.ToUtf8());
    ASSERT_TRUE(SetCurrentDirectory(elsewhere));
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
    QApplication::processEvents();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(AfxGetCurrentDirectory(), working);

    // A file dialog moved the current folder: the browser still keeps a
    // document of the working folder relative to it, and leaves the
    // working folder current.
    ASSERT_TRUE(SetCurrentDirectory(elsewhere));
    // DoModal returns only when the dialog ends, so the steps inside the dialog are registered
    // beforehand. They must close the page themselves, here with IDCANCEL, for the test to go on.
    m_script.OnDialogOnce<CSourceTextsDlg>([&](CSourceTextsDlg& page) {
        CTestScript::Select(page, IDC_ST_BOOK_COMBO, kRuth);
        // The answer is laid ready before the click, because the file dialog opens and closes
        // while the click on Browse is being handled.
        m_script.AnswerFileDialog(working + u"/Ruth.docx");
        CTestScript::Click(page, IDC_ST_BROWSE);
        CString shown;
        page.GetDlgItemText(IDC_ST_DOCUMENT_PATH, shown);
        EXPECT_EQ(shown, u"Ruth.docx");
        page.EndDialog(IDCANCEL);
    });
    CSourceTextsDlg page;
    page.m_doc = m_doc.get();
    page.DoModal();
    EXPECT_EQ(AfxGetCurrentDirectory(), working);
}

TEST_F(DevelopmentFlowTest, MarkClauseStartsReportsOnlyChanges)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // The reload runs with the tree shown, and MarkClauseStarts is then called again on unchanged
    // words. It reports whether any mark changed, so this second call must return false.
    view->m_showTree = 1;
    view->ReloadVerse();
    EXPECT_FALSE(view->MarkClauseStarts());
    // Non-bracket tokens are never clause starts.
    for (int i = 0; i < view->m_wordCount; ++i) {
        const CString& w = m_doc->TranslationSourceWords[i];
        if (w != u"{" && w != u"[" && w != u"(") {
            EXPECT_EQ(view->m_clauseStarts[i], -1) << i;
        }
    }
}

TEST_F(DevelopmentFlowTest, TheGenerateCaptionCountsTheWordsThatNeedAttention)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // The count is shown only while the verse is not generated and some word needs attention. One
    // digit is set off with blanks, as in " - 3", while two digits follow the hyphen directly, as
    // in "-12".
    struct Case {
        int unmapped;
        int generated;
        const char16_t* caption;
    } cases[] = {
        {0, 0, u"Generate"},
        {3, 0, u"Generate - 3"},
        {12, 0, u"Generate-12"},
        {12, 1, u"Generate"},  // a generated verse marks nothing
    };
    const COLORREF unmappedColour = m_doc->GetColorProperty(7);
    for (const Case& c : cases) {
        // The verse has 14 tokens, a bracket at each end and the twelve words at 1 to 12, so the
        // target loop below starts at 1 and leaves the brackets alone.
        std::vector<std::pair<CString, CString>> verse = {{u"{", u"c-"}};
        for (int i = 0; i < 12; ++i)
            verse.push_back({u"nothing-known", u"N-0A0"});
        verse.push_back({u"}", u"c-"});
        SetVerse(*view, verse);
        for (int i = 1; i <= 12; ++i)
            m_doc->TranslationTargetWords[i] = i <= c.unmapped ? u"???" : u"word";
        view->m_generated = c.generated;
        view->ApplyDisplayColors();
        EXPECT_EQ(WindowText(*view, IDC_DV_GENERATE), CString(c.caption)) << c.unmapped;
        const int expected = c.unmapped > 0 && c.generated == 0 ? static_cast<int>(unmappedColour) : 0;
        EXPECT_EQ(m_doc->TraceWordColors[1], expected);
    }
}

TEST_F(DevelopmentFlowTest, LexemeColoursFollowTheConceptLevel)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    const CString levelThree = m_doc->SourceConceptNames[1][0];
    const CString levelOne = m_doc->SourceConceptNames[1][1];
    // Field 13 holds the concept's level. ApplyDisplayColors looks it up and puts it where the
    // label has "x", so "N-xA0" becomes "N-3A0" for the first noun and "N-1A0" for the second. The
    // level then picks the entry of the colour list "0#0#255": level 3 takes the third, 255, and
    // level 1 the first, 0.
    m_doc->SetSourceConceptField(1, 0, 13, u"3");
    m_doc->SetSourceConceptField(1, 1, 13, u"1");
    m_doc->SetLexemeColors(u"0#0#255");
    SetVerse(*view, {{u"{", u"c-"}, {levelThree, u"N-xA0"}, {levelOne, u"N-xA0"}, {u"}", u"c-"}});
    m_doc->TranslationTargetWords[1] = u"a";
    m_doc->TranslationTargetWords[2] = u"b";
    view->ApplyDisplayColors();
    EXPECT_EQ(m_doc->TranslationFeatures[1], CString(u"N-3A0"));
    EXPECT_EQ(m_doc->TranslationFeatures[2], CString(u"N-1A0"));
    EXPECT_EQ(m_doc->TraceWordColors[1], 255);
    EXPECT_EQ(m_doc->TraceWordColors[2], 0);

    // Two feature colours for every noun: the entry that stands first wins,
    // over the lexeme colour too.
    m_doc->SetTranslationColors(u"1|^^|111#1|^^|222");
    // Word 1 goes from its lexeme colour 255 to 111, and word 2, which had no colour, becomes 111
    // as well. The 222 of the second entry must appear on neither.
    view->ApplyDisplayColors();
    EXPECT_EQ(m_doc->TraceWordColors[1], 111);
    EXPECT_EQ(m_doc->TraceWordColors[2], 111);
}

// In a generated verse a word an Add Word rule inserted carries a long prefix
// ("Adj-10O") beside the project's one-letter abbreviations: its category's
// feature colour reaches it too.
TEST_F(DevelopmentFlowTest, FeatureColoursReachAWordARuleAddedWithItsLongPrefix)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    SetVerse(*view, {{u"{", u"c-"}, {u"(", u"n-"}, {u"good", u"Adj-10O"}, {u"old", u"A-1AO"}, {u"man", u"N-0A0"},
                     {u")", u""}, {u"}", u"c-"}});
    for (int i = 2; i <= 4; ++i)
        m_doc->TranslationTargetWords[i] = u"word";
    view->m_generated = 1;
    // The entry colours category 3, the adjectives. Tokens 2 and 3 carry the two spellings of that
    // category, "Adj-" and "A-", and both must turn 111, while the noun at 4 shows that the colour
    // does not spread.
    m_doc->SetTranslationColors(u"3|^^|111");
    view->ApplyDisplayColors();
    EXPECT_EQ(m_doc->TraceWordColors[2], 111);
    EXPECT_EQ(m_doc->TraceWordColors[3], 111);
    EXPECT_EQ(m_doc->TraceWordColors[4], 0);
    view->RedisplayStructure(view->m_wordCount);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() +
                                                          u"/views/development-added-word-colour.png"));
}

TEST_F(DevelopmentFlowTest, TheComplexConceptListHoldsTheVersesConcepts)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    // Opening the verse may already have put concepts into these slots, so all of them are emptied
    // to give the list a known start.
    for (int i = 0; i < m_doc->UnactivatedComplexConcepts.GetSize(); ++i)
        m_doc->UnactivatedComplexConcepts[i].Empty();
    view->FillComplexConceptList();
    EXPECT_TRUE(CTestScript::ComboEntries(*view, IDC_DV_COMPLEX_CONCEPTS_COMBO).empty());

    // Slot 1 is left empty between the two filled ones. The list must pass over the gap and go on
    // to slot 2, giving two entries in slot order with the first one selected.
    m_doc->UnactivatedComplexConcepts[0] = u"Noun - 'famine-A'";
    m_doc->UnactivatedComplexConcepts[2] = u"Verb - 'die-A'";
    view->FillComplexConceptList();
    const std::vector<CString> entries = CTestScript::ComboEntries(*view, IDC_DV_COMPLEX_CONCEPTS_COMBO);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], CString(u"Noun - 'famine-A'"));
    EXPECT_EQ(entries[1], CString(u"Verb - 'die-A'"));
    EXPECT_EQ(view->m_complexConceptsCombo.GetCurSel(), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
