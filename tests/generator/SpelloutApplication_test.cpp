// Spellout rules on small verses: the gating checks, the selection by kind,
// the morphophonemic checks, the forming of the new word and the output.
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/support/CategoryNameEntries.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Fields of a rule text in the order Text() writes them. With the defaults the rule is turned on
// (Status 0 is off) and is a simple prefix rule: Kind 0 with Modification 0. A test sets just the
// fields it is about, and fields left empty still take up their line in the text.
struct SpelloutRuleParts {
    CString Status = u"1";
    CString Kind = u"0";
    CString Modification = u"0";
    CString RulesParsing;
    CString BaseForm = u"Current entry";
    CString Morpheme;
    CString Parsing;
    CString InfixPlaceHolder;
    CString TargetWord;
    CString Inputs;
    CString Outputs;
    CString Comments;

    // The order and the separators are the format the engine takes apart. The first nine fields
    // each end with a line break; then Inputs, Outputs and Comments are divided by "~~~". A rule
    // with no structures and no comments therefore still ends in six tildes.
    CString Text() const
    {
        return Status + u"\r\n" + Kind + u"\r\n" + Modification + u"\r\n" + RulesParsing + u"\r\n" + BaseForm +
               u"\r\n" + Morpheme + u"\r\n" + Parsing + u"\r\n" + InfixPlaceHolder + u"\r\n" + TargetWord +
               u"\r\n" + Inputs + u"~~~" + Outputs + u"~~~" + Comments;
    }
};

// The tail of a history line, made of the rule type, category, group name and rule number that
// SetUp gives the engine: 4, 1, Nouns and 1. If one of those is changed there, this text has to be
// changed with it, because the engine is handed both separately.
const CString Signature = u"@4@1@Nouns@1\r\n";

// A verse "{ ( N ) }" whose noun is at position 2, and a generator standing
// at it with a spellout rule of category 1.
class SpelloutTest : public ::testing::Test {
protected:
    // Runs before each test, and many tests call it again to start a fresh case. It does not clear
    // window.Steps, so a test that looks at messages clears them itself, and whatever a case
    // changes must be set after this call or it is overwritten.
    void SetUp() override
    {
        doc.AllocateTargetLexicon();
        SetCategoryNames(doc);
        // Each token gives its source word, then its label, then its target word. The five tokens
        // take positions 0 to 4, so "book" is at 2, ")" at 3 and "}" at 4, and WordCount is 5.
        LoadVerse(doc, engine, {{u"{"}, {u"("}, {u"book", u"N-A...", u"kitabu"}, {u")"}, {u"}"}});
        engine.Window = &window;
        engine.CurrentRuleType = 4;
        engine.CurrentCategory = 1;
        engine.CurrentGroupName = u"Nouns";
        engine.CurrentRule = 1;
        engine.CurrentPosition = 2;
        engine.HistorySignature = Signature;
        doc.TranslationTargetGlosses[2] = u"book";
        // The line already there lets a test tell three results apart: a rule that was turned away
        // leaves it alone, an applied rule adds its own line after it, and a faulty overwrite
        // would lose it.
        doc.TranslationHistory[2] = u"earlier\r\n";
    }

    // Gives the noun at position 2 entry 0 with this form string.
    void SetEntry(const CString& forms, const CString& entryId = u"17")
    {
        // The entry goes into category 1 of the lexicon, and the word is tied to it by index 0.
        // The forms are divided by "|". The entry ID is separate from the index: it is the number
        // that a rule's list of target words names.
        CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        nouns.Roots[0] = forms;
        nouns.EntryID[0] = entryId;
        nouns.Count = 1;
        doc.TranslationEntryIndexes[2] = 0;
    }

    void StepThrough()
    {
        // Both switches are set together: the engine has to be in step mode and the window has to
        // ask for the steps before messages can be looked up with Shown().
        engine.StepMode = TRUE;
        window.AlwaysStep = true;
    }

    bool Shown(const CString& message) const
    {
        // The whole message must be equal, and it may stand at any step. A message that carries
        // further text after the sentence is not found this way; the feature test below compares
        // the beginning of the last step instead.
        for (const CString& m : window.Messages())
            if (m == message)
                return true;
        return false;
    }

    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;
};

