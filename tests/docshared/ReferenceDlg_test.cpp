// "Enter a Reference": the lists and counts, the clamped chapter and verse,
// the switch of source text on OK; "Specify a Book"; screenshots of both.
#include "docshared/ReferenceDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <utility>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "resources/FrameIds.h"
#include "docshared/ReferenceBookDlg.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Scripted handlers drive the two reference dialogs over copies of the English and Bible
// databases, then the tests compare what the controls showed with what the dialog members hold
// after closing. The reference dialog takes its source text, book, chapter and verse from those
// members and writes the answer back to them. Its static hooks, which read a stored reference and
// switch the project's text, are shared by all tests and are cleared after each one. Controls have
// to be read inside the handler before the click that ends the dialog, so values are copied into
// locals there.
std::vector<CString> ListEntries(CDialog& dlg, int id) { return CTestScript::ComboEntries(dlg, id); }

CString ItemText(CWnd& dlg, int id)
{
    CString text;
    dlg.GetDlgItem(id)->GetWindowText(text);
    return text;
}

// The cast is unchecked and the pointer is dereferenced at once, so the id must name a spin
// control that exists in the dialog.
CSpinButtonCtrl& Spin(CWnd& dlg, int id)
{
    return *static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(id));
}

// Types a number and moves on, as a person leaving the field does.
void TypeAndLeave(CWnd& dlg, int id, LPCTSTR text, int next)
{
    CTestScript::Focus(dlg, id);
    CTestScript::SetText(dlg, id, text);
    CTestScript::Focus(dlg, next);
}

// Gives a test an application object whose main window it can set. Returning FALSE from the idle
// call asks for no further idle time.
class CMenuApp : public CWinApp {
public:
    BOOL OnIdle(LONG) override { return FALSE; }
};

class ReferenceDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Bible.mdb"})
            folder.CopyBuilt(name);
        // The current folder belongs to the whole process, so the old one is saved before moving
        // into the test folder.
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
    }
    // Runs even after a failed assertion in the test body. One hook captures a local vector by
    // reference and would dangle if it stayed set, and the test folder must no longer be current
    // when it is destroyed.
    void TearDown() override
    {
        CReferenceDlg::ReadDevelopmentReference = nullptr;
        CReferenceDlg::SwitchProjectSourceText = nullptr;
        SetCurrentDirectory(m_oldFolder);
    }
    // Opens the dialog on a reference; the handler looks at it and ends it.
    INT_PTR Run(CReferenceDlg& dlg, int type, int book, int chapter, int verse, std::function<void(CReferenceDlg&)> handler,
        BOOL mayChange = TRUE)
    {
        // These members are the starting reference and also the result, so a test reads the answer
        // from the same dialog object after Run.
        dlg.SourceTextType = type;
        dlg.Book = book;
        dlg.Chapter = chapter;
        dlg.Verse = verse;
        dlg.Document = &doc;
        dlg.MayChangeSourceText = mayChange;
        script.OnDialogOnce<CReferenceDlg>(handler);
        return dlg.DoModal();
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CString m_oldFolder;
};

TEST_F(ReferenceDlgTest, OpensOnTheReferenceWithinItsCounts)
{
    CReferenceDlg dlg;
    // Both list positions start at -1, no selection, until the dialog opens and looks up the
    // reference.
    EXPECT_EQ(dlg.BookIndex, -1);
    EXPECT_EQ(dlg.SourceIndex, -1);
    std::vector<CString> sources;
    CString book, chapter, verse, label;
    int low = 0, high = 0;
    BOOL sourcesEnabled = TRUE;
    // Opens on the last verse of the longest psalm, with changing the source text forbidden by the
    // final FALSE.
    EXPECT_EQ(Run(dlg, 4, 19, 119, 176,
                  [&](CReferenceDlg& d) {
                      sources = ListEntries(d, IDC_REFERENCE_SOURCE_TEXT);
                      book = ItemText(d, IDC_REFERENCE_BOOK);
                      chapter = ItemText(d, IDC_REFERENCE_CHAPTER);
                      verse = ItemText(d, IDC_REFERENCE_VERSE);
                      label = ItemText(d, IDC_REFERENCE_VERSE_LABEL);
                      Spin(d, IDC_REFERENCE_VERSE_SPIN).GetRange(low, high);
                      sourcesEnabled = d.GetDlgItem(IDC_REFERENCE_SOURCE_TEXT)->IsWindowEnabled();
                      CTestScript::Click(d, IDCANCEL);
                  },
                  FALSE),
        IDCANCEL);
    // With the Bible present, a list position is the text type less 3: type 4 is at 1, 5 at 2, 6
    // at 3 and 7 at 4. The later tests that select by position rely on this order.
    EXPECT_EQ(sources, (std::vector<CString>{u"Missions Documents", u"Bible", u"Video Subtitles",
                           u"Grammar Introduction", u"Community Development Texts"}));
    EXPECT_EQ(book, u"Psalms");
    EXPECT_EQ(chapter, u"119");
    EXPECT_EQ(verse, u"176");
    EXPECT_EQ(label, u"Verse:");
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 176);
    EXPECT_FALSE(sourcesEnabled);
    EXPECT_EQ(dlg.SourceIndex, 1);
}

