// Save Verse, the sentence bracketing it stores, the compare-ignoring and
// retrieve commands of the two text menus, the English audience shown, and
// the selection in the generated text that marks a token.
#include "shared/SelectSyntacticCategoryDlg.h"
#include "tests/views/Development/TextDisplayFixture.h"

namespace {

struct Token {
    const char16_t* source;
    const char16_t* label;
    const char16_t* target;
};

}  // namespace

class SavedTextTest : public TextDisplayTest {
protected:
    void SetTokens(std::initializer_list<Token> tokens)
    {
        int i = 0;
        for (const Token& t : tokens) {
            m_doc->TranslationSourceWords.SetAt(i, t.source);
            m_doc->TranslationFeatures.SetAt(i, t.label);
            m_doc->TranslationTargetWords.SetAt(i, t.target);
            ++i;
        }
        m_view->m_wordCount = i;
    }
    CString SavedField()
    {
        CString text;
        return m_doc->GetSavedTargetVerse(text, 8, 1, 1, 4, FALSE, TRUE);
    }
    CWnd* SaveButton() { return m_view->GetDlgItem(IDC_DV_SAVE_VERSE); }
};

TEST_F(SavedTextTest, SaveVerseSaysSoWhenNothingWasWritten)
{
    // The project has no saved-text table for the video subtitles.
    m_doc->CurrentSourceTextType = 5;
    m_view->m_sourceTextType = 5;
    m_view->m_book = 1;
    m_doc->GeneratedText = u"A man went.";
    SaveButton()->EnableWindow(TRUE);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*m_view, IDC_DV_SAVE_VERSE);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"The generated text was not saved for this verse.\r\n\r\n"
                                                            u"Failed to open table 'Target_VS_The_Bible_Miniseries'."});
    EXPECT_TRUE(SaveButton()->IsWindowEnabled());
}

TEST_F(SavedTextTest, AFullIgnoreListTakesNoMoreRanges)
{
    for (int i = 0; i < CSystemDevelopmentView::kIgnoreSlots; ++i) {
        m_view->m_ignoredTargetStarts[i] = 2 * i;
        m_view->m_ignoredTargetEnds[i] = 2 * i + 1;
    }
    m_view->m_targetSelStart = 500;
    m_view->m_targetSelEnd = 510;
    m_view->SendMessage(WM_COMMAND, ID_DV_COMPARE_IGNORING_TARGET, 0);
    EXPECT_EQ(m_view->m_ignoredTargetStarts[49], 98);
    EXPECT_EQ(m_view->m_ignoredTargetEnds[49], 99);
}

TEST_F(SavedTextTest, TheEnglishAudienceIsChosenFromAList)
{
    m_doc->SetIntProperty(6, 1);
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& d) {
        EXPECT_EQ(d.Mode, static_cast<int>(CSelectSyntacticCategoryDlg::AudienceMode));
        CTestScript::Click(d, IDCANCEL);
    });
    m_view->SendMessage(WM_COMMAND, ID_DV_SELECT_ENGLISH_AUDIENCE, 0);
    EXPECT_EQ(m_doc->GetIntProperty(6), 1);

    SaveLines(u"English", 1, u"First\r\nSecond\r\n");
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& d) {
        d.Selection = 1;
        d.Result = 2;
        d.EndDialog(IDOK);
    });
    m_view->SendMessage(WM_COMMAND, ID_DV_SELECT_ENGLISH_AUDIENCE, 0);
    EXPECT_EQ(m_doc->GetIntProperty(6), 2);
    EXPECT_GE(ShownText(m_view->m_savedTextEdit).Find(u") Second\n"), 0);
}
