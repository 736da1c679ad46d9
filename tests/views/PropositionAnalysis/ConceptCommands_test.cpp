// The concept menu of the upper grid's words: which commands a word's
// category allows, the concept handed to the next source-analysis rule, its
// argument structure, occurrences, glosses and complexity level written to
// the source concepts, and the Ontology button.
#include <gtest/gtest.h>

#include "app/OpenerRegistrations.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "ontology/DisplayOntologyDlg.h"
#include "ontology/WordListDlg.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"
#include "tests/support/RefusedWrites.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

// Each test runs on a three-token verse whose noun and verb are the first entries of the
// document's concept arrays for categories 1 and 2, so the commands find real rows to change. A
// test queues its dialog and message box answers in m_script, then calls RightClick, which returns
// after the chosen command has run. The answers must therefore be queued before the click. Results
// are read back through m_doc, both from the stored concept fields and from the copies held in its
// arrays.
class ConceptCommandsTest : public AnalysisEditTest {
protected:
    void SetUp() override
    {
        AnalysisEditTest::SetUp();
        ASSERT_NE(Open(), nullptr);
        RegisterOpenerWindows();
        // Entry 0 of both arrays is read just below. A fatal failure here also keeps the test body
        // from running.
        ASSERT_GT(m_doc->SourceConceptNames[1].GetSize(), 0);
        ASSERT_GT(m_doc->SourceConceptNames[2].GetSize(), 0);
        noun = m_doc->SourceConceptNames[1].GetAt(0);
        verb = m_doc->SourceConceptNames[2].GetAt(0);
        // A noun, a verb and the period.
        SetWords(3);
        m_doc->TranslationAnalysis[0] = u"~\\wd " + noun + u"~\\tg N-1A1SDAnK3NN~\\lu " + noun;
        // The "/x" after the verb in the \lu part does not belong to the concept's name. The tests
        // look the row up by the verb alone and expect the commands to change that row.
        m_doc->TranslationAnalysis[1] = u"~\\wd " + verb + u"~\\tg V-1A..........~\\lu " + verb + u"/x";
        m_doc->TranslationSourceWords[0] = noun;
        m_doc->TranslationSourceWords[1] = verb;
        m_doc->TranslationFeatures[1] = u"V-1A..........";
        m_doc->TranslationSourceWords[2] = u".";
        m_doc->TranslationFeatures[2] = u"period";
        m_doc->TranslationAnalysis[2] = u"~\\wd .~\\tg .-~\\lu .";
        // The arrays were written directly, so the view has to lay the verse out again before a
        // token can be pointed at.
        m_view->RefreshEditedVerse();
    }
    // The right button pressed and let go on token i (-1 outside every
    // token); the command chosen from the menu (0 none).
    void RightClick(int i, UINT command)
    {
        PointAt(i);
        CDataGrid::Impl& grid = m_view->UpperGrid.GetGrid()->impl();
        GridEventArgs down;
        down.button = 2;
        grid.Raise(53, down);
        // With -1 no menu is expected, so no answer is queued for one.
        if (i >= 0)
            m_script.AnswerContextMenu(command);
        CPoint at;
        // The menu message carries screen coordinates. They are taken from the cursor, which
        // PointAt has to have placed first.
        GetCursorPos(&at);
        m_view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_view->UpperGrid.GetSafeHwnd()),
                            MAKELPARAM(at.x, at.y));
        // The command chosen comes posted.
        QApplication::processEvents();
    }
    std::vector<BOOL> EnabledItems()
    {
        // Gives the enabled flags of the latest menu, in menu order, or an empty vector when none
        // has been shown. After a click that opens no menu it still returns the flags of the
        // previous one.
        std::vector<BOOL> enabled;
        if (!m_script.MenusShown().empty())
            for (const AfxMenuChoice& item : m_script.MenusShown().back())
                enabled.push_back(item.enabled);
        return enabled;
    }
    CString noun, verb;
};

