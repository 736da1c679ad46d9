/*
 * Runs AddWordToSourceCategory against a folder holding an ontology database and two project
 * databases, then reads the tables back to check what was written. The text builders at the top
 * describe the databases; the fixture writes them to the folder and loads the concept lists from
 * them. Each test scripts its dialog or message box answer before making the call, because the
 * answer has to be waiting when the box opens. List indexes and table rows differ: the project's
 * own noun is counted in the loaded noun list but has no row in the ontology.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ProjectRows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A category's number is its place here plus one, so the tests use 1 for Nouns, 2 for Verbs and 4
// for Adverbs.
const char* const ConceptTables[] = {"Nouns", "Verbs", "Adjectives", "Adverbs", "Adpositions", "Conjunctions",
                                     "Pronouns", "Particles"};

// The gloss and comment dialog and its gloss and comment fields, whose texts
// begin with two blanks (typing over them brings them back).
constexpr UINT GlossDialog = 156;
constexpr int GlossBox = 1558;
constexpr int CommentBox = 1557;

// An ontology with an English alphabet, the given nouns and verbs and no
// other concepts.
std::string Ontology(const std::string& nounRows, const std::string& verbRows)
{
    std::string s = "database \"Ontology.mdb\"\n";
    s += "table Sorting_Sequence\n  ID Counter\n  Sequence Memo\n  IgnoredCharacters Memo\n"
         "  SentenceFinalCharacters Memo\n  UnicodeFontType Integer\n"
         "  row Sequence=\"a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|"
         "v/V|w/W|x/X|y/Y|z/Z|\"\n";
    // Every table gets the same columns but only Nouns and Verbs get rows. The empty Adverbs table
    // is what the last test adds to.
    for (const char* table : ConceptTables) {
        s += std::string("table ") + table + "\n";
        s += "  ID Counter\n  Roots Text(255)\n  \"LN Gloss\" Text(255)\n  \"LN Definition\" Memo\n"
             "  \"LN Note\" Memo\n  \"LN Tag\" Text(255)\n  Occurrences Memo\n  \"LN Sense\" Integer\n"
             "  \"LN Base\" Text(255)\n  Comments Memo\n  Glosses Memo\n  Categories Text(255)\n  Examples Memo\n"
             "  \"Exhaustive Examples\" Memo\n  Level Integer\n  \"Expansion Rule\" Memo\n"
             "  \"Expansion Rule Status\" Integer\n  ParentID Text(255)\n  \"Brief Gloss\" Text(255)\n  Kavel YesNo\n";
        if (std::string(table) == "Nouns")
            s += nounRows;
        if (std::string(table) == "Verbs")
            s += verbRows;
    }
    return s;
}

// Two rows share the name "land", so a new "land" has to pass both. The second has an empty
// Occurrences text where other columns are left unset, which shows whether empty and null stay
// distinct when rows move.
const std::string NounRows =
    "  rows Roots, \"LN Gloss\", Occurrences, ParentID, \"Brief Gloss\", Kavel\n"
    "    \"day\", \"daylight\", \"Ruth 1:1\", \"8\", \"day\", true\n"
    "    \"land\", \"country\", \"Ruth 1:1\", \"5\", \"country\", false\n"
    "    \"land\", \"ground\", \"\", \"5\", \"ground\", true\n"
    "    \"man\", \"adult male\", \"Ruth 1:1\", \"2\", \"man\", true\n";
// Each verb sorts to a different place among the nouns: "harvest" between "day" and "land", "land"
// beside its namesakes, "walk" after "man" and "aaa" before "day". The tests pick them by
// position, so reordering these rows changes their meaning.
const std::string VerbRows =
    "  rows Roots, \"LN Gloss\"\n"
    "    \"harvest\", \"gather crops\"\n"
    "    \"land\", \"come to ground\"\n"
    "    \"walk\", \"go on foot\"\n"
    "    \"aaa\", \"before all\"\n";

// A project whose noun mappings follow the ontology's nouns; its own nouns
// are given as Source_UsersNouns rows.
std::string Project(const std::string& file, const std::string& userNouns)
{
    std::string s = "database \"" + file + "\"\n";
    s += "table Properties\n  ID Counter\n  SourceText Text(50)\n  row SourceText=\"EnglishGrammar\"\n";
    for (const char* table : ConceptTables) {
        s += std::string("table Source_Users") + table + "\n";
        s += "  ID Counter\n  Roots Text(255)\n  \"LN Gloss\" Text(255)\n  Level Integer\n  Mappings Memo\n"
             "  ParentID Text(255)\n";
        if (std::string(table) == "Nouns")
            s += userNouns;
    }
    s += "table Noun_Mappings_English\n  ID Counter\n  Mappings Memo\n  Comment Memo\n"
         "  rows Mappings, Comment\n    \"m-day\", \"c-day\"\n    \"m-land1\", \"\"\n    \"m-land2\", \"\"\n"
         "    \"m-man\", \"c-man\"\n";
    s += "table Adverb_Mappings_English\n  ID Counter\n  Mappings Memo\n";
    return s;
}

// The user's "grain" stands between "day" and "land" in the noun lists.
const std::string UserNouns = "  rows Roots, \"LN Gloss\", Level\n    \"grain\", \"seed\", 1\n";

class AddSourceWord : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(Ontology(NounRows, VerbRows) + Project("English.mdb", UserNouns) + Project("Aari.mdb", ""));
        doc.CurrentSourceTextType = 4;
        // Categories count from 1, hence the inclusive bound. The loaded noun list is then day,
        // grain, land, land, man: five entries for four table rows.
        for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category)
            doc.SetSourceConceptCount(category, doc.LoadSourceLexicon(category, TRUE));
    }
    // Reads the file and not the document's lists, so it shows what was really stored. Columns are
    // joined with slashes, a null shows as "~", an empty text as nothing and Kavel as 0 or 1.
    std::vector<CString> Nouns() const
    {
        return FileRows(folder, u"Ontology.mdb", u"Nouns",
                    {u"Roots", u"LN Gloss", u"LN Definition", u"LN Tag", u"Occurrences", u"ParentID", u"Brief Gloss",
                     u"Kavel"});
    }
    // Only registers the handler, which runs later when the dialog opens. It keeps the bare
    // pointers, so pass string literals or text that lives that long.
    static void Answer(CTestScript& script, const char16_t* gloss, const char16_t* comment)
    {
        script.OnDialog(GlossDialog, [gloss, comment](CDialog& dlg) {
            CTestScript::SetText(dlg, GlossBox, gloss);
            CTestScript::SetText(dlg, CommentBox, comment);
            CTestScript::Click(dlg, IDOK);
        });
    }
    // Members are destroyed in reverse order, so the document goes before the script and the
    // folder it works with.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(AddSourceWord, TheWordTakesItsTableRowAndEveryLaterRowMovesWithAllItsColumns)
{
    // In the lists "harvest" goes after the project's own "grain", which has
    // no row in the table: its row is the one after "day".
    ASSERT_EQ(doc.SourceConceptNames[1][1], CString(u"grain"));
    Answer(script, u"gathered crops", u"what is gathered");
    // Takes verb 0, "harvest", into category 1, the nouns.
    doc.AddWordToSourceCategory(2, 0, 1);
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(Nouns(), (std::vector<CString>{
                           u"day/daylight/~/~/Ruth 1:1/8/day/1",
                           u"harvest/gathered crops/  what is gathered/Added by Zarn/~/~/~/0",
                           u"land/country/~/~/Ruth 1:1/5/country/0",
                           u"land/ground/~/~//5/ground/1",
                           u"man/adult male/~/~/Ruth 1:1/2/man/1",
                       }));
    // Every project opened an empty mapping at that row, the later mapping
    // rows moving whole.
    for (const char16_t* project : {u"English.mdb", u"Aari.mdb"})
        EXPECT_EQ(FileRows(folder, project, u"Noun_Mappings_English", {u"Mappings", u"Comment"}),
                  (std::vector<CString>{u"m-day/c-day", u"/~", u"m-land1/", u"m-land2/", u"m-man/c-man"}));
    // The lists were loaded again, with the project's own noun.
    EXPECT_EQ(doc.GetSourceConceptCount(1), 6);
    // List index 2 but table row 1, since "grain" sits at list index 1.
    EXPECT_EQ(doc.SourceConceptNames[1][2], CString(u"harvest"));
    // And the project's mappings with them.
    EXPECT_EQ(doc.SourceConceptMappings[1][2], CString());
    EXPECT_EQ(doc.SourceConceptMappings[1][3], CString(u"m-land1"));
    // The verb stays where it was.
    EXPECT_EQ(doc.SourceConceptNames[2][0], CString(u"harvest"));
}

TEST_F(AddSourceWord, ANewSenseGoesBehindItsNamesAndALastWordAtTheEnd)
{
    // The verbs are listed in table order: harvest, land, walk, aaa.
    struct Case {
        // The cases build on each other, so their order matters. "walk" lands at row 4 behind the
        // four nouns, "land" at row 3 pushes "man" and "walk" down, and "aaa" at row 0 moves
        // everything.
        int verb;
        std::size_t row;
        const char16_t* name;
    } cases[] = {
        {2, 4, u"walk"},  // after every noun
        {1, 3, u"land"},  // behind both senses of "land"
        {3, 0, u"aaa"},   // before every noun
    };
    std::size_t added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.name).ToUtf8());
        Answer(script, u"g", u"");
        doc.AddWordToSourceCategory(2, c.verb, 1);
        ++added;
        const std::vector<CString> roots = FileRows(folder, u"Ontology.mdb", u"Nouns", {u"Roots"});
        // Asserted, not expected, so that a short table ends the test before it is indexed with
        // c.row.
        ASSERT_EQ(roots.size(), 4u + added);
        EXPECT_EQ(roots[c.row], CString(c.name));
        const std::vector<CString> mappings = FileRows(folder, u"Aari.mdb", u"Noun_Mappings_English", {u"Mappings"});
        ASSERT_EQ(mappings.size(), 4u + added);
        // The starting mappings all have text and blanks from earlier cases now lie further down,
        // so a blank here is the new row.
        EXPECT_EQ(mappings[c.row], CString());
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(AddSourceWord, CancelAddsNothing)
{
    script.OnDialog(GlossDialog, [](CDialog& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    const std::vector<CString> before = Nouns();
    doc.AddWordToSourceCategory(2, 0, 1);
    EXPECT_TRUE(script.Messages().empty());
    // Proves the dialog did open, so the unchanged tables come from the cancel and not from an
    // earlier refusal.
    EXPECT_EQ(script.DialogsShown(), std::vector<UINT>{GlossDialog});
    EXPECT_EQ(Nouns(), before);
    EXPECT_EQ(FileRows(folder, u"Aari.mdb", u"Noun_Mappings_English", {u"Mappings"}).size(), 4u);
    EXPECT_EQ(doc.GetSourceConceptCount(1), 5);
}

TEST_F(AddSourceWord, AFullCategoryTakesNoMore)
{
    // The limit is compared with the loaded list, which includes "grain", and not with the four
    // table rows.
    doc.SourceLexiconCapacity[1] = 5;  // the four nouns and "grain"
    script.AnswerMessageBox(IDOK);
    doc.AddWordToSourceCategory(2, 0, 1);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The Noun list is full: it holds at most 5 concepts, so no "
                                                          u"concept can be added to it."});
    // The refusal comes before the user is asked for a gloss.
    EXPECT_TRUE(script.DialogsShown().empty());
    EXPECT_EQ(Nouns().size(), 4u);
}

TEST_F(AddSourceWord, AnEmptyCategoryGetsTheWordAsItsFirstRow)
{
    Answer(script, u"a gloss", u"");
    // Noun 0 is "day"; with no adverbs to sort against, it becomes row 0.
    doc.AddWordToSourceCategory(1, 0, 4);
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(FileRows(folder, u"Ontology.mdb", u"Adverbs", {u"Roots", u"LN Gloss", u"LN Tag"}),
              std::vector<CString>{u"day/a gloss/Added by Zarn"});
    // One row with an empty text, which is not the same as no rows: the project gets its mapping
    // row even when the table was empty.
    EXPECT_EQ(FileRows(folder, u"Aari.mdb", u"Adverb_Mappings_English", {u"Mappings"}), std::vector<CString>{u""});
    EXPECT_EQ(doc.GetSourceConceptCount(4), 1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
