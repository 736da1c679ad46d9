// The source-and-target lexicon view opened from the Ontology menu on the
// demo project: its concept and stem grids, the category combo and the cells
// a person edits in place.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "docshared/SelectRuleToEditDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "ontology/CorrectOntologyLinkingsDlg.h"
#include <QContextMenuEvent>
#include <QImage>
#include "docshared/StartEndBookDlg.h"
#include "platform/afx/TextFile.h"
#include "shared/SourceTextType.h"
#include "shared/TextParts.h"

#include "platform/grid/DataGridImpl.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/CellInk.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/KilledChild.h"
#include "tests/document/SpanningKill.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/support/LayoutFits.h"
#include "tests/support/ReadingOrder.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/ScriptedOpeners.h"
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"
#include "tools/Search/SearchTextDlg.h"
#include "tools/Search/SearchWindows.h"
#include "tests/views/Lexicon/TargetViewFixture.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetView.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

// The view names this class its friend, so it stays outside the file's own namespace.
class SourceAndTargetViewTestAccess {
public:
    // Both ends of the range get the same book and chapter and differ in the verse alone. The scan
    // position is put on the first verse, where the walk in MarkConceptsInTextRange begins.
    static void SetRange(CSourceAndTargetView& v, int type, int book, int chapter, int from, int to)
    {
        v.SourceTextType = type;
        v.RangeStartBook = v.RangeEndBook = v.ScanBook = book;
        v.RangeStartChapter = v.RangeEndChapter = v.ScanChapter = chapter;
        v.RangeStartVerse = v.ScanVerse = from;
        v.RangeEndVerse = to;
    }
    static void SetSourceTextType(CSourceAndTargetView& v, int type) { v.SourceTextType = type; }
    // Follows the view's pointer without a check, so the setup window must have been opened from
    // the view before this is called.
    static CLexiconSetupDlg& Setup(CSourceAndTargetView& v) { return *v.LexiconSetupDlg; }
};

namespace {
namespace ZARN_UNITY_ID {


namespace {

// Reads the text the grid holds, not the document's. Comparing the two is how the tests show that
// a change reached the screen as well as the data.
CString CellText(CDatatbl& grid, long row, long column)
{
    CString text;
    CDatatblValue value = grid.GetCells().GetItem(row, column).GetValue();
    value.ToString(text);
    return text;
}

// The helpers drive the view as a person would: tree items are found by their text, dragged and
// dropped, and grid commands are chosen from the shortcut menu. Answers to prompts and message
// boxes are queued first, because a dialog is answered while the event that opens it is still
// being handled.
class SourceAndTargetViewTest : public TargetViewTest {
protected:
    // The tree's items in order from the root, every one (expanded or not).
    static std::vector<HTREEITEM> AllItems(CTreeCtrl& tree)
    {
        // An explicit stack stands in for recursion: an item is taken from the end of pending,
        // listed, and replaced by its children. A tree without a root gives an empty list.
        std::vector<HTREEITEM> items, pending;
        if (HTREEITEM root = tree.GetRootItem())
            pending.push_back(root);
        while (!pending.empty()) {
            HTREEITEM item = pending.back();
            pending.pop_back();
            items.push_back(item);
            std::vector<HTREEITEM> children;
            for (HTREEITEM c = tree.GetChildItem(item); c; c = tree.GetNextSiblingItem(c))
                children.push_back(c);
            // The children go on in reverse, so the first child is the next one taken off. The
            // result has the order of the fully opened tree: a group, then what lies under it,
            // then the next group.
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
        return items;
    }
    // The item whose text begins with `start`, or null.
    static HTREEITEM Item(CTreeCtrl& tree, const CString& start)
    {
        // The beginning is compared because an item's text goes on with its gloss and its stems.
        // The first match in tree order wins. Tests look an item up again after a move instead of
        // keeping the old handle.
        for (HTREEITEM item : AllItems(tree))
            if (tree.GetItemText(item).Left(start.GetLength()) == start)
                return item;
        return nullptr;
    }
    static CString ParentText(CTreeCtrl& tree, HTREEITEM item)
    {
        // An item that was not found and the root both give "(none)", so a lost item shows up as a
        // failed comparison and not as a crash.
        HTREEITEM parent = item ? tree.GetParentItem(item) : nullptr;
        return parent ? tree.GetItemText(parent) : CString(u"(none)");
    }
    static QWidget* TreeRows(CTreeCtrl& tree)
    {
        // In a scroll area the rows live in the viewport, and mouse events for them have to be
        // sent there. For any other widget the tree's widget itself is used.
        auto* area = qobject_cast<QAbstractScrollArea*>(tree.GetWidget());
        return area ? area->viewport() : tree.GetWidget();
    }
    // Presses the left button on an item and moves: the tree begins the drag.
    static void BeginDrag(CTreeCtrl& tree, HTREEITEM item)
    {
        // The item is scrolled into view first, since its rectangle is asked for next and an item
        // out of sight has none.
        tree.EnsureVisible(item);
        CRect r;
        ASSERT_TRUE(tree.GetItemRect(item, &r, TRUE));
        QWidget* rows = TreeRows(tree);
        // Points are given in the tree's coordinates and mapped to the widget that holds the rows,
        // so the callers need not know which of the two receives the event.
        auto send = [&](QEvent::Type type, QPoint client, Qt::MouseButtons held) {
            const QPoint at = rows->mapFrom(tree.GetWidget(), client);
            QMouseEvent e(type, QPointF(at), QPointF(rows->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(rows, &e);
        };
        const QPoint from(r.left + 5, (r.top + r.bottom) / 2);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // The move goes 12 pixels across and 12 down with the left button held; this, after the
        // press, is what makes the gesture a drag.
        send(QEvent::MouseMove, from + QPoint(12, 12), Qt::LeftButton);
    }
    // The pointer over an item of the tree, as the view sees it while dragging.
    static CPoint OverItem(CSourceAndTargetView& view, HTREEITEM item)
    {
        CTreeCtrl& tree = view.GetConceptTree();
        tree.EnsureVisible(item);
        CRect r;
        // An expectation and not an assertion, because the helper has to return a point. If it
        // fails, the point comes from an empty rectangle and means nothing.
        EXPECT_TRUE(tree.GetItemRect(item, &r, TRUE));
        CPoint point(r.left + 5, (r.top + r.bottom) / 2);
        // MoveTo and Release send their messages to the view, not to the tree, so the point is
        // converted to the view's client coordinates.
        tree.MapWindowPoints(&view, &point, 1);
        return point;
    }
    static void MoveTo(CSourceAndTargetView& view, CPoint point)
    {
        // During a drag the mouse messages are the view's, so the move is sent to its window
        // directly, with the left button marked as held.
        view.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    static void Release(CSourceAndTargetView& view, CPoint point)
    {
        view.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        QApplication::processEvents();
    }
    // A concept of the tree dragged onto another item and let go there.
    void Drag(CSourceAndTargetView& view, HTREEITEM from, HTREEITEM to)
    {
        BeginDrag(view.GetConceptTree(), from);
        ASSERT_TRUE(view.IsDragging());
        // The target's place is worked out after the drag has begun. Finding either item may
        // scroll the tree, and a point taken earlier could lie over another row by the time it is
        // used.
        const CPoint over = OverItem(view, to);
        MoveTo(view, over);
        Release(view, over);
    }
    // A right click on a cell that brings up its shortcut menu; `command` is chosen from it.
    void ChooseFromMenu(CDataGrid& grid, long row, long column, UINT command)
    {
        // The press comes first and the context-menu event after it, the order in which a real
        // right click delivers them. The command is queued between the two, since the menu is
        // answered inside sendEvent. A command of 0 opens the menu without choosing from it.
        RightClick(grid, row, column);
        m_script.AnswerContextMenu(command);
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b));
        QWidget* client = DataGridClient(grid);
        const QPoint at(static_cast<int>((l + r) / 2), static_cast<int>((t + b) / 2));
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
        QApplication::sendEvent(client, &e);
        QApplication::processEvents();
    }
    // sense counts the nouns of the same name to pass over. It goes down only when the name
    // matches, so with "land" and 1 the first land is skipped and the second returned. The result
    // is -1 when there are too few.
    int NounIndex(const CString& name, int sense = 0)
    {
        for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i)
            if (m_doc->SourceConceptNames[1].GetAt(i) == name && sense-- == 0)
                return i;
        return -1;
    }
    void SetUp() override
    {
        TargetViewTest::SetUp();
        RegisterSourceAndTargetWindows();
    }
    // The view on the nouns with "locust", a concept of the project's own,
    // among them, shown as the hierarchy.
    CSourceAndTargetView* OpenNounsWithLocust()
    {
        CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
        // AddSourceUserWord gives 1 when the word was stored. Anything else, or no view, ends in
        // null, which the tests check before they go on.
        if (!view || m_doc->AddSourceUserWord(1, u"locust", u"a swarming insect", u"2") != 1)
            return nullptr;
        // The order matters: the lexicon is read again so that the new concept has an index, then
        // the mappings for that longer list, and then the grid is filled from both.
        m_doc->SetSourceConceptCount(1, m_doc->LoadSourceLexicon(1, TRUE));
        m_doc->LoadTargetMappings(1);
        view->FillConceptsGrid(1);
        CTestScript::Click(*view, IDC_ST_HIERARCHY);
        return view;
    }
    // The parent of the concept of that name in a document that reads the
    // project again.
    CString ReloadedParent(const CString& name)
    {
        // The concept is looked up by name in a second document, so the answer comes from what was
        // stored and not from memory. "(missing)" is kept apart from an empty text, which is the
        // parent of a concept directly under the root.
        auto doc = Reloaded();
        for (int i = 0; i < doc->GetSourceConceptCount(1); ++i)
            if (doc->SourceConceptNames[1].GetAt(i) == name)
                return doc->SourceConceptParentIDs[1].GetAt(i);
        return u"(missing)";
    }
    CSourceAndTargetView* OpenOntology(UINT command)
    {
        auto* view = dynamic_cast<CSourceAndTargetView*>(OpenWithCommand(command));
        EXPECT_NE(view, nullptr);
        return view;
    }
    // "Correct Source to Target Mappings" from the concepts' menu, the
    // warning answered Yes and the rows typed into its dialog.
    void CorrectMappings(CSourceAndTargetView& view, int direction, int start, int end, int rows)
    {
        // The dialog's highest row must be the number of concepts in the whole category, even when
        // the view lists a subset; hence the base category.
        const int n = m_doc->GetSourceConceptCount(BaseCategoryOf(view));
        m_script.AnswerMessageBox(IDYES);
        m_script.OnDialogOnce<CCorrectOntologyLinkingsDlg>([=](CCorrectOntologyLinkingsDlg& d) {
            EXPECT_EQ(d.MaxRow, n);
            // A direction of 1 moves the lists down and any other value moves them up. Start and
            // end are row numbers counted from 1, as the grid shows them.
            CTestScript::SetCheck(d, direction == 1 ? CCorrectOntologyLinkingsDlg::IDC_DOWN
                                                    : CCorrectOntologyLinkingsDlg::IDC_UP, true);
            auto type = [&d](int id, int value) {
                CString text;
                text.Format(u"%d", value);
                CTestScript::SetText(d, id, text);
            };
            type(CCorrectOntologyLinkingsDlg::IDC_START, start);
            type(CCorrectOntologyLinkingsDlg::IDC_END, end);
            type(CCorrectOntologyLinkingsDlg::IDC_ROWS, rows);
            CTestScript::Click(d, IDOK);
        });
        // Everything the command will ask has been scripted above, in the order in which it comes:
        // the warning first, then the dialog.
        ChooseFromMenu(*view.GetConceptsGrid().GetGrid(), 0, 3, ID_ST_CORRECT_MAPPINGS);
    }
    static int BaseCategoryOf(CSourceAndTargetView& view)
    {
        // A subset of a category is numbered 10 above it: 11 is a subset of category 1 and 13 one
        // of category 3. A number up to 10 is returned as it is.
        const int category = view.GetCurrentCategory();
        return category > 10 ? category - 10 : category;
    }
    // The document's mapping lists, one for each noun in the order of the lexicon.
    // NounMappingCells gives the same from the grid, so the two can be compared whole while the
    // view lists the entire category.
    std::vector<CString> NounMappings(CQM1Doc& doc)
    {
        std::vector<CString> lists;
        for (int i = 0; i < doc.GetSourceConceptCount(1); ++i)
            lists.push_back(doc.SourceConceptMappings[1].GetAt(i));
        return lists;
    }
    // Rows are taken as concept indexes here, which holds only while no subset is shown.
    std::vector<CString> NounMappingCells(CSourceAndTargetView& view)
    {
        std::vector<CString> cells;
        for (int i = 0; i < view.GetConceptRowCount(); ++i)
            cells.push_back(CellText(view.GetConceptsGrid(), i, 2));
        return cells;
    }
};

}  // namespace

TEST_F(SourceAndTargetViewTest, EachOntologyCommandShowsItsConceptsBesideTheTargetStems)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_frame->ViewId, 2);
    EXPECT_EQ(view->GetCurrentCategory(), 1);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 50);
    ASSERT_GT(view->GetConceptRowCount(), 0);
    EXPECT_EQ(view->GetConceptRowCount(), m_doc->GetSourceConceptCount(1));
    EXPECT_EQ(view->GetStemRowCount(), m_doc->TargetLexicon.Get(1)->Count);

    Screenshot(u"source-and-target.png");
    CDatatbl& concepts = view->GetConceptsGrid();
    EXPECT_EQ(concepts.GetColumns().GetCount(), 4);
    EXPECT_EQ(concepts.GetRows().GetCount(), view->GetConceptRowCount());
    // The rows in view are there at once, whether the grid is filled eagerly or lazily.
    CString name = m_doc->SourceConceptNames[1].GetAt(0);
    // A leading "-" in a stored name is not shown in the grid, so one is dropped before the
    // comparison.
    if (name.Left(1) == u"-")
        name = name.Mid(1);
    EXPECT_EQ(CellText(concepts, 0, 0), name);
    EXPECT_EQ(CellText(concepts, 0, 1), u"A");
    EXPECT_EQ(CellText(concepts, 0, 2), m_doc->SourceConceptMappings[1].GetAt(0));
    // The cell shows at most 240 characters of the gloss, and " ..." is added when the gloss has
    // more than 250.
    EXPECT_EQ(CellText(concepts, 0, 3), m_doc->SourceConceptGlosses[1].GetAt(0).Left(240).GetString()
        + CString(m_doc->SourceConceptGlosses[1].GetAt(0).GetLength() > 250 ? u" ..." : u""));
    CDatatbl& stems = view->GetStemsGrid();
    ASSERT_GT(view->GetStemRowCount(), 0);
    EXPECT_EQ(CellText(stems, 0, 0), CTargetLexicon::StemOf(m_doc->TargetLexicon.Get(1)->Roots.GetAt(0)));
    EXPECT_EQ(CellText(stems, 0, 1), m_doc->TargetLexicon.Get(1)->Features.GetAt(0));
    EXPECT_EQ(stems.GetRows().GetItem(0).GetHeading(), u"1.");

