#include "app/QM1.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>

#include "app/ImplicitInfoDlg.h"
#include "app/MainFrm.h"
#include "app/OpenerRegistrations.h"
#include "app/QM1View.h"
#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docx/lookup/DocxVerseLookup.h"
#include "resources/FrameIds.h"
#include "resources/Resources.h"
#include "docshared/ReferenceDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "generator/GeneratorHooks.h"
#include "views/EditTranslation/EditTranslationResources.h"
#include "views/EditTranslation/EditTranslationView.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/GenerateText/TLSentenceDlg.h"
#include "views/Development/DevelopmentResources.h"
#include "views/Adaptation/ParagraphAnalysis.h"
#include "views/LexicalLists/DiagnosticsView.h"
#include "views/Lexicon/LexiconResources.h"
#include "views/PropositionAnalysis/PropositionAnalysisResources.h"
#include "views/SourceText/EditTesselView.h"
#include "editors/FeatureCopying/FeatureCopyingResources.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "views/Development/SourceTextsDlg.h"
#include "views/Development/SystemDevelopmentView.h"
#include "views/Development/TranslationSetup.h"
#include "views/GenerateText/TranslationView.h"
#include "views/GenerateText/UnspecifiedCharacter.h"
#include "views/LexicalRules/LexicalRulesToolWindow.h"

void CQM1CommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast)
{
    const CString param = pszParam ? CString(pszParam) : CString();
    if (ParseState == 0 && bFlag && param == u"-export-lexical-forms") {
        ExportLexicalForms = TRUE;
        ParseState = 1;
        return;
    }
    if (ParseState == 1 && !bFlag) {
        ExportFolder = param;
        ParseState = 0;
        return;
    }
    CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
}

CQM1App::CQM1App() : CWinApp(u"zarn") {}

BOOL CQM1App::ChooseWindowSystem()
{
    // Export mode shows no window: it runs without a display.
    CQM1CommandLineInfo info;
    ParseCommandLine(info);
    if (info.IsExportLexicalForms()) {
        if (!std::getenv("QT_QPA_PLATFORM"))
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return TRUE;
    }
    return CWinApp::ChooseWindowSystem();
}

