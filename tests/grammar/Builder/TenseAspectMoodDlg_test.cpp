// The tense/aspect/mood and speech style rule table as a linguist meets it:
// opened from the development view's grammar tree, its rows edited, moved,
// deleted and read back from the project after the window was opened again.
#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"

#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "grammar/Builder/NewSpeechSituationDlg.h"
#include "resources/ResourceIds.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include <cstdlib>

#include "tests/shared/GridDriver.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/TreeAndRows.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"

namespace {
namespace ZARN_UNITY_ID {

using Dlg = CGrammarBuilderTenseAspectMoodDlg;

// One rule as read back from the project, not from the grid. A status of 0 means the rule is off.
// The fonts member holds 1-based "first,last" character positions, such as "9,11" for the ninth to
// eleventh characters of the comment.
struct StoredRule {
    CString input, output, comment, fonts;
    int status = 0;
};

// Drives the window by clicks and cell edits, then checks the results through m_doc, so that a
// value merely shown in the grid does not pass for a stored one. Mode 1 and mode 2 share these
// helpers because one dialog class serves both tables.
class TenseAspectMoodDlgTest : public GrammarTreeTest {
protected:
    // The base fixture goes first because OpenTree works on what it sets up. A fatal failure in
    // SetUp keeps GoogleTest from running the test body, so no test starts without a tree.
    void SetUp() override
    {
        GrammarTreeTest::SetUp();
        ASSERT_NE(OpenTree(), nullptr);
    }
    // Double-clicks the tree's node of the mode: 1 tense/aspect/mood, 2 speech styles.
    Dlg& OpenFromTree(int mode)
    {
        // The node is found by its item data among the children of Transfer(), so the lookup does
        // not depend on the node's caption or position.
        const DWORD_PTR family = mode == 1 ? 1700000000 : 1600000000;
        HTREEITEM item = Tree().GetChildItem(Transfer());
        while (item && Tree().GetItemData(item) != family)
            item = Tree().GetNextSiblingItem(item);
        EXPECT_NE(item, nullptr);
        DoubleClick(item);
        // This is EXPECT and not ASSERT because GoogleTest's fatal assertions work only in
        // functions that return void, and this one returns the window.
        EXPECT_TRUE(View()->m_tenseAspectMoodDlg && View()->m_tenseAspectMoodDlg->HasWindow());
        return *dynamic_cast<Dlg*>(View()->m_tenseAspectMoodDlg->Window());
    }
    // Close, as a person does; the view destroys the window.
    void Close(Dlg& d)
    {
        // Pending events run before the check, so a destruction that the click merely queued
        // counts too. The reference passed in must not be used afterwards; Out can still be read,
        // because it belongs to the view's m_tenseAspectMoodDlg and not to the window.
        CTestScript::Click(d, IDCANCEL);
        QApplication::processEvents();
        EXPECT_FALSE(View()->m_tenseAspectMoodDlg->HasWindow());
    }
    // Reads by zero-based row, which the tests expect to equal the grid row. The mode picks the
    // getter, since the two tables are kept apart in the project.
    StoredRule Stored(int mode, int row)
    {
        StoredRule r;
        if (mode == 1)
            m_doc->GetTenseAspectMoodRule(row, &r.input, &r.output, &r.comment, &r.fonts, &r.status, CString());
        else
            m_doc->GetSpeechStyleRule(row, &r.input, &r.output, &r.comment, &r.fonts, &r.status, CString());
        return r;
    }
    // Rule group 21 holds the rules of mode 1 and group 16 those of mode 2. Unsaved grid rows are
    // not counted, so this can be lower than Rows().
    int StoredCount(int mode) { return m_doc->CountRulesInGroup(mode == 1 ? 21 : 16, 1, CString(), TRUE, CString()); }
    // Gives the text shown, not the stored code: the cell reads "Present" where the stored input
    // has "P".
    static CString Cell(Dlg& d, long row, long column) { return d.m_grid.GetGrid()->GetCellValue(row, column); }
    static long Columns(Dlg& d) { return d.m_grid.GetGrid()->GetColumnCount(); }
    static long Rows(Dlg& d) { return d.m_grid.GetGrid()->GetRowCount(); }
    // A value chosen in a cell, as the grid's entry stores it.
    static void Choose(Dlg& d, long row, long column, const CString& value)
    {
        // The value has to be in the cell before the handler runs, because the handler is told
        // only the row and column. Setting the cell alone stores nothing; the handler's call does
        // that.
        d.m_grid.GetGrid()->SetCellValue(row, column, value);
        d.OnCellChangedGrid1675(row, column);
    }
    static std::vector<CString> Headings(Dlg& d)
    {
        std::vector<CString> headings;
        for (long c = 0; c < Columns(d); ++c)
            headings.push_back(d.m_grid.GetGrid()->GetColumnHeading(c));
        return headings;
    }
    // The default included features of mode 1: time, aspect and mood.
    static CString TamInput(const CString& time, const CString& aspect, const CString& mood)
    {
        // A rule's input is three groups parted by "^", with a comma closing each feature's slot.
        // The three arguments and 13 further commas make 16 slots, followed by groups of 6 and 23.
        // TamInput("P", "", "") thus starts "P,,," and has no other letter in it.
        return time + u"," + aspect + u"," + mood + u"," + CString(u',', 13) + u"^" + CString(u',', 6) + u"^" +
               CString(u',', 23);
    }
    void StoreThreeRules()
    {
        // The three rules are alike and switched on; only the comments "  rule a", "  rule b" and
        // "  rule c" tell them apart, which is how the move and delete tests follow a row. The
        // tests call this before opening the window, so that the rows are read in at opening.
        const CString outs[] = {u"a", u"b", u"c"};
        for (int r = 0; r < 3; ++r)
            m_doc->WriteTenseAspectMoodRule(r, TamInput(u"P", u"", u""), u".,", CString(u"  rule ") + outs[r], u"",
                                            1);
    }
};

// The first half fills the blank row of an empty table and checks what reaches the project; the
// second opens the speech styles in the same holder and checks that nothing is left over from the
// first showing.
TEST_F(TenseAspectMoodDlgTest, BothModesOpenFromTheTreeWithTheirColumnsAndAnEmptyTableStoresItsFirstRowOff)
{
    Dlg& d = OpenFromTree(1);
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Target Tense/Aspect/Mood Rules"));
    // The last heading is asked from the project because it is the output feature's name: feature
    // 7 of category 2 here, feature 9 of category 105 for speech styles.
    EXPECT_EQ(Headings(d), (std::vector<CString>{u"Status", u"Time", u"Aspect", u"Mood",
                                                 m_doc->GetFeatureName(2, 7, FALSE, CString())}));
    // The source text check box and the situation search belong to the speech styles, so mode 1
    // hides both controls.
    EXPECT_FALSE(d.GetDlgItem(IDC_TAM_SOURCE_TEXT_COLUMN)->IsWindowVisible());
    EXPECT_FALSE(d.GetDlgItem(IDC_TAM_SEARCH_SITUATIONS)->IsWindowVisible());
    EXPECT_EQ(m_doc->CurrentHelpTopic, 87);
    EXPECT_EQ(d.m_grid.GetGrid()->GetColumnChoices(1),
              (std::vector<CString>{u"Discourse", u"Present", u"Narrative Past", u"Future"}));
    // An empty table shows one unsaved row whose Status is empty.
    ASSERT_EQ(Rows(d), 1);
    // The empty Status tells this placeholder from a stored rule, which shows "1" or "0".
    EXPECT_EQ(Cell(d, 0, 0), CString());
    EXPECT_EQ(StoredCount(1), 0);
    CGridDriver(d.m_grid).Click(0, 1);
    Choose(d, 0, 1, u"Present");
    Choose(d, 0, 4, d.m_grid.GetGrid()->GetColumnChoices(4).front());
    // Two cells of the same row were chosen, yet there is one rule: the second choice rewrites the
    // row instead of adding another.
    ASSERT_EQ(StoredCount(1), 1);
    const StoredRule first = Stored(1, 0);
    EXPECT_EQ(first.input, TamInput(u"P", u"", u""));
    // The output is a one-letter value code and its closing comma, hence a length of 2. The letter
    // itself depends on the project's first choice, so it is not spelled out.
    EXPECT_EQ(first.output.Right(1), CString(u","));
    EXPECT_EQ(first.output.GetLength(), 2);
    EXPECT_EQ(first.status, 0) << "the first row of an empty table is stored off";
    EXPECT_TRUE(d.m_changed);
    Close(d);
    EXPECT_TRUE(View()->m_tenseAspectMoodDlg->Out.changed);

    // With this flag at 0 the speech table opens with five columns. The Screenshot test sets it to
    // 1 and gets a sixth, Source Text.
    m_doc->SetFlagProperty(13, 0);
    Dlg& speech = OpenFromTree(2);
    speech.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Styles of Direct Speech"));
    EXPECT_TRUE(speech.GetDlgItem(IDC_TAM_SOURCE_TEXT_COLUMN)->IsWindowVisible());
    EXPECT_TRUE(speech.GetDlgItem(IDC_TAM_SEARCH_SITUATIONS)->IsWindowVisible());
    // The default speech style features: clause features 4, 5 and 6 (9 is the output).
    EXPECT_EQ(Headings(speech), (std::vector<CString>{u"Status", u"Speaker", u"Listener", u"Salience Band",
                                                      m_doc->GetFeatureName(105, 9, FALSE, CString())}));
    EXPECT_EQ(m_doc->CurrentHelpTopic, 86);
    Close(speech);
    // Out.changed was true after the first window, so this also shows that each showing starts the
    // flag afresh.
    EXPECT_FALSE(View()->m_tenseAspectMoodDlg->Out.changed) << "nothing was stored in this showing";
}

// The other node asked for while one table is open shows that table, and
// stores into it; a row stored before still counts at closing.
TEST_F(TenseAspectMoodDlgTest, TheOtherNodeWhileOneTableIsOpenShowsTheOther)
{
    // Three rules in one table and none in the other make a row stored in the wrong table show up
    // in the counts below.
    StoreThreeRules();
    Dlg& d = OpenFromTree(1);
    CGridDriver(d.m_grid).Click(0, 1);
    Choose(d, 0, 1, u"Present");
    ASSERT_TRUE(d.m_changed);
    Dlg& speech = OpenFromTree(2);
    CString caption;
    speech.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Styles of Direct Speech"));
    // The mode has to change along with the caption, since it decides which table the next edit is
    // stored in.
    EXPECT_EQ(speech.m_mode, 2);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 86);
    EXPECT_TRUE(speech.GetDlgItem(IDC_TAM_SEARCH_SITUATIONS)->IsWindowVisible());
    EXPECT_EQ(Headings(speech).back(), m_doc->GetFeatureName(105, 9, FALSE, CString()));
    // A speech style row goes into its own table, the rules of the other stay.
    CGridDriver(speech.m_grid).Click(0, 1);
    Choose(speech, 0, 1, speech.m_grid.GetGrid()->GetColumnChoices(1).front());
    // One speech rule and still three tense rules: had the window kept storing in its old mode,
    // the first count would be 0.
    EXPECT_EQ(StoredCount(2), 1);
    EXPECT_EQ(StoredCount(1), 3);
    EXPECT_EQ(Stored(1, 0).input, TamInput(u"P", u"", u""));
    // The same node again keeps the window as it is.
    Dlg& same = OpenFromTree(2);
    // The addresses are compared, so a window rebuilt with the same contents would not pass
    // unnoticed as long as it is a different object.
    EXPECT_EQ(&same, &speech);
    EXPECT_EQ(Rows(same), 1);
    Close(same);
    EXPECT_TRUE(View()->m_tenseAspectMoodDlg->Out.changed);
}

TEST_F(TenseAspectMoodDlgTest, StoredRowsComeBackAndAValueWithoutItsColumnIsDropped)
{
    // Codes are case-sensitive letters: "r" comes back as Narrative Past and "C" as Completive,
    // while "P" is used for Present elsewhere.
    m_doc->WriteTenseAspectMoodRule(0, TamInput(u"r", u"C", u"") , u".,", u"  first", u"", 1);
    // Reflexivity (verb feature 4) has no column: its value goes at the next opening.
    CString withStale = TamInput(u"f", u"", u"M");
    withStale.SetAt(6, u'R');
    m_doc->WriteTenseAspectMoodRule(1, withStale, u",", u"  second", u"", 0);
    Dlg& d = OpenFromTree(1);
    ASSERT_EQ(Rows(d), 2);
    // Status comes back as the text "1" or "0", unlike the blank Status of an unsaved row.
    EXPECT_EQ(Cell(d, 0, 0), CString(u"1"));
    EXPECT_EQ(Cell(d, 0, 1), CString(u"Narrative Past"));
    EXPECT_EQ(Cell(d, 0, 2), CString(u"Completive"));
    EXPECT_EQ(Cell(d, 0, 3), CString());
    EXPECT_EQ(Cell(d, 1, 0), CString(u"0"));
    EXPECT_EQ(Cell(d, 1, 3), CString(u"Imperative"));
    EXPECT_EQ(Cell(d, 1, 4), CString());
    // No cell was edited, so the stored rule was cleaned by opening the window alone.
    EXPECT_EQ(Stored(1, 1).input, TamInput(u"f", u"", u"M"));
    // The comment box follows the current row.
    CGridDriver(d.m_grid).Click(1, 2);
    CString comment;
    // The two leading blanks are part of the comment's text, in the box as well as in the project.
    d.m_commentBox.GetText(comment, 1200);
    EXPECT_EQ(comment, CString(u"  second"));
    CString label;
    d.GetDlgItemText(IDC_TAM_COMMENT_LABEL, label);
    // The label counts from 1 while the grid counts from 0, so grid row 1 reads "Row 2".
    EXPECT_EQ(label, CString(u"Comment (Row 2)"));
    Close(d);
}

// Status can be written by several routes: a click, the space bar, typing in the comment and a
// change of row. The test goes through them in turn, since a save that took an outdated status
// would switch the rule on again.
TEST_F(TenseAspectMoodDlgTest, AStatusClickOrTheSpaceBarStoresWhatTheCellShowsAndALaterSaveKeepsIt)
{
    StoreThreeRules();
    Dlg& d = OpenFromTree(1);
    CGridDriver grid(d.m_grid);
    // The row is made current through its Time cell first, so the next click, on Status, is the
    // one that turns the stored 1 into 0.
    grid.Click(0, 1);
    grid.Click(0, 0);
    EXPECT_EQ(Cell(d, 0, 0), CString(u"0"));
    EXPECT_EQ(Stored(1, 0).status, 0);
    // Typing in the comment stores the row again: the status stays off.
    d.m_commentBox.SetFocus();
    TypingInBoxes::Type(d, "x");
    EXPECT_EQ(Stored(1, 0).comment, CString(u"  rule ax"));
    EXPECT_EQ(Stored(1, 0).status, 0);
    // Another row selected stores this one once more, still off.
    grid.Click(1, 1);
    EXPECT_EQ(Stored(1, 0).status, 0);
    // The space bar on a Status cell ticks it and stores it.
    d.m_grid.GetGrid()->SetCurrentColumn(0);
    // Row 1 is still current from the click above and only the column was changed. The rule was
    // stored on, so the key turns it from 1 to 0.
    grid.Key(Qt::Key_Space, QString(" "));
    EXPECT_EQ(Cell(d, 1, 0), CString(u"0"));
    EXPECT_EQ(Stored(1, 1).status, 0);
    Close(d);
    Dlg& again = OpenFromTree(1);
    // The new window reads its rows from the project, so these cells show what was stored. Row 2
    // was never touched and keeps its 1.
    EXPECT_EQ(Cell(again, 0, 0), CString(u"0"));
    EXPECT_EQ(Cell(again, 1, 0), CString(u"0"));
    EXPECT_EQ(Cell(again, 2, 0), CString(u"1"));
    Close(again);
}

TEST_F(TenseAspectMoodDlgTest, AddRowStartsOnScrollsPastEighteenRowsAndStopsAtFiveHundred)
{
    Dlg& d = OpenFromTree(1);
    // The empty table already shows one row, so 17 clicks make 18.
    for (int i = 0; i < 17; ++i)
        CTestScript::Click(d, IDC_TAM_ADD_ROW);
    EXPECT_EQ(Rows(d), 18);
    // This value follows the scrolling: 0 while 18 rows are there, 1 once the nineteenth is added,
    // and 40 in the wheel test after a jump to row 40.
    EXPECT_EQ(d.m_grid.GetRows().GetProp19(2), 0);
    CTestScript::Click(d, IDC_TAM_ADD_ROW);
    EXPECT_EQ(Rows(d), 19);
    EXPECT_EQ(d.m_grid.GetRows().GetProp19(2), 1);
    // An added row starts with Status "1", whereas the placeholder row of an empty table starts
    // blank and is stored off.
    EXPECT_EQ(Cell(d, 18, 0), CString(u"1"));
    EXPECT_EQ(StoredCount(1), 0) << "an added row is stored when it is first saved";
    // Row 19 saved first: the rows before it are stored empty so that grid row n stays stored row n.
    Choose(d, 18, 1, u"Future");
    // 18 empty rules for rows 0 to 17 and the one just edited make 19. Without the fillers the
    // rule would land at stored row 0 and no longer match grid row 18.
    EXPECT_EQ(StoredCount(1), 19);
    EXPECT_EQ(Stored(1, 18).input, TamInput(u"f", u"", u""));
    // A comment nobody has typed in is stored as its two leading blanks, not as an empty string.
    EXPECT_EQ(Stored(1, 18).comment, CString(u"  "));

    // Raising the grid's own row count reaches the limit without hundreds of clicks and stores
    // nothing.
    d.m_grid.GetGrid()->SetRowCount(kTamMaxRows);
    // The answer is set up before the click because the message box is modal: the click does not
    // return until the box is closed.
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(d, IDC_TAM_ADD_ROW);
    EXPECT_EQ(Rows(d), kTamMaxRows);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"This table holds at most 500 rules, so no row can be added."});
    // The label names the last row in full.
    d.m_grid.GetGrid()->SetCurrentRow(kTamMaxRows - 1);
    // The handler is called by hand after the row is set in code, so that the label is brought up
    // to date.
    d.OnCurrentCellChangedGrid1675(0);
    CString label;
    d.GetDlgItemText(IDC_TAM_COMMENT_LABEL, label);
    EXPECT_EQ(label, CString(u"Comment (Row 500)"));
    // "Comment (Row 500)" is the longest form of the label, so a width that holds it holds the
    // shorter ones.
    EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
    Close(d);
}

