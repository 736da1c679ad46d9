// The "Spellout Rule" editor opened as a linguist opens it: from the
// development view's grammar tree, from the Lexical Rules dialog and through
// the opener table, on the demo project's rules and on a rule of every kind;
// what it shows, what OK stores and what the generator then makes.
#include <gtest/gtest.h>

#include <tuple>

#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>

#include "docshared/NewWordDlg.h"
#include "docshared/PromptDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "docshared/TesselUtils.h"
#include "editors/AffixHopping/SpelloutRuleStructureDlg.h"
#include "editors/Frame/RuleEditorIds.h"
#include "editors/Spellout/SpelloutResources.h"
#include "editors/Spellout/SpelloutRuleDlg.h"
#include "generator/ExecuteRules.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/CellInk.h"
#include "tests/support/LexiconWindowsRegistered.h"
#include "lexicon/SelectTargetWordDlg.h"
#include "tests/support/DemoVerse.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "views/Development/DevelopmentResources.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "views/LexicalRules/LexicalRulesIds.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CSpelloutRuleDlg;

class SpelloutRuleDlgTest : public GrammarTreeTest {
protected:
    void SetUp() override
    {
        RegisterGenerateTextResources();
        RegisterDevelopmentResources();
        GrammarTreeTest::SetUp();
    }
    void TearDown() override
    {
        if (m_lexicalRules && m_lexicalRules->GetSafeHwnd())
            m_lexicalRules->DestroyWindow();
        m_lexicalRules.reset();
        GrammarTreeTest::TearDown();
    }

    // A child whose text holds the words.
    HTREEITEM ChildHolding(HTREEITEM parent, const CString& words)
    {
        for (HTREEITEM c = Tree().GetChildItem(parent); c; c = Tree().GetNextSiblingItem(c))
            if (Tree().GetItemText(c).Find(words) >= 0)
                return c;
        return nullptr;
    }
    // The spellout rules of a category and group in the grammar tree, opened.
    HTREEITEM SpelloutGroup(const CString& category, const CString& group)
    {
        HTREEITEM spellout = Child(Tree(), Synthesis(), u"Spellout Rules");
        if (!spellout)
            return nullptr;
        Expand(spellout);
        HTREEITEM words = Child(Tree(), spellout, category);
        if (!words)
            return nullptr;
        Expand(words);
        HTREEITEM item = ChildHolding(words, group);
        if (item)
            Expand(item);
        return item;
    }
    // The modeless editor the view opened.
    D* ViewEditor()
    {
        QApplication::processEvents();
        auto& slot = View()->ToolWindow(OpenerWindow::SpelloutRule);
        return slot && slot->HasWindow() ? dynamic_cast<D*>(slot->Window()) : nullptr;
    }

    // One verse of the demo passage as the Generate Text view makes it.
    CString Generate(int verse)
    {
        return GenerateDemoVerse(*m_doc, m_callbacks, verse);
    }

    // The demo's second plural rule as a Table of one row, one cell per
    // column (each 100 wide), without cell comments: one such layer for each
    // layer comment given.
    SpelloutRuleRecord DemoRuleAsTable(const CString& name, const std::vector<CString>& columns,
                                       const std::vector<CString>& cells,
                                       const std::vector<CString>& layerComments = {u"~$~"})
    {
        SpelloutRuleRecord rule = Stored(1, 1, u"Number", 2);
        SpelloutLayer table;
        table.Name = name;
        table.General = rule.RulesParsing;
        table.RowLabels = {u"@"};
        table.HeadingWidth = 140;
        table.ColumnLabels = columns;
        table.ColumnWidths.assign(columns.size(), 100);
        table.Cells = cells;
        CString comments;
        for (size_t i = 0; i < cells.size(); ++i)
            comments += u"^";
        rule.Kind = D::Table;
        rule.Parsing = u"Plural";
        std::vector<StoredSpelloutLayer> layers;
        for (const CString& comment : layerComments)
            layers.push_back({table.Write(SpelloutLayerKind::Table), comments, comment});
        const SpelloutLayerFields fields = JoinSpelloutLayers(SpelloutLayerKind::Table, layers);
        rule.RulesParsing = fields.RulesParsing;
        rule.TableComments = fields.TableComments;
        return rule;
    }
    SpelloutRuleRecord Stored(int mode, int category, const CString& group, int rule)
    {
        SpelloutRuleRecord r;
        EXPECT_GE(r.Load(*m_doc, mode, category, group, rule), 0);
        return r;
    }

    // The fields of a row, readable in a failure.
    static std::vector<std::string> Fields(const SpelloutRuleRecord& r)
    {
        std::vector<std::string> f;
        for (const CString* s : {&r.GroupName, &r.RulesName, &r.RulesParsing, &r.BaseForm, &r.Morpheme, &r.Parsing,
                 &r.Comment, &r.InfixPlaceHolder, &r.TargetWord, &r.CommentFonts, &r.TableComments, &r.NameFonts,
                 &r.GrammarTopics, &r.InputStructures, &r.OutputStructures})
            f.push_back(s->ToUtf8());
        f.push_back(std::to_string(r.Kind) + "/" + std::to_string(r.Modification) + "/" + std::to_string(r.Status));
        return f;
    }
    static CString Text(CWnd& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    static CString BoxText(CRichEdit3Ctrl& box)
    {
        CString text;
        box.GetText(text, 1200);
        return text;
    }
    static CString Selected(CWnd& dlg, int id)
    {
        auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(id));
        CString text;
        if (combo->GetCurSel() >= 0)
            combo->GetLBText(combo->GetCurSel(), text);
        return text;
    }
    static bool Visible(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }
    static void Screenshot(CWnd& dlg, const char* name)
    {
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            dlg, CTestEnvironment::OutputFolder() + u"/editors/spellout/" + CString::FromUtf8(name) + u".png"));
    }

    // The editor run modally through the opener table on a rule.
    INT_PTR RunEditor(int mode, int category, int group, int rule, std::function<void(D&)> handler,
                      const CString& language = CString())
    {
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = mode;
        in.category = category;
        in.group = group;
        in.rule = rule;
        in.language = language;
        m_script.OnDialogOnce<D>([handler](D& d) {
            d.UpdateWindow();
            AfxPumpMessages();
            handler(d);
        });
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::SpelloutRule, in, out, nullptr);
    }

    // A cell typed as a person types it: a click on the cell, then its
    // prompts (the morpheme, and the gloss when one is asked for). A choice
    // cell takes its value from the grid's own list.
    void TypeCell(CDatatbl& grid, long row, long column, const char* text)
    {
        const CString typed = CString::FromUtf8(text);
        if (!grid.GetGrid()->GetColumnChoiceList(column).IsEmpty()) {
            CGridDriver(grid).Click(row, column);
            grid.GetGrid()->BeginEdit();
            auto* list = qobject_cast<QComboBox*>(DataGridEditor(*grid.GetGrid()));
            ASSERT_NE(list, nullptr);
            const int at = list->findText(QString::fromUtf8(text), Qt::MatchExactly);
            ASSERT_GE(at, 0) << text;
            list->setCurrentIndex(at);
            CGridDriver(grid).Key(Qt::Key_Return);
            return;
        }
        const int open = typed.Find(u" (");
        const CString morpheme = open > 0 ? typed.Left(open) : typed;
        const CString gloss = open > 0 ? typed.Mid(open + 2, typed.GetLength() - open - 3) : CString();
        m_prompts.clear();
        m_script.OnDialog<CNewWordDlg>([this, morpheme, gloss](CNewWordDlg& p) {
            m_prompts.push_back({p.Mode, p.Text});
            p.Text = p.Mode == 48 ? gloss : morpheme;
            p.EndDialog(IDOK);
        });
        CGridDriver(grid).Click(row, column);
    }
    // Add Row of a Phrase Builder layer: its name, then its structures in
    // "Specify a Structure" (null: that dialog cancelled).
    void AddPhraseBuilderRow(D& d, const char* name, const char* structures)
    {
        m_script.OnDialogOnce<CNewWordDlg>([name](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 38);
            p.Text = CString::FromUtf8(name);
            p.EndDialog(IDOK);
        });
        m_script.OnDialogOnce<CSpelloutRuleStructureDlg>([structures](CSpelloutRuleStructureDlg& s) {
            EXPECT_EQ(s.DialogMode, 1);
            if (!structures) {
                s.EndDialog(IDCANCEL);
                return;
            }
            s.InputStructures = CString::FromUtf8(structures);
            s.OutputStructures.Empty();
            s.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_ADD_ROW);
    }
    // Rule 2 of "Number" stored as a Table rule of one-column layers, each
    // with these rows and cells.
    BOOL StoreTableLayers(const std::vector<CString>& names, const std::vector<CString>& rows,
                          const std::vector<CString>& cells)
    {
        SpelloutRuleRecord rule = Stored(1, 1, u"Number", 2);
        std::vector<StoredSpelloutLayer> layers;
        for (const CString& name : names) {
            SpelloutLayer table;
            table.Name = name;
            table.General = rule.RulesParsing;
            table.RowLabels = rows;
            table.HeadingWidth = 140;
            table.ColumnLabels = {u"General Form@"};
            table.ColumnWidths = {100};
            table.Cells = cells;
            CString comments;
            for (std::size_t r = 0; r < rows.size(); ++r)
                comments += u"^";
            layers.push_back({table.Write(SpelloutLayerKind::Table), comments, u"~$~"});
        }
        const SpelloutLayerFields fields = JoinSpelloutLayers(SpelloutLayerKind::Table, layers);
        rule.Kind = D::Table;
        rule.RulesParsing = fields.RulesParsing;
        rule.TableComments = fields.TableComments;
        return rule.Save(*m_doc, 1);
    }
    // Table rows added with Add Row, named "Row 1" on.
    void AddTableRows(D& d, int count)
    {
        for (int i = 1; i <= count; ++i) {
            m_script.OnDialogOnce<CWordFeaturesDlg>([i](CWordFeaturesDlg& picker) {
                picker.ItemName = FormatText(u"Row %d", i);
                picker.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_SR_ADD_ROW);
        }
    }
    // The prompts the last typed cell showed: mode and the text offered.
    std::vector<std::pair<int, CString>> m_prompts;
    static CString Cell(CDatatbl& grid, long row, long column)
    {
        return grid.GetGrid()->GetCellValue(row, column);
    }

    // The Lexical Rules dialog as the development view embeds it.
    CLexicalRulesDlg& OpenLexicalRules(int mode, int category)
    {
        m_lexicalRules = std::make_unique<CLexicalRulesDlg>(static_cast<CFormView*>(nullptr));
        m_lexicalRules->m_pDoc = m_doc.get();
        m_lexicalRules->m_nMode = mode;
        m_lexicalRules->m_nCategory = category;
        EXPECT_TRUE(m_lexicalRules->Create());
        QApplication::processEvents();
        return *m_lexicalRules;
    }
    HTREEITEM RuleTreeChild(HTREEITEM parent, const CString& words)
    {
        CTreeCtrl& tree = m_lexicalRules->m_RuleTree;
        for (HTREEITEM c = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); c; c = tree.GetNextSiblingItem(c))
            if (tree.GetItemText(c).Find(words) >= 0)
                return c;
        return nullptr;
    }
    D* LexicalRulesEditor()
    {
        QApplication::processEvents();
        auto& slot = m_lexicalRules->m_pSpelloutRuleDlg;
        return slot && slot->HasWindow() ? dynamic_cast<D*>(slot->Window()) : nullptr;
    }

    CRecordingCallbacks m_callbacks;
    std::unique_ptr<CLexicalRulesDlg> m_lexicalRules;
};

TEST_F(SpelloutRuleDlgTest, TheGrammarTreeOpensTheDemoPluralRuleAndItsSavedSuffixFormsTheVerse)
{
    ASSERT_NE(OpenTree(), nullptr);
    EXPECT_EQ(Generate(4), CString(u"The sons married Moabite women."));
    HTREEITEM number = SpelloutGroup(u"Nouns", u"Number");
    ASSERT_NE(number, nullptr);
    HTREEITEM rule = ChildHolding(number, u"Regular plurals");
    ASSERT_NE(rule, nullptr);
    DoubleClick(rule);
    D* dlg = ViewEditor();
    ASSERT_NE(dlg, nullptr);

    CString title;
    dlg->GetWindowText(title);
    EXPECT_EQ(title, CString(u"Spellout Rule"));
    EXPECT_EQ(Text(*dlg, IDC_RULE_CATEGORY), CString(u"Nouns"));
    EXPECT_EQ(Text(*dlg, IDC_RULE_GROUP), CString(u"Number"));
    EXPECT_EQ(BoxText(dlg->NameBox), CString(u"  Regular plurals: -s"));
    EXPECT_EQ(Selected(*dlg, IDC_SR_RULE_KIND), CString(u"Simple"));
    EXPECT_EQ(Selected(*dlg, IDC_SR_MODIFICATION_KIND), CString(u"Suffix"));
    EXPECT_EQ(Selected(*dlg, IDC_SR_BASE_FORM), CString(u"Current entry"));
    EXPECT_EQ(Text(*dlg, IDC_SR_AFFIX_LABEL), CString(u"Suffix:"));
    EXPECT_EQ(Text(*dlg, IDC_SR_TAG_LABEL), CString(u"Suffix's Tag:"));
    EXPECT_EQ(Text(*dlg, IDC_SR_TAG), CString(u"Plural"));
    EXPECT_EQ(BoxText(dlg->AffixTextEdit), CString(u"s"));
    EXPECT_TRUE(dlg->AffixTextEdit.IsWindowVisible());
    EXPECT_NE(dlg->AffixTextEdit.GetDlgCtrlID(), dlg->HoverTipEdit.GetDlgCtrlID());
    EXPECT_TRUE(dlg->IsDlgButtonChecked(IDC_RULE_STATUS));
    EXPECT_FALSE(Visible(*dlg, IDC_SR_TABLE_GRID));
    EXPECT_FALSE(Visible(*dlg, IDC_SR_MORPHEME_TYPE));
    EXPECT_EQ(dlg->SendMessage(WM_HELPHITTEST, 0, 0), 0x200BC);
    EXPECT_TRUE(dlg->GetDlgItem(IDC_SR_STRUCTURES)->IsWindowEnabled());
    EXPECT_TRUE(dlg->GetDlgItem(IDC_SR_TRIGGER_WORD)->IsWindowEnabled());
    Screenshot(*dlg, "simple-suffix");

    // A suffix of blanks is no suffix: refused, and the editor stays.
    dlg->AffixTextEdit.SetTextEx(u"   ", 1200, ST_DEFAULT);
    m_script.AnswerMessageBox(u"You must enter the suffix for this rule.", IDOK);
    CTestScript::Click(*dlg, IDOK);
    ASSERT_EQ(ViewEditor(), dlg);
    EXPECT_EQ(Stored(1, 1, u"Number", 2).Morpheme, CString(u"s"));

    dlg->AffixTextEdit.SetTextEx(u"es", 1200, ST_DEFAULT);
    m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& d) { d.EndDialog(IDCANCEL); });  // no topics now
    CTestScript::Click(*dlg, IDOK);
    EXPECT_EQ(ViewEditor(), nullptr) << "the view destroys the saved editor";
    const SpelloutRuleRecord saved = Stored(1, 1, u"Number", 2);
    EXPECT_EQ(saved.Morpheme, CString(u"es"));
    EXPECT_EQ(saved.Parsing, CString(u"Plural"));
    EXPECT_EQ(saved.RulesName, CString(u"  Regular plurals: -s"));
    EXPECT_EQ(saved.BaseForm, CString(u"Current entry"));
    EXPECT_EQ(saved.Modification, 1);
    EXPECT_EQ(Tree().GetItemText(rule), CString(u"2. Simple:  Regular plurals: -s"));
    EXPECT_EQ(Generate(4), CString(u"The sones married Moabite women."));
}

TEST_F(SpelloutRuleDlgTest, ANewRuleOfAGroupStartsAsASimplePrefixAndOkAddsIt)
{
    ASSERT_NE(OpenTree(), nullptr);
    HTREEITEM articles = SpelloutGroup(u"Nouns", u"Articles");
    ASSERT_NE(articles, nullptr);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Articles", TRUE, CString());
    DoubleClick(articles);
    D* dlg = ViewEditor();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Selected(*dlg, IDC_SR_RULE_KIND), CString(u"Simple"));
    EXPECT_EQ(Selected(*dlg, IDC_SR_MODIFICATION_KIND), CString(u"Prefix"));
    EXPECT_EQ(BoxText(dlg->NameBox), CString(u"  "));
    EXPECT_TRUE(dlg->IsDlgButtonChecked(IDC_RULE_STATUS));
    // The dashed kinds are refused and the list keeps its choice.
    EXPECT_EQ(CTestScript::ComboEntries(*dlg, IDC_SR_RULE_KIND),
              (std::vector<CString>{u"Simple", u"Morphophonemic", u"Lexical Form Selection", u"Table",
                  u"Phrase Builder", u"Suppletive Forms"}));

    dlg->NameBox.SetTextEx(u"  Plural prefix", 1200, ST_DEFAULT);
    dlg->AffixTextEdit.SetTextEx(u"ma", 1200, ST_DEFAULT);
    CComboBox& tag = *static_cast<CComboBox*>(dlg->GetDlgItem(IDC_SR_TAG));
    tag.SetWindowText(u"PL");
    m_script.AnswerMessageBox(u"You haven't specified any features for this rule.  Do you want this rule to apply "
                              u"to every Noun that satisfies the structures?",
                              IDYES);
    m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& d) { d.EndDialog(IDCANCEL); });  // no topics now
    CTestScript::Click(*dlg, IDOK);
    EXPECT_EQ(ViewEditor(), nullptr);
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Articles", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Articles", before + 1);
    EXPECT_EQ(added.RulesName, CString(u"  Plural prefix"));
    EXPECT_EQ(added.Kind, 0);
    EXPECT_EQ(added.Modification, 0);
    EXPECT_EQ(added.Morpheme, CString(u"ma"));
    EXPECT_EQ(added.Parsing, CString(u"PL"));
    EXPECT_NE(ChildHolding(articles, u"Plural prefix"), nullptr);
}

// Every kind stored, opened through the opener table and saved with OK
// unchanged: the row reads back as it was, and the layout is the kind's.
TEST_F(SpelloutRuleDlgTest, EveryKindOpensWithItsLayoutAndOkKeepsItsRow)
{
    OpenWithCommand(0);
    auto rule = [](int kind, int modification, const CString& rulesParsing, const CString& morpheme,
                    const CString& parsing, const CString& targetWord, const CString& tableComments) {
        SpelloutRuleRecord r;
        r.Category = 1;
        r.GroupName = u"Number";
        r.Kind = kind;
        r.RulesName = u"  Rule";
        r.Modification = modification;
        r.RulesParsing = rulesParsing;
        r.BaseForm = kind == 1 ? u"Current entry" : u"Current entry";
        r.Morpheme = morpheme;
        r.Parsing = parsing;
        r.Comment = u"  ";
        r.TargetWord = targetWord;
        r.TableComments = tableComments;
        r.GrammarTopics = u"|1|";
        return r;
    };
    SpelloutLayer table;
    table.Name = u"Regular";
    table.General = u"P,";
    table.RowLabels = {u"Row@"};
    table.HeadingWidth = 140;
    table.ColumnLabels = {u"General Form@", u"Other@"};
    table.ColumnWidths = {100, 100};
    table.Cells = {u"es (PL)", u"en"};
    SpelloutLayer phrase;
    phrase.Name = u"Forms";
    phrase.RowLabels = {u"@"};
    phrase.HeadingWidth = 200;
    phrase.ColumnLabels = {u"Lexical Form@", u"Nouns@"};
    phrase.ColumnWidths = {150, 150};
    phrase.Cells = {u"Stem", u"child"};
    SpelloutLayer forms;
    forms.TriggerEntryId = u"17";
    forms.RowLabels = {u"Forms@"};
    forms.HeadingWidth = 200;
    forms.ColumnLabels = {u"Plural@"};
    forms.ColumnWidths = {200};
    forms.Cells = {u"children"};
    const auto layers = [](SpelloutLayerKind k, std::vector<SpelloutLayer> ls) {
        std::vector<StoredSpelloutLayer> stored;
        for (const SpelloutLayer& l : ls)
            stored.push_back({l.Write(k), k == SpelloutLayerKind::Table ? CString(u"^^") : CString(), u"~$~"});
        return JoinSpelloutLayers(k, stored);
    };
    const SpelloutLayerFields tables = layers(SpelloutLayerKind::Table, {table, table});
    SpelloutLayer formTable = table;
    formTable.Cells = {u"Stem", u"Stem"};
    const SpelloutLayerFields formTables = layers(SpelloutLayerKind::Table, {formTable});
    const SpelloutLayerFields phrases = layers(SpelloutLayerKind::PhraseBuilder, {phrase});
    const SpelloutLayerFields supplements = layers(SpelloutLayerKind::Suppletive, {forms});
    const struct {
        const char* name;
        SpelloutRuleRecord record;
        CString kindEntry;
        std::vector<int> shown, hidden;
    } cases[] = {
        {"morphophonemic", rule(1, 3, u"0000a|||||^^b|||||^", u"PL|", u"", u"", u""), u"Morphophonemic",
            {IDC_SR_MORPHEME_TYPE, IDC_SR_AFFIX_IN_CELLS, IDC_SR_AFFIX_LIST}, {IDC_SR_TAG, IDC_SR_BASE_FORM}},
        {"lexical-form-selection", rule(2, 0, u"P,,,,,,,,,,,,,,,,,,I,^^", u"", u"", u"", u""),
            u"Lexical Form Selection", {IDC_SR_FEATURES_TEXT, IDC_SR_BASE_FORM}, {IDC_SR_TAG, IDC_SR_TABLE_GRID}},
        {"table", rule(3, 1, tables.RulesParsing, u"", u"Plural", u"", tables.TableComments), u"Table",
            {IDC_SR_TABLE_GRID, IDC_SR_TABLE_COUNTER, IDC_SR_LAYER_NAME, IDC_SR_TAG},
            {IDC_SR_PHRASE_BUILDER_GRID, IDC_SR_FEATURES_TEXT}},
        {"phrase-builder", rule(4, 0, phrases.RulesParsing, u"0", u"", u"", phrases.TableComments),
            u"Phrase Builder", {IDC_SR_PHRASE_BUILDER_GRID, IDC_SR_OUTPUT_GROUP, IDC_SR_PB_COUNTER},
            {IDC_SR_TABLE_GRID, IDC_SR_MODIFICATION_KIND}},
        {"suppletive-forms", rule(5, 3, supplements.RulesParsing, u"", u"P,", u"17,", supplements.TableComments),
            u"Suppletive Forms", {IDC_SR_SUPPLETIVE_GRID, IDC_SR_SUPPLETIVE_COUNTER, IDC_SR_TRIGGER},
            {IDC_SR_LAYER_NAME, IDC_SR_TABLE_GRID}},
        {"table-selecting-lexical-forms", rule(3, 6, formTables.RulesParsing, u"", u"", u"", formTables.TableComments),
            u"Table", {IDC_SR_TABLE_GRID, IDC_SR_MODIFICATION_KIND}, {IDC_SR_TAG, IDC_SR_REDUPLICATION}},
        {"table-reduplicating", rule(3, 0, tables.RulesParsing, u"*01a|||||", u"Plural", u"", tables.TableComments),
            u"Table", {IDC_SR_TABLE_GRID}, {IDC_SR_AFFIX_TEXT}},
        {"simple-add-word-of-a-category", rule(0, 4, u"P,", u"17", u"Nouns^N-1", u"", u""), u"Simple",
            {IDC_SR_TAG}, {IDC_SR_TABLE_GRID}},
        {"simple-circumfix", rule(0, 5, u"P,", u"ka+na (PL)", u"PL", u"", u""), u"Simple",
            {IDC_SR_CIRCUMFIX_SUFFIX, IDC_SR_SUFFIX_LABEL, IDC_SR_TAG}, {IDC_SR_INFIX_LOCATION}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpelloutRuleRecord record = c.record;
        ASSERT_TRUE(record.Save(*m_doc, 1));
        const int n = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
        const SpelloutRuleRecord before = Stored(1, 1, u"Number", n);
        const INT_PTR answer = RunEditor(1, 1, 1, n, [&](D& d) {
            EXPECT_EQ(Selected(d, IDC_SR_RULE_KIND), c.kindEntry);
            for (int id : c.shown)
                EXPECT_TRUE(Visible(d, id)) << id;
            for (int id : c.hidden)
                EXPECT_FALSE(Visible(d, id)) << id;
            Screenshot(d, c.name);
            CTestScript::Click(d, IDOK);
        });
        // Confirmed as it was shown: nothing is written, nothing counts as edited.
        EXPECT_EQ(answer, IDCANCEL);
        SpelloutRuleRecord after = Stored(1, 1, u"Number", n);
        EXPECT_EQ(Fields(after), Fields(before));
    }
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
}

TEST_F(SpelloutRuleDlgTest, TheLexicalRulesDialogOpensAFormsSuppletiveRuleWhoseLayersAreWalkedAndSaved)
{
    OpenWithCommand(0);
    CLexicalRulesDlg& rules = OpenLexicalRules(1, 1);
    HTREEITEM plural = RuleTreeChild(RuleTreeChild(nullptr, u"Noun Forms"), u"Plural");
    ASSERT_NE(plural, nullptr);
    HTREEITEM suppletive = RuleTreeChild(plural, u"Suppletive Forms");
    ASSERT_NE(suppletive, nullptr);
    rules.m_RuleTree.SelectItem(suppletive);
    NMHDR hdr{};
    LRESULT result = 0;
    rules.OnDblclkRuleTree(&hdr, &result);
    D* dlg = LexicalRulesEditor();
    ASSERT_NE(dlg, nullptr);

    CString title;
    dlg->GetWindowText(title);
    EXPECT_EQ(title, CString(u"Lexical Spellout Rule"));
    EXPECT_EQ(Text(*dlg, IDC_RULE_GROUP_LABEL), CString(u"Form:"));
    EXPECT_EQ(Text(*dlg, IDC_RULE_GROUP), CString(u"Plural"));
    EXPECT_EQ(Selected(*dlg, IDC_SR_RULE_KIND), CString(u"Suppletive Forms"));
    EXPECT_FALSE(Visible(*dlg, IDC_SR_STRUCTURES)) << "lexical rules have no structures";
    EXPECT_FALSE(Visible(*dlg, IDC_SR_GLOSS));
    EXPECT_EQ(Text(*dlg, IDC_SR_SUPPLETIVE_COUNTER), CString(u"1/3"));
    EXPECT_EQ(Cell(dlg->SuppletiveGrid, 0, 0), CString(u"men"));
    const std::vector<CString> triggers = CTestScript::ComboEntries(*dlg, IDC_SR_TRIGGER);
    ASSERT_EQ(triggers.size(), 3u);
    // The word's lexicon position, ". " and the word.
    EXPECT_EQ(triggers[0].Mid(triggers[0].Find(u". ") + 2, 3), CString(u"man"));
    EXPECT_EQ(Selected(*dlg, IDC_SR_TRIGGER), triggers[0]) << "the shown layer's word";
    auto& spin = *static_cast<CSpinButtonCtrl*>(dlg->GetDlgItem(IDC_SR_SUPPLETIVE_SPIN));
    int lower = 0, upper = 0;
    spin.GetRange(lower, upper);
    EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(1, 3)) << "never a layer before the first or after the last";
    Screenshot(*dlg, "lexical-suppletive-forms");

    // The first layer edited, then the next one shown: the edit waits in its layer.
    TypeCell(dlg->SuppletiveGrid, 0, 0, "menfolk");
    spin.ClickUp();
    EXPECT_EQ(Text(*dlg, IDC_SR_SUPPLETIVE_COUNTER), CString(u"2/3"));
    EXPECT_EQ(Cell(dlg->SuppletiveGrid, 0, 0), CString(u"wives"));
    spin.ClickUp();
    spin.ClickUp();  // past the last: stays on it
    EXPECT_EQ(Text(*dlg, IDC_SR_SUPPLETIVE_COUNTER), CString(u"3/3"));
    // A separator typed into a cell is refused as it is typed; the cell keeps its form.
    const CString before = Cell(dlg->SuppletiveGrid, 0, 0);
    m_script.AnswerMessageBox(
        u"This text cannot hold \"|\", which the rule uses to separate its parts.  Please remove it.", IDOK);
    TypeCell(dlg->SuppletiveGrid, 0, 0, "wo|men");
    EXPECT_EQ(Cell(dlg->SuppletiveGrid, 0, 0), before);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    TypeCell(dlg->SuppletiveGrid, 0, 0, "womenfolk");
    m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& d) { d.EndDialog(IDCANCEL); });
    CTestScript::Click(*dlg, IDOK);
    EXPECT_EQ(LexicalRulesEditor(), nullptr);

    const SpelloutRuleRecord saved = Stored(0, 1, u"Plural", 2);
    EXPECT_EQ(saved.Kind, 5);
    EXPECT_EQ(saved.RulesParsing, CString(u"11>|<1|1|>|<2|200||menfolk|~!!~18>|<1|1|>|<2|200||wives|~!!~"
                                          u"19>|<1|1|>|<2|200||womenfolk|~!!~"));
    EXPECT_EQ(saved.Morpheme, CString());
    EXPECT_EQ(saved.Parsing, CString(u"11,18,19,")) << "kept as it was stored";
    EXPECT_EQ(saved.TargetWord, CString(u"11,18,19,")) << "the layers' own trigger words";
    EXPECT_EQ(saved.TableComments, CString(u"~$~~!!~~$~~!!~~$~~!!~"));
}

