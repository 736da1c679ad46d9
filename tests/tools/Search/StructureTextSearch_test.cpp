// The structure search's walk over the demo verses (Ruth 1:1-5) with the
// generator's structure finder.
#include "tools/Search/StructureTextSearch.h"

#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/tools/Search/SearchFixtures.h"
#include "tools/Search/StructurePattern.h"

namespace {
namespace ZARN_UNITY_ID {

class StructureTextSearchTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
    }
    // A search of Ruth 1:1-5 for a clause holding a noun phrase of one noun,
    // built as the pattern buttons build it.
    std::unique_ptr<CStructureTextSearch> SearchFor(const CString& noun)
    {
        CStructurePattern pattern;
        search_tests::BuildNounPhrase(pattern, noun);
        auto search = std::make_unique<CStructureTextSearch>(*m_doc);
        search->StructureText = pattern.BuildSearchStructureText();
        search->NominalIndexText = pattern.BuildNominalIndexText();
        search->SourceTextType = 4;
        search->StartBook = search->EndBook = search->CurrentBook = 8;
        search->StartChapter = search->EndChapter = search->CurrentChapter = 1;
        search->StartVerse = search->CurrentVerse = 1;
        search->EndVerse = 5;
        search->ShowReference = [this](const CString& r) { Shown.push_back(r); };
        search->ShowHit = [this, s = search.get()] { Hits.push_back(s->CurrentVerse); };
        return search;
    }
    std::vector<CString> Shown;
    std::vector<int> Hits;
};

TEST_F(StructureTextSearchTest, ContinuesFromHitToHitAndKeepsTheVerseArrays)
{
    m_doc->TranslationSourceWords.SetAt(0, u"kept");
    auto search = SearchFor(u"AElimelech");
    search->Press();
    EXPECT_EQ(Hits, std::vector<int>{2});
    EXPECT_TRUE(search->SearchUnderWay);
    search->Press();
    EXPECT_EQ(Hits, (std::vector<int>{2, 3}));
    // The walk to the end finds no more, and says so.
    const CString noMore = u"The specified structure was not found again before the end of the texts searched.";
    m_script.AnswerMessageBox(noMore, IDOK);
    search->Press();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{noMore});
    EXPECT_FALSE(search->SearchUnderWay);
    EXPECT_EQ(Shown.back(), u"Ruth 1:5");
    EXPECT_EQ(search->CurrentVerse, 1);
    // With no owner view the verse arrays are as they were.
    EXPECT_EQ(m_doc->TranslationSourceWords.GetAt(0), u"kept");

    // Any noun: every verse of the range holds one.
    Hits.clear();
    auto any = SearchFor(u".");
    any->Press();
    EXPECT_EQ(Hits, std::vector<int>{1});

    // Any noun of a clause, named without its phrase: the two of Ruth 1:1
    // one after the other, at their places in the verse as loaded.
    Hits.clear();
    any->StructureText = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
    any->SearchUnderWay = FALSE;
    std::vector<int> positions;
    for (int press = 0; press < 3; ++press) {
        any->Press();
        positions.push_back(any->ResumePosition - 1);
    }
    EXPECT_EQ(Hits, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(m_doc->TranslationSourceWords.GetAt(0), u"kept");
    EXPECT_EQ(positions, (std::vector<int>{2, 9, 2}));
}

TEST_F(StructureTextSearchTest, ProblemTextsCollectEveryVerseFound)
{
    auto search = SearchFor(u"AElimelech");
    search->AddToProblemTexts = TRUE;
    m_doc->CurrentAudience = 2;
    const CString summary =
        u"The specified structure was found in 2 verses, so 2 references were added to the Problem Texts.";
    m_script.AnswerMessageBox(summary, IDOK);
    search->Press();
    EXPECT_EQ(m_script.MessageTexts().back(), summary);
    EXPECT_TRUE(Hits.empty());
    EXPECT_EQ(m_doc->GetPassageList(2), u"4^8^1^2^8^1^2^1^2|4^8^1^3^8^1^3^1^2|");
}

TEST_F(StructureTextSearchTest, CancelAndRangesThatCannotBeWalked)
{
    auto search = SearchFor(u"Awoman");
    search->BetweenVerses = [s = search.get()] {
        if (s->CurrentVerse == 2)
            s->Cancel();
    };
    search->Press();
    // Cancelled, the walk says nothing of what it did not reach.
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_TRUE(Hits.empty());
    EXPECT_EQ(Shown.back(), u"Ruth 1:2");
    EXPECT_FALSE(search->SearchUnderWay);
    EXPECT_EQ(search->CurrentVerse, 1);

    // An end verse the text does not have.
    search->BetweenVerses = nullptr;
    search->EndVerse = 99;
    Shown.clear();
    search->Press();
    EXPECT_EQ(Hits, std::vector<int>{4});
    m_script.AnswerMessageBox(u"The specified structure was not found again before the end of the texts searched.",
        IDOK);
    search->Press();
    EXPECT_FALSE(search->SearchUnderWay);
    EXPECT_EQ(Shown.back(), u"Ruth 1:22");

    // An end before the start is refused at once.
    const CString refused =
        u"The search range ends before it starts.  Please choose a range whose end comes after its start.";
    search->EndVerse = 1;
    search->StartVerse = search->CurrentVerse = 3;
    Shown.clear();
    m_script.AnswerMessageBox(refused, IDOK);
    search->Press();
    EXPECT_TRUE(Shown.empty());
}

TEST_F(StructureTextSearchTest, SearchTextsEntriesOfATextThatCannotBeOpenedAreSkipped)
{
    // Hebrew Old Testament (no such database here), an unselected entry, then Ruth 1:3-5.
    ASSERT_TRUE(m_doc->SetPassageList(u"0^8^1^1^8^1^5^1^1|4^8^1^1^8^1^2^2^0|4^8^1^3^8^1^5^2^1|", 3));
    auto search = SearchFor(u"AElimelech");
    search->MultipleTexts = TRUE;
    const CString skipped = u"Some passages of the Search Texts list are in a source text that this project cannot "
                            u"open, so they are not searched.";
    m_script.AnswerMessageBox(skipped, IDOK);
    search->Press();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{skipped});
    EXPECT_EQ(Hits, std::vector<int>{3});
    EXPECT_EQ(search->SourceTextType, 4);
    // Cancel Search drops the entries not yet taken.
    search->Cancel();
    EXPECT_TRUE(search->PendingSearchTexts.IsEmpty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
