// The passage loop of the Generate Text view, driven as a translator drives
// it: the range chosen with "Text", the output mode with "Setup", then
// "Generate", the idle steps run as the application runs them (each step's
// messages collected), and "Cancel".
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <sqlite3.h>
#include <QWidget>

#include "platform/grid/DataGridQt.h"
#include "platform/ui/CollectedMessages.h"
#include "shared/RadioOptionsDlg.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/GridScrollBar.h"
#include "document/ReferenceUtils.h"
#include "docshared/StartEndBookDlg.h"
#include "tests/views/GenerateText/LongVerse.h"
#include "tests/views/GenerateText/ScanHelpers.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "views/GenerateText/TranslationSetupDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr int Bible = 4;
constexpr int Ruth = 8;

// What the demo grammar makes of Ruth 1:1-5.
const std::vector<std::string> DemoSentences = {
    "A famine happened in the land.",
    "The name was Elimelech.",
    "Elimelech died.",
    "The sons married Moabite women.",
    "Mahlon died.",
};

// The sentence of a grid text "reference~sentence~!~structure".
std::string Sentence(const CString& gridText)
{
    CString text = gridText.Mid(gridText.Find(u'~') + 1);
    const int mark = text.Find(u"~!~");
    return (mark >= 0 ? text.Left(mark) : text).ToUtf8();
}

class LoopTest : public TranslationViewTest {
protected:
    CTranslationView* OpenView()
    {
        CTranslationView* view = Open();
        EXPECT_TRUE(view);
        EmptyDemoSavedText();
        doc().SetCurrentAudience(1);
        return view;
    }
    CQM1Doc& doc() { return *m_doc; }

