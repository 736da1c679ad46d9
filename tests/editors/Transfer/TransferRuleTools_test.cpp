// The tools of particular rule kinds, through their buttons: Simple Output of
// a verb's theta grid rule, copying the relative clause rule to the
// structural adjustments, and the word lists of a collocation correction rule.
#include "app/OpenerRegistrations.h"
#include "docshared/ReferenceDlg.h"
#include "document/QM1Doc.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "editors/Transfer/TransferRuleWindow.h"
#include "views/GenerateText/RegenerationDlg.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"
#include "shared/TextParts.h"
#include "tests/support/TreeAndRows.h"
#include "tests/support/LayoutFits.h"
#include "tests/support/ScreenSizes.h"
#include "platform/grid/DataGridQt.h"
#include "ontology/OntologyWindows.h"
#include "ontology/ThetaGridSimpleOutputDlg.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The editor keeps the number of entries in use beside its lists, so a comparison takes just the
// first count elements. A count equal to the list's size gives the whole list; a greater one would
// move the iterator past the end, which is undefined.
std::vector<CString> Words(const std::vector<CString>& list, int count)
{
    return std::vector<CString>(list.begin(), list.begin() + count);
}

// Gives each test its own program folder, a fresh copy of the English project and an open
// document. Tests set up rules through the document, open the editor with Open(), drive it from a
// scripted callback, and then read the stored rows with Column(). The members are destroyed in
// reverse order, so the document goes before the folder that holds its database file.
class TransferRuleTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy has to come before OpenDatabase, which opens the project found in the folder.
        // If the ASSERT on the opening fails, GoogleTest skips the test body but still runs
        // TearDown.
        folder.CopyBuilt("English.mdb");
        database = folder.Path() + u"/English.mdb";
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.PromptForGrammarRulesTopics = 0;
        SetCategoryNames(doc);
        // Puts the editor into the opener table, through which Open() reaches it. The table is
        // reached by static calls and outlives the fixture, so TearDown takes the entry out again.
        RegisterTransferRuleEditors();
    }
    void TearDown() override { CWindowOpeners::Unregister(OpenerWindow::RestructuringRule); }

    // The first stored rule of the noun group, as the grammar tree opens it.
    static OpenerInputs FirstNounRule()
    {
        // Group and rule are counted from 1 here: group 1, rule 1 is the first rule of the first
        // noun group. The doc pointer is left for Open() to fill in, because a static function has
        // no fixture document to point to.
        OpenerInputs in;
        in.kind = 0;
        in.ruleType = 10;
        in.category = 1;
        in.group = 1;
        in.rule = 1;
        return in;
    }
    // Takes the inputs by value, so a test can change one field and open the editor again without
    // finding the document pointer in its own copy. The call is modal: it returns when the
    // scripted callback has closed the dialog, with IDOK or IDCANCEL as the result. Callbacks must
    // therefore be registered before this call.
    INT_PTR Open(OpenerInputs in)
    {
        in.doc = &doc;
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, nullptr);
    }
    // Queries the database file by its path and not through the document, so a test compares what
    // was really written and not what the document holds in memory.
    std::vector<CString> Column(const CString& sql) { return TreeAndRows::Column(database, sql); }
    // A stored noun rule of two like pairs, "man" in and out, with the pairs'
    // nominal indices.
    void SaveTwoPairNounRule(const CString& nominalIndices)
    {
        // One entry stands on each line: the word, "~|", then the features behind a category
        // prefix such as "N-". The word is a bracket, "." for any word, or a concept with its
        // sense letter, as in "Bman", the B sense of "man".
        const CString input = u"{~|c-\r\nBman~|N-\r\n}~|\r\n";
        // An output entry carries more fields than an input entry: after the features come "^" and
        // the features copied from another entry, then the target word, then a last field that is
        // 0 for entries taken over from the input. Here no features are copied, so "^" is followed
        // at once by "~|".
        const CString output = u"{~|c-^~|-1~|0\r\nBman~|N-^~|~|0\r\n}~|^~|-1~|0\r\n";
        // Each structure ends with "-*-", so joining the same text twice stores two pairs.
        // nominalIndices follows the same pattern: "-*--*-" is empty for both pairs, and "2-*--*-"
        // gives an index in the first pair alone. The strings of 99 zeros hold one flag for each
        // pair. The 0 before the final TRUE is the rule kind, the same number the editor is opened
        // with.
        doc.SaveStructureRule(-1, u"Noun Rules", 1, u"  Men", u"", input + u"-*-" + input + u"-*-",
            output + u"-*-" + output + u"-*-", 0, nominalIndices, u"  -*-  -*-", u"-*--*-", 1, u"", u"",
            CString(u'0', 99), CString(u'0', 99), 0, CString(u'0', 99), CString(u'0', 99), u"", 0, TRUE);
    }

    CTestProgramFolder folder;
    CString database;
    CQM1Doc doc;
};

