#pragma once
// The target lexicon view opened from the Lexicon menu on the demo project,
// a person's gestures on its grid, and a second document that reads the
// project afresh (what a reload would show).
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/grid/DataGridImpl.h"
#include "platform/grid/DataGridQt.h"
#include "docshared/LexiconSetupDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "editors/RuleDialogs/FeatureValuesDlg.h"
#include "lexicon/LexiconWindows.h"
#include "lexicon/SortingDlg.h"
#include "shared/RichEdit3Ctrl.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/WordsSortedFromSetup.h"
#include "views/Lexicon/TargetView.h"
#include "views/Lexicon/TargetViewIds.h"

class TargetViewTestAccess {
public:
    static std::unique_ptr<COpenedWindow>& FeatureValues(CTargetView& v) { return v.m_pFeatureValuesDlg; }
    static auto& SubsetFlags(CTargetView& v) { return v.m_subsetFlags; }
    static BOOL& SubsetActive(CTargetView& v) { return v.m_subsetActive; }
    static int& ShowTags(CTargetView& v) { return v.m_showTags; }
    static CLexiconSetupDlg& Setup(CTargetView& v) { return *v.m_pLexiconSetupDlg; }
    static int SelectedRow(CTargetView& v) { return v.m_selectedRow; }
    static BOOL Assigning(CTargetView& v) { return v.m_assigningDomain; }
    static COpenedWindow* LexicalRules(CTargetView& v) { return v.m_pLexicalRulesDlg.get(); }
    static CRichEdit3Ctrl& Popup(CTargetView& v) { return v.m_popupEdit; }
};

class TargetViewTest : public MainViewTest {
protected:
    // The alphabet with "y" first, and the sort from a view's Setup.
    static constexpr const char16_t* YearFirstAlphabet = words_sorted::YearFirstAlphabet;
    static void UseYearFirstAlphabet() { words_sorted::UseYearFirstAlphabet(); }
    static void SortAllWordsFromSetup(CLexiconSetupDlg& setup) { words_sorted::SortAllWordsFromSetup(setup); }
    CTargetView* OpenLexicon(UINT command = ID_LEXICON_NOUNS)
    {
        auto* view = dynamic_cast<CTargetView*>(OpenWithCommand(command));
        EXPECT_NE(view, nullptr);
        return view;
    }
    CDataGrid& GridOf(CTargetView& view) { return *view.Grid().GetGrid(); }
    // "New Feature Values" as the view shows it, null when it is not shown.
    static CFeatureValuesDlg* FeatureValuesShown(CTargetView& view)
    {
        auto& slot = TargetViewTestAccess::FeatureValues(view);
        return slot && slot->HasWindow() ? dynamic_cast<CFeatureValuesDlg*>(slot->Window()) : nullptr;
    }
    // A value name typed into a row of that window, its character offered
    // by the window.
    static void TypeValueName(CFeatureValuesDlg& dlg, long row, const char* name)
    {
        CDataGrid& grid = *dlg.Grid.GetGrid();
        CGridDriver(dlg.Grid).Click(row, 0);
        grid.BeginEdit();
        auto* entry = qobject_cast<QLineEdit*>(DataGridEditor(grid));
        ASSERT_NE(entry, nullptr) << row;
        entry->setText(QString::fromUtf8(name));
        CGridDriver(dlg.Grid).Key(Qt::Key_Return);
    }

    // The project read again by a document of its own.
    std::unique_ptr<CQM1Doc> Reloaded()
    {
        auto doc = std::make_unique<CQM1Doc>();
        doc->m_bAutoDelete = FALSE;
        doc->WriteCurrentLanguage(u"English");
        CSelectTargetLanguage loader;
        loader.Document = doc.get();
        loader.ActivateProject();
        return doc;
    }

