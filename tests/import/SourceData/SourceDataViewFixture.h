#pragma once
// The source-data preparation view opened from the Utilities menu, with its
// buttons pressed as a person presses them.
#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>
#include <iterator>
#include <string>

#include "docshared/StartEndBookDlg.h"
#include "import/SourceData/TesselFilesToMDB.h"
#include "resources/FrameIds.h"
#include "tests/support/MainFrameFixture.h"

namespace {

class SourceDataViewFixture : public MainViewTest {
protected:
    // The view of a frame on the project, opened by its menu command, with
    // the document's source text something else before.
    CTesselFilesToMDB* OpenView(const CString& language = u"English")
    {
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

inline std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The range Ruth 1:1 to 1:endVerse; the first answer names two books.
inline void AnswerRuthRange(CTestScript& script, int endVerse, bool twoBooksFirst)
{
    script.OnDialogOnce<CStartEndBookDlg>([twoBooksFirst, endVerse](CStartEndBookDlg& dlg) {
        EXPECT_FALSE(dlg.ChooseSourceText);
        dlg.StartBook = 8;
        dlg.EndBook = twoBooksFirst ? 9 : 8;
        dlg.StartChapter = dlg.EndChapter = 1;
        dlg.StartVerse = 1;
        dlg.EndVerse = endVerse;
        CTestScript::Click(dlg, IDOK);
    });
}

} // namespace
