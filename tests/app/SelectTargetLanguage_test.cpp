// The Select a Target Language view in the main frame: a new project made,
// activated and left again, the names a new project may not have, and
// components imported from another project.
#include "resources/ResourceIds.h"
#include "app/SelectTargetLanguage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QFontMetrics>
#include <filesystem>
#include <fstream>
#include <map>
#include <sqlite3.h>
#include <vector>

#include "app/ImportZARNComponentsDlg.h"
#include "app/OpenerRegistrations.h"
#include "app/NewTLName.h"
#include "platform/ui/CollectedMessages.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "tests/shared/GridDriver.h"
#include "document/RecordsetValues.h"
#include "platform/ui/qt/FontMap.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/CountedCommits.h"
#include "tests/app/StoredLexiconRows.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/KilledChild.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/document/SpanningKill.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const int FirstField = 0;

class SelectTargetLanguageTest : public MainViewTest {
protected:
    void TearDown() override
    {
        CSelectTargetLanguage::BuildThetaGridRules = nullptr;
        MainViewTest::TearDown();
    }
    // The frame on the start view with `language` open, then view 14 chosen
    // from the menu.
    CSelectTargetLanguage* Open(const CString& language = u"English")
    {
        return dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE, language));
    }
    // The SFM file chosen and imported with its first tag ticked for Nouns
    // and nothing for the other categories.
    void ImportSfmWithFirstTagAsNouns(CSelectTargetLanguage& view, const CString& path)
    {
        m_script.OnDialog<CSemanticDomainNamesDlg>([&](CSemanticDomainNamesDlg& p) {
            if (p.Category == 1)
                CGridDriver(p.m_grid).Click(0, 0);
            CTestScript::Click(p, IDOK);
        });
        m_script.AnswerFileDialog(path);
        CTestScript::Click(view, IDC_TL_IMPORT_SFM);
    }
    // An SFM file of one record, with a gloss, for each lexeme and tag.
    static void WriteSfmRecords(const CString& path,
                                const std::vector<std::pair<std::string, std::string>>& records)
    {
        std::string text;
        for (const auto& [stem, tag] : records)
            text += "\\lx " + stem + "\r\n\\ps " + tag + "\r\n\\gl a gloss\r\n\\dt 01/Jan/2020\r\n\r\n";
        std::ofstream(path.ToUtf8(), std::ios::binary) << text;
    }
    // The pickers of the SFM import tick the tag "n" for Nouns and "v" for
    // Verbs.
    void TickNounAndVerbTags()
    {
        m_script.OnDialog<CSemanticDomainNamesDlg>([&](CSemanticDomainNamesDlg& p) {
            const CString tick = p.Category == 1 ? u"n" : p.Category == 2 ? u"v" : u"";
            for (long row = 0; row < p.m_grid.GetRows().GetCount(); ++row)
                if (p.m_grid.GetGrid()->GetCellValue(row, 1) == tick)
                    CGridDriver(p.m_grid).Click(row, 0);
            CTestScript::Click(p, IDOK);
        });
    }
    // The stems of a category's entries in memory.
    std::vector<CString> Stems(int category)
    {
        const CTargetLexicon::Category& entries = *m_doc->TargetLexicon.Get(category);
        std::vector<CString> stems;
        for (int i = 0; i < entries.Count; ++i)
            stems.push_back(CTargetLexicon::StemOf(entries.Roots[i]));
        return stems;
    }
    CSelectTargetLanguage* View() { return dynamic_cast<CSelectTargetLanguage*>(m_frame->GetActiveView()); }
    // What the language box shows.
    static CString ShownLanguage(CSelectTargetLanguage& view)
    {
        CString shown;
        if (view.LanguageList.GetCurSel() >= 0)
            view.LanguageList.GetLBText(view.LanguageList.GetCurSel(), shown);
        return shown;
    }
    // A setting of a project, as its database holds it.
    static CString Setting(const CString& project, LPCTSTR field)
    {
        CQM1Doc reader;
        const COleVariant value = reader.ReadFirstRowField(project, u"Properties", field);
        return value.vt == VT_BSTR ? TextOf(value) : IntegerTextOf(value);
    }
    static void WriteSetting(const CString& project, LPCTSTR field, const COleVariant& value)
    {
        CQM1Doc writer;
        ASSERT_TRUE(writer.WriteFirstRowField(project, u"Properties", field, value));
    }
    static CString SettingsFileLanguage()
    {
        CQM1Doc reader;
        reader.ReadCurrentLanguage();
        return reader.CurrentLanguage;
    }
    // The next New Target Language prompt gets `name` and OK.
    void TypeNewName(const CString& name)
    {
        m_script.OnDialogOnce<CNewTLName>([name](CNewTLName& dlg) {
            CTestScript::SetText(dlg, IDC_NEW_TL_NAME, name);
            CTestScript::Click(dlg, IDOK);
        });
    }
    BOOL ProjectExists(const char16_t* name) { return AfxFileExists(m_folder.Path() + u"/" + name); }
    // A new project made from the view: no font chosen, "No" to the
    // alphabet question; the view then shown.
    CSelectTargetLanguage* AddProjectWithoutAlphabet(CSelectTargetLanguage& view, const CString& name)
    {
        TypeNewName(name);
        m_script.CancelFontDialog();
        m_script.AnswerMessageBox(u"Does your language have an alphabet?", IDNO);
        CTestScript::Click(view, IDC_TL_ADD_NEW_LANGUAGE);
        QApplication::processEvents();
        return View();
    }
};

TEST_F(SelectTargetLanguageTest, ANewProjectIsMadeActivatedAndLeftForTheOldOneAgain)
{
    // Audiences that tell the projects apart: the new one starts with the first.
    WriteSetting(u"Sample", u"CurrentAudience", Int16(2));
    WriteSetting(u"English", u"CurrentAudience", Int16(3));
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_frame->ViewId, 14);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 350);
    EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 0x2006D);
    EXPECT_EQ(CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST), std::vector<CString>{u"English"});
    EXPECT_EQ(view->LanguageIndex, 0);
    const int englishNouns = m_doc->TargetLexicon.Get(1)->Count;
    ASSERT_GT(englishNouns, 0);
    EXPECT_EQ(m_doc->CurrentAudience, 3);

    view = AddProjectWithoutAlphabet(*view, u"Kala");

    EXPECT_TRUE(ProjectExists(u"Kala.mdb"));
    EXPECT_EQ(m_doc->CurrentLanguage, u"Kala");
    EXPECT_EQ(view->CurrentLanguage, u"Kala");
    EXPECT_EQ(SettingsFileLanguage(), u"Kala");
    EXPECT_NE(m_doc->GetTitle().Find(u"Kala"), -1) << m_doc->GetTitle().ToUtf8();
    EXPECT_EQ(CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST), (std::vector<CString>{u"English", u"Kala"}));
    EXPECT_EQ(view->LanguageIndex, 1);
    // The audience went into the new project; the old one keeps its own.
    EXPECT_EQ(Setting(u"Kala", u"CurrentAudience"), u"1");
    EXPECT_EQ(Setting(u"English", u"CurrentAudience"), u"3");
    EXPECT_EQ(m_doc->CurrentAudience, 1);
    EXPECT_EQ(m_doc->ReadOntologyVersion(u"Kala"), m_doc->ReadOntologyVersion(u"Ontology"));
    EXPECT_EQ(m_doc->GetFlagProperty(6), 0);  // HasAlphabet
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, 0);
    // 1024 x 768 is no wide monitor.
    EXPECT_EQ(m_doc->GetDevelopmentSetup().Mid(5, 1), Setting(u"Sample", u"DevelopmentSetup").Mid(5, 1));

    // The title-bar name is the new project's own.
    CTestScript::SetText(*view, IDC_TL_NAME_IN_TITLE_BAR, u"Kala Scriptures");
    CTestScript::Focus(*view, IDC_TL_MAIN_IMAGE_PATH);
    EXPECT_EQ(Setting(u"Kala", u"NameInTitleBar"), u"Kala Scriptures");
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame,
        CTestEnvironment::OutputFolder() + u"/app/select-target-language-view.png"));

    // Back to English: its stores come back with it, and the examples of
    // the project left are no longer the analysis view's.
    m_doc->MyExamplesProject = u"Kala";
    CTestScript::Select(*view, IDC_TL_LANGUAGE_LIST, 0);
    EXPECT_EQ(m_doc->CurrentLanguage, u"English");
    EXPECT_TRUE(m_doc->MyExamplesProject.IsEmpty());
    EXPECT_EQ(SettingsFileLanguage(), u"English");
    EXPECT_NE(m_doc->GetTitle().Find(u"English"), -1);
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, englishNouns);
    EXPECT_EQ(m_doc->CurrentAudience, 3);
    EXPECT_EQ(view->TitleBarName, m_doc->GetNameInTitleBar());
    EXPECT_NE(view->TitleBarName, u"Kala Scriptures");
    // Choosing the project that is open changes nothing.
    CTestScript::Select(*view, IDC_TL_LANGUAGE_LIST, 0);
    EXPECT_EQ(m_doc->CurrentLanguage, u"English");
    EXPECT_TRUE(m_script.MessageTexts().size() == 1) << m_script.MessageTexts().size();
}

// A project that has not taken a change the others have (here a concept
// added to the ontology, which its noun mappings refuse) is not switched to:
// the view says what it lacks and stays with the project open.
TEST_F(SelectTargetLanguageTest, AProjectWithoutAChangeTheOthersHaveIsNotSwitchedTo)
{
    m_folder.CopyBuilt("Sample.mdb", "Aari.mdb");
    {
        CDaoDatabase ontology;
        ontology.Open(m_folder.Path() + u"/Ontology.mdb");
        ontology.Connection().Execute(
            u"CREATE TABLE IF NOT EXISTS PendingChanges (ID INTEGER PRIMARY KEY AUTOINCREMENT, Token VARCHAR(64), "
            u"Kind VARCHAR(50), TableName VARCHAR(255), Position INTEGER, Category INTEGER, RowOrder LONGTEXT, "
            u"OldName VARCHAR(255), NewName VARCHAR(255), Databases LONGTEXT)");
        ontology.Connection().Execute(
            u"INSERT INTO PendingChanges (Token, Kind, TableName, Position, Category, Databases) VALUES "
            u"('for-aari', 'InsertRow', 'Noun_Mappings_English', 0, -1, 'Aari.mdb\n')");
        ontology.Close();
        CDaoDatabase aari;
        aari.Open(m_folder.Path() + u"/Aari.mdb");
        RefuseChanges(aari, u"Noun_Mappings_English");
        aari.Close();
    }
    // Opening English tries Aari's change first, which it refuses without a
    // word: Aari says so when it is opened.
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(m_script.MessageTexts().empty());
    ASSERT_EQ(CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST), (std::vector<CString>{u"Aari", u"English"}));
    m_script.ClearMessages();
    m_script.AnswerMessageBox(IDOK);  // the refusal
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Select(*view, IDC_TL_LANGUAGE_LIST, 0);
    ASSERT_EQ(m_script.MessageTexts().size(), 2u);
    EXPECT_NE(m_script.MessageTexts()[0].Find(u"refused by the test"), -1);
    EXPECT_EQ(m_script.MessageTexts()[1],
              CString(u"Aari cannot be opened yet: it has not taken a concept added to Ontology.mdb (a new row of "
                      u"Noun_Mappings_English), which the other projects have, and without it its mappings would "
                      u"stand beside other concepts.  The change is made as soon as its database can take it; please "
                      u"choose another project for now."));
    EXPECT_EQ(m_doc->CurrentLanguage, u"English");
    EXPECT_EQ(SettingsFileLanguage(), u"English");
    EXPECT_EQ(view->LanguageIndex, 1);
}

