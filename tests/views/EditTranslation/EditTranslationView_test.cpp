// The target text view reached through its menu command: the chapter shown,
// the grids placed, chapter steps, editing a saved text through the verse
// menu, searching and replacing, and exporting.
#include <filesystem>
#include <sqlite3.h>
#include <fstream>
#include <sstream>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "platform/afx/FileSystem.h"
#include "platform/afx/TextFile.h"
#include "platform/ui/MessageSink.h"
#include "resources/ResourceIds.h"
#include "tests/support/TreeAndRows.h"
#include "tests/views/EditTranslation/EditTranslationViewFixture.h"
#include "views/GenerateText/PrinterDlg.h"
#include "openers/WindowOpeners.h"
#include "tools/Audience/AudienceWindows.h"
#include "tools/Audience/EditTranslationSetupDlg.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/RegenerationDlg.h"
#include "views/GenerateText/TranslationSetupDlg.h"
#include "views/GenerateText/TranslationView.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "views/GenerateText/VerseGrammarCommands.h"
#include "app/OpenerRegistrations.h"
#include "docshared/ReferenceDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tools/Search/SearchForStructuresDlg.h"
#include "tools/Search/SearchWindows.h"
#include "views/AnalysisDialogs/AnalysisNotesDlg.h"

namespace {
namespace ZARN_UNITY_ID {

// Open writes setup, range and verse lines into the document first and sends the menu command
// last, so what is checked here is what the view reads while it is created. In the setup string
// the character at index 0 turns English on and those at 7 to 11 turn audiences 1 to 5 on; the
// default has 1s at 7 and 8, so two audiences are shown.
TEST_F(EditTranslationViewTest, TheMenuCommandShowsTheRangeChapterInTheChosenGrids)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_doc->CurrentViewId, 19);
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:1 - Ruth 1:5"));
    EXPECT_EQ(view->m_nRowCount, 5);
    // Rows count from 0, so row 2 is verse 3. An entry starts with the reference and a "~", here
    // nine characters, and the audiences' lines follow in audience order, parted by a line break.
    EXPECT_EQ(m_doc->TranslationVerses.GetAt(2).Left(9), CString(u"Ruth 1:3~"));
    EXPECT_GE(m_doc->TranslationVerses.GetAt(2).Find(u"|Verse |3 |first.\r\n|Verse |3 |second."), 0);
    // Audiences 1 and 2 one above the other on the 1024 x 768 test monitor.
    CRect one, two, three;
    view->m_gridTarget[0].GetWindowRect(&one);
    view->m_gridTarget[1].GetWindowRect(&two);
    view->m_gridTarget[2].GetWindowRect(&three);
    EXPECT_EQ(one.Width(), 1004);
    // Two stacked audiences share 768 - 190 = 578 pixels, 289 for each. The grid takes 271 of them
    // and 18 are left over, so the second grid starts exactly 289 below the first, as the next
    // check says.
    EXPECT_EQ(one.Height(), (768 - 190) / 2 - 18);
    EXPECT_EQ(two.top - one.top, (768 - 190) / 2);
    // The grid of an audience that is not shown is shrunk to one pixel of width, so a width of 1
    // is the sign to test for.
    EXPECT_EQ(three.Width(), 1);
    EXPECT_TRUE(view->GetDlgItem(IDC_ET_TARGET_LABEL[1])->IsWindowVisible());
    EXPECT_FALSE(view->GetDlgItem(IDC_ET_TARGET_LABEL[2])->IsWindowVisible());
    // Print Text stays hidden.
    EXPECT_FALSE(view->GetDlgItem(IDC_ET_PRINT_TEXT)->IsWindowVisible());
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/target-text/two-audiences.png"));
}

TEST_F(EditTranslationViewTest, RowsBesideEachOtherShareOneHeightAndHiddenGridsAreLeftAlone)
{
    // Audiences 1-3 with English beside them, then audience 2 hidden: its
    // grids keep the rows they had.
    CEditTranslationView* view = Open(u"10000001110000000000");
    ASSERT_NE(view, nullptr);
    // Index 8 changes from 1 to 0, which hides audience 2 while 1 and 3 stay. The heights of the
    // hidden pair are read after this step, so that only the later refresh could change them.
    view->ApplySetup(u"10000001010000000000");
    const float hiddenTarget = view->m_gridTarget[1].GetRows().GetItem(1).GetHeight();
    const float hiddenEnglish = view->m_gridEnglish[1].GetRows().GetItem(1).GetHeight();
    CString longLine;
    // Sixty words make a line of 360 stored characters, far wider than a grid column, so the row
    // of verse 2 has to grow when it is measured again.
    for (int i = 0; i < 60; ++i)
        longLine += u"|word ";
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 2, 1, longLine, FALSE);
    // Saving a verse changes the stored text only; the refresh reads the chapter again and
    // measures the rows, and the heights below are taken from that pass.
    view->RefreshText();
    const float target = view->m_gridTarget[0].GetRows().GetItem(1).GetHeight();
    EXPECT_GT(target, view->m_gridTarget[0].GetRows().GetItem(0).GetHeight());
    EXPECT_EQ(view->m_gridEnglish[0].GetRows().GetItem(1).GetHeight(), target);
    // Audience 3's pair is aligned on its own row height.
    EXPECT_EQ(view->m_gridEnglish[2].GetRows().GetItem(1).GetHeight(),
              view->m_gridTarget[2].GetRows().GetItem(1).GetHeight());
    // Open saves lines for audiences 1 and 2 only and the long line went to audience 1, so
    // audience 3's row for verse 2 stays lower. One height shared by all audiences would fail
    // here.
    EXPECT_LT(view->m_gridTarget[2].GetRows().GetItem(1).GetHeight(), target);
    EXPECT_EQ(view->m_gridTarget[1].GetRows().GetItem(1).GetHeight(), hiddenTarget);
    EXPECT_EQ(view->m_gridEnglish[1].GetRows().GetItem(1).GetHeight(), hiddenEnglish);
}

// The Computer's English rows carry the "~" after their reference as the
// target rows do: each audience's line is labelled with the reference, its
// annotation is not shown, and the row is measured as its line needs.
TEST_F(EditTranslationViewTest, TheComputersEnglishRowsAreLabelledAndMeasuredAsTheTargetRows)
{
    CEditTranslationView* view = Open(u"10000001100000000000");
    ASSERT_NE(view, nullptr);
    CString annotation;
    // Sixty repeats give 420 characters behind the "~!~" mark. If the annotation were counted in
    // the measuring, the row of verse 1 would come out several lines high instead of one.
    for (int i = 0; i < 60; ++i)
        annotation += u"[N_sg] ";
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 1, 1, u"|Short.~!~" + annotation, FALSE);
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 1, 2, u"|Also |short.", FALSE);
    view->RefreshText();
    const CString english = m_doc->TranslationEnglishVerses.GetAt(0);
    EXPECT_EQ(english.Left(9), CString(u"Ruth 1:1~")) << english.ToUtf8();
    // Mid(9) drops "Ruth 1:1~", nine characters, before the audience's line is picked. Without
    // that the reference would be read as part of the first line. The audience number counts from
    // 1, while the grid arrays count from 0.
    EXPECT_EQ(CQM1Doc::GetAudienceLine(english.Mid(9), 2), CString(u"Also short."));
    // One line each, the annotation not counted, each pair at one height.
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const CString line = n == 0 ? u"Short." : u"Also short.";
        // A pair of grids gets the larger of the two heights that its line needs in the English
        // and in the target grid. The expected value comes from the view's own measuring
        // functions, so the exact comparison of floats holds whatever fonts are in use.
        const float expected = static_cast<float>(std::max(view->GetEnglishRowHeight(u"Ruth 1:1", line),
                                                           view->GetTargetRowHeight(u"Ruth 1:1", line)));
        EXPECT_EQ(view->m_gridEnglish[n].GetRows().GetItem(0).GetHeight(), expected);
        EXPECT_EQ(view->m_gridTarget[n].GetRows().GetItem(0).GetHeight(), expected);
    }
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() +
                                                       u"/target-text/computers-english-labels.png"));
}

