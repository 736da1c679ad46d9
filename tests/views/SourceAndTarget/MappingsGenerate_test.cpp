// A concept mapped in the Mappings dialog to a stem just entered there is
// generated with that stem: the dialog run as the Generate Text scan and the
// new-concept follow-up run it, then the development view's Generate.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "platform/grid/DataGridQt.h"
#include "shared/RichEdit3Ctrl.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Maps a concept to a stem entered in the Mappings dialog and checks that the verse generated
// afterwards uses it. The nested dialogs are scripted before RunModal, because that call does not
// return until the Mappings dialog has closed. LeftClick sends a press and a release to the middle
// of a cell, so unmapping goes through the grid's own mouse handling and needs the row to be in
// view.
void LeftClick(CDatatbl& table, long row, long column)
{
    CDataGrid& grid = *table.GetGrid();
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b));
    const QPointF at((l + r) / 2, (t + b) / 2);
    QWidget* client = DataGridClient(grid);
    QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(client, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, client->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(client, &release);
}

}  // namespace

TEST_F(DevelopmentFlowTest, AConceptMappedToANewStemIsGeneratedWithIt)
{
    RegisterSourceAndTargetWindows();
    CSystemDevelopmentView* view = OpenOnVerse(1);
    ASSERT_NE(view, nullptr);
    m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    m_script.OnDialog<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) { CTestScript::Click(d, IDOK); });
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& d) {
        // 1200 is the code page number of UTF-16, the encoding of the text passed here.
        static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(IDC_NEW_WORD_ENTRY))->SetTextEx(u"hunger", 1200, ST_DEFAULT);
        CTestScript::Click(d, IDOK);
    });
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& d) { CTestScript::Click(d, IDOK); });
    CString mappings;
    m_script.OnDialogOnce<CMappingsDlg>([&](CMappingsDlg& d) {
        // The famine stem is unmapped, the new stem mapped.
        for (int row : CMappingsDlg::MappedEntries(d.Mappings(), d.StemCount())) {
            // The row is scrolled to the top first, because the click needs the rectangle of a
            // visible cell. The list of rows was made before the loop, so unmapping one does not
            // disturb the others.
            d.StemsGrid().GetRows().SetProp19(2, row);
            LeftClick(d.StemsGrid(), row, 0);
        }
        EXPECT_EQ(d.Mappings(), u"");
        CTestScript::Click(d, CMappingsDlg::IDC_NEW_TARGET_STEM);
        mappings = d.Mappings();
        CTestScript::Click(d, IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 1;
    // The key is the sense letter, A, followed directly by the concept's name.
    in.text = u"Afamine";
    OpenerResults out;
    ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::Mappings, in, out, view), IDOK);
    CWindowOpeners::Unregister(OpenerWindow::Mappings);
    CString position;
    int hunger = -1;
    for (int i = 0; i < m_doc->TargetLexicon.Get(1)->Count; ++i)
        if (m_doc->GetTargetEntryField(1, i, 0) == u"hunger")
            hunger = i;
    ASSERT_GE(hunger, 0);
    // Lexicon indexes count from 0 and mapping lists from 1, so a stem at index 6 is written as
    // "7".
    position.Format(u"%d", hunger + 1);
    EXPECT_EQ(mappings, position);

    // The verse is read again, as after the dialog, and generated.
    view->ReloadVerse();
    CTestScript::Click(*view, IDC_DV_GENERATE);
    EXPECT_EQ(WithoutGlosses(m_doc->GeneratedText), "A hunger happened in the land.");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
