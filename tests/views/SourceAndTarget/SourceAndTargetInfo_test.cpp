// The information tips of the source-and-target view opened from the Ontology
// menu: what resting the pointer on a concept's or a stem's cell shows, and
// the texts behind them (wrapping, theta grids, usage, argument examples).
#include <QContextMenuEvent>

#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordDlg.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Lexicon/TargetViewFixture.h"
#include "tests/support/TreeAndRows.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetView.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

namespace {
namespace ZARN_UNITY_ID {

// The helpers feed a grid the mouse events a person would cause and read back the tips. Tip 0
// belongs to the stems grid, tip 1 lists the stems mapped to a concept, and tip 2 carries the
// other information about a concept, such as its lexicon entry, rules or usage.
class SourceAndTargetInfoTest : public TargetViewTest {
protected:
    void SetUp() override
    {
        TargetViewTest::SetUp();
        RegisterSourceAndTargetWindows();
    }
    CSourceAndTargetView* OpenOntology(UINT command)
    {
        // A view of another class, or no view, becomes null here. The expectation records that but
        // cannot end the test, because the helper has a value to return, so the tests assert on
        // the pointer again before they use it.
        auto* view = dynamic_cast<CSourceAndTargetView*>(OpenWithCommand(command));
        EXPECT_NE(view, nullptr);
        return view;
    }
    // The pointer comes to rest in the middle of a cell, as the grid reports it.
    static void RestOn(CDatatbl& table, long row, long column)
    {
        CDataGrid& grid = *table.GetGrid();
        float l = 0, t = 0, r = 0, b = 0;
        // The cell's rectangle is wanted in the client's pixels, and a row has to be scrolled into
        // view first, which is why tests set the top row before calling this. A failure leaves the
        // helper alone, so the caller goes on without a move having been sent.
        ASSERT_TRUE(grid.GetCellRect(row, column, 2, &l, &t, &r, &b)) << row << "," << column;
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(grid);
        CRect window;
        table.GetWindowRect(&window);
        // The real cursor is moved as well as the event sent, so code that asks where the cursor
        // is and code that reads the event both find the pointer over the same cell.
        QCursor::setPos(window.left + static_cast<int>(at.x()), window.top + static_cast<int>(at.y()));
        QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &move);
        QApplication::processEvents();
    }
    // A press and release of one button in the middle of a cell.
    static void Press(CDatatbl& table, long row, long column, Qt::MouseButton button)
    {
        CDataGrid& grid = *table.GetGrid();
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b));
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(grid);
        // Qt's list of held buttons describes the state after the event: the button is in it for
        // the press and gone from it for the release below.
        QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(client, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, client->mapToGlobal(at), button, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(client, &release);
        QApplication::processEvents();
    }
    // Line breaks are brought to a single "\n", so a text from GetCellInformation, which breaks
    // lines with "\r\n", must be converted the same way before it is compared with this result.
    static CString TipText(CSourceAndTargetView& view, int which)
    {
        CString text;
        view.GetTip(which).GetWindowText(text);
        // One line-break character per line, whichever the control gives back.
        text.Replace(u"\r\n", u"\n");
        // Lone carriage returns are replaced last. If they went first, a "\r\n" pair would turn
        // into two line breaks and the text would seem to have blank lines.
        text.Replace(u"\r", u"\n");
        return text;
    }
    // Gives the zero-based row of the first noun with exactly this name, or -1. Tests that go on
    // to use the row as an index check that it is not negative.
    int NounIndex(const CString& name)
    {
        for (int i = 0; i < m_doc->GetSourceConceptCount(1); ++i)
            if (m_doc->SourceConceptNames[1].GetAt(i) == name)
                return i;
        return -1;
    }
    // Splits at "\r\n" and keeps empty pieces, so "a\r\n" gives "a" and an empty string. Expected
    // lists therefore name blank lines too, and a text without a break gives one piece.
    static std::vector<CString> Lines(const CString& text)
    {
        std::vector<CString> lines;
        int at = 0;
        for (int end = text.Find(u"\r\n"); ; end = text.Find(u"\r\n", at)) {
            lines.push_back(end < 0 ? text.Mid(at) : text.Mid(at, end - at));
            if (end < 0)
                break;
            at = end + 2;
        }
        return lines;
    }
};

