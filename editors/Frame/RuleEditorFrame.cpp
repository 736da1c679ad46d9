// The frame's set-up, its group area, Status, topics and help.
#include "editors/Frame/RuleEditorFrame.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/PromptDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "editors/Frame/WordPickerCommands.h"

// Runs the window that a rule editor puts around its structure and table areas, for both the modal
// and the modeless use. OnInitDialog attaches the controls, fills the group, topics and references
// lists, then puts the name and comment into their rich edit boxes. From then on UpdateData
// carries the plain fields between members and controls, while the two rich texts are read back
// only by TakeNameAndComment. When saving, a deriving editor draws on ReadyToSave, TopicsWanted,
// OfferToTurnOn and TakeNameAndComment, and leaves through Close. The kind handed to the
// constructor selects the variants, and a filled WizardRuleText turns the fixed group into a
// chooser.
BEGIN_MESSAGE_MAP(RuleEditorFrame, CDialog)
    ON_MESSAGE(WM_HELPHITTEST, &RuleEditorFrame::OnHelpHitTest)
    ON_CBN_SELCHANGE(IDC_RULE_REFERENCES_COMBO, &RuleEditorFrame::OnSelchangeReferences)
    ON_BN_CLICKED(IDC_RULE_NEW_GROUP, &RuleEditorFrame::OnNewGroup)
    ON_CBN_SELCHANGE(IDC_RULE_GROUP_COMBO, &RuleEditorFrame::OnSelchangeGroup)
    ON_BN_CLICKED(IDC_RULE_STATUS, &RuleEditorFrame::OnStatus)
    ON_BN_CLICKED(IDC_RULE_TOPICS, &RuleEditorFrame::OnTopics)
    ON_EN_CHANGE(IDC_RULE_NAME, &RuleEditorFrame::OnChangeRuleName)
    ON_EN_CHANGE(IDC_RULE_COMMENT, &RuleEditorFrame::OnChangeComment)
    ON_EN_KILLFOCUS(IDC_RULE_NAME, &RuleEditorFrame::OnKillfocusRuleName)
    ON_EN_KILLFOCUS(IDC_RULE_COMMENT, &RuleEditorFrame::OnKillfocusComment)
    ON_NOTIFY(EN_MSGFILTER, IDC_RULE_NAME, &RuleEditorFrame::OnMsgfilterRuleName)
    ON_NOTIFY(EN_MSGFILTER, IDC_RULE_COMMENT, &RuleEditorFrame::OnMsgfilterComment)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_RULE_WORD_DOCS_AND_SOURCE_DBS, &RuleEditorFrame::OnWordDocsAndSourceDBs)
    ON_COMMAND(ID_RULE_INSERT_WORD_COMMENT, &RuleEditorFrame::OnInsertWordComment)
    ON_COMMAND(ID_RULE_INSERT_CURRENT_REFERENCE, &RuleEditorFrame::OnInsertCurrentReference)
    ON_BN_CLICKED(IDC_RULE_REFERENCES, &RuleEditorFrame::OnReferences)
    ON_WM_PAINT()
END_MESSAGE_MAP()

RuleEditorFrame::RuleEditorFrame(const Kind& kind, CWnd* pParent)
    : CDialog(kind.templateId, pParent), EditorKind(kind)
{
    // Status is 1 by default, so a kind that starts off needs it cleared before its rule is read
    // or made.
    if (kind.startsOff)
        Status = 0;
}

// The owner is only remembered for the closing message. It does not become the dialog's parent,
// which stays null.
RuleEditorFrame::RuleEditorFrame(const Kind& kind, ModelessOwner owner) : RuleEditorFrame(kind, nullptr)
{
    OwnerWindow = owner.owner;
    Modeless = TRUE;
}

RuleEditorFrame::~RuleEditorFrame() = default;

