// Start-up: the command line, the idle job, the project load with its launch
// loop (every way out of the launch dialog, the fall-backs, the ontology
// warning), export mode and the program itself without a display.
#include "app/QM1.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QComboBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <sqlite3.h>

#include "document/QM1Doc.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/NewWordDlg.h"
#include "platform/testing.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/ShownWhole.h"
#include "tests/support/CaptionsFit.h"
#include "views/Development/SystemDevelopmentView.h"
#include "views/GenerateText/TLSentenceDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CSelectSyntacticCategoryDlg;

// ---------------------------------------------------------------------------
// The command line.

struct CommandLineCase {
    // The parameters as typed after the program's name, which the loop adds itself. Give each case
    // at least one, because args[0] labels its failures.
    std::vector<const char*> args;
    BOOL exportMode;
    CString folder;
    // What the framework's own parsing is left to open. It stays empty when the plain parameter
    // was taken as the export folder, so a case with an export folder expects nothing here.
    CString fileToOpen;
};

TEST(CommandLineTest, TheExportFlagTakesTheNextPlainParameterAsItsFolder)
{
    const CommandLineCase cases[] = {
        {{"--export-lexical-forms", "/tmp/forms"}, TRUE, u"/tmp/forms", u""},
        {{"--export-lexical-forms", "forms"}, TRUE, u"forms", u""},
        {{"/-export-lexical-forms", "forms"}, TRUE, u"forms", u""},
        // One dash is not the flag: the folder is then a file to open.
        {{"-export-lexical-forms", "forms"}, FALSE, u"", u"forms"},
        {{"--Export-Lexical-Forms", "forms"}, FALSE, u"", u"forms"},
        {{"--export-lexical-forms"}, TRUE, u"", u""},
        // A flag in between goes to the framework; the folder still follows.
        {{"--export-lexical-forms", "-nologo", "forms"}, TRUE, u"forms", u""},
        {{"forms"}, FALSE, u"", u"forms"},
    };
    for (const CommandLineCase& c : cases) {
        CStringArray args;
        // The parse passes over the first argument as the program's name. That is why the case
        // {"forms"} expects "forms" and not "zarn" as the file to open.
        args.Add(u"zarn");
        for (const char* a : c.args)
            args.Add(CString::FromUtf8(a));
        // A new application and a new command line info for each case, so that a flag seen in one
        // case cannot carry over into the next.
        CQM1App app;
        app.SetCommandLine(args);
        CQM1CommandLineInfo info;
        app.ParseCommandLine(info);
        EXPECT_EQ(info.IsExportLexicalForms(), c.exportMode) << c.args[0];
        EXPECT_EQ(info.GetExportFolder(), c.folder) << c.args[0];
        EXPECT_EQ(info.m_strFileName, c.fileToOpen) << c.args[0];
        // ParseState is 1 while the flag still waits for its folder. "--export-lexical-forms"
        // alone ends at 1; with "-nologo" and "forms" after it the folder arrives and the state is
        // back at 0.
        EXPECT_EQ(info.ParseState, c.exportMode && c.folder.IsEmpty() ? 1 : 0) << c.args[0];
    }
}

// ---------------------------------------------------------------------------
// The idle job.

class FakeJob : public CQM1PendingJob {
public:
    explicit FakeJob(CQM1App& app, int steps) : m_app(app), m_steps(steps) {}
    // The order inside a step matters. The caption is read before the job writes its own, so
    // captionDuringStep holds what OnIdle had set for this step, and the job is cleared last,
    // after its message is out.
    void GeneratePassage() override
    {
        // Counted first, so the first step speaks of "Verse 1", and between steps GetProgressText
        // names the verse that comes next.
        ++done;
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->GetWindowText(captionDuringStep);
        AfxMessageBox(u"Verse " + CString::FromUtf8(std::to_string(done)) + u" has a problem.");
        // Overwrites the caption on purpose: the test can then see that OnIdle puts the saved
        // title back after the step.
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->SetWindowText(u"set by the job");
        // The job ends itself from inside its own step, so OnIdle has to work with a pending job
        // that is gone when GeneratePassage returns. The test is for equality, so a job needs at
        // least one step to end this way.
        if (done == m_steps)
            m_app.SetPendingJob(nullptr);
    }
    CString GetSavedTitle() override { return u"English - Zarn"; }
    // Read before the step runs: with done at 1 it gives "Ruth 1:2", the verse about to be
    // generated.
    CString GetProgressText() override { return u"Ruth 1:" + CString::FromUtf8(std::to_string(done + 1)); }
    int done = 0;
    CString captionDuringStep;

private:
    // Held by reference and used in each step, so the application must outlive the job.
    CQM1App& m_app;
    int m_steps;
};

TEST(IdleTest, WithoutAJobIdleTimeEndsAtOnce)
{
    CQM1App app;
    // FALSE tells the message loop that no idle work is left, so it can wait for the next message
    // instead of calling again.
    EXPECT_FALSE(app.OnIdle(0));
    EXPECT_FALSE(app.OnIdle(1));
}

TEST(IdleTest, AJobRunsOneStepPerIdleCallAndItsCaptionComesBack)
{
    CTestScript script;
    CQM1App app;
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, u"Start"));
    app.m_pMainWnd = frame;
    FakeJob job(app, 3);
    // The application is given a pointer to a job on the stack. The last step clears it, so
    // nothing points at the job once it goes out of scope.
    app.SetPendingJob(&job);

    EXPECT_TRUE(app.OnIdle(0));
    // The frame was created as "Start", so this title comes from GetSavedTitle and was set before
    // the step ran.
    EXPECT_EQ(job.captionDuringStep, u"English - Zarn");
    // Minimized, the window shows progress in its caption instead of the title. The events are
    // processed first so that the new window state has taken effect before IsIconic and OnIdle ask
    // for it.
    frame->ShowWindow(SW_MINIMIZE);
    QApplication::processEvents();
    ASSERT_TRUE(frame->IsIconic());
    EXPECT_TRUE(app.OnIdle(1));
    EXPECT_EQ(job.captionDuringStep, u"ZARN - Ruth 1:2");
    frame->ShowWindow(SW_RESTORE);
    QApplication::processEvents();
    // The last step: the job's own caption gives way to the saved title, and
    // the boxes of the passage show once, together.
    script.AnswerMessageBox(IDOK);
    // Still TRUE although this step cleared the job; the FALSE comes with the next idle call,
    // which finds no job.
    EXPECT_TRUE(app.OnIdle(2));
    EXPECT_EQ(job.done, 3);
    EXPECT_EQ(job.captionDuringStep, u"English - Zarn");
    CString caption;
    frame->GetWindowText(caption);
    EXPECT_EQ(caption, u"English - Zarn");
    // A single text with blank lines between the parts shows that three calls of AfxMessageBox
    // became one box, in the order they were made.
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Verse 1 has a problem.\n\nVerse 2 has a problem.\n\n"
                                                           u"Verse 3 has a problem."});
    EXPECT_FALSE(app.OnIdle(3));
    // The application lets go of the frame before it is destroyed, so that it does not keep a
    // pointer to a window that is gone.
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
}

