// Every template's finished sentence through its parser to the editor's
// set-up: what the editor under its key is handed, what a refusal says, and
// that a cancelled editor leaves nothing.
#include "tests/grammar/Wizard/WizardFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class WizardParsers : public WizardProject {};

CString Commas(int n) { return CString(u',', n); }

TEST_F(WizardParsers, EachTemplateHandsItsEditorTheRuleItDescribes)
{
    // Twenty positions need nineteen commas between them. Time is the first, so its P stands in
    // front of them all.
    const CString verbCondition = u"P" + Commas(19) + u"^^";  // Time is Present among 20 verb positions
    const struct {
        // Mode 2 works on the category the wizard was opened for, so its sentences may leave it
        // out: "add prefix ka-PL" with category 2 goes to the editor as a verb rule. With mode 1
        // and category 0 the category has to be read from the sentence.
        int templ, mode, category;
        const char16_t* sentence;
        OpenerWindow key;
        // The category the editor receives can be coarser than the sentence: relative clauses
        // arrive as 105, and just the skeleton built with 107 tells them apart. The mode is
        // compared for spellout rules alone; there mode 1 gives 1 and mode 2 gives 0.
        int editorCategory, editorMode;
        // Fields are parted by '#'. The first is the rule's name, with two blanks and a capital;
        // in most cases the second lists the target-font letters as pairs counted from 1, both
        // ends included. In "  Change a+i[PL] to e+i" the single letters a, i, e, i give
        // 10,10,12,12,21,21,23,23. A table writes its rows and columns after ">|<", then the
        // headings, then one bar for each cell: 3 by 4 ends in 12 bars, 5 by 2 in 10.
        CString text;
    } cases[] = {
        {1, 1, 0, u"copy Number from nouns to verbs", OpenerWindow::AgreementRule, 2, 0,
         u"  Copy Number from nouns to verbs#Number#1#" + BuildStructureSkeleton(1, 2)},
        {1, 1, 0, u"copy Number from nouns to relative clauses", OpenerWindow::AgreementRule, 105, 0,
         u"  Copy Number from nouns to relative clauses#Number#1#" + BuildStructureSkeleton(1, 107)},
        // Only the exact lower-case name is the relative clause destination.
        {1, 1, 0, u"copy Number from nouns to Relative clauses", OpenerWindow::AgreementRule, 105, 0,
         u"  Copy Number from nouns to Relative clauses#Number#1#" + BuildStructureSkeleton(1, 105)},
        {3, 1, 0, u"add suffix ka-PL to nouns", OpenerWindow::SpelloutRule, 1, 1,
         u"  Add suffix ka-PL#14,15#0#1#Current entry#ka#PL####"},
        {2, 2, 2, u"add prefix ka-PL", OpenerWindow::SpelloutRule, 2, 0, u"  Add prefix ka-PL#14,15#0#0#Stem#ka#PL####"},
        {4, 1, 0, u"add word na-DEF to verbs when Time is Present", OpenerWindow::SpelloutRule, 2, 1,
         u"  Add word na-DEF when Time is Present#12,13#0#4#Current entry#na#DEF#" + verbCondition + u"###"},
        {5, 1, 0, u"select Past form for verbs", OpenerWindow::SpelloutRule, 2, 1,
         u"  Select the Past form for verbs##2##Past######"},
        {5, 1, 0, u"select Stem form for adverbs", OpenerWindow::SpelloutRule, 4, 1,
         u"  Select the Stem form for adverbs##2##Stem######"},
        {6, 1, 0, u"when noun ends with a+i[PL], change it to e+i", OpenerWindow::SpelloutRule, 1, 1,
         u"  Change a+i[PL] to e+i#10,10,12,12,21,21,23,23#1#3#Current Entry#PL##0111i^i^a^e###"},
        {6, 2, 1, u"when noun begins with ka[PL]+a, change it to ke+a", OpenerWindow::SpelloutRule, 1, 0,
         u"  Change ka[PL]+a to ke+a#10,11,17,17,22,23,25,25#1#0#Current Entry#PL##2011ka^ke^a^a###"},
        {7, 1, 0, u"suppletive noun form: child becomes children", OpenerWindow::SpelloutRule, 1, 1,
         u"  Suppletive form: child becomes children#20,24,34,41#0#3#child#children#####"},
        {8, 1, 0, u"add prefixes PL to nouns: 3 rows and 4 columns", OpenerWindow::SpelloutRule, 1, 1,
         u"  Add PL prefixes ##3#0#Current entry##PL#>|<3|4|@,^^|@,^^|@,^^|80|80|@,^^|80|@,^^|80|@,^^|80|@,^^|" +
             CString(u'|', 12) + u"###"},
        {13, 1, 0, u"add suffixes SM to verbs: rows marked for Subject Number (from Nouns), columns marked for Polarity",
         OpenerWindow::SpelloutRule, 2, 1,
         u"  Add SM suffixes ##3#1#Current entry##SM#>|<5|2|Singular@" + Commas(18) + u"S,^^|Dual@" + Commas(18) +
             u"D,^^|Trial@" + Commas(18) + u"T,^^|Quadrial@" + Commas(18) + u"Q,^^|Plural@" + Commas(18) +
             u"P,^^|80|80|Affirmative@,,,,A,^^|80|Negative@,,,,N,^^|" + CString(u'|', 10) + u"###"},
        // In a lexical rule only the target features count for the code.
        {14, 2, 1, u"add words DEF: rows marked for No Feature (1 row), columns marked for Noun Type",
         OpenerWindow::SpelloutRule, 1, 0,
         u"  Add DEF words ##3#4#Stem##DEF#>|<1|2|@,^^|80|80|Common@,C,^^|80|Proper@,P,^^|||###"},
        {15, 1, 0, u"suppletive forms for the verb go: rows marked for No Feature (1 row), columns marked for Polarity",
         OpenerWindow::SpelloutRule, 2, 1,
         u"  Suppletive forms for go#24,25,#3#3#go###>|<1|2|@,^^|80|80|Affirmative@,,,,A,^^|80|Negative@,,,,N,^^|||###"},
        // The suppletive table by numbers reads the same way.
        {11, 1, 0, u"suppletive forms for the verb go: 1 rows and 2 columns", OpenerWindow::SpelloutRule, 2, 1,
         u"  Suppletive forms for go#24,25,#3#3#go###>|<1|2|@,^^|80|80|@,^^|80|@,^^|||###"},
        {16, 1, 0, u"add preclitic na-DEF to noun phrases", OpenerWindow::CliticRule, 101, 0,
         u"  Add preclitic na-DEF to noun phrases#17,18#0#na#DEF#^^#"},
        {18, 1, 0, u"add postclitic ba-Q to noun phrases when Structure is Coordinate", OpenerWindow::CliticRule, 101, 0,
         u"  Add postclitic ba-Q to noun phrases when Structure is Coordinate#18,19#2#ba#Q#^C" + Commas(12) + u"^#"},
        {23, 1, 0, u"change 'ab' to 'cd'", OpenerWindow::FindReplaceRule, 0, 0, u"  Change 'ab' to 'cd'#11,12,19,20#ab#cd"},
        {19, 1, 0, u"move noun phrases from clauses to verb phrases", OpenerWindow::RestructuringRule, 105, 0,
         u"!!!  Move noun phrases from clauses to verb phrases"},
        {20, 1, 0, u"delete adjectives from adjective phrases", OpenerWindow::RestructuringRule, 103, 0,
         u"!!!  Delete adjectives from adjective phrases"},
        {21, 1, 0, u"change end of noun from a to e when next word begins with i", OpenerWindow::MorphophonemicRule, 1,
         0, u"  Change end of noun from a to e when next word begins with i#27,27,32,32,61,61#0#1i#a#e"},
        // The template's "preceding" sentence is read; the name says "previous".
        {22, 1, 0, u"change beginning of Honorifics from a to e when preceding word ends with i",
         OpenerWindow::MorphophonemicRule, 106, 0,
         u"  Change beginning of Honorifics from a to e when previous word ends with i#39,39,44,44,75,75#1#1i#a#e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.sentence).ToUtf8());
        CScriptedOpener editor(c.key, IDOK);
        wizard.Template = c.templ;
        wizard.Mode = c.mode;
        wizard.Category = c.category;
        EXPECT_EQ(wizard.ParseSentence(c.sentence), 1);
        // ASSERT and not EXPECT, since the next line reads the first call and there must be one.
        ASSERT_EQ(editor.Calls.size(), 1u);
        const OpenerInputs& in = editor.Calls[0];
        EXPECT_EQ(in.text, c.text);
        EXPECT_EQ(in.category, c.editorCategory);
        // These values are the same for each template, whichever editor is opened.
        EXPECT_EQ(in.rule, 1);
        EXPECT_EQ(in.group, -1);
        EXPECT_EQ(in.doc, &doc);
        if (c.key == OpenerWindow::SpelloutRule) {
            EXPECT_EQ(in.mode, c.editorMode);
        }
        if (c.key == OpenerWindow::RestructuringRule) {
            EXPECT_EQ(in.kind, 9);
            // The expected structures come from the same builder that the editor's input comes
            // from, so this checks the arguments the parser derives: 102 for the move to verb
            // phrases, -1 for the deletion. The choice covers templates 19 and 20; another
            // movement case needs its own constituent and destination here.
            EXPECT_EQ(in.inputStructure, wizard.BuildMovementStructure(c.editorCategory, c.templ == 19 ? 102 : -1,
                                                                        c.templ == 19 ? u"noun phrases" : u"adjectives", 0));
            EXPECT_EQ(in.outputStructure, wizard.BuildMovementStructure(c.editorCategory, c.templ == 19 ? 102 : -1,
                                                                         c.templ == 19 ? u"noun phrases" : u"adjectives", 1));
        }
        if (c.key == OpenerWindow::FindReplaceRule) {
            EXPECT_EQ(in.projectSide, 1);
        }
        if (c.key == OpenerWindow::MorphophonemicRule) {
            // "Honorifics" is no built-in category. It travels as 106 together with its name,
            // while a built-in category leaves the name empty.
            EXPECT_EQ(in.userDefinedCategory, CString(c.editorCategory == 106 ? u"Honorifics" : u""));
        }
    }
    // Messages pile up over the loop, so one look at the end covers all the sentences.
    EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());
}