TEST_F(SpelloutTest, GatingChecksTurnTheRuleAwayWithTheirStepAndChangeNothing)
{
    const CString deleted = u"This target word has been deleted so this spellout rule won't be applied here.  The "
                            u"only spellout rules that apply to deleted target words are 'New Translation' "
                            u"spellout rules.";
    struct Case {
        const char* Name;
        const char16_t* Status;
        const char16_t* Kind;
        const char16_t* Modification;
        const char16_t* Target;
        int Category;
        const char16_t* Expected;  // a step shown; nullptr: the deleted-word step is not shown
    };
    // The first case keeps its word, so that only the status can turn the rule away. The other
    // four have an empty target word, which is how a deleted word is stored, and their rules are
    // turned on.
    const Case cases[] = {
        {"off", u"0", u"0", u"0", u"kitabu", 1, u"This rule is turned off so it won't be executed."},
        {"prefix on a deleted word", u"1", u"0", u"0", u"", 1, nullptr},
        {"morphophonemic on a deleted word", u"1", u"1", u"3", u"", 1, nullptr},
        {"table on a deleted word", u"1", u"3", u"1", u"", 1, nullptr},
        {"phrase builder on a deleted word", u"1", u"4", u"0", u"", 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        window.Steps.clear();
        StepThrough();
        // The word and the category are set after SetUp, which would otherwise put back "kitabu"
        // and category 1.
        doc.TranslationTargetWords[2] = c.Target;
        engine.CurrentCategory = c.Category;
        SpelloutRuleParts rule;
        rule.Status = c.Status;
        rule.Kind = c.Kind;
        rule.Modification = c.Modification;
        EXPECT_FALSE(engine.ApplySpelloutRule(rule.Text()));
        // A case without a text of its own looks for the long deleted-word message, so four of the
        // five cases expect that step and the first expects the turned-off step.
        EXPECT_TRUE(Shown(c.Expected ? CString(c.Expected) : deleted));
        EXPECT_EQ(doc.TranslationTargetWords[2], CString(c.Target));
        EXPECT_EQ(doc.TranslationHistory[2], CString(u"earlier\r\n"));
        EXPECT_EQ(engine.WordCount, 5);
    }

    // New Translation, Lexical Form Selection and Suppletive Forms rules go
    // on with a deleted word, and a phrase rule is never asked.
    const std::vector<std::pair<const char16_t*, const char16_t*>> goOn = {
        {u"0", u"3"}, {u"3", u"3"}, {u"2", u"0"}, {u"5", u"0"}};
    // Only the absence of the deleted-word message is tested here. The result of the call is left
    // unchecked, since these bare rules may still be turned away for other reasons, such as having
    // no table.
    for (const auto& [kind, modification] : goOn) {
        SetUp();
        window.Steps.clear();
        StepThrough();
        doc.TranslationTargetWords[2].Empty();
        SpelloutRuleParts rule;
        rule.Kind = kind;
        rule.Modification = modification;
        engine.ApplySpelloutRule(rule.Text());
        EXPECT_FALSE(Shown(deleted)) << "kind " << (kind[0] - u'0');
    }
    SetUp();
    window.Steps.clear();
    StepThrough();
    // The default prefix rule is the same one that is refused for a deleted word in category 1.
    // Only the category differs, which shows that it is the phrase category that skips the check.
    engine.CurrentCategory = 101;
    doc.TranslationTargetWords[2].Empty();
    engine.ApplySpelloutRule(SpelloutRuleParts().Text());
    EXPECT_FALSE(Shown(deleted));
}

TEST_F(SpelloutTest, TypesFourAndFourteenDescribeTheRuleAlike)
{
    SpelloutRuleParts rule;
    rule.Kind = u"3";
    rule.RulesParsing = u"layers";
    rule.Comments = u"notes";
    std::vector<CString> shown[2];
    // The same rule is run once under each type from a fresh verse, and the complete lists of
    // messages are kept so that they can be compared with each other in order, not just by their
    // first entry.
    const int types[2] = {4, 14};
    for (int i = 0; i < 2; ++i) {
        SetUp();
        window.Steps.clear();
        StepThrough();
        engine.CurrentRuleType = types[i];
        EXPECT_FALSE(engine.ApplySpelloutRule(rule.Text()));
        shown[i] = window.Messages();
        EXPECT_EQ(window.Steps.front().GrammarSpyTexts[0], CString(u"layers>^<notes"));
        // The text is the kind, the category, the modification and then the parsing, run together:
        // kind 3, category 1, modification 0 and an empty parsing give "310".
        EXPECT_EQ(engine.GrammarSpyTexts[2], CString(u"310"));
    }
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(shown[0].front(), CString(u"This is a table rule.  The first layer is shown below."));
}

TEST_F(SpelloutTest, ARuleTriedAgainIsReadAgainWhenItsTextOrCategoryChanged)
{
    // The taken-apart rule is kept from word to word: the same text in
    // another category, and another text, must each be read afresh.
    SpelloutRuleParts rule;
    rule.Kind = u"3";
    rule.Parsing = u"P";
    engine.ApplySpelloutRule(rule.Text());
    EXPECT_EQ(engine.GrammarSpyTexts[2], CString(u"310P"));
    // The rule text is unchanged, so a kept parse looked up by text alone would still give "310P".
    // The second digit has to follow the category and become 2, in this text as well as in
    // StepTableKind, which holds the kind and the category.
    engine.CurrentCategory = 2;
    engine.ApplySpelloutRule(rule.Text());
    EXPECT_EQ(engine.GrammarSpyTexts[2], CString(u"320P"));
    EXPECT_EQ(engine.StepTableKind, CString(u"32"));
    // Now the category stays at 2 and the text changes. The third digit follows the modification
    // and the last letter follows the parsing, giving "321Q".
    rule.Modification = u"1";
    rule.Parsing = u"Q";
    engine.ApplySpelloutRule(rule.Text());
    EXPECT_EQ(engine.GrammarSpyTexts[2], CString(u"321Q"));
    rule.Status = u"0";
    EXPECT_FALSE(engine.ApplySpelloutRule(rule.Text()));
}

TEST_F(SpelloutTest, LexicalFormSelectionWritesTheBaseFormAndEnds)
{
    SetEntry(u"kitabu|kitab|vitabu");
    SpelloutRuleParts rule;
    rule.Kind = u"2";
    rule.BaseForm = u"Stem";
    // This rule ends once its base form is written, so its output is not carried out. If it were,
    // the noun would be removed and WordCount would fall from 5 to 4.
    rule.Outputs = u"Delete";

    // The first digit belongs to category 1. With 1 there, "Stem" takes the second form of the
    // entry, "kitab"; with 0, as in the next part, it takes the first form, "kitabu".
    doc.ShowCitationForms = u"10000000";
    EXPECT_TRUE(engine.ApplySpelloutRule(rule.Text()));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"kitab"));
    // A history line is the old word, "@", the new word and the rule's signature. It is added
    // after the line that SetUp left.
    EXPECT_EQ(doc.TranslationHistory[2], CString(u"earlier\r\nkitabu@kitab") + Signature);
    EXPECT_EQ(engine.WordCount, 5);
    EXPECT_EQ(engine.AppliedSpelloutKind, 2);

    SetUp();
    SetEntry(u"kitabu|kitab|vitabu");
    doc.ShowCitationForms = u"00000000";
    EXPECT_TRUE(engine.ApplySpelloutRule(rule.Text()));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"kitabu"));
    EXPECT_EQ(doc.TranslationHistory[2], CString(u"earlier\r\n"));  // unchanged word, no history

    SetUp();
    // A form may carry its own gloss in parentheses. The word gets "ngoma" alone, and "drum"
    // replaces the gloss "book" that SetUp gave it.
    SetEntry(u"ngoma (drum)|ngoma");
    rule.BaseForm = u"Citation Form";
    EXPECT_TRUE(engine.ApplySpelloutRule(rule.Text()));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"ngoma"));
    EXPECT_EQ(doc.TranslationTargetGlosses[2], CString(u"drum"));

    // A word without a lexicon entry has empty forms.
    SetUp();
    // The rule still counts as applied although nothing was found to write. The word ends up
    // empty, not left at "kitabu".
    doc.TranslationEntryIndexes[2] = -1;
    EXPECT_TRUE(engine.ApplySpelloutRule(rule.Text()));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString());
}

