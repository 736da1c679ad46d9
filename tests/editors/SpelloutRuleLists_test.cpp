// The spellout editor's lists beside the rule: the affix tags a
// Morphophonemic rule follows, picked from the rules of its group or form,
// and the verses a layered rule applied in, per layer, each opening its verse.
#include "tests/editors/SpelloutEditorFixture.h"

#include "document/ReferenceUtils.h"
#include "editors/Spellout/SpelloutChoices.h"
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

// The opener's inputs of a rule handed over as a description.
OpenerInputs HandedOver(CQM1Doc* doc, int mode, int category, int group, const CString& description)
{
    OpenerInputs in;
    in.doc = doc;
    in.mode = mode;
    in.category = category;
    in.group = group;
    in.rule = 1;
    in.text = description;
    return in;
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

// A Morphophonemic rule handed over as a description (as the grammar wizard
// hands one) chooses its group among those whose affixes of the rule's
// morpheme type carry its tag; when none does, every group is offered and the
// tag is dropped, so that a group is chosen first.
TEST_F(SpelloutRuleListsTest, AHandedOverMorphophonemicRuleChoosesAmongTheGroupsThatHaveItsTag)
{
    OpenWithCommand(0);
    const CString none = u"None of the groups have an affix with the tag you entered.  Please select a rule group, "
                         u"and then select a tag.";
    m_script.AnswerMessageBox(none, IDOK);
    struct Case {
        int mode, category, group, morphemeType;
        const char16_t* tag;
        std::vector<CString> listed;
        bool found;
        const char16_t* chosen;
    };
    const Case cases[] = {
        // The nouns' plural suffix is in Number; the opener's group is kept
        // only where it is listed.
        {1, 1, 1, 3, u"Plural", {u"", u"Number"}, true, u"Number"},
        {1, 1, 2, 3, u"Plural", {u"", u"Number"}, true, u""},
        // No noun prefix or infix has it: every group, the opener's still
        // chosen.
        {1, 1, 1, 0, u"Plural", {u"", u"Number", u"Articles"}, false, u"Number"},
        {1, 1, 1, 1, u"Plural", {u"", u"Number", u"Articles"}, false, u"Number"},
        // Circumfix types look among the suffixes.
        {1, 2, -1, 4, u"Past", {u"", u"Tense"}, true, u""},
        // A lexical rule chooses among the forms of its category.
        {0, 2, 0, 3, u"PST", {u"", u"Past"}, true, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.tag).ToUtf8() + " mode " + std::to_string(c.mode) + " type " +
                     std::to_string(c.morphemeType) + " group " + std::to_string(c.group));
        m_script.ClearMessages();
        const OpenerInputs in = HandedOver(m_doc.get(), c.mode, c.category, c.group,
            u"Change##1#" + CString::FromUtf8(std::to_string(c.morphemeType)) + u"##" + c.tag + u"##2011^e^^^####");
        m_script.OnDialogOnce<D>([&](D& d) {
            EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_GROUP_COMBO), c.listed);
            EXPECT_TRUE(d.GetDlgItem(IDC_RULE_GROUP_COMBO)->IsWindowVisible());
            EXPECT_FALSE(d.GetDlgItem(IDC_RULE_GROUP)->IsWindowVisible());
            // A lexical rule names the list "Form:" where New Group would be.
            EXPECT_EQ(d.GetDlgItem(IDC_RULE_GROUP_LABEL)->IsWindowVisible(), c.mode == 0);
            EXPECT_EQ(d.GetDlgItem(IDC_RULE_NEW_GROUP)->IsWindowVisible(), c.mode != 0);
            EXPECT_EQ(d.GroupName, CString(c.chosen));
            auto& combo = *static_cast<CComboBox*>(d.GetDlgItem(IDC_RULE_GROUP_COMBO));
            EXPECT_EQ(combo.GetCurSel(), *c.chosen ? 1 : 0);
            EXPECT_EQ(d.AffixListText, c.found ? CString(c.tag) : CString());
            EXPECT_EQ(ListEntries(d, IDC_SR_AFFIX_LIST).size(), c.found ? 1u : 0u);
            if (&c == &cases[0])
                Screenshot(d, "handed-over-rule-group-with-tag");
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::SpelloutRule, in, out, nullptr);
        EXPECT_EQ(m_script.MessageTexts(), c.found ? std::vector<CString>{} : std::vector<CString>{none});
    }
}

