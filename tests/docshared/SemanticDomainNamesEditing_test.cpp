// Editing the stored lists from the list picker: adding, renaming and
// deleting semantic domains, grammar topics, residue topics and form
// groups, with their refusals; Cancel keeps what was stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Picker = CSemanticDomainNamesDlg;
using Names = std::vector<CString>;

// Returns one column as text in the order of the grid's rows, which need not be the order stored
// in the document: a list stored as "Kin|Body" is read here as Body, Kin. Tick cells in column 0
// come back as "0" or "1". An empty grid gives an empty vector.
Names ListColumn(Picker& d, long column)
{
    Names texts;
    for (long row = 0; row < d.m_grid.GetRows().GetCount(); ++row) {
        CString text;
        CDatatblValue(d.m_grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
        texts.push_back(text);
    }
    return texts;
}

class PickerEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy is named English.mdb because the rule test further down opens the database by
        // the name "English".
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        // Each letter is given as a lower/upper pair, from a to z. The tests address rows by
        // alphabetical position, so check their row numbers if this sequence changes.
        doc.WriteSortingSequence(u"a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|"
                                 u"u/U|v/V|w/W|x/X|y/Y|z/Z|",
            u"", 0, TRUE);
        doc.HasAlphabet = 1;
    }

    // Fills in the dialog's inputs, queues `act` and then blocks in DoModal. The queueing has to
    // come first, since nothing after DoModal runs until the dialog closes; `act` must therefore
    // end with a click or key that closes it. Category 1 matches the 1 that the tests pass to the
    // document's calls. Capturing `act` by reference works because Run is still waiting while it
    // executes.
    INT_PTR Run(Picker& dlg, int mode, const std::function<void(Picker&)>& act)
    {
        dlg.Mode = mode;
        dlg.Document = &doc;
        dlg.Category = 1;
        script.OnDialogOnce<Picker>([&](Picker& d) {
            // Handles events still pending from the opening before the test touches the grid.
            QApplication::processEvents();
            act(d);
        });
        return dlg.DoModal();
    }
    // The person's answer to the next one-line prompt; nullptr cancels it.
    // `shown` receives the mode and the text the prompt came with.
    void Answer(const char16_t* typed, std::vector<std::pair<int, CString>>* shown = nullptr)
    {
        // Captures by value, because Answer has returned long before the prompt opens. Only the
        // pointers are copied, so the typed text and the vector behind `shown` must live until the
        // prompt has closed. The handler serves one prompt; each further prompt needs its own
        // Answer.
        script.OnDialogOnce<CNewWordDlg>([=](CNewWordDlg& p) {
            // Recorded before anything is typed, so the pair holds the text the prompt opened
            // with.
            if (shown)
                shown->emplace_back(p.Mode, p.Text);
            if (!typed) {
                CTestScript::Click(p, IDCANCEL);
                return;
            }
            CTestScript::SetText(p, IDC_NEW_WORD_ENTRY, typed);
            CTestScript::Click(p, IDOK);
        });
    }

    // Members are destroyed in reverse order, so the folder outlives the document that uses the
    // database in it.
    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
};

