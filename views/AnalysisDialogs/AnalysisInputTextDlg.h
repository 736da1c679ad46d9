#pragma once
// CAnalysisInputTextDlg: "Analysis Input Text" (template 359), a large text
// editor for one text a caller hands over and takes back on OK: mode 1 an
// English input text, 2 a concept's argument structure examples, 3 its
// exhaustive list of occurrences. OK refuses unbalanced square brackets and
// turns typographic quotation marks into plain ones.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CAnalysisInputTextDlg : public CDialog {
public:
    enum { IDD = 359 };
    static constexpr int IDC_TEXT = 1891;
    static constexpr int IDC_CHECK_TEXT = 2017;
    static constexpr int IDC_SENSE_LABEL = 2018;
    static constexpr int IDC_CHOICES = 2019;
    static constexpr int IDC_SHOW_ONTOLOGY = 2021;
    static constexpr int IDC_STATUS = 2022;
    static constexpr int IDC_STATUS_LABEL = 1130;
    static constexpr int IDC_MAP_CONCEPT = 2023;
    static constexpr int MaxText = 100000;

    explicit CAnalysisInputTextDlg(CWnd* parent = nullptr);

    int SelectedItem = -1;
    CRichEdit3Ctrl TextEdit;
    CListBox ChoiceList;
    int Mode = 1;
    int HighlightStart = -1;
    int HighlightEnd = -1;
    CString Text;
    CQM1Doc* Document = nullptr;

    // The sense letter and name of a source concept row ("Cgo" for the
    // third of three rows named go); empty below row 0.
    CString GetConceptLabel(int category, int row);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnShowOntology();
    afx_msg void OnMapConceptToTargetWord();
    DECLARE_MESSAGE_MAP()
};
