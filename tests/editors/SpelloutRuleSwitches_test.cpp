// The spellout editor when a person switches what a rule is: the controls of
// each layered kind, a Table's cells after a change of modification kind,
// a Morphophonemic rule's affix tags after a change of rule kind, and the
// gloss of a reduplicating Simple rule.
#include "tests/editors/SpelloutEditorFixture.h"

#include "editors/Spellout/MorphophonemicChange.h"
#include "editors/Spellout/SpelloutRuleIds.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CSpelloutRuleDlg;
using SpelloutRuleSwitchesTest = SpelloutEditorTest;

bool Visible(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

// Each layered kind shows its own layer controls and grid and none of the
// others'; a Phrase Builder rule's import stays behind Copy Layer, and a
// lexical Suppletive Forms rule has no column commands.
TEST_F(SpelloutRuleSwitchesTest, EachLayeredKindShowsItsOwnLayerControls)
{
    OpenWithCommand(0);
    const int tableOnly[] = {IDC_SR_TABLE_COUNTER, IDC_SR_TABLE_SPIN, IDC_SR_TABLE_GRID};
    const int builderOnly[] = {IDC_SR_PB_COUNTER, IDC_SR_PB_SPIN, IDC_SR_INITIALIZE_LAYER, IDC_SR_BUILD_ROWS,
        IDC_SR_COPY_ROW, IDC_SR_OUTPUT_GROUP, IDC_SR_SELECT_LEXICAL_FORM, IDC_SR_PHRASE_BUILDER_GRID};
    const int suppletiveOnly[] = {IDC_SR_SUPPLETIVE_COUNTER, IDC_SR_SUPPLETIVE_SPIN, IDC_SR_SUPPLETIVE_GRID};
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        RunEditor(mode, 1, 1, 0, [&](D& d) {
            for (int kind : {D::Table, D::PhraseBuilder, D::SuppletiveForms, D::Simple}) {
                SCOPED_TRACE(kind);
                CString entry;
                static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_RULE_KIND))->GetLBText(kind, entry);
                if (entry.Left(5) == u"-----")
                    continue;  // a kind the list does not offer in this mode
                CTestScript::Select(d, IDC_SR_RULE_KIND, kind);
                for (int id : tableOnly)
                    EXPECT_EQ(Visible(d, id), kind == D::Table) << id;
                for (int id : builderOnly)
                    EXPECT_EQ(Visible(d, id), kind == D::PhraseBuilder) << id;
                for (int id : suppletiveOnly)
                    EXPECT_EQ(Visible(d, id), kind == D::SuppletiveForms) << id;
                const bool layered = kind != D::Simple;
                for (int id : {IDC_SR_LAYER_LABEL, IDC_SR_ADD_LAYER, IDC_SR_DELETE_LAYER})
                    EXPECT_EQ(Visible(d, id), layered) << id;
                for (int id : {IDC_SR_ADD_COLUMN, IDC_SR_MOVE_COLUMN})
                    EXPECT_EQ(Visible(d, id), layered && (kind != D::SuppletiveForms || mode > 0)) << id;
                EXPECT_EQ(Visible(d, IDC_SR_ADD_ROW), kind == D::Table || kind == D::PhraseBuilder);
                EXPECT_EQ(Visible(d, IDC_SR_IMPORT_TABLES), kind == D::Table);
                EXPECT_EQ(Visible(d, IDC_SR_MOVE_LAYER), kind == D::Table || kind == D::PhraseBuilder);
                // Commands that wait for a heading to be chosen.
                if (layered && kind != D::SuppletiveForms) {
                    EXPECT_FALSE(d.GetDlgItem(IDC_SR_MOVE_ROW)->IsWindowEnabled());
                }
            }
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// A Table whose modification kind becomes Lexical Form Selection offers the
// category's forms in Arial 10; back to Prefix its cells take target-language
// text again, in the target font, with nothing to choose from.
TEST_F(SpelloutRuleSwitchesTest, ATablesColumnsFollowItsModificationKind)
{
    OpenWithCommand(0);
    const GridFont target = m_doc->CreateTargetOleFont()->Font();
    const GridFont arial = m_doc->CreateSourceOleFont(-1)->Font();
    ASSERT_FALSE(target == arial) << "the fixture must tell the two fonts apart";
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        CDataGrid& grid = *d.TableGrid.GetGrid();
        const struct {
            int modification;
            GridFont font;
            CString choices;
        } cases[] = {
            {D::Prefix, target, CString()},
            {D::SelectForm, arial, d.GetFormColumnText(d.SyntacticCategory)},
            {D::Suffix, target, CString()},
            {D::SelectForm, arial, d.GetFormColumnText(d.SyntacticCategory)},
            {D::NewTranslation, target, CString()},
        };
        ASSERT_FALSE(cases[1].choices.IsEmpty());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.modification);
            CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, c.modification);
            EXPECT_TRUE(grid.GetColumnFont(0) == c.font);
            EXPECT_EQ(grid.GetColumnChoiceList(0), c.choices);
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

// A stored Phrase Builder layer names its output forms in Arial and its
// morphemes in the target font; its cells and a stored Suppletive Forms
// layer's take 500 characters, a fresh grid's 100.
TEST_F(SpelloutRuleSwitchesTest, StoredPhraseBuilderAndSuppletiveLayersSetUpTheirColumns)
{
    OpenWithCommand(0);
    const GridFont target = m_doc->CreateTargetOleFont()->Font();
    const GridFont arial = m_doc->CreateSourceOleFont(-1)->Font();
    ASSERT_FALSE(target == arial) << "the fixture must tell the two fonts apart";
    RunEditor(1, 1, 1, 0, [&](D& d) {
        const struct {
            int kind;
            CDatatbl* table;
            std::vector<StoredSpelloutLayer>* layers;
            const char16_t* stored;
            GridFont first;
        } cases[] = {
            {D::PhraseBuilder, &d.PhraseBuilderGrid, &d.PhraseBuilderLayers,
                u"Plurals||>|<1|2|@>|<200|150|Lexical Form@|150|Noun@|Stem|ka|", arial},
            {D::SuppletiveForms, &d.SuppletiveGrid, &d.SuppletiveLayers, u"7>|<1|2|>|<140|150|@|150|@|a|b|", target},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.kind);
            CTestScript::Select(d, IDC_SR_RULE_KIND, c.kind);
            CDataGrid& grid = *c.table->GetGrid();
            EXPECT_EQ(grid.GetColumnProp(0, 7), 100) << "a fresh grid";
            c.layers->assign(1, StoredSpelloutLayer{c.stored, CString(), CString()});
            if (c.kind == D::PhraseBuilder)
                d.ShowPhraseBuilderLayer();
            else
                d.ShowSuppletiveFormsLayer();
            ASSERT_EQ(grid.GetColumnCount(), 2);
            EXPECT_TRUE(grid.GetColumnFont(0) == c.first);
            EXPECT_TRUE(grid.GetColumnFont(1) == target);
            for (long column : {0L, 1L})
                EXPECT_EQ(grid.GetColumnProp(column, 7), 500) << column;
            if (c.kind == D::PhraseBuilder)
                Screenshot(d, "phrase-builder-stored-layer");
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

// A layer shows with its stored widths and is saved with the widths the
// person gave its columns.
TEST_F(SpelloutRuleSwitchesTest, ALayerKeepsTheColumnWidthsThePersonGaveIt)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        const struct {
            int kind;
            CDatatbl* table;
            std::vector<StoredSpelloutLayer>* layers;
            const char16_t *stored, *saved;
        } cases[] = {
            {D::Table, &d.TableGrid, &d.TableLayers, u"L1|>|<1|1|Sing@|180|120|General Form@||",
                u"L1|>|<1|1|Sing@|190|160|General Form@||"},
            {D::PhraseBuilder, &d.PhraseBuilderGrid, &d.PhraseBuilderLayers,
                u"P1||>|<1|2|@>|<180|120|Lexical Form@|120|Noun@|||", u"P1||>|<1|2|@>|<190|160|Lexical Form@|120|Noun@|||"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.kind);
            CTestScript::Select(d, IDC_SR_RULE_KIND, c.kind);
            c.layers->assign(1, StoredSpelloutLayer{c.stored, CString(), CString()});
            CDataGrid& grid = *c.table->GetGrid();
            if (c.kind == D::Table)
                d.ShowTableLayer();
            else
                d.ShowPhraseBuilderLayer();
            EXPECT_FLOAT_EQ(grid.GetColumnWidth(CDataGrid::HeadingColumn), 180.0f);
            EXPECT_FLOAT_EQ(grid.GetColumnWidth(0), 120.0f);
            grid.SetColumnWidth(CDataGrid::HeadingColumn, 190.4f);
            grid.SetColumnWidth(0, 160.0f);
            EXPECT_EQ(c.kind == D::Table ? d.SaveTableLayer() : d.SavePhraseBuilderLayer(), c.saved);
        }
        // Without a name the Phrase Builder layer is refused, and says so
        // only when asked to.
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"");
        m_script.ClearMessages();
        EXPECT_EQ(d.SavePhraseBuilderLayer(FALSE), u"");
        EXPECT_TRUE(m_script.MessageTexts().empty());
        m_script.AnswerMessageBox(u"Please enter a name for this layer.", IDOK);
        EXPECT_EQ(d.SavePhraseBuilderLayer(TRUE), u"");
        CTestScript::Click(d, IDCANCEL);
    });
}

