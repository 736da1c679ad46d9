// The dialogs that settle a stem: its feature values (mode 1) and forms
// (mode 2), and the table of translations or features per concept of a
// transfer rule's input words. Run on the demo project "English".
#include "docshared/MultipleNewTranslationsDlg.h"
#include "docshared/NewRootFeaturesDlg.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <vector>

#include "platform/grid/DataGridQt.h"
#include "platform/testing.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Cells hold variants, so the value is wrapped in a CDatatblValue and turned into text by its
// ToString. The tests therefore compare a cell's value as text, and a cell without a value is
// expected to read as the empty string.
CString GridCell(CDatatbl& grid, long row, long column)
{
    CString text;
    CDatatblValue(grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

// Headings come back in column order, so comparing the whole vector checks the number of columns,
// their order and their names in one step.
std::vector<CString> Headings(CDatatbl& grid)
{
    std::vector<CString> headings;
    for (long c = 0; c < grid.GetColumns().GetCount(); ++c)
        headings.push_back(grid.GetColumns().GetItem(c).GetHeading());
    return headings;
}

// A person picks a value in a cell: the entry opens, takes the value and is stored.
void Choose(CDatatbl& grid, long row, long column, const CString& value)
{
    // The current cell is set before any key is sent, because F2 opens the entry of whichever cell
    // is current. SetEditValue then fills that open entry, and Return stores it. Moving
    // SetEditValue before F2 would leave it no entry to fill.
    grid.GetCurrentCell().SetRow(row);
    grid.GetCurrentCell().SetColumn(column);
    CGridDriver person(grid);
    person.Key(Qt::Key_F2);
    grid.GetCurrentCell().SetEditValue(CDatatblValue(value));
    person.Key(Qt::Key_Return);
}

// The list of the drop-down entry open in the grid: `value` picked in it,
// then the entry stored with Enter.
void PickInOpenList(CDatatbl& grid, const CString& value) { CGridDriver(grid).PickInOpenList(value); }

// The position is in the coordinates of the grid's client widget, the same ones CentreOf returns.
// sendEvent delivers the move synchronously, so a test can check its effect on the next line. No
// button is held, which makes it a hover and not a drag.
void MoveMouse(CDatatbl& grid, QPointF at)
{
    QWidget* client = DataGridClient(*grid.GetGrid());
    QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &move);
}

// GetCellRect fills the four edges, and the midpoint stays clear of the borders between cells. The
// row may also be CDataGrid::HeadingRow, which is how the tip test finds a column's heading. If
// the lookup fails the expectation reports it, and the returned point is not meaningful.
QPointF CentreOf(CDatatbl& grid, long row, long column)
{
    float l = 0, t = 0, r = 0, b = 0;
    EXPECT_TRUE(grid.GetGrid()->GetCellRect(row, column, 0, &l, &t, &r, &b));
    return QPointF((l + r) / 2, (t + b) / 2);
}

constexpr int Nouns = 1;
constexpr int Verbs = 2;
// The same number serves as index into the noun lexicon in memory and as row position in the Nouns
// table, so GetTargetEntryField and StoredFeatures can both be asked about this one entry.
constexpr int Naomi = 13;  // "F"
constexpr int Go = 2;
// Two input words: two senses of "go", and three concepts after a marker.
const CString TwoWords = u"Ago,Bgo;2/1\r\n*Aman,Bwoman,Aperson;1/3";

// Shared set-up for both dialogs. Members are destroyed in reverse order of declaration: the
// script first, then the document, and the program folder last, so the document is gone before the
// folder that its databases were copied into. Keep folder declared ahead of doc. A test sets its
// own feature or root data first, then opens a dialog through RunFeatures or RunTranslations.
class StemFeaturesTest : public ::testing::Test {
protected:
    // The order matters: the databases are copied, then the folder becomes current, then the
    // database is opened by its bare name, and the lexicon is loaded from the open database. The
    // old directory is saved before the ASSERT, since TearDown runs even when SetUp fails and
    // needs it.
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Ontology.mdb"})
            folder.CopyBuilt(name);
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        doc.LoadTargetLexicon();
    }
    void TearDown() override
    {
        SetCurrentDirectory(m_oldFolder);
    }
    // Reads the database and not the lexicon in memory, so it tells whether a dialog really wrote
    // its result. It reopens the table each time, which replaces the document's CurrentRecordset.
    // The row counts from 0.
    CString StoredFeatures(LPCTSTR table, int row)
    {
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a CString.
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(u"Features").ToString();
    }
    // The rows of a form's Suppletive Forms rule (empty without one).
    CString SuppletiveRows(LPCTSTR formName)
    {
        // The parsing texts of all matching records are joined in recordset order. A test can thus
        // compare one string and notice a missing, doubled or reordered row. The rule name is
        // matched exactly, including its two leading blanks.
        CString rows;
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Rules_Lexical"));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            if (doc.CurrentRecordset->GetFieldValue(u"FormName").ToString() == formName &&
                doc.CurrentRecordset->GetFieldValue(u"RulesName").ToString() == u"  Suppletive Forms")
                rows += doc.CurrentRecordset->GetFieldValue(u"RulesParsing").ToString();
        return rows;
    }
    // The text holds the stem and its forms in fields divided by bars. In "go||&went|&goes|" the
    // field after the second bar is Past and the one after the third is Third Singular. An
    // ampersand in front marks a form the person typed.
    CString Roots(int category, int entry) { return doc.TargetLexicon.Get(category)->Roots.GetAt(entry); }

    // DoModal does not return until the dialog closes, so the person's actions must be registered
    // before it is called, and they have to end by clicking OK or Cancel. The handler is called
    // while DoModal runs, which is why it may hold the person parameter by reference. The result
    // is the button that closed the dialog.
    INT_PTR RunFeatures(CNewRootFeaturesDlg& dlg, std::function<void(CNewRootFeaturesDlg&)> person)
    {
        dlg.Document = &doc;
        script.OnDialogOnce<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& d) {
            // Handles the events still waiting from the opening of the dialog before the person
            // acts, so clicks and cell positions meet a window that has caught up.
            QApplication::processEvents();
            person(d);
        });
        return dlg.DoModal();
    }
    // A table of the two input words below on the nouns.
    void Prepare(CMultipleNewTranslationsDlg& dlg, int mode, const CString& table)
    {
        // Only fills in the dialog's input and does not open it. A test that needs other input
        // words must set them after this call, as the cursor test does, or they are overwritten
        // here.
        dlg.Document = &doc;
        dlg.Mode = mode;
        dlg.Category = Nouns;
        // Each line is one input word and becomes one concept column. The names before the
        // semicolon are its choices: "Ago" is offered as "go - A". Of the numbers after it, the
        // one behind the slash goes into the stored table, so this text yields "Ago,1" and
        // "Aman,3".
        dlg.InputWords = TwoWords;
        dlg.Table = table;
    }
    // Works like RunFeatures for the table dialog: the handler is registered first, then DoModal
    // blocks until the handler has closed the dialog. The resulting text is read from the dialog's
    // Table afterwards.
    INT_PTR RunTranslations(CMultipleNewTranslationsDlg& dlg, std::function<void(CMultipleNewTranslationsDlg&)> person)
    {
        dlg.Document = &doc;
        script.OnDialogOnce<CMultipleNewTranslationsDlg>([&](CMultipleNewTranslationsDlg& d) {
            QApplication::processEvents();
            person(d);
        });
        return dlg.DoModal();
    }

    CTestProgramFolder folder;
    CString m_oldFolder;
    CQM1Doc doc;
    CTestScript script;
};