TEST(SpelloutFormReferences, AVerseSpelledOutInAFormMovesThereFromTheStemSlot)
{
    // Declared before the document so that it is destroyed after it: the folder with the database
    // is still there while the document is being taken down.
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;
    doc.AllocateTargetLexicon();
    SetCategoryNames(doc);
    doc.CurrentLanguage = u"English";
    doc.CurrentSourceTextType = 4;
    doc.ShowCitationForms = u"00000000";
    ASSERT_GT(doc.AddLexicalFormName(1, u"Plural"), 0);
    // John 3:16 and 3:17 were generated with the plain stem.
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Nouns"));
    doc.CurrentRecordset->AddNew();
    doc.CurrentRecordset->SetFieldValue(u"Roots", CString(u"kitabu|kitab|vitabu|"));
    // Slots for the forms are divided by "|", and each reference in a slot ends with "^". A
    // reference is the source text type, book, chapter and verse, so "4,43,3,16" is the verse set
    // on the engine below. Both references start in the first slot, as citation forms are switched
    // off and the plain stem is then the first form.
    doc.CurrentRecordset->SetFieldValue(u"FormReferences", CString(u"4,43,3,16^4,43,3,17^||"));
    doc.CurrentRecordset->Update();

    LoadVerse(doc, engine, {{u"{"}, {u"("}, {u"book", u"N-A...", u"kitabu"}, {u")"}, {u"}"}});
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    // The entry in memory has the same forms as the row just added to the table. The engine takes
    // the word from the one, while the references it moves are kept in the other.
    nouns.Roots[0] = u"kitabu|kitab|vitabu|";
    nouns.Count = 1;
    doc.TranslationEntryIndexes[2] = 0;
    engine.Window = &window;
    AimAtRule(engine, 4, 1, u"Nouns", 1, 2);
    engine.HistorySignature = Signature;
    // Recording has to be on, and the book, chapter and verse below must name the verse being
    // spelled out, for its reference to be found in the old slot and moved.
    engine.RecordLexicalFormReferences = TRUE;
    engine.Book = 43;
    engine.Chapter = 3;
    engine.Verse = 16;

    SpelloutRuleParts rule;
    rule.Kind = u"2";
    rule.BaseForm = u"Plural";
    rule.Outputs = u"Delete";
    EXPECT_TRUE(engine.ApplySpelloutRule(rule.Text()));
    // The name "Plural" added above belongs to the third form of the entry, after the citation
    // form and the stem. That is also why the moved reference is expected in the third slot, with
    // an empty second slot before it.
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"vitabu"));
    // 3:16 now stands under the plural only; 3:17 stays with the stem.
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 0, 6), CString(u"4,43,3,17^||4,43,3,16^|"));
}

TEST_F(SpelloutTest, ABaseFormWithAnAddedWordInsertsItAfterTheWordWhenThereIsRoom)
{
    // A user-defined category's base form is the word itself.
    engine.CurrentCategory = 106;
    // "$" divides the word from the one to be added, and the bracket holds the label of the added
    // word. The word itself therefore becomes "go", and "up" becomes a token of its own labelled
    // "r-Particle".
    doc.TranslationTargetWords[2] = u"go$up[r-Particle]";
    CExecuteRules::SpelloutRun run;
    run.Kind = 2;
    run.BaseFormName = u"Stem";
    run.HistorySignature = Signature;
    // The result tells the caller how to go on. It is 1 here, where the rule ends with its base
    // form; 2 in the table test below, where the output structure follows; and 0 where the rule
    // was not applied and the verse must be as it was.
    EXPECT_EQ(engine.FormSpelloutWord(run), 1);
    EXPECT_EQ(engine.WordCount, 6);
    EXPECT_EQ(engine.CurrentPosition, 2);  // the rule is tried at the inserted word next
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"go"));
    EXPECT_EQ(doc.TranslationSourceWords[3], CString(u"---"));
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"up"));
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"r-Particle"));
    EXPECT_EQ(doc.TranslationHistory[3], CString(u"inserted by") + Signature);
    EXPECT_EQ(doc.TranslationEntryIndexes[3], -1);
    EXPECT_EQ(doc.TranslationSourceWords[4], CString(u")"));
    // The old word is shown with its "$" and the new one with a blank in its place, so the line
    // reads "go$up@go up" even though the token at 2 now holds only "go".
    EXPECT_EQ(doc.TranslationHistory[2], CString(u"earlier\r\ngo$up@go up") + Signature);

    // A full verse takes no more words: the rule is not applied and the
    // verse stays as it was.
    CTestScript script;
    // A full verse is reported in a message box. The answer is queued beforehand so that the call
    // can return, and the count at the end of the test makes sure the user is told exactly once.
    script.AnswerMessageBox(IDOK);
    SetUp();
    engine.CurrentCategory = 106;
    // Only the count is raised to the limit; the verse loaded by SetUp still has its five tokens.
    // The count is what the room for another word is judged by, so it must be checked before
    // anything is moved.
    engine.WordCount = CQM1Doc::MaxVerseTokens;
    doc.TranslationTargetWords[2] = u"go$up[r-Particle]";
    CExecuteRules::SpelloutRun full;
    full.Kind = 2;
    full.BaseFormName = u"Stem";
    full.HistorySignature = Signature;
    EXPECT_EQ(engine.FormSpelloutWord(full), 0);
    EXPECT_EQ(engine.WordCount, CQM1Doc::MaxVerseTokens);
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"go$up[r-Particle]"));
    EXPECT_EQ(doc.TranslationHistory[2], CString(u"earlier\r\n"));
    EXPECT_EQ(script.MessageTexts().size(), 1u);
}

TEST_F(SpelloutTest, ARuleThatEndsNotAppliedAfterWritingItsBaseFormLeavesTheWordAsItWas)
{
    // A Suppletive Forms rule whose cell equals its base form: the base form
    // written first is taken back.
    SetEntry(u"kitabu|kitab");
    CExecuteRules::SpelloutRun run;
    run.Kind = 5;
    run.BaseFormName = u"Delete Word";
    run.HistorySignature = Signature;
    EXPECT_EQ(engine.FormSpelloutWord(run), 0);
    // All that writing a base form may touch has to be put back together: the word, its gloss, its
    // history, its lexicon entry and the number of tokens. Restoring the word alone would leave a
    // history line for a rule that was not applied.
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"kitabu"));
    EXPECT_EQ(doc.TranslationTargetGlosses[2], CString(u"book"));
    EXPECT_EQ(doc.TranslationHistory[2], CString(u"earlier\r\n"));
    EXPECT_EQ(doc.TranslationEntryIndexes[2], 0);
    EXPECT_EQ(engine.WordCount, 5);
}

TEST_F(SpelloutTest, ATableCellNamedInTheWordsHistoryIsNamedInTheHistoriesItsOutputStructureWrites)
{
    // A Table rule's run whose cell and the part of a history line naming
    // it were kept with its table.
    LoadVerse(doc, engine, {{u"{"}, {u"book", u"N-A...", u"kitabu"}, {u"dog", u"N-A...", u"mbwa"}, {u"}"}});
    engine.CurrentPosition = 1;
    // Both texts are declared outside the loop, so they outlive each run that reads from them.
    const CString cell = u"ka";
    const CString cellPart = u"@1@Any@1@All@1@Form";
    // This is Signature with the cell's part put in before the line break: "@4@1@Nouns@1", then
    // "@1@Any@1@All@1@Form", then the line end. Adding the part after the line break would split
    // one history line into two.
    const CString named = u"@4@1@Nouns@1@1@Any@1@All@1@Form\r\n";
    for (const bool withOutput : {false, true}) {
        SCOPED_TRACE(withOutput ? "with an output structure" : "without one");
        // The verse is loaded once, before the loop, so the second pass has to undo the first by
        // hand. Otherwise it would add its suffix to "kitabu+ka[Pl]".
        doc.TranslationTargetWords[1] = u"kitabu";
        doc.TranslationHistory[1].Empty();
        doc.TranslationHistory[2].Empty();
        doc.TranslationFeatures[2] = u"N-A...";
        CExecuteRules::SpelloutRun run;
        run.Kind = 3;
        run.Modification = 1;
        run.BaseFormName = u"Current entry";
        run.Parsing = u"Pl";
        run.Row = run.Column = 0;
        run.Cell.ReadFrom(cell);
        run.CellSignature.ReadFrom(cellPart);
        run.HistorySignature = Signature;
        if (withOutput) {
            run.OutputStructure = u"xN-B";
            // The output is aimed at position 2, a word other than the rule's own at 1. Its label
            // changes only in the last place, from "N-A..." to "N-A..B", and its history must name
            // the table cell just as the noun's does.
            engine.FoundInputConstituents[0] = u"2";
        }
        EXPECT_EQ(engine.FormSpelloutWord(run), 2);
        engine.ApplySpelloutOutputStructure(run);
        EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"kitabu+ka[Pl]"));
        EXPECT_EQ(doc.TranslationHistory[1], u"kitabu@kitabuka" + named);
        if (withOutput) {
            EXPECT_EQ(doc.TranslationHistory[2], u"features changed from@N-A... to N-A..B by " + named);
        } else {
            EXPECT_TRUE(doc.TranslationHistory[2].IsEmpty());
        }
    }
}

