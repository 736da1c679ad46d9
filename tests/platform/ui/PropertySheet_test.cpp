// Property sheets and pages: a modeless sheet whose page switches ask the
// pages to let go and to become current, Apply and OK through the pages, a
// sheet that takes OK itself and leaves Apply to the default, a modal sheet
// under the script, and pages used alone.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QTabBar>

#include "platform/ui/qt/QtText.h"

#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT {
    IDD_PAGE_ONE = 9201,
    IDD_PAGE_TWO = 9202,
};
enum : int {
    IDC_NAME = 1001,
    IDC_FLAG = 1002,
};

std::vector<CString>& Log()
{
    static std::vector<CString> log;
    return log;
}

void RegisterPages()
{
    // One page template is a child, as resource scripts write pages; the
    // other a popup: the sheet and the page used alone cope with both.
    AfxRegisterTemplate({.id = IDD_PAGE_ONE,
        .caption = u"First",
        .cx = 200,
        .cy = 80,
        .fontName = u"MS Shell Dlg",
        .style = WS_CHILD | WS_CAPTION | DS_SETFONT,
        .controls = {
            rc::LText(u"Name:", IDC_STATIC, 7, 9, 40, 8),
            rc::EditText(IDC_NAME, 50, 7, 100, 14),
        }});
    AfxRegisterTemplate({.id = IDD_PAGE_TWO,
        .caption = u"Second",
        .cx = 180,
        .cy = 100,
        .fontName = u"MS Shell Dlg",
        .controls = {
            rc::CheckBox(u"&Flag", IDC_FLAG, 7, 7, 80, 10),
            rc::DefPushButton(u"OK", IDOK, 123, 79, 50, 14),
        }});
}

class CPageOne : public CPropertyPage {
public:
    CPageOne() : CPropertyPage(IDD_PAGE_ONE) {}
    CString m_name = u"start";

    BOOL OnSetActive() override
    {
        Log().push_back(u"one set");
        return CPropertyPage::OnSetActive();
    }
    // An empty name keeps the page current.
    BOOL OnKillActive() override
    {
        Log().push_back(u"one kill");
        return CPropertyPage::OnKillActive() && !m_name.IsEmpty();
    }
    BOOL OnApply() override
    {
        Log().push_back(u"one apply " + m_name);
        return CPropertyPage::OnApply();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, m_name); }
    void OnNameChanged() { SetModified(); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPageOne, CPropertyPage)
    ON_EN_CHANGE(IDC_NAME, &CPageOne::OnNameChanged)
END_MESSAGE_MAP()

class CPageTwo : public CPropertyPage {
public:
    CPageTwo() : CPropertyPage(IDD_PAGE_TWO) {}
    BOOL m_flag = FALSE;

    BOOL OnSetActive() override
    {
        Log().push_back(u"two set");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        Log().push_back(u"two kill");
        return CPropertyPage::OnKillActive();
    }
    BOOL OnApply() override
    {
        Log().push_back(u"two apply");
        return CPropertyPage::OnApply();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, IDC_FLAG, m_flag); }
};

// A modeless sheet that keeps its buttons, as the program's sheets do.
class CTestSheet : public CPropertySheet {
public:
    explicit CTestSheet(LPCTSTR caption) : CPropertySheet(caption)
    {
        AddPage(&m_one);
        AddPage(&m_two);
    }
    CPageOne m_one;
    CPageTwo m_two;
    BOOL m_keepButtons = TRUE;

    BOOL OnInitDialog() override
    {
        if (!m_keepButtons)
            return CPropertySheet::OnInitDialog();
        return InitDialogAsModal();
    }
};

// Takes OK itself (its owner closes it) and leaves Apply to the sheet.
class CReportingSheet : public CTestSheet {
public:
    CReportingSheet() : CTestSheet(u"Reporting") {}

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        if (LOWORD(wParam) == IDOK) {
            Log().push_back(u"owner told OK");
            return TRUE;
        }
        if (wParam == ID_APPLY_NOW) {
            Log().push_back(u"owner told Apply");
            return FALSE;
        }
        return TRUE;
    }
};

