// The "Affix Hopping Rule" editor as a person meets it: opened through the
// opener table on a new rule, on a stored rule and on another project's
// rule; its structures paged and edited with the buttons and the grid; its
// table built with the pickers; OK writing the row it opened.
#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SelectRuleToEditDlg.h"
#include "tests/support/RuleListRows.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/AffixHopping/LexicalFormSelectionRuleDlg.h"
#include "editors/AffixHopping/LexicalFormSelectionRuleWindow.h"
#include "openers/WindowOpeners.h"
#include "platform/grid/DataGridQt.h"
#include "platform/testing.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/TreeAndRows.h"
#include "tests/support/TypingInBoxes.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

#include <filesystem>
#include <functional>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CLexicalFormSelectionRuleDlg;

// The structure a new rule starts with, in the form BuildInputStructure gives. Each constituent is
// one line ended by CR LF, with "~|" after its first and its second field: the mark or source
// word, the features, and last the target words. The five lines are the grid's columns 0 to 4, so
// the verb is column 2, the one most tests click.
const char16_t* const VerbBlank = u"{~|c-~|\r\n(~|v-~|\r\n~|V-~|\r\n)~|~|\r\n}~|~|\r\n";
// Differs from VerbBlank only in the verb's features, "V-,P" for "V-". The database column has
// "-*-" after the structure, which BuildInputStructure leaves off; hence the tests add it when
// they compare stored text.
const char16_t* const PluralSubject = u"{~|c-~|\r\n(~|v-~|\r\n~|V-,P~|\r\n)~|~|\r\n}~|~|\r\n";

// Gives each test a database with one group and two rules, and Open to run the editor on one of
// them. What a test expects to be saved is then read back from the database with SQL, not taken
// from the dialog.
class AffixHoppingEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        doc.CurrentLanguage = u"English";
        // The registration outlasts the fixture, so TearDown takes it out again. Without it
        // RunModal would have no editor to open.
        RegisterAffixHoppingRuleEditors();
        // RuleType 11 here marks the kind of rule the group holds. In Rules_AffixHopping the
        // column of the same name means something else: 0 for a rule that selects a lexical form,
        // 1 for one with a table.
        Sql(u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName, Comment) "
            u"VALUES (11, 2, 'Verb Forms', '')");
        // Two rules, so that rewriting the second shows it is not the first.
        Sql(u"INSERT INTO Rules_AffixHopping (SyntacticCategory, GroupName, RulesName, NameFonts, Status, Comment, "
            u"CommentFonts, GrammarTopics, [References], RuleType, FormName, Structures, [Table], TableComments) "
            u"VALUES (2, 'Verb Forms', '  First', '', -1, '  one', '', '', '', 0, 'Past', '', '', '')");
        // This rule is off (Status 0, where the first has -1) and has one stored structure. Names
        // and comments are stored with two leading spaces, which the tests must expect everywhere.
        Sql(CString(u"INSERT INTO Rules_AffixHopping (SyntacticCategory, GroupName, RulesName, NameFonts, Status, "
                    u"Comment, CommentFonts, GrammarTopics, [References], RuleType, FormName, Structures, [Table], "
                    u"TableComments) VALUES (2, 'Verb Forms', '  Third singular', '', 0, '  With a plural subject', "
                    u"'', '', '', 0, 'Third Singular', '") +
            PluralSubject + u"-*-', '', '')");
        // The rows were added with SQL and not through doc, so anything it may have cached before
        // is dropped.
        doc.ClearGeneratorCaches();
    }
    void TearDown() override { CWindowOpeners::Unregister(OpenerWindow::LexicalFormSelectionRule); }

    void Sql(const CString& sql) { TreeAndRows::Execute(folder.Path() + u"/English.mdb", sql); }
    std::vector<CString> Column(const CString& sql)
    {
        return TreeAndRows::Column(folder.Path() + u"/English.mdb", sql);
    }
    // The brackets are needed because Table and References are reserved words in SQL. Sorting by
    // ID makes element 0 the rule "First", element 1 "Third singular", and back() a rule added
    // during the test.
    std::vector<CString> Field(const CString& field)
    {
        return Column(u"SELECT [" + field + u"] FROM Rules_AffixHopping ORDER BY ID");
    }

    // Opens the editor modally through the opener table, as "Select a rule
    // to edit" does, and runs `act` on the live dialog.
    INT_PTR Open(int rule, const std::function<void(Dlg&)>& act, const CString& language = CString())
    {
        // Rule 0 asks for a new rule; 1 and 2 are the stored ones by their place in the group. A
        // language such as "Other" makes the editor read that project's database instead of the
        // open one.
        OpenerInputs in;
        in.doc = &doc;
        in.category = 2;
        in.group = 1;
        in.rule = rule;
        in.language = language;
        // The handler must be set before RunModal, which returns only when the dialog has ended.
        // For the same reason act may be captured by reference, and act itself has to end the
        // dialog with OK or Cancel.
        script.OnDialogOnce<Dlg>([&](Dlg& d) {
            // Painting and pending events come first, because the tests go on to ask the grid for
            // cell rectangles and to read drawn pixels.
            d.UpdateWindow();
            QApplication::processEvents();
            act(d);
        });
        return CWindowOpeners::RunModal(OpenerWindow::LexicalFormSelectionRule, in, out, nullptr);
    }
    static CString Text(CWnd& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    // Puts the caret at the end before typing, so the letters follow what is there: on a new rule,
    // whose name is two spaces, "past" gives "  past".
    static void TypeName(Dlg& d, const char* letters)
    {
        CTestScript::Focus(d, IDC_RULE_NAME);
        d.NameBox.SetSel(-1, -1);
        TypingInBoxes::Type(d, letters);
    }
    static bool Shown(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowVisible(); }
    // The structure is a single grid row, so a column is enough to name a constituent. Columns
    // shift when a constituent is put in or deleted, and a later click has to count with the new
    // ones.
    static void Click(Dlg& d, int column) { CGridDriver(d.StructureGrid).Click(0, column); }
    void Screenshot(CWnd& d, const char* name)
    {
        std::filesystem::create_directories("test-output");
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CString(u"test-output/") + CString::FromUtf8(name)));
    }

    // Declared first and so destroyed last: the folder outlives the document that works on the
    // databases in it.
    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
    // Filled by RunModal and read after Open has returned, which is why it is a member and not a
    // local of Open.
    OpenerResults out;
};

