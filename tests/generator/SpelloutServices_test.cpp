// The small services of the spellout machinery: the layer of a layered
// table, the form a cell names, phonetic specifications end for end,
// neighbouring words, the phrase type of a User Defined group and phrase
// depth.
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

struct LayerChoice {
    CString Cells, LayerName, RowName, ColumnName;
    int Layer = 0, Row = 0, Column = 0, RowCount = 0, ColumnCount = 0;
};

// Three layers of a verb table: "A" and "C" fit a past verb (letter P),
// "B" does not.
const char16_t* const VerbLayers = u"A|P,^^>|<1|1|Any@^^|60|40|Form@^^|a|~!!~"
                                   u"B|F,^^>|<1|1|Any@^^|60|40|Form@^^|b|~!!~"
                                   u"C|P,^^>|<1|2|Any@^^|60|40|Near@N,^^|40|Far@^^|c1|c2|~!!~";

class SpelloutLayers : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCategoryNames(doc);
        LoadVerse(doc, engine, {{u"go", u"V-1AP"}});
        engine.CurrentCategory = 2;
        engine.CurrentPosition = 0;
        engine.Window = &window;
        window.AlwaysStep = true;
    }
    LayerChoice Select(const CString& layers, const CString& features)
    {
        LayerChoice c;
        engine.SelectSpelloutTableLayer(layers, features, c.Cells, c.Layer, c.Row, c.Column, c.RowCount,
                                        c.ColumnCount, c.LayerName, c.RowName, c.ColumnName);
        return c;
    }
    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;
};

TEST_F(SpelloutLayers, TheLastLayerThatFitsIsChosen)
{
    const LayerChoice c = Select(VerbLayers, u"P^^");
    EXPECT_EQ(c.Layer, 2);
    EXPECT_EQ(c.LayerName, CString(u"C"));
    EXPECT_EQ(c.Row, 0);
    EXPECT_EQ(c.Column, 1);
    EXPECT_EQ(c.RowCount, 1);
    EXPECT_EQ(c.ColumnCount, 2);
    EXPECT_EQ(c.RowName, CString(u"Any"));
    EXPECT_EQ(c.ColumnName, CString(u"Far"));
    EXPECT_EQ(engine.GetTableCell(c.Cells, c.Row, c.Column, c.RowCount, c.ColumnCount), CString(u"c2"));
    // Without tracing nothing is shown and the step texts stay.
    EXPECT_TRUE(window.Steps.empty());

    // A layer list without its final separator counts its last layer, and
    // a layer that fits is chosen below one that does not.
    const LayerChoice second = Select(u"A|P,^^>|<1|1|Any@^^|60|40|Form@^^|a|~!!~B|F,^^>|<1|1|Any@^^|60|40|Form@^^|b|",
                                      u"P^^");
    EXPECT_EQ(second.Layer, 0);
    EXPECT_EQ(second.LayerName, CString(u"A"));

    // A layer without a name is unconditional: its rows are not tested and
    // the chosen row has no name, while the column keeps its own.
    const LayerChoice unnamed = Select(u"B|F,^^>|<1|1|Any@^^|60|40|Form@^^|b|~!!~"
                                       u"|>|<2|1|One@F,^^|Two@F,^^|60|40|Past@P,^^|p|q|",
                                       u"P^^");
    EXPECT_EQ(unnamed.Layer, 1);
    EXPECT_EQ(unnamed.LayerName, CString());
    EXPECT_EQ(unnamed.Row, 1);
    EXPECT_EQ(unnamed.Column, 0);
    EXPECT_EQ(unnamed.RowCount, 2);
    EXPECT_EQ(unnamed.ColumnCount, 1);
    EXPECT_EQ(unnamed.RowName, CString());
    EXPECT_EQ(unnamed.ColumnName, CString(u"Past"));
    EXPECT_EQ(engine.GetTableCell(unnamed.Cells, unnamed.Row, unnamed.Column, unnamed.RowCount, unnamed.ColumnCount),
              CString(u"q"));
}

TEST_F(SpelloutLayers, NoLayerThatFitsLeavesEveryOutputUnset)
{
    // FindLayerCell hands back the cells of a layer it read even when no
    // cell fits: they must not leak out.
    for (const CString& layers : {CString(VerbLayers), CString(), CString(u"~!!~")}) {
        const LayerChoice c = Select(layers, u"X^^");
        EXPECT_EQ(c.Layer, -1);
        EXPECT_EQ(c.Row, -1);
        EXPECT_EQ(c.Column, -1);
        EXPECT_EQ(c.RowCount, -1);
        EXPECT_EQ(c.ColumnCount, -1);
        EXPECT_TRUE(c.Cells.IsEmpty());
        EXPECT_TRUE(c.LayerName.IsEmpty());
        EXPECT_TRUE(c.RowName.IsEmpty());
        EXPECT_TRUE(c.ColumnName.IsEmpty());
    }
}