    // The category combo: Events and Relations take a fifth column, Objects gives it up again.
    struct Step {
        // The position in the combo counts from 0 and the categories from 1, so the view's
        // category is index + 1. The heading is that of column 3, which changes its meaning with
        // the category.
        int index;
        long columns;
        LPCTSTR heading;
    };
    for (const Step& s : {Step{1, 5, u"Theta Grids"}, Step{4, 5, u"Usage Info"}, Step{0, 4, u"English Glosses"}}) {
        CTestScript::Select(*view, IDC_ST_CATEGORY, s.index);
        QApplication::processEvents();
        EXPECT_EQ(view->GetCurrentCategory(), s.index + 1);
        EXPECT_EQ(concepts.GetColumns().GetCount(), s.columns) << s.index;
        EXPECT_EQ(concepts.GetColumns().GetItem(3).GetHeading(), s.heading) << s.index;
        EXPECT_EQ(view->GetConceptRowCount(), m_doc->GetSourceConceptCount(s.index + 1));
        EXPECT_EQ(view->GetStemRowCount(), m_doc->TargetLexicon.Get(s.index + 1)->Count);
    }
    for (int id : {IDC_ST_SETUP, IDC_ST_HIERARCHY, IDC_ST_LIST, IDC_ST_NEW_TARGET_STEM, IDC_ST_NEW_SOURCE_CONCEPT,
             IDC_ST_ENTER_STEM_SET, IDC_ST_LEXICAL_TEXT, IDC_ST_CONCEPT_SUBSETS, IDC_ST_EXPORT_CONCEPTS,
             IDC_ST_SOURCE_LETTER, IDC_ST_TARGET_LETTER})
        EXPECT_TRUE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
}

TEST_F(SourceAndTargetViewTest, FeaturesTypedOverAStemAreStoredForThatStem)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->GetStemRowCount(), 1);
    // The second row is used, so a value that went to the first stem by mistake would be noticed.
    // The check on the reloaded document shows that it was stored as well.
    TypeInto(*view->GetStemsGrid().GetGrid(), 1, 1, u"ZZ");
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Features.GetAt(1), u"ZZ");
    EXPECT_EQ(Reloaded()->TargetLexicon.Get(1)->Features.GetAt(1), u"ZZ");
}

// An ontology verb's theta grid typed in place is stored without a question
// (no box is scripted).
TEST_F(SourceAndTargetViewTest, AThetaGridTypedForAnOntologyVerbIsWrittenWithoutAQuestion)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_VERBS);
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->GetConceptRowCount(), 0);
    // The verb has to belong to the shared ontology and not to the project, since the test is
    // about that kind of concept.
    ASSERT_FALSE(m_doc->IsUserSourceConcept(2, 0));
    CDataGrid& grid = *view->GetConceptsGrid().GetGrid();
    // Whether a cell can be typed into depends on the column: the theta grid takes an entry and
    // the sense letter does not.
    EXPECT_TRUE(grid.TakesEntryAt(0, 3));
    EXPECT_FALSE(grid.TakesEntryAt(0, 1));
    TypeInto(grid, 0, 3, u"AP");
    EXPECT_EQ(m_doc->GetSourceConceptField(2, 0, 10), u"AP");
    EXPECT_EQ(Reloaded()->GetSourceConceptField(2, 0, 10), u"AP");
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(SourceAndTargetViewTest, RowsScrolledIntoViewAreWrittenAndOnlyRealStemsAreMarked)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    // Enough stems that the grid fills them as they scroll into view.
    AddEntries(1, 0, 60);
    view->FillStemsGrid(1);
    const int n = view->GetStemRowCount();
    ASSERT_GT(n, 60);
    CDataGrid& grid = *view->GetStemsGrid().GetGrid();
    // The handler gives 0 when it moved the grid and 1 when there was nowhere to go, as the second
    // call and the one at the top show.
    EXPECT_EQ(Raise(grid, 46), 0);
    EXPECT_EQ(view->GetStemsGrid().GetScrollPosition(), n - 1);
    // The last row must show its stem although it was far below the window when the grid was
    // filled. The line after it rules out that both sides are merely empty.
    EXPECT_EQ(CellText(view->GetStemsGrid(), n - 1, 0), view->GetStemField(1, n - 1, 0));
    EXPECT_NE(CellText(view->GetStemsGrid(), n - 1, 0), u"");
    EXPECT_EQ(Raise(grid, 43), 1);  // already at the end
    Raise(grid, 41);
    EXPECT_EQ(Raise(grid, 42), 1);  // already at the top

    // Mapping lists from the store may be damaged: only real positions are marked.
    const long back = view->GetStemsGrid().GetBackColor();
    // Marked stems are white, so the test can tell marked from unmarked only if the grid's own
    // background is another colour.
    ASSERT_NE(back, 0xFFFFFF);
    // TRUE takes the marks away and FALSE sets them. Clearing 1 to 3 first gives a known start for
    // the damaged list.
    view->HighlightStemList(u"1,2,3", TRUE);
    // Of these entries only 2 and 3 name stems. The repeated 2 and the blank after the 3 do no
    // harm, while 0, -1, x and 99999 are passed over. Rows count from 0, so rows 1 and 2 turn
    // white and row 0 keeps its colour.
    view->HighlightStemList(u"0,-1,x,2,2,99999,3 ,", FALSE);
    CDatatblCells cells = view->GetStemsGrid().GetCells();
    EXPECT_EQ(cells.GetItem(1, 0).GetBackColor(), 0xFFFFFF);
    EXPECT_EQ(cells.GetItem(2, 0).GetBackColor(), 0xFFFFFF);
    EXPECT_EQ(cells.GetItem(0, 0).GetBackColor(), back);
    view->HighlightStemList(u"2,3", TRUE);
    EXPECT_EQ(cells.GetItem(1, 0).GetBackColor(), back);
}

TEST(SourceAndTargetViewLevels, TheLevelTextPicksTheColourSetting)
{
    struct Case {
        LPCTSTR text;
        BOOL user;
        int level;
    };
    // The number at the start of the text counts and what follows is ignored: "3 with rules" is 3.
    // Larger numbers end at 4 and negative ones at 0, so 7 gives 4 and -3 gives 0. An empty text,
    // or a concept of the project's own whatever its text, gives 5.
    for (const Case& c : {Case{u"0", FALSE, 0}, Case{u"2", FALSE, 2}, Case{u"3 with rules", FALSE, 3},
             Case{u"7", FALSE, 4}, Case{u"", FALSE, 5}, Case{u"2", TRUE, 5}, Case{u"-3", FALSE, 0}})
        EXPECT_EQ(CSourceAndTargetView::LevelOf(c.text, c.user), c.level) << c.level;
}

TEST_F(SourceAndTargetViewTest, TheHierarchyShowsTheGroupsWithTheirConceptsAndTheirMappedStems)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CTreeCtrl& tree = view->GetConceptTree();
    EXPECT_FALSE(tree.IsWindowVisible());
    CTestScript::Click(*view, IDC_ST_HIERARCHY);
    // Display mode 0 is the hierarchy and 1 is the list. The tree and the concepts grid take
    // turns, and the controls that serve the list alone are hidden with it.
    EXPECT_EQ(view->GetDisplayMode(), 0);
    EXPECT_TRUE(tree.IsWindowVisible());
    EXPECT_FALSE(view->GetConceptsGrid().IsWindowVisible());
    for (int id : {IDC_ST_SOURCE_LETTER, IDC_ST_LEXICAL_TEXT, IDC_ST_CONCEPT_SUBSETS})
        EXPECT_FALSE(view->GetDlgItem(id)->IsWindowVisible()) << id;
    // Rows of 25 pixels, each item with its 12 x 12 picture (the bitmap taken twice).
    EXPECT_EQ(tree.GetItemHeight(), 25);
    CImageList* images = tree.GetImageList(TVSIL_NORMAL);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetImageCount(), 2);
    EXPECT_EQ(images->Pixmap(0).size(), QSize(12, 12));

    HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemText(root), u"Objects");
    EXPECT_EQ(tree.GetItemData(root), 0u);
    std::vector<CString> top;
    for (HTREEITEM c = tree.GetChildItem(root); c; c = tree.GetNextSiblingItem(c))
        top.push_back(tree.GetItemText(c));
    // The groups first, then the concepts with no parent (none in the demo).
    EXPECT_EQ(top, (std::vector<CString>{u"People", u"Places", u"Happenings", u"Abstract things"}));
    // A group with groups under it is open; one with only concepts is not.
    HTREEITEM people = Item(tree, u"People");
    HTREEITEM kinship = Item(tree, u"Kinship");
    ASSERT_TRUE(people && kinship);
    // The state is masked with the expanded flag because the returned value may carry other bits.
    EXPECT_TRUE(tree.GetItemState(people, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_FALSE(tree.GetItemState(kinship, TVIS_EXPANDED) & TVIS_EXPANDED);
    // A group's item data is 2000000 plus the group's ID. Kinship has ID 3, the value that a
    // concept dropped on it takes as its parent.
    EXPECT_EQ(tree.GetItemData(kinship), 2u * 1000000 + 3);

    // A concept: name-letter, the quoted gloss and each mapped stem in the target font's markup.
    const int famine = NounIndex(u"famine");
    ASSERT_GE(famine, 0);
    HTREEITEM famineItem = Item(tree, u"famine-A");
    ASSERT_NE(famineItem, nullptr);
    EXPECT_EQ(ParentText(tree, famineItem), u"Happenings");
    // A concept's item data is 1000000 plus 1000 plus its index in the lexicon, which keeps it
    // apart from the data of a group and from the root's 0.
    EXPECT_EQ(tree.GetItemData(famineItem), 1u * 1000000 + 1000 + famine);
    CString expected = u"famine-A   \"" + m_doc->SourceConceptGlosses[1].GetAt(famine) + u"\"   ";
    const CString mappings = m_doc->SourceConceptMappings[1].GetAt(famine);
    ASSERT_FALSE(mappings.IsEmpty());
    // famine is mapped to a single stem, so the list as a whole is one number and the loop runs
    // once. Its "5" counts from 1, and the stem is read at index 4.
    for (const CString& p : {mappings}) {
        const int position = _ttoi(p);
        expected += p + u". <TRG>" + view->GetStemField(1, position - 1, 0) + u"<>  ";
    }
    expected += u"   ";
    EXPECT_EQ(tree.GetItemText(famineItem), expected);
    // The second sense of a name has its own letter.
    EXPECT_NE(Item(tree, u"land-A"), nullptr);
    EXPECT_NE(Item(tree, u"land-B"), nullptr);
    // "Ruth" the book hangs under the top group "1", which the tree does not show.
    EXPECT_EQ(Item(tree, u"Ruth-B"), nullptr);
    EXPECT_NE(Item(tree, u"Ruth-A"), nullptr);

    // Choosing a concept in the tree chooses it for the view's commands; a group chooses none.
    tree.SelectItem(famineItem);
    EXPECT_EQ(view->GetClickedRow(), famine);
    EXPECT_EQ(view->GetSelectedConceptRow(), famine);
    EXPECT_EQ(view->GetSelectedMappings(), mappings);
    tree.SelectItem(kinship);
    EXPECT_LT(view->GetClickedRow(), 0);
    // Choosing a group clears the clicked row but leaves the selected concept as it was, so the
    // two values differ here.
    EXPECT_EQ(view->GetSelectedConceptRow(), famine);

    // Drawn: the selected concept white on blue across its row, another on white.
    tree.SelectItem(famineItem);
    tree.EnsureVisible(famineItem);
    QApplication::processEvents();
    Screenshot(u"source-and-target-tree.png");
    // A concept whose level has the default pale colour is read in black on
    // that colour: its text leaves ink.
    HTREEITEM judgeItem = Item(tree, u"judge-A");
    ASSERT_NE(judgeItem, nullptr);
    tree.EnsureVisible(judgeItem);
    QApplication::processEvents();
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(judgeItem, &label, TRUE));
    const QImage drawn = tree.GetWidget()->grab().toImage();
    // Text in the colour of its background would leave no ink, so an empty area means that the
    // label cannot be read.
    EXPECT_FALSE(zarn_test::InkBounds(drawn, QRect(label.left, label.top, label.Width(), label.Height())).isEmpty());
    // The switch's "Hierarchy" ends before "List" begins.
    EXPECT_EQ(CaptionsThatDoNotFit(*view), std::vector<std::string>{});
    EXPECT_EQ(ControlsOnGroupBorders(*view), std::vector<std::string>{});
    const QImage picture = tree.GetWidget()->grab().toImage();
    CRect selected, other;
    ASSERT_TRUE(tree.GetItemRect(famineItem, &selected, FALSE));
    HTREEITEM day = Item(tree, u"day-A");
    ASSERT_NE(day, nullptr);
    tree.EnsureVisible(day);
    // Scrolling to "day" may have moved famine's row, so its rectangle is taken again. Both
    // rectangles and the picture must belong to the same scroll position.
    ASSERT_TRUE(tree.GetItemRect(famineItem, &selected, FALSE));
    ASSERT_TRUE(tree.GetItemRect(day, &other, FALSE));
    const QImage shown = tree.GetWidget()->grab().toImage();
    // The rectangle covers the whole row, and 30 pixels in from its right edge the sample is meant
    // to hit background and not text.
    const QPoint inRow(selected.right - 30, (selected.top + selected.bottom) / 2);
    const QPoint inOther(other.right - 30, (other.top + other.bottom) / 2);
    const QWidget* rows = TreeRows(tree);
    // The points are in the coordinates of the rows, while the picture was taken of the whole tree
    // widget, so they are mapped before a pixel is read.
    EXPECT_EQ(shown.pixelColor(rows->mapTo(tree.GetWidget(), inRow)), QColor(0, 89, 179));
    EXPECT_EQ(shown.pixelColor(rows->mapTo(tree.GetWidget(), inOther)), QColor(255, 255, 255));
    (void)picture;

    // Back to the list.
    CTestScript::Click(*view, IDC_ST_LIST);
    EXPECT_EQ(view->GetDisplayMode(), 1);
    EXPECT_FALSE(tree.IsWindowVisible());
    EXPECT_TRUE(view->GetConceptsGrid().IsWindowVisible());
}

