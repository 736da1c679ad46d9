// The Grammar Issues window as a linguist meets it: opened from the Generate
// Text view's button on the demo project, its structures named, stored,
// generated and compared, its commands and editing tools used, and what it
// stored read back after the window was opened again.
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"

#include <functional>
#include <tuple>

#include "docshared/NewWordDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "grammar/VerbForms/VerbFormsDlg.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/KilledChild.h"
#include "tests/support/PaintWatch.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/TypingInBoxes.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView.h"
#include "tests/grammar/GrammarIssuesWindowFixture.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {
namespace ZARN_UNITY_ID {

using Dlg = CGrammarBuilderVPGenerationDlg;

class GrammarIssuesDlgTest : public GrammarIssuesWindowTest {
protected:
    void Run(std::function<void(Dlg&)> script) { RunIssues(std::move(script)); }
    static CString Counter(Dlg& d)
    {
        CString text;
        d.GetDlgItemText(IDC_GI_COUNTER, text);
        return text;
    }
    static CString Words(Dlg& d)
    {
        CString words;
        for (int i = 0; i < d.m_rows.m_tokenCount; ++i)
            words += (i ? u" " : u"") + d.m_rows.m_tokenWords.GetAt(i);
        return words;
    }
    static void Name(Dlg& d, LPCTSTR name) { CTestScript::SetText(d, IDC_GI_NAME, name); }
    static void Show(Dlg& d, int number)
    {
        CSpinButtonCtrl* spin = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_GI_STRUCTURE_SPIN));
        while (spin->GetPos() < number && !d.IsEnded())
            spin->ClickUp();
        while (spin->GetPos() > number && !d.IsEnded())
            spin->ClickDown();
    }
    // A click on the left or right half of a token's column.
    static void ClickToken(Dlg& d, int column, bool leftHalf = true)
    {
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(d.m_grid.GetCells().GetItem(0, column).GetRect(2, &l, &t, &r, &b));
        d.OnMouseMoveGrid1325(0, 0, static_cast<long>(leftHalf ? l + 2 : r - 2), static_cast<long>(t + 5));
        CGridDriver(d.m_grid).Click(0, column);
    }
    CString Stored(int n, CString* name = nullptr, CString* saved = nullptr)
    {
        CString nm, nameFonts, comment, commentFonts, savedText, structure;
        m_doc->GetGrammarIssue(u"Verbs", n, nm, nameFonts, comment, commentFonts, savedText, structure);
        if (name)
            *name = nm;
        if (saved)
            *saved = savedText;
        return structure;
    }
};

TEST_F(GrammarIssuesDlgTest, AnUnnamedStructureIsNotLeftAndANamedOneComesBackAfterReopening)
{
    Run([&](Dlg& d) {
        EXPECT_EQ(Counter(d), CString(u"1/1"));
        EXPECT_EQ(Words(d), CString(u"{ ( ) . }"));
        EXPECT_EQ(d.m_grid.GetGrid()->GetColumnCount(), 5);
        // Close with no name: said, and the window stays.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDCANCEL);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Please enter a name for this structure."});
        // A single letter replacing the whole text keeps the letter behind the lead.
        Name(d, u"a");
        CString name;
        d.m_nameEdit.GetText(name, 1200);
        EXPECT_EQ(name, CString(u"  a"));
        Name(d, u"  walks");
        CTestScript::Click(d, IDC_GI_MAIN_CLAUSE);
        EXPECT_EQ(d.m_rows.m_tokenCount, 10);
    });
    CString name;
    CGrammarIssueStructure stored;
    stored.ReadStoredStructure(Stored(0, &name));
    EXPECT_EQ(stored.m_tokenCount, 10);
    EXPECT_EQ(name, CString(u"  walks"));
    Run([&](Dlg& d) {
        EXPECT_EQ(Words(d), CString(u"{ ( ) . } { ( ) . }"));
        CString shown;
        d.m_nameEdit.GetText(shown, 1200);
        EXPECT_EQ(shown, CString(u"  walks"));
    });
}

// An issue without structures shows the default one only as a stand-in:
// adding a structure to it makes that issue's first structure, not a second.
TEST_F(GrammarIssuesDlgTest, AddingAStructureToAnIssueWithoutStructuresGivesItsFirst)
{
    ASSERT_EQ(m_doc->FindGrammarIssue(u"Verbs"), 0);
    Run([&](Dlg& d) {
        EXPECT_EQ(Counter(d), CString(u"1/1"));
        CTestScript::Click(d, IDC_GI_ADD_STRUCTURE);
        EXPECT_TRUE(m_script.MessageTexts().empty());
        EXPECT_EQ(Counter(d), CString(u"1/1"));
        EXPECT_EQ(m_doc->FindGrammarIssue(u"Verbs"), 1);
        EXPECT_EQ(Words(d), CString(u"{ ( ) . }"));
        Name(d, u"  first");
    });
    CString name;
    Stored(0, &name);
    EXPECT_EQ(name, CString(u"  first"));
    EXPECT_EQ(m_doc->FindGrammarIssue(u"Verbs"), 1);
}

