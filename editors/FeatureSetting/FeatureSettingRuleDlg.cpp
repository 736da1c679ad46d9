/*
 * Runs the dialog that edits one feature setting rule: it loads the rule from the document, lets
 * the person change it and writes it back. OnInitDialog resets the reused object, reads the stored
 * rule if RuleNumber is above 0 and fills the controls. Handlers call ReadControls before acting,
 * because the rich edit boxes are copied by hand and not by the data exchange. OnBnClickedOk
 * validates, saves and closes, and RecordPosition decides there whether the group needs room for
 * one more rule. Close reports to Owner if there is one and otherwise ends the modal loop.
 */
#include "editors/FeatureSetting/FeatureSettingRuleDlg.h"

#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/FeatureSetting/FeatureSettingIds.h"
#include "editors/FeatureSetting/SourceAnalysisRuleParts.h"
#include "editors/Frame/RuleEditorFrame.h"

namespace {

// The position in this table is the category number kept in the rule, so "Verbs" is 2. Reordering
// the names would change the meaning of stored rules, and a longer table also needs the 0 to 8
// range check in OnInitDialog widened.
constexpr const char16_t* kCategoryNames[] = {u"", u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
    u"Conjunctions", u"Pronouns", u"Particles"};

}  // namespace

// IDOK is mapped to a handler of its own, so a failed check can leave the dialog open. Cancel
// needs no entry because it arrives through the virtual OnCancel.
BEGIN_MESSAGE_MAP(CFeatureSettingRuleDlg, CDialog)
    ON_BN_CLICKED(IDOK, &CFeatureSettingRuleDlg::OnBnClickedOk)
    ON_BN_CLICKED(IDC_SA_SET_FEATURES, &CFeatureSettingRuleDlg::OnSetFeatures)
    ON_CBN_SELCHANGE(IDC_SA_TAGS, &CFeatureSettingRuleDlg::OnSelchangeTags)
    ON_BN_CLICKED(IDC_SA_KIND_SET_FEATURES, &CFeatureSettingRuleDlg::OnKindSetFeatures)
    ON_BN_CLICKED(IDC_SA_KIND_CHANGE_TAG, &CFeatureSettingRuleDlg::OnKindChangeTag)
    ON_BN_CLICKED(IDC_SA_KIND_INSERT_WORD, &CFeatureSettingRuleDlg::OnKindInsertWord)
    ON_BN_CLICKED(IDC_SA_REFERENCES, &CFeatureSettingRuleDlg::OnReferences)
END_MESSAGE_MAP()

std::unique_ptr<CFeatureSettingRuleDlg> CFeatureSettingRuleDlg::ForOwner(CWnd* owner)
{
    // No parent window is passed here. The owner is kept only in Owner, which is also what makes
    // Close post a message instead of calling EndDialog.
    auto dialog = std::make_unique<CFeatureSettingRuleDlg>();
    dialog->Owner = owner;
    return dialog;
}

CFeatureSettingRuleDlg::CFeatureSettingRuleDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CFeatureSettingRuleDlg::~CFeatureSettingRuleDlg() = default;

BOOL CFeatureSettingRuleDlg::Create() { return CDialog::Create(IDD, nullptr); }

