#pragma once
// The spellout editor opened as a linguist opens it (the development view's
// grammar tree, the Lexical Rules dialog, the opener table) on the demo
// project, and the demo passage generated as the Generate Text view does.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "docshared/PromptDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/TesselUtils.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/Spellout/SpelloutRuleDlg.h"
#include "generator/ExecuteRules.h"
#include "tests/support/DemoVerse.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "views/Development/DevelopmentResources.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/LexicalRules/LexicalRulesDlg.h"

class SpelloutEditorTest : public GrammarTreeTest {
protected:
    using D = CSpelloutRuleDlg;

    void SetUp() override
    {
        RegisterGenerateTextResources();
        RegisterDevelopmentResources();
        GrammarTreeTest::SetUp();
    }
    void TearDown() override
    {
        if (m_lexicalRules && m_lexicalRules->GetSafeHwnd())
            m_lexicalRules->DestroyWindow();
        m_lexicalRules.reset();
        GrammarTreeTest::TearDown();
    }

    // One verse of the demo passage as the Generate Text view makes it.
    CString Generate(int verse)
    {
        return GenerateDemoVerse(*m_doc, m_callbacks, verse);
    }
    std::vector<CString> GeneratePassage()
    {
        std::vector<CString> texts;
        for (int verse = 1; verse <= 5; ++verse)
            texts.push_back(Generate(verse));
        return texts;
    }

    static void Screenshot(CWnd& dlg, const char* name)
    {
        EXPECT_TRUE(CTestScript::SaveScreenshot(
            dlg, CTestEnvironment::OutputFolder() + u"/editors/spellout/" + CString::FromUtf8(name) + u".png"));
    }
    static CString Text(CWnd& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    SpelloutRuleRecord Stored(int mode, int category, const CString& group, int rule)
    {
        SpelloutRuleRecord r;
        EXPECT_GE(r.Load(*m_doc, mode, category, group, rule), 0);
        return r;
    }
    // The fields of a row, readable in a failure.
    static std::vector<std::string> Fields(const SpelloutRuleRecord& r)
    {
        std::vector<std::string> f;
        for (const CString* s : {&r.GroupName, &r.RulesName, &r.RulesParsing, &r.BaseForm, &r.Morpheme, &r.Parsing,
                 &r.Comment, &r.InfixPlaceHolder, &r.TargetWord, &r.CommentFonts, &r.TableComments, &r.NameFonts,
                 &r.GrammarTopics, &r.InputStructures, &r.OutputStructures})
            f.push_back(s->ToUtf8());
        f.push_back(std::to_string(r.Kind) + "/" + std::to_string(r.Modification) + "/" + std::to_string(r.Status));
        return f;
    }

    // The rows of a table of the project, counted apart from the trees.
    long RowCount(const CString& table)
    {
        CDaoDatabase db;
        db.Open(m_folder.Path() + u"/English.mdb");
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, u"SELECT * FROM " + table);
        return rs.GetRecordCount();
    }

    // The modeless editor an opener made, once its window is up.
    static D* EditorIn(std::unique_ptr<COpenedWindow>& slot)
    {
        QApplication::processEvents();
        return slot && slot->HasWindow() ? dynamic_cast<D*>(slot->Window()) : nullptr;
    }
    static HTREEITEM NthChild(CTreeCtrl& tree, HTREEITEM parent, int n)
    {
        HTREEITEM c = parent ? tree.GetChildItem(parent) : tree.GetRootItem();
        for (int i = 0; c && i < n; ++i)
            c = tree.GetNextSiblingItem(c);
        return c;
    }

    // The editor run modally through the opener table on a rule.
    INT_PTR RunEditor(int mode, int category, int group, int rule, std::function<void(D&)> handler)
    {
        OpenerInputs in;
        in.doc = m_doc.get();
        in.mode = mode;
        in.category = category;
        in.group = group;
        in.rule = rule;
        m_script.OnDialogOnce<D>([handler](D& d) {
            d.UpdateWindow();
            AfxPumpMessages();
            handler(d);
        });
        OpenerResults out;
        return CWindowOpeners::RunModal(OpenerWindow::SpelloutRule, in, out, nullptr);
    }
    // A cell typed as a person types it: click, edit (or pick), Enter.
    static void TypeCell(CDatatbl& grid, long row, long column, const char* text)
    {
        CGridDriver(grid).Click(row, column);
        grid.GetGrid()->BeginEdit();
        QWidget* editor = DataGridEditor(*grid.GetGrid());
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            const int at = list->findText(QString::fromUtf8(text), Qt::MatchExactly);
            ASSERT_GE(at, 0) << text;
            list->setCurrentIndex(at);
        } else {
            auto* entry = qobject_cast<QLineEdit*>(editor);
            ASSERT_NE(entry, nullptr);
            entry->setText(QString::fromUtf8(text));
        }
        CGridDriver(grid).Key(Qt::Key_Return);
    }
    static void SetBox(CRichEdit3Ctrl& box, const char16_t* text) { box.SetTextEx(text, 1200, ST_DEFAULT); }
    static void SetTag(D& d, const char16_t* tag) { static_cast<CComboBox*>(d.GetDlgItem(IDC_SR_TAG))->SetWindowText(tag); }

    // The Lexical Rules dialog as the development view embeds it.
    CLexicalRulesDlg& OpenLexicalRules(int mode, int category)
    {
        if (m_lexicalRules && m_lexicalRules->GetSafeHwnd())
            m_lexicalRules->DestroyWindow();
        m_lexicalRules = std::make_unique<CLexicalRulesDlg>(static_cast<CFormView*>(nullptr));
        m_lexicalRules->m_pDoc = m_doc.get();
        m_lexicalRules->m_nMode = mode;
        m_lexicalRules->m_nCategory = category;
        EXPECT_TRUE(m_lexicalRules->Create());
        QApplication::processEvents();
        return *m_lexicalRules;
    }

    CRecordingCallbacks m_callbacks;
    std::unique_ptr<CLexicalRulesDlg> m_lexicalRules;
};
