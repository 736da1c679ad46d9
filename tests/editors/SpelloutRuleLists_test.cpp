// The spellout editor's lists beside the rule: the affix tags a
// Morphophonemic rule follows, picked from the rules of its group or form,
// and the verses a layered rule applied in, per layer, each opening its verse.
#include "tests/editors/SpelloutEditorFixture.h"

#include "editors/Spellout/SpelloutLayer.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CSpelloutRuleDlg;
using SpelloutRuleListsTest = SpelloutEditorTest;

// The picker of an affix tag answered with one of the tags it offers, or
// with a tag typed in; what it offered.
std::vector<CString> PickAffix(CTestScript& script, D& d, int pick, const char16_t* typed = nullptr)
{
    std::vector<CString> offered;
    script.OnDialogOnce<CSelectSyntacticCategoryDlg>([&](CSelectSyntacticCategoryDlg& p) {
        offered = CTestScript::ComboEntries(p, IDC_AFFIX_LIST);
        if (typed)
            p.SetDlgItemText(IDC_AFFIX_LIST, typed);
        else
            CTestScript::Select(p, IDC_AFFIX_LIST, pick);
        CTestScript::Click(p, IDOK);
    });
    CTestScript::Click(d, IDC_SR_EXCLUDED_SUFFIXES);
    return offered;
}

std::vector<CString> ListEntries(CWnd& dlg, int id)
{
    auto& list = *static_cast<CListBox*>(dlg.GetDlgItem(id));
    std::vector<CString> entries;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        entries.push_back(text);
    }
    return entries;
}

