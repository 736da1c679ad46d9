// Import Tables of the "Spellout Rule" editor, as a linguist uses it: the
// editor opened through the opener table on a demo rule, the Word document
// chosen in the file dialog, the tables ticked in the list picker, and then
// what the grid shows, what OK stores and what the generator makes of it.
// The documents are the Word fixtures of tests/fixtures/docx.
#include <gtest/gtest.h>

#include <random>

#include "docshared/NewWordDlg.h"
#include "docshared/PromptDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "editors/Spellout/SpelloutResources.h"
#include "editors/Spellout/SpelloutRuleDlg.h"
#include "editors/Spellout/SpelloutRuleDlg_Import.h"
#include "docshared/TesselUtils.h"
#include "generator/ExecuteRules.h"
#include "tests/support/DemoVerse.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/RuleLayers.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "views/Development/DevelopmentResources.h"
#include "views/GenerateText/GenerateTextResources.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Texts = std::vector<CString>;

// The Participant Tracking table sets a feature in rows 1, 4, 5 and 6
// without a lexical form: each save asks, and No keeps the rows as they are.
Texts AcceptRowsWithoutForms(CTestScript& script)
{
    Texts questions;
    for (int row : {1, 4, 5, 6}) {
        questions.push_back(FormatText(u"You haven't specified a form in Row %d. Would you like to do that now?", row));
        script.AnswerMessageBox(questions.back(), IDNO);
    }
    return questions;
}

// Messages other than those questions.
Texts OtherThan(const Texts& shown, const Texts& questions)
{
    Texts other;
    for (const CString& m : shown)
        if (std::find(questions.begin(), questions.end(), m) == questions.end())
            other.push_back(m);
    return other;
}

// The Phrase Builder layout keeps its import button hidden behind Copy
// Layer; its command is whole, and the tests reach it by showing it.
void ShowPhraseBuilderImport(CSpelloutRuleDlg& d)
{
    if (d.RuleKind == CSpelloutRuleDlg::PhraseBuilder)
        d.GetDlgItem(IDC_SR_IMPORT_TABLES)->ShowWindow(SW_SHOW);
}

using D = CSpelloutRuleDlg;
using ZarnFileProcessing::DocxTable;

CString Fixture(const char* name)
{
    return CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/" + name);
}

DocxTable FixtureTable(const char* name, std::size_t index)
{
    return ZarnFileProcessing::ReadAllDocxTables(Fixture(name).ToUtf8()).at(index);
}

// The value names of the fixtures that the demo project lacks, as one
// target feature of each category the fixtures use; the demo's Person
// values are renamed as the fixtures write them.
const char16_t* const FixtureValues =
    u"Inclusive/a|Exclusive/b|Masculine/c|Feminine/d|Neuter/e|Speaker''s Group/f|Past/g|Present/h|Future/i|Human/j|"
    u"Animal/k|Inanimate/l|Comparative/m|Superlative/n|Irregular/o|Subject/p|Object/q|Long Object/r|Flat Object/s|"
    u"Round Object/t|Nominative/u|Accusative/v|Genitive/w|Locative/x|Instrumental/y|Vocative/z|Subsequent Mention/A|"
    u"Abstract/B|Distal/C|Counted/D|Imperfective/E|Perfective/F|Iterative/G|Hortative/H|Intensified/I|Emphatic/J|";

class SpelloutImportTest : public GrammarTreeTest {
protected:
    void SetUp() override
    {
        RegisterGenerateTextResources();
        RegisterDevelopmentResources();
        GrammarTreeTest::SetUp();
        OpenWithCommand(0);
        Execute(u"UPDATE Features_Source SET FeatureValues = 'First Person/1|Second Person/2|Third Person/3|First "
                u"Inclusive/A|First Exclusive/B|' WHERE SyntacticCategory = 1 AND FeatureName = 'Person'");
        for (int category : {1, 2, 3, 4, 7})
            Execute(FormatText(u"INSERT INTO Features_Target (SyntacticCategory, FeatureName, FeatureValues) VALUES "
                               u"(%d, 'Fixture Values', '%s')",
                               category, FixtureValues));
        m_doc->ClearGeneratorCaches();
        // The fixture's tables name some of their words "p1", "p2" ...: the
        // project's alphabet has the digits, so that saving them asks nothing.
        m_doc->WriteSortingSequence(u"a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|"
                                    u"t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|0/0|1/1|2/2|3/3|4/4|5/5|6/6|7/7|8/8|9/9|",
                                    u"-'", 0, TRUE);
        m_doc->LoadAlphabet(TRUE);
        // Rules without topics ask for them on OK; none are given here.
        m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    }

    void Execute(const CString& sql) { m_doc->CurrentDatabase->Connection().Execute(sql.view()); }

