// "Select Concepts" over the demo ontology: what OK hands back and what Cancel
// leaves, the marks behind the two lists, the scopes, the hierarchy tree, the
// information text and its wrapping; Hebrew words in their reading order;
// screenshots.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QWidget>
#include <map>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "document/ReferenceUtils.h"
#include "docshared/SelectConceptsDlg.h"
#include "tests/shared/GridDriver.h"
#include "platform/grid/DataGridQt.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ReadingOrder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Texts = std::vector<CString>;

CString Number(int n)
{
    CString text;
    text.Format(u"%d", n);
    return text;
}

// gtest builds a new fixture for each test, so a change a test makes to the document's lists in
// memory does not reach the next one. Members are destroyed in reverse order, so the document goes
// before the folder its databases were copied to.
class SelectConceptsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The databases are copied first, so they are in the folder by the time it becomes the
        // current directory and the lexicons are loaded.
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb", "Bible.mdb"})
            folder.CopyBuilt(db);
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
        doc.SetSourceText(u"Bible");
        doc.LoadSourceLexicons();
        // The book number is looked up, not written in, and most tests build their reference
        // strings from it. The lookup needs the document, and the development reference on Ruth
        // 1:1 is what the "Current Verse" scope later lists concepts for.
        ruth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth", &doc);
        doc.SetDevelopmentReference(ruth, 1, 1, EnglishBible);
    }
    // TearDown runs before the members are destroyed, so the process has already left the test
    // folder when the folder object goes.
    void TearDown() override { SetCurrentDirectory(m_oldFolder); }

    // Runs the dialog on category `category` with `selected` handed in.
    INT_PTR Run(CSelectConceptsDlg& dlg, int category, LPCTSTR selected, std::function<void(CSelectConceptsDlg&)> handler)
    {
        // The three inputs are set before DoModal. SelectedConcepts is also the output, so the
        // tests read it again from the same object once Run has returned.
        dlg.Document = &doc;
        dlg.Category = category;
        dlg.SelectedConcepts = selected;
        // The handler must be registered before DoModal, which does not return until the dialog
        // closes. For the same reason each handler has to end by clicking OK or Cancel. Capturing
        // by reference is enough, because `handler` outlives the modal loop.
        script.OnDialogOnce<CSelectConceptsDlg>([&](CSelectConceptsDlg& d) {
            // Pending events are delivered first, so that the handler meets a dialog that has
            // finished its opening work.
            QApplication::processEvents();
            handler(d);
        });
        return dlg.DoModal();
    }
    // Reads one column as the grid holds it, top to bottom. For a Hebrew source text that is the
    // turned form of a name, not the stored one.
    static Texts Column(CDatatbl& grid, long column)
    {
        Texts values;
        for (long r = 0; r < grid.GetRows().GetCount(); ++r)
            values.push_back(grid.GetGrid()->GetCellValue(r, column));
        return values;
    }
    // A heading is the concept's index in the whole category plus one and a full stop, so it tells
    // which concept a row stands for even in a narrowed list.
    static Texts Headings(CDatatbl& grid)
    {
        Texts values;
        for (long r = 0; r < grid.GetRows().GetCount(); ++r)
            values.push_back(grid.GetRows().GetItem(r).GetHeading());
        return values;
    }
    // Gives the first concept with that name. Senses of one name follow each other, so the second
    // sense of "land" is Row(1, u"land") + 1. The result is -1 for an absent name, which callers
    // must not use as an index.
    int Row(int category, const CString& name)
    {
        for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
            if (doc.SourceConceptNames[category][i] == name)
                return i;
        return -1;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CString m_oldFolder;
    int ruth = 0;
};

