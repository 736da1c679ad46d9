// Feature copying rule rows and the copied features they give a category,
// feature collapsing rows and feature setting rule rows.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Runs against copies of prebuilt databases, so a test may write to them freely. Rules are
// addressed in two ways: by table position, counted from 0, and by number within a category and
// group, counted from 1.
class FeatureCopyingRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sample project is copied under the name Test, the language that the tests make
        // current and open by name.
        folder.CopyBuilt("Sample.mdb", "Test.mdb");
        // Feature setting rules are stored in this second database, not in the language's own.
        folder.CopyBuilt("Ontology.mdb");
        doc.CurrentLanguage = u"Test";
    }
    // Position -1 appends a rule and a position from 0 upwards overwrites that row. The source
    // category is fixed at 2 and the remaining texts are blank, so a test varies just what decides
    // which features are copied.
    void Save(int position, int category, const CString& group, const CString& name, const CString& sourceFeature,
              BOOL status)
    {
        doc.SaveFeatureCopyingRule(position, category, group, name, 2, sourceFeature, u"", u"", u"", u"", status, u"",
                                   u"", u"", u"", u"", 0, u"");
    }
    // Reads the stored column directly, so a check does not depend on the load methods being
    // tested. The failed expectation does not stop the helper, so a wrong table or position is
    // reported before the read is tried.
    COleVariant Field(const CString& database, const CString& table, int position, LPCTSTR field)
    {
        EXPECT_TRUE(doc.OpenDatabase(database) && doc.OpenRuleRowAt(table, position));
        return doc.CurrentRecordset->GetFieldValue(field);
    }
    // Writes one column behind the document's save methods, to plant values that those methods
    // would not store themselves.
    void SetField(const CString& table, int position, LPCTSTR field, const COleVariant& value)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenRuleRowAt(table, position));
        // DAO needs Edit before a field of an existing row is changed, and the change is stored
        // only by Update.
        doc.CurrentRecordset->Edit();
        // A null value goes through a call of its own instead of being passed on as a variant.
        if (value.IsNull())
            doc.CurrentRecordset->SetFieldValueNull(field);
        else
            doc.CurrentRecordset->SetFieldValue(field, value);
        doc.CurrentRecordset->Update();
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// Saving a rule over itself must keep its values but clear its References and reset
// LoadedRuleType, since both describe the rule as it was before the save.
TEST_F(FeatureCopyingRules, ARuleIsReadBackAsSaved)
{
    // Takes position 0, so the rule under test sits at position 1 and is number 2 of its group.
    // The two ways of counting then give different numbers and cannot be confused.
    Save(-1, 1, u"Agreement", u"other", u"Time^", TRUE);
    doc.SaveFeatureCopyingRule(-1, 1, u"Agreement", u"number", 2, u"Number^", u"s1>|<", u"Verb Number^", u"comment",
                               u"cf", FALSE, u"nf", u"80^", u"S", u"SS", u"topics", 1, u"out");
    // Plants a reference, so the empty value found after the second save shows that the save
    // cleared it.
    SetField(u"Rules_FeatureCopying", 1, u"References", COleVariant(u"4,8,1,1^"));
    // Marks the rules of type 1 as loaded; the save below must set this back to 0.
    doc.LoadedRuleType = 1;
    doc.SaveFeatureCopyingRule(1, 1, u"Agreement", u"number", 2, u"Number^", u"s1>|<", u"Verb Number^", u"comment",
                               u"cf", FALSE, u"nf", u"80^", u"S", u"SS", u"topics", 1, u"out");
    EXPECT_EQ(doc.LoadedRuleType, 0);
    EXPECT_EQ(Field(u"Test", u"Rules_FeatureCopying", 1, u"References"), COleVariant(u""));

    CString name, sourceFeature, structure, newName, comment, commentFonts, nameFonts, width, defaultValue,
        defaultCharacters, topics, output;
    // The outputs start at 9, a value the rule does not hold, so an output that is never filled in
    // fails its check.
    int sourceCategory = 9, typeOfRule = 9;
    BOOL status = 9;
    // Asks for rule 2 of the group and gets back 1, its position in the table.
    EXPECT_EQ(doc.LoadFeatureCopyingRule(1, u"Agreement", 2, name, sourceCategory, sourceFeature, structure, newName,
                                         comment, commentFonts, status, nameFonts, width, defaultValue,
                                         defaultCharacters, topics, typeOfRule, output, u""),
              1);
    EXPECT_EQ(name, CString(u"number"));
    EXPECT_EQ(sourceCategory, 2);
    EXPECT_EQ(sourceFeature, CString(u"Number^"));
    EXPECT_EQ(structure, CString(u"s1>|<"));
    EXPECT_EQ(newName, CString(u"Verb Number^"));
    EXPECT_EQ(comment, CString(u"comment"));
    EXPECT_EQ(commentFonts, CString(u"cf"));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(nameFonts, CString(u"nf"));
    EXPECT_EQ(width, CString(u"80^"));
    EXPECT_EQ(defaultValue, CString(u"S"));
    EXPECT_EQ(defaultCharacters, CString(u"SS"));
    EXPECT_EQ(topics, CString(u"topics"));
    EXPECT_EQ(typeOfRule, 1);
    EXPECT_EQ(output, CString(u"out"));

    // The group has rules 1 and 2, so 0 and 3 fall just outside at either end. Both return -1 and
    // leave the name as the caller set it.
    for (int n : {0, 3}) {
        name = u"kept";
        EXPECT_EQ(doc.LoadFeatureCopyingRule(1, u"Agreement", n, name, sourceCategory, sourceFeature, structure,
                                             newName, comment, commentFonts, status, nameFonts, width, defaultValue,
                                             defaultCharacters, topics, typeOfRule, output, u""),
                  -1);
        EXPECT_EQ(name, CString(u"kept"));
    }
    EXPECT_TRUE(script.Messages().empty());
}