TEST_F(SelectTargetLanguageTest, ANameThatIsNoPlainNewFileIsRefusedAndNothingIsCopied)
{
    const CString badCharacters = u"The name of a language may not contain \"/\", \":\", \"..\" or control characters, "
                                  u"and may not begin with \".\".  Please enter another name.";
    const CString sample = u"You cannot use 'Sample' as the name of a language.  Please enter another name.";
    const CString exists = u"A database with that name already exists.  Please select a different name for your "
                           u"language.";
    const struct {
        const char16_t* name;
        CString message;
        bool askedAgain;
    } cases[] = {
        {u"../Kala", badCharacters, true},
        {u"sub/Kala", badCharacters, true},
        {u".Kala", badCharacters, true},
        {u"C:Kala", badCharacters, true},
        {u"Ka\tla", badCharacters, true},
        {u"Sample", sample, true},
        {u"sAMPLE", sample, true},
        {u"ontology", u"\"ontology.mdb\" is one of ZARN's own databases.  Please enter another name.", true},
        {u"MyBible", u"\"MyBible.mdb\" is one of ZARN's own databases.  Please enter another name.", true},
        {u"   ", u"Please enter the name of the new language.", true},
        // an existing project, in any letter case, is never replaced
        {u"English", exists, false},
        {u"english", exists, false},
    };
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    WriteSetting(u"English", u"NameInTitleBar", COleVariant(CString(u"kept")));
    CStringArray before;
    AfxFindFiles(m_folder.Path(), u"*", before);
    for (const auto& c : cases) {
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        int prompts = 0;
        m_script.OnDialogOnce<CNewTLName>([&](CNewTLName& dlg) {
            ++prompts;
            CTestScript::SetText(dlg, IDC_NEW_TL_NAME, c.name);
            CTestScript::Click(dlg, IDOK);
        });
        // Asked again, the person gives up.
        m_script.OnDialog<CNewTLName>([&](CNewTLName& dlg) {
            ++prompts;
            EXPECT_EQ(dlg.LanguageName, c.name);
            CTestScript::Click(dlg, IDCANCEL);
        });
        CTestScript::Click(*view, IDC_TL_ADD_NEW_LANGUAGE);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message}) << CString(c.name).ToUtf8();
        EXPECT_EQ(prompts, c.askedAgain ? 2 : 1) << CString(c.name).ToUtf8();
        EXPECT_EQ(m_doc->CurrentLanguage, u"English");
        EXPECT_EQ(view->CurrentLanguage, u"English");
    }
    CStringArray after;
    AfxFindFiles(m_folder.Path(), u"*", after);
    EXPECT_EQ(after.GetSize(), before.GetSize());
    EXPECT_EQ(Setting(u"English", u"NameInTitleBar"), u"kept");
    EXPECT_FALSE(AfxFileExists(m_folder.Path() + u"/../Kala.mdb"));
}

TEST_F(SelectTargetLanguageTest, OnAWideMonitorTheChosenFontAlphabetAndWideSetupGoIntoTheNewProject)
{
    AfxSetMonitorSize(1366, 768);  // 1 remainder 598
    CScriptedOpener alphabet(OpenerWindow::TargetAlphabet, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        EXPECT_EQ(w.In.doc->CurrentLanguage, u"Kala");
        EXPECT_EQ(w.In.projectSide, 1);
        return IDOK;
    });
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    TypeNewName(u"Kala");
    LOGFONT font;
    font.lfHeight = -21;
    const CString face = u"Doulos SIL";
    for (int i = 0; i < face.GetLength(); ++i)
        font.lfFaceName[i] = face[i];
    m_script.AnswerFontDialog(font);
    m_script.AnswerMessageBox(u"Does your language have an alphabet?", IDYES);
    CTestScript::Click(*view, IDC_TL_ADD_NEW_LANGUAGE);

    ASSERT_EQ(m_doc->CurrentLanguage, u"Kala");
    EXPECT_EQ(m_doc->GetTargetFontName(FALSE, u""), u"Doulos SIL");
    EXPECT_EQ(m_doc->GetTargetFontSize(FALSE, u""), 16);
    EXPECT_EQ(alphabet.Calls.size(), 1u);
    EXPECT_EQ(m_doc->GetFlagProperty(6), 1);  // HasAlphabet
    EXPECT_EQ(m_doc->GetDevelopmentSetup().Mid(5, 1), u"1");
    // The project open before keeps its own setup.
    EXPECT_EQ(Setting(u"English", u"DevelopmentSetup"), Setting(u"Sample", u"DevelopmentSetup"));
}

// A tall target face chosen for a new project (C059 at 14 points under the
// second font set): the project's grids start with rows that hold a line of
// it; a face the starting rows hold keeps them.
TEST_F(SelectTargetLanguageTest, ANewProjectsRowsStartHighEnoughForItsTargetFace)
{
    struct Case {
        const char16_t* name;
        const char16_t* face;
        int points;
    };
    const Case cases[] = {{u"Kala", u"C059", 14}, {u"Lodo", u"Arial", 12}};
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const int starting = Setting(u"Sample", u"TargetTableRowHeight").IsEmpty()
                             ? 21
                             : _wtoi(Setting(u"Sample", u"TargetTableRowHeight"));
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.face).ToUtf8());
        TypeNewName(c.name);
        LOGFONT font;
        font.lfHeight = -static_cast<LONG>(c.points * 96 / 72.0 + 0.5);
        const CString face = c.face;
        for (int i = 0; i < face.GetLength(); ++i)
            font.lfFaceName[i] = face[i];
        m_script.AnswerFontDialog(font);
        m_script.AnswerMessageBox(u"Does your language have an alphabet?", IDNO);
        CTestScript::Click(*View(), IDC_TL_ADD_NEW_LANGUAGE);
        QApplication::processEvents();
        ASSERT_EQ(m_doc->CurrentLanguage, CString(c.name));
        ASSERT_EQ(m_doc->GetTargetFontSize(FALSE, u""), c.points);
        const int line = QFontMetrics(AfxMakeFont(face, c.points)).height();
        const int rows = m_doc->GetTargetTableRowHeight(CString());
        EXPECT_GE(rows, line + 2);
        EXPECT_EQ(rows, std::max(starting, line + 2));
    }
}

// A new project starts on the English Bible at the first verse the program
// folder holds (the demo's Ruth 1:1), not on a text or a book the folder
// lacks (the video subtitles, Genesis).
TEST_F(SelectTargetLanguageTest, ANewProjectStartsOnAVerseTheProgramFolderHolds)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    AddProjectWithoutAlphabet(*view, u"Kala");
    ASSERT_EQ(m_doc->CurrentLanguage, u"Kala");
    EXPECT_EQ(m_doc->CurrentSourceTextType, 4);
    int book = 0, chapter = 0, verse = 0;
    m_doc->GetDevelopmentReference(&book, &chapter, &verse, 4);
    EXPECT_EQ(book, 8);
    EXPECT_EQ(chapter, 1);
    EXPECT_EQ(verse, 1);
    // Generate Text's passage starts and ends there.
    int range[6] = {};
    m_doc->GetRangeReferences(&range[0], &range[1], &range[2], &range[3], &range[4], &range[5], 4);
    EXPECT_EQ(std::vector<int>(range, range + 6), std::vector<int>({8, 1, 1, 8, 1, 1}));
    // The text and the book are there: reading the verse says nothing.
    CString text;
    m_script.ClearMessages();
    m_doc->GetSourceVerse(text, book, chapter, verse, 4, TRUE);
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
}

// The Computer's English is the demo project's saved text of the verse.
TEST_F(SelectTargetLanguageTest, ANewProjectsGenerateTextShowsTheComputersEnglishOfItsFirstVerse)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    AddProjectWithoutAlphabet(*view, u"Kala");
    ASSERT_EQ(m_doc->CurrentLanguage, u"Kala");
    // What Generate Text's English line reads for the project's first verse.
    CString english;
    m_doc->GetVerseText(english, 8, 1, 1, m_doc->CurrentSourceTextType, u"English", TRUE, FALSE);
    EXPECT_EQ(english, u"Ruth 1:1~A famine happened in the land.~!~"
                       u"(NP a famine ) (VP happen+ed[Past] ) (NP in the land ) . ");
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
}

TEST_F(SelectTargetLanguageTest, ANewProjectStartsWithTheThetaGridRulesOfItsEventsAndObjectAttributes)
{
    // The program's own steps of a new project, as it starts them.
    RegisterOpenerWindows();
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const int events = m_doc->GetSourceConceptCount(2);
    ASSERT_GT(events, 0);
    TypeNewName(u"Kala");
    m_script.CancelFontDialog();
    m_script.AnswerMessageBox(u"Does your language have an alphabet?", IDNO);
    CTestScript::Click(*view, IDC_TL_ADD_NEW_LANGUAGE);
    ASSERT_EQ(m_doc->CurrentLanguage, u"Kala");

    // One switched-off rule per event, grouped ninety to a group, with no
    // question asked; the project open before gets none.
    auto count = [](const CString& project, const CString& where) {
        CQM1Doc reader;
        EXPECT_TRUE(reader.OpenDatabase(project));
        EXPECT_TRUE(reader.OpenQueryRecordset(u"Rules_ThetaGridAdjustments",
                                              u"SELECT COUNT(*) FROM Rules_ThetaGridAdjustments WHERE " + where));
        return reader.CurrentRecordset->GetFieldValue(FirstField).ToString();
    };
    CString eventCount;
    eventCount.Format(u"%d", events);
    EXPECT_EQ(count(u"Kala", u"SyntacticCategory=2"), eventCount);
    EXPECT_EQ(count(u"Kala", u"SyntacticCategory=2 AND Status<>0"), u"0");
    EXPECT_EQ(count(u"English", u"RulesName LIKE 'Theta Grid Adjustment for %'"), u"0");
    EXPECT_EQ(m_doc->GetRuleGroupName(12, 1, 1, TRUE).Left(34), u"Theta Grid Adjustments for Events ");
    EXPECT_EQ(m_doc->GetRuleGroupCount(12, 1, TRUE) >= (events + 89) / 90, TRUE);
    EXPECT_TRUE(m_script.MessageTexts().size() == 1) << m_script.MessageTexts().size();
}

TEST_F(SelectTargetLanguageTest, ANewProjectTakesTheOntologysRuleOfEachComplexConceptSwitchedOff)
{
    // An ontology that has published no set of its own: the rules a new
    // project starts with are the ontology's rule of each complex concept.
    {
        CQM1Doc writer;
        ASSERT_TRUE(writer.OpenDatabase(u"Ontology"));
        writer.CurrentDatabase->DeleteTableDef(u"Rules_ComplexConcepts");
    }
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    TypeNewName(u"Kala");
    m_script.CancelFontDialog();
    m_script.AnswerMessageBox(u"Does your language have an alphabet?", IDNO);
    m_script.AnswerMessageBox(u"There was an error.  The Complex Concept Insertion rules were not copied from the "
                              u"Ontology to your project. Please try again.",
                              IDOK);
    m_script.AnswerMessageBox(IDOK);  // the engine's own words on the missing table
    CTestScript::Click(*view, IDC_TL_ADD_NEW_LANGUAGE);
    ASSERT_EQ(m_doc->CurrentLanguage, u"Kala");

    for (int family = 1; family <= 4; ++family)
        EXPECT_TRUE(m_doc->RuleGroupExists(15, 1, CQM1Doc::GetComplexConceptGroupName(family), TRUE)) << family;
    CQM1Doc reader;
    ASSERT_TRUE(reader.OpenDatabase(u"Kala"));
    ASSERT_TRUE(reader.OpenQueryRecordset(u"Rules_ComplexConcepts", u"SELECT * FROM Rules_ComplexConcepts"));
    std::vector<CString> keys;
    for (CDaoRecordset& rs = *reader.CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
        keys.push_back(TextOf(rs, u"GrammarTopics"));
        EXPECT_EQ(rs.GetFieldValue(u"Status").boolVal, 0) << keys.back().ToUtf8();
    }
    EXPECT_EQ(keys, (std::vector<CString>{u"1Afamine", u"1Ajudge", u"2Ajudge", u"2Arule"}));
}

