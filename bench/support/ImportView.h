#pragma once
// The Select a Target Language view of an import benchmark, on a fresh copy
// of the demo project: the last run's project is let go first, so that the
// words it imported do not stay. Close ends the program (under paused
// timing, as the caller wants it).
#include "app/SelectTargetLanguage.h"
#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"

namespace bench {

class ImportView {
public:
    ImportView()
    {
        CDaoDatabase::ReleaseAllConnections();
        CopyDemoDatabases();
        m_frame = StartWithEnglish(document);
        view.Document = document;
    }
    ~ImportView() { Close(); }
    ImportView(const ImportView&) = delete;
    ImportView& operator=(const ImportView&) = delete;

    void Close()
    {
        if (m_frame)
            m_frame->DestroyWindow();
        m_frame = nullptr;
    }

    CQM1Doc* document = nullptr;
    CSelectTargetLanguage view;

private:
    CMainFrame* m_frame = nullptr;
};

}  // namespace bench
