// The word morphophonemic rule editor: opened from the development view's
// grammar tree and from the opener table as the rule lists open it, edited
// as a person edits it, saved, read back by the rule store and applied by
// the generator to a demo verse; its refusals, and a phonetic rule kept
// unchanged.
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/PromptDlg.h"
#include "document/QM1Doc.h"
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "editors/Morphophonemic/WordMorphophonemicRuleDlg.h"
#include "generator/ExecuteRules.h"
#include "openers/WindowOpeners.h"
#include "platform/testing.h"
#include "tests/support/RefusedWrites.h"
#include "tests/views/Development/GrammarTreeFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

struct StoredRule {
    int category = 0, location = 0, status = 0, row = -1;
    CString name, trigger, features, environment, input, output, comment, commentFonts, nameFonts, words, morphemes,
        userDefined, topics, environmentFeatures;
};

StoredRule ReadRule(CQM1Doc& doc, const CString& group, int n)
{
    StoredRule r;
    r.row = doc.LoadWordMorphophonemicRule(group, n, &r.category, &r.name, &r.trigger, &r.features, &r.location,
        &r.environment, &r.input, &r.output, &r.comment, &r.commentFonts, &r.status, &r.nameFonts, &r.words,
        &r.morphemes, &r.userDefined, &r.topics, &r.environmentFeatures, CString());
    return r;
}

CString Text(CWnd& d, int id)
{
    CString text;
    d.GetDlgItemText(id, text);
    return text;
}

}  // namespace

TEST(WordMorphophonemicRuleText, EntriesPositionsAndBlanks)
{
    using D = CWordMorphophonemicRuleDlg;
    struct Count {
        const char16_t* text;
        int entries;
    };
    for (const Count& c : {Count{u"a", 0}, Count{u"a|b", 1}, Count{u"a|b|c", 2}, Count{u"|a|b", 0}, Count{u"", 0}})
        EXPECT_EQ(D::EntryCount(c.text), c.entries) << CString(c.text).ToUtf8();
    EXPECT_EQ(D::RemoveBars(u"a|b|"), u"ab");
    EXPECT_EQ(D::StripLeadingBlanks(u"   ab "), u"ab ");

    D::Positions p;
    EXPECT_EQ(D::SplitPositions(u"a^^,,b^^^x^y^", p), u"x^y^") << "what follows the fifth position is left";
    EXPECT_EQ(p[0], u"a");
    EXPECT_EQ(p[2], u",,b");
    EXPECT_EQ(D::JoinPositions(p), u"a^^,,b^^^");
    EXPECT_TRUE(D::AnyFeature(p));
    D::SplitPositions(u",,^,^^^^", p);
    EXPECT_FALSE(D::AnyFeature(p)) << "commas alone are no condition";
    EXPECT_EQ(D::CategoryDisplayName(2, u"x"), u"Verbs");
    EXPECT_EQ(D::CategoryDisplayName(106, u"Titles"), u"Titles");
    EXPECT_EQ(D::CategoryDisplayName(9, u"x"), u"");
}

class WordMorphophonemicEditorTest : public GrammarTreeTest {
protected:
    HTREEITEM Family() { return Child(Tree(), Synthesis(), u"Word Morphophonemic Rules"); }
    CWordMorphophonemicRuleDlg* Editor()
    {
        auto& slot = View()->ToolWindow(OpenerWindow::MorphophonemicRule);
        return slot && slot->HasWindow() ? dynamic_cast<CWordMorphophonemicRuleDlg*>(slot->Window()) : nullptr;
    }
    CString Generate(int verse)
    {
        constexpr int englishBible = 4, ruth = 8;
        CExecuteRules engine;
        engine.Document = m_doc.get();
        engine.Window = View();
        CTesselUtils utils;
        int count = utils.LoadVerse(ruth, 1, verse, englishBible, m_doc.get(), FALSE, FALSE, FALSE);
        count = engine.PreprocessVerse(englishBible, ruth, 1, verse, count, FALSE, FALSE, FALSE);
        if (engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, count, englishBible, ruth, 1, verse, FALSE, FALSE, FALSE,
                FALSE, 2) <= 0)
            return CString();
        return m_doc->GeneratedText;
    }
    // Runs the editor modally as the rule lists do; the handler edits it.
    INT_PTR RunModal(int rule, const std::function<void(CWordMorphophonemicRuleDlg&)>& handler)
    {
        m_script.OnDialogOnce<CWordMorphophonemicRuleDlg>([&](CWordMorphophonemicRuleDlg& d) { handler(d); });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.ruleType = 5;
        in.category = 1;
        in.group = 1;
        in.rule = rule;
        in.projectSide = 1;
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::MorphophonemicRule, in, out, View());
    }
};

