// The wizard's step engine: the dialog's life cycle, the choice list, the
// typing fields, the keys, and the hand-over of the finished sentence.
#include "grammar/Wizard/GrammarWizardDlg.h"

#include "document/DocumentWaitCursor.h"
#include "document/QM1Doc.h"
#include "grammar/Wizard/GrammarWizardCommon.h"
#include "shared/FontRuns.h"
#include "shared/TextParts.h"

// Builds a rule sentence step by step and hands it to a parser. BuildChoices is the hub: it asks
// PrepareStep whether the current step is a list, typing fields or the end. A double click on the
// list or a Tab out of the last field extends Sentence, advances Step and returns to BuildChoices.
// At the end ParseSentence picks the parser by Template; a nonzero answer leads to OnOK, zero to
// StartOver. SentenceFontRuns holds character offsets into Sentence, so the two must change
// together. Window work is guarded by GetSafeHwnd, which lets the engine run without a window.
CGrammarWizardDlg::CGrammarWizardDlg(ModelessOwner owner) : CDialog(), Owner(owner.owner)
{
    // The parsers write their structure lines with it even on an object
    // that is never shown.
    LineBreak = kLineEnd;
}

// Owner keeps its null default here, so OnOK and OnCancel end the dialog through CDialog instead
// of posting to an owner.
CGrammarWizardDlg::CGrammarWizardDlg(CWnd* parent) : CDialog(IDD_GRAMMAR_WIZARD, parent)
{
    LineBreak = kLineEnd;
}

CGrammarWizardDlg::~CGrammarWizardDlg() = default;

BEGIN_MESSAGE_MAP(CGrammarWizardDlg, CDialog)
    ON_LBN_DBLCLK(IDC_GW_CHOICES, &CGrammarWizardDlg::OnChoiceDoubleClicked)
    ON_EN_CHANGE(IDC_GW_SENTENCE, &CGrammarWizardDlg::OnChangeSentence)
END_MESSAGE_MAP()

BOOL CGrammarWizardDlg::Create() { return CDialog::Create(IDD_GRAMMAR_WIZARD, nullptr); }

void CGrammarWizardDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The boxes are attached during the first exchange, which CDialog::OnInitDialog runs, so
    // nothing may use them before that call has returned.
    DDX_Control(pDX, IDC_GW_SENTENCE, SentenceBox);
    DDX_Control(pDX, IDC_GW_LEFT_PART, LeftPartBox);
    DDX_Control(pDX, IDC_GW_VALUE, ValueBox);
    DDX_Control(pDX, IDC_GW_TAG, TagBox);
    DDX_Control(pDX, IDC_GW_EXTRA, ExtraBox);
    DDX_Control(pDX, IDC_GW_CHOICES, ChoiceList);
    DDX_Text(pDX, IDC_GW_SENTENCE, Sentence);
    // A DDV check stands directly behind the DDX call of its own field, because the framework
    // blames a failed check on the control exchanged last.
    DDV_MaxChars(pDX, Sentence, 1000);
    DDX_Text(pDX, IDC_GW_LEFT_PART, LeftPartText);
    DDV_MaxChars(pDX, LeftPartText, 100);
    DDX_Text(pDX, IDC_GW_VALUE, ValueText);
    DDV_MaxChars(pDX, ValueText, 100);
    DDX_Text(pDX, IDC_GW_TAG, TagText);
    DDV_MaxChars(pDX, TagText, 100);
    DDX_Text(pDX, IDC_GW_EXTRA, ExtraText);
    DDV_MaxChars(pDX, ExtraText, 100);
    // Labels and prompt travel both ways too: UpdateData(TRUE) reads them back from the window, so
    // a label or prompt set in a member is lost if such a call comes before the next ShowData.
    DDX_Text(pDX, IDC_GW_LEFT_PART_LABEL, LeftPartLabel);
    DDX_Text(pDX, IDC_GW_VALUE_LABEL, ValueLabel);
    DDX_Text(pDX, IDC_GW_TAG_LABEL, TagLabel);
    DDX_Text(pDX, IDC_GW_EXTRA_LABEL, ExtraLabel);
    DDX_Text(pDX, IDC_GW_PROMPT, Prompt);
    DDV_MaxChars(pDX, Prompt, 300);
    // Reading sets ChoiceIndex to -1 when nothing is selected; OnChoiceDoubleClicked tests for
    // that.
    DDX_LBIndex(pDX, IDC_GW_CHOICES, ChoiceIndex);
}