// A verb with two arguments and a patient clause whose subject is raised.
TEST_F(TransferRuleTools, SimpleOutputBuildsTheOutputFromTheAnswersWithoutAQuestion)
{
    CTestScript script;
    // Records the mode and text of each request, in order. The callback serves both kinds of
    // request: mode 1 asks about the arguments and receives their roles, mode 2 asks about the
    // complement clause and receives an empty text.
    std::vector<std::pair<int, CString>> asked;
    CScriptedOpener simpleOutput(OpenerWindow::ThetaGridSimpleOutput, [&](COpenedWindow& w, CWnd*) {
        asked.emplace_back(w.In.mode, w.In.text);
        // The agent gets an adposition (the project has no Grammatical
        // Relation feature, so no relation is set); the patient nothing.
        w.Out.resultText = w.In.mode == 1 ? u"Subject,77;;" : u";1;;;";
        return IDOK;
    });
    // The callback runs inside the Open() call below, while the dialog is modal. It has to end by
    // closing the dialog, or Open() would not return. An ASSERT that fails in here leaves only the
    // callback, not the test.
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        // The rule was handed over with an input structure, so the editor is already on the output
        // when it opens, and Simple Output can be pressed without first switching structures.
        ASSERT_EQ(e.EditingOutput, 1);
        ASSERT_TRUE(dlg.GetDlgItem(1262)->IsWindowVisible());
        // The numbers after Copy and CopyPhrase count the entries of the input from 0. In the
        // input below the clause's "[" is entry 8 and its subject phrase is entries 9 to 11. These
        // three are therefore copied as Copy9, CopyPhrase10 and CopyPhrase11, placed directly
        // before the "[" of the output.
        CTestScript::Click(dlg, 1262);
        EXPECT_EQ(Words(e.OutputSourceWords, e.OutputCount),
            (std::vector<CString>{u"{", u"(", u"Insert", u".", u")", u".", u"(", u".", u")", u"Copy9", u"CopyPhrase10",
                u"CopyPhrase11", u"[", u"(", u".", u")", u"(", u".", u")", u"]", u"}"}));
        // Features are comma-ended values in fixed slots behind the prefix: in "n-,A," the first
        // slot is empty and the second holds the role A. The answer "Subject,77;;" gives 77 to the
        // first role asked about, so the adposition goes into the phrase of role A, and the phrase
        // of role P stays as it was.
        EXPECT_EQ(e.OutputFeatures[1], u"n-,A,");
        EXPECT_EQ(e.OutputFeatures[2], u"P-");
        EXPECT_EQ(e.OutputTargetWords[2], u"77");
        EXPECT_EQ(e.OutputLink(2), 1);
        // The raised subject is the main clause's patient, in the object's slot.
        EXPECT_EQ(e.OutputFeatures[9], u"n-,P,,,,,,,,,,,O,");
        EXPECT_EQ(e.OutputFeatures[10], u"N-");
        for (int p : {9, 10, 11})
            EXPECT_EQ(e.OutputLink(p), 1) << p;
        EXPECT_EQ(e.OutputTargetWords[9], u"-1");
        // The build renumbers the entries, so a selection made before it would point at another
        // entry. The selection is cleared instead of carried over.
        EXPECT_EQ(e.SelectedEntry, -1);
        // Pressed again over the output built, it builds it anew, asking
        // nothing (no box is scripted).
        const int built = e.OutputCount;
        CTestScript::Click(dlg, 1262);
        EXPECT_EQ(e.OutputCount, built);
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.kind = 6;
    in.ruleType = 12;
    in.category = 2;
    // Main clause with an agent phrase, the verb, a patient phrase and a subordinate clause of
    // role P, which has an agent phrase and a verb phrase of its own. Roles inside the subordinate
    // clause are not asked about, which is why the request below lists "A,P," and not a third
    // role.
    in.inputStructure = u"{~|c-\r\n(~|n-,A,\r\n.~|N-\r\n)~|\r\n.~|V-\r\n(~|n-,P,\r\n.~|N-\r\n)~|\r\n[~|c-P\r\n"
                        u"(~|n-,A,\r\n.~|N-\r\n)~|\r\n(~|v-\r\n.~|V-\r\n)~|\r\n]~|\r\n}~|\r\n";
    EXPECT_EQ(Open(in), IDCANCEL);
    // Only the two arguments before the clause are asked about, at each press.
    EXPECT_EQ(asked, (std::vector<std::pair<int, CString>>{{1, u"A,P,"}, {2, u""}, {1, u"A,P,"}, {2, u""}}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

// The raised subject's Surface Realization is set in that feature's own slot,
// found by name (the demo has it fifth, not seventh).
TEST_F(TransferRuleTools, SimpleOutputSetsTheSurfaceRealizationFoundByName)
{
    // The expected features below have four empty slots before the value, so they hold only while
    // this feature is the fifth for nouns. Checking it first makes a changed project fail here,
    // with a clear cause, and not at the string comparison.
    ASSERT_EQ(doc.GetFeatureName(1, 5, FALSE, CString()), u"Surface Realization");
    CTestScript script;
    CScriptedOpener simpleOutput(OpenerWindow::ThetaGridSimpleOutput, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        // Leaving the question about the arguments does not end the command: the clause is still
        // asked about, and its answer alone shapes the output. Nothing is inserted for the agent
        // in this test.
        if (w.In.mode == 1)
            return IDCANCEL;
        w.Out.resultText = u";1;Zero;;";
        return IDOK;
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        CTestScript::Click(dlg, 1262);
        // The clause's subject noun, after the copy of the raised subject.
        ASSERT_GT(e.OutputCount, 10);
        // In the input the clause's subject phrase is entries 6 to 8. Its copies take output
        // entries 5 to 7, so "[" moves to 8, the phrase's own "(" to 9 and its noun to 10. "Zero"
        // from the answer is set there as the value Z.
        EXPECT_EQ(e.OutputSourceWords[10], u".");
        EXPECT_EQ(e.OutputFeatures[10], u"N-,,,,Z,");
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.kind = 6;
    in.ruleType = 12;
    in.category = 2;
    in.inputStructure = u"{~|c-\r\n(~|n-,A,\r\n.~|N-\r\n)~|\r\n.~|V-\r\n[~|c-P\r\n"
                        u"(~|n-,A,\r\n.~|N-\r\n)~|\r\n(~|v-\r\n.~|V-\r\n)~|\r\n]~|\r\n}~|\r\n";
    EXPECT_EQ(Open(in), IDCANCEL);
}

TEST_F(TransferRuleTools, TheRelativeClauseRuleIsCopiedOnlyOnceSavedAndThenTurnedOff)
{
    CTestScript script;
    const CString ask = u"Do you want to copy this Relative Clause rule to the Structural Adjustment rules?";
    const CString unsaved = u"This Relative Clause rule hasn't been saved yet.  Please save it before you copy it to "
                            u"the Structural Adjustment rules.";
    // Answers given with a text belong to that text and serve again when the same box returns. The
    // question is therefore scripted once, although both halves of the test press the button.
    script.AnswerMessageBox(ask, IDYES);
    script.AnswerMessageBox(unsaved, IDOK);
    const auto copies = [&] { return Column(u"SELECT RulesName FROM Rules_Transfer ORDER BY ID"); };
    // Read before the editor is first opened, so that the later comparisons show exactly what the
    // command added, whatever rows the project came with.
    const std::vector<CString> before = copies();
    // Nothing stored yet: nothing is written.
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        CTestScript::Click(dlg, 1263);
        CTestScript::Click(dlg, IDCANCEL);
    });
    // No rule number is given, so the editor opens a new rule. The question comes first and the
    // refusal second, even though the rule has no stored row to copy.
    OpenerInputs in;
    in.kind = 11;
    in.category = 1;
    EXPECT_EQ(Open(in), IDCANCEL);
    EXPECT_EQ(copies(), before);
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{ask, unsaved}));

    // A stored rule is copied, switched on, and the original goes off.
    const CString input = u"{~|c-\r\n.~|N-\r\n}~|\r\n";
    // The kind, 11, sends this rule to Rules_RelativizationRestructuring, while the same call with
    // 0 stores into Rules_Transfer. The status is read back at once, because the test shows
    // something only if the original starts switched on.
    doc.SaveStructureRule(-1, u"Generic", 1, u"  Relatives", u"", input + u"-*-",
        u"{~|c-^~|-1~|0\r\n.~|N-^~|~|0\r\n}~|^~|-1~|0\r\n-*-", 0, u"-*-", u"  -*-", u"-*-", 1, u"", u"",
        CString(u'0', 99), CString(u'0', 99), 0, CString(u'0', 99), CString(u'0', 99), u"", 11, TRUE);
    ASSERT_EQ(Column(u"SELECT Status FROM Rules_RelativizationRestructuring ORDER BY ID"), std::vector<CString>{u"1"});
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        CTestScript::Click(dlg, 1263);
        // The open dialog takes over the new status as well. Cancel then changes nothing: the copy
        // and both statuses were written when the button was pressed.
        EXPECT_EQ(e.Status, 0);
        CTestScript::Click(dlg, IDCANCEL);
    });
    in.rule = 1;
    EXPECT_EQ(Open(in), IDCANCEL);
    std::vector<CString> after = before;
    // The stored name is the prefix, one blank and the rule's own name. That name begins with two
    // blanks, which makes three blanks after the colon.
    after.push_back(u"Copied from the Relative Clause Rules:   Relatives");
    EXPECT_EQ(copies(), after);
    EXPECT_EQ(Column(u"SELECT GroupName FROM Rules_Transfer ORDER BY ID").back(), u"Initialize All Contextual Features");
    EXPECT_EQ(Column(u"SELECT InputStructures FROM Rules_Transfer ORDER BY ID").back(), input + u"-*-");
    EXPECT_EQ(Column(u"SELECT Status FROM Rules_Transfer ORDER BY ID").back(), u"1");
    // Switching the original off belongs to the copying: with both rules on, the same change would
    // stand in the database twice as an active rule.
    EXPECT_EQ(Column(u"SELECT Status FROM Rules_RelativizationRestructuring ORDER BY ID"), std::vector<CString>{u"0"});
}

