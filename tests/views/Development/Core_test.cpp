// The development view's set-up: its options from the settings, its fonts,
// the arrangement of its controls and the tools it cannot open yet.
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {

// A tool window that never makes a window: enough to make its kind available.
class NoWindowTool : public CDevelopmentToolWindow {
public:
    BOOL Create(CWnd*) override { return FALSE; }
    CWnd* Window() override { return nullptr; }
};

// Left, top, right and bottom of a control in the view.
std::vector<int> PlaceOf(CSystemDevelopmentView* view, UINT id)
{
    CRect r;
    view->GetDlgItem(id)->GetWindowRect(&r);
    view->ScreenToClient(&r);
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

class DevelopmentCoreTest : public DevelopmentViewTest {};

TEST_F(DevelopmentCoreTest, SetupDigitsGiveTheViewsOptions)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char16_t* setup;
        int tree, linear, treeOrder, order, names, arrangement, brief, prompt;
    };
    const Case cases[] = {
        {u"1", 1, 0, 0, 0, 0, 0, 0, 0},               // one digit: the rest are "0"
        {u"000000110#12^", 0, 0, 0, 0, 0, 0, 1, 0},   // digit 7 is the document's
        {u"000020000", 0, 0, 0, 0, 0, 0, 0, 0},       // a check digit counts only as "1"
        {u"000002", 0, 0, 0, 0, 0, 2, 0, 0},          // a number digit is its value
        {u"011310101", 0, 1, 1, 3, 1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.setup).ToUtf8());
        view->ReadDevelopmentSetup(c.setup);
        EXPECT_EQ(view->m_showTree, c.tree);
        EXPECT_EQ(view->m_linearConstituentOrder, c.linear);
        EXPECT_EQ(view->m_treeConstituentOrder, c.treeOrder);
        EXPECT_EQ(view->m_constituentOrder, c.order);
        EXPECT_EQ(view->m_fullCategoryNames, c.names);
        EXPECT_EQ(view->m_screenArrangement, c.arrangement);
        EXPECT_EQ(view->m_showBriefGlosses, c.brief);
        EXPECT_EQ(view->m_promptForComments, c.prompt);
    }
}

TEST_F(DevelopmentCoreTest, FontSizesComeFromTheSetupOrTheProject)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    CQM1Doc& doc = *m_doc;
    ASSERT_TRUE(doc.SetDevelopmentSetup(u"000000000"));
    std::array<int, 11> sizes = view->ReadDisplayFontSizes();
    const int greek = doc.GetSourceFontSize(1), hebrew = doc.GetSourceFontSize(0);
    const int english = doc.GetSourceFontSize(5), target = doc.GetTargetFontSize(FALSE, CString());
    EXPECT_EQ(sizes, (std::array<int, 11>{greek, hebrew, 10, target, greek, hebrew, 10, target, english, english, 12}));
    // Only the first field given: the others keep their defaults.
    ASSERT_TRUE(doc.SetDevelopmentSetup(u"000000000#14^"));
    sizes = view->ReadDisplayFontSizes();
    EXPECT_EQ(sizes[0], 14);
    EXPECT_EQ(sizes[1], hebrew);
    EXPECT_EQ(sizes[10], 12);
    // Fonts are made without a complaint.
    m_script.ClearMessages();
    view->CreateDisplayFonts();
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(DevelopmentCoreTest, RowsAreAsHighAsTheirLines)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    view->m_showTree = 0;
    view->m_structureGrid.GetRows().SetCount(5);
    m_doc->ShowTargetGlosses = FALSE;
    view->ComputeGridLayout();
    const int A = view->m_sourceLineHeight, B = view->m_labelLineHeight, C = view->m_targetLineHeight;
    EXPECT_GT(A, 0);
    EXPECT_GT(B, 0);
    EXPECT_GT(C, 0);
    EXPECT_EQ(view->m_glossLineHeight, 0);
    EXPECT_EQ(static_cast<int>(view->m_structureGrid.GetGrid()->GetRowHeight(0)), A + B + C + 10);
    // Target glosses add a line as high as the source line.
    m_doc->ShowTargetGlosses = TRUE;
    view->ComputeGridLayout();
    EXPECT_EQ(static_cast<int>(view->m_structureGrid.GetGrid()->GetRowHeight(0)), 2 * A + B + C + 10);
    m_doc->ShowTargetGlosses = FALSE;
}

