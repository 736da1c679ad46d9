#pragma once
// A fixture that opens the demo project with saved target text for Ruth 1
// in two audiences and shows the target text view from the menu, as a
// translator would.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/grid/DataGridQt.h"
#include "tests/support/MainFrameFixture.h"
#include "views/EditTranslation/EditTranslationIds.h"
#include "views/EditTranslation/EditTranslationView.h"

class EditTranslationViewTest : public MainViewTest {
protected:
    static constexpr int kRuth = 8;
    static constexpr int kBible = 4;

    // The start view with the project open; the range and the setup stored,
    // Ruth 1:1-5 saved for audiences 1 and 2; then the menu command.
    CEditTranslationView* Open(const CString& setup = u"00000001100000000000",
                               CVerseRange range = {kRuth, 1, 1, kRuth, 1, 5})
    {
        OpenWithCommand(0);
        m_doc->SelectSourceText(kBible);
        m_doc->SetRangeReferences(range.StartBook, range.StartChapter, range.StartVerse, range.EndBook,
                                  range.EndChapter, range.EndVerse, kBible);
        m_doc->SetTranslationSetup(setup);
        m_doc->SetTranslationText(0);
        // Two audiences in use, with names.
        m_doc->SetStringProperty(16, u"11111110000^Elders;11111110000^Youth;00000000000^;00000000000^;00000000000^;");
        for (int verse = 1; verse <= 5; ++verse) {
            CString one, two;
            one.Format(u"|Verse |%d |first.", verse);
            two.Format(u"|Verse |%d |second.", verse);
            m_doc->SaveTargetVerse(kBible, kRuth, 1, verse, 1, one, FALSE);
            m_doc->SaveTargetVerse(kBible, kRuth, 1, verse, 2, two, FALSE);
        }
        return ShowView();
    }
    // The view chosen from the menu again (a new one), painted once.
    CEditTranslationView* ShowView()
    {
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_TARGET_TEXT), 0), 0);
        QApplication::processEvents();
        CEditTranslationView* view = View();
        if (view)
            view->UpdateWindow();
        return view;
    }
    CEditTranslationView* View() { return dynamic_cast<CEditTranslationView*>(m_frame->GetActiveView()); }

    // The demo project saves Ruth 1:1-5 only: rows for the rest of chapter 1
    // and the first verses of chapter 2.
    void AddRowsThroughChapter2()
    {
        for (int i = 0; i < 22; ++i)
            m_doc->CurrentDatabase->Connection().Execute(u"INSERT INTO Target_EB_Ruth (Verse) VALUES ('')");
    }
    // The English Bible's Word documents, one per book: `name` for Ruth only.
    void SetRuthsWordDocument(const CString& name)
    {
        CString perBook;
        for (int book = 1; book <= 66; ++book)
            perBook += (book == kRuth ? name : CString()) + u"|";
        m_doc->SetStringProperty(7, perBook);
    }
    // The saved line of an audience of Ruth 1:verse.
    CString SavedLine(int verse, int audience)
    {
        CString text;
        m_doc->GetSavedTargetVerse(text, kRuth, 1, verse, kBible, FALSE, TRUE);
        return CQM1Doc::GetAudienceLine(text, audience);
    }
    // A right button press on a row of target grid n (0-4), then the context
    // menu there, as a person's right click gives them.
    void RightClickRow(CEditTranslationView& view, int n, int row) { RightClickGridRow(view.m_gridTarget[n], row); }
    // The same on any grid of the view.
    void RightClickGridRow(CDatatbl& table, int row)
    {
        CDataGrid* grid = table.GetGrid();
        ASSERT_NE(grid, nullptr);
        QWidget* client = DataGridClient(*grid);
        float l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(table.GetCells().GetItem(row, 0).GetRect(2, &l, &t, &r, &b));
        const QPoint at(static_cast<int>(l) + 10, static_cast<int>((t + b) / 2));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(at), QPointF(client->mapToGlobal(at)), Qt::RightButton,
                type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(client, &e);
        }
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
        QApplication::sendEvent(client, &menu);
        QApplication::processEvents();
    }
};
