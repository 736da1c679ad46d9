// The phrase structure rule editor: the rule's entries and groups, the
// edits of the constituent tree, the input structure and RulesFeatures; the
// editor opened from the development view's grammar tree, its tree dragged
// with the mouse, saved, and the demo verse generated in the new order.
#include <functional>

#include "document/QM1Doc.h"
#include "editors/PhraseStructure/PhraseStructureEntries.h"
#include "editors/PhraseStructure/PhraseStructureInput.h"
#include "editors/PhraseStructure/PhraseStructureRuleDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "views/Lexicon/NewConstituentOffer.h"
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "editors/Frame/TargetWords.h"
#include "generator/ExecuteRules.h"
#include "openers/WindowOpeners.h"
#include "platform/testing.h"
#include "docshared/WordFeaturesDlg.h"
#include "platform/grid/DataGridQt.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/GridScrollBar.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/views/Development/GrammarTreeFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Loads a rule's text and hands the entries back by value. A failed load is reported with EXPECT,
// since ASSERT needs a function that returns void, so the calling test goes on with whatever was
// loaded.
PhraseStructureEntries Loaded(const CString& text)
{
    PhraseStructureEntries e;
    EXPECT_TRUE(e.Load(text));
    return e;
}

// Entries count from 1 and headers take numbers like constituents. The text here reads 1 *0Front,
// 2 5|, 3 *1Inner, 4 8|, 5 *0Back, 6 1|, 7 3|, which is why seven entries are expected and the
// last constituent is number 7.
TEST(PhraseStructureEntries, GroupsNestByLevelAndALastEntryWithoutItsCaretIsKept)
{
    PhraseStructureEntries e = Loaded(u"*0Front^5|^*1Inner^8|^*0Back^1|^3|");
    EXPECT_EQ(e.ConstituentCount, 7);
    EXPECT_EQ(e.Constituents[7], u"3|") << "the last entry lacked its \"^\"";
    EXPECT_EQ(e.Text(), u"*0Front^5|^*1Inner^8|^*0Back^1|^3|^");
    // A group runs on until the next header of its own level or a lower one. Front at level 0
    // passes over the level 1 header at 3 and stops before *0Back at 5, so its end is 4. Back
    // meets no later header and ends at the last entry, 7.
    EXPECT_EQ(e.FindGroupEnd(1), 4) << "Front holds its nested group";
    EXPECT_EQ(e.FindGroupEnd(3), 4);
    EXPECT_EQ(e.FindGroupEnd(5), 7);
    // A constituent's fields are parted by "|": its number, its features, its description and its
    // name. The description keeps the "%3,5" behind its words, which marks the run drawn in the
    // target font.
    EXPECT_EQ(PhraseStructureEntries::NameOf(u"1|N-|the noun|Head"), u"Head");
    EXPECT_EQ(PhraseStructureEntries::DescriptionOf(u"1|N-|the noun%3,5|Head"), u"the noun%3,5");

    // The rule holds 499 entries. Given 500, Load returns false yet keeps the first 499, and
    // Insert into the full rule returns a message and leaves the count alone. Code that ignores
    // these results would lose an entry without a word.
    CString full;
    for (int i = 0; i < 500; ++i)
        full += u"1|^";
    PhraseStructureEntries big;
    EXPECT_FALSE(big.Load(full)) << "more entries than the rule holds";
    EXPECT_EQ(big.ConstituentCount, 499);
    EXPECT_NE(big.Insert(0, u"2|"), u"");
    EXPECT_EQ(big.ConstituentCount, 499);
}

// Move takes the dragged entry and the entry it is dropped on. Upwards the entry lands before its
// target and downwards after it, and a group travels with everything up to its FindGroupEnd.
TEST(PhraseStructureEntries, DropsMoveEntriesAndGroupsAsThePersonMeans)
{
    const CString rule = u"*0A^1|^2|^*0B^3|^*1C^4|^5|^";  // 1 *0A, 2 1|, 3 2|, 4 *0B, 5 3|, 6 *1C, 7 4|, 8 5|
    struct Case {
        int s, t;
        const char16_t* result;
        bool refused;
    };
    // Row three traces the longest reach: 1| is entry 2, dropped on *0B at 4. B's group includes
    // the nested *1C and ends at 8, so 1| goes behind 5| at the very end. Row two takes 5| out of
    // C to stand before *0A, where it belongs to no group.
    const Case cases[] = {
        {2, 2, u"*0A^1|^2|^*0B^3|^*1C^4|^5|^", false},          // onto itself
        {8, 1, u"5|^*0A^1|^2|^*0B^3|^*1C^4|^", false},          // up onto a header: before it, outside
        {2, 4, u"*0A^2|^*0B^3|^*1C^4|^5|^1|^", false},          // down onto a header: after its group
        {2, 3, u"*0A^2|^1|^*0B^3|^*1C^4|^5|^", false},          // down onto a constituent: after it
        {4, 1, u"*0B^3|^*1C^4|^5|^*0A^1|^2|^", false},          // a group with its nested group
        {3, 0, u"2|^*0A^1|^*0B^3|^*1C^4|^5|^", false},          // the root counts as entry 1
        {1, 6, u"*0A^1|^2|^*0B^3|^*1C^4|^5|^", true},           // groups of different levels
        {4, 5, u"*0A^1|^2|^*0B^3|^*1C^4|^5|^", true},           // a group onto a constituent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.s) + " onto " + std::to_string(c.t));
        PhraseStructureEntries e = Loaded(rule);
        // An empty string means the move was made and a text says why it was refused. Each row
        // also compares the entries afterwards, so a refused move must leave the rule exactly as
        // it was.
        const CString message = e.Move(c.s, c.t);
        EXPECT_EQ(!message.IsEmpty(), c.refused) << message.ToUtf8();
        EXPECT_EQ(e.Text(), c.result);
    }
    PhraseStructureEntries e = Loaded(rule);
    // Membership follows from position alone. With the *0B header gone, 3| joins group A, and *1C,
    // one level deeper than A, is nested in it.
    e.Delete(4);
    EXPECT_EQ(e.Text(), u"*0A^1|^2|^3|^*1C^4|^5|^") << "a deleted header leaves its members";
    // InsertGroup(0, ...) puts a level 0 header first, which shifts *0A to entry 2. The next call
    // selects that 2, so Inner becomes entry 3 at level 1, and entry 4 is then the constituent 1|,
    // under which no group can be made.
    EXPECT_EQ(e.InsertGroup(0, u"New"), u"");
    EXPECT_EQ(e.Constituents[1], u"*0New");
    EXPECT_EQ(e.InsertGroup(2, u"Inner"), u"");
    EXPECT_EQ(e.Constituents[3], u"*1Inner") << "first entry of the selected group, one level deeper";
    EXPECT_NE(e.InsertGroup(4, u"x"), u"") << "a constituent is no group";
    // Level 9 is the deepest. A group inside *9Deep would need level 10 and is refused, while a
    // plain constituent still goes in directly behind the header.
    PhraseStructureEntries deep = Loaded(u"*9Deep^1|^");
    EXPECT_NE(deep.InsertGroup(1, u"x"), u"");
    EXPECT_EQ(deep.Insert(1, u"2|"), u"");
    EXPECT_EQ(deep.Text(), u"*9Deep^2|^1|^");
}

// Load has two sources: the stored lines when there are some, otherwise the RulesFeatures. Either
// way the elements must turn back into the same text, or opening and saving a rule without an edit
// would change it.
TEST(PhraseStructureInput, TheStructureComesFromItsLinesOrFromRulesFeaturesAndGivesThemBack)
{
    PhraseStructureInput input;
    // RulesFeatures of a phrase rule lists the phrase's features first and the clause's second,
    // the reverse of their order in the structure. "^Plural^Past" gives "{" with c-Past and then
    // "(" with n-Plural, and the two closing brackets make four elements.
    ASSERT_TRUE(input.Load(101, CString(), u"^Plural^Past"));
    ASSERT_EQ(input.Elements.size(), 4u);
    EXPECT_EQ(input.Elements[0], (PhraseStructureInputElement{u"{", u"c-Past", u""}));
    EXPECT_EQ(input.Elements[1], (PhraseStructureInputElement{u"(", u"n-Plural", u""}));
    EXPECT_EQ(input.RulesFeatures(101), u"^Plural^Past");
    // A clause rule has the clause pair alone, so its text carries one value, "^Past". A paragraph
    // rule has a single element without features, and gives back the bare "^".
    ASSERT_TRUE(input.Load(105, CString(), u"^Past"));
    EXPECT_EQ(input.Elements.size(), 2u);
    EXPECT_EQ(input.RulesFeatures(105), u"^Past");
    ASSERT_TRUE(input.Load(107, CString(), u"^"));
    EXPECT_EQ(input.Elements.size(), 1u);
    EXPECT_EQ(input.RulesFeatures(107), u"^");

    // Each element is one line of three fields, marker, features and target, with "~|" between
    // them and a line end behind. The N- line names entry 17 and has "^", the A- line names none
    // and has "*". In memory both are "*", so Text must pick the sign again from the target to
    // return the same text.
    const CString stored = u"{~|c-~|\r\n^0----~|N-~|17\r\n*0----~|A-~|\r\n}~|~|\r\n";
    ASSERT_TRUE(input.Load(105, stored, CString()));
    EXPECT_EQ(input.Elements[1].Source, u"*0----") << "\"^\" reads back as not present";
    EXPECT_EQ(input.Text(), stored);
}

// Elements are counted from 0 here, unlike the entries of a rule. Reset(101) gives 0 "{", 1 "(", 2
// ")" and 3 "}", and the trace below builds on that list step by step.
TEST(PhraseStructureInput, TheStructureButtonsEditElementsAndAHeldElementIsNeverLost)
{
    // Joins the markers alone, each with a blank behind it, so that a structure can be compared at
    // a glance without its features and targets.
    auto sources = [](const PhraseStructureInput& in) {
        CString s;
        for (const PhraseStructureInputElement& e : in.Elements)
            s += e.Source + u" ";
        return s;
    };
    PhraseStructureInput input;
    input.Reset(101);
    // The pair goes in before element 2, the outer ")", and so lands inside the outer phrase. The
    // new "(" takes index 2 and carries the features prefix, while its ")" carries none.
    ASSERT_EQ(input.InsertBrackets(2, u"(", u"n-", u")"), u"");
    EXPECT_EQ(sources(input), u"{ ( ( ) ) } ");
    EXPECT_EQ(input.Elements[2].Features, u"n-");
    // The word is put between the inner brackets by hand, as index 3. That gives seven elements
    // and something besides brackets for the toggle to mark.
    input.Elements.insert(input.Elements.begin() + 3, {u"0----", u"N-", u"17"});
    // Element 1 is the outer "(", so its mark spreads up to its own ")" at index 5. The clause
    // braces at 0 and 6 lie outside and keep their markers. A second toggle must take off every
    // mark the first one set.
    input.ToggleNotPresent(1);
    EXPECT_EQ(sources(input), u"{ *( *( *0---- *) *) } ") << "a bracket marks all it holds, nested ones too";
    EXPECT_GE(input.Text().Find(u"\r\n^0----~|N-~|17\r\n*)~|"), 0) << "stored with \"^\" as it names a word";
    input.ToggleNotPresent(1);
    EXPECT_EQ(sources(input), u"{ ( ( 0---- ) ) } ");
    // Deleting element 0 answers without a message and still removes nothing, so a caller cannot
    // tell from the empty text alone that an element went. An index of -1, nothing clicked, does
    // give a message.
    EXPECT_EQ(input.Delete(0, 101), u"");
    EXPECT_EQ(input.Elements.size(), 7u) << "the phrase's first element stays";
    EXPECT_NE(input.Delete(-1, 101), u"");
    // Take removes the element and holds it until Put or PutBackHeld. Put(0) would place it before
    // the clause bracket, so it is refused and the element stays held. PutBackHeld returns it to
    // index 3, where it came from.
    ASSERT_EQ(input.Take(3), u"");
    EXPECT_TRUE(input.Holding());
    EXPECT_NE(input.Put(0), u"") << "not before the clause";
    EXPECT_TRUE(input.Holding());
    input.PutBackHeld();
    EXPECT_FALSE(input.Holding());
    EXPECT_EQ(sources(input), u"{ ( ( 0---- ) ) } ");
    ASSERT_EQ(input.Take(3), u"");
    // The index given to Put counts in the list without the held element. Before element 1, the
    // outer "(", the word lands just inside the clause.
    ASSERT_EQ(input.Put(1), u"");
    EXPECT_EQ(sources(input), u"{ 0---- ( ( ) ) } ");
}