    // The output mode chosen in the Generation Setup dialog, then OK.
    void ChooseOutputMode(CTranslationView& view, int mode)
    {
        CTestScript::Click(view, IDC_TV_SETUP);
        CTranslationSetupDlg& setup = *view.SetupDialog;
        ASSERT_TRUE(setup.m_hWnd);
        CTestScript::Click(setup, IDC_TS_SAVE_TEXT + mode);
        CTestScript::Click(setup, IDOK);
        QApplication::processEvents();
        EXPECT_EQ(view.OutputMode, mode);
    }
    // Ruth 1:startVerse - endChapter:endVerse of the English Bible through "Text".
    void ChooseRuth(CTranslationView& view, int startVerse, int endVerse, int endChapter = 1)
    {
        m_script.OnDialogOnce<CStartEndBookDlg>([&](CStartEndBookDlg& d) {
            CTestScript::Select(d, IDC_RANGE_SOURCE_TEXT, Bible);
            CTestScript::Select(d, IDC_RANGE_START_BOOK, Ruth - 1);
            CTestScript::Select(d, IDC_RANGE_END_BOOK, Ruth - 1);
            Type(d, IDC_RANGE_END_CHAPTER, CString::FromUtf8(std::to_string(endChapter)), IDC_RANGE_END_VERSE);
            Type(d, IDC_RANGE_END_VERSE, CString::FromUtf8(std::to_string(endVerse)), IDC_RANGE_START_CHAPTER);
            Type(d, IDC_RANGE_START_VERSE, CString::FromUtf8(std::to_string(startVerse)), IDC_RANGE_START_CHAPTER);
            CTestScript::Click(d, IDOK);
        });
        CTestScript::Click(view, IDC_TV_TEXT);
        ASSERT_EQ(view.SourceTextType, Bible);
        ASSERT_EQ(std::vector<int>({view.StartBook, view.StartChapter, view.StartVerse, view.EndBook,
                      view.EndChapter, view.EndVerse}),
            std::vector<int>({Ruth, 1, startVerse, Ruth, endChapter, endVerse}));
    }
    static void Type(CWnd& dlg, int id, const CString& text, int next)
    {
        CTestScript::Focus(dlg, id);
        CTestScript::SetText(dlg, id, text);
        CTestScript::Focus(dlg, next);
    }
    // Runs idle steps as the application does: each step's messages are
    // collected, never shown one by one. TRUE when the job ended.
    BOOL RunSteps(int steps = 1000)
    {
        for (int i = 0; i < steps && Job; ++i) {
            CCollectedMessages step;
            Job->GeneratePassage();
            for (const CString& text : step.Texts())
                Collected.push_back(text);
            QApplication::processEvents();
        }
        return Job == nullptr;
    }
    std::vector<std::string> NewSentences(int count)
    {
        std::vector<std::string> sentences;
        for (int row = 0; row < count; ++row)
            sentences.push_back(Sentence(doc().TranslationVerses[row]));
        return sentences;
    }
    CString SavedLine(int verse)
    {
        CString text;
        doc().GetSavedTargetVerse(text, Ruth, 1, verse, Bible, FALSE, FALSE);
        return text;
    }
    void StoreLine(int verse, const CString& line)
    {
        doc().SaveTargetVerse(Bible, Ruth, 1, verse, 1, line, FALSE);
    }
    static BOOL Enabled(CTranslationView& view, int id) { return view.GetDlgItem(id)->IsWindowEnabled(); }
    // What the screen shows of a grid's cells.
    static QImage OnScreen(CDatatbl& grid)
    {
        QWidget* client = DataGridClient(*grid.GetGrid());
        QWidget* window = client->window();
        const QPoint at = client->mapTo(window, QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(window->winId(), at.x(), at.y(), client->width(), client->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Each shown grid shows what a whole repaint paints; how many are shown.
    // While a passage runs the grids show changes once per interval: what
    // waits is shown first, unless the screen is to be taken as it is.
    static int ExpectGridsAsWholeRepaints(CTranslationView& view, const std::string& where, bool showWaiting = true)
    {
        if (showWaiting)
            view.ShowGridsNow();
        int grids = 0;
        for (CDatatbl* grid : {&view.EnglishGrid, &view.SavedTargetGrid, &view.TargetGrid}) {
            if (!grid->IsWindowVisible())
                continue;
            ++grids;
            const QImage stepped = OnScreen(*grid);
            grid->GetGrid()->Invalidate();
            grid->GetGrid()->UpdateNow();
            EXPECT_TRUE(OnScreen(*grid) == stepped) << where << ", grid " << grids;
        }
        return grids;
    }
    // The application's loop with nothing to do for a while: events and
    // timers are processed, no step runs.
    static void Idle(int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Ruth's rows 6 to `last` (1:22 is row 22, 2:1 row 23) analysed as 1:1-5
    // in turn, and rows for their saved texts.
    void AddRuthRows(int last)
    {
        auto fill = [this](const char* file, const std::string& sql) {
            sqlite3* db = nullptr;
            ASSERT_EQ(
                sqlite3_open((m_folder.Path() + u"/" + CString::FromUtf8(file)).ToUtf8().c_str(), &db), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
            sqlite3_close(db);
        };
        const std::string verses =
            "WITH RECURSIVE n(i) AS (SELECT 6 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(last) + ") ";
        fill("Bible.mdb", "INSERT INTO Ruth (ID, Verse, AnalyzedVerse, KJV) " + verses +
                              "SELECT i, r.Verse, r.AnalyzedVerse, r.KJV FROM n JOIN Ruth r ON r.ID = (i - 1) % 5 + 1");
        fill("English.mdb", "INSERT INTO Target_EB_Ruth (ID, Verse) " + verses + "SELECT i, '' FROM n");
    }

    // What the differences combo lists.
    static std::vector<CString> ComboItems(CTranslationView& view)
    {
        std::vector<CString> items;
        for (int i = 0; i < view.DifferencesCombo.GetCount(); ++i) {
            CString item;
            view.DifferencesCombo.GetLBText(i, item);
            items.push_back(item);
        }
        return items;
    }
    // The combo's text of Ruth 1:verse for audience 1.
    CString Listed(int verse) { return CReferenceUtils::FormatReferenceWithAudience(Ruth, 1, verse, Bible, 1, m_doc.get()); }
    // The saved lines of verses 1-4 made to differ from what the grammar
    // gives; verse 5 stays as generated.
    void SaveDifferingLines(CTranslationView& view)
    {
        ChooseOutputMode(view, 0);
        CTestScript::Click(view, IDC_TV_GENERATE);
        ASSERT_TRUE(RunSteps());
        for (int verse = 1; verse <= 4; ++verse)
            StoreLine(verse, u"Old line " + CString::FromUtf8(std::to_string(verse)) + u".~!~");
        ChooseOutputMode(view, 1);
        m_script.OnDialogOnce<CRadioOptionsDlg>([](CRadioOptionsDlg& d) { CTestScript::Click(d, IDOK); });
    }

    std::vector<CString> Collected;
};

TEST_F(LoopTest, SaveModeGeneratesTheDemoPassageVerseByVerseAndStoresEachLine)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 0);
    ChooseRuth(*view, 1, 5);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_TRUE(Job == view);
    EXPECT_TRUE(view->PassageRunning);
    EXPECT_TRUE(Enabled(*view, IDC_TV_CANCEL));
    EXPECT_FALSE(Enabled(*view, IDC_TV_GENERATE));

    EXPECT_FALSE(RunSteps(2));
    EXPECT_EQ(NewSentences(2), std::vector<std::string>(DemoSentences.begin(), DemoSentences.begin() + 2));
    EXPECT_EQ(view->GetProgressText(), CString(u"Ruth 1:3"));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/generate-text-running.png"));

    EXPECT_TRUE(RunSteps());
    EXPECT_FALSE(view->PassageRunning);
    EXPECT_EQ(NewSentences(5), DemoSentences);
    EXPECT_FALSE(Enabled(*view, IDC_TV_CANCEL));
    EXPECT_TRUE(Enabled(*view, IDC_TV_GENERATE));
    // Each verse's line holds its sentence and, after "~!~", its structure:
    // phrases opened by their kind, words with a category bare.
    for (int verse = 1; verse <= 5; ++verse)
        EXPECT_EQ(Sentence(u"~" + SavedLine(verse)), DemoSentences[verse - 1]) << verse;
    EXPECT_EQ(SavedLine(3), CString(u"Elimelech died.~!~(NP Elimelech ) (VP die+d[Past] ) . "));
    // The next run would start after the last verse generated.
    EXPECT_EQ(doc().GenerateTextReference.Verse, 5);
    EXPECT_TRUE(Collected.empty());
    EXPECT_TRUE(m_script.Messages().empty());
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/views/generate-text-finished.png"));
}

// A passage of books the program folder lacks (the demo's Bible holds only
// Ruth) is said once, plainly, with what to choose, and nothing runs or is
// asked.
TEST_F(LoopTest, APassageOfBooksTheFolderLacksIsSaidOnceAndNothingRuns)
{
    CTranslationView* view = OpenView();
    struct Case {
        int mode, startBook, endBook;
        const char16_t* said;
    };
    // In Compare mode nothing is asked of the old verses first.
    const Case cases[] = {
        {0, 1, 1, u"The Bible in the program folder has no Genesis, so there is no verse to generate.  Click Text and "
               u"choose Ruth."},
        {1, 1, 7, u"The Bible in the program folder has none of the books from Genesis to Judges, so there is no verse "
               u"to generate.  Click Text and choose Ruth."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endBook);
        ChooseOutputMode(*view, c.mode);
        m_script.OnDialogOnce<CStartEndBookDlg>([&](CStartEndBookDlg& d) {
            CTestScript::Select(d, IDC_RANGE_SOURCE_TEXT, Bible);
            CTestScript::Select(d, IDC_RANGE_START_BOOK, c.startBook - 1);
            CTestScript::Select(d, IDC_RANGE_END_BOOK, c.endBook - 1);
            CTestScript::Click(d, IDOK);
        });
        CTestScript::Click(*view, IDC_TV_TEXT);
        ASSERT_EQ(std::vector<int>({view->StartBook, view->EndBook}), std::vector<int>({c.startBook, c.endBook}));
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, IDC_TV_GENERATE);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.said});
        EXPECT_FALSE(view->PassageRunning);
        EXPECT_TRUE(Job == nullptr);
        EXPECT_TRUE(Enabled(*view, IDC_TV_GENERATE));
    }
}