// The rich edit boxes are only bound to their controls here. Their text is moved by ReadControls
// and ShowControls, so a bare UpdateData call leaves RuleName, TriggerWord, SkipWords, Comment and
// NewWord untouched.
void CFeatureSettingRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SA_STATUS, Status);
    DDX_Text(pDX, IDC_SA_GROUP, GroupName);
    DDX_Control(pDX, IDC_SA_DESTINATION_CATEGORY, DestinationCategoryList);
    DDX_CBIndex(pDX, IDC_SA_DESTINATION_CATEGORY, DestinationCategoryIndex);
    DDX_Control(pDX, IDC_SA_TAGS, TagList);
    DDX_CBIndex(pDX, IDC_SA_TAGS, TagIndex);
    // DDX_Radio stores the position of the checked button within its group: Precedes gives 0 and
    // Follows gives 1. The kind buttons on the next line give 0 to 2 in the same way, so their
    // order in the template matters.
    DDX_Radio(pDX, IDC_SA_PRECEDES, Location);
    DDX_Radio(pDX, IDC_SA_KIND_SET_FEATURES, FeatureSettingKind);
    DDX_Control(pDX, IDC_SA_RULE_NAME, NameBox);
    DDX_Control(pDX, IDC_SA_TRIGGER_WORD, TriggerWordBox);
    DDX_Control(pDX, IDC_SA_ENVIRONMENT, SkipWordsBox);
    DDX_Control(pDX, IDC_SA_COMMENT, CommentBox);
    DDX_Control(pDX, IDC_SA_NEW_WORD, NewWordBox);
    DDX_Text(pDX, IDC_SA_FEATURES, ReadableFeatures);
    DDX_Control(pDX, IDC_SA_REFERENCES_COMBO, ReferenceList);
    DDX_CBIndex(pDX, IDC_SA_REFERENCES_COMBO, ReferenceIndex);
}

void CFeatureSettingRuleDlg::ReadControls()
{
    UpdateData(TRUE);
    RuleName = SourceAnalysisRuleParts::BoxText(NameBox);
    TriggerWord = SourceAnalysisRuleParts::BoxText(TriggerWordBox);
    SkipWords = SourceAnalysisRuleParts::BoxText(SkipWordsBox);
    Comment = SourceAnalysisRuleParts::BoxText(CommentBox);
    NewWord = SourceAnalysisRuleParts::BoxText(NewWordBox);
}

// Overwrites every control from the members. A handler must call ReadControls first, or whatever
// was typed since the last read is lost.
void CFeatureSettingRuleDlg::ShowControls()
{
    UpdateData(FALSE);
    NameBox.SetTextEx(RuleName, 1200, ST_DEFAULT);
    TriggerWordBox.SetTextEx(TriggerWord, 1200, ST_DEFAULT);
    SkipWordsBox.SetTextEx(SkipWords, 1200, ST_DEFAULT);
    CommentBox.SetTextEx(Comment, 1200, ST_DEFAULT);
    NewWordBox.SetTextEx(NewWord, 1200, ST_DEFAULT);
}

