// The Lexical Lists view, opened from the main menu: the source roots of a
// category with their features (edited in place and stored), the target
// stems with their EntryIDs, long lists written as the grid scrolls; a
// Hebrew root in its reading order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>

#include "docshared/NewWordGlossDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "lexicon/SortingDlg.h"
#include "platform/grid/DataGridImpl.h"
#include "platform/grid/DataGridQt.h"
#include "resources/ResourceIds.h"
#include "resources/FrameIds.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ReadingOrder.h"
#include "views/LexicalLists/DiagnosticsView.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using V = CDiagnosticsView;

class LexicalListsTest : public MainViewTest {
protected:
    V* OpenLists()
    {
        // The program registers the form at start-up; this test program
        // starts without it.
        RegisterLexicalListsResources();
        OpenWithCommand(0, u"English");
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICAL_LISTS), 0), 0);
        QApplication::processEvents();
        return dynamic_cast<V*>(m_frame->GetActiveView());
    }
};

TEST_F(LexicalListsTest, SourceRootsShowTheirFeaturesAndAnEditIsStored)
{
    V* view = OpenLists();
    ASSERT_NE(view, nullptr);
    CDataGrid* grid = view->Grid.GetGrid();
    EXPECT_EQ(view->Category, 1);
    EXPECT_TRUE(view->ShowingSourceRoots);
    // F1 over the view asks for the help of its form.
    EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 0x20000 + 146);
    // The description popup has its frame from the start.
    auto* popup = qobject_cast<QFrame*>(view->HoverText.GetWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->frameShape(), QFrame::NoFrame);
    // The demo's 22 nouns: rows come as the grid scrolls to them.
    ASSERT_GE(view->EntryCount, V::PagedThreshold);
    EXPECT_EQ(grid->GetScrollRows(), view->EntryCount);
    long cancel = 0;
    view->OnScrollButton41Grid1091(&cancel);
    EXPECT_EQ(grid->GetCellValue(0, 1), m_doc->SourceConceptNames[1][0]);
    EXPECT_EQ(grid->GetCellValue(0, 2), m_doc->SourceConceptFeatures[1][0]);

    // Verbs: fewer than 20, written at once; a features edit reaches the
    // concept table and the list in memory.
    CTestScript::Select(*view, V::IDC_CATEGORY, 1);
    EXPECT_EQ(view->Category, 2);
    EXPECT_EQ(grid->GetRowCount(), view->EntryCount);
    grid->SetCellValue(0, 2, u"AP_______");
    view->OnCellChangedGrid1091(0, 2);
    EXPECT_EQ(m_doc->GetSourceConceptField(2, 0, 10), CString(u"AP_______"));
    EXPECT_EQ(m_doc->SourceConceptFeatures[2][0], CString(u"AP_______"));
    // The stem columns store nothing.
    const CString stem = m_doc->SourceConceptNames[2][0];
    grid->SetCellValue(0, 1, u"changed");
    view->OnCellChangedGrid1091(0, 1);
    EXPECT_EQ(m_doc->SourceConceptNames[2][0], stem);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/ontology/lexical-lists.png"));

    // Target roots: EntryIDs, the source buttons hidden.
    CTestScript::SetCheck(*view, V::IDC_TARGET_ROOTS, true);
    EXPECT_FALSE(view->ShowingSourceRoots);
    EXPECT_EQ(grid->GetColumnHeading(2), CString(u"EntryID"));
    EXPECT_FALSE(view->GetDlgItem(V::IDC_SORT_SOURCE_WORDS)->IsWindowVisible());
    const CTargetLexicon::Category* verbs = m_doc->TargetLexicon.Get(2);
    ASSERT_TRUE(verbs && verbs->Count > 0 && verbs->Count < V::PagedThreshold);
    EXPECT_EQ(grid->GetCellValue(0, 2), verbs->EntryID[0]);
    // An edit while target roots are listed stores nothing.
    grid->SetCellValue(0, 2, u"999");
    view->OnCellChangedGrid1091(0, 2);
    EXPECT_EQ(m_doc->TargetLexicon.Get(2)->EntryID[0], verbs->EntryID[0]);
    CTestScript::SetCheck(*view, V::IDC_SOURCE_ROOTS, true);
    EXPECT_EQ(grid->GetColumnHeading(2), CString(u"Features"));
}