TEST_F(SourceAndTargetViewTest, AConceptDraggedOntoAGroupOrAConceptHangsThereButNeverUnderItself)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CTestScript::Click(*view, IDC_ST_HIERARCHY);
    CTreeCtrl& tree = view->GetConceptTree();
    const int famine = NounIndex(u"famine"), son = NounIndex(u"son");
    ASSERT_TRUE(famine >= 0 && son >= 0);
    auto parentOf = [&](int index) { return m_doc->SourceConceptParentIDs[1].GetAt(index); };

    // Onto a group: its ID, in memory and in the ontology, without a question.
    EXPECT_EQ(parentOf(famine), u"7");
    Drag(*view, Item(tree, u"famine-A"), Item(tree, u"Kinship"));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(parentOf(famine), u"3");
    EXPECT_EQ(ParentText(tree, Item(tree, u"famine-A")), u"Kinship");
    // Field 16 is the concept's parent. Reading it from a reloaded document shows that the drop
    // was stored and not just drawn.
    EXPECT_EQ(Reloaded()->GetSourceConceptField(1, famine, 16), u"3");

    // Onto a concept: that concept's sense letter and name.
    Drag(*view, Item(tree, u"son-A"), Item(tree, u"famine-A"));
    // A parent that is a concept is written as its sense letter followed by its name, so famine of
    // sense A becomes "Afamine". A parent that is a group is a plain number.
    EXPECT_EQ(parentOf(son), u"Afamine");
    EXPECT_EQ(ParentText(tree, Item(tree, u"son-A")).Left(8), u"famine-A");
    // Counted before the refused drops. An item that was taken out of the tree and not put back
    // would make the later count smaller.
    const std::size_t items = AllItems(tree).size();

    // Onto itself or its own sub-concept: refused, nothing lost from the tree.
    const CString refusal = u"A concept cannot be moved under itself or under one of its own sub-concepts.";
    m_script.AnswerMessageBox(refusal, IDOK);
    // son now hangs under famine, so this drop would make famine its own ancestor and cut both off
    // from the root. The next one tries the item itself.
    Drag(*view, Item(tree, u"famine-A"), Item(tree, u"son-A"));
    Drag(*view, Item(tree, u"famine-A"), Item(tree, u"famine-A"));
    EXPECT_EQ(parentOf(famine), u"3");
    EXPECT_EQ(AllItems(tree).size(), items);
    const std::vector<CString> texts = m_script.MessageTexts();
    // One scripted answer serves both boxes; the count shows that each of the two drops was
    // refused with its own message.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), refusal), 2);

    // Onto the root: no parent.
    Drag(*view, Item(tree, u"son-A"), tree.GetRootItem());
    EXPECT_EQ(parentOf(son), u"");
    EXPECT_EQ(ParentText(tree, Item(tree, u"son-A")), u"Objects");

    // Groups stay where they are; a drop on nothing changes nothing.
    m_script.AnswerMessageBox(u"You cannot move group names.", IDOK);
    BeginDrag(tree, Item(tree, u"Kinship"));
    // A group is turned away when the drag begins, so the view is not dragging and there is
    // nothing to let go.
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(m_script.MessageTexts().back(), u"You cannot move group names.");
    BeginDrag(tree, Item(tree, u"son-A"));
    ASSERT_TRUE(view->IsDragging());
    // A point outside the view lies over no item. The drag ends all the same, and the parent stays
    // as the drop on the root had left it.
    Release(*view, CPoint(-50, -50));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(parentOf(son), u"");
}

TEST_F(SourceAndTargetViewTest, AConceptOfTheProjectsOwnKeepsItsNewPlaceInTheTreeWhenTheProjectIsReloaded)
{
    CSourceAndTargetView* view = OpenNounsWithLocust();
    ASSERT_NE(view, nullptr);
    CTreeCtrl& tree = view->GetConceptTree();
    const int locust = NounIndex(u"locust");
    ASSERT_GE(locust, 0);
    // Makes sure that the concept really is the project's own, since a shared one is stored in
    // another database and would not test this path.
    ASSERT_TRUE(m_doc->IsUserSourceConcept(1, locust));
    auto reloadedParent = [&] { return ReloadedParent(u"locust"); };

    // The project's own concept moves without the shared-ontology question,
    // onto a group and then onto a concept; each move is in the project.
    Drag(*view, Item(tree, u"locust-A"), Item(tree, u"Kinship"));
    EXPECT_EQ(ParentText(tree, Item(tree, u"locust-A")), u"Kinship");
    // The stored parent is read after each of the two moves, so a first move that was lost could
    // not hide behind the second.
    EXPECT_EQ(reloadedParent(), u"3");
    Drag(*view, Item(tree, u"locust-A"), Item(tree, u"famine-A"));
    EXPECT_EQ(ParentText(tree, Item(tree, u"locust-A")).Left(8), u"famine-A");
    EXPECT_EQ(reloadedParent(), u"Afamine");
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// A move whose row the engine refuses is made nowhere: the tree and the
// document keep the concept where its row has it, after saying why; the
// project's own concept too.
TEST_F(SourceAndTargetViewTest, ADropTheConceptsRowRefusesLeavesTheConceptWhereItWas)
{
    CSourceAndTargetView* view = OpenNounsWithLocust();
    ASSERT_NE(view, nullptr);
    CTreeCtrl& tree = view->GetConceptTree();
    const int famine = NounIndex(u"famine"), locust = NounIndex(u"locust");
    ASSERT_TRUE(famine >= 0 && locust >= 0);
    ASSERT_TRUE(m_doc->IsUserSourceConcept(1, locust));
    // The same drop is tried for a shared concept, whose row is in the ontology database, and for
    // one of the project's own, whose row is in the project's user table. Each case refuses
    // changes on the table its concept is stored in.
    const struct {
        int index;
        const char16_t* name;
        const char16_t* item;
        CString database, table;
    } cases[] = {
        {famine, u"famine", u"famine-A", m_doc->GetSourceConceptDatabaseName(), CQM1Doc::GetSourceConceptTableName(1)},
        {locust, u"locust", u"locust-A", m_doc->CurrentLanguage, CQM1Doc::GetUserConceptTableName(1)},
    };
    for (const auto& c : cases) {
        const CString parent = m_doc->SourceConceptParentIDs[1].GetAt(c.index);
        // The concept must not be under Kinship already, or a drop there would change nothing and
        // the test would prove nothing.
        ASSERT_NE(parent, u"3") << c.index;
        const CString above = ParentText(tree, Item(tree, c.item));
        // RefuseChanges works on the current database, so the one with the concept's table is made
        // current first.
        ASSERT_TRUE(m_doc->OpenDatabase(c.database));
        RefuseChanges(*m_doc->CurrentDatabase, c.table);
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        Drag(*view, Item(tree, c.item), Item(tree, u"Kinship"));
        ASSERT_EQ(m_script.MessageTexts().size(), 1u) << c.index;
        EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
        // Three places are compared with the state before the drop: the document in memory, the
        // tree and the stored row. A refused write must leave them in agreement.
        EXPECT_EQ(m_doc->SourceConceptParentIDs[1].GetAt(c.index), parent) << c.index;
        EXPECT_EQ(ParentText(tree, Item(tree, c.item)), above) << c.index;
        EXPECT_EQ(ReloadedParent(c.name), parent) << c.index;
        // Opened again before the refusal is lifted, because the drop and the reload may have made
        // another database current.
        ASSERT_TRUE(m_doc->OpenDatabase(c.database));
        AllowChanges(*m_doc->CurrentDatabase, c.table);
    }
}

TEST_F(SourceAndTargetViewTest, DraggingNearTheTreesEdgesScrollsItUntilTheTop)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CTestScript::Click(*view, IDC_ST_HIERARCHY);
    CTreeCtrl& tree = view->GetConceptTree();
    // With a tree that fits into its window there would be nothing to scroll and the checks below
    // would mean nothing.
    ASSERT_GT(AllItems(tree).size(), tree.GetVisibleCount() + 2) << "the tree must be longer than its window";
    const HTREEITEM top = tree.GetFirstVisibleItem();
    BeginDrag(tree, Item(tree, u"Bethlehem-A"));
    ASSERT_TRUE(view->IsDragging());
    CRect client;
    tree.GetClientRect(&client);
    // Turns a height in the tree into a point in the view, which is what MoveTo expects. The x of
    // 40 is arbitrary within the tree.
    auto viewPoint = [&](int y) {
        CPoint p(40, y);
        tree.MapWindowPoints(view, &p, 1);
        return p;
    };
    MoveTo(*view, viewPoint(client.bottom - 5));
    // The timer message is sent by hand, so the test scrolls one step at a chosen moment and does
    // not depend on how fast it runs.
    view->SendMessage(WM_TIMER, 1, 0);
    EXPECT_NE(tree.GetFirstVisibleItem(), top) << "one line down";
    MoveTo(*view, viewPoint(5));
    view->SendMessage(WM_TIMER, 1, 0);
    // One tick is enough to get back, since the tree had moved down by a single line.
    EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetRootItem()) << "back to the top";
    view->SendMessage(WM_TIMER, 1, 0);  // nothing more to scroll: the timer stops
    EXPECT_EQ(tree.GetFirstVisibleItem(), tree.GetRootItem());
    // A height of -40 is above the tree, so the concept is let go over no item and the drag simply
    // ends.
    Release(*view, viewPoint(-40));
    EXPECT_FALSE(view->IsDragging());
}

TEST_F(SourceAndTargetViewTest, AClickOnAConceptsNameSelectsItAndEachClickOnAStemMapsOrUnmapsIt)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine");
    ASSERT_GE(famine, 0);
    CDataGrid& concepts = *view->GetConceptsGrid().GetGrid();
    CDataGrid& stems = *view->GetStemsGrid().GetGrid();
    const CString before = m_doc->SourceConceptMappings[1].GetAt(famine);
    // The steps below spell out whole lists, so they rely on famine starting with the single
    // position 5.
    ASSERT_EQ(before, u"5");
    const long back = view->GetStemsGrid().GetBackColor();

    // A click on a stem with no concept chosen maps nothing.
    Click(stems, 0, 1);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), before);

    Click(concepts, famine, 0);
    EXPECT_EQ(view->GetSelectedConceptRow(), famine);
    CDatatblCells cells = view->GetConceptsGrid().GetCells();
    // Colour 0 on the mapping cell shows the chosen concept. Its stem, position 5 and therefore
    // row 4, is white in the other grid.
    EXPECT_EQ(cells.GetItem(famine, 2).GetBackColor(), 0);
    EXPECT_EQ(view->GetStemsGrid().GetCells().GetItem(4, 0).GetBackColor(), 0xFFFFFF);

    struct Step {
        long stemRow;
        LPCTSTR list;
        long colour;
    };
    // The stems grid shows the first mapped stem's row second from the top.
    EXPECT_EQ(view->GetStemsGrid().GetRows().GetProp19(2), 3);
    // Row 5 adds position 6 and row 7 adds 8. Row 5 again takes 6 out and row 4 takes 5 out, which
    // leaves "8". A stem is white while it is in the list and goes back to the grid's colour when
    // it leaves it.
    for (const Step& s : {Step{5, u"5,6", 0xFFFFFF}, Step{7, u"5,6,8", 0xFFFFFF}, Step{5, u"5,8", back},
             Step{4, u"8", back}}) {
        Click(stems, s.stemRow, 1);
        EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), s.list) << s.stemRow;
        EXPECT_EQ(CellText(view->GetConceptsGrid(), famine, 2), s.list);
        EXPECT_EQ(view->GetStemsGrid().GetCells().GetItem(s.stemRow, 0).GetBackColor(), s.colour) << s.stemRow;
    }
    EXPECT_EQ(Reloaded()->SourceConceptMappings[1].GetAt(famine), u"8");

    // A second click on the name ends the choice: the marks go, stems are no longer mapped.
    Click(concepts, famine, 0);
    EXPECT_EQ(view->GetSelectedConceptRow(), -1);
    EXPECT_EQ(cells.GetItem(famine, 2).GetBackColor(), view->GetConceptsGrid().GetBackColor());
    EXPECT_EQ(view->GetStemsGrid().GetCells().GetItem(7, 0).GetBackColor(), back);
    // The same click that added position 6 above now changes nothing, because no concept is
    // selected.
    Click(stems, 5, 1);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), u"8");
}

// A mapping or theta grid the project refuses leaves the view and the
// document showing what is stored, after saying why.
TEST_F(SourceAndTargetViewTest, AMappingOrThetaGridTheProjectRefusesLeavesTheViewAsStored)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine");
    ASSERT_GE(famine, 0);
    const CString before = m_doc->SourceConceptMappings[1].GetAt(famine);
    Click(*view->GetConceptsGrid().GetGrid(), famine, 0);
    ASSERT_EQ(view->GetSelectedConceptRow(), famine);
    // Taken before the refused click, so that the stem can be checked for a mark that was set
    // although nothing was stored.
    const long colour = view->GetStemsGrid().GetCells().GetItem(5, 0).GetBackColor();
    const CString mappings = m_doc->GetMappingTableName(1);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    // Changes are refused after the concept has been selected, so the refusal meets the write of
    // the mapping alone.
    RefuseChanges(*m_doc->CurrentDatabase, mappings);
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    Click(*view->GetStemsGrid().GetGrid(), 5, 1);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), before);
    EXPECT_EQ(CellText(view->GetConceptsGrid(), famine, 2), before);
    EXPECT_EQ(view->GetStemsGrid().GetCells().GetItem(5, 0).GetBackColor(), colour);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    AllowChanges(*m_doc->CurrentDatabase, mappings);
    // Free again, the same click maps the stem.
    Click(*view->GetStemsGrid().GetGrid(), 5, 1);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), before + u",6");

    CTestScript::Select(*view, IDC_ST_CATEGORY, 1);
    QApplication::processEvents();
    ASSERT_EQ(view->GetCurrentCategory(), 2);
    ASSERT_FALSE(m_doc->IsUserSourceConcept(2, 0));
    const CString grid = m_doc->GetSourceConceptField(2, 0, 10);
    // The document holds the theta grid twice, as the concept's field and in the list of features.
    // Both have to keep the old value when the write fails.
    const CString copy = m_doc->SourceConceptFeatures[2].GetAt(0);
    const CString verbs = CQM1Doc::GetSourceConceptTableName(2);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->GetSourceConceptDatabaseName()));
    RefuseChanges(*m_doc->CurrentDatabase, verbs);
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);
    TypeInto(*view->GetConceptsGrid().GetGrid(), 0, 3, u"AP");
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_doc->GetSourceConceptField(2, 0, 10), grid);
    // The typed text must go from the cell again, or the grid would show a theta grid that is not
    // stored.
    EXPECT_EQ(CellText(view->GetConceptsGrid(), 0, 3), grid);
    EXPECT_EQ(m_doc->SourceConceptFeatures[2].GetAt(0), copy);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->GetSourceConceptDatabaseName()));
    AllowChanges(*m_doc->CurrentDatabase, verbs);
    // Stored, the document's copy follows.
    TypeInto(*view->GetConceptsGrid().GetGrid(), 0, 3, u"AP");
    EXPECT_EQ(m_doc->SourceConceptFeatures[2].GetAt(0), u"AP");
}