TEST_F(SpelloutRuleDlgTest, RefusalsAndFailedSavesKeepTheEditorOpenAndTheRowAsItWas)
{
    OpenWithCommand(0);
    const SpelloutRuleRecord before = Stored(1, 1, u"Number", 2);
    RunEditor(1, 1, 1, 2, [&](D& d) {
        // A dashed kind is refused, and the list goes back to the rule's kind.
        OpenerInputs none;
        d.RuleKind = 0;
        auto& kinds = *static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_RULE_KIND));
        kinds.DeleteString(2);
        kinds.InsertString(2, u"--------");
        m_script.AnswerMessageBox(u"The entry you selected is not valid.  Please select another entry.", IDOK);
        CTestScript::Select(d, IDC_SR_RULE_KIND, 2);
        EXPECT_EQ(Selected(d, IDC_SR_RULE_KIND), CString(u"Simple"));
        EXPECT_TRUE(d.AffixTextEdit.IsWindowVisible());

        // A name of blanks, then a tag with a bracket.
        d.NameBox.SetTextEx(u"  ", 1200, ST_DEFAULT);
        m_script.AnswerMessageBox(u"You must enter a name for this rule.", IDOK);
        CTestScript::Click(d, IDOK);
        d.NameBox.SetTextEx(u"  Regular plurals: -s", 1200, ST_DEFAULT);
        static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(u"Pl[u]ral");
        m_script.AnswerMessageBox(u"Square brackets ('[' and ']') cannot be used in the suffix's Tag.  Please change "
                                  u"the Tag so that it doesn't include square brackets.",
                                  IDOK);
        CTestScript::Click(d, IDOK);
        static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(u"Plural");

        // The row's RulesParsing past what the store takes: nothing is
        // written, and the editor stays for another try.
        CString huge;
        for (int i = 0; i < 20001; ++i)
            huge += u"P,,,,,,,,,";
        d.TableLayersText = huge;
        m_script.AnswerMessageBox(u"This rule is too large.  Please reduce it, and save it again.", IDOK);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible()) << "still open after the failed save";
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(Fields(Stored(1, 1, u"Number", 2)), Fields(before));
    EXPECT_EQ(m_script.MessageTexts().size(), 4u);
}

// What OK writes is checked as every editor checks it: a name longer than
// its field, text that is not valid Unicode and line breaks in one-line
// texts are refused with a message, and nothing reaches the store.
TEST_F(SpelloutRuleDlgTest, TextsTheStoreWouldRefuseAreRefusedBeforeAnythingIsWritten)
{
    OpenWithCommand(0);
    const SpelloutRuleRecord before = Stored(1, 1, u"Number", 2);
    CString longName = u"  ";
    for (int i = 0; i < 10000; ++i)
        longName += u"n";
    const CString loneSurrogate = CString(u"  note ") + CString(static_cast<char16_t>(0xD800));
    const struct {
        const char* what;
        CString name, comment, affix;
        const char16_t* message;
    } cases[] = {
        {"long name", longName, u"  ", u"s", u"A rule's name may hold at most 255 characters.  Please specify a "
                                             u"shorter name."},
        {"name on two lines", u"  Plural\r\nnouns", u"  ", u"s",
            u"A rule's name may not contain a line break.  Please specify a different name."},
        {"lone surrogate", u"  Plural", loneSurrogate, u"s",
            u"A comment may not contain a character that is not valid Unicode.  Please change the text."},
        {"affix on two lines", u"  Plural", u"  ", u"s\re",
            u"A morpheme may not contain a line break.  Please change the text."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_script.ClearMessages();
        RunEditor(1, 1, 1, 2, [&](D& d) {
            d.NameBox.SetTextEx(c.name, 1200, ST_DEFAULT);
            d.CommentBox.SetTextEx(c.comment, 1200, ST_DEFAULT);
            d.AffixTextEdit.SetTextEx(c.affix, 1200, ST_DEFAULT);
            m_script.AnswerMessageBox(c.message, IDOK);
            CTestScript::Click(d, IDOK);
            EXPECT_TRUE(d.IsWindowVisible());
            CTestScript::Click(d, IDCANCEL);
        });
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{c.message});
    }
    EXPECT_EQ(Fields(Stored(1, 1, u"Number", 2)), Fields(before));
}

