/*
 * Drives the engine's rule sequencer over small verses and checks which rules it hands out, in
 * what order, and what it reports about the ones it skips. A sequencing test writes groups and
 * rules into the document, loads a verse, then compares the strings from HandedOut, each giving
 * rule type, category, group and rule number. Other tests call one text or label pass directly and
 * look at the verse's parallel token arrays or at GeneratedText. Document, engine and recording
 * window are shared by all steps of a test, so a write made in one step still holds in the next.
 */
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "tests/generator/SmallGrammarFixture.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Sequencer = SmallGrammar;

// The language's characters with their capitals, in the document's table.
void SetCharacters(CQM1Doc& doc, std::initializer_list<std::pair<const char16_t*, const char16_t*>> table)
{
    // The two arrays are parallel: entry i of the capitals belongs to entry i of the characters.
    // Both are sized before the loop writes by index, and the new table replaces the old one.
    const int count = static_cast<int>(table.size());
    doc.CharacterValueCharacters.SetSize(count);
    doc.CharacterValueCapitals.SetSize(count);
    int i = 0;
    for (const auto& [character, capital] : table) {
        doc.CharacterValueCharacters[i] = character;
        doc.CharacterValueCapitals[i] = capital;
        ++i;
    }
    doc.CharacterValueCount = count;
}

// One or two rules in most stages, with the skips the sequencer itself makes.
TEST_F(Sequencer, StagesHandOutTheirRulesByCategoryGroupAndRule)
{
    Group(10, 1, u"T1");
    // The first argument is not the rule type: Transfer rules are written with 0 but handed out as
    // type 10, Movement rules with 9 but handed out as type 7.
    StructureRule(0, u"T1", 1, u"first", TRUE);
    StructureRule(0, u"T1", 1, u"off", FALSE);
    Group(10, 1, u"T2");
    // One trigger word in the verse is enough: "nights" with label N-1B gives the entry "Bnights",
    // so this rule runs although "days" does not occur.
    StructureRule(0, u"T2", 3, u"triggered", TRUE, u"Adays,Bnights");
    // Category 2 is written before category 1, yet S1 is expected first, so the order comes from
    // the category and not from the order of writing.
    Group(4, 2, u"S2");
    SpelloutRule(2, u"S2", u"verb");
    Group(4, 1, u"S1");
    SpelloutRule(1, u"S1", u"one");
    SpelloutRule(1, u"S1", u"two");
    Group(7, 1, u"M");
    StructureRule(9, u"M", 1, u"move", TRUE);
    StructureRule(9, u"M", 0, u"no category", TRUE);
    Group(8, 101, u"NP");
    PhraseStructureRule(101, u"NP", u"order");
    Group(9, 1, u"F");
    FindReplaceRule(u"F", u"commas");
    LoadVerse(doc, engine, {{u"{"}, {u"nights", u"N-1B"}, {u"}"}});
    engine.Document = &doc;
    engine.CallbacksToDevelopmentView = TRUE;
    script.AnswerMessageBox(IDOK);

    // Stages do not follow the numeric rule type: 10 comes first, then 4, 7, 8 and 9. Rule 2 of T1
    // is switched off and leaves no entry, and the phrase structure rule is handed out twice in a
    // row.
    const std::vector<std::string> expected = {
        "10 1 T1 1", "10 3 T2 1", "4 1 S1 1", "4 1 S1 2", "4 2 S2 1",
        "7 1 M 1",   "8 101 NP 1", "8 101 NP 1", "9 1 F 1",
    };
    EXPECT_EQ(HandedOut(), expected);
    // The movement rule without a category is reported and not handed out.
    ASSERT_EQ(script.Messages().size(), 1u);
    const CString box = script.Messages()[0].text;
    EXPECT_EQ(box.Find(u"Attention: The Movement rule that is to be executed now has an invalid Syntactic Category."), 0);
    EXPECT_GE(box.Find(u"will not be executed now"), 0);
    EXPECT_GE(box.Find(doc.SupportEmailAddress), 0);
    // The literal is longer than 30 characters, so both sides are cut to their last 30 before they
    // are compared.
    EXPECT_EQ(box.Right(30), CString(u"rule dialog) for each movement rule.").Right(30));
    EXPECT_TRUE(window.Steps.empty()) << "skips are silent without step mode";
    ASSERT_FALSE(window.Calls.empty());
    EXPECT_EQ(window.Calls.back(), "ShowRuleProgress 0 0 0 0");
    // Asking again after the end must keep answering 0 and not start the rules over.
    EXPECT_EQ(engine.GetNextRule(), 0);
}