// The count is the running total of caret-terminated items over the category's rules that are on.
// An empty list has no items, while a lone caret has one empty item.
TEST_F(FeatureCopyingRules, CopiedFeaturesAreTheItemsOfTheRulesThatAreOn)
{
    const struct {
        const char16_t* sourceFeature;
        BOOL status;
        int count;  // the category's count after this rule was added
    } rules[] = {
        {u"Time^Aspect^", TRUE, 2},
        {u"Mood^Person", TRUE, 4},   // the last "^" may be missing
        {u"Number^", FALSE, 4},      // off: copies nothing
        {u"", TRUE, 4},
        {u"^", TRUE, 5},             // one empty item
    };
    for (const auto& r : rules) {
        Save(-1, 3, u"G", u"r", r.sourceFeature, r.status);
        EXPECT_EQ(doc.CountCopiedFeatures(3), r.count) << CString(r.sourceFeature).ToUtf8();
    }
    // Category 4 has no rules, so the rules of category 3 must not be counted for it.
    EXPECT_EQ(doc.CountCopiedFeatures(4), 0);

    CString comment = u"x", fonts = u"x";
    // The comment goes on the row at position 1. The first rule supplies copied features 1 and 2,
    // so feature 3, Mood, belongs to this second rule and must find its comment.
    SetField(u"Rules_FeatureCopying", 1, u"Comment", COleVariant(u"second rule"));
    doc.GetFeatureCopyingRuleComment(3, 3, comment, fonts);
    EXPECT_EQ(comment, CString(u"second rule"));
    // Five features are copied in all, so 6 is past the end and the old comment must be cleared,
    // not kept.
    doc.GetFeatureCopyingRuleComment(3, 6, comment, fonts);
    EXPECT_EQ(comment, CString());
}

