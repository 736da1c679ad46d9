// The list picker's complex concept activation mode on the demo project:
// the audience columns, ticks stored per category, the category comment with
// its target-font runs, and the refusal of the setting's separators.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/dao/DaoConnection.h"
#include "platform/testing.h"
#include "docshared/ComplexConceptsList.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "openers/WindowOpeners.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TypingInBoxes.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Activation = CSemanticDomainNamesDlg;
using Cells = std::vector<CString>;

// Reads a cell as text whatever type the grid stores, so ticks compare as "0" or "1" and the index
// columns as decimal digits.
CString GridText(Activation& d, long row, long column)
{
    CString text;
    CDatatblValue(d.m_grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

// Collects a column from the top row down, so comparing the result with a list checks the row
// count and the row order along with the texts.
Cells GridColumn(Activation& d, long column)
{
    Cells texts;
    for (long row = 0; row < d.m_grid.GetRows().GetCount(); ++row)
        texts.push_back(GridText(d, row, column));
    return texts;
}

// Gives a test its own project folder, document and dialog script. Because members are destroyed
// in reverse order, the folder declared first outlives the document that works on the databases in
// it.
class ActivationMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests store ticks, comments and rules, so they work on copies placed in the test's
        // own folder.
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
            folder.CopyBuilt(db);
        doc.CurrentLanguage = u"English";
        doc.CurrentSourceTextType = 5;
        doc.LoadSourceLexicons();
        doc.LoadSyntacticNames(FALSE);
        // Audiences 1, 3 and 5 are not in use.
        ASSERT_TRUE(doc.SetStringProperty(16, u"0^First;1^Second;0^Third;1^Fourth;0^Fifth;"));
    }

    // Opens the picker in mode 10 and hands it to `act` once it is up. DoModal does not return
    // until the dialog ends, so `act` has to finish with a click that closes it. The return value
    // is the button's id, as DoModal gives it.
    INT_PTR Run(Activation& dlg, const std::function<void(Activation&)>& act)
    {
        dlg.Mode = 10;
        dlg.Document = &doc;
        // The callback has to be registered before DoModal, which blocks. Capturing `act` by
        // reference is sound because the callback runs while this call is still on the stack.
        script.OnDialogOnce<Activation>([&](Activation& d) {
            QApplication::processEvents();
            act(d);
        });
        return dlg.DoModal();
    }
    // Finds a concept by name and returns its visible index, which is the number that the mapping
    // fields are addressed by and that grid column 6 holds. The position in SourceConceptNames is
    // a different number and has to go through ToVisibleConceptIndex first. A name that is not in
    // the category gives -1.
    int Row(int category, const CString& name)
    {
        for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
            if (doc.SourceConceptNames[category][i] == name)
                return doc.ToVisibleConceptIndex(category, i);
        return -1;
    }
    // Calls the grid's handler directly instead of sending a mouse event. The row argument is -4,
    // which cannot be mistaken for a data row, since those count from 0.
    static void ClickHeading(Activation& d, long column)
    {
        long cancel = 0;
        d.OnCellEditedGrid1661(1, -4, column, 0, &cancel);
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
};

// Columns 0 to 4 stand for audiences 1 to 5, column 5 shows the concept, and columns 6 and 7 carry
// its visible index and its source index, which other tests read back.
TEST_F(ActivationMode, ListsTheComplexConceptsWithOneNarrowColumnPerUnusedAudience)
{
    Activation dlg;
    Run(dlg, [&](Activation& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, u"Activate Semantically Complex Concepts");
        EXPECT_EQ(GridColumn(d, 5), (Cells{u"famine - A", u"judge - A"}));
        // Column 6 ties a grid row to the document's data: for famine it must equal the index that
        // Row works out from the names.
        EXPECT_EQ(GridColumn(d, 6)[0], CString::FromUtf8(std::to_string(Row(1, u"famine"))));
        // Columns 0, 2 and 4 belong to audiences 1, 3 and 5, which SetUp marked with 0, so they
        // shrink to width 1. Audiences 2 and 4 keep a usable 20.
        const float widths[] = {1, 20, 1, 20, 1, 240, 50, 50};
        for (long c = 0; c < 8; ++c)
            EXPECT_EQ(d.m_grid.GetColumns().GetItem(c).GetWidth(), widths[c]) << c;
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_PICKER_CATEGORY).size(), 8u);
        CString button;
        d.GetDlgItem(IDC_PICKER_UPDATE_RULES)->GetWindowText(button);
        EXPECT_EQ(button, u"Copy Complex Concept Rules to Ontology");
        EXPECT_TRUE(d.GetDlgItem(IDC_PICKER_UPDATE_RULES)->IsWindowVisible());
        EXPECT_FALSE(d.m_add.IsWindowVisible());
        CTestScript::Click(d, IDCANCEL);
    });
    // Read after the dialog has closed, so the help topic it set is still in place at that point.
    EXPECT_EQ(doc.CurrentHelpTopic, 273);
}