TEST(SourceAndTargetInformationText, LongLinesBreakOnlyAtABlankAfterAVisibleCharacter)
{
    CString words;
    while (words.GetLength() < 200)
        words += u"word ";
    words = words.Left(200);
    const CString wrapped = CSourceAndTargetView::WrapInformationLine(words);
    const int brk = wrapped.Find(u"\r\n");
    // Blanks stand at indexes 4, 9, 14 and so on up to 124, so 124 is the one place between 121
    // and 125 where a break before a blank can fall.
    ASSERT_GT(brk, 120);
    EXPECT_LT(brk, 126);
    EXPECT_EQ(wrapped.Mid(brk + 2, 4), u"   w");  // two blanks added, the line's blank kept
    // Taking out the break together with its two added blanks must give the text back, which shows
    // that wrapping neither loses nor changes a character.
    CString back = wrapped;
    back.Replace(u"\r\n  ", u"");
    EXPECT_EQ(back, words);

    // Without a blank there is nowhere to break, so even 200 characters stay on one line. An empty
    // text stays empty.
    const CString run(u'x', 200);
    EXPECT_EQ(CSourceAndTargetView::WrapInformationLine(run), run);
    EXPECT_EQ(CSourceAndTargetView::WrapInformationLine(CString()), u"");

    // A few words and then a long run: one break before the run, which stays whole.
    const CString mixed = u"one two three " + CString(u'y', 150);
    // The break falls at index 13, the last blank before the run, and not at the earlier ones. The
    // three blanks that follow it are the two added ones and the text's own.
    EXPECT_EQ(CSourceAndTargetView::WrapInformationLine(mixed), u"one two three\r\n   " + CString(u'y', 150));

    // Tags take no width: a bold heading on a line of 124 visible columns is not broken.
    const CString tagged = u" <GKB> Heading: <>" + CString(u'z', 100) + u" end";
    EXPECT_EQ(CSourceAndTargetView::WrapInformationLine(tagged), tagged);
}

// After a break the count starts at the break and runs on over the inserted
// blanks, so the next break falls where the count says, in the view's
// pop-ups as in the Mappings dialog's.
TEST(SourceAndTargetInformationText, TheColumnsAfterABreakCountFromTheBreak)
{
    // Worked counts: the first break comes after 121 a's. Counted from that break, its two
    // characters, the two added blanks, the kept blank and 116 b's are again 121. In the second
    // case 2 + 2 + 1 + 100 d's + 1 + 15 e's also make 121, so the line breaks before the f's.
    const struct {
        CString text, wrapped;
    } cases[] = {
        // At a blank past column 120, twice.
        {CString(u'a', 121) + u" " + CString(u'b', 116) + u" tail",
            CString(u'a', 121) + u"\r\n   " + CString(u'b', 116) + u"\r\n   tail"},
        // Back to an earlier blank, then at a blank past column 120.
        {CString(u'c', 50) + u" " + CString(u'd', 100) + u" " + CString(u'e', 15) + u" " + CString(u'f', 10),
            CString(u'c', 50) + u"\r\n   " + CString(u'd', 100) + u" " + CString(u'e', 15) + u"\r\n   "
                + CString(u'f', 10)},
    };
    for (const auto& c : cases) {
        // Both functions are held to the same expected text, so a change to the wrapping of one
        // that is not made to the other fails here.
        EXPECT_EQ(CSourceAndTargetView::WrapInformationLine(c.text), c.wrapped) << c.text.ToUtf8();
        EXPECT_EQ(CMappingsDlg::WrapPopupText(c.text), c.wrapped) << c.text.ToUtf8();
    }
}