// A move takes two steps: the button asks and, on Yes, sets m_movePending; the next click in the
// grid then names the target row and ends the move. Delete asks once and acts at once.
TEST_F(TenseAspectMoodDlgTest, MoveRowTakesItsCommentAlongAndDeleteAsksFirst)
{
    StoreThreeRules();
    Dlg& d = OpenFromTree(1);
    CGridDriver grid(d.m_grid);
    grid.Click(0, 1);
    m_script.AnswerMessageBox(IDNO);
    CTestScript::Click(d, IDC_TAM_MOVE_ROW);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Do you want to move row 1?"));
    EXPECT_FALSE(d.m_movePending);
    m_script.AnswerMessageBox(IDYES);
    CTestScript::Click(d, IDC_TAM_MOVE_ROW);
    // Onto the last row: to the end; the click on its Status cell ticks nothing.
    grid.Click(2, 0);
    EXPECT_FALSE(d.m_movePending);
    // Taking row 0 out and putting it at the end turns a, b, c into b, c, a: the rows between move
    // up by one.
    EXPECT_EQ(Stored(1, 0).comment, CString(u"  rule b"));
    EXPECT_EQ(Stored(1, 1).comment, CString(u"  rule c"));
    EXPECT_EQ(Stored(1, 2).comment, CString(u"  rule a"));
    // The target was clicked in its Status column, which would normally switch a rule off, so all
    // three are checked to be still on.
    for (int r = 0; r < 3; ++r)
        EXPECT_NE(Stored(1, r).status, 0) << r;
    // The grid still selects the first row, now rule b: the box shows its
    // comment, and what is typed there is stored with it.
    CString comment, label;
    d.m_commentBox.GetText(comment, 1200);
    EXPECT_EQ(comment, CString(u"  rule b"));
    d.GetDlgItemText(IDC_TAM_COMMENT_LABEL, label);
    EXPECT_EQ(label, CString(u"Comment (Row 1)"));
    d.m_commentBox.SetFocus();
    // Puts the caret at the end, so the typed letter follows "rule b" instead of replacing a
    // selection.
    d.m_commentBox.SetSel(-1, -1);
    TypingInBoxes::Type(d, "x");
    // The table is read with SQL here, past the document's getters. It shows that the IDs follow
    // the new order and that the typed "x" went to rule b and not to rule a, which had been in
    // that row.
    EXPECT_EQ(TreeAndRows::Column(m_folder.Path() + u"/English.mdb",
                                  u"SELECT Comment FROM Rules_TenseAspectMood ORDER BY ID"),
              (std::vector<CString>{u"  rule bx", u"  rule c", u"  rule a"}));
    m_script.AnswerMessageBox(IDNO);
    CTestScript::Click(d, IDC_TAM_MOVE_ROW);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Do you want to move row 1?"));

    // Row 1 holds rule c by now. Once it is deleted, rule a closes the gap and is read back from
    // row 1.
    grid.Click(1, 1);
    m_script.AnswerMessageBox(IDYES);
    grid.Key(Qt::Key_Delete);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Are you sure you want to delete this row?"));
    EXPECT_EQ(StoredCount(1), 2);
    EXPECT_EQ(Rows(d), 2);
    EXPECT_EQ(Stored(1, 1).comment, CString(u"  rule a"));
    Close(d);
}