// The English project copied elsewhere and opened by its path is still the
// English project: its rules are the ones copied to the ontology.
TEST_F(ActivationMode, TheEnglishProjectOpenedByItsPathCopiesItsRulesToTheOntology)
{
    // The target folder is made before the database is copied into it.
    std::filesystem::create_directories((folder.Path() + u"/elsewhere").ToUtf8());
    folder.CopyBuilt("English.mdb", "elsewhere/English.mdb");
    // CurrentLanguage now holds a full path instead of the bare name English. The button's caption
    // below shows that the dialog still recognises the project, since the caption depends on which
    // way the rules are to be copied.
    doc.CurrentLanguage = folder.Path() + u"/elsewhere/English.mdb";
    Activation dlg;
    Run(dlg, [&](Activation& d) {
        CString button;
        d.GetDlgItem(IDC_PICKER_UPDATE_RULES)->GetWindowText(button);
        EXPECT_EQ(button, u"Copy Complex Concept Rules to Ontology");
        EXPECT_TRUE(d.GetDlgItem(IDC_PICKER_UPDATE_RULES)->IsWindowVisible());
        CTestScript::Click(d, IDCANCEL);
    });
}

// Shows that moving to another category is itself a save. The ticks and the comment of category 1
// are written when Verbs is selected, so the Cancel that follows has nothing left to undo for
// them.
TEST_F(ActivationMode, AHeadingClickTicksTheColumnAndLeavingTheCategoryStoresItEvenAfterCancel)
{
    const int famine = Row(1, u"famine");
    const int judge = Row(1, u"judge");
    Activation dlg;
    EXPECT_EQ(Run(dlg,
                  [&](Activation& d) {
                      // The column must start unticked, otherwise the two ones expected after the
                      // click would not show that the click had set them.
                      ASSERT_EQ(GridText(d, 0, 3), u"0");
                      ClickHeading(d, 3);
                      EXPECT_EQ(GridColumn(d, 3), (Cells{u"1", u"1"}));
                      CTestScript::SetText(d, IDC_PICKER_COMMENT, u"  drought words");
                      // The combo box counts from 0 and Category from 1, so entry 1 is category 2.
                      CTestScript::Select(d, IDC_PICKER_CATEGORY, 1);  // Verbs
                      EXPECT_EQ(d.Category, 2);
                      CTestScript::Click(d, IDCANCEL);
                  }),
        IDCANCEL);
    // Field 1 holds a digit for each of the five audiences. Grid column 3 is audience 4, so
    // ticking it turns on the fourth digit and gives 00010.
    EXPECT_EQ(doc.GetMappingField(1, famine, 1), u"00010");
    EXPECT_EQ(doc.GetMappingField(1, judge, 1), u"00010");
    // A stored comment is the text, a caret and then the target-font runs. No letter here is in
    // the target font, so nothing follows the caret.
    EXPECT_EQ(doc.GetComplexConceptActivationComment(1), u"  drought words^");
    // Changed reports that something was stored, even though the dialog itself ended with Cancel.
    EXPECT_TRUE(dlg.Changed);
}