// The row height is the person's: the roots show the scroll bar exactly
// when their rows lie below the grid's bottom, a short category or a long
// one, and the bar reaches the last root.
TEST_F(LexicalListsTest, TheScrollBarShowsWhenRowsLieBelowTheBottom)
{
    const struct {
        int height, category;
        bool bar;
    } cases[] = {{60, 2, true}, {60, 4, false}, {30, 1, true}, {5, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.category) + ", rows " + std::to_string(c.height) + " high");
        GiveTheProjectRowsOf(m_folder.Path(), c.height);
        if (m_frame)
            m_frame->DestroyWindow();
        m_frame = nullptr;
        V* view = OpenLists();
        ASSERT_NE(view, nullptr);
        CTestScript::Select(*view, V::IDC_CATEGORY, c.category - 1);
        ASSERT_EQ(view->Category, c.category);
        ExpectScrollBarAsRowsNeed(*view->Grid.GetGrid(), c.bar);
        if (c.bar && c.category == 2) {
            EXPECT_TRUE(CTestScript::SaveScreenshot(
                *m_frame, CTestEnvironment::OutputFolder() + u"/ontology/lexical-lists-tall-rows.png"));
        }
    }
}

// Target roots are a list to read: their forms shown as words, no cell
// taking typing, the grid as large as the view.
TEST_F(LexicalListsTest, TargetRootsShowTheirFormsAndTakeNoTyping)
{
    V* view = OpenLists();
    ASSERT_NE(view, nullptr);
    CDataGrid* grid = view->Grid.GetGrid();
    CTestScript::SetCheck(*view, V::IDC_TARGET_ROOTS, true);
    const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    ASSERT_NE(nouns, nullptr);
    int man = -1;
    for (int i = 0; i < nouns->Count; ++i)
        if (nouns->Roots[i].Left(4) == u"man|")
            man = i;
    ASSERT_GE(man, 0);
    const struct {
        CString stored, shown;
    } cases[] = {
        {u"man||&men|", u"man|men"},
        {u"day|days|", u"day|days"},
        {u"sheep|", u"sheep"},
    };
    for (const auto& c : cases) {
        const_cast<CTargetLexicon::Category*>(nouns)->Roots.SetAt(man, c.stored);
        view->FillRootRow(man);
        EXPECT_EQ(grid->GetCellValue(man, 0), c.shown) << c.stored.ToUtf8();
        EXPECT_EQ(grid->GetCellValue(man, 1), c.shown);
    }
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/ontology/lexical-lists-target.png"));
    // No cell opens for typing, in either stem column or the EntryID.
    grid->SetFirstVisibleRow(0, man);
    for (long column = 0; column < 3; ++column) {
        CGridDriver(view->Grid).Click(man, column);
        CGridDriver(view->Grid).Key(Qt::Key_X, u"x"_qs);
        EXPECT_FALSE(grid->IsEditing()) << column;
        EXPECT_EQ(grid->GetCellValue(man, 2), nouns->EntryID[man]);
    }
    // Source roots still take a features edit, and only there.
    CTestScript::SetCheck(*view, V::IDC_SOURCE_ROOTS, true);
    CTestScript::Select(*view, V::IDC_CATEGORY, 1);
    CGridDriver(view->Grid).Click(0, 1);
    CGridDriver(view->Grid).Key(Qt::Key_X, u"x"_qs);
    EXPECT_FALSE(grid->IsEditing());
    CGridDriver(view->Grid).Click(0, 2);
    CGridDriver(view->Grid).Key(Qt::Key_X, u"x"_qs);
    EXPECT_TRUE(grid->IsEditing());
    CGridDriver(view->Grid).Key(Qt::Key_Escape);

    // The grid fills the view below the controls.
    CRect client, place;
    view->GetClientRect(&client);
    view->GetDlgItem(V::IDC_GRID)->GetWindowRect(&place);
    view->ScreenToClient(&place);
    EXPECT_EQ(client.right - place.right, place.left);
    EXPECT_EQ(client.bottom - place.bottom, place.left);
}

