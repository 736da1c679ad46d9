// The spellout editor's layouts: the help topic and window width of each
// rule kind in each mode, the captions and placement of a Morphophonemic
// rule's morpheme types, and the structures button's picture.
#include "tests/editors/SpelloutEditorFixture.h"

#include "editors/Spellout/SpelloutRuleIds.h"
#include "tests/shared/GridDriver.h"
#include "platform/ui/qt/ControlWidgets.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"
#include "tests/support/ShownWhole.h"

#include <algorithm>
#include <map>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CSpelloutRuleDlg;
using SpelloutRuleLayoutsTest = SpelloutEditorTest;

bool Visible(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

int WindowWidth(CWnd& w)
{
    CRect r;
    w.GetWindowRect(&r);
    return r.Width();
}

CRect ClientRectOf(CWnd& dlg, int id)
{
    CRect r;
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
}

// Each kind chosen for a new rule of the nouns (in mode 0 of their first
// form) sets its help topic, in mode 2 only where the kind says so, and
// its window's width; going back to Simple gives the first width again.
TEST_F(SpelloutRuleLayoutsTest, EveryKindSetsItsHelpTopicAndWidthInEveryMode)
{
    OpenWithCommand(0);
    const int unchanged = -1;
    const struct {
        int kind;
        int topics[3];  // modes 0, 1, 2
        int width;      // 0: the width the editor opened with
        bool structures;  // in the spellout modes
    } cases[] = {
        {D::Simple, {19, 146, unchanged}, 0, true},
        {D::Morphophonemic, {25, 148, 25}, 0, false},
        {D::LexicalFormSelection, {21, 150, unchanged}, 0, true},
        {D::Table, {22, 151, unchanged}, 900, true},
        {D::PhraseBuilder, {153, 153, 153}, 1000, false},
        {D::SuppletiveForms, {24, 152, unchanged}, 810, false},
    };
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        RunEditor(mode, 1, 1, 0, [&](D& d) {
            const int opened = WindowWidth(d);
            for (const auto& c : cases) {
                SCOPED_TRACE(c.kind);
                // Morphophonemic rules are offered as the list offers them.
                CString entry;
                static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_RULE_KIND))->GetLBText(c.kind, entry);
                if (entry.Left(5) == u"-----")
                    continue;
                m_doc->CurrentHelpTopic = 4242;
                CTestScript::Select(d, IDC_SR_RULE_KIND, c.kind);
                const int topic = c.topics[mode];
                EXPECT_EQ(m_doc->CurrentHelpTopic, topic == unchanged ? 4242 : topic);
                // (The window system may add a frame to the extent the editor sets.)
                const int initial = d.InitialWindowRight - d.InitialWindowLeft;
                EXPECT_EQ(WindowWidth(d) - opened, (c.width ? c.width : initial) - initial);
                EXPECT_EQ(Visible(d, IDC_SR_STRUCTURES), mode > 0 && c.structures);
                // Every control inside its group; the structures button's
                // picture is its own size, its word not squeezed.
                EXPECT_EQ(ControlsOnGroupBorders(d), std::vector<std::string>{});
                if (Visible(d, IDC_SR_STRUCTURES)) {
                    CRect button;
                    d.GetDlgItem(IDC_SR_STRUCTURES)->GetWindowRect(&button);
                    const QImage* face = AfxRegisteredBitmapImage(d.StructuresButton.GetShownBitmap());
                    ASSERT_NE(face, nullptr);
                    EXPECT_EQ(face->size(), QSize(button.Width(), button.Height()));
                }
                // A Table after a Lexical Form Selection rule: the list is a base form again.
                if (c.kind == D::Table) {
                    EXPECT_EQ(Text(d, IDC_SR_BASE_FORM_LABEL), CString(u"Base Form: "));
                }
                if (mode == 1) {
                    Screenshot(d, (CString(u"layout-") + entry).ToUtf8().c_str());
                    EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
                }
            }
            // Back to Simple: its width, and the tag row below the features again.
            CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
            EXPECT_EQ(ClientRectOf(d, IDC_SR_TAG).top, 217);
            CTestScript::Select(d, IDC_SR_RULE_KIND, D::Simple);
            EXPECT_EQ(WindowWidth(d), opened);
            EXPECT_EQ(ClientRectOf(d, IDC_SR_TAG).top, 315);
            CTestScript::Click(d, IDCANCEL);
        });
        m_script.ClearMessages();
    }
}