// Generate in Compare mode asks what becomes of the old verses; its whole
// question stands in the title bar on the monitors translators use.
TEST_F(LoopTest, TheOldVersesQuestionShowsItsWholeTitle)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 1);
    const struct {
        int width, height;
        const char16_t* picture;
    } monitors[] = {{1024, 768, u"old-verses-question-1024.png"}, {1280, 1024, u"old-verses-question-1280.png"}};
    for (const auto& m : monitors) {
        SCOPED_TRACE(m.width);
        AfxSetMonitorSize(m.width, m.height);
        bool asked = false;
        m_script.OnDialogOnce<CRadioOptionsDlg>([&](CRadioOptionsDlg& d) {
            asked = true;
            CString caption;
            d.GetWindowText(caption);
            EXPECT_EQ(caption, u"What do you want to do with the old verses that have differences?");
            EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
            CRect place;
            d.GetWindowRect(&place);
            EXPECT_LE(place.Width(), m.width);
            // The buttons stay centred under the title.
            CRect client, ok, cancel;
            d.GetClientRect(&client);
            d.GetDlgItem(IDOK)->GetWindowRect(&ok);
            d.GetDlgItem(IDCANCEL)->GetWindowRect(&cancel);
            d.ScreenToClient(&ok);
            d.ScreenToClient(&cancel);
            EXPECT_NEAR((ok.left + cancel.right) / 2, client.Width() / 2, 2);
            EXPECT_TRUE(
                CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/views/" + CString(m.picture)));
            CTestScript::Click(d, IDCANCEL);
        });
        CTestScript::Click(*view, IDC_TV_GENERATE);
        EXPECT_TRUE(asked);
    }
    AfxSetMonitorSize(1024, 768);
}

TEST_F(LoopTest, CompareModeListsTheVersesWhoseSavedTextDiffers)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 0);
    ChooseRuth(*view, 1, 5);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_TRUE(RunSteps());
    // A translator changed verse 3 by hand; only the part before "~!~" counts.
    StoreLine(3, u"Elimelech lived.~!~");
    StoreLine(4, u"The sons married Moabite women.~!~another structure");

    ChooseOutputMode(*view, 1);
    m_script.OnDialogOnce<CRadioOptionsDlg>([](CRadioOptionsDlg& d) { CTestScript::Click(d, IDOK); });
    CTestScript::Click(*view, IDC_TV_GENERATE);
    EXPECT_FALSE(RunSteps(4));
    EXPECT_EQ(NewSentences(4), std::vector<std::string>(DemoSentences.begin(), DemoSentences.begin() + 4));
    EXPECT_EQ(Sentence(doc().TranslationOldTargetVerses[2]), "Elimelech lived.");
    ASSERT_TRUE(RunSteps());
    // The run ends on the list of the verses that differ: the one verse,
    // its new text beside the saved one.
    EXPECT_EQ(Sentence(doc().TranslationVerses[0]), "Elimelech died.");
    EXPECT_EQ(Sentence(doc().TranslationOldTargetVerses[0]), "Elimelech lived.");
    EXPECT_EQ(Sentence(doc().TranslationVerses[1]), "");

    // The one verse that differs is stored in the list of its source text,
    // with the new text; nothing was saved over the old line.
    EXPECT_EQ(doc().GetDifferenceReferences(0, Bible), CString(u"4:8:1:3:1,"));
    CString text;
    doc().GetDifferenceVerse(text, 0, 0, Bible);
    EXPECT_EQ(Sentence(u"~" + text), "Elimelech died.");
    EXPECT_EQ(SavedLine(3), CString(u"Elimelech lived.~!~"));
    EXPECT_TRUE(Collected.empty());

    // The edit dialogs of the listed verse show its texts, not its reference.
    for (const auto& [command, expected] :
        {std::pair{ID_EDIT_SAVED_TEXT, u"Elimelech lived."}, std::pair{ID_EDIT_NEW_TEXT, u"Elimelech died."}}) {
        CString shown;
        m_script.OnDialogOnce<CTLSentenceDlg>([&shown](CTLSentenceDlg& dialog) {
            dialog.GetDlgItemText(CTLSentenceDlg::IDC_SENTENCE_TEXT, shown);
            dialog.EndDialog(IDCANCEL);
        });
        (command == ID_EDIT_SAVED_TEXT ? view->SelectedSavedRow : view->SelectedTargetRow) = 0;
        view->SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
        EXPECT_EQ(shown, CString(expected));
    }

    // Saved again and generated again in compare mode: nothing differs, and
    // the run says so where it would otherwise end on empty grids.
    ChooseOutputMode(*view, 0);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_TRUE(RunSteps());
    ChooseOutputMode(*view, 1);
    m_script.OnDialogOnce<CRadioOptionsDlg>([](CRadioOptionsDlg& d) { CTestScript::Click(d, IDOK); });
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_TRUE(RunSteps());
    EXPECT_EQ(doc().GetDifferenceReferences(0, Bible), CString());
    EXPECT_EQ(Collected, std::vector<CString>{
                             u"None of the verses generated differs from its saved text, so no verse is listed."});
}

