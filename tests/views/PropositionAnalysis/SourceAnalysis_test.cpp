// The source-analysis run of the Proposition Analysis view over a small
// lexicon and stored rules: find/replace rewriting, word lookup, clause
// braces, part-of-speech disambiguation and the manual choices.
#include <gtest/gtest.h>

#include "docshared/NewWordDlg.h"
#include "resources/ResourceIds.h"
#include "shared/RichEdit3Ctrl.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "docshared/TesselUtils.h"
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"
#include "tests/support/ProjectRows.h"
#include "tests/support/TreeAndRows.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

// One row for UseLexicon. The forms string holds the word's forms, each closed by "|", with the
// root first: "man|men|" makes "man" a noun-root token and "men" a noun-stems one. The categories
// used below are 1 for nouns, 2 for verbs, 3 for adjectives and 8 for the quotation mark.
struct LexiconWord {
    int category;
    const char16_t* forms;  // the target entry's stem string; nullptr for a conceptName alone
    const char16_t* conceptName;
    // Copied to the entry's Features. For a noun it shows up at the end of the token's label, as
    // in "N-1A1SGAnK3NN........P" for "man" with "P", and it is absent again from the finished
    // analysis record.
    const char16_t* features = u"";
};

// Each test gets its own opened view and a rule set holding just what the test adds, so rule and
// group numbers in the expectations count from 1 in the order of the Add calls. The helpers change
// the document directly; a run then reads the lexicon and rules from there.
class SourceAnalysisTest : public AnalysisEditTest {
protected:
    void SetUp() override
    {
        AnalysisEditTest::SetUp();
        // Done before the view opens. Shipped rules left in place would shift the group and rule
        // numbers the tests select as breakpoints, and could rewrite the short test sentences.
        RemoveShippedSourceAnalysisRules(m_folder);
        view = Open();
        // A fatal failure here keeps googletest from running the test body, so the tests may use
        // the view pointer without checking it again.
        ASSERT_NE(view, nullptr);
    }
    // The project's lexicon and the source concepts hold only these words,
    // each conceptName mapped to its entry.
    void UseLexicon(std::initializer_list<LexiconWord> words)
    {
        // Setting the counts to zero empties the eight categories without touching the array
        // elements. Old strings stay beyond the count, which is why the loop below writes every
        // field of a new row, blanks included.
        for (int c = 1; c <= 8; ++c) {
            m_doc->TargetLexicon.Get(c)->Count = 0;
            m_doc->SetSourceConceptCount(c, 0);
        }
        // Traced with UseWalkingLexicon: the noun "walk" becomes concept 0 and entry 0 of category
        // 1 with mapping "1"; the noun "man" comes last in the list but becomes concept 1 and
        // entry 1 of the same category, mapping "2". Indexes run separately in each category.
        for (const LexiconWord& w : words) {
            CTargetLexicon::Category& entries = *m_doc->TargetLexicon.Get(w.category);
            const int index = m_doc->GetSourceConceptCount(w.category);
            m_doc->SourceConceptNames[w.category].SetAt(index, w.conceptName);
            // Blanked first, so a word without forms is left as an unmapped concept and does not
            // keep the mapping of whatever stood at this index before.
            m_doc->SourceConceptMappings[w.category].SetAt(index, CString());
            if (w.forms) {
                // The old count is the new entry's index, and the increment makes the entry
                // visible to lookups.
                const int e = entries.Count++;
                entries.Roots.SetAt(e, w.forms);
                entries.Features.SetAt(e, w.features);
                entries.Constituents.SetAt(e, CString());
                CString mapping;
                // Mappings number the entries from 1 while the arrays count from 0, hence the + 1;
                // entry 0 is written as "1".
                mapping.Format(u"%i", e + 1);
                m_doc->SourceConceptMappings[w.category].SetAt(index, mapping);
            }
            m_doc->SetSourceConceptCount(w.category, index + 1);
        }
    }
    // Appends a rule named "Rule " plus its input, a name the stepping prompts repeat. Status -1
    // means switched on and 0 switched off. The ASSERTs leave just this helper when they fail, and
    // the calling test goes on.
    void AddFindReplaceRule(const CString& group, const CString& input, const CString& output, int status = -1)
    {
        // Rule type 17 is find/replace; 18 is feature setting and 19 part-of-speech disambiguation
        // in the tests below. Only group 1 is compared, so the group is created by the first call
        // and reused later as long as a test keeps to one group name.
        if (m_doc->GetRuleGroupName(17, 1, 1, FALSE) != group) {
            ASSERT_TRUE(m_doc->AddRuleGroup(17, 1, group, FALSE));
        }
        // The leading -1 asks for a new row. Passing an existing row number instead overwrites
        // that rule, as the edit test further down does.
        ASSERT_TRUE(m_doc->AddFindReplaceRule(-1, group, u"Rule " + input, u"0", input, output, u"", u"", status, u"",
                                              u"", u"", 0));
    }
    // The words "walk" (noun and verb, one conceptName name) and "runs", and the
    // period made a tagged word by a rule.
    void UseWalkingLexicon()
    {
        // "walk" is given to both noun and verb on purpose: it yields two readings with the same
        // name, which is what the disambiguation tests need. "runs" is a verb alone and "man" a
        // noun alone, so neither causes a question.
        UseLexicon({{1, u"walk|walks|", u"walk", u"K"}, {2, u"walk|walks|walked|", u"walk"},
                    {2, u"run|runs|", u"run"}, {1, u"man|men|", u"man", u"P"}});
        // The blank in the output cuts the period off the word before it, and "^period" gives the
        // token its label without a lexicon lookup. "man." becomes "man .^period", which ends as
        // the token "." labelled "period".
        AddFindReplaceRule(u"Punctuation", u".", u" .^period");
    }
    // Runs the rules on the given text and hands back their result: 1 when tokens were made, even
    // if a pair still waits for a choice or a later rule type was terminated, and 0 when a word
    // was declined or the find/replace rules were terminated.
    int Analyze(const CString& text)
    {
        view->VerseText = text;
        // Terminate leaves this flag set after the run it ended. Without the reset, a second
        // Analyze in the same test would start out as already stopped.
        view->TerminateRun = FALSE;
        return view->ExecuteFindReplaceRules();
    }
    // A Stage walk over Ruth 1:1 to 1:last with the Analyzer's project.
    void WalkRuthAsTheAnalyzer(int last)
    {
        // The stages refuse to work unless the language is spelled exactly "Analyzer", and that
        // language needs a project database of its own, so the English one is copied under its
        // name.
        m_folder.CopyBuilt("English.mdb", "Analyzer.mdb");
        m_doc->CurrentLanguage = u"Analyzer";
        // Start and end are filled in here, but not the walk's current position. The text type is
        // set as well because a stage turns away the Grammar Introduction's type.
        view->PassageStartBook = view->PassageEndBook = kRuth;
        view->PassageStartChapter = view->PassageEndChapter = 1;
        view->PassageStartVerse = 1;
        view->PassageEndVerse = last;
        view->SourceTextType = kEnglishBible;
    }
    // The project given a table of its own for the rules of the ontology's
    // table, a row for each (category, group, name) in order, without
    // references: the runs record there where the ontology's rules applied.
    void GiveProjectRuleRows(const CString& table, std::initializer_list<const char16_t*> rows)
    {
        // Each row string is pasted into the VALUES list as it stands, so it must be valid SQL
        // with its own quotes, such as "1, 'Number', 'Plural nouns'". The table is created without
        // an existence check, so call this once for each table in a test.
        CDaoDatabase project;
        project.Open(m_folder.Path() + u"/English.mdb");
        // References is a word of the SQL language and needs the brackets as a column name. The
        // running ID keeps the insertion order, which StoredReferences sorts by, so the rows
        // should be given in the order of the rules.
        project.Connection().Execute((u"CREATE TABLE " + table +
                                      u" (ID INTEGER PRIMARY KEY AUTOINCREMENT, SyntacticCategory SMALLINT, GroupName "
                                      u"VARCHAR(255) COLLATE NOCASE, RulesName VARCHAR(255) COLLATE NOCASE, "
                                      u"[References] LONGTEXT COLLATE NOCASE)")
                                         .view());
        for (const char16_t* row : rows)
            project.Connection().Execute(
                (u"INSERT INTO " + table + u" (SyntacticCategory, GroupName, RulesName) VALUES (" + row + u")")
                    .view());
    }
    // The References of the table's rows of a database, opened afresh, in
    // row order.
    std::vector<CString> StoredReferences(const CString& database, const CString& table)
    {
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/" + database);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenSnapshot, u"SELECT [References] FROM " + table + u" ORDER BY ID");
        std::vector<CString> references;
        for (; !rs.IsEOF(); rs.MoveNext())
            references.push_back(ShownFieldValue(rs.GetFieldValue(0)));
        return references;
    }
    // The token list alone, as a Stage pass makes it.
    int TokenList(const CString& text)
    {
        // With StageRunning set, the run stops at the plain list: "{ man -Form walk -Form . }"
        // with labels in TranslationFeatures. The full run goes on to the feature setting rules,
        // the parentheses round phrases and the analysis records: "{ ( man ) -Form ( walk ) -Form
        // . }".
        view->StageRunning = TRUE;
        const int result = Analyze(text);
        // Cleared before returning, so that an Analyze call later in the same test makes the full
        // analysis again. The result is kept aside for that reason.
        view->StageRunning = FALSE;
        return result;
    }
    CUtilitiesView* view = nullptr;
};

