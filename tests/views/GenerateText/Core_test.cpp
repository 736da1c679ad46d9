// The Generate Text view's core: what a translator sees when the view opens,
// the passage choice, the Setup and access-code controls, the converter timer,
// and the view leaving the idle loop when the frame replaces it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "docshared/MultipleTextsDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/StartEndBookDlg.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"
#include "tests/views/GenerateText/ViewControls.h"
#include "views/LexicalRules/LexicalRulesIds.h"

namespace {
namespace ZARN_UNITY_ID {


// A project opened by its whole path (Browse) heads its grids with its name,
// as it does when opened by name.
TEST_F(TranslationViewTest, AProjectOpenedByItsPathHeadsItsGridsWithItsName)
{
    // The copy lives in a folder beside the fixture's own, so the project can only be reached by
    // its whole path, while its file name stays English.mdb.
    const CString elsewhere = m_folder.Path() + u"-elsewhere";
    const CString path = elsewhere + u"/English.mdb";
    std::filesystem::create_directories(elsewhere.ToUtf8());
    // A folder left by an earlier run may still hold the copy. Without overwrite_existing,
    // copy_file would throw on it.
    std::filesystem::copy_file((m_folder.Path() + u"/English.mdb").ToUtf8(), path.ToUtf8(),
        std::filesystem::copy_options::overwrite_existing);
    CTranslationView* view = Open(path);
    ASSERT_NE(view, nullptr);
    // The document keeps the whole path as its language here, not the bare name. Labels built
    // straight from this value would show the path, which is what the checks below rule out.
    ASSERT_EQ(m_doc->CurrentLanguage, path);
    // Called after each step that may write the labels again, since a heading that is right on
    // opening could still turn into the path later. The argument names the step in a failure.
    auto namedByName = [&](const char* when) {
        EXPECT_EQ(ItemText(*view, IDC_TV_TARGET_LABEL), CString(u"New English")) << when;
        EXPECT_EQ(ItemText(*view, IDC_TV_SAVED_LABEL), CString(u"Saved English")) << when;
    };
    namedByName("opened");
    view->UpdateAudienceLabels(1);
    namedByName("audience chosen");
    view->OnLoadVersesWithDifferences();
    namedByName("differences loaded");
    // The order matters: first the window that shows the document, then the document, then the
    // database connections, and the folder last, when nothing here holds its file open any more.
    // The frame pointer is cleared because its window is gone.
    m_frame->DestroyWindow();
    m_frame = nullptr;
    m_doc.reset();
    CDaoDatabase::ReleaseAllConnections();
    // With an error code passed in, remove_all reports a failure there instead of throwing, so a
    // folder that cannot be deleted does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(elsewhere.ToUtf8(), ec);
}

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
    // A result of 0 means the label begins with this text. What follows the bracket is left open.
    EXPECT_TRUE(ItemText(*view, IDC_TV_ENGLISH_LABEL).Find(u"Computer's English (") == 0);
    EXPECT_EQ(view->PassageText, ItemText(*view, IDC_TV_PASSAGE_TEXT));
    EXPECT_FALSE(view->PassageText.IsEmpty());
    // At least 1, not 0: some text has to stand before the dash that joins the two ends of the
    // range.
    EXPECT_GE(view->PassageText.Find(u" - "), 1);
    // Stacked: English on top, saved target in the middle, target below.
    CRect english, saved, target;
    view->EnglishGrid.GetWindowRect(&english);
    view->SavedTargetGrid.GetWindowRect(&saved);
    view->TargetGrid.GetWindowRect(&target);
    // Screen coordinates grow downwards, so the smaller top is the higher grid.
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
    // Gives Qt the chance to deliver waiting events, paints among them, before the picture is
    // taken.
    QApplication::processEvents();
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *m_frame, CTestEnvironment::OutputFolder() + u"/views/generate-text-initial.png"));
}

