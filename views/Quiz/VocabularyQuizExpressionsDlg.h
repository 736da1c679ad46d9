#pragma once
// CVocabularyQuizExpressionsDlg: "Vocabulary Expressions" (template 282),
// the entries of one quiz topic with their target text, gloss, the three
// quiz marks and the degrees of difficulty. Marks and difficulties are
// stored as they change; for the entered expressions (topic 16) it adds,
// edits, deletes and sorts expressions and copies one into the lexicon.
// Rows show the stored entries in `RowEntries` order: sorting changes only
// that order, and every action on a row acts on the entry it shows.
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "views/Quiz/QuizShared.h"

class CQM1Doc;

inline constexpr UINT IDD_VOCABULARY_EXPRESSIONS = 282;
inline constexpr int IDC_QUIZ_NEW_EXPRESSION = 1599;
inline constexpr int IDC_QUIZ_EXPRESSIONS_GRID = 1600;
inline constexpr int IDC_QUIZ_SORT_ENTERED = 1618;
inline constexpr int IDC_QUIZ_SORT_TARGET = 1619;
inline constexpr int IDC_QUIZ_SORT_GLOSS = 1620;
inline constexpr int IDC_QUIZ_COPY_TO_CATEGORY = 1628;
inline constexpr int IDC_QUIZ_GLOSS_TO_TARGET_LEVEL = 1916;
inline constexpr int IDC_QUIZ_AUDIO_LEVEL = 1918;
inline constexpr int IDC_QUIZ_TARGET_TO_GLOSS_LEVEL = 1917;
inline constexpr int IDC_QUIZ_GLOSS_TO_TARGET_COUNT = 1893;
inline constexpr int IDC_QUIZ_AUDIO_COUNT = 1894;
inline constexpr int IDC_QUIZ_TARGET_TO_GLOSS_COUNT = 1895;

class CVocabularyQuizExpressionsDlg : public CDialog {
public:
    explicit CVocabularyQuizExpressionsDlg(CWnd* parent = nullptr);

    CDatatbl Grid;
    int SortOrder = -1;
    CComboBox GlossToTargetLevels;
    int GlossToTargetLevel = 0;
    CComboBox TargetToGlossLevels;
    int TargetToGlossLevel = 0;
    int Topic = 0;
    CQM1Doc* Document = nullptr;
    int ChosenRow = -1;  // the display row last acted on
    // Glosses are drawn in Arial 10 point, target texts in the project's font.
    CFont ArialFont, TargetFont;
    // The stored entry each display row shows.
    std::vector<int> RowEntries;

    void FillGrid();
    // The target (which 1) or gloss (which 2) of a stored entry.
    CString GetCellText(int entry, int which);
    void SetDifficultyColumnsVisible(BOOL visible);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnNewExpression();
    afx_msg void OnSortEnteredOrder();
    afx_msg void OnSortByTarget();
    afx_msg void OnSortByGloss();
    afx_msg void OnCopyToCategory();
    afx_msg void OnSelchangeGlossToTargetLevel();
    afx_msg void OnSelchangeTargetToGlossLevel();
    void OnEditExpression(short button, long row, long column, long shift, long* cancel);
    void OnDeleteExpression(short* keyCode, short shift);
    void OnToggleQuizMark(short button, long row, long column, long shift, long* cancel);
    void OnDifficultyChanged(long row, long column);
    void OnBeforeEdit(long row, long column, long* cancel);
    void OnDrawCellGrid(short part, long row, long column, long* handled);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    int EntryCount();
    int EntryOfRow(long row) const;
    void SelectByLevel(int level, int markKind, int countControl);
    void Sort(int order);
};

void RegisterVocabularyQuizExpressionsTemplate();
