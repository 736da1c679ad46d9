// The Word List as a linguist meets it: the development view's word menu
// shows a concept's occurrences beside the view, a target word picked for a
// row becomes a collocation correction rule, OK stores it and the next
// generation of the verse uses it; the grammar tree and the other openers
// run the same dialog modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QWidget>
#include <QFrame>

#include "document/QM1Doc.h"
#include "platform/dao.h"
#include "ontology/OntologyWindows.h"
#include "ontology/WordListDlg.h"
#include "shared/TextParts.h"
#include "platform/grid/DataGridImpl.h"
#include "platform/grid/DataGridQt.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "views/GenerateText/RegenerationDlg.h"
#include "views/GenerateText/TLSentenceDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CWordListDlg;
constexpr COLORREF White = 0xFFFFFF;
constexpr int YearEntry = 19;  // "year", EntryID 20, in the demo lexicon's nouns

std::vector<CString> Headings(D& dlg)
{
    std::vector<CString> headings;
    CDataGrid* grid = dlg.Grid.GetGrid();
    for (long c = 0; c < grid->GetColumnCount(); ++c)
        headings.push_back(grid->GetColumnHeading(c));
    return headings;
}
std::vector<CString> Row(D& dlg, long row)
{
    std::vector<CString> values;
    CDataGrid* grid = dlg.Grid.GetGrid();
    for (long c = 0; c < grid->GetColumnCount(); ++c)
        values.push_back(grid->GetCellValue(row, c));
    return values;
}
COLORREF Back(D& dlg, long row, long column)
{
    return dlg.Grid.GetGrid()->GetCellBackColor(row, column);
}

class WordListTest : public DevelopmentFlowTest {
protected:
    int ConceptIndex(int category, const CString& stem)
    {
        for (int i = 0; i < m_doc->GetSourceConceptCount(category); ++i)
            if (m_doc->SourceConceptNames[category][i] == stem)
                return i;
        return -1;
    }
    CString StoredRule(int category, int index)
    {
        CString rule, comment, fonts;
        m_doc->GetCollocationCorrectionRule(category, m_doc->ToVisibleConceptIndex(category, index), rule, comment,
            fonts);
        return rule;
    }
    // The word menu's "Edit this Concept's Collocation Correction Rule" on
    // token t, as a person's right click chooses it; the Word List it shows.
    D* ShowFromWordMenu(CSystemDevelopmentView* view, int t)
    {
        view->m_wordCells.fill(CRect(-1, -1, -1, -1));
        for (int i = 0; i < view->m_wordCount; ++i)
            view->m_wordCells[i] = CRect(100 * i, 10, 100 * i + 90, 70);
        view->m_sourceLineHeight = view->m_labelLineHeight = view->m_targetLineHeight = 20;
        const CPoint point(100 * t + 45, 50);
        CRect grid;
        view->m_structureGrid.GetWindowRect(&grid);
        QCursor::setPos(grid.left + point.x, grid.top + point.y);
        view->OnMouseMoveStructureGrid(0, 0, point.x, point.y);
        view->OnMouseDownStructureGrid(2, 0, 0, 0, nullptr);
        m_script.AnswerContextMenu(ID_DV_SHOW_CONCEPT_OCCURRENCES);
        view->OnContextMenu(&view->m_structureGrid, CPoint(grid.left + point.x, grid.top + point.y));
        QApplication::processEvents();
        auto* window = dynamic_cast<CWordListWindow*>(view->ToolWindow(OpenerWindow::WordList).get());
        return window && window->HasWindow() ? window->Dialog() : nullptr;
    }
    int Token(const CString& word)
    {
        for (int i = 0; i < CQM1Doc::MaxVerseTokens; ++i)
            if (m_doc->TranslationSourceWords[i] == word)
                return i;
        return -1;
    }
    // The dialog run modally through the opener table; `act` ends it.
    INT_PTR RunModal(int category, int mode, const CString& text, std::function<void(D&)> act)
    {
        bool shown = false;
        m_script.OnDialogOnce<D>([&](D& dlg) {
            shown = true;
            act(dlg);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = category;
        in.mode = mode;
        in.text = text;
        OpenerResults out;
        const INT_PTR answer = CWindowOpeners::RunModal(OpenerWindow::WordList, in, out, nullptr);
        EXPECT_TRUE(shown);
        return answer;
    }
};

// The road of a collocation correction, from the word menu to the generated
// text of the demo verse.
TEST_F(WordListTest, ATargetWordPickedForARowBecomesTheRuleTheGeneratorApplies)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    const int famine = ConceptIndex(1, u"famine");
    ASSERT_GE(famine, 0);
    // Ruth 1:1 has the famine happen (a noun phrase without a role of its
    // own: "Oblique"); another verse has it as an agent.
    m_doc->SetSourceConceptField(1, famine, 12, u"4|8|1|1|happenA|N\r\n4|8|1|2|dieA|A\r\n");
    const int t = Token(u"famine");
    ASSERT_GE(t, 0);
    D* dlg = ShowFromWordMenu(view, t);
    ASSERT_NE(dlg, nullptr);

    CString caption;
    dlg->GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Collocation Correction Rule"));
    EXPECT_EQ(dlg->ConceptLabel, CString(u"famine-A"));
    // The role columns that no occurrence uses are gone.
    EXPECT_EQ(Headings(*dlg), (std::vector<CString>{u"Reference", u"Verb", u"Target Equivalent", u"Agent", u"Oblique",
                                  u"EntryID"}));
    EXPECT_EQ(Row(*dlg, 0), (std::vector<CString>{u"Ruth 1:1", u"happen-A", u"famine", u"", u"famine-A", u""}));
    EXPECT_EQ(Row(*dlg, 1), (std::vector<CString>{u"Ruth 1:2", u"die-A", u"famine", u"famine-A", u"", u""}));

    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.index = YearEntry + 1;
        return IDOK;
    });
    CGridDriver(dlg->Grid).Click(0, 2);
    ASSERT_EQ(picker.Calls.size(), 1u);
    EXPECT_EQ(picker.Calls[0].mode, 3);
    EXPECT_EQ(picker.Calls[0].category, 1);
    EXPECT_EQ(dlg->CollocationRules, CString(u"happen-A|Oblique|20\r\n"));
    EXPECT_TRUE(dlg->RulesChanged);
    EXPECT_EQ(Row(*dlg, 0)[2], CString(u"year"));
    EXPECT_EQ(Back(*dlg, 0, 2), dlg->RuleTargetColor);
    EXPECT_EQ(Back(*dlg, 0, 1), dlg->RuleCellColor);
    EXPECT_EQ(Back(*dlg, 0, 4), dlg->RuleCellColor);
    EXPECT_EQ(Row(*dlg, 0)[5], CString(u"20"));
    // The other verse keeps the default.
    EXPECT_EQ(Row(*dlg, 1)[2], CString(u"famine"));
    EXPECT_EQ(Back(*dlg, 1, 2), White);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, CTestEnvironment::OutputFolder() + u"/ontology/word-list.png"));

    // Nothing is stored before OK; OK stores the rule and the view closes
    // the window and shows its verse afresh.
    EXPECT_TRUE(StoredRule(1, famine).IsEmpty());
    CTestScript::Click(*dlg, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(view->ToolWindow(OpenerWindow::WordList) && view->ToolWindow(OpenerWindow::WordList)->HasWindow());
    EXPECT_EQ(StoredRule(1, famine), CString(u"happen-A|Oblique|20\r\n"));

    CTestScript::Click(*view, IDC_DV_GENERATE);
    const std::string text = WithoutGlosses(m_doc->GeneratedText);
    EXPECT_NE(text.find("year happened"), std::string::npos) << text;
    EXPECT_EQ(text.find("famine"), std::string::npos) << text;
}