TEST_F(SelectConceptsTest, OkHandsBackTheSelectedKeysEachWithAComma)
{
    CSelectConceptsDlg dlg;
    // A key is a sense letter followed by the name: "Bland" is sense B of "land". The keys are
    // handed in with "man" first, but the list follows the order of the ontology, so "land" comes
    // out on top.
    const INT_PTR result = Run(dlg, 1, u"Aman,Bland,Awoman", [](CSelectConceptsDlg& d) {
        EXPECT_EQ(Column(d.SelectedGrid, 0), (Texts{u"land", u"man", u"woman"}));
        EXPECT_EQ(Column(d.SelectedGrid, 1), (Texts{u"B", u"A", u"A"}));
        EXPECT_EQ(Headings(d.SelectedGrid), (Texts{u"10.", u"12.", u"21."}));
        // For the Hebrew text the stems show turned and held left to right; OK
        // still gives them as stored.
        d.SourceTextType = HebrewOldTestament;
        // The rows keep their old text until the list is filled again. "land" becomes "dnal"
        // between a left-to-right override and its end mark, with a left-to-right mark in front.
        d.FillConceptList();
        EXPECT_EQ(Column(d.SelectedGrid, 0),
            (Texts{u"\u200E\u202Ddnal\u202C", u"\u200E\u202Dnam\u202C", u"\u200E\u202Dnamow\u202C"}));
        d.SourceTextType = EnglishBible;
        // The list is not filled again after the type is put back, so the cells still hold the
        // turned words when OK is clicked. The right result therefore shows that OK builds its
        // keys from the stored names and not from the cells.
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.SelectedConcepts, u"Bland,Aman,Awoman,");
}

TEST_F(SelectConceptsTest, CancelKeepsTheListAndPutsTheSourceTextBack)
{
    CSelectConceptsDlg dlg;
    const INT_PTR result = Run(dlg, 1, u"*Aman", [&](CSelectConceptsDlg& d) {
        // A multiple-text search may switch the source text.
        doc.SelectSourceText(VideoSubtitles);
        // Both the document and the dialog are moved to another source text here, so the check
        // after Cancel cannot pass merely because nothing had changed.
        d.SourceTextType = VideoSubtitles;
        EXPECT_EQ(Column(d.SelectedGrid, 0), (Texts{u"man"}));
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The leading "*" is ignored when the list is shown, where the row reads just "man", but
    // Cancel must hand the string back untouched, star included.
    EXPECT_EQ(dlg.SelectedConcepts, u"*Aman");
    EXPECT_EQ(doc.CurrentSourceTextType, EnglishBible);
}

TEST_F(SelectConceptsTest, EmptySelectionGivesAnEmptyList)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"", [](CSelectConceptsDlg& d) { CTestScript::Click(d, IDOK); });
    // With no keys there is no comma either: the comma belongs to each key and is not a fixed
    // ending.
    EXPECT_EQ(dlg.SelectedConcepts, u"");
}

// The lists follow the marks: the verse's concepts, the whole category,
// highlighted rows moving with "vv" and "^^", and "Deselect All".
TEST_F(SelectConceptsTest, MarksDecideWhichListAConceptIsIn)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"Awife", [&](CSelectConceptsDlg& d) {
        // Current Verse: Ruth 1:1's nouns, numbered in the whole category.
        EXPECT_EQ(Column(d.ConceptGrid, 0), (Texts{u"famine", u"land"}));
        // "famine" has index 4 and "land" index 8, hence 5 and 9. Numbering the rows of the
        // narrowed list would have given 1 and 2.
        EXPECT_EQ(Headings(d.ConceptGrid), (Texts{u"5.", u"9."}));
        EXPECT_EQ(Headings(d.SelectedGrid), (Texts{u"20."}));

        CTestScript::Click(d, IDC_SC_ENTIRE_ONTOLOGY);
        // One row fewer than the category has, because "wife" is in the selected list and a
        // concept stands in one list only.
        EXPECT_EQ(d.ConceptGrid.GetRows().GetCount(), doc.GetSourceConceptCount(1) - 1);
        EXPECT_EQ(Headings(d.ConceptGrid).front(), u"1.");
        EXPECT_EQ(Column(d.ConceptGrid, 3)[2], u"period of daylight; a time");

        // Two rows highlighted, one taken back, then moved over.
        CGridDriver concepts(d.ConceptGrid);
        // Rows equal concept indexes here, since the only concept missing from the list, "wife",
        // comes after both rows. The second click on row 2 takes its highlight off, so only "man"
        // is left to move.
        concepts.Click(11, 1);  // man
        concepts.Click(2, 1);   // day
        concepts.Click(2, 1);
        EXPECT_TRUE(d.GetDlgItem(IDC_SC_SELECT)->IsWindowEnabled());
        CTestScript::Click(d, IDC_SC_SELECT);
        EXPECT_EQ(Column(d.SelectedGrid, 0), (Texts{u"man", u"wife"}));
        // The move uses up the highlights. With no row highlighted there is nothing for "vv" to
        // do, so the button is disabled again.
        EXPECT_FALSE(d.GetDlgItem(IDC_SC_SELECT)->IsWindowEnabled());

        // A highlighted selected row goes back with "^^".
        CGridDriver selected(d.SelectedGrid);
        selected.Click(1, 1);
        CTestScript::Click(d, IDC_SC_DESELECT);
        EXPECT_EQ(Column(d.SelectedGrid, 0), (Texts{u"man"}));

        // "Deselect All" empties the selected list for good.
        CTestScript::Click(d, IDC_SC_DESELECT_ALL);
        EXPECT_TRUE(Column(d.SelectedGrid, 0).empty());
        // The count is back to the full category, so the deselected concepts returned to the upper
        // list and were not lost.
        EXPECT_EQ(d.ConceptGrid.GetRows().GetCount(), doc.GetSourceConceptCount(1));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.SelectedConcepts, u"");
}

TEST_F(SelectConceptsTest, HighlightInTheOtherListIsCancelledByAClick)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"Awife", [&](CSelectConceptsDlg& d) {
        CGridDriver selected(d.SelectedGrid);
        selected.Click(0, 1);
        // Mark 1 means highlighted, and mark 2 means selected but not highlighted. A concept in
        // neither state has 0, as the tree tests show.
        EXPECT_EQ(doc.GetOccurrenceMark(1, Row(1, u"wife")), 1);
        CGridDriver concepts(d.ConceptGrid);
        concepts.Click(0, 1);
        // The click in the upper list must turn the 1 back into 2, not into 0: only the highlight
        // is cancelled, and "wife" stays selected. If the 1 stayed, both lists would have
        // highlighted rows at once.
        EXPECT_EQ(doc.GetOccurrenceMark(1, Row(1, u"wife")), 2);
        EXPECT_NE(d.SelectedGrid.GetCells().GetItem(0, 0).GetBackColor(), 0);
        CTestScript::Click(d, IDC_SC_SELECT);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.SelectedConcepts, u"Afamine,Awife,");
}

