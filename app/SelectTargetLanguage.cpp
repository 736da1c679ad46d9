/*
 * Runs the form on which a project is chosen and loads the chosen project into the document. A
 * pick in the combo box and a file from the open dialog both end in OpenLanguage, which checks the
 * name, lets the document deal with pending changes, records the choice and calls ActivateProject.
 * The exchanged members are the shared state: the loading code fills them and a later
 * UpdateData(FALSE) shows them, so a field must be set before that call. FillProjectList depends
 * on CurrentLanguage in the same way, since it selects the entry for that project.
 */
#include "app/SelectTargetLanguage.h"

#include "document/QM1Doc.h"
#include "resources/ResourceIds.h"
#include "document/ReferenceUtils.h"
#include "docshared/SelectSyntacticCategoryDlg.h"

IMPLEMENT_DYNCREATE(CSelectTargetLanguage, CFormView)

BEGIN_MESSAGE_MAP(CSelectTargetLanguage, CFormView)
    ON_BN_CLICKED(IDC_TL_ADD_NEW_LANGUAGE, &CSelectTargetLanguage::OnAddNewLanguage)
    ON_BN_CLICKED(IDC_TL_INITIALIZE_COMMON_FEATURES, &CSelectTargetLanguage::OnInitializeCommonFeatures)
    ON_CBN_SELCHANGE(IDC_TL_LANGUAGE_LIST, &CSelectTargetLanguage::OnSelectLanguage)
    ON_BN_CLICKED(IDC_TL_BROWSE, &CSelectTargetLanguage::OnBrowse)
    ON_BN_CLICKED(IDC_TL_MAIN_SCREEN_PICTURE, &CSelectTargetLanguage::OnMainScreenPicture)
    ON_BN_CLICKED(IDC_TL_CENTER_PICTURE, &CSelectTargetLanguage::OnCenterPicture)
    ON_EN_KILLFOCUS(IDC_TL_NAME_IN_TITLE_BAR, &CSelectTargetLanguage::OnKillFocusNameInTitleBar)
    ON_BN_CLICKED(IDC_TL_IMPORT_COMPONENTS, &CSelectTargetLanguage::OnImportComponents)
    ON_BN_CLICKED(IDC_TL_IMPORT_SFM, &CSelectTargetLanguage::OnImportSfmLexicon)
    ON_BN_CLICKED(IDC_TL_IMPORT_WORD_DOCUMENTS, &CSelectTargetLanguage::OnImportWordDocuments)
    ON_BN_CLICKED(IDC_TL_IMPORT_LINGUALINKS, &CSelectTargetLanguage::OnImportLinguaLinksLexicon)
    ON_BN_CLICKED(IDC_TL_FEATURE_SET, &CSelectTargetLanguage::OnFeatureSet)
    ON_MESSAGE(WM_HELPHITTEST, &CSelectTargetLanguage::OnHelpHitTest)
END_MESSAGE_MAP()

namespace {

// The framework's help base for resources plus the form's template id.
constexpr LRESULT kSelectTargetLanguageHelpContext = 0x20000 + IDD_SELECT_TARGET_LANGUAGE;
constexpr int kSelectTargetLanguageHelpTopic = 350;

}  // namespace

CSelectTargetLanguage::CSelectTargetLanguage() : CFormView(IDD_SELECT_TARGET_LANGUAGE) {}

CSelectTargetLanguage::~CSelectTargetLanguage() = default;

void CSelectTargetLanguage::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TL_LANGUAGE_LIST, LanguageList);
    DDX_CBIndex(pDX, IDC_TL_LANGUAGE_LIST, LanguageIndex);
    DDX_Text(pDX, IDC_TL_NAME_IN_TITLE_BAR, TitleBarName);
    // Must directly follow the exchange of the same control, because a DDV check applies to the
    // control exchanged last.
    DDV_MaxChars(pDX, TitleBarName, 200);
    DDX_Text(pDX, IDC_TL_MAIN_IMAGE_PATH, MainImagePath);
    DDX_Check(pDX, IDC_TL_CENTER_PICTURE, CenterPicture);
    DDX_Control(pDX, IDC_TL_GRID, Grid);
}

