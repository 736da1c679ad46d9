// "Select a Language" in the development view, through the hook the program
// installs: the project chosen is loaded into the document, so that the
// view goes on with its lexicon and rules, and switching back brings the
// first project's back.
#include <algorithm>

#include "platform/dao/DaoConnection.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class SelectLanguageTest : public DevelopmentViewTest {
protected:
    void Choose(CSystemDevelopmentView* view, const CString& language)
    {
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([language](CSelectSyntacticCategoryDlg& d) {
            const std::vector<CString> entries = CTestScript::ComboEntries(d, IDC_CATEGORY_LIST);
            const auto at = std::find(entries.begin(), entries.end(), language);
            ASSERT_NE(at, entries.end());
            CTestScript::Select(d, IDC_CATEGORY_LIST, static_cast<int>(at - entries.begin()));
            CTestScript::Click(d, IDOK);
        });
        CTestScript::Click(*view, IDC_DV_SELECT_LANGUAGE);
    }
    CString Noun(int index) { return CTargetLexicon::StemOf(m_doc->TargetLexicon.Get(1)->Roots.GetAt(index)); }
};

}  // namespace

TEST_F(SelectLanguageTest, TheChosenProjectIsLoadedAndTheFirstComesBackWhole)
{
    // A second project: the demo's, one noun fewer and "famine" called "hunger".
    m_folder.CopyBuilt("English.mdb", "Kala.mdb");
    {
        CDaoDatabase kala;
        kala.Open(m_folder.Path() + u"/Kala.mdb", FALSE, FALSE, u"");
        kala.Connection().Execute(u"UPDATE Nouns SET Roots = 'hunger' WHERE EntryID = '5'");
        kala.Connection().Execute(u"DELETE FROM Nouns WHERE ID = (SELECT MAX(ID) FROM Nouns)");
    }
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    const int englishNouns = m_doc->TargetLexicon.Get(1)->Count;
    ASSERT_GT(englishNouns, 4);
    const CString famine = Noun(4);
    ASSERT_EQ(famine, u"famine");

    Choose(view, u"Kala");
    EXPECT_EQ(m_doc->CurrentLanguage, u"Kala");
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, englishNouns - 1);
    EXPECT_EQ(Noun(4), u"hunger");

    Choose(view, u"English");
    EXPECT_EQ(m_doc->CurrentLanguage, u"English");
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, englishNouns);
    EXPECT_EQ(Noun(4), famine);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
