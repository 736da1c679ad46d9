#include "views/GenerateText/TLSentenceDlg.h"

#include "document/QM1Doc.h"
#include "docshared/Utilities.h"
#include "views/GenerateText/VerseDialogText.h"

#include <algorithm>

namespace {

using namespace verse_dialogs;

const CString LineBreak = u"\r\n";
const CString Unnamed = u"Unnamed Audience";
const CString EmptyLine = u"---";
constexpr int MaxText = 10000;
constexpr int MaxGloss = 2000;
constexpr int MaxWordText = 2000;

// The run-time boxes, in client pixels.
const CRect TextBoxRect(9, 32, 740, 165);
const CRect GlossBoxRect(9, 185, 740, 310);
const CRect WordBoxRect(9, 335, 740, 475);

// 11 points, regular, in the face given.
CHARFORMAT2 BoxFormat(const CString& face) { return PlainFormat(face, 220); }

// The first line of `text` (up to its CR LF), which is taken off `text`.
CString TakeLine(CString& text)
{
    const int end = text.Find(LineBreak);
    CString line = end >= 0 ? text.Left(end) : text;
    text = end >= 0 ? text.Mid(end + 2) : CString();
    return line;
}

CString ExampleCaption(int textType)
{
    switch (textType) {
    case MissionsDocuments:
        return u"Enter a proposition and its gloss for this English Missions Document verse.";
    case EnglishBible:
        return u"Enter the text and its gloss for this English Bible verse.";
    case VideoSubtitles:
        return u"Enter the text and its gloss for this English Video Subtitle.";
    case GrammarIntroduction:
        return u"Enter a proposition and its gloss for this English Grammar Introduction verse.";
    case CommunityDevelopmentTexts:
        return u"Enter the text and its gloss for this English Document verse.";
    default:
        return CString();
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CTLSentenceDlg, CDialog)
    ON_BN_CLICKED(IDC_SHOW_ANNOTATED, &CTLSentenceDlg::OnShowAnnotatedTargetText)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CTLSentenceDlg::CTLSentenceDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CTLSentenceDlg::~CTLSentenceDlg() = default;

void CTLSentenceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, OkButton);
    DDX_Control(pDX, IDC_AUDIENCE_SPIN, AudienceSpin);
    if (pDX->m_bSaveAndValidate) {
        DDV_MaxChars(pDX, Text, MaxText);
        DDV_MaxChars(pDX, Gloss, MaxGloss);
        DDV_MaxChars(pDX, WordText, MaxWordText);
    }
    DDX_Check(pDX, IDC_SHOW_ANNOTATED, ShowAnnotated);
}

CString CTLSentenceDlg::ProjectAudienceName()
{
    const CString name = Document ? Document->GetAudienceName(Audience, u"") : CString();
    return name.IsEmpty() ? Unnamed : name;
}

CString CTLSentenceDlg::EnglishAudienceName()
{
    const CString name = Document ? Document->GetAudienceName(Audience, u"English") : CString();
    return name.IsEmpty() ? Unnamed : name;
}

CString CTLSentenceDlg::CurrentLanguageName() const { return Document ? Document->CurrentProjectName() : CString(); }

CString CTLSentenceDlg::SavedText()
{
    CString text;
    if (Document)
        Document->GetSavedTargetVerse(text, Book, Chapter, Verse, TextType, FALSE, TRUE);
    return text;
}

CString CTLSentenceDlg::EnglishText(BOOL tilde, BOOL whole)
{
    CString text;
    if (Document)
        Document->GetVerseText(text, Book, Chapter, Verse, TextType, u"English", tilde, whole);
    return text;
}

int CTLSentenceDlg::LookUpWordVerse(CString& english, CString& target)
{
    english.Empty();
    target.Empty();
    if (!FindWordVerse)
        return 2;
    return FindWordVerse(Document, TextType, Book, Chapter, Verse, 0, english, target);
}

void CTLSentenceDlg::ShowInBox(CRichEdit3Ctrl& box, const CString& text)
{
    box.SetTextEx(text, UnicodeCodePage, ST_DEFAULT);
}

