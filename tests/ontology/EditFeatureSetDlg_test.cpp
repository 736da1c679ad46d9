// The "Edit Feature Set" dialog as a linguist meets it: the development
// view's "Feature Set" button opens it beside the view; values typed into
// its grid reach the project's Features_Source on a change of feature or
// category and on OK, and every refusal leaves the stored feature as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <fstream>
#include <iterator>

#include "document/QM1Doc.h"
#include "platform/dao.h"
#include "docshared/NewWordDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "platform/ui/qt/QtText.h"
#include "tests/platform/ui/PdfText.h"
#include "tests/shared/GridDriver.h"
#include "tests/views/Development/DevelopmentViewFixture.h"
#include "ontology/EditCategoryNamesDlg.h"
#include "ontology/EditDeepFeatureValuesDlg.h"
#include "ontology/OntologyWindows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using D = CEditDeepFeatureValuesDlg;
constexpr COLORREF White = RGB(255, 255, 255);
// These are positions in the category list, not category numbers: entry 6 selects category 2 and
// entry 5 selects category 1. A change in the order of that list breaks each test that selects by
// them.
constexpr int VerbsEntry = 6, NounsEntry = 5;

// A test seeds Features_Source first, then opens the dialog, then drives it through CTestScript
// and the grid helpers. What the grid shows is read with Cell and what is stored with Values, so a
// test can tell a typed value from a saved one.
class EditFeatureSetTest : public DevelopmentViewTest {
protected:
    // The fixture's start-up hooks register the program's openers, these
    // dialogs among them, as the program does.

    // The project's source features: two of the verbs (one a spare slot,
    // hidden), one noun feature with its "Unspecified" value.
    void SeedFeatures()
    {
        // The table is emptied first because the tests count entries and compare whole lists; a
        // leftover feature would shift the list positions they rely on.
        Execute(u"DELETE FROM Features_Source");
        // A value is stored as name, slash, character, bar: 'State/S|' is the value State with the
        // character S. Examples are matched by position, so 'ran|was|grew|' gives State the
        // example "was". The Original columns hold the delivered texts that Restore goes back to.
        Execute(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, FeatureValues, OriginalName, "
                u"OriginalValues, FeatureExamples, OriginalExamples, ColumnWidth, HideFeature) VALUES "
                u"(2, 'Event Type', 'Action/A|State/S|Process/P|', 'Event Type', 'Action/A|State/S|Process/P|', "
                u"'ran|was|grew|', 'ran|was|grew|', 120, 0), "
                u"(2, 'Spare 1', 'Unused/.|', 'Spare 1', 'Unused/.|', '', '', 0, -1), "
                u"(1, 'Animacy', 'Human/H|Unspecified/.|', 'Animacy', 'Human/H|Unspecified/.|', '', '', 120, 0)");
    }
    // This writes to the table through its own connection, past the document and the dialog. The
    // tests therefore call it before the dialog opens, so that the dialog loads the changed rows.
    void Execute(const CString& sql)
    {
        CDaoDatabase db;
        db.Open(u"English.mdb");
        db.Connection().Execute(sql.view());
    }

    // The view's "Feature Set" button, as a person presses it.
    D* OpenFeatureSet()
    {
        // The view is kept in the fixture because StillOpen asks it for the tool window later.
        m_view = Open();
        if (!m_view)
            return nullptr;
        CTestScript::Click(*m_view, IDC_DV_FEATURE_SET);
        QApplication::processEvents();
        // The dialog belongs to a tool window of the view, so it is fetched from there after the
        // click. A missing window, one of another type or one already closed gives null, which the
        // tests assert against before going on.
        auto* window = dynamic_cast<CEditDeepFeatureValuesWindow*>(
            m_view->ToolWindow(OpenerWindow::EditDeepFeatureValues).get());
        return window && window->HasWindow() ? window->Dialog() : nullptr;
    }
    BOOL StillOpen()
    {
        // Pending events run first, so that a close still waiting in the queue is carried out
        // before the window is asked for.
        QApplication::processEvents();
        auto& window = m_view->ToolWindow(OpenerWindow::EditDeepFeatureValues);
        return window && window->HasWindow();
    }

