// The small services run on a generator of their own: the verb-phrase test,
// one feature-adjustment rule, the source-analysis run's history clean-up and
// the structure search, also through the concept selection dialog.
#include "tests/generator/MatchFixture.h"

#include <QApplication>
#include <functional>
#include <memory>

#include "generator/GeneratorHooks.h"
#include "platform/testing.h"
#include "resources/Resources.h"
#include "docshared/SelectConceptsDlg.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A macro, not a constant, so that it pastes together with the neighbouring string literals when a
// rule text is built.
#define Z24 u"000000000000000000000000"

// A project and source rule databases without any rules.
const char* EmptyProject()
{
    return R"(database "English.mdb"
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
database "HebrewLexicon.mdb"
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
database "GreekLexicon.mdb"
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
database "Ontology.mdb"
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
)";
}

class SingleRuns : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        folder.Write(EmptyProject());
    }
    CTestProgramFolder folder;
    CTestScript script;

    // Four tokens at positions 0 to 3: the verb stands at 2, and 4 is the word count the tests
    // pass to the engine.
    void DogRuns()
    {
        Verse({{u"{", u"C-D"}, {u"dog", u"N-1AbS", u"hound"}, {u"run", u"V-1AP", u"runs"}, {u"}"}});
    }
};

TEST_F(SingleRuns, TheVerbPhraseTestNeedsAVerbAndAVerbPhrase)
{
    struct Case {
        const char16_t* VerbLabel;
        const char16_t* PhraseLabel;
        const char16_t* Message;
    } cases[] = {
        {u"N-1A", u"VP-", u"Please enter a verb into the structure."},
        {u"V-1A", u"NP-", u"Please enter a verb phrase into the structure."},
    };
    // Each case spoils one half of the structure: first a noun inside a verb phrase, then a verb
    // inside a noun phrase. The answer to the message box is queued before the run that raises it.
    // A refused run returns -1 and leaves the target word "goes" in place.
    for (const Case& c : cases) {
        Verse({{u"(", c.PhraseLabel}, {u"go", c.VerbLabel, u"goes"}, {u")"}});
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(engine.RunVerbPhraseTest(3), -1);
        EXPECT_EQ(script.MessageTexts().back(), CString(c.Message));
        EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"goes"));
    }
}

TEST_F(SingleRuns, TheVerbPhraseTextIsTheVerbPhrasesCleanedTargetWords)
{
    // The verb phrase holds four words. "walk+ed[Past]" loses its plus sign and its bracketed part
    // and becomes "walked"; the blank word and the one that is all brackets add nothing, not even
    // a second space. "dog" stands after the phrase closes, so it stays out of the text.
    Verse({{u"{", u"C-D"},
           {u"(", u"VP-"},
           {u"will", u"r-1A", u"will"},
           {u"x", u"r-1A", u" "},
           {u"walk", u"V-1AP", u"walk+ed[Past]"},
           {u"up", u"r-1A", u"[Dir]"},
           {u")"},
           {u"(", u"NP-"},
           {u"dog", u"N-1AbS", u"dog"},
           {u")"},
           {u"}"}});
    EXPECT_EQ(engine.RunVerbPhraseTest(11), 11);
    EXPECT_EQ(doc.GeneratedText, CString(u"will walked"));
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SingleRuns, AFeatureAdjustmentRuleTellsWhetherItAppliedAnywhere)
{
    // The shared head of both rule texts; each call appends its own input and output structure.
    // The first names "walk", which the verse lacks, so the result is -1 and the label stays
    // V-1AP. The second names "run" and turns the P of its label into Q, and the result is the
    // word count, 4.
    const CString rule = u"1\r\n\r\n\r\n" Z24 u"\r\n" Z24 u"\r\n" Z24 u"\r\n";
    DogRuns();
    EXPECT_EQ(engine.RunFeatureAdjustmentRule(2, rule + u"Awalk~|V-~~~Awalk~|V-Q,~|~|~~~", 4), -1);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1AP"));

    DogRuns();
    // Step mode is switched on beforehand to show that the run neither reports steps to the window
    // nor leaves the mode on afterwards.
    engine.StepMode = TRUE;
    EXPECT_EQ(engine.RunFeatureAdjustmentRule(2, rule + u"Arun~|V-~~~Arun~|V-Q,~|~|~~~", 4), 4);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1AQ"));
    EXPECT_FALSE(engine.StepMode);
    EXPECT_TRUE(window.Steps.empty());  // no window while it runs
}

