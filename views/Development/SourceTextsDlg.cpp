/*
 * Runs a property page with two jobs: tying a Word document to the grammar introduction, to a book
 * or to a book's introduction, and choosing between the current source databases and archived
 * ones. Documents are written to the project's string properties as soon as one is browsed for or
 * cleared. Database choices go from the combos through SaveSourceDatabases, which runs on a combo
 * change and on OK; the radio buttons only refill the lists. The handlers call UpdateData(TRUE)
 * first because the code behind them reads the book index and the radio choice from members.
 */
#include "views/Development/SourceTextsDlg.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

namespace {
// Property keys of the Word documents (string family) and the archive flag.
constexpr int kGrammarIntroDocumentKey = 2;
constexpr int kBookDocumentsKey = 7;
constexpr int kBookIntroductionDocumentsKey = 23;
constexpr int kArchivedReadKey = 3;
constexpr int kArchivedWriteKey = 16;
// Also the offset of the introductions in the book combo: index 0 is the grammar introduction, 1
// to 66 are the books, 67 to 132 their introductions.
constexpr int kBookCount = 66;

// Display text only; a missing document is stored as an empty string, never as this word.
const CString kNone = u"(none)";

// Entry n (from 1) of a "|"-ended list; empty when the list is shorter.
CString ListEntry(const CString& list, int n)
{
    CString entry;
    // AfxExtractSubString counts from 0, hence n - 1.
    if (n < 1 || !AfxExtractSubString(entry, list, n - 1, u'|'))
        return {};
    return entry;
}

// The list with entry n (from 1) replaced; a list shorter than n is first
// padded with empty entries, so that the entry lands at its book.
CString ReplaceListEntry(const CString& list, int n, const CString& value)
{
    // The list is split by hand so that empty entries in the middle survive and the closing bar
    // adds none: "a||c|" gives "a", "" and "c".
    std::vector<CString> entries;
    CString rest = list;
    while (!rest.IsEmpty()) {
        int bar = rest.Find(u'|');
        entries.push_back(bar < 0 ? rest : rest.Left(bar));
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
    }
    if (static_cast<int>(entries.size()) < n)
        entries.resize(static_cast<std::size_t>(n));
    // n must be at least 1, or the index would wrap. With "a|b|", n = 4 and value "d", padding
    // gives four entries and the result is "a|b||d|".
    entries[static_cast<std::size_t>(n - 1)] = value;
    CString out;
    for (const CString& e : entries)
        out += e + u"|";
    return out;
}

// The database lists, with the word a file name must hold to be offered in
// each and the current database's own name.
struct DatabaseList {
    UINT combo;
    UINT label;
    // Matched as a case-sensitive substring, so a name that holds two of these words is offered in
    // two lists.
    const char16_t* word;
    // Picking this file counts as no archived choice: SaveSourceDatabases stores it as an empty
    // name.
    const char16_t* currentName;
};
// The order of the rows is a contract: the combo, index and name arrays below are walked with the
// same k, and rows 2 and 3 are the ones that depend on a Bible database.
const DatabaseList kDatabaseLists[] = {
    {IDC_ST_GRAMMAR_INTRO_COMBO, IDC_ST_GRAMMAR_INTRO_LABEL, u"GrammarIntroduction", u"GrammarIntroduction.mdb"},
    {IDC_ST_COMMUNITY_TEXTS_COMBO, IDC_ST_COMMUNITY_TEXTS_LABEL, u"CommunityDevelopmentTexts",
     u"CommunityDevelopmentTexts.mdb"},
    {IDC_ST_BIBLE_COMBO, IDC_ST_BIBLE_LABEL, u"Bible", u"Bible.mdb"},
    {IDC_ST_MISSIONS_COMBO, IDC_ST_MISSIONS_LABEL, u"MissionsDocuments", u"MissionsDocuments.mdb"},
    {IDC_ST_ONTOLOGY_COMBO, IDC_ST_ONTOLOGY_LABEL, u"Ontology", u"Ontology.mdb"},
};
}  // namespace