// On a screen wide enough for it the Phrase Builder window is 1110 pixels
// wide (210 more than a Table's) and its controls stand where its layout
// puts them, each caption whole, none covering another. (On a 1024-pixel
// screen it is 1000 wide, as the test of every kind's width shows.)
TEST_F(SpelloutRuleLayoutsTest, ThePhraseBuilderLayoutTakesItsWidthAndPlaces)
{
    AfxSetMonitorSize(1280, 1024);
    struct Restore {
        ~Restore() { AfxSetMonitorSize(1024, 768); }
    } restore;
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        const int table = WindowWidth(d);
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        EXPECT_EQ(WindowWidth(d) - table, 1110 - 900);
        const struct {
            int id;
            CRect place;  // left, top, width, height
        } places[] = {
            {IDC_SR_LAYER_LABEL, {10, 119, 50, 15}},
            {IDC_SR_PB_COUNTER, {63, 117, 40, 22}},
            {IDC_SR_PB_SPIN, {105, 115, 22, 25}},
            {IDC_SR_LAYER_NAME_LABEL, {130, 119, 64, 15}},  // 60 cuts its caption
            {IDC_SR_LAYER_NAME, {195, 115, 250, 25}},
            {IDC_SR_ADD_ROW, {5, 143, 90, 25}},
            {IDC_SR_BUILD_ROWS, {5, 293, 90, 25}},
            {IDC_SR_ADD_LAYER, {450, 114, 90, 25}},
            {IDC_SR_INITIALIZE_LAYER, {735, 114, 90, 25}},
            {IDC_SR_COPY_LAYER, {830, 114, 90, 25}},
            {IDC_SR_OUTPUT_GROUP, {600, 10, 225, 100}},
            {IDC_SR_OUTPUT_FEATURE, {610, 77, 205, 22}},
            {IDC_SR_FEATURE_SET, {745, 50, 70, 22}},
            {IDC_SR_PHRASE_BUILDER_GRID, {100, 143, 985, 255}},
            {IDC_RULE_COMMENT_LABEL, {8, 400, 55, 14}},
            {IDC_RULE_COMMENT, {5, 414, 1080, 90}},
        };
        for (const auto& p : places) {
            const CRect r = ClientRectOf(d, p.id);
            EXPECT_EQ(CRect(r.left, r.top, r.Width(), r.Height()), p.place) << p.id;
        }
        EXPECT_EQ(LayoutProblems(d, 1280, 1024), std::vector<std::string>{});
        EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
        Screenshot(d, "layout-phrase-builder-wide");
        CTestScript::Click(d, IDCANCEL);
    });
}

