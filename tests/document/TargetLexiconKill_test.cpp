// Changes of the demo project's target lexicon (a sort, a word deleted, a
// word added) while the program may be killed at any change of a row or
// commit: afterwards every concept of every mapping table still names the
// words it named before the change, or those it names after the whole
// change, and each category table holds its old or its new words.
#include "tests/support/KilledChild.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/SelectTargetLanguage.h"
#include "document/KeptConcepts.h"
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/WordsOfConcepts.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// This variable marks a child process. The child tests are skipped without it, and the parent
// tests return at once with it, so a child cannot start children of its own.
constexpr const char* KillAt = "ZARN_TEST_LEXICON_KILL_AT";
constexpr const char* Report = "ZARN_TEST_LEXICON_REPORT";

const char* const CategoryTables[] = {"Nouns", "Verbs", "Adjectives", "Adverbs", "Adpositions", "Conjunctions",
                                      "Pronouns", "Particles"};

using concept_words::WordsOfConcepts;

// The child's part: the demo project loaded as the program loads it, then
// `change` run with every connection watched.
void RunChange(const std::function<void(CQM1Doc&)>& change,
               const std::function<std::string(const std::string&)>& read = &WordsOfConcepts,
               const std::function<void(CQM1Doc&)>& before = {})
{
    // The child works on its own copies of the databases, so a kill in the middle of a change
    // cannot spoil the built ones for the next run.
    CTestProgramFolder folder;
    for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                             "Sample.mdb"})
        folder.CopyBuilt(name);
    // The current directory belongs to the whole process, so it is kept here and put back at the
    // end.
    const CString oldFolder = AfxGetCurrentDirectory();
    SetCurrentDirectory(folder.Path());
    {
        // This block ends the loader and the document before the connections are released below.
        CTestScript script;
        CQM1Doc doc;
        doc.WriteCurrentLanguage(u"English");
        CSelectTargetLanguage loader;
        loader.Document = &doc;
        loader.ActivateProject();
        // The preparation runs before the watch starts. Its writes are therefore no places to be
        // killed at, and they belong to the state before the change.
        if (before)
            before(doc);
        killed_child::RunWatchedEverywhere(KillAt, Report, folder.Path().ToUtf8(), read, [&] { change(doc); });
        EXPECT_TRUE(script.MessageTexts().empty());
    }
    // The connections are let go while the folder still exists, since its destructor runs only
    // when the function ends.
    CDaoDatabase::ReleaseAllConnections();
    SetCurrentDirectory(oldFolder);
}

// The concepts' words with every noun's texts.
std::string WordsAndTexts(const std::string& folder)
{
    // In SQL a null joined with "||" makes the whole result null, so coalesce keeps one empty
    // column from hiding the other texts of its noun.
    return WordsOfConcepts(folder) +
        killed_child::Query(folder + "/English.mdb",
            "SELECT Roots || '/' || coalesce(Glosses, '') || '/' || coalesce(Comments, '') || '/' || "
            "coalesce(GlossFonts, '') || '/' || coalesce(SampleSentences, '') || '/' || coalesce(Features, '') "
            "FROM Nouns ORDER BY ID");
}

class TargetLexiconKill : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so an ordinary run of all tests does
        // not carry out the children's changes.
        if (!std::getenv(KillAt))
            GTEST_SKIP() << "run by the tests below";
    }
};

}  // namespace

// The children (the parents below).
TEST_F(TargetLexiconKill, SortChild)
{
    RunChange([](CQM1Doc& doc) {
        // "y" first, so that words move in every category that has one.
        doc.HasAlphabet = 1;
        // The sequence starts with the blank and then "y", which brings "year" to the front of the
        // nouns and pushes the others down. Mappings name words by position, so the sort has to
        // renumber them along with the rows.
        doc.WriteSortingSequence(u" /|y/Y|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|"
                                 u"r/R|s/S|t/T|u/U|v/V|w/W|x/X|z/Z|'/|-/|",
                                 u"", 0, TRUE);
        doc.LoadAlphabet(TRUE);
        doc.SortTargetLexicon();
        EXPECT_EQ(doc.GetTargetEntryField(1, 0, 0), u"year");
    });
}

