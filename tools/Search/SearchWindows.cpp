#include "tools/Search/SearchWindows.h"

#include <memory>

#include "openers/WindowOpeners.h"
#include "tools/Search/SearchTextDlg.h"

namespace {

// Modal: In.category and In.conceptIndex name the concept searched for.
class CSearchTextWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CSearchTextDlg dialog(parent);
        dialog.m_pDoc = In.doc;
        dialog.m_category = In.category;
        dialog.m_conceptIndex = In.conceptIndex;
        return dialog.DoModal();
    }
};

}  // namespace

void RegisterSearchWindows()
{
    RegisterSearchTextTemplate();
    CWindowOpeners::Register(OpenerWindow::SearchText,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CSearchTextWindow>()); });
}