BOOL RuleEditorFrame::Create()
{
    if (!CDialog::Create(EditorKind.templateId, nullptr))
        return FALSE;
    // OnInitDialog has already run inside CDialog::Create, so a rule refused there is known here
    // and its window stays hidden. The result is still TRUE, because the window exists.
    if (GetSafeHwnd() && !Refused)
        ShowWindow(SW_SHOW);
    return TRUE;
}

// The message is posted, not sent, so the handler that called Close can finish before the owner
// destroys the window. EndDialog is for modal dialogs only, hence the early return. With how 1 a
// modal editor ends with IDOK, with any other value IDCANCEL.
void RuleEditorFrame::Close(int how)
{
    BeforeClose();
    if (Modeless) {
        if (OwnerWindow && OwnerWindow->GetSafeHwnd())
            OwnerWindow->PostMessage(EditorKind.closedMessage, static_cast<WPARAM>(how), 0);
        return;
    }
    EndDialog(how == 1 ? IDOK : IDCANCEL);
}

UINT RuleEditorFrame::EnterOrEscapeInBoxes(const MSG* pMsg) const
{
    if (!pMsg || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_KEYUP && pMsg->message != WM_CHAR))
        return 0;
    // For WM_CHAR wParam holds a character code rather than a virtual key, but Enter (13) and
    // Escape (27) have the same value in both, so one test serves all three messages.
    if (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE)
        return 0;
    if (!pMsg->hwnd || (pMsg->hwnd != NameBox.GetSafeHwnd() && pMsg->hwnd != CommentBox.GetSafeHwnd()))
        return 0;
    return static_cast<UINT>(pMsg->wParam);
}

void RuleEditorFrame::OnKeyDownInputGrid(short* keyCode, short)
{
    if (keyCode && *keyCode == VK_DELETE)
        DeleteInputPosition();
}

// Both blanks are added unless both are there: a text with one leading blank ends up with three,
// and one with two or more is returned unchanged.
CString RuleEditorFrame::WithLeadingBlanks(const CString& text)
{
    return text.Left(2) == LeadingBlanks ? text : LeadingBlanks + text;
}

void RuleEditorFrame::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The two rich edit boxes are only attached here; their texts are not exchanged, so UpdateData
    // never refreshes RulesName or CurrentComment. Each DDV_MaxChars must directly follow the
    // DDX_Text of its field.
    DDX_Control(pDX, IDC_RULE_NAME, NameBox);
    DDX_Control(pDX, IDC_RULE_COMMENT, CommentBox);
    DDX_Text(pDX, IDC_RULE_GROUP, GroupName);
    DDV_MaxChars(pDX, GroupName, 100);
    DDX_Text(pDX, IDC_RULE_CATEGORY, CategoryText);
    DDV_MaxChars(pDX, CategoryText, 100);
    DDX_CBIndex(pDX, IDC_RULE_GROUP_COMBO, GroupIndex);
    DDX_CBIndex(pDX, IDC_RULE_REFERENCES_COMBO, ReferenceIndex);
    DDX_CBIndex(pDX, IDC_RULE_TOPICS_COMBO, TopicIndex);
    DDX_Check(pDX, IDC_RULE_STATUS, Status);
}

