// Deleting a phonetic feature takes its field out of the codes of the
// pronoun spellout rules' morphophonemic cells, as it does for the spellout
// rules, so that every code keeps naming the same features.
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/views/Development/GrammarTreeFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

// Saves two pronoun spellout rules in one group, deletes the first phonetic feature and reads both
// rules back from the document. The cells of one rule hold codes with comma-separated feature
// fields, which must lose their first field. The cells of the other hold letters, with commas and
// carets among them, and must come back unchanged.
class PronounSpelloutPhoneticRewriteTest : public GrammarTreeTest {};

TEST_F(PronounSpelloutPhoneticRewriteTest, DeletingAFeatureRewritesThePronounRulesCellsButNotTheirLetters)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_GE(m_doc->GetPhoneticFeatureCount(CString()), 1);
    constexpr int pronoun = 7, pronounSpellout = 2;
    CString group = m_doc->GetRuleGroupName(14, pronoun, 1, TRUE);
    if (group.IsEmpty()) {
        ASSERT_TRUE(m_doc->AddRuleGroup(14, pronoun, u"Pronoun changes", TRUE));
        group = m_doc->GetRuleGroupName(14, pronoun, 1, TRUE);
    }
    ASSERT_FALSE(group.IsEmpty());
    // Rule number -1 adds a rule, and the count taken straight after saving serves as its number,
    // so the new rule has to be the last of its group.
    const auto save = [&](const CString& parsing) {
        EXPECT_TRUE(m_doc->SaveSpelloutRule(-1, pronoun, group, 1, u"  cells", 3, parsing, u"", u"PL|", u"", u"  ",
            TRUE, u"", u"", u"", u"", u"", u"", u"", u"", pronounSpellout, TRUE));
        return m_doc->CountRulesInGroup(14, pronoun, group, TRUE, CString());
    };
    const int cells = save(u"0100|,c,||||^^#|||||^*||||,,v|");
    const int letters = save(u"0111a,b^^c,d^e");
    const auto parsingOf = [&](int n) {
        int kind = 0, modification = 0, status = 0;
        CString name, parsing, base, morpheme, form, comment, infix, target, fonts, tables, nameFonts, topics, in, out;
        m_doc->LoadSpelloutRule(pronoun, group, n, kind, name, modification, parsing, base, morpheme, form, comment,
            status, infix, target, fonts, tables, nameFonts, topics, in, out, pronounSpellout);
        return parsing;
    };
    // Checked before the deletion as well, so that a difference found later can only come from the
    // deletion.
    ASSERT_EQ(parsingOf(cells), u"0100|,c,||||^^#|||||^*||||,,v|");

    m_doc->DeletePhoneticFeature(m_doc->GetPhoneticFeatureName(1, CString()));
    // Without the first field ,c, becomes c, and ,,v becomes ,v.
    EXPECT_EQ(parsingOf(cells), u"0100|c,||||^^#|||||^*||||,v|") << "the boundary and the deletion stay";
    EXPECT_EQ(parsingOf(letters), u"0111a,b^^c,d^e") << "letters are no codes";
}

}  // namespace ZARN_UNITY_ID
}  // namespace