TEST_F(ConceptCommandsTest, TheMenuFollowsTheWordsCategoryAndCopiesTheConceptForARule)
{
    m_script.SaveContextMenuPicture(CTestEnvironment::OutputFolder() + u"/analysis/concept-menu.png");
    RightClick(0, ID_PA_COPY_CONCEPT_TO_RULE);
    EXPECT_TRUE(m_script.ContextMenuPictureWritten());
    // The second flag is the only one that differs between the noun and the verb.
    EXPECT_EQ(EnabledItems(), (std::vector<BOOL>{TRUE, FALSE, TRUE, TRUE, TRUE}));
    EXPECT_EQ(m_view->ConceptForRuleInput, u"1A" + noun);
    RightClick(1, 0);
    EXPECT_EQ(EnabledItems(), (std::vector<BOOL>{TRUE, TRUE, TRUE, TRUE, TRUE}));
    // The period: only the gloss and the level, and its concept is not found.
    m_script.AnswerMessageBox(IDOK);
    // The gloss command is enabled for the period although no concept row exists for it, so
    // choosing it ends in the message and no gloss dialog is scripted.
    RightClick(2, ID_PA_EDIT_CONCEPT_GLOSS);
    EXPECT_EQ(EnabledItems(), (std::vector<BOOL>{FALSE, FALSE, FALSE, TRUE, TRUE}));
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Couldn't find . in the source arrays."});
    // Outside every word no menu opens.
    const std::size_t menus = m_script.MenusShown().size();
    RightClick(-1, 0);
    // The count is compared because EnabledItems would still describe the period's menu here.
    EXPECT_EQ(m_script.MenusShown().size(), menus);
}

TEST_F(ConceptCommandsTest, GlossesAreCheckedForLengthAndTheBriefGlossShownAtOnce)
{
    int asked = 0;
    std::vector<CString> glossesShown;
    // This handler answers every opening of the dialog, not just one, because a refused gloss
    // brings the dialog up again.
    m_script.OnDialog<CNewWordGlossDlg>([&](CNewWordGlossDlg& dlg) {
        ++asked;
        glossesShown.push_back(dlg.Gloss);
        EXPECT_EQ(dlg.Mode, 1);
        // The two lengths sit on either side of the limit: 251 characters are refused on the first
        // opening, 250 are accepted on the second.
        dlg.Gloss = asked == 1 ? CString(u'g', 251) : CString(u'g', 250);
        dlg.Comment = u"a comment";
        // Only the text before "~!~" becomes the brief gloss: "person~!~more" is expected in field
        // 17 as "person".
        dlg.SampleSentences = u"person~!~more";
        dlg.EndDialog(IDOK);
    });
    m_script.AnswerMessageBox(IDOK);
    RightClick(0, ID_PA_EDIT_CONCEPT_GLOSS);
    EXPECT_EQ(asked, 2);
    // The shared ontology's concept is changed without a question.
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"The maximum length of a Gloss is 250 characters.  Please reduce the length of "
                                   u"the Gloss."});
    const int row = m_view->LookUpSourceWord(1, noun, 0);
    EXPECT_EQ(m_doc->GetSourceConceptField(1, row, 1), CString(u'g', 250));
    EXPECT_EQ(m_doc->GetSourceConceptField(1, row, 2), CString(u"a comment"));
    EXPECT_EQ(m_doc->GetSourceConceptField(1, row, 17), CString(u"person"));
    // The brief gloss must also reach the open verse: first the document's entry for token 0, then
    // the line the view shows for it, without the verse being read again.
    EXPECT_EQ(m_doc->TranslationBriefGlosses[0], CString(u"person"));
    EXPECT_EQ(m_view->UpperSourceLine(0).Find(u"person") >= 0, true);
}