BOOL RuleEditorFrame::OnInitDialog()
{
    // This attaches NameBox and CommentBox to their windows through DoDataExchange, so nothing may
    // be done with the boxes before it.
    CDialog::OnInitDialog();
    for (CRichEdit3Ctrl* box : {&NameBox, &CommentBox}) {
        CHARFORMAT2 arial;
        FontRuns::FaceFormat(arial, u"Arial", 200);
        box->SetDefaultCharFormat(arial);
    }
    // A rich edit control sends EN_CHANGE and EN_MSGFILTER only for events in its mask, so without
    // these bits the handlers in the message map would stay silent. The comment box reports mouse
    // events as well.
    CommentBox.SetEventMask(CommentBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS | ENM_MOUSEEVENTS);
    NameBox.SetEventMask(NameBox.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    if (Document) {
        // Another project's rule is shown in that project's target font.
        TargetFontName = Document->GetTargetFontName(FALSE, DatabaseName);
        UnicodeFontType = Document->SortingUnicodeFontType;
        Document->CurrentHelpTopic = EditorKind.helpTopic;
    }
    TargetFontTyping = 0;
    CommentRightClicked = 0;
    StatusTouched = 0;

    FillGroupArea();
    if (!EditorKind.clitic) {
        // The feature-copying editor writes back the Status it loaded.
        GetDlgItem(IDC_RULE_STATUS_GROUP)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_RULE_STATUS)->ShowWindow(SW_HIDE);
    }
    FillTopicsCombo(DatabaseName);
    FillReferencesCombo();

    // Setting the texts can raise EN_CHANGE like typing does, so the flag is up while the frame
    // itself fills and formats the boxes.
    m_repairing = TRUE;
    RulesName = WithLeadingBlanks(RulesName);
    NameBox.SetTextEx(RulesName, 1200, ST_DEFAULT);
    FormatLeadingSpaces(NameBox);
    CurrentComment = WithLeadingBlanks(CurrentComment);
    CommentBox.SetTextEx(CurrentComment, 1200, ST_DEFAULT);
    FormatLeadingSpaces(CommentBox);
    m_repairing = FALSE;
    // The stored font runs are not applied here; they are left pending for painting.
    FontRunsPending = 1;
    UpdateData(FALSE);
    return TRUE;
}

// ---- Group area ---------------------------------------------------------------

void RuleEditorFrame::FillGroupArea()
{
    // A rule not from the wizard shows its group's name as fixed text and hides the chooser; a
    // wizard's rule hides the text and starts with no group.
    CComboBox* groups = static_cast<CComboBox*>(GetDlgItem(IDC_RULE_GROUP_COMBO));
    if (WizardRuleText.IsEmpty()) {
        GetDlgItem(IDC_RULE_NEW_GROUP)->ShowWindow(SW_HIDE);
        groups->ShowWindow(SW_HIDE);
        if (Document)
            GroupName = Document->GetRuleGroupName(
                EditorKind.ruleType, GroupCategory(), GroupNumber, TRUE, DatabaseName);
        return;
    }
    GetDlgItem(IDC_RULE_GROUP_LABEL)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_RULE_GROUP)->ShowWindow(SW_HIDE);
    GroupNumber = -1;
    GroupName.Empty();
    groups->ResetContent();
    // The blank entry takes index 0 and stands for no choice: OnSelchangeGroup then leaves
    // GroupName empty, and CheckGroupChosen refuses the save.
    groups->AddString(u"");
    if (Document) {
        const int count = Document->GetRuleGroupCount(EditorKind.ruleType, GroupCategory(), TRUE);
        for (int n = 1; n <= count; ++n)
            groups->AddString(Document->GetRuleGroupName(EditorKind.ruleType, GroupCategory(), n, TRUE));
    }
    GroupIndex = 0;
}

void RuleEditorFrame::OnSelchangeGroup()
{
    UpdateData(TRUE);
    GroupName.Empty();
    // Index 0 is the blank entry and a combo box without a selection gives -1, so both leave the
    // name empty.
    if (GroupIndex > 0)
        static_cast<CComboBox*>(GetDlgItem(IDC_RULE_GROUP_COMBO))->GetLBText(GroupIndex, GroupName);
    UpdateData(FALSE);
}

void RuleEditorFrame::OnNewGroup()
{
    CNewWordDlg dialog(this);
    dialog.Mode = 7;
    dialog.FontName = u"Arial";
    dialog.Document = Document;
    if (dialog.DoModal() != IDOK)
        return;
    // The controls are read first because UpdateData(FALSE) at the end writes every exchanged
    // member back and would otherwise undo what was entered meanwhile.
    UpdateData(TRUE);
    const CString name = dialog.Text;
    if (name.IsEmpty() || !Document)
        return;
    if (!Document->AddRuleGroup(EditorKind.ruleType, GroupCategory(), name, TRUE))
        return;
    CComboBox* groups = static_cast<CComboBox*>(GetDlgItem(IDC_RULE_GROUP_COMBO));
    // AddString returns the index the entry really got, which need not be the last one in a sorted
    // list.
    GroupIndex = groups->AddString(name);
    groups->SetCurSel(GroupIndex);
    GroupName = name;
    UpdateData(FALSE);
}