TEST_F(SpelloutTest, AddedWordsFollowTheWordAndTheDriverGoesOnAfterThem)
{
    CExecuteRules::SpelloutRun run;
    run.HistorySignature = Signature;
    engine.Breakpoint.Position = 2;
    // The parentheses give the added word's gloss and the bracket its label. Unlike a base form
    // with an added word, which leaves the position at 2, this moves the driver on to 3, so the
    // rule is not tried at the word it has just added.
    EXPECT_TRUE(engine.InsertSpelloutAddedWords(run, u"sana (very)[r-Adv]"));
    EXPECT_EQ(engine.WordCount, 6);
    EXPECT_EQ(engine.CurrentPosition, 3);
    // A breakpoint on the rule's own word goes along with the driver to the added word, from 2 to
    // 3.
    EXPECT_EQ(engine.Breakpoint.Position, 3);
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"sana"));
    EXPECT_EQ(doc.TranslationTargetGlosses[3], CString(u"very"));
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"r-Adv"));
    EXPECT_EQ(doc.TranslationSourceWords[3], CString(u"---"));
    EXPECT_EQ(doc.TranslationEntryIndexes[3], -1);

    SetUp();
    engine.Breakpoint.Position = 4;
    // A blank divides the added words. The gloss and the label at the end belong to the first of
    // them, so "kwa" gets "very much" and "P-One". The bracket written directly on "sana" is its
    // own label, and it is left without a gloss.
    EXPECT_TRUE(engine.InsertSpelloutAddedWords(run, u"kwa sana[r-Two] (very much)[P-One]"));
    EXPECT_EQ(engine.WordCount, 7);
    EXPECT_EQ(engine.CurrentPosition, 4);
    // Two tokens went in before "}", so its place moves from 4 to 6, and the breakpoint has to
    // move by the same amount.
    EXPECT_EQ(engine.Breakpoint.Position, 6);  // kept on its token "}"
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"kwa"));
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"P-One"));
    EXPECT_EQ(doc.TranslationTargetGlosses[3], CString(u"very much"));
    EXPECT_EQ(doc.TranslationTargetWords[4], CString(u"sana"));
    EXPECT_EQ(doc.TranslationFeatures[4], CString(u"r-Two"));
    EXPECT_EQ(doc.TranslationTargetGlosses[4], CString());
    EXPECT_EQ(doc.TranslationHistory[4], CString(u"inserted by") + Signature);
    EXPECT_EQ(doc.TranslationSourceWords[5], CString(u")"));
}

TEST_F(SpelloutTest, AWordAddedFromAnotherCategoryIsThatCategorysEntryInAProjectWithOneLetterAbbreviations)
{
    // The added word's label starts with the long prefix "Adj-", which the
    // shipped projects' one-letter abbreviations do not hold.
    SetShippedCategoryNames(doc);
    CTargetLexicon::Category& adjectives = *doc.TargetLexicon.Get(3);
    adjectives.Roots[0] = u"zuri";
    adjectives.EntryID[0] = u"57";
    adjectives.Count = 1;
    SpelloutRuleParts rule;
    // Modification 4 adds a word. The morpheme then holds an entry ID and not a text, and the
    // parsing names the category in which to look it up: entry 57 of Adjectives, which is "zuri".
    rule.Modification = u"4";
    rule.Morpheme = u"57";
    rule.Parsing = u"Adjectives^";
    EXPECT_TRUE(engine.ApplySpelloutRule(rule.Text()));
    ASSERT_EQ(engine.WordCount, 6);
    EXPECT_EQ(doc.TranslationTargetWords[3], CString(u"zuri"));
    EXPECT_EQ(doc.TranslationFeatures[3].Left(4), CString(u"Adj-"));
    // The label must still be recognised as category 3 although the project's own abbreviation for
    // it is shorter than "Adj-". Without that, the new word could not be tied to its entry at
    // index 0.
    EXPECT_EQ(engine.GetLabelCategory(doc.TranslationFeatures[3]), 3);
    EXPECT_EQ(doc.TranslationEntryIndexes[3], 0);
}

