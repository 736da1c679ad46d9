// Initialize Common Features: the question script run by a scripted person
// on a project made from the reference database, and the two feature-value
// helpers it calls.
#include "app/SelectTargetLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "document/QM1Doc.h"
#include "document/RecordsetValues.h"
#include "docshared/NewWordDlg.h"
#include "platform/testing.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/CountedCommits.h"
#include "tests/support/ProjectRows.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Fields = std::vector<std::pair<LPCTSTR, COleVariant>>;

// The order and the exact wording both matter: Run registers an answer under each text, one test
// compares the whole array with the messages shown, and the cancel test relies on the first two
// being asked first.
const LPCTSTR Questions[] = {
    u"Do you want to collapse the Noun Number values to Singular and Plural?",
    u"Do you want to collapse the Verb Time values to Past, Present, and Future?",
    u"Do you want to add a feature to clauses called 'Adverbial Clause Type'?",
    u"Do you want to add a feature to clauses called 'Stative Clause Type'?",
    u"Do you want to add a feature to clauses called 'Voice'?",
    u"Do you want to add a feature to clauses called 'Adverbial Clause Position'?",
    u"Do you want to add a feature to Noun Phrases called 'Grammatical Relation'?",
    u"Do you want to add a rule that marks the relativized noun phrase in relative clauses?",
    u"Do you want add a rule that marks First Person nouns and Second Person nouns as 'Personal Pronoun'?",
};
// Expected once an option has been carried out, even when every question was answered No; its
// absence shows that the script stopped early or that no option was ticked.
const LPCTSTR Initialized = u"The selected features have been initialized.";

// Accepting everything is expected to leave this text as it is and add one item, "&Trailing
// Comma||  %|^", at its end.
const LPCTSTR NounPhraseRule = u"*0Head^1|,,|  %|Head^*0Phrase Final Punctuation^";
// Accepting everything keeps the "*0" headings in this order and "&period" as the last item, but
// replaces the Agent and Place items with Subject, Object and the other relations. A step that is
// undone must leave exactly this text.
const LPCTSTR ClauseRule =
    u"*0Clause Initial Punctuation^*0Pre-Clausal Modifiers^*0Main Clause^101|,,|  %|Agent^*0Main Clause "
    u"Obliques^101|,,|  %|Place^*0Post-Clausal Modifiers^*0Clause Final Punctuation^&period||  %|^";

// Columns of the tables the script writes, for comparing whole databases.
const LPCTSTR WrittenTables[] = {
    u"Features_Source",  u"Features_Target", u"Rules_FeatureCollapsing", u"Rules_TenseAspectMood",
    u"Rules_TextPreprocessing", u"Rules_ComplexConcepts", u"Rules_PhraseStructure", u"Rules_FindReplace",
    u"Rules_Groups",     u"Rules_Spellout",  u"Sorting_Sequence",        u"Particles",
    u"Particle_Mappings_English"};

CString Shown(const COleVariant& v)
{
    return ShownFieldValue(v);
}

