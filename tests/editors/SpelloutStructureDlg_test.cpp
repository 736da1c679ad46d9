// "Specify a Structure" as the spellout editor will open it, through the
// opener table: the lists it is handed come back as they were unless the
// person changed them, paging, the list operations and their questions,
// Build Rows, and the modeless form's close message.
#include "document/QM1Doc.h"
#include "editors/AffixHopping/LexicalFormSelectionRuleWindow.h"
#include "docshared/WordFeaturesDlg.h"
#include "docx/lookup/DocxVerseLookup.h"
#include "resources/ResourceIds.h"
#include "generator/ExecuteRules.h"
#include "editors/AffixHopping/SpelloutRuleStructureDlg.h"
#include "openers/WindowOpeners.h"
#include "platform/grid/DataGridQt.h"
#include "platform/testing.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"
#include "docshared/SelectConceptsDlg.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/support/DrawnInk.h"
#include "editors/AffixHopping/StructureGridDrawing.h"
#include "docshared/TesselUtils.h"
#include "editors/Frame/TargetWords.h"
#include "tests/views/Development/GrammarTreeFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CSpelloutRuleStructureDlg;

// A structure is stored as one line per constituent, each with its source word, label and target
// words parted by "~|" and ended by \r\n. Brackets count as constituents, so this blank noun fills
// five places: 0 "{", 1 "(", 2 the noun, 3 ")" and 4 "}". Those places are also the grid columns
// the tests click.
const CString NounBlank = u"{~|c-~|\r\n(~|n-~|\r\n~|N-~|\r\n)~|~|\r\n}~|~|\r\n";
// The blank structure with the value P on the noun's label. As it differs from the blank, OK keeps
// it without a question.
const CString S1 = u"{~|c-~|\r\n(~|n-~|\r\n~|N-,P~|\r\n)~|~|\r\n}~|~|\r\n";
// The "!" in front is how SHOULD NOT is stored; the rest has the same five places as S1.
const CString S2 = u"!{~|c-~|\r\n(~|n-~|\r\n~|N-,S~|\r\n)~|~|\r\n}~|~|\r\n";
// The output side of one structure: a line for each of the five places, output words before the
// "|" and output label after it, here all empty. The line count has to follow the structure, and
// the closing "-*-" is added where the list is put together.
const CString O = u"|\r\n|\r\n|\r\n|\r\n|\r\n";
const char16_t* const Unchanged =
    u"Attention: You didn't change anything in this structure.  This structure and its comment will not be saved "
    u"unless you specify a change in the structure.  You may specify a change by setting a feature or inserting a "
    u"word, phrase or clause.  Do you want to specify a change in this structure now?";

// Runs the dialog through the opener table instead of constructing it, so the handing over of the
// lists is tested along with the editing. A test passes stored text in, acts on the open dialog,
// and compares the text left in the results.
class SpelloutStructureDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        doc.CurrentLanguage = u"English";
        // Fills the opener table; without it RunModal would have no dialog to open for
        // SpelloutStructure.
        RegisterAffixHoppingRuleEditors();
    }
    void TearDown() override
    {
        // The opener table is reached through static calls and outlives the fixture, so the
        // entries are taken out again and the next test registers into a table without them.
        CWindowOpeners::Unregister(OpenerWindow::LexicalFormSelectionRule);
        CWindowOpeners::Unregister(OpenerWindow::SpelloutStructure);
    }
    // Opens the dialog modally and runs act on it once it is up. RunModal blocks until the dialog
    // closes, so act has to end with a click on OK or Cancel. The return value is the id the
    // dialog closed with.
    INT_PTR Open(const CString& inputs, const CString& outputs, const std::function<void(Dlg&)>& act, int mode = 1)
    {
        OpenerInputs in;
        in.doc = &doc;
        in.category = 1;
        in.mode = mode;
        // The names differ on the way in and out: the input list goes in as inputStructure and
        // returns as resultText, while the output list goes in as text and returns as
        // outputStructures.
        in.inputStructure = inputs;
        in.text = outputs;
        // Some tests open the dialog several times; a fresh result keeps the lists of an earlier
        // run from passing for this one's.
        out = OpenerResults{};
        // The handler has to be in place before RunModal, which does not return while the dialog
        // is up. Capturing act by reference works because RunModal ends before Open does.
        script.OnDialogOnce<Dlg>([&](Dlg& d) {
            // Paint and drain the queued events first, so that act finds a grid that is laid out
            // and can be clicked by position.
            d.UpdateWindow();
            QApplication::processEvents();
            act(d);
        });
        return CWindowOpeners::RunModal(OpenerWindow::SpelloutStructure, in, out, nullptr);
    }
    static CString Text(CWnd& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    // Clicks a constituent in the grid, which has a single row; the column is the constituent's
    // place, counted from 0. The buttons are clicked by control id through CTestScript::Click
    // instead.
    static void Click(Dlg& d, int column) { CGridDriver(d.StructureGrid).Click(0, column); }

    // Members are destroyed in reverse order, so the folder declared first is still there while
    // the document goes.
    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
    OpenerResults out;
};

// A structure left blank is not worth storing, so OK asks. Yes keeps the dialog open for a change;
// No closes it with IDOK, yet both lists come back empty.
TEST_F(SpelloutStructureDlgTest, AnUntouchedStructureAsksAndReturnsEmptyLists)
{
    // Answers are used up in order: Yes for the first click on OK, No for the second.
    script.AnswerMessageBox(IDYES);
    script.AnswerMessageBox(IDNO);
    EXPECT_EQ(Open(CString(), CString(), [&](Dlg& d) {
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"1/1");
        // An empty input list does not leave an empty grid: the dialog starts category 1 with the
        // blank noun structure.
        EXPECT_EQ(d.BuildInputStructure(), NounBlank);
        // Even an empty comment holds its two leading blanks, and these do not count as a change.
        EXPECT_EQ(Text(d, IDC_RULE_COMMENT), u"  ");
        EXPECT_EQ(doc.CurrentHelpTopic, 147);
        ASSERT_TRUE(d.ToolTip);
        EXPECT_EQ(d.ToolTip->GetShownTip(d.GetDlgItem(IDC_SS_ADD_WORDS)),
                  CString(u"Select multiple source concepts, and the first target word mapped to each of those "
                          u"concepts will be added to the specified constituent."));
        CTestScript::Click(d, IDOK);  // Yes: stays open
        EXPECT_TRUE(d.IsWindowVisible());
        CTestScript::Click(d, IDOK);
    }), IDOK);
    // The same question twice shows that the first answer left the structure unchanged and was not
    // remembered.
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{Unchanged, Unchanged}));
    EXPECT_EQ(out.resultText, u"");
    EXPECT_EQ(out.outputStructures, u"");
}

