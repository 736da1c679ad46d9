#include "tools/Search/SearchWindows.h"

#include <memory>

#include "openers/WindowOpeners.h"
#include "tools/Search/SearchGrammarDlg.h"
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

// Modeless for the development view: one dialog object whose choices, rules
// to open and fonts outlive its windows. Modal: the semantic features only.
class CSearchGrammarWindow : public COpenedWindow {
public:
    ~CSearchGrammarWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }

    BOOL Create(CWnd* owner) override
    {
        if (!In.doc)
            return FALSE;
        if (!m_dialog)
            m_dialog = CSearchGrammarDlg::ForOwner(owner);
        m_dialog->Doc = In.doc;
        m_dialog->SemanticFeaturesOnly = FALSE;
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        Out = OpenerResults{};
        return m_dialog->Create();
    }

    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CSearchGrammarDlg dialog(parent);
        dialog.Doc = In.doc;
        dialog.SemanticFeaturesOnly = TRUE;
        return dialog.DoModal();
    }

    CWnd* Window() override { return m_dialog.get(); }

    void CollectResults() override
    {
        if (m_dialog)
            Out.resultText = m_dialog->RulesToOpen;
    }

private:
    std::unique_ptr<CSearchGrammarDlg> m_dialog;
};

}  // namespace

void RegisterSearchWindows()
{
    RegisterSearchGrammarTemplate();
    CWindowOpeners::Register(OpenerWindow::SearchGrammar,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CSearchGrammarWindow>()); });
    RegisterSearchTextTemplate();
    CWindowOpeners::Register(OpenerWindow::SearchText,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CSearchTextWindow>()); });
}
