#pragma once
// A fixture that opens the demo project and shows the Lexicon and Grammar
// Development view from the menu, as a linguist would.
#include "tests/support/MainFrameFixture.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView.h"

class DevelopmentViewTest : public MainViewTest {
protected:
    CSystemDevelopmentView* Open(const CString& language = u"English")
    {
        OpenWithCommand(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT, language);
        return View();
    }
    CSystemDevelopmentView* View() { return dynamic_cast<CSystemDevelopmentView*>(m_frame->GetActiveView()); }
};
