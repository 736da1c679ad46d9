// The Vocabulary Expressions dialog, opened through its opener key on the
// demo project.
#include "views/Quiz/VocabularyQuizExpressionsDlg.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "openers/WindowOpeners.h"
#include "platform/grid/DataGridImpl.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "views/Quiz/QuizWindows.h"

namespace {
namespace ZARN_UNITY_ID {

// Opens the dialog the way the program does, through the opener table, and reads results back from
// both the grid and the document. Comparing the two is what shows that a change on screen was
// really stored.
class VocabularyQuizExpressionsTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        RegisterQuizWindows();
        OpenWithCommand(0);
    }
    void TearDown() override
    {
        // The opener table is not part of the fixture, so the entry made in SetUp has to be taken
        // out again or it would outlast this test.
        MainViewTest::TearDown();
        CWindowOpeners::Unregister(OpenerWindow::VocabularyQuizExpressions);
    }
    // Runs the dialog on `topic` with `act` as the person.
    void Run(int topic, std::function<void(CVocabularyQuizExpressionsDlg&)> act)
    {
        // The handler is set before RunModal, which returns only once the dialog has closed. An
        // ASSERT failing inside `act` leaves just `act`, so OK is still clicked and the run ends.
        m_script.OnDialogOnce<CVocabularyQuizExpressionsDlg>([act](CVocabularyQuizExpressionsDlg& dlg) {
            act(dlg);
            CTestScript::Click(dlg, IDOK);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = topic;
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::VocabularyQuizExpressions, in, out, nullptr), IDOK);
    }
    static CString Cell(CVocabularyQuizExpressionsDlg& dlg, long row, long column)
    {
        // Marks and levels are compared as text too, so a mark that is on reads "1" and one that
        // is off reads "0".
        return dlg.Grid.GetCells().GetItem(row, column).GetValue().bstrVal;
    }
    static void ChooseDifficulty(CVocabularyQuizExpressionsDlg& dlg, long row, long column, const CString& value)
    {
        // The cell is made current first because F2 acts on the current cell. The value is then
        // put in while the edit is open, and Return commits it.
        dlg.Grid.GetCurrentCell().SetRow(row);
        dlg.Grid.GetCurrentCell().SetColumn(column);
        CGridDriver person(dlg.Grid);
        person.Key(Qt::Key_F2);
        dlg.Grid.GetCurrentCell().SetEditValue(CDatatblValue(value));
        person.Key(Qt::Key_Return);
    }
    // The store reads a Yes/No mark as its stored -1: 1 here.
    struct Marks {
        int askTarget = 0, askGloss = 0, difficultTarget = 0, difficultGloss = 0, askAudio = 0, difficultAudio = 0;
        Marks& Flags()
        {
            // Only the three ask marks are folded to 0 or 1. The difficulties are levels from 0 to
            // 5 and must keep their numbers.
            for (int* mark : {&askTarget, &askGloss, &askAudio})
                *mark = *mark != 0;
            return *this;
        }
    };
    Marks NounMarks(int row)
    {
        Marks m;
        // The quiz calls count categories from 0 and the lexicon from 1, so category 0 here is the
        // same list as TargetLexicon.Get(1).
        m_doc->GetQuizLexiconEntry(0, row, m.askTarget, m.askGloss, m.difficultTarget, m.difficultGloss, m.askAudio,
            m.difficultAudio);
        return m.Flags();
    }
    // `row` is the place in the store, not the row on screen; the two differ once the grid is
    // sorted.
    Marks ExpressionMarks(int row, CString* target = nullptr)
    {
        Marks m;
        CString t, g;
        m_doc->GetQuizExpression(row, t, g, m.askTarget, m.askGloss, m.difficultTarget, m.difficultGloss, m.askAudio,
            m.difficultAudio);
        if (target)
            *target = t;
        return m.Flags();
    }
};