// A word of several target words shows " ..." on its word line even when
// the first of them is gone from the lexicon.
TEST_F(SpelloutStructureDlgTest, SeveralWordsShowTheirDotsWhenTheFirstIsGone)
{
    // The target words are looked up by entry id, so the lexicon has to be copied and loaded
    // before an id can be fetched.
    folder.CopyBuilt("Ontology.mdb");
    doc.LoadTargetLexicon();
    // Arguments are the category and an index from 0, so this is the second noun.
    const CString second = GetTargetEntryID(doc, 1, 1);
    ASSERT_FALSE(second.IsEmpty());
    // Opens the dialog with the given target words on the noun and returns the bounds of what is
    // drawn on its word line, so that two lists can be compared by their ink.
    const auto wordLineInk = [&](const CString& targetWords) {
        QRect ink;
        // "0----" is the source word of a constituent that has target words; the ids follow in the
        // third field, parted by commas.
        Open(u"{~|c-~|\r\n(~|n-~|\r\n0----~|N-~|" + targetWords + u"\r\n)~|~|\r\n}~|~|\r\n-*-", O + u"-*-",
            [&](Dlg& d) {
                QApplication::processEvents();
                CDataGrid& grid = *d.StructureGrid.GetGrid();
                const QImage shot = DataGridClient(grid)->grab().toImage();
                float l = 0, t = 0, r = 0, b = 0;
                EXPECT_TRUE(grid.GetCellRect(0, 2, 0, &l, &t, &r, &b));
                // Below the label line: the word line.
                ink = zarn_test::InkBounds(shot, QRect(QPoint(int(l) + 2, int(t) + 30), QPoint(int(r) - 2, int(b))));
                // The ink is already measured, so Cancel leaves without storing anything.
                CTestScript::Click(d, IDCANCEL);
            });
        return ink;
    };
    // Both lists start with 999999, taken as an id the lexicon lacks, so whatever that word leaves
    // is drawn alike in both. The extra width of the second can then come only from the dots.
    const QRect one = wordLineInk(u"999999"), several = wordLineInk(u"999999," + second);
    EXPECT_GT(several.width(), one.width()) << "the dots follow what the first word leaves";
}