// The morpheme types of a Morphophonemic rule: the captions of the affix
// button, the headings and the change radios; the affix's cells on the side
// of the stem where it is attached; the help topic of the type.
TEST_F(SpelloutRuleLayoutsTest, EachMorphemeTypeHasItsCaptionsPlacementAndHelpTopic)
{
    OpenWithCommand(0);
    const struct {
        int type;
        const char16_t *button, *affix, *stem, *newStem, *unchanged, *partChanges, *entireChanges;
        const char16_t* newAffixWhenTheEndChanges;
        bool affixLeft;
        int topic;
    } cases[] = {
        {0, u"Included Prefixes:", u"End of Prefix", u"Beginning of Stem", u"New Beginning of Stem",
            u"Prefix doesn't change", u"End of Prefix changes", u"Entire Prefix changes", u"New End of Prefix", true,
            25},
        {1, u"Included Infixes:", u"End of Infix", u"Beginning of Stem", u"New Beginning of Stem",
            u"Infix doesn't change", u"End of Infix changes", u"Entire Infix changes", u"New End of Infix", true, 29},
        {2, u"Included Infixes:", u"Beginning of Infix", u"End of Stem", u"New End of Stem", u"Infix doesn't change",
            u"Beginning of Infix changes", u"Entire Infix changes", u"New Beginning of Infix", false, 29},
        {3, u"Included Suffixes:", u"Beginning of Suffix", u"End of Stem", u"New End of Stem",
            u"Suffix doesn't change", u"Beginning of Suffix changes", u"Entire Suffix changes",
            u"New Beginning of Suffix", false, 28},
        {4, u"Included Circumfixes:", u"End of Circumfix", u"Beginning of Stem", u"New Beginning of Stem",
            u"Prefix doesn't change", u"End of Prefix changes", u"Entire Prefix changes", u"New End of Circumfix",
            true, 30},
        {5, u"Included Circumfixes:", u"Beginning of Circumfix", u"End of Stem", u"New End of Stem",
            u"Suffix doesn't change", u"Beginning of Suffix changes", u"Entire Suffix changes",
            u"New Beginning of Circumfix", false, 30},
    };
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
        // The defaults: the end of the prefix changes; affix and stem are typed.
        EXPECT_EQ(d.MorphemeTypeIndex, 0);
        EXPECT_EQ(d.AffixChange, 1);
        EXPECT_EQ(d.AffixSpecification, 1);
        EXPECT_EQ(d.StemChange, 0);
        EXPECT_EQ(d.StemSpecification, 1);
        EXPECT_FALSE(Visible(d, IDC_SR_STRUCTURES));
        // Its features and trigger words below the change cells.
        EXPECT_TRUE(Visible(d, IDC_SR_FEATURES));
        EXPECT_TRUE(Visible(d, IDC_SR_TRIGGER_WORD));
        EXPECT_GT(ClientRectOf(d, IDC_SR_FEATURES_TEXT).top, ClientRectOf(d, IDC_SR_STEM_IN_TEXT).bottom);
        // Each group's choices of how its forms are given, below a line; a
        // frame around the change cells.
        for (int id : {IDC_SR_AFFIX_PHONETIC, IDC_SR_STEM_PHONETIC})
            EXPECT_EQ(Text(d, id), CString(u"Specify with Phonetic Features"));
        for (int id : {IDC_SR_AFFIX_ALPHABETIC, IDC_SR_STEM_ALPHABETIC})
            EXPECT_EQ(Text(d, id), CString(u"Specify with Alphabetic Characters"));
        for (int id : {IDC_SR_AFFIX_LINE, IDC_SR_STEM_LINE, IDC_SR_CHANGE_GROUP})
            EXPECT_TRUE(Visible(d, id)) << id;
        EXPECT_LT(ClientRectOf(d, IDC_SR_AFFIX_LINE).bottom, ClientRectOf(d, IDC_SR_AFFIX_PHONETIC).top);
        EXPECT_TRUE(ClientRectOf(d, IDC_SR_CHANGE_GROUP).PtInRect(ClientRectOf(d, IDC_SR_STEM_IN_TEXT).TopLeft()));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.type);
            CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, c.type);
            CTestScript::SetCheck(d, IDC_SR_END_OF_AFFIX_CHANGES, true);
            EXPECT_EQ(Text(d, IDC_SR_EXCLUDED_SUFFIXES), CString(c.button));
            EXPECT_EQ(Text(d, IDC_SR_CURRENT_AFFIX_LABEL), CString(c.affix));
            EXPECT_EQ(Text(d, IDC_SR_TAG_LABEL), CString(c.newAffixWhenTheEndChanges));
            EXPECT_EQ(Text(d, IDC_SR_CURRENT_STEM_LABEL), CString(c.stem));
            EXPECT_EQ(Text(d, IDC_SR_NEW_STEM_LABEL), CString(c.newStem));
            EXPECT_EQ(Text(d, IDC_SR_AFFIX_DOESNT_CHANGE), CString(c.unchanged));
            EXPECT_EQ(Text(d, IDC_SR_END_OF_AFFIX_CHANGES), CString(c.partChanges));
            EXPECT_EQ(Text(d, IDC_SR_ENTIRE_AFFIX_CHANGES), CString(c.entireChanges));
            EXPECT_EQ(m_doc->CurrentHelpTopic, c.topic);
            const CRect affix = ClientRectOf(d, IDC_SR_AFFIX_IN_TEXT), stem = ClientRectOf(d, IDC_SR_STEM_IN_TEXT);
            EXPECT_EQ(affix.left < stem.left, c.affixLeft);
            EXPECT_EQ(ClientRectOf(d, IDC_SR_AFFIX_GROUP).left < ClientRectOf(d, IDC_SR_STEM_GROUP).left, c.affixLeft);
            if (c.type == 0 || c.type == 3)
                Screenshot(d, c.type == 0 ? "morphophonemic-prefix-end-changes" : "morphophonemic-suffix-end-changes");
        }
        // The entire affix changing, and no change at all.
        CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, 0);
        CTestScript::SetCheck(d, IDC_SR_ENTIRE_AFFIX_CHANGES, true);
        EXPECT_EQ(Text(d, IDC_SR_CURRENT_AFFIX_LABEL), CString(u"Prefix"));
        EXPECT_EQ(Text(d, IDC_SR_TAG_LABEL), CString(u"New Prefix"));
        CTestScript::SetCheck(d, IDC_SR_AFFIX_DOESNT_CHANGE, true);
        EXPECT_FALSE(Visible(d, IDC_SR_TAG_LABEL));
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_EPENTHESIS)->IsWindowEnabled());
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Simple);
        for (int id : {IDC_SR_AFFIX_LINE, IDC_SR_STEM_LINE, IDC_SR_CHANGE_GROUP})
            EXPECT_FALSE(Visible(d, id)) << id;
        CTestScript::Click(d, IDCANCEL);
    });
}

// A stored rule limited to input structures opens with the yellow button;
// one without them with the grey one.
TEST_F(SpelloutRuleLayoutsTest, TheStructuresButtonShowsWhetherTheRuleHasInputStructures)
{
    OpenWithCommand(0);
    for (const CString& inputs : {CString(), CString(u"101^N^1|")}) {
        SpelloutRuleRecord r;
        r.Category = 1;
        r.GroupName = u"Number";
        r.RulesName = u"  Rule";
        r.Comment = u"  ";
        r.RulesParsing = u"P,";
        r.Morpheme = u"ka";
        r.Parsing = u"PL";
        r.BaseForm = u"Current entry";
        r.InputStructures = inputs;
        ASSERT_TRUE(r.Save(*m_doc, 1));
        const int n = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
        RunEditor(1, 1, 1, n, [&](D& d) {
            EXPECT_TRUE(Visible(d, IDC_SR_STRUCTURES));
            EXPECT_EQ(d.StructuresButton.GetShownBitmap(), inputs.IsEmpty() ? IDB_SR_NO_STRUCTURES : IDB_SR_STRUCTURES);
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// After a scroll of the layers, refused or not, the layer's name is typed
// next: the focus is in its box.
TEST_F(SpelloutRuleLayoutsTest, AScrollOfTheLayersLeavesTheFocusInTheLayerName)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        auto& spin = *static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SR_TABLE_SPIN));
        CWnd* name = d.GetDlgItem(IDC_SR_LAYER_NAME);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Two");
        d.GetDlgItem(IDOK)->SetFocus();
        spin.ClickDown();
        ASSERT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"One"));
        EXPECT_EQ(CWnd::GetFocus(), name);
        // A layer without a name is not left; the focus asks for the name.
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"");
        d.GetDlgItem(IDOK)->SetFocus();
        m_script.AnswerMessageBox(u"Please enter a name for this layer.", IDOK);
        spin.ClickUp();
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/2"));
        EXPECT_EQ(CWnd::GetFocus(), name);
        CTestScript::Click(d, IDCANCEL);
    });
}