// Cancel stores nothing; picking the default target word again takes the
// row's rule out and leaves its cells white.
TEST_F(WordListTest, CancelKeepsTheStoredRuleAndTheDefaultWordTakesARuleOut)
{
    Open();
    const int famine = ConceptIndex(1, u"famine");
    ASSERT_GE(famine, 0);
    m_doc->SetSourceConceptField(1, famine, 12, u"4|8|1|1|happenA|N\r\n4|8|1|2|dieA|A\r\n4|8|1|3|dieA|X");
    m_doc->SetCollocationCorrectionRule(1, m_doc->ToVisibleConceptIndex(1, famine), u"happen-A|Oblique|20\r\n",
        CString(), CString());
    int answer = YearEntry + 1;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.index = answer;
        return IDOK;
    });
    const CString text = Decimal(famine) + u"^" + m_doc->GetSourceConceptField(1, famine, 12);
    RunModal(1, 2, text, [&](D& dlg) {
        // The stored rule decides row 0 as the dialog opens.
        EXPECT_EQ(Row(dlg, 0)[2], CString(u"year"));
        // The default word ("famine", entry 5) picked for row 0: the rule goes.
        answer = 5;
        CGridDriver(dlg.Grid).Click(0, 2);
        EXPECT_TRUE(dlg.CollocationRules.IsEmpty());
        for (long c = 1; c < dlg.Grid.GetGrid()->GetColumnCount(); ++c)
            EXPECT_EQ(Back(dlg, 0, c), White) << c;
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(StoredRule(1, famine), CString(u"happen-A|Oblique|20\r\n"));

    // Clear, then OK: the empty rule is stored.
    m_script.AnswerMessageBox(u"Are you sure you want to clear the collocation correction rule for this concept?",
        IDYES);
    RunModal(1, 2, text, [&](D& dlg) {
        CTestScript::Click(dlg, D::IDC_CLEAR_RULE);
        EXPECT_EQ(Row(dlg, 0)[2], CString(u"famine"));
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_TRUE(StoredRule(1, famine).IsEmpty());

    // A concept without its mapping row: the store keeps nothing, OK says so
    // and the dialog stays open.
    {
        CDaoDatabase db;
        db.Open(u"English.mdb");
        db.Connection().Execute(u"DELETE FROM Noun_Mappings_English");
    }
    answer = YearEntry + 1;
    const CString failed = u"The collocation correction rule of famine-A could not be stored.";
    m_script.AnswerMessageBox(failed, IDOK);
    RunModal(1, 2, text, [&](D& dlg) {
        CGridDriver(dlg.Grid).Click(0, 2);
        CTestScript::Click(dlg, IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(m_script.MessageTexts().back(), failed);
}

// A concept whose occurrences were never listed: the table says why it is
// empty, and its buttons say there is nothing to add or clear, asking nothing.
TEST_F(WordListTest, AnEmptyListSaysWhyAndItsButtonsAskNothing)
{
    Open();
    const int famine = ConceptIndex(1, u"famine");
    ASSERT_GE(famine, 0);
    m_doc->SetSourceConceptField(1, famine, 12, CString());
    ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^1^8^1^1^1^1^1|", 2));
    const std::pair<int, CString> presses[] = {
        {D::IDC_ADD_ALL_TO_PROBLEM_TEXTS,
         u"This table lists no references, so there is nothing to add to the Problem Texts."},
        {D::IDC_ADD_SELECTED_TO_PROBLEM_TEXTS,
         u"This table lists no references, so there is nothing to add to the Problem Texts."},
        {D::IDC_CLEAR_SELECTED, u"No references are selected in this table, so there is nothing to clear."},
        {D::IDC_CLEAR_RULE, u"This concept has no collocation correction rule to clear."},
    };
    for (const auto& [id, said] : presses)
        m_script.AnswerMessageBox(said, IDOK);
    RunModal(1, 2, Decimal(famine) + u"^", [&](D& dlg) {
        EXPECT_EQ(dlg.Grid.GetGrid()->GetRowCount(), 0);
        CWnd* hint = dlg.GetDlgItem(D::IDC_HINT);
        CString text;
        hint->GetWindowText(text);
        EXPECT_EQ(text, CString(u"The list of occurrences of famine-A has not been built yet, so this table has no "
                                u"rows."));
        EXPECT_TRUE(hint->IsWindowVisible());
        QWidget* label = hint->GetWidget();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->property("text").toString()), label->width());
        for (const auto& [id, said] : presses) {
            CTestScript::Click(dlg, id);
            EXPECT_EQ(m_script.MessageTexts().back(), said);
        }
        CTestScript::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(m_script.MessageTexts().size(), std::size(presses));
    EXPECT_EQ(m_doc->GetPassageList(2), u"4^8^1^1^8^1^1^1^1^1|");
}

// The columns each category lays out, with the cells of one occurrence.
TEST_F(WordListTest, EachCategoryLaysOutItsColumnsAndShowsItsOccurrence)
{
    Open();
    struct Case {
        int category;
        const char16_t* stem;
        const char16_t* categories;  // the concept's Categories value for the case, or null
        const char16_t* line;
        std::vector<CString> headings;
        std::vector<CString> cells;
    };
    const Case cases[] = {
        // A verb whose value names no role: the seven fixed columns.
        {2, u"happen", nullptr, u"4|8|1|1|||famineA||||||||",
            {u"Reference", u"Topic NP", u"Polarity", u"Agent", u"Verb", u"Target Equivalent", u"EntryID"},
            {u"Ruth 1:1", u"", u"", u"famine-A", u"happen-A", u"happen", u""}},
        // An empty Agent is a proposition; a full theta grid names its roles.
        {2, u"die", u"AP_______", u"4|8|1|2|||[-]|||||||",
            {u"Reference", u"Topic NP", u"Polarity", u"Agent", u"Verb", u"Target Equivalent", u"Patient", u"EntryID"},
            {u"Ruth 1:2", u"", u"", u"Proposition", u"die-A", u"die", u"", u""}},
        // An adposition between a verb and a noun: both "Noun" columns stay.
        {5, u"in", u"ab_", u"4|8|1|1|happenA|landA|x",
            {u"Reference", u"Verb", u"Noun", u"Adposition", u"Target Equivalent", u"Noun ", u"EntryID"},
            {u"Ruth 1:1", u"happen-A", u"land-A", u"in-A", u"in", u"-x", u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.stem).ToUtf8());
        const int index = ConceptIndex(c.category, c.stem);
        ASSERT_GE(index, 0);
        if (c.categories)
            m_doc->SetSourceConceptField(c.category, index, 10, c.categories);
        RunModal(c.category, 2, Decimal(index) + u"^" + c.line, [&](D& dlg) {
            EXPECT_EQ(Headings(dlg), c.headings);
            EXPECT_EQ(Row(dlg, 0), c.cells);
            CTestScript::Click(dlg, IDCANCEL);
        });
    }
}

// Rule lines: the first matching line decides a row; a verb rule naming a
// role the list lacks never applies; one without conditions applies to every
// undecided row; the lines are sorted longest first, ties in their order.
TEST_F(WordListTest, TheFirstMatchingLineDecidesARowAndLinesSortLongestFirst)
{
    Open();
    const int happen = ConceptIndex(2, u"happen");
    const int famine = ConceptIndex(1, u"famine");
    ASSERT_GE(happen, 0);
    const CString verbs = Decimal(happen) + u"^4|8|1|1|||famineA||||||||\r\n4|8|1|2|||landA||||||||\r\n";
    struct Case {
        const char16_t* rules;
        std::vector<CString> targets;  // the Target Equivalent of rows 0 and 1
    };
    const Case cases[] = {
        {u"", {u"happen", u"happen"}},
        // Two lines match row 0: the first wins; the second takes row 1.
        {u"||famine-A|||||||||3\r\n|||||||||||1\r\n", {u"go", u"be"}},
        // "Patient" is not a column of this list: never applies.
        {u"|||landA||||||||2\r\n", {u"happen", u"happen"}},
    };
    for (const Case& c : cases) {
        m_doc->SetCollocationCorrectionRule(2, m_doc->ToVisibleConceptIndex(2, happen), c.rules, CString(), CString());
        RunModal(2, 2, verbs, [&](D& dlg) {
            EXPECT_EQ(Row(dlg, 0)[5], c.targets[0]) << CString(c.rules).ToUtf8();
            EXPECT_EQ(Row(dlg, 1)[5], c.targets[1]) << CString(c.rules).ToUtf8();
            CTestScript::Click(dlg, IDCANCEL);
        });
    }

    struct Sorting {
        const char16_t* before;
        const char16_t* after;
    };
    const Sorting sortings[] = {
        {u"ab\r\nabcd\r\ncd\r\n", u"abcd\r\nab\r\ncd\r\n"},
        {u"ab\r\nabcd", u"abcd\r\nab\r\n"},
        {u"", u""},
        {u"\r\nab\r\n", u"ab\r\n"},
    };
    RunModal(1, 2, Decimal(famine) + u"^", [&](D& dlg) {
        for (const Sorting& s : sortings) {
            dlg.CollocationRules = s.before;
            dlg.SortCollocationRules();
            EXPECT_EQ(dlg.CollocationRules, CString(s.after)) << CString(s.before).ToUtf8();
        }
        CTestScript::Click(dlg, IDCANCEL);
    });
}

// The reference column chooses rows (Ctrl for a range); the chosen rows and
// all rows go to the Problem Texts list once each.
TEST_F(WordListTest, ChosenReferencesGoToTheProblemTextsOnce)
{
    Open();
    const int famine = ConceptIndex(1, u"famine");
    CString lines;
    for (int v = 1; v <= 8; ++v)
        lines += u"4|8|1|" + Decimal(v) + u"|happenA|N\r\n";
    m_doc->SetPassageList(CString(), 2);
    m_doc->CurrentAudience = 1;
    RunModal(1, 2, Decimal(famine) + u"^" + lines, [&](D& dlg) {
        CGridDriver grid(dlg.Grid);
        grid.Click(3, 0);
        grid.Click(7, 0);
        EXPECT_EQ(dlg.SelectedRows, CString(u"3,7,"));
        grid.Click(3, 0);
        EXPECT_EQ(dlg.SelectedRows, CString(u"7,"));
        EXPECT_EQ(Back(dlg, 7, 0), COLORREF(0));
        // A plain click on row 2, Ctrl on row 5: rows 2 to 5.
        grid.Click(2, 0);
        m_script.SetKeyDown(VK_CONTROL);
        grid.Click(5, 0);
        m_script.SetKeyDown(VK_CONTROL, false);
        EXPECT_EQ(dlg.SelectedRows, CString(u"7,2,2,3,4,5,"));
        EXPECT_EQ(dlg.SelectionAnchorRow, -1);

        m_script.AnswerMessageBox(IDNO);
        CTestScript::Click(dlg, D::IDC_ADD_SELECTED_TO_PROBLEM_TEXTS);
        EXPECT_EQ(m_doc->GetPassageList(2), CString(u"4^8^1^8^8^1^8^1^1^1|4^8^1^3^8^1^3^2^1^1|4^8^1^4^8^1^4^2^1^1|"
                                                    u"4^8^1^5^8^1^5^2^1^1|4^8^1^6^8^1^6^2^1^1|"));
        // All of them, twice: each verse once.
        m_script.AnswerMessageBox(IDYES);
        CTestScript::Click(dlg, D::IDC_ADD_ALL_TO_PROBLEM_TEXTS);
        m_script.AnswerMessageBox(IDNO);
        CTestScript::Click(dlg, D::IDC_ADD_ALL_TO_PROBLEM_TEXTS);
        const CString list = m_doc->GetPassageList(2);
        EXPECT_EQ(list.Left(20), CString(u"4^8^1^1^8^1^1^1^1^1|"));
        EXPECT_EQ(CWordListDlg::CountItems(list, u"|"), 8);

        m_script.AnswerMessageBox(IDYES);
        CTestScript::Click(dlg, D::IDC_CLEAR_SELECTED);
        EXPECT_TRUE(dlg.SelectedRows.IsEmpty());
        EXPECT_EQ(Back(dlg, 7, 0), White);
        CTestScript::Click(dlg, IDCANCEL);
    });
}

// A hundred occurrences or more are written as the grid scrolls to them.
TEST_F(WordListTest, ALongListIsFilledRowByRowAsTheGridScrolls)
{
    Open();
    const int famine = ConceptIndex(1, u"famine");
    for (int count : {99, 100, 300}) {
        CString lines;
        for (int i = 0; i < count; ++i)
            lines += u"4|8|1|" + Decimal(i % 20 + 1) + u"|happenA|" + (i == count - 1 ? u"A" : u"N") + u"\r\n";
        RunModal(1, 2, Decimal(famine) + u"^" + lines, [&](D& dlg) {
            CDataGrid* grid = dlg.Grid.GetGrid();
            EXPECT_EQ(dlg.OccurrenceCount, count);
            EXPECT_EQ(dlg.PagedMode(), count >= 100);
            if (count < 100) {
                EXPECT_EQ(grid->GetRowCount(), 99);
                EXPECT_EQ(grid->GetScrollRows(), 0);
            } else {
                EXPECT_EQ(grid->GetScrollRows(), count);
                long cancel = 0;
                dlg.OnScrollEnd(&cancel);
                EXPECT_EQ(grid->GetCellValue(count - 1, 0), CString(u"Ruth 1:20"));
                EXPECT_EQ(grid->GetCellValue(count - 1, 3), CString(u"famine-A"));  // Agent: no column was removed
                dlg.OnScrollDown(&cancel);
                EXPECT_EQ(cancel, 1);
                // A dragged thumb: the row it shows is the row written.
                grid->SetScrollPosition(50);
                dlg.OnScrollThumb(&cancel);
                const long shown = 50 * (count / 100);
                EXPECT_EQ(grid->GetScrollPosition(), shown);
                EXPECT_EQ(grid->GetCellValue(shown, 0), CString(u"Ruth 1:11"));
            }
            CTestScript::Click(dlg, IDCANCEL);
        });
    }
}

// The row height is the person's: in each of its modes the list shows its
// scroll bar exactly when its rows lie below the grid's bottom, and the bar
// reaches the last row.
TEST_F(WordListTest, EachModeShowsTheScrollBarWhenRowsLieBelowTheBottom)
{
    Open();
    const int famine = ConceptIndex(1, u"famine");
    const auto repeated = [](const CString& item, int count) {
        CString text;
        for (int i = 0; i < count; ++i)
            text += item;
        return text;
    };
    const CString occurrence = u"4|8|1|1|happenA|N\r\n";
    const CString example = u" <GKO>happen<> - A -   4. <GKT>happen<>\r\n";
    const struct {
        int category, mode, height;
        CString text;
        bool bar;
    } cases[] = {
        {1, 2, 30, Decimal(famine) + u"^" + repeated(occurrence, 30), true},
        {1, 2, 30, Decimal(famine) + u"^" + repeated(occurrence, 3), false},
        {1, 2, 30, Decimal(famine) + u"^" + repeated(occurrence, 120), true},
        {2, 1, 30, repeated(example, 20), true},
        {2, 1, 10, repeated(example, 5), false},
        {1, 3, 30, repeated(u"5,", 19) + u"5", true},
        {1, 3, 30, u"5,20", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.height) + " high, bar " +
                     std::to_string(c.bar));
        GiveTheDocumentRowsOf(*m_doc, c.height);
        RunModal(c.category, c.mode, c.text, [&](D& dlg) {
            ExpectScrollBarAsRowsNeed(*dlg.Grid.GetGrid(), c.bar);
            if (c.bar && c.mode == 1)
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    dlg, CTestEnvironment::OutputFolder() + u"/ontology/word-list-tall-rows.png"));
            CTestScript::Click(dlg, IDCANCEL);
        });
    }
}

// The lists other editors hand over: examples of a structure word (mode 1)
// and target words by EntryID (mode 3).
TEST_F(WordListTest, ModesOneAndThreeListWhatTheirEditorsHandOver)
{
    Open();
    RunModal(2, 1, u" <GKO>happen<> - A -   4. <GKT>happen<>\r\n <GKO>die<> - A -   ??? ", [&](D& dlg) {
        EXPECT_EQ(Row(dlg, 0), (std::vector<CString>{u"happen", u"A", u" 4", u"happen"}));
        EXPECT_EQ(Row(dlg, 1), (std::vector<CString>{u"die", u"A", u"", u"???"}));
        CString hint;
        dlg.GetDlgItem(D::IDC_HINT)->GetWindowText(hint);
        EXPECT_EQ(hint, CString(u"Click on a Source Stem to see an exhaustive list of its occurrences."));
        EXPECT_FALSE(dlg.GetDlgItem(IDOK)->IsWindowVisible());
        // A verb's stem opens its own list of occurrences.
        m_script.OnDialogOnce<D>([](D& occurrences) {
            EXPECT_EQ(occurrences.Mode, 2);
            EXPECT_EQ(occurrences.ConceptLabel, CString(u"happen-A"));
            CTestScript::Click(occurrences, IDCANCEL);
        });
        CGridDriver(dlg.Grid).Click(0, 0);
        // A sense letter past the stem's senses names no concept (not the
        // next stem's).
        const CString missing = u"Couldn't find happen in the verb array.";
        m_script.AnswerMessageBox(missing, IDOK);
        EXPECT_EQ(dlg.FindSourceConcept(u"Bhappen"), -1);
        EXPECT_EQ(m_script.MessageTexts().back(), missing);
        EXPECT_EQ(dlg.FindSourceConcept(u"Bbe"), ConceptIndex(2, u"be") + 1);
        CTestScript::Click(dlg, IDCANCEL);
    });
    RunModal(1, 3, u"5,999,20", [&](D& dlg) {
        EXPECT_EQ(dlg.OccurrenceCount, 3);
        EXPECT_EQ(Row(dlg, 0), (std::vector<CString>{u"famine", u"5", u"", u"severe shortage of food"}));
        EXPECT_EQ(Row(dlg, 1), (std::vector<CString>{u"", u"0", u"", u""}));
        EXPECT_EQ(Row(dlg, 2), (std::vector<CString>{u"year", u"20", u"", u"period of twelve months"}));
        EXPECT_EQ(Headings(dlg), (std::vector<CString>{u"Target Word", u"Row", u"", u"Gloss"}));
        CTestScript::Click(dlg, IDCANCEL);
    });
    struct Count {
        const char16_t* text;
        int items;
    };
    for (const Count& c : {Count{u"", 0}, Count{u"a\r\nb\r\n", 2}, Count{u"a\r\n\r\nb", 3}, Count{u"a\r\nb", 2}})
        EXPECT_EQ(CWordListDlg::CountItems(c.text, u"\r\n"), c.items) << CString(c.text).ToUtf8();
}

// The comment keeps its two lead blanks; text appended in the target font
// is recorded as a run and stored with the rule.
TEST_F(WordListTest, TheCommentKeepsItsLeadAndItsTargetFontRuns)
{
    Open();
    const int famine = ConceptIndex(1, u"famine");
    m_doc->SetCollocationCorrectionRule(1, m_doc->ToVisibleConceptIndex(1, famine), CString(), u"no lead", CString());
    RunModal(1, 2, Decimal(famine) + u"^4|8|1|1|happenA|N", [&](D& dlg) {
        CString text;
        dlg.CommentEdit.GetText(text, CP_UNICODE);
        EXPECT_EQ(text, CString(u"  no lead"));
        dlg.CommentEdit.SetTextEx(u"  ", CP_UNICODE, ST_DEFAULT);
        // The demo project writes its target language in Arial: another face
        // shows the runs.
        dlg.TargetFontName = u"DejaVu Serif";
        dlg.AppendToComment(u"ab", u"xyz");
        dlg.CommentEdit.GetText(text, CP_UNICODE);
        EXPECT_EQ(text, CString(u"  ab  xyz"));
        EXPECT_EQ(dlg.CommentFonts, CString(u"6,9"));
        CTestScript::Click(dlg, IDOK);
    });
    CString rule, comment, fonts;
    m_doc->GetCollocationCorrectionRule(1, m_doc->ToVisibleConceptIndex(1, famine), rule, comment, fonts);
    EXPECT_EQ(comment, CString(u"  ab  xyz"));
    // The stretch takes in the blank before the appended text.
    EXPECT_EQ(fonts, CString(u"6,9"));
}

// The comment typed over whole (Ctrl+A, Shift+Home, a paste) keeps what was
// typed behind its two blanks, in order, drawn at the box's size, and so it
// is stored with the rule.
TEST_F(WordListTest, WhatIsTypedOverTheWholeCommentIsKeptAndDrawn)
{
    using TypingInBoxes::PressWith;
    Open();
    const int famine = ConceptIndex(1, u"famine");
    struct Case {
        const char* way;
        std::function<void(D&)> replace;
        const char16_t* typed;
    };
    const Case cases[] = {
        {"Ctrl+A", [](D& d) { PressWith(d, Qt::Key_A, Qt::ControlModifier); }, u"drought"},
        {"Shift+Home", [](D& d) { PressWith(d, Qt::Key_Home, Qt::ShiftModifier); }, u"drought"},
        {"a paste over everything",
            [](D& d) {
                QApplication::clipboard()->setText(QStringLiteral("drought"));
                PressWith(d, Qt::Key_A, Qt::ControlModifier);
                PressWith(d, Qt::Key_V, Qt::ControlModifier);
            },
            u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        m_doc->SetCollocationCorrectionRule(
            1, m_doc->ToVisibleConceptIndex(1, famine), CString(), u"  old words", CString());
        QRect ink;
        EXPECT_EQ(RunModal(1, 2, Decimal(famine) + u"^4|8|1|1|happenA|N",
                      [&](D& dlg) {
                          CTestScript::Focus(dlg, D::IDC_COMMENT);
                          PressWith(dlg, Qt::Key_End, Qt::NoModifier);
                          c.replace(dlg);
                          TypingInBoxes::TypeText(dlg, c.typed);
                          const QImage drawn = dlg.CommentEdit.GetWidget()->grab().toImage();
                          ink = zarn_test::InkBounds(drawn, drawn.rect().adjusted(3, 3, -3, -3));
                          CTestScript::Click(dlg, IDOK);
                      }),
            IDOK);
        CString rule, comment, fonts;
        m_doc->GetCollocationCorrectionRule(1, m_doc->ToVisibleConceptIndex(1, famine), rule, comment, fonts);
        EXPECT_EQ(comment, u"  drought");
        // Arial at 10 points: as tall as a line's letters, as wide as the word.
        EXPECT_GE(ink.height(), 9);
        EXPECT_GE(ink.width(), 4 * 7);
    }
}

// The comment menu's Word-document entry is live for the text types whose
// documents the verse lookup reads (the English Bible, the grammar
// introduction), and grayed for the community texts, which it does not read,
// though a document is named for them.
TEST_F(WordListTest, TheWordDocumentEntryIsLiveOnlyWhereTheLookupCanFindAVerse)
{
    Open();
    const CString document = CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/verse-lookup.docx");
    ASSERT_TRUE(m_doc->SetStringProperty(7, document + u"|"));
    ASSERT_TRUE(m_doc->SetStringProperty(2, document));
    ASSERT_TRUE(m_doc->SetStringProperty(4, document));
    const int famine = ConceptIndex(1, u"famine");
    const int before = m_doc->CurrentSourceTextType;
    for (const auto& [type, live] : {std::pair{4, true}, std::pair{6, true}, std::pair{7, false}}) {
        SCOPED_TRACE(type);
        m_doc->CurrentSourceTextType = type;
        ASSERT_TRUE(m_doc->SetDevelopmentReference(1, 1, 1, type));
        const std::size_t shown = m_script.MenusShown().size();
        RunModal(1, 2, Decimal(famine) + u"^4|8|1|1|happenA|N", [&](D& dlg) {
            dlg.CommentRightClicked = TRUE;
            m_script.AnswerContextMenu(D::ID_INSERT_CURRENT_REFERENCE);
            dlg.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(dlg.CommentEdit.GetSafeHwnd()), 0);
            QApplication::processEvents();
            ASSERT_EQ(m_script.MenusShown().size(), shown + 1);
            EXPECT_EQ(m_script.MenusShown()[shown][0].id, D::ID_INSERT_WORD_DOCUMENT_COMMENT);
            EXPECT_EQ(static_cast<bool>(m_script.MenusShown()[shown][0].enabled), live);
            CTestScript::Click(dlg, IDCANCEL);
        });
    }
    m_doc->CurrentSourceTextType = before;
}

// Resting the pointer on a target equivalent shows its number and word; a
// verb's examples describe its argument structure.
TEST_F(WordListTest, HoverTextsNameTheTargetWordAndTheArgumentStructure)
{
    Open();
    const int famine = ConceptIndex(1, u"famine");
    RunModal(1, 2, Decimal(famine) + u"^4|8|1|1|happenA|N", [&](D& dlg) {
        CDataGrid* grid = dlg.Grid.GetGrid();
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid->GetCellRect(0, 2, 0, &l, &t, &r, &b));
        const QPoint at(static_cast<int>((l + r) / 2), static_cast<int>((t + b) / 2));
        QCursor::setPos(DataGridClient(*grid)->mapToGlobal(at));
        dlg.OnMouseMoveGrid(0, 0, at.x(), at.y());
        EXPECT_FALSE(dlg.HoverTextShown);
        dlg.OnTimer(D::HoverTimer);
        EXPECT_TRUE(dlg.HoverTextShown);
        CString shown;
        dlg.HoverText.GetText(shown, CP_UNICODE);
        EXPECT_EQ(shown, CString(u"5. famine"));
        // The popup stands out from the grid by its frame.
        auto* popup = qobject_cast<QFrame*>(dlg.HoverText.GetWidget());
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(popup->frameShape(), QFrame::NoFrame);
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/ontology/word-list-hover.png"));
        dlg.HideHoverText();
        dlg.HideHoverText();
        EXPECT_FALSE(dlg.HoverText.IsWindowVisible());

        struct Case {
            const char16_t* line;
            const char16_t* text;
        };
        const Case cases[] = {
            {u"4,8,1,1|(NPA|(VP|eat|)~John ate.",
                u"Ruth 1:1  ( NP-<GKB>Agent<> ( VP <GKO>eat<> ) \r\n        'John ate.'"},
            {u"4,8,1,2|(NPz|(APA|[P|]", u"Ruth 1:2  ( NP-<GKB><> ( AdjP-Attributive [ Prop-<GKB>Patient<> ] "},
        };
        for (const Case& c : cases)
            EXPECT_EQ(dlg.FormatExampleStructure(c.line), CString(c.text)) << CString(c.line).ToUtf8();
        EXPECT_EQ(D::StripTextMarkers(u"1. <GKO>w<> <GKB>x<>"), CString(u"1. w <GKB>x"));
        CTestScript::Click(dlg, IDCANCEL);
    });
    // A verb without examples has no hover text, not even the heading.
    RunModal(2, 1, u" <GKO>happen<> - A -   4. <GKT>happen<>", [&](D& dlg) {
        EXPECT_TRUE(dlg.GetArgumentStructureText(0).IsEmpty());
        CTestScript::Click(dlg, IDCANCEL);
    });
}

class WordListTreeTest : public GrammarTreeTest {};

// The grammar tree's "Collocation Correction Rules": a concept picked in
// "Select a Word" opens its occurrences modally.
TEST_F(WordListTreeTest, TheGrammarTreeOpensTheListOfThePickedConcept)
{
    CSystemDevelopmentView* view = OpenTree();
    ASSERT_NE(view, nullptr);
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.category = 2;
        w.Out.index = 1;
        return IDOK;
    });
    bool shown = false;
    m_script.OnDialogOnce<D>([&](D& dlg) {
        shown = true;
        EXPECT_EQ(dlg.Mode, 2);
        EXPECT_EQ(dlg.Category, 2);
        EXPECT_EQ(dlg.ConceptIndex, 0);
        CTestScript::Click(dlg, IDCANCEL);
    });
    DoubleClick(Child(Tree(), Transfer(), u"Collocation Correction Rules"));
    EXPECT_TRUE(shown);
}