TEST_F(SingleRuns, TheSourceAnalysisRunDropsOnlyHistoryLinesThatBeginWithThePhraseStructureMark)
{
    DogRuns();
    // Two of the four lines begin with "positioned by@20@" and go, whatever rule they name. The
    // third has the same words after "moved, ", so it stays; a search for the mark anywhere in the
    // line would lose it.
    doc.TranslationHistory[1] = u"positioned by@20@101@Order@1\r\nkept@10@1@G@1\r\n"
                                u"moved, positioned by@20@101@Order@1\r\npositioned by@20@105@Clause@2\r\n";
    EXPECT_EQ(engine.RunSourceAnalysisRules(-1, -1, -1, -1, -1, 4, 8, 1, 1, FALSE), 4);
    EXPECT_EQ(doc.TranslationHistory[1], CString(u"kept@10@1@G@1\r\nmoved, positioned by@20@101@Order@1\r\n"));
    // The list has a comma at both ends as well as between words, and the braces are not in it.
    EXPECT_EQ(engine.VerseWordList, CString(u",Adog,Arun,"));
}

TEST_F(SingleRuns, TheStructureSearchFindsTheNextMatchAndLeavesTheVerseAlone)
{
    // Two clauses of the same shape, at positions 0 to 3 and 4 to 7, with "run" at 2 and 6. The
    // structure doesn't mention the noun between brace and verb, yet both clauses match.
    Verse({{u"{", u"C-D"},
           {u"dog", u"N-1AbS", u"hound"},
           {u"run", u"V-1AP", u"runs"},
           {u"}"},
           {u"{", u"C-D"},
           {u"cat", u"N-1BbS", u"puss"},
           {u"run", u"V-1AP", u"runs"},
           {u"}"}});
    const CString structure = u"{~|c-\r\nArun~|V-\r\n}~|";
    // Display mode 0: nothing shown, the found tokens left in the generator.
    EXPECT_EQ(engine.FindStructureInVerse(8, -5, 2, CString(), structure, CString(), 0), 2);
    EXPECT_EQ(engine.FoundInputConstituents[1], CString(u"2"));
    EXPECT_EQ(doc.TranslationTargetWords[0], CString());
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"hound"));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"runs"));
    // This also makes sure that the first call recorded below comes from the display search, where
    // the old highlights must be cleared before new ones are set.
    EXPECT_TRUE(window.Calls.empty());

    // From the next position on, and with display mode 1, in red.
    EXPECT_EQ(engine.FindStructureInVerse(8, 3, 2, CString(), structure, CString(), 1), 6);
    EXPECT_EQ(window.Calls.front(), "ClearWordHighlights");
    EXPECT_NE(std::find(window.Calls.begin(), window.Calls.end(), "HighlightWord 6 1 1"), window.Calls.end());
    // Position 7 is the last closing brace, so no verb is left to find.
    EXPECT_EQ(engine.FindStructureInVerse(8, 7, 2, CString(), structure, CString(), 0), -1);

    // Trigger words pick the position by sense letter and word.
    EXPECT_EQ(engine.FindStructureInVerse(8, 0, 1, u"Bcat", u"{~|c-\r\n.~|N-\r\n}~|", CString(), 0), 5);
    // Letter and word must agree: "cat" has sense B and "dog" sense A in this verse, so both
    // triggers miss although both words occur.
    EXPECT_EQ(engine.FindStructureInVerse(8, 0, 1, u"Acat,Bdog", u"{~|c-\r\n.~|N-\r\n}~|", CString(), 0), -1);
}

