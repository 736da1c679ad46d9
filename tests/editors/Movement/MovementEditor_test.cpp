// The constituent movement rule editor: its structures and the move, the
// stored pair the generator reads, and the editor opened through its opener
// key, edited with its controls, the rule it hands back stored as an opener
// would and applied to Ruth 1:1.
#include "app/OpenerRegistrations.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/QM1Doc.h"
#include "editors/Movement/ConstituentMovementRuleDlg.h"
#include "editors/Movement/MovementStructure.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Frame/StructurePositions.h"
#include "editors/Frame/TargetWords.h"
#include "docshared/WordFeaturesDlg.h"
#include "generator/ExecuteRules.h"
#include "generator/StructureParses.h"
#include "openers/WindowOpeners.h"
#include "platform/testing.h"
#include "shared/DatatblValue.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/support/TreeAndRows.h"
#include "tests/support/TypingInBoxes.h"
#include "tests/editors/StructureRuleEditorFixture.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

MovementItems Items(std::initializer_list<MovementItem> items) { return items; }

// A clause rule: a noun phrase and a verb phrase in the clause.
MovementItems ClauseInput()
{
    return Items({{u"{", u"c-", 0}, {u"(", u"n-", 0}, {u"", u"N-,,,", 0}, {u")", u"", 0}, {u"(", u"v-", 0},
        {u"12", u"V-", 0}, {u")", u"", 0}, {u"}", u"", 0}});
}

TEST(MovementStructure, PickingUpAPhraseAndDroppingItAfterABracketMovesItsWholeBlock)
{
    MovementItems output = ClauseInput();
    MovementMove move;
    bool picked = false;
    // The verb phrase's "(" takes the phrase up to its ")".
    EXPECT_TRUE(PickUpMovementConstituent(output, 4, 105, move, picked).IsEmpty());
    ASSERT_TRUE(picked);
    EXPECT_EQ(output.size(), 5u);
    EXPECT_EQ(move.MovedCode, u"102");
    EXPECT_EQ(move.MovedKey, u"^^");
    EXPECT_EQ(move.MovedContext, u"^^");
    // A word is no place to put it: it stays held.
    EXPECT_EQ(DropMovementConstituent(output, 2, move),
        u"You must move the constituent to the beginning of a phrase or clause.");
    EXPECT_FALSE(move.MovedBlock.IsEmpty());
    EXPECT_TRUE(DropMovementConstituent(output, 0, move).IsEmpty());
    EXPECT_EQ(move.DestinationIndex, 0);
    EXPECT_EQ(move.DestinationCategory, 105);
    EXPECT_EQ(move.DestinationKey, u"^^");
    std::vector<CString> texts;
    std::vector<int> marks;
    for (const MovementItem& i : output) {
        texts.push_back(i.Text);
        marks.push_back(i.Mark);
    }
    EXPECT_EQ(texts, (std::vector<CString>{u"{", u"(", u"12", u")", u"(", u"", u")", u"}"}));
    EXPECT_EQ(marks, (std::vector<int>{0, 1, 1, 1, 0, 0, 0, 0}));

    // A not-present item cannot be picked up; the outer brackets do nothing.
    MovementItems marked = ClauseInput();
    ToggleMovementNotPresent(marked, 1);
    EXPECT_EQ(marked[1].Text, u"*(");
    EXPECT_EQ(marked[3].Text, u"*)");
    EXPECT_EQ(marked[4].Text, u"(");
    MovementMove other;
    EXPECT_EQ(PickUpMovementConstituent(marked, 2, 105, other, picked),
        u"You can't move a constituent that is tagged as 'not present.'");
    EXPECT_FALSE(picked);
    EXPECT_TRUE(PickUpMovementConstituent(marked, 0, 105, other, picked).IsEmpty());
    EXPECT_FALSE(picked);
}

TEST(MovementStructure, AWordsContextSkipsPhrasesThatClosedBeforeIt)
{
    // { ( N ) N } in a noun phrase rule: the second noun stands in no phrase.
    MovementItems output = Items({{u"{", u"c-a", 0}, {u"(", u"n-b", 0}, {u"", u"N-", 0}, {u")", u"", 0},
        {u"", u"N-x", 0}, {u"}", u"", 0}});
    MovementMove move;
    bool picked = false;
    PickUpMovementConstituent(output, 4, 101, move, picked);
    EXPECT_EQ(move.MovedContext, u"^^a");
    EXPECT_EQ(move.MovedKey, u"x^^");
    MovementItems inPhrase = Items({{u"{", u"c-a", 0}, {u"(", u"n-b", 0}, {u"", u"N-", 0}, {u")", u"", 0},
        {u"}", u"", 0}});
    PickUpMovementConstituent(inPhrase, 2, 101, move, picked);
    EXPECT_EQ(move.MovedContext, u"^b^a");
}

TEST(MovementStructure, InputToolsAndTheirRefusals)
{
    MovementItems input = ClauseInput();
    int code = MovementNounPhrase;
    ASSERT_TRUE(ApplyMovementBracket(input, code, 1));
    EXPECT_EQ(code, MovementNounPhrase + 1);
    EXPECT_EQ(input[1], (MovementItem{u"(", u"n-", 0}));
    ASSERT_TRUE(ApplyMovementBracket(input, code, 2));
    EXPECT_EQ(input[2].Text, u")");
    EXPECT_EQ(code, MovementNounPhrase);

    CString entries = u"12,15,20";
    ToggleMovementWordEntry(entries, u"15");
    EXPECT_EQ(entries, u"12,20");
    ToggleMovementWordEntry(entries, u"7");
    EXPECT_EQ(entries, u"12,20,7");
    CString one = u"12";
    ToggleMovementWordEntry(one, u"12");
    EXPECT_EQ(one, u"");

    EXPECT_EQ(DeleteMovementItem(input, 0), u"You must select a word before you can delete it.");
    EXPECT_EQ(DeleteMovementItem(input, static_cast<int>(input.size()) - 1),
        u"You must select a word before you can delete it.");
    EXPECT_TRUE(DeleteMovementItem(input, 1).IsEmpty());

    // A full structure takes no more: the fiftieth item is the last.
    MovementItems full(MovementCapacity, MovementItem{u"", u"N-", 0});
    int np = MovementNounPhrase;
    EXPECT_FALSE(ApplyMovementBracket(full, np, 3));
    EXPECT_EQ(np, MovementNounPhrase);
    EXPECT_EQ(full.size(), static_cast<size_t>(MovementCapacity));
    bool tooLong = false;
    CString text;
    for (int i = 0; i < 60; ++i)
        text += u"~|N-~|0\r\n";
    EXPECT_EQ(ReadMovementStructure(text, false, &tooLong).size(), static_cast<size_t>(MovementCapacity));
    EXPECT_TRUE(tooLong);
}