TEST_F(SelectTargetLanguageTest, BrowseOpensAProjectElsewhereButNeverOneOfTheSystemsOwnDatabases)
{
    std::filesystem::create_directories(m_folder.Path().ToUtf8() + "/elsewhere");
    const CString elsewhere = m_folder.Path() + u"/elsewhere/Elsewhere.mdb";
    ASSERT_TRUE(CopyFile(m_folder.Path() + u"/English.mdb", elsewhere, TRUE));
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);

    const std::filesystem::path ontology = m_folder.Path().ToUtf8() + "/Ontology.mdb";
    const auto ontologyWritten = std::filesystem::last_write_time(ontology);
    m_script.AnswerFileDialog(m_folder.Path() + u"/Ontology.mdb");
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_BROWSE);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"\"" + m_folder.Path() + u"/Ontology.mdb\" is not "
                                                             u"the database of a language project.  Please choose "
                                                             u"another one."});
    EXPECT_EQ(m_doc->CurrentLanguage, u"English");
    EXPECT_EQ(std::filesystem::last_write_time(ontology), ontologyWritten);

    m_script.AnswerFileDialog(elsewhere);
    CTestScript::Click(*view, IDC_TL_BROWSE);
    EXPECT_EQ(m_doc->CurrentLanguage, elsewhere);
    EXPECT_EQ(SettingsFileLanguage(), elsewhere);
    EXPECT_EQ(AfxGetCurrentDirectory(), m_folder.Path());
    // The box shows the browsed project by its path; choosing the listed
    // one opens it.
    const std::vector<CString> entries = CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST);
    ASSERT_EQ(entries, (std::vector<CString>{elsewhere, u"English"}));
    CTestScript::Select(*view, IDC_TL_LANGUAGE_LIST, 1);
    EXPECT_EQ(m_doc->CurrentLanguage, u"English");

    // The start picture: by its name from the working folder, else by its path.
    m_script.AnswerFileDialog(m_folder.Path() + u"/map.jpg");
    CTestScript::Click(*view, IDC_TL_MAIN_SCREEN_PICTURE);
    EXPECT_EQ(m_doc->GetMainImagePath(), u"map.jpg");
    m_script.AnswerFileDialog(m_folder.Path() + u"/elsewhere/map.jpg");
    CTestScript::Click(*view, IDC_TL_MAIN_SCREEN_PICTURE);
    EXPECT_EQ(m_doc->GetMainImagePath(), m_folder.Path() + u"/elsewhere/map.jpg");
    EXPECT_EQ(view->MainImagePath, m_doc->GetMainImagePath());
    CTestScript::SetCheck(*view, IDC_TL_CENTER_PICTURE, true);
    EXPECT_EQ(m_doc->MainImageFillsFrame, 1);
    CQM1Doc reader;
    reader.CurrentLanguage = u"English";
    reader.LoadFlagProperties();
    EXPECT_EQ(reader.MainImageFillsFrame, 1);

    // Leaving the view while the title-bar name has the focus stores it.
    CTestScript::Focus(*view, IDC_TL_NAME_IN_TITLE_BAR);
    CTestScript::SetText(*view, IDC_TL_NAME_IN_TITLE_BAR, u"English Scriptures");
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_CLOSE_VIEW), 0), 0);
    QApplication::processEvents();
    EXPECT_EQ(m_frame->ViewId, 1);
    EXPECT_EQ(Setting(u"English", u"NameInTitleBar"), u"English Scriptures");
}

// Each project file is listed once, whatever names reach it: a second name
// of a listed file (a link) is left out, and a project kept elsewhere that a
// link in the program folder lists goes by its path once Browse opened it
// there. After every Browse the box shows the project now open.
TEST_F(SelectTargetLanguageTest, EachProjectFileIsListedOnceAndTheBoxShowsTheProjectBrowseOpened)
{
    namespace fs = std::filesystem;
    const std::string dir = m_folder.Path().ToUtf8();
    fs::create_directories(dir + "/elsewhere");
    m_folder.CopyBuilt("English.mdb", "elsewhere/Far.mdb");
    fs::create_symlink(dir + "/elsewhere/Far.mdb", dir + "/Far.mdb");
    fs::create_symlink(dir + "/English.mdb", dir + "/Second.mdb");
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST), (std::vector<CString>{u"English", u"Far"}));
    EXPECT_EQ(ShownLanguage(*view), u"English");

    const CString far = m_folder.Path() + u"/elsewhere/Far.mdb";
    m_script.AnswerFileDialog(far);
    CTestScript::Click(*view, IDC_TL_BROWSE);
    ASSERT_EQ(m_doc->CurrentLanguage, far);
    EXPECT_EQ(CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST), (std::vector<CString>{far, u"English"}));
    EXPECT_EQ(ShownLanguage(*view), far);

    // A path into the program folder shows the folder's entry.
    m_script.AnswerFileDialog(m_folder.Path() + u"/English.mdb");
    CTestScript::Click(*view, IDC_TL_BROWSE);
    ASSERT_EQ(m_doc->CurrentLanguage, m_folder.Path() + u"/English.mdb");
    EXPECT_EQ(CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST), (std::vector<CString>{u"English", u"Far"}));
    EXPECT_EQ(ShownLanguage(*view), u"English");
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// A symbolic link to a project and a second hard name of its file, each
// sorting before and after the project's own name: the project is listed
// once, choosing it opens it under the name listed, and ZARN.INI keeps that
// name.
TEST_F(SelectTargetLanguageTest, AProjectIsListedAndOpenedUnderItsOwnNameWhateverNamesItsFile)
{
    namespace fs = std::filesystem;
    const std::string dir = m_folder.Path().ToUtf8();
    m_folder.CopyBuilt("English.mdb", "Zulu.mdb");
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    auto choose = [&](const CString& entry) {
        const std::vector<CString> entries = CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST);
        const auto at = std::find(entries.begin(), entries.end(), entry);
        ASSERT_NE(at, entries.end()) << entry.ToUtf8();
        CTestScript::Select(*view, IDC_TL_LANGUAGE_LIST, static_cast<int>(at - entries.begin()));
    };
    const struct {
        const char* name;
        bool link;
        CString own;  // the name English's file is listed under while Zulu is open
    } cases[] = {
        {"EngLink", true, u"English"},
        {"Inglese", true, u"English"},
        {"Inglese", false, u"English"},
        {"Anglais", false, u"Anglais"},  // last: English's file is named so from now on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.link ? " link" : " hard name"));
        const std::string name = dir + "/" + c.name + ".mdb";
        if (c.link)
            fs::create_symlink(dir + "/English.mdb", name);
        else
            fs::create_hard_link(dir + "/English.mdb", name);
        choose(u"Zulu");
        ASSERT_EQ(m_doc->CurrentLanguage, u"Zulu");
        EXPECT_EQ(CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST), (std::vector<CString>{c.own, u"Zulu"}));
        choose(c.own);
        EXPECT_EQ(m_doc->CurrentLanguage, c.own);
        EXPECT_EQ(SettingsFileLanguage(), c.own);
        EXPECT_NE(m_doc->GetTitle().Find(c.own), -1) << m_doc->GetTitle().ToUtf8();
        EXPECT_EQ(CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST), (std::vector<CString>{c.own, u"Zulu"}));
        EXPECT_EQ(ShownLanguage(*view), c.own);
        // The next case starts from English's file open, as this one did.
        if (c.own == u"English")
            fs::remove(name);
    }
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

// The project left for another is closed: nothing of it stays open beside
// its file, so that it moves whole to another folder while the program runs
// and opens there with every change made in it.
TEST_F(SelectTargetLanguageTest, TheProjectLeftIsClosedAndMovedAwayOpensWithItsChanges)
{
    namespace fs = std::filesystem;
    const std::string dir = m_folder.Path().ToUtf8();
    m_folder.CopyBuilt("English.mdb", "Aari.mdb");
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    CTestScript::Focus(*view, IDC_TL_NAME_IN_TITLE_BAR);
    CTestScript::SetText(*view, IDC_TL_NAME_IN_TITLE_BAR, u"English Scriptures");
    CTestScript::Focus(*view, IDC_TL_LANGUAGE_LIST);
    ASSERT_EQ(CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST), (std::vector<CString>{u"Aari", u"English"}));
    CTestScript::Select(*view, IDC_TL_LANGUAGE_LIST, 0);
    ASSERT_EQ(m_doc->CurrentLanguage, u"Aari");
    for (const char* side : {"-wal", "-shm"}) {
        EXPECT_FALSE(fs::exists(dir + "/English.mdb" + side)) << side;
        EXPECT_TRUE(fs::exists(dir + "/Aari.mdb" + side)) << side;
    }

    fs::create_directories(dir + "/elsewhere");
    fs::rename(dir + "/English.mdb", dir + "/elsewhere/English.mdb");
    const CString moved = m_folder.Path() + u"/elsewhere/English.mdb";
    m_script.AnswerFileDialog(moved);
    CTestScript::Click(*view, IDC_TL_BROWSE);
    ASSERT_EQ(m_doc->CurrentLanguage, moved);
    CString name;
    view->GetDlgItemText(IDC_TL_NAME_IN_TITLE_BAR, name);
    EXPECT_EQ(name, u"English Scriptures");
    EXPECT_EQ(ShownLanguage(*view), moved);
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

TEST_F(SelectTargetLanguageTest, WithoutTheBibleImportIsKavelsAndWithoutProjectsTheListHoldsNone)
{
    ASSERT_TRUE(DeleteFile(m_folder.Path() + u"/Bible.mdb"));
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    CString caption;
    view->GetDlgItemText(IDC_TL_IMPORT_COMPONENTS, caption);
    EXPECT_EQ(caption, u"Import KV Lexicon");
    // The reference databases and a project named after the Bible are no
    // projects to list.
    m_folder.CopyBuilt("English.mdb", "MyBible.mdb");
    ASSERT_TRUE(DeleteFile(m_folder.Path() + u"/English.mdb"));
    view->FillProjectList();
    view->UpdateData(FALSE);
    EXPECT_EQ(CTestScript::ComboEntries(*view, IDC_TL_LANGUAGE_LIST), std::vector<CString>{u"none"});
    EXPECT_EQ(view->LanguageIndex, 0);
    // "none" names no project: choosing it opens nothing.
    view->CurrentLanguage = u"";
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Select(*view, IDC_TL_LANGUAGE_LIST, 0);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"\"" + m_folder.Path() + u"/none.mdb\" is not the "
                                                             u"database of a language project.  Please choose another "
                                                             u"one."});
    EXPECT_EQ(m_doc->CurrentLanguage, u"English");
    EXPECT_FALSE(ProjectExists(u"none.mdb"));
}

// The current project is a fresh copy of Sample.mdb; "Other" is the demo
// project without its phonetic features, so its alphabet cannot be copied.
class ImportComponentsTest : public SelectTargetLanguageTest {
protected:
    void SetUp() override
    {
        SelectTargetLanguageTest::SetUp();
        m_folder.CopyBuilt("Sample.mdb", "Kala.mdb");
        m_folder.CopyBuilt("English.mdb", "Other.mdb");
        CDaoDatabase other;
        other.Open(m_folder.Path() + u"/Other.mdb", TRUE, FALSE, u"");
        other.DeleteTableDef(u"PhoneticFeatures");
        other.Close();
    }
    CString Sequence(const CString& project)
    {
        return m_doc->GetCharacterTablesFromDatabase(project, u"Sorting_Sequence");
    }
    // The demo project outside the program folder, with a saved verse.
    CString FarProject()
    {
        std::filesystem::create_directories(m_folder.Path().ToUtf8() + "/elsewhere");
        const CString far = m_folder.Path() + u"/elsewhere/Far.mdb";
        EXPECT_TRUE(CopyFile(m_folder.Path() + u"/English.mdb", far, TRUE));
        CDaoDatabase db;
        db.Open(far, TRUE, FALSE, u"");
        db.Connection().Execute(u"UPDATE Target_EB_Ruth SET Verse='A famine came.' WHERE ID=1");
        db.Close();
        return far;
    }
    // The next Import Components dialog: `path` browsed to, the alphabet,
    // the whole lexicon and the saved texts ticked, OK.
    void ImportEverythingFrom(const CString& path)
    {
        m_script.AnswerFileDialog(path);
        m_script.OnDialogOnce<CImportZARNComponentsDlg>([path](CImportZARNComponentsDlg& dlg) {
            CTestScript::Click(dlg, IDC_TL_BROWSE);
            EXPECT_EQ(dlg.SourceLanguage, path);
            CTestScript::SetCheck(dlg, IDC_IMPORT_ALPHABET, true);
            CTestScript::SetCheck(dlg, IDC_IMPORT_SAVED_TEXTS, true);
            CTestScript::Click(dlg, IDOK);
        });
    }
public:
    // What the import changes in Kala: its phonetic features, the number of
    // its nouns, its alphabet and its first saved verse of Ruth.
    static std::string StoredImport(const std::string& folder)
    {
        const std::string kala = folder + "/Kala.mdb";
        return killed_child::Query(kala, "SELECT count(*) FROM PhoneticFeatures") +
               killed_child::Query(kala, "SELECT count(*) FROM Nouns") +
               killed_child::Query(kala, "SELECT Sequence FROM Sorting_Sequence") +
               killed_child::Query(kala, "SELECT quote(Verse) FROM Target_EB_Ruth WHERE ID=1");
    }
};

