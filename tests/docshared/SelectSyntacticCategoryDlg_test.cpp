// The category picker in its eight modes and the launch dialog "Select a
// Language": its list of projects, the ways out of it, the backup copy and
// the choice of a new ontology; screenshots of every mode.
#include "docshared/SelectSyntacticCategoryDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/Shards.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CSelectSyntacticCategoryDlg;

// The entries of a combo box of the dialog.
std::vector<CString> Entries(CDialog& dlg, int id) { return CTestScript::ComboEntries(dlg, id); }

CString Caption(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

// The default content is plain text, so a file made this way has the name of a database but cannot
// be opened as one.
void TouchFile(const CString& path, const std::string& content = "not a database")
{
    std::ofstream(path.ToUtf8(), std::ios::binary) << content;
}

// googletest builds a new fixture for each test, so folder, script and document start fresh. The
// two hooks of the dialog and the current directory belong to the process instead, which is why
// TearDown has to put them back.
class SelectSyntacticCategoryDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Of these four only English.mdb counts as a language project. The others stand in the
        // folder to be left out of the list, as the test that removes English.mdb shows: the list
        // then says "none".
        for (const char* name : {"English.mdb", "Sample.mdb", "Ontology.mdb", "Bible.mdb"})
            folder.CopyBuilt(name);
        // The old directory is read before the change, since TearDown returns to it. TearDown runs
        // before the members are destroyed, so the process has left the program folder by the time
        // its object goes.
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
    }
    void TearDown() override
    {
        // The hooks are static and the tests store lambdas in them that capture local variables or
        // the fixture by reference or pointer. Left in place, they would point at dead objects in
        // the next test.
        Dlg::ActivateProject = nullptr;
        Dlg::EditBackupName = nullptr;
        SetCurrentDirectory(m_oldFolder);
    }
    // Runs the dialog in a mode with a handler that looks at it and ends it.
    INT_PTR Run(Dlg& dlg, int mode, std::function<void(Dlg&)> handler)
    {
        // Mode and document must be set before DoModal, and the handler registered before it too,
        // because DoModal returns only once the dialog has ended. The handler therefore has to end
        // the dialog itself, by a button, a key or WM_CLOSE. Values the test wants to see from the
        // controls must be copied out inside the handler.
        dlg.Mode = mode;
        dlg.Document = &doc;
        script.OnDialogOnce<Dlg>(handler);
        return dlg.DoModal();
    }
    // A launch dialog as the launch loop prepares it.
    static void PrepareLaunch(Dlg& dlg)
    {
        // Tests that run mode 6 without these flags use the dialog as a plain language picker.
        // With them the Cancel button reads "Edit Lexical Rules" and the exit and ontology buttons
        // can be used.
        dlg.ShowEditLexicalRules = TRUE;
        dlg.ShowExitButton = TRUE;
        dlg.ShowUpdateOntology = TRUE;
    }
    // The launch dialog with `current` the document's language: the entry
    // it offers (its entries into `entries`), then OK.
    CString LaunchOn(const CString& current, std::vector<CString>& entries)
    {
        // The document's language is overwritten here and may be changed again by the OK below, so
        // callers compare doc.CurrentLanguage after the call to learn which name OK stored.
        doc.CurrentLanguage = current;
        Dlg dlg;
        PrepareLaunch(dlg);
        CString offered;
        Run(dlg, 6, [&](Dlg& d) {
            entries = Entries(d, IDC_CATEGORY_LIST);
            auto* list = static_cast<CComboBox*>(d.GetDlgItem(IDC_CATEGORY_LIST));
            // The offered entry is read before OK is clicked, while the combo box still exists.
            // Nothing is selected by the test, so this is the dialog's own choice.
            list->GetLBText(list->GetCurSel(), offered);
            CTestScript::Click(d, IDOK);
        });
        return offered;
    }
    // Members are destroyed in reverse order of declaration. With the folder first, the document
    // is gone before the folder that holds its databases.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CString m_oldFolder;
};