TEST_F(PickerEditing, AddingADomainRefusesAnExactDuplicateAndABarButTakesAnotherCase)
{
    doc.SetSemanticDomainNames(1, u"Kin|Body");
    Picker dlg;
    EXPECT_EQ(Run(dlg, 2,
                  [&](Picker& d) {
                      // Answers are queued before the click, because the prompt and the message
                      // box both run inside it. One answer for each refusal is enough here: a
                      // refused domain name ends the add instead of opening the prompt again.
                      Answer(u"Kin");
                      script.AnswerMessageBox(IDOK);
                      CTestScript::Click(d, IDC_PICKER_ADD);
                      Answer(u"Tools|Arms");
                      script.AnswerMessageBox(IDOK);
                      CTestScript::Click(d, IDC_PICKER_ADD);
                      // Compared before any name is accepted, so that it proves both refusals left
                      // the stored string alone, order included.
                      EXPECT_EQ(doc.GetSemanticDomainNames(1, CString()), u"Kin|Body");
                      // Differs from "Kin" only in case, which the duplicate check treats as a
                      // different name.
                      Answer(u"kin");
                      CTestScript::Click(d, IDC_PICKER_ADD);
                      EXPECT_EQ(ListColumn(d, 1), (Names{u"Body", u"Kin", u"kin"}));
                      Answer(u"Animals");
                      CTestScript::Click(d, IDC_PICKER_ADD);
                      // Ticks the new domain, which sorts into row 0. The empty Selection after
                      // Escape shows that the tick is dropped, while the added name stays stored.
                      CGridDriver(d.m_grid).Click(0, 0);  // Animals
                      // Cancel (Escape: the button is hidden here) undoes nothing stored.
                      CTestScript::PressKey(d, VK_ESCAPE);
                  }),
        IDCANCEL);
    EXPECT_EQ(script.Messages().size(), 2u);
    EXPECT_EQ(script.Messages()[0].text, u"This semantic domain name is already in the list.");
    EXPECT_EQ(script.Messages()[1].text,
        u"A vertical bar ('|') is not allowed in Semantic Domain names.  Please enter another name.");
    // Stored order and grid order part here: Body now precedes Kin, though the list began as
    // "Kin|Body", and the new names follow in the order they were added. Animals is last in the
    // string but first in the grid.
    EXPECT_EQ(doc.GetSemanticDomainNames(1, CString()), u"Body|Kin|kin|Animals");
    EXPECT_EQ(dlg.Selection, u"");
    EXPECT_FALSE(dlg.Changed);
}

TEST_F(PickerEditing, DomainsAreRenamedByPromptAndDeletingTheLastOneStoresAnEmptyList)
{
    doc.SetSemanticDomainNames(1, u"Kin|Body");
    Picker dlg;
    Run(dlg, 1, [&](Picker& d) {
        std::vector<std::pair<int, CString>> shown;
        Answer(u"Family", &shown);
        CGridDriver(d.m_grid).Click(1, 1);  // "Kin": a left click in mode 1
        // The prompt opened in mode 31 with the old name already filled in.
        EXPECT_EQ(shown, (std::vector<std::pair<int, CString>>{{31, u"Kin"}}));
        EXPECT_EQ(ListColumn(d, 1), (Names{u"Body", u"Family"}));
        // A rename keeps the entry's place in the stored string: Family takes Kin's first
        // position, although the grid shows it second.
        EXPECT_EQ(doc.GetSemanticDomainNames(1, CString()), u"Family|Body");
        // The grid has removed rows 1 then 0.
        d.m_grid.GetRows().Remove(1);
        // The handler is told about a row that has already left the grid, so it comes after
        // Remove. Deleting row 1 before row 0 keeps the other index valid.
        d.OnRowDeletedGrid1661(1);
        d.m_grid.GetRows().Remove(0);
        d.OnRowDeletedGrid1661(0);
        EXPECT_EQ(doc.GetSemanticDomainNames(1, CString()), u"");
        CTestScript::Click(d, IDOK);
    });
    // After OK the stored edits are reported through Changed; the test above closes with Escape
    // and gets FALSE despite its added names.
    EXPECT_TRUE(dlg.Changed);
    EXPECT_EQ(dlg.Selection, u"");
}