// The environment variable that makes a process the child to be killed. Its presence selects which
// of the two tests below does its work, and the child passes its name on to the watcher.
constexpr const char* CopyKillAt = "ZARN_TEST_RELATIVE_COPY_KILL_AT";
constexpr const char* CopyReport = "ZARN_TEST_RELATIVE_COPY_REPORT";

// The structural adjustment group's rules with their statuses, and the
// relative clause rule's status.
std::string RelativeClauseCopy(const std::string& folder)
{
    // Reads through the database file, so the state can be taken in the parent after the child has
    // died. With the group otherwise empty, the text is "1" and a line break before the copy, and
    // "Copied from the Relative Clause Rules:   Relatives|1", a line break, "0" and a line break
    // after it.
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT RulesName || '|' || (Status<>0) FROM Rules_Transfer WHERE GroupName = "
                                        "'Initialize All Contextual Features' ORDER BY ID") +
           killed_child::Query(project, "SELECT Status<>0 FROM Rules_RelativizationRestructuring ORDER BY ID");
}

// The child's half (the parent's below): the stored relative clause rule
// copied from its editor, watched at every change.
TEST_F(TransferRuleTools, RelativeClauseCopyKilledChild)
{
    // Without the variable this is an ordinary test run. The test then skips itself, because the
    // watcher it calls is meant for a process that is going to be killed.
    if (!std::getenv(CopyKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestScript script;
    script.AnswerMessageBox(u"Do you want to copy this Relative Clause rule to the Structural Adjustment rules?", IDYES);
    doc.SaveStructureRule(-1, u"Generic", 1, u"  Relatives", u"", u"{~|c-\r\n.~|N-\r\n}~|\r\n-*-",
        u"{~|c-^~|-1~|0\r\n.~|N-^~|~|0\r\n}~|^~|-1~|0\r\n-*-", 0, u"-*-", u"  -*-", u"-*-", 1, u"", u"",
        CString(u'0', 99), CString(u'0', 99), 0, CString(u'0', 99), CString(u'0', 99), u"", 11, TRUE);
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        // Only the press of the button is handed to the watcher. Storing the rule and opening the
        // editor happen outside it, so the changes counted as places to kill at belong to the copy
        // alone.
        killed_child::RunWatchedEverywhere(CopyKillAt, CopyReport, folder.Path().ToUtf8(), &RelativeClauseCopy,
            [&] { CTestScript::Click(dlg, 1263); });
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.kind = 11;
    in.category = 1;
    in.rule = 1;
    EXPECT_EQ(Open(in), IDCANCEL);
}

// A kill at any change of the copy leaves the relative clause rule on and
// no copy, or the copy on and the rule off: never both on.
TEST(RelativeClauseCopyKill, AKillLeavesTheRuleOrItsCopyOnNeverBoth)
{
    // A child carries the variable too. Returning here keeps it from starting children of its own
    // if this test is run in it.
    if (std::getenv(CopyKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "TransferRuleTools.RelativeClauseCopyKilledChild", CopyKillAt, CopyReport, 6, &RelativeClauseCopy);
    // Besides the states after a kill, the uninterrupted copy is checked: the copy is on and the
    // original off. Without this, a command that changed nothing would also never leave both rules
    // on.
    EXPECT_NE(whole.after.find("Copied from the Relative Clause Rules:   Relatives|1\n0\n"), std::string::npos)
        << whole.after;
}

TEST_F(TransferRuleTools, ACollocationCorrectionRuleListsTheOccurrencesOfEachWordOfItsCategory)
{
    // Replaces the list of verbs by two known ones, so the numbers passed to the word list can be
    // predicted: "eat" is 0 and "see" is 1. The count is kept apart from the names and has to be
    // set with them.
    doc.SourceConceptNames[2].SetSize(2);
    doc.SourceConceptNames[2].SetAt(0, u"eat");
    doc.SourceConceptNames[2].SetAt(1, u"see");
    doc.SetSourceConceptCount(2, 2);
    CTestScript script;
    std::vector<CString> listed;
    CScriptedOpener wordList(OpenerWindow::WordList, [&](COpenedWindow& w, CWnd*) {
        EXPECT_EQ(w.In.mode, 2);
        EXPECT_EQ(w.In.category, 2);
        // The text handed to the word list begins with the concept's number, up to the first "^".
        // "Asee" gives 1; "&Aeat,Asee" is read without its "&" mark and by its first concept,
        // which gives 0. The lists open in the order of the structure's entries.
        listed.push_back(w.In.text.SpanExcluding(u"^"));
        return IDOK;
    });
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        CTestScript::Click(dlg, 1717);
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.kind = 6;
    in.ruleType = 12;
    in.category = 2;
    // A marked verb and a list count by their first concept; the noun is not the rule's category.
    in.inputStructure = u"{~|c-\r\n.~|N-\r\nAsee~|V-\r\n&Aeat,Asee~|V-\r\n}~|\r\n";
    folder.CopyBuilt("Ontology.mdb");
    EXPECT_EQ(Open(in), IDCANCEL);
    EXPECT_EQ(listed, (std::vector<CString>{u"1", u"0"}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

// Saving a new complex concept insertion rule files it under the concept chosen.
TEST_F(TransferRuleTools, AComplexConceptRuleIsFiledUnderTheConceptChosenWhenSaved)
{
    ASSERT_TRUE(doc.AddRuleGroup(15, 1, u"Complex Concepts", TRUE));
    // Two concepts share one name, so the name alone cannot tell which was chosen. The picker
    // counts from 1 and answers 2, the second of them, which carries the sense letter B. Category,
    // letter and name together make the topic "1Bman".
    doc.SourceConceptNames[1].SetSize(2);
    doc.SourceConceptNames[1].SetAt(0, u"man");
    doc.SourceConceptNames[1].SetAt(1, u"man");
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        w.Out.category = 1;
        w.Out.index = 2;  // the second "man"
        return IDOK;
    });
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        // The name starts with two blanks, as rule names are stored in these tables. The picker
        // above is opened by the save itself: the test presses nothing but OK.
        e.NameBox.SetTextEx(u"  Men", 1200, ST_DEFAULT);
        CTestScript::Click(dlg, IDOK);
    });
    OpenerInputs in;
    in.kind = 8;
    in.ruleType = 15;
    in.category = 1;
    in.group = 1;
    in.inputStructure = u"{~|c-\r\nBman~|N-\r\n}~|\r\n";
    folder.CopyBuilt("Ontology.mdb");
    ASSERT_EQ(Open(in), IDOK);
    EXPECT_EQ(Column(u"SELECT GrammarTopics FROM Rules_ComplexConcepts ORDER BY ID").back(), u"1Bman");
    EXPECT_TRUE(script.MessageTexts().empty());

    // Opened again, its Topics list names the concept as stored.
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        EXPECT_EQ(CTestScript::ComboEntries(dlg, IDC_RULE_TOPICS_COMBO), std::vector<CString>{u"1Bman"});
        CTestScript::Click(dlg, IDCANCEL);
    });
    // Rules are numbered from 1 within their group, and the new one was stored last, so the number
    // of rows in the group is also its number. The input structure is emptied so that the editor
    // works from the stored rule and not from a proposal.
    in.rule = static_cast<int>(Column(u"SELECT ID FROM Rules_ComplexConcepts WHERE GroupName = 'Complex Concepts'").size());
    in.inputStructure.Empty();
    EXPECT_EQ(Open(in), IDCANCEL);
}