TEST(SourceAnalysisText, ARuleItemIsReplacedEverywhereAndTheSearchAlwaysEnds)
{
    struct Case {
        const char16_t *text, *item, *output, *expected;
    };
    // Two needs pull against each other. Neighbouring matches may share a blank, so " a a b" has
    // to become " an an b"; yet text just written must not be matched again, or replacing "x" by
    // "yx" would find its own "x" for ever. An empty item matches nothing and leaves the text
    // alone.
    const Case cases[] = {
        // The second article begins at the blank that ends the first output.
        {u" a a b", u" a ", u" an ", u" an an b"},
        {u" a b a", u"a", u"the", u" the b the"},
        {u" a man", u" A ", u" the ", u" a man"},  // the search keeps case
        // Items that would be found again and again.
        {u" x x", u"x", u"yx", u" yx yx"},
        {u" aaa", u"a", u"aa", u" aaaaaa"},
        {u" a b", u"", u"z", u" a b"},
        {u" ab", u"ab", u"", u" "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUtilitiesView::ReplaceRuleItem(c.text, c.item, c.output, nullptr), CString(c.expected)) << CString(c.text).ToUtf8();
}

// A declined word that does not stand between blanks in the entered text
// (a mark follows it) cannot be marked there: the rest of the text to be
// read is shown instead.
TEST_F(SourceAnalysisTest, ADeclinedWordNotFoundInTheTextShowsTheRestOfTheVerse)
{
    // The punctuation rule changes the working text to "xyzzy .^period", but the entered text
    // still reads "xyzzy." with no blank after the word. The lookup for highlighting therefore
    // fails and the position is -1.
    UseWalkingLexicon();
    m_script.AnswerMessageBox(u"Attention: the following word could not be found in either the source ontology or the "
                              u"target lexicon: 'xyzzy'. Do you want to add this word to the ontology now?",
                              IDNO);
    // The remainder quoted at the end is the rewritten text, not the entered one, which is why it
    // reads ".^period" and not a bare period.
    const CString shown = u"The unrecognized word is 'xyzzy'.  But this word can't be found in the verse, so it won't "
                          u"be highlighted in the next dialog.  However, to help you find the unrecognized word, the "
                          u"rest of the verse is shown below.  The unrecognized word occurrs immediately before the "
                          u"rest of the verse that's shown below.\r\n.^period";
    m_script.AnswerMessageBox(shown, IDOK);
    EXPECT_EQ(Analyze(u"Men walked xyzzy."), 0);
    EXPECT_EQ(view->UnrecognizedWord, CString(u"xyzzy"));
    EXPECT_EQ(view->UnrecognizedWordPosition, -1);
    EXPECT_EQ(m_script.MessageTexts().size(), 2u);
}

TEST(SourceAnalysisText, AWordAndItsParenthesisedAlternativeChangePlaces)
{
    struct Case {
        const char16_t *text, *expected;
    };
    // The word in front of "(" changes places with the one inside. Opening brackets and quotes
    // before the word keep their place, and a blank directly before "(" means there is no word to
    // swap, which leaves empty parentheses behind, as in "person()".
    const Case cases[] = {
        {u" the man(person) went", u" the person(man) went"},
        {u" the (person) went", u" the person() went"},
        {u" [\"man(person) went", u" [\"person(man) went"},
        {u" [man(person) went", u" [person(man) went"},
        {u" man(person) and boy(child)", u" person(man) and child(boy)"},
        {u" man(person", u" (man)person"},  // no ")": an empty alternative
    };
    for (const Case& c : cases)
        EXPECT_EQ(CUtilitiesView::SwapParenthesisedAlternatives(c.text), CString(c.expected)) << CString(c.text).ToUtf8();
}

TEST_F(SourceAnalysisTest, RulesRewriteTheTextAndEachSentenceIsFramedInClauseBraces)
{
    UseWalkingLexicon();
    // The ";" separates two inputs that share one output. "men walked" turns into "man " and takes
    // the verb out of the first sentence, while "men " rewrites the second sentence, where "runs"
    // stays because the next rule is switched off.
    AddFindReplaceRule(u"Punctuation", u"men walked;men ;", u"man ");
    AddFindReplaceRule(u"Punctuation", u" runs", u" walks", 0);  // off
    // "the" is found nowhere: declined, the run gives no result.
    m_script.AnswerMessageBox(IDNO);
    EXPECT_EQ(TokenList(u"Men walked. The men runs"), 0);
    EXPECT_EQ(view->UnrecognizedWord, CString(u"The"));
    // Counted from 0 in the entered text: "Men walked. " takes up positions 0 to 11, so "The"
    // starts at 12. The word is reported with the capital it had there.
    EXPECT_EQ(view->UnrecognizedWordPosition, 12);

    m_script.ClearMessages();
    EXPECT_EQ(TokenList(u"Men walked. men runs."), 1);
    // The token indexes used below follow from this line: 0 is "{", 1 "man", 2 its form token, 3
    // the period, 4 "}", 5 the next "{", 6 and 7 the second "man" with its form token, and 8
    // "run".
    EXPECT_EQ(Words(), CString(u"{ man -Form . } { man -Form run -Form . }"));
    EXPECT_EQ(m_doc->TranslationFeatures[1], CString(u"N-1A1SGAnK3NN........P"));
    EXPECT_EQ(m_doc->TranslationFeatures[2], CString(u"noun-root"));
    EXPECT_EQ(m_doc->TranslationFeatures[3], CString(u"period"));
    EXPECT_EQ(m_doc->TranslationFeatures[8], CString(u"V-1ArUINAN.........."));
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // An empty text gives no tokens and no brace.
    EXPECT_EQ(TokenList(u""), 1);
    // An empty text counts as a success with no words, not as a failed run, so the result is 1
    // while the count is 0.
    EXPECT_EQ(view->WordCount, 0);
}

TEST_F(SourceAnalysisTest, ARunAfterARuleWasEditedUsesTheEditedRule)
{
    UseWalkingLexicon();
    AddFindReplaceRule(u"Punctuation", u" walks", u" runs");
    // The sentence is the same in all three runs, so a different token list can come from nothing
    // but the stored rule: "walks" is turned into "runs", then into "man", and finally left alone.
    ASSERT_EQ(TokenList(u"man walks."), 1);
    EXPECT_EQ(Words(), CString(u"{ man -Form run -Form . }"));
    // The rule's output changed, then the rule turned off, as the rule
    // editor stores them between two runs.
    auto edit = [this](const CString& output, int status) {
        CString name, type, input, was, comment, commentFonts, nameFonts, topics, punctuation;
        int wasStatus = 1;
        // The rule is read in full and written back with just its output and status replaced, so
        // the other fields survive the edit. Rule 2 is meant because the period's rule, added by
        // UseWalkingLexicon, is number 1. A negative row means the rule was not found.
        const int row = m_doc->LoadFindReplaceRule(u"Punctuation", 2, &name, &type, &input, &was, &comment,
                                                   &commentFonts, &wasStatus, &nameFonts, &topics, &punctuation, 0,
                                                   CString());
        ASSERT_GE(row, 0);
        ASSERT_TRUE(m_doc->AddFindReplaceRule(row, u"Punctuation", name, type, input, output, comment, commentFonts,
                                              status, nameFonts, topics, punctuation, 0));
    };
    edit(u" man", -1);
    ASSERT_EQ(TokenList(u"man walks."), 1);
    EXPECT_EQ(Words(), CString(u"{ man -Form man -Form . }"));
    edit(u" man", 0);
    ASSERT_EQ(TokenList(u"man walks."), 1);
    EXPECT_EQ(Words(), CString(u"{ man -Form walk -Form . }"));
}

TEST_F(SourceAnalysisTest, TheBreakpointRuleIsSteppedAndTerminateEndsTheRun)
{
    UseWalkingLexicon();
    // Input and output are equal, so the rule changes nothing, and the tokens come out alike
    // whether or not it is stepped through.
    AddFindReplaceRule(u"Punctuation", u"man", u"man");
    // Type, group and rule together make the breakpoint. Rule 2 is the "man" rule; the period's
    // rule before it runs without a prompt, which the second prompt proves by already showing
    // ".^period".
    view->SelectedRuleType = 17;
    view->SelectedRuleGroup = 1;
    view->SelectedRule = 2;
    std::vector<CString> prompts;
    // Each call queues the reply to one prompt, and the prompts use the replies up in that order.
    // The prompt's text is read before the click because the click closes the dialog.
    auto answer = [&](UINT button) {
        m_script.OnDialogOnce<CBreakPointStructuralDlg>([&prompts, button](CBreakPointStructuralDlg& dlg) {
            CString text;
            dlg.GetDlgItemText(IDC_GS_STEP_MESSAGE, text);
            prompts.push_back(text);
            CTestScript::Click(dlg, button);
        });
    };
    answer(IDOK);
    answer(IDOK);
    answer(IDC_GS_TERMINATE);
    // Terminated while the find/replace rules are running, the run returns 0. The rule position
    // fields keep showing the rule it stopped at.
    EXPECT_EQ(TokenList(u"man."), 0);
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(prompts[0], CString(u"Now ready to execute the following rule: Rule man"));
    EXPECT_EQ(prompts[1], CString(u"The current verse is: \r\n' man .^period'"));
    EXPECT_TRUE(view->TerminateRun);
    EXPECT_EQ(view->RuleTypeFieldText, view->TraceRuleCaption(17));
    EXPECT_EQ(view->RuleFieldText, CString(u"2"));

    // Finish runs the rest without prompts; the rule position fields go blank.
    prompts.clear();
    // The breakpoint is still selected from the first run, so one prompt appears again; IDCANCEL
    // is the Finish button here.
    answer(IDCANCEL);
    EXPECT_EQ(TokenList(u"man."), 1);
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_EQ(Words(), CString(u"{ man -Form . }"));
    EXPECT_EQ(view->RuleFieldText, CString());
}

TEST_F(SourceAnalysisTest, TheBuiltInVerbRuleKeepsTheOnlyVerbOfItsClause)
{
    UseWalkingLexicon();
    EXPECT_EQ(TokenList(u"walk."), 1);
    EXPECT_EQ(Words(), CString(u"{ walk -Form . }"));
    EXPECT_EQ(m_doc->TranslationFeatures[1].Left(2), CString(u"V-"));
    // The group and rule number at the end are blank, since no stored rule did this. A deletion by
    // a stored rule writes them, as in "walk@@19@@Nouns@1" further down.
    EXPECT_EQ(m_doc->TranslationHistory[1], CString(u"walk@@19@@@\r\n"));
    // -1 means that no choice is awaited. An unresolved pair sets 26 instead.
    EXPECT_EQ(view->EditMode, -1);
}

TEST_F(SourceAnalysisTest, AnUnresolvedPairWaitsForThePersonAndTheirChoiceIsReplayed)
{
    UseWalkingLexicon();
    // The built-in verb rule cannot settle this one: "runs" already is a verb of the clause, so
    // "walk" may be either reading. The noun stands at token 1 and the verb at token 3, each
    // followed by its form token, and both are coloured as the pair to choose from.
    EXPECT_EQ(TokenList(u"walk runs."), 1);
    EXPECT_EQ(Words(), CString(u"{ walk -Form walk -Form run -Form . }"));
    EXPECT_EQ(view->EditMode, 26);
    EXPECT_EQ(m_doc->TraceWordColors[1], CUtilitiesView::TraceColorOfCode(1));
    EXPECT_EQ(m_doc->TraceWordColors[3], CUtilitiesView::TraceColorOfCode(1));

    // Analysed again, the position removed by hand goes with its form token.
    m_doc->SetManualAnalysis(view->CurrentBook, view->CurrentChapter, view->CurrentVerse, view->SourceTextType,
                             u"1,^");
    // The stored choices are replayed because of this flag. A run without it ignores them and
    // overwrites them, as the feature setting test below shows. EditMode still holds 26 from the
    // first run and is put back so that the last check tells something.
    view->Reanalysing = TRUE;
    view->EditMode = -1;
    EXPECT_EQ(TokenList(u"walk runs."), 1);
    EXPECT_EQ(Words(), CString(u"{ walk -Form run -Form . }"));
    EXPECT_EQ(m_doc->TranslationFeatures[1].Left(2), CString(u"V-"));
    EXPECT_EQ(view->EditMode, -1);
}

TEST_F(SourceAnalysisTest, TheReadingClickedAwayIsRecordedAndTheAnalysisGoesOn)
{
    UseWalkingLexicon();
    // The full run is used here and not TokenList, since the point is that the analysis carries on
    // from the click. While the pair is open the list still has no parentheses; they appear once
    // the rest of the analysis has run.
    EXPECT_EQ(Analyze(u"walk runs."), 1);
    ASSERT_EQ(view->EditMode, 26);
    // Cancel deletes nothing and the pair is shown again.
    m_script.AnswerMessageBox(IDCANCEL);
    ClickToken(1);
    EXPECT_EQ(view->EditMode, 26);
    EXPECT_EQ(Words(), CString(u"{ walk -Form walk -Form run -Form . }"));
    // The noun goes with its form token; only its position is recorded, and
    // with no pair left the analysis is finished and its choices stored.
    m_script.AnswerMessageBox(IDOK);
    // Token 1 is the noun reading. Its form token at position 2 goes with it but is not written to
    // the stored choices, so replaying "1,^" has to remove the form token by itself.
    ClickToken(1);
    // After a click that finishes the analysis EditMode is 0, not the -1 seen when a run never had
    // to wait.
    EXPECT_EQ(view->EditMode, 0);
    EXPECT_EQ(Words(), CString(u"{ ( walk ) -Form ( run ) -Form . }"));
    EXPECT_EQ(m_doc->GetManualAnalysis(view->CurrentBook, view->CurrentChapter, view->CurrentVerse,
                                       view->SourceTextType),
              CString(u"1,^"));
}

TEST_F(SourceAnalysisTest, APartOfSpeechRuleDeletesAReadingWhereItsEnvironmentMatches)
{
    UseLexicon({{1, u"walk|walks|", u"walk"}, {2, u"walk|walks|", u"walk"}, {2, u"run|runs|", u"run"},
                {3, u"long|", u"long"}, {1, u"man|", u"man"}});
    AddFindReplaceRule(u"Punctuation", u".", u" .^period");
    ASSERT_TRUE(m_doc->AddRuleGroup(19, 1, u"Nouns", FALSE));
    struct Case {
        const char16_t* environment;
        const char16_t* concepts;
        const char16_t* text;
        BOOL applies;
    };
    // The environment names the categories round the pair. Parentheses make a neighbour optional,
    // ";" separates alternatives, a quoted list restricts the word and "~" excludes the listed
    // words. An optional neighbour may be absent, but one of the right category with the wrong
    // word, such as "man" for "(Noun('boy'))", still stops the rule. A blank after a comma belongs
    // to the list item.
    const Case cases[] = {
        {u"Ambiguous-POS", u"", u"long walk runs.", TRUE},
        {u"Noun Ambiguous-POS Verb", u"", u"man walk runs.", TRUE},
        {u"Noun Ambiguous-POS Verb", u"", u"long walk runs.", FALSE},
        {u"(Noun) Ambiguous-POS Verb", u"", u"long walk runs.", TRUE},
        {u"Verb;Noun Ambiguous-POS", u"", u"man walk runs.", TRUE},
        {u"Noun(~'man,boy') Ambiguous-POS", u"", u"man walk runs.", FALSE},
        {u"Noun('man,boy') Ambiguous-POS", u"", u"man walk runs.", TRUE},
        {u"(Noun('boy')) Ambiguous-POS", u"", u"man walk runs.", FALSE},
        {u"Ambiguous-POS", u"run,walk", u"long walk runs.", TRUE},
        {u"Ambiguous-POS", u"run, walk", u"long walk runs.", FALSE},
        {u"Ambiguous-POS Noun", u"", u"long walk runs.", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.environment).ToUtf8());
        // The first case finds the group empty and adds the rule with -1; later cases overwrite
        // row 0. One rule is thus under test at a time, and an earlier environment cannot delete
        // the verb in its place. First category 1, second 2 and the following 1 make it remove the
        // second word of a noun and verb pair.
        ASSERT_TRUE(m_doc->SaveDeleteAmbiguousPOSTagsRule(m_doc->CountRulesInGroup(19, 1, u"Nouns", FALSE, CString()) ? 0 : -1,
                                                          u"Nouns", u"Verb reading out", 1, 2, 1, c.environment,
                                                          c.concepts, u"", TRUE));
        // A case whose rule does not apply leaves 26 here, which would make the next case look
        // unresolved.
        view->EditMode = -1;
        EXPECT_EQ(TokenList(c.text), 1);
        const int walk = 3;  // after "{" and the first word with its form token
        EXPECT_EQ(view->EditMode == -1, c.applies);
        if (c.applies) {
            EXPECT_EQ(m_doc->TranslationFeatures[walk].Left(2), CString(u"N-"));
            // With the verb reading and its form token gone, "run" moves up from index 7 to 5,
            // that is walk + 2.
            EXPECT_EQ(m_doc->TranslationSourceWords[walk + 2], CString(u"run"));
            EXPECT_EQ(m_doc->TranslationHistory[walk], CString(u"walk@@19@@Nouns@1\r\n"));
        }
    }
}