TEST_F(PickerEditing, ANewGrammarTopicGetsTheNextNumberAndStartsTicked)
{
    // Each topic is stored as name, slash, number and bar. The numbers 2 and 3 are left free on
    // purpose for the check below.
    doc.SetRuleTopics(u"Clauses/1|Questions/4|");
    Picker dlg;
    Run(dlg, 4, [&](Picker& d) {
        Answer(u"Negation");
        CTestScript::Click(d, IDC_PICKER_ADD);
        // The number is the highest in use plus one, 4 + 1 = 5, so the gap is not filled. The
        // entry goes to the end of the string, while the grid sorts it into row 1.
        EXPECT_EQ(doc.GetRuleTopics(), u"Clauses/1|Questions/4|Negation/5|");
        EXPECT_EQ(ListColumn(d, 1), (Names{u"Clauses", u"Negation", u"Questions"}));
        // The single tick is in row 1, the row of Negation, so it followed the new topic through
        // the sort.
        EXPECT_EQ(ListColumn(d, 0), (Names{u"0", u"1", u"0"}));
        // A slash would be confused with the one that separates name and number in storage. The
        // order of the two names fixes which message is checked first below.
        for (const char16_t* bad : {u"A/B", u"Clauses"}) {
            Answer(bad);
            script.AnswerMessageBox(IDOK);
            CTestScript::Click(d, IDC_PICKER_ADD);
        }
        CTestScript::Click(d, IDOK);
    });
    // For topics the selection holds the number, not the name as typed.
    EXPECT_EQ(dlg.Selection, u"5");
    ASSERT_EQ(script.Messages().size(), 2u);
    EXPECT_EQ(script.Messages()[0].text,
        u"A forward slash ('/') is not allowed in Grammar Topic names.  Please enter another name.");
    EXPECT_EQ(script.Messages()[1].text, u"This topic is already in the list.");
    EXPECT_EQ(doc.GetRuleTopics(), u"Clauses/1|Questions/4|Negation/5|");
}

TEST_F(PickerEditing, TopicNumbersAndInsertedItems)
{
    EXPECT_EQ(Picker::NextGrammarTopicNumber(u""), u"1");
    EXPECT_EQ(Picker::NextGrammarTopicNumber(u"A/1|B/4|"), u"5");
    // The largest number counts, not the last one or the count of items: 12 gives 13. The list may
    // also lack its closing bar.
    EXPECT_EQ(Picker::NextGrammarTopicNumber(u"A/12|B/4"), u"13");
    // Positions count from 0, and the inserted item brings its own closing bar.
    EXPECT_EQ(Picker::InsertListItemAt(u"A/1|B/2|", 1, u"C/3|"), u"A/1|C/3|B/2|");
    EXPECT_EQ(Picker::InsertListItemAt(u"A/1|B/2|", 0, u"C/3|"), u"C/3|A/1|B/2|");
    // Position 5 lies past the two items, so the new one is appended, and the bar lacking after
    // "B/2" is added first.
    EXPECT_EQ(Picker::InsertListItemAt(u"A/1|B/2", 5, u"C/3|"), u"A/1|B/2|C/3|");
}