// In a project with no complex concept rules the copy says so and the
// ontology keeps its rules.
TEST_F(ActivationMode, CopyingNoRulesToTheOntologyKeepsItsRules)
{
    // The rules are read from the ontology's file by path, not through the document, so the
    // comparison rests on what was really stored.
    const std::string ontology = folder.Path().ToUtf8() + "/Ontology.mdb";
    const char* rulesQuery = "SELECT GroupName || '|' || RulesName FROM Rules_ComplexConcepts ORDER BY ID";
    const std::string before = killed_child::Query(ontology, rulesQuery);
    // With no rules to begin with, finding them unchanged at the end would prove nothing.
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // Empties the table in the project's copy, which leaves the button with no rules to copy.
    doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_ComplexConcepts");
    // The answer is queued before the dialog opens, because the message box comes up inside the
    // button click and waits there.
    script.AnswerMessageBox(IDOK);
    Activation dlg;
    Run(dlg, [&](Activation& d) {
        CString caption;
        d.GetDlgItem(IDC_PICKER_UPDATE_RULES)->GetWindowText(caption);
        EXPECT_EQ(caption, u"Copy Complex Concept Rules to Ontology");
        CTestScript::Click(d, IDC_PICKER_UPDATE_RULES);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Your project has no Complex Concept Insertion rules, so "
                                                          u"none were copied to the Ontology.  The Ontology keeps "
                                                          u"the rules it had."});
    // Releases the connections still open before the ontology's file is queried a second time.
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(killed_child::Query(ontology, rulesQuery), before);
}

// Category 5 stands for the categories past the fourth, where a heading click must neither alter a
// tick nor mark the dialog as edited.
TEST_F(ActivationMode, HeadingClicksChangeNothingOutsideTheFirstFourCategories)
{
    Activation dlg;
    Run(dlg, [&](Activation& d) {
        // Entry 4 is category 5, as the combo box counts from 0.
        CTestScript::Select(d, IDC_PICKER_CATEGORY, 4);
        // Taken after the category change, because the grid shows the rows of the selected
        // category.
        const Cells before = GridColumn(d, 1);
        ClickHeading(d, 1);
        EXPECT_EQ(GridColumn(d, 1), before);
        EXPECT_FALSE(d.ActivationEdited);
        CTestScript::Click(d, IDOK);
    });
}