void CQM1App::SetStartUpHooks()
{
    SetGeneratorHooks();
    CQM1Doc::UnspecifiedCharacterDialogOfNewDocuments = &CUnspecifiedCharacter::Ask;
    // The Lexical Rules dialog: modal for the document's callers, embedded
    // in the development view ("Other Grammars").
    CQM1Doc::LexicalRulesDialogOfNewDocuments = &RunLexicalRulesDialog;
    RegisterOpenerWindows();
    // The English and target lines of a verse from the Word document the
    // project names for its book.
    auto findVerse = [](CQM1Doc* doc, int sourceTextType, int book, int chapter, int verse, int part,
                         CString& english, CString& target) {
        CDocxVerseLookup lookup;
        lookup.m_pDoc = doc;
        return lookup.FindVerse(sourceTextType, book, chapter, verse, part, english, target);
    };
    CSystemDevelopmentView::DocxVerseLookup = [findVerse](CQM1Doc& doc, int sourceTextType, int book, int chapter,
                                                  int verse, int part, CString& english, CString& target) {
        return findVerse(&doc, sourceTextType, book, chapter, verse, part, english, target);
    };
    CTLSentenceDlg::FindWordVerse = findVerse;
    CNewWordGlossDlg::FindWordDocumentVerse = [findVerse](CQM1Doc& doc, int sourceTextType, int book, int chapter,
                                                  int verse, int part, CString& english, CString& target) {
        return findVerse(&doc, sourceTextType, book, chapter, verse, part, english, target);
    };
    CNewWordGlossDlg::WordDocumentTypeServed = &CDocxVerseLookup::ServesSourceTextType;
    // A rule editor's reference opens its verse in the saved-verse window.
    // Editors may not include views/, so the frame reaches the dialog through
    // this hook; the dialog is not a window of a later subsystem, so it has no
    // line in the opener table.
    RuleEditorFrame::ShowVerseDialog = [](CWnd* owner, CQM1Doc& doc, int sourceTextType, int book, int chapter,
                                           int verse, int audience) {
        CTLSentenceDlg dialog(owner);
        dialog.Mode = ShowSavedVerse;
        dialog.TextType = static_cast<::SourceTextType>(sourceTextType);
        dialog.Book = book;
        dialog.Chapter = chapter;
        dialog.Verse = verse;
        dialog.Document = &doc;
        dialog.Audience = audience;
        dialog.DoModal();
    };
    // The "Word Docs and Source DBs" page, run alone over the editor that
    // asked for it (command 32990 of the rule editors' comment box).
    RuleEditorFrame::ShowSourceTextsPage = [](CWnd* owner, CQM1Doc& doc) {
        CSourceTextsDlg page;
        page.m_doc = &doc;
        page.m_pParentWnd = owner;
        page.DoModal();
    };
    CQM1PendingJob::Register = [](CQM1PendingJob* job) {
        if (auto* app = dynamic_cast<CQM1App*>(AfxGetApp()))
            app->SetPendingJob(job);
    };
    CSelectSyntacticCategoryDlg::ActivateProject = [](CQM1Doc& doc) {
        CSelectTargetLanguage view;
        view.Document = &doc;
        view.ActivateProject();
    };
    // A project whose file was written anew is read again the same way,
    // before the next thing a person does is handled.
    CQM1Doc::ActivateProjectOfDocuments = CSelectSyntacticCategoryDlg::ActivateProject;
    AfxSetBeforeMessageAtRest(&CQM1Doc::ReadProjectsWrittenAnew);
    CSelectSyntacticCategoryDlg::EditBackupName = [](CQM1Doc& doc, CString& name) -> BOOL {
        CNewWordDlg prompt;
        prompt.Mode = 58;
        prompt.Document = &doc;
        prompt.FontName = u"Arial";
        prompt.Text = name;
        if (prompt.DoModal() != IDOK)
            return FALSE;
        name = prompt.Text;
        return TRUE;
    };
    // The development view's ways to windows of the application's own.
    CSystemDevelopmentView::ImplicitInfoDialog = [](CQM1Doc& doc) -> BOOL {
        CImplicitInfoDlg dialog;
        dialog.Document = &doc;
        return dialog.DoModal() == IDOK;
    };
    CSystemDevelopmentView::SelectLanguageDialog = [](CQM1Doc& doc) -> BOOL {
        // The language chosen is loaded at once: the view goes on with the
        // new project's lexicon, rules and settings, never the old one's.
        CSelectSyntacticCategoryDlg dialog;
        dialog.Mode = CSelectSyntacticCategoryDlg::LanguageMode;
        dialog.Document = &doc;
        dialog.ActivateChosenProject = TRUE;
        return dialog.DoModal() == IDOK;
    };
    // Both replace the view that asks: the frame switches once its command
    // has returned.
    CSystemDevelopmentView::PropositionAnalysisView = [](CQM1Doc&) {
        if (CWnd* frame = AfxGetMainWnd())
            frame->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_PROPOSITION_ANALYSIS), 0), 0);
    };
    const auto showDevelopmentView = [] {
        if (CWnd* frame = AfxGetMainWnd())
            frame->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
    };
    CTranslationView::ShowDevelopmentView = [showDevelopmentView](CTranslationView&) { showDevelopmentView(); };
    CEditTranslationView::ShowDevelopmentView = showDevelopmentView;
    CReferenceDlg::ReadDevelopmentReference = [](CQM1Doc& doc, int type, int& book, int& chapter, int& verse) {
        doc.GetDevelopmentReference(&book, &chapter, &verse, type);
        // Another text chosen offers a verse the program folder holds.
        doc.MoveToHeldBook(type, book, chapter, verse);
    };
    CReferenceDlg::SwitchProjectSourceText = [](CQM1Doc& doc, int type, BOOL sourceLanguageChanged) {
        doc.ShowWaitCursor();
        doc.SelectSourceText(type);
        if (sourceLanguageChanged) {
            doc.LoadSourceLexicons();
            // The alphabet in memory is the project's between sorts of
            // source words: the target lexicon and the word checks use it.
            doc.LoadAlphabet(TRUE);
            for (int category = 1; category <= 8; ++category)
                doc.LoadTargetMappings(category);
        }
        doc.ShowArrowCursor();
    };
}