// The name holds 250 characters and the comment 5,000: typing stops there,
// and a longer text (one stored before) is refused, never cut.
TEST_F(GrammarIssuesDlgTest, ANameOrCommentPastItsLimitIsRefusedAndNothingIsStored)
{
    const struct {
        int box;
        int limit;
    } boxes[] = {{IDC_GI_NAME, 250}, {IDC_GI_COMMENT, 5000}};
    for (const auto& b : boxes) {
        Run([&](Dlg& d) {
            Name(d, u"  walks");
            CRichEdit3Ctrl& box = b.box == IDC_GI_NAME ? d.m_nameEdit : d.m_commentEdit;
            CTestScript::SetText(d, b.box, u"  " + CString(u'w', b.limit - 3));
            box.SetFocus();
            box.SetSel(-1, -1);
            TypingInBoxes::Type(d, "ab");
            CString shown;
            box.GetText(shown, 1200);
            EXPECT_EQ(shown.GetLength(), b.limit) << b.box;
            EXPECT_EQ(shown.Right(2), CString(u"wa")) << b.box;

            CTestScript::SetText(d, b.box, u"  " + CString(u'w', b.limit - 1));
            CString refused;
            refused.Format(u"Please enter no more than %d characters.", b.limit);
            m_script.AnswerMessageBox(refused, IDOK);
            m_script.ClearMessages();
            CTestScript::Click(d, IDCANCEL);
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{refused});
            CTestScript::SetText(d, b.box, u"  fits");
            CTestScript::Click(d, IDCANCEL);
            EXPECT_TRUE(d.IsEnded());
        });
        CString name, nameFonts, comment, commentFonts, savedText, structure;
        m_doc->GetGrammarIssue(u"Verbs", 0, name, nameFonts, comment, commentFonts, savedText, structure);
        EXPECT_EQ(b.box == IDC_GI_NAME ? name : comment, CString(u"  fits"));
    }
}

TEST_F(GrammarIssuesDlgTest, GenerateComparesWithTheSavedTextAndARangeListsTheChangedStructures)
{
    Run([&](Dlg& d) {
        Name(d, u"  one");
        for (LPCTSTR name : {u"  two", u"  three"}) {
            CTestScript::Click(d, IDC_GI_ADD_STRUCTURE);
            Name(d, name);
        }
        EXPECT_EQ(Counter(d), CString(u"3/3"));
        for (int n = 1; n <= 3; ++n) {
            Show(d, n);
            CTestScript::Click(d, IDC_GI_GENERATE);
            EXPECT_TRUE(d.m_showingGenerated);
            EXPECT_FALSE(d.GetDlgItem(IDC_GI_GENERATE)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(IDC_GI_NP)->IsWindowEnabled());
            EXPECT_EQ(d.m_identical, d.m_generatedText.IsEmpty() ? CString(u"Yes") : CString(u"No"));
            CTestScript::Click(d, IDC_GI_SAVE);
            EXPECT_FALSE(d.GetDlgItem(IDC_GI_SAVE)->IsWindowEnabled());
            CTestScript::Click(d, IDC_GI_INITIALIZE);
            CTestScript::Click(d, IDC_GI_GENERATE);
            EXPECT_EQ(d.m_identical, CString(u"Yes"));
            // Editing waits for Initialize.
            m_script.AnswerMessageBox(IDOK);
            CGridDriver(d.m_grid).Click(0, 0);
            EXPECT_EQ(m_script.MessageTexts().back(),
                      CString(u"If you want to edit this structure, please click the Initialize button first."));
            CTestScript::Click(d, IDC_GI_INITIALIZE);
        }
    });
    EXPECT_EQ(Stored(1), Stored(0)) << "Save writes the saved text only, not the generated structure";
    // The grammar gives another text for structures 1 and 3 than was saved.
    m_doc->SetGrammarIssueField(u"Verbs", 0, 1, u"an older text");
    m_doc->SetGrammarIssueField(u"Verbs", 2, 1, u"an older text");
    Run([&](Dlg& d) {
        CTestScript::Click(d, IDC_GI_GENERATE_STRUCTURES);
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_GI_DIFFERENCES),
                  (std::vector<CString>{u"1.   one", u"3.   three"}));
        EXPECT_EQ(Counter(d), CString(u"3/3"));
        EXPECT_FALSE(d.m_showingGenerated);
        // Choosing a listed structure shows it.
        CTestScript::Select(d, IDC_GI_DIFFERENCES, 0);
        EXPECT_EQ(Counter(d), CString(u"1/3"));
        EXPECT_EQ(d.m_savedText, CString(u"an older text"));
    });
}

