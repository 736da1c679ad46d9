// A feature copying rule's stored row and the editor's lists: what a stored
// row splits into, what the lists join back into, and the row written and
// read back through the document.
#include "document/QM1Doc.h"
#include "editors/FeatureCopying/FeatureCopyingRule.h"
#include "editors/Frame/TargetWords.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TreeAndRows.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// This has the same layout as Copying, but both leading numbers are -1 and there are no inner
// rows. JoinCopyingStructures is expected to leave out a slot that holds it.
const char16_t* const Initial = u"-1**-1**{~|c-~|\r\n}~|~|\r\n";
const char16_t* const Copying = u"1**2**{~|c-~|\r\n0----~|N-~|17\r\n.~|V-~|\r\n}~|~|\r\n";
// Feature setting structures have no leading number pair. They begin at the opening brace, and the
// input and output halves are kept in two parallel lists.
const char16_t* const Setting = u"{~|c-~|\r\n.~|V-~|\r\n}~|~|\r\n";

TEST(FeatureCopyingRule, StoredListsSplitIntoSlotsAndJoinBackWithoutUnfinishedOnes)
{
    // Stored lists end their items with a separator instead of putting one between them: ">|<"
    // after a structure, "-*-" after a comment or its fonts, "^" after a feature. So "3,7-*--*-"
    // is two font entries, "3,7" and an empty one.
    FeatureCopyingRuleFields stored;
    stored.Structure = CString(Copying) + u">|<" + Copying + u">|<";
    stored.Comment = u"  first-*-  second-*-";
    stored.CommentFonts = u"3,7-*--*-";
    stored.SourceFeature = u"Number^Person^";
    stored.NewName = u"Subject Number^Subject Person^";
    stored.DefaultValue = u"Source Unavailable^Third^";
    FeatureCopyingRuleLists lists;
    ASSERT_TRUE(lists.Split(stored));
    EXPECT_EQ(lists.StructuresInUse(), 2);
    EXPECT_EQ(lists.StructureComments[1], u"  second");
    EXPECT_EQ(lists.StructureCommentFonts[0], u"3,7");
    EXPECT_EQ(lists.CopiedFeaturesInUse(), 2);
    // Split merges three stored columns by position. The second items of SourceFeature, NewName
    // and DefaultValue become one slot, "Person^Subject Person^Third".
    EXPECT_EQ(lists.CopiedFeatureList[1], u"Person^Subject Person^Third");

    // A third structure with no source yet and a copied feature with no
    // feature named are not stored; the comments stay with their structures.
    lists.InputStructureTexts[1] = Initial;
    lists.StructureComments[1] = u"  dropped";
    lists.InputStructureTexts[2] = Copying;
    lists.StructureComments[2] = u"  third";
    lists.CopiedFeatureList[2] = u"^Unnamed^Source Unavailable";
    FeatureCopyingRuleFields out;
    lists.JoinCopyingStructures(out);
    // The join takes two callbacks: the first gives a column width for a new name, the second
    // gives the character for a feature and its value. The test answers them with fixed results,
    // so no grid or lexicon is needed.
    lists.JoinCopiedFeatures(
        out, [](const CString& name) { return name == u"Subject Number" ? 0 : 91; },
        [](const CString& feature, const CString& value) {
            return feature == u"Person" && value == u"Third" ? CString(u"3") : CString(u"xy");
        });
    EXPECT_EQ(out.Structure, CString(Copying) + u">|<" + Copying + u">|<");
    EXPECT_EQ(out.OutputStructures, u"");
    // Slot 1 was skipped together with its comment, so the comment of slot 2 moves up to second
    // place and still lines up with the second stored structure.
    EXPECT_EQ(out.Comment, u"  first-*-  third-*-");
    EXPECT_EQ(out.CommentFonts, u"3,7-*--*-");
    EXPECT_EQ(out.SourceFeature, u"Number^Person^");
    EXPECT_EQ(out.NewName, u"Subject Number^Subject Person^");
    EXPECT_EQ(out.DefaultValue, u"Source Unavailable^Third^");
    // Subject Number gets width 0 from the callback and is stored as 6, while Subject Person keeps
    // its 91.
    EXPECT_EQ(out.ColumnWidth, u"6^91^") << "a width that is not positive is stored as 6";
    // There is one character per stored feature, with no separator. Number, with the value Source
    // Unavailable, gets "-", and Person with Third gets the "3" that the callback returns.
    EXPECT_EQ(out.DefaultCharacters, u"-3");
}