// Both names are environment variables shared by the two tests below. The child runs only when the
// first is set; the second is the one handed over for the report.
constexpr const char* MoveKillAt = "ZARN_TEST_TAM_MOVE_KILL_AT";
constexpr const char* MoveReport = "ZARN_TEST_TAM_MOVE_REPORT";

// The rules of the table as stored, one "comment status" a line.
std::string StoredMoveRules(const std::string& folder)
{
    // Reads the database file by its path and not through m_doc, so it also works when the process
    // that opened the project has been killed.
    return killed_child::Query(folder + "/English.mdb",
        "SELECT Comment || ' ' || Status FROM Rules_TenseAspectMood ORDER BY rowid");
}

// The child's half (the parent's below): eight rules, the first moved to
// the end, counting (and at the chosen one dying at) the project's changes.
TEST_F(TenseAspectMoodDlgTest, MoveKilledChild)
{
    // In an ordinary run the variable is not set and the test is skipped, since it is meant to die
    // halfway.
    if (!std::getenv(MoveKillAt))
        GTEST_SKIP() << "run by the test below";
    // The status alternates 0, 1, 0, 1 along the eight rules, so a status that stayed at its old
    // row while the comment moved would change the text that is compared.
    for (int r = 0; r < 8; ++r)
        m_doc->WriteTenseAspectMoodRule(r, TamInput(u"P", u"", u""), u".,",
            u"  rule " + CString(static_cast<char16_t>(u'a' + r)), u"", r % 2);
    Dlg& d = OpenFromTree(1);
    CGridDriver grid(d.m_grid);
    grid.Click(0, 1);
    m_script.AnswerMessageBox(IDYES);
    CTestScript::Click(d, IDC_TAM_MOVE_ROW);
    // Opened before the watching starts, because the watch needs the connection handle of
    // CurrentDatabase.
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    // Only the click on the target row runs under the watch. Writing the eight rules and answering
    // the question come before it, so their changes are not counted. Row 7 is the last of the
    // eight, so the first rule goes to the end.
    killed_child::RunWatched(MoveKillAt, MoveReport, m_folder.Path().ToUtf8(),
        m_doc->CurrentDatabase->Connection().Handle(), &StoredMoveRules, [&] { grid.Click(7, 0); });
}