    // Selects the cell, opens its editor, replaces the whole text and commits with Return, so the
    // dialog's checks run as they do for a person. The ASSERT leaves just this function when no
    // editor opens; the calling test goes on with its next line. For cells that must refuse
    // editing, the tests call BeginEdit themselves.
    static void Type(D& dlg, long row, long column, const char* text)
    {
        CDataGrid& grid = *dlg.Grid.GetGrid();
        CGridDriver(dlg.Grid).Click(row, column);
        grid.BeginEdit();
        auto* entry = qobject_cast<QLineEdit*>(DataGridEditor(grid));
        ASSERT_NE(entry, nullptr) << row << "," << column;
        entry->setText(QString::fromUtf8(text));
        CGridDriver(dlg.Grid).Key(Qt::Key_Return);
    }
    static void PressEscape(D& dlg)
    {
        // Focus leaves the grid first, so that Escape is pressed on the dialog's list and not in a
        // cell.
        CTestScript::Focus(dlg, D::IDC_CATEGORY_LIST);
        CTestScript::PressKey(dlg, VK_ESCAPE);
    }
    static CString Cell(D& dlg, long row, long column) { return dlg.Grid.GetGrid()->GetCellValue(row, column); }
    // Asks the document and not the grid, which makes it the check of what was really stored.
    CString Values(int category, const CString& feature)
    {
        return m_doc->LookupFeatureValues(category, feature, FALSE, CString());
    }

    // Set by OpenFeatureSet alone. StillOpen dereferences it, so a test that calls Open directly,
    // as the two modal ones do, must not use StillOpen.
    CSystemDevelopmentView* m_view = nullptr;
};