// Stepping from a breakpoint on the second rule: the first rule is tried
// silently, every later one is explained, and a run terminated after the
// deletion keeps it but records no reference.
TEST_F(SourceAnalysisTest, PartOfSpeechRulesAreExplainedFromTheBreakpointRuleOn)
{
    UseWalkingLexicon();
    ASSERT_TRUE(m_doc->AddRuleGroup(19, 1, u"Nouns", FALSE));
    struct RuleRow {
        const char16_t* name;
        int first, second;
        BOOL on;
    };
    // Each row is there for one outcome: the first is tried before the breakpoint and gives no
    // prompt, the second is switched off, the third has the categories the wrong way round for a
    // noun followed by a verb, and the fourth fits and deletes the verb.
    const RuleRow rows[] = {{u"Adjective pair", 3, 1, TRUE},
                            {u"Switched off", 1, 2, FALSE},
                            {u"Verb first", 2, 1, TRUE},
                            {u"Noun first", 1, 2, TRUE}};
    for (const RuleRow& row : rows)
        ASSERT_TRUE(m_doc->SaveDeleteAmbiguousPOSTagsRule(-1, u"Nouns", row.name, row.first, row.second, 1,
                                                          u"Ambiguous-POS", u"", u"", row.on));
    // References are written to the project's table, so it needs a row for each of the four rules
    // in the same order. Without rows the references would be empty in both runs and the
    // comparison at the end would show nothing.
    GiveProjectRuleRows(u"Rules_DeleteAmbiguousPOSTags", {u"1, 'Nouns', 'Adjective pair'", u"1, 'Nouns', 'Switched off'",
                                                         u"1, 'Nouns', 'Verb first'", u"1, 'Nouns', 'Noun first'"});
    view->SelectedRuleType = 19;
    view->SelectedRuleGroup = 1;
    view->SelectedRule = 2;
    view->RecordReferencesInRules = TRUE;
    std::vector<CString> prompts;
    // Ten replies are queued, one for each expected prompt: nine steps and then Terminate at "Just
    // deleted a word.". The loop variable is captured by value because the replies run after the
    // loop has ended.
    for (int n = 0; n < 10; ++n)
        m_script.OnDialogOnce<CBreakPointStructuralDlg>([&prompts, n](CBreakPointStructuralDlg& dlg) {
            CString text;
            dlg.GetDlgItemText(IDC_GS_STEP_MESSAGE, text);
            prompts.push_back(text);
            CTestScript::Click(dlg, n == 9 ? IDC_GS_TERMINATE : IDOK);
        });
    TokenList(u"walk runs.");
    const CString ready =
        u"Ready to begin executing the following rule on the two words that are highlighted in red:\r\n"
        u"Rule Type - Disambiguate POS Rules\r\nGroup Name - Nouns\r\nRule's Name - ";
    const std::vector<CString> expected = {
        ready + u"Switched off",
        u"This rule is turned off so it won't be executed now.",
        ready + u"Verb first",
        u"These two words don't match the two parts of speech specified by this rule.  Therefore this rule doesn't "
        u"apply here.\r\nMore specifically, the first word specified in the rule is a V, but the first word in the "
        u"text is a N.",
        ready + u"Noun first",
        u"These two words highlighted in red match the two parts of speech specified by this rule.  Now ready to "
        u"search the environment: 'Ambiguous-POS'.",
        u"The environment in the rule that precedes the Ambiguous Part of Speech label has been matched.  Now we'll "
        u"check the environment in the rule that follows the Ambiguous Part of Speech tag.",
        u"This rule's environment has been matched so now the second ambiguous word will be deleted.",
        u"The word highlighted in blue will now be deleted.",
        u"Just deleted a word.",
    };
    EXPECT_EQ(prompts, expected);
    EXPECT_TRUE(view->TerminateRun);
    // The reference is written after the last prompt of the deletion, so terminating there keeps
    // the changed tokens but leaves rule 4 without a reference. The second run differs in the
    // tenth answer alone and does record it.
    EXPECT_EQ(m_doc->GetRuleReferences(19, 1, u"Nouns", 4, TRUE), CString());

    // Finished at the same prompt instead, the run records the verse.
    for (int n = 0; n < 10; ++n)
        m_script.OnDialogOnce<CBreakPointStructuralDlg>(
            [n](CBreakPointStructuralDlg& dlg) { CTestScript::Click(dlg, n == 9 ? IDCANCEL : IDOK); });
    EXPECT_EQ(TokenList(u"walk runs."), 1);
    EXPECT_EQ(Words(), CString(u"{ walk -Form run -Form . }"));
    EXPECT_EQ(m_doc->TranslationFeatures[1].Left(2), CString(u"N-"));
    EXPECT_FALSE(m_doc->GetRuleReferences(19, 1, u"Nouns", 4, TRUE).IsEmpty());
}

TEST_F(SourceAnalysisTest, WordsAreCutLookedUpAndTheirCapitalisationRestored)
{
    UseLexicon({{1, u"God|", u"God"}, {1, u"man|men|", u"man"}, {2, u"run|runs|", u"run"},
                {1, u"watch|watches|", u"watch"}, {2, u"watch|watches|", u"observe"}});
    AddFindReplaceRule(u"Punctuation", u".", u" .^period");
    struct Case {
        const char16_t* text;
        const char16_t* words;
        const char16_t* secondLabel;  // the label of token 2
    };
    // A colon or a slash ends a word. "men:runs" gives two words, whereas after a slash the
    // alternative is dropped, so "boys" is never looked up although the lexicon does not have it.
    // Token 2 is normally the form token, and its label tells whether the root or another form was
    // matched.
    const Case cases[] = {
        {u"God runs.", u"{ God -Form run -Form . }", u"noun-root"},
        // In lower case the noun entry, kept in its case, does not match:
        // the concept is found by its name and has no form token.
        {u"god runs.", u"{ God run -Form . }", u"V-1ArUINAN.........."},
        // The plural written with a capital is the capitalised form alone.
        {u"Gods runs.", u"{ God -Form run -Form . }", u"noun-root"},
        {u"men:runs.", u"{ man -Form run -Form . }", u"noun-stems"},
        {u"men/boys runs.", u"{ man -Form run -Form . }", u"noun-stems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(TokenList(c.text), 1);
        EXPECT_EQ(Words(), CString(c.words));
        EXPECT_EQ(m_doc->TranslationFeatures[2], CString(c.secondLabel));
    }
    // A form of two entries mapped to differently named concepts: both
    // concept tokens are marked, so the pair is still resolved.
    EXPECT_EQ(TokenList(u"watch."), 1);
    // The noun concept "watch" and the verb concept "observe" share the form "watch". As the
    // clause has no other verb, the built-in verb rule keeps "observe", which it could not do if
    // the two were paired by name.
    EXPECT_EQ(Words(), CString(u"{ observe -Form . }"));
}

TEST_F(SourceAnalysisTest, WordsFoundNowhereAreAddedOrDroppedAndNumbersAddThemselves)
{
    UseWalkingLexicon();
    // Cancel in the conceptName prompt drops the word.
    m_script.AnswerMessageBox(IDYES);
    // Yes followed by Cancel drops the word and the run goes on with result 1. Answering No to the
    // question ends the whole run with 0, as in the tests above.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    EXPECT_EQ(TokenList(u"man zorg walks."), 1);
    EXPECT_EQ(Words(), CString(u"{ man -Form walk -Form . }"));

    // Cancel in the gloss dialog adds nothing either.
    const int users = m_doc->LoadSourceLexiconTable(1, 2);
    m_script.AnswerMessageBox(IDYES);
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) { CTestScript::Click(dlg, IDOK); });
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    EXPECT_EQ(TokenList(u"zorg."), 1);
    EXPECT_EQ(m_doc->LoadSourceLexiconTable(1, 2), users);

    // Added under another name, the word is not asked about again.
    m_script.AnswerMessageBox(IDYES);
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) {
        // The entry box is a rich edit control and is filled through its own SetTextEx. The
        // changed name matters: "zorg" in the text has to be taken as settled although the stored
        // concept is called "zorgle".
        static_cast<CRichEdit3Ctrl*>(dlg.GetDlgItem(IDC_NEW_WORD_ENTRY))->SetTextEx(u"zorgle", 1200, ST_DEFAULT);
        CTestScript::Click(dlg, IDOK);
    });
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& dlg) {
        CTestScript::SetText(dlg, IDC_GLOSS_TEXT, u"  a made-up thing");
        CTestScript::Click(dlg, IDOK);
    });
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& dlg) {
        CTestScript::Select(dlg, IDC_CATEGORY_LIST, 0);
        CTestScript::Click(dlg, IDOK);
    });
    m_script.ClearMessages();
    EXPECT_EQ(TokenList(u"zorg man."), 1);
    // One question in total. A second message would mean that the word was looked up again under
    // its old name and not found.
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_doc->LoadSourceLexiconTable(1, 2), users + 1);

    // A number is an adjective conceptName added without a question.
    m_script.ClearMessages();
    EXPECT_EQ(TokenList(u"12 man."), 1);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(m_doc->TranslationSourceWords[1], CString(u"12"));
    // The first twelve characters are compared, so the check does not depend on what may follow
    // them in the label.
    EXPECT_EQ(m_doc->TranslationFeatures[1].Left(12), CString(u"Adj-1AN....."));
}