TEST(SourceAndTargetInformationText, NominalArgumentsListEachWordOnceWithItsSenseAndStopAt25)
{
    CString text;
    // Six leading fields, then agent, patient, state, source, destination, instrument, beneficiary.
    text += u"a|b|c|d|e|f|manA|dogB|||||\r\n";
    text += u"a|b|c|d|e|f|manA|catA|||||\r\n";
    text += u"a|b|c|d|e|f|womanA||||||childC";
    // The letter chooses the field and its case matters: "p" reads the agents and "P" the
    // patients. manA stands on two lines but is listed once, in the order first met, with its last
    // character split off as the sense.
    EXPECT_EQ(CSourceAndTargetView::ListNominalArguments(u"p", text), u"man-A, woman-A");
    EXPECT_EQ(CSourceAndTargetView::ListNominalArguments(u"P", text), u"dog-B, cat-A");
    EXPECT_EQ(CSourceAndTargetView::ListNominalArguments(u"B", text), u"child-C");
    // A letter that finds no word gives an empty list, not an error.
    EXPECT_EQ(CSourceAndTargetView::ListNominalArguments(u"S", text), u"");
    EXPECT_EQ(CSourceAndTargetView::ListNominalArguments(u"x", text), u"");

    // Thirty different words, all of sense A: the second character runs from a to z and the third
    // moves from a to b after 26 words, so no two are merged as duplicates and only the limit can
    // shorten the list.
    CString many;
    for (int i = 0; i < 30; ++i)
        many += CString(u"1|2|3|4|5|6|w") + CString(TCHAR(u'a' + i % 26)) + CString(TCHAR(u'a' + i / 26)) +
                u"A\r\n";
    const CString list = CSourceAndTargetView::ListNominalArguments(u"p", many);
    EXPECT_EQ(list.Left(9), u"waa-A, wb");  // word "waaA": sense letter is its last character
    // 25 words have 24 separators between them, so this count shows that the last five of the
    // thirty were left out.
    int commas = 0;
    for (int at = list.Find(u", "); at >= 0; at = list.Find(u", ", at + 1))
        ++commas;
    EXPECT_EQ(commas, 24);
}