// A Hebrew root reads right to left (aleph on the right); the stored
// column keeps it as it is.
TEST_F(LexicalListsTest, AHebrewRootReadsRightToLeft)
{
    V* view = OpenLists();
    ASSERT_NE(view, nullptr);
    const CString ish = u"\u05D0\u05B4\u05D9\u05E9\u05C1";
    m_doc->SourceConceptNames[1].SetAt(0, ish);
    view->SourceTextType = 0;
    long cancel = 0;
    view->OnScrollButton41Grid1091(&cancel);
    CDataGrid* grid = view->Grid.GetGrid();
    EXPECT_TRUE(zarn_test::DrawnRightOf(grid->GetCellValue(0, 0), u'\u05D0', u'\u05E9'));
    EXPECT_EQ(grid->GetCellValue(0, 1), ish);
    QApplication::processEvents();
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/ontology/lexical-lists-hebrew.png"));
}

TEST_F(LexicalListsTest, ARootsDescriptionKeepsAPlainNoteWhole)
{
    V* view = OpenLists();
    ASSERT_NE(view, nullptr);
    m_doc->SetSourceConceptField(1, 0, 3, u"Plain note.");
    const CString text = view->DescribeRoot(0);
    EXPECT_GE(text.Find(u" <GKB> Definition: <>"), 0) << text.ToUtf8();
    EXPECT_GE(text.Find(u"\r\nPlain note.\r\n"), 0) << text.ToUtf8();
}

// A double-click on a source root copies it into the category the person
// picks: the same category asks first and lists the new sense; another
// category takes it without a question; Cancel in the picker adds nothing.
TEST_F(LexicalListsTest, ADoubleClickedRootIsCopiedIntoTheChosenCategory)
{
    V* view = OpenLists();
    ASSERT_NE(view, nullptr);
    CTestScript::Select(*view, V::IDC_CATEGORY, 1);
    ASSERT_EQ(view->Category, 2);
    const CString root = m_doc->SourceConceptNames[2][0];
    const int verbs = view->EntryCount, nouns = m_doc->GetSourceConceptCount(1);
    auto doubleClick = [&](long row, long column) {
        GridEventArgs args;
        args.row = row;
        args.column = column;
        view->Grid.GetGrid()->impl().Raise(51, args);
    };
    auto pick = [&](int category) {
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([=](CSelectSyntacticCategoryDlg& p) {
            EXPECT_EQ(p.Mode, CSelectSyntacticCategoryDlg::WordCategoryMode);
            CTestScript::Select(p, IDC_CATEGORY_LIST, category - 1);
            CTestScript::Click(p, IDOK);
        });
    };
    auto gloss = [&](const char16_t* text) {
        m_script.OnDialogOnce<CNewWordGlossDlg>([=](CNewWordGlossDlg& g) {
            CTestScript::SetText(g, 1558, text);
            CTestScript::Click(g, IDOK);
        });
    };

    pick(2);
    m_script.AnswerMessageBox(
        u"You selected the current syntactic category.  Do you want another sense of this word added to the lexicon?",
        IDYES);
    gloss(u"another sense");
    doubleClick(0, 0);
    EXPECT_EQ(view->EntryCount, verbs + 1);
    EXPECT_EQ(view->Grid.GetGrid()->GetRowCount(), verbs + 1);

    pick(1);
    gloss(u"a doing");
    doubleClick(0, 0);
    EXPECT_EQ(m_doc->GetSourceConceptCount(1), nouns + 1);
    bool found = false;
    for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i)
        found = found || m_doc->SourceConceptNames[1][i] == root;
    EXPECT_TRUE(found);
    EXPECT_EQ(view->EntryCount, verbs + 1);

    // The features column and a cancelled pick add nothing.
    doubleClick(0, 2);
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>(
        [](CSelectSyntacticCategoryDlg& p) { CTestScript::Click(p, IDCANCEL); });
    doubleClick(0, 0);
    EXPECT_EQ(m_doc->GetSourceConceptCount(1), nouns + 1);
    EXPECT_EQ(view->EntryCount, verbs + 1);
}

