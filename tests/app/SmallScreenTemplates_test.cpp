// Every dialog template the program registers, built as its window is built,
// on a small screen (800 x 600): the fitting that makes it as large as the
// screen allows leaves every control it shows within it and draws none over
// another that the layout kept apart (the controls a template lays on one
// another, one of them shown at a time, are the window's own business).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <QApplication>

#include "app/OpenerRegistrations.h"
#include "app/QM1.h"
#include "editors/Transfer/SelectFeatureToCopyDlg.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "platform/testing.h"
#include "platform/ui.h"
#include "tests/support/LayoutFits.h"

namespace {
namespace ZARN_UNITY_ID {

// The problems of the template's dialog on a screen of the given size.
std::vector<std::string> ProblemsOn(UINT id, int width, int height)
{
    AfxSetMonitorSize(width, height);
    CDialog dialog;
    if (!dialog.Create(id, nullptr))
        return {"not made"};
    QApplication::processEvents();
    std::vector<std::string> problems = LayoutProblems(dialog, width, height);
    dialog.DestroyWindow();
    return problems;
}

TEST(SmallScreenTemplates, EveryDialogFitsASmallScreenWithNoControlBeyondItOrDrawnOverAnother)
{
    CQM1App::RegisterWindowResources();
    RegisterOpenerWindows();
    RegisterSelectFeatureToCopyTemplate();
    struct Restore {
        ~Restore() { AfxSetMonitorSize(1024, 768); }
    } restore;
    int dialogs = 0;
    for (UINT id = 1; id < 0x10000; ++id) {
        const DialogTemplate* tmpl = AfxFindTemplate(id);
        // Views and pages are laid out by the window that holds them.
        if (!tmpl || (tmpl->style & WS_CHILD))
            continue;
        ++dialogs;
        const std::vector<std::string> usual = ProblemsOn(id, 1024, 768);
        const std::set<std::string> laidOver(usual.begin(), usual.end());
        for (const std::string& problem : ProblemsOn(id, 800, 600))
            if (!laidOver.count(problem))
                ADD_FAILURE() << "template " << id << " \"" << tmpl->caption.ToUtf8() << "\": " << problem;
    }
    EXPECT_GT(dialogs, 20);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