// The tag list is sorted, and a lexical rule's list offers the tags of the
// lexical rules, not those of the spellout rules.
TEST_F(SpelloutRuleDlgTest, TheTagListIsSortedAndOffersTheTagsOfTheRulesOwnTable)
{
    OpenWithCommand(0);
    ASSERT_TRUE(m_doc->SaveLexicalRule(-1, 1, u"Plural", 0, u"  Tagged", 0, u"", u"Stem", u"ma", u"zeta", u"  ",
                                       TRUE, u"", u"", u"", u"", u"", u"|1|"));
    ASSERT_TRUE(m_doc->SaveLexicalRule(-1, 1, u"Plural", 0, u"  Tagged", 0, u"", u"Stem", u"na", u"Alpha", u"  ",
                                       TRUE, u"", u"", u"", u"", u"", u"|1|"));
    SpelloutRuleRecord spellout = Stored(1, 1, u"Number", 2);
    spellout.Position = -1;
    spellout.Modification = D::Prefix;
    spellout.Parsing = u"beta";
    ASSERT_TRUE(spellout.Save(*m_doc, 1));
    const auto lower = [](const CString& a, const CString& b) {
        return a.CompareNoCase(b) < 0;
    };
    const struct {
        int mode;
        std::vector<CString> offered, notOffered;
    } cases[] = {{0, {u"Alpha", u"zeta"}, {u"beta"}}, {1, {u"beta"}, {u"Alpha", u"zeta"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        RunEditor(c.mode, 1, 1, 0, [&](D& d) {
            const std::vector<CString> tags = CTestScript::ComboEntries(d, IDC_SR_TAG);
            EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end(), lower));
            for (const CString& tag : c.offered)
                EXPECT_NE(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag.ToUtf8();
            for (const CString& tag : c.notOffered)
                EXPECT_EQ(std::find(tags.begin(), tags.end(), tag), tags.end()) << tag.ToUtf8();
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// A lexical rule's features are described when it is opened as the
// features picker describes them: its codes are target features, after the
// source ones.
TEST_F(SpelloutRuleDlgTest, ALexicalRulesFeaturesAreDescribedAsThePickerDescribesThem)
{
    OpenWithCommand(0);
    ASSERT_NE(m_doc->GetStringProperty(8).Left(1), CString(u"1")) << "lexical noun rules pick target features";
    const int sourceFeatures = m_doc->GetFeatureCount(1, FALSE, CString());
    ASSERT_GE(sourceFeatures, 1);
    const CString codes = u"P,";
    CString shifted;
    for (int i = 0; i < sourceFeatures; ++i)
        shifted += u",";
    shifted += codes;
    ASSERT_NE(m_doc->DescribeFeatureCodes(1, shifted, CString()), m_doc->DescribeFeatureCodes(1, codes, CString()));
    ASSERT_TRUE(m_doc->SaveLexicalRule(-1, 1, u"Plural", 0, u"  Featured", 1, codes, u"Stem", u"en", u"PL", u"  ",
                                       TRUE, u"", u"", u"", u"", u"", u"|1|"));
    const int n = m_doc->GetLexicalRuleCount(1, u"Plural", CString());
    RunEditor(0, 1, 1, n, [&](D& d) {
        const CString opened = Text(d, IDC_SR_FEATURES_TEXT);
        EXPECT_EQ(opened, m_doc->DescribeFeatureCodes(1, shifted, CString()));
        m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
            EXPECT_EQ(picker.Mode, 1);
            picker.EndDialog(IDOK);  // the same codes back
        });
        CTestScript::Click(d, IDC_SR_FEATURES);
        EXPECT_EQ(Text(d, IDC_SR_FEATURES_TEXT), opened);
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SpelloutRuleDlgTest, AnotherProjectsRuleIsShownButNeverWritten)
{
    m_folder.CopyBuilt("English.mdb", "Other.mdb");
    OpenWithCommand(0);
    const SpelloutRuleRecord before = Stored(1, 1, u"Number", 2);
    {
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/Other.mdb");
        db.Connection().Execute(u"UPDATE Rules_Spellout SET Morpheme = 'z' WHERE RulesName = '  Regular plurals: -s'");
    }
    const INT_PTR answer = RunEditor(
        1, 1, 1, 2,
        [&](D& d) {
            CString title;
            d.GetWindowText(title);
            EXPECT_EQ(title, CString(u"Spellout Rule (Other, read only)"));
            EXPECT_EQ(BoxText(d.AffixTextEdit), CString(u"z"));
            d.AffixTextEdit.SetTextEx(u"zz", 1200, ST_DEFAULT);
            m_script.AnswerMessageBox(
                u"This rule belongs to the Other project.  It can be looked at here, but it is not saved.", IDOK);
            CTestScript::Click(d, IDOK);
        },
        u"Other");
    EXPECT_EQ(answer, IDCANCEL) << "closing without a save is no save";
    EXPECT_EQ(Fields(Stored(1, 1, u"Number", 2)), Fields(before));
    SpelloutRuleRecord other;
    ASSERT_GE(other.Load(*m_doc, 1, 1, u"Number", 2, u"Other"), 0);
    EXPECT_EQ(other.Morpheme, CString(u"z"));
}

// Enter and Escape typed in the name or comment box stay there: neither
// saves nor closes the editor, nor breaks the comment's line, and what was
// typed is kept. Over a Table cell's comment Escape gives the box the
// layer's comment back: the cell keeps what it had, and the first Cancel
// then only ends the cell's comment.
TEST_F(SpelloutRuleDlgTest, EnterAndEscapeInTheNameAndCommentBoxesNeitherSaveNorClose)
{
    OpenWithCommand(0);
    const SpelloutRuleRecord before = Stored(1, 1, u"Number", 2);
    EXPECT_EQ(RunEditor(1, 1, 1, 2,
                  [&](D& d) {
                      for (const auto& [id, box] : {std::pair{IDC_RULE_NAME, &d.NameBox},
                               std::pair{IDC_RULE_COMMENT, &d.CommentBox}}) {
                          for (const UINT key : {UINT(VK_RETURN), UINT(VK_ESCAPE)}) {
                              SCOPED_TRACE(testing::Message() << id << " key " << key);
                              CTestScript::Focus(d, id);
                              box->SetSel(-1, -1);
                              TypingInBoxes::Type(d, "xy");
                              const CString typed = BoxText(*box);
                              ASSERT_EQ(typed.Right(2), CString(u"xy"));
                              CTestScript::PressKey(d, key);
                              AfxPumpMessages();
                              ASSERT_FALSE(d.IsEnded());
                              EXPECT_TRUE(d.IsWindowVisible());
                              EXPECT_EQ(BoxText(*box), typed);
                          }
                      }
                      CTestScript::Click(d, IDCANCEL);
                  }),
        IDCANCEL);
    EXPECT_EQ(Fields(Stored(1, 1, u"Number", 2)), Fields(before));

    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        d.CommentBox.SetTextEx(u"  layer note", 1200, ST_DEFAULT);
        CGridDriver(d.TableGrid).Click(0, 0, Qt::RightButton);
        ASSERT_TRUE(d.EditingCellComment());
        TypingInBoxes::Type(d, "dropped");
        CTestScript::PressKey(d, VK_ESCAPE);
        AfxPumpMessages();
        ASSERT_FALSE(d.IsEnded());
        EXPECT_EQ(BoxText(d.CommentBox), CString(u"  layer note"));
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDOK));
        EXPECT_EQ(d.TableLayers[0].CellComments.Find(u"dropped"), -1) << "the cell keeps what it had";
        EXPECT_TRUE(d.EditingCellComment());
        CTestScript::Click(d, IDCANCEL);
        EXPECT_FALSE(d.EditingCellComment());
        ASSERT_FALSE(d.IsEnded());
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
}

// A new modification kind starts without a tag: the first Prefix tag picked
// does not become the first Suffix tag by its place in the list, nor does a
// tag typed for the old kind stay. The same kind's list laid out for another
// rule kind keeps its tag.
TEST_F(SpelloutRuleDlgTest, ANewModificationKindStartsWithoutATag)
{
    OpenWithCommand(0);
    SpelloutRuleRecord prefix = Stored(1, 1, u"Number", 2);
    prefix.Position = -1;
    prefix.Modification = D::Prefix;
    prefix.Parsing = u"PFXB";
    ASSERT_TRUE(prefix.Save(*m_doc, 1));
    const auto shownTag = [](D& d) {
        CString tag;
        d.GetDlgItem(IDC_SR_TAG)->GetWindowText(tag);
        return tag;
    };
    RunEditor(1, 1, 1, 0, [&](D& d) {
        ASSERT_EQ(d.ModificationKind, D::Prefix);
        ASSERT_EQ(CTestScript::ComboEntries(d, IDC_SR_TAG).front(), CString(u"PFXB"));
        CTestScript::Select(d, IDC_SR_TAG, 0);
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        EXPECT_EQ(shownTag(d), CString(u"PFXB")) << "still a prefix";

        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Suffix);
        ASSERT_EQ(CTestScript::ComboEntries(d, IDC_SR_TAG).front(), CString(u"Plural"));
        EXPECT_EQ(shownTag(d), CString());
        EXPECT_EQ(d.ParsingText, CString());

        static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(u"SFX");
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Prefix);
        EXPECT_EQ(shownTag(d), CString());

        // Into Add Word too: the prefix's tag is not the word's, picked or
        // typed, in a Table rule or a Simple one.
        for (int ruleKind : {D::Table, D::Simple}) {
            SCOPED_TRACE(ruleKind);
            CTestScript::Select(d, IDC_SR_RULE_KIND, ruleKind);
            CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Prefix);
            CTestScript::Select(d, IDC_SR_TAG, 0);
            ASSERT_EQ(shownTag(d), CString(u"PFXB"));
            CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::AddWord);
            EXPECT_EQ(d.TagLabelText, CString(u"Word's Tag:"));
            EXPECT_EQ(shownTag(d), CString());
            CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Prefix);
            static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(u"PL");
            CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::AddWord);
            EXPECT_EQ(shownTag(d), CString());
            EXPECT_EQ(d.AddedWordCategory, 0);
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

// Another project's rule is shown in that project's target face: the
// target boxes, the name's runs and the cells of its layers, whatever face
// the open project types in.
TEST_F(SpelloutRuleDlgTest, AnotherProjectsRuleIsShownInItsOwnTargetFace)
{
    m_folder.CopyBuilt("English.mdb", "Other.mdb");
    OpenWithCommand(0);
    ASSERT_EQ(m_doc->GetTargetFontName(FALSE, CString()), CString(u"Arial"));
    SpelloutRuleRecord table = DemoRuleAsTable(u"Regular", {u"General Form@"}, {u"iiiiii"});
    {
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/Other.mdb");
        db.Connection().Execute(u"UPDATE Properties SET FontName = 'Courier New'");
        const CString sql = u"UPDATE Rules_Spellout SET RuleType = 3, NameFonts = '3,5', RulesParsing = '" +
                            table.RulesParsing + u"', TableComments = '" + table.TableComments +
                            u"' WHERE RulesName = '  Regular plurals: -s'";
        db.Connection().Execute(static_cast<LPCTSTR>(sql));
    }
    RunEditor(
        1, 1, 1, 2,
        [&](D& d) {
            ASSERT_EQ(d.RuleKind, D::Table);
            EXPECT_EQ(d.TargetFontName, CString(u"Courier New"));
            for (CRichEdit3Ctrl* box : {&d.AffixInTextEdit, &d.InfixLocationEdit, &d.AffixOutTextEdit,
                     &d.StemInTextEdit, &d.StemOutTextEdit, &d.CircumfixSuffixEdit, &d.AffixTextEdit}) {
                CHARFORMAT2 format;
                box->GetDefaultCharFormat(format);
                EXPECT_EQ(CString(format.szFaceName), CString(u"Courier New")) << box->GetDlgCtrlID();
            }
            d.NameBox.SetSel(4, 4);
            CHARFORMAT2 run;
            d.NameBox.GetSelectionCharFormat(run);
            EXPECT_EQ(CString(run.szFaceName), CString(u"Courier New"));

            // The cell's word is as wide as it is in their face, not in Arial.
            CDataGrid& grid = *d.TableGrid.GetGrid();
            float l = 0, t = 0, r = 0, b = 0;
            ASSERT_TRUE(grid.GetCellRect(0, 0, 0, &l, &t, &r, &b));
            const QImage shot = d.TableGrid.GetWidget()->grab().toImage();
            const int drawn =
                zarn_test::InkBounds(shot, QRect(QPoint(int(l) + 1, int(t) + 1), QPoint(int(r) - 2, int(b) - 2)))
                    .width();
            const auto alone = [](const char16_t* face) {
                CFont font;
                font.CreatePointFont(120, face);
                const QImage image = zarn_test::DrawnAlone(u"iiiiii", font, QSize(200, 40));
                return zarn_test::InkBounds(image, image.rect()).width();
            };
            EXPECT_NEAR(drawn, alone(u"Courier New"), 2);
            EXPECT_GT(alone(u"Courier New"), alone(u"Arial") + 10);
            CTestScript::Click(d, IDCANCEL);
        },
        u"Other");
}

// A tall target face at the starting row height (C059 at 14 points under
// the second font set): the Table layer draws "ŋ" whole, its descender
// below the foot of "n" and inside its cell.
TEST_F(SpelloutRuleDlgTest, ATableLayerDrawsATallTargetFaceWhole)
{
    OpenWithCommand(0);
    ASSERT_TRUE(m_doc->SetTargetFontName(u"C059", FALSE));
    ASSERT_TRUE(m_doc->SetTargetFontSize(14, FALSE));
    ASSERT_TRUE(m_doc->SetTargetTableRowHeight(21));
    SpelloutRuleRecord table = DemoRuleAsTable(u"Regular", {u"First@", u"Second@"}, {u"n", u"ŋ"});
    table.GrammarTopics = u"|1|";
    ASSERT_TRUE(table.Save(*m_doc, 1));
    RunEditor(1, 1, 1, 2, [&](D& d) {
        ASSERT_EQ(d.RuleKind, D::Table);
        CDataGrid& grid = *d.TableGrid.GetGrid();
        EXPECT_FLOAT_EQ(grid.GetRowHeight(0), 21.0f);
        ExpectDrawnAsTheSample(grid, 0, 1, u"C059", 14, u"ŋ");
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/editors/spellout-table-tall-face.png"));
        CTestScript::Click(d, IDCANCEL);
    });
}

// The demo's regular plural stored as a Table rule and as a Suppletive Forms
// rule of "son" (EntryID 17): a cell typed in the editor's grid and saved
// with OK is the word the generator makes.
TEST_F(SpelloutRuleDlgTest, ACellTypedInALayeredRuleIsTheGeneratedWord)
{
    OpenWithCommand(0);
    SpelloutRuleRecord rule = Stored(1, 1, u"Number", 2);
    const CString plural = rule.RulesParsing;
    SpelloutLayer table;
    table.Name = u"Regular";
    table.General = plural;
    table.RowLabels = {u"@"};
    table.HeadingWidth = 140;
    table.ColumnLabels = {u"General Form@"};
    table.ColumnWidths = {100};
    table.Cells = {u"es (PL)"};
    SpelloutLayer forms;
    forms.TriggerEntryId = u"17";
    forms.RowLabels = {u"Forms@"};
    forms.HeadingWidth = 140;
    forms.ColumnLabels = {u"Plural@"};
    forms.ColumnWidths = {100};
    forms.Cells = {u"children"};
    const struct {
        const char* name;
        int kind, modification;
        SpelloutLayerKind layerKind;
        SpelloutLayer layer;
        CString parsing, targetWord, before;
        const char* typed;
        CString after;
    } cases[] = {
        {"table", 3, 1, SpelloutLayerKind::Table, table, u"Plural", u"", u"The sones married Moabite women.", "en (PL)",
            u"The sonen married Moabite women."},
        {"suppletive", 5, 3, SpelloutLayerKind::Suppletive, forms, plural, u"17,",
            u"The children married Moabite women.", "kids", u"The kids married Moabite women."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rule.Kind = c.kind;
        rule.Modification = c.modification;
        rule.Parsing = c.parsing;
        rule.TargetWord = c.targetWord;
        rule.GrammarTopics = u"|1|";
        rule.RulesParsing = JoinSpelloutLayers(c.layerKind, {{c.layer.Write(c.layerKind),
                                                                 c.layerKind == SpelloutLayerKind::Table ? u"^" : u"",
                                                                 u"~$~"}})
                                .RulesParsing;
        ASSERT_TRUE(rule.Save(*m_doc, 1));
        EXPECT_EQ(Generate(4), c.before);
        EXPECT_EQ(RunEditor(1, 1, 1, 2,
                      [&](D& d) {
                          CDatatbl& grid = c.kind == 3 ? d.TableGrid : d.SuppletiveGrid;
                          TypeCell(grid, 0, 0, c.typed);
                          CTestScript::Click(d, IDOK);
                      }),
            IDOK);
        EXPECT_EQ(Generate(4), c.after);
    }
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
}

// Opened from the launch dialog's "Edit Lexical Rules", before the project's
// target font names are read, the editor has no target face: its target
// boxes ("Suffix:" and the others) are drawn in the dialog face, as they are
// for a project whose target font is Arial, and not in whatever face the
// machine's font configuration picks for an empty name.
TEST_F(SpelloutRuleDlgTest, WithoutATargetFaceTheTargetBoxesAreDrawnInTheDialogFace)
{
    OpenWithCommand(0);
    for (const CString& face : {CString(), CString(u"Arial")}) {
        SCOPED_TRACE("target font \"" + face.ToUtf8() + "\"");
        m_doc->FontName = face;
        RunEditor(0, 1, 1, 0, [&](D& d) {
            EXPECT_EQ(d.TargetFontName, face);
            for (CRichEdit3Ctrl* box : {&d.AffixTextEdit, &d.CircumfixSuffixEdit, &d.StemInTextEdit}) {
                auto* edit = qobject_cast<QTextEdit*>(box->GetWidget());
                ASSERT_NE(edit, nullptr);
                EXPECT_EQ(QFontInfo(edit->document()->defaultFont()).family(), QStringLiteral("Liberation Sans"))
                    << box->GetDlgCtrlID();
            }
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

TEST_F(SpelloutRuleDlgTest, TheTitleNamesTheRulesTable)
{
    OpenWithCommand(0);
    const struct {
        int mode, category;
        const char16_t* title;
    } cases[] = {
        {0, 1, u"Lexical Spellout Rule"},
        {1, 2, u"Spellout Rule"},
        {2, 1, u"Pronoun Spellout Rule"},
        {2, 2, u"Switch Reference Spellout Rule"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunEditor(c.mode, c.category, 1, 0,
                      [&](D& d) {
                          CString title;
                          d.GetWindowText(title);
                          EXPECT_EQ(title, CString(c.title));
                          EXPECT_EQ(Text(d, IDC_RULE_GROUP_LABEL), CString(c.mode == 0 ? u"Form:" : u"Group:"));
                          CTestScript::Click(d, IDCANCEL);
                      }),
            IDCANCEL);
    }
}

// A new noun rule through each modification kind: the labels and boxes
// each kind shows, and a reduplication code left in the affix box gone.
TEST_F(SpelloutRuleDlgTest, EachModificationKindShowsItsOwnBoxesAndLabels)
{
    OpenWithCommand(0);
    const struct {
        const char* name;
        const char16_t *affixLabel, *tagLabel;
        bool affix, suffix, location, tag, reduplication, baseForm;
    } cases[] = {
        {"simple-prefix", u"Prefix:", u"Prefix's Tag:", true, false, false, true, true, true},
        {"simple-suffix-new", u"Suffix:", u"Suffix's Tag:", true, false, false, true, true, true},
        {"simple-infix", u"Infix:", u"Infix's Tag:", true, false, true, true, false, true},
        {"simple-new-translation", u"Translation:", u"", true, false, false, false, false, false},
        {"simple-add-word", u"New Word:", u"Word's Tag:", true, false, false, true, false, true},
        {"simple-circumfix-new", u"Prefix:", u"Circumfix's Tag:", true, true, false, true, false, true},
    };
    RunEditor(1, 1, 1, 0, [&](D& d) {
        for (int k = 0; k < 6; ++k) {
            const auto& c = cases[k];
            SCOPED_TRACE(c.name);
            d.AffixTextEdit.SetTextEx(u"*02", 1200, ST_DEFAULT);
            CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, k);
            EXPECT_EQ(Text(d, IDC_SR_AFFIX_LABEL), CString(c.affixLabel));
            EXPECT_EQ(Text(d, IDC_SR_TAG_LABEL), CString(c.tagLabel));
            EXPECT_EQ(d.AffixTextEdit.IsWindowVisible() != FALSE, c.affix);
            EXPECT_EQ(Visible(d, IDC_SR_CIRCUMFIX_SUFFIX), c.suffix);
            EXPECT_EQ(Visible(d, IDC_SR_INFIX_LOCATION), c.location);
            EXPECT_EQ(Visible(d, IDC_SR_TAG), c.tag);
            EXPECT_EQ(Visible(d, IDC_SR_REDUPLICATION), c.reduplication);
            EXPECT_EQ(Visible(d, IDC_SR_BASE_FORM), c.baseForm);
            EXPECT_EQ(BoxText(d.AffixTextEdit), CString()) << "every kind starts without a reduplication";
            Screenshot(d, c.name);
        }
        // A new translation's hidden base form comes back with an infix.
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::NewTranslation);
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Infix);
        EXPECT_TRUE(Visible(d, IDC_SR_BASE_FORM));
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SpelloutRuleDlgTest, EntriesAreFoundByTheirIdsAndCategoriesByTheirNames)
{
    OpenWithCommand(0);
    D dlg(1);
    dlg.Document = m_doc.get();
    const int son = dlg.FindEntryPositionById(1, u"17");
    ASSERT_GT(son, 0);
    EXPECT_EQ(dlg.GetTriggerIdentifier(1, son - 1), CString(u"17"));
    EXPECT_EQ(dlg.GetEntryDisplayText(1, son - 1, FALSE).Left(6), CString(u"son - "));
    EXPECT_NE(dlg.GetEntryDisplayText(1, son - 1, TRUE).Find(u"^"), -1);
    for (const auto& [category, id] : std::vector<std::pair<int, CString>>{{1, u""}, {1, u"99999"}, {9, u"17"}})
        EXPECT_EQ(dlg.FindEntryPositionById(category, id), 0) << category;
    EXPECT_EQ(dlg.GetEntryDisplayText(1, -1, FALSE), CString());
    EXPECT_EQ(dlg.GetTriggerIdentifier(1, 100000), CString());

    EXPECT_EQ(D::CategoryFromPluralName(u"Nouns"), 1);
    EXPECT_EQ(D::CategoryFromPluralName(u"Particles"), 8);
    EXPECT_EQ(D::CategoryFromPluralName(u"nouns"), 0);
    EXPECT_EQ(D::CategoryFromPluralName(u"Noun Phrases"), 0);

    const struct {
        int category;
        const char16_t *features, *code;
    } phrases[] = {
        {1, u"", u"101"}, {7, u"", u"101"}, {2, u"", u"102"}, {104, u"", u"104"}, {8, u"", u"105"},
        {5, u",^103", u"103"}, {6, u",^100", u"105"}, {5, u",^xyz", u"101"}, {5, u"", u"101"}, {106, u"", u"0"},
    };
    for (const auto& c : phrases) {
        dlg.SyntacticCategory = c.category;
        dlg.TableLayersText = c.features;
        EXPECT_EQ(dlg.GetPhraseCategoryCode(), CString(c.code)) << c.category << " " << CString(c.features).ToUtf8();
    }
}

// A new rule made a Phrase Builder rule: one empty row under the output
// column and the category's column; the output column offers the forms, or
// the values of the chosen feature, and a switch empties the output cell.
TEST_F(SpelloutRuleDlgTest, ANewPhraseBuilderRuleOffersFormsOrFeatureValuesInItsOutputColumn)
{
    OpenWithCommand(0);
    const CString firstFeature = m_doc->GetFeatureName(1, 1, FALSE, CString());
    ASSERT_FALSE(firstFeature.IsEmpty());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, 4);
        CDataGrid& grid = *d.PhraseBuilderGrid.GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 1);
        ASSERT_EQ(grid.GetColumnCount(), 2);
        EXPECT_EQ(grid.GetColumnHeading(0), CString(u"1. Select a Lexical Form"));
        EXPECT_EQ(grid.GetColumnHeading(1), CString(u"2. ") + m_doc->GetCategoryName(1));
        const CString forms = grid.GetColumnChoiceList(0);
        EXPECT_EQ(forms.Left(2), CString(u" \t"));
        EXPECT_NE(forms.Find(u"\tStem\t"), -1);
        EXPECT_EQ(forms.Right(41), CString(u"Current entry\tDelete Word\tNew Translation"));
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_OUTPUT_FEATURE)->IsWindowEnabled());

        TypeCell(d.PhraseBuilderGrid, 0, 0, "Stem");
        CTestScript::Click(d, IDC_SR_SET_FEATURE_VALUE);
        EXPECT_EQ(Cell(d.PhraseBuilderGrid, 0, 0), CString()) << "a switch empties the output";
        EXPECT_EQ(grid.GetColumnHeading(0), CString(u"1. Set a Feature Value"));
        EXPECT_TRUE(d.GetDlgItem(IDC_SR_OUTPUT_FEATURE)->IsWindowEnabled());
        CTestScript::Select(d, IDC_SR_OUTPUT_FEATURE, 0);
        EXPECT_EQ(grid.GetColumnChoiceList(0),
                  CString(u" \t") + m_doc->FormatTabbedFromSlashList(1, firstFeature, FALSE));
        Screenshot(d, "phrase-builder-new");
        // Another layer's output column offers the same, under the same heading.
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"First");
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        ASSERT_EQ(d.PhraseBuilderLayers.size(), 2u);
        EXPECT_EQ(grid.GetColumnHeading(0), CString(u"1. Set a Feature Value"));
        EXPECT_EQ(grid.GetColumnChoiceList(0),
                  CString(u" \t") + m_doc->FormatTabbedFromSlashList(1, firstFeature, FALSE));
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(SpelloutRuleDlgTest, ALexicalRulesGlossStaysThoughLexicalRulesAskForNone)
{
    OpenWithCommand(0);
    ASSERT_TRUE(m_doc->SaveLexicalRule(-1, 1, u"Plural", 0, u"  Add -en", 1, u"", u"Stem", u"en (PL)", u"PL", u"  ",
                                       TRUE, u"", u"", u"", u"", u"", u"|1|"));
    const int n = m_doc->GetLexicalRuleCount(1, u"Plural", CString());
    EXPECT_EQ(RunEditor(0, 1, 1, n,
                  [&](D& d) {
                      EXPECT_FALSE(Visible(d, IDC_SR_GLOSS));
                      EXPECT_EQ(BoxText(d.AffixTextEdit), CString(u"en"));
                      CTestScript::Click(d, IDOK);
                  }),
        IDCANCEL);  // the rule, gloss and all, is what was stored: nothing to write
    EXPECT_EQ(Stored(0, 1, u"Plural", n).Morpheme, CString(u"en (PL)"));
}

// A rule the store cannot give (it was deleted meanwhile): nothing of another
// rule is shown, and OK cannot add a new one in its place.
TEST_F(SpelloutRuleDlgTest, ARuleThatCannotBeReadShowsNothingAndCannotBeSaved)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    m_script.AnswerMessageBox(u"This rule could not be read.  Nothing of it is shown, and OK cannot save it.", IDOK);
    RunEditor(1, 1, 1, 42, [&](D& d) {
        EXPECT_EQ(BoxText(d.NameBox), CString(u"  "));
        EXPECT_EQ(BoxText(d.AffixTextEdit), CString());
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before);
}

// A new Morphophonemic rule: the person says the stem is written with
// letters and changes; the boxes follow, and OK stores the change string.
TEST_F(SpelloutRuleDlgTest, AMorphophonemicRulesChoicesShowTheirBoxesAndOkStoresTheChange)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, 1);
        // A new Morphophonemic rule: the prefix's end changes, and affix and
        // stem are typed; the stem does not change.
        EXPECT_EQ(d.AffixChange, 1);
        EXPECT_FALSE(Visible(d, IDC_SR_AFFIX_IN_CELLS));
        EXPECT_TRUE(Visible(d, IDC_SR_AFFIX_IN_TEXT));
        EXPECT_TRUE(Visible(d, IDC_SR_STEM_IN_TEXT));
        EXPECT_FALSE(Visible(d, IDC_SR_STEM_OUT_CELLS));
        EXPECT_FALSE(Visible(d, IDC_SR_STEM_OUT_TEXT));
        CTestScript::SetCheck(d, IDC_SR_AFFIX_DOESNT_CHANGE, true);
        CTestScript::SetCheck(d, IDC_SR_AFFIX_PHONETIC, true);
        EXPECT_TRUE(Visible(d, IDC_SR_AFFIX_IN_CELLS));
        CTestScript::SetCheck(d, IDC_SR_AFFIX_ALPHABETIC, true);
        CTestScript::SetCheck(d, IDC_SR_STEM_ALPHABETIC, true);
        CTestScript::SetCheck(d, IDC_SR_STEM_CHANGES, true);
        EXPECT_FALSE(Visible(d, IDC_SR_AFFIX_IN_CELLS));
        EXPECT_TRUE(Visible(d, IDC_SR_AFFIX_IN_TEXT));
        EXPECT_TRUE(Visible(d, IDC_SR_STEM_IN_TEXT));
        EXPECT_TRUE(Visible(d, IDC_SR_STEM_OUT_TEXT));
        CTestScript::SetCheck(d, IDC_SR_STEM_REDUPLICATION, true);
        EXPECT_FALSE(Visible(d, IDC_SR_STEM_OUT_TEXT));
        EXPECT_TRUE(Visible(d, IDC_SR_STEM_REDUPLICATION_CHOICE));
        CTestScript::SetCheck(d, IDC_SR_STEM_REDUPLICATION, false);
        Screenshot(d, "morphophonemic-letters");

        d.NameBox.SetTextEx(u"  y to i", 1200, ST_DEFAULT);
        d.AffixListText = u"PL|";
        d.AffixInTextEdit.SetTextEx(u"e", 1200, ST_DEFAULT);
        d.StemInTextEdit.SetTextEx(u"y#", 1200, ST_DEFAULT);
        d.StemOutTextEdit.SetTextEx(u"i", 1200, ST_DEFAULT);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", before + 1);
    EXPECT_EQ(added.Kind, 1);
    EXPECT_EQ(added.Modification, 0);
    EXPECT_EQ(added.RulesParsing, CString(u"0111e^^y#^i"));
    EXPECT_EQ(added.Morpheme, CString(u"PL|"));
}

// Epenthesis and the affix's reduplication exclude each other, and a choice
// that leaves no room for them (or for the stem's reduplication) clears
// them: what is stored is what the boxes show.
TEST_F(SpelloutRuleDlgTest, AChangeChoiceClearsTheEpenthesisOrReduplicationItLeavesNoRoomFor)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
        ASSERT_EQ(d.AffixChange, 1);
        CTestScript::SetCheck(d, IDC_SR_EPENTHESIS, true);
        EXPECT_EQ(Text(d, IDC_SR_TAG_LABEL), CString(u"Characters to insert"));
        EXPECT_EQ(m_doc->CurrentHelpTopic, 27);
        CTestScript::SetCheck(d, IDC_SR_AFFIX_REDUPLICATION, true);
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_SR_EPENTHESIS)) << "reduplication clears epenthesis";
        EXPECT_TRUE(Visible(d, IDC_SR_AFFIX_REDUPLICATION_CHOICE));
        EXPECT_FALSE(Visible(d, IDC_SR_AFFIX_OUT_TEXT));
        EXPECT_EQ(m_doc->CurrentHelpTopic, 26);
        CTestScript::SetCheck(d, IDC_SR_EPENTHESIS, true);
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_SR_AFFIX_REDUPLICATION)) << "and epenthesis reduplication";
        EXPECT_FALSE(Visible(d, IDC_SR_AFFIX_REDUPLICATION_CHOICE));
        EXPECT_TRUE(Visible(d, IDC_SR_AFFIX_OUT_TEXT));
        Screenshot(d, "morphophonemic-epenthesis");
        // The entire prefix changes: there is nothing to insert any more.
        CTestScript::SetCheck(d, IDC_SR_ENTIRE_AFFIX_CHANGES, true);
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_SR_EPENTHESIS));
        EXPECT_EQ(Text(d, IDC_SR_TAG_LABEL), CString(u"New Prefix"));
        // The stem reduplicates, then does not change after all.
        CTestScript::SetCheck(d, IDC_SR_STEM_CHANGES, true);
        CTestScript::SetCheck(d, IDC_SR_STEM_REDUPLICATION, true);
        CTestScript::Select(d, IDC_SR_STEM_REDUPLICATION_CHOICE, 1);
        CTestScript::SetCheck(d, IDC_SR_STEM_DOESNT_CHANGE, true);
        EXPECT_FALSE(d.IsDlgButtonChecked(IDC_SR_STEM_REDUPLICATION));
        EXPECT_FALSE(Visible(d, IDC_SR_STEM_REDUPLICATION_CHOICE));

        d.NameBox.SetTextEx(u"  ka to mi", 1200, ST_DEFAULT);
        d.AffixListText = u"PL|";
        d.AffixInTextEdit.SetTextEx(u"ka", 1200, ST_DEFAULT);
        d.AffixOutTextEdit.SetTextEx(u"mi", 1200, ST_DEFAULT);
        d.StemInTextEdit.SetTextEx(u"b", 1200, ST_DEFAULT);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    EXPECT_EQ(Stored(1, 1, u"Number", before + 1).RulesParsing, CString(u"2011ka^mi^b^"));
}

}  // namespace

namespace {

// The EntryID of the noun at a 0-based lexicon index.
CString NounId(CQM1Doc& doc, int category, int index) { return doc.TargetLexicon.Get(category)->EntryID[index]; }

// Trigger words picked with the word picker: a second pick of a word takes
// it out, the list is kept in lexicon order with a "," after each id, and
// "Excluded" adds or takes away only the "." in front.
TEST_F(SpelloutRuleDlgTest, TriggerWordsArePickedInLexiconOrderAndExcludedByTheirDot)
{
    OpenWithCommand(0);
    ASSERT_GE(m_doc->TargetLexicon.Get(1)->Count, 3);
    const CString first = NounId(*m_doc, 1, 0), third = NounId(*m_doc, 1, 2);
    std::vector<int> picks = {3, 1, 3, 1, 1};
    size_t next = 0;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        if (next >= picks.size())
            return static_cast<INT_PTR>(IDCANCEL);
        w.Out.index = picks[next++];
        return static_cast<INT_PTR>(IDOK);
    });
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        struct Step {
            CString list;
            size_t entries;
        };
        const Step steps[] = {{third + u",", 1}, {first + u"," + third + u",", 2}, {first + u",", 1},
            {CString(), 0}, {first + u",", 1}};
        for (const Step& step : steps) {
            CTestScript::Click(d, IDC_SR_TRIGGER_WORD);
            EXPECT_EQ(d.TriggerList, step.list);
            EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_TRIGGER).size(), step.entries);
        }
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_TRIGGER)[0].Left(3), CString(u"1. "));
        CTestScript::Click(d, IDC_SR_TRIGGER_WORD);  // the picker cancelled: nothing changes
        EXPECT_EQ(d.TriggerList, first + u",");
        EXPECT_EQ(picker.Calls.back().mode, 3);
        EXPECT_EQ(picker.Calls.back().category, 1);
        EXPECT_EQ(picker.Calls.back().text, CString(u"Number")) << "the group, for a User Defined rule's words";

        CTestScript::SetCheck(d, IDC_SR_TRIGGERS_EXCLUDED, true);
        EXPECT_EQ(d.TriggerList, u"." + first + u",");
        CTestScript::SetCheck(d, IDC_SR_TRIGGERS_EXCLUDED, false);
        EXPECT_EQ(d.TriggerList, first + u",");
        // A list without its dot loses nothing when the box is cleared.
        d.CheckDlgButton(IDC_SR_TRIGGERS_EXCLUDED, BST_CHECKED);
        CTestScript::SetCheck(d, IDC_SR_TRIGGERS_EXCLUDED, false);
        EXPECT_EQ(d.TriggerList, first + u",");
        CTestScript::SetCheck(d, IDC_SR_TRIGGERS_EXCLUDED, true);

        d.NameBox.SetTextEx(u"  Excluded plural", 1200, ST_DEFAULT);
        d.AffixTextEdit.SetTextEx(u"ma", 1200, ST_DEFAULT);
        static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(u"PL");
        m_script.AnswerMessageBox(IDYES);  // no features: every noun
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    EXPECT_EQ(Stored(1, 1, u"Number", before + 1).TargetWord, u"." + first + u",");
}

// A Table rule of a word category may select lexical forms: in spellout
// mode its modification list offers that kind as a seventh entry, once,
// whose cells choose among the category's forms; lexical rules never offer it.
TEST_F(SpelloutRuleDlgTest, ATableRuleOffersLexicalFormSelectionInSpelloutModeOnly)
{
    OpenWithCommand(0);
    // The demo's plural rule becomes a table that selects the stem.
    RunEditor(1, 1, 1, 2, [&](D& d) {
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_MODIFICATION_KIND).size(), 6u) << "a Simple rule";
        for (int pass = 0; pass < 2; ++pass) {
            CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
            const std::vector<CString> kinds = CTestScript::ComboEntries(d, IDC_SR_MODIFICATION_KIND);
            ASSERT_EQ(kinds.size(), 7u) << "appended once, pass " << pass;
            EXPECT_EQ(kinds[D::SelectForm], CString(u"Lexical Form Selection"));
            CTestScript::Select(d, IDC_SR_RULE_KIND, D::Simple);
        }
        // A Simple rule does not select lexical forms: it becomes a prefix.
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::SelectForm);
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Simple);
        EXPECT_EQ(d.ModificationKind, D::Prefix);
        EXPECT_EQ(Selected(d, IDC_SR_MODIFICATION_KIND), CString(u"Prefix"));
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_MODIFICATION_KIND).size(), 6u);
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::SelectForm);
        EXPECT_EQ(d.ModificationKind, D::SelectForm);
        EXPECT_FALSE(Visible(d, IDC_SR_TAG));
        EXPECT_FALSE(Visible(d, IDC_SR_REDUPLICATION));
        EXPECT_EQ(d.TableGrid.GetGrid()->GetColumnChoiceList(0), d.GetFormColumnText(d.SyntacticCategory));
        EXPECT_GE(d.GetFormColumnText(d.SyntacticCategory).Find(u"Stem\t"), 0);
        EXPECT_LT(d.GetFormColumnText(d.SyntacticCategory).Find(u"Current entry"), 0)
            << "the output column's list is another";
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Suffix);
        EXPECT_EQ(d.TableGrid.GetGrid()->GetColumnChoiceList(0), CString()) << "a suffix table's cells are typed";
        EXPECT_TRUE(Visible(d, IDC_SR_TAG));
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::SelectForm);
        d.NameBox.SetTextEx(u"  Forms", 1200, ST_DEFAULT);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Forms");
        // Every cell names the form it selects.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(u"Please select a lexical form for row 1 and column 1", IDOK);
        CTestScript::Click(d, IDOK);
        ASSERT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Please select a lexical form for row 1 and column 1"});
        TypeCell(d.TableGrid, 0, 0, "Stem");
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", 2);
    EXPECT_EQ(added.Kind, D::Table);
    EXPECT_EQ(added.Modification, D::SelectForm);
    std::vector<StoredSpelloutLayer> stored;
    ASSERT_TRUE(SplitSpelloutLayers(SpelloutLayerKind::Table, added.RulesParsing, added.TableComments, stored));
    ASSERT_EQ(stored.size(), 1u);
    SpelloutLayer layer;
    ASSERT_TRUE(layer.Read(SpelloutLayerKind::Table, stored[0].Layer));
    EXPECT_EQ(layer.Cells, std::vector<CString>{u"Stem"});
    EXPECT_EQ(Generate(4), CString(u"The son married Moabite woman.")) << "plural nouns take their stems";

    RunEditor(0, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_MODIFICATION_KIND).size(), 6u) << "a lexical rule";
        CTestScript::Click(d, IDCANCEL);
    });
}

