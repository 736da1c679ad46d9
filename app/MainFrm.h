#pragma once
// The program's main window: the main menu, the tool bar and the status bar
// around one main view, which a menu command replaces by a fresh view of
// another kind. The frame records the id of the view shown and copies it
// into the document.
#include <memory>

#include "platform/ui.h"
#include "document/PropositionAnalysisLeaving.h"

class COpenedWindow;
class CQM1Doc;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    ~CMainFrame() override;

    // The view now shown; -1 after creation, before the first switch.
    int ViewId = -1;
    // The Help Videos window, kept from its first opening until the frame
    // goes; its window exists from the command until it closes.
    std::unique_ptr<COpenedWindow> HelpVideosWindow;
    // The document's help topic when the Help Videos window was opened.
    int SavedHelpTopic = 0;
    CToolBar ToolBar;
    CStatusBar StatusBar;

    // The class of the main view with this id, or nullptr while that view is
    // not built yet (its commands are then greyed).
    static CRuntimeClass* MainViewClass(int viewId);
    // The view a main-menu or tool bar command shows (0 for other commands).
    static int ViewOfCommand(UINT commandId);

    // The general switch, for the views 1, 11 to 16, 18, 19 and 23.
    void SwitchToView(int viewId);
    // The source-and-target lexicon (2), the target lexicon (3) of a
    // category 1 to 8, and Related Language Adaptation (22).
    void ShowOntologyView(int category);
    void ShowLexiconView(int category);
    void ShowAdaptationView();
    // The document's view id becomes the frame's.
    void NoteViewInDocument();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    CMainFrame();
    CQM1Doc* GetQM1Document();
    // The class this frame builds for a view id: MainViewClass.
    virtual CRuntimeClass* GetViewClass(int viewId) const;
    // Steps shared by every switch: a fresh view of the class of viewId in
    // place of the active one. nullptr (nothing changed) when that view is
    // not built or cannot be made.
    CView* ReplaceView(int viewId);

    // The active view's open editors and Proposition Analysis's unsaved verse
    // asked about before the view goes, also at the program's end (a view
    // that keeps neither goes at once): FALSE keeps it.
    BOOL ConfirmLeavingView();
    // Leaving the shown view for another: ConfirmLeavingView, then, from
    // Proposition Analysis, the user's own project reloaded. FALSE keeps the
    // view.
    BOOL LeaveView();

    afx_msg int OnCreate(CREATESTRUCT* lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnCloseView();
    afx_msg void OnLexiconAndGrammarDevelopment();
    afx_msg void OnGenerateText();
    afx_msg void OnPropositionAnalysis();
    afx_msg void OnSelectTargetLanguage();
    afx_msg void OnLexicalLists();
    afx_msg void OnEditBible();
    afx_msg void OnEditDuvuZuzodivTexts();
    afx_msg void OnTargetText();
    afx_msg void OnVocabularyQuiz();
    afx_msg void OnRelatedLanguageAdaptation();
    afx_msg void OnOntologyCategory(UINT commandId);
    afx_msg void OnLexiconCategory(UINT commandId);
    afx_msg void OnDisabledSection(UINT commandId);
    afx_msg void OnAppAbout();
    afx_msg void OnUpdateAbout(CCmdUI* pCmdUI);
    afx_msg void OnHelpVideos();
    afx_msg LRESULT OnHelpVideosClosed(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateHelpVideos(CCmdUI* pCmdUI);
    afx_msg void OnUpdateViewCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
