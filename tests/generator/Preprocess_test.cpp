// Preprocessing of a source verse: the fixed order of its steps over a copy of
// the demo project whose preprocessing rules each test writes itself.
#include <gtest/gtest.h>

#include "platform/ui/CollectedMessages.h"
#include "shared/TextParts.h"
#include "tests/generator/SmallGrammarFixture.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const CString Adjusted = u" by @3@1@Feature Adjustment Rules@-1\r\n";

class Preprocess : public SmallGrammar {
protected:
    void SetUp() override
    {
        SmallGrammar::SetUp();
        for (const char16_t* table :
             {u"Rules_ComplexConcepts", u"Rules_TextPreprocessing", u"Rules_FeatureCollapsing", u"Rules_SpeechStyles",
              u"Rules_TenseAspectMood", u"Rules_NounNounRelationshipRestructuring",
              u"Rules_RelativizationRestructuring", u"Features_Source"})
            doc.CurrentDatabase->Connection().Execute(u"DELETE FROM " + std::u16string(table));
        doc.PromptForNewSpeechSituations = 0;
        engine.Window = nullptr;
    }

    // A structural rule of the Complex Concept (kind 8) or text preprocessing
    // (kind 1) table whose one structure turns a word of `run` into one with
    // first feature Q, or, with insert, puts a new verb in front of it.
    void Rule(int kind, const char16_t* group, int category, BOOL on, BOOL insert = FALSE,
              const char16_t* ignoreClausal = u"")
    {
        doc.SaveStructureRule(-1, group, category, u"rule", u"", u"Arun~|V--*-",
                              insert ? u"x~|V-~|Delete Target Word~|1\r\nArun~|V-~|~|-*-" : u"Arun~|V-Q,~|~|-*-", 2,
                              u"", u"", u"", on ? -1 : 0, u"", u"", u"", ignoreClausal, 0, u"", u"", u"", kind, FALSE);
        doc.MarkRulesStale(15);
        doc.MarkRulesStale(3);
    }
    void Feature(int category, const char16_t* name, const char16_t* collapsing)
    {
        doc.SaveFeature(category, name, u"A/A|", CString(), CString(), FALSE);
        if (collapsing)
            doc.SetFeatureCollapsingRules(category, name, collapsing);
    }
    int Run(int wordCount, int textType = 1, int verse = 2, BOOL recordForms = FALSE)
    {
        return engine.PreprocessVerse(textType, 8, 1, verse, wordCount, FALSE, FALSE, recordForms);
    }
    CString History(int token) const { return doc.TranslationHistory[token]; }
};

TEST_F(Preprocess, AnEmptyVerseIsLeftAlone)
{
    Feature(1, u"Number", u"PD,");
    LoadVerse(doc, engine, {{u"dog", u"N-1A0D"}});
    EXPECT_EQ(Run(0), 0);
    EXPECT_EQ(doc.TranslationFeatures[0], CString(u"N-1A0D"));
    EXPECT_TRUE(History(0).IsEmpty());
}

TEST_F(Preprocess, FeatureAdjustmentTakesTheFirstItemThatReplacesTheLetter)
{
    Feature(1, u"Animacy", nullptr);
    Feature(1, u"Number", u"PD,PT,PQ,");
    Feature(2, u"Time", u"PD,QD");  // the last item without its ","
    Feature(7, u"Number", u"PS,");
    Feature(101, u"Kind", nullptr);
    Feature(101, u"Role", u"AX,");
    LoadVerse(doc, engine,
              {{u"(", u"NP-aX"},
               {u"dogs", u"N-1A0HD"},
               {u")"},
               {u"cats", u"N-1A0HS"},
               {u"go", u"V-1AD"},
               {u"stop", u"V-1AT"},
               {u"them", u"Pro-1A0S"}});
    EXPECT_EQ(Run(7), 7);
    struct Case {
        int Token;
        const char16_t* Label;
        bool Logged;
    } cases[] = {
        {0, u"NP-aA", true},      // a phrase's feature k stands at d + k
        {1, u"N-1A0HP", true},    // a noun's at d + 3 + k
        {3, u"N-1A0HS", false},   // no item replaces S
        {4, u"V-1AP", true},      // a word's at d + 2 + k; PD before QD
        {5, u"V-1AT", false},
        {6, u"Pro-1A0P", true},   // a pronoun carries a List pointer as a noun does
    };
    const char16_t* before[] = {u"NP-aX", u"N-1A0HD", u"", u"N-1A0HS", u"V-1AD", u"V-1AT", u"Pro-1A0S"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Token);
        EXPECT_EQ(doc.TranslationFeatures[c.Token], CString(c.Label));
        EXPECT_EQ(History(c.Token),
                  c.Logged ? u"features changed from@" + CString(before[c.Token]) + u" to " + c.Label + Adjusted
                           : CString());
    }
    // The word list is built from the adjusted verse.
    EXPECT_EQ(engine.VerseWordList, CString(u",Adogs,Acats,Ago,Astop,Athem,"));
}