TEST_F(WordMorphophonemicEditorTest, ANewRuleFromTheGrammarTreeIsStoredAndChangesTheVerse)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_NE(Family(), nullptr);
    HTREEITEM group = Tree().GetChildItem(Family());
    ASSERT_NE(group, nullptr) << "the demo has a word morphophonemic group";
    const CString groupName = Tree().GetItemText(group);
    const int before = ChildCount(Tree(), group);
    EXPECT_EQ(Generate(1), CString(u"A famine happened in the land."));

    // A new rule's category is asked first: the nouns.
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
        CTestScript::Select(p, IDC_CATEGORY_LIST, 0);
        CTestScript::Click(p, IDOK);
    });
    DoubleClick(group);
    CWordMorphophonemicRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr) << "the real editor opens, modeless";
    EXPECT_EQ(m_doc->CurrentHelpTopic, 220);
    EXPECT_EQ(Text(*d, IDC_RULE_GROUP), groupName);
    EXPECT_EQ(Text(*d, IDC_RULE_CATEGORY), u"Nouns");
    EXPECT_EQ(Text(*d, IDC_WM_CURRENT_FORM_LABEL), u"Current End of Affected Word");
    EXPECT_EQ(Text(*d, IDC_WM_ENVIRONMENT_LABEL), u"Initial Characters of Environment Word");
    EXPECT_TRUE(d->IsDlgButtonChecked(IDC_RULE_STATUS));
    EXPECT_TRUE(d->CurrentFormBox.IsWindowVisible());
    EXPECT_FALSE(d->NewEnvironmentBox.IsWindowVisible());
    EXPECT_FALSE(d->GetDlgItem(IDC_WM_TRIGGER_WORDS)->IsWindowEnabled()) << "word picking is not offered yet";

    // The other order moves the captions; back again for this rule.
    CTestScript::Click(*d, IDC_WM_PRECEDES);
    EXPECT_EQ(Text(*d, IDC_WM_CURRENT_FORM_LABEL), u"Current Beginning of Affected Word");
    EXPECT_EQ(Text(*d, IDC_WM_ENVIRONMENT_LABEL), u"Final Characters of Environment Word");
    CTestScript::Click(*d, IDC_WM_FOLLOWS);
    EXPECT_EQ(Text(*d, IDC_WM_CURRENT_FORM_LABEL), u"Current End of Affected Word");

    CTestScript::SetText(*d, IDC_RULE_NAME, u"  e before h");
    CTestScript::SetText(*d, IDC_WM_CURRENT_FORM, u"e");
    CTestScript::SetText(*d, IDC_WM_NEW_FORM, u"y");
    CTestScript::SetText(*d, IDC_WM_ENVIRONMENT, u"h");
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *d, CTestEnvironment::OutputFolder() + u"/editors/word-morphophonemic.png"));
    m_script.ClearMessages();
    bool topicsAsked = false;
    m_script.OnDialogOnce<CPromptDlg>([&](CPromptDlg& p) {
        topicsAsked = p.m_nMode == 1;
        CTestScript::Click(p, IDCANCEL);  // no topics now
    });
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr) << "the view destroyed the window on WM_USER+16";
    EXPECT_TRUE(topicsAsked);

    const StoredRule r = ReadRule(*m_doc, groupName, before + 1);
    ASSERT_GE(r.row, 0);
    EXPECT_EQ(r.name, u"  e before h");
    EXPECT_EQ(r.category, 1);
    EXPECT_EQ(r.location, 0);
    EXPECT_EQ(r.environment, u"1h");
    EXPECT_EQ(r.input, u"e");
    EXPECT_EQ(r.output, u"y");
    EXPECT_EQ(r.status, -1);
    EXPECT_EQ(r.trigger, u"");
    EXPECT_EQ(ChildCount(Tree(), group), before + 1);
    EXPECT_EQ(Generate(1), CString(u"A faminy happened in the land."));

    // Reopened from its tree item it shows what was saved; Cancel writes nothing.
    DoubleClick(Child(Tree(), group, ChildTexts(Tree(), group).back()));
    d = Editor();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text(*d, IDC_WM_CURRENT_FORM), u"e");
    EXPECT_EQ(Text(*d, IDC_WM_NEW_FORM), u"y");
    EXPECT_EQ(Text(*d, IDC_WM_ENVIRONMENT), u"h");
    EXPECT_EQ(Text(*d, IDC_RULE_NAME), u"  e before h");
    CTestScript::SetText(*d, IDC_WM_NEW_FORM, u"z");
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(ReadRule(*m_doc, groupName, before + 1).output, u"y");
}