// A record is a reference, "%" and items parted by ";". Each item starts with the key of the
// constituent that was used and ends with the word it produced, so "&the|the" is the literal word
// the with its output.
TEST(PhraseStructureCooccurrences, RecordsShowTheirReferenceTextsAndTheRulesNames)
{
    PhraseStructureCooccurrences c;
    ASSERT_TRUE(c.Load(u"4,8,1,1%1|N-|famine;&the|the^4,8,1,2%1|N-"));
    ASSERT_EQ(c.Records.size(), 2u) << "a last record without \"^\" is kept";
    EXPECT_EQ(PhraseStructureCooccurrences::ReferenceOf(c.Records[0]), (std::array<int, 4>{4, 8, 1, 1}));
    // The item's key "1|N-" is matched with the start of the rule's entry "1|N-|noun|Head", and
    // from there comes the name Head. "&the" has no entry in this rule and gets no name even when
    // names are asked for.
    PhraseStructureEntries rule = Loaded(u"1|N-|noun|Head^3|^");
    const auto describe = [](const CString& item) { return u"<" + item + u">"; };
    // Each item is written as two blanks, its word, a blank, the bracketed description and one
    // more blank. That makes three blanks between two items, and three before the bracket in the
    // second record, whose item has no word.
    EXPECT_EQ(PhraseStructureCooccurrences::ItemsText(c.Records[0], rule, true, describe),
        u"  famine [<1|N-> - Head]   the [<&the>] ");
    EXPECT_EQ(PhraseStructureCooccurrences::ItemsText(c.Records[0], rule, false, describe),
        u"  famine [<1|N->]   the [<&the>] ");
    EXPECT_EQ(PhraseStructureCooccurrences::ItemsText(c.Records[1], rule, true, describe), u"   [<1|N-> - Head] ");
}

// Tests of the real editor window on top of the grammar tree fixture. Most open it modally through
// CWindowOpeners, with the person's actions queued in m_script beforehand, since RunModal returns
// only when the dialog has ended.
class PhraseStructureEditorTest : public GrammarTreeTest {
protected:
    // Gives null when the view has no such window, when it has been closed, and when another class
    // sits in the slot. The same call can therefore show both that the editor opened and that it
    // went away.
    CPhraseStructureRuleDlg* Editor()
    {
        auto& slot = View()->ToolWindow(OpenerWindow::PhraseStructureRule);
        return slot && slot->HasWindow() ? dynamic_cast<CPhraseStructureRuleDlg*>(slot->Window()) : nullptr;
    }
    // Walks down from Synthesis to the first rule below "Noun Phrase Order". Each level is
    // expanded before its children are looked up, and the result is null when the group is not
    // found, so callers assert on it before they double click.
    HTREEITEM DemoRuleItem()
    {
        HTREEITEM family = Child(Tree(), Synthesis(), u"Phrase Structure Rules");
        Expand(family);
        Expand(family);
        HTREEITEM nouns = Child(Tree(), family, u"Noun Phrases");
        Expand(nouns);
        Expand(nouns);
        HTREEITEM group = nouns ? Child(Tree(), nouns, u"Noun Phrase Order") : nullptr;
        return group ? Tree().GetChildItem(group) : nullptr;
    }
    // The demo's noun phrase rule given `count` recorded cooccurrences (Ruth
    // 1:1 onwards) and opened as the grammar tree opens it, its recorded
    // cooccurrences shown; `person` acts in it and closes it.
    void OnCooccurrences(int count, std::function<void(CPhraseStructureRuleDlg&)> person)
    {
        // One record per verse, ended by "^". In the format string "%%" gives the single "%" that
        // closes the reference, so v = 3 yields "4,8,1,3%1||famine^".
        CString records;
        for (int v = 1; v <= count; ++v) {
            CString record;
            record.Format(u"4,8,1,%d%%1||famine^", v);
            records += record;
        }
        // Written into the document before the editor is opened, so that the editor finds the
        // records when its cooccurrence list is asked for.
        m_doc->SetPhraseStructureCooccurrences(101, u"Noun Phrase Order", 1, records);
        m_script.OnDialogOnce<CPhraseStructureRuleDlg>([&](CPhraseStructureRuleDlg& d) {
            CTestScript::SetCheck(d, IDC_PS_SHOW_COOCCURRENCES, true);
            // Runs the events that the switch to the list left waiting, so that person works with
            // a grid that has been laid out and drawn.
            QApplication::processEvents();
            person(d);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = 101;
        in.group = 1;
        in.rule = 1;
        in.projectSide = 1;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View());
    }
    // Drags a tree item onto another with the mouse.
    static void Drag(CPhraseStructureRuleDlg& d, HTREEITEM from, HTREEITEM to)
    {
        // Feeds the three steps of a drag straight to the dialog's handlers: begin, move and drop.
        // Both items must belong to the tree as it stands, because a drop rebuilds it and older
        // handles are then of no use.
        NMTREEVIEW nm{};
        nm.hdr.code = TVN_BEGINDRAG;
        nm.hdr.idFrom = IDC_PS_TREE;
        nm.itemNew.hItem = from;
        LRESULT result = 1;
        d.OnBegindragTree(&nm.hdr, &result);
        CRect rect;
        // TRUE asks for the rectangle of the label alone. A failed ASSERT leaves only this helper,
        // and the calling test runs on without a drop having been made.
        ASSERT_TRUE(d.Tree.GetItemRect(to, &rect, TRUE));
        CPoint point = rect.CenterPoint();
        // The item's rectangle is in the tree's coordinates, while the dialog's mouse handlers
        // take the dialog's own. Without the mapping the drop would hit another row or miss the
        // tree.
        d.Tree.MapWindowPoints(&d, &point, 1);
        d.OnMouseMove(MK_LBUTTON, point);
        d.OnLButtonUp(0, point);
    }
    // Lists the labels from the root downwards. The walk goes by visible items, so children of a
    // closed item are left out, and a comparison of labels also shows that the tree stands open.
    // Index 0 is the root, which lets index n match entry n.
    static std::vector<CString> Labels(CTreeCtrl& tree)
    {
        std::vector<CString> labels;
        for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextItem(i, TVGN_NEXTVISIBLE))
            labels.push_back(tree.GetItemText(i));
        return labels;
    }
    // Asks the document for the stored rule and not the dialog, so that a test sees what was
    // really saved. The other values must be passed along although only the rule text is used.
    CString StoredRule()
    {
        CString name, features, rule, input, comment, commentFonts, nameFonts, topics;
        int status = 0;
        m_doc->LoadPhraseStructureRule(101, u"Noun Phrase Order", 1, name, features, rule, input, comment,
            commentFonts, status, nameFonts, topics, 1, CString());
        return rule;
    }
};

TEST_F(PhraseStructureEditorTest, AnEntryDraggedInTheTreeIsSavedAndGivesTheVerseItsNewOrder)
{
    ASSERT_NE(OpenTree(), nullptr);
    // The verse is generated before the edit as well, so that the different word order at the end
    // can be put down to the drag.
    EXPECT_EQ(Generate(1), CString(u"A famine happened in the land."));
    HTREEITEM rule = DemoRuleItem();
    ASSERT_NE(rule, nullptr);
    DoubleClick(rule);
    CPhraseStructureRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr) << "the real editor opens, modeless";
    // The help id of an MFC dialog is 0x20000 plus its resource number. 0x200BE is therefore
    // 0x20000 + 190, the same 190 that the document keeps as its current help topic.
    EXPECT_EQ(d->SendMessage(WM_HELPHITTEST, 0, 0), 0x200BE);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 190);
    CString category;
    d->GetDlgItemText(IDC_RULE_CATEGORY, category);
    EXPECT_EQ(category, u"Noun Phrases");
    const std::vector<CString> before = Labels(d->Tree);
    ASSERT_EQ(before.size(), 5u);
    EXPECT_EQ(before[0], u"Noun Phrase");

    // The second entry dragged down onto the fourth goes after it.
    Drag(*d, d->ItemOfEntry(2), d->ItemOfEntry(4));
    // The stored order was 5|, 8|, 3|, 1|. Entry 2, the 8|, is dropped on entry 4 and goes behind
    // it, since a downward drop onto a constituent lands after it. The label at index 2 must
    // accordingly reappear at index 4.
    EXPECT_EQ(d->Rule, u"5|^3|^1|^8|^");
    const std::vector<CString> after = Labels(d->Tree);
    EXPECT_EQ(after[4], before[2]);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure.png"));
    CTestScript::Click(*d, IDOK);
    // Closing a modeless window is finished while events are handled, so they are run before the
    // test checks that the window is gone.
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr) << "the view destroyed the window on WM_USER+11";
    EXPECT_TRUE(m_script.MessageTexts().empty());
    EXPECT_EQ(StoredRule(), u"5|^3|^1|^8|^");
    // The rule serves both noun phrases of the verse. With 8| moved to the end, "a famine" turns
    // into "famine a" and "the land" into "land the", and the rest of the sentence keeps its
    // order.
    EXPECT_EQ(Generate(1), CString(u"Famine a happened in land the."));

    // Reopened it shows the saved order; Delete asks, Cancel writes nothing.
    HTREEITEM again = DemoRuleItem();
    ASSERT_NE(again, nullptr);
    Tree().SelectItem(Synthesis());  // the person clicks elsewhere, then back on the rule
    DoubleClick(again);
    d = Editor();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Labels(d->Tree), after);
    NMTVKEYDOWN key{};
    key.hdr.code = TVN_KEYDOWN;
    key.wVKey = VK_DELETE;
    LRESULT result = 1;
    // The reopened editor has no entry selected, so Delete neither asks nor removes anything. No
    // answer is queued for this call either.
    d->OnKeydownTree(&key.hdr, &result);
    EXPECT_EQ(d->Entries.ConstituentCount, 4) << "nothing selected: nothing deleted";
    d->Tree.SelectItem(d->ItemOfEntry(1));
    m_script.AnswerMessageBox(IDYES);
    // Entry 1 is the 5| of the saved order. After the Yes it is gone from the dialog's Rule, but
    // the document still holds it, and Cancel at the end must leave it there.
    d->OnKeydownTree(&key.hdr, &result);
    EXPECT_EQ(m_script.MessageTexts().back().Left(46), u"Are you sure you want to delete this constitue");
    EXPECT_EQ(d->Rule, u"3|^1|^8|^");
    // After the rebuild no old item is kept: a second Delete asks for nothing.
    d->OnKeydownTree(&key.hdr, &result);
    EXPECT_EQ(d->Entries.ConstituentCount, 3);
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
    EXPECT_EQ(StoredRule(), u"5|^3|^1|^8|^");
}

// These helpers are static and work on plain text, so they are tested without a window.
TEST(PhraseStructureCooccurrenceText, HitsAndPieces)
{
    using D = CPhraseStructureRuleDlg;
    // Every part keeps its brackets and stands between blanks, and one more blank ends the list.
    // That accounts for the two blanks between the parts and the two at the end.
    EXPECT_EQ(D::ListBracketedParts(u"  famine [Head]  a [Det]"), u" [Head]  [Det]  ");
    EXPECT_EQ(D::ListBracketedParts(u"x [A] y [B"), u" [A]  ") << "an unmatched [ ends the list";
    // A hit needs the whole text between the brackets: Head does not match "[Head noun]". An empty
    // search text matches nothing, so no row is highlighted while nothing is selected.
    EXPECT_TRUE(D::CooccurrenceHit(u"  famine [Head]  a [Det]", u"Head"));
    EXPECT_FALSE(D::CooccurrenceHit(u"  famine [Head noun]", u"Head")) << "the whole bracketed part";
    EXPECT_FALSE(D::CooccurrenceHit(u"  famine [Head]", u""));
    // The flag tells which pieces are bracketed. Joined together the pieces give the full text
    // again, which is why the unclosed "[Det" is kept here as a bracketed piece although
    // ListBracketedParts drops such a tail.
    const auto pieces = D::CooccurrencePieces(u"  famine [Head]  a [Det");
    const std::vector<std::pair<CString, bool>> expected = {
        {u"  famine ", false}, {u"[Head]", true}, {u"  a ", false}, {u"[Det", true}};
    EXPECT_EQ(pieces, expected);
}

