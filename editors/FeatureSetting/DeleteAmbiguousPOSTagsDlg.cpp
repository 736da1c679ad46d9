/*
 * Edits one rule that names two syntactic categories, which of the two ambiguous words to delete,
 * an environment and trigger words. OnInitDialog reads Document, GroupNumber and RuleNumber, so
 * these must be set before the window is created; it then loads the rule or starts a new one.
 * RowIndex links loading to saving: a negative value means that the rule has no row yet.
 * ReadControls and ShowControls move data between members and controls, and Close reports the
 * outcome to Owner.
 */
#include "editors/FeatureSetting/DeleteAmbiguousPOSTagsDlg.h"

#include "document/QM1Doc.h"
#include "editors/FeatureSetting/FeatureSettingIds.h"
#include "editors/FeatureSetting/SourceAnalysisRuleParts.h"

namespace {

// The position in this table is the category number kept in the rule: 0 is no choice, 1 Noun, 8
// Particle. Reordering it would change the meaning of saved rules, and a longer table needs the
// range checks in OnInitDialog raised too.
constexpr const char16_t* kCategories[] = {u"", u"Noun", u"Verb", u"Adjective", u"Adverb", u"Adposition",
    u"Conjunction", u"Pronoun", u"Particle"};
constexpr const char16_t* kEnvironmentNames[] = {u"Noun", u"Verb", u"Adjective", u"Adverb", u"Adposition",
    u"Conjunction", u"Pronoun", u"Particle", u"SubordinateClause", u"Clause"};

}  // namespace

// IDOK goes to the editor's own handler instead of the base OnOK, which would end the dialog
// without saving; Cancel arrives through the virtual OnCancel.
BEGIN_MESSAGE_MAP(CDeleteAmbiguousPOSTagsDlg, CDialog)
    ON_BN_CLICKED(IDOK, &CDeleteAmbiguousPOSTagsDlg::OnBnClickedOk)
    ON_BN_CLICKED(IDC_SA_DELETE_FIRST, &CDeleteAmbiguousPOSTagsDlg::OnBnClickedDeleteFirst)
    ON_BN_CLICKED(IDC_SA_DELETE_SECOND, &CDeleteAmbiguousPOSTagsDlg::OnBnClickedDeleteSecond)
END_MESSAGE_MAP()

std::unique_ptr<CDeleteAmbiguousPOSTagsDlg> CDeleteAmbiguousPOSTagsDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CDeleteAmbiguousPOSTagsDlg>();
    // The owner is kept as the receiver of the closing message and is not passed on as the parent
    // window.
    dialog->Owner = owner;
    return dialog;
}

CDeleteAmbiguousPOSTagsDlg::CDeleteAmbiguousPOSTagsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CDeleteAmbiguousPOSTagsDlg::~CDeleteAmbiguousPOSTagsDlg() = default;

// The window is modeless, so this returns at once and the outcome comes later through Close.
BOOL CDeleteAmbiguousPOSTagsDlg::Create() { return CDialog::Create(IDD, nullptr); }

void CDeleteAmbiguousPOSTagsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SA_GROUP, GroupName);
    DDX_Control(pDX, IDC_SA_RULE_NAME, NameBox);
    DDX_Control(pDX, IDC_SA_TRIGGER_WORDS, TriggerBox);
    DDX_Control(pDX, IDC_SA_COMMENT, CommentBox);
    DDX_Check(pDX, IDC_SA_STATUS, Status);
    DDX_Control(pDX, IDC_SA_FIRST_CATEGORY, FirstCategoryList);
    DDX_CBIndex(pDX, IDC_SA_FIRST_CATEGORY, FirstCategory);
    DDX_Control(pDX, IDC_SA_SECOND_CATEGORY, SecondCategoryList);
    DDX_CBIndex(pDX, IDC_SA_SECOND_CATEGORY, SecondCategory);
    DDX_Control(pDX, IDC_SA_TAGS, EnvironmentWordsList);
    DDX_Control(pDX, IDC_SA_ENVIRONMENT, EnvironmentBox);
    // The radio pair maps to an index: 0 deletes the first word, 1 the second.
    DDX_Radio(pDX, IDC_SA_DELETE_FIRST, DeletedWord);
    DDX_Control(pDX, IDC_SA_REFERENCES_COMBO, ReferenceList);
    DDX_CBIndex(pDX, IDC_SA_REFERENCES_COMBO, ReferenceIndex);
}

void CDeleteAmbiguousPOSTagsDlg::ReadControls()
{
    // UpdateData does not carry the text of the four edit boxes, so it is fetched separately;
    // UpdateData alone would leave those members stale.
    UpdateData(TRUE);
    RuleName = SourceAnalysisRuleParts::BoxText(NameBox);
    TriggerWords = SourceAnalysisRuleParts::BoxText(TriggerBox);
    Comment = SourceAnalysisRuleParts::BoxText(CommentBox);
    Environment = SourceAnalysisRuleParts::BoxText(EnvironmentBox);
}

void CDeleteAmbiguousPOSTagsDlg::ShowControls()
{
    UpdateData(FALSE);
    // 1200 is the UTF-16 code page, which matches the text held in CString.
    NameBox.SetTextEx(RuleName, 1200, ST_DEFAULT);
    TriggerBox.SetTextEx(TriggerWords, 1200, ST_DEFAULT);
    CommentBox.SetTextEx(Comment, 1200, ST_DEFAULT);
    EnvironmentBox.SetTextEx(Environment, 1200, ST_DEFAULT);
}

