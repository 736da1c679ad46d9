// The "Automatic Rule Development" page, opened by its key as a sheet: the
// examples by feature value, the walk from value to value, and the rule that
// "Suggest Rule" hands the spellout editor.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/SelectTargetLanguage.h"
#include "docshared/EntryDialogWindows.h"
#include "docshared/NewWordGlossDlg.h"
#include "editors/Spellout/SpelloutResources.h"
#include "editors/Spellout/SpelloutRuleDlg.h"
#include "grammar/RuleDevelopment/GrammarBuilderAnalyzerDlg.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/grammar/Wizard/WizardFixture.h"
#include "tests/support/KilledChild.h"

namespace {
namespace ZARN_UNITY_ID {

using Page = CGrammarBuilderAnalyzerDlg;

class RuleDevelopmentPage : public WizardProject {
protected:
    void SetUp() override
    {
        WizardProject::SetUp();
        RegisterRuleDevelopmentWindow();
        doc.AllocateTargetLexicon();
        doc.TargetLexicon.Get(1)->Count = doc.LoadTargetCategory(1);
    }
    void TearDown() override
    {
        CWindowOpeners::Unregister(OpenerWindow::RuleDevelopment);
        WizardProject::TearDown();
    }
    // The page shown by its key; `work` acts on it, then the sheet closes.
    void OnPage(std::function<void(Page&)> work)
    {
        bool shown = false;
        script.OnDialogOnce<CPropertySheet>([&](CPropertySheet& sheet) {
            auto* page = dynamic_cast<Page*>(sheet.GetActivePage());
            ASSERT_NE(page, nullptr);
            shown = true;
            work(*page);
            sheet.EndDialog(IDCANCEL);
        });
        OpenerInputs in;
        in.doc = &doc;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::RuleDevelopment, in, out, nullptr);
        EXPECT_TRUE(shown);
    }
    static void Choose(Page& page, int category, int feature, int value)
    {
        CTestScript::Select(page, IDC_RD_CATEGORY, category);
        CTestScript::Select(page, IDC_RD_FEATURE, feature);
        CTestScript::Select(page, IDC_RD_VALUE, value);
    }
    static void Type(Page& page, LPCTSTR stem, LPCTSTR rendering)
    {
        CTestScript::SetText(page, IDC_RD_TARGET_INPUT, stem);
        CTestScript::SetText(page, IDC_RD_TARGET_OUTPUT, rendering);
    }
    static std::string Where(Page& page)
    {
        return std::to_string(page.m_nCategoryIndex) + "/" + std::to_string(page.m_nFeatureIndex) + "/" +
               std::to_string(page.m_nValueIndex);
    }
};

TEST_F(RuleDevelopmentPage, EachValueShowsItsExampleAndSuggestRuleWalksOn)
{
    OnPage([&](Page& page) {
        EXPECT_EQ(CTestScript::ComboEntries(page, IDC_RD_CATEGORY),
                  (std::vector<CString>{u"Nouns", u"Verbs", u"Adjectives", u"Adverbs"}));
        EXPECT_EQ(CTestScript::ComboEntries(page, IDC_RD_FEATURE),
                  (std::vector<CString>{u"Number", u"Participant Tracking", u"Polarity", u"Distance"}));
        EXPECT_EQ(CTestScript::ComboEntries(page, IDC_RD_VALUE),
                  (std::vector<CString>{u"Singular", u"Dual", u"Trial", u"Quadrial", u"Plural"}));
        CTestScript::Select(page, IDC_RD_VALUE, 1);
        EXPECT_EQ(page.m_strEnglishInput, CString(u"rock"));
        EXPECT_EQ(page.m_strEnglishOutput, CString(u"rocks"));
        EXPECT_EQ(page.m_strSampleSentence, CString(u"John saw two rocks."));
        EXPECT_EQ(page.m_strInputHeading, CString(u"Stem"));
        EXPECT_EQ(page.m_strOutputHeading, CString(u"Dual"));
        EXPECT_EQ(page.m_strFeatureLabel, CString(u"Number"));
        Type(page, u"ba", u"");
        EXPECT_TRUE(CTestScript::SaveScreenshot(page, CTestEnvironment::OutputFolder() + u"/wizard/rule-development.png"));

        // Verbs / Time shows its block; an aspect row has its title.
        Choose(page, 1, 1, 1);
        EXPECT_EQ(page.m_strEnglishOutput, CString(u"walked"));
        EXPECT_EQ(page.m_strDescription, CString(u"Perfective Aspect - the situation is viewed in its entirety."));
        EXPECT_EQ(page.m_strReference, CString(u"2,1,4"));

        // With nothing typed, Suggest Rule only moves on: past the last value
        // of a category's last feature to the next category, and round.
        Choose(page, 1, 4, 1);
        CTestScript::Click(page, IDC_RD_SUGGEST_RULE);
        EXPECT_EQ(Where(page), "2/0/0");
        EXPECT_EQ(page.m_strEnglishInput, CString(u"small"));
        Choose(page, 2, 0, 3);
        CTestScript::Click(page, IDC_RD_SUGGEST_RULE);
        // The demo project's adverbs have no Degree: no value to choose, and
        // nothing to show.
        EXPECT_EQ(Where(page), "3/0/-1");
        EXPECT_EQ(page.m_nFeaturePosition, -1);
        EXPECT_TRUE(CTestScript::ComboEntries(page, IDC_RD_VALUE).empty());
        EXPECT_EQ(page.m_strEnglishInput, CString());
        CTestScript::Click(page, IDC_RD_SUGGEST_RULE);
        EXPECT_EQ(Where(page), "0/0/0");
        EXPECT_EQ(page.m_strEnglishOutput, CString(u"rock"));
        EXPECT_TRUE(script.Messages().empty());
    });
}

TEST_F(RuleDevelopmentPage, CollapsedValuesAreHiddenAndACombinedOneShowsItsFirstExample)
{
    doc.CurrentDatabase->Connection().Execute(
        u"UPDATE Features_Source SET FeatureValues = 'Singular/S|Dual/D|Trial/T|Quadrial/Q|Plural/P|Many/M|' "
        u"WHERE SyntacticCategory = 1 AND FeatureName = 'Number'");
    doc.SetFeatureCollapsingRules(1, u"Number", u"SD,MT,MQ,");
    OnPage([&](Page& page) {
        EXPECT_EQ(CTestScript::ComboEntries(page, IDC_RD_VALUE),
                  (std::vector<CString>{u"Singular", u"Plural", u"Many"}));
        CTestScript::Select(page, IDC_RD_VALUE, 2);
        EXPECT_EQ(page.m_nValuePosition, 3) << "Trial, the first value combined into Many";
        EXPECT_EQ(page.m_strOutputHeading, CString(u"Many"));
        EXPECT_EQ(page.m_strEnglishOutput, CString(u"rocks"));
    });
}

TEST_F(RuleDevelopmentPage, SuggestedAffixesWordsAndFormsReachTheSpelloutEditor)
{
    const CString numberTopic = doc.GetRuleTopicEntry(u"Number");
    const int polarityGroups = doc.GetRuleGroupCount(4, 1, TRUE);
    INT_PTR answer = IDOK;
    CScriptedOpener spellout(OpenerWindow::SpelloutRule, [&](COpenedWindow& w, CWnd*) {
        w.Out.resultText = u"Pronouns~!~101~!~na";
        return answer;
    });
    CScriptedOpener phraseStructure(OpenerWindow::PhraseStructureRule, IDCANCEL);
    OnPage([&](Page& page) {
        // A suffix: the form named after the value is there already.
        Choose(page, 0, 0, 4);
        Type(page, u"day", u"dayka");
        CTestScript::Click(page, IDC_RD_SUGGEST_RULE);
        ASSERT_EQ(spellout.Calls.size(), 1u);
        EXPECT_EQ(spellout.Calls[0].text,
                  u"  Add suffix ka-Number when Number is Plural#14,L15#0#1#Stem#ka#Number##1,1,2#" + numberTopic +
                      u"#day#dayka");
        EXPECT_EQ(spellout.Calls[0].mode, 0);
        EXPECT_EQ(spellout.Calls[0].group, 1);
        EXPECT_EQ(Where(page), "0/1/0") << "on to the next feature";

        // A word before the stem: a group is made for the feature, and
        // taken away again when the editor is cancelled.
        answer = IDCANCEL;
        Choose(page, 0, 2, 1);
        Type(page, u"day", u"na day");
        CTestScript::Click(page, IDC_RD_SUGGEST_RULE);
        ASSERT_EQ(spellout.Calls.size(), 2u);
        EXPECT_EQ(spellout.Calls[1].text, u"  Add word na-Polarity when Polarity is Negative#12,L13#0#4#Stem#na#Polarity#"
                                          u",,N" + CString(u',', 13) + u"^^#1,1,4#" +
                                              doc.GetRuleTopicEntry(u"Noun Polarity") + u"#day#na day");
        EXPECT_EQ(spellout.Calls[1].mode, 1);
        EXPECT_EQ(spellout.Calls[1].group, polarityGroups + 1);
        EXPECT_EQ(doc.GetRuleGroupCount(4, 1, TRUE), polarityGroups);
        EXPECT_TRUE(script.Messages().empty()) << ::testing::PrintToString(script.MessageTexts());

        // Saved, a word that is a new constituent of noun phrases is offered
        // to their first phrase structure rule, put first.
        answer = IDOK;
        Choose(page, 0, 2, 1);
        Type(page, u"day", u"na day");
        script.AnswerMessageBox(IDYES);
        CTestScript::Click(page, IDC_RD_SUGGEST_RULE);
        EXPECT_EQ(script.MessageTexts(),
                  std::vector<CString>{u"You've just entered a new constituent into Noun Phrases called 'na'.  Do you "
                                       u"want to edit your first Noun Phrase phrase structure rule?"});
        ASSERT_EQ(phraseStructure.Calls.size(), 1u);
        EXPECT_EQ(phraseStructure.Calls[0].text.Left(13), CString(u"7||  na%3,L4^"));
        EXPECT_EQ(doc.GetRuleGroupCount(4, 1, TRUE), polarityGroups + 1) << "the saved rule's group stays";
    });
}

// A stem the lexicon lacks goes in through the entry dialogs; what the real
// gloss dialog gives back, its audio texts too, is kept in the new entry.
TEST_F(RuleDevelopmentPage, ANewStemKeepsEverythingTheGlossDialogGivesBack)
{
    RegisterEntryDialogWindows();
    doc.ShowColumnForAudioFiles = 1;
    CScriptedOpener features(OpenerWindow::NewRootFeatures, IDOK);
    CScriptedOpener spellout(OpenerWindow::SpelloutRule, IDCANCEL);
    CString caption;
    script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& d) {
        d.GetWindowText(caption);
        CTestScript::SetText(d, IDC_GLOSS_TEXT, u"  hut");
        CTestScript::SetText(d, IDC_COMMENT_TEXT, u"  a small house");
        CTestScript::SetText(d, IDC_THIRD_TEXT, u"  The hut fell.");
        CTestScript::SetText(d, IDC_AUDIO_TARGET_TEXT, u"kuta");
        CTestScript::SetText(d, IDC_AUDIO_ENGLISH_TEXT, u"hut");
        CTestScript::Click(d, IDOK);
    });
    const int nouns = doc.TargetLexicon.Get(1)->Count;
    OnPage([&](Page& page) {
        Choose(page, 0, 0, 4);
        Type(page, u"kuta", u"kutaka");
        CTestScript::Click(page, IDC_RD_SUGGEST_RULE);
    });
    EXPECT_EQ(caption, CString(u"Enter a Gloss and Comment for this Stem"));
    ASSERT_EQ(doc.TargetLexicon.Get(1)->Count, nouns + 1);
    ASSERT_EQ(spellout.Calls.size(), 1u);
    const int entry = nouns;
    EXPECT_EQ(doc.GetTargetEntryField(1, entry, 0), CString(u"kuta"));
    EXPECT_EQ(doc.GetTargetEntryField(1, entry, 1), CString(u"  hut"));
    EXPECT_EQ(doc.GetTargetEntryField(1, entry, 2), CString(u"  a small house"));
    EXPECT_EQ(doc.GetTargetEntryTableField(1, entry, 2), CString(u"kuta"));
    EXPECT_EQ(doc.GetTargetEntryTableField(1, entry, 3), CString(u"hut"));
    EXPECT_EQ(doc.GetTargetEntryTableField(1, entry, 4).Left(16), CString(u"  The hut fell.~"));
}