// A right click on a row shows its verse; "Regenerate Selected Verse" offers
// to store the rule first and regenerates the last chosen row's verse. Every
// button's window is part of the program.
TEST_F(WordListTest, ARowsVerseIsShownAndRegeneratedWithTheRuleAsStored)
{
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    const int famine = ConceptIndex(1, u"famine");
    ASSERT_GE(famine, 0);
    m_doc->SetSourceConceptField(1, famine, 12, u"4|8|1|1|happenA|N\r\n4|8|1|2|dieA|A\r\n");
    D* dlg = ShowFromWordMenu(view, Token(u"famine"));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->GetDlgItem(D::IDC_HINT)->IsWindowVisible());
    for (int id : {D::IDC_REGENERATE, D::IDC_UPDATE_OCCURRENCES, D::IDC_EDIT_OCCURRENCES, D::IDC_EDIT_RULE})
        EXPECT_TRUE(dlg->GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, CTestEnvironment::OutputFolder() + u"/ontology/word-list-commands.png"));

    struct Shown {
        int mode = 0, book = 0, chapter = 0, verse = 0;
    } verse;
    m_script.OnDialogOnce<CTLSentenceDlg>([&](CTLSentenceDlg& sentence) {
        verse = {sentence.Mode, sentence.Book, sentence.Chapter, sentence.Verse};
        sentence.EndDialog(IDCANCEL);
    });
    CGridDriver(dlg->Grid).Click(1, 2, Qt::RightButton);
    EXPECT_EQ(verse.mode, ShowSavedVerse);
    EXPECT_EQ(verse.book, 8);
    EXPECT_EQ(verse.chapter, 1);
    EXPECT_EQ(verse.verse, 2);
    EXPECT_TRUE(dlg->SelectedRows.IsEmpty());

    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*dlg, D::IDC_REGENERATE);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"Please select a verse by clicking on a Reference in the first column of the table."});

    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.index = YearEntry + 1;
        return IDOK;
    });
    CGridDriver grid(dlg->Grid);
    grid.Click(0, 2);
    ASSERT_TRUE(dlg->RulesChanged);
    grid.Click(1, 0);
    grid.Click(0, 0);
    Shown regenerated;
    m_script.OnDialogOnce<CRegenerationDlg>([&](CRegenerationDlg& regeneration) {
        regenerated = {1, regeneration.RegenerateBook, regeneration.RegenerateChapter, regeneration.RegenerateVerse};
        regeneration.EndDialog(IDCANCEL);
    });
    m_script.AnswerMessageBox(IDYES);
    CTestScript::Click(*dlg, D::IDC_REGENERATE);
    // The last chosen row in the table's order, and the rule as it stands.
    EXPECT_EQ(regenerated.book, 8);
    EXPECT_EQ(regenerated.chapter, 1);
    EXPECT_EQ(regenerated.verse, 2);
    EXPECT_EQ(StoredRule(1, famine), CString(u"happen-A|Oblique|20\r\n"));
    EXPECT_FALSE(dlg->RulesChanged);
    EXPECT_TRUE(dlg->VerseRegenerated);
    CTestScript::Click(*dlg, IDCANCEL);
    QApplication::processEvents();
}

