// The setup sheet's "Grammar" tab as a linguist meets it: every option is
// stored the moment it changes and shows so when the sheet opens again; the
// hide boxes ask for the grammar tree afresh; the PRO character list shows
// what is stored; the hidden builder buttons build the theta-grid rules.
#include "grammar/Builder/GrammarBuilderCaseFrameDlg.h"
#include "grammar/Builder/SurfaceRealization.h"
#include "ontology/EditDeepFeatureValuesDlg.h"
#include "tests/views/Development/SetupFixture.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"

namespace {
namespace ZARN_UNITY_ID {

using Page = CGrammarBuilderCaseFrameDlg;

// Each test drives the real sheet through OpenPage and Close, then checks two things: what the
// controls show, and what the Properties row holds. Field and RuleCount open their own connection
// to English.mdb instead of asking m_doc, so a value counts as stored only when it has reached the
// database.
class GrammarOptionsPageTest : public SetupTest {
protected:
    // The sheet opened from the view's Setup button, the Grammar tab shown.
    Page* OpenPage()
    {
        // With a view already open the sheet comes from its Setup button, so a test can call
        // OpenView first, change the stored data, and then have OpenPage show it.
        m_sheet = m_view ? PressSetup() : OpenSheet();
        if (!m_sheet)
            return nullptr;
        // A null result means either no sheet or a page of another type, so callers can stop on a
        // single ASSERT.
        auto* page = dynamic_cast<Page*>(m_sheet->m_pGrammarPage);
        if (!page)
            return nullptr;
        Show(*m_sheet, page);
        return page;
    }
    // Needs a successful OpenPage first, since it presses a button on m_sheet.
    void Close(int button = PSBTN_OK) { Press(*m_sheet, button); }
    // Gives one column of the first Properties row as text, so flags, numbers and strings can all
    // be compared with literals.
    CString Field(const char16_t* field)
    {
        CDaoDatabase db;
        db.Open(u"English.mdb");
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, CString(u"SELECT ") + field + u" FROM Properties");
        COleVariant value = rs.GetFieldValue(0);
        // Null is tested first and gets its own text, which keeps it distinct from an empty string
        // and from 0.
        if (value.IsNull())
            return u"<null>";
        // A true VARIANT Boolean is stored as -1, so it is mapped to "1" here rather than printed
        // as a number.
        if (value.vt == VT_BOOL)
            return value.boolVal ? u"1" : u"0";
        if (value.IsText())
            return value.bstrVal;
        // Whatever is left is read through lVal, so this branch suits long integer columns only.
        CString text;
        text.Format(u"%ld", static_cast<long>(value.lVal));
        return text;
    }
    int RuleCount(const char16_t* table)
    {
        CDaoDatabase db;
        db.Open(u"English.mdb");
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, CString(u"SELECT COUNT(*) FROM ") + table);
        // COUNT(*) yields one row even for an empty table, so the value can be read without
        // testing for the end of the records.
        return static_cast<int>(rs.GetFieldValue(0).lVal);
    }

    // Set anew by each OpenPage and not cleared by Close, so use it only between the two.
    CTranslationSetup* m_sheet = nullptr;
};

