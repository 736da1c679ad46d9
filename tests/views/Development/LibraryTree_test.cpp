// The grammar library tree: the access code that opens it to changes, what a
// double-click opens, and deleting from it.
#include "tests/views/Development/LibraryTreeFixture.h"

#include "platform/ui/WindowRegistry.h"
#include "docshared/AccessCode.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "openers/WindowOpeners.h"

#include <memory>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The transfer rule editor, as far as the view sets it up.
class FakeEditor : public COpenedWindow {
public:
    // The vector belongs to the fixture and the editor only points to it, so it must outlive every
    // editor made from it.
    explicit FakeEditor(std::vector<OpenerInputs>* opened) : m_opened(opened) {}
    BOOL Create(CWnd*) override
    {
        // The inputs are copied when the editor is opened, so a test sees what the view had set by
        // that moment. One entry stands for one opening.
        m_opened->push_back(In);
        return TRUE;
    }
    CWnd* Window() override { return nullptr; }

private:
    std::vector<OpenerInputs>* m_opened;
};

// The SQL in LibraryRules and in the full-group test spells this name out again; change them
// together.
const CString kLibraryGroup = u"Relative Clauses";

}  // namespace

class LibraryTest : public LibraryTreeTest {
protected:
    void SetUp() override
    {
        LibraryTreeTest::SetUp();
        // In place of the program's own editor, which the start-up registered
        // and the view may have made already.
        CWindowOpeners::Register(OpenerWindow::RestructuringRule,
            [this] { return std::make_unique<FakeEditor>(&opened); });
        // An editor already made would bypass the factory registered above, and nothing would
        // reach `opened`.
        view->m_restructuringRuleDlg.reset();
        // The library: one group of three rules, the last for Hebrew texts.
        ASSERT_TRUE(doc->AddRuleGroup(10, 1, kLibraryGroup, FALSE));
        // Rules 1 and 2 are stored with 2 and rule 3 with 0, which is what ties it to the Hebrew
        // texts. The names begin with two blanks: the database keeps them, the tree texts below
        // leave them out.
        for (int i = 1; i <= 3; ++i) {
            CString name;
            name.Format(u"  Relative rule %d", i);
            doc->SaveStructureRule(-1, kLibraryGroup, 1, name, u"", u"in", u"out", i == 3 ? 0 : 2, u"", u"", u"", 1,
                u"", u"", u"", u"", 0, u"", u"", u"", 3, FALSE);
        }
        // Groups count from 1, so the count is also the number of the last group. The name check
        // below proves that the new group is that last one.
        ASSERT_EQ(doc->CountRulesInGroup(10, 1, kLibraryGroup, FALSE, CString()), 3);
        // The library's groups that come with the program stand before it.
        libraryGroup = doc->GetRuleGroupCount(10, 1, FALSE);
        ASSERT_EQ(doc->GetRuleGroupName(10, 1, libraryGroup, FALSE), kLibraryGroup);
        CTreeCtrl& t = Library();
        root = Add(t, u"Library of Common Transfer Rules", TVI_ROOT, GrammarTreeItemData::kLibrary);
        // Library items carry kLibrary plus the packed numbers, with rule 0 for the group itself.
        // The second rule is kLibrary + Make(0, 1, libraryGroup, 2).
        group = Add(t, kLibraryGroup, root, GrammarTreeItemData::kLibrary + GrammarTreeItemData::Make(0, 1, libraryGroup, 0));
        for (int r = 1; r <= 3; ++r) {
            CString text;
            text.Format(u"%d. Relative rule %d", r, r);
            rules.push_back(
                Add(t, text, group, GrammarTreeItemData::kLibrary + GrammarTreeItemData::Make(0, 1, libraryGroup, r)));
        }
    }
    // The factory holds `this`, so it must be unregistered before the fixture goes; left in place,
    // it would hand later tests a pointer to a dead vector.
    void TearDown() override
    {
        LibraryTreeTest::TearDown();
        CWindowOpeners::Unregister(OpenerWindow::RestructuringRule);
    }