TEST_F(TransferRuleTools, GenerateAVerseRegeneratesTheVerseChosenInTheReferenceDialog)
{
    folder.CopyBuilt("Bible.mdb");
    folder.CopyBuilt("Ontology.mdb");
    // Registers the program's windows, the regeneration window among them. TearDown takes out only
    // the rule editor, so the test itself unregisters the regeneration window after the dialog has
    // closed.
    RegisterOpenerWindows();
    doc.CurrentSourceTextType = 4;
    doc.LoadSourceLexicons();
    doc.CurrentAudience = 2;
    ASSERT_TRUE(doc.SetDevelopmentReference(8, 1, 1, 4));
    CTestScript script;
    std::vector<CString> offered;
    // Two handlers for this dialog are registered in the test and are used up in order: the first
    // press gets this one, which moves to verse 3, and the second press gets the one that cancels.
    script.OnDialogOnce<CReferenceDlg>([&](CReferenceDlg& reference) {
        offered.push_back(Decimal(reference.Book) + u":" + Decimal(reference.Chapter) + u":" +
            Decimal(reference.Verse));
        reference.Verse = 3;
        reference.EndDialog(IDOK);
    });
    // The starting values differ from the expected ones, so a regeneration window that never
    // opened is seen in the comparisons below.
    struct Regenerated {
        int type = -1, book = 0, chapter = 0, verse = 0, audience = 0;
        BOOL savedTexts = FALSE;
    } regenerated;
    script.OnDialogOnce<CRegenerationDlg>([&](CRegenerationDlg& dialog) {
        regenerated = {static_cast<int>(dialog.RegenerateSourceTextType), dialog.RegenerateBook,
            dialog.RegenerateChapter, dialog.RegenerateVerse, dialog.RegenerateAudience, dialog.ShowSavedTextsPanel};
        dialog.EndDialog(IDCANCEL);
    });
    // Cancel in the reference dialog generates nothing.
    script.OnDialogOnce<CReferenceDlg>([&](CReferenceDlg& reference) { reference.EndDialog(IDCANCEL); });
    BOOL reload = FALSE;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        CString caption;
        dlg.GetDlgItemText(1717, caption);
        EXPECT_EQ(caption, u"Generate a Verse");
        ASSERT_TRUE(dlg.GetDlgItem(1717)->IsWindowVisible());
        ASSERT_TRUE(dlg.GetDlgItem(1717)->IsWindowEnabled());
        CTestScript::Click(dlg, 1717);
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        // The flag set by the first press is kept in reload and then cleared. Still being clear
        // after the second press, it shows that a cancelled reference dialog asks for no reload.
        reload = e.TextSearchRun;
        e.TextSearchRun = FALSE;
        CTestScript::Click(dlg, 1717);
        EXPECT_FALSE(e.TextSearchRun);
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.kind = 0;
    in.ruleType = 10;
    in.category = 1;
    EXPECT_EQ(Open(in), IDCANCEL);
    CWindowOpeners::Unregister(OpenerWindow::RegenerateVerse);
    EXPECT_EQ(offered, std::vector<CString>{u"8:1:1"}) << "the reference dialog starts at the development verse";
    EXPECT_EQ(regenerated.type, 4);
    // Book, chapter and verse are joined into one number for a single comparison: 8 * 10000 + 1 *
    // 100 + 3 = 80103. The verse is the 3 put into the dialog, not the development verse 1 it
    // started with.
    EXPECT_EQ(regenerated.book * 10000 + regenerated.chapter * 100 + regenerated.verse, 80103);
    EXPECT_EQ(regenerated.audience, 2);
    EXPECT_TRUE(regenerated.savedTexts);
    EXPECT_TRUE(reload) << "the opener reloads its verse afterwards";
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(TransferRuleTools, GenerateAVerseIsOffWhereTheProgramHasNoRegenerationWindow)
{
    // The test depends on the opener table as the editor finds it when it opens, so the window is
    // taken out before Open(). The button stays in the dialog but cannot be pressed.
    CWindowOpeners::Unregister(OpenerWindow::RegenerateVerse);
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(1717)->IsWindowEnabled());
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.kind = 10;
    in.ruleType = 3;
    in.category = 1;
    EXPECT_EQ(Open(in), IDCANCEL);
}

