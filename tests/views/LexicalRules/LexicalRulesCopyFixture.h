#pragma once
// The Lexical Rules dialog open on the demo project with a tree the test
// builds itself (group and rule items with the mode's item data), a second
// project "Tok'Pisin" (a copy of the demo) in the program folder, and the
// helpers to select an item as the dialog's selection handler records it,
// press keys in the tree and read the databases.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "platform/dao/DaoConnection.h"
#include "tests/support/TreeAndRows.h"
#include "tests/views/LexicalRules/LexicalRulesFixture.h"

class LexicalRulesCopyTest : public LexicalRulesTest {
protected:
    static constexpr const char16_t* kOther = u"Tok'Pisin";

    void SetUp() override
    {
        LexicalRulesTest::SetUp();
        m_folder.CopyBuilt("English.mdb", "Tok'Pisin.mdb");
    }

    // The dialog in a mode, its tree emptied for the test's own items.
    CLexicalRulesDlg& Open(int mode, int category = 0, const CString& otherLanguage = CString())
    {
        if (m_dlg && m_dlg->GetSafeHwnd())
            m_dlg->DestroyWindow();
        CLexicalRulesDlg& dlg = OpenDialog(mode, category);
        dlg.m_strOtherLanguage = otherLanguage;
        // The tree control as the dialog's data exchange attaches it.
        if (!Tree().GetSafeHwnd())
            Tree().SubclassDlgItem(IDC_LR_RULE_TREE, &dlg);
        EXPECT_NE(Tree().GetWidget(), nullptr);
        Tree().DeleteAllItems();
        return dlg;
    }
    HTREEITEM Add(const CString& text, HTREEITEM parent, DWORD_PTR data)
    {
        const HTREEITEM item = Tree().InsertItem(text, parent ? parent : TVI_ROOT, TVI_LAST);
        Tree().SetItemData(item, data);
        return item;
    }
    // A group item with its rule items "n. name" under a parent.
    struct Group {
        HTREEITEM item = nullptr;
        std::vector<HTREEITEM> rules;
    };
    // Rule items of a group in a grammar tree (modes 4 to 6).
    Group AddGrammarGroup(HTREEITEM parent, int ruleType, int category, int group, const std::vector<CString>& names)
    {
        const int index = category > 8 ? category - 92 : category;
        Group g;
        g.item = Add(u"group", parent, GrammarTreeItemData::Make(ruleType, index, group, 0));
        for (size_t i = 0; i < names.size(); ++i)
            g.rules.push_back(Add(Numbered(static_cast<int>(i) + 1, names[i]), g.item,
                GrammarTreeItemData::Make(ruleType, index, group, static_cast<int>(i) + 1)));
        Tree().Expand(g.item, TVE_EXPAND);
        return g;
    }
    // Rule items of a form or transfer group (modes 1, 3 and 7).
    Group AddFormGroup(HTREEITEM parent, int group, const std::vector<CString>& names)
    {
        Group g;
        g.item = Add(u"group", parent, FormTreeItemData::Make(group, 0));
        for (size_t i = 0; i < names.size(); ++i)
            g.rules.push_back(Add(Numbered(static_cast<int>(i) + 1, names[i]), g.item,
                FormTreeItemData::Make(group, static_cast<int>(i) + 1)));
        Tree().Expand(g.item, TVE_EXPAND);
        return g;
    }
    static CString Numbered(int n, const CString& name)
    {
        CString text;
        text.Format(u"%d. ", n);
        return text + name;
    }

    // Selects an item and records it as the dialog's selection handler does.
    void Select(HTREEITEM item)
    {
        Tree().SelectItem(item);
        CLexicalRulesDlg& dlg = *m_dlg;
        const DWORD_PTR data = Tree().GetItemData(item);
        dlg.m_hSelectedItem = item;
        if (dlg.m_nMode == 1 || dlg.m_nMode == 3 || dlg.m_nMode == 7) {
            dlg.m_nGroup = FormTreeItemData::Group(data);
            dlg.m_nRule = FormTreeItemData::Rule(data);
        } else if (dlg.m_nMode == 2) {
            dlg.m_nCategory = SourceTreeItemData::Category(data);
            dlg.m_nGroup = SourceTreeItemData::Group(data);
            dlg.m_nRule = SourceTreeItemData::Rule(data);
        } else {
            dlg.m_nRuleType = GrammarTreeItemData::RuleType(data);
            dlg.m_nCategory = GrammarTreeItemData::Category(data);
            dlg.m_nGroup = GrammarTreeItemData::Group(data);
            dlg.m_nRule = GrammarTreeItemData::Rule(data);
        }
    }

    // A key pressed in the tree (Ctrl held: the script's key state too).
    void Key(int qtKey, bool ctrl = false, bool repeat = false)
    {
        m_script.SetKeyDown(VK_CONTROL, ctrl);
        QKeyEvent e(QEvent::KeyPress, qtKey, ctrl ? Qt::ControlModifier : Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(Tree().GetWidget(), &e);
        m_script.SetKeyDown(VK_CONTROL, false);
    }
    void CopyKey() { Key(Qt::Key_C, true); }

    std::vector<CString> Children(HTREEITEM parent) { return TreeAndRows::ChildTexts(Tree(), parent); }
    std::vector<DWORD_PTR> ChildData(HTREEITEM parent) { return TreeAndRows::ChildData(Tree(), parent); }
    std::vector<CString> Column(const CString& database, const CString& sql) { return TreeAndRows::Column(database, sql); }
    void Execute(const CString& database, const CString& sql)
    {
        TreeAndRows::Execute(database, sql);
        m_doc->ClearGeneratorCaches();
    }
};
