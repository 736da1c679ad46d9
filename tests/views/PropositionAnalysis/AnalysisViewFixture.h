#pragma once
// The Proposition Analysis view opened from Utilities > "Proposition
// Analysis" on the demo passage, Ruth 1:1 of the English Bible.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

#include "platform/grid/DataGridImpl.h"
#include "platform/grid/DataGridQt.h"
#include "platform/testing.h"
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"

#include "document/QM1Doc.h"
#include "resources/FrameIds.h"
#include "tests/support/MainFrameFixture.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

// The item of a tree with this data, searched depth first from the items
// under `from`.
inline HTREEITEM FindTreeItemByData(CTreeCtrl& tree, DWORD_PTR data, HTREEITEM from = TVI_ROOT)
{
    for (HTREEITEM item = from == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(from); item;
         item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemData(item) == data)
            return item;
        if (HTREEITEM found = FindTreeItemByData(tree, data, item))
            return found;
    }
    return nullptr;
}

class OpenedAnalysisViewTest : public MainViewTest {
protected:
    static constexpr int kEnglishBible = 4, kRuth = 8;

    CUtilitiesView* OpenView(const CString& language = u"English")
    {
        OpenWithCommand(0, language);
        m_doc->SelectSourceText(kEnglishBible);
        m_doc->SetDevelopmentReference(kRuth, 1, 1, kEnglishBible);
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_PROPOSITION_ANALYSIS), 0), 0);
        QApplication::processEvents();
        return dynamic_cast<CUtilitiesView*>(m_frame->GetActiveView());
    }
    // The view on "My Examples 1:1", reached as a person reaches it: the
    // development view's Analyzer choice (its radio pair is kept hidden and
    // is shown here to be clicked), with the frame as the main window.
    CUtilitiesView* OpenMyExamples(const CString& language = u"English")
    {
        m_folder.CopyBuilt("Analyzer.mdb");
        OpenWithCommand(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT, language);
        CView* development = m_frame->GetActiveView();
        CWnd* mainWindow = AfxGetApp()->m_pMainWnd;
        AfxGetApp()->m_pMainWnd = m_frame;
        development->GetDlgItem(1953)->ShowWindow(SW_SHOW);
        CTestScript::Click(*development, 1953);
        QApplication::processEvents();
        AfxGetApp()->m_pMainWnd = mainWindow;
        return dynamic_cast<CUtilitiesView*>(m_frame->GetActiveView());
    }
    // The records of Ruth 1:verse as stored.
    CString Stored(int verse)
    {
        CString text;
        m_doc->GetSourceVerse(text, kRuth, 1, verse, kEnglishBible, FALSE);
        return text;
    }
};

// The view opened, with edits made by button presses and token clicks.
class AnalysisEditTest : public OpenedAnalysisViewTest {
protected:
    CUtilitiesView* Open()
    {
        m_view = OpenView();
        return m_view;
    }
    // Words w0 .. w(n-1), laid out as drawn; the thing list empty.
    void SetWords(int n)
    {
        FillAnalysisTokens(*m_doc, *m_view, {});
        for (int i = 0; i < n; ++i) {
            CString w;
            w.Format(u"w%i", i);
            m_doc->TranslationSourceWords[i] = w;
            m_doc->TranslationFeatures[i] = u"N-1A1SDAnK3NN";
            m_doc->TranslationAnalysis[i] = u"~\\wd " + w + u"~\\tg N-1A1SDAnK3NN~\\lu " + w;
        }
        m_view->WordCount = n;
        for (int i = 0; i < m_doc->TranslationNounBuffer.GetSize(); ++i)
            m_doc->TranslationNounBuffer.SetAt(i, CString());
        m_view->VerseEdited = FALSE;
        m_view->RefreshEditedVerse();
    }
    // The mouse comes to token i of the upper grid (or outside every token
    // for -1), as the grid reports it.
    void PointAt(int i, int band = 1)
    {
        QPointF at(5000, 5000);
        if (i >= 0) {
            const auto& r = m_view->WordRects[i];
            const int top = band == 1   ? r[1] + 2
                            : band == 2 ? r[1] + m_view->SourceLineHeight + 2
                                        : r[1] + m_view->SourceLineHeight + m_view->TagLineHeight + 2;
            at = QPointF((r[0] + r[2]) / 2, std::min(top, r[3]));
        }
        QWidget* client = DataGridClient(*m_view->UpperGrid.GetGrid());
        QCursor::setPos(client->mapToGlobal(at.toPoint()));
        QMouseEvent move(QEvent::MouseMove, at, client->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &move);
    }
    // The mouse goes to token i and clicks it (on its target line, whose
    // panel tells what the rules did: nothing yet).
    void ClickToken(int i, bool control = false)
    {
        PointAt(i, 3);
        ASSERT_EQ(m_view->UpperHoverWord, i);
        CDataGrid::Impl& grid = m_view->UpperGrid.GetGrid()->impl();
        m_script.SetKeyDown(VK_CONTROL, control);
        GridEventArgs click;
        click.button = 1;
        grid.Raise(50, click);
        m_script.SetKeyDown(VK_CONTROL, false);
    }
    bool Pushed(int id) { return (dynamic_cast<CButton*>(m_view->GetDlgItem(id))->GetState() & BST_PUSHED) != 0; }
    CString Words() const
    {
        CString text;
        for (int i = 0; i < m_view->WordCount; ++i)
            text += (i ? u" " : u"") + m_doc->TranslationSourceWords[i];
        return text;
    }

    CUtilitiesView* m_view = nullptr;
};