TEST_F(WizardParsers, TheRuleRecordGoesBackOnlyAfterAConfirmedEditor)
{
    wizard.Template = 19;
    // A marker that the cancelled editor must leave as it is.
    wizard.ResultDescription = u"before";
    CScriptedOpener transfer(OpenerWindow::RestructuringRule, IDCANCEL);
    EXPECT_EQ(wizard.ParseSentence(u"move noun phrases from clauses to verb phrases"), 0);
    EXPECT_EQ(wizard.ResultDescription, CString(u"before"));
    {
        CScriptedOpener accepted(OpenerWindow::RestructuringRule, IDOK);
        EXPECT_EQ(wizard.ParseSentence(u"move noun phrases from clauses to verb phrases"), 1);
    }
    // For a movement rule the wizard writes the record itself, from the constituent and the
    // destination's number, and does not flag it as a notice.
    EXPECT_EQ(wizard.ResultDescription, CString(u"noun phrases~!~102~!~"));
    EXPECT_FALSE(wizard.ResultIsNotice);

    // The spellout editor's own result is the wizard's record.
    wizard.Template = 3;
    // This editor returns a text of its own, which takes the place of the earlier record and sets
    // ResultIsNotice.
    CScriptedOpener spellout(OpenerWindow::SpelloutRule, [](COpenedWindow& w, CWnd*) {
        w.Out.resultText = u"Nouns~!~101~!~ka";
        return IDOK;
    });
    EXPECT_EQ(wizard.ParseSentence(u"add suffix ka-PL to nouns"), 1);
    EXPECT_EQ(wizard.ResultDescription, CString(u"Nouns~!~101~!~ka"));
    EXPECT_TRUE(wizard.ResultIsNotice);

    // An editor that is not there makes no rule.
    CWindowOpeners::Unregister(OpenerWindow::CliticRule);
    // Queued for the box that may come up when no editor can be opened. The check itself is on the
    // 0, the same result as for a cancelled editor.
    script.AnswerMessageBox(IDOK);
    wizard.Template = 16;
    EXPECT_EQ(wizard.ParseSentence(u"add preclitic na-DEF to noun phrases"), 0);
}