TEST_F(SourceAnalysisTest, AnUnmappedEntryIsReportedUnlessAStagePassRuns)
{
    UseLexicon({{1, u"man|", u"man"}});
    AddFindReplaceRule(u"Punctuation", u".", u" .^period");
    // Undoes the mapping UseLexicon has just written, which leaves the noun entry and the concept
    // both present but not joined.
    m_doc->SourceConceptMappings[1].SetAt(0, CString());
    // Category 3 was emptied by UseLexicon, so index 0 is its single entry. It gives the same form
    // a second entry without a mapping, in another category.
    m_doc->TargetLexicon.Get(3)->Count = 1;
    m_doc->TargetLexicon.Get(3)->Roots.SetAt(0, u"man|");
    m_doc->TargetLexicon.Get(3)->Features.SetAt(0, CString());
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    // Found among the concepts, unmapped: the person is offered the mappings.
    m_script.OnDialog(193, [](CDialog& dlg) { dlg.EndDialog(IDCANCEL); });
    EXPECT_EQ(Analyze(u"man."), 1);
    EXPECT_EQ(std::count(m_script.DialogsShown().begin(), m_script.DialogsShown().end(), 193u), 1);
    const auto texts = m_script.MessageTexts();
    ASSERT_GE(texts.size(), 1u);
    EXPECT_EQ(texts[0], CString(u"Attention: the noun |man| isn't mapped to any source concepts.  Please correct this."));
    // The concept was found by its name and not through an entry, so no form token follows it.
    EXPECT_EQ(Words(), CString(u"{ ( man ) . }"));

    m_script.ClearMessages();
    // The same unmapped word is analysed again as a stage would do it. No replies are queued for
    // this run, and the empty message list shows that none were needed.
    view->StageRunning = TRUE;
    EXPECT_EQ(Analyze(u"man."), 1);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    view->StageRunning = FALSE;
}

TEST_F(SourceAnalysisTest, AnalyzeWorksOnlyForTheAnalyzerAndLeavesTheEnteredTextAsItWas)
{
    UseWalkingLexicon();
    ASSERT_TRUE(view->GetDlgItem(IDC_PA_ANALYZE)->IsWindowEnabled());
    const CString before = Words();
    m_script.AnswerMessageBox(IDOK);
    // The click goes through the view's own button, and the language check there comes before any
    // change to the tokens, so the words must equal those read just before.
    CTestScript::Click(*view, IDC_PA_ANALYZE);
    EXPECT_EQ(m_script.MessageTexts().back(),
              CString(u"The analyzer is available only when the target language is 'Analyzer'."));
    EXPECT_EQ(Words(), before);

    m_doc->CurrentLanguage = u"analyzer";  // the name must match exactly
    m_script.AnswerMessageBox(IDOK);
    // Kept hidden by the form, and enabled by Generate for a verse with manual choices.
    view->GetDlgItem(IDC_PA_REANALYZE)->ShowWindow(SW_SHOW);
    view->GetDlgItem(IDC_PA_REANALYZE)->EnableWindow(TRUE);
    CTestScript::Click(*view, IDC_PA_REANALYZE);
    EXPECT_EQ(Words(), before);

    m_doc->CurrentLanguage = u"Analyzer";
    m_script.ClearMessages();
    // A word that starts with "_" is left out of the analysis without a lookup: "_zorg" raises no
    // question and has no token, yet it stays in the verse text.
    view->VerseText = u"man _zorg walks.";
    // The Analyze button has to clear the flag itself, since this path does not pass through the
    // fixture's Analyze helper, which would have done so.
    view->TerminateRun = TRUE;  // left by an earlier run
    CTestScript::Click(*view, IDC_PA_ANALYZE);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(Words(), CString(u"{ ( man ) -Form ( walk ) -Form . }"));
    // In the full list the parentheses are tokens too: "{", "(", "man", ")", the form token and
    // "(" fill 0 to 5, so "walk" is token 6.
    EXPECT_EQ(m_doc->TranslationFeatures[6].Left(2), CString(u"V-"));
    EXPECT_EQ(view->VerseText, CString(u"man _zorg walks."));
}

TEST_F(SourceAnalysisTest, AnalyzeBlanksTheInfoLineOnlyWhileItShowsTheLastGeneration)
{
    UseWalkingLexicon();
    m_doc->CurrentLanguage = u"Analyzer";
    struct Case {
        const char16_t *generated, *shown;
        bool blanked;
    };
    const Case cases[] = {
        {u"", u"A note shown on the line", true},  // nothing generated yet
        {u"The man walks.", u"The man walks.", true},
        {u"The man walks.", u"A note shown on the line", false},
    };
    for (const Case& c : cases) {
        m_doc->GeneratedText = c.generated;
        view->InfoLineText = c.shown;
        // Copies InfoLineText to the control before the click, so that the control really shows
        // the text whose blanking is being tested.
        view->UpdateData(FALSE);
        view->VerseText = u"man walks.";
        CTestScript::Click(*view, IDC_PA_ANALYZE);
        CString onScreen;
        view->GetDlgItemText(IDC_PA_INFO_LINE, onScreen);
        EXPECT_EQ(onScreen, c.blanked ? CString() : CString(c.shown)) << CString(c.generated).ToUtf8();
        // Blanking touches the control alone. The member keeps its text, which is why screen and
        // member are checked separately.
        EXPECT_EQ(view->InfoLineText, CString(c.shown));
    }
}