QTabBar* Tabs(CWnd& sheet) { return sheet.GetWidget()->findChild<QTabBar*>(); }

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterPages();
        Log().clear();
    }
};

TEST_F(PropertySheetTest, ModelessSheetSwitchesPagesAppliesAndClosesOnOK)
{
    CTestSheet sheet(u"Setup");
    ASSERT_TRUE(sheet.Create());
    EXPECT_TRUE(sheet.IsWindowVisible());
    CString caption;
    sheet.GetWindowText(caption);
    EXPECT_EQ(caption, u"Setup");
    QTabBar* tabs = Tabs(sheet);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(FromQString(tabs->tabText(1)), u"Second");
    // Only the current page has a window; it was filled from its members.
    EXPECT_EQ(Log(), std::vector<CString>{u"one set"});
    EXPECT_NE(sheet.m_one.m_hWnd, nullptr);
    EXPECT_EQ(sheet.m_two.m_hWnd, nullptr);
    CString name;
    sheet.m_one.GetDlgItemText(IDC_NAME, name);
    EXPECT_EQ(name, u"start");
    EXPECT_EQ(sheet.m_one.GetParent(), &sheet);
    EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());

    // A change marks the page modified: Apply is enabled.
    CTestScript::SetText(sheet.m_one, IDC_NAME, u"Anna");
    EXPECT_TRUE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());

    // Switching by the tab: the old page lets go (its data taken), the new one becomes current.
    Log().clear();
    tabs->setCurrentIndex(1);
    EXPECT_EQ((std::vector<CString>{u"one kill", u"two set"}), Log());
    EXPECT_EQ(sheet.m_one.m_name, u"Anna");
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_two);
    EXPECT_FALSE(sheet.m_one.IsWindowVisible());
    EXPECT_TRUE(sheet.m_two.IsWindowVisible());
    EXPECT_FALSE(sheet.m_two.GetWidget()->isWindow());  // a popup template sits inside the sheet too

    // A page that refuses to let go stays current, and so does its tab.
    sheet.SetActivePage(0);
    CTestScript::SetText(sheet.m_one, IDC_NAME, u"");
    Log().clear();
    tabs->setCurrentIndex(1);
    EXPECT_EQ(Log(), std::vector<CString>{u"one kill"});
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);

    // Apply: the current page lets go, every page with a window applies; the sheet stays.
    CTestScript::SetText(sheet.m_one, IDC_NAME, u"Bea");
    Log().clear();
    CTestScript::Click(sheet, ID_APPLY_NOW);
    EXPECT_EQ((std::vector<CString>{u"one kill", u"one apply Bea", u"two apply"}), Log());
    EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
    EXPECT_NE(sheet.m_hWnd, nullptr);

    const CString png = CTestEnvironment::OutputFolder() + u"/property-sheet.png";
    EXPECT_TRUE(CTestScript::SaveScreenshot(sheet, png));

    // OK applies too and destroys the modeless sheet; the pages' windows go with it.
    Log().clear();
    CTestScript::Click(sheet, IDOK);
    EXPECT_EQ((std::vector<CString>{u"one kill", u"one apply Bea", u"two apply"}), Log());
    EXPECT_EQ(sheet.m_hWnd, nullptr);
    EXPECT_EQ(sheet.m_one.m_hWnd, nullptr);

    // The objects stay: the next Create shows the sheet again with fresh page windows.
    Log().clear();
    ASSERT_TRUE(sheet.Create());
    EXPECT_EQ(Log(), std::vector<CString>{u"one set"});
    sheet.m_one.GetDlgItemText(IDC_NAME, name);
    EXPECT_EQ(name, u"Bea");
    CTestScript::Click(sheet, IDCANCEL);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