// A database that fails to open says so at every verse of the passage: the
// passage shows it once, with the other verses' messages.
TEST(IdleTest, AMessageEveryStepRepeatsIsShownOnceAtTheEnd)
{
    CTestScript script;
    CQM1App app;
    CTestProgramFolder folder;
    CQM1Doc doc;
    // Adds a failing open in front of each step of FakeJob. The base class still counts the steps
    // and clears the job after the third.
    struct MissingDatabaseJob : FakeJob {
        MissingDatabaseJob(CQM1App& app, CQM1Doc& doc) : FakeJob(app, 3), document(doc) {}
        void GeneratePassage() override
        {
            // The open fails before the verse's own message is raised, so its text is collected
            // first and stands at the head of the box. Over three steps six messages are raised,
            // but the three equal ones leave one, which makes four parts.
            document.OpenDatabase(u"Missing");
            FakeJob::GeneratePassage();
        }
        CQM1Doc& document;
    } job(app, doc);
    app.SetPendingJob(&job);
    script.AnswerMessageBox(IDOK);
    for (int step = 0; step < 3; ++step)
        EXPECT_TRUE(app.OnIdle(step));
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    const CString shown = script.MessageTexts()[0];
    // Everything up to the first blank line is the failure. Its first 35 characters are compared
    // with fixed words and the rest is taken as it came, since the wording of the exception
    // belongs to the database layer.
    const CString failure = shown.Left(shown.Find(u"\n\n"));
    EXPECT_EQ(failure.Left(35), CString(u"Couldn't open database--Exception: "));
    EXPECT_EQ(shown, failure + u"\n\nVerse 1 has a problem.\n\nVerse 2 has a problem.\n\nVerse 3 has a problem.");
}

// A run cleared between its steps (Cancel between verses, its view left)
// shows what it kept at the next idle time; the next run shows only its own.
TEST(IdleTest, TheBoxesOfARunClearedBetweenStepsShowAtTheNextIdleTimeAndOnlyThere)
{
    CTestScript script;
    CQM1App app;
    // Five steps, so that the two run here cannot finish the job by themselves and the run is
    // really cut off in the middle.
    FakeJob cancelled(app, 5);
    app.SetPendingJob(&cancelled);
    EXPECT_TRUE(app.OnIdle(0));
    EXPECT_TRUE(app.OnIdle(1));
    // Two messages have been raised by now, but they are held back while the job is pending.
    EXPECT_TRUE(script.Messages().empty());
    app.SetPendingJob(nullptr);
    script.AnswerMessageBox(IDOK);
    // FALSE because no job is left, yet the same call first shows what the cleared run had kept.
    EXPECT_FALSE(app.OnIdle(0));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Verse 1 has a problem.\n\nVerse 2 has a problem."});

    // Forgets the box already seen, so that the last comparison is about the second run alone.
    script.ClearMessages();
    FakeJob next(app, 1);
    app.SetPendingJob(&next);
    script.AnswerMessageBox(IDOK);
    // The only step of this job is also its last, so the box shows within this same call.
    EXPECT_TRUE(app.OnIdle(0));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Verse 1 has a problem."});
}

// ---------------------------------------------------------------------------
// The project load.