// A compare run that finds no new difference, under either answer to the
// old verses' question: the grids show what is listed (a verse kept from
// before under Append, nothing otherwise) with no scroll bar over rows that
// are not there, and the run says that no verse is listed only when none is.
TEST_F(LoopTest, ACompareRunWithoutANewDifferenceShowsWhatIsListed)
{
    // The demo as it comes: compare mode with the English audience shown,
    // Ruth 1:1-5, its saved text what the grammar generates.
    CTranslationView* view = Open();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->OutputMode, 1);
    // Verse 3 differs in one run and is listed, then its saved text is as
    // generated again.
    const CString generated = SavedLine(3);
    StoreLine(3, u"Elimelech lived.~!~");
    ChooseRadioOption(m_script, 0);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_TRUE(RunSteps());
    ASSERT_EQ(doc().GetDifferenceReferences(0, Bible), CString(u"4:8:1:3:1,"));
    StoreLine(3, generated);

    const std::vector<CString> noneListed{
        u"None of the verses generated differs from its saved text, so no verse is listed."};
    const struct {
        int option;
        const char16_t* stored;
        int rows;
        std::vector<CString> said;
    } runs[] = {{1, u"4:8:1:3:1,", 1, {}}, {0, u"", 0, noneListed}, {1, u"", 0, noneListed}};
    for (const auto& run : runs) {
        SCOPED_TRACE("option " + std::to_string(run.option) + ", " + CString(run.stored).ToUtf8());
        Collected.clear();
        ChooseRadioOption(m_script, run.option);
        CTestScript::Click(*view, IDC_TV_GENERATE);
        ASSERT_TRUE(RunSteps());
        EXPECT_EQ(Collected, run.said);
        EXPECT_EQ(doc().GetDifferenceReferences(0, Bible), CString(run.stored));
        if (run.rows > 0) {
            EXPECT_EQ(Sentence(doc().TranslationVerses[0]), "Elimelech died.");
        }
        for (CDatatbl* grid : {&view->EnglishGrid, &view->SavedTargetGrid, &view->TargetGrid}) {
            ASSERT_TRUE(grid->IsWindowVisible());
            CDataGrid& shown = *grid->GetGrid();
            EXPECT_EQ(shown.GetRowCount(), run.rows + 1) << "the listed rows and the spare one";
            EXPECT_FALSE(GridRowsBelowBottom(shown));
            EXPECT_FALSE(GridShowsVerticalBar(shown));
        }
        if (run.rows == 0 && run.option == 0) {
            EXPECT_TRUE(CTestScript::SaveScreenshot(
                *view, CTestEnvironment::OutputFolder() + u"/views/generate-text-nothing-listed.png"));
        }
    }
}

// A step paints anew only the rows it changes: what each verse leaves on the
// grids is what painting them whole shows, in save and in compare mode (with
// a verse whose saved text differs, coloured on both grids).
TEST_F(LoopTest, EachVerseLeavesTheGridsAsAWholeRepaintShowsThem)
{
    CTranslationView* view = OpenView();
    ChooseRuth(*view, 1, 5);
    StoreLine(2, u"His name was Elimelech.~!~");
    for (int mode : {0, 1}) {
        ChooseOutputMode(*view, mode);
        if (mode == 1)
            m_script.OnDialogOnce<CRadioOptionsDlg>([](CRadioOptionsDlg& d) { CTestScript::Click(d, IDOK); });
        CTestScript::Click(*view, IDC_TV_GENERATE);
        for (int verse = 1; verse <= 5 && Job; ++verse) {
            RunSteps(1);
            const int grids =
                ExpectGridsAsWholeRepaints(*view, "mode " + std::to_string(mode) + ", verse " + std::to_string(verse));
            EXPECT_GE(grids, mode == 1 ? 2 : 1);
        }
        ASSERT_TRUE(RunSteps());
    }
}