// Generate Structures over structures 2 to 3 of 4 shows each one, its name
// and then its generated text, while it runs, and ends on structure 3. What
// loading the structures says is said once, after the run.
TEST_F(GrammarIssuesDlgTest, GenerateStructuresShowsEachStructureAsItRuns)
{
    const CString unknown = u"{~|c-IDp00NNNNNNNNNNNNN.............~|\r\n(~|n-SNN.N........~|\r\n"
                            u"zorp~|N-1A1SDAnK3NN........~|\r\n)~|~|\r\n.~|period~|\r\n}~|~|\r\n";
    for (LPCTSTR name : {u"  one", u"  two", u"  three", u"  four"})
        m_doc->SaveGrammarIssue(u"Verbs", -1, name, CString(), u"  ", CString(), CString(),
                                CString(name) == u"  one" || CString(name) == u"  four" ? CString() : unknown);
    Run([&](Dlg& d) {
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_GI_RANGE_START_SPIN))->SetPos(2);
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_GI_RANGE_END_SPIN))->SetPos(3);
        std::vector<CString> seen;
        const int pumps = m_script.PumpCount();
        {
            PaintWatch watch(d.GetDlgItem(IDC_GI_COUNTER)->GetWidget(), [&] {
                CString name;
                d.GetDlgItemText(IDC_GI_NAME, name);
                if (seen.empty() || seen.back() != Counter(d) + name)
                    seen.push_back(Counter(d) + name);
            });
            m_script.AnswerMessageBox(IDOK);
            CTestScript::Click(d, IDC_GI_GENERATE_STRUCTURES);
        }
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Couldn't find zorp in the source arrays."});
        EXPECT_EQ(seen, (std::vector<CString>{u"2/4  two", u"3/4  three"}));
        // Each structure's generated text was shown before the next one loaded.
        EXPECT_EQ(m_script.PumpCount() - pumps, 4);
        EXPECT_EQ(Counter(d), CString(u"3/4"));
        EXPECT_FALSE(d.m_showingGenerated);
        EXPECT_TRUE(d.GetDlgItem(IDC_GI_GENERATE)->IsWindowEnabled());
        // Nothing was saved, so both texts differ from their saved ones.
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_GI_DIFFERENCES), (std::vector<CString>{u"2.   two", u"3.   three"}));
    });
}

TEST_F(GrammarIssuesDlgTest, StructuresAreCopiedMovedAndDeletedAndIssuesAddedAndRenamed)
{
    m_doc->AddGrammarIssue(u"Nouns");
    m_doc->SaveGrammarIssue(u"Nouns", -1, u"  noun", CString(), u"  ", CString(), CString(), CString());
    Run([&](Dlg& d) {
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_GI_DELETE_STRUCTURE);
        EXPECT_EQ(m_script.MessageTexts().back(),
                  CString(u"This Grammar Issue only has one structure, so you can't delete it.  You can edit this "
                          u"structure, but you can't delete it."));
        Name(d, u"  first");
        CTestScript::Click(d, IDC_GI_MAIN_CLAUSE);
        CTestScript::Click(d, IDC_GI_ADD_STRUCTURE);
        Name(d, u"  second");
        // The copy is made of the first, stored with its last edits.
        Show(d, 1);
        m_script.AnswerMessageBox(u"Do you want to copy this structure?", IDYES);
        CTestScript::Click(d, IDC_GI_COPY_STRUCTURE);
        EXPECT_EQ(Counter(d), CString(u"2/3"));
        EXPECT_EQ(d.m_name, CString(u"  Copy of:  first"));
        EXPECT_EQ(d.m_rows.m_tokenCount, 10);
        // Move the copy to the end.
        m_script.AnswerMessageBox(u"Do you want to move this structure?", IDYES);
        CTestScript::Click(d, IDC_GI_MOVE_STRUCTURE);
        CString caption;
        d.GetDlgItemText(IDC_GI_MOVE_STRUCTURE, caption);
        EXPECT_EQ(caption, CString(u"Insert Structure"));
        Show(d, 3);
        CTestScript::Click(d, IDC_GI_MOVE_STRUCTURE);
        d.GetDlgItemText(IDC_GI_MOVE_STRUCTURE, caption);
        EXPECT_EQ(caption, CString(u"Move Structure"));
        EXPECT_EQ(d.m_name, CString(u"  Copy of:  first"));
        // Delete it again.
        m_script.AnswerMessageBox(u"Are you sure that you want to delete this structure?", IDYES);
        CTestScript::Click(d, IDC_GI_DELETE_STRUCTURE);
        EXPECT_EQ(Counter(d), CString(u"2/2"));
        EXPECT_EQ(d.m_name, CString(u"  second"));

        // The hidden "Delete Structures" refuses to take every structure.
        for (int id : {IDC_GI_DELETE_STRUCTURES, IDC_GI_DELETE_START_SPIN, IDC_GI_DELETE_END_SPIN})
            d.GetDlgItem(id)->ShowWindow(SW_SHOW);
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_GI_DELETE_END_SPIN))->SetPos(2);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_GI_DELETE_STRUCTURES);
        EXPECT_EQ(m_script.MessageTexts().back(),
                  CString(u"You cannot delete all the structures.  You must keep at least one structure."));
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_GI_DELETE_START_SPIN))->SetPos(2);
        m_script.AnswerMessageBox(u"Are you sure that you want to delete structure 2?", IDYES);
        CTestScript::Click(d, IDC_GI_DELETE_STRUCTURES);
        EXPECT_EQ(Counter(d), CString(u"1/1"));

        // Another issue takes over only after the structure shown is stored.
        Name(d, u"  ");
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Select(d, IDC_GI_ISSUE, 1);
        EXPECT_EQ(d.m_issueName, CString(u"Verbs"));
        EXPECT_EQ(d.m_issueCombo.GetCurSel(), 0) << "the list shows the issue that stays";
        Name(d, u"  first again");
        CTestScript::Select(d, IDC_GI_ISSUE, 1);
        EXPECT_EQ(d.m_issueName, CString(u"Nouns"));
        EXPECT_EQ(d.m_name, CString(u"  noun"));

        // A rename onto another issue's name is refused and changes nothing.
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 72);
            p.Text = u"Verbs";
            p.EndDialog(IDOK);
        });
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_GI_RENAME_ISSUE);
        EXPECT_EQ(d.m_issueName, CString(u"Nouns"));
        // A new issue whose name is taken is asked for again.
        std::vector<CString> names = {u"Nouns", u"Clauses"};
        m_script.OnDialog<CNewWordDlg>([&](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 71);
            p.Text = names.front();
            names.erase(names.begin());
            p.EndDialog(IDOK);
        });
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_GI_ADD_ISSUE);
        EXPECT_TRUE(names.empty());
        EXPECT_EQ(d.m_issueName, CString(u"Clauses"));
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_GI_ISSUE),
                  (std::vector<CString>{u"Verbs", u"Nouns", u"Clauses"}));
        Name(d, u"  clause");
    });
    EXPECT_EQ(m_doc->FindGrammarIssue(u"Verbs"), 1);
    CString name;
    Stored(0, &name);
    EXPECT_EQ(name, CString(u"  first again"));
    EXPECT_EQ(m_doc->GetStringProperty(25), CString(u"Clauses"));
}

