#pragma once
// CUnspecifiedCharacter: the modal dialog "Specify what to do with this
// unrecognized character" (template 151). The document opens it (through its
// UnspecifiedCharacterDialog hook) when a word holds a character that an
// alphabet's sorting sequence does not know. The person ignores the
// character, makes it equivalent to a primary character of the table, or
// adds a new primary character through the alphabet dialog; the choice is
// written to the Sorting_Sequence row of that alphabet.
#include <functional>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"

class CQM1Doc;

inline constexpr unsigned IDD_UNSPECIFIED_CHARACTER = 151;
inline constexpr int IDC_UC_WORD_GRID = 1102;
inline constexpr int IDC_UC_CHARACTER_GRID = 1103;
inline constexpr int IDC_UC_IGNORE = 1104;
inline constexpr int IDC_UC_PRIMARY_GRID = 1105;
inline constexpr int IDC_UC_ADD_PRIMARY = 1365;

class CUnspecifiedCharacter : public CDialog {
public:
    enum { IDD = IDD_UNSPECIFIED_CHARACTER };
    explicit CUnspecifiedCharacter(CWnd* pParent = nullptr);
    ~CUnspecifiedCharacter() override;

    CDatatbl CharacterGrid;
    CDatatbl PrimaryGrid;
    CDatatbl WordGrid;
    BOOL IgnoreCharacter = FALSE;
    int SourceTextType = 0;
    CString SortingSequence;
    CString Word;
    CString Character;
    BOOL TargetSide = TRUE;
    BOOL CancelAllowed = TRUE;
    CQM1Doc* Document = nullptr;
    int UnicodeFontType = 0;
    int SelectedRow = -1;
    BOOL PrimaryCharacterAdded = FALSE;
    CFont TargetFont;


    // What the document's hook runs: the dialog for one character; TRUE on OK.
    static BOOL Ask(CQM1Doc& document, int sourceTextType, BOOL targetSide, BOOL cancelAllowed, const CString& word,
        const CString& character);

    void SetPrimaryRowCount();
    // The text the character cell shows ("space", "no character").
    CString CharacterDisplayText() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnIgnoreCharacter();
    afx_msg void OnAddPrimaryCharacter();
    void OnCellEditedGrid1105(short button, long row, long column, long shift, long* cancel);
    void OnDrawCellGrid1102(short kind, long row, long column, long* handled);
    void OnDrawCellGrid1103(short kind, long row, long column, long* handled);
    void OnDrawCellGrid1105(short kind, long row, long column, long* handled);
    // The cells are drawn, not typed into: no grid here opens an entry.
    void OnBeforeEdit(long row, long column, long* cancel);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    // The ignored characters of the stored row: what is written back with a
    // character added (the alphabet in memory may be another side's).
    CString m_storedIgnored;
    void DrawCell(CDatatbl& grid, short kind, long row, long column, const CString& text, COLORREF background,
        long* handled);
    void ClearSelectedRow();
};
