// The "Complex Concept Expansion Rules" page, opened by its key as a sheet
// (no command opens it): the complex concepts of a category, their status
// and Grammar Spy cells stored and read back, the expansion rule editor on a
// press of any button, and the example pop-up on a stem.
#include <QApplication>
#include <QMouseEvent>

#include "app/OpenerRegistrations.h"
#include "document/QM1Doc.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "grammar/Builder/GrammarBuilderComplxConDlg.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"
#include "platform/testing.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TreeAndRows.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
namespace ZARN_UNITY_ID {

using Page = CGrammarBuilderComplxConDlg;

// Gives each test its own copy of the demo databases and collects the level 3 verbs in `concepts`.
// The grid lists them in the same order, so row r of the page shows concepts[r]. SetUp writes a
// rule for the first of them only; the second serves as the one without an example.
class ComplexConceptPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
            folder.CopyBuilt(name);
        // The demo's complex verbs made level 3, the level of concepts with expansion rules.
        TreeAndRows::Execute(folder.Path() + u"/Ontology.mdb", u"UPDATE Verbs SET Level=3 WHERE Level=2");
        // The levels were changed in the database file first, so the lexicons loaded below already
        // hold them.
        doc.CurrentLanguage = u"English";
        doc.CurrentSourceTextType = 5;
        doc.LoadSourceLexicons();
        RegisterOpenerWindows();
        // Field 13 is the level. The indexes are gathered in rising order, which is what ties
        // concepts[0] to the grid's row 0.
        for (int i = 0; i < doc.GetSourceConceptCount(2); ++i)
            if (doc.GetSourceConceptField(2, i, 13) == u"3")
                concepts.push_back(i);
        // The tests use concepts[0] and concepts[1] without asking again whether they exist.
        ASSERT_GE(concepts.size(), 2u);
        // "~~~" parts the rule's text and "-*-" closes a part; the fourth part is the example,
        // here the sentence that the pop-up test expects to read.
        doc.SetExpansionRule(2, Mapping(concepts[0]), u"x~~~a~~~b~~~John betrayed Mary.-*-");
    }
    // Two numberings meet here. Names, sense letters and source fields take the index in the whole
    // source list, while the mapping fields and expansion rules take the visible index this
    // returns. Passing one for the other would read another concept's row.
    int Mapping(int index) { return doc.ToVisibleConceptIndex(2, index); }
    // The page shown by its key; `work` acts on it, then the sheet closes.
    void OnPage(const std::function<void(Page&)>& work)
    {
        // Set inside the handler and checked at the end: without it, a sheet that did not open
        // would skip every check in `work` and the test would still pass.
        bool shown = false;
        // The page puts up a message as it opens, and RunModal returns only after the sheet has
        // closed, so both the answer and the handler must be in place beforehand.
        script.AnswerMessageBox(IDOK);
        script.OnDialogOnce<CPropertySheet>([&](CPropertySheet& sheet) {
            auto* page = dynamic_cast<Page*>(sheet.GetActivePage());
            ASSERT_NE(page, nullptr);
            shown = true;
            // Events still waiting are handled first, so `work` meets a page that has finished
            // appearing.
            QApplication::processEvents();
            work(*page);
            sheet.EndDialog(IDCANCEL);
        });
        OpenerInputs in;
        in.doc = &doc;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::ComplexConceptExpansion, in, out, nullptr);
        EXPECT_TRUE(shown);
    }
    // The value is turned into text whatever its type, so a tick compares as "0" or "1" like the
    // names beside it.
    static CString Cell(Page& page, long row, long column)
    {
        CString text;
        CDatatblValue(page.m_Grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
        return text;
    }
    static void Tick(Page& page, long row, long column)
    {
        CGridDriver(page.m_Grid).Click(row, column);
        QApplication::processEvents();
    }
    // Sends a move to the middle of the cell straight to the grid's drawing widget. sendEvent
    // returns after the handlers have run, so the caller can check the pop-up at once, and the
    // real pointer plays no part.
    static void MoveOver(Page& page, long row, long column)
    {
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(page.m_Grid.GetCells().GetItem(row, column).GetRect(0, &l, &t, &r, &b));
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(*page.m_Grid.GetGrid());
        QMouseEvent e(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &e);
    }

    // The folder stands before the document, so the document is destroyed first and its databases
    // are still there while it goes.
    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
    std::vector<int> concepts;
};