TEST_F(PickerEditing, RenamingATopicChangesOnlyThatTopicByPromptAndInPlace)
{
    // One name is the tail of the other, so a plain text search for "Questions/2" or "Questions"
    // could hit the wrong entry. The rename must change topic 2 alone.
    doc.SetRuleTopics(u"Yes-No Questions/1|Questions/2|");
    Picker dlg;
    Run(dlg, 4, [&](Picker& d) {
        ASSERT_EQ(ListColumn(d, 1), (Names{u"Questions", u"Yes-No Questions"}));
        Answer(u"Queries");
        // In mode 4 the prompt opens on a right click on the name. Row 0 is "Questions", the
        // second entry in storage; its number 2 survives the rename.
        CGridDriver(d.m_grid).Click(0, 1, Qt::RightButton);
        EXPECT_EQ(doc.GetRuleTopics(), u"Yes-No Questions/1|Queries/2|");

        // In place: the entry of "Queries" becomes "Asking".
        ASSERT_EQ(ListColumn(d, 1), (Names{u"Queries", u"Yes-No Questions"}));
        long cancel = 0;
        // Called while the cell still holds the old name, as at the start of a real edit. Leaving
        // `cancel` at 0 permits the edit.
        d.OnBeforeCellEditGrid1661(0, 1, &cancel);
        EXPECT_EQ(cancel, 0);
        d.m_grid.GetCells().GetItem(0, 1).SetValue(CDatatblValue(u"Asking"));
        d.OnCellChangedGrid1661(0, 1);
        EXPECT_EQ(doc.GetRuleTopics(), u"Yes-No Questions/1|Asking/2|");
        // A refused name goes back to the old one; so does the name of
        // another topic, which the rules could no longer tell apart.
        for (const char16_t* refused : {u"Ask|ing", u"Yes-No Questions"}) {
            // Each attempt begins a new edit, so the name to return to is "Asking" both times.
            d.OnBeforeCellEditGrid1661(0, 1, &cancel);
            d.m_grid.GetCells().GetItem(0, 1).SetValue(CDatatblValue(refused));
            script.AnswerMessageBox(IDOK);
            d.OnCellChangedGrid1661(0, 1);
            EXPECT_EQ(ListColumn(d, 1)[0], u"Asking");
        }
        ASSERT_EQ(script.Messages().size(), 2u);
        EXPECT_EQ(script.Messages()[1].text, u"This topic is already in the list.");
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(doc.GetRuleTopics(), u"Yes-No Questions/1|Asking/2|");
    EXPECT_TRUE(dlg.Changed);
}

TEST_F(PickerEditing, DeletingATopicUsedByRulesAsksFirstAndNoKeepsIt)
{
    doc.SetRuleTopics(u"Clauses/1|Questions/2|");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Rules_Transfer"));
        doc.CurrentRecordset->AddNew();
        // A rule refers to topics by number between bars; 2 is "Questions". Three such rules
        // produce the 3 in the warning.
        doc.CurrentRecordset->SetFieldValue(u"GrammarTopics", COleVariant(u"|2|"));
        doc.CurrentRecordset->Update();
    }
    Picker dlg;
    Run(dlg, 4, [&](Picker& d) {
        // The person deletes rows with the Delete key.
        CGridDriver grid(d.m_grid);
        script.AnswerMessageBox(IDNO);
        // The click makes this the current row, which the Delete key then acts on.
        grid.Click(1, 1);  // Questions
        grid.Key(Qt::Key_Delete);
        EXPECT_EQ(d.m_grid.GetRows().GetCount(), 2);
        EXPECT_EQ(doc.GetRuleTopics(), u"Clauses/1|Questions/2|");
        grid.Click(0, 1);  // Clauses: no rule, no question
        grid.Key(Qt::Key_Delete);
        EXPECT_EQ(ListColumn(d, 1), Names{u"Questions"});
        CTestScript::Click(d, IDCANCEL);
    });
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text, u"Warning: There are 3 rules that have been assigned to this topic.  Do you "
                                         u"still want to delete this topic?");
    // Cancel does not bring Clauses back: the deletion was stored at once. Questions keeps its
    // number, so the three rules still match it.
    EXPECT_EQ(doc.GetRuleTopics(), u"Questions/2|");
    EXPECT_EQ(doc.CountRulesWithTopic(u"2"), 3);
}

