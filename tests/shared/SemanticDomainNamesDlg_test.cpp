// The generic list picker: each mode family's caption, heading, rows and
// result; single-choice ticking; Cancel giving back the input; the modeless
// protocol; screenshots.
#include "shared/SemanticDomainNamesDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"

namespace {

using Dlg = CSemanticDomainNamesDlg;
using Texts = std::vector<CString>;

// The cell's value goes through the database value type's own text conversion, so the tests
// compare stored values as text and not drawn pixels.
CString Cell(Dlg& d, long row, long column)
{
    CString text;
    CDatatblValue(d.m_grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

// Gives one text for each row, empty ones included, so its size is also the grid's row count.
Texts Column(Dlg& d, long column)
{
    Texts texts;
    for (long row = 0; row < d.m_grid.GetRows().GetCount(); ++row)
        texts.push_back(Cell(d, row, column));
    return texts;
}

CString Caption(CWnd& w)
{
    CString text;
    w.GetWindowText(text);
    return text;
}

class PickerTest : public ::testing::Test {
protected:
    void SetUp() override { folder.CopyBuilt("Sample.mdb", "English.mdb"); }

    // Runs the dialog in a mode with `act` on it once it is up.
    INT_PTR Run(Dlg& dlg, int mode, const std::function<void(Dlg&)>& act)
    {
        // Mode and document must be set before DoModal, which opens the dialog and blocks until it
        // ends.
        dlg.Mode = mode;
        dlg.Document = &doc;
        // Capturing act by reference holds because the script runs it inside DoModal, before Run
        // returns. Each Run registers its own handler, so a test may open several dialogs in turn.
        script.OnDialogOnce<Dlg>([&](Dlg& d) {
            QApplication::processEvents();
            act(d);
        });
        return dlg.DoModal();
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
};

TEST_F(PickerTest, GrammarOptionsTickAllAndReturnFiveDigits)
{
    Dlg dlg;
    EXPECT_EQ(Run(dlg, 19,
                  [](Dlg& d) {
                      EXPECT_EQ(Caption(d), u"Select all the Grammar Options that apply to your language");
                      EXPECT_EQ(d.m_grid.GetColumns().GetItem(1).GetHeading(), u"Grammar Options");
                      EXPECT_EQ(Column(d, 1).size(), 5u);
                      EXPECT_EQ(Column(d, 1)[1], u"Questions are marked with a '?'");
                      EXPECT_TRUE(d.m_cancel.IsWindowVisible());
                      EXPECT_EQ(Caption(d.m_add), u"Select All Options");
                      // Rows count from 0 and each row gives one digit, 1 when ticked: ticking
                      // rows 1 and 3 of the five gives 01010.
                      CGridDriver(d.m_grid).Click(1, 0);
                      CGridDriver(d.m_grid).Click(3, 0);
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    EXPECT_EQ(dlg.Selection, u"01010");

    Dlg all;
    Run(all, 19, [](Dlg& d) {
        CTestScript::Click(d, IDC_PICKER_ADD);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(all.Selection, u"11111");
}

TEST_F(PickerTest, CancelGivesBackTheSelectionPassedIn)
{
    Dlg dlg;
    dlg.Selection = u"Nouns|Verbs";
    EXPECT_EQ(Run(dlg, 17,
                  [](Dlg& d) {
                      EXPECT_EQ(Column(d, 1), (Texts{u"Nouns", u"Verbs"}));
                      // Changes the ticks first, so the check after Cancel tells a restored
                      // selection from one rebuilt out of the grid.
                      CGridDriver(d.m_grid).Click(0, 0);
                      CTestScript::Click(d, IDCANCEL);
                  }),
        IDCANCEL);
    EXPECT_EQ(dlg.Selection, u"Nouns|Verbs");
}

// A window that records what the modeless picker posts to it.
class CPickerOwner : public CWnd {
public:
    // The wParam of each message, in order of arrival.
    std::vector<WPARAM> posted;
    LRESULT OnPickerClosed(WPARAM wParam, LPARAM)
    {
        posted.push_back(wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPickerOwner, CWnd)
    ON_MESSAGE(WM_USER + 38, &CPickerOwner::OnPickerClosed)
END_MESSAGE_MAP()

TEST_F(PickerTest, ModelessOkAndCancelPostToTheOwnerAndLeaveTheWindowOpen)
{
    CPickerOwner owner;
    ASSERT_TRUE(owner.Create(nullptr, u"owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    // The test owns this object: neither OK nor Cancel ends a modeless picker, so the window is
    // destroyed and the object deleted by hand below.
    auto* dlg = new Dlg(&owner, TRUE);
    dlg->Document = &doc;
    dlg->Mode = 19;
    ASSERT_TRUE(dlg->Create());
    CGridDriver(dlg->m_grid).Click(4, 0);
    CTestScript::Click(*dlg, IDOK);
    CTestScript::Click(*dlg, IDCANCEL);
    // Posted messages wait in the queue, so they have to be pumped before the owner's list is
    // read.
    QApplication::processEvents();
    // OK posts 1 and Cancel posts 2, in the order of the clicks.
    EXPECT_EQ(owner.posted, (std::vector<WPARAM>{1, 2}));
    EXPECT_TRUE(dlg->GetSafeHwnd() != nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    // The window goes before its object, and the owner goes last because the picker was built with
    // a pointer to it.
    dlg->DestroyWindow();
    delete dlg;
    owner.DestroyWindow();
}

}  // namespace
