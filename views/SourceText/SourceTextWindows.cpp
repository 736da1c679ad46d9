#include "views/SourceText/SourceTextWindows.h"

#include <memory>

#include "openers/WindowOpeners.h"
#include "views/SourceText/EditTesselView.h"

namespace {

// The Word List's Update Occurrences: one verse's lines of one concept
// merged into its stored exhaustive list by an editor view that has no
// window.
class CConceptOccurrencesWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd*) override
    {
        if (!In.doc)
            return -1;
        CEditTesselView view;
        view.Doc = In.doc;
        return view.CollectConceptOccurrences(In.book, In.chapter, In.verse, In.sourceTextType, In.category,
                   In.conceptIndex)
                == 1
            ? IDOK
            : IDCANCEL;
    }
};

}  // namespace

void RegisterSourceTextWindows()
{
    RegisterSourceTextResources();
    CWindowOpeners::Register(OpenerWindow::ConceptOccurrences,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CConceptOccurrencesWindow>()); });
}
