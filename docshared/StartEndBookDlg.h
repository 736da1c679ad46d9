#pragma once
// CStartEndBookDlg: picks one range of verses, from a start book, chapter and
// verse to an end book, chapter and verse, in one source text, and optionally
// that source text. It opens on the remembered range of the document's
// current source text; the caller sets the document and the options, runs
// DoModal and, on IDOK, reads SourceText, the six range numbers and Entire.
#include <vector>

#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/SourceTextType.h"

class CQM1Doc;

class CStartEndBookDlg : public CDialog {
public:
    enum { IDD = IDD_START_END_BOOK };

    explicit CStartEndBookDlg(CWnd* pParent = nullptr);

    CComboBox SourceTextBox;
    CComboBox EndBookBox;
    CComboBox StartBookBox;
    int StartBookIndex = -1;
    int EndBookIndex = -1;
    CString EndChapterText;
    CString StartChapterText;
    CString StartVerseText;
    CString EndVerseText;
    int SourceTextIndex = -1;
    BOOL Entire = FALSE;

    // The range, the main result.
    int StartBook = 1;
    int EndBook = 1;
    int StartChapter = 1;
    int EndChapter = 1;
    int StartVerse = 1;
    int EndVerse = 1;
    SourceTextType SourceText = VideoSubtitles;

    // Options. Unset, the dialog stores nothing, keeps the document's source
    // text and names the whole source text in the check box.
    BOOL SaveRange = FALSE;
    BOOL ChooseSourceText = FALSE;
    BOOL Ontology = FALSE;

    CQM1Doc* Document = nullptr;
    SourceTextType SourceTextAtOpening = VideoSubtitles;
    BOOL HasHebrewTexts = FALSE;
    BOOL HasBible = FALSE;

    // A number typed into a chapter or verse field, read as _wtoi reads it
    // and held to 1..count (a count below 1 keeps only the lower bound).
    static int BoundedNumber(const CString& text, int count);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelChangeEndBook();
    afx_msg void OnSelChangeStartBook();
    afx_msg void OnSelChangeSourceText();
    afx_msg void OnEntire();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKillFocusEndChapter();
    afx_msg void OnKillFocusEndVerse();
    afx_msg void OnKillFocusStartChapter();
    afx_msg void OnKillFocusStartVerse();
    DECLARE_MESSAGE_MAP()

    void FillBookControls();
    void ChangeSourceText();

private:
    // Book indexes, spin ranges and positions and the fields from the range.
    void ShowRange();
    CSpinButtonCtrl* Spin(int id);
    void SetSpin(int id, int upper, int pos);
    int ChapterCount(int book) const;
    int VerseCount(int book, int chapter) const;
    // The typed number of a field held to its count; the field and its spin
    // show the number when it had to be changed.
    int TypedNumber(CString& text, int spinId, int count);
    // Source-text types in the order of the entries of the combo box.
    std::vector<SourceTextType> m_entryTypes;
};
