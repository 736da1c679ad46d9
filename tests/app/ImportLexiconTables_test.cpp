// The Word tables that define a category's target features, its agreement
// with other words, its lexical forms and the place of adpositions in the
// noun phrase, imported into a project as the lexicon table import hands
// them on.
#include <gtest/gtest.h>

#include "shared/StructureSkeleton.h"
#include "tests/app/WordTablesFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Adds a generator of long value lists to the shared Word-table fixture. The tests build tables in
// memory with Tables, pass one to an import method of view, and read the project back column by
// column. Answers to message boxes are scripted before the import starts, because the boxes come
// up inside the import call.
class ImportLexiconTables : public WordTablesFixture {
protected:
    // Joins count distinct names with ", " and leaves no separator at the end: 3 gives "v0, v1,
    // v2". A count of zero gives an empty string.
    std::string ManyValues(int count)
    {
        std::string values;
        for (int i = 0; i < count; ++i)
            values += (i ? ", v" : "v") + std::to_string(i);
        return values;
    }
};

TEST(FeatureValueLetters, EachValueGetsALetterOfItsOwn)
{
    // One view serves all the cases, and "Singular" gets S in both of the first two, so a letter
    // taken in one call must not stay taken in the next.
    CSelectTargetLanguage view;
    // The result is a run of name/letter pairs, each closed by '|'. Blank entries between commas
    // yield no pair, and an empty cell yields an empty string, not a lone '|'.
    const struct {
        LPCTSTR names, values;
    } cases[] = {
        {u"Singular, Plural, Dual", u"Singular/S|Plural/P|Dual/D|"},
        // The other case of a taken letter, then the first free one.
        {u"Singular, Single, Simple", u"Singular/S|Single/s|Simple/a|"},
        // Characters outside the letters are passed over; digits are letters.
        {u"(near), +far, 1st", u"(near)/n|+far/f|1st/1|"},
        {u" , Near ,, Far", u"Near/N|Far/F|"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view.AssignFeatureValueLetters(c.names), c.values) << CString(c.names).ToUtf8();
}

TEST_F(ImportLexiconTables, AFeatureTableReplacesTheValuesOfAFeatureByNameAndAddsTheOthers)
{
    // "Number" exists beforehand with other values and a comment, so the import meets one feature
    // to replace next to those it has to add.
    AddRow(u"Testlang", u"Features_Target",
           {{u"SyntacticCategory", COleVariant(short(1))}, {u"FeatureName", COleVariant(u"Number")},
            {u"FeatureValues", COleVariant(u"Old/O|")}, {u"Comment", COleVariant(u"a note")}});
    const LPCTSTR tooMany = u"In the table named 'Noun Features', the feature 'Class' has more values than the 62 "
                            u"letters that name them.  The feature was not imported.";
    const LPCTSTR separator = u"In the table named 'Noun Features', the text 'Near/Far, Here' contains the "
                              u"character '/', which cannot be stored.  This row was not imported.";
    // These answers are tied to their texts, not to their order. The import shows the separator
    // message first, because "Distance" stands three rows above "Class".
    script.AnswerMessageBox(tooMany, IDOK);
    script.AnswerMessageBox(separator, IDOK);
    // The letters are 26 capitals, 26 small letters and 10 digits, 62 together, so ManyValues(63)
    // is the shortest list that must be refused.
    const auto tables = Tables({{{"Noun Features"},
                                 {"Gender", "Masculine, Feminine"},
                                 {"Distance", "Near/Far, Here"},
                                 {"Number", "Singular, Plural"},
                                 {"Empty", ""},
                                 {"Class", ManyValues(63)}}});
    // The 1 is the syntactic category the table belongs to. It has to match the category of the
    // seeded "Number" row, or that row would not be the one replaced.
    view.ImportFeatureTable(tables[0], 1);
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{separator, tooMany}));
    // "Number" keeps its place as the first row and "Gender" follows it. The two refused features
    // and the one with an empty value cell leave no row, and a refusal does not stop the rows
    // after it.
    EXPECT_EQ(Column(u"Features_Target", u"FeatureName"), (std::vector<CString>{u"Number", u"Gender"}));
    EXPECT_EQ(Column(u"Features_Target", u"FeatureValues"),
              (std::vector<CString>{u"Singular/S|Plural/P|", u"Masculine/M|Feminine/F|"}));
    // Replacing the values also clears the comment stored with the feature.
    EXPECT_EQ(Column(u"Features_Target", u"Comment")[0], u"");
}

