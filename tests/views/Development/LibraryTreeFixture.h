#pragma once
// The development view with rule items put into its trees by hand, as the
// tree builders would, and the rule rows read back from the project.
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/TreeAndRows.h"
#include "tests/views/Development/DevelopmentViewFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>
#include <vector>

class LibraryTreeTest : public DevelopmentViewTest {
protected:
    void SetUp() override
    {
        DevelopmentViewTest::SetUp();
        view = Open();
        ASSERT_NE(view, nullptr);
        doc = view->m_doc;
        ASSERT_NE(doc, nullptr);
        // The tests build the grammar tree's branches they need themselves.
        Grammar().DeleteAllItems();
    }

    CTreeCtrl& Grammar() { return view->m_grammarTree; }
    CTreeCtrl& Library() { return view->m_libraryTree; }

    HTREEITEM Add(CTreeCtrl& tree, const CString& text, HTREEITEM parent, DWORD_PTR data)
    {
        const HTREEITEM h = tree.InsertItem(text, parent);
        tree.SetItemData(h, data);
        return h;
    }

    // The project's spellout family as the grammar tree shows it: category
    // Nouns with its groups Number (rules 1-2) and Articles (rules 1-2).
    struct SpelloutBranch {
        HTREEITEM family, nouns, number, articles;
        std::vector<HTREEITEM> numberRules, articleRules;
    };
    SpelloutBranch AddSpelloutBranch()
    {
        CTreeCtrl& t = Grammar();
        SpelloutBranch b;
        b.family = Add(t, u"Spellout Rules", TVI_ROOT, GrammarTreeItemData::Make(4, 0, 0, 0));
        b.nouns = Add(t, u"Nouns", b.family, GrammarTreeItemData::Make(4, 1, 0, 0));
        b.number = Add(t, u"Number", b.nouns, GrammarTreeItemData::Make(4, 1, 1, 0));
        b.articles = Add(t, u"Articles", b.nouns, GrammarTreeItemData::Make(4, 1, 2, 0));
        for (int r = 1; r <= 2; ++r) {
            CString name = doc->GetRuleName(4, 1, u"Number", r, TRUE, CString());
            name = name.Left(name.Find(u'^'));
            CString text;
            text.Format(u"%d. %s", r, name.GetString());
            b.numberRules.push_back(Add(t, text, b.number, GrammarTreeItemData::Make(4, 1, 1, r)));
            text.Format(u"%d. Article rule %d", r, r);
            b.articleRules.push_back(Add(t, text, b.articles, GrammarTreeItemData::Make(4, 1, 2, r)));
        }
        t.Expand(b.family, TVE_EXPAND);
        t.Expand(b.nouns, TVE_EXPAND);
        t.Expand(b.number, TVE_EXPAND);
        return b;
    }

    std::vector<CString> Children(CTreeCtrl& tree, HTREEITEM parent) { return TreeAndRows::ChildTexts(tree, parent); }
    std::vector<DWORD_PTR> ChildData(CTreeCtrl& tree, HTREEITEM parent) { return TreeAndRows::ChildData(tree, parent); }
    std::vector<CString> Column(const CString& database, const CString& sql) { return TreeAndRows::Column(database, sql); }
    void Execute(const CString& database, const CString& sql)
    {
        TreeAndRows::Execute(database, sql);
        doc->ClearGeneratorCaches();
    }

    // A key pressed in a tree (held down: repeat).
    static void Key(CTreeCtrl& tree, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, bool repeat = false)
    {
        QKeyEvent e(QEvent::KeyPress, qtKey, mods, QString(), repeat);
        QApplication::sendEvent(tree.GetWidget(), &e);
    }
    // Ctrl+C pressed in a tree, Ctrl held down for the press.
    static void CopyKey(CTestScript& script, CTreeCtrl& tree, bool repeat = false)
    {
        script.SetKeyDown(VK_CONTROL);
        Key(tree, Qt::Key_C, Qt::ControlModifier, repeat);
        script.SetKeyDown(VK_CONTROL, false);
    }

    CSystemDevelopmentView* view = nullptr;
    CQM1Doc* doc = nullptr;
};