TEST_F(TargetLexiconKill, DeleteChild)
{
    RunChange([](CQM1Doc& doc) {
        // The position is checked first, so that the test cannot delete another word if the demo
        // project changes. After the deletion "Elimelech" moves up from index 3 to 2.
        ASSERT_EQ(doc.GetTargetEntryField(1, 2, 0), u"day");
        doc.DeleteTargetEntry(1, 2);
        EXPECT_EQ(doc.GetTargetEntryField(1, 2, 0), u"Elimelech");
    });
}

TEST_F(TargetLexiconKill, AddChild)
{
    // "bread" sorts between "Bethlehem" and "Chilion", hence index 1. Every noun after it moves
    // down by one, and the mappings to those nouns must follow.
    RunChange([](CQM1Doc& doc) { EXPECT_EQ(doc.AddTargetEntry(1, u"bread", FALSE), 1); });
}

// Orpah's nouns kept aside, as a delivered ontology without her leaves them.
void KeepOrpahAside(CQM1Doc& doc)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // The mapping text starts with 15, the position of the noun "Orpah" counted from 1. Adding
    // "bread" before it makes her the 16th noun, so a change that renumbered only the mapping
    // table would leave this row naming the wrong word.
    kept_concepts::SetAside(*doc.CurrentDatabase, u"Noun_Mappings_English", {u"Orpah", u"Moabite wife of Chilion", 0},
        u"15~!~~!~~!~0~!~~!~~!~~!~");
}

TEST_F(TargetLexiconKill, AddBesideKeptAsideChild)
{
    // The same addition as in AddChild, but with the row kept aside in place before the watch
    // starts.
    RunChange([](CQM1Doc& doc) { EXPECT_EQ(doc.AddTargetEntry(1, u"bread", FALSE), 1); }, &WordsOfConcepts,
        &KeepOrpahAside);
}

TEST_F(TargetLexiconKill, SortBesideKeptAsideChild)
{
    // The same sort as in SortChild. It moves nouns in the table by other distances than an
    // addition does, so the row kept aside must follow the new order and not a fixed shift.
    RunChange([](CQM1Doc& doc) {
        doc.HasAlphabet = 1;
        doc.WriteSortingSequence(u" /|y/Y|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|"
                                 u"r/R|s/S|t/T|u/U|v/V|w/W|x/X|z/Z|'/|-/|",
                                 u"", 0, TRUE);
        doc.LoadAlphabet(TRUE);
        doc.SortTargetLexicon();
    }, &WordsOfConcepts, &KeepOrpahAside);
}

TEST_F(TargetLexiconKill, AddWithFieldsChild)
{
    // WordsAndTexts is read here instead of the words alone, since an entry that came without its
    // gloss or comment would otherwise pass as whole.
    RunChange([](CQM1Doc& doc) {
        EXPECT_EQ(doc.AddTargetEntryWithFields(1, u"bread", u"food", u"We ate bread.|It was good.", CString(),
                                               u"baked"),
                  1);
    }, &WordsAndTexts);
}

TEST_F(TargetLexiconKill, AddWithGlossChild)
{
    RunChange([](CQM1Doc& doc) {
        // This stands in for the dialog: it fills in the texts and returns TRUE as if they had
        // been confirmed, so the child runs without anyone at the screen.
        doc.NewStemGlossDialog = [](CQM1Doc&, CQM1Doc::NewStemTexts& texts) {
            texts.gloss = u"food";
            texts.comment = u"baked";
            texts.glossFonts = u"0,4";
            texts.sampleSentence = u"  We ate bread.~!~";
            return TRUE;
        };
        doc.AddTargetWordWithGloss(1, u"bread");
        EXPECT_EQ(doc.GetTargetEntryField(1, 1, 1), u"food");
    }, &WordsAndTexts);
}

