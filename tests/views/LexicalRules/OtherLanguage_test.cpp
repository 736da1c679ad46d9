// Another project's grammar (mode 5): which databases are offered, what a
// stale or empty choice stands for, and picking another project.
#include "tests/views/LexicalRules/LexicalRulesFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class LexicalRulesOtherLanguage : public LexicalRulesTest {
protected:
    std::vector<CString> Entries() { return CTestScript::ComboEntries(*m_dlg, IDC_LR_LANGUAGE_COMBO); }
    // A find/replace group of its own in a project.
    void AddOwnGroup(const CString& database, const CString& group)
    {
        Execute(database, u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (9, 1, '" +
                              group + u"')");
    }
    std::vector<CString> FindReplaceGroups()
    {
        return ChildTexts(Item({u"Synthesizing Grammar", u"Find/Replace Rules"}));
    }
};

TEST_F(LexicalRulesOtherLanguage, OffersEveryOtherProjectButNotTheSystemsDatabases)
{
    // Copies of the demo project under project names and system names.
    // The projects the launch dialog offers: not a name with a system
    // database's word in it, nor a new project stopped before it took its
    // name.
    for (const char* name : {"Tagalog.mdb", "BibleStudy.mdb", "Old Ontology Notes.mdb", "GrammarIntroduction.mdb",
             "VideoSubtitles.mdb", "GreekNT.mdb", "HebrewOT.mdb", "MissionsDocuments.mdb", ".Kala.mdb", "Kope.mdb",
             "GrammarIntroNotes.mdb"})
        AddProject(name);
    OpenDialog(5);
    EXPECT_EQ(Entries(), (std::vector<CString>{u"Kope", u"Tagalog"}));
    EXPECT_TRUE(m_dlg->GetDlgItem(IDC_LR_LANGUAGE_COMBO)->IsWindowVisible());
    EXPECT_TRUE(m_dlg->GetDlgItem(IDC_LR_COPY_HINT)->IsWindowVisible());
    CString hint;
    m_dlg->GetDlgItemText(IDC_LR_COPY_HINT, hint);
    EXPECT_EQ(hint, u"To copy a rule from this language's grammar to your grammar, select the rule, and then press "
                    u"Ctrl+C.");
    EXPECT_EQ(m_doc->CurrentHelpTopic, 274);

    struct Case {
        const char16_t* file;
        BOOL offered;
    };
    for (const Case& c : {Case{u"Tagalog.mdb", TRUE}, Case{u"English.mdb", FALSE}, Case{u"english.mdb", FALSE},
             Case{u"Bible.mdb", FALSE}, Case{u"Bible - DuvuZuzodiv.mdb", FALSE}, Case{u"MyBible.mdb", FALSE},
             Case{u".Kala.mdb", FALSE}, Case{u"GreekGrammarIntroduction.mdb", FALSE},
             Case{u"GrammarIntroNotes.mdb", FALSE}, Case{u"MyGrammarIntro.mdb", FALSE},
             Case{u"Sample.mdb", FALSE}, Case{u"Ontology.mdb", FALSE}, Case{u"CommunityDevelopmentTexts.mdb", FALSE},
             Case{u"Notes.txt", FALSE}})
        EXPECT_EQ(CLexicalRulesDlg::IsOtherProjectFile(c.file, u"English"), c.offered) << CString(c.file).ToUtf8();

    // The open project opened by a path into the folder is left out as by
    // its name; a project of the same name elsewhere is another one.
    EXPECT_FALSE(CLexicalRulesDlg::IsOtherProjectFile(u"English.mdb", m_folder.Path() + u"/English.mdb"));
    EXPECT_FALSE(CLexicalRulesDlg::IsOtherProjectFile(u"English.mdb", m_folder.Path() + u"/English"));
    EXPECT_TRUE(CLexicalRulesDlg::IsOtherProjectFile(u"English.mdb", m_folder.Path() + u"/elsewhere/English.mdb"));
    m_dlg->DestroyWindow();
    const CString language = m_doc->CurrentLanguage;
    m_doc->CurrentLanguage = m_folder.Path() + u"/Kope";
    OpenDialog(5);
    EXPECT_EQ(Entries(), (std::vector<CString>{u"English", u"Tagalog"}));
    m_doc->CurrentLanguage = language;
}

TEST_F(LexicalRulesOtherLanguage, AStaleOrEmptyChoiceStandsForTheFirstProject)
{
    AddProject("Tagalog.mdb");
    AddProject("Cebuano.mdb");
    struct Case {
        const char16_t* setting;
        const char16_t* shown;
        int index;
    };
    for (const Case& c : {Case{u"Tagalog", u"Tagalog", 1}, Case{u"Removed Since", u"Cebuano", 0},
             Case{u"", u"Cebuano", 0}}) {
        SCOPED_TRACE(CString(c.setting).ToUtf8());
        m_doc->SetStringProperty(0, c.setting);
        CLexicalRulesDlg& dlg = OpenDialog(5);
        EXPECT_EQ(dlg.m_strOtherLanguage, c.shown);
        EXPECT_EQ(dlg.m_LanguageCombo.GetCurSel(), c.index);
        dlg.DestroyWindow();
    }
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(LexicalRulesOtherLanguage, ShowsOnlyTheOtherProjectsGrammar)
{
    AddProject("Tagalog.mdb");
    AddOwnGroup(u"Tagalog.mdb", u"Tagalog Spelling");
    AddOwnGroup(u"English.mdb", u"English Spelling");
    OpenDialog(5);
    EXPECT_EQ(FindReplaceGroups(), (std::vector<CString>{u"Punctuation", u"Tagalog Spelling"}));
    // Groups of the larger families too, when opened.
    Execute(u"Tagalog.mdb", u"DELETE FROM Rules_Groups WHERE RuleType = 4 AND GroupName = 'Articles'");
    m_dlg->BuildGrammarTree();
    HTREEITEM spellout = Item({u"Synthesizing Grammar", u"Spellout Rules"});
    Expand(spellout);
    EXPECT_EQ(ChildTexts(Child(spellout, u"Nouns")), std::vector<CString>{u"Number"});
}

TEST_F(LexicalRulesOtherLanguage, PickingAnotherProjectRebuildsFromItAndRemembersIt)
{
    AddProject("Tagalog.mdb");
    AddProject("Cebuano.mdb");
    AddOwnGroup(u"Tagalog.mdb", u"Tagalog Spelling");
    AddOwnGroup(u"Cebuano.mdb", u"Cebuano Spelling");
    m_doc->SetStringProperty(0, u"Cebuano");
    CLexicalRulesDlg& dlg = OpenDialog(5);
    EXPECT_EQ(FindReplaceGroups(), (std::vector<CString>{u"Punctuation", u"Cebuano Spelling"}));

    CTestScript::Select(dlg, IDC_LR_LANGUAGE_COMBO, 1);
    EXPECT_EQ(dlg.m_strOtherLanguage, u"Tagalog");
    EXPECT_EQ(m_doc->GetStringProperty(0), u"Tagalog");
    EXPECT_EQ(FindReplaceGroups(), (std::vector<CString>{u"Punctuation", u"Tagalog Spelling"}));

    // The same project again: nothing is rebuilt or written.
    m_doc->SetStringProperty(0, u"Elsewhere");
    HTREEITEM root = Tree().GetRootItem();
    CTestScript::Select(dlg, IDC_LR_LANGUAGE_COMBO, 1);
    EXPECT_EQ(Tree().GetRootItem(), root);
    EXPECT_EQ(m_doc->GetStringProperty(0), u"Elsewhere");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