void CQM1App::RegisterWindowResources()
{
    RegisterResources();
    RegisterGenerateTextResources();
    RegisterEditTranslationResources();
    RegisterDevelopmentResources();
    RegisterLexiconResources();
    RegisterLexicalListsResources();
    RegisterAdaptationResources();
    RegisterSourceTextResources();
    RegisterPropositionAnalysisResources();
    RegisterFeatureCopyingResources();
}

BOOL CQM1App::InitInstance()
{
    CWinApp::InitInstance();
    // Until a project names it, the program's title is its edition's.
    SetAppTitle(CQM1Doc::EditionName());
    m_nCmdShow = SW_SHOWMAXIMIZED;
    LoadStdProfileSettings(4);
    RegisterWindowResources();
    SetStartUpHooks();

    AddDocTemplate(new CSingleDocTemplate(128, RUNTIME_CLASS(CQM1Doc), RUNTIME_CLASS(CMainFrame),
        RUNTIME_CLASS(CQM1View)));

    ParseCommandLine(CommandLine);
    CQM1Doc::ExportLexicalForms = CommandLine.IsExportLexicalForms();
    CQM1Doc::ExportFolder = CommandLine.GetExportFolder();
    if (CQM1Doc::ExportLexicalForms) {
        // Nobody is at the screen: each box's text goes to the error output
        // and the box takes its default answer.
        AfxSetMessageSink(nullptr);
    }
    if (!ProcessShellCommand(CommandLine))
        return FALSE;
    PendingJob = nullptr;
    return TRUE;
}

int CQM1App::ExitInstance()
{
    int code = CWinApp::ExitInstance();
    if (CQM1Doc::ExportLexicalForms && !CQM1Doc::LexicalFormsExported) {
        std::fprintf(stderr, "zarn: the lexical forms were not written to \"%s\".\n",
            CommandLine.GetExportFolder().ToUtf8().c_str());
        code = code ? code : 1;
    }
    return code;
}

void CQM1App::SetPendingJob(CQM1PendingJob* job)
{
    PendingJob = job;
    // A job cleared outside its steps (Cancel between verses, its view
    // left) ends its run there: what the run kept is shown at the next idle
    // time, never with another run's.
    if (!job && !m_inJobStep && !m_jobMessages.empty()) {
        m_endedRunMessages.insert(m_endedRunMessages.end(), m_jobMessages.begin(), m_jobMessages.end());
        m_jobMessages.clear();
    }
}

void CQM1App::ShowJobMessages(std::vector<CString>& texts)
{
    if (texts.empty())
        return;
    CString all;
    for (const CString& text : texts)
        all += (all.IsEmpty() ? CString() : CString(u"\n\n")) + text;
    texts.clear();
    AfxMessageBox(all);
}

BOOL CQM1App::OnIdle(LONG lCount)
{
    // The framework's own idle work (tool bar and status bar states) runs too.
    CWinApp::OnIdle(lCount);
    ShowJobMessages(m_endedRunMessages);
    if (!PendingJob)
        return FALSE;
    CString caption = PendingJob->GetSavedTitle();
    const CString savedTitle = caption;
    CWnd* mainWnd = m_pMainWnd;
    if (mainWnd && mainWnd->m_hWnd && mainWnd->IsIconic())
        caption = u"ZARN - " + PendingJob->GetProgressText();
    if (mainWnd && mainWnd->m_hWnd) {
        // Asked again at every step: the window is retitled only when the
        // text changes.
        CString shown;
        mainWnd->GetWindowText(shown);
        if (shown != caption)
            mainWnd->SetWindowText(caption);
    }
    {
        // A passage is generated without a box per verse: what its steps
        // would have shown is kept and shown once at its end.
        CCollectedMessages step;
        m_inJobStep = TRUE;
        PendingJob->GeneratePassage();
        m_inJobStep = FALSE;
        // A message every verse repeats (a database that will not open) is
        // said once.
        for (const CString& text : step.Texts())
            if (std::find(m_jobMessages.begin(), m_jobMessages.end(), text) == m_jobMessages.end())
                m_jobMessages.push_back(text);
    }
    if (!PendingJob) {
        if (mainWnd && mainWnd->m_hWnd)
            mainWnd->SetWindowText(savedTitle);
        ShowJobMessages(m_jobMessages);
    }
    return TRUE;
}