// A layer cut by Move Layer belongs to its kind: a change of rule kind puts
// it back in its place, so that neither the Table's layers lose it nor a
// Phrase Builder rule stores it as one of its own.
TEST_F(SpelloutRuleDlgTest, AChangeOfRuleKindPutsACutLayerBack)
{
    OpenWithCommand(0);
    const struct {
        const char* what;
        bool backToTable;
    } cases[] = {{"back to the table", true}, {"saved as phrase builder", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunEditor(1, 1, 1, 0, [&](D& d) {
            CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
            d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
            CTestScript::Click(d, IDC_SR_ADD_LAYER);
            d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Two");
            m_script.AnswerMessageBox(u"Are you certain that you want to move the current layer?", IDYES);
            CTestScript::Click(d, IDC_SR_MOVE_LAYER);
            ASSERT_EQ(Text(d, IDC_SR_MOVE_LAYER), CString(u"Insert Layer"));
            CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
            EXPECT_EQ(Text(d, IDC_SR_MOVE_LAYER), CString(u"Move Layer"));
            if (c.backToTable) {
                CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
                d.GetDlgItem(IDC_SR_TAG)->SetWindowText(u"PL");
            } else {
                d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Built");
            }
            d.NameBox.SetTextEx(u"  Layers", 1200, ST_DEFAULT);
            m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
            CTestScript::Click(d, IDOK);
        });
        const int n = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
        const SpelloutRuleRecord added = Stored(1, 1, u"Number", n);
        const SpelloutLayerKind kind = c.backToTable ? SpelloutLayerKind::Table : SpelloutLayerKind::PhraseBuilder;
        std::vector<StoredSpelloutLayer> stored;
        ASSERT_TRUE(SplitSpelloutLayers(kind, added.RulesParsing, added.TableComments, stored));
        std::vector<CString> names;
        for (const StoredSpelloutLayer& l : stored) {
            SpelloutLayer layer;
            names.push_back(layer.Read(kind, l.Layer) ? layer.Name : CString(u"?"));
        }
        const std::vector<CString> expected =
            c.backToTable ? std::vector<CString>{u"One", u"Two"} : std::vector<CString>{u"Built"};
        EXPECT_EQ(names, expected);
    }
}

// A modification kind other than Add Word adds no word: the word's
// category, its features and their description go with the old kind, and
// the rule is stored with its own tag alone.
TEST_F(SpelloutRuleDlgTest, AnotherModificationKindForgetsTheAddedWord)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::AddWord);
        const std::vector<CString> tags = CTestScript::ComboEntries(d, IDC_SR_TAG);
        const auto verbs = std::find(tags.begin(), tags.end(), CString(u"Verbs"));
        ASSERT_NE(verbs, tags.end());
        CTestScript::Select(d, IDC_SR_TAG, static_cast<int>(verbs - tags.begin()));
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
            picker.FeatureText = u"a,,,,";
            picker.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_ADDED_WORD_FEATURES);
        ASSERT_GE(Text(d, IDC_SR_FEATURES_TEXT).Find(u"Inserted Word"), 0);

        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Prefix);
        EXPECT_EQ(d.AddedWordCategory, 0);
        EXPECT_EQ(d.AddedWordFeatures, CString());
        EXPECT_LT(Text(d, IDC_SR_FEATURES_TEXT).Find(u"Inserted Word"), 0);
        EXPECT_FALSE(Visible(d, IDC_SR_REDUPLICATION_CHOICE));
        EXPECT_FALSE(Visible(d, IDC_SR_NEW_WORD));
        EXPECT_TRUE(d.AffixTextEdit.IsWindowVisible());
        EXPECT_EQ(Text(d, IDC_SR_TAG), CString()) << "the tag named the word's category";
        d.AffixTextEdit.SetTextEx(u"ka", 1200, ST_DEFAULT);
        d.GetDlgItem(IDC_SR_TAG)->SetWindowText(u"PL");
        d.NameBox.SetTextEx(u"  Prefix", 1200, ST_DEFAULT);
        m_script.AnswerMessageBox(IDYES);  // no features: every noun
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", before + 1);
    EXPECT_EQ(added.Modification, D::Prefix);
    EXPECT_EQ(added.Parsing, CString(u"PL"));
    EXPECT_EQ(added.Morpheme, CString(u"ka"));

    // An opened rule that adds a noun: its word's EntryID is no affix.
    SpelloutRuleRecord adds = added;
    adds.Position = -1;
    adds.Modification = D::AddWord;
    adds.Parsing = u"Nouns^N-1";
    adds.Morpheme = NounId(*m_doc, 1, 0);
    ASSERT_TRUE(adds.Save(*m_doc, 1));
    RunEditor(1, 1, 1, before + 2, [&](D& d) {
        ASSERT_EQ(d.AddedWordCategory, 1);
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Suffix);
        EXPECT_EQ(d.AddedWordCategory, 0);
        EXPECT_TRUE(d.AffixTextEdit.IsWindowVisible());
        EXPECT_EQ(BoxText(d.AffixTextEdit), CString());
        CTestScript::Click(d, IDCANCEL);
    });
}

// The feature pickers: the rule's features (the picker's mode by the rule),
// the features of an added word of a category under their one heading, the
// word itself from the category's list, and the windows not built yet.
TEST_F(SpelloutRuleDlgTest, FeaturePickersFillTheDescriptionAndAnAddedWordIsChosenFromItsCategory)
{
    OpenWithCommand(0);
    const CString ruleCodes = Stored(1, 1, u"Number", 1).RulesParsing;
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    const CString heading = u"----- Inserted Word's Features -----";
    RunEditor(1, 1, 1, 0, [&](D& d) {
        int mode = -1;
        m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
            mode = picker.Mode;
            EXPECT_EQ(picker.Category, 1);
            EXPECT_TRUE(picker.OfferSourceNotAvailable);
            picker.FeatureText = ruleCodes;
            picker.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_FEATURES);
        EXPECT_EQ(mode, 3);
        EXPECT_EQ(d.TableLayersText, ruleCodes);
        EXPECT_EQ(Text(d, IDC_SR_FEATURES_TEXT), m_doc->DescribeFeatureCodes(1, ruleCodes, CString()));

        // An Add Word rule whose tag is a category adds a word of it.
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::AddWord);
        const std::vector<CString> tags = CTestScript::ComboEntries(d, IDC_SR_TAG);
        const auto at = [&](const char16_t* name) {
            return static_cast<int>(std::find(tags.begin(), tags.end(), CString(name)) - tags.begin());
        };
        ASSERT_LT(at(u"Verbs"), static_cast<int>(tags.size()));
        CTestScript::Select(d, IDC_SR_TAG, at(u"Verbs"));
        EXPECT_EQ(d.AddedWordCategory, 2);
        EXPECT_TRUE(Visible(d, IDC_SR_REDUPLICATION_CHOICE));
        EXPECT_TRUE(Visible(d, IDC_SR_ADDED_WORD_FEATURES));
        EXPECT_TRUE(Visible(d, IDC_SR_NEW_WORD));
        EXPECT_FALSE(d.AffixTextEdit.IsWindowVisible());
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_REDUPLICATION_CHOICE).size(),
                  static_cast<size_t>(m_doc->TargetLexicon.Get(2)->Count) + 1);
        for (const char* codes : {"a,,,,", "b,,,,"}) {
            m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
                EXPECT_EQ(picker.Mode, 9);
                EXPECT_EQ(picker.Category, 2);
                picker.FeatureText = CString::FromUtf8(codes);
                picker.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_SR_ADDED_WORD_FEATURES);
        }
        const CString described = Text(d, IDC_SR_FEATURES_TEXT);
        EXPECT_EQ(described.Find(heading), described.ReverseFind(u'-') - static_cast<int>(heading.GetLength()) + 1)
            << "one heading however often the word's features change";
        EXPECT_EQ(d.AddedWordFeatures, CString(u"b,,,,"));

        // Particles have no features to choose: five commas, no button.
        CTestScript::Select(d, IDC_SR_TAG, at(u"Particles"));
        EXPECT_FALSE(Visible(d, IDC_SR_ADDED_WORD_FEATURES));
        EXPECT_EQ(d.AddedWordFeatures, CString(u",,,,,"));
        EXPECT_LT(Text(d, IDC_SR_FEATURES_TEXT).Find(heading), 0) << "the block goes with the tag";
        ASSERT_GE(m_doc->TargetLexicon.Get(8)->Count, 1);
        {
            CScriptedOpener newWord(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) {
                w.Out.index = 1;
                return static_cast<INT_PTR>(IDOK);
            });
            CTestScript::Click(d, IDC_SR_NEW_WORD);
            ASSERT_EQ(newWord.Calls.size(), 1u);
            EXPECT_EQ(newWord.Calls[0].category, 8);
        }
        EXPECT_EQ(d.ReduplicationIndex, 1);

        // Windows that are not there yet say so.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_SR_TRIGGER_WORD);
        EXPECT_EQ(m_script.MessageTexts(),
                  std::vector<CString>{CWindowOpeners::MissingMessage(OpenerWindow::SelectTargetWord)});

        d.NameBox.SetTextEx(u"  Adds a particle", 1200, ST_DEFAULT);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", before + 1);
    EXPECT_EQ(added.Modification, D::AddWord);
    EXPECT_EQ(added.Parsing, CString(u"Particles^,,,,,"));
    EXPECT_EQ(added.Morpheme, NounId(*m_doc, 8, 0));
    EXPECT_EQ(added.RulesParsing, ruleCodes);
}

TEST_F(SpelloutRuleDlgTest, FeatureSetRefillsTheOutputFeaturesAndPhoneticFeaturesOpensItsWindow)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
        m_script.ClearMessages();
        CScriptedOpener phonetic(OpenerWindow::PhoneticFeatures, IDCANCEL);
        CTestScript::Click(d, IDC_SR_PHONETIC_FEATURES);
        EXPECT_EQ(phonetic.Calls.size(), 1u);
        EXPECT_TRUE(m_script.MessageTexts().empty());
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        const std::vector<CString> features = CTestScript::ComboEntries(d, IDC_SR_OUTPUT_FEATURE);
        // The feature set belongs to "Set a Feature Value", as the feature list does.
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_FEATURE_SET)->IsWindowEnabled());
        CTestScript::Click(d, IDC_SR_SET_FEATURE_VALUE);
        EXPECT_TRUE(d.GetDlgItem(IDC_SR_FEATURE_SET)->IsWindowEnabled());
        CTestScript::Select(d, IDC_SR_OUTPUT_FEATURE, 0);
        d.PhraseBuilderGrid.GetCells().GetItem(0, 0).SetValue(COleVariant(CString(u"Singular")));
        CScriptedOpener featureSet(OpenerWindow::FeatureSet, IDOK);
        CTestScript::Click(d, IDC_SR_FEATURE_SET);
        EXPECT_EQ(featureSet.Calls.size(), 1u);
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_OUTPUT_FEATURE), features);
        EXPECT_EQ(Cell(d.PhraseBuilderGrid, 0, 0), CString()) << "another set of values";
        // Another feature chosen: the value of the one before goes.
        d.PhraseBuilderGrid.GetCells().GetItem(0, 0).SetValue(COleVariant(CString(u"Singular")));
        CTestScript::Select(d, IDC_SR_OUTPUT_FEATURE, features.size() > 1 ? 1 : 0);
        EXPECT_EQ(Cell(d.PhraseBuilderGrid, 0, 0), CString());
        CTestScript::Click(d, IDC_SR_SELECT_LEXICAL_FORM);
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_FEATURE_SET)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_OUTPUT_FEATURE)->IsWindowEnabled());
        CTestScript::Click(d, IDCANCEL);
    });
}

// The pointer moved over the centre of a cell of a grid.
void HoverCell(CDatatbl& grid, long row, long column) { CGridDriver(grid).Hover(row, column); }

// A suffix's cells read from right to left: the left-most cell is its
// fifth character. A cell's features come from the phonetic picker, a
// deleted character shows X and its tip says so, and the cells are saved.
TEST_F(SpelloutRuleDlgTest, PhoneticCellsArePickedInTheirReadingOrderAndSaved)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Morphophonemic);
        CTestScript::Select(d, IDC_SR_MORPHEME_TYPE, 3);  // Suffix
        CTestScript::SetCheck(d, IDC_SR_AFFIX_DOESNT_CHANGE, true);
        CTestScript::SetCheck(d, IDC_SR_AFFIX_PHONETIC, true);
        CTestScript::SetCheck(d, IDC_SR_STEM_PHONETIC, true);
        CTestScript::SetCheck(d, IDC_SR_STEM_CHANGES, true);
        ASSERT_TRUE(Visible(d, IDC_SR_STEM_OUT_CELLS));
        struct Pick {
            CDatatbl* grid;
            long column;
            const char* codes;
            BOOL deleteCharacter;
            BOOL wordBoundary;
            const char* shown;
        };
        const Pick picks[] = {
            {&d.StemOutCells, 0, "v,", FALSE, FALSE, "v"},   // element 4, in the left-most cell
            {&d.StemOutCells, 1, ",,", FALSE, FALSE, ""},    // commas only: nothing
            {&d.StemOutCells, 4, "", TRUE, FALSE, "X"},      // element 0 deleted
            {&d.StemInCells, 4, "", FALSE, TRUE, "#"},       // the word's boundary
            {&d.AffixInCells, 3, "c,", FALSE, FALSE, "c"},
        };
        for (const Pick& p : picks) {
            BOOL offeredDelete = FALSE, offeredBoundary = FALSE;
            int mode = -1;
            m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
                mode = picker.Mode;
                offeredDelete = picker.ShowDeleteCharacter;
                offeredBoundary = picker.ShowWordBoundary;
                picker.FeatureText = CString::FromUtf8(p.codes);
                picker.DeleteCharacter = p.deleteCharacter;
                picker.WordBoundary = p.wordBoundary;
                picker.EndDialog(IDOK);
            });
            CGridDriver(*p.grid).Click(0, p.column);
            EXPECT_EQ(mode, 22);
            EXPECT_EQ(offeredDelete, p.grid == &d.StemOutCells);
            EXPECT_EQ(offeredBoundary, p.grid == &d.StemInCells);
            EXPECT_EQ(Cell(*p.grid, 0, p.column), CString::FromUtf8(p.shown)) << p.codes;
        }
        HoverCell(d.StemOutCells, 0, 4);
        EXPECT_TRUE(d.HoverTipEdit.IsWindowVisible());
        EXPECT_EQ(BoxText(d.HoverTipEdit), CString(u" Delete Character "));
        Screenshot(d, "morphophonemic-cells-tip");
        HoverCell(d.StemOutCells, 0, 1);  // an empty cell shows no tip
        EXPECT_FALSE(d.HoverTipEdit.IsWindowVisible());

        d.NameBox.SetTextEx(u"  Stem ends change", 1200, ST_DEFAULT);
        d.AffixListText = u"PL|";
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", before + 1);
    EXPECT_EQ(added.Modification, 3);
    // The affix does not change, the stem changes, both by features; then
    // affix in, affix out, stem in, stem out, elements in reading order.
    EXPECT_EQ(added.RulesParsing, CString(u"0100|c,||||^^#|||||^*||||v,|"));
}

// A double-click on a point of a grid's client area (headings included).
void DoubleClickAt(CDatatbl& grid, QPointF at)
{
    QWidget* client = DataGridClient(*grid.GetGrid());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
             QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, client->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    }
}
QRectF CellRectOf(CDatatbl& grid, long row, long column)
{
    float l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(grid.GetGrid()->GetCellRect(row, column, 0, &l, &t, &r, &b));
    return QRectF(QPointF(l, t), QPointF(r, b));
}

// A Table rule's rows and columns are added with their names and features
// from the features picker, the typed cells stay where they were, the
// headings' features are edited by a double-click, and OK stores them.
TEST_F(SpelloutRuleDlgTest, TableRowsAndColumnsAreAddedAndTheirHeadingsEditedWithTheFeaturePicker)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        ASSERT_TRUE(d.GetDlgItem(IDC_SR_ADD_ROW)->IsWindowEnabled());
        const auto answer = [&](const char* name, const char* codes, int* mode = nullptr, CString* given = nullptr) {
            m_script.OnDialogOnce<CWordFeaturesDlg>([=](CWordFeaturesDlg& picker) {
                if (mode)
                    *mode = picker.Mode;
                if (given)
                    *given = picker.ItemName + u"@" + picker.FeatureText;
                picker.ItemName = CString::FromUtf8(name);
                picker.FeatureText = CString::FromUtf8(codes);
                picker.EndDialog(IDOK);
            });
        };
        TypeCell(d.TableGrid, 0, 0, "sonen");
        int mode = -1;
        answer("Plural", "p,", &mode);
        CTestScript::Click(d, IDC_SR_ADD_ROW);
        EXPECT_EQ(mode, 16);
        answer("Old", "o,");
        CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        ASSERT_EQ(d.TableGrid.GetRows().GetCount(), 2);
        ASSERT_EQ(d.TableGrid.GetColumns().GetCount(), 2);
        EXPECT_EQ(d.TableGrid.GetGrid()->GetRowHeading(1), CString(u" 2. Plural"));
        EXPECT_EQ(d.TableGrid.GetGrid()->GetColumnHeading(1), CString(u"2. Old"));
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString(u"sonen")) << "a typed cell stays in its place";
        EXPECT_EQ(Cell(d.TableGrid, 0, 1), CString());
        // Cancel adds nothing.
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) { picker.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDC_SR_ADD_ROW);
        EXPECT_EQ(d.TableGrid.GetRows().GetCount(), 2);
        TypeCell(d.TableGrid, 1, 1, "sones");

        // The row heading, the column heading and the corner.
        const QRectF row1 = CellRectOf(d.TableGrid, 1, 0), column1 = CellRectOf(d.TableGrid, 0, 1);
        CString given;
        answer("Many", "m,", nullptr, &given);
        DoubleClickAt(d.TableGrid, QPointF(3, row1.center().y()));
        EXPECT_EQ(given, CString(u"Plural@p,"));
        EXPECT_EQ(d.TableGrid.GetGrid()->GetRowHeading(1), CString(u" 2. Many"));
        // The edited heading is chosen no more: Delete offers nothing.
        m_script.ClearMessages();
        d.TableGrid.SetFocus();
        CGridDriver(d.TableGrid).Key(Qt::Key_Delete);
        EXPECT_TRUE(m_script.MessageTexts().empty());
        EXPECT_EQ(d.TableGrid.GetRows().GetCount(), 2);
        answer("Older", "q,", nullptr, &given);
        DoubleClickAt(d.TableGrid, QPointF(column1.center().x(), 3));
        EXPECT_EQ(given, CString(u"Old@o,"));
        answer("-1", "n,", nullptr, &given);
        DoubleClickAt(d.TableGrid, QPointF(3, 3));
        EXPECT_EQ(given, CString(u"-1@"));
        EXPECT_EQ(Cell(d.TableGrid, 1, 1), CString(u"sones"));
        Screenshot(d, "table-rows-added");

        d.NameBox.SetTextEx(u"  Plural table", 1200, ST_DEFAULT);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Plurals");
        static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(u"PL");
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", before + 1);
    std::vector<StoredSpelloutLayer> layers;
    ASSERT_TRUE(SplitSpelloutLayers(SpelloutLayerKind::Table, added.RulesParsing, added.TableComments, layers));
    ASSERT_EQ(layers.size(), 1u);
    SpelloutLayer layer;
    ASSERT_TRUE(layer.Read(SpelloutLayerKind::Table, layers[0].Layer));
    EXPECT_EQ(layer.Name, CString(u"Plurals"));
    EXPECT_EQ(layer.General, CString(u"n,"));
    EXPECT_EQ(layer.RowLabels, (std::vector<CString>{CString(), u"Many@m,"}));
    EXPECT_EQ(layer.ColumnLabels, (std::vector<CString>{u"General Form@", u"Older@q,"}));
    EXPECT_EQ(layer.Cells, (std::vector<CString>{u"sonen", u"", u"", u"sones"}));
}

// The row and column limits of a Table layer are said, and nothing is added.
TEST_F(SpelloutRuleDlgTest, ATableLayerTakesTwentyRowsAndNoMore)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        AddTableRows(d, 19);
        ASSERT_EQ(d.TableGrid.GetRows().GetCount(), 20);
        m_script.AnswerMessageBox(u"You already have the maximum number of rows in this table which is 20.  Please "
                                  u"start a new table rule.",
                                  IDOK);
        m_script.ClearMessages();
        CTestScript::Click(d, IDC_SR_ADD_ROW);
        EXPECT_EQ(m_script.MessageTexts().size(), 1u);
        EXPECT_EQ(d.TableGrid.GetRows().GetCount(), 20);
        CTestScript::Click(d, IDCANCEL);
    });
}

// Layers are added after the shown one is stored (a nameless layer is
// refused), deleted after a question, never below one and never above 99.
TEST_F(SpelloutRuleDlgTest, TableLayersAreAddedAndDeletedWithinTheirLimits)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        m_script.AnswerMessageBox(u"There is only one layer in this rule, so you cannot delete it.", IDOK);
        m_script.ClearMessages();
        CTestScript::Click(d, IDC_SR_DELETE_LAYER);
        EXPECT_EQ(m_script.MessageTexts().size(), 1u);

        m_script.AnswerMessageBox(u"Please enter a name for this layer.", IDOK);
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/1")) << "a nameless layer is not left";
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        TypeCell(d.TableGrid, 0, 0, "sonen");
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"2/2"));
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString());
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString());
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Two");
        TypeCell(d.TableGrid, 0, 0, "kinder");

        // No keeps the layer; Yes deletes the shown one and shows the one before.
        m_script.AnswerMessageBox(u"Are you certain that you want to delete the current layer?", IDNO);
        CTestScript::Click(d, IDC_SR_DELETE_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"2/2"));
        m_script.AnswerMessageBox(u"Are you certain that you want to delete the current layer?", IDYES);
        CTestScript::Click(d, IDC_SR_DELETE_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/1"));
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"One"));
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString(u"sonen"));
        // A spin past the last layer stays on the shown one, the focus in its name.
        auto& spin = *static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SR_TABLE_SPIN));
        spin.SetRange(0, 100);
        d.TableGrid.SetFocus();
        spin.ClickUp();
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_SR_LAYER_NAME));
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"One"));
        spin.SetRange(1, 1);

        // Up to 99 layers, counting those already there.
        for (int i = 2; i <= 99; ++i) {
            CTestScript::Click(d, IDC_SR_ADD_LAYER);
            d.SetDlgItemText(IDC_SR_LAYER_NAME, FormatText(u"Layer %d", i));
        }
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"99/99"));
        m_script.AnswerMessageBox(u"This rule already has 99 layers.  That is the maximum size for table spellout "
                                  u"rules, so you cannot add another layer to this rule.  Please start a new rule.",
                                  IDOK);
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"99/99"));
        EXPECT_EQ(d.TableLayers.size(), 99u);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before);
}

// A layer's long name is shown from its start, as the box shows a text it is
// given, whichever way the layer comes to be shown.
TEST_F(SpelloutRuleDlgTest, ALongLayerNameIsShownFromItsStart)
{
    OpenWithCommand(0);
    const CString longName = u"Plural forms of the nouns that end in a vowel, with their long and short stems";
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        auto* box = qobject_cast<QLineEdit*>(d.GetDlgItem(IDC_SR_LAYER_NAME)->GetWidget());
        ASSERT_NE(box, nullptr);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, longName);
        TypeCell(d.TableGrid, 0, 0, "sonen");
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Two");
        m_script.AnswerMessageBox(u"Are you certain that you want to delete the current layer?", IDYES);
        CTestScript::Click(d, IDC_SR_DELETE_LAYER);
        ASSERT_EQ(Text(d, IDC_SR_LAYER_NAME), longName);
        ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width()) << "the name fits the box";
        EXPECT_EQ(box->cursorPosition(), 0);
        EXPECT_FALSE(box->hasSelectedText());
        CTestScript::Click(d, IDCANCEL);
    });
}