// Presses OK three times in one session. The first two are stopped by a check and must store
// nothing, so the table ends with three rows: the two from SetUp and one new.
TEST_F(AffixHoppingEditorTest, ANewRuleOpensBlankAndIsAddedOnceWithEveryField)
{
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Open(0, [&](Dlg& d) {
        EXPECT_EQ(Text(d, IDC_RULE_CATEGORY), u"Verbs");
        EXPECT_EQ(Text(d, IDC_RULE_GROUP), u"Verb Forms");
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  ");
        EXPECT_EQ(Text(d, IDC_RULE_COMMENT), u"  ");
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_RULE_STATUS))->GetCheck(), 1);
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_AH_SELECT_LEXICAL_FORM))->GetCheck(), 1);
        // The list begins with a blank entry, so index 0 means that no form is chosen; 1 is Stem,
        // 2 Past and 3 Third Singular. The Select calls in this and other tests use these numbers.
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_AH_LEXICAL_FORM),
            (std::vector<CString>{u" ", u"Stem", u"Past", u"Third Singular"}));
        EXPECT_TRUE(Shown(d, IDC_AH_LEXICAL_FORM));
        EXPECT_FALSE(Shown(d, IDC_AH_TABLE_GRID));
        // The table's first column exists from the start, even while the grid is hidden; a column
        // added later is therefore number 2.
        EXPECT_EQ(d.TableGrid.GetColumns().GetItem(0).GetHeading(), u"1. General Form");
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"1/1");
        EXPECT_EQ(d.StructureGrid.GetColumns().GetCount(), 5);
        EXPECT_EQ(d.BuildInputStructure(), VerbBlank);
        // The framework sends WM_HELPHITTEST to learn a window's help context, so sending it here
        // tests the help number without opening any help.
        EXPECT_EQ(d.SendMessage(WM_HELPHITTEST, 0, 0), 0x200BA);
        // Centred on the monitor (it has no parent).
        CRect window;
        d.GetWindowRect(&window);
        const CRect monitor = AfxGetMonitorRect();
        EXPECT_NEAR(window.CenterPoint().x, monitor.CenterPoint().x, 8);
        EXPECT_NEAR(window.CenterPoint().y, monitor.CenterPoint().y, 16);

        // The checks in their order: the name, then the form.
        CTestScript::Click(d, IDOK);
        // The OK before this met a name of two spaces, which counts as no name.
        TypeName(d, "past");
        CTestScript::Click(d, IDOK);
        CTestScript::Select(d, IDC_AH_LEXICAL_FORM, 2);
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(script.MessageTexts(),
        (std::vector<CString>{u"You must enter a name for this rule.", u"Please select a Lexical Form."}));
    EXPECT_EQ(Field(u"RulesName").back(), u"  past");
    EXPECT_EQ(Field(u"FormName").back(), u"Past");
    EXPECT_EQ(Field(u"RuleType").back(), u"0");
    // The test only asks for a value other than 0, since that is what being on means; the exact
    // number is left open.
    EXPECT_NE(Field(u"Status").back(), u"0");
    EXPECT_EQ(Field(u"Structures").back(), u"") << "the blank structure is not stored";
    EXPECT_EQ(Field(u"Table").back(), u"");
    EXPECT_EQ(Field(u"GroupName").back(), u"Verb Forms");
    EXPECT_EQ(Field(u"RulesName").size(), 3u);
    // The caller gets the name with a "^" after it, which the database column does not have.
    EXPECT_EQ(out.ruleName, u"  past^");
}

TEST_F(AffixHoppingEditorTest, AStoredRuleOpensAsStoredAndOkRewritesItsOwnRow)
{
    // The IDs are taken before the edit: finding the same ones afterwards shows that OK changed a
    // row in place and did not delete and add one.
    const std::vector<CString> ids = Field(u"ID");
    // The rule is off, so OK asks whether to turn it on. No answers only that question: the save
    // still goes through, with Status left at 0.
    script.AnswerMessageBox(IDNO);  // leave it off
    EXPECT_EQ(Open(2, [&](Dlg& d) {
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  Third singular");
        EXPECT_EQ(Text(d, IDC_RULE_COMMENT), u"  With a plural subject");
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_RULE_STATUS))->GetCheck(), 0);
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(IDC_AH_LEXICAL_FORM))->GetCurSel(), 3);
        EXPECT_EQ(d.BuildInputStructure(), PluralSubject);
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"1/1");
        // Not Present on the verb, then OK.
        CTestScript::Click(d, IDC_AH_NOT_PRESENT);
        // The button by itself changes nothing; this click applies it to the verb, whose first
        // field becomes "^". The stored line goes from "~|V-,P~|" to "^~|V-,P~|".
        Click(d, 2);
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"This rule is currently turned off.  Do you want the rule's Status set to ON?"});
    EXPECT_EQ(Field(u"ID"), ids) << "no row added";
    EXPECT_EQ(Field(u"RulesName"), (std::vector<CString>{u"  First", u"  Third singular"}));
    EXPECT_EQ(Field(u"Structures")[1], u"{~|c-~|\r\n(~|v-~|\r\n^~|V-,P~|\r\n)~|~|\r\n}~|~|\r\n-*-");
    EXPECT_EQ(Field(u"Status")[1], u"0");
    EXPECT_EQ(Field(u"FormName")[1], u"Third Singular");
    EXPECT_EQ(Field(u"References")[1], u"");

    // A person who clicked Status is not asked.
    script.ClearMessages();
    Open(2, [&](Dlg& d) {
        // The box ends as it began, off. So the silence at OK comes from the status having been
        // clicked, not from its value.
        CTestScript::SetCheck(d, IDC_RULE_STATUS, true);
        CTestScript::SetCheck(d, IDC_RULE_STATUS, false);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(AffixHoppingEditorTest, PagingKeepsChangedStructuresAndWarnsAboutUnchangedOnes)
{
    // One answer for each blank structure that is paged away from: the first on the way up, the
    // third on the way down.
    for (int k = 0; k < 2; ++k)
        script.AnswerMessageBox(IDOK);
    Open(1, [&](Dlg& d) {
        // The first structure is blank: paging on says so.
        d.StructureSpin.ClickUp();
        EXPECT_EQ(script.MessageTexts().size(), 1u);
        // The number after the slash does not grow while pages are only being added: the second
        // page reads 2/1 and the third 3/1.
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"2/1");
        // The second gets a noun phrase after the verb (a click in the
        // right half of the verb's cell, then in the right half again).
        CTestScript::Click(d, IDC_AH_NOUN_PHRASE);
        float l = 0, t = 0, r = 0, b = 0;
        d.StructureGrid.GetCells().GetItem(0, 2).GetRect(2, &l, &t, &r, &b);
        // A click reports only its row and column, so the editor learns from the last mouse move
        // which half of the cell was meant. The point r - 2 is just inside the right edge, which
        // sends the phrase after the verb; the move must therefore come before the clicks.
        d.OnStructureGridMouseMove(0, 0, static_cast<long>(r) - 2, static_cast<long>(t) + 5);
        // The first click opens the noun phrase and the second closes it. Column 2 is the verb
        // both times, because the brackets go in behind it.
        Click(d, 2);
        Click(d, 2);
        EXPECT_EQ(d.BuildInputStructure(),
            u"{~|c-~|\r\n(~|v-~|\r\n~|V-~|\r\n(~|n-,,~|-1\r\n)~|~|-1\r\n)~|~|\r\n}~|~|\r\n");
        d.StructureSpin.ClickUp();
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"3/1");
        d.StructureSpin.ClickDown();
        EXPECT_EQ(script.MessageTexts().size(), 2u) << "the third was left blank";
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"2/1");
        // The five columns of a blank structure and the two brackets of the noun phrase.
        EXPECT_EQ(d.StructureGrid.GetColumns().GetCount(), 7);
        d.StructureSpin.ClickDown();
        EXPECT_EQ(d.BuildInputStructure(), VerbBlank) << "the unchanged first is blank again";
        CTestScript::Click(d, IDOK);
    });
    // Only the changed structure is stored, once and with its "-*-". The blank ones before and
    // after it leave no trace in the column.
    EXPECT_EQ(Field(u"Structures")[0],
        u"{~|c-~|\r\n(~|v-~|\r\n~|V-~|\r\n(~|n-,,~|-1\r\n)~|~|-1\r\n)~|~|\r\n}~|~|\r\n-*-");
}