// An opened layered rule shows its first layer with its own comment, an
// empty one too (not the rule's); the spin wraps from the first layer to
// the last, and a Phrase Builder rule's also from the last to the first.
TEST_F(SpelloutRuleLayoutsTest, AnOpenedLayeredRulesSpinWrapsAndItsFirstLayersCommentIsShown)
{
    OpenWithCommand(0);
    const struct {
        int kind;
        SpelloutLayerKind layerKind;
        int spinId, counterId;
        std::vector<CString> names;
        int upper;
    } cases[] = {
        {D::Table, SpelloutLayerKind::Table, IDC_SR_TABLE_SPIN, IDC_SR_TABLE_COUNTER, {u"A", u"B", u"C"}, 3},
        {D::PhraseBuilder, SpelloutLayerKind::PhraseBuilder, IDC_SR_PB_SPIN, IDC_SR_PB_COUNTER, {u"A", u"B"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SpelloutRuleRecord rule = Stored(1, 1, u"Number", 2);
        rule.Kind = c.kind;
        rule.Morpheme = c.kind == D::PhraseBuilder ? u"0" : u"";
        rule.Comment = u"  The rule's own comment";
        std::vector<StoredSpelloutLayer> layers;
        for (const CString& name : c.names) {
            SpelloutLayer layer;
            layer.Name = name;
            layer.HeadingWidth = 140;
            layer.RowLabels = {u"@"};
            layer.ColumnLabels = c.kind == D::Table ? std::vector<CString>{u"General Form@"}
                                                    : std::vector<CString>{u"Lexical Form@", u"Noun@"};
            layer.ColumnWidths.assign(layer.ColumnLabels.size(), 100);
            layer.Cells.assign(layer.ColumnLabels.size(), CString());
            // The first layer's comment is empty; the others have theirs.
            layers.push_back({layer.Write(c.layerKind), c.kind == D::Table ? JoinCellComments({CString()}) : u"",
                name == u"A" ? CString() : CString(u"Layer ") + name + u"~$~"});
        }
        const SpelloutLayerFields fields = JoinSpelloutLayers(c.layerKind, layers);
        rule.RulesParsing = fields.RulesParsing;
        rule.TableComments = fields.TableComments;
        ASSERT_TRUE(rule.Save(*m_doc, 1));
        RunEditor(1, 1, 1, 2, [&](D& d) {
            auto& spin = *static_cast<CSpinButtonCtrl*>(d.GetDlgItem(c.spinId));
            int lower = -1, upper = -1;
            spin.GetRange(lower, upper);
            EXPECT_EQ(lower, 0);
            EXPECT_EQ(upper, c.upper);
            const CString count = FormatText(u"%d", static_cast<int>(c.names.size()));
            EXPECT_EQ(Text(d, c.counterId), u"1/" + count);
            EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"A"));
            CString comment;
            d.CommentBox.GetText(comment, 1200);
            EXPECT_EQ(comment, CString(u"  ")) << "the first layer's comment, not the rule's";
            spin.ClickDown();
            EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), c.names.back());
            EXPECT_EQ(Text(d, c.counterId), count + u"/" + count);
            if (c.kind == D::PhraseBuilder) {
                spin.ClickUp();
                EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"A"));
                EXPECT_EQ(Text(d, c.counterId), u"1/" + count);
            }
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// A Phrase Builder row that spells out a morpheme names its output: a
// chosen form must be there; a feature value may be left for later.
TEST_F(SpelloutRuleLayoutsTest, APhraseBuilderRowWithAMorphemeNeedsItsOutput)
{
    OpenWithCommand(0);
    const INT_PTR answer = RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        d.NameBox.SetTextEx(u"  Forms", 1200, ST_DEFAULT);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Forms");
        d.PhraseBuilderGrid.GetCells().GetItem(0, 1).SetValue(COleVariant(CString(u"anjing")));
        m_script.ClearMessages();
        m_script.AnswerMessageBox(u"Please select a Lexical Form in Row 1.", IDOK);
        CTestScript::Click(d, IDOK);
        CTestScript::Click(d, IDC_SR_SET_FEATURE_VALUE);
        CTestScript::Select(d, IDC_SR_OUTPUT_FEATURE, 0);
        d.PhraseBuilderGrid.GetCells().GetItem(0, 1).SetValue(COleVariant(CString(u"anjing")));
        const CString question = u"You haven't specified a form in Row 1. Would you like to do that now?";
        m_script.AnswerMessageBox(question, IDYES);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{u"Please select a Lexical Form in Row 1.", question}));
        // No: the row is kept as it is, and the rule is saved.
        m_script.AnswerMessageBox(question, IDNO);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(answer, IDOK);
}