// ---------------------------------------------------------------------------
// Features page.

TEST_F(StemFeaturesTest, FeaturesPageShowsTheEntrysValuesAndStoresTheChosenOnes)
{
    // A second noun feature: the stored "F" is one letter short of it.
    doc.SaveFeature(Nouns, u"Number", u"Singular/S|Plural/P|", CString(), CString(), TRUE);
    CNewRootFeaturesDlg dlg;
    dlg.Category = Nouns;
    dlg.Entry = Naomi;
    // The caret divides the stem from its constituents. The dialog splits the text there, giving
    // "Naomi" and "Noami's house[NP]", while the box shows both parts joined by a blank and
    // without the bracketed tag.
    dlg.Stem = u"Naomi^Noami's house[NP]";
    dlg.FontName = u"Arial";
    EXPECT_EQ(RunFeatures(dlg,
                  [&](CNewRootFeaturesDlg& d) {
                      EXPECT_TRUE(d.StemBox.IsWindowVisible());
                      CString shown;
                      d.StemBox.GetText(shown, 1200);
                      EXPECT_EQ(shown, u"Naomi Noami's house");
                      EXPECT_EQ(d.Stem, u"Naomi");
                      EXPECT_EQ(d.Constituents, u"Noami's house[NP]");
                      EXPECT_FALSE(d.GetDlgItem(IDC_STEM_SHOW_TAGS)->IsWindowVisible());
                      EXPECT_FALSE(d.GetDlgItem(IDC_STEM_GLOSS)->IsWindowVisible());
                      EXPECT_EQ(Headings(d.Grid), (std::vector<CString>{u"Gender", u"Noun Type", u"Plural Form", u"Number"}));
                      EXPECT_EQ(d.Grid.GetGrid()->GetColumnChoiceList(0), u"Masculine\tFeminine\tNeuter");
                      EXPECT_EQ(d.Grid.GetRows().GetCount(), 1);
                      EXPECT_EQ(GridCell(d.Grid, 0, 0), u"Feminine");
                      EXPECT_EQ(GridCell(d.Grid, 0, 1), u"Proper");
                      EXPECT_EQ(GridCell(d.Grid, 0, 3), u"");
                      // One letter per feature, in column order. The stored text has three letters
                      // for four columns, so it is padded with a blank, and the Number cell is
                      // empty.
                      EXPECT_EQ(d.Features, u"FPR ");
                      // Each stored value replaces the letter at its column's position and leaves
                      // the others alone: Plural in column 3 turns "FPR " into "FPRP", and Neuter
                      // in column 0 then makes it "NPRP".
                      Choose(d.Grid, 0, 3, u"Plural");
                      EXPECT_FALSE(d.ValuePending);
                      Choose(d.Grid, 0, 0, u"Neuter");
                      EXPECT_EQ(d.Features, u"NPRP");
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    // OK must update both places: the lexicon in memory, checked here, and the database, checked
    // on the next line.
    EXPECT_EQ(doc.GetTargetEntryField(Nouns, Naomi, 3), u"NPRP");
    EXPECT_EQ(StoredFeatures(u"Nouns", Naomi), u"NPRP");

    // Cancel stores nothing; a word-list review shows the gloss and "Previous Word".
    CNewRootFeaturesDlg review;
    review.Category = Nouns;
    review.Entry = Naomi;
    review.PreviousWord = TRUE;
    review.ShowGloss = TRUE;
    review.Gloss = u"wife of Elimelech";
    EXPECT_EQ(RunFeatures(review,
                  [&](CNewRootFeaturesDlg& d) {
                      CString text;
                      d.GetDlgItemText(IDCANCEL, text);
                      EXPECT_EQ(text, u"Previous Word");
                      d.GetDlgItemText(IDC_STEM_GLOSS, text);
                      EXPECT_EQ(text, u"wife of Elimelech");
                      EXPECT_TRUE(d.GetDlgItem(IDC_STEM_GLOSS_LABEL)->IsWindowVisible());
                      // The value is stored in its cell before Cancel is clicked, so the check
                      // after the dialog proves that an accepted cell edit alone does not reach
                      // the database.
                      Choose(d.Grid, 0, 0, u"Masculine");
                      CTestScript::Click(d, IDCANCEL);
                  }),
        IDCANCEL);
    EXPECT_EQ(StoredFeatures(u"Nouns", Naomi), u"NPRP");
}

// The person's way to a value: a double click opens the cell's drop-down
// entry, a click on its arrow opens the list, and the value picked there is
// the stem's.
TEST_F(StemFeaturesTest, AFeatureCellsListOpensOnItsArrowAndTheValuePickedIsStored)
{
    CNewRootFeaturesDlg dlg;
    dlg.Category = Nouns;
    dlg.Entry = Naomi;
    EXPECT_EQ(RunFeatures(dlg,
                  [&](CNewRootFeaturesDlg& d) {
                      QWidget* client = DataGridClient(*d.Grid.GetGrid());
                      const QPointF cell = CentreOf(d.Grid, 0, 0);
                      // These four events are the sequence Qt delivers for a double click: the
                      // second press arrives as a MouseButtonDblClick and not as another press.
                      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                               QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                          // Qt's buttons() gives the state after the event, so a release reports
                          // no button held although button() still names the left one. Presses and
                          // the double click report the left button as held.
                          const Qt::MouseButtons held =
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
                          QMouseEvent e(type, cell, client->mapToGlobal(cell), Qt::LeftButton, held, Qt::NoModifier);
                          QApplication::sendEvent(client, &e);
                      }
                      // The cast gives null both when no entry is open and when the entry is not a
                      // drop-down, so this one assertion covers both before the box is used.
                      auto* box = qobject_cast<QComboBox*>(DataGridEditor(*d.Grid.GetGrid()));
                      ASSERT_NE(box, nullptr);
                      // Four pixels in from the right edge at half height, which lies on the arrow
                      // of the box and not in its text part.
                      const QPointF arrow(box->width() - 4, box->height() / 2);
                      QMouseEvent press(QEvent::MouseButtonPress, arrow, box->mapToGlobal(arrow), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
                      QApplication::sendEvent(box, &press);
                      PickInOpenList(d.Grid, u"Neuter");
                      EXPECT_EQ(GridCell(d.Grid, 0, 0), u"Neuter");
                      EXPECT_EQ(d.Features.Left(1), u"N");
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    EXPECT_EQ(doc.GetTargetEntryField(Nouns, Naomi, 3).Left(1), u"N");
}

// A feature cell shows the arrow of its list, and one click on it drops the
// list (the new stem's Plural Form).
TEST_F(StemFeaturesTest, OneClickOnTheArrowOfAFeatureCellDropsItsList)
{
    CNewRootFeaturesDlg dlg;
    dlg.Category = Nouns;
    dlg.Entry = Naomi;
    EXPECT_EQ(RunFeatures(dlg,
                  [&](CNewRootFeaturesDlg& d) {
                      // The clicks below address the column by number, so its heading is confirmed
                      // first. A change in the demo project's features then fails here and not as
                      // a puzzling value further down.
                      ASSERT_EQ(d.Grid.GetColumns().GetItem(2).GetHeading(), u"Plural Form");
                      EXPECT_TRUE(CTestScript::SaveScreenshot(
                          d, CTestEnvironment::OutputFolder() + u"/shared/stem-features-arrows.png"));
                      CGridDriver(d.Grid).ClickArrow(0, 2);
                      EXPECT_TRUE(CTestScript::SaveScreenshot(
                          d, CTestEnvironment::OutputFolder() + u"/shared/stem-features-list.png"));
                      PickInOpenList(d.Grid, u"Irregular");
                      EXPECT_EQ(GridCell(d.Grid, 0, 2), u"Irregular");
                      // No Number feature is added in this test, so there are three letters and no
                      // padding: "FPR" becomes "FPI" when Irregular is picked in column 2.
                      EXPECT_EQ(d.Features, u"FPI");
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    EXPECT_EQ(doc.GetTargetEntryField(Nouns, Naomi, 3), u"FPI");
}

TEST_F(StemFeaturesTest, WithoutAnEntryTheFeaturesStartAtEachFirstValueAndNothingIsStored)
{
    // Taken before the dialog opens, for comparison at the end. An entry of -1 must not be
    // mistaken for the first row when OK is clicked.
    const CString before = StoredFeatures(u"Nouns", 0);
    CNewRootFeaturesDlg dlg;
    dlg.Category = Nouns;
    dlg.Entry = -1;
    EXPECT_EQ(RunFeatures(dlg,
                  [&](CNewRootFeaturesDlg& d) {
                      EXPECT_FALSE(d.StemBox.IsWindowVisible());
                      EXPECT_FALSE(d.GetDlgItem(IDC_STEM_LABEL)->IsWindowVisible());
                      EXPECT_EQ(GridCell(d.Grid, 0, 0), u"Masculine");
                      Choose(d.Grid, 0, 0, u"Feminine");
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    // With no entry to read, each column starts at its first value. Only Gender is changed here,
    // from Masculine to Feminine, so the F is the person's choice and the C and R are the starting
    // values. The caller takes the result from Features.
    EXPECT_EQ(dlg.Features, u"FCR");
    EXPECT_EQ(StoredFeatures(u"Nouns", 0), before);
}

TEST_F(StemFeaturesTest, EditFeaturesWaitsForAPendingValueThenRebuildsTheChoices)
{
    std::vector<int> opened;
    // Takes the place of the window that edits feature values. It notes the category it was opened
    // for and adds the value Common, so the test can tell both that the window opened and that the
    // grid picked up the change. The vector is captured by reference and so is declared before it.
    CScriptedOpener values(OpenerWindow::EditFeatureValues, [&](COpenedWindow& w, CWnd*) -> INT_PTR {
        opened.push_back(w.In.category);
        w.In.doc->SetFeatureValues(w.In.category, u"Gender", u"Masculine/M|Feminine/F|Neuter/N|Common/C|", TRUE);
        return IDOK;
    });
    const CString pending = u"Before you edit the features, please select a value for the Gender feature by clicking "
                            u"on the drop down arrow and then pushing the Enter key.";
    // Two answers are lined up, one for each click that is to be refused. The third click comes
    // after a value was stored and must open the values window without a message, which the list
    // of message texts at the end confirms.
    script.AnswerMessageBox(pending, IDOK);
    script.AnswerMessageBox(pending, IDOK);
    CNewRootFeaturesDlg dlg;
    dlg.Category = Nouns;
    dlg.Entry = Naomi;
    RunFeatures(dlg, [&](CNewRootFeaturesDlg& d) {
        d.Grid.GetCurrentCell().SetRow(0);
        d.Grid.GetCurrentCell().SetColumn(0);
        CGridDriver(d.Grid).Key(Qt::Key_F2);
        // Merely opening the entry makes the value pending. Only storing one clears the flag, so
        // Edit Features is refused until then and the choices are not rebuilt under an open entry.
        EXPECT_TRUE(d.ValuePending);
        CTestScript::Click(d, IDC_STEM_EDIT_FEATURES);
        EXPECT_TRUE(opened.empty());
        // Escape leaves the entry without a value: still pending.
        d.Grid.GetGrid()->SendKey(27);
        CTestScript::Click(d, IDC_STEM_EDIT_FEATURES);
        EXPECT_TRUE(opened.empty());
        Choose(d.Grid, 0, 0, u"Neuter");
        CTestScript::Click(d, IDC_STEM_EDIT_FEATURES);
        EXPECT_EQ(opened, std::vector<int>{Nouns});
        // The column's choices are read again after the window closes, and the value chosen before
        // stays in the cell although it has not been saved with OK.
        EXPECT_EQ(d.Grid.GetGrid()->GetColumnChoiceList(0), u"Masculine\tFeminine\tNeuter\tCommon");
        EXPECT_EQ(GridCell(d.Grid, 0, 0), u"Neuter");
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{pending, pending}));
}

TEST_F(StemFeaturesTest, AFeatureCommentShowsAsATipUnderItsHeadingWhileTheMouseStaysThere)
{
    // The numbers are pairs of first and last position of a run in the comment, counted from 1
    // with the leading blank included: 2 to 12 covers "Grammatical".
    doc.SaveFeature(Nouns, u"Gender", u"Masculine/M|Feminine/F|Neuter/N|", u" Grammatical gender of the noun.",
        u"2,12,", TRUE);
    doc.SaveFeature(Nouns, u"Number", u"Singular/S|Plural/P|", u"  ", CString(), TRUE);
    // This member is static and outlives any one dialog, so it is emptied here to keep a heading
    // from an earlier test from affecting the first mouse move.
    CNewRootFeaturesDlg::TipHeading = {};
    CNewRootFeaturesDlg dlg;
    dlg.Category = Nouns;
    dlg.Entry = Naomi;
    dlg.Stem = u"Naomi";
    dlg.FontName = u"Charis SIL";
    RunFeatures(dlg, [&](CNewRootFeaturesDlg& d) {
        const QPointF heading = CentreOf(d.Grid, CDataGrid::HeadingRow, 0);
        MoveMouse(d.Grid, heading);
        EXPECT_TRUE(d.TipShown);
        EXPECT_TRUE(d.FeatureTip.IsWindowVisible());
        CString tip;
        d.FeatureTip.GetText(tip, 1200);
        EXPECT_EQ(tip, u" Grammatical gender of the noun.");
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/stem-feature-tip.png"));
        MoveMouse(d.Grid, heading + QPointF(2, 1));  // still inside: kept
        EXPECT_TRUE(d.TipShown);
        // The first data cell lies outside the heading, so moving there has to take the tip down.
        // Both the flag and the window are checked, because they could drift apart.
        MoveMouse(d.Grid, CentreOf(d.Grid, 0, 0));
        EXPECT_FALSE(d.TipShown);
        EXPECT_FALSE(d.FeatureTip.IsWindowVisible());
        // A comment of two blanks shows nothing.
        MoveMouse(d.Grid, CentreOf(d.Grid, CDataGrid::HeadingRow, 1));
        EXPECT_FALSE(d.TipShown);
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(StemFeaturesTest, TipTextsWrapAt700PixelsAndMoveTheRunsAfterEachBreak)
{
    // A break after position 10 puts two characters, the carriage return and line feed, into the
    // text. Positions up to and including 10 stay, and later ones grow by 2: 11 becomes 13 and 20
    // becomes 22.
    EXPECT_EQ(CNewRootFeaturesDlg::ShiftRunPositions(10, u"3,10,11,20,"), u"3,10,13,22,");
    EXPECT_EQ(CNewRootFeaturesDlg::ShiftRunPositions(10, CString()), u"");

    CNewRootFeaturesDlg dlg;
    dlg.Category = Nouns;
    dlg.Entry = Naomi;
    RunFeatures(dlg, [&](CNewRootFeaturesDlg& d) {
        int width = 0, height = 0;
        // The argument is the comment, a bar and the run positions. Text that fits on one line
        // comes back unchanged, and width and height are set to its measured size.
        EXPECT_EQ(d.WrapTipText(u" Short comment.|2,6,", width, height), u" Short comment.|2,6,");
        EXPECT_GT(width, 0);
        EXPECT_LT(width, 700);
        // Kept as the unit for the wrapped case, so the test does not depend on the actual height
        // of a line in the font used.
        const int oneLine = height;

        CString words;
        for (int i = 0; i < 30; ++i)
            words += u" word";  // about 900 pixels of Arial 9
        // Thirty times five characters gives 150, too wide for one line, so one break is expected.
        // It falls after position 5 and before position 140, so the first run keeps 2 and 5 while
        // the second moves from 140 and 144 to 142 and 146.
        const CString wrapped = d.WrapTipText(words + u"|2,5,140,144,", width, height);
        const int bar = wrapped.Find(u'|');
        const CString text = wrapped.Left(bar);
        const int breakAt = text.Find(u"\r\n");
        ASSERT_GT(breakAt, 0);
        // The search starts behind the first break, so it proves there is no second one and the
        // text takes exactly two lines.
        EXPECT_EQ(text.Find(u"\r\n", breakAt + 2), -1);
        EXPECT_EQ(text.Left(breakAt) + text.Mid(breakAt + 2), words);  // nothing lost
        EXPECT_EQ(wrapped.Mid(bar + 1), u"2,5,142,146,");  // runs after the break moved by 2
        EXPECT_LE(width, 700);
        EXPECT_EQ(height, 2 * oneLine);
        CTestScript::Click(d, IDCANCEL);
    });
}

// ---------------------------------------------------------------------------
// Forms page.

TEST_F(StemFeaturesTest, DisplayFormsDropMarkersAndTags)
{
    // The cases cover the edges of the conversion: a plus vanishes, a dollar sign becomes two
    // blanks, and a bracketed tag is dropped. A closing bracket without an opening one stays as
    // text, whereas an opening bracket that is never closed hides everything after it.
    struct Case {
        LPCTSTR stored;
        LPCTSTR shown;
    };
    for (const Case& c : std::vector<Case>{
             {u"wen+t", u"went"},
             {u"go$on", u"go  on"},
             {u"walk[PAST]ed", u"walked"},
             {u"a]b[x]+c", u"a]bc"},
             {u"[open", u""},
             {u"", u""},
         })
        EXPECT_EQ(CNewRootFeaturesDlg::GetDisplayForm(c.stored), c.shown) << CString(c.stored).ToUtf8();
}

TEST_F(StemFeaturesTest, FormsPageStoresTypedFormsAndClearingOneGoesBackToTheGeneratedForm)
{
    // Sets up one form of each kind in memory: Past "g+o[PST]" has no ampersand and counts as
    // generated, while "&goes" counts as typed. Opening the page must treat the two differently.
    doc.TargetLexicon.Get(Verbs)->Roots.SetAt(Go, u"go||g+o[PST]|&goes|");
    CNewRootFeaturesDlg dlg;
    dlg.Category = Verbs;
    dlg.Entry = Go;
    dlg.Mode = 2;
    dlg.Stem = u"go";
    dlg.FontName = u"Arial";
    std::vector<CString> prompts;
    // Prepares the answer to the next prompt and must be called before the click that opens it.
    // The text pointer is captured by value, because this call has returned by the time the prompt
    // appears. What the prompt offered is noted before it is overwritten, so the test can check
    // the proposals later.
    auto answer = [&](LPCTSTR text) {
        script.OnDialogOnce<CNewWordDlg>([&, text](CNewWordDlg& p) {
            prompts.push_back(p.Text);
            EXPECT_EQ(p.Mode, 26);
            p.Text = text;
            p.EndDialog(IDOK);
        });
    };
    RunFeatures(dlg, [&](CNewRootFeaturesDlg& d) {
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, u"Specify the new stem's forms");
        CString button;
        d.GetDlgItemText(IDC_STEM_EDIT_FEATURES, button);
        EXPECT_EQ(button, u"Form Rules");
        EXPECT_TRUE(d.GetDlgItem(IDC_STEM_SHOW_TAGS)->IsWindowVisible());
        EXPECT_EQ(Headings(d.Grid), (std::vector<CString>{u"Past", u"Third Singular"}));
        // Generated forms are made anew (the stand-in spells none); typed ones stay.
        EXPECT_EQ(Roots(Verbs, Go), u"go|||&goes|");
        EXPECT_EQ(GridCell(d.Grid, 0, 1), u"goes");
        // White marks a cell with a typed form. Once the form is cleared the cell goes back to the
        // grid's own background, as checked further down.
        EXPECT_EQ(d.Grid.GetCells().GetItem(0, 1).GetBackColor(), 0xFFFFFF);

        answer(u"went");
        // The new suppletive row asks for its gloss; the person gives none.
        script.OnDialogOnce<CNewWordGlossDlg>([](CNewWordGlossDlg& g) { g.EndDialog(IDCANCEL); });
        // A click on a form cell opens the prompt for that form. Both dialogs it leads to, the
        // word prompt and the gloss prompt, have to be registered by now, since the click does not
        // return until they are closed.
        CGridDriver(d.Grid).Click(0, 0);
        EXPECT_EQ(Roots(Verbs, Go), u"go||&went|&goes|");  // the later typed form is left alone
        EXPECT_EQ(GridCell(d.Grid, 0, 0), u"went");
        // The demo's row for "go" gets the typed form in place of its own,
        // never beside it.
        EXPECT_EQ(SuppletiveRows(u"Past"),
                  u"1>|<1|1|>|<2|200||was|~!!~3>|<1|1|>|<2|200||went|~!!~6>|<1|1|>|<2|200||left|~!!~");

        answer(u"");
        CGridDriver(d.Grid).Click(0, 1);
        // The first prompt starts empty because the generated Past form was discarded on opening.
        // The second offers "goes", without the ampersand that only belongs to the stored text.
        EXPECT_EQ(prompts, (std::vector<CString>{u"", u"goes"}));
        // Clearing the form removes its ampersand as well. An ampersand left in the field would
        // still mark the form as typed. The field itself stays empty between its bars, so the
        // positions of the others do not shift.
        EXPECT_EQ(Roots(Verbs, Go), u"go||&went||");
        EXPECT_EQ(d.Grid.GetCells().GetItem(0, 1).GetBackColor(), d.Grid.GetBackColor());
        // A cleared form keeps no row: only "be" has one.
        EXPECT_EQ(SuppletiveRows(u"Third Singular"), u"1>|<1|1|>|<2|200||is|~!!~");

        // A form typed into its cell is one field of the stem text: a line
        // break is refused and the cell shows the stored form again.
        script.ClearMessages();
        // Answers the next message whatever its text. Since the earlier messages were cleared just
        // before, the comparison below sees this one alone.
        script.AnswerMessageBox(IDOK);
        Choose(d.Grid, 0, 0, u"we\r\nnt");
        EXPECT_EQ(script.MessageTexts(),
                  std::vector<CString>{u"A form may not contain a line break.  Please change the text."});
        // The refused text must reach neither the stem text nor the cell. Both are checked,
        // because the cell had already taken the new value when the refusal came.
        EXPECT_EQ(Roots(Verbs, Go), u"go||&went||");
        EXPECT_EQ(GridCell(d.Grid, 0, 0), u"went");

        QApplication::processEvents();
        CTestScript::SetCheck(d, IDC_STEM_SHOW_TAGS, true);
        EXPECT_TRUE(d.ShowTags);
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/stem-forms.png"));
        CTestScript::Click(d, IDOK);
    });
    // OK writes no row: the forms live in the entry's stem text.
    EXPECT_EQ(Roots(Verbs, Go), u"go||&went||");
}

// ---------------------------------------------------------------------------
// Multiple new translations.

TEST_F(StemFeaturesTest, NewTranslationTableStartsWithTheFirstConceptsAndTheCurrentWord)
{
    CMultipleNewTranslationsDlg dlg;
    // In mode 1 a table that is a bare number names the word currently being translated. It is
    // placed in the target cell of the first row, next to the first concept of each input word.
    Prepare(dlg, 1, u"18");  // the EntryID of "wife"
    EXPECT_EQ(RunTranslations(dlg,
                  [&](CMultipleNewTranslationsDlg& d) {
                      EXPECT_EQ(Headings(d.Grid), (std::vector<CString>{u"Source", u"Source", u"Target"}));
                      EXPECT_EQ(d.Grid.GetGrid()->GetColumnChoices(0), (std::vector<CString>{u"go - A", u"go - B"}));
                      EXPECT_EQ(d.Grid.GetGrid()->GetColumnChoices(1).size(), 3u);
                      EXPECT_EQ(d.Grid.GetRows().GetCount(), 2);
                      EXPECT_EQ(GridCell(d.Grid, 0, 0), u"go - A");
                      EXPECT_EQ(GridCell(d.Grid, 0, 1), u"man - A");  // marker dropped
                      EXPECT_EQ(GridCell(d.Grid, 0, 2), u"18. wife - FCI");
                      EXPECT_EQ(GridCell(d.Grid, 1, 2), u"");
                      QApplication::processEvents();
                      EXPECT_TRUE(CTestScript::SaveScreenshot(d,
                          CTestEnvironment::OutputFolder() + u"/shared/multiple-new-translations.png"));
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    // A row is written as concept and number for each input word, then the target's number and a
    // caret. The second row was left empty and does not appear.
    EXPECT_EQ(dlg.Table, u"Ago,1;Aman,3;18^");

    // Reopened: the stored row and an empty one; a second translation is picked.
    auto picker = std::make_unique<CScriptedOpener>(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) {
        EXPECT_EQ(w.In.category, Nouns);
        w.Out.index = 11;  // man
        return IDOK;
    });
    // A translation of no concept is refused until its concept is picked
    // from the list the cell's arrow opens.
    const CString noConcept =
        u"Row 2 has a target word but no source concept.  Please choose the concept it translates.";
    script.AnswerMessageBox(noConcept, IDOK);
    CMultipleNewTranslationsDlg again;
    Prepare(again, 1, dlg.Table);
    bool stayed = false;
    RunTranslations(again, [&](CMultipleNewTranslationsDlg& d) {
        EXPECT_EQ(d.Grid.GetRows().GetCount(), 2);
        EXPECT_EQ(GridCell(d.Grid, 0, 1), u"man - A");
        EXPECT_EQ(GridCell(d.Grid, 1, 0), u"");
        CGridDriver person(d.Grid);
        person.Click(1, 2);
        EXPECT_EQ(GridCell(d.Grid, 1, 2), u"11. man - MCI");
        // The target word comes from the picker only: F2 opens no entry there.
        person.Key(Qt::Key_F2);
        EXPECT_FALSE(d.Grid.GetGrid()->IsEditing());
        CTestScript::Click(d, IDOK);
        // Read right after the first OK, while the handler is still running: the refusal must
        // leave the dialog open so the person can add the concept.
        stayed = d.IsWindowVisible() != FALSE;
        person.ClickArrow(1, 0);
        PickInOpenList(d.Grid, u"go - B");
        EXPECT_EQ(GridCell(d.Grid, 1, 0), u"go - B");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(script.MessageTexts().back(), noConcept);
    // The second word of the new row has no concept, so its name is empty, but its number is still
    // written: ",3". The part for each input word thus keeps its place when the table is read
    // again.
    EXPECT_EQ(again.Table, u"Ago,1;Aman,3;18^Bgo,1;,3;11^");

    // Cancel in the picker, and Cancel of the dialog, change nothing.
    picker.reset();  // its registration goes before the next one's
    // A plain assignment would build the new opener before destroying the old one, so both would
    // be registered for a moment. That is why the pointer is emptied first.
    picker = std::make_unique<CScriptedOpener>(OpenerWindow::SelectTargetWord, IDCANCEL);
    CMultipleNewTranslationsDlg cancelled;
    Prepare(cancelled, 1, again.Table);
    EXPECT_EQ(RunTranslations(cancelled,
                  [&](CMultipleNewTranslationsDlg& d) {
                      CGridDriver(d.Grid).Click(0, 2);
                      EXPECT_EQ(GridCell(d.Grid, 0, 2), u"18. wife - FCI");
                      // The target's number is kept beside the grid as well as in the cell's text.
                      // A cancelled picker must leave both as they were, or the stored table would
                      // no longer match what is shown.
                      EXPECT_EQ(d.TargetEntryIds.GetAt(0), u"18");
                      CTestScript::Click(d, IDCANCEL);
                  }),
        IDCANCEL);
    EXPECT_EQ(cancelled.Table, again.Table);
}

TEST_F(StemFeaturesTest, LongTranslationTablesScrollToTheirLastRows)
{
    CString fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen += u"Ago,1;,3;18^";
    CMultipleNewTranslationsDlg stored;
    Prepare(stored, 1, fifteen);
    RunTranslations(stored, [&](CMultipleNewTranslationsDlg& d) {
        // Fifteen stored rows and the empty one added for a new translation. That empty row is
        // left out again on OK, so the text comes back exactly as it went in.
        EXPECT_EQ(d.Grid.GetRows().GetCount(), 16);
        EXPECT_EQ(d.Grid.GetRows().GetProp19(2), 1);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(stored.Table, fifteen);

    CMultipleNewTranslationsDlg grown;
    Prepare(grown, 1, CString());
    RunTranslations(grown, [&](CMultipleNewTranslationsDlg& d) {
        // The same 16 rows reached another way: an empty table starts with two rows in mode 1, and
        // 14 are added by the button.
        for (int i = 0; i < 14; ++i)
            CTestScript::Click(d, IDC_TRANSLATIONS_ADD_ROW);
        EXPECT_EQ(d.Grid.GetRows().GetCount(), 16);
        EXPECT_EQ(d.Grid.GetRows().GetProp19(2), 1);
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(StemFeaturesTest, TheTranslationTableRefusesMoreThanItsCapacity)
{
    const CString tooManyRows = u"This table can hold at most 250 rows.";
    script.AnswerMessageBox(tooManyRows, IDOK);
    CString full;
    // One row less than the limit, since the dialog adds an empty row of its own: 249 and 1 make
    // 250. The next Add Row is the first that must be refused.
    for (int i = 0; i < 249; ++i)
        full += u"Ago,1;,3;18^";
    CMultipleNewTranslationsDlg atLimit;
    Prepare(atLimit, 1, full);
    RunTranslations(atLimit, [&](CMultipleNewTranslationsDlg& d) {
        EXPECT_EQ(d.Grid.GetRows().GetCount(), 250);
        CTestScript::Click(d, IDC_TRANSLATIONS_ADD_ROW);
        EXPECT_EQ(d.Grid.GetRows().GetCount(), 250);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(atLimit.Table, full);

    // More stored rows, or more input words, than the table holds: refused,
    // and the caller's text stays as it was.
    const CString storedTooLong =
        u"This table can hold at most 250 rows; the stored table has more, so it is left as it is.";
    script.AnswerMessageBox(storedTooLong, IDOK);
    CMultipleNewTranslationsDlg overLong;
    // Adds two rows to the 249, which makes 251 stored rows and exceeds the limit even before an
    // empty row is counted.
    Prepare(overLong, 1, full + u"Ago,1;,3;18^Ago,1;,3;18^");
    EXPECT_EQ(overLong.DoModal(), IDCANCEL);
    EXPECT_EQ(overLong.Table, full + u"Ago,1;,3;18^Ago,1;,3;18^");

    const CString tooManyWords = u"This table can hold at most 250 input words; the rule has 251.";
    script.AnswerMessageBox(tooManyWords, IDOK);
    CString words;
    // Builds one input word more than the 250 allowed. Each line has its own number behind the
    // slash, so they are 251 distinct words.
    for (int i = 1; i <= 251; ++i) {
        CString line;
        line.Format(u"Ago,Bgo;2/%d\r\n", i);
        words += line;
    }
    CMultipleNewTranslationsDlg wide;
    wide.Document = &doc;
    wide.Mode = 2;
    wide.Category = Nouns;
    wide.InputWords = words;
    wide.Table = u"kept";
    EXPECT_EQ(wide.DoModal(), IDCANCEL);
    EXPECT_EQ(wide.Table, u"kept");
    // The list is complete and in order, which also shows that filling the table to exactly 250
    // rows brought up no message.
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{tooManyRows, storedTooLong, tooManyWords}));
}

// Both dialogs are set up under the wait cursor and show the arrow once
// they are ready, also when the table is refused.
TEST_F(StemFeaturesTest, TheArrowCursorIsBackOnceEachDialogIsSetUp)
{
    // Filled from inside the handlers, so each entry is the cursor at the moment the dialog is
    // ready for the person and not after it has closed. The value 32512 is the standard Windows
    // arrow.
    std::vector<UINT> shown;
    CNewRootFeaturesDlg features;
    features.Category = Nouns;
    features.Entry = Naomi;
    features.FontName = u"Arial";
    RunFeatures(features, [&](CNewRootFeaturesDlg& d) {
        shown.push_back(AfxGetCursorId());
        CTestScript::Click(d, IDCANCEL);
    });
    CMultipleNewTranslationsDlg table;
    Prepare(table, 1, u"18");
    RunTranslations(table, [&](CMultipleNewTranslationsDlg& d) {
        shown.push_back(AfxGetCursorId());
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(shown, (std::vector<UINT>{32512u, 32512u}));

    CString words;
    for (int i = 1; i <= 251; ++i) {
        CString line;
        line.Format(u"Ago,Bgo;2/%d\r\n", i);
        words += line;
    }
    CMultipleNewTranslationsDlg wide;
    Prepare(wide, 2, u"kept");
    // Replaces the two words that Prepare has set, so it must follow that call.
    wide.InputWords = words;
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(wide.DoModal(), IDCANCEL);
    EXPECT_EQ(AfxGetCursorId(), 32512u);
}

TEST_F(StemFeaturesTest, FeaturesPerConceptAreCodedWithTheirOwnSidesValues)
{
    // Source "Number" and target "Gender": the target column is the second
    // feature column, where the source side has no feature at all.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // Removes the source features of the demo project so that Number, saved next with FALSE for
    // the source side, is the only one. This makes the two sides differ in length, and a mix-up of
    // column numbers between them would show.
    doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Features_Source");
    doc.SaveFeature(Nouns, u"Number", u"Singular/S|Plural/P|Dual/D|", CString(), CString(), FALSE);
    CMultipleNewTranslationsDlg dlg;
    Prepare(dlg, 2, CString());
    EXPECT_EQ(RunTranslations(dlg,
                  [&](CMultipleNewTranslationsDlg& d) {
                      CString caption;
                      d.GetWindowText(caption);
                      EXPECT_EQ(caption, u"Specify the relevent features");
                      // One column per input word comes first, then the source features, then the
                      // target features. Gender is therefore column 3: the second feature column,
                      // but the first feature of the target side.
                      EXPECT_EQ(Headings(d.Grid),
                          (std::vector<CString>{u"Source", u"Source", u"Number", u"Gender", u"Noun Type", u"Plural Form"}));
                      // The list begins with an empty choice, so a feature can be left
                      // unspecified. The features page has no such choice.
                      EXPECT_EQ(d.Grid.GetGrid()->GetColumnChoiceList(2), u"\tSingular\tPlural\tDual");
                      EXPECT_EQ(d.Grid.GetGrid()->GetColumnChoiceList(3), u"\tMasculine\tFeminine\tNeuter");
                      // Mode 2 starts an empty table with a single row, where mode 1 starts with
                      // two.
                      EXPECT_EQ(d.Grid.GetRows().GetCount(), 1);
                      EXPECT_EQ(GridCell(d.Grid, 0, 1), u"man - A");
                      // Each value picked from the list its cell opens: on the
                      // arrow, or by F4 on the current cell.
                      CGridDriver person(d.Grid);
                      person.ClickArrow(0, 3);
                      PickInOpenList(d.Grid, u"Feminine");
                      // A row with values but no concept, and one with a concept but no value.
                      CTestScript::Click(d, IDC_TRANSLATIONS_ADD_ROW);
                      CTestScript::Click(d, IDC_TRANSLATIONS_ADD_ROW);
                      // The click makes the cell current without opening its list, and F4 then
                      // opens the list of the current cell.
                      person.Click(1, 2);
                      person.Key(Qt::Key_F4);
                      PickInOpenList(d.Grid, u"Dual");
                      person.ClickArrow(2, 0);
                      PickInOpenList(d.Grid, u"go - B");
                      // Read only after all picks are done, so the values must also have survived
                      // the rows added after them.
                      EXPECT_EQ(GridCell(d.Grid, 0, 3), u"Feminine");
                      EXPECT_EQ(GridCell(d.Grid, 1, 2), u"Dual");
                      EXPECT_EQ(GridCell(d.Grid, 2, 0), u"go - B");
                      QApplication::processEvents();
                      EXPECT_TRUE(CTestScript::SaveScreenshot(d,
                          CTestEnvironment::OutputFolder() + u"/shared/multiple-new-translations-features.png"));
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    // After the concepts and the number sign comes one code per feature column, each followed by a
    // comma, and a dollar sign ends the row. Number is empty, Gender is F and the last two are
    // empty. Rows 1 and 2 are left out, as one lacks a concept and the other a value.
    EXPECT_EQ(dlg.Table, u"Ago,1;Aman,3;#,F,,,$");

    CMultipleNewTranslationsDlg again;
    // Reads the codes back by column: P and D are looked up among the Number values of the source,
    // M among the Gender values of the target. The first row has no concept for its second word,
    // which is allowed as long as another word has one.
    Prepare(again, 2, u"Bgo,1;,3;#P,M,,,$Ago,1;Bwoman,3;#D,,,,$");
    RunTranslations(again, [&](CMultipleNewTranslationsDlg& d) {
        EXPECT_EQ(d.Grid.GetRows().GetCount(), 2);
        EXPECT_EQ(GridCell(d.Grid, 0, 0), u"go - B");
        EXPECT_EQ(GridCell(d.Grid, 0, 1), u"");
        EXPECT_EQ(GridCell(d.Grid, 0, 2), u"Plural");
        EXPECT_EQ(GridCell(d.Grid, 0, 3), u"Masculine");
        EXPECT_EQ(GridCell(d.Grid, 1, 1), u"woman - B");
        EXPECT_EQ(GridCell(d.Grid, 1, 3), u"");
        CTestScript::Click(d, IDOK);
    });
    // OK without a change must write the same text again, including the empty concept and the
    // empty codes.
    EXPECT_EQ(again.Table, u"Bgo,1;,3;#P,M,,,$Ago,1;Bwoman,3;#D,,,,$");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
