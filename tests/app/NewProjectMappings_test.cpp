// A project made with Add New Language and worked on the Hebrew or the Greek
// text: a noun mapped there in the Source and Target view stands beside its
// concept when the program starts again, and every mapping table holds one
// row for each concept of its lexicon, read from the files alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "app/NewTLName.h"
#include "app/OpenerRegistrations.h"
#include "app/SelectTargetLanguage.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "resources/FrameIds.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/KilledChild.h"
#include "tests/views/Lexicon/TargetViewFixture.h"
#include "views/SourceAndTarget/SourceAndTargetView.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The lexicons beside which a project keeps mapping tables, by the language
// the tables are named after.
struct Lexicon {
    const char* file;
    const char* language;
};
const Lexicon Lexicons[] = {
    {"Ontology.mdb", "English"}, {"HebrewLexicon.mdb", "Hebrew"}, {"GreekLexicon.mdb", "Greek"}};

std::vector<std::string> Rows(const std::string& database, const std::string& sql)
{
    return spanning_kill::Lines(killed_child::Query(database, sql.c_str()));
}

// A lexicon's concepts as a project keeps them, "root<TAB>gloss<TAB>k" a
// line, k the count of earlier concepts with the same root and gloss.
std::vector<std::string> KeptLines(const std::string& lexicon, const std::string& table)
{
    std::vector<std::string> concepts = Rows(
        lexicon, "SELECT coalesce(Roots, '') || char(9) || coalesce(\"LN Gloss\", '') FROM " + table + " ORDER BY ID");
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < concepts.size(); ++i) {
        int repeat = 0;
        for (std::size_t j = 0; j < i; ++j)
            repeat += concepts[j] == concepts[i];
        lines.push_back(concepts[i] + "\t" + std::to_string(repeat));
    }
    return lines;
}

// Where the project's mapping tables do not stand beside their lexicons'
// concepts, one by one ("" when every one does).
std::string TablesBesideOtherConcepts(const std::string& dir, const std::string& project)
{
    std::string wrong;
    for (const Lexicon& lexicon : Lexicons) {
        for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
            const std::string concepts = CQM1Doc::GetSourceConceptTableName(category).ToUtf8();
            const std::string table =
                CQM1Doc::GetSourceCategorySingularName(category).ToUtf8() + "_Mappings_" + lexicon.language;
            const std::vector<std::string> expected = KeptLines(dir + "/" + lexicon.file, concepts);
            const std::vector<std::string> rows = Rows(project, "SELECT ID FROM " + table);
            std::vector<std::string> kept =
                Rows(project, "SELECT Concepts FROM MappedConcepts WHERE MappingTable = '" + table + "'");
            while (!kept.empty() && kept.back().empty())
                kept.pop_back();
            if (rows.size() != expected.size())
                wrong += table + ": " + std::to_string(rows.size()) + " rows for " +
                         std::to_string(expected.size()) + " concepts\n";
            if (kept != expected)
                wrong += table + ": kept beside other concepts\n";
        }
    }
    return wrong;
}

class NewProjectMappings : public TargetViewTest {
protected:
    void TearDown() override
    {
        CSelectTargetLanguage::BuildThetaGridRules = nullptr;
        TargetViewTest::TearDown();
    }
};

}  // namespace

TEST_F(NewProjectMappings, ANounMappedOnTheHebrewOrGreekTextStandsBesideItsConceptAtTheNextStart)
{
    RegisterOpenerWindows();
    const std::string dir = m_folder.Path().ToUtf8();
    const struct {
        const char16_t* project;
        int sourceTextType;
        const char* lexicon;
        const char* table;
    } cases[] = {
        {u"Kala", 0, "HebrewLexicon.mdb", "Noun_Mappings_Hebrew"},
        {u"Kalo", 1, "GreekLexicon.mdb", "Noun_Mappings_Greek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // "famine", past the first nouns of the lexicon.
        const std::vector<std::string> brief =
            Rows(dir + "/" + c.lexicon, "SELECT coalesce(\"Brief Gloss\", '') FROM Nouns ORDER BY ID");
        const int famine = static_cast<int>(std::find(brief.begin(), brief.end(), "famine") - brief.begin());
        ASSERT_LT(famine, static_cast<int>(brief.size()));
        ASSERT_GT(famine, 0);

        auto* start = dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE));
        ASSERT_NE(start, nullptr);
        m_script.OnDialogOnce<CNewTLName>([&](CNewTLName& dlg) {
            CTestScript::SetText(dlg, IDC_NEW_TL_NAME, c.project);
            CTestScript::Click(dlg, IDOK);
        });
        m_script.CancelFontDialog();
        m_script.AnswerMessageBox(u"Does your language have an alphabet?", IDNO);
        CTestScript::Click(*start, IDC_TL_ADD_NEW_LANGUAGE);
        QApplication::processEvents();
        ASSERT_EQ(m_doc->CurrentLanguage, CString(c.project));
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Does your language have an alphabet?"});
        m_script.ClearMessages();

        // On the Hebrew or the Greek text, as the views that switch between
        // texts put the document there: its concepts and mappings read again.
        m_doc->CurrentSourceTextType = c.sourceTextType;
        m_doc->LoadSourceLexicons();
        m_doc->LoadAlphabet(TRUE);
        for (int category = 1; category <= 8; ++category)
            m_doc->LoadTargetMappings(category);
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_ONTOLOGY_NOUNS), 0), 0);
        QApplication::processEvents();
        auto* view = dynamic_cast<CSourceAndTargetView*>(m_frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetConceptRowCount(), static_cast<int>(brief.size()));

        // The project's first noun, then the concept's name and the stem.
        AnswerPrompt(u"kalu");
        m_script.OnDialog<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
        AnswerGloss(u"hunger");
        CTestScript::Click(*view, IDC_ST_NEW_TARGET_STEM);
        ASSERT_EQ(view->GetStemRowCount(), 1);
        ASSERT_TRUE(ScrollGridToBottomByBar(*view->GetConceptsGrid().GetGrid()));
        Click(*view->GetConceptsGrid().GetGrid(), famine, 0);
        ASSERT_EQ(view->GetSelectedConceptRow(), famine);
        Click(*view->GetStemsGrid().GetGrid(), 0, 1);
        EXPECT_EQ(m_doc->SourceConceptMappings[1].GetAt(famine), u"1");
        EXPECT_TRUE(m_script.MessageTexts().empty()) << m_script.MessageTexts()[0].ToUtf8();

        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
        CDaoDatabase::ReleaseAllConnections();

        // The next start, on the new project.
        CString opened;
        const std::vector<CString> said = spanning_kill::StartOn(dir, c.project, &opened);
        EXPECT_EQ(opened, CString(c.project));
        EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
        const std::string project = dir + "/" + CString(c.project).ToUtf8() + ".mdb";
        std::vector<std::string> expected(brief.size());
        expected[static_cast<std::size_t>(famine)] = "1";
        EXPECT_EQ(Rows(project, std::string("SELECT trim(coalesce(Mappings, '')) FROM ") + c.table + " ORDER BY ID"),
                  expected);
        EXPECT_EQ(TablesBesideOtherConcepts(dir, project), "");
        SetCurrentDirectory(m_folder.Path());
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