// What a stored rule's fields say when it opens: a Phrase Builder rule sets
// a feature value unless its morpheme begins with "0"; an Add Word rule of a
// noun lists the inserted word's features; a kind the editor does not know
// is not opened (OK cannot store it as another kind).
TEST_F(SpelloutRuleLayoutsTest, AStoredRuleOpensAsItsFieldsSay)
{
    OpenWithCommand(0);
    SpelloutLayer phrase;
    phrase.Name = u"Forms";
    phrase.RowLabels = {u"@"};
    phrase.HeadingWidth = 200;
    phrase.ColumnLabels = {u"Lexical Form@", u"Nouns@"};
    phrase.ColumnWidths = {150, 150};
    phrase.Cells = {u"", u""};
    const SpelloutLayerFields phrases = JoinSpelloutLayers(
        SpelloutLayerKind::PhraseBuilder, {{phrase.Write(SpelloutLayerKind::PhraseBuilder), CString(), u"~$~"}});
    const auto rule = [&](int kind, int modification, const CString& morpheme, const CString& parsing) {
        SpelloutRuleRecord r;
        r.Category = 1;
        r.GroupName = u"Number";
        r.Kind = kind;
        r.Modification = modification;
        r.RulesName = u"  Rule";
        r.Comment = u"  ";
        r.BaseForm = u"Current entry";
        r.RulesParsing = kind == D::PhraseBuilder ? phrases.RulesParsing : CString(u"P,");
        r.TableComments = kind == D::PhraseBuilder ? phrases.TableComments : CString();
        r.Morpheme = morpheme;
        r.Parsing = parsing;
        return r;
    };
    const struct {
        const char* name;
        SpelloutRuleRecord record;
        int outputChoice;  // -1: not a Phrase Builder rule
        int outputFeature;
        bool insertedWordFeatures;
    } cases[] = {
        {"selects a form", rule(D::PhraseBuilder, 0, u"0", u""), 0, 0, false},
        {"sets feature 3", rule(D::PhraseBuilder, 0, u"13", u""), 1, 3, false},
        {"sets feature 1, however marked", rule(D::PhraseBuilder, 0, u"21", u""), 1, 1, false},
        {"adds a noun with features", rule(D::Simple, D::AddWord, u"", u"Nouns^P,"), -1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpelloutRuleRecord record = c.record;
        ASSERT_TRUE(record.Save(*m_doc, 1));
        const int n = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
        RunEditor(1, 1, 1, n, [&](D& d) {
            if (c.outputChoice >= 0) {
                EXPECT_EQ(d.RuleOutputChoice, c.outputChoice);
                EXPECT_EQ(d.IsDlgButtonChecked(IDC_SR_SET_FEATURE_VALUE) == BST_CHECKED, c.outputChoice == 1);
                EXPECT_EQ(d.OutputFeatureIndex, c.outputFeature);
            }
            EXPECT_EQ(Text(d, IDC_SR_FEATURES_TEXT).Find(u"----- Inserted Word's Features -----") >= 0,
                      c.insertedWordFeatures);
            CTestScript::Click(d, IDCANCEL);
        });
    }

    SpelloutRuleRecord unknown = rule(D::Simple, 0, u"ka", u"PL");
    unknown.Kind = 7;
    ASSERT_TRUE(unknown.Save(*m_doc, 1));
    const int n = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    m_script.AnswerMessageBox(u"This rule could not be read.  Nothing of it is shown, and OK cannot save it.", IDOK);
    RunEditor(1, 1, 1, n, [&](D& d) {
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(Stored(1, 1, u"Number", n).Kind, 7);
}

CString CellText(CDatatbl& grid, long row, long column)
{
    return grid.GetCells().GetItem(row, column).GetValue().ToString();
}

// A switch of modification kind: Add Word with a category's plural name as
// its tag picks the word from that category's list; Infix forgets the stem
// environment a reduplicating prefix had.
TEST_F(SpelloutRuleLayoutsTest, ASwitchOfModificationKindShowsTheWordListOrResetsTheStemCells)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::SetCheck(d, IDC_SR_REDUPLICATION, true);
        m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
            picker.FeatureText = u"v,";
            picker.EndDialog(IDOK);
        });
        CGridDriver(d.StemInCells).Click(0, 0);
        ASSERT_EQ(CellText(d.StemInCells, 0, 0), CString(u"v"));
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Infix);
        EXPECT_FALSE(d.Reduplication);
        EXPECT_FALSE(Visible(d, IDC_SR_STEM_IN_CELLS));
        EXPECT_EQ(CellText(d.StemInCells, 0, 0), CString());

        // The infix's tag is not carried into Add Word; the word's tag
        // chosen there picks the word from that category's list.
        SetTag(d, u"Nouns");
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::AddWord);
        CString tag;
        d.GetDlgItem(IDC_SR_TAG)->GetWindowText(tag);
        EXPECT_EQ(tag, CString());
        EXPECT_EQ(d.AddedWordCategory, 0);
        const std::vector<CString> tags = CTestScript::ComboEntries(d, IDC_SR_TAG);
        const auto nouns = std::find(tags.begin(), tags.end(), CString(u"Nouns"));
        ASSERT_NE(nouns, tags.end());
        CTestScript::Select(d, IDC_SR_TAG, static_cast<int>(nouns - tags.begin()));
        EXPECT_EQ(d.AddedWordCategory, 1);
        EXPECT_TRUE(Visible(d, IDC_SR_REDUPLICATION_CHOICE));
        EXPECT_TRUE(Visible(d, IDC_SR_NEW_WORD));
        EXPECT_TRUE(Visible(d, IDC_SR_ADDED_WORD_FEATURES));
        EXPECT_FALSE(d.AffixTextEdit.IsWindowVisible());
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_REDUPLICATION_CHOICE).size(),
                  static_cast<size_t>(m_doc->TargetLexicon.Get(1)->Count) + 1);
        Screenshot(d, "simple-add-word-switched");
        CTestScript::Click(d, IDCANCEL);
    });
}