TEST_F(EditFeatureSetTest, ANewValueGetsAFreeCharacterAndIsStoredOnOk)
{
    SeedFeatures();
    D* dlg = OpenFeatureSet();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(CTestScript::ComboEntries(*dlg, D::IDC_CATEGORY_LIST).size(), 13u);
    EXPECT_EQ(CTestScript::ComboEntries(*dlg, D::IDC_CATEGORY_LIST)[0], CString(u"Clauses"));
    EXPECT_TRUE(CTestScript::ComboEntries(*dlg, D::IDC_FEATURE_LIST).empty());  // no clause features here

    // Choosing a category also loads its first feature into the grid, here Event Type; the cell
    // checks below depend on that without a choice in the feature list.
    CTestScript::Select(*dlg, D::IDC_CATEGORY_LIST, VerbsEntry);
    EXPECT_EQ(dlg->Category, 2);
    EXPECT_EQ(CTestScript::ComboEntries(*dlg, D::IDC_FEATURE_LIST),
        (std::vector<CString>{u"Event Type", u"Spare 1"}));
    // Column 0 is the value's name, column 1 its character and column 2 its example. Row 1 is the
    // second stored value, State/S with "was".
    EXPECT_EQ(Cell(*dlg, 1, 0), CString(u"State"));
    EXPECT_EQ(Cell(*dlg, 1, 2), CString(u"was"));
    CDataGrid& grid = *dlg->Grid.GetGrid();
    // Rows 0 to 2 hold the three delivered values of Event Type, so row 3 is the first free one
    // and has the other colour.
    EXPECT_EQ(grid.GetCellBackColor(2, 0), White);  // a value of the source texts
    EXPECT_NE(grid.GetCellBackColor(3, 0), White);  // room for the user's
    EXPECT_EQ(grid.GetRowCount(), D::GridRows);
    const std::vector<CString> free = CTestScript::ComboEntries(*dlg, D::IDC_AVAILABLE_CHARACTERS);
    EXPECT_EQ(free.size(), 60u);
    // State already holds "S", so it is not offered as available.
    EXPECT_EQ(std::find(free.begin(), free.end(), CString(u"S")), free.end());

    // "S" is taken, so its lower case.
    Type(*dlg, 3, 0, "Stative");
    EXPECT_EQ(Cell(*dlg, 3, 1), CString(u"s"));
    // The example goes in the same row as the new value. Row 3 becomes the fourth piece of both
    // stored strings: "Stative/s|" in the values and "knew|" in the examples.
    Type(*dlg, 3, 2, "knew");
    EXPECT_TRUE(dlg->FeatureChanged);
    // Hidden with the values, by the same save.
    CTestScript::SetCheck(*dlg, D::IDC_HIDE_FEATURE, true);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, CTestEnvironment::OutputFolder() + u"/ontology/edit-feature-set.png"));
    CTestScript::Click(*dlg, IDOK);
    EXPECT_FALSE(StillOpen());
    // One OK has to write the values, the examples and the hidden mark together; the three checks
    // read each of them back from the document.
    EXPECT_EQ(Values(2, u"Event Type"), CString(u"Action/A|State/S|Process/P|Stative/s|"));
    EXPECT_EQ(m_doc->GetFeatureExamples(2, u"Event Type"), CString(u"ran|was|grew|knew|"));
    EXPECT_TRUE(m_doc->IsSourceFeatureHidden(2, u"Event Type"));
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(EditFeatureSetTest, RefusedEditsLeaveTheStoredFeatureAsItWas)
{
    SeedFeatures();
    const CString cannotChange = u"You cannot change the Characters for feature values that are in the source texts.";
    const CString unspecified = u"You cannot edit the Unspecified feature value.";
    const CString slash = u"You cannot include a forward slash ('/') in the entry.  Please remove the forward slash.";
    const CString already = u"This feature already has a feature value named Human.";
    const CString cannotDelete = u"You cannot delete the Unspecified feature value.";
    const CString lineBreak = u"A feature value may not contain a line break.  Please specify a different name.";
    const CString foreign = u"The character 'FX' in row 3 is not a valid character.  Please use only the upper and "
                            u"lower case alphabetic characters and the numerals.";
    // The answers are given by text, and the messages appear in a different order from this list.
    // That order is checked at the end of the test.
    for (const CString& text : {cannotChange, unspecified, slash, foreign, already, cannotDelete, lineBreak})
        m_script.AnswerMessageBox(text, IDOK);
    D* dlg = OpenFeatureSet();
    ASSERT_NE(dlg, nullptr);
    CTestScript::Select(*dlg, D::IDC_CATEGORY_LIST, NounsEntry);
    CDataGrid& grid = *dlg->Grid.GetGrid();

    // Row 0, column 1 is the character of Human, a value of the source texts. The refusal comes
    // before an editor opens, so the test checks IsEditing and cannot use Type.
    CGridDriver(dlg->Grid).Click(0, 1);
    grid.BeginEdit();
    EXPECT_FALSE(grid.IsEditing());
    CGridDriver(dlg->Grid).Click(1, 0);
    grid.BeginEdit();
    EXPECT_FALSE(grid.IsEditing());
    // The cell of "Unspecified" is still the selected one from the click above, so Delete acts on
    // it and brings its own message, not the one for editing.
    CGridDriver(dlg->Grid).Key(Qt::Key_Delete);
    EXPECT_EQ(Cell(*dlg, 1, 0), CString(u"Unspecified"));
    // The slash divides a name from its character in the stored text. The refusal holds for the
    // example column too, and the cell stays empty because Animacy was seeded without examples.
    Type(*dlg, 0, 2, "a/b");
    EXPECT_EQ(Cell(*dlg, 0, 2), CString());
    // A character outside the alphabet is refused and the cell has its own back.
    const CString oldCharacter = Cell(*dlg, 2, 1);
    // Row 2 is the first free row here, and the message counts rows from one, so it says row 3.
    Type(*dlg, 2, 1, "FX");
    EXPECT_EQ(Cell(*dlg, 2, 1), oldCharacter);
    // Already a value of the stored feature, even though the grid's row 0
    // is renamed first.
    Type(*dlg, 0, 0, "Person");
    // The name is compared with the stored values, not with the shown ones. "Human" has gone from
    // the grid after the rename to "Person", but it is still stored, so it is refused.
    Type(*dlg, 2, 0, "Human");
    EXPECT_EQ(Cell(*dlg, 2, 0), CString());
    // A value's name is one line of the stored values.
    Type(*dlg, 2, 0, "Non\r\nhuman");
    EXPECT_EQ(Cell(*dlg, 2, 0), CString());
    // Seven refusals give seven messages in the order of the steps. Renaming row 0 to "Person"
    // adds none, as that edit is accepted.
    EXPECT_EQ(m_script.MessageTexts(),
        (std::vector<CString>{cannotChange, unspecified, cannotDelete, slash, foreign, already, lineBreak}));

    // Cancel (hidden; Escape reaches it) stores nothing.
    PressEscape(*dlg);
    EXPECT_FALSE(StillOpen());
    // "Person" was accepted by the grid but never stored, so Human is still there after Escape.
    EXPECT_EQ(Values(1, u"Animacy"), CString(u"Human/H|Unspecified/.|"));
}