// A project "Testlang" made from the reference database, given what the
// delivered reference database carries for the script: spare source
// features, the first noun-phrase and clause rules, the text preprocessors,
// and in the ontology the library of common transfer rules (19 of them: rule
// 20, asked for by one option, is missing) and the quotation concepts.
class CommonFeatures : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenTestlangProject(folder, doc);
        view.Document = &doc;
        doc.WriteSortingSequence(u" /|a/A|b/B|c/C|d/D|e/E|", u"", 0, TRUE);
        doc.LoadAlphabet(TRUE);

        // The source features are the script's own, not the reference's.
        ASSERT_TRUE(doc.OpenDatabase(u"Testlang"));
        // This runs on whichever database is current, so the opening above is an ASSERT: after a
        // failed opening the DELETE must not run.
        doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Features_Source");
        // Adds one source feature row. The hide flag is written as -1 or 0 because a VT_BOOL
        // variant holds true as -1.
        auto source = [&](int category, const CString& name, const CString& values, BOOL hidden) {
            AddRow(u"Testlang", u"Features_Source",
                   {{u"SyntacticCategory", COleVariant(short(category))},
                    {u"FeatureName", COleVariant(name)},
                    {u"FeatureValues", COleVariant(values)},
                    {u"HideFeature", COleVariant(short(hidden ? -1 : 0), VT_BOOL)}});
        };
        // Collapsing to Singular and Plural has three values to fold into Plural here: Dual, Trial
        // and Quadrial, which gives the expected rule "PD,PT,PQ,".
        source(1, u"Number", u"Singular/S|Dual/D|Trial/T|Quadrial/Q|Plural/P|", FALSE);
        // Past and Future are not in the list, so accepting the second question has to add them,
        // with the letters Y and Z, in front of Present.
        source(2, u"Time", u"Present/P|Discourse/D|", FALSE);
        for (int p = 2; p <= 6; ++p)
            source(2, u"Verb " + CString::FromUtf8(std::to_string(p)), u"Unspecified/.|", FALSE);
        // Holds none of the three basic tenses, so Present, Past and Future are all expected to be
        // put in front of Remote.
        source(2, u"Tense", u"Remote/R|", FALSE);
        for (int p = 1; p <= 27; ++p)
            source(105, u"Clause " + CString::FromUtf8(std::to_string(p)), u"Unspecified/.|", FALSE);
        // Hidden features without values, one for each of the four clause features the questions
        // offer: the two clause types, Voice and the clause position. After an accepted run "Spare
        // 13" is gone.
        for (int spare : {12, 13, 14, 15})
            source(105, u"Spare " + CString::FromUtf8(std::to_string(spare)), u"", TRUE);
        for (int p = 1; p <= 12; ++p)
            source(101, u"Phrase " + CString::FromUtf8(std::to_string(p)), u"Unspecified/.|", FALSE);
        // The one hidden noun phrase feature, for the single question that offers a feature to
        // Noun Phrases.
        source(101, u"Spare 8", u"", TRUE);

        AddFirstPhraseRule(doc, 101, u"Noun Phrases", NounPhraseRule);
        AddFirstPhraseRule(doc, 105, u"Clauses", ClauseRule);
        // All seven start switched off, so each "on" after a run was set by the script; the
        // accepting test expects only the fourth to stay off.
        for (int n = 1; n <= 7; ++n)
            AddRow(u"Testlang", u"Rules_TextPreprocessing",
                   {{u"GroupName", COleVariant(u"Text Preprocessors")},
                    {u"RulesName", COleVariant(u"  Preprocessor " + CString::FromUtf8(std::to_string(n)))},
                    {u"Status", COleVariant(short(0), VT_BOOL)}});
        // Odd rules get category 1 and even ones 105, so the copied rules 11, 16 and 19 cover
        // both. The filled References field makes it visible that a copy arrives with that field
        // empty.
        for (int n = 1; n <= 19; ++n)
            AddRow(u"Ontology.mdb", u"Rules_Transfer",
                   {{u"SyntacticCategory", COleVariant(short(n % 2 ? 1 : 105))},
                    {u"GroupName", COleVariant(u"Common Transfer Rules")},
                    {u"RulesName", COleVariant(u"  Library " + CString::FromUtf8(std::to_string(n)))},
                    {u"InputStructures", COleVariant(u"in " + CString::FromUtf8(std::to_string(n)))},
                    {u"References", COleVariant(u"9,9,9")}});
        // Each concept gets its mapping row in the same pass, so the last two mapping rows belong
        // to "-QuoteBegin" and "-QuoteEnd" in that order. The accepting test counts back from the
        // end to find the first of them.
        for (LPCTSTR conceptName : {u"-QuoteBegin", u"-QuoteEnd"}) {
            AddRow(u"Ontology.mdb", u"Particles", {{u"Roots", COleVariant(conceptName)}, {u"Level", COleVariant(short(1))}});
            AddRow(u"Testlang", u"Particle_Mappings_English", {{u"Mappings", COleVariant(u"")}});
        }
        // The lexicons and the sentence-final characters are loaded only after all rows are in
        // place, so that the document's memory does not lag behind the tables.
        doc.LoadSourceLexicons();
        doc.LoadTargetLexicon();
        doc.LoadSentenceFinalCharacters();
    }

    void AddRow(LPCTSTR database, LPCTSTR table, const Fields& fields) { AddProjectRow(doc, database, table, fields); }
    // One field of every row, in ID order.
    std::vector<CString> Column(LPCTSTR table, LPCTSTR field) { return ProjectColumn(doc, u"Testlang", table, field); }
    // Every field of every row of the tables the script writes.
    std::vector<CString> Snapshot()
    {
        std::vector<CString> rows;
        for (LPCTSTR table : WrittenTables) {
            // EXPECT instead of ASSERT, because the ASSERT macros can only be used in functions
            // that return void.
            EXPECT_TRUE(doc.OpenDatabase(u"Testlang") && doc.OpenTableRecordset(table));
            CDaoRecordset& rs = *doc.CurrentRecordset;
            for (; !rs.IsEOF(); rs.MoveNext()) {
                // The table name leads each row, so equal field values in two tables still give
                // different entries and a difference shows where it lies.
                CString row = table;
                for (short f = 0; f < rs.GetFieldCount(); ++f) {
                    const COleVariant v = rs.GetFieldValue(f);
                    row += u"|" + Shown(v);
                }
                rows.push_back(row);
            }
        }
        return rows;
    }
    // Gives four entries per matching row, in the order values, column width, hidden flag,
    // examples, and nothing when the feature does not exist. A feature stored twice would give
    // eight, so comparing with a list of four also proves that there is one row. Indexing the
    // result needs a feature that exists.
    std::vector<CString> SourceFeature(int category, LPCTSTR name)
    {
        std::vector<CString> found;
        const std::vector<CString> categories = Column(u"Features_Source", u"SyntacticCategory");
        const std::vector<CString> names = Column(u"Features_Source", u"FeatureName");
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name && categories[i] == CString::FromUtf8(std::to_string(category)))
                for (LPCTSTR field : {u"FeatureValues", u"ColumnWidth", u"HideFeature", u"FeatureExamples"})
                    found.push_back(Column(u"Features_Source", field)[i]);
        return found;
    }
    // Gives the first rule of the category in ID order. The text for a category without a rule
    // differs from every rule the tests compare with, so such a comparison fails with a readable
    // value.
    CString PhraseRule(int category)
    {
        const std::vector<CString> categories = Column(u"Rules_PhraseStructure", u"SyntacticCategory");
        const std::vector<CString> rules = Column(u"Rules_PhraseStructure", u"Rule");
        for (size_t i = 0; i < rules.size(); ++i)
            if (categories[i] == CString::FromUtf8(std::to_string(category)))
                return rules[i];
        return u"<none>";
    }

    // Answers every question; the grammar options picker ticks `options`
    // (empty: Cancel) and each quotation prompt gets the next of `marks`
    // (an unset one is cancelled).
    void Run(int answer, const CString& options, std::vector<std::optional<CString>> marks = {})
    {
        // Everything has to be registered before the command is called at the end, because that
        // call runs the whole script before it returns.
        for (LPCTSTR q : Questions)
            script.AnswerMessageBox(q, answer);
        // Registered for every run, also for those that must not show it; such tests check the
        // recorded message texts instead.
        script.AnswerMessageBox(Initialized, IDOK);
        // Character n of the options stands for grid row n: "11000" ticks rows 0 and 1, "00001"
        // only row 4. Mode 19 is the picker for grammar options, while the import test meets the
        // same dialog in mode 18.
        script.OnDialogOnce<CSemanticDomainNamesDlg>([options](CSemanticDomainNamesDlg& d) {
            EXPECT_EQ(d.Mode, 19);
            for (int row = 0; row < options.GetLength(); ++row)
                if (options[row] == u'1')
                    CGridDriver(d.m_grid).Click(row, 0);
            CTestScript::Click(d, options.IsEmpty() ? IDCANCEL : IDOK);
        });
        // One handler per mark, used up in the order the prompts appear. A prompt that is asked
        // again takes the next mark, so a test lists one entry per showing and not one per kind of
        // mark.
        for (const std::optional<CString>& mark : marks)
            script.OnDialogOnce<CNewWordDlg>([mark, this](CNewWordDlg& d) {
                // Recording the mode lets a test check which prompts came, in which order, and
                // which of them were repeated.
                prompts.push_back(d.Mode);
                // An unset mark presses Cancel; an empty string is a different case, since it
                // presses OK with nothing entered.
                if (!mark) {
                    CTestScript::Click(d, IDCANCEL);
                    return;
                }
                CTestScript::SetText(d, IDC_NEW_WORD_ENTRY, *mark);
                CTestScript::Click(d, IDOK);
            });
        view.OnInitializeCommonFeatures();
    }

    // The order of these members matters: they are destroyed in reverse, so the view goes before
    // the document it points to, and the document before the folder that holds its databases.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CSelectTargetLanguage view;
    // Collects over all runs of a test and is not cleared between them.
    std::vector<int> prompts;
};