class LaunchTest : public ::testing::Test {
protected:
    // The databases are copied before any test body runs, so a test can change, remove or double
    // them in its own folder. The current folder is noted before it is changed, for TearDown to
    // put back.
    void SetUp() override
    {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb",
                 "HebrewLexicon.mdb", "Ontology.mdb", "Sample.mdb"})
            folder.CopyBuilt(name);
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
    }
    // These are static members, so a value left here would reach the next test: an export flag,
    // for example, would make its load skip the launch dialog.
    void TearDown() override
    {
        CQM1Doc::ExportLexicalForms = FALSE;
        CQM1Doc::ExportFolder.Empty();
        CQM1Doc::LexicalFormsExported = FALSE;
        Dlg::ActivateProject = nullptr;
        // A quit posted by a test would still be pending in the next one. Running the loop takes
        // it out, and since the quit is already there the loop ends at once.
        if (AfxIsQuitPending())
            AfxGetApp()->Run();
        SetCurrentDirectory(m_oldFolder);
    }
    // Takes ownership of the document that CreateDocument returns. The launch loop with all its
    // dialogs runs inside this call, so dialogs and message boxes must be scripted before it.
    std::unique_ptr<CQM1Doc> Load() { return std::unique_ptr<CQM1Doc>(CQM1Doc::CreateDocument()); }
    // The next launch dialog: what it offers is noted, then `button` is pressed
    // on the entry `choose` (-1: as it stands).
    void OnLaunch(int button, int choose = -1)
    {
        // Queues one handler for one showing, so a test calls OnLaunch as often as it expects the
        // dialog, in that order. The button and the entry are captured by value because the
        // handler runs after OnLaunch has returned.
        script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [this, button, choose](CDialog& d) {
            auto& dlg = static_cast<Dlg&>(d);
            modes.push_back(dlg.Mode);
            // The launch dialog and the category picker share one dialog resource, and Mode tells
            // them apart: 6 for the launch dialog and 1 for the picker in the sequences the tests
            // expect.
            if (dlg.Mode == Dlg::LanguageMode) {
                auto* list = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_CATEGORY_LIST));
                CString shown;
                list->GetLBText(list->GetCurSel(), shown);
                offered.push_back(shown);
            } else {
                pickerEntries = CTestScript::ComboEntries(dlg, IDC_CATEGORY_LIST);
            }
            // Chosen after the offer has been noted, so `offered` holds what the dialog proposed
            // itself. The index starts at 0: 1 takes the second entry.
            if (choose >= 0)
                CTestScript::Select(dlg, IDC_CATEGORY_LIST, choose);
            // WM_CLOSE is a message and no control's id, so it is sent to the dialog itself, as
            // the close box would do.
            if (button == WM_CLOSE)
                dlg.SendMessage(WM_CLOSE);
            else
                CTestScript::Click(dlg, button);
        });
    }
    // An ontology of version 2.0 delivered into the folder's "downloads".
    CString DeliverOntologyVersion2()
    {
        // A folder below the program folder keeps the delivered file apart from the Ontology.mdb
        // already installed, which has the same name.
        const CString downloads = folder.Path() + u"/downloads";
        std::filesystem::create_directories(downloads.ToUtf8());
        folder.CopyBuilt("Ontology.mdb", "downloads/Ontology.mdb");
        // A bare document that loads no project and serves only to write the field. The copy must
        // be there first, as its version row is what gets changed.
        CQM1Doc writer;
        EXPECT_TRUE(writer.WriteFirstRowField(downloads + u"/Ontology.mdb", u"OntologyVersion", u"Version",
            COleVariant(CString(u"2.0"))));
        return downloads;
    }
    static void WriteSettings(const CString& language)
    {
        // Sets which project counts as the last one worked in. The name need not have a database:
        // tests pass projects whose file is absent.
        CQM1Doc writer;
        writer.WriteCurrentLanguage(language);
    }
    CTestProgramFolder folder;
    CTestScript script;
    // One entry for each dialog handled, in the order shown, so a comparison with {6, 1, 6} also
    // checks that no handled dialog is missing from the sequence.
    std::vector<int> modes;
    std::vector<CString> offered;
    std::vector<CString> pickerEntries;
    CString m_oldFolder;
};

TEST_F(LaunchTest, WithoutASettingsFileEnglishIsOfferedAndLoaded)
{
    OnLaunch(IDOK);
    auto doc = Load();
    EXPECT_EQ(offered, std::vector<CString>{u"English"});
    EXPECT_EQ(doc->CurrentLanguage, u"English");
    EXPECT_FALSE(doc->QuitRequested);
    EXPECT_FALSE(AfxIsQuitPending());
    EXPECT_TRUE(script.Messages().empty());
    // The stores are loaded: the lexicon, the category names, the alphabet.
    EXPECT_GT(doc->TargetLexicon.Get(1)->Count, 0);
    EXPECT_GT(doc->SortingUnitCount, 0);
    // No view is open yet after a load.
    EXPECT_EQ(doc->CurrentViewId, -1);
    EXPECT_EQ(doc->ShowCitationForms, doc->GetStringProperty(21));
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->GetTitle(), doc->MakeTitle());
    EXPECT_EQ(doc->GetTitle().Left(7), u"English");
    // Its boxes are captioned with the program's name that the title ends with.
    EXPECT_EQ(doc->GetTitle().Right(7), u" - Zarn");
    {
        // The block limits the collector to this one box, which is read back with its caption and
        // not just its text.
        CCollectedMessages boxes;
        AfxMessageBox(u"A box of the project.");
        ASSERT_EQ(boxes.Messages().size(), 1u);
        EXPECT_EQ(boxes.Messages()[0].caption, u"Zarn");
    }
    // A second document reads the setting back, so this checks what was stored and not what the
    // loaded document holds in memory. There was no settings file before, so the load must have
    // written it.
    CQM1Doc reader;
    reader.ReadCurrentLanguage();
    EXPECT_EQ(reader.CurrentLanguage, u"English");
}

// A project whose archived ontology file has gone from the folder is not
// opened: one box names the file and says what to do, and the launch dialog
// comes back for another choice.
TEST_F(LaunchTest, AProjectWhoseArchivedOntologyIsMissingIsSaidOnceAndNotOpened)
{
    // Copied before English.mdb is changed, so Swahili keeps its own ontology settings and can
    // still be opened at the end.
    folder.CopyBuilt("English.mdb", "Swahili.mdb");
    sqlite3* english = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() + u"/English.mdb").ToUtf8().c_str(), &english), SQLITE_OK);
    // EXPECT and not ASSERT: on a failure the test goes on to sqlite3_close instead of leaving the
    // connection open.
    EXPECT_EQ(sqlite3_exec(english, "UPDATE Properties SET OntologySourceDB = 'Ontology 2005.mdb', "
                                    "ArchivedSourceDBs = -1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(english);
    const CString once = u"The ontology this project reads, \"Ontology 2005.mdb\", is not in the program folder " +
        folder.Path() + u"/.  Put that file back into the folder and start ZARN again.";
    // Each answer is tied to the exact text, one for each of the two times English is chosen
    // below.
    script.AnswerMessageBox(once, IDOK);
    script.AnswerMessageBox(once, IDOK);
    // Chosen twice, said twice; then another project is chosen, on a small
    // screen, from the launch dialog shown whole again.
    struct Restore {
        // A destructor puts the screen size back even when the test is left early, so later tests
        // are not laid out for 800 by 600.
        ~Restore() { AfxSetMonitorSize(1024, 768); }
    } restore;
    AfxSetMonitorSize(800, 600);
    OnLaunch(IDOK);
    OnLaunch(IDOK);
    script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [this](CDialog& d) {
        modes.push_back(static_cast<Dlg&>(d).Mode);
        EXPECT_EQ(WhatControlsShowCut(d), std::vector<std::string>{});
        EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
        // English is entry 0 and Swahili entry 1.
        CTestScript::Select(d, IDC_CATEGORY_LIST, 1);
        CTestScript::Click(d, IDOK);
    });
    auto doc = Load();
    // Three showings but two offers, because the third dialog has its own handler, which notes the
    // mode and not the entry shown.
    EXPECT_EQ(modes, (std::vector<int>{6, 6, 6}));
    EXPECT_EQ(offered, (std::vector<CString>{u"English", u"English"}));
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{once, once}));
    EXPECT_EQ(doc->CurrentLanguage, u"Swahili");
    EXPECT_GT(doc->TargetLexicon.Get(1)->Count, 0);
}