// A noun phrase opened and never closed (one click with NP armed) is
// refused on OK; the button shows armed, alone, until then.
TEST_F(AffixHoppingEditorTest, AnUnclosedPhraseIsRefusedOnOk)
{
    const std::vector<CString> before = Field(u"Structures");
    Open(1, [&](Dlg& d) {
        CTestScript::Click(d, IDC_AH_VERB_PHRASE);
        CTestScript::Click(d, IDC_AH_NOUN_PHRASE);
        // GetState packs several flags into one number, so the pushed state is picked out with
        // BST_PUSHED. The verb phrase was armed first, and arming the noun phrase has to release
        // it.
        for (int id : {IDC_AH_NOUN_PHRASE, IDC_AH_VERB_PHRASE})
            EXPECT_EQ((static_cast<CButton*>(d.GetDlgItem(id))->GetState() & BST_PUSHED) != 0,
                id == IDC_AH_NOUN_PHRASE);
        Click(d, 2);
        script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        // back() must not be called on an empty vector, so a missing message ends the function
        // here.
        ASSERT_FALSE(script.MessageTexts().empty());
        EXPECT_EQ(script.MessageTexts().back(),
            u"The \"(\" at place 2 of the structure is never closed.  Please add its \")\" or delete it before you "
            u"save the rule.");
        // The refused OK leaves the dialog open, and Open would not return without this Cancel.
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(Field(u"Structures"), before);
}

// A noun phrase inside the verb phrase is drawn inside it: its brackets
// shorter by a step at top and bottom, as the structure is stored; the
// drawing is the one Specify a Structure uses too.
TEST_F(AffixHoppingEditorTest, ANestedPhraseIsDrawnInsideItsPhrase)
{
    // Stores a verb phrase holding a noun phrase and then the verb: { ( ( N ) V ) }, which fills
    // the grid's columns 0 to 7.
    Sql(u"UPDATE Rules_AffixHopping SET Structures = '{~|c-~|\r\n(~|v-~|\r\n(~|n-~|\r\n~|N-~|\r\n)~|~|\r\n~|V-~|\r\n"
        u")~|~|\r\n}~|~|\r\n-*-' WHERE ID = 2");
    Open(2, [&](Dlg& d) {
        QApplication::processEvents();
        CDataGrid& grid = *d.StructureGrid.GetGrid();
        const QImage shot = DataGridClient(grid)->grab().toImage();
        std::filesystem::create_directories(ZARN_PROGRAM_DIR "/../test-output/editors");
        shot.save(ZARN_PROGRAM_DIR "/../test-output/editors/lexical-form-selection-nested.png");
        // Gives the first and last pixel row with ink of the bracket in a column; opening says
        // which way the bracket faces.
        const auto extent = [&](int column, bool opening) {
            return zarn_test::BracketInkRows(shot, grid, column, opening);
        };
        // In { ( ( N ) V ) } the outer brackets are columns 1 and 6 and the inner ones 2 and 4.
        // The field inner is the number of phrases around a bracket, 0 or 1.
        const struct {
            int column;
            bool opening;
            int inner;
        } brackets[] = {{1, true, 0}, {2, true, 1}, {4, false, 1}, {6, false, 0}};
        const auto outer = extent(1, true);
        // Every other bracket is measured from this one, so it must have been found in the picture
        // first.
        ASSERT_GE(outer.first, 0);
        for (const auto& b : brackets) {
            const auto e = extent(b.column, b.opening);
            // Each level takes 3 pixels off both ends. If the outer bracket ran from row 10 to row
            // 50, the inner ones would run from 13 to 47, and the closing outer one from 10 to 50
            // again.
            EXPECT_EQ(e.first - outer.first, 3 * b.inner) << b.column;
            EXPECT_EQ(outer.second - e.second, 3 * b.inner) << b.column;
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(AffixHoppingEditorTest, TheDeleteKeyAndButtonKeepTheBoundaries)
{
    script.AnswerMessageBox(IDOK);
    Open(2, [&](Dlg& d) {
        // Selects the "{", so the Delete key that follows has to be refused with a message and the
        // structure stays whole.
        Click(d, 0);
        CGridDriver(d.StructureGrid).Key(Qt::Key_Delete);
        // Selects the verb only to show that pressing the Delete button drops the selection: the
        // verb is still there in the result.
        Click(d, 2);
        CTestScript::Click(d, IDC_AH_DELETE);  // the button resets the selection: a click chooses again
        // With the button down a click deletes what it hits, here the ")" in column 3. Its "(" in
        // column 1 does not go with it.
        Click(d, 3);
        EXPECT_EQ(d.BuildInputStructure(), u"{~|c-~|\r\n(~|v-~|\r\n~|V-,P~|\r\n}~|~|\r\n") << "the ( stays without its )";
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"You can't delete the opening or closing clause boundaries."});
    EXPECT_EQ(Field(u"Structures")[1], CString(PluralSubject) + u"-*-") << "Cancel saves nothing";
}

TEST_F(AffixHoppingEditorTest, TheDeleteKeyDeletesWhileTheDeleteButtonIsDown)
{
    Open(2, [&](Dlg& d) {
        CTestScript::Click(d, IDC_AH_DELETE);
        // Deletes the verb at once, and the ")" moves from column 3 to column 2, where the
        // selection still is. The key then takes that ")" without another click.
        Click(d, 2);
        CGridDriver(d.StructureGrid).Key(Qt::Key_Delete);  // the ")" that took the word's place
        EXPECT_EQ(d.BuildInputStructure(), u"{~|c-~|\r\n(~|v-~|\r\n}~|~|\r\n");
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(AffixHoppingEditorTest, AnotherProjectsRuleIsShownReadOnlyAndNeverReportedSaved)
{
    // The copy has none of the rows SetUp added to English.mdb. That is why group 1 and rule 1, as
    // Open passes them, are "Theirs" and "Their rule".
    folder.CopyBuilt("English.mdb", "Other.mdb");
    TreeAndRows::Execute(folder.Path() + u"/Other.mdb",
        u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName, Comment) VALUES (11, 2, 'Theirs', '')");
    // NameFonts '3,7' puts characters 3 to 7 in the target font, counted from 1: the word "Their"
    // behind the two spaces. The reference list holds one verse, ended by "^".
    TreeAndRows::Execute(folder.Path() + u"/Other.mdb",
        u"INSERT INTO Rules_AffixHopping (SyntacticCategory, GroupName, RulesName, NameFonts, Status, RuleType, "
        u"FormName, [References]) VALUES (2, 'Theirs', '  Their rule', '3,7', -1, 0, 'Past', '1,1,1,2^')");
    // Their target font is not this project's.
    TreeAndRows::Execute(folder.Path() + u"/Other.mdb", u"UPDATE Properties SET FontName = 'Gentium'");
    const std::vector<CString> before = Field(u"RulesName");
    EXPECT_EQ(Open(1, [&](Dlg& d) {
        EXPECT_EQ(Text(d, IDC_RULE_GROUP), u"Theirs");
        EXPECT_EQ(Text(d, IDC_RULE_NAME), u"  Their rule");
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO).size(), 1u) << "their rule's verse";
        // The stored runs are shown in their project's target font.
        for (const auto& [at, face] : {std::pair{4L, CString(u"Gentium")}, std::pair{9L, CString(u"Arial")}}) {
            // An empty selection reports the format at the caret. Position 4 lies inside "Their"
            // and must give the target font; position 9 lies inside "rule" and must give Arial.
            d.NameBox.SetSel(at, at);
            CHARFORMAT2 format;
            d.NameBox.GetSelectionCharFormat(format);
            EXPECT_EQ(CString(format.szFaceName), face) << at;
        }
        EXPECT_FALSE(d.GetDlgItem(IDC_RULE_NAME)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_AH_DELETE)->IsWindowEnabled());
        // OK on a read-only rule closes the editor but returns IDCANCEL, so the caller does not
        // take the rule as saved.
        CTestScript::Click(d, IDOK);
    }, u"Other"), IDCANCEL);
    EXPECT_EQ(Field(u"RulesName"), before);
}

// Enter and Escape typed in the name or comment box, with no cell's comment
// open, neither save nor close the editor, nor break the comment's line:
// what was typed stays.
TEST_F(AffixHoppingEditorTest, EnterAndEscapeInTheNameAndCommentBoxesNeitherSaveNorClose)
{
    const std::vector<CString> names = Field(u"RulesName"), comments = Field(u"Comment");
    EXPECT_EQ(Open(2, [&](Dlg& d) {
        // Tries both keys in both boxes within one dialog, so a key that closed it would also stop
        // the cases after it.
        for (const auto& [id, box] : {std::pair{IDC_RULE_NAME, &d.NameBox}, std::pair{IDC_RULE_COMMENT, &d.CommentBox}})
            for (const UINT key : {UINT(VK_RETURN), UINT(VK_ESCAPE)}) {
                SCOPED_TRACE(testing::Message() << id << " key " << key);
                CTestScript::Focus(d, id);
                box->SetSel(-1, -1);
                TypingInBoxes::Type(d, "xy");
                // Each box is typed into twice, once for each key, so the expected text is read
                // anew each time and not fixed.
                const CString typed = Text(d, id);
                // Makes sure that the typing reached the box; otherwise an unchanged text after
                // the key would prove nothing.
                ASSERT_EQ(typed.Right(2), CString(u"xy"));
                CTestScript::PressKey(d, key);
                // Pending events are handled before the checks, so a close that the key had only
                // posted would show.
                QApplication::processEvents();
                ASSERT_FALSE(d.IsEnded());
                EXPECT_TRUE(d.IsWindowVisible());
                EXPECT_EQ(Text(d, id), typed);
            }
        CTestScript::Click(d, IDCANCEL);
    }), IDCANCEL);
    EXPECT_EQ(Field(u"RulesName"), names);
    EXPECT_EQ(Field(u"Comment"), comments);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{});
}

// Another project's table cells are drawn in that project's target font,
// at its size too.
TEST_F(AffixHoppingEditorTest, AnotherProjectsTableIsDrawnInItsOwnTargetFont)
{
    folder.CopyBuilt("English.mdb", "Other.mdb");
    const CString other = folder.Path() + u"/Other.mdb";
    TreeAndRows::Execute(other,
        u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName, Comment) VALUES (11, 2, 'Theirs', '')");
    TreeAndRows::Execute(other,
        u"INSERT INTO Rules_AffixHopping (SyntacticCategory, GroupName, RulesName, Status, RuleType, FormName, "
        u"[Table], TableComments) VALUES (2, 'Theirs', '  Their table', -1, 1, '', "
        u"'>|<1|1|Plural@P,^^|60|200|General Form@|------|', '^')");
    TreeAndRows::Execute(other, u"UPDATE Properties SET FontName = 'Courier New', FontSize = 20");
    // If the open project also used size 20, the test could not tell whose size was drawn.
    ASSERT_NE(doc.GetTargetFontSize(FALSE, CString()), 20);
    Open(1, [&](Dlg& d) {
        ASSERT_TRUE(Shown(d, IDC_AH_TABLE_GRID));
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(d.TableGrid.GetGrid()->GetCellRect(0, 0, 0, &l, &t, &r, &b));
        const QImage shot = d.TableGrid.GetWidget()->grab().toImage();
        // The rectangle is drawn in by a pixel or two on every side, so that the grid lines do not
        // count as ink.
        const QRect ink =
            zarn_test::InkBounds(shot, QRect(QPoint(int(l) + 1, int(t) + 1), QPoint(int(r) - 2, int(b) - 2)));
        CFont theirs;
        // CreatePointFont takes tenths of a point, so 200 is the 20 that was stored as FontSize.
        theirs.CreatePointFont(200, u"Courier New");
        // Hyphens, which the row (as high as the open project's rows) does not cut.
        const QImage alone = zarn_test::DrawnAlone(u"------", theirs, QSize(300, 60));
        // The width stands for the font and its size: the same six hyphens drawn alone must be as
        // wide as those in the cell, give or take 2 pixels.
        EXPECT_NEAR(ink.width(), zarn_test::InkBounds(alone, alone.rect()).width(), 2);
        CTestScript::Click(d, IDCANCEL);
    }, u"Other");
}

TEST_F(AffixHoppingEditorTest, ATableRuleStoresItsRowsColumnsAndMorphemes)
{
    // The pickers name a row and a column; the prompt types a morpheme.
    const CString names[] = {u"Plural", u"Past"};
    int picked = 0;
    // This handler stays for both pickers and hands out the names in the order of the clicks:
    // "Plural" for the row, then "Past" for the column. Swapping the two buttons below would swap
    // the names.
    script.OnDialog<CWordFeaturesDlg>([&](CWordFeaturesDlg& f) {
        EXPECT_EQ(f.Mode, 16);
        f.ItemName = names[picked++];
        f.FeatureText = u"P,^^";
        f.EndDialog(IDOK);
    });
    // A right click on a cell opens this prompt. The word is given with two leading spaces, which
    // the stored table no longer has.
    script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& n) {
        EXPECT_EQ(n.Mode, 25);
        n.Text = u"  were";
        n.EndDialog(IDOK);
    });
    EXPECT_EQ(Open(0, [&](Dlg& d) {
        TypeName(d, "table");
        CTestScript::SetCheck(d, IDC_AH_TABLE_SPELLOUT, true);
        EXPECT_TRUE(Shown(d, IDC_AH_TABLE_GRID));
        EXPECT_FALSE(Shown(d, IDC_AH_LEXICAL_FORM));
        CTestScript::Click(d, IDC_AH_ADD_ROW);
        CTestScript::Click(d, IDC_AH_ADD_COLUMN);
        // Headings carry their number, counted from 1. A row's heading has a space before the
        // number and a column's has none.
        EXPECT_EQ(d.TableGrid.GetRows().GetItem(0).GetHeading(), u" 1. Plural");
        EXPECT_EQ(d.TableGrid.GetColumns().GetItem(1).GetHeading(), u"2. Past");
        CGridDriver(d.TableGrid).Click(0, 1, Qt::RightButton);
        Screenshot(d, "affix-hopping-table.png");
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(Field(u"RuleType").back(), u"1");
    // After ">|<" come the counts, 1 row and 2 columns, then the row label with its features
    // behind "@", then a number. Each column follows as a number and a label. The cells come last,
    // row by row and each ended by "|": the first is empty and the second is "were".
    EXPECT_EQ(Field(u"Table").back(), u">|<1|2|Plural@P,^^|54|100|General Form@|100|Past@P,^^||were|");
    // Each cell's comment is ended by one "^", in the order of the cells, so two cells without a
    // comment give "^^". A comment with text puts a "|" and its font runs before the "^".
    EXPECT_EQ(Field(u"TableComments").back(), u"^^");
    EXPECT_EQ(Field(u"FormName").back(), u"");
}

// A cell whose character the target alphabet lacks is asked about at OK;
// when the person cancels that, nothing is stored and the editor stays open.
TEST_F(AffixHoppingEditorTest, ATableCellWithAnUnknownCharacterIsAskedAboutAndCancellingStoresNothing)
{
    const size_t rows = Field(u"ID").size();
    doc.HasAlphabet = 1;
    doc.WriteSortingSequence(u"e/E|r/R|w/W|", u"", 0, TRUE);
    doc.LoadAlphabet(TRUE);
    std::vector<CString> asked;
    // Takes the place of the dialog that asks about an unknown character. It notes the character
    // and returns FALSE, which is the person cancelling.
    doc.UnspecifiedCharacterDialog = [&](CQM1Doc&, int, BOOL, BOOL, const CString&, const CString& character) {
        asked.push_back(character);
        return FALSE;
    };
    script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& n) {
        n.Text = u"w\u00e6re";
        n.EndDialog(IDOK);
    });
    EXPECT_EQ(Open(0, [&](Dlg& d) {
        TypeName(d, "table");
        CTestScript::SetCheck(d, IDC_AH_TABLE_SPELLOUT, true);
        script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& f) {
            f.ItemName = u"Plural";
            f.FeatureText = u"P,^^";
            f.EndDialog(IDOK);
        });
        CTestScript::Click(d, IDC_AH_ADD_ROW);
        CGridDriver(d.TableGrid).Click(0, 0, Qt::RightButton);
        // The word must already be in the table before OK, so that the question comes from saving
        // and not from typing it.
        ASSERT_EQ(d.Table.Cell(0, 0), CString(u"w\u00e6re"));
        CTestScript::Click(d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible()) << "the save stopped";
        CTestScript::Click(d, IDCANCEL);
    }), IDCANCEL);
    EXPECT_EQ(asked, std::vector<CString>{u"\u00e6"});
    EXPECT_EQ(Field(u"ID").size(), rows);
}

// Checks only that a picture could be saved, with the verb marked as not present. Cancel leaves
// the stored rule alone.
TEST_F(AffixHoppingEditorTest, ScreenshotOfAStoredRule)
{
    Open(2, [&](Dlg& d) {
        CTestScript::Click(d, IDC_AH_NOT_PRESENT);
        Click(d, 2);
        Screenshot(d, "affix-hopping-rule.png");
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace

namespace {

TEST_F(AffixHoppingEditorTest, AWriteThatFailsKeepsTheEditorOpenWithEverything)
{
    const std::vector<CString> before = Field(u"RulesName");
    script.AnswerMessageBox(IDOK);  // the store says why
    EXPECT_EQ(Open(0, [&](Dlg& d) {
        // A name of two spaces and 300 letters passes the editor's own check and is refused only
        // when the row is written.
        d.NameBox.SetTextEx(u"  " + CString(u'n', 300), 1200, ST_DEFAULT);
        // A form has to be chosen, or the missing form would stop OK first. That also gives one
        // message, and the write would never be tried.
        CTestScript::Select(d, IDC_AH_LEXICAL_FORM, 1);
        CTestScript::Click(d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible()) << "not closed as saved";
        EXPECT_EQ(script.MessageTexts().size(), 1u);
        CTestScript::Click(d, IDCANCEL);
    }), IDCANCEL);
    EXPECT_EQ(Field(u"RulesName"), before);
}

}  // namespace

namespace {

TEST_F(AffixHoppingEditorTest, InsertAndAddWordGoThroughTheWordPickerAndAPronounMayBringANoun)
{
    folder.CopyBuilt("Ontology.mdb");
    // The font is named so that the hover tip can be tested: its word and its gloss must differ in
    // typeface.
    ASSERT_TRUE(doc.SetTargetFontName(u"Doulos SIL", FALSE));
    doc.LoadTargetLexicon();
    // Each pair is a category and an index in it. The opener below uses them up from the front, so
    // they must stand in the order of the clicks, one for each call.
    std::vector<std::pair<int, int>> picks = {{7, 3}, {7, 1}, {0, 3}};  // she, he; then "go" for Add Word
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        const auto [category, index] = picks.front();
        picks.erase(picks.begin());
        // Insert Word opens the picker in mode 7 and Add Word in mode 3. The category of the next
        // pick tells which of the two is due.
        EXPECT_EQ(w.In.mode, category == 0 ? 3 : 7);
        w.Out.category = category;
        w.Out.index = index;
        return IDOK;
    });
    const char16_t* const pronounQuestion =
        u"Do you want to copy a feature from the noun in the Thing List that corresponds to this pronoun?";
    // Answers for the two pronouns in turn: Yes for she, which brings a noun along, and No for he,
    // which comes alone.
    script.AnswerMessageBox(IDYES);
    script.AnswerMessageBox(IDNO);
    Open(0, [&](Dlg& d) {
        ASSERT_TRUE(d.GetDlgItem(IDC_AH_INSERT_WORD)->IsWindowEnabled());
        CTestScript::Click(d, IDC_AH_INSERT_WORD);
        Click(d, 2);  // she, and Yes: a noun after her that names no word of its own
        Click(d, 2);  // he, and No
        // The second click also put its word at column 2, ahead of the first. So he (1) stands
        // before she (3) and her noun, and the verb has moved from column 2 to column 5.
        EXPECT_EQ(d.BuildInputStructure(),
            u"{~|c-~|\r\n(~|v-~|\r\n0----~|p-~|1\r\n0----~|p-~|3\r\n0----~|N-~|\r\n~|V-~|\r\n)~|~|\r\n}~|~|\r\n");
        CTestScript::Click(d, IDC_AH_ADD_WORD);
        // Column 5 is the verb. Add Word puts no new column in: it gives the verb a source word
        // and the target word 3.
        Click(d, 5);
        EXPECT_EQ(d.Constituents.At(5).SourceWord, u"0----");
        EXPECT_EQ(d.Constituents.At(5).TargetWords, u"3");
        // Hovering: the word line lists the word; a label without features
        // has nothing to describe; leaving the grid hides the tip.
        float l = 0, t = 0, r = 0, b = 0;
        d.StructureGrid.GetCells().GetItem(0, 5).GetRect(2, &l, &t, &r, &b);
        // The height inside the cell picks the line: 45 below its top is the word line, 5 below it
        // the label line.
        d.OnStructureGridMouseMove(0, 0, static_cast<long>(l) + 3, static_cast<long>(t) + 45);
        ASSERT_TRUE(d.Tip.Shown());
        EXPECT_EQ(d.Tip.Text(), u"  3. go  - move from one place to another      \r\n");
        // In "  3. go  - move" position 6 falls between the g and the o, and position 10 just
        // behind the hyphen.
        for (const auto& [at, face] : {std::pair{6L, CString(u"Doulos SIL")}, std::pair{10L, CString(u"Arial")}}) {
            d.Tip.Control().SetSel(at, at);
            CHARFORMAT2 format;
            d.Tip.Control().GetSelectionCharFormat(format);
            EXPECT_EQ(CString(format.szFaceName), face) << at << ": the word in the target font, the gloss not";
        }
        Screenshot(d, "affix-hopping-words.png");
        // Same cell, but on its label, which is "V-" without features. The tip has to go although
        // the pointer has not left the grid.
        d.OnStructureGridMouseMove(0, 0, static_cast<long>(l) + 3, static_cast<long>(t) + 5);
        EXPECT_FALSE(d.Tip.Shown());
        // Brings the tip back, so that its going away at the next move is a real change.
        d.OnStructureGridMouseMove(0, 0, static_cast<long>(l) + 3, static_cast<long>(t) + 45);
        EXPECT_TRUE(d.Tip.Control().IsWindowVisible());
        // Sent to the dialog itself, which gets mouse moves only where no control lies under the
        // pointer; this is how it learns that the grid was left.
        d.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 500));
        EXPECT_FALSE(d.Tip.Shown());
        CTestScript::Click(d, IDCANCEL);
    });
    // Two questions and no third: "go" is no pronoun, so Add Word asks nothing.
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{pronounQuestion, pronounQuestion}));
}

}  // namespace