    // The editor run modally through the opener table on a rule.
    INT_PTR RunEditor(int category, int rule, std::function<void(D&)> handler)
    {
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = 1;
        in.category = category;
        in.group = 1;
        in.rule = rule;
        m_script.OnDialogOnce<D>([handler](D& d) {
            d.UpdateWindow();
            AfxPumpMessages();
            handler(d);
        });
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::SpelloutRule, in, out, nullptr);
    }

    // Import Tables pressed: the document chosen, then the tables ticked in
    // the picker (all of them with its Select All Tables button), OK. The
    // names offered are kept.
    Texts Import(D& d, const char* document, const Texts& ticked, bool all = false)
    {
        Texts offered;
        m_script.AnswerFileDialog(Fixture(document));
        m_script.OnDialogOnce<CSemanticDomainNamesDlg>([&](CSemanticDomainNamesDlg& p) {
            for (long row = 0; row < p.m_grid.GetRows().GetCount(); ++row)
                offered.push_back(p.m_grid.GetGrid()->GetCellValue(row, 1));
            if (all)
                CTestScript::Click(p, IDC_PICKER_ADD);
            for (const CString& name : ticked) {
                const auto at = std::find(offered.begin(), offered.end(), name);
                ASSERT_NE(at, offered.end()) << name.ToUtf8();
                CGridDriver(p.m_grid).Click(static_cast<long>(at - offered.begin()), 0);
            }
            CTestScript::Click(p, IDOK);
        });
        ShowPhraseBuilderImport(d);
        CTestScript::Click(d, IDC_SR_IMPORT_TABLES);
        return offered;
    }

    // Each expected message answered once it shows; what was shown, in order.
    void Expect(const Texts& messages)
    {
        m_script.ClearMessages();
        for (const CString& m : messages)
            m_script.AnswerMessageBox(m, IDOK);
    }

    CString Generate(int verse)
    {
        return GenerateDemoVerse(*m_doc, m_callbacks, verse);
    }

    SpelloutRuleRecord Stored(int category, int rule)
    {
        SpelloutRuleRecord r;
        EXPECT_GE(r.Load(*m_doc, 1, category, u"Number", rule), 0);
        return r;
    }
    static std::vector<SpelloutLayer> StoredLayers(const SpelloutRuleRecord& r, SpelloutLayerKind kind)
    {
        return StoredRuleLayers(r, kind);
    }

    static CString Text(CWnd& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    static CString Cell(CDatatbl& grid, long row, long column) { return grid.GetGrid()->GetCellValue(row, column); }
    static void Screenshot(CWnd& dlg, const char* name)
    {
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            dlg, CTestEnvironment::OutputFolder() + u"/editors/spellout/" + CString::FromUtf8(name) + u".png"));
    }

    // A slot text of n positions with letters at some of them.
    static CString Slots(int n, std::initializer_list<std::pair<int, const char16_t*>> letters = {})
    {
        std::vector<CString> parts(static_cast<std::size_t>(n));
        for (const auto& [position, text] : letters)
            parts.at(static_cast<std::size_t>(position)) = text;
        CString s;
        for (const CString& part : parts)
            s += part + u",";
        return s;
    }
    int WordPositions(int category)
    {
        return m_doc->GetFeatureCount(category, FALSE, CString()) + m_doc->GetFeatureCount(category, TRUE, CString()) +
               m_doc->CountCopiedFeatures(category);
    }
    CString TableCode(int category, std::initializer_list<std::pair<int, const char16_t*>> word)
    {
        return Slots(WordPositions(category), word) + u"^" +
               Slots(m_doc->GetFeatureCount(category + 100, FALSE, CString())) + u"^" +
               Slots(m_doc->GetFeatureCount(105, FALSE, CString()));
    }

    CRecordingCallbacks m_callbacks;
};

