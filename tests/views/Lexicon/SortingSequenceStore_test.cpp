// The alphabetical sequence stored from its dialog: the sequence and the
// project's character rows that follow it are one change. A kill at any of
// its writes or commits leaves the old alphabet with the old rows or the new
// alphabet with the new rows, and a character row the engine refuses leaves
// the old alphabet stored and shown.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <functional>
#include <string>

#include "document/QM1Doc.h"
#include "lexicon/LexiconWindows.h"
#include "lexicon/SortingDlg.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr const char* KillAt = "ZARN_TEST_SORTING_KILL_AT";
constexpr const char* Report = "ZARN_TEST_SORTING_REPORT";

// What the project holds of its alphabet, read afresh from its file.
std::string StoredAlphabet(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    return killed_child::Query(project, "SELECT Sequence || '~' || IgnoredCharacters FROM Sorting_Sequence") +
           killed_child::Query(project, "SELECT Characters || '=' || [Values] || ':' || Valid FROM "
                                        "CharacterFeatureValues ORDER BY ID");
}

class SortingSequenceStoreTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        RegisterLexiconWindows();
        ASSERT_NE(OpenWithCommand(0), nullptr);
    }
    void TearDown() override
    {
        for (OpenerWindow key : {OpenerWindow::Sorting, OpenerWindow::TargetAlphabet, OpenerWindow::PhoneticFeatures,
                 OpenerWindow::DefaultPhoneticFeatures})
            CWindowOpeners::Unregister(key);
        MainViewTest::TearDown();
    }
    // In the target alphabet's dialog: "z" (the last row) deleted, "ŋ"
    // typed below the last row, and OK pressed.
    // Whether the dialog was still open after its OK (then cancelled).
    bool DropZAddEngma()
    {
        bool stayed = false;
        m_script.OnDialogOnce<CSortingDlg>([&](CSortingDlg& d) {
            CDataGrid& grid = *static_cast<CDatatbl*>(d.GetDlgItem(CSortingDlg::IDC_SEQUENCE_GRID))->GetGrid();
            grid.SetCurrentRow(25);
            CTestScript::Click(d, CSortingDlg::IDC_DELETE_ROW);
            m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
                static_cast<CRichEdit3Ctrl*>(p.GetDlgItem(IDC_NEW_WORD_ENTRY))->SetTextEx(u"ŋ", 1200, ST_DEFAULT);
                CTestScript::Click(p, IDOK);
            });
            GridEventArgs click;
            click.button = 1;
            click.row = 40;
            click.column = 0;
            grid.impl().Raise(50, click);
            ASSERT_EQ(d.Sequence().Right(8), u"|y/Y|ŋ/|");
            CTestScript::Click(d, IDOK);
            stayed = d.IsWindowVisible() != FALSE;
            if (stayed)
                CTestScript::Click(d, IDCANCEL);
        });
        CSortingDlg sorting(nullptr);
        sorting.m_pDoc = m_doc.get();
        sorting.DoModal();
        return stayed;
    }
    std::string Stored() { return StoredAlphabet(m_folder.Path().ToUtf8()); }
};

}  // namespace

TEST_F(SortingSequenceStoreTest, ACharacterRowTheEngineRefusesLeavesTheOldAlphabet)
{
    const std::string before = Stored();
    const int units = m_doc->SortingUnitCount;
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    RefuseChanges(*m_doc->CurrentDatabase, u"CharacterFeatureValues");
    m_script.AnswerMessageBox(IDOK);
    EXPECT_TRUE(DropZAddEngma()) << "the dialog closed as though the alphabet were stored";
    EXPECT_EQ(m_script.MessageTexts().back(), u"Couldn't update the record--Exception: refused by the test (English.mdb)");
    EXPECT_EQ(Stored(), before);
    // What is shown is what is stored.
    EXPECT_EQ(m_doc->SortingUnitCount, units);
    EXPECT_EQ(m_doc->SortingPrimaryCharacters[units - 1], u"z");
}

TEST_F(SortingSequenceStoreTest, StoreKilledChild)
{
    if (!std::getenv(KillAt))
        GTEST_SKIP() << "run by the test below";
    killed_child::RunWatchedEverywhere(KillAt, Report, m_folder.Path().ToUtf8(), &StoredAlphabet,
                                       [&] { DropZAddEngma(); });
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST(SortingSequenceKill, TheSequenceAndTheCharacterRowsAreStoredTogether)
{
    if (std::getenv(KillAt))
        return;
    // Killed at every one of its changes.
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "SortingSequenceStoreTest.StoreKilledChild", KillAt, Report, 1000, &StoredAlphabet);
    EXPECT_NE(whole.after.find("|y/Y|ŋ/|~"), std::string::npos);
    EXPECT_NE(whole.after.find("\nŋ=V:-1\n"), std::string::npos);
    EXPECT_EQ(whole.after.find("\nz="), std::string::npos);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