TEST(FeatureCopyingRule, FeatureSettingStoresOnlyPairsThatAreBothSet)
{
    FeatureCopyingRuleLists lists;
    // Slot 0 has both halves, slot 1 lacks its output and slot 2 lacks its input. Just the first
    // pair may reach the stored row, or the two parallel lists would no longer match.
    lists.InputStructureTexts[0] = Setting;
    lists.OutputStructureTexts[0] = u"{~|c-~|\r\n.~|V-b~|\r\n}~|~|\r\n";
    lists.InputStructureTexts[1] = Setting;
    lists.OutputStructureTexts[1] = EmptyFeatureSettingStructure();
    lists.InputStructureTexts[2] = EmptyFeatureSettingStructure();
    lists.OutputStructureTexts[2] = Setting;
    FeatureCopyingRuleFields out;
    lists.JoinSettingStructures(out);
    EXPECT_EQ(out.Structure, CString(Setting) + u">|<");
    EXPECT_EQ(out.OutputStructures, u"{~|c-~|\r\n.~|V-b~|\r\n}~|~|\r\n>|<");
    // The stored pair has an empty comment but still writes its "-*-", which keeps the number of
    // comments equal to the number of structures.
    EXPECT_EQ(out.Comment, u"-*-");
}

TEST(FeatureCopyingRule, MoreStructuresOrCopiedFeaturesThanSlotsAreReported)
{
    FeatureCopyingRuleFields many;
    // Eleven features are one more than the ten slots. Split reports FALSE but still fills the
    // slots it has, so the caller can tell that something was left over.
    for (int k = 0; k < 11; ++k)
        many.SourceFeature += u"F^";
    FeatureCopyingRuleLists lists;
    EXPECT_FALSE(lists.Split(many));
    EXPECT_EQ(lists.CopiedFeaturesInUse(), 10);

    FeatureCopyingRuleFields structures;
    for (int k = 0; k < 100; ++k)
        structures.Structure += CString(Copying) + u">|<";
    EXPECT_FALSE(lists.Split(structures)) << "99 structures at most";
    // Cuts one structure and its three-character ">|<" from the end, which takes the list from 100
    // structures to the 99 that fit.
    structures.Structure = structures.Structure.Left(structures.Structure.GetLength() - CString(Copying).GetLength() - 3);
    EXPECT_TRUE(lists.Split(structures));
    EXPECT_EQ(lists.StructuresInUse(), 99);
}