TEST_F(ImportComponentsTest, APartThatFailsLeavesEveryPartAsItWasAndIsNamed)
{
    CSelectTargetLanguage* view = Open(u"Kala");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->TargetLexicon.Get(1)->Count, 0);
    const CString alphabetBefore = Sequence(u"Kala");
    ASSERT_NE(alphabetBefore, Sequence(u"English"));
    const auto import = [&](int project) {
        m_script.OnDialogOnce<CImportZARNComponentsDlg>([project](CImportZARNComponentsDlg& dlg) {
            EXPECT_EQ(CTestScript::ComboEntries(dlg, IDC_TL_LANGUAGE_LIST),
                (std::vector<CString>{u"English", u"Other"}));
            EXPECT_EQ(dlg.LexiconChoice, 0);
            CTestScript::Select(dlg, IDC_TL_LANGUAGE_LIST, project);
            CTestScript::SetCheck(dlg, IDC_IMPORT_ALPHABET, true);
            EXPECT_TRUE(CTestScript::SaveScreenshot(dlg,
                CTestEnvironment::OutputFolder() + u"/app/import-components-dialog.png"));
            CTestScript::Click(dlg, IDOK);
        });
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS);
    };

    // The alphabet cannot be read: the lexicon is not taken either. One box
    // says so, with the reason.
    import(1);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"These items could not be imported from Other: the alphabet, phonetic features and "
                             u"sentence final characters.  Nothing in this project was changed.\n\nCouldn't open "
                             u"recordset--Exception: no such table: PhoneticFeatures (Other.mdb)"});
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, 0);
    EXPECT_EQ(Sequence(u"Kala"), alphabetBefore);

    // The alphabet is taken, then the lexicon cannot be written: the
    // alphabet stays as it was too.
    ASSERT_TRUE(m_doc->OpenDatabase(u"Kala"));
    RefuseChanges(*m_doc->CurrentDatabase, u"Nouns");
    import(0);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    const CString notImported =
        u"These items could not be imported from English: the lexicon.  Nothing in this project was changed.\n\n";
    EXPECT_EQ(m_script.MessageTexts()[0].Left(notImported.GetLength()), notImported);
    EXPECT_EQ(m_script.MessageTexts()[0].Mid(notImported.GetLength()).Find(u"Couldn't"), 0)
        << m_script.MessageTexts()[0].ToUtf8();
    EXPECT_EQ(Sequence(u"Kala"), alphabetBefore);
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, 0);
    EXPECT_EQ(m_doc->GetPhoneticFeatureCount(CString()), 0);
}

// A project made without an alphabet that takes one from another project
// sorts by it: the setting is stored with it, and new words take their
// places among the old without a question about their letters.
TEST_F(SelectTargetLanguageTest, AProjectMadeWithoutAnAlphabetUsesTheAlphabetItImports)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    view = AddProjectWithoutAlphabet(*view, u"Kala");
    ASSERT_EQ(m_doc->CurrentLanguage, u"Kala");
    ASSERT_EQ(m_doc->HasAlphabet, 0);

    m_script.OnDialogOnce<CImportZARNComponentsDlg>([](CImportZARNComponentsDlg& dlg) {
        const std::vector<CString> offered = CTestScript::ComboEntries(dlg, IDC_TL_LANGUAGE_LIST);
        const auto english = std::find(offered.begin(), offered.end(), CString(u"English"));
        ASSERT_NE(english, offered.end());
        CTestScript::Select(dlg, IDC_TL_LANGUAGE_LIST, static_cast<int>(english - offered.begin()));
        CTestScript::SetCheck(dlg, IDC_IMPORT_ALPHABET, true);
        CTestScript::Click(dlg, IDOK);
    });
    m_script.AnswerMessageBox(u"The items you selected have been imported from the specified language database.", IDOK);
    {
        // The import is one change of the project.
        counted_commits::EveryConnection commits;
        CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS);
        EXPECT_EQ(commits.Commits(), 1);
    }
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(killed_child::Query(m_folder.Path().ToUtf8() + "/Kala.mdb", "SELECT HasAlphabet FROM Properties"),
        "-1\n");
    EXPECT_EQ(m_doc->HasAlphabet, 1);
    EXPECT_EQ(m_doc->SortingUnitCount, 27);  // the blank and English's 26 letters

    // Two new nouns: no character of theirs or of the old words is asked about.
    const CString path = m_folder.Path() + u"/kala.db";
    std::ofstream(path.ToUtf8(), std::ios::binary)
        << "\\lx kamu\n\\ps n\n\\dt 01/Jan/2020\n\n\\lx bota\n\\ps n\n\\dt 01/Jan/2020\n";
    m_script.AnswerMessageBox(u"Just finished importing 2 lexical entries.", IDOK);
    ImportSfmWithFirstTagAsNouns(*view, path);
    CDaoDatabase::ReleaseAllConnections();
    const std::string stems =
        killed_child::Query(m_folder.Path().ToUtf8() + "/Kala.mdb", "SELECT Roots FROM Nouns ORDER BY ID");
    EXPECT_EQ(stems.rfind("Bethlehem\nbota\nChilion\nday\n", 0), 0u) << stems;
    EXPECT_NE(stems.find("judge\nkamu\nland\n"), std::string::npos) << stems;
}

// The open project, opened by the path of its file or by another name of
// it (a symbolic link, a second hard name), is not offered as another
// project to import from.
TEST_F(ImportComponentsTest, TheOpenProjectIsNotOfferedToItselfByAnyNameOfItsFile)
{
    namespace fs = std::filesystem;
    const std::string dir = m_folder.Path().ToUtf8();
    fs::create_symlink(dir + "/Kala.mdb", dir + "/KalaLink.mdb");
    fs::create_hard_link(dir + "/Kala.mdb", dir + "/Akala.mdb");
    for (const CString& open : {m_folder.Path() + u"/Kala.mdb", CString(u"Kala"), CString(u"KalaLink"),
             CString(u"Akala")}) {
        SCOPED_TRACE(open.ToUtf8());
        CSelectTargetLanguage* view = Open(open);
        ASSERT_NE(view, nullptr);
        std::vector<CString> offered;
        m_script.OnDialogOnce<CImportZARNComponentsDlg>([&](CImportZARNComponentsDlg& dlg) {
            offered = CTestScript::ComboEntries(dlg, IDC_TL_LANGUAGE_LIST);
            CTestScript::Click(dlg, IDCANCEL);
        });
        CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS);
        EXPECT_EQ(offered, (std::vector<CString>{u"English", u"Other"}));
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// A project browsed to outside the program folder gives its alphabet, its
// lexicon and its saved texts.
TEST_F(ImportComponentsTest, ABrowsedProjectElsewhereGivesEveryComponentChosen)
{
    const CString far = FarProject();
    CSelectTargetLanguage* view = Open(u"Kala");
    ASSERT_NE(view, nullptr);
    ImportEverythingFrom(far);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"The items you selected have been imported from the specified language database."});
    EXPECT_EQ(Sequence(u"Kala"), Sequence(u"English"));
    EXPECT_EQ(m_doc->GetPhoneticFeatureName(1, CString()), u"Syllabic");
    EXPECT_EQ(m_doc->SortingUnitCount, 27);  // the blank and English's 26 letters
    CQM1Doc english;
    english.CurrentLanguage = u"English";
    english.LoadTargetLexicon();
    EXPECT_GT(m_doc->TargetLexicon.Get(1)->Count, 0);
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, english.TargetLexicon.Get(1)->Count);
    EXPECT_EQ(StoredImport(m_folder.Path().ToUtf8()).substr(0, 1), "1");
    EXPECT_NE(StoredImport(m_folder.Path().ToUtf8()).find("A famine came."), std::string::npos);
}

