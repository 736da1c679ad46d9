#pragma once
// The demo project's document on the English Bible, its lexicons and
// category names loaded, as the views have it before they read verses.
#include "document/QM1Doc.h"

namespace bench {

inline void LoadDemoDocument(CQM1Doc& doc)
{
    doc.CurrentLanguage = u"English";
    doc.CurrentSourceTextType = 4;
    doc.LoadSourceLexicons();
    doc.LoadTargetLexicon();
    doc.LoadSyntacticNames(FALSE);
}

}  // namespace bench