TEST_F(Sequencer, ABreakpointOnASwitchedOffRuleStartsStepModeToSayWhy)
{
    Group(10, 1, u"T1");
    StructureRule(0, u"T1", 1, u"first", TRUE);
    StructureRule(0, u"T1", 1, u"Off rule^with a note", FALSE);
    LoadVerse(doc, engine, {{u"{"}, {u"}"}});
    // Transfer rules have no category of their own: the breakpoint's counts.
    engine.Breakpoint = {10, 3, 1, 2, 0};
    // Each step is answered with "Execute Next Step", which lets the run go on past the breakpoint
    // message to the one giving the reason for the skip.
    window.AlwaysStep = true;
    HandedOut();
    // Stops the test here if a message is missing, since the lines below index the first two
    // steps.
    ASSERT_GE(window.Steps.size(), 2u);
    // The rule's name is shown only up to its "^": "Off rule^with a note" appears as "Off rule".
    EXPECT_EQ(window.Steps[0].Message,
              CString(u"Ready to begin executing the following rule:\r\nRule Type - Transfer\r\nGroup Name - T1\r\n"
                      u"Rule's Name - Off rule"));
    EXPECT_EQ(window.Steps[1].Message, CString(u"This rule is turned off so it won't be executed now."));
    EXPECT_TRUE(engine.StepMode);
    EXPECT_EQ(window.Calls[0], "SetSelectedWord -1");
}

TEST_F(Sequencer, TerminateEndsTheRunAtOnce)
{
    Group(10, 1, u"T1");
    StructureRule(0, u"T1", 1, u"first", TRUE);
    LoadVerse(doc, engine, {{u"{"}, {u"}"}});
    // With callbacks on, a progress call would be recorded, which gives the empty call list below
    // its meaning.
    engine.CallbacksToDevelopmentView = TRUE;
    engine.TerminateRequested = TRUE;
    EXPECT_TRUE(HandedOut().empty());
    EXPECT_TRUE(window.Calls.empty()) << "not even the end-of-run progress";
}

TEST_F(Sequencer, WithoutRulesEveryBoundaryPassStillRuns)
{
    LoadVerse(doc, engine,
              {{u"{", u"C-"},
               {u"(", u"NP-"},
               {u"big", u"Adj-1A", u"big"},
               {u"he", u"N-1AiSGxxxxP", u"he"},
               {u")"},
               {u"dog", u"N-1A", u"dog"},
               {u"pl", u"N-PL", u"-s"},
               {u".", u"", u"."},
               {u"}"}});
    doc.DeletePROModifiers = 1;
    // The last letter of the label of "he" is this "P", which marks it as the PRO whose modifier
    // "big" is to go. "dog" has no such letter and stays.
    ASSERT_TRUE(doc.SetStringProperty(1, u"P"));
    engine.CallbacksToDevelopmentView = TRUE;
    EXPECT_TRUE(HandedOut().empty());
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( he ) dog pl . }")) << "the PRO modifier is gone";
    EXPECT_EQ(doc.GeneratedText, CString(u"he dogs .")) << "hyphen attached, text built";
    EXPECT_EQ(window.Calls, std::vector<std::string>{"ShowRuleProgress 0 0 0 0"});
}