TEST_F(SourceAnalysisTest, AppendTextJoinsTheAddedTextsTokensOrLeavesTheVerseAsItWas)
{
    UseWalkingLexicon();
    // Queues the dialog's reply and then presses the button, in that order because the button does
    // not return until the dialog has closed. Each time, the dialog has to open in mode 1 with an
    // empty text, so nothing from an earlier append may linger in it.
    auto enter = [&](const char16_t* text) {
        m_script.OnDialogOnce<CAnalysisInputTextDlg>([text](CAnalysisInputTextDlg& dlg) {
            EXPECT_EQ(dlg.Mode, 1);
            EXPECT_TRUE(dlg.Text.IsEmpty());
            dlg.Text = text;
            dlg.EndDialog(IDOK);
        });
        CTestScript::Click(*view, IDC_PA_APPEND_TEXT);
    };
    ASSERT_TRUE(view->GetDlgItem(IDC_PA_APPEND_TEXT)->IsWindowEnabled());
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_PA_APPEND_TEXT);
    EXPECT_EQ(m_script.MessageTexts().back(),
              CString(u"The analyzer is available only when the target language is 'Analyzer'."));

    m_doc->CurrentLanguage = u"Analyzer";
    ASSERT_EQ(Analyze(u"men runs."), 1);
    // The text to be appended is first analysed by itself, so the joined list can be checked
    // against two independent results. The verse is analysed second because its tokens must be the
    // ones on view when the append starts.
    const CString added = Words();
    ASSERT_EQ(Analyze(u"man walks."), 1);
    const CString before = Words();
    const int count = view->WordCount;
    // The record of "man", token 2. Comparing it after a failed and after a successful append
    // shows that the verse's records are neither lost nor made anew from the added text's run.
    const CString record = m_doc->TranslationAnalysis[2];
    m_script.ClearMessages();

    // Cancel, or an empty text, changes nothing.
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([](CAnalysisInputTextDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    CTestScript::Click(*view, IDC_PA_APPEND_TEXT);
    enter(u"");
    EXPECT_EQ(Words(), before);

    // A run that ends without an analysis ("the" declined) puts the verse back.
    m_script.AnswerMessageBox(IDNO);
    enter(u"the men runs.");
    // The position is counted in the added text, not in the joined verse, where "the" would come
    // after "man walks.".
    EXPECT_EQ(view->UnrecognizedWordPosition, 0);  // the added text's first word
    EXPECT_EQ(Words(), before);
    EXPECT_EQ(view->WordCount, count);
    EXPECT_EQ(m_doc->TranslationAnalysis[2], record);
    EXPECT_EQ(view->VerseText, CString(u"man walks."));
    EXPECT_FALSE(view->AppendTextMode);

    // Analysed: the added tokens follow the verse's, and the joined text is stored.
    CTesselUtils tessel;
    // Analyze put "man walks." into the view without storing it, so the stored verse still has
    // other words. The append builds on the stored words, and that is why they are read here for
    // the comparison.
    const CString stored =
        tessel.GetVerseWords(view->CurrentBook, view->CurrentChapter, view->CurrentVerse, view->SourceTextType,
                             m_doc.get());
    m_script.ClearMessages();
    enter(u"men runs.");
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(Words(), before + u" " + added);
    EXPECT_EQ(m_doc->TranslationAnalysis[2], record);
    EXPECT_FALSE(view->AppendTextMode);
    EXPECT_EQ(view->VerseText, stored + u" men runs.");
    EXPECT_EQ(tessel.GetVerseWords(view->CurrentBook, view->CurrentChapter, view->CurrentVerse,
                                   view->SourceTextType, m_doc.get()),
              stored + u" men runs.");

    // A repeated word waits for the person; resolving it joins the two.
    ASSERT_EQ(Analyze(u"man walks."), 1);
    enter(u"walk runs.");
    EXPECT_EQ(view->EditMode, 26);
    // While the pair is open, the list on view is the added text's own, so its noun reading is
    // token 1. The mode stays on until the choice is made, and only then are the verse's tokens
    // put back in front.
    EXPECT_TRUE(view->AppendTextMode);
    m_script.AnswerMessageBox(IDOK);
    ClickToken(1);
    EXPECT_FALSE(view->AppendTextMode);
    EXPECT_EQ(Words(), before + u" { ( walk ) -Form ( run ) -Form . }");
}

TEST_F(SourceAnalysisTest, AppendedTextLeavesTheVerseEditedSoThatMovingOnAsksToSaveItsAnalysis)
{
    UseWalkingLexicon();
    m_folder.CopyBuilt("English.mdb", "Analyzer.mdb");
    m_doc->CurrentLanguage = u"Analyzer";
    const CString question = u"You edited this verse.  Do you want to save it?";
    ASSERT_EQ(Analyze(u"man walks."), 1);
    // Saving clears the edited mark that the analysis may have left. Otherwise the mark checked
    // after the append could stem from the first analysis.
    CTestScript::Click(*view, IDC_PA_SAVE_ANALYSIS);
    ASSERT_FALSE(view->VerseEdited) << ::testing::PrintToString(m_script.MessageTexts());
    m_script.ClearMessages();
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([](CAnalysisInputTextDlg& dlg) {
        dlg.Text = u"men runs.";
        dlg.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_PA_APPEND_TEXT);
    const CString joined = Words();
    ASSERT_EQ(joined, CString(u"{ ( man ) -Form ( walk ) -Form . } { ( man ) -Form ( run ) -Form . }"));
    EXPECT_TRUE(view->VerseEdited);

    // ">" asks; Yes stores the appended clause's analysis with the text.
    const int verse = view->CurrentVerse;
    // Tied to the question's wording, so this Yes cannot be used up by one of the lexicon messages
    // about the next verse.
    m_script.AnswerMessageBox(question, IDYES);
    // The next verse's words are not in this small lexicon.
    for (const char16_t* missing : {u"Couldn't find name in the noun array.", u"Couldn't find be in the verb array.",
                                    u"Couldn't find Elimelech in the noun array."})
        m_script.AnswerMessageBox(missing, IDOK);
    CTestScript::Click(*view, IDC_PA_NEXT);
    ASSERT_FALSE(m_script.MessageTexts().empty());
    EXPECT_EQ(m_script.MessageTexts()[0], question);
    EXPECT_EQ(view->CurrentVerse, verse + 1) << ::testing::PrintToString(m_script.MessageTexts());
    CString stored;
    // FALSE as the last argument fetches the stored analysis; TRUE, used in a later test, fetches
    // the verse's plain text. Both verbs must be in it, the first from the saved clause and the
    // second from the appended one.
    m_doc->GetSourceVerse(stored, view->CurrentBook, view->CurrentChapter, verse, view->SourceTextType, FALSE);
    EXPECT_NE(stored.Find(u"~\\lu walk~"), -1) << stored.ToUtf8();
    EXPECT_NE(stored.Find(u"~\\lu run~"), -1) << stored.ToUtf8();
}

TEST_F(SourceAnalysisTest, AfterAppendTextOnlyTheClausesBracesAreColouredPairByPair)
{
    UseWalkingLexicon();
    m_doc->CurrentLanguage = u"Analyzer";
    ASSERT_EQ(Analyze(u"man walks."), 1);
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([](CAnalysisInputTextDlg& dlg) {
        dlg.Text = u"runs.";
        dlg.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_PA_APPEND_TEXT);
    ASSERT_EQ(Words(), CString(u"{ ( man ) -Form ( walk ) -Form . } { ( run ) -Form . }"));
    // As when the verse is read: each clause's two braces in the colour of
    // its pair, nothing else coloured by the added text's run.
    std::vector<int> colours(m_doc->TraceWordColors, m_doc->TraceWordColors + view->WordCount);
    std::vector<int> expected(static_cast<std::size_t>(view->WordCount), 0);
    // The first clause takes tokens 0 to 10 and the second 11 to 17, so these are the two brace
    // pairs. Windows colour values hold red in the low byte: 0x0000FF is red and 0xFF0000 blue.
    expected[0] = expected[10] = 0x0000FF;
    expected[11] = expected[17] = 0xFF0000;
    EXPECT_EQ(colours, expected);
}

TEST_F(SourceAnalysisTest, AnalyzeComparesTheListedVersesWithTheAnalyzersOwnRun)
{
    UseWalkingLexicon();
    CQM1Doc& d = *m_doc;
    ASSERT_TRUE(d.SaveAnalyzedVerse(kRuth, 1, 2, kEnglishBible, u"man walks.", TRUE));
    ASSERT_TRUE(d.SaveAnalyzedVerse(kRuth, 1, 3, kEnglishBible, u"men _zorg runs.", TRUE));
    m_folder.CopyBuilt("English.mdb", "Analyzer.mdb");
    // Ruth 1:2's saved analysis is what the rules make of it; 1:3's is not.
    ASSERT_EQ(Analyze(u"man walks."), 1);
    // Both verses are given the analysis of "man walks.". That is right for 1:2, but the text of
    // 1:3 is about "men" and "runs", so exactly one difference is to be expected.
    ASSERT_TRUE(d.SaveAnalyzedVerse(kRuth, 1, 2, kEnglishBible, view->BuildAnalyzedVerseText(), FALSE));
    ASSERT_TRUE(d.SaveAnalyzedVerse(kRuth, 1, 3, kEnglishBible, view->BuildAnalyzedVerseText(), FALSE));
    ASSERT_EQ(Analyze(u"men runs."), 1);
    // Made from "men runs." without the "_zorg" of the stored verse. Words starting with "_" leave
    // no token, so the comparison run should arrive at the same analysis.
    const CString newAnalysis = view->BuildAnalyzedVerseText();
    // The list names the two verses as 8^1^2 and 8^1^3, the same book, chapter and verse numbers
    // that come back in the difference reference "4:8:1:3,".
    ASSERT_TRUE(d.SetPassageList(u"4^8^1^2^8^1^3^1", 4));
    view->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_SHOW);
    CTestScript::SetCheck(*view, IDC_PA_COMPARE, true);
    // Sends what Windows sends for a menu choice: the id in the low word and 0 in the high word.
    auto menu = [&](UINT id) { view->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0); };

    // The comparison runs under the project's own language too.
    ASSERT_NE(d.CurrentLanguage, CString(u"Analyzer"));
    m_script.ClearMessages();
    CTestScript::Click(*view, IDC_PA_ANALYZE_HIDDEN);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    ASSERT_EQ(view->CompareCombo.GetCount(), 1);
    CString item;
    view->CompareCombo.GetLBText(0, item);
    EXPECT_EQ(item, CString(u"Ruth 1:3"));
    EXPECT_EQ(d.GetDifferenceReferences(4, kEnglishBible), CString(u"4:8:1:3,"));
    CString recorded;
    EXPECT_EQ(d.GetDifferenceVerse(recorded, 0, 4, kEnglishBible), newAnalysis);
    EXPECT_FALSE(view->QuietRuleRun);

    // Compared again: the row gets the new run's analysis, and the same
    // analysis as the saved one is said.
    CTestScript::Select(*view, IDC_PA_COMPARE_COMBO, 0);
    // A false analysis is planted in the row, so the check after the command can succeed only if
    // the row was written again.
    d.SaveDifference2(0, u"4:8:1:3", u"stale", kEnglishBible, 4);
    menu(ID_PA_ANALYZE_AND_COMPARE_AGAIN);
    EXPECT_EQ(d.GetDifferenceVerse(recorded, 0, 4, kEnglishBible), newAnalysis);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // The new analysis is stored as the saved one, which takes away the difference, and the next
    // comparison has to say that the two agree.
    ASSERT_TRUE(d.SaveAnalyzedVerse(kRuth, 1, 3, kEnglishBible, newAnalysis, FALSE));
    m_script.AnswerMessageBox(IDOK);
    menu(ID_PA_ANALYZE_AND_COMPARE_AGAIN);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"The new analysis and the saved analysis are identical."));
}

TEST_F(SourceAnalysisTest, FeatureSettingRulesPhrasesAndRecordsFinishTheAnalysis)
{
    UseWalkingLexicon();
    // The input ends with a blank so that it matches the whole word, and "many" stays as a token
    // labelled "plural". That label is the trigger the feature setting rule looks for.
    AddFindReplaceRule(u"Punctuation", u"many ", u"many^plural ");
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Number", FALSE));
    // Kind 0: the noun after "plural" becomes plural, the trigger goes.
    ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, u"Number", u"Plural nouns", u"plural", 1, 0, 1, u"Adj", u"P,", u"",
                                              TRUE));
    // Kind 2, applying at both sentence ends: said at each.
    ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, u"Number", u"New word", u"period", 0, 2, 2, u"verb-root", u"", u"",
                                              TRUE));
    // A leftover choice that must neither be replayed nor survive: Reanalysing is off, so the run
    // ignores it and stores its own choices at the end.
    m_doc->SetManualAnalysis(view->CurrentBook, view->CurrentChapter, view->CurrentVerse, view->SourceTextType,
                             u"9,^");
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Analyze(u"many men walk. men walk."), 1);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>(2, u"This option hasn't yet been implemented."));
    EXPECT_EQ(Words(), CString(u"{ ( man ) -Form ( walk ) -Form . } { ( man ) -Form ( walk ) -Form . }"));
    EXPECT_EQ(m_doc->TranslationAnalysis[2], CString(u"~\\wd ~\\tg N-1A1PGAnK3NN........~\\lu man"));
    // The second "man" has no trigger in front of it and stays singular. Index 13 is the eleven
    // tokens of the first clause plus "{" and "(".
    EXPECT_EQ(m_doc->TranslationAnalysis[13], CString(u"~\\wd ~\\tg N-1A1SGAnK3NN........~\\lu man"));
    EXPECT_EQ(m_doc->TranslationHistory[2],
              CString(u"features changed from@N-1A1SGAnK3NN........P to N-1A1PGAnK3NN........P by @18@@Number@1\r\n"));
    // The choices made in this run (none) replace the stored ones.
    EXPECT_EQ(m_doc->GetManualAnalysis(view->CurrentBook, view->CurrentChapter, view->CurrentVerse,
                                       view->SourceTextType),
              CString(u"^"));
}

TEST_F(SourceAnalysisTest, FeatureSettingRulesSkipWordsChangeTagsAndRecordOnce)
{
    UseLexicon({{2, u"walk|walks|", u"walk"}, {1, u"man|men|", u"man", u"P"}, {3, u"tall|", u"tall"}});
    AddFindReplaceRule(u"Punctuation", u".", u" .^period");
    AddFindReplaceRule(u"Punctuation", u"many ", u"many^plural ");
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Number", FALSE));
    struct Case {
        int kind;
        const char16_t* skipWords;
        BOOL applied;    // the noun made plural and the trigger gone
        BOOL retagged;   // the trigger's label replaced
    };
    // The trigger is followed by "tall" with label Adj and its form token with label
    // adjective-root, and then by the noun. Both labels must be in the skip list for the search to
    // get as far as "man". Kind 0 changes the noun and removes the trigger; kind 1 replaces the
    // trigger's own label by the code and leaves the noun as it was.
    const Case cases[] = {
        // The adjective's form token stands between it and the noun.
        {0, u"Adj,adjective-root", TRUE, FALSE},
        {0, u"Adj, adjective-root", FALSE, FALSE},  // the blank belongs to the item
        {0, u"", FALSE, FALSE},
        {1, u"Adj,adjective-root", FALSE, TRUE},
    };
    view->RecordReferencesInRules = TRUE;
    GiveProjectRuleRows(u"Rules_FeatureSetting", {u"1, 'Number', 'Plural nouns'"});
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.skipWords).ToUtf8());
        // As in the part-of-speech test, the first case adds the rule and the later ones overwrite
        // it, so a single rule is active in each case.
        const int row = m_doc->CountRulesInGroup(18, 1, u"Number", FALSE, CString()) ? 0 : -1;
        ASSERT_TRUE(m_doc->SaveFeatureSettingRule(row, u"Number", u"Plural nouns", u"plural", 1, c.kind, 1,
                                                  c.skipWords, u"P,", u"", TRUE));
        // Empties the rule's references, so a case where the rule does not apply cannot pass or
        // fail on what the case before it recorded.
        m_doc->SetRuleReferences(18, 1, u"Number", 1, 0, 0, 0, 0, TRUE);
        EXPECT_EQ(Analyze(u"many tall men walk. many tall men walk."), 1);
        const CString words = Words();
        EXPECT_EQ(words.Find(u"many") < 0, c.applied) << words.ToUtf8();
        // The index of "man" is searched for because it depends on the case: where the trigger is
        // deleted, every later token moves down by one.
        int man = -1;
        for (int i = 0; i < view->WordCount && man < 0; ++i)
            if (m_doc->TranslationSourceWords[i] == u"man")
                man = i;
        ASSERT_GE(man, 0);
        // Character 5 follows the prefix "N-1A1" and is the letter the code "P," replaces: S
        // before, P after.
        EXPECT_EQ(m_doc->TranslationFeatures[man].Mid(5, 1), CString(c.applied ? u"P" : u"S"));
        EXPECT_EQ(m_doc->TranslationHistory[man].Find(u"@18@@Number@1") >= 0, c.applied);
        if (!c.applied) {
            EXPECT_EQ(m_doc->TranslationFeatures[1], CString(c.retagged ? u"P," : u"plural"));
        }
        // Applied at both sentences, the rule holds the verse once.
        const CString references = m_doc->GetRuleReferences(18, 1, u"Number", 1, TRUE);
        EXPECT_EQ(references.IsEmpty(), !c.applied && !c.retagged) << references.ToUtf8();
        // Each reference ends in "^". If the first and the last "^" are at the same place there is
        // one reference at most, although the rule applied in two sentences of the verse; with
        // none, both searches give -1.
        EXPECT_EQ(references.Find(u"^"), references.ReverseFind(u'^'));
    }
}