BOOL CTLSentenceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    MarkFormat = CHARFORMAT2();
    MarkFormat.dwMask = CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_WEIGHT;
    MarkFormat.yHeight = 230;
    MarkFormat.bCharSet = DEFAULT_CHARSET;
    MarkFormat.bPitchAndFamily = VARIABLE_PITCH;
    MarkFormat.wWeight = FW_NORMAL;
    SetFace(MarkFormat, u"Arial");

    CString caption;
    switch (Mode) {
    case EnterExampleSentence:
        caption = ExampleCaption(TextType);
        break;
    case ShowSavedVerse: {
        for (int id : {IDC_AUDIENCE_SPIN, IDC_AUDIENCE_NUMBER, IDC_AUDIENCE_LABEL})
            GetDlgItem(id)->ShowWindow(SW_SHOW);
        AudienceSpin.SetRange(1, 5);
        AudienceSpin.SetPos(Audience);
        if (Document)
            Document->GetSavedTargetVerse(Text, Book, Chapter, Verse, TextType, FALSE, FALSE);
        SavedLine = Text;
        Gloss = EnglishText(FALSE, FALSE);
        if (TextType == EnglishBible || TextType == GrammarIntroduction || TextType == CommunityDevelopmentTexts) {
            CString english;
            CString target;
            LookUpWordVerse(english, target);
            WordText = target.IsEmpty() ? CString(u"(none)") : target;
        }
        Text = CutAt(Text, StructureMarker);
        Gloss = CutAt(Gloss, StructureMarker);
        MoveWindow(0, 0, 765, 560);
        CenterWindow();
        break;
    }
    case EnterExpression:
        caption = u"Enter an expression and its gloss";
        break;
    case EditSavedVerse:
        caption = u"Edit the Target Text";
        Text = CUtilities::GetLine(Audience, SavedText());
        TextLabel = u"Saved " + CurrentLanguageName() + u": " + ProjectAudienceName();
        Gloss = CUtilities::GetLine(Audience, EnglishText(FALSE, TRUE));
        GlossLabel = u"Saved ZARN's English: " + EnglishAudienceName();
        break;
    case CompareWordDocument: {
        caption = u"English and Target Texts from the Word document";
        CString english;
        CString target;
        LookUpWordVerse(english, target);
        const CString saved = CUtilities::GetLine(Audience, SavedText());
        HighlightStart = -1;
        HighlightEnd = -1;
        if (!target.IsEmpty())
            CUtilities::FindDifferenceRange(saved, target, &HighlightStart, &HighlightEnd);
        Text = target;
        TextLabel = u"Target Text from the Word Document compared to the Saved Target Text";
        Gloss = english;
        GlossLabel = u"English Text from the Word Document";
        break;
    }
    case EditNewVerse:
        caption = u"Edit the New Target Text";
        TextLabel = u"New " + CurrentLanguageName() + u": " + ProjectAudienceName();
        Gloss = CUtilities::GetLine(Audience, EnglishText(FALSE, TRUE));
        GlossLabel = u"Saved ZARN's English: " + EnglishAudienceName();
        break;
    }

    SetWindowText(caption);
    const DWORD boxStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;
    TextBox.Create(boxStyle, TextBoxRect, this, IDC_SENTENCE_TEXT);
    CString textFace;
    if (Document)
        textFace = Mode == EnterExampleSentence ? Document->GetSourceFontName(TextType)
                                                : Document->GetTargetFontName(FALSE, u"");
    CHARFORMAT2 textFormat = BoxFormat(textFace);
    TextBox.SetDefaultCharFormat(textFormat);
    ShowInBox(TextBox, Text);

    switch (Mode) {
    case ShowSavedVerse: {
        OkButton.ShowWindow(SW_HIDE);
        GetDlgItem(IDC_SHOW_ANNOTATED)->ShowWindow(SW_SHOW);
        if (HighlightStart > -1)
            HighlightDifference();
        WordBox.Create(boxStyle, WordBoxRect, this, IDC_SENTENCE_WORD);
        CHARFORMAT2 wordFormat = BoxFormat(Document ? Document->GetTargetFontName(FALSE, u"") : CString());
        WordBox.SetDefaultCharFormat(wordFormat);
        ShowInBox(WordBox, WordText);
        GetDlgItem(IDC_WORD_TEXT_LABEL)->ShowWindow(SW_SHOW);
        GetDlgItem(IDCANCEL)->MoveWindow(340, 485, 90, 25);
        UpdateAudienceLabels();
        break;
    }
    case EditSavedVerse:
    case EditNewVerse:
        SetDlgItemText(IDC_SENTENCE_TEXT_LABEL, TextLabel);
        SetDlgItemText(IDC_SENTENCE_GLOSS_LABEL, GlossLabel);
        break;
    case CompareWordDocument:
        SetDlgItemText(IDC_SENTENCE_TEXT_LABEL, TextLabel);
        SetDlgItemText(IDC_SENTENCE_GLOSS_LABEL, GlossLabel);
        OkButton.ShowWindow(SW_HIDE);
        GetDlgItem(IDC_SHOW_ANNOTATED)->ShowWindow(SW_HIDE);
        if (HighlightStart > -1)
            HighlightDifference();
        break;
    default:
        break;
    }

    GlossBox.Create(boxStyle, GlossBoxRect, this, IDC_SENTENCE_GLOSS);
    CHARFORMAT2 glossFormat = BoxFormat(u"Arial");
    GlossBox.SetDefaultCharFormat(glossFormat);
    ShowInBox(GlossBox, Gloss);

    if (Mode == ShowSavedVerse || Mode == CompareWordDocument)
        GotoDlgCtrl(GetDlgItem(IDCANCEL));
    else
        TextBox.SetFocus();
    return FALSE;
}