BOOL CGrammarWizardDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LineBreak = kLineEnd;
    CenterWindow();
    NotifyPending = FALSE;
    TypingInTargetFont = FALSE;
    TargetFontName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 220);
    SentenceBox.SetDefaultCharFormat(format);
    // A rich edit control sends EN_CHANGE only when ENM_CHANGE is in its event mask; without it
    // OnChangeSentence would not run. The old mask is kept by or-ing the new flags in.
    SentenceBox.SetEventMask(SentenceBox.GetEventMask() | ENM_KEYEVENTS | ENM_CHANGE);
    Sentence = u"  ";
    SentenceBox.SetTextEx(Sentence, 1200, ST_DEFAULT);
    InitSentenceFormat();
    for (CRichEdit3Ctrl* box : {&ValueBox, &LeftPartBox, &ExtraBox, &TagBox}) {
        box->LimitText(100);
        box->SetEventMask(box->GetEventMask() | ENM_KEYEVENTS);
    }
    FontRuns::FaceFormat(format, TargetFontName, 230);
    // TagBox is left out of this loop and keeps its own face, while the other three are typed in
    // the target font.
    for (CRichEdit3Ctrl* box : {&ValueBox, &LeftPartBox, &ExtraBox})
        box->SetDefaultCharFormat(format);
    // Comes after the boxes and TargetFontName are ready, because it already fills the list, sets
    // faces and moves the focus.
    StartOver();
    if (Document)
        Document->CurrentHelpTopic = 241;
    // FALSE tells the framework that the focus was set here; TRUE would move it to the first
    // control of the template.
    return FALSE;
}

void CGrammarWizardDlg::OnOK()
{
    if (Owner) {
        // Posted, not sent, so that BuildChoices, which can call this at the last step, has
        // returned before the owner acts on the message and destroys the window.
        Owner->PostMessage(WM_GRAMMAR_WIZARD_CLOSED, 1, 0);
        return;
    }
    CDialog::OnOK();
}

void CGrammarWizardDlg::OnCancel()
{
    if (Owner) {
        Owner->PostMessage(WM_GRAMMAR_WIZARD_CLOSED, 2, 0);
        return;
    }
    CDialog::OnCancel();
}

void CGrammarWizardDlg::InitSentenceFormat()
{
    if (!SentenceBox.GetSafeHwnd())
        return;
    // The first of the two leading blanks is almost invisible.
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 2);
    // A selection runs from its start up to but not including its end, so 0 to 1 covers just the
    // first blank.
    SentenceBox.SetSel(0, 1);
    SentenceBox.SetSelectionCharFormat(format);
    // Drops the selection and puts the caret behind both blanks; otherwise the next key typed
    // would replace the first one.
    SentenceBox.SetSel(2, 2);
}

// Formatting an empty selection at the end leaves the existing text alone and sets the face for
// what is typed next at that spot. TypingInTargetFont must agree with that face, since the Alt key
// decides by the flag which face comes next.
void CGrammarWizardDlg::SetArialAtEnd(CRichEdit3Ctrl& edit)
{
    TypingInTargetFont = FALSE;
    const long end = edit.GetTextLength();
    edit.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial");
    edit.SetSelectionCharFormat(format);
}

void CGrammarWizardDlg::SetTargetFontAtEnd(CRichEdit3Ctrl& edit)
{
    TypingInTargetFont = TRUE;
    const long end = edit.GetTextLength();
    edit.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, TargetFontName);
    edit.SetSelectionCharFormat(format);
}

