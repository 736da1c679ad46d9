#pragma once
// The Lexical Rules dialog open in a mode on a tree the test fills itself,
// item by item with the item data the trees carry, so that what a handler
// does with the selection, a double click, an editor's close message or a
// drop can be seen on items whose meaning the test states.
#include "docshared/NewWordDlg.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/FakeToolWindow.h"
#include "tests/views/LexicalRules/LexicalRulesFixture.h"

class LexicalRulesEditingTest : public LexicalRulesTest {
protected:
    void TearDown() override { LexicalRulesTest::TearDown(); }
    // The dialog in `mode` with an empty tree. Modes 5 and 7 (another
    // project) are opened as the whole grammar of this one and then switched;
    // the other project is a copy of this one (the tree's drawing reads it).
    CLexicalRulesDlg& OpenEmpty(int mode, int category = 0, const CString& otherLanguage = CString())
    {
        if (!otherLanguage.IsEmpty())
            m_folder.CopyBuilt("English.mdb", (otherLanguage + u".mdb").ToUtf8().c_str());
        CLexicalRulesDlg& dlg = OpenDialog(mode == 5 || mode == 7 ? 6 : mode, category);
        if (!Tree().GetSafeHwnd())
            Tree().SubclassDlgItem(IDC_LR_RULE_TREE, &dlg);
        dlg.m_nMode = mode;
        dlg.m_nCategory = category;
        dlg.m_strOtherLanguage = otherLanguage;
        dlg.m_bFillingTree = FALSE;
        dlg.m_bLexiconChanged = dlg.m_bFormNamesChanged = dlg.m_bRulesCopied = FALSE;
        Tree().DeleteAllItems();
        m_script.ClearMessages();
        return dlg;
    }
    // Messages with only an OK button that the test expects.
    void AcceptMessages(std::initializer_list<const char16_t*> texts)
    {
        for (const char16_t* text : texts)
            m_script.AnswerMessageBox(text, IDOK);
    }
    HTREEITEM Add(LPCTSTR text, DWORD_PTR data, HTREEITEM parent = TVI_ROOT)
    {
        const HTREEITEM item = Tree().InsertItem(text, parent, TVI_LAST);
        Tree().SetItemData(item, data);
        return item;
    }
    void Select(HTREEITEM item)
    {
        Tree().SelectItem(item);
        QApplication::processEvents();
    }
    void DoubleClick()
    {
        NMHDR hdr{};
        LRESULT result = 0;
        m_dlg->OnDblclkRuleTree(&hdr, &result);
        EXPECT_EQ(result, -1);
    }
    void DoubleClick(HTREEITEM item)
    {
        Select(item);
        DoubleClick();
    }
    std::vector<CString> Children(HTREEITEM parent)
    {
        std::vector<CString> texts;
        for (HTREEITEM c = Tree().GetChildItem(parent); c; c = Tree().GetNextSiblingItem(c))
            texts.push_back(Tree().GetItemText(c));
        return texts;
    }
    // The rows of one phrase structure rule of this project.
    CString PhraseStructureRule(int category, const CString& group)
    {
        CString name, features, rule, input, comment, commentFonts, nameFonts, topics;
        int status = 0;
        m_doc->LoadPhraseStructureRule(category, group, 1, name, features, rule, input, comment, commentFonts, status,
                                       nameFonts, topics, 1, CString());
        return rule;
    }
};