    // The prompt's input and the answer to the message are queued before the click, because both
    // boxes are modal. A failed ASSERT leaves only this helper; the calling test runs on.
    void Unlock()
    {
        CTestScript script;
        script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
            CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, MaintainerAccessCode());
            CTestScript::Click(prompt, IDOK);
        });
        script.AnswerMessageBox(IDOK);
        view->OnAccessCodeClicked();
        ASSERT_TRUE(view->LibraryUnlocked());
    }
    // The notification names no item, so the item is selected first. The result is -1 whether the
    // double-click opens an editor, is refused or does nothing.
    void DoubleClick(HTREEITEM item)
    {
        Library().SelectItem(item);
        NMHDR hdr;
        hdr.code = NM_DBLCLK;
        EXPECT_EQ(AfxNotifyParent(Library().GetSafeHwnd(), hdr), -1);
    }
    std::vector<CString> LibraryRules()
    {
        return Column(doc->SourceRuleDatabaseName(),
            u"SELECT RulesName FROM Rules_Transfer WHERE GroupName='Relative Clauses' ORDER BY ID");
    }

    std::vector<OpenerInputs> opened;
    HTREEITEM root = nullptr, group = nullptr;
    int libraryGroup = 0;
    // Indexed from 0 while rule numbers start at 1: rules[1] is rule 2.
    std::vector<HTREEITEM> rules;
};

TEST_F(LibraryTest, TheAccessCodeUnlocksAndAWrongOneLocksAgain)
{
    EXPECT_FALSE(view->LibraryUnlocked());
    struct Case {
        CString typed;
        bool ok;
        std::vector<CString> messages;
        bool unlocked;
    };
    // The cases share one view and depend on their order: the cancelled prompt expects TRUE only
    // because the first case unlocked the library.
    const Case cases[] = {
        {MaintainerAccessCode(), true,
            {u"That's the correct password.  You may now: i) edit the rules in the library, ii) reorder the rules in "
             u"the library, iii) drag your Structural Adjustment rules into the library, and iv) drag your Complex "
             u"Concept Insertion rules into the library, and v) edit the Analysis Notes."},
            true},
        {u"nonsense", false, {}, true},  // cancelled: nothing changes
        {MaintainerAccessCode() + u"x", true, {u"That's not the correct password."}, false},
    };
    for (const Case& c : cases) {
        CTestScript script;
        script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& prompt) {
            EXPECT_EQ(prompt.Mode, 30);
            CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, c.typed);
            CTestScript::Click(prompt, c.ok ? IDOK : IDCANCEL);
        });
        if (!c.messages.empty())
            script.AnswerMessageBox(IDOK);
        CTestScript::Click(*view, IDC_DV_ACCESS_CODE);
        EXPECT_EQ(script.MessageTexts(), c.messages) << c.typed.ToUtf8();
        EXPECT_EQ(view->LibraryUnlocked() != FALSE, c.unlocked) << c.typed.ToUtf8();
    }
    // Checked after the wrong code, so a refused entry is not kept in the view either.
    EXPECT_TRUE(view->m_accessCode.IsEmpty());
}

TEST_F(LibraryTest, LockedTheLibraryOnlyOpensRulesToReadAndRefusesDeleting)
{
    CTestScript script;
    DoubleClick(root);
    DoubleClick(group);
    EXPECT_TRUE(opened.empty());
    // The group's double-click opened nothing but still recorded the group, with rule 0 for "no
    // rule".
    EXPECT_EQ(view->m_libraryGroup, libraryGroup);
    EXPECT_EQ(view->m_libraryRule, 0);

    DoubleClick(rules[1]);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, 3);
    EXPECT_EQ(opened[0].mode, 0);  // not editable
    EXPECT_EQ(opened[0].group, libraryGroup);
    EXPECT_EQ(opened[0].rule, 2);
    EXPECT_EQ(view->m_lastToolWindow, 3);

    script.AnswerMessageBox(IDOK);
    // Rule 2 is still selected from the double-click, so the key aims at a real rule and the
    // refusal comes from the lock alone.
    Key(Library(), Qt::Key_Delete);
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"You are not permitted to delete items from the library."}));
    EXPECT_EQ(LibraryRules().size(), 3u);
}

