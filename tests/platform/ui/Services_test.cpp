// Services the script stands in for: the key state, processes, links and
// sounds; and the monitor size that offscreen runs fix.
#include "platform/testing.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// With a CTestScript alive, key queries, process starts, opened links and sounds reach the script,
// which answers them and keeps one ordered log. The other two tests run without a script and pin
// what is fixed anyway: the monitor size, and the failure an unanswered message box raises.
TEST(ServicesTest, ScriptFixesKeysAndLogsTheOutsideWorld)
{
    CTestScript script;
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
    script.SetKeyDown(VK_CONTROL);
    EXPECT_NE(GetKeyState(VK_CONTROL) & 0x8000, 0);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);

    EXPECT_TRUE(AfxStartProcess(u"/opt/zarn/zarn_export_to_word", {u"-n", u"/tmp/a b.txt"}));
    EXPECT_TRUE(AfxOpenDocument(u"https://example.org/video.mp4"));
    EXPECT_TRUE(AfxPlaySound(u"/tmp/word.wav"));
    script.SetStartProcessResult(FALSE);
    EXPECT_FALSE(AfxStartProcess(u"/missing", {}));
    // The refused start is logged too. Arguments are joined by spaces without quotes, and an empty
    // list leaves no trailing space.
    EXPECT_EQ(script.Log(), (std::vector<CString>{u"start /opt/zarn/zarn_export_to_word -n /tmp/a b.txt",
                                u"open https://example.org/video.mp4", u"sound /tmp/word.wav", u"start /missing"}));
}

TEST(ServicesTest, MonitorIsFixedForTests)
{
    int width = 0, height = 0;
    AfxGetMonitorSize(width, height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
}

TEST(ServicesTest, BoxOutsideAnyTestScriptStillFailsInsteadOfWaiting)
{
    // The box must both report one failure and return IDCANCEL; any other answer would add a
    // second failure, which the macro rejects.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(AfxMessageBox(u"Nobody answers this."), IDCANCEL),
        "Unscripted message box: \"Nobody answers this.\"");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