// The name, not GroupIndex, tells whether a group was chosen. A rule with a fixed group always
// passes here.
BOOL RuleEditorFrame::CheckGroupChosen()
{
    if (WizardRuleText.IsEmpty() || !GroupName.IsEmpty())
        return TRUE;
    AfxMessageBox(u"Please specify the group into which you want this rule inserted by using the dropdown at the top.");
    return FALSE;
}

// Only the members are set, so the boxes show these texts only if this runs before OnInitDialog
// fills them.
void RuleEditorFrame::StartNewRuleTexts()
{
    RulesName = LeadingBlanks;
    CurrentComment = LeadingBlanks;
    NameFonts = FontRuns();
    CommentFonts = FontRuns();
    GrammarTopics.Empty();
}

// The category line reaches its control with the next UpdateData(FALSE), whereas the caption
// changes at once.
void RuleEditorFrame::ShowCategoryAndOwner(const CString& categoryText, const CString& caption)
{
    CategoryText = categoryText;
    if (!DatabaseName.IsEmpty())
        SetWindowText(caption + u"  (" + DatabaseName + u"'s grammar: shown, not saved)");
}

BOOL RuleEditorFrame::ReadyToSave()
{
    if (!DatabaseName.IsEmpty()) {
        // The owner is told the editor was cancelled, not that it saved.
        AfxMessageBox(u"This rule belongs to the grammar of " + DatabaseName +
                      u", which is shown here but not changed.  Nothing has been saved.");
        Close(2);
        return FALSE;
    }
    if (!CheckGroupChosen())
        return FALSE;
    UpdateData(TRUE);
    // CheckGroupChosen lets a fixed group through even when its name is empty; this second test,
    // after the controls are read, catches that case.
    if (GroupName.IsEmpty()) {
        AfxMessageBox(
            u"Please specify the group into which you want this rule inserted by using the dropdown at the top.");
        return FALSE;
    }
    return TRUE;
}

// TRUE comes back even if the topics picker is then cancelled, so the person has to press OK
// again. If there are still no topics by then, the question is asked again.
BOOL RuleEditorFrame::TopicsWanted()
{
    if (!GrammarTopics.IsEmpty() || !Document || !Document->PromptForGrammarRulesTopics)
        return FALSE;
    CPromptDlg prompt(this);
    prompt.m_nMode = 1;
    prompt.m_pDoc = Document;
    if (prompt.DoModal() != IDOK)
        return FALSE;
    OnTopics();
    return TRUE;
}

void RuleEditorFrame::OfferToTurnOn()
{
    // A click on the Status box counts as a decision, even one that leaves the rule off, and stops
    // the question. After a No nothing is recorded, so the next save asks again.
    if (Status != 0 || StatusTouched != 0)
        return;
    if (AfxMessageBox(u"This rule is currently turned off.  Do you want the rule's Status set to ON?", MB_YESNO) ==
        IDYES) {
        Status = 1;
        UpdateData(FALSE);
    }
}

// ---- Status, topics, help -------------------------------------------------------

void RuleEditorFrame::OnStatus()
{
    if (!EditorKind.clitic)
        return;
    UpdateData(TRUE);
    StatusTouched = 1;
}