// The feature setting and part of speech runs record the shown verse in
// the project, never in the shared ontology whose rules they apply; a
// project without such a table records nothing and says nothing. Clear
// References in Rules (its button kept hidden, shown here) empties them
// where they are, and the find/replace rules' references in the ontology;
// the target grammar's references stay.
TEST_F(SourceAnalysisTest, TheRunsRecordReferencesInTheProjectAndClearReferencesEmptiesThemThere)
{
    UseWalkingLexicon();
    ASSERT_TRUE(m_doc->AddRuleGroup(19, 1, u"Nouns", FALSE));
    ASSERT_TRUE(m_doc->SaveDeleteAmbiguousPOSTagsRule(-1, u"Nouns", u"Noun first", 1, 2, 1, u"Ambiguous-POS", u"",
                                                      u"", TRUE));
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Number", FALSE));
    ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, u"Number", u"Plural nouns", u"plural", 1, 0, 1, u"", u"P,", u"",
                                              TRUE));
    AddFindReplaceRule(u"Punctuation", u"many ", u"many^plural ");
    view->RecordReferencesInRules = TRUE;
    CString entry;
    // One reference: source text type, book, chapter and verse, closed by "^". The type is taken
    // from the document, so the text also fits when another source text is current.
    entry.Format(u"%d,%d,1,1^", m_doc->CurrentSourceTextType, kRuth);
    // Two runs, because one sentence cannot show both rules plainly: "walk runs." needs the
    // disambiguation rule, and "many men walk." sets off the feature setting rule and the
    // find/replace rule for "many ".
    const auto analyse = [&] {
        EXPECT_EQ(TokenList(u"walk runs."), 1);
        EXPECT_EQ(m_doc->TranslationFeatures[1].Left(2), CString(u"N-")) << "the rule deleted the verb";
        EXPECT_EQ(Analyze(u"many men walk."), 1);
        EXPECT_EQ(Words().Find(u"many"), -1) << Words().ToUtf8();
        EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
    };
    const auto empty = [](const std::vector<CString>& references) {
        return std::all_of(references.begin(), references.end(), [](const CString& r) { return r.IsEmpty(); });
    };
    const auto holds = [&](const std::vector<CString>& references) {
        return std::any_of(references.begin(), references.end(),
                           [&](const CString& r) { return r.Find(entry) >= 0; });
    };
    // Run first while the project has neither of the two tables. This proves that the references
    // are dropped quietly and are not written to the ontology as a fallback.
    analyse();
    EXPECT_TRUE(empty(StoredReferences(u"Ontology.mdb", u"Rules_DeleteAmbiguousPOSTags")));
    EXPECT_TRUE(empty(StoredReferences(u"Ontology.mdb", u"Rules_FeatureSetting")));

    GiveProjectRuleRows(u"Rules_DeleteAmbiguousPOSTags", {u"1, 'Nouns', 'Noun first'"});
    GiveProjectRuleRows(u"Rules_FeatureSetting", {u"1, 'Number', 'Plural nouns'"});
    // The project's own find/replace table belongs to the target grammar. It is filled with the
    // same reference so that the last check can show that clearing passes it by.
    TreeAndRows::Execute(m_folder.Path() + u"/English.mdb", u"UPDATE Rules_FindReplace SET [References] = '" + entry + u"'");
    analyse();
    EXPECT_EQ(StoredReferences(u"English.mdb", u"Rules_DeleteAmbiguousPOSTags"), std::vector<CString>{entry});
    EXPECT_EQ(StoredReferences(u"English.mdb", u"Rules_FeatureSetting"), std::vector<CString>{entry});
    EXPECT_TRUE(empty(StoredReferences(u"Ontology.mdb", u"Rules_DeleteAmbiguousPOSTags")));
    EXPECT_TRUE(empty(StoredReferences(u"Ontology.mdb", u"Rules_FeatureSetting")));
    EXPECT_TRUE(holds(StoredReferences(u"Ontology.mdb", u"Rules_FindReplace")));

    CWnd* clear = view->GetDlgItem(IDC_PA_CLEAR_REFERENCES);
    ASSERT_NE(clear, nullptr);
    clear->ShowWindow(SW_SHOW);
    CTestScript::Click(*view, IDC_PA_CLEAR_REFERENCES);
    EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
    EXPECT_EQ(StoredReferences(u"English.mdb", u"Rules_DeleteAmbiguousPOSTags"), std::vector<CString>{u""});
    EXPECT_EQ(StoredReferences(u"English.mdb", u"Rules_FeatureSetting"), std::vector<CString>{u""});
    EXPECT_TRUE(empty(StoredReferences(u"Ontology.mdb", u"Rules_FindReplace")));
    const std::vector<CString> target = StoredReferences(u"English.mdb", u"Rules_FindReplace");
    ASSERT_FALSE(target.empty());
    // Every row still has its reference. The check above that the table has rows matters, since 0
    // of 0 would pass here as well.
    EXPECT_EQ(std::count(target.begin(), target.end(), entry), static_cast<long>(target.size()));
}

// On the Hebrew and Greek texts the rules of source analysis are still the
// ontology's (their groups are listed with the text's own rules): the
// find/replace references recorded go beside them there, the feature
// setting ones to the project, and the rule tree lists the rules.
TEST_F(SourceAnalysisTest, OnAHebrewOrGreekTextTheRulesAreTheOntologys)
{
    UseLexicon({{2, u"walk|walks|", u"walk"}, {1, u"man|men|", u"man", u"P"}});
    view->RecordReferencesInRules = TRUE;
    // Each text type gets a group of its own, so the two rounds do not share a reference row and
    // the query by group name below finds the rule of this round.
    GiveProjectRuleRows(u"Rules_FeatureSetting", {u"1, 'Number 0', 'Plural nouns'", u"1, 'Number 1', 'Plural nouns'"});
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        m_doc->CurrentSourceTextType = type;
        CString group;
        group.Format(u"Number %d", type);
        AddFindReplaceRule(u"Punctuation", u".", u" .^period");
        ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, group, FALSE));
        ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, group, u"Plural nouns", u"plural", 1, 0, 1, u"", u"P,", u"",
                                                  TRUE));
        AddFindReplaceRule(u"Punctuation", u"many ", u"many^plural ");
        EXPECT_EQ(Analyze(u"many men walk."), 1);
        EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
        EXPECT_EQ(Words().Find(u"many"), -1) << Words().ToUtf8();

        CString entry;
        entry.Format(u"%d,%d,1,1^", type, kRuth);
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/Ontology.mdb");
        CDaoRecordset rules(&db);
        rules.Open(dbOpenDynaset, u"SELECT * FROM Rules_FeatureSetting WHERE GroupName = '" + group + u"'");
        ASSERT_FALSE(rules.IsEOF());
        // The rule was found in the ontology, which shows where it is kept, and its references
        // there are empty. The recorded reference comes back through GetRuleReferences from the
        // project's table instead.
        EXPECT_EQ(ShownFieldValue(rules.GetFieldValue(u"References")), CString());
        CDaoRecordset replaces(&db);
        replaces.Open(dbOpenDynaset, u"SELECT * FROM Rules_FindReplace WHERE Input = 'many '");
        ASSERT_FALSE(replaces.IsEOF());
        EXPECT_NE(ShownFieldValue(replaces.GetFieldValue(u"References")).Find(entry), -1);
        EXPECT_EQ(m_doc->GetRuleReferences(18, 1, group, 1, TRUE), entry);

        // Filled again in each round, because the tree has to list the ontology's rule for the
        // text type that is current now.
        view->FillRuleTree();
        HTREEITEM rule = FindTreeItemByData(view->RuleTree, 1800101001);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(view->RuleTree.GetItemText(rule), CString(u"1. Plural nouns"));
        EXPECT_TRUE(m_script.MessageTexts().empty()) << ::testing::PrintToString(m_script.MessageTexts());
    }
}

TEST_F(SourceAnalysisTest, ATerminatedAnalysisIsSaidAndKeepsTheStoredManualChoices)
{
    UseWalkingLexicon();
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Number", FALSE));
    ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, u"Number", u"Plural nouns", u"plural", 1, 0, 1, u"", u"P,", u"",
                                              TRUE));
    m_doc->SetManualAnalysis(view->CurrentBook, view->CurrentChapter, view->CurrentVerse, view->SourceTextType,
                             u"9,^");
    // The breakpoint is on the feature setting rule, so the find/replace rules run through and the
    // tokens exist when the first prompt is answered with Terminate.
    view->SelectedRuleType = 18;
    view->SelectedRuleGroup = 1;
    view->SelectedRule = 1;
    CString prompt;
    m_script.OnDialogOnce<CBreakPointStructuralDlg>([&prompt](CBreakPointStructuralDlg& dlg) {
        dlg.GetDlgItemText(IDC_GS_STEP_MESSAGE, prompt);
        CTestScript::Click(dlg, IDC_GS_TERMINATE);
    });
    m_script.AnswerMessageBox(IDOK);
    // The result is 1, unlike a find/replace run that is terminated, because there are tokens to
    // show. The message tells that they are only partly analysed, and the stored "9,^" is not
    // replaced by the "^" of an untouched run.
    EXPECT_EQ(Analyze(u"men walk."), 1);
    EXPECT_EQ(prompt, CString(u"Ready to begin executing the following rule:\r\nRule Type - Feature Setting Rules\r\n"
                              u"Group Name - Number\r\nRule's Name - Plural nouns"));
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"The analysis was stopped, so this verse is only partly analysed."});
    EXPECT_EQ(m_doc->GetManualAnalysis(view->CurrentBook, view->CurrentChapter, view->CurrentVerse,
                                       view->SourceTextType),
              CString(u"9,^"));
}