// The same over a whole chapter on a small monitor, so that each verse
// scrolls the grids by a row: the rows that stay in view keep their picture
// and the new ones are painted under them, as a whole repaint paints them.
TEST_F(LoopTest, VersesThatScrollTheGridsLeaveThemAsAWholeRepaintShowsThem)
{
    AddRuthRows(22);
    AfxSetMonitorSize(1024, 420);
    CTranslationView* view = OpenView();
    ChooseRuth(*view, 1, 22);
    StoreLine(9, u"His name was Elimelech.~!~");
    for (int mode : {0, 1}) {
        ChooseOutputMode(*view, mode);
        if (mode == 1)
            m_script.OnDialogOnce<CRadioOptionsDlg>([](CRadioOptionsDlg& d) { CTestScript::Click(d, IDOK); });
        CTestScript::Click(*view, IDC_TV_GENERATE);
        // The last verse ends the run (and compare mode then lists its differences).
        for (int verse = 1; verse < 22 && Job; ++verse) {
            RunSteps(1);
            ExpectGridsAsWholeRepaints(*view, "mode " + std::to_string(mode) + ", verse " + std::to_string(verse));
        }
        EXPECT_GT(view->TargetGrid.GetGrid()->GetFirstVisibleRow(2), 5) << "mode " << mode;
        EXPECT_EQ(Sentence(doc().TranslationVerses[20]), DemoSentences[0]);
        ASSERT_TRUE(RunSteps());
    }
}

// A run into the next chapter starts the grids again from their first row:
// the verse after the chapter's end, and those after it, leave the grids as
// a whole repaint paints them.
TEST_F(LoopTest, TheFirstVersesOfTheNextChapterLeaveTheGridsAsAWholeRepaintShowsThem)
{
    AddRuthRows(25);
    CTranslationView* view = OpenView();
    ChooseRuth(*view, 20, 3, 2);
    StoreLine(21, u"His name was Elimelech.~!~");
    for (int mode : {0, 1}) {
        ChooseOutputMode(*view, mode);
        if (mode == 1)
            m_script.OnDialogOnce<CRadioOptionsDlg>([](CRadioOptionsDlg& d) { CTestScript::Click(d, IDOK); });
        CTestScript::Click(*view, IDC_TV_GENERATE);
        for (int step = 1; step < 6 && Job; ++step) {
            RunSteps(1);
            ExpectGridsAsWholeRepaints(*view, "mode " + std::to_string(mode) + ", step " + std::to_string(step));
        }
        EXPECT_EQ(view->CurrentChapter, 2) << "mode " << mode;
        ASSERT_TRUE(RunSteps());
    }
}

// The English row of each verse shows that verse's saved English line, over
// a chapter's end and from a verse mid-chapter; a second run shows what the
// first saved, although the project saving is the English one.
TEST_F(LoopTest, TheEnglishRowOfEachVerseShowsItsLineAndASecondRunWhatTheFirstSaved)
{
    AddRuthRows(25);
    CTranslationView* view = OpenView();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((m_folder.Path() + u"/English.mdb").ToUtf8().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "UPDATE Target_EB_Ruth SET Verse = 'english ' || ID || char(13, 10)", nullptr,
                      nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    ChooseOutputMode(*view, 0);
    view->ShowEnglishAudience = TRUE;
    view->SetupAudience = 1;
    ChooseRuth(*view, 20, 2, 2);
    const std::vector<std::string> references = {"Ruth 1:20", "Ruth 1:21", "Ruth 1:22", "Ruth 2:1", "Ruth 2:2"};
    std::vector<std::string> expected, saved;
    for (std::size_t i = 0; i < references.size(); ++i)
        expected.push_back(references[i] + "~english " + std::to_string(20 + i));  // ID 23 is 2:1
    for (const char* run : {"first run", "second run"}) {
        CTestScript::Click(*view, IDC_TV_GENERATE);
        std::vector<std::string> shown;
        for (std::size_t step = 0; step < references.size() && Job; ++step) {
            RunSteps(1);
            shown.push_back(view->EnglishVerseText.ToUtf8());
            saved.push_back(references[step] + "~" + Sentence(view->NewTargetText));
        }
        EXPECT_FALSE(Job) << run;
        EXPECT_EQ(shown, expected) << run;
        expected = saved;
    }
}

// During a run the grids show what the verses changed at most once per
// interval, never later: when the loop goes idle mid-run the screen shows
// the verses done, and the run's end shows its final picture at once.
TEST_F(LoopTest, WhenTheLoopGoesIdleTheScreenShowsTheGridsWhole)
{
    CTranslationView* view = OpenView();
    ChooseRuth(*view, 1, 5);
    StoreLine(2, u"His name was Elimelech.~!~");
    for (int mode : {0, 1}) {
        const std::string where = "mode " + std::to_string(mode);
        ChooseOutputMode(*view, mode);
        if (mode == 1)
            m_script.OnDialogOnce<CRadioOptionsDlg>([](CRadioOptionsDlg& d) { CTestScript::Click(d, IDOK); });
        CTestScript::Click(*view, IDC_TV_GENERATE);
        ASSERT_FALSE(RunSteps(3));
        Idle(3 * CTranslationView::GridShowInterval);
        EXPECT_GE(ExpectGridsAsWholeRepaints(*view, where + ", idle after verse 3", false), mode == 1 ? 2 : 1);
        ASSERT_TRUE(RunSteps());
        ExpectGridsAsWholeRepaints(*view, where + ", at the end", false);
    }
}

TEST_F(LoopTest, CancelBetweenVersesEndsTheRunAndLeavesTheRestUnsaved)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 0);
    ChooseRuth(*view, 1, 5);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    EXPECT_FALSE(RunSteps(2));
    CTestScript::Click(*view, IDC_TV_CANCEL);
    EXPECT_TRUE(Job == nullptr);
    EXPECT_FALSE(view->PassageRunning);
    EXPECT_TRUE(Enabled(*view, IDC_TV_GENERATE));
    EXPECT_FALSE(Enabled(*view, IDC_TV_CANCEL));
    EXPECT_EQ(Sentence(u"~" + SavedLine(2)), DemoSentences[1]);
    EXPECT_EQ(SavedLine(3), CString());
    EXPECT_EQ(doc().GenerateTextReference.Verse, 3);
}