TEST_F(SourceAndTargetInfoTest, RestingOnACellShowsItsInformationAndMovingAwayHidesIt)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine");
    ASSERT_GE(famine, 0);
    // Mapping lists count stems from 1 while GetStemField counts from 0, so the list "1" is
    // checked against stem 0 below. The grid is filled again afterwards to show the new list.
    m_doc->SetConceptMappings(1, famine, u"1");
    view->FillConceptsGrid(1);
    CDatatbl& concepts = view->GetConceptsGrid();
    // Brings the row to the top of the grid, since a cell that is scrolled out of sight has no
    // place to rest the pointer on.
    concepts.GetRows().SetProp19(2, famine);
    QApplication::processEvents();

    // The mapped stems: number and gloss in Arial, the stem in the target font.
    RestOn(concepts, famine, 2);
    ASSERT_TRUE(view->IsTipShown(1));
    const CString gloss = view->GetStemField(1, 0, 1);
    // The dash belongs to the gloss: a stem without a gloss is shown as its number and text alone.
    EXPECT_EQ(TipText(*view, 1), u" 1. " + view->GetStemField(1, 0, 0) + (gloss.IsEmpty() ? CString() : u" - " + gloss));
    Screenshot(u"source-and-target-mappings-tip.png");

    // The concept's name: the transfer rules, none in the demo.
    RestOn(concepts, famine, 0);
    EXPECT_FALSE(view->IsTipShown(1));
    ASSERT_TRUE(view->IsTipShown(2));
    EXPECT_EQ(TipText(*view, 2), u"  Transfer Rules that include this Concept: \n       None");

    // The sense letter: the lexicon entry, tags gone.
    RestOn(concepts, famine, 1);
    ASSERT_TRUE(view->IsTipShown(2));
    const CString entry = TipText(*view, 2);
    // GetCellInformation marks fonts with tags such as <GKB> and <>. The tip turns them into
    // formatting, so none may be left in its text.
    EXPECT_EQ(entry.Find(u"<GK"), -1);
    EXPECT_EQ(entry.Find(u"<>"), -1);
    EXPECT_NE(entry.Find(u"Brief Gloss:"), -1);
    Screenshot(u"source-and-target-concept-tip.png");

    // A stem's features: the concept tips go, the stem tip comes over its Features cell.
    CDatatbl& stems = view->GetStemsGrid();
    stems.GetRows().SetProp19(2, 0);
    RestOn(stems, 0, 1);
    EXPECT_FALSE(view->IsTipShown(2));
    ASSERT_TRUE(view->IsTipShown(0));
    // Column 4 stands for the stem's Features cell in GetCellInformation, although that cell is
    // column 1 of the stems grid. Numbers 0 to 3 are asked for when the cell is a concept's.
    CString description = view->GetCellInformation(0, 4);
    description.Replace(u"\r\n", u"\n");
    EXPECT_EQ(TipText(*view, 0), description);
    const std::vector<CString> features = Lines(view->GetCellInformation(0, 4));
    const CString codes = view->GetStemField(1, 0, 3);
    // One line per code letter. Features are numbered from 1 and letters from 0, so feature 1
    // takes its value from codes[0].
    ASSERT_EQ(features.size(), static_cast<size_t>(codes.GetLength()));
    const CString first = m_doc->GetFeatureName(1, 1, TRUE, CString());
    EXPECT_EQ(features[0], u" " + first + u" = " +
                               m_doc->GetFeatureValueNameByName(1, first, codes[0], TRUE, CString()) + u"   ");
    Screenshot(u"source-and-target-stem-tip.png");

    // A move over the view itself hides every tip.
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    for (int which : {0, 1, 2})
        EXPECT_FALSE(view->IsTipShown(which)) << which;

    // An empty mapping list has nothing to show.
    m_doc->SetConceptMappings(1, famine, u"");
    EXPECT_EQ(view->GetCellInformation(famine, 2), u"");
}

TEST_F(SourceAndTargetInfoTest, APressOfAnyButtonInAGridHidesTheTipsShown)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CDatatbl& stems = view->GetStemsGrid();
    CDatatbl& concepts = view->GetConceptsGrid();
    stems.GetRows().SetProp19(2, 0);
    concepts.GetRows().SetProp19(2, 0);
    int rested = 0;
    const std::pair<Qt::MouseButton, const char*> buttons[] = {
        {Qt::LeftButton, "left"}, {Qt::RightButton, "right"}, {Qt::MiddleButton, "middle"}};
    for (const auto& [button, name] : buttons) {
        for (CDatatbl* grid : {&stems, &concepts}) {
            SCOPED_TRACE(std::string(name) + " on " + (grid == &stems ? "stems" : "concepts"));
            // A tip comes again only over another cell.
            RestOn(stems, rested++ % 2, 1);
            ASSERT_TRUE(view->IsTipShown(0));
            // No concept is selected, so a press on a stem maps nothing; the
            // sense letter of a concept selects nothing.
            Press(*grid, 0, grid == &stems ? 0 : 1, button);
            EXPECT_FALSE(view->IsTipShown(0));
        }
    }
}

