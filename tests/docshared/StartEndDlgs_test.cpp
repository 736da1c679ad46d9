// The two reference-range dialogs: the source-text entries by edition, the
// whole-text check box, book changes, spins, typed numbers held to the text's
// bounds (below 1 too), what OK stores and what Cancel leaves; screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "docshared/StartEndBookDlg.h"
#include "docshared/StartEndVerseDlg.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

std::vector<CString> ComboEntries(CDialog& dlg, int id) { return CTestScript::ComboEntries(dlg, id); }

// Returns what the control displays, so numbers are compared as text, for example "4".
CString ItemText(CWnd& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
}

// The cast is unchecked: `id` must name a spin button that exists in the dialog.
int SpinPos(CWnd& dlg, int id) { return static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(id))->GetPos32(); }
// Gives the highest chapter or verse the spin allows at the moment, such as 18 while Ruth 3 is
// chosen. GetRange32 needs both variables, but the lower bound is dropped.
int SpinUpper(CWnd& dlg, int id)
{
    int lower = 0, upper = 0;
    static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(id))->GetRange32(lower, upper);
    return upper;
}

// Types a number into a field and moves the focus on, as a person would.
void Type(CWnd& dlg, int id, LPCTSTR text, int next)
{
    // The dialog takes over a typed number when the field loses the focus, so `next` must be a
    // different control from `id`. With SetText alone, the bounds would not yet have been applied.
    CTestScript::Focus(dlg, id);
    CTestScript::SetText(dlg, id, text);
    CTestScript::Focus(dlg, next);
}

// Gives each test its own program folder, makes it the current directory and selects the English
// Bible. The tests change which database files exist there, since the dialogs choose their entries
// and captions by that.
class StartEndDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        Touch("Bible.mdb");
        Touch("HebrewLexicon.mdb");
        // The current directory belongs to the whole process. It is read before the change so that
        // TearDown can put it back and later tests do not start in this test's folder.
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        // Matches the name of the database copied above.
        doc.CurrentLanguage = u"English";
        doc.SetSourceText(u"Bible");
    }
    void TearDown() override { SetCurrentDirectory(m_oldFolder); }
    // One letter is enough as content, because these tests depend on whether the file exists, not
    // on what is in it. Calling it for an existing file just rewrites it.
    void Touch(const char* name) { std::ofstream((folder.Path() + u"/" + CString::FromUtf8(name)).ToUtf8()) << "x"; }
    // The result is ignored, so removing a file that is already gone does no harm; the edition
    // test does this with Bible.mdb in its last case.
    void Remove(const char* name) { std::remove((folder.Path() + u"/" + CString::FromUtf8(name)).ToUtf8().c_str()); }
    template <class D>
    INT_PTR Run(D& dlg, std::function<void(D&)> handler)
    {
        dlg.Document = &doc;
        // Queued before DoModal, which blocks until the handler closes the dialog with OK or
        // Cancel. D decides which dialog class the handler waits for.
        script.OnDialogOnce<D>(handler);
        return dlg.DoModal();
    }
    // The six numbers are start book, chapter and verse, then end book, chapter and verse. `slot`
    // is a source text type; each type has a range of its own.
    std::vector<int> Range(int slot)
    {
        std::vector<int> r(6);
        doc.GetRangeReferences(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], slot);
        return r;
    }
    // The folder is declared before the document, so it is destroyed after it.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CString m_oldFolder;
};

using BookDlg = CStartEndBookDlg;
using VerseDlg = CStartEndVerseDlg;