// A noun phrase inside a noun phrase is drawn inside it, its brackets
// shorter by a step at top and bottom, as the structure is stored.
TEST_F(SpelloutStructureDlgTest, ANestedPhraseIsDrawnInsideItsPhrase)
{
    // Seven places: 0 "{", 1 the outer "(", 2 the inner "(", 3 the noun, 4 the inner ")", 5 the
    // outer ")" and 6 "}". The output list below has seven lines to match.
    const CString nested = u"{~|c-~|\r\n(~|n-~|\r\n(~|n-~|\r\n~|N-~|\r\n)~|~|\r\n)~|~|\r\n}~|~|\r\n";
    Open(nested + u"-*-", u"|\r\n|\r\n|\r\n|\r\n|\r\n|\r\n|\r\n-*-", [&](Dlg& d) {
        QApplication::processEvents();
        CDataGrid& grid = *d.StructureGrid.GetGrid();
        const QImage shot = DataGridClient(grid)->grab().toImage();
        std::filesystem::create_directories(ZARN_PROGRAM_DIR "/../test-output/editors");
        shot.save(ZARN_PROGRAM_DIR "/../test-output/editors/specify-a-structure-nested.png");
        // Gives the first and last pixel row of the bracket drawn in a column; opening tells which
        // of the two shapes to look for.
        const auto extent = [&](int column, bool opening) {
            return zarn_test::BracketInkRows(shot, grid, column, opening);
        };
        const auto outer = extent(1, true);
        // The rows below are compared with this bracket, so the test stops here if it was not
        // measured.
        ASSERT_GE(outer.first, 0);
        // Each entry is a column, whether its bracket opens, and its depth inside the outer
        // phrase. A step is 3 pixels: columns 2 and 4 at depth 1 start 3 rows lower and end 3 rows
        // higher than column 1, while column 5 at depth 0 has the same rows as column 1.
        for (const auto& [column, opening, inner] : {std::tuple{2, true, 1}, {4, false, 1}, {5, false, 0}}) {
            const auto e = extent(column, opening);
            EXPECT_EQ(e.first - outer.first, 3 * inner) << column;
            EXPECT_EQ(outer.second - e.second, 3 * inner) << column;
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

// Paging stores the page that is left, so going to the second structure and back rewrites the
// list. It has to come back character for character. No message answer is queued, because stored
// structures like these raise no question.
TEST_F(SpelloutStructureDlgTest, TwoStructuresPageAndComeBackAsTheyWere)
{
    // A comment follows its structure between two "@!@"; the font runs of the comment would stand
    // after the second one and are empty here. S1 has no comment and so no markers at all.
    EXPECT_EQ(Open(S1 + u"-*-" + S2 + u"@!@  second@!@-*-", O + u"-*-" + O + u"-*-", [&](Dlg& d) {
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"1/2");
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_SS_SHOULD))->GetCheck(), 1);
        // Up goes to the next structure, here from "1/2" to "2/2".
        d.StructureSpin.ClickUp();
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"2/2");
        EXPECT_EQ(static_cast<CButton*>(d.GetDlgItem(IDC_SS_SHOULD_NOT))->GetCheck(), 1);
        EXPECT_EQ(Text(d, IDC_RULE_COMMENT), u"  second");
        // Going back makes the dialog store the second page as well, comment included.
        d.StructureSpin.ClickDown();
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(out.resultText, S1 + u"-*-" + S2 + u"@!@  second@!@-*-");
    EXPECT_EQ(out.outputStructures, O + u"-*-" + O + u"-*-");
}

// A stored constituent that is deleted and also given output features
// gets a column as wide as the wider of the two.
TEST_F(SpelloutStructureDlgTest, AColumnIsAsWideAsItsOutputWordsAndItsOutputFeatures)
{
    // Twenty-three values behind the prefix, drawn as one long label, so that it is clearly wider
    // than the word "Delete".
    const CString longLabel = u"N-,A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W";
    // "Delete" in front of the "|" at place 2 is the stored form of a noun tagged for deletion.
    const CString deleted = u"|\r\n|\r\nDelete|\r\n|\r\n|\r\n";
    const CString both = u"|\r\n|\r\nDelete|" + longLabel + u"\r\n|\r\n|\r\n";
    float deletedWidth = 0, bothWidth = 0;
    Open(S1 + u"-*-", deleted + u"-*-", [&](Dlg& d) {
        // Column 2 is the noun; its width is set from the stored lists as the dialog opens.
        deletedWidth = d.StructureGrid.GetGrid()->GetColumnWidth(2);
        CTestScript::Click(d, IDCANCEL);
    });
    Open(S1 + u"-*-", both + u"-*-", [&](Dlg& d) {
        bothWidth = d.StructureGrid.GetGrid()->GetColumnWidth(2);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_GT(deletedWidth, 0.0f);
    // The margin of 50 keeps a small difference in measuring from passing for a widened column.
    EXPECT_GT(bothWidth, deletedWidth + 50) << "the output label (N-ABC...W) widens the column";
}

// Follows each kind of edit into the stored text: a deletion tag goes to the output list, the
// not-present mark, SHOULD NOT and the comment go to the input list.
TEST_F(SpelloutStructureDlgTest, EditsAreStoredWithTheirOutputsAndCommentsRefuseSeparators)
{
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Open(S1 + u"-*-", O + u"-*-", [&](Dlg& d) {
        // A button of this kind sets a mode; nothing changes until a constituent is clicked, and
        // the next button replaces the mode.
        CTestScript::Click(d, IDC_SS_TAG_DELETED);
        Click(d, 2);
        CTestScript::Click(d, IDC_AH_NOT_PRESENT);
        Click(d, 2);
        CTestScript::SetCheck(d, IDC_SS_SHOULD_NOT, true);
        // "-*-" ends a structure in the stored list, so a comment holding it would be cut in two
        // when the list is read again. OK refuses it and leaves the dialog open for the next
        // attempt.
        d.CommentBox.SetTextEx(u"  a -*- b", 1200, ST_DEFAULT);
        CTestScript::Click(d, IDOK);  // refused: the separator
        d.CommentBox.SetTextEx(u"  plural", 1200, ST_DEFAULT);
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{
            u"Please do not use \"-*-\" in a comment: it separates the structures as they are stored."});
    // Read from the left: "!" is SHOULD NOT, "^" at place 2 is the not-present mark, and the
    // comment stands between the "@!@" with no font runs behind it.
    EXPECT_EQ(out.resultText, u"!{~|c-~|\r\n(~|n-~|\r\n^~|N-,P~|\r\n)~|~|\r\n}~|~|\r\n@!@  plural@!@-*-");
    EXPECT_EQ(out.outputStructures, u"|\r\n|\r\nDelete|\r\n|\r\n|\r\n-*-");
}

// Move works in two clicks: the first cuts the structure shown, the second inserts it in front of
// the one paged to. OK in between has to put the cut structure back, or it would be lost.
TEST_F(SpelloutStructureDlgTest, MoveInsertsWhereThePersonPagedAndOkNeverLosesACutStructure)
{
    // Four structures that all differ, so that any change in their order shows in the stored text.
    const CString four = S1 + u"-*-" + S2 + u"-*-!" + NounBlank + u"-*-" + u"!" + S1 + u"-*-";
    EXPECT_EQ(Open(four, CString(), [&](Dlg& d) {
        d.StructureSpin.ClickUp();
        // Cutting the second of four leaves three. The position stays at 2, which now shows the
        // structure that followed, and the button changes its text to the insert step.
        CTestScript::Click(d, IDC_SS_MOVE);
        EXPECT_EQ(Text(d, IDC_SS_MOVE), u"Insert this Structure");
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"2/3");
        // Down to "1/3", so the cut structure goes in before S1.
        d.StructureSpin.ClickDown();
        CTestScript::Click(d, IDC_SS_MOVE);
        EXPECT_EQ(Text(d, IDC_SS_MOVE), u"Move this Structure");
        // The inserted structure is the one shown, and its "!" has travelled with it.
        EXPECT_EQ(d.BuildInputStructure(), S2);
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(out.resultText, S2 + u"-*-" + S1 + u"-*-!" + NounBlank + u"-*-" + u"!" + S1 + u"-*-");

    // The same cut, but OK comes before the insert.
    EXPECT_EQ(Open(four, CString(), [&](Dlg& d) {
        d.StructureSpin.ClickUp();
        CTestScript::Click(d, IDC_SS_MOVE);
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(out.resultText, four) << "the cut structure went back where it was";
}

// Copy asks its own question only; a change not yet stored by paging is
// dropped, as the copy shows the slot as stored.
TEST_F(SpelloutStructureDlgTest, ListOperationsAskTheirOwnQuestionsAndDropUnstoredEdits)
{
    // The answers are queued with the text each question should have, in the order the clicks
    // below raise them.
    script.AnswerMessageBox(u"There is only one structure defined, so you cannot delete it.", IDOK);
    script.AnswerMessageBox(u"Are you sure that you want to copy this structure?", IDYES);
    script.AnswerMessageBox(u"Are you sure that you want to delete this structure?", IDYES);
    EXPECT_EQ(Open(S1 + u"-*-", CString(), [&](Dlg& d) {
        // With a single structure Delete only explains itself; the list never becomes empty.
        CTestScript::Click(d, IDC_SS_DELETE_STRUCTURE);
        // Marks the noun as not present, a change that no paging has stored yet.
        CTestScript::Click(d, IDC_AH_NOT_PRESENT);
        Click(d, 2);
        CTestScript::Click(d, IDC_SS_COPY);
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"2/2") << "the copy is shown";
        // S1 without "^": the copy was made from the stored slot and not from what the grid
        // showed.
        EXPECT_EQ(d.BuildInputStructure(), S1);
        CTestScript::Click(d, IDC_SS_DELETE_STRUCTURE);
        EXPECT_EQ(Text(d, IDC_AH_STRUCTURE_NUMBER), u"1/1");
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(out.resultText, S1 + u"-*-") << "the change made before Copy was dropped";
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{u"There is only one structure defined, so you cannot delete it.",
                                    u"Are you sure that you want to copy this structure?",
                                    u"Are you sure that you want to delete this structure?"}));
}

// For Build Rows one structure serves all rows and has no output, so paging, SHOULD, Move and the
// output buttons are hidden.
TEST_F(SpelloutStructureDlgTest, BuildRowsShowsOneStructureAndNoOutputButtons)
{
    // Filled in here because Open fixes the category at 1 and sets no kind. Both lists stay empty.
    OpenerInputs in;
    in.doc = &doc;
    in.category = 2;
    in.mode = 2;
    in.kind = 1;
    script.OnDialogOnce<Dlg>([&](Dlg& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, u"Specify the structure that you want to be used in all the rows that are built.");
        // One control stands for each hidden group: the pager, the SHOULD choice, the list
        // operations and the two output buttons.
        for (int id : {IDC_AH_STRUCTURE_SPIN, IDC_SS_SHOULD, IDC_SS_MOVE, IDC_SS_TAG_DELETED, IDC_SS_OUTPUT_FEATURES})
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_TRUE(d.GetDlgItem(IDC_SS_COPY)->IsWindowVisible());
        std::filesystem::create_directories("test-output");
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, u"test-output/specify-a-structure-build-rows.png"));
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::SpelloutStructure, in, out, nullptr), IDCANCEL);
}

// The spellout editor's own dialog: modeless, its close message to its owner.
class StructureOwner : public CDialog {
public:
    // The owner needs a window to receive the message and borrows the structure dialog's template
    // for it; its controls play no part.
    StructureOwner() : CDialog(IDD_SPELLOUT_RULE_STRUCTURE) {}
    // The wParam of each close message in the order of arrival, so that a message sent twice would
    // show.
    std::vector<WPARAM> Closed;
    LRESULT OnClosed(WPARAM wParam, LPARAM)
    {
        Closed.push_back(wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
// Without this entry the message would reach the owner's window and go unhandled.
BEGIN_MESSAGE_MAP(StructureOwner, CDialog)
    ON_MESSAGE(WM_SPELLOUT_STRUCTURES_CLOSED, &StructureOwner::OnClosed)
END_MESSAGE_MAP()

TEST_F(SpelloutStructureDlgTest, ModelessItTellsItsOwnerAndLeavesTheListsForIt)
{
    // Without a modal loop there is no return value to read. The dialog reports its end through a
    // message, and its lists wait in the slot.
    StructureOwner owner;
    // The owner's window has to exist before Show, since the dialog sends its close message there.
    ASSERT_TRUE(owner.Create(IDD_SPELLOUT_RULE_STRUCTURE, nullptr));
    // Owns the opened window together with its inputs and results, so it has to live as long as
    // the results are read.
    std::unique_ptr<COpenedWindow> slot;
    ASSERT_TRUE(CWindowOpeners::Show(OpenerWindow::SpelloutStructure, slot, &owner, [&](OpenerInputs& in) {
        in.doc = &doc;
        in.category = 1;
        in.mode = 1;
        in.inputStructure = S1 + u"-*-";
        in.text = O + u"-*-";
    }));
    // Confirms that the opener table produced this dialog, and gives access to its controls.
    auto* dlg = dynamic_cast<Dlg*>(slot->Window());
    ASSERT_NE(dlg, nullptr);
    dlg->UpdateWindow();
    QApplication::processEvents();
    std::filesystem::create_directories("test-output");
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, u"test-output/specify-a-structure.png"));
    CTestScript::Click(*dlg, IDOK);
    // Lets a queued close message arrive before the owner is asked about it.
    QApplication::processEvents();
    // Exactly one message, with 1 for a dialog closed by OK.
    EXPECT_EQ(owner.Closed, std::vector<WPARAM>{1});
    // The lists are read after the window is gone, which works because Out belongs to the slot.
    // The owner is destroyed last, after the window it owns.
    slot->DestroyWindow();
    EXPECT_EQ(slot->Out.resultText, S1 + u"-*-");
    EXPECT_EQ(slot->Out.outputStructures, O + u"-*-");
    owner.DestroyWindow();
}

}  // namespace

namespace {

// Ties the dialog's stored text to CExecuteRules::ParseStructureList. If one side of the format
// changes alone, this test fails even though the tests of exact text may have been adapted.
TEST_F(SpelloutStructureDlgTest, WhatTheDialogWritesIsWhatTheGeneratorReads)
{
    // One way of editing and what the parser should find afterwards. The expected structure has
    // neither "!" nor comment, as the parser reports SHOULD NOT separately and leaves the comment
    // out.
    struct Case {
        const char* name;
        std::function<void(Dlg&)> act;
        std::vector<std::pair<CString, bool>> read;  // structure, SHOULD NOT
    };
    // The blank noun with the not-present mark, written as "^" because the source word is empty.
    const CString notPresent = u"{~|c-~|\r\n(~|n-~|\r\n^~|N-~|\r\n)~|~|\r\n}~|~|\r\n";
    const Case cases[] = {
        {"SHOULD NOT on the blank structure",
            [](Dlg& d) { CTestScript::SetCheck(d, IDC_SS_SHOULD_NOT, true); }, {{NounBlank, true}}},
        {"a changed structure with a comment",
            [](Dlg& d) {
                CTestScript::Click(d, IDC_AH_NOT_PRESENT);
                Click(d, 2);
                d.CommentBox.SetTextEx(u"  why", 1200, ST_DEFAULT);
            },
            {{notPresent, false}}},
        {"two structures in their order",
            [](Dlg& d) {
                CTestScript::Click(d, IDC_AH_NOT_PRESENT);
                Click(d, 2);
                // Up from the last structure adds a blank one. SHOULD NOT, set next, makes it
                // differ from the blank, so OK keeps it without asking.
                d.StructureSpin.ClickUp();
                CTestScript::SetCheck(d, IDC_SS_SHOULD_NOT, true);
            },
            {{notPresent, false}, {NounBlank, true}}},
    };
    // Every case starts from empty lists and so from the blank structure, independent of the case
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Open(CString(), CString(), [&](Dlg& d) {
            c.act(d);
            CTestScript::Click(d, IDOK);
        }), IDOK);
        const StructureListParse parsed = CExecuteRules::ParseStructureList(out.resultText, TRUE);
        std::vector<std::pair<CString, bool>> read;
        for (const auto& item : parsed.Items)
            read.emplace_back(item.Structure, item.Forbidden);
        EXPECT_EQ(read, c.read);
    }
}

}  // namespace

namespace {

// Input and output features both come from the same picker, so the test records what the picker is
// handed each time as well as what is stored from its answer.
TEST_F(SpelloutStructureDlgTest, FeaturesAndOutputFeaturesComeFromTheFeaturePicker)
{
    std::vector<CString> handed;
    // The picker's text has no category prefix and ends in "^^": the label "N-,P" is handed over
    // as ",P^^", and the answer ",S^^" is stored as "N-,S". The first answer is for the input
    // features, the second for the output features.
    std::vector<CString> answers = {u",S^^", u",A^^"};
    script.OnDialog<CWordFeaturesDlg>([&](CWordFeaturesDlg& f) {
        EXPECT_EQ(f.Mode, 23);
        EXPECT_TRUE(f.ShowFeatureSet);
        // The style bit is read because IsWindowVisible would also require the parent window to be
        // showing.
        EXPECT_NE(f.GetDlgItem(IDC_FEATURES_FEATURE_SET)->GetStyle() & WS_VISIBLE, 0u) << "its Feature Set button";
        EXPECT_TRUE(f.AllowSeveralValues);
        EXPECT_FALSE(f.OfferSourceNotAvailable);
        EXPECT_FALSE(f.OfferAlpha);
        handed.push_back(f.FeatureText);
        f.FeatureText = answers.front();
        answers.erase(answers.begin());
        f.EndDialog(IDOK);
    });
    EXPECT_EQ(Open(S1 + u"-*-", O + u"-*-", [&](Dlg& d) {
        CTestScript::Click(d, IDC_AH_FEATURES);
        Click(d, 2);
        CTestScript::Click(d, IDC_SS_OUTPUT_FEATURES);
        Click(d, 2);
        CTestScript::Click(d, IDOK);
    }), IDOK);
    // The output features start from the input label's, as the picker of
    // the input features left them.
    EXPECT_EQ(handed, (std::vector<CString>{u",P^^", u",S^^"}));
    EXPECT_EQ(out.resultText, u"{~|c-~|\r\n(~|n-~|\r\n~|N-,S~|\r\n)~|~|\r\n}~|~|\r\n-*-");
    // The output label goes behind the "|" at place 2; the part in front stays empty because the
    // word is not deleted.
    EXPECT_EQ(out.outputStructures, u"|\r\n|\r\n|N-,A\r\n|\r\n|\r\n-*-");
}

// Delete takes a bracket alone, its output with it; a structure whose
// bracket has lost its partner is not kept until the partner goes too.
TEST_F(SpelloutStructureDlgTest, ABracketIsDeletedAloneAndAnUnpairedOneIsNotKept)
{
    // Removes the "(" first and its ")" afterwards, with OK refused in between.
    EXPECT_EQ(Open(S1 + u"-*-", O + u"-*-", [&](Dlg& d) {
        CTestScript::Click(d, IDC_AH_DELETE);
        Click(d, 1);
        EXPECT_EQ(d.BuildInputStructure(), u"{~|c-~|\r\n~|N-,P~|\r\n)~|~|\r\n}~|~|\r\n");
        // The message counts places from 1. With the "(" gone, the ")" has moved from column 3 to
        // column 2, which the message calls place 3.
        script.AnswerMessageBox(u"The \")\" at place 3 of the structure closes no bracket of its kind.  Please delete it "
                                u"or add the bracket it closes before you save the rule.",
                                IDOK);
        CTestScript::Click(d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible());
        CTestScript::Click(d, IDC_AH_DELETE);
        // Column 2 now holds the unpaired ")"; deleting it makes the structure acceptable again.
        Click(d, 2);
        CTestScript::Click(d, IDOK);
    }), IDOK);
    EXPECT_EQ(out.resultText, u"{~|c-~|\r\n~|N-,P~|\r\n}~|~|\r\n-*-");
    // Three lines for three constituents: each deletion took the output line along, so that the
    // two lists still match place by place.
    EXPECT_EQ(out.outputStructures, u"|\r\n|\r\n|\r\n-*-");
}

// The Delete key deletes while Delete is down as well as with no button
// down, and asks for a selection first.
TEST_F(SpelloutStructureDlgTest, TheDeleteKeyDeletesInDeleteModeAndAsksForASelection)
{
    script.AnswerMessageBox(IDOK);
    Open(S1 + u"-*-", O + u"-*-", [&](Dlg& d) {
        // Nothing is selected yet, so the key asks for a selection and the structure stays as it
        // was.
        CGridDriver(d.StructureGrid).Key(Qt::Key_Delete);
        EXPECT_EQ(d.BuildInputStructure(), S1);
        CTestScript::Click(d, IDC_AH_DELETE);
        // Deletes the noun and leaves column 2 selected, which is what the key press below relies
        // on.
        Click(d, 2);
        EXPECT_EQ(d.BuildInputStructure(), u"{~|c-~|\r\n(~|n-~|\r\n)~|~|\r\n}~|~|\r\n");
        CGridDriver(d.StructureGrid).Key(Qt::Key_Delete);  // the ")" that took the word's place
        EXPECT_EQ(d.BuildInputStructure(), u"{~|c-~|\r\n(~|n-~|\r\n}~|~|\r\n");
        // The "(" has no partner now, so the test leaves by Cancel instead of OK.
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"You must select a word by clicking on it before you can delete it."});
}

// "Add Word" on a word marked not present adds a second target word and
// takes one away again without losing the mark.
TEST_F(SpelloutStructureDlgTest, AddWordKeepsTheMarkOfAWordThatHasWordsAlready)
{
    folder.CopyBuilt("Ontology.mdb");
    doc.LoadTargetLexicon();
    // The first two nouns, by their index from 0; the structure starts with the first one.
    const CString first = GetTargetEntryID(doc, 1, 0), second = GetTargetEntryID(doc, 1, 1);
    ASSERT_FALSE(first.IsEmpty());
    ASSERT_FALSE(second.IsEmpty());
    std::vector<int> picks = {2, 1};  // the second noun, then the first one again
    // Takes the place of the word list window, checks what it is asked for and answers with the
    // next pick.
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        EXPECT_EQ(w.In.mode, 3);
        EXPECT_EQ(w.In.category, 1);
        w.Out.category = 1;
        // The picked index counts from 1: 2 stands for the noun that GetTargetEntryID finds at
        // index 1.
        w.Out.index = picks.front();
        picks.erase(picks.begin());
        return IDOK;
    });
    // On a word that has target words the not-present mark is a "*" in front of "0----", where a
    // word without them has "^".
    const CString marked = u"{~|c-~|\r\n(~|n-~|\r\n*0----~|N-~|" + first + u"\r\n)~|~|\r\n}~|~|\r\n";
    Open(marked + u"-*-", O + u"-*-", [&](Dlg& d) {
        CTestScript::Click(d, IDC_AH_ADD_WORD);
        Click(d, 2);
        EXPECT_EQ(d.Constituents.At(2).SourceWord, u"*0----");
        // The new word goes to the end of the list behind a comma.
        EXPECT_EQ(d.Constituents.At(2).TargetWords, first + u"," + second);
        Click(d, 2);
        EXPECT_EQ(d.Constituents.At(2).SourceWord, u"*0----");
        // Picking a word that is already listed takes it out, so only the second one is left.
        EXPECT_EQ(d.Constituents.At(2).TargetWords, second);
        CTestScript::Click(d, IDCANCEL);
    });
    // Both picks were used, so each of the two clicks opened the picker.
    EXPECT_TRUE(picks.empty());
}

// Tagging a bracket for deletion tags the constituent it opens, up to its
// partner; output features given to a tagged word take the tag away, and
// tagging the bracket again untags the whole span.
TEST_F(SpelloutStructureDlgTest, ABracketTaggedForDeletionTagsItsWholeConstituent)
{
    // Seven places: the outer phrase spans 1 to 5, the inner one 2 to 4, and the noun stands at 3.
    const CString nested = u"{~|c-~|\r\n(~|n-~|\r\n(~|n-~|\r\n~|N-,P~|\r\n)~|~|\r\n)~|~|\r\n}~|~|\r\n";
    script.OnDialog<CWordFeaturesDlg>([&](CWordFeaturesDlg& f) {
        f.FeatureText = u",A^^";
        f.EndDialog(IDOK);
    });
    // Each case lists the brackets to click in turn and the output list expected after the noun
    // has been given output features. Clicking 1 tags places 1 to 5, clicking 2 tags 2 to 4, and
    // clicking 1 twice leaves no tag.
    const struct {
        const char* what;
        std::vector<int> tagged;
        const char16_t* outputs;
    } cases[] = {
        {"the outer phrase", {1}, u"|\r\nDelete|\r\nDelete|\r\n|N-,A\r\nDelete|\r\nDelete|\r\n|\r\n-*-"},
        {"the inner phrase", {2}, u"|\r\n|\r\nDelete|\r\n|N-,A\r\nDelete|\r\n|\r\n|\r\n-*-"},
        {"tagged and untagged", {1, 1}, u"|\r\n|\r\n|\r\n|N-,A\r\n|\r\n|\r\n|\r\n-*-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Open(nested + u"-*-", u"|\r\n|\r\n|\r\n|\r\n|\r\n|\r\n|\r\n-*-", [&](Dlg& d) {
            CTestScript::Click(d, IDC_SS_TAG_DELETED);
            for (int column : c.tagged)
                Click(d, column);
            // Replaces the tagging mode, so the next click on the noun opens the feature picker.
            // Its answer turns "Delete|" at place 3 into "|N-,A" while the brackets around it keep
            // their tags.
            CTestScript::Click(d, IDC_SS_OUTPUT_FEATURES);
            Click(d, 3);
            CTestScript::Click(d, IDOK);
        }), IDOK);
        EXPECT_EQ(out.outputStructures, c.outputs);
    }
}

}  // namespace

namespace {

// The two blanks in front of a comment cannot be removed, and Alt switches typing between the
// normal and the target font. The stored runs have to follow the text when something is typed in
// front of them.
TEST_F(SpelloutStructureDlgTest, TheCommentKeepsItsBlanksAndAltTypesInTheTargetFont)
{
    ASSERT_TRUE(doc.SetTargetFontName(u"Doulos SIL", FALSE));
    EXPECT_EQ(Open(S1 + u"-*-", CString(), [&](Dlg& d) {
        CTestScript::Focus(d, IDC_RULE_COMMENT);
        // Puts the caret behind the two leading blanks.
        d.CommentBox.SetSel(2, 2);
        TypingInBoxes::Type(d, "ab");
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_TRUE(d.TypingTargetFont);
        TypingInBoxes::Type(d, "cd");
        CTestScript::PressKey(d, VK_MENU);
        EXPECT_FALSE(d.TypingTargetFont);
        // Delete at the very start removes the first blank, which the box puts back.
        d.CommentBox.SetSel(0, 0);
        CTestScript::PressKey(d, VK_DELETE);
        EXPECT_EQ(Text(d, IDC_RULE_COMMENT), u"  abcd") << "a deleted blank comes back";
        TypingInBoxes::Type(d, "e");  // the caret stands after the two blanks
        CTestScript::Click(d, IDOK);
    }), IDOK);
    // The runs count characters from 1 and include both ends. In "  eabcd" the letters typed with
    // Alt on, "cd", are characters 6 and 7; before the "e" went in they were 5 and 6.
    EXPECT_EQ(out.resultText, S1 + u"@!@  eabcd@!@6,7-*-");
}

// The comment typed over whole (Ctrl+A, Shift+Home) keeps what was typed
// behind its two blanks, in order, drawn at the box's size.
TEST_F(SpelloutStructureDlgTest, WhatIsTypedOverTheWholeCommentIsKeptAndDrawn)
{
    using TypingInBoxes::PressWith;
    // Both ways select the whole comment with its two leading blanks, so typing replaces those too
    // and the box has to bring them back.
    const std::pair<const char*, Qt::KeyboardModifiers> ways[] = {
        {"Ctrl+A", Qt::ControlModifier}, {"Shift+Home", Qt::ShiftModifier}};
    for (const auto& [way, held] : ways) {
        SCOPED_TRACE(way);
        QRect ink;
        EXPECT_EQ(Open(S1 + u"-*-", CString(), [&](Dlg& d) {
            CTestScript::Focus(d, IDC_RULE_COMMENT);
            TypingInBoxes::TypeText(d, u"old");
            PressWith(d, held == Qt::ControlModifier ? Qt::Key_A : Qt::Key_Home, held);
            TypingInBoxes::TypeText(d, u"drought");
            const QImage drawn = d.CommentBox.GetWidget()->grab().toImage();
            // Trimmed by 3 pixels on each side, so that the frame of the box does not count as
            // ink.
            ink = zarn_test::InkBounds(drawn, drawn.rect().adjusted(3, 3, -3, -3));
            CTestScript::Click(d, IDOK);
        }), IDOK);
        EXPECT_EQ(out.resultText, S1 + u"@!@  drought@!@-*-");
        // Arial at 10 points: as tall as a line's letters, as wide as the word.
        EXPECT_GE(ink.height(), 9);
        // "drought" has seven letters, and at least 4 pixels are expected for each.
        EXPECT_GE(ink.width(), 4 * 7);
    }
}

}  // namespace

namespace {

TEST_F(SpelloutStructureDlgTest, TheWordTipShowsTheTargetScriptRunsOfEachGloss)
{
    // Runs are pairs of first and last character, counted from 1. In "to eat" the pair 4,6 covers
    // "eat". In the last case, 3,2, the end lies before the start and nothing is marked.
    const struct {
        const char16_t *gloss, *runs, *marked;
    } cases[] = {
        {u"to eat", u"4,6", u"to <TRG>eat<>"},
        {u"to eat", u"", u"to eat"},
        {u"ab", u"1,1,2,2", u"<TRG>a<><TRG>b<>"},
        {u"abc", u"2,9", u"a<TRG>bc<>"},       // a run past the gloss ends with it
        {u"abc", u"3,3,1,1", u"ab<TRG>c<>"},   // a run before the last one is left out
        {u"abc", u"3,2", u"abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkGlossRuns(c.gloss, c.runs), CString(c.marked)) << QString::fromUtf16(c.runs).toStdString();

    folder.CopyBuilt("Ontology.mdb");
    ASSERT_TRUE(doc.SetTargetFontName(u"Doulos SIL", FALSE));
    doc.LoadTargetLexicon();
    // A reference to the loaded lexicon, so the gloss and runs set below are what the tip will
    // read.
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    ASSERT_GT(nouns.Count, 0);
    nouns.Glosses.SetAt(0, u"to eat");
    nouns.GlossFonts.SetAt(0, u"4,6");
    const CString stem = doc.GetTargetStemByID(1, nouns.EntryID.GetAt(0));
    // Without a phrase around it the noun stands at place 1, the column used below.
    const CString words = u"{~|c-~|\r\n0----~|N-~|" + nouns.EntryID.GetAt(0) + u"\r\n}~|~|\r\n";
    Open(words + u"-*-", CString(), [&](Dlg& d) {
        float l = 0, t = 0, r = 0, b = 0;
        d.StructureGrid.GetCells().GetItem(0, 1).GetRect(2, &l, &t, &r, &b);
        // 45 pixels below the top of the cell is the word line; the label lies above it and has a
        // tip of its own.
        d.OnStructureGridMouseMove(0, 0, static_cast<long>(l) + 3, static_cast<long>(t) + 45);
        ASSERT_TRUE(d.Tip.Shown());
        const CString line = u"  1. " + stem + u"  - to eat      \r\n";
        EXPECT_EQ(d.Tip.Text(), line);
        // "to " is three characters long, so the run in the target font starts 3 after the gloss
        // does.
        const long to = line.Find(u"to eat"), eat = to + 3;
        // Checks one spot in each part: "to" in the normal font, "eat" in the target font, and the
        // stem, which starts at 5 behind "  1. " and is in the target font too. The 1 added puts
        // the caret behind the first letter of the part.
        for (const auto& [at, face] : {std::pair{to + 1, CString(u"Arial")}, std::pair{eat + 1, CString(u"Doulos SIL")},
                 std::pair{5L + 1, CString(u"Doulos SIL")}}) {
            d.Tip.Control().SetSel(at, at);
            CHARFORMAT2 format;
            d.Tip.Control().GetSelectionCharFormat(format);
            EXPECT_EQ(CString(format.szFaceName), face) << at;
            // yHeight is in twips, 20 to a point, so 10 point is 200.
            if (face == u"Doulos SIL")
                EXPECT_EQ(format.yHeight, 200) << "the target script at 10 point, " << at;
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

// The label tip stays while the pointer moves within the label band, but the
// top 8 pixels of a cell look the tip up anew (the label may have changed).
TEST_F(SpelloutStructureDlgTest, TheTopOfACellLooksItsTipUpAnew)
{
    Open(S1 + u"-*-", O + u"-*-", [&](Dlg& d) {
        float l = 0, t = 0, r = 0, b = 0;
        d.StructureGrid.GetCells().GetItem(0, 2).GetRect(2, &l, &t, &r, &b);
        const long x = static_cast<long>(l) + 3, top = static_cast<long>(t);
        // 20 pixels down is inside the label band, so the tip for the noun's label comes up.
        d.OnStructureGridMouseMove(0, 0, x, top + 20);
        ASSERT_TRUE(d.Tip.Shown());
        const CString plural = d.Tip.Text();
        // A label without a category prefix has no tip: seen only when looked up again.
        d.Constituents.At(2).Features = u"xyz";
        // Still in the band: the tip keeps the text of the old label although the label has
        // changed.
        d.OnStructureGridMouseMove(0, 0, x, top + 30);
        EXPECT_TRUE(d.Tip.Shown());
        EXPECT_EQ(d.Tip.Text(), plural);
        // 3 pixels lies within the top 8, so the tip is looked up again, and the changed label has
        // none.
        d.OnStructureGridMouseMove(0, 0, x, top + 3);
        EXPECT_FALSE(d.Tip.Shown());
        CTestScript::Click(d, IDCANCEL);
    });
}

// Tips are as big as their lines: a feature tip (h + 1) per line, pulled left
// to end at 550 and no further than 1; a word tip widest + 10 wide, ending
// by 580, never left of 10.
TEST(StructureGridTipFrames, TipsSitWhereTheirCellAndSizeSay)
{
    // The tip starts 10 right of the cell and ends at 70. For a cell at 400, 410 + 200 would pass
    // 550, so it is pulled back to 350. A tip 600 wide and 90 high would start at -50 and -20, and
    // both are raised to 1.
    const struct {
        int cellLeft, width, height;
        CRect frame;
    } features[] = {
        {100, 200, 34, CRect(110, 36, 310, 70)},
        {400, 200, 34, CRect(350, 36, 550, 70)},
        {0, 600, 90, CRect(1, 1, 601, 91)},
    };
    for (const auto& c : features)
        EXPECT_EQ(StructureFeatureTipFrame(c.cellLeft, c.width, c.height, 550, 70), c.frame) << c.cellLeft;
    // The tip starts 20 right of the cell, is widest + 10 wide, and has 16 + 1 pixels per line
    // plus 4. For a cell at 500, 520 + 210 would pass 580, so it starts at 370. The last one would
    // start at -30 and is held at 10, even though it then ends at 620.
    const struct {
        int cellLeft, widest, lines;
        CRect frame;
    } words[] = {
        {100, 200, 2, CRect(120, 130, 330, 130 + 34 + 4)},
        {500, 200, 1, CRect(370, 130, 580, 130 + 17 + 4)},
        {0, 600, 1, CRect(10, 130, 620, 130 + 17 + 4)},
    };
    for (const auto& c : words)
        EXPECT_EQ(StructureWordsTipFrame(c.cellLeft, c.widest, 16, c.lines, 130), c.frame) << c.cellLeft;
}

// A word text with a bracketed part: the part before "(" in the target font
// on the word line, the rest in Arial 3 pixels after it and 4 pixels lower.
// A label is shown with its category's longer prefix and the first value
// letter of each position; a tagged new word shows its tag.
TEST(StructureGridLabels, ALabelShowsItsPrefixAndTheFirstLetterOfEachValue)
{
    // In "n-,A,!B,,CD" the prefix becomes "NP-", the "!" is skipped, the empty position gives
    // nothing and "CD" gives its first letter: "NP-ABC". A prefix without a longer form, such as
    // "x-", leaves the whole label as it was, commas included.
    const struct {
        const char16_t *label, *shown;
    } cases[] = {
        {u"n-,A,,BC", u"NP-AB"}, {u"n-,A,!B,,CD", u"NP-ABC"}, {u"N-", u"N-"}, {u"c-,,,", u"C-"},
        {u"A-,B", u"Adj-B"}, {u"a-", u"Adv-"}, {u"P-", u"Adp-"}, {u"C-", u"Con-"}, {u"p-", u"Phr-"},
        {u"r-", u"Par-"}, {u"v-", u"VP-"}, {u"j-", u"AdjP-"}, {u"d-", u"AdvP-"}, {u"&Adv~!~quickly", u"Adv"},
        {u"x-,A", u"x-,A"}, {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatLabel(c.label), CString(c.shown)) << QString::fromUtf16(c.label).toStdString();
    // A new word's label has no category of its own and gives 0.
    EXPECT_EQ(CategoryFromLabel(u"&Adv~!~quickly"), 0);
    EXPECT_EQ(CategoryFromLabel(u"c-,,,"), 105);
}

// Draws one cell into an image and compares it with each part of the text drawn alone in its font,
// by the bounds of the ink and not pixel by pixel.
TEST(StructureGridWordText, ThePartFromABracketFollowsInArial)
{
    // Sizes are in tenths of a point: 10 and 14. Different faces and sizes make a part drawn in
    // the wrong font show up in the bounds.
    CFont arial, target;
    arial.CreatePointFont(100, u"Arial");
    target.CreatePointFont(140, u"Courier New");
    QImage cell(200, 80, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::white);
    std::unique_ptr<CDC> dc = AfxImageDC(cell, nullptr);
    ConstituentPosition word{CString(), u"&Adv~!~go", CString()};
    DrawStructureCell(*dc, CRect(0, 0, 200, 75), arial, target, word, u"walk(away)", false, CString(),
        {.wordLine = 36, .hatchTop = 35, .hatchBottom = 15, .outputLine = true, .splitAtParen = true});
    // The width has to be measured in the font the first part is drawn in, since the bracketed
    // part is placed behind it.
    dc->SelectObject(&target);
    // The left margin of 4, the width of "walk", and the gap of 3.
    const int after = 4 + static_cast<int>(dc->GetTextExtent(u"walk").cx) + 3;
    // Ends the drawing on the image before its pixels are read.
    dc.reset();
    // The word line is at 36, so 4 pixels lower is 40.
    const QImage alone = zarn_test::DrawnAlone(u"(away)", arial, cell.size(), QPoint(after, 40));
    const QRect lower(0, 36, 200, 40);
    const QRect rest(after, 36, 200 - after, 40);
    EXPECT_EQ(zarn_test::InkBounds(cell, rest), zarn_test::InkBounds(alone, lower));
    const QImage first = zarn_test::DrawnAlone(u"walk", target, cell.size(), QPoint(4, 36));
    // Stops short of the bracketed part, so that only the ink of "walk" is compared.
    EXPECT_EQ(zarn_test::InkBounds(cell, QRect(0, 36, after - 1, 40)), zarn_test::InkBounds(first, lower));
}

// A word's tip lists up to ten of its target words whole; an eleventh
// gives way to " ... " and the pointer to the full list.
TEST_F(SpelloutStructureDlgTest, TheWordTipListsTenWordsAndPointsToTheWholeList)
{
    // Takes the place of the full word list, so the right click below opens no real window and its
    // inputs can be checked afterwards.
    CScriptedOpener list(OpenerWindow::WordList, IDOK);
    folder.CopyBuilt("Ontology.mdb");
    doc.LoadTargetLexicon();
    const CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    ASSERT_GT(nouns.Count, 0);
    const CString id = nouns.EntryID.GetAt(0);
    // Both sides of the limit: ten words still fit, eleven do not.
    for (const int count : {10, 11}) {
        CString ids;
        // The same id repeated is enough, as each entry in the list gets its own line in the tip.
        for (int k = 0; k < count; ++k)
            ids += (k ? CString(u",") : CString()) + id;
        Open(u"{~|c-~|\r\n0----~|N-~|" + ids + u"\r\n}~|~|\r\n-*-", CString(), [&](Dlg& d) {
            float l = 0, t = 0, r = 0, b = 0;
            d.StructureGrid.GetCells().GetItem(0, 1).GetRect(2, &l, &t, &r, &b);
            d.OnStructureGridMouseMove(0, 0, static_cast<long>(l) + 3, static_cast<long>(t) + 45);
            ASSERT_TRUE(d.Tip.Shown()) << count;
            const CString tip = d.Tip.Text();
            int lines = 0;
            for (int at = tip.Find(u"\r\n"); at >= 0; at = tip.Find(u"\r\n", at + 2))
                ++lines;
            const CString more = u" ... \r\n Right click to see entire list.";
            if (count == 10) {
                EXPECT_EQ(lines, 10);
                EXPECT_EQ(tip.Find(u" ... "), -1);
            } else {
                // Ten words and the " ... " line end in a line break; the hint about the right
                // click is the last line and has none.
                EXPECT_EQ(lines, 11);
                EXPECT_EQ(tip.Right(more.GetLength()), more);
                CRect frame;
                d.Tip.Control().GetWindowRect(&frame);
                d.ScreenToClient(&frame);
                // The top edge that the frame test above passes for word tips.
                EXPECT_EQ(frame.top, 130);
            }
            CGridDriver(d.StructureGrid).Click(0, 1, Qt::RightButton);
            CTestScript::Click(d, IDCANCEL);
        });
    }
    // The right click is made in both rounds, so the second call is the one with eleven words.
    ASSERT_EQ(list.Calls.size(), 2u);
    EXPECT_EQ(list.Calls[1].text.Replace(u",", u","), 10) << "the list gets all eleven";
}

// The list window gets the constituent's category and its ids just as they are stored; no lexicon
// is loaded for this.
TEST_F(SpelloutStructureDlgTest, ARightClickOnAWordOpensItsWordList)
{
    CScriptedOpener list(OpenerWindow::WordList, IDOK);
    const CString words = u"{~|c-~|\r\n0----~|N-~|3,5\r\n}~|~|\r\n";
    Open(words + u"-*-", CString(), [&](Dlg& d) {
        CGridDriver(d.StructureGrid).Click(0, 0, Qt::RightButton);  // a bracket: nothing
        CGridDriver(d.StructureGrid).Click(0, 1, Qt::RightButton);
        CTestScript::Click(d, IDCANCEL);
    });
    // Exactly one call, so the click on the bracket opened nothing.
    ASSERT_EQ(list.Calls.size(), 1u);
    EXPECT_EQ(list.Calls[0].category, 1);
    EXPECT_EQ(list.Calls[0].mode, 3);
    EXPECT_EQ(list.Calls[0].text, u"3,5");
}

}  // namespace

namespace {

TEST_F(SpelloutStructureDlgTest, TheCommentsMenuInsertsTheCurrentReference)
{
    // Sets a known reference, which is then read back so that the expected text is built from what
    // the document holds.
    ASSERT_TRUE(doc.SetDevelopmentReference(1, 3, 16, doc.CurrentSourceTextType));
    int t = doc.CurrentSourceTextType, b = 0, c = 0, v = 0;
    doc.GetDevelopmentReference(&b, &c, &v, t);
    CDocxVerseLookup lookup;
    lookup.m_pDoc = &doc;
    // The expected text comes from the lookup's own formatting, so the test does not depend on how
    // a reference is written.
    const CString reference = lookup.FormatReference(t, b, c, v, doc.CurrentVersePart);
    ASSERT_FALSE(reference.IsEmpty());
    // Queued before the menu opens, as the menu waits for a choice.
    script.AnswerContextMenu(ID_INSERT_CURRENT_REFERENCE);
    EXPECT_EQ(Open(S1 + u"-*-", CString(), [&](Dlg& d) {
        d.SendMessage(WM_CONTEXTMENU, 0, 0);  // not from the comment: no menu
        EXPECT_TRUE(script.MenusShown().empty());
        // The message itself names no window. The right click in the comment box beforehand is
        // what makes the same message bring up the menu this time.
        TypingInBoxes::RightClick(d.CommentBox);
        d.SendMessage(WM_CONTEXTMENU, 0, 0);
        QApplication::processEvents();
        CTestScript::Click(d, IDOK);
    }), IDOK);
    ASSERT_EQ(script.MenusShown().size(), 1u);
    EXPECT_FALSE(script.MenusShown()[0][0].enabled) << "no Word document is set up";
    // The reference goes in behind the two leading blanks and is followed by two more.
    const CString comment = u"  " + reference + u"  ";
    CString runs;
    // The stored run covers just the last character: a comment of 12 characters gives "12,12".
    runs.Format(u"%d,%d", comment.GetLength(), comment.GetLength());
    EXPECT_EQ(out.resultText, S1 + u"@!@" + comment + u"@!@" + runs + u"-*-");
}

// The Word-document entry is live only where the verse lookup reads the
// text type's documents: grayed for the community texts (type 7) though a
// document is named for them.
TEST_F(SpelloutStructureDlgTest, TheWordDocumentEntryIsLiveOnlyWhereTheLookupCanFindAVerse)
{
    const CString document = CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/verse-lookup.docx");
    ASSERT_TRUE(doc.SetStringProperty(7, document + u"|"));
    ASSERT_TRUE(doc.SetStringProperty(2, document));
    ASSERT_TRUE(doc.SetStringProperty(4, document));
    // Pairs a text type with whether the menu's first entry should be live; the documents named
    // above stay the same for all three.
    for (const auto& [type, live] : {std::pair{4, true}, std::pair{6, true}, std::pair{7, false}}) {
        SCOPED_TRACE(type);
        doc.CurrentSourceTextType = type;
        ASSERT_TRUE(doc.SetDevelopmentReference(1, 1, 1, type));
        // The script keeps the menus of all rounds, so this count is also the index of the menu
        // the coming round adds.
        const std::size_t shown = script.MenusShown().size();
        // Any choice would close the menu; Cancel then drops the reference it inserts.
        script.AnswerContextMenu(ID_INSERT_CURRENT_REFERENCE);
        Open(S1 + u"-*-", CString(), [&](Dlg& d) {
            TypingInBoxes::RightClick(d.CommentBox);
            d.SendMessage(WM_CONTEXTMENU, 0, 0);
            QApplication::processEvents();
            CTestScript::Click(d, IDCANCEL);
        });
        ASSERT_EQ(script.MenusShown().size(), shown + 1);
        EXPECT_EQ(static_cast<bool>(script.MenusShown()[shown][0].enabled), live);
    }
}

}  // namespace

// "Add Words" gives a word the target words of the concepts the person
// chooses, in the demo project: the concepts its words stand for come
// chosen, a concept without a mapped word is named and left out.

namespace {

// Takes over the demo project and its tree unchanged; the class of its own gives these tests their
// own suite name.
class SpelloutStructureAddWordsTest : public GrammarTreeTest {};

// Clicks the noun twice with "Add Words" on: first with one mapped and one unmapped concept
// chosen, then to see which concepts come already chosen.
TEST_F(SpelloutStructureAddWordsTest, AddWordsSetsAWordsTargetWordsFromChosenConcepts)
{
    ASSERT_NE(OpenTree(), nullptr);
    CTesselUtils utils;
    // The index of the demo's noun for the concept, turned into an entry id below for comparison
    // with the stored words.
    const int famine = utils.GetLexiconEntryNumber(u"famine", 1, 1, m_doc.get());
    ASSERT_GE(famine, 0) << "the demo maps famine to a noun";
    const CString id = GetTargetEntryID(*m_doc, 1, famine);
    std::vector<CString> preselected;
    // In the list each concept is its sense letter followed by its name and a comma, so
    // "Azzzunmapped," is the one the message calls zzzunmapped-A.
    std::vector<CString> answers = {u"Afamine,Azzzunmapped,", u"Afamine,"};
    m_script.OnDialog<CSelectConceptsDlg>([&](CSelectConceptsDlg& p) {
        EXPECT_EQ(p.Category, 1);
        // Recorded before the answer replaces it, to see what the dialog had chosen by itself.
        preselected.push_back(p.SelectedConcepts);
        p.SelectedConcepts = answers.front();
        answers.erase(answers.begin());
        p.EndDialog(IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 1;
    in.mode = 1;
    in.inputStructure = NounBlank + u"-*-";
    in.text = O + u"-*-";
    OpenerResults out;
    m_script.OnDialogOnce<Dlg>([&](Dlg& d) {
        ASSERT_TRUE(d.GetDlgItem(IDC_SS_ADD_WORDS)->IsWindowEnabled());
        // Clears what opening the project may have shown, so that the counts below start at 0.
        m_script.ClearMessages();
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDC_SS_ADD_WORDS);
        CGridDriver(d.StructureGrid).Click(0, 1);  // a phrase has no words of its own
        ASSERT_EQ(m_script.MessageTexts().size(), 1u);
        EXPECT_EQ(m_script.MessageTexts()[0],
            u"You can only add words to other words.  Please click on a word in the input structure.");
        m_script.AnswerMessageBox(IDOK);
        CGridDriver(d.StructureGrid).Click(0, 2);
        ASSERT_EQ(m_script.MessageTexts().size(), 2u);
        EXPECT_EQ(m_script.MessageTexts()[1], u"The concept zzzunmapped-A does not have any target words mapped to it.  "
                                              u"Therefore no target words will be added to the list for this constituent.");
        // The unmapped concept added nothing and did not keep the mapped one from being added.
        EXPECT_EQ(d.Constituents.At(2).TargetWords, id);
        // Now the noun has a word, and the picker should open with the concept of that word
        // chosen.
        CGridDriver(d.StructureGrid).Click(0, 2);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::SpelloutStructure, in, out, View()), IDOK);
    ASSERT_EQ(preselected.size(), 2u);
    EXPECT_EQ(preselected[0], u"");
    EXPECT_EQ(preselected[1], u"Afamine") << "the concept its word stands for comes chosen";
    EXPECT_NE(out.resultText.Find(u"~|N-~|" + id + u"\r\n"), -1) << out.resultText.ToUtf8();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
