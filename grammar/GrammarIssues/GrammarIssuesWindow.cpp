// "Grammar Issues" as a window of the opener table: In.text a structure to
// append as a new structure; Out.changed when the grammar browser was opened.
#include <memory>

#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"
#include "grammar/VerbForms/VerbFormsDlg.h"
#include "openers/WindowOpeners.h"

namespace {

class CGrammarIssuesWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CGrammarBuilderVPGenerationDlg dialog(parent);
        dialog.m_pDoc = In.doc;
        dialog.m_grammarOpened = FALSE;
        dialog.m_incomingStructure = In.text;
        const INT_PTR answer = dialog.DoModal();
        Out.changed = dialog.m_grammarOpened;
        // The development view rebuilds its grammar tree after a change.
        return dialog.m_grammarOpened ? IDOK : answer;
    }
};

}  // namespace

void RegisterGrammarIssuesWindow()
{
    RegisterGrammarIssuesTemplate();
    RegisterVerbFormsTemplate();
    CWindowOpeners::Register(OpenerWindow::GrammarIssues,
                             [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CGrammarIssuesWindow>()); });
}