TEST_F(SpelloutTest, MorphophonemicRulesNeedTheirAffixAndTag)
{
    struct Case {
        const char* Name;
        int Category;
        int Type;
        const char16_t* Tags;
        const char16_t* Word;
        // The message expected when the rule is turned away, and at the same time the expected
        // result: the check has to pass exactly where this is null.
        const char16_t* Failure;  // nullptr: the checks pass
    };
    const CString tagged = u"This rule does not apply to this word because it doesn't contain the right type of "
                           u"morpheme.";
    // Type 3 is a suffix rule, 0 a prefix rule and 1 an infix rule. A "+" alone is not enough:
    // "kata+ni[PL]" has one, but its tag stands after the stem. For category 107 the tags are a
    // list of exclusions, for a single category a list of which one must be present. Only the
    // first tag counts, so "ni[1SG]+kata[DU]" fails for "PL|DU" although DU is in the word.
    const Case cases[] = {
        {"suffix rule, no joint", 1, 3, u"", u"kata",
         u"This rule does not apply to this word because it doesn't have any suffixes."},
        {"prefix rule on a suffixed word", 1, 0, u"", u"kata+ni[PL]",
         u"This rule does not apply to this word because it doesn't have any prefixes."},
        {"infix rule, no joint", 1, 1, u"", u"kata",
         u"This rule does not apply to this word because it doesn't have any infixes."},
        {"all categories, excluded tag", 107, 0, u"PL", u"wa[PL]+kata",
         u"This rule does not apply to this word because it contains one of the morphemes excluded by this rule."},
        {"all categories, other tag", 107, 0, u"PL", u"ni[SG]+kata", nullptr},
        {"first tag listed", 1, 0, u"PL|DU", u"ni[DU]+kata", nullptr},
        {"listed tag not first", 1, 0, u"PL|DU", u"ni[1SG]+kata[DU]", tagged},
        {"no listed tag", 1, 0, u"PL|DU", u"ni[1SG]+kata", tagged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        window.Steps.clear();
        StepThrough();
        engine.CurrentCategory = c.Category;
        doc.TranslationTargetWords[2] = c.Word;
        CExecuteRules::SpelloutRun run;
        run.Kind = 1;
        run.Modification = c.Type;
        run.Morpheme = c.Tags;
        run.RulesParsing = u"0011^^^";  // stem and affix by characters, any
        EXPECT_EQ(engine.CheckMorphophonemicSpellout(run), c.Failure == nullptr);
        if (c.Failure) {
            EXPECT_TRUE(Shown(c.Failure));
        }
    }
}

TEST_F(SpelloutTest, AMorphophonemicRuleTakesTheNewFormsAtTheMatchedPlaces)
{
    CExecuteRules::SpelloutRun run;
    run.Modification = 0;
    run.StemChange = 1;
    run.StemByCharacters = 1;
    run.AffixByCharacters = 1;
    run.StemCurrent = u"ka,ki";
    run.StemNew = u"ga,gi";
    // Two alternatives tried means the second one matched: "kitab" begins with "ki", not "ka". The
    // new stem form is taken from the same place in its own list, so "ga,gi" gives "gi".
    run.StemAlternativesTried = 2;
    run.AffixCurrent = u"i";
    // There are two new affix forms but only one current form, "i", so the affix's own count of 1
    // would give "e". The stem's place, 2, is used in its stead and gives "a", which keeps the
    // affix in step with the stem that was matched.
    run.AffixNew = u"e,a";
    run.AffixAlternativesTried = 1;
    engine.FormMorphophonemicWord(run, u"ni[1SG]+kitab");
    EXPECT_EQ(run.StemNew, CString(u"gi"));
    EXPECT_EQ(run.AffixNew, CString(u"a"));  // one affix form: the stem's place

    CExecuteRules::SpelloutRun same;
    same.StemCurrent = u"ka";
    same.StemNew = u"xx";
    // With these flags the current stem ends up as "*", yet the new stem is the former "ka". The
    // copy has to be made before the current stem is replaced, or the word would be given a "*".
    same.StemReduplication = TRUE;
    same.Epenthesis = TRUE;
    engine.FormMorphophonemicWord(same, u"base");
    EXPECT_EQ(same.StemNew, CString(u"ka"));  // stem change 0 keeps the stem
    EXPECT_EQ(same.StemCurrent, CString(u"*"));
}

TEST_F(SpelloutTest, SimpleRulesWriteTheNewWordWithItsGlossAndHistory)
{
    struct Case {
        const char* Name;
        const char16_t* Modification;
        const char16_t* Morpheme;
        const char16_t* Word;
        const char16_t* Gloss;
        const char16_t* History;
    };
    // A gloss is the last group in parentheses with a blank before it, so "(pl)" in "vitabu(pl)
    // vingi" stays in the word and "(book (thing))" is kept whole. Affix glosses are joined to the
    // old one with a hyphen, on the side of the affix, with "(no gloss)" where there is none. The
    // circumfix "ki+ni" is divided at its "+", and each half gets the tag. A new translation
    // replaces the word and gets no tag.
    const Case cases[] = {
        {"prefix with a gloss", u"0", u"ni (I)", u"ni[1SG]+soma", u"I-read", u"soma@nisoma"},
        {"prefix without a gloss", u"0", u"ni", u"ni[1SG]+soma", u"(no gloss)-read", u"soma@nisoma"},
        {"suffix", u"1", u"ka (PAST)", u"soma+ka[1SG]", u"read-PAST", u"soma@somaka"},
        {"new translation, nested parentheses", u"3", u"kitabu (book (thing))", u"kitabu", u"book (thing)",
         u"soma@kitabu"},
        // Words longer than eight letters, their glosses near either end.
        {"long prefix with a gloss", u"0", u"wanafunzi (students)", u"wanafunzi[1SG]+soma", u"students-read",
         u"soma@wanafunzisoma"},
        {"long new translation, a parenthesis without a blank first", u"3", u"vitabu(pl) vingi (many books)",
         u"vitabu(pl) vingi", u"many books", u"soma@vitabu(pl) vingi"},
        {"circumfix without a gloss", u"5", u"ki+ni", u"ki[1SG]+soma+ni[1SG]", u"(no gloss)-read-(no gloss)",
         u"soma@kisomani"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        doc.TranslationTargetWords[2] = u"soma";
        doc.TranslationTargetGlosses[2] = u"read";
        // Emptied so that the whole history can be compared; a second line or a leftover one would
        // make the case fail.
        doc.TranslationHistory[2].Empty();
        SpelloutRuleParts rule;
        rule.Modification = c.Modification;
        rule.Morpheme = c.Morpheme;
        rule.Parsing = u"1SG";
        EXPECT_TRUE(engine.ApplySpelloutRule(rule.Text()));
        EXPECT_EQ(doc.TranslationTargetWords[2], CString(c.Word));
        EXPECT_EQ(doc.TranslationTargetGlosses[2], CString(c.Gloss));
        EXPECT_EQ(doc.TranslationHistory[2], CString(c.History) + Signature);
        EXPECT_EQ(engine.AppliedSpelloutKind, 0);
    }
}

TEST_F(SpelloutTest, HistoryLinesShowBothWordsWithoutTheirMorphemeMarks)
{
    // A suffix rule on a word that already carries marks; a word that
    // stays the same once its marks are left out writes no line.
    struct Case {
        const char* Name;
        const char16_t* Kind;
        const char16_t* Target;
        const char16_t* History;
    };
    // An unclosed bracket swallows the suffix: "so+ma[V" becomes "so+ma[V+ka[PAST]", and
    // everything from the first "[" to the "]" is left out, which gives "soma" again. The suffix
    // rule still writes its line there, with both sides alike, while the two Lexical Form
    // Selection cases write none.
    const Case cases[] = {
        {"marked old word", u"0", u"so+ma[V]", u"soma@somaka"},
        {"unclosed bracket ends the old word", u"0", u"so+ma[V", u"soma@soma"},
        {"same word once shown", u"2", u"so+ma[V]", u""},
        {"same word, unclosed bracket", u"2", u"so[ma", u""},
        // Words longer than eight letters, their marks in the first eight,
        // only in the last, or at the eighth.
        {"long word, marks throughout", u"0", u"kitabu+vya[PL]+zamani", u"kitabuvyazamani@kitabuvyazamanika"},
        {"long word, a mark near its end", u"0", u"mwanamkubwa+ni", u"mwanamkubwani@mwanamkubwanika"},
        {"eight letters, the last a mark", u"0", u"somamba+", u"somamba@somambaka"},
        // The base form's "$" is a blank in its own line; the word before
        // it takes the suffix.
        {"long word with a dollar", u"0", u"mwanamkubwa$sana",
         u"mwanamkubwa$sana@mwanamkubwa sana@4@1@Nouns@1\r\nmwanamkubwa$sana@mwanamkubwaka"},
        {"long word, unclosed bracket", u"0", u"mwanamkubwa[N", u"mwanamkubwa@mwanamkubwa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        // In this category the base form is the word itself, so the marked words in the table are
        // used as they stand and no lexicon entry is needed.
        engine.CurrentCategory = 106;
        doc.TranslationTargetWords[2] = c.Target;
        doc.TranslationHistory[2].Empty();
        SpelloutRuleParts rule;
        rule.Kind = c.Kind;
        rule.Modification = u"1";
        rule.BaseForm = c.Kind[0] == u'2' ? u"Stem" : u"Current entry";
        rule.Morpheme = u"ka";
        rule.Parsing = u"PAST";
        EXPECT_TRUE(engine.ApplySpelloutRule(rule.Text()));
        // An empty expected text means no history at all, so the signature must not be added to it
        // before comparing.
        EXPECT_EQ(doc.TranslationHistory[2], *c.History ? CString(c.History) + Signature : CString());
    }
}

TEST_F(SpelloutTest, APlainRuleIsTriedOnlyWhereItsFeaturesMatchTheWords)
{
    // Simple and Lexical Form Selection rules test the word's features
    // first; a mismatch says so and leaves the word alone.
    const CString differ = u"This rule does not apply to this word because the rule's features DON'T MATCH the "
                           u"word's features.";
    struct Case {
        const char16_t* Kind;
        const char16_t* Features;
        bool Applies;
    } cases[] = {
        {u"0", u"B,^^", false},
        {u"2", u"B,^^", false},
        {u"0", u"A,^^", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.Kind).ToUtf8() + " " + CString(c.Features).ToUtf8());
        SetUp();
        window.Steps.clear();
        StepThrough();
        // The word's features are put on the engine by hand, as the rule is called directly. The
        // rule's "A,^^" accepts the "A" in the first field, and "B,^^" does not.
        engine.PositionFeatures = u"A^^";
        SpelloutRuleParts rule;
        rule.Kind = c.Kind;
        rule.Modification = u"3";
        rule.Morpheme = u"new";
        rule.RulesParsing = c.Features;
        EXPECT_EQ(engine.ApplySpelloutRule(rule.Text()) != FALSE, c.Applies);
        // Only the beginning of the last step is compared, so text after the sentence does not
        // matter. Being last also shows that the rule stopped at the features and went no further.
        const bool toldDiffer = !window.Steps.empty() && window.Steps.back().Message.Left(differ.GetLength()) == differ;
        EXPECT_EQ(toldDiffer, !c.Applies);
        EXPECT_EQ(doc.TranslationTargetWords[2], CString(c.Applies ? u"new" : u"kitabu"));
    }
}

TEST_F(SpelloutTest, APhraseRulesHeadWordFeaturesAreReadAfterTheProjectsOwnAbbreviation)
{
    // The shipped projects abbreviate with one letter: the head adjective of
    // "j-" is "A-1Ab", whose one feature letter is "b".
    const CString differ = u"This rule does not apply to this phrase because the rule's head word features DON'T "
                           u"MATCH the head word's features in this phrase.";
    struct Case {
        int Category;
        const char16_t* PhraseLabel;
        const char16_t* HeadLabel;
        const char16_t* HeadSpec;
        bool Applies;
    } cases[] = {
        {103, u"j-x", u"A-1Ab", u"b,", true},
        {103, u"j-x", u"A-1Ab", u"c,", false},
        {101, u"n-x", u"N-1A0b", u"b,", true},
        {101, u"n-x", u"N-1A0b", u"c,", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.HeadLabel).ToUtf8() + " " + CString(c.HeadSpec).ToUtf8());
        SetUp();
        // Done again for each case because SetUp puts back the fixture's own category names.
        SetShippedCategoryNames(doc);
        LoadVerse(doc, engine, {{u"{", u"c-"}, {u"(", c.PhraseLabel}, {u"word", c.HeadLabel, u"mzuri"}, {u")"}, {u"}"}});
        window.Steps.clear();
        StepThrough();
        engine.CurrentCategory = c.Category;
        // A phrase rule stands at the opening parenthesis, which carries the phrase label, and not
        // at a word. The head is the word inside, at position 2.
        engine.CurrentPosition = 1;
        engine.PositionFeatures = u"^x^";
        SpelloutRuleParts rule;
        rule.Modification = u"3";
        rule.Morpheme = u"new";
        // The head word's features are the first of the fields divided by "^", in front of those
        // for the phrase itself. A spec of "b," becomes "b,^^" and accepts the head "A-1Ab"; "c,"
        // is refused.
        rule.RulesParsing = CString(c.HeadSpec) + u"^^";
        EXPECT_EQ(engine.ApplySpelloutRule(rule.Text()) != FALSE, c.Applies);
        EXPECT_EQ(Shown(differ), !c.Applies);
    }
}

TEST_F(SpelloutTest, TheSameRuleAtTheNextWordWritesThatWordsSignature)
{
    // The rule's text is kept from word to word, but what the dispatcher
    // gives for the word is not part of it.
    SpelloutRuleParts rule;
    rule.Modification = u"1";
    rule.Morpheme = u"ka (PAST)";
    rule.Parsing = u"1SG";
    // Differs from Signature only in the rule number. The rule text stays the same, so a signature
    // kept along with the parsed rule would show up as the first one in the second history line.
    const CString other = u"@4@1@Nouns@2\r\n";
    for (const CString& signature : {Signature, other}) {
        // The third character from the end is the one before the line break, that is, the last
        // digit of the rule number: 1 in the first signature and 2 in the second.
        SCOPED_TRACE(signature.GetString()[signature.GetLength() - 3] == u'1' ? "first" : "second");
        // Without this the second pass would find "soma+ka[1SG]" and put another suffix on it.
        doc.TranslationTargetWords[2] = u"soma";
        doc.TranslationHistory[2].Empty();
        engine.HistorySignature = signature;
        EXPECT_TRUE(engine.ApplySpelloutRule(rule.Text()));
        EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"soma+ka[1SG]"));
        EXPECT_EQ(doc.TranslationHistory[2], u"soma@somaka" + signature);
    }
}