// A move killed at any change leaves the rules in their old order or in
// the new, each rule once.
TEST(TenseAspectMoodMove, AKillLeavesTheOldOrderOrTheNew)
{
    // A child process has the variable set, and returning here keeps it from starting children of
    // its own.
    if (std::getenv(MoveKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "TenseAspectMoodDlgTest.MoveKilledChild", MoveKillAt, MoveReport, 12, &StoredMoveRules);
    // rfind with position 0 can match only at the start, so this says that rule b is now first.
    // The blank after "b" parts the comment from the status.
    EXPECT_EQ(whole.after.rfind("  rule b ", 0), 0u) << whole.after;
    EXPECT_NE(whole.after.find("  rule a "), std::string::npos) << whole.after;
}

// Another project's rules are read only: a move asks and reorders the grid
// as in the project's own rules, and stores nothing; Delete does nothing.
TEST_F(TenseAspectMoodDlgTest, AnotherProjectsRulesAreReadOnlyAndAMoveReordersOnlyTheGrid)
{
    StoreThreeRules();
    // The window is made directly and not from the tree, and is given In.language. The language is
    // the current one, so that Stored() reads the very rules that must stay as they are.
    std::unique_ptr<COpenedWindow> window = CWindowOpeners::Make(OpenerWindow::TenseAspectMood);
    ASSERT_TRUE(window);
    window->In.doc = m_doc.get();
    window->In.mode = 1;
    window->In.language = m_doc->CurrentLanguage;
    // The In values are filled in before Create, which builds the window from them.
    ASSERT_TRUE(window->Create(View()));
    Dlg& d = *dynamic_cast<Dlg*>(window->Window());
    CGridDriver grid(d.m_grid);
    grid.Click(0, 1);
    // The value goes into the grid alone. It also marks the row: after the move, "Future" has to
    // turn up in row 2.
    Choose(d, 0, 1, u"Future");
    grid.Click(0, 0);
    m_script.AnswerMessageBox(IDYES);
    CTestScript::Click(d, IDC_TAM_MOVE_ROW);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Do you want to move row 1?"));
    EXPECT_TRUE(d.m_movePending);
    grid.Click(2, 0);
    EXPECT_FALSE(d.m_movePending);
    EXPECT_EQ(Cell(d, 2, 1), CString(u"Future"));
    CString comment;
    d.m_commentBox.GetText(comment, 1200);
    // The box follows the grid's new order and shows rule b for the first row, while the project
    // below still has rule a there.
    EXPECT_EQ(comment, CString(u"  rule b"));
    EXPECT_EQ(Stored(1, 0).comment, CString(u"  rule a"));
    EXPECT_EQ(Stored(1, 2).comment, CString(u"  rule c"));
    grid.Click(0, 1);
    grid.Key(Qt::Key_Delete);
    EXPECT_EQ(StoredCount(1), 3);
    EXPECT_EQ(Stored(1, 0).input, TamInput(u"P", u"", u""));
    // Status was clicked earlier in this window, so this shows that the click did not reach the
    // project either.
    EXPECT_NE(Stored(1, 0).status, 0);
    EXPECT_FALSE(d.m_changed);
    // Close() is no use here, as it checks the view's own m_tenseAspectMoodDlg, which did not open
    // this window.
    window->DestroyWindow();
}

TEST_F(TenseAspectMoodDlgTest, IncludedFeaturesAddAColumnButNeverOneForTheOutputFeatures)
{
    // The rule has an aspect, "C", so that switching Aspect off below has a stored value to
    // remove.
    m_doc->WriteTenseAspectMoodRule(0, TamInput(u"P", u"C", u""), u".,", u"  ", u"", 1);
    Dlg& d = OpenFromTree(1);
    // The handler is set before the click because the picker is modal and runs inside it. Row n of
    // the picker stands for feature n + 1, so row 6 is feature 7.
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& picker) {
        EXPECT_EQ(picker.Mode, 8);
        CDataGrid* grid = picker.m_grid.GetGrid();
        grid->SetCellValue(1, 0, u"0");  // Aspect off
        grid->SetCellValue(3, 0, u"1");  // Reflexivity on
        grid->SetCellValue(6, 0, u"1");  // verb feature 7, the output
        CTestScript::Click(picker, IDOK);
    });
    CTestScript::Click(d, IDC_TAM_INCLUDED_FEATURES);
    // One digit per feature: Time on, Aspect off, Mood on, Reflexivity on. The seventh stays 0
    // although its row was ticked, because an output feature cannot be an input as well.
    EXPECT_EQ(m_doc->GetIncludedFeatures(0, CString()).Left(10), CString(u"1011000000"));
    EXPECT_EQ(Headings(d), (std::vector<CString>{u"Status", u"Time", u"Mood", u"Reflexivity",
                                                 m_doc->GetFeatureName(2, 7, FALSE, CString())}));
    EXPECT_EQ(Cell(d, 0, 1), CString(u"Present"));
    // The stored aspect lost its column and went from the row.
    // (The picker writes a digit for every feature the project has.)
    const CString input = Stored(1, 0).input;
    // "P" and its comma are followed at once by the comma of the empty aspect slot; with the
    // aspect kept, the text would start "P,C".
    EXPECT_EQ(input.Left(3), CString(u"P,,"));
    EXPECT_EQ(input.Find(u'C'), -1);
    // Cancel in the picker changes nothing.
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& picker) {
        CTestScript::Click(picker, IDCANCEL);
    });
    CTestScript::Click(d, IDC_TAM_INCLUDED_FEATURES);
    // Five columns are Status, three inputs and the output, the same as after the OK above.
    EXPECT_EQ(Columns(d), 5);
    Close(d);
}

