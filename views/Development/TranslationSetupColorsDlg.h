#pragma once
// CTranslationSetupColorsDlg: the "Colors" page (323) of the development
// setup sheet: the 25 colour rules of TranslationColors, and five colours it
// stores at once (the three LexemeColors, inactive theta-grid words,
// unmapped words).
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "views/Development/TranslationSetupIds.h"

class CQM1Doc;

class CTranslationSetupColorsDlg : public CPropertyPage {
    DECLARE_DYNAMIC(CTranslationSetupColorsDlg)
public:
    enum { IDD = IDD_DS_COLORS_PAGE };
    static constexpr int kRules = 25;
    CTranslationSetupColorsDlg();
    ~CTranslationSetupColorsDlg() override;

    CDatatbl m_PrimitivesGrid, m_ComplexGrid, m_MoleculesGrid, m_SampleGrid, m_InactiveGrid, m_UnmappedGrid;
    CString m_Description;
    CString m_TranslationColors;
    CQM1Doc* m_pDocument = nullptr;
    int m_CurrentRule = 1;
    CStringArray m_RuleColors;
    CStringArray m_RuleCategories;
    CStringArray m_RuleFeatures;
    CSpinButtonCtrl m_ruleSpin;

    // " Nouns", " Verbs", ...; empty for another code; CR LF appended with
    // the flag.
    static CString GetCategoryLabel(int category, BOOL lineBreak);
    // The colour text of a rule as a colour (0 when empty).
    static COLORREF ParseColor(const CString& text);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void ShowColorRule();
    void BuildTranslationColors();

    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnFeatures();
    afx_msg void OnColors();
    afx_msg void OnClearThisColor();
    void OnDrawCellGrid1375(short part, long row, long column, long* handled);
    void OnCellEditedGrid1722(short button, long row, long column, long shift, long* cancel);
    void OnCellEditedGrid1082(short button, long row, long column, long shift, long* cancel);
    void OnCellEditedGrid1083(short button, long row, long column, long shift, long* cancel);
    void OnCellEditedGrid1723(short button, long row, long column, long shift, long* cancel);
    void OnCellEditedGrid1724(short button, long row, long column, long shift, long* cancel);
    void OnBeforeEditGrid(long row, long column, long* cancel);

protected:
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void SplitTranslationColors(CString colors);
    void SetSwatch(CDatatbl& grid, COLORREF colour);
    // The colour dialog (initial black); FALSE on Cancel.
    BOOL ChooseColour(COLORREF& colour);
    void SetLexemeColor(int field, COLORREF colour);
};