TEST(MovementStructure, NamesCodesAndPresets)
{
    struct Case {
        const char16_t* in;
        const char16_t* code;
    } codes[] = {{u"Particles", u"8"}, {u"Nouns", u"1"}, {u"Noun - Relativizer", u"&Relativizer"},
        {u"Clause - &Purpose", u"&Purpose"}, {u"Relativizer", u"&Relativizer"},
        // A label and the word it inserts, as the project's label lists give
        // them, stand for the label.
        {u"Det - the", u"&Det"}, {u"Tag - ", u"&Tag"}};
    for (const Case& c : codes)
        EXPECT_EQ(CodeOfCategoryName(c.in), c.code);
    EXPECT_EQ(ExpandFeatureLabel(u"AdjP-ab"), u"j-a,b,");
    EXPECT_EQ(ExpandFeatureLabel(u"Xyz-ab"), u"");
    EXPECT_EQ(ExpandFeatureLabel(u"NP"), u"");
    EXPECT_EQ(InsertedWordEntryText(u"1^&Relativizer"), u"Noun - &Relativizer");
    EXPECT_EQ(InsertedWordEntryText(u"&Purpose"), u"Purpose");
    EXPECT_EQ(CodeOfCategoryName(InsertedWordEntryText(u"Comp^that")), u"&Comp");
    // The grids' short labels: an inserted word's label is its name, and a
    // label whose first letter names no category is shown as it stands.
    const std::pair<const char16_t*, const char16_t*> labels[] = {{u"N-a,,!bc,d", u"N-abd"}, {u"c-,,,", u"C-"},
        {u"j-x,y", u"AdjP-xy"}, {u"&Relativizer", u"Relativizer"}, {u"Zz-ab", u"Zz-ab"}, {u"", u""}};
    for (const auto& [label, shown] : labels)
        EXPECT_EQ(AbbreviateFeatureLabel(label), shown) << CString(label).ToUtf8();

    const MovementPreset full = ReadMovementPreset(u"  Front#101#2#105#^^#^^a#^b^#in#out#with#hash");
    EXPECT_EQ(full.RuleName, u"  Front");
    EXPECT_EQ(full.MovedCode, u"101");
    EXPECT_EQ(full.DestinationIndex, 2);
    EXPECT_EQ(full.DestinationCategory, 105);
    EXPECT_EQ(full.InputStructure, u"in");
    EXPECT_EQ(full.OutputStructure, u"out#with#hash");
    const MovementPreset shortPreset = ReadMovementPreset(u"Front#101#rest");
    EXPECT_EQ(shortPreset.MovedCode, u"101");
    EXPECT_EQ(shortPreset.MovedContext, u"");
    EXPECT_EQ(shortPreset.OutputStructure, u"rest");
}

// What the editor writes for a rule and the generator's structure parser
// reads, and what the editor reads back from it.
TEST(MovementStructure, TheStoredPairIsWhatTheGeneratorParsesAndReadsBackUnchanged)
{
    struct Case {
        const char* name;
        MovementItems input;
        int pick, drop;  // output items; -1: no move
        const char16_t* storedInput;
        const char16_t* storedOutput;
        int moveEntry, moveTarget;
    };
    const Case cases[] = {
        {"verb phrase to the clause's start", ClauseInput(), 4, 0,
            u"{~|c-\r\n(~|n-\r\n.~|N-,,,\r\n)~|\r\n(~|v-\r\n0----~|V-~|12\r\n)~|\r\n}~|\r\n-*-",
            u"{~|c-^~|~|0\r\n(~|n-^~|~|0\r\n.~|N-,,,^~|~|0\r\n)~|^~|~|0\r\nMove0!(~|v-^~|~|0\r\n"
            u"0----~|V-^~|12~|0\r\n)~|^~|~|0\r\n}~|^~|~|0\r\n-*-",
            4, 0},
        {"noun to the verb phrase's start", ClauseInput(), 2, 3,
            u"{~|c-\r\n(~|n-\r\n.~|N-,,,\r\n)~|\r\n(~|v-\r\n0----~|V-~|12\r\n)~|\r\n}~|\r\n-*-",
            u"{~|c-^~|~|0\r\n(~|n-^~|~|0\r\nMove4!.~|N-,,,^~|~|0\r\n)~|^~|~|0\r\n(~|v-^~|~|0\r\n"
            u"0----~|V-^~|12~|0\r\n)~|^~|~|0\r\n}~|^~|~|0\r\n-*-",
            2, 4},
        {"nothing moved", Items({{u"{", u"c-", 0}, {u"*", u"N-", 0}, {u"}", u"", 0}}), -1, -1,
            u"{~|c-\r\n*.~|N-\r\n}~|\r\n-*-", u"{~|c-^~|~|0\r\n*.~|N-^~|~|0\r\n}~|^~|~|0\r\n-*-", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovementItems output = c.input;
        MovementMove move;
        if (c.pick >= 0) {
            bool picked = false;
            ASSERT_TRUE(PickUpMovementConstituent(output, c.pick, 105, move, picked).IsEmpty());
            ASSERT_TRUE(DropMovementConstituent(output, c.drop, move).IsEmpty());
        }
        const StoredMovement stored = WriteStoredMovement(c.input, output);
        ASSERT_EQ(stored.Refusal, CString());
        EXPECT_EQ(stored.InputStructures, c.storedInput);
        EXPECT_EQ(stored.OutputStructures, c.storedOutput);

        CStructureParses parses;
        const CString pairInput = stored.InputStructures.Left(stored.InputStructures.GetLength() - 3);
        const CString pairOutput = stored.OutputStructures.Left(stored.OutputStructures.GetLength() - 3);
        const auto in = parses.Input(pairInput);
        const auto out = parses.Output(pairOutput);
        ASSERT_TRUE(in->Refusal.IsEmpty());
        ASSERT_TRUE(out->Refusal.IsEmpty());
        ASSERT_EQ(in->Elements.size(), c.input.size());
        ASSERT_EQ(out->Entries.size(), c.input.size());
        for (size_t i = 0; i < out->Entries.size(); ++i)
            EXPECT_EQ(out->Entries[i].Move, static_cast<int>(i) == c.moveEntry ? c.moveTarget : -1) << i;

        MovementItems readInput, readOutput;
        MovementMove readMove;
        ASSERT_TRUE(ReadStoredMovement(stored.InputStructures, stored.OutputStructures, 105, readInput, readOutput,
            readMove));
        EXPECT_EQ(readInput, c.input);
        EXPECT_EQ(readOutput, output);
        EXPECT_EQ(readMove.DestinationIndex, move.DestinationIndex);
        EXPECT_EQ(readMove.MovedCode, move.MovedCode);
    }
    // A pair the editor cannot show (an output with a word of its own, two
    // pairs) is not read.
    MovementItems a, b;
    MovementMove m;
    EXPECT_FALSE(ReadStoredMovement(u"{~|c-\r\n}~|\r\n-*-", u"{~|c-^~|~|0\r\nInsert~|N-^~|~|0\r\n}~|^~|~|0\r\n-*-",
        105, a, b, m));
    EXPECT_FALSE(ReadStoredMovement(u"{~|c-\r\n}~|\r\n-*-{~|c-\r\n}~|\r\n-*-",
        u"{~|c-^~|~|0\r\n}~|^~|~|0\r\n-*-{~|c-^~|~|0\r\n}~|^~|~|0\r\n-*-", 105, a, b, m));
}

// The verb phrase of a clause rule moved to the clause's start, as stored.
StoredMovement VerbFirst()
{
    MovementItems output = ClauseInput();
    MovementMove move;
    bool picked = false;
    PickUpMovementConstituent(output, 4, 105, move, picked);
    DropMovementConstituent(output, 0, move);
    return WriteStoredMovement(ClauseInput(), output);
}

// The verb-first rule as an opener hands it to the editor.
HandedOverRule VerbFirstHandedOver(const CString& name)
{
    MovementItems output = ClauseInput();
    MovementMove move;
    bool picked = false;
    PickUpMovementConstituent(output, 4, 105, move, picked);
    DropMovementConstituent(output, 0, move);
    HandedOverRule rule;
    rule.name = name;
    rule.comment = u"  ";
    rule.status = -1;
    rule.text = WriteMovementPreset(MovementFields(ClauseInput(), output, move));
    return rule;
}

// The stored pair of a rule the editor handed back.
StoredMovement StoredPairOf(const HandedOverRule& rule)
{
    const MovementPreset fields = ReadMovementPreset(rule.text);
    return WriteStoredMovement(
        ReadMovementStructure(fields.InputStructure, false), ReadMovementStructure(fields.OutputStructure, true));
}

class MovementEditorTest : public GrammarTreeTest {
protected:
    // No command opens this editor: a test opens it through its opener key,
    // modeless, for the tree item's rule, as the development view would,
    // handing over the rule of the phrase type given.
    void OpenByKey(HTREEITEM item, const HandedOverRule* rule = nullptr, int phraseType = 0)
    {
        ASSERT_NE(item, nullptr);
        Tree().SelectItem(item);
        const DevelopmentBreakpoint b = View()->m_breakpoint;
        auto& slot = View()->ToolWindow(OpenerWindow::MovementRule);
        if (!slot)
            slot = CWindowOpeners::Make(OpenerWindow::MovementRule);
        ASSERT_TRUE(slot);
        slot->In = OpenerInputs{};
        slot->In.doc = m_doc.get();
        slot->In.ruleType = 7;
        slot->In.category = b.category;
        slot->In.group = b.group;
        slot->In.rule = b.rule;
        if (rule) {
            slot->In.handedRule = *rule;
            slot->In.category = phraseType;
        }
        View()->OpenToolWindow(OpenerWindow::MovementRule, 7);
    }
    const OpenerResults& HandedBack() { return View()->ToolWindow(OpenerWindow::MovementRule)->Out; }
    // What an opener does with the rule handed back: stores it as the
    // group's next rule.
    void Store(const HandedOverRule& rule, int phraseType)
    {
        const StoredMovement pair = StoredPairOf(rule);
        ASSERT_TRUE(pair.Refusal.IsEmpty());
        m_doc->SaveStructureRule(-1, rule.groupName, phraseType, rule.name, CString(), pair.InputStructures,
            pair.OutputStructures, -1, CString(), rule.comment, rule.commentFonts, rule.status, rule.nameFonts,
            CString(), CString(), CString(), 0, CString(), CString(), rule.topics, 9, TRUE);
    }
    CConstituentMovementRuleDlg* Editor()
    {
        auto& slot = View()->ToolWindow(OpenerWindow::MovementRule);
        return slot && slot->HasWindow() ? dynamic_cast<CConstituentMovementRuleDlg*>(slot->Window()) : nullptr;
    }
    HTREEITEM Group(const CString& name)
    {
        HTREEITEM family = Child(Tree(), Synthesis(), u"Movement Rules");
        Expand(family);
        return family ? Child(Tree(), family, name) : nullptr;
    }
    // The group "Word Order" holding the verb-first rule, opened in the
    // tree: the rule's item, or null.
    HTREEITEM StoredVerbFirstRule()
    {
        if (!m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE))
            return nullptr;
        const StoredMovement rule = VerbFirst();
        m_doc->SaveStructureRule(-1, u"Word Order", 105, u"  Verb first", CString(), rule.InputStructures,
            rule.OutputStructures, -1, CString(), u"  ", CString(), TRUE, CString(), CString(), CString(), CString(), 0,
            CString(), CString(), CString(), 9, TRUE);
        View()->BuildGrammarTree();
        HTREEITEM group = Group(u"Word Order");
        if (!group)
            return nullptr;
        Expand(group);
        return Tree().GetChildItem(group);
    }
    std::vector<CString> StoredNames()
    {
        std::vector<CString> names;
        for (int n = 1; n <= m_doc->CountRulesInGroup(7, 1, u"Word Order", TRUE, CString()); ++n) {
            int category = 0, status = 0, language = 0, previous = 0;
            CString name, trigger, input, output, ssds, comment, commentFonts, nameFonts, insertions, phrasal,
                clausal, cont, psrs, topics;
            m_doc->LoadStructureRule(u"Word Order", n, &category, &name, &trigger, &input, &output, &language, &ssds,
                &comment, &commentFonts, &status, &nameFonts, &insertions, &phrasal, &clausal, &previous, &cont, &psrs,
                &topics, 9, CString());
            names.push_back(name);
        }
        return names;
    }
    // Points at an input item (left or right half) and clicks it, as a
    // person does.
    static void ClickInput(CConstituentMovementRuleDlg& d, int item, bool rightHalf = false)
    {
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(d.InputGrid.GetCells().GetItem(0, item).GetRect(2, &l, &t, &r, &b)) << item;
        d.OnMouseMoveInputGrid(0, 0, static_cast<long>(rightHalf ? r - 2 : l + 2), static_cast<long>(t + 30));
        CGridDriver(d.InputGrid).Click(0, item);
    }
    static std::vector<CString> Texts(const MovementItems& items)
    {
        std::vector<CString> texts;
        for (const MovementItem& i : items)
            texts.push_back(i.Text + u"|" + i.Label);
        return texts;
    }
    void ChooseNounPhrase()
    {
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
            CTestScript::Select(p, IDC_CATEGORY_LIST, 8);
            CTestScript::Click(p, IDOK);
        });
    }
    void ChooseClause()
    {
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& p) {
            // The eight word categories, then the four phrases and the clause.
            CTestScript::Select(p, IDC_CATEGORY_LIST, 12);
            CTestScript::Click(p, IDOK);
        });
    }
};