TEST_F(SelectConceptsTest, LetterJumpSearchesTheListsOwnRows)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"", [&](CSelectConceptsDlg& d) {
        CTestScript::Click(d, IDC_SC_ENTIRE_ONTOLOGY);
        ASSERT_TRUE(d.LetterCombo.IsWindowEnabled());
        ASSERT_GT(d.LetterCombo.GetCount(), 0);
        const int m = d.LetterCombo.FindStringExact(-1, u"m");
        ASSERT_GE(m, 0);
        d.LetterCombo.SetCurSel(m);
        // SetCurSel from code sends no selection-change notification, so the handler has to be
        // called directly.
        d.OnSelChange1947();
        // The value read is the row at the top of the list. Nothing is selected, so row and
        // concept index agree. The letter "m" finds "Mahlon", which comes before "man", so the
        // case of the first letter does not matter.
        EXPECT_EQ(d.ConceptGrid.GetRows().GetProp19(2), Row(1, u"Mahlon"));

        // In a narrowed list the row is the list's row, not the concept's.
        CTestScript::Click(d, IDC_SC_CURRENT_VERSE);
        const int l = d.LetterCombo.FindStringExact(-1, u"l");
        d.LetterCombo.SetCurSel(l);
        d.OnSelChange1947();
        EXPECT_EQ(d.ConceptGrid.GetRows().GetProp19(2), 1);  // land, after famine
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SelectConceptsTest, WheelScrollsByNotchSize)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"", [&](CSelectConceptsDlg& d) {
        CTestScript::Click(d, IDC_SC_ENTIRE_ONTOLOGY);
        // Each call first puts the list at `from`, so the cases do not depend on one another. A
        // negative delta moves down the list and a positive one up.
        const auto wheel = [&](long from, short delta) {
            d.ConceptGrid.GetRows().SetProp19(2, from);
            d.OnMouseWheel(0, delta, CPoint(0, 0));
            return d.ConceptGrid.GetRows().GetProp19(2);
        };
        const long last = d.ConceptGrid.GetRows().GetCount() - 1;  // 20
        // The size of the delta picks the step: 120 moves one row, just above 120 moves ten, and
        // just above 240 moves twenty.
        EXPECT_EQ(wheel(0, -120), 1);
        EXPECT_EQ(wheel(0, -121), 10);
        // The position is held within the list: 15 + 10 would be 25, but the last row is 20. In
        // the other direction 5 - 10 stops at 0.
        EXPECT_EQ(wheel(15, -121), last);
        EXPECT_EQ(wheel(0, -241), 20);
        EXPECT_EQ(wheel(5, 120), 4);
        EXPECT_EQ(wheel(15, 121), 5);
        EXPECT_EQ(wheel(5, 121), 0);
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SelectConceptsTest, TreeHangsConceptsUnderTheirGroupsAndLeavesSelectedOnesOut)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"Aman", [&](CSelectConceptsDlg& d) {
        CTestScript::Click(d, IDC_SC_ENTIRE_ONTOLOGY);
        CTestScript::Click(d, IDC_SC_HIERARCHY);
        EXPECT_TRUE(d.ConceptTree.IsWindowVisible());
        EXPECT_FALSE(d.ConceptGrid.IsWindowVisible());
        CTreeCtrl& tree = d.ConceptTree;
        const HTREEITEM root = tree.GetRootItem();
        EXPECT_EQ(tree.GetItemText(root), u"Objects");
        EXPECT_EQ(tree.GetItemData(root), 0u);
        // Groups under the root: People (2), Places (5), Happenings (7), Abstract things (8).
        Texts groups;
        for (HTREEITEM g = tree.GetChildItem(root); g; g = tree.GetNextSiblingItem(g))
            groups.push_back(tree.GetItemText(g));
        EXPECT_EQ(groups, (Texts{u"People", u"Places", u"Happenings", u"Abstract things"}));
        const HTREEITEM people = tree.GetChildItem(root);
        // A group's item data is 1000000 plus its number, so People, group 2, gives 1000002. The
        // root has 0, which neither a group nor a concept can have.
        EXPECT_EQ(tree.GetItemData(people), 1000002u);
        EXPECT_TRUE(tree.GetItemState(people, TVIS_EXPANDED));
        // People: Kinship and Named people, then judge and woman (man is selected).
        Texts underPeople;
        for (HTREEITEM c = tree.GetChildItem(people); c; c = tree.GetNextSiblingItem(c))
            underPeople.push_back(tree.GetItemText(c));
        // An item's text is the name, a hyphen, the sense letter and the quoted definition, with
        // blanks after it. Subgroups come before the concepts, and the selected "man" is left out.
        EXPECT_EQ(underPeople, (Texts{u"Kinship", u"Named people", u"judge-A   \"leader who settles disputes\"      ", u"woman-A   \"adult female person\"      "}));
        HTREEITEM woman = tree.GetChildItem(people);
        while (tree.GetNextSiblingItem(woman))
            woman = tree.GetNextSiblingItem(woman);
        // A concept under a group has 1000000 + 1000 + its index: "woman", index 20, gives
        // 1001020. The extra 1000 keeps concepts apart from the small group numbers.
        EXPECT_EQ(tree.GetItemData(woman), static_cast<DWORD_PTR>(1000000 + 1000 + Row(1, u"woman")));

        // Choosing a concept ticks it; "vv" selects the ticked ones.
        tree.SelectItem(woman);
        EXPECT_EQ(doc.GetOccurrenceMark(1, Row(1, u"woman")), 1);
        CTestScript::Click(d, IDC_SC_SELECT);
        EXPECT_EQ(Column(d.SelectedGrid, 0), (Texts{u"man", u"woman"}));

        // A concept with no parent hangs under the root and can be ticked too.
        const int day = Row(1, u"day");
        doc.SourceConceptParentIDs[1].SetAt(day, u"");
        // Filling the tree again replaces its items, so handles taken before this call must not be
        // used after it. The root is therefore asked for again below.
        d.FillHierarchyTree();
        HTREEITEM last = tree.GetChildItem(tree.GetRootItem());
        while (tree.GetNextSiblingItem(last))
            last = tree.GetNextSiblingItem(last);
        // Directly under the root the 1000000 is missing: "day", index 2, gives 1002. Code that
        // reads item data has to accept both forms.
        EXPECT_EQ(tree.GetItemData(last), static_cast<DWORD_PTR>(1000 + day));
        tree.SelectItem(last);
        EXPECT_EQ(doc.GetOccurrenceMark(1, day), 1);
        CTestScript::Click(d, IDOK);
    });
    // "day" was ticked but not moved with "vv" before OK, so it is not in the result: a tick alone
    // does not select.
    EXPECT_EQ(dlg.SelectedConcepts, u"Aman,Awoman,");
}

