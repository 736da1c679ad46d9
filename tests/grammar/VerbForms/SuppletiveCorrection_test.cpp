// A corrected verb form stored in the form's own spellout group, on an
// emptied demo grammar.
#include "grammar/VerbForms/SuppletiveCorrection.h"

#include "tests/generator/SmallGrammarFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Each test stores corrections through doc and then reads the rule back from it, so the checks
// cover what was really written, not just the return value.
class SuppletiveCorrection : public SmallGrammar {
protected:
    void SetUp() override
    {
        SmallGrammar::SetUp();
        doc.CurrentLanguage = u"English";
        Group(4, 2, u"Past");
        Group(4, 2, u"Other");
        // A bystander rule: both tests check that it is still there, so a correction written to or
        // deleted from the wrong group would show.
        SpelloutRule(2, u"Other", u"someone else's rule");
    }
    struct Rule {
        int position = -1, kind = 0;
        CString name, parsing, targetWord, comments;
    };
    // Rules are numbered from 1 within their group. The loader fills every output argument, but
    // only those the tests compare are kept in the Rule; the other locals just complete the call.
    Rule Load(const char16_t* group, int n)
    {
        Rule r;
        int modification = 0, status = 0;
        CString baseForm, morpheme, ruleParsing, comment, infix, commentFonts, nameFonts, topics, inputs, outputs;
        r.position = doc.LoadSpelloutRule(2, group, n, r.kind, r.name, modification, r.parsing, baseForm, morpheme,
                                          ruleParsing, comment, status, infix, r.targetWord, commentFonts, r.comments,
                                          nameFonts, topics, inputs, outputs, 1);
        return r;
    }
    int Rules(const char16_t* group) { return doc.CountRulesInGroup(4, 2, group, TRUE, CString()); }
};

}  // namespace

TEST_F(SuppletiveCorrection, CorrectionsGoToTheFormsGroupAndClearingTheLastRemovesTheRule)
{
    const CString entry = u"Past@A,^^";
    // No rule exists yet, so the old form "goed" is not looked for: the call creates the rule with
    // one layer for verb 7.
    ASSERT_TRUE(CSuppletiveCorrection::Apply(doc, entry, u"7", u"goed", u"went", FALSE, nullptr));
    Rule rule = Load(u"Past", 1);
    EXPECT_EQ(rule.kind, 5);
    EXPECT_EQ(rule.name, CString(u"  Suppletive Forms"));
    EXPECT_EQ(rule.parsing, CString(u"7>|<1|1|>|<2|200|Past@A,^^|went|~!!~"));
    EXPECT_EQ(rule.targetWord, CString(u"7,"));

    ASSERT_TRUE(CSuppletiveCorrection::Apply(doc, entry, u"9", u"eated", u"ate", FALSE, nullptr));
    // The old form must now be the stored "went", not the first "goed". The layer is changed where
    // it stands, so 7 stays ahead of 9 and the group still has one rule.
    ASSERT_TRUE(CSuppletiveCorrection::Apply(doc, entry, u"7", u"went", u"wended", FALSE, nullptr));
    EXPECT_EQ(Rules(u"Past"), 1);
    rule = Load(u"Past", 1);
    EXPECT_EQ(rule.parsing,
              CString(u"7>|<1|1|>|<2|200|Past@A,^^|wended|~!!~9>|<1|1|>|<2|200|Past@A,^^|ate|~!!~"));
    EXPECT_EQ(rule.targetWord, CString(u"7,9,"));

    // An empty new form clears the verb's layer. After 7 goes, the layer of 9 still holds the
    // rule; clearing 9 leaves no layer, and the rule is deleted.
    ASSERT_TRUE(CSuppletiveCorrection::Apply(doc, entry, u"7", u"wended", u"", FALSE, nullptr));
    ASSERT_TRUE(CSuppletiveCorrection::Apply(doc, entry, u"9", u"ate", u"", FALSE, nullptr));
    EXPECT_EQ(Rules(u"Past"), 0);
    EXPECT_EQ(Rules(u"Other"), 1);
}

TEST_F(SuppletiveCorrection, ACorrectionWithoutItsGroupOrItsOldFormIsRefused)
{
    // The answer is queued before the call, because the refusal shows a message box. The group
    // name "Future" is the part of the entry before the "@".
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(CSuppletiveCorrection::Apply(doc, u"Future@B,^^", u"7", u"goed", u"went", FALSE, nullptr));
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"There isn't a Verb spellout group named 'Future', so the corrected form can't "
                                   u"be stored. Please add that group first."});
    EXPECT_EQ(Rules(u"Other"), 1);
    EXPECT_EQ(Load(u"Other", 1).name, CString(u"someone else's rule"));

    ASSERT_TRUE(CSuppletiveCorrection::Apply(doc, u"Past@A,^^", u"7", u"goed", u"went", FALSE, nullptr));
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    // Verb 7 has "went" stored, so the old form "gone" doesn't match: one message appears and the
    // layer stays as it was.
    EXPECT_FALSE(CSuppletiveCorrection::Apply(doc, u"Past@A,^^", u"7", u"gone", u"wend", FALSE, nullptr));
    EXPECT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(Load(u"Past", 1).parsing, CString(u"7>|<1|1|>|<2|200|Past@A,^^|went|~!!~"));

    // Clearing a verb that has no suppletive form writes nothing.
    EXPECT_TRUE(CSuppletiveCorrection::Apply(doc, u"Past@A,^^", u"8", u"ran", u"", FALSE, nullptr));
    EXPECT_EQ(Load(u"Past", 1).targetWord, CString(u"7,"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