TEST_F(CommonFeatures, AcceptingEverythingWritesEachPieceOnce)
{
    // The fourth mark is a plain apostrophe. The checks below expect it in the lexicon and among
    // the ignored characters as a backtick, with a rule that turns the backtick into an apostrophe
    // again.
    Run(IDYES, u"11111", {u"\u201C", u"\u201D", u"\u2018", u"'"});
    // The modes stand for the opening, closing, opening single and closing single mark, in that
    // order.
    EXPECT_EQ(prompts, (std::vector<int>{52, 53, 54, 55}));

    // In each pair the first letter is the value that is kept and the second the one folded into
    // it: "PD" turns Dual into Plural, and "YD" in the Time rule turns Discourse into Past.
    EXPECT_EQ(Column(u"Rules_FeatureCollapsing", u"Rules"),
              (std::vector<CString>{u"PD,PT,PQ,",
                                    u"YD,YA,Ya,Yb,Yc,Yd,Ye,Yf,Yg,Yh,Yi,Yq,Yr,ZE,ZF,Zj,Zk,Zl,Zm,Zn,Zo,Zs,Zp,PT,"}));
    // The new values go in front and the stored ones follow unchanged: "Past/Y|Future/Z|" and then
    // "Present/P|Discourse/D|".
    EXPECT_EQ(SourceFeature(2, u"Time")[0], u"Past/Y|Future/Z|Present/P|Discourse/D|");
    EXPECT_EQ(SourceFeature(2, u"Tense")[0], u"Present/P|Past/Y|Future/Z|Remote/R|");
    // One row per tense, in the order Past, Present, Future, each with the letter that the Time
    // values use.
    EXPECT_EQ(Column(u"Rules_TenseAspectMood", u"OutputFeatures"), (std::vector<CString>{u"Y,", u"P,", u"Z,"}));

    // Also shows that the hidden flag is now off, and that there are examples for Active and
    // Passive but none for Unspecified.
    EXPECT_EQ(SourceFeature(105, u"Voice"),
              (std::vector<CString>{u"Active/A|Passive/P|Unspecified/.|", u"80", u"off",
                                    u"John read that book.|That book was read by John.|"}));
    // Entry 1 is the column width.
    EXPECT_EQ(SourceFeature(101, u"Grammatical Relation")[1], u"130");
    EXPECT_EQ(SourceFeature(105, u"Spare 13"), std::vector<CString>{});
    EXPECT_EQ(Column(u"Rules_TextPreprocessing", u"Status"),
              (std::vector<CString>{u"on", u"on", u"on", u"off", u"on", u"on", u"on"}));

    // Library rules 11, 16 and 19 are copied; the missing rule 20 adds no row.
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"RulesName"),
              (std::vector<CString>{u"  Copied from the Library:  Library 11", u"  Copied from the Library:  Library 16",
                                    u"  Copied from the Library:  Library 19"}));
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"GroupName")[0], u"Common Transfer Rules Copied from the Library");
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"InputStructures")[1], u"in 16");
    // The library row held "9,9,9", so an empty field shows that the references are not carried
    // over.
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"References")[0], u"");

    EXPECT_EQ(PhraseRule(101), u"*0Head^1|,,|  %|Head^*0Phrase Final Punctuation^&Trailing Comma||  %|^");
    // The clause rule gathers pieces from several steps: the relations, the commas, the question
    // mark and the quotation marks. Their places are part of the check, for instance "&Question
    // Mark" before the closing quotation mark and both before "&period".
    EXPECT_EQ(PhraseRule(105),
              u"*0Clause Initial Punctuation^8|,,,,,O,,,,|  %|Opening Quotation Mark^&Leading Comma||  %|^"
              u"&Complementizer|||^*0Pre-Clausal Modifiers^*0Main Clause^"
              u"101|*,,,,,,,,,,,,S,|  %|Subject^102|,,,,,,|  %^101|*,,,,,,,,,,,,O,|  %|Object^101|*,,,,,,,,,,,,I,|  "
              u"%|Indirect Object^103|,P,,,,,,|  %|^104|,,,,,,|  %|^*0Main Clause Obliques^"
              u"101|*,,,,,,,,,,,,1,|  %|Oblique1^101|,,,,,,,,,,,,2,|  %|Oblique2^101|,,,,,,,,,,,,3,|  %|Oblique3^"
              u"101|,,,,,,,,,,,,4,|  %|Oblique4^101|,,,,,,,,,,,,Q,|  %|Oblique^*0Post-Clausal Modifiers^"
              u"*0Clause Final Punctuation^&Trailing Comma||  %|^&Question Mark||  %|^"
              u"8|,,,,,C,,,,|  %|Closing Quotation Mark^&period||  %|^");

    // In order, one rule for the comma, two for the question mark, then one for the opening mark,
    // two for the closing mark and one for the closing single mark. The opening single mark brings
    // none.
    EXPECT_EQ(Column(u"Rules_FindReplace", u"RulesName"),
              (std::vector<CString>{u"  Change ' ,' to ','", u"  Change ' ?' to '?'", u"  Change '?.' to '?'",
                                    u"  Change ' \u201C ' to ', \u201C'", u"  Change ' \u201D' to '\u201D'",
                                    u"  Change '\u201D.' to '.\u201D'", u"  Change ' `' to '''"}));
    EXPECT_EQ(Column(u"Rules_FindReplace", u"Output")[6], u"'");
    EXPECT_EQ(Column(u"Rules_Spellout", u"RulesName"), std::vector<CString>{u"  All Questions are marked with '?'"});
    // Only the end is compared: the question mark followed by the two double quotation marks. The
    // single marks are not added here.
    EXPECT_EQ(Column(u"Sorting_Sequence", u"SentenceFinalCharacters")[0].Right(3), u"?\u201C\u201D");
    EXPECT_EQ(Column(u"Sorting_Sequence", u"IgnoredCharacters")[0], u"\u201C\u201D\u2018`");

    EXPECT_EQ(Column(u"Features_Target", u"FeatureName"), std::vector<CString>{u"Type of Particle"});
    // The letters follow the rule tested in FeatureValueLetters: O and C are taken by the first
    // two names, so "Opening Single Quotation Mark" gets its next letter p and "Closing Single
    // Quotation Mark" gets l.
    EXPECT_EQ(Column(u"Features_Target", u"FeatureValues")[0],
              u"Opening Quotation Mark/O|Closing Quotation Mark/C|Opening Single Quotation Mark/p|Closing Single "
              u"Quotation Mark/l|");
    const std::vector<CString> stems = Column(u"Particles", u"Roots");
    const std::vector<CString> glosses = Column(u"Particles", u"Glosses");
    const std::vector<CString> features = Column(u"Particles", u"Features");
    // An ASSERT, since the loop below indexes the other columns by the stems' count. All three
    // columns are read in ID order, so one index means one row.
    ASSERT_EQ(stems.size(), 4u);
    // Looks entries up by stem, so the order in which the particles are stored does not matter.
    for (size_t i = 0; i < stems.size(); ++i) {
        if (stems[i] == u"\u201C") {
            EXPECT_EQ(glosses[i], u"  Opening Quotation Mark");
            EXPECT_EQ(features[i], u"O");
            // The concept maps to the entry's 1-based position.
            const std::vector<CString> mappings = Column(u"Particle_Mappings_English", u"Mappings");
            // Second from the end is the row added for "-QuoteBegin"; "-QuoteEnd" has the last
            // one.
            EXPECT_EQ(mappings[mappings.size() - 2], CString::FromUtf8(std::to_string(i + 1)));
        }
        if (stems[i] == u"`") {
            EXPECT_EQ(features[i], u"l");
        }
    }
}

