// The spellout rule editor in the opener table: the grammar tree, the
// Lexical Rules dialog and the rule pickers open it for spellout (In.mode
// 1), pronoun spellout (2) and lexical rules (0).
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutResources.h"
#include "editors/Spellout/SpelloutRuleDlg.h"
#include "openers/WindowOpeners.h"

namespace {

void SetUp(CSpelloutRuleDlg& dialog, const OpenerInputs& in)
{
    dialog.Document = in.doc;
    dialog.SyntacticCategory = in.category;
    dialog.GroupNumber = in.group;
    dialog.RuleNumber = in.rule;
    dialog.PresetRule = in.text;
    dialog.OtherLanguage = in.language;
}

void Collect(const CSpelloutRuleDlg& dialog, OpenerResults& out)
{
    out.ruleName = dialog.RulesName + u"^" + dialog.NameFonts.Text();
    out.ruleOn = dialog.Status ? TRUE : FALSE;
    out.kind = dialog.RuleKind;
    out.notices = dialog.TreeUpdateText;
    out.resultText = dialog.TreeUpdateText;
}

class CSpelloutRuleWindow : public COpenedWindow {
public:
    ~CSpelloutRuleWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    BOOL Create(CWnd* owner) override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            return TRUE;
        // Each opening reads the mode it is given: the editor is made afresh.
        m_dialog = CSpelloutRuleDlg::ForOwner(owner, In.mode);
        SetUp(*m_dialog, In);
        Out = OpenerResults{};
        return m_dialog->Create();
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        CSpelloutRuleDlg dialog(In.mode, parent);
        SetUp(dialog, In);
        const INT_PTR answer = dialog.DoModal();
        Collect(dialog, Out);
        return answer;
    }
    CWnd* Window() override { return m_dialog.get(); }
    void CollectResults() override
    {
        if (m_dialog)
            Collect(*m_dialog, Out);
    }

private:
    std::unique_ptr<CSpelloutRuleDlg> m_dialog;
};

}  // namespace

void RegisterSpelloutRuleEditors()
{
    RegisterSpelloutRuleTemplates();
    CWindowOpeners::Register(OpenerWindow::SpelloutRule,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CSpelloutRuleWindow>()); });
}