// Stepping a feature-setting rule: every word looked at is explained in the
// colours the explanation names, and a run ended after the features were set
// keeps them and the trigger word.
TEST_F(SourceAnalysisTest, FeatureSettingStepsAreExplainedAndTerminateKeepsTheFeaturesSet)
{
    UseWalkingLexicon();
    AddFindReplaceRule(u"Punctuation", u"many ", u"many^plural ");
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Number", FALSE));
    ASSERT_TRUE(m_doc->SaveFeatureSettingRule(-1, u"Number", u"Plural nouns", u"plural", 1, 0, 1, u"", u"P,", u"",
                                              TRUE));
    view->SelectedRuleType = 18;
    view->SelectedRuleGroup = 1;
    view->SelectedRule = 1;
    std::vector<CString> prompts;
    int triggerColour = 0, nounColour = 0;
    // This handler stays in place for all prompts and decides by the text, so the number of
    // prompts is not fixed beforehand. An unexpected prompt would show up in the comparison of the
    // whole list.
    m_script.OnDialog<CBreakPointStructuralDlg>([&](CBreakPointStructuralDlg& dlg) {
        CString message;
        dlg.GetDlgItemText(IDC_GS_STEP_MESSAGE, message);
        prompts.push_back(message);
        // The literal is exactly 40 characters long and ends within "blue". If the wording is
        // changed, the length given to Left must change with it, or the test is never true and
        // both colours stay 0.
        if (message.Left(40) == u"Now checking the word highlighted in blu") {
            triggerColour = m_doc->TraceWordColors[1];
            nounColour = m_doc->TraceWordColors[2];
        }
        // "Just finished" comes after the new features are set and before the trigger is deleted.
        // Ending there leaves "many" at token 1 and the changed noun at token 2.
        CTestScript::Click(dlg, message.Left(13) == u"Just finished" ? IDC_GS_TERMINATE : IDOK);
    });
    m_script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Analyze(u"many men walk."), 1);
    const std::vector<CString> expected = {
        u"Ready to begin executing the following rule:\r\nRule Type - Feature Setting Rules\r\nGroup Name - "
        u"Number\r\nRule's Name - Plural nouns",
        u"Now checking the word highlighted in red to see if it is a 'plural'.",  // the "{"
        u"Now checking the word highlighted in red to see if it is a 'plural'.",
        u"This word highlighted in red matches this rule's trigger word which is 'plural'.  Now ready to search for "
        u"the affected word.",
        u"Now checking the word highlighted in blue to see if it matches the rule's affected word which is 'N'.",
        u"This word highlighted in blue matches the rule's affected word.  Now ready to set new features on this "
        u"word.",
        u"Just finished setting the features on this word in blue.  Now ready to delete the trigger word "
        u"highlighed in red.",
    };
    EXPECT_EQ(prompts, expected);
    EXPECT_EQ(triggerColour, 0x0000FF);  // red
    EXPECT_EQ(nounColour, 0xFF0000);     // blue
    EXPECT_EQ(m_doc->TranslationSourceWords[1], CString(u"many"));
    EXPECT_EQ(m_doc->TranslationFeatures[1], CString(u"plural"));
    // The final P is still there because the stopped run keeps the working label; the finished
    // records of the other tests no longer have it.
    EXPECT_EQ(m_doc->TranslationFeatures[2], CString(u"N-1A1PGAnK3NN........P"));
    EXPECT_EQ(m_doc->TranslationHistory[2],
              CString(u"features changed from@N-1A1SGAnK3NN........P to N-1A1PGAnK3NN........P by @18@@Number@1\r\n"));
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"The analysis was stopped, so this verse is only partly analysed."});
}

// The search for the affected word ends at the sentence's end: a "period"
// that may not be skipped is said not to match, one that may is passed and
// the search still stops there.
TEST_F(SourceAnalysisTest, TheSearchForTheAffectedWordEndsAtThePeriod)
{
    UseWalkingLexicon();
    AddFindReplaceRule(u"Punctuation", u"many ", u"many^plural ");
    ASSERT_TRUE(m_doc->AddRuleGroup(18, 1, u"Number", FALSE));
    struct Case {
        const char16_t* skipWords;
        const char16_t* lastBlueExplanation;
    };
    // Both lists let the search pass the noun, the verb and their form tokens, so the two cases
    // differ at the period alone: without "period" the rule is said not to fit there, and with it
    // the word is said to be skipped, yet the search does not go on.
    const Case cases[] = {
        {u"N,noun-root,V,verb-root",
         u"This word highlighted in blue does not match the environment specified in the rule, and it is not one of "
         u"the words that may be skipped according to this rule.  In this rule the skip words are: "
         u"'N,noun-root,V,verb-root'  Therefore this rule doesn't apply here."},
        {u"N,noun-root,V,verb-root,period",
         u"This word highlighted in blue is one of the words that may be skipped according to this rule.  So the next "
         u"word will now be checked."},
    };
    view->SelectedRuleType = 18;
    view->SelectedRuleGroup = 1;
    view->SelectedRule = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.skipWords).ToUtf8());
        const int row = m_doc->CountRulesInGroup(18, 1, u"Number", FALSE, CString()) ? 0 : -1;
        // An adjective is looked for; the verse has none.
        ASSERT_TRUE(m_doc->SaveFeatureSettingRule(row, u"Number", u"Plural adjectives", u"plural", 1, 0, 3,
                                                  c.skipWords, u"P,", u"", TRUE));
        std::vector<CString> prompts;
        int blueChecks = 0;
        m_script.OnDialog<CBreakPointStructuralDlg>([&](CBreakPointStructuralDlg& dlg) {
            CString message;
            dlg.GetDlgItemText(IDC_GS_STEP_MESSAGE, message);
            prompts.push_back(message);
            if (message.Left(40) == u"Now checking the word highlighted in blu")
                ++blueChecks;
            // Once the next trigger candidate is reached, the rest runs unprompted.
            const bool nextCandidate = prompts.size() > 4 && message.Left(39) == u"Now checking the word highlighted in re";
            CTestScript::Click(dlg, nextCandidate ? IDCANCEL : IDOK);
        });
        EXPECT_EQ(Analyze(u"many man walk."), 1);
        // man, its form, walk, its form and the period; never the "}".
        EXPECT_EQ(blueChecks, 5);
        ASSERT_GE(prompts.size(), 2u);
        // The last prompt is the red check that was answered with Finish, so the one before it
        // explains the last blue word, the period.
        EXPECT_EQ(prompts[prompts.size() - 2], CString(c.lastBlueExplanation));
        EXPECT_EQ(prompts.back(), CString(u"Now checking the word highlighted in red to see if it is a 'plural'."));
        EXPECT_GE(Words().Find(u"many"), 0);  // the rule never applied: the trigger stays
    }
}

// A quotation's opening marker is moved to the start of its clause, its
// label, record, history and brief gloss with it, before the labels become
// records.
TEST_F(SourceAnalysisTest, AQuotationOpeningMovesToTheStartOfItsClause)
{
    UseLexicon({{1, u"man|men|", u"man", u"P"}, {2, u"run|runs|", u"run"}, {8, u"\"|", u"-QuoteBegin"}});
    AddFindReplaceRule(u"Punctuation", u".", u" .^period");
    EXPECT_EQ(Analyze(u"men run. men run \" men run."), 1);
    const CString words = Words();
    EXPECT_EQ(words, CString(u"{ ( man ) -Form ( run ) -Form . } { -QuoteBegin ( man ) -Form ( run ) -Form ( man ) "
                             u"-Form ( run ) -Form . }"))
        << words.ToUtf8();
    // Finds the token's index from the text: every token before the marker is followed by one
    // blank, and Remove returns how many it took out. The eleven tokens of the first clause and
    // the second "{" give 12.
    const int quote = words.Left(words.Find(u"-QuoteBegin")).Remove(u' ');
    ASSERT_EQ(m_doc->TranslationSourceWords[quote], CString(u"-QuoteBegin"));
    EXPECT_EQ(m_doc->TranslationFeatures[quote], CString(u"Par-1A....."));
    // The record lies at the same index as the moved word, which it could not do if it had been
    // made before the move.
    EXPECT_EQ(m_doc->TranslationAnalysis[quote], CString(u"~\\wd ~\\tg r-1A.....~\\lu -QuoteBegin"));
}

TEST_F(SourceAnalysisTest, GenerateChecksTheVerseAndStoresItsTargetText)
{
    // This test keeps the lexicon and the analysis the view opened with, and so works on a real
    // verse. More than ten tokens are required to rule out an empty or barely filled one.
    const CString analysis = Words();
    ASSERT_GT(view->WordCount, 10);
    CTestScript::Click(*view, IDC_PA_GENERATE);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_FALSE(view->InfoLineText.IsEmpty());
    CString stored;
    m_doc->GetSavedTargetVerse(stored, kRuth, 1, 1, kEnglishBible, FALSE, FALSE);
    // The info line shows the generated text, and that same text must be found within the verse
    // stored for the target language.
    EXPECT_NE(stored.Find(view->InfoLineText), -1) << stored.ToUtf8();
    // The analysis is shown again as it was, the rule fields blank.
    EXPECT_EQ(Words(), analysis);
    EXPECT_EQ(view->RuleTypeFieldText, CString());
    // No manual choices are stored for this verse, so there is nothing to replay and the button is
    // off.
    EXPECT_FALSE(view->GetDlgItem(IDC_PA_REANALYZE)->IsWindowEnabled());
}

TEST_F(SourceAnalysisTest, TheStagesRefuseWithoutTheAnalyzerOrAPassage)
{
    // Each stage is pressed twice: under English it stops at the language, and under Analyzer it
    // gets as far as the missing passage. The order of the two messages shows that the language is
    // checked first.
    for (int stage : {IDC_PA_STAGE2, IDC_PA_STAGE3}) {
        m_doc->CurrentLanguage = u"English";
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, stage);
        m_doc->CurrentLanguage = u"Analyzer";
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, stage);
        EXPECT_EQ(m_script.MessageTexts(),
                  (std::vector<CString>{u"The analyzer is available only when the target language is 'Analyzer'.",
                                        u"Please specify a passage by clicking the Passage button."}));
        EXPECT_FALSE(view->StageRunning);
    }
}

TEST_F(SourceAnalysisTest, StageOneRefusesAPassageOfTheGrammarIntroduction)
{
    WalkRuthAsTheAnalyzer(1);
    view->SourceTextType = CUtilitiesView::kMyExamplesType;
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_PA_STAGE1);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"Analyzing a passage is not permitted while in the Grammar Introduction."});
    EXPECT_FALSE(view->StageRunning);

    // Without a passage the passage is asked for first.
    view->PassageStartBook = 0;
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_PA_STAGE1);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"Please specify a passage by clicking the Passage button."});
}

TEST_F(SourceAnalysisTest, StageTwoCompletesTheStageOneVersesAndStopsAtOneWithout)
{
    UseWalkingLexicon();
    m_folder.CopyBuilt("English.mdb", "Analyzer.mdb");  // the Analyzer's project, for the generation
    m_doc->CurrentLanguage = u"Analyzer";
    // The form in which Stage 1 stores a verse: "~~", then a line for each token with word and
    // label separated by "|", and a closing "~". Stage 2 recognises it by this shape and turns it
    // into finished records.
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(kRuth, 1, 2, kEnglishBible,
                                         u"~~{|C-IDp00NNNNNNNNNNNNN.............\r\nman|N-1A1SGAnK3NN........\r\n"
                                         u".|period\r\n}|\r\n~",
                                         FALSE));
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(kRuth, 1, 3, kEnglishBible, u"", FALSE));
    view->PassageStartBook = kRuth;
    view->PassageStartChapter = view->PassageEndChapter = 1;
    view->PassageStartVerse = 1;
    view->PassageEndBook = kRuth;
    view->PassageEndVerse = 2;
    view->SourceTextType = kEnglishBible;
    CTestScript::Click(*view, IDC_PA_STAGE2);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // The twelve characters are the start of the record for the opening "{", which shows that the
    // list was replaced by records. No Stage 1 list was given to 1:1, and the stage went past it
    // without a message.
    EXPECT_EQ(Stored(2).Left(12), CString(u"~\\wd ~\\tg c-"));
    EXPECT_NE(Stored(2).Find(u"~\\lu man"), -1);
    EXPECT_FALSE(view->StageRunning);
    EXPECT_EQ(view->PassageText, CString(u"Ruth 1:1 - Ruth 1:2"));

    // A verse with no Stage-1 list ends the stage there.
    view->PassageEndVerse = 3;
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_PA_STAGE2);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"This verse needs to have the Stage 1 analysis performed before you can do Stage 2."});
    EXPECT_FALSE(view->StageRunning);
}

