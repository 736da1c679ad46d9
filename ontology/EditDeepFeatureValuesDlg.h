#pragma once
// CEditDeepFeatureValuesDlg: the "Edit Feature Set" dialog (template 200),
// where a linguist edits the semantic features of the source side, one
// category's Features_Source rows at a time: the values of the chosen
// feature with their one-character codes and examples, the feature's hidden
// flag and name, its delivered values, and the colour that marks values the
// user added.
//
// Modal (Owner null): the caller sets Document and runs it. Modeless: made
// with its owner window, which gets WM_USER+21 (wParam 1 after OK, 2 after
// Cancel) and destroys the window.
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "ontology/FeatureValueRows.h"

class CQM1Doc;

class CEditDeepFeatureValuesDlg : public CDialog {
public:
    enum { IDD = 200 };
    static constexpr UINT WM_FEATURE_SET_CLOSED = WM_USER + 21;
    static constexpr int IDC_EDIT_SEMANTIC_NAMES = 1201;
    static constexpr int IDC_CATEGORY_LIST = 1202;
    static constexpr int IDC_EDIT_FEATURE_NAME = 1203;
    static constexpr int IDC_FEATURE_LIST = 1204;
    static constexpr int IDC_HIDE_FEATURE = 1205;
    static constexpr int IDC_RESTORE_ORIGINAL_FEATURE = 1206;
    static constexpr int IDC_VALUE_GRID = 1032;
    static constexpr int IDC_COLOR = 1208;
    static constexpr int IDC_USER_COLOR_SAMPLE = 1209;
    static constexpr int IDC_AVAILABLE_CHARACTERS = 1210;
    static constexpr int IDC_EXPORT = 1211;
    static constexpr int IDC_TEST = 1212;
    static constexpr int IDC_PRINT = 1213;
    static constexpr int IDC_COLUMN_WIDTH = 1214;
    static constexpr int IDC_COLUMN_WIDTH_LABEL = 1215;
    // The grid's rows as the template gives them; a feature with more values
    // gets more.
    static constexpr long GridRows = 70;
    static constexpr int CategoryCount = 13;
    static const int Categories[CategoryCount];
    static const char16_t* const CategoryLabels[CategoryCount];

    // Modal, over a parent window.
    explicit CEditDeepFeatureValuesDlg(CWnd* pParent = nullptr);
    // Modeless, for an owner that gets WM_USER+21.
    static std::unique_ptr<CEditDeepFeatureValuesDlg> ForOwner(CWnd* owner);
    ~CEditDeepFeatureValuesDlg() override;

    // Makes the modeless window from the template, with no parent.
    BOOL Create();

    CComboBox CategoryList;
    int CategoryIndex = -1;
    CComboBox FeatureList;
    int FeatureIndex = -1;
    CDatatbl Grid;
    CComboBox AvailableCharactersList;
    CDatatbl UserColorSample;
    BOOL HideFeature = FALSE;
    CString ColumnWidthText;
    CQM1Doc* Document = nullptr;
    int Category = 0;
    BOOL FeatureChanged = FALSE;
    CWnd* Owner = nullptr;

    void FillFeatureList();
    void ShowFeature(int category, const CString& featureName);
    BOOL SaveFeatureValues(int n);
    BOOL CheckCharacters();
    void ShowAvailableCharacters();
    CString SuggestCharacter(const CString& name);
    // Every category's source features and their value names, as "Export"
    // writes them.
    static CString ExportText(CQM1Doc& doc);
    // The printout's listing: each category's heading on paper and, per
    // feature, the value pieces drawn one after another ("; " after all but
    // the last).
    struct PrintedFeature {
        CString Name;
        std::vector<CString> Values;
    };
    struct PrintedCategory {
        CString Heading;
        std::vector<PrintedFeature> Features;
    };
    static std::vector<PrintedCategory> PrintText(CQM1Doc& doc);
    // The grid's rows as value rows, every row (empty ones too).
    std::vector<FeatureValueRow> GridRowsAsValues() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnSelchangeFeatureList();
    afx_msg void OnSelchangeCategoryList();
    afx_msg void OnTest();
    afx_msg void OnColor();
    afx_msg void OnRestoreOriginalFeature();
    afx_msg void OnEditFeatureName();
    afx_msg void OnEditSemanticNames();
    afx_msg void OnHideFeature();
    afx_msg void OnColumnWidthChanged();
    afx_msg void OnExport();
    afx_msg void OnPrint();
    void OnCellChangedGrid(long row, long column);
    void OnBeforeEditGrid(long row, long column, long* cancel);
    void OnKeyDownGrid(short* keyCode, short shift);
    void OnValidateGrid(long row, long column, long* cancel);
    void OnRowDeletedGrid(long row);
    void OnRowInsertedGrid(long row);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    COLORREF UserColor();
    BOOL IsUnspecifiedRow(long row) const;
    BOOL IsSourceTextValue(long row) const;
    CString CurrentFeatureName();
    // Puts the previous feature selection back after a refused change.
    void KeepFeature(int previous);
};
