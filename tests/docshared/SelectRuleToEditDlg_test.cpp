// "Select a rule to edit": rules texts read line by line (each rule once, at
// its last mention), the rows both lists show, the editor each rule type
// opens, the rows that cannot be edited here, the change comment asked for
// by the development setup, comments edited from the recently edited list,
// the layout on two monitors; screenshots.
#include "docshared/SelectRuleToEditDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <map>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/dao.h"
#include "platform/testing.h"
#include "docshared/NewWordGlossDlg.h"
#include "tests/support/ListColumnsCut.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScreenSizes.h"
#include "tests/support/ScriptedOpeners.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Dlg = CSelectRuleToEditDlg;
// What a scripted editor hands back after IDOK.
struct EditorRun {
    CString RuleName;
    int Status = 1;
    int SpelloutKind = -1;
};

// ---- Reading rules texts ----------------------------------------------------

struct ParseCase {
    const char16_t* text;
    std::vector<CString> references;  // "type|category|group|number" of each listed rule
};

CString Describe(const Dlg::RuleReference& r)
{
    CString s;
    s.Format(u"%d|%d|%s|%d", r.Type, r.Category, (LPCTSTR)r.GroupName, r.RuleNumber);
    return s;
}

TEST(SelectRuleToEditParse, LineShapesAndMalformedLines)
{
    const ParseCase cases[] = {
        // The four phrases without a detail.
        {u"inserted by@4@1@Noun Suffixes@2", {u"4|1|Noun Suffixes|2"}},
        {u"moved by@7@105@Fronting@1\r\npositioned by@8@101@NP@3\r\ninserted at end by@6@2@Clitics@1",
            {u"7|105|Fronting|1", u"8|101|NP|3", u"6|2|Clitics|1"}},
        // A feature change carries its codes as the detail; lists built by
        // screens begin with "@@".
        {u"features changed from@AB to AC by @18@2@Feature Rules@3", {u"18|2|Feature Rules|3"}},
        {u"@@10@101@Verb Transfer@1\r\n@@3@1@Feature Adjustment Rules@-1",
            {u"10|101|Verb Transfer|1", u"3|1|Feature Adjustment Rules|-1"}},
        // A rule type without categories leaves the field empty.
        {u"@@10@@Ruth's rules@3", {u"10|1|Ruth's rules|3"}},
        // Anything behind the rule number is ignored.
        {u"moved by@7@105@Fronting@2@left over", {u"7|105|Fronting|2"}},
        // No rule named.
        {u"positioned by@*\r\n@@-\r\nfeatures changed from@x@*", {}},
        // Malformed: no "@", a missing field, a type or number that is not one.
        {u"just words\r\ninserted by@4@1@G\r\ninserted by@x@1@G@1\r\ninserted by@4@1@G@\r\n@@4@one@G@1", {}},
        // Without its detail a phrase has too few fields.
        {u"features changed from@4@1@G@1", {}},
        // Empty lines and a closing line end.
        {u"\r\ninserted by@4@1@G@1\r\n\r\n", {u"4|1|G|1"}},
        // Named three times, last in the final line without its line end:
        // listed once, in that place.
        {u"inserted by@4@1@G@1\r\nmoved by@7@1@M@1\r\n@@4@1@G@1\r\n@@5@1@W@2\r\nfeatures changed from@a to b by @4@1@G@1",
            {u"7|1|M|1", u"5|1|W|2", u"4|1|G|1"}},
        // Another group, category or number is another rule.
        {u"@@4@1@G@1\r\n@@4@2@G@1\r\n@@4@1@g@1\r\n@@4@1@G@2", {u"4|1|G|1", u"4|2|G|1", u"4|1|g|1", u"4|1|G|2"}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        std::vector<CString> got;
        for (const Dlg::RuleReference& r : Dlg::ParseRulesText(c.text))
            got.push_back(Describe(r));
        EXPECT_EQ(got, c.references);
    }
}

// ---- The dialog on a project --------------------------------------------------

QWidget* ListRows(Dlg& dlg) { return qobject_cast<QTreeWidget*>(dlg.RuleList.GetWidget())->viewport(); }

void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

QPoint RowPoint(Dlg& dlg, int row)
{
    CRect r;
    EXPECT_TRUE(dlg.RuleList.GetItemRect(row, &r, LVIR_BOUNDS));
    return ListRows(dlg)->mapFrom(dlg.RuleList.GetWidget(), QPoint(r.left + 20, (r.top + r.bottom) / 2));
}

void ClickRow(Dlg& dlg, int row)
{
    const QPoint at = RowPoint(dlg, row);
    SendMouse(ListRows(dlg), QEvent::MouseButtonPress, Qt::LeftButton, at, Qt::LeftButton);
    SendMouse(ListRows(dlg), QEvent::MouseButtonRelease, Qt::LeftButton, at, Qt::NoButton);
}

void DoubleClickRow(Dlg& dlg, int row)
{
    ClickRow(dlg, row);
    const QPoint at = RowPoint(dlg, row);
    SendMouse(ListRows(dlg), QEvent::MouseButtonDblClick, Qt::LeftButton, at, Qt::LeftButton);
    SendMouse(ListRows(dlg), QEvent::MouseButtonRelease, Qt::LeftButton, at, Qt::NoButton);
}

void RightClickRow(Dlg& dlg, int row)
{
    const QPoint at = RowPoint(dlg, row);
    SendMouse(ListRows(dlg), QEvent::MouseButtonPress, Qt::RightButton, at, Qt::RightButton);
    SendMouse(ListRows(dlg), QEvent::MouseButtonRelease, Qt::RightButton, at, Qt::NoButton);
}

std::vector<CString> Row(Dlg& dlg, int row)
{
    std::vector<CString> cells;
    for (int c = 0; c < dlg.RuleList.GetColumnCount(); ++c)
        cells.push_back(dlg.RuleList.GetItemText(row, c));
    return cells;
}

const CString NotHere =
    u"This type of rule cannot be edited here.  If you want to edit this rule, select it in the grammar tree.";

// One editor call as a hook saw it.
struct EditorCall {
    CString editor;
    int category, groupNumber, ruleNumber, editorMode, ruleKind;
    BOOL projectDatabase;
    bool operator==(const EditorCall&) const = default;
};

class SelectRuleToEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        folder.CopyBuilt("Ontology.mdb");  // the source side of collocation corrections
        doc.CurrentLanguage = u"English";
        // Two rule tables the reference database does not hold yet.
        for (const char16_t* table : {u"Rules_FeatureSetting", u"Rules_DeleteAmbiguousPOSTags"})
            Sql(CString(u"CREATE TABLE ") + table +
                u" (ID INTEGER PRIMARY KEY AUTOINCREMENT, SyntacticCategory SMALLINT, GroupName VARCHAR(255), "
                u"RulesName LONGTEXT, NameFonts LONGTEXT, Status BOOLEAN NOT NULL DEFAULT -1)");
        Sql(u"INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES "
            u"(4, 1, 'Plurals'), (4, 1, 'Noun Suffixes'), (4, 2, 'Noun Suffixes'), (10, 1, 'Verb Transfer'), "
            u"(6, 2, 'Verb Clitics')");
        Sql(u"INSERT INTO Rules_Spellout (SyntacticCategory, GroupName, RulesName, NameFonts, Status, RuleType) VALUES "
            u"(1, 'Noun Suffixes', '  Plural', '', -1, 0), (1, 'Noun Suffixes', 'Dual', '', 0, 3)");
        Sql(u"INSERT INTO Rules_Transfer (SyntacticCategory, GroupName, RulesName, NameFonts, Status, SourceLanguage) "
            u"VALUES (1, 'Verb Transfer', 'Object first', '', -1, 1)");
        Sql(u"INSERT INTO Rules_Clitic (SyntacticCategory, GroupName, RulesName, NameFonts, Status) VALUES "
            u"(2, 'Verb Clitics', 'Object clitic', '', 0)");
        AfxSetMonitorSize(1024, 768);
        SetEditors();
    }
    void TearDown() override
    {
        editors.clear();
        Dlg::RuleCommentDialog = AskRuleComment;
        AfxSetMonitorSize(1024, 768);
    }
    void Sql(const CString& sql)
    {
        CDaoDatabase db;
        db.Open(folder.Path() + u"/English.mdb");
        db.Connection().Execute(sql.view());
    }
    // Every rule editor of the opener table is a scripted one that records
    // its call and ends as `answer` says, handing back `result`'s name,
    // status and kind.
    void SetEditors()
    {
        const std::pair<OpenerWindow, const char16_t*> named[] = {{OpenerWindow::AgreementRule, u"Agreement"},
            {OpenerWindow::SpelloutRule, u"Spellout"}, {OpenerWindow::MorphophonemicRule, u"WordMorphophonemic"},
            {OpenerWindow::CliticRule, u"Clitic"}, {OpenerWindow::PhraseStructureRule, u"PhraseStructure"},
            {OpenerWindow::FindReplaceRule, u"Idiom"}, {OpenerWindow::LexicalFormSelectionRule, u"LexicalFormSelection"},
            {OpenerWindow::RestructuringRule, u"Restructuring"}};
        for (const auto& [key, name] : named) {
            const CString editor = name;
            editors.push_back(std::make_unique<CScriptedOpener>(key, [this, editor](COpenedWindow& w, CWnd*) {
                const OpenerInputs& in = w.In;
                EXPECT_EQ(in.doc, &doc);
                calls.push_back({editor, in.category, in.group, in.rule, in.mode, in.kind, in.projectSide == 1});
                w.Out.ruleName = result.RuleName;
                w.Out.ruleOn = result.Status != 0;
                w.Out.kind = result.SpelloutKind;
                return answer;
            }));
        }
    }
    // Shows the dialog and runs `act` on it, then closes it.
    void Show(int mode, const CString& rulesText, std::function<void(Dlg&)> act)
    {
        dlg.Mode = mode;
        dlg.RulesText = rulesText;
        dlg.Document = &doc;
        script.OnDialogOnce<Dlg>([act](Dlg& d) {
            QApplication::processEvents();
            act(d);
            CTestScript::Click(d, IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    struct Recent {
        int type, category, group, rule;
        CString comment, fonts;
        bool operator==(const Recent&) const = default;
    };
    Recent RecentRule(int n)
    {
        Recent r;
        CString stamp;
        doc.GetRecentlyEditedRule(n, r.type, r.category, r.group, r.rule, r.comment, r.fonts, stamp);
        return r;
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    Dlg dlg;
    std::vector<EditorCall> calls;
    std::vector<std::unique_ptr<CScriptedOpener>> editors;
    INT_PTR answer = IDOK;
    EditorRun result;
};

TEST_F(SelectRuleToEdit, AWordsHistoryListsEachRuleOnceWithItsNameNumberStatusAndLabels)
{
    const CString history = u"inserted by@4@1@Noun Suffixes@1\r\n"
                            u"moved by@10@1@Verb Transfer@1\r\n"
                            u"positioned by@*\r\n"
                            u"features changed from@AB to AC by @3@1@Feature Adjustment Rules@-1\r\n"
                            u"@@6@2@Verb Clitics@1\r\n"
                            u"inserted by@4@1@Noun Suffixes@2\r\n"
                            u"@@18@5@Settings@4\r\n"
                            u"@@99@200@Nowhere@1\r\n"
                            u"inserted at end by@4@1@Noun Suffixes@1";
    Show(1, history, [&](Dlg& d) {
        ASSERT_EQ(d.RuleList.GetItemCount(), 7);
        using V = std::vector<CString>;
        EXPECT_EQ(Row(d, 0), (V{u"Structural Adjustment", u"Nouns", u"Verb Transfer", u"1. Greek:  Object first"}));
        // A pseudo-rule of the preprocessing stage: no number, no status.
        EXPECT_EQ(Row(d, 1),
            (V{u"Transfer", u"Nouns", u"Feature Adjustment Rules", u" Feature Collapsing Rules"}));
        EXPECT_EQ(Row(d, 2), (V{u"Clitic", u"Verbs", u"Verb Clitics", u"1. Object clitic  OFF"}));
        EXPECT_EQ(Row(d, 3), (V{u"Spellout", u"Nouns", u"Noun Suffixes", u"2. Table:  Dual  OFF"}));
        EXPECT_EQ(Row(d, 4)[0], u"");  // type 18 has no label
        EXPECT_EQ(Row(d, 4)[1], u"Adpositions");
        EXPECT_EQ(Row(d, 5)[0], u"");  // an unknown type and category leave their cells empty
        EXPECT_EQ(Row(d, 5)[1], u"");
        // The spellout rule named first and last stands in the last place.
        EXPECT_EQ(Row(d, 6), (V{u"Spellout", u"Nouns", u"Noun Suffixes", u"1. Simple:  Plural"}));
        EXPECT_FALSE(d.GetDlgItem(IDC_RULE_COMMENT_HINT)->IsWindowVisible());
    });
    EXPECT_EQ(dlg.RulesText, CString(u"10@1@Verb Transfer@1\r\n3@1@Feature Adjustment Rules@-1\r\n"
                                     u"6@2@Verb Clitics@1\r\n4@1@Noun Suffixes@2\r\n18@5@Settings@4\r\n"
                                     u"99@200@Nowhere@1\r\n4@1@Noun Suffixes@1\r\n"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SelectRuleToEdit, EachRuleTypeOpensItsEditorOrSaysItCannotBeEditedHere)
{
    // Groups that no rule group carries: every editor gets group number -1.
    struct TypeCase {
        int type;
        std::vector<EditorCall> opens;  // empty: none
        bool notHere;
    };
    auto call = [](const char16_t* editor, int category, int mode, int kind, BOOL project) {
        return std::vector<EditorCall>{{editor, category, -1, 3, mode, kind, project}};
    };
    const TypeCase cases[] = {
        {1, call(u"Agreement", 2, 0, 0, FALSE), false},
        {4, call(u"Spellout", 2, 1, 0, FALSE), false},
        {14, call(u"Spellout", 2, 2, 0, FALSE), false},
        {5, call(u"WordMorphophonemic", 2, 0, 0, FALSE), false},
        {6, call(u"Clitic", 2, 0, 0, FALSE), false},
        {8, call(u"PhraseStructure", 2, 0, 0, TRUE), false},
        {9, call(u"Idiom", 2, 0, 0, TRUE), false},
        {11, call(u"LexicalFormSelection", 2, 0, 0, FALSE), false},
        {7, call(u"Restructuring", 2, 0, 9, FALSE), false},
        {10, call(u"Restructuring", 2, 0, 0, FALSE), false},
        {12, call(u"Restructuring", 2, 0, 6, FALSE), false},
        {13, call(u"Restructuring", 2, 0, 7, FALSE), false},
        {22, call(u"Restructuring", 2, 0, 11, FALSE), false},
        {23, call(u"Restructuring", 2, 0, 10, FALSE), false},
        {15, {}, true}, {16, {}, true}, {17, {}, true}, {19, {}, true}, {20, {}, true}, {24, {}, true},
        {0, {}, true}, {2, {}, true}, {3, {}, true}, {18, {}, true}, {21, {}, true},
    };
    answer = IDCANCEL;  // nothing is recorded
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        calls.clear();
        script.ClearMessages();
        Dlg fresh;
        CString text;
        text.Format(u"@@%d@2@No Such Group@3", c.type);
        fresh.Mode = 1;
        fresh.RulesText = text;
        fresh.Document = &doc;
        script.OnDialogOnce<Dlg>([&](Dlg& d) {
            QApplication::processEvents();
            DoubleClickRow(d, 0);
            EXPECT_EQ(d.SelectedRow, 0);
            EXPECT_EQ(d.SelectedRule[0], c.type);
            CTestScript::Click(d, IDOK);
        });
        if (c.notHere)
            script.AnswerMessageBox(IDOK);
        fresh.DoModal();
        EXPECT_EQ(calls, c.opens);
        EXPECT_EQ(script.MessageTexts(), c.notHere ? std::vector<CString>{NotHere} : std::vector<CString>{});
    }
    EXPECT_EQ(RecentRule(0).type, -1);
}

TEST_F(SelectRuleToEdit, AnEditorThatIsNotThereYetSaysSoByName)
{
    editors.clear();
    dlg.Mode = 1;
    dlg.RulesText = u"@@6@2@No Such Group@3";
    dlg.Document = &doc;
    script.OnDialogOnce<Dlg>([&](Dlg& d) {
        QApplication::processEvents();
        DoubleClickRow(d, 0);
        CTestScript::Click(d, IDOK);
    });
    script.AnswerMessageBox(IDOK);
    dlg.DoModal();
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The Clitic Rule editor is not available yet."});
    EXPECT_EQ(RecentRule(0).type, -1);
}

TEST_F(SelectRuleToEdit, AnEditedRuleShowsItsNewNameAndIsRecordedWithTheCommentTheSetupAsksFor)
{
    result.RuleName = u"  Dual forms";
    result.Status = 0;
    result.SpelloutKind = 1;
    std::vector<CString> commentAsked;
    CString comment = u"dual added~!~0,4";
    BOOL commentOk = TRUE;
    Dlg::RuleCommentDialog = [&](CWnd*, CQM1Doc& d, CString& text) -> BOOL {
        EXPECT_EQ(&d, &doc);
        commentAsked.push_back(text);
        text = comment;
        return commentOk;
    };
    const CString rules = u"@@10@1@Verb Transfer@1\r\n@@4@1@Noun Suffixes@2\r\n";

    // The ninth digit is 0: no comment is asked; the group is found by name.
    doc.SetDevelopmentSetup(u"000000110#");
    Show(1, rules, [&](Dlg& d) {
        DoubleClickRow(d, 1);
        EXPECT_EQ(d.RuleList.GetItemText(1, 3), u"2. Morphophonemic:  Dual forms  OFF");
    });
    EXPECT_EQ(calls, (std::vector<EditorCall>{{u"Spellout", 1, 2, 2, 1, 0, FALSE}}));
    EXPECT_TRUE(commentAsked.empty());
    EXPECT_EQ(RecentRule(0), (Recent{4, 1, 2, 2, u"", u""}));

    // It is 1: the comment is asked with an empty text and stored with its fonts;
    // the transfer editor's row gets the rule's source-language label.
    doc.SetDevelopmentSetup(u"000000111#");
    result.Status = 1;
    result.RuleName = u"Object last";
    Show(1, rules, [&](Dlg& d) {
        DoubleClickRow(d, 0);
        EXPECT_EQ(d.RuleList.GetItemText(0, 3), u"1. Greek:  Object last");
    });
    EXPECT_EQ(commentAsked, std::vector<CString>{u""});
    EXPECT_EQ(RecentRule(0), (Recent{10, 1, 1, 1, u"dual added", u"0,4"}));

    // A cancelled comment records the rule without one; a short setup never
    // asks, and a setup without "#" is all view digits.
    struct SetupCase {
        const char16_t* setup;
        bool asks;
    };
    commentOk = FALSE;
    for (const SetupCase& c : {SetupCase{u"000000001#", true}, SetupCase{u"00000001#", false},
             SetupCase{u"111111111", true},
             SetupCase{u"111111110", false}}) {
        SCOPED_TRACE(CString(c.setup).ToUtf8());
        doc.SetDevelopmentSetup(c.setup);
        commentAsked.clear();
        Show(1, rules, [&](Dlg& d) { DoubleClickRow(d, 1); });
        EXPECT_EQ(commentAsked.size(), c.asks ? 1u : 0u);
        EXPECT_EQ(RecentRule(0), (Recent{4, 1, 2, 2, u"", u""}));
        Show(1, rules, [&](Dlg& d) { DoubleClickRow(d, 0); });
    }

    // An editor ended with Cancel changes nothing.
    const Recent before = RecentRule(0);
    answer = IDCANCEL;
    Show(1, rules, [&](Dlg& d) {
        DoubleClickRow(d, 1);
        EXPECT_EQ(d.RuleList.GetItemText(1, 3), u"2. Table:  Dual  OFF");
    });
    EXPECT_EQ(RecentRule(0), before);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SelectRuleToEdit, TheRecentlyEditedListShowsNewestFirstAndEditsTheCommentOfTheRowPointedAt)
{
    // Oldest first in the table. The row with no type is not listed, and the
    // rows after it still open and comment their own rules.
    Sql(u"INSERT INTO Rules_RecentlyEdited (RuleType, SyntacticCategory, GroupNumber, RuleNumber, TimeStamp, Comment, "
        u"CommentFonts) VALUES "
        u"(4, 1, 2, 1, '1/2/2026 9:00', '  plural first', ''), "
        u"(21, 105, 1, 2, '1/3/2026 9:00', '', ''), "
        u"(6, 2, 1, 1, '1/4/2026 9:00', 'clitic', '0,2'), "
        u"(NULL, 1, 1, 1, '1/5/2026 9:00', 'broken', ''), "
        u"(9, 1, 1, 1, '1/6/2026 9:00', '', ''), "
        u"(30, 300, 1, 1, '1/7/2026 9:00', '', '')");
    Dlg::RuleCommentDialog = [&](CWnd*, CQM1Doc&, CString& text) -> BOOL {
        EXPECT_EQ(text, u"clitic~!~0,2");
        text = u"  clitic moved~!~0,3";
        return TRUE;
    };
    result.RuleName = u"Object clitic";
    Show(2, CString(), [&](Dlg& d) {
        using V = std::vector<CString>;
        ASSERT_EQ(d.RuleList.GetItemCount(), 5);
        EXPECT_TRUE(d.GetDlgItem(IDC_RULE_COMMENT_HINT)->IsWindowVisible());
        EXPECT_EQ(Row(d, 0), (V{u"Unknown Rule Type", u"Unknown Syntactic Category", u"", u"", u"", u"1/7/2026 9:00"}));
        EXPECT_EQ(Row(d, 1)[1], u"");  // a find/replace rule shows no category
        EXPECT_EQ(Row(d, 2), (V{u"Clitic", u"Verbs", u"Verb Clitics", u"Object clitic", u"clitic", u"1/4/2026 9:00"}));
        EXPECT_EQ(Row(d, 3)[0], u"Unknown Rule Type") << "types past 14 are unknown here";
        EXPECT_EQ(Row(d, 4), (V{u"Spellout", u"Nouns", u"Noun Suffixes", u"Plural", u"plural first",
                                  u"1/2/2026 9:00"}));

        // Left click on one row, right click on another: the comment edited
        // is that of the row pointed at, written to its own table row.
        ClickRow(d, 4);
        RightClickRow(d, 2);
        EXPECT_EQ(d.SelectedRow, 2);
        EXPECT_EQ(d.RuleList.GetItemText(2, 4), u"clitic moved");

        // Type 21 opens nothing and says it cannot be edited here; the
        // clitic rule opens with its group number.
        script.AnswerMessageBox(IDOK);
        DoubleClickRow(d, 3);
        EXPECT_TRUE(calls.empty());
        DoubleClickRow(d, 2);
        EXPECT_EQ(d.RuleList.GetItemText(2, 3), u"Object clitic");
    });
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{NotHere});
    EXPECT_EQ(calls, (std::vector<EditorCall>{{u"Clitic", 2, 1, 1, 0, 0, FALSE}}));
    // The edited comment went to the clitic's row (index 3 before the edit
    // record was added, now 4 behind the new newest row).
    EXPECT_EQ(RecentRule(4), (Recent{6, 2, 1, 1, u"  clitic moved", u"0,3"}));
    EXPECT_EQ(RecentRule(3).comment, u"broken");
    EXPECT_EQ(RecentRule(0), (Recent{6, 2, 1, 1, u"", u""}));
}

TEST_F(SelectRuleToEdit, ByDefaultTheCommentsAreAskedInTheGlossDialogsRuleCommentMode)
{
    Sql(u"INSERT INTO Rules_RecentlyEdited (RuleType, SyntacticCategory, GroupNumber, RuleNumber, TimeStamp, Comment, "
        u"CommentFonts) VALUES (4, 1, 2, 1, '1/2/2026 9:00', '  plural first', '3,4')");
    CString caption, shown;
    script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& d) {
        d.GetWindowText(caption);
        d.GetDlgItemText(IDC_THIRD_TEXT, shown);
        CTestScript::SetText(d, IDC_THIRD_TEXT, u"  plural last");
        CTestScript::Click(d, IDOK);
    });
    Show(2, CString(), [&](Dlg& d) { RightClickRow(d, 0); });
    EXPECT_EQ(caption, u"Enter a Comment for the changes you made to this rule");
    EXPECT_EQ(shown, u"  plural first");
    EXPECT_EQ(RecentRule(0), (Recent{4, 1, 2, 1, u"  plural last", u""}));

    // After an edit the setup's ninth digit asks for the comment of the change.
    doc.SetDevelopmentSetup(u"000000111#");
    result.RuleName = u"Object first";
    result.Status = 1;
    script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& d) {
        d.GetDlgItemText(IDC_THIRD_TEXT, shown);
        CTestScript::SetText(d, IDC_THIRD_TEXT, u"  order");
        CTestScript::Click(d, IDOK);
    });
    Show(1, u"@@10@1@Verb Transfer@1\r\n", [&](Dlg& d) { DoubleClickRow(d, 0); });
    EXPECT_EQ(shown, u"  ");
    EXPECT_EQ(RecentRule(0), (Recent{10, 1, 1, 1, u"  order", u""}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SelectRuleToEdit, TheDialogFitsTheMonitor)
{
    struct LayoutCase {
        int monitor, mode, width, lastColumn, lastColumnWidth;
    };
    const LayoutCase cases[] = {
        {1024, 1, 924, 3, 284}, {1024, 2, 924, 4, 100}, {1920, 1, 1200, 3, 560}, {1920, 2, 1600, 4, 560}};
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.monitor * 10 + c.mode);
        AfxSetMonitorSize(c.monitor, 1080);
        Dlg fresh;
        fresh.Mode = c.mode;
        fresh.Document = &doc;
        script.OnDialogOnce<Dlg>([&](Dlg& d) {
            // Where the dialog was put (the window system adds its frame).
            const QRect placed = d.GetWidget()->geometry();
            const CRect window(placed.left(), placed.top(), placed.left() + placed.width(),
                placed.top() + placed.height());
            CRect list;
            d.RuleList.GetWindowRect(&list);
            EXPECT_EQ(window.Width(), c.width);
            EXPECT_EQ(window.Height(), 215);
            EXPECT_EQ(window.left, (c.monitor - c.width) / 2);
            EXPECT_EQ(window.top, 1080 - 285);
            EXPECT_EQ(list.Width(), c.width - 40);
            EXPECT_EQ(list.Height(), 135);
            EXPECT_EQ(d.RuleList.GetColumnWidth(c.lastColumn), c.lastColumnWidth);
            CTestScript::Click(d, IDOK);
        });
        fresh.DoModal();
    }
}