TEST_F(ComplexConceptPageTest, ListsTheComplexVerbsAndStoresTheirStatusAndGrammarSpyCells)
{
    // The status is a string with a digit for the audience: with audience 2 the tick below changes
    // the second digit and gives "01000".
    doc.CurrentAudience = 2;
    OnPage([&](Page& page) {
        EXPECT_EQ(CTestScript::ComboEntries(page, IDC_CC_CATEGORY),
            (std::vector<CString>{u"Nouns", u"Verbs", u"Ajectives", u"Adverbs", u"Adpositions", u"Conjunctions",
                u"Pronouns", u"Particles"}));
        ASSERT_EQ(page.m_Grid.GetRows().GetCount(), static_cast<long>(concepts.size()));
        // The heading is the place in the whole source list counted from 1, not the grid row:
        // index 7 would show as "8.".
        EXPECT_EQ(page.m_Grid.GetRows().GetItem(0).GetHeading(), Decimal(concepts[0] + 1) + u".");
        EXPECT_EQ(Cell(page, 0, 1), doc.SourceConceptNames[2][concepts[0]]);
        EXPECT_EQ(Cell(page, 0, 2), doc.GetConceptSenseLetter(2, concepts[0]));
        EXPECT_EQ(Cell(page, 0, 3), doc.GetSourceConceptField(2, concepts[0], 1));
        EXPECT_EQ(Cell(page, 0, 0), u"0");
        EXPECT_EQ(Cell(page, 0, 4), u"0");
        // Two rows and two columns are ticked, so a value stored in the wrong row or field shows
        // up. Column 0 goes to mapping field 1, column 4 to field 2.
        Tick(page, 0, 0);
        Tick(page, 1, 4);
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            *page.GetParent(), CTestEnvironment::OutputFolder() + u"/grammar-builder/complex-concepts.png"));
        // Both helpers return what they found, so comparing with an empty list prints the problems
        // when the check fails.
        EXPECT_EQ(LayoutProblems(page), std::vector<std::string>{});
        EXPECT_EQ(CaptionsThatDoNotFit(page), std::vector<std::string>{});
    });
    EXPECT_EQ(script.MessageTexts()[0], u"Right now the only complex concepts that have expansion rules are BETRAY and FORGIVE.");
    EXPECT_EQ(doc.GetMappingField(2, Mapping(concepts[0]), 1), u"01000");
    EXPECT_EQ(doc.GetMappingField(2, Mapping(concepts[1]), 2), u"1");
    // Opened a second time, the page has to fill its cells from what was stored, not from what it
    // showed before.
    OnPage([&](Page& page) {
        EXPECT_EQ(Cell(page, 0, 0), u"1");
        EXPECT_EQ(Cell(page, 1, 4), u"1");
        // A second tick puts the digit back to 0 and keeps the string's length, giving "00000" and
        // not an empty field.
        Tick(page, 0, 0);
        EXPECT_EQ(doc.GetMappingField(2, Mapping(concepts[0]), 1), u"00000");
        // Another category refills the grid; the nouns have no complex concepts here.
        CTestScript::Select(page, IDC_CC_CATEGORY, 0);
        // Entries of the box count from 0 and categories from 1, so entry 0 is category 1.
        EXPECT_EQ(page.m_nCategory, 1);
        EXPECT_EQ(page.m_Grid.GetRows().GetCount(), 0);
    });
}

