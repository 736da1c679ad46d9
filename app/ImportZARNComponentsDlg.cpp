#include "app/ImportZARNComponentsDlg.h"

#include "app/HeldFailures.h"
#include "app/SelectTargetLanguage.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/QM1Doc.h"

CImportZARNComponentsDlg::CImportZARNComponentsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CImportZARNComponentsDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_TL_LANGUAGE_LIST, &CImportZARNComponentsDlg::OnSelChangeLanguage)
    ON_BN_CLICKED(IDC_TL_BROWSE, &CImportZARNComponentsDlg::OnBrowse)
END_MESSAGE_MAP()

void CImportZARNComponentsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TL_LANGUAGE_LIST, LanguageList);
    DDX_CBIndex(pDX, IDC_TL_LANGUAGE_LIST, LanguageIndex);
    DDX_Radio(pDX, IDC_IMPORT_ENTIRE_LEXICON, LexiconChoice);
    DDX_Check(pDX, IDC_IMPORT_SAVED_TEXTS, ImportSavedTexts);
    DDX_Check(pDX, IDC_IMPORT_ALPHABET, ImportAlphabet);
    DDX_Check(pDX, IDC_IMPORT_NOTES, ImportNotes);
}

BOOL CImportZARNComponentsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillLanguageList();
    LexiconChoice = 0;
    UpdateData(FALSE);
    return TRUE;
}

void CImportZARNComponentsDlg::FillLanguageList()
{
    LanguageList.ResetContent();
    LanguageIndex = -1;
    m_onlyPlaceholder = FALSE;
    CStringArray names;
    // The launch dialog offers the same projects.
    if (!CSelectSyntacticCategoryDlg::ListProjectNames(names, CurrentLanguage))
        return;
    // The open project is left out also when it was opened by its path or
    // by another name of its file.
    for (int i = 0; i < names.GetSize(); ++i)
        if (!CQM1Doc::IsSameProjectFile(names[i], CurrentLanguage))
            LanguageList.AddString(names[i]);
    if (LanguageList.GetCount() == 0) {
        LanguageList.AddString(u"none");
        m_onlyPlaceholder = TRUE;
    }
}

void CImportZARNComponentsDlg::OnSelChangeLanguage()
{
    UpdateData(TRUE);
    SourceLanguage.Empty();
    // "none" stands for no project: there is nothing to import from.
    if (LanguageIndex >= 0 && !m_onlyPlaceholder)
        LanguageList.GetLBText(LanguageIndex, SourceLanguage);
}

void CImportZARNComponentsDlg::OnBrowse()
{
    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dialog(TRUE, u"mdb", nullptr, OFN_HIDEREADONLY,
        u"Access databases (*.mdb)|*.mdb|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK) {
        FillLanguageList();
        return;
    }
    const CString path = dialog.GetPathName();
    SetCurrentDirectory(folder);
    // The open project, by its name or by its full path.
    if (path == CurrentLanguage || CQM1Doc::ProjectDatabaseFile(path) == CQM1Doc::ProjectDatabaseFile(CurrentLanguage)) {
        AfxMessageBox(u"You cannot import data from the same database that is currently selected.  Please select a "
                      u"different database.");
        return;
    }
    // Browse reaches any file: the system's own databases hold no project.
    if (!CQM1Doc::IsComponentSource(path, CurrentLanguage)) {
        AfxMessageBox(u"\"" + path + u"\" is not the database of another language project.  Please select a "
                      u"different database.");
        return;
    }
    // What the person chose to import stays chosen: the members are pushed
    // back with the new list.
    UpdateData(TRUE);
    LanguageList.ResetContent();
    LanguageList.AddString(path);
    m_onlyPlaceholder = FALSE;
    SourceLanguage = path;
    LanguageIndex = 0;
    UpdateData(FALSE);
}

void CImportZARNComponentsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (SourceLanguage.IsEmpty()) {
        AfxMessageBox(u"Please select the language that you want to import the data from.");
        return;
    }
    if (LexiconChoice == 4 && !ImportAlphabet && !ImportSavedTexts && !ImportNotes) {
        AfxMessageBox(u"Please select what you want to import from that language.");
        return;
    }
    ImportMappings = TRUE;
    CString sourceVersion, currentVersion, notRead;
    if (Document && LexiconChoice < 3) {
        // A project that cannot be read (a full disk) is not of another
        // version: its failure is said once, with its reason, and nothing is
        // asked or imported.
        CHeldFailures held;
        sourceVersion = Document->ReadOntologyVersion(SourceLanguage);
        currentVersion = Document->ReadOntologyVersion(CurrentLanguage);
        if (held.Held())
            notRead = held.Sentence(u"These items could not be imported from " + SourceLanguage +
                                    u".  Nothing in this project was changed.");
    }
    if (!notRead.IsEmpty()) {
        AfxMessageBox(notRead);
        EndDialog(IDCANCEL);
        return;
    }
    if (Document && LexiconChoice < 3 && sourceVersion != currentVersion) {
        if (AfxMessageBox(u"Attention: The database you've selected is associated with a different version of the "
                          u"ontology than is the current target language database.  Therefore the mappings that "
                          u"link concepts to target words will not be imported.  Do you want to proceed?",
                MB_YESNO) != IDYES)
            return;
        ImportMappings = FALSE;
    }
    EndDialog(IDOK);
}
