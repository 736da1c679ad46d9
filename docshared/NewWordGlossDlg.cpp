/*
 * Runs a dialog of three rich-edit fields whose texts mix Arial with the target font and start
 * with two blanks shrunk almost to nothing. OnInitDialog puts the caller's texts into the fields,
 * lays the window out for the Mode and only then applies the stored font runs, whose positions
 * count the blanks. While the person types, the change, focus and key handlers mend the prefix and
 * track the typing font in TargetTyping, a single flag for all three fields. Replacing a field's
 * text drops its formatting, so each replacement is followed by HidePrefix. OnOK reads texts and
 * runs back and closes only when every check passes.
 */
#include "docshared/NewWordGlossDlg.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "docshared/Utilities.h"
#include "shared/FontRuns.h"

#include <algorithm>
#include <vector>

namespace {

// WithPrefix and RepairedPrefix compare the first two characters with this, and HidePrefix shrinks
// exactly two, so its length cannot change alone.
const char16_t* const GlossPrefix = u"  ";
// OnInitDialog skips three characters to get from this mark to the run list, so its length is
// fixed there too.
const char16_t* const SampleFontsMark = u"~!~";
// The background of a field while Alt has switched its typing to the target font; the plain colour
// stands for Arial.
const COLORREF GlossTargetTypingColour = RGB(243, 156, 243);
const COLORREF GlossPlainColour = RGB(255, 255, 255);

// A character format of one face, not bold, at 10 points (or at the size given).
CHARFORMAT2 GlossFaceFormat(const CString& face, LONG twips = 200)
{
    CHARFORMAT2 format;
    // CFM_BOLD in the mask with no effect bit set turns bold off. Whatever is outside the mask,
    // such as italics or colour, is left as it was.
    format.dwMask = CFM_FACE | CFM_BOLD | CFM_SIZE;
    format.dwEffects = 0;
    // A twip is a twentieth of a point: 200 gives 10 points, and the 2 that HidePrefix passes
    // gives a tenth of a point.
    format.yHeight = twips;
    const std::u16string& name = face.str();
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), LF_FACESIZE - 1), format.szFaceName);
    return format;
}

// 1200 is the UTF-16 code page. The result counts characters, as SetSel and the run lists do.
long GlossFieldLength(const CRichEdit3Ctrl& field) { return field.CRichEditCtrl::GetTextLengthEx(GTL_DEFAULT, 1200); }

CString GlossFieldText(CRichEdit3Ctrl& field)
{
    CString text;
    field.GetText(text, 1200);
    return text;
}

// ST_DEFAULT replaces the whole text and discards its formatting and the undo history, so the tiny
// prefix and the font runs must be applied again afterwards.
void SetGlossFieldText(CRichEdit3Ctrl& field, const CString& text) { field.SetTextEx(text, 1200, ST_DEFAULT); }

// The numbers of a run list; a piece that is not a number ends the list.
std::vector<int> GlossRunNumbers(const CString& runs)
{
    // "3,7,12,x" gives 3, 7 and 12, and "3,,7" gives only 3, because an empty piece ends the list
    // as well. A comma at the very end does no harm.
    std::vector<int> numbers;
    CString rest = runs;
    while (!rest.IsEmpty()) {
        const int comma = rest.Find(u',');
        const CString piece = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        if (piece.IsEmpty() || piece.SpanIncluding(u"0123456789") != piece)
            break;
        // Ten digits or more could overflow an int, so such a piece becomes 999999999 without
        // being converted; ApplyRuns then cuts it down to the text's length.
        numbers.push_back(std::min(piece.GetLength() > 9 ? 999999999 : _wtoi(piece), 999999999));
    }
    return numbers;
}

}  // namespace