TEST_F(SourceAndTargetInfoTest, ConceptSubsetsIsOfferedOnlyForACategoryWithSubsets)
{
    // Particles without source features have no subsets to offer.
    TreeAndRows::Execute(m_folder.Path() + u"/Ontology.mdb", u"DELETE FROM Features_Source WHERE SyntacticCategory = 8");
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CWnd* button = view->GetDlgItem(IDC_ST_CONCEPT_SUBSETS);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsWindowEnabled(), !m_doc->GetSourceFeatureValues(1).IsEmpty());
    // Both counts must end above zero. Without them the test would also pass on data where the
    // button has the same state for all eight categories.
    int enabled = 0, disabled = 0;
    for (int index = 0; index < 8; ++index) {
        CTestScript::Select(*view, IDC_ST_CATEGORY, index);
        const BOOL expected = !m_doc->GetSourceFeatureValues(index + 1).IsEmpty();
        EXPECT_EQ(button->IsWindowEnabled(), expected) << index + 1;
        ++(expected ? enabled : disabled);
    }
    EXPECT_GT(enabled, 0);
    EXPECT_GT(disabled, 0);
}

TEST_F(SourceAndTargetInfoTest, ARightClickInTheHierarchyHidesTheStemsTipBeforeItsMenu)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CTestScript::Click(*view, IDC_ST_HIERARCHY);
    CDatatbl& stems = view->GetStemsGrid();
    stems.GetRows().SetProp19(2, 0);
    RestOn(stems, 0, 1);
    ASSERT_TRUE(view->IsTipShown(0));

    CTreeCtrl& tree = view->GetConceptTree();
    CRect r;
    // The rectangle is that of the item's text, in the tree's own coordinates. The rows are drawn
    // in the scroll area's viewport, so the point is mapped to that widget before the event is
    // sent.
    ASSERT_TRUE(tree.GetItemRect(tree.GetRootItem(), &r, TRUE));
    auto* area = qobject_cast<QAbstractScrollArea*>(tree.GetWidget());
    QWidget* rows = area ? area->viewport() : tree.GetWidget();
    const QPoint at = rows->mapFrom(tree.GetWidget(), QPoint(r.left + 5, (r.top + r.bottom) / 2));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(rows->mapToGlobal(at)), Qt::RightButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(rows, &release);
    EXPECT_FALSE(view->IsTipShown(0));
}

TEST_F(SourceAndTargetInfoTest, AConceptClickedInASetHidesItsTipsBeforeTheStemIsAskedFor)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine");
    m_doc->SetConceptMappings(1, famine, u"1");
    view->FillConceptsGrid(1);
    CDatatbl& concepts = view->GetConceptsGrid();
    concepts.GetRows().SetProp19(2, famine);
    m_script.AnswerMessageBox(IDOK);
    m_script.OnDialogOnce<CNewRootFeaturesDlg>([](CNewRootFeaturesDlg& d) { CTestScript::Click(d, IDOK); });
    CTestScript::Click(*view, IDC_ST_ENTER_STEM_SET);
    ASSERT_TRUE(view->IsEnteringStemSet());

    RestOn(concepts, famine, 0);
    ASSERT_TRUE(view->IsTipShown(2));
    // Starts as true so that the test also fails if the stem prompt never opens. The lambda reads
    // the tips while the dialog is up, because the state after it closes would not show what was
    // on screen during the prompt.
    bool tipWhilePrompted = true;
    m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& d) {
        tipWhilePrompted = view->IsTipShown(1) || view->IsTipShown(2);
        d.EndDialog(IDCANCEL);
    });
    Click(*concepts.GetGrid(), famine, 0);
    EXPECT_FALSE(tipWhilePrompted);
}