TEST_F(SpelloutLayers, TracingShowsEveryLayerTriedFromTheLast)
{
    engine.StepMode = TRUE;
    const CString unnamed = u">|<1|1|Any@^^|60|40|Form@X,^^|u|";
    Select(CString(u"A|P,^^>|<1|1|Any@^^|60|40|Form@^^|a|~!!~") + unnamed + u"~!!~", u"P^^");
    std::vector<const GrammarSpyStep*> layerSteps;
    for (const GrammarSpyStep& s : window.Steps)
        if (s.Message.Find(u"Now ready to check the layer") == 0 || s.Message.Find(u"The layer shown below") == 0)
            layerSteps.push_back(&s);
    ASSERT_EQ(layerSteps.size(), 2u);
    EXPECT_EQ(layerSteps[0]->Message,
              CString(u"The layer shown below applies to this target word, so it will be checked for a matching "
                      u"column."));
    EXPECT_EQ(layerSteps[0]->GrammarSpyTexts[0], unnamed + u">^<");
    EXPECT_EQ(layerSteps[0]->Word, -1);
    EXPECT_EQ(layerSteps[0]->StructureFlag, 1);
    EXPECT_EQ(layerSteps[1]->Message, CString(u"Now ready to check the layer called 'A'."));
}

TEST(SpelloutServices, PhoneticSpecificationsTurnedEndForEnd)
{
    EXPECT_EQ(CExecuteRules::ReversePhoneticSpecification(u"A^B^C^D^E"), CString(u"E^D^C^B^A^"));
    EXPECT_EQ(CExecuteRules::ReversePhoneticSpecification(u"A^B^C^D^E^"), CString(u"E^D^C^B^A^"));
    // A rest behind the five positions comes first and runs into p5.
    EXPECT_EQ(CExecuteRules::ReversePhoneticSpecification(u"A^B^C^D^E^F"), CString(u"FE^D^C^B^A^"));
    // Empty and missing positions keep their places.
    EXPECT_EQ(CExecuteRules::ReversePhoneticSpecification(u"A^^C"), CString(u"^^C^^A^"));
    EXPECT_EQ(CExecuteRules::ReversePhoneticSpecification(CString()), CString(u"^^^^^"));
}

TEST(SpelloutServices, NeighbouringWords)
{
    CQM1Doc doc;
    CExecuteRules engine;
    //                       0        1        2         3        4       5        6        7
    LoadVerse(doc, engine, {{u"{"}, {u"("}, {u"a", u"", u"a"}, {u")"}, {u"b", u"", u""}, {u"c", u"", u"c"},
                            {u"d", u"", u" "}, {u"}"}, {u"x", u"", u"???"}, {u"y", u"", u"y"}});
    struct Case {
        int index;
        BOOL backwards;
        int expected;
    } cases[] = {
        {2, TRUE, -1},   // back from the first word after "{"
        {5, TRUE, 2},    // past an empty target word and a bracket
        {2, FALSE, 5},   // past ")" and an empty target word
        {5, FALSE, -1},  // past a blank target word to "}"
        {7, FALSE, -1},  // "???" ends the walk
        {8, FALSE, 9},
        {9, FALSE, 0},   // the verse ends without "}"
        {0, TRUE, 0},    // nothing before the first token
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine.FindNeighbouringWord(c.index, c.backwards), c.expected)
            << c.index << (c.backwards ? " backwards" : " forwards");
}

TEST(SpelloutServices, PhraseDepthWithinTheClause)
{
    CQM1Doc doc;
    CExecuteRules engine;
    //                       0       1       2       3        4       5       6       7       8       9      10
    LoadVerse(doc, engine, {{u"{"}, {u"("}, {u"("}, {u"w"}, {u")"}, {u"v"}, {u"["}, {u"("}, {u"e"}, {u")"},
                            {u"]"}, {u")"}, {u"z"}, {u"}"}});
    EXPECT_EQ(engine.GetPhraseDepth(0), 0);
    EXPECT_EQ(engine.GetPhraseDepth(-3), 0);
    EXPECT_EQ(engine.GetPhraseDepth(3), 2);
    EXPECT_EQ(engine.GetPhraseDepth(5), 1);
    // Counted from the embedded clause's "[", not from the verse's "{".
    EXPECT_EQ(engine.GetPhraseDepth(8), 1);
    EXPECT_EQ(engine.GetPhraseDepth(12), 0);
}

// Projects for the services that read the project: the lexical form names
// of verbs, Add Word spellout rules that give inserted-word entries, and
// the user-defined insertions of transfer rules.
std::string InsertionTable(const std::string& name, const std::string& rows = std::string())
{
    return "table " + name + R"(
  ID                    Counter
  SyntacticCategory     Integer
  GroupName             Text(255)
  RulesName             Memo
  UserDefinedInsertions Memo
)" + (rows.empty() ? std::string() : "  rows GroupName, UserDefinedInsertions\n" + rows);
}

const std::string SpelloutTableFields = R"(
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RuleType          Integer
  Modification      Integer
  Parsing           Memo
  Morpheme          Memo
  RulesParsing      Memo
)";

