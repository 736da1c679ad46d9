/*
 * Tests how concept lists are turned into grammar rules, first as rows in memory and then as
 * records in a database. A builder writes the rows of one structure into its own work rows and
 * returns their number, which the join methods take to make the stored text. The fixture tests
 * fill the document's concept arrays, run a whole build, and read groups and records back through
 * the document. They also run the builds a second time, because a rerun must neither duplicate
 * rules nor disturb the groups.
 */
#include "grammar/Builder/ThetaGridRuleBuilder.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/QM1Doc.h"
#include "grammar/Builder/GrammarBuilderCaseFrameDlg.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

using Texts = std::vector<CString>;
const int FirstField = 0;

// Gives each test its own database copy and a document set to use it. Concepts are set in the
// document before a builder runs, and Column and Groups then read what was stored. Members are
// destroyed in reverse order, so the document goes before the folder that holds its database.
class ThetaGridBuilders : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        doc.CurrentLanguage = u"English";
        doc.CurrentSourceTextType = 1;
    }
    // Each pair is a concept's name and its theta grid text, stored at the same index in two
    // parallel arrays. The same name may come twice; the builders then tell the senses apart as A,
    // B and so on.
    void SetConcepts(int category, const std::vector<std::pair<CString, CString>>& concepts)
    {
        for (int i = 0; i < static_cast<int>(concepts.size()); ++i) {
            doc.SourceConceptNames[category].SetAt(i, concepts[i].first);
            doc.SourceConceptFeatures[category].SetAt(i, concepts[i].second);
        }
        doc.SetSourceConceptCount(category, static_cast<int>(concepts.size()));
    }
    Texts Column(const CString& sql)
    {
        // Returns the first field of every record as text. A query that fails gives an empty list,
        // while a COUNT over no records still gives one value, "0", so the two outcomes can be
        // told apart.
        Texts values;
        // Rows come in ID order.
        const BOOL opened = doc.OpenDatabase(u"English") && doc.OpenQueryRecordset(u"Rules_ThetaGridAdjustments", sql);
        EXPECT_TRUE(opened) << sql.ToUtf8();
        if (!opened)
            return values;
        for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
            values.push_back(rs.GetFieldValue(FirstField).ToString());
        // The recordset belongs to the document, which holds it as its current one, so it is
        // closed here before the next query opens another.
        doc.CloseRecordset();
        return values;
    }
    Texts Groups()
    {
        Texts names;
        const int count = doc.GetRuleGroupCount(12, 1, TRUE);
        // GetRuleGroupName counts groups from 1, so the loop includes the count itself.
        for (int n = 1; n <= count; ++n)
            names.push_back(doc.GetRuleGroupName(12, 1, n, TRUE));
        return names;
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// The rows of one structure, word and features, as "word features".
Texts Rows(const CString& structure)
{
    Texts rows;
    // Cuts at each CR LF and skips both characters. A row with nothing after its "~|" would keep a
    // blank from the replacement, which TrimRight removes. Stored structures end in "-*-", which a
    // caller must cut off first, or the text left over fails the last check.
    CString rest = structure;
    for (int end = rest.Find(u"\r\n"); end >= 0; end = rest.Find(u"\r\n")) {
        CString row = rest.Left(end);
        row.Replace(u"~|", u" ");
        row.TrimRight();
        rows.push_back(row);
        rest = rest.Mid(end + 2);
    }
    EXPECT_TRUE(rest.IsEmpty()) << "every row ends with CR LF";
    return rows;
}

// A capital makes a part obligatory and a small letter makes it optional, shown by "&" on its
// rows. In "Ab_______" the agent is plain and the patient gets "&(" and "&)". The verb phrase is
// written for every grid, after the agent and before the other parts. The last grid has eight
// characters, and its absent ninth place gives the same obligatory clause as the "I" in the case
// before; a wholly empty grid does not.
TEST(ThetaGridRows, AnEventsThetaGridBecomesItsClausePattern)
{
    CQM1Doc doc;
    CThetaGridRuleBuilder builder(doc);
    const struct {
        const char16_t* grid;
        Texts rows;
    } cases[] = {
        // Agent and an optional patient.
        {u"Ab_______", {u"{ c-", u"( n-,A,", u")", u"( v-", u"Ago V-", u")", u"&( n-,P,", u"&)", u"}"}},
        // Not yet generated: the agent alone.
        {u"", {u"{ c-", u"( n-,A,", u")", u"( v-", u"Ago V-", u")", u"}"}},
        // An optional agent; instrument and beneficiary are always optional.
        {u"a____IB__", {u"{ c-", u"&( n-,A,", u"&)", u"( v-", u"Ago V-", u")", u"&( n-,I,", u"&)", u"&( n-,B,", u"&)",
                        u"}"}},
        // No agent; an optional clause with its own subject and verb, and an
        // obligatory empty clause.
        {u"_______hI", {u"{ c-", u"( v-", u"Ago V-", u")", u"&[ c-P,", u"&( n-,A,", u"&. N-", u"&)", u"&( v-",
                        u"&. V-", u"&)", u"&]", u"[ c-A,", u"]", u"}"}},
        // A short text: the missing positions 2-9 are all present.
        {u"A_______", {u"{ c-", u"( n-,A,", u")", u"( v-", u"Ago V-", u")", u"[ c-A,", u"]", u"}"}},
    };
    for (const auto& c : cases) {
        // The work rows outlive a call, so they are cleared before the next grid is written. The
        // returned count tells JoinInputRows how many of them belong to this structure.
        builder.ClearWorkRows();
        const int n = builder.WriteEventRows(c.grid, u"Ago");
        EXPECT_EQ(Rows(builder.JoinInputRows(n)), c.rows) << (&c - cases);
    }
}

TEST(ThetaGridRows, AnAttributesTextSwitchesConstructionsOn)
{
    const struct {
        const char16_t* grid;
        std::vector<int> on;
    } cases[] = {
        {u"", {}},
        {u"x", {}},
        {u"xaBcDe", {0, 1, 2, 3, 4}},
        {u"xA____F", {0, 5}},
        {u"x_____f", {5}},
        {u"x_____FF", {}},
        {u"Axxxxx", {}},
    };
    // The first character is skipped, so place 1 stands for construction 0 and place 6 for
    // construction 5. Either case of the right letter switches a construction on: "xA____F" gives
    // 0 and 5. Another letter does not count, and a further character after the F, as in
    // "x_____FF", turns construction 5 off again.
    for (const auto& c : cases)
        EXPECT_EQ(CThetaGridRuleBuilder::AttributeConstructions(c.grid), c.on) << (&c - cases);

    CQM1Doc doc;
    CThetaGridRuleBuilder builder(doc);
    EXPECT_EQ(Rows(builder.JoinInputRows(builder.WriteAttributeRows(5, u"Abig"))),
              (Texts{u"{ c-", u"( v-,,", u"Dbe V-", u")", u"( j-,P,", u"Abig A-C,", u"( n-,,,", u". N-", u")", u")",
                     u"}"}));
    // Constructions 3 and 4 produce the same nineteen input rows. They differ in what is stored
    // beside the structure, as the conversion rules show with their SSDS values.
    EXPECT_EQ(builder.WriteAttributeRows(3, u"Abig"), 19);
    EXPECT_EQ(builder.JoinInputRows(builder.WriteAttributeRows(4, u"Abig")),
              builder.JoinInputRows(builder.WriteAttributeRows(3, u"Abig")));
}

TEST_F(ThetaGridBuilders, EventsGetOneRuleEachNinetyToAGroupAheadOfTheUsersGroups)
{
    // The user's group exists before the build, yet the generated groups must end up ahead of it.
    ASSERT_TRUE(doc.AddRuleGroup(12, 1, u"My Own Group", TRUE));
    std::vector<std::pair<CString, CString>> events;
    events.push_back({u"ask", u"Ab_______"});
    events.push_back({u"ask", u""});
    for (int i = 2; i < 91; ++i)
        events.push_back({CString(u"e") + CString(static_cast<char16_t>(u'A' + i / 26)) +
                              CString(static_cast<char16_t>(u'a' + i % 26)),
                          u"A________"});
    events.back().first = u"zebra";
    SetConcepts(2, events);

    // There are 91 events. Indexes 0 to 89 fill the first group, and 89 is 3 * 26 + 11, which
    // gives the name eDl; zebra, the last, is alone in the second group and so is both its first
    // and its last name.
    CThetaGridRuleBuilder builder(doc);
    builder.BuildEventThetaGridRules();
    const Texts groups{u"Theta Grid Adjustments for Events ask-A through eDl-A",
                       u"Theta Grid Adjustments for Events zebra-A through zebra-A", u"My Own Group"};
    EXPECT_EQ(Groups(), groups);
    EXPECT_EQ(Column(u"SELECT COUNT(*) FROM Rules_ThetaGridAdjustments WHERE SyntacticCategory=2"), Texts{u"91"});
    // The trigger word is the sense letter followed by the name, so the two entries for ask become
    // Aask and Bask. Both rules start with a Status of zero and with equal input and output
    // structures. The second has an empty grid, so its comment says that the information is not
    // generated yet; the first gets just the two leading blanks.
    EXPECT_EQ(Column(u"SELECT RulesName || '|' || TriggerWord || '|' || GroupName || '|' || (Status<>0) || '|' || "
                     u"SourceLanguage || '|' || SSDS || '|' || Comment || '|' || (InputStructures = OutputStructures) "
                     u"FROM Rules_ThetaGridAdjustments WHERE TriggerWord IN ('Aask', 'Bask')"),
              (Texts{u"Theta Grid Adjustment for ask-A|Aask|" + groups[0] + u"|0|1|0|  |1",
                     u"Theta Grid Adjustment for ask-B|Bask|" + groups[0] +
                         u"|0|1|0|Theta grid info not yet generated for this event.|1"}));
    EXPECT_EQ(Column(u"SELECT GroupName FROM Rules_ThetaGridAdjustments WHERE TriggerWord='Azebra'"),
              Texts{groups[1]});
    EXPECT_EQ(Column(u"SELECT ContinueExecution FROM Rules_ThetaGridAdjustments WHERE TriggerWord='Bask'"),
              Texts{u"0000000000000000000000000"});
    EXPECT_TRUE(script.Messages().empty());

    // A rerun, after the person has put their group first, adds nothing,
    // moves nothing and asks nothing.
    ASSERT_TRUE(doc.MoveRuleGroup(12, 1, 2, 0, TRUE));
    CThetaGridRuleBuilder again(doc);
    again.BuildEventThetaGridRules();
    // MoveRuleGroup counts from 0, unlike GetRuleGroupName, so moving 2 to 0 brought the third
    // group to the front. The rerun keeps that order instead of putting its own groups ahead
    // again.
    EXPECT_EQ(Groups(), (Texts{groups[2], groups[0], groups[1]}));
    EXPECT_EQ(Column(u"SELECT COUNT(*) FROM Rules_ThetaGridAdjustments WHERE SyntacticCategory=2"), Texts{u"91"});
    EXPECT_TRUE(script.Messages().empty());
}

// The concept counts are left as they are in a new document. A build over no concepts must not
// leave an empty group behind either.
TEST_F(ThetaGridBuilders, WithNoConceptsNothingIsWritten)
{
    CThetaGridRuleBuilder builder(doc);
    builder.BuildObjectAttributeThetaGridRules();
    builder.BuildEventThetaGridRules();
    EXPECT_EQ(Groups(), Texts{});
    EXPECT_EQ(Column(u"SELECT COUNT(*) FROM Rules_ThetaGridAdjustments"), Texts{u"0"});
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ThetaGridBuilders, AttributesGetAStructurePerConstructionAndCountWithoutOne)
{
    // The grids switch on construction 0 for big, none for old, and 0, 1 and 5 for red. The filler
    // attributes have empty grids, so they take up places without getting a rule.
    std::vector<std::pair<CString, CString>> attributes{{u"big", u"xa"}, {u"old", u"x"}, {u"red", u"xAB___F"}};
    for (int i = 3; i < 91; ++i)
        attributes.push_back({CString(u"q") + CString(static_cast<char16_t>(u'a' + i % 26)) +
                                  CString(static_cast<char16_t>(u'a' + i / 26)),
                              u""});
    attributes.back() = {u"wet", u"x__C"};
    SetConcepts(3, attributes);
    CThetaGridRuleBuilder builder(doc);
    builder.BuildObjectAttributeThetaGridRules();

    // Groups are cut by attributes, not by rules: the first covers ninety attributes but holds
    // only the rules for big and red, and wet, the 91st, opens the second.
    EXPECT_EQ(Groups(), (Texts{u"Theta Grid Adjustments for Object Attributes big-A through qld-A",
                               u"Theta Grid Adjustments for Object Attributes wet-A through wet-A"}));
    EXPECT_EQ(Column(u"SELECT TriggerWord FROM Rules_ThetaGridAdjustments WHERE SyntacticCategory=3"),
              (Texts{u"Abig", u"Ared", u"Awet"}));
    const Texts big = Column(u"SELECT InputStructures FROM Rules_ThetaGridAdjustments WHERE TriggerWord='Abig'");
    // The size is asserted before big[0] is used, as a failed query would leave the list empty.
    // The marker is then cut off because Rows accepts nothing after the last CR LF.
    ASSERT_EQ(big.size(), 1u);
    ASSERT_EQ(big[0].Right(3), CString(u"-*-"));
    EXPECT_EQ(Rows(big[0].Left(big[0].GetLength() - 3)).size(), 8u);
    // Comments are stored like structures, one part per construction in the same order, each
    // closed by "-*-". Red has three parts, so its structure text must hold three markers too; the
    // next query counts them by the length lost when they are removed, divided by three.
    EXPECT_EQ(Column(u"SELECT Comment FROM Rules_ThetaGridAdjustments WHERE TriggerWord='Ared'"),
              Texts{u"  Attributive Construction\r\n-*-  Predicative Construction without an Argument\r\n-*-"
                    u"  Comparative Construction\r\n-*-"});
    // One structure per construction.
    EXPECT_EQ(Column(u"SELECT (LENGTH(InputStructures) - LENGTH(REPLACE(InputStructures, '-*-', ''))) / 3 "
                     u"FROM Rules_ThetaGridAdjustments WHERE SyntacticCategory=3"),
              (Texts{u"1", u"3", u"1"}));
}

// The output rows of one structure as "word features target".
Texts OutputRows(const CString& structure)
{
    // Reduces an output row to single blanks between its fields. Only a "^" followed by a blank is
    // replaced, so references such as "^3|Degree" survive.
    Texts rows = Rows(structure);
    for (CString& row : rows) {
        row.Replace(u"^ ", u" ");
        row.Replace(u"~|", u" ");
        row.Replace(u"  ", u" ");
    }
    return rows;
}

// Output rows are derived from the input rows already in the builder, so WriteAttributeRows must
// run first; that is how "Abig" gets into the result although only the event's name is passed. The
// last number is 0 on rows taken from the input and 1 on rows that belong to an insertion. Numbers
// in "Copy5" and "^3|" are input row indexes from 0: row 5 is the noun and row 3 the attribute
// whose degree is carried over.
TEST(ConversionRows, EachConstructionDeletesTheAttributeAndInsertsItsEvent)
{
    CQM1Doc doc;
    CThetaGridRuleBuilder builder(doc);
    builder.ClearWorkRows();
    builder.WriteAttributeRows(0, u"Abig");
    EXPECT_EQ(OutputRows(builder.JoinOutputRows(builder.WriteConversionOutputRows(0, u"be-big-A"))),
              (Texts{u"{ c- -1 0", u"( n-,, -1 0", u"( j-,A, Delete 0", u"Abig A- Delete 0", u") Delete 0",
                     u". N- -1 0", u"[ c-T,D,p,0,0,N,N,N,N,N,N,N,N,N,N,,,,,,,,,,,,,,,,, Insert 1",
                     u"( n-S,A,N,,Y,,,,,,,,, Insert 1", u"Copy5 N- -1 1", u") -1 1", u"( v-S, -1 1",
                     u"Abe-big-A V-P,U,I,N,A,N,^3|Degree->Adjective Degree, Insert 1", u") -1 1", u"] -1 1",
                     u") -1 0", u"} -1 0"}));
    builder.ClearWorkRows();
    builder.WriteAttributeRows(2, u"Abig");
    // The references still count input rows, not output rows: "^2|" is the old verb Dbe and "^5|"
    // is Abig, although the inserted event has pushed both down by one.
    EXPECT_EQ(OutputRows(builder.JoinOutputRows(builder.WriteConversionOutputRows(5, u"be-big-A"))),
              (Texts{u"{ c- -1 0", u"( v-,, -1 0",
                     u"Abe-big-A V-P,U,I,N,A,N,^2|Time,Aspect,Mood,Reflexivity,Polarity,^5|Degree->Adjective Degree, "
                     u"Insert 1",
                     u"Dbe V- Delete 0", u") -1 0", u"( j-,P, Delete 0", u"Abig A- Delete 0", u"( n-,P,,,,,,,,,,,, -1 0",
                     u") -1 0", u") Delete 0", u"} -1 0"}));
    builder.ClearWorkRows();
    builder.WriteAttributeRows(4, u"Abig");
    const Texts clausal = OutputRows(builder.JoinOutputRows(builder.WriteConversionOutputRows(4, u"be-big-A")));
    // Nineteen input rows plus the inserted event make twenty, so output rows after index 5 stand
    // one below their input index. The embedded clause at index 10 is kept, while a closing
    // bracket near the end, at 18, is deleted.
    ASSERT_EQ(clausal.size(), 20u);
    EXPECT_EQ(clausal[5], u"Abe-big-A V-P,U,I,N,A,N,^5|Time,Aspect,Mood,Reflexivity,Polarity,^8|Degree->Adjective "
                          u"Degree, Insert 1");
    EXPECT_EQ(clausal[10], u"[ c-P,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,, -1 0");
    EXPECT_EQ(clausal[18], u") Delete 0");
}

class ConversionBuilder : public ThetaGridBuilders {
protected:
    void SetUp() override
    {
        // The base set-up must come first, since it sets the source text type to 1 and would
        // otherwise undo the 5.
        ThetaGridBuilders::SetUp();
        doc.CurrentSourceTextType = 5;
    }
};

TEST_F(ConversionBuilder, AttributesOfTheGCategoriesBecomeEventsEightyNineRulesToANamedGroup)
{
    // A textual description of the Ontology database, to which the loop adds one line per
    // attribute. An attribute's category comes from here, not from the document's arrays, so both
    // must list the same names.
    std::string adjectives = "database \"Ontology.mdb\"\ntable Adjectives\n  ID Counter\n  Roots Text(255)\n"
                             "  Categories Text(255)\n  rows Roots, Categories\n";
    std::vector<std::pair<CString, CString>> attributes;
    for (int i = 0; i < 92; ++i) {
        const CString name = CString(u"a") + CString(static_cast<char16_t>(u'a' + i / 26)) +
                             CString(static_cast<char16_t>(u'a' + i % 26));
        // The second is no "G" attribute; the last has both clausal kinds.
        attributes.push_back({name, i == 91 ? u"xA__DE" : u"xA"});
        adjectives += "    \"" + name.ToUtf8() + "\", \"" + (i == 1 ? "N" : "G3") + "\"\n";
    }
    folder.Write(adjectives);
    SetConcepts(3, attributes);

    // The page builds them without a window, as a new project's set-up does.
    CGrammarBuilderCaseFrameDlg page;
    page.m_pDoc = &doc;
    page.BuildObjectAttributeConversionRules();
    EXPECT_TRUE(page.m_bRulesChanged);
    Texts groups;
    for (int n = 1; n <= doc.GetRuleGroupCount(15, 1, TRUE); ++n)
        groups.push_back(doc.GetRuleGroupName(15, 1, n, TRUE));
    // Index 89 is adl, so the first group spans ninety attributes but holds 89 rules, aab being
    // left out. The remaining two, adm and adn, form the second group and bring the total to 91.
    EXPECT_EQ(groups, (Texts{u"Convert Object Attributes to Events (be-aaa-A to be-adl-A)",
                             u"Convert Object Attributes to Events (be-adm-A to be-adn-A)"}));
    // Does for Rules_ComplexConcepts what the fixture's Column does for the theta grid table,
    // whose name is fixed there.
    auto column = [this](const CString& sql) {
        Texts values;
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenQueryRecordset(u"Rules_ComplexConcepts", sql));
        for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
            values.push_back(rs.GetFieldValue(FirstField).ToString());
        doc.CloseRecordset();
        return values;
    };
    const CString count = u"SELECT COUNT(*) FROM Rules_ComplexConcepts WHERE SyntacticCategory=3";
    EXPECT_EQ(column(count), Texts{u"91"});
    EXPECT_EQ(column(u"SELECT COUNT(*) FROM Rules_ComplexConcepts WHERE TriggerWord='Aaab'"), Texts{u"0"});
    // The grid "xA__DE" switches on constructions 0, 3 and 4, and SSDS keeps one value for each,
    // closed by "-*-": nothing for 0, then 11 and 12. These values tell the two clausal structures
    // apart, since their input rows are equal.
    EXPECT_EQ(column(u"SELECT RulesName || '|' || GroupName || '|' || SSDS || '|' || (Status<>0) FROM "
                     u"Rules_ComplexConcepts WHERE TriggerWord='Aadn'"),
              Texts{u"Convert adn-A to the Event be-adn-A|" + groups[1] + u"|-*-11-*-12-*-|0"});
    EXPECT_TRUE(script.Messages().empty());

    // Run again, it writes nothing and leaves the groups as they are.
    CThetaGridRuleBuilder again(doc);
    // The second run goes straight to the builder rather than through the page, and it must
    // recognise the rules that the page's run stored.
    again.BuildObjectAttributeConversionRules();
    EXPECT_EQ(column(count), Texts{u"91"});
    EXPECT_EQ(doc.GetRuleGroupCount(15, 1, TRUE), 2);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