constexpr const char* CopyKillAt = "ZARN_TEST_STRUCTURE_COPY_KILL_AT";
constexpr const char* CopyReport = "ZARN_TEST_STRUCTURE_COPY_REPORT";

std::string StoredIssueNames(const std::string& folder)
{
    return killed_child::Query(folder + "/English.mdb",
        "SELECT quote(GrammarIssueName) || ' ' || quote(Name) FROM Grammar_Issues ORDER BY rowid");
}

// The child's half (the parent's below): the first of two structures
// copied, counting (and at the chosen one dying at) the project's changes.
TEST_F(GrammarIssuesDlgTest, CopyKilledChild)
{
    if (!std::getenv(CopyKillAt))
        GTEST_SKIP() << "run by the test below";
    Run([&](Dlg& d) {
        Name(d, u"  first");
        CTestScript::Click(d, IDC_GI_ADD_STRUCTURE);
        Name(d, u"  second");
        Show(d, 1);
        m_script.AnswerMessageBox(u"Do you want to copy this structure?", IDYES);
        ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
        killed_child::RunWatched(CopyKillAt, CopyReport, m_folder.Path().ToUtf8(),
            m_doc->CurrentDatabase->Connection().Handle(), &StoredIssueNames,
            [&] { CTestScript::Click(d, IDC_GI_COPY_STRUCTURE); });
        EXPECT_EQ(d.m_name, CString(u"  Copy of:  first"));
    });
}

// A copy killed at any change leaves the structures as they were or the
// copy in place after its original; never an empty structure at the end.
TEST(StructureCopyKill, AKillLeavesNoCopyOrTheCopyInItsPlace)
{
    if (std::getenv(CopyKillAt))
        return;
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("GrammarIssuesDlgTest.CopyKilledChild", CopyKillAt, CopyReport, 10,
                                     &StoredIssueNames);
    EXPECT_NE(whole.after.find("'  Copy of:  first'"), std::string::npos) << whole.after;
}

constexpr const char* AddIssueKillAt = "ZARN_TEST_ADD_ISSUE_KILL_AT";
constexpr const char* AddIssueReport = "ZARN_TEST_ADD_ISSUE_REPORT";

// The list of issues, the current one and every issue's structures.
std::string StoredIssues(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project,
               "SELECT quote(GrammarIssues) || ' ' || quote(CurrentGrammarIssue) FROM Properties") +
           killed_child::Query(project,
               "SELECT quote(GrammarIssueName) || ' ' || length(Structure) FROM Grammar_Issues ORDER BY rowid");
}

// The child's half (the parent's below): a new issue added, counting (and at
// the chosen one dying at) the project's changes.
TEST_F(GrammarIssuesDlgTest, AddIssueKilledChild)
{
    if (!std::getenv(AddIssueKillAt))
        GTEST_SKIP() << "run by the test below";
    Run([&](Dlg& d) {
        Name(d, u"  first");
        CTestScript::Click(d, IDC_GI_ADD_STRUCTURE);
        Name(d, u"  second");
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            p.Text = u"Clauses";
            p.EndDialog(IDOK);
        });
        ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
        killed_child::RunWatched(AddIssueKillAt, AddIssueReport, m_folder.Path().ToUtf8(),
            m_doc->CurrentDatabase->Connection().Handle(), &StoredIssues,
            [&] { CTestScript::Click(d, IDC_GI_ADD_ISSUE); });
        EXPECT_EQ(d.m_issueName, CString(u"Clauses"));
        Name(d, u"  clause");
    });
}