// A Table that adds words keeps its cells' EntryIDs, and an empty cell
// empty, even with Reduplication checked.
TEST_F(SpelloutRuleSwitchesTest, ATableThatAddsWordsIsNotCodedForReduplication)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        d.AddedWordCategory = 1;
        d.Reduplication = 1;
        d.TableLayers.assign(1, StoredSpelloutLayer{u"L1|>|<1|2|Sing@|140|100|General Form@|100|Plural@|12||",
                                                    CString(), CString()});
        d.ShowTableLayer();
        const CString saved = d.SaveTableLayer();
        EXPECT_EQ(saved.Right(5), u"|12||") << saved.ToUtf8();
        CTestScript::Click(d, IDCANCEL);
    });
}

// A Morphophonemic rule opens with its affix tags; made another kind and
// then Morphophonemic again it starts as a prefix, without the tags of the
// suffix it was.
TEST_F(SpelloutRuleSwitchesTest, AMorphophonemicRuleMadeAgainStartsWithoutItsTags)
{
    OpenWithCommand(0);
    MorphophonemicChange change;
    change.MorphemeType = 3;
    change.Category = 1;
    change.AffixTags = u"Plural";
    change.AffixAlphabetic = 1;
    change.AffixChange = 2;
    change.AffixInText = u"s";
    change.AffixOutText = u"z";
    change.StemAlphabetic = 1;
    change.StemInText = u"n";
    MorphophonemicChange::Result result;
    ASSERT_TRUE(change.Check([](const CString&) { return 1; }, result));
    SpelloutRuleRecord r;
    r.Category = 1;
    r.GroupName = u"Number";
    r.Kind = D::Morphophonemic;
    r.Modification = 3;
    r.RulesName = u"  s becomes z";
    r.Comment = u"  ";
    r.RulesParsing = result.RulesParsing;
    r.Morpheme = result.Morpheme;
    r.Parsing = result.Parsing;
    r.BaseForm = u"Current entry";
    r.Status = TRUE;
    ASSERT_TRUE(r.Save(*m_doc, 1));
    const int n = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, n, [&](D& d) {
        auto& tags = *static_cast<CListBox*>(d.GetDlgItem(IDC_SR_AFFIX_LIST));
        ASSERT_EQ(tags.GetCount(), 1);
        EXPECT_EQ(d.MorphemeTypeIndex, 3);
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Simple);
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
        EXPECT_EQ(d.MorphemeTypeIndex, 0);
        EXPECT_EQ(tags.GetCount(), 0);
        EXPECT_EQ(d.AffixListText, CString());
        EXPECT_EQ(Text(d, IDC_SR_EXCLUDED_SUFFIXES), CString(u"Included Prefixes:"));
        CTestScript::Click(d, IDCANCEL);
    });
}

