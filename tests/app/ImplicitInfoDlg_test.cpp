// The Implicit Information dialog: it opens with the current audience's
// digits and stores the choice as the project's ImplicitInfo setting.
#include "app/ImplicitInfoDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "document/QM1Doc.h"
#include "document/RecordsetValues.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CImplicitInfoDlg;

// In digit order: Run walks this array to build its string, so moving a box here shifts the
// strings the tests expect.
const int kBoxes[] = {
    IDC_CULTURAL_INFO, IDC_SITUATIONAL_INFO, IDC_HISTORICAL_INFO, IDC_GEOGRAPHICAL_NAMES, IDC_BACKGROUND_INFO,
    IDC_SUBACTIONS};

class ImplicitInfoDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Sample.mdb", "Ontology.mdb", "Bible.mdb"})
            folder.CopyBuilt(name);
        // Kept before the next line changes it: the current folder belongs to the whole process,
        // and a later test would start in this one's folder if TearDown did not restore it.
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
    }
    void TearDown() override { SetCurrentDirectory(m_oldFolder); }

    void SetAudiences(const CString& audiences)
    {
        ASSERT_TRUE(doc.WriteFirstRowField(u"English", u"Properties", u"Audiences", COleVariant(audiences)));
    }
    CString StoredImplicitInfo() { return TextOf(doc.ReadFirstRowField(u"English", u"Properties", u"ImplicitInfo")); }
    // Shows the dialog; `handler` sees which boxes opened ticked (in digit
    // order) and then ends it.
    INT_PTR Run(std::function<void(Dlg&, CString& opened)> handler, CString& opened)
    {
        Dlg dlg;
        dlg.Document = &doc;
        // Set up before DoModal, which returns only once the dialog has ended, so each handler has
        // to click a button. The digits are appended to `opened`; the caller passes an empty
        // string for each run.
        script.OnDialogOnce<Dlg>([&](Dlg& d) {
            for (int id : kBoxes)
                opened += d.IsDlgButtonChecked(id) ? u"1" : u"0";
            handler(d, opened);
        });
        return dlg.DoModal();
    }

    // Members are destroyed in reverse order, so the document goes before the folder whose
    // databases it works on. TearDown has left the folder by then.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CString m_oldFolder;
};

TEST_F(ImplicitInfoDlgTest, OpensWithTheCurrentAudiencesDigits)
{
    // An entry is digits, ^ and a name, closed by a semicolon; `audience` counts entries from 1.
    // The first digit belongs to no box and the next six are the boxes: 1110000001001111111 gives
    // 110000, and audience 2 of the third case takes 0111111, which gives 111111.
    struct Case {
        CString audiences;
        int audience;
        CString opened;
    };
    const Case cases[] = {
        {u"1000000001001111111^Church;", 1, u"000000"},
        {u"1110000001001111111^Church;", 1, u"110000"},
        {u"1000000001001111111^Church;0111111^Children;", 2, u"111111"},
        // The digits are read by position: 4 is Geographical Names, 6 Subactions.
        {u"1000101^Short;", 1, u"000101"},
        // A short entry leaves the missing kinds clear.
        {u"111^Few;", 1, u"110000"},
    };
    for (const Case& c : cases) {
        SetAudiences(c.audiences);
        doc.CurrentAudience = c.audience;
        CString opened;
        EXPECT_EQ(Run([](Dlg& d, CString&) { CTestScript::Click(d, IDCANCEL); }, opened), IDCANCEL);
        EXPECT_EQ(opened, c.opened) << c.audiences.ToUtf8();
    }
    // Five cancelled runs have left the setting empty.
    EXPECT_EQ(StoredImplicitInfo(), u"");
}

TEST_F(ImplicitInfoDlgTest, OkStoresTheBoxesAsDigitsAndCancelStoresNothing)
{
    SetAudiences(u"1000000001001111111^Church;");
    doc.CurrentAudience = 1;
    CString opened;
    EXPECT_EQ(Run(
                  [](Dlg& d, CString&) {
                      CTestScript::SetCheck(d, IDC_CULTURAL_INFO, true);
                      CTestScript::SetCheck(d, IDC_SUBACTIONS, true);
                      CTestScript::Click(d, IDOK);
                  },
                  opened),
        IDOK);
    // The boxes opened clear, so the two ticks are the first and the sixth digit.
    EXPECT_EQ(StoredImplicitInfo(), u"100001");

    CString again;
    Run(
        [](Dlg& d, CString&) {
            CTestScript::SetCheck(d, IDC_GEOGRAPHICAL_NAMES, true);
            CTestScript::Click(d, IDCANCEL);
        },
        again);
    // The dialog shows the audience's digits again, not the stored setting.
    EXPECT_EQ(again, u"000000");
    EXPECT_EQ(StoredImplicitInfo(), u"100001");
}

TEST_F(ImplicitInfoDlgTest, Screenshot)
{
    // Without its first digit 1101010 reads 101010, so every other box is shown ticked.
    SetAudiences(u"1101010001001111111^Church;");
    doc.CurrentAudience = 1;
    CString opened;
    Run(
        [](Dlg& d, CString&) {
            // Lets pending paint events run first, so that the picture shows a drawn dialog.
            QApplication::processEvents();
            EXPECT_TRUE(
                CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/app/implicit-information.png"));
            CTestScript::Click(d, IDCANCEL);
        },
        opened);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
