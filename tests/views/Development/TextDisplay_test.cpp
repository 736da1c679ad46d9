// The generated-text and saved-text boxes: embedded glosses, the comparison
// with the Word document's translation and its marking, the ignored ranges,
// and the saved-text box of a search hit.
#include <vector>

#include "document/ReferenceUtils.h"
#include "docshared/TesselUtils.h"
#include "tests/views/Development/TextDisplayFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Ranges = std::vector<std::pair<int, int>>;

Ranges Normalized(const Ranges& added, int list)
{
    CSystemDevelopmentView view;
    auto& starts = list == 1 ? view.m_ignoredTargetStarts : view.m_ignoredSavedStarts;
    auto& ends = list == 1 ? view.m_ignoredTargetEnds : view.m_ignoredSavedEnds;
    for (std::size_t i = 0; i < added.size(); ++i) {
        starts[i] = added[i].first;
        ends[i] = added[i].second;
    }
    view.NormalizeIgnoredRanges(list);
    Ranges result;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (starts[i] == -1) {
            // Packed: nothing in use follows a free slot.
            for (std::size_t j = i; j < starts.size(); ++j)
                EXPECT_EQ(starts[j], -1);
            break;
        }
        result.emplace_back(starts[i], ends[i]);
    }
    return result;
}

}  // namespace

TEST(IgnoredRanges, AreMergedSortedAndPacked)
{
    struct Case {
        Ranges added, kept;
    };
    const Case cases[] = {
        {{{5, 10}, {8, 15}}, {{5, 15}}},          // overlap, the later one reaching further
        {{{8, 15}, {5, 10}}, {{5, 15}}},          // overlap, the later one starting earlier
        {{{5, 10}, {5, 12}}, {{5, 12}}},          // same start: the longer stays
        {{{5, 12}, {5, 10}}, {{5, 12}}},
        {{{3, 10}, {6, 10}}, {{3, 10}}},          // same end: the longer stays
        {{{6, 10}, {3, 10}}, {{3, 10}}},
        {{{4, 9}, {4, 9}}, {{4, 9}}},             // the same range twice
        {{{2, 20}, {5, 6}}, {{2, 20}}},           // nested
        {{{5, 6}, {2, 20}}, {{2, 20}}},
        {{{30, 35}, {10, 12}}, {{10, 12}, {30, 35}}},  // sorted by start
        {{{40, 45}, {1, 2}, {20, 22}, {10, 11}}, {{1, 2}, {10, 11}, {20, 22}, {40, 45}}},
        {{{10, 12}, {12, 14}}, {{10, 12}, {12, 14}}},  // touching ranges stay apart
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Normalized(c.added, 1), c.kept);
        EXPECT_EQ(Normalized(c.added, 2), c.kept);
    }
    // The other list is left alone.
    CSystemDevelopmentView view;
    view.m_ignoredSavedStarts[3] = 7;
    view.m_ignoredSavedEnds[3] = 9;
    view.NormalizeIgnoredRanges(1);
    EXPECT_EQ(view.m_ignoredSavedStarts[3], 7);
}