// A level, a name of the project's own or an argument structure that the
// project refuses from the concept menu leaves the view and the document
// as stored.
TEST_F(SourceAndTargetViewTest, AConceptMenuChangeTheProjectRefusesLeavesTheViewAsStored)
{
    CWindowOpeners::Unregister(OpenerWindow::TextEditor);  // no examples after the argument structure
    CSourceAndTargetView* nouns = OpenNounsWithLocust();
    ASSERT_NE(nouns, nullptr);
    CTestScript::Click(*nouns, IDC_ST_LIST);
    const int famine = NounIndex(u"famine"), locust = NounIndex(u"locust");
    ASSERT_TRUE(famine >= 0 && locust >= 0);
    CDataGrid& concepts = *nouns->GetConceptsGrid().GetGrid();
    // Runs one command while the given table refuses changes, expects a single message from it and
    // lifts the refusal afterwards. An assertion that fails in here leaves the lambda and not the
    // test.
    auto refused = [&](const CString& database, const CString& table, const std::function<void()>& act) {
        ASSERT_TRUE(m_doc->OpenDatabase(database));
        RefuseChanges(*m_doc->CurrentDatabase, table);
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        act();
        ASSERT_EQ(m_script.MessageTexts().size(), 1u) << table.ToUtf8();
        EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
        ASSERT_TRUE(m_doc->OpenDatabase(database));
        AllowChanges(*m_doc->CurrentDatabase, table);
    };

    const long colour = nouns->GetConceptsGrid().GetCells().GetItem(famine, 1).GetBackColor();
    // A level whose colour differs from the one shown.
    CString level;
    // The first level whose colour differs from the one on screen is taken, and later ones are
    // passed over once the text is filled. With an equal colour, an unchanged cell would not show
    // that the refused level was kept out.
    for (int k : {4, 3, 2, 0})
        if (level.IsEmpty() && static_cast<long>(m_doc->GetColorProperty(k)) != colour)
            level.Format(u"%d", k);
    ASSERT_FALSE(level.IsEmpty());
    refused(m_doc->GetSourceConceptDatabaseName(), CQM1Doc::GetSourceConceptTableName(1), [&] {
        AnswerPrompt(level);
        ChooseFromMenu(concepts, famine, 3, ID_ST_CONCEPT_LEVEL);
    });
    EXPECT_EQ(nouns->GetConceptsGrid().GetCells().GetItem(famine, 1).GetBackColor(), colour);

    // The renamed concept is the project's own, so the table that refuses is the user table in the
    // project's database and not the ontology's.
    refused(m_doc->CurrentLanguage, CQM1Doc::GetUserConceptTableName(1), [&] {
        AnswerPrompt(u"grasshopper");
        ChooseFromMenu(concepts, locust, 0, ID_ST_EDIT_SOURCE_WORD);
    });
    EXPECT_EQ(m_doc->SourceConceptNames[1].GetAt(locust), u"locust");
    EXPECT_EQ(CellText(nouns->GetConceptsGrid(), locust, 0), u"locust");

    CSourceAndTargetView* verbs = OpenOntology(ID_ONTOLOGY_VERBS);
    ASSERT_NE(verbs, nullptr);
    ASSERT_FALSE(m_doc->IsUserSourceConcept(2, 0));
    const CString frame = m_doc->SourceConceptFeatures[2].GetAt(0);
    refused(m_doc->GetSourceConceptDatabaseName(), CQM1Doc::GetSourceConceptTableName(2), [&] {
        AnswerPrompt(u"AP");
        ChooseFromMenu(*verbs->GetConceptsGrid().GetGrid(), 0, 3, ID_ST_ARGUMENT_STRUCTURE);
    });
    EXPECT_EQ(m_doc->SourceConceptFeatures[2].GetAt(0), frame);
    // The cell is compared with the stored field rather than with the features list, so grid and
    // record are shown to agree after the refusal.
    EXPECT_EQ(CellText(verbs->GetConceptsGrid(), 0, 3), m_doc->GetSourceConceptField(2, 0, 10));
}

TEST_F(SourceAndTargetViewTest, TheStemsGridDrawsStemsAndTheirGlossRunsInTheTargetFont)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    m_doc->SetTargetEntryField(1, 0, 6, u"3,6,");
    CDataGrid& stems = *view->GetStemsGrid().GetGrid();
    for (long column : {0L, 1L, 2L, 3L}) {
        GridEventArgs args;
        args.row = 0;
        args.column = column;
        stems.impl().Raise(54, args);
        // handled tells who draws the cell: 1 when the view has drawn it in the target font and 0
        // when the grid is to draw it. Only the Features column, with its code letters, is left to
        // the grid.
        EXPECT_EQ(args.handled, column == 1 ? 0 : 1) << column;
    }
    // Headings and rows past the stems are the grid's.
    for (auto [row, column] : {std::pair{-4L, 0L}, std::pair{0L, -5L}, std::pair{9999L, 0L}}) {
        GridEventArgs args;
        args.row = row;
        args.column = column;
        stems.impl().Raise(54, args);
        EXPECT_EQ(args.handled, 0) << row << "," << column;
    }
    Click(*view->GetConceptsGrid().GetGrid(), NounIndex(u"famine"), 0);
    Screenshot(u"source-and-target-drawn.png");
}

// A tall target face at the starting row height (C059 at 14 points under
// the second font set): the stems grid draws "ŋ" whole, its descender below
// the foot of "n" and inside its cell.
TEST_F(SourceAndTargetViewTest, TheStemsGridDrawsATallTargetFaceWhole)
{
    GiveTheDemoATallTargetFace(m_folder.Path());
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    view->FillStemsGrid(1);
    CDataGrid& stems = *view->GetStemsGrid().GetGrid();
    EXPECT_FLOAT_EQ(stems.GetRowHeight(0), 21.0f);
    ExpectDrawnAsTheSample(stems, 1, 0, u"C059", 14, u"ŋa");
    Screenshot(u"source-and-target-tall-face.png");
}

// The row height is the person's: the concepts and the stems each show
// their scroll bar exactly when their rows lie below the grid's bottom, a
// short category or a long one, and each bar reaches its last row.
TEST_F(SourceAndTargetViewTest, EachGridShowsItsScrollBarWhenRowsLieBelowTheBottom)
{
    const struct {
        // Tall rows alone do not bring a bar: category 4 fits even at a height of 50. Category 1
        // needs one at 30 and none at 5, so both the number of rows and their height are put to
        // the test.
        int height, index;
        bool concepts, stems;
    } cases[] = {{50, 1, true, true}, {50, 3, false, false}, {30, 0, true, true}, {5, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.index + 1) + ", rows " + std::to_string(c.height) + " high");
        GiveTheProjectRowsOf(m_folder.Path(), c.height);
        // The row height is changed in the project's file, so a window left from the case before
        // is closed and the pointer cleared. The view opened next starts from the new setting.
        if (m_frame)
            m_frame->DestroyWindow();
        m_frame = nullptr;
        CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
        ASSERT_NE(view, nullptr);
        CTestScript::Select(*view, IDC_ST_CATEGORY, c.index);
        ASSERT_EQ(view->GetCurrentCategory(), c.index + 1);
        ExpectScrollBarAsRowsNeed(*view->GetConceptsGrid().GetGrid(), c.concepts);
        ExpectScrollBarAsRowsNeed(*view->GetStemsGrid().GetGrid(), c.stems);
        if (c.index == 1)
            Screenshot(u"source-and-target-tall-rows.png");
    }
}

// A Hebrew concept's name reads right to left in the concepts grid (aleph
// on the right).
TEST_F(SourceAndTargetViewTest, AHebrewConceptReadsRightToLeft)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    m_doc->SourceConceptNames[1].SetAt(0, u"\u05D0\u05B4\u05D9\u05E9\u05C1");
    SourceAndTargetViewTestAccess::SetSourceTextType(*view, 0);
    // Choosing the category fills the grid again, which is how the name that was changed in the
    // document gets into the cell.
    CTestScript::Select(*view, IDC_ST_CATEGORY, 0);
    QApplication::processEvents();
    // The aleph comes first in the text and must be drawn to the right of the shin. Left-to-right
    // drawing would put it on the left.
    EXPECT_TRUE(zarn_test::DrawnRightOf(CellText(view->GetConceptsGrid(), 0, 0), u'\u05D0', u'\u05E9'));
    Screenshot(u"source-and-target-hebrew.png");
}

TEST_F(SourceAndTargetViewTest, TheDeleteKeyAsksThenTakesTheStemOutAndTheMappingsFollow)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int count = view->GetStemRowCount();
    const int famine = NounIndex(u"famine");
    ASSERT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), u"5");
    CDataGrid& stems = *view->GetStemsGrid().GetGrid();
    // The click makes the row current, and the key then goes to the grid's client, which applies
    // it to that row.
    auto pressDelete = [&](long row) {
        Click(stems, row, 1);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(DataGridClient(stems), &key);
        QApplication::processEvents();
    };
    const CString second = CTargetLexicon::StemOf(m_doc->TargetLexicon.Get(1)->Roots.GetAt(1));

    // The first prompt is cancelled and must leave the number of stems as it was. It also shows
    // that the prompt names the stem that is about to go.
    auto shown = AnswerPrompt(CString(), IDCANCEL);
    pressDelete(1);
    EXPECT_EQ(shown->mode, 4);
    EXPECT_EQ(shown->shown, view->GetStemField(1, 1, 0));
    EXPECT_EQ(view->GetStemRowCount(), count);

    // The second prompt is answered with the stem's own text, and only then is the stem deleted.
    AnswerPrompt(second);
    pressDelete(1);
    EXPECT_EQ(view->GetStemRowCount(), count - 1);
    EXPECT_NE(CTargetLexicon::StemOf(m_doc->TargetLexicon.Get(1)->Roots.GetAt(1)), second);
    // The stems after it moved up one place, and so did the concepts' positions.
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), u"4");
    EXPECT_EQ(CellText(view->GetConceptsGrid(), famine, 2), u"4");
    EXPECT_EQ(Reloaded()->TargetLexicon.Get(1)->Count, count - 1);
}

TEST_F(SourceAndTargetViewTest, NewTargetStemAddsTheStemUnlessALaterDialogIsCancelled)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int count = view->GetStemRowCount();
    const int famine = NounIndex(u"famine");
    // Gives the index of a stem in the lexicon or -1. The text is taken out of the root entry with
    // StemOf, because an entry can hold more than the stem.
    auto hasStem = [&](const CString& stem) {
        const CTargetLexicon::Category* lists = m_doc->TargetLexicon.Get(1);
        for (int i = 0; i < lists->Count; ++i)
            if (CTargetLexicon::StemOf(lists->Roots.GetAt(i)) == stem)
                return i;
        return -1;
    };

    // Cancelling the features takes the new stem out again.
    AnswerPrompt(u"aardvark");
    m_script.OnDialogOnce<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { d.EndDialog(IDCANCEL); });
    CTestScript::Click(*view, IDC_ST_NEW_TARGET_STEM);
    EXPECT_EQ(view->GetStemRowCount(), count);
    EXPECT_EQ(hasStem(u"aardvark"), -1);
    // The stem sorts before all the others, so adding it moves the positions on by one. The
    // unchanged "5" shows that taking it out again moved them back.
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), u"5");

    auto prompt = AnswerPrompt(u"aardvark");
    // Its features, then its forms.
    m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    AnswerGloss(u"anteater");
    CTestScript::Click(*view, IDC_ST_NEW_TARGET_STEM);
    EXPECT_EQ(prompt->mode, 1);
    EXPECT_EQ(view->GetStemRowCount(), count + 1);
    const int added = hasStem(u"aardvark");
    ASSERT_EQ(added, 0);
    // A gloss from the dialog is stored with two blanks before it.
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Glosses.GetAt(added), u"  anteater");
    EXPECT_EQ(CellText(view->GetStemsGrid(), 0, 0), u"aardvark");
    // The stem sorts first: every position after it moved on by one.
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), u"6");
    EXPECT_EQ(CellText(view->GetConceptsGrid(), famine, 2), u"6");
    EXPECT_EQ(Reloaded()->TargetLexicon.Get(1)->Count, count + 1);
}

TEST_F(SourceAndTargetViewTest, ADoubleClickOnASenseLetterOpensTheTextSearchForItsConcept)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    RegisterSearchWindows();
    // Starts at -1 so that the later assertion fails if the search dialog never opened.
    int index = -1;
    CString stem, senses;
    m_script.OnDialogOnce<CSearchTextDlg>([&](CSearchTextDlg& d) {
        index = d.m_conceptIndex;
        stem = d.m_stem;
        // The dialog's values are copied while it is open; after the click on Cancel it can no
        // longer be asked.
        d.GetDlgItem(CSearchTextDlg::IDC_SENSES)->GetWindowText(senses);
        CTestScript::Click(d, IDCANCEL);
    });
    Click(*view->GetConceptsGrid().GetGrid(), 2, 1, true);
    // The registration reaches beyond this test, so the search window is taken out again.
    CWindowOpeners::Unregister(OpenerWindow::SearchText);
    // The sense letter is not typed over afterwards, nor is a noun's fourth cell.
    EXPECT_FALSE(view->GetConceptsGrid().GetGrid()->IsEditing());
    EXPECT_FALSE(view->GetConceptsGrid().GetGrid()->TakesEntryAt(2, 3));
    ASSERT_GE(index, 0);
    EXPECT_EQ(stem, m_doc->SourceConceptNames[1].GetAt(index));
    EXPECT_EQ(senses, m_doc->GetConceptSenseLetter(1, index));
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(SourceAndTargetViewTest, NewSourceConceptStoresTheProjectsOwnConceptAndOpensItsMappings)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int count = m_doc->GetSourceConceptCount(1);

    // Cancel at any prompt stores nothing.
    AnswerPrompt(u"locust");
    AnswerPrompt(u"", IDCANCEL);
    CTestScript::Click(*view, IDC_ST_NEW_SOURCE_CONCEPT);
    EXPECT_EQ(m_doc->GetSourceConceptCount(1), count);

    auto name = AnswerPrompt(u"locust");
    auto gloss = AnswerPrompt(u"a grasshopper that swarms");
    // A level that is no number from 0 to 4 is asked again.
    const CString badLevel =
        u"The Semantic Complexity Level must be a number between 0 and 4. Please enter another value.";
    m_script.AnswerMessageBox(badLevel, IDOK);
    // The prompts are answered in the order they are queued: name, gloss, then three tries at the
    // level. "abc" and "7" each bring the message and the question again, and "2" is taken.
    AnswerPrompt(u"abc");
    AnswerPrompt(u"7");
    auto level = AnswerPrompt(u"2");
    int opened = -1;
    m_script.OnDialogOnce<CMappingsDlg>([&opened](CMappingsDlg& d) {
        opened = d.ConceptIndex();
        CTestScript::Click(d, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_ST_NEW_SOURCE_CONCEPT);
    EXPECT_EQ(name->mode, 45);
    EXPECT_EQ(gloss->mode, 36);
    EXPECT_EQ(level->mode, 33);
    const std::vector<CString> texts = m_script.MessageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), badLevel), 2);

    ASSERT_EQ(m_doc->GetSourceConceptCount(1), count + 1);
    EXPECT_EQ(view->GetConceptRowCount(), count + 1);
    // The index is looked up after the concept has been stored, since it may have been sorted in
    // anywhere. The mappings dialog must have opened for the same index.
    const int locust = NounIndex(u"locust");
    ASSERT_GE(locust, 0);
    EXPECT_TRUE(m_doc->IsUserSourceConcept(1, locust));
    EXPECT_EQ(m_doc->SourceConceptGlosses[1].GetAt(locust), u"a grasshopper that swarms");
    EXPECT_EQ(opened, locust) << "the mappings of the new concept";
    EXPECT_EQ(CellText(view->GetConceptsGrid(), locust, 0), u"locust");
    auto reloaded = Reloaded();
    bool stored = false;
    for (int i = 0; i < reloaded->GetSourceConceptCount(1); ++i)
        stored = stored || reloaded->SourceConceptNames[1].GetAt(i) == u"locust";
    EXPECT_TRUE(stored);
}