// The demo's regular plural made a Table rule: two tables ticked become its
// two layers, named, labelled and filled as in Word; OK stores them with the
// rule's own Suffix kind; the generator takes the cell of the word's person
// and number.
TEST_F(SpelloutImportTest, PickedTablesBecomeTheLayersOfATableRuleThatOkStoresAndTheGeneratorUses)
{
    EXPECT_EQ(Generate(4), CString(u"The sons married Moabite women."));
    const DocxTable possessor = FixtureTable("spellout-tables.docx", 0);
    EXPECT_EQ(RunEditor(1, 2,
                  [&](D& d) {
                      CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
                      ASSERT_TRUE(d.GetDlgItem(IDC_SR_IMPORT_TABLES)->IsWindowEnabled());
                      const Texts offered = Import(d, "spellout-tables.docx",
                                                   {u"Spellout Nouns (suffixes): Possessor",
                                                    u"Spellout Nouns (prefixes): Noun Class"});
                      // The table without a name is never offered.
                      EXPECT_EQ(offered, (Texts{u"Spellout Nouns (suffixes): Possessor",
                                                u"Spellout Verbs (prefixes): Subject Agreement",
                                                u"Spellout Nouns (prefixes): Noun Class",
                                                u"Spellout Adjectives (suffixes): Degree", u"Spellout Pronouns: Personal",
                                                u"Spellout Nouns (words): Classifiers", u"Example Possessor Phrases"}));
                      EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/2"));
                      EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Spellout Nouns (suffixes): Possessor"));
                      ASSERT_EQ(d.TableGrid.GetRows().GetCount(), 3);
                      ASSERT_EQ(d.TableGrid.GetColumns().GetCount(), 3);
                      EXPECT_EQ(d.TableGrid.GetGrid()->GetRowHeading(2), CString(u" 3. Third Person"));
                      EXPECT_EQ(d.TableGrid.GetGrid()->GetColumnHeading(2), CString(u"3. Plural"));
                      for (long r = 0; r < 3; ++r)
                          for (long c = 0; c < 3; ++c)
                              EXPECT_EQ(Cell(d.TableGrid, r, c), CString(possessor[r + 1][c + 1].text)) << r << c;
                      Screenshot(d, "table-import");
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);

    const SpelloutRuleRecord saved = Stored(1, 2);
    EXPECT_EQ(saved.Kind, 3);
    EXPECT_EQ(saved.Modification, 1) << "the rule stays a suffix rule";
    const std::vector<SpelloutLayer> layers = StoredLayers(saved, SpelloutLayerKind::Table);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1].Name, CString(u"Spellout Nouns (prefixes): Noun Class"));
    // Person is the sixth source feature of nouns, Number the first.
    EXPECT_EQ(layers[0].RowLabels, (Texts{u"First Person@" + TableCode(1, {{5, u"1"}}),
                                          u"Second Person@" + TableCode(1, {{5, u"2"}}),
                                          u"Third Person@" + TableCode(1, {{5, u"3"}})}));
    EXPECT_EQ(layers[0].ColumnLabels[2], u"Plural@" + TableCode(1, {{0, u"P"}}));
    EXPECT_EQ(layers[0].ColumnWidths, (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(layers[0].HeadingWidth, 140);
    // Rows 3 and 4 of the noun-class table hold blanks and nothing: empty cells.
    EXPECT_EQ(layers[1].Cell(1, 1), CString());
    EXPECT_EQ(layers[1].Cell(2, 1), CString());

    // Both plural nouns of the verse are third persons: the layer's last
    // row and column. The base form is the current entry, so the form
    // follows the stem as it is written.
    const CString third = possessor[3][3].text;
    EXPECT_EQ(Generate(4), u"The son" + third + u" married Moabite women" + third + u".");
}

// Whatever the document, a refused import ends with one plain message and
// the layer typed before it is still there, still alone.
TEST_F(SpelloutImportTest, ADamagedTablelessOrRefusedDocumentLeavesTheRuleAsItWas)
{
    const CString unreadable = u"The tables of this document could not be read.  The file may be damaged, or it may "
                               u"not be a Word document.  No tables were imported.";
    const struct {
        const char* document;
        Texts ticked;
        Texts messages;
    } cases[] = {
        {"no-tables.docx", {}, {u"There aren't any tables in this document.  Please select another document."}},
        {"not-a-zip.docx", {}, {unreadable}},
        {"truncated.docx", {}, {unreadable}},
        {"corrupt-data.docx", {}, {unreadable}},
        {"nested-table.docx", {}, {unreadable}},
        {"entity-expansion.docx", {}, {unreadable}},
        {"spellout-tables.docx", {}, {u"No tables were selected, so no tables will be imported."}},
        // A sound table before a refused one: neither is imported.
        {"limits.docx",
            {u"Spellout Verbs (suffixes): Twenty By Fifty", u"Spellout Verbs (suffixes): Twenty-One Rows"},
            {u"The table named 'Spellout Verbs (suffixes): Twenty-One Rows' contains more than 20 rows.  A layer in "
             u"a table spellout rule may contain a maximum of 20 rows.  Please revise this table so that it contains "
             u"20 or fewer rows."}},
        {"limits.docx", {u"Spellout Verbs (suffixes): Fifty-One Cells"},
            {u"The table named 'Spellout Verbs (suffixes): Fifty-One Cells' contains more than 50 columns.  A layer "
             u"in a table spellout rule may contain a maximum of 50 columns.  Please revise this table so that it "
             u"contains 50 or fewer columns."}},
        // Merged cells would shift the forms after them into other columns,
        // or leave a continued label empty (a row that matches every word).
        {"merged-cells.docx", {u"Spellout Nouns (suffixes): Case"},
            {u"The table named 'Spellout Nouns (suffixes): Case' has merged cells in row 2, cell 2.  Merged cells "
             u"cannot be imported into a table spellout rule, because each cell must stand in its own row and column.  "
             u"Please split the merged cells in your Word document, and then import the tables again."}},
        {"merged-cells.docx", {u"Spellout Verbs: Merged Block"},
            {u"The table named 'Spellout Verbs: Merged Block' has merged cells in row 1, cell 1.  Merged cells "
             u"cannot be imported into a table spellout rule, because each cell must stand in its own row and column.  "
             u"Please split the merged cells in your Word document, and then import the tables again."}},
        // A label of an unknown value would match every word.
        {"spellout-tables.docx", {u"Spellout Nouns (suffixes): Possessor", u"Example Possessor Phrases"}, {}},
    };
    // The labels of the example table are none of the project's values.
    const DocxTable example = FixtureTable("spellout-tables.docx", 6);
    const CString unknown = example[0][1].text;
    const Texts unknownMessage = {u"The feature value '" + unknown + u"' in the table named 'Example Possessor "
                                  u"Phrases' could not be found.  Please correct this problem by either modifying "
                                  u"your Word document, or by adding this value to your source features."};
    RunEditor(1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Typed");
        // The cell typed through its prompt (no gloss).
        m_script.OnDialog<CNewWordDlg>([](CNewWordDlg& p) {
            p.Text = p.Mode == 25 ? CString(u"-ku") : CString();
            p.EndDialog(IDOK);
        });
        CGridDriver(d.TableGrid).Click(0, 0);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.document);
            const Texts messages = c.messages.empty() ? unknownMessage : c.messages;
            Expect(messages);
            if (CString(Fixture(c.document)).Find(u"no-tables") >= 0 || messages[0] == unreadable) {
                m_script.AnswerFileDialog(Fixture(c.document));
                ShowPhraseBuilderImport(d);
                CTestScript::Click(d, IDC_SR_IMPORT_TABLES);
            } else {
                Import(d, c.document, c.ticked);
            }
            EXPECT_EQ(m_script.MessageTexts(), messages);
            EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/1"));
            EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Typed"));
            EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString(u"-ku"));
        }
        // The file dialog or the picker cancelled: nothing at all.
        Expect({});
        m_script.CancelFileDialog();
        ShowPhraseBuilderImport(d);
        CTestScript::Click(d, IDC_SR_IMPORT_TABLES);
        m_script.AnswerFileDialog(Fixture("spellout-tables.docx"));
        m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& p) { CTestScript::Click(p, IDCANCEL); });
        ShowPhraseBuilderImport(d);
        CTestScript::Click(d, IDC_SR_IMPORT_TABLES);
        EXPECT_EQ(m_script.MessageTexts(), Texts{});
        EXPECT_EQ(Cell(d.TableGrid, 0, 0), CString(u"-ku"));
        CTestScript::Click(d, IDCANCEL);
    });
}

