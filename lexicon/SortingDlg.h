#pragma once
// CSortingDlg ("Specify the alphabetical sequence ", template 149): the
// alphabet of the project, or of the current source lexicon: the order in
// which words sort (one row per sorting unit with the characters that sort
// as it), the characters sorting skips and the characters that mark
// implicit text. Modal, or modeless for an owner that gets
// WM_USER+20 (wParam 1 OK, 2 Cancel) as it closes.
//
// The sequence is kept as " /|a/A|b/B|...|": row 0 is always the blank; grid
// row r shows sequence row r + 1, drawn from the text (the cells hold none).
// Edits are stored by OK (and before Sort All Words and the phonetic
// features), never by Cancel: the project's character rows of letters whose
// rows were deleted go at that moment too, unless the letter stands in
// another row by then. The Latin alphabet, once accepted, is stored at once.
#include <memory>
#include <vector>

#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class COpenedWindow;

class CSortingDlg : public CDialog {
public:
    enum { IDD = 149 };
    static constexpr int IDC_SEQUENCE_GRID = 1098;
    static constexpr int IDC_ADD_ROW = 1061;
    static constexpr int IDC_INSERT_ROW = 1129;
    static constexpr int IDC_DELETE_ROW = 1105;
    static constexpr int IDC_QUICK_ENTRY = 1106;
    static constexpr int IDC_PHONETIC_FEATURES = 1126;
    static constexpr int IDC_CAPITAL_LETTERS = 1127;
    static constexpr int IDC_SORT_ALL_WORDS = 1101;
    static constexpr int IDC_FONT_NON_UNICODE = 1102;
    static constexpr int IDC_FONT_UNICODE = 1103;
    static constexpr int IDC_FONT_CJK = 1104;
    static constexpr int IDC_IGNORED_EDIT = 1131;
    static constexpr int IDC_IMPLICIT_MARKS_EDIT = 1132;
    static constexpr UINT ClosedMessage = WM_USER + 20;
    // The phonetic features window closing (wParam 1 OK, 2 Cancel).
    static constexpr UINT PhoneticFeaturesClosedMessage = WM_USER + 42;
    // Posted to itself by the paint that offers the default phonetic features,
    // so that the offer's modal loop does not run inside the paint.
    static constexpr UINT OfferPhoneticFeaturesMessage = WM_USER + 21;
    // The Latin alphabet offered to a project without one.
    static constexpr const char16_t* LatinDefault =
        u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|"
        u"z/Z|0/|1/|2/|3/|4/|5/|6/|7/|8/|9/|";

    // Modal over a parent.
    explicit CSortingDlg(CWnd* parent);
    ~CSortingDlg() override;
    // Modeless for an owner; the window is made by Create.
    static std::unique_ptr<CSortingDlg> ForOwner(CWnd* owner);
    BOOL Create();

    CQM1Doc* m_pDoc = nullptr;
    BOOL m_targetAlphabet = TRUE;

    // The sequence being edited and whether it differs from the stored one.
    const CString& Sequence() const { return m_sequence; }
    BOOL Changed() const { return m_changed; }
    // The phonetic features and capitals window it keeps (modeless, one for
    // both buttons); null until one of them was pressed.
    COpenedWindow* PhoneticFeaturesWindow() const { return m_pPhoneticFeaturesDlg.get(); }

    // Rows of a sequence after row 0 (each closed by "|").
    static int CountRows(const CString& sequence);
    // Sequence row n (from 0): its primary and its equivalents.
    static void RowParts(const CString& sequence, int n, CString& primary, CString& equivalents);
    // What Quick Entry makes of "a/A|b|c/C": " /|a/A|b/|c/C|".
    static CString QuickEntrySequence(const CString& typed);

    // Grid events (public so that the event table reaches them).
    void OnGridChanged(long row, long column);
    void OnGridKeyDown(short* keyCode, short shift);
    void OnGridMouseDown(short button, long row, long column, long shift, long* cancel);
    void OnGrid1098Event50(short button, long row, long column, long shift, long* cancel);
    void OnGrid1098Event51(short button, long row, long column, long shift, long* cancel);
    void OnGridDrawCell(short part, long row, long column, long* handled);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg void OnAddRow();
    afx_msg void OnInsertRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnQuickEntry();
    afx_msg void OnSortAllWords();
    afx_msg void OnPhoneticFeatures();
    afx_msg void OnCapitalLetters();
    afx_msg void OnFontNonUnicode();
    afx_msg void OnFontUnicode();
    afx_msg void OnFontCjk();
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg LRESULT OnPhoneticFeaturesClosed(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg LRESULT OnOfferPhoneticFeatures(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void FillGrid();
    BOOL SaveSequence();
    // The edits as they stand, checked (FALSE after a message): the ignored
    // characters typed, the sequence made ready to store.
    BOOL TakeEdits(CString& ignored);
    // Stores the sequence taken; FALSE (said) when it could not be.
    BOOL StoreSequence(const CString& ignored);
    void EditCell(long row, long column);
    void MarkChanged();
    void InsertSequenceRow(long row);
    void DeleteSequenceRow(long row);
    void OpenPhoneticFeatures(int mode);
    void Close(int answer);
    void ClosePhoneticFeatures();

    CWnd* m_pOwner = nullptr;
    CString m_sequence;
    CString m_ignoredCharacters;
    CString m_implicitTextMarks;
    int m_fontType = -1;
    BOOL m_changed = FALSE;
    // The default phonetic features are offered at the next paint.
    BOOL m_offerPhoneticFeatures = FALSE;
    // Characters of deleted rows whose character rows go when the sequence is stored.
    std::vector<CString> m_deletedCharacters;
    CDatatbl m_grid;
    CFont m_gridFont;
    CRichEdit3Ctrl m_ignoredEdit, m_implicitMarksEdit;
    std::unique_ptr<COpenedWindow> m_pPhoneticFeaturesDlg;
};