// Each answered question and each ticked option is one change, written
// before the next question: nine questions and five options, fourteen
// commits however many rows each writes.
TEST_F(CommonFeatures, EachAnsweredStepIsOneCommit)
{
    // Created after SetUp has done its own writing, so only what Run causes is counted.
    counted_commits::EveryConnection commits;
    Run(IDYES, u"11111", {u"\u201C", u"\u201D", u"\u2018", u"'"});
    EXPECT_EQ(commits.Commits(), 14);
}

// A step whose last write is refused leaves none of its rows, keeps the
// steps before it, and ends the script there without the closing message;
// memory holds what is stored.
TEST_F(CommonFeatures, AStepThatFailsIsUndoneWholeAndEndsTheScript)
{
    const CString finalBefore = doc.SortingSentenceFinalCharacters;
    // The first ticked option does not touch this table but the second one does, so the first is
    // kept and the second is undone.
    RefuseChangesOf(folder.Path() + u"/Testlang.mdb", u"Sorting_Sequence");
    script.AnswerMessageBox(IDOK);  // the engine's refusal
    // Answering No throughout means that whatever is stored afterwards comes from the two ticked
    // options.
    Run(IDNO, u"11000");
    std::vector<CString> texts = script.MessageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), CString(Initialized)), 0);
    // The second option's find-and-replace rules, such as "  Change ' ?' to '?'", must be gone
    // although the refused write was to another table.
    EXPECT_EQ(Column(u"Rules_FindReplace", u"RulesName"), std::vector<CString>{u"  Change ' ,' to ','"});
    EXPECT_EQ(Column(u"Rules_Spellout", u"RulesName"), std::vector<CString>{});
    EXPECT_EQ(PhraseRule(105), ClauseRule);
    // The value in memory must go back as well, or the document would go on with a question mark
    // that the table does not hold.
    EXPECT_EQ(doc.SortingSentenceFinalCharacters, finalBefore);
}

