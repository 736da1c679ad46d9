// The "Ontology Category" dialog: a category of concepts with their sense
// letters and complexity colours, long categories written as the grid
// scrolls, and the popup that explains a concept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QWidget>

#include "document/QM1Doc.h"
#include "ontology/DisplayOntologyDlg.h"
#include "platform/grid/DataGridQt.h"
#include "shared/TextParts.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/ReadingOrder.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CDisplayOntologyDlg;

class OntologyCategoryTest : public DevelopmentViewTest {
protected:
    // The dialog as the opener table runs it; `act` ends it.
    void Show(std::function<void(D&)> act, int sourceTextType = 4)
    {
        bool shown = false;
        m_script.OnDialogOnce<D>([&](D& dlg) {
            shown = true;
            act(dlg);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.sourceTextType = sourceTextType;
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::OntologyCategory, in, out, nullptr), IDCANCEL);
        EXPECT_TRUE(shown);
    }
    int ConceptIndex(int category, const CString& stem)
    {
        for (int i = 0; i < m_doc->GetSourceConceptCount(category); ++i)
            if (m_doc->SourceConceptNames[category][i] == stem)
                return i;
        return -1;
    }
    static std::vector<CString> Headings(D& dlg)
    {
        std::vector<CString> headings;
        for (long c = 0; c < dlg.Grid.GetGrid()->GetColumnCount(); ++c)
            headings.push_back(dlg.Grid.GetGrid()->GetColumnHeading(c));
        return headings;
    }
};

TEST_F(OntologyCategoryTest, EachCategoryShowsItsConceptsWithSensesAndLevels)
{
    Open();
    const int be = ConceptIndex(2, u"be");
    ASSERT_GE(be, 0);
    m_doc->SetSourceConceptField(2, be, 13, u"7");
    Show([&](D& dlg) {
        CDataGrid* grid = dlg.Grid.GetGrid();
        EXPECT_EQ(dlg.Category, 2);
        EXPECT_EQ(Headings(dlg), (std::vector<CString>{u"Concept Stems", u"Senses", u"Mappings", u"Theta Grids",
                                     u"English Glosses"}));
        ASSERT_LE(dlg.EntryCount, D::PagedThreshold);
        EXPECT_EQ(grid->GetRowCount(), dlg.EntryCount);
        // The two senses of "be" follow one another.
        EXPECT_EQ(grid->GetCellValue(be, 1), CString(u"A"));
        EXPECT_EQ(grid->GetCellValue(be + 1, 1), CString(u"B"));
        EXPECT_EQ(grid->GetCellValue(be, 3), CString(u"SI"));
        EXPECT_EQ(grid->GetRowHeading(0), CString(u"1"));
        // A level past 4 is shown as "Inexplicable".
        EXPECT_EQ(grid->GetCellBackColor(be, 1), dlg.LevelColors[4]);
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/ontology/ontology-category.png"));

        // Particles: category 8, four columns, and the box keeps its choice.
        CTestScript::Select(dlg, D::IDC_CATEGORY, 6);
        EXPECT_EQ(dlg.Category, 8);
        EXPECT_EQ(Headings(dlg), (std::vector<CString>{u"Concept Stems", u"Senses", u"Mappings", u"English Glosses"}));
        EXPECT_EQ(dlg.CategoryIndex, 6);

        // Objects: more than 14, so rows come as the grid scrolls to them.
        CTestScript::Select(dlg, D::IDC_CATEGORY, 0);
        ASSERT_GT(dlg.EntryCount, D::PagedThreshold);
        EXPECT_EQ(grid->GetScrollRows(), dlg.EntryCount);
        long cancel = 0;
        dlg.OnScrollEnd(&cancel);
        const int last = dlg.EntryCount - 1;
        EXPECT_EQ(grid->GetRowHeading(last), Decimal(dlg.EntryCount) + u".");
        EXPECT_EQ(grid->GetCellValue(last, 0), m_doc->SourceConceptNames[1][last]);
        dlg.OnScrollDown(&cancel);
        EXPECT_EQ(cancel, 1);
        // The wheel stays within the entries.
        dlg.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-600)), 0);
        EXPECT_LE(grid->GetFirstVisibleRow(2), last);
        CTestScript::Click(dlg, IDCANCEL);
    });
}

// The row height is the person's: the concepts show the scroll bar exactly
// when their rows lie below the grid's bottom, a short category or a long
// one, and the bar reaches the last concept.
TEST_F(OntologyCategoryTest, TheScrollBarShowsWhenRowsLieBelowTheBottom)
{
    Open();
    const struct {
        int height, index;
        bool bar;
    } cases[] = {{50, 1, true}, {50, 3, false}, {30, 0, true}, {5, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("category box entry " + std::to_string(c.index) + ", rows " + std::to_string(c.height) + " high");
        GiveTheDocumentRowsOf(*m_doc, c.height);
        Show([&](D& dlg) {
            CTestScript::Select(dlg, D::IDC_CATEGORY, c.index);
            ExpectScrollBarAsRowsNeed(*dlg.Grid.GetGrid(), c.bar);
            if (c.bar && c.index == 1)
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    dlg, CTestEnvironment::OutputFolder() + u"/ontology/ontology-category-tall-rows.png"));
            CTestScript::Click(dlg, IDCANCEL);
        });
    }
}