// Copies of the demo project with every noun mapping labelled with its
// concept, and of the ontology, taken before and after "barley" was
// inserted; the program folder holds those of after.
class ImportBesideConceptsTest : public ImportComponentsTest {
protected:
    void SetUp() override
    {
        ImportComponentsTest::SetUp();
        dir = m_folder.Path().ToUtf8();
        spanning_kill::LabelNounMappingsOf(dir, {"English.mdb"});
        {
            CTestScript script;
            CQM1Doc english;
            spanning_kill::OpenProject(english);
        }
        CDaoDatabase::ReleaseAllConnections();
        std::filesystem::copy_file(dir + "/English.mdb", dir + "/before.keep");
        std::filesystem::copy_file(dir + "/Ontology.mdb", dir + "/ontology-before.keep");
        ASSERT_EQ(spanning_kill::InsertNoun(u"barley"), std::vector<CString>{});
        spanning_kill::Execute(dir + "/English.mdb",
            "UPDATE Noun_Mappings_English SET Mappings='m-barley|cereal grain' WHERE ID=(SELECT min(ID) FROM "
            "Noun_Mappings_English)");
        std::filesystem::copy_file(dir + "/English.mdb", dir + "/after.keep");
        std::filesystem::copy_file(dir + "/Ontology.mdb", dir + "/ontology-after.keep");
    }
    // Import Components of the entire lexicon from the project browsed to,
    // its boxes answered.
    void ImportLexiconOf(CSelectTargetLanguage& view, const CString& path, std::size_t boxes)
    {
        m_script.AnswerFileDialog(path);
        m_script.OnDialogOnce<CImportZARNComponentsDlg>([](CImportZARNComponentsDlg& dlg) {
            CTestScript::Click(dlg, IDC_TL_BROWSE);
            CTestScript::Click(dlg, IDOK);
        });
        for (std::size_t box = 0; box < boxes; ++box)
            m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(view, IDC_TL_IMPORT_COMPONENTS);
    }
    // What a project keeps of its nouns' mappings: the rows and the concepts
    // kept beside them.
    static std::string NounsKept(const std::string& file)
    {
        return killed_child::Query(file, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID") +
               killed_child::Query(file,
                   "SELECT Concepts FROM MappedConcepts WHERE MappingTable='Noun_Mappings_English'");
    }
    std::string dir;
};

// A project that stands beside other concepts than this installation's (a
// copy from before a concept was inserted, one that cannot be written, one
// of an earlier version, one from an installation that has a concept this
// one lacks) gives each mapping to its own concept: the inserted concept's
// row is empty, a concept not here is kept aside and named once, and a
// project that keeps its concepts is only read. Judged from the files.
TEST_F(ImportBesideConceptsTest, EachMappingComesBesideItsOwnConcept)
{
    const CString done = u"The items you selected have been imported from the specified language database.";
    std::filesystem::create_directories(dir + "/elsewhere");
    const std::string old = dir + "/elsewhere/Old.mdb";
    const CString notHere = u"The mappings of these concepts of " + CString::FromUtf8(old) +
                            u" were not imported, because this project does not have the concepts; they are kept "
                            u"aside in the project: barley - cereal grain (Nouns).";
    const std::string noTable = "<cannot read>";
    const struct {
        const char* name;
        const char* old;
        bool refusesWrites, earlierVersion, ontologyBefore, asideRefused, rowLost;
        std::vector<CString> said;
        std::string setAside;
    } cases[] = {
        {"a copy from before an insertion", "before.keep", false, false, false, false, false, {done}, noTable},
        {"one that cannot be written", "before.keep", true, false, false, false, false, {done}, noTable},
        {"one of an earlier version", "before.keep", false, true, false, false, false, {done}, noTable},
        {"one with a concept not here", "after.keep", false, false, true, false, false, {notHere, done},
            "Noun_Mappings_English|barley|cereal grain|0|m-barley|cereal grain~!~\n"},
        // Keeping it aside fails: the import is undone whole.
        {"one with a concept not here, kept aside in vain", "after.keep", false, false, true, true, false,
            {u"These items could not be imported from " + CString::FromUtf8(old) +
                u": the lexicon.  Nothing in this project was changed.\n\nCouldn't add a new record--Exception: "
                u"refused by the test (Kala.mdb)"},
            ""},
        // A row lost outside the program: no row can be trusted.
        {"one that lost a row", "before.keep", false, false, false, false, true,
            {u"These items could not be imported from " + CString::FromUtf8(old) +
                u": the lexicon.  Nothing in this project was changed.\n\nThe mappings of '" +
                CString::FromUtf8(old) +
                u"' cannot be imported: its Noun_Mappings_English has 21 rows for the 22 concepts it keeps, so they "
                u"would stand beside other concepts.  Nothing in this project was changed."},
            noTable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDaoDatabase::ReleaseAllConnections();
        std::filesystem::copy_file(dir + "/" + c.old, old, std::filesystem::copy_options::overwrite_existing);
        m_folder.CopyBuilt("Sample.mdb", "Kala.mdb");
        // This installation as it was after the insertion, or before it.
        const std::string when = c.ontologyBefore ? "before" : "after";
        std::filesystem::copy_file(dir + "/ontology-" + when + ".keep", dir + "/Ontology.mdb",
            std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(dir + "/" + when + ".keep", dir + "/English.mdb",
            std::filesystem::copy_options::overwrite_existing);
        if (c.earlierVersion)
            spanning_kill::Execute(old, "DROP TABLE MappedConcepts");
        if (c.rowLost)
            spanning_kill::Execute(old, "DELETE FROM Noun_Mappings_English WHERE ID=(SELECT min(ID) FROM "
                                        "Noun_Mappings_English)");
        if (c.refusesWrites)
            for (const char16_t* table : {u"Noun_Mappings_English", u"MappedConcepts"})
                RefuseChangesOf(CString::FromUtf8(old), table);
        const std::string oldBefore = NounsKept(old);
        if (c.asideRefused) {
            spanning_kill::Execute(dir + "/Kala.mdb",
                "CREATE TABLE SetAsideMappings (ID INTEGER PRIMARY KEY AUTOINCREMENT, MappingTable VARCHAR(64), "
                "Roots VARCHAR(255), Gloss VARCHAR(255), Repeat INTEGER, Record LONGTEXT)");
            RefuseChangesOf(m_folder.Path() + u"/Kala.mdb", u"SetAsideMappings");
        }

        CSelectTargetLanguage* view = Open(u"Kala");
        ASSERT_NE(view, nullptr);
        const std::string kalaKept = killed_child::Query(dir + "/Kala.mdb",
            "SELECT Concepts FROM MappedConcepts WHERE MappingTable='Noun_Mappings_English'");
        ASSERT_NE(kalaKept, "<cannot read>");
        const std::string kalaBefore = spanning_kill::NounMappings(dir, "Kala.mdb");
        m_script.ClearMessages();
        ImportLexiconOf(*view, CString::FromUtf8(old), c.said.size());
        EXPECT_EQ(m_script.MessageTexts(), c.said);
        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
        CDaoDatabase::ReleaseAllConnections();

        const std::vector<std::string> added =
            c.ontologyBefore ? std::vector<std::string>{} : std::vector<std::string>{"barley"};
        if (c.asideRefused || c.rowLost)
            EXPECT_EQ(spanning_kill::NounMappings(dir, "Kala.mdb"), kalaBefore);
        else
            EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, added, {"Kala.mdb"}), "");
        EXPECT_EQ(spanning_kill::Lines(spanning_kill::NounMappings(dir, "Kala.mdb")).size(),
            spanning_kill::Lines(spanning_kill::Nouns(dir)).size());
        // The rows stand beside the concepts Kala keeps, as before.
        EXPECT_EQ(killed_child::Query(dir + "/Kala.mdb",
                      "SELECT Concepts FROM MappedConcepts WHERE MappingTable='Noun_Mappings_English'"),
            kalaKept);
        EXPECT_EQ(killed_child::Query(dir + "/Kala.mdb",
                      "SELECT MappingTable || '|' || Roots || '|' || Gloss || '|' || Repeat || '|' || "
                      "substr(Record, 1, instr(Record, '~!~') + 2) FROM SetAsideMappings"),
            c.setAside);
        if (!c.earlierVersion) {
            EXPECT_EQ(NounsKept(old), oldBefore);
        }
    }
}

// Mira: English's nouns with a word English lacks put first, day called
// "mitu" and famine gone; its mappings as English's.
class ImportFromMiraTest : public ImportComponentsTest {
protected:
    void SetUp() override
    {
        ImportComponentsTest::SetUp();
        dir = m_folder.Path().ToUtf8();
        english = dir + "/English.mdb";
        m_folder.CopyBuilt("English.mdb", "Mira.mdb");
        spanning_kill::Execute(dir + "/Mira.mdb", "INSERT INTO Nouns (ID, Roots, Glosses) VALUES (0, 'aardvark', "
                                                  "'an animal'); UPDATE Nouns SET Roots = 'mitu' WHERE Roots = 'day'; "
                                                  "DELETE FROM Nouns WHERE Roots = 'famine'");
    }
    // The stems each concept's list of a table of English names, by root;
    // with `gone`, those that named only day or famine empty.
    std::vector<std::string> NamedIn(const std::string& table, bool gone = false)
    {
        const std::string sql = "SELECT coalesce((SELECT group_concat(n.Roots) FROM Nouns n WHERE ',' || m.Mappings "
                                "|| ',' LIKE '%,' || (SELECT count(*) FROM Nouns k WHERE k.ID <= n.ID) || ',%'), '') "
                                "FROM " + table + " m ORDER BY m.ID";
        std::vector<std::string> lists = spanning_kill::Lines(killed_child::Query(english, sql.c_str()));
        if (gone)
            for (std::string& list : lists)
                if (list == "day" || list == "famine")
                    list.clear();
        return lists;
    }
    // Import Components from Mira, of its words without their mappings or
    // of the entire lexicon; both boxes answered.
    void ImportFromMira(CSelectTargetLanguage& view, bool withMappings)
    {
        m_script.ClearMessages();
        m_script.OnDialogOnce<CImportZARNComponentsDlg>([withMappings](CImportZARNComponentsDlg& dlg) {
            const std::vector<CString> offered = CTestScript::ComboEntries(dlg, IDC_TL_LANGUAGE_LIST);
            const auto mira = std::find(offered.begin(), offered.end(), CString(u"Mira"));
            ASSERT_NE(mira, offered.end());
            CTestScript::Select(dlg, IDC_TL_LANGUAGE_LIST, static_cast<int>(mira - offered.begin()));
            if (!withMappings)
                CTestScript::Click(dlg, IDC_IMPORT_WORDS_FEATURES_FORMS);
            else
                EXPECT_EQ(dlg.LexiconChoice, 0);
            CTestScript::Click(dlg, IDOK);
        });
        m_script.AnswerMessageBox(IDOK);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(view, IDC_TL_IMPORT_COMPONENTS);
    }
    void CloseProject()
    {
        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
        CDaoDatabase::ReleaseAllConnections();
    }
    std::string dir, english;
};

// Import Components of "Words, Features, Forms, and Form Rules (no Concept
// Mappings)" from Mira: every mapping English keeps (the English and Greek
// ones alike) names the same word as before at its new place, and those
// that named day or famine are cleared and said. Judged from the file and
// from what the project shows.
TEST_F(ImportFromMiraTest, AnImportWithoutMappingsLeavesNoMappingNamingAReplacedWord)
{
    const std::vector<std::string> expected = NamedIn("Noun_Mappings_English", true);
    const std::vector<std::string> greek = NamedIn("Noun_Mappings_Greek", true);
    ASSERT_EQ(expected[2], "");
    ASSERT_EQ(expected[0], "Bethlehem");

    CSelectTargetLanguage* view = Open(u"English");
    ASSERT_NE(view, nullptr);
    ImportFromMira(*view, false);
    // The Hebrew and Greek concepts of day and famine are named too.
    const CString cleared =
        u"These mappings named words of this project that the lexicon of Mira does not have, so they were cleared: "
        u"day - period of daylight; a time (Nouns) to \"day\"; famine - severe shortage of food in a region (Nouns) "
        u"to \"famine\"; ";
    ASSERT_EQ(m_script.MessageTexts().size(), 2u);
    EXPECT_EQ(m_script.MessageTexts()[0].Left(cleared.GetLength()), cleared);
    EXPECT_GE(m_script.MessageTexts()[0].Find(u"(Nouns, Greek) to \"famine\"."), 0);
    EXPECT_EQ(m_script.MessageTexts()[1],
              u"The items you selected have been imported from the specified language database.");
    // What the project shows: famine without a mapping, Israel beside Israel.
    for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i) {
        const CString name = m_doc->SourceConceptNames[1][i];
        const CString list = m_doc->SourceConceptMappings[1][i];
        if (name == u"famine" || name == u"day") {
            EXPECT_EQ(list, u"") << name.ToUtf8();
        }
        if (name == u"Israel") {
            ASSERT_EQ(list, u"7");
            EXPECT_EQ(m_doc->GetTargetEntryField(1, 6, 0), u"Israel");
        }
    }
    CloseProject();
    EXPECT_EQ(NamedIn("Noun_Mappings_English"), expected);
    EXPECT_EQ(NamedIn("Noun_Mappings_Greek"), greek);
}

// The choice made before Browse is the one imported: "no Concept Mappings"
// chosen, then Mira browsed to in another folder, leaves English's mapping
// lists its own: Mira's Greek lists, which name other words, are not taken.
TEST_F(ImportFromMiraTest, BrowseKeepsWhatThePersonChoseToImport)
{
    std::filesystem::create_directories(dir + "/elsewhere");
    const std::string mira = dir + "/elsewhere/Mira.mdb";
    std::filesystem::rename(dir + "/Mira.mdb", mira);
    spanning_kill::Execute(mira, "UPDATE Noun_Mappings_Greek SET Mappings = '3' WHERE ID = (SELECT min(ID) FROM "
                                 "Noun_Mappings_Greek)");
    const std::vector<std::string> greek = NamedIn("Noun_Mappings_Greek", true);
    ASSERT_EQ(greek[0], "man");

    CSelectTargetLanguage* view = Open(u"English");
    ASSERT_NE(view, nullptr);
    m_script.AnswerFileDialog(CString::FromUtf8(mira));
    m_script.OnDialogOnce<CImportZARNComponentsDlg>([](CImportZARNComponentsDlg& dlg) {
        CTestScript::Click(dlg, IDC_IMPORT_WORDS_FEATURES_FORMS);
        CTestScript::Click(dlg, IDC_TL_BROWSE);
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_IMPORT_WORDS_FEATURES_FORMS));
        EXPECT_FALSE(dlg.IsDlgButtonChecked(IDC_IMPORT_ENTIRE_LEXICON));
        CTestScript::Click(dlg, IDOK);
    });
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS);
    ASSERT_FALSE(m_script.MessageTexts().empty());
    EXPECT_EQ(m_script.MessageTexts().back(),
              u"The items you selected have been imported from the specified language database.");
    CloseProject();
    EXPECT_EQ(NamedIn("Noun_Mappings_Greek"), greek);
}