// EN_CHANGE and EN_MSGFILTER are sent only because OnInitDialog adds their bits to each field's
// event mask.
BEGIN_MESSAGE_MAP(CNewWordGlossDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_CONTEXTMENU()
    ON_BN_CLICKED(IDC_SPECIFY_AUDIO_FILE, &CNewWordGlossDlg::OnBrowseAudioFile)
    ON_BN_CLICKED(IDC_PLAY_AUDIO_FILE, &CNewWordGlossDlg::OnPlayAudioFile)
    ON_BN_CLICKED(IDCANCEL, &CNewWordGlossDlg::OnCancel)
    ON_EN_CHANGE(IDC_GLOSS_TEXT, &CNewWordGlossDlg::OnEditChange1558)
    ON_EN_CHANGE(IDC_COMMENT_TEXT, &CNewWordGlossDlg::OnEditChange1557)
    ON_EN_CHANGE(IDC_THIRD_TEXT, &CNewWordGlossDlg::OnEditChange1560)
    ON_EN_KILLFOCUS(IDC_GLOSS_TEXT, &CNewWordGlossDlg::OnEditKillFocus1558)
    ON_EN_KILLFOCUS(IDC_COMMENT_TEXT, &CNewWordGlossDlg::OnEditKillFocus1557)
    ON_EN_KILLFOCUS(IDC_THIRD_TEXT, &CNewWordGlossDlg::OnEditKillFocus1560)
    ON_NOTIFY(EN_MSGFILTER, IDC_GLOSS_TEXT, &CNewWordGlossDlg::OnMsgFilter1558)
    ON_NOTIFY(EN_MSGFILTER, IDC_COMMENT_TEXT, &CNewWordGlossDlg::OnMsgFilter1557)
    ON_NOTIFY(EN_MSGFILTER, IDC_THIRD_TEXT, &CNewWordGlossDlg::OnMsgFilter1560)
    ON_COMMAND(ID_INSERT_WORD_DOCUMENT_COMMENT, &CNewWordGlossDlg::OnCommand32991)
    ON_COMMAND(ID_INSERT_CURRENT_REFERENCE, &CNewWordGlossDlg::OnCommand32996)
END_MESSAGE_MAP()

CNewWordGlossDlg::CNewWordGlossDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CNewWordGlossDlg::~CNewWordGlossDlg() = default;

void CNewWordGlossDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Only the controls are bound here, not their texts. UpdateData therefore brings no text into
    // the members; OnInitDialog and OnOK move the texts themselves.
    DDX_Control(pDX, IDC_GLOSS_TEXT, GlossEdit);
    DDX_Control(pDX, IDC_COMMENT_TEXT, CommentEdit);
    DDX_Control(pDX, IDC_THIRD_TEXT, SampleEdit);
    DDX_Control(pDX, IDC_AUDIO_FILE, AudioFileEdit);
    DDX_Control(pDX, IDC_AUDIO_TARGET_TEXT, AudioTargetEdit);
    DDX_Control(pDX, IDC_AUDIO_ENGLISH_TEXT, AudioEnglishEdit);
}

CString CNewWordGlossDlg::CaptionOf(int mode)
{
    switch (mode) {
    case 0: return u"Enter a Gloss and Comment for this Stem";
    case 1: return u"Edit this Concept's Gloss, Comment, and Brief Gloss";
    case 2: return u"Enter a comment for this Lexical Form";
    case 3: return u"Enter a Sample Sentence for this Word";
    case 4: return u"Enter a Comment for this Verse";
    case 5: return u"Enter a Comment for the changes you made to this rule";
    case 6: return u"Enter a comment for this Complex Concept";
    default: return CString();
    }
}

// Modes 0 and 3 share the default name. So do 2 and 6, where the third field is hidden but still
// goes through the checks in OnOK.
CString CNewWordGlossDlg::ThirdTextName(int mode)
{
    switch (mode) {
    case 1: return u"brief gloss";
    case 4: return u"verse comment";
    case 5: return u"comment";
    default: return u"sample sentence";
    }
}

CString CNewWordGlossDlg::WithPrefix(const CString& text)
{
    if (text.IsEmpty())
        return GlossPrefix;
    // Applying this twice changes nothing: "cat" becomes "  cat" and stays so. A text with a
    // single leading blank gets both blanks in front of its own.
    return text.Left(2) == GlossPrefix ? text : GlossPrefix + text;
}

CString CNewWordGlossDlg::RepairedPrefix(const CString& text)
{
    // An empty result can stand for "nothing to mend" because a mended text has at least the two
    // blanks.
    if (text.GetLength() > 2 && text.Left(2) == GlossPrefix)
        return CString();
    if (text.GetLength() <= 2)
        return GlossPrefix;
    // Here at least one blank of the prefix is gone. If one is left, it is dropped before both are
    // put back, so " cat" and "cat" both become "  cat".
    return GlossPrefix + (text[0] == u' ' ? text.Mid(1) : text);
}

