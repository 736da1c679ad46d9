#include "app/MainFrm.h"
#include "import/SourceData/TesselFilesToMDB.h"

#include "app/QM1.h"
#include "app/QM1View.h"
#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"
#include "import/SourceData/TesselFilesToMDB.h"
#include "openers/WindowOpeners.h"
#include "resources/FrameIds.h"
#include "views/Adaptation/ParagraphAnalysis.h"
#include "views/Development/SystemDevelopmentView.h"
#include "views/EditTranslation/EditTranslationView.h"
#include "views/GenerateText/TranslationView.h"
#include "views/LexicalLists/DiagnosticsView.h"
#include "views/Lexicon/TargetView.h"
#include "views/SourceAndTarget/SourceAndTargetView.h"
#include "views/PropositionAnalysis/UtilitiesView.h"
#include "views/SourceText/EditTesselView.h"
#include "views/Quiz/VocabularyQuizzerView.h"

#include <cstdio>

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

namespace {

constexpr UINT WM_HELP_VIDEOS_CLOSED = WM_USER + 43;

constexpr int kStartView = 1;
constexpr int kOntologyView = 2;
constexpr int kLexiconView = 3;
constexpr int kPropositionAnalysisView = 13;
constexpr int kAdaptationView = 22;

// Which view each command shows; the lexicon views also take a category.
struct ViewCommand {
    UINT command;
    int viewId;
    int category;
};
constexpr ViewCommand kViewCommands[] = {
    {ID_CLOSE_VIEW, kStartView, 0},
    {ID_PARAGRAPH_STRUCTURE, kStartView, 0},
    {ID_BOOK_ANALYSIS, kStartView, 0},
    {ID_LEXICON_AND_GRAMMAR_DEVELOPMENT, 11, 0},
    {ID_GENERATE_TEXT, 12, 0},
    {ID_PROPOSITION_ANALYSIS, kPropositionAnalysisView, 0},
    {ID_SELECT_TARGET_LANGUAGE, 14, 0},
    {ID_LEXICAL_LISTS, 15, 0},
    {ID_EDIT_BIBLE, 16, 0},
    {ID_EDIT_DUVU_ZUZODIV_TEXTS, 18, 0},
    {ID_TARGET_TEXT, 19, 0},
    {ID_VOCABULARY_QUIZ, 23, 0},
    {ID_RELATED_LANGUAGE_ADAPTATION, kAdaptationView, 0},
    {ID_ONTOLOGY_NOUNS, kOntologyView, 1},
    {ID_ONTOLOGY_VERBS, kOntologyView, 2},
    {ID_ONTOLOGY_ADJECTIVES, kOntologyView, 3},
    {ID_ONTOLOGY_ADVERBS, kOntologyView, 4},
    {ID_ONTOLOGY_ADPOSITIONS, kOntologyView, 5},
    {ID_ONTOLOGY_CONJUNCTIONS, kOntologyView, 6},
    {ID_ONTOLOGY_PHRASALS, kOntologyView, 7},
    {ID_ONTOLOGY_PARTICLES, kOntologyView, 8},
    {ID_LEXICON_NOUNS, kLexiconView, 1},
    {ID_LEXICON_VERBS, kLexiconView, 2},
    {ID_LEXICON_ADJECTIVES, kLexiconView, 3},
    {ID_LEXICON_ADVERBS, kLexiconView, 4},
    {ID_LEXICON_ADPOSITIONS, kLexiconView, 5},
    {ID_LEXICON_CONJUNCTIONS, kLexiconView, 6},
    {ID_LEXICON_PHRASALS, kLexiconView, 7},
    {ID_LEXICON_PARTICLES, kLexiconView, 8},
};

const ViewCommand* FindViewCommand(UINT commandId)
{
    for (const ViewCommand& c : kViewCommands)
        if (c.command == commandId)
            return &c;
    return nullptr;
}

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

void DebugTrace(const char* text)
{
#ifndef NDEBUG
    std::fputs(text, stderr);
#else
    (void)text;
#endif
}

}  // namespace