// Tries both ways of saving a comment, changing the category and pressing OK, with both
// separators. That makes two times two refusals, hence the four messages counted at the end.
TEST_F(ActivationMode, ACommentWithABarOrCaretIsRefusedAndNothingTypedIsLost)
{
    // An earlier stored comment makes a wrong save visible: it would be overwritten by the refused
    // text.
    doc.SetComplexConceptActivationComment(1, u"  old^");
    Activation dlg;
    EXPECT_EQ(Run(dlg,
                  [&](Activation& d) {
                      for (const char16_t* bad : {u"  rain|snow", u"  rain^snow"}) {
                          CTestScript::SetText(d, IDC_PICKER_COMMENT, bad);
                          // A queued answer serves one message box, so another is queued before OK
                          // is pressed.
                          script.AnswerMessageBox(IDOK);
                          CTestScript::Select(d, IDC_PICKER_CATEGORY, 1);
                          // The category and the combo box are checked separately, because the
                          // selection has already moved to entry 1 when the refusal comes and has
                          // to be put back to entry 0.
                          EXPECT_EQ(d.Category, 1);
                          EXPECT_EQ(d.m_category.GetCurSel(), 0);
                          script.AnswerMessageBox(IDOK);
                          CTestScript::Click(d, IDOK);
                          // A refused OK leaves the dialog open with the typed text in the box, so
                          // the person can correct it.
                          EXPECT_FALSE(d.IsEnded());
                          CString kept;
                          d.m_comment.GetText(kept, 1200);
                          EXPECT_EQ(kept, bad);
                      }
                      // Four refused attempts later the document still has the old comment, so no
                      // part of a bad text was stored on the way.
                      EXPECT_EQ(doc.GetComplexConceptActivationComment(1), u"  old^");
                      CTestScript::SetText(d, IDC_PICKER_COMMENT, u"  rain and snow");
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    // Asserted, not just expected, because the next check indexes into the list.
    ASSERT_EQ(script.Messages().size(), 4u);
    EXPECT_EQ(script.Messages()[0].text,
        u"A comment may not contain a vertical bar ('|') or a caret ('^').  Please remove them.");
    EXPECT_EQ(doc.GetComplexConceptActivationComment(1), u"  rain and snow^");
}

// Follows the runs through both directions: from marked letters to the stored comment, and from a
// stored comment back to the box.
TEST_F(ActivationMode, TargetFontStretchesOfTheCommentAreStoredAsRuns)
{
    // This comment has no leading blanks and a run on character 2, which the category change
    // further down loads into the box.
    doc.SetComplexConceptActivationComment(2, u"abc^2,2");
    Activation dlg;
    Run(dlg, [&](Activation& d) {
        d.TargetFontName = u"Gentium";
        // "  abc": the middle letter in the target font.
        CTestScript::SetText(d, IDC_PICKER_COMMENT, u"  abc");
        // The range counts from 0 and leaves out its end, while stored runs count from 1 and
        // include it. In "  abc" the b is at index 3, so the range 3 to 4 becomes the run 4,4.
        d.ApplyTargetFontToRange(3, 4, d.m_comment);
        EXPECT_EQ(d.GetTargetFontRuns(d.m_comment), u"4,4");
        // A stored comment without its two leading spaces gets them, and its
        // runs are applied to the text as shown.
        CTestScript::Select(d, IDC_PICKER_CATEGORY, 1);
        // The two blanks are put in front but the run is not shifted with them: 2,2 now falls on
        // the second blank and not on the b.
        CString shown;
        d.m_comment.GetText(shown, 1200);
        EXPECT_EQ(shown, u"  abc");
        EXPECT_EQ(d.GetTargetFontRuns(d.m_comment), u"2,2");
        // Emptied by the person: two spaces.
        CTestScript::SetText(d, IDC_PICKER_COMMENT, u"");
        d.m_comment.GetText(shown, 1200);
        EXPECT_EQ(shown, u"  ");
        d.FontType = 2;
        CTestScript::Click(d, IDOK);
    });
    // Stored when the category changed, with the run of the marked letter.
    EXPECT_EQ(doc.GetComplexConceptActivationComment(1), u"  abc^4,4");
    // The emptied box is stored by OK as its two blanks with no run, so the old 2,2 is gone too.
    EXPECT_EQ(doc.GetComplexConceptActivationComment(2), u"  ^");
}

// The category's comment, as the opener table opens the list, typed over
// whole (Ctrl+A, Shift+Home, a paste): what was typed is kept behind the
// two blanks, in order, and drawn at the box's size.
TEST_F(ActivationMode, WhatIsTypedOverTheWholeCommentIsKeptAndDrawn)
{
    using TypingInBoxes::PressWith;
    // The list is registered first because this test asks CWindowOpeners for it by its window
    // value and does not construct the dialog itself.
    RegisterComplexConceptsList();
    // `way` labels a failure, `replace` selects the old text or replaces it outright, and `typed`
    // is what is then typed. The paste case types nothing, as the word comes from the clipboard.
    struct Case {
        const char* way;
        std::function<void(Activation&)> replace;
        const char16_t* typed;
    };
    const Case cases[] = {
        {"Ctrl+A", [](Activation& d) { PressWith(d, Qt::Key_A, Qt::ControlModifier); }, u"drought"},
        {"Shift+Home", [](Activation& d) { PressWith(d, Qt::Key_Home, Qt::ShiftModifier); }, u"drought"},
        {"a paste over everything",
            [](Activation& d) {
                // The clipboard is filled before the keys are pressed, since Ctrl+V takes whatever
                // it holds at that moment.
                QApplication::clipboard()->setText(QStringLiteral("drought"));
                PressWith(d, Qt::Key_A, Qt::ControlModifier);
                PressWith(d, Qt::Key_V, Qt::ControlModifier);
            },
            u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // The OK of the previous case stored its result, so the old comment is put back for the
        // next one.
        doc.SetComplexConceptActivationComment(1, u"  old words^");
        QRect ink;
        script.OnDialogOnce<Activation>([&](Activation& d) {
            QApplication::processEvents();
            CTestScript::Focus(d, IDC_PICKER_COMMENT);
            // Puts the caret behind the last letter, so that Shift+Home selects back over the
            // whole comment, its two blanks included.
            PressWith(d, Qt::Key_End, Qt::NoModifier);
            c.replace(d);
            TypingInBoxes::TypeText(d, c.typed);
            // The picture is taken while the dialog is still up, because the OK click below ends
            // it.
            const QImage drawn = d.m_comment.GetWidget()->grab().toImage();
            // A margin of 3 pixels on every side keeps the box's border from being counted as ink.
            ink = zarn_test::InkBounds(drawn, drawn.rect().adjusted(3, 3, -3, -3));
            CTestScript::Click(d, IDOK);
        });
        OpenerInputs in;
        in.doc = &doc;
        in.mode = 10;
        OpenerResults out;
        // The opener takes the document and mode 10 from its inputs, in place of the fixture's
        // Run, and gives back the dialog's own result.
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::SemanticDomainNames, in, out, nullptr), IDOK);
        // The two blanks are back although the selection covered them, and no run follows the
        // caret.
        EXPECT_EQ(doc.GetComplexConceptActivationComment(1), u"  drought^");
        // Arial at 10 points: as tall as a line's letters, as wide as the word.
        EXPECT_GE(ink.height(), 9);
        // The word drought has seven letters, and at least 4 pixels are asked for each, 28 in all.
        EXPECT_GE(ink.width(), 4 * 7);
    }
}

// A click on a concept opens its comment in the gloss-and-comment dialog; a
// comment with a separator brings the dialog back with what was typed.
TEST_F(ActivationMode, AConceptsCommentIsEditedInTheGlossDialogWithoutSeparators)
{
    // The comment that the first gloss dialog should offer is stored before the picker opens.
    doc.SetMappingField(1, Row(1, u"judge"), 4, u"  Leaders.");
    std::vector<CString> offered;
    // The two callbacks for the gloss dialog serve its first and second appearance in turn. The
    // picker opens before either of them although Run registers its callback last, so a callback
    // waits for a dialog of its own type.
    script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& g) {
        CString text;
        g.GetDlgItemText(IDC_COMMENT_TEXT, text);
        offered.push_back(text);
        CTestScript::SetText(g, IDC_COMMENT_TEXT, u"  Leaders | kings");
        CTestScript::Click(g, IDOK);
    });
    script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& g) {
        CString text;
        g.GetDlgItemText(IDC_COMMENT_TEXT, text);
        offered.push_back(text);
        CTestScript::SetText(g, IDC_COMMENT_TEXT, u"  Leaders before the kings.");
        CTestScript::Click(g, IDOK);
    });
    // One answer is enough, as just the first of the two comments contains a separator.
    script.AnswerMessageBox(IDOK);
    const int visible = Row(1, u"judge");
    bool clicked = false;
    Activation dlg;
    Run(dlg, [&](Activation& d) {
        // Looks for judge by its visible index in column 6, because a row's number in the grid
        // need not be that index.
        for (long row = 0; row < d.m_grid.GetRows().GetCount() && !clicked; ++row)
            if (_ttoi(GridText(d, row, 6)) == visible) {
                // Set before the handler is called, since the gloss dialog runs to its end inside
                // that call.
                clicked = true;
                long cancel = 0;
                d.OnCellMouseDownGrid1661(1, row, 1, 0, &cancel);
            }
        CTestScript::Click(d, IDCANCEL);
    });
    ASSERT_TRUE(clicked);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"A comment may not contain a vertical bar ('|') or a caret ('^').  Please remove them."});
    // Two offers mean that the refusal opened the dialog again. The size is asserted first because
    // the next line reads the second entry.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1], u"  Leaders | kings");
    // Stored by the gloss dialog's OK, so the picker's Cancel does not take it back.
    EXPECT_EQ(doc.GetMappingField(1, visible, 4), u"  Leaders before the kings.");
}

