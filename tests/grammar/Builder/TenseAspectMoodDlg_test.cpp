// The tense/aspect/mood and speech style rule table as a linguist meets it:
// opened from the development view's grammar tree, its rows edited, moved,
// deleted and read back from the project after the window was opened again.
#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"

#include <QApplication>

#include "tests/shared/GridDriver.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/views/Development/GrammarTreeFixture.h"

namespace {
namespace ZARN_UNITY_ID {

using Dlg = CGrammarBuilderTenseAspectMoodDlg;

struct StoredRule {
    CString input, output, comment, fonts;
    int status = 0;
};

class TenseAspectMoodDlgTest : public GrammarTreeTest {
protected:
    void SetUp() override
    {
        GrammarTreeTest::SetUp();
        ASSERT_NE(OpenTree(), nullptr);
    }
    // Double-clicks the tree's node of the mode: 1 tense/aspect/mood, 2 speech styles.
    Dlg& OpenFromTree(int mode)
    {
        const DWORD_PTR family = mode == 1 ? 1700000000 : 1600000000;
        HTREEITEM item = Tree().GetChildItem(Transfer());
        while (item && Tree().GetItemData(item) != family)
            item = Tree().GetNextSiblingItem(item);
        EXPECT_NE(item, nullptr);
        DoubleClick(item);
        EXPECT_TRUE(View()->m_tenseAspectMoodDlg && View()->m_tenseAspectMoodDlg->HasWindow());
        return *dynamic_cast<Dlg*>(View()->m_tenseAspectMoodDlg->Window());
    }
    // Close, as a person does; the view destroys the window.
    void Close(Dlg& d)
    {
        CTestScript::Click(d, IDCANCEL);
        QApplication::processEvents();
        EXPECT_FALSE(View()->m_tenseAspectMoodDlg->HasWindow());
    }
    StoredRule Stored(int mode, int row)
    {
        StoredRule r;
        if (mode == 1)
            m_doc->GetTenseAspectMoodRule(row, &r.input, &r.output, &r.comment, &r.fonts, &r.status, CString());
        else
            m_doc->GetSpeechStyleRule(row, &r.input, &r.output, &r.comment, &r.fonts, &r.status, CString());
        return r;
    }
    int StoredCount(int mode) { return m_doc->CountRulesInGroup(mode == 1 ? 21 : 16, 1, CString(), TRUE, CString()); }
    static CString Cell(Dlg& d, long row, long column) { return d.m_grid.GetGrid()->GetCellValue(row, column); }
    static long Columns(Dlg& d) { return d.m_grid.GetGrid()->GetColumnCount(); }
    static long Rows(Dlg& d) { return d.m_grid.GetGrid()->GetRowCount(); }
    // A value chosen in a cell, as the grid's entry stores it.
    static void Choose(Dlg& d, long row, long column, const CString& value)
    {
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
        return time + u"," + aspect + u"," + mood + u"," + CString(u',', 13) + u"^" + CString(u',', 6) + u"^" +
               CString(u',', 23);
    }
    void StoreThreeRules()
    {
        const CString outs[] = {u"a", u"b", u"c"};
        for (int r = 0; r < 3; ++r)
            m_doc->WriteTenseAspectMoodRule(r, TamInput(u"P", u"", u""), u".,", CString(u"  rule ") + outs[r], u"",
                                            1);
    }
};

TEST_F(TenseAspectMoodDlgTest, BothModesOpenFromTheTreeWithTheirColumnsAndAnEmptyTableStoresItsFirstRowOn)
{
    Dlg& d = OpenFromTree(1);
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Target Tense/Aspect/Mood Rules"));
    EXPECT_EQ(Headings(d), (std::vector<CString>{u"Status", u"Time", u"Aspect", u"Mood",
                                                 m_doc->GetFeatureName(2, 7, FALSE, CString())}));
    EXPECT_FALSE(d.GetDlgItem(IDC_TAM_SOURCE_TEXT_COLUMN)->IsWindowVisible());
    EXPECT_FALSE(d.GetDlgItem(IDC_TAM_SEARCH_SITUATIONS)->IsWindowVisible());
    EXPECT_EQ(m_doc->CurrentHelpTopic, 87);
    EXPECT_EQ(d.m_grid.GetGrid()->GetColumnChoices(1),
              (std::vector<CString>{u"Discourse", u"Present", u"Narrative Past", u"Future"}));
    // An empty table shows one unsaved row, switched on like an added row.
    ASSERT_EQ(Rows(d), 1);
    EXPECT_EQ(Cell(d, 0, 0), CString(u"1"));
    EXPECT_EQ(StoredCount(1), 0);
    CGridDriver(d.m_grid).Click(0, 1);
    Choose(d, 0, 1, u"Present");
    Choose(d, 0, 4, d.m_grid.GetGrid()->GetColumnChoices(4).front());
    ASSERT_EQ(StoredCount(1), 1);
    const StoredRule first = Stored(1, 0);
    EXPECT_EQ(first.input, TamInput(u"P", u"", u""));
    EXPECT_EQ(first.output.Right(1), CString(u","));
    EXPECT_EQ(first.output.GetLength(), 2);
    EXPECT_NE(first.status, 0) << "the first row of an empty table is stored on";
    EXPECT_TRUE(d.m_changed);
    Close(d);
    EXPECT_TRUE(View()->m_tenseAspectMoodDlg->Out.changed);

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
    EXPECT_FALSE(View()->m_tenseAspectMoodDlg->Out.changed) << "nothing was stored in this showing";
}

TEST_F(TenseAspectMoodDlgTest, StoredRowsComeBackAndAValueWithoutItsColumnIsDropped)
{
    m_doc->WriteTenseAspectMoodRule(0, TamInput(u"r", u"C", u"") , u".,", u"  first", u"", 1);
    // Reflexivity (verb feature 4) has no column: its value goes at the next opening.
    CString withStale = TamInput(u"f", u"", u"M");
    withStale.SetAt(6, u'R');
    m_doc->WriteTenseAspectMoodRule(1, withStale, u",", u"  second", u"", 0);
    Dlg& d = OpenFromTree(1);
    ASSERT_EQ(Rows(d), 2);
    EXPECT_EQ(Cell(d, 0, 0), CString(u"1"));
    EXPECT_EQ(Cell(d, 0, 1), CString(u"Narrative Past"));
    EXPECT_EQ(Cell(d, 0, 2), CString(u"Completive"));
    EXPECT_EQ(Cell(d, 0, 3), CString());
    EXPECT_EQ(Cell(d, 1, 0), CString(u"0"));
    EXPECT_EQ(Cell(d, 1, 3), CString(u"Imperative"));
    EXPECT_EQ(Cell(d, 1, 4), CString());
    EXPECT_EQ(Stored(1, 1).input, TamInput(u"f", u"", u"M"));
    // The comment box follows the current row.
    CGridDriver(d.m_grid).Click(1, 2);
    CString comment;
    d.m_commentBox.GetText(comment, 1200);
    EXPECT_EQ(comment, CString(u"  second"));
    CString label;
    d.GetDlgItemText(IDC_TAM_COMMENT_LABEL, label);
    EXPECT_EQ(label, CString(u"Comment (Row 2)"));
    Close(d);
}

TEST_F(TenseAspectMoodDlgTest, AStatusClickOrTheSpaceBarStoresWhatTheCellShowsAndALaterSaveKeepsIt)
{
    StoreThreeRules();
    Dlg& d = OpenFromTree(1);
    CGridDriver grid(d.m_grid);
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
    grid.Key(Qt::Key_Space, QString(" "));
    EXPECT_EQ(Cell(d, 1, 0), CString(u"0"));
    EXPECT_EQ(Stored(1, 1).status, 0);
    Close(d);
    Dlg& again = OpenFromTree(1);
    EXPECT_EQ(Cell(again, 0, 0), CString(u"0"));
    EXPECT_EQ(Cell(again, 1, 0), CString(u"0"));
    EXPECT_EQ(Cell(again, 2, 0), CString(u"1"));
    Close(again);
}

TEST_F(TenseAspectMoodDlgTest, AddRowStartsOnScrollsPastEighteenRowsAndStopsAtFiveHundred)
{
    Dlg& d = OpenFromTree(1);
    for (int i = 0; i < 17; ++i)
        CTestScript::Click(d, IDC_TAM_ADD_ROW);
    EXPECT_EQ(Rows(d), 18);
    EXPECT_EQ(d.m_grid.GetRows().GetProp19(2), 0);
    CTestScript::Click(d, IDC_TAM_ADD_ROW);
    EXPECT_EQ(Rows(d), 19);
    EXPECT_EQ(d.m_grid.GetRows().GetProp19(2), 1);
    EXPECT_EQ(Cell(d, 18, 0), CString(u"1"));
    EXPECT_EQ(StoredCount(1), 0) << "an added row is stored when it is first saved";
    // Row 19 saved first: the rows before it are stored empty so that grid row n stays stored row n.
    Choose(d, 18, 1, u"Future");
    EXPECT_EQ(StoredCount(1), 19);
    EXPECT_EQ(Stored(1, 18).input, TamInput(u"f", u"", u""));
    EXPECT_EQ(Stored(1, 18).comment, CString(u"  "));

    d.m_grid.GetGrid()->SetRowCount(kTamMaxRows);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(d, IDC_TAM_ADD_ROW);
    EXPECT_EQ(Rows(d), kTamMaxRows);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"This table holds at most 500 rules, so no row can be added."});
    Close(d);
}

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
    EXPECT_EQ(d.m_currentRow, -1);
    EXPECT_EQ(Stored(1, 0).comment, CString(u"  rule b"));
    EXPECT_EQ(Stored(1, 1).comment, CString(u"  rule c"));
    EXPECT_EQ(Stored(1, 2).comment, CString(u"  rule a"));
    for (int r = 0; r < 3; ++r)
        EXPECT_NE(Stored(1, r).status, 0) << r;
    // No row is current after a move.
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(d, IDC_TAM_MOVE_ROW);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Please click on the row you want to move."));

    grid.Click(1, 1);
    m_script.AnswerMessageBox(IDYES);
    grid.Key(Qt::Key_Delete);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"Are you sure you want to delete this row?"));
    EXPECT_EQ(StoredCount(1), 2);
    EXPECT_EQ(Rows(d), 2);
    EXPECT_EQ(Stored(1, 1).comment, CString(u"  rule a"));
    Close(d);
}

