// The demo project copied into a folder of its own and opened by its whole
// path, as Browse opens it: the passage generates as it does by name, and the
// lexicon view, the phonetic features window, New Feature Values and the stem
// features dialog show and store the project's features.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <filesystem>
#include <functional>
#include <vector>

#include "docshared/NewRootFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "editors/RuleDialogs/FeatureValuesDlg.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "lexicon/LexiconWindows.h"
#include "lexicon/SortingDlg.h"
#include "platform/grid/DataGridImpl.h"
#include "platform/grid/DataGridQt.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/DemoVerse.h"
#include "tests/support/MainFrameFixture.h"
#include "views/Lexicon/LexiconResources.h"
#include "views/Lexicon/TargetView.h"
#include "views/Lexicon/TargetViewIds.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int Nouns = 1, Verbs = 2;

class ProjectByPathTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        std::filesystem::create_directories(Elsewhere().ToUtf8());
        std::filesystem::copy_file(std::filesystem::path(ZARN_PROGRAM_DIR) / "English.mdb",
            PathProject().ToUtf8(), std::filesystem::copy_options::overwrite_existing);
        RegisterLexiconResources();
        RegisterLexiconWindows();
        RegisterRuleDialogWindows();
        RegisterPhoneticFeaturesWindows();
    }
    void TearDown() override
    {
        for (OpenerWindow key : {OpenerWindow::Sorting, OpenerWindow::TargetAlphabet, OpenerWindow::PhoneticFeatures,
                 OpenerWindow::DefaultPhoneticFeatures})
            CWindowOpeners::Unregister(key);
        MainViewTest::TearDown();
        CDaoDatabase::ReleaseAllConnections();
        std::error_code ec;
        std::filesystem::remove_all(Elsewhere().ToUtf8(), ec);
    }
    CString Elsewhere() const { return m_folder.Path() + u"-elsewhere"; }
    CString PathProject() const { return Elsewhere() + u"/English.mdb"; }
    void Close()
    {
        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
    }
    std::vector<CString> Passage()
    {
        std::vector<CString> verses;
        for (int verse = 1; verse <= 5; ++verse)
            verses.push_back(GenerateDemoVerse(*m_doc, m_callbacks, verse));
        return verses;
    }
    // The names of a category's target features as the document reads them.
    std::vector<CString> TargetFeatures(int category)
    {
        std::vector<CString> names;
        for (int n = 1; n <= m_doc->GetFeatureCount(category, TRUE, CString()); ++n)
            names.push_back(m_doc->GetFeatureName(category, n, TRUE, CString()));
        return names;
    }
    static std::vector<CString> Headings(CDatatbl& grid, long first, long count)
    {
        std::vector<CString> headings;
        for (long c = first; c < first + count; ++c)
            headings.push_back(grid.GetGrid()->GetColumnHeading(c));
        return headings;
    }
    CRecordingCallbacks m_callbacks;
};

// Ruth 1:1-5 come out the same whether the project is opened by its name or
// by the path of a copy elsewhere; the copy's features are those it holds.
TEST_F(ProjectByPathTest, ThePassageGeneratesAsItDoesByName)
{
    OpenWithCommand(0, u"English");
    const std::vector<CString> byName = Passage();
    ASSERT_EQ(byName.front(), CString(u"A famine happened in the land."));
    Close();
    OpenWithCommand(0, PathProject());
    ASSERT_EQ(m_doc->CurrentLanguage, PathProject());
    EXPECT_EQ(Passage(), byName);
    EXPECT_EQ(TargetFeatures(Nouns), (std::vector<CString>{u"Gender", u"Noun Type", u"Plural Form"}));
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// The nouns' lexicon shows the copy's feature columns, and the phonetic
// features window its one feature with the characters' values.
TEST_F(ProjectByPathTest, TheLexiconAndThePhoneticFeaturesShowTheCopysFeatures)
{
    auto* view = dynamic_cast<CTargetView*>(OpenWithCommand(ID_LEXICON_NOUNS, PathProject()));
    ASSERT_NE(view, nullptr);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TG_FEATURES, BN_CLICKED), 0);
    EXPECT_EQ(Headings(view->Grid(), 2, 3), (std::vector<CString>{u"Gender", u"Noun Type", u"Plural Form"}));

    bool shown = false;
    m_script.OnDialogOnce<CSortingDlg>([&](CSortingDlg& s) {
        CTestScript::Click(s, CSortingDlg::IDC_PHONETIC_FEATURES);
        COpenedWindow* window = s.PhoneticFeaturesWindow();
        ASSERT_TRUE(window && window->HasWindow());
        auto* d = dynamic_cast<CPhoneticFeaturesDlg*>(window->Window());
        ASSERT_NE(d, nullptr);
        QApplication::processEvents();
        shown = true;
        EXPECT_EQ(d->Grid.GetGrid()->GetColumnHeading(1), u"Syllabic");
        EXPECT_EQ(d->Grid.GetGrid()->GetCellValue(1, 1), u"Consonant") << "b";
        CTestScript::Click(*d, IDCANCEL);
        QApplication::processEvents();
        CTestScript::Click(s, IDCANCEL);
    });
    CSortingDlg sorting(nullptr);
    sorting.m_pDoc = m_doc.get();
    sorting.DoModal();
    EXPECT_TRUE(shown);
}

