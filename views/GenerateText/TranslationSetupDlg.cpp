/*
 * Turns the project's generation settings string into check boxes, radio buttons and an audience
 * list, and builds a new string from them on OK. OnInitDialog parses the string into members and
 * shows them; the click handlers read the controls back into the members and undo combinations
 * that do not go together. OnOK stores the new string in the document, and both OnOK and OnCancel
 * leave the window open and post a message to the owner, which has to destroy it. The clearing
 * buttons act on the document at once, so Cancel does not take their work back.
 */
#include "views/GenerateText/TranslationSetupDlg.h"

#include "document/QM1Doc.h"
#include "docshared/AccessCode.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/RuleCountDlg.h"
#include "views/GenerateText/TranslationSetupString.h"

namespace {

// The positions the dialog writes from its check boxes.
constexpr int FlagPositions = 14;

}  // namespace

// No window is made here, so the object can be built before its parent has a window and can be
// opened again after each close. Owner is kept for the closing message.
CTranslationSetupDlg::CTranslationSetupDlg(CWnd* pParent) : CDialog(IDD_TRANSLATION_SETUP, pParent), Owner(pParent) {}

CTranslationSetupDlg::~CTranslationSetupDlg() = default;

BEGIN_MESSAGE_MAP(CTranslationSetupDlg, CDialog)
    ON_BN_CLICKED(IDC_TS_CLEAR_RULE_REFS, &CTranslationSetupDlg::OnClearRuleReferences)
    ON_BN_CLICKED(IDC_TS_RECORD_RULE_REFS, &CTranslationSetupDlg::OnRecordReferencesInRules)
    ON_BN_CLICKED(IDC_TS_RULE_COUNT, &CTranslationSetupDlg::OnDisplayRuleCount)
    ON_BN_CLICKED(IDC_TS_RECORD_COOCCURRENCES, &CTranslationSetupDlg::OnRecordCooccurrences)
    ON_BN_CLICKED(IDC_TS_CLEAR_COOCCURRENCES, &CTranslationSetupDlg::OnClearCooccurrences)
    ON_BN_CLICKED(IDC_TS_COUNT_NEW_RULES, &CTranslationSetupDlg::OnCountNewRules)
    ON_BN_CLICKED(IDC_TS_MORPHEME_TAGS, &CTranslationSetupDlg::OnDisplayMorphemeTags)
    ON_BN_CLICKED(IDC_TS_CLEAR_VERB_REFS, &CTranslationSetupDlg::OnClearVerbReferences)
    ON_BN_CLICKED(IDC_TS_RECORD_VERB_REFS, &CTranslationSetupDlg::OnRecordVerbReferences)
    ON_BN_CLICKED(IDC_TS_DISPLAY_ENGLISH, &CTranslationSetupDlg::OnDisplayEnglishAudience)
    ON_BN_CLICKED(IDC_TS_RECORD_CC_REFS, &CTranslationSetupDlg::OnRecordComplexConceptReferences)
    ON_STN_CLICKED(IDC_TS_ACCESS_CODE, &CTranslationSetupDlg::OnAccessCode)
    ON_BN_CLICKED(IDC_TS_CLEAR_CC_REFS, &CTranslationSetupDlg::OnClearComplexConceptReferences)
    ON_BN_CLICKED(IDC_TS_CLEAR_ADAPTATION, &CTranslationSetupDlg::OnClearAdaptationData)
    ON_BN_CLICKED(IDC_TS_PREPARE_ADAPTATION, &CTranslationSetupDlg::OnPrepareAdaptation)
    ON_CBN_SELCHANGE(IDC_TS_AUDIENCE, &CTranslationSetupDlg::OnSelchangeAudience)
    ON_BN_CLICKED(IDC_TS_SAVE_TEXT, &CTranslationSetupDlg::OnSaveText)
    ON_BN_CLICKED(IDC_TS_COMPARE_TEXT, &CTranslationSetupDlg::OnCompareText)
    ON_BN_CLICKED(IDC_TS_DEMO, &CTranslationSetupDlg::OnDemo)
END_MESSAGE_MAP()

void CTranslationSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The three radio buttons form one group that begins at the Save button, and OutputMode
    // receives the index of the chosen one within the group.
    DDX_Radio(pDX, IDC_TS_SAVE_TEXT, OutputMode);
    DDX_Check(pDX, IDC_TS_RECORD_RULE_REFS, RecordReferencesInRules);
    DDX_Check(pDX, IDC_TS_COUNT_NEW_RULES, CountNewRules);
    DDX_Check(pDX, IDC_TS_RECORD_COOCCURRENCES, RecordCooccurrences);
    DDX_Check(pDX, IDC_TS_MORPHEME_TAGS, DisplayMorphemeTags);
    DDX_Check(pDX, IDC_TS_RECORD_VERB_REFS, RecordVerbReferences);
    DDX_Check(pDX, IDC_TS_DISPLAY_ENGLISH, DisplayEnglishAudience);
    DDX_Check(pDX, IDC_TS_RECORD_CC_REFS, RecordComplexConceptReferences);
    DDX_Check(pDX, IDC_TS_PREPARE_ADAPTATION, PrepareAdaptation);
    // The first exchange attaches AudienceCombo to its window; before that the combo must not be
    // used.
    DDX_Control(pDX, IDC_TS_AUDIENCE, AudienceCombo);
}

// With the default string this gives OutputMode 1, DisplayEnglishAudience TRUE, ChosenAudience 0
// and FALSE for the other switches.
void CTranslationSetupDlg::ParseSetup(const CString& setup)
{
    using S = CTranslationSetupString;
    const int length = setup.GetLength();
    if (length > S::OutputMode)
        OutputMode = S::GetOutputMode(setup);
    // The index in this table is the position in the string. A null entry marks a position without
    // a check box: 0 and 7 to 11 are carried over by BuildSetup, and 1 is the output mode read
    // above. BuildSetup has a table in the same order, so the two must be changed together.
    BOOL* const flags[] = {nullptr, nullptr, &RecordReferencesInRules, &CountNewRules, &RecordCooccurrences,
        &RecordVerbReferences, &DisplayEnglishAudience, nullptr, nullptr, nullptr, nullptr, nullptr,
        &RecordComplexConceptReferences, &PrepareAdaptation};
    for (int i = 0; i < FlagPositions && i < length; ++i)
        if (flags[i])
            *flags[i] = S::IsSet(setup, i);
    // The reader returns 1 to 5, or 0 for none, so the member becomes 0 to 4, or -1 for none.
    if (length > S::EnglishAudience)
        ChosenAudience = S::GetEnglishAudience(setup) - 1;
}

// Needs StoredSetup from OnInitDialog and members that are up to date with the controls. The
// default settings, left unchanged, come out as 010000110000000: fourteen positions and the
// audience digit 0. Characters stored beyond the audience are not carried over.
CString CTranslationSetupDlg::BuildSetup() const
{
    const BOOL flags[FlagPositions] = {FALSE, FALSE, RecordReferencesInRules, CountNewRules, RecordCooccurrences,
        RecordVerbReferences, DisplayEnglishAudience, FALSE, FALSE, FALSE, FALSE, FALSE,
        RecordComplexConceptReferences, PrepareAdaptation};
    // Fills a short stored string up with the tail of the default, so that the carried positions
    // exist. A stored string of 4 characters takes the default from position 4 on, which gives 20
    // characters; for one as long as the default or longer, Mid returns nothing and the string
    // stays as it is.
    const CString carried = StoredSetup + CString(CTranslationSetupString::Default).Mid(StoredSetup.GetLength());
    CString setup;
    for (int i = 0; i < FlagPositions; ++i) {
        // These positions have no control here, so their stored characters pass through unchanged,
        // even when they are neither 0 nor 1.
        if (i == 0 || (i >= 7 && i <= 11))
            setup += carried.Mid(i, 1);
        else if (i == CTranslationSetupString::OutputMode)
            setup += CString(static_cast<TCHAR>(u'0' + OutputMode));
        else
            setup += flags[i] ? u"1" : u"0";
    }
    CString audience;
    // Writes one digit from 0 to 4, or the two characters -1, so the result is 15 or 16 characters
    // long.
    audience.Format(u"%d", ChosenAudience);
    return setup + audience;
}

BOOL CTranslationSetupDlg::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches AudienceCombo; the list can be
    // filled only after it.
    CDialog::OnInitDialog();
    CenterWindow();
    IsEnglishProject = Document && Document->CurrentProjectName() == u"English";
    StoredSetup = CTranslationSetupString::OrDefault(Document ? Document->GetTranslationSetup() : CString());
    ParseSetup(StoredSetup);
    FillAudienceList();
    // Must come after ParseSetup, which would switch it on again. With the switch off and its box
    // disabled, OnOK does not ask for an audience in the English project, and position 6 is
    // written as 0.
    if (IsEnglishProject)
        DisplayEnglishAudience = FALSE;
    GetDlgItem(IDC_TS_DISPLAY_ENGLISH)->EnableWindow(!IsEnglishProject);
    AudienceCombo.EnableWindow(DisplayEnglishAudience);
    AudienceCombo.SetCurSel(-1);
    // Looks for the audience number in the item data, because names that are missing or sorted
    // make the list index differ from the number. When none is chosen the number sought is 0,
    // which no item has, and the selection stays empty.
    for (int i = 0; i < AudienceCombo.GetCount(); ++i)
        if (static_cast<int>(AudienceCombo.GetItemData(i)) == ChosenAudience + 1)
            AudienceCombo.SetCurSel(i);
    GetDlgItem(IDC_TS_COUNT_NEW_RULES)->EnableWindow(RecordReferencesInRules);
    // Shows the parsed members, so it has to follow every change made to them above.
    UpdateData(FALSE);
    // The two complex concept controls are brought up when the setting is already on; otherwise
    // OnAccessCode can show them.
    if (RecordComplexConceptReferences) {
        GetDlgItem(IDC_TS_RECORD_CC_REFS)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_TS_CLEAR_CC_REFS)->ShowWindow(SW_SHOW);
    }
    if (Document)
        Document->CurrentHelpTopic = 323;
    return TRUE;
}