BOOL CFeatureSettingRuleDlg::OnInitDialog()
{
    CenterWindow();
    // The base call runs the first data exchange, which binds the control members. The boxes and
    // lists can be used only after it.
    CDialog::OnInitDialog();
    SourceAnalysisRuleParts::StartBoxesInArial({&NameBox, &TriggerWordBox, &SkipWordsBox, &CommentBox, &NewWordBox});
    // The lists are filled before ShowControls, since a combo box can select an index only once
    // the entry exists.
    FillLists();
    LoadFailed = FALSE;
    GroupName = SourceAnalysisRuleParts::GroupNameOf(Document, FeatureSettingRuleType, GroupNumber);
    // The object is reused: every field is set anew, for a new rule as for
    // a stored one.
    Status = 1;
    RuleName.Empty();
    TriggerWord.Empty();
    SkipWords.Empty();
    FeatureCodes.Empty();
    ReadableFeatures.Empty();
    Comment.Empty();
    NewWord.Empty();
    // -1 marks a rule that has no record yet. OnBnClickedOk then checks the group's limit and
    // hands the same -1 to the save call.
    RecordPosition = -1;
    DestinationCategoryIndex = 0;
    Location = 0;
    FeatureSettingKind = 0;
    if (RuleNumber <= 0) {
        TagIndex = 0;
        ShowControls();
        ShowKind(0);
    } else {
        int status = 0;
        const int position = Document ? Document->GetFeatureSettingRule(GroupName, RuleNumber, RuleName, TriggerWord,
                                            Location, FeatureSettingKind, DestinationCategoryIndex, SkipWords,
                                            FeatureCodes, Comment, status)
                                      : -1;
        // The failed read may have left some output arguments filled, so they are emptied again
        // before anything is shown.
        if (position < 0) {
            // Nothing of another rule is shown, and OK cannot add a copy.
            LoadFailed = TRUE;
            RuleName.Empty();
            TriggerWord.Empty();
            SkipWords.Empty();
            FeatureCodes.Empty();
            Comment.Empty();
            Location = 0;
            FeatureSettingKind = 0;
            DestinationCategoryIndex = 0;
            ShowControls();
            ShowKind(0);
            SourceAnalysisRuleParts::RefuseUnreadRule(*this);
            return TRUE;
        }
        RecordPosition = position;
        // A stored status of -1 means on and becomes a checked box; 0 or another value becomes
        // unchecked.
        Status = status == -1 ? 1 : 0;
        // Out-of-range values fall back to 0 so that the combo box and radio buttons get a valid
        // index. A stored category of 12 becomes 0, the blank entry, and OK then refuses the rule
        // until a category is picked.
        if (DestinationCategoryIndex < 0 || DestinationCategoryIndex > 8)
            DestinationCategoryIndex = 0;
        if (FeatureSettingKind < 0 || FeatureSettingKind > 2)
            FeatureSettingKind = 0;
        Location = Location == 1 ? 1 : 0;
        // One stored field serves all three kinds: it holds feature codes for kind 0 and the new
        // word for kinds 1 and 2. Document is not null here, because a position of 0 or more can
        // come only from it.
        if (FeatureSettingKind == 0) {
            ReadableFeatures = Document->DescribeFeatureCodes(DestinationCategoryIndex, FeatureCodes, CString());
            NewWord.Empty();
        } else {
            ReadableFeatures.Empty();
            NewWord = FeatureCodes;
        }
        ShowControls();
        ShowKind(FeatureSettingKind);
    }
    if (Document)
        SourceAnalysisRuleParts::FillReferences(*Document, ReferenceList, FeatureSettingRuleType, GroupName,
            RuleNumber);
    ReferenceIndex = 0;
    return TRUE;
}

// The first entry of both lists is blank, so index 0 means that nothing is chosen. Tags differing
// only by case are listed once, in keeping with the lower-casing of the trigger word on saving.
void CFeatureSettingRuleDlg::FillLists()
{
    DestinationCategoryList.ResetContent();
    for (const char16_t* name : kCategoryNames)
        DestinationCategoryList.AddString(name);
    TagList.ResetContent();
    TagList.AddString(u"");
    if (Document)
        for (const CString& tag : SourceAnalysisRuleParts::FindReplaceTags(*Document, true))
            TagList.AddString(tag);
}

// Only switches visibility: kind 0 shows the features button and text, the other kinds show the
// new word box with a fitting label. Contents are left alone, so a word typed before switching to
// kind 0 is still there on switching back.
void CFeatureSettingRuleDlg::ShowKind(int kind)
{
    const BOOL features = kind == 0;
    GetDlgItem(IDC_SA_SET_FEATURES)->ShowWindow(features ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_SA_FEATURES)->ShowWindow(features ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_SA_NEW_WORD_LABEL)->ShowWindow(features ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_SA_NEW_WORD)->ShowWindow(features ? SW_HIDE : SW_SHOW);
    if (!features)
        GetDlgItem(IDC_SA_NEW_WORD_LABEL)->SetWindowText(kind == 1 ? u"New Trigger Word:" : u"New Word:");
}

void CFeatureSettingRuleDlg::OnKindSetFeatures()
{
    ReadControls();
    ShowKind(0);
}

void CFeatureSettingRuleDlg::OnKindChangeTag()
{
    ReadControls();
    ShowKind(1);
}

void CFeatureSettingRuleDlg::OnKindInsertWord()
{
    ReadControls();
    ShowKind(2);
}

