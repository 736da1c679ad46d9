// Generate and Initialize, and the generator's display callbacks that show
// the stage being applied.
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "shared/CategoryNames.h"
#include "views/Development/DevelopmentIds.h"

namespace {

void EnableButton(CWnd& view, UINT id, BOOL enable)
{
    if (CWnd* control = view.GetDlgItem(id))
        control->EnableWindow(enable);
}

// Redraw at once: the generator runs on this thread and the captions must
// change while it works.
void RedrawNow(CWnd* control)
{
    if (!control)
        return;
    control->Invalidate(TRUE);
    control->UpdateWindow();
}

CString StageCaption(int ruleType)
{
    switch (ruleType) {
    case 1: return u"Feature Copying";
    case 2: return u"Collocation Correction";
    case 3: return u"Structural Adjustment";
    case 4: return u"Spellout";
    case 5: return u"Word Morphophonemic";
    case 6: return u"Clitic";
    case 7: return u"Constituent Movmement";
    case 8: return u"Phrase Structure";
    case 9: return u"Find/Replace";
    case 10: return u"Structural Adjustment";
    case 11: return u"Affix Hopping";
    case 12: return u"Theta Grid Adjustment";
    case 13: return u"Pronoun and Switch Reference Identification";
    case 14: return u"Pronoun and Switch Reference Spellout";
    default: return CString();
    }
}

// The fixed progress of a stage; -1 where the stage moves no bar.
int StagePercent(int ruleType)
{
    switch (ruleType) {
    case 1: return 55;
    case 3: return 50;
    case 4: return 60;
    case 5: return 95;
    case 6: return 65;
    case 7: return 70;
    case 8: return 75;
    case 9: return 99;
    case 10: return 50;
    case 11: return 80;
    case 13: return 85;
    case 14: return 90;
    default: return -1;
    }
}

CString CategoryCaption(int category)
{
    if (category == 106)
        return u"User Defined";
    if (category == 107)
        return u"All Categories";
    return CategoryPluralName(category);
}

CString NumberCaption(int n)
{
    CString text;
    if (n != 0)
        text.Format(u"%d", n);
    return text;
}

}  // namespace

void CSystemDevelopmentView::OnGenerate()
{
    // A verse the program folder lacks has nothing to generate from.
    if (!m_doc || !VerseIsHeld(FALSE))
        return;
    CQM1Doc& doc = *m_doc;
    m_sourceShown = 0;
    if (m_infoPanelShown == 1) {
        HideInfoPanel();
        ClearStructureGrid();
    }
    ResetGridScroll();
    // The run starts without the source's colours, the word chosen for
    // Grammar Spy kept red; the colours of the generated verse are worked
    // out when it ends.
    ClearWordHighlights();
    if (m_showTree == 1 && MarkClauseStarts()) {
        RedisplayStructure(m_wordCount);
        ClearStructureGrid();
    }
    // Every new generation starts with no ignored stretch.
    m_ignoredTargetStarts.fill(-1);
    m_ignoredTargetEnds.fill(-1);
    m_ignoredSavedStarts.fill(-1);
    m_ignoredSavedEnds.fill(-1);

    CExecuteRules engine;
    engine.Document = &doc;
    engine.Window = this;
    engine.CallbacksToDevelopmentView = TRUE;

    const BOOL breakpointSet = m_breakpoint.rule > 0;
    if (!breakpointSet && m_showProgress == 1) {
        if (m_progressDlg && m_progressDlg->GetSafeHwnd())
            m_progressDlg->DestroyWindow();
        m_progressDlg = std::make_unique<CProgressDlg>();
        if (!m_progressDlg->GetSafeHwnd())
            m_progressDlg->Create();
        if (m_progressDlg->GetSafeHwnd())
            m_progressDlg->SetTitle(u"Generating ...");
    }
    // With no word chosen the generator stops the first time the rule is tried.
    if (breakpointSet && m_selectedWord == -1)
        m_selectedWord = 0;

    m_wordCount = engine.ExecuteRulesOnVerse(m_breakpoint.ruleType, m_breakpoint.category, m_breakpoint.group,
                                             m_breakpoint.rule, m_selectedWord, m_wordCount, m_sourceTextType,
                                             m_book, m_chapter, m_verse, m_generatorOptions[0],
                                             m_generatorOptions[1], m_generatorOptions[2], FALSE,
                                             CExecuteRules::DevelopmentViewMode);
    if (m_wordCount < 0)
        m_wordCount = 0;

    m_generated = 1;
    m_labelStage = 0;
    if (m_progressDlg && m_progressDlg->GetSafeHwnd())
        m_progressDlg->DestroyWindow();

    RedisplayStructure(m_wordCount);
    if (m_showTree == 1)
        MarkClauseStarts();
    ShowTargetText();
    ApplyDisplayColors();
    if (m_showSavedText == 1)
        ShowSavedTranslation();
    doc.ShowArrowCursor();

    EnableButton(*this, IDC_DV_GENERATE, FALSE);
    EnableButton(*this, IDC_DV_INITIALIZE, TRUE);
    if (m_singleSentence != 1) {
        // A run ended by "Terminate Generation" made no text of this verse,
        // and an empty text is nothing to save.
        CString made = RemoveArialSegments(doc.GeneratedText);
        const BOOL textToSave = !engine.TerminateRequested && !made.Trim().IsEmpty();
        EnableButton(*this, IDC_DV_SAVE_VERSE, textToSave);
        if (CWnd* save = GetDlgItem(IDC_DV_SAVE_VERSE); save && textToSave)
            save->SetFocus();
    }
}

