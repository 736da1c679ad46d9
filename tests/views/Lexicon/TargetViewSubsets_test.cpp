// The third function button's subsets: the words of a range of verses, of
// chosen feature values and of chosen semantic domains.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "docshared/WordFeaturesDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

std::vector<CString> Stems(CDataGrid& grid)
{
    std::vector<CString> stems;
    for (long r = 0; r < grid.GetRowCount(); ++r)
        stems.push_back(grid.GetCellValue(r, 0));
    return stems;
}

TEST_F(TargetViewTest, TextSubsetShowsTheWordsOfTheVersesChosen)
{
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = GridOf(*view);
    auto chooseRange = [this](int startBook, int startChapter, int startVerse, int endBook, int endChapter,
                           int endVerse, int button = IDOK) {
        m_script.OnDialogOnce<CStartEndBookDlg>([=](CStartEndBookDlg& d) {
            EXPECT_TRUE(d.ChooseSourceText);
            d.SourceText = EnglishBible;
            d.StartBook = startBook;
            d.StartChapter = startChapter;
            d.StartVerse = startVerse;
            d.EndBook = endBook;
            d.EndChapter = endChapter;
            d.EndVerse = endVerse;
            d.EndDialog(button);
        });
    };
    auto chooseVerses = [&](int startVerse, int endVerse, int button = IDOK) {
        chooseRange(8, 1, startVerse, 8, 1, endVerse, button);
    };
    ASSERT_TRUE(view->GetDlgItem(IDC_TG_SUBSET)->IsWindowEnabled());
    // Ruth 1:1, "A famine happened in the land.": its nouns, by their numbers.
    chooseVerses(1, 1);
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(Stems(grid), (std::vector<CString>{u"famine", u"land"}));
    EXPECT_EQ(grid.GetRowHeading(1), u"9.");
    Screenshot(u"text-subset.png");

    // Two verses add the nouns of the second.
    chooseVerses(1, 2);
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(Stems(grid), (std::vector<CString>{u"Elimelech", u"famine", u"land", u"name"}));

    // An end before the start walks on past the last book and round to the
    // end verse: every verse of the text, as the whole Bible gives.
    chooseRange(1, 1, 1, 66, 22, 21);
    CTestScript::Click(*view, IDC_TG_SUBSET);
    const std::vector<CString> whole = Stems(grid);
    ASSERT_GT(whole.size(), 4u);
    chooseVerses(2, 1);
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(Stems(grid), whole);
    // Cancel ends the subset.
    chooseVerses(1, 1, IDCANCEL);
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(grid.GetRowCount(), 20);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(TargetViewTest, FeatureSubsetShowsTheWordsWithTheValuesChosen)
{
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);
    CTestScript::Click(*view, IDC_TG_FEATURES);
    CDataGrid& grid = GridOf(*view);
    auto chooseValues = [this](const CString& values) {
        m_script.OnDialogOnce<CWordFeaturesDlg>([=](CWordFeaturesDlg& d) {
            EXPECT_EQ(d.Category, 1);
            d.FeatureText = values;
            d.EndDialog(IDOK);
        });
    };
    // Feminine names.
    chooseValues(u"F,P,,");
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(Stems(grid), (std::vector<CString>{u"Naomi", u"Orpah", u"Ruth"}));
    EXPECT_EQ(grid.GetCellValue(0, 2), u"Feminine");
    // The subset stays when Forms mode shows the same words.
    CTestScript::Click(*view, IDC_TG_FORMS);
    EXPECT_EQ(grid.GetRowCount(), 3);
    CTestScript::Click(*view, IDC_TG_FEATURES);

    // Either of two values of one feature, and a value of another.
    chooseValues(u"MF,C,,");
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(Stems(grid),
              (std::vector<CString>{u"husband", u"judge", u"man", u"son", u"wife", u"woman"}));
    // A value excluded.
    chooseValues(u",,!R,");
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(Stems(grid), (std::vector<CString>{u"man", u"wife", u"woman"}));
    // No value chosen: every word again.
    chooseValues(u",,,");
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(grid.GetRowCount(), 20);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(TargetViewTest, ViewDomainsShowsEachWordOfTheDomainsChosenOnce)
{
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);
    for (auto [entry, domains] :
         {std::pair<int, LPCTSTR>{0, u"Town"}, {6, u"Country, Town"}, {8, u"Country"}, {11, u"Farmland"}})
        m_doc->SetTargetEntryField(1, entry, 7, domains);
    CTestScript::Click(*view, IDC_TG_SEMANTIC_DOMAINS);
    CDataGrid& grid = GridOf(*view);
    auto chooseDomains = [this](const CString& chosen, int button = IDOK) {
        m_script.OnDialogOnce<CSemanticDomainNamesDlg>([=](CSemanticDomainNamesDlg& d) {
            EXPECT_EQ(d.Mode, 2);
            d.Selection = chosen;
            d.EndDialog(button);
        });
    };
    // Israel carries both and shows once; "Farm" is not found in "Farmland".
    chooseDomains(u"Town|Country|Farm");
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(Stems(grid), (std::vector<CString>{u"Bethlehem", u"Israel", u"land"}));
    // Cancel keeps the subset; OK with nothing chosen ends it.
    chooseDomains(u"Farmland", IDCANCEL);
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(grid.GetRowCount(), 3);
    chooseDomains(CString());
    CTestScript::Click(*view, IDC_TG_SUBSET);
    EXPECT_EQ(grid.GetRowCount(), 20);
    EXPECT_TRUE(m_script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
