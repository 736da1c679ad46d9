// Start-up: the project load of the framework's new document, the launch loop
// that chooses the language, export mode, the title and the Audience Setup
// sheet's notifications.
#include "document/QM1Doc.h"
#include "document/AudienceChangeTarget.h"
#include "document/GridScrollTarget.h"
#include "document/PropositionAnalysisLeaving.h"

#include "document/RecordsetValues.h"
#include "document/ReferenceUtils.h"
#include "platform/ui.h"
#include "openers/WindowOpeners.h"
#include "resources/FrameIds.h"

namespace {

// Export mode's files, one per category 1-4.
const char16_t* const LexicalFormFiles[] = {u"lexical_forms_nouns.win.txt", u"lexical_forms_verbs.win.txt",
    u"lexical_forms_adjectives.win.txt", u"lexical_forms_adverbs.win.txt"};

}  // namespace

CString CQM1Doc::ProjectDatabaseFile(const CString& language)
{
    CString file = language;
    if (file.Right(4) != u".mdb")
        file += u".mdb";
    return file.Find(u'/') >= 0 ? file : GetProgramFolder() + file;
}

CCmdTarget* CQM1Doc::CreateObject() { return CreateDocument(); }
AFX_IMPLEMENT_RUNTIMECLASS(CQM1Doc, CDocument, &CQM1Doc::CreateObject)

BEGIN_MESSAGE_MAP(CQM1Doc, CDocument)
    ON_COMMAND(ID_HELP_VIDEO_TOPIC, &CQM1Doc::OnHelpVideo)
    ON_COMMAND(ID_AUDIENCE_SETUP, &CQM1Doc::OnAudienceSetup)
    ON_UPDATE_COMMAND_UI(ID_AUDIENCE_SETUP, &CQM1Doc::OnUpdateAudienceSetup)
    ON_COMMAND(ID_TARGET_NOTES, &CQM1Doc::OnTargetNotes)
    ON_COMMAND(ID_SOURCE_NOTES, &CQM1Doc::OnSourceNotes)
    ON_UPDATE_COMMAND_UI(ID_TARGET_NOTES, &CQM1Doc::OnUpdateTopicNotes)
    ON_UPDATE_COMMAND_UI(ID_SOURCE_NOTES, &CQM1Doc::OnUpdateTopicNotes)
END_MESSAGE_MAP()

CQM1Doc* CQM1Doc::CreateDocument()
{
    auto* doc = new CQM1Doc;
    doc->LoadProject();
    return doc;
}

