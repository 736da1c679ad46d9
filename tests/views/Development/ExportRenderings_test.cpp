// Rule parts stored as codes, rendered for the grammar export: phonetic
// tables, morphophonemic rules, table rules, structures, topics, references
// and stem lists.
#include "document/ReferenceUtils.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {
CString Rows(const CSystemDevelopmentView& view, int count)
{
    CString out;
    for (int i = 0; i < count; ++i)
        out += view.m_exportLines.GetAt(i) + u"\n";
    return out;
}
}  // namespace

TEST(ExportRenderings, PhoneticGroupsBecomeColumnsOfATable)
{
    CSystemDevelopmentView view;
    view.m_exportLines.SetSize(50);
    // Consonant and vowel show by their letter on the first row only; of
    // alternatives only the first value; an empty group is an empty column.
    int rows = view.FormatPhoneticRule(
        u"[Type = Consonant; \r\n\t\t\t\tVoicing = Voiced or Voiceless][][Type = Vowel; \r\n\t\t\t\tType = Vowel]", 0);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(view.m_exportLines.GetAt(0), u"C||V|");
    EXPECT_EQ(view.m_exportLines.GetAt(1), u"[Voiced]||[Vowel]|");
    EXPECT_EQ(view.m_exportLines.GetAt(2), u"|||");
    EXPECT_EQ(view.m_exportLines.GetAt(49), u"|||");

    // A group without its "]" still ends; a group longer than the table
    // grows it, the columns before it kept as empty cells.
    view.m_exportLines.RemoveAll();
    view.m_exportLines.SetSize(50);
    CString longGroup = u"[Height = High";
    for (int i = 1; i < 60; ++i)
        longGroup += u"; Height = High";
    EXPECT_EQ(view.FormatPhoneticRule(u"[Type = Vowel]" + longGroup, 0), 60);
    EXPECT_EQ(view.m_exportLines.GetSize(), 60);
    EXPECT_EQ(view.m_exportLines.GetAt(0), u"V|[High]|");
    EXPECT_EQ(view.m_exportLines.GetAt(59), u"|[High]|");
}

TEST(ExportRenderings, LiteralMorphophonemicRulesReadAsChangeAndEnvironment)
{
    CSystemDevelopmentView view;
    // Suffix rule with its own change and a stem change: no empty row between.
    EXPECT_EQ(view.FormatMorphophonemicRule(u"1111a^an^b^bb", 1), 2);
    EXPECT_EQ(Rows(view, 2), u"[a] -> [an] /       b _     \n"
                             u"[b] -> [bb] / _     [a]       (stem change)    \n");
    // Prefix rule: one empty row between the two blocks.
    EXPECT_EQ(view.FormatMorphophonemicRule(u"1111a^an^b^bb", 0), 3);
    EXPECT_EQ(CString(view.m_exportLines.GetAt(0)).TrimRight(), u"[a] -> [an] / _     b");
    EXPECT_EQ(CString(view.m_exportLines.GetAt(1)).Trim(), u"");
    EXPECT_EQ(CString(view.m_exportLines.GetAt(2)).TrimRight(), u"[b] -> [bb] / _");
    // Only the affix change.
    EXPECT_EQ(view.FormatMorphophonemicRule(u"1011i^e^#^", 1), 1);
    EXPECT_EQ(view.m_exportLines.GetAt(0), u"[i] -> [e] /     # _     ");
    // Flags outside 0 and 1 leave their step out; nothing at all gives no rows.
    EXPECT_EQ(view.FormatMorphophonemicRule(u"0000", 1), 0);
    EXPECT_EQ(view.FormatMorphophonemicRule(u"", 0), 0);
}