// A handed-over description is split at its "#"s, a field counting only
// when one closes it; its comment is the example's reference, then the
// example before and after the rule, in the target font's runs.
TEST_F(SpelloutRuleListsTest, AHandedOverDescriptionIsSplitAndItsCommentComposed)
{
    OpenWithCommand(0);
    const struct {
        const char* name;
        const char16_t* description;
        int kind, modification;
        CString comment, runs;
    } cases[] = {
        {"no field closed", u"Name#runs#1", D::Simple, D::Prefix, u"  ", u""},
        {"an affix of the wizard", u"  Plural#3,8#0#1#Stem#ka#PL#P,###", D::Simple, D::Suffix, u"  ", u""},
        {"a kind that starts with its digit", u"N##3 rows#x#####", D::Table, D::Prefix, u"  ", u""},
        {"an example without a reference", u"N##0#0######|1|#ab#", D::Simple, D::Prefix, u"  ab --> ", u"3,4,10,9"},
        {"an example from a verse", u"N##0#0#Stem#ka#PL#P,#8,1,2#|1|#anjing#anjingka",
            D::Simple, D::Prefix,
            CReferenceUtils::FormatReference(8, 1, 2, 4, nullptr) + u"anjing --> anjingka", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenerInputs in = HandedOver(m_doc.get(), 1, 1, 1, c.description);
        m_script.OnDialogOnce<D>([&](D& d) {
            EXPECT_EQ(d.RuleKind, c.kind);
            EXPECT_EQ(d.ModificationKind, c.modification);
            CString comment;
            d.CommentBox.GetText(comment, 1200);
            const CString expected = c.comment.Left(2) == u"  " ? c.comment : u"  " + c.comment;
            EXPECT_EQ(comment, expected);
            if (!c.runs.IsEmpty()) {
                EXPECT_EQ(d.CommentFonts.Text(), c.runs);
            }
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::SpelloutRule, in, out, nullptr);
    }
}

// A handed-over Suppletive Forms rule lists the trigger word of its layer,
// as a stored one does, so that its word is shown and saved with it.
TEST_F(SpelloutRuleListsTest, AHandedOverSuppletiveRuleTakesItsTriggerWordFromItsLayer)
{
    OpenWithCommand(0);
    const CString id = m_doc->TargetLexicon.Get(1)->EntryID[1];
    SpelloutLayer layer;
    layer.TriggerEntryId = id;
    layer.RowLabels = {CString()};
    layer.HeadingWidth = 140;
    layer.ColumnLabels = {CString()};
    layer.ColumnWidths = {150};
    layer.Cells = {u"mice"};
    const CString stored = layer.Write(SpelloutLayerKind::Suppletive);
    ASSERT_LT(stored.Find(u'#'), 0);
    const OpenerInputs in = HandedOver(m_doc.get(), 1, 1, 1, u"Mice##5#3####" + stored + u"####");
    m_script.OnDialogOnce<D>([&](D& d) {
        EXPECT_EQ(d.RuleKind, D::SuppletiveForms);
        EXPECT_EQ(d.TriggerList, id + u",");
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_TRIGGER).size(), 1u);
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TRIGGER))->GetCurSel(), 0);
        EXPECT_EQ(d.SuppletiveGrid.GetGrid()->GetCellValue(0, 0), CString(u"mice"));
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::SpelloutRule, in, out, nullptr);
}