TEST_F(WordMorphophonemicEditorTest, BadFormsAreRefusedWithTheirMessagesAndTheEditorStaysOpen)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    const CString moreIn = u"You've specified more input strings than output strings for the affected word.  Please "
                           u"make the number of inputs match the number of outputs for the affected word.";
    const CString moreOut = u"You've specified more output strings for the affected word than input strings for the "
                            u"environment word.  Please make the number of outputs for the affected word match the "
                            u"number of inputs for the environment word.";
    const CString commas = u"You've entered commas into the affected word's input description.  If you want to enter "
                           u"multiple entries, they should be separated by vertical bars ('|') rather than commas.  "
                           u"Do you want all of the commas to be converted to vertical bars?";
    struct Case {
        const char16_t *name, *current, *next, *environment;
        int answer;  // to the commas question, 0 when none is asked
        CString message;
        const char16_t* stored;  // the stored Input when saved
    };
    const Case cases[] = {
        {u"  ", u"a", u"b", u"c", 0, u"You must enter a name for this rule.", nullptr},
        {u"  n", u"  ", u"b", u"c", 0, u"You must enter the part of the word that will be changed by this rule.",
            nullptr},
        {u"  n", u"a|b", u"c", u"d", 0, moreIn, nullptr},
        {u"  n", u"a", u"x|y|z", u"c|d", 0, moreOut, nullptr},
        {u"  n", u"a", u"x|y|z", u"c|d|e", 0, CString(), u"a"},
        // A single environment entry cannot choose among new forms: said, not silent.
        {u"  n", u"a", u"x|y", u"c", 0, moreOut, nullptr},
        {u"  n", u"|a|b", u"x", u"c", 0, CString(), u"|a|b"},
        {u"  n", u"a", u"b", u"", 0, u"You must specify the characters that will cause the change to this word.",
            nullptr},
        {u"  n", u"a,b", u"x|y", u"c", IDYES, commas, u"a|b"},
        {u"  n", u"a,b", u"x", u"c", IDNO, commas, u"a,b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.current).ToUtf8() + " / " + CString(c.next).ToUtf8());
        m_script.ClearMessages();
        if (c.answer || !c.message.IsEmpty())
            m_script.AnswerMessageBox(c.answer ? c.answer : IDOK);
        BOOL stayed = FALSE;
        int row = -1;
        const INT_PTR answer = RunModal(0, [&](CWordMorphophonemicRuleDlg& d) {
            CTestScript::SetText(d, IDC_RULE_NAME, c.name);
            CTestScript::SetText(d, IDC_WM_CURRENT_FORM, c.current);
            CTestScript::SetText(d, IDC_WM_NEW_FORM, c.next);
            CTestScript::SetText(d, IDC_WM_ENVIRONMENT, c.environment);
            CTestScript::Click(d, IDOK);
            if (d.GetSafeHwnd() && d.IsWindowVisible()) {
                stayed = TRUE;
                CTestScript::Click(d, IDCANCEL);
            }
            row = d.RuleRow;
        });
        EXPECT_EQ(answer, c.stored ? IDOK : IDCANCEL);
        EXPECT_EQ(stayed, c.stored == nullptr);
        if (c.message.IsEmpty())
            EXPECT_TRUE(m_script.MessageTexts().empty());
        else
            EXPECT_EQ(m_script.MessageTexts().front(), c.message);
        (void)row;
    }
    // The saved cases are the group's last rules, in order.
    const CString group = m_doc->GetRuleGroupName(5, 1, 1, TRUE);
    const int count = m_doc->CountRulesInGroup(5, 1, group, TRUE, CString());
    EXPECT_EQ(ReadRule(*m_doc, group, count).input, u"a,b") << "No keeps the commas";
    EXPECT_EQ(ReadRule(*m_doc, group, count - 1).input, u"a|b") << "Yes turns them into bars";
    EXPECT_EQ(ReadRule(*m_doc, group, count - 2).input, u"|a|b");
}

