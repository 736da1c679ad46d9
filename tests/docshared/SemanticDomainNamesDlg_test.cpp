// The generic list picker: each mode family's caption, heading, rows and
// result; single-choice ticking; Cancel giving back the input; the modeless
// protocol; screenshots.
#include "docshared/SemanticDomainNamesDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <string>
#include <functional>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CSemanticDomainNamesDlg;
using Texts = std::vector<CString>;

// Gives a cell's value as text, so tick cells compare as "0" and "1" just like the names.
CString Cell(Dlg& d, long row, long column)
{
    CString text;
    CDatatblValue(d.m_grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

// Reads a column from the top row down. Tick relies on this, as the position of a text in the
// result is its row number.
Texts Column(Dlg& d, long column)
{
    Texts texts;
    for (long row = 0; row < d.m_grid.GetRows().GetCount(); ++row)
        texts.push_back(Cell(d, row, column));
    return texts;
}

// Takes any window, so it reads the dialog's title as well as the captions of its buttons.
CString Caption(CWnd& w)
{
    CString text;
    w.GetWindowText(text);
    return text;
}

// Prepares a small project whose lists the tests fill themselves. The folder is declared before
// the document and so is removed after it.
class PickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sample database is stored under the name English, which is the project that the rest
        // of the fixture opens.
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        folder.CopyBuilt("Ontology.mdb");
        // The source features are the test's own, not the reference's.
        EXPECT_TRUE(doc.OpenDatabase(u"English"));
        // With the stored features gone, a feature's position in a list depends just on the order
        // in which a test adds it.
        doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Features_Source");
        // An alphabet, so that the stored lists come sorted.
        doc.WriteSortingSequence(u"a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|"
                                 u"u/U|v/V|w/W|x/X|y/Y|z/Z|",
            u"", 0, TRUE);
        // Set along with the sorting sequence, since the expected row orders below count on sorted
        // lists.
        doc.HasAlphabet = 1;
    }

    // Runs the dialog in a mode with `act` on it once it is up.
    INT_PTR Run(Dlg& dlg, int mode, const std::function<void(Dlg&)>& act)
    {
        // The mode and the document are filled in here. Category, Selection and the other inputs
        // have to be set by the caller before Run, because the dialog loads its rows as it opens.
        dlg.Mode = mode;
        dlg.Document = &doc;
        script.OnDialogOnce<Dlg>([&](Dlg& d) {
            QApplication::processEvents();
            act(d);
        });
        return dlg.DoModal();
    }

    // Appends one record to a table of the project, taking pairs of field name and value. Update
    // is what writes the record that AddNew began.
    void AddRow(LPCTSTR table, const std::vector<std::pair<LPCTSTR, COleVariant>>& fields)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->AddNew();
        for (const auto& [name, value] : fields)
            doc.CurrentRecordset->SetFieldValue(name, value);
        doc.CurrentRecordset->Update();
    }
    // Values are written as name, slash, code, with a bar after each one, as in
    // "Singular/S|Plural/P|". A feature without values is added with an empty text.
    void AddSourceFeature(int category, LPCTSTR name, LPCTSTR values = u"")
    {
        AddRow(u"Features_Source", {{u"SyntacticCategory", COleVariant(short(category))},
                                       {u"FeatureName", COleVariant(name)}, {u"FeatureValues", COleVariant(values)}});
    }
    // The same text serves as the form's name and as its field name.
    void AddForm(int category, LPCTSTR name)
    {
        AddRow(u"LexicalFormNames", {{u"SyntacticCategory", COleVariant(short(category))},
                                        {u"FormName", COleVariant(name)}, {u"FieldName", COleVariant(name)}});
    }
    // Ticks the rows with these texts by a click on their tick cells.
    static void Tick(Dlg& d, const Texts& texts)
    {
        // The texts are read once before the first click, so the row numbers hold as long as
        // clicking does not reorder the grid.
        const Texts shown = Column(d, 1);
        for (const CString& text : texts) {
            // Takes the first row with that text. A text that is not in the list stops the helper,
            // as there would be no row to click.
            const auto at = std::find(shown.begin(), shown.end(), text);
            ASSERT_NE(at, shown.end()) << text.ToUtf8();
            CGridDriver(d.m_grid).Click(static_cast<long>(at - shown.begin()), 0);
        }
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
};