void CQM1Doc::LoadProject()
{
    // Read anew here: nothing is read again at rest until it is.
    ProjectFileRead.Empty();
    for (BOOL firstPass = TRUE;; firstPass = FALSE) {
        ShowWaitCursor();
        WorkingFolder = AfxGetCurrentDirectory();
        CloseDatabase();
        // The constructor sized the stores; a pass that starts again
        // empties them.
        if (!firstPass) {
            AllocateSourceLexiconArrays();
            AllocateTargetLexicon();
            AllocateWorkingArrays();
        }
        if (!CheckSampleDatabaseVersion()) {
            CloseDatabase();
            AfxPostQuitMessage(0);
            return;
        }
        // A new project a stopped run left half set up goes, and a change
        // of the ontology or a lexicon it left half done is finished,
        // before anything is shown or installed.
        if (firstPass)
            RemoveUnfinishedNewProjects();
        const CString walkedOntology = OntologyDatabaseName;
        CompletePendingChanges();
        // Installing a new ontology changes every project: in export mode
        // nobody is there to agree to it, so it waits for the next start.
        // The project last worked in takes it with the folder's projects,
        // also when it was opened by its path from elsewhere.
        if (!ExportLexicalForms) {
            ReadCurrentLanguage();
            CheckForNewOntology(TRUE);
        }

        SortingUnicodeFontType = 0;
        CurrentVersePart = -1;
        ShowColumnForAudioFiles = 0;
        ShowColumnForVocabQuizDifficultyDegree = 0;
        MainImageFillsFrame = 0;
        PromptForGrammarRulesTopics = 1;
        CCTableForScript = 0;
        AlwaysUseSyntacticNames = TRUE;
        RestructuringRulesChanged = TRUE;
        ThetaGridRulesChanged = TRUE;
        LoadedRuleType = 0;
        LoadedRuleCategory = 0;
        EditLexicalRulesAtLaunch = FALSE;
        QuitRequested = FALSE;
        CurrentViewId = -1;
        CurrentHelpTopic = 0;
        ShowCitationForms = u"00000000";

        RunLaunchLoop();
        if (QuitRequested) {
            // No project was opened: what the windows read as they close
            // reads none (the last one may be away).
            CloseDatabase();
            CurrentLanguage.Empty();
            AfxPostQuitMessage(0);
            return;
        }

        if (!OpenDatabase(CurrentLanguage)) {
            CString message;
            message.Format(u"The last language that you worked in was %s.  However, that database is no longer "
                           u"present in the current directory so we'll switch to the English database.",
                CurrentLanguage.GetString());
            AfxMessageBox(message);
            WriteCurrentLanguage(u"English");
            if (!OpenDatabase(u"English")) {
                AfxMessageBox(u"The English database isn't present either.  Please go to Utilities, Select / Add a "
                              u"Target Language, and either choose a target language or begin a new language "
                              u"project.");
                CurrentLanguage.Empty();
                ShowArrowCursor();
                return;
            }
        }

        LoadSourceDatabaseNames();
        UpgradeDatabase();
        // The project may name another ontology than the one finished above.
        if (OntologyDatabaseName.CompareNoCase(walkedOntology) != 0)
            CompletePendingChanges();
        CurrentAudience = GetIntProperty(5);
        LoadSourceTextSettings();
        LoadSourceLexicons();
        RightToLeft = GetFlagProperty(11);
        HasAlphabet = GetFlagProperty(6);
        LoadAlphabet(TRUE);
        UpdatePhoneticFeatures();
        // The category picker of "Edit Lexical Rules" lists the project's
        // own category names: they are read before it is shown.
        LoadSyntacticNames(FALSE);
        if (!ShowLexicalRulesForCategory())
            continue;
        ShowCitationForms = GetStringProperty(21);
        LoadTargetLexicon();
        LoadTargetFontNames();
        LoadSentenceFinalCharacters();
        LoadCCTableForScript();
        LoadFlagProperties();
        CharactersForMarkingImplicitInfo = GetStringProperty(22);
        CheckPreviousVerseTransferRules();
        LoadShowTargetGlosses();
        CheckMovementRuleCategories();
        CreateAudienceSetup();
        if (ExportLexicalForms)
            LexicalFormsExported = WriteLexicalFormFiles();
        return;
    }
}

void CQM1Doc::CloseProjectLackingChange()
{
    // Nothing of it stays in memory to be shown or stored beside the other
    // concepts; the project is offered again and opens once it has the change.
    CloseRecordset();
    for (int category = 1; category <= SourceCategoryCount; ++category)
        SourceConceptMappings[category].RemoveAll();
    AllocateSourceLexiconArrays();
    AllocateTargetLexicon();
    AllocateWorkingArrays();
    LoadProject();
    if (QuitRequested)
        CurrentLanguage.Empty();
    UpdateAllViews(nullptr);
}

