#pragma once
// CFeatureValuesDlg: "New Feature Values" (template 136). The values of a
// feature just made: a name and a one-character code per row, and a comment.
// Category 1-8: a new target feature, of a name the opener has checked; OK
// adds it with its values and gives every word of the category the first
// value, all in one change, and Cancel leaves nothing of it. Category 0: a phonetic feature, stored in PhoneticFeatures.
// Modeless with an owner (WM_USER+14, wParam 1 saved, 2 cancelled), modal
// without one.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
struct OpenerResults;

class CFeatureValuesDlg : public CDialog {
public:
    enum { IDD = 136 };
    static constexpr int Rows = 50;
    static constexpr const char16_t* AllowedCharacters =
        u"aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890";

    static std::unique_ptr<CFeatureValuesDlg> ForOwner(CWnd* owner);
    explicit CFeatureValuesDlg(CWnd* pParent = nullptr);
    ~CFeatureValuesDlg() override;
    BOOL Create();

    CRichEdit3Ctrl CommentBox;
    CDatatbl Grid;
    CString FeatureName;
    int Category = 0;
    CQM1Doc* Document = nullptr;
    CString Comment;
    CString CommentFonts;
    CString TargetFontName;
    int TargetFontTyping = 0;
    CWnd* Owner = nullptr;
    // After a save: the values as stored ("Singular/S|Plural/P|").
    CString SavedValues;
    // Where the owner reads the outcome as the close message arrives; may
    // be null.
    OpenerResults* Results = nullptr;

    // The code offered for a value name: its own letters first (as typed,
    // then lower, then upper case), else the first free code; empty when all
    // are taken.
    CString SuggestValueCharacter(const CString& name);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnChangeComment();
    afx_msg void OnKillfocusComment();
    afx_msg void OnMsgfilterComment(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnHelpHitTest(WPARAM, LPARAM);
    void OnCellChangedGrid1032(long row, long column);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    CString CellText(long row, long column);
    void SetCellText(long row, long column, const CString& text);
    void FormatLeadingSpaces();
    // Typing at the end of the comment goes on in Arial, or in the target font.
    void SetArialAtEnd();
    void SetTargetFontAtEnd();
    void SetFontAtEnd(const CString& face);
    BOOL m_repairing = FALSE;
};