void CGrammarWizardDlg::ApplySentenceFontRuns()
{
    if (SentenceFontRuns.IsEmpty() || !SentenceBox.GetSafeHwnd())
        return;
    // The numbers are read in pairs: "5,8,12,15" puts the target font on characters 5 to 7 and 12
    // to 14. The bound i + 1 ignores a last number without a partner.
    const std::vector<CString> numbers = SplitAt(SentenceFontRuns, u",");
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        FontRuns::ApplyFace(SentenceBox, LeadingNumber(numbers[i]), LeadingNumber(numbers[i + 1]), TargetFontName);
}

// Rewrites the box from Sentence. The order matters: Arial goes over the whole text first, then
// the first blank is shrunk, then the target-font runs are laid on; done earlier, either of the
// last two would be overwritten.
void CGrammarWizardDlg::RefreshSentence()
{
    if (!SentenceBox.GetSafeHwnd())
        return;
    SentenceBox.SetTextEx(Sentence, 1200, ST_DEFAULT);
    // The new text takes Arial whatever face the caret had for typing.
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 220);
    SentenceBox.SetSel(0, -1);
    SentenceBox.SetSelectionCharFormat(arial);
    InitSentenceFormat();
    ApplySentenceFontRuns();
    const long end = SentenceBox.GetTextLength();
    SentenceBox.SetSel(end, end);
}

void CGrammarWizardDlg::OnChangeSentence()
{
    CString text;
    SentenceBox.GetText(text, 1200);
    // Typing behind the blank in front is the sentence's own; only a text
    // typed or pasted over the blanks, or in front of them, is put right.
    if (text.Left(1) == u" ")
        return;
    // The caret is read before the text is replaced, because RefreshSentence moves it to the end.
    // RepairedLeadingBlanks gets its address, and the value is set again below.
    long start = 0, caret = 0;
    SentenceBox.GetSel(start, caret);
    const CString repaired = FontRuns::RepairedLeadingBlanks(text, &caret);
    if (repaired.IsEmpty() || repaired == text)
        return;
    // This is the one path here that stores into Sentence. Ordinary typing stays in the box until
    // the next UpdateData(TRUE) fetches it.
    Sentence = repaired;
    // The target-font runs marked the text that was replaced.
    SentenceFontRuns.Empty();
    RefreshSentence();
    // Typing goes on behind what was typed.
    SentenceBox.SetSel(caret, caret);
    TypingInTargetFont = FALSE;
}

// Unlike RefreshSentence, this writes every exchanged member to its control, so text typed since
// the last UpdateData(TRUE) is overwritten.
void CGrammarWizardDlg::ShowData()
{
    UpdateData(FALSE);
    // Setting the sentence's text reset its faces.
    InitSentenceFormat();
    ApplySentenceFontRuns();
    const long end = SentenceBox.GetTextLength();
    SentenceBox.SetSel(end, end);
}

void CGrammarWizardDlg::AppendTyped(const CString& text)
{
    // The start is taken before the text is added and the end after it. With "  add prefix " (13
    // characters) and the text "ka", the runs gain "13,15". Linking words added straight to
    // Sentence get no run and stay Arial.
    SentenceFontRuns += (SentenceFontRuns.IsEmpty() ? u"" : u",") + Decimal(Sentence.GetLength()) + u",";
    Sentence += text;
    SentenceFontRuns += Decimal(Sentence.GetLength());
}

// Moves the run offsets when text is put into or taken out of Sentence; the caller changes
// Sentence itself. Offsets equal to position stay: with "13,15,20,22", position 15 and by 3, the
// result is "13,15,23,25". A run that spans position keeps its start and moves its end.
void CGrammarWizardDlg::ShiftRunsAfter(int position, int by)
{
    CString shifted;
    for (const CString& number : SplitAt(SentenceFontRuns, u",")) {
        if (!shifted.IsEmpty())
            shifted += u",";
        const int value = LeadingNumber(number);
        shifted += Decimal(value > position ? value + by : value);
    }
    SentenceFontRuns = shifted;
}

int CGrammarWizardDlg::SentenceTextWidth()
{
    if (!SentenceBox.GetSafeHwnd())
        return 0;
    // No font is selected into this dc, so the width is that of its default font. The callers use
    // it just to place the list and the typing fields beside the sentence.
    CClientDC dc(&SentenceBox);
    return dc.GetTextExtent(Sentence).cx;
}