void CQM1Doc::RunLaunchLoop()
{
    for (;;) {
        ReadCurrentLanguage();
        // The category picker's language mode as the launch dialog: this
        // loop loads the project chosen.
        OpenerInputs in;
        in.doc = this;
        in.mode = 6;
        in.kind = 1;
        OpenerResults launch;
        if (ExportLexicalForms)
            WriteCurrentLanguage(u"English");
        else
            CWindowOpeners::RunModal(OpenerWindow::SelectSyntacticCategory, in, launch, nullptr);

        if (launch.exitRequested) {
            QuitRequested = TRUE;
        } else if (!launch.newOntologyPath.IsEmpty()) {
            // The chosen file is copied, never moved: it stays where the
            // person keeps it. Installing "Ontology.new" replaces
            // "Ontology.mdb" by one rename that keeps the old file when it
            // fails, so nothing is put in its place a second time.
            CloseDatabase();
            if (!DaoCopyDatabaseFile(launch.newOntologyPath, GetProgramFolder() + u"Ontology.new", FALSE)) {
                AfxMessageBox(u"ZARN was not able to copy the ontology that you selected.  Therefore your system "
                              u"will continue using your original (old) ontology.  You may try the update process "
                              u"again at another time.");
            } else {
                CheckForNewOntology(FALSE);
            }
            continue;
        } else if (launch.lexicalRulesRequested) {
            EditLexicalRulesAtLaunch = TRUE;
        }

        // A project whose database is gone has no settings and no ontology
        // version to compare: the load falls back to "English" and says so.
        if (QuitRequested || !AfxFileExists(ProjectDatabaseFile(CurrentLanguage)))
            return;
        // A project that has not taken a change the others have would show
        // its mappings beside other concepts: it is not loaded (said), and
        // the person chooses again.
        if (!TakePendingChangesBeforeOpening(CurrentLanguage)) {
            if (ExportLexicalForms) {
                QuitRequested = TRUE;
                return;
            }
            continue;
        }
        LoadSourceDatabaseNames();
        // A project whose archived ontology is gone cannot show its mappings
        // beside their concepts: it is not loaded. Opening the file says so
        // once for this choice, naming it, and the person chooses again.
        if (ArchivedOntologyMissing(DatabaseFilePath(OntologyDatabaseName))) {
            MissingOntologyShown.Empty();
            OpenDatabase(OntologyDatabaseName);
            if (ExportLexicalForms) {
                QuitRequested = TRUE;
                return;
            }
            continue;
        }
        if (CompareOntologyVersions() == 0)
            return;
        CString warning;
        warning.Format(u"WARNING! This target language database is associated with a different ontology.  Your "
                       u"Ontology version is %s, but this lexicon is linked to Ontology versions %s. Do you still "
                       u"want to load this language project?",
            ReadOntologyVersion(OntologyDatabaseName).GetString(), GetProjectOntologyVersion().GetString());
        if (AfxMessageBox(warning, MB_YESNO) != IDYES) {
            // Export mode cannot ask again: it stops without loading.
            if (ExportLexicalForms) {
                QuitRequested = TRUE;
                return;
            }
            continue;
        }
        AfxMessageBox(u"Your language project will be loaded now, but you should not make any changes until you "
                      u"correct the problem with the ontology. This is urgent! If you need help, ask the person "
                      u"who gave you ZARN, or write to the ZARN support team.");
        return;
    }
}

BOOL CQM1Doc::WriteLexicalFormFiles()
{
    BOOL written = TRUE;
    for (int category = 1; category <= 4; ++category) {
        const CString path = AfxPathJoin(ExportFolder, LexicalFormFiles[category - 1]);
        const int forms = GetLexicalFormCount(category, CString());
        CString pattern = u"1000000";
        for (int n = 0; n < forms; ++n)
            pattern += u"1";
        const CString folder = AfxGetCurrentDirectory();
        written = ExportCategoryText(path, folder.GetString(), category, pattern, TRUE) && written;
    }
    return written;
}

CString CQM1Doc::EditionName() { return CReferenceUtils::HasBibleDatabase() ? u"Zarn" : u"Kavel"; }

void CQM1Doc::NoteProgramTitle(const CString& nameInTitleBar)
{
    // Message boxes are captioned with the name the main window shows.
    if (CWinApp* app = AfxGetApp())
        app->SetAppTitle(nameInTitleBar.IsEmpty() ? EditionName() : nameInTitleBar);
}

CString CQM1Doc::MakeTitle()
{
    CString title = CurrentLanguage;
    // A language without its database has nothing more to show.
    if (CurrentLanguage.IsEmpty() || !AfxFileExists(ProjectDatabaseFile(CurrentLanguage)))
        return title;
    const CString audience = GetAudienceName(CurrentAudience, u"");
    if (!audience.IsEmpty())
        title += u" - " + audience;
    const CString nameInTitleBar = GetNameInTitleBar();
    if (!nameInTitleBar.IsEmpty())
        title += u" - " + nameInTitleBar;
    NoteProgramTitle(nameInTitleBar);
    return title;
}

BOOL CQM1Doc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    SetTitle(MakeTitle());
    return TRUE;
}