TEST_F(EditFeatureSetTest, SwitchingStoresTheShownFeatureUnlessItsCharactersAreWrong)
{
    SeedFeatures();
    // Grid row 3 is row 4 in the message. The answer is set up once, though the message is
    // expected at least three times below.
    const CString twice = u"The character 'A' has been used for a second time in row 4.  Please correct this situation.";
    m_script.AnswerMessageBox(twice, IDOK);
    D* dlg = OpenFeatureSet();
    ASSERT_NE(dlg, nullptr);
    CTestScript::Select(*dlg, D::IDC_CATEGORY_LIST, VerbsEntry);
    // The cell itself takes the doubled character; what the double prevents is leaving the
    // feature. The character is typed before the name, so the new value already has one when
    // "Achievement" is entered.
    Type(*dlg, 3, 1, "A");
    Type(*dlg, 3, 0, "Achievement");
    // The check stops the switch: the edited feature stays on screen.
    CTestScript::Select(*dlg, D::IDC_FEATURE_LIST, 1);
    EXPECT_EQ(dlg->FeatureIndex, 0);
    EXPECT_EQ(Cell(*dlg, 3, 0), CString(u"Achievement"));
    // A change of category passes the same check as a change of feature, so the dialog stays at
    // category 2 and nothing is written.
    CTestScript::Select(*dlg, D::IDC_CATEGORY_LIST, NounsEntry);
    EXPECT_EQ(dlg->Category, 2);
    EXPECT_EQ(Values(2, u"Event Type"), CString(u"Action/A|State/S|Process/P|"));
    EXPECT_GE(m_script.MessageTexts().size(), 3u);
    for (const CString& text : m_script.MessageTexts())
        EXPECT_EQ(text, twice);

    // Corrected, the switch stores it; Cancel afterwards keeps what it stored.
    Type(*dlg, 3, 1, "c");
    // With "c" in place of "A" the four characters differ, the check passes, and the switch stores
    // Event Type before it loads Spare 1.
    CTestScript::Select(*dlg, D::IDC_FEATURE_LIST, 1);
    EXPECT_EQ(dlg->FeatureIndex, 1);
    EXPECT_EQ(Cell(*dlg, 0, 0), CString(u"Unused"));
    EXPECT_EQ(Values(2, u"Event Type"), CString(u"Action/A|State/S|Process/P|Achievement/c|"));
    PressEscape(*dlg);
    EXPECT_FALSE(StillOpen());
    // Escape drops what is unsaved but does not undo an earlier switch, so Achievement/c remains.
    EXPECT_EQ(Values(2, u"Event Type"), CString(u"Action/A|State/S|Process/P|Achievement/c|"));
}

TEST_F(EditFeatureSetTest, RenamingASpareVerbFeatureToSequenceShowsItWithTheFixedValues)
{
    SeedFeatures();
    D* dlg = OpenFeatureSet();
    ASSERT_NE(dlg, nullptr);
    CTestScript::Select(*dlg, D::IDC_CATEGORY_LIST, VerbsEntry);
    CTestScript::Select(*dlg, D::IDC_FEATURE_LIST, 1);
    EXPECT_TRUE(dlg->HideFeature);

    // "Number" is refused; then "Sequence" is taken.
    m_script.AnswerMessageBox(u"You cannot name a feature 'Number' because that name has special significance.  "
                              u"Please choose another name.",
        IDOK);
    // The handler has to be in place before the click, because the prompt opens during the click
    // and is answered by it. The prompt starts with the feature's present name.
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        EXPECT_EQ(prompt.Mode, 12);
        EXPECT_EQ(prompt.Text, CString(u"Spare 1"));
        prompt.Text = u"Number";
        prompt.EndDialog(IDOK);
    });
    CTestScript::Click(*dlg, D::IDC_EDIT_FEATURE_NAME);
    // The second argument counts features from one: number 2 is the entry at index 1 of the
    // feature list. The refused name has left it as it was.
    EXPECT_EQ(m_doc->GetFeatureName(2, 2, FALSE, CString()), CString(u"Spare 1"));
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        prompt.Text = u"Sequence";
        prompt.EndDialog(IDOK);
    });
    CTestScript::Click(*dlg, D::IDC_EDIT_FEATURE_NAME);
    EXPECT_EQ(m_doc->GetFeatureName(2, 2, FALSE, CString()), CString(u"Sequence"));
    // The fixed values are added after what the feature already had, so Unused/. stays in front
    // and the four Sequence values follow.
    EXPECT_EQ(Values(2, u"Sequence"),
        CString(u"Unused/.|Not in a Sequence/N|First Coordinate/F|Last Coordinate/L|Coordinate/C|"));
    // The spare was seeded with width 0 and hidden. Taking the name Sequence gives it a width and
    // shows it, in the store as well as in the dialog's own check box.
    EXPECT_EQ(m_doc->GetFeatureColumnWidth(2, u"Sequence", CString()), 100);
    EXPECT_FALSE(m_doc->IsSourceFeatureHidden(2, u"Sequence"));
    EXPECT_EQ(dlg->FeatureIndex, 1);
    EXPECT_FALSE(dlg->HideFeature);
    // Row 4 is the last of the five values, which shows that the grid was loaded again after the
    // renaming.
    EXPECT_EQ(Cell(*dlg, 4, 0), CString(u"Coordinate"));
    CTestScript::Click(*dlg, IDOK);
}