// A prefix chosen after a reduplicating suffix starts afresh: no
// reduplication, no stem environment, the affix box shown, and OK stores
// the affix typed rather than the suffix's reduplication code.
TEST_F(SpelloutRuleLayoutsTest, APrefixAfterAReduplicatingSuffixStoresTheAffixTyped)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Suffix);
        CTestScript::SetCheck(d, IDC_SR_REDUPLICATION, true);
        CTestScript::Select(d, IDC_SR_REDUPLICATION_CHOICE, 1);
        m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
            picker.FeatureText = u"v,";
            picker.EndDialog(IDOK);
        });
        CGridDriver(d.StemInCells).Click(0, 0);
        ASSERT_EQ(CellText(d.StemInCells, 0, 0), CString(u"v"));

        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Prefix);
        EXPECT_FALSE(d.Reduplication);
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_SR_REDUPLICATION))->GetCheck(), BST_UNCHECKED);
        EXPECT_TRUE(Visible(d, IDC_SR_REDUPLICATION));
        EXPECT_FALSE(Visible(d, IDC_SR_REDUPLICATION_CHOICE));
        EXPECT_FALSE(Visible(d, IDC_SR_STEM_IN_CELLS));
        EXPECT_EQ(CellText(d.StemInCells, 0, 0), CString());
        EXPECT_TRUE(d.AffixTextEdit.IsWindowVisible());
        Screenshot(d, "simple-prefix-after-reduplicating-suffix");

        SetBox(d.AffixTextEdit, u"ma");
        SetTag(d, u"PL");
        SetBox(d.NameBox, u"  Plural prefix");
        m_script.AnswerMessageBox(IDYES);  // no features: every noun
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", before + 1);
    EXPECT_EQ(added.Modification, D::Prefix);
    EXPECT_EQ(added.Morpheme, CString(u"ma"));
}

// The layer row names its name box for the kinds whose layers have names;
// a Suppletive Forms spellout rule shows its general features with the
// Features button beside them, where a lexical one has none.
TEST_F(SpelloutRuleLayoutsTest, TheLayerNameLabelAndTheSuppletiveFeaturesFollowKindAndMode)
{
    OpenWithCommand(0);
    const struct {
        int kind;
        bool layerName;
        CPoint label;
        bool features[2];  // modes 0, 1
    } cases[] = {
        {D::Table, true, CPoint(120, 250), {false, false}},
        {D::PhraseBuilder, true, CPoint(130, 119), {false, false}},
        {D::SuppletiveForms, false, CPoint(), {false, true}},
    };
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        RunEditor(mode, 1, 1, 0, [&](D& d) {
            EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME_LABEL), CString(u"Layer Name:"));
            for (const auto& c : cases) {
                SCOPED_TRACE(c.kind);
                CString entry;
                static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_RULE_KIND))->GetLBText(c.kind, entry);
                if (entry.Left(5) == u"-----")
                    continue;
                CTestScript::Select(d, IDC_SR_RULE_KIND, c.kind);
                EXPECT_EQ(Visible(d, IDC_SR_LAYER_NAME_LABEL), c.layerName);
                EXPECT_EQ(Visible(d, IDC_SR_LAYER_NAME), c.layerName);
                if (c.layerName) {
                    EXPECT_EQ(ClientRectOf(d, IDC_SR_LAYER_NAME_LABEL).TopLeft(), c.label);
                }
                EXPECT_EQ(Visible(d, IDC_SR_FEATURES), c.features[mode]);
                EXPECT_EQ(Visible(d, IDC_SR_FEATURES_TEXT), c.features[mode]);
                if (c.features[mode]) {
                    EXPECT_EQ(ClientRectOf(d, IDC_SR_FEATURES), CRect(5, 114, 76, 136));
                    EXPECT_EQ(ClientRectOf(d, IDC_SR_FEATURES_TEXT), CRect(81, 114, 556, 177));
                    EXPECT_TRUE(d.GetDlgItem(IDC_SR_FEATURES)->IsWindowEnabled());
                }
            }
            CTestScript::Select(d, IDC_SR_RULE_KIND, D::Simple);
            EXPECT_FALSE(Visible(d, IDC_SR_LAYER_NAME_LABEL));
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// The general features of a Suppletive Forms rule live in its Parsing: the
// box describes them on opening, and what the Features button picks is
// what OK stores.
TEST_F(SpelloutRuleLayoutsTest, ASuppletiveRulesFeaturesAreShownAndSavedInItsParsing)
{
    OpenWithCommand(0);
    SpelloutRuleRecord rule = Stored(1, 1, u"Number", 2);
    const CString plural = rule.RulesParsing;
    ASSERT_FALSE(m_doc->DescribeFeatureCodes(1, plural, CString()).IsEmpty());
    SpelloutLayer forms;
    forms.TriggerEntryId = u"17";
    forms.RowLabels = {u"Forms@"};
    forms.HeadingWidth = 140;
    forms.ColumnLabels = {u"Plural@"};
    forms.ColumnWidths = {100};
    forms.Cells = {u"children"};
    const SpelloutLayerFields layers =
        JoinSpelloutLayers(SpelloutLayerKind::Suppletive, {{forms.Write(SpelloutLayerKind::Suppletive), u"", u"~$~"}});
    rule.Kind = D::SuppletiveForms;
    rule.Modification = 3;
    rule.Parsing = plural;
    rule.TargetWord = u"17,";
    rule.GrammarTopics = u"|1|";
    rule.RulesParsing = layers.RulesParsing;
    rule.TableComments = layers.TableComments;
    ASSERT_TRUE(rule.Save(*m_doc, 1));
    RunEditor(1, 1, 1, 2, [&](D& d) {
        EXPECT_EQ(Text(d, IDC_SR_FEATURES_TEXT), m_doc->DescribeFeatureCodes(1, plural, CString()));
        m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
            picker.FeatureText.Empty();
            picker.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_FEATURES);
        EXPECT_EQ(Text(d, IDC_SR_FEATURES_TEXT), CString());
        CTestScript::Click(d, IDOK);
    });
    const SpelloutRuleRecord saved = Stored(1, 1, u"Number", 2);
    EXPECT_EQ(saved.Parsing, CString());
    EXPECT_EQ(saved.RulesParsing, layers.RulesParsing);
}