TEST_F(SourceAndTargetViewTest, InASetEachConceptClickedGetsANewStemWithTheSetsFeaturesAndIsMappedToIt)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine");
    const CString started = u"You may now click on a source concept, and you'll be prompted to enter your target "
                            u"language equivalent.  You may repeat this process many times.  After you've finished "
                            u"entering your set of target words, you should click the 'Finished Entering Set' button.";
    m_script.AnswerMessageBox(started, IDOK);
    // The features are chosen once, for the whole set.
    CString features;
    m_script.OnDialogOnce<CNewRootFeaturesDlg>([&features](CNewRootFeaturesDlg& d) {
        // OK comes first and the features are read afterwards, so the value is what the dialog
        // settled on. Each stem of the set has to carry these features.
        CTestScript::Click(d, IDOK);
        features = d.Features;
    });
    CTestScript::Click(*view, IDC_ST_ENTER_STEM_SET);
    ASSERT_TRUE(view->IsEnteringStemSet());
    CString caption;
    view->GetDlgItemText(IDC_ST_ENTER_STEM_SET, caption);
    EXPECT_EQ(caption, u"Finished Entering Set");
    EXPECT_EQ(m_doc->CurrentHelpTopic, 52);

    AnswerPrompt(u"hunger");
    m_script.OnDialogOnce<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) {
        EXPECT_EQ(d.Mode, 2) << "only the forms are asked for";
        CTestScript::Click(d, IDOK);
    });
    auto gloss = AnswerGloss(u"lack of food");
    Click(*view->GetConceptsGrid().GetGrid(), famine, 0);
    // The gloss dialog starts with the concept's own name as a proposal, which is replaced here by
    // another text.
    EXPECT_EQ(gloss->gloss.Trim(), u"famine");
    const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    int hunger = -1;
    for (int i = 0; i < nouns->Count; ++i)
        if (CTargetLexicon::StemOf(nouns->Roots.GetAt(i)) == u"hunger")
            hunger = i;
    ASSERT_GE(hunger, 0);
    EXPECT_EQ(nouns->Features.GetAt(hunger), features);
    EXPECT_EQ(nouns->Glosses.GetAt(hunger), u"  lack of food");
    CString expected;
    // The old mapping stays and the new stem's position is added after it. Indexes count from 0
    // and positions from 1, hence the + 1. The 5 is unchanged because "hunger" sorts after
    // famine's stem.
    expected.Format(u"5,%d", hunger + 1);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), expected);

    CTestScript::Click(*view, IDC_ST_ENTER_STEM_SET);
    EXPECT_FALSE(view->IsEnteringStemSet());
    view->GetDlgItemText(IDC_ST_ENTER_STEM_SET, caption);
    EXPECT_EQ(caption, u"Enter a Set of Target Stems");
    EXPECT_EQ(view->GetSelectedConceptRow(), -1);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 50);
}

TEST_F(SourceAndTargetViewTest, ALetterBringsTheFirstConceptOrStemOfItToTheTopAndTheWheelScrollsTheGridInFocus)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const std::vector<CString> source = CTestScript::ComboEntries(*view, IDC_ST_SOURCE_LETTER);
    const std::vector<CString> target = CTestScript::ComboEntries(*view, IDC_ST_TARGET_LETTER);
    ASSERT_FALSE(source.empty());
    ASSERT_FALSE(target.empty());
    EXPECT_EQ(source.front(), u"a");
    EXPECT_NE(target.front(), u" ");
    // A letter that the combo lacks gives the number of entries, which is no valid choice.
    auto index = [](const std::vector<CString>& letters, LPCTSTR letter) {
        return static_cast<int>(std::find(letters.begin(), letters.end(), CString(letter)) - letters.begin());
    };
    // The row at the top of a grid is what these two read, so a jump to a letter can be checked
    // without looking at pixels.
    auto conceptTop = [&] { return static_cast<int>(view->GetConceptsGrid().GetRows().GetProp19(2)); };
    auto stemTop = [&] { return static_cast<int>(view->GetStemsGrid().GetRows().GetProp19(2)); };

    // "m" finds Mahlon (capital M); "q" has no concept and moves on to "r" (Ruth).
    CTestScript::Select(*view, IDC_ST_SOURCE_LETTER, index(source, u"m"));
    EXPECT_EQ(conceptTop(), NounIndex(u"Mahlon"));
    EXPECT_EQ(CellText(view->GetConceptsGrid(), conceptTop(), 0), u"Mahlon");
    CTestScript::Select(*view, IDC_ST_SOURCE_LETTER, index(source, u"q"));
    EXPECT_EQ(conceptTop(), NounIndex(u"Ruth"));
    // No concept from "z" on: the grid stays.
    CTestScript::Select(*view, IDC_ST_SOURCE_LETTER, index(source, u"z"));
    EXPECT_EQ(conceptTop(), NounIndex(u"Ruth"));
    CTestScript::Select(*view, IDC_ST_TARGET_LETTER, index(target, u"n"));
    EXPECT_EQ(view->GetStemField(1, stemTop(), 0).Left(1).MakeLower(), u"n");

    // The wheel: a small turn one row, a larger ten, a large one back to the top.
    CTestScript::Focus(*view, IDC_ST_STEMS_GRID);
    view->GetStemsGrid().GetRows().SetProp19(2, 0);
    // The turn is carried in the upper half of wParam. It goes through WORD so that the sign of a
    // negative turn does not spill into the other bits.
    auto wheel = [&](short delta) { view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0); };
    wheel(-120);
    EXPECT_EQ(stemTop(), 1);
    // From row 1 a turn of 240 goes ten rows on, to row 11. A turn of 360 asks for more than is
    // left and stops at the last row; upwards it goes to row 0.
    wheel(-240);
    EXPECT_EQ(stemTop(), 11);
    wheel(-360);
    EXPECT_EQ(stemTop(), view->GetStemRowCount() - 1) << "no further than the last row";
    wheel(360);
    EXPECT_EQ(stemTop(), 0);
    EXPECT_EQ(conceptTop(), NounIndex(u"Ruth")) << "the other grid stays";
}

TEST_F(SourceAndTargetViewTest, TheViewDrawsTheTargetLettersAndInvertsTheChosenOneWhileTheComboHasTheFocus)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CWnd* combo = view->GetDlgItem(IDC_ST_TARGET_LETTER);
    ASSERT_NE(combo, nullptr);
    ASSERT_GT(CTestScript::ComboEntries(*view, IDC_ST_TARGET_LETTER).size(), 2u);
    CTestScript::Select(*view, IDC_ST_TARGET_LETTER, 1);
    // Share of dark pixels in the closed field, borders left out.
    auto darkShare = [&] {
        const QImage image = combo->GetWidget()->grab().toImage();
        int dark = 0, all = 0;
        // Four pixels are left out on each side for the border and 20 on the right, where the
        // drop-down button is. A picture too small for that gives 0 and no division by zero.
        for (int y = 4; y < image.height() - 4; ++y)
            for (int x = 4; x < image.width() - 20; ++x, ++all)
                dark += qGray(image.pixel(x, y)) < 100;
        return all ? static_cast<double>(dark) / all : 0.0;
    };
    const double plain = darkShare();
    CTestScript::SaveScreenshot(*combo, CTestEnvironment::OutputFolder() + u"/lexicon/target-letter-combo.png");
    EXPECT_GT(plain, 0.0) << "the letter is drawn";
    // Dark letters on a light field stay below one half. Inverted, the field itself is dark, so
    // the share rises above one half when the combo has the focus.
    EXPECT_LT(plain, 0.5);
    CTestScript::Focus(*view, IDC_ST_TARGET_LETTER);
    const double focused = darkShare();
    CTestScript::SaveScreenshot(*combo, CTestEnvironment::OutputFolder() + u"/lexicon/target-letter-combo-focus.png");
    EXPECT_GT(focused, 0.5) << "the chosen letter is inverted";
}

TEST_F(SourceAndTargetViewTest, ADoubleClickOnAStemListsTheConceptsMappedToItUntilTheNextOne)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int landA = NounIndex(u"land"), landB = NounIndex(u"land", 1);
    ASSERT_EQ(m_doc->SourceConceptMappings[1].GetAt(landB), u"9");
    CDataGrid& stems = *view->GetStemsGrid().GetGrid();
    // Row 8 is position 9, the stem that both senses of "land" are mapped to, so the subset has
    // two rows.
    Click(stems, 8, 0, true);
    EXPECT_EQ(view->GetCurrentCategory(), 11);
    ASSERT_EQ(view->GetConceptRowCount(), 2);
    EXPECT_EQ(view->SubsetRowToConceptIndex(11, 0), landA);
    EXPECT_EQ(view->SubsetRowToConceptIndex(11, 1), landB);
    EXPECT_EQ(view->SubsetRowToConceptIndex(11, 2), -1) << "no concept past the subset";
    // Category 1 is not a subset, so the question does not apply to it and gives -1 just as a row
    // past the end does.
    EXPECT_EQ(view->SubsetRowToConceptIndex(1, 0), -1);
    CDatatbl& concepts = view->GetConceptsGrid();
    EXPECT_EQ(CellText(concepts, 1, 0), u"land");
    EXPECT_EQ(CellText(concepts, 1, 1), u"B");
    CString heading;
    // The row's heading is the concept's number in the whole category and not its place in the
    // subset, so land-B keeps its own number in the second row.
    heading.Format(u"%d", landB + 1);
    EXPECT_EQ(concepts.GetRows().GetItem(1).GetHeading(), heading);

    // A row of the subset is its own concept: the mapping goes to land B.
    Click(*concepts.GetGrid(), 1, 0);
    Click(stems, 9, 1);
    // Position 10 goes to land-B, the second row of the subset, while land-A stays at "9". Had the
    // row been taken for a concept index, some other concept would have been mapped.
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(landB), u"9,10");
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(landA), u"9");

    // The hierarchy shows every concept: No keeps the subset, Yes ends it.
    const CString question = u"Attention:  When you look at the hierarchy, all of the concepts will be displayed.  "
                             u"You are currently looking at a subset of the concepts.  Do you want to clear the subset "
                             u"restrictions and see all of the concepts in the hierarchy?";
    m_script.AnswerMessageBox(question, IDNO);
    CTestScript::Click(*view, IDC_ST_HIERARCHY);
    EXPECT_EQ(view->GetDisplayMode(), 1);
    EXPECT_EQ(view->GetCurrentCategory(), 11);
    EXPECT_EQ(view->GetConceptRowCount(), 2);
    CTestScript::Click(*view, IDC_ST_LIST);
    // With the subset still shown, a second double click on the same stem ends it and all the
    // nouns are listed again.
    Click(stems, 8, 0, true);
    EXPECT_EQ(view->GetCurrentCategory(), 1);
    EXPECT_EQ(view->GetConceptRowCount(), m_doc->GetSourceConceptCount(1));
}

TEST_F(SourceAndTargetViewTest, LexicalTextListsTheConceptsOfAVerseRangeAndTheWholeTextListsAllAgain)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    constexpr int ruth = 8;
    // Answers the range dialog with Ruth 1:1 or, when entire is set, with the choice of the whole
    // text. The answer is queued just before the button that opens the dialog.
    auto choose = [&](BOOL entire) {
        m_script.OnDialogOnce<CStartEndBookDlg>([entire](CStartEndBookDlg& dlg) {
            EXPECT_FALSE(dlg.SaveRange);
            dlg.SourceText = EnglishBible;
            dlg.StartBook = dlg.EndBook = ruth;
            dlg.StartChapter = dlg.EndChapter = 1;
            dlg.StartVerse = dlg.EndVerse = 1;
            if (entire)
                CTestScript::SetCheck(dlg, IDC_RANGE_ENTIRE, true);
            CTestScript::Click(dlg, IDOK);
        });
        CTestScript::Click(*view, IDC_ST_LEXICAL_TEXT);
    };
    choose(FALSE);
    ASSERT_TRUE(view->IsTextRangeActive());
    EXPECT_EQ(view->GetCurrentCategory(), 11);
    EXPECT_EQ(view->GetTextRangeLabel(), u"Ruth 1:1 - Ruth 1:1");
    CString label;
    view->GetDlgItemText(IDC_ST_TEXT_RANGE, label);
    EXPECT_EQ(label, u"Ruth 1:1 - Ruth 1:1");
    std::vector<CString> listed;
    for (int r = 0; r < view->GetConceptRowCount(); ++r)
        listed.push_back(CellText(view->GetConceptsGrid(), r, 0));
    EXPECT_NE(std::find(listed.begin(), listed.end(), CString(u"famine")), listed.end());
    // A name that does not occur in the verse must be missing, otherwise a list of all concepts
    // would pass the check for famine as well.
    EXPECT_EQ(std::find(listed.begin(), listed.end(), CString(u"Orpah")), listed.end()) << "not in Ruth 1:1";
    // A category change keeps a text range.
    CTestScript::Select(*view, IDC_ST_CATEGORY, 1);
    // 12 is the subset of category 2, so the new category is still limited to the verses chosen.
    EXPECT_EQ(view->GetCurrentCategory(), 12);

    choose(TRUE);
    EXPECT_FALSE(view->IsTextRangeActive());
    EXPECT_EQ(view->GetCurrentCategory(), 2);
    EXPECT_EQ(view->GetConceptRowCount(), m_doc->GetSourceConceptCount(2));
    EXPECT_EQ(view->GetTextRangeLabel(), u"Entire Ontology");

    // A range whose end is no verse ends with a message, not a scan without end.
    SourceAndTargetViewTestAccess::SetRange(*view, EnglishBible, ruth, 1, 1, 99);
    const CString unreachable = u"The end of the text range is not a verse of this text, so the concepts of the "
                                u"verses up to it are shown.";
    m_script.AnswerMessageBox(unreachable, IDOK);
    view->MarkConceptsInTextRange();
    const std::vector<CString> texts = m_script.MessageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), unreachable), 1);

    // An end before the start: the walk goes on past the last book and from
    // the first verse again to the end verse, whose concepts are listed.
    m_script.ClearMessages();
    m_script.OnDialogOnce<CStartEndBookDlg>([&](CStartEndBookDlg& dlg) {
        dlg.SourceText = EnglishBible;
        dlg.StartBook = dlg.EndBook = ruth;
        dlg.StartChapter = dlg.EndChapter = 1;
        dlg.StartVerse = 2;
        dlg.EndVerse = 1;
        CTestScript::Click(dlg, IDOK);
    });
    CTestScript::Click(*view, IDC_ST_LEXICAL_TEXT);
    // No message here: the end verse is one that exists and is reached in the end, even though it
    // lies before the start.
    EXPECT_TRUE(m_script.MessageTexts().empty());
    ASSERT_TRUE(view->IsTextRangeActive());
    EXPECT_EQ(view->GetTextRangeLabel(), u"Ruth 1:2 - Ruth 1:1");
    CTestScript::Select(*view, IDC_ST_CATEGORY, 0);
    EXPECT_EQ(view->GetCurrentCategory(), 11);
    // The list still holds names from the first range, famine among them, and would make the last
    // check pass without looking at the new one.
    listed.clear();
    for (int r = 0; r < view->GetConceptRowCount(); ++r)
        listed.push_back(CellText(view->GetConceptsGrid(), r, 0));
    EXPECT_NE(std::find(listed.begin(), listed.end(), CString(u"famine")), listed.end()) << "Ruth 1:1";
}