TEST_F(PhraseStructureEditorTest, RecordedCooccurrencesAreShownInPlaceOfTheTreeAndASaveEmptiesThem)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->SetPhraseStructureCooccurrences(101, u"Noun Phrase Order", 1, u"4,8,1,1%1||famine;8||a^");
    m_script.OnDialogOnce<CPhraseStructureRuleDlg>([&](CPhraseStructureRuleDlg& d) {
        EXPECT_FALSE(d.CooccurrenceGrid.IsWindowVisible());
        CTestScript::SetCheck(d, IDC_PS_SHOW_COOCCURRENCES, true);
        EXPECT_TRUE(d.CooccurrenceGrid.IsWindowVisible());
        EXPECT_FALSE(d.Tree.IsWindowVisible());
        ASSERT_EQ(d.CooccurrenceGrid.GetRows().GetCount(), 1);
        EXPECT_EQ(d.CooccurrenceGrid.GetCells().GetItem(0, 0).GetValue(), u" Ruth 1:1");
        const CString items = d.CooccurrenceGrid.GetGrid()->GetCellValue(0, 1);
        // Two blanks, the six letters of famine, a blank and "[" make ten characters. The
        // constituent's description therefore begins at index 10 and runs up to the first "]",
        // which is how named is cut out below.
        EXPECT_EQ(items.Left(10), u"  famine [");
        // The entry selected in the tree is the search text: the rows that
        // name it are highlighted.
        EXPECT_TRUE(d.GetDlgItem(IDC_PS_SEARCH_TEXT)->IsWindowVisible());
        const CString named = items.Mid(10, items.Find(u']') - 10);
        CTestScript::SetCheck(d, IDC_PS_SHOW_RULE, true);
        EXPECT_FALSE(d.GetDlgItem(IDC_PS_SEARCH_TEXT)->IsWindowVisible());
        // A std::function, because the lambda has to call itself for the children. It visits
        // siblings in a loop and children by recursion and selects the item whose label equals the
        // one in the record.
        std::function<void(HTREEITEM)> select = [&](HTREEITEM item) {
            for (; item; item = d.Tree.GetNextSiblingItem(item)) {
                if (d.Tree.GetItemText(item) == named)
                    d.Tree.SelectItem(item);
                select(d.Tree.GetChildItem(item));
            }
        };
        select(d.Tree.GetRootItem());
        // The search text is taken over from the tree when the list is shown, so the test goes
        // back to the rule, selects there and then switches to the list again.
        CTestScript::SetCheck(d, IDC_PS_SHOW_COOCCURRENCES, true);
        CString search;
        d.GetDlgItemText(IDC_PS_SEARCH_TEXT, search);
        EXPECT_EQ(search, named);
        EXPECT_TRUE(CPhraseStructureRuleDlg::CooccurrenceHit(items, search));
        // The pointer on the row lists its bracketed parts; off it, nothing.
        float l = 0, t = 0, r = 0, b = 0;
        // The popup answers to real pointer movement, so the middle of the cell in row 0, column 1
        // is worked out and a move event without any button is sent to the widget the grid draws
        // in.
        ASSERT_TRUE(d.CooccurrenceGrid.GetGrid()->GetCellRect(0, 1, 0, &l, &t, &r, &b));
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(*d.CooccurrenceGrid.GetGrid());
        QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &move);
        ASSERT_TRUE(d.InfoPopup.IsWindowVisible());
        CString listed;
        d.InfoPopup.GetWindowText(listed);
        EXPECT_EQ(listed, CPhraseStructureRuleDlg::ListBracketedParts(items));
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure-cooccurrence-popup.png"));
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure-cooccurrences.png"));
        // A mouse button on the row opens its verse in the verse window.
        std::vector<std::array<int, 5>> opened;
        // ShowVerseDialog is a replaceable function shared by the rule editors. The test swaps in
        // a recorder for one click and puts the kept function back at once, so that later tests
        // open the real verse window.
        const auto kept = RuleEditorFrame::ShowVerseDialog;
        RuleEditorFrame::ShowVerseDialog = [&](CWnd* owner, CQM1Doc&, int t, int b, int c, int v, int audience) {
            EXPECT_EQ(owner, &d);
            opened.push_back({t, b, c, v, audience});
        };
        CGridDriver(d.CooccurrenceGrid).Click(0, 1, Qt::RightButton);
        RuleEditorFrame::ShowVerseDialog = kept;
        // The four numbers come from the record's reference and the last one, the audience, from
        // the document. Exactly one call is expected for the one click.
        EXPECT_EQ(opened, (std::vector<std::array<int, 5>>{{4, 8, 1, 1, m_doc->CurrentAudience}}));
        CTestScript::SetCheck(d, IDC_PS_SHOW_RULE, true);
        EXPECT_TRUE(d.Tree.IsWindowVisible());
        CTestScript::Click(d, IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 101;
    in.group = 1;
    in.rule = 1;
    in.projectSide = 1;
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View()), IDOK);
    // Checked after the dialog has ended with OK, because it is the save that empties the records.
    EXPECT_EQ(m_doc->GetPhraseStructureCooccurrences(101, u"Noun Phrase Order", 1), u"")
        << "the rule changed, so where it applied is stale";
}

TEST_F(PhraseStructureEditorTest, TheInputStructureIsEditedWithItsButtonsAndAHeldElementIsSavedInItsPlace)
{
    ASSERT_NE(OpenTree(), nullptr);
    // The target word picker: the first noun, or a whole phrase when asked.
    struct Phrase {
        int category = 0;
        CString label, words;
    } phrase;
    // Answers in place of the picker window. It holds phrase by reference, so filling phrase later
    // changes what the next call picks: category 0 means the first word of category 1, anything
    // else a whole phrase with its label and words.
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&phrase](COpenedWindow& w, CWnd*) {
        w.Out.category = phrase.category ? phrase.category : 1;
        w.Out.index = phrase.category ? 0 : 1;
        w.Out.ruleName = phrase.label;
        w.Out.resultText = phrase.words;
        return IDOK;
    });
    m_script.OnDialogOnce<CPhraseStructureRuleDlg>([&](CPhraseStructureRuleDlg& d) {
        EXPECT_FALSE(d.InputGrid.IsWindowVisible());
        CTestScript::Click(d, IDC_PS_SHOW_STRUCTURE);
        EXPECT_TRUE(d.InputGrid.IsWindowVisible());
        CTestScript::Click(d, IDC_PS_NP);
        // The button adds a pair to the four elements { ( ) }, giving { ( ( ) ) }. The new "(" is
        // index 2, and the grid has one column for each element.
        ASSERT_EQ(d.Input.Elements.size(), 6u);
        EXPECT_EQ(d.Input.Elements[2].Features, u"n-");
        EXPECT_EQ(d.InputGrid.GetColumns().GetCount(), 6);
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure-input.png"));
        // Features on the clause bracket: the picker's clause features follow "c-".
        CGridDriver grid(d.InputGrid);
        CTestScript::Click(d, IDC_PS_FEATURES);
        // The answer is queued before the click that opens the picker, because the click does not
        // return until the picker has closed.
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& p) {
            EXPECT_EQ(p.Mode, 6);
            EXPECT_EQ(p.Category, 105);
            p.FeatureText = u"c-Pa";  // what the person picked
            p.EndDialog(IDOK);
        });
        grid.Click(0, 0);
        EXPECT_EQ(d.Input.Elements[0].Features, u"c-Pa");
        // Insert Word puts the picked noun before the clicked element; Add
        // Word with the same noun takes it out of the word's list again.
        {
            EXPECT_TRUE(d.GetDlgItem(IDC_PS_INSERT_WORD)->IsWindowEnabled());
            CTestScript::Click(d, IDC_PS_INSERT_WORD);
            grid.Click(0, 2);
            ASSERT_EQ(d.Input.Elements.size(), 7u);
            // The picker's index counts from 1 and this lookup from 0, so the picked 1 is entry 0
            // here.
            const CString noun = GetTargetEntryID(*d.Document, 1, 0);
            EXPECT_EQ(d.Input.Elements[2], (PhraseStructureInputElement{u"0----", u"N-", noun}));
            CTestScript::Click(d, IDC_PS_ADD_WORD);
            grid.Click(0, 2);
            EXPECT_EQ(d.Input.Elements[2].Target, u"") << "the same entry again leaves the list";
            CTestScript::Click(d, IDC_PS_DELETE);
            grid.Click(0, 2);
            ASSERT_EQ(d.Input.Elements.size(), 6u);
            // A whole phrase from the picker: its label and its words, no
            // lexicon entry; one whose words would break the line is refused.
            phrase = {101, u"Title", u"the king"};
            CTestScript::Click(d, IDC_PS_INSERT_WORD);
            grid.Click(0, 2);
            ASSERT_EQ(d.Input.Elements.size(), 7u);
            // A whole phrase keeps its label and its words together in the features field with
            // "~!~" between them. The target is -4 in place of an entry's id.
            EXPECT_EQ(d.Input.Elements[2], (PhraseStructureInputElement{u"0----", u"Title~!~the king", u"-4"}));
            phrase = {101, u"Title", u"the~|king"};
            // The words "the~|king" contain the sign that separates the fields of a stored line,
            // and saved like that the line would read back with a field too many. The insertion is
            // refused with a message, and the count stays at seven.
            m_script.AnswerMessageBox(IDOK);
            CTestScript::Click(d, IDC_PS_INSERT_WORD);
            grid.Click(0, 2);
            EXPECT_EQ(d.Input.Elements.size(), 7u);
            CTestScript::Click(d, IDC_PS_DELETE);
            grid.Click(0, 2);
            ASSERT_EQ(d.Input.Elements.size(), 6u);
            // Back to category 0, so that the picker would again give the first noun.
            phrase = {};
        }
        // Move takes the inner phrase's opening bracket; OK puts it back first.
        CTestScript::Click(d, IDC_PS_MOVE);
        grid.Click(0, 2);
        // The element is out of the list while it is held, which leaves five, and the button's
        // caption tells that the next click puts it in.
        EXPECT_EQ(d.Input.Elements.size(), 5u);
        CString caption;
        d.GetDlgItemText(IDC_PS_MOVE, caption);
        EXPECT_EQ(caption, u"Insert");
        CTestScript::Click(d, IDOK);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 101;
    in.group = 1;
    in.rule = 1;
    in.projectSide = 1;
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View()), IDOK);
    CString name, features, rule, input, comment, commentFonts, nameFonts, topics;
    int status = 0;
    m_doc->LoadPhraseStructureRule(101, u"Noun Phrase Order", 1, name, features, rule, input, comment, commentFonts,
        status, nameFonts, topics, 1, CString());
    // All six lines are there again, the taken "(" among them, although OK was pressed while it
    // was held. Without putting it back the saved structure would have a ")" too many.
    EXPECT_EQ(input, u"{~|c-Pa~|\r\n(~|n-~|\r\n(~|n-~|\r\n)~|~|\r\n)~|~|\r\n}~|~|\r\n");
    // The phrase has the bare prefix "n-" and so contributes an empty value, and the clause
    // contributes Pa. Phrase first and clause second gives "^" + "" + "^Pa".
    EXPECT_EQ(features, u"^^Pa");
}