TEST_F(SourceAndTargetInfoTest, AGlossWithFontRunsAlternatesArialAndTheTargetFont)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    const int famine = NounIndex(u"famine");
    ASSERT_GE(famine, 0);
    // Characters 4 to 6 of the gloss, counted from 1, are in the target font: "abc" is Arial,
    // "def" is not, and "g" is Arial again. Position 99999 in the mapping list names no stem and
    // adds nothing to the text.
    m_doc->SetTargetEntryField(1, 0, 1, u"abcdefg");
    m_doc->SetTargetEntryField(1, 0, 5, u"4,6");
    ASSERT_EQ(view->GetStemField(1, 0, 6), u"4,6");
    m_doc->SetConceptMappings(1, famine, u"1,99999");
    EXPECT_EQ(view->GetCellInformation(famine, 2),
        u" <ARI>1. <>" + view->GetStemField(1, 0, 0) + u"<ARI> -abc<>def<ARI>g<>");
}

TEST_F(SourceAndTargetInfoTest, AVerbsThetaGridIsARowOfBoxesAndOtherWordsGetUsageSentences)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_VERBS);
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->GetConceptRowCount(), 0);
    CDataGrid& grid = *view->GetConceptsGrid().GetGrid();
    const struct {
        LPCTSTR code;
        // An upper-case letter gives a plain box, a lower-case one a box in parentheses, and "_"
        // no box. The borders fit the text with a blank on either side: "Agent-like NP" is 13
        // characters and takes 15 bars, "(Patient-like NP)" is 17 and takes 19.
        std::vector<CString> boxes;
    } verbs[] = {
        {u"___", {u" <GKC> \u2557   \t", u" <GKC> \u2551   \t", u" <GKC> \u255D   \t"}},
        {u"Ap__",
            {u" <GKC> \u2554" + CString(u'\u2550', 15) + u"\u2566" + CString(u'\u2550', 19) + u"\u2557   \t",
                u" <GKC> \u2551 Agent-like NP \u2551 (Patient-like NP) \u2551   \t",
                u" <GKC> \u255A" + CString(u'\u2550', 15) + u"\u2569" + CString(u'\u2550', 19) + u"\u255D   \t"}},
    };
    for (const auto& v : verbs) {
        TypeInto(grid, 0, 3, v.code);
        ASSERT_EQ(view->GetConceptField(2, 0, 4), v.code);
        const std::vector<CString> lines = Lines(view->GetCellInformation(0, 3));
        ASSERT_GE(lines.size(), 4u) << QString::fromUtf16(v.code).toStdString();
        EXPECT_EQ(lines[0], u" <GKB> Theta Grid: <>");
        EXPECT_EQ(std::vector<CString>(lines.begin() + 1, lines.begin() + 4), v.boxes);
    }
    // Resting on the column shows the grid in the concept tip.
    view->GetConceptsGrid().GetRows().SetProp19(2, 0);
    RestOn(view->GetConceptsGrid(), 0, 3);
    ASSERT_TRUE(view->IsTipShown(2));
    EXPECT_NE(TipText(*view, 2).Find(u"(Patient-like NP)"), -1);
    Screenshot(u"source-and-target-theta-grid-tip.png");

    // Other categories: one sentence per position.
    const struct {
        int comboIndex;
        // One character for each position: upper case reads as "Always", lower case as "Sometimes"
        // and "_" as "Never". In "X_Yb" that gives clauses always, noun phrases never, adjective
        // phrases always and adverb phrases sometimes. The first letter of "Qa__" names a semantic
        // category instead.
        LPCTSTR code;
        std::vector<CString> lines;
    } others[] = {
        {2, u"Qa__", {u" Semantic Category: Quantity ", u" Sometimes used Attributively ",
                         u" Never used Predicatively without an Argument ",
                         u" Never used Predicatively with a Nominal Argument "}},
        {5, u"X_Yb", {u" Always used to conjoin Clauses ", u" Never used to conjoin Noun Phrases ",
                         u" Always used to conjoin Adjective Phrases ", u" Sometimes used to conjoin Adverb Phrases "}},
    };
    for (const auto& o : others) {
        CTestScript::Select(*view, IDC_ST_CATEGORY, o.comboIndex);
        QApplication::processEvents();
        ASSERT_EQ(view->GetCurrentCategory(), o.comboIndex + 1);
        if (view->GetConceptRowCount() == 0)
            continue;
        m_doc->SetSourceConceptField(o.comboIndex + 1, 0, 10, o.code);
        ASSERT_EQ(view->GetConceptField(o.comboIndex + 1, 0, 4), o.code);
        std::vector<CString> lines = Lines(view->GetCellInformation(0, 3));
        // Lines beyond the expected ones are cut off, since other information can follow the
        // usage. The smaller size is taken so that a text that is too short is not filled up with
        // empty lines.
        lines.resize(std::min(lines.size(), o.lines.size()));
        EXPECT_EQ(lines, o.lines) << o.comboIndex;
    }
}