TEST_F(OntologyCategoryTest, AHebrewStemReadsRightToLeftAndKeepsItsSenses)
{
    Open();
    const int be = ConceptIndex(2, u"be");
    ASSERT_GE(be, 0);
    const CString word = u"\u05D0\u05D1\u05E9";
    m_doc->SourceConceptNames[2].SetAt(be, word);
    m_doc->SourceConceptNames[2].SetAt(be + 1, word);
    m_doc->SetSourceConceptField(2, be, 11, u"4,8,1,1|(NPA|(VP|" + word + u"|)~John is.");
    Show(
        [&](D& dlg) {
            CDataGrid* grid = dlg.Grid.GetGrid();
            ASSERT_EQ(dlg.Category, 2);
            const CString cell = grid->GetCellValue(be, 0);
            EXPECT_TRUE(zarn_test::DrawnRightOf(cell, u'\u05D0', u'\u05E9')) << cell.ToUtf8();
            EXPECT_EQ(grid->GetCellValue(be + 1, 0), cell);
            EXPECT_EQ(grid->GetCellValue(be, 1), CString(u"A"));
            EXPECT_EQ(grid->GetCellValue(be + 1, 1), CString(u"B"));
            // The description's example structure draws the word the same way.
            const CString text = dlg.DescribeCell(be, 1);
            const int at = text.Find(u"<GKO>");
            ASSERT_GE(at, 0) << text.ToUtf8();
            const CString example = text.Mid(at + 5).SpanExcluding(u"<");
            EXPECT_TRUE(zarn_test::DrawnRightOf(example, u'\u05D0', u'\u05E9')) << example.ToUtf8();
            CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/ontology/ontology-category-hebrew.png");
            CTestScript::Click(dlg, IDCANCEL);
        },
        0);
}

TEST_F(OntologyCategoryTest, ALetterJumpsToTheFirstHebrewStemThatBeginsWithIt)
{
    Open();
    // Two Hebrew stems whose first and last letters differ, the one that ends
    // in aleph first.
    const CString endsInAleph = u"\u05E9\u05D1\u05D0", beginsWithAleph = u"\u05D0\u05D1\u05E9";
    m_doc->SourceConceptNames[1].SetAt(2, endsInAleph);
    m_doc->SourceConceptNames[1].SetAt(4, beginsWithAleph);
    Show(
        [&](D& dlg) {
            CTestScript::Select(dlg, D::IDC_CATEGORY, 0);
            ASSERT_EQ(dlg.Category, 1);
            ASSERT_GT(dlg.EntryCount, 5);
            CDataGrid* grid = dlg.Grid.GetGrid();
            dlg.LetterBox.ResetContent();
            dlg.LetterBox.AddString(u"\u05D0");
            dlg.LetterBox.AddString(u"\u05E9");
            const struct {
                int letter;
                long row;
            } jumps[] = {{0, 4}, {1, 2}};
            for (const auto& jump : jumps) {
                grid->SetFirstVisibleRow(2, 0);
                CTestScript::Select(dlg, D::IDC_LETTER, jump.letter);
                EXPECT_EQ(grid->GetFirstVisibleRow(2), jump.row) << "letter " << jump.letter;
            }
            CTestScript::Click(dlg, IDCANCEL);
        },
        0);
}

TEST_F(OntologyCategoryTest, CodesAreExplainedAsABoxOrAsUsageLines)
{
    Open();
    Show([&](D& dlg) {
        struct Case {
            int category;
            const char16_t* code;
            const char16_t* text;
        };
        const Case cases[] = {
            {2, u"_________", u" <GKC> \u2557   \t\r\n <GKC> \u2551   \t\r\n <GKC> \u255D   \t\r\n"},
            {2, u"A_s",
                u" <GKC> \u2554\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550"
                u"\u2566\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2557   \t\r\n"
                u" <GKC> \u2551 Agent-like NP \u2551 (State NP) \u2551   \t\r\n"
                u" <GKC> \u255A\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550"
                u"\u2569\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u255D   \t\r\n"},
            {3, u"Q_aAAAA",
                u" Semantic Category: Quantity \r\n Never used Attributively \r\n"
                u" Sometimes used Predicatively without an Argument \r\n"
                u" Always used Predicatively with a Nominal Argument \r\n"
                u" Always used Predicatively with a Same Participant Clausal Argument \r\n"
                u" Always used Predicatively with a Different Participant Clausal Argument \r\n"
                u" Always used Comparatively \r\n"},
            {5, u"Ab", u" Always used in Adjunct Phrases \r\n Sometimes used in Noun-Noun Phrases \r\n"},
        };
        for (const Case& c : cases) {
            dlg.Category = c.category;
            EXPECT_EQ(dlg.ExplainCode(c.code), CString(c.text)) << CString(c.code).ToUtf8();
        }
        CTestScript::Click(dlg, IDCANCEL);
    });
}