TEST_F(VocabularyQuizExpressionsTest, NounsShowTheirMarksAndEveryChangeIsStored)
{
    const int nouns = m_doc->TargetLexicon.Get(1)->Count;
    // The steps below touch rows 0 to 2, so fewer than three nouns would make them meaningless.
    ASSERT_GE(nouns, 3);
    Run(0, [&](CVocabularyQuizExpressionsDlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Vocabulary Expressions"));
        ASSERT_EQ(dlg.Grid.GetRows().GetCount(), nouns);
        EXPECT_EQ(dlg.Grid.GetColumns().GetItem(0).GetHeading(), CString(u"Difficulty"));
        EXPECT_EQ(Cell(dlg, 0, 1), CString(u"1"));  // never stored: asked
        // A root holds several forms parted by bars, and the cell shows only what stands before
        // the first.
        EXPECT_EQ(Cell(dlg, 0, 2), m_doc->TargetLexicon.Get(1)->Roots[0].Left(
                                        m_doc->TargetLexicon.Get(1)->Roots[0].Find(u'|')));
        // These controls belong to the expressions topic and stay hidden for a word category.
        for (int id : {IDC_QUIZ_NEW_EXPRESSION, IDC_QUIZ_COPY_TO_CATEGORY, IDC_QUIZ_SORT_ENTERED})
            EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowVisible()) << id;
        // The dialog draws the target and gloss cells itself, in the target
        // font and Arial 10 point; the grid draws the others and the headings.
        LOGFONT arial{}, target{};
        dlg.ArialFont.GetLogFont(&arial);
        dlg.TargetFont.GetLogFont(&target);
        EXPECT_EQ(CString(arial.lfFaceName), u"Arial");
        // Ten points at 96 dots to the inch is 10 * 96 / 72, about 13 pixels; the minus sign asks
        // for character height instead of cell height.
        EXPECT_EQ(arial.lfHeight, -13);
        EXPECT_EQ(CString(target.lfFaceName), m_doc->GetTargetFontName(FALSE, u""));
        for (long row : {-1L, 0L})
            for (long column = 0; column < 8; ++column) {
                GridEventArgs args;
                args.row = row;
                args.column = column;
                // The event is raised by hand, and `handled` tells who draws the cell: 1 for the
                // dialog, 0 for the grid. Row -1 is the heading row, which must stay 0 even in
                // columns 2 and 5.
                dlg.Grid.GetGrid()->impl().Raise(54, args);
                EXPECT_EQ(args.handled, row >= 0 && (column == 2 || column == 5) ? 1 : 0) << row << "," << column;
            }
        EXPECT_EQ(CTestScript::ComboEntries(dlg, IDC_QUIZ_GLOSS_TO_TARGET_LEVEL),
            (std::vector<CString>{u"0", u"1", u"2", u"3", u"4", u"5"}));

        // The Quiz cell answers a click and stores each state.
        CGridDriver person(dlg.Grid);
        // The store is read after each click with the dialog still open, so a mark saved only on
        // OK would fail here.
        person.Click(0, 1);
        EXPECT_EQ(Cell(dlg, 0, 1), CString(u"0"));
        EXPECT_EQ(NounMarks(0).askTarget, 0);
        person.Click(0, 1);
        EXPECT_EQ(NounMarks(0).askTarget, 1);
        // This turns row 1's gloss mark off, and the reloaded project is checked for it at the
        // end.
        person.Click(1, 6);
        EXPECT_EQ(NounMarks(1).askGloss, 0);
        // No audio file: said, and the mark stays off.
        person.Click(0, 4);  // asked by default: off
        // The answer is queued before the click because the message box comes up during it.
        m_script.AnswerMessageBox(IDOK);
        person.Click(0, 4);
        EXPECT_EQ(m_script.MessageTexts().back(),
            CString(u"This word doesn't have an audio file associated with it.  Please go to the lexicon and specify "
                    u"an audio file for this word."));
        EXPECT_EQ(Cell(dlg, 0, 4), CString(u"0"));
        EXPECT_EQ(NounMarks(0).askAudio, 0);

        // A difficulty chosen in its cell is what is stored; a click on it
        // changes nothing.
        ChooseDifficulty(dlg, 1, 0, u"3");
        ChooseDifficulty(dlg, 2, 7, u"4");
        person.Click(1, 0);
        EXPECT_EQ(Cell(dlg, 1, 0), CString(u"3"));
        EXPECT_EQ(NounMarks(1).difficultTarget, 3);
        EXPECT_EQ(NounMarks(2).difficultGloss, 4);

        // Level 3 marks exactly the entries at or above it.
        CTestScript::Select(dlg, IDC_QUIZ_GLOSS_TO_TARGET_LEVEL, 3);
        CString count;
        dlg.GetDlgItemText(IDC_QUIZ_GLOSS_TO_TARGET_COUNT, count);
        EXPECT_EQ(count, CString(u"1"));
        for (int row = 0; row < nouns; ++row)
            EXPECT_EQ(NounMarks(row).askTarget, row == 1 ? 1 : 0) << row;
        EXPECT_EQ(Cell(dlg, 0, 1), CString(u"0"));
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/quiz/expressions-nouns.png"));
    });
    // The marks survive a reload of the project.
    CQM1Doc reloaded;
    // A second document reads the project afresh, so the values below can't come from the first
    // one's memory.
    reloaded.WriteCurrentLanguage(u"English");
    CSelectTargetLanguage loader;
    loader.Document = &reloaded;
    loader.ActivateProject();
    int t = 0, g = 0, dt = 0, dg = 0, a = 0, da = 0;
    // Row 1 was given difficulty 3 and had its gloss mark clicked off above.
    reloaded.GetQuizLexiconEntry(0, 1, t, g, dt, dg, a, da);
    EXPECT_EQ(dt, 3);
    EXPECT_EQ(g, 0);
}