BOOL CNewWordGlossDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Without a document, the font type, audio column and target font name set by the caller stay
    // in force.
    if (Document) {
        FontType = Document->SortingUnicodeFontType;
        AudioColumn = Document->ShowColumnForAudioFiles != 0;
        TargetFontName = Document->GetTargetFontName(FALSE, CString());
    }
    TargetTyping = FALSE;
    ReapplyFonts = TRUE;

    for (CRichEdit3Ctrl* field : {&GlossEdit, &CommentEdit, &SampleEdit}) {
        CHARFORMAT2 arial = GlossFaceFormat(u"Arial");
        field->SetDefaultCharFormat(arial);
        // The gloss field asks for no mouse events, since its filter ignores right clicks.
        field->SetEventMask(field->GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS
                            | (field == &GlossEdit ? 0 : ENM_MOUSEEVENTS));
    }

    // The prefix is added before the text reaches the field, so that the stored positions fit: in
    // "  cat" the word is the run 3,5.
    Comment = WithPrefix(Comment);
    SetGlossFieldText(CommentEdit, Comment);
    HidePrefix(CommentEdit);
    Gloss = WithPrefix(Gloss);
    SetGlossFieldText(GlossEdit, Gloss);
    HidePrefix(GlossEdit);
    // "  dog~!~3,5" is split into the text "  dog" and the runs "3,5". Without the mark,
    // SampleFonts keeps what the caller put there.
    const int mark = SampleSentences.Find(SampleFontsMark);
    if (mark >= 0) {
        SampleFonts = SampleSentences.Mid(mark + 3);
        SampleSentences = SampleSentences.Left(mark);
    }
    SampleSentences = WithPrefix(SampleSentences);
    SetGlossFieldText(SampleEdit, SampleSentences);
    HidePrefix(SampleEdit);

    // The layout hangs on this height: 485 with the audio section, 330 without it, 160 for a
    // single field.
    int height = 485;
    if (AudioSection && AudioColumn) {
        CHARFORMAT2 arial = GlossFaceFormat(u"Arial");
        AudioEnglishEdit.SetDefaultCharFormat(arial);
        SetGlossFieldText(AudioFileEdit, AudioFile);
        SetGlossFieldText(AudioTargetEdit, AudioTargetText);
        SetGlossFieldText(AudioEnglishEdit, AudioEnglishText);
        CHARFORMAT2 target = GlossFaceFormat(TargetFontName);
        AudioTargetEdit.SetDefaultCharFormat(target);
        const int h = Document ? Document->GetTargetEditControlHeight(CString()) : 30;
        // The field is centred on 382, however tall the target font makes it: a height of 30 puts
        // its top at 367.
        AudioTargetEdit.MoveWindow(92, 382 - h / 2, 495, h);
    } else {
        for (int id : {IDC_AUDIO_GROUP, IDC_SPECIFY_AUDIO_FILE, IDC_PLAY_AUDIO_FILE, IDC_AUDIO_FILE,
                 IDC_AUDIO_TARGET_LABEL, IDC_AUDIO_ENGLISH_LABEL, IDC_AUDIO_TARGET_TEXT, IDC_AUDIO_ENGLISH_TEXT})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        height = 330;
    }

    SetWindowText(CaptionOf(Mode));
    // Left null, the label keeps the wording of the dialog template, as in mode 0.
    const char16_t* thirdLabel = nullptr;
    switch (Mode) {
    case 1: thirdLabel = u"Brief Gloss"; break;
    case 3: thirdLabel = u"Sample Sentence:"; break;
    case 4: thirdLabel = u"Verse Comment:"; break;
    case 5: thirdLabel = u"Edit Comment:"; break;
    default: break;
    }
    if (thirdLabel)
        GetDlgItem(IDC_THIRD_LABEL)->SetWindowText(thirdLabel);
    CRichEdit3Ctrl* single = nullptr;
    if (Mode == 2 || Mode == 6) {
        for (int id : {IDC_GLOSS_LABEL, IDC_GLOSS_TEXT, IDC_THIRD_LABEL, IDC_THIRD_TEXT})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        // The unused fields are hidden and moved below the bottom edge of the small window, but
        // they stay alive: their runs are still applied, and OnOK still reads and checks them.
        GlossEdit.MoveWindow(1, 500, 1, 1);
        SampleEdit.MoveWindow(1, 500, 1, 1);
        GetDlgItem(IDC_COMMENT_LABEL)->MoveWindow(10, 10, 50, 15);
        single = &CommentEdit;
    } else if (Mode == 3 || Mode == 4 || Mode == 5) {
        for (int id : {IDC_GLOSS_LABEL, IDC_GLOSS_TEXT, IDC_COMMENT_LABEL, IDC_COMMENT_TEXT})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        GlossEdit.MoveWindow(1, 500, 1, 1);
        CommentEdit.MoveWindow(1, 500, 1, 1);
        GetDlgItem(IDC_THIRD_LABEL)->MoveWindow(10, 10, 100, 15);
        single = &SampleEdit;
    }
    if (single) {
        single->MoveWindow(10, 25, 595, 70);
        height = 160;
    }

    // The buttons hang from the bottom: with a height of 160 they start at 100, just under the
    // single field, which ends at 95.
    GetDlgItem(IDOK)->MoveWindow(270, height - 60, 70, 23);
    GetDlgItem(IDCANCEL)->MoveWindow(525, height - 60, 70, 23);
    // CenterWindow replaces the position given here; the size is what lasts.
    MoveWindow(260, 330 - height / 2, 625, height + 10);
    CenterWindow();

    // The stored runs belong to the texts just shown: applied now, before
    // anything can be typed over them (the first paint finds nothing left).
    ApplyFontRuns();
    (single ? *single : GlossEdit).SetFocus();
    // FALSE tells the dialog manager that the focus is already set; TRUE would move it to the
    // first control.
    return FALSE;
}