TEST(ExportRenderings, TableRulesGiveOneAlignedRowPerCall)
{
    CSystemDevelopmentView view;
    const CString table = u"old>|<2|3|Singular@1|Plural|x|y|First@a|y|Second|y|Third|a|b|c|d|e|f|";
    EXPECT_EQ(view.ExportTableRule(table, 0, 0, 1, 1), u"            First    Second    Third    ");
    EXPECT_EQ(view.ExportTableRule(table, 0, 1, 1, 1), u"Singular    -a       -b        -c       ");
    EXPECT_EQ(view.ExportTableRule(table, 0, 2, 1, 1), u"Plural      -d       -e        -f       ");
    EXPECT_EQ(view.ExportTableRule(table, 0, 3, 1, 1), u"");
    EXPECT_EQ(view.ExportTableRule(table, 0, 0, 1, 0),
              u"<th>            </th><th>First    </th><th>Second    </th><th>Third    </th>");
    EXPECT_EQ(view.ExportTableRule(table, 0, 1, 0, 0),
              u"<td>Singular    </td><td>a-       </td><td>b-        </td><td>c-       </td>");
    EXPECT_EQ(view.ExportTableRule(table, 0, 1, 2, 1), u"Singular    -a-      -b-       -c-      ");
    EXPECT_EQ(view.ExportTableRule(u"1|1|<R>|x|y|<C>|a&b|", 0, 1, 9, 0), u"<td>&lt;R&gt;    </td><td>a&amp;b    </td>");
    // Counts larger than the stored cells end with the text.
    EXPECT_EQ(view.ExportTableRule(u"99999|99999|r|", 0, 3, 9, 1), u"");
}

class ExportRenderingsTest : public DevelopmentViewTest {};

TEST_F(ExportRenderingsTest, InputStructuresSplitIntoConstituents)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    view->m_ruleStructure = u"house~|N-AB~|5\r\n[~|n-~|6\r\n0----x~|v-~|7\r\n.~|V-~|8-*-other~|N-~|9";
    view->ParseInputStructure();
    EXPECT_EQ(view->m_ruleStructure, u"house~|N-AB~|5\r\n[~|n-~|6\r\n0----x~|v-~|7\r\n.~|V-~|8");
    ASSERT_EQ(view->m_structureTokenCount, 4);
    EXPECT_EQ(view->m_structureConcepts.GetAt(0), u"house");
    EXPECT_EQ(view->m_structureFeatureLabels.GetAt(0), u"N-AB");
    EXPECT_EQ(view->m_structureTargets.GetAt(0), u"5");
    EXPECT_EQ(view->m_structureTargets.GetAt(1), u"-1") << "a phrase is no target word";
    EXPECT_EQ(view->m_structureTargets.GetAt(2), u"7") << "a concept marked 0---- keeps its target";
    EXPECT_EQ(view->m_structureTargets.GetAt(3), u"8");
    EXPECT_EQ(view->m_structureTargets.GetAt(4), u"-1");
    EXPECT_EQ(view->FormatTokenFeatures(-1), u"");
    EXPECT_EQ(view->FormatTokenFeatures(4), u"");
    EXPECT_EQ(view->FormatTokenFeatures(1), u"") << "no features describe to nothing, not to ()";
}

TEST_F(ExportRenderingsTest, StructuresReadAsCategoryAndValueNames)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    const CString source(u',', m_doc->GetFeatureCount(1, FALSE, CString()));
    EXPECT_EQ(view->FormatStructureForExport(u""), u"");
    EXPECT_EQ(view->FormatStructureForExport(u"&the|1|"), u"the");
    EXPECT_EQ(view->FormatStructureForExport(u"5|"), u"Adposition");
    EXPECT_EQ(view->FormatStructureForExport(u"99|"), u"");
    // Target features of nouns: Gender, Noun Type, Plural Form.
    EXPECT_EQ(view->FormatStructureForExport(u"1|" + source + u"MF|rest"), u"Noun -  Masculine or Feminine");
    EXPECT_EQ(view->FormatStructureForExport(u"1|" + source + u"M!F"), u"Noun -  Masculine and NOT Feminine");
    EXPECT_EQ(view->FormatStructureForExport(u"1|" + source + u"!N,P,I"), u"Noun -  NOT Neuter, Proper, Irregular");
    EXPECT_EQ(view->FormatStructureForExport(u"101|" + source + u",P*"), u"NP - Noun:  Proper");

    // Segment cells: five bracketed descriptions, right to left unless forward.
    EXPECT_EQ(view->FormatRuleCells(u"||||", TRUE), u"[][][][][]");
    const CString forward = view->FormatRuleCells(u"V||||", TRUE);
    ASSERT_EQ(forward.Right(8), u"[][][][]");
    const CString first = forward.Left(forward.GetLength() - 8);
    EXPECT_EQ(view->FormatRuleCells(u"V||||", FALSE), u"[][][][]" + first);
    EXPECT_EQ(first, u"[Syllabic = Vowel]");

    // A suffix rule in segment cells: affix change, environment, then the
    // stem change with the affix as its environment (blanks left out here).
    ASSERT_EQ(view->FormatMorphophonemicRule(u"1100V||||^V||||^V||||^", 1), 2);
    CString row0 = view->m_exportLines.GetAt(0), row1 = view->m_exportLines.GetAt(1);
    row0.Remove(u' ');
    row1.Remove(u' ');
    EXPECT_EQ(row0, u"[Vowel]->[Vowel]/[Vowel]_");
    EXPECT_EQ(row1, u"[Vowel]->/_[Vowel](stemchange)");
}

