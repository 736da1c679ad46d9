#include "docshared/SelectSyntacticCategoryDlg.h"

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

#include <algorithm>
#include <vector>

namespace {

const char16_t* const FixedCategoryNames[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
    u"Conjunctions", u"Pronouns", u"Particles", u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases",
    u"Adverb Phrases", u"Clauses"};
const char16_t* const IndexEntries[] = {u"No Index", u"i", u"j", u"k", u"l", u"m", u"n", u"o", u"p", u"q"};

// Database files that are never projects: by a part of their name, or by
// their whole name (compared as the folder lists them).
const char16_t* const NonProjectNameParts[] = {u"Bible", u"GrammarIntroduction", u"CommunityDevelopmentTexts",
    u"Ontology", u"MissionsDocuments", u"VideoSubtitles"};
const char16_t* const NonProjectNames[] = {u"GreekLexicon.mdb", u"GreekNT.mdb", u"Sample.mdb",
    u"HebrewLexicon.mdb", u"HebrewOT.mdb", u"GreekGrammarIntroduction.mdb"};

const CString DatabaseFilter = u"Access databases (*.mdb)|*.mdb|All Files (*.*)|*.*||";

// The name of a project or a database path without its folder and ".mdb".
CString BareProjectName(CString name)
{
    const int slash = name.ReverseFind(u'/');
    if (slash >= 0)
        name = name.Mid(slash + 1);
    if (name.Right(4) == u".mdb")
        name = name.Left(name.GetLength() - 4);
    return name;
}

}  // namespace

CSelectSyntacticCategoryDlg::CSelectSyntacticCategoryDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CSelectSyntacticCategoryDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_CATEGORY_LIST, &CSelectSyntacticCategoryDlg::OnSelchangeCategory)
    ON_BN_CLICKED(IDC_BROWSE_DATABASE, &CSelectSyntacticCategoryDlg::OnBrowse)
    ON_BN_CLICKED(IDC_MAKE_BACKUP_COPY, &CSelectSyntacticCategoryDlg::OnMakeBackupCopy)
    ON_BN_CLICKED(IDC_EXIT_PROGRAM, &CSelectSyntacticCategoryDlg::OnExitProgram)
    ON_BN_CLICKED(IDC_UPDATE_ONTOLOGY, &CSelectSyntacticCategoryDlg::OnUpdateOntology)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BOOL CSelectSyntacticCategoryDlg::IsLanguageFileName(const CString& fileName)
{
    // No project is given a name that begins with ".": such a file is a new
    // project still being set up.
    if (fileName.Left(1) == u".")
        return FALSE;
    for (const char16_t* part : NonProjectNameParts)
        if (fileName.Find(part) >= 0)
            return FALSE;
    for (const char16_t* name : NonProjectNames)
        if (fileName == name)
            return FALSE;
    return TRUE;
}

BOOL CSelectSyntacticCategoryDlg::IsSystemDatabaseName(const CString& fileName)
{
    // Files are found ignoring letter case: "sample" would be "Sample.mdb".
    BOOL systemFile = !IsLanguageFileName(fileName);
    for (const char16_t* reserved : NonProjectNames)
        systemFile = systemFile || fileName.CompareNoCase(reserved) == 0;
    CString upper = fileName;
    upper.MakeUpper();
    for (const char16_t* part : NonProjectNameParts) {
        CString partUpper = part;
        partUpper.MakeUpper();
        systemFile = systemFile || upper.Find(partUpper) >= 0;
    }
    return systemFile;
}

void CSelectSyntacticCategoryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_CATEGORY_LIST, Selection);
    DDX_CBIndex(pDX, IDC_AFFIX_LIST, AffixSelection);
}

void CSelectSyntacticCategoryDlg::AddCategoryEntries(int count)
{
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_CATEGORY_LIST));
    for (int n = 0; n < count; ++n) {
        // Entries 1-8 are the word categories 1-8, entries 9-13 the phrases
        // and the clause, 101-105.
        if (UseFixedCategoryNames || !Document)
            list->AddString(FixedCategoryNames[n]);
        else
            list->AddString(Document->GetCategoryLabel(n < 8 ? n + 1 : n + 93) + u"s");
    }
}

BOOL CSelectSyntacticCategoryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (Mode == LanguageMode)
        SetWindowText(u"Select a Language");
    else if (Mode == FeatureMode)
        SetWindowText(u"Select a Destination Feature Name");
    else if (Mode == AudienceMode)
        SetWindowText(u"Select an English Audience");
    else if (!UseFixedCategoryNames)
        SetWindowText(u"Select a Semantic Category");

    if (Mode == LanguageMode) {
        if (ShowEditLexicalRules) {
            GetDlgItem(IDCANCEL)->SetWindowText(u"Edit Lexical Rules");
            GetDlgItem(IDCANCEL)->MoveWindow(240, 114, 100, 23);
            GetDlgItem(IDOK)->MoveWindow(148, 114, 80, 23);
        }
        if (ShowExitButton)
            GetDlgItem(IDC_EXIT_PROGRAM)->ShowWindow(SW_SHOW);
        if (ShowUpdateOntology)
            GetDlgItem(IDC_UPDATE_ONTOLOGY)->ShowWindow(SW_SHOW);
    }

    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_CATEGORY_LIST));
    list->ResetContent();
    Selection = 0;

    switch (Mode) {
    case WordCategoryMode:
        AddCategoryEntries(8);
        break;
    case WordOrPhraseCategoryMode:
        AddCategoryEntries(13);
        break;
    case AffixMode: {
        SetWindowText(u"Select an Affix");
        list->ShowWindow(SW_HIDE);
        auto* affixes = static_cast<CComboBox*>(GetDlgItem(IDC_AFFIX_LIST));
        affixes->ShowWindow(SW_SHOW);
        CString rest = Text;
        while (!rest.IsEmpty()) {
            const int bar = rest.Find(u'|');
            const CString item = bar < 0 ? rest : rest.Left(bar);
            rest = bar < 0 ? CString() : rest.Mid(bar + 1);
            if (!item.IsEmpty())
                affixes->AddString(item);
        }
        break;
    }
    case IndexMode:
        SetWindowText(u"Select an Index");
        for (const char16_t* entry : IndexEntries)
            list->AddString(entry);
        break;
    case CategoryOrLabelMode: {
        list->MoveWindow(25, 35, 310, 395);
        AddCategoryEntries(8);
        if (Document) {
            Document->ShowWaitCursor();
            const int labels = Document->CountAllSpelloutRuleEntries(CString()) +
                Document->CountPhraseCliticTags(CString()) + Document->CountUserDefinedInsertionLabels(CString()) +
                Document->CountSourceWordsMatching(CString());
            for (int n = 1; n <= labels; ++n)
                list->AddString(Document->GetUserDefinedWordLabel(n, CString()));
            Document->ShowArrowCursor();
        }
        break;
    }
    case LanguageMode:
        FillLanguageList();
        GetDlgItem(IDC_BROWSE_DATABASE)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_MAKE_BACKUP_COPY)->ShowWindow(SW_SHOW);
        break;
    case FeatureMode:
        if (Document) {
            const int count = Document->GetFeatureCount(Result, FALSE, CString());
            for (int n = 1; n <= count; ++n)
                list->AddString(Document->GetFeatureName(Result, n, FALSE, CString()));
        }
        break;
    case AudienceMode:
        if (Document) {
            for (int audience = 1; audience <= 5; ++audience) {
                const CString name = Document->GetAudienceName(audience, u"English");
                if (!name.IsEmpty())
                    list->AddString(name);
            }
        }
        break;
    default:
        break;
    }

    UpdateData(FALSE);
    return TRUE;
}

void CSelectSyntacticCategoryDlg::FillLanguageList()
{
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_CATEGORY_LIST));
    list->ResetContent();
    CStringArray entries;
    CString current;
    if (!ListLanguageEntries(Document ? Document->CurrentLanguage : CString(), entries, current))
        return;
    for (int i = 0; i < entries.GetSize(); ++i)
        list->AddString(entries[i]);
    if (list->GetCount() == 0) {
        list->AddString(u"none");
        return;
    }
    // The open project is offered again, rather than whichever project
    // happens to come first.
    for (int i = 0; i < list->GetCount(); ++i)
        if (!current.IsEmpty() && ListEntry(i) == current) {
            Selection = i;
            break;
        }
}

