// Add New Language builds the project under a name no list offers and gives
// it its own name only when the file alone holds every change of its set-up:
// with its log held (a reader in another program, the file's own writes
// failing) it says so and keeps the building file whole; the next try, the
// hold gone, makes the project whole, read from its file alone.
#include "app/SelectTargetLanguage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/NewTLName.h"
#include "app/OpenerRegistrations.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/HeldSnapshot.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

namespace fs = std::filesystem;

// The set-up of a project as its file alone holds it: a copy without any
// side file, read with the engine alone.
std::string SetUpReadAlone(const std::string& file)
{
    const fs::path alone = fs::temp_directory_path() / ("zarn-new-alone-" + std::to_string(::getpid()) + ".mdb");
    std::error_code ec;
    fs::remove(alone, ec);
    fs::copy_file(file, alone, ec);
    if (ec)
        return "<no file>";
    const std::string a = alone.string();
    const std::string setUp =
        killed_child::Query(a, "SELECT Version FROM OntologyVersion") +
        killed_child::Query(a, "SELECT CurrentAudience FROM Properties") +
        killed_child::Query(a, "SELECT SyntacticCategory || '/' || RulesName FROM Rules_ThetaGridAdjustments "
                               "ORDER BY ID") +
        killed_child::Query(a, "SELECT GroupName || '/' || GrammarTopics FROM Rules_ComplexConcepts ORDER BY ID");
    for (const char* side : {"", "-wal", "-shm"})
        fs::remove(a + side, ec);
    return setUp;
}

class NewProjectInPlace : public MainViewTest {
protected:
    void TearDown() override
    {
        CSelectTargetLanguage::BuildThetaGridRules = nullptr;
        MainViewTest::TearDown();
    }
    // "Kala" added as a person adds it, `stop` (when given) answered; what
    // it said but the question of the alphabet.
    std::vector<CString> AddKala(CSelectTargetLanguage& view, const CString& stop)
    {
        const CString alphabet = u"Does your language have an alphabet?";
        m_script.OnDialogOnce<CNewTLName>([](CNewTLName& dlg) {
            CTestScript::SetText(dlg, IDC_NEW_TL_NAME, u"Kala");
            CTestScript::Click(dlg, IDOK);
        });
        if (stop.IsEmpty()) {
            m_script.CancelFontDialog();
            m_script.AnswerMessageBox(alphabet, IDNO);
        } else {
            m_script.AnswerMessageBox(stop, IDOK);
        }
        m_script.ClearMessages();
        CTestScript::Click(view, IDC_TL_ADD_NEW_LANGUAGE);
        QApplication::processEvents();
        std::vector<CString> said = m_script.MessageTexts();
        said.erase(std::remove(said.begin(), said.end(), alphabet), said.end());
        return said;
    }
};

}  // namespace

TEST_F(NewProjectInPlace, ABuildingFileWhoseLogCannotBeFoldedIsKeptAndTheNextTryMakesTheProjectWhole)
{
    RegisterOpenerWindows();
    auto* view = dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE));
    ASSERT_NE(view, nullptr);
    const std::string dir = m_folder.Path().ToUtf8();
    const std::string building = dir + "/.Kala.mdb", made = dir + "/Kala.mdb";
    enum Hold { Reader, FailingWrite };
    for (const Hold hold : {Reader, FailingWrite}) {
        SCOPED_TRACE(hold == Reader ? "held by a reader" : "failing its writes");
        const CString reason = hold == Reader ? u"database is locked" : u"database or disk is full";
        const CString stop = u"The database of the new language could not be made: what was written into it could "
                             u"not all be kept in its file (" +
                             reason + u").  Please add the new language again.";
        std::vector<CString> said;
        {
            std::unique_ptr<HeldSnapshot> reader;
            std::unique_ptr<failed_write::DiskFull> disk;
            if (hold == Reader)
                reader = std::make_unique<HeldSnapshot>("/.Kala.mdb");
            else
                disk = std::make_unique<failed_write::DiskFull>(1, true, 0, "/.Kala.mdb");
            said = AddKala(*view, stop);
            CDaoDatabase::ReleaseAllConnections();
            // While it is held (a reader that lets go last folds the log).
            EXPECT_TRUE(fs::exists(building));
            EXPECT_TRUE(fs::exists(building + "-wal") && fs::file_size(building + "-wal") > 0);
            EXPECT_FALSE(fs::exists(made));
        }
        EXPECT_EQ(said, std::vector<CString>{stop});
        EXPECT_EQ(m_doc->CurrentLanguage, u"English");
        EXPECT_FALSE(fs::exists(made));

        // The next try, nothing held.
        said = AddKala(*view, CString());
        EXPECT_TRUE(said.empty()) << ::testing::PrintToString(said);
        EXPECT_EQ(m_doc->CurrentLanguage, u"Kala");
        m_doc->CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
        for (const char* side : {"", "-wal", "-shm"})
            EXPECT_FALSE(fs::exists(building + side)) << side;
        const std::string setUp = SetUpReadAlone(made);
        EXPECT_EQ(setUp.substr(0, setUp.find('\n') + 1),
                  killed_child::Query(dir + "/Ontology.mdb", "SELECT Version FROM OntologyVersion"));
        EXPECT_NE(setUp.find("Theta Grid Adjustment"), std::string::npos) << setUp.substr(0, 300);
        EXPECT_NE(setUp.find("1Afamine"), std::string::npos) << setUp.substr(0, 300);

        // Back to the start for the next hold.
        m_doc->CurrentLanguage = u"English";
        CDaoDatabase::ReleaseAllConnections();
        for (const char* side : {"", "-wal", "-shm"})
            fs::remove(made + side);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
