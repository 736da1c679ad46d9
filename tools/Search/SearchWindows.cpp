#include "tools/Search/SearchWindows.h"

#include <memory>

#include "openers/WindowOpeners.h"
#include "tools/Search/SearchForStructuresDlg.h"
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

// A modeless search window of an owner view: one dialog object, made at the
// first opening, whose choices and fonts outlive its windows; each opening
// hands it the opener's inputs (TakeInputs) before its window is made.
template <class Dlg>
class CKeptSearchWindow : public COpenedWindow {
public:
    ~CKeptSearchWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }

    BOOL Create(CWnd* owner) override
    {
        if (!In.doc)
            return FALSE;
        if (!m_dialog)
            m_dialog = Dlg::ForOwner(owner);
        TakeInputs(owner);
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        Out = OpenerResults{};
        return m_dialog->Create();
    }

    CWnd* Window() override { return m_dialog.get(); }

protected:
    virtual void TakeInputs(CWnd* owner) = 0;
    std::unique_ptr<Dlg> m_dialog;
};

// Modeless for the development view, with the rules found as its result.
// Modal: the semantic features only.
class CSearchGrammarWindow : public CKeptSearchWindow<CSearchGrammarDlg> {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        if (!In.doc)
            return -1;
        CSearchGrammarDlg dialog(parent);
        dialog.Doc = In.doc;
        dialog.SemanticFeaturesOnly = TRUE;
        return dialog.DoModal();
    }

    void CollectResults() override
    {
        if (m_dialog)
            Out.resultText = m_dialog->RulesToOpen;
    }

private:
    void TakeInputs(CWnd*) override
    {
        m_dialog->Doc = In.doc;
        m_dialog->SemanticFeaturesOnly = FALSE;
    }
};

// Modeless for the development view (In.mode 1) and the Proposition
// Analysis view (2), its structure kept between windows; an open window
// takes the new category, document and mode and nothing else changes.
// Modal (mode 3) for the target text editor, with no owner.
class CSearchForStructuresWindow : public CKeptSearchWindow<CSearchForStructuresDlg> {
public:
    INT_PTR DoModal(CWnd*) override
    {
        if (!In.doc)
            return -1;
        // No owner and no parent window: the dialog shows what it finds.
        CSearchForStructuresDlg dialog(nullptr);
        dialog.Doc = In.doc;
        dialog.SearchCategory = In.category;
        dialog.OpenMode = 3;
        return dialog.DoModal();
    }

    void Reshown(CWnd* owner) override
    {
        if (m_dialog && In.doc)
            TakeInputs(owner);
    }

private:
    void TakeInputs(CWnd* owner) override
    {
        m_dialog->OwnerView = owner;
        m_dialog->Doc = In.doc;
        m_dialog->SearchCategory = In.category;
        m_dialog->OpenMode = In.mode == 2 ? 2 : 1;
    }
};

}  // namespace

void RegisterSearchWindows()
{
    RegisterSearchForStructuresTemplate();
    CWindowOpeners::Register(OpenerWindow::SearchForStructures,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CSearchForStructuresWindow>()); });
    RegisterSearchGrammarTemplate();
    CWindowOpeners::Register(OpenerWindow::SearchGrammar,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CSearchGrammarWindow>()); });
    RegisterSearchTextTemplate();
    CWindowOpeners::Register(OpenerWindow::SearchText,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CSearchTextWindow>()); });
}