TEST_F(TenseAspectMoodDlgTest, FeatureSetRebuildsTheColumnsOnlyAfterOk)
{
    Dlg& d = OpenFromTree(1);
    // The features as the edit left them: only Time is an input now.
    INT_PTR answer = IDCANCEL;
    // This takes the place of the real feature set window. It returns the captured answer by
    // reference, so one opener serves both clicks. The features change on either answer, which
    // leaves the returned IDOK as the one thing that can cause the rebuild.
    CScriptedOpener featureSet(OpenerWindow::FeatureSet, [&](COpenedWindow& w, CWnd*) {
        EXPECT_EQ(w.In.doc, m_doc.get());
        m_doc->SetIncludedFeatures(0, u"1000000000000000^000000^00000000000000000000000");
        return answer;
    });
    CTestScript::Click(d, IDC_TAM_FEATURE_SET);
    EXPECT_EQ(Columns(d), 5) << "Cancel rebuilds nothing";
    answer = IDOK;
    CTestScript::Click(d, IDC_TAM_FEATURE_SET);
    EXPECT_EQ(Headings(d), (std::vector<CString>{u"Status", u"Time", m_doc->GetFeatureName(2, 7, FALSE, CString())}));
    EXPECT_EQ(featureSet.Calls.size(), 2u);
    Close(d);
}

TEST_F(TenseAspectMoodDlgTest, TheWheelScrollsByOneTenOrFortyRowsAndNeverPastTheLastRow)
{
    // One call of WheelTarget: the first row shown, the number of rows, the wheel's delta and the
    // row that should come first afterwards. A negative delta moves down the table.
    struct Case {
        long top, rows;
        short delta;
        long expected;
    };
    // A delta of 120 means one row, 240 ten and 360 forty. Results stay between 0 and the last
    // row: 45 + 10 is cut to 49 and 5 - 10 to 0. Where forty would run over an end, the step is
    // twenty: 20 goes to 40 and 30 goes back to 10. A table without rows gives 0.
    const Case cases[] = {
        {0, 50, -120, 1},  {0, 50, -360, 40}, {20, 50, -360, 40}, {45, 50, -240, 49}, {30, 50, 360, 10},
        {5, 50, 240, 0},   {0, 50, 120, 0},   {49, 50, -120, 49}, {0, 1, -120, 0},    {0, 0, -120, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dlg::WheelTarget(c.top, c.rows, c.delta), c.expected) << c.top << " " << c.delta;
    Dlg& d = OpenFromTree(1);
    d.m_grid.GetGrid()->SetRowCount(50);
    // The delta travels in the high word of wParam. The cast keeps -360 as the 16-bit pattern
    // 65176, which reads as -360 again when taken as a signed short.
    d.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-360)), 0);
    EXPECT_EQ(d.m_grid.GetRows().GetProp19(2), 40);
    Close(d);
}

