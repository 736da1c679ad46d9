// The relative clause strategies sheet: its structures page reads and writes
// the first six characters of the project's relativization strategy, and
// the sheet tells its owner when it goes.
#include <algorithm>
#include <filesystem>

#include "document/QM1Doc.h"
#include "editors/Transfer/RelativeClauseDlg.h"
#include "editors/Transfer/RelativeClauseStructureDlg.h"
#include "editors/Transfer/TransferRuleWindow.h"
#include "ontology/EditDeepFeatureValuesDlg.h"
#include "ontology/OntologyWindows.h"
#include "platform/testing.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TreeAndRows.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Receives the sheet's closing message.
class COwner : public CWnd {
public:
    // Holds the wParam of the closing messages in order of arrival, so a test can check both that
    // one came and how many did.
    std::vector<WPARAM> Closed;
    LRESULT OnClosed(WPARAM w, LPARAM)
    {
        Closed.push_back(w);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
// Without this map entry the message would go past OnClosed and Closed would stay empty.
BEGIN_MESSAGE_MAP(COwner, CWnd)
    ON_MESSAGE(WM_USER + 25, &COwner::OnClosed)
END_MESSAGE_MAP()

class RelativeClauseSheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy has to be in the folder, and its feature rows rewritten, before OpenDatabase()
        // below, so that the document reads the prepared rows.
        folder.CopyBuilt("English.mdb");
        database = folder.Path() + u"/English.mdb";
        // Surface Realization is the seventh noun feature (unless the demo's own are kept).
        if (!DemoFeatures()) {
            // The category's own rows go first; the seven inserted afterwards are then its whole
            // list, in the order of the loop. The values are written as name/code pairs ended by
            // "|", so "Zero/Z|" offers "Zero" in a box and stores Z.
            TreeAndRows::Execute(database, u"DELETE FROM Features_Source WHERE SyntacticCategory = 1");
            for (const char16_t* name : {u"Number", u"Participant Tracking", u"Polarity", u"Distance", u"Person",
                     u"Honorific", u"Surface Realization"})
                TreeAndRows::Execute(database, CString(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, "
                                                       u"FeatureValues) VALUES (1, '") + name +
                        (CString(name) == u"Surface Realization" ? u"', 'Keep the Noun/K|Pronoun/P|Zero/Z|')"
                                                                 : u"', 'One/1|')"));
        }
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        RegisterTransferRuleEditors();
        // The sheet needs a real window as its parent, since the closing message is sent to a
        // window and not to an object.
        owner.CreateEx(0, nullptr, u"owner", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    }
    void TearDown() override
    {
        // The openers are registered through static functions, so they would outlast this fixture
        // and be found by later tests if they were not taken out here.
        CWindowOpeners::Unregister(OpenerWindow::RestructuringRule);
        CWindowOpeners::Unregister(OpenerWindow::RelativeClause);
        CWindowOpeners::Unregister(OpenerWindow::FeatureSet);
        owner.DestroyWindow();
    }
    // Reads the strategy back through the document, which is how the tests see what a click on the
    // page has written.
    CString Stored() { return doc.GetRelativeClauseStructure(CString()); }
    // The sheet's window, made through its opener on the open project.
    CRelativeClauseDlg* OpenSheet()
    {
        // The opened window is kept in the fixture's member, so it outlives this call and the
        // returned pointer stays usable; the caller does not own that pointer. Null comes back
        // when no opener is registered, when Create() fails, or when the window is of another
        // class.
        sheet = CWindowOpeners::Make(OpenerWindow::RelativeClause);
        if (!sheet)
            return nullptr;
        sheet->In.doc = &doc;
        if (!sheet->Create(&owner))
            return nullptr;
        return dynamic_cast<CRelativeClauseDlg*>(sheet->Window());
    }
    // The demo project's own noun features (Surface Realization fifth, Honorific seventh).
    virtual bool DemoFeatures() const { return false; }

    // Members are destroyed in reverse order, so the folder goes last, after the document that has
    // its database open, and the sheet goes before the document its In.doc points to.
    CTestProgramFolder folder;
    CString database;
    CQM1Doc doc;
    COwner owner;
    std::unique_ptr<COpenedWindow> sheet;
};

// Traces one stored string through the page. In "101 Z PK" the first character is the embedding,
// the third the sentence position, the fourth the head noun's code (blank here), the fifth the
// restrictive clause's code and the sixth the descriptive one's (blank). The last two, P and K,
// must come through each change untouched.
TEST_F(RelativeClauseSheet, ChangesAreWrittenAtOnceAndKeepTheOtherPagesCharacters)
{
    // A stored strategy: adjoined, sentence final, zero in restrictive clauses; 7 and 8 the other page's.
    doc.SetRelativeClauseStructure(u"101 Z PK");
    CTestScript script;
    // This local hides the fixture's member of the same name and is released at the end of the
    // test, before TearDown() destroys the owner.
    std::unique_ptr<COpenedWindow> sheet = CWindowOpeners::Make(OpenerWindow::RelativeClause);
    ASSERT_TRUE(sheet);
    sheet->In.doc = &doc;
    ASSERT_TRUE(sheet->Create(&owner));
    auto* dlg = dynamic_cast<CRelativeClauseDlg*>(sheet->Window());
    ASSERT_NE(dlg, nullptr);
    CString caption;
    dlg->GetWindowText(caption);
    EXPECT_EQ(caption, u"Relative Clause Strategies and Hierarchy");
    CRelativeClauseStructureDlg& page = *dlg->StructurePage;
    EXPECT_EQ(page.Embedding, 1);
    EXPECT_EQ(page.SentencePosition, 1);
    EXPECT_EQ(page.RestrictiveTraceValueIndex, 3);  // " ", Keep the Noun, Pronoun, Zero
    // The head noun's box is shut while the clause is adjoined, as there is no value to choose for
    // it then.
    EXPECT_FALSE(page.GetDlgItem(1919)->IsWindowEnabled());
    EXPECT_EQ(Stored(), u"101 Z PK") << "opening writes nothing";

    // Embedded and circum-nominal: the head noun's value becomes available.
    CTestScript::Click(page, 1939);
    CTestScript::Click(page, 1943);
    EXPECT_TRUE(page.GetDlgItem(1919)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(1920)->IsWindowEnabled());
    // The two clicks turn the first character from 1 to 0 and the second from 0 to 2; the third
    // and those after it stay as they were.
    EXPECT_EQ(Stored(), u"021 Z PK");
    // SetCurSel() does not send CBN_SELCHANGE, so the notification is sent by hand below. Entry 2
    // is Pronoun, because entry 0 is the blank one, and its code P lands in the fourth character.
    page.HeadNounCombo.SetCurSel(2);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(1919, CBN_SELCHANGE), reinterpret_cast<LPARAM>(page.HeadNounCombo.GetSafeHwnd()));
    EXPECT_EQ(Stored(), u"021PZ PK");
    std::filesystem::create_directories(ZARN_PROGRAM_DIR "/../test-output/editors");
    CTestScript::SaveScreenshot(*dlg, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/editors/relative-clause.png"));

    dlg->DestroyWindow();
    // Lets a closing message that is still queued reach the owner before Closed is compared.
    QApplication::processEvents();
    // One element with the value 2: a second message, or another wParam, would fail as well.
    EXPECT_EQ(owner.Closed, std::vector<WPARAM>{2});
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(RelativeClauseSheet, ASheetOfAnotherLanguageWritesNothing)
{
    doc.SetRelativeClauseStructure(u"000");
    std::unique_ptr<COpenedWindow> sheet = CWindowOpeners::Make(OpenerWindow::RelativeClause);
    sheet->In.doc = &doc;
    // No other test here fills In.language. The name given is the document's own current language,
    // and still the click below must leave "000" as it was.
    sheet->In.language = u"English";
    ASSERT_TRUE(sheet->Create(&owner));
    auto* dlg = dynamic_cast<CRelativeClauseDlg*>(sheet->Window());
    CTestScript::Click(*dlg->StructurePage, 1903);
    EXPECT_EQ(Stored(), u"000");
    dlg->DestroyWindow();
}

// After the Edit Feature Set dialog the page is loaded again and stores
// what it shows: a value taken out of Surface Realization leaves its box on
// " " and its code out of the stored structure; Cancel keeps every code.
TEST_F(RelativeClauseSheet, AValueRemovedInTheFeatureSetIsNoLongerStored)
{
    // Button 1010 brings up a dialog that belongs to the ontology windows, so these must be
    // registered as well before it is pressed.
    RegisterOntologyWindows();
    // The fifth character P is the restrictive value, the sixth Z the descriptive one, and the
    // seventh K lies beyond this page's six.
    doc.SetRelativeClauseStructure(u"101 PZK");
    CTestScript script;
    CRelativeClauseDlg* dlg = OpenSheet();
    ASSERT_NE(dlg, nullptr);
    CRelativeClauseStructureDlg& page = *dlg->StructurePage;
    EXPECT_EQ(page.DescriptiveTraceValueIndex, 3);

    // The answer is set before the click, because the click runs the modal dialog to its end
    // before it returns.
    script.OnDialogOnce<CEditDeepFeatureValuesDlg>([](CEditDeepFeatureValuesDlg& d) { d.EndDialog(IDCANCEL); });
    CTestScript::Click(page, 1010);
    EXPECT_EQ(Stored(), u"101 PZK");

    // The category and the feature are looked up by their text, so the test does not depend on
    // their places in the lists. A failed ASSERT in here leaves just the lambda, not the test.
    script.OnDialogOnce<CEditDeepFeatureValuesDlg>([](CEditDeepFeatureValuesDlg& d) {
        const std::vector<CString> categories =
            CTestScript::ComboEntries(d, CEditDeepFeatureValuesDlg::IDC_CATEGORY_LIST);
        const auto nouns = std::find(categories.begin(), categories.end(), CString(u"Nouns"));
        ASSERT_NE(nouns, categories.end());
        CTestScript::Select(d, CEditDeepFeatureValuesDlg::IDC_CATEGORY_LIST,
            static_cast<int>(nouns - categories.begin()));
        const std::vector<CString> features =
            CTestScript::ComboEntries(d, CEditDeepFeatureValuesDlg::IDC_FEATURE_LIST);
        const auto surface = std::find(features.begin(), features.end(), CString(u"Surface Realization"));
        ASSERT_NE(surface, features.end());
        CTestScript::Select(d, CEditDeepFeatureValuesDlg::IDC_FEATURE_LIST,
            static_cast<int>(surface - features.begin()));
        // Makes sure that row 2 is the value meant before the Delete key empties it.
        ASSERT_EQ(d.Grid.GetGrid()->GetCellValue(2, 0), CString(u"Zero"));
        CGridDriver(d.Grid).Click(2, 0);
        CGridDriver(d.Grid).Key(Qt::Key_Delete);
        CTestScript::Click(d, IDOK);
    });
    CTestScript::Click(page, 1010);
    ASSERT_EQ(doc.LookupFeatureValues(1, u"Surface Realization", FALSE, CString()), u"Keep the Noun/K|Pronoun/P|");
    EXPECT_EQ(page.DescriptiveTraceValueIndex, 0);
    EXPECT_EQ(CTestScript::ComboEntries(page, 1921), (std::vector<CString>{u" ", u"Keep the Noun", u"Pronoun"}));
    // Z has lost its value, so the sixth character becomes a blank, while P before it and the
    // other page's K after it remain: "101 PZK" gives "101 P K".
    EXPECT_EQ(Stored(), u"101 P K");
    // A second document reads the database anew, which shows that the change reached the file and
    // not just the first document's memory.
    CQM1Doc fresh;
    fresh.CurrentLanguage = u"English";
    ASSERT_TRUE(fresh.OpenDatabase(u"English"));
    EXPECT_EQ(fresh.GetRelativeClauseStructure(CString()), u"101 P K");
    EXPECT_TRUE(script.MessageTexts().empty()) << ::testing::PrintToString(script.MessageTexts());
    dlg->DestroyWindow();
}

class RelativeClauseSheetOnTheDemo : public RelativeClauseSheet {
protected:
    // SetUp() asks this before it rewrites the features, so here the rows of the copied database
    // stay as they are.
    bool DemoFeatures() const override { return true; }
};

TEST_F(RelativeClauseSheetOnTheDemo, TheValuesOfferedAndStoredAreSurfaceRealizationsWhereverItStands)
{
    // The premise of the test: Surface Realization stands fifth here and Honorific seventh, the
    // reverse of the base fixture's rows. A page that took its values from a fixed place would
    // pass there and fail here.
    ASSERT_EQ(doc.GetFeatureName(1, 5, FALSE, CString()), u"Surface Realization");
    ASSERT_EQ(doc.GetFeatureName(1, 7, FALSE, CString()), u"Honorific");
    doc.SetRelativeClauseStructure(u"000 Z ");
    CRelativeClauseDlg* dlg = OpenSheet();
    ASSERT_NE(dlg, nullptr);
    CRelativeClauseStructureDlg& page = *dlg->StructurePage;
    // The three boxes must offer the same list, with the blank entry first, which is why a value's
    // index is one more than its place in the feature.
    for (CComboBox* combo : {&page.HeadNounCombo, &page.RestrictiveTraceCombo, &page.DescriptiveTraceCombo}) {
        std::vector<CString> items;
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString item;
            combo->GetLBText(i, item);
            items.push_back(item);
        }
        EXPECT_EQ(items, (std::vector<CString>{u" ", u"Keep the Noun", u"Pronoun", u"Zero"}));
    }
    // The stored code is read as Surface Realization's value, and a choice is stored by its code.
    EXPECT_EQ(page.RestrictiveTraceValueIndex, 3);
    // Choosing entry 2, Pronoun, must replace Z by P in the fifth character and leave the others:
    // "000 Z " becomes "000 P ".
    page.RestrictiveTraceCombo.SetCurSel(2);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(1920, CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(page.RestrictiveTraceCombo.GetSafeHwnd()));
    EXPECT_EQ(Stored(), u"000 P ");
    dlg->DestroyWindow();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