TEST_F(Sequencer, TriggerWordsCountOnlyAsWholeEntriesOfTheVerseWordList)
{
    LoadVerse(doc, engine, {{u"{"}, {u"days", u"N-1A"}, {u"(", u"NP-"}, {u"go", u"V-2B"}, {u"x"}, {u"}"}});
    engine.BuildVerseWordList();
    // An entry is the fourth character of the label followed by the word, so "days" with N-1A
    // becomes "Adays". A word without a label stands alone, and brackets are left out. The commas
    // at both ends let a search for ",entry," match whole entries only.
    EXPECT_EQ(engine.VerseWordList, CString(u",Adays,Bgo,x,"));
    struct Case {
        const char16_t* triggers;
        BOOL present;
    };
    // An empty trigger list sets no condition and gives TRUE. "Aday" is only part of an entry and
    // "days" lacks its letter. In "Bnights," the empty piece after the comma must not count as a
    // match.
    const Case cases[] = {{u"", TRUE},           {u"Adays", TRUE},  {u"Bnights,Bgo", TRUE},
                          {u"Aday", FALSE},      {u"days", FALSE},  {u"Bnights,", FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(engine.HasTriggerWordInVerse(c.triggers), c.present) << CString(c.triggers).ToUtf8();
    // The next verse's list is the one looked in.
    LoadVerse(doc, engine, {{u"{"}, {u"nights", u"N-1B"}, {u"}"}});
    // The list belongs to the verse it was built from, so it has to be rebuilt after each load.
    // Otherwise "Adays" and "Bgo" of the verse before would still be found.
    engine.BuildVerseWordList();
    EXPECT_FALSE(engine.HasTriggerWordInVerse(u"Adays,Bgo"));
    EXPECT_TRUE(engine.HasTriggerWordInVerse(u"Adays,Bnights"));
}

TEST_F(Sequencer, TwoWordEntriesAreSplitAfterTransfer)
{
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    // Index 2 is used below for the root, the constituent and the token's entry index, so both
    // arrays need three elements.
    nouns.Roots.SetSize(3);
    nouns.Constituents.SetSize(3);
    nouns.Roots[2] = u"grand|grands|";
    nouns.Constituents[2] = u"father[N-1A](dad)";
    LoadVerse(doc, engine, {{u"{"}, {u"grandfather", u"N-1A", u"grand[x]"}, {u"go", u"V-1A", u"went"}, {u"}"}});
    doc.TranslationEntryIndexes[1] = 2;
    engine.Breakpoint.Position = 2;
    // The argument is the verse's token count and the result the count after the split: one second
    // word is inserted, so 4 becomes 5. The bracketed "[x]" is dropped from the first word, and
    // the constituent text "father[N-1A](dad)" supplies the new token's word, label and gloss.
    EXPECT_EQ(engine.ExpandConstituentEntries(4), 5);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ grandfather --- go }"));
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"grand"));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"father"));
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"N-1A"));
    EXPECT_EQ(doc.TranslationTargetGlosses[2], CString(u"dad"));
    EXPECT_EQ(doc.TranslationEntryIndexes[2], 2);
    EXPECT_EQ(engine.Breakpoint.Position, 3) << "stays on its token";
}

TEST_F(Sequencer, VerbsOfAVerbPhraseGetTheirSequenceLetters)
{
    doc.SaveFeature(2, u"Sequence", u"None/N|First/F|Continuing/C|Last/L|", u"", u"", FALSE);
    // Feature numbers start at 1, so the count is also the number of the last feature. The
    // assertion makes sure that this is "Sequence" before its position is worked out.
    const int n = doc.GetFeatureCount(2, FALSE, CString());
    ASSERT_EQ(doc.GetFeatureName(2, n, FALSE, CString()), CString(u"Sequence"));
    LoadVerse(doc, engine,
              {{u"{"}, {u"(", u"VP-"}, {u"a", u"V-1A"}, {u"b", u"V-1A"}, {u"c", u"V-1A"}, {u")"},
               {u"(", u"VP-"}, {u"d", u"V-1A"}, {u")"}, {u"}"}});
    engine.SetVerbSequenceFeature();
    // Feature letters follow the four characters of a label such as "V-1A", so feature 1 is at
    // offset 4 and feature n at 4 + (n - 1). The loaded labels end before that offset, so the pass
    // must lengthen them.
    const int at = 1 + 3 + (n - 1);
    const char16_t expected[] = {u'F', u'C', u'L'};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc.TranslationFeatures[2 + i][at], expected[i]) << doc.TranslationFeatures[2 + i].ToUtf8();
    // A verb alone in its phrase is neither first nor last and gets the letter of "None".
    EXPECT_EQ(doc.TranslationFeatures[7][at], u'N');
}