void RuleEditorFrame::FillTopicsCombo(const CString& databaseName)
{
    CComboBox* topics = static_cast<CComboBox*>(GetDlgItem(IDC_RULE_TOPICS_COMBO));
    topics->ResetContent();
    CString rest = GrammarTopics;
    // Keys are split at each bar and empty ones skipped: "a||b" gives "a", then an empty key, then
    // "b", so two entries are listed. Without a document the list stays empty.
    while (!rest.IsEmpty() && Document) {
        const int bar = rest.Find(u'|');
        const CString key = bar < 0 ? rest : rest.Left(bar);
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
        if (!key.IsEmpty())
            topics->AddString(Document->FindRuleTopicByKey(key, databaseName));
    }
    TopicIndex = 0;
    // This writes all exchanged members to the controls, not just the topic index, so edits not
    // yet read are overwritten.
    UpdateData(FALSE);
}

void RuleEditorFrame::OnTopics()
{
    if (!EditorKind.clitic)
        UpdateData(TRUE);
    CSemanticDomainNamesDlg picker(this);
    picker.Mode = 4;
    picker.Document = Document;
    picker.Selection = GrammarTopics;
    const INT_PTR answer = picker.DoModal();
    if (answer != IDOK && !EditorKind.clitic)
        return;
    // The clitic editor takes the picker's string whichever button closed it.
    GrammarTopics = picker.Selection;
    FillTopicsCombo(CString());
}

// Each editor gets its own help context from its dialog template: a template numbered 300 (0x12C)
// gives 0x2012C.
LRESULT RuleEditorFrame::OnHelpHitTest(WPARAM, LPARAM) { return 0x20000 + EditorKind.templateId; }

// ---- Name and comment for saving -------------------------------------------------

BOOL RuleEditorFrame::TakeNameAndComment()
{
    NameBox.GetText(RulesName, 1200);
    // A name of blanks alone (however many) names nothing a person could
    // find again in the rule lists: it is refused like an empty one.
    CString trimmed = RulesName;
    // Only the copy is trimmed; RulesName keeps its leading blanks for the save. The name is
    // checked before the comment is read, so a refusal leaves both font runs and the comment
    // member as they were.
    trimmed.Trim();
    // A name of blanks alone is no name: the lists would show the rule
    // without one.
    if (trimmed.IsEmpty()) {
        AfxMessageBox(u"You must enter a name for this rule.");
        NameBox.SetFocus();
        return FALSE;
    }
    NameFonts = EncodeRichEditFonts(NameBox);
    CommentBox.GetText(CurrentComment, 1200);
    CommentFonts = EncodeRichEditFonts(CommentBox);
    return TRUE;
}

// ---- Structure buttons ------------------------------------------------------------

void RuleEditorFrame::ArmStructureCommand(int buttonId, int& pending, int command)
{
    // The release comes first because an editor may override it to do more; setting the command
    // last keeps that from overwriting it.
    ReleaseStructureButtons();
    ArmStructureButton(buttonId);
    pending = command;
}

void RuleEditorFrame::ArmWordCommand(int buttonId, int& pending, int command)
{
    // Without the word picker nothing changes: a command armed earlier stays armed with its
    // button.
    if (WordPickerAvailable())
        ArmStructureCommand(buttonId, pending, command);
}

void RuleEditorFrame::SetStructureButtons(std::vector<int> ids)
{
    m_structureButtons = std::move(ids);
    m_armedButton = 0;
}

void RuleEditorFrame::ArmStructureButton(int id)
{
    // The release covers only the buttons named with SetStructureButtons, so a button armed here
    // must be in that list or it would stay pressed. If the dialog lacks the control, no button
    // counts as armed.
    ReleaseArmedButton();
    if (auto* button = static_cast<CButton*>(GetDlgItem(id))) {
        button->SetState(TRUE);
        m_armedButton = id;
    }
}

void RuleEditorFrame::ReleaseArmedButton()
{
    // Every one of them: a button the person clicked may show pressed
    // without being the armed one.
    for (int id : m_structureButtons)
        if (auto* button = static_cast<CButton*>(GetDlgItem(id)))
            button->SetState(FALSE);
    m_armedButton = 0;
}

void RuleEditorFrame::RefuseArmedClick(const CString& why) { AfxMessageBox(why, MB_OK); }