TEST_F(ComplexConceptPageTest, APressOfAnyButtonOpensTheRowsExpansionRuleAndTheStatusStaysAsStored)
{
    // Row 1 starts ticked, so a press that wrongly turned the status would show as "0" below.
    doc.SetMappingField(2, Mapping(concepts[1]), 1, u"10000");
    OnPage([&](Page& page) {
        // Starting values that no check below accepts: the comparisons hold only if the editor's
        // handler ran.
        int kind = 0, rule = -1, category = 0;
        script.OnDialogOnce<CRestructuringRuleDlg>([&](CRestructuringRuleDlg& editor) {
            kind = editor.RuleKind;
            rule = editor.RuleNumber;
            category = editor.SyntacticCategory;
            editor.EndDialog(IDCANCEL);
        });
        CGridDriver(page.m_Grid).Click(1, 3, Qt::RightButton);
        EXPECT_EQ(kind, 2);
        // RuleNumber is the index in the source list; the visible index is in RuleRow, which the
        // next test checks.
        EXPECT_EQ(rule, concepts[1]);
        EXPECT_EQ(category, 2);
        EXPECT_EQ(Cell(page, 1, 0), u"1");
        // A left press on the stem opens it too; one on the status cell turns it.
        int opened = 0;
        // A handler serves one opening, so each press that should open the editor gets its own.
        script.OnDialogOnce<CRestructuringRuleDlg>([&](CRestructuringRuleDlg& editor) {
            rule = editor.RuleNumber;
            ++opened;
            editor.EndDialog(IDCANCEL);
        });
        CGridDriver(page.m_Grid).Click(0, 1);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(rule, concepts[0]);
        CGridDriver(page.m_Grid).Click(1, 0);
        // The count still being 1 is what shows that the status cell did not open the editor.
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(Cell(page, 1, 0), u"0");
        // Whatever the button: a middle press opens the row's rule as well.
        script.OnDialogOnce<CRestructuringRuleDlg>([&](CRestructuringRuleDlg& editor) {
            rule = editor.RuleNumber;
            ++opened;
            editor.EndDialog(IDCANCEL);
        });
        CGridDriver(page.m_Grid).Click(1, 3, Qt::MiddleButton);
        EXPECT_EQ(opened, 2);
        EXPECT_EQ(rule, concepts[1]);
    });
}

// The expansion rule editor opened from a row shows the concept's stored
// rule under a name made from the concept, and OK writes it back into the
// concept's own row; a concept without a rule gets its first one there.
TEST_F(ComplexConceptPageTest, TheExpansionRuleEditorOpensTheStoredRuleAndSavesItInTheConceptsRow)
{
    // Row 1 opens a rule already stored. For row 0 an empty text replaces the rule from SetUp, so
    // the editor starts with nothing.
    const struct {
        int row;
        bool stored;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const int index = concepts[c.row];
        const CString name = doc.SourceConceptNames[2][index], letter = doc.GetConceptSenseLetter(2, index);
        // The rule is this key, the input structure, the output and the comment, parted by "~~~".
        // For a name "betray" with the letter A the key is "Abetray,".
        const CString key = letter + name + u",";
        const CString structure = u"{~|c-\r\n" + letter + name + u"~|V-\r\n}~|\r\n";
        const CString output = u"{~|c-^~|-1~|0\r\n" + letter + name + u"~|V-^~|~|0\r\n}~|^~|-1~|0\r\n";
        const CString rule = key + u"~~~" + structure + u"-*-~~~" + output + u"-*-~~~  kept comment-*-";
        doc.SetExpansionRule(2, Mapping(index), c.stored ? rule : CString());
        OnPage([&](Page& page) {
            bool opened = false;
            script.OnDialogOnce<CRestructuringRuleDlg>([&](CRestructuringRuleDlg& editor) {
                opened = true;
                CString shownName;
                editor.NameBox.GetText(shownName, 1200);
                EXPECT_EQ(shownName, u"  Spellout rule for " + name + u" - " + letter);
                EXPECT_FALSE(editor.NameBox.IsWindowEnabled());
                EXPECT_EQ(editor.RuleRow, Mapping(index));
                if (c.stored) {
                    EXPECT_EQ(editor.EditingOutput, 1);
                    // The input structure has three lines, the opening brace, the verb and the
                    // closing brace, so the verb is word 1.
                    EXPECT_EQ(editor.InputCount, 3);
                    EXPECT_EQ(editor.InputSourceWords[1], letter + name);
                    CString comment;
                    editor.CommentBox.GetText(comment, 1200);
                    EXPECT_EQ(comment, u"  kept comment");
                } else {
                    // Built as a person builds it: the input, then the output.
                    editor.CurrentInputStructure = structure;
                    editor.DecodeInputStructure();
                    editor.RefreshInputGrid();
                    CTestScript::Click(editor, 1328);
                    editor.CommentBox.SetTextEx(u"  kept comment", 1200, ST_DEFAULT);
                }
                script.AnswerMessageBox(
                    u"This rule is currently turned off.  Do you want the rule's Status set to ON?", IDNO);
                // OK asks about the status before it returns, which is why the answer had to be
                // queued above.
                CTestScript::Click(editor, IDOK);
            });
            CGridDriver(page.m_Grid).Click(c.row, 3, Qt::RightButton);
            EXPECT_TRUE(opened);
        });
        // One expected text for both rows: a rule built in the editor must come out the same, key
        // included, as one that was stored and only opened.
        EXPECT_EQ(doc.GetMappingExpansionRuleIfEnglish(2, Mapping(index)), rule);
        const std::vector<CString> shown = script.MessageTexts();
        // The messages of both rounds pile up in the script, along with those shown at opening, so
        // only this one text is counted.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), CString(u"You must enter a name for this rule.")), 0);
    }
}