TEST_F(SourceAndTargetViewTest, ExportConceptsWritesEachConceptWithItsGlossAsWideText)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const CString path = m_folder.Path() + u"/concepts.txt";
    m_script.AnswerFileDialog(path);
    CTestScript::Click(*view, IDC_ST_EXPORT_CONCEPTS);
    CString text;
    ASSERT_TRUE(AfxReadTextFile(path, text, CTextFile::encodingUtf16));
    // The 28 characters are the name, a tab, a blank, the gloss in quotes and the line break: 9 +
    // 1 + 1 + 15 + 2.
    EXPECT_EQ(text.Left(28), u"Bethlehem\t 'town in Judah'\r\n");
    int lines = 0;
    // Counts line breaks, and since each concept's line ends in one, the number must be that of
    // the nouns. The search goes on two characters later, past the break just found.
    for (int at = text.Find(u"\r\n"); at >= 0; at = text.Find(u"\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, m_doc->GetSourceConceptCount(1));
}

TEST_F(SourceAndTargetViewTest, ConceptSubsetsListsTheConceptsOfTheChosenValuesAndNoneChosenListsAll)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_ADJECTIVES);
    ASSERT_NE(view, nullptr);
    ASSERT_GE(m_doc->GetSourceConceptCount(3), 3);
    // The first letter of an attribute's Categories names its kind ("Quality/Q|Quantity/N|Origin/O|Age/A|"), in
    // either case.
    ASSERT_EQ(m_doc->GetSourceFeatureValues(3).Left(20), u"Quality/Q|Quantity/N");
    CStringArray& categories = m_doc->SourceConceptFeatures[3];
    // All the attributes are given one kind that is not asked for, and then two of them another.
    // The subset must therefore be rows 1 and 2 and nothing else.
    for (int i = 0; i < m_doc->GetSourceConceptCount(3); ++i)
        categories.SetAt(i, u"Q");
    categories.SetAt(1, u"n");
    categories.SetAt(2, u"A");
    auto choose = [&](const CString& names) {
        m_script.OnDialogOnce<CSemanticDomainNamesDlg>([names](CSemanticDomainNamesDlg& d) {
            EXPECT_EQ(d.Mode, 13);
            d.Selection = names;
            d.EndDialog(IDOK);
        });
        CTestScript::Click(*view, IDC_ST_CONCEPT_SUBSETS);
    };
    // N and A are asked for by name. The "n" shows that case does not matter, and a name that is
    // no value adds nothing and does not disturb the others.
    choose(u"Quantity|Age|Not a value");
    EXPECT_EQ(view->GetCurrentCategory(), 13);
    ASSERT_EQ(view->GetConceptRowCount(), 2);
    EXPECT_EQ(view->SubsetRowToConceptIndex(13, 0), 1);
    EXPECT_EQ(view->SubsetRowToConceptIndex(13, 1), 2);
    choose(u"");
    EXPECT_EQ(view->GetCurrentCategory(), 3);
    EXPECT_EQ(view->GetConceptRowCount(), m_doc->GetSourceConceptCount(3));
}

TEST_F(SourceAndTargetViewTest, EditingAConceptsMappingsTakesOnlyAListOfItsStemsEachOnce)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine");
    CDataGrid& concepts = *view->GetConceptsGrid().GetGrid();
    const CString tooLarge = u"You've entered a value that is larger than the number of target words in this "
                             u"syntactic category.  Please edit the mappings again.";
    const CString malformed = u"The mappings are the numbers of target words separated by commas, each number once "
                              u"and without blanks.  Please edit the mappings again.";
    m_script.AnswerMessageBox(tooLarge, IDOK);
    m_script.AnswerMessageBox(malformed, IDOK);
    struct Case {
        LPCTSTR typed;
        LPCTSTR stored;
        // Null stands for a list that is accepted without a message.
        LPCTSTR message;
    };
    // The refused lists come first, so each is tried against the stored "5" and must leave it.
    // They are a number past the last stem, zero, a negative number, a letter, a number given
    // twice and a blank. Of the accepted ones, the empty list takes all the mappings away.
    for (const Case& c : {Case{u"5,999", u"5", tooLarge}, Case{u"5,0", u"5", malformed}, Case{u"5,-2", u"5", malformed},
             Case{u"5,x", u"5", malformed}, Case{u"5,5", u"5", malformed}, Case{u"5, 6", u"5", malformed},
             Case{u"5,6", u"5,6", nullptr}, Case{u"", u"", nullptr}}) {
        // Messages pile up over the cases, so each case compares with the number before it. A
        // refusal adds exactly one.
        const std::size_t before = m_script.MessageTexts().size();
        auto prompt = AnswerPrompt(c.typed);
        ChooseFromMenu(concepts, famine, 3, ID_ST_CONCEPT_MAPPINGS);
        EXPECT_EQ(prompt->mode, 19);
        EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), c.stored) << CString(c.typed).ToUtf8();
        const std::vector<CString> texts = m_script.MessageTexts();
        if (c.message) {
            ASSERT_EQ(texts.size(), before + 1) << CString(c.typed).ToUtf8();
            EXPECT_EQ(texts.back(), c.message) << CString(c.typed).ToUtf8();
        } else {
            EXPECT_EQ(texts.size(), before) << CString(c.typed).ToUtf8();
        }
    }
    EXPECT_EQ(Reloaded()->SourceConceptMappings[1].GetAt(famine), u"");
}

// Concepts appended to the source lexicon after the project's mapping table
// was made have no row there yet: they read as unmapped, and a mapping typed
// for one is stored on its own row, the rows before it opened blank.
TEST_F(SourceAndTargetViewTest, AMappingTypedForAConceptPastTheMappingTablesEndIsStoredOnItsOwnRow)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int year = NounIndex(u"year"), woman = NounIndex(u"woman");
    // The test needs the last two concepts of the category: the mapping is typed for the last, and
    // the one before it is the row that has to be opened blank.
    ASSERT_EQ(year, m_doc->GetSourceConceptCount(1) - 1);
    ASSERT_EQ(woman, year - 1);
    std::vector<CString> before;
    for (int c = 0; c < woman; ++c)
        before.push_back(m_doc->SourceConceptMappings[1].GetAt(c));
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    // Cutting the mapping table to its first rows makes it shorter than the lexicon, and the
    // mappings are then read again. The missing rows have to read as empty lists.
    m_doc->CurrentDatabase->Connection().Execute(u"DELETE FROM Noun_Mappings_English WHERE ID > 20");
    m_doc->LoadTargetMappings(1);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(woman), u"");
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(year), u"");

    // The row is brought into view first, because ChooseFromMenu needs the cell's rectangle.
    view->GetConceptsGrid().GetRows().SetProp19(2, woman);
    auto prompt = AnswerPrompt(u"3");
    ChooseFromMenu(*view->GetConceptsGrid().GetGrid(), year, 3, ID_ST_CONCEPT_MAPPINGS);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(year), u"3");
    EXPECT_TRUE(m_script.MessageTexts().empty());

    const std::unique_ptr<CQM1Doc> reloaded = Reloaded();
    EXPECT_EQ(reloaded->SourceConceptMappings[1].GetAt(year), u"3");
    // A value written to the next free row would have landed on an earlier concept. The empty list
    // here, and the unchanged ones before it, show that it went to the right row.
    EXPECT_EQ(reloaded->SourceConceptMappings[1].GetAt(woman), u"");
    for (int c = 0; c < woman; ++c)
        EXPECT_EQ(reloaded->SourceConceptMappings[1].GetAt(c), before[static_cast<std::size_t>(c)]) << c;
}

TEST_F(SourceAndTargetViewTest, FindInHierarchyNamesTheConceptsPathAndABrokenChainSaysSo)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine"), son = NounIndex(u"son");
    CDataGrid& concepts = *view->GetConceptsGrid().GetGrid();
    m_script.AnswerMessageBox(IDOK);
    ChooseFromMenu(concepts, famine, 3, ID_ST_FIND_IN_HIERARCHY);
    // The son's row brought into view by its letter.
    const std::vector<CString> letters = CTestScript::ComboEntries(*view, IDC_ST_SOURCE_LETTER);
    // Choosing the letter scrolls the grid, and a cell must be on screen for its menu to be
    // opened.
    CTestScript::Select(*view, IDC_ST_SOURCE_LETTER,
        static_cast<int>(std::find(letters.begin(), letters.end(), CString(u"s")) - letters.begin()));
    ASSERT_FALSE(m_script.MessageTexts().empty());
    EXPECT_EQ(m_script.MessageTexts().back(), u"Objects -> Happenings -> famine-A");

    // son under famine: the chain climbs through famine.
    m_doc->SetSourceConceptField(1, son, 16, u"Afamine");
    m_script.AnswerMessageBox(IDOK);
    ChooseFromMenu(concepts, son, 3, ID_ST_FIND_IN_HIERARCHY);
    EXPECT_EQ(m_script.MessageTexts().back(), u"Objects -> Happenings -> famine-A -> son-A");

    // Parents that lead back round: the walk ends with the error.
    m_doc->SetSourceConceptField(1, famine, 16, u"Ason");
    m_script.AnswerMessageBox(IDOK);
    ChooseFromMenu(concepts, son, 3, ID_ST_FIND_IN_HIERARCHY);
    EXPECT_EQ(m_script.MessageTexts().back(), u"There was an error while searching for this concept's hierarchy.");
}

TEST_F(SourceAndTargetViewTest, CorrectingTheMappingsMovesThemDownOrUpByRows)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const std::vector<CString> before = NounMappings(*m_doc);
    // Rows 1-2 down by one: row 1 empties, 2 and 3 take the lists of 1 and 2.
    CorrectMappings(*view, 1, 1, 2, 1);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(0), u"");
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(1), before[0]);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(2), before[1]);
    EXPECT_EQ(Reloaded()->SourceConceptMappings[1].GetAt(2), before[1]);
    // Rows 2-3 up by one: back where they were, row 3 empty.
    CorrectMappings(*view, 0, 2, 3, 1);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(0), before[0]);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(1), before[1]);
    // The first correction had written over row 3's own list. Moving back up restores rows 1 and 2
    // but cannot bring that list back, so row 3 stays empty.
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(2), u"");
    EXPECT_EQ(CellText(view->GetConceptsGrid(), 1, 2), before[1]);
}

// A correction whose last row the engine refuses stores nothing: the rows
// written before it are undone, and the view and the document go on showing
// the mappings the project holds, after saying why.
TEST_F(SourceAndTargetViewTest, ACorrectionThatCannotBeStoredLeavesTheMappingsShownAndStored)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const CString table = m_doc->GetMappingTableName(1);
    const std::vector<CString> before = NounMappings(*m_doc);
    ASSERT_GE(before.size(), 4u);
    // The first two lists must differ, or a move of one row that was left half done could not be
    // told from no move at all.
    ASSERT_NE(before[0], before[1]);
    ASSERT_EQ(NounMappingCells(*view), before);
    // The third row, the last that rows 1-2 moved down by one write.
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    // The trigger refuses an update of the third row in ID order, OFFSET 2, and lets the others
    // through. A correction that wrote its rows one at a time without undoing them would leave the
    // first ones changed.
    const CString refusal = u"CREATE TRIGGER refuse_third BEFORE UPDATE ON \"" + table +
                            u"\" WHEN OLD.ID = (SELECT ID FROM \"" + table + u"\" ORDER BY ID LIMIT 1 OFFSET 2) "
                            u"BEGIN SELECT RAISE(ABORT, 'refused by the test'); END";
    m_doc->CurrentDatabase->Connection().Execute(refusal.str());
    m_script.ClearMessages();
    const CString refused = u"Couldn't update the record--Exception: refused by the test (English.mdb)";
    m_script.AnswerMessageBox(refused, IDOK);
    CorrectMappings(*view, 1, 1, 2, 1);
    const std::vector<CString> shown = m_script.MessageTexts();
    ASSERT_EQ(shown.size(), 2u);  // the warning, then the refusal
    EXPECT_EQ(shown[1], refused);
    // Document, grid and stored project are compared with the same earlier lists, so a change left
    // behind in any of them is found.
    EXPECT_EQ(NounMappings(*m_doc), before);
    EXPECT_EQ(NounMappingCells(*view), before);
    EXPECT_EQ(NounMappings(*Reloaded()), before);

    // The same correction once the row is free again is stored whole.
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    m_doc->CurrentDatabase->Connection().Execute(u"DROP TRIGGER refuse_third");
    CorrectMappings(*view, 1, 1, 2, 1);
    // With the trigger gone, the same input must now go through, which shows that the failed
    // attempt left nothing behind that blocks a later one.
    const std::vector<CString> after = NounMappings(*m_doc);
    EXPECT_EQ(after[0], u"");
    EXPECT_EQ(after[2], before[1]);
    EXPECT_EQ(NounMappingCells(*view), after);
    EXPECT_EQ(NounMappings(*Reloaded()), after);
}

// The parent test passes the point of the kill and the place of the report to its child process
// through these environment variables. The first also tells a test whether it is running inside
// the child.
constexpr const char* CorrectionKillAt = "ZARN_TEST_CORRECTION_KILL_AT";
constexpr const char* CorrectionReport = "ZARN_TEST_CORRECTION_REPORT";

std::string StoredNounMappings(const std::string& folder)
{
    // A missing list reads as an empty one, and the rows come in ID order, so two states of the
    // table can be compared as plain text.
    return killed_child::Query(folder + "/English.mdb", "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID");
}

// The child's half (the parent's below): rows 1-3 of the nouns' mappings
// moved down by two from the view, with every change counted (and at the
// chosen one the child dies).
TEST_F(SourceAndTargetViewTest, CorrectionKilledChild)
{
    // In an ordinary run the variable is not set and the test has nothing to do; it works only as
    // the child of the test below.
    if (!std::getenv(CorrectionKillAt))
        GTEST_SKIP() << "run by the test below";
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    // The view is opened before the watching starts, so the changes that are counted are those of
    // the correction and not of opening the project.
    killed_child::RunWatchedEverywhere(CorrectionKillAt, CorrectionReport, m_folder.Path().ToUtf8(),
        &StoredNounMappings, [&] { CorrectMappings(*view, 1, 1, 3, 2); });
}