TEST_F(CommonFeatures, ASecondRunAddsNothing)
{
    Run(IDYES, u"11111", {u"\u201C", u"\u201D", u"\u2018", u"\u2019"});
    // The state after one run is the reference here, not the state before it, since the first run
    // does write.
    const std::vector<CString> once = Snapshot();
    script.ClearMessages();
    // The particles are there already: the person declines each homograph.
    const std::vector<std::optional<CString>> marks = {u"\u201C", u"\u201D", u"\u2018", u"\u2019"};
    // Each question quotes its own mark, so an answer is needed for each of the four texts.
    for (const std::optional<CString>& mark : marks)
        script.AnswerMessageBox(u"The particle '" + *mark + u"' is already in the lexicon.  Are you entering a "
                                u"homograph that has a different set of forms or feature values?",
                                IDNO);
    Run(IDYES, u"11111", marks);
    // Compares each field of each row in the listed tables, so a changed value fails as surely as
    // an added row.
    EXPECT_EQ(Snapshot(), once);
}

TEST_F(CommonFeatures, RefusingEverythingChangesNothing)
{
    const std::vector<CString> before = Snapshot();
    // Empty options make the picker close with Cancel, so neither the questions nor the picker may
    // lead to a write.
    Run(IDNO, CString());
    EXPECT_EQ(Snapshot(), before);
    // No option ticked: no closing message.
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>(std::begin(Questions), std::end(Questions)));
}