void CNewWordGlossDlg::HidePrefix(CRichEdit3Ctrl& field)
{
    // The blanks are shrunk, not removed, so they still count in every position. The caret is left
    // behind them, where typing should begin.
    field.SetSel(0, 2);
    CHARFORMAT2 tiny = GlossFaceFormat(u"Arial", 2);
    field.SetSelectionCharFormat(tiny);
    field.SetSel(2, 2);
}

void CNewWordGlossDlg::SelectArialTyping(CRichEdit3Ctrl& field)
{
    TargetTyping = FALSE;
    const long end = GlossFieldLength(field);
    // A format set on an empty selection applies to what is typed next. Moving to the end first
    // keeps existing text, selected or not, from being changed.
    field.SetSel(end, end);
    CHARFORMAT2 arial = GlossFaceFormat(u"Arial");
    field.SetSelectionCharFormat(arial);
}

void CNewWordGlossDlg::SelectTargetTyping(CRichEdit3Ctrl& field)
{
    TargetTyping = TRUE;
    const long end = GlossFieldLength(field);
    field.SetSel(end, end);
    CHARFORMAT2 target = GlossFaceFormat(TargetFontName);
    field.SetSelectionCharFormat(target);
}

void CNewWordGlossDlg::ApplyTargetFont(int start, int end, CRichEdit3Ctrl& field)
{
    field.SetSel(start, end);
    CHARFORMAT2 target = GlossFaceFormat(TargetFontName);
    field.SetSelectionCharFormat(target);
    field.SetSel(end, end);
}

CString CNewWordGlossDlg::GetFontRuns(CRichEdit3Ctrl& field)
{
    return FontRuns::Read(field, FontType).Text();
}

void CNewWordGlossDlg::ApplyRuns(CRichEdit3Ctrl& field, const CString& runs)
{
    // Drawing is off while the selection jumps from run to run.
    field.SetRedraw(FALSE);
    // The numbers are taken in pairs, first and last position; an odd one at the end is ignored.
    const std::vector<int> numbers = GlossRunNumbers(runs);
    const int length = static_cast<int>(GlossFieldLength(field));
    // A list that does not fit the text (another text's, or damaged) colours
    // only what is there.
    for (std::size_t k = 0; k + 1 < numbers.size(); k += 2) {
        // With 5 characters, the run 3,9 is cut to 3,5 and passed on as 2 to 5, since selections
        // count from 0. The run 8,9 becomes 6,5 and is skipped.
        const int start = std::clamp(numbers[k], 1, length + 1);
        const int end = std::min(numbers[k + 1], length);
        if (end >= start)
            ApplyTargetFont(start - 1, end, field);
    }
    // Otherwise the caret would stay at the end of the last run and new typing would take on the
    // target font.
    SelectArialTyping(field);
    field.SetRedraw(TRUE);
    // Repainted with the dialog (this runs inside its paint).
    field.Invalidate();
}