TEST(FeatureCopyingRule, ARuleSavedThroughTheDocumentReadsBackTheSameAndItsReferencesAreEmptied)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    // The update has no WHERE, so all the rules get a reference list. The empty list read after
    // the save is then the work of the save and not the state of the demo data.
    TreeAndRows::Execute(folder.Path() + u"/English.mdb",
        u"UPDATE Rules_FeatureCopying SET [References] = '4,1,1,1^'");

    FeatureCopyingRuleFields demo;
    const int row = demo.Load(doc, 2, u"Subject Agreement", 1, CString());
    ASSERT_EQ(row, 0);
    EXPECT_EQ(demo.SourceFeature, u"Number^Person^");
    EXPECT_TRUE(demo.Status);
    FeatureCopyingRuleLists lists;
    ASSERT_TRUE(lists.Split(demo));
    // Starts from the loaded row, so the fields that are not joined again are saved just as they
    // were read.
    FeatureCopyingRuleFields out = demo;
    lists.JoinCopyingStructures(out);
    EXPECT_EQ(out.Structure, demo.Structure) << "the demo holds the structures as the editor writes them";
    doc.SaveFeatureCopyingRule(row, 2, u"Subject Agreement", out.RulesName, out.SourceSyntacticCategory,
        out.SourceFeature, out.Structure, out.NewName, out.Comment, out.CommentFonts, out.Status, out.NameFonts,
        out.ColumnWidth, out.DefaultValue, out.DefaultCharacters, out.GrammarTopics, out.TypeOfRule,
        out.OutputStructures);

    FeatureCopyingRuleFields back;
    ASSERT_EQ(back.Load(doc, 2, u"Subject Agreement", 1, CString()), row);
    EXPECT_EQ(back.Structure, out.Structure);
    EXPECT_EQ(back.RulesName, out.RulesName);
    EXPECT_EQ(back.NewName, out.NewName);
    EXPECT_EQ(back.Comment, out.Comment);
    // Saving a changed rule empties the reference list planted at the start of the test.
    EXPECT_EQ(doc.GetRuleReferences(1, 2, u"Subject Agreement", 1, TRUE), u"");

    // A rule that is not there leaves nothing of the one read before.
    EXPECT_EQ(back.Load(doc, 2, u"Subject Agreement", 2, CString()), -1);
    // Load returns -1 for a missing rule and also clears the fields, so a reused object can't show
    // the previous rule's text.
    EXPECT_EQ(back.Structure, u"");
    EXPECT_EQ(back.RulesName, u"");
}

TEST(FeatureCopyingRule, TheTipListsEachCopiedFeatureThatNamesOne)
{
    // Of the four entries, the empty one and the one without a feature name give no line. In
    // "Number!abcdef" the part after the "!" is put in brackets and cut to five characters, giving
    // "Number (abcde)".
    EXPECT_EQ(FeaturesToCopyTipText({u"Gender^Gen^Source Unavailable", u"", u"^Unnamed^x",
                  u"Number!abcdef^Num^Source Unavailable"}),
        u"  Gender - Gen - Source Unavailable  \r\n  Number (abcde) - Num - Source Unavailable  \r\n");
    EXPECT_EQ(FeaturesToCopyTipText({}), u"");
}

TEST(FeatureCopyingRule, PositionsNameLexiconEntriesByStemConstituentsAndEntryId)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    folder.CopyBuilt("Ontology.mdb");
    // The row is changed before LoadTargetLexicon, so the lexicon is loaded with the three roots
    // and the constituent.
    TreeAndRows::Execute(folder.Path() + u"/English.mdb",
        u"UPDATE Verbs SET Roots = 'die|dies|died', Constituents = 'away' WHERE EntryID = '2'");
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    doc.LoadTargetLexicon();
    // The entry is looked up by its ID, because a position in the lexicon need not equal the
    // entry's ID. If it isn't found, die stays -1 and the assertion below stops the test.
    int die = -1;
    for (int i = 0; i < 100 && die < 0; ++i)
        if (GetTargetEntryID(doc, 2, i) == u"2")
            die = i;
    ASSERT_GE(die, 0);
    // Of the stored roots "die|dies|died" the first one is shown, followed by the constituent
    // "away".
    EXPECT_EQ(DescribeTargetWord(doc, 2, die), u"die away");
    EXPECT_EQ(DescribeTargetWord(doc, 1, 0), u"Bethlehem");
    EXPECT_EQ(GetTargetEntryID(doc, 1, 0), u"1");
    // A negative index and a category below or above the valid range both give empty text.
    for (const auto& [category, index] : {std::pair{1, -1}, std::pair{0, 0}, std::pair{101, 0}}) {
        EXPECT_EQ(DescribeTargetWord(doc, category, index), u"");
        EXPECT_EQ(GetTargetEntryID(doc, category, index), u"");
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