TEST_F(SingleRuns, TheClauseOfAFoundWordIsTheNumberOfItsOpeningBrace)
{
    Verse({{u"{", u"C-D"},
           {u"dog", u"N-1AbS", u"hound"},
           {u"}"},
           {u"{", u"C-D"},
           {u"[", u"C-D"},
           {u"[", u"C-D"},
           {u"cat", u"N-1BbS", u"puss"},
           {u"]"},
           {u"]"},
           {u"}"}});
    // Only positions of opening tokens give a number; the words at 1 and 6 give 0, as do positions
    // outside the ten tokens. The square brackets at 4 and 5 don't raise the count, so position 5
    // still belongs to clause 2.
    const struct {
        int position, clause;
    } cases[] = {{0, 1}, {3, 2}, {5, 2}, {1, 0}, {6, 0}, {-1, 0}, {40, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(engine.FindClauseOfWord(c.position), c.clause) << c.position;
}

// The concept selection dialog searches the demo text through the hook.
class StructureSearchHook : public ::testing::Test {
protected:
    // The dialog needs the application object and its template.
    static void SetUpTestSuite()
    {
        // Qt allows one application object per process, so one is made here only if none exists
        // yet.
        if (!qApp) {
            // Static because Qt goes on using argc and argv for as long as the application object
            // lives, which is longer than this function runs.
            static int argc = 1;
            static char name[] = "test_generator";
            static char* argv[] = {name, nullptr};
            environment = std::make_unique<CTestEnvironment>(argc, argv);
        }
        RegisterResources();
    }
    // If the application object already existed, the pointer is empty and the reset does nothing.
    static void TearDownTestSuite() { environment.reset(); }
    static inline std::unique_ptr<CTestEnvironment> environment;

    void SetUp() override
    {
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb", "Bible.mdb"})
            folder.CopyBuilt(db);
        // The current directory belongs to the whole process, so it is saved here and put back in
        // TearDown, before the folder member is destroyed.
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
        doc.SetSourceText(u"Bible");
        doc.LoadSourceLexicons();
        doc.LoadTargetLexicon();
        doc.LoadSyntacticNames(FALSE);
        doc.SetDevelopmentReference(8, 1, 1, 4);
        SetGeneratorHooks();
    }
    void TearDown() override
    {
        // The hook is a static member of the dialog class and would otherwise stay set for tests
        // that run later in the same process.
        CSelectConceptsDlg::FindStructureInVerse = nullptr;
        SetCurrentDirectory(m_oldFolder);
    }
    CString m_oldFolder;
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(StructureSearchHook, TheDialogsSearchMarksTheNounsOfTheStructureFoundInTheText)
{
    CSelectConceptsDlg dlg;
    dlg.Document = &doc;
    dlg.Category = 1;
    // The callback is registered first and runs while DoModal is active; its click on OK is what
    // ends the dialog.
    script.OnDialogOnce<CSelectConceptsDlg>([&](CSelectConceptsDlg& d) {
        CTestScript::SetCheck(d, 1903, true);  // "Search Texts"
        // Start, end and current reference are all the same verse, so the search covers just that
        // one.
        d.StartBook = d.EndBook = d.CurrentBook = 8;
        d.StartChapter = d.EndChapter = d.CurrentChapter = 1;
        d.StartVerse = d.CurrentVerse = d.EndVerse = 1;
        d.StructureText = u"{~|c-\r\n(~|n-\r\n.~|N-\r\n)~|\r\n}~|";
        // The grid is loaded after the structure text has been set and before a row is chosen.
        // Counted from zero, row 2 is the noun, whose "." stands where a structure could name a
        // particular word.
        d.LoadStructureGrid();
        d.StructureWordIndex = 2;
        EXPECT_TRUE(d.RunConceptSearch());
        EXPECT_TRUE(d.SearchRun);
        // Ruth 1:1: "famine", "land", "man", "wife", "sons" stand in noun phrases.
        EXPECT_EQ(d.GetMark(d.FindConceptByKey(1, u"Afamine")), 1);
        EXPECT_EQ(d.GetMark(d.FindConceptByKey(1, u"Aland")), 1);
        CTestScript::Click(d, IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