TEST(IgnoredRanges, AreCutOutOfTheTextsBeforeComparing)
{
    CSystemDevelopmentView view;
    view.m_ignoredTargetStarts[0] = 2;
    view.m_ignoredTargetEnds[0] = 4;
    view.m_ignoredTargetStarts[1] = 6;
    view.m_ignoredTargetEnds[1] = 8;
    EXPECT_EQ(view.RemoveIgnoredGeneratedRanges(u"0123456789"), CString(u"014589"));
    // Saved-text ranges count from the start of the box; the text begins at the base.
    view.m_ignoredSavedStarts[0] = 7;
    view.m_ignoredSavedEnds[0] = 9;
    EXPECT_EQ(view.RemoveIgnoredSavedRanges(u"0123456789", 5), CString(u"01456789"));
    // Ranges kept from a longer text may reach past the end of this one.
    const struct {
        int start, end;
        const char16_t* kept;
    } pastTheEnd[] = {
        {8, 20, u"01234567"},    // cut up to the end
        {12, 15, u"0123456789"},  // nothing of it is in the text
    };
    for (const auto& c : pastTheEnd) {
        CSystemDevelopmentView other;
        other.m_ignoredTargetStarts[0] = c.start;
        other.m_ignoredTargetEnds[0] = c.end;
        other.m_ignoredSavedStarts[0] = c.start + 5;
        other.m_ignoredSavedEnds[0] = c.end + 5;
        EXPECT_EQ(other.RemoveIgnoredGeneratedRanges(u"0123456789"), CString(c.kept)) << c.start;
        EXPECT_EQ(other.RemoveIgnoredSavedRanges(u"0123456789", 5), CString(c.kept)) << c.start;
    }
    // Back to positions of the whole text.
    int start = 5, end = 7;
    view.SkipIgnoredTargetRanges(start, end);
    EXPECT_EQ(start, 9);
    EXPECT_EQ(end, 11);
    start = 3;
    end = 4;
    view.SkipIgnoredSavedRanges(start, end, 5);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 6);
}

TEST_F(TextDisplayTest, GlossesAreLeftOutOrShownInSmallArial)
{
    // The demo project writes in Arial itself: a target font of another face
    // tells the box's own text from the glosses.
    ASSERT_TRUE(m_doc->SetTargetFontName(u"Doulos SIL", FALSE));
    m_view->CreateDisplayFonts();
    m_doc->GeneratedText = u"First line.\r\nA man <ARI>(man)<> went <ARI>(go)<> home.";
    m_view->m_embedGlosses = 0;
    m_view->ShowTargetText();
    EXPECT_EQ(ShownText(m_view->m_targetTextEdit), CString(u"First line.\nA man went home."));

    m_view->m_embedGlosses = 1;
    m_view->ShowTargetText();
    const CString shown = ShownText(m_view->m_targetTextEdit);
    ASSERT_EQ(shown, CString(u"First line.\nA man (man) went (go) home."));
    // Every gloss character in Arial at the embedded-gloss size (10 points),
    // on the second line too; the blank before a gloss keeps the box's font.
    for (const char16_t* gloss : {u"(man)", u"(go)"}) {
        const int at = shown.Find(gloss);
        for (int i = at; i < at + CString(gloss).GetLength(); ++i) {
            const ShownFormat f = FormatAt(m_view->m_targetTextEdit, i);
            EXPECT_EQ(f.face, CString(u"Arial")) << i;
            EXPECT_EQ(f.size, 200) << i;
        }
        EXPECT_EQ(FormatAt(m_view->m_targetTextEdit, at - 1).face, CString(u"Doulos SIL"));
    }
    EXPECT_EQ(FormatAt(m_view->m_targetTextEdit, shown.Find(u"went")).face, CString(u"Doulos SIL"));

    // An opening tag without its closing one stays as it is.
    m_doc->GeneratedText = u"A man <ARI>(man) went.";
    m_view->ShowTargetText();
    EXPECT_EQ(ShownText(m_view->m_targetTextEdit), CString(u"A man <ARI>(man) went."));
}

TEST_F(TextDisplayTest, RangesOfThePlainTextMovePastTheEmbeddedGlosses)
{
    m_doc->GeneratedText = u"A man <ARI>(man)<> went <ARI>(go)<> home.";
    m_view->m_embedGlosses = 1;
    struct Case {
        int start, end, boxStart, boxEnd;
    };
    // Plain "A man went home.": "A" 0-1, "man went" 2-10, "went" 6-10, "home" 11-15.
    // Box "A man (man) went (go) home.": "went" 12-16, "home" 22-26.
    const Case cases[] = {{0, 1, 0, 1}, {2, 10, 2, 16}, {6, 10, 12, 16}, {11, 15, 22, 26}};
    for (const Case& c : cases) {
        int start = c.start, end = c.end;
        m_view->AdjustSelectionForFontTags(start, end);
        EXPECT_EQ(start, c.boxStart) << c.start;
        EXPECT_EQ(end, c.boxEnd) << c.start;
    }
    m_view->m_embedGlosses = 0;
    int start = 6, end = 10;
    m_view->AdjustSelectionForFontTags(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 10);
}

