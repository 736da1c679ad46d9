// The Word tables of noun-noun relationships imported into a project: the
// adpositions and embedded noun phrases of specific relationships, and the
// relationships of possessor pairs.
#include <gtest/gtest.h>

#include "docshared/NewWordDlg.h"
#include "tests/app/WordTablesFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Structure text of rule 23 before the import: two noun phrases, opened by "(~|n-", the first
// holding "from" and the second "in". Nothing stands between "n-" and '^' yet, so whatever appears
// there later was written by the import.
const CString Rule23 = u"x\r\n(~|n-^\r\nA-from~|P-^\r\n)~|^\r\n(~|n-^\r\nA-in~|P-^\r\n";
// Shared by the test that answers Yes and the one that answers No.
const LPCTSTR AddOrigin = u"Do you want to add the value 'Origin' to the Noun Phrase feature named 'Noun-Noun "
                          u"Relationship'?";
const char* const Specific = "Specific Noun-Noun Relationships";

// Gives the tests a project with two relationships to fill in. The ticked table names go to the
// import as "|name|name|", and it returns that list without the names it dealt with, so the return
// value shows which tables were consumed.
class ImportNounNounTables : public WordTablesFixture {
protected:
    void SetUp() override
    {
        WordTablesFixture::SetUp();
        AddLibraryRules(23, {{23, Rule23}});
        // This has to be an ASSERT: the next statement goes through CurrentDatabase, which needs
        // the open project.
        ASSERT_TRUE(doc.OpenDatabase(u"Testlang"));
        // Row 1 gets a comment and its fonts, so that a test can tell an update of the row from a
        // replacement that would lose them.
        doc.CurrentDatabase->Connection().Execute(
            u"UPDATE Rules_NounNounRelationships SET Comment = 'kept', CommentFonts = '1,2' WHERE ID = 1");
    }
    // The argument fills the last cell of the "in" row, and an empty one makes the row invalid.
    // Counting cells from 0, cell 3 is the adposition. The "x" in cell 4 places it
    // phrase-initially, the one in cell 6 puts the noun phrase before the head, and the one in
    // cell 7 puts it after the head.
    CSelectTargetLanguage::WordTables SpecificTable(const char* secondRelationship)
    {
        return Tables({{{Specific},
                        {"from", "", "", "dari", "x", "", "x", "", "Possession"},
                        {"in", "", "", "*", "", "", "", "x", secondRelationship}},
                       {{"Noun-Noun Relationships"}},
                       {{"Possessor"}, {"husband-A", "day-A", "Kinship"}}});
    }
    CString AdpositionStem(int i) { return BeforeStem(doc.TargetLexicon.Get(5)->Roots[i]); }
    // Returns the text before the first '|', or the whole string when there is none: "dari|x" and
    // "dari" both give "dari". The test for a negative position keeps the -1 of Find from reaching
    // Left as a length.
    static CString BeforeStem(const CString& s) { return s.Left(s.Find(u'|') < 0 ? s.GetLength() : s.Find(u'|')); }
};