BOOL CSelectSyntacticCategoryDlg::ListProjectNames(CStringArray& names, const CString& language)
{
    names.RemoveAll();
    const CString folder = AfxGetProgramFolder();
    CStringArray files;
    AfxFindFiles(folder, u"*.mdb", files);
    if (files.GetSize() == 0) {
        AfxMessageBox(u"No mdb files found.");
        return FALSE;
    }
    // The file name the open project goes by, when it is one of the folder;
    // worked under a link to a file of the folder, the name the link leads to.
    CString openName;
    const CString open = CQM1Doc::SpanningProjectName(language);
    if (!open.IsEmpty() && open.Find(u'/') < 0) {
        CString file = AfxResolveNoCase(AfxPathJoin(folder, open));
        const CString target = AfxLinkTarget(file);
        if (!target.IsEmpty() && AfxIsSameFile(target.Left(target.ReverseFind(u'/')), folder))
            file = target;
        openName = file.Mid(file.ReverseFind(u'/') + 1);
    }
    struct Name {
        CString file, path;
        BOOL link = FALSE;
    };
    // The folder's order, as AfxFindFiles gives it.
    auto inFolderOrder = [](const CString& a, const CString& b) {
        const int c = a.CompareNoCase(b);
        return c != 0 ? c < 0 : a.Compare(b) < 0;
    };
    // Two names of one file are alike to the file system (hard names share
    // every date): a link gives way to the file itself, and of two hard names
    // the one the person works under stays, else the first in the folder's
    // order, so that the choice never hangs on the order of the listing.
    auto ownNameFirst = [&](const Name& a, const Name& b) {
        if (a.link != b.link)
            return !a.link;
        if ((a.file == openName) != (b.file == openName))
            return a.file == openName;
        return inFolderOrder(a.file, b.file);
    };
    std::vector<Name> listed;
    for (int i = 0; i < files.GetSize(); ++i) {
        const CString& file = files[i];
        // A file that holds no project (no settings table) is no language either.
        if (!IsLanguageFileName(file) || !CQM1Doc::IsProjectDatabaseFile(file))
            continue;
        Name name{file, AfxPathJoin(folder, file), FALSE};
        name.link = AfxIsSymbolicLink(name.path);
        const auto same =
            std::find_if(listed.begin(), listed.end(), [&](const Name& n) { return AfxIsSameFile(n.path, name.path); });
        if (same == listed.end())
            listed.push_back(name);
        else if (ownNameFirst(name, *same))
            *same = name;
    }
    std::sort(listed.begin(), listed.end(), [&](const Name& a, const Name& b) { return inFolderOrder(a.file, b.file); });
    for (const Name& name : listed)
        names.Add(name.file.Left(name.file.GetLength() - 4));
    // Only looked into: none of them is worked in.
    CDaoDatabase::ReleaseUnusedConnections();
    return TRUE;
}

BOOL CSelectSyntacticCategoryDlg::ListLanguageEntries(const CString& language, CStringArray& entries,
                                                       CString& shown)
{
    shown.Empty();
    if (!ListProjectNames(entries, language))
        return FALSE;
    if (language.IsEmpty() || entries.GetSize() == 0)
        return TRUE;
    for (int i = 0; i < entries.GetSize(); ++i)
        if (entries[i] == language) {
            shown = language;
            return TRUE;
        }
    const CString file = AfxResolveNoCase(CQM1Doc::ProjectDatabaseFile(language));
    if (!AfxFileExists(file))
        return TRUE;
    // A path into the program folder goes by the folder's name; one from
    // elsewhere by its path, also where a link in the folder lists its file.
    const BOOL elsewhere = CQM1Doc::SpanningProjectName(language).Find(u'/') >= 0;
    for (int i = 0; i < entries.GetSize(); ++i) {
        if (!AfxIsSameFile(AfxResolveNoCase(CQM1Doc::ProjectDatabaseFile(entries[i])), file))
            continue;
        if (elsewhere)
            entries[i] = language;
        shown = entries[i];
        return TRUE;
    }
    if (elsewhere) {
        entries.Add(language);
        shown = language;
    }
    return TRUE;
}

CString CSelectSyntacticCategoryDlg::ListEntry(int index)
{
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_CATEGORY_LIST));
    CString entry;
    if (index >= 0 && index < list->GetCount())
        list->GetLBText(index, entry);
    return entry;
}

void CSelectSyntacticCategoryDlg::OnSelchangeCategory() { UpdateData(TRUE); }