// The person's click on Cancel waits in the input queue while a verse is
// generated; the look at the queue at the verse's end (or during it, in a
// slow build) stops the run there, before the next verse is taken.
TEST_F(LoopTest, AClickOnCancelWaitingWhenAVerseEndsStopsTheRunThere)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 0);
    ChooseRuth(*view, 1, 5);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    EXPECT_FALSE(RunSteps(1));
    QWidget* cancel = view->GetDlgItem(IDC_TV_CANCEL)->GetWidget();
    const QPointF p(cancel->width() / 2.0, cancel->height() / 2.0);
    QCoreApplication::postEvent(cancel, new QMouseEvent(QEvent::MouseButtonPress, p, cancel->mapToGlobal(p),
                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(cancel, new QMouseEvent(QEvent::MouseButtonRelease, p, cancel->mapToGlobal(p),
                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    // A verse that took longer than the queue is left unlooked at.
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * CTranslationView::BetweenVersesPollInterval));
    {
        CCollectedMessages step;
        Job->GeneratePassage();
    }
    EXPECT_TRUE(Job == nullptr);
    EXPECT_FALSE(view->PassageRunning);
    EXPECT_EQ(doc().GenerateTextReference.Verse, 2);
    EXPECT_EQ(SavedLine(3), CString());
}

TEST_F(LoopTest, AVerseStoppedByCancelKeepsItsSavedLine)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 0);
    ChooseRuth(*view, 1, 5);
    StoreLine(1, u"The old line.~!~");
    CTestScript::Click(*view, IDC_TV_GENERATE);
    // Cancel is pressed while the generator works on verse 1.
    m_script.PressCancelAfterPumps(1);
    EXPECT_TRUE(RunSteps(1));
    EXPECT_FALSE(view->PassageRunning);
    EXPECT_EQ(SavedLine(1), CString(u"The old line.~!~"));
    // The verse is still shown, without a text.
    EXPECT_EQ(Sentence(doc().TranslationVerses[0]), "");
    EXPECT_EQ(SavedLine(2), CString());
}

TEST_F(LoopTest, ARangeThatEndsBeforeItStartsIsRefused)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 0);
    ChooseRuth(*view, 1, 5);
    view->StartVerse = 5;
    view->EndVerse = 2;
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"The end of the passage comes before its start.  "
                                                            u"Please choose the passage again with the Text button."});
    EXPECT_TRUE(Job == nullptr);
    EXPECT_FALSE(view->PassageRunning);
    EXPECT_EQ(SavedLine(5), CString());
}

TEST_F(LoopTest, ARangeWhoseEndIsNeverMetEndsAtTheEndOfTheText)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 2);
    ChooseRuth(*view, 1, 5);
    // Revelation 22:20 to a verse the chapter does not have; the demo's
    // Bible is given a Revelation of as many rows as that verse needs.
    ASSERT_TRUE(doc().OpenDatabase(doc().EnglishBibleDatabaseName));
    CDaoConnection& bible = doc().CurrentDatabase->Connection();
    const CString revelation = u"\"" + CReferenceUtils::GetBookName(66, Bible, &doc()) + u"\"";
    bible.Execute((u"CREATE TABLE " + revelation + u" AS SELECT * FROM Ruth").view());
    for (int copy = 0; copy < 5; ++copy)
        bible.Execute((u"INSERT INTO " + revelation + u" SELECT * FROM Ruth").view());
    doc().CloseDatabase();
    view->StartBook = view->EndBook = 66;
    view->StartChapter = view->EndChapter = 22;
    view->StartVerse = 20;
    view->EndVerse = 99;
    CTestScript::Click(*view, IDC_TV_GENERATE);
    EXPECT_TRUE(RunSteps(5));
    EXPECT_EQ(doc().GenerateTextReference.Verse, 21);
    EXPECT_EQ(doc().GenerateTextReference.Chapter, 22);
}

