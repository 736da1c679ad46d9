#pragma once
// CRelativeClauseStructureDlg: the "Relative Clause Structures" page (372) of
// the relative clause strategies sheet. It chooses where a relative clause
// stands (embedded before, after or around its head noun, or adjoined at the
// start or end of the sentence) and the Surface Realization values the
// generator gives the head noun and the trace, and writes every change at
// once into the first six characters of Rules_RelativeClauses.Structure.
#include "platform/ui.h"

class CQM1Doc;

inline constexpr UINT IDD_RELATIVE_CLAUSE_STRUCTURE = 372;

class CRelativeClauseStructureDlg : public CPropertyPage {
    DECLARE_DYNAMIC(CRelativeClauseStructureDlg)
public:
    CRelativeClauseStructureDlg();

    int Embedding = -1;
    int NominalPosition = -1;
    int SentencePosition = -1;
    int HeadNounValueIndex = -1, RestrictiveTraceValueIndex = -1, DescriptiveTraceValueIndex = -1;
    CComboBox HeadNounCombo, RestrictiveTraceCombo, DescriptiveTraceCombo;
    CString LanguageName;
    CQM1Doc* Document = nullptr;
    BOOL Loading = FALSE;

    void FillValueCombos();
    void LoadStructure();
    void StoreStructure();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    afx_msg void OnEmbedded();
    afx_msg void OnAdjoined();
    afx_msg void OnPreNominal();
    afx_msg void OnPostNominal();
    afx_msg void OnCircumNominal();
    afx_msg void OnSentenceInitial();
    afx_msg void OnSentenceFinal();
    afx_msg void OnSelChangeHeadNounValue();
    afx_msg void OnSelChangeRestrictiveTraceValue();
    afx_msg void OnSelChangeDescriptiveTraceValue();
    afx_msg void OnFeatureSet();
    DECLARE_MESSAGE_MAP()

private:
    void TakeAndStore();
    void Enable(int id, BOOL on);
};

void RegisterRelativeClauseStructureTemplate();