TEST_F(TranslationViewTest, LeavesTheIdleLoopWhenTheFrameReplacesItMidRun)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // A run in progress: the view is the application's pending job.
    view->PassageRunning = TRUE;
    // This sets the pointer that the idle loop calls through. If closing the view left it set, the
    // next idle call would reach a destroyed object, so the test checks both that the view is gone
    // and that the pointer is null.
    CQM1PendingJob::SetPendingJob(view);
    ASSERT_EQ(Job, view);
    // Sent, not posted: the command has been handled when the call returns. The event loop then
    // runs once for whatever the command left queued.
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_CLOSE_VIEW), 0), 0);
    QApplication::processEvents();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Job, nullptr);
    EXPECT_TRUE(RunJob(1));  // nothing left to call
}

TEST_F(TranslationViewTest, TheTimerStartsTheConverterOnceWithItsArguments)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    view->ConverterProgram = u"/opt/zarn/zarn_missing_concepts_to_word";
    // Program and arguments are filled in by hand, so no export has to run first. The list is
    // emptied so that the log can show exactly one argument.
    view->ConverterArguments.RemoveAll();
    // A path holding quotes and blanks stays one argument: no shell sees it.
    view->ConverterArguments.Add(u"/tmp/My \"Ruth\" issues.txt");
    // The export sets the timer; its tick starts the program and ends it.
    view->SetTimer(1, 200);
    // The tick is sent directly, so the test does not wait out the 200 milliseconds and the
    // handler has finished when the call returns.
    view->SendMessage(WM_TIMER, 1, 0);
    // KillTimer returns FALSE when there is no such timer, so this shows that the handler stopped
    // it itself. A timer left running would start the program again at each tick.
    EXPECT_FALSE(view->KillTimer(1));  // already killed
    EXPECT_EQ(m_script.Log(),
        std::vector<CString>{u"start /opt/zarn/zarn_missing_concepts_to_word /tmp/My \"Ruth\" issues.txt"});
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // A program that cannot start: the message, and still only one try.
    m_script.SetStartProcessResult(FALSE);
    view->ConverterProgram = u"/nonexistent/zarn_missing_concepts_to_word";
    // The answer has to be waiting before the tick is sent, because the message box opens inside
    // SendMessage.
    m_script.AnswerMessageBox(IDOK);
    view->SetTimer(1, 200);
    view->SendMessage(WM_TIMER, 1, 0);
    EXPECT_FALSE(view->KillTimer(1));
    // One entry from the first half and one from this failed try: a start that fails is logged
    // too, and it is not repeated.
    EXPECT_EQ(m_script.Log().size(), 2u);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{
            u"The exported text file was not converted to a Word doc because CreateProcess failed: (2)"});
}

TEST_F(TranslationViewTest, TheHiddenControlAsksForTheMaintainerAccessCode)
{
    // Set before the view opens. The variable holds the word that the typed one is compared with,
    // and the last argument replaces any value the environment already had.
    setenv("ZARN_ACCESS_CODE", "Granite", 1);
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char16_t* typed;
        bool ok;
        std::vector<CString> messages;
    };
    // The second case differs from the first only in its capital letter, so the comparison minds
    // case. The third types the right word but cancels, which must bring no message at all.
    const Case cases[] = {
        {u"Granite", true,
            {u"That's the correct password. Now when you scan through a passage, if there's an unknown concept, "
             u"you'll be able to add it to the ontology as a user-defined word."}},
        {u"granite", true, {u"That's not the correct password."}},
        {u"Granite", false, {}},
    };
    for (const Case& c : cases) {
        // Each case compares the whole list of messages, so those of the case before must go
        // first.
        m_script.ClearMessages();
        // The prompt runs inside the click further down, so its handler has to be in place before
        // that click.
        m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& prompt) {
            EXPECT_EQ(prompt.Mode, 30);
            CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, c.typed);
            CTestScript::Click(prompt, c.ok ? IDOK : IDCANCEL);
        });
        // The cancelled case expects no message box, so no answer is queued for it.
        if (!c.messages.empty())
            m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, IDC_TV_ACCESS_CODE);
        EXPECT_EQ(m_script.MessageTexts(), c.messages) << CString(c.typed).ToUtf8();
    }
    // The environment belongs to the whole process, so tests that run later would otherwise find
    // the code still set.
    unsetenv("ZARN_ACCESS_CODE");
}