// Import Components of the entire lexicon from Mira, which has no English
// noun mappings: the lists the import leaves in place (English's English
// noun mappings, and its own concept oats, mapped to Bethlehem and famine)
// name the same words as before at their new places, those that named day
// or famine cleared and said; the Greek lists are Mira's. Judged from the
// file and from what the project shows.
TEST_F(ImportFromMiraTest, AnImportWithMappingsLeavesNoListItDoesNotReplaceNamingAReplacedWord)
{
    spanning_kill::Execute(dir + "/Mira.mdb", "DROP TABLE Noun_Mappings_English; UPDATE Noun_Mappings_Greek SET "
                                              "Mappings = '3' WHERE ID = (SELECT min(ID) FROM Noun_Mappings_Greek)");
    spanning_kill::Execute(english, "INSERT INTO Source_UsersNouns (Roots, [LN Gloss], Level, Mappings) VALUES "
                                    "('oats', 'grain', 1, '1,5')");
    const std::vector<std::string> expected = NamedIn("Noun_Mappings_English", true);
    const char* lists = "SELECT coalesce(Mappings, '') FROM Noun_Mappings_Greek ORDER BY ID";
    const std::string miraGreek = killed_child::Query(dir + "/Mira.mdb", lists);
    ASSERT_EQ(miraGreek.substr(0, 2), "3\n");

    CSelectTargetLanguage* view = Open(u"English");
    ASSERT_NE(view, nullptr);
    ImportFromMira(*view, true);
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{
                  u"These mappings named words of this project that the lexicon of Mira does not have, so they were "
                  u"cleared: day - period of daylight; a time (Nouns) to \"day\"; famine - severe shortage of food in "
                  u"a region (Nouns) to \"famine\"; oats - grain (Nouns) to \"famine\".",
                  u"The items you selected have been imported from the specified language database."}));
    // What the project shows: Bethlehem's mapping at its new place, day and
    // famine without one, oats beside Bethlehem alone.
    bool oats = false;
    for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i) {
        const CString name = m_doc->SourceConceptNames[1][i];
        const CString list = m_doc->SourceConceptMappings[1][i];
        SCOPED_TRACE(name.ToUtf8());
        if (name == u"famine" || name == u"day") {
            EXPECT_EQ(list, u"");
        }
        if (name == u"Bethlehem" || name == u"oats") {
            EXPECT_EQ(list, u"2");
        }
        oats = oats || name == u"oats";
    }
    EXPECT_TRUE(oats);
    EXPECT_EQ(m_doc->GetTargetEntryField(1, 1, 0), u"Bethlehem");
    CloseProject();
    EXPECT_EQ(NamedIn("Noun_Mappings_English"), expected);
    EXPECT_EQ(killed_child::Query(english, lists), miraGreek);
    EXPECT_EQ(killed_child::Query(english, "SELECT Mappings FROM Source_UsersNouns"), "2\n");
}

// A colleague's project in another folder while the second land's gloss was
// edited here, browsed to by Import Components: each of its mappings comes
// beside its own concept, the edited one too, nothing kept aside and nothing
// said but the import. Judged from the open project and from the file; the
// colleague's project is only read.
TEST_F(ImportComponentsTest, MappingsOfAProjectAwayAtAGlossEditComeBesideTheEditedConcept)
{
    const std::string dir = m_folder.Path().ToUtf8();
    spanning_kill::LabelNounMappingsOf(dir, {"English.mdb"});
    {
        CTestScript script;
        CQM1Doc english;
        spanning_kill::OpenProject(english);
    }
    CDaoDatabase::ReleaseAllConnections();
    const std::string labels = spanning_kill::NounMappings(dir, "English.mdb");
    std::filesystem::create_directories(dir + "/elsewhere");
    const std::string far = dir + "/elsewhere/Aari.mdb";
    std::filesystem::copy_file(dir + "/English.mdb", far);
    const char* keptSql = "SELECT MappingTable || ':' || Concepts FROM MappedConcepts ORDER BY ID";
    const std::string farKept = killed_child::Query(far, keptSql);

    CSelectTargetLanguage* view = Open(u"Kala");
    ASSERT_NE(view, nullptr);
    int land = -1;
    for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i)
        if (m_doc->SourceConceptNames[1][i] == u"land" && m_doc->SourceConceptGlosses[1][i] == u"ground, soil")
            land = i;
    ASSERT_GT(land, 0);
    m_script.ClearMessages();
    ASSERT_TRUE(m_doc->SetSourceConceptTexts(1, land, m_doc->GetSourceConceptField(1, land, 2), u"earth, dirt",
                                             m_doc->SourceConceptBriefGlosses[1][land]));
    ASSERT_TRUE(m_script.MessageTexts().empty()) << m_script.MessageTexts()[0].ToUtf8();

    ImportEverythingFrom(CString::FromUtf8(far));
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"The items you selected have been imported from the specified language database."});
    EXPECT_EQ(m_doc->SourceConceptGlosses[1][land], u"earth, dirt");
    EXPECT_EQ(m_doc->SourceConceptMappings[1][land], u"m-land|ground, soil");
    EXPECT_EQ(m_doc->SourceConceptMappings[1][land - 1], u"m-land|country, territory");
    m_frame->DestroyWindow();
    m_frame = nullptr;
    m_doc.reset();
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(spanning_kill::NounMappings(dir, "Kala.mdb"), labels);
    const std::string aside = killed_child::Query(dir + "/Kala.mdb", "SELECT Roots FROM SetAsideMappings");
    EXPECT_TRUE(aside == "<cannot read>" || aside.empty()) << aside;
    EXPECT_EQ(killed_child::Query(far, keptSql), farKept);
}

// A source that cannot tell which concept a row stands beside (its kept
// list of the nouns deleted, or two of its lines traded outside the program;
// one of an earlier version whose history does not account for its nouns) is
// refused before anything here changes: the open project's mappings and the
// source stay as they were. Judged from the files.
TEST_F(ImportBesideConceptsTest, ASourceThatCannotTellItsConceptsIsRefusedBeforeAnythingChanges)
{
    std::filesystem::create_directories(dir + "/elsewhere");
    const std::string old = dir + "/elsewhere/Old.mdb";
    const CString source = CString::FromUtf8(old);
    const CString untold = u"The mappings of '" + source + u"' cannot be imported: it cannot tell which concepts its "
                                                           u"mappings stand beside (";
    const CString notImported = u"These items could not be imported from " + source +
                                u": the lexicon.  Nothing in this project was changed.\n\n";
    const struct {
        const char* name;
        const char* damage;
        bool earlierVersion;
        std::vector<CString> said;
    } cases[] = {
        {"its kept list deleted", "DELETE FROM MappedConcepts WHERE MappingTable = 'Noun_Mappings_English'", false,
            {notImported + untold +
                u"Noun_Mappings_English keeps no list of the concepts of its 22 rows), so they would stand beside "
                u"other concepts.  Nothing in this project was changed."}},
        {"two lines traded",
            "UPDATE MappedConcepts SET Concepts = substr(Concepts, instr(Concepts, char(10)) + 1, instr(substr("
            "Concepts, instr(Concepts, char(10)) + 1), char(10))) || substr(Concepts, 1, instr(Concepts, char(10))) "
            "|| substr(substr(Concepts, instr(Concepts, char(10)) + 1), instr(substr(Concepts, instr(Concepts, "
            "char(10)) + 1), char(10)) + 1) WHERE MappingTable = 'Noun_Mappings_English'",
            false,
            {notImported + untold +
                u"the list of the concepts of Noun_Mappings_English does not fit its digest), so they would stand "
                u"beside other concepts.  Nothing in this project was changed."}},
        {"an earlier version's, its history gone", nullptr, true,
            {source + u" cannot be read: the changes it was left with do not account for its mappings "
                      u"(Noun_Mappings_English has 22 rows for the 23 concepts of Ontology.mdb), so they would stand "
                      u"beside other concepts.  Please open a copy of the project made before this happened."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDaoDatabase::ReleaseAllConnections();
        std::filesystem::copy_file(dir + "/before.keep", old, std::filesystem::copy_options::overwrite_existing);
        m_folder.CopyBuilt("Sample.mdb", "Kala.mdb");
        std::filesystem::copy_file(dir + "/ontology-after.keep", dir + "/Ontology.mdb",
            std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(dir + "/after.keep", dir + "/English.mdb",
            std::filesystem::copy_options::overwrite_existing);
        if (c.damage)
            spanning_kill::Execute(old, c.damage);
        if (c.earlierVersion)
            spanning_kill::Execute(old, "DROP TABLE MappedConcepts");
        const std::string oldBefore = killed_child::TableRows(old, "Noun_Mappings_English") +
                                      killed_child::TableRows(old, "MappedConcepts");

        CSelectTargetLanguage* view = Open(u"Kala");
        ASSERT_NE(view, nullptr);
        // The log that would bring the earlier version's source forward, lost.
        if (c.earlierVersion)
            spanning_kill::Execute(dir + "/Ontology.mdb", "DROP TABLE ChangeLog");
        const std::string kalaBefore = killed_child::TableRows(dir + "/Kala.mdb", "Noun_Mappings_English") +
                                       killed_child::TableRows(dir + "/Kala.mdb", "MappedConcepts");
        m_script.ClearMessages();
        ImportLexiconOf(*view, source, c.said.size());
        EXPECT_EQ(m_script.MessageTexts(), c.said);
        m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
        CDaoDatabase::ReleaseAllConnections();

        EXPECT_EQ(killed_child::TableRows(dir + "/Kala.mdb", "Noun_Mappings_English") +
                      killed_child::TableRows(dir + "/Kala.mdb", "MappedConcepts"),
            kalaBefore);
        EXPECT_EQ(killed_child::TableRows(old, "Noun_Mappings_English") + killed_child::TableRows(old, "MappedConcepts"),
            oldBefore);
    }
}

constexpr const char* ImportKillAt = "ZARN_TEST_IMPORT_COMPONENTS_KILL_AT";
constexpr const char* ImportReport = "ZARN_TEST_IMPORT_COMPONENTS_REPORT";

// The child's half (the parent's below): the import from a browsed project,
// counting (and at the chosen one dying at) the changes of every database.
TEST_F(ImportComponentsTest, ImportKilledChild)
{
    if (!std::getenv(ImportKillAt))
        GTEST_SKIP() << "run by the test below";
    const CString far = FarProject();
    CSelectTargetLanguage* view = Open(u"Kala");
    ASSERT_NE(view, nullptr);
    ImportEverythingFrom(far);
    m_script.AnswerMessageBox(IDOK);
    killed_child::RunWatchedEverywhere(ImportKillAt, ImportReport, m_folder.Path().ToUtf8(), &StoredImport,
        [&] { CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS); });
}

TEST_F(ImportComponentsTest, NoSourceOrNothingChosenKeepsTheDialogOpenAndImportsNothing)
{
    const CString far = FarProject();
    // Only the open project: the list holds "none", which is no source.
    for (const char* name : {"English.mdb", "Other.mdb"})
        ASSERT_TRUE(DeleteFile(m_folder.Path() + u"/" + CString::FromUtf8(name)));
    CSelectTargetLanguage* view = Open(u"Kala");
    ASSERT_NE(view, nullptr);
    m_script.OnDialogOnce<CImportZARNComponentsDlg>([](CImportZARNComponentsDlg& dlg) {
        EXPECT_EQ(CTestScript::ComboEntries(dlg, IDC_TL_LANGUAGE_LIST), std::vector<CString>{u"none"});
        CTestScript::Select(dlg, IDC_TL_LANGUAGE_LIST, 0);
        CTestScript::Click(dlg, IDOK);
        // Browsing to the open project, or to one of the system's own
        // databases, is refused too.
        CTestScript::Click(dlg, IDC_TL_BROWSE);
        CTestScript::Click(dlg, IDC_TL_BROWSE);
        EXPECT_EQ(dlg.SourceLanguage, u"");
        // A project chosen, but nothing to take from it.
        CTestScript::Click(dlg, IDC_TL_BROWSE);
        CTestScript::SetCheck(dlg, IDC_IMPORT_NO_LEXICON, true);
        CTestScript::Click(dlg, IDOK);
        CTestScript::Click(dlg, IDCANCEL);
    });
    for (int i = 0; i < 4; ++i)
        m_script.AnswerMessageBox(IDOK);
    m_script.AnswerFileDialog(m_folder.Path() + u"/Kala.mdb");
    m_script.AnswerFileDialog(m_folder.Path() + u"/Sample.mdb");
    m_script.AnswerFileDialog(far);
    CTestScript::Click(*view, IDC_TL_IMPORT_COMPONENTS);
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{u"Please select the language that you want to import the data from.",
            u"You cannot import data from the same database that is currently selected.  Please select a "
            u"different database.",
            u"\"" + m_folder.Path() + u"/Sample.mdb\" is not the database of another language project.  Please "
            u"select a different database.",
            u"Please select what you want to import from that language."}));
    EXPECT_EQ(m_doc->TargetLexicon.Get(1)->Count, 0);
}

}  // namespace