// A click on a point of a grid's client area.
void ClickAt(CDatatbl& grid, QPointF at)
{
    QWidget* client = DataGridClient(*grid.GetGrid());
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, client->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    }
}

// A row or column chosen by its heading moves, after a question, to the
// heading clicked next, with its cells and cell comments; the corner is no
// destination. Delete removes the chosen row or column after a question,
// never the last one.
TEST_F(SpelloutRuleDlgTest, TableRowsAndColumnsMoveAndAreDeletedFromTheirHeadings)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        for (const char* name : {"Two", "Three"}) {
            m_script.OnDialogOnce<CWordFeaturesDlg>([name](CWordFeaturesDlg& picker) {
                picker.ItemName = CString::FromUtf8(name);
                picker.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_SR_ADD_ROW);
        }
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
            picker.ItemName = u"B";
            picker.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                TypeCell(d.TableGrid, r, c, FormatText(u"%c%d", u'a' + c, r + 1).ToUtf8().c_str());
        d.TableLayers[0].CellComments = JoinCellComments({u"", u"", u"", u"", u"", u"note|"});
        const auto rowHeading = [&](long r) { return QPointF(3, CellRectOf(d.TableGrid, r, 0).center().y()); };
        const auto columnHeading = [&](long c) { return QPointF(CellRectOf(d.TableGrid, 0, c).center().x(), 3); };
        const auto column = [&](long c) {
            std::vector<CString> cells;
            for (long r = 0; r < d.TableGrid.GetRows().GetCount(); ++r)
                cells.push_back(Cell(d.TableGrid, r, c));
            return cells;
        };

        EXPECT_FALSE(d.GetDlgItem(IDC_SR_MOVE_ROW)->IsWindowEnabled());
        ClickAt(d.TableGrid, rowHeading(2));
        ASSERT_TRUE(d.GetDlgItem(IDC_SR_MOVE_ROW)->IsWindowEnabled());
        m_script.AnswerMessageBox(u"Do you want to move this row? Three", IDYES);
        CTestScript::Click(d, IDC_SR_MOVE_ROW);
        ClickAt(d.TableGrid, QPointF(3, 3));  // the corner: not a row
        EXPECT_EQ(column(0), (std::vector<CString>{u"a1", u"a2", u"a3"}));
        ClickAt(d.TableGrid, rowHeading(0));
        EXPECT_EQ(column(0), (std::vector<CString>{u"a3", u"a1", u"a2"}));
        EXPECT_EQ(d.TableGrid.GetGrid()->GetRowHeading(0), CString(u" 1. Three"));
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_MOVE_ROW)->IsWindowEnabled());

        ClickAt(d.TableGrid, columnHeading(1));
        m_script.AnswerMessageBox(u"Do you want to move this column? B", IDYES);
        CTestScript::Click(d, IDC_SR_MOVE_COLUMN);
        ClickAt(d.TableGrid, columnHeading(0));
        EXPECT_EQ(column(0), (std::vector<CString>{u"b3", u"b1", u"b2"}));
        EXPECT_EQ(d.TableGrid.GetGrid()->GetColumnHeading(0), CString(u"1. B"));
        // The comment of row 3, column 2 went with its cell.
        EXPECT_EQ(SplitCellComments(d.TableLayers[0].CellComments, 6)[0], CString(u"note|"));

        ClickAt(d.TableGrid, rowHeading(1));
        m_script.AnswerMessageBox(u"Do you want to delete this row? ", IDYES);
        d.TableGrid.SetFocus();
        CGridDriver(d.TableGrid).Key(Qt::Key_Delete);
        EXPECT_EQ(column(0), (std::vector<CString>{u"b3", u"b2"}));
        ClickAt(d.TableGrid, columnHeading(1));
        m_script.AnswerMessageBox(u"Do you want to delete this column? General Form", IDYES);
        CGridDriver(d.TableGrid).Key(Qt::Key_Delete);
        EXPECT_EQ(d.TableGrid.GetColumns().GetCount(), 1);
        ClickAt(d.TableGrid, columnHeading(0));
        m_script.AnswerMessageBox(u"Do you want to delete this column? B", IDYES);
        m_script.AnswerMessageBox(u"You must have at least one column in this table rule.", IDOK);
        m_script.ClearMessages();
        CGridDriver(d.TableGrid).Key(Qt::Key_Delete);
        EXPECT_EQ(m_script.MessageTexts().size(), 2u);
        EXPECT_EQ(column(0), (std::vector<CString>{u"b3", u"b2"}));
        Screenshot(d, "table-moved-and-deleted");
        CTestScript::Click(d, IDCANCEL);
    });
}

// Deleting the last column of a Table rule brings the column before it to
// the front of the view; deleting another leaves the view where it was.
TEST_F(SpelloutRuleDlgTest, DeletingTheLastColumnShowsTheOneBeforeItFirst)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        for (const char* name : {"B", "C", "D", "E", "F", "G", "H", "I", "J"}) {
            m_script.OnDialogOnce<CWordFeaturesDlg>([name](CWordFeaturesDlg& picker) {
                picker.ItemName = CString::FromUtf8(name);
                picker.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        }
        CDatatblColumns columns = d.TableGrid.GetColumns();
        ASSERT_EQ(columns.GetCount(), 10);
        const auto choose = [&](long c) {
            columns.SetProp20(2, c);
            ClickAt(d.TableGrid, QPointF(CellRectOf(d.TableGrid, 0, c).center().x(), 3));
        };
        const auto pressDelete = [&](const char* name) {
            m_script.AnswerMessageBox(u"Do you want to delete this column? " + CString::FromUtf8(name), IDYES);
            d.TableGrid.SetFocus();
            CGridDriver(d.TableGrid).Key(Qt::Key_Delete);
        };

        // A column chosen, the grid scrolled back to its start: the view
        // stays there when another column goes...
        choose(7);
        columns.SetProp20(2, 0);
        pressDelete("H");
        ASSERT_EQ(columns.GetCount(), 9);
        EXPECT_EQ(columns.GetProp20(2), 0);
        // ...and goes to the end, with the column before it, when the last goes.
        choose(8);
        columns.SetProp20(2, 0);
        pressDelete("J");
        ASSERT_EQ(columns.GetCount(), 8);
        EXPECT_GT(columns.GetProp20(2), 0);
        EXPECT_GT(CellRectOf(d.TableGrid, 0, 7).width(), 0);
        EXPECT_EQ(d.TableGrid.GetGrid()->GetColumnHeading(7), CString(u"8. I"));
        CTestScript::Click(d, IDCANCEL);
    });
}

// Move Layer cuts the shown layer and Insert Layer puts it in front of the
// one walked to; a copy stands after its original. A save while a layer is
// cut keeps it in its old place, and Copy Layer meanwhile does not lose it.
TEST_F(SpelloutRuleDlgTest, TableLayersAreMovedAndCopiedAndACutLayerIsNeverLost)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    const auto names = [](const std::vector<StoredSpelloutLayer>& layers) {
        std::vector<CString> out;
        for (const StoredSpelloutLayer& l : layers) {
            SpelloutLayer layer;
            out.push_back(layer.Read(SpelloutLayerKind::Table, l.Layer) ? layer.Name : CString(u"?"));
        }
        return out;
    };
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        auto& spin = *static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SR_TABLE_SPIN));
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        for (const char16_t* name : {u"Two", u"Three"}) {
            CTestScript::Click(d, IDC_SR_ADD_LAYER);
            d.SetDlgItemText(IDC_SR_LAYER_NAME, name);
        }
        spin.ClickDown();
        spin.ClickDown();
        ASSERT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"One"));
        m_script.AnswerMessageBox(u"Are you certain that you want to move the current layer?", IDYES);
        // Either press leaves the focus in the shown layer's name.
        d.TableGrid.SetFocus();
        CTestScript::Click(d, IDC_SR_MOVE_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_MOVE_LAYER), CString(u"Insert Layer"));
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/2"));
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_SR_LAYER_NAME));
        spin.ClickUp();
        ASSERT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Three"));
        d.TableGrid.SetFocus();
        CTestScript::Click(d, IDC_SR_MOVE_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_MOVE_LAYER), CString(u"Move Layer"));
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_SR_LAYER_NAME));
        EXPECT_EQ(names(d.TableLayers), (std::vector<CString>{u"Two", u"One", u"Three"}));
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"One"));

        m_script.AnswerMessageBox(u"Are you sure you want to copy this layer?", IDYES);
        CTestScript::Click(d, IDC_SR_COPY_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"3/4"));
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Copied Layer"));

        // Cut the first layer, copy another, and save while the move is pending.
        spin.ClickDown();
        spin.ClickDown();
        CTestScript::Click(d, IDC_SR_MOVE_LAYER);
        CTestScript::Click(d, IDC_SR_COPY_LAYER);
        d.NameBox.SetTextEx(u"  Moved layers", 1200, ST_DEFAULT);
        static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(u"PL");
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", before + 1);
    std::vector<StoredSpelloutLayer> layers;
    ASSERT_TRUE(SplitSpelloutLayers(SpelloutLayerKind::Table, added.RulesParsing, added.TableComments, layers));
    EXPECT_EQ(names(layers), (std::vector<CString>{u"Two", u"One", u"Copied Layer", u"Copied Layer", u"Three"}));
}

// A new Suppletive Forms rule gets its first layer's word from Trigger
// Word, which is then greyed (another word is another layer); the saved
// layer carries the word.
TEST_F(SpelloutRuleDlgTest, ASuppletiveLayersTriggerWordIsPickedOnceAndSavedWithIt)
{
    OpenWithCommand(0);
    const CString id = NounId(*m_doc, 1, 1);
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) {
        w.Out.index = 2;
        return static_cast<INT_PTR>(IDOK);
    });
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::SuppletiveForms);
        ASSERT_TRUE(d.GetDlgItem(IDC_SR_TRIGGER_WORD)->IsWindowEnabled());
        CTestScript::Click(d, IDC_SR_TRIGGER_WORD);
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_TRIGGER_WORD)->IsWindowEnabled());
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_TRIGGER).size(), 1u);
        TypeCell(d.SuppletiveGrid, 0, 0, "geese");
        d.NameBox.SetTextEx(u"  Goose", 1200, ST_DEFAULT);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", before + 1);
    CString words = added.TargetWord;
    words.TrimRight(u',');
    EXPECT_EQ(words, id);
    EXPECT_EQ(SuppletiveTrigger(added.RulesParsing), id);
}

// Initialize Layer returns a Phrase Builder layer to its first single row
// after its question; No keeps the rows.
TEST_F(SpelloutRuleDlgTest, InitializeLayerEmptiesAPhraseBuilderLayerAfterAsking)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        AddPhraseBuilderRow(d, "Singular", nullptr);
        AddPhraseBuilderRow(d, "Plural", nullptr);
        ASSERT_EQ(d.PhraseBuilderGrid.GetRows().GetCount(), 3);
        const CString question = u"Initializing this layer will delete all of the rows in this table.  Are you sure "
                                 u"you want to initialize this layer?";
        m_script.AnswerMessageBox(question, IDNO);
        CTestScript::Click(d, IDC_SR_INITIALIZE_LAYER);
        EXPECT_EQ(d.PhraseBuilderGrid.GetRows().GetCount(), 3);
        m_script.AnswerMessageBox(question, IDYES);
        CTestScript::Click(d, IDC_SR_INITIALIZE_LAYER);
        EXPECT_EQ(d.PhraseBuilderGrid.GetRows().GetCount(), 1);
        EXPECT_EQ(d.PhraseBuilderGrid.GetColumns().GetCount(), 2);
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace

namespace {

// "structures" opens "Specify a Structure" beside the rule (once); the rule
// cannot be cancelled while it is open; its Cancel keeps the rule's lists,
// its OK hands them over, and the rule's OK stores them.
TEST_F(SpelloutRuleDlgTest, TheStructuresDialogOpensBesideTheRuleAndOkStoresItsLists)
{
    ASSERT_NE(OpenTree(), nullptr);
    HTREEITEM articles = SpelloutGroup(u"Nouns", u"Articles");
    ASSERT_NE(articles, nullptr);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Articles", TRUE, CString());
    DoubleClick(articles);
    D* dlg = ViewEditor();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->GetDlgItem(IDC_SR_STRUCTURES)->IsWindowEnabled());
    // A rule without input structures shows the grey picture.
    EXPECT_EQ(dlg->StructuresButton.GetShownBitmap(), IDB_SR_NO_STRUCTURES);
    Screenshot(*dlg, "structures-button-without");
    m_doc->CurrentHelpTopic = 4242;
    const auto structures = [&]() -> CSpelloutRuleStructureDlg* {
        COpenedWindow* w = dlg->StructuresWindow();
        return w && w->HasWindow() ? dynamic_cast<CSpelloutRuleStructureDlg*>(w->Window()) : nullptr;
    };

    CTestScript::Click(*dlg, IDC_SR_STRUCTURES);
    CSpelloutRuleStructureDlg* first = structures();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(dlg->StructuresDialogOpen);
    CTestScript::Click(*dlg, IDC_SR_STRUCTURES);
    EXPECT_EQ(structures(), first);  // no second window

    m_script.AnswerMessageBox(u"Before you close this rule, you must close the structures dialog.  That dialog might "
                              u"be behind this rule's dialog.",
                              IDOK);
    CTestScript::Click(*dlg, IDCANCEL);
    EXPECT_EQ(ViewEditor(), dlg);
    EXPECT_EQ(structures(), first);
    // OK waits as well: a rule complete but for the structures being given
    // is not stored with the ones it had before.
    dlg->NameBox.SetTextEx(u"  Not before a noun", 1200, ST_DEFAULT);
    dlg->AffixTextEdit.SetTextEx(u"ma", 1200, ST_DEFAULT);
    static_cast<CComboBox*>(dlg->GetDlgItem(IDC_SR_TAG))->SetWindowText(u"PL");
    m_script.ClearMessages();
    m_script.AnswerMessageBox(u"Before you close this rule, you must close the structures dialog.  That dialog might "
                              u"be behind this rule's dialog.",
                              IDOK);
    CTestScript::Click(*dlg, IDOK);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(ViewEditor(), dlg);
    EXPECT_EQ(structures(), first);
    EXPECT_EQ(m_doc->CountRulesInGroup(4, 1, u"Articles", TRUE, CString()), before);

    // Cancel there: the rule's lists stay as they were.
    CTestScript::SetCheck(*first, IDC_SS_SHOULD_NOT, true);
    CTestScript::Click(*first, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(dlg->StructuresDialogOpen);
    EXPECT_EQ(structures(), nullptr);
    EXPECT_EQ(dlg->InputStructuresText, CString());
    EXPECT_EQ(m_doc->CurrentHelpTopic, 4242);
    EXPECT_EQ(dlg->StructuresButton.GetShownBitmap(), IDB_SR_NO_STRUCTURES);

    // OK there: the lists come back, and the rule's OK stores them.
    CTestScript::Click(*dlg, IDC_SR_STRUCTURES);
    CSpelloutRuleStructureDlg* second = structures();
    ASSERT_NE(second, nullptr);
    CTestScript::SetCheck(*second, IDC_SS_SHOULD_NOT, true);
    CTestScript::Click(*second, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(dlg->StructuresDialogOpen);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 4242);
    const StructureListParse parsed = CExecuteRules::ParseStructureList(dlg->InputStructuresText, TRUE);
    ASSERT_EQ(parsed.Items.size(), 1u);
    EXPECT_TRUE(parsed.Items[0].Forbidden);
    const CString inputs = dlg->InputStructuresText, outputs = dlg->OutputStructuresText;
    EXPECT_FALSE(outputs.IsEmpty());
    EXPECT_EQ(dlg->StructuresButton.GetShownBitmap(), IDB_SR_STRUCTURES) << "yellow: it has input structures";
    Screenshot(*dlg, "structures-button-with");

    dlg->NameBox.SetTextEx(u"  Not before a noun", 1200, ST_DEFAULT);
    dlg->AffixTextEdit.SetTextEx(u"ma", 1200, ST_DEFAULT);
    static_cast<CComboBox*>(dlg->GetDlgItem(IDC_SR_TAG))->SetWindowText(u"PL");
    m_script.AnswerMessageBox(u"You haven't specified any features for this rule.  Do you want this rule to apply "
                              u"to every Noun that satisfies the structures?",
                              IDYES);
    m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& d) { d.EndDialog(IDCANCEL); });
    CTestScript::Click(*dlg, IDOK);
    EXPECT_EQ(ViewEditor(), nullptr);
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Articles", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Articles", before + 1);
    EXPECT_EQ(added.InputStructures, inputs);
    EXPECT_EQ(added.OutputStructures, outputs);
}

}  // namespace

namespace {

// A saved rule that brings in words tells the development view, which
// offers each to the first phrase structure rule: an Add Word table's typed
// tag with the word of its first cell, and every column of a Phrase Builder
// rule but the output and the category's own.
TEST_F(SpelloutRuleDlgTest, ASavedTableOrPhraseBuilderRuleOffersTheConstituentsItBringsIn)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    const auto offer = [](const char16_t* name) {
        return CString(u"You've just entered a new constituent into Noun Phrases called '") + name +
               u"'.  Do you want to edit your first Noun Phrase phrase structure rule?";
    };
    CScriptedOpener psr(OpenerWindow::PhraseStructureRule, IDCANCEL);

    DoubleClick(SpelloutGroup(u"Nouns", u"Articles"));
    D* dlg = ViewEditor();
    ASSERT_NE(dlg, nullptr);
    CTestScript::Select(*dlg, IDC_SR_RULE_KIND, D::Table);
    CTestScript::Select(*dlg, IDC_SR_MODIFICATION_KIND, D::AddWord);
    static_cast<CComboBox*>(dlg->GetDlgItem(IDC_SR_TAG))->SetWindowText(u"EMPH");
    dlg->SetDlgItemText(IDC_SR_LAYER_NAME, u"Emphasis");
    TypeCell(dlg->TableGrid, 0, 0, "very");
    dlg->NameBox.SetTextEx(u"  Emphatic word", 1200, ST_DEFAULT);
    m_script.ClearMessages();
    m_script.AnswerMessageBox(offer(u"EMPH"), IDYES);
    CTestScript::Click(*dlg, IDOK);
    ASSERT_EQ(ViewEditor(), nullptr);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{offer(u"EMPH")});
    ASSERT_EQ(psr.Calls.size(), 1u);
    EXPECT_EQ(psr.Calls[0].category, 101);
    EXPECT_EQ(psr.Calls[0].text.Left(18), CString(u"&EMPH||  very%3,6^")) << "the tag with the table's word";

    Tree().SelectItem(nullptr);  // the group is chosen afresh
    DoubleClick(SpelloutGroup(u"Nouns", u"Articles"));
    dlg = ViewEditor();
    ASSERT_NE(dlg, nullptr);
    CTestScript::Select(*dlg, IDC_SR_RULE_KIND, D::PhraseBuilder);
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
        p.Text = u"Old";
        p.EndDialog(IDOK);
    });
    CTestScript::Click(*dlg, IDC_SR_ADD_COLUMN);
    ASSERT_EQ(dlg->PhraseBuilderGrid.GetColumns().GetCount(), 3);
    dlg->SetDlgItemText(IDC_SR_LAYER_NAME, u"Stems");
    TypeCell(dlg->PhraseBuilderGrid, 0, 0, "Stem");
    dlg->NameBox.SetTextEx(u"  Old nouns", 1200, ST_DEFAULT);
    m_script.ClearMessages();
    m_script.AnswerMessageBox(offer(u"Old"), IDNO);
    CTestScript::Click(*dlg, IDOK);
    ASSERT_EQ(ViewEditor(), nullptr);
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{offer(u"Old")}) << "not the noun's own column";
}

// Every layer-grid column, the first one and an added one, gets the grid's
// column set-up, whichever grid shows the layer.
TEST_F(SpelloutRuleDlgTest, AddedLayerGridColumnsGetTheColumnSetUp)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        const auto expectSetUp = [](CDatatbl& grid, const char* which) {
            ASSERT_EQ(grid.GetColumns().GetCount(), 2) << which;
            for (long c = 0; c < 2; ++c)
                for (const auto& [prop, value] : {std::pair{20L, 1L}, {6L, 135L}, {7L, 100L}, {21L, 1L}})
                    EXPECT_EQ(grid.GetGrid()->GetColumnProp(c, prop), value) << which << " " << c << " " << prop;
        };
        for (const auto& [kind, grid, which] : {std::tuple{D::Table, &d.TableGrid, "table"},
                 std::tuple{D::SuppletiveForms, &d.SuppletiveGrid, "suppletive forms"}}) {
            CTestScript::Select(d, IDC_SR_RULE_KIND, kind);
            m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
                picker.ItemName = u"Plural";
                picker.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_SR_ADD_COLUMN);
            expectSetUp(*grid, which);
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

// A right press on a Table cell puts its comment into the comment box;
// leaving the box stores it into that cell, once: the layer's comment that
// comes back is never stored into a cell by a later focus loss. Cancel (or
// Escape) drops what was typed, the first OK keeps it; neither closes.
TEST_F(SpelloutRuleDlgTest, ACellsCommentIsTypedInTheCommentBoxAndStoredIntoThatCellOnly)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
            picker.ItemName = u"B";
            picker.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        ASSERT_EQ(d.TableGrid.GetColumns().GetCount(), 2);
        d.CommentBox.SetTextEx(u"  layer note", 1200, ST_DEFAULT);
        const auto comments = [&] { return SplitCellComments(d.TableLayers[0].CellComments, 2); };
        const auto leaveBox = [&] {
            d.NameBox.SetFocus();
            AfxPumpMessages();
        };

        CGridDriver(d.TableGrid).Click(0, 1, Qt::RightButton);
        EXPECT_TRUE(d.EditingCellComment());
        EXPECT_EQ(BoxText(d.CommentBox), CString(u"   "));
        d.CommentBox.SetWindowText(u"  plural only");
        leaveBox();
        EXPECT_EQ(comments(), (std::vector<CString>{u"", u"  plural only|"}));
        EXPECT_EQ(BoxText(d.CommentBox), CString(u"  layer note"));
        // The box gains and loses the focus again: no cell takes the layer's comment.
        d.CommentBox.SetFocus();
        AfxPumpMessages();
        leaveBox();
        EXPECT_EQ(comments(), (std::vector<CString>{u"", u"  plural only|"}));

        // The cell's separators are refused where typed; the box keeps the text.
        CGridDriver(d.TableGrid).Click(0, 0, Qt::RightButton);
        d.CommentBox.SetWindowText(u"  a^b");
        m_script.AnswerMessageBox(u"A cell's comment can't hold \"^\", which the rule uses to keep its cells apart.  "
                                  u"Please remove it from this comment.",
                                  IDOK);
        leaveBox();
        EXPECT_EQ(comments()[0], CString());
        EXPECT_EQ(BoxText(d.CommentBox), CString(u"  a^b"));

        // Cancel drops what was typed and keeps the editor open.
        CTestScript::Click(d, IDCANCEL);
        EXPECT_FALSE(d.EditingCellComment());
        EXPECT_TRUE(d.GetSafeHwnd() && d.IsWindowVisible());
        EXPECT_EQ(BoxText(d.CommentBox), CString(u"  layer note"));
        EXPECT_EQ(comments()[0], CString());

        // The first OK keeps the shown cell's comment and only ends it.
        CGridDriver(d.TableGrid).Click(0, 0, Qt::RightButton);
        EXPECT_EQ(BoxText(d.CommentBox), CString(u"   "));
        d.CommentBox.SetWindowText(u"  singular");
        CTestScript::Click(d, IDOK);
        EXPECT_FALSE(d.EditingCellComment());
        EXPECT_TRUE(d.GetSafeHwnd() && d.IsWindowVisible());
        EXPECT_EQ(comments(), (std::vector<CString>{u"  singular|", u"  plural only|"}));
        EXPECT_EQ(BoxText(d.CommentBox), CString(u"  layer note"));

        d.NameBox.SetTextEx(u"  Commented cells", 1200, ST_DEFAULT);
        static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(u"PL");
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", before + 1);
    std::vector<StoredSpelloutLayer> layers;
    ASSERT_TRUE(SplitSpelloutLayers(SpelloutLayerKind::Table, added.RulesParsing, added.TableComments, layers));
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(SplitCellComments(layers[0].CellComments, 2),
              (std::vector<CString>{u"  singular|", u"  plural only|"}));
    EXPECT_NE(added.TableComments.Find(u"layer note"), -1);
}

}  // namespace