// The main views by id. A view not built yet has no class, and the commands
// that show it are greyed; the issue that builds a view names its class here.
CRuntimeClass* CMainFrame::MainViewClass(int viewId)
{
    switch (viewId) {
    case kStartView:
        return RUNTIME_CLASS(CQM1View);
    case 11:
        return RUNTIME_CLASS(CSystemDevelopmentView);
    case 12:
        return RUNTIME_CLASS(CTranslationView);
    case 14:
        return RUNTIME_CLASS(CSelectTargetLanguage);
    case kLexiconView:
        return RUNTIME_CLASS(CTargetView);
    case 15:
        return RUNTIME_CLASS(CDiagnosticsView);
    case kOntologyView:
        return RUNTIME_CLASS(CSourceAndTargetView);
    case 16:
        return RUNTIME_CLASS(CEditTesselView);
    case kAdaptationView:
        return RUNTIME_CLASS(CParagraphAnalysis);
    case kPropositionAnalysisView:
        return RUNTIME_CLASS(CUtilitiesView);
    case 19:
        return RUNTIME_CLASS(CEditTranslationView);
    case 23:
        return RUNTIME_CLASS(CVocabularyQuizzerView);
    case 18:
        return RUNTIME_CLASS(CTesselFilesToMDB);
    default:
        return nullptr;
    }
}

int CMainFrame::ViewOfCommand(UINT commandId)
{
    const ViewCommand* c = FindViewCommand(commandId);
    return c ? c->viewId : 0;
}

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_CLOSE_VIEW, &CMainFrame::OnCloseView)
    ON_COMMAND(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT, &CMainFrame::OnLexiconAndGrammarDevelopment)
    ON_COMMAND(ID_GENERATE_TEXT, &CMainFrame::OnGenerateText)
    ON_COMMAND(ID_PROPOSITION_ANALYSIS, &CMainFrame::OnPropositionAnalysis)
    ON_COMMAND(ID_SELECT_TARGET_LANGUAGE, &CMainFrame::OnSelectTargetLanguage)
    ON_COMMAND(ID_LEXICAL_LISTS, &CMainFrame::OnLexicalLists)
    ON_COMMAND(ID_EDIT_BIBLE, &CMainFrame::OnEditBible)
    ON_COMMAND(ID_EDIT_DUVU_ZUZODIV_TEXTS, &CMainFrame::OnEditDuvuZuzodivTexts)
    ON_COMMAND(ID_TARGET_TEXT, &CMainFrame::OnTargetText)
    ON_COMMAND(ID_VOCABULARY_QUIZ, &CMainFrame::OnVocabularyQuiz)
    ON_COMMAND(ID_RELATED_LANGUAGE_ADAPTATION, &CMainFrame::OnRelatedLanguageAdaptation)
    ON_COMMAND_RANGE(ID_ONTOLOGY_NOUNS, ID_ONTOLOGY_CONJUNCTIONS, &CMainFrame::OnOntologyCategory)
    ON_COMMAND_RANGE(ID_ONTOLOGY_PHRASALS, ID_ONTOLOGY_PHRASALS, &CMainFrame::OnOntologyCategory)
    ON_COMMAND_RANGE(ID_ONTOLOGY_PARTICLES, ID_ONTOLOGY_PARTICLES, &CMainFrame::OnOntologyCategory)
    ON_COMMAND_RANGE(ID_LEXICON_NOUNS, ID_LEXICON_PHRASALS, &CMainFrame::OnLexiconCategory)
    ON_COMMAND_RANGE(ID_LEXICON_PARTICLES, ID_LEXICON_PARTICLES, &CMainFrame::OnLexiconCategory)
    ON_COMMAND_RANGE(ID_PARAGRAPH_STRUCTURE, ID_BOOK_ANALYSIS, &CMainFrame::OnDisabledSection)
    ON_COMMAND(ID_APP_ABOUT, &CMainFrame::OnAppAbout)
    ON_COMMAND(ID_HELP_VIDEOS, &CMainFrame::OnHelpVideos)
    ON_MESSAGE(WM_HELP_VIDEOS_CLOSED, &CMainFrame::OnHelpVideosClosed)
    // The commands of views not built yet are greyed; commands of others
    // in the range (the document's) keep the default: enabled when handled.
    ON_UPDATE_COMMAND_UI_RANGE(ID_CLOSE_VIEW, ID_RELATED_LANGUAGE_ADAPTATION, &CMainFrame::OnUpdateViewCommand)
    ON_UPDATE_COMMAND_UI(ID_APP_ABOUT, &CMainFrame::OnUpdateAbout)
    ON_UPDATE_COMMAND_UI(ID_HELP_VIDEOS, &CMainFrame::OnUpdateHelpVideos)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) { return CFrameWnd::PreCreateWindow(cs); }

