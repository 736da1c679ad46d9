#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

LRESULT CLexicalRulesDlg::OnTransferEditorClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnFeatureCopyingEditorClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnSpelloutEditorClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnCliticEditorClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnPhraseStructureEditorClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnFindReplaceEditorClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnMorphophonemicEditorClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnRelativeClausesClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnHideFeaturesClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnTenseAspectMoodClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnAffixHoppingEditorClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}

LRESULT CLexicalRulesDlg::OnThingThingClosed(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}
