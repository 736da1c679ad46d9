#pragma once
// CVerbFormsDlg: "Define and Generate Verb Forms" (template 379). One row
// per verb of the target lexicon (stem, gloss, features) and one column per
// form defined in the VerbFormGeneration setting (at most 20); the forms are
// generated through the grammar, a corrected form is stored as a suppletive
// form of its verb, and the paradigms are exported to a text file.
#include "grammar/VerbForms/VerbFormArrays.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class CVerbFormGenerator;

inline constexpr UINT IDD_VERB_FORMS = 379;
inline constexpr int IDC_VF_GRID = 1021;
inline constexpr int IDC_VF_GRAMMAR = 1025;
inline constexpr int IDC_VF_ADD_FORM = 1995;
inline constexpr int IDC_VF_GENERATE_ALL = 1996;
inline constexpr int IDC_VF_EXPORT = 1997;
inline constexpr UINT IDR_VF_STEM_MENU = 371;
inline constexpr UINT ID_VF_GENERATE_STEM_FORMS = 32992;
inline constexpr UINT ID_VF_COPY_FORMS_TO_COMMENT = 32993;

class CVerbFormsDlg : public CDialog {
public:
    explicit CVerbFormsDlg(CWnd* parent = nullptr);
    ~CVerbFormsDlg() override;
    enum { IDD = IDD_VERB_FORMS };

    CDatatbl m_grid;
    CQM1Doc* m_pDoc = nullptr;
    int VerbCount = 0;
    BOOL SettingUpColumns = FALSE;
    // Form k (0-based) of column k + 3: its name, "@" and its values.
    CStringArray FormFeatures;
    CVerbFormArrays Forms;
    CRichEdit3Ctrl HistoryBox;
    BOOL HistoryBoxShown = FALSE;
    CRichEdit3Ctrl InfoBox;
    BOOL InfoBoxShown = FALSE;
    // The row marked by a click on its heading, and the row of the stem menu.
    int HighlightedRow = -1;
    int StemMenuRow = -1;
    BOOL StemMenuArmed = FALSE;

    int FormCount() const;
    // Today's local date as month-day-year, without leading zeros: 3-7-2024.
    static CString FormatToday();
    // The export's proposed file name: the target language, " Verb Forms  (",
    // today and ")".
    CString MakeExportFileName() const;
    CString GetCellText(int row, int column) const;
    CString FormName(int form) const;
    void FillVerbGrid();
    void RestoreFormColumns();
    void RefreshVerbRow(int row);
    // Generates form k for every verb; FALSE when it was cancelled.
    BOOL GenerateForm(int k);
    BOOL GenerateCell(int row, int k);
    BOOL GenerateCell(CVerbFormGenerator& generator, int row, int k);
    // Every form of one verb, with one generator.
    void GenerateFormsOfVerb(int row);
    void HideHistoryPopup();
    // The history of generated form 1-20 of a verb row; empty for any other form.
    CString GetHistoryText(int row, int form) const;
    void CreateHistoryPopup();
    void HidePopups();

    afx_msg void OnGrammar();
    afx_msg void OnAddForm();
    afx_msg void OnGenerateAllForms();
    afx_msg void OnExportForms();
    afx_msg void OnGenerateStemForms();
    afx_msg void OnCopyFormsToComment();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnGrid1021Event50(short button, long row, long column, long shift, long* cancel);
    void OnGrid1021Event51(short button, long row, long column, long shift, long* cancel);
    void OnGrid1021Event53(short button, long row, long column, long shift, long* cancel);
    void OnGrid1021Event11(long column);
    void OnGrid1021KeyDown(short* keyCode, short shift);
    void OnGrid1021MouseMove(short button, short shift, long x, long y);
    // The scroll buttons of a long list: first, previous, next, dragged
    // thumb, the row that came into view, last.
    void OnGrid1021Event41(long* cancel);
    void OnGrid1021Event42(long* cancel);
    void OnGrid1021Event43(long* cancel);
    void OnGrid1021Event44(long* cancel);
    void OnGrid1021Event45(long* cancel);
    void OnGrid1021Event46(long* cancel);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);

public:
    // The wheel moves the grid's first row by 1, 10 or 40 rows as it turns.
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    // The verb count and the form arrays, sized to the project's verbs.
    void AllocateWorkArrays();
    void ArrangeControls();
    void SetUpFormColumn(int column, const CString& name, int width);
    // A cell's text as the grid shows it, cut to 100 characters.
    CString ShownCellText(int row, int column) const;
    // The width that shows the widest text of the verbs in fixed column 0 or 1.
    float WidestVerbText(int column) const;
    void EditForm(int row, int column);
    void ShowFormHistory(const CString& history, int cellLeft, int cellBottom);
    void ShowInfo(const CString& text, const CRect& cell);
    void EditGlossAndComment(int row);
    void OnGridScroll(int event, long* cancel);
    BOOL m_generating = FALSE;
    BOOL m_stopGenerating = FALSE;
    int m_popupCell = -1;
};

void RegisterVerbFormsTemplate();