// The child's half: the open issue renamed, counting (and at the chosen one
// dying at) the project's changes.
TEST_F(GrammarIssuesDlgTest, RenameIssueKilledChild)
{
    if (!std::getenv(AddIssueKillAt))
        GTEST_SKIP() << "run by the test below";
    Run([&](Dlg& d) {
        Name(d, u"  first");
        CTestScript::Click(d, IDC_GI_ADD_STRUCTURE);
        Name(d, u"  second");
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            p.Text = u"Clauses";
            p.EndDialog(IDOK);
        });
        killed_child::RunWatchedEverywhere(AddIssueKillAt, AddIssueReport, m_folder.Path().ToUtf8(), &StoredIssues,
            [&] { CTestScript::Click(d, IDC_GI_RENAME_ISSUE); });
        EXPECT_EQ(d.m_issueName, CString(u"Clauses"));
    });
}

// An issue added and killed at any change is not there, or is there with
// its first structure and current; never an issue without a structure. An
// issue renamed is renamed with its structures and as the current issue, or
// not at all; never a current issue that no structure belongs to.
TEST(GrammarIssueAddKill, AKillLeavesNoIssueOrTheIssueWithItsStructure)
{
    if (std::getenv(AddIssueKillAt))
        return;
    const struct {
        const char* child;
        const char* after;
    } changes[] = {
        {"GrammarIssuesDlgTest.AddIssueKilledChild", "'Clauses' "},
        {"GrammarIssuesDlgTest.RenameIssueKilledChild", "'Clauses|' 'Clauses'\n'Clauses' "},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.child);
        const killed_child::WholeChange whole =
            killed_child::ExpectOldOrNew(c.child, AddIssueKillAt, AddIssueReport, 10, &StoredIssues);
        EXPECT_NE(whole.after.find(c.after), std::string::npos) << whole.after;
    }
}

TEST_F(GrammarIssuesDlgTest, TheToolsInsertBracketsAndWordsAndStopAtTheRowsCapacity)
{
    CScriptedOpener inputEditor(OpenerWindow::OutputEditor, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.resultText = u"(n^1-0^)^(v^2-0^)^";
        return IDOK;
    });
    Run([&](Dlg& d) {
        Name(d, u"  tools");
        CTestScript::Click(d, IDC_GI_INPUT_EDITOR);
        const CString noun = m_doc->SourceConceptNames[1].GetAt(0);
        const CString verb = m_doc->SourceConceptNames[2].GetAt(0);
        EXPECT_EQ(Words(d), u"{ ( " + noun + u" ) ( " + verb + u" ) . }");
        EXPECT_EQ(d.m_rows.m_tokenLabels.GetAt(2), CString(u"N-1A1SDAnK3NN........"));
        EXPECT_EQ(d.m_editTool, 0);

        // NP: "(" before the noun, then ")" after it; the tool opens again.
        CTestScript::Click(d, IDC_GI_NP);
        ClickToken(d, 2, true);
        EXPECT_EQ(d.m_rows.m_tokenWords.GetAt(2), CString(u"("));
        EXPECT_EQ(d.m_rows.m_tokenLabels.GetAt(2), CString(u"n-SNN.N........"));
        EXPECT_EQ(d.m_rows.m_tokenTargets.GetAt(2), CString(u"-1"));
        ClickToken(d, 3, false);
        EXPECT_EQ(d.m_rows.m_tokenWords.GetAt(4), CString(u")"));
        EXPECT_EQ(d.m_editTool, 3);

        // Nominal Indices: refused on a verb, "k" on the noun.
        CTestScript::Click(d, IDC_GI_NOMINAL_INDICES);
        m_script.AnswerMessageBox(IDOK);
        ClickToken(d, 7);
        EXPECT_EQ(m_script.MessageTexts().back(),
                  CString(u"You can only set indices for Nouns.  Please click on a Noun in the input structure."));
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
            EXPECT_EQ(p.Mode, 4);
            CTestScript::Select(p, IDC_CATEGORY_LIST, 3);
            CTestScript::Click(p, IDOK);
        });
        ClickToken(d, 3);
        EXPECT_EQ(d.m_rows.m_tokenLabels.GetAt(3).Mid(4, 1), CString(u"3"));

        // Delete Word: the clause boundaries stay.
        CTestScript::Click(d, IDC_GI_DELETE_WORD);
        m_script.AnswerMessageBox(IDOK);
        ClickToken(d, 0);
        EXPECT_EQ(m_script.MessageTexts().back(), CString(u"You can't delete the opening or closing clause boundaries."));
        ClickToken(d, 2);
        EXPECT_EQ(d.m_rows.m_tokenCount, 10);

        // Main Clause until the rows are full: the last one is refused whole.
        while (d.m_rows.m_tokenCount + 5 <= CGrammarIssueStructure::MaxTokens)
            CTestScript::Click(d, IDC_GI_MAIN_CLAUSE);
        const int full = d.m_rows.m_tokenCount;
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_GI_MAIN_CLAUSE);
        EXPECT_EQ(m_script.MessageTexts().back(), CGrammarIssueStructure::LimitMessage);
        EXPECT_EQ(d.m_rows.m_tokenCount, full);

        // The Input Editor over generated output: the rebuilt rows are kept.
        CTestScript::Click(d, IDC_GI_GENERATE);
        CTestScript::Click(d, IDC_GI_INPUT_EDITOR);
        EXPECT_FALSE(d.m_showingGenerated);
        EXPECT_TRUE(d.GetDlgItem(IDC_GI_GENERATE)->IsWindowEnabled());
    });
    EXPECT_EQ(Stored(0).Left(4), CString(u"{~|c"));
    CGrammarIssueStructure stored;
    stored.ReadStoredStructure(Stored(0));
    EXPECT_EQ(stored.m_tokenCount, 9);
}

