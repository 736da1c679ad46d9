#pragma once
// CReferenceDlg: "Enter a Reference", a source text, a book, a chapter and a
// verse, each kept within the counts of CReferenceUtils. The caller sets the
// reference, the document and whether the source text may change, runs
// DoModal and, on IDOK, reads the reference back. OK with another source text
// than the opening one makes it the project's current source text.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CQM1Doc;

class CReferenceDlg : public CDialog {
public:
    enum { IDD = IDD_REFERENCE };

    explicit CReferenceDlg(CWnd* pParent = nullptr);

    // Bound to the controls.
    int BookIndex = -1;
    CString ChapterText;
    CString VerseText;
    int SourceIndex = -1;

    // In and out.
    int Book = 1;
    int Chapter = 1;
    int Verse = 1;
    int SourceTextType = 4;

    // In.
    BOOL MayChangeSourceText = FALSE;
    CQM1Doc* Document = nullptr;

    int OpeningSourceTextType = 4;
    // The Hebrew and Greek texts (types 0-2) are never offered.
    BOOL OfferHebrewAndGreek = FALSE;
    BOOL HasBible = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelchangeSourceText();
    afx_msg void OnSelchangeBook();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKillfocusChapter();
    afx_msg void OnKillfocusVerse();
    DECLARE_MESSAGE_MAP()

private:
    // Fills the book list and both up-down controls for Book:Chapter:Verse.
    void FillForReference();
    // Gives an up-down control the range 1..count and a position, and shows
    // the position in its edit; the control works only for more than one.
    void SetSpin(int spinId, int editId, CString& text, int count, int position);
    // The type at a position of the source-text list, and back.
    int TypeOfListPosition(int position) const;
    int ListPositionOfType(int type) const;
    // Makes the project's source text the type the dialog ends with.
    void SwitchSourceText(int type);
};