// "Sort Source Words" opens the alphabetical sequence of the source side,
// not the project's.
TEST_F(LexicalListsTest, SortSourceWordsOpensTheSourceSidesSequence)
{
    V* view = OpenLists();
    ASSERT_NE(view, nullptr);
    bool shown = false;
    m_script.OnDialogOnce<CSortingDlg>([&](CSortingDlg& sorting) {
        shown = true;
        EXPECT_FALSE(sorting.m_targetAlphabet);
        CTestScript::Click(sorting, IDCANCEL);
    });
    CTestScript::Click(*view, V::IDC_SORT_SOURCE_WORDS);
    EXPECT_TRUE(shown);
    EXPECT_EQ(view->Grid.GetGrid()->GetScrollRows(), view->EntryCount);
}

// The source alphabet's letters have no character rows in the project:
// deleting one's row there leaves the project's rows of that letter as they
// are, while the source alphabet loses it.
TEST_F(LexicalListsTest, DeletingASourceLetterLeavesTheProjectsCharacterRows)
{
    V* view = OpenLists();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_doc->WriteSortingSequence(u" /|a/A|b/B|", CString(), 0, FALSE));
    m_doc->LoadAlphabet(TRUE);
    const std::string project = m_folder.Path().ToUtf8() + "/English.mdb";
    CDaoDatabase::ReleaseAllConnections();
    const std::string rows = killed_child::TableRows(project, "CharacterFeatureValues");
    ASSERT_NE(rows.find("|'a'|"), std::string::npos) << rows;
    m_script.OnDialogOnce<CSortingDlg>([&](CSortingDlg& sorting) {
        EXPECT_FALSE(sorting.m_targetAlphabet);
        auto* grid = static_cast<CDatatbl*>(sorting.GetDlgItem(CSortingDlg::IDC_SEQUENCE_GRID));
        // The click on the letter opens its prompt, cancelled; its row is current.
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) { CTestScript::Click(p, IDCANCEL); });
        CGridDriver(*grid).Click(0, 0);
        CTestScript::Click(sorting, CSortingDlg::IDC_DELETE_ROW);
        EXPECT_EQ(sorting.Sequence(), u" /|b/B|");
        CTestScript::Click(sorting, IDOK);
    });
    CTestScript::Click(*view, V::IDC_SORT_SOURCE_WORDS);
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(killed_child::TableRows(project, "CharacterFeatureValues"), rows);
    CString sequence, ignored;
    int fontType = 0;
    m_doc->GetSortingSequence(sequence, ignored, fontType, FALSE);
    EXPECT_EQ(sequence, u" /|b/B|");
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// The grid fills the view at every size: made smaller, the form follows the
// window at once and stays there, with no scroll bar over a grid that would
// otherwise keep the form at its old size.
TEST_F(LexicalListsTest, TheFormFollowsTheWindowAtOnceWhenItIsMadeSmaller)
{
    V* view = OpenLists();
    ASSERT_NE(view, nullptr);
    auto* area = qobject_cast<QScrollArea*>(view->GetOuterWidget());
    ASSERT_NE(area, nullptr);
    QWidget* form = view->GetWidget();
    QWidget* top = m_frame->GetWidget()->window();
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1400, 1000}, Size{900, 650}, Size{1000, 700}, Size{820, 600}}) {
        top->resize(size.w, size.h);
        for (int pass = 0; pass < 6; ++pass) {
            QApplication::processEvents();
            EXPECT_EQ(form->size(), area->viewport()->size()) << size.w << " x " << size.h << ", pass " << pass;
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << size.w << ", pass " << pass;
            EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << size.h << ", pass " << pass;
        }
        CRect grid;
        view->GetDlgItem(V::IDC_GRID)->GetWindowRect(&grid);
        view->ScreenToClient(&grid);
        EXPECT_EQ(form->width() - grid.right, grid.left) << size.w;
        if (size.w == 900)
            EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/lexical-lists-smaller.png"));
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
