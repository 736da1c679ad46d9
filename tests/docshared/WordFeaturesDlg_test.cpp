// The feature-value picker: the modes (which columns, which levels, the
// shape of the returned text), a value picked at each level, the mark
// clicks, the constituent list of a new phrase constituent, hover help over
// values and headings, and the comment box with Alt switching its font.
#include "docshared/WordFeaturesDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <functional>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/grid/DataGridQt.h"
#include "platform/testing.h"
#include "shared/PhraseTypeDlg.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CWordFeaturesDlg;
using Texts = std::vector<CString>;

// The back colour of the mark cell beside an excluded value.
constexpr COLORREF kRed = RGB(255, 0, 0);
// Set on the document in SetUp. It differs from the white, grey and red that the tests also look
// for, so a cell in this colour can only be showing a value the user added.
constexpr COLORREF kUsers = RGB(10, 200, 30);

// Each test gets its own program folder, script and document. In the grid a feature takes two
// columns, an even one for the mark and the odd one after it for the value names: for nouns,
// Number is 0 and 1, Person 2 and 3, Case 4 and 5, Verb Time 6 and 7. In a feature text each
// feature ends with a comma, and "^" parts the word, phrase and clause levels.
class WordFeaturesDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sample is copied under the name Test.mdb to go with the language and the database
        // name "Test" used below. Being a copy, it can be changed freely by a test.
        folder.CopyBuilt("Sample.mdb", "Test.mdb");
        folder.CopyBuilt("Ontology.mdb");
        doc.CurrentLanguage = u"Test";
        doc.FontName = u"SIL Ulysses";
        ASSERT_TRUE(doc.SetUsersFeatureValuesColor(kUsers));
        // The source features are the test's own, not the reference's.
        ASSERT_TRUE(doc.OpenDatabase(u"Test"));
        doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Features_Source");
        // Nouns: two source features (Dual added by the user), one target
        // feature with a comment, and a copy of the verbs' Time.
        Source(1, u"Number", u"Singular/S|Plural/P|Dual/D|", u"Singular/S|Plural/P|",
               u"one <BLD>dog<>|two dogs|");
        // A value is stored as name, "/" and code, and the code is what a feature text holds:
        // "S,2," means Singular and Second. Number above lists Dual among its values but not among
        // the original ones, and that difference is what marks it as added by the user. It also
        // has two examples for three values.
        Source(1, u"Person", u"First/1|Second/2|Third/3|", u"First/1|Second/2|Third/3|", u"");
        // The font numbers are the first and last character of a run in the target font, counted
        // from 1. In "  Case of λόγος" the Greek word is characters 11 to 15.
        Target(1, u"Case", u"Nominative/n|Accusative/a|", u"  Case of λόγος", u"11,15");
        Source(101, u"Definiteness", u"Definite/D|Indefinite/I|", u"Definite/D|Indefinite/I|", u"the house|a house|");
        Source(105, u"Illocutionary Force", u"Declarative/d|Interrogative/i|", u"Declarative/d|Interrogative/i|", u"");
        // These seven follow Illocutionary Force, so the clause has eight features and Direct
        // Speech Style is the fourth. It alone has an example, which lets the hover test in mode
        // 31 see whether examples are counted from the right feature.
        for (const char16_t* name : {u"Topic", u"Salience", u"Direct Speech Style", u"Speaker", u"Listener", u"Register", u"Mood"})
            Source(105, name, u"Yes/y|No/n|", u"Yes/y|No/n|",
                   CString(name) == u"Direct Speech Style" ? u"he said|" : u"");
        Source(2, u"Time", u"Past/p|Present/r|Future/f|", u"Past/p|Present/r|Future/f|", u"");
        Source(102, u"Polarity", u"Affirmative/a|Negative/n|", u"Affirmative/a|Negative/n|", u"");
        Source(5, u"Kind", u"Spatial/s|Temporal/t|", u"Spatial/s|Temporal/t|", u"");
        // Gives the nouns a further feature, Verb Time, with the values of the verbs' Time. The
        // source feature, the new name and the width each end with "^", and the width of 130 is
        // checked again in the cell test.
        Add(u"Rules_FeatureCopying", {{u"SyntacticCategory", COleVariant(short(1))},
                                      {u"GroupName", COleVariant(u"Agreement")},
                                      {u"RulesName", COleVariant(u"time of the verb")},
                                      {u"Status", COleVariant(-1L)},
                                      {u"Comment", COleVariant(u"  Copied from the verb")},
                                      {u"SourceSyntacticCategory", COleVariant(short(2))},
                                      {u"SourceFeature", COleVariant(u"Time^")},
                                      {u"NewName", COleVariant(u"Verb Time^")},
                                      {u"ColumnWidth", COleVariant(u"130^")}});
        // The verbs' Future is folded into another value.
        Add(u"Rules_FeatureCollapsing", {{u"SyntacticCategory", COleVariant(short(2))},
                                         {u"FeatureName", COleVariant(u"Time")},
                                         {u"Rules", COleVariant(u"p>f,")}});
        // Phonetic features have no syntactic category, so mode 22, which shows them, is run with
        // category 0.
        Add(u"PhoneticFeatures", {{u"FeatureName", COleVariant(u"Voicing")},
                                  {u"FeatureValues", COleVariant(u"Voiced/v|Voiceless/l|")}});
    }

    // Adds one record to a table. It opens the database and the table anew on each call, so it
    // does not matter which recordset was current before, and a test can call it after SetUp. A
    // failed assertion ends this function but not its caller.
    void Add(const CString& table, std::vector<std::pair<LPCTSTR, COleVariant>> fields)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"Test") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->AddNew();
        for (const auto& [name, value] : fields)
            doc.CurrentRecordset->SetFieldValue(name, value);
        // AddNew only prepares a record in a buffer; without Update the fields set above would be
        // lost.
        doc.CurrentRecordset->Update();
    }
    // values and original are passed separately because a value that stands in the first and not
    // in the second counts as the user's own. Examples go by position, one "|"-ended item per
    // value, and may be fewer than the values.
    void Source(int category, LPCTSTR name, LPCTSTR values, LPCTSTR original, LPCTSTR examples)
    {
        Add(u"Features_Source", {{u"SyntacticCategory", COleVariant(short(category))},
                                 {u"FeatureName", COleVariant(name)},
                                 {u"FeatureValues", COleVariant(values)},
                                 {u"OriginalValues", COleVariant(original)},
                                 {u"FeatureExamples", COleVariant(examples)}});
    }
    // fonts holds the runs of the comment that are in the target font, as first and last positions
    // counted from 1.
    void Target(int category, LPCTSTR name, LPCTSTR values, LPCTSTR comment, LPCTSTR fonts)
    {
        Add(u"Features_Target", {{u"SyntacticCategory", COleVariant(short(category))},
                                 {u"FeatureName", COleVariant(name)},
                                 {u"FeatureValues", COleVariant(values)},
                                 {u"Comment", COleVariant(comment)},
                                 {u"CommentFonts", COleVariant(fonts)}});
    }

    // Runs the dialog in a mode; `person` acts on it once it is up.
    INT_PTR Run(Dlg& dlg, int mode, int category, const CString& given, const std::function<void(Dlg&)>& person)
    {
        // The fields must be set before DoModal, as the dialog starts from them. FeatureText goes
        // both ways: it brings the given choices in, and after OK the tests read the result from
        // it.
        dlg.Document = &doc;
        dlg.Mode = mode;
        dlg.Category = category;
        dlg.FeatureText = given;
        // DoModal returns when the dialog has ended, so the actions have to be registered
        // beforehand and run inside it. person must therefore close the dialog, by OK or Cancel.
        // Holding it by reference is sound because DoModal returns before Run does.
        script.OnDialogOnce<Dlg>([&](Dlg& d) {
            // Lets pending layout and paint events run first, since clicks and hovering go by the
            // place of a cell on the screen.
            QApplication::processEvents();
            person(d);
        });
        return dlg.DoModal();
    }

    // Members are destroyed in reverse order, so the document goes before the script and the
    // folder its database lies in. Keep doc last.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// Gives a cell's content as text. Mark cells read "1" for a chosen or excluded value and "0"