TEST_F(WordMorphophonemicEditorTest, APhoneticRuleIsShownAndSavedUnchangedWithItsExcludedWords)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    const CString group = m_doc->GetRuleGroupName(5, 1, 1, TRUE);
    ASSERT_FALSE(group.IsEmpty());
    ASSERT_TRUE(m_doc->SaveWordMorphophonemicRule(-1, group, 1, u"  nasal", u".12,15", u"", 1, u"0,,N^^^^^,,Y^^^^^",
        u"a^^^^^", u"*^^^^^", u"  ", u"", 0, u"", u"", u"", u"", u"", u""));
    const int n = m_doc->CountRulesInGroup(5, 1, group, TRUE, CString());

    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDNO);  // keep the rule off
    const INT_PTR answer = RunModal(n, [&](CWordMorphophonemicRuleDlg& d) {
        EXPECT_FALSE(d.CurrentFormBox.IsWindowVisible()) << "phonetic affected word";
        EXPECT_FALSE(d.EnvironmentBox.IsWindowVisible());
        EXPECT_EQ(d.WordFeaturesIn[0], u"a");
        EXPECT_EQ(d.WordFeaturesOut[0], u"*");
        EXPECT_EQ(d.EnvironmentFeaturesIn[0], u",,N");
        EXPECT_EQ(d.EnvironmentFeaturesOut[0], u",,Y");
        EXPECT_EQ(d.EnvironmentChange, 1);
        EXPECT_EQ(Text(d, IDC_WM_CURRENT_FORM_LABEL), u"Current Beginning of Affected Word");
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_WM_TRIGGER_EXCLUDED));
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_RULE_STATUS));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts().front(), u"This rule is currently turned off.  Do you want the rule's Status set to ON?");
    StoredRule r = ReadRule(*m_doc, group, n);
    EXPECT_EQ(r.environment, u"0,,N^^^^^,,Y^^^^^");
    EXPECT_EQ(r.input, u"a^^^^^");
    EXPECT_EQ(r.output, u"*^^^^^");
    EXPECT_EQ(r.trigger, u"") << "a phonetic rule has no trigger words";
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.location, 1);

    // Unticking "Excluded" drops the environment words' dot; the Status box
    // once clicked asks nothing.
    m_doc->SaveWordMorphophonemicRule(r.row, group, 1, r.name, u"", u"", 0, u"1t", u"d", u"t", u"  ", u"", 0, u"",
        u".112", u"", u"", u"", u"");
    m_script.ClearMessages();
    RunModal(n, [&](CWordMorphophonemicRuleDlg& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_WM_ENVIRONMENT_EXCLUDED));
        CTestScript::SetCheck(d, IDC_WM_ENVIRONMENT_EXCLUDED, false);
        CTestScript::Click(d, IDC_RULE_STATUS);
        CTestScript::Click(d, IDC_RULE_STATUS);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(m_script.MessageTexts().empty());
    r = ReadRule(*m_doc, group, n);
    EXPECT_EQ(r.words, u"112");
    EXPECT_EQ(r.status, 0);
}

TEST_F(WordMorphophonemicEditorTest, PhoneticFeaturesButtonOpensTheFeaturesWindow)
{
    ASSERT_NE(OpenTree(), nullptr);
    int shownMode = 0;
    RunModal(0, [&](CWordMorphophonemicRuleDlg& d) {
        ASSERT_TRUE(d.GetDlgItem(IDC_WM_PHONETIC_FEATURES)->IsWindowEnabled());
        m_script.OnDialogOnce<CPhoneticFeaturesDlg>([&](CPhoneticFeaturesDlg& f) {
            shownMode = f.Mode;
            CTestScript::Click(f, IDCANCEL);
        });
        CTestScript::Click(d, IDC_WM_PHONETIC_FEATURES);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(shownMode, 1) << "the features of the characters, not the capitals";
}

TEST_F(WordMorphophonemicEditorTest, AFailedWriteSaysSoAndTheEditorStaysOpen)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    RefuseChanges(*m_doc->CurrentDatabase, u"Rules_WordMorphophonemic");
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    BOOL stayed = FALSE;
    const INT_PTR answer = RunModal(0, [&](CWordMorphophonemicRuleDlg& d) {
        CTestScript::SetText(d, IDC_RULE_NAME, u"  n");
        CTestScript::SetText(d, IDC_WM_CURRENT_FORM, u"a");
        CTestScript::SetText(d, IDC_WM_ENVIRONMENT, u"b");
        CTestScript::Click(d, IDOK);
        stayed = d.IsWindowVisible();
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(m_script.MessageTexts().empty());
    EXPECT_EQ(m_script.MessageTexts().back(), u"This rule could not be saved.");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
