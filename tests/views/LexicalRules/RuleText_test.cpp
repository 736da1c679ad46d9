// The offer to put a newly entered constituent into the first phrase
// structure rule of its phrase, and the rule text helpers.
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString kNounPhraseGroup = u"Noun Phrase Order";
const CString kNounPhraseRule = u"5|^8|^3|^1|^";

}  // namespace

TEST(LexicalRulesRuleText, ShiftsEveryFontRunByThePrefixLength)
{
    const struct {
        const char16_t* runs;
        const char16_t* prefix;
        const char16_t* shifted;
    } cases[] = {
        {u"", u"Rules copied", u""},
        {u"0,3", u"12345678901", u"11,14"},
        {u"5", u"ab", u"7"},
        {u"1,4,", u"x", u"2,5"},
        {u"2,9", u"", u"2,9"},
    };
    CLexicalRulesDlg dlg(static_cast<CWnd*>(nullptr));
    for (const auto& c : cases)
        EXPECT_EQ(dlg.ShiftFontRuns(c.runs, c.prefix), CString(c.shifted)) << CString(c.runs).ToUtf8();
}

TEST(LexicalRulesRuleText, ReadsTheReportedConstituent)
{
    const struct {
        const char16_t* text;
        const char16_t* key;
        const char16_t* shown;
        int phrase;
        const char16_t* label;
    } cases[] = {
        {u"Nouns~!~101~!~", u"1", u"noun", 101, u""},
        {u"Particles~!~105~!~Tag", u"8", u"particle", 105, u"Tag"},
        {u"#Possessor~!~101~!~Owner", u"#Possessor", u"Possessor", 101, u"Owner"},
        // names compare exactly: a lower-case name is a marker and a label
        {u"nouns~!~101~!~", u"nouns", u"ouns", 101, u""},
        {u"Nouns~!~abc~!~", u"1", u"noun", 0, u""},
    };
    for (const auto& c : cases) {
        const auto parsed = CLexicalRulesDlg::ParseNewConstituent(c.text);
        EXPECT_EQ(parsed.key, CString(c.key)) << CString(c.text).ToUtf8();
        EXPECT_EQ(parsed.shownName, CString(c.shown)) << CString(c.text).ToUtf8();
        EXPECT_EQ(parsed.phrase, c.phrase) << CString(c.text).ToUtf8();
        EXPECT_EQ(parsed.label, CString(c.label)) << CString(c.text).ToUtf8();
    }
    EXPECT_EQ(CLexicalRulesDlg::NewPhraseStructureEntry(u"7", u"Short"), CString(u"7||  Short%3,L7"));
    EXPECT_EQ(CLexicalRulesDlg::NewPhraseStructureEntry(u"7", u""), CString(u"7||  "));
}

TEST_F(LexicalRulesEditingTest, NewConstituentAlreadyInTheRuleOrWithoutPhraseAsksNothing)
{
    CLexicalRulesDlg& dlg = OpenEmpty(6);
    CScriptedOpener editor(OpenerWindow::PhraseStructureRule, IDOK);
    for (const char16_t* text : {u"", u"Nouns~!~101~!~", u"Adpositions~!~101~!~", u"Pronouns~!~0~!~",
                                 u"Pronouns~!~x~!~", u"Pronouns~!~104~!~"})  // no adverb phrase rule
        dlg.OfferPhraseStructureRuleEdit(text);
    EXPECT_TRUE(m_script.Messages().empty());
    EXPECT_EQ(PhraseStructureRule(101, kNounPhraseGroup), kNounPhraseRule);
}

TEST_F(LexicalRulesEditingTest, NewConstituentIsWrittenBeforeTheEditorOpens)
{
    CLexicalRulesDlg& dlg = OpenEmpty(6);
    const CString question = u"You've just entered a new constituent into Noun Phrases called 'Possessor'.  Do you "
                             u"want to edit your first Noun Phrase phrase structure rule?";
    const CString text = u"#Possessor~!~101~!~Owner";
    // Without the editor nothing is asked.
    CWindowOpeners::Unregister(OpenerWindow::PhraseStructureRule);
    dlg.OfferPhraseStructureRuleEdit(text);
    EXPECT_TRUE(m_script.Messages().empty());

    INT_PTR editorAnswer = IDCANCEL;
    CString storedWhenOpened;
    CScriptedOpener editor(OpenerWindow::PhraseStructureRule, [&](COpenedWindow& w, CWnd*) {
        storedWhenOpened = PhraseStructureRule(101, kNounPhraseGroup);
        w.Out.resultText = w.In.text;
        return editorAnswer;
    });
    auto editorRuns = [&] { return static_cast<int>(editor.Calls.size()); };

    // No: nothing opens, nothing is written.
    m_script.AnswerMessageBox(IDNO);
    dlg.OfferPhraseStructureRuleEdit(text);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{question});
    EXPECT_EQ(editorRuns(), 0);

    // Yes: the constituent is written into the rule, then the editor opens
    // on it; Cancel there keeps it.
    m_script.AnswerMessageBox(IDYES);
    dlg.OfferPhraseStructureRuleEdit(text);
    ASSERT_EQ(editorRuns(), 1);
    const OpenerInputs& seen = editor.Calls[0];
    EXPECT_EQ(seen.ruleType, 8);
    EXPECT_EQ(seen.category, 101);
    EXPECT_EQ(seen.group, 1);
    EXPECT_EQ(seen.rule, 1);
    EXPECT_EQ(seen.mode, 1);
    EXPECT_EQ(seen.text, u"#Possessor||  Owner%3,L7^" + kNounPhraseRule);
    EXPECT_EQ(storedWhenOpened, u"#Possessor||  Owner%3,L7^" + kNounPhraseRule);
    EXPECT_EQ(PhraseStructureRule(101, kNounPhraseGroup), u"#Possessor||  Owner%3,L7^" + kNounPhraseRule);

    // Now it is there, it is not offered again.
    m_script.ClearMessages();
    dlg.OfferPhraseStructureRuleEdit(text);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(LexicalRulesEditingTest, NewCategoryConstituentShowsItsNameAndIsWrittenBeforeTheEditorOpens)
{
    CLexicalRulesDlg& dlg = OpenEmpty(6);
    CScriptedOpener editor(OpenerWindow::PhraseStructureRule, IDCANCEL);
    m_script.AnswerMessageBox(IDYES);
    dlg.OfferPhraseStructureRuleEdit(u"Pronouns~!~101~!~");
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{u"You've just entered a new constituent into Noun Phrases called 'pronoun'.  Do "
                                    u"you want to edit your first Noun Phrase phrase structure rule?"}));
    EXPECT_EQ(editor.Calls.size(), 1u);
    EXPECT_EQ(PhraseStructureRule(101, kNounPhraseGroup), u"7||  ^" + kNounPhraseRule);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