// The tree draws each concept over in the colours of its tick, the chosen
// item too: choosing an item again after another takes its tick away, and
// the person sees it go.
TEST_F(SelectConceptsTest, TreeShowsEachTickEvenOnTheChosenItem)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"Aman", [&](CSelectConceptsDlg& d) {
        CTestScript::Click(d, IDC_SC_ENTIRE_ONTOLOGY);
        CTestScript::Click(d, IDC_SC_HIERARCHY);
        CTreeCtrl& tree = d.ConceptTree;
        // Looks only at the direct children of the first group, People. It compares the start of
        // the text, because the definition and blanks follow the name. The result is null when
        // nothing matches, which the assertion below catches.
        const auto itemOf = [&](const CString& text) {
            for (HTREEITEM c = tree.GetChildItem(tree.GetChildItem(tree.GetRootItem())); c;
                 c = tree.GetNextSiblingItem(c))
                if (tree.GetItemText(c).Left(text.GetLength()) == text)
                    return c;
            return HTREEITEM{};
        };
        const HTREEITEM woman = itemOf(u"woman-A"), judge = itemOf(u"judge-A");
        ASSERT_TRUE(woman && judge);
        // The item is scrolled into view first, because its colour is read from the picture of the
        // visible rows.
        tree.EnsureVisible(woman);
        // Gives the colour of an item's row as drawn. FALSE asks for the rectangle of the whole
        // row, and the pixel is taken 30 from its right edge, away from the text. The rectangle
        // belongs to the viewport, so the point is mapped to the whole widget, which is what
        // grab() paints.
        const auto shade = [&](HTREEITEM item) {
            QApplication::processEvents();
            CRect row;
            EXPECT_TRUE(tree.GetItemRect(item, &row, FALSE));
            auto* area = qobject_cast<QAbstractScrollArea*>(tree.GetWidget());
            const QWidget* rows = area ? area->viewport() : tree.GetWidget();
            const QImage shown = tree.GetWidget()->grab().toImage();
            return shown.pixelColor(rows->mapTo(tree.GetWidget(), QPoint(row.right - 30, (row.top + row.bottom) / 2)));
        };
        const QColor tick(51, 153, 255), none(255, 255, 255);
        tree.SelectItem(woman);
        EXPECT_EQ(shade(woman), tick);
        tree.SelectItem(judge);
        // Choosing "judge" leaves the tick on "woman": ticks add up and do not move along with the
        // tree's own selection.
        EXPECT_EQ(shade(woman), tick);
        EXPECT_EQ(shade(judge), tick);
        tree.SelectItem(woman);
        EXPECT_EQ(doc.GetOccurrenceMark(1, Row(1, u"woman")), 0);
        // "woman" is now the chosen item but has no tick, so its row must be white. A tree drawing
        // its usual selection colour over the item would fail here.
        EXPECT_EQ(shade(woman), none);
        EXPECT_EQ(shade(judge), tick);
        CTestScript::Click(d, IDCANCEL);
    });
}

// "Hierarchy" stays ticked when the person goes on to the verse's concepts;
// the list there selects only the rows clicked, and a click in the selected
// list keeps the verse's other concepts in the list.
TEST_F(SelectConceptsTest, AHiddenTreeLeavesTheVerseConceptsAsTheyAre)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"Awife", [&](CSelectConceptsDlg& d) {
        CTestScript::Click(d, IDC_SC_ENTIRE_ONTOLOGY);
        CTestScript::Click(d, IDC_SC_HIERARCHY);
        CTestScript::Click(d, IDC_SC_CURRENT_VERSE);
        // The setting stays on while the tree is hidden, so code that runs in this scope cannot
        // take ShowHierarchy alone to mean that the tree is in use.
        ASSERT_TRUE(d.ShowHierarchy);
        EXPECT_EQ(Column(d.ConceptGrid, 0), (Texts{u"famine", u"land"}));
        CGridDriver(d.ConceptGrid).Click(0, 1);
        CTestScript::Click(d, IDC_SC_SELECT);
        EXPECT_EQ(Column(d.SelectedGrid, 0), (Texts{u"famine", u"wife"}));
        EXPECT_EQ(Column(d.ConceptGrid, 0), (Texts{u"land"}));

        CGridDriver(d.SelectedGrid).Click(1, 1);
        CTestScript::Click(d, IDC_SC_DESELECT);
        EXPECT_EQ(Column(d.SelectedGrid, 0), (Texts{u"famine"}));
        // The deselected "wife" goes back to its place in ontology order, and "land" is still
        // there.
        EXPECT_EQ(Column(d.ConceptGrid, 0), (Texts{u"land", u"wife"}));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.SelectedConcepts, u"Afamine,");
}