// Moves the mouse over a cell by calling the handler, then checks what the pop-up says, how it is
// framed and that it can be hidden again.
TEST_F(ActivationMode, HoveringOverAConceptShowsItsGlossAndComment)
{
    doc.SetMappingField(1, Row(1, u"judge"), 4, u"Leaders in the time before kings.");
    Activation dlg;
    Run(dlg, [&](Activation& d) {
        float l = 0, t = 0, r = 0, b = 0;
        // Row 1, column 5 is the cell with judge. Its rectangle is needed to aim the mouse, so the
        // test stops if the grid cannot give one.
        ASSERT_TRUE(d.m_grid.GetCells().GetItem(1, 5).GetRect(0, &l, &t, &r, &b));
        // The centre of the cell is used, well away from the edges it shares with its neighbours.
        d.OnMouseMoveGrid1661(0, 0, static_cast<long>((l + r) / 2), static_cast<long>((t + b) / 2));
        EXPECT_TRUE(d.HoverShown);
        EXPECT_TRUE(d.HoverBox.IsWindowVisible());
        CString shown;
        d.HoverBox.GetText(shown, 1200);
        EXPECT_NE(shown.Find(u"Leaders in the time before kings."), -1) << shown.ToUtf8();
        // Column 7 holds the source index, which is what SourceConceptGlosses is addressed by. The
        // visible index in column 6 would be the wrong key here.
        const CString gloss = doc.SourceConceptGlosses[1][_ttoi(GridText(d, 1, 7))];
        // An empty gloss would be found in any text and make the next check worthless.
        ASSERT_FALSE(gloss.IsEmpty());
        EXPECT_NE(shown.Find(gloss), -1) << shown.ToUtf8();
        // The pop-up is framed so that it stands apart from the grid under it.
        auto* box = qobject_cast<QFrame*>(d.HoverBox.GetWidget());
        ASSERT_TRUE(box);
        EXPECT_NE(box->frameShape(), QFrame::NoFrame);
        EXPECT_GT(box->frameWidth(), 0);
        // The border leaves the box room for its lines as they were wrapped.
        auto* area = qobject_cast<QTextEdit*>(d.HoverBox.GetWidget());
        ASSERT_TRUE(area);
        // The first line must be in view, not scrolled out at the top.
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        // The wrapped text has to fit the viewport. One pixel is allowed because the document's
        // height is a fraction and the viewport's a whole number.
        EXPECT_EQ(area->document()->size().height() <= area->viewport()->height() + 1, true)
            << area->document()->size().height() << " in " << area->viewport()->height();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/domain-hover.png"));
        d.HideHoverText();
        EXPECT_FALSE(d.HoverBox.IsWindowVisible());
        CTestScript::Click(d, IDCANCEL);
    });
}