TEST_F(TranslationViewTest, TheTextButtonRefusesARangeThatEndsBeforeItStarts)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    int before[6] = {};
    // The six values are book, chapter and verse of the start, then of the end. The calls further
    // down pass the same last argument, so their results can be compared with these.
    m_doc->GetRangeReferences(&before[0], &before[1], &before[2], &before[3], &before[4], &before[5], 4);
    const CString passage = view->PassageText;

    // Ruth 1:5 - 1:1: refused in the dialog, which stays open until cancelled.
    m_script.OnDialogOnce<CStartEndBookDlg>([&](CStartEndBookDlg& dlg) {
        // The fields are set while the dialog is already open, in place of a person's choices.
        // Book 8 is Ruth.
        dlg.SourceText = EnglishBible;
        dlg.StartBook = dlg.EndBook = 8;
        dlg.StartChapter = dlg.EndChapter = 1;
        dlg.StartVerse = 5;
        dlg.EndVerse = 1;
        // Queued just before the click, because the refusal's message box opens inside it.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(dlg, IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        CTestScript::Click(dlg, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_TV_TEXT);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{
            u"The end of the passage comes before its start. Please choose an end that comes after the start."});
    // The refused range must leave no trace, neither in the view's description nor in the range
    // the document has stored.
    EXPECT_EQ(view->PassageText, passage);
    int after[6] = {};
    m_doc->GetRangeReferences(&after[0], &after[1], &after[2], &after[3], &after[4], &after[5], 4);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));

    // Ruth 1:1-5 is taken: stored, described, and the grids sized for it.
    m_script.OnDialogOnce<CStartEndBookDlg>([&](CStartEndBookDlg& dlg) {
        dlg.SourceText = EnglishBible;
        dlg.StartBook = dlg.EndBook = 8;
        dlg.StartChapter = dlg.EndChapter = 1;
        dlg.StartVerse = 1;
        dlg.EndVerse = 5;
        CTestScript::Click(dlg, IDOK);
    });
    CTestScript::Click(*view, IDC_TV_TEXT);
    EXPECT_EQ(view->SourceTextType, EnglishBible);
    EXPECT_EQ(view->PassageText, CString(u"Ruth 1:1 - Ruth 1:5"));
    CString shown;
    view->GetDlgItemText(IDC_TV_PASSAGE_TEXT, shown);
    EXPECT_EQ(shown, view->PassageText);
    // Five verses give six rows, one more than there are verses.
    EXPECT_EQ(view->TargetGrid.GetRows().GetCount(), 6);
    m_doc->GetRangeReferences(&after[0], &after[1], &after[2], &after[3], &after[4], &after[5], 4);
    EXPECT_EQ(std::vector<int>(after, after + 6), (std::vector<int>{8, 1, 1, 8, 1, 5}));
}

TEST_F(TranslationViewTest, SetupClosedWithOkArrangesTheGridsAnew)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GridCount, 3);
    // The dialog stores its string before it reports; Cancel changes nothing.
    ASSERT_TRUE(m_doc->SetTranslationSetup(u"000000000000100"));
    // The new string is already stored at this point, so a count that stays at 3 shows that the
    // view does not read the settings again when told of a Cancel (2).
    view->SendMessage(WM_TRANSLATION_SETUP_CLOSED, 2, 0);
    EXPECT_EQ(view->GridCount, 3);
    // Now the same message reports OK (1), and only this makes the view take up the stored string:
    // three grids become one and the output mode goes from 1 to 0.
    view->SendMessage(WM_TRANSLATION_SETUP_CLOSED, 1, 0);
    EXPECT_EQ(view->GridCount, 1);
    EXPECT_EQ(view->OutputMode, 0);
    EXPECT_TRUE(view->RecordComplexConceptReferences);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 320);
    EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 131179);
}

