// The spellout editor and the generator together: every spellout and lexical
// rule of the demo project opened from the program and saved unchanged, and
// rules built through the editor's controls that the generator then applies
// to a demo verse.
#include "tests/editors/SpelloutEditorFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CSpelloutRuleDlg;

// What the demo grammar makes of Ruth 1:1-5.
const char16_t* const DemoPassage[] = {
    u"A famine happened in the land.", u"The name was Elimelech.", u"Elimelech died.",
    u"The sons married Moabite women.", u"Mahlon died.",
};

using SpelloutRoundTripTest = SpelloutEditorTest;

// Each rule opened where a linguist opens it, OK pressed with nothing
// changed: the row reads back as it was stored, and the passage is what it
// was.
TEST_F(SpelloutRoundTripTest, EveryDemoSpelloutAndLexicalRuleOpensFromTheProgramAndSavesUnchanged)
{
    ASSERT_NE(OpenTree(), nullptr);
    const std::vector<CString> passage = GeneratePassage();
    EXPECT_EQ(passage, std::vector<CString>(std::begin(DemoPassage), std::end(DemoPassage)));
    // No topics are chosen on the way.
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });

    // The grammar tree: the spellout rules and the pronoun and switch
    // reference spellout rules, by category and group.
    int saved = 0;
    HTREEITEM pronouns = Child(Tree(), Synthesis(), u"Pronoun and Switch Reference Rules");
    ASSERT_NE(pronouns, nullptr);
    Expand(pronouns);
    const struct {
        HTREEITEM root;
        int mode;
    } families[] = {{Child(Tree(), Synthesis(), u"Spellout Rules"), 1}, {Child(Tree(), pronouns, u"Spellout Rules"), 2}};
    for (const auto& family : families) {
        HTREEITEM root = family.root;
        ASSERT_NE(root, nullptr);
        Expand(root);
        for (int c = 0; HTREEITEM category = NthChild(Tree(), root, c); ++c) {
            Expand(category);
            for (int g = 0; HTREEITEM group = NthChild(Tree(), category, g); ++g) {
                Expand(group);
                for (int r = 0; HTREEITEM rule = NthChild(Tree(), group, r); ++r) {
                    const CString label = Tree().GetItemText(rule);
                    SCOPED_TRACE(label.ToUtf8());
                    DoubleClick(rule);
                    D* dlg = EditorIn(View()->ToolWindow(OpenerWindow::SpelloutRule));
                    ASSERT_NE(dlg, nullptr);
                    const SpelloutRuleRecord before =
                        Stored(family.mode, dlg->SyntacticCategory, dlg->GroupName, dlg->RuleNumber);
                    CTestScript::Click(*dlg, IDOK);
                    ASSERT_EQ(EditorIn(View()->ToolWindow(OpenerWindow::SpelloutRule)), nullptr)
                        << "OK closed the editor";
                    EXPECT_EQ(Fields(Stored(family.mode, before.Category, before.GroupName, r + 1)),
                              Fields(before));
                    ++saved;
                }
            }
        }
    }
    EXPECT_EQ(saved, RowCount(u"Rules_Spellout") + RowCount(u"Rules_PronounSpellout"));

    // The Lexical Rules dialog: every form of every word category.
    int lexical = 0;
    for (int category = 1; category <= 8; ++category) {
        CLexicalRulesDlg& rules = OpenLexicalRules(1, category);
        HTREEITEM root = rules.m_RuleTree.GetRootItem();
        ASSERT_NE(root, nullptr);
        for (int f = 0; HTREEITEM form = NthChild(rules.m_RuleTree, root, f); ++f) {
            for (int r = 0; HTREEITEM rule = NthChild(rules.m_RuleTree, form, r); ++r) {
                const CString formName = rules.m_RuleTree.GetItemText(form);
                SCOPED_TRACE((formName + u": " + rules.m_RuleTree.GetItemText(rule)).ToUtf8());
                const SpelloutRuleRecord before = Stored(0, category, formName, r + 1);
                rules.m_RuleTree.SelectItem(rule);
                NMHDR hdr{};
                LRESULT result = 0;
                rules.OnDblclkRuleTree(&hdr, &result);
                D* dlg = EditorIn(rules.m_pSpelloutRuleDlg);
                ASSERT_NE(dlg, nullptr);
                EXPECT_EQ(dlg->GroupName, formName);
                CTestScript::Click(*dlg, IDOK);
                ASSERT_EQ(EditorIn(rules.m_pSpelloutRuleDlg), nullptr) << "OK closed the editor";
                EXPECT_EQ(Fields(Stored(0, category, formName, r + 1)), Fields(before));
                ++lexical;
            }
        }
    }
    EXPECT_EQ(lexical, RowCount(u"Rules_Lexical"));
    // A rule confirmed as it was shown brings in no new word to offer.
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
    EXPECT_EQ(GeneratePassage(), passage);
}