TEST_F(RuleDevelopmentPage, RenderingsThatSuggestNoRuleSayWhy)
{
    CScriptedOpener spellout(OpenerWindow::SpelloutRule, IDOK);
    const int nouns = doc.TargetLexicon.Get(1)->Count;
    OnPage([&](Page& page) {
        const struct {
            const char16_t *stem, *rendering, *message;
        } cases[] = {
            {u"xyz", u"abc", u"The Input string could not be found in the Output string.  Therefore a rule cannot be "
                             u"suggested."},
            {u"day", u"day", u"Input and Output strings are identical so no rule is necessary."},
            // An empty stem would go into the lexicon as a word.
            {u"", u"ka", u"Please type the target stem as well.  Without it a rule cannot be suggested."},
        };
        for (const auto& c : cases) {
            script.ClearMessages();
            script.AnswerMessageBox(IDOK);
            Type(page, c.stem, c.rendering);
            CTestScript::Click(page, IDC_RD_SUGGEST_RULE);
            EXPECT_EQ(script.MessageTexts(), std::vector<CString>{c.message});
        }
        // A stem the lexicon refuses is never used as an entry.
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        script.AnswerMessageBox(IDOK);
        Type(page, u"a|b", u"a|bka");
        CTestScript::Click(page, IDC_RD_SUGGEST_RULE);
        ASSERT_FALSE(script.MessageTexts().empty());
        EXPECT_EQ(script.MessageTexts().back(),
                  CString(u"The stem 'a|b' could not be added to the lexicon.  Therefore a rule cannot be suggested."));
    });
    EXPECT_TRUE(spellout.Calls.empty());
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Count, nouns);
}