// A kill anywhere in a correction leaves every mapping row as it was or the
// whole correction, never some rows moved and others not.
TEST(SourceAndTargetCorrectionKill, AKillLeavesTheOldMappingsOrTheWholeCorrection)
{
    // The child runs the same program, so this test returns at once there and does not start
    // children of its own.
    if (std::getenv(CorrectionKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "SourceAndTargetViewTest.CorrectionKilledChild", CorrectionKillAt, CorrectionReport, 64, &StoredNounMappings);
    // Rows 1 to 3 moved down by two leave the first two rows empty, and in the text of the table
    // that is two line breaks at its start.
    EXPECT_EQ(whole.after.substr(0, 2), "\n\n") << whole.after;
    // With a single change there would be no moment between two writes at which a kill could leave
    // half a correction.
    EXPECT_GT(whole.changes, 2);
}

TEST_F(SourceAndTargetViewTest, TheStemMenuEditsAGlossWithinItsLimitAndListsTheConceptsOfAStem)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& stems = *view->GetStemsGrid().GetGrid();
    const CString limit = u"The maximum length of a Gloss is 250 characters.  Please reduce the length of the Gloss.";
    m_script.AnswerMessageBox(limit, IDOK);
    CString tooLong;
    // 249 characters are within the limit by themselves. The two blanks stored before a gloss make
    // them 251, one over the 250 allowed.
    for (int i = 0; i < 249; ++i)
        tooLong += u"g";
    AnswerGloss(tooLong);  // with its two blanks: 251
    AnswerGloss(u"hunger");
    ChooseFromMenu(stems, 4, 2, ID_ST_EDIT_STEM_GLOSS);
    const std::vector<CString> texts = m_script.MessageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), limit), 1);
    // The first answer was refused and the dialog asked again, so the second one is what is
    // stored, with its two blanks.
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Glosses.GetAt(4), u"  hunger");
    EXPECT_EQ(CellText(view->GetStemsGrid(), 4, 2), u"  hunger");

    ChooseFromMenu(stems, 8, 1, ID_ST_CONCEPTS_OF_STEM);
    EXPECT_EQ(view->GetCurrentCategory(), 11);
    EXPECT_EQ(view->GetConceptRowCount(), 2) << "both senses of land";
    ChooseFromMenu(stems, 8, 1, ID_ST_ALL_CONCEPTS);
    EXPECT_EQ(view->GetCurrentCategory(), 1);
}

TEST_F(SourceAndTargetViewTest, TheStemMenusGlossDialogStoresTheAudioFileChosen)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    // Audio files are a setting of the project, switched on here so that the gloss dialog offers
    // the button for choosing one.
    m_doc->ShowColumnForAudioFiles = 1;
    const CString path = u"/srv/recordings/famine.wav";
    m_script.AnswerFileDialog(path);
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& d) {
        // The button opens the file dialog, which is answered with the path queued above, and OK
        // then stores the path with the stem.
        CTestScript::Click(d, IDC_SPECIFY_AUDIO_FILE);
        CTestScript::Click(d, IDOK);
    });
    ChooseFromMenu(*view->GetStemsGrid().GetGrid(), 4, 2, ID_ST_EDIT_STEM_GLOSS);
    EXPECT_EQ(Reloaded()->GetTargetEntryTableField(1, 4, 1), path);
}

TEST_F(SourceAndTargetViewTest, ALevelIsANumberFrom0To4AndASharedConceptsLevelIsStoredWithoutAQuestion)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine");
    const CString before = m_doc->GetSourceConceptField(1, famine, 13);
    CDataGrid& concepts = *view->GetConceptsGrid().GetGrid();
    const CString range = u"The Semantic Complexity Level must be a number between 0 and 4. Please enter another value.";
    m_script.AnswerMessageBox(range, IDOK);
    // The stored level is compared after each try: text that is no number, one above the range,
    // one below it and one of two digits must all leave it alone.
    for (LPCTSTR typed : {u"abc", u"5", u"-1", u"12"}) {
        AnswerPrompt(typed);
        ChooseFromMenu(concepts, famine, 3, ID_ST_CONCEPT_LEVEL);
        EXPECT_EQ(m_doc->GetSourceConceptField(1, famine, 13), before) << CString(typed).ToUtf8();
    }
    // Drops the messages of the refused tries, so the empty list at the end speaks for the
    // accepted level alone.
    m_script.ClearMessages();
    AnswerPrompt(u"4");
    ChooseFromMenu(concepts, famine, 3, ID_ST_CONCEPT_LEVEL);
    EXPECT_EQ(m_doc->GetSourceConceptField(1, famine, 13), u"4");
    // The cell with the sense letter takes the colour set for the level, so a change of level must
    // be seen in the grid at once.
    EXPECT_EQ(view->GetConceptsGrid().GetCells().GetItem(famine, 1).GetBackColor(),
        static_cast<long>(m_doc->GetColorProperty(4)));
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(SourceAndTargetViewTest, EditingAStemMovesItToItsPlaceAndItsConceptsFollow)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine");
    ASSERT_EQ(CTargetLexicon::StemOf(m_doc->TargetLexicon.Get(1)->Roots.GetAt(4)), u"famine");
    // The stem "famine" (position 5) becomes "zfamine", last of the twenty.
    auto prompt = AnswerPrompt(u"zfamine");
    m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    ChooseFromMenu(*view->GetStemsGrid().GetGrid(), 4, 0, ID_ST_EDIT_TARGET_STEM);
    EXPECT_EQ(prompt->mode, 14);
    EXPECT_EQ(prompt->shown, u"famine");
    const int last = m_doc->TargetLexicon.Get(1)->Count - 1;
    EXPECT_EQ(CTargetLexicon::StemOf(m_doc->TargetLexicon.Get(1)->Roots.GetAt(last)), u"zfamine");
    CString position;
    // Positions count from 1 and last is an index from 0, so the expected mapping is last + 1.
    position.Format(u"%d", last + 1);
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), position);
    EXPECT_EQ(CellText(view->GetConceptsGrid(), famine, 2), position);
    EXPECT_EQ(view->GetStemRowCount(), last + 1);
    // Its comment, as stored, says what the stem was.
    const CString comment = Reloaded()->GetTargetEntryField(1, last, 2);
    // The comment ends in a date that changes from day to day, so only the wording before it and
    // the closing ". " are compared.
    EXPECT_NE(comment.Find(u" Stem edited from 'famine' to 'zfamine' on "), -1) << comment.ToUtf8();
    EXPECT_EQ(comment.Right(2), u". ");
}

TEST_F(SourceAndTargetViewTest, AnEditedStemOfACitationFormCategoryAsksItsDeepStructureForm)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    // With this setting the nouns have citation forms, and an edited stem is then followed by a
    // second question for its deep form. The two answers are queued in that order.
    m_doc->ShowCitationForms = u"10000000";
    auto stem = AnswerPrompt(u"zfamine");
    auto deep = AnswerPrompt(u"famin");
    m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    ChooseFromMenu(*view->GetStemsGrid().GetGrid(), 4, 0, ID_ST_EDIT_TARGET_STEM);
    EXPECT_EQ(stem->mode, 14);
    EXPECT_EQ(deep->mode, 68);
    const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    const int last = nouns->Count - 1;
    EXPECT_EQ(nouns->DeepForms.GetAt(last), u"famin");
    // The deep form is held twice in memory, in its own list and as a part of the root's text.
    // Both must change together.
    EXPECT_EQ(CTargetLexicon::SegmentOf(nouns->Roots.GetAt(last), 1), u"famin") << "the deep form follows the citation form";
    EXPECT_EQ(Reloaded()->TargetLexicon.Get(1)->DeepForms.GetAt(last), u"famin");
}

// A deep form the entry's row refuses leaves the stem text in memory with
// the deep form stored.
TEST_F(SourceAndTargetViewTest, ADeepStructureFormTheProjectRefusesLeavesTheStemTextAsStored)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    m_doc->ShowCitationForms = u"10000000";
    const CString table = m_doc->GetTargetTableName(1);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    // The trigger refuses an update only when it changes the deep form, so the edited stem itself
    // is stored and the second write alone fails. IS NOT also compares correctly when one of the
    // values is null.
    m_doc->CurrentDatabase->Connection().Execute(u"CREATE TRIGGER refuse_deep BEFORE UPDATE ON \"" + table.str() +
        u"\" WHEN NEW.DeepForms IS NOT OLD.DeepForms BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    AnswerPrompt(u"zfamine");
    AnswerPrompt(u"famin");
    m_script.AnswerMessageBox(IDOK);
    m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    ChooseFromMenu(*view->GetStemsGrid().GetGrid(), 4, 0, ID_ST_EDIT_TARGET_STEM);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    const CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    const int last = nouns->Count - 1;
    ASSERT_EQ(CTargetLexicon::StemOf(nouns->Roots.GetAt(last)), u"zfamine");
    // What the project holds is read from a reloaded document and used as the measure, because the
    // deep form left by the first write is not known beforehand.
    const CString stored = Reloaded()->TargetLexicon.Get(1)->DeepForms.GetAt(last);
    EXPECT_NE(stored, u"famin");
    EXPECT_EQ(nouns->DeepForms.GetAt(last), stored);
    // The root's text must not carry the refused form either, or memory would differ from the
    // project until the next load.
    EXPECT_EQ(CTargetLexicon::SegmentOf(nouns->Roots.GetAt(last), 1), stored);
}

TEST_F(SourceAndTargetViewTest, ANewStemWithANewConstituentOffersItToTheFirstNounPhraseRule)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    // Stands in for the rule editor: it notes what it was opened with and answers OK, so the test
    // can see which rule was offered.
    CScriptedOpener editor(OpenerWindow::PhraseStructureRule, IDOK);
    m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    // The name in square brackets in the comment is the new constituent, and it comes back in the
    // question that follows.
    AnswerPrompt(u"dog", IDOK, u"big dog [NBigDog]");
    AnswerGloss(u"animal");
    const CString question = u"You've just entered a new constituent into Noun Phrases called 'NBigDog'.  Do you "
                             u"want to edit your first Noun Phrase phrase structure rule?";
    m_script.AnswerMessageBox(question, IDYES);
    CTestScript::Click(*view, IDC_ST_NEW_TARGET_STEM);
    ASSERT_EQ(editor.Calls.size(), 1u);
    EXPECT_EQ(editor.Calls[0].category, 101);
    EXPECT_EQ(editor.Calls[0].groupName, u"Noun Phrase Order");
}

TEST_F(SourceAndTargetViewTest, ANewHomographOfATriggerWordIsOfferedToTheRuleThatNamesIt)
{
    // "famine" is noun 5; a spellout rule names it as its trigger word.
    {
        // The rule is written through a document of its own before the view is opened, and the
        // block ends that document before the view's work starts.
        std::unique_ptr<CQM1Doc> project = Reloaded();
        ASSERT_TRUE(project->SaveSpelloutRule(-1, 1, u"Number", 0, u"Famine", 1, CString(), u"Current entry", u"z",
                                              u"Plural", CString(), FALSE, CString(), u"5", CString(), CString(),
                                              CString(), CString(), CString(), CString(), 1, TRUE));
    }
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CScriptedOpener editor(OpenerWindow::PhraseStructureRule, IDCANCEL);
    m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    AnswerPrompt(u"famine", IDOK, u"great hunger [NHunger]");
    AnswerGloss(u"hunger");
    // Two questions follow each other, first about the new constituent and then about the rule
    // with the trigger word. The answers have to be queued in that order.
    m_script.AnswerMessageBox(IDNO);   // not the new constituent
    m_script.AnswerMessageBox(IDYES);  // the spellout rule
    CTestScript::Click(*view, IDC_ST_NEW_TARGET_STEM);
    EXPECT_EQ(m_script.MessageTexts().back(),
              u"This rule has a trigger word that matches the stem you just entered.  Do you want your new word to be "
              u"added to this rule's list of trigger words?");
    std::unique_ptr<CQM1Doc> reloaded = Reloaded();
    CString newId;
    // There are now two stems "famine". The new one is the one whose ID is not 5, and the loop
    // picks that ID for the check on the rule.
    for (int e = 0; e < reloaded->TargetLexicon.Get(1)->Count; ++e)
        if (reloaded->GetTargetEntryField(1, e, 0) == u"famine" && reloaded->GetTargetEntryField(1, e, 5) != u"5")
            newId = reloaded->GetTargetEntryField(1, e, 5);
    ASSERT_FALSE(newId.IsEmpty());
    // The number of rules in the group is used as the number of the rule to load, so this reads
    // the last one, which is where the rule saved above stands.
    const int rules = reloaded->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    int kind = 0, modification = 0, status = 0;
    CString name, rulesParsing, baseForm, morpheme, parsing, comment, infix, target, fonts, tableComments, nameFonts,
        topics, input, output;
    ASSERT_GE(reloaded->LoadSpelloutRule(1, u"Number", rules, kind, name, modification, rulesParsing, baseForm,
                                         morpheme, parsing, comment, status, infix, target, fonts, tableComments,
                                         nameFonts, topics, input, output, 1),
              0);
    // The new stem's ID is added after the old one, so the rule now fires on both words.
    EXPECT_EQ(target, u"5," + newId);
}

TEST_F(SourceAndTargetViewTest, TheConceptMenuShowsItsOccurrencesAndEditsASharedConceptsGlossWithoutAQuestion)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine");
    CDataGrid& concepts = *view->GetConceptsGrid().GetGrid();
    {
        CScriptedOpener list(OpenerWindow::WordList, IDOK);
        ChooseFromMenu(concepts, famine, 0, ID_ST_CONCEPT_OCCURRENCES);
        ASSERT_EQ(list.Calls.size(), 1u);
        EXPECT_EQ(list.Calls[0].mode, 2);
        EXPECT_EQ(list.Calls[0].category, 1);
        EXPECT_EQ(list.Calls[0].text.Left(2), u"4^");
    }
    ASSERT_FALSE(m_doc->IsUserSourceConcept(1, famine));
    auto shown = AnswerGloss(u"lack of food");
    ChooseFromMenu(concepts, famine, 3, ID_ST_CONCEPT_GLOSS);
    EXPECT_EQ(shown->mode, 1);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(m_doc->SourceConceptGlosses[1].GetAt(famine), u"lack of food");
    EXPECT_EQ(CellText(view->GetConceptsGrid(), famine, 3), u"lack of food");
    // The gloss is checked in memory, in the cell and in a reloaded document, since a shared
    // concept's text is kept in all three.
    EXPECT_EQ(Reloaded()->SourceConceptGlosses[1].GetAt(famine), u"lack of food");
}