TEST_F(EditTranslationViewTest, TheWordComparisonIsReadOncePerChapterAndKeepsASearchHit)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    int lookups = 0;
    // The lookup is a static member shared by all dialogs of the class. The replacement refers to
    // the local counter, so the earlier function is put back at the end of the test, before that
    // counter goes out of scope.
    const CTLSentenceDlg::WordVerseLookup before = CTLSentenceDlg::FindWordVerse;
    CTLSentenceDlg::FindWordVerse = [&](CQM1Doc*, int type, int book, int chapter, int verse, int, CString& english,
                                        CString& target) {
        ++lookups;
        // One number checks three arguments: 4 * 10000 + 8 * 100 + 1 = 40801 stands for Bible 4,
        // book 8 and chapter 1. The verse is left out, as it changes from call to call.
        EXPECT_EQ(type * 10000 + book * 100 + chapter, 40801);
        english = u"In the days";
        target = verse == 2 ? CString(u"Verse 2 last.") : CString(u"Verse 1 first.");
        // Verses 1 and 2 report 0 with a text to compare, verses 3 to 5 report 4. All five are
        // asked for once, which gives the count of five lookups below.
        return verse <= 2 ? 0 : 4;
    };
    // The box is cleared first so that the click turns the comparison on, whatever state the view
    // took over from the document.
    view->CheckDlgButton(IDC_ET_COMPARE_WORD, BST_UNCHECKED);
    CTestScript::Click(*view, IDC_ET_COMPARE_WORD);
    EXPECT_EQ(m_doc->GetFlagProperty(5), 1);
    EXPECT_EQ(lookups, 5);
    // "|Verse |2 |first." against "Verse 2 last.": the differing letters of
    // "first" in the stored line, marks counted.
    ASSERT_EQ(view->m_wordDifference.size(), 5u);
    EXPECT_EQ(view->m_wordDifference[0], std::make_pair(-1, -1));
    // In "|Verse |2 |first." the f is at index 11 and the r at 13. "first." and "last." end alike
    // in "st.", so only "fir" differs, and both ends of the pair are inclusive. Verse 1 matches
    // its text, which gives -1 and -1.
    EXPECT_EQ(view->m_wordDifference[1].first, 11);
    EXPECT_EQ(view->m_wordDifference[1].second, 13);
    // Painting reads nothing again, and a search hit stays where it was.
    view->m_nHitRow = 3;
    // The hit is set by hand in the view's fields, without a search. A redraw that ran the
    // comparison again would raise the lookup count, and one that reset the highlight would lose
    // the start value 1.
    view->m_nHitGrid = 1;
    view->m_nHitStart = 1;
    view->m_nHitEnd = 4;
    view->RedrawGrids();
    QApplication::processEvents();
    EXPECT_EQ(lookups, 5);
    EXPECT_EQ(view->m_nHitStart, 1);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/target-text/word-comparison.png"));
    CTLSentenceDlg::FindWordVerse = before;
}

TEST_F(EditTranslationViewTest, PrintTextGoesToAPdfFileInEitherLayoutAndSaysWhyFiveAudiencesPrintNothing)
{
    struct Print {
        const char16_t* setup;
        const char16_t* file;
        int pauses;  // two-byte letters: a pause after each page and, in columns, each verse
    };
    // The first setup shows audience 1 alone and prints running text; the second shows English and
    // two audiences and prints columns. Only the second is given the font type that pauses, and
    // its five verses on one page account for the count of 5.
    const Print prints[] = {
        {u"00000001000000000000", u"running.pdf", 0},
        {u"10000001100000000000", u"columns.pdf", 5},
    };
    for (const Print& p : prints) {
        CEditTranslationView* view = Open(p.setup);
        ASSERT_NE(view, nullptr);
        m_doc->SortingUnicodeFontType = p.pauses > 0 ? 1 : 0;
        int pauses = 0;
        // The replacement counts the calls and returns at once, so the five pauses of 2000
        // milliseconds do not cost the test ten seconds. It refers to a local counter, which is
        // why it is cleared again before the round ends.
        CEditTranslationView::PrintPause = [&](int milliseconds) {
            EXPECT_EQ(milliseconds, 2000);
            ++pauses;
        };
        // The hidden button's command, shown here to be pressed.
        view->GetDlgItem(IDC_ET_PRINT_TEXT)->ShowWindow(SW_SHOW);
        // The handler is set before the button is clicked, since the dialog runs inside that
        // click. Its body presses OK twice: the first press has no audience chosen and must leave
        // the dialog open, the second is accepted.
        m_script.OnDialogOnce<CPrinterDlg>([&](CPrinterDlg& dlg) {
            EXPECT_TRUE(dlg.PrintMode);
            // Printing checks the choices as exporting does: an audience first.
            for (int id : {IDC_PD_AUDIENCE1, IDC_PD_ROW_PER_SENTENCE, IDC_PD_NOTES_COLUMN, IDC_PD_FOOTNOTE_WORD})
                EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
            m_script.AnswerMessageBox(IDOK);
            CTestScript::Click(dlg, IDOK);
            EXPECT_TRUE(dlg.IsWindowVisible());
            EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Please select at least one audience."});
            // The message about the audience has been checked, so it is dropped here; after the
            // print the list of messages can then be expected to be empty.
            m_script.ClearMessages();
            CTestScript::SetCheck(dlg, IDC_PD_AUDIENCE1, true);
            CTestScript::Click(dlg, IDOK);
        });
        const CString pdf = m_folder.Path() + u"/" + p.file;
        m_script.AnswerFileDialog(pdf);
        CTestScript::Click(*view, IDC_ET_PRINT_TEXT);
        EXPECT_TRUE(m_script.MessageTexts().empty()) << CString(p.file).ToUtf8();
        EXPECT_TRUE(AfxFileExists(pdf));
        EXPECT_EQ(view->m_lastPrintPages, 1);
        EXPECT_EQ(pauses, p.pauses);
        CEditTranslationView::PrintPause = nullptr;
        // Each round needs a project of its own, because Open starts a new frame and document. The
        // window goes first, as its view works on the document, and the pointer is cleared so that
        // nothing reaches for the destroyed frame.
        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
    }
    CEditTranslationView* view = Open(u"00000001111100000000");
    ASSERT_NE(view, nullptr);
    const CString five = u"Nothing is printed while five audiences are shown.  Please show at most four audiences "
                         u"(Setup), and then print this text.";
    m_script.AnswerMessageBox(five, IDOK);
    view->GetDlgItem(IDC_ET_PRINT_TEXT)->ShowWindow(SW_SHOW);
    // The list of dialogs still holds the printer dialogs of the two rounds above, so the number
    // before the click is kept and compared instead of expecting an empty list.
    const std::size_t dialogs = m_script.DialogsShown().size();
    CTestScript::Click(*view, IDC_ET_PRINT_TEXT);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{five});
    EXPECT_EQ(m_script.DialogsShown().size(), dialogs);
}

TEST(EditTranslationPrint, WordMarksAreTakenOut)
{
    // A bar counts as a word mark only at the start of the text or after a space. In the next
    // check the bar in "a|b" stands between letters and stays, while the one before "c" follows a
    // space and goes.
    EXPECT_EQ(CEditTranslationView::RemoveWordMarks(u"|Naomi |went |home."), CString(u"Naomi went home."));
    EXPECT_EQ(CEditTranslationView::RemoveWordMarks(u"a|b |c"), CString(u"a|b c"));
}

TEST_F(EditTranslationViewTest, AnAudienceChangeShowsTheRangeAgainAtOnce)
{
    CEditTranslationView* view = Open(u"00000001000000000000", {kRuth, 1, 20, kRuth, 2, 3});
    ASSERT_NE(view, nullptr);
    // The step to chapter 2 puts the view away from the start of its range, so the caption and the
    // single row checked later can only come from a fresh start at Ruth 1:5.
    CTestScript::Click(*view, IDC_ET_NEXT_CHAPTER);
    ASSERT_EQ(view->m_nChapter, 2);
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 5, 1, u"|Changed |for |the |new |audience.", FALSE);
    // This changes the range in the document only; the view goes on showing chapter 2 until the
    // notification below reaches it.
    m_doc->SetRangeReferences(kRuth, 1, 5, kRuth, 1, 5, kBible);
    // Apply in the audience sheet: the document refreshes the view itself,
    // without waiting for a paint.
    const int audience = 2;
    // The audience is handed over by address, so the variable has to live through the call, which
    // it does because the call returns when the work is done. No events are processed between here
    // and the checks, so a refresh put off until painting would fail them.
    EXPECT_TRUE(m_doc->OnCmdMsg(CQM1Doc::AudienceSheetNotification, 7, const_cast<int*>(&audience), nullptr));
    EXPECT_EQ(m_doc->CurrentAudience, 2);
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:5 - Ruth 1:5"));
    EXPECT_EQ(view->m_nRowCount, 1);
    EXPECT_GE(m_doc->TranslationVerses.GetAt(0).Find(u"|Changed |for"), 0);
    EXPECT_NE(view->m_fontTarget.GetSafeHandle(), nullptr);
}

TEST_F(EditTranslationViewTest, ChapterStepsWrapWithinTheRange)
{
    CEditTranslationView* view = Open(u"00000001000000000000", {kRuth, 1, 20, kRuth, 2, 3});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_nRowCount, 3);  // Ruth 1:20-22
    struct Step {
        int button, chapter, rows;
        const char16_t* firstRow;
    };
    // The range covers Ruth 1:20-22 and 2:1-3, three rows in each chapter, so the row count alone
    // would not tell them apart and the first reference is checked too. With two chapters, two
    // steps in either direction come back to the start, which exercises the wrap both ways.
    const Step steps[] = {
        {IDC_ET_NEXT_CHAPTER, 2, 3, u"Ruth 2:1~"},
        {IDC_ET_NEXT_CHAPTER, 1, 3, u"Ruth 1:20~"},
        {IDC_ET_PREVIOUS_CHAPTER, 2, 3, u"Ruth 2:1~"},
        {IDC_ET_PREVIOUS_CHAPTER, 1, 3, u"Ruth 1:20~"},
    };
    for (const Step& s : steps) {
        CTestScript::Click(*view, s.button);
        EXPECT_EQ(view->m_nChapter, s.chapter) << s.button;
        EXPECT_EQ(view->m_nRowCount, s.rows) << s.button;
        EXPECT_EQ(m_doc->TranslationVerses.GetAt(0).Find(s.firstRow), 0) << CString(s.firstRow).ToUtf8();
    }
}