// What a new project stopped before it took its name left (its file under a
// leading "." and the engine's side files) is gone after the next start;
// other files are left alone.
TEST_F(LaunchTest, ANewProjectLeftHalfSetUpIsRemovedAtTheNextStart)
{
    folder.CopyBuilt("English.mdb", ".Kala.mdb");
    // Two of these are near misses that must survive: ".Kala.mdbs" has the leading dot but one
    // letter too many to be a side file, and "Kala.notes" has no leading dot. Each stream is a
    // temporary, so its file is written and closed at the end of the statement.
    for (const char* side : {".Kala.mdb-wal", ".Kala.mdb-shm", ".Kala.mdbs", "Kala.notes"})
        std::ofstream((folder.Path() + u"/").ToUtf8() + side) << "left";
    OnLaunch(IDOK);
    auto doc = Load();
    EXPECT_EQ(doc->CurrentLanguage, u"English");
    for (const char16_t* gone : {u".Kala.mdb", u".Kala.mdb-wal", u".Kala.mdb-shm"})
        EXPECT_FALSE(AfxFileExists(folder.Path() + u"/" + gone)) << CString(gone).ToUtf8();
    for (const char16_t* kept : {u".Kala.mdbs", u"Kala.notes", u"English.mdb"})
        EXPECT_TRUE(AfxFileExists(folder.Path() + u"/" + kept)) << CString(kept).ToUtf8();
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(LaunchTest, ALanguageWhoseDatabaseIsGoneLeavesTheFirstProjectChosen)
{
    folder.CopyBuilt("English.mdb", "Swahili.mdb");
    // No Kikuyu.mdb exists here. With two projects in the folder the dialog falls back to the
    // first entry, English, without a message.
    WriteSettings(u"Kikuyu");
    OnLaunch(IDOK);
    auto doc = Load();
    EXPECT_EQ(offered, std::vector<CString>{u"English"});
    EXPECT_EQ(doc->CurrentLanguage, u"English");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(LaunchTest, WithoutAnyProjectEnglishIsTriedAndThenNothingIsLoaded)
{
    std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / "English.mdb");
    OnLaunch(IDOK);
    // More answers than the two texts checked below, since attempts to open the absent database
    // raise boxes of their own.
    for (int i = 0; i < 4; ++i)
        script.AnswerMessageBox(IDOK);
    auto doc = Load();
    EXPECT_EQ(offered, std::vector<CString>{u"none"});
    // Keeps the texts about the project and drops those that begin with "Couldn", which report
    // failed opens and carry the database layer's wording.
    std::vector<CString> partsMessages;
    for (const CString& text : script.MessageTexts())
        if (text.Left(6) != u"Couldn")
            partsMessages.push_back(text);
    EXPECT_EQ(partsMessages,
        (std::vector<CString>{u"The last language that you worked in was none.  However, that database is no longer "
                              u"present in the current directory so we'll switch to the English database.",
            u"The English database isn't present either.  Please go to Utilities, Select / Add a Target Language, "
            u"and either choose a target language or begin a new language project."}));
    EXPECT_TRUE(doc->CurrentLanguage.IsEmpty());
    EXPECT_FALSE(AfxIsQuitPending());
    CQM1Doc reader;
    reader.ReadCurrentLanguage();
    // The fall-back to English was stored even though nothing could be loaded and the document
    // itself names no language.
    EXPECT_EQ(reader.CurrentLanguage, u"English");
}

TEST_F(LaunchTest, ExitZarnAndTheCloseBoxEndTheProgramBeforeItsLoopStarts)
{
    // The second pass depends on the first having run the loop, which takes its quit away.
    // Otherwise IsQuitPending would be true whatever the close box did.
    for (int way : {IDC_EXIT_PROGRAM, static_cast<int>(WM_CLOSE)}) {
        OnLaunch(way);
        auto doc = Load();
        EXPECT_TRUE(doc->QuitRequested);
        // An empty lexicon and no open database show that the load was left before it read any
        // project.
        EXPECT_EQ(doc->TargetLexicon.Get(1)->Count, 0);
        EXPECT_FALSE(doc->CurrentDatabase);
        // Posted before the loop ran, the quit still ends it at once.
        ASSERT_TRUE(AfxIsQuitPending());
        // Run returns the exit code of the posted quit, here 0, and leaves none pending.
        EXPECT_EQ(AfxGetApp()->Run(), 0);
        EXPECT_FALSE(AfxIsQuitPending());
    }
}

TEST_F(LaunchTest, EditLexicalRulesThenCancelInTheCategoryPickerShowsTheLaunchDialogAgain)
{
    OnLaunch(IDCANCEL);  // "Edit Lexical Rules"
    OnLaunch(IDCANCEL);  // the category picker: Cancel
    OnLaunch(IDOK);
    auto doc = Load();
    EXPECT_EQ(modes, (std::vector<int>{6, 1, 6}));
    // The picker names the project's categories, though the load reads the
    // names only after it.
    EXPECT_EQ(pickerEntries, (std::vector<CString>{u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
                                 u"Conjunctions", u"Pronouns", u"Particles"}));
    EXPECT_FALSE(doc->EditLexicalRulesAtLaunch);
    EXPECT_EQ(doc->CurrentLanguage, u"English");
    EXPECT_GT(doc->TargetLexicon.Get(1)->Count, 0);

    // A category chosen, the Lexical Rules dialog cancelled sends the load
    // back to the launch dialog as well.
    doc.reset();
    modes.clear();
    // Stands in for the Lexical Rules window: it answers Cancel and notes the category and mode it
    // was opened with.
    CScriptedOpener lexicalRules(OpenerWindow::LexicalRules, IDCANCEL);
    OnLaunch(IDCANCEL);
    // Entry 1 of the picker is "Verbs". Entries count from 0 and categories from 1, so the opener
    // below is called with category 2.
    OnLaunch(IDOK, 1);
    OnLaunch(IDOK);
    doc = Load();
    EXPECT_EQ(modes, (std::vector<int>{6, 1, 6}));
    EXPECT_GT(doc->TargetLexicon.Get(1)->Count, 0);
    ASSERT_EQ(lexicalRules.Calls.size(), 1u);
    EXPECT_EQ(lexicalRules.Calls[0].category, 2);
    EXPECT_EQ(lexicalRules.Calls[0].mode, 1);
}

// Escape or Enter in the launch dialog's open list closes the list only: it
// neither asks for a category ("Edit Lexical Rules") nor loads.
TEST_F(LaunchTest, AKeyInTheLaunchDialogsOpenListClosesTheListOnly)
{
    // Handled directly and not through OnLaunch, because the keys must be pressed while the dialog
    // is still open.
    script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) {
        auto* combo = qobject_cast<QComboBox*>(dlg.GetDlgItem(IDC_CATEGORY_LIST)->GetWidget());
        ASSERT_NE(combo, nullptr);
        CTestScript::Focus(dlg, IDC_CATEGORY_LIST);
        for (const UINT key : {VK_ESCAPE, VK_RETURN}) {
            // Opened again for each key, since the key before has closed it. The check that a
            // popup is active guards against a key that never had a list to close.
            combo->showPopup();
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            CTestScript::PressKey(dlg, key);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << key;
            // The keys have their usual meaning for a dialog once no list is open, Escape for
            // Cancel and Enter for the default button, so a key passed on to the dialog would end
            // it here.
            EXPECT_FALSE(dlg.IsEnded()) << key;
        }
        CTestScript::Click(dlg, IDOK);
    });
    auto doc = Load();
    // The category picker has the same dialog id, so a second entry in this list would mean that
    // Escape had asked for a category.
    EXPECT_EQ(script.DialogsShown(), std::vector<UINT>{IDD_SELECT_SYNTACTIC_CATEGORY});
    EXPECT_FALSE(doc->EditLexicalRulesAtLaunch);
    EXPECT_EQ(doc->CurrentLanguage, u"English");
}

