// Groups of lexical forms in Forms mode, a form assigned to a group from its
// heading, and the audio cells of Stems mode.
#include "tests/views/Lexicon/TargetViewFixture.h"

#include <fstream>

#include "docshared/SemanticDomainNamesDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

TEST_F(TargetViewTest, AGroupOfFormsShowsOnlyItsFormsAndAHeadingAssignsAFormToAGroup)
{
    CTargetView* view = OpenLexicon(ID_LEXICON_VERBS);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->AddLexicalFormGroup(2, u"Tenses"), 1);
    m_doc->SetLexicalFormParentGroup(2, u"Past", u"Tenses");
    CTestScript::Click(*view, IDC_TG_FORMS);
    CDataGrid& grid = GridOf(*view);
    ASSERT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetColumnHeading(4), u"Third Singular");
    EXPECT_EQ(CTestScript::ComboEntries(*view, IDC_TG_FORM_GROUP),
              (std::vector<CString>{u"Display All Forms", u"Tenses"}));
    const float pastWidth = grid.GetColumnWidth(3);
    const float thirdWidth = grid.GetColumnWidth(4);

    // The group: its one form keeps its width, the others (the stem too) narrow.
    CTestScript::Select(*view, IDC_TG_FORM_GROUP, 1);
    EXPECT_EQ(grid.GetColumnWidth(2), 1.0f);
    EXPECT_EQ(grid.GetColumnWidth(3), pastWidth);
    EXPECT_EQ(grid.GetColumnWidth(4), 1.0f);
    // A refill (Show Tags on and off) keeps the group shown.
    CTestScript::SetCheck(*view, IDC_TG_SHOW_TAGS, true);
    EXPECT_EQ(grid.GetColumnWidth(4), 1.0f);
    CTestScript::SetCheck(*view, IDC_TG_SHOW_TAGS, false);
    EXPECT_EQ(grid.GetColumnWidth(4), 1.0f);
    EXPECT_EQ(grid.GetColumnWidth(3), pastWidth);
    CTestScript::Select(*view, IDC_TG_FORM_GROUP, 0);
    EXPECT_EQ(grid.GetColumnWidth(2), 1.0f);  // no citation forms: the stem shows once
    EXPECT_EQ(grid.GetColumnWidth(4), thirdWidth);
    for (bool tags : {true, false}) {
        CTestScript::SetCheck(*view, IDC_TG_SHOW_TAGS, tags);
        EXPECT_EQ(grid.GetColumnWidth(2), 1.0f) << tags;
    }

    // The stem's form column belongs to no group (its heading, one unit wide
    // here, is double-clicked as the grid reports it).
    m_script.AnswerMessageBox(u"This form can't be assigned to a group.", IDOK);
    Raise(grid, 51, -4, 2);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts().back(), u"This form can't be assigned to a group.");
    // A later form's heading: the group picker, its choice stored; Cancel keeps it.
    int mode = 0;
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([&mode](CSemanticDomainNamesDlg& d) {
        mode = d.Mode;
        d.Selection = u"Tenses";
        d.EndDialog(IDOK);
    });
    Click(grid, -4, 4, true);
    EXPECT_EQ(mode, 24);
    EXPECT_EQ(m_doc->GetLexicalFormGroupName(2, u"Third Singular"), u"Tenses");
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& d) {
        d.Selection = CString();
        d.EndDialog(IDCANCEL);
    });
    Click(grid, -4, 4, true);
    EXPECT_EQ(Reloaded()->GetLexicalFormGroupName(2, u"Third Singular"), u"Tenses");
    CTestScript::Select(*view, IDC_TG_FORM_GROUP, 1);
    EXPECT_EQ(grid.GetColumnWidth(4), thirdWidth);

    // Define Groups of Forms edits the groups, then says how to assign one.
    const CString how = u"Whenever you want to assign a Lexical Form to a Group, double click on that form's header "
                        u"cell (the top cell for that column).";
    m_script.OnDialogOnce<CSemanticDomainNamesDlg>([&mode](CSemanticDomainNamesDlg& d) {
        mode = d.Mode;
        d.EndDialog(IDOK);
    });
    m_script.AnswerMessageBox(how, IDOK);
    ASSERT_TRUE(view->GetDlgItem(IDC_TG_DEFINE_GROUPS)->IsWindowEnabled());
    CTestScript::Click(*view, IDC_TG_DEFINE_GROUPS);
    EXPECT_EQ(mode, 23);
    EXPECT_EQ(m_script.MessageTexts().back(), how);
    EXPECT_EQ(grid.GetColumnWidth(3), pastWidth);
}

TEST_F(TargetViewTest, AnAudioCellPlaysTheEntrysFileWhenThereIsOne)
{
    {
        std::ofstream(CString(m_folder.Path() + u"/famine.wav").ToUtf8()) << "RIFF";
        std::ofstream(CString(m_folder.Path() + u"/-land.wav").ToUtf8()) << "RIFF";
    }
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    m_doc->CurrentDatabase->Connection().Execute(
        u"UPDATE Nouns SET AudioFile = CASE EntryID WHEN '5' THEN 'famine.wav' WHEN '9' THEN '-land.wav' "
        u"WHEN '3' THEN 'missing.wav' ELSE '' END");
    m_doc->ShowColumnForAudioFiles = 1;
    TargetViewTestAccess::Setup(*view).TargetChanged = TRUE;
    view->SendMessage(CLexiconSetupDlg::CloseMessage, 1, 0);
    CDataGrid& grid = GridOf(*view);
    ASSERT_GT(grid.GetColumnWidth(4), 0.0f);

    Click(grid, 4, 4, true);  // famine
    Click(grid, 8, 4, true);  // a name the player could take for an option
    Click(grid, 0, 4, true);  // no file: nothing
    EXPECT_EQ(m_script.Log(), (std::vector<CString>{u"sound famine.wav", u"sound ./-land.wav"}));
    const CString missing = u"The audio file \"missing.wav\" can't be played here.";
    m_script.AnswerMessageBox(missing, IDOK);
    Click(grid, 2, 4, true);
    EXPECT_EQ(m_script.MessageTexts().back(), missing);
    EXPECT_EQ(m_script.Log().size(), 2u);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