namespace {

using Prompts = std::vector<std::pair<int, CString>>;

// The layer's cells, row by row, as the grid holds them.
std::vector<CString> GridCells(CDatatbl& grid)
{
    std::vector<CString> cells;
    for (long r = 0; r < grid.GetRows().GetCount(); ++r)
        for (long c = 0; c < grid.GetColumns().GetCount(); ++c)
            cells.push_back(grid.GetGrid()->GetCellValue(r, c));
    return cells;
}

SpelloutLayer StoredLayer(const SpelloutRuleRecord& r, SpelloutLayerKind kind, size_t index = 0)
{
    std::vector<StoredSpelloutLayer> layers;
    EXPECT_TRUE(SplitSpelloutLayers(kind, r.RulesParsing, r.TableComments, layers));
    SpelloutLayer layer;
    if (index < layers.size()) {
        EXPECT_TRUE(layer.Read(kind, layers[index].Layer));
    }
    return layer;
}

// Body cells are typed through the morpheme prompt and, while glosses are
// asked for, the gloss prompt: each is offered its own part of the cell;
// Cancel keeps the cell; an emptied gloss leaves the morpheme alone; a
// suppletive form is asked for its gloss even when it is left empty. The
// grid opens no entry of its own on these cells. A Table of a word tag
// takes its words from the word picker.
TEST_F(SpelloutRuleDlgTest, BodyCellsAreTypedThroughTheirPromptsAndWordCellsPickAWord)
{
    OpenWithCommand(0);
    m_doc->ShowTargetGlosses = TRUE;
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        TypeCell(d.TableGrid, 0, 0, "en (PL)");
        EXPECT_EQ(m_prompts, (Prompts{{25, u""}, {48, u""}}));
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString(u"en (PL)"));
        TypeCell(d.TableGrid, 0, 0, "er");
        EXPECT_EQ(m_prompts, (Prompts{{25, u"en"}, {48, u"PL"}})) << "the morpheme alone, then its gloss";
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString(u"er"));
        m_script.OnDialog<CNewWordDlg>([](CNewWordDlg& p) { p.EndDialog(IDCANCEL); });
        CGridDriver(d.TableGrid).Click(0, 0);
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString(u"er"));
        d.TableGrid.GetGrid()->BeginEdit();
        EXPECT_FALSE(d.TableGrid.GetGrid()->IsEditing()) << "cells are typed through the prompts only";
        TypeCell(d.TableGrid, 0, 0, "en (PL)");
        Screenshot(d, "table-cell-with-gloss");
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Plurals");
        d.NameBox.SetTextEx(u"  Plural by prompts", 1200, ST_DEFAULT);
        static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(u"PL");
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    EXPECT_EQ(StoredLayer(Stored(1, 1, u"Number", before + 1), SpelloutLayerKind::Table).Cells,
              std::vector<CString>{u"en (PL)"});

    // A suppletive form: the gloss is asked for after an empty form too.
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::SuppletiveForms);
        TypeCell(d.SuppletiveGrid, 0, 0, "");
        EXPECT_EQ(m_prompts, (Prompts{{25, u""}, {48, u""}}));
        CTestScript::Click(d, IDCANCEL);
    });

    // A Table of an added word's category: a cell is a word of the lexicon,
    // stored by its EntryID.
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) {
        EXPECT_EQ(w.In.mode, 3);
        EXPECT_EQ(w.In.category, 1);
        w.Out.index = 2;
        return static_cast<INT_PTR>(IDOK);
    });
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::AddWord);
        const std::vector<CString> tags = CTestScript::ComboEntries(d, IDC_SR_TAG);
        const auto nouns = std::find(tags.begin(), tags.end(), CString(u"Nouns"));
        ASSERT_NE(nouns, tags.end());
        CTestScript::Select(d, IDC_SR_TAG, static_cast<int>(nouns - tags.begin()));
        m_script.ClearMessages();
        CGridDriver(d.TableGrid).Click(0, 0);
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), NounId(*m_doc, 1, 1));
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{});
        // The cell reads as the word's place and text; a word the lexicon
        // no longer holds reads "0. ".
        EXPECT_EQ(d.TableWordCellText(1, NounId(*m_doc, 1, 1)), u"2. " + d.GetEntryDisplayText(1, 1, FALSE));
        EXPECT_EQ(d.TableWordCellText(1, u"999999"), CString(u"0. "));
        EXPECT_EQ(d.TableWordCellText(1, CString()), CString());
        Screenshot(d, "table-word-cell");
        CTestScript::Click(d, IDCANCEL);
    });
}

// Phrase Builder rows and columns: Add Row asks for a name (an empty one
// again) and the row's structures; Add Column for a name; the translation
// column takes text only in a "New Translation" row; Copy Row, the moves
// (never before the Lexical Form column) and the Insert and Delete keys
// keep labels and cells together, and OK stores the layer.
TEST_F(SpelloutRuleDlgTest, PhraseBuilderRowsAndColumnsAreBuiltFromTheirPromptsAndKeys)
{
    OpenWithCommand(0);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CDatatbl& grid = d.PhraseBuilderGrid;
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        ASSERT_TRUE(d.GetDlgItem(IDC_SR_ADD_ROW)->IsWindowEnabled());
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            p.Text.Empty();
            p.EndDialog(IDOK);
        });
        m_script.AnswerMessageBox(u"Please enter a name for this row.", IDOK);
        AddPhraseBuilderRow(d, "Plural", "{~|n-~|-*-");
        ASSERT_EQ(grid.GetRows().GetCount(), 2);
        EXPECT_EQ(grid.GetGrid()->GetRowHeading(1), CString(u" 2. Plural"));
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 39);
            p.Text = u"Old";
            p.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        ASSERT_EQ(grid.GetColumns().GetCount(), 3);
        EXPECT_EQ(grid.GetGrid()->GetColumnHeading(2), CString(u"3. Old"));
        TypeCell(grid, 1, 2, "ones");

        // The translation column (named after the category) waits for "New Translation".
        const CString refusal = u"You can enter text into this cell only if the value in the first column is 'New "
                                u"Translation'.";
        m_script.AnswerMessageBox(refusal, IDOK);
        m_script.OnDialog<CNewWordDlg>([](CNewWordDlg& p) {
            ADD_FAILURE() << "no prompt for column 1";
            p.EndDialog(IDCANCEL);
        });
        CGridDriver(grid).Click(1, 1);
        EXPECT_EQ(m_script.MessageTexts().back(), refusal);
        m_script.OnDialog<CNewWordDlg>([](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 25);
            p.Text = u"sons";
            p.EndDialog(IDOK);
        });
        TypeCell(grid, 1, 0, "New Translation");
        EXPECT_EQ(Cell(grid, 1, 1), CString(u"sons"));
        TypeCell(grid, 1, 0, "Stem");
        EXPECT_EQ(Cell(grid, 1, 1), CString()) << "another value empties the translation";

        // Copy Row puts the copy after its row.
        const auto rowHeading = [&](long r) { return QPointF(3, CellRectOf(grid, r, 0).center().y()); };
        const auto columnHeading = [&](long c) { return QPointF(CellRectOf(grid, 0, c).center().x(), 3); };
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_COPY_ROW)->IsWindowEnabled());
        ClickAt(grid, rowHeading(1));
        ASSERT_TRUE(d.GetDlgItem(IDC_SR_COPY_ROW)->IsWindowEnabled());
        m_script.AnswerMessageBox(u"Do you want to copy this row? Plural", IDYES);
        CTestScript::Click(d, IDC_SR_COPY_ROW);
        ASSERT_EQ(grid.GetRows().GetCount(), 3);
        EXPECT_EQ(grid.GetGrid()->GetRowHeading(2), CString(u" 3. Copy of: Plural"));
        EXPECT_EQ(Cell(grid, 2, 2), CString(u"ones"));
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_COPY_ROW)->IsWindowEnabled());

        // Move Row: the copy to the top.
        ClickAt(grid, rowHeading(2));
        m_script.AnswerMessageBox(u"Do you want to move this row? Copy of: Plural", IDYES);
        CTestScript::Click(d, IDC_SR_MOVE_ROW);
        ClickAt(grid, rowHeading(0));
        EXPECT_EQ(grid.GetGrid()->GetRowHeading(0), CString(u" 1. Copy of: Plural"));
        EXPECT_EQ(Cell(grid, 0, 2), CString(u"ones"));

        // Move Column: never before the Lexical Form column; the move stays armed.
        ClickAt(grid, columnHeading(0));
        m_script.AnswerMessageBox(u"You cannot move the Lexical Form column.", IDOK);
        CTestScript::Click(d, IDC_SR_MOVE_COLUMN);
        // The third column is reached by scrolling the grid.
        grid.GetColumns().SetProp20(2, 1);
        ClickAt(grid, columnHeading(2));
        m_script.AnswerMessageBox(u"Do you want to move this column? Old", IDYES);
        CTestScript::Click(d, IDC_SR_MOVE_COLUMN);
        grid.GetColumns().SetProp20(2, 0);
        const CString notFirst = u"You cannot move a column so that it precedes the Lexical Form column.  Please "
                                 u"select another column as the destination of the move.";
        m_script.AnswerMessageBox(notFirst, IDOK);
        ClickAt(grid, columnHeading(0));
        EXPECT_EQ(m_script.MessageTexts().back(), notFirst);
        ClickAt(grid, columnHeading(1));
        EXPECT_EQ(grid.GetGrid()->GetColumnHeading(1), CString(u"2. Old"));
        EXPECT_EQ(Cell(grid, 0, 1), CString(u"ones"));

        // The keys: the Lexical Form column stays; Insert puts a new row
        // before the chosen one; Delete takes a row away.
        ClickAt(grid, columnHeading(0));
        m_script.AnswerMessageBox(u"Do you want to delete this column? Lexical Form", IDYES);
        m_script.AnswerMessageBox(u"You cannot delete the Lexical Form column in a phrase builder rule.", IDOK);
        grid.SetFocus();
        CGridDriver(grid).Key(Qt::Key_Delete);
        EXPECT_EQ(grid.GetColumns().GetCount(), 3);
        ClickAt(grid, rowHeading(1));
        m_script.AnswerMessageBox(u"Do you want to insert a row before this row? ", IDYES);
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            p.Text = u"Few";
            p.EndDialog(IDOK);
        });
        m_script.OnDialogOnce<CSpelloutRuleStructureDlg>([](CSpelloutRuleStructureDlg& s) { s.EndDialog(IDCANCEL); });
        CGridDriver(grid).Key(Qt::Key_Insert);
        ASSERT_EQ(grid.GetRows().GetCount(), 4);
        EXPECT_EQ(grid.GetGrid()->GetRowHeading(1), CString(u" 2. Few"));
        EXPECT_EQ(grid.GetGrid()->GetRowHeading(2), CString(u" 3. "));
        ClickAt(grid, rowHeading(0));
        m_script.AnswerMessageBox(u"Do you want to delete this row? Copy of: Plural", IDYES);
        CGridDriver(grid).Key(Qt::Key_Delete);
        ASSERT_EQ(grid.GetRows().GetCount(), 3);
        Screenshot(d, "phrase-builder-rows");

        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Numbers");
        d.NameBox.SetTextEx(u"  Number phrases", 1200, ST_DEFAULT);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutLayer layer = StoredLayer(Stored(1, 1, u"Number", before + 1), SpelloutLayerKind::PhraseBuilder);
    EXPECT_EQ(layer.Name, CString(u"Numbers"));
    EXPECT_EQ(layer.RowLabels, (std::vector<CString>{u"Few@", u"@", u"Plural@{~|n-~|-*-^~^"}));
    EXPECT_EQ(layer.ColumnLabels,
              (std::vector<CString>{u"Lexical Form@", u"Old@", m_doc->GetCategoryName(1) + u"@"}));
    EXPECT_EQ(layer.Cells, (std::vector<CString>{u"", u"", u"", u"", u"", u"", u"Stem", u"ones", u""}));
}

// Build Rows: "Specify a Structure" in its Build Rows mode gives the
// structure, the feature picker the values; a row is added for every
// combination, the last feature turning fastest, each row's structure
// carrying its letters. Too many rows are refused before anything is added.
TEST_F(SpelloutRuleDlgTest, BuildRowsAddsARowForEveryCombinationOfTheChosenValues)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        ASSERT_TRUE(d.GetDlgItem(IDC_SR_BUILD_ROWS)->IsWindowEnabled());
        const int features = m_doc->GetFeatureCount(1, FALSE, CString()) + m_doc->GetFeatureCount(1, TRUE, CString());
        ASSERT_GE(features, 4);
        const auto build = [&](const char* values) {
            m_script.OnDialogOnce<CSpelloutRuleStructureDlg>([](CSpelloutRuleStructureDlg& s) {
                EXPECT_EQ(s.DialogMode, 2);
                s.InputStructures = u"{~|n-~|-*-(~|N-,,,~|<det>-*-";
                s.EndDialog(IDOK);
            });
            m_script.AnswerMessageBox(IDOK);  // the notice before the feature picker
            m_script.OnDialogOnce<CWordFeaturesDlg>([values](CWordFeaturesDlg& picker) {
                EXPECT_EQ(picker.Mode, 23);
                picker.FeatureText = CString::FromUtf8(values) + u"^";
                picker.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_SR_BUILD_ROWS);
        };
        // Number takes Singular or Plural, Distance Not Applicable, Near Speaker or Near Listener.
        build("SP,,,nsl");
        CDatatbl& grid = d.PhraseBuilderGrid;
        ASSERT_EQ(grid.GetRows().GetCount(), 7);
        // The rows' structures as the layer stores them.
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Built");
        ASSERT_FALSE(d.SaveShownLayer(D::PhraseBuilder).IsEmpty());
        SpelloutLayer layer;
        ASSERT_TRUE(layer.Read(SpelloutLayerKind::PhraseBuilder, d.PhraseBuilderLayers[0].Layer));
        const char* letters[] = {"S,,,n,", "S,,,s,", "S,,,l,", "P,,,n,", "P,,,s,", "P,,,l,"};
        EXPECT_EQ(grid.GetGrid()->GetRowHeading(1), CString(u" 2. Singular, Not Applicable"));
        EXPECT_EQ(grid.GetGrid()->GetRowHeading(6), CString(u" 7. Plural, Near Listener"));
        for (int r = 1; r < 7; ++r) {
            CString expected = u"{~|n-~|-*-(~|N-" + CString::FromUtf8(letters[r - 1]);
            for (int i = 4; i < features; ++i)
                expected += u",";
            expected += u"~|<det>-*-";
            const CString& label = layer.RowLabels[r];
            EXPECT_EQ(label.Mid(label.Find(u'@') + 1), expected) << r;
        }
        // 89 more make 96 rows; 6 more then would pass 100: refused, naming both.
        build(std::string(89, 'a').c_str());
        ASSERT_EQ(grid.GetRows().GetCount(), 96);
        const CString refusal = u"This operation will add 6 new rows to the table, and the table already has 96 "
                                u"rows.  Therefore this operation cannot be performed because the maximum number of "
                                u"rows in a table is 100.  Please reduce the number of feature values specified for "
                                u"this operation.";
        m_script.AnswerMessageBox(refusal, IDOK);
        build("SP,,,nsl");
        EXPECT_EQ(grid.GetRows().GetCount(), 96);
        EXPECT_EQ(m_script.MessageTexts().back(), refusal);
        CTestScript::Click(d, IDCANCEL);
    });
    // A constituent without the category's features keeps its own text, and
    // a category without features keeps the structure.
    D editor(1);
    editor.Document = m_doc.get();
    const std::vector<CString> fields{u"b"};
    const std::vector<int> counters{0};
    const int count = m_doc->GetFeatureCount(1, FALSE, CString()) + m_doc->GetFeatureCount(1, TRUE, CString());
    CString features = u"b,";
    for (int i = 1; i < count; ++i)
        features += u",";
    EXPECT_EQ(editor.BuildRowLabel(u"{~|n-~|-*-(~|N-a,~|", 1, fields, counters),
              u"{~|n-~|-*-(~|N-" + features + u"~|-*-");
    EXPECT_EQ(editor.BuildRowLabel(u"(~|<det>-*-", 101, fields, counters), CString(u"(~|<det>-*-"));
}

// Build Rows on a structure left as it came: the dialog asks for no output
// changes, and every built row carries the category's blank structure with
// its own feature letters.
TEST_F(SpelloutRuleDlgTest, BuildRowsOnAnUntouchedStructureGivesEveryRowTheBlankStructure)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        m_script.OnDialogOnce<CSpelloutRuleStructureDlg>([](CSpelloutRuleStructureDlg& s) {
            for (int id : {IDC_SS_TAG_DELETED, IDC_SS_OUTPUT_FEATURES})
                EXPECT_FALSE(s.GetDlgItem(id)->IsWindowVisible()) << id;
            CTestScript::Click(s, IDOK);
        });
        m_script.AnswerMessageBox(IDNO);  // no change to make: the lists come back empty
        m_script.AnswerMessageBox(IDOK);  // the notice before the feature picker
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& picker) {
            picker.FeatureText = u"SP^";
            picker.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_BUILD_ROWS);
        ASSERT_EQ(d.PhraseBuilderGrid.GetRows().GetCount(), 3);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Built");
        ASSERT_FALSE(d.SaveShownLayer(D::PhraseBuilder).IsEmpty());
        SpelloutLayer layer;
        ASSERT_TRUE(layer.Read(SpelloutLayerKind::PhraseBuilder, d.PhraseBuilderLayers[0].Layer));
        const int features = m_doc->GetFeatureCount(1, FALSE, CString()) + m_doc->GetFeatureCount(1, TRUE, CString());
        for (int r = 1; r < 3; ++r) {
            CString expected = CString(u"{~|c-~|\r\n(~|n-~|\r\n~|N-") + (r == 1 ? u"S" : u"P");
            for (int i = 0; i < features; ++i)
                expected += u",";
            expected += u"~|\r\n)~|~|\r\n}~|~|\r\n-*-";
            const CString& label = layer.RowLabels[r];
            EXPECT_EQ(label.Mid(label.Find(u'@') + 1), expected) << r;
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

// Suppletive Forms layers: Add Layer asks for the new layer's word (none
// chosen, no layer), the layers stand in the lexicon order of their words,
// a word chosen in the list shows its layer, and Delete Layer takes the
// word out of the list with its layer.
TEST_F(SpelloutRuleDlgTest, SuppletiveLayersComeWithTheirTriggerWordsInLexiconOrder)
{
    OpenWithCommand(0);
    int picked = 3;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&picked](COpenedWindow& w, CWnd*) {
        w.Out.index = picked;
        return static_cast<INT_PTR>(picked > 0 ? IDOK : IDCANCEL);
    });
    const CString first = NounId(*m_doc, 1, 0), second = NounId(*m_doc, 1, 1), third = NounId(*m_doc, 1, 2);
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::SuppletiveForms);
        ASSERT_TRUE(d.GetDlgItem(IDC_SR_ADD_LAYER)->IsWindowEnabled());
        CTestScript::Click(d, IDC_SR_TRIGGER_WORD);
        TypeCell(d.SuppletiveGrid, 0, 0, "third");
        picked = 0;
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_SUPPLETIVE_COUNTER), CString(u"1/1")) << "no word, no layer";
        picked = 1;
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_SUPPLETIVE_COUNTER), CString(u"1/2")) << "the first word's layer comes first";
        EXPECT_EQ(Cell(d.SuppletiveGrid, 0, 0), CString());
        TypeCell(d.SuppletiveGrid, 0, 0, "first");
        picked = 2;
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        EXPECT_EQ(Text(d, IDC_SR_SUPPLETIVE_COUNTER), CString(u"2/3"));
        TypeCell(d.SuppletiveGrid, 0, 0, "second");
        ASSERT_EQ(CTestScript::ComboEntries(d, IDC_SR_TRIGGER).size(), 3u);

        // A word of the list shows its layer.
        CTestScript::Select(d, IDC_SR_TRIGGER, 2);
        EXPECT_EQ(Cell(d.SuppletiveGrid, 0, 0), CString(u"third"));
        EXPECT_EQ(Text(d, IDC_SR_SUPPLETIVE_COUNTER), CString(u"3/3"));
        CTestScript::Select(d, IDC_SR_TRIGGER, 1);
        EXPECT_EQ(Cell(d.SuppletiveGrid, 0, 0), CString(u"second"));
        m_script.AnswerMessageBox(u"Are you certain that you want to delete the current layer?", IDYES);
        CTestScript::Click(d, IDC_SR_DELETE_LAYER);
        EXPECT_EQ(Cell(d.SuppletiveGrid, 0, 0), CString(u"third")) << "the layer that followed";
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_TRIGGER).size(), 2u);
        // Its columns: a second one, moved before the first, then deleted.
        const CString codes = Stored(1, 1, u"Number", 2).RulesParsing;
        m_script.OnDialogOnce<CWordFeaturesDlg>([codes](CWordFeaturesDlg& picker) {
            EXPECT_EQ(picker.Mode, 16);
            picker.ItemName = u"Dual";
            picker.FeatureText = codes;
            picker.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        CDatatbl& grid = d.SuppletiveGrid;
        ASSERT_EQ(grid.GetColumns().GetCount(), 2);
        // Its heading's tip describes its features.
        HoverCell(grid, CDataGrid::HeadingRow, 1);
        ASSERT_TRUE(d.HoverTipEdit.IsWindowVisible());
        EXPECT_EQ(BoxText(d.HoverTipEdit), m_doc->DescribeFeatureCodes(1, codes, CString()));
        HoverCell(grid, 0, 1);
        EXPECT_FALSE(d.HoverTipEdit.IsWindowVisible());
        ClickAt(grid, QPointF(CellRectOf(grid, 0, 1).center().x(), 3));
        m_script.AnswerMessageBox(u"Do you want to move this column? Dual", IDYES);
        CTestScript::Click(d, IDC_SR_MOVE_COLUMN);
        ClickAt(grid, QPointF(CellRectOf(grid, 0, 0).center().x(), 3));
        EXPECT_EQ(GridCells(grid), (std::vector<CString>{u"", u"third"}));
        ClickAt(grid, QPointF(CellRectOf(grid, 0, 0).center().x(), 3));
        m_script.AnswerMessageBox(u"Do you want to delete this column? Dual", IDYES);
        grid.SetFocus();
        CGridDriver(grid).Key(Qt::Key_Delete);
        EXPECT_EQ(GridCells(grid), std::vector<CString>{u"third"});
        d.NameBox.SetTextEx(u"  Irregular", 1200, ST_DEFAULT);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const SpelloutRuleRecord added = Stored(1, 1, u"Number", before + 1);
    EXPECT_EQ(added.TargetWord, first + u"," + third + u",");
    EXPECT_EQ(StoredLayer(added, SpelloutLayerKind::Suppletive, 0).Cells, std::vector<CString>{u"first"});
    EXPECT_EQ(StoredLayer(added, SpelloutLayerKind::Suppletive, 1).Cells, std::vector<CString>{u"third"});
    EXPECT_EQ(SuppletiveTrigger(added.RulesParsing), first);
    (void)second;
}

// The Insert key puts a new row or column (through the feature picker)
// before the chosen one, and every cell keeps its comment; a cancelled
// picker inserts nothing.
TEST_F(SpelloutRuleDlgTest, TheInsertKeyPutsATableRowOrColumnBeforeTheChosenOne)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CDatatbl& grid = d.TableGrid;
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        const auto pick = [&](const char* name) {
            m_script.OnDialogOnce<CWordFeaturesDlg>([name](CWordFeaturesDlg& picker) {
                if (!name) {
                    picker.EndDialog(IDCANCEL);
                    return;
                }
                picker.ItemName = CString::FromUtf8(name);
                picker.FeatureText = u"p,";
                picker.EndDialog(IDOK);
            });
        };
        pick("Two");
        CTestScript::Click(d, IDC_SR_ADD_ROW);
        pick("B");
        CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                TypeCell(grid, r, c, FormatText(u"%c%d", u'a' + c, r + 1).ToUtf8().c_str());
        // A comment on the cell of row 2, column 2, typed in the comment box.
        CGridDriver(grid).Click(1, 1, Qt::RightButton);
        d.CommentBox.SetWindowText(u"  b2 note");
        d.NameBox.SetFocus();
        AfxPumpMessages();
        const auto rowHeading = [&](long r) { return QPointF(3, CellRectOf(grid, r, 0).center().y()); };
        const auto columnHeading = [&](long c) { return QPointF(CellRectOf(grid, 0, c).center().x(), 3); };
        const auto comments = [&] {
            return SplitCellComments(d.TableLayers[0].CellComments,
                                     grid.GetRows().GetCount() * grid.GetColumns().GetCount());
        };

        ClickAt(grid, rowHeading(1));
        m_script.AnswerMessageBox(u"Do you want to insert a row before this row? Two", IDYES);
        pick(nullptr);
        grid.SetFocus();
        CGridDriver(grid).Key(Qt::Key_Insert);
        EXPECT_EQ(grid.GetRows().GetCount(), 2) << "the picker cancelled";
        ClickAt(grid, rowHeading(1));
        pick("Middle");
        CGridDriver(grid).Key(Qt::Key_Insert);
        ASSERT_EQ(grid.GetRows().GetCount(), 3);
        EXPECT_EQ(grid.GetGrid()->GetRowHeading(1), CString(u" 2. Middle"));
        EXPECT_EQ(GridCells(grid), (std::vector<CString>{u"a1", u"b1", u"", u"", u"a2", u"b2"}));
        EXPECT_EQ(comments()[5], CString(u"  b2 note|"));

        ClickAt(grid, columnHeading(1));
        m_script.AnswerMessageBox(u"Do you want to insert a column before this column? B", IDYES);
        pick("Inner");
        CGridDriver(grid).Key(Qt::Key_Insert);
        ASSERT_EQ(grid.GetColumns().GetCount(), 3);
        EXPECT_EQ(grid.GetGrid()->GetColumnHeading(1), CString(u"2. Inner"));
        EXPECT_EQ(GridCells(grid), (std::vector<CString>{u"a1", u"", u"b1", u"", u"", u"", u"a2", u"", u"b2"}));
        EXPECT_EQ(comments()[8], CString(u"  b2 note|"));
        CTestScript::Click(d, IDCANCEL);  // ends the cell's comment
        CTestScript::Click(d, IDCANCEL);
    });
}