void CSelectTargetLanguage::FillProjectList()
{
    // Without a window there is no box to fill, and LanguageIndex keeps its value.
    if (!LanguageList.GetSafeHwnd())
        return;
    LanguageList.ResetContent();
    CStringArray entries;
    CString shown;
    // When the listing fails the box stays empty and LanguageIndex is left alone, so a caller that
    // wants no selection sets it to -1 beforehand.
    if (!CSelectSyntacticCategoryDlg::ListLanguageEntries(CurrentLanguage, entries, shown))
        return;
    for (int i = 0; i < entries.GetSize(); ++i)
        LanguageList.AddString(entries[i]);
    if (entries.GetSize() == 0) {
        LanguageList.AddString(u"none");
        LanguageIndex = 0;
        return;
    }
    // The box sorts its entries, so a position is known only once they are all in. Added as
    // "Zulu", "Aka", they stand at 1 and 0; the search therefore reads the box and not the array.
    for (int i = 0; i < LanguageList.GetCount(); ++i) {
        CString entry;
        LanguageList.GetLBText(i, entry);
        if (!shown.IsEmpty() && entry == shown)
            LanguageIndex = i;
    }
}

void CSelectTargetLanguage::OnInitialUpdate()
{
    // Goes first: the base class runs the data exchange that attaches LanguageList to its control,
    // and FillProjectList does nothing before that.
    CFormView::OnInitialUpdate();
    Document = dynamic_cast<CQM1Doc*>(GetDocument());
    // With no project open the list is still offered, but the other fields keep their initial
    // values and the help topic is not set.
    if (!Document || Document->CurrentLanguage.IsEmpty()) {
        FillProjectList();
        UpdateData(FALSE);
        return;
    }
    SourceTextKind = Document->CurrentSourceTextType;
    TitleBarName = Document->GetNameInTitleBar();
    CurrentLanguage = Document->CurrentLanguage;
    MainImagePath = Document->GetMainImagePath();
    CenterPicture = Document->MainImageFillsFrame;
    // Needs CurrentLanguage from above, which decides the entry shown as selected.
    FillProjectList();
    if (!CReferenceUtils::HasBibleDatabase(Document))
        SetDlgItemText(IDC_TL_IMPORT_COMPONENTS, u"Import KV Lexicon");
    UpdateData(FALSE);
    Document->CurrentHelpTopic = kSelectTargetLanguageHelpTopic;
}

void CSelectTargetLanguage::OpenLanguage(const CString& language)
{
    // The name is tested first, so pending changes are dealt with only for a project that can be
    // opened. Either refusal leaves CurrentLanguage as it was.
    if (!CSelectSyntacticCategoryDlg::IsOpenableProject(language) ||
        (Document && !Document->TakePendingChangesBeforeOpening(language))) {
        // The list goes back to the project that stays open.
        if (GetSafeHwnd()) {
            // FillProjectList sets the index only on a match. Without the reset, the refused entry
            // could stay selected.
            LanguageIndex = -1;
            FillProjectList();
            UpdateData(FALSE);
        }
        return;
    }
    CurrentLanguage = language;
    if (!Document)
        return;
    // Has to precede ActivateProject, which takes no name and loads whatever project the
    // document's current language names.
    Document->WriteCurrentLanguage(language);
    ActivateProject();
    // The box shows the project now open (one chosen by Browse as well).
    if (GetSafeHwnd()) {
        LanguageIndex = -1;
        FillProjectList();
    }
    UpdateData(FALSE);
    // Paints the new name at once instead of waiting for the next paint message.
    if (CWnd* name = GetDlgItem(IDC_TL_NAME_IN_TITLE_BAR))
        name->UpdateWindow();
    UpdateData(FALSE);
}

void CSelectTargetLanguage::OnSelectLanguage()
{
    UpdateData(TRUE);
    // The index is -1 when nothing is selected in the box.
    if (LanguageIndex < 0 || LanguageIndex >= LanguageList.GetCount())
        return;
    CString chosen;
    LanguageList.GetLBText(LanguageIndex, chosen);
    // Picking the project that is already open does not load it again.
    if (chosen == CurrentLanguage)
        return;
    OpenLanguage(chosen);
}