TEST_F(EditFeatureSetTest, RestoreBringsBackTheDeliveredFeature)
{
    SeedFeatures();
    // The name and values now differ from the Original columns, which this statement leaves alone.
    // That difference is what Restore has to remove.
    Execute(u"UPDATE Features_Source SET FeatureName='Kind', FeatureValues='Action/A|State/S|Process/P|Event/E|' "
            u"WHERE FeatureName='Event Type'");
    D* dlg = OpenFeatureSet();
    ASSERT_NE(dlg, nullptr);
    CTestScript::Select(*dlg, D::IDC_CATEGORY_LIST, VerbsEntry);
    EXPECT_EQ(Cell(*dlg, 3, 0), CString(u"Event"));
    // No answer: nothing changes.
    m_script.AnswerMessageBox(IDNO);
    CTestScript::Click(*dlg, D::IDC_RESTORE_ORIGINAL_FEATURE);
    EXPECT_EQ(Values(2, u"Kind"), CString(u"Action/A|State/S|Process/P|Event/E|"));
    m_script.AnswerMessageBox(IDYES);
    m_script.AnswerMessageBox(
        u"The original feature values, abbreviations and feature name have been restored.", IDOK);
    CTestScript::Click(*dlg, D::IDC_RESTORE_ORIGINAL_FEATURE);
    // Lookup by "Event Type" succeeds only if the name is restored along with the values; the
    // added Event/E is gone from the store, and from row 3 of the grid below.
    EXPECT_EQ(Values(2, u"Event Type"), CString(u"Action/A|State/S|Process/P|"));
    EXPECT_EQ(CTestScript::ComboEntries(*dlg, D::IDC_FEATURE_LIST)[0], CString(u"Event Type"));
    EXPECT_EQ(Cell(*dlg, 3, 0), CString());
    CTestScript::Click(*dlg, IDOK);
}

TEST_F(EditFeatureSetTest, ColorKeepsUnstoredValuesAndTheOtherButtonsOpenTheirDialogs)
{
    SeedFeatures();
    D* dlg = OpenFeatureSet();
    ASSERT_NE(dlg, nullptr);
    CTestScript::Select(*dlg, D::IDC_CATEGORY_LIST, VerbsEntry);
    Type(*dlg, 3, 0, "Motion");
    m_script.AnswerColorDialog(RGB(200, 255, 200));
    CTestScript::Click(*dlg, D::IDC_COLOR);
    // Motion was typed but not stored. The new colour has to repaint the grid without loading the
    // feature again, or the value would be lost here.
    EXPECT_EQ(Cell(*dlg, 3, 0), CString(u"Motion"));
    // The chosen colour marks the user's rows; row 0, a delivered value, stays white. The sample
    // grid and the document take the same colour.
    EXPECT_EQ(dlg->Grid.GetGrid()->GetCellBackColor(3, 0), RGB(200, 255, 200));
    EXPECT_EQ(dlg->Grid.GetGrid()->GetCellBackColor(0, 0), White);
    EXPECT_EQ(dlg->UserColorSample.GetGrid()->GetCellBackColor(0, 0), RGB(200, 255, 200));
    EXPECT_EQ(dlg->UserColorSample.GetGrid()->GetBackColor(), RGB(200, 255, 200));
    EXPECT_EQ(m_doc->GetUsersFeatureValuesColor(), RGB(200, 255, 200));

    // "Test" stores the feature first and offers the verb's feature values.
    int mode = 0;
    m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
        mode = picker.Mode;
        picker.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*dlg, D::IDC_TEST);
    EXPECT_EQ(mode, 9);
    // The picker was cancelled, yet Motion is stored, because the save comes before the picker
    // opens. Its character is M, the free first letter of the name.
    EXPECT_EQ(Values(2, u"Event Type"), CString(u"Action/A|State/S|Process/P|Motion/M|"));
    bool names = false;
    m_script.OnDialogOnce<CEditCategoryNamesDlg>([&](CEditCategoryNamesDlg& d) {
        names = true;
        CTestScript::Click(d, IDCANCEL);
    });
    CTestScript::Click(*dlg, D::IDC_EDIT_SEMANTIC_NAMES);
    EXPECT_TRUE(names);
    CTestScript::Click(*dlg, IDOK);
}

