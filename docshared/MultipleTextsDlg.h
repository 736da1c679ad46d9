#pragma once
// CMultipleTextsDlg: edits an ordered list of passages, each a range of
// verses of one source text, stored as one passage list of the project (or of
// the ontology database). The mode is the kind of list:
//   1 the passages to generate, 2 the problem texts (both with an audience
//   per passage), 3 the passages to search (the current source family's
//   part), 4 the passages of the ontology database to analyse.
// A passage is entered in a one-row grid of choices, typed into the quick
// entry ("John 7:3, 7:5, 7:7-10"), or loaded back from the list by a double
// click for editing. OK stores the list; Cancel stores nothing.
//
// Modal (the search and analysis screens): built with a parent (or none),
// mode and document set, DoModal; on IDOK the caller reads the list with
// CQM1Doc::GetPassageList(mode). Modeless (the two text views): built with
// the owner view once, mode and document set before each Create(); OK and
// Cancel post WM_USER+18 (wParam 1 or 2) to the view, which destroys the
// window.
//
// The stored text: one entry per list row, each ended by "|", of "^"-joined
// numbers: source-text type, start book, chapter, verse, end book, chapter,
// verse, 1 for the first included row of its source text (else 2), the
// include flag 1 or 0 and, in modes 1 and 2, the audience.
#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

#include <memory>

class CQM1Doc;

class CMultipleTextsDlg : public CDialog {
public:
    enum { IDD = IDD_MULTIPLE_TEXTS };
    // Posted to the owner view when the modeless form closes.
    static constexpr UINT WM_PASSAGES_CLOSED = WM_USER + 18;

    // Modeless, for a view that keeps the dialog for its whole life.
    explicit CMultipleTextsDlg(CFormView* owner);
    // Modal.
    explicit CMultipleTextsDlg(CWnd* pParent = nullptr);
    ~CMultipleTextsDlg() override;

    using CDialog::Create;
    // The modeless window, child of the main window.
    BOOL Create();

    CListCtrl PassageList;
    CDatatbl EntryGrid;
    int Mode = 1;
    CQM1Doc* Document = nullptr;
    int ChangedItem = -1;
    int EditedItem = -1;
    int DropTarget = -1;
    BOOL HasHebrewTexts = FALSE;
    BOOL HasBible = FALSE;
    BOOL QuickEntryUsed = FALSE;
    BOOL ShowAudience = FALSE;
    CFormView* OwnerView = nullptr;
    BOOL Dragging = FALSE;
    CRichEdit3Ctrl QuickEntry;

    // Quick entry: turns typed references into passage lines ("John 7:3 -
    // John 7:3") and the matching source-text names, CR LF between lines.
    // On any fault one message shows, both outputs stay empty and the typed
    // text goes back into the field without its trailing line break.
    void CheckPassage(CString text, CString& sourceTexts, CString& passages);
    BOOL CheckChapter(const CString& item, const CString& chapter, int book, int type);
    BOOL CheckVerse(const CString& item, const CString& verse, const CString& chapter, int book, int type);
    // The first digit at index 2 or later (a book name may start "1 "); -1.
    static int FindChapterStart(const CString& text);
    // The source text (4, 7 or 6, tried in that order) and book number of a
    // typed book name; -1 when unknown.
    int GetQuickEntrySourceTextType(const CString& name) const;
    static int GetQuickEntryBookNumber(int type, const CString& name);

    // Makes `newType` the document's current source text; a change of source
    // family reloads the source lexicons, the alphabet and the mappings.
    static void ChangeSourceText(CQM1Doc* doc, int oldType, int newType);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnInsertInList();
    afx_msg void OnItemChangedList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblClkList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeyDownList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBeginDragList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDeleteAll();
    afx_msg void OnChangeQuickEntry();
    void OnCellChangedGrid1444(long row, long column);
    void OnCellClickGrid1444(short button, long row, long column, long shift, long* cancel);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

    void ResetEntryRow();
    void FillBookChoices(int type);
    void FillChapterChoices(int type, int book, BOOL start);
    void FillVerseChoices(int type, int book, int chapter, BOOL start);
    void LoadPassageList();
    // The passage list text of the list's rows.
    CString BuildPassageList() const;

private:
    CString Cell(long column) const;
    void SetCell(long column, const CString& value);
    void SetChoices(long column, const CString& choices);
    // The source-text names offered in the grid's first column.
    CString SourceTextChoices() const;
    // Writes one list row; -1 or past the end appends.
    void PutItem(int item, const CString& sourceText, const CString& passage, const CString& include,
        const CString& audience);
    // Changes of the quick entry made by the dialog itself are not typing.
    BOOL m_settingQuickEntry = FALSE;
    std::unique_ptr<CImageList> m_dragImage;
};
