#pragma once
// CPhoneticFeaturesDlg: "Phonetic Features" (template 225). One grid row per
// character of the target alphabet. Mode 1: a column per phonetic feature
// (the character's value, picked from the feature's value names) and a
// "Comments" column; features are added, renamed, edited and deleted here.
// Mode 2 ("Capital Letters"): each character's capitals and the project's
// sentence-final characters. Every cell change is stored at once; OK and
// Cancel differ only in the sentence-final characters.
//
// CNewPhoneticFeaturesDlg: "Select the Phonetic Features that are relevant
// to your language" (template 304). The starting features of a project that
// has just received the Latin alphabet: the picked ones are stored with the
// value of every Latin letter and digit.
#include <array>
#include <memory>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

inline constexpr UINT IDD_PHONETIC_FEATURES = 225;
inline constexpr int IDC_PF_GRID = 1337;
inline constexpr int IDC_PF_NEW_FEATURE = 1126;
inline constexpr int IDC_PF_EDIT_FEATURES = 1031;
inline constexpr int IDC_PF_SENTENCE_FINAL_LABEL = 1456;
inline constexpr int IDC_PF_SENTENCE_FINAL_EDIT = 1;
inline constexpr UINT WM_PHONETIC_FEATURES_CLOSED = WM_USER + 42;
inline constexpr UINT IDD_NEW_PHONETIC_FEATURES = 304;
inline constexpr int IDC_NPF_GRID = 1681;

class CPhoneticFeaturesDlg : public CDialog {
public:
    enum { IDD = IDD_PHONETIC_FEATURES };
    // A character's value text is edited in a buffer of 100 characters.
    static constexpr int MaxFeatures = 99;

    // Modal over a parent; it ends with IDOK or IDCANCEL.
    explicit CPhoneticFeaturesDlg(CWnd* pParent = nullptr);
    // Modeless for an owner, which gets WM_PHONETIC_FEATURES_CLOSED (wParam
    // 1 OK, 2 Cancel) as the dialog closes and destroys its window; the
    // window is made by Create, again after each close.
    static std::unique_ptr<CPhoneticFeaturesDlg> ForOwner(CWnd* owner);
    BOOL Create();

    CDatatbl Grid;
    CWnd* Owner = nullptr;
    int Mode = 1;
    CString NewCharacter;
    CQM1Doc* Document = nullptr;
    int RowCount = 0;
    int FirstEntry = 1;  // the alphabet entry of row 0
    CString SentenceFinalCharacters;
    CStringArray FeatureValueLists;
    CRichEdit3Ctrl SentenceFinalEdit;

    // The name of a feature's value with this code letter; the first
    // value's name for a letter the feature does not have.
    CString GetValueName(int feature, const CString& letter) const;
    // The code letter of a feature's value name; empty when it has none.
    CString GetValueLetter(int feature, const CString& name) const;

    void FillGrid();
    void RefreshRow(int row);

    void OnNewFeature();
    void OnEditFeatures();
    void OnKeyDownGrid1337(short* keyCode, short shift);
    void OnCellChangedGrid1337(long row, long column);
    void OnColumnWidthChangedGrid1337(long column);
    void OnCellMouseDownGrid1337(short button, long row, long column, long x, long* y);
    void OnCellEditedGrid1337(short part, long row, long column, long x, long* y);
    // Rows are written as the grid scrolls to them when there are many.
    static constexpr int ScrolledRowsFrom = 25;
    void OnScrollButton41Grid1337(long* cancel);
    void OnScrollButton42Grid1337(long* cancel);
    void OnScrollButton43Grid1337(long* cancel);
    void OnScrollButton44Grid1337(long* cancel);
    void OnScrollButton45Grid1337(long* cancel);
    void OnScrollButton46Grid1337(long* cancel);
    // The characters (and capitals) are drawn in the target font.
    void OnDrawCellGrid1337(short part, long row, long column, long* handled);
    // The top row after a wheel turn of delta from the top row t of n rows.
    static long WheelTopRow(long t, long n, short delta);
    CFont CharacterFont;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    int FeatureCount() const;
    void EditCapital(long row);
    void RenameFeature(long column);
    void Close(int answer);
    CString CharacterOf(long row) const;
};

class CNewPhoneticFeaturesDlg : public CDialog {
public:
    enum { IDD = IDD_NEW_PHONETIC_FEATURES };
    static constexpr int FeatureCount = 9;

    explicit CNewPhoneticFeaturesDlg(CWnd* pParent = nullptr);

    CDatatbl Grid;
    CQM1Doc* Document = nullptr;
    // Entry i: the values being built for the alphabet's i-th character.
    CStringArray CharacterValues;

    void FillGrid();
    void SetLetterForCharacters(const CString& list);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The alphabet entry of the first character, and how many there are.
    int FirstCharacterEntry() const;
    int CharacterCount() const;
};

// Registers both dialogs' templates and their opener keys
// (OpenerWindow::PhoneticFeatures, OpenerWindow::DefaultPhoneticFeatures).
void RegisterPhoneticFeaturesWindows();