constexpr const char* SuggestKillCase = "ZARN_TEST_SUGGEST_KILL_CASE";
constexpr const char* SuggestReport = "ZARN_TEST_SUGGEST_REPORT";
constexpr const char* SuggestLaterFolder = "ZARN_TEST_SUGGEST_LATER_FOLDER";

// The project's lexical forms and rule groups, and the notes beside them.
std::string FormsAndGroups(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    std::string notes = killed_child::Query(project, "SELECT count(*) FROM TentativeAdditions");
    if (notes == "<cannot read>")
        notes = "0\n";
    return killed_child::Query(project, "SELECT SyntacticCategory || '|' || FormName FROM LexicalFormNames ORDER BY ID") +
           killed_child::Query(
               project, "SELECT RuleType || '|' || SyntacticCategory || '|' || GroupName FROM Rules_Groups ORDER BY ID") +
           "notes " + notes;
}

// The child's half (the parent's below): a suggestion that makes a form
// (case 1) or a group (case 2), the program killed while its rule editor
// is open.
TEST_F(RuleDevelopmentPage, SuggestionKilledInTheEditorChild)
{
    const char* which = std::getenv(SuggestKillCase);
    if (!which)
        GTEST_SKIP() << "run by the test below";
    // The next start reads the reference database.
    folder.CopyBuilt("Sample.mdb");
    const std::string folderPath = folder.Path().ToUtf8();
    const std::string report = std::getenv(SuggestReport);
    std::ofstream(report) << folderPath << "\n";
    std::ofstream(report + ".before") << FormsAndGroups(folderPath);
    RegisterSpelloutRuleEditors();
    script.OnDialogOnce<CSpelloutRuleDlg>([&](CSpelloutRuleDlg&) {
        std::ofstream(report + ".open") << FormsAndGroups(folderPath);
        std::raise(SIGKILL);
    });
    OnPage([&](Page& page) {
        if (std::atoi(which) == 1) {
            Choose(page, 0, 0, 1);
            Type(page, u"day", u"dayka");
        } else {
            Choose(page, 0, 2, 1);
            Type(page, u"day", u"na day");
        }
        CTestScript::Click(page, IDC_RD_SUGGEST_RULE);
    });
    ADD_FAILURE() << "the editor was not opened";
}