// A new verb feature is added with the values typed in New Feature Values,
// and every verb gets its first value, in the copy.
TEST_F(ProjectByPathTest, NewFeatureValuesAreStoredInTheCopy)
{
    OpenWithCommand(0, PathProject());
    const CString before = m_doc->TargetLexicon.Get(Verbs)->Features.GetAt(0);
    m_script.OnDialogOnce<CFeatureValuesDlg>([](CFeatureValuesDlg& dlg) {
        for (long row : {0L, 1L}) {
            CGridDriver(dlg.Grid).Click(row, 0);
            dlg.Grid.GetGrid()->BeginEdit();
            auto* entry = qobject_cast<QLineEdit*>(DataGridEditor(*dlg.Grid.GetGrid()));
            ASSERT_NE(entry, nullptr);
            entry->setText(row == 0 ? QStringLiteral("Perfective") : QStringLiteral("Imperfective"));
            CGridDriver(dlg.Grid).Key(Qt::Key_Return);
        }
        CTestScript::Click(dlg, IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = Verbs;
    in.text = u"Aspect";
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::FeatureValues, in, out, nullptr), IDOK);
    EXPECT_EQ(m_doc->LookupFeatureValues(Verbs, u"Aspect", TRUE, CString()), CString(u"Perfective/P|Imperfective/I|"));
    EXPECT_EQ(m_doc->TargetLexicon.Get(Verbs)->Features.GetAt(0), before + u"P");
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // The program folder's project of that name is another project.
    Close();
    OpenWithCommand(0, u"English");
    EXPECT_EQ(TargetFeatures(Verbs), (std::vector<CString>{u"Past Tense Form"}));
}

// The stem features dialog shows a noun's features in the copy and OK keeps
// the value chosen, with the others as they were.
TEST_F(ProjectByPathTest, TheStemFeaturesDialogStoresTheChosenValue)
{
    OpenWithCommand(0, PathProject());
    const CString before = m_doc->GetTargetEntryField(Nouns, 0, 3);
    ASSERT_EQ(before.GetLength(), 3);
    CNewRootFeaturesDlg dlg;
    dlg.Document = m_doc.get();
    dlg.Category = Nouns;
    dlg.Entry = 0;
    dlg.FontName = u"Arial";
    const CString other = before[0] == u'N' ? u"Masculine" : u"Neuter";
    m_script.OnDialogOnce<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& d) {
        QApplication::processEvents();
        EXPECT_EQ(Headings(d.Grid, 0, 3), (std::vector<CString>{u"Gender", u"Noun Type", u"Plural Form"}));
        CGridDriver(d.Grid).Click(0, 0);
        d.Grid.GetGrid()->BeginEdit();
        auto* box = qobject_cast<QComboBox*>(DataGridEditor(*d.Grid.GetGrid()));
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(box->findText(QString::fromUtf16(other.GetString())));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QApplication::processEvents();
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const CString chosen = CString(other.Left(1)) + before.Mid(1);
    EXPECT_EQ(m_doc->GetTargetEntryField(Nouns, 0, 3), chosen);
    Close();
    OpenWithCommand(0, PathProject());
    EXPECT_EQ(m_doc->GetTargetEntryField(Nouns, 0, 3), chosen);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
