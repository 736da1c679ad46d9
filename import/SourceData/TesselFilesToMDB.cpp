/*
 * Sets up the source-data view and gives its tools their common means of showing progress and
 * choosing files. OnInitialUpdate ties the view to its document, then creates the text display and
 * the tooltips; until it has run, those members are null and the other methods have to allow for
 * that. The tools put their position in Book, Chapter and Verse, and ShowCurrentReference and
 * ShowText bring the position and a text to the screen.
 */
#include "import/SourceData/TesselFilesToMDB.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/DuvuZuzodivWords.h"
#include "shared/TaggedTipText.h"

IMPLEMENT_DYNCREATE(CTesselFilesToMDB, CFormView)

BEGIN_MESSAGE_MAP(CTesselFilesToMDB, CFormView)
    ON_BN_CLICKED(IDC_SIMPLIFY_TND, &CTesselFilesToMDB::OnSimplifyTnd)
    ON_BN_CLICKED(IDC_EXPORT_PHASE1_TEXT, &CTesselFilesToMDB::OnExportPhase1Text)
    ON_BN_CLICKED(IDC_IMPORT_PHASE1_TEXT, &CTesselFilesToMDB::OnImportPhase1Text)
    ON_BN_CLICKED(IDC_IMPORT_PHASE2_ANALYSIS, &CTesselFilesToMDB::OnImportPhase2Analysis)
    ON_BN_CLICKED(IDC_CONVERT_TESSEL_FILES, &CTesselFilesToMDB::OnConvertTesselFiles)
    ON_BN_CLICKED(IDC_CONVERT_KJV_FILES, &CTesselFilesToMDB::OnConvertKjvFiles)
    ON_BN_CLICKED(IDC_BUILD_LEXICAL_DATA_TABLES, &CTesselFilesToMDB::OnBuildLexicalDataTables)
    ON_BN_CLICKED(IDC_BUILD_ENGLISH_BIBLE_MDB, &CTesselFilesToMDB::OnBuildEnglishBibleMdb)
    ON_BN_CLICKED(IDC_QUORLS_BIBLE_TO_ENGLISH_BIBLE, &CTesselFilesToMDB::OnQuorlsBibleToEnglishBible)
    ON_BN_CLICKED(IDC_EXPORT_SR, &CTesselFilesToMDB::OnExportSr)
    ON_BN_CLICKED(IDC_IMPORT_SR, &CTesselFilesToMDB::OnImportSr)
    ON_BN_CLICKED(IDC_EXPORT_ONTOLOGY, &CTesselFilesToMDB::OnExportOntology)
    ON_BN_CLICKED(IDC_EXPORT_KV_ONTOLOGY, &CTesselFilesToMDB::OnExportKvOntology)
    ON_BN_CLICKED(IDC_EXPORT_ONTOLOGY_TO_TEXT_FILE, &CTesselFilesToMDB::OnExportOntologyToTextFile)
    ON_BN_CLICKED(IDC_COPY_USER_CONCEPTS_TO_ANALYZER, &CTesselFilesToMDB::OnCopyUserConceptsToAnalyzer)
    ON_BN_CLICKED(IDC_IMPORT_DUVU_ZUZODIV_USFM_FILE, &CTesselFilesToMDB::OnImportDuvuZuzodivUsfmFile)
    ON_BN_CLICKED(IDC_IMPORT_DUVU_ZUZODIV_FILE, &CTesselFilesToMDB::OnImportDuvuZuzodivFile)
    ON_BN_CLICKED(IDC_REMOVE_DUVU_ZUZODIV_COMMENTS, &CTesselFilesToMDB::OnRemoveDuvuZuzodivComments)
    ON_BN_CLICKED(IDC_SCAN_DUVU_ZUZODIV_BOOK, &CTesselFilesToMDB::OnScanDuvuZuzodivBook)
    ON_BN_CLICKED(IDC_EDIT_DUVU_ZUZODIV_INTO_ZARNESE, &CTesselFilesToMDB::OnEditDuvuZuzodivIntoZarnese)
    ON_MESSAGE(WM_HELPHITTEST, &CTesselFilesToMDB::OnHelpHitTest)
END_MESSAGE_MAP()

namespace {

struct ButtonTip {
    int id;
    const char16_t* tip;
};
// A button gets a tooltip only through an entry here; OnInitialUpdate walks the table and skips an
// ID that has no control.
const ButtonTip kTips[] = {
    {CTesselFilesToMDB::IDC_REMOVE_DUVU_ZUZODIV_COMMENTS,
        u"This procedure lets you select an Duvu Zuzodiv file, then it removes all the commentary and saves only the "
        u"verses in a new text file that you specify."},
    {CTesselFilesToMDB::IDC_IMPORT_DUVU_ZUZODIV_USFM_FILE,
        u"This procedure lets you select a text file that contains only Duvu Zuzodiv verses, and then it saves those "
        u"verses in Zarn's Duvu Zuzodiv database."},
    {CTesselFilesToMDB::IDC_EDIT_DUVU_ZUZODIV_INTO_ZARNESE,
        u"This procedure lets you edit an Duvu Zuzodiv verse so that it uses Zarn's lexemes and structures.  You may "
        u"also add Notes and Comments for the verse."},
    {CTesselFilesToMDB::IDC_EXPORT_PHASE1_TEXT,
        u"This procedure lets you export the phase 1 text for verses, notes, and comments from your Bible database to "
        u"a text file."},
    {CTesselFilesToMDB::IDC_IMPORT_PHASE1_TEXT,
        u"This procedure lets you import the phase 1 text for verses, notes, and comments from someone else's Bible "
        u"database to your Bible database."},
    {CTesselFilesToMDB::IDC_IMPORT_PHASE2_ANALYSIS,
        u"This procedure lets you import verses that have been through the Phase 2 Analyzer to your Bible database.  "
        u"The source database must be in Zarn's directory."},
    {CTesselFilesToMDB::IDC_EXPORT_ONTOLOGY,
        u"This procedure lets you export your ontology to a database called Ontology.new."},
    {CTesselFilesToMDB::IDC_COPY_USER_CONCEPTS_TO_ANALYZER,
        u"This procedure copies all of the user-defined concepts from a project that you specify to Analyzer.mdb."},
};

}  // namespace