// Uses one dialog object for two windows in a row, so anything left in its members by the first
// round would show in the second.
TEST_F(ActivationMode, TheModelessToolCanBeDestroyedAndCreatedAgainWithAFreshLoad)
{
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, u"owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    Activation tool(&owner, TRUE);
    tool.Document = &doc;
    tool.Mode = 10;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(tool.Create());
        // In the second round rows kept from the first would show up here as extra entries.
        EXPECT_EQ(GridColumn(tool, 5), (Cells{u"famine - A", u"judge - A"}));
        EXPECT_EQ(tool.Category, 1);
        tool.DestroyWindow();
    }
    owner.DestroyWindow();
}

// The function takes one face name per character and gives the runs as pairs of first and last
// position, counted from 1. It is static, so no window is needed.
TEST_F(ActivationMode, FontRunsOfFaces)
{
    using Faces = std::vector<CString>;
    EXPECT_EQ(Activation::FontRunsOfFaces(Faces{}), u"");
    EXPECT_EQ(Activation::FontRunsOfFaces(Faces{u"Arial", u"Arial", u"Arial", u"T", u"Arial"}), u"4,4");
    // Two separate stretches follow each other in one flat list: characters 1 to 2, then character
    // 4 alone.
    EXPECT_EQ(Activation::FontRunsOfFaces(Faces{u"T", u"T", u"Arial", u"T"}), u"1,2,4,4");
}

}  // namespace

