// A double click on a generic genitive relates its two nouns in the ontology
// and opens the relationships window on the head noun.
#include "tests/views/Development/InfoFixture.h"

#include <QCursor>

namespace {
namespace ZARN_UNITY_ID {

class GenitiveTest : public InfoViewTest {
protected:
    void SetUp() override
    {
        InfoViewTest::SetUp();
        // "(name (of man))": the genitive at 3, its own noun man, the noun
        // of the phrase around it name.
        SetTokens({{u"(", u"n-SNN.N........"},
                   {u"name", u"N-1A1SIAnK3NN........"},
                   {u"(", u"n-SNN.N........"},
                   {u"-Generic Genitive", u"P-1A....."},
                   {u"[", u"c-IDp00NNNNNNNNNNNNN............."},
                   {u"son", u"N-1A1SIAnK3NN........"},
                   {u"]", u""},
                   {u"man", u"N-1A1SHAnK3NN........"},
                   {u")", u""},
                   {u")", u""}});
        man = view->FindSourceConcept(1, u"Aman");
        ASSERT_GE(man, 0);
    }
    CString Relationships() { return doc->GetSourceConceptField(1, man, 15); }
    int man = -1;
};

// A double click on the genitive's first line: the head noun's list gains
// the modified noun, without a question, and the relationships window opens
// on the head noun.
TEST_F(GenitiveTest, ADoubleClickListsTheModifiedNounAndOpensTheRelationships)
{
    for (int t = 0; t < view->m_wordCount; ++t)
        view->m_wordCells[t] = CRect(100 * t, 10, 100 * t + 90, 70);
    view->m_sourceLineHeight = view->m_labelLineHeight = view->m_targetLineHeight = 20;
    CRect grid;
    view->m_structureGrid.GetWindowRect(&grid);
    const CString before = Relationships();
    for (int time = 0; time < 2; ++time) {
        QCursor::setPos(grid.left + 345, grid.top + 20);
        view->OnDblClickStructureGrid(1, 0, 0, 0, nullptr);
        const auto& relationships = view->ToolWindow(OpenerWindow::ThingThingRelationships);
        ASSERT_TRUE(relationships && relationships->HasWindow());
        EXPECT_EQ(relationships->In.conceptIndex, man);
        // The noun inside the embedded clause is passed over: man is the
        // head. Once listed, the relationship is not added again.
        EXPECT_EQ(Relationships(), before + u"Aname^|");
    }
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// The two nouns are found by the project's own noun abbreviation.
TEST_F(GenitiveTest, TheNounsAreFoundByTheProjectsNounAbbreviation)
{
    doc->SyntacticNameTable[0] = u"1;Entity;En;Substantive;S;";
    for (int t : {1, 5, 7})
        doc->TranslationFeatures.SetAt(t, u"S" + doc->TranslationFeatures[t].Mid(1));
    const CString before = Relationships();
    EXPECT_EQ(view->BuildGenitiveRelationship(3), man);
    EXPECT_EQ(Relationships(), before + u"Aname^|");
}

TEST_F(GenitiveTest, AGenitiveWithoutItsNounsSaysWhatIsMissing)
{
    const struct {
        int changed;  // token whose word becomes "x" (no noun any more)
        int genitive;
        const char16_t* message;
    } cases[] = {
        {7, 3, u"Something went wrong.  Couldn't find the head noun."},
        {1, 3, u"Something went wrong.  Couldn't find the modified noun."},
    };
    for (const auto& c : cases) {
        // A fresh verse for each case.
        TearDown();
        SetUp();
        doc->TranslationFeatures.SetAt(c.changed, u"A-1AO.....");
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        EXPECT_EQ(view->BuildGenitiveRelationship(c.genitive), -1);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{CString(c.message)});
    }
    // A genitive whose phrase opens the verse has no phrase around it.
    SetTokens({{u"(", u"n-SNN.N........"}, {u"-Generic Genitive", u"P-1A....."}, {u"man", u"N-1A1SHAnK3NN........"},
               {u")", u""}});
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(view->BuildGenitiveRelationship(1), -1);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{CString(u"Something went wrong.  Couldn't find the modified noun.")});
}

TEST_F(GenitiveTest, AHeadNounOutsideTheLexiconIsReported)
{
    doc->TranslationSourceWords.SetAt(7, u"unicorn");
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(view->BuildGenitiveRelationship(3), -1);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{CString(u"Something went wrong.  Couldn't find the head noun in the source array.")});
}

}  // namespace ZARN_UNITY_ID
}  // namespace