// With a text editor and an occurrence scan in the program, the list and the
// rule are edited as text and stored at once, and the scan rebuilds the list.
TEST_F(WordListTest, TheListAndTheRuleAreEditedAsTextAndTheScanRebuildsTheList)
{
    Open();
    const int famine = ConceptIndex(1, u"famine");
    ASSERT_GE(famine, 0);
    const CString lines = u"4|8|1|1|happenA|N\r\n4|8|1|2|dieA|A\r\n";
    m_doc->SetSourceConceptField(1, famine, 12, lines);
    CString edited;
    CScriptedOpener editor(OpenerWindow::TextEditor, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        if (edited.IsEmpty())
            return IDCANCEL;
        w.Out.resultText = edited;
        return IDOK;
    });
    CString scanned;
    CScriptedOpener scan(OpenerWindow::ConceptOccurrences, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        if (scanned.IsEmpty())
            return IDCANCEL;
        w.In.doc->SetSourceConceptField(w.In.category, w.In.conceptIndex, 12, scanned);
        return IDOK;
    });
    RunModal(1, 2, Decimal(famine) + u"^" + lines, [&](D& dlg) {
        for (int id : {D::IDC_UPDATE_OCCURRENCES, D::IDC_EDIT_OCCURRENCES, D::IDC_EDIT_RULE})
            EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
        CDataGrid* grid = dlg.Grid.GetGrid();
        // Cancel in the editor changes nothing.
        CTestScript::Click(dlg, D::IDC_EDIT_OCCURRENCES);
        ASSERT_EQ(editor.Calls.size(), 1u);
        EXPECT_EQ(editor.Calls[0].mode, 3);
        EXPECT_EQ(editor.Calls[0].text, lines);
        EXPECT_EQ(grid->GetRowCount(), 2);

        edited = lines + u"4|8|1|3|dieA|A\r\n";
        CTestScript::Click(dlg, D::IDC_EDIT_OCCURRENCES);
        EXPECT_EQ(m_doc->GetSourceConceptField(1, famine, 12), edited);
        EXPECT_EQ(grid->GetRowCount(), 3);
        EXPECT_EQ(grid->GetCellValue(2, 0), CString(u"Ruth 1:3"));

        edited = u"happen-A|Oblique|20\r\n";
        CTestScript::Click(dlg, D::IDC_EDIT_RULE);
        EXPECT_TRUE(editor.Calls[2].text.IsEmpty());
        EXPECT_EQ(StoredRule(1, famine), edited);
        EXPECT_EQ(grid->GetCellValue(0, 2), CString(u"year"));
        EXPECT_FALSE(dlg.RulesChanged);

        // A scan that did not finish leaves the list; one that did shows it.
        CTestScript::Click(dlg, D::IDC_UPDATE_OCCURRENCES);
        ASSERT_EQ(scan.Calls.size(), 1u);
        EXPECT_EQ(scan.Calls[0].category, 1);
        EXPECT_EQ(scan.Calls[0].conceptIndex, famine);
        EXPECT_EQ(grid->GetRowCount(), 3);
        scanned = u"4|8|1|6|dieA|A\r\n";
        CTestScript::Click(dlg, D::IDC_UPDATE_OCCURRENCES);
        EXPECT_EQ(grid->GetRowCount(), 1);
        EXPECT_EQ(grid->GetCellValue(0, 0), CString(u"Ruth 1:6"));
        CTestScript::Click(dlg, IDCANCEL);
    });
}