TEST_F(Sequencer, GeneratedTextTakesGlossesAndCapitalsAfterSentenceEnds)
{
    SetCharacters(doc, {{u"a", u"A"}, {u"t", u"T"}, {u"w", u"W"}});
    doc.SortingSentenceFinalCharacters = u".?!";
    doc.CharactersForMarkingImplicitInfo = u"_";
    LoadVerse(doc, engine,
              {{u"{"}, {u"x", u"", u"_the"}, {u"y", u"", u"dog+s[N-PL]"}, {u".", u"", u"."}, {u"z", u"", u"[N]"},
               {u"w", u"", u"went"}, {u"}", u"", u" "}});
    doc.TranslationTargetGlosses[1] = u"t";
    doc.TranslationTargetGlosses[2] = u"-PL";
    doc.TranslationTargetGlosses[3] = u".";
    engine.BuildGeneratedText(engine.WordCount, FALSE);
    // The "+" joins its parts, bracketed text is dropped, and a token left with no text, such as
    // "[N]", adds no extra space.
    EXPECT_EQ(doc.GeneratedText, CString(u"_the dogs . went"));
    engine.CapitalizeSentenceStarts();
    // The implicit information mark is passed over, so the capital goes to the "t" behind it.
    // "went" follows the full stop and the space after it.
    EXPECT_EQ(doc.GeneratedText, CString(u"_The dogs . Went"));

    engine.BuildGeneratedText(engine.WordCount, TRUE);
    // A gloss follows its word in its own markup and loses its leading hyphen. The gloss "." of
    // the full stop is not shown.
    EXPECT_EQ(doc.GeneratedText, CString(u"_the <ARI>(t)<> dogs <ARI>(PL)<> . went"));
    doc.GeneratedText = u"<ARI>(t)<> the";
    engine.CapitalizeSentenceStarts();
    EXPECT_EQ(doc.GeneratedText, CString(u"<ARI>(t)<> The")) << "glosses are skipped";
}

// A character of several units, a capital of another length and a character
// without a capital: each sentence start takes its capital in place, and the
// scan goes on after it.
TEST_F(Sequencer, SentenceStartsTakeCapitalsOfAnyLength)
{
    SetCharacters(doc, {{u"ng", u"Ng"}, {u"\u00df", u"SS"}, {u"'", u""}, {u"a", u"A"}});
    doc.SortingSentenceFinalCharacters = u".";
    doc.CharactersForMarkingImplicitInfo = u"_";
    struct Case {
        const char16_t* text;
        const char16_t* capitalized;
    };
    // "ng" is matched as one character and becomes "Ng". In the last text one unit grows to two,
    // and the "a" straight after the full stop is still found, without a space between them.
    const Case cases[] = {
        {u"ngata. \u00dfa. ngo", u"Ngata. SSa. Ngo"},
        {u"'ata. a", u"'ata. A"},  // the first letter has no capital: it keeps its own
        {u"\u00df.a", u"SS.A"},
    };
    for (const Case& c : cases) {
        doc.GeneratedText = c.text;
        engine.CapitalizeSentenceStarts();
        EXPECT_EQ(doc.GeneratedText, CString(c.capitalized)) << CString(c.text).ToUtf8();
    }
}