// Puts the named audiences from 1 to 5 into the list. An audience without an English name is left
// out, so the list may have gaps in its numbers.
void CTranslationSetupDlg::FillAudienceList()
{
    AudienceCombo.ResetContent();
    if (!Document)
        return;
    for (int audience = 1; audience <= 5; ++audience) {
        const CString name = Document->GetAudienceName(audience, u"English");
        if (name.IsEmpty())
            continue;
        // AddString returns where the name was really placed, which in a sorted list need not be
        // the end.
        const int at = AudienceCombo.AddString(name);
        AudienceCombo.SetItemData(at, static_cast<DWORD_PTR>(audience));
    }
}

void CTranslationSetupDlg::OnOK()
{
    UpdateData(TRUE);
    // Returning without a message to the owner keeps the dialog open, with nothing stored yet.
    if (DisplayEnglishAudience && ChosenAudience == -1) {
        AfxMessageBox(u"You checked the 'Display an English Audience' box, so please select an English audience.");
        return;
    }
    // The string is stored before the owner is told, so the owner finds the new settings when it
    // handles the message.
    TranslationSetupString = BuildSetup();
    if (Document)
        Document->SetTranslationSetup(TranslationSetupString);
    // The message is posted, not sent, because the owner destroys this window and that must wait
    // until this handler has returned. CDialog::OnOK is not called: it ends a modal dialog, and
    // would merely hide a modeless one.
    if (Owner)
        Owner->PostMessage(WM_TRANSLATION_SETUP_CLOSED, 1, 0);
}

// Stores nothing. Changed members are read again from the stored string at the next opening.
void CTranslationSetupDlg::OnCancel()
{
    if (Owner)
        Owner->PostMessage(WM_TRANSLATION_SETUP_CLOSED, 2, 0);
}

// This handler and the next four just bring the members up to date with the controls.
void CTranslationSetupDlg::OnSaveText() { UpdateData(TRUE); }
void CTranslationSetupDlg::OnRecordCooccurrences() { UpdateData(TRUE); }
void CTranslationSetupDlg::OnCountNewRules() { UpdateData(TRUE); }
void CTranslationSetupDlg::OnDisplayMorphemeTags() { UpdateData(TRUE); }
void CTranslationSetupDlg::OnRecordVerbReferences() { UpdateData(TRUE); }

// Keeps the rule that new rules are counted only while references are recorded: switching
// recording off disables the counting box and also clears it, on screen and in the member.
void CTranslationSetupDlg::OnRecordReferencesInRules()
{
    UpdateData(TRUE);
    GetDlgItem(IDC_TS_COUNT_NEW_RULES)->EnableWindow(RecordReferencesInRules);
    if (!RecordReferencesInRules && CountNewRules) {
        CountNewRules = FALSE;
        UpdateData(FALSE);
    }
}

// Preparing an adaptation needs the text to be saved, so a click on Compare is answered with a
// message and the choice goes back to Save.
void CTranslationSetupDlg::OnCompareText()
{
    UpdateData(TRUE);
    if (PrepareAdaptation) {
        AfxMessageBox(u"Since you've checked the 'Prepare for a Related Language Adaptation' option, you must Save the "
                      u"generated text.");
        OutputMode = 0;
        UpdateData(FALSE);
    }
}

// Demonstration does not save either, so the same check applies.
void CTranslationSetupDlg::OnDemo() { OnCompareText(); }

// The other half of that rule: ticking the box while Compare or Demo is chosen moves the choice to
// Save, here without a message.
void CTranslationSetupDlg::OnPrepareAdaptation()
{
    UpdateData(TRUE);
    if (PrepareAdaptation && OutputMode != 0) {
        OutputMode = 0;
        UpdateData(FALSE);
    }
}