TEST_F(TranslationViewTest, EditGrammarOpensTheGrammarTreeWhenItIsThere)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // The application's dialog: the grammar tree of this project.
    CString caption;
    // The dialog is matched by its template number and handled as a plain CDialog, so this test
    // needs nothing of its class.
    m_script.OnDialogOnce(IDD_LEXICAL_RULES, [&](CDialog& d) {
        d.GetWindowText(caption);
        CTestScript::Click(d, IDOK);
    });
    CTestScript::Click(*view, IDC_TV_EDIT_GRAMMAR);
    EXPECT_EQ(caption, u"Grammar Tree");
    EXPECT_TRUE(m_script.MessageTexts().empty());
    {
        // It is the opener table's window, in the mode of the text views.
        CScriptedOpener tree(OpenerWindow::LexicalRules, IDOK);
        // While the scripted opener exists, the button reaches it instead of the real window, and
        // it records what it was passed. The braces end its life before the table's entry is
        // removed below.
        CTestScript::Click(*view, IDC_TV_EDIT_GRAMMAR);
        ASSERT_EQ(tree.Calls.size(), 1u);
        EXPECT_EQ(tree.Calls[0].doc, m_doc.get());
        EXPECT_EQ(tree.Calls[0].mode, 6);
        EXPECT_EQ(tree.Calls[0].category, 0);
    }
    // Without it the button says so instead of doing nothing.
    CWindowOpeners::Unregister(OpenerWindow::LexicalRules);
    // The button is expected to answer with a message box this time, so its answer is queued
    // before the click.
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TV_EDIT_GRAMMAR);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{CWindowOpeners::MissingMessage(OpenerWindow::LexicalRules)});
}

TEST_F(TranslationViewTest, WithoutTheBibleTheDifferencesButtonSpeaksOfTexts)
{
    // The file must go before Open(), so that the view finds no Bible while it sets itself up.
    std::remove((m_folder.Path() + u"/Bible.mdb").ToUtf8().c_str());
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    CString caption;
    view->GetDlgItemText(IDC_TV_LOAD_DIFFERENCES, caption);
    EXPECT_EQ(caption, CString(u"Load Texts that have Differences"));
}

TEST_F(TranslationViewTest, TheTextButtonOpensThePassageListInTheListModes)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // Fields two to seven of an entry are the start and end references. In the second list below,
    // 8^1^3^8^1^5 gives Ruth 1:3 - Ruth 1:5.
    ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^2^8^1^4^1^1^1|", 1));
    // This box decides what the text button opens: with it checked, the passage list comes up
    // instead of the range dialog.
    CTestScript::SetCheck(*view, IDC_TV_MULTIPLE_TEXTS, true);
    CTestScript::Click(*view, IDC_TV_TEXT);
    // The list is modeless: the click returns while its window is still open, so the test can go
    // on and examine it from outside.
    ASSERT_NE(view->MultipleTextsDialog->GetSafeHwnd(), nullptr);
    EXPECT_EQ(view->MultipleTextsDialog->Mode, 1);
    EXPECT_EQ(view->MultipleTextsDialog->Document, m_doc.get());
    // The list changed in the dialog; closing it refreshes the description.
    ASSERT_TRUE(m_doc->SetPassageList(u"4^8^1^3^8^1^5^1^1^1|", 1));
    // Unlike the Setup message, a 2 also refreshes the view here. The changed list is already
    // stored in the document, and the new description is read from it.
    view->SendMessage(WM_MULTIPLE_TEXTS_CLOSED, 2, 0);
    EXPECT_EQ(view->MultipleTextsDialog->GetSafeHwnd(), nullptr);
    EXPECT_EQ(view->PassageText.Find(u"Ruth 1:3 - Ruth 1:5"), 0);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 320);
}

TEST_F(TranslationViewTest, FontsAndHoverWindowAreMadeAgainAfterTheAudiencesChange)
{
    CTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->HoverEdit.GetSafeHwnd(), nullptr);
    // This takes the hover window down along with the fonts, so both have to be made again before
    // the view is used further.
    view->DeleteFonts();
    EXPECT_EQ(view->HoverEdit.GetSafeHwnd(), nullptr);
    EXPECT_EQ(view->TargetFont.GetSafeHandle(), nullptr);
    // A second call on the same view: OnInitialUpdate has to work on a view that is already set
    // up, not just on a new one.
    view->OnInitialUpdate();
    EXPECT_NE(view->HoverEdit.GetSafeHwnd(), nullptr);
    // The window exists again but stays hidden until there is something to show.
    EXPECT_FALSE(view->HoverEdit.IsWindowVisible());
    EXPECT_NE(view->TargetFont.GetSafeHandle(), nullptr);
    EXPECT_NE(view->ItalicTargetFont.GetSafeHandle(), nullptr);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