TEST_F(GrammarIssuesDlgTest, NameRunsTypedWithAltAreStoredAndShownAgain)
{
    ASSERT_TRUE(m_doc->SetTargetFontName(u"Doulos SIL", FALSE));
    Run([&](Dlg& d) {
        CTestScript::Focus(d, IDC_GI_NAME);
        TypingInBoxes::Type(d, "abc");
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_TRUE(d.m_typingTargetFont);
        TypingInBoxes::Type(d, "def");
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_FALSE(d.m_typingTargetFont);
        TypingInBoxes::Type(d, "gh");
        // Alt elsewhere changes nothing.
        CTestScript::Focus(d, IDC_GI_GENERATE);
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_FALSE(d.m_typingTargetFont);
    });
    CString name, nameFonts, comment, commentFonts, saved, structure;
    m_doc->GetGrammarIssue(u"Verbs", 0, name, nameFonts, comment, commentFonts, saved, structure);
    EXPECT_EQ(name, CString(u"  abcdefgh"));
    EXPECT_EQ(nameFonts, CString(u"6,8"));
    Run([&](Dlg& d) { EXPECT_EQ(d.GetFontRuns(d.m_nameEdit), CString(u"6,8")); });

    // A project whose alphabet asks for no runs stores none, whatever was typed.
    m_doc->SortingUnicodeFontType = 2;
    Run([&](Dlg& d) {
        CTestScript::Focus(d, IDC_GI_COMMENT);
        CTestScript::PressKey(d, VK_MENU);
        TypingInBoxes::Type(d, "ij");
    });
    m_doc->GetGrammarIssue(u"Verbs", 0, name, nameFonts, comment, commentFonts, saved, structure);
    EXPECT_EQ(comment, CString(u"  ij"));
    EXPECT_TRUE(nameFonts.IsEmpty());
    EXPECT_TRUE(commentFonts.IsEmpty());
}

TEST_F(GrammarIssuesDlgTest, PopupsDescribeATokenAndWhatTheRulesDidToItAndThePicturesShowThem)
{
    CScriptedOpener inputEditor(OpenerWindow::OutputEditor, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.resultText = u"(n^1-0^)^(v^2-0^)^";
        return IDOK;
    });
    const CString folder = CTestEnvironment::OutputFolder() + u"/grammar-issues/";
    Run([&](Dlg& d) {
        Name(d, u"  the popups");
        CTestScript::Click(d, IDC_GI_INPUT_EDITOR);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, folder + u"structure.png"));
        CTestScript::SetCheck(d, IDC_GI_HIDE_FEATURES, false);
        EXPECT_FALSE(d.m_hideFeatures);
        EXPECT_EQ(d.FormatLabelForDisplay(d.m_rows.m_tokenLabels.GetAt(1)), CString(u"NP-") +
                      d.RemoveHiddenFeatures(u"SNN.N........", 101));
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, folder + u"features-shown.png"));
        CTestScript::SetCheck(d, IDC_GI_HIDE_FEATURES, true);
        EXPECT_EQ(d.FormatLabelForDisplay(d.m_rows.m_tokenLabels.GetAt(2)), CString(u"Noun"));

        // Over the noun's word: its category and features.
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(d.m_grid.GetCells().GetItem(0, 2).GetRect(2, &l, &t, &r, &b));
        d.OnMouseMoveGrid1325(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 20));
        ASSERT_TRUE(d.m_popupVisible);
        CString text;
        d.m_popup.GetText(text, 1200);
        EXPECT_NE(text.Find(u" Semantic Complexity Level = Molecule"), -1) << text.ToUtf8();
        EXPECT_NE(text.Find(u" Lexical Sense = A"), -1);
        EXPECT_NE(text.Find(u" Noun List Index = 1"), -1);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, folder + u"feature-popup.png"));
        // Over the target word before Generate: nothing.
        d.OnMouseMoveGrid1325(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 45));
        EXPECT_FALSE(d.m_popupVisible);

        CTestScript::Click(d, IDC_GI_GENERATE);
        int told = -1;
        for (int i = 0; i < d.m_rows.m_tokenCount && told < 0; ++i)
            if (!d.m_tokenHistories.GetAt(i).IsEmpty() &&
                CGrammarIssueStructure::GetLabelCategory(d.m_rows.m_tokenLabels.GetAt(i)) != 0)
                told = i;
        ASSERT_GE(told, 0) << "the demo grammar leaves a history on some word";
        ASSERT_TRUE(d.m_grid.GetCells().GetItem(0, told).GetRect(2, &l, &t, &r, &b));
        d.OnMouseMoveGrid1325(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 45));
        EXPECT_TRUE(d.m_popupVisible);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, folder + u"history-popup.png"));
        // Moving over the dialog itself hides it.
        d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_FALSE(d.m_popupVisible);
        CTestScript::Click(d, IDC_GI_INITIALIZE);
    });
}