IMPLEMENT_DYNAMIC(CSourceTextsDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CSourceTextsDlg, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_ST_BOOK_COMBO, &CSourceTextsDlg::OnSelchangeBookCombo)
    ON_BN_CLICKED(IDC_ST_BROWSE, &CSourceTextsDlg::OnBrowse)
    ON_BN_CLICKED(IDC_ST_CLEAR, &CSourceTextsDlg::OnClear)
    ON_BN_CLICKED(IDC_ST_CURRENT_DATABASES, &CSourceTextsDlg::OnCurrentSourceDatabases)
    ON_BN_CLICKED(IDC_ST_ARCHIVED_DATABASES, &CSourceTextsDlg::OnArchivedSourceDatabases)
    ON_CBN_SELCHANGE(IDC_ST_GRAMMAR_INTRO_COMBO, &CSourceTextsDlg::OnSelchangeGrammarIntroCombo)
    ON_CBN_SELCHANGE(IDC_ST_COMMUNITY_TEXTS_COMBO, &CSourceTextsDlg::OnSelchangeCommunityTextsCombo)
    ON_CBN_SELCHANGE(IDC_ST_BIBLE_COMBO, &CSourceTextsDlg::OnSelchangeBibleCombo)
    ON_CBN_SELCHANGE(IDC_ST_MISSIONS_COMBO, &CSourceTextsDlg::OnSelchangeMissionsCombo)
    ON_CBN_SELCHANGE(IDC_ST_ONTOLOGY_COMBO, &CSourceTextsDlg::OnSelchangeOntologyCombo)
    ON_BN_CLICKED(IDOK, &CSourceTextsDlg::OnBnClickedOk)
END_MESSAGE_MAP()

CSourceTextsDlg::CSourceTextsDlg() : CPropertyPage(IDD) {}

CSourceTextsDlg::~CSourceTextsDlg() = default;

void CSourceTextsDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ST_BOOK_COMBO, m_bookCombo);
    DDX_Control(pDX, IDC_ST_GRAMMAR_INTRO_COMBO, m_grammarIntroCombo);
    DDX_Control(pDX, IDC_ST_COMMUNITY_TEXTS_COMBO, m_communityTextsCombo);
    DDX_Control(pDX, IDC_ST_BIBLE_COMBO, m_bibleCombo);
    DDX_Control(pDX, IDC_ST_MISSIONS_COMBO, m_missionsCombo);
    DDX_Control(pDX, IDC_ST_ONTOLOGY_COMBO, m_ontologyCombo);
    DDX_CBIndex(pDX, IDC_ST_BOOK_COMBO, m_bookIndex);
    DDX_CBIndex(pDX, IDC_ST_GRAMMAR_INTRO_COMBO, m_grammarIntroIndex);
    DDX_CBIndex(pDX, IDC_ST_COMMUNITY_TEXTS_COMBO, m_communityTextsIndex);
    DDX_CBIndex(pDX, IDC_ST_BIBLE_COMBO, m_bibleIndex);
    DDX_CBIndex(pDX, IDC_ST_MISSIONS_COMBO, m_missionsIndex);
    DDX_CBIndex(pDX, IDC_ST_ONTOLOGY_COMBO, m_ontologyIndex);
    // The radio value is the button's place in its group: 0 for the current databases, 1 for the
    // archived ones.
    DDX_Radio(pDX, IDC_ST_CURRENT_DATABASES, m_sourceDatabaseChoice);
}