// A new lexical Morphophonemic rule of the verbs' past: the tags offered are
// the form's suffix tags; a tag picked joins the list, picked again it
// leaves it, and the caption names what the list holds.
TEST_F(SpelloutRuleListsTest, AMorphophonemicRuleTakesTheAffixTagsOfItsFormOrGroupAndGivesThemBack)
{
    OpenWithCommand(0);
    RunEditor(0, 2, 1, 0, [&](D& d) {
        EXPECT_EQ(d.GroupName, CString(u"Past"));
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
        CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, 0);
        EXPECT_EQ(Text(d, IDC_SR_EXCLUDED_SUFFIXES), CString(u"Included Prefixes:"));
        CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, 3);
        EXPECT_EQ(Text(d, IDC_SR_EXCLUDED_SUFFIXES), CString(u"Included Suffixes:"));
        EXPECT_TRUE(d.GetDlgItem(IDC_SR_EXCLUDED_SUFFIXES)->IsWindowEnabled());

        EXPECT_EQ(PickAffix(m_script, d, 0), std::vector<CString>{u"PST"}) << "the two -ed rules' tag, once";
        EXPECT_EQ(d.AffixListText, CString(u"PST"));
        EXPECT_EQ(ListEntries(d, IDC_SR_AFFIX_LIST), std::vector<CString>{u"PST"});
        // A tag typed in joins too, but never with the list's separator.
        PickAffix(m_script, d, -1, u"IRR");
        EXPECT_EQ(d.AffixListText, CString(u"PST|IRR"));
        Screenshot(d, "morphophonemic-included-suffixes");
        m_script.AnswerMessageBox(
            u"This text cannot hold \"|\", which the rule uses to separate its parts.  Please remove it.", IDOK);
        PickAffix(m_script, d, -1, u"A|B");
        EXPECT_EQ(d.AffixListText, CString(u"PST|IRR"));
        // The listed tags are offered again, and one picked again leaves.
        EXPECT_EQ(PickAffix(m_script, d, 0), (std::vector<CString>{u"PST", u"IRR"}));
        EXPECT_EQ(d.AffixListText, CString(u"IRR"));
        EXPECT_EQ(ListEntries(d, IDC_SR_AFFIX_LIST), std::vector<CString>{u"IRR"});
        // A list stored with a closing "|" takes the next tag after it.
        d.AffixListText = u"IRR|";
        PickAffix(m_script, d, 0);
        EXPECT_EQ(d.AffixListText, CString(u"IRR|PST"));
        // Cancel changes nothing.
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>(
            [](CSelectSyntacticCategoryDlg& p) { CTestScript::Click(p, IDCANCEL); });
        CTestScript::Click(d, IDC_SR_EXCLUDED_SUFFIXES);
        EXPECT_EQ(d.AffixListText, CString(u"IRR|PST"));
        // Another morpheme type follows other affixes: the list starts again.
        CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, 0);
        EXPECT_EQ(d.AffixListText, CString());
        EXPECT_TRUE(ListEntries(d, IDC_SR_AFFIX_LIST).empty());
        CTestScript::Click(d, IDCANCEL);
    });

    // A stored rule opens with its own tags.
    SpelloutRuleRecord stored = Stored(0, 2, u"Past", 1);
    stored.Kind = D::Morphophonemic;
    stored.Modification = 3;
    stored.Morpheme = u"PST|IRR";
    stored.RulesParsing = u"2011^e^^^";
    ASSERT_TRUE(stored.Save(*m_doc, 0));
    RunEditor(0, 2, 1, 1, [&](D& d) {
        EXPECT_EQ(d.RuleKind, D::Morphophonemic);
        EXPECT_EQ(d.AffixListText, CString(u"PST|IRR"));
        EXPECT_EQ(ListEntries(d, IDC_SR_AFFIX_LIST), (std::vector<CString>{u"PST", u"IRR"}));
        CTestScript::Click(d, IDCANCEL);
    });

    // In "All Categories" the tags of every category's groups are offered,
    // and the rule applies to all affixes but the listed ones.
    ASSERT_TRUE(m_doc->AddRuleGroup(4, 107, u"Everywhere", TRUE));
    RunEditor(1, 107, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
        CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, 3);
        EXPECT_EQ(Text(d, IDC_SR_EXCLUDED_SUFFIXES), CString(u"Excluded Suffixes:"));
        EXPECT_EQ(PickAffix(m_script, d, 1), (std::vector<CString>{u"Plural", u"Past"}));
        EXPECT_EQ(d.AffixListText, CString(u"Past"));
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SpelloutRuleListsTest, WithoutAGroupNoTagIsOffered)
{
    OpenWithCommand(0);
    // A new rule opened before its group was chosen.
    RunEditor(1, 1, 0, 0, [&](D& d) {
        EXPECT_EQ(d.GroupName, CString());
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
        m_script.AnswerMessageBox(u"Before you can specify a tag, you must first select a rule group from the dropdown "
                                  u"in the upper right corner.",
                                  IDOK);
        CTestScript::Click(d, IDC_SR_EXCLUDED_SUFFIXES);
        EXPECT_EQ(m_script.DialogsShown().size(), 1u) << "no picker";
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
}

// A Table rule of two layers that applied in Ruth 1:1 (first layer) and
// 1:4, 1:5 (second): the list shows the shown layer's verses, and one chosen
// opens in the verse window.
TEST_F(SpelloutRuleListsTest, ALayeredRulesReferencesAreTheShownLayersAndOpenTheirVerse)
{
    OpenWithCommand(0);
    SpelloutRuleRecord rule = Stored(1, 1, u"Number", 2);
    SpelloutLayer table;
    table.Name = u"Regular";
    table.General = rule.RulesParsing;
    table.RowLabels = {u"@"};
    table.HeadingWidth = 140;
    table.ColumnLabels = {u"General Form@"};
    table.ColumnWidths = {100};
    table.Cells = {u"s"};
    const CString layer = table.Write(SpelloutLayerKind::Table);
    rule.Kind = D::Table;
    rule.RulesParsing =
        JoinSpelloutLayers(SpelloutLayerKind::Table, {{layer, u"^", u"~$~"}, {layer, u"^", u"~$~"}}).RulesParsing;
    ASSERT_TRUE(rule.Save(*m_doc, 1));
    for (const auto& [layerIndex, verse] : std::vector<std::pair<int, int>>{{0, 1}, {1, 4}, {1, 5}})
        m_doc->SetTableReferences(4, 1, u"Number", 2, layerIndex, 0, 0, 8, 1, verse);

    struct Opened {
        int book, chapter, verse;
    };
    std::vector<Opened> opened;
    auto saved = RuleEditorFrame::ShowVerseDialog;
    RuleEditorFrame::ShowVerseDialog = [&](CWnd*, CQM1Doc&, int, int book, int chapter, int verse, int) {
        opened.push_back({book, chapter, verse});
    };
    RunEditor(1, 1, 1, 2, [&](D& d) {
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO).size(), 1u);
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SR_TABLE_SPIN))->ClickUp();
        ASSERT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"2/2"));
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO).size(), 2u);
        CTestScript::Select(d, IDC_RULE_REFERENCES_COMBO, 1);
        CTestScript::Click(d, IDCANCEL);
    });
    RuleEditorFrame::ShowVerseDialog = saved;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].book * 10000 + opened[0].chapter * 100 + opened[0].verse, 80105);

    // One level of the stored list at a time.
    const struct {
        const char16_t *text, *separator;
        int index;
        const char16_t* group;
    } levels[] = {
        {u"a^|b^c^|", u"|", 0, u"a^"}, {u"a^|b^c^|", u"|", 1, u"b^c^"}, {u"a^|b^c^|", u"|", 2, u""},
        {u"a^|b^c^", u"|", 1, u"b^c^"}, {u"x^@y^", u"@", 1, u"y^"}, {u"", u"#", 0, u""},
    };
    for (const auto& l : levels)
        EXPECT_EQ(D::NarrowReferences(l.text, l.separator, l.index), CString(l.group))
            << CString(l.text).ToUtf8() << " " << l.index;
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