TEST_F(StartEndDlgTest, OptionsStartUnsetSoAPlainCallerChangesNothing)
{
    BookDlg dlg;
    EXPECT_FALSE(dlg.SaveRange);
    EXPECT_FALSE(dlg.ChooseSourceText);
    EXPECT_FALSE(dlg.Ontology);
    // Gives the dialog a known stored range, Ruth 2:3 to 3:4, which must still be there after OK.
    doc.SetRangeReferences(8, 2, 3, 8, 3, 4, EnglishBible);
    BOOL enabled = TRUE;
    CString caption;
    EXPECT_EQ(Run<BookDlg>(dlg,
                  [&](BookDlg& d) {
                      enabled = d.GetDlgItem(IDC_RANGE_SOURCE_TEXT)->IsWindowEnabled();
                      caption = ItemText(d, IDC_RANGE_ENTIRE);
                      CTestScript::Select(d, IDC_RANGE_END_BOOK, 8);  // book 9
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    // The source text box stays disabled unless the caller sets ChooseSourceText.
    EXPECT_FALSE(enabled);
    EXPECT_EQ(caption, u"Entire Bible");
    EXPECT_EQ(dlg.SourceText, EnglishBible);
    // The caller still receives the new end book in the dialog's own fields; without SaveRange it
    // is just not written to the document.
    EXPECT_EQ(dlg.EndBook, 9);
    EXPECT_EQ(Range(EnglishBible), (std::vector<int>{8, 2, 3, 8, 3, 4})) << "not saved without the option";
}

TEST_F(StartEndDlgTest, SourceTextEntriesFollowTheDatabasesOfTheProgramFolder)
{
    struct Case {
        bool hebrew, bible;
        std::vector<CString> entries;
        CString startHeading;
    };
    // HebrewLexicon.mdb adds the first three entries and Bible.mdb adds Missions Documents and
    // Bible; the last three appear in all cases. The heading says "Verse" or "Text" according to
    // Bible.mdb alone.
    const Case cases[] = {
        {true, true, {u"Hebrew OT", u"Greek NT", u"Greek Grammar Introduction", u"Missions Documents", u"Bible",
                         u"Video Subtitles", u"Grammar Introduction", u"Community Development Texts"},
            u"Start Verse"},
        {false, true, {u"Missions Documents", u"Bible", u"Video Subtitles", u"Grammar Introduction",
                          u"Community Development Texts"},
            u"Start Verse"},
        {true, false, {u"Hebrew OT", u"Greek NT", u"Greek Grammar Introduction", u"Video Subtitles",
                          u"Grammar Introduction", u"Community Development Texts"},
            u"Start Text"},
        {false, false, {u"Video Subtitles", u"Grammar Introduction", u"Community Development Texts"}, u"Start Text"},
    };
    for (const Case& c : cases) {
        // Both files are set in each pass, because the folder keeps the state the previous case
        // left.
        c.hebrew ? Touch("HebrewLexicon.mdb") : Remove("HebrewLexicon.mdb");
        c.bible ? Touch("Bible.mdb") : Remove("Bible.mdb");
        // Every entry chooses its own source text.
        for (size_t pick = 0; pick < c.entries.size(); ++pick) {
            BookDlg dlg;
            dlg.ChooseSourceText = TRUE;
            std::vector<CString> entries;
            CString heading, verseLabel, entire;
            Run<BookDlg>(dlg, [&](BookDlg& d) {
                // Entries and labels are read before the selection, so they describe the dialog as
                // it opened.
                entries = ComboEntries(d, IDC_RANGE_SOURCE_TEXT);
                heading = ItemText(d, IDC_RANGE_START_HEADING);
                verseLabel = ItemText(d, IDC_RANGE_END_VERSE_LABEL);
                CTestScript::Select(d, IDC_RANGE_SOURCE_TEXT, static_cast<int>(pick));
                entire = ItemText(d, IDC_RANGE_ENTIRE);
                CTestScript::Click(d, IDCANCEL);
            });
            EXPECT_EQ(entries, c.entries);
            EXPECT_EQ(heading, c.startHeading);
            EXPECT_EQ(verseLabel, c.bible ? u"Verse: " : u"Text: ");
            // Indexed by source text type, not by list position. Without the Hebrew lexicon,
            // "Bible" is at position 1, but its type is 4, which leads to "Entire Bible". This
            // catches a dialog that takes the position for the type.
            const char16_t* const entireOf[] = {u"Entire Hebrew Old Testament", u"Entire Greek New Testament",
                u"Entire Greek Grammar Introduction", u"All Missions Documents", u"Entire Bible",
                u"All Video Subtitles", u"Entire Grammar Introduction", u"All Community Development Texts"};
            EXPECT_EQ(entire, entireOf[dlg.SourceText]) << c.entries[pick].ToUtf8();
        }
    }
    EXPECT_EQ(doc.CurrentSourceTextType, EnglishBible) << "Cancel changes nothing";
}

TEST_F(StartEndDlgTest, EntireBookChangesSpinsAndTypedNumbers)
{
    doc.SetRangeReferences(8, 2, 3, 8, 3, 4, EnglishBible);  // Ruth 2:3 to Ruth 3:4
    BookDlg dlg;
    dlg.SaveRange = TRUE;
    Run<BookDlg>(dlg, [&](BookDlg& d) {
        EXPECT_EQ(ItemText(d, IDC_RANGE_START_CHAPTER), u"2");
        // Ruth has 4 chapters.
        EXPECT_EQ(SpinUpper(d, IDC_RANGE_START_CHAPTER_SPIN), 4);
        EXPECT_EQ(SpinUpper(d, IDC_RANGE_END_VERSE_SPIN), 18);  // Ruth 3
        // The end moves to the last verse of the last book, Revelation 22:21. Combo positions
        // count from 0, so book 66 is at 65.
        CTestScript::SetCheck(d, IDC_RANGE_ENTIRE, true);
        EXPECT_EQ(ComboEntries(d, IDC_RANGE_END_BOOK).size(), 66u);
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_RANGE_END_BOOK))->GetCurSel(), 65);
        EXPECT_EQ(ItemText(d, IDC_RANGE_END_CHAPTER), u"22");
        EXPECT_EQ(ItemText(d, IDC_RANGE_END_VERSE), u"21");
        // Book 1, chapter 1, verse 1 folded into one number: 100 + 10 + 1 = 111.
        EXPECT_EQ(d.StartBook * 100 + d.StartChapter * 10 + d.StartVerse, 111);
        // Clearing the box brings back the range from before it was ticked, so the dialog must
        // keep those numbers meanwhile.
        CTestScript::SetCheck(d, IDC_RANGE_ENTIRE, false);
        EXPECT_EQ(d.EndBook, 8);
        EXPECT_EQ(ItemText(d, IDC_RANGE_END_VERSE), u"4");

        // Position 42 is book 43. A new start book goes back to chapter 1, and the verse limit
        // follows: John 1 has 51 verses.
        CTestScript::Select(d, IDC_RANGE_START_BOOK, 42);  // John
        EXPECT_EQ(ItemText(d, IDC_RANGE_START_CHAPTER), u"1");
        EXPECT_EQ(SpinUpper(d, IDC_RANGE_START_VERSE_SPIN), 51);
        // A new end book goes the other way from a new start book: to its last chapter and verse,
        // here Ruth 4:22.
        CTestScript::Select(d, IDC_RANGE_END_BOOK, 7);  // Ruth: to its last verse
        EXPECT_EQ(ItemText(d, IDC_RANGE_END_CHAPTER), u"4");
        EXPECT_EQ(ItemText(d, IDC_RANGE_END_VERSE), u"22");

        // Moves from John 1 to John 2, which has 25 verses, so the verse spin needs a new upper
        // limit.
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_RANGE_START_CHAPTER_SPIN))->ClickUp();
        EXPECT_EQ(d.StartChapter, 2);
        EXPECT_EQ(SpinUpper(d, IDC_RANGE_START_VERSE_SPIN), 25);
        // Stepping the end back to Ruth 3 also moves the end verse to that chapter's last, 18.
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_RANGE_END_CHAPTER_SPIN))->ClickDown();
        EXPECT_EQ(d.EndChapter, 3);
        EXPECT_EQ(ItemText(d, IDC_RANGE_END_VERSE), u"18");
        // Returns to chapter 4, whose limit of 22 verses the typed numbers below rely on.
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_RANGE_END_CHAPTER_SPIN))->ClickUp();
        EXPECT_EQ(SpinUpper(d, IDC_RANGE_END_VERSE_SPIN), 22);

        struct Typed {
            int field, spin, next;
            const char16_t* text;
            const char16_t* shown;
            int pos;
        };
        // The rows build on each other and must stay in this order. The start chapter is 2 when
        // "0" is typed and becomes 1, so the last row sets verse 7 of John 1. Each kind of bound
        // is met: 99 falls to 4, 40 to 22, 0 and -3 rise to 1, and 7 is within range and stays.
        const Typed typed[] = {
            {IDC_RANGE_END_CHAPTER, IDC_RANGE_END_CHAPTER_SPIN, IDC_RANGE_END_VERSE, u"99", u"4", 4},
            {IDC_RANGE_END_VERSE, IDC_RANGE_END_VERSE_SPIN, IDC_RANGE_END_CHAPTER, u"40", u"22", 22},
            {IDC_RANGE_START_CHAPTER, IDC_RANGE_START_CHAPTER_SPIN, IDC_RANGE_START_VERSE, u"0", u"1", 1},
            {IDC_RANGE_START_VERSE, IDC_RANGE_START_VERSE_SPIN, IDC_RANGE_START_CHAPTER, u"-3", u"1", 1},
            {IDC_RANGE_START_VERSE, IDC_RANGE_START_VERSE_SPIN, IDC_RANGE_START_CHAPTER, u"7", u"7", 7},
        };
        for (const Typed& t : typed) {
            Type(d, t.field, t.text, t.next);
            EXPECT_EQ(ItemText(d, t.field), t.shown) << CString(t.text).ToUtf8();
            // The spin must follow the corrected text; otherwise its next click would start from
            // an old number.
            EXPECT_EQ(SpinPos(d, t.spin), t.pos) << CString(t.text).ToUtf8();
        }
        CTestScript::Click(d, IDOK);
    });
    // John 1:7 comes from the typed rows, Ruth 4:22 from the end book and the limits. The range is
    // stored as chosen, with the start in a later book than the end.
    EXPECT_EQ(Range(EnglishBible), (std::vector<int>{43, 1, 7, 8, 4, 22}));
    // Only the slot of the chosen source text is written; another one still reads as all ones.
    EXPECT_EQ(Range(VideoSubtitles), (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

TEST_F(StartEndDlgTest, MissionsOntologyAndAChosenSourceTextOfTheSameFamily)
{
    doc.SetSourceText(u"MissionsDocuments");
    BookDlg missions;
    missions.Ontology = TRUE;
    Run<BookDlg>(missions, [&](BookDlg& d) {
        EXPECT_EQ(ItemText(d, IDC_RANGE_ENTIRE), u"Entire Ontology");
        CTestScript::SetCheck(d, IDC_RANGE_ENTIRE, true);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(missions.Entire);
    // For the whole ontology the end is 1, 1, 1, not a real last entry. A caller has to look at
    // Entire to know that everything is meant.
    EXPECT_EQ(missions.EndBook * 100 + missions.EndChapter * 10 + missions.EndVerse, 111);

    doc.SetSourceText(u"Bible");
    BookDlg dlg;
    dlg.ChooseSourceText = TRUE;
    dlg.SaveRange = TRUE;
    Run<BookDlg>(dlg, [&](BookDlg& d) {
        // Position 6 holds only while both database files exist, as SetUp leaves them; with fewer
        // entries the same text moves up.
        CTestScript::Select(d, IDC_RANGE_SOURCE_TEXT, 6);  // "Grammar Introduction"
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.SourceText, GrammarIntroduction);
    EXPECT_EQ(doc.CurrentSourceTextType, GrammarIntroduction);
    // A second document starts without the first one's memory, so a match proves that OK wrote the
    // choice to storage. The language is set before the settings are loaded.
    CQM1Doc reread;
    reread.CurrentLanguage = u"English";
    reread.LoadSourceTextSettings();
    EXPECT_EQ(reread.CurrentSourceTextType, GrammarIntroduction) << "stored as \"GrammarIntroduction\"";
}

TEST_F(StartEndDlgTest, VerseDialogOpensOnTheDevelopmentVerseAndKeepsTheRunInOrder)
{
    doc.SetDevelopmentReference(43, 3, 16, EnglishBible);  // John 3:16
    VerseDlg dlg;
    Run<VerseDlg>(dlg, [&](VerseDlg& d) {
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_VERSES_BOOK))->GetCurSel(), 42);
        EXPECT_EQ(ItemText(d, IDC_VERSES_CHAPTER), u"3");
        EXPECT_EQ(ItemText(d, IDC_VERSES_START), u"16");
        EXPECT_EQ(ItemText(d, IDC_VERSES_END), u"16");
        // John 3 has 36 verses, which limits both spins.
        EXPECT_EQ(SpinUpper(d, IDC_VERSES_START_SPIN), 36);
        EXPECT_EQ(SpinUpper(d, IDC_VERSES_END_SPIN), 36);
        EXPECT_EQ(ItemText(d, IDC_VERSES_ENTIRE), u"Entire Ontology");

        auto* startSpin = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_VERSES_START_SPIN));
        auto* endSpin = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_VERSES_END_SPIN));
        // One click up from 19 gives 20, past the end at 16. The start that was moved wins and the
        // end is raised to 20 with it.
        startSpin->SetPos32(19);
        startSpin->ClickUp();
        EXPECT_EQ(ItemText(d, IDC_VERSES_END), u"20");
        EXPECT_EQ(SpinPos(d, IDC_VERSES_END_SPIN), 20);
        // The same rule the other way: one click down from 6 gives 5, and the start is pulled down
        // from 20.
        endSpin->SetPos32(6);
        endSpin->ClickDown();
        EXPECT_EQ(ItemText(d, IDC_VERSES_START), u"5");

        Type(d, IDC_VERSES_START, u"16", IDC_VERSES_END);
        // John 3 ends at verse 36, so 50 is cut to that.
        Type(d, IDC_VERSES_END, u"50", IDC_VERSES_START);
        EXPECT_EQ(ItemText(d, IDC_VERSES_END), u"36");
        // Typing differs from the spins: an end below the start does not move the start but is
        // itself raised to 16.
        Type(d, IDC_VERSES_END, u"2", IDC_VERSES_START);
        EXPECT_EQ(ItemText(d, IDC_VERSES_END), u"16");
        EXPECT_EQ(SpinPos(d, IDC_VERSES_END_SPIN), 16);
        Type(d, IDC_VERSES_CHAPTER, u"0", IDC_VERSES_START);
        EXPECT_EQ(ItemText(d, IDC_VERSES_CHAPTER), u"1");
        EXPECT_EQ(SpinPos(d, IDC_VERSES_CHAPTER_SPIN), 1);
        // Back to chapter 3 for the stored result. The start verse 16 has to survive both chapter
        // changes, as the next check depends on it.
        Type(d, IDC_VERSES_CHAPTER, u"3", IDC_VERSES_START);
        Type(d, IDC_VERSES_END, u"-4", IDC_VERSES_START);
        EXPECT_EQ(ItemText(d, IDC_VERSES_END), u"16") << "below 1 is 1, then raised to the start";
        CTestScript::Click(d, IDOK);
    });
    int book = 0, chapter = 0, begin = 0, end = 0;
    doc.GetCurrentPassage(&book, &chapter, &begin, &end, EnglishBible);
    // Each part gets two decimal digits below the book: 43, 03, 16 and 16 read as 43031616, so a
    // failure shows which part is wrong.
    EXPECT_EQ(book * 1000000 + chapter * 10000 + begin * 100 + end, 43031616);

    VerseDlg other;
    Run<VerseDlg>(other, [&](VerseDlg& d) {
        // Choosing another book goes to chapter 1 with start and end at verse 1; the three texts
        // joined give "111".
        CTestScript::Select(d, IDC_VERSES_BOOK, 7);
        EXPECT_EQ(ItemText(d, IDC_VERSES_CHAPTER) + ItemText(d, IDC_VERSES_START) + ItemText(d, IDC_VERSES_END),
            u"111");
        CTestScript::Click(d, IDCANCEL);
    });
    // Read again after the cancelled dialog, since the variables still hold the values from the
    // first call.
    doc.GetCurrentPassage(&book, &chapter, &begin, &end, EnglishBible);
    EXPECT_EQ(book, 43) << "Cancel stores nothing";
}