CRuntimeClass* CMainFrame::GetViewClass(int viewId) const { return MainViewClass(viewId); }

CQM1Doc* CMainFrame::GetQM1Document() { return dynamic_cast<CQM1Doc*>(GetActiveDocument()); }

int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!ToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !ToolBar.LoadToolBar(IDR_MAINFRAME)) {
        DebugTrace("Failed to create toolbar\n");
        return -1;
    }
    if (!StatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !StatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)))) {
        DebugTrace("Failed to create status bar\n");
        return -1;
    }
    ToolBar.SetBarStyle(ToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    ToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&ToolBar);
    ViewId = -1;
    // Export mode: the document has written its files; the program ends.
    if (auto* app = dynamic_cast<CQM1App*>(AfxGetApp()); app && app->CommandLine.IsExportLexicalForms())
        PostMessage(WM_CLOSE);
    return 0;
}

void CMainFrame::NoteViewInDocument()
{
    if (CQM1Doc* doc = GetQM1Document())
        doc->CurrentViewId = ViewId;
}

CView* CMainFrame::ReplaceView(int viewId)
{
    CRuntimeClass* viewClass = GetViewClass(viewId);
    if (!viewClass)
        return nullptr;
    if (!LeaveView())
        return nullptr;
    // The view shown always carries the id of the first pane, so no child
    // has the new view's id: a fresh view is built every time, also for
    // the view already shown.
    CView* oldView = GetActiveView();
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    context.m_pCurrentDoc = oldView ? oldView->GetDocument() : nullptr;
    auto* newView = dynamic_cast<CView*>(viewClass->CreateObject());
    if (!newView)
        return nullptr;
    CRect client;
    GetClientRect(&client);
    if (!newView->Create(nullptr, nullptr, WS_CHILD, client, this, static_cast<UINT>(viewId), &context))
        return nullptr;  // a view whose window failed has deleted itself
    newView->OnInitialUpdate();
    ViewId = viewId;

    SetActiveView(newView);
    newView->ShowWindow(SW_SHOW);
    // The document sets its current view up again after an audience change:
    // a view that goes must not stay there when the new one did not take
    // its place.
    if (CQM1Doc* doc = GetQM1Document(); doc && oldView && doc->CurrentView == oldView)
        doc->CurrentView = nullptr;
    if (oldView)
        oldView->DestroyWindow();
    newView->SetDlgCtrlID(static_cast<int>(AFX_IDW_PANE_FIRST));
    RecalcLayout();
    return newView;
}

BOOL CMainFrame::ConfirmLeavingView()
{
    CView* view = GetActiveView();
    auto* owner = dynamic_cast<CModelessWindowsOwner*>(view);
    if (owner && !owner->ConfirmLeaving())
        return FALSE;
    auto* leaving = dynamic_cast<CPropositionAnalysisLeaving*>(view);
    return !leaving || leaving->ConfirmLeavingVerse();
}

void CMainFrame::OnClose()
{
    // The view's open editors go with the program: an edited rule is asked
    // about first.
    if (!ConfirmLeavingView())
        return;
    CFrameWnd::OnClose();
}

void CMainFrame::SwitchToView(int viewId)
{
    if (!GetViewClass(viewId))
        return;
    NoteViewInDocument();
    if (!ReplaceView(viewId))
        return;
    NoteViewInDocument();
}

BOOL CMainFrame::LeaveView()
{
    // A verse that could not be saved keeps the view, with its edits. The
    // lexicon and adaptation views are reached this way too: leaving
    // Proposition Analysis for them without the question would lose the
    // edited verse, and without the reload they would show the data the
    // analysis view kept in memory.
    if (!ConfirmLeavingView())
        return FALSE;
    if (ViewId == kPropositionAnalysisView)
        if (auto* leaving = dynamic_cast<CPropositionAnalysisLeaving*>(GetActiveView()))
            leaving->ReloadProject();
    return TRUE;
}