TEST_F(ImportLexiconTables, AgreementRowsBecomeFeatureCopyingRulesAndABadCategoryRefusesTheTable)
{
    // One of the three rows in the first table becomes a rule. The second names no source
    // category, and the third ends before its fifth cell.
    const auto tables = Tables({{{"Verb Agreement Features"}, {"", "Noun", "Number, Person", "", "Number, Person"},
                                 {"", "", "Gender"}, {"", "Adjective", "Size"}},
                                {{"Adjective Agreement Features"}, {"", "Noun", "Number", "", "Number"},
                                 {"", "Nouns", "Gender", "", "Gender"}}});
    // The number is the category that receives the features, 2 for verbs here and 3 for adjectives
    // below. The category they are copied from is read from the row, where "Noun" is stored as 1.
    view.ImportAgreementTable(tables[0], 2, u"Verb Agreement Features");
    EXPECT_EQ(Column(u"Rules_FeatureCopying", u"RulesName"), std::vector<CString>{u"  Copy Number, Person from Nouns"});
    EXPECT_EQ(Column(u"Rules_FeatureCopying", u"GroupName"), std::vector<CString>{u"Generic"});
    EXPECT_EQ(Column(u"Rules_FeatureCopying", u"SourceSyntacticCategory")[0], u"1");
    // A '^' closes each item of a list, and the lists run parallel: two features bring two new
    // names, two column widths and two default values in the same order.
    EXPECT_EQ(Column(u"Rules_FeatureCopying", u"SourceFeature")[0], u"Number^Person^");
    EXPECT_EQ(Column(u"Rules_FeatureCopying", u"NewName")[0], u"Number^Person^");
    EXPECT_EQ(Column(u"Rules_FeatureCopying", u"ColumnWidth")[0], u"100^100^");
    EXPECT_EQ(Column(u"Rules_FeatureCopying", u"DefaultValue")[0], u"Source Unavailable^Source Unavailable^");
    // This field has no separator: two features give two dashes.
    EXPECT_EQ(Column(u"Rules_FeatureCopying", u"DefaultCharacters")[0], u"--");
    EXPECT_EQ(Column(u"Rules_FeatureCopying", u"Structure")[0], BuildStructureSkeleton(1, 2));

    // The row number leaves out the title row, so the row with "Nouns" is number 2.
    const LPCTSTR refusal = u"In the table named 'Adjective Agreement Features,' in row number 2, the Syntactic "
                            u"Category of the word that features will be copied from is 'Nouns.'  But this is not a "
                            u"recognized syntactic category.  Please enter one of the following: Noun, Verb, "
                            u"Adjective, Adverb, Adposition, Conjunction, or Particle.";
    script.AnswerMessageBox(refusal, IDOK);
    view.ImportAgreementTable(tables[1], 3, u"Adjective Agreement Features");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{refusal});
    // The refused table's first row, and the group it made, are undone.
    EXPECT_EQ(Column(u"Rules_FeatureCopying", u"SyntacticCategory"), std::vector<CString>{u"2"});
    EXPECT_EQ(doc.GetRuleGroupCount(1, 3, TRUE), 0);
}