// Each pair of a stored rule lists the references it is blocked at; choosing
// one opens that verse's saved target text.
TEST_F(TransferRuleTools, TheReferencesListShowsTheShownPairsVersesAndOpensTheOneChosen)
{
    folder.CopyBuilt("Bible.mdb");
    ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
    SaveTwoPairNounRule(u"-*--*-");
    // Pairs are divided by "|", and each reference ends with "^" and holds text type, book,
    // chapter and verse. The first pair has 8:1:1 of type 4; the second has 8:1:5 of type 4 and
    // 6:8:28 of type 1.
    TreeAndRows::Execute(database, u"UPDATE Rules_Transfer SET [References] = '4,8,1,1^|4,8,1,5^1,6,8,28^|'");
    struct Opened {
        int type, book, chapter, verse, audience;
    };
    std::vector<Opened> opened;
    // The function that opens a verse is a static member shared by the whole program. The
    // replacement refers to local variables of this test, so the old function must be put back
    // before the test ends.
    auto saved = RuleEditorFrame::ShowVerseDialog;
    RuleEditorFrame::ShowVerseDialog = [&](CWnd*, CQM1Doc&, int type, int book, int chapter, int verse,
                                           int audience) { opened.push_back({type, book, chapter, verse, audience}); };
    doc.CurrentAudience = 3;
    RegisterTransferRuleEditors();
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        EXPECT_EQ(CTestScript::ComboEntries(dlg, 1429).size(), 1u) << "the first pair's one verse";
        static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(1522))->ClickUp();
        CString counter;
        dlg.GetDlgItemText(1521, counter);
        ASSERT_EQ(counter, u"2/2");
        EXPECT_EQ(CTestScript::ComboEntries(dlg, 1429).size(), 2u);
        // Entry 1 is the second reference of the second pair, 1,6,8,28. The type passed on is
        // therefore 1, and 6 * 10000 + 8 * 100 + 28 gives the 60828 compared below.
        CTestScript::Select(dlg, 1429, 1);
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(FirstNounRule()), IDCANCEL);
    RuleEditorFrame::ShowVerseDialog = saved;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].type, 1);
    EXPECT_EQ(opened[0].book * 10000 + opened[0].chapter * 100 + opened[0].verse, 60828);
    EXPECT_EQ(opened[0].audience, 3);
    EXPECT_TRUE(script.MessageTexts().empty());
}