void CNewWordGlossDlg::ApplyFontRuns()
{
    // Cleared first, so that a paint arriving during the work does not start it again.
    ReapplyFonts = FALSE;
    ApplyRuns(CommentEdit, CommentFonts);
    ApplyRuns(GlossEdit, GlossFonts);
    ApplyRuns(SampleEdit, SampleFonts);
}

void CNewWordGlossDlg::OnPaint()
{
    {
        // Beginning and ending a paint marks the window as drawn, though nothing is drawn here;
        // without it WM_PAINT would keep coming. The block ends the paint before the fields are
        // touched.
        CPaintDC dc(this);
    }
    if (ReapplyFonts)
        ApplyFontRuns();
}

// Prefix repair --------------------------------------------------------------

void CNewWordGlossDlg::RepairPrefix(CRichEdit3Ctrl& field, CString& member)
{
    // Setting the text below raises another change notification. The flag stops it: a field
    // holding only the two blanks gets a non-empty repair each time, so the calls would otherwise
    // never end.
    if (m_repairing || !field.GetSafeHwnd())
        return;
    const CString repaired = RepairedPrefix(GlossFieldText(field));
    if (repaired.IsEmpty())
        return;
    m_repairing = TRUE;
    member = repaired;
    SetGlossFieldText(field, repaired);
    HidePrefix(field);
    // The colour tells the person which font is being typed, so it goes back to plain together
    // with TargetTyping.
    field.SetBackgroundColor(FALSE, GlossPlainColour);
    TargetTyping = FALSE;
    m_repairing = FALSE;
}

void CNewWordGlossDlg::OnEditChange1558() { RepairPrefix(GlossEdit, Gloss); }
void CNewWordGlossDlg::OnEditChange1557() { RepairPrefix(CommentEdit, Comment); }
void CNewWordGlossDlg::OnEditChange1560() { RepairPrefix(SampleEdit, SampleSentences); }

void CNewWordGlossDlg::LoseFocus(CRichEdit3Ctrl& field)
{
    // TargetTyping is shared by the fields: reset on leaving, it makes the first Alt in the next
    // field switch to the target font.
    field.SetBackgroundColor(FALSE, GlossPlainColour);
    SelectArialTyping(field);
}

void CNewWordGlossDlg::OnEditKillFocus1558() { LoseFocus(GlossEdit); }
void CNewWordGlossDlg::OnEditKillFocus1557() { LoseFocus(CommentEdit); }
void CNewWordGlossDlg::OnEditKillFocus1560() { LoseFocus(SampleEdit); }

void CNewWordGlossDlg::FilterMessage(CRichEdit3Ctrl& field, NMHDR* pNMHDR, LRESULT* pResult, BOOL rightClicks)
{
    const MSGFILTER* filter = reinterpret_cast<const MSGFILTER*>(pNMHDR);
    // Alt pressed by itself arrives as a system key with VK_MENU. Each one switches the font and
    // moves the caret to the end of the text, dropping any selection.
    if (filter->msg == WM_SYSKEYDOWN && filter->wParam == VK_MENU) {
        if (!TargetTyping) {
            SelectTargetTyping(field);
            field.SetBackgroundColor(FALSE, GlossTargetTypingColour);
        } else {
            SelectArialTyping(field);
            field.SetBackgroundColor(FALSE, GlossPlainColour);
        }
    }
    // OnContextMenu opens its menu only when this is set, then clears it.
    if (rightClicks && filter->msg == WM_RBUTTONDOWN)
        RightClicked = TRUE;
    *pResult = 0;
}

void CNewWordGlossDlg::OnMsgFilter1558(NMHDR* pNMHDR, LRESULT* pResult)
{
    FilterMessage(GlossEdit, pNMHDR, pResult, FALSE);
}