// This variable also tells the two halves apart: it is set in the child process and absent in an
// ordinary run.
constexpr const char* LevelKillAt = "ZARN_TEST_QUIZ_LEVEL_KILL_AT";
constexpr const char* LevelReport = "ZARN_TEST_QUIZ_LEVEL_REPORT";

// The nouns' Gloss to Target marks as stored, one a line.
std::string StoredNounMarks(const std::string& folder)
{
    // quote() writes each value as an SQL literal, so a null, a number and a text stay distinct,
    // and the rowid order makes two readings comparable line by line.
    return killed_child::Query(folder + "/English.mdb",
        "SELECT quote(VocabularyQuizzerTarget) FROM Nouns ORDER BY rowid");
}

// The child's half (the parent's below): every noun asked, a few of them
// difficult, then level 3 chosen, counting (and at the chosen one dying at)
// the project's changes.
TEST_F(VocabularyQuizExpressionsTest, LevelKilledChild)
{
    if (!std::getenv(LevelKillAt))
        GTEST_SKIP() << "run by the test below";
    const int nouns = m_doc->TargetLexicon.Get(1)->Count;
    // Every third noun gets difficulty 4 and the rest 1, so level 3 must keep some marks and clear
    // others: six nouns go from all asked to 1, 0, 0, 1, 0, 0. A half-finished change therefore
    // looks like neither the old list nor the new one.
    for (int row = 0; row < nouns; ++row) {
        m_doc->SetVocabularyQuizzerEntry(0, row, 1, 1);
        m_doc->SetVocabularyQuizzerDifficulty(0, row, 0, row % 3 == 0 ? 4 : 1);
    }
    Run(0, [&](CVocabularyQuizExpressionsDlg& dlg) {
        // The database is opened first because the next call takes the handle of its connection.
        ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
        // The preparing writes are already done at this point; only the level selection is passed
        // in as the work to be watched.
        killed_child::RunWatched(LevelKillAt, LevelReport, m_folder.Path().ToUtf8(),
            m_doc->CurrentDatabase->Connection().Handle(), &StoredNounMarks,
            [&] { CTestScript::Select(dlg, IDC_QUIZ_GLOSS_TO_TARGET_LEVEL, 3); });
    });
}

// Marks chosen by level and killed at any change are the old marks or the
// whole new selection.
TEST(VocabularyQuizLevel, AKillLeavesTheOldMarksOrTheWholeSelection)
{
    // The child process returns here, otherwise it would start children of its own.
    if (std::getenv(LevelKillAt))
        return;
    // The child is found by its full test name, so renaming that test or its fixture means
    // changing this string too.
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "VocabularyQuizExpressionsTest.LevelKilledChild", LevelKillAt, LevelReport, 10, &StoredNounMarks);
    // With only a change or two there would hardly be a middle to be killed in, and the check
    // above would prove little.
    EXPECT_GT(whole.changes, 3);
}