// The pieces an owner-drawn list entry is drawn in: the number in Arial,
// the word in the target font, and of the gloss only its runs in the target
// font, counted from the gloss also behind feature codes; a CR LF that starts before the limit counts as a line break.
TEST(SpelloutListDrawing, AnEntryIsDrawnInItsFontsPieceByPiece)
{
    using Pieces = std::vector<std::pair<std::string, bool>>;
    const auto pieces = [](const char16_t* entry) {
        Pieces out;
        for (const SpelloutListPiece& p : SpelloutListItemPieces(entry))
            out.emplace_back(p.text.ToUtf8(), p.target);
        return out;
    };
    const struct {
        const char16_t* entry;
        Pieces drawn;
    } cases[] = {
        {u"2. logos - \u03bb\u03cc\u03b3\u03bf\u03c2 word^1,5",
            {{"2.", false}, {" logos ", true}, {"- ", false}, {"\u03bb\u03cc\u03b3\u03bf\u03c2", true}, {" word", false}}},
        {u"3. davar - N - \u05d3\u05d1\u05e8 thing^1,3",
            {{"3.", false}, {" davar ", true}, {"- ", false}, {"N - ", false}, {"\u05d3\u05d1\u05e8", true}, {" thing", false}}},
        {u"4. rumah [house] - N", {{"4.", false}, {" rumah ", true}, {"[house] - N", false}}},
        {u" Not Available", {{" Not Available", false}}},
        {u"Reduplicate entire stem.", {{"Reduplicate entire stem.", false}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pieces(c.entry), c.drawn) << CString(c.entry).ToUtf8();

    // The hover tip's count: a rich edit takes each CR LF as one character.
    EXPECT_EQ(CSpelloutRuleDlg::CountLineBreaksBefore(u"ab\r\ncd\r\nef", 4), 1);
    EXPECT_EQ(CSpelloutRuleDlg::CountLineBreaksBefore(u"ab\r\ncd\r\nef", 6), 1);
    EXPECT_EQ(CSpelloutRuleDlg::CountLineBreaksBefore(u"ab\r\ncd\r\nef", 7), 2);
    EXPECT_EQ(CSpelloutRuleDlg::CountLineBreaksBefore(u"ab\r\ncd", 2), 0);
    EXPECT_EQ(CSpelloutRuleDlg::CountLineBreaksBefore(u"abc", 10), 0);
}

// The trigger list draws its words and their Greek and Hebrew glosses.
TEST_F(SpelloutRuleListsTest, TheTriggerListDrawsGreekAndHebrewGlossesInTheTargetFont)
{
    OpenWithCommand(0);
    CTargetLexicon::Category& nouns = *m_doc->TargetLexicon.Get(1);
    nouns.Glosses.SetAt(0, u"\u03bb\u03cc\u03b3\u03bf\u03c2 word");
    nouns.GlossFonts.SetAt(0, u"1,5");
    nouns.Glosses.SetAt(1, u"\u05d3\u05b8\u05bc\u05d1\u05b8\u05e8 thing");
    nouns.GlossFonts.SetAt(1, u"1,6");
    SpelloutRuleRecord r;
    r.Category = 1;
    r.GroupName = u"Number";
    r.RulesName = u"  Rule";
    r.Comment = u"  ";
    r.RulesParsing = u"P,";
    r.Morpheme = u"ka";
    r.Parsing = u"PL";
    r.BaseForm = u"Current entry";
    r.TargetWord = nouns.EntryID[0] + u"," + nouns.EntryID[1] + u",";
    ASSERT_TRUE(r.Save(*m_doc, 1));
    const int n = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, n, [&](D& d) {
        const std::vector<CString> entries = CTestScript::ComboEntries(d, IDC_SR_TRIGGER);
        ASSERT_EQ(entries.size(), 2u);
        // The runs stay with the entry for its drawing.
        EXPECT_EQ(entries[0].Right(4), CString(u"^1,5"));
        EXPECT_EQ(entries[1].Right(4), CString(u"^1,6"));
        Screenshot(d, "trigger-list-greek-gloss");
        static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TRIGGER))->SetCurSel(1);
        d.GetDlgItem(IDC_SR_TRIGGER)->Invalidate();
        Screenshot(d, "trigger-list-hebrew-gloss");
        CTestScript::Click(d, IDCANCEL);
    });
}

// The group chosen in the combo is the one the handed-over rule is saved
// into, with its tag.
TEST_F(SpelloutRuleListsTest, AHandedOverRuleIsSavedIntoTheGroupChosenForIt)
{
    OpenWithCommand(0);
    OpenerInputs in = HandedOver(m_doc.get(), 1, 1, -1, u"Plural change##1#3##Plural##2011^e^^^####");
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    m_script.OnDialogOnce<D>([&](D& d) {
        EXPECT_EQ(d.GroupName, CString());
        m_script.AnswerMessageBox(u"Please specify the group into which you want this rule inserted by using the "
                                  u"dropdown at the top.",
                                  IDOK);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts().size(), 1u) << "not saved without a group";
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 1);
        EXPECT_EQ(d.GroupName, CString(u"Number"));
        m_script.AnswerMessageBox(u"You haven't specified any characters for the suffix.  Do you want this rule to "
                                  u"apply to all the suffixes with the specified tags?",
                                  IDYES);
        m_script.AnswerMessageBox(
            u"You haven't specified any characters for the stem.  Do you want this rule to apply to all stems?", IDYES);
        CTestScript::Click(d, IDOK);
    });
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::SpelloutRule, in, out, nullptr), IDOK);
    const SpelloutRuleRecord saved = Stored(1, 1, u"Number", 3);
    EXPECT_EQ(saved.Kind, D::Morphophonemic);
    EXPECT_EQ(saved.Modification, 3);
    EXPECT_EQ(saved.Morpheme, CString(u"Plural"));
    EXPECT_EQ(saved.RulesName, CString(u"  Plural change"));

    // A description of any kind is shown as it was handed over (a new rule's
    // blank form is not put in its place).
    in.text = u"Plural table##3#1##########";
    m_script.OnDialogOnce<D>([&](D& d) {
        EXPECT_EQ(d.RuleKind, D::Table);
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_RULE_KIND))->GetCurSel(), D::Table);
        EXPECT_TRUE(d.GetDlgItem(IDC_SR_TABLE_GRID)->IsWindowVisible());
        EXPECT_EQ(d.RulesName, CString(u"  Plural table"));
        CTestScript::Click(d, IDCANCEL);
    });
    CWindowOpeners::RunModal(OpenerWindow::SpelloutRule, in, out, nullptr);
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