TEST_F(WizardParsers, RefusedSentencesSayWhyAndOpenNoEditor)
{
    const CString interpret = u"The rule you entered cannot be interpretted.  Please edit it and try again.";
    // Most refusals quote the word that failed, so the user can find it. A known category is
    // refused too where the rule can't use it, as "nouns" for a clitic. What doesn't fit the
    // sentence pattern gets the general message: a missing "from", an empty new string, a
    // condition without "is", a morphophonemic rule without its tag in brackets.
    const struct {
        int templ;
        const char16_t* sentence;
        CString message;
    } cases[] = {
        {1, u"copy Number from rocks to verbs",
         u"The source syntactic category that you specified, 'rocks', could not be found.  Please specify one of the "
         u"predefined syntactic categories."},
        {1, u"copy Number from nouns to rocks",
         u"The destination syntactic category that you specified, 'rocks', could not be found.  Please specify one of "
         u"the predefined syntactic categories."},
        {1, u"copy Voice from nouns to verbs",
         u"The feature that you want to copy, 'Voice', is not a feature for nouns.  Please specify one of the features "
         u"for nouns."},
        {1, u"copy Number nouns to verbs", interpret},
        {16, u"add preclitic na-DEF to nouns",
         u"The syntactic category that you specified, 'nouns', could not be found or is not relevant to this type of "
         u"rule.  Please specify one of the predefined syntactic categories."},
        {23, u"change 'ab' to ''", interpret},
        {5, u"select Future form for verbs",
         u"The form 'Future' has not been defined for verbs.  Please specify a form for verbs that has already been "
         u"defined."},
        {3, u"add suffix ka-PL to nouns when Number", interpret},
        {6, u"when noun ends with a+i, change it to e+i", interpret},
        {7, u"suppletive noun phrase form: child becomes children",
         u"The syntactic category that you specified, 'noun phrase', could not be found.  Please specify one of the "
         u"predefined syntactic categories."},
        {8, u"add prefixes PL to rocks: 3 rows and 4 columns",
         u"The syntactic category that you specified, 'rocks', could not be found.  Please specify one of the "
         u"predefined syntactic categories."},
        // An unknown feature never takes another feature's values.
        {13, u"add suffixes SM to verbs: rows marked for Voice, columns marked for Polarity",
         u"The feature that you specified, 'Voice', could not be found for this syntactic category.  Please specify "
         u"one of its features and try again."},
        {20, u"delete zzz from noun phrases",
         u"The constituent that you want to move, 'zzz', could not be found in the source category that you specified.  "
         u"Please specify a constituent that is in the source syntactic category."},
        {19, u"move nouns from noun phrases", interpret},
        // A "#" would split a field of the editor's text.
        {3, u"add suffix k#a-PL to nouns",
         u"The character '#' can't be used in a rule that the Grammar Wizard builds, because it separates the parts "
         u"of the rule.  Please leave it out and try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.sentence).ToUtf8());
        std::vector<std::unique_ptr<CScriptedOpener>> editors;
        for (OpenerWindow key : {OpenerWindow::AgreementRule, OpenerWindow::SpelloutRule, OpenerWindow::CliticRule,
                                 OpenerWindow::FindReplaceRule, OpenerWindow::RestructuringRule})
            editors.push_back(std::make_unique<CScriptedOpener>(key, IDOK));
        // Without this the texts of earlier cases would still be in the list compared below.
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        wizard.Template = c.templ;
        EXPECT_EQ(wizard.ParseSentence(c.sentence), 0);
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.message});
        for (const auto& e : editors)
            EXPECT_TRUE(e->Calls.empty());
    }
    // A template's sentence that lost its opening words reaches no parser.
    script.ClearMessages();
    wizard.Template = 21;
    // "change middle of" is neither of the openings a template 21 sentence may have, so
    // ParseSentence returns 0 by itself. No answer is queued because no box may appear.
    EXPECT_EQ(wizard.ParseSentence(u"change middle of noun from a to e when next word begins with i"), 0);
    EXPECT_TRUE(script.Messages().empty());
    script.AnswerMessageBox(IDOK);
    // Called directly, the parser does get to see the sentence and refuses it with a message.
    EXPECT_FALSE(wizard.ParseWordMorphophonemicRule(u"change middle of noun from a to e when next word begins with i"));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{interpret});
}