TEST_F(ImportNounNounTables, SpecificRelationshipsSetTheirCodesAdpositionsAndNounPhraseSlots)
{
    // "*" asks for an adposition whose stem is a blank, which the lexicon
    // refuses as it refuses every blank stem.
    const LPCTSTR blank = u"A stem may not be empty or blank.  Please specify a name.";
    script.AnswerMessageBox(AddOrigin, IDYES);
    script.AnswerMessageBox(blank, IDOK);
    // "Kept" has no table in the set, so it stays in the returned list. The "Possessor" table is
    // in the set but not ticked, and so is passed over.
    EXPECT_EQ(view.ImportNounNounRelationshipsTable(u"|" + CString::FromUtf8(Specific) + u"|Noun-Noun Relationships|Kept|",
                                                    SpecificTable("Origin")),
              u"|Kept|");
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{AddOrigin, blank}));
    // Feature 13 of category 101 is a spare until the import gives it this name.
    EXPECT_EQ(doc.GetFeatureName(101, 13, FALSE, CString()), u"NP Location in Phrase");
    EXPECT_EQ(FeatureValues(101, u"Noun-Noun Relationship"), u"Unspecified/.|Kinship/k|Possession/p|Part/P|Origin/O|");
    // Rows 0 and 1 belong to "from" and "in". They hold the letters of their values in the list
    // above: p for Possession and O for the newly added Origin.
    const std::vector<CString> codes = Column(u"Rules_NounNounRelationships", u"Noun-Noun Relationship");
    EXPECT_EQ(codes[0], u"p");
    EXPECT_EQ(codes[1], u"O");
    // The relationship row keeps its comment.
    EXPECT_EQ(Column(u"Rules_NounNounRelationships", u"Comment")[0], u"kept");
    EXPECT_EQ(Column(u"Rules_NounNounRelationships", u"CommentFonts")[0], u"1,2");
    // The adposition says where it stands and is the mapping of its concept.
    ASSERT_EQ(doc.TargetLexicon.Get(5)->Count, 1);
    EXPECT_EQ(AdpositionStem(0), u"dari");
    EXPECT_EQ(doc.TargetLexicon.Get(5)->Features[0], u"I");
    EXPECT_EQ(doc.SourceConceptMappings[5][doc.FindConceptIndex(5, u"from", 0)], u"1");
    // The letter of feature 13 comes after twelve commas, one for each feature before it. "from"
    // gets P and "in" gets p, following the "x" in cell 6 or cell 7.
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"OutputStructures")[0],
              u"x\r\n(~|n-" + CString(u',', 12) + u"P^\r\nA-from~|P-^\r\n)~|^\r\n(~|n-" + CString(u',', 12) +
                  u"p^\r\nA-in~|P-^\r\n");
    EXPECT_EQ(PhraseRule(101), u"5|,,,,,I,|  %|Phrase Initial^*0Conjoiners^*0Pre-Head Modifiers^101|" +
                                   CString(u',', 12) + u"P,|  %|Pre-Head Genitive^*0Head^1|,,|  %|Head^5|,,,,,F,|  "
                                   u"%|Phrase Final^*0Post-Head Modifiers^&Post-Nominal||  ^101|" + CString(u',', 12) +
                                   u"p,|  %|Post-Head Genitive^*0Phrase Final Punctuation^");
}

// Row 1 is valid and is worked through before row 2 fails, so the checks below cover changes that
// really have to be taken back.
TEST_F(ImportNounNounTables, ARowWithoutARelationshipStopsTheImportUndoesTheTableAndNamesWhatWasLeft)
{
    const LPCTSTR noName = u"In the table named Specific Noun-Noun Relationships, row 2 doesn't have a relationship "
                           u"name in the final column.  Please correct this, and then import this table again.";
    // The list names the ticked tables in their order, beginning with the one that failed, and
    // includes "Kept", which has no table.
    const LPCTSTR left = u"The import was stopped, so these tables were not imported: "
                           u"'Specific Noun-Noun Relationships', 'Possessor', 'Kept'.";
    script.AnswerMessageBox(noName, IDOK);
    script.AnswerMessageBox(left, IDOK);
    // A stopped import returns an empty string, unlike the "|" that remains when the ticked tables
    // are all dealt with.
    EXPECT_EQ(view.ImportNounNounRelationshipsTable(u"|" + CString::FromUtf8(Specific) + u"|Possessor|Kept|", SpecificTable("")),
              u"");
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{noName, left}));
    // The spare feature has its old name back, and the adposition "dari" from row 1 is gone from
    // the lexicon.
    EXPECT_EQ(doc.GetFeatureName(101, 13, FALSE, CString()), u"Spare 13");
    EXPECT_EQ(Column(u"Rules_NounNounRelationships", u"Noun-Noun Relationship")[0], u"");
    EXPECT_EQ(doc.TargetLexicon.Get(5)->Count, 0);
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"RulesName"), std::vector<CString>{});
}