TEST_F(TenseAspectMoodDlgTest, TheCommentKeepsItsLeadAndTheReferenceGoesInAsItsOwnRun)
{
    StoreThreeRules();
    m_doc->SetTargetFontName(u"Times New Roman", FALSE);
    Dlg& d = OpenFromTree(1);
    CGridDriver(d.m_grid).Click(0, 1);
    // This replaces the whole text of the box, the two leading blanks included, so the window has
    // to put them back before storing.
    CTestScript::SetText(d, IDC_TAM_COMMENT, u"z");
    EXPECT_EQ(Stored(1, 0).comment, CString(u"  z")) << "one letter typed over the blanks goes behind them";
    d.OnInsertCurrentReference();
    const StoredRule r = Stored(1, 0);
    // The reference brings two blanks on either side: 3 characters of "  z" and 12 of "  Ruth 1:1
    // " make 15.
    EXPECT_EQ(r.comment, CString(u"  z  Ruth 1:1  "));
    CString runs;
    runs.Format(u"%d,%d", r.comment.GetLength(), r.comment.GetLength());
    // The expected pair is "15,15", the last character of the comment. With SortingUnicodeFontType
    // at 2 no font positions are stored at all.
    EXPECT_EQ(r.fonts, m_doc->SortingUnicodeFontType == 2 ? CString() : runs);
    Close(d);
}

TEST_F(TenseAspectMoodDlgTest, AltTypesInTheTargetFontAndTheMenuComesOnlyAfterARightClickInTheBox)
{
    StoreThreeRules();
    m_doc->SetTargetFontName(u"Times New Roman", FALSE);
    Dlg& d = OpenFromTree(1);
    CGridDriver(d.m_grid).Click(2, 1);
    CTestScript::Focus(d, IDC_TAM_COMMENT);
    d.m_commentBox.SetSel(-1, -1);
    // Alt works as a switch: one press turns typing in the target font on, the next turns it off.
    CTestScript::PressKey(d, VK_MENU);
    EXPECT_TRUE(d.m_targetFontTyping);
    TypingInBoxes::Type(d, "abc");
    EXPECT_EQ(Stored(1, 2).comment, CString(u"  rule cabc"));
    // "  rule c" is 8 characters long, so the three typed letters are characters 9 to 11.
    EXPECT_EQ(Stored(1, 2).fonts, CString(u"9,11"));
    CTestScript::PressKey(d, VK_MENU);
    EXPECT_FALSE(d.m_targetFontTyping);
    // Everything deleted: the two blanks stay and are stored.
    d.m_commentBox.SetSel(0, -1);
    CTestScript::PressKey(d, VK_DELETE);
    EXPECT_EQ(Stored(1, 2).comment, CString(u"  "));
    // From the keyboard the menu is not shown; after a right click in the box it is.
    const std::size_t shown = m_script.MenusShown().size();
    // The message is sent without a right click before it. The number of menus shown must stay the
    // same, since the window opens the menu only after such a click.
    d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.m_commentBox.GetSafeHwnd()), 0);
    EXPECT_EQ(m_script.MenusShown().size(), shown);
    TypingInBoxes::RightClick(d.m_commentBox);
    // The choice is set up before the message that opens the menu, because the menu asks for it
    // while it is open.
    m_script.AnswerContextMenu(ID_INSERT_CURRENT_REFERENCE);
    d.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(d.m_commentBox.GetSafeHwnd()), 0);
    // Runs waiting messages, so that a command posted by the menu is carried out before the
    // checks.
    AfxPumpMessages();
    ASSERT_EQ(m_script.MenusShown().size(), shown + 1);
    EXPECT_FALSE(m_script.MenusShown()[shown][0].enabled) << "no Word document is named for the text";
    // The comment was just its two blanks, and these are not doubled: the result has two in front,
    // not four.
    EXPECT_EQ(Stored(1, 2).comment, CString(u"  Ruth 1:1  "));
    Close(d);
}

TEST_F(TenseAspectMoodDlgTest, TheSourceTextColumnStoresMinusOneWhenEmptyAndIsTakenOutOfTheRows)
{
    // The first two groups are empty. In the third, the fourth and fifth slots hold N and R, the
    // speaker and the listener. What follows a further "^" is the source text.
    const CString clauseInput = u"^^,,,N,R,,,,,,,,,,,,,,,,,,,";
    // The first rule names source text 3 and the second none, so the two cases can be followed
    // side by side.
    m_doc->SaveSpeechStyleRule(0, clauseInput + u"^3", u",,,,,,,,F,", u"  ", u"", 1);
    m_doc->SaveSpeechStyleRule(1, clauseInput + u"^", u",,,,,,,,F,", u"  ", u"", 1);
    m_doc->SetFlagProperty(13, 0);
    Dlg& d = OpenFromTree(2);
    CTestScript::SetCheck(d, IDC_TAM_SOURCE_TEXT_COLUMN, true);
    ASSERT_EQ(Headings(d)[static_cast<std::size_t>(Columns(d) - 2)], CString(u"Source Text"));
    // The column is put in just before the output, hence Columns - 2. The stored 3 is shown by its
    // name.
    EXPECT_EQ(Cell(d, 0, Columns(d) - 2), CString(u"Missions Documents"));
    EXPECT_EQ(m_doc->SpeechStyleRulesIncludeSourceText, 1);
    // Choosing the speaker the row already has is enough to store it again, now with the source
    // text column in place.
    Choose(d, 1, 1, u"Narrator");
    // With the column shown, an empty source text is written as -1, so the part after the last "^"
    // is not left blank.
    EXPECT_EQ(Stored(2, 1).input.Right(3), CString(u"^-1"));
    CTestScript::SetCheck(d, IDC_TAM_SOURCE_TEXT_COLUMN, false);
    // Taking the column away clears both the 3 and the -1 from the stored rules, which end in a
    // bare "^" again.
    EXPECT_EQ(Stored(2, 0).input.Right(2), CString(u",^"));
    EXPECT_EQ(Stored(2, 1).input.Right(2), CString(u",^"));
    EXPECT_EQ(Columns(d), 5);
    Close(d);
}