// The demo's regular plural rule (Nouns, Number, rule 2) made into each
// modification kind through the editor's boxes and lists, and a
// Morphophonemic and a Phrase Builder rule: OK stores the row, the rule store
// reads it back and the generator makes the demo verse with it.
TEST_F(SpelloutRoundTripTest, RulesBuiltThroughTheEditorAreStoredReadBackAndApplied)
{
    OpenWithCommand(0);
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    const SpelloutRuleRecord plural = Stored(1, 1, u"Number", 2);
    ASSERT_EQ(Generate(4), CString(u"The sons married Moabite women."));
    const struct {
        const char* name;
        int rule;  // 0: a new rule of the group
        std::function<void(D&)> build;
        int kind, modification;
        const char16_t *morpheme, *parsing, *verse;
    } cases[] = {
        {"prefix", 2,
            [](D& d) {
                CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Prefix);
                SetBox(d.AffixTextEdit, u"ma");
                SetTag(d, u"PL");
            },
            0, D::Prefix, u"ma", u"PL", u"The mason married Moabite women."},
        {"suffix", 2, [](D& d) { SetBox(d.AffixTextEdit, u"en"); }, 0, D::Suffix, u"en", u"Plural",
            u"The sonen married Moabite women."},
        {"infix", 2,
            [](D& d) {
                CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Infix);
                SetBox(d.AffixTextEdit, u"ee");
                SetBox(d.InfixLocationEdit, u"o");
                SetTag(d, u"PL");
            },
            0, D::Infix, u"ee", u"PL", u"The seen married Moabite women."},
        {"new translation", 2,
            [](D& d) {
                CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::NewTranslation);
                SetBox(d.AffixTextEdit, u"offspring");
            },
            0, D::NewTranslation, u"offspring", u"", u"The offspring married Moabite women."},
        {"new word", 2,
            [](D& d) {
                CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::AddWord);
                SetBox(d.AffixTextEdit, u"two");
                SetTag(d, u"r-1A");
            },
            0, D::AddWord, u"two", u"r-1A", u"The two son married Moabite women."},
        {"circumfix", 2,
            [](D& d) {
                CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Circumfix);
                SetBox(d.AffixTextEdit, u"ka");
                SetBox(d.CircumfixSuffixEdit, u"na");
                SetTag(d, u"PL");
            },
            0, D::Circumfix, u"ka+na", u"PL", u"The kasonna married Moabite women."},
        {"reduplicated suffix", 2,
            [this](D& d) {
                CTestScript::SetCheck(d, IDC_SR_REDUPLICATION, true);
                CTestScript::Select(d, IDC_SR_REDUPLICATION_CHOICE, 0);
                m_script.AnswerMessageBox(u"Attention: You haven't specified any phonetic features for the characters "
                                          u"at the end of the stem.  Do you want to do that now?",
                                          IDNO);
            },
            0, D::Suffix, u"*01|||||", u"Plural", u"The sonn married Moabite women."},
        {"phrase builder", 2,
            [](D& d) {
                CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
                CTestScript::SetText(d, IDC_SR_LAYER_NAME, u"Stems");
                TypeCell(d.PhraseBuilderGrid, 0, 0, "Stem");
            },
            // Every noun takes its stem, the irregular plural too; the rule
            // adds no affix, so its modification is no longer a suffix.
            4, D::Prefix, u"0", u"", u"The son married Moabite woman."},
        {"morphophonemic", 0,
            [this](D& d) {
                SetBox(d.NameBox, u"  s becomes z");
                CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
                CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, 3);
                // The affix it follows: picked from the group's suffix tags.
                std::vector<CString> offered;
                m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([&](CSelectSyntacticCategoryDlg& p) {
                    offered = CTestScript::ComboEntries(p, IDC_AFFIX_LIST);
                    CTestScript::Select(p, IDC_AFFIX_LIST, 0);
                    CTestScript::Click(p, IDOK);
                });
                CTestScript::Click(d, IDC_SR_EXCLUDED_SUFFIXES);
                EXPECT_EQ(offered, std::vector<CString>{u"Plural"});
                CTestScript::SetCheck(d, IDC_SR_AFFIX_ALPHABETIC, true);
                CTestScript::Click(d, IDC_SR_ENTIRE_AFFIX_CHANGES);
                SetBox(d.AffixInTextEdit, u"s");
                SetBox(d.AffixOutTextEdit, u"z");
                // After a stem that ends in n.
                CTestScript::SetCheck(d, IDC_SR_STEM_ALPHABETIC, true);
                SetBox(d.StemInTextEdit, u"n");
            },
            1, 3, u"Plural", u"z", u"The sonz married Moabite women."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(plural.Save(*m_doc, 1));
        const int rules = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
        EXPECT_EQ(RunEditor(1, 1, 1, c.rule,
                      [&](D& d) {
                          c.build(d);
                          CTestScript::Click(d, IDOK);
                      }),
            IDOK);
        const int n = c.rule ? c.rule : rules + 1;
        ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), c.rule ? rules : rules + 1);
        const SpelloutRuleRecord stored = Stored(1, 1, u"Number", n);
        EXPECT_EQ(stored.Kind, c.kind);
        EXPECT_EQ(stored.Modification, c.modification);
        EXPECT_EQ(stored.Morpheme, CString(c.morpheme));
        EXPECT_EQ(stored.Parsing, CString(c.parsing));
        EXPECT_EQ(Generate(4), CString(c.verse));
    }
    EXPECT_EQ(m_script.MessageTexts().size(), 1u) << "only the reduplication's question";
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