TEST_F(LaunchTest, TheOntologyWarningNoShowsTheDialogAgainAndYesLoads)
{
    // A project linked to an ontology file outside the program folder, whose
    // concepts the program does not move it to, and which follows another
    // version.
    const CString linked = folder.Path() + u"/linked/Ontology.mdb";
    std::filesystem::create_directories((folder.Path() + u"/linked").ToUtf8());
    folder.CopyBuilt("Ontology.mdb", "linked/Ontology.mdb");
    {
        CQM1Doc writer;
        // Both fields are needed for the warning: the project follows version 0.9 while the
        // installed ontology is 1.0, and its source is the linked file.
        ASSERT_TRUE(writer.WriteFirstRowField(u"English", u"OntologyVersion", u"Version", COleVariant(CString(u"0.9"))));
        ASSERT_TRUE(writer.WriteFirstRowField(u"English", u"Properties", u"OntologySourceDB", COleVariant(linked)));
    }
    const CString warning = u"WARNING! This target language database is associated with a different ontology.  Your "
                            u"Ontology version is 1.0, but this lexicon is linked to Ontology versions 0.9. Do you "
                            u"still want to load this language project?";
    OnLaunch(IDOK);
    OnLaunch(IDOK);
    // The answers follow the two showings: No leads back to the launch dialog, Yes after the
    // second OK goes on to the load, and the last OK is for the notice that comes with it.
    script.AnswerMessageBox(IDNO);
    script.AnswerMessageBox(IDYES);
    script.AnswerMessageBox(IDOK);
    auto doc = Load();
    EXPECT_EQ(modes, (std::vector<int>{6, 6}));
    const std::vector<CString> texts = script.MessageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], warning);
    EXPECT_EQ(texts[1], warning);
    // Both sides are cut to 120 characters, so only the beginning of the notice is compared.
    EXPECT_EQ(texts[2].Left(120), CString(u"Your language project will be loaded now, but you should not make any changes "
                                          u"until you correct the problem with the ontology. This is urgent!")
                                      .Left(120));
    EXPECT_EQ(doc->CurrentLanguage, u"English");
    EXPECT_GT(doc->TargetLexicon.Get(1)->Count, 0);
}

TEST_F(LaunchTest, ANewOntologyIsInstalledOnceAndTheChosenFileStays)
{
    const CString downloads = DeliverOntologyVersion2();
    // Queued before the dialog is scripted to press Update Ontology, since the file dialog opens
    // within that click.
    script.AnswerFileDialog(downloads + u"/Ontology.mdb");
    OnLaunch(IDC_UPDATE_ONTOLOGY);
    // After the update the launch dialog comes back, and leaving by Exit ends the load without
    // opening a project.
    OnLaunch(IDC_EXIT_PROGRAM);
    script.AnswerMessageBox(IDOK);  // every project will now be updated
    auto doc = Load();
    EXPECT_EQ(modes, (std::vector<int>{6, 6}));
    // The delivered file is copied and not moved, so it is still where the person chose it.
    // Ontology.new is the name under which it waits for installation, and must be gone afterwards.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(downloads.ToUtf8()) / "Ontology.mdb"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path().ToUtf8()) / "Ontology.new"));
    EXPECT_EQ(doc->ReadOntologyVersion(u"Ontology.mdb"), u"2.0");
}