// Select All Tables on two hundred tables: the first 99 become the layers,
// with the message of the limit.
TEST_F(SpelloutImportTest, OfTwoHundredTablesTheFirstNinetyNineBecomeLayers)
{
    const CString limit = u"You selected more than 99 tables to import from this Word document.  A table spellout "
                          u"rule may contain a maximum of 99 layers, so the first 99 tables that you selected have "
                          u"been imported.  Please start a new rule, and then import the remaining tables in the Word "
                          u"document.";
    Expect({limit});
    RunEditor(1, 2, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::Table);
        EXPECT_EQ(Import(d, "large.docx", {}, true).size(), 200u);
        EXPECT_EQ(Text(d, IDC_SR_TABLE_COUNTER), CString(u"1/99"));
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Spellout Nouns: Layer 001"));
        ASSERT_EQ(d.TableLayers.size(), 99u);
        SpelloutLayer last;
        ASSERT_TRUE(last.Read(SpelloutLayerKind::Table, d.TableLayers[98].Layer));
        EXPECT_EQ(last.Name, CString(u"Spellout Nouns: Layer 099"));
        EXPECT_EQ(last.RowCount(), 19);
        EXPECT_EQ(last.ColumnCount(), 5);
        // 1.5 million characters of forms are more than the store keeps in one rule.
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(m_script.MessageTexts(), Texts{limit});
}

