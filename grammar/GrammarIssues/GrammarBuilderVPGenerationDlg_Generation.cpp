// The Grammar Issues dialog as a test bench: the structure shown run
// through the generator and compared with its saved text, the generated text
// saved as the expected one, and a range of structures run again to list
// those whose text changed.
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"

void CGrammarBuilderVPGenerationDlg::OnGenerate()
{
    m_grid.GetColumns().SetProp20(2, 0);
    m_grid.UpdateWindow();
    if (!StoreCurrentStructure())
        return;
    m_identical.Empty();
    UpdateData(FALSE);
    CString text;
    {
        CStructureGeneration generation(*m_pDoc);
        generation.Generate(m_rows, text);
        KeepTokenHistories();
    }
    ShowGenerated(text);
    EnableCommandsForState();
}

void CGrammarBuilderVPGenerationDlg::KeepTokenHistories()
{
    // The histories are kept here: the verse the document held before comes
    // back when the generation ends.
    m_tokenHistories.SetSize(CGrammarIssueStructure::MaxTokens);
    for (int i = 0; i < CGrammarIssueStructure::MaxTokens; ++i)
        m_tokenHistories.SetAt(i, i < m_rows.m_tokenCount && i < m_pDoc->TranslationHistory.GetSize()
                                      ? m_pDoc->TranslationHistory.GetAt(i)
                                      : CString());
}

void CGrammarBuilderVPGenerationDlg::ShowGenerated(const CString& text)
{
    m_showingGenerated = TRUE;
    RefreshStructure();
    m_generatedText = text;
    m_identical = m_generatedText == m_savedText ? u"Yes" : u"No";
    UpdateData(FALSE);
}

void CGrammarBuilderVPGenerationDlg::ShowRangeStep(const CStructureGeneration::RangeStep& step)
{
    if (!step.generated) {
        // The structure about to run, shown at once.
        m_currentStructure = step.structure;
        LoadCurrentStructure();
        ShowStructureCounter();
        for (int id : {IDC_GI_COUNTER, IDC_GI_NAME, IDC_GI_COMMENT, IDC_GI_SAVED})
            if (CWnd* control = GetDlgItem(id))
                control->UpdateWindow();
    } else {
        m_rows = step.rows;
        KeepTokenHistories();
        ShowGenerated(step.text);
        if (step.differs) {
            CString item;
            item.Format(u"%d. %s", step.structure + 1, m_name.GetString());
            const int at = m_differencesCombo.AddString(item);
            m_differencesCombo.SetItemData(at, static_cast<DWORD_PTR>(step.structure));
            m_differencesIndex = at;
            UpdateData(FALSE);
        }
        m_generatedEdit.UpdateWindow();
    }
    // Only painting: the person's other input waits until the run is over.
    AfxPumpMouseMessagesFor(nullptr);
    // The generated tokens stay in the rows until the next structure loads.
    m_showingGenerated = FALSE;
}

void CGrammarBuilderVPGenerationDlg::OnInitialize()
{
    m_showingGenerated = FALSE;
    EnableCommandsForState();
    m_generatedText.Empty();
    m_identical.Empty();
    UpdateData(FALSE);
    CString name, nameFonts, comment, commentFonts, savedText, structure;
    m_pDoc->GetGrammarIssue(m_issueName, m_currentStructure, name, nameFonts, comment, commentFonts, savedText,
                            structure);
    LoadStructure(structure);
}

void CGrammarBuilderVPGenerationDlg::OnSave()
{
    m_savedText = m_generatedText;
    UpdateData(FALSE);
    m_pDoc->SetGrammarIssueField(m_issueName, m_currentStructure, 1, m_savedText);
    GetDlgItem(IDC_GI_SAVE)->EnableWindow(FALSE);
}

void CGrammarBuilderVPGenerationDlg::OnGenerateStructures()
{
    m_grid.GetColumns().SetProp20(2, 0);
    m_grid.UpdateWindow();
    if (!StoreCurrentStructure())
        return;
    m_differencesCombo.ResetContent();
    m_differencesIndex = -1;
    m_generatedText.Empty();
    UpdateData(FALSE);
    m_generatedEdit.UpdateWindow();

    const int count = StructureCount();
    const int start = std::clamp(Spin(IDC_GI_RANGE_START_SPIN)->GetPos(), 1, std::max(1, count));
    const int end = std::clamp(Spin(IDC_GI_RANGE_END_SPIN)->GetPos(), start, std::max(1, count));
    CStructureGeneration::RangeResult result;
    // What the structures' loading and generation have to say is said once,
    // after the run, not in a box per structure.
    std::vector<CString> problems;
    {
        CWaitCursor wait;
        CCollectedMessages batch;
        {
            CStructureGeneration generation(*m_pDoc);
            result = generation.GenerateRange(
                m_issueName, start - 1, end - 1,
                [this](const CStructureGeneration::RangeStep& step) { ShowRangeStep(step); });
        }
        // The last structure run stays shown, as its input.
        m_currentStructure = end - 1;
        Spin(IDC_GI_STRUCTURE_SPIN)->SetPos(end);
        ShowStructureCounter();
        m_showingGenerated = FALSE;
        EnableCommandsForState();
        LoadCurrentStructure();
        m_generatedText.Empty();
        UpdateData(FALSE);
        for (const CString& text : batch.Texts())
            if (std::find(problems.begin(), problems.end(), text) == problems.end())
                problems.push_back(text);
    }
    if (!result.unnamed.empty()) {
        // A structure without a name is not generated, so it is not compared
        // with a text that isn't its own.
        CString numbers;
        for (int s : result.unnamed) {
            CString number;
            number.Format(numbers.IsEmpty() ? u"%d" : u", %d", s + 1);
            numbers += number;
        }
        problems.push_back(u"These structures have no name, so they were not generated: " + numbers + u".");
    }
    CString report;
    for (const CString& problem : problems)
        report += (report.IsEmpty() ? u"" : u"\r\n\r\n") + problem;
    if (!report.IsEmpty())
        AfxMessageBox(report);
}

void CGrammarBuilderVPGenerationDlg::OnSelchangeStructuresWithDifferences()
{
    const int chosen = m_differencesCombo.GetCurSel();
    if (chosen < 0)
        return;
    // The structure shown is stored first, so that no edit of it is lost.
    const int shown = m_differencesIndex;
    if (!StoreCurrentStructure()) {
        m_differencesIndex = shown;
        UpdateData(FALSE);
        return;
    }
    m_differencesIndex = chosen;
    m_currentStructure = static_cast<int>(m_differencesCombo.GetItemData(chosen));
    Spin(IDC_GI_STRUCTURE_SPIN)->SetPos(m_currentStructure + 1);
    ShowStructureCounter();
    m_showingGenerated = FALSE;
    EnableCommandsForState();
    m_generatedText.Empty();
    UpdateData(FALSE);
    LoadCurrentStructure();
}