void CSelectSyntacticCategoryDlg::OnOK()
{
    UpdateData(TRUE);
    switch (Mode) {
    case WordCategoryMode:
    case FeatureMode:
    case AudienceMode:
        Result = Selection + 1;
        break;
    case WordOrPhraseCategoryMode:
        Result = Selection < 8 ? Selection + 1 : Selection + 1 + 92;
        break;
    case AffixMode:
        if (AffixSelection >= 0)
            static_cast<CComboBox*>(GetDlgItem(IDC_AFFIX_LIST))->GetLBText(AffixSelection, Text);
        else
            GetDlgItemText(IDC_AFFIX_LIST, Text);
        break;
    case IndexMode:
        Result = Selection;
        break;
    case CategoryOrLabelMode:
        if (Selection < 8) {
            Result = Selection + 1;
            Text.Empty();
        } else {
            Result = 106;
            Text = ListEntry(Selection);
        }
        break;
    case LanguageMode:
        Text = ListEntry(Selection);
        // An empty list chooses nothing: the language stays as it was.
        if (Document && !Text.IsEmpty() && Text != Document->CurrentLanguage) {
            // A project still without a change the others have stays closed
            // (said); the dialog stays for another choice.
            if (ActivateChosenProject && ActivateProject && !Document->TakePendingChangesBeforeOpening(Text))
                return;
            Document->WriteCurrentLanguage(Text);
            if (ActivateChosenProject && ActivateProject)
                ActivateProject(*Document);
        }
        break;
    default:
        break;
    }
    EndDialog(IDOK);
}

void CSelectSyntacticCategoryDlg::OnCancel()
{
    if (Mode == LanguageMode && ShowEditLexicalRules) {
        const CString chosen = ListEntry(Selection);
        if (Document && !chosen.IsEmpty() && chosen != Document->CurrentLanguage)
            Document->WriteCurrentLanguage(chosen);
        LexicalRulesRequested = TRUE;
    }
    EndDialog(IDCANCEL);
}

void CSelectSyntacticCategoryDlg::OnExitProgram()
{
    ExitRequested = TRUE;
    EndDialog(IDCANCEL);
}

void CSelectSyntacticCategoryDlg::OnClose()
{
    ExitRequested = TRUE;
    EndDialog(IDCANCEL);
}

