// The maintainer access code: its installation setting and the prompt that asks for it.
#include "docshared/AccessCode.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "resources/ResourceIds.h"
#include "docshared/NewWordDlg.h"

namespace {
namespace ZARN_UNITY_ID {

TEST(AccessCode, TheInstallationSettingHoldsAndThePromptComparesExactly)
{
    // A value inherited from the environment would otherwise decide the first check, which expects
    // the default.
    unsetenv("ZARN_ACCESS_CODE");
    EXPECT_EQ(MaintainerAccessCode(), u"Marble");
    setenv("ZARN_ACCESS_CODE", "Granite", 1);
    EXPECT_EQ(MaintainerAccessCode(), u"Granite");

    CQM1Doc doc;
    CTestScript script;
    const struct {
        const char16_t* typed;
        BOOL ok;
        // The prompt's answer is 1 for an exact match, 0 for any other text, including a different
        // case or the default once a setting replaces it, and -1 for Cancel even when the typed
        // text is right.
        int expected;
    } cases[] = {{u"Granite", TRUE, 1}, {u"granite", TRUE, 0}, {u"Marble", TRUE, 0}, {u"Granite", FALSE, -1}};
    for (const auto& c : cases) {
        script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& prompt) {
            EXPECT_EQ(prompt.Mode, 30);
            CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, c.typed);
            CTestScript::Click(prompt, c.ok ? IDOK : IDCANCEL);
        });
        CString typed;
        EXPECT_EQ(AskForMaintainerAccessCode(&doc, &typed), c.expected) << CString(c.typed).ToUtf8();
    }
    // The environment belongs to the whole process, so later tests must not inherit this setting.
    unsetenv("ZARN_ACCESS_CODE");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