void CNewWordGlossDlg::OnMsgFilter1557(NMHDR* pNMHDR, LRESULT* pResult)
{
    FilterMessage(CommentEdit, pNMHDR, pResult, TRUE);
}

void CNewWordGlossDlg::OnMsgFilter1560(NMHDR* pNMHDR, LRESULT* pResult)
{
    FilterMessage(SampleEdit, pNMHDR, pResult, TRUE);
}

// Accepting ------------------------------------------------------------------

void CNewWordGlossDlg::OnOK()
{
    UpdateData(TRUE);
    // Each text is read together with its runs, so that the positions belong to exactly the text
    // that goes back.
    Gloss = GlossFieldText(GlossEdit);
    GlossFonts = GetFontRuns(GlossEdit);
    Comment = GlossFieldText(CommentEdit);
    CommentFonts = GetFontRuns(CommentEdit);
    SampleSentences = GlossFieldText(SampleEdit);
    SampleFonts = GetFontRuns(SampleEdit);
    // Refused here, while the person can still mend them, rather than by
    // the store after the dialog has closed.
    const CString thirdText = ThirdTextName(Mode);
    // A refusal leaves the dialog open, and the next OK reads all the fields afresh. The mark is
    // added only after the checks, so a second attempt cannot add it twice.
    if (!CQM1Doc::CheckTypedText(Gloss, u"gloss", CQM1Doc::LineBreaks, 0, FALSE) ||
        !CQM1Doc::CheckTypedText(Comment, u"comment", u"", 0, FALSE) ||
        !CQM1Doc::CheckTypedText(SampleSentences, thirdText, u"", 0, FALSE))
        return;
    // The third text goes back with "~!~" before its run list: typed into
    // the text, it would cut the text there the next time it is opened.
    if (SampleSentences.Find(SampleFontsMark) >= 0) {
        AfxMessageBox(u"A " + thirdText + u" may not contain \"" + SampleFontsMark + u"\".  Please change the text.");
        return;
    }
    // The mark is added even when there are no runs: "  dog" goes back as "  dog~!~", which
    // OnInitDialog splits again.
    SampleSentences += SampleFontsMark + SampleFonts;
    // Without the audio section its fields were never filled: the texts the
    // caller gave stay as they were, so storing them back loses nothing.
    if (AudioSection && AudioColumn) {
        // AudioFile is not read here, as OnBrowseAudioFile sets it when a file is picked.
        AudioTargetText = GlossFieldText(AudioTargetEdit);
        AudioEnglishText = GlossFieldText(AudioEnglishEdit);
    }
    EndDialog(IDOK);
}

void CNewWordGlossDlg::OnCancel() { CDialog::OnCancel(); }

// Audio ----------------------------------------------------------------------

void CNewWordGlossDlg::OnBrowseAudioFile()
{
    // The file dialog can change the current directory, so it is kept here and put back after both
    // OK and Cancel.
    const CString folder = AfxGetCurrentDirectory().Left(1000);
    CFileDialog dialog(TRUE, u"wav", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        u"Audio Files (*.wav)|*.wav|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() == IDOK) {
        // Set at once and not at OK, so that the Play button finds the new file.
        AudioFile = dialog.GetPathName();
        SetGlossFieldText(AudioFileEdit, AudioFile);
    }
    SetCurrentDirectory(folder);
}

void CNewWordGlossDlg::OnPlayAudioFile()
{
    if (AudioFile.IsEmpty()) {
        AfxMessageBox(u"Please specify an audio file by clicking the Specify Audio File button.");
        return;
    }
    AfxPlaySound(AudioFile);
}

// Context menu and insertion -------------------------------------------------

CString CNewWordGlossDlg::CurrentReferenceText(int& sourceTextType, int& book, int& chapter, int& verse)
{
    // The callers pass uninitialised variables, so all four are set even when there is no
    // document.
    sourceTextType = 0;
    book = chapter = verse = 0;
    if (!Document)
        return CString();
    sourceTextType = Document->CurrentSourceTextType;
    Document->GetDevelopmentReference(&book, &chapter, &verse, sourceTextType);
    const int part = Document->CurrentVersePart;
    return CReferenceUtils::FormatReferenceWithPart(book, chapter, verse, part, sourceTextType, part > 0, Document);
}

