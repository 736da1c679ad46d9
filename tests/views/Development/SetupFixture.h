#pragma once
// The development view with its setup sheet opened by the "Setup" button, as
// a linguist opens it, and the few gestures the sheet's tests need.
#include <QApplication>

#include "platform/dao.h"
#include "platform/testing.h"
#include "tests/views/Development/DevelopmentViewFixture.h"
#include "views/Development/SourceTextsDlg.h"
#include "views/Development/TranslationSetup.h"
#include "views/Development/TranslationSetupColorsDlg.h"
#include "views/Development/TranslationSetupFeaturesDlg.h"
#include "views/Development/TranslationSetupFontsDlg.h"
#include "views/Development/TranslationSetupInitialViewDlg.h"

class SetupTest : public DevelopmentViewTest {
protected:
    // The view open on the demo project, the stored settings set first
    // (a null text removes the field's value).
    CSystemDevelopmentView* OpenView(const char16_t* developmentSetup = nullptr, const char16_t* colors = nullptr)
    {
        m_view = Open();
        if (!m_view)
            return nullptr;
        if (developmentSetup)
            m_doc->SetDevelopmentSetup(developmentSetup);
        if (colors)
            m_doc->SetTranslationColors(colors);
        m_view->ReadDevelopmentSetup(m_doc->GetDevelopmentSetup());
        return m_view;
    }
    // Presses the view's "Setup" button; the sheet it shows.
    CTranslationSetup* PressSetup()
    {
        CTestScript::Click(*m_view, IDC_DV_SETUP);
        QApplication::processEvents();
        auto& window = m_view->ToolWindow(OpenerWindow::SetupSheet);
        return window ? TranslationSetupOf(*window) : nullptr;
    }
    CTranslationSetup* OpenSheet(const char16_t* developmentSetup = nullptr, const char16_t* colors = nullptr)
    {
        if (!OpenView(developmentSetup, colors))
            return nullptr;
        return PressSetup();
    }
    // Shows a page as a click on its tab does.
    template <typename Page>
    Page& Show(CTranslationSetup& sheet, Page* page)
    {
        EXPECT_TRUE(sheet.SetActivePage(page));
        return *page;
    }
    // A sheet button pressed, and the view's messages delivered.
    void Press(CTranslationSetup& sheet, int button)
    {
        sheet.PressButton(button);
        QApplication::processEvents();
    }
    BOOL ApplyEnabled(CTranslationSetup& sheet)
    {
        CWnd* apply = sheet.GetDlgItem(ID_APPLY_NOW);
        return apply && apply->IsWindowVisible() && apply->IsWindowEnabled();
    }
    CString Text(CWnd& page, int id)
    {
        CString text;
        page.GetDlgItemText(id, text);
        return text;
    }
    BOOL Checked(CWnd& page, int id)
    {
        auto* button = static_cast<CButton*>(page.GetDlgItem(id));
        return button && button->GetCheck() == BST_CHECKED;
    }
    void Execute(const CString& sql)
    {
        CDaoDatabase db;
        db.Open(u"English.mdb");
        db.Connection().Execute(sql.view());
        m_doc->ClearGeneratorCaches();
    }
    void Screenshot(CWnd& sheet, const CString& page)
    {
        EXPECT_TRUE(CTestScript::SaveScreenshot(sheet, CTestEnvironment::OutputFolder() + u"/views/setup-" + page + u".png"));
    }

    CSystemDevelopmentView* m_view = nullptr;
};