TEST_F(DevelopmentCoreTest, ControlsAreArrangedForTheScreen)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_doc->SetIntProperty(4, 100));
    view->m_singleSentence = 0;
    view->m_screenArrangement = 0;
    view->ArrangeControls();
    EXPECT_EQ(PlaceOf(view, IDC_DV_STRUCTURE_GRID), (std::vector<int>{10, 136, 1014, 399}));
    EXPECT_EQ(PlaceOf(view, IDC_DV_GRAMMAR_TREE), (std::vector<int>{10, 408, 516, 621}));
    EXPECT_EQ(PlaceOf(view, IDC_DV_SAVED_TEXT), (std::vector<int>{523, 408, 1014, 478}));
    EXPECT_EQ(PlaceOf(view, IDC_DV_GRAMMAR_WIZARD), (std::vector<int>{523, 520, 618, 543}));
    EXPECT_FALSE(view->m_libraryTree.IsWindowVisible());
    view->m_screenArrangement = 1;
    view->ArrangeControls();
    EXPECT_EQ(PlaceOf(view, IDC_DV_STRUCTURE_GRID), (std::vector<int>{10, 136, 518, 624}));
    EXPECT_EQ(PlaceOf(view, IDC_DV_GRAMMAR_TREE), (std::vector<int>{523, 136, 1014, 479}));
    EXPECT_EQ(PlaceOf(view, IDC_DV_SAVED_TEXT), (std::vector<int>{523, 32, 1014, 132}));
    // Single-sentence mode has a top window of its own height.
    ASSERT_TRUE(m_doc->SetIntProperty(3, 60));
    view->m_singleSentence = 1;
    view->ArrangeControls();
    EXPECT_EQ(PlaceOf(view, IDC_DV_TARGET_TEXT), (std::vector<int>{10, 32, 518, 92}));
}

TEST_F(DevelopmentCoreTest, ToolsWithoutAWindowAreGreyed)
{
    CDevelopmentTools::Unregister(DevelopmentTool::SearchGrammar);
    CDevelopmentTools::Register(DevelopmentTool::EditDeepFeatureValues,
                                [] { return std::make_unique<NoWindowTool>(); });
    CSystemDevelopmentView* view = Open();
    CDevelopmentTools::Unregister(DevelopmentTool::EditDeepFeatureValues);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->GetDlgItem(IDC_DV_SEARCH_GRAMMAR)->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(IDC_DV_FEATURE_SET)->IsWindowEnabled());
    // Buttons of modal dialogs stay as they are.
    EXPECT_TRUE(view->GetDlgItem(IDC_DV_EDITED_RULES_LIST)->IsWindowEnabled());
}

TEST_F(DevelopmentCoreTest, InitializationReadsTheReferenceAndActivationForgetsTheLastWindow)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    int book = 0, chapter = 0, verse = 0;
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, m_doc->CurrentSourceTextType);
    EXPECT_EQ(view->m_book, book);
    EXPECT_EQ(view->m_chapter, chapter);
    EXPECT_EQ(view->m_verse, verse);
    EXPECT_EQ(view->m_runMode, 0);
    EXPECT_FALSE(view->m_referenceText.IsEmpty());
    EXPECT_EQ(view->m_imageList.GetImageCount(), 2);
    view->m_lastToolWindow = 21;
    view->OnActivateView(TRUE, view, view);
    EXPECT_EQ(view->m_lastToolWindow, 0);
    // The demo verse's clauses all have "N" or "P" as their tenth letter.
    EXPECT_FALSE(view->VerseHasAlternativeAnalyses());
}