    // A click on a cell, as the person's mouse makes it.
    void Click(CDataGrid& grid, long row, long column, bool twice = false)
    {
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b)) << row << "," << column;
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(grid);
        auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
            QMouseEvent e(type, at, client->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(client, &e);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        if (twice) {
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        }
    }
    // A right click on a cell or heading, as the person's mouse makes it.
    void RightClick(CDataGrid& grid, long row, long column)
    {
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b)) << row << "," << column;
        const QPointF at((l + r) / 2, (t + b) / 2);
        QWidget* client = DataGridClient(grid);
        QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
            Qt::NoModifier);
        QApplication::sendEvent(client, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, client->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(client, &release);
        QApplication::processEvents();
    }
    // The next one-line prompt: its mode and the text it showed are kept,
    // `answer` typed over it and OK (or Cancel) pressed.
    struct Prompted {
        int mode = -1;
        CString shown;
    };
    // `modifier`: the constituents the prompt's "Add Modifier" gives.
    std::shared_ptr<Prompted> AnswerPrompt(const CString& answer, int button = IDOK, const CString& modifier = {})
    {
        auto seen = std::make_shared<Prompted>();
        m_script.OnDialogOnce<CNewWordDlg>([seen, answer, button, modifier](CNewWordDlg& d) {
            seen->mode = d.Mode;
            if (!modifier.IsEmpty())
                d.Modifier = modifier;
            auto* entry = static_cast<CRichEdit3Ctrl*>(d.GetDlgItem(IDC_NEW_WORD_ENTRY));
            if (entry) {
                entry->GetWindowText(seen->shown);
                entry->SetTextEx(answer, 1200, ST_DEFAULT);
            }
            if (button == IDOK)
                CTestScript::Click(d, IDOK);
            else
                d.EndDialog(IDCANCEL);
        });
        return seen;
    }
    // The next gloss dialog: the gloss and comment it showed are kept, and
    // the gloss given is typed (OK), or the dialog cancelled.
    struct GlossShown {
        int mode = -1;
        CString gloss, comment;
    };
    std::shared_ptr<GlossShown> AnswerGloss(const CString& gloss, int button = IDOK)
    {
        auto seen = std::make_shared<GlossShown>();
        m_script.OnDialogOnce<CNewWordGlossDlg>([seen, gloss, button](CNewWordGlossDlg& d) {
            seen->mode = d.Mode;
            d.GetDlgItemText(IDC_GLOSS_TEXT, seen->gloss);
            d.GetDlgItemText(IDC_COMMENT_TEXT, seen->comment);
            if (button != IDOK) {
                d.EndDialog(IDCANCEL);
                return;
            }
            if (d.Mode != 2)
                CTestScript::SetText(d, IDC_GLOSS_TEXT, u"  " + gloss);
            else
                CTestScript::SetText(d, IDC_COMMENT_TEXT, u"  " + gloss);
            CTestScript::Click(d, IDOK);
        });
        return seen;
    }
    // Double-clicks a cell, types `text` into its entry and presses Enter.
    void TypeInto(CDataGrid& grid, long row, long column, const CString& text)
    {
        Click(grid, row, column, true);
        TypeIntoOpenEntry(grid, row, column, text);
    }
    // The entry the grid has open gets `text` and Enter.
    void TypeIntoOpenEntry(CDataGrid& grid, long row, long column, const CString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(DataGridEditor(grid));
        ASSERT_NE(edit, nullptr) << "no entry opened on " << row << "," << column;
        edit->setText(QString::fromUtf16(text.GetString()));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QApplication::processEvents();
    }
    // The same typing, the cell reached by the keyboard (the cell made
    // current, F2 opens its entry), where a click would open a prompt.
    void TypeIntoByKeys(CDataGrid& grid, long row, long column, const CString& text)
    {
        grid.SetCurrentRow(row);
        grid.SetCurrentColumn(column);
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(DataGridClient(grid), &f2);
        TypeIntoOpenEntry(grid, row, column, text);
    }
    // Double-clicks a choice cell and picks `choice` from its list.
    void Choose(CDataGrid& grid, long row, long column, const CString& choice)
    {
        Click(grid, row, column, true);
        auto* box = qobject_cast<QComboBox*>(DataGridEditor(grid));
        ASSERT_NE(box, nullptr) << "no list opened on " << row << "," << column;
        const int index = box->findText(QString::fromUtf16(choice.GetString()));
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QApplication::processEvents();
    }
    // A grid event with its parameters, as the grid raises it.
    long Raise(CDataGrid& grid, int dispid, long row = 0, long column = 0)
    {
        GridEventArgs args;
        args.row = row;
        args.column = column;
        grid.impl().Raise(dispid, args);
        return args.cancel;
    }
    BOOL Pushed(CTargetView& view, int id)
    {
        return (static_cast<CButton*>(view.GetDlgItem(id))->GetState() & BST_PUSHED) != 0;
    }
    CString Text(CTargetView& view, int id)
    {
        CString text;
        view.GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    BOOL Shown(CTargetView& view, int id) { return view.GetDlgItem(id)->IsWindowVisible(); }
    void Screenshot(const CString& name)
    {
        QApplication::processEvents();
        EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/lexicon/" + name));
    }
    // Adds entries "zzaa", "zzab" ... to a category without questions.
    static CString ExtraStem(int i)
    {
        CString stem = u"zz";
        stem += static_cast<TCHAR>(u'a' + i / 26);
        stem += static_cast<TCHAR>(u'a' + i % 26);
        return stem;
    }
    void AddEntries(int category, int first, int count)
    {
        for (int i = first; i < first + count; ++i) {
            const CString stem = ExtraStem(i);
            ASSERT_GE(m_doc->AddTargetEntry(category, stem, FALSE), 0) << i;
        }
    }
};
