#pragma once
// The program as the Proposition Analysis benchmarks start it: the demo
// databases in the program folder, the English project loaded in a shown
// main frame, the person answering, and Ruth 1:1 of the English Bible the
// development reference.
#include <QApplication>

#include <string_view>

#include "app/MainFrm.h"
#include "app/QM1.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/MainFrameLoad.h"
#include "document/QM1Doc.h"
#include "resources/Resources.h"
#include "views/Development/DevelopmentResources.h"
#include "views/PropositionAnalysis/PropositionAnalysisResources.h"

namespace bench {

inline constexpr int kAnalysisEnglishBible = 4, kAnalysisRuth = 8;

// keptBible: the Bible already in the program folder (a caller's own
// verses added to it) is used as it is.
inline CMainFrame* StartAnalysisProgram(CQM1Doc*& document, LaunchAnswer& person, bool keptBible = false)
{
    for (const char* name : {"English.mdb", "Ontology.mdb", "Sample.mdb", "Bible.mdb", "GreekLexicon.mdb",
                             "HebrewLexicon.mdb"})
        if (!keptBible || std::string_view(name) != "Bible.mdb")
            CopyBuilt(name);
    SetCurrentDirectory(CString::FromUtf8(ProgramFolder().string()));
    RegisterResources();
    RegisterDevelopmentResources();
    RegisterPropositionAnalysisResources();
    CQM1App::SetStartUpHooks();
    CMainFrame* frame = LoadEnglishInMainFrame(document);
    frame->ShowWindow(SW_SHOW);
    AfxSetScriptedPerson(&person);
    document->SelectSourceText(kAnalysisEnglishBible);
    document->SetDevelopmentReference(kAnalysisRuth, 1, 1, kAnalysisEnglishBible);
    return frame;
}

}  // namespace bench