TEST_F(ReferenceDlgTest, ABookStartsAtOneOneAndTheSpinsFollow)
{
    CReferenceDlg dlg;
    // Starts as the opposite of the expected value, so a handler that never ran would show up as a
    // failure.
    BOOL chapterSpinEnabled = TRUE;
    CString verseAfterSpin;
    int verseHigh = 0;
    EXPECT_EQ(Run(dlg, 4, 1, 1, 1,
                  [&](CReferenceDlg& d) {
                      CTestScript::Select(d, IDC_REFERENCE_BOOK, 30);  // Obadiah
                      // Obadiah has a single chapter, so there is nothing to step through and the
                      // chapter spin must be disabled.
                      chapterSpinEnabled = d.GetDlgItem(IDC_REFERENCE_CHAPTER_SPIN)->IsWindowEnabled();
                      CTestScript::Select(d, IDC_REFERENCE_BOOK, 0);  // Genesis
                      // Chapter 1 becomes 2, and the two verse steps after it take the verse from
                      // 1 to 3. That leaves a verse other than 1 for the next chapter step to
                      // reset.
                      Spin(d, IDC_REFERENCE_CHAPTER_SPIN).ClickUp();
                      Spin(d, IDC_REFERENCE_VERSE_SPIN).ClickUp();
                      Spin(d, IDC_REFERENCE_VERSE_SPIN).ClickUp();
                      verseAfterSpin = ItemText(d, IDC_REFERENCE_VERSE);
                      Spin(d, IDC_REFERENCE_CHAPTER_SPIN).ClickUp();  // chapter 3: verse back to 1
                      int low = 0;
                      Spin(d, IDC_REFERENCE_VERSE_SPIN).GetRange(low, verseHigh);
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    EXPECT_FALSE(chapterSpinEnabled);
    EXPECT_EQ(verseAfterSpin, u"3");
    EXPECT_EQ(verseHigh, 24);  // Genesis 3
    EXPECT_EQ(dlg.Book, 1);
    EXPECT_EQ(dlg.Chapter, 3);
    EXPECT_EQ(dlg.Verse, 1);
    EXPECT_EQ(dlg.SourceTextType, 4);
}

// Numbers past the counts become the last chapter or verse; 0, a negative
// number or no number becomes 1, since it names no place in the text.
TEST_F(ReferenceDlgTest, TypedNumbersAreHeldWithinTheCounts)
{
    // Holds what is typed, what each field shows once it has been left, and what OK returns.
    struct Case {
        LPCTSTR chapter;
        LPCTSTR verse;
        CString chapterShown;  // after leaving the chapter field
        CString verseShown;    // after leaving the verse field
        int okChapter, okVerse;
    };
    // All rows start in Genesis, which has 50 chapters, the last with 26 verses. So 60 becomes 50
    // and verse 40 becomes 26. In the last row 25 is exactly the last verse of chapter 2 and must
    // pass unchanged.
    const Case cases[] = {
        {u"60", u"1", u"50", u"1", 50, 1},
        {u"50", u"40", u"50", u"26", 50, 26},
        {u"0", u"0", u"1", u"1", 1, 1},
        {u"-3", u"-7", u"1", u"1", 1, 1},
        {u"abc", u"", u"1", u"1", 1, 1},
        {u"2", u"25", u"2", u"25", 2, 25},
    };
    for (const Case& c : cases) {
        CReferenceDlg dlg;
        CString chapterShown, verseShown;
        Run(dlg, 4, 1, 1, 1, [&](CReferenceDlg& d) {
            // The chapter goes first because it sets the limit for the verse: 40 is cut to 26 in
            // chapter 50, but chapter 1 would allow 31.
            TypeAndLeave(d, IDC_REFERENCE_CHAPTER, c.chapter, IDC_REFERENCE_VERSE);
            TypeAndLeave(d, IDC_REFERENCE_VERSE, c.verse, IDC_REFERENCE_CHAPTER);
            chapterShown = ItemText(d, IDC_REFERENCE_CHAPTER);
            verseShown = ItemText(d, IDC_REFERENCE_VERSE);
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(chapterShown, c.chapterShown) << CString(c.chapter).ToUtf8();
        EXPECT_EQ(verseShown, c.verseShown) << CString(c.verse).ToUtf8();
        EXPECT_EQ(dlg.Chapter, c.okChapter) << CString(c.chapter).ToUtf8();
        EXPECT_EQ(dlg.Verse, c.okVerse) << CString(c.verse).ToUtf8();
    }
    // Straight to OK, no field left: a chapter past the end gives the book's
    // last verse.
    for (LPCTSTR chapter : {u"70", u"0"}) {
        CReferenceDlg dlg;
        Run(dlg, 4, 1, 5, 5, [&](CReferenceDlg& d) {
            // The text is set without moving the focus, so the correction has to happen in the OK
            // step itself.
            d.GetDlgItem(IDC_REFERENCE_CHAPTER)->SetWindowText(chapter);
            d.GetDlgItem(IDC_REFERENCE_VERSE)->SetWindowText(u"-1");
            CTestScript::Click(d, IDOK);
        });
        // With 70 the chapter becomes 50 and the verse 26, although "-1" was typed as the verse
        // and would give 1 by itself. With 0 both become 1.
        const bool past = CString(chapter) == u"70";
        EXPECT_EQ(dlg.Chapter, past ? 50 : 1);
        EXPECT_EQ(dlg.Verse, past ? 26 : 1);
    }
}

TEST_F(ReferenceDlgTest, OkOnAnotherSourceTextMakesItCurrentAndGreysTheOntology)
{
    ASSERT_TRUE(doc.SetSourceText(u"Bible"));
    // Stores 3:4 in book 1 for text type 5, the last argument, while type 4 is current. It can
    // only come back in the dialog when type 5 is chosen.
    ASSERT_TRUE(doc.SetDevelopmentReference(1, 3, 4, 5));
    CReferenceDlg::ReadDevelopmentReference = [](CQM1Doc& d, int type, int& book, int& chapter, int& verse) {
        d.GetDevelopmentReference(&book, &chapter, &verse, type);
    };
    // Collects one entry per switch, so the whole sequence, including the absence of a switch on
    // Cancel, can be compared at the end.
    std::vector<std::pair<int, BOOL>> switches;  // type, whether the source language changed
    CReferenceDlg::SwitchProjectSourceText = [&](CQM1Doc& d, int type, BOOL languageChanged) {
        d.SelectSourceText(type);
        switches.emplace_back(type, languageChanged);
    };
    // The greying is visible only on a real menu, so an application with a main window and the
    // main frame's menu is set up.
    CMenuApp app;
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, u"ZARN", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(IDR_MAINFRAME));
    main.SetMenu(&bar);
    app.m_pMainWnd = &main;
    // Reads the second entry of the first popup by position and gives 0 while it is live.
    auto ontologyState = [&] { return bar.GetSubMenu(0)->GetMenuState(1, MF_BYPOSITION) & MF_GRAYED; };

    // Cancel changes nothing.
    CReferenceDlg cancelled;
    Run(cancelled, 4, 1, 1, 1, [&](CReferenceDlg& d) {
        CTestScript::Select(d, IDC_REFERENCE_SOURCE_TEXT, 2);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(doc.CurrentSourceTextType, 4);
    EXPECT_EQ(ontologyState(), 0u);

    CReferenceDlg dlg;
    CString book;
    Run(dlg, 4, 1, 1, 1, [&](CReferenceDlg& d) {
        // Position 2 is type 5. The dialog replaces the opening 1:1 with the 3:4 stored for that
        // type and fills the book list with that text's names.
        CTestScript::Select(d, IDC_REFERENCE_SOURCE_TEXT, 2);  // Video Subtitles
        book = ItemText(d, IDC_REFERENCE_BOOK);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.SourceTextType, 5);
    EXPECT_EQ(doc.CurrentSourceTextType, 5);
    EXPECT_EQ(book, CReferenceUtils::GetBookName(1, 5, &doc));
    EXPECT_EQ(dlg.Book, 1);
    EXPECT_EQ(dlg.Chapter, 3);
    EXPECT_EQ(dlg.Verse, 4);
    EXPECT_NE(ontologyState(), 0u);
    // A second document reads the setting back from the database, which shows that the switch was
    // saved and not merely held in memory.
    CQM1Doc reread;
    reread.CurrentLanguage = u"English";
    ASSERT_TRUE(reread.OpenDatabase(u"English"));
    reread.LoadSourceTextSettings();
    EXPECT_EQ(reread.CurrentSourceTextType, 5);

    // Going from type 5 to type 7 must make the ontology entry live again, so the greying follows
    // the chosen text in both directions.
    CReferenceDlg back;
    Run(back, 5, 1, 1, 1, [&](CReferenceDlg& d) {
        CTestScript::Select(d, IDC_REFERENCE_SOURCE_TEXT, 4);  // Community Development Texts
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(doc.CurrentSourceTextType, 7);
    EXPECT_EQ(ontologyState(), 0u);

    // From the Greek text to an English one the source language changes.
    CReferenceDlg greek;
    // Type 1 is handed to the dialog although the document is at type 7 by now.
    Run(greek, 1, 1, 1, 1, [&](CReferenceDlg& d) {
        CTestScript::Select(d, IDC_REFERENCE_SOURCE_TEXT, 3);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(greek.SourceTextType, 6);
    // Three entries for four dialogs, since the cancelled one made no switch. Only the step from
    // the Greek text reports a changed language.
    EXPECT_EQ(switches, (std::vector<std::pair<int, BOOL>>{{5, FALSE}, {7, FALSE}, {6, TRUE}}));
    // The application must not keep a pointer to the local window. The menu is detached next
    // because destroying a window also destroys the menu attached to it, and the local menu object
    // still owns this one.
    app.m_pMainWnd = nullptr;
    main.SetMenu(nullptr);
    main.DestroyWindow();
}

TEST_F(ReferenceDlgTest, WithoutTheBibleThreeTextsAreOffered)
{
    // Removed before the dialog opens, since the list of texts depends on whether this file is
    // there.
    std::filesystem::remove((folder.Path() + u"/Bible.mdb").ToUtf8());
    CReferenceDlg dlg;
    std::vector<CString> sources;
    CString label;
    Run(dlg, 5, 1, 1, 1, [&](CReferenceDlg& d) {
        sources = ListEntries(d, IDC_REFERENCE_SOURCE_TEXT);
        label = ItemText(d, IDC_REFERENCE_VERSE_LABEL);
        // The shorter list shifts the positions: 1 is now type 6, where it was type 4 with the
        // Bible present.
        CTestScript::Select(d, IDC_REFERENCE_SOURCE_TEXT, 1);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(sources,
        (std::vector<CString>{u"Video Subtitles", u"Grammar Introduction", u"Community Development Texts"}));
    EXPECT_EQ(label, u"Text:");
    // No switching hook is set in this test, and the dialog still reports the chosen type.
    EXPECT_EQ(dlg.SourceTextType, 6);
}

TEST_F(ReferenceDlgTest, AGreekReferenceHasNoPlaceInTheListAndKeepsItsType)
{
    CReferenceDlg dlg;
    int shown = 0;
    Run(dlg, 1, 1, 1, 1, [&](CReferenceDlg& d) {
        // Type 1 matches no entry in the list, so the selection is -1. OK must then keep the
        // original type instead of working one out from that position.
        shown = static_cast<CComboBox*>(d.GetDlgItem(IDC_REFERENCE_SOURCE_TEXT))->GetCurSel();
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(shown, -1);
    EXPECT_EQ(dlg.SourceTextType, 1);
}

TEST_F(ReferenceDlgTest, SpecifyABookListsTheBibleInOrder)
{
    CReferenceBookDlg first;
    first.Document = &doc;
    std::vector<CString> books;
    script.OnDialogOnce<CReferenceBookDlg>([&](CReferenceBookDlg& d) {
        books = ListEntries(d, IDC_REFERENCE_BOOK);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(first.DoModal(), IDOK);
    // No book was set or selected, so the first one is the default.
    EXPECT_EQ(first.Book, 1);
    // Asserted before the first and last entries are read, since those calls are undefined on an
    // empty vector.
    ASSERT_EQ(books.size(), 66u);
    EXPECT_EQ(books.front(), u"Genesis");
    EXPECT_EQ(books.back(), u"Revelations");

    CReferenceBookDlg chosen;
    chosen.Document = &doc;
    script.OnDialogOnce<CReferenceBookDlg>([&](CReferenceBookDlg& d) {
        // List positions count from 0 and books from 1, so position 18 gives book 19.
        CTestScript::Select(d, IDC_REFERENCE_BOOK, 18);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(chosen.DoModal(), IDOK);
    EXPECT_EQ(chosen.Book, 19);
}

TEST_F(ReferenceDlgTest, Screenshots)
{
    const CString out = CTestEnvironment::OutputFolder() + u"/shared/";
    CReferenceDlg dlg;
    Run(dlg, 4, 19, 119, 176, [&](CReferenceDlg& d) {
        // Lets Qt handle its pending paint events before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"enter-a-reference.png"));
        CTestScript::Click(d, IDCANCEL);
    });
    CReferenceBookDlg book;
    book.Document = &doc;
    script.OnDialogOnce<CReferenceBookDlg>([&](CReferenceBookDlg& d) {
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"specify-a-book.png"));
        CTestScript::Click(d, IDCANCEL);
    });
    book.DoModal();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