// A current issue that the list of issues lacks is not written to.
TEST_F(GrammarIssuesDlgTest, ACurrentIssueMissingFromTheListGivesWayToTheFirstListed)
{
    m_doc->SetStringProperty(25, u"Gone");
    Run([&](Dlg& d) {
        EXPECT_EQ(d.m_issueName, CString(u"Verbs"));
        EXPECT_EQ(d.m_issueCombo.GetCurSel(), 0);
        Name(d, u"  kept");
    });
    EXPECT_EQ(m_doc->FindGrammarIssue(u"Gone"), 0);
    CString name;
    Stored(0, &name);
    EXPECT_EQ(name, CString(u"  kept"));
}

// After a rule is turned off, Generate Structures lists the structures whose
// text the rule made.
TEST_F(GrammarIssuesDlgTest, GenerateStructuresAfterARuleChangeListsTheStructuresItChanged)
{
    CScriptedOpener inputEditor(OpenerWindow::OutputEditor, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.resultText = u"(n^1-0^)^(v^2-0^)^";
        return IDOK;
    });
    std::vector<CString> before;
    Run([&](Dlg& d) {
        Name(d, u"  words");
        CTestScript::Click(d, IDC_GI_INPUT_EDITOR);
        CTestScript::Click(d, IDC_GI_ADD_STRUCTURE);
        Name(d, u"  no words");
        for (int n = 1; n <= 2; ++n) {
            Show(d, n);
            CTestScript::Click(d, IDC_GI_GENERATE);
            before.push_back(d.m_generatedText);
            CTestScript::Click(d, IDC_GI_SAVE);
            CTestScript::Click(d, IDC_GI_INITIALIZE);
        }
    });
    // The demo's past of "be" with a singular subject.
    ASSERT_EQ(before[0], CString(u"Bethlehem was."));
    m_doc->SetRuleStatus(4, 2, u"Tense", 1, 0, TRUE);
    Run([&](Dlg& d) {
        CTestScript::Click(d, IDC_GI_GENERATE_STRUCTURES);
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_GI_DIFFERENCES), std::vector<CString>{u"1.   words"});
        CTestScript::Select(d, IDC_GI_DIFFERENCES, 0);
        CTestScript::Click(d, IDC_GI_GENERATE);
        EXPECT_EQ(d.m_identical, CString(u"No"));
        EXPECT_NE(d.m_generatedText, before[0]);
        CTestScript::Click(d, IDC_GI_INITIALIZE);
    });
}

// "Grammar" opens the grammar browser in its kind 6 and tells the opener the
// grammar may have changed; Verb Forms' own "Grammar" opens it in kind 4.
TEST_F(GrammarIssuesDlgTest, GrammarOpensTheBrowserAndTellsTheOpener)
{
    std::vector<int> kinds;
    m_doc->LexicalRulesDialog = [&](CQM1Doc&, int, int kind) {
        kinds.push_back(kind);
        return TRUE;
    };
    m_script.OnDialogOnce<CVerbFormsDlg>([](CVerbFormsDlg& v) {
        CTestScript::Click(v, IDC_VF_GRAMMAR);
        CTestScript::Click(v, IDCANCEL);
    });
    Run([&](Dlg& d) {
        Name(d, u"  grammar");
        CTestScript::Click(d, IDC_GI_GRAMMAR);
        EXPECT_TRUE(d.m_grammarOpened);
        CTestScript::Click(d, IDC_GI_VERB_FORMS);
    });
    EXPECT_EQ(kinds, (std::vector<int>{6, 4}));
    m_doc->LexicalRulesDialog = nullptr;
}