// A project of its own: the verb has five source features and two target
// features; the noun receives copied features from rules that are on.
class CopiedFeatureDescriptions : public ::testing::Test {
protected:
    // The tables hold just the columns listed here. Row order matters, because a feature's number
    // is its place among the rows of its category.
    void SetUp() override
    {
        folder.Write(R"(database "Desc.mdb"
table Features_Source
  ID Counter
  SyntacticCategory Integer
  FeatureName Text(255)
  rows SyntacticCategory, FeatureName
    2, "Time"
    2, "Aspect"
    2, "Mood"
    2, "Polarity"
    2, "Voice"
    1, "Number"
table Features_Target
  ID Counter
  SyntacticCategory Integer
  FeatureName Text(255)
  rows SyntacticCategory, FeatureName
    2, "Evidential"
    2, "Tense"
    2, "Person"
table Rules_FeatureCopying
  ID Counter
  SyntacticCategory Integer
  GroupName Text(255)
  Status YesNo default true
  Comment Memo
  CommentFonts Memo
  SourceSyntacticCategory Integer
  SourceFeature Memo
  NewName Memo
  ColumnWidth Memo
  rows SyntacticCategory, Status, SourceSyntacticCategory, SourceFeature, NewName, ColumnWidth
    1, false, 2, "Voice^", "Off^", "1^"
    1, true, 2, "Mood^", "Verb Mood^", "40^"
    1, true, 2, "Aspect^Person^", "Verb Aspect^Verb Person^", "50^60^"
    1, true, 1, "Number!Plural^", "Plural^", "70^"
    1, true, 0, "Time^", "None^", "80^"
    1, true, 2, "Unknown^", "U^", "90^"
)");
        doc.CurrentLanguage = u"Desc";
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// Copied features are numbered across the rules that are on, in row order, so the Voice rule,
// which is off, takes no number. Items of SourceFeature, NewName and ColumnWidth belong together
// by their place in each list.
TEST_F(CopiedFeatureDescriptions, EachCopiedFeatureNamesItsSourceFeature)
{
    // The description reads category/feature/new name/width. It numbers target features on from
    // the source features, so Person, the third target feature, is 5 + 3 = 8, while the separate
    // parts give it as 3 with isTarget set.
    const struct {
        int n;
        const char16_t* description;
        int sourceCategory, featureNumber, isTarget;
    } cases[] = {
        {1, u"2/3/Verb Mood/40", 2, 3, 0},
        {2, u"2/2/Verb Aspect/50", 2, 2, 0},    // first item of the second rule that is on
        {3, u"2/8/Verb Person/60", 2, 3, 1},    // a target feature: after the five source features
        {4, u"1/1/Plural/70", 1, 1, 0},         // "Number!" is the feature Number
        {5, u"", 0, 0, 0},                      // copied from no category
        {6, u"", 0, 0, 0},                      // a feature the category lacks
        {7, u"", 0, 0, 0},                      // past the last copied feature
        {0, u"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doc.DescribeCopiedFeature(1, c.n, u""), CString(c.description)) << c.n;
        // Starting from 9 shows that the cases without a source feature really write zeros.
        int sourceCategory = 9, featureNumber = 9, isTarget = 9;
        CString newName = u"x", width = u"x";
        doc.GetFeatureCopyingRuleParts(1, c.n, sourceCategory, featureNumber, isTarget, newName, width, u"Desc");
        EXPECT_EQ(sourceCategory, c.sourceCategory) << c.n;
        EXPECT_EQ(featureNumber, c.featureNumber) << c.n;
        EXPECT_EQ(isTarget, c.isTarget) << c.n;
    }
    int sourceCategory = 9, featureNumber = 9, isTarget = 9;
    CString newName = u"x", width = u"x";
    // Feature 3 is the second item of its rule, so it must take the second name and the second
    // width, not the first of each.
    doc.GetFeatureCopyingRuleParts(1, 3, sourceCategory, featureNumber, isTarget, newName, width, u"");
    EXPECT_EQ(newName, CString(u"Verb Person"));
    EXPECT_EQ(width, CString(u"60"));
    // A negative number is treated like 0: the numbers become zero and both texts, still holding
    // the values of the call before, are emptied.
    doc.GetFeatureCopyingRuleParts(1, -1, sourceCategory, featureNumber, isTarget, newName, width, u"");
    EXPECT_EQ(sourceCategory + featureNumber + isTarget, 0);
    EXPECT_EQ(newName + width, CString());
    EXPECT_TRUE(script.Messages().empty());
}

// The rules whose feature strings follow the copied features: a clitic rule
// of the noun phrase, whose Features hold one field per position.
class DependentFeatureStrings : public FeatureCopyingRules {
protected:
    // The base set-up must come first, because the feature count is read from the databases it
    // copies.
    void SetUp() override
    {
        FeatureCopyingRules::SetUp();
        sourceFeatures = doc.GetFeatureCount(101, FALSE, u"");
        CString fields;
        // Each field holds its own index, so a field that is lost, moved or doubled shows up in
        // the comparison. The ten fields past the source features are the ones that must shift
        // when copied features come and go.
        for (int i = 0; i < sourceFeatures + 10; ++i)
            fields += (i ? u"," : u"") + Number(i);
        doc.WriteCliticRule(-1, 101, u"C", u"clitic", 0, u"ka", u"", fields, u"", u"", u"", TRUE, FALSE, u"", u"",
                            TRUE);
        // The rewrite visits the rules of the groups it knows.
        ASSERT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenTableRecordset(u"Rules_Groups"));
        CDaoRecordset& rs = *doc.CurrentRecordset;
        // Registers the clitic rule's group, repeating the category 101 and group name C given
        // above. Without this row the rewrite would not reach the rule and its string would stay
        // unchanged.
        rs.AddNew();
        rs.SetFieldValue(u"RuleType", COleVariant(short(6)));
        rs.SetFieldValue(u"SyntacticCategory", COleVariant(short(101)));
        rs.SetFieldValue(u"GroupName", COleVariant(u"C"));
        rs.Update();
        original = fields;
    }
    static CString Number(int i)
    {
        CString text;
        text.Format(u"%d", i);
        return text;
    }
    // The original fields with `count` empty ones after the source features.
    CString WithEmptyFields(int count) const
    {
        CString fields;
        for (int i = 0; i < sourceFeatures + 10; ++i) {
            // The extra commas go in just before the first field that follows the source features.
            // With 3 source features and a count of 2, "0,1,2,3" becomes "0,1,2,,,3", which has
            // two empty fields before the 3.
            if (i == sourceFeatures)
                for (int k = 0; k < count; ++k)
                    fields += u",";
            fields += (i ? u"," : u"") + Number(i);
        }
        return fields;
    }
    // Reads row 0, the clitic rule written in SetUp. The text is copied into the returned string
    // before the temporary variant that owns it is destroyed.
    CString CliticFeatures() { return Field(u"Test", u"Rules_Clitic", 0, u"Features").bstrVal; }
    int sourceFeatures = 0;
    CString original;
};

// The steps build on each other: each save starts from the string the previous one left. What
// moves the fields is the change in the number of items a rule contributes, where a rule that is
// off contributes none.
TEST_F(DependentFeatureStrings, FollowTheFeaturesARuleCopiesWhileItIsOn)
{
    Save(-1, 101, u"Agree", u"r", u"A^B^", TRUE);
    EXPECT_EQ(CliticFeatures(), WithEmptyFields(2)) << "a new rule that is on adds its positions";
    Save(0, 101, u"Agree", u"r", u"A^B^", TRUE);
    EXPECT_EQ(CliticFeatures(), WithEmptyFields(2)) << "the same items move nothing";
    Save(0, 101, u"Agree", u"r", u"A^B^", FALSE);
    EXPECT_EQ(CliticFeatures(), original) << "switched off, the rule's positions go";
    // The list grows from two items to three while the rule is off, so the next step must insert
    // three fields, not just the one added here.
    Save(0, 101, u"Agree", u"r", u"A^B^C^", FALSE);
    EXPECT_EQ(CliticFeatures(), original) << "a rule that is off occupies nothing";
    Save(0, 101, u"Agree", u"r", u"A^B^C^", TRUE);
    EXPECT_EQ(CliticFeatures(), WithEmptyFields(3));
    // Dropping from three items to one takes out two fields and keeps the third.
    Save(0, 101, u"Agree", u"r", u"A^", TRUE);
    EXPECT_EQ(CliticFeatures(), WithEmptyFields(1));
    // Appends a second rule that is off; the one field of the first rule must stay as it is.
    Save(-1, 101, u"Agree", u"off", u"X^Y^", FALSE);
    EXPECT_EQ(CliticFeatures(), WithEmptyFields(1));
    EXPECT_TRUE(script.Messages().empty());
}

// The category and the feature name together identify a row. The name with an apostrophe checks
// that a quote inside it does not break the lookup.
TEST_F(FeatureCopyingRules, CollapsingRulesKeepOneRowPerCategoryAndFeature)
{
    EXPECT_EQ(doc.GetFeatureCollapsingRules(1, u"Number", u""), CString());
    doc.SetFeatureCollapsingRules(1, u"Number", u"D>P");
    doc.SetFeatureCollapsingRules(1, u"Person's", u"1>3");
    // Repeats the key of the first write, so D>S replaces D>P and the table ends with two rows,
    // not three.
    doc.SetFeatureCollapsingRules(1, u"Number", u"D>S");
    EXPECT_EQ(doc.GetFeatureCollapsingRules(1, u"Number", u""), CString(u"D>S"));
    EXPECT_EQ(doc.GetFeatureCollapsingRules(1, u"Person's", u"Test"), CString(u"1>3"));
    EXPECT_EQ(doc.GetFeatureCollapsingRules(2, u"Number", u""), CString());
    ASSERT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenTableRecordset(u"Rules_FeatureCollapsing"));
    EXPECT_EQ(doc.CurrentRecordset->GetRecordCount(), 2);
    EXPECT_TRUE(script.Messages().empty());
}

// Answers are kept once read, so they must not be mixed up between keys and must not outlive a
// write. The two rows differ in both category and feature, and the crossed pairs, such as category
// 1 with Person's, must stay empty.
TEST_F(FeatureCopyingRules, CollapsingRulesAskedAgainFollowEveryWrite)
{
    doc.SetFeatureCollapsingRules(1, u"Number", u"D>P");
    doc.SetFeatureCollapsingRules(2, u"Person's", u"1>3");
    const CString none;
    // Asked in one order, again in that order (answered from what was kept),
    // then in another.
    const struct {
        int category;
        CString feature;
        CString rules;
    } asked[] = {{1, u"Number", u"D>P"}, {1, u"Person's", none}, {2, u"Person's", u"1>3"}, {2, u"Number", none},
                 {1, u"Number", u"D>P"}, {1, u"Person's", none}, {2, u"Person's", u"1>3"}, {2, u"Number", none},
                 {2, u"Person's", u"1>3"}, {1, u"Number", u"D>P"}, {2, u"Number", none}, {1, u"Person's", none}};
    for (std::size_t i = 0; i < std::size(asked); ++i)
        EXPECT_EQ(doc.GetFeatureCollapsingRules(asked[i].category, asked[i].feature, u""), asked[i].rules)
            << "asked " << i;
    // A kept answer is returned as a pointer, and null means that nothing is kept for that key.
    EXPECT_NE(doc.KeptFeatureCollapsingRules(1, u"Number", u"Test"), nullptr);
    doc.SetFeatureCollapsingRules(1, u"Number", u"D>S");
    // The write must drop the kept D>P at once; otherwise the next question would still be
    // answered with it.
    EXPECT_EQ(doc.KeptFeatureCollapsingRules(1, u"Number", u""), nullptr);
    EXPECT_EQ(doc.GetFeatureCollapsingRules(1, u"Number", u""), CString(u"D>S"));
    // The rule of the other category was not written, and must still read the same after the kept
    // answers changed.
    EXPECT_EQ(doc.GetFeatureCollapsingRules(2, u"Person's", u"Test"), CString(u"1>3"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(FeatureCopyingRules, FeatureSettingRulesLiveInTheOntologyWhateverTheSourceText)
{
    doc.CurrentSourceTextType = 0;
    // The three saves take positions 0, 1 and 2. The rule of group Other lies between the two of
    // group Set, so the second rule of Set is at position 2.
    doc.SaveFeatureSettingRule(-1, u"Set", u"first", u"the", 0, 0, 1, u"", u"", u"", TRUE);
    doc.SaveFeatureSettingRule(-1, u"Other", u"elsewhere", u"a", 0, 0, 1, u"", u"", u"", TRUE);
    doc.SaveFeatureSettingRule(-1, u"Set", u"second", u"of", 1, 2, 3, u"very", u"AB", u"c", FALSE);
    // Saving a feature copying rule resets this value, but saving a feature setting rule must
    // leave it alone.
    doc.LoadedRuleType = 18;
    doc.SaveFeatureSettingRule(2, u"Set", u"second", u"of", 1, 2, 3, u"very", u"AB", u"c", FALSE);
    EXPECT_EQ(doc.LoadedRuleType, 18) << "the loader reads no feature setting rules";
    // Opening Ontology by name proves where the row was stored, although the current language is
    // Test.
    EXPECT_EQ(Field(u"Ontology", u"Rules_FeatureSetting", 2, u"SyntacticCategory"), COleVariant(short(1)));
    EXPECT_EQ(Field(u"Ontology", u"Rules_FeatureSetting", 2, u"References"), COleVariant(u""));

    CString name, trigger, skip, features, comment;
    int location = 9, ruleType = 9, destination = 9, status = 9;
    // Number 2 counts within the group and skips the rule of Other; the result 2 is the table
    // position, which here happens to be the same number.
    EXPECT_EQ(doc.GetFeatureSettingRule(u"Set", 2, name, trigger, location, ruleType, destination, skip, features,
                                        comment, status),
              2);
    EXPECT_EQ(name, CString(u"second"));
    EXPECT_EQ(trigger, CString(u"of"));
    EXPECT_EQ(location, 1);
    EXPECT_EQ(ruleType, 2);
    EXPECT_EQ(destination, 3);
    EXPECT_EQ(skip, CString(u"very"));
    EXPECT_EQ(features, CString(u"AB"));
    EXPECT_EQ(comment, CString(u"c"));
    EXPECT_EQ(status, 0);
    // The table has a third row, but group Set has only two rules, so number 3 is not found.
    EXPECT_EQ(doc.GetFeatureSettingRule(u"Set", 3, name, trigger, location, ruleType, destination, skip, features,
                                        comment, status),
              -1);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