// A pair's verses go with it when pairs are deleted, copied or moved: a copy
// has applied nowhere yet.
TEST_F(TransferRuleTools, APairKeepsItsOwnVersesWhenPairsAreDeletedCopiedOrMoved)
{
    ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
    SaveTwoPairNounRule(u"-*--*-");
    // One reference for the first pair and two for the second: the number of entries in the list
    // tells the pairs apart, although their structures are alike. An empty list marks the copy.
    TreeAndRows::Execute(database, u"UPDATE Rules_Transfer SET [References] = '4,8,1,1^|4,8,1,5^1,6,8,28^|'");
    RegisterTransferRuleEditors();
    CTestScript script;
    script.AnswerMessageBox(u"Are you sure you want to delete this structure?", IDYES);
    script.AnswerMessageBox(u"Are you sure you want to make a copy of this structure?", IDYES);
    std::vector<size_t> shown;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        const auto verses = [&] { shown.push_back(CTestScript::ComboEntries(dlg, 1429).size()); };
        verses();                         // pair 1: one verse
        CTestScript::Click(dlg, 1716);    // pair 1 deleted: the former pair 2 shows
        verses();
        CTestScript::Click(dlg, 1260);    // its copy
        ASSERT_EQ(e.CurrentPair, 1);
        verses();
        CTestScript::Click(dlg, 1617);    // the copy taken out: the pair before it shows
        ASSERT_EQ(e.CurrentPair, 0);
        verses();
        CTestScript::Click(dlg, 1617);    // and put back before it
        ASSERT_EQ(e.CurrentPair, 0);
        verses();
        static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(1522))->ClickUp();
        verses();
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(FirstNounRule()), IDCANCEL);
    EXPECT_EQ(shown, (std::vector<size_t>{1, 2, 0, 2, 0, 2}));
    // Deleting and copying ask one question each. Taking a pair out and putting it back ask
    // nothing.
    EXPECT_EQ(script.MessageTexts().size(), 2u);
}