TEST_F(ConceptCommandsTest, TheComplexityLevelIsStoredAsTheNumberChecked)
{
    const int row = m_view->LookUpSourceWord(1, noun, 0);
    const CString refusal =
        u"The Semantic Complexity Level must be a number between 0 and 5. Please enter another value.";
    struct Case {
        const char16_t* typed;
        const char16_t* stored;  // null: refused
    };
    // 6 and -1 lie just outside the range, 0 and 5 are its ends. "3abc" shows that the leading
    // number is taken and the rest dropped, so "3" is stored.
    for (const Case c : {Case{u"6", nullptr}, Case{u"-1", nullptr}, Case{u"0", u"0"}, Case{u"5", u"5"},
                         Case{u"3abc", u"3"}}) {
        SCOPED_TRACE(::testing::PrintToString(CString(c.typed)));
        // Without this, the case of -1 would also find the message left by 6, and the comparison
        // with a single refusal would fail.
        m_script.ClearMessages();
        m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
            EXPECT_EQ(dlg.Mode, 33);
            dlg.Text = c.typed;
            dlg.EndDialog(IDOK);
        });
        if (!c.stored)
            m_script.AnswerMessageBox(IDOK);
        RightClick(0, ID_PA_EDIT_CONCEPT_LEVEL);
        if (c.stored) {
            EXPECT_EQ(m_doc->GetSourceConceptField(1, row, 13), CString(c.stored));
        } else {
            EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{refusal});
        }
    }
}

// An argument structure the ontology refuses leaves the document's copy as
// stored.
TEST_F(ConceptCommandsTest, AnArgumentStructureTheOntologyRefusesLeavesTheCopyAsStored)
{
    const int row = m_view->LookUpSourceWord(2, verb, 0);
    ASSERT_GE(row, 0);
    const CString before = m_doc->SourceConceptFeatures[2].GetAt(row);
    const CString table = CQM1Doc::GetSourceConceptTableName(2);
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->GetSourceConceptDatabaseName()));
    // The refusal is set on CurrentDatabase, so the ontology's database has to be opened just
    // before.
    RefuseChanges(*m_doc->CurrentDatabase, table);
    // The examples dialog comes before the one for the argument structure, and cancelling it does
    // not stop the second.
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([](CAnalysisInputTextDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) {
        dlg.Text = u"AgPa";
        dlg.EndDialog(IDOK);
    });
    m_script.AnswerMessageBox(IDOK);
    RightClick(1, ID_PA_EDIT_CONCEPT_ARGUMENT_STRUCTURE);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    // Position 0 means the message begins with this text. What follows is the exception's own
    // wording and is left unchecked.
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    EXPECT_EQ(m_doc->SourceConceptFeatures[2].GetAt(row), before);
    EXPECT_EQ(m_doc->GetSourceConceptField(2, row, 10), before);
    // The command may have left another database current, so the ontology's is opened again before
    // the refusal is lifted from its table.
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->GetSourceConceptDatabaseName()));
    AllowChanges(*m_doc->CurrentDatabase, table);
}

TEST_F(ConceptCommandsTest, TheArgumentStructureIsAskedEvenWhenTheExamplesAreCancelled)
{
    const int row = m_view->LookUpSourceWord(2, verb, 0);
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([](CAnalysisInputTextDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 2);
        dlg.EndDialog(IDCANCEL);
    });
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) {
        // The same dialog class serves several commands, told apart by Mode: 34 asks for the
        // argument structure, 33 for the complexity level.
        EXPECT_EQ(dlg.Mode, 34);
        dlg.Text = u"AgPa";
        dlg.EndDialog(IDOK);
    });
    RightClick(1, ID_PA_EDIT_CONCEPT_ARGUMENT_STRUCTURE);
    EXPECT_EQ(m_doc->GetSourceConceptField(2, row, 10), CString(u"AgPa"));
    // The array entry mirrors field 10 of the same row, so both must change together.
    EXPECT_EQ(m_doc->SourceConceptFeatures[2].GetAt(row), CString(u"AgPa"));

    // The occurrences: the concept's exhaustive list (the dialog reads the
    // text after the row and "^").
    bool listed = false;
    m_script.OnDialogOnce<CWordListDlg>([&](CWordListDlg& dlg) {
        listed = true;
        EXPECT_EQ(dlg.Mode, 2);
        EXPECT_EQ(dlg.Category, 2);
        EXPECT_EQ(dlg.OccurrenceText, m_doc->GetSourceConceptField(2, row, 12));
        dlg.EndDialog(IDCANCEL);
    });
    RightClick(1, ID_PA_SHOW_CONCEPT_OCCURRENCES);
    // The expectations inside the handler run only if the dialog opens. This flag makes the test
    // fail when it does not.
    EXPECT_TRUE(listed);

    // The Ontology button opens the ontology on the view's source text.
    int ontology = -1;
    m_script.OnDialogOnce<CDisplayOntologyDlg>([&](CDisplayOntologyDlg& dlg) {
        ontology = dlg.SourceTextType;
        dlg.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*m_view, IDC_PA_ONTOLOGY);
    EXPECT_EQ(ontology, m_view->SourceTextType);
}