// The cells are drawn on the table colour; the pointer over a heading
// shows its features described, over a commented cell the comment, and
// the tip stays while the pointer stays in that cell. The wheel scrolls
// the rows, never past the last five.
TEST_F(SpelloutRuleDlgTest, HoverTipsDescribeHeadingsAndCommentsAndTheWheelScrollsTheRows)
{
    OpenWithCommand(0);
    const CString codes = Stored(1, 1, u"Number", 2).RulesParsing;
    ASSERT_FALSE(m_doc->DescribeFeatureCodes(1, codes, CString()).IsEmpty());
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CDatatbl& grid = d.TableGrid;
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        for (const char* name : {"Two", "Three", "Four", "Five", "Six", "Seven"}) {
            m_script.OnDialogOnce<CWordFeaturesDlg>([&, name](CWordFeaturesDlg& picker) {
                picker.ItemName = CString::FromUtf8(name);
                picker.FeatureText = codes;
                picker.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_SR_ADD_ROW);
        }
        TypeCell(grid, 0, 0, "en (PL)");
        CGridDriver(grid).Click(1, 0, Qt::RightButton);
        d.CommentBox.SetWindowText(u"  the plural of most nouns");
        d.NameBox.SetFocus();
        AfxPumpMessages();

        HoverCell(grid, 1, CDataGrid::HeadingColumn);
        ASSERT_TRUE(d.HoverTipEdit.IsWindowVisible());
        EXPECT_EQ(BoxText(d.HoverTipEdit), m_doc->DescribeFeatureCodes(1, codes, CString()));
        HoverCell(grid, 1, CDataGrid::HeadingColumn);
        EXPECT_TRUE(d.HoverTipEdit.IsWindowVisible()) << "the same cell keeps its tip";
        HoverCell(grid, 0, 0);
        EXPECT_FALSE(d.HoverTipEdit.IsWindowVisible()) << "a cell without a comment has none";
        HoverCell(grid, 1, 0);
        ASSERT_TRUE(d.HoverTipEdit.IsWindowVisible());
        EXPECT_EQ(BoxText(d.HoverTipEdit), CString(u"  the plural of most nouns"));
        Screenshot(d, "table-cell-comment-tip");
        HoverCell(grid, 0, 0);

        // The pixel of a body cell is the table colour, under the text.
        QImage& image = DataGridBackingImage(*grid.GetGrid());
        const QRectF cell = CellRectOf(grid, 1, 0);
        const QColor colour = image.pixelColor(static_cast<int>(cell.right()) - 3, static_cast<int>(cell.bottom()) - 3);
        const COLORREF expected = m_doc->GetTargetTableBackgroundColor(CString());
        EXPECT_EQ(colour, QColor(GetRValue(expected), GetGValue(expected), GetBValue(expected)));

        QWidget* client = DataGridClient(*grid.GetGrid());
        const auto wheel = [&](int delta) {
            QWheelEvent e(QPointF(50, 50), client->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(client, &e);
        };
        wheel(-120);
        EXPECT_EQ(grid.GetRows().GetProp19(2), 1);
        wheel(-120);
        wheel(-120);
        EXPECT_EQ(grid.GetRows().GetProp19(2), 2) << "seven rows: never past the last five";
        for (int i = 0; i < 3; ++i)
            wheel(120);
        EXPECT_EQ(grid.GetRows().GetProp19(2), 0);
        CTestScript::Click(d, IDCANCEL);  // ends the cell's comment
        CTestScript::Click(d, IDCANCEL);
    });
}

// A cell comment is wrapped at 410 pixels, but its tip may stand as far as
// 600 pixels into the grid before it is moved left.
TEST_F(SpelloutRuleDlgTest, ACellCommentTipStandsBelowItsCellUpToTheTablesLimit)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CDatatbl& grid = d.TableGrid;
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        for (const char* name : {"Two", "Three"}) {
            m_script.OnDialogOnce<CWordFeaturesDlg>([name](CWordFeaturesDlg& picker) {
                picker.ItemName = CString::FromUtf8(name);
                picker.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        }
        ASSERT_EQ(grid.GetColumns().GetCount(), 3);
        CGridDriver(grid).Click(0, 2, Qt::RightButton);
        d.CommentBox.SetWindowText(u"  the plural of most nouns");
        d.NameBox.SetFocus();
        AfxPumpMessages();

        HoverCell(grid, 0, 2);
        ASSERT_TRUE(d.HoverTipEdit.IsWindowVisible());
        CRect tip, table;
        d.HoverTipEdit.GetWindowRect(&tip);
        d.ScreenToClient(&tip);
        grid.GetWindowRect(&table);
        d.ScreenToClient(&table);
        const QRectF cell = CellRectOf(grid, 0, 2);
        const int wanted = table.left + static_cast<int>(cell.left()) + 50;
        ASSERT_GT(wanted + tip.Width(), table.left + 410) << "the tip passes the wrapping width";
        ASSERT_LE(wanted + tip.Width(), table.left + 600);
        EXPECT_EQ(tip.left, wanted);
        HoverCell(grid, 0, 0);
        CTestScript::Click(d, IDCANCEL);  // ends the cell's comment
        CTestScript::Click(d, IDCANCEL);
    });
}

// A long cell comment is wrapped into the lines the tip was sized for, and
// its target-font words stay in the target font (at 9 points) on the line
// they were moved to.
TEST_F(SpelloutRuleDlgTest, AWrappedCellCommentTipKeepsItsTargetFontRuns)
{
    OpenWithCommand(0);
    ASSERT_TRUE(m_doc->SetTargetFontName(u"DejaVu Serif", FALSE));
    RunEditor(1, 1, 1, 0, [&](D& d) {
        ASSERT_NE(d.TargetFontName, CString(u"Arial"));
        CDatatbl& grid = d.TableGrid;
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        TypeCell(grid, 0, 0, "en (PL)");
        CGridDriver(grid).Click(0, 0, Qt::RightButton);
        CString comment = u" ";
        for (int i = 0; i < 12; ++i)
            comment += u" most nouns take this ending";
        comment += u" anjingka";
        const int run = comment.GetLength() - 7;  // 1-based, "anjingka"
        d.CommentBox.SetTextEx(comment, 1200, ST_DEFAULT);
        FontRuns(FormatText(u"%d,%d", run, comment.GetLength())).ApplyTo(d.CommentBox, d.TargetFontName);
        d.NameBox.SetFocus();
        AfxPumpMessages();

        HoverCell(grid, 0, 0);
        ASSERT_TRUE(d.HoverTipEdit.IsWindowVisible());
        const CString shown = BoxText(d.HoverTipEdit);
        EXPECT_GE(shown.Find(u"\r\n"), 0) << "the comment is wrapped";
        CString joined = shown;
        joined.Replace(u"\r\n", u" ");
        EXPECT_EQ(joined, comment);
        const auto faceAt = [&](int position, LONG* twips) {
            d.HoverTipEdit.SetSel(position, position + 1);
            CHARFORMAT2 format;
            format.cbSize = sizeof(format);
            d.HoverTipEdit.GetSelectionCharFormat(format);
            if (twips)
                *twips = format.yHeight;
            return CString(format.szFaceName);
        };
        LONG twips = 0;
        for (int at = run - 1; at < comment.GetLength(); ++at) {
            EXPECT_EQ(faceAt(at, &twips), d.TargetFontName) << at;
            EXPECT_EQ(twips, 180);
        }
        EXPECT_EQ(faceAt(run - 2, nullptr), CString(u"Arial"));
        Screenshot(d, "table-wrapped-comment-tip");
        HoverCell(grid, 0, 0);
        CTestScript::Click(d, IDCANCEL);  // ends the cell's comment
        CTestScript::Click(d, IDCANCEL);
    });
}

// A reduplicating Table's cells are chosen from the grid's list of
// reduplications: the grid shows a code's sentence, a click opens no prompt,
// and the chosen sentence is stored as "*" and its code, which the generator
// reads as a reduplication (a bare code, as rules were once saved, reads as
// its sentence too and is stored right).
TEST_F(SpelloutRuleDlgTest, AReduplicatingTablesCellsAreChosenFromTheirList)
{
    OpenWithCommand(0);
    // Every column matches, so the generator applies the last one.
    SpelloutRuleRecord rule = DemoRuleAsTable(u"Regular", {u"Other@", u"Old@", u"Empty@", u"General Form@"},
                                              {u"odd text", u"03", CString(), u"*01"});
    rule.Modification = 0;
    rule.Morpheme = u"*01|||||";
    ASSERT_TRUE(rule.Save(*m_doc, 1));
    RunEditor(1, 1, 1, 2, [&](D& d) {
        ASSERT_TRUE(d.Reduplication);
        // The stem environment it copies is shown in its five cells.
        EXPECT_TRUE(Visible(d, IDC_SR_STEM_IN_CELLS));
        EXPECT_EQ(Cell(d.TableGrid, 0, 3), CString(u"Reduplicate first character."));
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString(u"odd text")) << "a text that is no code stays";
        EXPECT_EQ(Cell(d.TableGrid, 0, 1), CString(u"Reduplicate first 3 characters."));
        m_script.OnDialog<CNewWordDlg>([](CNewWordDlg& p) {
            ADD_FAILURE() << "a choice cell has no prompt";
            p.EndDialog(IDCANCEL);
        });
        // The list offers the stem's ten sentences, with no blank before them.
        const CString offered = d.TableGrid.GetGrid()->GetColumnChoiceList(3);
        EXPECT_EQ(offered.Left(37), CString(u"Reduplicate first character of stem.\t"));
        EXPECT_EQ(offered.Right(25), CString(u"Reduplicate entire stem.\t"));
        EXPECT_EQ(offered.Find(u"hyphen"), -1);
        TypeCell(d.TableGrid, 0, 3, "Reduplicate first 2 characters of stem.");
        EXPECT_EQ(Cell(d.TableGrid, 0, 3), CString(u"Reduplicate first 2 characters of stem."));
        // No stem features yet: Yes goes to give them, No saves as it is.
        const CString question = u"Attention: You haven't specified any phonetic features for the characters at "
                                 u"the beginning of the stem.  Do you want to do that now?";
        m_script.AnswerMessageBox(question, IDYES);
        CTestScript::Click(d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible());
        m_script.AnswerMessageBox(question, IDNO);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(StoredLayer(Stored(1, 1, u"Number", 2), SpelloutLayerKind::Table).Cells,
              (std::vector<CString>{u"odd text", u"*03", u"*00", u"*02"}));
    EXPECT_EQ(Stored(1, 1, u"Number", 2).Morpheme, CString(u"*01|||||"));
    EXPECT_EQ(Generate(4), CString(u"The soson married Moabite women."));
}

// Reduplication switched on or off in a Table empties every cell of the
// shown layer (codes and texts mean nothing as each other), offers the
// cells' sentences and the stem environment only while it is on, and never
// shows the word box a table has no use for.
TEST_F(SpelloutRuleDlgTest, ReduplicationSwitchedInATableEmptiesItsCellsAndShowsItsStemEnvironment)
{
    OpenWithCommand(0);
    SpelloutRuleRecord rule = DemoRuleAsTable(u"Regular", {u"Other@", u"General Form@"}, {u"ka", u"mi"});
    rule.Modification = 0;
    rule.Morpheme = CString();
    ASSERT_TRUE(rule.Save(*m_doc, 1));
    RunEditor(1, 1, 1, 2, [&](D& d) {
        ASSERT_EQ(Cell(d.TableGrid, 0, 0), CString(u"ka"));
        EXPECT_FALSE(d.AffixTextEdit.IsWindowVisible());
        CTestScript::Click(d, IDC_SR_REDUPLICATION);
        ASSERT_TRUE(d.Reduplication);
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString());
        EXPECT_EQ(Cell(d.TableGrid, 0, 1), CString());
        EXPECT_TRUE(Visible(d, IDC_SR_STEM_IN_CELLS));
        EXPECT_FALSE(d.AffixTextEdit.IsWindowVisible());
        EXPECT_EQ(d.TableGrid.GetGrid()->GetColumnChoiceList(1).Left(37),
                  CString(u"Reduplicate first character of stem.\t"));
        EXPECT_EQ(m_doc->CurrentHelpTopic, 23);
        TypeCell(d.TableGrid, 0, 1, "Reduplicate first 2 characters of stem.");
        Screenshot(d, "table-reduplication-switched-on");
        CTestScript::Click(d, IDC_SR_REDUPLICATION);
        ASSERT_FALSE(d.Reduplication);
        EXPECT_EQ(Cell(d.TableGrid, 0, 1), CString());
        EXPECT_FALSE(Visible(d, IDC_SR_STEM_IN_CELLS));
        EXPECT_FALSE(d.AffixTextEdit.IsWindowVisible());
        EXPECT_EQ(d.TableGrid.GetGrid()->GetColumnChoiceList(1), CString());
        EXPECT_EQ(m_doc->CurrentHelpTopic, 22);
        CTestScript::Click(d, IDCANCEL);
    });
}