TEST_F(MovementEditorTest, ANewRuleBuiltWithTheControlsIsHandedBackAndStoredMovesTheVerbToTheClausesStart)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE));
    m_doc->PromptForGrammarRulesTopics = 0;
    View()->BuildGrammarTree();
    const CString before = Generate(1);
    EXPECT_EQ(before, CString(u"A famine happened in the land."));
    HTREEITEM group = Group(u"Word Order");
    ASSERT_NE(group, nullptr);
    ChooseClause();
    OpenByKey(group);
    CConstituentMovementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr) << "the real editor opens, modeless";
    EXPECT_EQ(d->SendMessage(WM_HELPHITTEST, 0, 0), 0x200C0);
    CString category;
    d->GetDlgItemText(IDC_RULE_CATEGORY, category);
    EXPECT_EQ(category, u"Clauses");
    ASSERT_EQ(d->Input.size(), 2u);

    // A name of the two blanks alone is refused before the constituent is
    // looked at; nothing chosen to move is refused next. The editor stays open.
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDOK);
    EXPECT_EQ(m_script.MessageTexts().back(), u"You must enter a name for this rule.");
    CTestScript::SetText(*d, IDC_RULE_NAME, u"  Verb first");
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDOK);
    EXPECT_EQ(m_script.MessageTexts().back(), u"You must select an item to move.");
    ASSERT_EQ(Editor(), d);

    // "Verb Phrases" puts "(" and ")" after the clause bracket.
    const std::vector<CString> entries = CTestScript::ComboEntries(*d, IDC_MV_MOVED);
    ASSERT_GE(entries.size(), 9u);
    EXPECT_EQ(entries[2], u"Verb Phrases");
    CTestScript::Select(*d, IDC_MV_MOVED, 2);
    EXPECT_EQ(d->MovedCode, u"102");
    ASSERT_EQ(d->Input.size(), 4u);
    EXPECT_EQ(d->Input[1], (MovementItem{u"(", u"v-,", 0}));

    // A click in the output grid is refused on the input side.
    m_script.AnswerMessageBox(IDOK);
    d->ClickOutputItem(0);
    EXPECT_EQ(m_script.MessageTexts().back().Left(51), u"Right now you can only modify the input structure. ");

    // Output side: pick the verb phrase up, drop it on a word (refused),
    // then on the clause bracket.
    CTestScript::Click(*d, IDC_MV_OUTPUT_SIDE);
    ASSERT_EQ(d->StructureSide, 1);
    EXPECT_FALSE(d->GetDlgItem(IDC_MV_NP)->IsWindowEnabled());
    EXPECT_TRUE(d->GetDlgItem(IDC_MV_FEATURES)->IsWindowEnabled());
    d->ClickOutputItem(1);
    EXPECT_EQ(d->PendingOperation, MovementHolding);
    // OK or Features while it is held would lose it.
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDOK);
    EXPECT_EQ(m_script.MessageTexts().back().Left(49), u"The constituent you picked up has not been put ba");
    ASSERT_EQ(Editor(), d);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDC_MV_FEATURES);
    EXPECT_EQ(m_script.MessageTexts().back().Left(55), u"Please put the constituent you picked up back first: cl");
    EXPECT_EQ(d->PendingOperation, MovementHolding);
    // A closing bracket is no place to put it, and says nothing (an
    // unscripted message would fail here): the constituent stays held.
    ASSERT_EQ(d->Output.back().Text, u"}");
    const size_t shown = m_script.MessageTexts().size();
    d->ClickOutputItem(static_cast<int>(d->Output.size()) - 1);
    EXPECT_EQ(m_script.MessageTexts().size(), shown);
    EXPECT_EQ(d->PendingOperation, MovementHolding);
    d->ClickOutputItem(0);
    EXPECT_EQ(d->PendingOperation, 0);
    EXPECT_EQ(d->Move.DestinationCategory, 105);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, CTestEnvironment::OutputFolder() + u"/editors/movement.png"));
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr) << "the view destroyed the window on WM_USER+10";
    EXPECT_TRUE(StoredNames().empty()) << "the editor writes no row";
    const HandedOverRule handed = HandedBack().handedRule;
    EXPECT_EQ(handed.name, u"  Verb first");
    EXPECT_EQ(handed.groupName, u"Word Order");
    EXPECT_EQ(handed.status, 1);
    EXPECT_EQ(HandedBack().resultText, u"102~!~105~!~");
    EXPECT_EQ(HandedBack().ruleName, u"  Verb first^");
    // Stored by the opener, it moves the verb.
    Store(handed, 105);
    EXPECT_EQ(StoredNames(), std::vector<CString>{u"  Verb first"});
    // Listed as edited under its own phrase type, not its group's category 1.
    int type = 0, listedCategory = 0, listedGroup = 0, number = 0;
    CString comment, fonts, stamp;
    m_doc->GetRecentlyEditedRule(0, type, listedCategory, listedGroup, number, comment, fonts, stamp);
    // (the editor writes no row: the number is the opener's to give)
    EXPECT_EQ(std::vector<int>({type, listedCategory, listedGroup}), std::vector<int>({7, 105, 1}));
    const CString after = Generate(1);
    EXPECT_EQ(after, CString(u"Happened a famine in the land."));

    // Handed over again, the rule shows its move on the output side; Cancel
    // hands nothing back.
    View()->BuildGrammarTree();
    HTREEITEM again = Group(u"Word Order");
    ASSERT_NE(again, nullptr);
    Expand(again);
    HTREEITEM rule = Tree().GetChildItem(again);
    ASSERT_NE(rule, nullptr);
    OpenByKey(rule, &handed, 105);
    EXPECT_EQ(View()->m_breakpoint.category, 105) << "the selected rule's own phrase type";
    EXPECT_EQ(View()->m_breakpoint.group, 1);
    d = Editor();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->StructureSide, 1);
    EXPECT_EQ(d->MovedCode, u"102");
    ASSERT_EQ(d->Output.size(), 4u);
    EXPECT_EQ(d->Output[1].Mark, 1);
    // Features pressed again on the output side gives the clicks back to
    // picking up.
    CTestScript::Click(*d, IDC_MV_FEATURES);
    EXPECT_EQ(d->PendingOperation, MovementFeatures);
    CTestScript::Click(*d, IDC_MV_FEATURES);
    EXPECT_EQ(d->PendingOperation, 0);
    // The input is not changed under the output built from it.
    m_script.AnswerMessageBox(IDOK);
    short del = 46;
    d->SelectedItem = 1;
    d->OnKeyDownInputGrid(&del, 0);
    EXPECT_EQ(m_script.MessageTexts().back().Left(52), u"Right now you can only modify the output structure. ");
    EXPECT_EQ(d->Input.size(), 4u);
    d->ClickOutputItem(1);
    // Back to the input side: No keeps the output side as it was, Yes
    // discards the output and shows the input as the rule holds it.
    const std::vector<MovementItem> input = d->Input, output = d->Output;
    m_script.AnswerMessageBox(IDNO);
    CTestScript::Click(*d, IDC_MV_INPUT_SIDE);
    EXPECT_EQ(m_script.MessageTexts().back().Left(40), u"Warning:  If you go back and edit the in");
    EXPECT_EQ(d->StructureSide, 1);
    EXPECT_EQ(d->IsDlgButtonChecked(IDC_MV_OUTPUT_SIDE), 1u);
    EXPECT_EQ(d->Output, output);
    m_script.AnswerMessageBox(IDYES);
    CTestScript::Click(*d, IDC_MV_INPUT_SIDE);
    EXPECT_EQ(d->StructureSide, 0);
    EXPECT_TRUE(d->Output.empty());
    EXPECT_TRUE(d->OutputStructure.IsEmpty());
    EXPECT_EQ(d->Input, input);
    EXPECT_TRUE(d->GetDlgItem(IDC_MV_NP)->IsWindowEnabled());
    EXPECT_TRUE(d->MovedCombo.IsWindowEnabled());
    EXPECT_EQ(d->SelectedItem, -1);
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(HandedBack().handedRule.text.IsEmpty());
    EXPECT_TRUE(HandedBack().resultText.IsEmpty());
    EXPECT_EQ(Generate(1), after);
}