// "Edit this Concept's Gloss, Comment, and Brief Gloss" on the second land,
// with Kala in the folder and Aari away: every project, opened afresh, shows
// each concept beside the mapping it had, nothing said or kept aside.
TEST_F(SourceAndTargetViewTest, AConceptsGlossEditedFromItsMenuKeepsEveryProjectsMappingsBesideTheirConcepts)
{
    namespace fs = std::filesystem;
    const std::string dir = m_folder.Path().ToUtf8();
    const std::vector<std::string> projects{"English.mdb", "Kala.mdb", "Aari.mdb"};
    for (const char* copy : {"Kala.mdb", "Aari.mdb"})
        m_folder.CopyBuilt("English.mdb", copy);
    // Each mapping is replaced by a label that names its own concept and gloss. If rows and
    // concepts slip against each other, the label shows which concept a mapping belonged to.
    spanning_kill::LabelNounMappingsOf(dir, projects);
    // Opens the projects one after another, each with a new document, and hands the caller the
    // messages that came up meanwhile. The connections are released after each, so nothing from
    // one project is still open when the next is read.
    auto openEach = [&](const std::function<void(const std::string&, CQM1Doc&, const std::vector<CString>&)>& look) {
        for (const std::string& project : projects) {
            {
                CCollectedMessages said;
                CQM1Doc doc;
                // The last four characters, ".mdb", are cut off, since a project is opened by its
                // name.
                EXPECT_TRUE(spanning_kill::OpenProject(doc, CString::FromUtf8(project.substr(0, project.size() - 4))));
                look(project, doc, said.Texts());
            }
            CDaoDatabase::ReleaseAllConnections();
        }
    };
    // Each opened once, so that it keeps its concepts.
    openEach([](const std::string&, CQM1Doc&, const std::vector<CString>&) {});
    const std::string labels = spanning_kill::NounMappings(dir, "English.mdb");
    // With its file renamed, this project is not there when the gloss changes. It has to catch up
    // when it is opened again later.
    fs::rename(dir + "/Aari.mdb", dir + "/Aari.away");

    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int land = NounIndex(u"land", 1);
    ASSERT_EQ(m_doc->SourceConceptGlosses[1].GetAt(land), u"ground, soil");
    m_script.ClearMessages();
    AnswerGloss(u"earth, dirt");
    ChooseFromMenu(*view->GetConceptsGrid().GetGrid(), land, 3, ID_ST_CONCEPT_GLOSS);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(CellText(view->GetConceptsGrid(), land, 3), u"earth, dirt");
    // The label keeps the old gloss on purpose: the concept's gloss has changed, and the mapping
    // that belongs to it must still be the one beside it.
    EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(land), u"m-land|ground, soil");
    CloseFrame();
    // The window goes first, then the document, then the connections, so that no file is in use
    // when the third project is put back.
    m_doc.reset();
    CDaoDatabase::ReleaseAllConnections();
    fs::rename(dir + "/Aari.away", dir + "/Aari.mdb");

    openEach([&](const std::string& project, CQM1Doc& doc, const std::vector<CString>& said) {
        SCOPED_TRACE(project);
        // said[0] is read only when the expectation fails, and then there is at least one message.
        EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
        EXPECT_EQ(doc.SourceConceptGlosses[1].GetAt(land), u"earth, dirt");
        EXPECT_EQ(doc.SourceConceptMappings[1].GetAt(land), u"m-land|ground, soil");
        EXPECT_EQ(doc.SourceConceptMappings[1].GetAt(land - 1), u"m-land|country, territory");
    });
    for (const std::string& project : projects) {
        EXPECT_EQ(spanning_kill::NounMappings(dir, project), labels) << project;
        const std::string aside = killed_child::Query(dir + "/" + project, "SELECT Roots FROM SetAsideMappings");
        // A project that has set nothing aside has no such table, and the query then gives
        // "<cannot read>". That and an empty table both count as nothing kept aside.
        EXPECT_TRUE(aside == "<cannot read>" || aside.empty()) << project << ": " << aside;
    }
}

TEST_F(SourceAndTargetViewTest, AVerbsArgumentStructureExamplesAndExhaustiveListAreEditedFromItsMenu)
{
    // Looks in the menu shown last, so it has to be called right after the ChooseFromMenu it is
    // about. An unknown item fails the test and gives an empty choice.
    auto itemOf = [this](UINT id) {
        for (const AfxMenuChoice& item : m_script.MenusShown().back())
            if (item.id == id)
                return item;
        ADD_FAILURE() << "no menu item " << id;
        return AfxMenuChoice{};
    };
    // First without the text editor the program registers.
    CWindowOpeners::Unregister(OpenerWindow::TextEditor);
    {
        CSourceAndTargetView* nouns = OpenOntology(ID_ONTOLOGY_NOUNS);
        ASSERT_NE(nouns, nullptr);
        // The command 0 chooses nothing: the menu is opened only to see which of its items are
        // enabled.
        ChooseFromMenu(*nouns->GetConceptsGrid().GetGrid(), NounIndex(u"famine"), 3, 0);
        EXPECT_FALSE(itemOf(ID_ST_ARGUMENT_STRUCTURE).enabled);
        EXPECT_FALSE(itemOf(ID_ST_EXHAUSTIVE_LIST).enabled);  // no dialog to edit it in
    }
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_VERBS);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(m_doc->IsUserSourceConcept(2, 0));
    CDataGrid& concepts = *view->GetConceptsGrid().GetGrid();
    const CString before = m_doc->GetSourceConceptField(2, 0, 10);

    // Without the examples dialog the argument structure alone is edited.
    auto shown = AnswerPrompt(u"AP");
    // Without an editor for the examples the command stops after the code, which is stored in the
    // concept's field and in the document's list of features.
    ChooseFromMenu(concepts, 0, 3, ID_ST_ARGUMENT_STRUCTURE);
    EXPECT_EQ(shown->mode, 34);
    EXPECT_EQ(shown->shown, before);
    EXPECT_EQ(m_doc->GetSourceConceptField(2, 0, 10), u"AP");
    EXPECT_EQ(m_doc->SourceConceptFeatures[2].GetAt(0), u"AP");
    EXPECT_TRUE(itemOf(ID_ST_ARGUMENT_STRUCTURE).enabled);
    EXPECT_FALSE(itemOf(ID_ST_EXHAUSTIVE_LIST).enabled);

    CScriptedOpener input(OpenerWindow::TextEditor, [](COpenedWindow& w, CWnd*) {
        w.Out.resultText = w.In.mode == 2 ? u"He ate it." : u"eat, devour";
        return IDOK;
    });
    // A cancelled prompt still leads on to the examples.
    AnswerPrompt(u"XX", IDCANCEL);
    ChooseFromMenu(concepts, 0, 3, ID_ST_ARGUMENT_STRUCTURE);
    ASSERT_EQ(input.Calls.size(), 1u);
    EXPECT_EQ(input.Calls[0].mode, 2);
    // The cancelled "XX" is not stored and "AP" stays, although the examples that were entered
    // after it are.
    EXPECT_EQ(m_doc->GetSourceConceptField(2, 0, 10), u"AP");
    EXPECT_EQ(m_doc->GetSourceConceptField(2, 0, 11), u"He ate it.");

    // The shared concept's texts are stored without a question (no box is
    // scripted).
    const CString list = m_doc->GetSourceConceptField(2, 0, 12);
    ChooseFromMenu(concepts, 0, 3, ID_ST_EXHAUSTIVE_LIST);
    ASSERT_EQ(input.Calls.size(), 2u);
    EXPECT_EQ(input.Calls[1].mode, 3);
    EXPECT_EQ(input.Calls[1].text, list);
    EXPECT_EQ(m_doc->GetSourceConceptField(2, 0, 12), u"eat, devour");
    EXPECT_EQ(Reloaded()->SourceConceptFeatures[2].GetAt(0), u"AP");
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// The program's own text editor: the exhaustive list (32983) is edited in
// "Analysis Input Text", which refuses unbalanced brackets.
TEST_F(SourceAndTargetViewTest, AConceptsExhaustiveListIsEditedInTheAnalysisInputTextDialog)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_VERBS);
    ASSERT_NE(view, nullptr);
    CDataGrid& concepts = *view->GetConceptsGrid().GetGrid();
    // A balanced text is stored first, so the dialog has something to show and its contents can be
    // compared with what was put in.
    m_doc->SetSourceConceptField(2, 0, 12, u"4|8|1|1|p|A|||||||||\r\n");
    const CString edited = u"4|8|1|1|p|A|||||||||\r\n4|8|1|2|p|A|[go-A]||||||||\r\n";
    CString shown, caption;
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([&](CAnalysisInputTextDlg& dlg) {
        dlg.GetWindowText(caption);
        dlg.TextEdit.GetText(shown, 1200);
        EXPECT_FALSE(dlg.GetDlgItem(CAnalysisInputTextDlg::IDC_SHOW_ONTOLOGY)->IsWindowVisible());
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            dlg, CTestEnvironment::OutputFolder() + u"/sourcetext/analysis-input-text.png"));
        // An unbalanced text stays in the dialog.
        CTestScript::SetText(dlg, CAnalysisInputTextDlg::IDC_TEXT, u"[go-A");
        // Queued inside the handler, just before the click that brings up the box.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(dlg, IDOK);
        CTestScript::SetText(dlg, CAnalysisInputTextDlg::IDC_TEXT, edited);
        CTestScript::Click(dlg, IDOK);
    });
    ChooseFromMenu(concepts, 0, 3, ID_ST_EXHAUSTIVE_LIST);
    EXPECT_EQ(caption, CString(u"Edit this concept's Exhaustive List of Occurrences"));
    EXPECT_EQ(shown, CString(u"4|8|1|1|p|A|||||||||\r\n"));
    EXPECT_EQ(m_script.MessageTexts().front(),
        CString(u"There are more left brackets '[' than right brackets ']'.  Please correct this mismatch."));
    EXPECT_EQ(m_doc->GetSourceConceptField(2, 0, 12), edited);
}

TEST_F(SourceAndTargetViewTest, AConceptOfTheProjectsOwnIsRenamedOrDeletedFromItsMenu)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int count = m_doc->GetSourceConceptCount(1);
    ASSERT_EQ(m_doc->AddSourceUserWord(1, u"locust", u"a swarming insect", u"2"), 1);
    // After the word has been added the lexicon, the mappings and the grid are read again in that
    // order, so that the new concept has an index and a row.
    m_doc->SetSourceConceptCount(1, m_doc->LoadSourceLexicon(1, TRUE));
    m_doc->LoadTargetMappings(1);
    view->FillConceptsGrid(1);
    int locust = NounIndex(u"locust");
    ASSERT_GE(locust, 0);
    CDataGrid& concepts = *view->GetConceptsGrid().GetGrid();

    auto prompt = AnswerPrompt(u"grasshopper");
    ChooseFromMenu(concepts, locust, 0, ID_ST_EDIT_SOURCE_WORD);
    EXPECT_EQ(prompt->mode, 20);
    EXPECT_EQ(prompt->shown, u"locust");
    EXPECT_EQ(m_doc->SourceConceptNames[1].GetAt(locust), u"grasshopper");
    // The name is checked in the document and in the cell, and then in a reloaded document, which
    // is searched by name because the order there may differ.
    EXPECT_EQ(CellText(view->GetConceptsGrid(), locust, 0), u"grasshopper");
    auto reloaded = Reloaded();
    bool renamed = false;
    for (int i = 0; i < reloaded->GetSourceConceptCount(1); ++i)
        renamed = renamed || reloaded->SourceConceptNames[1].GetAt(i) == u"grasshopper";
    EXPECT_TRUE(renamed);

    // The prompt for deleting is answered with the concept's new name. The count returns to what
    // it was before the word was added.
    auto asked = AnswerPrompt(u"grasshopper");
    ChooseFromMenu(concepts, locust, 0, ID_ST_DELETE_SOURCE_WORD);
    EXPECT_EQ(asked->mode, 4);
    EXPECT_EQ(m_doc->GetSourceConceptCount(1), count);
    EXPECT_EQ(view->GetConceptRowCount(), count);
    EXPECT_EQ(NounIndex(u"grasshopper"), -1);
}

TEST_F(SourceAndTargetViewTest, AConceptThatNoRuleNamesSaysSoForItsTransferAndThetaGridRules)
{
    struct Case {
        UINT menu, command;
        int category;
        LPCTSTR message;
    };
    for (const Case& c : {Case{ID_ONTOLOGY_NOUNS, ID_ST_CONCEPT_TRANSFER_RULES, 1,
                              u"There are no transfer rules associated with this concept."},
             Case{ID_ONTOLOGY_VERBS, ID_ST_THETA_GRID_RULE, 2,
                 u"There are no theta grid adjustment rules associated with this concept."}}) {
        CSourceAndTargetView* view = OpenOntology(c.menu);
        ASSERT_NE(view, nullptr);
        // Makes sure that no rule names the concept, since the message is expected for that case
        // alone. The kind of rule asked for goes with the command under test.
        ASSERT_TRUE(m_doc->ListRulesUsingConcept(c.command == ID_ST_CONCEPT_TRANSFER_RULES ? 10 : 12, c.category, 0,
                              2)
                        .IsEmpty());
        m_script.AnswerMessageBox(c.message, IDOK);
        ChooseFromMenu(*view->GetConceptsGrid().GetGrid(), 0, 0, c.command);
        ASSERT_FALSE(m_script.MessageTexts().empty());
        EXPECT_EQ(m_script.MessageTexts().back(), c.message);
        // Closes the window so that the next case opens its own view from its own menu command.
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

TEST_F(SourceAndTargetViewTest, AfterASortFromItsSetupTheMappingsNameTheSameWords)
{
    RegisterLexiconWindows();
    // The alphabet is changed before the view opens, so the stems still stand in their old order
    // until the sort. That gives a difference to see between the two.
    UseYearFirstAlphabet();
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& concepts = *view->GetConceptsGrid().GetGrid();
    CDataGrid& stems = *view->GetStemsGrid().GetGrid();
    // The words that the numbers each concept row shows name.
    auto wordsOfRows = [&] {
        std::vector<CString> words;
        for (long row = 0; row < concepts.GetRowCount(); ++row) {
            CString named;
            for (const CString& item : SplitAt(concepts.GetCellValue(row, 2), u","))
                named += m_doc->GetTargetEntryField(1, _wtoi(item) - 1, 0) + u" ";
            words.push_back(named);
        }
        return words;
    };
    const std::vector<CString> before = wordsOfRows();
    ASSERT_EQ(stems.GetCellValue(0, 0), u"Bethlehem");
    ASSERT_FALSE(before.empty());
    // The setup window must be open before the test can fetch it from the view, so the button's
    // command is sent first.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ST_SETUP, BN_CLICKED), 0);
    CLexiconSetupDlg& setup = SourceAndTargetViewTestAccess::Setup(*view);
    SortAllWordsFromSetup(setup);
    ASSERT_EQ(m_doc->GetTargetEntryField(1, 0, 0), u"year");
    EXPECT_EQ(stems.GetCellValue(0, 0), u"year");
    // A number that was not moved along with its stem would now name another word. Equal lists of
    // words show that every mapping was renumbered with the sort.
    EXPECT_EQ(wordsOfRows(), before);
    CTestScript::Click(setup, IDCANCEL);
    // The registrations made for the sort last longer than the test, so they are taken out at its
    // end.
    CWindowOpeners::Unregister(OpenerWindow::Sorting);
    CWindowOpeners::Unregister(OpenerWindow::TargetAlphabet);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
