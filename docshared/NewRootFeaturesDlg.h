#pragma once
// CNewRootFeaturesDlg: settles one target lexicon entry of a category. Mode 1
// shows one grid column per target feature whose cell offers the feature's
// values; OK stores the entry's feature string (or, with no entry, leaves it
// in Features for the caller). Mode 2 shows one column per lexical form with
// the form the rules generate; the person may type a form of their own or
// clear one to go back to the generated form, and each change is written to
// the entry at once.
#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

#include <functional>

class CQM1Doc;

class CNewRootFeaturesDlg : public CDialog {
public:
    enum { IDD = IDD_NEW_ROOT_FEATURES };

    explicit CNewRootFeaturesDlg(CWnd* pParent = nullptr);

    CQM1Doc* Document = nullptr;
    int Category = 1;
    int Mode = 1;
    int Entry = -1;
    // The stem, optionally followed by "^" and the constituents; the dialog
    // keeps the stem alone here and the rest in Constituents.
    CString Stem;
    CString Constituents;
    CString FontName;
    // One value letter per feature position.
    CString Features;
    CString Gloss;
    BOOL PreviousWord = FALSE;
    BOOL ShowGloss = FALSE;
    BOOL ShowTags = FALSE;
    BOOL ValuePending = FALSE;
    int PendingColumn = 0;
    BOOL TipShown = FALSE;

    CDatatbl Grid;
    CRichEdit3Ctrl StemBox;
    CRichEdit3Ctrl FeatureTip;


    // The heading whose tip was shown last (grid pixels), kept across openings.
    struct HeadingRect {
        float left, top, right, bottom;
    };
    static inline HeadingRect TipHeading{};

    // Segment n + 1 of the entry's stem text: lexical form c + 1 of column c
    // is GetFormText(c + 1).
    CString GetFormText(int n);
    // A stored form without its display markers: "+" dropped, "$" as two
    // blanks, "[...]" dropped.
    static CString GetDisplayForm(CString form);
    // Wraps "comment|run list" at 700 pixels; gives "wrapped|runs" and its size.
    CString WrapTipText(CString tipText, int& width, int& height);
    // Run positions ("s,e,...") above `length` move 2 on, past a CR LF.
    static CString ShiftRunPositions(int length, CString runList);
    void HideFeatureTip();
    void RegenerateForms();
    void SetForm(int column, CString text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnEditFeatures();
    afx_msg void OnShowTags();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    void OnGridChanged(long row, long column);
    void OnGridEditing(long row, long column);
    void OnGridMouseMove(short button, short shift, long x, long y);
    void OnGridClick(short button, long row, long column, long shift, long* cancel);
    void OnGridButtonDown(short button, long row, long column, long shift, long* cancel);
    void OnGridDraw(short part, long row, long column, long* handled);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    int FormCount() const;
    CString EntryStemText() const;
    void WriteEntryStemText(const CString& text);
    CString CellText(long column) const;
    void SetCellText(long column, const CString& text);
    // Shows a stored form in its cell: typed ones on white without "&".
    void ShowForm(long column, const CString& stored);
    void EditForm(long column);
    void ChangeForm(long column, CString answer);
    void ShowFeatureTip(long column, float left, float top, float right, float bottom);
    COLORREF GridBackground() const;
};