TEST_F(TextDisplayTest, DifferencesFromTheDocumentAreMarkedRedInBothBoxes)
{
    SaveLines(u"English", 1, u"In the days of the judges there was a famine.~!~[x]\r\nFor children\r\n");
    SaveLines(u"Tokpisin", 1, u"Bipo tru i gat wanpela man.~!~bracketing\r\n");
    m_doc->GeneratedText = u"Long ago a man left.";
    m_view->m_generated = 1;
    m_view->ShowTargetText();
    m_view->ShowSavedTranslation();

    const CString english = CReferenceUtils::FormatReference(8, 1, 1, 4, m_doc.get());
    const CString audience = m_doc->GetAudienceName(1, u"English");
    const CString expected = u"Ruth Document: In the days when the judges ruled.  Long ago a man went.\n"
                             u"Zarn's English: (" + audience + u") " + english +
                             u" In the days of the judges there was a famine.\n"
                             u"Saved Tokpisin: Bipo tru i gat wanpela man.";
    const CString shown = ShownText(m_view->m_savedTextEdit);
    ASSERT_EQ(shown, expected);
    const int docStart = shown.Find(u"Long ago");
    EXPECT_EQ(m_view->m_documentTextRange, [&] {
        CString range;
        range.Format(u"%d,%d", docStart, docStart + 20);
        return range;
    }());
    EXPECT_EQ(m_view->m_showSavedText, 1);

    // "went" against "left": the stretch from the first to the last
    // difference, in bold red in both boxes; the rest stays plain.
    const CString target = m_doc->GetTargetFontName(FALSE, CString());
    EXPECT_TRUE(IsRed(FormatAt(m_view->m_savedTextEdit, docStart + 15)));
    EXPECT_FALSE(FormatAt(m_view->m_savedTextEdit, docStart + 10).bold);
    EXPECT_EQ(FormatAt(m_view->m_savedTextEdit, docStart + 10).face, target);
    EXPECT_EQ(FormatAt(m_view->m_savedTextEdit, docStart + 10).size, 225);
    EXPECT_TRUE(IsRed(FormatAt(m_view->m_targetTextEdit, 15)));
    EXPECT_FALSE(FormatAt(m_view->m_targetTextEdit, 10).bold);
    // The saved text in the target font, its label not.
    const int saved = shown.Find(u"Bipo");
    EXPECT_EQ(FormatAt(m_view->m_savedTextEdit, saved).face, target);
    EXPECT_EQ(FormatAt(m_view->m_savedTextEdit, shown.GetLength() - 1).face, target);
    EXPECT_NE(FormatAt(m_view->m_savedTextEdit, saved - 3).face, target);

    // A new comparison starts from black.
    m_doc->GeneratedText = u"Long ago a man went.";
    m_view->ShowTargetText();
    m_view->ShowSavedTranslation();
    const CString same = ShownText(m_view->m_savedTextEdit);
    const int message = same.Find(u"  (Generated text is identical to document's text.)\n");
    ASSERT_GT(message, 0);
    EXPECT_TRUE(IsRed(FormatAt(m_view->m_savedTextEdit, message + 2)));
    EXPECT_FALSE(FormatAt(m_view->m_savedTextEdit, message + 1).bold);
    EXPECT_FALSE(FormatAt(m_view->m_targetTextEdit, 15).bold);
    // Nothing of the marks before carries over to the new text.
    EXPECT_FALSE(FormatAt(m_view->m_savedTextEdit, 0).bold);
    EXPECT_FALSE(FormatAt(m_view->m_savedTextEdit, same.Find(u"Saved")).bold);
}