namespace {

// Saves pictures of several modes for looking at, and checks in mode 17 that the captions fit.
TEST_F(ActivationMode, Screenshots)
{
    const CString out = CTestEnvironment::OutputFolder() + u"/shared/";
    Activation dlg;
    Run(dlg, [&](Activation& d) {
        CTestScript::SetText(d, IDC_PICKER_COMMENT, u"  Famine and judge expand into their explanations.");
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"list-picker-activation.png"));
        CTestScript::Click(d, IDCANCEL);
    });
    // The other modes are started by hand because Run sets mode 10. Activation is an alias for the
    // same class, so it still names the right dialog type.
    CSemanticDomainNamesDlg picker;
    picker.Mode = 6;
    picker.Document = &doc;
    picker.Category = 1;
    script.OnDialogOnce<Activation>([&](Activation& d) {
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"list-picker-export-fields.png"));
        CTestScript::Click(d, IDCANCEL);
    });
    picker.DoModal();
    doc.SetSemanticDomainNames(1, u"Kin|Body|Animals|Places|Tools");
    doc.LoadAlphabet(TRUE);
    doc.HasAlphabet = 1;
    CSemanticDomainNamesDlg domains;
    domains.Mode = 2;
    domains.Document = &doc;
    domains.Category = 1;
    script.OnDialogOnce<Activation>([&](Activation& d) {
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"list-picker-domains.png"));
        // Closed with Escape, as mode 2 shows no Cancel button.
        CTestScript::PressKey(d, VK_ESCAPE);
    });
    domains.DoModal();
    CSemanticDomainNamesDlg tables;
    tables.Mode = 17;
    tables.Document = &doc;
    // Mode 17 takes its rows from Selection, one for each name between the bars.
    tables.Selection = u"Nouns|Verbs|Adjectives";
    // This flag is what sets this dialog apart from the narrow one below, which leaves it alone.
    tables.BlankLineBetweenEntries = TRUE;
    script.OnDialogOnce<Activation>([&](Activation& d) {
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"list-picker-tables.png"));
        EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
        CTestScript::Click(d, IDCANCEL);
    });
    tables.DoModal();
    // Without the prompt box the dialog keeps its narrow form; its caption
    // still reads whole.
    CSemanticDomainNamesDlg narrow;
    narrow.Mode = 17;
    narrow.Document = &doc;
    narrow.Selection = u"Nouns|Verbs";
    script.OnDialogOnce<Activation>([&](Activation& d) {
        QApplication::processEvents();
        EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
        CTestScript::Click(d, IDCANCEL);
    });
    narrow.DoModal();
}

}  // namespace

// Another project takes the ontology's complex concept rules with the
// update button: a copy that fails says so and keeps the button for another
// try; one that succeeds says so once and hides it.
class ComplexConceptUpdate : public ActivationMode {
protected:
    void SetUp() override
    {
        // The base SetUp comes first: it makes the folder and loads the lexicons that Row searches
        // further down.
        ActivationMode::SetUp();
        // Kala is the English database under another name, so it has the same concepts and rules
        // but is not taken for the English project.
        folder.CopyBuilt("English.mdb", "Kala.mdb");
        doc.CurrentLanguage = u"Kala";
        // The project's version differs from the ontology's, and famine's
        // rule is on for every audience.
        doc.SetComplexConceptInsertionRulesVersion(0.5f, u"Kala");
        doc.SetMappingField(1, Row(1, u"famine"), 1, u"11111");
    }
    // The update button pressed in the activation dialog; whether it is
    // still shown afterwards.
    bool PressUpdate()
    {
        bool shown = false;
        Activation dlg;
        Run(dlg, [&](Activation& d) {
            EXPECT_TRUE(d.GetDlgItem(IDC_PICKER_UPDATE_RULES)->IsWindowVisible());
            CTestScript::Click(d, IDC_PICKER_UPDATE_RULES);
            shown = d.GetDlgItem(IDC_PICKER_UPDATE_RULES)->IsWindowVisible();
            CTestScript::Click(d, IDCANCEL);
        });
        return shown;
    }
    // Makes the copy fail or work again by moving the rules table away from its expected name and
    // back.
    void RenameOntologyTable(const CString& from, const CString& to)
    {
        // Connections are released before the exclusive open and again after the change, so the
        // document's next access opens the ontology afresh.
        CDaoDatabase::ReleaseAllConnections();
        CDaoDatabase ontology;
        ontology.Open(folder.Path() + u"/Ontology.mdb", TRUE, FALSE, u"");
        ontology.Connection().Execute((u"ALTER TABLE " + from + u" RENAME TO " + to).view());
        ontology.Close();
        CDaoDatabase::ReleaseAllConnections();
    }
public:
    // The project's complex concept rules with their status, and its version.
    static std::string StoredRules(const std::string& folder)
    {
        const std::string kala = folder + "/Kala.mdb";
        return killed_child::Query(kala, "SELECT GroupName || '|' || RulesName || '|' || Status FROM "
                                         "Rules_ComplexConcepts ORDER BY ID") +
               killed_child::Query(kala, "SELECT ComplexConceptInsertionRulesVersion FROM Properties");
    }
};

