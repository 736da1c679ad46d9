// Passages of the multiple-texts list taken one after another.
#include "tests/support/MainFrameFixture.h"
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class VerseListTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
        m_doc->SelectSourceText(4);
        m_view = std::make_unique<CUtilitiesView>();
        m_view->Document = m_doc.get();
        // The same source text as the 4 that leads each list entry below; it is still 4 once the
        // list has run out.
        m_view->SourceTextType = 4;
    }
    std::unique_ptr<CUtilitiesView> m_view;
};

TEST_F(VerseListTest, OnlySelectedEntriesBecomePassagesUntilTheListIsEmpty)
{
    // An entry is source text, start book, chapter and verse, end book, chapter and verse, then a
    // selected flag. The first entry ends in 0 and is skipped, so 8^1^3 to 8^1^5 gives the first
    // passage.
    const CString list = u"4^8^1^1^8^1^2^0|4^8^1^3^8^1^5^1|4^8^1^4^8^1^4^1";
    EXPECT_EQ(m_view->FormatVerseList(list), CString(u"Ruth 1:3 - Ruth 1:5"));
    EXPECT_EQ(m_view->FormatVerseList(u"4^8^1^1^8^1^2^0"), CString());

    m_view->VerseListToAnalyze = list;
    ASSERT_TRUE(m_view->TakeNextListedPassage());
    EXPECT_EQ(m_view->ReferenceText, CString(u"Ruth 1:3 - Ruth 1:5"));
    EXPECT_EQ((std::array<int, 6>{m_view->PassageStartBook, m_view->PassageStartChapter, m_view->PassageStartVerse,
                                  m_view->PassageEndBook, m_view->PassageEndChapter, m_view->PassageEndVerse}),
              (std::array<int, 6>{8, 1, 3, 8, 1, 5}));
    // Taking a passage removes its entry and the unselected one before it, so the next call starts
    // at verse 4.
    EXPECT_EQ(m_view->VerseListToAnalyze, CString(u"4^8^1^4^8^1^4^1"));
    ASSERT_TRUE(m_view->TakeNextListedPassage());
    EXPECT_EQ(m_view->PassageStartVerse, 4);
    EXPECT_FALSE(m_view->TakeNextListedPassage());
    EXPECT_EQ(m_view->VerseListToAnalyze, CString());
    EXPECT_EQ(m_view->SourceTextType, 4);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