// The next start, in the folder the killed child left: the project opened.
TEST(SuggestionKill, NextStartChild)
{
    const char* left = std::getenv(SuggestLaterFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    ::setenv("ZARN_HOME", left, 1);
    {
        CTestScript script;
        CQM1Doc doc;
        doc.m_bAutoDelete = FALSE;
        doc.WriteCurrentLanguage(u"English");
        CSelectTargetLanguage loader;
        loader.Document = &doc;
        loader.ActivateProject();
        EXPECT_TRUE(script.Messages().empty()) << script.Messages()[0].text.ToUtf8();
    }
    CDaoDatabase::ReleaseAllConnections();
}

// A form or group made for a suggested rule, the program killed while the
// editor is open: the next start takes it back, and nothing else.
TEST(SuggestionKill, WhatASuggestionMadeForARuleNeverStoredGoesAtTheNextStart)
{
    if (std::getenv(SuggestKillCase) || std::getenv(SuggestLaterFolder))
        return;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("zarn-kill-suggest-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    const std::string report = (scratch / "report").string();
    const std::string log = (scratch / "child.log").string();
    const struct {
        long which;
        const char* made;
    } cases[] = {{1, "1|Dual\n"}, {2, "4|1|Polarity\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made);
        const int killed = killed_child::Run(
            "RuleDevelopmentPage.SuggestionKilledInTheEditorChild", SuggestKillCase, c.which, SuggestReport, report, log);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << killed_child::Bytes(log);
        const std::string left = killed_child::ReadReport(report).folder;
        const std::string before = killed_child::Bytes(report + ".before");
        // While the editor was open the form or group was there.
        EXPECT_NE(killed_child::Bytes(report + ".open").find(c.made), std::string::npos);
        EXPECT_EQ(before.find(c.made), std::string::npos);
        const int later = killed_child::Run(
            "SuggestionKill.NextStartChild", "ZARN_TEST_SUGGEST_UNUSED", 0, SuggestLaterFolder, left, log);
        EXPECT_TRUE(WIFEXITED(later) && WEXITSTATUS(later) == 0) << killed_child::Bytes(log);
        EXPECT_EQ(FormsAndGroups(left), before);
        std::filesystem::remove_all(left);
    }
    std::filesystem::remove_all(scratch);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