BOOL CQM1Doc::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nID != AudienceSheetNotification || nCode < 5 || nCode > 7)
        return CDocument::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    // The sheet hands the audience chosen in it along with OK and Apply.
    if ((nCode == 5 || nCode == 6) && AudienceSheet)
        AudienceSheet->DestroyWindow();
    if (nCode == 5 || nCode == 7) {
        const int chosen = pExtra ? *static_cast<const int*>(pExtra) : CurrentAudience;
        if (chosen != CurrentAudience) {
            SetCurrentAudience(chosen);
            UpdateComplexConceptRules();
        }
        // The title shows the current audience's name, which may be new.
        SetTitle(MakeTitle());
        LoadSourceTextSettings();
    }
    switch (CurrentViewId) {
    case -1:
        CurrentHelpTopic = 0;
        break;
    case 2:
        CurrentHelpTopic = 50;
        break;
    case 3:
        CurrentHelpTopic = 10;
        break;
    case 11:
        if (CurrentView)
            CurrentView->OnInitialUpdate();
        // The verse shown afresh starts at the grid's top left corner.
        if (auto* grid = dynamic_cast<CGridScrollTarget*>(CurrentView))
            grid->ResetGridScroll();
        break;
    case 12:
        // The Generate Text view lets go of its fonts before it is set up again.
        if (auto* target = dynamic_cast<CAudienceChangeTarget*>(CurrentView))
            target->DeleteFonts();
        if (CurrentView)
            CurrentView->OnInitialUpdate();
        break;
    case 13:
        // Setting the view up again reloads its verse: Cancel leaves it as it
        // is, and OK and Apply ask about an edited verse first (one that could
        // not be saved stays, with its edits).
        if (nCode == 6)
            break;
        if (auto* leaving = dynamic_cast<CPropositionAnalysisLeaving*>(CurrentView)) {
            if (!leaving->ConfirmLeavingVerse())
                break;
            leaving->ReleaseResources();
        }
        if (CurrentView)
            CurrentView->OnInitialUpdate();
        break;
    case 19:
        // The target text view lets go of its fonts first and shows its
        // chapter again at once after the initial update.
        if (auto* target = dynamic_cast<CAudienceChangeTarget*>(CurrentView)) {
            target->DeleteFonts();
            CurrentView->OnInitialUpdate();
            target->RefreshText();
        } else if (CurrentView) {
            CurrentView->OnInitialUpdate();
        }
        break;
    default:
        break;
    }
    return TRUE;
}

void CQM1Doc::UpdatePhoneticFeatures() { LoadCharacterValueTable(); }

void CQM1Doc::CreateAudienceSetup()
{
    // The sheet of the project loaded before goes with its window.
    AudienceSheet.reset();
    AudienceSheet = CWindowOpeners::Make(OpenerWindow::AudienceSetup);
    if (AudienceSheet)
        AudienceSheet->In.doc = this;
}

void CQM1Doc::OnAudienceSetup()
{
    if (!AudienceSheet)
        CreateAudienceSetup();
    if (!AudienceSheet) {
        CWindowOpeners::SayMissing(OpenerWindow::AudienceSetup);
        return;
    }
    AudienceSheet->In.doc = this;
    if (AudienceSheet->HasWindow())
        return;
    if (!CWindowOpeners::Open(*AudienceSheet, nullptr))
        CWindowOpeners::SayFailed(OpenerWindow::AudienceSetup);
}

// The notes on topics, from verse 1:1 of book 1 of the current source text:
// the target language's (mode 4) to edit, the source texts' (mode 3) to read.
void CQM1Doc::OpenTopicNotes(int mode, int editable)
{
    OpenerInputs in;
    in.doc = this;
    in.kind = mode;
    in.mode = editable;
    in.book = 1;
    in.chapter = 1;
    in.verse = 1;
    in.sourceTextType = CurrentSourceTextType;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::AnalysisNotes, in, out, nullptr);
}

void CQM1Doc::OnTargetNotes() { OpenTopicNotes(4, 1); }

void CQM1Doc::OnSourceNotes() { OpenTopicNotes(3, 0); }

void CQM1Doc::OnUpdateTopicNotes(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CWindowOpeners::IsRegistered(OpenerWindow::AnalysisNotes));
}

void CQM1Doc::OnUpdateAudienceSetup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CWindowOpeners::IsRegistered(OpenerWindow::AudienceSetup));
}
