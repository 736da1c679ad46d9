// The tooltip control gives its tools their tips while it is active.
#include "platform/testing.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {
// Builds a dialog with two buttons and follows one tooltip control through its life: adding a
// tool, activating, changing the text, deactivating and deleting the tool. GetShownTip stands for
// what a person would see, so it depends on both the tool's text and the active state.
enum : UINT { IDD_TOOL_TIPS = 9131 };
enum : int { IDC_EXPORT = 2111, IDC_OTHER = 2112 };
}  // namespace

TEST(ToolTipCtrl, TipsShowWhileActive)
{
    AfxRegisterTemplate({.id = IDD_TOOL_TIPS,
        .caption = u"Tips",
        .cx = 120,
        .cy = 60,
        .style = WS_POPUP | WS_CAPTION,
        .controls = {rc::PushButton(u"Export / Import", IDC_EXPORT, 10, 10, 60, 14),
            rc::PushButton(u"Other", IDC_OTHER, 10, 30, 60, 14)}});
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TOOL_TIPS));
    CWnd* exportButton = dlg.GetDlgItem(IDC_EXPORT);
    CWnd* other = dlg.GetDlgItem(IDC_OTHER);
    {
        CToolTipCtrl tips;
        ASSERT_TRUE(tips.Create(&dlg));
        EXPECT_FALSE(tips.IsWindowVisible());
        EXPECT_FALSE(tips.AddTool(nullptr, u"nothing"));
        ASSERT_TRUE(tips.AddTool(exportButton, u"You can export the references."));
        // The refused null tool above is not counted.
        EXPECT_EQ(tips.GetToolCount(), 1);
        EXPECT_TRUE(tips.GetShownTip(exportButton).IsEmpty());  // not active yet
        tips.Activate(TRUE);
        EXPECT_EQ(tips.GetShownTip(exportButton), CString(u"You can export the references."));
        EXPECT_TRUE(tips.GetShownTip(other).IsEmpty());
        MSG msg{};
        tips.RelayEvent(&msg);

        tips.UpdateTipText(u"Export or import.", exportButton);
        CString text;
        tips.GetText(text, exportButton);
        EXPECT_EQ(text, CString(u"Export or import."));
        // A new text shows at once, without activating again.
        EXPECT_EQ(tips.GetShownTip(exportButton), text);

        tips.Activate(FALSE);
        EXPECT_TRUE(tips.GetShownTip(exportButton).IsEmpty());
        tips.Activate(TRUE);
        tips.DelTool(exportButton);
        EXPECT_EQ(tips.GetToolCount(), 0);
        // The control is active here, so the tip is empty because the tool is gone.
        EXPECT_TRUE(tips.GetShownTip(exportButton).IsEmpty());
        // This tool is left in place on purpose of the check after the block: the control is
        // destroyed while still holding it.
        tips.AddTool(other, u"Other tip");
        tips.Activate(TRUE);
    }
    // The tips go with the control.
    CToolTipCtrl probe;
    // The button itself is still alive, so a leftover tip could be found through it.
    EXPECT_TRUE(probe.GetShownTip(other).IsEmpty());
    dlg.DestroyWindow();
}

}  // namespace ZARN_UNITY_ID
}  // namespace