TEST_F(TenseAspectMoodDlgTest, AnotherProjectsRulesAreReadOnlyAndMoveRowSaysWhy)
{
    StoreThreeRules();
    std::unique_ptr<COpenedWindow> window = CWindowOpeners::Make(OpenerWindow::TenseAspectMood);
    ASSERT_TRUE(window);
    window->In.doc = m_doc.get();
    window->In.mode = 1;
    window->In.language = m_doc->CurrentLanguage;
    ASSERT_TRUE(window->Create(View()));
    Dlg& d = *dynamic_cast<Dlg*>(window->Window());
    CGridDriver grid(d.m_grid);
    grid.Click(0, 1);
    Choose(d, 0, 1, u"Future");
    grid.Click(0, 0);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(d, IDC_TAM_MOVE_ROW);
    EXPECT_EQ(m_script.MessageTexts().back(),
              u"These are the rules of " + m_doc->CurrentLanguage +
                  u", which are shown here to be read.  Rows can only be moved in the rules of the project that is "
                  u"open.");
    EXPECT_FALSE(d.m_movePending);
    grid.Key(Qt::Key_Delete);
    EXPECT_EQ(StoredCount(1), 3);
    EXPECT_EQ(Stored(1, 0).input, TamInput(u"P", u"", u""));
    EXPECT_NE(Stored(1, 0).status, 0);
    EXPECT_FALSE(d.m_changed);
    window->DestroyWindow();
}