CTesselFilesToMDB::CTesselFilesToMDB() : CFormView(IDD) {}

// Defined here and not in the header because unique_ptr needs the whole CDuvuZuzodivVocabulary
// class to delete it, and the header only declares its name.
CTesselFilesToMDB::~CTesselFilesToMDB() = default;

void CTesselFilesToMDB::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    // Attaches the edit control to its member, which ShowCurrentReference needs before it can
    // write to the window.
    DDX_Control(pDX, IDC_CURRENT_REFERENCE, CurrentReferenceEdit);
    DDX_Text(pDX, IDC_CURRENT_REFERENCE, CurrentReference);
    DDV_MaxChars(pDX, CurrentReference, 100);
}

BOOL CTesselFilesToMDB::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip control sees mouse messages meant for the buttons only when they are relayed to
    // it. Messages can arrive before OnInitialUpdate has created it, hence the test.
    if (ToolTip && ToolTip->GetSafeHwnd())
        ToolTip->RelayEvent(pMsg);
    return CFormView::PreTranslateMessage(pMsg);
}

// The help context is MFC's base for resource IDs plus the form's ID: 0x20000 + 172 = 0x200AC.
LRESULT CTesselFilesToMDB::OnHelpHitTest(WPARAM, LPARAM) { return 0x20000 + IDD; }

void CTesselFilesToMDB::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    Document = dynamic_cast<CQM1Doc*>(GetDocument());
    // Without a document of the expected class the view stays bare, with no text display and no
    // tooltips.
    if (!Document)
        return;
    // Document and view must agree on the source text, because references are formatted with the
    // view's SourceTextType.
    Document->SelectSourceText(4);
    SourceTextType = 4;

    // CRect takes edges, not sizes: with 1024 by 768 the display runs from (10, 73) to (1009,
    // 638), below the two rows of buttons.
    int width = 1024, height = 768;
    Document->GetMonitorSize(width, height);
    TextDisplay.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, CRect(10, 73, width - 15, height - 130), this,
        IDC_TEXT_DISPLAY);
    TextDisplayPointer = &TextDisplay;
    CHARFORMAT2 format = TaggedTipText::FaceFormat(u"Arial", FALSE);
    TextDisplay.SetDefaultCharFormat(format);

    ToolTip = std::make_unique<CToolTipCtrl>();
    if (ToolTip->Create(this)) {
        for (const ButtonTip& t : kTips)
            if (CWnd* button = GetDlgItem(t.id))
                ToolTip->AddTool(button, t.tip);
        ToolTip->Activate(TRUE);
    }

    // Copying concepts to the Analyzer project is for that project only.
    if (Document->CurrentProjectName().Left(8) != CString(u"Analyzer"))
        if (CWnd* copy = GetDlgItem(IDC_COPY_USER_CONCEPTS_TO_ANALYZER))
            copy->EnableWindow(FALSE);
}

// Writes to the control directly, without a data exchange. UpdateWindow paints at once, which
// matters because a tool runs inside one button handler and no paint message is handled until it
// returns or opens a dialog.
void CTesselFilesToMDB::ShowCurrentReference()
{
    CurrentReference = CReferenceUtils::FormatReference(Book, Chapter, Verse, SourceTextType, Document, 0);
    if (CurrentReferenceEdit.GetSafeHwnd()) {
        CurrentReferenceEdit.SetWindowText(CurrentReference);
        CurrentReferenceEdit.Invalidate(TRUE);
        CurrentReferenceEdit.UpdateWindow();
    }
}

void CTesselFilesToMDB::ShowText(const CString& text)
{
    // Does nothing before the display window exists, so a caller need not check for it.
    if (!TextDisplayPointer || !TextDisplayPointer->GetSafeHwnd())
        return;
    TextDisplayPointer->SetSel(0, -1);
    TextDisplayPointer->ReplaceSel(u"");
    TextDisplayPointer->SetTextEx(text, 1200, 0);
    TextDisplayPointer->Invalidate(TRUE);
    TextDisplayPointer->UpdateWindow();
}

INT_PTR CTesselFilesToMDB::ChooseFile(CFileDialog& dialog)
{
    // A file dialog can change the working folder of the whole process, which would send relative
    // file names elsewhere. The folder is put back after Cancel too; callers should take the full
    // path from the dialog.
    const CString folder = AfxGetCurrentDirectory();
    const INT_PTR answer = dialog.DoModal();
    SetCurrentDirectory(folder);
    return answer;
}