// The related-language stems of the nouns and verbs, cleared.
std::string RelatedStems(const std::string& folder)
{
    // One count per table, each on its own line. If only the nouns were cleared, the first would
    // be 0 and the second not, which matches neither the old state nor the new one.
    std::string counts;
    for (const char* table : {"Nouns", "Verbs"})
        counts += killed_child::Query(folder + "/English.mdb",
            ("SELECT count(*) FROM " + std::string(table) + " WHERE RelatedLanguageStems <> ''").c_str());
    return counts;
}

TEST_F(TargetLexiconKill, ClearRelatedStemsChild)
{
    RunChange([](CQM1Doc& doc) { EXPECT_TRUE(doc.ClearRelatedLanguageStems()); }, &RelatedStems,
        [](CQM1Doc& doc) {
            // The columns are filled before the watch starts, so that there is something to clear
            // in both tables.
            ASSERT_TRUE(doc.OpenDatabase(u"English"));
            doc.CurrentDatabase->Connection().Execute(u"UPDATE Nouns SET RelatedLanguageStems = 'n'");
            doc.CurrentDatabase->Connection().Execute(u"UPDATE Verbs SET RelatedLanguageStems = 'v'");
        });
}

// The verbs' columns and the typed form of the first verb.
std::string VerbFormColumn(const std::string& folder)
{
    // The column names tell whether the new column is there, and the count whether the typed form
    // is in it. A column that came without its text thus differs from both the old and the new
    // state.
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT name FROM pragma_table_info('Verbs')") +
        killed_child::Query(project, "SELECT count(*) FROM Verbs WHERE [Form 1] = '&goed'");
}

TEST_F(TargetLexiconKill, TypedFormChild)
{
    // The arguments are category 2, the first verb, and its form 1, which is the column "Form 1"
    // read above.
    RunChange([](CQM1Doc& doc) { EXPECT_TRUE(doc.SetTargetEntryTypedForm(2, 0, 1, u"&goed")); }, &VerbFormColumn);
}

// The export file's concepts and version.
std::string ExportedOntology(const std::string& folder)
{
    // All eight category tables and the version go into one text, so an export with new rows but
    // the old version, or some tables only, is noticed. The version comes last because the parent
    // checks the end of the text.
    std::string rows;
    for (const char* table : CategoryTables)
        rows += killed_child::Query(folder + "/Ontology.new",
            ("SELECT Roots || '/' || coalesce([LN Gloss], '') || '/' || coalesce(Level, '') || '/' || "
             "coalesce(Comments, '') FROM " + std::string(table) + " ORDER BY ID").c_str());
    return rows + killed_child::Query(folder + "/Ontology.new", "SELECT Version FROM OntologyVersion");
}

TEST_F(TargetLexiconKill, ExportOntologyChild)
{
    RunChange([](CQM1Doc& doc) { EXPECT_TRUE(doc.ImportNewOntologyRoots(u"2.0")); }, &ExportedOntology,
        [](CQM1Doc& doc) {
            // An export file is put in place first, so that there is an old state to fall back to.
            // Without options copy_file throws if the target already exists.
            std::filesystem::copy_file(std::filesystem::path(ZARN_PROGRAM_DIR) / "Ontology.mdb",
                std::filesystem::path(GetProgramFolder().ToUtf8()) / "Ontology.new");
            // The source lexicons must be in memory before the export, and their load comes after
            // the source text type is set.
            doc.CurrentSourceTextType = 4;
            doc.LoadSourceLexicons();
        });
}

TEST(TargetSortKill, ASortLeavesEveryConceptWithItsWords)
{
    if (std::getenv(KillAt))
        return;
    // The child is named as "suite.test", so renaming one of the child tests means changing the
    // name here as well.
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("TargetLexiconKill.SortChild", KillAt, Report, 16, &WordsOfConcepts);
    // The whole change is checked as well: comparing old and new states alone would also pass for
    // a sort that did nothing.
    EXPECT_NE(whole.after.find("Nouns:\nyear\nBethlehem\n"), std::string::npos) << whole.after.substr(0, 200);
}