// Where even the room the other columns can give is too little for the
// column the layout sizes by what is left (the rule's name, the comment), it
// takes what its texts need and the list scrolls to it.
TEST_F(SelectRuleToEdit, AColumnTooNarrowForItsTextsTakesWhatTheyNeedAndTheListScrolls)
{
    const UsualScreenAfterwards restore;
    const CString longName = u"  Object first, whatever the clause, the verse or the speaker, unless a pronoun follows";
    Sql(u"UPDATE Rules_Transfer SET RulesName = '" + longName + u"'");
    doc.AddRecentlyEditedRule(10, 1, 1, 1, u"  moved the object in front of the verb in every clause of the verse", u"");
    for (const auto& [width, height] : SmallAndUsualScreens)
        for (const int mode : {1, 2}) {
            SCOPED_TRACE(width * 10 + mode);
            AfxSetMonitorSize(width, height);
            Show(mode, u"@@10@1@Verb Transfer@1\r\n@@6@2@Verb Clitics@1", [&](Dlg& d) {
                EXPECT_EQ(Row(d, 0)[3].Right(longName.GetLength() - 2), longName.Mid(2));
                EXPECT_EQ(CutColumns(d.RuleList), std::vector<std::string>{});
                auto* rows = qobject_cast<QTreeWidget*>(d.RuleList.GetWidget());
                if (width == 800) {
                    EXPECT_TRUE(rows->horizontalScrollBar()->isVisibleTo(rows));
                }
            });
        }
}

TEST_F(SelectRuleToEdit, Screenshots)
{
    const CString out = CTestEnvironment::OutputFolder() + u"/shared/";
    Show(1, u"inserted by@4@1@Noun Suffixes@1\r\nmoved by@10@1@Verb Transfer@1\r\n@@6@2@Verb Clitics@1\r\n"
            u"features changed from@AB to AC by @3@1@Feature Adjustment Rules@-1",
        [&](Dlg& d) {
            ClickRow(d, 1);
            QApplication::processEvents();
            EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"select-rule-to-edit.png"));
        });
    doc.AddRecentlyEditedRule(6, 2, 1, 1, u"  moved the object clitic", u"");
    doc.AddRecentlyEditedRule(4, 1, 2, 2, u"  dual added", u"");
    Dlg recent;
    recent.Mode = 2;
    recent.Document = &doc;
    script.OnDialogOnce<Dlg>([&](Dlg& d) {
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(d, out + u"select-rule-to-edit-recent.png"));
        CTestScript::Click(d, IDOK);
    });
    recent.DoModal();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