// otherwise, so a mark alone does not tell the two apart; Colour does.
CString Cell(Dlg& d, long row, long column)
{
    CString text;
    CDatatblValue(d.Grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}
// The back colour tells what the text cannot: red for an exclusion, grey for a choice, the users'
// colour for an added value.
COLORREF Colour(Dlg& d, long row, long column)
{
    return static_cast<COLORREF>(d.Grid.GetCells().GetItem(row, column).GetBackColor());
}
// The headings of the value columns.
Texts Headings(Dlg& d)
{
    Texts headings;
    // Value columns are the odd ones, so the loop starts at 1 and steps over the mark columns. A
    // grid without columns gives an empty list.
    for (long c = 1; c < d.Grid.GetColumns().GetCount(); c += 2)
        headings.push_back(d.Grid.GetColumns().GetItem(c).GetHeading());
    return headings;
}
CString Title(Dlg& d)
{
    CString title;
    d.GetDlgItemText(IDC_FEATURES_TITLE, title);
    return title;
}
bool Visible(Dlg& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }

// On a mark column a click chooses or excludes the value of that row. On a value column it takes
// the value's name as the item's name and leaves the choices alone.
void Click(Dlg& d, long row, long column, Qt::MouseButton button = Qt::LeftButton)
{
    CGridDriver(d.Grid).Click(row, column, button);
}

// The pointer moved to the middle of a cell of the grid.
void Hover(Dlg& d, long row, long column)
{
    float l = 0, t = 0, r = 0, b = 0;
    // GetRect fills the four edges only when it succeeds. On failure the assertion leaves this
    // helper but not the test, whose next check then sees the earlier state of the popup.
    ASSERT_TRUE(d.Grid.GetCells().GetItem(row, column).GetRect(0, &l, &t, &r, &b));
    QWidget* client = DataGridClient(*d.Grid.GetGrid());
    const QPointF at((l + r) / 2, (t + b) / 2);
    // No button is held, which makes this hovering and not a drag. sendEvent delivers at once, so
    // the popup can be checked right after the call.
    QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &move);
}