void CGrammarWizardDlg::HideFields()
{
    for (int id : {IDC_GW_TAG, IDC_GW_VALUE, IDC_GW_LEFT_PART, IDC_GW_EXTRA, IDC_GW_TAG_LABEL, IDC_GW_VALUE_LABEL,
                   IDC_GW_LEFT_PART_LABEL, IDC_GW_EXTRA_LABEL})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_HIDE);
}

void CGrammarWizardDlg::StartOver()
{
    Sentence = u"  ";
    Template = 0;
    Step = 0;
    ValueText.Empty();
    TagText.Empty();
    LeftPartText.Empty();
    ExtraText.Empty();
    SentenceFontRuns.Empty();
    Prompt.Empty();
    // In Mode 2 the category was chosen by the caller and must survive a restart; in the other
    // modes it belongs to the abandoned rule.
    Category = Mode == 2 ? Category : 0;
    if (GetSafeHwnd()) {
        // Runs after Sentence and SentenceFontRuns are reset, so that the box does not show old
        // text or old runs.
        RefreshSentence();
        HideFields();
    }
    BuildChoices();
    if (GetSafeHwnd() && ChoiceListActive) {
        ChoiceIndex = 0;
        ShowData();
        ChoiceList.SetFocus();
    }
}

void CGrammarWizardDlg::BuildChoices()
{
    // A refusal or an empty list starts over, which lists the templates (never
    // an empty list), so this ends.
    // Filling a list may read many rules and words: the wait cursor shows
    // until the step is prepared.
    CDocumentWaitCursor waitCursor(Document);
    // Emptied before PrepareStep, so a prompt found later belongs to this step; ShowTypingFields
    // tests whether there is one.
    Prompt.Empty();
    m_choices.Empty();
    if (GetSafeHwnd())
        ChoiceList.ResetContent();
    const StepContent step = PrepareStep();
    if (step.kind == StepContent::Last) {
        if (GetSafeHwnd()) {
            SetArialAtEnd(SentenceBox);
            SentenceBox.SetFocus();
        }
        // Trimming removes the two leading blanks and the blank left by the last pick, because
        // KindWordOf compares from the first character: "  add prefix ka " becomes "add prefix
        // ka".
        CString trimmed = Sentence;
        trimmed.Trim();
        // The editor the parser opens is worked with the arrow.
        if (Document)
            Document->ShowArrowCursor();
        if (ParseSentence(trimmed)) {
            OnOK();
            return;
        }
        // StartOver calls back into this method and prepares step 0, so the outer call must return
        // at once and not touch the new state.
        StartOver();
        return;
    }
    if (step.kind == StepContent::Typing) {
        ChoiceListActive = FALSE;
        ShowTypingFields(step.fields);
        return;
    }
    m_choices = step.choices;
    if (m_choices.IsEmpty()) {
        AfxMessageBox(step.explanation + u"  Therefore this rule can't be completed.  Please start your rule over "
                                         u"again by double clicking on the type of rule you want to build.",
                      MB_OK);
        StartOver();
        return;
    }
    // Set before the window test, so that a wizard without a window can also be driven through
    // OnChoiceDoubleClicked.
    ChoiceListActive = TRUE;
    ChoiceIndex = 0;
    if (!GetSafeHwnd())
        return;
    int widest = 0;
    {
        // Measured in the list's own font, with room for its scroll bar.
        CClientDC dc(&ChoiceList);
        if (CFont* font = ChoiceList.GetFont())
            dc.SelectObject(font);
        for (const CString& item : SplitAt(m_choices, u"|")) {
            ChoiceList.AddString(item);
            widest = std::max(widest, static_cast<int>(dc.GetTextExtent(item).cx));
        }
    }
    // A widest item of 150 gives a list 180 wide; the result stays between 100 and 460.
    const int width = std::min(460, std::max(100, widest + 30));
    // The list starts 20 behind the sentence but must end by 480. With a sentence 400 wide and a
    // list of 180, x is first 420 and then becomes 300. As width is at most 460, x never falls
    // below 20.
    int x = std::max(20, SentenceTextWidth() + 20);
    if (x + width > 480)
        x = 480 - width;
    ChoiceList.MoveWindow(x, 10, width, 180);
    ChoiceList.ShowWindow(SW_SHOW);
    if (CWnd* prompt = GetDlgItem(IDC_GW_PROMPT))
        prompt->MoveWindow(x + width + 5, 120, 500, 15);
    // Must follow AddString: the exchange selects entry ChoiceIndex, which has to exist by then.
    ShowData();
    ChoiceList.SetFocus();
}