void CSelectTargetLanguage::OnBrowse()
{
    // The file dialog can move the process's current directory to the chosen file's folder. It is
    // put back before OpenLanguage runs, so relative paths resolve as they did before.
    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dialog(TRUE, u"mdb", nullptr, OFN_HIDEREADONLY,
        u"Access databases (*.mdb)|*.mdb|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    SetCurrentDirectory(folder);
    if (path != CurrentLanguage)
        OpenLanguage(path);
}

void CSelectTargetLanguage::OnFeatureSet() {}

// Gives one context for the whole form, whatever point was hit.
LRESULT CSelectTargetLanguage::OnHelpHitTest(WPARAM, LPARAM) { return kSelectTargetLanguageHelpContext; }

void CSelectTargetLanguage::ActivateProject()
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    // Examples being worked through belong to the project left behind.
    doc.MyExamplesProject.Empty();
    // One upgrade brings the project to Sample.mdb's schema; a second would
    // find nothing left to do.
    doc.UpgradeDatabase();
    doc.LoadSourceDatabaseNames();
    // A mismatch only warns; loading goes on once the box is closed.
    if (doc.CompareOntologyVersions() != 0) {
        const CString expert = CReferenceUtils::HasBibleDatabase() ? u"Zarn" : u"KV";
        AfxMessageBox(u"WARNING! This target language database is associated with a different ontology.  Please "
                      u"contact a " + expert + u" expert to resolve this situation. Your language project will be "
                      u"loaded now, but you should not make any changes until you correct the problem with the "
                      u"ontology. This is urgent! If you need help, you may send an email to " + SupportContact +
                      u".");
    }
    // Set after the warning, so the person does not answer a message box under a wait cursor.
    // ShowArrowCursor at the end undoes it.
    doc.ShowWaitCursor();
    // What a stopped change of the ontology or a lexicon left half done is
    // finished before the project's mappings are read.
    doc.CompletePendingChanges();
    doc.LoadTargetFontNames();
    // This and the other view members set below are only stored here. The caller shows them with
    // UpdateData(FALSE), which keeps this method free of the form's controls.
    TitleBarName = doc.GetNameInTitleBar();
    MainImagePath = doc.GetMainImagePath();
    doc.CurrentAudience = doc.GetIntProperty(5);
    doc.LoadSourceDatabaseNames();
    doc.LoadSourceTextSettings();
    doc.LoadSourceLexicons();
    SourceTextKind = doc.CurrentSourceTextType;
    doc.RightToLeft = doc.GetFlagProperty(11);
    doc.HasAlphabet = doc.GetFlagProperty(6);
    doc.LoadAlphabet(TRUE);
    doc.UpdatePhoneticFeatures();
    // The generator's rule cache is emptied: the next generation reads every rule.
    doc.LoadedRuleType = 0;
    doc.LoadedRuleCategory = 0;
    doc.RestructuringRulesChanged = TRUE;
    doc.ThetaGridRulesChanged = TRUE;
    doc.ShowCitationForms = doc.GetStringProperty(21);
    doc.LoadTargetLexicon();
    doc.LoadSyntacticNames(FALSE);
    doc.LoadSentenceFinalCharacters();
    doc.LoadCCTableForScript();
    doc.CheckPreviousVerseTransferRules();
    doc.LoadFlagProperties();
    doc.CharactersForMarkingImplicitInfo = doc.GetStringProperty(22);
    doc.LoadShowTargetGlosses();
    doc.CreateAudienceSetup();
    CenterPicture = doc.MainImageFillsFrame;
    EnableOntologyMenu(TRUE);
    // The project left behind (and any file only looked into) is closed, so
    // that it can be copied or moved whole; what is in use stays open.
    CDaoDatabase::ReleaseUnusedConnections();
    doc.ShowArrowCursor();
}

void CSelectTargetLanguage::EnableOntologyMenu(BOOL enable)
{
    CWnd* mainWnd = AfxGetMainWnd();
    CMenu* menu = mainWnd ? mainWnd->GetMenu() : nullptr;
    // A main window without a menu is left alone, as there is nothing to switch.
    if (!menu || menu->GetMenuItemCount() < 1)
        return;
    CMenu* first = menu->GetSubMenu(0);
    if (!first)
        return;
    // A submenu has no command id, so it is addressed by position: 1 is the second item of the
    // first menu.
    first->EnableMenuItem(1, MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
    mainWnd->DrawMenuBar();
}
