#pragma once
// CWordFeaturesDlg: "Features", the one dialog in which a person states the
// feature values a word, a phrase or a clause must have (or must not have).
// The grid holds two columns per feature: a narrow mark column ("1" chosen,
// "0" not; a red mark is an exclusion) and the value column headed by the
// feature's name. The caller sets Document, Mode, Category, FeatureText and
// the flags its mode needs, runs DoModal and on IDOK reads FeatureText (and
// ItemName, CommentText, Category, DeleteCharacter, WordBoundary as its mode
// gives them).
//
// A level string is, per feature column, the letters of the chosen values
// ("!" before an excluded one) and ","; levels travel as word "^" phrase "^"
// clause, a phrase with its head word as head "*" phrase.
//
// The members are defined by role:
//   WordFeaturesDlg.cpp          opening, the split by mode, OK, the buttons
//   WordFeaturesDlg_Grid.cpp     filling the grid, reading it, clicks, widths
//   WordFeaturesDlg_Levels.cpp   the level buttons and the constituent list
//   WordFeaturesDlg_Help.cpp     hover help over the grid
//   WordFeaturesDlg_Comment.cpp  the comment box and its target-font runs
#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

#include <functional>
#include <vector>

class CQM1Doc;

class CWordFeaturesDlg : public CDialog {
public:
    enum { IDD = IDD_WORD_FEATURES };
    // The most feature columns one level shows.
    static constexpr int MaxFeatureColumns = 100;

    explicit CWordFeaturesDlg(CWnd* pParent = nullptr);

    // The Feature Set button opens the "Edit Feature Set" window (mode 22:
    // the Phonetic Features window, its mode 1) through the opener table.

    // --- Set by the caller ---------------------------------------------------
    int Category = 0;
    int Mode = 0;
    CString FeatureText;
    CString CommentText;  // modes 4, 13, 14, 15: comment "%" FontRuns
    CString ItemName;     // "-1": no name box (modes 16, 17, 18, 25)
    CQM1Doc* Document = nullptr;
    BOOL OfferSourceNotAvailable = FALSE;
    BOOL OfferAlpha = FALSE;
    BOOL ShowFeatureSet = FALSE;
    BOOL ShowDeleteCharacter = FALSE;
    BOOL ShowWordBoundary = FALSE;
    BOOL AllowSeveralValues = FALSE;
    BOOL AddSourceTextColumn = FALSE;
    // --- Read back -----------------------------------------------------------
    BOOL DeleteCharacter = FALSE;
    BOOL WordBoundary = FALSE;

    // --- Working state ---------------------------------------------------------
    int ShownCategory = 0;
    CString WordPart;
    CString PhrasePart;
    CString ClausePart;
    // Per column pair: the shown values ("name/letter|" each) and the letters
    // of the feature's delivered values.
    CStringArray ValueLists;
    CStringArray BaseLetters;
    int SelectedEntry = -1;  // the constituent list's selection

    CDatatbl Grid;
    CRichEdit3Ctrl Comment;
    CRichEdit3Ctrl HelpPopup;
    CComboBox ConstituentList;

    // --- The grid ---------------------------------------------------------------
    void FillGrid(int category);
    CString ReadChoices();
    CString GetFeatureField(int index) const;
    void ClearPlainChoices(long column);
    void ClearExclusions(long column);
    // --- The constituent list (mode 4) ------------------------------------------
    void FillConstituentList();
    void AddInsertedWordLabels(int category);
    void ShowComment(bool show);
    // --- Hover help -------------------------------------------------------------
    CString GetValueExample(int feature, int value);
    // "text|runs" in, the text broken into lines of at most 700 pixels out,
    // "|" and its runs moved past the inserted line breaks.
    CString WrapPopupText(const CString& textAndRuns, int& width, int& height);
    static CString ShiftRunPositions(const CString& runs, int position);
    static int CountLineBreaks(const CString& text, int position);
    void HidePopup();
    BOOL IsPopupShown() const { return PopupShown; }
    // What the pointer over a grid point (client pixels) shows.
    void ShowHelpAt(long x, long y);
    // --- The comment box ---------------------------------------------------------
    CString GetCommentFontRuns();
    void ApplyTargetFont(long start, long end);
    void SetTypingFontArial();
    void SetTypingFontTarget();
    void ResetCommentLead();
    BOOL IsTypingTarget() const { return TypingTarget; }
    // The given comment's runs, once (the first paint, or OK before it).
    void ApplyCommentRuns();

    // The kind of a column pair, as FillGrid laid it out.
    enum class ColumnKind { Source, Target, Phonetic, Copied, SourceText };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnWord();
    afx_msg void OnPhrase();
    afx_msg void OnClause();
    afx_msg void OnHeadWordTop();
    afx_msg void OnPhraseTop();
    afx_msg void OnSelchangeConstituent();
    afx_msg void OnFeatureSet();
    afx_msg void OnCheckBoxes();
    afx_msg void OnCommentChange();
    afx_msg void OnCommentKillFocus();
    afx_msg void OnCommentFilter(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    void OnGridClick(short button, long row, long column, long shift, long* cancel);
    void OnGridRightClick(short button, long row, long column, long shift, long* cancel);
    void OnGridBeforeEdit(long row, long column, long* cancel);
    void OnGridMouseMove(short button, short shift, long x, long y);
    void OnGridColumnWidth(long column);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    struct PairInfo {
        ColumnKind kind = ColumnKind::Source;
        int category = 0;  // whose feature it is
        int feature = 0;   // its number on its side, from 1
        BOOL target = FALSE;
        BOOL hidden = FALSE;
        int copy = 0;       // a copied feature's number among the category's copies
        int ruleWidth = 0;  // the width its rule stores for a copy
        CString name;       // the feature's own name
        CString heading;
    };
    // S, T and C of a category in this mode, as FillGrid counts them.
    void CountColumns(int category, int& s, int& t, int& c);
    PairInfo DescribePair(int category, int i, int s, int t);
    void LayOutByMode();
    void SetPressed(int id, BOOL pressed);
    void ShowControl(int id, bool show);
    CString CellText(long row, long column) const;
    void SetMark(long row, long column, const CString& mark, COLORREF colour);
    // The shown level's choices into its part.
    void SaveShownLevel();
    void ScrollHome();
    bool NameHasSeparator(const CString& text, LPCTSTR what);
    bool AskForName();  // TRUE: the person wants to enter it now
    CString CommentWithRuns();
    // A character format of a face (and a size in twips unless 0), not bold.
    static CHARFORMAT2 FaceFormat(const CString& face, long twips);

    std::vector<PairInfo> Pairs;
    bool Filling = false;
    bool PopupShown = false;
    float LastLeft = 0, LastTop = 0, LastRight = 0, LastBottom = 0;
    int ExampleCategory = -1;
    int ExampleFeature = -1;
    CString ExampleText;
    CString TargetFontName;
    int UnicodeFontType = 0;
    bool TypingTarget = false;
    CString CommentRuns;
    bool RunsPending = true;
    bool ResettingComment = false;
};