// A reduplication list's entries carry their codes: sentence k has item data
// k, the blank entry (last) 0; the Morphophonemic affix and stem lists follow
// the morpheme type.
TEST_F(SpelloutRuleListsTest, EveryReduplicationSentenceCarriesItsCode)
{
    OpenWithCommand(0);
    const auto check = [](D& d, int id, size_t sentences, int at, const char16_t* text) {
        SCOPED_TRACE(id);
        auto& list = *static_cast<CComboBox*>(d.GetDlgItem(id));
        ASSERT_EQ(static_cast<size_t>(list.GetCount()), sentences + 1);
        for (int k = 0; k < list.GetCount(); ++k)
            EXPECT_EQ(list.GetItemData(k), static_cast<DWORD_PTR>(k < static_cast<int>(sentences) ? k + 1 : 0)) << k;
        CString entry;
        list.GetLBText(at, entry);
        EXPECT_EQ(entry, CString(text));
        list.GetLBText(list.GetCount() - 1, entry);
        EXPECT_EQ(entry, CString());
    };
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::SetCheck(d, IDC_SR_REDUPLICATION, true);
        check(d, IDC_SR_REDUPLICATION_CHOICE, 12, 11, u"Reduplicate entire stem with a space.");
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
        CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, 0);
        check(d, IDC_SR_AFFIX_REDUPLICATION_CHOICE, 9, 4, u"Reduplicate last 5 characters of prefix.");
        check(d, IDC_SR_STEM_REDUPLICATION_CHOICE, 12, 1, u"Reduplicate first 2 characters of stem.");
        CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, 3);
        check(d, IDC_SR_AFFIX_REDUPLICATION_CHOICE, 9, 0, u"Reduplicate first character of suffix.");
        check(d, IDC_SR_STEM_REDUPLICATION_CHOICE, 12, 0, u"Reduplicate last character of stem.");
        CTestScript::Click(d, IDCANCEL);
    });
}

// The trigger words stand as tall as the target-font boxes, the
// reduplication lists at 20 pixels; a Suppletive Forms layer's one row
// needs no heading, and its words are neither excluded nor given a base form.
TEST_F(SpelloutRuleListsTest, TheListsAreSizedAndASuppletiveLayerShowsOnlyWhatItUses)
{
    OpenWithCommand(0);
    ASSERT_TRUE(m_doc->SetTargetEditControlHeight(40));
    RunEditor(1, 1, 1, 0, [&](D& d) {
        const auto combo = [&d](int id) -> CComboBox& { return *static_cast<CComboBox*>(d.GetDlgItem(id)); };
        EXPECT_EQ(combo(IDC_SR_TRIGGER).GetItemHeight(0), 40);
        EXPECT_EQ(combo(IDC_SR_TRIGGER).GetItemHeight(-1), 20);
        for (int id : {IDC_SR_REDUPLICATION_CHOICE, IDC_SR_AFFIX_REDUPLICATION_CHOICE, IDC_SR_STEM_REDUPLICATION_CHOICE}) {
            EXPECT_EQ(combo(id).GetItemHeight(0), 20) << id;
            EXPECT_EQ(combo(id).GetItemHeight(-1), 20) << id;
        }
        EXPECT_FLOAT_EQ(d.SuppletiveGrid.GetColumns().GetItem(-5).GetWidth(), 3.0f);
        EXPECT_TRUE(d.GetDlgItem(IDC_SR_TRIGGERS_EXCLUDED)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(IDC_SR_BASE_FORM)->IsWindowVisible());
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::SuppletiveForms);
        EXPECT_FLOAT_EQ(d.SuppletiveGrid.GetColumns().GetItem(-5).GetWidth(), 3.0f);
        for (int id : {IDC_SR_TRIGGERS_EXCLUDED, IDC_SR_BASE_FORM, IDC_SR_BASE_FORM_LABEL})
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_TRUE(d.GetDlgItem(IDC_SR_TRIGGER)->IsWindowVisible());
        // A word's Table of prefixes chooses its base form again.
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Prefix);
        EXPECT_TRUE(d.GetDlgItem(IDC_SR_BASE_FORM)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(IDC_SR_BASE_FORM_LABEL)->IsWindowVisible());
        Screenshot(d, "suppletive-forms-new");
        CTestScript::Click(d, IDCANCEL);
    });
}


}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