// A window that, at the first step telling a rule applies, applies another
// rule at the same word and place before the first one goes on.
class NestingCallbacks : public CRecordingCallbacks {
public:
    CExecuteRules* Engine = nullptr;
    CString Inner;
    BOOL InnerApplied = FALSE;
    GrammarSpyChoice ShowGrammarSpyStep(const GrammarSpyStep& step) override
    {
        // The outer rule's step is recorded before the inner rule runs, so the steps stay in
        // order, and the choice made for it is what the outer rule gets back in the end.
        GrammarSpyChoice choice = CRecordingCallbacks::ShowGrammarSpyStep(step);
        if (Engine && step.Message == u"This rule applies to this word.")
            InnerApplied = std::exchange(Engine, nullptr)->ApplySpelloutRule(Inner);
        return choice;
    }
};

TEST_F(SpelloutTest, ARuleAppliedWithinAnotherLeavesTheOuterRuleItsOwnLinesAndCell)
{
    // The outer run reads its rule's lines and its table's cell where they
    // are kept; the inner rule, at the same place, takes the kept parse's
    // place and searches a table of its own.
    SpelloutRuleParts outer;
    outer.Kind = u"3";
    outer.Modification = u"1";
    outer.RulesParsing = u"Outer|^^>|<1|1|All@^^|60|40|Form@^^|ni|~!!~";
    outer.Parsing = u"PL";
    // A copy of the outer rule with another affix type, table and tag: the inner one puts the
    // prefix "wa" before the word, the outer one the suffix "ni" after it. A mix-up of the two can
    // then be seen in the word as well as in the history.
    SpelloutRuleParts inner = outer;
    inner.Modification = u"0";
    inner.RulesParsing = u"Inner|^^>|<1|1|Every@^^|60|40|Kind@^^|wa|~!!~";
    inner.Parsing = u"CL";
    NestingCallbacks nesting;
    nesting.Engine = &engine;
    nesting.Inner = inner.Text();
    // The inner rule is started from a step, so without the steps switched on here and on the
    // engine it would not run at all, and the test would prove nothing. InnerApplied guards
    // against that.
    nesting.AlwaysStep = true;
    engine.Window = &nesting;
    engine.StepMode = TRUE;
    engine.PositionFeatures = u"A^^";
    EXPECT_TRUE(engine.ApplySpelloutRule(outer.Text()));
    EXPECT_TRUE(nesting.InnerApplied);
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"wa[CL]+kitabu+ni[PL]"));
    // The inner rule finishes first and writes the first line. The outer one goes on with the word
    // it left, "wakitabu", and must still name its own headings, Outer, All and Form, not those of
    // the table searched in between.
    EXPECT_EQ(doc.TranslationHistory[2], CString(u"earlier\r\nkitabu@wakitabu@4@1@Nouns@1@1@Inner@1@Every@1@Kind\r\n"
                                                 u"wakitabu@wakitabuni@4@1@Nouns@1@1@Outer@1@All@1@Form\r\n"));
    // The engine's own signature is left as the dispatcher gave it.
    EXPECT_EQ(engine.HistorySignature, Signature);
    // The fixture's window is put back because the nesting one is a local of this test, while the
    // engine lives on until the fixture is destroyed.
    engine.Window = &window;
}