TEST_F(TextDisplayTest, ThePictureOfTheMarkedBoxes)
{
    SaveLines(u"English", 1, u"In the days of the judges there was a famine.\r\n");
    SaveLines(u"Tokpisin", 1, u"Bipo tru i gat wanpela man.\r\n");
    m_doc->GeneratedText = u"Long ago a <ARI>(some)<> man left.";
    m_view->m_generated = 1;
    m_view->m_embedGlosses = 1;
    m_view->ShowTargetText();
    m_view->ShowSavedTranslation();
    // "Long" left out on both sides, as the two context-menu commands do.
    const int docStart = CString(u"Ruth Document: ").GetLength() + DocEnglish.GetLength() + 2;
    m_view->m_targetSelStart = 0;
    m_view->m_targetSelEnd = 4;
    m_view->SendMessage(WM_COMMAND, ID_DV_COMPARE_IGNORING_TARGET, 0);
    m_view->m_savedSelStart = docStart;
    m_view->m_savedSelEnd = docStart + 4;
    m_view->SendMessage(WM_COMMAND, ID_DV_COMPARE_IGNORING_SAVED, 0);
    // "Long ago a (some) man left.": "Long" teal, "lef" of "left" red past the gloss.
    EXPECT_TRUE(IsTeal(FormatAt(m_view->m_targetTextEdit, 1)));
    EXPECT_TRUE(IsTeal(FormatAt(m_view->m_savedTextEdit, docStart + 1)));
    for (int i = 18; i < 27; ++i)
        EXPECT_EQ(IsRed(FormatAt(m_view->m_targetTextEdit, i)), i >= 22 && i < 25) << i;
    EXPECT_TRUE(IsRed(FormatAt(m_view->m_savedTextEdit, docStart + 15)));
    EXPECT_FALSE(FormatAt(m_view->m_savedTextEdit, 0).bold);
    m_view->m_targetTextEdit.SetSel(0, 0);
    m_view->m_savedTextEdit.SetSel(0, 0);
    QApplication::processEvents();
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/development-texts.png"));
}

TEST_F(TextDisplayTest, TheDocumentLineSaysWhyItHoldsNoTranslation)
{
    m_doc->GeneratedText = u"Long ago a man left.";
    m_view->m_generated = 1;
    struct Case {
        int result;
        const char16_t* english;
        const char16_t* translation;
        const char16_t* line;
        int showSavedText;
    };
    const Case cases[] = {
        {1, u"", u"", u"Ruth Document: (documents aren't used for this source text)  \n", 0},
        {2, u"", u"", u"Ruth Document: (no document has been selected)  \n", 0},
        {3, u"", u"", u"Ruth Document: (the specified document does not exist)  \n", 0},
        {4, u"x", u"y", u"Ruth Document: (this verse wasn't found in the Word document)  \n", 0},
        {0, u"In the days.", u"",
            u"Ruth Document: In the days.  (This verse hasn't been translated in the Word document.)\n", 1},
    };
    for (const Case& c : cases) {
        DocResult = c.result;
        DocEnglish = c.english;
        DocTranslation = c.translation;
        m_view->ShowSavedTranslation();
        const CString shown = ShownText(m_view->m_savedTextEdit);
        EXPECT_EQ(shown.Left(CString(c.line).GetLength()), CString(c.line)) << c.result;
        EXPECT_EQ(m_view->m_showSavedText, c.showSavedText) << c.result;
        EXPECT_FALSE(FormatAt(m_view->m_savedTextEdit, 16).bold) << c.result;
        EXPECT_TRUE(m_view->m_documentTextRange.IsEmpty()) << c.result;
        EXPECT_GE(shown.Find(u"Saved Tokpisin: (no saved text for this verse)"), 0);
    }
    // Without a way to read Word documents there is no document line.
    CSystemDevelopmentView::DocxVerseLookup = nullptr;
    m_view->ShowSavedTranslation();
    EXPECT_EQ(ShownText(m_view->m_savedTextEdit).Left(16), CString(u"Zarn's English: "));
    EXPECT_TRUE(m_view->m_documentTextRange.IsEmpty());
}

