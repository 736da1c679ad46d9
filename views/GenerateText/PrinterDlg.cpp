/*
 * Runs the dialog in which the user picks the text range, audiences, layout and printer for
 * printing or exporting a text. The caller sets Document, the range and the Show... and PrintMode
 * flags before opening it, because OnInitDialog reads them once to hide, relabel and fill the
 * controls. From then on the handlers copy the controls into the members with UpdateData(TRUE) and
 * derive from them which other controls are enabled. OnOK reads everything a last time and closes
 * with IDOK when the choices are complete; the caller then takes the result from the members.
 */
#include "views/GenerateText/PrinterDlg.h"

#include <algorithm>
#include <filesystem>

#include "document/QM1Doc.h"
#include "docshared/AccessCode.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/ReferenceUtils.h"
#include "docshared/StartEndBookDlg.h"

namespace {

// Indexed by audience number minus one, so the order here must follow the audience numbers.
constexpr int AudienceCheckIds[] = {
    IDC_PD_AUDIENCE1, IDC_PD_AUDIENCE2, IDC_PD_AUDIENCE3, IDC_PD_AUDIENCE4, IDC_PD_AUDIENCE5};

// The names of the program folder's "*.mdb" files, the extension matched
// without regard to case as the original file system did.
std::vector<CString> DatabaseFiles()
{
    std::vector<CString> names;
    CString folder = GetProgramFolder();
    if (folder.IsEmpty())
        folder = u".";
    // With an error code a missing or unreadable folder is not an exception when it is opened: the
    // loop runs zero times and the caller gets an empty list.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.ToUtf8(), error)) {
        if (!entry.is_regular_file(error))
            continue;
        const CString name = CString::FromUtf8(entry.path().filename().string());
        // The length test drops a file named just ".mdb", so cutting four characters off a
        // returned name always leaves at least one.
        if (name.GetLength() > 4 && name.Right(4).CompareNoCase(u".mdb") == 0)
            names.push_back(name);
    }
    return names;
}

}  // namespace

// Boxes without an entry here, such as double spacing, notes and the blank line, change nothing
// else in the dialog; their members are filled by whichever UpdateData(TRUE) runs next, at the
// latest the one in OnOK.
BEGIN_MESSAGE_MAP(CPrinterDlg, CDialog)
    ON_STN_CLICKED(IDC_PD_ACCESS_CODE, &CPrinterDlg::OnAccessCode)
    ON_BN_CLICKED(IDC_PD_CHOOSE_TEXT, &CPrinterDlg::OnChooseText)
    ON_BN_CLICKED(IDC_PD_CHOOSE_PRINTER, &CPrinterDlg::OnChoosePrinter)
    ON_BN_CLICKED(IDC_PD_NIST, &CPrinterDlg::OnExportForNist)
    ON_BN_CLICKED(IDC_PD_FULL_REFERENCE, &CPrinterDlg::OnFullReference)
    ON_BN_CLICKED(IDC_PD_PUBLISHABLE, &CPrinterDlg::OnPublishableReferences)
    ON_BN_CLICKED(IDC_PD_PARATEXT, &CPrinterDlg::OnParatextReferences)
    ON_CBN_SELCHANGE(IDC_PD_OTHER_LANGUAGES, &CPrinterDlg::OnSelChangeOtherLanguage)
    ON_CBN_SELCHANGE(IDC_PD_ENGLISH_AUDIENCES, &CPrinterDlg::OnSelChangeEnglishAudience)
    ON_BN_CLICKED(IDC_PD_INCLUDE_OTHER, &CPrinterDlg::OnIncludeOtherLanguage)
    ON_BN_CLICKED(IDC_PD_SEQUENTIAL, &CPrinterDlg::OnAudienceOrder)
    ON_BN_CLICKED(IDC_PD_INTERLEAVE, &CPrinterDlg::OnAudienceOrder)
    ON_BN_CLICKED(IDC_PD_AUDIENCE1, &CPrinterDlg::OnAudienceCheck)
    ON_BN_CLICKED(IDC_PD_AUDIENCE2, &CPrinterDlg::OnAudienceCheck)
    ON_BN_CLICKED(IDC_PD_AUDIENCE3, &CPrinterDlg::OnAudienceCheck)
    ON_BN_CLICKED(IDC_PD_AUDIENCE4, &CPrinterDlg::OnAudienceCheck)
    ON_BN_CLICKED(IDC_PD_AUDIENCE5, &CPrinterDlg::OnAudienceCheck)
    ON_BN_CLICKED(IDC_PD_PHASE1, &CPrinterDlg::OnAudienceCheck)
    ON_BN_CLICKED(IDC_PD_ROW_PER_SENTENCE, &CPrinterDlg::OnLayoutCheck)
    ON_BN_CLICKED(IDC_PD_NOTES_COLUMN, &CPrinterDlg::OnLayoutCheck)
    ON_BN_CLICKED(IDC_PD_INCLUDE_ENGLISH, &CPrinterDlg::OnIncludeEnglishAudience)
