#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"
#include "shared/MultipleTextsDlg.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/TranslationSetupDlg.h"

IMPLEMENT_DYNCREATE(CTranslationView, CFormView)

BEGIN_MESSAGE_MAP(CTranslationView, CFormView)
    ON_BN_CLICKED(IDC_TV_TEXT, &CTranslationView::OnText)
    ON_BN_CLICKED(IDC_TV_GENERATE, &CTranslationView::OnGenerate)
    ON_BN_CLICKED(IDC_TV_SETUP, &CTranslationView::OnSetup)
    ON_BN_CLICKED(IDC_TV_EDIT_GRAMMAR, &CTranslationView::OnEditGrammar)
    ON_BN_CLICKED(IDC_TV_CANCEL, &CTranslationView::OnCancelGeneration)
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_BN_CLICKED(IDC_TV_SCAN, &CTranslationView::OnScanForUnlinkedConcepts)
    ON_BN_CLICKED(IDC_TV_ANALYSIS_NOTES, &CTranslationView::OnAnalysisNotes)
    ON_BN_CLICKED(IDC_TV_TRANSLATION_NOTES, &CTranslationView::OnTranslationNotes)
    ON_BN_CLICKED(IDC_TV_LOAD_DIFFERENCES, &CTranslationView::OnLoadVersesWithDifferences)
    ON_BN_CLICKED(IDC_TV_LOAD_RESIDUE, &CTranslationView::OnLoadResidueVerses)
    ON_BN_CLICKED(IDC_TV_MULTIPLE_TEXTS, &CTranslationView::OnMultipleTexts)
    ON_BN_CLICKED(IDC_TV_PROBLEM_TEXTS, &CTranslationView::OnProblemTexts)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_ADD_ALL_TO_PROBLEM_TEXTS, &CTranslationView::OnAddAllToProblemTexts)
    ON_COMMAND(ID_CLEAR_PROBLEM_TEXTS, &CTranslationView::OnClearProblemTexts)
    ON_COMMAND(ID_REPLACE_PROBLEM_TEXTS, &CTranslationView::OnReplaceProblemTexts)
    ON_COMMAND(ID_ADD_TO_PROBLEM_TEXTS, &CTranslationView::OnAddToProblemTexts)
    ON_COMMAND(ID_REPLACE_SAVED_TEXT_FOR_ALL, &CTranslationView::OnReplaceSavedTextForAll)
    ON_COMMAND(ID_REPLACE_SAVED_TEXT, &CTranslationView::OnReplaceSavedText)
    ON_COMMAND(ID_REMOVE_ALL_REFERENCES, &CTranslationView::OnRemoveAllReferences)
    ON_COMMAND(ID_REPLACE_SAVED_TEXT_AND_REMOVE, &CTranslationView::OnReplaceSavedTextAndRemove)
    ON_MESSAGE(WM_HELPHITTEST, &CTranslationView::OnHelpHitTest)
    ON_COMMAND(ID_REMOVE_REFERENCE, &CTranslationView::OnRemoveReference)
    ON_COMMAND(ID_ERASE_SAVED_TEXT, &CTranslationView::OnEraseSavedText)
    ON_COMMAND(ID_REGENERATE_VERSE, &CTranslationView::OnRegenerateVerse)
    ON_COMMAND(ID_SHOW_IN_DEVELOPMENT_VIEW, &CTranslationView::OnShowInDevelopmentView)
    ON_COMMAND(ID_REMOVE_REFERENCES_WITHOUT_SAVED_TEXT, &CTranslationView::OnRemoveReferencesWithoutSavedText)
    ON_MESSAGE(WM_MULTIPLE_TEXTS_CLOSED, &CTranslationView::OnMultipleTextsClosed)
    ON_MESSAGE(WM_TRANSLATION_SETUP_CLOSED, &CTranslationView::OnSetupClosed)
    ON_COMMAND(ID_APPEND_VERSE_TO_TEXT_FILE, &CTranslationView::OnAppendVerseToTextFile)
    ON_COMMAND(ID_EDIT_SAVED_TEXT, &CTranslationView::OnEditSavedText)
    ON_COMMAND(ID_APPEND_SAVED_TEXT_TO_TEXT_FILE, &CTranslationView::OnAppendSavedTextToTextFile)
    ON_COMMAND(ID_SHOW_WORD_DOCUMENT_TRANSLATION, &CTranslationView::OnShowWordDocumentTranslation)
    ON_COMMAND(ID_MARK_AS_RESIDUE, &CTranslationView::OnMarkAsResidue)
    ON_COMMAND(ID_CLEAR_RESIDUE_MARK, &CTranslationView::OnClearResidueMark)
    ON_COMMAND(ID_ADD_COMMENT, &CTranslationView::OnAddComment)
    ON_COMMAND(ID_CLEAR_COMMENT, &CTranslationView::OnClearComment)
    ON_COMMAND(ID_REMOVE_RESIDUE_REFERENCES, &CTranslationView::OnRemoveResidueReferences)
    ON_COMMAND(ID_EDIT_NEW_TEXT, &CTranslationView::OnEditNewText)
    ON_COMMAND(ID_COPY_TO_GRAMMAR_ISSUE, &CTranslationView::OnCopyToGrammarIssue)
    ON_STN_CLICKED(IDC_TV_ACCESS_CODE, &CTranslationView::OnAccessCode)
    ON_BN_CLICKED(IDC_TV_EXPORT_IMPORT, &CTranslationView::OnExportImport)
    ON_BN_CLICKED(IDC_TV_GRAMMAR_ISSUES, &CTranslationView::OnGrammarIssues)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CTranslationView, CFormView)
    ON_EVENT(CTranslationView, IDC_TV_ENGLISH_GRID, 54, OnDrawCellGrid1248, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, 54, OnDrawCellGrid1246, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, 4, OnEvent4Grid1246, VTS_NONE)
    ON_EVENT(CTranslationView, IDC_TV_SAVED_TARGET_GRID, 54, OnDrawCellGrid1251, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_SAVED_TARGET_GRID, 4, OnEvent4Grid1251, VTS_NONE)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, 51, OnDblClickGrid1246, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, 50, OnCellEditedGrid1246, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, -602, OnKeyDownGrid1246, VTS_PI2 VTS_I2)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, 53, OnMouseDownGrid1246, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_SAVED_TARGET_GRID, 50, OnCellEditedGrid1251, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_SAVED_TARGET_GRID, 53, OnMouseDownGrid1251, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CTranslationView, IDC_TV_TARGET_GRID, -606, OnMouseMoveGrid1246, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CTranslationView, IDC_TV_ENGLISH_GRID, 53, OnMouseDownGrid1248, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CTranslationView::CTranslationView()
    : CFormView(IDD_TRANSLATION_FORM),
      MultipleTextsDialog(std::make_unique<CMultipleTextsDlg>(this)),
      SetupDialog(std::make_unique<CTranslationSetupDlg>(this))
{
}

CTranslationView::~CTranslationView() = default;

void CTranslationView::DoDataExchange(CDataExchange* pDX) { CFormView::DoDataExchange(pDX); }

BOOL CTranslationView::PreTranslateMessage(MSG* pMsg) { return CFormView::PreTranslateMessage(pMsg); }

void CTranslationView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    Document = dynamic_cast<CQM1Doc*>(GetDocument());
}

// Skeleton: the members below are written with the rest of the view's core.
void CTranslationView::DeleteFonts() {}
void CTranslationView::ChangeSourceText() {}
void CTranslationView::OnText() {}
void CTranslationView::OnSetup() {}
void CTranslationView::OnEditGrammar() {}
LRESULT CTranslationView::OnMultipleTextsClosed(WPARAM, LPARAM) { return 0; }
LRESULT CTranslationView::OnSetupClosed(WPARAM, LPARAM) { return 0; }
LRESULT CTranslationView::OnHelpHitTest(WPARAM, LPARAM) { return 131179; }
void CTranslationView::OnAccessCode() {}
void CTranslationView::OnTimer(UINT_PTR) {}