TEST_F(CommonFeatures, CancelEndsTheScriptAtOnce)
{
    // Run is not used here because it would register answers for all questions and dialogs; only
    // the two messages that may appear get one.
    script.AnswerMessageBox(Questions[0], IDYES);
    script.AnswerMessageBox(Questions[1], IDCANCEL);
    view.OnInitializeCommonFeatures();
    // What the first step wrote stays; no picker, no message after.
    EXPECT_EQ(Column(u"Rules_FeatureCollapsing", u"Rules"), std::vector<CString>{u"PD,PT,PQ,"});
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{Questions[0], Questions[1]}));
    EXPECT_TRUE(script.DialogsShown().empty());
}

TEST_F(CommonFeatures, ACancelledQuotationPromptAddsNoRuleForThatMark)
{
    // The opening mark is cancelled; the closing one first comes back empty
    // and is asked again; the closing single mark is cancelled.
    Run(IDNO, u"00001", {std::nullopt, u"", u"\u201D", u"\u2018", std::nullopt});
    EXPECT_EQ(prompts, (std::vector<int>{52, 53, 53, 54, 55}));
    // Both rules belong to the closing mark. The opening single mark was entered too, but it
    // brings only a particle.
    EXPECT_EQ(Column(u"Rules_FindReplace", u"RulesName"),
              (std::vector<CString>{u"  Change ' \u201D' to '\u201D'", u"  Change '\u201D.' to '.\u201D'"}));
    // The closing mark and the opening single mark; the two cancelled prompts add no entry.
    EXPECT_EQ(Column(u"Particles", u"Roots").size(), 2u);
    // A cancelled prompt skips its mark but does not end the script, so the closing message still
    // comes last.
    EXPECT_EQ(script.MessageTexts().back(), Initialized);
}

