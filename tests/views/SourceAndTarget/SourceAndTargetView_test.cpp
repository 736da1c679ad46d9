// The source-and-target lexicon view opened from the Ontology menu on the
// demo project: its concept and stem grids, the category combo and the cells
// a person edits in place.
#include "platform/grid/DataGridImpl.h"
#include "tests/views/Lexicon/TargetViewFixture.h"
#include "views/SourceAndTarget/SourceAndTargetView.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

CString CellText(CDatatbl& grid, long row, long column)
{
    CString text;
    CDatatblValue value = grid.GetCells().GetItem(row, column).GetValue();
    value.ToString(text);
    return text;
}

class SourceAndTargetViewTest : public TargetViewTest {
protected:
    void SetUp() override
    {
        TargetViewTest::SetUp();
        RegisterSourceAndTargetWindows();
    }
    CSourceAndTargetView* OpenOntology(UINT command)
    {
        auto* view = dynamic_cast<CSourceAndTargetView*>(OpenWithCommand(command));
        EXPECT_NE(view, nullptr);
        return view;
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
    if (name.Left(1) == u"-")
        name = name.Mid(1);
    EXPECT_EQ(CellText(concepts, 0, 0), name);
    EXPECT_EQ(CellText(concepts, 0, 1), u"A");
    EXPECT_EQ(CellText(concepts, 0, 2), m_doc->SourceConceptMappings[1].GetAt(0));
    EXPECT_EQ(CellText(concepts, 0, 3), m_doc->SourceConceptGlosses[1].GetAt(0).Left(240).GetString()
        + CString(m_doc->SourceConceptGlosses[1].GetAt(0).GetLength() > 250 ? u" ..." : u""));
    CDatatbl& stems = view->GetStemsGrid();
    ASSERT_GT(view->GetStemRowCount(), 0);
    EXPECT_EQ(CellText(stems, 0, 0), CTargetLexicon::StemOf(m_doc->TargetLexicon.Get(1)->Roots.GetAt(0)));
    EXPECT_EQ(CellText(stems, 0, 1), m_doc->TargetLexicon.Get(1)->Features.GetAt(0));
    EXPECT_EQ(stems.GetRows().GetItem(0).GetHeading(), u"1.");

    // The category combo: Events and Relations take a fifth column, Objects gives it up again.
    struct Step {
        int index;
        long columns;
        LPCTSTR heading;
    };
    for (const Step& s : {Step{1, 5, u"Theta Grids"}, Step{4, 5, u"Usage Info"}, Step{0, 4, u"English Gloss"}}) {
        CTestScript::Select(*view, IDC_ST_CATEGORY, s.index);
        QApplication::processEvents();
        EXPECT_EQ(view->GetCurrentCategory(), s.index + 1);
        EXPECT_EQ(concepts.GetColumns().GetCount(), s.columns) << s.index;
        EXPECT_EQ(concepts.GetColumns().GetItem(3).GetHeading(), s.heading) << s.index;
        EXPECT_EQ(view->GetConceptRowCount(), m_doc->GetSourceConceptCount(s.index + 1));
        EXPECT_EQ(view->GetStemRowCount(), m_doc->TargetLexicon.Get(s.index + 1)->Count);
    }
    // The commands whose windows are not there yet are greyed, not dead buttons.
    for (int id : {IDC_ST_LEXICAL_TEXT, IDC_ST_NEW_TARGET_STEM, IDC_ST_HIERARCHY})
        EXPECT_FALSE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(view->GetDlgItem(IDC_ST_SETUP)->IsWindowEnabled());
}

TEST_F(SourceAndTargetViewTest, FeaturesTypedOverAStemAreStoredForThatStem)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->GetStemRowCount(), 1);
    TypeInto(*view->GetStemsGrid().GetGrid(), 1, 1, u"ZZ");
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Features.GetAt(1), u"ZZ");
    EXPECT_EQ(Reloaded()->TargetLexicon.Get(1)->Features.GetAt(1), u"ZZ");
}

TEST_F(SourceAndTargetViewTest, AThetaGridTypedForAnOntologyVerbIsWrittenOnlyAfterTheQuestion)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_VERBS);
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->GetConceptRowCount(), 0);
    ASSERT_FALSE(m_doc->IsUserSourceConcept(2, 0));
    const CString before = m_doc->GetSourceConceptField(2, 0, 10);
    CDataGrid& grid = *view->GetConceptsGrid().GetGrid();

    m_script.AnswerMessageBox(IDNO);
    TypeInto(grid, 0, 3, u"AP");
    EXPECT_EQ(m_doc->GetSourceConceptField(2, 0, 10), before);
    EXPECT_EQ(CellText(view->GetConceptsGrid(), 0, 3), before);

    m_script.AnswerMessageBox(IDYES);
    TypeInto(grid, 0, 3, u"AP");
    EXPECT_EQ(m_doc->GetSourceConceptField(2, 0, 10), u"AP");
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
    EXPECT_EQ(Raise(grid, 46), 0);
    EXPECT_EQ(view->GetStemsGrid().GetScrollPosition(), n - 1);
    EXPECT_EQ(CellText(view->GetStemsGrid(), n - 1, 0), view->GetStemField(1, n - 1, 0));
    EXPECT_NE(CellText(view->GetStemsGrid(), n - 1, 0), u"");
    EXPECT_EQ(Raise(grid, 43), 1);  // already at the end
    Raise(grid, 41);
    EXPECT_EQ(Raise(grid, 42), 1);  // already at the top

    // Mapping lists from the store may be damaged: only real positions are marked.
    const long back = view->GetStemsGrid().GetBackColor();
    ASSERT_NE(back, 0xFFFFFF);
    view->HighlightStemList(u"1,2,3", TRUE);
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
    for (const Case& c : {Case{u"0", FALSE, 0}, Case{u"2", FALSE, 2}, Case{u"3 with rules", FALSE, 3},
             Case{u"7", FALSE, 4}, Case{u"", FALSE, 5}, Case{u"2", TRUE, 5}, Case{u"-3", FALSE, 0}})
        EXPECT_EQ(CSourceAndTargetView::LevelOf(c.text, c.user), c.level) << c.level;
}

}  // namespace ZARN_UNITY_ID
}  // namespace