TEST_F(EditFeatureSetTest, AFeatureWithMoreValuesThanTheGridsRowsIsShownWhole)
{
    // 75 stored values (the last 13 repeat characters, as damaged data may):
    // every one is shown, each repeat is named, and OK stores none of it.
    SeedFeatures();
    CString values;
    // There are 62 different characters here, so the values from number 63 on take them again from
    // the start: 75 minus 62 leaves 13 repeats.
    const CString codes = u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890";
    for (int i = 0; i < 75; ++i) {
        CString name;
        name.Format(u"Value %i", i + 1);
        values += name + u"/" + codes.Mid(i % codes.GetLength(), 1) + u"|";
    }
    Execute(u"UPDATE Features_Source SET FeatureValues='" + values + u"' WHERE FeatureName='Animacy'");
    // Thirteen answers are for the repeats named when the feature is shown, and the fourteenth is
    // for the refusal when OK is pressed.
    for (int i = 0; i < 14; ++i)
        m_script.AnswerMessageBox(IDOK);
    D* dlg = OpenFeatureSet();
    ASSERT_NE(dlg, nullptr);
    CTestScript::Select(*dlg, D::IDC_CATEGORY_LIST, NounsEntry);
    ASSERT_GT(dlg->Grid.GetGrid()->GetRowCount(), 75);
    EXPECT_EQ(Cell(*dlg, 74, 0), CString(u"Value 75"));
    // The last value has index 74, and 74 % 62 is 12, which is "g" in the codes.
    EXPECT_EQ(Cell(*dlg, 74, 1), CString(u"g"));
    ASSERT_EQ(m_script.MessageTexts().size(), 13u);
    EXPECT_EQ(m_script.MessageTexts()[12],
        CString(u"The character 'g' has been used for a second time in row 75.  Please correct this situation."));
    // The repeats make OK fail its check, so the window stays open. Escape closes it without that
    // check, and the stored text must be exactly what was put in.
    CTestScript::Click(*dlg, IDOK);
    EXPECT_TRUE(StillOpen());
    PressEscape(*dlg);
    EXPECT_EQ(Values(1, u"Animacy"), values);
}

TEST_F(EditFeatureSetTest, ThePickersFeatureSetButtonRunsItModally)
{
    SeedFeatures();
    ASSERT_NE(Open(), nullptr);
    bool edited = false;
    m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& picker) {
        // The inner handler is set up while the picker is running, because its button opens the
        // feature set from inside it. The click returns after that dialog has ended, and then the
        // picker is cancelled.
        m_script.OnDialogOnce<D>([&](D& dlg) {
            edited = true;
            EXPECT_EQ(dlg.Owner, nullptr);
            CTestScript::Select(dlg, D::IDC_CATEGORY_LIST, VerbsEntry);
            Type(dlg, 3, 0, "Motion");
            CTestScript::Click(dlg, IDOK);
        });
        CTestScript::Click(picker, IDC_FEATURES_FEATURE_SET);
        CTestScript::Click(picker, IDCANCEL);
    });
    CWordFeaturesDlg picker;
    picker.Document = m_doc.get();
    picker.Mode = 9;
    picker.Category = 2;
    picker.ShowFeatureSet = TRUE;
    picker.DoModal();
    EXPECT_TRUE(edited);
    // The value was stored by the inner dialog's OK, so cancelling the picker does not take it
    // back.
    EXPECT_EQ(Values(2, u"Event Type"), CString(u"Action/A|State/S|Process/P|Motion/M|"));
}

// Through the opener table the modal dialog says the features changed only
// when it ended with OK.
TEST_F(EditFeatureSetTest, TheModalOpenerReportsAChangeOnlyAfterOk)
{
    SeedFeatures();
    ASSERT_NE(Open(), nullptr);
    for (int button : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(button);
        // A handler serves one dialog, so each pass sets its own.
        m_script.OnDialogOnce<D>([&](D& dlg) {
            if (button == IDOK)
                CTestScript::Click(dlg, IDOK);
            else
                PressEscape(dlg);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, m_view), button);
        // No value is edited in either pass: the flag follows the button that ended the dialog,
        // not whether something was typed.
        EXPECT_EQ(out.changed, button == IDOK ? TRUE : FALSE);
    }
}

