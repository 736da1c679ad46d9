#pragma once
// The Proposition Analysis view opened from Utilities > "Proposition
// Analysis" on the demo passage, Ruth 1:1 of the English Bible.
#include <QApplication>

#include "document/QM1Doc.h"
#include "resources/FrameIds.h"
#include "tests/support/MainFrameFixture.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

class OpenedAnalysisViewTest : public MainViewTest {
protected:
    static constexpr int kEnglishBible = 4, kRuth = 8;

    CUtilitiesView* OpenView()
    {
        OpenWithCommand(0);
        m_doc->SelectSourceText(kEnglishBible);
        m_doc->SetDevelopmentReference(kRuth, 1, 1, kEnglishBible);
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_PROPOSITION_ANALYSIS), 0), 0);
        QApplication::processEvents();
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
