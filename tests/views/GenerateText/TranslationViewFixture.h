#pragma once
// A fixture that opens the demo project in the main frame and shows the
// Generate Text view from the menu, as a translator would. The idle loop is
// the fixture's own: the view's job is kept in `Job`, and RunJob runs its
// steps as the application's idle handler would.
#include "tests/support/MainFrameFixture.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/TranslationView.h"

class TranslationViewTest : public MainViewTest {
protected:
    // The frame on the start view with `language` open, then Generate Text
    // chosen from the menu.
    CTranslationView* Open(const CString& language = u"English")
    {
        OpenWithCommand(ID_GENERATE_TEXT, language);
        return View();
    }
    CTranslationView* View() { return dynamic_cast<CTranslationView*>(m_frame->GetActiveView()); }
    // The demo project holds its own generated text of Ruth 1:1-5; tests of
    // what a run saves start with nothing saved.
    void EmptyDemoSavedText()
    {
        ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
        m_doc->CurrentDatabase->Connection().Execute(u"UPDATE Target_EB_Ruth SET Verse = NULL");
        m_doc->CloseDatabase();
    }
    // Runs the view's idle job until it clears itself (at most `steps` steps);
    // FALSE when it was still registered after them.
    BOOL RunJob(int steps = 1000)
    {
        for (int i = 0; i < steps && Job; ++i) {
            Job->GeneratePassage();
            QApplication::processEvents();
        }
        return Job == nullptr;
    }
};
