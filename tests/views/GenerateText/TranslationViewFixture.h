#pragma once
// A fixture that opens the demo project in the main frame and shows the
// Generate Text view from the menu, as a translator would. The idle loop is
// the fixture's own: the view's job is kept in `Job`, and RunJob runs its
// steps as the application's idle handler would.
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
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/TranslationView.h"

class TranslationViewTest : public ::testing::Test {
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
        if (m_frame)
            m_frame->DestroyWindow();
        m_frame = nullptr;
        m_doc.reset();
        CQM1PendingJob::Register = nullptr;
        SetCurrentDirectory(m_oldFolder);
        AfxSetMonitorSize(1024, 768);
    }
    // The frame on the start view with `language` open, then Generate Text
    // chosen from the menu.
    CTranslationView* Open(const CString& language = u"English")
    {
        m_doc = std::make_unique<CQM1Doc>();
        m_doc->m_bAutoDelete = FALSE;
        m_doc->WriteCurrentLanguage(language);
        CSelectTargetLanguage loader;
        loader.Document = m_doc.get();
        loader.ActivateProject();
        CCreateContext context;
        context.m_pCurrentDoc = m_doc.get();
        context.m_pNewViewClass = RUNTIME_CLASS(CQM1View);
        m_frame = dynamic_cast<CMainFrame*>(RUNTIME_CLASS(CMainFrame)->CreateObject());
        EXPECT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context));
        m_frame->InitialUpdateFrame(m_doc.get(), TRUE);
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_GENERATE_TEXT), 0), 0);
        QApplication::processEvents();
        return View();
    }
    CTranslationView* View() { return dynamic_cast<CTranslationView*>(m_frame->GetActiveView()); }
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

    CTestProgramFolder m_folder;
    CTestScript m_script;
    CString m_oldFolder;
    std::unique_ptr<CQM1Doc> m_doc;
    CMainFrame* m_frame = nullptr;
    CQM1PendingJob* Job = nullptr;
};