// A new Phrase Builder rule of nouns: its fresh nameless layer gives way to
// the imported one, whose columns are worked out from the bracketed phrases;
// "Set Feature" in the header switches the rule output. Saved, it generates.
TEST_F(SpelloutImportTest, APhraseBuilderTableBecomesALayerWithColumnsAroundTheHead)
{
    EXPECT_EQ(Generate(1), CString(u"A famine happened in the land."));
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    const Texts questions = AcceptRowsWithoutForms(m_script);
    RunEditor(1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        Import(d, "phrase-builder.docx", {u"Phrase Builder Nouns: Participant Tracking"});
        EXPECT_EQ(Text(d, IDC_SR_PB_COUNTER), CString(u"1/1"));
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Participant Tracking"));
        EXPECT_EQ(d.RuleOutputChoice, 1);
        EXPECT_TRUE(d.IsDlgButtonChecked(IDC_SR_SET_FEATURE_VALUE));
        Screenshot(d, "phrase-builder-import");
        d.NameBox.SetTextEx(u"  Participant tracking", 1200, ST_DEFAULT);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(OtherThan(m_script.MessageTexts(), questions), Texts{});
    // The generator takes the row of each noun's features: the first
    // mention of a singular (the famine) and of a plural (the women) get
    // the words of their rows; the sons match no row. The demo's noun
    // phrase rule keeps no places for the columns, so the words follow the
    // noun.
    EXPECT_EQ(Generate(1), CString(u"A famine ini besar happened in the land."));
    EXPECT_EQ(Generate(4), CString(u"The sons married Moabite women para."));
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const std::vector<SpelloutLayer> layers = StoredLayers(Stored(1, before + 1), SpelloutLayerKind::PhraseBuilder);
    ASSERT_EQ(layers.size(), 1u);
    const SpelloutLayer& layer = layers[0];
    // One group before the head at most and one inside its bracket before
    // it ("[tiga] [ekor (anjing)]"); two after it and one inside it after it.
    EXPECT_EQ(layer.ColumnLabels, (Texts{u"Lexical Form@", u"Pre-Nominal 2@", u"Pre-Nominal 1@", u"Noun@",
                                         u"Post-Nominal 1@", u"Post-Nominal 2@", u"Post-Nominal 3@"}));
    EXPECT_EQ(layer.HeadingWidth, 200);
    EXPECT_EQ(layer.ColumnWidths, (std::vector<int>{170, 150, 150, 150, 150, 150, 150}));
    ASSERT_EQ(layer.RowCount(), 7);
    const auto row = [&](int r) {
        Texts cells;
        for (int c = 0; c < layer.ColumnCount(); ++c)
            cells.push_back(layer.Cell(r, c));
        return cells;
    };
    EXPECT_EQ(row(0), (Texts{u"", u"ini", u"", u"", u"", u"besar", u""}));
    EXPECT_EQ(row(1), (Texts{u"Plural Stem", u"para", u"", u"", u"", u"", u""}));
    EXPECT_EQ(row(2), (Texts{u"", u"", u"", u"", u"", u"", u""})) << "a separator row";
    EXPECT_EQ(row(3), (Texts{u"", u"", u"", u"", u"-ku", u"", u""}));
    EXPECT_EQ(row(4), (Texts{u"", u"", u"ke-", u"", u"-an", u"itu", u""}));
    // What follows the ellipsis is left out, and the remark in braces.
    EXPECT_EQ(row(5), (Texts{u"", u"itu", u"", u"", u"", u"di sana", u"yang besar"}));
    EXPECT_EQ(row(6), (Texts{u"Plural Stem", u"tiga", u"ekor", u"", u"", u"", u""}));
    EXPECT_EQ(layer.RowLabels[2].Left(24), CString(u"--Subsequent Mentions--@"));
    EXPECT_EQ(layer.RowLabels[2].Right(3), CString(u"@!@"));
    // The description and the phrase without its brackets are the
    // structure's comment, the phrase in the target font.
    EXPECT_EQ(layer.RowLabels[0].Left(24), CString(u"First Mention, Singular@"));
    EXPECT_GE(layer.RowLabels[0].Find(u"@!@the [big] [dog]  ini anjing besar@!@17,35-*-"), 0)
        << layer.RowLabels[0].ToUtf8();
}

// A remark in braces is no word of the phrase: the group that holds only a
// remark stays empty, and the demo verse comes out as before.
TEST_F(SpelloutImportTest, ARemarkInAPhraseBuilderTableIsNoWordOfTheLayer)
{
    EXPECT_EQ(Generate(1), CString(u"A famine happened in the land."));
    const int before = m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString());
    RunEditor(1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        Import(d, "phrase-builder-demo.docx", {u"Phrase Builder Nouns: Remarks"});
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Remarks"));
        d.NameBox.SetTextEx(u"  Remarks", 1200, ST_DEFAULT);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(m_script.MessageTexts(), Texts{});
    ASSERT_EQ(m_doc->CountRulesInGroup(4, 1, u"Number", TRUE, CString()), before + 1);
    const std::vector<SpelloutLayer> layers = StoredLayers(Stored(1, before + 1), SpelloutLayerKind::PhraseBuilder);
    ASSERT_EQ(layers.size(), 1u);
    const SpelloutLayer& layer = layers[0];
    EXPECT_EQ(layer.ColumnLabels, (Texts{u"Lexical Form@", u"Pre-Nominal@", u"Noun@"}));
    ASSERT_EQ(layer.RowCount(), 3);
    EXPECT_EQ(layer.Cell(0, 1), CString());
    // The description keeps its full stop here, without the remarks.
    EXPECT_GE(layer.RowLabels[0].Find(u"@!@a famine   famine .@!@"), 0) << layer.RowLabels[0].ToUtf8();
    EXPECT_EQ(Generate(1), CString(u"A famine happened in the land."));
    EXPECT_EQ(Generate(4), CString(u"The sons married Moabite women."));
}

// The words of a Phrase Builder row take the places the noun phrase's
// structure rule keeps for their columns ("&" + column name); a column the
// rule has no place for puts its word right after the noun.
TEST_F(SpelloutImportTest, APhraseBuilderRowsWordsStandWhereThePhraseRuleKeepsTheirColumns)
{
    AcceptRowsWithoutForms(m_script);
    RunEditor(1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        Import(d, "phrase-builder.docx", {u"Phrase Builder Nouns: Participant Tracking"});
        d.NameBox.SetTextEx(u"  Participant tracking", 1200, ST_DEFAULT);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(Generate(1), CString(u"A famine ini besar happened in the land."));
    Execute(u"UPDATE Rules_PhraseStructure SET Rule = '5|^8|^&Pre-Nominal 2||  ^3|^1|^&Post-Nominal 2||  ^' WHERE "
            u"SyntacticCategory = 101");
    // Before "ini" the demo's word morphophonemic rule makes the article "an".
    EXPECT_EQ(Generate(1), CString(u"An ini famine besar happened in the land."));
    EXPECT_EQ(Generate(4), CString(u"The sons married para Moabite women."));
}

// The refusals of Phrase Builder tables: a table of the wrong kind or
// category is left out and the next one is still imported; a broken phrase
// stops the import before the rule changes.
TEST_F(SpelloutImportTest, PhraseBuilderTablesOfTheWrongKindAreLeftOutAndBrokenPhrasesStopTheImport)
{
    const auto stop = [](const char16_t* what, const char16_t* name, bool withTable = true) {
        return CString(what) + (withTable ? u"1 of table number 1 named '" : u"1 of the table named '") + name +
               u"'.  Please correct this situation and import these tables again.";
    };
    const auto leftOut = [](const char16_t* name, const char16_t* why) {
        return CString(u"The table named '") + name + u"' cannot be imported to this rule because it is " + why;
    };
    const struct {
        const char* name;
        Texts ticked;
        Texts messages;
        int layers;  // after the import
    } cases[] = {
        // Its empty lexical form is the stem.
        {"a row without its form", {u"Phrase Builder Nouns: Row Without Form"}, {}, 2},
        {"wrong kinds",
            {u"Phrase Builder Nounz: Misspelt Category", u"Phrase Builder Verbs: Verb Table",
             u"Nouns Without Prefix: Not A Phrase Builder Table", u"Phrase Builder Nouns:Tracking",
             u"Phrase Builder Nouns: Eleven Pre-Head Groups"},
            {leftOut(u"Phrase Builder Nounz: Misspelt Category", u"not the correct syntactic category."),
             leftOut(u"Phrase Builder Verbs: Verb Table", u"not the correct syntactic category."),
             leftOut(u"Phrase Builder Nouns:Tracking", u"not the correct syntactic category."),
             // "Phrase Builder" stands in the name, but not the prefix.
             leftOut(u"Nouns Without Prefix: Not A Phrase Builder Table", u"not the correct syntactic category.")},
            3},
        {"no (", {u"Phrase Builder Nouns: Missing Parenthesis"},
            {stop(u"There isn't a '(' in row number ", u"Missing Parenthesis")}, 1},
        {"no )", {u"Phrase Builder Nouns: Missing Closing Parenthesis"},
            {stop(u"There isn't a ')' in row number ", u"Missing Closing Parenthesis", false)}, 1},
        {"extra [", {u"Phrase Builder Nouns: Extra Bracket"},
            {stop(u"There is an extra '[' in row number ", u"Extra Bracket")}, 1},
        {"no name", {u"Phrase Builder Nouns:"}, {u"Please enter a name for this layer."}, 1},
    };
    RunEditor(1, 0, [&](D& d) {
        CTestScript::Select(d, IDC_SR_RULE_KIND, D::PhraseBuilder);
        // A layer without a name that holds a form is not thrown away for
        // the imported ones: the import does not begin.
        d.PhraseBuilderGrid.GetCells().GetItem(0, 0).SetValue(COleVariant(CString(u"Stem")));
        d.PhraseBuilderGrid.GetCells().GetItem(0, 1).SetValue(COleVariant(CString(u"anjing")));
        Expect({u"Please enter a name for this layer."});
        ShowPhraseBuilderImport(d);
        CTestScript::Click(d, IDC_SR_IMPORT_TABLES);
        EXPECT_EQ(m_script.MessageTexts(), Texts{u"Please enter a name for this layer."});
        EXPECT_TRUE(m_script.FileRequests().empty());
        d.SetDlgItemText(IDC_SR_LAYER_NAME, u"Own");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Expect(c.messages);
            const int was = static_cast<int>(d.PhraseBuilderLayers.size());
            Import(d, "phrase-builder-errors.docx", c.ticked);
            EXPECT_EQ(m_script.MessageTexts(), c.messages);
            EXPECT_EQ(static_cast<int>(d.PhraseBuilderLayers.size()), c.layers == 1 ? was : c.layers);
        }
        // Eleven groups before the head: eleven columns of them.
        EXPECT_EQ(d.PhraseBuilderGrid.GetColumns().GetCount(), 13);
        EXPECT_EQ(d.PhraseBuilderGrid.GetGrid()->GetColumnHeading(1), CString(u"2. Pre-Nominal 11"));
        CTestScript::Click(d, IDCANCEL);
    });
}

// The 99 layers of a rule count those it has: a rule of 98 takes one more.
TEST_F(SpelloutImportTest, APhraseBuilderRuleTakesImportedLayersUpToNinetyNineInAll)
{
    SpelloutRuleRecord rule = Stored(1, 2);
    rule.Kind = 4;
    SpelloutLayer own;
    own.Name = u"Own";
    own.HeadingWidth = 200;
    own.RowLabels = {u"@"};
    own.ColumnLabels = {u"Lexical Form@", u"Noun@"};
    own.ColumnWidths = {150, 150};
    own.Cells = {u"", u""};
    rule.RulesParsing = JoinSpelloutLayers(SpelloutLayerKind::PhraseBuilder,
                                           std::vector<StoredSpelloutLayer>(98, {own.Write(SpelloutLayerKind::PhraseBuilder),
                                                                                  u"", u"~$~"}))
                            .RulesParsing;
    ASSERT_TRUE(rule.Save(*m_doc, 1));
    const CString limit = u"This rule already has 98 layers.  A phrase builder rule may contain a maximum of 99 layers, "
                          u"so the first 1 tables that you selected have been imported.  Please start a new rule, and "
                          u"then import the remaining tables in the Word document.";
    Expect({limit});
    const Texts questions = AcceptRowsWithoutForms(m_script);
    RunEditor(1, 2, [&](D& d) {
        Import(d, "phrase-builder.docx", {}, true);
        EXPECT_EQ(Text(d, IDC_SR_PB_COUNTER), CString(u"99/99"));
        EXPECT_EQ(Text(d, IDC_SR_LAYER_NAME), CString(u"Participant Tracking"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(OtherThan(m_script.MessageTexts(), questions), Texts{limit});
    EXPECT_EQ(StoredLayers(Stored(1, 2), SpelloutLayerKind::PhraseBuilder).size(), 99u);
}

// The label conversion on an editor without a window, as the importers use it.
TEST_F(SpelloutImportTest, LabelsBecomeTheSlotsOfTheirValuesAndAnUnknownValueIsSaid)
{
    D editor(1);
    editor.Document = m_doc.get();
    editor.SyntacticCategory = 1;
    // The fixture's values are the last target feature.
    const int word = WordPositions(1),
              target = m_doc->GetFeatureCount(1, FALSE, CString()) + m_doc->GetFeatureCount(1, TRUE, CString()) - 1;
    const auto code = [&](std::initializer_list<std::pair<int, const char16_t*>> marks) { return TableCode(1, marks); };
    const struct {
        const char16_t* label;
        CString expected;
        const char16_t* missing;
    } cases[] = {
        {u"", code({}), nullptr},
        {u"Not Plural", code({{0, u"!P"}}), nullptr},
        {u"Plural, Third Person,", code({{0, u"P"}, {5, u"3"}}), nullptr},
        {u"Singular, Plural", code({{0, u"PS"}}), nullptr},
        {u"Speaker\u2019s Group", code({{target, u"f"}}), nullptr},
        {u"Speaker\u2019s Group\u2019", CString(), u"Speaker's Group\u2019"},
        {u"not Plural", CString(), u"not Plural"},
        {u"Plural,,Dual", CString(), u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.label).ToUtf8());
        const Texts messages = c.missing ? Texts{ImportedLabelConverter::MissingValueMessage(c.missing, u"T")} : Texts{};
        Expect(messages);
        EXPECT_EQ(editor.ConvertImportedTableLabel(c.label, u"T"), c.expected);
        EXPECT_EQ(m_script.MessageTexts(), messages);
    }
    EXPECT_EQ(word, static_cast<int>(code({}).Find(u'^')));

    // The encoded structure of a Phrase Builder label; none for adpositions.
    const CString structure = editor.ConvertImportedPhraseBuilderLabel(u"Plural", u"T");
    EXPECT_EQ(structure, u"{~|c-" + Slots(m_doc->GetFeatureCount(105, FALSE, CString())) + u"~|\r\n(~|n-" +
                             Slots(m_doc->GetFeatureCount(101, FALSE, CString())) + u"~|\r\n~|N-" +
                             Slots(word, {{0, u"P"}}) + u"~|\r\n)~|~|\r\n}~|~|\r\n");
    editor.SyntacticCategory = 5;
    EXPECT_EQ(editor.ConvertImportedPhraseBuilderLabel(u"Plural", u"T"), CString());
}

TEST(SpelloutImportBrackets, BracketedGroupsAreCountedBeforeAndAfterTheHead)
{
    const struct {
        const char16_t* text;
        BOOL beforeHead, countItems;
        int expected;
    } cases[] = {
        {u"", TRUE, TRUE, 0},         {u"]", TRUE, TRUE, 0},         {u"[a]]", TRUE, TRUE, 1},
        {u"[a] [b", TRUE, FALSE, 1},  {u"[a] [", TRUE, FALSE, 0},    {u"x]", FALSE, FALSE, 1},
        {u"] x", FALSE, FALSE, 0},    {u"[the] [big ", TRUE, TRUE, 1}, {u"[the] [big ", TRUE, FALSE, 1},
        {u" x] [of me]", FALSE, FALSE, 1}, {u" x] [of me]", FALSE, TRUE, 1}, {u"] [a] [b]", FALSE, TRUE, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSpelloutRuleDlg::CountBracketedItems(c.text, c.beforeHead, c.countItems), c.expected)
            << CString(c.text).ToUtf8() << c.beforeHead << c.countItems;
}

// Patterns of a Phrase Builder table give the columns of their category,
// and the extra column before the head, once a table of an import needs
// it, stays for the later tables of the same import.
TEST(SpelloutImportPhraseTables, PatternsGiveTheColumnsAndCellsOfTheirCategory)
{
    const auto table = [](const char16_t* name, std::vector<const char16_t*> patterns) {
        DocxTable made(1, std::vector<ZarnFileProcessing::DocxCell>(3));
        made[0][0].text = name;
        for (const char16_t* pattern : patterns) {
            made.emplace_back(4);
            made.back()[0].text = u"A big dog";
            made.back()[1].text = pattern;
            made.back()[3].text = u"Stem";
        }
        return made;
    };
    const struct {
        int category;
        const char16_t* name;
        const char16_t* pattern;
        Texts columns, cells;
    } cases[] = {
        {1, u"Phrase Builder Nouns: Suffix", u"[the] [big(dog)ness]",
            {u"Lexical Form@", u"Pre-Nominal 2@", u"Pre-Nominal 1@", u"Noun@", u"Post-Nominal@"},
            {u"Stem", u"the", u"big-", u"", u"-ness"}},
        {1, u"Phrase Builder Nouns: Plain", u"[the] [(dog)]", {u"Lexical Form@", u"Pre-Nominal@", u"Noun@"},
            {u"Stem", u"the", u""}},
        {4, u"Phrase Builder Adverbs: Manner", u"[very (fast)] [indeed]",
            {u"Lexical Form@", u"Pre-Adverb@", u"Adverb@", u"Post-Adverb@"}, {u"Stem", u"very", u"", u"indeed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.pattern).ToUtf8());
        const ImportedLabelConverter labels(nullptr, c.category);
        const ImportedLayer made = PhraseBuilderTableImport(c.category, labels).Import(table(c.name, {c.pattern}), 1, 1);
        ASSERT_EQ(made.Result, ImportedLayer::Made) << (made.Messages.empty() ? "" : made.Messages[0].ToUtf8());
        EXPECT_EQ(made.Layer.ColumnLabels, c.columns);
        EXPECT_EQ(made.Layer.Cells, c.cells);
    }
    const ImportedLabelConverter nouns(nullptr, 1);
    // The display text and the phrase without its brackets, with their extents.
    const ImportedLayer suffix =
        PhraseBuilderTableImport(1, nouns).Import(table(u"Phrase Builder Nouns: S", {u"[the] [big(dog)ness]"}), 1, 1);
    ASSERT_EQ(suffix.Layer.RowLabels.size(), 1u);
    EXPECT_GE(suffix.Layer.RowLabels[0].Find(u"@!@A big dog  the bigdogness@!@11,27-*-"), 0)
        << suffix.Layer.RowLabels[0].ToUtf8();

    PhraseBuilderTableImport import(1, nouns);
    ASSERT_EQ(import.Import(table(u"Phrase Builder Nouns: Inner", {u"[big (dog)]"}), 1, 1).Result, ImportedLayer::Made);
    const ImportedLayer later = import.Import(table(u"Phrase Builder Nouns: Later", {u"[the] [(dog)]"}), 2, 2);
    EXPECT_EQ(later.Layer.ColumnLabels, (Texts{u"Lexical Form@", u"Pre-Nominal 2@", u"Pre-Nominal 1@", u"Noun@"}));
    EXPECT_EQ(later.Layer.Cells, (Texts{u"Stem", u"the", u"", u""}));

    // Tables left out: another category, more than 99 rows (the first included).
    const ImportedLabelConverter other(nullptr, 107);
    const ImportedLayer foreign =
        PhraseBuilderTableImport(107, other).Import(table(u"Phrase Builder Nouns: X", {u"[(dog)]"}), 1, 1);
    EXPECT_EQ(foreign.Result, ImportedLayer::Skipped);
    EXPECT_EQ(foreign.Messages, Texts{u"Phrase Builder tables cannot be imported for this syntactic category."});
    EXPECT_EQ(PhraseBuilderTableImport(1, nouns)
                  .Import(table(u"Phrase Builder Nouns: Full", std::vector<const char16_t*>(98, u"[(dog)]")), 1, 1)
                  .Layer.RowCount(),
              98);
    const ImportedLayer tooLong = PhraseBuilderTableImport(1, nouns).Import(
        table(u"Phrase Builder Nouns: Long", std::vector<const char16_t*>(99, u"[(dog)]")), 1, 1);
    EXPECT_EQ(tooLong.Result, ImportedLayer::Skipped);
    EXPECT_EQ(tooLong.Messages, Texts{u"The table named 'Phrase Builder Nouns: Long' contains more than 99 rows.  A "
                                      u"layer in a Phrase Builder rule may contain a maximum of 99 rows.  Please "
                                      u"revise this table so that it contains 99 or fewer rows."});
}

// Odd tables of every shape (no rows, short and long rows, merged cells,
// brackets, remarks, ellipses and separators anywhere): a layer made of one has a
// cell under every row and column and reads back as it was written; a
// table that cannot be one is refused with a message.
TEST(SpelloutImportOddTables, EveryLayerMadeIsWholeAndEveryRefusalSaysWhy)
{
    std::mt19937 random(47);
    const char16_t* const fragments[] = {u"[", u"]", u"(", u")", u"{", u"}", u"\u2026", u" ", u"x", u"-", u"--", u"ab",
                                      u"|", u"@", u"~!~", u"@!@", u"[a] ", u"[(h)]", u"[x(h)y] ", u"[(h) z] "};
    const auto pick = [&](unsigned n) { return static_cast<int>(random() % n); };
    const auto text = [&] {
        CString t;
        for (int n = pick(9); n > 0; --n)
            t += fragments[pick(std::size(fragments))];
        return t.str();
    };
    // Without a document no value is known: labels are left empty.
    const ImportedLabelConverter labels(nullptr, 1);
    const auto check = [](const ImportedLayer& made, SpelloutLayerKind kind, std::size_t rows) {
        if (made.Result != ImportedLayer::Made) {
            EXPECT_FALSE(made.Messages.empty());
            return;
        }
        const SpelloutLayer& layer = made.Layer;
        EXPECT_EQ(static_cast<std::size_t>(layer.RowCount()), rows - 1);
        EXPECT_EQ(layer.Cells.size(), static_cast<std::size_t>(layer.RowCount() * layer.ColumnCount()));
        EXPECT_EQ(layer.ColumnWidths.size(), layer.ColumnLabels.size());
        SpelloutLayer read;
        EXPECT_TRUE(read.Read(kind, layer.Write(kind)));
        EXPECT_EQ(read, layer);
    };
    int made[2] = {0, 0};
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        const bool phrase = round % 2 == 1;
        DocxTable table(static_cast<std::size_t>(pick(7)));
        for (std::size_t r = 0; r < table.size(); ++r) {
            table[r].resize(static_cast<std::size_t>(pick(3) == 0 ? pick(7) : 4));
            for (std::size_t c = 0; c < table[r].size(); ++c) {
                const bool label = phrase ? c == 2 : (r == 0) != (c == 0);
                table[r][c].text = r == 0 && c == 0 ? std::u16string(phrase ? u"Phrase Builder Nouns: Odd" : u"Odd")
                                   : label      ? std::u16string()
                                                : text();
                table[r][c].continued = pick(40) == 0;
                table[r][c].span = pick(40) == 0 ? 2 : 1;
            }
        }
        ImportedLayer layer = phrase ? PhraseBuilderTableImport(1, labels).Import(table, 1, 1)
                                     : ImportTableLayer(table, 1, labels);
        check(layer, phrase ? SpelloutLayerKind::PhraseBuilder : SpelloutLayerKind::Table, table.size());
        made[phrase ? 1 : 0] += layer.Result == ImportedLayer::Made && layer.Layer.RowCount() > 0 ? 1 : 0;
    }
    // Both kinds made layers with rows of some of them, not only refusals.
    EXPECT_GT(made[0], 0);
    EXPECT_GT(made[1], 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