TEST_F(EditTranslationViewTest, MultipleTextsStepThroughTheIncludedPassagesAndWrapRound)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // Three passages, the second one left out; the last has a two-digit
    // audience field, which the include flag is not read from.
    m_doc->SetPassageList(u"4^8^1^2^8^1^3^1^1^1|4^8^1^4^8^1^4^2^0^1|4^8^1^5^8^2^1^2^1^10|", 1);
    // The passage list must be stored before the switch is clicked, because the click loads the
    // first included passage. The include flag is the field before the last: 1 for the first and
    // third passage, 0 for the second.
    CTestScript::Click(*view, IDC_ET_MULTIPLE_TEXTS);
    EXPECT_EQ(m_doc->GetTranslationText(), 1);
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:2 - Ruth 1:3"));
    EXPECT_EQ(view->m_nRowCount, 2);
    struct Step {
        int button;
        const char16_t* caption;
        int chapter, rows;
    };
    // The third passage runs from Ruth 1:5 to 2:1, so it takes two steps: verses 5 to 22 give 18
    // rows, then chapter 2 gives one. A step back from the first passage lands on the last chapter
    // of the last included passage, not on its first.
    const Step steps[] = {
        {IDC_ET_NEXT_CHAPTER, u"Ruth 1:5 - Ruth 2:1", 1, 18},
        {IDC_ET_NEXT_CHAPTER, u"Ruth 1:5 - Ruth 2:1", 2, 1},
        {IDC_ET_NEXT_CHAPTER, u"Ruth 1:2 - Ruth 1:3", 1, 2},
        {IDC_ET_PREVIOUS_CHAPTER, u"Ruth 1:5 - Ruth 2:1", 2, 1},
    };
    for (const Step& st : steps) {
        CTestScript::Click(*view, st.button);
        EXPECT_EQ(view->m_strCaption, CString(st.caption)) << st.button;
        EXPECT_EQ(view->m_nChapter, st.chapter);
        EXPECT_EQ(view->m_nRowCount, st.rows);
    }
    // Off again: the project's range from its start.
    CTestScript::Click(*view, IDC_ET_MULTIPLE_TEXTS);
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:1 - Ruth 1:5"));
    EXPECT_EQ(m_doc->GetTranslationText(), 0);

    // No passage included: nothing to show, and the steps change nothing.
    m_doc->SetPassageList(u"4^8^1^4^8^1^4^2^0^1|", 1);
    CTestScript::Click(*view, IDC_ET_MULTIPLE_TEXTS);
    EXPECT_EQ(view->m_strCaption, CString(u"No Texts have been selected."));
    EXPECT_EQ(view->m_nRowCount, 0);
    CTestScript::Click(*view, IDC_ET_NEXT_CHAPTER);
    // A book of -1 marks that no passage is loaded. The chapter step has to leave it alone, as
    // there is no range to step through.
    EXPECT_EQ(view->m_nBook, -1);
}

TEST_F(EditTranslationViewTest, SetupAndTheAnnotatedSwitchShowTheSameChapterAgain)
{
    // The setup dialog is opened through the registered openers, so they are registered before the
    // button is pressed. The registry outlives the test, and the entries are taken out again at
    // its end.
    RegisterAudienceWindows();
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    CTestScript::Click(*view, IDC_ET_NEXT_CHAPTER);
    CTestScript::Click(*view, IDC_ET_NEXT_CHAPTER);  // round to Ruth 1 again
    // Audience 2 is switched off and the wide screen on in one visit to the dialog. The view has
    // to take over both and still show the same five verses.
    m_script.OnDialogOnce(IDD_EDIT_TRANSLATION_SETUP, [](CDialog& d) {
        CTestScript::SetCheck(d, IDC_ETS_AUDIENCE2, false);
        CTestScript::Click(d, IDC_ETS_WIDE_SCREEN);
        CTestScript::Click(d, IDOK);
    });
    CTestScript::Click(*view, IDC_ET_SETUP);
    EXPECT_TRUE(view->m_bWideScreen);
    EXPECT_FALSE(view->m_bShowAudience[1]);
    EXPECT_EQ(view->m_nAudienceCount, 1);
    EXPECT_EQ(view->m_nRowCount, 5);
    CRect two;
    view->m_gridTarget[1].GetWindowRect(&two);
    EXPECT_EQ(two.Width(), 1);

    // The part behind "~!~" is stored with the line in any case; the annotated switch decides
    // whether the row shows it. Only verse 2 gets one, so verse 3 can serve as the plain row in
    // the height comparison below.
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 2, 1, u"|Verse |2 |first.~!~(NP verse_two)", FALSE);
    CTestScript::Click(*view, IDC_ET_ANNOTATED);
    EXPECT_EQ(m_doc->GetFlagProperty(4), 1);
    EXPECT_GE(m_doc->TranslationVerses.GetAt(1).Find(u"~!~(NP verse_two)"), 0);
    // The annotation takes a line of its own in the row.
    const float annotated = view->m_gridTarget[0].GetRows().GetItem(1).GetHeight();
    const float plain = view->m_gridTarget[0].GetRows().GetItem(2).GetHeight();
    EXPECT_GT(annotated, plain);
    // The view is built again from the document, so the switch being on here shows that it was
    // stored in flag property 4 and not only kept in the old view.
    CEditTranslationView* again = ShowView();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->m_bAnnotated);
    EXPECT_EQ(again->IsDlgButtonChecked(IDC_ET_ANNOTATED), BST_CHECKED);
    CWindowOpeners::Unregister(OpenerWindow::EditTranslationSetup);
    CWindowOpeners::Unregister(OpenerWindow::About);
    CWindowOpeners::Unregister(OpenerWindow::ComparisonDetails);
}

TEST_F(EditTranslationViewTest, TheWideScreenAndTheGenerationsCooccurrenceSwitchAreApart)
{
    RegisterAudienceWindows();
    CEditTranslationView* view = Open(u"00000001100000000000");
    ASSERT_NE(view, nullptr);
    // The view is asked for anew at each call, because the menu command replaces it between the
    // two uses of this function. A pointer captured once would refer to the earlier view.
    auto chooseScreen = [&](int button) {
        m_script.OnDialogOnce(IDD_EDIT_TRANSLATION_SETUP, [button](CDialog& d) {
            CTestScript::Click(d, button);
            CTestScript::Click(d, IDOK);
        });
        CTestScript::Click(*View(), IDC_ET_SETUP);
    };
    chooseScreen(IDC_ETS_WIDE_SCREEN);
    EXPECT_TRUE(View()->m_bWideScreen);
    // The wide screen is kept apart from the setup string, which therefore comes back character
    // for character as it was opened.
    EXPECT_EQ(m_doc->GetTranslationSetup(), CString(u"00000001100000000000"));

    // Generate Text's setup records cooccurrences: position 4 only.
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_GENERATE_TEXT), 0), 0);
    QApplication::processEvents();
    auto* generate = dynamic_cast<CTranslationView*>(m_frame->GetActiveView());
    ASSERT_NE(generate, nullptr);
    CTestScript::Click(*generate, IDC_TV_SETUP);
    // The click returns with this setup dialog still open, so its buttons are pressed directly
    // here and not from a script handler, and the events are processed after OK.
    ASSERT_TRUE(generate->SetupDialog->GetSafeHwnd());
    EXPECT_FALSE(static_cast<CButton*>(generate->SetupDialog->GetDlgItem(IDC_TS_RECORD_COOCCURRENCES))->GetCheck());
    CTestScript::Click(*generate->SetupDialog, IDC_TS_RECORD_COOCCURRENCES);
    CTestScript::Click(*generate->SetupDialog, IDOK);
    QApplication::processEvents();
    // Index 4 of the setup string is the switch for recording cooccurrences. Turning it on must
    // not touch the wide screen, and choosing the standard screen later must not turn it off
    // again.
    EXPECT_EQ(m_doc->GetTranslationSetup().Mid(4, 1), CString(u"1"));
    EXPECT_TRUE(m_doc->GetTargetTextWideScreen());

    // Back in the target text: still wide; the standard screen leaves the switch on.
    view = ShowView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_bWideScreen);
    chooseScreen(IDC_ETS_STANDARD_SCREEN);
    EXPECT_FALSE(View()->m_bWideScreen);
    EXPECT_EQ(m_doc->GetTranslationSetup().Mid(4, 1), CString(u"1"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(EditTranslationViewTest, ScreensForOneAndFiveAudiencesWideAndRightToLeft)
{
    struct Screen {
        const char16_t* setup;
        const char16_t* picture;
        BOOL rightToLeft, wide;
    };
    const Screen screens[] = {
        {u"00000001000000000000", u"one-audience.png", FALSE, FALSE},
        {u"00000001111100000000", u"five-audiences.png", FALSE, FALSE},
        {u"10000001100000000000", u"wide-screen-english.png", FALSE, TRUE},
        {u"00000001000000000000", u"right-to-left.png", TRUE, FALSE},
    };
    for (const Screen& sc : screens) {
        CEditTranslationView* view = Open(sc.setup);
        ASSERT_NE(view, nullptr);
        if (sc.wide) {
            // The wide screen is stored in the document after the view was opened, so the view is
            // shown again to pick it up. The right to left case below works the same way.
            ASSERT_TRUE(m_doc->SetTargetTextWideScreen(TRUE));
            view = ShowView();
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->m_bWideScreen);
        }
        if (sc.rightToLeft) {
            m_doc->RightToLeft = TRUE;
            m_doc->SaveTargetVerse(kBible, kRuth, 1, 1, 1, u"|\u05D5\u05B7\u05D9\u05B0\u05D4\u05B4\u05D9 |\u05D1\u05B4\u05BC\u05D9\u05DE\u05B5\u05D9", FALSE);
            view = ShowView();
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->m_bRightToLeft);
        }
        // The note gives verse 2 a comment, so each picture also has a row with a comment. Notes
        // are kept apart from the verse lines, so the texts have to be refreshed to show it.
        m_doc->SaveVerseNote(kRuth, 1, 2, TRUE, u"Check the name.", CString());
        view->RefreshText();
        QApplication::processEvents();
        // The form scrolls over its controls only, and they fit the frame.
        CRect client;
        view->GetParentFrame()->GetClientRect(&client);
        // The size over which the form scrolls is compared with the frame's client area in both
        // directions; a control placed beyond it would raise the total size and bring up scroll
        // bars.
        EXPECT_LE(view->GetTotalSize().cx, client.Width()) << CString(sc.picture).ToUtf8();
        EXPECT_LE(view->GetTotalSize().cy, client.Height()) << CString(sc.picture).ToUtf8();
        EXPECT_TRUE(CTestScript::SaveScreenshot(*view, CTestEnvironment::OutputFolder() + u"/target-text/" + sc.picture));
        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
    }
}