void CGrammarWizardDlg::ShowTypingFields(const std::vector<int>& fields)
{
    if (!GetSafeHwnd())
        return;
    ChoiceList.ShowWindow(SW_HIDE);
    const int x = std::min(550, SentenceTextWidth() + 20);
    // With two fields the second is set to the right of the first. At x = 200 a left part takes
    // 200 to 300 and a value beside it 310 to 410, while a tag as second field starts at 303. A
    // value that comes first stays at x.
    const bool pair = fields.size() == 2;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int id = fields[i];
        CRect box, label;
        int labelId = 0;
        if (id == IDC_GW_LEFT_PART) {
            box = CRect(x, 110, x + 100, 140);
            label = CRect(x, 143, x + 100, 158);
            labelId = IDC_GW_LEFT_PART_LABEL;
        } else if (id == IDC_GW_VALUE) {
            const int left = pair && fields[0] == IDC_GW_LEFT_PART ? x + 110 : x;
            box = CRect(left, 110, left + 100, 140);
            label = CRect(left, 143, left + (ValueLabel.GetLength() > 16 ? 120 : 100), 158);
            labelId = IDC_GW_VALUE_LABEL;
        } else {
            const int left = pair ? x + 103 : x;
            box = CRect(left, 114, left + 80, 136);
            label = CRect(left, 139, left + (TagLabel == u"Number of Columns" ? 95 : 80), 154);
            labelId = IDC_GW_TAG_LABEL;
        }
        if (CWnd* w = GetDlgItem(id)) {
            w->MoveWindow(box);
            w->ShowWindow(SW_SHOW);
        }
        if (CWnd* w = GetDlgItem(labelId)) {
            w->MoveWindow(label);
            w->ShowWindow(SW_SHOW);
        }
    }
    if (CWnd* prompt = GetDlgItem(IDC_GW_PROMPT)) {
        // With nothing to say the prompt is shrunk to a single point instead of being hidden, so
        // the other branch need only move it back.
        if (Prompt.IsEmpty())
            prompt->MoveWindow(1, 1, 1, 1);
        else
            prompt->MoveWindow(std::min(x, 400), 157, 300, 15);
    }
    ShowData();
    if (!fields.empty())
        if (CWnd* first = GetDlgItem(fields[0]))
            first->SetFocus();
}

void CGrammarWizardDlg::OnChoiceDoubleClicked()
{
    // Fetches the selected index and also what was typed into the sentence, which the pick is then
    // added to.
    if (GetSafeHwnd())
        UpdateData(TRUE);
    // The index from the list box is looked up in m_choices, so both must hold the items in the
    // same order.
    const std::vector<CString> items = SplitAt(m_choices, u"|");
    if (ChoiceIndex < 0 || ChoiceIndex >= static_cast<int>(items.size()))
        return;
    CString item = items[static_cast<std::size_t>(ChoiceIndex)];
    if (Step == 0) {
        // At step 0 an item may carry a heading that does not belong in the sentence: "A: add
        // prefix" adds "add prefix". An item without ": " is taken whole.
        const int colon = item.Find(u": ");
        item = colon < 0 ? item : item.Mid(colon + 2);
    }
    // ApplyPick runs with the item and its blank already in Sentence, and Step still names the
    // step the pick was made at.
    Sentence += item + u" ";
    ApplyPick(item);
    RefreshSentence();
    ++Step;
    BuildChoices();
}