// One row of the table below. `add` gives the caption of the add button, and `cancel` and `ok` say
// whether those buttons are to be seen.
struct ModeCase {
    int mode;
    int category;
    const char16_t* caption;
    const char16_t* heading;
    const char16_t* add;  // nullptr: hidden
    bool cancel;
    bool ok;
};

TEST_F(PickerTest, EachModeHasItsCaptionHeadingAndButtons)
{
    // Mode 25 is listed twice because its caption changes with the category: Conjunctions for 6
    // and Particles for 9. Mode 23 is the entry without an OK button.
    const ModeCase cases[] = {
        {1, 1, u"Edit Domain Names", u"Domain Names", u"Add a Domain", false, true},
        {2, 1, u"Select one or more Domain Names", u"Domain Names", u"Add a Domain", false, true},
        {3, 1, u"Select a Domain Name", u"Domain Names", u"Add a Domain", false, true},
        {4, 0, u"Select one or more Grammar Topics", u"Grammar Topics", u"Add Grammar Topic", true, true},
        {6, 1, u"Select the items you want exported", u"Lexical Items", nullptr, true, true},
        {8, 0, u"Tense, Aspect, Mood Features", u"Included Features", nullptr, true, true},
        {11, 0, u"Speech Styles Features", u"Included Features", nullptr, true, true},
        {12, 1, u"Select Values to remove from the Collapsing Rule", u"Feature Values", nullptr, true, true},
        {13, 1, u"Select the Categories to Display", u"General Categories", nullptr, true, true},
        {14, 0, u"Select a Grammatical Relation", u"Grammatical Relations", nullptr, true, true},
        {15, 0, u"Select a Surface Realization value", u"Surface Realization", nullptr, true, true},
        {16, 0, u"Select a Target Tense & Form value", u"Target Tense & Form", nullptr, true, true},
        {17, 0, u"Select the tables you want to import into this rule", u"Table Name", u"Select All Tables", true,
            true},
        {18, 1, u"Select the feature you want to add this value to", u"Features", u"Add Feature", true, true},
        {20, 2, u"Select the Form you want to copy this rule to", u"Lexical Forms", nullptr, true, true},
        {21, 2, u"Select the forms you want exported", u"Verb Forms", nullptr, true, true},
        {22, 0, u"Select the Residue Topics", u"Residue Topics", u"Add a Topic", true, true},
        {23, 2, u"Group Names for Verb Lexical Forms", u"Group Names", u"Add a Group Name", true, false},
        {24, 5, u"Group Names for Adverb Lexical Forms", u"Group Names", nullptr, true, true},
        {25, 6, u"Select the Parts of Speech that are Conjunctions", u"Lexicon's Syntactic Categories", nullptr, true,
            true},
        {25, 9, u"Select the Parts of Speech that are Particles", u"Lexicon's Syntactic Categories", nullptr, true,
            true},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        Dlg dlg;
        dlg.Category = c.category;
        Run(dlg, c.mode, [&](Dlg& d) {
            EXPECT_EQ(Caption(d), c.caption);
            EXPECT_EQ(d.m_grid.GetColumns().GetItem(1).GetHeading(), c.heading);
            EXPECT_EQ(d.m_add.IsWindowVisible(), c.add != nullptr);
            // The caption is compared just when the button should be there, as a hidden one has no
            // expected text.
            if (c.add) {
                EXPECT_EQ(Caption(d.m_add), c.add);
            }
            EXPECT_EQ(d.m_cancel.IsWindowVisible(), c.cancel);
            EXPECT_EQ(d.m_ok.IsWindowVisible(), c.ok);
            // With no OK button in mode 23, the Cancel button serves to close the dialog and is
            // labelled accordingly.
            if (c.mode == 23) {
                EXPECT_EQ(Caption(d.m_cancel), u"Close");
            }
            // Ends the dialog with a button the mode really shows: Cancel where there is one,
            // otherwise OK.
            CTestScript::Click(d, c.cancel ? IDCANCEL : IDOK);
        });
    }
}