void CNewWordGlossDlg::OnContextMenu(CWnd*, CPoint point)
{
    int sourceTextType, book, chapter, verse;
    // Only the source-text type and the book are used here, to decide whether the Word-document
    // entry is available.
    CurrentReferenceText(sourceTextType, book, chapter, verse);
    // A right click outside the comment and third fields shows no menu.
    if (!RightClicked)
        return;
    CMenu menu;
    if (menu.LoadMenu(IDR_GLOSS_CONTEXT_MENU)) {
        CMenu* popup = menu.GetSubMenu(0);
        CUtilities utilities;
        utilities.m_pDoc = Document;
        // The tests run from left to right: both hooks are checked before WordDocumentTypeServed
        // is called, because calling an empty std::function throws.
        if (!Document || !FindWordDocumentVerse || !WordDocumentTypeServed ||
            !WordDocumentTypeServed(sourceTextType) || utilities.GetTextTypeSetting(book, sourceTextType).IsEmpty())
            popup->EnableMenuItem(ID_INSERT_WORD_DOCUMENT_COMMENT, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
        // With this dialog as the owner, the chosen entry comes back as a command to its own
        // message map.
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
    RightClicked = FALSE;
}

void CNewWordGlossDlg::OnCommand32991()
{
    int sourceTextType, book, chapter, verse;
    const CString reference = CurrentReferenceText(sourceTextType, book, chapter, verse);
    CString english, target;
    if ((sourceTextType == 4 || sourceTextType == 6 || sourceTextType == 7) && Document && FindWordDocumentVerse)
        FindWordDocumentVerse(*Document, sourceTextType, book, chapter, verse, Document->CurrentVersePart, english,
            target);
    // When no English verse text is found, the reference takes its place; a target text, if there
    // is one, still follows it.
    if (english.IsEmpty())
        english = reference;
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return;
    // The focus decides which field receives the text. In the gloss field or anywhere else,
    // nothing is inserted.
    if (focus->GetSafeHwnd() == SampleEdit.GetSafeHwnd())
        InsertIntoSampleSentences(english, target);
    else if (focus->GetSafeHwnd() == CommentEdit.GetSafeHwnd())
        InsertIntoComment(english, target);
}

void CNewWordGlossDlg::OnCommand32996()
{
    int sourceTextType, book, chapter, verse;
    const CString reference = CurrentReferenceText(sourceTextType, book, chapter, verse);
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return;
    // Same choice of field as in the Word-document command, but with the reference alone and no
    // target text.
    if (focus->GetSafeHwnd() == SampleEdit.GetSafeHwnd())
        InsertIntoSampleSentences(reference, CString());
    else if (focus->GetSafeHwnd() == CommentEdit.GetSafeHwnd())
        InsertIntoComment(reference, CString());
}

void CNewWordGlossDlg::InsertIntoComment(CString first, CString second)
{
    Insert(CommentEdit, Comment, CommentFonts, first, second);
}

void CNewWordGlossDlg::InsertIntoSampleSentences(CString first, CString second)
{
    Insert(SampleEdit, SampleSentences, SampleFonts, first, second);
}

void CNewWordGlossDlg::Insert(CRichEdit3Ctrl& field, CString& text, CString& runs, CString first, CString second)
{
    UpdateData(TRUE);
    // The paint below applies every field's list again: each is read from
    // its field first, so that none applies a list its text no longer fits.
    GlossFonts = GetFontRuns(GlossEdit);
    CommentFonts = GetFontRuns(CommentEdit);
    SampleFonts = GetFontRuns(SampleEdit);
    // `runs` is CommentFonts or SampleFonts itself, refreshed just above, so text and runs match
    // when they are passed on to be extended.
    text = GlossFieldText(field);
    if (first.IsEmpty() && second.IsEmpty())
        return;
    FontRuns::AppendToComment(text, runs, first, second);
    // Keeps the change handler from treating the new text as typing and mending it halfway
    // through.
    m_repairing = TRUE;
    SetGlossFieldText(field, text);
    HidePrefix(field);
    m_repairing = FALSE;
    ReapplyFonts = TRUE;
    // The new text has lost its formatting, so its runs are applied at once. This also leaves the
    // typing font at Arial.
    ApplyFontRuns();
}