TEST_F(LibraryTest, ARuleOpensOnlyWithItsSourceLanguageLoaded)
{
    CTestScript script;
    struct Case {
        int sourceTextType;
        HTREEITEM* item;
        const char16_t* refusal;
    };
    HTREEITEM hebrew = rules[2], plain = rules[0];
    // Type 3 appears with both rules: it refuses the Hebrew one and opens the plain one, so the
    // refusal hangs on the rule's stored value as well as on the loaded text.
    for (const Case& c : {Case{1, &hebrew, u"This rule may be edited only when the Hebrew lexicon is loaded."},
             Case{3, &hebrew, u"This rule may be edited only when the Hebrew lexicon is loaded."},
             Case{0, &hebrew, nullptr}, Case{3, &plain, nullptr}}) {
        view->m_sourceTextType = c.sourceTextType;
        // One script serves all four cases, so messages and openings are cleared before each.
        script.ClearMessages();
        opened.clear();
        if (c.refusal)
            script.AnswerMessageBox(IDOK);
        DoubleClick(*c.item);
        if (c.refusal) {
            EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{c.refusal}));
            EXPECT_TRUE(opened.empty());
        } else {
            EXPECT_EQ(opened.size(), 1u) << c.sourceTextType;
        }
    }
}

TEST_F(LibraryTest, UnlockedDeletingARuleRenumbersTheRulesBehindIt)
{
    Unlock();
    Library().SelectItem(rules[1]);
    CTestScript script;
    script.AnswerMessageBox(IDYES);
    Key(Library(), Qt::Key_Delete);
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"Are you sure you want to delete this rule: Relative rule 2"}));
    EXPECT_EQ(LibraryRules(), (std::vector<CString>{u"  Relative rule 1", u"  Relative rule 3"}));
    EXPECT_EQ(Children(Library(), group), (std::vector<CString>{u"1. Relative rule 1", u"2. Relative rule 3"}));
    // The last child is the former rule 3. Its data must now say 2, like its text, or a later
    // double-click would ask for a rule number that is gone.
    EXPECT_EQ(ChildData(Library(), group).back(),
        GrammarTreeItemData::kLibrary + GrammarTreeItemData::Make(0, 1, libraryGroup, 2));
}

TEST_F(LibraryTest, UnlockedAFullGroupRefusesANewRuleAndTheEditorGetsTheCategoryPicked)
{
    Unlock();
    CTestScript script;
    // Answers one picker only, for the first double-click; the second must be refused without
    // opening an editor.
    script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& picker) {
        EXPECT_EQ(picker.Mode, 2);
        picker.Result = 105;
        picker.EndDialog(IDOK);
    });
    DoubleClick(group);
    ASSERT_EQ(opened.size(), 1u);
    // Rule 0 asks the editor for a new rule, and mode 1 makes it editable, against 0 in the locked
    // library.
    EXPECT_EQ(opened[0].rule, 0);
    EXPECT_EQ(opened[0].category, 105);
    EXPECT_EQ(opened[0].mode, 1);

    // 96 fillers and the 3 rules of SetUp make 99, at which the group counts as full. Execute also
    // clears the document's caches, since these rows are written without going through it.
    Execute(doc->SourceRuleDatabaseName(),
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 96) "
        u"INSERT INTO Rules_Transfer (GroupName, RulesName, SyntacticCategory, Status) "
        u"SELECT 'Relative Clauses', 'Filler ' || i, 1, 1 FROM n");
    script.AnswerMessageBox(IDOK);
    DoubleClick(group);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(script.MessageTexts().size(), 1u);
    // The first 50 characters reach just past the two blanks after the first sentence; the rest of
    // the message is left unchecked.
    EXPECT_EQ(script.MessageTexts()[0].Left(50), CString(u"You cannot enter any more rules into this group.  "));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