TEST_F(ImportNounNounTables, ARelationshipTheFeatureLacksMayBeRenamedBeforeItIsAdded)
{
    script.AnswerMessageBox(AddOrigin, IDNO);
    // The handler is registered before the import, because the dialog opens inside that call. It
    // checks that the refused name is offered for editing before it types another over it.
    script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& d) {
        EXPECT_EQ(d.Mode, 13);
        EXPECT_EQ(d.Text, u"Origin");
        CTestScript::SetText(d, IDC_NEW_WORD_ENTRY, u"Source");
        CTestScript::Click(d, IDOK);
    });
    const auto tables = Tables({{{Specific}, {"from", "", "", "", "", "", "", "", "Origin"}}});
    EXPECT_EQ(view.ImportNounNounRelationshipsTable(u"|" + CString::FromUtf8(Specific) + u"|", tables), u"|");
    EXPECT_EQ(FeatureValues(101, u"Noun-Noun Relationship"), u"Unspecified/.|Kinship/k|Possession/p|Part/P|Source/S|");
    // The row takes the letter of the renamed value, S for "Source", and nothing of "Origin" is
    // stored.
    EXPECT_EQ(Column(u"Rules_NounNounRelationships", u"Noun-Noun Relationship")[0], u"S");
}

TEST_F(ImportNounNounTables, PossessorPairsGoIntoThePossessorsThingThingRelationships)
{
    // "Par" is the beginning of the existing value "Part" but does not match it: the whole name
    // has to agree.
    const LPCTSTR notFound =
        u"In the table named 'Possessor', in the row where the Possessor is 'husband-A' and the Possessum is 'day-A',"
        u"  the relationship is specified as 'Par'.  However, that relationship could not be found in the list of "
        u"Noun-Noun Relationships.  Do you want to add this value now?";
    script.AnswerMessageBox(notFound, IDNO);
    const auto tables = Tables({{{"Possessor"},
                                 {"husband-A", "day-A", "Kinship"},
                                 {"husband-A", "famine-A", ""},
                                 {"husband-A", "day-A", "Par"}}});
    EXPECT_EQ(view.ImportNounNounRelationshipsTable(u"|Possessor|", tables), u"|");
    // The one message is about "Par". The empty relationship in the row before is filled in
    // without a question.
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{notFound});
    // Field 15 holds a sense letter, noun, '^' and relationship letter per pair, closed by '|'.
    // The day pair is first stored with k for Kinship. After No to "Par" it ends with '.', the
    // letter of Unspecified.
    const int husband = doc.FindConceptIndex(1, u"husband", 0);
    // The empty relationship takes the third value; a second pair of the
    // same nouns replaces the first in place.
    EXPECT_EQ(doc.GetSourceConceptField(1, husband, 15), u"Aday^.|Afamine^p|");
}

// A possessor whose root lacks the sense is named as missing; the noun next
// in the lexicon keeps its relationships.
TEST_F(ImportNounNounTables, APossessorSenseTheRootLacksChangesNoOtherNoun)
{
    const LPCTSTR missing = u"Couldn't find husband-B in the noun array.";
    script.AnswerMessageBox(missing, IDOK);
    // One past the single sense of "husband" is the index of the noun that follows it, the place a
    // sense B would reach if it were simply counted on from the root.
    const int next = doc.FindConceptIndex(1, u"husband", 1);  // "husband" has one sense
    ASSERT_GE(next, 0);
    // The field is read before the import and compared afterwards, so the test does not depend on
    // which noun stands there.
    const CString before = doc.GetSourceConceptField(1, next, 15);
    // The table counts as dealt with even though its one row failed, so its name leaves the list.
    EXPECT_EQ(view.ImportNounNounRelationshipsTable(u"|Possessor|",
                                                    Tables({{{"Possessor"}, {"husband-B", "day-A", "Kinship"}}})),
              u"|");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{missing});
    EXPECT_EQ(doc.GetSourceConceptField(1, next, 15), before);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