// Copies the chosen tag into the trigger word and replaces what was typed there. Choosing the
// blank entry empties the trigger word.
void CFeatureSettingRuleDlg::OnSelchangeTags()
{
    ReadControls();
    TriggerWord = TagIndex > 0 ? [this] {
        CString tag;
        TagList.GetLBText(TagIndex, tag);
        return tag;
    }()
                               : CString();
    ShowControls();
}

void CFeatureSettingRuleDlg::OnSetFeatures()
{
    ReadControls();
    // The picker and the readable description both work on the features of one category, so one
    // must be chosen first.
    if (DestinationCategoryIndex == 0) {
        AfxMessageBox(u"Please select a Syntactic Category for the Destination word.");
        return;
    }
    CWordFeaturesDlg picker;
    picker.Document = Document;
    picker.Mode = 9;
    picker.Category = DestinationCategoryIndex;
    picker.FeatureText = FeatureCodes;
    // Cancelling the picker returns before FeatureCodes is assigned, so the earlier codes stay.
    if (picker.DoModal() != IDOK)
        return;
    FeatureCodes = picker.FeatureText;
    ReadableFeatures = Document ? Document->DescribeFeatureCodes(DestinationCategoryIndex, FeatureCodes, CString())
                                : CString();
    ShowControls();
}

void CFeatureSettingRuleDlg::OnBnClickedOk()
{
    if (LoadFailed || !Document)
        return;
    ReadControls();
    if (DestinationCategoryIndex == 0) {
        AfxMessageBox(u"You must specify a destination syntactic category for this rule.");
        return;
    }
    if (!SourceAnalysisRuleParts::NameAccepted(RuleName))
        return;
    // The test trims a copy, so a trigger word of blanks is refused while blanks around a real
    // word are kept.
    if (CString(TriggerWord).Trim().IsEmpty()) {
        AfxMessageBox(u"You must enter a trigger word for this rule.");
        return;
    }
    // Only a new rule counts against the limit. In a group of 99 rules an existing one can still
    // be edited and saved.
    if (RecordPosition < 0 && !SourceAnalysisRuleParts::GroupHasRoom(*Document, FeatureSettingRuleType, GroupName))
        return;
    TriggerWord.MakeLower();
    const CString features = FeatureSettingKind == 0 ? FeatureCodes : NewWord;
    if (!Document->SaveFeatureSettingRule(RecordPosition, GroupName, RuleName, TriggerWord, Location,
            FeatureSettingKind, DestinationCategoryIndex, SkipWords, features, Comment, Status)) {
        // The edits stay for another try.
        AfxMessageBox(u"The rule was not saved.");
        return;
    }
    // FeatureCodes takes the saved value only after a successful save, so a failed one leaves the
    // codes as they were for the next try.
    FeatureCodes = features;
    Close(1);
}

// Yes empties the Problem Texts list first and stops if that fails, No adds to the present list,
// and Cancel changes nothing. The list is read again after the question, so the merge starts from
// the emptied one after Yes.
void CFeatureSettingRuleDlg::OnReferences()
{
    if (!Document)
        return;
    const CString references = Document->GetRuleReferences(FeatureSettingRuleType, 1, GroupName, RuleNumber, FALSE);
    const int answer = AfxMessageBox(
        u"Do you want to clear the Problem Texts references before adding these references?", MB_YESNOCANCEL);
    if (answer == IDCANCEL)
        return;
    if (answer == IDYES && !Document->SetPassageList(CString(), 2))
        return;
    Document->SetPassageList(RuleEditorFrame::AddReferencesToProblemTexts(Document->GetPassageList(2), references), 2);
}

// The base OnCancel is not called, because it uses EndDialog, which would hide a modeless window
// without destroying it.
void CFeatureSettingRuleDlg::OnCancel() { Close(2); }

void CFeatureSettingRuleDlg::Close(int code)
{
    SourceAnalysisRuleParts::CloseEditor(*this, Owner, WM_FEATURE_SETTING_RULE_CLOSED, code);
}