// Switching the box off keeps ChosenAudience, so the audience is still written by BuildSetup and
// is there again when the box is ticked.
void CTranslationSetupDlg::OnDisplayEnglishAudience()
{
    UpdateData(TRUE);
    AudienceCombo.EnableWindow(DisplayEnglishAudience);
}

// Turns the audience number in the item data back into the stored form, so audience 3 becomes 2.
// With no selection the earlier choice stays.
void CTranslationSetupDlg::OnSelchangeAudience()
{
    const int selected = AudienceCombo.GetCurSel();
    if (selected >= 0)
        ChosenAudience = static_cast<int>(AudienceCombo.GetItemData(selected)) - 1;
}

// The question comes only when the box is being unticked. A Yes copies the references right away,
// while the setting itself waits for OK.
void CTranslationSetupDlg::OnRecordComplexConceptReferences()
{
    UpdateData(TRUE);
    if (!RecordComplexConceptReferences && Document &&
        AfxMessageBox(u"Do you want to transfer all the references for the Complex Concept Insertion rules to the "
                      u"Ontology?",
            MB_YESNO) == IDYES)
        Document->CopyReferencesToOntology();
}

namespace {

// A clearing button's question; Yes runs the work under the wait cursor.
void AskAndClear(LPCTSTR question, const std::function<void()>& clear)
{
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    // The cursor is restored when this object goes out of scope, also if the work throws.
    CWaitCursor wait;
    clear();
}

}  // namespace

// The document is checked before the question, so the work passed on can use it without another
// check. The other clearing handlers do the same.
void CTranslationSetupDlg::OnClearRuleReferences()
{
    if (!Document)
        return;
    AskAndClear(u"Are you sure that you want to erase all of the references from all of the rules?",
        [this] { Document->ClearReferencesOfAllRules(TRUE); });
}

void CTranslationSetupDlg::OnClearCooccurrences()
{
    if (!Document)
        return;
    AskAndClear(u"Are you sure that you want to erase all of the cooccurring constituents from all of the phrase "
                u"structure rules?",
        [this] { Document->ClearPhraseStructureCooccurrences(); });
}

void CTranslationSetupDlg::OnClearVerbReferences()
{
    if (!Document)
        return;
    AskAndClear(u"Are you sure that you want to erase all of the references from all of the verb forms?",
        [this] { Document->ClearVerbEntryColumn(); });
}

void CTranslationSetupDlg::OnClearComplexConceptReferences()
{
    if (!Document)
        return;
    AskAndClear(u"Are you sure that you want to erase all of the references from all of the complex concept "
                u"insertion rules?",
        [this] { Document->ClearComplexConceptReferences(); });
}

void CTranslationSetupDlg::OnClearAdaptationData()
{
    if (!Document)
        return;
    AskAndClear(u"Are you sure that you want to clear all of the adaptation data?  This will clear the references "
                u"from the rules and from the target word forms, and also reset the adaptation process status.",
        [this] {
            // One change of the project: a kill or a failure half way leaves
            // the references and the process status as they were, never the
            // status of a process whose references are gone.
            Document->ChangeProjectAtOnce([this]() -> BOOL {
                // ClearTargetFormReferences gives no result that is tested here, so a failure
                // inside it is noticed by comparing this shared count before and after.
                const int failures = CQM1Doc::EngineFailuresShown;
                if (!Document->ClearReferencesOfAllRules(TRUE))
                    return FALSE;
                Document->ClearTargetFormReferences();
                // The tests run from left to right and stop at the first failure, so neither
                // property is written when clearing the word forms raised the count, and FALSE is
                // returned to ChangeProjectAtOnce.
                return CQM1Doc::EngineFailuresShown == failures && Document->SetStringProperty(19, u"0|0|0|0") &&
                       Document->SetStringProperty(15, CString());
            });
        });
}

void CTranslationSetupDlg::OnDisplayRuleCount()
{
    CRuleCountDlg counts(this);
    counts.Document = Document;
    counts.DoModal();
}

// A negative answer ends the handler without a message, 1 shows the complex concept controls, and
// 0 or another value is reported as wrong. The controls stay shown for as long as this window
// exists; nothing is stored.
void CTranslationSetupDlg::OnAccessCode()
{
    const int answer = AskForMaintainerAccessCode(Document);
    if (answer < 0)
        return;
    if (answer == 1) {
        AfxMessageBox(u"That's the correct password.");
        GetDlgItem(IDC_TS_RECORD_CC_REFS)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_TS_CLEAR_CC_REFS)->ShowWindow(SW_SHOW);
    } else {
        AfxMessageBox(u"That's not the correct password.");
    }
}
