// "Specify a Structure" in the opener table (OpenerWindow::SpelloutStructure).
#include "editors/AffixHopping/LexicalFormSelectionRuleWindow.h"
#include "editors/AffixHopping/SpelloutRuleStructureDlg.h"
#include "openers/WindowOpeners.h"

namespace {

// Keeps one modeless dialog alive across openings, or runs a separate local one for a modal call.
// In and Out carry the values between the opener and whichever dialog is used.
class CSpelloutStructureWindow : public COpenedWindow {
public:
    ~CSpelloutStructureWindow() override
    {
        // The window goes before the unique_ptr deletes the dialog object that its messages are
        // mapped to.
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    BOOL Create(CWnd* owner) override
    {
        if (!m_dialog)
            m_dialog = std::make_unique<CSpelloutRuleStructureDlg>(owner, false);
        m_dialog->Owner = owner;
        SetUp(*m_dialog);
        // An open dialog keeps what it shows; OK rebuilds the lists from it.
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        // Out is emptied only for a new window, so results collected earlier do not pass for those
        // of this opening.
        Out = OpenerResults{};
        return m_dialog->Create();
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        CSpelloutRuleStructureDlg dialog(parent, true);
        SetUp(dialog);
        const INT_PTR answer = dialog.DoModal();
        // Out is left untouched unless the answer is IDOK.
        if (answer == IDOK)
            Collect(dialog);
        return answer;
    }
    CWnd* Window() override { return m_dialog.get(); }
    void CollectResults() override
    {
        if (m_dialog)
            Collect(*m_dialog);
    }

private:
    void SetUp(CSpelloutRuleStructureDlg& dialog) const
    {
        dialog.Document = In.doc;
        dialog.SyntacticCategory = In.category;
        // Any mode other than 2 becomes 1.
        dialog.DialogMode = In.mode == 2 ? 2 : 1;
        dialog.ShowOutputButtons = In.kind == 1 ? FALSE : TRUE;
        dialog.InputStructures = In.inputStructure;
        dialog.OutputStructures = In.text;
    }
    void Collect(CSpelloutRuleStructureDlg& dialog)
    {
        // The input list came in as In.inputStructure and leaves as resultText; the output list
        // came in as In.text.
        Out.resultText = dialog.InputStructures;
        Out.outputStructures = dialog.OutputStructures;
    }

    std::unique_ptr<CSpelloutRuleStructureDlg> m_dialog;
};

}  // namespace

void RegisterSpelloutStructureDialog()
{
    CWindowOpeners::Register(OpenerWindow::SpelloutStructure,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CSpelloutStructureWindow>()); });
}
