// "Select Features to Copy": the category's source and target features but
// the spare ones, and the marked names back.
#include <filesystem>

#include "document/QM1Doc.h"
#include "editors/Transfer/SelectFeatureToCopyDlg.h"
#include "platform/testing.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TreeAndRows.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Follows the names through the dialog both ways: what the grid lists, and what SelectedFeatures
// holds after OK for several ways of marking.
TEST(SelectFeatureToCopy, ListsSourceThenTargetFeaturesButTheSpareOnesAndGivesTheMarkedNames)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    const CString database = folder.Path() + u"/English.mdb";
    // Both tables are emptied so that the rows inserted below are all the dialog can find.
    TreeAndRows::Execute(database, u"DELETE FROM Features_Source");
    TreeAndRows::Execute(database, u"DELETE FROM Features_Target");
    // "Spares" is there to show that a name which merely begins with "Spare" is still listed,
    // while "Spare 1" is not.
    for (const char16_t* name : {u"Number", u"Spare 1", u"Spares"})
        TreeAndRows::Execute(database, CString(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, "
                                               u"FeatureValues) VALUES (1, '") + name + u"', 'Singular/S|')");
    // "Number" stands in both tables and is listed twice. With the spare ones left out the rows
    // are 0 Number, 1 Spares, 2 Number, 3 Person.
    for (const char16_t* name : {u"Number", u"Spare 2", u"Person"})
        TreeAndRows::Execute(database, CString(u"INSERT INTO Features_Target (SyntacticCategory, FeatureName, "
                                               u"FeatureValues) VALUES (1, '") + name + u"', 'First/1|')");
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    ASSERT_TRUE(doc.OpenDatabase(u"English"));

    // Rows marked, and taken back, as a person does it on their check boxes.
    using Tick = CGridDriver::Tick;
    struct Case {
        std::vector<std::pair<long, Tick>> gestures;
        const char16_t* result;
    };
    // The result follows the order of the rows, with a comma after each name. In the third case
    // rows 0 and 2 stay marked and row 3 is marked with F2 and cleared with Zero, so "Number"
    // comes twice. In the fourth the second gesture on a row takes back the first.
    const Case cases[] = {
        {{}, u""},
        {{{1, Tick::Click}, {3, Tick::Space}}, u"Spares,Person,"},
        {{{0, Tick::DoubleClick}, {2, Tick::One}, {3, Tick::F2}, {3, Tick::Zero}}, u"Number,Number,"},
        {{{0, Tick::Click}, {0, Tick::Space}, {2, Tick::DoubleClick}, {2, Tick::F2}}, u""},
    };
    for (const Case& c : cases) {
        CTestScript script;
        std::vector<CString> listed;
        // Runs inside DoModal() below, so the locals it captures by reference are still alive.
        script.OnDialogOnce(IDD_SELECT_FEATURE_TO_COPY, [&](CDialog& dlg) {
            auto& d = static_cast<CSelectFeatureToCopyDlg&>(dlg);
            for (long r = 0; r < d.FeatureGrid.GetRows().GetCount(); ++r)
                listed.push_back(d.FeatureGrid.GetCells().GetItem(r, 1).GetValue().bstrVal);
            EXPECT_EQ(d.FeatureGrid.GetColumns().GetItem(1).GetWidth(), 254.0f);
            // The widened names beside the check boxes, with no scroll bar across.
            CDataGrid& grid = *d.FeatureGrid.GetGrid();
            EXPECT_LE(grid.GetColumnWidth(CDataGrid::HeadingColumn) + grid.GetColumnWidth(0) + grid.GetColumnWidth(1),
                static_cast<float>(DataGridClient(grid)->width()));
            QApplication::processEvents();
            for (auto [row, how] : c.gestures)
                CGridDriver(d.FeatureGrid).Mark(row, 0, how);
            // Just the second case has two gestures, so the picture is taken once, with two rows
            // marked.
            if (c.gestures.size() == 2) {
                std::filesystem::create_directories(ZARN_PROGRAM_DIR "/../test-output/editors");
                CTestScript::SaveScreenshot(
                    dlg, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/editors/select-features-to-copy.png"));
            }
            CTestScript::Click(dlg, IDOK);
        });
        CSelectFeatureToCopyDlg dialog;
        dialog.Category = 1;
        dialog.Document = &doc;
        ASSERT_EQ(dialog.DoModal(), IDOK);
        // Compared after the dialog has closed; had the handler not run, the list would be empty
        // and fail here.
        EXPECT_EQ(listed, (std::vector<CString>{u"Number", u"Spares", u"Number", u"Person"}));
        EXPECT_EQ(dialog.SelectedFeatures, c.result);
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