TEST_F(GrammarOptionsPageTest, EachOptionIsStoredAtOnceAndShowsSoAfterReopening)
{
    Page* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(m_doc->CurrentHelpTopic, kGrammarOptionsHelpTopic);
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *m_sheet, CTestEnvironment::OutputFolder() + u"/grammar-builder/grammar-options.png"));
    EXPECT_EQ(LayoutProblems(*page), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(*page), std::vector<std::string>{});
    EXPECT_EQ(ControlsOnGroupBorders(*page), std::vector<std::string>{});
    struct Box {
        int id;
        const char16_t* field;
    };
    const Box boxes[] = {
        {IDC_GO_PROMPT_TOPICS, u"PromptForGrammarRulesTopics"},
        {IDC_GO_NPREL_ONLY, u"ThetaGridAdpositionInsertionIntoNPRel"},
        {IDC_GO_DELETE_PRO_MODIFIERS, u"DeletePROModifiers"},
        {IDC_GO_DELETE_QUOTATION_FRAMES, u"DeleteClosingQuotationFrames"},
        {IDC_GO_PROMPT_SPEECH_SITUATIONS, u"PromptForNewSpeechSituations"},
        {IDC_GO_SHOW_THETA_GRID_RULE, u"ShowThetaGridAdjustmentRule"},
        {IDC_GO_SAVE_ANNOTATED, u"SaveAnnotatedTargetText"},
        {IDC_GO_NOT_INTO_ARGUMENTS, u"ThetaGridAdpositionInsertionIntoArguments"},
    };
    std::vector<BOOL> before;
    for (const Box& box : boxes) {
        // The hidden boxes stay hidden; shown here, they work like the others.
        CWnd* control = page->GetDlgItem(box.id);
        const bool hidden = box.id == IDC_GO_SAVE_ANNOTATED || box.id == IDC_GO_NOT_INTO_ARGUMENTS;
        EXPECT_EQ(control->IsWindowVisible() != FALSE, !hidden) << box.id;
        control->ShowWindow(SW_SHOW);
        // The state is noted before the click, so the test does not depend on the sample's
        // defaults: a box that starts ticked must store "0" and come back unticked, one that
        // starts clear must store "1" and come back ticked.
        before.push_back(Checked(*page, box.id));
        CTestScript::Click(*page, box.id);
        EXPECT_EQ(Field(box.field), before.back() ? u"0" : u"1") << box.id;
    }
    // None of these asks for Apply.
    EXPECT_FALSE(ApplyEnabled(*m_sheet));
    // Both buttons are clicked in turn, so at least one click changes the setting whichever was
    // chosen at the start.
    CTestScript::Click(*page, IDC_GO_FIRST_NP);
    EXPECT_EQ(Field(u"ThetaGridAdpositionInsertion"), u"0");
    CTestScript::Click(*page, IDC_GO_LAST_NP);
    EXPECT_EQ(Field(u"ThetaGridAdpositionInsertion"), u"1");
    // Leaving by Cancel shows that the options were stored by the clicks and do not wait for OK.
    Close(PSBTN_CANCEL);

    page = OpenPage();
    ASSERT_NE(page, nullptr);
    for (size_t i = 0; i < std::size(boxes); ++i)
        EXPECT_EQ(Checked(*page, boxes[i].id), !before[i]) << boxes[i].id;
    EXPECT_TRUE(Checked(*page, IDC_GO_LAST_NP));
    Close();
}

TEST_F(GrammarOptionsPageTest, AnEmptyInsertionSettingShowsAllNPs)
{
    ASSERT_NE(OpenView(), nullptr);
    // Written before the sheet opens, so that the page meets the null when it loads.
    Execute(u"UPDATE Properties SET ThetaGridAdpositionInsertion=NULL");
    Page* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Checked(*page, IDC_GO_ALL_NPS));
    Close();
}

TEST_F(GrammarOptionsPageTest, TheHideBoxesAskForApplyAndAFreshGrammarTree)
{
    const struct {
        int id;
        const char16_t* field;
    } boxes[] = {
        {IDC_GO_HIDE_FEATURE_COPYING, u"HideFeatureCopyingRules"},
        {IDC_GO_HIDE_CLITIC, u"HideCliticRules"},
        {IDC_GO_HIDE_MOVEMENT, u"HideMovementRules"},
        {IDC_GO_HIDE_MORPHOPHONEMIC, u"HideMorphophonemicRules"},
    };
    // Each round ticks the box, closes, reopens and unticks it, which leaves the field at "0"
    // again.
    for (const auto& box : boxes) {
        Page* page = OpenPage();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Checked(*page, box.id));
        CTestScript::Click(*page, box.id);
        EXPECT_EQ(Field(box.field), u"1");
        EXPECT_TRUE(ApplyEnabled(*m_sheet));
        // Taken while the sheet is still open; its Out is read only after Close, when the outcome
        // has been handed over.
        COpenedWindow& window = *m_view->ToolWindow(OpenerWindow::SetupSheet);
        Close();
        EXPECT_TRUE(window.Out.rebuildTree);
        page = OpenPage();
        EXPECT_TRUE(Checked(*page, box.id));
        CTestScript::Click(*page, box.id);
        Close();
        EXPECT_EQ(Field(box.field), u"0");
    }
}