namespace {

// An import killed at any change leaves the project as it was or with every
// component chosen.
TEST(ImportComponentsKill, AKillLeavesTheOldProjectOrEveryComponentImported)
{
    if (std::getenv(ImportKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "ImportComponentsTest.ImportKilledChild", ImportKillAt, ImportReport, 10, &ImportComponentsTest::StoredImport);
    EXPECT_NE(whole.after.find("A famine came."), std::string::npos);
}

TEST_F(ImportComponentsTest, AnotherOntologyVersionIsAskedAboutOnlyWhenMappingsWouldComeOver)
{
    m_doc = std::make_unique<CQM1Doc>();
    m_doc->SetOntologyVersion(u"0.1", u"Other");
    ASSERT_NE(m_doc->ReadOntologyVersion(u"Other"), m_doc->ReadOntologyVersion(u"Kala"));
    const CString question = u"Attention: The database you've selected is associated with a different version of the "
                             u"ontology than is the current target language database.  Therefore the mappings that "
                             u"link concepts to target words will not be imported.  Do you want to proceed?";
    const struct {
        int radio;
        int answer;  // 0: not asked
        INT_PTR result;
        BOOL mappings;
    } cases[] = {
        {IDC_IMPORT_ENTIRE_LEXICON, IDNO, IDCANCEL, TRUE},
        {IDC_IMPORT_WORDS_MAPPINGS_FEATURES, IDYES, IDOK, FALSE},
        {IDC_IMPORT_WORDS_FEATURES_FORMS, 0, IDOK, TRUE},
    };
    for (const auto& c : cases) {
        m_script.ClearMessages();
        if (c.answer)
            m_script.AnswerMessageBox(question, c.answer);
        CImportZARNComponentsDlg dialog;
        dialog.Document = m_doc.get();
        dialog.CurrentLanguage = u"Kala";
        m_script.OnDialogOnce<CImportZARNComponentsDlg>([&](CImportZARNComponentsDlg& dlg) {
            CTestScript::Select(dlg, IDC_TL_LANGUAGE_LIST, 1);
            CTestScript::SetCheck(dlg, c.radio, true);
            CTestScript::Click(dlg, IDOK);
            // Answered No, the dialog is still open.
            if (c.answer == IDNO)
                CTestScript::Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.radio;
        EXPECT_EQ(dialog.SourceLanguage, u"Other");
        EXPECT_EQ(m_script.MessageTexts().size(), c.answer ? 1u : 0u) << c.radio;
        if (c.result == IDOK) {
            EXPECT_EQ(dialog.ImportMappings, c.mappings) << c.radio;
        }
    }
}

// An SFM lexicon file through the view's button: its tags offered in the
// eight category pickers, only the records of a ticked tag added.
TEST_F(SelectTargetLanguageTest, AnSfmLexiconAddsTheRecordsOfTheTickedTagsAndNamesTheOthers)
{
    const auto sfm = [](const char* name) {
        return CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/sfm/" + name);
    };
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GetDlgItem(IDC_TL_IMPORT_SFM)->IsWindowEnabled());
    CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
    const int nounsBefore = nouns.Count;
    const int verbsBefore = m_doc->TargetLexicon.Get(2)->Count;

    // The tags and the captions offered; "n" is ticked for Nouns, and Cancel
    // at the picker numbered `cancelAt` ends the import.
    std::vector<CString> captions;
    std::vector<CString> offered;
    int cancelAt = 0;
    m_script.OnDialog<CSemanticDomainNamesDlg>([&](CSemanticDomainNamesDlg& p) {
        CString caption;
        p.GetWindowText(caption);
        captions.push_back(caption);
        offered.clear();
        for (long row = 0; row < p.m_grid.GetRows().GetCount(); ++row)
            offered.push_back(p.m_grid.GetGrid()->GetCellValue(row, 1));
        if (p.Category == cancelAt) {
            CTestScript::Click(p, IDCANCEL);
            return;
        }
        if (p.Category == 1) {
            CGridDriver(p.m_grid).Click(0, 0);
            EXPECT_EQ(CaptionsThatDoNotFit(p), std::vector<std::string>{});
            EXPECT_TRUE(CTestScript::SaveScreenshot(p, CTestEnvironment::OutputFolder() + u"/import/sfm-tag-picker.png"));
        }
        CTestScript::Click(p, IDOK);
    });

    // The file's "caf\xe9" is Windows-1252, which is said once.
    const auto note = [&](const char* name) {
        return u"Line 26 of the file " + sfm(name) + u" is not valid UTF-8, so the whole file was read as Windows-1252.";
    };
    cancelAt = 3;
    m_script.AnswerFileDialog(sfm("lexicon-crlf.db"));
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_SFM);
    EXPECT_EQ(captions, (std::vector<CString>{u"Select the Parts of Speech that are Nouns",
                                              u"Select the Parts of Speech that are Verbs",
                                              u"Select the Parts of Speech that are Adjectives"}));
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{note("lexicon-crlf.db")}));
    EXPECT_EQ(nouns.Count, nounsBefore);
    EXPECT_EQ(AfxGetCurrentDirectory(), m_folder.Path());

    // LF line ends, a tag written with a trailing blank and a last record
    // that no date line closes are read as well; "v" was ticked nowhere.
    cancelAt = 0;
    captions.clear();
    m_script.AnswerFileDialog(sfm("lexicon-lf.db"));
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_SFM);
    EXPECT_EQ(captions.size(), 8u);
    EXPECT_EQ(offered, (std::vector<CString>{u"n", u"v"}));
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{note("lexicon-crlf.db"), note("lexicon-lf.db"), u"Just finished importing 2 lexical entries.",
            u"The unknown Part Of Speech tags were: 'v'."}));
    m_doc->LoadTargetLexicon();
    ASSERT_EQ(nouns.Count, nounsBefore + 2);
    EXPECT_EQ(m_doc->TargetLexicon.Get(2)->Count, verbsBefore);
    std::map<CString, int> at;
    for (int i = 0; i < nouns.Count; ++i)
        at[CTargetLexicon::StemOf(nouns.Roots[i])] = i;
    ASSERT_TRUE(at.count(u"kamu") && at.count(u"bota"));
    EXPECT_EQ(nouns.Glosses[at[u"kamu"]], u"  water, river water, or rain");
    EXPECT_EQ(nouns.SampleSentences[at[u"kamu"]], u"  Kamu na.  ~!~12,12");
    EXPECT_EQ(nouns.Glosses[at[u"bota"]], u"  house");

    // A file that cannot be read adds nothing and says so.
    m_script.ClearMessages();
    m_script.AnswerFileDialog(m_folder.Path() + u"/missing.db");
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_SFM);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Couldn't open the file \"" + m_folder.Path() +
                                                             u"/missing.db\".  Nothing was imported."}));
}

// A lexeme holding "^" would be stored as a stem and constituents: it is
// refused by name and the import ends at its record.
TEST_F(SelectTargetLanguageTest, AnSfmLexemeWithACaretIsRefusedAndEndsTheImportThere)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
    const int nounsBefore = nouns.Count;
    const CString path = m_folder.Path() + u"/caret.db";
    std::ofstream(path.ToUtf8(), std::ios::binary)
        << "\\lx kamu\n\\ps n\n\\dt 01/Jan/2020\n\n\\lx a^b\n\\ps n\n\\dt 01/Jan/2020\n\n"
           "\\lx bota\n\\ps n\n\\dt 01/Jan/2020\n";
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    ImportSfmWithFirstTagAsNouns(*view, path);
    EXPECT_EQ(m_script.MessageTexts(),
              (std::vector<CString>{u"A stem may not contain \"^\".  Please specify a different name.",
                                    u"Just finished importing 1 lexical entries."}));
    m_doc->LoadTargetLexicon();
    ASSERT_EQ(nouns.Count, nounsBefore + 1);
    std::vector<CString> stems;
    for (int i = 0; i < nouns.Count; ++i)
        stems.push_back(CTargetLexicon::StemOf(nouns.Roots[i]));
    EXPECT_NE(std::find(stems.begin(), stems.end(), CString(u"kamu")), stems.end());
    EXPECT_EQ(std::find(stems.begin(), stems.end(), CString(u"a")), stems.end());
    EXPECT_EQ(std::find(stems.begin(), stems.end(), CString(u"bota")), stems.end());
}

// A gloss, example or translation holding a separator of where it is
// stored is refused by name, and the import ends at its record; an "!" is
// no separator.
TEST_F(SelectTargetLanguageTest, AnSfmTextHoldingASeparatorOfItsStoreIsRefusedByName)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const struct {
        const char* fields;
        const char16_t* refusal;
    } cases[] = {
        {"\\gl stone|rock\n", u"The gloss of \"pilu\" may not contain \"|\"."},
        {"\\ex Pilu|na.\n\\tr The stone.\n", u"The example of \"pilu\" may not contain \"|\"."},
        {"\\ex Pilu na.\n\\tr The~!~stone.\n", u"The translation of \"pilu\" may not contain \"~!~\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const CString path = m_folder.Path() + u"/separator.db";
        std::ofstream(path.ToUtf8(), std::ios::binary | std::ios::trunc)
            << "\\lx kamu\n\\ps n\n\\ex Kamu na!\n\\tr Water!\n\\dt 01/Jan/2020\n\n"
            << "\\lx pilu\n\\ps n\n" << c.fields << "\\dt 01/Jan/2020\n\n"
            << "\\lx bota\n\\ps n\n\\dt 01/Jan/2020\n";
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        m_script.AnswerMessageBox(IDOK);
        ImportSfmWithFirstTagAsNouns(*view, path);
        EXPECT_EQ(m_script.MessageTexts(),
            (std::vector<CString>{CString(c.refusal) +
                    u"  Please change it in the file; the import stopped at that record.",
                u"Just finished importing 1 lexical entries."}));
        // As stored, the project opened afresh: the record before it whole,
        // nothing of it or after it.
        CDaoDatabase::ReleaseAllConnections();
        EXPECT_EQ(killed_child::Query(m_folder.Path().ToUtf8() + "/English.mdb",
                      "SELECT Roots || '=' || SampleSentences FROM Nouns "
                      "WHERE Roots IN ('kamu', 'pilu', 'bota') ORDER BY ID"),
            "kamu=  Kamu na!  Water!~!~12,18\n");
        ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
        m_doc->CurrentDatabase->Connection().Execute(u"DELETE FROM Nouns WHERE Roots='kamu'");
        m_doc->LoadTargetLexicon();
    }
}

// A NUL byte is no text: it is dropped from the line it stands in, and
// every record of the file still arrives.
TEST_F(SelectTargetLanguageTest, ANulByteInAnSfmLineIsDroppedAndEveryRecordArrives)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const CString path = m_folder.Path() + u"/nul.db";
    std::ofstream(path.ToUtf8(), std::ios::binary)
        << std::string("\\lx kamu\n\\ps n\n\\gl water\0\n\\dt 01/Jan/2020\n\n"
                       "\\lx bo\0ta\n\\ps n\n\\gl house\n\\dt 01/Jan/2020\n", 85);
    m_script.AnswerMessageBox(IDOK);
    ImportSfmWithFirstTagAsNouns(*view, path);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Just finished importing 2 lexical entries."}));
    // As stored, the database opened afresh: no NUL anywhere in the rows.
    CDaoDatabase stored;
    stored.Open(m_folder.Path() + u"/English.mdb", FALSE, TRUE, u"");
    CDaoRecordset rows(&stored);
    rows.Open(dbOpenDynaset, u"SELECT Roots, Glosses FROM Nouns ORDER BY Roots");
    std::vector<CString> found;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const CString stem = CTargetLexicon::StemOf(rows.GetFieldValue(0).bstrVal);
        if (stem == u"kamu" || stem == u"bota")
            found.push_back(stem + u"=" + CString(rows.GetFieldValue(1).bstrVal));
    }
    EXPECT_EQ(found, (std::vector<CString>{u"bota=  house", u"kamu=  water"}));
}