// The editor shows the rule it is handed, not the row it was opened for,
// and OK leaves the row as it was.
TEST_F(MovementEditorTest, TheHandedOverRuleIsShownAndOkHandsTheEditBackWritingNoRow)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    HTREEITEM stored = StoredVerbFirstRule();
    ASSERT_NE(stored, nullptr);
    HandedOverRule handed = VerbFirstHandedOver(u"Handed over");
    handed.comment = u"  Why";
    handed.topics = u"3|";
    OpenByKey(stored, &handed, 105);
    CConstituentMovementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    CString name;
    d->GetDlgItemText(IDC_RULE_NAME, name);
    EXPECT_EQ(name, u"  Handed over") << "the two blanks are put in front";
    EXPECT_EQ(d->Status, 1) << "a stored -1 is on";
    EXPECT_EQ(d->StructureSide, 1);
    EXPECT_EQ(d->MovedCode, u"102");
    EXPECT_EQ(d->Input.size(), 8u);
    ASSERT_EQ(d->Output.size(), 8u);
    EXPECT_EQ(d->Output[1].Text, u"(");
    EXPECT_EQ(d->Output[1].Mark, 1);
    CTestScript::SetText(*d, IDC_RULE_NAME, u"  Renamed");
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(StoredNames(), std::vector<CString>{u"  Verb first"});
    const HandedOverRule back = HandedBack().handedRule;
    EXPECT_EQ(back.name, u"  Renamed");
    EXPECT_EQ(back.comment, u"  Why");
    EXPECT_EQ(back.topics, u"3|");
    EXPECT_EQ(back.groupName, u"Word Order");
    EXPECT_EQ(back.text, handed.text) << "the structures and the move as they came";
    EXPECT_EQ(HandedBack().resultText, u"102~!~105~!~");
}