// The project last worked in away: Update Ontology reads no settings of it,
// and the installation goes on without a word of it.
TEST_F(LaunchTest, UpdateOntologyWithTheLastProjectAwaySaysNothingOfIt)
{
    const CString downloads = DeliverOntologyVersion2();
    // No Kala.mdb is in the folder, so this is a last project that cannot be read.
    WriteSettings(u"Kala");
    script.AnswerFileDialog(downloads + u"/Ontology.mdb");
    OnLaunch(IDC_UPDATE_ONTOLOGY);
    OnLaunch(IDC_EXIT_PROGRAM);
    script.AnswerMessageBox(IDOK);  // every project will now be updated
    auto doc = Load();
    // Find gives -1 when the name does not occur, so a value below 0 means that the box does not
    // mention Kala.
    for (const CString& text : script.MessageTexts())
        EXPECT_LT(text.Find(u"Kala"), 0) << text.ToUtf8();
    EXPECT_EQ(doc->ReadOntologyVersion(u"Ontology.mdb"), u"2.0");
}

TEST_F(LaunchTest, AudienceSheetNotificationsChangeTheAudienceOnlyWithOkOrApply)
{
    OnLaunch(IDOK);
    auto doc = Load();
    const int first = doc->CurrentAudience;
    // Must differ from the present audience or the change could not be seen: 2 becomes 3, and
    // anything else becomes 2.
    const int other = first == 2 ? 3 : 2;
    // Code 6 carries a new audience but must leave the old one in place; code 7 with the same data
    // takes it over and also stores it in property 5. The value is const here and the cast only
    // fits the parameter, so the handler may only read it.
    EXPECT_TRUE(doc->OnCmdMsg(CQM1Doc::AudienceSheetNotification, 6, const_cast<int*>(&other), nullptr));
    EXPECT_EQ(doc->CurrentAudience, first);
    EXPECT_TRUE(doc->OnCmdMsg(CQM1Doc::AudienceSheetNotification, 7, const_cast<int*>(&other), nullptr));
    EXPECT_EQ(doc->CurrentAudience, other);
    EXPECT_EQ(doc->GetIntProperty(5), other);
    doc->CurrentViewId = 2;
    // Codes 5 and 6 also set the help topic, and here they come without data. The view id is
    // changed before each, so the topics 50 and 10 belong to view 2 with code 5 and view 3 with
    // code 6.
    EXPECT_TRUE(doc->OnCmdMsg(CQM1Doc::AudienceSheetNotification, 5, nullptr, nullptr));
    EXPECT_EQ(doc->CurrentHelpTopic, 50);
    doc->CurrentViewId = 3;
    EXPECT_TRUE(doc->OnCmdMsg(CQM1Doc::AudienceSheetNotification, 6, nullptr, nullptr));
    EXPECT_EQ(doc->CurrentHelpTopic, 10);
    EXPECT_TRUE(script.Messages().empty());
}

// ---------------------------------------------------------------------------
// Export mode.

// The lines of a category's export file that name its entries.
std::vector<CString> EntryLines(const CString& path)
{
    // Splits the text at each line end and keeps the lines that do not start with a tab. From "1.
    // a", a tabbed "Plural: as" and "2.  b" it returns the first and the last.
    CString text;
    EXPECT_TRUE(AfxReadTextFile(path, text));
    std::vector<CString> lines;
    for (CString rest = text; !rest.IsEmpty();) {
        const int end = rest.Find(u"\r\n");
        // A last line without a line end is taken whole, and the rest is then empty, which ends
        // the loop.
        const CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        if (!line.IsEmpty() && line[0] != u'\t')
            lines.push_back(line);
    }
    return lines;
}