// "Copy and Build Structures" is hidden in the window; shown, it builds one
// structure per combination of the values picked for the verb.
TEST_F(GrammarIssuesDlgTest, CopyAndBuildWritesAStructurePerCombinationAfterTheBase)
{
    CScriptedOpener inputEditor(OpenerWindow::OutputEditor, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.resultText = u"(v^2-0^)^";
        return IDOK;
    });
    Run([&](Dlg& d) {
        EXPECT_FALSE(d.GetDlgItem(IDC_GI_COPY_AND_BUILD)->IsWindowVisible());
        d.GetDlgItem(IDC_GI_COPY_AND_BUILD)->ShowWindow(SW_SHOW);
        Name(d, u"  base");
        // Without a verb the command says so and asks nothing.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_GI_COPY_AND_BUILD);
        EXPECT_EQ(m_script.MessageTexts().back(),
                  CString(u"There isn't a verb in the current structure.  Please modify the current structure so "
                          u"that it includes a verb."));
        CTestScript::Click(d, IDC_GI_INPUT_EDITOR);
        // Far too many combinations are counted, and said, as they are:
        // 4 values at each of 16 positions, 3 at each of 21.
        const auto pick = [](int values, int positions) {
            CString entries;
            for (int k = 0; k < positions; ++k)
                entries += CString(u"abcd").Left(values) + u",";
            return entries + u"^^";
        };
        for (const auto& [values, positions, count] :
             {std::tuple{4, 16, u"4294967296"}, std::tuple{3, 21, u"10460353203"}}) {
            m_script.OnDialogOnce<CWordFeaturesDlg>([&, values = values, positions = positions](CWordFeaturesDlg& p) {
                p.FeatureText = pick(values, positions);
                p.EndDialog(IDOK);
            });
            m_script.AnswerMessageBox(IDOK);
            CTestScript::Click(d, IDC_GI_COPY_AND_BUILD);
            EXPECT_EQ(m_script.MessageTexts().back(),
                      u"The features that you specified will produce " + CString(count) +
                          u" structures. There are already 1 structues defined. The maximum number of structures "
                          u"allowed is 1,000. Therefore please either delete some structures or select fewer "
                          u"feature values.");
        }
        EXPECT_EQ(Counter(d), CString(u"1/1"));
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& p) {
            EXPECT_EQ(p.Mode, 24);
            p.FeatureText = u"rp,^^";
            p.EndDialog(IDOK);
        });
        m_script.AnswerMessageBox(u"2 structures will now be generated.  Do you want to proceed?", IDYES);
        CTestScript::Click(d, IDC_GI_COPY_AND_BUILD);
        EXPECT_EQ(Counter(d), CString(u"3/3"));
        EXPECT_EQ(d.m_name.Left(7), CString(u"  base "));
    });
    CString first, second;
    Stored(1, &first);
    Stored(2, &second);
    EXPECT_EQ(first.Left(8), CString(u"  base ("));
    EXPECT_NE(first, second);
}

// The development view's button: the first issue is asked for, and the
// constituents chosen in the verse come in as a new structure.
class GrammarIssuesFromDevelopmentTest : public MainViewTest {};

TEST_F(GrammarIssuesFromDevelopmentTest, TheChosenConstituentsBecomeANewStructure)
{
    auto* view = dynamic_cast<CSystemDevelopmentView*>(OpenWithCommand(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT));
    ASSERT_NE(view, nullptr);
    m_doc->SetStringProperty(24, CString());
    view->m_selectingConstituents = 1;
    view->m_selectedConstituents = u"0,1|1,1|2,1|3,1|";
    const CString incoming = view->BuildTestSentenceRepresentation(view->m_selectedConstituents);
    int lines = 0;
    for (int at = incoming.Find(u"\r\n"); at >= 0; at = incoming.Find(u"\r\n", at + 1))
        ++lines;
    ASSERT_GT(lines, 1);
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
        EXPECT_EQ(p.Mode, 71);
        CTestScript::SetText(p, IDC_NEW_WORD_ENTRY, u"From the verse");
        CTestScript::Click(p, IDOK);
    });
    m_script.OnDialogOnce<Dlg>([&](Dlg& d) {
        EXPECT_EQ(d.m_issueName, CString(u"From the verse"));
        CString counter;
        d.GetDlgItemText(IDC_GI_COUNTER, counter);
        // A new issue has no structure before the one that came in.
        EXPECT_EQ(counter, CString(u"1/1"));
        EXPECT_EQ(d.m_rows.m_tokenWords.GetAt(0), CString(u"{"));
        EXPECT_EQ(d.m_rows.m_tokenCount, lines);
        CTestScript::SetText(d, IDC_GI_NAME, u"  from the verse");
        CTestScript::Click(d, IDCANCEL);
        EXPECT_TRUE(d.IsEnded());
    });
    CTestScript::Click(*view, IDC_DV_GRAMMAR_ISSUES);
    ASSERT_EQ(m_doc->FindGrammarIssue(u"From the verse"), 1);
    CString name, nameFonts, comment, commentFonts, saved, structure;
    m_doc->GetGrammarIssue(u"From the verse", 0, name, nameFonts, comment, commentFonts, saved, structure);
    EXPECT_EQ(name, CString(u"  from the verse"));
    CGrammarIssueStructure rows;
    rows.ReadStoredStructure(structure);
    EXPECT_EQ(rows.m_tokenCount, lines);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
