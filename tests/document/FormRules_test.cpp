// The tags a Morphophonemic rule can be restricted to: those of the affix
// rules of one lexical form or spellout group.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class FormRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        doc.CurrentLanguage = u"English";
    }
    void AddRule(LPCTSTR table, LPCTSTR keyField, short category, LPCTSTR key, short kind, short modification,
                 LPCTSTR tag)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        CDaoRecordset& rs = *doc.CurrentRecordset;
        rs.AddNew();
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(category));
        rs.SetFieldValue(keyField, COleVariant(key));
        rs.SetFieldValue(u"RuleType", COleVariant(kind));
        rs.SetFieldValue(u"Modification", COleVariant(modification));
        rs.SetFieldValue(CString(table) == u"Rules_Lexical" ? u"ExtraMorpheme" : u"Parsing", COleVariant(tag));
        rs.Update();
    }
    void Spellout(short category, LPCTSTR group, short kind, short modification, LPCTSTR tag)
    {
        AddRule(u"Rules_Spellout", u"GroupName", category, group, kind, modification, tag);
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(FormRules, TheTagsOfAGroupsOrAFormsAffixRulesOfOneModificationEachOnce)
{
    Spellout(1, u"Boy's", 0, 1, u"PL");
    Spellout(1, u"Boy's", 3, 1, u"TBL");
    Spellout(1, u"Boy's", 0, 1, u"PL");        // listed once
    Spellout(1, u"Boy's", 0, 5, u"CIRC");      // a circumfix is also a prefix and a suffix
    Spellout(1, u"Boy's", 3, 5, u"TCIRC");     // ... in a table too, after the table rules of the kind
    Spellout(1, u"Boy's", 0, 0, u"PRE");
    Spellout(1, u"Boy's", 0, 2, u"");          // no tag
    Spellout(1, u"Boy's", 1, 1, u"MORPH");     // not an affix rule
    Spellout(1, u"Boy's", 2, 1, u"SEL");
    Spellout(1, u"Other", 0, 1, u"ELSEWHERE");
    Spellout(2, u"Boy's", 0, 1, u"VERB");
    AddRule(u"Rules_Lexical", u"FormName", 2, u"Past", 0, 1, u"PST");
    AddRule(u"Rules_Lexical", u"FormName", 2, u"Past", 0, 2, u"INF");
    const struct {
        int kind, category;
        const char16_t* name;
        int modification;
        const char16_t* tags;
    } cases[] = {
        // Simple rules, their circumfixes, table rules, their circumfixes.
        {2, 1, u"Boy's", 1, u"PL|CIRC|TBL|TCIRC|"},
        // Without table prefix rules no table circumfix is looked at.
        {2, 1, u"Boy's", 0, u"PRE|CIRC|"},
        {2, 1, u"Boy's", 5, u"CIRC|TCIRC|"},
        {2, 1, u"Boy's", 2, u""},
        {2, 1, u"Other", 1, u"ELSEWHERE|"},
        {2, 1, u"Boy's' OR ''='", 1, u""},
        {1, 2, u"Past", 1, u"PST|"},
        {1, 2, u"Past", 2, u"INF|"},
        {1, 1, u"Past", 1, u""},
        {3, 1, u"Boy's", 1, u"PL|CIRC|TBL|TCIRC|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.GetAffixTags(c.kind, c.category, c.name, c.modification), CString(c.tags))
            << c.kind << " " << CString(c.name).ToUtf8() << " " << c.modification;
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