TEST_F(StartEndDlgTest, VerseDialogCaptionsByEditionAndSourceText)
{
    struct Case {
        const char* sourceText;  // setting name; empty keeps the one stored
        bool bible;
        const char16_t* caption;
        const char16_t* button;
        const char16_t* entire;
    };
    const Case cases[] = {
        {"Bible", true, u"Specify a Start Verse and an End Verse", u"Current Verse", u"Entire Ontology"},
        {"VideoSubtitles", false, u"Specify a Start and an End Text", u"Current Text", u"Entire Ontology"},
    };
    for (const Case& c : cases) {
        // Set before the dialog is created, because the wording changes between verse and text
        // with this file.
        c.bible ? Touch("Bible.mdb") : Remove("Bible.mdb");
        doc.SetSourceText(CString::FromUtf8(c.sourceText));
        VerseDlg dlg;
        Run<VerseDlg>(dlg, [&](VerseDlg& d) {
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(caption, c.caption);
            EXPECT_EQ(ItemText(d, IDC_VERSES_CURRENT), c.button);
            EXPECT_EQ(ItemText(d, IDC_VERSES_ENTIRE), c.entire);
            CTestScript::Click(d, IDCANCEL);
        });
    }
    // The Greek and Hebrew texts have no setting name: set the type directly.
    for (int type : {0, 1}) {
        // Bible.mdb is still removed from the last case above, so the two testament captions come
        // from the type and not from that file.
        doc.CurrentSourceTextType = type;
        VerseDlg dlg;
        Run<VerseDlg>(dlg, [&](VerseDlg& d) {
            EXPECT_EQ(ItemText(d, IDC_VERSES_ENTIRE), type == 0 ? u"Entire Old Testament" : u"Entire New Testament");
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

TEST_F(StartEndDlgTest, Screenshots)
{
    const CString out = CTestEnvironment::OutputFolder() + u"/shared/";
    // Both references are fixed so that the pictures show the same passages on each run.
    doc.SetRangeReferences(8, 2, 3, 8, 3, 4, EnglishBible);
    doc.SetDevelopmentReference(43, 3, 16, EnglishBible);
    BookDlg book;
    book.ChooseSourceText = TRUE;
    Run<BookDlg>(book, [&](BookDlg& d) {
        // Lets pending paint events finish before the window is captured.
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"start-end-reference.png"));
        CTestScript::Click(d, IDCANCEL);
    });
    VerseDlg verse;
    Run<VerseDlg>(verse, [&](VerseDlg& d) {
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"start-end-verse.png"));
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