// Scrolling is driven by the timer handler, which the test calls itself, so it needs no waiting
// and does not depend on the machine's speed.
TEST_F(PhraseStructureEditorTest, DraggingNearTheTreesEdgesScrollsIt)
{
    ASSERT_NE(OpenTree(), nullptr);
    CString longRule;
    // Forty constituents make the tree longer than its window. With a short rule there would be
    // nothing to scroll.
    for (int i = 0; i < 40; ++i)
        longRule += u"1|^";
    OpenerInputs in;
    in.doc = m_doc.get();
    in.mode = 1;
    in.category = 101;
    in.group = 1;
    in.rule = 1;
    in.projectSide = 1;
    in.text = longRule;
    m_script.OnDialogOnce<CPhraseStructureRuleDlg>([](CPhraseStructureRuleDlg& d) {
        HTREEITEM top = d.Tree.GetFirstVisibleItem();
        NMTREEVIEW nm{};
        nm.hdr.code = TVN_BEGINDRAG;
        nm.hdr.idFrom = IDC_PS_TREE;
        nm.itemNew.hItem = d.ItemOfEntry(1);
        LRESULT result = 1;
        d.OnBegindragTree(&nm.hdr, &result);
        CRect client;
        d.Tree.GetClientRect(&client);
        // Five pixels above the tree's bottom edge lies within the band that starts scrolling. The
        // point is mapped to the dialog, whose OnMouseMove sets DragScroll to 1 for downwards.
        CPoint bottom(20, client.bottom - 5);
        d.Tree.MapWindowPoints(&d, &bottom, 1);
        d.OnMouseMove(MK_LBUTTON, bottom);
        EXPECT_EQ(d.DragScroll, 1);
        d.OnTimer(1);
        EXPECT_NE(d.Tree.GetFirstVisibleItem(), top) << "the tree scrolled down";
        CPoint upper(20, 5);
        d.Tree.MapWindowPoints(&d, &upper, 1);
        d.OnMouseMove(MK_LBUTTON, upper);
        // The bound of 60 ticks is well above what forty entries need, so a scroll that does not
        // stop fails the checks below instead of hanging the test.
        for (int tick = 0; tick < 60 && d.DragScroll != 0; ++tick)
            d.OnTimer(1);
        EXPECT_EQ(d.Tree.GetFirstVisibleItem(), top) << "and back up to its root, where the timer stops";
        EXPECT_EQ(d.DragScroll, 0);
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View()), IDCANCEL);
}

// Mode 1 opens the editor on in.text in place of the stored entries. The proposal goes two ways on
// OK: back to the caller in resultText and into the document.
TEST_F(PhraseStructureEditorTest, AProposedRuleIsShownAndHandedBackAndEmptyRulesAreRefused)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenerInputs in;
    in.doc = m_doc.get();
    in.mode = 1;
    in.ruleType = 8;
    in.category = 101;
    in.group = 1;
    in.rule = 1;
    in.projectSide = 1;
    in.text = u"3||  ^5|^8|^3|^1|^";
    OpenerResults out;
    m_script.OnDialogOnce<CPhraseStructureRuleDlg>([](CPhraseStructureRuleDlg& d) {
        EXPECT_EQ(d.Entries.ConstituentCount, 5);
        CTestScript::Click(d, IDOK);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View()), IDOK);
    EXPECT_EQ(out.resultText, u"3||  ^5|^8|^3|^1|^");
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(StoredRule(), u"3||  ^5|^8|^3|^1|^") << "OK saves the proposal as any rule";
    // Earlier messages are dropped because the end of the test counts exactly two.
    m_script.ClearMessages();

    // A new rule: a name and one constituent are needed.
    in = OpenerInputs{};
    in.doc = m_doc.get();
    in.category = 101;
    in.group = 1;
    in.rule = 0;
    in.projectSide = 1;
    m_script.OnDialogOnce<CPhraseStructureRuleDlg>([this](CPhraseStructureRuleDlg& d) {
        EXPECT_EQ(d.Status, 1);
        // The name box of a new rule holds only its two blanks, and they count as no name. The
        // dialog stays open after each refusal, so the same handler can enter a name, meet the
        // second refusal and cancel.
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        CTestScript::SetText(d, IDC_RULE_NAME, u"  Order");
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        CTestScript::Click(d, IDCANCEL);
    });
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View()), IDCANCEL);
    EXPECT_EQ(m_script.MessageTexts().size(), 2u);
    EXPECT_EQ(m_script.MessageTexts()[0], u"You must enter a name for this rule.");
    EXPECT_EQ(m_script.MessageTexts()[1], u"You must enter at least one constituent into this rule.");
}

// A new rule waits for its name: the focus stays in the name edit after the
// two blanks, where the dialog put it; a stored rule keeps the first control's.
// A target face the machine lacks still gives the editor a font and no error.
TEST_F(PhraseStructureEditorTest, ANewRuleStartsInItsNameAndAMissingTargetFaceStillGivesAFont)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->SetTargetFontName(u"No Such Face Anywhere", FALSE));
    for (const int rule : {0, 1}) {
        SCOPED_TRACE(rule);
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = 101;
        in.group = 1;
        in.rule = rule;
        in.projectSide = 1;
        m_script.ClearMessages();
        m_script.OnDialogOnce<CPhraseStructureRuleDlg>([rule](CPhraseStructureRuleDlg& d) {
            if (rule == 0) {
                EXPECT_EQ(CWnd::GetFocus(), &d.NameBox);
                long start = -1, end = -1;
                d.NameBox.GetSel(start, end);
                // Start and end are equal, so nothing is selected, and the caret stands behind the
                // two blanks. Typing then adds to them and does not replace them.
                EXPECT_EQ(start, 2);
                EXPECT_EQ(end, 2);
            } else {
                EXPECT_NE(CWnd::GetFocus(), &d.NameBox);
            }
            // Both fonts must have a handle although the target face does not exist on the
            // machine, and the check after the dialog makes sure that no message was shown about
            // it.
            EXPECT_NE(d.ArialFont.GetSafeHandle(), nullptr);
            EXPECT_NE(d.TargetFont.GetSafeHandle(), nullptr);
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View()), IDCANCEL);
        EXPECT_TRUE(m_script.MessageTexts().empty());
    }
}

// A new rule, a rule that no row answers to, and a paragraph rule: what
// each opens with.
TEST_F(PhraseStructureEditorTest, ANewRuleIsOnAndAMissingRuleOpensEmptyAndOff)
{
    ASSERT_NE(OpenTree(), nullptr);
    // inputElements tells the size of the structure a rule starts with: four for the noun phrase's
    // { ( ) }, two for the clause's { } and one for the paragraph's "|". Rule 99 has no row, and
    // opens switched off but otherwise as empty as a new one.
    struct Case {
        int phraseType, rule;
        BOOL status;
        const char16_t* category;
        std::vector<CString> tree;
        size_t inputElements;
    };
    const Case cases[] = {
        {101, 0, TRUE, u"Noun Phrases", {u"Noun Phrase"}, 4},
        {101, 99, FALSE, u"Noun Phrases", {u"Noun Phrase"}, 4},
        {105, 0, TRUE, u"Clauses", {u"Clause"}, 2},
        {107, 0, TRUE, u"Paragraphs", {u"Paragraph"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phraseType << " rule " << c.rule);
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = c.phraseType;
        in.group = 1;
        in.rule = c.rule;
        in.projectSide = 1;
        m_script.OnDialogOnce<CPhraseStructureRuleDlg>([&c](CPhraseStructureRuleDlg& d) {
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_RULE_STATUS), c.status ? 1u : 0u);
            EXPECT_EQ(d.Status, c.status ? 1 : 0);
            EXPECT_EQ(d.CategoryText, c.category);
            EXPECT_EQ(Labels(d.Tree), c.tree);
            EXPECT_EQ(d.Entries.ConstituentCount, 0);
            CString name;
            d.NameBox.GetText(name, 1200);
            // The two blanks are there even for the missing rule. They stand before every name, so
            // a test that sets a name writes them too.
            EXPECT_EQ(name, u"  ");
            ASSERT_EQ(d.Input.Elements.size(), c.inputElements);
            if (c.phraseType == 107)
                EXPECT_EQ(d.Input.Elements[0].Source, u"|");
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View()), IDCANCEL);
    }
}

// Every opener that proposes a rule with a new constituent: what the person
// edits in the real editor (name, comment and its target-font run, status,
// topics, input structure and the tree) is what a reload gives.
TEST_F(PhraseStructureEditorTest, AProposedRuleKeepsEveryFieldEditedOnOk)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->SetTargetFontName(u"Doulos SIL", FALSE));
    // One way by which a constituent is offered to a phrase rule. All of them end in the same
    // editor, so the loop below can do the same edits and comparisons for each.
    struct Path {
        const char* name;
        std::function<void()> offer;
        CString first;  // the constituent put in front
        bool on;        // the Status the person leaves
    };
    // An offer is the constituent, the phrase type and the name, with "~!~" between them. Names
    // become descriptions behind two blanks with a run that counts characters from 1: Possessor
    // has nine letters and covers 3 to 11, Owner has five and covers 3 to 7. An empty name gets no
    // run.
    const Path paths[] = {
        {"development view", [this] { View()->OfferConstituentToPhraseRule(u"verbs~!~101~!~Possessor"); },
            u"2||  Possessor%3,11", false},
        {"new stem, stem edit, Mappings, New Target Stem",
            [this] { OfferNewConstituentToPhraseRule(*m_doc, View(), u"&NTitle~!~101~!~"); }, u"&NTitle||  ", true},
        {"Lexical Rules",
            [this] {
                // The dialog object is only constructed and given its document. Its window is not
                // opened, as the offer needs nothing else from it.
                CLexicalRulesDlg rules(static_cast<CWnd*>(nullptr));
                rules.m_pDoc = m_doc.get();
                rules.OfferPhraseStructureRuleEdit(u"#Possessor~!~101~!~Owner");
            },
            u"#Possessor||  Owner%3,L7", false},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // Read anew in each pass, because the pass before has already saved its own constituent
        // and edits into the same rule.
        const CString before = StoredRule();
        // What the dialog held when OK was done, copied while it still exists. The braces that
        // fill it go by position, so their order must follow the order of these members.
        struct Held {
            CString name, nameFonts, comment, commentFonts, topics, input, features, rule;
            int status = 0;
        } held;
        // Queued first, since the offer asks whether to change the rule before the editor opens.
        m_script.AnswerMessageBox(IDYES);
        m_script.OnDialogOnce<CPhraseStructureRuleDlg>([&](CPhraseStructureRuleDlg& d) {
            EXPECT_EQ(d.Entries.Constituents[1], path.first);
            CTestScript::SetText(d, IDC_RULE_NAME, u"  Edited order");
            CTestScript::SetText(d, IDC_RULE_COMMENT, u"  the king first");
            // In "  the king first" the letters of king are at 6 to 9 counted from 0, so the run
            // from 6 up to but not including 10 covers exactly that word.
            d.ApplyTargetFontRun(6, 10, d.CommentBox);
            CTestScript::SetCheck(d, IDC_RULE_STATUS, path.on);
            m_script.OnDialogOnce<CSemanticDomainNamesDlg>([](CSemanticDomainNamesDlg& p) {
                p.Selection = u"Word order|";
                p.EndDialog(IDOK);
            });
            CTestScript::Click(d, IDC_RULE_TOPICS);
            CTestScript::Click(d, IDC_PS_SHOW_STRUCTURE);
            CTestScript::Click(d, IDC_PS_NP);
            // Changes the tree as well, so that the saved rule is more than the new constituent in
            // front of the old text. The last comparison of the loop relies on it: without this
            // the rule would equal path.first, "^" and before.
            d.Entries.Delete(d.Entries.ConstituentCount);  // the tree loses its last entry
            CTestScript::Click(d, IDOK);
            held = {d.RulesName, d.NameFonts.Text(), d.CurrentComment, d.CommentFonts.Text(), d.GrammarTopics,
                d.Input.Text(), d.RulesFeatures, d.Rule, d.Status};
        });
        path.offer();
        EXPECT_FALSE(held.commentFonts.IsEmpty()) << "the comment has its target-font run";
        EXPECT_EQ(held.status, path.on ? 1 : 0);
        CString name, features, rule, input, comment, commentFonts, nameFonts, topics;
        int status = 0;
        // A negative result means that no rule was found, and the values compared below would then
        // say nothing.
        ASSERT_GE(m_doc->LoadPhraseStructureRule(101, u"Noun Phrase Order", 1, name, features, rule, input,
                      comment, commentFonts, status, nameFonts, topics, 1, CString()),
            0);
        EXPECT_EQ(name, u"  Edited order");
        EXPECT_EQ(nameFonts, held.nameFonts);
        EXPECT_EQ(comment, u"  the king first");
        EXPECT_EQ(commentFonts, held.commentFonts);
        EXPECT_EQ(status != 0, path.on);
        EXPECT_EQ(topics, u"Word order|");
        EXPECT_EQ(input, held.input);
        EXPECT_NE(input.Find(u"(~|n-~|"), -1) << "the phrase added to the input structure";
        EXPECT_EQ(features, held.features);
        EXPECT_EQ(rule, held.rule);
        EXPECT_EQ(rule.Left(path.first.GetLength() + 1), path.first + u"^");
        EXPECT_NE(rule, path.first + u"^" + before);
        m_script.ClearMessages();
    }
}