TEST_F(Preprocess, AComplexConceptRuleSkipsTheVersesItsReferencesList)
{
    ASSERT_TRUE(doc.AddRuleGroup(15, 1, u"Concepts", TRUE));
    Rule(8, u"Concepts", 2, TRUE);
    struct Case {
        const char16_t* References;
        int TextType;
        int Verse;
        BOOL On;
        const char16_t* Label;
    } cases[] = {
        {u"1,8,1,2^", 1, 2, TRUE, u"V-1AP"},
        {u"3,8,1,2^1,8,1,2^", 1, 2, TRUE, u"V-1AP"},
        {u"1,8,1,2^", 1, 3, TRUE, u"V-1AQ"},
        {u"1,8,1,2^", 2, 2, TRUE, u"V-1AQ"},
        // The Grammar Issues dialog's verse matches no reference.
        {u"1,8,1,2^", -1, -1, TRUE, u"V-1AQ"},
        // Only the part before "|" counts.
        {u"|1,8,1,2^", 1, 2, TRUE, u"V-1AQ"},
        {u"", 1, 2, FALSE, u"V-1AP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.References).ToUtf8() + " " + std::to_string(c.Verse));
        doc.CurrentDatabase->Connection().Execute(u"UPDATE Rules_ComplexConcepts SET [References] = '" +
                                                  std::u16string(c.References) + u"'");
        doc.SetRuleStatus(15, 1, u"Concepts", 1, c.On ? -1 : 0, TRUE);
        LoadVerse(doc, engine, {{u"{", u"C-a"}, {u"run", u"V-1AP"}, {u"}"}});
        EXPECT_EQ(Run(3, c.TextType, c.Verse), 3);
        EXPECT_EQ(doc.TranslationFeatures[1], CString(c.Label));
    }
}

TEST_F(Preprocess, TextPreprocessorRuleOneMarksEveryClauseWhenItIsOn)
{
    Rule(1, u"Text Preprocessors", 5, FALSE);
    const auto verse = [this] {
        LoadVerse(doc, engine, {{u"{", u"C-ab"}, {u"run", u"V-1AP"}, {u"[", u"C-aZ"}, {u"]"}, {u"}"}});
    };
    verse();
    Run(5);
    EXPECT_EQ(doc.TranslationFeatures[0], CString(u"C-ab"));
    EXPECT_TRUE(History(0).IsEmpty());

    doc.SetRuleStatus(3, 1, u"Text Preprocessors", 1, -1, TRUE);
    verse();
    Run(5);
    EXPECT_EQ(doc.TranslationFeatures[0], CString(u"C-aZ"));
    EXPECT_EQ(History(0), CString(u"features changed from@C-ab to C-aZ by @3@5@Text Preprocessors@1\r\n"));
    // Already "Z": marked and logged all the same.
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"C-aZ"));
    EXPECT_EQ(History(2), CString(u"features changed from@C-aZ to C-aZ by @3@5@Text Preprocessors@1\r\n"));
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"V-1AP"));
}

TEST_F(Preprocess, WordsARuleInsertsExtendThePositionsItIsTriedAt)
{
    // Rule 2 (verbs) puts a word in front of every run: the third run stands
    // beyond the verse's first word count by the time it is reached.
    Rule(1, u"Text Preprocessors", 5, FALSE);
    Rule(1, u"Text Preprocessors", 2, TRUE, TRUE);
    LoadVerse(doc, engine,
              {{u"{", u"C-a"}, {u"run", u"V-1AP"}, {u"}"}, {u"{", u"C-a"}, {u"run", u"V-1AP"}, {u"}"},
               {u"{", u"C-a"}, {u"run", u"V-1AP"}, {u"}"}});
    EXPECT_EQ(Run(9), 12);
    EXPECT_EQ(engine.WordCount, 12);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ --- run } { --- run } { --- run }"));
}

TEST_F(Preprocess, TheClauseEndsOfTheLaterStepsDoNotDependOnAnEarlierRule)
{
    // The generator was last used by a rule that ignored clausal embedding,
    // and a Complex Concept rule that does so is tried over the whole verse.
    ASSERT_TRUE(doc.AddRuleGroup(15, 1, u"Concepts", TRUE));
    Rule(8, u"Concepts", 2, TRUE, FALSE, u"1");
    engine.IgnoreClausalEmbedding = TRUE;
    doc.SaveSpeechStyleRule(0, u"v,^^", u"V", u"", u"", 1);
    LoadVerse(doc, engine,
              {{u"{", u"C-abcSLmxy123"}, {u"[", u"C-abcSLmxy123"}, {u"]"}, {u"go", u"V-1Avv"}, {u"run", u"V-1Avv"},
               {u"}"}});
    Run(6);
    // The embedded clause ends at its "]": it has no verb.
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"C-abcSLmxy123"));
    EXPECT_EQ(doc.TranslationFeatures[0], CString(u"C-abcSLmxyV23"));
    EXPECT_FALSE(engine.IgnoreClausalEmbedding);
}