// Two concepts of one name and sense (a list out of order) give one key: a
// chain of parents through it comes back round, and each concept is still
// placed once.
TEST_F(SelectConceptsTest, TreePlacesEachConceptOnceWhenParentsComeBackRound)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"", [&](CSelectConceptsDlg& d) {
        CTestScript::Click(d, IDC_SC_ENTIRE_ONTOLOGY);
        CTestScript::Click(d, IDC_SC_HIERARCHY);
        // The indexes are taken before the renaming, because afterwards Row would find no "woman"
        // and "judge" would fit two concepts.
        const int judge = Row(1, u"judge"), woman = Row(1, u"woman"), day = Row(1, u"day");
        ASSERT_GE(judge, 0);
        ASSERT_GE(woman, 0);
        ASSERT_GE(day, 0);
        doc.SourceConceptNames[1].SetAt(woman, u"judge");
        // The test depends on the two concepts sharing one key. The sense letters are equal
        // although the names are now the same, because the two entries do not stand next to each
        // other in the list.
        ASSERT_EQ(doc.GetConceptSenseLetter(1, woman), doc.GetConceptSenseLetter(1, judge));
        // judge -> day -> the second "judge" -> day again ...
        doc.SourceConceptParentIDs[1].SetAt(day, doc.GetConceptSenseLetter(1, judge) + u"judge");
        doc.SourceConceptParentIDs[1].SetAt(woman, doc.GetConceptSenseLetter(1, day) + u"day");
        d.FillHierarchyTree();
        std::map<DWORD_PTR, int> placed;
        std::vector<HTREEITEM> pending{d.ConceptTree.GetRootItem()};
        // Walks the whole tree with its own stack and counts each item. The remainder by 1000000
        // makes 1000 + index out of both forms of concept data, so a concept counts the same under
        // a group and under the root.
        while (!pending.empty()) {
            const HTREEITEM item = pending.back();
            pending.pop_back();
            ++placed[d.ConceptTree.GetItemData(item) % 1000000];
            for (HTREEITEM c = d.ConceptTree.GetChildItem(item); c; c = d.ConceptTree.GetNextSiblingItem(c))
                pending.push_back(c);
        }
        // Exactly one is asked for: 2 would mean the loop placed a concept twice, and 0 that a
        // concept in the loop was dropped.
        for (int index : {judge, woman, day})
            EXPECT_EQ(placed[static_cast<DWORD_PTR>(1000 + index)], 1) << index;
        CTestScript::Click(d, IDCANCEL);
    });
}