TEST_F(LaunchTest, ExportModeWritesTheFourFilesOfTheEnglishLexiconWithoutTheDialog)
{
    folder.CopyBuilt("English.mdb", "Swahili.mdb");
    // The settings name Swahili, so the check for English below shows that export mode does not
    // follow the last project.
    WriteSettings(u"Swahili");
    const CString out = folder.Path() + u"/out";
    std::filesystem::create_directories(out.ToUtf8());
    // Both static members must be set before the load, which does the export itself and shows no
    // dialog.
    CQM1Doc::ExportLexicalForms = TRUE;
    CQM1Doc::ExportFolder = out;
    auto doc = Load();
    EXPECT_TRUE(script.DialogsShown().empty());
    EXPECT_TRUE(CQM1Doc::LexicalFormsExported);
    EXPECT_EQ(doc->CurrentLanguage, u"English");

    const char16_t* files[] = {u"lexical_forms_nouns.win.txt", u"lexical_forms_verbs.win.txt",
        u"lexical_forms_adjectives.win.txt", u"lexical_forms_adverbs.win.txt"};
    // In the same order as the file names, so that category 1 to 4 finds its file and its table at
    // index category - 1.
    const char16_t* tables[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs"};
    for (int category = 1; category <= 4; ++category) {
        // Every entry of the demo lexicon, numbered in its order.
        std::vector<CString> expected;
        // The expected lines are read straight from the table by a second document, so they do not
        // depend on the lexicon that the export used.
        CQM1Doc reader;
        reader.CurrentLanguage = u"English";
        ASSERT_TRUE(reader.OpenDatabase(u"English") && reader.OpenTableRecordset(tables[category - 1]));
        for (CDaoRecordset& rs = *reader.CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            CString line;
            // The number is taken before the line is added: an empty list gives "1.  ", and the
            // tenth entry "10.  ".
            line.Format(u"%d.  ", static_cast<int>(expected.size()) + 1);
            CString roots = rs.GetFieldValue(u"Roots").ToString();
            // Roots can hold several forms separated by a bar, and the export names the first:
            // "a|b" as the first entry becomes "1.  a". Without a bar the field is used whole.
            const int bar = roots.Find(u'|');
            expected.push_back(line + (bar < 0 ? roots : roots.Left(bar)));
        }
        EXPECT_FALSE(expected.empty()) << category;
        EXPECT_EQ(EntryLines(out + u"/" + files[category - 1]), expected) << category;
        // The lexical forms of the category follow each entry.
        CString text;
        AfxReadTextFile(out + u"/" + files[category - 1], text);
        // Forms count from 1 up to the category's own count, and each is looked for as a tab, its
        // name and a colon.
        for (int n = 1; n <= doc->GetLexicalFormCount(category, CString()); ++n)
            EXPECT_GE(text.Find(u"\t" + doc->GetLexicalFormName(category, n, CString()) + u": "), 0);
    }
}

TEST_F(LaunchTest, ExportModeIntoAFolderThatCannotBeWrittenFails)
{
    CQM1Doc::ExportLexicalForms = TRUE;
    // Neither "missing" nor "folder" exists, so the files have no place to go and the export is
    // not expected to create one.
    CQM1Doc::ExportFolder = folder.Path() + u"/missing/folder";
    for (int i = 0; i < 4; ++i)
        script.AnswerMessageBox(IDOK);
    auto doc = Load();
    EXPECT_FALSE(CQM1Doc::LexicalFormsExported);
    // One box for each of the four files, so a failed file does not stop the export from trying
    // the next.
    EXPECT_EQ(script.MessageTexts().size(), 4u);
}

// ---------------------------------------------------------------------------
// The program itself.

struct ProgramRun {
    // Stays -1 when the program could not be started, and is set to -1 when the command did not
    // exit normally, so it never looks like success.
    int exitCode = -1;
    std::string errors;
};

// The programs these tests start: the built ones, or the forms the
// environment names (the sanitized run names its own).
std::string BuiltProgram(const char* variable, const char* built)
{
    const char* named = std::getenv(variable);
    // A variable that is set but empty counts as not set and leaves the built program in use.
    return named && *named ? named : built;
}
std::string TheProgram() { return BuiltProgram("ZARN_TEST_PROGRAM", ZARN_PROGRAM_DIR "/zarn"); }
std::string TheScriptedProgram() { return BuiltProgram("ZARN_TEST_SCRIPTED_PROGRAM", ZARN_SCRIPTED_PROGRAM); }

// Runs the built program with no display and the test's program folder
// (`environment` sets more, for the program with a scripted person).
ProgramRun RunProgram(const CString& home, const std::string& args,
    const std::string& program = TheProgram(), const std::string& environment = "-u QT_QPA_PLATFORM")
{
    // The redirections work from left to right: errors go to the pipe first and only then is
    // normal output thrown away, so run.errors holds the error output alone. `environment` stands
    // among the options of env, so it can be "-u NAME" as well as "NAME=value". A program that
    // hangs is ended after 60 seconds, and timeout then reports 124.
    const std::string command = "cd '" + home.ToUtf8() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
        " ZARN_HOME='" + home.ToUtf8() + "' timeout 60 '" + program + "' " + args + " 2>&1 >/dev/null";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    // Reads to the end before pclose, so the program cannot block on a full pipe. A line longer
    // than the buffer arrives in pieces that are joined again here.
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.errors += buffer;
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST_F(LaunchTest, TheProgramWithoutADisplaySaysSoAndEnds)
{
    const ProgramRun run = RunProgram(folder.Path(), "");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("no display"), std::string::npos) << run.errors;
    // Exactly one line, so neither the platform library nor the program adds anything to the
    // message.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

TEST_F(LaunchTest, TheProgramExportsWithoutADisplay)
{
    const CString out = folder.Path() + u"/out";
    std::filesystem::create_directories(out.ToUtf8());
    ProgramRun run = RunProgram(folder.Path(), "--export-lexical-forms '" + out.ToUtf8() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    for (const char* name : {"lexical_forms_nouns.win.txt", "lexical_forms_verbs.win.txt",
             "lexical_forms_adjectives.win.txt", "lexical_forms_adverbs.win.txt"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(out.ToUtf8()) / name)) << name;

    // The folder "missing" was not created, so the same program has to report the failure through
    // its exit code as well as in words.
    run = RunProgram(folder.Path(), "--export-lexical-forms '" + out.ToUtf8() + "/missing'");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.errors.find("were not written"), std::string::npos) << run.errors;
}

// Every way out ends the process with its exit code, never with a crash
// while its static objects are destroyed (a crash shows as 128 + signal).
TEST_F(LaunchTest, EveryWayOutEndsWithItsExitCode)
{
    const CString out = folder.Path() + u"/out";
    std::filesystem::create_directories(out.ToUtf8());
    // Quoted for the shell, because RunProgram puts the arguments into its command as they are.
    const std::string exportArgs = "--export-lexical-forms '" + out.ToUtf8() + "'";
    const std::string scripted = TheScriptedProgram();
    struct Way {
        const char* name;
        std::string program, args, environment;
        int exitCode;
        const char* said;
    };
    const Way ways[] = {
        {"Exit ZARN", scripted, "", "QT_QPA_PLATFORM=offscreen ZARN_SCRIPTED_WAY=exit", 0, ""},
        {"the close box", scripted, "", "QT_QPA_PLATFORM=offscreen ZARN_SCRIPTED_WAY=close", 0, ""},
        {"OK, then the main window closed", scripted, "", "QT_QPA_PLATFORM=offscreen ZARN_SCRIPTED_WAY=ok", 0, ""},
        {"export", TheProgram(), exportArgs, "-u QT_QPA_PLATFORM", 0, ""},
    };
    for (const Way& way : ways) {
        const ProgramRun run = RunProgram(folder.Path(), way.args, way.program, way.environment);
        EXPECT_EQ(run.exitCode, way.exitCode) << way.name << "\n" << run.errors;
    }

    // The project last worked in away: leaving the launch dialog opens it
    // nowhere, so nothing is said of it.
    folder.CopyBuilt("English.mdb", "Kala.mdb");
    WriteSettings(u"Kala");
    std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / "Kala.mdb");
    for (const char* way : {"exit", "close"}) {
        const ProgramRun run =
            RunProgram(folder.Path(), "", scripted, std::string("QT_QPA_PLATFORM=offscreen ZARN_SCRIPTED_WAY=") + way);
        EXPECT_EQ(run.exitCode, 0) << way << "\n" << run.errors;
        EXPECT_EQ(run.errors.find("Kala"), std::string::npos) << way << "\n" << run.errors;
        // It is still the one offered at the next start, when it is back.
        CQM1Doc reader;
        reader.ReadCurrentLanguage();
        EXPECT_EQ(reader.CurrentLanguage, u"Kala") << way;
    }
    // Back to a project that exists, so that the runs below are about the Sample database and not
    // about Kala.
    WriteSettings(u"English");

    // "Sample.mdb" too old, then missing: the quit posted while the document
    // is built ends the program at once.
    {
        CQM1Doc writer;
        // 1.5 lies below the 3.90 that the program asks for, which makes the file present but too
        // old.
        ASSERT_TRUE(writer.WriteFirstRowField(u"Sample.mdb", u"Database_Version", u"Version", COleVariant(1.5f)));
    }
    // Closes this process's connections to the databases before other processes open them and
    // before Sample.mdb is removed.
    CDaoDatabase::ReleaseAllConnections();
    for (int pass = 0; pass < 2; ++pass) {
        const char* state = pass == 0 ? "too old" : "missing";
        if (pass == 1)
            std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / "Sample.mdb");
        // No ZARN_SCRIPTED_WAY is given here, unlike in the runs above that leave through the
        // launch dialog or the main window.
        ProgramRun run = RunProgram(folder.Path(), "", scripted, "QT_QPA_PLATFORM=offscreen");
        EXPECT_EQ(run.exitCode, 0) << state << "\n" << run.errors;
        EXPECT_NE(run.errors.find("requires the Sample database to be version 3.90"), std::string::npos)
            << state << "\n" << run.errors;
        run = RunProgram(folder.Path(), exportArgs);
        // The same trouble gives 0 in the run with windows but 1 in export mode, where a caller
        // relies on the exit code to learn that no files were written.
        EXPECT_EQ(run.exitCode, 1) << state << "\n" << run.errors;
        EXPECT_NE(run.errors.find("were not written"), std::string::npos) << state << "\n" << run.errors;
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// What the launch dialog reaches through the hooks of start-up.

TEST_F(LaunchTest, TheBackupNameIsAskedForWithTheOneLinePrompt)
{
    // Sets the static hooks through which the dialogs reach the application, among them
    // EditBackupName, which is called below.
    CQM1App::SetStartUpHooks();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    CString caption, prompt, shown;
    script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
        dlg.GetWindowText(caption);
        dlg.GetDlgItemText(IDC_NEW_WORD_PROMPT, prompt);
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/app/backup-name.png"));
        // The blanks around the entry are there to be trimmed: "  Ruth backup " has to come back
        // as "Ruth backup".
        CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, u"  Ruth backup ");
        CTestScript::Click(dlg, IDOK);
    });
    // Both input and result: the name goes in as the proposal and is replaced when the dialog ends
    // with OK. After Cancel the hook returns FALSE and the name stays as it was.
    CString name = u"English Backup on 8-5-2024";
    EXPECT_TRUE(Dlg::EditBackupName(doc, name));
    EXPECT_EQ(caption, u"Backup File Name");
    EXPECT_EQ(prompt, u"Edit the File Name: ");
    EXPECT_EQ(name, u"Ruth backup");

    script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    EXPECT_FALSE(Dlg::EditBackupName(doc, name));
    EXPECT_EQ(name, u"Ruth backup");
    // Cleared here because TearDown resets only ActivateProject, and the hook would otherwise stay
    // set for later tests.
    Dlg::EditBackupName = nullptr;
}