BOOL CDeleteAmbiguousPOSTagsDlg::OnInitDialog()
{
    CenterWindow();
    // The base call runs the first data exchange, which attaches the control members; code that
    // uses the boxes or lists has to come after it.
    CDialog::OnInitDialog();
    SourceAnalysisRuleParts::StartBoxesInArial({&NameBox, &CommentBox, &EnvironmentBox, &TriggerBox});
    // The lists need their entries before ShowControls can select one by index.
    FillWordLists();
    LoadFailed = FALSE;
    GroupName = SourceAnalysisRuleParts::GroupNameOf(Document, DeleteAmbiguousPOSTagsRuleType, GroupNumber);
    if (RuleNumber <= 0) {
        InitNewRule();
        return TRUE;
    }
    int status = 0;
    // A missing Document is handled like a failed load.
    RowIndex = Document ? Document->LoadDeleteAmbiguousPOSTagsRule(GroupName, RuleNumber, &RuleName, &FirstCategory,
                              &SecondCategory, &DeletedWord, &Environment, &TriggerWords, &Comment, &status)
                        : -1;
    if (RowIndex < 0) {
        // Neither the last rule's fields nor an OK that would add a copy.
        InitNewRule();
        LoadFailed = TRUE;
        SourceAnalysisRuleParts::RefuseUnreadRule(*this);
        return TRUE;
    }
    // The stored yes is -1, while the check box needs 1.
    Status = status == -1 ? 1 : 0;
    // An unknown category becomes the blank entry, which OK refuses, so the user has to choose
    // again.
    if (FirstCategory < 0 || FirstCategory > 8)
        FirstCategory = 0;
    if (SecondCategory < 0 || SecondCategory > 8)
        SecondCategory = 0;
    DeletedWord = DeletedWord == 1 ? 1 : 0;
    // Sets ReferenceIndex, so it has to run before ShowControls puts that index on screen.
    FillReferenceList();
    ShowControls();
    return TRUE;
}

void CDeleteAmbiguousPOSTagsDlg::FillWordLists()
{
    for (CComboBox* list : {&FirstCategoryList, &SecondCategoryList}) {
        list->ResetContent();
        for (const char16_t* name : kCategories)
            list->AddString(name);
    }
    EnvironmentWordsList.ResetContent();
    EnvironmentWordsList.AddString(u"");
    std::vector<CString> words;
    // Without a document the list still offers the blank entry and the fixed names.
    if (Document)
        words = SourceAnalysisRuleParts::FindReplaceTags(*Document, false);
    for (const CString& word : words)
        EnvironmentWordsList.AddString(word);
    for (const char16_t* name : kEnvironmentNames)
        EnvironmentWordsList.AddString(name);
}

void CDeleteAmbiguousPOSTagsDlg::FillReferenceList()
{
    if (Document)
        SourceAnalysisRuleParts::FillReferences(*Document, ReferenceList, DeleteAmbiguousPOSTagsRuleType, GroupName,
            RuleNumber);
    ReferenceIndex = 0;
}

// Also used after a failed load to clear the fields. GroupName is left alone, since a new rule is
// saved into that group.
void CDeleteAmbiguousPOSTagsDlg::InitNewRule()
{
    Status = 1;
    RuleName.Empty();
    TriggerWords.Empty();
    Comment.Empty();
    FirstCategory = 0;
    SecondCategory = 0;
    DeletedWord = 0;
    Environment = u"Ambiguous-POS";
    RowIndex = -1;
    ReferenceList.ResetContent();
    // -1 selects nothing, as the reference list has just been emptied.
    ReferenceIndex = -1;
    ShowControls();
}

// Brings DeletedWord up to date as soon as the choice changes.
void CDeleteAmbiguousPOSTagsDlg::OnBnClickedDeleteFirst() { UpdateData(TRUE); }
void CDeleteAmbiguousPOSTagsDlg::OnBnClickedDeleteSecond() { UpdateData(TRUE); }

void CDeleteAmbiguousPOSTagsDlg::OnBnClickedOk()
{
    // After a failed load RowIndex is -1, so going on would store the blank form as a new rule.
    if (LoadFailed || !Document)
        return;
    ReadControls();
    if (!SourceAnalysisRuleParts::NameAccepted(RuleName))
        return;
    if (FirstCategory == 0) {
        AfxMessageBox(u"You must specify a syntactic category for the first ambiguous word.");
        return;
    }
    if (SecondCategory == 0) {
        AfxMessageBox(u"You must specify a syntactic category for the second ambiguous word.");
        return;
    }
    // Room in the group matters only when a row is added; an existing rule keeps its row.
    if (RowIndex < 0 && !SourceAnalysisRuleParts::GroupHasRoom(*Document, DeleteAmbiguousPOSTagsRuleType, GroupName))
        return;
    // On failure the window stays open with the entries intact, so the user can try again.
    if (!Document->SaveDeleteAmbiguousPOSTagsRule(RowIndex, GroupName, RuleName, FirstCategory, SecondCategory,
            DeletedWord, Environment, TriggerWords, Comment, Status)) {
        AfxMessageBox(u"The rule was not saved.");
        return;
    }
    Close(1);
}

void CDeleteAmbiguousPOSTagsDlg::OnCancel() { Close(2); }

// Code 1 tells the owner that the rule was saved, 2 that the editor was cancelled.
void CDeleteAmbiguousPOSTagsDlg::Close(int code)
{
    SourceAnalysisRuleParts::CloseEditor(*this, Owner, WM_DELETE_AMBIGUOUS_POS_TAGS_CLOSED, code);
}