TEST_F(EditFeatureSetTest, ExportWritesEveryCategorysFeaturesUpToTheFirstSpareOne)
{
    SeedFeatures();
    D* dlg = OpenFeatureSet();
    ASSERT_NE(dlg, nullptr);
    const CString path = CTestEnvironment::OutputFolder() + u"/ontology/feature-sets.txt";
    m_script.AnswerFileDialog(path);
    CTestScript::Click(*dlg, D::IDC_EXPORT);
    ASSERT_EQ(m_script.FileRequests().size(), 1u);
    EXPECT_FALSE(m_script.FileRequests()[0].open);
    EXPECT_EQ(m_script.FileRequests()[0].defExt, CString(u"txt"));

    // UTF-16LE without a mark, as the program holds its text.
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size() % 2, 0u);
    std::u16string text;
    // The low byte comes first, so the bytes 4E 00 become "N". The casts to unsigned char keep a
    // byte of 80 or more from being widened as a negative number.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    // The verbs list ends at Event Type, because Spare 1 follows it. Values are joined by commas,
    // without their characters.
    const CString expected = u"Nouns (" + m_doc->GetCategoryLabel(1) + u"s)\r\n" +
                             u"     Animacy:   Human, Unspecified\r\n\r\n\r\n" + u"Verbs (" +
                             m_doc->GetCategoryLabel(2) + u"s)\r\n" +
                             u"     Event Type:   Action, State, Process\r\n\r\n\r\n" + u"Adjectives (";
    EXPECT_EQ(CString(text.c_str()).Left(expected.GetLength()), expected);
    EXPECT_NE(CString(text.c_str()).Find(u"Conjunctions\r\n\r\nPhrasals\r\n\r\nParticles\r\n\r\n"), -1);
    // Clauses close the file, though they are the first entry of the dialog's category list.
    const CString end = u"Clauses (" + m_doc->GetCategoryLabel(105) + u"s)\r\n\r\n";
    EXPECT_EQ(CString(text.c_str()).Right(end.GetLength()), end);

    // A file that cannot be made is named; Cancel writes nothing.
    m_script.AnswerFileDialog(u"/nonexistent-folder/feature-sets.txt");
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*dlg, D::IDC_EXPORT);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{
        u"The feature sets could not be written to \"/nonexistent-folder/feature-sets.txt\"."}));
    m_script.CancelFileDialog();
    CTestScript::Click(*dlg, D::IDC_EXPORT);
    // Still the one message from the failed write, so the cancelled export has added none.
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    CTestScript::Click(*dlg, IDOK);
}