// `tick` lists the rows in the order they are clicked, and `result` is the Selection expected
// after OK.
struct ResultCase {
    int mode;
    Texts tick;
    const char16_t* result;
};

// The clicks are often made against the row order, to show that the result does not follow them.
// In mode 12 Plural is clicked before Singular, and the result is still "Singular|Plural".
TEST_F(PickerTest, TickedRowsGiveEachModeFamilyItsResult)
{
    doc.SetSemanticDomainNames(1, u"Kin|Body|Animals");
    // Added before Number, so that Number becomes the second feature of category 1, which
    // FeatureIndex 2 refers to below.
    AddSourceFeature(1, u"Surface Realization", u"Noun/N|Pronoun/P|Zero/Z|");
    AddSourceFeature(2, u"Target Tense & Form", u"Past/P|Future/F|");
    AddSourceFeature(101, u"Grammatical Relation", u"Subject/S|Object/O|Oblique/B|");
    AddSourceFeature(1, u"Number", u"Singular/S|Plural/P|");
    AddForm(2, u"Past");
    AddForm(2, u"Plural");
    // Mode 21 answers in digits, not names: of its rows Past and Plural the second is ticked,
    // which gives 01.
    const ResultCase cases[] = {
        {2, {u"Kin", u"Animals"}, u"Animals|Kin"},  // rows are sorted
        {3, {u"Kin", u"Animals"}, u"Animals"},      // one tick at a time
        {12, {u"Plural", u"Singular"}, u"Singular|Plural"},
        {14, {u"Object", u"Subject"}, u"Subject"},
        {15, {u"Zero", u"Noun"}, u"Zero"},          // the lowest of several
        {16, {u"Future", u"Past"}, u"Future"},
        {17, {u"Verbs"}, u"Verbs"},
        {20, {u"Plural", u"Past"}, u"Past"},
        {21, {u"Plural"}, u"01"},
        {25, {u"pro", u"n"}, u"n|pro"},
        {2, {}, u""},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.mode);
        Dlg dlg;
        // Mode 20 needs category 2, where the two forms were added. The other cases use category
        // 1.
        dlg.Category = c.mode == 12 ? 1 : c.mode == 20 ? 2 : 1;
        dlg.FeatureIndex = 2;  // mode 12: "Number", the second noun feature
        if (c.mode == 17)
            dlg.Selection = u"Nouns|Verbs|";
        if (c.mode == 21)
            dlg.Selection = u"Past|Plural";
        // Mode 25 takes its rows from these lines. The text is set for every case, whatever the
        // mode.
        dlg.ItemList = u"n\r\nv\r\npro";
        EXPECT_EQ(Run(dlg, c.mode,
                      [&](Dlg& d) {
                          Tick(d, c.tick);
                          CTestScript::Click(d, IDOK);
                      }),
            IDOK);
        // Read from the dialog object after DoModal has returned, which is how a caller gets the
        // result.
        EXPECT_EQ(dlg.Selection, c.result);
    }
}

// Leaves the ticks as they are on opening and changes the check box alone, so the result shows the
// starting state.
TEST_F(PickerTest, ExportFieldsStartWithTheFirstThreeTickedAndKeepTheBlankLineChoice)
{
    AddForm(1, u"Plural");
    AddForm(1, u"Dual");
    Dlg dlg;
    dlg.Category = 1;
    Run(dlg, 6, [](Dlg& d) {
        // Nine rows are seven fixed fields and the two forms added above.
        EXPECT_EQ(Column(d, 1).size(), 9u);
        // Dual was added after Plural and is the last row, so the forms keep their stored order
        // and are not sorted by name.
        EXPECT_EQ(Column(d, 1)[8], u"Dual");
        EXPECT_TRUE(d.GetDlgItem(IDC_PICKER_BLANK_LINE)->IsWindowVisible());
        CTestScript::SetCheck(d, IDC_PICKER_BLANK_LINE, false);
        CTestScript::Click(d, IDOK);
    });
    // One digit per row: the first three ticked, then six that are not.
    EXPECT_EQ(dlg.Selection, u"111000000");
    EXPECT_FALSE(dlg.BlankLineBetweenEntries);
}