TEST_F(ComplexConceptUpdate, AFailedCopyKeepsTheButtonAndASuccessfulOneSaysSoOnce)
{
    // Rules and version before either attempt, to compare with after the failed one.
    const std::string before = StoredRules(folder.Path().ToUtf8());
    const CString notCopied = u"There was an error.  The Complex Concept Insertion rules were not copied from the "
                              u"Ontology to your project. Please try again.";
    RenameOntologyTable(u"Rules_ComplexConcepts", u"Kept");
    // A failure shows two boxes, the database's own message and then the dialog's, so two answers
    // are queued.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_TRUE(PressUpdate());
    ASSERT_EQ(script.MessageTexts().size(), 2u);
    // The wording of the exception after the prefix is left open. Finding the prefix at 0 means
    // the message begins with it.
    EXPECT_EQ(script.MessageTexts()[0].Find(u"Couldn't open recordset--Exception: "), 0);
    EXPECT_EQ(script.MessageTexts()[1], notCopied);
    EXPECT_EQ(StoredRules(folder.Path().ToUtf8()), before);

    RenameOntologyTable(u"Kept", u"Rules_ComplexConcepts");
    // Clears the two failure messages, so the list below shows what the successful attempt said
    // and nothing else.
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(PressUpdate());
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Your Complex Concept Insertion rules have been updated."});
    EXPECT_EQ(doc.GetComplexConceptInsertionRulesVersion(u"Kala"),
              doc.GetComplexConceptInsertionRulesVersion(u"Ontology"));
    // SetUp switched famine's rule on for every audience, so a copied rule must end its line with
    // status -1.
    EXPECT_NE(StoredRules(folder.Path().ToUtf8()).find("|-1\n"), std::string::npos) << "famine's rule is on";
}

// These two environment variables connect the parent with the child process. The first also
// decides which half runs: it is set in the child and unset in an ordinary run.
constexpr const char* UpdateKillAt = "ZARN_TEST_COMPLEX_UPDATE_KILL_AT";
constexpr const char* UpdateReport = "ZARN_TEST_COMPLEX_UPDATE_REPORT";

// The child's half (the parent's below): the update, counting (and at the
// chosen one dying at) the changes of every database.
TEST_F(ComplexConceptUpdate, KilledChild)
{
    if (!std::getenv(UpdateKillAt))
        GTEST_SKIP() << "run by the test below";
    script.AnswerMessageBox(IDOK);
    // StoredRules is handed over so that the state can be read from the child's own folder,
    // together with the action to watch.
    killed_child::RunWatchedEverywhere(UpdateKillAt, UpdateReport, folder.Path().ToUtf8(), &StoredRules,
        [&] { PressUpdate(); });
}

// An update killed at any change leaves the old rules and version, or the
// ontology's rules with their statuses and its version: never the new
// version with rules that were not yet switched on.
TEST(ComplexConceptUpdateKill, AKillLeavesTheOldRulesOrTheNewOnesWithTheirStatus)
{
    // In the child the variable is set, and this test must not start further children from there.
    if (std::getenv(UpdateKillAt))
        return;
    // The child is picked by its full test name, given as a string, so renaming the fixture or
    // that test means changing it here too.
    const killed_child::WholeChange whole = killed_child::ExpectOldOrNew(
        "ComplexConceptUpdate.KilledChild", UpdateKillAt, UpdateReport, 10, &ComplexConceptUpdate::StoredRules);
    // The finished update must include a rule that is switched on, otherwise the runs could not
    // tell a half-done status from a complete one.
    EXPECT_NE(whole.after.find("|-1\n"), std::string::npos);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