// The senses cell explains the concept: the comment a person stored (the field
// the comment edits write), and a note of plain text keeps its first characters.
TEST_F(OntologyCategoryTest, TheSensesCellDescribesTheConceptAndThePopupShowsIt)
{
    Open();
    const int happen = ConceptIndex(2, u"happen");
    m_doc->SetSourceConceptField(2, happen, 2, u"Said of events.");
    m_doc->SetSourceConceptField(2, happen, 3, u"Plain note.");
    m_doc->SetSourceConceptField(2, happen, 13, u"2");
    Show([&](D& dlg) {
        const CString text = dlg.DescribeCell(happen, 1);
        EXPECT_GE(text.Find(u" <GKB> Definition: <>take place, occur    \r\n"), 0) << text.ToUtf8();
        EXPECT_GE(text.Find(u" <GKB> Comment: <>Said of events.    \r\n"), 0) << text.ToUtf8();
        EXPECT_GE(text.Find(u" <GKB> Semantic Complexity Level: <>Complex with an Insertion Rule  \r\n"), 0);
        EXPECT_GE(text.Find(u"\r\nPlain note.\r\n"), 0) << text.ToUtf8();
        EXPECT_LT(text.Find(u"Tag"), 0);
        EXPECT_EQ(dlg.DescribeCell(happen, 4), CString(u"  take place, occur"));

        // The pointer resting on the gloss cell shows the popup.
        CDataGrid* grid = dlg.Grid.GetGrid();
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid->GetCellRect(happen, 4, 2, &l, &t, &r, &b));
        const QPoint at(static_cast<int>((l + r) / 2), static_cast<int>((t + b) / 2));
        QCursor::setPos(DataGridClient(*grid)->mapToGlobal(at));
        dlg.OnMouseMoveGrid1000(0, 0, at.x(), at.y());
        EXPECT_TRUE(dlg.HoverTextShown);
        CString shown;
        dlg.HoverText.GetText(shown, CP_UNICODE);
        EXPECT_EQ(shown, CString(u"  take place, occur"));
        auto* popup = qobject_cast<QFrame*>(dlg.HoverText.GetWidget());
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(popup->frameShape(), QFrame::NoFrame);
        // The theta-grid cell's popup.
        ASSERT_TRUE(grid->GetCellRect(happen, 3, 2, &l, &t, &r, &b));
        const QPoint box(static_cast<int>((l + r) / 2), static_cast<int>((t + b) / 2));
        QCursor::setPos(DataGridClient(*grid)->mapToGlobal(box));
        dlg.OnMouseMoveGrid1000(0, 0, box.x(), box.y());
        EXPECT_TRUE(dlg.HoverTextShown);
        // No tag is left standing, the last line's neither.
        dlg.HoverText.GetText(shown, CP_UNICODE);
        EXPECT_LT(shown.Find(u"<GK"), 0) << shown.ToUtf8();
        EXPECT_EQ(shown.Left(14), CString(u"  Theta Grid: "));
        EXPECT_TRUE(
            CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/ontology/ontology-category-hover.png"));
        CTestScript::Click(dlg, IDCANCEL);
    });

    CString same, different;
    for (int i = 0; i < 30; ++i) {
        same += u"1|2|3|4|5|6||manA|||||\r\n";
        different += u"1|2|3|4|5|6||man" + Decimal(i) + u"A|||||\r\n";
    }
    EXPECT_EQ(D::ListRoleExamples(u"P", same), CString(u"man-A"));
    EXPECT_EQ(SplitAt(D::ListRoleExamples(u"P", different), u", ").size(), 25u);
    // A long line is broken at a blank once it passes 120 columns.
    CString comment;
    for (int i = 0; i < 30; ++i)
        comment += u"word ";
    const CString wrapped = D::WrapDescription(comment + comment);
    // Each line is broken at the first blank past column 120, the count of
    // a continuation starting at its break: 25 words, then 24, then the rest.
    const auto words = [](int n) {
        CString text = u"word";
        for (int i = 1; i < n; ++i)
            text += u" word";
        return text;
    };
    EXPECT_EQ(wrapped, words(25) + u"\r\n   " + words(24) + u"\r\n   " + words(11) + u" ");
    // A run that cannot be broken stays whole on the continuation line,
    // and the wrapping ends.
    const CString run = u"word " + CString(u'x', 300);
    EXPECT_EQ(D::WrapDescription(run), CString(u"word\r\n   ") + CString(u'x', 300));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