const std::string ServicesProject = R"(database "English.mdb"
table LexicalFormNames
  ID                Counter
  SyntacticCategory Integer
  FormName          Text(255)
  FieldName         Text(255)
  rows SyntacticCategory, FormName, FieldName
    2, "Past", "Form 1"
    2, "Third Singular", "Form 2"
table Rules_RelativeClauses
  ID          Counter
  Strategies  Text(255)
  Relativizer Memo
  Features    Memo
)" + InsertionTable("Rules_ThetaGridAdjustments") +
    InsertionTable("Rules_Transfer", R"(    "G", "&Purpose~!~105~!~so that\r\n&Quote~!~2~!~said"
)") + InsertionTable("Rules_Movement") +
    InsertionTable("Rules_PronounIdentification") + InsertionTable("Rules_RelativizationRestructuring") +
    InsertionTable("Rules_NounNounRelationshipRestructuring") + InsertionTable("Rules_TextPreprocessing") +
    "table Rules_Spellout" + SpelloutTableFields + R"(  rows SyntacticCategory, GroupName, RuleType, Modification, Parsing, Morpheme
    1, "S", 0, 4, "Det", "the"
    2, "S", 0, 4, "Aux", "will"
    5, "S", 0, 4, "Case", "of"
)" + "table Rules_PronounSpellout" + SpelloutTableFields;

class SpelloutServicesProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(ServicesProject);
        doc.CurrentLanguage = u"English";
        doc.AllocateTargetLexicon();
        SetCategoryNames(doc);
        engine.Document = &doc;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

// Cells of one layer naming forms; the layer is the second of two.
const char16_t* const FormLayers = u"x|^^>|<1|1|r@^^|9|9|c@^^|Past|~!!~"
                                   u"Forms|^^>|<2|3|Row 1@^^|Row 2@^^|60|40|C1@^^|40|C2@^^|40|C3@^^|"
                                   u"Citation Form|Stem|Past|Third Singular|Future|&|~!!~";

TEST_F(SpelloutServicesProject, TheFormThatACellNames)
{
    CTargetLexicon::Category& verbs = *doc.TargetLexicon.Get(2);
    verbs.Roots[0] = u"go|goe|&went|goes|";
    verbs.Count = 1;
    LoadVerse(doc, engine, {{u"{"}, {u"go", u"V-1A", u"go"}, {u"}"}});
    doc.TranslationEntryIndexes[1] = 0;
    engine.CurrentCategory = 2;
    engine.CurrentPosition = 1;

    struct Case {
        int row, column;
        const char16_t* citationForms;
        const char16_t* form;
    } cases[] = {
        {0, 0, u"00000000", u"go"},
        {0, 1, u"00000000", u"go"},    // the stem is the citation form here
        {0, 1, u"01000000", u"goe"},   // a category that shows citation forms
        {0, 2, u"00000000", u"went"},  // a suppletive form without its "&"
        {1, 0, u"00000000", u"goes"},
        {1, 1, u"00000000", u"goes"},  // a name of no form: the last form
        {1, 2, u"00000000", u"goes"},
        {2, 0, u"00000000", u""},      // no such cell
    };
    for (const Case& c : cases) {
        doc.ShowCitationForms = c.citationForms;
        EXPECT_EQ(engine.GetCitationFormOrStem(FormLayers, 1, c.row, c.column), CString(c.form))
            << c.row << "," << c.column;
    }
    doc.ShowCitationForms = u"00000000";
    EXPECT_EQ(engine.GetCitationFormOrStem(FormLayers, 0, 0, 0), CString(u"went"));
    EXPECT_TRUE(engine.GetCitationFormOrStem(FormLayers, 2, 0, 0).IsEmpty());

    // A token without an entry, and a category without forms, give nothing.
    doc.TranslationEntryIndexes[1] = -1;
    EXPECT_TRUE(engine.GetCitationFormOrStem(FormLayers, 1, 0, 0).IsEmpty());
    doc.TranslationEntryIndexes[1] = 0;
    engine.CurrentCategory = 3;
    EXPECT_TRUE(engine.GetCitationFormOrStem(FormLayers, 1, 0, 2).IsEmpty());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SpelloutServicesProject, ThePhraseTypeOfAUserDefinedGroup)
{
    // Entries: 1 Det (nouns), 2 Aux (verbs), 3 Case (adpositions); then the
    // transfer insertions 4 Purpose (a clause) and 5 Quote (a verb).
    struct Case {
        int group, phrase;
    } cases[] = {{0, 0}, {-1, 0}, {1, 101}, {2, 102}, {3, 101}, {4, 0}, {5, 2}, {6, 105}};
    for (const Case& c : cases) {
        engine.CurrentCategory = 106;
        engine.CurrentGroup = c.group;
        EXPECT_EQ(engine.GetPhraseTypeForEntry(), c.phrase) << "group " << c.group;
    }
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