// The controls a window shows (group boxes too), by id, in its client area.
std::map<int, CRect> ShownRects(CWnd& dlg)
{
    std::map<int, CRect> rects;
    QWidget* root = dlg.GetWidget();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        CWnd* control = CWnd::FromWidget(w);
        const bool group = qobject_cast<QGroupBox*>(w) && control && w->isVisibleTo(root);
        if (!group && !layout_fits::IsShownControl(w, root))
            continue;
        const QPoint at = w->mapTo(root, QPoint(0, 0));
        rects[control->GetDlgCtrlID()] = CRect(at.x(), at.y(), at.x() + w->width(), at.y() + w->height());
    }
    return rects;
}

std::vector<std::string> Describe(const std::map<int, CRect>& rects)
{
    std::vector<std::string> lines;
    for (const auto& [id, r] : rects)
        lines.push_back(std::to_string(id) + " " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                        std::to_string(r.Width()) + "x" + std::to_string(r.Height()));
    return lines;
}

// A stored rule of each kind, opened from the grammar tree, is laid out as
// a new rule switched to that kind: the same controls at the same places,
// each inside the window, the window inside the screen.
TEST_F(SpelloutRuleLayoutsTest, EachKindHasOneLayoutHoweverTheRuleIsOpened)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    const SpelloutRuleRecord plural = Stored(1, 1, u"Number", 2);
    const auto layered = [](SpelloutLayerKind kind, SpelloutLayer layer) {
        return JoinSpelloutLayers(kind, {{layer.Write(kind), kind == SpelloutLayerKind::Table
                                                                  ? JoinCellComments({CString()})
                                                                  : CString(),
                                             u"~$~"}});
    };
    SpelloutLayer table;
    table.Name = u"Forms";
    table.RowLabels = {CString()};
    table.HeadingWidth = 140;
    table.ColumnLabels = {u"General Form@"};
    table.ColumnWidths = {100};
    table.Cells = {CString()};
    SpelloutLayer phrase = table;
    phrase.HeadingWidth = 200;
    phrase.RowLabels = {u"@"};
    phrase.ColumnLabels = {u"Lexical Form@", u"Nouns@"};
    phrase.ColumnWidths = {150, 150};
    phrase.Cells = {CString(), CString()};
    SpelloutLayer suppletive;
    suppletive.TriggerEntryId = u"17";
    suppletive.RowLabels = {u"Forms@"};
    suppletive.HeadingWidth = 140;
    suppletive.ColumnLabels = {u"Plural@"};
    suppletive.ColumnWidths = {100};
    suppletive.Cells = {u"children"};
    MorphophonemicChange change;
    change.Category = 1;
    change.AffixTags = u"Plural";
    change.AffixChange = change.AffixAlphabetic = change.StemAlphabetic = 1;
    change.AffixInText = u"s";
    change.AffixOutText = u"z";
    MorphophonemicChange::Result changed;
    m_script.AnswerMessageBox(
        u"You haven't specified any characters for the stem.  Do you want this rule to apply to all stems?", IDYES);
    ASSERT_TRUE(change.Check([](const CString&) { return 1; }, changed));

    const auto stored = [&](int kind, const char16_t* name) {
        SpelloutRuleRecord r = plural;
        r.Position = -1;
        r.RulesName = CString(u"  ") + name;
        r.Kind = kind;
        r.Modification = D::Prefix;
        r.Morpheme = u"ka";
        r.Parsing = u"PL";
        r.TargetWord.Empty();
        SpelloutLayerFields fields;
        switch (kind) {
        case D::Morphophonemic:
            r.RulesParsing = changed.RulesParsing;
            r.Morpheme = changed.Morpheme;
            r.Parsing = changed.Parsing;
            r.InfixPlaceHolder.Empty();
            break;
        case D::Table: fields = layered(SpelloutLayerKind::Table, table); break;
        case D::PhraseBuilder:
            fields = layered(SpelloutLayerKind::PhraseBuilder, phrase);
            r.Morpheme = u"0";
            break;
        case D::SuppletiveForms:
            fields = layered(SpelloutLayerKind::Suppletive, suppletive);
            r.Modification = D::NewTranslation;
            r.TargetWord = u"17,";
            break;
        default: break;
        }
        if (!fields.RulesParsing.IsEmpty()) {
            r.RulesParsing = fields.RulesParsing;
            r.TableComments = fields.TableComments;
        }
        return r;
    };
    const struct {
        int kind;
        const char16_t* name;
    } kinds[] = {
        {D::Simple, u"Simple layout"},
        {D::Morphophonemic, u"Morphophonemic layout"},
        {D::LexicalFormSelection, u"Lexical Form Selection layout"},
        {D::Table, u"Table layout"},
        {D::PhraseBuilder, u"Phrase Builder layout"},
        {D::SuppletiveForms, u"Suppletive Forms layout"},
    };
    for (const auto& k : kinds)
        ASSERT_TRUE(stored(k.kind, k.name).Save(*m_doc, 1));

    HTREEITEM spellout = Child(Tree(), Synthesis(), u"Spellout Rules");
    Expand(spellout);
    HTREEITEM nouns = Child(Tree(), spellout, u"Nouns");
    Expand(nouns);
    HTREEITEM number = Child(Tree(), nouns, u"Number");
    ASSERT_NE(number, nullptr);
    Expand(number);
    const auto editor = [this] { return EditorIn(View()->ToolWindow(OpenerWindow::SpelloutRule)); };
    for (const auto& k : kinds) {
        SCOPED_TRACE(CString(k.name).ToUtf8());
        // Switched: a new rule of the group.
        Tree().SelectItem(nullptr);
        DoubleClick(number);
        D* d = editor();
        ASSERT_NE(d, nullptr);
        CTestScript::Select(*d, IDC_SR_RULE_KIND, k.kind);
        const std::map<int, CRect> switched = ShownRects(*d);
        CRect switchedWindow;
        d->GetWindowRect(&switchedWindow);
        EXPECT_EQ(LayoutProblems(*d), std::vector<std::string>{}) << "switched";
        EXPECT_EQ(ControlsOnGroupBorders(*d), std::vector<std::string>{}) << "switched";
        CTestScript::Click(*d, IDCANCEL);
        ASSERT_EQ(editor(), nullptr);

        // Stored: the rule of that kind.
        HTREEITEM rule = nullptr;
        for (HTREEITEM c = Tree().GetChildItem(number); c && !rule; c = Tree().GetNextSiblingItem(c))
            if (Tree().GetItemText(c).Find(k.name) >= 0)
                rule = c;
        ASSERT_NE(rule, nullptr);
        DoubleClick(rule);
        d = editor();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->RuleKind, k.kind);
        EXPECT_EQ(Describe(ShownRects(*d)), Describe(switched));
        CRect window;
        d->GetWindowRect(&window);
        EXPECT_EQ(window.Size(), switchedWindow.Size());
        EXPECT_EQ(LayoutProblems(*d), std::vector<std::string>{}) << "stored";
        EXPECT_EQ(ControlsOnGroupBorders(*d), std::vector<std::string>{}) << "stored";
        EXPECT_EQ(CaptionsThatDoNotFit(*d), std::vector<std::string>{}) << "stored";
        Screenshot(*d, (CString(u"stored-") + k.name).ToUtf8().c_str());
        CTestScript::Click(*d, IDCANCEL);
        ASSERT_EQ(editor(), nullptr);
    }
}