// The structure buttons of the input structure: one armed at a time and
// drawn pressed; a click in the tree releases it, so that a later click on
// an element does not delete it; a click the armed command cannot use says
// why.
TEST_F(PhraseStructureEditorTest, AnArmedStructureButtonShowsPressedUntilATreeClickReleasesIt)
{
    ASSERT_NE(OpenTree(), nullptr);
    // Every word picker is cancelled, so the buttons can be pressed here without a word being
    // added to the structure.
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, IDCANCEL);
    const int buttons[] = {IDC_PS_SUBORDINATE_CLAUSE, IDC_PS_NP, IDC_PS_VP, IDC_PS_ADJP, IDC_PS_ADVP, IDC_PS_FEATURES,
        IDC_PS_MOVE, IDC_PS_INSERT_WORD, IDC_PS_ADD_WORD, IDC_PS_DELETE, IDC_PS_NOT_PRESENT};
    m_script.OnDialogOnce<CPhraseStructureRuleDlg>([&](CPhraseStructureRuleDlg& d) {
        // Collects the buttons that are drawn pressed. Comparing the whole list, and not one
        // button's state, shows at once that the others have been released.
        auto pressed = [&] {
            std::vector<int> ids;
            for (int id : buttons)
                if (static_cast<CButton*>(d.GetDlgItem(id))->GetState() & BST_PUSHED)
                    ids.push_back(id);
            return ids;
        };
        CTestScript::Click(d, IDC_PS_SHOW_STRUCTURE);
        ASSERT_EQ(d.Input.Elements.size(), 4u);  // { ( ) }
        CGridDriver grid(d.InputGrid);
        // Each button is pressed while the one before is still armed. The list must hold the new
        // id alone, so arming one releases the other.
        for (int id : {IDC_PS_DELETE, IDC_PS_FEATURES, IDC_PS_ADD_WORD, IDC_PS_MOVE, IDC_PS_NOT_PRESENT}) {
            CTestScript::Click(d, id);
            EXPECT_EQ(pressed(), std::vector<int>{id});
        }
        CTestScript::Click(d, IDC_PS_NOT_PRESENT);
        EXPECT_EQ(pressed(), std::vector<int>{IDC_PS_NOT_PRESENT}) << "pressed again it stays armed";
        CTestScript::Click(d, IDC_PS_NP);
        EXPECT_TRUE(pressed().empty()) << "a bracket button does its work at once";
        ASSERT_EQ(d.Input.Elements.size(), 6u);  // { ( ( ) ) }

        // Clicks the armed command cannot use.
        struct Refused {
            int button, element;
            const char16_t* message;
        } refusals[] = {{IDC_PS_FEATURES, 3, RuleEditorFrame::NoFeaturesHere},
            {IDC_PS_ADD_WORD, 2, RuleEditorFrame::NoWordHere}};
        for (const Refused& r : refusals) {
            CTestScript::Click(d, r.button);
            m_script.AnswerMessageBox(IDOK);
            grid.Click(0, r.element);
            EXPECT_EQ(m_script.MessageTexts().back(), r.message);
            EXPECT_EQ(pressed(), std::vector<int>{r.button}) << "still armed for a click it can use";
        }

        CTestScript::Click(d, IDC_PS_DELETE);
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure-armed-delete.png"));
        // A click in the tree releases Delete.
        auto* view = qobject_cast<QAbstractItemView*>(d.Tree.GetWidget());
        ASSERT_NE(view, nullptr);
        const QPointF at(20, 8);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event: the left button is down during
            // the press and no longer down at the release.
            QMouseEvent e(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &e);
        }
        EXPECT_TRUE(pressed().empty());
        EXPECT_EQ(d.PendingStructureOperation, 0);
        // With Delete released this click merely selects. Were the command still pending, element
        // 2 would disappear and five would be left.
        grid.Click(0, 2);
        EXPECT_EQ(d.Input.Elements.size(), 6u) << "the element is not deleted";
        // So does a selection in the tree.
        CTestScript::Click(d, IDC_PS_DELETE);
        d.Tree.SelectItem(d.ItemOfEntry(1));
        EXPECT_TRUE(pressed().empty());
        EXPECT_EQ(d.PendingStructureOperation, 0);
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 101;
    in.group = 1;
    in.rule = 1;
    in.projectSide = 1;
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View()), IDCANCEL);
}

// Delete can take one bracket of a pair: the rule is then refused on OK,
// not stored with a phrase that never closes.
TEST_F(PhraseStructureEditorTest, AStructureWhoseBracketsDoNotPairIsRefusedOnOk)
{
    ASSERT_NE(OpenTree(), nullptr);
    const CString before = StoredRule();
    m_script.OnDialogOnce<CPhraseStructureRuleDlg>([&](CPhraseStructureRuleDlg& d) {
        CTestScript::Click(d, IDC_PS_SHOW_STRUCTURE);
        CTestScript::Click(d, IDC_PS_NP);
        CTestScript::Click(d, IDC_PS_DELETE);
        // { ( ( ) ) } loses index 3 and becomes { ( ( ) }. The one ")" left closes the inner "(",
        // so the outer one at index 1 stays open, and the message calls it place 2 because places
        // count from 1.
        CGridDriver(d.InputGrid).Click(0, 3);  // the inner phrase's ")"
        ASSERT_EQ(d.Input.Elements.size(), 5u);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts().back(),
            u"The \"(\" at place 2 of the structure is never closed.  Please add its \")\" or delete it before you "
            u"save the rule.");
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 101;
    in.group = 1;
    in.rule = 1;
    in.projectSide = 1;
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View()), IDCANCEL);
    EXPECT_EQ(StoredRule(), before);
}

// The clause buttons put their pair before the structure's last element: a
// clause rule's "}" and a paragraph rule's last element alike.
TEST_F(PhraseStructureEditorTest, TheClauseButtonsPutTheirPairBeforeTheLastElement)
{
    ASSERT_NE(OpenTree(), nullptr);
    struct Case {
        // The expected markers follow from the starting structures: { } takes [ ] before its "}",
        // and the single "|" takes { } before it. A paragraph therefore gets a main clause pair
        // and a clause rule a subordinate one.
        int phraseType;
        std::vector<CString> sources;
    } cases[] = {{105, {u"{", u"[", u"]", u"}"}}, {107, {u"{", u"}", u"|"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phraseType);
        std::vector<CString> sources;
        m_script.OnDialogOnce<CPhraseStructureRuleDlg>([&](CPhraseStructureRuleDlg& d) {
            CTestScript::Click(d, IDC_PS_SHOW_STRUCTURE);
            CTestScript::Click(d, IDC_PS_SUBORDINATE_CLAUSE);
            for (const PhraseStructureInputElement& e : d.Input.Elements)
                sources.push_back(e.Source);
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerInputs in;
        in.doc = m_doc.get();
        in.category = c.phraseType;
        in.group = 1;
        // A new rule starts with the default structure, so the result does not depend on what the
        // demo project has stored.
        in.rule = 0;
        in.projectSide = 1;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View());
        EXPECT_EQ(sources, c.sources);
    }
}

// A tag holding "]" goes into the rule cut before it, and it is that cut
// tag which is found there the next time: asked once, put in once.
TEST_F(PhraseStructureEditorTest, ANewConstituentWhoseTagHoldsABracketIsOfferedOnce)
{
    ASSERT_NE(OpenTree(), nullptr);
    const CString before = StoredRule();
    // Only answers IDOK and edits nothing, so the entry found in the rule afterwards was put there
    // by the offer. Its Calls also show how often the editor was opened.
    CScriptedOpener editor(OpenerWindow::PhraseStructureRule, IDOK);
    // A single answer is queued for two offers. The second must find &NTitle, the tag cut before
    // "]", in the rule and return without a question; comparing the uncut tag would miss it and
    // add it twice.
    m_script.AnswerMessageBox(IDYES);
    OfferNewConstituentToPhraseRule(*m_doc, View(), u"&NTitle]s~!~101~!~");
    EXPECT_EQ(StoredRule(), u"&NTitle||  ^" + before);
    OfferNewConstituentToPhraseRule(*m_doc, View(), u"&NTitle]s~!~101~!~");
    EXPECT_EQ(m_script.MessageTexts().size(), 1u) << "not asked again";
    EXPECT_EQ(editor.Calls.size(), 1u);
    EXPECT_EQ(StoredRule(), u"&NTitle||  ^" + before);
}

}  // namespace

// An ontology rule lists the references recorded with it in the ontology,
// not those of the project's rule at the same place.
TEST_F(PhraseStructureEditorTest, AnOntologyRuleListsItsOwnReferences)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(20, 101, u"Ontology Noun Phrases", FALSE));
    int group = 0;
    // The group's number is looked up by its name, as the groups already there decide where a new
    // one comes. Numbers start at 1, so 0 left after the loop means not found.
    for (int g = 1; g <= m_doc->GetRuleGroupCount(20, 101, FALSE); ++g)
        if (m_doc->GetRuleGroupName(20, 101, g, FALSE, CString()) == u"Ontology Noun Phrases")
            group = g;
    ASSERT_GT(group, 0);
    ASSERT_TRUE(m_doc->WritePhraseStructureRule(-1, 101, u"Ontology Noun Phrases", u"  head first", u"^", u"1|^",
        u"", u"  ", u"", 1, u"", u"", 2));
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->OntologyDatabaseName));
    // The reference is written straight into the table, so it exists for the ontology's rule
    // alone. References is a reserved word in SQL and needs the brackets.
    m_doc->CurrentDatabase->Connection().Execute(
        u"UPDATE Rules_PhraseStructure SET [References]='4,8,1,2^' WHERE GroupName='Ontology Noun Phrases'");
    std::vector<CString> shown;
    m_script.OnDialogOnce<CPhraseStructureRuleDlg>([&](CPhraseStructureRuleDlg& d) {
        shown = CTestScript::ComboEntries(d, IDC_RULE_REFERENCES_COMBO);
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 101;
    in.group = group;
    in.rule = 1;
    // 2 selects the ontology's store where the other tests use 1, the project's. With the same
    // group and rule numbers the wrong store would show another rule's list.
    in.projectSide = 2;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View());
    EXPECT_EQ(shown, std::vector<CString>{u" Ruth 1:2"});
}

// Tests the texts of a cell without a window. The meaning of an element depends on the store: an
// ontology word names concepts in its marker, a project word names an entry in its target, and an
// entry of another project cannot be looked up.
TEST(PhraseStructureInputGrid, CellsShowTheirLabelsWordsAndBracketsByTheRulesStore)
{
    // One element and what its cell must show. Marker and label come from the source and features
    // fields, notPresent from a leading "*", which is not shown in the marker, and arial is false
    // where the word is in the target font.
    struct Case {
        int store;
        bool otherProject;
        ConstituentPosition element;
        CString marker, label, word;
        bool notPresent, arial;
        int width;  // 0: measured
    } cases[] = {
        {2, false, {u"Aking,Bqueen", u"N-", u""}, u"Aking,Bqueen", u"N-", u"king-A", false, true, 0},
        {1, true, {u"0----", u"N-", u"4"}, u"0----", u"N-", u"Not Available", false, true, 0},
        {1, false, {u"0----", u"Title~!~the king", u"-4"}, u"0----", u"Title", u"the king", false, false, 0},
        {1, false, {u"*(", u"n-a,!b,,cd", u""}, u"(", u"NP-abc", u"", true, false, 0},
        {1, false, {u")", u"", u""}, u")", u"", u"", false, false, 18},
        {1, false, {u"|", u"", u""}, u"|", u"", u"", false, false, 20},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(k++);
        StructurePositions positions(100);
        ASSERT_TRUE(positions.Insert(0, c.element));
        StructureGridDisplay display(StructureGridStyle::PhraseStructureInput);
        // The display keeps a pointer to positions, so positions is declared first and outlives
        // it.
        display.Positions = &positions;
        display.RuleStore = c.store;
        display.OtherProject = c.otherProject;
        const StructureCellTexts t = display.CellTexts(0);
        EXPECT_EQ(t.Marker, c.marker);
        EXPECT_EQ(t.Label, c.label);
        EXPECT_EQ(t.Word, c.word);
        EXPECT_EQ(t.NotPresent, c.notPresent);
        EXPECT_EQ(t.WordInArial, c.arial);
        if (c.width) {
            // Text is measured here at seven pixels a character. A lone ")" would come to 7, so
            // the expected 18 and 20 show that these markers have fixed widths and are not
            // measured.
            EXPECT_EQ(display.ColumnWidth(0, [](const CString& s, bool) { return 7 * s.GetLength(); }), c.width);
        }
    }
    // A concept is stored with its sense letter in front and shown with the letter behind: Aking
    // becomes king-A. The popup lists all of them, one to a line, while the cell above shows just
    // the first.
    EXPECT_EQ(CPhraseStructureRuleDlg::ListSourceConcepts(u"Aking,Bqueen"), u" king-A    \r\n queen-B    \r\n");
}