// Stored order is zulu 0, alpha 1, mike 2; sorted by target the grid shows alpha, mike, zulu.
// Shown rows 0, 1 and 2 thus stand for stored places 1, 2 and 0, and no row matches its own place,
// so an action that mixed them up would hit the wrong expression.
TEST_F(VocabularyQuizExpressionsTest, AfterSortingEveryActionTakesTheExpressionShown)
{
    m_doc->CurrentSourceTextType = 4;
    for (auto [target, gloss] : {std::pair{u"zulu", u"a last"}, std::pair{u"alpha", u"the first"},
             std::pair{u"mike", u"middle"}})
        m_doc->WriteVocabularyQuizzerRecord(-1, target, gloss);
    Run(kQuizExpressionsTopic, [&](CVocabularyQuizExpressionsDlg& dlg) {
        EXPECT_TRUE(dlg.GetDlgItem(IDC_QUIZ_SORT_ENTERED)->IsWindowVisible());
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_QUIZ_SORT_ENTERED), BST_CHECKED);
        EXPECT_EQ(Cell(dlg, 0, 2), CString(u"zulu"));
        CTestScript::SetCheck(dlg, IDC_QUIZ_SORT_TARGET, true);
        EXPECT_EQ((std::vector<CString>{Cell(dlg, 0, 2), Cell(dlg, 1, 2), Cell(dlg, 2, 2)}),
            (std::vector<CString>{u"alpha", u"mike", u"zulu"}));
        EXPECT_FALSE(dlg.GetDlgItem(IDC_QUIZ_NEW_EXPRESSION)->IsWindowEnabled());
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/quiz/expressions-sorted.png"));

        // The mark of the row shown as "alpha" is alpha's.
        CGridDriver person(dlg.Grid);
        person.Click(0, 1);
        EXPECT_EQ(ExpressionMarks(1).askTarget, 0);
        // Place 0 is zulu, the one that would have lost its mark had the shown row been used as
        // the place.
        EXPECT_EQ(ExpressionMarks(0).askTarget, 1);

        // Editing the row shown as "mike" edits mike.
        m_script.OnDialogOnce<CTLSentenceDlg>([](CTLSentenceDlg& sentence) {
            EXPECT_EQ(sentence.Text, CString(u"mike"));
            sentence.Text = u"mikes";
            sentence.EndDialog(IDOK);
        });
        // The right click opens the sentence dialog, so its handler has to be waiting already.
        // Shown row 1 is stored place 2.
        person.Click(1, 2, Qt::RightButton);
        CString stored;
        ExpressionMarks(2, &stored);
        EXPECT_EQ(stored, CString(u"mikes"));

        // Delete takes the chosen row's expression: "zulu", stored first.
        person.Click(2, 2);
        m_script.AnswerMessageBox(u"Are you sure you want to delete this expression?", IDYES);
        dlg.Grid.GetGrid()->SendKey(46);
        EXPECT_EQ(m_doc->GetVocabularyQuizzerCount(), 2);
        // With zulu gone from place 0 the others move up, so alpha is now read there.
        ExpressionMarks(0, &stored);
        EXPECT_EQ(stored, CString(u"alpha"));
        EXPECT_EQ(dlg.Grid.GetRows().GetCount(), 2);

        CTestScript::SetCheck(dlg, IDC_QUIZ_SORT_ENTERED, true);
        // New expressions can be entered only in entered order, so the button comes back with it.
        EXPECT_TRUE(dlg.GetDlgItem(IDC_QUIZ_NEW_EXPRESSION)->IsWindowEnabled());
        m_script.OnDialogOnce<CTLSentenceDlg>([](CTLSentenceDlg& sentence) {
            EXPECT_EQ(sentence.Mode, EnterExpression);
            sentence.Text = u"bravo";
            sentence.Gloss = u"second";
            sentence.EndDialog(IDOK);
        });
        CTestScript::Click(dlg, IDC_QUIZ_NEW_EXPRESSION);
        EXPECT_EQ(dlg.Grid.GetRows().GetCount(), 3);
        // The new expression goes to the end of the store, which in entered order is the last row,
        // after alpha and mikes.
        EXPECT_EQ(Cell(dlg, 2, 2), CString(u"bravo"));
    });
}

TEST_F(VocabularyQuizExpressionsTest, CopyNeedsAChosenRowAndACancelledStepLeavesTheLexicon)
{
    m_doc->WriteVocabularyQuizzerRecord(-1, u"quixotic", u"dreamy");
    // Taken before any copy, this count is what every cancelled step has to return to.
    const int before = m_doc->TargetLexicon.Get(1)->Count;
    Run(kQuizExpressionsTopic, [&](CVocabularyQuizExpressionsDlg& dlg) {
        // No row is chosen when the dialog opens, so the first click on Copy only brings up the
        // message.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(dlg, IDC_QUIZ_COPY_TO_CATEGORY);
        EXPECT_EQ(m_script.MessageTexts().back(),
            CString(u"You must select an expression by clicking on it before you can copy it to a syntactic "
                    u"category."));
        // This choice serves both copies below; cancelling the first does not clear it.
        CGridDriver(dlg.Grid).Click(0, 2);
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& picker) {
            EXPECT_EQ(picker.Mode, CSelectSyntacticCategoryDlg::WordCategoryMode);
            picker.EndDialog(IDCANCEL);
        });
        CTestScript::Click(dlg, IDC_QUIZ_COPY_TO_CATEGORY);
        EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, before);
        // The nouns have features: cancelling them takes the new word away.
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& picker) {
            // Result 1 picks the nouns, the list that `before` was counted on.
            picker.Result = 1;
            picker.EndDialog(IDOK);
        });
        // Both handlers are set before the one click, since the features dialog follows the picker
        // within it.
        m_script.OnDialogOnce<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& settle) {
            EXPECT_EQ(settle.Stem, CString(u"quixotic"));
            settle.EndDialog(IDCANCEL);
        });
        CTestScript::Click(dlg, IDC_QUIZ_COPY_TO_CATEGORY);
        EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, before);
    });
    // Copying, even when cancelled, leaves the quiz's own expression where it was.
    EXPECT_EQ(m_doc->GetVocabularyQuizzerCount(), 1);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