TEST_F(CommonFeatures, FeatureValueLetters)
{
    AddRow(u"Testlang", u"Features_Target",
           {{u"SyntacticCategory", COleVariant(short(2))}, {u"FeatureName", COleVariant(u"Voice")},
            {u"FeatureValues", COleVariant(u"Active/A|Passive/P|")}});
    struct Case {
        CString value, letter, list;
    };
    // The cases build on one another: each list holds the values added before it, so reordering or
    // removing one changes what the later ones must expect.
    const Case cases[] = {
        {u"Passive", u"P", u"Active/A|Passive/P|"},
        // A taken: the next character of the name that is free.
        {u"Antipassive", u"n", u"Active/A|Passive/P|Antipassive/n|"},
        {u"Agentive", u"g", u"Active/A|Passive/P|Antipassive/n|Agentive/g|"},
        {u"1st", u"1", u"Active/A|Passive/P|Antipassive/n|Agentive/g|1st/1|"},
        // No usable character: the first free one of the alphabet.
        {u"--", u"a", u"Active/A|Passive/P|Antipassive/n|Agentive/g|1st/1|--/a|"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.AddFeatureValueWithUniqueCharacter(2, u"Voice", c.value, TRUE), c.letter) << c.value.ToUtf8();
        EXPECT_EQ(doc.LookupFeatureValues(2, u"Voice", TRUE, CString()), c.list);
    }
    // Whatever cannot be stored is refused with a message and writes nothing:
    // an empty name, a name that would break the stored list, a feature
    // without a row, and a feature whose 62 letters are all in use.
    const CString before = cases[4].list;
    CString full;
    const CString letters = u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890";
    // Builds "v0/a|v1/A|v2/b|" and so on, one value for each of the 62 letters, so that no letter
    // is left for another value.
    for (int i = 0; i < letters.GetLength(); ++i)
        full += u"v" + CString::FromUtf8(std::to_string(i)) + u"/" + letters.Mid(i, 1) + u"|";
    // Here list is what must be stored after the refusal, not something the call is given.
    struct Refusal {
        CString feature, value, list, message;
    };
    const Refusal refusals[] = {
        {u"Voice", u"", before,
         u"The feature value '' cannot be added to 'Voice': a value needs a name, and the name may not contain '/' "
         u"or '|'."},
        {u"Voice", u"Middle|Reflexive", before,
         u"The feature value 'Middle|Reflexive' cannot be added to 'Voice': a value needs a name, and the name may "
         u"not contain '/' or '|'."},
        {u"Voice", u"Middle/Reflexive", before,
         u"The feature value 'Middle/Reflexive' cannot be added to 'Voice': a value needs a name, and the name may "
         u"not contain '/' or '|'."},
        {u"Mood", u"Irrealis", u"", u"The feature value 'Irrealis' cannot be added to 'Mood': there is no such feature."},
        {u"Voice", u"New", full,
         u"The feature value 'New' cannot be added to 'Voice': every one of the 62 value letters is in use."},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.value.ToUtf8());
        // Only the last refusal needs the full list. Storing it replaces the values of "Voice", so
        // this case has to stay behind those that expect the earlier list.
        if (r.list == full)
            doc.SetFeatureValues(2, u"Voice", full, TRUE);
        // Clearing first lets the check below demand exactly one message for each refusal.
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        EXPECT_EQ(view.AddFeatureValueWithUniqueCharacter(2, r.feature, r.value, TRUE), u"");
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{r.message});
        EXPECT_EQ(doc.LookupFeatureValues(2, r.feature, TRUE, CString()), r.list);
    }
}