TEST(TargetDeleteKill, ADeletedWordLeavesEveryOtherConceptWithItsWords)
{
    if (std::getenv(KillAt))
        return;
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("TargetLexiconKill.DeleteChild", KillAt, Report, 16, &WordsOfConcepts);
    // Each bracket holds the words of one concept, in row order.
    EXPECT_NE(whole.before.find("Noun_Mappings_English: [Bethlehem ] [Chilion ] [day ] [Elimelech ]"),
              std::string::npos);
    // The concept that had "day" keeps its row with no word in it. Were the row removed, the
    // concepts after it would be matched with their neighbours' words.
    EXPECT_NE(whole.after.find("Noun_Mappings_English: [Bethlehem ] [Chilion ] [] [Elimelech ]"), std::string::npos)
        << whole.after.substr(0, 400);
}

TEST(TargetAddKill, AnAddedWordLeavesEveryConceptWithItsWords)
{
    if (std::getenv(KillAt))
        return;
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("TargetLexiconKill.AddChild", KillAt, Report, 16, &WordsOfConcepts);
    EXPECT_NE(whole.after.find("Nouns:\nBethlehem\nbread\nChilion\n"), std::string::npos)
        << whole.after.substr(0, 200);
}

TEST(TargetAddBesideKeptAsideKill, ARowKeptAsideNamesItsWordsBeforeAndAfter)
{
    if (std::getenv(KillAt))
        return;
    // Both children share these checks, and the trace names the one at work when a check fails.
    for (const char* child : {"TargetLexiconKill.AddBesideKeptAsideChild", "TargetLexiconKill.SortBesideKeptAsideChild"}) {
        SCOPED_TRACE(child);
        const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(child, KillAt, Report, 16, &WordsOfConcepts);
        // The words found through the row kept aside are the same before and after, although the
        // position stored in it has to change.
        EXPECT_NE(whole.before.find("SetAsideMappings: [Orpah ]\n"), std::string::npos);
        EXPECT_NE(whole.after.find("SetAsideMappings: [Orpah ]\n"), std::string::npos);
        // Without this the two checks above would also pass if the child had changed nothing.
        EXPECT_NE(whole.before, whole.after);
    }
}

TEST(TargetAddWithFieldsKill, AWordAddedWithItsFieldsComesWithThemOrNotAtAll)
{
    if (std::getenv(KillAt))
        return;
    // Both ways of adding a word, with its fields and through the dialog, must end with the same
    // stem, gloss and comment, so one search text serves for both.
    for (const char* child : {"TargetLexiconKill.AddWithFieldsChild", "TargetLexiconKill.AddWithGlossChild"}) {
        SCOPED_TRACE(child);
        const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(child, KillAt, Report, 12, &WordsAndTexts);
        EXPECT_NE(whole.after.find("bread/food/baked/"), std::string::npos);
    }
}

TEST(RelatedStemsKill, EveryCategoryLosesItsRelatedStemsOrNoneDoes)
{
    if (std::getenv(KillAt))
        return;
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("TargetLexiconKill.ClearRelatedStemsChild", KillAt, Report, 16, &RelatedStems);
    // One line for the nouns and one for the verbs, neither with a stem left.
    EXPECT_EQ(whole.after, "0\n0\n");
}

TEST(TypedFormKill, ANewFormColumnComesWithTheFormTypedIntoIt)
{
    if (std::getenv(KillAt))
        return;
    killed_child::ExpectOldOrNew("TargetLexiconKill.TypedFormChild", KillAt, Report, 1000, &VerbFormColumn);
}

TEST(OntologyExportKill, AnExportLeavesTheOldFileOrTheWholeNewOne)
{
    if (std::getenv(KillAt))
        return;
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("TargetLexiconKill.ExportOntologyChild", KillAt, Report, 40, &ExportedOntology);
    // The last four characters are the version and its line end, "2.0" and a newline.
    EXPECT_EQ(whole.after.substr(whole.after.size() - 4), "2.0\n");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
