#pragma once
// CThingThingRelationshipsDlg: "Thing-Thing Relationships" (template 367),
// where the linguist says how the target language expresses the relations
// between two nouns, as a value of the noun phrase's relationship feature
// (the fourth source feature of noun phrases): for each of the 14 specific
// relationships, with a comment, and for each pair of a possessor and a
// possessum that the ontology lists, the generic genitive's choice.
//
// Modeless for the development view and the rule library (WM_USER+34 to the
// owner, wParam 1 after OK, 2 after Close or Skip); modal for the Generate
// Text scan, which shows "Skip" and reads Skipped.
#include <memory>
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class COpenedWindow;

class CThingThingRelationshipsDlg : public CDialog {
public:
    enum { IDD = 367 };
    static constexpr UINT WM_RELATIONSHIPS_CLOSED = WM_USER + 34;
    static constexpr int IDC_GENERIC = 1983;
    static constexpr int IDC_SPECIFIC = 1984;
    static constexpr int IDC_OTHER_RULES = 1012;
    static constexpr int IDC_POSSESSOR_LABEL = 1136;
    static constexpr int IDC_POSSESSOR_LIST = 1917;
    static constexpr int IDC_LEXICAL_TEXT = 1847;
    static constexpr int IDC_POSSESSUM_GRID = 1918;
    static constexpr int IDC_RELATIONSHIP_GRID = 1919;
    static constexpr int IDC_COMMENT_LABEL = 1135;
    static constexpr int IDC_COMMENT = 1557;
    static constexpr int IDC_COPY_FIRST = 1011;
    static constexpr int IDC_FEATURE_SET = 1010;
    static constexpr int IDC_UPDATE_LIST = 1013;
    static constexpr int IDC_SKIP = 1808;
    static constexpr int Rows = 14;
    // What the modal run gives after Skip.
    static constexpr INT_PTR SkipAnswer = 3;

    explicit CThingThingRelationshipsDlg(CWnd* pParent = nullptr);
    static std::unique_ptr<CThingThingRelationshipsDlg> ForOwner(CWnd* owner);
    ~CThingThingRelationshipsDlg() override;
    BOOL Create();

    CQM1Doc* Document = nullptr;
    CWnd* Owner = nullptr;
    CString Language;
    int Book = 1, Chapter = 1, Verse = 1, SourceTextType = 6;
    int InitialPossessor = -1;
    BOOL ShowSkip = FALSE;
    BOOL Skipped = FALSE;
    CDatatbl PossessumGrid;
    CDatatbl RelationshipGrid;
    CComboBox PossessorList;
    CFont ArialFont;
    CFont SourceFont;
    int PossessorIndex = 0;
    int ViewChoice = -1;
    CRichEdit3Ctrl CommentEdit;
    int CurrentRow = 0;
    CString Comment;
    CString CommentFonts;
    std::vector<CString> RowComments, RowCommentFonts;
    int UnicodeFontType = 0;
    CString TargetFontName;
    BOOL TargetTyping = FALSE;
    BOOL CurrentTextOnly = TRUE;
    BOOL Busy = FALSE;

    void LoadRelationshipTable();
    void FillRelationshipChoices();
    BOOL SaveRelationshipRow();
    void SaveCurrentComment();
    CString GetCommentFontRuns();
    void ApplyCommentFontRuns();
    void HideCommentMarker();
    void TypeInArial();
    void TypeInTargetFont();
    void ShowPossessorControls(BOOL show);
    void FillPossessorList();
    void FillPossessumGrid();
    int FindNounConcept(const CString& stem, const CString& sense);
    // The relationship feature and its values.
    CString RelationshipFeature();
    TCHAR CodeOfName(const CString& name);
    CString NameOfCode(TCHAR code);

    // The grids' events, as the person's edits reach them.
    void OnRelationshipCellChanged(long row, long column);
    void OnRelationshipRowMoved(long row);
    void OnPossessumCellChanged(long row, long column);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnGeneric();
    afx_msg void OnSpecific();
    afx_msg void OnOtherRules();
    afx_msg void OnFeatureSet();
    afx_msg void OnLexicalText();
    afx_msg void OnCopyFirst();
    afx_msg void OnUpdateList();
    afx_msg void OnSkip();
    afx_msg void OnPossessorChange();
    // The possessor list draws the stems in the source font.
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnCommentChange();
    afx_msg void OnCommentKillFocus();
    afx_msg void OnCommentMsgFilter(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnRuleEditorClosed(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void LoadRowComment();
    void Close(int answer);
    // Adds the pair to a possessor's list or gives it the new code.
    static void SetPairCode(CString& list, const CString& key, TCHAR code);
    // The transfer rule editor "Other Relationship Rules" shows, its window
    // made when first needed and destroyed when it closes.
    std::unique_ptr<COpenedWindow> RelationshipRuleEditor;
};
