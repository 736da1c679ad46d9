// The Generate Text view's core: what a translator sees when the view opens,
// the passage choice, the Setup and access-code controls, the converter timer,
// and the view leaving the idle loop when the frame replaces it.
#include <cstdio>

#include "tests/views/GenerateText/TranslationViewFixture.h"

namespace {
CString ItemText(CWnd& view, int id)
{
    CString text;
    view.GetDlgItemText(id, text);
    return text;
}

bool Visible(CWnd& view, int id)
{
    CWnd* item = view.GetDlgItem(id);
    return item && item->IsWindowVisible();
}
}  // namespace

TEST_F(TranslationViewTest, OpensOnTheStoredRangeWithTheDefaultSettings)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // The default settings string: compare mode, an English audience shown.
    EXPECT_EQ(view->OutputMode, 1);
    EXPECT_TRUE(view->ShowEnglishAudience);
    EXPECT_EQ(view->GridCount, 3);
    EXPECT_EQ(view->SetupAudience, 1);
    EXPECT_EQ(ItemText(*view, IDC_TV_TARGET_LABEL), CString(u"New English"));
    EXPECT_EQ(ItemText(*view, IDC_TV_SAVED_LABEL), CString(u"Saved English"));
    EXPECT_TRUE(ItemText(*view, IDC_TV_ENGLISH_LABEL).Find(u"Computer's English (") == 0);
    EXPECT_EQ(view->PassageText, ItemText(*view, IDC_TV_PASSAGE_TEXT));
    EXPECT_FALSE(view->PassageText.IsEmpty());
    EXPECT_GE(view->PassageText.Find(u" - "), 1);
    // Stacked: English on top, saved target in the middle, target below.
    CRect english, saved, target;
    view->EnglishGrid.GetWindowRect(&english);
    view->SavedTargetGrid.GetWindowRect(&saved);
    view->TargetGrid.GetWindowRect(&target);
    EXPECT_LT(english.top, saved.top);
    EXPECT_LT(saved.top, target.top);
    for (int id : {IDC_TV_TARGET_LABEL, IDC_TV_SAVED_LABEL, IDC_TV_ENGLISH_LABEL, IDC_TV_DIFFERENCES,
             IDC_TV_LOAD_DIFFERENCES, IDC_TV_EXPORT_IMPORT})
        EXPECT_TRUE(Visible(*view, id)) << id;
    for (int id : {IDC_TV_SOURCE_GRID, IDC_TV_KJV_GRID, IDC_TV_GREEK_LABEL, IDC_TV_KJV_LABEL, IDC_TV_HIDDEN_EDIT})
        EXPECT_FALSE(Visible(*view, id)) << id;
    // Ready to generate: Cancel off, the Setup button showing compare mode.
    EXPECT_FALSE(view->GetDlgItem(IDC_TV_CANCEL)->IsWindowEnabled());
    EXPECT_TRUE(view->GetDlgItem(IDC_TV_GENERATE)->IsWindowEnabled());
    EXPECT_EQ(view->SetupButton.GetShownBitmap(), 291u);
    ASSERT_TRUE(view->ToolTip);
    EXPECT_GE(view->ToolTip->GetShownTip(view->GetDlgItem(IDC_TV_EXPORT_IMPORT)).Find(u"You can export"), 0);
    EXPECT_EQ(view->SelectedTargetRow, -1);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 320);
    EXPECT_EQ(view->MissingConceptKeys.GetSize(), 500);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    QApplication::processEvents();
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *m_frame, CTestEnvironment::OutputFolder() + u"/views/generate-text-initial.png"));
}