TEST_F(SourceAndTargetInfoTest, AnArgumentExampleShowsItsReferenceBracketsAndWordsThenItsSentence)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_VERBS);
    ASSERT_NE(view, nullptr);
    // The role's name is looked up in the project rather than written out, so the expected text
    // follows the feature names that the project holds.
    const CString roleFeature = m_doc->GetFeatureName(101, 2, FALSE, CString());
    const CString agent = m_doc->GetFeatureValueNameByName(101, roleFeature, u'A', FALSE, CString());
    const CString reference = CReferenceUtils::FormatReference(1, 2, 3, 1, m_doc.get());
    // The reference's first number goes last to FormatReference: "1,1,2,3" becomes 1, 2, 3 and
    // then 1. A third letter in a bracket adds the role, as in "(NPA"; "(VP" has none and shows
    // the phrase name alone. The sentence after "~" goes on a line of its own.
    EXPECT_EQ(view->FormatArgumentExample(u"1,1,2,3|(NPA|man|)|(VP|saw|)|[P|]~the man saw"),
        reference + u"  ( NP-<GKB>" + agent + u"<> <GKO>man<> ) ( VP <GKO>saw<> ) [ Prop-<GKB>Patient<> ] \r\n\t\t"
                    u"  'the man saw'");
    // Without "~" the second line is two TABs only; a reference without
    // numbers reads as zeros, whose book is said to be invalid.
    m_script.AnswerMessageBox(
        u"Tried to retrieve the book name, but SourceText=0, Book=0.  One of these values is invalid.", IDOK);
    EXPECT_EQ(view->FormatArgumentExample(u"x|(aP|)"),
        CReferenceUtils::FormatReference(0, 0, 0, 0, m_doc.get()) + u"  ( AdvP ) \r\n\t\t");
}

TEST_F(SourceAndTargetInfoTest, AConceptsEntryListsItsSectionsNotesAndArgumentStructureInOrder)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_VERBS);
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->GetConceptRowCount(), 0);
    ASSERT_FALSE(m_doc->IsUserSourceConcept(2, 0));
    // A level of 7 lies outside the range 0 to 4 and is read as "Inexplicable". The texts set next
    // fill the occurrences, the notes and the argument examples, so that every section has
    // something to show.
    m_doc->SetSourceConceptField(2, 0, 13, u"7");
    m_doc->SetSourceConceptField(2, 0, 5, u"12");
    m_doc->SetSourceConceptField(2, 0, 3, u"grammar: takes two usage: common");
    m_doc->SetSourceConceptField(2, 0, 11, u"1,1,2,3|word");
    ASSERT_EQ(m_doc->GetSourceConceptField(2, 0, 3), u"grammar: takes two usage: common");
    const CString gloss = m_doc->GetSourceConceptField(2, 0, 1);
    const CString comment = m_doc->GetSourceConceptField(2, 0, 2);
    const CString brief = m_doc->GetSourceConceptField(2, 0, 17);
    const std::vector<CString> expected = {
        u" <GKB> Definition: <>" + gloss + u"    ",
        u" <GKB> Comment: <>" + comment + u"    ",
        u" <GKB> Brief Gloss: <>" + brief + u"    ",
        u" <GKB> Semantic Complexity Level: <>Inexplicable  ",
        u" <GKB> Occurrences: <>12  ",
        u"<GKB> Note: Grammar: <> takes two ",
        u" <GKB> Note: Usage: <> common",
        u"",
        u" <GKB> Argument Structure: <>",
        u"     " + view->FormatArgumentExample(u"1,1,2,3|word").Left(
                       view->FormatArgumentExample(u"1,1,2,3|word").Find(u"\r\n")),
        u"\t\t",
        u"",
    };
    EXPECT_EQ(Lines(view->GetCellInformation(0, 1)), expected);

    // The usage column's tail: occurrences and examples after the grid; no code, no text.
    m_doc->SetSourceConceptField(2, 0, 10, u"A");
    const std::vector<CString> usage = Lines(view->GetCellInformation(0, 3));
    ASSERT_GE(usage.size(), 8u);
    EXPECT_EQ(usage[4], u" <GKB> Number of Occurrences: <>12  ");
    EXPECT_EQ(usage[5], u" <GKB> Examples Illustrating Argument Structure: <>");
    EXPECT_EQ(usage[6].Left(6), u"      ");
    m_doc->SetSourceConceptField(2, 0, 10, u"");
    EXPECT_EQ(view->GetCellInformation(0, 3), u"");
}