TEST_F(GrammarOptionsPageTest, ThePROCharacterListShowsWhatIsStored)
{
    ASSERT_NE(OpenView(), nullptr);
    const std::vector<SurfaceRealization::Value> values = SurfaceRealization::Values(*m_doc);
    // values[1] is used below, so fewer than two values must stop the test here.
    ASSERT_GE(values.size(), 2u);
    // With this flag cleared the list starts greyed, and the one click on the delete box below
    // enables it.
    m_doc->SetFlagProperty(9, 0);
    m_doc->SetStringProperty(1, CString(values[1].letter));
    Page* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The blank comes first, so values[i] sits at list index i + 1: the stored values[1] is
    // expected at selection 2.
    std::vector<CString> entries{u" "};
    for (const auto& v : values)
        entries.push_back(CString(v.letter));
    EXPECT_EQ(CTestScript::ComboEntries(*page, IDC_GO_PRO_CHARACTER), entries);
    EXPECT_EQ(page->m_PROCharacterList.GetCurSel(), 2);
    // Greyed until "Delete all Constituents modifying PRO" is ticked.
    EXPECT_FALSE(page->GetDlgItem(IDC_GO_PRO_CHARACTER)->IsWindowEnabled());
    CTestScript::Click(*page, IDC_GO_DELETE_PRO_MODIFIERS);
    EXPECT_TRUE(page->GetDlgItem(IDC_GO_PRO_CHARACTER)->IsWindowEnabled());
    CTestScript::Select(*page, IDC_GO_PRO_CHARACTER, 1);
    EXPECT_EQ(Field(u"PROCharacter"), CString(values[0].letter));
    // Choosing the blank stores a single space, neither null nor an empty string.
    CTestScript::Select(*page, IDC_GO_PRO_CHARACTER, 0);
    EXPECT_EQ(Field(u"PROCharacter"), u" ");
    // A real letter is chosen again, so that the check after the editor has something other than
    // the blank to lose.
    CTestScript::Select(*page, IDC_GO_PRO_CHARACTER, 1);

    // After the feature set editor the blank entry is still first and the
    // stored letter still shown.
    bool shown = false;
    // The handler has to be in place before the click that opens the editor; it closes the editor
    // with Cancel, and the flag proves that it really appeared.
    m_script.OnDialogOnce<CEditDeepFeatureValuesDlg>([&](CEditDeepFeatureValuesDlg& dlg) {
        shown = true;
        dlg.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*page, IDC_GO_FEATURE_SET);
    EXPECT_TRUE(shown);
    EXPECT_EQ(CTestScript::ComboEntries(*page, IDC_GO_PRO_CHARACTER), entries);
    EXPECT_EQ(page->m_PROCharacterList.GetCurSel(), 1);
    EXPECT_TRUE(page->GetDlgItem(IDC_GO_PRO_CHARACTER)->IsWindowEnabled());
    Close();

    // A stored letter that no value has shows as the blank.
    m_doc->SetStringProperty(1, u"\u00FE");
    page = OpenPage();
    EXPECT_EQ(page->m_PROCharacterList.GetCurSel(), 0);
    Close();
}

TEST_F(GrammarOptionsPageTest, TheHiddenBuilderButtonsAskAndBuild)
{
    ASSERT_NE(OpenView(), nullptr);
    const int before = RuleCount(u"Rules_ThetaGridAdjustments");
    Page* page = OpenPage();
    ASSERT_NE(page, nullptr);
    for (int id : {IDC_GO_BUILD_EVENT_RULES, IDC_GO_BUILD_ATTRIBUTE_RULES}) {
        EXPECT_FALSE(page->GetDlgItem(id)->IsWindowVisible());
        page->GetDlgItem(id)->ShowWindow(SW_SHOW);
    }
    // Each answer is queued before the click that raises its question. After No, neither the rule
    // count nor the page's changed flag may move.
    m_script.AnswerMessageBox(IDNO);
    CTestScript::Click(*page, IDC_GO_BUILD_EVENT_RULES);
    EXPECT_EQ(RuleCount(u"Rules_ThetaGridAdjustments"), before);
    EXPECT_FALSE(page->m_bRulesChanged);
    m_script.AnswerMessageBox(IDYES);
    CTestScript::Click(*page, IDC_GO_BUILD_ATTRIBUTE_RULES);
    EXPECT_TRUE(page->m_bRulesChanged);
    m_script.AnswerMessageBox(IDYES);
    CTestScript::Click(*page, IDC_GO_BUILD_EVENT_RULES);
    // The count is compared with the one taken before either build, so it covers the rules of both
    // buttons together.
    EXPECT_GT(RuleCount(u"Rules_ThetaGridAdjustments"), before);
    EXPECT_TRUE(page->m_bRulesChanged);
    // Guards the indexing below; three clicks ask three questions, in the order event, attribute,
    // event.
    ASSERT_GE(m_script.Messages().size(), 3u);
    EXPECT_EQ(m_script.Messages()[0].text, u"Are you sure that you want transfer rules built for each of the events?");
    EXPECT_EQ(m_script.Messages()[1].text,
        u"Are you sure that you want transfer rules built for each of the object attributes?");
    COpenedWindow& window = *m_view->ToolWindow(OpenerWindow::SetupSheet);
    // Even Cancel must report that the tree needs rebuilding, because the rules were already
    // written when the buttons were pressed.
    Close(PSBTN_CANCEL);
    EXPECT_TRUE(window.Out.rebuildTree);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
