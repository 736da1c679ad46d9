#pragma once
// A rule editor on the frame as the opener table hands it out: the opener's
// inputs become the frame's set-up members, and the saved rule's name and
// status go back in Out. Modeless, one editor lives while its owner keeps
// the window; an open editor is neither made again nor reloaded.
#include <memory>

#include "editors/Frame/RuleEditorFrame.h"
#include "openers/WindowOpeners.h"

// The frame's set-up members from what the opener hands over, and the
// category name of an editor that stores one.
template <class Editor>
void TakeOpenerInputs(Editor& editor, const OpenerInputs& in)
{
    editor.Document = in.doc;
    editor.SyntacticCategory = in.category;
    editor.GroupNumber = in.group;
    editor.RuleNumber = in.rule;
    editor.DatabaseName = in.language;
    editor.WizardRuleText = in.text;
    if constexpr (requires { editor.UserDefinedCategory = in.userDefinedCategory; })
        editor.UserDefinedCategory = in.userDefinedCategory;
    editor.TakeHandedOverRule(in);
}

// The saved rule's name (with its font runs), status and category for the
// opener (a movement rule's category is its own phrase type, not its group's).
inline void GiveOpenerResults(const RuleEditorFrame& editor, OpenerResults& out)
{
    out.ruleName = editor.RulesName + u"^" + editor.NameFonts.Text();
    out.ruleOn = editor.Status != 0;
    out.category = editor.SyntacticCategory;
    editor.GiveHandedOverRule(out);
}

// An editor class with a `ModelessOwner` constructor and an `OwnerWindow`
// member (the one its close message goes to).
template <class Editor>
class CRuleEditorWindow : public COpenedWindow {
public:
    BOOL Create(CWnd* owner) override
    {
        if (!m_editor || m_editor->OwnerWindow != owner)
            m_editor = std::make_unique<Editor>(typename Editor::ModelessOwner{owner});
        if (m_editor->GetSafeHwnd())
            return TRUE;
        TakeOpenerInputs(*m_editor, In);
        return m_editor->Create();
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        Editor editor(parent);
        TakeOpenerInputs(editor, In);
        const INT_PTR answer = editor.DoModal();
        GiveOpenerResults(editor, Out);
        return answer;
    }
    CWnd* Window() override { return m_editor.get(); }
    void CollectResults() override
    {
        if (m_editor)
            GiveOpenerResults(*m_editor, Out);
    }

private:
    std::unique_ptr<Editor> m_editor;
};