TEST_F(LoopTest, APassageListRunsItsIncludedPassagesAndLeavesOutABackwardOne)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 0);
    // Entries: type^sb^sc^sv^eb^ec^ev^seq^include^audience.
    doc().SetPassageList(u"4^8^1^2^8^1^3^1^1^1|4^8^1^1^8^1^1^2^0^1|4^8^1^4^8^1^2^2^1^1", 1);
    CTestScript::Click(*view, IDC_TV_MULTIPLE_TEXTS);
    ASSERT_TRUE(view->MultipleTexts);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    EXPECT_TRUE(RunSteps());
    EXPECT_EQ(Collected, std::vector<CString>{u"The passage 8:1:4 - 8:1:2 ends before it starts, so it was left out."});
    // Verse 1 was not included; 2 and 3 ran; the backward passage is told
    // once the run is over, with the run's other messages.
    EXPECT_EQ(SavedLine(1), CString());
    EXPECT_EQ(Sentence(u"~" + SavedLine(2)), DemoSentences[1]);
    EXPECT_EQ(Sentence(u"~" + SavedLine(3)), DemoSentences[2]);
    EXPECT_EQ(SavedLine(4), CString());
}

// A passage whose audience field names no audience (1 to 5) of the project,
// as a damaged or hand-edited list may, runs for the current audience, and
// the project's current audience stays as stored.
TEST_F(LoopTest, APassageWhoseAudienceIsNoAudienceRunsForTheCurrentOne)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 0);
    doc().SetPassageList(u"4^8^1^2^8^1^2^1^1^7|4^8^1^3^8^1^3^2^1^0|", 1);
    CTestScript::Click(*view, IDC_TV_MULTIPLE_TEXTS);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    EXPECT_TRUE(RunSteps());
    EXPECT_EQ(doc().CurrentAudience, 1);
    EXPECT_EQ(doc().GetIntProperty(5), 1);
    EXPECT_EQ(Sentence(u"~" + SavedLine(2)), DemoSentences[1]);
    EXPECT_EQ(Sentence(u"~" + SavedLine(3)), DemoSentences[2]);
}

// A verse that outgrows the verse arrays has no text of its own: it shows
// empty, says so once (naming its book), and its saved line stays; the
// verses after it run as before.
TEST_F(LoopTest, AVerseStoppedByItsCapacityShowsNoTextAndKeepsItsSavedLine)
{
    AnalyseRuthVerseAsSecondSentence(m_folder.Path(), 3, 41);
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 0);
    ChooseRuth(*view, 1, 5);
    StoreLine(3, u"The old line.~!~");
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_TRUE(RunSteps());
    EXPECT_EQ(NewSentences(5), std::vector<std::string>({DemoSentences[0], DemoSentences[1], "", DemoSentences[3],
                                   DemoSentences[4]}));
    EXPECT_EQ(SavedLine(3), CString(u"The old line.~!~"));
    EXPECT_EQ(Sentence(u"~" + SavedLine(4)), DemoSentences[3]);
    ASSERT_EQ(Collected.size(), 1u);
    EXPECT_EQ(Collected[0].Find(u"The verse Ruth 1:3 could not be generated completely"), 0) << Collected[0].ToUtf8();

    // Compared, it is no difference either.
    ChooseOutputMode(*view, 1);
    m_script.OnDialogOnce<CRadioOptionsDlg>([](CRadioOptionsDlg& d) { CTestScript::Click(d, IDOK); });
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_TRUE(RunSteps());
    EXPECT_EQ(doc().GetDifferenceReferences(0, Bible), CString());
}

// A verse with more records than the program can load is said once, shows
// no text and leaves its saved line: its beginning is no translation of it.
TEST_F(LoopTest, AVerseTooLongToLoadShowsNoTextAndKeepsItsSavedLine)
{
    AnalyseRuthVerseAsSecondSentence(m_folder.Path(), 3, 60);
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 0);
    ChooseRuth(*view, 1, 5);
    StoreLine(3, u"The old line.~!~");
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_TRUE(RunSteps());
    EXPECT_EQ(NewSentences(5), std::vector<std::string>({DemoSentences[0], DemoSentences[1], "", DemoSentences[3],
                                   DemoSentences[4]}));
    EXPECT_EQ(SavedLine(3), CString(u"The old line.~!~"));
    ASSERT_EQ(Collected.size(), 1u);
    EXPECT_EQ(Collected[0], u"This verse has more words and phrases than the program can hold; the rest of it is left out.");
}