// A layer's morpheme whose character the alphabet lacks is asked about at
// OK (its gloss is not); a cancel stores nothing and keeps the editor open.
TEST_F(SpelloutRuleDlgTest, ALayersMorphemeWithACharacterTheAlphabetLacksIsAskedAboutAtOk)
{
    OpenWithCommand(0);
    m_doc->HasAlphabet = 1;
    m_doc->WriteSortingSequence(u"a/A|e/E|k/K|r/R|w/W|", u"", 0, TRUE);
    m_doc->LoadAlphabet(TRUE);
    std::vector<CString> asked;
    m_doc->UnspecifiedCharacterDialog = [&](CQM1Doc&, int, BOOL, BOOL, const CString&, const CString& character) {
        asked.push_back(character);
        return FALSE;
    };
    // Both rules are made from the demo's rule as it was.
    SpelloutRuleRecord rule =
        DemoRuleAsTable(u"Regular", {u"Other@", u"General Form@"}, {u"ka (pl\u00f8)", u"w\u00e6re"});
    SpelloutRuleRecord blanks = DemoRuleAsTable(u"Regular", {u"Other@", u"General Form@"}, {u"  ka (pl\u00f8)", u" wer "});
    for (SpelloutRuleRecord* r : {&rule, &blanks}) {
        r->Modification = 0;
        r->Morpheme = CString();
    }
    ASSERT_TRUE(rule.Save(*m_doc, 1));
    const SpelloutRuleRecord before = Stored(1, 1, u"Number", 2);
    RunEditor(1, 1, 1, 2, [&](D& d) {
        CTestScript::Click(d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible()) << "the save stopped";
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(asked, (std::vector<CString>{u"\u00e6"}));
    EXPECT_EQ(Fields(Stored(1, 1, u"Number", 2)), Fields(before));

    // Known characters pass, and the blanks around a morpheme go.
    ASSERT_TRUE(blanks.Save(*m_doc, 1));
    RunEditor(1, 1, 1, 2, [&](D& d) {
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(StoredLayer(Stored(1, 1, u"Number", 2), SpelloutLayerKind::Table).Cells,
              (std::vector<CString>{u"ka (pl\u00f8)", u"wer"}));
}

// A layer comment is stored as the comment box's text, its two leading
// blanks too, with the target-font runs of that text. A comment stored
// without the blanks (its runs counting them all the same) reads as well,
// and keeps its stored form while it is left as it was.
TEST_F(SpelloutRuleDlgTest, ALayersCommentIsStoredAsTheBoxsTextWithTheRunsOfThatText)
{
    OpenWithCommand(0);
    ASSERT_TRUE(m_doc->SetTargetFontName(u"DejaVu Serif", FALSE));
    // "kata" in the target font in both.
    SpelloutRuleRecord rule = DemoRuleAsTable(u"Regular", {u"General Form@"}, {u"s"},
                                              {u"first kata~$~9,12", u"  second kata~$~10,13"});
    rule.Modification = 0;
    const CString comments = rule.TableComments;
    ASSERT_TRUE(rule.Save(*m_doc, 1));
    RunEditor(1, 1, 1, 2, [&](D& d) {
        EXPECT_EQ(BoxText(d.CommentBox), CString(u"  first kata"));
        EXPECT_EQ(d.EncodeRichEditFonts(d.CommentBox), CString(u"9,12"));
        auto& spin = *static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SR_TABLE_SPIN));
        spin.ClickUp();
        ASSERT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"2/2"));
        EXPECT_EQ(BoxText(d.CommentBox), CString(u"  second kata"));
        EXPECT_EQ(d.EncodeRichEditFonts(d.CommentBox), CString(u"10,13"));
        spin.ClickDown();
        ASSERT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/2"));
        EXPECT_EQ(d.EncodeRichEditFonts(d.CommentBox), CString(u"9,12"));
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(Stored(1, 1, u"Number", 2).TableComments, comments);
    // A new comment typed in the box: stored as the box shows it.
    RunEditor(1, 1, 1, 2, [&](D& d) {
        d.CommentBox.SetTextEx(u"  a note", 1200, ST_DEFAULT);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(Stored(1, 1, u"Number", 2).TableComments, CString(u"  a note~$~~!!~  second kata~$~10,13~!!~"));
}

// An Add Word Table whose tag becomes a word category shows its cells
// empty, as they are stored: nothing of the typed words is drawn any more.
TEST_F(SpelloutRuleDlgTest, ATableWhoseTagBecomesAWordCategoryShowsItsCellsEmpty)
{
    OpenWithCommand(0);
    SpelloutRuleRecord rule = DemoRuleAsTable(u"Words", {u"General Form@"}, {u"kata"});
    rule.Modification = D::AddWord;
    ASSERT_TRUE(rule.Save(*m_doc, 1));
    RunEditor(1, 1, 1, 2, [&](D& d) {
        const std::vector<CString> tags = CTestScript::ComboEntries(d, IDC_SR_TAG);
        const auto nouns = std::find(tags.begin(), tags.end(), CString(u"Nouns"));
        ASSERT_NE(nouns, tags.end());
        CTestScript::Select(d, IDC_SR_TAG, static_cast<int>(nouns - tags.begin()));
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString());
        d.TableGrid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        AfxPumpMessages();
        Screenshot(d, "table-tag-becomes-nouns");
        // Every pixel of the cell is the table's colour.
        QImage& image = DataGridBackingImage(*d.TableGrid.GetGrid());
        const QRect cell = CellRectOf(d.TableGrid, 0, 0).toRect().adjusted(2, 2, -2, -2);
        const COLORREF back = m_doc->GetTargetTableBackgroundColor(CString());
        const QColor expected(GetRValue(back), GetGValue(back), GetBValue(back));
        int drawn = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                drawn += image.pixelColor(x, y) != expected ? 1 : 0;
        EXPECT_EQ(drawn, 0);
        CTestScript::Click(d, IDCANCEL);
    });
}

// A new reduplicating Table rule stores its stem environment too; an infix
// table whose cells copy from both sides of the place holder is warned
// against stem features, and asks nothing when it has none.
TEST_F(SpelloutRuleDlgTest, AReduplicatingTableStoresItsStemEnvironment)
{
    OpenWithCommand(0);
    const CString infixWarning =
        u"Attention: Some cells in this table copy characters from before the infix place holder, and some cells "
        u"copy characters from after the infix place holder.  When that's the case, it's best to NOT specify any "
        u"phonetic features for the environment.  Do you want to clear the phonetic features now?";
    SpelloutRuleRecord rule = DemoRuleAsTable(u"Infixes", {u"General Form@", u"Other@"}, {u"*03", u"*12"});
    rule.Modification = 2;
    rule.InfixPlaceHolder = u"x";
    rule.GrammarTopics = u"|1|";
    const struct {
        const char* name;
        CString morpheme;
        bool warned;
    } cases[] = {
        {"stem features", u"*01x||||||", true},
        {"no stem features", u"*01|||||", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t shown = m_script.MessageTexts().size();
        rule.Morpheme = c.morpheme;
        ASSERT_TRUE(rule.Save(*m_doc, 1));
        RunEditor(1, 1, 1, 2, [&](D& d) {
            ASSERT_TRUE(d.Reduplication);
            if (c.warned) {
                m_script.AnswerMessageBox(infixWarning, IDYES);
                CTestScript::Click(d, IDOK);
                EXPECT_TRUE(d.IsWindowVisible());
                m_script.AnswerMessageBox(infixWarning, IDNO);
            }
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(m_script.MessageTexts().size() - shown, c.warned ? 2u : 0u);
        EXPECT_EQ(Stored(1, 1, u"Number", 2).Morpheme.Left(4), c.morpheme.Left(4));
    }

    // A new rule: Reduplication ticked, the stem environment stored with it.
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        CTestScript::Select(d, IDC_SR_MODIFICATION_KIND, D::Prefix);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        CTestScript::Click(d, IDC_SR_REDUPLICATION);
        ASSERT_TRUE(d.Reduplication);
        TypeCell(d.TableGrid, 0, 0, "Reduplicate first 2 characters of stem.");
        d.GetDlgItem(IDC_SR_TAG)->SetWindowText(u"RED");
        d.NameBox.SetTextEx(u"  Doubling", 1200, ST_DEFAULT);
        m_script.AnswerMessageBox(u"Attention: You haven't specified any phonetic features for the characters at "
                                  u"the beginning of the stem.  Do you want to do that now?",
                                  IDNO);
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    const int n = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    EXPECT_EQ(Stored(1, 1, u"Number", n).Morpheme, CString(u"*01|||||"));
}

// Phrase Builder headings: a column is renamed (here and, after a question,
// in the other layers), but never the Lexical Form column nor the one named
// after the category; a row takes its name and its structures, whose
// comment is the row's hover tip; the corner takes the layer's structures.
// A User Defined rule's group stands for an inserted word: its features are
// those of the phrase the word stands in (the first Add Word tag is a noun's,
// so the noun phrase's), or the clause's for a group past every label.
TEST_F(SpelloutRuleDlgTest, AUserDefinedRulesFeaturesAreThoseOfItsWordsPhrase)
{
    OpenWithCommand(0);
    ASSERT_GE(m_doc->CountSpelloutRuleEntries(1, CString()), 1);
    int past = 0;
    for (int category : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105})
        past += m_doc->CountSpelloutRuleEntries(category, CString());
    past += m_doc->CountUserDefinedInsertionLabels(CString()) + 1;
    // The rule's own features are asked as a phrase's (mode 26) or, past
    // every phrase, as the clause's (mode 6).
    const struct {
        int group, category, featuresMode, rowMode;
    } cases[] = {{1, 101, 26, 17}, {past, 105, 6, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        RunEditor(1, 106, c.group, 0, [&](D& d) {
            int category = -1, featuresMode = -1;
            m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
                category = picker.Category;
                featuresMode = picker.Mode;
                picker.EndDialog(IDCANCEL);
            });
            CTestScript::Click(d, IDC_SR_FEATURES);
            EXPECT_EQ(category, c.category);
            EXPECT_EQ(featuresMode, c.featuresMode);

            CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
            d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
            int mode = -1;
            m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
                category = picker.Category;
                mode = picker.Mode;
                picker.ItemName = u"Coordinate";
                picker.FeatureText = u"^C";
                picker.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_SR_ADD_ROW);
            EXPECT_EQ(category, c.category);
            EXPECT_EQ(mode, c.rowMode);
            if (c.category == 101) {
                // The tip reads the codes as the noun phrase's.
                // A new layer starts with one empty row: the added one is row 1.
                HoverCell(d.TableGrid, 1, CDataGrid::HeadingColumn);
                ASSERT_TRUE(d.HoverTipEdit.IsWindowVisible());
                EXPECT_EQ(BoxText(d.HoverTipEdit), m_doc->DescribeFeatureCodes(106, u"^101C", CString()));
                EXPECT_GE(BoxText(d.HoverTipEdit).Find(u"Coordinate"), 0);
            }
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// A User Defined rule's trigger words are the words its group's label
// inserts: the word picker lists them, and the word picked is stored
// itself; picking it again takes it out.
TEST_F(SpelloutRuleDlgTest, AUserDefinedRulesTriggerWordIsPickedFromItsGroupsWords)
{
    OpenWithCommand(0);
    const CLexiconWindowsRegistered lexiconWindows;
    const CString group = m_doc->GetRuleGroupName(4, 106, 1, TRUE);
    ASSERT_EQ(group, CString(u"Noun - r-1A"));
    const int before = m_doc->CountRulesInGroup(4, 106, group, TRUE, CString());
    const auto pick = [&](D& d, int item) {
        std::vector<CString> offered;
        m_script.OnDialogOnce<CSelectTargetWordDlg>([&](CSelectTargetWordDlg& picker) {
            offered = CTestScript::ComboEntries(picker, CSelectTargetWordDlg::IDC_WORD_LIST);
            CTestScript::Select(picker, CSelectTargetWordDlg::IDC_WORD_LIST, item);
            CTestScript::Click(picker, IDOK);
        });
        CTestScript::Click(d, IDC_SR_TRIGGER_WORD);
        return offered;
    };
    RunEditor(1, 106, 1, 0, [&](D& d) {
        EXPECT_EQ(pick(d, 2), (std::vector<CString>{u"", u"the - ", u"a - "}));
        EXPECT_EQ(d.TriggerList, CString(u"a"));
        pick(d, 1);
        EXPECT_EQ(d.TriggerList, CString(u"a,the"));
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_SR_TRIGGER), (std::vector<CString>{u" a", u" the"}));
        EXPECT_EQ(d.FindEntryPositionById(106, u"the"), 1) << "the list's words after its first";
        pick(d, 2);
        EXPECT_EQ(d.TriggerList, CString(u"the"));

        d.NameBox.SetTextEx(u"  Stressed article", 1200, ST_DEFAULT);
        d.AffixTextEdit.SetTextEx(u"ka", 1200, ST_DEFAULT);
        static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(u"EMPH");
        m_script.AnswerMessageBox(IDYES);  // no features: every inserted article
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 106, group, TRUE, CString()), before + 1);
    EXPECT_EQ(Stored(1, 106, group, before + 1).TargetWord, CString(u"the"));
}

TEST_F(SpelloutRuleDlgTest, ARenamedColumnIsCarriedIntoThePhrasesFirstRuleWhenAsked)
{
    OpenWithCommand(0);
    const CString group = m_doc->GetRuleGroupName(8, 101, 1, TRUE);
    ASSERT_EQ(group, CString(u"Noun Phrase Order"));
    ASSERT_TRUE(m_doc->SetPhraseStructureRuleText(101, group, 1, u"5|^1&Old|^3&Older|^"));
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage) && m_doc->OpenRuleRowAt(u"Rules_PhraseStructure", 0));
    m_doc->CurrentRecordset->Edit();
    m_doc->CurrentRecordset->SetFieldValue(u"References", CString(u"4,8,1,1^"));
    m_doc->CurrentRecordset->Update();
    const COleVariant ruleName = m_doc->CurrentRecordset->GetFieldValue(u"RulesName");
    const auto storedRule = [&] {
        CString name, features, rule, input, comment, commentFonts, nameFonts, topics;
        int status = 0;
        EXPECT_EQ(m_doc->LoadPhraseStructureRule(101, group, 1, name, features, rule, input, comment, commentFonts,
                                                 status, nameFonts, topics, 1, CString()),
                  0);
        return rule;
    };

    RunEditor(1, 1, 1, 0, [&](D& d) {
        CDatatbl& grid = d.PhraseBuilderGrid;
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            p.Text = u"Old";
            p.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        grid.GetColumns().SetProp20(2, 1);
        const auto rename = [&](const CString& from, const CString& to, int answer) {
            m_script.OnDialogOnce<CNewWordDlg>([to](CNewWordDlg& p) {
                p.Text = to;
                p.EndDialog(IDOK);
            });
            m_script.AnswerMessageBox(u"Do you want your first Noun Phrase phrase structure rule updated so that '" +
                                          from + u"' will be changed to '" + to + u"'?",
                                      answer);
            DoubleClickAt(grid, QPointF(CellRectOf(grid, 0, 2).center().x(), 3));
        };
        rename(u"Old", u"Aged", IDNO);
        EXPECT_EQ(storedRule(), CString(u"5|^1&Old|^3&Older|^")) << "No leaves the rule alone";
        rename(u"Aged", u"Old", IDYES);  // "Aged" is not in the rule: nothing is asked
        EXPECT_EQ(m_script.MessageTexts().size(), 1u);
        rename(u"Old", u"Elder", IDYES);
        EXPECT_EQ(grid.GetGrid()->GetColumnHeading(2), CString(u"3. Elder"));
        CTestScript::Click(d, IDCANCEL);
    });
    // Only the first "&Old|" changes ("&Older|" is another name); the rule
    // changed, so the verses it was found in are gone with its old text.
    EXPECT_EQ(storedRule(), CString(u"5|^1&Elder|^3&Older|^"));
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage) && m_doc->OpenRuleRowAt(u"Rules_PhraseStructure", 0));
    EXPECT_EQ(m_doc->CurrentRecordset->GetFieldValue(u"References"), COleVariant(CString()));
    EXPECT_EQ(m_doc->CurrentRecordset->GetFieldValue(u"RulesName"), ruleName) << "its other fields stay";
}

TEST_F(SpelloutRuleDlgTest, PhraseBuilderHeadingsAreRenamedAndTakeTheirStructures)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CDatatbl& grid = d.PhraseBuilderGrid;
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        const auto addColumn = [&](const char* name) {
            m_script.OnDialogOnce<CNewWordDlg>([name](CNewWordDlg& p) {
                p.Text = CString::FromUtf8(name);
                p.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        };
        const auto columnHeading = [&](long c) { return QPointF(CellRectOf(grid, 0, c).center().x(), 3); };
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        addColumn("Old");
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Two");
        addColumn("Old");
        auto& spin = *static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SR_PB_SPIN));
        spin.ClickDown();
        ASSERT_EQ(Text(d, IDC_SR_PB_COUNTER), CString(u"1/2"));

        const CString refused = u"You cannot edit the name of this column.";
        m_script.AnswerMessageBox(refused, IDOK);
        DoubleClickAt(grid, columnHeading(0));
        DoubleClickAt(grid, columnHeading(1));
        EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{refused, refused}));
        grid.GetColumns().SetProp20(2, 1);  // the third column scrolled into view
        CString offered;
        m_script.OnDialogOnce<CNewWordDlg>([&offered](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 39);
            offered = p.Text;
            p.Text = u"Aged";
            p.EndDialog(IDOK);
        });
        m_script.AnswerMessageBox(u"If the column name 'Old' appears in other layers of this rule, do you want to "
                                  u"change those column names to 'Aged' also?",
                                  IDYES);
        DoubleClickAt(grid, columnHeading(2));
        grid.GetColumns().SetProp20(2, 0);
        EXPECT_EQ(offered, CString(u"Old"));
        EXPECT_EQ(grid.GetGrid()->GetColumnHeading(2), CString(u"3. Aged"));
        EXPECT_GE(d.PhraseBuilderLayers[1].Layer.Find(u"|Aged@"), 0) << "the other layer's column too";
        EXPECT_LT(d.PhraseBuilderLayers[1].Layer.Find(u"|Old@"), 0);

        // A row name that holds a separator is refused with a message, and
        // no structures dialog follows.
        const CString rowBefore = grid.GetGrid()->GetRowHeading(0);
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            p.Text = u"One|Two";
            p.EndDialog(IDOK);
        });
        m_script.ClearMessages();
        m_script.AnswerMessageBox(u"This text cannot hold \"|\", which the rule uses to separate its parts.  Please "
                                  u"remove it.",
                                  IDOK);
        DoubleClickAt(grid, QPointF(3, CellRectOf(grid, 0, 0).center().y()));
        EXPECT_EQ(m_script.MessageTexts().size(), 1u);
        EXPECT_EQ(grid.GetGrid()->GetRowHeading(0), rowBefore);

        // The row: its name, then its structures (with a comment).
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            EXPECT_EQ(p.Mode, 38);
            p.Text = u"Singular";
            p.EndDialog(IDOK);
        });
        m_script.OnDialogOnce<CSpelloutRuleStructureDlg>([](CSpelloutRuleStructureDlg& s) {
            EXPECT_TRUE(s.ShowOutputButtons);
            s.InputStructures = u"{~|n-~|@!@one of them@!@-*-";
            s.OutputStructures.Empty();
            s.EndDialog(IDOK);
        });
        DoubleClickAt(grid, QPointF(3, CellRectOf(grid, 0, 0).center().y()));
        EXPECT_EQ(grid.GetGrid()->GetRowHeading(0), CString(u" 1. Singular"));
        HoverCell(grid, 0, CDataGrid::HeadingColumn);
        ASSERT_TRUE(d.HoverTipEdit.IsWindowVisible());
        EXPECT_EQ(BoxText(d.HoverTipEdit), CString(u"one of them"));
        Screenshot(d, "phrase-builder-row-tip");

        // The corner: the layer's structures, without the output buttons.
        m_script.OnDialogOnce<CSpelloutRuleStructureDlg>([](CSpelloutRuleStructureDlg& s) {
            EXPECT_FALSE(s.ShowOutputButtons);
            s.InputStructures = u"(~|c-~|-*-";
            s.EndDialog(IDOK);
        });
        DoubleClickAt(grid, QPointF(3, 3));
        ASSERT_FALSE(d.SaveShownLayer(D::PhraseBuilder).IsEmpty());
        SpelloutLayer layer;
        ASSERT_TRUE(layer.Read(SpelloutLayerKind::PhraseBuilder, d.PhraseBuilderLayers[0].Layer));
        EXPECT_EQ(layer.General, CString(u"(~|c-~|-*-^~^"));
        EXPECT_EQ(layer.RowLabels, std::vector<CString>{u"Singular@{~|n-~|@!@one of them@!@-*-"});
        EXPECT_EQ(layer.ColumnLabels[2], CString(u"Aged@"));
        CTestScript::Click(d, IDCANCEL);
    });
}

// A Phrase Builder rule made in the grid (its row without structures, so
// every noun takes it; the Lexical Form chosen from the list, a prefix typed
// into a column of its own) forms the nouns of the demo verse.
TEST_F(SpelloutRuleDlgTest, APhraseBuilderRuleMadeInTheGridFormsTheVerse)
{
    OpenWithCommand(0);
    ASSERT_EQ(Generate(4), CString(u"The sons married Moabite women."));
    RunEditor(1, 1, 1, 2, [&](D& d) {
        CDatatbl& grid = d.PhraseBuilderGrid;
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& p) {
            p.Text = u"Old";
            p.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        TypeCell(grid, 0, 2, "ben-");
        TypeCell(grid, 0, 0, "Current entry");
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Elders");
        m_script.OnDialogOnce<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
        CTestScript::Click(d, IDOK);
    });
    const SpelloutRuleRecord stored = Stored(1, 1, u"Number", 2);
    EXPECT_EQ(stored.Kind, 4);
    EXPECT_EQ(StoredLayer(stored, SpelloutLayerKind::PhraseBuilder).Cells,
              (std::vector<CString>{u"Current entry", u"", u"ben-"}));
    EXPECT_EQ(Generate(4), CString(u"The benson married Moabite benwomen."));
}
// "New Translation" in a row of a layer without the category's column adds
// that column at the end; at 20 columns it is refused, as Add Column refuses.
TEST_F(SpelloutRuleDlgTest, NewTranslationAddsItsColumnWithinTheColumnLimit)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CDatatbl& grid = d.PhraseBuilderGrid;
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        const CString noun = m_doc->GetCategoryName(1);
        // The category's column taken away: the row's translation needs it back.
        ClickAt(grid, QPointF(CellRectOf(grid, 0, 1).center().x(), 3));
        m_script.AnswerMessageBox(u"Do you want to delete this column? " + noun, IDYES);
        grid.SetFocus();
        CGridDriver(grid).Key(Qt::Key_Delete);
        ASSERT_EQ(grid.GetColumns().GetCount(), 1);
        m_script.OnDialog<CNewWordDlg>([](CNewWordDlg& p) {
            p.Text = p.Mode == 39 ? CString(u"Col") : CString(u"kin");
            p.EndDialog(IDOK);
        });
        TypeCell(grid, 0, 0, "New Translation");
        ASSERT_EQ(grid.GetColumns().GetCount(), 2);
        EXPECT_EQ(grid.GetGrid()->GetColumnHeading(1), CString(u"2. ") + noun);
        EXPECT_EQ(grid.GetGrid()->GetColumnWidth(1), 100.0f) << "Add Column's are 150";
        EXPECT_EQ(Cell(grid, 0, 1), CString(u"kin"));

        ClickAt(grid, QPointF(CellRectOf(grid, 0, 1).center().x(), 3));
        m_script.AnswerMessageBox(u"Do you want to delete this column? " + noun, IDYES);
        CGridDriver(grid).Key(Qt::Key_Delete);
        TypeCell(grid, 0, 0, "Stem");
        for (int n = 1; n < 20; ++n)
            CTestScript::Click(d, IDC_SR_ADD_COLUMN);
        ASSERT_EQ(grid.GetColumns().GetCount(), 20);
        const CString full = u"You already have the maximum number of columns in this table which is 20.  Please start "
                             u"a new phrase builder rule.";
        m_script.AnswerMessageBox(full, IDOK);
        m_script.ClearMessages();
        TypeCell(grid, 0, 0, "New Translation");
        EXPECT_EQ(grid.GetColumns().GetCount(), 20);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{full});
        CTestScript::Click(d, IDCANCEL);
    });
}

// The References list follows the chosen headings: a Table's row and
// column headings, chosen one after the other, name the cell whose verses
// are listed (each click changes only its own index).
TEST_F(SpelloutRuleDlgTest, TheReferencesListFollowsTheChosenRowOrColumn)
{
    OpenWithCommand(0);
    SpelloutRuleRecord rule = Stored(1, 1, u"Number", 2);
    SpelloutLayer table;
    table.Name = u"Regular";
    table.General = rule.RulesParsing;
    table.RowLabels = {u"One@", u"Two@"};
    table.HeadingWidth = 140;
    table.ColumnLabels = {u"General Form@", u"Other@"};
    table.ColumnWidths = {100, 100};
    table.Cells = {u"s", u"", u"", u""};
    rule.Kind = D::Table;
    rule.RulesParsing =
        JoinSpelloutLayers(SpelloutLayerKind::Table, {{table.Write(SpelloutLayerKind::Table), u"^^^^", u"~$~"}})
            .RulesParsing;
    ASSERT_TRUE(rule.Save(*m_doc, 1));
    for (const auto& [row, column, verse] : std::vector<std::tuple<int, int, int>>{{0, 0, 1}, {1, 0, 4}, {0, 1, 5}})
        m_doc->SetTableReferences(4, 1, u"Number", 2, 0, row, column, 8, 1, verse);
    RunEditor(1, 1, 1, 2, [&](D& d) {
        CDatatbl& grid = d.TableGrid;
        const auto listed = [&] { return CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO); };
        const std::vector<CString> first = listed();
        ASSERT_EQ(first.size(), 1u);
        ClickAt(grid, QPointF(3, CellRectOf(grid, 1, 0).center().y()));
        const std::vector<CString> secondRow = listed();
        ASSERT_EQ(secondRow.size(), 1u);
        EXPECT_NE(secondRow, first);
        // Row 1 stays chosen: cell (1, 1) applied nowhere.
        ClickAt(grid, QPointF(CellRectOf(grid, 0, 1).center().x(), 3));
        EXPECT_TRUE(listed().empty());
        EXPECT_TRUE(d.GetDlgItem(IDC_SR_MOVE_COLUMN)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_MOVE_ROW)->IsWindowEnabled());
        // Row 0 with column 1 still chosen: cell (0, 1).
        ClickAt(grid, QPointF(3, CellRectOf(grid, 0, 0).center().y()));
        const std::vector<CString> secondColumn = listed();
        ASSERT_EQ(secondColumn.size(), 1u);
        EXPECT_NE(secondColumn, first);
        EXPECT_NE(secondColumn, secondRow);
        CTestScript::Click(d, IDCANCEL);
    });
}


// A copied Table layer, and a layer the spin shows, are seen from their first
// row, however far down the grid was scrolled before.
TEST_F(SpelloutRuleDlgTest, ALayerCopiedOrScrolledToIsSeenFromItsFirstRow)
{
    OpenWithCommand(0);
    RunEditor(1, 1, 1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        AddTableRows(d, 19);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"One");
        d.TableGrid.GetRows().SetProp19(2, 8);
        ASSERT_EQ(d.TableGrid.GetRows().GetProp19(2), 8);
        m_script.AnswerMessageBox(u"Are you sure you want to copy this layer?", IDYES);
        CTestScript::Click(d, IDC_SR_COPY_LAYER);
        ASSERT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"2/2"));
        EXPECT_EQ(d.TableGrid.GetRows().GetProp19(2), 0) << "the copy";

        d.TableGrid.GetRows().SetProp19(2, 8);
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SR_TABLE_SPIN))->ClickDown();
        ASSERT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"One"));
        EXPECT_EQ(d.TableGrid.GetRows().GetProp19(2), 0) << "the layer scrolled to";
        CTestScript::Click(d, IDCANCEL);
    });
}

// Another project's layered rule is only looked at: walking through its
// layers stores nothing, so a layer's name emptied on the way stops no walk
// and comes back as stored.
TEST_F(SpelloutRuleDlgTest, AnotherProjectsLayersAreWalkedWithoutBeingStored)
{
    m_folder.CopyBuilt("English.mdb", "Other.mdb");
    OpenWithCommand(0);
    std::vector<StoredSpelloutLayer> layers;
    for (const char16_t* name : {u"One", u"Two"}) {
        SpelloutLayer layer;
        layer.Name = name;
        layer.HeadingWidth = 140;
        layer.RowLabels = {CString()};
        layer.ColumnLabels = {u"General Form@"};
        layer.ColumnWidths = {100};
        layer.Cells = {CString(name).MakeLower()};
        layers.push_back(StoredSpelloutLayer{layer.Write(SpelloutLayerKind::Table), CString(), CString()});
    }
    const SpelloutLayerFields fields = JoinSpelloutLayers(SpelloutLayerKind::Table, layers);
    {
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/Other.mdb");
        CString parsing = fields.RulesParsing, comments = fields.TableComments;
        parsing.Replace(u"'", u"''");
        comments.Replace(u"'", u"''");
        const CString update = u"UPDATE Rules_Spellout SET RuleType = 3, RulesParsing = '" + parsing +
                               u"', TableComments = '" + comments + u"' WHERE RulesName = '  Regular plurals: -s'";
        db.Connection().Execute(update.view());
    }
    RunEditor(
        1, 1, 1, 2,
        [&](D& d) {
            ASSERT_EQ(d.RuleKind, D::Table);
            ASSERT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/2"));
            ASSERT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"One"));
            auto& spin = *static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SR_TABLE_SPIN));
            d.SetDlgItemText(IDC_SR_LAYER_NAME, CString());
            spin.ClickUp();
            EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"2/2"));
            EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Two"));
            TypeCell(d.TableGrid, 0, 0, "changed");
            spin.ClickDown();
            EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"One"));
            spin.ClickUp();
            EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString(u"two"));
            CTestScript::Click(d, IDCANCEL);
        },
        u"Other");
}


// A layer the spin shows lists the verses of its first cell, not those of the
// row chosen in the layer shown before, and no heading of a layer shown
// before stays chosen.
TEST_F(SpelloutRuleDlgTest, ALayerScrolledToListsTheReferencesOfItsFirstCell)
{
    OpenWithCommand(0);
    ASSERT_TRUE(StoreTableLayers({u"One", u"Two"}, {u"First@", u"Second@"}, {u"s", u"es"}));
    for (const auto& [layer, row, verse] : std::vector<std::tuple<int, int, int>>{{0, 0, 1}, {0, 1, 4}, {1, 0, 5}})
        m_doc->SetTableReferences(4, 1, u"Number", 2, layer, row, 0, 8, 1, verse);
    RunEditor(1, 1, 1, 2, [&](D& d) {
        const auto listed = [&] { return CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO); };
        const std::vector<CString> firstCell = listed();
        ASSERT_EQ(firstCell.size(), 1u);
        ClickAt(d.TableGrid, QPointF(3, CellRectOf(d.TableGrid, 1, 0).center().y()));
        const std::vector<CString> secondRow = listed();
        ASSERT_EQ(secondRow.size(), 1u);
        ASSERT_NE(secondRow, firstCell);
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SR_TABLE_SPIN))->ClickUp();
        ASSERT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Two"));
        const std::vector<CString> secondLayer = listed();
        ASSERT_EQ(secondLayer.size(), 1u) << "the first cell of the layer has a verse";
        EXPECT_NE(secondLayer, firstCell);
        EXPECT_NE(secondLayer, secondRow);
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_MOVE_ROW)->IsWindowEnabled()) << "no row of this layer is chosen";
        // Nor is a row chosen in a layer that a layer command shows.
        ClickAt(d.TableGrid, QPointF(3, CellRectOf(d.TableGrid, 1, 0).center().y()));
        ASSERT_TRUE(d.GetDlgItem(IDC_SR_MOVE_ROW)->IsWindowEnabled());
        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        ASSERT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"3/3"));
        EXPECT_FALSE(d.GetDlgItem(IDC_SR_MOVE_ROW)->IsWindowEnabled());
        CTestScript::Click(d, IDCANCEL);
    });
}


// An opened Table rule's spin wraps from its first layer to its last; once a
// layer command has run, the spin keeps to the layers.
TEST_F(SpelloutRuleDlgTest, AnOpenedRulesSpinWrapsUntilALayerCommandRuns)
{
    OpenWithCommand(0);
    ASSERT_TRUE(StoreTableLayers({u"One", u"Two", u"Three"}, {CString()}, {u"s"}));
    RunEditor(1, 1, 1, 2, [&](D& d) {
        auto& spin = *static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SR_TABLE_SPIN));
        const auto range = [&] {
            int lower = 0, upper = 0;
            spin.GetRange(lower, upper);
            return std::make_pair(lower, upper);
        };
        ASSERT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/3"));
        EXPECT_EQ(range(), std::make_pair(0, 3));
        spin.ClickDown();
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"3/3"));
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Three"));

        CTestScript::Click(d, IDC_SR_ADD_LAYER);
        ASSERT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"4/4"));
        EXPECT_EQ(range(), std::make_pair(1, 4));
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Four");
        for (int i = 0; i < 4; ++i)
            spin.ClickDown();
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/4")) << "the first layer is as far as it goes";
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"One"));
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
