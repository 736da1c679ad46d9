// Tokens picked in the structure grid as the input structure of a transfer
// rule and the test structure of a grammar issue; the Grammar Issues button.
#include "docshared/NewWordDlg.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/InfoFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString kCrLf = u"\r\n";

// Joins records, each ended by CR LF.
CString Records(std::initializer_list<const char16_t*> records)
{
    CString text;
    for (const char16_t* r : records)
        text += CString(r) + kCrLf;
    return text;
}

}  // namespace

TEST_F(InfoViewTest, ListItemsAreCountedAndReadByTheirTokenPosition)
{
    const struct {
        const char16_t* list;
        int count;
        int first, second;
    } cases[] = {
        {u"7,1|6,1|9,1|", 3, 7, 6},
        {u"7,1|6", 1, 7, -1},       // a part without "|" is no item
        {u",1|5,2|", 2, -1, 5},     // no position before the ","
        {u"71|", 1, -1, -1},        // no ","
        {u"-1,1|4,1|", 2, -1, 4},   // a bracket whose partner was not found
        {u"", 0, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(view->CountListItems(c.list), c.count) << CString(c.list).ToUtf8();
        EXPECT_EQ(view->GetListItemToken(1, c.list), c.first) << CString(c.list).ToUtf8();
        EXPECT_EQ(view->GetListItemToken(2, c.list), c.second) << CString(c.list).ToUtf8();
    }
    EXPECT_EQ(view->GetListItemToken(0, u"7,1|"), -1);
}

class BuilderTest : public InfoViewTest {
protected:
    void SetUp() override
    {
        InfoViewTest::SetUp();
        // A clause with a noun phrase "(man)" and a verb.
        SetTokens({{u"{", u"C-IDp00NNNNNNNNNNNNN............."},
                   {u"(", u"NP-SNN.N........"},
                   {u"man", u"N-1A1SGAnK3NN........"},
                   {u")", u""},
                   {u"(", u"VP-S....."},
                   {u"die", u"V-1ArUINAN..........."},
                   {u")", u""},
                   {u"}", u""}});
    }
};

TEST_F(BuilderTest, AnInputStructureIsOrderedByPositionAndOpenedWhenItLacksAClause)
{
    // The trigger is the word clicked first on its source line.
    EXPECT_EQ(view->BuildInputStructureFromSelection(u"2,1|1,1|3,1|"),
              CString(u"Aman#") + Records({u"{~|c-", u"(~|n-,N,", u"Aman~|N-", u")~|", u"}~|"}));
    // Clicked on its label line the word is in parentheses, and a trigger
    // that is no word clicked on its source line is empty.
    EXPECT_EQ(view->BuildInputStructureFromSelection(u"2,2|1,1|3,1|"),
              CString(u"#") + Records({u"{~|c-", u"(~|n-,N,", u"(Aman)~|N-", u")~|", u"}~|"}));
    EXPECT_EQ(view->BuildInputStructureFromSelection(u"1,1|2,1|3,1|"),
              CString(u"#") + Records({u"{~|c-", u"(~|n-,N,", u"Aman~|N-", u")~|", u"}~|"}));
    // A structure that starts with its clause gets no added one; a position
    // given twice gives two records in its place. A closing bracket has no
    // label of its own (the label stands on the opening one), so the
    // clause's "}" comes out bare, as a builder-added one does.
    EXPECT_EQ(view->BuildInputStructureFromSelection(u"5,3|0,1|7,1|5,1|"),
              CString(u"#") + Records({u"{~|c-", u"Adie~|V-", u"Adie~|V-", u"}~|"}));
}

TEST_F(BuilderTest, ATestStructureCutsTheFeaturesAndEndsEveryClauseWithAPeriod)
{
    EXPECT_EQ(view->BuildTestSentenceRepresentation(u"2,3|1,1|3,1|"),
              Records({u"{~|c-IDp00NNNNNNNNNNNNN.............~|", u"(~|n-SNN.N........~|",
                       u"man~|N-1A1SGAnK3NN........~|", u")~|~|", u".~|period~|", u"}~|~|"}));
    EXPECT_EQ(view->BuildTestSentenceRepresentation(u"7,1|5,1|0,1|"),
              Records({u"{~|c-IDp00NNNNNNNNNNNNN.............~|", u"die~|V-1ArUINAN...........~|",
                       u".~|period~|", u"}~|~|"}));
}

TEST_F(BuilderTest, ABracketWithoutItsPartnerAddsNothingAndReadsNoToken)
{
    // Position -1 (a bracket whose partner was not found) and positions past
    // the verse name no token: they are left out, never read.
    EXPECT_EQ(view->BuildInputStructureFromSelection(u"-1,1|2,1|"),
              CString(u"#") + Records({u"{~|c-", u"Aman~|N-", u"}~|"}));
    EXPECT_EQ(view->BuildInputStructureFromSelection(u"2,1|-1,1|40,1|"),
              CString(u"Aman#") + Records({u"{~|c-", u"Aman~|N-", u"}~|"}));
    EXPECT_EQ(view->BuildTestSentenceRepresentation(u"-1,1|"), CString());
}

TEST_F(InfoViewTest, GrammarIssuesAsksForTheFirstIssueAndPassesTheCollectedTokens)
{
    CScriptedOpener issues(OpenerWindow::GrammarIssues, IDOK);
    SetTokens({{u"man", u"N-1A1SGAnK3NN........"}});
    view->m_selectingConstituents = 1;
    view->m_selectedConstituents = u"0,1|";
    doc->SetStringProperty(24, CString());

    // An empty name and a name the document refuses ask again; Cancel ends.
    std::vector<CString> names = {u"", u"Bad|Name", u"Relative clauses"};
    m_script.OnDialog<CNewWordDlg>([&](CNewWordDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 71);
        dlg.Text = names.front();
        names.erase(names.begin());
        dlg.EndDialog(IDOK);
    });
    m_script.AnswerMessageBox(IDOK);
    view->OnGrammarIssues();

    EXPECT_TRUE(names.empty());
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{CString(u"You can't use the character '|' in a grammar issue's name.")});
    EXPECT_EQ(doc->GetStringProperty(25), CString(u"Relative clauses"));
    EXPECT_EQ(doc->GetStringProperty(24), CString(u"Relative clauses|"));
    ASSERT_EQ(issues.Calls.size(), 1u);
    EXPECT_EQ(issues.Calls[0].text, Records({u"{~|c-IDp00NNNNNNNNNNNNN.............~|", u"man~|N-1A1SGAnK3NN........~|",
                              u".~|period~|", u"}~|~|"}));
    // The verse is loaded again afterwards, which ends the choosing of tokens.
    EXPECT_EQ(view->m_selectingConstituents, 0);
    EXPECT_TRUE(view->m_selectedConstituents.IsEmpty());
}

TEST_F(InfoViewTest, CancellingTheFirstGrammarIssueNameShowsNothingElse)
{
    CScriptedOpener issues(OpenerWindow::GrammarIssues, IDOK);
    doc->SetStringProperty(24, CString());
    m_script.OnDialog<CNewWordDlg>([](CNewWordDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    view->OnGrammarIssues();
    EXPECT_TRUE(issues.Calls.empty());
    EXPECT_TRUE(doc->GetStringProperty(24).IsEmpty());
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(InfoViewTest, GrammarIssuesSaysSoWhileTheWindowIsMissingAndAsksNothing)
{
    // Refused first: no name is asked for the first issue, nothing stored.
    CWindowOpeners::Unregister(OpenerWindow::GrammarIssues);
    doc->SetStringProperty(24, CString());
    m_script.AnswerMessageBox(IDOK);
    view->OnGrammarIssues();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"The Grammar Issues window is not available yet."});
    EXPECT_TRUE(doc->GetStringProperty(24).IsEmpty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