namespace {

// A word typed in the picker with its tag names no entry: it stands with
// the tag after "&", "~!~" and the word, and the target words "-4".
TEST_F(AffixHoppingEditorTest, InsertWordTakesANewTaggedWord)
{
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        EXPECT_EQ(w.In.mode, 7);
        w.Out.kind = 2;
        w.Out.category = 1;
        // An index of -1 says that the word is no entry of the lexicon. The tag in ruleName and
        // the text in resultText then go into the features.
        w.Out.index = -1;
        w.Out.ruleName = u"DEM";
        w.Out.resultText = u"itu (that)";
        return IDOK;
    });
    Open(0, [&](Dlg& d) {
        CTestScript::Click(d, IDC_AH_INSERT_WORD);
        Click(d, 2);
        EXPECT_EQ(d.Constituents.At(2).SourceWord, u"0----");
        EXPECT_EQ(d.Constituents.At(2).Features, u"&DEM~!~itu (that)");
        EXPECT_EQ(d.Constituents.At(2).TargetWords, u"-4");
        CTestScript::Click(d, IDCANCEL);
    });
}

// The stored cells are a and b in the row Singular, c and d in the row Plural, and only b has a
// comment, "x". The test moves Past to the front, deletes Singular and then comments the one cell
// left in front, which is d.
TEST_F(AffixHoppingEditorTest, TableRowsAndColumnsMoveAndGoWithTheirCellsAndComments)
{
    // A stored table: rows Singular, Plural; columns General Form, Past.
    Sql(u"UPDATE Rules_AffixHopping SET RuleType = 1, [Table] = '>|<2|2|Singular@S,^^|Plural@P,^^|60|100|General "
        u"Form@|100|Past@^^|a|b|c|d|', TableComments = '^x|^^^' WHERE RulesName = '  First'");
    // These answers name the question they belong to, so a message with the wrong row or column
    // does not get them.
    script.AnswerMessageBox(u"Do you want to move this column? Past", IDYES);
    script.AnswerMessageBox(u"Do you want to delete this row? Singular", IDYES);
    EXPECT_EQ(Open(1, [&](Dlg& d) {
        EXPECT_TRUE(Shown(d, IDC_AH_TABLE_GRID));
        // The move buttons need a selected heading: this one is disabled until the click on the
        // heading of Past.
        EXPECT_FALSE(d.GetDlgItem(IDC_AH_MOVE_COLUMN)->IsWindowEnabled());
        CGridDriver table(d.TableGrid);
        table.Click(CDataGrid::HeadingRow, 1);
        ASSERT_TRUE(d.GetDlgItem(IDC_AH_MOVE_COLUMN)->IsWindowEnabled());
        CTestScript::Click(d, IDC_AH_MOVE_COLUMN);
        table.Click(0, 0);  // the column goes there
        EXPECT_EQ(d.TableGrid.GetColumns().GetItem(0).GetHeading(), u"1. Past");
        table.Click(0, CDataGrid::HeadingColumn);
        // 46 is VK_DELETE. The handler takes the key by pointer, and the temporary that holds it
        // lives until the end of this statement, long enough for the call.
        d.OnTableGridKeyDown(std::make_unique<short>(46).get(), 0);
        EXPECT_EQ(d.TableGrid.GetRows().GetCount(), 1);
        EXPECT_EQ(d.TableGrid.GetRows().GetItem(0).GetHeading(), u" 1. Plural");

        // A comment of the cell Plural x Past; Enter stores it, and OK then
        // only ends the comment.
        d.OnTableGridDoubleClick(1, 0, 0, 0, std::make_unique<long>(0).get());
        // The box has changed over to the cell's comment, which is empty but for three spaces; the
        // rule's "  one" is kept elsewhere meanwhile.
        EXPECT_EQ(Text(d, IDC_RULE_COMMENT), u"   ");
        d.CommentBox.SetTextEx(u"  after a plural", 1200, ST_DEFAULT);
        CTestScript::PressKey(d, VK_RETURN);
        EXPECT_EQ(Text(d, IDC_RULE_COMMENT), u"  one") << "the rule's comment is back";
        CTestScript::Click(d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible());
        CTestScript::Click(d, IDOK);
    }), IDOK);
    // Moving Past to the front turns a, b and c, d into b, a and d, c. Deleting Singular takes b
    // and a away and leaves d, c.
    EXPECT_EQ(Field(u"Table")[0], u">|<1|2|Plural@P,^^|60|100|Past@^^|100|General Form@|d|c|");
    // The comment "x" went with its cell b. The new comment belongs to d, the first cell, and the
    // last "^" is the empty comment of c.
    EXPECT_EQ(Field(u"TableComments")[0], u"  after a plural|^^");
}

}  // namespace