// Sheets that own their pages on the heap delete them before the sheet goes.
class COwningSheet : public CPropertySheet {
public:
    COwningSheet() : CPropertySheet(u"Owning")
    {
        m_one = new CPageOne;
        m_two = new CPageTwo;
        AddPage(m_one);
        AddPage(m_two);
    }
    ~COwningSheet() override
    {
        delete m_one;
        delete m_two;
    }
    CPageOne* m_one;
    CPageTwo* m_two;
};

TEST_F(PropertySheetTest, PagesDeletedWhileTheSheetIsOpenWakeNoOtherPage)
{
    auto* sheet = new COwningSheet;
    ASSERT_TRUE(sheet->Create());
    Log().clear();
    delete sheet;
    EXPECT_TRUE(Log().empty());
}

TEST_F(PropertySheetTest, WhatTheSheetsOwnCommandHandlingLeavesGetsTheDefault)
{
    CReportingSheet sheet;
    ASSERT_TRUE(sheet.Create());
    CTestScript::SetText(sheet.m_one, IDC_NAME, u"Cleo");
    Log().clear();
    CTestScript::Click(sheet, ID_APPLY_NOW);
    EXPECT_EQ((std::vector<CString>{u"owner told Apply", u"one kill", u"one apply Cleo"}), Log());
    EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());

    Log().clear();
    CTestScript::Click(sheet, IDOK);
    EXPECT_EQ(Log(), std::vector<CString>{u"owner told OK"});
    EXPECT_NE(sheet.m_hWnd, nullptr);  // its owner destroys it
    sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, PlainModelessSheetHasNoButtonsAndEscapeCloses)
{
    CTestSheet sheet(u"Plain");
    sheet.m_keepButtons = FALSE;
    ASSERT_TRUE(sheet.Create());
    for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP})
        EXPECT_FALSE(sheet.GetDlgItem(id)->IsWindowVisible()) << id;
    // The sheet ends where its buttons stood.
    CRect ok, client;
    sheet.GetDlgItem(IDOK)->GetWindowRect(&ok);
    sheet.ScreenToClient(&ok);
    sheet.GetClientRect(&client);
    EXPECT_EQ(client.bottom, ok.top);
    CTestScript::PressKey(sheet.m_one, VK_ESCAPE);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, ModalSheetRunsUnderTheScript)
{
    CTestScript script;
    script.OnDialog<CTestSheet>([](CTestSheet& sheet) {
        sheet.SetActivePage(1);
        CTestScript::SetCheck(sheet.m_two, IDC_FLAG, true);
        CTestScript::Click(sheet, IDOK);
    });
    CTestSheet sheet(u"Modal");
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(sheet.m_two.m_flag);
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, PageUsedAloneIsADialogOfItsOwn)
{
    CTestScript script;
    bool wasWindow = false;
    script.OnDialog(IDD_PAGE_ONE, [&wasWindow](CDialog& dlg) {
        wasWindow = dlg.GetWidget()->isWindow();
        CTestScript::SetText(dlg, IDC_NAME, u"Dora");
        CTestScript::PressKey(dlg, VK_RETURN);
    });
    // A child template shown modally, with Enter's IDOK ending it as for any dialog.
    CPageOne one;
    EXPECT_EQ(one.DoModal(), IDOK);
    EXPECT_TRUE(wasWindow);
    EXPECT_EQ(one.m_name, u"Dora");

    // Modeless, without a sheet: a window of its own whose OK ends it.
    CPageTwo two;
    ASSERT_TRUE(two.Create(IDD_PAGE_TWO));
    EXPECT_TRUE(two.GetWidget()->isWindow());
    two.ShowWindow(SW_SHOW);
    CTestScript::SetCheck(two, IDC_FLAG, true);
    CTestScript::PressKey(two, VK_RETURN);
    EXPECT_TRUE(two.m_flag);
    EXPECT_FALSE(two.IsWindowVisible());
    two.DestroyWindow();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