// The second time, the store refuses each form name the category has, in
// its own words, and the rules stay one set.
TEST_F(ImportLexiconTables, AFormsTableImportedTwiceLeavesOneFormAndOneSetOfRules)
{
    // The ';' splits the "Plural" cell into two rules, so three rows give four rules. The bytes
    // after "Owner" are a curly apostrophe in UTF-8, which is stored as a plain one.
    const auto tables = Tables({{{"Noun Forms"},
                                 {"Plural", "Stem + '-s'; 'y'+'s'->'ie'+'s'"},
                                 {"Stem", "'ma-' + Stem"},
                                 {"Owner\xE2\x80\x99s", "Plural"}}});
    view.ImportFormsTable(tables[0], 1);
    EXPECT_TRUE(script.MessageTexts().empty());
    // The second run needs two answers, for "Plural" and "Owner's". "Stem" raises no message,
    // since its row adds a rule but no form name.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    view.ImportFormsTable(tables[0], 1);
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{u"There is already a form named 'Plural' in this syntactic category.  Please "
                                    u"specify a different name.",
                                    u"There is already a form named 'Owner's' in this syntactic category.  Please "
                                    u"specify a different name."}));
    EXPECT_EQ(Column(u"LexicalFormNames", u"FormName"), (std::vector<CString>{u"Plural", u"Owner's"}));
    EXPECT_EQ(Column(u"Rules_Lexical", u"FormName"),
              (std::vector<CString>{u"Plural", u"Plural", u"Stem", u"Owner's"}));
    // Index 1 is the rule from the part after the ';'. Its sounds, s, s, y and ie, stand at the
    // end of the stored text, separated by '^'.
    EXPECT_EQ(Column(u"Rules_Lexical", u"RulesParsing")[1], u"2111s^s^y^ie");
    // The hyphen in 'ma-' shows which side the affix attaches to and is not kept in the morpheme.
    EXPECT_EQ(Column(u"Rules_Lexical", u"Morpheme")[2], u"ma");
    // "Owner's" is built on another form, so the name of that form is stored as its base.
    EXPECT_EQ(Column(u"Rules_Lexical", u"BaseForm")[3], u"Plural");
}

TEST_F(ImportLexiconTables, TheAdpositionTypeTablePlacesAdpositionsOnceAndAgainAtTheSamePositions)
{
    // Category 5 is the adposition. "Type" already fills a slot, so the new feature's letter comes
    // one place later in the phrase rule, after six commas.
    AddRow(u"Testlang", u"Features_Target",
           {{u"SyntacticCategory", COleVariant(short(5))}, {u"FeatureName", COleVariant(u"Type")},
            {u"FeatureValues", COleVariant(u"Plain/p|")}});
    // Adding the feature gives the plain adposition item its comma.
    const CString expected = u"*0Conjoiners^5|,,,,,,I,|  %|Beginning of Phrase^*0Pre-Head Modifiers^5|,,,,,,|  %|^"
                             u"*0Head^1|,,|  %|Head^*0Post-Head Modifiers^&Post-Nominal||  ^5|,,,,,,F,|  %|End of "
                             u"Phrase^*0Phrase Final Punctuation^";
    // The tables differ in the second cell alone. With "x" the value Phrase Initial is listed
    // first, and without it Phrase Final is.
    const auto tables = Tables({{{"Adposition Type"}, {"", "x"}}, {{"Adposition Type"}, {"", ""}}});
    view.ImportAdpositionTypeTable(tables[0]);
    EXPECT_EQ(FeatureValues(5, u"Position in Phrase", TRUE), u"Phrase Initial/I|Phrase Final/F|");
    EXPECT_EQ(PhraseRule(101), expected);
    EXPECT_TRUE(script.MessageTexts().empty());
    // Again: the store says the feature is there, and its values change.
    const CString there = u"This syntactic category already has a feature named Position in Phrase.";
    script.AnswerMessageBox(there, IDOK);
    view.ImportAdpositionTypeTable(tables[1]);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{there});
    EXPECT_EQ(FeatureValues(5, u"Position in Phrase", TRUE), u"Phrase Final/F|Phrase Initial/I|");
    EXPECT_EQ(PhraseRule(101), expected);
    EXPECT_EQ(Column(u"Features_Target", u"FeatureName"), (std::vector<CString>{u"Type", u"Position in Phrase"}));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