// A pair shows its own nominal indices: a noun of the next pair, which has
// none, is not left with the index of the noun in the pair shown before.
TEST_F(TransferRuleTools, EachPairShowsOnlyItsOwnNominalIndices)
{
    ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
    // The first pair's noun has index 2 and the second pair has none. Both structures have their
    // noun at entry 1, so an index left over from the pair shown before would appear on the same
    // entry.
    SaveTwoPairNounRule(u"2-*--*-");
    RegisterTransferRuleEditors();
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        ASSERT_EQ(e.NominalIndex(1), 2);
        static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(1522))->ClickUp();
        ASSERT_EQ(e.CurrentPair, 1);
        EXPECT_EQ(e.NominalIndex(1), 0);
        // The embedding option is offered for a nominal index, so it is off in a pair that has
        // none. Turning back to the first pair has to bring its index back unchanged.
        EXPECT_FALSE(dlg.GetDlgItem(1499)->IsWindowEnabled());
        static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(1522))->ClickDown();
        EXPECT_EQ(e.NominalIndex(1), 2);
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(FirstNounRule()), IDCANCEL);
}

// A new pair, whose output is not built yet, keeps the embedding options that
// stand when the person turns to it.
TEST_F(TransferRuleTools, ANewPairTakesTheEmbeddingOptionsThatStand)
{
    ASSERT_TRUE(doc.AddRuleGroup(10, 1, u"Noun Rules", TRUE));
    const CString input = u"{~|c-\r\nBman~|N-\r\n}~|\r\n";
    const CString output = u"{~|c-^~|-1~|0\r\nBman~|N-^~|~|0\r\n}~|^~|-1~|0\r\n";
    // Position 0 of the flag string belongs to the first pair. The rule has one pair and starts
    // with the option on; its nominal index 1 makes the option apply.
    CString phrasal(u'0', 99);
    phrasal.SetAt(0, u'1');
    doc.SaveStructureRule(-1, u"Noun Rules", 1, u"  Men", u"", input + u"-*-", output + u"-*-", 0, u"1-*-",
        u"  -*-", u"-*-", 1, u"", u"", phrasal, CString(u'0', 99), 0, CString(u'0', 99), CString(u'0', 99), u"", 0,
        TRUE);
    RegisterTransferRuleEditors();
    CTestScript script;
    script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
        auto& e = static_cast<CRestructuringRuleDlg&>(dlg);
        ASSERT_TRUE(e.IgnorePhrasalEmbedding);
        static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(1522))->ClickUp();
        ASSERT_EQ(e.CurrentPair, 1);
        EXPECT_TRUE(e.IgnorePhrasalEmbedding);
        // Three places have to agree for the new pair: the value in use, the flag stored under the
        // pair's own position, and the check box the person sees.
        EXPECT_EQ(CRestructuringRuleDlg::PairFlag(e.IgnorePhrasalFlags, 1), TRUE);
        EXPECT_EQ(static_cast<CButton*>(dlg.GetDlgItem(1499))->GetCheck(), BST_CHECKED);
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(Open(FirstNounRule()), IDCANCEL);
}