TEST_F(EditTranslationViewTest, TheVerseMenuEditsTheSavedTextOfThePressedRowAndAudience)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // Without a pressed row there is no verse to act on.
    view->SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(10, 10));
    EXPECT_TRUE(m_script.MenusShown().empty());

    CString shownText;
    // Row 2 of grid 1 must open verse 3 for audience 2, as rows and grids count from 0 and verses
    // and audiences from 1. The old text is kept for a check after the dialog has closed, then OK
    // saves the new one.
    m_script.OnDialog<CTLSentenceDlg>([&](CTLSentenceDlg& dlg) {
        EXPECT_EQ(dlg.Mode, EditSavedVerse);
        EXPECT_EQ(dlg.Verse, 3);
        EXPECT_EQ(dlg.Audience, 2);
        dlg.TextBox.GetWindowText(shownText);
        dlg.TextBox.SetWindowText(u"|Naomi |stayed.");
        CTestScript::Click(dlg, IDOK);
    });
    // The menu's answer has to be queued before the right click, because the menu and the command
    // chosen from it run to their end inside that call.
    m_script.AnswerContextMenu(ID_ET_EDIT_SAVED_TEXT);
    RightClickRow(*view, 1, 2);
    ASSERT_EQ(m_script.MenusShown().size(), 1u);
    // Without a comment there is none to clear; without a Word document
    // setting for Ruth there is no Word translation to show.
    for (const AfxMenuChoice& item : m_script.MenusShown()[0])
        EXPECT_EQ(item.enabled, item.id != ID_ET_CLEAR_COMMENT && item.id != ID_ET_WORD_TRANSLATION) << item.id;
    EXPECT_EQ(shownText, CString(u"|Verse |3 |second."));
    EXPECT_EQ(SavedLine(3, 2), CString(u"|Naomi |stayed."));
    // Both audiences' lines are stored in one verse entry, so changing one rewrites text next to
    // the other. Audience 1's line must come through unchanged.
    EXPECT_EQ(SavedLine(3, 1), CString(u"|Verse |3 |first."));
    EXPECT_GE(m_doc->TranslationVerses.GetAt(2).Find(u"|Naomi |stayed."), 0);

    // A view opened anew shows the same.
    CEditTranslationView* again = ShowView();
    ASSERT_NE(again, nullptr);
    // The line break in front of the text shows that it stands on audience 2's line of the entry
    // and has not taken the place of audience 1's.
    EXPECT_GE(m_doc->TranslationVerses.GetAt(2).Find(u"\r\n|Naomi |stayed."), 0);
}

// The verses are edited through the row's menu only: a double click and
// typing on a row open no entry box over it, and nothing is stored.
TEST_F(EditTranslationViewTest, ADoubleClickOrTypingOnAVerseRowOpensNoEntry)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    CDataGrid* grid = view->m_gridTarget[0].GetGrid();
    ASSERT_NE(grid, nullptr);
    const CString before = grid->GetCellValue(2, 0);
    QWidget* client = DataGridClient(*grid);
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(view->m_gridTarget[0].GetCells().GetItem(2, 0).GetRect(2, &l, &t, &r, &b));
    const QPointF at(l + 10, (t + b) / 2);
    // These are the four mouse events of a real double click, sent to the grid's inner widget,
    // which is where the mouse arrives. After a release the button state is empty, as Qt reports
    // it.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
             QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, client->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    }
    EXPECT_FALSE(grid->IsEditing());
    for (const QString& text : {QStringLiteral("M"), QStringLiteral("r")}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, text);
        // Typed keys go to the grid widget itself and not to its inner client, which got the mouse
        // events above.
        QApplication::sendEvent(DataGridWidget(*grid), &key);
    }
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->GetCellValue(2, 0), before);
    EXPECT_EQ(SavedLine(3, 1), CString(u"|Verse |3 |first."));
    // A press of any button takes the row for the verse menu.
    auto press = [&](int n, Qt::MouseButton button) {
        float left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_TRUE(view->m_gridTarget[n].GetCells().GetItem(3, 0).GetRect(2, &left, &top, &right, &bottom));
        QWidget* on = DataGridClient(*view->m_gridTarget[n].GetGrid());
        const QPointF p(left + 10, (top + bottom) / 2);
        QMouseEvent e(QEvent::MouseButtonPress, p, on->mapToGlobal(p), button, button, Qt::NoModifier);
        QApplication::sendEvent(on, &e);
        QMouseEvent up(QEvent::MouseButtonRelease, p, on->mapToGlobal(p), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(on, &up);
    };
    press(0, Qt::RightButton);
    EXPECT_EQ(view->m_nPressedGrid, 0);
    press(1, Qt::MiddleButton);
    EXPECT_EQ(view->m_nPressedGrid, 1);
}

// A line break pasted into one audience's line would be stored as two
// lines, the second over the next audience's: it is refused.
TEST_F(EditTranslationViewTest, EditingTheSavedTextRefusesALineBreak)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // Both lines are kept because a break in audience 2's text would push "|stayed." onto the line
    // of audience 3. The checks at the end compare both with their earlier values.
    const CString second = SavedLine(3, 2), third = SavedLine(3, 3);
    m_script.OnDialogOnce<CTLSentenceDlg>([&](CTLSentenceDlg& dlg) {
        dlg.TextBox.SetWindowText(u"|Naomi\r\n|stayed.");
        // OK is refused and leaves the dialog open, so Cancel is needed to close it. The single
        // message expected below shows that the text was refused once and that cancelling asks
        // nothing.
        CTestScript::Click(dlg, IDOK);
        CTestScript::Click(dlg, IDCANCEL);
    });
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerContextMenu(ID_ET_EDIT_SAVED_TEXT);
    RightClickRow(*view, 1, 2);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"A target text may not contain a line break.  Please change the text."});
    EXPECT_EQ(SavedLine(3, 2), second);
    EXPECT_EQ(SavedLine(3, 3), third);
}

// Once a verse was pressed, a right click elsewhere (an English grid, the
// form) opens no verse menu: there is no verse of a target grid there.
TEST_F(EditTranslationViewTest, TheVerseMenuOpensOnlyOnTheTargetGridRowPressed)
{
    CEditTranslationView* view = Open(u"10000001100000000000");
    ASSERT_NE(view, nullptr);
    // The right clicks further down are to land on English grids that can be seen; on a hidden
    // grid they would prove nothing.
    ASSERT_TRUE(view->m_gridEnglish[0].IsWindowVisible());
    // An answer of 0 picks no command, so this menu only opens and closes, and it leaves the view
    // with a pressed row behind it. That is the state in which a later click elsewhere could
    // wrongly open the menu again.
    m_script.AnswerContextMenu(0);
    RightClickRow(*view, 1, 2);
    ASSERT_EQ(m_script.MenusShown().size(), 1u);
    EXPECT_EQ(view->m_nMenuAudience, 2);

    for (int n : {0, 1})
        RightClickGridRow(view->m_gridEnglish[n], 3);
    QWidget* form = view->GetWidget();
    const QPoint at(4, 4);
    QContextMenuEvent onForm(QContextMenuEvent::Mouse, at, form->mapToGlobal(at));
    QApplication::sendEvent(form, &onForm);
    QApplication::processEvents();
    EXPECT_EQ(m_script.MenusShown().size(), 1u);
    // The count of menus staying at 1 shows that none was opened by the three clicks, and -1 shows
    // that the audience of the earlier menu was forgotten, so no command can act on it.
    EXPECT_EQ(view->m_nMenuAudience, -1);
    // Passage list 2 holds the Problem Texts. It is emptied so that the entry added below is the
    // only one and can be compared whole.
    m_doc->SetPassageList(CString(), 2);

    // A press on audience 1's grid opens it there, for that row.
    m_script.AnswerContextMenu(ID_ET_ADD_TO_PROBLEM_TEXTS);
    m_script.AnswerMessageBox(u"Do you want to add this verse to the Problem Texts? Ruth 1:4", IDYES);
    RightClickRow(*view, 0, 3);
    EXPECT_EQ(m_script.MenusShown().size(), 2u);
    // The entry reads Bible 4, then book 8, chapter 1, verse 4 as both start and end. The last
    // field is the audience, 1 here because grid 0 was pressed.
    EXPECT_EQ(m_doc->GetPassageList(2), CString(u"4^8^1^4^8^1^4^1^1^1|"));
}

