#pragma once
// CReferenceDlg: "Enter a Reference", a source text, a book, a chapter and a
// verse, each kept within the counts of CReferenceUtils. The caller sets the
// reference, the document and whether the source text may change, runs
// DoModal and, on IDOK, reads the reference back. OK with another source text
// than the opening one makes it the project's current source text.
#include <functional>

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

    // What the dialog asks of the project, set at start-up (tests set them
    // too). ReadDevelopmentReference gives the saved development verse of a
    // source-text type; SwitchProjectSourceText makes a type the project's
    // source text, reloading the source lexicons, the alphabet and the
    // concept-to-stem mappings when the source language changes. Unset, a
    // new source text starts at 1:1:1 and the project is left as it is.
    static inline std::function<void(CQM1Doc&, int type, int& book, int& chapter, int& verse)>
        ReadDevelopmentReference;
    static inline std::function<void(CQM1Doc&, int type, BOOL sourceLanguageChanged)> SwitchProjectSourceText;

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