void CMainFrame::ShowOntologyView(int category)
{
    if (!GetViewClass(kOntologyView))
        return;
    CView* shown = ReplaceView(kOntologyView);
    if (!shown)
        return;
    if (auto* view = dynamic_cast<CSourceAndTargetView*>(shown)) {
        view->FillConceptsGrid(category);
        view->FillStemsGrid(category);
        view->UpdateConceptSubsetsButton(category);
        // The initial update filled the letters while no category was set.
        if (category == 3)
            view->FillAlphabetCombo();
    }
    ViewId = kOntologyView;
    NoteViewInDocument();
}

void CMainFrame::ShowLexiconView(int category)
{
    if (!GetViewClass(kLexiconView))
        return;
    auto* view = dynamic_cast<CTargetView*>(ReplaceView(kLexiconView));
    if (!view)
        return;
    view->FillGrid(category);
    ViewId = kLexiconView;
    NoteViewInDocument();
}

void CMainFrame::ShowAdaptationView()
{
    if (!GetViewClass(kAdaptationView))
        return;
    if (!ReplaceView(kAdaptationView))
        return;
    ViewId = kAdaptationView;
    NoteViewInDocument();
}

void CMainFrame::OnCloseView()
{
    SwitchToView(kStartView);
    if (CQM1Doc* doc = GetQM1Document())
        doc->CurrentHelpTopic = 0;
}

void CMainFrame::OnLexiconAndGrammarDevelopment() { SwitchToView(11); }
void CMainFrame::OnGenerateText() { SwitchToView(12); }
void CMainFrame::OnPropositionAnalysis() { SwitchToView(kPropositionAnalysisView); }
void CMainFrame::OnSelectTargetLanguage() { SwitchToView(14); }
void CMainFrame::OnLexicalLists() { SwitchToView(15); }
void CMainFrame::OnEditBible() { SwitchToView(16); }
void CMainFrame::OnEditDuvuZuzodivTexts() { SwitchToView(18); }
void CMainFrame::OnTargetText() { SwitchToView(19); }
void CMainFrame::OnVocabularyQuiz() { SwitchToView(23); }
void CMainFrame::OnRelatedLanguageAdaptation() { ShowAdaptationView(); }

void CMainFrame::OnOntologyCategory(UINT commandId)
{
    if (const ViewCommand* c = FindViewCommand(commandId))
        ShowOntologyView(c->category);
}

void CMainFrame::OnLexiconCategory(UINT commandId)
{
    if (const ViewCommand* c = FindViewCommand(commandId))
        ShowLexiconView(c->category);
}

void CMainFrame::OnDisabledSection(UINT)
{
    AfxMessageBox(u"This section is temporarily disabled.");
    OnCloseView();
}

void CMainFrame::OnAppAbout()
{
    OpenerInputs in;
    in.doc = GetQM1Document();
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::About, in, out, this);
}

void CMainFrame::OnUpdateAbout(CCmdUI* pCmdUI) { pCmdUI->Enable(CWindowOpeners::IsRegistered(OpenerWindow::About)); }

// One Help Videos window at a time. The window sets the help topic to its
// own, so the topic is kept for its closing.
void CMainFrame::OnHelpVideos()
{
    if (HelpVideosWindow && HelpVideosWindow->HasWindow())
        return;
    CQM1Doc* doc = GetQM1Document();
    if (doc)
        SavedHelpTopic = doc->CurrentHelpTopic;
    CWindowOpeners::Show(OpenerWindow::HelpVideos, HelpVideosWindow, this, [doc](OpenerInputs& in) { in.doc = doc; });
}

LRESULT CMainFrame::OnHelpVideosClosed(WPARAM, LPARAM)
{
    if (HelpVideosWindow)
        HelpVideosWindow->DestroyWindow();
    if (CQM1Doc* doc = GetQM1Document())
        doc->CurrentHelpTopic = SavedHelpTopic;
    return 0;
}

void CMainFrame::OnUpdateHelpVideos(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CWindowOpeners::IsRegistered(OpenerWindow::HelpVideos));
}

void CMainFrame::OnUpdateViewCommand(CCmdUI* pCmdUI)
{
    // The sections that only say they are disabled stay greyed, as their
    // menu draws them.
    if (pCmdUI->m_nID >= ID_PARAGRAPH_STRUCTURE && pCmdUI->m_nID <= ID_BOOK_ANALYSIS) {
        pCmdUI->Enable(FALSE);
        return;
    }
    if (const int viewId = ViewOfCommand(pCmdUI->m_nID))
        pCmdUI->Enable(GetViewClass(viewId) != nullptr);
}