TEST_F(LaunchTest, TheVerseLookupsOfTheViewsReadTheWordDocumentTheProjectNames)
{
    CQM1App::SetStartUpHooks();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    const CString path = CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/verse-lookup.docx");
    // The property holds the document's path followed by a bar, and it must be set before the
    // lookups, which find the file through it.
    ASSERT_TRUE(doc.SetStringProperty(7, path + u"|"));  // Genesis
    CString english, target;
    // Each hook is checked for being set before it is called, since calling an empty one would end
    // the test run instead of failing this test.
    ASSERT_TRUE(CSystemDevelopmentView::DocxVerseLookup);
    EXPECT_EQ(CSystemDevelopmentView::DocxVerseLookup(doc, 4, 1, 1, 1, 0, english, target), 0);
    EXPECT_EQ(target, u"Pada mulanya Allah menciptakan langit dan bumi.");
    ASSERT_TRUE(CTLSentenceDlg::FindWordVerse);
    EXPECT_EQ(CTLSentenceDlg::FindWordVerse(&doc, 4, 1, 1, 5, 0, english, target), 0);
    EXPECT_EQ(target, u"Allah menamai terang itu siang, dan gelap itu malam.");
    // A lookup that finds its verse returns 0. With 2 in place of 1 as the number after the text
    // type, the same document has nothing to offer and the result is 2.
    EXPECT_EQ(CTLSentenceDlg::FindWordVerse(&doc, 4, 2, 1, 1, 0, english, target), 2);
    // The gloss dialog's comment menu reads the same documents, for the text
    // types the lookup reads.
    ASSERT_TRUE(CNewWordGlossDlg::FindWordDocumentVerse && CNewWordGlossDlg::WordDocumentTypeServed);
    EXPECT_EQ(CNewWordGlossDlg::FindWordDocumentVerse(doc, 4, 1, 1, 1, 0, english, target), 0);
    EXPECT_EQ(target, u"Pada mulanya Allah menciptakan langit dan bumi.");
    // Type 4 is the one used in the lookups above; type 7 has to be refused.
    EXPECT_TRUE(CNewWordGlossDlg::WordDocumentTypeServed(4));
    EXPECT_FALSE(CNewWordGlossDlg::WordDocumentTypeServed(7));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(LaunchTest, ActivatingAProjectLoadsItIntoTheDocument)
{
    CQM1App::SetStartUpHooks();
    // Built directly and not through CreateDocument, so no launch dialog runs and the lexicon is
    // still empty when the hook is called.
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    ASSERT_EQ(doc.TargetLexicon.Get(1)->Count, 0);
    // Loads into the document it is given, by the language named there, so CurrentLanguage has to
    // be set first. The lexicon, the alphabet and the category names are checked as signs of a
    // full load.
    Dlg::ActivateProject(doc);
    EXPECT_GT(doc.TargetLexicon.Get(1)->Count, 0);
    EXPECT_GT(doc.SortingUnitCount, 0);
    EXPECT_FALSE(doc.GetCategoryLabel(1).IsEmpty());
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