void CTLSentenceDlg::HighlightDifference()
{
    CHARFORMAT2 cf;
    cf.dwMask = CFM_BOLD | CFM_COLOR;
    cf.dwEffects = CFE_BOLD;
    cf.crTextColor = RGB(255, 0, 0);
    TextBox.SetSel(HighlightStart, HighlightEnd);
    TextBox.SetSelectionCharFormat(cf);
    TextBox.SetSel(HighlightEnd, HighlightEnd);
}

void CTLSentenceDlg::UpdateAudienceLabels()
{
    SetDlgItemText(IDC_SENTENCE_TEXT_LABEL, u"Saved " + CurrentLanguageName() + u": " + ProjectAudienceName());
    SetDlgItemText(IDC_SENTENCE_GLOSS_LABEL, u"Saved ZARN's English: " + EnglishAudienceName());
}

void CTLSentenceDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/)
{
    if (nSBCode == SB_ENDSCROLL)
        return;
    UpdateData(TRUE);
    Audience = AudienceSpin.GetPos();

    CString target = SavedText();
    CString english = EnglishText(TRUE, TRUE);
    const int tilde = english.Find(u'~');
    const CString reference = tilde >= 0 ? english.Left(tilde) : english;
    english = tilde >= 0 ? english.Mid(tilde + 1) : CString();
    for (int i = 0; i < 5; ++i) {
        target += LineBreak;
        english += LineBreak;
    }

    CString targetLine;
    CString englishLine;
    for (int i = 0; i < Audience; ++i) {
        SavedLine = TakeLine(target);
        targetLine = SavedLine;
        const int marker = targetLine.Find(StructureMarker);
        if (marker >= 0)
            targetLine = ShowAnnotated ? targetLine.Left(marker) + LineBreak + targetLine.Mid(marker + 3)
                                       : targetLine.Left(marker);
        if (targetLine.IsEmpty())
            targetLine = EmptyLine;
        englishLine = CutAt(TakeLine(english), StructureMarker);
        if (englishLine.IsEmpty())
            englishLine = EmptyLine;
    }

    Text = CutAt(targetLine, u"!~");
    ShowInBox(TextBox, Text);
    Gloss = reference + u" " + CutAt(englishLine, u"!~");
    ShowInBox(GlossBox, Gloss);
    UpdateAudienceLabels();
}

void CTLSentenceDlg::OnShowAnnotatedTargetText()
{
    UpdateData(TRUE);
    Text = SavedLine;
    const int marker = Text.Find(StructureMarker);
    CString annotated;
    int offset = 0;
    if (ShowAnnotated && marker >= 0) {
        const CString plain = Text.Left(marker);
        annotated = Text.Mid(marker + 3);
        Text = plain + LineBreak + annotated;
        // The box counts the line break as one character.
        offset = plain.GetLength() + 1;
    } else {
        Text = CutAt(Text, StructureMarker);
    }
    Gloss = CutAt(Gloss, StructureMarker);
    ShowInBox(TextBox, Text);
    ShowInBox(GlossBox, Gloss);
    if (annotated.IsEmpty())
        return;

    int caret = -1;
    auto mark = [&](int first, int last) {
        ApplyMarkFormat(offset + first, offset + last);
        caret = std::max(caret, offset + last);
    };
    // Stretches from an opening mark to its closing one; an opening mark
    // without a closing one ends the marking of its kind.
    for (const auto& [open, close] : {std::pair{u'[', u']'}, std::pair{u'(', u' '}}) {
        for (int from = 0;;) {
            const int start = annotated.Find(open, from);
            if (start < 0)
                break;
            const int end = annotated.Find(close, start + 1);
            if (end < 0)
                break;
            mark(start, end + 1);
            from = end + 1;
        }
    }
    for (char16_t single : {u')', u'+'})
        for (int at = annotated.Find(single); at >= 0; at = annotated.Find(single, at + 1))
            mark(at, at + 1);
    if (caret >= 0)
        TextBox.SetSel(caret, caret);
}

void CTLSentenceDlg::ApplyMarkFormat(int first, int last)
{
    TextBox.SetSel(first, last);
    TextBox.SetSelectionCharFormat(MarkFormat);
}

void CTLSentenceDlg::OnOK()
{
    // The boxes are read first, so that the length checks see what was typed.
    TextBox.GetText(Text, UnicodeCodePage);
    GlossBox.GetText(Gloss, UnicodeCodePage);
    if (!UpdateData(TRUE))
        return;
    // A verse's target text is one line per audience: a line break pasted
    // into one audience's line would be stored over the next audience's.
    if ((Mode == EditSavedVerse || Mode == EditNewVerse) && !CQM1Doc::CheckTypedLine(Text, u"target text", FALSE))
        return;
    if (Gloss.IsEmpty()) {
        AfxMessageBox(u"Please enter a gloss for this sentence.");
        return;
    }
    EndDialog(IDOK);
}
