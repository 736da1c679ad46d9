// What the view shows of a rule run: the step prompt of step mode and the
// position of the rule being executed.
#include "document/QM1Doc.h"
#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

// Turns the numbers of a running rule into text for the view's fields and for the step prompt. The
// caption lookup feeds the position display, which writes straight to the controls while the rules
// run. The step prompt blocks the run until it is answered, and its answer sets the flags StepMode
// and TerminateRun.
CString CUtilitiesView::TraceRuleCaption(unsigned ruleType)
{
    static const char16_t* const kCaptions[] = {
        u"",
        u"Feature Copying",
        u"Source Analysis Rules",
        u"Structural Adjustment",
        u"Spellout",
        u"Word Morphophonemic",
        u"Clitic",
        u"Constituent Movmement",
        u"Phrase Structure",
        u"Find/Replace",
        u"Structural Adjustment",
        u"???",
        u"Theta Grid Adjustment",
        u"Pronoun and Switch Reference Identification",
        u"Pronoun and Switch Reference Spellout",
        u"???",
        u"???",
        u"Find/Replace Rules",
        u"Feature Setting Rules",
        u"POS Disambiguation Rules",
        u"Phrase Structure Rules",
    };
    // Types past the table, such as 21, get the placeholder instead of reading beyond its end.
    return ruleType < std::size(kCaptions) ? CString(kCaptions[ruleType]) : CString(u"???");
}

void CUtilitiesView::ShowTraceRulePosition(unsigned ruleType, int group, int rule)
{
    auto number = [](int n) {
        CString text;
        // Zero leaves the field blank.
        if (n != 0)
            text.Format(u"%i", n);
        return text;
    };
    RuleTypeFieldText = TraceRuleCaption(ruleType);
    GroupFieldText = number(group);
    RuleFieldText = number(rule);
    // Painted at once: the rule loops do not return to the message loop
    // between rules.
    for (auto [id, text] : {std::pair{IDC_PA_RULE_TYPE_FIELD, &RuleTypeFieldText},
                            std::pair{IDC_PA_GROUP_FIELD, &GroupFieldText}, std::pair{IDC_PA_RULE_FIELD, &RuleFieldText}})
        if (CWnd* field = GetDlgItem(id)) {
            field->SetWindowText(*text);
            field->UpdateWindow();
        }
}

CString CUtilitiesView::GetRuleCategoryLabel(const CString& groupName, int rule, int table, BOOL sourceSide)
{
    CQM1Doc& d = *Document;
    return d.GetCategoryLabel(d.GetRuleInputCategory(groupName, rule, table, sourceSide)) + u": ";
}

void CUtilitiesView::ShowStepPrompt(const CString& text, BOOL keepGoButtons)
{
    CBreakPointStructuralDlg prompt;
    prompt.StepMessage = text;
    prompt.TracedRuleType = SelectedRuleType;
    prompt.Document = Document;
    prompt.OfferRunUntilButtons = keepGoButtons;
    // Any answer but OK ends step mode, and the prompt then also says whether the run is to stop.
    if (prompt.DoModal() != IDOK) {
        StepMode = FALSE;
        TerminateRun = prompt.TerminateRequested;
    }
}