TEST_F(CommonFeatures, ImportedFeatureValues)
{
    for (auto [name, values] : {std::pair{u"Number", u"Singular/S|Plural/P|Dual/D|"},
                                std::pair{u"Person", u"Third/3|First/1|Second/2|"}})
        AddRow(u"Testlang", u"Features_Target",
               {{u"SyntacticCategory", COleVariant(short(1))}, {u"FeatureName", COleVariant(name)},
                {u"FeatureValues", COleVariant(values)}});
    // With no value named, each feature gives its first one: Singular/S and Third/3 make "S3".
    EXPECT_EQ(view.CheckImportedFeatureValue(1, u"dog", u""), u"S3");
    // Blanks around the names are ignored, and each named value replaces the default of its own
    // feature: Plural for Number, Second for Person.
    EXPECT_EQ(view.CheckImportedFeatureValue(1, u"dogs", u" Plural , Second"), u"P2");
    // Category 9 has no features in this project, so there is no letter to return.
    EXPECT_EQ(view.CheckImportedFeatureValue(9, u"dog", u""), u"");
    EXPECT_TRUE(script.MessageTexts().empty());

    const CString question = u"The feature value 'Paucal' was specified for the word 'dogs,' but this value has "
                             u"not been defined for Nouns.  Do you want to add this value to one of the Noun "
                             u"features?";
    // No: the value is dropped, the others still count.
    script.AnswerMessageBox(question, IDNO);
    // Answers the notice that follows a No.
    script.AnswerMessageBox(IDOK);
    // Dual still sets Number to D, and Person, for which nothing was named, keeps its default 3.
    EXPECT_EQ(view.CheckImportedFeatureValue(1, u"dogs", u"Paucal,Dual"), u"D3");
    EXPECT_EQ(script.MessageTexts().back(), u"The feature value 'Paucal' will not be added to the features for "
                                            u"Nouns.  Please update the Word document accordingly.");
    // Cancel ends with "!".
    script.AnswerMessageBox(question, IDCANCEL);
    EXPECT_EQ(view.CheckImportedFeatureValue(1, u"dogs", u"Paucal"), u"!");
    // Yes: the person picks the feature; a picker closed without a choice
    // brings the question back.
    script.AnswerMessageBox(question, IDYES);
    script.OnDialogOnce<CSemanticDomainNamesDlg>(
        [](CSemanticDomainNamesDlg& d) { CTestScript::Click(d, IDCANCEL); });
    // The second showing of the picker, after the first was cancelled.
    script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) {
        EXPECT_EQ(d.Mode, 18);
        CGridDriver(d.m_grid).Click(0, 0);  // "Number"
        CTestScript::Click(d, IDOK);
    });
    // "Paucal" cannot have P, which Plural uses, so it takes its next letter a; Person adds its
    // default 3.
    EXPECT_EQ(view.CheckImportedFeatureValue(1, u"dogs", u"Paucal"), u"a3");
    // The new value is appended, so Singular stays first and remains the default for later words.
    EXPECT_EQ(doc.LookupFeatureValues(1, u"Number", TRUE, CString()), u"Singular/S|Plural/P|Dual/D|Paucal/a|");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