TEST_F(EditFeatureSetTest, PrintPutsTheDeliveredValuesOnLandscapePagesOfAPdfFile)
{
    // Nouns: a value the person added ("Crowd") is not on paper. Verbs: a
    // spare first feature ends the list. Adjectives: values too many for a
    // line. Clauses: features enough for more than one page.
    Execute(u"DELETE FROM Features_Source");
    // The spare comes before Event Type this time, so the verbs must print as a heading alone.
    // "Crowd" is in FeatureValues but not in OriginalValues, which is how the test tells the two
    // sources apart.
    Execute(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, FeatureValues, OriginalName, "
            u"OriginalValues, FeatureExamples, OriginalExamples, ColumnWidth, HideFeature) VALUES "
            u"(1, 'Animacy', 'Human/H|Thing/T|Unspecified/.|Crowd/C|', 'Animacy', 'Human/H|Thing/T|Unspecified/.|', "
            u"'', '', 120, 0), "
            u"(2, 'Spare 1', 'Unused/.|', 'Spare 1', 'Unused/.|', '', '', 0, -1), "
            u"(2, 'Event Type', 'Action/A|', 'Event Type', 'Action/A|', '', '', 120, 0)");
    const CString letters = u"abcdefghijklmnopqrstuvwxyz";
    CString degrees;
    QStringList degreeNames;
    for (int i = 0; i < 20; ++i) {
        const CString name = u"Degree of Comparison " + letters.Mid(i, 1);
        degrees += name + u"/" + letters.Mid(i, 1) + u"|";
        degreeNames << ToQString(name);
    }
    Execute(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, FeatureValues, OriginalName, "
            u"OriginalValues, FeatureExamples, OriginalExamples, ColumnWidth, HideFeature) VALUES (3, 'Degree', '" +
            degrees + u"', 'Degree', '" + degrees + u"', '', '', 120, 0)");
    QStringList clauseLines;
    for (int i = 0; i < 26; ++i) {
        const CString name = u"Clause Feature " + letters.Mid(i, 1);
        Execute(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, FeatureValues, OriginalName, "
                u"OriginalValues, FeatureExamples, OriginalExamples, ColumnWidth, HideFeature) VALUES (105, '" +
                name + u"', 'Yes/Y|No/N|', '" + name + u"', 'Yes/Y|No/N|', '', '', 120, 0)");
        clauseLines << ToQString(name) << u"Yes; No"_qs;
    }
    D* dlg = OpenFeatureSet();
    ASSERT_NE(dlg, nullptr);
    const CString path = CTestEnvironment::OutputFolder() + u"/ontology/feature-sets.pdf";
    // A file left by an earlier run must not be read as this run's output.
    QFile::remove(ToQString(path));
    // No printer here: the person names the PDF file.
    m_script.AnswerFileDialog(path);
    // The template keeps Print hidden; its command is whole behind it.
    CWnd* print = dlg->GetDlgItem(D::IDC_PRINT);
    ASSERT_NE(print, nullptr);
    EXPECT_FALSE(print->IsWindowVisible());
    print->ShowWindow(SW_SHOW);
    CTestScript::Click(*dlg, D::IDC_PRINT);
    ASSERT_EQ(m_script.FileRequests().size(), 1u);
    EXPECT_FALSE(m_script.FileRequests()[0].open);
    EXPECT_EQ(m_script.FileRequests()[0].defExt, CString(u"pdf"));
    EXPECT_TRUE(m_script.MessageTexts().empty());

    const PdfText::Document pdf = PdfText::Read(ToQString(path));
    ASSERT_GE(pdf.pages.size(), 2u);
    EXPECT_EQ(pdf.pageObjects, static_cast<int>(pdf.pages.size()));
    for (const QStringList& page : pdf.pages)
        EXPECT_FALSE(page.isEmpty());
    // The pages are joined into one list, so the comparison does not depend on where the page
    // breaks fall.
    QStringList lines;
    for (const QStringList& page : pdf.pages)
        lines += page;
    auto label = [this](int category) { return ToQString(m_doc->GetCategoryLabel(category)); };
    const QStringList start = {u"Nouns ("_qs + label(1) + u")"_qs, u"Animacy"_qs, u"Human; Thing; Unspecified"_qs,
        u"Verbs ("_qs + label(2) + u")"_qs, u"Adjectives ("_qs + label(3) + u")"_qs, u"Degree"_qs};
    ASSERT_GT(lines.size(), start.size());
    EXPECT_EQ(lines.mid(0, start.size()), start);
    // The values wrap between whole pieces.
    const qsizetype adverbs = lines.indexOf(u"Adverbs ("_qs + label(4) + u")"_qs);
    // This also stops the test when the heading is not found, as the index is then -1. The margin
    // of one demands at least two lines of Degree values, so that wrapping really takes place.
    ASSERT_GT(adverbs, start.size() + 1);
    const QStringList wrapped = lines.mid(start.size(), adverbs - start.size());
    // Joining the lines with nothing between them must give the full list, so each break keeps its
    // "; " at the end of the line before it, and no value is lost or repeated.
    EXPECT_EQ(wrapped.join(QString()), degreeNames.join(u"; "_qs));
    for (const QString& piece : wrapped)
        EXPECT_TRUE(piece.startsWith(u"Degree of Comparison "_qs)) << piece.toStdString();
    const QStringList rest = {u"Adverbs ("_qs + label(4) + u")"_qs, u"Adpositions ("_qs + label(5) + u")"_qs,
        u"Conjunctions"_qs, u"Pronouns"_qs, u"Particles"_qs, u"Noun Phrases ("_qs + label(101) + u")"_qs,
        u"Verb Phrases ("_qs + label(102) + u")"_qs, u"Adjective Phrases ("_qs + label(103) + u")"_qs,
        u"Adverb Phrases ("_qs + label(104) + u")"_qs, u"Clauses ("_qs + label(105) + u")"_qs};
    // The comparison runs to the last line of the PDF, so an extra line after the 26 clause
    // features, or between two pages of them, would fail it.
    EXPECT_EQ(lines.mid(adverbs), rest + clauseLines);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, CTestEnvironment::OutputFolder() + u"/ontology/feature-set-print.png"));

    // A file that cannot be made is said; Cancel prints nothing.
    m_script.AnswerFileDialog(u"/nonexistent-folder/feature-sets.pdf");
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*dlg, D::IDC_PRINT);
    EXPECT_EQ(m_script.MessageTexts(), (std::vector<CString>{
        u"The feature sets could not be printed to \"/nonexistent-folder/feature-sets.pdf\"."}));
    m_script.CancelFileDialog();
    CTestScript::Click(*dlg, D::IDC_PRINT);
    EXPECT_EQ(m_script.MessageTexts().size(), 1u);
    // Each of the three clicks asked for a file, the cancelled one included.
    EXPECT_EQ(m_script.FileRequests().size(), 3u);
    CTestScript::Click(*dlg, IDOK);
}

} // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