// The input grid as a person meets it: drawn elements in their states and
// the popups the pointer raises over an element's bands.
class PhraseStructureInputGridTest : public PhraseStructureEditorTest {
protected:
    // Uses EXPECT because the function returns a value. The column is printed on failure, and the
    // rectangle then stays empty at 0,0.
    static QRectF CellOf(CPhraseStructureRuleDlg& d, long column)
    {
        float l = 0, t = 0, r = 0, b = 0;
        EXPECT_TRUE(d.InputGrid.GetCells().GetItem(0, column).GetRect(2, &l, &t, &r, &b)) << column;
        return QRectF(QPointF(l, t), QPointF(r, b));
    }
    static void PointAt(CPhraseStructureRuleDlg& d, QPointF at)
    {
        QWidget* client = DataGridClient(*d.InputGrid.GetGrid());
        QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &move);
    }
    // The pointer `dy` pixels below the cell's top, near its left or right edge.
    static void Point(CPhraseStructureRuleDlg& d, long column, float dy, bool rightHalf = false)
    {
        // Left and right matter as well as height: three pixels in from the left or two from the
        // right put the pointer clearly in one half of the cell.
        const QRectF cell = CellOf(d, column);
        PointAt(d, QPointF(rightHalf ? cell.right() - 2 : cell.left() + 3, cell.top() + dy));
    }
    // Pixels of the colour drawn in the cell, from `fromTop` below its top.
    static int Pixels(CPhraseStructureRuleDlg& d, long column, QColor colour, int fromTop = 0)
    {
        // Reads the image the grid was painted into. Colours are compared exactly, so blended
        // pixels at the edges of letters are not counted, which is why the tests ask for more than
        // 0 or for exactly 0.
        QImage& image = DataGridBackingImage(*d.InputGrid.GetGrid());
        const QRect cell = CellOf(d, column).toRect();
        int n = 0;
        for (int x = cell.left(); x < cell.right(); ++x)
            for (int y = cell.top() + fromTop; y < cell.bottom(); ++y)
                n += image.pixelColor(x, y) == colour;
        return n;
    }
    static CString PopupText(CPhraseStructureRuleDlg& d)
    {
        CString text;
        d.InfoPopup.GetWindowText(text);
        return text;
    }
};

TEST_F(PhraseStructureInputGridTest, ElementsAreDrawnInTheirStatesAndThePointerExplainsEachBand)
{
    ASSERT_NE(OpenTree(), nullptr);
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) {
        w.Out.category = 1;
        w.Out.index = 1;
        return IDOK;
    });
    const QColor red(255, 0, 0), blue(0, 0, 255), grey(143, 143, 143);
    m_script.OnDialogOnce<CPhraseStructureRuleDlg>([&](CPhraseStructureRuleDlg& d) {
        CTestScript::Click(d, IDC_PS_SHOW_STRUCTURE);
        CTestScript::Click(d, IDC_PS_NP);  // { ( ( ) ) }
        CGridDriver grid(d.InputGrid);
        const auto releaseButtons = [&] {  // Move twice leaves nothing pending
            CTestScript::Click(d, IDC_PS_MOVE);
            CTestScript::Click(d, IDC_PS_MOVE);
        };
        // A noun put in the right half of the inner "(" goes after it.
        CTestScript::Click(d, IDC_PS_INSERT_WORD);
        // The half under the pointer decides the side. In the right half of the inner "(" at index
        // 2 the noun goes after it and becomes index 3; a click in the left half would have put it
        // before.
        Point(d, 2, 30, true);
        grid.Click(0, 2);
        ASSERT_EQ(d.Input.Elements.size(), 7u);
        const CString noun = GetTargetEntryID(*d.Document, 1, 0);
        EXPECT_EQ(d.Input.Elements[3], (PhraseStructureInputElement{u"0----", u"N-", noun}));
        // The clause gets features to describe.
        CTestScript::Click(d, IDC_PS_FEATURES);
        m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& p) {
            p.FeatureText = u"c-Pa";
            p.EndDialog(IDOK);
        });
        grid.Click(0, 0);
        releaseButtons();
        CTestScript::Click(d, IDC_PS_NOT_PRESENT);
        grid.Click(0, 3);
        releaseButtons();
        // The second click comes with no command pending, so it selects the word and does not
        // toggle its mark back.
        grid.Click(0, 3);
        EXPECT_EQ(d.InputSelected, 3);
        ASSERT_EQ(d.InputGrid.GetColumns().GetCount(), 7);
        EXPECT_GT(d.InputGrid.GetColumns().GetItem(3).GetWidth(), 18.0f) << "the word's text is measured";
        EXPECT_EQ(d.InputGrid.GetColumns().GetItem(4).GetWidth(), 18.0f);

        // The selected word blue, the rest of the phrase red, the outer
        // brackets black; the word that is not present hatched below its label.
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure-input-grid.png"));
        EXPECT_GT(Pixels(d, 3, blue), 0);
        EXPECT_EQ(Pixels(d, 3, red), 0);
        // Counted from 40 pixels below the cell's top, to look at the hatching alone and leave the
        // marker and label out.
        EXPECT_GT(Pixels(d, 3, grey, 40), 0);
        EXPECT_GT(Pixels(d, 2, red), 0);
        EXPECT_EQ(Pixels(d, 0, red) + Pixels(d, 0, blue), 0);
        EXPECT_GT(Pixels(d, 0, QColor(0, 0, 0)), 0);

        // The middle band describes the features, the bottom band names the
        // word's entries with the stem in the target font; a project rule's
        // word has no concepts for the top band.
        Point(d, 0, 25);
        ASSERT_TRUE(d.InfoPopup.IsWindowVisible());
        // The "c-" of the element is a prefix and no feature, so only Pa is described. 105 is the
        // clause, whose features these are.
        const CString described = d.Document->DescribeFeatureCodes(105, u"Pa", CString());
        ASSERT_FALSE(described.IsEmpty());
        EXPECT_EQ(PopupText(d).Trim(), CString(described).Trim());
        Point(d, 3, 45);
        ASSERT_TRUE(d.InfoPopup.IsWindowVisible());
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure-input-popup.png"));
        const CString shown = PopupText(d);
        // The markers that tell where the target font begins and ends must have been turned into
        // formatting and not be left in the shown text.
        EXPECT_EQ(shown.Find(u"<TRG>"), -1);
        EXPECT_EQ(shown.Find(u"<>"), -1);
        const CString stem = DescribeTargetWord(*d.Document, 1, 0).SpanExcluding(u"[");
        const int at = shown.Find(stem);
        ASSERT_GE(at, 0);
        // One character inside the stem is selected, because the format is read from the
        // selection. cbSize has to be set before the call, as it tells which version of the
        // structure is passed.
        d.InfoPopup.SetSel(at + 1, at + 2);
        CHARFORMAT2 format{};
        format.cbSize = sizeof(format);
        d.InfoPopup.GetSelectionCharFormat(format);
        EXPECT_EQ(CString(format.szFaceName), d.Document->GetTargetFontName(FALSE, CString()));
        // No popup is raised in the top band, yet the column under the pointer is still remembered
        // as 3. Beyond the last cell it goes back to -1.
        Point(d, 3, 5);
        EXPECT_FALSE(d.InfoPopup.IsWindowVisible());
        EXPECT_EQ(d.PointedInputColumn, 3);
        const QRectF last = CellOf(d, 6);
        PointAt(d, QPointF(last.right() + 5, last.top() + 25));
        EXPECT_FALSE(d.InfoPopup.IsWindowVisible());
        EXPECT_EQ(d.PointedInputColumn, -1);

        // The Delete key takes the selected element away.
        grid.Key(Qt::Key_Delete);
        ASSERT_EQ(d.Input.Elements.size(), 6u);
        EXPECT_EQ(d.Input.Elements[3].Source, u")");
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 101;
    in.group = 1;
    in.rule = 1;
    in.projectSide = 1;
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, View()), IDCANCEL);
}


// The editor opened on a rule text of the test's own (a proposal, shown in
// place of the stored entries), the handler working in it.
INT_PTR OpenOn(CQM1Doc* doc, CWnd* view, CTestScript& script, const CString& rule, int store,
    const std::function<void(CPhraseStructureRuleDlg&)>& handler, int phraseType = 101, int group = 1)
{
    // The caller's handler is used by reference, which is fine because the dialog runs and ends
    // inside this function. The group and phrase type have defaults for the demo's noun phrase
    // rule, and store chooses project or ontology.
    OpenerInputs in;
    in.doc = doc;
    in.mode = 1;
    in.category = phraseType;
    in.group = group;
    in.rule = 1;
    in.projectSide = store;
    in.text = rule;
    script.OnDialogOnce<CPhraseStructureRuleDlg>([&](CPhraseStructureRuleDlg& d) { handler(d); });
    OpenerResults out;
    return CWindowOpeners::RunModal(OpenerWindow::PhraseStructureRule, in, out, view);
}

