// A verse the structure search finds is shown in the development view that
// opened it, through the view's search-hit interface.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "tests/support/CaptionsFit.h"
#include "tests/tools/Search/SearchFixtures.h"
#include "tests/views/Development/DevelopmentViewFixture.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tools/Search/SearchForStructuresDlg.h"
#include "tools/Search/SearchWindows.h"
#include "tools/Search/StructurePattern.h"
#include "tools/Search/StructureTextSearch.h"

namespace {
namespace ZARN_UNITY_ID {

// Runs structure searches for Elimelech in Ruth and checks that the hit lands in the development
// view that owns the search: in its reference box, and in the word colours of the document that
// the view and the search share. The first test fills in the search object by hand and presses it.
// The other two go through the view's button, a scripted category picker and the search dialog
// that then opens. Those two register the search windows before the click and unregister the
// opener at the end, so that the registration does not carry over into later tests.
class SearchHitOwnerTest : public DevelopmentViewTest {};

TEST_F(SearchHitOwnerTest, TheAnalysisScreenShowsTheVerseFound)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    CStructurePattern pattern;
    search_tests::BuildNounPhrase(pattern, u"AElimelech");

    CStructureTextSearch search(*m_doc);
    search.StructureText = pattern.BuildSearchStructureText();
    search.NominalIndexText = pattern.BuildNominalIndexText();
    search.SourceTextType = 4;
    // The range is Ruth 1:1 to 1:5, with the current position on its first verse. The hit expected
    // in 1:2 therefore also shows that the search passes over a verse without a match.
    search.StartBook = search.EndBook = search.CurrentBook = 8;
    search.StartChapter = search.EndChapter = search.CurrentChapter = 1;
    search.StartVerse = search.CurrentVerse = 1;
    search.EndVerse = 5;
    search.OpenMode = 1;
    search.DisplayChoice = 1;
    // Owner together with DisplayChoice 1 sends the hit to the view. ShowHit is the other way out,
    // and must stay uncalled until DisplayChoice becomes 0 further down.
    search.Owner = view;
    bool panels = false;
    search.ShowHit = [&panels] { panels = true; };
    search.Press();
    EXPECT_FALSE(panels);
    CString reference;
    view->GetDlgItem(IDC_DV_REFERENCE_TEXT)->GetWindowText(reference);
    EXPECT_EQ(reference, u"Ruth 1:2");
    // The view goes on with the verse found in the arrays, the words found
    // marked: the noun phrase of Elimelech and its clause.
    EXPECT_EQ(m_doc->TranslationSourceWords.GetAt(8), u"Elimelech");
    // The colour itself is left open: word 8 only has to be marked, and word 0, which stands for
    // the clause, must carry the same colour. An unmarked word holds 0.
    const int red = m_doc->TraceWordColors[8];
    EXPECT_NE(red, 0);
    EXPECT_EQ(m_doc->TraceWordColors[0], red);
    EXPECT_EQ(m_doc->TraceWordColors[2], 0);  // "name", not searched for

    // A noun named without its phrase: marked where the verse has it.
    search.StructureText = u"{~|c-\r\nAElimelech~|N-\r\n}~|\r\n";
    // With the flag cleared, the next Press begins a new search with the changed text instead of
    // continuing the one that stopped at 1:2.
    search.SearchUnderWay = FALSE;
    search.Press();
    EXPECT_EQ(m_doc->TraceWordColors[8], red);
    EXPECT_EQ(m_doc->TraceWordColors[7], 0);  // its phrase, which the structure does not name

    // "Word Docs": the dialog's own panels.
    search.DisplayChoice = 0;
    search.Press();
    EXPECT_TRUE(panels);
}

TEST_F(SearchHitOwnerTest, SearchSemanticRepresentationsOpensTheSearchOnTheChosenCategory)
{
    RegisterSearchWindows();
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // The answer has to be in place before the click, because the picker opens and closes within
    // it. The 101 given here must come back as the dialog's SearchCategory.
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
        EXPECT_EQ(p.Mode, CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode);
        p.Result = 101;
        p.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_DV_SEARCH_REPRESENTATIONS);
    ASSERT_TRUE(view->m_searchForStructuresDlg && view->m_searchForStructuresDlg->HasWindow());
    auto* search = dynamic_cast<CSearchForStructuresDlg*>(view->m_searchForStructuresDlg->Window());
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->OpenMode, 1);
    EXPECT_EQ(search->SearchCategory, 101);
    EXPECT_EQ(search->OwnerView, view);
    // The results can go to this view: the choice of display is offered.
    EXPECT_TRUE(search->GetDlgItem(CSearchForStructuresDlg::IDC_ANALYSIS_SCREEN)->IsWindowVisible());
    EXPECT_FALSE(search->GetDlgItem(CSearchForStructuresDlg::IDC_TRIGGER_COMBO)->IsWindowEnabled());
    for (const std::string& cut : CaptionsThatDoNotFit(*search))
        ADD_FAILURE() << cut;
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *search, CString::FromUtf8(ZARN_PROGRAM_DIR "/../test-output/search/StructureSearchDevelopment.png")));
    CTestScript::Click(*search, IDCANCEL);
    // The pending events are run first, so that the closing of the dialog is complete when
    // HasWindow is asked.
    QApplication::processEvents();
    EXPECT_FALSE(view->m_searchForStructuresDlg->HasWindow());
    CWindowOpeners::Unregister(OpenerWindow::SearchForStructures);
}

TEST_F(SearchHitOwnerTest, AnAnalysisScreenSearchShowsItsFindInThisView)
{
    RegisterSearchWindows();
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
        p.Result = 1;
        p.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_DV_SEARCH_REPRESENTATIONS);
    ASSERT_TRUE(view->m_searchForStructuresDlg && view->m_searchForStructuresDlg->HasWindow());
    auto* search = dynamic_cast<CSearchForStructuresDlg*>(view->m_searchForStructuresDlg->Window());
    ASSERT_NE(search, nullptr);
    CTestScript::SetCheck(*search, CSearchForStructuresDlg::IDC_ANALYSIS_SCREEN, true);
    // "{ ( Elimelech ) }"
    search_tests::BuildNounPhrase(search->Pattern, u"AElimelech");
    // The pattern was put straight into the dialog's own Pattern member, so this click tests the
    // search and its display, not the editing of a structure.
    CTestScript::Click(*search, CSearchForStructuresDlg::IDC_START_SEARCH);
    CString reference;
    view->GetDlgItem(IDC_DV_REFERENCE_TEXT)->GetWindowText(reference);
    EXPECT_EQ(reference, u"Ruth 1:2");
    CString button;
    search->GetDlgItemText(CSearchForStructuresDlg::IDC_START_SEARCH, button);
    // A hit leaves the search open to be resumed, and the same button now says so.
    EXPECT_EQ(button, u"Continue Search");
    CTestScript::Click(*search, IDCANCEL);
    QApplication::processEvents();
    CWindowOpeners::Unregister(OpenerWindow::SearchForStructures);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