// A handed-over structure longer than the editor's 50 places is not shown
// cut short (OK would hand it back without its last items).
TEST_F(MovementEditorTest, AHandedOverRuleLongerThanTheEditorShowsIsNotOpened)
{
    ASSERT_NE(OpenTree(), nullptr);
    HTREEITEM stored = StoredVerbFirstRule();
    ASSERT_NE(stored, nullptr);
    MovementPreset fields = ReadMovementPreset(VerbFirstHandedOver(u"  Long").text);
    MovementItems many(MovementCapacity + 1, MovementItem{u"", u"N-", 0});
    many.front() = {u"{", u"c-", 0};
    many.back() = {u"}", u"", 0};
    fields.InputStructure = WriteMovementStructure(many, false);
    HandedOverRule handed = VerbFirstHandedOver(u"  Long");
    handed.text = WriteMovementPreset(fields);
    m_script.AnswerMessageBox(IDOK);
    OpenByKey(stored, &handed, 105);
    QApplication::processEvents();
    EXPECT_EQ(m_script.MessageTexts().back(), u"This movement rule's structures hold more items than the Constituent "
                                              u"Movement Rule editor can show (50), so it cannot be shown here.");
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(MovementEditorTest, TheGrammarTreeOpensMovementRulesInTheTransferEditorsMovementKind)
{
    ASSERT_NE(OpenTree(), nullptr);
    HTREEITEM stored = StoredVerbFirstRule();
    ASSERT_NE(stored, nullptr);
    DoubleClick(stored);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    auto& slot = View()->ToolWindow(OpenerWindow::RestructuringRule);
    ASSERT_TRUE(slot && slot->HasWindow());
    auto* transfer = dynamic_cast<CRestructuringRuleDlg*>(slot->Window());
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->RuleKind, 9);
    EXPECT_EQ(slot->In.rule, 1);
    EXPECT_EQ(CString(TransferRuleKindOf(9).caption), u"Movement Rule");
    CTestScript::Click(*transfer, IDCANCEL);
    QApplication::processEvents();
}

// Features on the moved constituent's input item changes the key it is
// found by: a later Features on another input item still finds its own
// output item, and the rule is saved so.
TEST_F(MovementEditorTest, FeaturesOnTheMovedConstituentKeepsLaterFeaturesOnTheirOwnOutputItems)
{
    ASSERT_NE(OpenTree(), nullptr);
    m_doc->PromptForGrammarRulesTopics = 0;
    HTREEITEM stored = StoredVerbFirstRule();
    ASSERT_NE(stored, nullptr);
    const HandedOverRule handed = VerbFirstHandedOver(u"  Verb first");
    OpenByKey(stored, &handed, 105);
    CConstituentMovementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->StructureSide, 1);
    // Output: { (v- V ) (n- N ) }, the verb phrase moved.
    ASSERT_EQ(Texts(d->Output), (std::vector<CString>{u"{|c-", u"(|v-", u"12|V-", u")|", u"(|n-", u"|N-,,,",
                                    u")|", u"}|"}));
    auto pick = [this](const CString& threeSlot) {
        m_script.OnDialogOnce<CWordFeaturesDlg>([threeSlot](CWordFeaturesDlg& p) {
            p.FeatureText = threeSlot;
            p.EndDialog(IDOK);
        });
    };
    CTestScript::Click(*d, IDC_MV_FEATURES);
    pick(u"^a^");
    d->ClickInputItem(4, true);  // the verb phrase, the one moved
    EXPECT_EQ(d->Input[4].Label, u"v-a");
    EXPECT_EQ(d->Output[1].Label, u"v-a");
    pick(u"^b^");
    d->ClickInputItem(1, true);  // the noun phrase
    EXPECT_EQ(d->Input[1].Label, u"n-b");
    EXPECT_EQ(d->Output[1].Label, u"v-a") << "the moved phrase keeps its own label";
    EXPECT_EQ(d->Output[4].Label, u"n-b");
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    ASSERT_EQ(Editor(), nullptr);
    const StoredMovement pair = StoredPairOf(HandedBack().handedRule);
    ASSERT_TRUE(pair.Refusal.IsEmpty());
    // The stored pair lists the items in input order, the moved one marked.
    EXPECT_NE(pair.OutputStructures.Find(u"\r\n(~|n-b^"), -1) << pair.OutputStructures.ToUtf8();
    EXPECT_NE(pair.OutputStructures.Find(u"Move0!(~|v-a^"), -1) << pair.OutputStructures.ToUtf8();
}

// Two phrases opened with NP and VP and never closed: the grid draws each
// inside the one before, as it would be stored, and OK refuses the rule
// instead of storing one that never applies. The buttons show which one is
// armed, one at a time, and a click it cannot use says why.
TEST_F(MovementEditorTest, UnclosedPhrasesAreDrawnNestedAndRefusedOnOk)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE));
    m_doc->PromptForGrammarRulesTopics = 0;
    View()->BuildGrammarTree();
    ChooseClause();
    OpenByKey(Group(u"Word Order"));
    CConstituentMovementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    CTestScript::SetText(*d, IDC_RULE_NAME, u"  Three phrases");
    CTestScript::Select(*d, IDC_MV_MOVED, 1);  // "Noun Phrases"
    auto pressed = [d] {
        std::vector<int> ids;
        for (int id : {IDC_MV_SUBORDINATE_CLAUSE, IDC_MV_NP, IDC_MV_VP, IDC_MV_ADJP, IDC_MV_ADVP, IDC_MV_FEATURES,
                 IDC_MV_INSERT_WORD, IDC_MV_ADD_WORD, IDC_MV_NOT_PRESENT})
            if (static_cast<CButton*>(d->GetDlgItem(id))->GetState() & BST_PUSHED)
                ids.push_back(id);
        return ids;
    };
    CTestScript::Click(*d, IDC_MV_NP);
    EXPECT_EQ(pressed(), std::vector<int>{IDC_MV_NP});
    ClickInput(*d, 1);
    CTestScript::Click(*d, IDC_MV_VP);
    EXPECT_EQ(pressed(), std::vector<int>{IDC_MV_VP});
    ClickInput(*d, 2);
    ASSERT_EQ(Texts(d->Input), (std::vector<CString>{u"{|c-", u"(|n-", u"(|v-", u"(|n-,,,", u")|", u"}|"}));
    std::vector<CString> markers;
    for (const MovementItem& item : d->Input)
        markers.push_back(item.Text);
    EXPECT_EQ(NestBrackets(markers).Inner, (std::vector<int>{0, 0, 1, 2, 2, 0}));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*d, CTestEnvironment::OutputFolder() + u"/editors/movement-armed-vp.png"));

    // Features and Add Word where they cannot act.
    struct Refused {
        int button, item;
        const char16_t* message;
    } refusals[] = {{IDC_MV_FEATURES, 4, RuleEditorFrame::NoFeaturesHere},
        {IDC_MV_ADD_WORD, 1, RuleEditorFrame::NoWordHere}};
    for (const Refused& r : refusals) {
        CTestScript::Click(*d, r.button);
        m_script.AnswerMessageBox(IDOK);
        ClickInput(*d, r.item);
        EXPECT_EQ(m_script.MessageTexts().back(), r.message);
        EXPECT_EQ(pressed(), std::vector<int>{r.button});
    }

    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*d, IDOK);
    EXPECT_EQ(m_script.MessageTexts().back(),
        u"The \"(\" at place 3 of the structure is never closed.  Please add its \")\" or delete it before you save "
        u"the rule.");
    ASSERT_EQ(Editor(), d) << "the editor stays open with the structure";
    EXPECT_TRUE(StoredNames().empty());
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
}