TEST_F(SpelloutTest, SpecificTargetWordsLimitOrExcludeTheRule)
{
    SetEntry(u"kitabu|kitab", u"17");
    SpelloutRuleParts rule;
    rule.Kind = u"0";
    rule.Modification = u"3";
    rule.Morpheme = u"new";
    // The list holds entry IDs, and the word has entry 17. A list names the entries the rule is
    // for; with a "." in front it names those it is not for. So ".17,20" refuses the word and
    // ".20,21" lets it through.
    const std::vector<std::pair<const char16_t*, bool>> cases = {
        {u"17,20", true}, {u"20", false}, {u".17,20", false}, {u".20,21", true}};
    for (const auto& [list, applies] : cases) {
        SCOPED_TRACE(CString(list).GetString()[0] == u'.' ? "excluded list" : "word list");
        SetUp();
        SetEntry(u"kitabu|kitab", u"17");
        rule.TargetWord = list;
        EXPECT_EQ(engine.ApplySpelloutRule(rule.Text()) != FALSE, applies);
        EXPECT_EQ(doc.TranslationTargetWords[2], CString(applies ? u"new" : u"kitabu"));
    }
}

TEST_F(SpelloutTest, ForbiddenStructuresStopTheRuleAndNeverLendTheirOutput)
{
    // None of these verbs is in the clause.
    CExecuteRules::SpelloutRun run;
    // Structures are divided by "-*-", and a "!" in front marks one that must not be found. The
    // outputs are divided the same way, one for each structure. Both verbs are absent, so the rule
    // may go on, but nothing was found that "Delete" could act on, and no output is taken.
    run.InputStructures = u"!Ago~|V-,-*-!Acome~|V-,";
    run.OutputStructures = u"Delete-*-Delete";
    EXPECT_TRUE(engine.MatchSpelloutInputStructures(run));
    EXPECT_TRUE(run.OutputStructure.IsEmpty());

    StepThrough();
    CExecuteRules::SpelloutRun mixed;
    // Here "go" is required and only "come" is forbidden. That the forbidden one is absent does
    // not make up for the required one that is missing.
    mixed.InputStructures = u"Ago~|V-,-*-!Acome~|V-,";
    mixed.OutputStructures = u"Delete-*-Delete";
    EXPECT_FALSE(engine.MatchSpelloutInputStructures(mixed));
    EXPECT_TRUE(Shown(u"This rule does not apply to this word because the rule's input structure was not found in "
                      u"this clause."));
    EXPECT_TRUE(Shown(u"Now ready to check structure number 2."));
}

TEST_F(SpelloutTest, InputStructuresAreSearchedOverTheirOwnElementsAndOnesTheWordCannotTriggerLeaveWhatTheSearchLeaves)
{
    // A clause holding the noun is found first, so that the found records
    // hold it; then a structure of verbs only, which no noun triggers.
    LoadVerse(doc, engine, {{u"{"}, {u"book", u"N-A...", u"kitabu"}, {u"}"}});
    engine.CurrentPosition = 1;
    const CString clause = u"{~|c-\r\n.~|N-\r\n}~|";
    const CString verbs = u"Ago~|V-,\r\nAcome~|V-,";
    for (const BOOL steps : {FALSE, TRUE}) {
        SCOPED_TRACE(steps ? "with steps" : "without steps");
        engine.StepMode = steps;
        window.AlwaysStep = steps != FALSE;
        // A structure of one element was loaded last.
        engine.InputElementCount = 1;
        CExecuteRules::SpelloutRun found;
        found.InputStructures = clause;
        ASSERT_TRUE(engine.MatchSpelloutInputStructures(found));
        ASSERT_FALSE(engine.FoundInputConstituents[1].IsEmpty());
        EXPECT_EQ(found.ConstituentCount, 3);
        EXPECT_EQ(engine.InputElementCount, 3);

        // What the two-element verb structure leaves when the word triggers
        // none of the structures tried.
        auto leftUntriggered = [&](const CString& structures) {
            CExecuteRules::SpelloutRun run;
            run.InputStructures = structures;
            EXPECT_FALSE(engine.MatchSpelloutInputStructures(run));
            EXPECT_EQ(run.ConstituentCount, 2);
            EXPECT_EQ(engine.InputElementCount, 2);
            EXPECT_EQ(engine.GrammarSpyTexts[0], verbs);
            EXPECT_TRUE(engine.GrammarSpyTexts[1].IsEmpty());
            // Goes over three elements although the verb structure has two, so that the third one
            // found for the clause before is seen to be gone as well.
            for (int e = 0; e < 3; ++e)
                EXPECT_TRUE(engine.FoundInputConstituents[e].IsEmpty()) << e;
        };
        engine.GrammarSpyTexts[1] = u"an output structure shown before";
        leftUntriggered(verbs);

        // The clause is found after it as it was before.
        CExecuteRules::SpelloutRun again;
        // One structure found is enough. The verbs stand last in the list and are tried first;
        // they find nothing, and the clause must then be searched with its own three elements and
        // put the noun's position, 1, in the second.
        again.InputStructures = clause + u"-*-" + verbs;
        EXPECT_TRUE(engine.MatchSpelloutInputStructures(again));
        EXPECT_EQ(engine.GrammarSpyTexts[0], clause);
        EXPECT_EQ(engine.FoundInputConstituents[1], CString(u"1"));

        // Several structures it triggers none of leave what the first of
        // them, tried last, leaves.
        leftUntriggered(verbs + u"-*-Asee~|V-,");
    }
}