TEST_F(ExportRenderingsTest, AWrittenOutAffixChangeKeepsTheEnvironmentColumnsAligned)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->SavePhoneticFeature(u"Voicing", u"Voiced/v|Voiceless/u|", u"", u"");
    // A prefix change written out, before a segment described by two
    // features: the second feature stands under the first, not under the
    // change.
    ASSERT_EQ(view->FormatMorphophonemicRule(u"1001a^an^V,v,||||^", 0), 2);
    const CString row0 = view->m_exportLines.GetAt(0), row1 = view->m_exportLines.GetAt(1);
    EXPECT_EQ(row0.Left(16), u"[a] -> [an] / _ ") << row0.ToUtf8();
    const int vowel = row0.Find(u"[Vowel]");
    ASSERT_GT(vowel, 0) << row0.ToUtf8();
    EXPECT_EQ(row1.Find(u"[Voiced]"), vowel) << row0.ToUtf8() << "\n" << row1.ToUtf8();
}

TEST_F(ExportRenderingsTest, TopicKeysAndTheTopicsTheExportLists)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->SetRuleTopics(u"|Plurals/k1|Order/k2|Bare|");
    EXPECT_EQ(view->GetGrammarTopicKey(1), u"");
    EXPECT_EQ(view->GetGrammarTopicKey(2), u"k1");
    EXPECT_EQ(view->GetGrammarTopicKey(4), u"Bare");
    EXPECT_EQ(view->GetGrammarTopicKey(9), u"Bare");
    m_doc->SetRuleTopics(u"");
    EXPECT_EQ(view->GetGrammarTopicKey(1), u"");

    // An inactive spellout rule lists k1; a find/replace rule lists k2.
    ASSERT_TRUE(m_doc->AddRuleGroup(4, 3, u"Degree", TRUE));
    m_doc->SaveSpelloutRule(-1, 3, u"Degree", 0, u"Add er", 1, u"", u"Stem", u"er", u"", u"", FALSE, u"", u"", u"",
                            u"", u"", u"k0|k1", u"", u"", 1, FALSE);
    m_doc->AddFindReplaceRule(-1, u"Punctuation", u"Dashes", u"0", u"--", u"-", u"", u"", TRUE, u"", u"k2", u"", 1);
    EXPECT_FALSE(view->IsGrammarTopicUsed(u"k1", FALSE));
    EXPECT_TRUE(view->IsGrammarTopicUsed(u"k1", TRUE));
    EXPECT_FALSE(view->IsGrammarTopicUsed(u"k", TRUE)) << "keys match whole";
    EXPECT_FALSE(view->IsGrammarTopicUsed(u"k2", TRUE)) << "find/replace rules are not exported";
}

TEST_F(ExportRenderingsTest, ReferencesAreSummedUpAndStemsListed)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->FormatReferenceSummary(4, 1, u"Number", 2), u"");
    // Entries "type,book,chapter,verse^"; the text stops with "..." once it
    // is longer than 49 characters.
    m_doc->SetRuleReferences(4, 1, u"Number", 2, 8, 1, 1, 0, TRUE);
    CString references = m_doc->GetRuleReferences(4, 1, u"Number", 2, TRUE);
    const int type = _ttoi(references);
    auto ruth = [&](int verse) { return CReferenceUtils::FormatReference(8, 1, verse, type, m_doc.get()); };
    EXPECT_EQ(view->FormatReferenceSummary(4, 1, u"Number", 2), ruth(1));
    for (int verse = 2; verse <= 20; ++verse)
        m_doc->SetRuleReferences(4, 1, u"Number", 2, 8, 1, verse, 0, TRUE);
    CString expected;
    for (int verse = 1; expected.GetLength() <= 49; ++verse)
        expected += ruth(verse) + u", ";
    EXPECT_EQ(view->FormatReferenceSummary(4, 1, u"Number", 2), expected + u"...");

    EXPECT_EQ(view->FormatTargetStemList(1, u"11,999,6,"), u"man, husband");
    EXPECT_EQ(view->FormatTargetStemList(1, u""), u"");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