END_MESSAGE_MAP()

CPrinterDlg::CPrinterDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// Runs in both directions: UpdateData(FALSE) writes every member to its control, UpdateData(TRUE)
// reads them all back. Each length check has to follow directly on the exchange of its own field,
// since a failed check puts the focus back on the control exchanged last.
void CPrinterDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PD_CHAPTER_WORD, ChapterWordBox);
    DDX_Control(pDX, IDC_PD_FOOTNOTE_WORD, FootnoteWordBox);
    DDX_Text(pDX, IDC_PD_PRINTER_NAME, PrinterName);
    DDV_MaxChars(pDX, PrinterName, 50);
    DDX_Text(pDX, IDC_PD_TEXT_RANGE, TextRange);
    DDV_MaxChars(pDX, TextRange, 100);
    DDX_Text(pDX, IDC_PD_CHAPTER_WORD, ChapterWord);
    DDV_MaxChars(pDX, ChapterWord, 250);
    DDX_Text(pDX, IDC_PD_FOOTNOTE_WORD, FootnoteWord);
    DDV_MaxChars(pDX, FootnoteWord, 250);
    DDX_Check(pDX, IDC_PD_AUDIENCE1, Audience1);
    DDX_Check(pDX, IDC_PD_AUDIENCE2, Audience2);
    DDX_Check(pDX, IDC_PD_AUDIENCE3, Audience3);
    DDX_Check(pDX, IDC_PD_AUDIENCE4, Audience4);
    DDX_Check(pDX, IDC_PD_AUDIENCE5, Audience5);
    DDX_Check(pDX, IDC_PD_DOUBLE_SPACE, DoubleSpace);
    DDX_Check(pDX, IDC_PD_INCLUDE_NOTES, IncludeNotes);
    DDX_Check(pDX, IDC_PD_INCLUDE_ENGLISH, IncludeEnglishAudience);
    DDX_Check(pDX, IDC_PD_INCLUDE_OTHER, IncludeOtherLanguage);
    DDX_Check(pDX, IDC_PD_BLANK_LINE, BlankLineBetweenTexts);
    DDX_Check(pDX, IDC_PD_PHASE1, ExportPhase1Text);
    DDX_Check(pDX, IDC_PD_ROW_PER_SENTENCE, RowPerSentence);
    DDX_Check(pDX, IDC_PD_NOTES_COLUMN, NotesColumn);
    DDX_Check(pDX, IDC_PD_NIST, ExportForNist);
    // A radio group is stored as the zero-based position of the checked button, counted from the
    // button named here, or -1 when none is checked.
    DDX_Radio(pDX, IDC_PD_FULL_REFERENCE, ReferenceFormat);
    DDX_Radio(pDX, IDC_PD_SEQUENTIAL, AudienceOrder);
    DDX_Radio(pDX, IDC_PD_NIST_TEST, NistFileKind);
    DDX_Control(pDX, IDC_PD_OTHER_LANGUAGES, OtherLanguageList);
    DDX_CBIndex(pDX, IDC_PD_OTHER_LANGUAGES, OtherLanguageIndex);
    // The English list is attached without a value exchange: its choice reaches EnglishAudience
    // through OnSelChangeEnglishAudience alone.
    DDX_Control(pDX, IDC_PD_ENGLISH_AUDIENCES, EnglishAudienceList);
}