// Simple Output pressed in a verb's theta grid rule shows each argument's
// column whole, its Adposition row under no scroll bar, and then the
// complement clause's row, with the buttons apart, on either screen.
TEST_F(TransferRuleTools, SimpleOutputShowsEveryRowWholeAndItsButtonsApartOnEveryScreen)
{
    // Registers the real Simple Output window. The earlier tests put a scripted opener in its
    // place, but here its layout is what is measured.
    RegisterOntologyWindows();
    const auto phrase = [](const char16_t* role) {
        return u"(~|n-," + CString(role) + u",\r\n.~|N-\r\n)~|\r\n";
    };
    // The three cases cover one argument with a clause, two arguments and three arguments. The
    // number of columns in the grid and the need for the second window come from these structures.
    const CString clause = u"[~|c-P\r\n" + phrase(u"A") + u"(~|v-\r\n.~|V-\r\n)~|\r\n]~|\r\n";
    const struct {
        const char* name;
        CString structure;
    } cases[] = {
        {"one", u"{~|c-\r\n" + phrase(u"A") + u".~|V-\r\n" + clause + u"}~|\r\n"},
        {"two", u"{~|c-\r\n" + phrase(u"A") + u".~|V-\r\n" + phrase(u"P") + u"}~|\r\n"},
        {"three", u"{~|c-\r\n" + phrase(u"A") + u".~|V-\r\n" + phrase(u"P") + phrase(u"B") + u"}~|\r\n"},
    };
    const UsualScreenAfterwards restore;
    for (const auto& c : cases)
        for (const auto& [width, height] : SmallAndUsualScreens) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(width));
            AfxSetMonitorSize(width, height);
            CTestScript script;
            int shown = 0;
            // One handler measures both windows. Width and height are captured as new variables,
            // because C++17 does not let a lambda capture names from a structured binding
            // directly.
            const auto look = [&, width = width, height = height](CThetaGridAdjustmentSimpleOutputDlg& dlg) {
                ++shown;
                QApplication::processEvents();
                EXPECT_EQ(LayoutProblems(dlg, width, height), std::vector<std::string>{});
                CDataGrid& grid = *dlg.Grid.GetGrid();
                const QWidget* client = DataGridClient(grid);
                // The rectangle is required for each cell, so a cell that has none fails the test
                // at once. The bottom and right edges are held against the client area: a row
                // hidden under a scroll bar or below the edge is reported with its number.
                for (long row = 0; row < grid.GetRowCount(); ++row)
                    for (long column = 0; column < grid.GetColumnCount(); ++column) {
                        float l = 0, t = 0, r = 0, b = 0;
                        ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b)) << row << " " << column;
                        EXPECT_LE(b, static_cast<float>(client->height())) << "row " << row;
                        EXPECT_LE(r, static_cast<float>(client->width())) << "column " << column;
                    }
                CString file;
                // The mode is part of the name, because the case with a clause shows two windows
                // in one run and the second picture would otherwise replace the first.
                file.Format(u"/editors/simple-output-%s-%d-%d.png", CString::FromUtf8(c.name).GetString(), dlg.Mode,
                    width);
                EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + file));
                CTestScript::Click(dlg, IDCANCEL);
            };
            script.OnDialogOnce(IDD_TRANSFER_RULE, [&](CDialog& dlg) {
                // The handler is registered once for the arguments, and a second time when the
                // structure contains "[". Cancel in the first window does not keep the second from
                // opening, so the expected number is 2 with a clause and 1 without.
                script.OnDialogOnce<CThetaGridAdjustmentSimpleOutputDlg>(look);
                if (c.structure.Find(u"[") >= 0)
                    script.OnDialogOnce<CThetaGridAdjustmentSimpleOutputDlg>(look);
                ClickWhereShown(dlg, 1262);
                CTestScript::Click(dlg, IDCANCEL);
            });
            OpenerInputs in;
            in.kind = 6;
            in.ruleType = 12;
            in.category = 2;
            in.inputStructure = c.structure;
            EXPECT_EQ(Open(in), IDCANCEL);
            EXPECT_EQ(shown, c.structure.Find(u"[") >= 0 ? 2 : 1);
        }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