TEST_F(EditTranslationViewTest, TheVerseMenuCommentsAndProblemTextsActOnThePressedRow)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->SetPassageList(CString(), 2);
    // The press on row 3 of grid 2 picks Ruth 1:4 and audience 2, wherever
    // the last load started.
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& dialog) {
        EXPECT_EQ(dialog.Mode, 4);
        CTestScript::SetText(dialog, IDC_THIRD_TEXT, u"  Check the name.");
        CTestScript::Click(dialog, IDOK);
    });
    m_script.AnswerContextMenu(ID_ET_ADD_COMMENT);
    RightClickRow(*view, 1, 3);
    CString notes, fonts;
    m_doc->GetVerseNotes(kRuth, 1, 4, TRUE, notes, fonts);
    EXPECT_NE(notes.Find(u"Check the name."), -1);

    // Now it can be cleared; the Problem Texts get their first entry.
    m_script.AnswerContextMenu(ID_ET_ADD_TO_PROBLEM_TEXTS);
    m_script.AnswerMessageBox(u"Do you want to add this verse to the Problem Texts? Ruth 1:4", IDYES);
    RightClickRow(*view, 1, 3);
    ASSERT_EQ(m_script.MenusShown().size(), 2u);
    // Each right click adds one menu to the list, so index 1 is the second one, opened after the
    // comment was saved. The entry that clears a comment was greyed before and must be enabled
    // now.
    for (const AfxMenuChoice& item : m_script.MenusShown()[1]) {
        if (item.id == ID_ET_CLEAR_COMMENT) {
            EXPECT_TRUE(item.enabled);
        }
    }
    m_script.AnswerContextMenu(ID_ET_ADD_TO_PROBLEM_TEXTS);
    m_script.AnswerMessageBox(u"Do you want to add this verse to the Problem Texts? Ruth 1:1", IDYES);
    RightClickRow(*view, 0, 0);
    // Entries are added at the end in the order they were chosen: Ruth 1:4 from audience 2, then
    // Ruth 1:1 from audience 1. The eighth field runs 1, 2 over these two entries.
    EXPECT_EQ(m_doc->GetPassageList(2), CString(u"4^8^1^4^8^1^4^1^1^2|4^8^1^1^8^1^1^2^1^1|"));

    m_script.AnswerContextMenu(ID_ET_CLEAR_COMMENT);
    m_script.AnswerMessageBox(u"Are you sure that you want to clear the comment for this verse?", IDYES);
    RightClickRow(*view, 1, 3);
    m_doc->GetVerseNotes(kRuth, 1, 4, TRUE, notes, fonts);
    EXPECT_EQ(notes.Trim(), CString());
}

// A verse's reference is underlined as soon as it has a comment, in every
// target grid (here the comment is added from audience 2's): the first grid
// shows at once what it shows after the chapter is loaded again.
TEST_F(EditTranslationViewTest, ANewCommentUnderlinesTheReferenceAtOnce)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    QWidget* client = DataGridClient(*view->m_gridTarget[0].GetGrid());
    // Waiting paint events are handled first, so that the picture shows the grid after its last
    // change and not the state before it.
    const auto shot = [&] {
        QApplication::processEvents();
        return client->grab().toImage();
    };
    const QImage before = shot();
    m_script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& dialog) {
        CTestScript::SetText(dialog, IDC_THIRD_TEXT, u"  Check the name.");
        CTestScript::Click(dialog, IDOK);
    });
    m_script.AnswerContextMenu(ID_ET_ADD_COMMENT);
    RightClickRow(*view, 1, 1);
    const QImage added = shot();
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        view->m_gridTarget[0], CTestEnvironment::OutputFolder() + u"/edittranslation/comment-underlined.png"));
    // Loading the chapter again gives the reference picture. The first check shows that adding the
    // comment changed the grid at all, the second that nothing was left for a reload to draw.
    view->ReloadLoadedChapter();
    const QImage reloaded = shot();
    EXPECT_NE(added, before);
    EXPECT_EQ(added, reloaded);
}

// A verse's comment stands above its row where there is room in the view;
// the first rows have none, and theirs stands below the row, where it can
// be read.
TEST_F(EditTranslationViewTest, TheCommentPopUpStandsAboveTheVerseInTheViewsCoordinates)
{
    CEditTranslationView* view = Open(u"00000001100000000000", {kRuth, 1, 1, kRuth, 1, 22});
    ASSERT_NE(view, nullptr);
    // Five verse rows exist and 22 are added, 27 in all: the 17 missing from chapter 1 and the
    // first five of chapter 2. The chapter is then loaded again, as the view was opened before
    // they were there.
    AddRowsThroughChapter2();
    view->ReloadLoadedChapter();
    m_doc->SaveVerseNote(kRuth, 1, 1, TRUE, u"Naomi's family came from Bethlehem.", CString());
    m_doc->SaveVerseNote(kRuth, 1, 9, TRUE, u"Check the name.", CString());
    QWidget* client = DataGridClient(*view->m_gridTarget[0].GetGrid());
    struct Cell {
        int left, top, bottom;
    };
    // Moves the pointer over a row, 20 pixels in from its left edge, without a button held. It
    // hands back the cell's edges in the grid's own coordinates, so the checks add the grid's
    // position in the view to them.
    const auto moveTo = [&](long row) {
        float l = 0, t = 0, r = 0, b = 0;
        view->m_gridTarget[0].GetCells().GetItem(row, 0).GetRect(2, &l, &t, &r, &b);
        const QPointF at(l + 20, (t + b) / 2);
        QMouseEvent e(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
        QApplication::processEvents();
        return Cell{static_cast<int>(l), static_cast<int>(t), static_cast<int>(b)};
    };
    CRect grid, popup, inside;
    view->m_gridTarget[0].GetWindowRect(&grid);
    view->ScreenToClient(&grid);
    view->GetClientRect(&inside);
    // Besides telling whether the pop-up is shown, this fills in its rectangle in the view's
    // coordinates. It must therefore be called after each move and before the rectangle is looked
    // at.
    const auto shownAt = [&] {
        view->m_editText.GetWindowRect(&popup);
        view->ScreenToClient(&popup);
        return view->m_bEditorShown && view->m_editText.IsWindowVisible();
    };
    moveTo(1);  // Ruth 1:2 has no comment
    EXPECT_FALSE(view->m_bEditorShown);

    const Cell lower = moveTo(8);
    ASSERT_TRUE(shownAt());
    EXPECT_EQ(popup.left, grid.left + lower.left + 20);
    // Row 8 is Ruth 1:9, low enough to leave room above. The box starts at the pointer's x, 20 to
    // the right of the cell, and its lower edge stands 100 pixels above the row.
    EXPECT_EQ(popup.bottom, grid.top + lower.top - 100);
    CString shown;
    view->m_editText.GetWindowText(shown);
    EXPECT_EQ(shown.Left(15), CString(u"Check the name."));

    const Cell first = moveTo(0);
    ASSERT_TRUE(shownAt());
    // The first row has no room above it, so the box starts 2 pixels below the row's lower edge.
    // It must still end inside the view, or part of the comment could not be read.
    EXPECT_EQ(popup.top, grid.top + first.bottom + 2);
    EXPECT_LE(popup.bottom, inside.bottom);
    // Its first line is in sight, whole, and not broken.
    auto* box = qobject_cast<QTextEdit*>(view->m_editText.GetWidget());
    ASSERT_NE(box, nullptr);
    QTextCursor start(box->document());
    // The rectangle of a cursor at the start of the text, in the coordinates of the visible part
    // of the box, tells where the first line stands. A box scrolled down would give a negative
    // top.
    const QRect firstLine = box->cursorRect(start);
    EXPECT_GE(firstLine.top(), 0);
    EXPECT_LE(firstLine.bottom(), box->viewport()->height());
    EXPECT_EQ(box->document()->begin().layout()->lineCount(), 1);
    EXPECT_TRUE(CTestScript::SaveScreenshot(
        *m_frame, CTestEnvironment::OutputFolder() + u"/edittranslation/comment-below-first-row.png"));
    // A move on the view hides it.
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_FALSE(view->m_bEditorShown);
    EXPECT_FALSE(view->m_editText.IsWindowVisible());
}

// A verse regenerated and saved from the verse menu is what the generator
// gives now: the lists of verses with differences no longer name it for that
// audience, and keep every other entry in order.
TEST_F(EditTranslationViewTest, AVerseRegeneratedAndSavedLeavesTheListsOfDifferences)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // An entry names Bible, chapter and verse with the audience last: "4:8:1:3:2" is Bible 4, Ruth
    // 1:3, audience 2. It stands next to the entry of the same verse for audience 1, so removing
    // by verse alone would take one too many.
    const std::vector<CString> listed = {u"4:8:1:1:1", u"4:8:1:3:2", u"4:8:1:3:1", u"4:8:1:5:2"};
    for (int row = 0; row < static_cast<int>(listed.size()); ++row) {
        // Each entry is stored under both kinds, 0 and 1, because saving a verse must clear it
        // from both lists.
        m_doc->SaveDifference2(row, listed[row], u"new " + listed[row], kBible, 0);
        m_doc->SaveDifference2(row, listed[row], u"new " + listed[row], kBible, 1);
    }
    CString regenerated;
    m_script.OnDialogOnce<CRegenerationDlg>([&](CRegenerationDlg& dlg) {
        CTestScript::Click(dlg, CRegenerationDlg::IDC_REGENERATE);
        // The generated text is read between the two clicks, since only the first of them produces
        // it. That it is not empty is checked later, so the save cannot pass with nothing
        // generated.
        regenerated = m_doc->GeneratedText;
        CTestScript::Click(dlg, CRegenerationDlg::IDC_SAVE_VERSE);
        EXPECT_TRUE(dlg.VerseSaved);
        CTestScript::Click(dlg, IDOK);
    });
    m_script.AnswerContextMenu(ID_ET_REGENERATE_VERSE);
    RightClickRow(*view, 1, 2);
    EXPECT_FALSE(regenerated.IsEmpty());
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(m_doc->GetDifferenceReferences(kind, kBible), u"4:8:1:1:1,4:8:1:3:1,4:8:1:5:2,");
        CString text;
        // With the second entry gone the later ones move up a row: row 1 now holds the text of
        // "4:8:1:3:1", and row 3, the last before, is empty.
        EXPECT_EQ(m_doc->GetDifferenceVerse(text, 1, kind, kBible), u"new 4:8:1:3:1");
        EXPECT_EQ(m_doc->GetDifferenceVerse(text, 3, kind, kBible), u"");
    }
}