// The person drags the right edge of a column's heading by dx pixels.
void DragColumnEdge(Dlg& d, long column, int dx)
{
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(d.Grid.GetCells().GetItem(CDataGrid::HeadingRow, column).GetRect(0, &l, &t, &r, &b));
    QWidget* client = DataGridClient(*d.Grid.GetGrid());
    // held is the set of buttons down after the event: the left one for press and move, none for
    // the release that ends the drag.
    auto send = [client](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, client->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    };
    // One pixel inside the right edge, so that the press still falls within this column's heading.
    // The move shifts it by dx, and a negative dx narrows the column.
    const QPointF from(r - 1, (t + b) / 2);
    const QPointF to(r - 1 + dx, (t + b) / 2);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

CString PopupText(Dlg& d)
{
    CString text;
    d.HelpPopup.GetText(text, CP_UNICODE);
    return text;
}

// ---------------------------------------------------------------------------
// The modes.

TEST_F(WordFeaturesDlgTest, EachModeShowsItsColumnsAndLevelsAndShapesTheReturnedText)
{
    // One mode with what the dialog must show and return. OK is pressed without a click, so any
    // difference between given and returned comes from how the mode lays out its text.
    struct Case {
        int mode;
        int category;
        const char16_t* given;
        const char16_t* title;
        Texts headings;
        // Checked through the Clause button, which stands for the level buttons here; the Word
        // button has its own field because it can be hidden alone or carry another caption.
        bool levelButtons;
        const char16_t* word;  // the Word button's caption; nullptr: hidden
        bool nameBox;
        const char16_t* returned;  // after OK without a click
    };
    // The returned text is filled up to the columns shown: mode 19 has Number, Person and Case, so
    // "D," becomes "D,,,". Modes with levels add the "^" marks: mode 16 gives ",,,,^^", four empty
    // noun features and two empty levels. Modes 5, 6 and 18 take a text of one level and return it
    // in its place between the marks, so "S," in mode 5 becomes "^S,,,,^".
    const Case cases[] = {
        {1, 1, u"a,", u"Noun Features", {u"Case"}, false, nullptr, false, u"a,"},
        {3, 1, u"P,,n,,^D,^d,", u"Noun Features", {u"Number", u"Person", u"Case", u"Verb Time"}, true, u"Word", false,
         u"P,,n,,^D,^d,"},
        {5, 1, u"S,", u"Noun Features", {u"Number", u"Person", u"Case", u"Verb Time"}, false, nullptr, false,
         u"^S,,,,^"},
        {6, 105, u"d,", u"Clause Features",
         {u"Illocutionary Force", u"Topic", u"Salience", u"Direct Speech Style", u"Speaker", u"Listener", u"Register",
          u"Mood"},
         false, nullptr, false, u"^^d,,,,,,,,"},
        {7, 101, u"S,,^D,^i,", u"Noun Phrase Features", {u"Definiteness"}, true, nullptr, false, u"^D,^i,"},
        {9, 1, u"S,1,", u"Noun Features", {u"Number", u"Person"}, false, nullptr, false, u"S,1,"},
        {16, 1, u"", u"Noun Features", {u"Number", u"Person", u"Case", u"Verb Time"}, true, u"Word", true,
         u",,,,^^"},
        {17, 101, u"S,^D,^d,", u"Noun Phrase Features", {u"Definiteness"}, true, u"Head Word", true, u"S,^D,^d,"},
        {18, 1, u"", u"Noun Features", {u"Number", u"Person", u"Case", u"Verb Time"}, false, nullptr, true,
         u"^^,,,,"},
        {19, 1, u"D,", u"Noun Features", {u"Number", u"Person", u"Case"}, false, nullptr, false, u"D,,,"},
        {20, 101, u"I,", u"Noun Phrase Features", {u"Definiteness"}, false, nullptr, false, u"I,"},
        {22, 0, u"l,", u"Phonetic Features", {u"Voicing"}, false, nullptr, false, u"l,"},
        {23, 1, u"", u"Noun Features", {u"Number", u"Person", u"Case", u"Verb Time"}, false, nullptr, false,
         u",,,,^^"},
        {24, 1, u"", u"Noun Features", {u"Number", u"Person", u"Case"}, true, u"Word", false, u",,,^^"},
        {25, 1, u"", u"Noun Features", {u"Case"}, false, nullptr, true, u","},
        {26, 101, u"S,^I,^", u"Noun Phrase Features", {u"Definiteness"}, true, u"Head Word", false, u"S,^I,^"},
        {27, 1, u"", u"Noun Features", {u"Number", u"Person", u"Case"}, false, nullptr, false, u",,,"},
        {28, 2, u"f,", u"Verb Features", {u"Time"}, false, nullptr, false, u"f,"},
        {31, 105, u",y,", u"Clause Features", {u"Direct Speech Style", u"Speaker", u"Listener", u"Register", u"Mood"},
         false, nullptr, false, u",y,,,,"},
        {32, 2, u"p,", u"Verb Features", {u"Time"}, true, u"Word", true, u"p,^^"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        Dlg dlg;
        // Some modes refuse OK while the item has no name, as mode 16 does. A name given
        // beforehand lets each case end at the first OK.
        dlg.ItemName = u"row";
        EXPECT_EQ(Run(dlg, c.mode, c.category, c.given,
                      [&](Dlg& d) {
                          CString caption;
                          d.GetWindowText(caption);
                          EXPECT_EQ(caption, CString(u"Features"));
                          EXPECT_EQ(Title(d), CString(c.title));
                          EXPECT_EQ(Headings(d), c.headings);
                          EXPECT_EQ(Visible(d, IDC_FEATURES_CLAUSE), c.levelButtons);
                          EXPECT_EQ(Visible(d, IDC_FEATURES_WORD), c.word != nullptr);
                          CString word;
                          d.GetDlgItemText(IDC_FEATURES_WORD, word);
                          // A hidden button may carry any caption, so the caption counts only
                          // where the button is expected to show.
                          if (c.word) {
                              EXPECT_EQ(word, CString(c.word));
                          }
                          EXPECT_EQ(Visible(d, IDC_FEATURES_NAME), c.nameBox);
                          EXPECT_FALSE(Visible(d, IDC_FEATURES_COMMENT));
                          EXPECT_FALSE(Visible(d, IDC_FEATURES_FEATURE_SET));
                          CTestScript::Click(d, IDOK);
                      }),
                  IDOK);
        EXPECT_EQ(dlg.FeatureText, CString(c.returned));
    }
    // No mode may have asked or refused anything on its way through OK.
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(WordFeaturesDlgTest, CellsShowWhichValuesAreChosenAndWhereTheyCameFrom)
{
    Dlg dlg;
    // Both options add rows below a feature's own values. Number has three values, so its Alpha is
    // in row 3.
    dlg.OfferAlpha = TRUE;
    dlg.OfferSourceNotAvailable = TRUE;
    // The text sets one feature for each kind of mark: Dual chosen, First and Third excluded by
    // "!", Accusative chosen, and "-" for Source Not Available. Mode 5 returns it unchanged
    // between two "^".
    Run(dlg, 1 + 4, 1, u"D,!1!3,a,-,", [&](Dlg& d) {
        // Number: the value the user added shows in the users' colour.
        EXPECT_EQ(Cell(d, 0, 1), CString(u"Singular"));
        EXPECT_EQ(Colour(d, 0, 1), RGB(255, 255, 255));
        // Dual is in the feature's values but not in its original values, hence the users' colour.
        // Alpha below it is in neither list and still stays white, as the dialog offers it itself.
        EXPECT_EQ(Cell(d, 2, 1), CString(u"Dual"));
        EXPECT_EQ(Colour(d, 2, 1), kUsers);
        EXPECT_EQ(Cell(d, 3, 1), CString(u"Alpha"));
        EXPECT_EQ(Colour(d, 3, 1), RGB(255, 255, 255));
        EXPECT_EQ(Cell(d, 2, 0), CString(u"1"));
        EXPECT_EQ(Cell(d, 0, 0), CString(u"0"));
        // Person: two exclusions, red.
        EXPECT_EQ(Cell(d, 0, 2), CString(u"1"));
        EXPECT_EQ(Colour(d, 0, 2), kRed);
        EXPECT_EQ(Cell(d, 1, 2), CString(u"0"));
        EXPECT_EQ(Colour(d, 2, 2), kRed);
        // The target feature and the copied feature have colours of their own;
        // Future is folded away, "Source Not Available" is offered.
        EXPECT_EQ(Colour(d, 0, 5), RGB(254, 254, 224));
        EXPECT_EQ(Colour(d, 0, 7), RGB(217, 253, 255));
        // Reads the column to the last row of the grid. The exact match also shows that there are
        // four rows, so Source Not Available does not appear below Number's Alpha, which already
        // fills row 3.
        Texts copied;
        for (long r = 0; r < d.Grid.GetRows().GetCount(); ++r)
            copied.push_back(Cell(d, r, 7));
        EXPECT_EQ(copied, (Texts{u"Past", u"Present", u"Alpha", u"Source Not Available"}));
        // Row 3 is Source Not Available, the value "-" in the given text stands for. With Future
        // folded away it follows Past, Present and Alpha.
        EXPECT_EQ(Cell(d, 3, 6), CString(u"1"));
        // The copy takes the width its rule stores; mark columns are narrow.
        EXPECT_EQ(d.Grid.GetColumns().GetItem(7).GetWidth(), 130.0f);
        EXPECT_EQ(d.Grid.GetColumns().GetItem(6).GetWidth(), 20.0f);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.FeatureText, CString(u"^D,!1!3,a,-,^"));
}

TEST_F(WordFeaturesDlgTest, HiddenFeaturesAndColumnWidthsComeFromTheProject)
{
    // Hiding is a setting of the project, not of the dialog. Mode 9 follows it and mode 28 shows
    // the feature all the same, so the same start is run in both.
    doc.SetSourceFeatureHidden(1, u"Person", TRUE);
    for (int mode : {9, 28}) {
        Dlg dlg;
        Run(dlg, mode, 1, u"S,2,", [&](Dlg& d) {
            const bool hidden = mode == 9;
            // A hidden feature keeps its two columns at width 0, so the numbers of the columns
            // behind it do not shift.
            EXPECT_EQ(d.Grid.GetColumns().GetItem(2).GetWidth(), hidden ? 0.0f : 20.0f);
            EXPECT_EQ(d.Grid.GetColumns().GetItem(3).GetWidth(), hidden ? 0.0f : 120.0f);
            EXPECT_EQ(Cell(d, 0, 3), hidden ? CString() : CString(u"First"));
            CTestScript::Click(d, IDOK);
        });
        // In mode 9 the choice of the hidden Person is lost on OK, and "S,2," comes back as "S,,".
        // In mode 28 it survives.
        EXPECT_EQ(dlg.FeatureText, CString(mode == 9 ? u"S,," : u"S,2,")) << mode;
    }

    // A value column the person widens keeps its width in the project; a
    // mark column goes back to its own.
    Dlg dlg;
    Run(dlg, 19, 1, u"", [&](Dlg& d) {
        DragColumnEdge(d, 1, 40);
        DragColumnEdge(d, 5, -30);
        DragColumnEdge(d, 0, 25);
        EXPECT_EQ(d.Grid.GetColumns().GetItem(0).GetWidth(), 20.0f);
        // Cancel is deliberate: a changed width is stored when the column is dragged and does not
        // wait for OK. Number's 160 below is a value column's usual 120 and the 40 dragged.
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(doc.GetFeatureColumnWidth(1, u"Number", u""), 160);
    EXPECT_EQ(doc.GetColumnWidth(1, 3, u"Case"), 120);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(WordFeaturesDlgTest, TheFeatureSetButtonOpensTheEditorAndShowsItsChanges)
{
    // Stands in for the feature set editor and changes the project as a person would there: Number
    // gets a fourth value, Trial, with the code T.
    CScriptedOpener featureSet(OpenerWindow::FeatureSet, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.In.doc->SetFeatureValues(1, u"Number", u"Singular/S|Plural/P|Dual/D|Trial/T|", FALSE);
        return IDOK;
    });
    Dlg dlg;
    dlg.ShowFeatureSet = TRUE;
    // The given "T" belongs to no value yet, so row 3 starts empty. After the editor closes, the
    // dialog must read the values again and keep the choice, which then finds Trial and marks it.
    Run(dlg, 9, 1, u"T,", [&](Dlg& d) {
        EXPECT_EQ(Cell(d, 3, 1), CString());
        CTestScript::Click(d, IDC_FEATURES_FEATURE_SET);
        EXPECT_EQ(Cell(d, 3, 1), CString(u"Trial"));
        EXPECT_EQ(Cell(d, 3, 0), CString(u"1"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(featureSet.Calls.size(), 1u);
    EXPECT_EQ(dlg.FeatureText, CString(u"T,,"));
}

// ---------------------------------------------------------------------------
// Picking values.

TEST_F(WordFeaturesDlgTest, AValuePickedAtEachLevelComesBackInItsPlace)
{
    // Goes through all three levels and back, to show that each level keeps its own choices while
    // the one grid is filled anew. The result holds "P,,,," for four noun features, "^I," for the
    // phrase and "^d" with eight commas for the clause.
    Dlg dlg;
    EXPECT_EQ(Run(dlg, 3, 1, u"",
                  [&](Dlg& d) {
                      Click(d, 1, 0);  // Plural
                      CTestScript::Click(d, IDC_FEATURES_PHRASE);
                      EXPECT_EQ(Title(d), CString(u"Noun Phrase Features"));
                      Click(d, 1, 0);  // Indefinite
                      CTestScript::Click(d, IDC_FEATURES_CLAUSE);
                      EXPECT_EQ(Title(d), CString(u"Clause Features"));
                      Click(d, 0, 0);  // Declarative
                      // Back at the word, its choice is still marked.
                      CTestScript::Click(d, IDC_FEATURES_WORD);
                      EXPECT_EQ(Cell(d, 1, 0), CString(u"1"));
                      CTestScript::Click(d, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(dlg.FeatureText, CString(u"P,,,,^I,^d,,,,,,,,"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(WordFeaturesDlgTest, MarkClicksChooseExcludeAndRefuseEmptyRows)
{
    Dlg dlg;
    // Mode 9 shows Number in columns 0 and 1 and Person in 2 and 3. ReadChoices gives the state of
    // the grid in the midst of the dialog, in the same form as the final text.
    Run(dlg, 9, 1, u"S,", [&](Dlg& d) {
        // One value per column: the second click leaves only the second.
        Click(d, 1, 0);
        EXPECT_EQ(Cell(d, 0, 0), CString(u"0"));
        EXPECT_EQ(Cell(d, 1, 0), CString(u"1"));
        EXPECT_EQ(Colour(d, 1, 0), RGB(192, 192, 192));
        // A right click turns a chosen value into an exclusion and clears the
        // plain choices; more exclusions may join it.
        Click(d, 1, 0, Qt::RightButton);
        Click(d, 2, 0, Qt::RightButton);
        EXPECT_EQ(d.ReadChoices(), CString(u"!P!D,,"));
        // The middle button is no right click: it excludes nothing.
        Click(d, 0, 0, Qt::MiddleButton);
        EXPECT_EQ(d.ReadChoices(), CString(u"!P!D,,"));
        // A left click on any value of the column removes the exclusions.
        Click(d, 0, 0);
        EXPECT_EQ(d.ReadChoices(), CString(u"S,,"));
        // Person's third value.
        Click(d, 2, 2);
        // The click on Person's third value was in the row of Dual, so this checks that it left
        // Number's mark in that row alone.
        EXPECT_EQ(Cell(d, 2, 0), CString(u"0"));
        EXPECT_EQ(script.MessageTexts(), Texts{});
        EXPECT_EQ(d.Grid.GetRows().GetCount(), 3);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.FeatureText, CString(u"S,3,"));
    // A value cell's name serves as the item's name.
    Dlg several;
    // With several values allowed, a second click adds to the first, and the codes are joined
    // without a separator: Singular and Dual give "SD". The click on the name Second marks nothing
    // in Person; it only sets the item's name.
    several.AllowSeveralValues = TRUE;
    Run(several, 9, 1, u"", [&](Dlg& d) {
        Click(d, 0, 0);
        Click(d, 2, 0);
        Click(d, 1, 3);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(several.FeatureText, CString(u"SD,,"));
    EXPECT_EQ(several.ItemName, CString(u"Second"));
}

TEST_F(WordFeaturesDlgTest, AClickOnTheMarkOfARowWithoutAValueIsRefused)
{
    // Gender has one value while Number and Person have three, so the grid has three rows and
    // Gender's rows 1 and 2 are empty. As the third source feature it has its marks in column 4.
    Source(1, u"Gender", u"Male/m|", u"Male/m|", u"");
    // One answer for the left click and one for the right click, queued before the dialog opens
    // because each message box waits for its answer inside the click.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    Dlg dlg;
    Run(dlg, 9, 1, u"", [&](Dlg& d) {
        Click(d, 2, 4);
        EXPECT_EQ(Cell(d, 2, 4), CString(u"0"));
        Click(d, 2, 4, Qt::RightButton);
        EXPECT_EQ(Colour(d, 2, 4), RGB(255, 255, 255));
        CTestScript::Click(d, IDOK);
    });
    const CString refusal = u"You inadvertently selected a cell that has no value.  Please select the cell that you intended.";
    EXPECT_EQ(script.MessageTexts(), (Texts{refusal, refusal}));
    EXPECT_EQ(dlg.FeatureText, CString(u",,,"));
}

TEST_F(WordFeaturesDlgTest, APhraseOfAnAdpositionTakesThePhraseTypeChosen)
{
    // An adposition does not fix the type of its phrase, so the dialog asks. 102 is a verb phrase
    // and 100 means none. The type is written before the phrase's features: "^102n,^" is a verb
    // phrase with Negative, and "^100^" has no features at all.
    for (int code : {102, 100}) {
        Dlg dlg;
        // Registered before Run because the type dialog opens inside the click on the Phrase
        // button, while the picker is still up.
        script.OnDialogOnce<CPhraseTypeDlg>([code](CPhraseTypeDlg& p) {
            CTestScript::Click(p, code == 102 ? IDC_VERB_PHRASE : IDC_NO_PHRASE);
            CTestScript::Click(p, IDOK);
        });
        Run(dlg, 3, 5, u"", [&](Dlg& d) {
            CTestScript::Click(d, IDC_FEATURES_PHRASE);
            if (code == 102)
                Click(d, 1, 0);  // Negative
            else
                EXPECT_EQ(d.Grid.GetColumns().GetCount(), 0);
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(dlg.FeatureText, CString(code == 102 ? u",^102n,^" : u",^100^"));
    }
}

TEST_F(WordFeaturesDlgTest, AWordWithoutAPhraseOfItsOwnHasNoPhraseLevel)
{
    Dlg dlg;
    Run(dlg, 3, 8, u"x,^y,^", [&](Dlg& d) {
        EXPECT_FALSE(d.GetDlgItem(IDC_FEATURES_PHRASE)->IsWindowEnabled());
        CTestScript::Click(d, IDOK);
    });
    // Particles have no features here: the word level is empty, the phrase kept.
    EXPECT_EQ(dlg.FeatureText, CString(u"^y,^"));
}

TEST_F(WordFeaturesDlgTest, HeadWordAndPhraseOfAPhraseConstituent)
{
    // Mode 14: the head word and the phrase travel as head "*" phrase.
    const struct {
        const char16_t* given;
        const char16_t* returned;
    } cases[] = {{u"P,3,,,*I,", u"P,3,,,*I,"}, {u"I,", u"*I,"}};
    // The dialog opens on the phrase, so row 1 is Indefinite even though the text begins with the
    // head word's choices. A text without "*" is read as the phrase alone: "I," comes back as
    // "*I,", with nothing before the star.
    for (const auto& c : cases) {
        Dlg dlg;
        dlg.ItemName = u"NP";
        Run(dlg, 14, 101, c.given, [&](Dlg& d) {
            EXPECT_EQ(Title(d), CString(u"Noun Phrase Features"));
            EXPECT_EQ(Cell(d, 1, 0), CString(u"1"));
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(dlg.FeatureText, CString(c.returned));
    }
    // Visiting the head word and choosing there.
    Dlg dlg;
    dlg.ItemName = u"NP";
    // Once the head word has been visited it is written with all its four features, so the result
    // is "S,,,,*D,". The phrase's "D" was never touched and must come through the change of level.
    Run(dlg, 14, 101, u"D,", [&](Dlg& d) {
        CTestScript::Click(d, IDC_FEATURES_HEAD_WORD_TOP);
        EXPECT_EQ(Title(d), CString(u"Noun Features"));
        Click(d, 0, 0);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.FeatureText, CString(u"S,,,,*D,"));

    // Mode 17: the Word button is the phrase's head word.
    Dlg clitic;
    clitic.ItemName = u"column";
    // Unlike mode 14, this mode keeps the head word in the word's place before the first "^", not
    // before a "*". The return to the phrase checks that its Definite is still marked.
    Run(clitic, 17, 101, u"^D,^", [&](Dlg& d) {
        CTestScript::Click(d, IDC_FEATURES_WORD);
        EXPECT_EQ(Title(d), CString(u"Noun Features"));
        Click(d, 1, 0);
        CTestScript::Click(d, IDC_FEATURES_PHRASE);
        EXPECT_EQ(Cell(d, 0, 0), CString(u"1"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(clitic.FeatureText, CString(u"P,,,,^D,^"));
}

// ---------------------------------------------------------------------------
// Names and the mode 4 constituent list.

TEST_F(WordFeaturesDlgTest, ANameIsRequiredOrAskedForAndMayNotHoldASeparator)
{
    // Three refusals follow, each in a message box that needs an answer: an empty name, one with
    // "|" and one with "^". After each the dialog must still be open.
    for (int i = 0; i < 3; ++i)
        script.AnswerMessageBox(IDOK);
    Dlg dlg;
    dlg.ItemName = u"";
    Run(dlg, 16, 1, u"", [&](Dlg& d) {
        CTestScript::Click(d, IDOK);
        EXPECT_FALSE(d.IsEnded());
        CTestScript::SetText(d, IDC_FEATURES_NAME, u"first|second");
        CTestScript::Click(d, IDOK);
        EXPECT_FALSE(d.IsEnded());
        CTestScript::SetText(d, IDC_FEATURES_NAME, u"first^");
        CTestScript::Click(d, IDOK);
        EXPECT_FALSE(d.IsEnded());
        CTestScript::SetText(d, IDC_FEATURES_NAME, u"first");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(script.MessageTexts(),
              (Texts{u"Please enter a name for this row or column.",
                     u"A name may not contain the character \"|\".  Please type it without that character.",
                     u"A name may not contain the character \"^\".  Please type it without that character."}));
    EXPECT_EQ(dlg.ItemName, CString(u"first"));
    EXPECT_EQ(dlg.FeatureText, CString(u",,,,^^"));

    // Modes 13 and 15 ask; No goes on without a name.
    script.ClearMessages();
    // Yes means going back to enter a name, so the dialog stays open; No accepts the missing one.
    // Unlike in mode 16, an empty name is thus allowed here, and the features come back as usual.
    script.AnswerMessageBox(IDYES);
    script.AnswerMessageBox(IDNO);
    Dlg asked;
    Run(asked, 13, 1, u"S,", [&](Dlg& d) {
        CTestScript::Click(d, IDOK);
        EXPECT_FALSE(d.IsEnded());
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(script.MessageTexts().size(), 2u);
    EXPECT_EQ(asked.FeatureText, CString(u"S,,,,"));
}

TEST_F(WordFeaturesDlgTest, ConstituentListOfANewPhraseConstituent)
{
    // No entry and no typed text; a special entry; a typed word.
    Dlg none;
    // The order of the entries matters, since the tests select by index: 0 is the blank one, 1
    // Nouns, 9 Noun Phrases and 15 All Previous Constituents. Until one with features is chosen,
    // the grid has no columns.
    Run(none, 4, 101, u"", [&](Dlg& d) {
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_FEATURES_CONSTITUENT),
                  (Texts{u" ", u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions",
                         u"Phrasals", u"Particles", u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases",
                         u"Adverb Phrases", u"Clauses", u"All Unspecified Constituents",
                         u"All Previous Constituents"}));
        EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{});
        EXPECT_EQ(d.Grid.GetColumns().GetCount(), 0);
        CTestScript::Click(d, IDOK);
    });
    // "&" begins a constituent given by its text and not by a category with features; "|" ends it.
    // With nothing typed the text between them is empty.
    EXPECT_EQ(none.FeatureText, CString(u"&|"));
    EXPECT_EQ(none.CommentText, CString());

    Dlg special;
    Run(special, 4, 101, u"", [&](Dlg& d) {
        CTestScript::Select(d, IDC_FEATURES_CONSTITUENT, 15);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(special.FeatureText, CString(u"&All Previous Constituents|"));
    // The comment is the two spaces each comment begins with, then "%" and an empty list of font
    // runs. With no constituent chosen, as above, the comment text stays empty altogether.
    EXPECT_EQ(special.CommentText, CString(u"  %"));

    // Typed text that would break the stored constituent is refused.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    Dlg typed;
    Run(typed, 4, 101, u"", [&](Dlg& d) {
        // The text goes into the edit part of the list, as if typed, without choosing an entry.
        // "|" would end the stored constituent too early, and "^" is refused in the same way.
        d.ConstituentList.SetWindowText(u"big|house");
        CTestScript::Click(d, IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.ConstituentList.SetWindowText(u"big^house");
        CTestScript::Click(d, IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.ConstituentList.SetWindowText(u"big house");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(script.MessageTexts(),
              (Texts{u"A constituent may not contain the character \"|\".  Please type it without that character.",
                     u"A constituent may not contain the character \"^\".  Please type it without that character."}));
    EXPECT_EQ(typed.FeatureText, CString(u"&big house|"));
}

TEST_F(WordFeaturesDlgTest, ANounPhraseConstituentWithAndWithoutItsHeadWord)
{
    Dlg phrase;
    phrase.ItemName = u"NP";
    Run(phrase, 4, 101, u"", [&](Dlg& d) {
        // Entry 9 is Noun Phrases. The result is the category, "|" and the features: "101|D,". No
        // "*" appears because the head word was not visited, whereas mode 14 writes the star even
        // then.
        CTestScript::Select(d, IDC_FEATURES_CONSTITUENT, 9);
        EXPECT_TRUE(Visible(d, IDC_FEATURES_HEAD_WORD_TOP));
        EXPECT_TRUE(Visible(d, IDC_FEATURES_COMMENT));
        Click(d, 0, 0);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(phrase.FeatureText, CString(u"101|D,"));
    EXPECT_EQ(phrase.Category, 101);

    Dlg withHead;
    withHead.ItemName = u"NP";
    Run(withHead, 4, 101, u"", [&](Dlg& d) {
        CTestScript::Select(d, IDC_FEATURES_CONSTITUENT, 9);
        // The head word's choices go before the "*" and the phrase's behind it, although the
        // phrase is shown first and also last here. Plural and Indefinite give "P,,,,*I,".
        CTestScript::Click(d, IDC_FEATURES_HEAD_WORD_TOP);
        Click(d, 1, 0);  // Plural
        CTestScript::Click(d, IDC_FEATURES_PHRASE_TOP);
        Click(d, 1, 0);  // Indefinite
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(withHead.FeatureText, CString(u"101|P,,,,*I,"));

    // Another constituent after a visit to a head word starts clean.
    Dlg other;
    other.ItemName = u"NP";
    Run(other, 4, 101, u"", [&](Dlg& d) {
        CTestScript::Select(d, IDC_FEATURES_CONSTITUENT, 9);
        CTestScript::Click(d, IDC_FEATURES_HEAD_WORD_TOP);
        Click(d, 1, 0);
        // Nouns shows the same features as the head word just visited, so a choice left over would
        // be seen at once: row 1 is Plural, which was marked a moment ago and must now read "0".
        CTestScript::Select(d, IDC_FEATURES_CONSTITUENT, 1);
        EXPECT_FALSE(Visible(d, IDC_FEATURES_HEAD_WORD_TOP));
        EXPECT_EQ(Cell(d, 1, 0), CString(u"0"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(other.FeatureText, CString(u"1|,,,,"));
}

TEST_F(WordFeaturesDlgTest, TheSourceTextOfAClauseGoesBehindACaret)
{
    Dlg dlg;
    dlg.AddSourceTextColumn = TRUE;
    Run(dlg, 6, 105, u"d,y,,,,,", [&](Dlg& d) {
        EXPECT_EQ(Headings(d).back(), CString(u"Source Text"));
        // The source text is the last pair of columns, so its mark column is two from the end.
        const long sourceText = d.Grid.GetColumns().GetCount() - 2;
        d.Grid.GetColumns().SetProp20(2, sourceText);
        QApplication::processEvents();
        Click(d, 0, sourceText);  // Video Subtitles: no Bible or Hebrew lexicon here
        EXPECT_EQ(Cell(d, 0, sourceText + 1), CString(u"Video Subtitles"));
        CTestScript::Click(d, IDOK);
    });
    // The eight clause features come first; the source text follows behind "^" as a code of its
    // own, here 5 for Video Subtitles.
    EXPECT_EQ(dlg.FeatureText, CString(u"^^d,y,,,,,,,^5,"));
    // Short or without a source text: unchanged.
    Dlg shortOne;
    // With no source text chosen no "^" is put before its place, and the text keeps the plain
    // commas.
    shortOne.AddSourceTextColumn = TRUE;
    Run(shortOne, 6, 105, u"", [&](Dlg& d) { CTestScript::Click(d, IDOK); });
    EXPECT_EQ(shortOne.FeatureText, CString(u"^^,,,,,,,,,"));
}

// ---------------------------------------------------------------------------
// Hover help.

TEST_F(WordFeaturesDlgTest, HoverShowsValueExamplesAndHeadingComments)
{
    Dlg dlg;
    Run(dlg, 3, 1, u"", [&](Dlg& d) {
        Hover(d, 0, 1);
        EXPECT_TRUE(d.IsPopupShown());
        // The example is stored as "one <BLD>dog<>": the marks turn into bold type and do not
        // show, and a space is put in front.
        EXPECT_EQ(PopupText(d), CString(u" one dog"));
        QApplication::processEvents();
        EXPECT_EQ(TipThatDoesNotFit(d.HelpPopup), std::string());
        // In " one dog" the word "dog" begins at 5, so position 6 is inside it and must be bold,
        // while 3 is inside "one" and must not be.
        d.HelpPopup.SetSel(6, 6);
        CHARFORMAT2 cf;
        d.HelpPopup.GetSelectionCharFormat(cf);
        EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
        d.HelpPopup.SetSel(3, 3);
        d.HelpPopup.GetSelectionCharFormat(cf);
        EXPECT_FALSE(cf.dwEffects & CFE_BOLD);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/word-features-hover.png"));
        // No example for the third value; the mark column shows nothing.
        Hover(d, 2, 1);
        EXPECT_FALSE(d.IsPopupShown());
        Hover(d, 1, 0);
        EXPECT_FALSE(d.IsPopupShown());
        // Headings: a source feature has no help, the target feature and the
        // copied feature show their comments.
        Hover(d, CDataGrid::HeadingRow, 3);
        EXPECT_FALSE(d.IsPopupShown());
        Hover(d, CDataGrid::HeadingRow, 5);
        EXPECT_EQ(PopupText(d), CString(u"  Case of λόγος"));
        QApplication::processEvents();
        EXPECT_EQ(TipThatDoesNotFit(d.HelpPopup), std::string());
        // The comment's run is characters 11 to 15, so 12 is inside the Greek word and 5 is in the
        // plain part. A height of 180 is in twentieths of a point, that is 9 points.
        d.HelpPopup.SetSel(12, 12);
        d.HelpPopup.GetSelectionCharFormat(cf);
        EXPECT_EQ(CString(cf.szFaceName), CString(u"SIL Ulysses"));
        EXPECT_EQ(cf.yHeight, 180);
        d.HelpPopup.SetSel(5, 5);
        d.HelpPopup.GetSelectionCharFormat(cf);
        EXPECT_EQ(CString(cf.szFaceName), CString(u"Arial"));
        Hover(d, CDataGrid::HeadingRow, 7);
        EXPECT_EQ(PopupText(d), CString(u"  Copied from the verb"));
        // At the phrase level the first feature's examples are the phrase's.
        CTestScript::Click(d, IDC_FEATURES_PHRASE);
        Hover(d, 1, 1);
        EXPECT_EQ(PopupText(d), CString(u" a house"));
        CTestScript::Click(d, IDCANCEL);
    });
    // Mode 31 starts at the clause's fourth feature, and so do its examples.
    Dlg speech;
    // The mode leaves out the first three clause features. Were the examples counted from the
    // first column shown, the one of Direct Speech Style, which is the clause's fourth, would not
    // be found.
    Run(speech, 31, 105, u"", [&](Dlg& d) {
        Hover(d, 0, 1);
        EXPECT_EQ(PopupText(d), CString(u" he said"));
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(WordFeaturesDlgTest, LongCommentsWrapAndTheirRunsFollowTheirCharacters)
{
    Dlg dlg;
    Run(dlg, 3, 1, u"", [&](Dlg& d) {
        // A line break adds two characters, CR and LF. With the break at 5, the positions up to 5
        // stay and the later ones move by 2: 9 becomes 11 and 12 becomes 14.
        EXPECT_EQ(Dlg::ShiftRunPositions(u"3,5,9,12", 5), CString(u"3,5,11,14"));
        // Counts the breaks within the first characters of a text: the first 5 of "ab\r\ncd\r\nef"
        // hold one, the first 8 hold both.
        EXPECT_EQ(Dlg::CountLineBreaks(u"ab\r\ncd\r\nef", 5), 1);
        EXPECT_EQ(Dlg::CountLineBreaks(u"ab\r\ncd\r\nef", 8), 2);
        int w = 0, h = 0;
        // The argument is the comment, "|" and its runs. A text that fits on one line comes back
        // as it was, with its runs unmoved; w and h receive the size.
        EXPECT_EQ(d.WrapPopupText(u"  short|3,5", w, h), CString(u"  short|3,5"));
        CString words = u"  ";
        for (int i = 0; i < 30; ++i)
            words += u"word ";
        words += u"λόγος";
        // Two spaces and 30 times "word " are 152 characters, so the Greek word takes 153 to 157.
        // Standing at the end, it has all the line breaks before it, and its run must move by two
        // for each.
        const int start = words.GetLength() - 4;  // λόγος, counted from 1
        CString runs;
        runs.Format(u"%d,%d", start, words.GetLength());
        const CString wrapped = d.WrapPopupText(words + u"|" + runs, w, h);
        const int bar = wrapped.Find(u'|');
        const CString text = wrapped.Left(bar);
        EXPECT_GE(Dlg::CountLineBreaks(text, text.GetLength()), 1);
        EXPECT_LE(w, 700);
        const int from = _ttoi(wrapped.Mid(bar + 1));
        const int to = _ttoi(wrapped.Mid(wrapped.Find(u',', bar) + 1));
        // Checks the run by what it covers and not by fixed numbers, as the places of the breaks
        // depend on the font. Runs count from 1 and include their last character, but Mid counts
        // from 0: hence from - 1 and a length of to - from + 1.
        EXPECT_EQ(text.Mid(from - 1, to - from + 1), CString(u"λόγος"));
        CTestScript::Click(d, IDCANCEL);
    });
    // Shown, a long comment with a run in the target font reads whole, to
    // its last word.
    CString comment = u"  The case of a noun, as the words ";
    // The run starts one behind the present length because positions count from 1. Its end is
    // taken after the Hebrew and Greek words are added and before the plain words that follow.
    const int first = comment.GetLength() + 1;
    comment += u"הָאִישׁ הַזֶּה אֲשֶׁר בָּא מִבֵּית לֶחֶם λόγος λόγου";
    CString commentRuns;
    commentRuns.Format(u"%d,%d", first, comment.GetLength());
    for (int i = 0; i < 12; ++i)
        comment += u" and some more words";
    comment += u" at the very end";
    // Added before the dialog opens, which then shows Role as the second target feature. It takes
    // value column 7, and the copied Verb Time moves behind it.
    Target(1, u"Role", u"Agent/a|Patient/p|", comment, commentRuns);
    Dlg shown;
    Run(shown, 3, 1, u"", [&](Dlg& d) {
        Hover(d, CDataGrid::HeadingRow, 7);
        EXPECT_NE(PopupText(d).Find(u"very end"), -1);
        ASSERT_TRUE(d.IsPopupShown());
        QApplication::processEvents();
        EXPECT_EQ(TipThatDoesNotFit(d.HelpPopup), std::string());
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/word-features-long-comment.png"));
        CTestScript::Click(d, IDCANCEL);
    });
}

// ---------------------------------------------------------------------------
// The comment box.

// A lone Alt key in the comment box.
void PressAlt(Dlg& d)
{
    // The keys go to the widget inside the comment box, which needs the focus. Press and release
    // come with no other key between them; that is what makes it a lone Alt and not part of a
    // shortcut.
    QWidget* box = d.Comment.GetWidget();
    box->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
}

// Gives the font at a position by putting the caret there, so it changes the selection: a caller
// cannot rely on one made before.
CString FaceAt(Dlg& d, long position)
{
    d.Comment.SetSel(position, position);
    CHARFORMAT2 cf;
    d.Comment.GetSelectionCharFormat(cf);
    return CString(cf.szFaceName);
}

TEST_F(WordFeaturesDlgTest, TheCommentKeepsItsTargetFontRunsAndAltSwitchesTheTypingFont)
{
    Dlg dlg;
    dlg.ItemName = u"subject";
    // Behind the "%" are the runs in the target font. In "  the λόγος word" the Greek word is
    // characters 7 to 11, counted from 1.
    dlg.CommentText = u"  the λόγος word%7,11";
    Run(dlg, 13, 1, u"", [&](Dlg& d) {
        d.ApplyCommentRuns();
        EXPECT_EQ(FaceAt(d, 8), CString(u"SIL Ulysses"));
        EXPECT_EQ(FaceAt(d, 4), CString(u"Arial"));
        EXPECT_EQ(d.GetCommentFontRuns(), CString(u"7,11"));
        // Alt: what is typed next is in the target font, on a pink box.
        PressAlt(d);
        EXPECT_TRUE(d.IsTypingTarget());
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/word-features-comment.png"));
        // The typed word lands behind the 16 characters already there, so it takes 17 to 21. The
        // "!" typed after the second Alt is character 22 and in the usual font, which ends the run
        // at 21.
        d.Comment.ReplaceSel(u"ἀγάπη");
        PressAlt(d);
        EXPECT_FALSE(d.IsTypingTarget());
        d.Comment.ReplaceSel(u"!");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.CommentText, CString(u"  the λόγος wordἀγάπη!%7,11,17,21"));
    EXPECT_EQ(dlg.FeatureText, CString(u",,,,"));

    // A "%" of the comment's own stays in the comment.
    Dlg percent;
    percent.ItemName = u"subject";
    // The runs stand behind the last "%", not the first one. A cut at the first would lose the
    // Greek word and read no numbers.
    percent.CommentText = u"  50% λόγος%7,11";
    Run(percent, 14, 101, u"", [&](Dlg& d) {
        d.ApplyCommentRuns();
        EXPECT_EQ(FaceAt(d, 8), CString(u"SIL Ulysses"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(percent.CommentText, CString(u"  50% λόγος%7,11"));
}

TEST_F(WordFeaturesDlgTest, AnEmptiedCommentGetsItsLeadBackAndUnicodeFontTypeTwoHasNoRuns)
{
    doc.SortingUnicodeFontType = 2;
    Dlg dlg;
    dlg.ItemName = u"subject";
    dlg.CommentText = u"  λόγος%3,7";
    Run(dlg, 15, 105, u"", [&](Dlg& d) {
        d.Comment.SetFocus();
        // Switches to the target font first, so that the check after the box is emptied can show
        // that typing falls back to the usual font.
        PressAlt(d);
        EXPECT_TRUE(d.IsTypingTarget());
        // 0 and -1 select the whole text, so the replacement also removes the two leading spaces.
        // The box must put them back by itself, as each comment begins with them.
        d.Comment.SetSel(0, -1);
        d.Comment.ReplaceSel(u"");
        CString text;
        d.Comment.GetText(text, CP_UNICODE);
        EXPECT_EQ(text, CString(u"  "));
        EXPECT_FALSE(d.IsTypingTarget());
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(dlg.CommentText, CString(u"  %"));
}

// On a small screen (or a larger one under a scaling factor) the picker
// still shows every control it has within itself and apart from the others,
// in each of its layouts, and a choice is confirmed by a click on OK; on the
// usual screen the template's places stand.
TEST_F(WordFeaturesDlgTest, EveryControlIsWithinThePickerAndApartOnSmallScreens)
{
    struct Screen {
        int w, h;
    };
    // The monitor size outlives the dialog and the test. The destructor sets it back on any way
    // out of this function, including a failed assertion, so later tests see the usual screen.
    struct Restore {
        ~Restore() { AfxSetMonitorSize(1024, 768); }
    } restore;
    for (const Screen screen : {Screen{800, 600}, Screen{1024, 768}}) {
        AfxSetMonitorSize(screen.w, screen.h);
        const std::string size = std::to_string(screen.w) + "x" + std::to_string(screen.h);
        // The constituent list with the name and comment; the levels with the name; the phonetic features.
        Dlg constituent;
        Run(constituent, 4, 101, u"", [&](Dlg& d) {
            CTestScript::Select(d, IDC_FEATURES_CONSTITUENT, 9);
            // The visit to the head word puts both top buttons to use and makes the result carry
            // the "*": "101|S,,,,*," has Singular for the head and an empty phrase feature.
            CTestScript::Click(d, IDC_FEATURES_HEAD_WORD_TOP);
            EXPECT_EQ(LayoutProblems(d, screen.w, screen.h), std::vector<std::string>{}) << size;
            EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{}) << size;
            // The fixed places hold for the usual screen alone; on the smaller one the controls
            // may move, and there the check is that they fit and stay apart.
            if (screen.w == 1024) {
                // The template's places, in pixels of its dialog units.
                CRect ok, name;
                // GetWindowRect gives screen coordinates, which depend on where the dialog stands;
                // ScreenToClient makes them comparable with the places in the template.
                d.GetDlgItem(IDOK)->GetWindowRect(&ok);
                d.ScreenToClient(&ok);
                d.GetDlgItem(IDC_FEATURES_NAME)->GetWindowRect(&name);
                d.ScreenToClient(&name);
                EXPECT_EQ(ok, CRect(810, 520, 882, 542));
                EXPECT_EQ(name, CRect(861, 8, 961, 30));
            }
            EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() +
                u"/shared/word-features-mode4-" + CString::FromUtf8(size) + u".png"));
            CTestScript::SetText(d, IDC_FEATURES_NAME, u"NP");
            Click(d, 0, 0);
            ClickWhereShown(d, IDOK);
            EXPECT_TRUE(d.IsEnded()) << size;
        });
        EXPECT_EQ(constituent.FeatureText, CString(u"101|S,,,,*,")) << size;
        EXPECT_EQ(constituent.ItemName, CString(u"NP")) << size;
        Dlg levels;
        levels.ShowFeatureSet = TRUE;
        levels.ItemName = u"row";
        Run(levels, 16, 1, u"P,,", [&](Dlg& d) {
            EXPECT_EQ(LayoutProblems(d, screen.w, screen.h), std::vector<std::string>{}) << size;
            EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{}) << size;
            ClickWhereShown(d, IDOK);
        });
        EXPECT_EQ(levels.FeatureText, CString(u"P,,,,^^")) << size;
        Dlg phonetic;
        // The three options bring in controls that are hidden by default, so the layout is checked
        // at its fullest.
        phonetic.ShowFeatureSet = TRUE;
        phonetic.ShowWordBoundary = TRUE;
        phonetic.ShowDeleteCharacter = TRUE;
        Run(phonetic, 22, 0, u"", [&](Dlg& d) {
            EXPECT_EQ(LayoutProblems(d, screen.w, screen.h), std::vector<std::string>{}) << size;
            EXPECT_EQ(CaptionsThatDoNotFit(d), std::vector<std::string>{}) << size;
            EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() +
                u"/shared/word-features-mode22-" + CString::FromUtf8(size) + u".png"));
            ClickWhereShown(d, IDCANCEL);
            EXPECT_TRUE(d.IsEnded()) << size;
        });
    }
}

TEST_F(WordFeaturesDlgTest, Screenshots)
{
    Dlg levels;
    levels.ShowFeatureSet = TRUE;
    // The given text marks a chosen, an excluded and a target value, so that the picture shows the
    // different colours of the marks.
    Run(levels, 3, 1, u"P,!1,n,,", [&](Dlg& d) {
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/word-features-mode3.png"));
        CTestScript::Click(d, IDCANCEL);
    });
    Dlg constituent;
    Run(constituent, 4, 101, u"", [&](Dlg& d) {
        CTestScript::Select(d, IDC_FEATURES_CONSTITUENT, 9);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/word-features-mode4.png"));
        CTestScript::Click(d, IDCANCEL);
    });
    Dlg phonetic;
    phonetic.ShowFeatureSet = TRUE;
    phonetic.ShowWordBoundary = TRUE;
    phonetic.ShowDeleteCharacter = TRUE;
    Run(phonetic, 22, 0, u"", [&](Dlg& d) {
        CString caption;
        d.GetDlgItemText(IDC_FEATURES_FEATURE_SET, caption);
        // In mode 22 the feature set button names the phonetic features, since that is the set it
        // then stands for.
        EXPECT_EQ(caption, CString(u"Phonetic Features"));
        // One of the two boxes is checked and the other left, so the results below show that each
        // option is carried back on its own and not mixed up with the other.
        CTestScript::SetCheck(d, IDC_FEATURES_WORD_BOUNDARY, true);
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, CTestEnvironment::OutputFolder() + u"/shared/word-features-mode22.png"));
        CTestScript::Click(d, IDOK);
    });
    EXPECT_TRUE(phonetic.WordBoundary);
    EXPECT_FALSE(phonetic.DeleteCharacter);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