// A reduplicating Simple rule stores the gloss typed for it after its stem
// cells, and shows it again when opened.
TEST_F(SpelloutRuleSwitchesTest, AReduplicatingSimpleRuleKeepsItsGloss)
{
    OpenWithCommand(0);
    m_doc->ShowTargetGlosses = TRUE;
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    const CString question = u"Attention: You haven't specified any phonetic features for the characters at the end "
                             u"of the stem.  Do you want to do that now?";
    m_script.AnswerMessageBox(question, IDNO);
    RunEditor(1, 1, 1, 2, [&](D& d) {
        CTestScript::SetCheck(d, IDC_SR_REDUPLICATION, true);
        CTestScript::Select(d, IDC_SR_REDUPLICATION_CHOICE, 1);
        ASSERT_TRUE(Visible(d, IDC_SR_GLOSS));
        SetBox(d.GlossEdit, u"PL");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(Stored(1, 1, u"Number", 2).Morpheme, CString(u"*02||||| (PL)"));
    m_script.AnswerMessageBox(question, IDNO);
    RunEditor(1, 1, 1, 2, [&](D& d) {
        EXPECT_TRUE(d.Reduplication);
        EXPECT_EQ(d.ReduplicationIndex, 1);
        EXPECT_EQ(Text(d, IDC_SR_GLOSS), CString(u"PL"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(Stored(1, 1, u"Number", 2).Morpheme, CString(u"*02||||| (PL)"));
}

// A change of kind and back leaves a stored Phrase Builder layer as it was:
// row 1's output keeps the form chosen, and OK stores it again.
TEST_F(SpelloutRuleSwitchesTest, APhraseBuilderLayerKeepsItsOutputAcrossAChangeOfKind)
{
    OpenWithCommand(0);
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    const auto output = [](D& d) {
        return CString(d.PhraseBuilderGrid.GetCells().GetItem(0, 0).GetValue().ToString());
    };
    RunEditor(1, 1, 1, 2, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        CTestScript::SetText(d, IDC_SR_LAYER_NAME, u"Plurals");
        TypeCell(d.PhraseBuilderGrid, 0, 0, "Plural");
        CTestScript::Click(d, IDOK);
    });
    const SpelloutRuleRecord built = Stored(1, 1, u"Number", 2);
    ASSERT_EQ(built.Kind, D::PhraseBuilder);
    ASSERT_NE(built.RulesParsing.Find(u"|Plural|"), -1) << built.RulesParsing.ToUtf8();
    RunEditor(1, 1, 1, 2, [&](D& d) {
        ASSERT_EQ(output(d), CString(u"Plural"));
        for (int other : {D::Simple, D::Table, D::SuppletiveForms}) {
            SCOPED_TRACE(other);
            CTestScript::Select(d, IDC_SR_RULE_KIND, other);
            CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
            EXPECT_EQ(output(d), CString(u"Plural"));
            EXPECT_FALSE(d.GetDlgItem(IDC_SR_OUTPUT_FEATURE)->IsWindowEnabled()) << "a lexical form is chosen";
        }
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(Stored(1, 1, u"Number", 2).RulesParsing, built.RulesParsing);
}

// A form just chosen in a new layer, not stored yet, stays through a change
// of kind and back as well, and OK stores it.
TEST_F(SpelloutRuleSwitchesTest, AnOutputJustChosenStaysAcrossAChangeOfKind)
{
    OpenWithCommand(0);
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    RunEditor(1, 1, 1, 2, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        TypeCell(d.PhraseBuilderGrid, 0, 0, "Plural");
        for (int other : {D::Table, D::Simple, D::SuppletiveForms}) {
            SCOPED_TRACE(other);
            CTestScript::Select(d, IDC_SR_RULE_KIND, other);
            CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
            EXPECT_EQ(CString(d.PhraseBuilderGrid.GetCells().GetItem(0, 0).GetValue().ToString()), CString(u"Plural"));
        }
        CTestScript::SetText(d, IDC_SR_LAYER_NAME, u"Plurals");
        CTestScript::Click(d, IDOK);
    });
    const SpelloutRuleRecord stored = Stored(1, 1, u"Number", 2);
    EXPECT_EQ(stored.Kind, D::PhraseBuilder);
    EXPECT_NE(stored.RulesParsing.Find(u"|Plural|"), -1) << stored.RulesParsing.ToUtf8();
}

// The rule's features go with it into the Morphophonemic layout and back:
// the box shows the same lines in every kind, and OK stores them.
TEST_F(SpelloutRuleSwitchesTest, TheRulesFeaturesStayInTheBoxWhenItBecomesMorphophonemic)
{
    OpenWithCommand(0);
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    CString shown;
    // Articles, rule 2: "a" before an indefinite singular common noun.
    RunEditor(1, 1, 2, 2, [&](D& d) {
        shown = Text(d, IDC_SR_FEATURES_TEXT);
        ASSERT_NE(shown.Find(u"Singular"), -1) << shown.ToUtf8();
        ASSERT_NE(shown.Find(u"\r\n"), -1) << "two lines";
        for (int kind : {D::Morphophonemic, D::LexicalFormSelection, D::Morphophonemic, D::Simple, D::Morphophonemic}) {
            SCOPED_TRACE(kind);
            CTestScript::Select(d, IDC_SR_RULE_KIND, kind);
            EXPECT_TRUE(Visible(d, IDC_SR_FEATURES_TEXT));
            EXPECT_EQ(Text(d, IDC_SR_FEATURES_TEXT), shown);
            // Every line whole in the box: nothing to scroll to.
            auto* box = qobject_cast<QPlainTextEdit*>(d.GetDlgItem(IDC_SR_FEATURES_TEXT)->GetWidget());
            ASSERT_NE(box, nullptr);
            QCoreApplication::processEvents();
            EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << box->toPlainText().toStdString();
        }
        Screenshot(d, "morphophonemic-features");
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