TEST_F(TenseAspectMoodDlgTest, Screenshot)
{
    StoreThreeRules();
    Dlg& d = OpenFromTree(1);
    CGridDriver(d.m_grid).Click(1, 1);
    // The image is written for a person to look at; the two checks after it are what can fail on a
    // bad layout or a cut caption.
    EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/grammar-builder/tense-aspect-mood.png"));
    EXPECT_EQ(LayoutProblems(d), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
    Close(d);
    // Saved before the speech table opens, so that the picture shows a filled row with source text
    // 4.
    m_doc->SaveSpeechStyleRule(0, u"^^,,,C,C,,,,,,,,,,,,,,,,,,,^4", u"P,", u"  Ruth 1:2", u"", 1);
    m_doc->SetFlagProperty(13, 1);
    Dlg& speech = OpenFromTree(2);
    // Its columns fit, so no horizontal scroll bar shows, not even for a moment.
    auto* table = qobject_cast<QAbstractScrollArea*>(speech.m_grid.GetWidget());
    ASSERT_NE(table, nullptr);
    // Status, three inputs, Source Text and the output make six, one more than with the flag at 0.
    EXPECT_EQ(Columns(speech), 6);
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(
        CTestScript::SaveScreenshot(speech, CTestEnvironment::OutputFolder() + u"/grammar-builder/speech-style-rules.png"));
    EXPECT_EQ(LayoutProblems(speech), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(speech), std::vector<std::string>{});
    Close(speech);
}

TEST_F(TenseAspectMoodDlgTest, CloseStopsTheSpeechSituationSearchBetweenVerses)
{
    m_doc->SetFlagProperty(13, 0);
    Dlg& d = OpenFromTree(2);
    // The answers are set up in the order the search needs them: Yes to its question, the range,
    // then OK to the reminder at the end.
    m_script.AnswerMessageBox(IDYES);
    m_script.OnDialogOnce<CStartEndBookDlg>([](CStartEndBookDlg& r) {
        r.StartBook = r.EndBook = 8;
        r.StartChapter = r.EndChapter = 1;
        r.StartVerse = 1;
        r.EndVerse = 5;
        r.EndDialog(IDOK);
    });
    m_script.AnswerMessageBox(IDOK);
    // The search handles messages as it runs, which is when the press gets through. Two pumps let
    // it reach verse 2 of the five.
    m_script.PressCancelAfterPumps(2);
    CTestScript::Click(d, IDC_TAM_SEARCH_SITUATIONS);
    // The words of the last verse loaded stay in the document, so they show how far the search
    // came.
    EXPECT_EQ(m_doc->TranslationSourceWords[2], CString(u"name")) << "the search stopped after verse 2";
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Please remember to turn your default Speech rules back on now."));
    // The press ended the search but not the window, so Close is still needed.
    EXPECT_TRUE(d.GetSafeHwnd());
    Close(d);
}


// The speech situation search over the demo passage, through the rule
// table's button and the dialogs it opens.
class SpeechSituationSearchTest : public TenseAspectMoodDlgTest {
protected:
    // The analyses are saved before a test opens the window, so a search finds them. In the clause
    // codes the fourth, fifth and sixth letters are speaker, listener and salience: "CCN" for
    // verses 2 and 3, "CCP" for verse 4. Verse 4 is therefore a different situation, while verse 3
    // repeats verse 2.
    void SetUp() override
    {
        TenseAspectMoodDlgTest::SetUp();
        m_doc->SetFlagProperty(13, 0);
        // Verses 2 and 3 quote a character speaking to a character; verse 4
        // does so at the peak of the story; verse 5 stays narration.
        for (auto [verse, clause] : {std::pair{2, u"IDpCCNNNNNNNNNNNNNN"}, std::pair{3, u"IDpCCNNNNNNNNNNNNNN"},
                                     std::pair{4, u"IDpCCPNNNNNNNNNNNNN"}})
            ASSERT_TRUE(m_doc->SaveAnalyzedVerse(8, 1, verse, 4, Quotation(clause), FALSE));
    }
    static CString Quotation(const CString& clause)
    {
        // The rest of the verse is the same each time, so the verses differ in nothing but the
        // clause codes put in after "c-".
        return u"~\\wd ~\\tg c-" + clause + u".............~\\lu {~\\wd ~\\tg v-S.....~\\lu (~\\wd die~\\tg "
               u"V-1ArUINAN...........~\\lu die~\\wd ~\\tg ~\\lu )~\\wd ~\\tg .-~\\lu .~\\wd ~\\tg ~\\lu }~|";
    }
    void ChooseRange(int startVerse, int endVerse)
    {
        // The handler runs later, when the range dialog opens, so it captures the verses by value;
        // references to the parameters would be dead by then. It serves one dialog, so each search
        // needs its own call.
        m_script.OnDialogOnce<CStartEndBookDlg>([=](CStartEndBookDlg& r) {
            r.StartBook = r.EndBook = 8;
            r.StartChapter = r.EndChapter = 1;
            r.StartVerse = startVerse;
            r.EndVerse = endVerse;
            r.EndDialog(IDOK);
        });
    }
    static const CString Question;
};

const CString SpeechSituationSearchTest::Question =
    u"Do you want to search for Speech situations now?  Generally before searching for Speech situations, you "
    u"should first turn off your default Speech Style rules.  If you've already done that and want to proceed with "
    u"the search, click Yes below.  If you haven't turned off your default rules and want to do that now, click No.";

TEST_F(SpeechSituationSearchTest, ANewRuleIsAppendedWithItsReferenceAndCoversTheSameSituationLater)
{
    Dlg& d = OpenFromTree(2);
    // Both answers are tied to the text of their message.
    m_script.AnswerMessageBox(Question, IDYES);
    m_script.AnswerMessageBox(u"Please remember to turn your default Speech rules back on now.", IDOK);
    ChooseRange(1, 5);
    std::vector<CString> offered;
    int shown = 0;
    // OnDialog is used here instead of OnDialogOnce because the same handler has to answer for
    // each situation offered; shown tells the first from the next.
    m_script.OnDialog<CNewSpeechSituationDlg>([&](CNewSpeechSituationDlg& s) {
        ++shown;
        offered.push_back(s.Situation);
        EXPECT_FALSE(s.Reference.IsEmpty());
        CDataGrid* grid = s.Grid.GetGrid();
        const long last = grid->GetColumnCount() - 1;
        EXPECT_EQ(grid->GetColumnHeading(last), m_doc->GetFeatureName(105, 9, FALSE, CString()));
        if (shown == 1) {
            EXPECT_TRUE(CTestScript::SaveScreenshot(
                s, CTestEnvironment::OutputFolder() + u"/grammar-builder/new-speech-situation.png"));
            EXPECT_EQ(LayoutProblems(s), std::vector<std::string>{});
            EXPECT_EQ(CaptionsThatDoNotFit(s), std::vector<std::string>{});
            // A new rule with no speech style is refused; then one is chosen.
            CTestScript::Click(s, IDC_NSS_NEW_RULE);
            // The refusal is a message box of its own and needs an answer. The dialog has to stay
            // open afterwards, so that the style can still be given.
            m_script.AnswerMessageBox(IDOK);
            CTestScript::Click(s, IDOK);
            EXPECT_FALSE(s.IsEnded());
            EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Please specify a value for the Speech Style."));
            grid->SetCellValue(0, last, grid->GetColumnChoices(last).front());
            s.OnCellChangedGrid1675(0, last);
            // HandledBy starts at 0 and is 1 once a new rule is chosen.
            EXPECT_EQ(s.HandledBy, 1);
        }
        // The first time this stores the new rule; the second time nothing was chosen, so no rule
        // is made.
        CTestScript::Click(s, IDOK);
    });
    CTestScript::Click(d, IDC_TAM_SEARCH_SITUATIONS);
    ASSERT_EQ(shown, 2) << "verse 3 is covered by the rule made in verse 2";
    // The situations offered all differ: one covered by the new rule or given
    // to a default rule is not offered again.
    for (std::size_t i = 0; i < offered.size(); ++i)
        for (std::size_t j = i + 1; j < offered.size(); ++j)
            EXPECT_NE(offered[i], offered[j]);
    // Two situations were offered but one rule came of them, as the second was accepted without a
    // new rule.
    ASSERT_EQ(StoredCount(2), 1);
    const StoredRule rule = Stored(2, 0);
    EXPECT_EQ(rule.comment, CString(u"  Ruth 1:2"));
    // A rule made by the search is stored on, unlike the first row typed into an empty table.
    EXPECT_NE(rule.status, 0);
    EXPECT_EQ(rule.output.GetLength(), 2);
    // The new rule takes the place of the blank row that an empty table shows; otherwise there
    // would be two rows.
    EXPECT_EQ(Rows(d), 1);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Please remember to turn your default Speech rules back on now."));
    Close(d);
}

TEST_F(SpeechSituationSearchTest, ARuleMadeInTheTableChangesTheVerseTheGeneratorPreparesNext)
{
    Dlg& d = OpenFromTree(2);
    // The output is the last column, whatever inputs stand before it.
    const long style = Columns(d) - 1;
    // The empty table's first row: spoken by a character, polite, and
    // switched on by a click on its Status.
    Choose(d, 0, 1, u"Character");
    Choose(d, 0, style, u"Polite");
    // The first row of an empty table is stored off, so without the click that follows the rule
    // would not act on the verse.
    EXPECT_EQ(Stored(2, 0).status, 0);
    CGridDriver(d.m_grid).Click(0, 0);
    EXPECT_NE(Stored(2, 0).status, 0);
    Close(d);
    LoadDemoVerse(View(), 2);
    const CString clause = m_doc->TranslationFeatures[0];
    ASSERT_EQ(clause.Left(2), CString(u"c-"));
    // Mid skips the "c-". The ninth letter is the speech style: the verse was saved with N there,
    // and the rule for a speaking character makes it P.
    EXPECT_EQ(clause.Mid(2, 9), CString(u"IDpCCNNNP"));
    // Narration keeps its politeness.
    LoadDemoVerse(View(), 5);
    // Verse 5 has 0 as its speaker, so a rule for Character does not match and the ninth letter
    // stays N.
    EXPECT_EQ(m_doc->TranslationFeatures[0].Mid(2, 9), CString(u"IDp00NNNN"));
}

TEST_F(SpeechSituationSearchTest, CancelSearchStoresNothingAndARangeEndingBeforeItsStartIsRefused)
{
    Dlg& d = OpenFromTree(2);
    m_script.AnswerMessageBox(Question, IDYES);
    m_script.AnswerMessageBox(u"Please remember to turn your default Speech rules back on now.", IDOK);
    ChooseRange(1, 5);
    int shown = 0;
    // Cancel on the first situation has to end the whole search: the same range offers two in the
    // test above, but here the count stays at 1.
    m_script.OnDialogOnce<CNewSpeechSituationDlg>([&](CNewSpeechSituationDlg& s) {
        ++shown;
        CTestScript::Click(s, IDCANCEL);
    });
    CTestScript::Click(d, IDC_TAM_SEARCH_SITUATIONS);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(StoredCount(2), 0);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Please remember to turn your default Speech rules back on now."));

    // Cleared so that the full list compared below holds this search's messages alone.
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    ChooseRange(5, 2);
    CTestScript::Click(d, IDC_TAM_SEARCH_SITUATIONS);
    // The range is checked before any verse is read, so the reminder that ends a search does not
    // appear.
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{Question, u"The range ends before it starts.  Please choose an end verse that "
                                              u"comes after the start verse."}));
    // No to the question changes nothing and says nothing more.
    m_script.ClearMessages();
    m_script.AnswerMessageBox(Question, IDNO);
    CTestScript::Click(d, IDC_TAM_SEARCH_SITUATIONS);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{Question});
    Close(d);
}