TEST_F(SourceAnalysisTest, StageTwoLeavesTheManualChoicesOfTheVerseShownBeforeItAlone)
{
    UseWalkingLexicon();
    WalkRuthAsTheAnalyzer(2);
    view->PassageStartVerse = 2;
    ASSERT_TRUE(m_doc->SaveAnalyzedVerse(kRuth, 1, 2, kEnglishBible,
                                         u"~~{|C-IDp00NNNNNNNNNNNNN.............\r\nman|N-1A1SGAnK3NN........\r\n"
                                         u".|period\r\n}|\r\n~",
                                         FALSE));
    // Verse 3 is the one on view when the stage starts at verse 2. If the stage stored its choices
    // under the verse shown before it moved on, the "5,^" would be overwritten with "^".
    view->CurrentVerse = 3;
    m_doc->SetManualAnalysis(kRuth, 1, 3, kEnglishBible, u"5,^");
    CTestScript::Click(*view, IDC_PA_STAGE2);
    EXPECT_EQ(m_doc->GetManualAnalysis(kRuth, 1, 3, kEnglishBible), CString(u"5,^"));
    EXPECT_EQ(m_doc->GetManualAnalysis(kRuth, 1, 2, kEnglishBible), CString(u"^"));
    EXPECT_EQ(view->CurrentVerse, 2);
}

TEST_F(SourceAnalysisTest, CancelEndsAStageBeforeItsNextVerse)
{
    WalkRuthAsTheAnalyzer(3);
    // The walk has to reset the request when it starts. Reaching verse 3 proves that it did.
    view->CancelRequested = TRUE;  // an earlier press does not stop this walk
    CTestScript::Click(*view, IDC_PA_STAGE3);
    EXPECT_EQ(view->CurrentVerse, 3);
    EXPECT_FALSE(view->StageRunning);

    // The press comes while the first verse is being handled, so that verse is completed and the
    // walk stops before moving to 1:2. The passage text keeps the full range.
    m_script.PressCancelAfterPumps(1);
    CTestScript::Click(*view, IDC_PA_STAGE3);
    EXPECT_EQ(view->CurrentVerse, 1);
    EXPECT_FALSE(view->StageRunning);
    EXPECT_EQ(view->PassageText, CString(u"Ruth 1:1 - Ruth 1:3"));
}

TEST_F(SourceAnalysisTest, StageOneAsksForACorrectionUntilTheRulesSucceedAndStoresTheTokenList)
{
    UseWalkingLexicon();
    m_folder.CopyBuilt("English.mdb", "Analyzer.mdb");
    m_doc->CurrentLanguage = u"Analyzer";
    view->PassageStartBook = view->PassageEndBook = kRuth;
    view->PassageStartChapter = view->PassageEndChapter = 1;
    view->PassageStartVerse = view->PassageEndVerse = 1;
    view->SourceTextType = kEnglishBible;
    // The stage has to clear this flag itself; otherwise its run would count as stopped before the
    // first rule.
    view->TerminateRun = TRUE;  // left by an earlier terminated run
    // The verse's first word is found nowhere; declined, the text goes to
    // the input dialog, corrected once and then cancelled.
    m_script.AnswerMessageBox(u"Attention: the following word could not be found in either the source ontology or the "
                              u"target lexicon: 'In'. Do you want to add this word to the ontology now?",
                              IDNO);
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([](CAnalysisInputTextDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 1);
        CTestScript::Click(dlg, IDCANCEL);
    });
    // Cancel in the input dialog ends the stage, while OK with a new text runs the rules on that
    // text again.
    CTestScript::Click(*view, IDC_PA_STAGE1);
    EXPECT_FALSE(view->StageRunning);

    m_script.OnDialogOnce<CAnalysisInputTextDlg>([](CAnalysisInputTextDlg& dlg) {
        CTestScript::SetText(dlg, CAnalysisInputTextDlg::IDC_TEXT, u"man walks.");
        CTestScript::Click(dlg, IDOK);
    });
    CTestScript::Click(*view, IDC_PA_STAGE1);
    EXPECT_EQ(Stored(1).Left(2), CString(u"~~"));
    // The label in the list keeps the final P from the lexicon's features; Stage 1 stores working
    // labels, not finished records.
    EXPECT_NE(Stored(1).Find(u"man|N-1A1SGAnK3NN........P\r\n"), -1);
    EXPECT_FALSE(view->StageRunning);
    EXPECT_EQ(view->CurrentVerse, 1);
}

TEST_F(SourceAnalysisTest, TheCorrectionDialogMarksTheWordTheRulesDidNotRecognise)
{
    UseWalkingLexicon();
    WalkRuthAsTheAnalyzer(1);
    // Ruth 1:1 begins with "In", found nowhere: declined, the dialog shows
    // the verse with that word, and only that word, in bold red.
    m_script.AnswerMessageBox(IDNO);
    // Set inside the handler and checked at the end. If the dialog never opened, none of the
    // checks in the handler would run and the test could pass without them.
    BOOL shown = FALSE;
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([&](CAnalysisInputTextDlg& dlg) {
        shown = TRUE;
        EXPECT_EQ(dlg.Text.Left(7), CString(u"In the "));
        EXPECT_EQ(dlg.HighlightStart, 0);
        // The end position is one past the last character, so 0 to 2 covers "In".
        EXPECT_EQ(dlg.HighlightEnd, 2);
        auto markedRed = [&](int start, int end) {
            dlg.TextEdit.SetSel(start, end);
            CHARFORMAT2 format{};
            // The control uses the size to tell which version of the structure it was given, so it
            // must be set before the format is asked for.
            format.cbSize = sizeof(format);
            dlg.TextEdit.GetSelectionCharFormat(format);
            return (format.dwEffects & CFE_BOLD) && format.crTextColor == RGB(255, 0, 0);
        };
        EXPECT_TRUE(markedRed(0, 2));
        EXPECT_FALSE(markedRed(3, 6));
        // Puts the caret behind the word and drops the selection, which would otherwise cover the
        // colours in the screenshot.
        dlg.TextEdit.SetSel(2, 2);
        EXPECT_TRUE(
            CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/analysis/unrecognised-word.png"));
        CTestScript::SetText(dlg, CAnalysisInputTextDlg::IDC_TEXT, u"man walks.");
        CTestScript::Click(dlg, IDOK);
    });
    CTestScript::Click(*view, IDC_PA_STAGE1);
    EXPECT_TRUE(shown);
    EXPECT_NE(Stored(1).Find(u"man|N-1A1SGAnK3NN........P\r\n"), -1);
    // The corrected text is the verse's own text now.
    CString text;
    m_doc->GetSourceVerse(text, kRuth, 1, 1, kEnglishBible, TRUE);
    EXPECT_EQ(text, CString(u"man walks."));
}

TEST_F(SourceAnalysisTest, StageOneWaitsForARepeatedWordAndGoesOnOnceItIsResolved)
{
    UseWalkingLexicon();
    WalkRuthAsTheAnalyzer(2);
    m_script.AnswerMessageBox(u"Attention: the following word could not be found in either the source ontology or the "
                              u"target lexicon: 'In'. Do you want to add this word to the ontology now?",
                              IDNO);
    auto correct = [this](const char16_t* text) {
        m_script.OnDialogOnce<CAnalysisInputTextDlg>([text](CAnalysisInputTextDlg& dlg) {
            CTestScript::SetText(dlg, CAnalysisInputTextDlg::IDC_TEXT, text);
            CTestScript::Click(dlg, IDOK);
        });
    };
    correct(u"walk runs.");
    CTestScript::Click(*view, IDC_PA_STAGE1);
    EXPECT_EQ(view->EditMode, 26);
    // The click on the button has returned, but the stage is only suspended: the flag stays set so
    // that resolving the pair takes it up again. The verse still holds its earlier finished
    // analysis, which begins with "~\w".
    EXPECT_TRUE(view->StageRunning);
    EXPECT_EQ(Stored(1).Left(3), CString(u"~\\w"));  // not stored yet

    // The next verse's first word is looked up in the entered text.
    CString second = CTesselUtils().GetVerseWords(kRuth, 1, 2, kEnglishBible, m_doc.get());
    second = second.Left(second.Find(u' '));
    m_script.AnswerMessageBox(u"Attention: the following word could not be found in either the source ontology or the "
                              u"target lexicon: '" + second + u"'. Do you want to add this word to the ontology now?",
                              IDNO);
    correct(u"man walks.");
    m_script.AnswerMessageBox(IDOK);  // the deletion confirmed
    ClickToken(1);
    EXPECT_EQ(Stored(1).Left(2), CString(u"~~"));
    EXPECT_EQ(Stored(1).Find(u"walk|N-"), -1);
    EXPECT_EQ(Stored(2).Left(2), CString(u"~~"));
    EXPECT_FALSE(view->StageRunning);
    EXPECT_EQ(view->CurrentVerse, 2);
}

TEST_F(SourceAnalysisTest, PassageTakesTheRangeChosenInTheDialog)
{
    m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    CTestScript::Click(*view, IDC_PA_PASSAGE);
    // Cancel leaves the start at -1, the value that means no passage has been chosen.
    EXPECT_EQ(view->PassageStartBook, -1);
    m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& dlg) { CTestScript::Click(dlg, IDOK); });
    CTestScript::Click(*view, IDC_PA_PASSAGE);
    ASSERT_GE(view->PassageStartBook, 1);
    // The walk's current position is put at the start, so a stage begins with the first verse of
    // the new range.
    EXPECT_EQ(view->PassageCurrentBook, view->PassageStartBook);
    EXPECT_EQ(view->PassageText.Find(u" - ") > 0, true) << view->PassageText.ToUtf8();
    CString shown;
    view->GetDlgItemText(IDC_PA_PASSAGE_TEXT, shown);
    EXPECT_EQ(shown, view->PassageText);
}

TEST_F(SourceAnalysisTest, AWalkToAnEndThatIsNotInTheTextStopsWithAMessage)
{
    view->PassageStartBook = view->PassageCurrentBook = view->PassageEndBook = kRuth;
    view->PassageStartChapter = view->PassageCurrentChapter = view->PassageEndChapter = 1;
    view->PassageStartVerse = view->PassageCurrentVerse = 1;
    // No verse has the number 0, so the walk never meets its end point and must notice the end of
    // the text instead.
    view->PassageEndVerse = 0;
    view->SourceTextType = kEnglishBible;
    m_script.AnswerMessageBox(IDOK);
    int steps = 0;
    // The step limit keeps the test from hanging if the walk should never end. The check below
    // then fails, as the count has reached the limit.
    while (view->AdvanceWalk() && steps < 100000)
        ++steps;
    EXPECT_LT(steps, 100000);
    EXPECT_EQ(m_script.MessageTexts().back(),
              CString(u"The end of the passage, Ruth 1:0, was not found in this text, so the walk stops here."));
}

TEST(SourceAnalysisText, AFeatureCodeRewritesALabelLetterByLetter)
{
    struct Case {
        const char16_t *label, *code, *result;
    };
    // The code has a field for each feature, closed by a comma, and the features start after the
    // prefix, "N-1A1" or "Adj-1A" here. An empty field leaves its letter alone: ",,B," passes over
    // S and N and turns the third letter into B.
    const Case cases[] = {
        {u"Adj-1A.....", u"B,", u"Adj-1AB...."},
        {u"N-1A1SNN", u"A,,", u"N-1A1ANN"},
        {u"N-1A1SNN", u",,B,", u"N-1A1SNB"},
        {u"Adv-1A....", u"", u"Adv-1A...."},
    };
    CQM1Doc doc;
    // Document and view are built by hand without a database or window, so the arrays have to be
    // allocated and the word count set before token 0 can be used.
    doc.AllocateWorkingArrays();
    CUtilitiesView view;
    view.Document = &doc;
    view.WordCount = 1;
    for (const Case& c : cases) {
        doc.TranslationFeatures[0] = c.label;
        doc.TranslationHistory[0].Empty();
        view.SetTokenFeatures(0, c.code, u"@18@@G@1\r\n");
        EXPECT_EQ(doc.TranslationFeatures[0], CString(c.result)) << CString(c.label).ToUtf8();
        // An unchanged label writes no history line.
        EXPECT_EQ(doc.TranslationHistory[0].IsEmpty(), CString(c.label) == c.result);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