TEST_F(EditTranslationViewTest, TheVerseMenuOpensRegenerationTheWordTranslationAndTheDevelopmentView)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // The Word document setting of Ruth, so that its entry is offered.
    SetRuthsWordDocument(u"ruth.docx");
    m_script.OnDialogOnce<CRegenerationDlg>([](CRegenerationDlg& dlg) {
        // One number checks the whole reference: 8 * 10000 + 1 * 100 + 3 = 80103 is Ruth 1:3, the
        // verse of row 2.
        EXPECT_EQ(dlg.RegenerateBook * 10000 + dlg.RegenerateChapter * 100 + dlg.RegenerateVerse, 80103);
        EXPECT_EQ(dlg.RegenerateAudience, 2);
        EXPECT_TRUE(dlg.ShowSavedTextsPanel);
        dlg.EndDialog(IDCANCEL);
    });
    m_script.AnswerContextMenu(ID_ET_REGENERATE_VERSE);
    RightClickRow(*view, 1, 2);
    m_script.OnDialogOnce<CTLSentenceDlg>([](CTLSentenceDlg& dlg) {
        EXPECT_EQ(dlg.Mode, CompareWordDocument);
        EXPECT_EQ(dlg.Verse, 1);
        EXPECT_EQ(dlg.Audience, 1);
        CTestScript::Click(dlg, IDCANCEL);
    });
    m_script.AnswerContextMenu(ID_ET_WORD_TRANSLATION);
    // No such file was made, so the comparison reports it as not existing. The dialog is opened
    // all the same, which is why two dialogs are counted below.
    m_script.AnswerMessageBox(u"The file 'ruth.docx' does not exist.", IDOK);
    RightClickRow(*view, 0, 0);
    ASSERT_EQ(m_script.MenusShown().size(), 2u);
    for (const AfxMenuChoice& item : m_script.MenusShown()[1]) {
        if (item.id == ID_ET_WORD_TRANSLATION) {
            EXPECT_TRUE(item.enabled);
        }
    }
    EXPECT_EQ(m_script.DialogsShown().size(), 2u);

    int switches = 0;
    const auto before = CEditTranslationView::ShowDevelopmentView;
    // The switch to the other view is replaced by a counter, so this view stays in place and the
    // test can go on using it. What the command left in the document, the reference and the
    // audience, is checked instead.
    CEditTranslationView::ShowDevelopmentView = [&] { ++switches; };
    m_script.AnswerContextMenu(ID_ET_SHOW_IN_DEVELOPMENT_VIEW);
    RightClickRow(*view, 1, 4);
    EXPECT_EQ(switches, 1);
    int book = 0, chapter = 0, verse = 0;
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, kBible);
    EXPECT_EQ(book * 10000 + chapter * 100 + verse, 80105);
    EXPECT_EQ(m_doc->CurrentAudience, 2);
    CEditTranslationView::ShowDevelopmentView = before;
}

TEST_F(EditTranslationViewTest, FindReplaceKeepsTheMarksAndAnnotationAndSkipsHiddenAudiences)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // The word to be found is in capitals, and "went" occurs again in the annotation. Only the
    // first of them may be replaced: the annotation describes the text and is not part of what is
    // searched.
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 2, 1, u"|Naomi |WENT |home.~!~(NP Naomi went)", FALSE);
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 2, 3, u"|Naomi |went |away.", FALSE);  // audience 3 is hidden
    std::vector<int> modes;
    // One handler serves both prompts, told apart by how many have been seen: the first asks for
    // the text to find, the second for its replacement. The modes 21 and 43 are checked afterwards
    // in that order.
    m_script.OnDialog<CNewWordDlg>([&](CNewWordDlg& dlg) {
        modes.push_back(dlg.Mode);
        static_cast<CRichEdit3Ctrl*>(dlg.GetDlgItem(IDC_NEW_WORD_ENTRY))
            ->SetTextEx(modes.size() == 1 ? u"went" : u"returned", 1200, ST_DEFAULT);
        // The box no mode shows, shown here to be checked.
        if (modes.size() == 1) {
            dlg.GetDlgItem(IDC_IGNORE_CASE)->ShowWindow(SW_SHOW);
            CTestScript::SetCheck(dlg, IDC_IGNORE_CASE, true);
        }
        CTestScript::Click(dlg, IDOK);
    });
    m_script.AnswerMessageBox(u"Replace this  text?", IDYES);
    CTestScript::Click(*view, IDC_ET_FIND_REPLACE);
    EXPECT_EQ(modes, (std::vector<int>{21, 43}));
    // A single question means a single hit. The "went" of the annotation or the one in the hidden
    // audience 3 would have brought up the question again.
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Replace this  text?"});
    EXPECT_EQ(SavedLine(2, 1), CString(u"|Naomi |returned |home.~!~(NP Naomi went)"));
    EXPECT_EQ(SavedLine(2, 3), CString(u"|Naomi |went |away."));
    EXPECT_EQ(view->m_strCaption, CString(u"Ruth 1:1 - Ruth 1:5"));
    EXPECT_GE(m_doc->TranslationVerses.GetAt(1).Find(u"|Naomi |returned |home."), 0);
}

// A replacement is one audience's line as "Edit the Target Text" takes it:
// a line break or a lone surrogate is refused in the prompt, and no stored
// line changes.
TEST_F(EditTranslationViewTest, FindReplaceRefusesALineBreakOrTextThatIsNotUnicodeAndChangesNoLine)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    const CString database = m_folder.Path() + u"/English.mdb";
    // Reads every verse row from the database file and not from the view or the document's arrays,
    // so a change that reached the store in any row would show.
    const auto storedVerses = [&] {
        return TreeAndRows::Column(database, u"SELECT Verse FROM Target_EB_Ruth ORDER BY ID");
    };
    const std::vector<CString> before = storedVerses();
    // Half of a surrogate pair on its own. Strings hold UTF-16 units, so it can be put into one,
    // but it stands for no character and has no valid UTF-8 form.
    const CString lone(static_cast<char16_t>(0xD800));
    // What is typed into the box is refused by the prompt, which stays to be
    // put right (here it is left); an answer handed back without the box is
    // refused by the command.
    const struct {
        CString replacement;
        bool typed;
        const char16_t* message;
    } cases[] = {
        {u"one\r\ntwo", true, u"A target text may not contain a line break.  Please change the text."},
        {u"one\ntwo", true, u"A target text may not contain a line break.  Please change the text."},
        {u"\r\n", true, u"A target text may not contain a line break.  Please change the text."},
        {u"one\r\ntwo", false, u"A target text may not contain a line break.  Please change the text."},
        {u"one" + lone + u"two", true,
         u"A target text may not contain a character that is not valid Unicode.  Please change the text."},
        {u"one" + lone + u"two", false,
         u"A target text may not contain a character that is not valid Unicode.  Please change the text."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replacement.ToUtf8());
        // Each case has a script of its own, so its messages start empty and its answers and
        // handlers do not carry over to the next case.
        CTestScript script;
        int prompts = 0;
        script.OnDialog<CNewWordDlg>([&](CNewWordDlg& dlg) {
            ++prompts;
            // The second prompt of an untyped case is ended with the text put straight into the
            // result, going round the box and its check. This reaches the check that the command
            // makes itself.
            if (prompts == 2 && !c.typed) {
                dlg.Text = c.replacement;
                dlg.EndDialog(IDOK);
                return;
            }
            auto* entry = static_cast<CRichEdit3Ctrl*>(dlg.GetDlgItem(IDC_NEW_WORD_ENTRY));
            // "Verse" is searched for because the saved lines contain it, so a replacement that
            // was let through would really change rows.
            entry->SetTextEx(prompts == 1 ? CString(u"Verse") : c.replacement, 1200, ST_DEFAULT);
            CTestScript::Click(dlg, IDOK);
            if (prompts == 2)
                dlg.EndDialog(IDCANCEL);
        });
        script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, IDC_ET_FIND_REPLACE);
        EXPECT_EQ(prompts, 2);
        // The refusal is the only message, so the question whether to replace a hit was not
        // reached.
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.message});
        EXPECT_EQ(storedVerses(), before);
    }
}