TEST_F(SpeechSituationSearchTest, TheDialogBuildsARuleFromItsRowAndLongVersesDoNotBlockOk)
{
    // The dialog is run without the rule table or a search, so what it makes of Situation can be
    // checked exactly.
    CNewSpeechSituationDlg s;
    s.Document = m_doc.get();
    s.AddSourceTextColumn = TRUE;
    // Speaker Narrator, Listener Reader, Salience Normal, and a speech style letter the row does not show.
    s.Situation = CString(u',', 16) + u"^" + CString(u',', 6) + u"^,,,N,R,N,,,F," + CString(u',', 14);
    s.Reference = u"Ruth 1:1";
    // A text this long checks that the verse box does not keep OK from working.
    s.VerseText = CString(u'x', 1500);
    CString style;
    m_script.OnDialogOnce<CNewSpeechSituationDlg>([&](CNewSpeechSituationDlg& dlg) {
        CDataGrid* grid = dlg.Grid.GetGrid();
        // Speaker, Listener, Salience, Source Text and the style make five. There is no Status
        // column here, so the speaker is column 0.
        ASSERT_EQ(grid->GetColumnCount(), 5);
        EXPECT_EQ(grid->GetCellValue(0, 0), CString(u"Narrator"));
        EXPECT_EQ(grid->GetCellValue(0, 1), CString(u"Reader"));
        EXPECT_EQ(grid->GetColumnHeading(3), CString(u"Source Text"));
        EXPECT_EQ(dlg.HandledBy, 0);
        // Listener left open, the Bible chosen, a style given.
        grid->SetCellValue(0, 1, CString());
        // An emptied cell means that the rule takes any listener; the handler is told so that the
        // edit counts.
        dlg.OnCellChangedGrid1675(0, 1);
        grid->SetCellValue(0, 3, u"Bible");
        style = grid->GetColumnChoices(4).back();
        grid->SetCellValue(0, 4, style);
        // Source text and style were put in the grid without calling the handler, so OK has to
        // read them from the cells.
        CTestScript::Click(dlg, IDOK);
        EXPECT_TRUE(dlg.IsEnded());
    });
    ASSERT_EQ(s.DoModal(), IDOK);
    const CString code(m_doc->GetFeatureValueCode(105, 9, style, FALSE));
    // The listener's R and the F that had no column are gone, and the third group still has 23
    // slots: six up to the salience and 17 more. Then come "^4" for the Bible, the "~!~" that
    // parts input from output, and the style's code with its comma.
    EXPECT_EQ(s.Situation, CString(u',', 16) + u"^" + CString(u',', 6) + u"^,,,N,,N," + CString(u',', 17) + u"^4~!~" +
                               code + u",");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