// Cancel while a verse is generated in compare mode stops that verse; the
// verses listed are those done before it, each row with its own text, and
// replacing their saved texts touches no other verse.
TEST_F(LoopTest, CancelDuringAVerseInCompareModeListsTheVersesBeforeItOnTheirOwnRows)
{
    CTranslationView* view = OpenView();
    ChooseRuth(*view, 1, 5);
    SaveDifferingLines(*view);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_FALSE(RunSteps(3));
    // The generator's first ask in verse 4 looks at the input queue and
    // finds the click.
    view->LastStopPoll = {};
    view->StopAsksBeforeClock = 0;
    m_script.PressCancelAfterPumps(1);
    EXPECT_TRUE(RunSteps(1));
    EXPECT_FALSE(view->PassageRunning);
    EXPECT_EQ(doc().GetDifferenceReferences(0, Bible), CString(u"4:8:1:1:1,4:8:1:2:1,4:8:1:3:1,"));
    for (int row = 0; row < 3; ++row) {
        const CString text = doc().TranslationVerses[row];
        EXPECT_EQ(text.Left(text.Find(u'~')),
            CReferenceUtils::FormatReferenceWithAudience(Ruth, 1, row + 1, Bible, 1, m_doc.get(), TRUE))
            << row;
        EXPECT_EQ(Sentence(text), DemoSentences[row]) << row;
    }
    EXPECT_EQ(doc().TranslationVerses[3], CString());
    EXPECT_EQ(ComboItems(*view), std::vector<CString>({Listed(1), Listed(2), Listed(3)}));

    view->SendMessage(WM_COMMAND, MAKEWPARAM(ID_REPLACE_SAVED_TEXT_FOR_ALL, 0), 0);
    for (int verse = 1; verse <= 3; ++verse)
        EXPECT_EQ(Sentence(u"~" + SavedLine(verse)), DemoSentences[verse - 1]) << verse;
    EXPECT_EQ(SavedLine(4), CString(u"Old line 4.~!~"));
}

// After a compare run the combo lists every verse that differs, and so does
// the list loaded again later.
TEST_F(LoopTest, TheComboListsTheVersesThatDifferAfterARunAndWhenLoaded)
{
    CTranslationView* view = OpenView();
    ChooseRuth(*view, 1, 5);
    SaveDifferingLines(*view);
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_TRUE(RunSteps());
    const std::vector<CString> four = {Listed(1), Listed(2), Listed(3), Listed(4)};
    EXPECT_EQ(ComboItems(*view), four);
    view->DifferencesCombo.ResetContent();
    CTestScript::Click(*view, IDC_TV_LOAD_DIFFERENCES);
    EXPECT_EQ(ComboItems(*view), four);
    // A verse whose saved text was made the new one no longer differs.
    StoreLine(2, u"The name was Elimelech.~!~");
    CTestScript::Click(*view, IDC_TV_LOAD_DIFFERENCES);
    EXPECT_EQ(ComboItems(*view), std::vector<CString>({Listed(1), Listed(3), Listed(4)}));
}

// The passage kind and the lists it runs on cannot be changed mid-run.
TEST_F(LoopTest, ThePassageKindAndItsListsAreGreyWhileARunIsGoing)
{
    CTranslationView* view = OpenView();
    ChooseOutputMode(*view, 1);
    ChooseRuth(*view, 1, 5);
    const int ids[] = {IDC_TV_MULTIPLE_TEXTS, IDC_TV_PROBLEM_TEXTS, IDC_TV_EXPORT_IMPORT};
    for (int id : ids)
        EXPECT_TRUE(Enabled(*view, id)) << id;
    m_script.OnDialogOnce<CRadioOptionsDlg>([](CRadioOptionsDlg& d) { CTestScript::Click(d, IDOK); });
    CTestScript::Click(*view, IDC_TV_GENERATE);
    ASSERT_FALSE(RunSteps(2));
    for (int id : ids)
        EXPECT_FALSE(Enabled(*view, id)) << id;
    ASSERT_TRUE(RunSteps());
    for (int id : ids)
        EXPECT_TRUE(Enabled(*view, id)) << id;
}

// Verse labels carry the project's abbreviations, and a word an Add Word
// rule inserts carries a long prefix ("Adj-10"): both name its category, so
// the generated structure tags neither with its label.
TEST_F(LoopTest, GeneratedStructureReadsProjectAndLongPrefixes)
{
    CTranslationView* view = OpenView();
    ASSERT_TRUE(view);
    struct Case {
        const char16_t* label;
        int category;
    };
    const Case cases[] = {
        {u"N-1A1SDAnK3NN", 1}, {u"V-1ArUINAN", 2}, {u"A-1AO", 3}, {u"a-1A", 4}, {u"P-1A", 5}, {u"r-1A", 8},
        {u"n-SNN.N", 101}, {u"v-S.....", 102}, {u"c-IDp00", 105}, {u"Adj-10O", 3}, {u"Adv-10", 4},
        {u"Adp-10", 5}, {u"Par-10", 8}, {u"NP-SNN.N", 101}, {u"C-IDp00", 105}, {u"period", 0}, {u"", 0},
        {u"Adj", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view->CategoryFromLabel(c.label), c.category) << CString(c.label).ToUtf8();

    CQM1Doc& d = doc();
    const char16_t* tokens[] = {u"(", u"good", u"man", u")", u"."};
    const char16_t* labels[] = {u"n-SNN.N", u"Adj-10O", u"N-1A1SDAnK3NN", u"", u"period"};
    const char16_t* targets[] = {u"", u"good", u"man", u"", u"."};
    for (int t = 0; t < 5; ++t) {
        d.TranslationSourceWords.SetAtGrow(t, tokens[t]);
        d.TranslationFeatures.SetAtGrow(t, labels[t]);
        d.TranslationTargetWords.SetAtGrow(t, targets[t]);
    }
    EXPECT_EQ(view->FormatGeneratedStructure(5), CString(u"(NP good man ) . "));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