namespace {

// OK or Cancel with a cell's comment still in the comment box ends that
// comment as Enter or Escape would: the rule keeps its own comment. Once
// ended, a second Enter leaves the rule's comment as typed.
TEST_F(AffixHoppingEditorTest, OkOrCancelOnAnOpenCellCommentGiveTheRuleItsCommentBack)
{
    for (const bool ok : {true, false}) {
        // Sets the row afresh for each pass, because the pass before has saved to it.
        Sql(u"UPDATE Rules_AffixHopping SET Comment = '  one', RuleType = 1, [Table] = '>|<1|1|Plural@P,^^|60|100|"
            u"General Form@|a|', TableComments = '^' WHERE RulesName = '  First'");
        Open(1, [&](Dlg& d) {
            d.OnTableGridDoubleClick(1, 0, 0, 0, std::make_unique<long>(0).get());
            d.CommentBox.SetTextEx(u"  after a plural", 1200, ST_DEFAULT);
            // With a cell's comment open, neither button closes the editor. The second click, OK
            // in both passes, is the one that saves the rule.
            CTestScript::Click(d, ok ? IDOK : IDCANCEL);
            EXPECT_TRUE(d.IsWindowVisible());
            EXPECT_EQ(Text(d, IDC_RULE_COMMENT), CString(u"  one")) << ok;
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(Field(u"Comment")[0], CString(u"  one")) << ok;
        // OK keeps the cell's comment as Enter does, and Cancel drops it as Escape does: after
        // Cancel only the bare "^" of an empty comment is stored.
        EXPECT_EQ(Field(u"TableComments")[0], CString(ok ? u"  after a plural|^" : u"^")) << ok;
    }
    Open(1, [&](Dlg& d) {
        // Goes on from the row the Cancel pass saved, whose cell has no comment.
        d.OnTableGridDoubleClick(1, 0, 0, 0, std::make_unique<long>(0).get());
        d.CommentBox.SetTextEx(u"  before a plural", 1200, ST_DEFAULT);
        CTestScript::PressKey(d, VK_RETURN);
        d.CommentBox.SetTextEx(u"  one more", 1200, ST_DEFAULT);
        CTestScript::Focus(d, IDC_RULE_COMMENT);
        // By now the box belongs to the rule again. Were this Enter taken for the cell, "one more"
        // would replace the cell's comment and the rule would lose it.
        CTestScript::PressKey(d, VK_RETURN);
        EXPECT_EQ(Text(d, IDC_RULE_COMMENT), CString(u"  one more"));
        CTestScript::Click(d, IDOK);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(Field(u"Comment")[0], CString(u"  one more"));
    EXPECT_EQ(Field(u"TableComments")[0], CString(u"  before a plural|^"));
}

// A table rule switched to Select Lexical Form keeps its table on screen
// but stores none.
TEST_F(AffixHoppingEditorTest, ATableRuleSwitchedToALexicalFormStoresNoTable)
{
    Sql(u"UPDATE Rules_AffixHopping SET RuleType = 1, FormName = '', [Table] = '>|<1|1|Plural@P,^^|60|100|General "
        u"Form@|a|', TableComments = 'x|^' WHERE RulesName = '  First'");
    EXPECT_EQ(Open(1, [&](Dlg& d) {
        EXPECT_TRUE(Shown(d, IDC_AH_TABLE_GRID));
        CTestScript::SetCheck(d, IDC_AH_SELECT_LEXICAL_FORM, true);
        EXPECT_FALSE(Shown(d, IDC_AH_TABLE_GRID));
        // The stored rule has no form, so one must be chosen, or OK would be refused.
        CTestScript::Select(d, IDC_AH_LEXICAL_FORM, 2);
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(Field(u"RuleType")[0], CString(u"0"));
    EXPECT_EQ(Field(u"FormName")[0], CString(u"Past"));
    // The table is given up at saving and not at the switch: type 0 goes with an empty Table and
    // an empty TableComments.
    EXPECT_EQ(Field(u"Table")[0], CString());
    EXPECT_EQ(Field(u"TableComments")[0], CString());
}

// Starts with one row of two cells, a with the comment "x" and b with "y". A column goes in
// between them and a row above them, and each cell must keep its own comment.
TEST_F(AffixHoppingEditorTest, InsertOnAHeadingPutsANewRowOrColumnBeforeIt)
{
    Sql(u"UPDATE Rules_AffixHopping SET RuleType = 1, [Table] = '>|<1|2|Plural@P,^^|60|100|General "
        u"Form@|100|Past@^^|a|b|', TableComments = 'x|^y|^' WHERE RulesName = '  First'");
    // In the order of the picks: the column is put in first and the row second.
    const CString names[] = {u"Perfect", u"Dual"};
    int picked = 0;
    script.OnDialog<CWordFeaturesDlg>([&](CWordFeaturesDlg& f) {
        EXPECT_EQ(f.Mode, 16);
        EXPECT_TRUE(f.GetDlgItem(IDC_FEATURES_FEATURE_SET)->IsWindowVisible()) << "a label may name a feature set";
        EXPECT_TRUE(f.AllowSeveralValues);
        f.ItemName = names[picked++];
        f.FeatureText = u"^^";
        f.EndDialog(IDOK);
    });
    script.AnswerMessageBox(IDYES);
    script.AnswerMessageBox(IDYES);
    EXPECT_EQ(Open(1, [&](Dlg& d) {
        CGridDriver table(d.TableGrid);
        table.Click(CDataGrid::HeadingRow, 1);
        // 45 is VK_INSERT. The handler takes the key by pointer, so it needs a variable.
        short insert = 45;
        d.OnTableGridKeyDown(&insert, 0);
        // The new column takes index 1 and pushes Past to 2. The headings are numbered again to
        // match.
        EXPECT_EQ(d.TableGrid.GetColumns().GetItem(1).GetHeading(), u"2. Perfect");
        EXPECT_EQ(d.TableGrid.GetColumns().GetItem(2).GetHeading(), u"3. Past");
        table.Click(0, CDataGrid::HeadingColumn);
        d.OnTableGridKeyDown(&insert, 0);
        EXPECT_EQ(d.TableGrid.GetRows().GetItem(0).GetHeading(), u" 1. Dual");
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"Do you want to insert a column before this column? Past",
                                         u"Do you want to insert a row before this row? Plural"}));
    // The new row Dual has three empty cells, which are three bars; then come a, the empty cell
    // under Perfect, and b.
    EXPECT_EQ(Field(u"Table")[0],
        u">|<2|3|Dual@^^|Plural@P,^^|60|100|General Form@|100|Perfect@^^|100|Past@^^||||a||b|");
    // Three bare "^" for the new row, then "x" for a, a bare "^" for the new cell and "y" for b.
    // The comments follow the same order as the cells.
    EXPECT_EQ(Field(u"TableComments")[0], u"^^^x|^^y|^");
}

}  // namespace

namespace {

// A cell's comment stays with its cell: after Enter, and while it is still
// in the box, the headings select as ever and a move takes the comment
// along; a double-click on a heading leaves no move button enabled.
TEST_F(AffixHoppingEditorTest, ACellCommentKeepsItsCellWhileTheHeadingsStillSelect)
{
    Sql(u"UPDATE Rules_AffixHopping SET RuleType = 1, [Table] = '>|<1|2|Plural@P,^^|60|100|General "
        u"Form@|100|Past@^^|a|b|', TableComments = '^^' WHERE RulesName = '  First'");
    // A double-click on a heading opens the features picker. It is cancelled each time, so the
    // labels stay as they are.
    script.OnDialog<CWordFeaturesDlg>([&](CWordFeaturesDlg& f) { f.EndDialog(IDCANCEL); });
    script.AnswerMessageBox(u"Do you want to move this column? Past", IDYES);
    EXPECT_EQ(Open(1, [&](Dlg& d) {
        CGridDriver table(d.TableGrid);
        long none = 0;
        d.OnTableGridDoubleClick(1, 0, 0, 0, &none);
        d.CommentBox.SetTextEx(u"  stored with Enter", 1200, ST_DEFAULT);
        CTestScript::Focus(d, IDC_RULE_COMMENT);
        CTestScript::PressKey(d, VK_RETURN);
        table.Click(CDataGrid::HeadingRow, 1);
        EXPECT_TRUE(d.GetDlgItem(IDC_AH_MOVE_COLUMN)->IsWindowEnabled()) << "a heading selects after Enter";
        // The rule's comment typed between two cell comments is kept.
        d.CommentBox.SetTextEx(u"  one, and more", 1200, ST_DEFAULT);

        // A second cell's comment still in the box when its column moves.
        d.OnTableGridDoubleClick(1, 0, 1, 0, &none);
        d.CommentBox.SetTextEx(u"  typed, not yet stored", 1200, ST_DEFAULT);
        // Selects the heading of Past while the box still holds that column's cell comment. The
        // comment must be neither lost nor left behind when the column moves.
        table.Click(CDataGrid::HeadingRow, 1);
        ASSERT_TRUE(d.GetDlgItem(IDC_AH_MOVE_COLUMN)->IsWindowEnabled());
        CTestScript::Click(d, IDC_AH_MOVE_COLUMN);
        table.Click(CDataGrid::HeadingRow, 0);
        EXPECT_EQ(d.TableGrid.GetColumns().GetItem(0).GetHeading(), u"1. Past");
        EXPECT_EQ(Text(d, IDC_RULE_COMMENT), u"  one, and more") << "the rule's comment is back";

        table.Click(0, CDataGrid::HeadingColumn);
        ASSERT_TRUE(d.GetDlgItem(IDC_AH_MOVE_ROW)->IsWindowEnabled());
        d.OnTableGridDoubleClick(1, 0, CDataGrid::HeadingColumn, 0, &none);  // the picker is cancelled
        // The row heading was selected and its button enabled just before, so this shows that the
        // double-click takes the selection away.
        EXPECT_FALSE(d.GetDlgItem(IDC_AH_MOVE_ROW)->IsWindowEnabled());
        table.Click(CDataGrid::HeadingRow, 0);
        d.OnTableGridDoubleClick(1, CDataGrid::HeadingRow, 0, 0, &none);
        EXPECT_FALSE(d.GetDlgItem(IDC_AH_MOVE_COLUMN)->IsWindowEnabled());
        CTestScript::Click(d, IDOK);
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(Field(u"Table")[0], u">|<1|2|Plural@P,^^|60|100|Past@^^|100|General Form@|b|a|");
    // The cell b is now in front and its comment with it, though Enter was never pressed for it.
    // The comment stored with Enter has moved to second place with a.
    EXPECT_EQ(Field(u"TableComments")[0], u"  typed, not yet stored|^  stored with Enter|^");
    EXPECT_EQ(Field(u"Comment")[0], u"  one, and more");
}

TEST_F(AffixHoppingEditorTest, TheTableTipsShowAColumnsFeaturesAndACellsComment)
{
    ASSERT_TRUE(doc.SetTargetFontName(u"Doulos SIL", FALSE));
    // The second cell's comment is too wide for one line; its target-script
    // word comes after the first break.
    const CString wide = u"  the form that the older speakers of the northern villages still use for this, as in "
                         u"λόγος when it stands in the past";
    // Found by search, so the sentence can be changed without counting anew.
    const int at = wide.Find(u"λόγος");
    CString runs;
    // A font run is written as its first and last character counted from 1, while Find counts from
    // 0. The word has five letters, hence at + 1 to at + 5.
    runs.Format(u"%d,%d", at + 1, at + 5);
    Sql(u"UPDATE Rules_AffixHopping SET RuleType = 1, [Table] = '>|<1|2|Plural@^^|60|100|Past@P,^^|100|Future@^^|"
        u"a|b|', TableComments = 'only in the past|^" + wide + u"|" + runs + u"^' WHERE RulesName = '  First'");
    Open(1, [&](Dlg& d) {
        // Rests the pointer in the middle of a cell or heading, and hands back the edges from
        // which the tip's place is worked out.
        auto rest = [&](long row, long column, float* left = nullptr, float* bottom = nullptr) {
            float l = 0, t = 0, r = 0, b = 0;
            d.TableGrid.GetCells().GetItem(row, column).GetRect(0, &l, &t, &r, &b);
            d.OnTableGridMouseMove(0, 0, static_cast<long>(l + r) / 2, static_cast<long>(t + b) / 2);
            if (left)
                *left = l;
            if (bottom)
                *bottom = b;
        };
        // The tip's window rectangle comes in screen coordinates and is turned into the dialog's,
        // in which its place is checked.
        auto frame = [&] {
            CRect shown;
            d.Tip.Control().GetWindowRect(&shown);
            d.ScreenToClient(&shown);
            return shown;
        };
        float l = 0, b = 0;
        rest(0, 0, &l, &b);
        ASSERT_TRUE(d.Tip.Shown());
        EXPECT_EQ(d.Tip.Text(), u"only in the past") << "a narrow comment stays on its line";
        CRect shown = frame();
        // A narrow tip starts 50 pixels to the right of the cell's left edge. The wide one below
        // is only held to limits, since it has to move to fit.
        EXPECT_EQ(shown.left, static_cast<int>(l) + 50);
        EXPECT_EQ(shown.bottom, static_cast<int>(b) + 285);

        rest(0, 1, &l, &b);
        ASSERT_TRUE(d.Tip.Shown());
        const CString text = d.Tip.Text();
        const int lineBreak = text.Find(u"\r\n");
        ASSERT_GT(lineBreak, 0);
        const int word = text.Find(u"λόγος");
        // The word has to come after the break, because that is the case where its font run could
        // end up shifted.
        ASSERT_GT(word, lineBreak);
        shown = frame();
        CRect client;
        d.GetClientRect(&client);
        EXPECT_LE(shown.right, std::min(630, static_cast<int>(client.right))) << "the tip stays inside the dialog";
        EXPECT_GE(shown.left, 10);
        EXPECT_EQ(shown.bottom, static_cast<int>(b) + 285);
        // The box counts the line break once.
        for (const auto& [position, face] : {std::pair{word, CString(u"Doulos SIL")}, std::pair{word + 6, CString(u"Arial")}}) {
            // The text has two characters for a break and the box counts one, so a position from
            // the text lands one place further on in the box. With one break, word falls behind
            // the first letter, still in the target font, and word + 6 falls behind the last one.
            d.Tip.Control().SetSel(position, position);
            CHARFORMAT2 format;
            d.Tip.Control().GetSelectionCharFormat(format);
            EXPECT_EQ(CString(format.szFaceName), face) << position;
        }
        Screenshot(d, "affix-hopping-table-comment-tip.png");

        rest(CDataGrid::HeadingRow, 0, &l);
        EXPECT_EQ(d.Tip.Text(), u" Verb Time = Present\r\n") << "the description keeps its first character";
        shown = frame();
        // For a column heading the bottom is a fixed 310 and is not worked out from the heading's
        // own edge.
        EXPECT_EQ(shown.bottom, 310);
        EXPECT_EQ(shown.left, static_cast<int>(l) + 50);
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace

namespace {

// Runs one modal dialog inside another: the chooser's handler double-clicks the rule, which opens
// the editor, and the editor's handler renames and saves it.
TEST_F(AffixHoppingEditorTest, SelectARuleToEditOpensTheStoredRuleAndShowsItsNewName)
{
    CSelectRuleToEditDlg chooser;
    chooser.Mode = 1;
    // Carries the same values as SetUp's rows: 11 and 2 from the group, its name, and 2 for the
    // second rule in it.
    chooser.RulesText = u"@@11@2@Verb Forms@2";
    chooser.Document = &doc;
    script.AnswerMessageBox(IDNO);  // the rule stays off
    script.OnDialogOnce<CSelectRuleToEditDlg>([&](CSelectRuleToEditDlg& d) {
        QApplication::processEvents();
        // Set inside the chooser's handler and before the double-click, which returns only once
        // the editor has closed.
        script.OnDialogOnce<Dlg>([&](Dlg& e) {
            QApplication::processEvents();
            EXPECT_EQ(Text(e, IDC_RULE_NAME), u"  Third singular");
            TypeName(e, "x");
            CTestScript::Click(e, IDOK);
        });
        RuleListRows::DoubleClickFirstRow(d);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(chooser.DoModal(), IDOK);
    // The typed "x" stands at the end of the second rule's name, and the first rule is as it was:
    // the chooser passed on the right rule.
    EXPECT_EQ(Field(u"RulesName"), (std::vector<CString>{u"  First", u"  Third singularx"}));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