// What the view shows while it asks whether to go on: the highlight and the
// chapter, taken at the question, then No.
class CHitAtQuestion : public CMessageSink {
public:
    explicit CHitAtQuestion(CEditTranslationView& view) : m_view(view) {}
    // Takes the place of the program's message boxes while it is installed. At the question
    // whether to go on it copies the view's highlight and chapter, because they are gone or
    // changed once the search ends; its No then ends the search. Other messages get OK.
    int MessageBox(const CString& text, const CString&, UINT) override
    {
        texts.push_back(text);
        if (text != u"Continue searching?")
            return IDOK;
        start = m_view.m_nHitStart;
        end = m_view.m_nHitEnd;
        row = m_view.m_nHitRow;
        grid = m_view.m_nHitGrid;
        chapter = m_view.m_nLoadedChapter;
        return IDNO;
    }
    BOOL ShowsProgressWindows() override { return FALSE; }
    std::vector<CString> texts;
    // The values start at -2 because the view uses -1 for no hit; a question that never came can
    // thus be told from one asked without a highlight.
    int start = -2, end = -2, row = -2, grid = -2, chapter = -2;

private:
    CEditTranslationView& m_view;
};

TEST_F(EditTranslationViewTest, SearchHighlightsTheStoredCharactersOfTheHitInItsChapter)
{
    CEditTranslationView* view = Open(u"00000001100000000000", {kRuth, 1, 1, kRuth, 2, 3});
    ASSERT_NE(view, nullptr);
    AddRowsThroughChapter2();
    // Verse 2 of chapter 2 is in the second chapter of the range, so the search has to load
    // another chapter before it can show the hit. Audience 2's line is in grid 1, and the verse is
    // row 1.
    m_doc->SaveTargetVerse(kBible, kRuth, 2, 2, 2, u"|Boaz |came |from |Bethlehem.", FALSE);
    // Sets up the answer to the next search prompt only. The text is kept as a pointer until the
    // dialog opens, so it has to live that long, as the string literals passed here do.
    const auto prompt = [&](LPCTSTR text) {
        m_script.OnDialogOnce<CNewWordDlg>([text](CNewWordDlg& d) {
            static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(IDC_NEW_WORD_ENTRY))->SetTextEx(text, 1200, ST_DEFAULT);
            CTestScript::Click(d, IDOK);
        });
    };
    prompt(u"came from");
    {
        CHitAtQuestion sink(*view);
        // The sink is declared before its installer, so the installer is destroyed first at the
        // end of the block. The script answers messages again from then on, as the second search
        // needs.
        CMessageSinkInstaller installed(sink);
        CTestScript::Click(*view, IDC_ET_SEARCH_TARGET);
        EXPECT_EQ(sink.texts, std::vector<CString>{u"Continue searching?"});
        // "|Boaz |came |from |Bethlehem.": the hit's stored characters, marks counted.
        EXPECT_EQ(sink.start, 7);
        // In "|Boaz |came |from |Bethlehem." the c is at index 7 and the m of "from" at 16. The
        // end is inclusive, and the bar at 12 lies inside the hit although the search text has
        // none.
        EXPECT_EQ(sink.end, 16);
        EXPECT_EQ(sink.row, 1);
        EXPECT_EQ(sink.grid, 1);
        EXPECT_EQ(sink.chapter, 2);
    }
    // No leaves the hit's chapter shown, without the highlight.
    EXPECT_EQ(view->m_nHitStart, -1);
    EXPECT_EQ(view->m_nLoadedChapter, 2);

    prompt(u"Elimelech");
    m_script.AnswerMessageBox(u"No occurrences were found.", IDOK);
    CTestScript::Click(*view, IDC_ET_SEARCH_TARGET);
    EXPECT_EQ(m_script.MessageTexts().back(), CString(u"No occurrences were found."));
    // A search without a hit ends with chapter 1 of the range loaded, though chapter 2 was shown
    // when it began.
    EXPECT_EQ(view->m_nLoadedChapter, 1);
}

TEST_F(EditTranslationViewTest, ExportWritesTheFileAndStartsTheConverterWithOneArgumentEach)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // The space in the name is there on purpose of the argument checks below: the path must reach
    // the converter as one argument and not be split in two.
    const CString file = m_folder.Path() + u"/Ruth export.txt";
    const CString converter = m_folder.Path() + u"/zarn_export_to_word";
    // The converter is looked for in the program folder, here the test's folder. A small script
    // with the right to run is enough, since starting a process is recorded by the test script.
    std::ofstream(converter.ToUtf8()) << "#!/bin/sh\n";
    std::filesystem::permissions(converter.ToUtf8(), std::filesystem::perms::owner_all);
    m_script.OnDialog<CPrinterDlg>([&](CPrinterDlg& dlg) {
        EXPECT_FALSE(dlg.PrintMode);
        CTestScript::SetCheck(dlg, IDC_PD_AUDIENCE2, true);
        CTestScript::Click(dlg, IDC_PD_PUBLISHABLE);
        CTestScript::SetText(dlg, IDC_PD_CHAPTER_WORD, u"Chapter");
        CTestScript::Click(dlg, IDOK);
    });
    m_script.AnswerFileDialog(file);
    CTestScript::Click(*view, IDC_ET_EXPORT_TEXT);

    // The file is read in binary mode, so that the three bytes of the UTF-8 byte order mark and
    // the line ends are compared exactly as written.
    std::ifstream in(file.ToUtf8(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().substr(0, 3), std::string("\xEF\xBB\xBF"));
    // The demo's Ruth 1:1 begins with no heading: its sentence is its text.
    EXPECT_EQ(bytes.str().substr(3), "English-Youth\r\n\r\nRuth\r\n\r\nChapter 1\r\n1. Verse 1 second.\r\n"
                                     "2. Verse 2 second.\r\n3. Verse 3 second.\r\n4. Verse 4 second.\r\n"
                                     "5. Verse 5 second.\r\n\r\n\r\n");
    EXPECT_EQ(m_doc->GetStringProperty(14), CString(u"Chapter"));

    ASSERT_EQ(view->m_converterArguments.GetSize(), 3);
    EXPECT_EQ(view->m_converterArguments.GetAt(0), CString(u"-p"));
    EXPECT_EQ(view->m_converterArguments.GetAt(1), file);
    EXPECT_EQ(view->m_converterArguments.GetAt(2), CString(u"Footnote:"));
    EXPECT_EQ(view->m_strConverterPath, converter);
    // The export itself only sets the converter's path and arguments; the timer message starts it.
    // Sending the message directly saves waiting for the timer, and it can be sent again below to
    // try the start under other conditions.
    view->SendMessage(WM_TIMER, 1, 0);
    ASSERT_FALSE(m_script.Log().empty());
    EXPECT_EQ(m_script.Log().back(), u"start " + converter + u" -p " + file + u" Footnote:");
    EXPECT_TRUE(m_script.MessageTexts().empty());

    // A program there that does not start gives the system's error number.
    m_script.SetStartProcessResult(FALSE);
    const CString failed = u"The exported text file was not converted to a Word doc because CreateProcess failed: (8)";
    m_script.AnswerMessageBox(failed, IDOK);
    view->SendMessage(WM_TIMER, 1, 0);
    EXPECT_EQ(m_script.MessageTexts().back(), failed);

    // Without the program nothing is started, and the message says in words
    // that the text file was written and why it is not a Word document.
    std::filesystem::remove(converter.ToUtf8());
    // The log already holds the earlier starts, so its length is kept and compared: no new entry
    // means that no start was tried. The exported file has to stay in place all the same.
    const std::size_t starts = m_script.Log().size();
    const CString missing = u"The text was exported to \"" + file +
        u"\", but it was not converted to a Word document: the program that converts it, \"zarn_export_to_word\", "
        u"is not in the program folder \"" + m_folder.Path() + u"\".";
    m_script.AnswerMessageBox(missing, IDOK);
    view->SendMessage(WM_TIMER, 1, 0);
    EXPECT_EQ(m_script.MessageTexts().back(), missing);
    EXPECT_EQ(m_script.Log().size(), starts);
    EXPECT_TRUE(std::filesystem::exists(file.ToUtf8()));
}

