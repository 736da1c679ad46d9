#pragma once
// The demo project open, and the Lexical Rules dialog made as a view makes
// its embedded one (modeless), in a given mode.
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/dao.h"
#include "tests/support/MainFrameFixture.h"
#include "views/LexicalRules/LexicalRulesDlg.h"

class LexicalRulesTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
    }
    void TearDown() override
    {
        if (m_dlg && m_dlg->GetSafeHwnd())
            m_dlg->DestroyWindow();
        m_dlg.reset();
        MainViewTest::TearDown();
    }
    // The dialog's window made for `mode` (and `category` in modes 1, 2 and 7).
    CLexicalRulesDlg& OpenDialog(int mode, int category = 0)
    {
        m_dlg = std::make_unique<CLexicalRulesDlg>(static_cast<CFormView*>(nullptr));
        m_dlg->m_pDoc = m_doc.get();
        m_dlg->m_nMode = mode;
        m_dlg->m_nCategory = category;
        EXPECT_TRUE(m_dlg->Create());
        QApplication::processEvents();
        return *m_dlg;
    }
    CTreeCtrl& Tree() { return m_dlg->m_RuleTree; }

    // ---- databases of the test's program folder ----
    // Runs SQL on a database of the folder ("English.mdb", ...).
    void Execute(const CString& database, const CString& sql)
    {
        {
            CDaoDatabase db;
            db.Open(m_folder.Path() + u"/" + database);
            db.Connection().Execute(sql.view());
        }
        if (m_doc)
            m_doc->ClearGeneratorCaches();
    }
    // Another project: a copy of the demo project under another file name.
    void AddProject(const char* fileName) { m_folder.CopyBuilt("English.mdb", fileName); }

    // ---- the tree ----
    std::vector<CString> ChildTexts(HTREEITEM parent)
    {
        std::vector<CString> texts;
        for (HTREEITEM c = Tree().GetChildItem(parent); c; c = Tree().GetNextSiblingItem(c))
            texts.push_back(Tree().GetItemText(c));
        return texts;
    }
    std::vector<CString> RootTexts()
    {
        std::vector<CString> texts;
        for (HTREEITEM c = Tree().GetRootItem(); c; c = Tree().GetNextSiblingItem(c))
            texts.push_back(Tree().GetItemText(c));
        return texts;
    }
    HTREEITEM Child(HTREEITEM parent, const CString& text)
    {
        for (HTREEITEM c = parent == TVI_ROOT ? Tree().GetRootItem() : Tree().GetChildItem(parent); c;
             c = Tree().GetNextSiblingItem(c))
            if (Tree().GetItemText(c) == text)
                return c;
        return nullptr;
    }
    // The item reached from the roots through these texts (null when any
    // step is missing).
    HTREEITEM Item(std::initializer_list<const char16_t*> path)
    {
        HTREEITEM item = TVI_ROOT;
        for (const char16_t* text : path) {
            item = Child(item, text);
            if (!item)
                return nullptr;
        }
        return item;
    }
    // Opens an item as a click on its button does.
    void Expand(HTREEITEM item)
    {
        ASSERT_NE(item, nullptr);
        Tree().Expand(item, TVE_EXPAND);
        NMTREEVIEW nm;
        nm.hdr.code = TVN_ITEMEXPANDED;
        nm.hdr.idFrom = IDC_LR_RULE_TREE;
        nm.action = TVE_EXPAND;
        nm.itemNew.hItem = item;
        LRESULT result = 1;
        m_dlg->OnItemexpandedRuleTree(&nm.hdr, &result);
        EXPECT_EQ(result, 0);
    }
    void Collapse(HTREEITEM item)
    {
        Tree().Expand(item, TVE_COLLAPSE);
        NMTREEVIEW nm;
        nm.hdr.code = TVN_ITEMEXPANDED;
        nm.hdr.idFrom = IDC_LR_RULE_TREE;
        nm.action = TVE_COLLAPSE;
        nm.itemNew.hItem = item;
        LRESULT result = 1;
        m_dlg->OnItemexpandedRuleTree(&nm.hdr, &result);
    }

    std::unique_ptr<CLexicalRulesDlg> m_dlg;
};