// The information text, its wrapping and the argument structure.
TEST_F(SelectConceptsTest, InformationTextLines)
{
    // The dialog is never opened here. The text functions need only the document, the category and
    // the source text type, which are therefore set by hand.
    CSelectConceptsDlg dlg;
    dlg.Document = &doc;
    dlg.Category = 1;
    dlg.SourceTextType = EnglishBible;
    const int man = Row(1, u"man");
    EXPECT_EQ(dlg.GetConceptInfoText(man, 0), u"");
    // An index of -1, which a failed search gives, yields an empty text, as does 0 for the second
    // argument.
    EXPECT_EQ(dlg.GetConceptInfoText(-1, 1), u"");
    // Type 3 and above: the gloss as the definition, no tag line.
    EXPECT_EQ(dlg.GetConceptInfoText(man, 1),
        u" <GKB> Definition: <>adult male person\r\n <GKB> Occurrences: <>  \r\n");

    struct Case {
        LPCTSTR note;
        LPCTSTR shown;
    } cases[] = {
        {u"grammar: count noun usage: plain", u"<GKB> Note: Grammar: <> count noun \r\n <GKB> Note: Usage: <> plain\r\n"},
        // Only a keyword at the start loses its line break and blank.
        {u"Old word. usage: rare", u"Old word. \r\n <GKB> Note: Usage: <> rare\r\n"},
        {u"ab", u"ab\r\n"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        // Field 3 is the note. It is overwritten on each round, so the cases do not add up, and
        // the empty note shows that no line at all is written for it, not even a line break.
        doc.SetSourceConceptField(1, man, 3, c.note);
        EXPECT_EQ(dlg.GetConceptInfoText(man, 1),
            CString(u" <GKB> Definition: <>adult male person\r\n <GKB> Occurrences: <>  \r\n") + c.shown)
            << CString(c.note).ToUtf8();
    }

    // A verb shows its argument structure; the source words in their own runs.
    dlg.Category = 2;
    const int go = [&] {
        for (int i = 0; i < doc.GetSourceConceptCount(2); ++i)
            if (doc.SourceConceptNames[2][i] == u"go")
                return i;
        return -1;
    }();
    // Field 11 holds a reference, then "|" between the tokens, then "~" before the translation.
    // "(NPA" opens a noun phrase marked Agent, "man" and "went" become tagged source words, and
    // the part after "~" is put in quotes.
    doc.SetSourceConceptField(2, go, 11, CString(u"4,") + Number(ruth) + u",1,1|(NPA|man|)|went~a man went");
    const CString info = dlg.GetConceptInfoText(go, 1);
    EXPECT_NE(info.Find(u"\r\n <GKB> Argument Structure: <>\r\n     Ruth 1:1  ( NP-<GKB>Agent<> <GKO>man<> ) <GKO>went<>   'a man went'\r\n"), -1)
        << info.ToUtf8();
    dlg.Category = 1;
    doc.SetSourceConceptField(1, man, 11, u"4,8,1,1|man");
    // The field is filled for this noun as well, but in category 1 it is not shown: the category
    // decides, not whether there is data.
    EXPECT_EQ(dlg.GetConceptInfoText(man, 1).Find(u"Argument"), -1);
}

TEST_F(SelectConceptsTest, KeysNameOneSenseOfOneName)
{
    CSelectConceptsDlg dlg;
    dlg.Document = &doc;
    // The letter gives the distance from the first sense, so "Cland" would point two places on, at
    // "Mahlon". The name at that place has to be compared too, or a wrong concept would be
    // returned. An unknown name, an empty key and a category out of range all give -1.
    struct Case {
        int category;
        LPCTSTR key;
        int index;
    } cases[] = {
        {1, u"Aland", Row(1, u"land")},
        {1, u"Bland", Row(1, u"land") + 1},
        {1, u"Cland", -1},  // not Mahlon, the next name
        {1, u"Aday", Row(1, u"day")},
        {1, u"Aox", -1},
        {1, u"", -1},
        {9, u"Aland", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dlg.FindConceptByKey(c.category, c.key), c.index) << CString(c.key).ToUtf8();
    EXPECT_EQ(dlg.GetConceptSenseLetter(1, Row(1, u"land") + 1), u"B");
    EXPECT_EQ(dlg.GetConceptSenseLetter(9, 0), u"");
    EXPECT_EQ(dlg.GetConceptText(1, Row(1, u"day"), 1), u"period of daylight; a time");
    EXPECT_EQ(dlg.GetConceptText(1, 0, 2), u"");
}

TEST_F(SelectConceptsTest, ArgumentStructureTokens)
{
    CSelectConceptsDlg dlg;
    dlg.Document = &doc;
    dlg.SourceTextType = EnglishBible;
    const CString ref = CReferenceUtils::FormatReference(ruth, 1, 2, EnglishBible, &doc);
    // The same letter means different things after different openings: "A" is Agent after "(NP",
    // Attributive after "(AP" and Participant after "[". An unknown letter, as in "[x" or "(NPz",
    // leaves an empty tag pair, and a bracket left open at the end is not closed.
    EXPECT_EQ(dlg.FormatArgumentStructure(CString(u"4,") + Number(ruth) +
                                          u",1,2|(NPP|(VP|)|(APA|(APP|(aP|[A|]|[P|]|[x|(NPz"),
        ref + u"  ( NP-<GKB>Patient<> ( VP ) ( AdjP-Attributive ( AdjP-Predicative ( AdvP [ Prop-<GKB>Participant<> ] "
              u"[ Prop-<GKB>Patient<> ] [ Prop-<GKB><> ( NP-<GKB><> ");
}

// A Hebrew name reads right to left in the list and in a structure's
// information text, as it is stored (the first letter, aleph, on the right).
TEST_F(SelectConceptsTest, HebrewNamesReadRightToLeft)
{
    const CString ish = u"\u05D0\u05B4\u05D9\u05E9\u05C1";
    const int man = Row(1, u"man");
    ASSERT_GE(man, 0);
    // The name is changed before the dialog opens, so that the key handed in, "A" plus the Hebrew
    // word, finds its concept.
    doc.SourceConceptNames[1].SetAt(man, ish);
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"A" + ish, [&](CSelectConceptsDlg& d) {
        d.SourceTextType = HebrewOldTestament;
        d.FillConceptList();
        const Texts shown = Column(d.SelectedGrid, 0);
        ASSERT_EQ(shown.size(), 1u);
        // The check is on where the letters are drawn, not on their order in the string, because
        // the shown text is turned and held by direction marks.
        EXPECT_TRUE(zarn_test::DrawnRightOf(shown[0], u'\u05D0', u'\u05E9'));
        const CString info = d.FormatArgumentStructure(CString(u"4,") + Number(ruth) + u",1,2|(NPP|" + ish + u"|)");
        EXPECT_TRUE(zarn_test::DrawnRightOf(info, u'\u05D0', u'\u05E9')) << info.ToUtf8();
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/select-concepts-hebrew.png"));
        // The same word in a structure to search for, to look at.
        CTestScript::Click(d, IDC_SC_SEARCH_TEXTS);
        d.StructureText = u"{~|c-\r\nA" + ish + u"~|N-\r\n}~|\r\n";
        // The text is loaded into the grid first and then redrawn; setting StructureText alone
        // does not change what the grid shows.
        d.LoadStructureGrid();
        d.RedrawStructureGrid();
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() +
                                                       u"/shared/select-concepts-hebrew-structure.png"));
        // Drawn whole: the blanks after the word do not push its first letter
        // out of the cell, where the next column paints over it.
        const QImage grid = DataGridClient(*d.StructureGrid.GetGrid())->grab().toImage();
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(d.StructureGrid.GetGrid()->GetCellRect(0, 1, 0, &l, &t, &r, &b));
        // Only the word's own line is looked at, and four pixels are left off at the right.
        const QRect word(int(l), int(t), int(r - l) - 4, d.SourceTextHeight);
        const QImage alone =
            zarn_test::DrawnAlone(CQM1Doc::ReversedForDrawing(ish), d.SourceFont, word.size() + QSize(40, 0));
        // The same word is drawn alone with 40 pixels to spare, so nothing can cut it off. If the
        // cell lost part of a letter, the ink there would be narrower.
        EXPECT_EQ(zarn_test::InkBounds(grid, word).width(), zarn_test::InkBounds(alone, alone.rect()).width());
        d.SourceTextType = EnglishBible;
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SelectConceptsTest, LongInformationLinesBreakAtABlank)
{
    CSelectConceptsDlg dlg;
    // A blank past the 120th column takes the break.
    const CString words = CString(u'a', 121) + u" rest";
    // The blank is the 122nd column. The break takes its place, and the next line starts with
    // three blanks of indent.
    EXPECT_EQ(dlg.WrapInformationLine(words), CString(u'a', 121) + u"\r\n   rest");
    // Tags count as one column (five-character tags) or none ("<>").
    const CString tagged = CString(u" <GKB> Label: <>") + CString(u'b', 107) + u" tail";
    // Counted by characters the blank would be the 124th and would take a break. With the tags
    // counted as described, the label takes 10 columns and the blank is the 118th: not past the
    // 120th, and less than five before it. The line stays whole.
    EXPECT_EQ(dlg.WrapInformationLine(tagged), tagged);
    // No blank after the 120th column: the last blank at least five before.
    const CString run = CString(u'c', 50) + u" " + CString(u'd', 100);
    EXPECT_EQ(dlg.WrapInformationLine(run), CString(u'c', 50) + u"\r\n   " + CString(u'd', 100));
    // With no blank anywhere the line is returned as it was, however long; a word is never cut.
    EXPECT_EQ(dlg.WrapInformationLine(CString(u'e', 300)), CString(u'e', 300));
    // A run too long for one line after the break stays whole on the
    // continuation: the scan ends.
    const CString longRun = CString(u'c', 50) + u" " + CString(u'd', 300);
    // The three blanks of the continuation must not count as a place to break. Otherwise the 300
    // letters would be moved down again and again.
    EXPECT_EQ(dlg.WrapInformationLine(longRun), CString(u'c', 50) + u"\r\n   " + CString(u'd', 300));

    EXPECT_EQ(CSelectConceptsDlg::CountLineBreaksBefore(u"a\r\nb\r\nc", 3), 1);
    // Position 5 lies between the "\r" and the "\n" of the second break, and that break already
    // counts.
    EXPECT_EQ(CSelectConceptsDlg::CountLineBreaksBefore(u"a\r\nb\r\nc", 5), 2);
    EXPECT_EQ(CSelectConceptsDlg::CountLineBreaksBefore(u"abc", 3), 0);
    // The closing "<>" goes for each tag, but the opening "<GKB>" is kept while the other three
    // tags are removed.
    EXPECT_EQ(CSelectConceptsDlg::StripRichTextTags(u"<ARI>a<> <GKO>b<> <GKT>c<> <GKB>d<>"), u"a b c <GKB>d");
}

TEST_F(SelectConceptsTest, StructureTextAndColumnsOfAnEmptyClause)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"", [&](CSelectConceptsDlg& d) {
        EXPECT_EQ(d.StructureWordCount, 0);
        CTestScript::Click(d, IDC_SC_SEARCH_TEXTS);
        EXPECT_TRUE(d.StructureGrid.IsWindowVisible());
        // Even with no words the clause has its opening and closing lines, which give the grid its
        // two columns.
        EXPECT_EQ(d.StructureText, u"{~|c-\r\n}~|\r\n");
        EXPECT_EQ(d.StructureWordIndex, 1);
        EXPECT_EQ(d.StructureGrid.GetColumns().GetCount(), 2);
        EXPECT_EQ(d.StructureGrid.GetColumns().GetItem(1).GetWidth(), 18.0f);
        EXPECT_GT(d.StructureGrid.GetColumns().GetItem(0).GetWidth(), 20.0f);
        CTestScript::Click(d, IDC_SC_CURRENT_VERSE);
        EXPECT_FALSE(d.StructureGrid.IsWindowVisible());
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SelectConceptsTest, InformationWindowDropsTagsAndFormatsTheirRuns)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"", [&](CSelectConceptsDlg& d) {
        // The position 900 is past the dialog's right edge on purpose, so the window has to be
        // moved left to pass the checks further down.
        d.ShowConceptInfo(u" <GKB> Label: <>value\r\n <GKO>word<> and <GKX tail", 1, 900, 40, 1);
        EXPECT_TRUE(d.InfoWindowShown);
        EXPECT_TRUE(d.InfoWindow.IsWindowVisible());
        CString shown;
        d.InfoWindow.GetText(shown, 1200);
        // A tag with no "<>" after it stays as typed.
        EXPECT_EQ(shown, u"  Label: value\r\n word and <GKX tail");
        // Selects one character and reads its format. Positions count the text without tags, and a
        // line break as one: "Label" starts at 2, "value" at 9 and "word" at 16.
        const auto formatAt = [&](long at) {
            CHARFORMAT2 cf;
            d.InfoWindow.SetSel(at, at + 1);
            d.InfoWindow.GetSelectionCharFormat(cf);
            return cf;
        };
        EXPECT_TRUE(formatAt(3).dwEffects & CFE_BOLD);               // Label
        EXPECT_FALSE(formatAt(10).dwEffects & CFE_BOLD);             // value
        const CHARFORMAT2 word = formatAt(17);                       // word (a line break counts one)
        EXPECT_FALSE(word.dwEffects & CFE_BOLD);
        EXPECT_EQ(CString(word.szFaceName), doc.GetSourceFontName(EnglishBible));
        // Kept inside the dialog's right edge, never left of 10.
        CRect r;
        d.InfoWindow.GetWindowRect(&r);
        // GetWindowRect gives screen coordinates, which have to be turned into the dialog's own
        // before they are compared with its edges.
        d.ScreenToClient(&r);
        EXPECT_LE(r.right, 760);
        EXPECT_GE(r.left, 10);
        d.HideConceptInfo();
        EXPECT_FALSE(d.InfoWindowShown);
        EXPECT_FALSE(d.InfoWindow.IsWindowVisible());
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SelectConceptsTest, PixelWrapKeepsLinesWithin750)
{
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"", [&](CSelectConceptsDlg& d) {
        // Ten units for each character replace the real font measure, so the expected breaks do
        // not depend on the fonts installed. The limit of 750 is then 75 characters.
        d.MeasureInfoText = [](const CString& line) { return line.GetLength() * 10; };
        int width = 0, height = 0;
        EXPECT_EQ(d.WrapTextToWidth(u"short\r\nline", width, height), u"short\r\nline\r\n");
        // The width handed back is that of the widest line: five characters, 50 units. The text
        // also gains a line break at its end.
        EXPECT_EQ(width, 50);
        // 80 characters of words: the first character goes, words fill 75.
        const CString words = CString(u"xaaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg hhhhhhhhh");
        // Seven words with a blank before each take 70 characters, or 700 units. The eighth would
        // make it 800, so it goes to a second line, which keeps its leading blank.
        const CString wrapped = d.WrapTextToWidth(words, width, height);
        for (const CString& line : {CString(u" aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg\r\n"),
                 CString(u" hhhhhhhhh\r\n")})
            EXPECT_NE(wrapped.Find(line), -1) << wrapped.ToUtf8();
        EXPECT_LE(width, 750);
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SelectConceptsTest, RangeTextFromTheTickedPassage)
{
    // Each passage ends with "|", and its last number is the tick. Only the second has 1, so the
    // range must come from Ruth 1:2 to 1:5 and not from the first entry.
    doc.SetPassageList(CString(u"4^") + Number(ruth) + u"^1^1^" + Number(ruth) + u"^1^3^0|4^" + Number(ruth) +
                           u"^1^2^" + Number(ruth) + u"^1^5^1|",
        3);
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"", [&](CSelectConceptsDlg& d) {
        CTestScript::Click(d, IDC_SC_SEARCH_TEXTS);
        CTestScript::Click(d, IDC_SC_MULTIPLE_TEXTS);
        EXPECT_TRUE(d.PassageShown);
        EXPECT_EQ(d.RangeText, u"Ruth 1:2 - Ruth 1:5");
        // The ticked passage also sets the range fields, not only the text: the start verse is now
        // 2 and the end verse 5.
        EXPECT_EQ(d.CurrentVerse, 2);
        // Nothing ticked: the text stays empty, the range as it was.
        doc.SetPassageList(CString(u"4^") + Number(ruth) + u"^1^1^" + Number(ruth) + u"^1^3^0|", 3);
        d.UpdateSearchRangeText();
        EXPECT_EQ(d.RangeText, u"");
        EXPECT_EQ(d.EndVerse, 5);
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SelectConceptsTest, RightClickShowsTheConceptsOccurrences)
{
    CString asked;
    // The callback is a static member, shared by all dialogs, and this lambda refers to the local
    // `asked`. It must be reset before the test ends, or a later right click would write to a
    // variable that is gone.
    CSelectConceptsDlg::ShowConceptOccurrences = [&](CQM1Doc*, int category, const CString& text) {
        asked = Number(category) + u":" + text;
    };
    // Field 12 holds the occurrences. The callback gets the concept's index, "^" and this text, so
    // "land", index 8, gives "8^4,8,1,1|x". The index is not the clicked row, which is 1.
    doc.SetSourceConceptField(1, Row(1, u"land"), 12, u"4,8,1,1|x");
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"", [&](CSelectConceptsDlg& d) {
        CGridDriver(d.ConceptGrid).Click(1, 0, Qt::RightButton);
        CTestScript::Click(d, IDCANCEL);
    });
    CSelectConceptsDlg::ShowConceptOccurrences = nullptr;
    EXPECT_EQ(asked, u"1:8^4,8,1,1|x");
}

TEST_F(SelectConceptsTest, Screenshots)
{
    const CString out = CTestEnvironment::OutputFolder() + u"/shared/";
    CSelectConceptsDlg dlg;
    Run(dlg, 1, u"Aman,Awoman", [&](CSelectConceptsDlg& d) {
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"select-concepts-current-verse.png"));
        CTestScript::Click(d, IDC_SC_ENTIRE_ONTOLOGY);
        QApplication::processEvents();
        const int man = Row(1, u"man");
        d.ShowConceptInfo(d.GetConceptInfoText(man, 1), 1, 200, 120, 1);
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"select-concepts-entire-ontology.png"));
        d.HideConceptInfo();
        CTestScript::Click(d, IDC_SC_HIERARCHY);
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"select-concepts-hierarchy.png"));
        // The second click takes the hierarchy off again, so the last picture is taken without
        // that setting.
        CTestScript::Click(d, IDC_SC_HIERARCHY);
        CTestScript::Click(d, IDC_SC_SEARCH_TEXTS);
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"select-concepts-search-texts.png"));
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