TEST_F(TextDisplayTest, IgnoredStretchesCoveringEveryDifferenceGiveTheIdenticalMessage)
{
    m_doc->GeneratedText = u"Long ago a man left.";
    m_view->m_generated = 1;
    m_view->ShowTargetText();
    m_view->ShowSavedTranslation();
    const int docStart = ShownText(m_view->m_savedTextEdit).Find(u"Long ago");
    m_view->m_ignoredTargetStarts[0] = 15;
    m_view->m_ignoredTargetEnds[0] = 19;
    m_view->m_ignoredSavedStarts[0] = docStart + 15;
    m_view->m_ignoredSavedEnds[0] = docStart + 19;
    m_view->ShowSavedTranslation();
    EXPECT_GE(ShownText(m_view->m_savedTextEdit).Find(u"man went.  (Generated text is identical to document's text.)"), 0);
    EXPECT_FALSE(FormatAt(m_view->m_targetTextEdit, 16).bold);

    // A pure insertion marks two characters on each side of the point.
    m_view->m_ignoredTargetStarts.fill(-1);
    m_view->m_ignoredTargetEnds.fill(-1);
    m_view->m_ignoredSavedStarts.fill(-1);
    m_view->m_ignoredSavedEnds.fill(-1);
    m_doc->GeneratedText = u"Long ago a man went.";
    DocTranslation = u"Long ago a old man went.";
    m_view->ShowTargetText();
    m_view->ShowSavedTranslation();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(IsRed(FormatAt(m_view->m_targetTextEdit, i)), i >= 8 && i < 12) << i;
}

TEST_F(DevelopmentViewTest, TheEnglishProjectShowsTheSourceVerseOnly)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->CurrentSourceTextType = 4;
    view->m_sourceTextType = 4;
    view->m_book = 8;
    view->m_chapter = 1;
    view->m_verse = 1;
    m_doc->GeneratedText = u"Long ago a man left.";
    view->m_generated = 1;
    view->ShowTargetText();
    view->ShowSavedTranslation();
    CString words = CTesselUtils().GetVerseWords(8, 1, 1, 4, m_doc.get());
    words.Replace(u"\r\n", u"\n");
    EXPECT_FALSE(words.IsEmpty());
    EXPECT_EQ(ShownText(view->m_savedTextEdit), words);
    EXPECT_EQ(view->m_showSavedText, 0);
    EXPECT_FALSE(FormatAt(view->m_targetTextEdit, 16).bold);
}

TEST_F(TextDisplayTest, TheEnglishLineOfOtherTextsKeepsAWholeFirstLine)
{
    // An Old Testament saved-text table in the English project.
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    auto& english = m_doc->CurrentDatabase->Connection();
    english.Execute(u"CREATE TABLE Target_OT_Ruth (ID INTEGER PRIMARY KEY AUTOINCREMENT, Verse LONGTEXT, "
                    u"Residue LONGTEXT, Notes LONGTEXT, NoteFonts LONGTEXT)");
    english.Execute(u"INSERT INTO Target_OT_Ruth (Verse) VALUES ('In the days of the judges.')");
    // The Hebrew text in the program folder (the Bible's books stand in).
    m_folder.CopyBuilt("Bible.mdb", "HebrewOT.mdb");
    m_doc->CurrentSourceTextType = 0;
    m_view->m_sourceTextType = 0;
    // The project itself has no such table: the store says so.
    m_script.AnswerMessageBox(u"Failed to open table 'Target_OT_Ruth'.", IDOK);
    m_view->ShowSavedTranslation();
    const CString reference = CReferenceUtils::FormatReference(8, 1, 1, 0, m_doc.get());
    // A text without a line break keeps its first character.
    EXPECT_EQ(ShownText(m_view->m_savedTextEdit),
        u"Zarn's English: " + reference + u" In the days of the judges.\nSaved Tokpisin: (no saved text for this verse)");
}

