#pragma once
// The source-data preparation view opened from the Utilities menu of a frame
// that shows it, with its buttons pressed as a person presses them.
#include <gtest/gtest.h>

#include <QApplication>

#include "import/SourceData/TesselFilesToMDB.h"
#include "resources/FrameIds.h"
#include "tests/support/MainFrameFixture.h"

// One copy per test source: the frame's run-time class is file-local.
namespace {

// The frame once view 18 is part of the program.
class CSourceDataFrame : public CMainFrame {
    DECLARE_DYNCREATE(CSourceDataFrame)
protected:
    CSourceDataFrame() = default;
    CRuntimeClass* GetViewClass(int viewId) const override
    {
        return viewId == 18 ? RUNTIME_CLASS(CTesselFilesToMDB) : CMainFrame::GetViewClass(viewId);
    }
};
IMPLEMENT_DYNCREATE(CSourceDataFrame, CMainFrame)

class SourceDataViewFixture : public MainViewTest {
protected:
    // The view of a frame on the project, opened by its menu command, with
    // the document's source text something else before.
    CTesselFilesToMDB* OpenView(const CString& language = u"English")
    {
        m_frameClass = RUNTIME_CLASS(CSourceDataFrame);
        OpenWithCommand(0, language);
        m_doc->SelectSourceText(1);
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_EDIT_DUVU_ZUZODIV_TEXTS), 0), 0);
        QApplication::processEvents();
        return dynamic_cast<CTesselFilesToMDB*>(m_frame->GetActiveView());
    }
    // A button's command; a hidden button is shown first, as only a test does.
    void Click(CTesselFilesToMDB& view, int id)
    {
        CWnd* button = view.GetDlgItem(id);
        ASSERT_NE(button, nullptr);
        if (!button->IsWindowVisible())
            button->ShowWindow(SW_SHOW);
        ASSERT_TRUE(button->IsWindowEnabled()) << id;
        view.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
            reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
        QApplication::processEvents();
    }
};

} // namespace