// The document keeps the groups' names and counts and the structural rules'
// answers for the next verse: a write by any path is seen by the verse after.
TEST_F(Sequencer, TheNextVerseSeesEveryWriteToTheRulesItWasHanded)
{
    Group(10, 1, u"T1");
    StructureRule(0, u"T1", 1, u"first", TRUE);
    StructureRule(0, u"T1", 1, u"second", TRUE, u"Adays");
    Group(7, 1, u"M");
    StructureRule(9, u"M", 1, u"move", TRUE);
    Group(5, 1, u"W");
    doc.SaveWordMorphophonemicRule(-1, u"W", 2, u"sounds", u"", u"", 0, u"", u"a", u"b", u"", u"", -1, u"", u"", u"",
                                   u"", u"", u"");
    // The later case that sets SourceLanguage to 0 relies on this value: the rule then no longer
    // fits the current source text and drops out.
    doc.CurrentSourceTextType = 1;
    // Runs a statement directly on the connection, bypassing the document's own save methods.
    auto sql = [&](const char16_t* statement) {
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.CurrentDatabase->Connection().Execute(statement);
    };
    struct Case {
        const char* write;
        std::function<void()> change;
        std::vector<std::string> handedOut;
        const char16_t* userCategory = u"";
    };
    // The cases build on each other, so their order matters. Once "second" has the trigger
    // "Bnights" it is handed out until its source language changes. Deleting "first" moves "third"
    // from rule 3 to rule 2, because the number is the rule's place in its group.
    const Case cases[] = {
        {"nothing", [] {}, {"10 1 T1 1", "7 1 M 1", "5 2 W 1"}},
        {"status through the document", [&] { doc.SetRuleStatus(10, 1, u"T1", 1, 0, TRUE); }, {"7 1 M 1", "5 2 W 1"}},
        {"trigger word by SQL",
         [&] { sql(u"UPDATE Rules_Transfer SET TriggerWord='Bnights' WHERE RulesName='second'"); },
         {"10 1 T1 2", "7 1 M 1", "5 2 W 1"}},
        {"category by SQL", [&] { sql(u"UPDATE Rules_Movement SET SyntacticCategory=3"); },
         {"10 1 T1 2", "7 3 M 1", "5 2 W 1"}},
        {"rule added", [&] { StructureRule(0, u"T1", 2, u"third", TRUE); },
         {"10 1 T1 2", "10 2 T1 3", "7 3 M 1", "5 2 W 1"}},
        {"group renamed", [&] { ASSERT_TRUE(doc.RenameRuleGroup(7, 1, u"M", u"Moves", TRUE)); },
         {"10 1 T1 2", "10 2 T1 3", "7 3 Moves 1", "5 2 W 1"}},
        {"source language by SQL",
         [&] { sql(u"UPDATE Rules_Transfer SET SourceLanguage=0 WHERE RulesName='second'"); },
         {"10 2 T1 3", "7 3 Moves 1", "5 2 W 1"}},
        {"group deleted by SQL", [&] { sql(u"DELETE FROM Rules_Groups WHERE GroupName='Moves'"); },
         {"10 2 T1 3", "5 2 W 1"}},
        {"rule deleted by SQL", [&] { sql(u"DELETE FROM Rules_Transfer WHERE RulesName='first'"); },
         {"10 2 T1 2", "5 2 W 1"}},
        {"user-defined category by SQL",
         [&] {
             sql(u"UPDATE Rules_WordMorphophonemic SET SyntacticCategory=106, "
                 u"UserDefinedSyntacticCategory='Nouns - tall'");
         },
         {"10 2 T1 2", "5 106 W 1"}, u"Nouns - tall"},
        {"morphophonemic category by SQL", [&] { sql(u"UPDATE Rules_WordMorphophonemic SET SyntacticCategory=4"); },
         {"10 2 T1 2", "5 4 W 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        c.change();
        // The first verse must pick up the change, and the second must get the same answer with
        // nothing written in between.
        for (int verse = 0; verse < 2; ++verse) {
            LoadVerse(doc, engine, {{u"{"}, {u"nights", u"N-1B"}, {u"}"}});
            EXPECT_EQ(HandedOut(), c.handedOut) << "verse " << verse;
            // The last case changes only the category number and leaves the name in the row, yet
            // the engine's name must be empty again.
            EXPECT_EQ(engine.UserDefinedCategory, CString(c.userCategory)) << "verse " << verse;
        }
    }
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