TEST_F(MovementEditorTest, APresetRuleAsksForItsGroupAndIsHandedBackInIt)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE));
    m_doc->PromptForGrammarRulesTopics = 0;
    MovementItems output = ClauseInput();
    MovementMove move;
    bool picked = false;
    PickUpMovementConstituent(output, 4, 105, move, picked);
    DropMovementConstituent(output, 0, move);
    OpenerInputs in;
    in.doc = m_doc.get();
    in.category = 105;
    in.rule = 1;
    in.text = u"Verb first#102#0#105#^^#^^#^^#" + WriteMovementStructure(ClauseInput(), false) + u"#" +
        WriteMovementStructure(output, true);
    m_script.OnDialogOnce<CConstituentMovementRuleDlg>([&](CConstituentMovementRuleDlg& d) {
        EXPECT_EQ(d.StructureSide, 1);
        EXPECT_EQ(d.MovedItemIndex, 2) << "Verb Phrases";
        EXPECT_TRUE(d.GetDlgItem(IDC_RULE_GROUP_COMBO)->IsWindowVisible());
        EXPECT_EQ(d.Output, output);
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(d, IDOK);
        EXPECT_EQ(m_script.MessageTexts().back(),
            u"Please specify the group into which you want this rule inserted by using the dropdown at the top.");
        CTestScript::Select(d, IDC_RULE_GROUP_COMBO, 1);
        CTestScript::Click(d, IDOK);
    });
    OpenerResults out;
    ASSERT_EQ(CWindowOpeners::RunModal(OpenerWindow::MovementRule, in, out, View()), IDOK);
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_EQ(out.handedRule.name, u"  Verb first");
    EXPECT_EQ(out.handedRule.groupName, u"Word Order");
    EXPECT_EQ(out.handedRule.status, 1);
    EXPECT_EQ(out.resultText, u"102~!~105~!~");
    EXPECT_EQ(StoredPairOf(out.handedRule).OutputStructures, VerbFirst().OutputStructures);
}

// The list of constituents that may move follows the rule's phrase type,
// each entry carrying its index, and selects the handed-over rule's code;
// the structure texts load into the sides and read back unchanged.
TEST_F(MovementEditorTest, TheMovedListFollowsThePhraseTypeAndTheStructureTextsLoadAndReadBack)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE));
    const CString clause = u"{~|c-~|0\r\n}~|~|0\r\n";
    const CString phrase = u"{~|c-~|0\r\n(~|n-~|0\r\n)~|~|0\r\n}~|~|0\r\n";
    struct Case {
        int phraseType;
        const char16_t* code;
        const char16_t* selected;
        size_t fixedEntries;
    } cases[] = {{102, u"6", u"Conjunctions", 2}, {105, u"105", u"Subordinate Clauses", 8},
        {101, u"105", u"Relative Clauses", 7}, {103, u"101", u"Noun Phrases", 3}, {104, u"4", u"Adverbs", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phraseType);
        MovementPreset fields;
        fields.MovedCode = c.code;
        fields.DestinationIndex = 0;
        fields.DestinationCategory = 105;
        fields.InputStructure = c.phraseType == 105 ? clause : phrase;
        fields.OutputStructure = fields.InputStructure;
        OpenerInputs in;
        in.doc = m_doc.get();
        in.ruleType = 7;
        in.category = c.phraseType;
        in.group = 1;
        in.rule = 1;
        in.handedRule.name = u"  Moved";
        in.handedRule.status = -1;
        in.handedRule.text = WriteMovementPreset(fields);
        m_script.OnDialogOnce<CConstituentMovementRuleDlg>([&](CConstituentMovementRuleDlg& d) {
            CString shown;
            ASSERT_GE(d.MovedCombo.GetCurSel(), 1);
            d.MovedCombo.GetLBText(d.MovedCombo.GetCurSel(), shown);
            EXPECT_EQ(shown, CString(c.selected));
            ASSERT_GT(static_cast<size_t>(d.MovedCombo.GetCount()), c.fixedEntries);
            for (int i = 0; i < d.MovedCombo.GetCount(); ++i)
                EXPECT_EQ(d.MovedCombo.GetItemData(i), static_cast<DWORD_PTR>(i)) << i;
            EXPECT_EQ(d.InputStructure, fields.InputStructure);
            EXPECT_EQ(d.Move.DestinationIndex, 0) << "the handed-over drop survives the loading";
            EXPECT_EQ(d.Move.DestinationCategory, 105);

            // Two lines read as two items and write back as they were.
            d.InputStructure = clause;
            d.LoadInputStructure();
            ASSERT_EQ(d.Input.size(), 2u);
            EXPECT_EQ(d.Input[0].Label, u"c-");
            d.SerializeInputStructure();
            EXPECT_EQ(d.InputStructure, clause);
            // An output item of the moved constituent keeps its mark.
            d.OutputStructure = u"{~|c-~|0\r\n(~|v-~|1\r\n)~|~|1\r\n}~|~|0";
            d.LoadOutputStructure();
            ASSERT_EQ(d.Output.size(), 4u);
            EXPECT_EQ(d.Output[1].Mark, 1);
            EXPECT_EQ(d.Move.DestinationIndex, -1) << "a loaded output side has no drop yet";
            d.SetOutputMark(3, 1);
            d.SerializeOutputStructure();
            EXPECT_EQ(d.OutputStructure, u"{~|c-~|0\r\n(~|v-~|1\r\n)~|~|1\r\n}~|~|1\r\n");
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::MovementRule, in, out, View()), IDCANCEL);
    }
}

// An Add Word rule's label appears with its word in the list; choosing it
// moves the word of that label, not a label named after the word.
TEST_F(MovementEditorTest, AnInsertedWordsEntryMovesTheWordOfItsLabel)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE));
    m_doc->CurrentDatabase->Connection().Execute(
        u"INSERT INTO Rules_Lexical (SyntacticCategory, GroupName, RulesName, Modification, ExtraMorpheme, Morpheme) "
        u"VALUES (1, 'Articles', 'the', 4, 'Det', 'the')");
    OpenerInputs in;
    in.doc = m_doc.get();
    in.ruleType = 7;
    in.category = 101;
    in.group = 1;
    in.rule = 0;
    m_script.OnDialogOnce<CConstituentMovementRuleDlg>([&](CConstituentMovementRuleDlg& d) {
        const std::vector<CString> entries = CTestScript::ComboEntries(d, IDC_MV_MOVED);
        const auto det = std::find(entries.begin(), entries.end(), CString(u"Det - the"));
        ASSERT_NE(det, entries.end());
        CTestScript::Select(d, IDC_MV_MOVED, static_cast<int>(det - entries.begin()));
        EXPECT_EQ(d.MovedCode, u"&Det");
        EXPECT_NE(std::find_if(d.Input.begin(), d.Input.end(), [](const MovementItem& i) { return i.Label == u"&Det"; }),
            d.Input.end());
        CTestScript::Click(d, IDCANCEL);
    });
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::MovementRule, in, out, View()), IDCANCEL);
}

