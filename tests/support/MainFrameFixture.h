#pragma once
// A fixture that opens the demo project in the main frame on the start view,
// as the program does, and shows one of the main views by its menu command.
// The idle loop is the fixture's own: a view's idle job is kept in `Job`.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "app/MainFrm.h"
#include "app/QM1.h"
#include "app/QM1View.h"
#include "app/SelectTargetLanguage.h"
#include "document/PendingJob.h"
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "resources/FrameIds.h"
#include "tests/support/ProgramFolder.h"

class MainViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                 "Sample.mdb"})
            m_folder.CopyBuilt(name);
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(m_folder.Path());
        CQM1App::SetStartUpHooks();
        CQM1PendingJob::Register = [this](CQM1PendingJob* job) { Job = job; };
    }
    void TearDown() override
    {
        CloseFrame();
        m_doc.reset();
        CQM1PendingJob::Register = nullptr;
        SetCurrentDirectory(m_oldFolder);
        AfxSetMonitorSize(1024, 768);
    }
    // The frame on the start view with `language` open, then `command` chosen
    // from the menu; the active view afterwards.
    CView* OpenWithCommand(UINT command, const CString& language = u"English")
    {
        m_doc = std::make_unique<CQM1Doc>();
        m_doc->m_bAutoDelete = FALSE;
        m_doc->WriteCurrentLanguage(language);
        // As every door does first: the project is moved to its concepts.
        m_doc->TakePendingChangesBeforeOpening(language);
        CSelectTargetLanguage loader;
        loader.Document = m_doc.get();
        loader.ActivateProject();
        CCreateContext context;
        context.m_pCurrentDoc = m_doc.get();
        context.m_pNewViewClass = RUNTIME_CLASS(CQM1View);
        m_frame = dynamic_cast<CMainFrame*>(m_frameClass->CreateObject());
        EXPECT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context));
        m_frame->InitialUpdateFrame(m_doc.get(), TRUE);
        if (command)
            m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
        QApplication::processEvents();
        return m_frame->GetActiveView();
    }

    // The frame goes with its widgets at once: a test that opens a frame again
    // and again would otherwise keep every one until its end, and Qt walks
    // them all at each activation.
    void CloseFrame()
    {
        if (m_frame)
            m_frame->DestroyWindow();
        m_frame = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A test of a view the program does not show yet names a frame that does.
    CRuntimeClass* m_frameClass = RUNTIME_CLASS(CMainFrame);
    CTestProgramFolder m_folder;
    CTestScript m_script;
    CString m_oldFolder;
    std::unique_ptr<CQM1Doc> m_doc;
    CMainFrame* m_frame = nullptr;
    CQM1PendingJob* Job = nullptr;
};