TEST_F(PhraseStructureEditorTest, ASelectedEntryShowsItsDescriptionBesideTheTreeUntilThePointerMoves)
{
    ASSERT_NE(OpenTree(), nullptr);
    const CString rule = u"1|N-|the head noun of the phrase%5,8|Head^3||abc|^*0Group^&the||the article|^";
    OpenOn(m_doc.get(), View(), m_script, rule, 1, [&](CPhraseStructureRuleDlg& d) {
        auto popupText = [&] {
            CString text;
            d.TreePopup.GetWindowText(text);
            return text;
        };
        // A null shown means that no popup may be visible. The expected texts end in the blanks
        // the popup adds behind a description, and "%5,8" is not shown.
        struct Case {
            int entry;
            const char16_t* shown;  // null: no pop-up
        } cases[] = {
            {1, u"the head noun of the phrase               "},
            {2, nullptr},  // three characters are no description
            {3, nullptr},  // a group has none
            {4, u"the article               "},  // a literal word's
            {0, nullptr},  // the root
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.entry);
            d.Tree.SelectItem(d.ItemOfEntry(c.entry));
            EXPECT_EQ(d.TreePopup.IsWindowVisible() != FALSE, c.shown != nullptr);
            if (c.shown) {
                EXPECT_EQ(popupText(), c.shown);
            }
        }
        // The description's runs are in the target font, the rest in Arial;
        // the pop-up stands just above the pointer.
        CTestScript::Click(d, IDC_PS_SHOW_STRUCTURE);
        CRect item;
        ASSERT_TRUE(d.Tree.GetItemRect(d.ItemOfEntry(1), &item, TRUE));
        CPoint pointer = item.CenterPoint();
        d.Tree.ClientToScreen(&pointer);
        // The popup is placed by the real pointer, so the pointer must be set before the selection
        // raises it. The loop above ended on the root, so selecting entry 1 is a change again.
        QCursor::setPos(pointer.x, pointer.y);
        d.Tree.SelectItem(d.ItemOfEntry(1));
        ASSERT_TRUE(d.TreePopup.IsWindowVisible());
        auto faceAt = [&](long at) {
            d.TreePopup.SetSel(at, at + 1);
            CHARFORMAT2 format{};
            format.cbSize = sizeof(format);
            d.TreePopup.GetSelectionCharFormat(format);
            return CString(format.szFaceName);
        };
        // The run "%5,8" counts from 1 and covers the word head. Character 5 counted from 0 is its
        // second letter and has the target font, and character 1 lies in "the" and stays in Arial.
        EXPECT_EQ(faceAt(5), m_doc->GetTargetFontName(FALSE, CString()));
        EXPECT_EQ(faceAt(1), u"Arial");
        CRect popup;
        d.TreePopup.GetWindowRect(&popup);
        d.ScreenToClient(&popup);
        EXPECT_EQ(popup.left, 120);
        CPoint above = item.CenterPoint();
        d.Tree.MapWindowPoints(&d, &above, 1);
        EXPECT_EQ(popup.top, above.y - 30);
        d.TreePopup.SetSel(0, 0);

        // With a structure button armed the pop-up stays; the pointer moving
        // over the dialog hides it.
        CTestScript::Click(d, IDC_PS_DELETE);
        EXPECT_TRUE(d.TreePopup.IsWindowVisible());
        EXPECT_TRUE(static_cast<CButton*>(d.GetDlgItem(IDC_PS_DELETE))->GetState() & BST_PUSHED);
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure-armed-popup.png"));
        d.OnMouseMove(0, CPoint(300, 300));
        EXPECT_FALSE(d.TreePopup.IsWindowVisible());
        // So does the Delete key, before it asks.
        d.Tree.SelectItem(d.ItemOfEntry(4));
        ASSERT_TRUE(d.TreePopup.IsWindowVisible());
        NMTVKEYDOWN key{};
        key.hdr.code = TVN_KEYDOWN;
        key.wVKey = VK_DELETE;
        LRESULT result = 1;
        // The answer is No, so the entry stays. What matters is that the popup has gone although
        // nothing was deleted.
        m_script.AnswerMessageBox(IDNO);
        d.OnKeydownTree(&key.hdr, &result);
        EXPECT_FALSE(d.TreePopup.IsWindowVisible());
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(PhraseStructureEditorTest, TheDraggedEntrysPictureFollowsThePointerUntilTheDrop)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenOn(m_doc.get(), View(), m_script, u"1|^3|^8|^", 1, [&](CPhraseStructureRuleDlg& d) {
        // The dragged picture is a label shown over the tree's widget. Counting the visible ones
        // gives 1 during the drag and must give 0 after the drop, or a picture would be left lying
        // on the tree.
        auto pictures = [&] {
            int shown = 0;
            for (QLabel* label : d.Tree.GetWidget()->findChildren<QLabel*>())
                shown += label->isVisible();
            return shown;
        };
        NMTREEVIEW nm{};
        nm.hdr.code = TVN_BEGINDRAG;
        nm.itemNew.hItem = d.ItemOfEntry(1);
        LRESULT result = 1;
        d.OnBegindragTree(&nm.hdr, &result);
        ASSERT_TRUE(d.DragImage);
        CRect rect;
        ASSERT_TRUE(d.Tree.GetItemRect(d.ItemOfEntry(3), &rect, TRUE));
        CPoint point = rect.CenterPoint();
        d.Tree.MapWindowPoints(&d, &point, 1);
        d.OnMouseMove(MK_LBUTTON, point);
        EXPECT_EQ(pictures(), 1);
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure-dragging.png"));
        d.OnLButtonUp(0, point);
        EXPECT_EQ(pictures(), 0);
        EXPECT_FALSE(d.DragImage);
        // Entry 1 dropped downwards onto entry 3 lands behind it, so 1|, 3|, 8| becomes 3|, 8|,
        // 1|.
        EXPECT_EQ(d.Rule, u"3|^8|^1|^");
        CTestScript::Click(d, IDCANCEL);
    });
}

TEST_F(PhraseStructureEditorTest, TheShowStructureButtonSaysWhetherTheRuleHasAnInputStructure)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenOn(m_doc.get(), View(), m_script, u"1|^", 1, [&](CPhraseStructureRuleDlg& d) {
        // Set by hand, and ShowStructureControls is then called to bring the button's picture in
        // line with it.
        d.Input.FromStructure = FALSE;  // as a rule whose structure comes from its RulesFeatures
        d.ShowStructureControls(FALSE);
        auto* button = static_cast<CBitmapButton*>(d.GetDlgItem(IDC_PS_SHOW_STRUCTURE));
        // Two facts choose the picture, whether the area is shown and whether the rule has a
        // structure of its own. The steps build on each other and pass through all four
        // combinations, so their order matters.
        struct Step {
            int button;
            UINT bitmap;
        } steps[] = {
            {0, 329},                          // hidden, none of its own
            {IDC_PS_SHOW_STRUCTURE, 328},      // shown, none of its own
            {IDC_PS_NP, 327},                  // an edit gives it one
            {IDC_PS_SHOW_STRUCTURE, 326},      // hidden again, and it has one
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.bitmap);
            if (s.button)
                CTestScript::Click(d, s.button);
            EXPECT_EQ(button->GetShownBitmap(), s.bitmap);
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

// The controls of the structure area stand clear of each other, also in a
// paragraph rule, whose Clause and Features buttons take other places.
TEST_F(PhraseStructureEditorTest, TheStructureControlsDoNotOverlap)
{
    ASSERT_NE(OpenTree(), nullptr);
    for (int phraseType : {101, 105, 107}) {
        SCOPED_TRACE(phraseType);
        OpenOn(m_doc.get(), View(), m_script, u"1|^", 1, [&](CPhraseStructureRuleDlg& d) {
            CTestScript::Click(d, IDC_PS_SHOW_STRUCTURE);
            const int ids[] = {IDC_PS_SUBORDINATE_CLAUSE, IDC_PS_NP, IDC_PS_VP, IDC_PS_ADJP, IDC_PS_ADVP,
                IDC_PS_MOVE, IDC_PS_DELETE, IDC_PS_NOT_PRESENT, IDC_PS_FEATURES, IDC_PS_INSERT_WORD, IDC_PS_ADD_WORD,
                IDC_PS_INPUT_GRID, IDC_PS_TREE, IDC_PS_SHOW_STRUCTURE, IDC_RULE_NAME};
            // Only visible controls are compared, because a hidden one may share its place with
            // another.
            std::vector<std::pair<int, CRect>> shown;
            for (int id : ids) {
                CWnd* w = d.GetDlgItem(id);
                if (!w->IsWindowVisible())
                    continue;
                CRect r;
                w->GetWindowRect(&r);
                shown.emplace_back(id, r);
            }
            for (std::size_t i = 0; i < shown.size(); ++i)
                for (std::size_t j = i + 1; j < shown.size(); ++j) {
                    // IntersectRect reports an overlap only if the common area is not empty, so
                    // controls that merely touch at an edge pass.
                    CRect both;
                    EXPECT_FALSE(both.IntersectRect(&shown[i].second, &shown[j].second))
                        << shown[i].first << " and " << shown[j].first;
                }
            const bool paragraph = phraseType == 107;
            EXPECT_EQ(d.GetDlgItem(IDC_PS_NP)->IsWindowVisible() != FALSE, !paragraph);
            CString caption;
            d.GetDlgItemText(IDC_PS_SUBORDINATE_CLAUSE, caption);
            EXPECT_EQ(caption, paragraph ? u"Clause" : u"Subordinate Clause");
            if (paragraph) {
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure-paragraph.png"));
            }
            CTestScript::Click(d, IDCANCEL);
        }, phraseType);
    }
}

TEST_F(PhraseStructureEditorTest, ALongCooccurrenceListIsFormattedAsTheGridScrollsToIt)
{
    ASSERT_NE(OpenTree(), nullptr);
    // One count just below the limit and one above it. Below, all rows are written at once; from
    // the limit on, the grid asks for rows as it scrolls.
    for (int count : {CPhraseStructureRuleDlg::ScrolledCooccurrencesFrom - 1,
             CPhraseStructureRuleDlg::ScrolledCooccurrencesFrom + 5}) {
        SCOPED_TRACE(count);
        OnCooccurrences(count, [&](CPhraseStructureRuleDlg& d) {
            CDataGrid& grid = *d.CooccurrenceGrid.GetGrid();
            const long last = count - 1;
            CString lastReference;
            lastReference.Format(u" Ruth 1:%d", count);
            EXPECT_EQ(grid.GetRowCount(), count);
            EXPECT_EQ(grid.GetCellValue(0, 0), u" Ruth 1:1");
            if (count < CPhraseStructureRuleDlg::ScrolledCooccurrencesFrom) {
                EXPECT_EQ(grid.GetScrollRows(), 0) << "a short list is written whole";
                EXPECT_EQ(grid.GetCellValue(last, 0), lastReference);
                CTestScript::Click(d, IDCANCEL);
                return;
            }
            EXPECT_EQ(grid.GetScrollRows(), count);
            // The row counts as present but its cell is still empty. It is filled by the jump to
            // the last record below, which must then give the same text as the short list does.
            EXPECT_EQ(grid.GetCellValue(last, 0), u"") << "not formatted before it is shown";
            long cancel = 0;
            // The handlers stand for the grid's scroll buttons: 46 goes to the last record, 43 to
            // the next, 42 to the one before and 41 to the first. Each sets cancel to 1 when there
            // is nowhere to go, so the test puts it back to 0 before it looks again.
            d.OnScrollButton46Grid1718(&cancel);
            EXPECT_EQ(grid.GetScrollPosition(), last);
            EXPECT_EQ(grid.GetCellValue(last, 0), lastReference);
            d.OnScrollButton43Grid1718(&cancel);
            EXPECT_EQ(cancel, 1) << "nothing after the last record";
            cancel = 0;
            d.OnScrollButton42Grid1718(&cancel);
            EXPECT_EQ(grid.GetScrollPosition(), last - 1);
            d.OnScrollButton41Grid1718(&cancel);
            EXPECT_EQ(grid.GetScrollPosition(), 0);
            d.OnScrollButton42Grid1718(&cancel);
            EXPECT_EQ(cancel, 1) << "nothing before the first";
            cancel = 0;
            // Three rows past the last there is no record, and the handler has to cancel the
            // scroll and not format a row that does not exist.
            grid.SetScrollPosition(last + 3);
            d.OnScrollButton45Grid1718(&cancel);
            EXPECT_EQ(cancel, 1) << "no record there";
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

// The row height is the person's: the cooccurrence list shows its scroll
// bar exactly when its rows lie below the grid's bottom, short or long.
TEST_F(PhraseStructureEditorTest, TheCooccurrenceListShowsItsBarWhenRowsLieBelowTheBottom)
{
    ASSERT_NE(OpenTree(), nullptr);
    // What counts is the height of all rows together. Eight rows of 30 make 240 and need the bar,
    // and eight of 20 make 160 and do not. Thirty rows of 5 make only 150, so a long list can do
    // without it too.
    const struct {
        int count, height;
        bool bar;
    } cases[] = {{8, 30, true}, {8, 20, false}, {30, 30, true}, {30, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " records " + std::to_string(c.height) + " high");
        // The height is stored in the document before the editor opens, which takes it from there
        // for its grid.
        ASSERT_TRUE(m_doc->SetTargetTableRowHeight(c.height));
        OnCooccurrences(c.count, [&](CPhraseStructureRuleDlg& d) {
            CString last;
            last.Format(u" Ruth 1:%d", c.count);
            ExpectScrollBarAsRowsNeed(*d.CooccurrenceGrid.GetGrid(), c.bar, &last);
            if (c.bar && c.count == 8)
                EXPECT_TRUE(CTestScript::SaveScreenshot(
                    d, CTestEnvironment::OutputFolder() + u"/editors/phrase-structure-cooccurrences-tall.png"));
            CTestScript::Click(d, IDCANCEL);
        });
    }
}

TEST_F(PhraseStructureEditorTest, AnOntologyRulesWordsNameSourceConcepts)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(20, 101, u"Ontology Noun Phrases", FALSE));
    int group = 0;
    for (int g = 1; g <= m_doc->GetRuleGroupCount(20, 101, FALSE); ++g)
        if (m_doc->GetRuleGroupName(20, 101, g, FALSE, CString()) == u"Ontology Noun Phrases")
            group = g;
    ASSERT_GT(group, 0);
    // The concept names may not have been loaded yet in this document, and the test needs two of
    // them for its list.
    if (m_doc->SourceConceptNames[1].GetSize() < 2)
        m_doc->LoadSourceLexicon(1, FALSE);
    ASSERT_GE(m_doc->SourceConceptNames[1].GetSize(), 2);
    // A concept is written as its sense letter followed by its name, the form in which the
    // element's source holds it.
    const CString first = m_doc->GetConceptSenseLetter(1, 0) + m_doc->SourceConceptNames[1][0];
    const CString second = m_doc->GetConceptSenseLetter(1, 1) + m_doc->SourceConceptNames[1][1];
    std::vector<int> modes;
    int picked = 1;
    CScriptedOpener picker(OpenerWindow::SelectTargetWord, [&](COpenedWindow& w, CWnd*) {
        modes.push_back(w.In.mode);
        w.Out.category = 1;
        w.Out.index = picked;
        return IDOK;
    });
    // Store 2 makes it an ontology rule: its words are kept as concepts in Source, parted by
    // commas, and Target stays empty throughout.
    OpenOn(m_doc.get(), View(), m_script, u"1|^", 2, [&](CPhraseStructureRuleDlg& d) {
        CTestScript::Click(d, IDC_PS_SHOW_STRUCTURE);
        EXPECT_TRUE(d.GetDlgItem(IDC_PS_INSERT_WORD)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_PS_ADD_WORD)->IsWindowEnabled());
        CGridDriver grid(d.InputGrid);
        CTestScript::Click(d, IDC_PS_INSERT_WORD);
        grid.Click(0, 2);
        ASSERT_EQ(d.Input.Elements.size(), 5u);
        EXPECT_EQ(d.Input.Elements[2], (PhraseStructureInputElement{first, u"N-", u""}));
        // Add Word: a new concept joins the list, one already there leaves it.
        struct Case {
            int index;
            CString list;
        } cases[] = {{2, first + u"," + second}, {1, second}, {2, u""}, {1, first}};
        // Pressed once for all four clicks, as Add Word stays armed after it has done its work.
        CTestScript::Click(d, IDC_PS_ADD_WORD);
        for (const Case& c : cases) {
            picked = c.index;
            grid.Click(0, 2);
            EXPECT_EQ(d.Input.Elements[2].Source, c.list);
            EXPECT_EQ(d.Input.Elements[2].Target, u"");
        }
        CTestScript::Click(d, IDCANCEL);
    }, 101, group);
    // Five calls in all: one with mode 0 for Insert Word and four with mode 4 for Add Word.
    EXPECT_EQ(modes, (std::vector<int>{0, 4, 4, 4, 4})) << "the pickers of source concepts";
}


TEST_F(PhraseStructureEditorTest, ADoubleClickEditRelabelsOnlyItsItemAndRefusesTheEntrySeparator)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenOn(m_doc.get(), View(), m_script, u"1|N-|noun|Head^*0Group^3|A-||^", 1, [&](CPhraseStructureRuleDlg& d) {
        CTestScript::SetCheck(d, IDC_PS_SHOW_NUMBERS, true);
        // Entry 3 is the second constituent, because the group header at 2 is not numbered. Its
        // label therefore begins with "2. ".
        HTREEITEM item = d.ItemOfEntry(3);
        d.Tree.SelectItem(item);
        ASSERT_EQ(d.SelectedEntry, 3);
        struct Case {
            const char16_t* comment;
            const char16_t* entry;  // what the entry holds afterwards
            bool refused;
        } cases[] = {
            {u"big", u"3|A-|big|Size", false},
            {u"big^small", u"3|A-|big|Size", true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(CString(c.comment).ToUtf8());
            m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& p) {
                EXPECT_EQ(p.Mode, 13);
                p.CommentText = c.comment;
                p.ItemName = u"Size";
                p.EndDialog(IDOK);
            });
            if (c.refused)
                m_script.AnswerMessageBox(IDOK);
            LRESULT result = 0;
            d.OnDblclkTree(nullptr, &result);
            // A nonzero result tells the tree control that the double click has been dealt with,
            // so it does not open or close the item as well.
            EXPECT_EQ(result, -1);
            // The refused "big^small" must leave the entry of the first case in place. Accepted,
            // its "^" would split the entry in two when the rule is read again.
            EXPECT_EQ(d.Entries.Constituents[3], c.entry);
            // The handle is the same as before the edit. A rebuilt tree would have new items and
            // would lose the selection.
            EXPECT_EQ(d.Tree.GetSelectedItem(), item) << "the tree is not rebuilt";
            EXPECT_EQ(d.Tree.GetItemText(item).Left(3), u"2. ");
            EXPECT_EQ(d.Tree.GetItemText(item).Right(7), u" - Size");
        }
        EXPECT_EQ(m_script.MessageTexts().back(),
            u"A constituent may not contain \"^\", which separates the entries of a rule.");
        EXPECT_EQ(d.Rule, u"1|N-|noun|Head^*0Group^3|A-|big|Size^");
        CTestScript::Click(d, IDCANCEL);
    });
}

// A constituent's comment, in the picker a double click on its item opens,
// typed over whole (Ctrl+A, Shift+Home, a paste): what was typed is kept
// behind the two blanks, in order, and drawn at the box's size.
TEST_F(PhraseStructureEditorTest, WhatIsTypedOverAConstituentsWholeCommentIsKeptAndDrawn)
{
    using TypingInBoxes::PressWith;
    ASSERT_NE(OpenTree(), nullptr);
    // replace selects or pastes over the old text and typed is what follows on the keyboard. It is
    // empty for the paste, which has already brought in the word.
    struct Case {
        const char* way;
        std::function<void(CWordFeaturesDlg&)> replace;
        const char16_t* typed;
        int entry;
        const char16_t* name;
    };
    const Case cases[] = {
        {"Ctrl+A", [](CWordFeaturesDlg& p) { PressWith(p, Qt::Key_A, Qt::ControlModifier); }, u"drought", 2,
            u"Size"},
        {"Shift+Home", [](CWordFeaturesDlg& p) { PressWith(p, Qt::Key_Home, Qt::ShiftModifier); }, u"drought", 3,
            u"Colour"},
        {"a paste over everything",
            [](CWordFeaturesDlg& p) {
                QApplication::clipboard()->setText(QStringLiteral("drought"));
                PressWith(p, Qt::Key_A, Qt::ControlModifier);
                PressWith(p, Qt::Key_V, Qt::ControlModifier);
            },
            u"", 4, u"Age"},
    };
    OpenOn(m_doc.get(), View(), m_script, u"1|N-|noun|Head^3|A-|  old words%|Size^3|A-|  old words%|Colour^3|A-|  old words%|Age^", 1, [&](CPhraseStructureRuleDlg& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.way);
            QRect ink;
            m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& p) {
                CTestScript::Focus(p, IDC_FEATURES_COMMENT);
                // The caret goes to the end first, so that Shift+Home has the whole text before it
                // to select.
                PressWith(p, Qt::Key_End, Qt::NoModifier);
                c.replace(p);
                TypingInBoxes::TypeText(p, c.typed);
                const QImage drawn = p.Comment.GetWidget()->grab().toImage();
                // Three pixels are cut off on every side to keep the frame of the box out of the
                // measured ink.
                ink = zarn_test::InkBounds(drawn, drawn.rect().adjusted(3, 3, -3, -3));
                CTestScript::Click(p, IDOK);
            });
            DoubleClickItem(d.Tree, d.ItemOfEntry(c.entry));
            const CString& entry = d.Entries.Constituents[static_cast<std::size_t>(c.entry)];
            EXPECT_EQ(entry.Mid(entry.Find(u'|')), u"|  drought%|" + CString(c.name));
            // Arial at 10 points: as tall as a line's letters, as wide as the word.
            EXPECT_GE(ink.height(), 9);
            // Four pixels for each of the seven letters of drought, 28 in all. Letters drawn on
            // top of each other or a word cut short would be narrower.
            EXPECT_GE(ink.width(), 4 * 7);
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

// A new constituent left blank in the picker (Return with nothing chosen,
// the blank entry of its list, or blanks typed) is refused with a message
// and the rule keeps its entries; a typed word goes in.
TEST_F(PhraseStructureEditorTest, ABlankNewConstituentIsRefusedAndATypedOneIsInserted)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenOn(m_doc.get(), View(), m_script, u"1|N-|noun|Head^", 1, [&](CPhraseStructureRuleDlg& d) {
        const CString refusal =
            u"Please choose a constituent from the list or type one.  A blank constituent is not added to the rule.";
        struct Case {
            const char* name;
            std::function<void(CWordFeaturesDlg&)> person;
            bool refused;
        };
        // The accepted word comes last on purpose: the refused cases expect the original rule,
        // which that insertion changes.
        const Case cases[] = {
            {"Return with nothing chosen", [](CWordFeaturesDlg& p) { CTestScript::PressKey(p, VK_RETURN); }, true},
            {"the blank entry", [](CWordFeaturesDlg& p) {
                 CTestScript::Select(p, IDC_FEATURES_CONSTITUENT, 0);
                 CTestScript::PressKey(p, VK_RETURN);
             }, true},
            {"blanks typed", [](CWordFeaturesDlg& p) {
                 CTestScript::SetText(p, IDC_FEATURES_CONSTITUENT, u"   ");
                 CTestScript::Click(p, IDOK);
             }, true},
            {"a typed word", [](CWordFeaturesDlg& p) {
                 CTestScript::SetText(p, IDC_FEATURES_CONSTITUENT, u"that");
                 CTestScript::Click(p, IDOK);
             }, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            m_script.ClearMessages();
            m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& p) {
                EXPECT_EQ(p.Mode, 4);
                c.person(p);
                // The picker closes in every case. The blank is refused by the editor afterwards,
                // when the message answered here is shown.
                EXPECT_TRUE(p.IsEnded());
            });
            if (c.refused)
                m_script.AnswerMessageBox(IDOK);
            CTestScript::Click(d, IDC_PS_INSERT_CONSTITUENT);
            EXPECT_EQ(m_script.MessageTexts(), c.refused ? std::vector<CString>{refusal} : std::vector<CString>{});
            // A typed word that is not in the list goes in as a literal, marked "&", with its
            // other fields empty. Nothing is selected in the tree, so it becomes the first entry.
            EXPECT_EQ(d.Rule, c.refused ? CString(u"1|N-|noun|Head^") : CString(u"&that|||^1|N-|noun|Head^"));
        }
        CTestScript::Click(d, IDCANCEL);
    });
}