TEST_F(SourceAndTargetInfoTest, AnAdverbsUsageTipSitsFurtherRightAndATallTipStaysOnTheScreen)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CTestScript::Select(*view, IDC_ST_CATEGORY, 3);
    QApplication::processEvents();
    ASSERT_EQ(view->GetCurrentCategory(), 4);
    // Shows a text as the concept tip and returns where it came to stand, in the view's
    // coordinates. The last argument is the same in all calls, so differences between the results
    // come from the column and the text.
    auto placed = [&](const CString& text, int column) {
        view->ShowInformationTip(text, column, 0, 40);
        CRect r;
        view->GetTip(2).GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    };
    const CRect sense = placed(u" <GKB> Brief Gloss: <>quickly", 1);
    const CRect usage = placed(u" Always used in Noun Phrases ", 3);
    EXPECT_EQ(usage.left - sense.left, 170);
    EXPECT_EQ(usage.top, sense.top);

    CString tall;
    for (int i = 0; i < 200; ++i)
        tall += u" line\r\n";
    // Taller than the monitor allows: moved up, but never above 10.
    EXPECT_EQ(placed(tall, 1).top, 10);
    ASSERT_TRUE(view->IsTipShown(2));
    // Any other column shows nothing.
    view->HideConceptInformation();
    view->ShowInformationTip(u"text", 4, 0, 0);
    EXPECT_FALSE(view->IsTipShown(2));
}

TEST_F(SourceAndTargetInfoTest, DisplayLexicalInformationSaysItIsNotYetAvailable)
{
    CSourceAndTargetView* view = OpenOntology(ID_ONTOLOGY_NOUNS);
    ASSERT_NE(view, nullptr);
    CDataGrid& grid = *view->GetConceptsGrid().GetGrid();
    RightClick(grid, 0, 0);
    // The answer is queued before the event is sent, because the menu opens and is answered while
    // sendEvent is still running. Clearing the messages next makes the final list hold just what
    // this command said.
    m_script.AnswerContextMenu(ID_ST_CONCEPT_LEXICAL_INFORMATION);
    m_script.ClearMessages();
    m_script.AnswerMessageBox(u"Not yet available.", IDOK);
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(grid.GetCellRect(0, 0, 0, &l, &t, &r, &b));
    QWidget* client = DataGridClient(grid);
    const QPoint at(static_cast<int>((l + r) / 2), static_cast<int>((t + b) / 2));
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
    QApplication::sendEvent(client, &e);
    QApplication::processEvents();
    EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{u"Not yet available."});
}

}  // namespace ZARN_UNITY_ID
}  // namespace