TEST_F(TextDisplayTest, SearchHitsShowTheDocumentAndTheEnglishLine)
{
    SaveLines(u"English", 1, u"In the days of the judges.~!~[x]\r\n");
    const CString english = CReferenceUtils::FormatReference(8, 1, 1, 4, m_doc.get()) + u" In the days of the judges.";
    struct Case {
        int type, book;
        const char16_t* label;
    };
    // Every book of the two Bible texts is named by its plain name, not only
    // Genesis, Ruth, Esther, Daniel and Luke.
    const Case cases[] = {{4, 8, u"Ruth Document: "}, {3, 8, u"Ruth Document: "}, {4, 2, u"Exodus Document: "},
        {3, 30, u"Amos Document: "},
        {7, 2, u"Ombri's Story Document: "}, {6, 3, u"Grammar Introduction Document: "}};
    // Texts whose saved English the demo's English project lacks: the store says so.
    for (const char16_t* table : {u"Target_EM_Ruth_Introduction", u"Target_EB_Exodus", u"Target_EM_Amos_Introduction",
             u"Target_ED_Ombris_Story", u"Target_EnglishGrammar_Adjectives", u"Target_OT_Ruth"})
        m_script.AnswerMessageBox(u"Failed to open table '" + CString(table) + u"'.", IDOK);
    for (const Case& c : cases) {
        m_view->LoadSearchHit(0, 0, c.book, 1, 1, c.type);
        EXPECT_EQ(m_view->m_book, c.book);
        EXPECT_EQ(m_view->m_sourceTextType, c.type);
        m_view->ShowSearchHitVerse(c.book, 1, 1, c.type);
        const CString shown = ShownText(m_view->m_savedTextEdit);
        const CString line = c.label + DocEnglish + u"  " + DocTranslation + u"\n";
        EXPECT_EQ(shown.Left(line.GetLength()), line) << c.type << " " << c.book;
        EXPECT_EQ(FormatAt(m_view->m_savedTextEdit, CString(c.label).GetLength() + DocEnglish.GetLength() + 3).face,
            m_doc->GetTargetFontName(FALSE, CString()));
    }
    m_view->ShowSearchHitVerse(8, 1, 1, 4);
    EXPECT_EQ(ShownText(m_view->m_savedTextEdit), u"Ruth Document: " + DocEnglish + u"  " + DocTranslation +
                                                  u"\nZarn's English: " + english);
    EXPECT_TRUE(m_doc->GeneratedText.IsEmpty());
    EXPECT_TRUE(ShownText(m_view->m_targetTextEdit).IsEmpty());
    // The user's own examples: their notes, nothing else.
    m_doc->CurrentSourceTextType = 6;
    CString notes, noteFonts;
    m_doc->GetVerseNotes(11, 1, 1, TRUE, notes, noteFonts);
    m_view->ShowSearchHitVerse(11, 1, 1, 6);
    EXPECT_EQ(ShownText(m_view->m_savedTextEdit), notes);
    m_doc->CurrentSourceTextType = 4;
    // Outside the Word documents' texts: the English line alone.
    m_view->ShowSearchHitVerse(8, 1, 1, 0);
    EXPECT_EQ(ShownText(m_view->m_savedTextEdit).Left(16), CString(u"Zarn's English: "));
    EXPECT_TRUE(m_view->m_documentTextRange.IsEmpty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