// Groups nest by their levels, every entry is the item of its index, and
// the numbers and names of the switches label the constituents alone.
TEST_F(PhraseStructureEditorTest, TheTreeNestsGroupsByLevelAndLabelsConstituentsByTheSwitches)
{
    ASSERT_NE(OpenTree(), nullptr);
    const CString rule = u"*0Front^1|N-|noun|Head^*1Inner^3|A-|adj|^*0Back^5|P-|adp|^";
    OpenOn(m_doc.get(), View(), m_script, rule, 1, [&](CPhraseStructureRuleDlg& d) {
        ASSERT_EQ(d.Entries.ConstituentCount, 6);
        HTREEITEM root = d.Tree.GetRootItem();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(d.Tree.GetItemText(root), u"Noun Phrase");
        EXPECT_EQ(d.Tree.GetItemData(root), 0u);
        // entry -> the entry of its parent (0 the root)
        const std::pair<int, int> parents[] = {{1, 0}, {2, 1}, {3, 1}, {4, 3}, {5, 0}, {6, 5}};
        for (const auto& [entry, parent] : parents) {
            SCOPED_TRACE(entry);
            HTREEITEM item = d.ItemOfEntry(entry);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(d.Tree.GetItemData(d.Tree.GetParentItem(item)), static_cast<DWORD_PTR>(parent));
        }
        EXPECT_EQ(d.Tree.GetItemText(d.ItemOfEntry(3)), u"Inner");
        const CString named = d.Tree.GetItemText(d.ItemOfEntry(2));
        EXPECT_EQ(named.Right(7), u" - Head");
        const CString unnamed = d.Tree.GetItemText(d.ItemOfEntry(4));

        CTestScript::SetCheck(d, IDC_PS_SHOW_NUMBERS, true);
        // Numbers count constituents alone, so entries 2, 4 and 6 get 1, 2 and 3 whatever their
        // depth in the tree.
        EXPECT_EQ(d.Tree.GetItemText(d.ItemOfEntry(2)), u"1. " + named);
        EXPECT_EQ(d.Tree.GetItemText(d.ItemOfEntry(4)), u"2. " + unnamed);
        EXPECT_EQ(d.Tree.GetItemText(d.ItemOfEntry(6)).Left(3), u"3. ");
        EXPECT_EQ(d.Tree.GetItemText(d.ItemOfEntry(5)), u"Back") << "groups are not numbered";
        CTestScript::Click(d, IDC_PS_SHOW_FEATURES);
        EXPECT_EQ(d.ShowFeatures, 1);
        EXPECT_EQ(d.Tree.GetItemText(d.ItemOfEntry(2)).Find(u"Head"), -1) << "features only";
        // Entry 4 has no name to lose, so its label is the same with the switch on. Its number
        // stays too, as the two switches work independently.
        EXPECT_EQ(d.Tree.GetItemText(d.ItemOfEntry(4)), u"2. " + unnamed);
        CTestScript::Click(d, IDCANCEL);
    });
}

}  // namespace ZARN_UNITY_ID
}  // namespace