BOOL CSourceTextsDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Without a Bible database the book combo holds just the grammar introduction, so its index
    // stays 0 and the two per-book lists are not reached.
    const BOOL hasBible = CReferenceUtils::HasBibleDatabase(m_doc);
    m_bookCombo.ResetContent();
    m_bookCombo.AddString(u"Grammar Introduction");
    if (hasBible) {
        for (int book = 1; book <= kBookCount; ++book)
            m_bookCombo.AddString(CReferenceUtils::GetBookName(book, 4, m_doc));
        for (int book = 1; book <= kBookCount; ++book)
            m_bookCombo.AddString(CReferenceUtils::GetBookName(book, 4, m_doc) + u" Introduction");
    }
    m_bookIndex = 0;
    CString document = m_doc ? m_doc->GetStringProperty(kGrammarIntroDocumentKey) : CString();
    SetDlgItemText(IDC_ST_DOCUMENT_PATH, document.IsEmpty() ? kNone : document);
    m_sourceDatabaseChoice = m_doc && m_doc->GetFlagProperty(kArchivedReadKey) ? 1 : 0;
    // The members must reach the controls here, because the two handlers called next begin with
    // UpdateData(TRUE) and would otherwise overwrite the stored radio choice with whatever the
    // buttons show.
    UpdateData(FALSE);
    if (m_sourceDatabaseChoice == 1)
        OnArchivedSourceDatabases();
    else
        OnCurrentSourceDatabases();
    // Hidden rather than removed: the combos stay attached and filled, and SaveSourceDatabases
    // skips them under the same condition.
    if (!hasBible) {
        for (UINT id : {IDC_ST_BIBLE_LABEL, IDC_ST_BIBLE_COMBO, IDC_ST_MISSIONS_LABEL, IDC_ST_MISSIONS_COMBO})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->ShowWindow(SW_HIDE);
    }
    if (m_doc)
        m_doc->CurrentHelpTopic = 72;
    return TRUE;
}

BOOL CSourceTextsDlg::OnSetActive()
{
    // Set again on each activation, since OnInitDialog runs once and the topic is a document-wide
    // value that can change while another page is in front.
    if (m_doc)
        m_doc->CurrentHelpTopic = 72;
    CPropertyPage::OnSetActive();
    return TRUE;
}

// The stored document of the selected book: key 2 for the grammar
// introduction, an entry of key 7 for a book, of key 23 for its introduction.
static CString StoredDocument(CQM1Doc& doc, int book)
{
    // No selection (-1) is treated like index 0, the grammar introduction.
    if (book <= 0)
        return doc.GetStringProperty(kGrammarIntroDocumentKey);
    if (book <= kBookCount)
        return ListEntry(doc.GetStringProperty(kBookDocumentsKey), book);
    // Index 70, for example, reads entry 70 - 66 = 4 of the introductions list.
    return ListEntry(doc.GetStringProperty(kBookIntroductionDocumentsKey), book - kBookCount);
}

static void StoreDocument(CQM1Doc& doc, int book, const CString& path)
{
    // The ranges must stay the same as in StoredDocument, or a path would be shown for a different
    // book than it was saved under. They also keep n at 1 or more for ReplaceListEntry.
    if (book <= 0) {
        doc.SetStringProperty(kGrammarIntroDocumentKey, path);
    } else if (book <= kBookCount) {
        doc.SetStringProperty(kBookDocumentsKey, ReplaceListEntry(doc.GetStringProperty(kBookDocumentsKey), book, path));
    } else {
        const int n = book - kBookCount;
        doc.SetStringProperty(kBookIntroductionDocumentsKey,
                              ReplaceListEntry(doc.GetStringProperty(kBookIntroductionDocumentsKey), n, path));
    }
}

void CSourceTextsDlg::OnSelchangeBookCombo()
{
    UpdateData(TRUE);
    CString document = m_doc ? StoredDocument(*m_doc, m_bookIndex) : CString();
    SetDlgItemText(IDC_ST_DOCUMENT_PATH, document.IsEmpty() ? kNone : document);
}

