#pragma once
// The English project of the program folder loaded as the program loads it,
// into a new document shown in a new main frame on the start view; the
// launch questions are answered OK while it loads.
#include <cstdlib>

#include "app/MainFrm.h"
#include "app/QM1View.h"
#include "app/SelectTargetLanguage.h"
#include "bench/support/LaunchAnswer.h"
#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "resources/FrameIds.h"

namespace bench {

// `document` is the caller's to delete (it does not delete itself).
inline CMainFrame* LoadEnglishInMainFrame(CQM1Doc*& document)
{
    LaunchAnswer person;
    AfxSetScriptedPerson(&person);
    document = new CQM1Doc;
    document->m_bAutoDelete = FALSE;
    document->WriteCurrentLanguage(u"English");
    CSelectTargetLanguage loader;
    loader.Document = document;
    loader.ActivateProject();
    CCreateContext context;
    context.m_pCurrentDoc = document;
    context.m_pNewViewClass = RUNTIME_CLASS(CQM1View);
    auto* frame = dynamic_cast<CMainFrame*>(RUNTIME_CLASS(CMainFrame)->CreateObject());
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        std::abort();
    frame->InitialUpdateFrame(document, TRUE);
    AfxSetScriptedPerson(nullptr);
    return frame;
}

}  // namespace bench