BOOL CGrammarWizardDlg::TypedValuesFit()
{
    // "#" joins the fields of every text an editor is handed; "^" and "+"
    // part the morphophonemic change, "[" and "]" its tag.
    CString separators = u"#";
    if (Template == 6)
        separators += u"^+[]";
    // Stops at the first hit, so the message names one character even if several fields hold one.
    for (const CString* value : {&LeftPartText, &ValueText, &TagText, &ExtraText}) {
        const int at = value->FindOneOf(separators);
        if (at >= 0) {
            AfxMessageBox(GrammarWizardText::SeparatorMessage(value->GetAt(at)), MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CGrammarWizardDlg::PreTranslateMessage(MSG* pMsg)
{
    // Keys are seen here before the focused control gets them, and returning TRUE swallows them.
    // Alt arrives as WM_SYSKEYDOWN, hence the two messages.
    if (GetSafeHwnd() && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)) {
        CWnd* focus = GetFocus();
        const bool inSentence = focus && focus->GetSafeHwnd() == SentenceBox.GetSafeHwnd();
        switch (pMsg->wParam) {
        case VK_MENU:
            if (ChoiceListActive) {
                // Typing at the end of the sentence instead of picking.
                UpdateData(TRUE);
                CString picked;
                if (ChoiceIndex >= 0 && ChoiceIndex < ChoiceList.GetCount())
                    ChoiceList.GetText(ChoiceIndex, picked);
                CString trimmed = Sentence;
                trimmed.Trim();
                Sentence = u" " + trimmed + (trimmed.IsEmpty() ? u"" : u" ") + picked;
                RefreshSentence();
                ChoiceList.ShowWindow(SW_HIDE);
                ChoiceListActive = FALSE;
                ChoiceIndex = -1;
                SentenceBox.SetFocus();
                // Must come after RefreshSentence and SetFocus: the face for typing hangs on the
                // caret, and RefreshSentence moves the caret and sets Arial.
                SetTargetFontAtEnd(SentenceBox);
                return TRUE;
            }
            if (inSentence) {
                if (TypingInTargetFont)
                    SetArialAtEnd(SentenceBox);
                else
                    SetTargetFontAtEnd(SentenceBox);
                return TRUE;
            }
            break;
        case VK_INSERT:
            if (inSentence) {
                // Insert returns to Arial from either face. Swallowing the key also keeps the rich
                // edit from switching to overtype.
                SetArialAtEnd(SentenceBox);
                return TRUE;
            }
            break;
        case VK_TAB: {
            // The visible typing fields, in tab order; a Tab from the last
            // one enters the values, from an earlier one names the next.
            std::vector<CWnd*> shown;
            for (int id : {IDC_GW_LEFT_PART, IDC_GW_VALUE, IDC_GW_TAG, IDC_GW_EXTRA})
                if (CWnd* w = GetDlgItem(id); w && w->IsWindowVisible())
                    shown.push_back(w);
            CWnd* cancel = GetDlgItem(IDCANCEL);
            const bool onCancel = focus && cancel && focus->GetSafeHwnd() == cancel->GetSafeHwnd();
            // With no typing field on show, Tab falls through to the dialog's normal handling.
            if (shown.empty() || !focus)
                break;
            if (onCancel || focus->GetSafeHwnd() == shown.back()->GetSafeHwnd()) {
                EnterValues();
                return TRUE;
            }
            for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
                if (focus->GetSafeHwnd() != shown[i]->GetSafeHwnd())
                    continue;
                // The typed text is fetched before Prompt is set, since the fetch would overwrite
                // Prompt, and before ShowData, which would otherwise put the old values back into
                // the fields.
                UpdateData(TRUE);
                const int next = shown[i + 1]->GetDlgCtrlID();
                const CString& label = next == IDC_GW_TAG ? TagLabel : ValueLabel;
                Prompt = u"Enter the " + label + u" and push the Tab key.";
                if (CWnd* prompt = GetDlgItem(IDC_GW_PROMPT)) {
                    if (Template == 6)
                        prompt->MoveWindow(Step == 5 ? 400 : 270, 157, 280, 15);
                    else
                        prompt->MoveWindow(200, 157, 230, 15);
                }
                ShowData();
                shown[i + 1]->SetFocus();
                return TRUE;
            }
            break;
        }
        default:
            break;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CGrammarWizardDlg::EnterValues()
{
    if (GetSafeHwnd())
        UpdateData(TRUE);
    // A refusal returns before anything is added, cleared or hidden, so the user can correct the
    // value where it stands.
    if (!TypedValuesFit())
        return FALSE;
    const int advance = ApplyValues();
    // Cleared once ApplyValues has used them, so the next typing step starts with empty fields.
    LeftPartText.Empty();
    ValueText.Empty();
    TagText.Empty();
    ExtraText.Empty();
    if (GetSafeHwnd()) {
        HideFields();
        ShowData();
        RefreshSentence();
    }
    Step += advance;
    BuildChoices();
    // TRUE means that the values were accepted. If this was the last step, the parser may still
    // have failed and the rule been started over.
    return TRUE;
}

CString CGrammarWizardDlg::KindWordOf(const CString& sentence)
{
    static const struct {
        const char16_t* beginning;
        const char16_t* kind;
    } kinds[] = {
        {u"add prefixes ", u"prefixes"},
        {u"add suffixes ", u"suffixes"},
        {u"add words ", u"words"},
        {u"add prefix ", u"prefix"},
        {u"add suffix ", u"suffix"},
        {u"add word ", u"word"},
        {u"add preclitic ", u"preclitic"},
        {u"add second position clitic ", u"second position clitic"},
        {u"add postclitic ", u"postclitic"},
        {u"move ", u"move"},
        {u"delete ", u"delete"},
        {u"change end of ", u"follow"},
        {u"change beginning of ", u"precede"},
    };
    // The closing blank in a beginning is part of the test: it keeps "add prefix " from matching
    // "add prefixes ", so the order of the table does not matter. "add prefix ka-PL to nouns"
    // gives "prefix"; "change end of " gives "follow". Case counts.
    for (const auto& k : kinds)
        if (sentence.Left(static_cast<int>(std::char_traits<char16_t>::length(k.beginning))) == k.beginning)
            return k.kind;
    return CString();
}

int CGrammarWizardDlg::ParseSentence(const CString& trimmed)
{
    // The sentence box can be edited by hand, so the kind word is read from the text again and,
    // for many templates, checked against Template. A mismatch gives 0, and BuildChoices starts
    // over.
    const CString kind = KindWordOf(trimmed);
    auto oneOf = [&](std::initializer_list<const char16_t*> kinds) {
        for (const char16_t* k : kinds)
            if (kind == k)
                return true;
        return false;
    };
    switch (Template) {
    case 1: return ParseFeatureCopyingRule(trimmed);
    case 2:
    case 3:
    case 4: return oneOf({u"prefix", u"suffix", u"word"}) ? ParseAffixSpelloutRule(trimmed, kind) : 0;
    case 5: return ParseFormSelectionRule(trimmed);
    case 6: return ParseMorphophonemicSpelloutRule(trimmed);
    case 7: return ParseSuppletiveSpelloutRule(trimmed);
    case 8:
    case 9:
    case 10:
    case 12:
    case 13:
    case 14: return oneOf({u"prefixes", u"suffixes", u"words"}) ? ParseAffixTableRule(trimmed, kind) : 0;
    // The suppletive forms table by numbers reads as the one by features
    // does, its size given as rows and columns.
    case 11:
    case 15: return ParseSuppletiveTableRule(trimmed);
    case 16:
    case 17:
    case 18:
        return oneOf({u"preclitic", u"second position clitic", u"postclitic"}) ? ParseCliticRule(trimmed, kind) : 0;
    case 19:
    case 20: return oneOf({u"move", u"delete"}) ? ParseMovementRule(trimmed, kind) : 0;
    case 21:
    // The kind is checked but not passed on; this parser gets the sentence alone.
    case 22: return oneOf({u"follow", u"precede"}) ? ParseWordMorphophonemicRule(trimmed) : 0;
    case 23: return ParseFindReplaceRule(trimmed);
    default: return 0;
    }
}
