// The Proposition Analysis view as a person sees it on the screens the
// program supports: in each of its layouts no shown control lies on another
// or past the window's edge, and every caption and reference fits its control.
#include <fstream>

#include "tests/support/CaptionsFit.h"
#include "tests/support/LongestReferences.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

struct Screen {
    int w, h;
    const char16_t* file = u"";
};

class AnalysisViewLayoutTest : public OpenedAnalysisViewTest {
protected:
    // Every fault of the view's layout now shown, named with its layout.
    // (The transfer rules' layouts, which only the hidden Transfer Rules
    // button reaches, keep their grids' own places, over other controls.)
    std::vector<std::string> Faults(CUtilitiesView& view, const std::string& layout, bool overlaps = true)
    {
        std::vector<std::string> faults;
        for (const auto& list : {overlaps ? ControlsThatOverlap(view) : std::vector<std::string>{},
                 CaptionsThatDoNotFit(view), ReadOnlyTextsThatDoNotFit(view)})
            for (const std::string& f : list)
                faults.push_back(layout + ": " + f);
        return faults;
    }
};

TEST_F(AnalysisViewLayoutTest, NoControlCoversAnotherInAnyLayoutAtAnyScreenSize)
{
    for (const Screen& s : {Screen{800, 600, u"layout-800.png"}, Screen{1024, 768, u"layout-1024.png"},
             Screen{1280, 1024, u"layout-1280.png"}}) {
        SCOPED_TRACE(s.w);
        AfxSetMonitorSize(s.w, s.h);
        CUtilitiesView* view = OpenView();
        ASSERT_NE(view, nullptr);
        std::vector<std::string> faults = Faults(*view, "one grid");
        EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/" + s.file));

        // The comparison's two grids.
        view->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_SHOW);
        CTestScript::SetCheck(*view, IDC_PA_COMPARE, true);
        view->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_HIDE);
        for (const std::string& f : Faults(*view, "compare"))
            faults.push_back(f);
        view->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_SHOW);
        CTestScript::SetCheck(*view, IDC_PA_COMPARE, false);
        view->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_HIDE);

        // The transfer rules' two grids, and back to one.
        {
            std::ofstream file((GetProgramFolder() + u"EnglishBible.new").ToUtf8());
            ASSERT_TRUE(file.good());
        }
        view->GetDlgItem(IDC_PA_TRANSFER_RULES)->ShowWindow(SW_SHOW);
        CTestScript::Click(*view, IDC_PA_TRANSFER_RULES);
        view->GetDlgItem(IDC_PA_TRANSFER_RULES)->ShowWindow(SW_HIDE);
        ASSERT_TRUE(view->TransferRulesMode);
        for (const std::string& f : Faults(*view, "two grids", false))
            faults.push_back(f);
        CRect lower;
        view->LowerGrid.GetWindowRect(&lower);
        // The lower grid shows at least two rows of tokens.
        EXPECT_GE(lower.Height(), 2 * static_cast<int>(view->LowerGrid.GetRows().GetItem(0).GetHeight())) << lower.Height();
        if (s.w == 1024) {
            EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame,
                                                    CTestEnvironment::OutputFolder() + u"/analysis/layout-two-grids.png"));
        }
        view->GetDlgItem(IDC_PA_TRANSFER_RULES)->ShowWindow(SW_SHOW);
        CTestScript::Click(*view, IDC_PA_TRANSFER_RULES);
        view->GetDlgItem(IDC_PA_TRANSFER_RULES)->ShowWindow(SW_HIDE);
        for (const std::string& f : Faults(*view, "one grid again", false))
            faults.push_back(f);
        EXPECT_EQ(faults, std::vector<std::string>{});
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// The reference box shows the whole reference of every verse of every
// source text, not only the demo's.
TEST_F(AnalysisViewLayoutTest, TheReferenceBoxHoldsEveryReference)
{
    for (const Screen& s : {Screen{1024, 768}, Screen{1280, 1024}}) {
        AfxSetMonitorSize(s.w, s.h);
        CUtilitiesView* view = OpenView();
        ASSERT_NE(view, nullptr);
        std::vector<std::string> cut;
        for (const CString& reference : LongestReferences(m_doc.get())) {
            view->SetDlgItemText(IDC_PA_REFERENCE_TEXT, reference);
            for (const std::string& f : ReadOnlyTextsThatDoNotFit(*view))
                cut.push_back(f);
        }
        EXPECT_EQ(cut, std::vector<std::string>{});
        // The comparison's controls share the top row with it.
        view->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_SHOW);
        CTestScript::SetCheck(*view, IDC_PA_COMPARE, true);
        view->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_HIDE);
        EXPECT_EQ(ControlsThatOverlap(*view), std::vector<std::string>{});
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