TEST_F(Preprocess, FormOccurrencesAreRecordedOnlyWhenAsked)
{
    doc.LoadTargetLexicon();
    doc.CurrentSourceTextType = 1;
    doc.ShowCitationForms = u"10000000";
    const CString before = doc.GetTargetEntryTableField(1, 0, 6);
    LoadVerse(doc, engine, {{u"{", u"C-a"}, {u"dog", u"N-1A0S"}, {u"}"}});
    doc.TranslationEntryIndexes[1] = 0;
    Run(3);
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 0, 6), before);

    Run(3, 1, 2, TRUE);
    // With citation forms shown, a noun's occurrence is its citation form's:
    // the first group.
    EXPECT_EQ(doc.GetTargetEntryTableField(1, 0, 6).Left(9), CString(u"1,8,1,2^|"));
}

TEST_F(Preprocess, TheSpeechSituationCheckRunsWhenTheProjectAsksForIt)
{
    for (int prompt : {0, 1}) {
        doc.PromptForNewSpeechSituations = prompt;
        LoadVerse(doc, engine, {{u"{", u"C-abcSLmxy123"}, {u"go", u"V-1Avv"}, {u"}"}});
        CCollectedMessages collected;
        Run(3);
        EXPECT_EQ(collected.Texts().size(), prompt ? 1u : 0u);
    }
}

TEST_F(Preprocess, EachStepSeesWhatTheStepsBeforeItWrote)
{
    // Feature adjustment turns the verb's D into P; the speech style and
    // tense/aspect/mood rules ask for P; the collocation correction of the
    // verb's concept then gives it its second target entry.
    folder.CopyBuilt("Sample.mdb");
    doc.CurrentSourceTextType = 5;
    doc.SourceConceptNames[2][0] = u"see";
    doc.SetSourceConceptCount(2, 1);
    doc.AllocateTargetLexicon();
    CTargetLexicon::Category& verbs = *doc.TargetLexicon.Get(2);
    for (const char16_t* word : {u"see", u"behold"}) {
        const int i = verbs.Count++;
        verbs.EntryID[i] = Decimal(i + 1);
        verbs.Roots[i] = CString(word) + u"|";
        verbs.Glosses[i] = word;
    }
    const int code = engine.FindConceptCode(u"see", u"A", 2);
    ASSERT_GE(code, 0);
    doc.SetCollocationCorrectionRule(2, doc.ToVisibleConceptIndex(2, code), u"2", u"", u"");
    Feature(2, u"Time", u"PD,");
    doc.SaveSpeechStyleRule(0, u"P,^^", u"Y", u"", u"", 1);
    doc.WriteTenseAspectMoodRule(0, u"P,^^", u"S", u"", u"", 1);
    LoadVerse(doc, engine, {{u"{", u"C-abcSLmxy123"}, {u"see", u"V-1AD......", u"see"}, {u"}"}});
    EXPECT_EQ(Run(3), 3);
    EXPECT_EQ(doc.TranslationFeatures[0], CString(u"C-abcSLmxyY23"));
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"V-1AP.....S"));
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"behold"));
    EXPECT_EQ(History(1), u"features changed from@V-1AD...... to V-1AP......" + Adjusted +
                              u"features changed from@V-1AP...... to V-1AP.....S by @3@2@Tense, Aspect, Mood "
                              u"Rules@1\r\nsee@behold@2@2@see-A@-10\r\n");
}

TEST_F(Preprocess, ACopiedPreviousSentenceIsPreprocessed)
{
    Feature(1, u"Number", u"PD,");
    LoadVerse(doc, engine, {{u"{", u"C-a"}, {u"dog", u"N-1A0D"}, {u"}"}});
    const char16_t* previous[][2] = {{u"{", u"C-a"}, {u"dogs", u"N-1A0D"}, {u"}", u""}};
    for (int i = 0; i < 3; ++i) {
        doc.PreviousVerseSourceWords[i] = previous[i][0];
        doc.PreviousVerseFeatures[i] = previous[i][1];
    }
    engine.RecordRuleReferences = TRUE;
    EXPECT_EQ(engine.CopyPreviousSentence(3), 6);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ dogs } { dog }"));
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"N-1A0P"));
    EXPECT_EQ(History(1), CString(u"features changed from@N-1A0D to N-1A0P") + Adjusted);
    // The verse itself waited aside; the run keeps its recording option.
    EXPECT_EQ(doc.TranslationFeatures[4], CString(u"N-1A0D"));
    EXPECT_TRUE(History(4).IsEmpty());
    EXPECT_TRUE(engine.RecordRuleReferences);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