TEST_F(PickerEditing, AResidueTopicWithAnApostropheIsAskedForAgainWithTheRejectedText)
{
    Picker dlg;
    Run(dlg, 22, [&](Picker& d) {
        std::vector<std::pair<int, CString>> shown;
        // Two prompts are queued for one click on Add. The apostrophe is refused with a message,
        // and the prompt then opens again by itself, unlike the refusals for domains and grammar
        // topics.
        Answer(u"Speaker's aside", &shown);
        script.AnswerMessageBox(IDOK);
        Answer(u"Speaker aside", &shown);
        CTestScript::Click(d, IDC_PICKER_ADD);
        // The first prompt is mode 60 and empty; the repeated one is mode 61 and carries the
        // rejected text for correction.
        EXPECT_EQ(shown, (std::vector<std::pair<int, CString>>{{60, u""}, {61, u"Speaker's aside"}}));
        EXPECT_EQ(ListColumn(d, 1), (Names{u"Speaker aside"}));
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(doc.CountResidueTopics(), 1);
    // Residue topics are counted from 1.
    EXPECT_EQ(doc.GetResidueTopicAt(1), u"Speaker aside");
}

TEST_F(PickerEditing, FormGroupsAreAddedRenamedAndDeletedInMode23)
{
    doc.AddLexicalFormGroup(1, u"Plurals");
    Picker dlg;
    Run(dlg, 23, [&](Picker& d) {
        Answer(u"Cases");
        CTestScript::Click(d, IDC_PICKER_ADD);
        // Form groups appear in the order they were added, not alphabetically, so Plurals stays in
        // row 0.
        EXPECT_EQ(ListColumn(d, 1), (Names{u"Plurals", u"Cases"}));
        Answer(u"Numbers");
        // In this mode a left click on the name is enough to open the rename prompt.
        CGridDriver(d.m_grid).Click(0, 1);
        EXPECT_EQ(ListColumn(d, 1), (Names{u"Numbers", u"Cases"}));
        d.m_grid.GetRows().Remove(1);
        d.OnRowDeletedGrid1661(1);
        EXPECT_EQ(ListColumn(d, 1), (Names{u"Numbers"}));
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(doc.GetLexicalFormGroupCount(1, CString()), 1);
    EXPECT_EQ(doc.GetLexicalFormGroupNames(1, 1, CString()), u"Numbers");
}

// A right-click on a tick cell opens no rename prompt in any list that can
// be renamed (an unscripted prompt would fail the test).
TEST_F(PickerEditing, ARightClickOnATickCellRenamesNothing)
{
    doc.SetSemanticDomainNames(1, u"Kin");
    doc.SetRuleTopics(u"Clauses/1|");
    doc.AddResidueTopicName(u"Aside");
    doc.AddLexicalFormGroup(1, u"Plurals");
    // Modes 1, 2 and 3 all work on the semantic domains. Each list holds one entry, so row 0 is
    // known without regard to sorting.
    const struct {
        int mode;
        const char16_t* name;
    } lists[] = {{1, u"Kin"}, {2, u"Kin"}, {3, u"Kin"}, {4, u"Clauses"}, {22, u"Aside"}, {23, u"Plurals"}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.mode);
        Picker dlg;
        Run(dlg, list.mode, [&](Picker& d) {
            ASSERT_EQ(ListColumn(d, 1), Names{list.name});
            CGridDriver(d.m_grid).Click(0, 0, Qt::RightButton);
            EXPECT_EQ(ListColumn(d, 1), Names{list.name});
            CTestScript::PressKey(d, VK_ESCAPE);  // Cancel is hidden in some modes
        });
        EXPECT_FALSE(dlg.Changed);
    }
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(doc.GetSemanticDomainNames(1, CString()), u"Kin");
    EXPECT_EQ(doc.GetRuleTopics(), u"Clauses/1|");
    EXPECT_EQ(doc.GetResidueTopicAt(1), u"Aside");
    EXPECT_EQ(doc.GetLexicalFormGroupNames(1, 1, CString()), u"Plurals");
}

TEST_F(PickerEditing, APickerOfAFixedListOpensNoPromptAndTakesNoEntry)
{
    Picker dlg;
    dlg.Selection = u"Nouns|Verbs";
    Run(dlg, 17, [&](Picker& d) {
        // An unscripted prompt would fail the test.
        CGridDriver(d.m_grid).Click(0, 1, Qt::RightButton);
        long cancel = 0;
        d.OnBeforeCellEditGrid1661(0, 1, &cancel);
        // The handler turns 0 into 1 to refuse the edit in place, where mode 4 leaves it at 0.
        EXPECT_EQ(cancel, 1);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_FALSE(dlg.Changed);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