// Cancel at the homograph question of a noun ends the import at that
// record: the verb before it is added, the verb after it is not, and only
// the unknown tag met before it is named.
TEST_F(SelectTargetLanguageTest, CancelInAnSfmImportStopsAtThatRecordInEveryCategory)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
    CTargetLexicon::Category& verbs = *m_doc->TargetLexicon.Get(2);
    ASSERT_GT(nouns.Count, 0);
    const CString existing = CTargetLexicon::StemOf(nouns.Roots[0]);
    const int nounsBefore = nouns.Count, verbsBefore = verbs.Count;
    const CString path = m_folder.Path() + u"/stop.db";
    WriteSfmRecords(path, {{"kamu", "n"}, {"lari", "v"}, {"ola", "x"}, {existing.ToUtf8(), "n"}, {"tiba", "v"},
                           {"bota", "n"}, {"ina", "y"}});
    TickNounAndVerbTags();
    m_script.AnswerFileDialog(path);
    m_script.AnswerMessageBox(IDCANCEL);
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_TL_IMPORT_SFM);
    const std::vector<CString> messages = m_script.MessageTexts();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].Find(u"is already in the lexicon"), -1);
    EXPECT_EQ(messages[1], u"Just finished importing 2 lexical entries.");
    EXPECT_EQ(messages[2], u"The unknown Part Of Speech tags were: 'x'.");
    m_doc->LoadTargetLexicon();
    EXPECT_EQ(nouns.Count, nounsBefore + 1);
    ASSERT_EQ(verbs.Count, verbsBefore + 1);
    const std::vector<CString> verbStems = Stems(2);
    EXPECT_NE(std::find(verbStems.begin(), verbStems.end(), CString(u"lari")), verbStems.end());
    EXPECT_EQ(std::find(verbStems.begin(), verbStems.end(), CString(u"tiba")), verbStems.end());
}

// The import stops at the record where a category fills or an add is
// cancelled: a category met before that record (the verbs here) takes only
// its records before it, also when its records come first in the file.
TEST_F(SelectTargetLanguageTest, AnSfmImportStoppedByALaterCategoryAddsNothingAfterTheStopInAnyCategory)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
    CTargetLexicon::Category& verbs = *m_doc->TargetLexicon.Get(2);
    ASSERT_GT(nouns.Count, 0);
    const CString existing = CTargetLexicon::StemOf(nouns.Roots[0]);
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "the nouns full" : "the add cancelled");
        const int nounsBefore = nouns.Count, verbsBefore = verbs.Count;
        const int capacity = nouns.Capacity;
        if (full)
            nouns.Capacity = nouns.Count;
        const CString path = m_folder.Path() + u"/stopped.db";
        WriteSfmRecords(path, {{full ? "lari" : "jalan", "v"}, {full ? "kamu" : existing.ToUtf8(), "n"},
                               {full ? "tiba" : "pergi", "v"}});
        TickNounAndVerbTags();
        m_script.ClearMessages();
        m_script.AnswerFileDialog(path);
        m_script.AnswerMessageBox(full ? IDOK : IDCANCEL);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, IDC_TL_IMPORT_SFM);
        nouns.Capacity = capacity;
        const std::vector<CString> messages = m_script.MessageTexts();
        ASSERT_EQ(messages.size(), 2u);
        if (full)
            EXPECT_EQ(messages[0], u"You cannot enter any more target nouns because the noun array is full.");
        else
            EXPECT_NE(messages[0].Find(u"is already in the lexicon"), -1);
        EXPECT_EQ(messages[1], u"Just finished importing 1 lexical entries.");
        // As the project's tables hold it.
        m_doc->LoadTargetLexicon();
        EXPECT_EQ(nouns.Count, nounsBefore);
        ASSERT_EQ(verbs.Count, verbsBefore + 1);
        const std::vector<CString> verbStems = Stems(2);
        EXPECT_NE(std::find(verbStems.begin(), verbStems.end(), CString(full ? u"lari" : u"jalan")),
            verbStems.end());
        EXPECT_EQ(std::find(verbStems.begin(), verbStems.end(), CString(full ? u"tiba" : u"pergi")),
            verbStems.end());
    }
}

// An SFM import met by a write that fails while the program goes on (the
// disk full), at each of its writes and commits in turn, and at each write
// of its files: the failure is said and nothing reported imported, the
// project's file holds its old lexicon or every record, and memory holds
// what the file holds.
TEST_F(SelectTargetLanguageTest, AnSfmImportWhoseWriteFailsSaysSoAndLeavesMemoryAsTheFile)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const CString path = m_folder.Path() + u"/both.db";
    WriteSfmRecords(path, {{"lari", "v"}, {"kamu", "n"}, {"tiba", "v"}, {"bota", "n"}});
    TickNounAndVerbTags();
    const std::string folder = m_folder.Path().ToUtf8();
    const std::string kept = folder + "/English.kept";
    m_doc->CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    std::filesystem::copy_file(folder + "/English.mdb", kept);
    const std::string before = StoredNounAndVerbRows(folder);
    // What memory shows of the nouns and verbs, as the rows are read.
    auto shown = [&] {
        std::string rows;
        for (int category : {1, 2}) {
            const CTargetLexicon::Category& entries = *m_doc->TargetLexicon.Get(category);
            for (int i = 0; i < entries.Count; ++i)
                rows += "'" + CTargetLexicon::StemOf(entries.Roots[i]).ToUtf8() + "' '" +
                        entries.EntryID[i].ToUtf8() + "'\n";
        }
        return rows;
    };
    enum Failure { WriteOrCommit, DiskFullOnce, DiskStaysFull, DiskFullWithFewPages };
    // The import on the project as it was, in the file and in memory, with
    // the failAt-th write failing (0: none); whether it was met.
    auto import = [&](Failure failure, long failAt, std::vector<CString>& said) {
        CDaoDatabase::ReleaseAllConnections();
        std::filesystem::copy_file(kept, folder + "/English.mdb", std::filesystem::copy_options::overwrite_existing);
        for (const char* side : {"-wal", "-shm"})
            std::filesystem::remove(folder + "/English.mdb" + side);
        m_doc->LoadTargetLexicon();
        // The disk is watched on the connections opened after it fills.
        m_doc->CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
        m_script.AnswerFileDialog(path);
        CCollectedMessages batch;
        std::unique_ptr<failed_write::EveryConnection> writes;
        std::unique_ptr<failed_write::DiskFull> full;
        if (failure == WriteOrCommit)
            writes = std::make_unique<failed_write::EveryConnection>(failAt);
        else
            full = std::make_unique<failed_write::DiskFull>(failAt, failure == DiskStaysFull,
                                                            failure == DiskFullWithFewPages ? 2 : 0);
        try {
            CTestScript::Click(*view, IDC_TL_IMPORT_SFM);
        } catch (const CDaoException& e) {
            ADD_FAILURE() << "the engine's error left the import: " << e.m_pErrorInfo->m_strDescription.ToUtf8();
        }
        said = batch.Texts();
        m_doc->CloseDatabase();
        return writes ? writes->Failed() : full->Failed();
    };
    std::vector<CString> said;
    ASSERT_FALSE(import(WriteOrCommit, 0, said));
    ASSERT_EQ(said, std::vector<CString>{u"Just finished importing 4 lexical entries."});
    const std::string after = StoredNounAndVerbRows(folder);
    ASSERT_NE(after, before);
    for (const Failure failure : {WriteOrCommit, DiskFullOnce, DiskStaysFull, DiskFullWithFewPages}) {
        long at = 1;
        for (; at < 500; ++at) {
            SCOPED_TRACE("failure " + std::to_string(failure) + " at write " + std::to_string(at));
            const bool failed = import(failure, at, said);
            const std::string stored = StoredNounAndVerbRows(folder);
            EXPECT_TRUE(stored == before || stored == after) << stored;
            EXPECT_EQ(shown(), stored);
            if (!failed)
                break;
            EXPECT_FALSE(said.empty()) << "a write failed without a word";
            if (stored == before) {
                EXPECT_EQ(std::find(said.begin(), said.end(), CString(u"Just finished importing 4 lexical entries.")),
                          said.end());
            }
        }
        EXPECT_GT(at, 3) << failure;
    }
}

constexpr const char* SfmKillAt = "ZARN_TEST_SFM_IMPORT_KILL_AT";
constexpr const char* SfmReport = "ZARN_TEST_SFM_IMPORT_REPORT";

// The child's half (the parent's below): an SFM file of verbs and nouns
// imported, counting (and at the chosen one dying at) the project's changes.
TEST_F(SelectTargetLanguageTest, SfmImportKilledChild)
{
    if (!std::getenv(SfmKillAt))
        GTEST_SKIP() << "run by the test below";
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    const CString path = m_folder.Path() + u"/both.db";
    WriteSfmRecords(path, {{"lari", "v"}, {"kamu", "n"}, {"tiba", "v"}, {"bota", "n"}});
    TickNounAndVerbTags();
    m_script.AnswerFileDialog(path);
    m_script.AnswerMessageBox(u"Just finished importing 4 lexical entries.", IDOK);
    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    killed_child::RunWatched(SfmKillAt, SfmReport, m_folder.Path().ToUtf8(),
        m_doc->CurrentDatabase->Connection().Handle(), &StoredNounAndVerbRows,
        [&] { CTestScript::Click(*view, IDC_TL_IMPORT_SFM); });
}

}  // namespace

namespace {

// An SFM import killed at any change leaves the lexicon as it was or with
// the records of every category, never one category's without the other's.
TEST(SfmImportKill, AKillLeavesTheOldLexiconOrEveryCategorysRecords)
{
    if (std::getenv(SfmKillAt))
        return;
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "SelectTargetLanguageTest.SfmImportKilledChild", SfmKillAt, SfmReport, 12, &StoredNounAndVerbRows);
    EXPECT_NE(whole.after.find("'kamu"), std::string::npos) << whole.after;
    EXPECT_NE(whole.after.find("'lari"), std::string::npos) << whole.after;
}

// A project made after a change across projects (a concept inserted) starts
// beside every concept as they now stand: it keeps them, its noun mappings
// line up with the concepts, and it opens again without taking the
// insertion a second time.
TEST_F(SelectTargetLanguageTest, ANewProjectStartsBesideTheConceptsAsTheyNowStand)
{
    CSelectTargetLanguage* view = Open();
    ASSERT_NE(view, nullptr);
    m_script.OnDialogOnce(IDD_NEW_WORD_GLOSS, [](CDialog& dlg) {
        CTestScript::SetText(dlg, IDC_GLOSS_TEXT, u"cereal grain");
        CTestScript::Click(dlg, IDOK);
    });
    m_doc->InsertSourceConcept(1, u"wheat");
    const std::string dir = m_folder.Path().ToUtf8();
    const std::string logged = killed_child::Query(dir + "/Ontology.mdb", "SELECT count(*) FROM ChangeLog");
    ASSERT_NE(logged, "0\n");
    const std::string concepts = killed_child::Query(dir + "/Ontology.mdb", "SELECT count(*) FROM Nouns");
    m_script.ClearMessages();

    view = AddProjectWithoutAlphabet(*view, u"Kala");
    ASSERT_EQ(m_doc->CurrentLanguage, u"Kala");
    EXPECT_EQ(killed_child::Query(dir + "/Kala.mdb",
                                  "SELECT count(*) FROM MappedConcepts WHERE MappingTable='Noun_Mappings_English'"),
              "1\n");
    EXPECT_EQ(killed_child::Query(dir + "/Kala.mdb", "SELECT count(*) FROM Noun_Mappings_English"), concepts);

    m_script.ClearMessages();
    // A mapping made in Kala (its last concept's), then away to English and
    // back: Kala opens with it in place.
    CTestScript::Select(*view, IDC_TL_LANGUAGE_LIST, 0);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir + "/Kala.mdb").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "UPDATE Noun_Mappings_English SET Mappings='kal' WHERE ID=(SELECT MAX(ID) FROM "
                                   "Noun_Mappings_English)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    ASSERT_EQ(m_doc->CurrentLanguage, u"English");
    CTestScript::Select(*View(), IDC_TL_LANGUAGE_LIST, 1);
    EXPECT_EQ(m_doc->CurrentLanguage, u"Kala");
    EXPECT_TRUE(m_script.Messages().empty()) << AfxMessageTexts(m_script.Messages()).front().ToUtf8();
    EXPECT_EQ(killed_child::Query(dir + "/Kala.mdb", "SELECT count(*) FROM Noun_Mappings_English"), concepts);
    EXPECT_EQ(killed_child::Query(dir + "/Kala.mdb", "SELECT Mappings FROM Noun_Mappings_English ORDER BY ID DESC "
                                                     "LIMIT 1"), "kal\n");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
