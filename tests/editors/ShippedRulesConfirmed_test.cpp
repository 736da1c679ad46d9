// Every rule the demo project ships, opened from the grammar tree in the
// editor of its type and confirmed with OK without a change: no row of any
// rule table changes, and the passage comes out as before.
#include "app/OpenerRegistrations.h"
#include "docshared/PromptDlg.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "views/LexicalRules/LexicalRulesDlg.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {
namespace ZARN_UNITY_ID {

// The tables the grammar tree's editors write.
const char16_t* const kRuleTables[] = {u"Rules_FeatureCopying", u"Rules_Spellout", u"Rules_PronounSpellout",
    u"Rules_WordMorphophonemic", u"Rules_Clitic", u"Rules_PhraseStructure", u"Rules_FindReplace", u"Rules_Transfer",
    u"Rules_Movement", u"Rules_AffixHopping", u"Rules_Lexical", u"Rules_Groups"};

const OpenerWindow kRuleEditors[] = {OpenerWindow::AgreementRule, OpenerWindow::SpelloutRule,
    OpenerWindow::MorphophonemicRule, OpenerWindow::CliticRule, OpenerWindow::PhraseStructureRule,
    OpenerWindow::FindReplaceRule, OpenerWindow::LexicalFormSelectionRule, OpenerWindow::RestructuringRule,
    OpenerWindow::MovementRule};

class ShippedRulesConfirmedTest : public GrammarTreeTest {
protected:
    void SetUp() override
    {
        GrammarTreeTest::SetUp();
        RegisterOpenerWindows();
    }
    // Every field of every row of the rule tables, one line a row.
    std::map<std::string, std::vector<std::string>> RuleRows()
    {
        std::map<std::string, std::vector<std::string>> rows;
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/English.mdb");
        for (const char16_t* table : kRuleTables) {
            CDaoRecordset rs(&db);
            rs.Open(dbOpenSnapshot, CString(u"SELECT * FROM ") + table + u" ORDER BY ID");
            std::vector<std::string>& lines = rows[CString(table).ToUtf8()];
            for (; !rs.IsEOF(); rs.MoveNext()) {
                std::string line;
                for (short f = 0; f < rs.GetFieldCount(); ++f) {
                    CDaoFieldInfo info;
                    rs.GetFieldInfo(f, info);
                    const COleVariant v = rs.GetFieldValue(f);
                    line += info.m_strName.ToUtf8() + "=[" +
                            (v.IsNull() ? std::string("<null>") : CString(v.ToString()).ToUtf8()) + "] ";
                }
                lines.push_back(line);
            }
        }
        return rows;
    }
    std::vector<CString> Passage()
    {
        std::vector<CString> texts;
        for (int verse = 1; verse <= 5; ++verse)
            texts.push_back(Generate(verse));
        return texts;
    }
    COpenedWindow* OpenEditor()
    {
        QApplication::processEvents();
        for (OpenerWindow key : kRuleEditors)
            if (auto& slot = View()->ToolWindow(key); slot && slot->HasWindow())
                return slot.get();
        return nullptr;
    }
    // Opens every item under item, depth first, and calls rule on each
    // rule ("n. name") found.
    void EachRule(HTREEITEM item, const std::function<void(HTREEITEM)>& rule)
    {
        Expand(item);
        for (HTREEITEM c = Tree().GetChildItem(item); c; c = Tree().GetNextSiblingItem(c)) {
            const CString text = Tree().GetItemText(c);
            if (!text.IsEmpty() && text[0] >= u'1' && text[0] <= u'9' && text.Find(u". ") > 0)
                rule(c);
            else
                EachRule(c, rule);
        }
    }
    // OK pressed on the editor that opening put up, without a change: no
    // rule row changes and the passage is what it was.
    void Confirm(const std::function<void()>& open, const std::function<COpenedWindow*()>& editor,
        const std::vector<CString>& passage)
    {
        const auto before = RuleRows();
        m_script.ClearMessages();
        open();
        COpenedWindow* shown = editor();
        ASSERT_NE(shown, nullptr);
        CTestScript::Click(*shown->Window(), IDOK);
        if (COpenedWindow* open = editor()) {
            ADD_FAILURE() << "OK left the editor open";
            CTestScript::Click(*open->Window(), IDCANCEL);
            ASSERT_EQ(editor(), nullptr);
        }
        // An Add Word rule saved offers to put its word's tag into a phrase
        // structure rule: the question of that save, answered No.
        for (const CString& m : m_script.MessageTexts())
            if (m.Find(u"You've just entered a new constituent") != 0)
                ADD_FAILURE() << "message: " << m.ToUtf8();
        const auto after = RuleRows();
        for (const auto& [table, rows] : before) {
            const std::vector<std::string>& now = after.at(table);
            EXPECT_EQ(now.size(), rows.size()) << table;
            for (std::size_t i = 0; i < rows.size() && i < now.size(); ++i)
                if (now[i] != rows[i])
                    ADD_FAILURE() << table << " changed\nfrom " << rows[i] << "\nto   " << now[i];
        }
        EXPECT_EQ(Passage(), passage);
    }
};

TEST_F(ShippedRulesConfirmedTest, EveryShippedRuleOpenedAndConfirmedIsStoredAsItWasAndGeneratesTheSamePassage)
{
    ASSERT_NE(OpenTree(), nullptr);
    const std::vector<CString> passage = Passage();
    EXPECT_EQ(passage, (std::vector<CString>{u"A famine happened in the land.", u"The name was Elimelech.",
                           u"Elimelech died.", u"The sons married Moabite women.", u"Mahlon died."}));
    // No topics are chosen on the way.
    m_script.OnDialog<CPromptDlg>([](CPromptDlg& p) { p.EndDialog(IDCANCEL); });
    m_script.AnswerMessageBox(u"You've just entered a new constituent into Noun Phrases called 'r-1A'.  Do you want "
                              u"to edit your first Noun Phrase phrase structure rule?",
                              IDNO);
    // The grammar tree: every family, category (phrases and clauses too)
    // and group, each rule in the editor of its type.
    std::map<int, int> confirmed;  // per rule type
    for (HTREEITEM root = Tree().GetRootItem(); root; root = Tree().GetNextSiblingItem(root)) {
        EachRule(root, [&](HTREEITEM rule) {
            const CString label = Tree().GetItemText(Tree().GetParentItem(rule)) + u" > " + Tree().GetItemText(rule);
            SCOPED_TRACE(label.ToUtf8());
            Confirm(
                [&] {
                    DoubleClick(rule);
                    ++confirmed[View()->m_breakpoint.ruleType];
                },
                [&] { return OpenEditor(); }, passage);
        });
    }
    EXPECT_EQ(confirmed, (std::map<int, int>{{1, 1}, {4, 10}, {5, 1}, {6, 1}, {8, 2}, {9, 3}}));

    // The Lexical Rules dialog: every rule of every form of every word
    // category, in the spellout editor's lexical mode.
    int lexical = 0;
    for (int category = 1; category <= 8; ++category) {
        CLexicalRulesDlg rules(static_cast<CFormView*>(nullptr));
        rules.m_pDoc = m_doc.get();
        rules.m_nMode = 1;
        rules.m_nCategory = category;
        ASSERT_TRUE(rules.Create());
        QApplication::processEvents();
        CTreeCtrl& tree = rules.m_RuleTree;
        for (HTREEITEM form = tree.GetChildItem(tree.GetRootItem()); form; form = tree.GetNextSiblingItem(form)) {
            for (HTREEITEM rule = tree.GetChildItem(form); rule; rule = tree.GetNextSiblingItem(rule)) {
                SCOPED_TRACE((tree.GetItemText(form) + u": " + tree.GetItemText(rule)).ToUtf8());
                Confirm(
                    [&] {
                        tree.SelectItem(rule);
                        NMHDR hdr{};
                        LRESULT result = 0;
                        rules.OnDblclkRuleTree(&hdr, &result);
                    },
                    [&]() -> COpenedWindow* {
                        QApplication::processEvents();
                        auto& slot = rules.m_pSpelloutRuleDlg;
                        return slot && slot->HasWindow() ? slot.get() : nullptr;
                    },
                    passage);
                ++lexical;
            }
        }
        rules.DestroyWindow();
    }
    EXPECT_EQ(lexical, 10);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