TEST_F(ComplexConceptPageTest, AStemShowsItsExampleOnceAndAnEmptyExampleNone)
{
    // Row 0 has the example from SetUp. Moving over the same stem again must not take the pop-up
    // away, while a stem without an example must.
    OnPage([&](Page& page) {
        MoveOver(page, 0, 1);
        EXPECT_TRUE(page.m_bExampleShown);
        EXPECT_TRUE(page.m_ExampleBox.IsWindowVisible());
        CString text;
        page.m_ExampleBox.GetText(text, 1200);
        EXPECT_EQ(text, u"   John betrayed Mary. ");
        EXPECT_EQ(TipThatDoesNotFit(page.m_ExampleBox), std::string());
        MoveOver(page, 0, 1);
        EXPECT_TRUE(page.m_bExampleShown);
        MoveOver(page, 1, 1);  // no example: the pop-up goes
        EXPECT_FALSE(page.m_bExampleShown);
    });
}

TEST_F(ComplexConceptPageTest, AnotherTargetLanguageIsToldTheRulesWorkForEnglishOnly)
{
    doc.CurrentLanguage = u"Sample";
    // Nothing is done on the page, since the message comes as it opens.
    OnPage([&](Page&) {});
    ASSERT_FALSE(script.MessageTexts().empty());
    EXPECT_EQ(script.MessageTexts()[0],
        u"Right now the Complex Concept Expansion Rules only work when the target language is English.  If you want "
        u"to see these rules work, please switch to the English database.");
}

TEST(ComplexConceptExampleWrap, WrapsAt700PixelsAndCloseAnEmptyLineBeforeAWideFirstWord)
{
    Page page;
    // Every character counts as 10 pixels wide and 12 high, so the expected breaks do not depend
    // on an installed font.
    page.Measure = [](const CString& s) { return CSize(10 * s.GetLength(), 12); };
    int width = 0, height = 0;
    EXPECT_EQ(page.WrapExampleText(u"short example", width, height), u"   short example ");
    // One line takes the 12 of the text and 2 more; the two lines further down make 28.
    EXPECT_EQ(height, 14);
    // Sixty letters measure 600 pixels. A space and fifteen more would make 760, past the limit of
    // 700, so the second word starts a new line.
    const CString sixty(u'a', 60), fifteen(u'b', 15);
    EXPECT_EQ(page.WrapExampleText(sixty + u" " + fifteen, width, height),
        u" " + sixty + u"  \r\n" + u"    " + fifteen + u" ");
    EXPECT_EQ(height, 28);
    EXPECT_LE(width, 660);
    // At 750 pixels this word is too wide even alone, so the break comes before it and the first
    // line holds only spaces.
    const CString wide(u'w', 75);
    EXPECT_EQ(page.WrapExampleText(wide, width, height).Left(4), u"  \r\n");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