// An item naming several words is as wide as its first word needs.
TEST_F(MovementEditorTest, OnlyTheFirstOfAnItemsWordsSetsItsColumnWidth)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE));
    std::vector<float> widths;
    for (const CString& words : {CString(u"so"), CString(u"so,nevertheless,notwithstanding,furthermore")}) {
        MovementPreset fields;
        fields.MovedCode = u"&Det";
        fields.InputStructure = u"{~|c-~|0\r\n" + words + u"~|&Det~|0\r\n}~|~|0\r\n";
        fields.OutputStructure = fields.InputStructure;
        OpenerInputs in;
        in.doc = m_doc.get();
        in.ruleType = 7;
        in.category = 105;
        in.group = 1;
        in.rule = 1;
        in.handedRule.name = u"  Moved";
        in.handedRule.text = WriteMovementPreset(fields);
        m_script.OnDialogOnce<CConstituentMovementRuleDlg>([&](CConstituentMovementRuleDlg& d) {
            widths.push_back(d.InputGrid.GetColumns().GetItem(1).GetWidth());
            CTestScript::Click(d, IDCANCEL);
        });
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::MovementRule, in, out, View()), IDCANCEL);
    }
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_GT(widths[0], 0.0f);
    EXPECT_EQ(widths[1], widths[0]);
}

class MovementPresetTest : public StructureRuleEditorTest {};

// A preset made from a sentence of the grammar introduction, in a project
// that is not the English one, starts its comment with that sentence as the
// English project has it.
TEST_F(MovementPresetTest, APresetFromAnIntroductionSentenceKeepsTheSentenceInItsComment)
{
    ASSERT_NE(OpenTree(), nullptr);
    OpenerInputs in;
    in.ruleType = 7;
    in.category = 105;
    in.group = -1;
    in.rule = 1;
    in.text = u"Verb first#102#0#105#^^#^^#^^#" + WriteMovementStructure(ClauseInput(), false) + u"#" +
        WriteMovementStructure(ClauseInput(), true);
    ExpectIntroductionSentenceInWizardComment<CConstituentMovementRuleDlg>(OpenerWindow::MovementRule, in);
}

class MovementLexicalRulesTest : public LexicalRulesEditingTest {
protected:
    void SetUp() override
    {
        LexicalRulesEditingTest::SetUp();
        RegisterOpenerWindows();
    }
};

TEST_F(MovementLexicalRulesTest, AnotherProjectsRuleIsShownAndOkWritesNothing)
{
    CLexicalRulesDlg& other = OpenEmpty(5, 0, u"Spanish");
    const CString spanish = m_folder.Path() + u"/Spanish.mdb";
    const StoredMovement rule = VerbFirst();
    TreeAndRows::Execute(spanish, u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (7, 1, "
                                  u"'Word Order')");
    TreeAndRows::Execute(spanish, u"INSERT INTO Rules_Movement (SyntacticCategory, GroupName, RulesName, Status, "
                                  u"InputStructures, OutputStructures) VALUES (105, 'Word Order', 'Verb first', 1, '" +
            rule.InputStructures + u"', '" + rule.OutputStructures + u"')");
    // Through its opener key, as Other Grammars hands a rule over.
    other.m_pMovementRuleDlg = CWindowOpeners::Make(OpenerWindow::MovementRule);
    ASSERT_TRUE(other.m_pMovementRuleDlg);
    OpenerInputs& in = other.m_pMovementRuleDlg->In;
    in.doc = other.m_pDoc;
    in.ruleType = 7;
    in.category = 105;
    in.group = 1;
    in.rule = 1;
    in.language = u"Spanish";
    in.handedRule = VerbFirstHandedOver(u"Verb first");
    ASSERT_TRUE(other.m_pMovementRuleDlg->Create(&other));
    auto* d = dynamic_cast<CConstituentMovementRuleDlg*>(other.m_pMovementRuleDlg->Window());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->GetSafeHwnd() && d->IsWindowVisible());
    EXPECT_EQ(d->DatabaseName, u"Spanish");
    CString caption;
    d->GetWindowText(caption);
    EXPECT_EQ(caption, u"Constituent Movement Rule  (Spanish's grammar: shown, not saved)");
    EXPECT_EQ(d->MovedCode, u"102");
    CTestScript::SetText(*d, IDC_RULE_NAME, u"  Changed");
    AcceptMessages({u"This rule belongs to the grammar of Spanish, which is shown here but not changed.  Nothing has "
                    u"been saved."});
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    EXPECT_FALSE(other.m_pMovementRuleDlg->HasWindow()) << "WM_USER+10 closed it";
    EXPECT_TRUE(other.m_pMovementRuleDlg->Out.handedRule.text.IsEmpty()) << "nothing handed back";
    EXPECT_EQ(TreeAndRows::Column(spanish, u"SELECT RulesName FROM Rules_Movement"),
        std::vector<CString>{u"Verb first"});
}

TEST_F(MovementEditorTest, TheInputStructureIsBuiltWithTheButtonsAndTheGrid)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE));
    View()->BuildGrammarTree();
    ChooseNounPhrase();
    OpenByKey(Group(u"Word Order"));
    CConstituentMovementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Texts(d->Input), (std::vector<CString>{u"{|c-", u"(|n-", u")|", u"}|"}));

    // NP: the right half of "(" puts the new phrase after it, the left half
    // of the old ")" its closing bracket before it.
    CTestScript::Click(*d, IDC_MV_NP);
    ClickInput(*d, 1, true);
    ClickInput(*d, 3);
    EXPECT_EQ(Texts(d->Input), (std::vector<CString>{u"{|c-", u"(|n-", u"(|n-", u")|", u")|", u"}|"}));
    // Nothing goes after the clause's "}": the right half of it inserts before.
    CTestScript::Click(*d, IDC_MV_VP);
    ClickInput(*d, 5, true);
    EXPECT_EQ(d->Input[5], (MovementItem{u"(", u"v-", 0}));
    EXPECT_EQ(d->Input.back().Text, u"}");
    short del = 46;
    d->OnKeyDownInputGrid(&del, 0);
    ASSERT_EQ(d->Input.size(), 6u);

    // Not Present on the inner "(" marks its phrase; Delete takes out the
    // selected item, never the clause's brackets.
    CTestScript::Click(*d, IDC_MV_NOT_PRESENT);
    ClickInput(*d, 2);
    EXPECT_EQ(d->Input[2].Text, u"*(");
    EXPECT_EQ(d->Input[3].Text, u"*)");
    EXPECT_EQ(d->Input[4].Text, u")");
    d->OnKeyDownInputGrid(&del, 0);
    EXPECT_EQ(d->Input.size(), 5u);
    EXPECT_EQ(d->Input[2].Mark, 2) << "the next item is shown selected";
    ClickInput(*d, 0);  // Not Present leaves the clause's brackets alone
    EXPECT_EQ(d->Input[0].Text, u"{");
    m_script.AnswerMessageBox(IDOK);
    d->OnKeyDownInputGrid(&del, 0);
    EXPECT_EQ(m_script.MessageTexts().back(), u"You must select a word before you can delete it.");
    EXPECT_EQ(d->Input.size(), 5u);

    // Features of the phrase through the feature picker (its phrase form).
    CTestScript::Click(*d, IDC_MV_FEATURES);
    m_script.OnDialogOnce<CWordFeaturesDlg>([](CWordFeaturesDlg& p) {
        EXPECT_EQ(p.Mode, 5);
        EXPECT_EQ(p.Category, 101);
        EXPECT_TRUE(p.OfferSourceNotAvailable);
        p.FeatureText = u"^ab^";
        p.EndDialog(IDOK);
    });
    ClickInput(*d, 1);
    EXPECT_EQ(d->Input[1].Label, u"n-ab");

    // The label line of the phrase shows what its features say.
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(d->InputGrid.GetCells().GetItem(0, 1).GetRect(2, &l, &t, &r, &b));
    d->OnMouseMoveInputGrid(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 45));
    d->OnMouseMoveInputGrid(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 10));
    EXPECT_EQ(d->InfoPopupShown, 1);
    CString shown;
    d->InfoPopup.GetText(shown, 1200);
    EXPECT_EQ(shown.Trim(), m_doc->DescribeFeatureCodes(101, u"ab", CString()).Trim());
    // A phrase's word line shows nothing.
    d->OnMouseMoveInputGrid(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 45));
    EXPECT_EQ(d->InfoPopupShown, 0);

    // "Nouns" inserts a noun inside the phrase; Add Word gives it the word
    // picked, Insert Word a word of its own.
    CTestScript::Select(*d, IDC_MV_MOVED, 1);
    EXPECT_EQ(d->Input[2], (MovementItem{u"", u"N-,,,", 0}));
    {
        CScriptedOpener picker(OpenerWindow::SelectTargetWord, [](COpenedWindow& w, CWnd*) {
            w.Out.category = 1;
            w.Out.index = 1;
            return IDOK;
        });
        const CString noun = GetTargetEntryID(*m_doc, 1, 0);
        ASSERT_FALSE(noun.IsEmpty());
        CTestScript::Click(*d, IDC_MV_ADD_WORD);
        ClickInput(*d, 2);
        EXPECT_EQ(d->Input[2].Text, noun);
        CTestScript::Click(*d, IDC_MV_INSERT_WORD);
        ClickInput(*d, 2);
        EXPECT_EQ(d->Input[2], (MovementItem{noun, u"N-", 0}));
        EXPECT_EQ(d->Input[3].Text, noun);
        // The word line of a word lists its entries.
        ASSERT_TRUE(d->InputGrid.GetCells().GetItem(0, 3).GetRect(2, &l, &t, &r, &b));
        d->OnMouseMoveInputGrid(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 45));
        EXPECT_EQ(d->InfoPopupShown, 1);
        d->InfoPopup.GetText(shown, 1200);
        EXPECT_NE(shown.Find(m_doc->GetTargetStemByID(1, noun)), -1) << "the stem of the entry";
        EXPECT_TRUE(
            CTestScript::SaveScreenshot(*d, CTestEnvironment::OutputFolder() + u"/editors/movement-input.png"));
    }
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(StoredNames().empty());
}