TEST_F(SelectSyntacticCategoryDlgTest, CategoryModesListTheirEntriesAndReturnTheChosenCode)
{
    // pick is the zero-based place in the list, result the code expected in Result, and count the
    // length of the list.
    struct Case {
        int mode;
        BOOL fixed;
        CString caption;
        int pick;
        int result;
        size_t count;
    };
    // How a place becomes a code depends on the mode. In mode 1 it is the place plus one: pick 3
    // gives 4. Mode 2 does the same for the eight word categories (pick 7 gives 8), but the
    // phrases after them have codes of their own: pick 10 gives 103, not 11. Mode 4 returns the
    // place itself, so 0 is a real answer there.
    const Case cases[] = {
        {1, TRUE, u"Select a Syntactic Category", 3, 4, 8},
        {1, FALSE, u"Select a Semantic Category", 0, 1, 8},
        {2, TRUE, u"Select a Syntactic Category", 10, 103, 13},  // "Adjective Phrases"
        {2, TRUE, u"Select a Syntactic Category", 7, 8, 13},
        {4, TRUE, u"Select an Index", 0, 0, 10},
        {4, FALSE, u"Select an Index", 9, 9, 10},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that no Result or setting is carried over from the one
        // before.
        Dlg dlg;
        dlg.UseFixedCategoryNames = c.fixed;
        std::vector<CString> entries;
        CString caption;
        EXPECT_EQ(Run(dlg, c.mode,
                      [&](Dlg& d) {
                          entries = Entries(d, IDC_CATEGORY_LIST);
                          caption = Caption(d);
                          CTestScript::Select(d, IDC_CATEGORY_LIST, c.pick);
                          CTestScript::Click(d, IDOK);
                      }),
            IDOK);
        EXPECT_EQ(caption, c.caption) << c.mode;
        EXPECT_EQ(entries.size(), c.count) << c.mode;
        EXPECT_EQ(dlg.Result, c.result) << c.mode << " " << c.pick;
    }
    // The order matters as much as the names, since the code is worked out from the place in the
    // list: eight word categories first, then the five phrases.
    Dlg fixed;
    fixed.UseFixedCategoryNames = TRUE;
    std::vector<CString> entries;
    Run(fixed, 2, [&](Dlg& d) {
        entries = Entries(d, IDC_CATEGORY_LIST);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(entries, (std::vector<CString>{u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
                           u"Conjunctions", u"Pronouns", u"Particles", u"Noun Phrases", u"Verb Phrases",
                           u"Adjective Phrases", u"Adverb Phrases", u"Clauses"}));
    // The project's own labels, each with an "s".
    doc.LoadSyntacticNames(FALSE);
    // UseFixedCategoryNames is not set on this dialog, and the entries are compared with what the
    // document itself returns, not with literals.
    Dlg own;
    Run(own, 1, [&](Dlg& d) {
        entries = Entries(d, IDC_CATEGORY_LIST);
        CTestScript::Click(d, IDCANCEL);
    });
    // This has to stop the test when it fails, because the loop below indexes the list up to place
    // 7.
    ASSERT_EQ(entries.size(), 8u);
    for (int category = 1; category <= 8; ++category) {
        // Without this check an empty label would still match, as an entry consisting of "s"
        // alone.
        EXPECT_FALSE(doc.GetCategoryLabel(category).IsEmpty());
        // Categories count from 1 and the entries from 0, so category 8 is compared with
        // entries[7].
        EXPECT_EQ(entries[category - 1], doc.GetCategoryLabel(category) + u"s");
    }
    // The phrases too: with the semantic names chosen, mode 2 lists the
    // project's names of every entry, none of the fixed ones.
    doc.AlwaysUseSyntacticNames = FALSE;
    // "Conjunctions" and "Particles" read the same in both sets of names. The other eleven entries
    // are what tells the two lists apart.
    Dlg phrases;
    Run(phrases, 2, [&](Dlg& d) {
        entries = Entries(d, IDC_CATEGORY_LIST);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(entries, (std::vector<CString>{u"Objects", u"Events", u"Object Attributes", u"Event Attributes",
                           u"Relations", u"Conjunctions", u"Phrasals", u"Particles", u"Object Phrases",
                           u"Event Phrases", u"Object Attribute Phrases", u"Event Attribute Phrases",
                           u"Propositions"}));
}

TEST_F(SelectSyntacticCategoryDlgTest, AffixModeListsOnlyTheNonEmptyItemsAndTakesTypedText)
{
    Dlg dlg;
    // Split at the bars this gives "un-", "", "-ness", "re-" and "". The two empty items are
    // dropped, so place 1 in the list is "-ness" and not the empty item that stands second in the
    // text.
    dlg.Text = u"un-||-ness|re-|";
    std::vector<CString> entries;
    CString caption;
    Run(dlg, 3, [&](Dlg& d) {
        entries = Entries(d, IDC_AFFIX_LIST);
        caption = Caption(d);
        // The affixes have a combo box of their own, and the one the other modes use must be
        // hidden while it is shown.
        EXPECT_FALSE(d.GetDlgItem(IDC_CATEGORY_LIST)->IsWindowVisible());
        CTestScript::Select(d, IDC_AFFIX_LIST, 1);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(caption, u"Select an Affix");
    EXPECT_EQ(entries, (std::vector<CString>{u"un-", u"-ness", u"re-"}));
    // Text works in both directions: it brings the list in, separated by bars, and after OK holds
    // only the chosen item.
    EXPECT_EQ(dlg.Text, u"-ness");

    Dlg typed;
    // "-ly" is not one of the two items offered, so the text typed into the box has to be taken as
    // it is.
    typed.Text = u"a|b";
    Run(typed, 3, [&](Dlg& d) {
        CTestScript::SetText(d, IDC_AFFIX_LIST, u"-ly");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(typed.Text, u"-ly");
}

TEST_F(SelectSyntacticCategoryDlgTest, FeatureAndAudienceModesListTheProjectsNames)
{
    // The database must be open before one of its tables can be, and && keeps that order. The test
    // stops here if either fails, since the rows below are added through the recordset.
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Features_Source"));
    for (const char16_t* name : {u"Number", u"Person"}) {
        doc.CurrentRecordset->AddNew();
        doc.CurrentRecordset->SetFieldValue(u"SyntacticCategory", COleVariant(short{1}));
        doc.CurrentRecordset->SetFieldValue(u"FeatureName", COleVariant(CString(name)));
        doc.CurrentRecordset->Update();
    }
    doc.CloseRecordset();
    Dlg features;
    // Result goes in as the category, the same 1 that the two new rows carry, and comes out as the
    // one-based place of the chosen feature.
    features.Result = 1;
    std::vector<CString> entries;
    CString caption;
    Run(features, 7, [&](Dlg& d) {
        entries = Entries(d, IDC_CATEGORY_LIST);
        caption = Caption(d);
        // The last entry is chosen, so the expected Result equals the number of features, whatever
        // that number is.
        CTestScript::Select(d, IDC_CATEGORY_LIST, static_cast<int>(Entries(d, IDC_CATEGORY_LIST).size()) - 1);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(caption, u"Select a Destination Feature Name");
    // The count is asked of the document instead of being taken as 2, so the test does not depend
    // on whether the built database already has features for this category.
    const int count = doc.GetFeatureCount(1, FALSE, CString());
    // Zero features would make the comparison of sizes meaningless and leave no entries[0] to look
    // at.
    ASSERT_GT(count, 0);
    ASSERT_EQ(entries.size(), static_cast<size_t>(count));
    EXPECT_EQ(entries[0], doc.GetFeatureName(1, 1, FALSE, CString()));
    EXPECT_EQ(features.Result, count);

    // Audiences without a name are left out; the result counts the listed ones.
    ASSERT_TRUE(doc.WriteFirstRowField(u"English", u"Properties", u"Audiences",
        COleVariant(CString(u"1^Church;1^;1^Children;1^;1^;"))));
    Dlg audiences;
    Run(audiences, 8, [&](Dlg& d) {
        entries = Entries(d, IDC_CATEGORY_LIST);
        caption = Caption(d);
        CTestScript::Select(d, IDC_CATEGORY_LIST, 1);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(caption, u"Select an English Audience");
    EXPECT_EQ(entries, (std::vector<CString>{u"Church", u"Children"}));
    // "Children" is the third of the five stored items but the second with a name. Place 1 in the
    // list therefore gives 2, not 3: a caller has to count named audiences to find it again.
    EXPECT_EQ(audiences.Result, 2);
}

TEST_F(SelectSyntacticCategoryDlgTest, CategoryOrLabelModeEmptiesTextForACategory)
{
    Dlg dlg;
    // The text left from before must not survive the choice of a category, because in this mode
    // Text and Result are both possible answers and a caller could take the old text for a label.
    dlg.Text = u"left over";
    CRect list;
    Run(dlg, 5, [&](Dlg& d) {
        // The rectangle has to be measured while the dialog runs. It comes in screen coordinates
        // and is converted to the dialog's own, so the numbers checked below do not depend on
        // where the dialog opens.
        d.GetDlgItem(IDC_CATEGORY_LIST)->GetWindowRect(&list);
        d.ScreenToClient(&list);
        CTestScript::Select(d, IDC_CATEGORY_LIST, 2);
        CTestScript::Click(d, IDOK);
    });
    // Place 2 gives code 3, the same place plus one as in mode 1.
    EXPECT_EQ(dlg.Result, 3);
    EXPECT_TRUE(dlg.Text.IsEmpty());
    EXPECT_EQ(list.left, 25);
    EXPECT_EQ(list.Width(), 310);
}

TEST_F(SelectSyntacticCategoryDlgTest, LanguageListLeavesOutEverythingThatIsNoProject)
{
    // Copies of a real project under other names are projects too, and that includes the backup:
    // it is listed like the rest.
    folder.CopyBuilt("English.mdb", "Swahili.mdb");
    folder.CopyBuilt("English.mdb", "English Backup on 8-5-2024.mdb");
    // These four exist and end in .mdb but hold only plain text.
    for (const char* name : {"GreekNT.mdb", "HebrewLexicon.mdb", "VideoSubtitles.mdb", "Notes.mdb"})
        TouchFile(folder.Path() + u"/" + CString::FromUtf8(name));
    // The current language is deliberately not the first entry, so a dialog that simply selected
    // place 0 would fail. The starting value -1 of selected is what a combo box reports when
    // nothing is selected.
    doc.CurrentLanguage = u"Swahili";
    Dlg dlg;
    PrepareLaunch(dlg);
    std::vector<CString> entries;
    int selected = -1;
    Run(dlg, 6, [&](Dlg& d) {
        entries = Entries(d, IDC_CATEGORY_LIST);
        selected = static_cast<CComboBox*>(d.GetDlgItem(IDC_CATEGORY_LIST))->GetCurSel();
        for (int id : {IDC_BROWSE_DATABASE, IDC_MAKE_BACKUP_COPY, IDC_EXIT_PROGRAM, IDC_UPDATE_ONTOLOGY})
            EXPECT_TRUE(d.GetDlgItem(id)->IsWindowVisible()) << id;
        CString cancel;
        d.GetDlgItem(IDCANCEL)->GetWindowText(cancel);
        EXPECT_EQ(cancel, u"Edit Lexical Rules");
        CTestScript::Click(d, IDOK);
    });
    // The order is the one the file names have with their extension: after "English" the backup
    // goes on with a space, which sorts before the dot of "English.mdb".
    EXPECT_EQ(entries, (std::vector<CString>{u"English Backup on 8-5-2024", u"English", u"Swahili"}));
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(dlg.Text, u"Swahili");
}

TEST_F(SelectSyntacticCategoryDlgTest, LanguageListWithoutProjectsOrFiles)
{
    // First case: there are databases in the folder but no project among them. The list then holds
    // the single entry "none" and no message appears.
    std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / "English.mdb");
    Dlg none;
    std::vector<CString> entries;
    Run(none, 6, [&](Dlg& d) {
        entries = Entries(d, IDC_CATEGORY_LIST);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(entries, std::vector<CString>{u"none"});
    EXPECT_TRUE(script.Messages().empty());

    // Second case: no .mdb file at all. This one does bring up a message, and the list stays
    // empty. The answer to the box is queued beforehand because the box appears while Run is still
    // waiting in DoModal.
    for (const char* name : {"Sample.mdb", "Ontology.mdb", "Bible.mdb"})
        std::filesystem::remove(std::filesystem::path(folder.Path().ToUtf8()) / name);
    script.AnswerMessageBox(IDOK);
    Dlg empty;
    Run(empty, 6, [&](Dlg& d) {
        entries = Entries(d, IDC_CATEGORY_LIST);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"No mdb files found."});
    // Nothing was chosen: the language stays.
    EXPECT_EQ(doc.CurrentLanguage, u"English");
}

TEST_F(SelectSyntacticCategoryDlgTest, WaysOutOfTheLaunchDialog)
{
    folder.CopyBuilt("English.mdb", "Swahili.mdb");
    // The counter runs through the whole test, so the later expectation of 1 after Escape means
    // that no further activation took place.
    int activated = 0;
    // The hook takes the place of loading the project, so the test can count the requests without
    // doing the work.
    Dlg::ActivateProject = [&](CQM1Doc&) { ++activated; };

    // OK with another language writes it; it is loaded only when asked.
    Dlg ok;
    PrepareLaunch(ok);
    Run(ok, 6, [](Dlg& d) {
        CTestScript::Select(d, IDC_CATEGORY_LIST, 1);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(doc.CurrentLanguage, u"Swahili");
    EXPECT_EQ(activated, 0);
    // A second document reads the language from where it is stored. Comparing doc alone would not
    // show that OK had written it.
    CQM1Doc reader;
    reader.ReadCurrentLanguage();
    EXPECT_EQ(reader.CurrentLanguage, u"Swahili");

    // The same OK with ActivateChosenProject set: the only difference looked for is that the hook
    // is now called once.
    Dlg activate;
    activate.ActivateChosenProject = TRUE;
    Run(activate, 6, [](Dlg& d) {
        CTestScript::Select(d, IDC_CATEGORY_LIST, 0);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(doc.CurrentLanguage, u"English");
    EXPECT_EQ(activated, 1);

    // Escape is "Edit Lexical Rules": the selection becomes current, unloaded.
    Dlg escape;
    PrepareLaunch(escape);
    EXPECT_EQ(Run(escape, 6,
                  [](Dlg& d) {
                      CTestScript::Select(d, IDC_CATEGORY_LIST, 1);
                      CTestScript::PressKey(d, VK_ESCAPE);
                  }),
        IDCANCEL);
    // The dialog returns IDCANCEL here, so the return value does not tell the caller what to do
    // next. The two flags do, and they must not both be set.
    EXPECT_TRUE(escape.LexicalRulesRequested);
    EXPECT_FALSE(escape.ExitRequested);
    EXPECT_EQ(doc.CurrentLanguage, u"Swahili");
    EXPECT_EQ(activated, 1);

    // "Exit ZARN" and the close box ask to leave.
    Dlg exitButton;
    // Neither way of leaving touches the selection: the language must still be "Swahili", as the
    // Escape above left it.
    PrepareLaunch(exitButton);
    Run(exitButton, 6, [](Dlg& d) { CTestScript::Click(d, IDC_EXIT_PROGRAM); });
    EXPECT_TRUE(exitButton.ExitRequested);
    EXPECT_FALSE(exitButton.LexicalRulesRequested);
    Dlg closeBox;
    PrepareLaunch(closeBox);
    Run(closeBox, 6, [](Dlg& d) { d.SendMessage(WM_CLOSE); });
    EXPECT_TRUE(closeBox.ExitRequested);
    EXPECT_EQ(doc.CurrentLanguage, u"Swahili");
}

TEST_F(SelectSyntacticCategoryDlgTest, BrowseMakesThePathCurrentAndLoadsIt)
{
    // The folder lies inside the program folder so that it is cleaned up with it, but the dialog
    // does not list what is in subfolders. Its project can be reached only by path.
    const CString elsewhere = folder.Path() + u"/projects";
    std::filesystem::create_directories(elsewhere.ToUtf8());
    folder.CopyBuilt("English.mdb", "projects/Kikuyu.mdb");
    int activated = 0;
    Dlg::ActivateProject = [&](CQM1Doc&) { ++activated; };
    // The answers are used in the order they are queued: the first click on Browse is cancelled
    // and the second gets the file.
    script.CancelFileDialog();
    script.AnswerFileDialog(elsewhere + u"/Kikuyu.mdb");
    Dlg dlg;
    PrepareLaunch(dlg);
    int cancelledStillOpen = 0;
    EXPECT_EQ(Run(dlg, 6,
                  [&](Dlg& d) {
                      CTestScript::Click(d, IDC_BROWSE_DATABASE);  // cancelled: the dialog stays
                      // The window handle is tested first, because a dialog that has ended has no
                      // window to ask about.
                      cancelledStillOpen = d.m_hWnd != nullptr && d.IsWindowVisible();
                      CTestScript::Click(d, IDC_BROWSE_DATABASE);
                  }),
        IDOK);
    EXPECT_TRUE(cancelledStillOpen);
    EXPECT_EQ(script.FileRequests().at(0).filter, u"Access databases (*.mdb)|*.mdb|All Files (*.*)|*.*||");
    EXPECT_EQ(script.FileRequests().at(0).defExt, u"mdb");
    EXPECT_EQ(doc.CurrentLanguage, elsewhere + u"/Kikuyu.mdb");
    EXPECT_EQ(activated, 1);
    // A project chosen by Browse is reported through the document, as its full path. Text stays
    // empty, unlike after OK on an entry of the list.
    EXPECT_TRUE(dlg.Text.IsEmpty());
    // The program finds its databases relative to the current directory, so picking a file in
    // another folder must not move it.
    EXPECT_EQ(AfxGetCurrentDirectory(), folder.Path());
}

// The system's own databases are never taken for the project: choosing one
// with Browse says so, writes nothing and leaves the dialog open.
TEST_F(SelectSyntacticCategoryDlgTest, BrowseRefusesTheSystemsOwnDatabases)
{
    int activated = 0;
    Dlg::ActivateProject = [&](CQM1Doc&) { ++activated; };
    // Each of the two files needs a file dialog answer, a message box answer and an expected text
    // that quotes the full path, in the same order as the two clicks below.
    std::vector<CString> expected;
    for (const char* name : {"Sample.mdb", "Ontology.mdb"}) {
        const CString path = folder.Path() + u"/" + CString::FromUtf8(name);
        script.AnswerFileDialog(path);
        script.AnswerMessageBox(IDOK);
        expected.push_back(u"\"" + path + u"\" is not the database of a language project.  Please choose another one.");
    }
    // Taken before the dialog opens and compared at the end: an unchanged time shows that
    // Sample.mdb was not written to on the way to the refusal.
    const auto sampleWritten = std::filesystem::last_write_time(folder.Path().ToUtf8() + "/Sample.mdb");
    Dlg dlg;
    PrepareLaunch(dlg);
    bool stayedOpen = false;
    EXPECT_EQ(Run(dlg, 6,
                  [&](Dlg& d) {
                      CTestScript::Click(d, IDC_BROWSE_DATABASE);
                      CTestScript::Click(d, IDC_BROWSE_DATABASE);
                      // Looked at after both refusals and before Cancel, so it covers the two of
                      // them.
                      stayedOpen = d.m_hWnd != nullptr && d.IsWindowVisible();
                      CTestScript::Click(d, IDCANCEL);
                  }),
        IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(script.MessageTexts(), expected);
    EXPECT_EQ(doc.CurrentLanguage, u"English");
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(std::filesystem::last_write_time(folder.Path().ToUtf8() + "/Sample.mdb"), sampleWritten);
}

TEST_F(SelectSyntacticCategoryDlgTest, AProjectOpenedByItsPathIsOfferedAtTheNextStart)
{
    // "Analyzer" sorts before the other projects. If the dialog failed to find the current one and
    // fell back to the first entry, the offered name would be wrong in each case.
    folder.CopyBuilt("English.mdb", "Analyzer.mdb");
    folder.CopyBuilt("English.mdb", "Zulu.mdb");
    const CString elsewhere = folder.Path() + u"/projects";
    std::filesystem::create_directories(elsewhere.ToUtf8());
    folder.CopyBuilt("English.mdb", "projects/Kikuyu.mdb");
    struct Case {
        CString current;
        CString offered;
    };
    const Case cases[] = {
        // Outside the program folder: the path itself, added to the list.
        {elsewhere + u"/Kikuyu.mdb", elsewhere + u"/Kikuyu.mdb"},
        // In the program folder: its own entry (OK names it so).
        {folder.Path() + u"/Zulu.mdb", u"Zulu"},
        {u"Zulu", u"Zulu"},
    };
    for (const Case& c : cases) {
        std::vector<CString> entries;
        const CString offered = LaunchOn(c.current, entries);
        EXPECT_EQ(offered, c.offered) << c.current.ToUtf8();
        // Exactly one: zero would mean that the project was not added to the list, two that it was
        // added beside the entry it already had.
        EXPECT_EQ(std::count(entries.begin(), entries.end(), c.offered), 1) << c.current.ToUtf8();
        // OK keeps the project it offered.
        EXPECT_EQ(doc.CurrentLanguage, c.offered) << c.current.ToUtf8();
    }
}

// Each project file is offered once, whatever names reach it: a second
// link in the folder to a listed file is left out, and a project kept
// elsewhere that a link in the folder lists is offered by its path when it
// was opened by that path, by the link's name when by that.
TEST_F(SelectSyntacticCategoryDlgTest, AProjectReachedByALinkAndByItsPathIsOfferedOnce)
{
    namespace fs = std::filesystem;
    const std::string dir = folder.Path().ToUtf8();
    fs::create_directories(dir + "/projects");
    folder.CopyBuilt("English.mdb", "projects/Kikuyu.mdb");
    // The link puts a project that is kept elsewhere into the program folder's list. The next link
    // gives English.mdb a second name there, which must not appear.
    fs::create_symlink(dir + "/projects/Kikuyu.mdb", dir + "/Kikuyu.mdb");
    fs::create_symlink(dir + "/English.mdb", dir + "/Second.mdb");
    const CString path = folder.Path() + u"/projects/Kikuyu.mdb";
    struct Case {
        CString current;
        std::vector<CString> entries;
        CString offered;
    };
    // In the first case the path takes the place of the link's entry "Kikuyu" instead of joining
    // it, so there are still two entries. In the third the project is not current, and the link's
    // name is the one shown.
    const Case cases[] = {
        {path, {u"English", path}, path},
        {u"Kikuyu", {u"English", u"Kikuyu"}, u"Kikuyu"},
        {u"English", {u"English", u"Kikuyu"}, u"English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current.ToUtf8());
        std::vector<CString> entries;
        EXPECT_EQ(LaunchOn(c.current, entries), c.offered);
        EXPECT_EQ(entries, c.entries);
        // In these cases OK leaves the language exactly as it was, path or name.
        EXPECT_EQ(doc.CurrentLanguage, c.current);
    }
    EXPECT_TRUE(script.MessageTexts().empty());
}

// A second name of a project's file hides nothing: a symbolic link is left
// out, and of two hard names the one worked under is listed, else the first
// of the folder; each sorting before the project's own name and after it.
// OK opens the project under the name listed, which the next start offers.
TEST_F(SelectSyntacticCategoryDlgTest, AProjectIsListedOnceUnderItsOwnNameWhateverNamesItsFile)
{
    namespace fs = std::filesystem;
    const std::string dir = folder.Path().ToUtf8();
    folder.CopyBuilt("English.mdb", "Zulu.mdb");
    // name is the second name given to English.mdb, link says whether it is symbolic or hard, and
    // current is the name the project was last opened under.
    struct Case {
        const char* name;
        bool link;
        CString current;
        std::vector<CString> entries;
        CString offered;
    };
    // "EngLink" and "Anglais" sort before "English", "Inglese" after it. The hard names with
    // "Zulu" current show the rule for a project not being worked in: "Anglais" comes first in the
    // folder and hides "English", while "Inglese" comes later and is itself left out.
    const Case cases[] = {
        {"EngLink", true, u"English", {u"English", u"Zulu"}, u"English"},
        {"EngLink", true, u"EngLink", {u"English", u"Zulu"}, u"English"},
        {"EngLink", true, u"Zulu", {u"English", u"Zulu"}, u"Zulu"},
        {"Inglese", true, u"Inglese", {u"English", u"Zulu"}, u"English"},
        {"Anglais", false, u"English", {u"English", u"Zulu"}, u"English"},
        {"Anglais", false, u"Anglais", {u"Anglais", u"Zulu"}, u"Anglais"},
        {"Anglais", false, u"Zulu", {u"Anglais", u"Zulu"}, u"Zulu"},
        {"Inglese", false, u"Inglese", {u"Inglese", u"Zulu"}, u"Inglese"},
        {"Inglese", false, u"Zulu", {u"English", u"Zulu"}, u"Zulu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.link ? " link, " : " hard name, ") + c.current.ToUtf8());
        const std::string name = dir + "/" + c.name + ".mdb";
        if (c.link)
            fs::create_symlink(dir + "/English.mdb", name);
        else
            fs::create_hard_link(dir + "/English.mdb", name);
        // ZARN.INI names the project last worked in, as a start reads it.
        doc.WriteCurrentLanguage(c.current);
        std::vector<CString> entries;
        EXPECT_EQ(LaunchOn(c.current, entries), c.offered);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(doc.CurrentLanguage, c.offered);
        // A separate document again, to see the stored name and not the one doc has in memory. For
        // a link these differ from c.current: opened as "EngLink", the project is stored as
        // "English".
        CQM1Doc reader;
        reader.ReadCurrentLanguage();
        EXPECT_EQ(reader.CurrentLanguage, c.offered);
        // The next start offers it again, under the same name.
        EXPECT_EQ(LaunchOn(reader.CurrentLanguage, entries), c.offered);
        EXPECT_EQ(entries, c.entries);
        // The next case must start with only English.mdb and Zulu.mdb. Removing a link or one of
        // two hard names leaves the project's data in place.
        fs::remove(name);
    }
    // Worked under a link to a file that has a second hard name: the name
    // the link leads to is the one listed.
    fs::create_symlink(dir + "/English.mdb", dir + "/EngLink.mdb");
    // "Anglais" would win as the first hard name in the folder. That "English" is offered instead
    // shows that the link is followed to its target before that rule applies.
    fs::create_hard_link(dir + "/English.mdb", dir + "/Anglais.mdb");
    doc.WriteCurrentLanguage(u"EngLink");
    std::vector<CString> entries;
    EXPECT_EQ(LaunchOn(u"EngLink", entries), u"English");
    EXPECT_EQ(entries, (std::vector<CString>{u"English", u"Zulu"}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

// The backup copy: the proposed name, the file it is made from, every write
// in it, and the names it refuses.
class BackupCopyTest : public SelectSyntacticCategoryDlgTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, as it builds the folder and opens the way for the
        // dialog. Its TearDown also removes the hook set here, which holds a pointer to this
        // fixture.
        SelectSyntacticCategoryDlgTest::SetUp();
        // Stands in for the person editing the name: it notes the proposed name, then hands back
        // the next prepared answer. With no answers left it returns FALSE, as if the edit had been
        // cancelled.
        Dlg::EditBackupName = [this](CQM1Doc&, CString& name) {
            proposed.push_back(name);
            if (answers.empty())
                return FALSE;
            name = answers.front();
            answers.erase(answers.begin());
            return TRUE;
        };
    }
    // Needs one entry in answers for each press, and a queued message box answer for each box
    // expected. The list is read after the last press in the same dialog, so a new copy must
    // appear without reopening it.
    void MakeBackups(int presses)
    {
        Dlg dlg;
        PrepareLaunch(dlg);
        Run(dlg, 6, [&](Dlg& d) {
            for (int i = 0; i < presses; ++i)
                CTestScript::Click(d, IDC_MAKE_BACKUP_COPY);
            listed = Entries(d, IDC_CATEGORY_LIST);
            CTestScript::Click(d, IDCANCEL);
        });
    }
    // SYSTEMTIME has the day of the week between month and day, so this is Monday, 5 August 2024,
    // at 10:00.
    CTestClock clock{SYSTEMTIME{2024, 8, 1, 5, 10, 0, 0, 0}};
    std::vector<CString> proposed, answers, listed;
};

TEST_F(BackupCopyTest, ACopyHoldsEveryWriteAndIsListed)
{
    // With the time fixed the proposed name can be compared in full. The date in it is month, day
    // and year without leading zeros: 8-5-2024.
    AfxSetClock(&clock);
    // A write made just before: it must be in the copy.
    ASSERT_TRUE(doc.SetStringProperty(21, u"10100000"));
    answers = {u"English Backup on 8-5-2024"};
    script.AnswerMessageBox(IDOK);
    MakeBackups(1);
    AfxSetClock(nullptr);
    EXPECT_EQ(proposed, std::vector<CString>{u"English Backup on 8-5-2024"});
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"A copy of the current language database was made.  The "
                                                           u"name of the backup file is: 'English Backup on 8-5-2024'"});
    EXPECT_EQ(listed, (std::vector<CString>{u"English Backup on 8-5-2024", u"English"}));
    // The value is read from the copy through a document of its own, which has not seen the write
    // made in doc.
    CQM1Doc copy;
    copy.CurrentLanguage = u"English Backup on 8-5-2024";
    EXPECT_EQ(copy.GetStringProperty(21), u"10100000");
}

// While another program reads the project (a database browser left open
// holds a snapshot), the engine cannot fold the last commits into the file;
// the backup holds them all the same, read alone. A copy that cannot be
// written says so and leaves no file.
TEST_F(BackupCopyTest, ACopyMadeWhileAnotherProgramReadsTheProjectHoldsTheLastChange)
{
    namespace fs = std::filesystem;
    const std::string dir = folder.Path().ToUtf8();
    ASSERT_TRUE(doc.SetStringProperty(21, u"10100000"));
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir + "/English.mdb").c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // BEGIN alone takes no snapshot in SQLite; the first read does. That is why a SELECT follows
    // it, and why it must come before the next write.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(doc.SetStringProperty(21, u"01011000"));
    // Makes sure the situation is the intended one: the last change is still in the write-ahead
    // log, so a plain copy of English.mdb alone would miss it.
    ASSERT_GT(fs::file_size(dir + "/English.mdb-wal"), 0u);

    answers = {u"Held copy"};
    script.AnswerMessageBox(IDOK);
    MakeBackups(1);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"A copy of the current language database was made.  The "
                                                           u"name of the backup file is: 'Held copy'"});
    // A copy with files beside it would be incomplete if someone moved only the .mdb.
    for (const char* side : {"-wal", "-shm"})
        EXPECT_FALSE(fs::exists(dir + "/Held copy.mdb" + side)) << side;
    {
        CQM1Doc copy;
        copy.CurrentLanguage = u"Held copy";
        // The value written after the snapshot, not the 10100000 that the reader's snapshot still
        // holds.
        EXPECT_EQ(copy.GetStringProperty(21), u"01011000");
    }

    // The one box says why: the engine's reason and the file it concerns.
    struct Failure {
        const char* what;
        long failAt;
        bool stays;
    };
    for (const Failure failure : {Failure{"the first write", 1, false}, Failure{"a later write", 3, false},
                                  Failure{"a full disk", 1, true}}) {
        SCOPED_TRACE(failure.what);
        // The messages collect over the test, so they are cleared to compare only this turn's.
        script.ClearMessages();
        answers = {u"Failed copy"};
        script.AnswerMessageBox(IDOK);
        {
            // The failure lasts only for this block. The checks on the list and the folder below
            // run with a working disk.
            failed_write::DiskFull full(failure.failAt, failure.stays);
            MakeBackups(1);
            // Confirms that the copy really reached the failing write.
            EXPECT_TRUE(full.Failed());
        }
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"A copy of the current language database was not "
                                                               u"made: database or disk is full (Failed copy.mdb)."});
        EXPECT_EQ(std::find(listed.begin(), listed.end(), CString(u"Failed copy")), listed.end());
        // The search is for the name anywhere in the file name, so a journal or other side file of
        // the failed copy would be found too.
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("Failed copy"), std::string::npos)
                << entry.path().filename().string();
    }
    // The reader holds its snapshot until here, so the failing copies were also made while the
    // project was being read.
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
}

// Make a Backup Copy on a disk nearly full, filled before the click (the
// project then cannot even be read) or at each write of the copy in turn:
// one box says why, with the engine's reason and the file it concerns, and
// no copy is left or listed.
class BackupCopyNearlyFull : public BackupCopyTest {};

TEST_F(BackupCopyNearlyFull, OneBoxSaysWhyTheCopyWasNotMade)
{
    namespace fs = std::filesystem;
    const std::string dir = folder.Path().ToUtf8();
    const CString notMade = u"A copy of the current language database was not made: ";
    // This shard's points (0: the disk full before), each until one is past
    // the copy's last write.
    const test_shards::Shard shard = test_shards::ThisShard();
    // Point 0 belongs to just the shard that has it; the others begin at their first write.
    long failAt = shard.Has(0) ? 0 : shard.First();
    // There is no end condition because the number of writes is not known beforehand. The loop
    // goes from 0 to the shard's first point, then from point to point, and stops at the break
    // below once a copy succeeds.
    for (;; failAt = failAt ? shard.Next(failAt) : shard.First()) {
        SCOPED_TRACE(failAt ? "the disk full from the copy's write " + std::to_string(failAt)
                            : std::string("the disk full before"));
        script.ClearMessages();
        answers = {u"Failed copy"};
        script.AnswerMessageBox(IDOK);
        bool failed = false;
        // The disk fills while the dialog is open.
        Dlg dlg;
        PrepareLaunch(dlg);
        Run(dlg, 6, [&](Dlg& d) {
            // The project must not be open any more when the disk fills, so that the click has to
            // open it anew. With connections kept alive, the case of a project that cannot be read
            // would not arise.
            doc.CloseDatabase();
            CDaoDatabase::ReleaseAllConnections();
            {
                // Writes are counted from 1, so for point 0 the very first one fails. That one is
                // used up by the other database below, before the click.
                failed_write::DiskFull full(failed_write::NearlyFull{}, failAt ? failAt : 1);
                if (!failAt) {
                    // Another program's write fills it.
                    sqlite3* other = nullptr;
                    sqlite3_open((dir + "/other.db").c_str(), &other);
                    sqlite3_exec(other, "CREATE TABLE t (x)", nullptr, nullptr, nullptr);
                    sqlite3_close(other);
                    EXPECT_TRUE(full.Failed());
                }
                CTestScript::Click(d, IDC_MAKE_BACKUP_COPY);
                // Read while the object still exists; the list and the messages are looked at
                // after the disk has recovered.
                failed = full.Failed();
            }
            listed = Entries(d, IDC_CATEGORY_LIST);
            CTestScript::Click(d, IDCANCEL);
        });
        ASSERT_EQ(script.MessageTexts().size(), 1u) << ::testing::PrintToString(script.MessageTexts());
        const CString said = script.MessageTexts()[0];
        // No write failed, so failAt lies past the copy's last write. The copy must then have
        // succeeded, and there is nothing more to try.
        if (!failed) {
            EXPECT_EQ(said.Find(u"A copy of the current language database was made."), 0) << said.ToUtf8();
            break;
        }
        // The file named depends on where it failed: at point 0 the project itself cannot be read,
        // later it is the copy that cannot be written.
        EXPECT_EQ(said, notMade + (failAt ? u"database or disk is full (Failed copy.mdb)."
                                          : u"disk I/O error (English.mdb)."));
        EXPECT_EQ(std::find(listed.begin(), listed.end(), CString(u"Failed copy")), listed.end());
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("Failed copy"), std::string::npos)
                << entry.path().filename().string();
    }
    // Guards the loop itself: a copy that succeeded at one of the first points would end it early
    // with hardly anything tested.
    EXPECT_GT(failAt, 100);
}

TEST_F(BackupCopyTest, AProjectOpenedByPathIsCopiedFromThatFile)
{
    const CString elsewhere = folder.Path() + u"/projects";
    std::filesystem::create_directories(elsewhere.ToUtf8());
    folder.CopyBuilt("English.mdb", "projects/Kikuyu.mdb");
    doc.CurrentLanguage = elsewhere + u"/Kikuyu.mdb";
    // Only the project in the subfolder gets this value, so finding it in the copy shows which
    // file was copied.
    ASSERT_TRUE(doc.SetStringProperty(21, u"01000000"));
    answers = {u"Kikuyu copy"};
    script.AnswerMessageBox(IDOK);
    MakeBackups(1);
    // The 17 characters end just before the date, which is not compared because the clock is not
    // fixed here. The name starts from the file name without folder or extension.
    EXPECT_EQ(proposed.at(0).Left(17), u"Kikuyu Backup on ");
    CQM1Doc copy;
    // No path is given: the copy is in the program folder, not beside the project it was made
    // from.
    copy.CurrentLanguage = u"Kikuyu copy";
    EXPECT_EQ(copy.GetStringProperty(21), u"01000000");
}

TEST_F(BackupCopyTest, NamesThatWouldOverwriteOrLeaveTheFolderAreRefused)
{
    // Four reasons in one list: an empty name, names that lead out of the folder or into a
    // subfolder, the system's own databases, and the project itself. The lower and upper case
    // spellings must be caught as well, though on many file systems they would be different files.
    answers = {u"", u"../English", u"sub/English", u"Sample", u"sample", u"ontology", u"ENGLISH", u"Bible"};
    for (size_t i = 0; i < answers.size(); ++i)
        script.AnswerMessageBox(IDOK);
    // The number of presses is taken before the dialog opens, since the hook removes an answer at
    // each press.
    MakeBackups(static_cast<int>(answers.size()));
    const std::vector<CString> texts = script.MessageTexts();
    // The lines below index the texts, so the test has to stop here if a box is missing.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], u"Please enter a name for the backup file.");
    EXPECT_EQ(texts[1], u"The name of the backup file may not contain \"/\" or \"..\".");
    EXPECT_EQ(texts[2], texts[1]);
    EXPECT_EQ(texts[3], u"\"Sample.mdb\" is one of ZARN's own databases.  Please choose another name for the backup "
                        u"file.");
    EXPECT_EQ(texts[6], u"\"ENGLISH.mdb\" is the language project itself.  Please choose another name for the backup "
                        u"file.");
    for (const char* name : {"Sample.mdb", "Ontology.mdb", "English.mdb", "Bible.mdb"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder.Path().ToUtf8()) / name));
    // An existing file of another name is replaced only when the person agrees.
    folder.CopyBuilt("Sample.mdb", "Old.mdb");
    const auto old = std::filesystem::path(folder.Path().ToUtf8()) / "Old.mdb";
    const auto size = std::filesystem::file_size(old);
    script.ClearMessages();
    // The answer is tied to this text, and IDNO means that the file must be left alone.
    script.AnswerMessageBox(u"A file called \"Old.mdb\" already exists.  Do you want to replace it with the backup "
                            u"copy?",
        IDNO);
    answers = {u"Old"};
    MakeBackups(1);
    EXPECT_EQ(script.MessageTexts().size(), 1u);
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Old.mdb was made from Sample.mdb, so equal bytes show that it was kept. A replaced file
    // would hold the English project.
    EXPECT_EQ(std::filesystem::file_size(old), size);
    EXPECT_EQ(bytes(old), bytes(old.parent_path() / "Sample.mdb"));
}

TEST_F(SelectSyntacticCategoryDlgTest, UpdateOntologyWantsANewOntologyFile)
{
    const CString downloads = folder.Path() + u"/downloads";
    std::filesystem::create_directories(downloads.ToUtf8());
    folder.CopyBuilt("Ontology.mdb", "downloads/Ontology.mdb");
    TouchFile(downloads + u"/Other.mdb");
    // Both files are asked for within a single click below: after the wrong name the file dialog
    // comes up again. The second file has the right name but is a copy of the present ontology, so
    // it brings the second message.
    script.AnswerFileDialog(downloads + u"/Other.mdb");
    script.AnswerFileDialog(downloads + u"/Ontology.mdb");
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    Dlg same;
    PrepareLaunch(same);
    Run(same, 6, [](Dlg& d) {
        CTestScript::Click(d, IDC_UPDATE_ONTOLOGY);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{u"You must choose a file called 'Ontology.mdb' in order to update your ontology and "
                              u"target language projects.",
            u"The current ontology is the same version as the ontology that you just selected.  Therefore you do "
            u"not need to go through the ontology update process."}));
    EXPECT_FALSE(same.NewOntologyChosen);

    CQM1Doc writer;
    // Changing the version in the downloaded file is enough to make it count as a different
    // ontology.
    ASSERT_TRUE(writer.WriteFirstRowField(downloads + u"/Ontology.mdb", u"OntologyVersion", u"Version",
        COleVariant(CString(u"2.0"))));
    writer.CloseDatabase();
    script.AnswerFileDialog(downloads + u"/Ontology.mdb");
    Dlg newer;
    PrepareLaunch(newer);
    // A successful choice also ends the dialog with IDCANCEL. The caller learns of it from
    // NewOntologyChosen and NewOntologyPath, and ExitRequested must stay false so that it is not
    // taken for leaving the program.
    EXPECT_EQ(Run(newer, 6, [](Dlg& d) { CTestScript::Click(d, IDC_UPDATE_ONTOLOGY); }), IDCANCEL);
    EXPECT_TRUE(newer.NewOntologyChosen);
    EXPECT_EQ(newer.NewOntologyPath, downloads + u"/Ontology.mdb");
    EXPECT_FALSE(newer.ExitRequested);
}

// What a person sees: the launch dialog and the picker in each mode.
TEST_F(SelectSyntacticCategoryDlgTest, Screenshots)
{
    folder.CopyBuilt("English.mdb", "Ελληνικά.mdb");
    folder.CopyBuilt("English.mdb", "עברית.mdb");
    const CString out = CTestEnvironment::OutputFolder() + u"/shared/";
    doc.LoadSyntacticNames(FALSE);
    // 9 is not a mode of the dialog but a second pass of mode 6, used to show the launch dialog
    // with the Hebrew project. The condition below therefore holds for 6 and 9 only.
    for (int mode = 1; mode <= 9; ++mode) {
        Dlg dlg;
        // Text and Result are filled for the modes that take input through them: the affixes of
        // mode 3 and the category of mode 7.
        dlg.Text = u"un-|-ness|re-";
        dlg.Result = 1;
        CString name;
        name.Format(u"category-picker-mode-%d.png", mode);
        if (mode >= 6 && mode != 7 && mode != 8) {
            // The launch dialog, with a Greek and then a Hebrew project chosen.
            PrepareLaunch(dlg);
            doc.CurrentLanguage = mode == 6 ? u"Ελληνικά" : u"עברית";
            name = mode == 6 ? u"launch-dialog.png" : u"launch-dialog-hebrew.png";
        }
        Run(dlg, mode == 9 ? 6 : mode, [&](Dlg& d) {
            // Lets Qt handle the pending events, painting among them, before the picture is taken.
            QApplication::processEvents();
            EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + name));
            d.SendMessage(WM_CLOSE);
        });
        // Pass 6 changes the language, and the modes after it should show the English project
        // again.
        doc.CurrentLanguage = u"English";
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
