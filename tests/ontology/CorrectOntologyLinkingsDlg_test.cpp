// "Correct the Ontology Mappings": a block of concept rows and a shift,
// checked before the caller moves anything.
#include <gtest/gtest.h>

#include "ontology/CorrectOntologyLinkingsDlg.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CCorrectOntologyLinkingsDlg;

// Runs the dialog through the opener table, as a caller would, and hands back its result as text:
// direction (1 down, 0 up), the block's two rows, then the number of rows to shift.
class CorrectMappingsTest : public DevelopmentViewTest {
protected:
    CString Run(int rows, std::function<void(D&)> act)
    {
        // Registered before RunModal, which returns only once the dialog has closed; `act`
        // therefore has to close it.
        m_script.OnDialogOnce<D>(act);
        OpenerInputs in;
        // The row count travels in `rule` and becomes the upper limit, the 20 in the range
        // message.
        in.rule = rows;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::CorrectOntologyMappings, in, out, nullptr);
        return out.resultText;
    }
};

TEST_F(CorrectMappingsTest, TheBlockIsCheckedBeforeItIsHandedBack)
{
    // OK at once: one row down from row 1.
    EXPECT_EQ(Run(20, [](D& dlg) { CTestScript::Click(dlg, IDOK); }), CString(u"1,1,1,1"));

    const CString order =
        u"Attention: The 'End Row' value must be larger than the 'Start Row' value.  Please correct this situation.";
    const CString ends = u"Attention: The rows to move must lie between 1 and 20, and the mappings moved may not pass "
                         u"the first or the last row.  Please correct this situation.";
    // Both answers are queued up front, in the order the refusals will come.
    m_script.AnswerMessageBox(order, IDOK);
    m_script.AnswerMessageBox(ends, IDOK);
    EXPECT_EQ(Run(20,
                  [&](D& dlg) {
                      // Start 5 lies after end 3, so the order check refuses. The dialog stays
                      // open, and the next steps correct its fields in place.
                      CTestScript::SetText(dlg, D::IDC_START, u"5");
                      CTestScript::SetText(dlg, D::IDC_END, u"3");
                      CTestScript::Click(dlg, IDOK);
                      EXPECT_TRUE(dlg.IsWindowVisible());
                      // Upwards from row 2 by three rows would pass row 1.
                      CTestScript::SetCheck(dlg, D::IDC_UP, true);
                      CString label;
                      dlg.GetDlgItem(D::IDC_ROWS_LABEL)->GetWindowText(label);
                      EXPECT_EQ(label, CString(u"Number of Rows to Move Mappings Up:"));
                      // Rows 2 to 4 are in order, but 2 - 3 = -1 lies above row 1, so this time
                      // the range check refuses.
                      CTestScript::SetText(dlg, D::IDC_START, u"2");
                      CTestScript::SetText(dlg, D::IDC_END, u"4");
                      CTestScript::SetText(dlg, D::IDC_ROWS, u"3");
                      CTestScript::Click(dlg, IDOK);
                      EXPECT_TRUE(dlg.IsWindowVisible());
                      CTestScript::SetText(dlg, D::IDC_ROWS, u"1");
                      // End still holds 4, so this is a block of one row, which is accepted: 4 - 1
                      // = 3 stays in range.
                      CTestScript::SetText(dlg, D::IDC_START, u"4");
                      EXPECT_TRUE(CTestScript::SaveScreenshot(
                          dlg, CTestEnvironment::OutputFolder() + u"/ontology/correct-mappings.png"));
                      CTestScript::Click(dlg, IDOK);
                  }),
        CString(u"0,4,4,1"));
    // Exactly one message per refusal; the accepted OK adds none.
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{order, ends}));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