// A multi-word entry is named by its stem alone, in the cell and in the
// word popup.
TEST_F(MovementEditorTest, AWordIsNamedByItsStemWithoutTheWordsThatFollowIt)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE));
    View()->BuildGrammarTree();
    CTargetLexicon::Category* nouns = m_doc->TargetLexicon.Get(1);
    ASSERT_TRUE(nouns && nouns->Count > 0);
    const CString stem = TargetEntryStem(*m_doc, 1, 0);
    ASSERT_FALSE(stem.IsEmpty());
    nouns->Constituents.SetAt(0, u"of state");
    ChooseNounPhrase();
    OpenByKey(Group(u"Word Order"));
    CConstituentMovementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    CTestScript::Select(*d, IDC_MV_MOVED, 1);  // Nouns
    ASSERT_EQ(d->Input[2].Label, u"N-,,,");
    d->Input[2].Text = GetTargetEntryID(*m_doc, 1, 0);
    d->RefreshInputGrid();
    EXPECT_EQ(d->CellWord(d->Input[2]), stem);
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(d->InputGrid.GetCells().GetItem(0, 2).GetRect(2, &l, &t, &r, &b));
    d->OnMouseMoveInputGrid(0, 0, static_cast<long>(l + 3), static_cast<long>(t + 45));
    ASSERT_EQ(d->InfoPopupShown, 1);
    CString shown;
    d->InfoPopup.GetText(shown, 1200);
    EXPECT_NE(shown.Find(u"1. " + stem), -1) << shown.ToUtf8();
    EXPECT_EQ(shown.Find(u"of state"), -1) << shown.ToUtf8();
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
}

TEST_F(MovementEditorTest, TheFeaturePickerKeepsSeveralValuesOfOneFeatureAndOffersAlpha)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE));
    View()->BuildGrammarTree();
    ChooseNounPhrase();
    OpenByKey(Group(u"Word Order"));
    CConstituentMovementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    CTestScript::Select(*d, IDC_MV_MOVED, 1);  // "Nouns"
    ASSERT_EQ(d->Input[2].Label, u"N-,,,");

    // The real picker: the first two values of the noun's first feature
    // are both chosen, and the column offers "Alpha".
    CString chosen;
    bool alpha = false;
    m_script.OnDialogOnce<CWordFeaturesDlg>([&](CWordFeaturesDlg& p) {
        QApplication::processEvents();
        EXPECT_EQ(p.Mode, 23);
        const long rows = p.Grid.GetRows().GetCount();
        for (long row = 0; row < rows; ++row) {
            CString text;
            CDatatblValue(p.Grid.GetCells().GetItem(row, 1).GetValue()).ToString(text);
            alpha = alpha || text == u"Alpha";
        }
        ASSERT_GE(rows, 3);
        CGridDriver(p.Grid).Click(0, 0);
        CGridDriver(p.Grid).Click(1, 0);
        chosen = p.ReadChoices();
        CTestScript::Click(p, IDOK);
    });
    CTestScript::Click(*d, IDC_MV_FEATURES);
    ClickInput(*d, 2);
    EXPECT_TRUE(alpha);
    EXPECT_EQ(chosen.Find(u','), 2) << "two letters in the first feature";
    EXPECT_EQ(d->Input[2].Label, u"N-" + chosen);
    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
}

TEST_F(MovementEditorTest, AltInTheCommentSwitchesTheTypingFont)
{
    ASSERT_NE(OpenTree(), nullptr);
    ASSERT_TRUE(m_doc->AddRuleGroup(7, 1, u"Word Order", TRUE));
    m_doc->PromptForGrammarRulesTopics = 0;
    ASSERT_TRUE(m_doc->SetTargetFontName(u"Doulos SIL", FALSE));
    View()->BuildGrammarTree();
    ChooseClause();
    OpenByKey(Group(u"Word Order"));
    CConstituentMovementRuleDlg* d = Editor();
    ASSERT_NE(d, nullptr);
    CTestScript::SetText(*d, IDC_RULE_NAME, u"  Verb first");
    CTestScript::Select(*d, IDC_MV_MOVED, 2);  // "Verb Phrases"
    CTestScript::Click(*d, IDC_MV_OUTPUT_SIDE);
    d->ClickOutputItem(1);
    d->ClickOutputItem(0);

    // Alt starts target-font typing at the end of the comment, the next
    // Alt ends it; leaving the box ends it too.
    CTestScript::Focus(*d, IDC_RULE_COMMENT);
    TypingInBoxes::Type(*d, "ab");
    CTestScript::PressKey(*d, VK_MENU);
    EXPECT_EQ(d->TargetFontTyping, 1);
    TypingInBoxes::Type(*d, "cd");
    CTestScript::PressKey(*d, VK_MENU);
    EXPECT_EQ(d->TargetFontTyping, 0);
    TypingInBoxes::Type(*d, "e");
    CTestScript::PressKey(*d, VK_MENU);
    CTestScript::Focus(*d, IDC_RULE_NAME);
    EXPECT_EQ(d->TargetFontTyping, 0);
    // The letters typed between the Alts are in the target font.
    EXPECT_EQ(d->EncodeRichEditFonts(d->CommentBox), u"5,6");
    CTestScript::Click(*d, IDOK);
    QApplication::processEvents();
    ASSERT_EQ(Editor(), nullptr);
    EXPECT_EQ(HandedBack().handedRule.comment, u"  abcde");
    EXPECT_EQ(HandedBack().handedRule.commentFonts, u"5,6");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