// The dialog draws the target words itself, in the target font: the row's
// picked word over the rule's colour, else the concept's default; in mode 1
// the word of the line's number. Every other cell is left to the grid.
TEST_F(WordListTest, TheTargetWordsAreDrawnByTheDialog)
{
    Open();
    const int famine = ConceptIndex(1, u"famine");
    ASSERT_GE(famine, 0);
    m_doc->SetCollocationCorrectionRule(1, m_doc->ToVisibleConceptIndex(1, famine), u"happen-A|Oblique|20\r\n",
        CString(), CString());
    auto drawn = [](D& dlg, long row, long column) {
        GridEventArgs args;
        args.part = 2;
        args.row = row;
        args.column = column;
        dlg.Grid.GetGrid()->impl().Raise(54, args);
        return args.handled != 0;
    };
    RunModal(1, 2, Decimal(famine) + u"^4|8|1|1|happenA|N\r\n4|8|1|2|dieA|A\r\n", [&](D& dlg) {
        EXPECT_TRUE(dlg.TargetFont.GetSafeHandle());
        for (long row : {0L, 1L})
            for (long column = 0; column < dlg.Grid.GetGrid()->GetColumnCount(); ++column)
                EXPECT_EQ(drawn(dlg, row, column), column == 2) << row << "," << column;
        EXPECT_FALSE(drawn(dlg, CDataGrid::HeadingRow, 2));
        EXPECT_TRUE(
            CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/ontology/word-list-drawn.png"));
        CTestScript::Click(dlg, IDCANCEL);
    });
    RunModal(2, 1, u" <GKO>happen<> - A -   4. <GKT>happen<>\r\n <GKO>die<> - A -   ??? ", [&](D& dlg) {
        EXPECT_TRUE(drawn(dlg, 0, 3));
        EXPECT_FALSE(drawn(dlg, 0, 0));
        // "???" without a number stays as the grid shows it.
        EXPECT_FALSE(drawn(dlg, 1, 3));
        CTestScript::Click(dlg, IDCANCEL);
    });
}

// The development view's one Word List shows one concept after another:
// nothing of the last one stays behind. A concept without a target word of
// its own has none to fall back on, so a word picked for a row becomes a
// rule line even when it was the last concept's default.
TEST_F(WordListTest, TheModelessListShowsTheNextConceptWithNothingOfTheLast)
{
    Open();
    const int famine = ConceptIndex(1, u"famine");
    ASSERT_GE(famine, 0);
    const int other = famine == 0 ? 1 : 0;
    ASSERT_LT(other, m_doc->GetSourceConceptCount(1));
    m_doc->SourceConceptMappings[1][other].Empty();
    m_doc->SetCollocationCorrectionRule(1, m_doc->ToVisibleConceptIndex(1, famine), CString(), u"  on famine",
        CString());
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, u"owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    std::unique_ptr<COpenedWindow> window = CWindowOpeners::Make(OpenerWindow::WordList);
    ASSERT_NE(window, nullptr);
    auto* list = dynamic_cast<CWordListWindow*>(window.get());
    ASSERT_NE(list, nullptr);
    const auto show = [&](int index) {
        window->In.doc = m_doc.get();
        window->In.category = 1;
        window->In.mode = 2;
        window->In.text = Decimal(index) + u"^4|8|1|1|happenA|N";
        EXPECT_TRUE(window->Create(&owner));
        return list->Dialog();
    };
    D* dlg = show(famine);
    EXPECT_EQ(dlg->DefaultTargetEntryID, dlg->GetTargetEntryID(4));
    EXPECT_FALSE(dlg->DefaultTargetEntryID.IsEmpty());
    dlg->DestroyWindow();

    dlg = show(other);
    EXPECT_TRUE(dlg->DefaultTargetEntryID.IsEmpty());
    EXPECT_EQ(dlg->DefaultTargetEquivalent, CString(u"???"));
    CString comment;
    dlg->CommentEdit.GetText(comment, CP_UNICODE);
    EXPECT_EQ(comment, CString(u"  "));
    // "famine" (entry 5), the last concept's default, picked for the row.
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.index = 5;
        return IDOK;
    });
    CGridDriver(dlg->Grid).Click(0, 2);
    EXPECT_EQ(Row(*dlg, 0)[2], CString(u"famine"));
    EXPECT_FALSE(dlg->CollocationRules.IsEmpty());
    dlg->DestroyWindow();
    window.reset();
    owner.DestroyWindow();
}

// OK at once, before the dialog has painted the stored runs on its comment:
// the comment is stored again with its runs, not without them.
TEST_F(WordListTest, OkBeforeTheFirstPaintKeepsTheCommentsTargetFontRuns)
{
    Open();
    ASSERT_TRUE(m_doc->SetTargetFontName(u"DejaVu Serif", FALSE));
    const int famine = ConceptIndex(1, u"famine");
    const int row = m_doc->ToVisibleConceptIndex(1, famine);
    m_doc->SetCollocationCorrectionRule(1, row, CString(), u"  abcdef", u"3,4");
    RunModal(1, 2, Decimal(famine) + u"^4|8|1|1|happenA|N", [&](D& dlg) { CTestScript::Click(dlg, IDOK); });
    CString rule, comment, fonts;
    m_doc->GetCollocationCorrectionRule(1, row, rule, comment, fonts);
    EXPECT_EQ(comment, CString(u"  abcdef"));
    EXPECT_EQ(fonts, CString(u"3,4"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