TEST_F(WizardParsers, TableSizesOutOfRangeAreCorrectedWithANotice)
{
    CScriptedOpener spellout(OpenerWindow::SpelloutRule, IDOK);
    // One answer for each notice: the rows are corrected first, then the columns.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    wizard.Template = 8;
    // The correction does not stop the rule: 0 rows become 1, 60 columns become 50, and the parse
    // goes on to the editor.
    EXPECT_EQ(wizard.ParseSentence(u"add prefixes PL to nouns: 0 rows and 60 columns"), 1);
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"Attention: A table rule must have at least 1 row.",
                                                           u"Attention: A table rule may have at most 50 columns."}));
    ASSERT_EQ(spellout.Calls.size(), 1u);
    // One row heading stands between "1|50|" and the first "80|", so the table is built from the
    // corrected sizes and not from the typed ones.
    EXPECT_NE(spellout.Calls[0].text.Find(u"#>|<1|50|@,^^|80|"), -1);
}

TEST_F(WizardParsers, FeatureConditionsReadTheProjectsPositions)
{
    // Nouns: 16 source features, then 3 target ones (the last decides the level).
    EXPECT_EQ(wizard.BuildFeatureCondition(1, u"Gender", u"Feminine", 0), Commas(16) + u"F,," + u",");
    // A last argument of 1 counts the target features alone. The sixteen commas fall away and F
    // stands first, as a lexical rule needs it.
    EXPECT_EQ(wizard.BuildFeatureCondition(1, u"Gender", u"Feminine", 1), u"F,,,");
    // Verbs end with the two features the copying rule brings from nouns.
    EXPECT_EQ(wizard.BuildFeatureCondition(2, u"Subject Number", u"Plural", 0), Commas(18) + u"P," + u"^^");
    // Structure is the first position of verb phrases. Five commas follow the C, so there are six
    // positions, all between the carets.
    EXPECT_EQ(wizard.BuildFeatureCondition(102, u"Structure", u"Coordinate", 0), u"^C,,,,,^");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