TEST_F(SpelloutTest, DeletingOutputEntriesRemoveTheirTokensAndKeepTheDriverOnItsWord)
{
    // Found is the position, or the positions divided by commas, that the deleting entry refers to
    // as they were at the match. Inserted is the number of words the rule has put in since then.
    struct Case {
        const char* Name;
        const char16_t* Found;
        int Inserted;
        int ExpectedPosition;
        const char16_t* Remaining;
    };
    // Verse "{ ( a b c ) }", the current word "c" at 4.
    const Case cases[] = {
        {"a word before the current one", u"2", 0, 3, u"{ ( b c ) }"},
        {"the current word itself", u"4", 0, 3, u"{ ( a b ) }"},
        {"two words", u"2,3", 0, 2, u"{ ( c ) }"},
        {"after an inserted word", u"5", 1, 4, u"{ ( a b c new ) }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // An Add Word rule has put "new" after "c"; the match had found "d" at 5.
        if (c.Inserted)
            LoadVerse(doc, engine,
                      {{u"{"}, {u"("}, {u"a", u"N-A", u"x"}, {u"b", u"N-A", u"y"}, {u"c", u"N-A", u"z"},
                       {u"new", u"N-A", u"n"}, {u"d", u"N-A", u"w"}, {u")"}, {u"}"}});
        else
            LoadVerse(doc, engine,
                      {{u"{"}, {u"("}, {u"a", u"N-A", u"x"}, {u"b", u"N-A", u"y"}, {u"c", u"N-A", u"z"}, {u")"},
                       {u"}"}});
        engine.CurrentPosition = 4;
        CExecuteRules::SpelloutRun run;
        run.HistorySignature = Signature;
        // One line for each input element: the first leaves its word alone and the second deletes.
        // In the second case both elements refer to position 4, and the word must still go only
        // once.
        run.OutputStructure = u"|\r\nDelete";
        run.ConstituentCount = 2;
        run.StartPosition = 4;
        run.InsertedWords = c.Inserted;
        // The output is applied without a search before it, so the elements and the found
        // positions that a match would have left on the engine are filled in by hand.
        for (int e = 0; e < 2; ++e) {
            engine.InputSourceWords[e] = u"a";
            engine.InputFeatures[e] = u"N-";
            engine.InputTargetWords[e] = u"-1";
        }
        engine.FoundInputConstituents[0] = u"4";
        engine.FoundInputConstituents[1] = c.Found;
        engine.ApplySpelloutOutputStructure(run);
        EXPECT_EQ(VerseWords(doc, engine), CString(c.Remaining));
        EXPECT_EQ(engine.CurrentPosition, c.ExpectedPosition);
        EXPECT_EQ(engine.OutputEntryCount, 2);
    }
}

TEST_F(SpelloutTest, APhraseBuilderRowSetsTheFeatureItNamesOnTheRulesOwnWord)
{
    CTestProgramFolder folder;
    // "Proximity" is the second feature of category 1 and "Far" is stored as the letter F.
    // FeatureNumber counts from 0, so 1 picks this row, and of the label "N-A1xyz" just the last
    // letter changes, to "N-A1xyF".
    folder.Write(R"(
database "English.mdb"
table Features_Source
  ID                Counter
  SyntacticCategory Integer
  FeatureName       Text(255)
  FeatureValues     Memo
  rows SyntacticCategory, FeatureName, FeatureValues
    1, "Number", "Singular/S|Plural/P|"
    1, "Proximity", "Near/N|Far/F|"
)");
    CQM1Doc project;
    // The rule needs a document of its own next to the written database. Loading the verse into it
    // turns the engine from the fixture's document to this one.
    project.AllocateTargetLexicon();
    SetCategoryNames(project);
    LoadVerse(project, engine, {{u"{"}, {u"("}, {u"book", u"N-A1xyz", u"kitabu"}, {u")"}, {u"}"}});
    StepThrough();
    CExecuteRules::SpelloutRun run;
    run.HistorySignature = Signature;
    run.BaseFormFlag = FALSE;
    run.FeatureNumber = 1;  // Morpheme "11"
    run.BaseFormName = u"Far";
    // The grid has one row and one column, so row 0 is the only choice, and its cell "Far" names
    // the value to be set.
    run.Row = 0;
    run.RowCount = 1;
    run.ColumnCount = 1;
    run.Cells = u"Far|";
    engine.ApplyPhraseBuilderOutput(run);
    EXPECT_EQ(project.TranslationFeatures[2], CString(u"N-A1xyF"));
    EXPECT_EQ(project.TranslationHistory[2], CString(u"features changed from@N-A1xyz to N-A1xyF by ") + Signature);
    const std::vector<CString> expected = {
        u"Now ready to set the specified feature on this word.",
        u"The features of this word highlighted in blue have been set as specified by this rule.",
        u"Finished appyling this rule."};
    // The list is compared as a whole, so an extra step, a missing one or another order makes the
    // test fail.
    EXPECT_EQ(window.Messages(), expected);
    for (const GrammarSpyStep& step : window.Steps)
        EXPECT_EQ(step.StructureFlag, 0);

    // A rule that selects a lexical form says nothing about features.
    window.Steps.clear();
    // A copy in which only the flag differs, so the two missing messages about features can come
    // from nothing else.
    CExecuteRules::SpelloutRun form = run;
    form.BaseFormFlag = TRUE;
    engine.ApplyPhraseBuilderOutput(form);
    EXPECT_EQ(window.Messages(), std::vector<CString>{u"Finished appyling this rule."});
    // The project document is destroyed at the end of this test, before the engine in the fixture,
    // so the engine must not be left pointing at it.
    engine.Document = &doc;
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