void CSelectSyntacticCategoryDlg::OnBrowse()
{
    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dialog(TRUE, u"mdb", nullptr, OFN_HIDEREADONLY, DatabaseFilter, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    SetCurrentDirectory(folder);
    if (Document && path != Document->CurrentLanguage) {
        // Refused, the dialog stays for another choice.
        if (!IsOpenableProject(path) || !Document->TakePendingChangesBeforeOpening(path))
            return;
        Document->WriteCurrentLanguage(path);
        if (ActivateProject)
            ActivateProject(*Document);
    }
    EndDialog(IDOK);
}

BOOL CSelectSyntacticCategoryDlg::IsOpenableProject(const CString& language)
{
    // Activation upgrades the database it opens: the system's own databases
    // and files that hold no project are never opened as one.
    const CString file = CQM1Doc::ProjectDatabaseFile(language);
    const CString name = file.Mid(file.ReverseFind(u'/') + 1);
    if (AfxFileExists(file) && !IsSystemDatabaseName(name) && CQM1Doc::IsProjectDatabaseFile(file))
        return TRUE;
    AfxMessageBox(u"\"" + file + u"\" is not the database of a language project.  Please choose another one.");
    return FALSE;
}

BOOL CSelectSyntacticCategoryDlg::IsAcceptableBackupName(const CString& name, const CString& project)
{
    CString trimmed = name;
    trimmed.Trim();
    if (trimmed.IsEmpty()) {
        AfxMessageBox(u"Please enter a name for the backup file.");
        return FALSE;
    }
    if (name.Find(u'/') >= 0 || name.Find(u"..") >= 0) {
        AfxMessageBox(u"The name of the backup file may not contain \"/\" or \"..\".");
        return FALSE;
    }
    const CString file = name + u".mdb";
    if (IsSystemDatabaseName(file)) {
        AfxMessageBox(u"\"" + file + u"\" is one of ZARN's own databases.  Please choose another name for the "
                      u"backup file.");
        return FALSE;
    }
    if (name.CompareNoCase(project) == 0) {
        AfxMessageBox(u"\"" + file + u"\" is the language project itself.  Please choose another name for the "
                      u"backup file.");
        return FALSE;
    }
    if (AfxFileExists(GetProgramFolder() + file) &&
        AfxMessageBox(u"A file called \"" + file + u"\" already exists.  Do you want to replace it with the backup "
                      u"copy?", MB_YESNO) != IDYES)
        return FALSE;
    return TRUE;
}

void CSelectSyntacticCategoryDlg::OnMakeBackupCopy()
{
    if (!Document)
        return;
    const CString folder = AfxGetCurrentDirectory();
    Document->CloseDatabase();
    const CString project = BareProjectName(Document->CurrentLanguage);

    SYSTEMTIME today{};
    GetLocalTime(&today);
    CString proposed;
    proposed.Format(u"%s Backup on %d-%d-%d", project.GetString(), static_cast<int>(today.wMonth),
        static_cast<int>(today.wDay), static_cast<int>(today.wYear));

    SetCurrentDirectory(folder);
    CString name = proposed;
    if (!EditBackupName || !EditBackupName(*Document, name))
        return;
    if (!IsAcceptableBackupName(name, project))
        return;

    // The copy is made from the file the project was opened from (a project
    // chosen with Browse lies elsewhere) into the program folder, where the
    // language list finds it. It is read through the engine, so every
    // committed change is in it, also while another program reading the
    // project keeps the last ones in the file's log.
    Document->CloseDatabase();
    try {
        DaoBackupDatabase(CQM1Doc::ProjectDatabaseFile(Document->CurrentLanguage), GetProgramFolder() + name + u".mdb");
    } catch (const CDaoException& e) {
        // The engine's reason names the file it concerns.
        const CString reason = e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString();
        AfxMessageBox(reason.IsEmpty() ? CString(u"A copy of the current language database was not made.")
                                       : u"A copy of the current language database was not made: " + reason + u".");
        return;
    }
    AfxMessageBox(u"A copy of the current language database was made.  The name of the backup file is: '" + name +
                  u"'");
    FillLanguageList();
    UpdateData(FALSE);
}

void CSelectSyntacticCategoryDlg::OnUpdateOntology()
{
    if (!Document)
        return;
    // The project last worked in may be away: then the ontology is the
    // folder's own, and nothing of that project is read.
    if (AfxFileExists(Document->ProjectDatabaseFile(Document->CurrentLanguage)))
        Document->LoadSourceDatabaseNames();
    const CString folder = AfxGetCurrentDirectory();
    CString path;
    for (;;) {
        CFileDialog dialog(TRUE, u"mdb", nullptr, OFN_HIDEREADONLY, DatabaseFilter, this);
        if (dialog.DoModal() != IDOK)
            return;
        path = dialog.GetPathName();
        if (path.Right(12) == u"Ontology.mdb")
            break;
        AfxMessageBox(u"You must choose a file called 'Ontology.mdb' in order to update your ontology and target "
                      u"language projects.");
    }
    // The file is the installed one only when it holds its concepts: a
    // version label alone tells nothing (Export Ontology offers the
    // installed one for a file of other concepts).
    const CString currentVersion = Document->ReadOntologyVersion(Document->OntologyDatabaseName);
    const BOOL same = Document->ReadOntologyVersion(path) == currentVersion && Document->HoldsInstalledConcepts(path);
    Document->CloseDatabase();
    SetCurrentDirectory(folder);
    if (same) {
        AfxMessageBox(u"The current ontology is the same version as the ontology that you just selected.  Therefore "
                      u"you do not need to go through the ontology update process.");
        return;
    }
    NewOntologyChosen = TRUE;
    NewOntologyPath = path;
    EndDialog(IDCANCEL);
}

BOOL AskStructureSearchCategory(CWnd* parent, CQM1Doc* doc, int& category)
{
    if (!doc)
        return FALSE;
    if (!CWindowOpeners::IsRegistered(OpenerWindow::SearchForStructures)) {
        CWindowOpeners::SayMissing(OpenerWindow::SearchForStructures);
        return FALSE;
    }
    CSelectSyntacticCategoryDlg picker(parent);
    picker.Mode = CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode;
    picker.Document = doc;
    if (picker.DoModal() != IDOK)
        return FALSE;
    category = picker.Result;
    return TRUE;
}