// The Ontology Category dialog is larger than a 1024 x 768 screen: it is
// placed with its title bar and Close on the screen, its grid fitted to it.
TEST_F(ConceptCommandsTest, TheOntologyFitsTheScreenWithItsCloseButtonOnIt)
{
    bool shown = false;
    m_script.OnDialogOnce<CDisplayOntologyDlg>([&](CDisplayOntologyDlg& dlg) {
        shown = true;
        EXPECT_EQ(LayoutProblems(dlg), std::vector<std::string>{});
        EXPECT_EQ(CaptionsThatDoNotFit(dlg), std::vector<std::string>{});
        CRect window;
        dlg.GetWindowRect(&window);
        EXPECT_GE(window.left, 0);
        EXPECT_GE(window.top, 0);
        CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/views/ontology-category-fitted.png");
        CTestScript::Click(dlg, IDCANCEL);
    });
    CTestScript::Click(*m_view, IDC_PA_ONTOLOGY);
    EXPECT_TRUE(shown);
}

// The examples of the argument structure are typed over several lines:
// Ctrl+Enter starts a line, the hint under the editor says so, Enter is OK.
TEST_F(ConceptCommandsTest, TheExamplesTakeCtrlEnterAsANewLineAndEnterAsOK)
{
    const int row = m_view->LookUpSourceWord(2, verb, 0);
    // The editor must start blank, or the text typed below would be mixed with examples already
    // stored in field 11.
    m_doc->SetSourceConceptField(2, row, 11, CString());
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([&](CAnalysisInputTextDlg& dlg) {
        CWnd* hint = dlg.GetDlgItem(CAnalysisInputTextDlg::IDC_SENSE_LABEL);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->IsWindowVisible());
        CString caption;
        hint->GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Use 'Ctrl+Enter' to enter a new line."));
        CRect client, hintRect;
        dlg.GetClientRect(&client);
        hint->GetWindowRect(&hintRect);
        dlg.ScreenToClient(&hintRect);
        CRect inside;
        inside.IntersectRect(client, hintRect);
        // The intersection equals the hint's rectangle only when the hint lies wholly inside the
        // client area. A hint ending at 210 in a client area 200 high would be cut to 200 and
        // differ.
        EXPECT_EQ(inside, hintRect);
        for (int id : {IDOK, IDCANCEL, CAnalysisInputTextDlg::IDC_TEXT}) {
            CRect other, both;
            dlg.GetDlgItem(id)->GetWindowRect(&other);
            dlg.ScreenToClient(&other);
            EXPECT_FALSE(both.IntersectRect(other, hintRect)) << id;
        }
        CTestScript::Focus(dlg, CAnalysisInputTextDlg::IDC_TEXT);
        // The key is pressed without Shift, so it types a small "a", as the expected text at the
        // end shows.
        CTestScript::PressKey(dlg, 'A');
        CTestScript::PressKey(dlg, VK_RETURN, true);
        CTestScript::PressKey(dlg, 'B');
        EXPECT_FALSE(dlg.IsEnded());
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            dlg, CTestEnvironment::OutputFolder() + u"/analysis/argument-structure-examples.png"));
        CTestScript::PressKey(dlg, VK_RETURN);
        EXPECT_TRUE(dlg.IsEnded());
    });
    // After OK in the examples dialog the argument structure is still asked for. Cancelling that
    // must not lose the examples just entered.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    RightClick(1, ID_PA_EDIT_CONCEPT_ARGUMENT_STRUCTURE);
    CString stored = m_doc->GetSourceConceptField(2, row, 11);
    // The pair is replaced before the single "\r". In the other order "a\r\nb" would become
    // "a\n\nb", with a line too many.
    stored.Replace(u"\r\n", u"\n");
    stored.Replace(u"\r", u"\n");
    EXPECT_EQ(stored, CString(u"a\nb"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