// Ruth 1:1 analysed as beginning with a heading (its clause's heading flag),
// in the markers layout: the heading on its own line with its paragraph
// mark, the verse number after them.
TEST_F(EditTranslationViewTest, ExportInMarkersPutsTheHeadingOfAVerseOnItsOwnLine)
{
    {
        // The change below is made through a connection of its own, so the program's open
        // connections are let go first. The view is opened only after the change and reads the
        // altered verse.
        CDaoDatabase::ReleaseAllConnections();
        sqlite3* bible = nullptr;
        ASSERT_EQ(sqlite3_open((m_folder.Path() + u"/Bible.mdb").ToUtf8().c_str(), &bible), SQLITE_OK);
        // One N in the clause's features becomes T, and the length stays the same. SQL's replace
        // reports success even when the pattern does not occur, so that the change took effect is
        // shown only by the heading in the exported text.
        EXPECT_EQ(sqlite3_exec(bible, "UPDATE Ruth SET AnalyzedVerse = replace(AnalyzedVerse, "
                                      "'c-IDp00NNNNNNNNNNNNN', 'c-IDp00NNNNNNNNTNNNN') WHERE ID = 1",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(bible);
    }
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_doc->SaveTargetVerse(kBible, kRuth, 1, 1, 1, u"|A |famine |happened |in |the |land.", FALSE);
    const CString file = m_folder.Path() + u"/Ruth markers.txt";
    m_script.OnDialog<CPrinterDlg>([&](CPrinterDlg& dlg) {
        CTestScript::SetCheck(dlg, IDC_PD_AUDIENCE1, true);
        CTestScript::Click(dlg, IDC_PD_PARATEXT);
        CTestScript::Click(dlg, IDOK);
    });
    m_script.AnswerFileDialog(file);
    CTestScript::Click(*view, IDC_ET_EXPORT_TEXT);
    std::ifstream in(file.ToUtf8(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // All of verse 1 is the heading, so it moves to the "\\s" line and nothing follows its verse
    // number. Verse 2 has no heading and keeps its text behind the number, which shows that the
    // change is limited to verse 1.
    EXPECT_NE(bytes.str().find("\\c 1\r\n\\p\r\n\\s A famine happened in the land.\r\n\\p\r\n\\v 1  \r\n\\p\r\n"
                               "\\v 2  Verse 2 first.\r\n"),
              std::string::npos)
        << bytes.str();
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(EditTranslationViewTest, GrammarAndNotesCommandsSayWhichWindowIsMissing)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // Both notes buttons lead to the same window, so it appears twice; taking its opener out a
    // second time changes nothing.
    const std::pair<int, OpenerWindow> buttons[] = {
        {IDC_ET_GRAMMAR_ISSUES, OpenerWindow::GrammarIssues},
        {IDC_ET_SEARCH_STRUCTURES, OpenerWindow::SearchForStructures},
        {IDC_ET_ANALYSIS_NOTES, OpenerWindow::AnalysisNotes},
        {IDC_ET_TRANSLATION_NOTES, OpenerWindow::AnalysisNotes},
    };
    for (const auto& [button, window] : buttons) {
        // As where the program is built without the window.
        CWindowOpeners::Unregister(window);
        // Messages gather over the rounds. Clearing them lets each button be checked for exactly
        // one message, the one naming its own window.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(CWindowOpeners::MissingMessage(window), IDOK);
        CTestScript::Click(*view, button);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{CWindowOpeners::MissingMessage(window)}) << button;
    }
    // The verse menu's copy, before any grammar issue is asked for.
    m_script.ClearMessages();
    CWindowOpeners::Unregister(OpenerWindow::AlternateAnalyses);
    const CString missing = CWindowOpeners::MissingMessage(OpenerWindow::AlternateAnalyses);
    m_script.AnswerMessageBox(missing, IDOK);
    m_script.AnswerContextMenu(ID_ET_COPY_TO_GRAMMAR_ISSUE);
    RightClickRow(*view, 0, 1);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{missing});
    EXPECT_TRUE(m_script.DialogsShown().empty());
}

// Search Structures asks the category, then runs the structure search
// modally with no owner: it shows its finds itself.
TEST_F(EditTranslationViewTest, SearchStructuresRunsTheStructureSearchModally)
{
    RegisterSearchWindows();
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
        EXPECT_EQ(p.Mode, CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode);
        p.Result = 2;
        p.EndDialog(IDOK);
    });
    std::vector<int> opened;
    m_script.OnDialogOnce<CSearchForStructuresDlg>([&](CSearchForStructuresDlg& d) {
        // The dialog is gone once the click returns, so its state is copied into a list of numbers
        // while it is open. The expected 3, 2, 1, 1, 0 are the mode, the category chosen before,
        // no owner, the saved target texts offered and the Word documents not offered.
        opened = {d.OpenMode, d.SearchCategory, d.OwnerView == nullptr ? 1 : 0,
            d.GetDlgItem(CSearchForStructuresDlg::IDC_SAVED_TARGET)->IsWindowVisible() ? 1 : 0,
            d.GetDlgItem(CSearchForStructuresDlg::IDC_WORD_DOCS)->IsWindowVisible() ? 1 : 0};
        CTestScript::Click(d, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_ET_SEARCH_STRUCTURES);
    EXPECT_EQ(opened, (std::vector<int>{3, 2, 1, 1, 0}));
    CWindowOpeners::Unregister(OpenerWindow::SearchForStructures);
}

// The notes of the view's verse: its analysis notes only show, its
// translation notes are edited.
TEST_F(EditTranslationViewTest, NotesButtonsOpenTheNotesOfTheViewsVerse)
{
    RegisterOpenerWindows();
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // The reference dialog is accepted as it stands, so the notes have to open at the verse it
    // proposes, which is compared with the start of the view's range below.
    m_script.OnDialog<CReferenceDlg>([](CReferenceDlg& dlg) { CTestScript::Click(dlg, IDOK); });
    std::vector<std::vector<int>> opened;
    for (int button : {IDC_ET_ANALYSIS_NOTES, IDC_ET_TRANSLATION_NOTES}) {
        m_script.OnDialogOnce<CAnalysisNotesDlg>([&](CAnalysisNotesDlg& dlg) {
            opened.push_back({dlg.Mode, dlg.Book, dlg.Chapter, dlg.Verse,
                (dlg.NotesEdit.GetStyle() & ES_READONLY) ? 1 : 0, dlg.GetDlgItem(IDOK)->IsWindowVisible() ? 1 : 0});
            CTestScript::Click(dlg, IDCANCEL);
        });
        CTestScript::Click(*view, button);
    }
    const int b = view->m_nStartBook, c = view->m_nStartChapter, v = view->m_nStartVerse;
    // The analysis notes open in mode 1 with a read-only box and no OK button; the translation
    // notes open in mode 2, can be edited and have OK. Both carry the same reference.
    EXPECT_EQ(opened, (std::vector<std::vector<int>>{{1, b, c, v, 1, 0}, {2, b, c, v, 0, 1}}));
}

TEST(VerseGrammarCommands, AChosenClauseIsCopiedWholeWithTheClausesInIt)
{
    // No project: its labels' long prefixes name their categories.
    CQM1Doc doc;
    CStringArray tokens, labels;
    // Ten tokens form three clauses: the first runs from token 0 to 6 and holds the second at 2 to
    // 4, the third is 7 to 9. A clause ends at the brace that matches its own, not at the first
    // closing brace.
    for (const auto& [token, label] : std::initializer_list<std::pair<const char16_t*, const char16_t*>>{
             {u"{", u"C-1"}, {u"Naomi", u"N-1ABCDEFGHIJKLMNOPQRSTU"}, {u"{", u"C-2"}, {u"wept", u"V-1abcdefghijklmnopqrstu"},
             {u"}", u""}, {u"home", u"N-1A"}, {u"}", u""}, {u"{", u"C-3"}, {u"Ruth", u"N-1A"}, {u"}", u""}}) {
        tokens.Add(token);
        labels.Add(label);
    }
    struct Case {
        const char16_t* marks;
        const char16_t* sentences;
        int lines;
    };
    // The outer clause keeps "home" and its own "}" after the nested clause.
    const Case cases[] = {{u"100", u"1,", 7}, {u"010", u"2,", 3}, {u"101", u"1,3,", 10}, {u"000", u"", 0}};
    for (const Case& c : cases) {
        CString sentences;
        // The marks hold one character for each clause in the order of the opening braces. "100"
        // copies tokens 0 to 6, seven lines with the nested clause; "010" copies the three of that
        // clause alone; "101" gives 7 + 3 = 10.
        const CString structure = CVerseGrammarCommands::ClauseStructure(doc, tokens, labels, tokens.GetSize(), c.marks, sentences);
        EXPECT_EQ(sentences, CString(c.sentences)) << CString(c.marks).ToUtf8();
        int lines = 0;
        // Each copied token ends with a line break, so counting the breaks counts the tokens. The
        // search goes on one character after the last find, or it would find the same break for
        // ever.
        for (int at = structure.Find(u"\r\n"); at >= 0; at = structure.Find(u"\r\n", at + 1))
            ++lines;
        EXPECT_EQ(lines, c.lines) << CString(c.marks).ToUtf8();
    }
    CString sentences;
    const CString outer = CVerseGrammarCommands::ClauseStructure(doc, tokens, labels, tokens.GetSize(), u"100", sentences);
    // The word after the nested clause is followed directly by the outer closing brace, which has
    // an empty label. Ending the copy at the nested clause's brace would lose both lines.
    EXPECT_GE(outer.Find(u"home~|N-1A~|\r\n}~|~|\r\n"), 0);
    // The label has 24 characters and is cut to 21, so "STU" is dropped before the "~" is added.
    EXPECT_GE(outer.Find(u"Naomi~|N-1ABCDEFGHIJKLMNOPQR~|"), 0);  // 19 letters kept
}

}  // namespace ZARN_UNITY_ID
}  // namespace