// The numbers stay with their topics while the rows are sorted by name. 3 and 7 tick Questions and
// Negation, and since Negation comes first in the list the result is 7|3.
TEST_F(PickerTest, GrammarTopicsStartTickedFromTheNumbersAndReturnNumbersInRowOrder)
{
    doc.SetRuleTopics(u"Questions/3|Clauses/1|Negation/7|Adjectives/4|");
    Dlg dlg;
    dlg.Selection = u"3|7";
    Run(dlg, 4, [](Dlg& d) {
        EXPECT_EQ(Column(d, 1), (Texts{u"Adjectives", u"Clauses", u"Negation", u"Questions"}));
        EXPECT_EQ(Column(d, 0), (Texts{u"0", u"0", u"1", u"1"}));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.Selection, u"7|3");
}

// The ids are looked up from the document, so the test does not depend on how they are given out.
TEST_F(PickerTest, ResidueTopicsReturnTheirIdsJoinedByCommas)
{
    for (LPCTSTR name : {u"Idiom", u"Name", u"Quote"})
        doc.AddResidueTopicName(name);
    Dlg dlg;
    Run(dlg, 22, [](Dlg& d) {
        EXPECT_EQ(Column(d, 1), (Texts{u"Idiom", u"Name", u"Quote"}));
        Tick(d, {u"Idiom", u"Quote"});
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.Selection, doc.FindResidueTopic(u"Idiom") + u"," + doc.FindResidueTopic(u"Quote"));
}

// A group holds one digit per feature of its category, and carets separate the groups.
TEST_F(PickerTest, VerbFeaturesComeInCaretGroupsWithAnEmptyGroupForACategoryWithoutFeatures)
{
    AddSourceFeature(2, u"Tense");
    AddSourceFeature(2, u"Aspect");
    AddSourceFeature(105, u"Mood");
    AddSourceFeature(105, u"Spare 1");
    // Reads as Tense on and Aspect off, an empty group, then Mood on. The last group has no digit
    // for Spare 1, which therefore starts unticked.
    ASSERT_TRUE(doc.SetIncludedFeatures(0, u"10^^1"));
    Dlg dlg;
    Run(dlg, 8, [](Dlg& d) {
        EXPECT_EQ(Column(d, 1), (Texts{u"Verb - Tense", u"Verb - Aspect", u"Clause - Mood", u"Clause - Spare 1"}));
        EXPECT_EQ(Column(d, 0), (Texts{u"1", u"0", u"1", u"0"}));
        // The spare feature keeps its place in the list but its row is squeezed to height 1.
        EXPECT_EQ(d.m_grid.GetRows().GetItem(3).GetHeight(), 1.0f);
        Tick(d, {u"Verb - Aspect"});
        CTestScript::Click(d, IDOK);
    });
    // Ticking Aspect turns 10 into 11. The last group is now written in full, with a 0 for Spare
    // 1, and the empty group in the middle is kept.
    EXPECT_EQ(dlg.Selection, u"11^^10");
}

// A spare row still counts in the row numbers but takes no space, so the rows around it have to
// meet without a gap.
TEST_F(PickerTest, TheSpareFeaturesRowsShowNothingAndAClickThereTicksTheNextRow)
{
    AddSourceFeature(2, u"Tense");
    AddSourceFeature(2, u"Spare 1");
    AddSourceFeature(2, u"Aspect");
    AddSourceFeature(105, u"Mood");
    for (int mode : {8, 11}) {
        Dlg dlg;
        Run(dlg, mode, [&](Dlg& d) {
            ASSERT_EQ(Column(d, 1), (Texts{u"Verb - Tense", u"Verb - Spare 1", u"Verb - Aspect", u"Clause - Mood"}));
            CDatatblCells cells = d.m_grid.GetCells();
            float l = 0, t = 0, r = 0, b = 0, above = 0, below = 0;
            // The grid reports no rectangle for a row that is not drawn.
            EXPECT_FALSE(cells.GetItem(1, 1).GetRect(0, &l, &t, &r, &b));
            // `above` receives the bottom edge of row 0, and `below`, in the next call, the top
            // edge of row 2.
            ASSERT_TRUE(cells.GetItem(0, 0).GetRect(0, &l, &t, &r, &above));
            ASSERT_TRUE(cells.GetItem(2, 0).GetRect(0, &l, &below, &r, &b));
            EXPECT_FLOAT_EQ(below, above) << "Aspect follows Tense";
            short part = 0;
            long row = -1, column = -1;
            // Tests the point exactly on the shared edge. It must belong to row 2 and not to the
            // hidden row 1.
            cells.HitTest((l + r) / 2, above, &part, &row, &column);
            EXPECT_EQ(row, 2);
            QApplication::processEvents();
            CString shot;
            // The mode is part of the file name, so the second pass does not overwrite the first
            // picture.
            shot.Format(u"/shared/list-picker-verb-features-%d.png", mode);
            EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + shot));
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// The limit lies between 21 and 22 rows. Up to there the name column is 30 wider: 278 against 248
// in mode 17, and 313 against 283 in mode 1.
TEST_F(PickerTest, ColumnWidthGrowsForShortLists)
{
    struct WidthCase {
        int mode;
        int rows;
        float width;
    };
    for (const WidthCase c : {WidthCase{17, 21, 278}, WidthCase{17, 22, 248}, WidthCase{1, 21, 313},
             WidthCase{1, 22, 283}}) {
        CString names;
        // Numbering from 100 gives names of equal length, which sort in the order they were made.
        // The bar after the last name does not add a row.
        for (int i = 0; i < c.rows; ++i)
            names += CString(u"T") + CString::FromUtf8(std::to_string(100 + i)) + u"|";
        // Mode 1 reads its names from the document, while mode 17 takes them from Selection.
        if (c.mode == 1)
            doc.SetSemanticDomainNames(1, names);
        Dlg dlg;
        dlg.Category = 1;
        dlg.Selection = names;
        Run(dlg, c.mode, [&](Dlg& d) {
            EXPECT_EQ(d.m_grid.GetRows().GetCount(), c.rows);
            EXPECT_EQ(d.m_grid.GetColumns().GetItem(1).GetWidth(), c.width) << c.mode << " " << c.rows;
            if (c.mode == 1) {
                EXPECT_EQ(d.m_grid.GetColumns().GetItem(0).GetWidth(), 1.0f);
            }
            // Mode 1 has no Cancel button, so it is closed with OK.
            CTestScript::Click(d, c.mode == 1 ? IDOK : IDCANCEL);
        });
    }
}

// A delta of 120 moves one row and 240 moves ten. 360 moves forty where that fits, otherwise
// twenty, otherwise to the end of the list.
TEST_F(PickerTest, TheWheelMovesTheFirstVisibleRowByStepsAndStopsAtTheEnds)
{
    CString names;
    // Sixty names give rows 0 to 59, so 59 is the furthest the wheel can go.
    for (int i = 0; i < 60; ++i)
        names += CString(u"T") + CString::FromUtf8(std::to_string(100 + i)) + u"|";
    Dlg dlg;
    dlg.Selection = names;
    Run(dlg, 17, [](Dlg& d) {
        CDatatblRows rows = d.m_grid.GetRows();
        // A negative delta moves down the list and a positive one up.
        struct Step {
            long from;
            short delta;
            long to;
        };
        // Example for 360: from 5 it goes to 45, from 30 forty rows would pass the end so it goes
        // to 50, and from 50 even twenty would, so it stops at 59.
        for (const Step s : {Step{0, -120, 1}, Step{5, -240, 15}, Step{55, -240, 59}, Step{5, -360, 45},
                 Step{30, -360, 50}, Step{50, -360, 59}, Step{5, 120, 4}, Step{0, 120, 0}, Step{8, 240, 0},
                 Step{25, 240, 15}, Step{45, 360, 5}, Step{30, 360, 10}, Step{15, 360, 0}}) {
            // Every step sets its own starting row, so the steps do not depend on one another.
            rows.SetProp19(2, s.from);
            d.OnMouseWheel(0, s.delta, CPoint());
            EXPECT_EQ(rows.GetProp19(2), s.to) << s.from << " " << s.delta;
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(PickerTest, GrammarOptionsTickAllAndReturnFiveDigits)
{
    Dlg dlg;
    EXPECT_EQ(Run(dlg, 19,
                  [](Dlg& d) {
                      EXPECT_EQ(Caption(d), u"Select all the Grammar Options that apply to your language");
                      EXPECT_EQ(d.m_grid.GetColumns().GetItem(1).GetHeading(), u"Grammar Options");
                      EXPECT_EQ(Column(d, 1).size(), 5u);
                      EXPECT_EQ(Column(d, 1)[1], u"Questions are marked with a '?'");
                      EXPECT_TRUE(d.m_cancel.IsWindowVisible());
                      EXPECT_EQ(Caption(d.m_add), u"Select All Options");
                      CGridDriver(d.m_grid).Click(1, 0);
                      CGridDriver(d.m_grid).Click(3, 0);
                      CTestScript::Click(d, IDOK);
                  }),
        IDOK);
    // A digit for each of the five options, and rows 1 and 3 counted from 0 were ticked.
    EXPECT_EQ(dlg.Selection, u"01010");

    // A new dialog, so that its five ticks come from the button and not from the clicks above.
    Dlg all;
    Run(all, 19, [](Dlg& d) {
        CTestScript::Click(d, IDC_PICKER_ADD);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(all.Selection, u"11111");
}

// In mode 17 Selection is both the list of rows and the result. OK would replace it with the
// ticked name, so Cancel has to put the whole list back.
TEST_F(PickerTest, CancelGivesBackTheSelectionPassedIn)
{
    Dlg dlg;
    dlg.Selection = u"Nouns|Verbs";
    EXPECT_EQ(Run(dlg, 17,
                  [](Dlg& d) {
                      EXPECT_EQ(Column(d, 1), (Texts{u"Nouns", u"Verbs"}));
                      CGridDriver(d.m_grid).Click(0, 0);
                      CTestScript::Click(d, IDCANCEL);
                  }),
        IDCANCEL);
    EXPECT_EQ(dlg.Selection, u"Nouns|Verbs");
}

// A window that records what the modeless picker posts to it.
class CPickerOwner : public CWnd {
public:
    // Keeps the values in the order they arrive, which is what the test compares.
    std::vector<WPARAM> posted;
    LRESULT OnPickerClosed(WPARAM wParam, LPARAM)
    {
        posted.push_back(wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Routes the picker's message, WM_USER + 38, to the handler. The number has to match the one the
// dialog posts.
BEGIN_MESSAGE_MAP(CPickerOwner, CWnd)
    ON_MESSAGE(WM_USER + 38, &CPickerOwner::OnPickerClosed)
END_MESSAGE_MAP()

TEST_F(PickerTest, ModelessOkAndCancelPostToTheOwnerAndLeaveTheWindowOpen)
{
    CPickerOwner owner;
    ASSERT_TRUE(owner.Create(nullptr, u"owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    // Created with new and passed TRUE to make it modeless. The test owns the object and deletes
    // it itself.
    auto* dlg = new Dlg(&owner, TRUE);
    dlg->Document = &doc;
    dlg->Mode = 19;
    ASSERT_TRUE(dlg->Create());
    CGridDriver(dlg->m_grid).Click(4, 0);
    CTestScript::Click(*dlg, IDOK);
    CTestScript::Click(*dlg, IDCANCEL);
    // The messages are posted, not sent, so they reach the owner only once the queue is processed.
    QApplication::processEvents();
    // The values are the ids of the buttons, IDOK being 1 and IDCANCEL 2, in the order they were
    // clicked.
    EXPECT_EQ(owner.posted, (std::vector<WPARAM>{1, 2}));
    EXPECT_TRUE(dlg->GetSafeHwnd() != nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    // The picker's window goes first, then its object, and the owner last, so the picker does not
    // outlive the window it posts to.
    dlg->DestroyWindow();
    delete dlg;
    owner.DestroyWindow();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