CString CSourceTextsDlg::BrowseForWordDocument()
{
    // The project's working folder, where the dialog leaves the current
    // folder too.
    CString folder = m_doc && !m_doc->WorkingFolder.IsEmpty() ? m_doc->WorkingFolder : AfxGetCurrentDirectory();
    CFileDialog dialog(TRUE, u"docx", nullptr, OFN_HIDEREADONLY,
                       u"MS Word Files (*.docx)|*.docx|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return {};
    CString path = dialog.GetPathName();
    SetCurrentDirectory(folder);
    // A document inside the working folder is kept relative to it.
    CString prefix = folder + u"/";
    // The slash in the prefix stops a sibling folder from matching: with folder "C:/Work",
    // "C:/Work/a/b.docx" becomes "a/b.docx" while "C:/Work2/b.docx" stays whole.
    if (!folder.IsEmpty() && path.Left(prefix.GetLength()) == prefix)
        path = path.Mid(prefix.GetLength());
    return path;
}

void CSourceTextsDlg::OnBrowse()
{
    UpdateData(TRUE);
    CString path = BrowseForWordDocument();
    // Cancel keeps the stored document; only a chosen file replaces it.
    if (path.IsEmpty() || !m_doc)
        return;
    StoreDocument(*m_doc, m_bookIndex, path);
    SetDlgItemText(IDC_ST_DOCUMENT_PATH, path);
}

void CSourceTextsDlg::OnClear()
{
    UpdateData(TRUE);
    // Clearing leaves an empty entry in place, so later books keep their positions: clearing book
    // 2 in "a|b|c|" gives "a||c|".
    if (m_doc)
        StoreDocument(*m_doc, m_bookIndex, CString());
    SetDlgItemText(IDC_ST_DOCUMENT_PATH, kNone);
}

void CSourceTextsDlg::EnableSourceDatabaseCombos()
{
    // Labels and combos are usable just for the archived choice; GetDlgItem is tested so that a
    // control absent from the template is skipped.
    const BOOL archived = m_sourceDatabaseChoice == 1;
    for (const DatabaseList& list : kDatabaseLists) {
        for (UINT id : {list.label, list.combo})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->EnableWindow(archived);
    }
}

void CSourceTextsDlg::OnCurrentSourceDatabases()
{
    // Brings the clicked button into m_sourceDatabaseChoice, on which both calls below depend.
    // Nothing is stored yet; that waits for a combo change or OK.
    UpdateData(TRUE);
    EnableSourceDatabaseCombos();
    FillSourceDatabaseCombos();
}

void CSourceTextsDlg::OnArchivedSourceDatabases()
{
    UpdateData(TRUE);
    EnableSourceDatabaseCombos();
    FillSourceDatabaseCombos();
}

void CSourceTextsDlg::FillSourceDatabaseCombos()
{
    CComboBox* combos[] = {&m_grammarIntroCombo, &m_communityTextsCombo, &m_bibleCombo, &m_missionsCombo,
                           &m_ontologyCombo};
    for (CComboBox* combo : combos)
        combo->ResetContent();
    // The old indexes refer to lists just emptied, so they are dropped before any
    // UpdateData(FALSE) could send them back to the combos.
    m_grammarIntroIndex = m_communityTextsIndex = m_bibleIndex = m_missionsIndex = m_ontologyIndex = -1;
    // With the current databases chosen the lists stay empty and disabled.
    if (m_sourceDatabaseChoice != 1 || !m_doc) {
        UpdateData(FALSE);
        return;
    }
    CStringArray files;
    AfxFindFiles(GetProgramFolder(), u"*.mdb", files);
    if (files.GetSize() == 0) {
        AfxMessageBox(u"No mdb files found.");
        UpdateData(FALSE);
        return;
    }
    for (int i = 0; i < files.GetSize(); ++i) {
        const CString& name = files.GetAt(i);
        for (int k = 0; k < 5; ++k)
            if (name.Find(kDatabaseLists[k].word) >= 0)
                combos[k]->AddString(name);
    }
    // Taken in the same order as kDatabaseLists, so stored[k] belongs to combos[k].
    CString stored[5];
    m_doc->GetSourceDatabaseNames(stored[0], stored[1], stored[2], stored[3], stored[4]);
    int* indexes[] = {&m_grammarIntroIndex, &m_communityTextsIndex, &m_bibleIndex, &m_missionsIndex,
                      &m_ontologyIndex};
    for (int k = 0; k < 5; ++k) {
        // The search from -1 covers the whole list and wants the full name. An empty name, or one
        // whose file was not found, leaves the combo without a selection.
        int found = stored[k].IsEmpty() ? CB_ERR : combos[k]->FindStringExact(-1, stored[k]);
        *indexes[k] = found == CB_ERR ? -1 : found;
    }
    UpdateData(FALSE);
}

void CSourceTextsDlg::SaveSourceDatabases()
{
    if (!m_doc)
        return;
    // The choices are read from the combos themselves, not from the index members, so the lists
    // must be filled before this runs.
    if (m_sourceDatabaseChoice == 1) {
        m_doc->SetFlagProperty(kArchivedWriteKey, 1);
        const BOOL hasBible = CReferenceUtils::HasBibleDatabase(m_doc);
        CComboBox* combos[] = {&m_grammarIntroCombo, &m_communityTextsCombo, &m_bibleCombo, &m_missionsCombo,
                               &m_ontologyCombo};
        CString names[5];
        BOOL allEmpty = TRUE;
        for (int k = 0; k < 5; ++k) {
            // Lists 2 and 3 (Bible and missions) are hidden without a Bible database and are then
            // saved as empty names.
            BOOL read = hasBible || (k != 2 && k != 3);
            int selected = read ? combos[k]->GetCurSel() : CB_ERR;
            if (selected != CB_ERR)
                combos[k]->GetLBText(selected, names[k]);
            // Choosing "Ontology.mdb" in the ontology list, for instance, is saved as an empty
            // name and does not count as an archived choice.
            if (names[k] == kDatabaseLists[k].currentName)
                names[k].Empty();
            allEmpty = allEmpty && names[k].IsEmpty();
        }
        m_doc->SetSourceDatabaseNames(names[0], names[1], names[2], names[3], names[4]);
        // If no list names a file other than the current one, the flag set above is withdrawn and
        // the project counts as using its current databases.
        if (allEmpty)
            m_doc->SetFlagProperty(kArchivedWriteKey, 0);
    } else {
        m_doc->SetFlagProperty(kArchivedWriteKey, 0);
        m_doc->SetSourceDatabaseNames(CString(), CString(), CString(), CString(), CString());
    }
    // Runs after both branches, once the flag and the names are written, so that it loads the new
    // state.
    m_doc->LoadSourceDatabaseNames();
}

void CSourceTextsDlg::OnSelchangeGrammarIntroCombo()
{
    UpdateData(TRUE);
    SaveSourceDatabases();
}

void CSourceTextsDlg::OnSelchangeCommunityTextsCombo()
{
    UpdateData(TRUE);
    SaveSourceDatabases();
}

void CSourceTextsDlg::OnSelchangeBibleCombo()
{
    UpdateData(TRUE);
    SaveSourceDatabases();
}

void CSourceTextsDlg::OnSelchangeMissionsCombo()
{
    UpdateData(TRUE);
    SaveSourceDatabases();
}

// An ontology of another version than the project's is taken only when the
// person says Yes to the warning; No puts the previous choice back.
void CSourceTextsDlg::OnSelchangeOntologyCombo()
{
    // Must be read before UpdateData, which replaces the member with the new selection.
    const int previous = m_ontologyIndex;
    UpdateData(TRUE);
    if (!m_doc)
        return;
    CString chosen;
    // Without a selection the name stays empty, as GetLBText needs a valid index.
    if (m_ontologyIndex >= 0)
        m_ontologyCombo.GetLBText(m_ontologyIndex, chosen);
    if (m_doc->ReadOntologyVersion(chosen) != m_doc->GetProjectOntologyVersion()) {
        if (AfxMessageBox(u"WARNING! This target language database is associated with a different ontology database "
                          u"than the one you just selected.  Are you sure that you want to switch to this ontology "
                          u"database?",
                          MB_YESNO) != IDYES) {
            // Both the member and the combo are put back. SetCurSel sends no CBN_SELCHANGE, so
            // this handler is not entered again, and the return leaves the stored names and the
            // changed flag untouched.
            m_ontologyIndex = previous;
            m_ontologyCombo.SetCurSel(previous);
            return;
        }
        AfxMessageBox(u"This ontology will be loaded, but you shouldn't make any changes to your language project "
                      u"until after you switch back to the proper ontology file.");
    }
    SaveSourceDatabases();
    // Set for each accepted choice, including one whose version matches and raised no warning.
    m_ontologyChanged = 1;
}

void CSourceTextsDlg::OnBnClickedOk()
{
    UpdateData(TRUE);
    // Saves even when no list was touched, which is how a change of the radio buttons alone gets
    // stored.
    SaveSourceDatabases();
    CPropertyPage::OnOK();
}