TEST_F(TenseAspectMoodDlgTest, TheWheelScrollsByOneTenOrFortyRowsAndNeverPastTheLastRow)
{
    struct Case {
        long top, rows;
        short delta;
        long expected;
    };
    const Case cases[] = {
        {0, 50, -120, 1},  {0, 50, -360, 40}, {20, 50, -360, 40}, {45, 50, -240, 49}, {30, 50, 360, 10},
        {5, 50, 240, 0},   {0, 50, 120, 0},   {49, 50, -120, 49}, {0, 1, -120, 0},    {0, 0, -120, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dlg::WheelTarget(c.top, c.rows, c.delta), c.expected) << c.top << " " << c.delta;
    Dlg& d = OpenFromTree(1);
    d.m_grid.GetGrid()->SetRowCount(50);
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
    CTestScript::SetText(d, IDC_TAM_COMMENT, u"z");
    EXPECT_EQ(Stored(1, 0).comment, CString(u"  ")) << "one letter without the blanks becomes the blanks";
    d.OnInsertCurrentReference();
    const StoredRule r = Stored(1, 0);
    EXPECT_EQ(r.comment, CString(u"  Ruth 1:1  "));
    CString runs;
    runs.Format(u"%d,%d", r.comment.GetLength(), r.comment.GetLength());
    EXPECT_EQ(r.fonts, m_doc->SortingUnicodeFontType == 2 ? CString() : runs);
    Close(d);
}

TEST_F(TenseAspectMoodDlgTest, TheSourceTextColumnStoresMinusOneWhenEmptyAndIsTakenOutOfTheRows)
{
    const CString clauseInput = u"^^,,,N,R,,,,,,,,,,,,,,,,,,,";
    m_doc->SaveSpeechStyleRule(0, clauseInput + u"^3", u",,,,,,,,F,", u"  ", u"", 1);
    m_doc->SaveSpeechStyleRule(1, clauseInput + u"^", u",,,,,,,,F,", u"  ", u"", 1);
    m_doc->SetFlagProperty(13, 0);
    Dlg& d = OpenFromTree(2);
    CTestScript::SetCheck(d, IDC_TAM_SOURCE_TEXT_COLUMN, true);
    ASSERT_EQ(Headings(d)[static_cast<std::size_t>(Columns(d) - 2)], CString(u"Source Text"));
    EXPECT_EQ(Cell(d, 0, Columns(d) - 2), CString(u"Missions Documents"));
    EXPECT_EQ(m_doc->SpeechStyleRulesIncludeSourceText, 1);
    Choose(d, 1, 1, u"Narrator");
    EXPECT_EQ(Stored(2, 1).input.Right(3), CString(u"^-1"));
    CTestScript::SetCheck(d, IDC_TAM_SOURCE_TEXT_COLUMN, false);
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
    EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/grammar-builder/tense-aspect-mood.png"));
    Close(d);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