void CSystemDevelopmentView::OnInitialize()
{
    ReloadVerse();
    if (m_doc)
        m_doc->GeneratedText.Empty();
    ShowTargetText();
    m_selectedWord = m_savedSelectedWord;
    ClearWordHighlights();
    ApplyDisplayColors();
    m_structureGrid.GetRows().SetProp19(2, 0);
    m_generated = 0;
    ShowRuleProgress(0, 0, 0, 0);
}

void CSystemDevelopmentView::ShowRuleProgress(int ruleType, int category, int group, int rule)
{
    if (m_showGrammarLibrary == 1)
        return;
    const BOOL barShown = m_breakpoint.rule == 0 && m_showProgress == 1 && m_progressDlg &&
                          m_progressDlg->GetSafeHwnd();
    int percent = StagePercent(ruleType);
    if (ruleType == 8 && barShown)
        percent = m_progressDlg->GetPos();
    if (ruleType == 12) {
        // A project without theta-grid groups moves no bar.
        const int groups = m_doc ? m_doc->GetRuleGroupCount(12, 1, TRUE) : 0;
        percent = groups > 0 ? static_cast<int>(group * 100.0 / groups * 0.5) : 0;
    }
    m_progressCaptions[0] = StageCaption(ruleType);
    m_progressCaptions[1] = ruleType == 9 || ruleType == 10 || ruleType == 13 ? CString() : CategoryCaption(category);
    m_progressCaptions[2] = NumberCaption(group);
    m_progressCaptions[3] = NumberCaption(rule);
    const UINT ids[4] = {kRuleTypeCaption, kCategoryCaption, kGroupCaption, kRuleCaption};
    for (int i = 0; i < 4; ++i) {
        if (CWnd* edit = GetDlgItem(ids[i])) {
            edit->SetWindowText(m_progressCaptions[i]);
            RedrawNow(edit);
        }
    }
    if (m_breakpoint.rule == 0 && percent > 0 && barShown)
        m_progressDlg->SetPos(percent);
}

void CSystemDevelopmentView::ClearStructureGrid()
{
    CDatatblRows rows = m_structureGrid.GetRows();
    const long count = rows.GetCount();
    for (long row = 0; row < count; ++row)
        rows.GetItem(row).Method11();
    RedrawNow(&m_structureGrid);
}

void CSystemDevelopmentView::SetTracedRuleType(int ruleType)
{
    m_labelStage = ruleType;
}

void CSystemDevelopmentView::SetSelectedWord(int token)
{
    m_selectedWord = token;
}

int CSystemDevelopmentView::PumpMessages()
{
    // Paint while the generator works; input waits for the message loop.
    AfxPumpMouseMessagesFor(nullptr);
    return 0;
}

void CSystemDevelopmentView::RegenerateAfterEdit()
{
    ReloadVerse();
    if (m_doc)
        m_doc->GeneratedText.Empty();
    ShowTargetText();
}

void CSystemDevelopmentView::ResetSelection()
{
    m_breakpoint = DevelopmentBreakpoint{};
    m_breakpointText.Empty();
    UpdateData(FALSE);
}