CString CPrinterDlg::FormatRange() const
{
    return CReferenceUtils::FormatReference(StartBook, StartChapter, StartVerse, TextType, Document) + u" - " +
           CReferenceUtils::FormatReference(EndBook, EndChapter, EndVerse, TextType, Document);
}

// An id without a control is passed over, so callers need not test for it; the same holds for
// ShowControl.
void CPrinterDlg::EnableControl(int id, BOOL enable)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable);
}

void CPrinterDlg::ShowControl(int id, BOOL show)
{
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CPrinterDlg::OnInitDialog()
{
    // The base call comes first because its data exchange attaches the list and word boxes, which
    // the steps below fill and format.
    CDialog::OnInitDialog();
    // Every later step reads from the document, so without one the dialog ends as cancelled.
    if (!Document) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    TextRange = FormatRange();
    if (!CReferenceUtils::HasBibleDatabase(Document))
        SetDlgItemText(IDC_PD_BLANK_LINE, u"Insert a blank line between texts");

    if (!ShowDoubleSpace)
        ShowControl(IDC_PD_DOUBLE_SPACE, FALSE);
    // The controls start out as those of a print dialog; for an export the printer choice goes and
    // the button and title are renamed.
    if (!PrintMode) {
        ShowControl(IDC_PD_CHOOSE_PRINTER, FALSE);
        ShowControl(IDC_PD_PRINTER_NAME, FALSE);
        SetDlgItemText(IDOK, u"OK");
        SetWindowText(u"Export Text");
    }
    if (!ShowNotes)
        ShowControl(IDC_PD_INCLUDE_NOTES, FALSE);
    if (!ShowOtherLanguage) {
        ShowControl(IDC_PD_BLANK_LINE, FALSE);
        ShowControl(IDC_PD_OTHER_LANGUAGES, FALSE);
        ShowControl(IDC_PD_INCLUDE_OTHER, FALSE);
    }
    if (!ShowEnglishAudience) {
        // The list of English audiences means nothing without its box.
        ShowControl(IDC_PD_INCLUDE_ENGLISH, FALSE);
        ShowControl(IDC_PD_ENGLISH_AUDIENCES, FALSE);
    } else
        FillEnglishAudienceList();

    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
    format.dwEffects = 0;
    // In twentieths of a point: 220 is 11 point.
    format.yHeight = 220;
    const CString face = Document->GetTargetFontName(FALSE, CString());
    const std::u16string& faceText = face.str();
    // At most 31 characters are copied, which leaves the last place of the face name for its
    // closing zero.
    std::copy_n(faceText.begin(), std::min<std::size_t>(faceText.size(), LF_FACESIZE - 1), format.szFaceName);
    ChapterWordBox.SetDefaultCharFormat(format);
    FootnoteWordBox.SetDefaultCharFormat(format);

    if (!ShowReferenceFormat) {
        for (int id : {IDC_PD_FORMAT_GROUP, IDC_PD_FULL_REFERENCE, IDC_PD_PUBLISHABLE, IDC_PD_PARATEXT,
                 IDC_PD_CHAPTER_LABEL, IDC_PD_CHAPTER_WORD})
            ShowControl(id, FALSE);
    } else {
        // Loaded just when the format choice is shown; otherwise ChapterWord stays as the caller
        // left it.
        ChapterWord = Document->GetStringProperty(14);
    }
    if (!ShowNist) {
        for (int id : {IDC_PD_NIST, IDC_PD_NIST_TEST, IDC_PD_NIST_SOURCE})
            ShowControl(id, FALSE);
    } else {
        // These two wait for the NIST box; OnExportForNist enables them.
        EnableControl(IDC_PD_NIST_TEST, FALSE);
        EnableControl(IDC_PD_NIST_SOURCE, FALSE);
    }
    // The language list is enabled by OnIncludeOtherLanguage, the two order buttons by
    // UpdateAudienceOrderChoice once more than one text is chosen.
    for (int id : {IDC_PD_OTHER_LANGUAGES, IDC_PD_SEQUENTIAL, IDC_PD_INTERLEAVE})
        EnableControl(id, FALSE);

    FillAudienceChecks();
    FillOtherLanguageList();
    // Set after FillOtherLanguageList, which already wrote the members to the controls, so the
    // UpdateData(FALSE) below is needed for this word to appear.
    FootnoteWord = Document->GetStringProperty(20);
    UpdateData(FALSE);
    return TRUE;
}

// The property holds one entry per audience, separated by semicolons, and an entry starting with
// "1" marks its audience as in use. With "1000000;0000000;1000000" audiences 1 and 3 are shown and
// 2 is hidden; the list is then used up, so 4 and 5 get the default entry and are hidden too.
void CPrinterDlg::FillAudienceChecks()
{
    CString rest = Document->GetStringProperty(16);
    for (int audience = 1; audience <= 5; ++audience) {
        CString entry;
        if (!rest.IsEmpty()) {
            const int semicolon = rest.Find(u';');
            entry = semicolon < 0 ? rest : rest.Left(semicolon);
            rest = semicolon < 0 ? CString() : rest.Mid(semicolon + 1);
        } else {
            entry = audience == 1 ? u"1000000" : u"0000000";
        }
        const BOOL inUse = !entry.IsEmpty() && entry[0] == u'1';
        const CString name = Document->GetAudienceName(audience, CString());
        const int id = AudienceCheckIds[audience - 1];
        // The first audience is shown whatever its entry says, with a placeholder text while it
        // has no name, so there is always one box to check.
        if (audience == 1) {
            SetDlgItemText(id, name.IsEmpty() ? CString(u"(this audience not yet named)") : name);
            ShowControl(id, TRUE);
        } else if (inUse) {
            SetDlgItemText(id, name);
            ShowControl(id, TRUE);
        } else {
            ShowControl(id, FALSE);
        }
    }
}

void CPrinterDlg::FillEnglishAudienceList()
{
    EnglishAudienceList.ResetContent();
    for (int audience = 1; audience <= 5; ++audience) {
        const CString name = Document->GetAudienceName(audience, u"English");
        if (name.IsEmpty())
            continue;
        // Unnamed audiences are skipped, so a row's position is not its audience number; the
        // number travels as item data. With names for audiences 1 and 3 only, the second row
        // carries 3.
        const int index = EnglishAudienceList.AddString(name);
        if (index >= 0)
            EnglishAudienceList.SetItemData(index, static_cast<DWORD_PTR>(audience));
    }
}

void CPrinterDlg::FillOtherLanguageList()
{
    OtherLanguageList.ResetContent();
    // The blank first row stands for no language chosen, and index 0 selects it below.
    OtherLanguageList.AddString(u"");
    const std::vector<CString> files = DatabaseFiles();
    if (files.empty()) {
        AfxMessageBox(u"No mdb files found.");
    } else {
        // Stays FALSE when files exist but each is filtered out; the list then offers "none", for
        // which OnSelChangeOtherLanguage asks the document for nothing.
        BOOL added = FALSE;
        for (const CString& name : files) {
            // The projects the launch dialog lists: no system database, no
            // new project still being set up, no file that holds no project.
            if (!CSelectSyntacticCategoryDlg::IsLanguageFileName(name) || !CQM1Doc::IsProjectDatabaseFile(name))
                continue;
            // "Greek.mdb" becomes "Greek"; the four characters cut are the extension DatabaseFiles
            // has matched.
            const CString language = name.Left(name.GetLength() - 4);
            // The open project is no other language, however it was opened.
            if (CQM1Doc::IsSameProjectFile(name, Document->CurrentLanguage) || language == u"English")
                continue;
            OtherLanguageList.AddString(language);
            added = TRUE;
        }
        if (!added)
            OtherLanguageList.AddString(u"none");
    }
    OtherLanguageIndex = 0;
    UpdateData(FALSE);
}

// Counts from the members, so they must be read from the boxes first, as OnAudienceCheck does. The
// phase 1 text counts like an audience: audience 2 with phase 1 gives 2 and enables the order
// buttons, audience 2 alone gives 1 and disables them.
void CPrinterDlg::UpdateAudienceOrderChoice()
{
    const int chosen = (Audience1 ? 1 : 0) + (Audience2 ? 1 : 0) + (Audience3 ? 1 : 0) + (Audience4 ? 1 : 0) +
                       (Audience5 ? 1 : 0) + (ExportPhase1Text ? 1 : 0);
    EnableControl(IDC_PD_SEQUENTIAL, chosen > 1);
    EnableControl(IDC_PD_INTERLEAVE, chosen > 1);
}

void CPrinterDlg::OnAccessCode()
{
    CString typed;
    const int answer = AskForMaintainerAccessCode(Document, &typed);
    // A negative answer ends here with AccessWord unchanged; 1 means the word was right, and
    // anything else clears it again.
    if (answer < 0)
        return;
    AccessWord = typed;
    if (answer == 1) {
        AfxMessageBox(u"That's the correct password.");
        ShowControl(IDC_PD_PHASE1, TRUE);
    } else {
        AfxMessageBox(u"That's not the correct password.");
        AccessWord.Empty();
    }
}

void CPrinterDlg::OnChooseText()
{
    CStartEndBookDlg range;
    range.Document = Document;
    range.SaveRange = FALSE;
    range.ChooseSourceText = TRUE;
    range.Ontology = FALSE;
    if (range.DoModal() != IDOK)
        return;
    // The source text type is taken along with the six range values because FormatRange needs all
    // of them to name the new range.
    StartBook = range.StartBook;
    StartChapter = range.StartChapter;
    StartVerse = range.StartVerse;
    EndBook = range.EndBook;
    EndChapter = range.EndChapter;
    EndVerse = range.EndVerse;
    TextType = range.SourceText;
    TextRange = FormatRange();
    // Only the range's box: words typed but not yet read stay as typed.
    SetDlgItemText(IDC_PD_TEXT_RANGE, TextRange);
}

void CPrinterDlg::OnChoosePrinter()
{
    // FALSE asks for the print dialog rather than the printer setup; the flags rule out page
    // ranges, a selection and the print-to-file box.
    CPrintDialog printers(FALSE,
        PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION, this);
    if (printers.DoModal() != IDOK)
        return;
    DeviceName = printers.GetDeviceName();
    DriverName = printers.GetDriverName();
    // Without a printer the print dialog offers a PDF file: no device, and
    // the file's path where a printer's port would be.
    PortName = DeviceName.IsEmpty() ? printers.GetPortName() : CString();
    // Three cases: a device shows its own name, a file path without a device shows the PDF text,
    // and neither leaves the name empty.
    PrinterName = !DeviceName.IsEmpty() || PortName.IsEmpty() ? DeviceName : CString(u"Print to File (PDF)");
    SetDlgItemText(IDC_PD_PRINTER_NAME, PrinterName);
}

void CPrinterDlg::OnExportForNist()
{
    // The box has to be read before its state can be passed on to the two buttons.
    UpdateData(TRUE);
    EnableControl(IDC_PD_NIST_TEST, ExportForNist);
    EnableControl(IDC_PD_NIST_SOURCE, ExportForNist);
    UpdateData(TRUE);
}

// The chapter word belongs to the publishable format, so this format and the Paratext one disable
// its box; the typed word is kept. ReferenceFormat itself is not read here but by the next
// UpdateData(TRUE).
void CPrinterDlg::OnFullReference()
{
    EnableControl(IDC_PD_CHAPTER_LABEL, FALSE);
    EnableControl(IDC_PD_CHAPTER_WORD, FALSE);
}

void CPrinterDlg::OnPublishableReferences()
{
    EnableControl(IDC_PD_CHAPTER_LABEL, TRUE);
    EnableControl(IDC_PD_CHAPTER_WORD, TRUE);
}

void CPrinterDlg::OnParatextReferences()
{
    OnFullReference();
}

void CPrinterDlg::OnSelChangeOtherLanguage()
{
    UpdateData(TRUE);
    // Emptied first, so that no earlier language survives when nothing is selected.
    OtherLanguage.Empty();
    if (OtherLanguageIndex >= 0)
        OtherLanguageList.GetLBText(OtherLanguageIndex, OtherLanguage);
    // Its generated texts follow its mappings: it takes what it lacks first.
    if (!OtherLanguage.IsEmpty() && OtherLanguage != u"none" && Document &&
        !Document->TakeChangesBeforeReading(OtherLanguage)) {
        // When the document cannot bring that project up to date, the choice falls back to the
        // blank row, and OnOK then refuses it while the box is checked.
        OtherLanguage.Empty();
        OtherLanguageIndex = 0;
        UpdateData(FALSE);
    }
}

void CPrinterDlg::OnSelChangeEnglishAudience()
{
    const int index = EnglishAudienceList.GetCurSel();
    // No selection gives 0, which is no audience number and which OnOK turns down.
    EnglishAudience = index < 0 ? 0 : static_cast<int>(EnglishAudienceList.GetItemData(index));
}

void CPrinterDlg::OnIncludeOtherLanguage()
{
    UpdateData(TRUE);
    // Unchecking the box disables the list but keeps OtherLanguage, so IncludeOtherLanguage has to
    // be consulted before the name is used. The English audience below works the same way.
    EnableControl(IDC_PD_OTHER_LANGUAGES, IncludeOtherLanguage);
}

void CPrinterDlg::OnIncludeEnglishAudience()
{
    UpdateData(TRUE);
    EnableControl(IDC_PD_ENGLISH_AUDIENCES, IncludeEnglishAudience);
}

void CPrinterDlg::OnAudienceOrder()
{
    UpdateData(TRUE);
}

void CPrinterDlg::OnAudienceCheck()
{
    // Read first: the count that follows uses the members, not the boxes.
    UpdateData(TRUE);
    UpdateAudienceOrderChoice();
}

void CPrinterDlg::OnLayoutCheck()
{
    UpdateData(TRUE);
}

void CPrinterDlg::OnOK()
{
    // An over-long word has been reported by the data exchange; the dialog
    // stays open so that nothing is cut.
    if (!UpdateData(TRUE))
        return;
    // The first condition that holds gives its one message and leaves the dialog open; the last
    // branch alone closes it. The phase 1 text by itself is enough of a choice. The English and
    // other-language choices are examined only while their boxes are checked.
    if (!Audience1 && !Audience2 && !Audience3 && !Audience4 && !Audience5 && !ExportPhase1Text)
        AfxMessageBox(u"Please select at least one audience.");
    else if (IncludeEnglishAudience && EnglishAudience < 1)
        AfxMessageBox(u"You checked the 'Include an English Audience' box, so please select an English audience.");
    else if (IncludeOtherLanguage && OtherLanguage.IsEmpty())
        AfxMessageBox(u"You checked the 'Include Another Language' box, so please select another language.");
    else
        EndDialog(IDOK);
}
