// The Verb Forms window on a small screen, opened from the Grammar Issues
// window's "Verb Forms" button: the grid keeps the width its window gives
// it, so a form just added shows its whole column beside the verbs, and
// the verbs' glosses read whole.
#include <string>

#include "docshared/WordFeaturesDlg.h"
#include "grammar/VerbForms/VerbFormsDlg.h"
#include "platform/grid/DataGridQt.h"
#include "tests/grammar/GrammarIssuesWindowFixture.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"

namespace {
namespace ZARN_UNITY_ID {

class VerbFormsSmallScreen : public GrammarIssuesWindowTest {
protected:
    void SetUp() override
    {
        GrammarIssuesWindowTest::SetUp();
        m_doc->SaveGrammarIssue(u"Verbs", -1, u"  named", CString(), u"  ", CString(), CString(), CString());
    }
};

TEST_F(VerbFormsSmallScreen, ANewFormsColumnShowsWholeBesideTheVerbs)
{
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        AfxSetMonitorSize(width, height);
        m_doc->SetStringProperty(3, CString());
        bool shown = false;
        m_script.OnDialogOnce<CVerbFormsDlg>([&](CVerbFormsDlg& d) {
            shown = true;
            // "Add a Form": the picker takes the new form's name.
            m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& p) {
                CTestScript::SetText(p, IDC_FEATURES_NAME, u"Past Perfect");
                CTestScript::Click(p, IDOK);
            });
            CTestScript::Click(d, IDC_VF_ADD_FORM);
            ASSERT_EQ(d.FormCount(), 1);
            CTestScript::Click(d, IDC_VF_GENERATE_ALL);

            CDataGrid& grid = *d.m_grid.GetGrid();
            EXPECT_EQ(d.m_grid.GetWidget()->width(), width - 130);
            QApplication::processEvents();
            const int client = DataGridClient(grid)->width();
            for (long column = 0; column < grid.GetColumnCount(); ++column) {
                float l = 0, t = 0, r = 0, b = 0;
                ASSERT_TRUE(grid.GetCellRect(0, column, 0, &l, &t, &r, &b)) << column;
                EXPECT_LE(r, client) << "column " << column << " (" << grid.GetColumnHeading(column).ToUtf8()
                                     << ") is cut at the grid's edge";
                // ... and each of its cells shows its text whole.
                for (long row = 0; row < grid.GetRowCount(); ++row) {
                    const CString text = grid.GetCellValue(row, column);
                    EXPECT_LE(CDataGrid::ColumnWidthShowing(grid.GetColumnFont(column), text),
                              grid.GetColumnWidth(column))
                        << text.ToUtf8() << " in column " << column;
                }
            }
            EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
            EXPECT_EQ(LayoutProblems(d, width, height), std::vector<std::string>{});
            CTestScript::Click(d, IDCANCEL);
        });
        RunIssues([](CGrammarBuilderVPGenerationDlg& d) { CTestScript::Click(d, IDC_GI_VERB_FORMS); });
        EXPECT_TRUE(shown);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