// On a small screen a person who goes through every kind, the widest
// (Phrase Builder) among them, and back, reads every caption and value of
// each kind whole, as each kind would open on its own.
TEST_F(SpelloutRuleLayoutsTest, EveryKindReadsWholeOnASmallScreenWhateverKindCameBefore)
{
    OpenWithCommand(0);
    struct Restore {
        ~Restore() { AfxSetMonitorSize(1024, 768); }
    } restore;
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        AfxSetMonitorSize(width, height);
        SCOPED_TRACE(width);
        RunEditor(1, 1, 1, 0, [&](D& d) {
            for (int kind : {D::LexicalFormSelection, D::Table, D::PhraseBuilder, D::SuppletiveForms,
                     D::Morphophonemic, D::Simple, D::PhraseBuilder, D::Morphophonemic}) {
                SCOPED_TRACE(kind);
                CString entry;
                static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_RULE_KIND))->GetLBText(kind, entry);
                if (entry.Left(5) == u"-----")
                    continue;
                CTestScript::Select(d, IDC_SR_RULE_KIND, kind);
                QApplication::processEvents();
                for (const std::string& cut : WhatControlsShowCut(d))
                    ADD_FAILURE() << cut;
                for (const std::string& problem : LayoutProblems(d, width, height))
                    ADD_FAILURE() << problem;
            }
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
