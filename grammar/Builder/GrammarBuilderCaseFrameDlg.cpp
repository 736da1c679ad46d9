/*
 * Shows a document's grammar options on a property page and writes each change to the document as
 * soon as a control is used, without waiting for the sheet to be closed. Two tables tie check
 * boxes to their members and property keys, and both the data exchange and the click handlers run
 * through them. m_pDoc has to be set before the page is initialised, since the handlers rely on
 * it. m_bRulesChanged starts as FALSE and records that rules were built or a hide option was
 * clicked.
 */
#include "grammar/Builder/GrammarBuilderCaseFrameDlg.h"

#include "document/QM1Doc.h"
#include "grammar/Builder/SurfaceRealization.h"
#include "grammar/Builder/ThetaGridRuleBuilder.h"
#include "openers/WindowOpeners.h"

// In the map below, the delete-PRO box has an entry of its own because it also enables the letter
// list. MFC uses the first entry that matches, so it must stay ahead of the range that leads to
// OnFlagBox. The ranges depend on the numeric order of the control IDs.
IMPLEMENT_DYNCREATE(CGrammarBuilderCaseFrameDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CGrammarBuilderCaseFrameDlg, CPropertyPage)
    ON_BN_CLICKED(IDC_GO_FIRST_NP, &CGrammarBuilderCaseFrameDlg::OnFirstNPInSeries)
    ON_BN_CLICKED(IDC_GO_LAST_NP, &CGrammarBuilderCaseFrameDlg::OnLastNPInSeries)
    ON_BN_CLICKED(IDC_GO_ALL_NPS, &CGrammarBuilderCaseFrameDlg::OnAllNPsInSeries)
    ON_CBN_SELCHANGE(IDC_GO_PRO_CHARACTER, &CGrammarBuilderCaseFrameDlg::OnSelChangePROCharacter)
    ON_BN_CLICKED(IDC_GO_FEATURE_SET, &CGrammarBuilderCaseFrameDlg::OnFeatureSet)
    ON_BN_CLICKED(IDC_GO_DELETE_PRO_MODIFIERS, &CGrammarBuilderCaseFrameDlg::OnDeletePROModifiers)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_GO_PROMPT_TOPICS, IDC_GO_SHOW_THETA_GRID_RULE,
        &CGrammarBuilderCaseFrameDlg::OnFlagBox)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_GO_HIDE_CLITIC, IDC_GO_HIDE_FEATURE_COPYING,
        &CGrammarBuilderCaseFrameDlg::OnHideRulesBox)
    ON_BN_CLICKED(IDC_GO_BUILD_EVENT_RULES, &CGrammarBuilderCaseFrameDlg::OnBuildEventRules)
    ON_BN_CLICKED(IDC_GO_BUILD_ATTRIBUTE_RULES, &CGrammarBuilderCaseFrameDlg::OnBuildAttributeRules)
END_MESSAGE_MAP()

namespace {

// The first key belongs to the string properties and the second to the integer ones. Each serves
// for both reading and writing, unlike the keys of the hide boxes.
constexpr int kPROCharacterKey = 1;
constexpr int kAdpositionInsertionKey = 2;

// The flag setter's key of each option box (the hide boxes have their own
// numbering for reading).
struct FlagBox {
    int id;
    BOOL CGrammarBuilderCaseFrameDlg::*member;
    int setKey;
};
// There is no key for reading, because OnInitDialog loads these members from fields of the
// document. A new box needs a row here, a load there and an ID that the message map passes to
// OnFlagBox.
const FlagBox kFlagBoxes[] = {
    {IDC_GO_PROMPT_TOPICS, &CGrammarBuilderCaseFrameDlg::m_bPromptForTopics, 3},
    {IDC_GO_SAVE_ANNOTATED, &CGrammarBuilderCaseFrameDlg::m_bSaveAnnotatedText, 5},
    {IDC_GO_NPREL_ONLY, &CGrammarBuilderCaseFrameDlg::m_bNPRelOnly, 10},
    {IDC_GO_DELETE_PRO_MODIFIERS, &CGrammarBuilderCaseFrameDlg::m_bDeletePROModifiers, 9},
    {IDC_GO_DELETE_QUOTATION_FRAMES, &CGrammarBuilderCaseFrameDlg::m_bDeleteQuotationFrames, 11},
    {IDC_GO_PROMPT_SPEECH_SITUATIONS, &CGrammarBuilderCaseFrameDlg::m_bPromptForSpeechSituations, 12},
    {IDC_GO_NOT_INTO_ARGUMENTS, &CGrammarBuilderCaseFrameDlg::m_bNotIntoArguments, 14},
    {IDC_GO_SHOW_THETA_GRID_RULE, &CGrammarBuilderCaseFrameDlg::m_bShowThetaGridRule, 15},
};
// Reading and writing use different numbers for the same option: feature copying is written under
// 21 and read under 7. Swapping them would address another property.
struct HideBox {
    int id;
    BOOL CGrammarBuilderCaseFrameDlg::*member;
    int setKey, getKey;
};
const HideBox kHideBoxes[] = {
    {IDC_GO_HIDE_FEATURE_COPYING, &CGrammarBuilderCaseFrameDlg::m_bHideFeatureCopying, 21, 7},
    {IDC_GO_HIDE_CLITIC, &CGrammarBuilderCaseFrameDlg::m_bHideClitic, 22, 8},
    {IDC_GO_HIDE_MOVEMENT, &CGrammarBuilderCaseFrameDlg::m_bHideMovement, 23, 9},
    {IDC_GO_HIDE_MORPHOPHONEMIC, &CGrammarBuilderCaseFrameDlg::m_bHideMorphophonemic, 24, 10},
};

}  // namespace

CGrammarBuilderCaseFrameDlg::CGrammarBuilderCaseFrameDlg() : CPropertyPage(IDD_GRAMMAR_OPTIONS_PAGE) {}
CGrammarBuilderCaseFrameDlg::~CGrammarBuilderCaseFrameDlg() = default;

void CGrammarBuilderCaseFrameDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (const FlagBox& box : kFlagBoxes)
        DDX_Check(pDX, box.id, this->*box.member);
    for (const HideBox& box : kHideBoxes)
        DDX_Check(pDX, box.id, this->*box.member);
    // Names only the first button of the group; the member receives the position of the chosen
    // one, 0 to 2, which is also the number the document stores.
    DDX_Radio(pDX, IDC_GO_FIRST_NP, m_nAdpositionInsertion);
    DDX_Control(pDX, IDC_GO_PRO_CHARACTER, m_PROCharacterList);
    DDX_CBIndex(pDX, IDC_GO_PRO_CHARACTER, m_nPROCharacter);
}

BOOL CGrammarBuilderCaseFrameDlg::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches m_PROCharacterList to its
    // control. Filling or enabling the list before that would have no window to act on.
    CPropertyPage::OnInitDialog();
    m_bRulesChanged = FALSE;
    if (!m_pDoc)
        return TRUE;
    m_bPromptForTopics = m_pDoc->PromptForGrammarRulesTopics;
    m_bSaveAnnotatedText = m_pDoc->SaveAnnotatedTargetText;
    m_bDeletePROModifiers = m_pDoc->DeletePROModifiers;
    m_bNPRelOnly = m_pDoc->ThetaGridAdpositionInsertionIntoNPRel;
    m_bNotIntoArguments = m_pDoc->ThetaGridAdpositionInsertionIntoArguments;
    m_bDeleteQuotationFrames = m_pDoc->DeleteClosingQuotationFrames;
    m_bPromptForSpeechSituations = m_pDoc->PromptForNewSpeechSituations;
    m_bShowThetaGridRule = m_pDoc->ShowThetaGridAdjustmentRule;
    m_nAdpositionInsertion = m_pDoc->GetIntProperty(kAdpositionInsertionKey);
    // These options come from the flag properties by their reading key, reduced to TRUE or FALSE
    // for the two states of a check box.
    for (const HideBox& box : kHideBoxes)
        this->*box.member = m_pDoc->GetFlagProperty(box.getKey) ? TRUE : FALSE;
    UpdateData(FALSE);
    FillPROCharacterList();
    // The letter matters only while constituents modifying PRO are deleted, so the list follows
    // that box from the start.
    m_PROCharacterList.EnableWindow(m_bDeletePROModifiers);
    m_pDoc->CurrentHelpTopic = kGrammarOptionsHelpTopic;
    return TRUE;
}

BOOL CGrammarBuilderCaseFrameDlg::OnSetActive()
{
    CPropertyPage::OnSetActive();
    // Set again on each activation, since another page or window may have changed the topic after
    // this page was initialised.
    if (m_pDoc)
        m_pDoc->CurrentHelpTopic = kGrammarOptionsHelpTopic;
    return TRUE;
}

void CGrammarBuilderCaseFrameDlg::FillPROCharacterList()
{
    // The blank entry stays after the feature set editor too, so that what
    // the list shows is always what is stored.
    m_PROCharacterList.ResetContent();
    m_PROCharacterList.AddString(u" ");
    // The blank entry is the choice when the stored text is not exactly one character or matches
    // none of the letters.
    m_nPROCharacter = 0;
    const CString stored = m_pDoc->GetStringProperty(kPROCharacterKey);
    int index = 0;
    // Position 0 is the blank, so the first letter is at 1: with letters A, B, C and "B" stored,
    // the index becomes 2. This counting needs a list that keeps insertion order, and the template
    // gives the combo box no sort style.
    for (const SurfaceRealization::Value& value : SurfaceRealization::Values(*m_pDoc)) {
        m_PROCharacterList.AddString(CString(value.letter));
        ++index;
        if (stored.GetLength() == 1 && stored[0] == value.letter)
            m_nPROCharacter = index;
    }
    UpdateData(FALSE);
}

void CGrammarBuilderCaseFrameDlg::OnFirstNPInSeries()
{
    // The number stored by this handler and the next two is the button's place in the radio group,
    // which OnInitDialog loads back into m_nAdpositionInsertion. The order of the buttons in the
    // template therefore fixes the meaning of the stored value.
    m_pDoc->SetIntProperty(kAdpositionInsertionKey, 0);
}

void CGrammarBuilderCaseFrameDlg::OnLastNPInSeries()
{
    m_pDoc->SetIntProperty(kAdpositionInsertionKey, 1);
}

void CGrammarBuilderCaseFrameDlg::OnAllNPsInSeries()
{
    m_pDoc->SetIntProperty(kAdpositionInsertionKey, 2);
}

void CGrammarBuilderCaseFrameDlg::OnSelChangePROCharacter()
{
    UpdateData(TRUE);
    // The index is -1 when nothing is selected, and there is no text to fetch then.
    if (m_nPROCharacter < 0)
        return;
    CString letter;
    m_PROCharacterList.GetLBText(m_nPROCharacter, letter);
    // Choosing the blank entry stores a single space rather than an empty text; on the next fill
    // it selects the blank again as long as no letter is a space.
    m_pDoc->SetStringProperty(kPROCharacterKey, letter);
}

void CGrammarBuilderCaseFrameDlg::OnFeatureSet()
{
    OpenerInputs in;
    in.doc = m_pDoc;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, this);
    // The feature set window may have changed the letters, so the list is rebuilt from the
    // document once the modal call returns. The results in out are not used.
    FillPROCharacterList();
}

void CGrammarBuilderCaseFrameDlg::OnFlagBox(UINT id)
{
    // The range entry can deliver any ID between its two ends; one without a row in the table
    // changes nothing.
    for (const FlagBox& box : kFlagBoxes)
        if (box.id == static_cast<int>(id)) {
            // Brings the members up to date with the controls; without it the value from before
            // the click would be stored.
            UpdateData(TRUE);
            m_pDoc->SetFlagProperty(box.setKey, this->*box.member);
        }
}

void CGrammarBuilderCaseFrameDlg::OnDeletePROModifiers()
{
    // Has to come first: it refreshes m_bDeletePROModifiers from the box, and the next line
    // enables or disables the list by that member.
    OnFlagBox(IDC_GO_DELETE_PRO_MODIFIERS);
    m_PROCharacterList.EnableWindow(m_bDeletePROModifiers);
}

void CGrammarBuilderCaseFrameDlg::OnHideRulesBox(UINT id)
{
    for (const HideBox& box : kHideBoxes)
        if (box.id == static_cast<int>(id)) {
            UpdateData(TRUE);
            m_pDoc->SetFlagProperty(box.setKey, this->*box.member);
            // Unlike the boxes of OnFlagBox, these also mark the rules as changed and the page as
            // modified, which enables the sheet's Apply button. The property itself has already
            // been written at this point.
            m_bRulesChanged = TRUE;
            SetModified(TRUE);
        }
}

void CGrammarBuilderCaseFrameDlg::BuildEventThetaGridRules()
{
    // The builder lives only for this call and works directly on the document. The flag is set
    // whatever the builder did, as no result is looked at; the two methods below follow the same
    // pattern.
    CThetaGridRuleBuilder builder(*m_pDoc);
    builder.BuildEventThetaGridRules();
    m_bRulesChanged = TRUE;
}

void CGrammarBuilderCaseFrameDlg::BuildObjectAttributeThetaGridRules()
{
    CThetaGridRuleBuilder builder(*m_pDoc);
    builder.BuildObjectAttributeThetaGridRules();
    m_bRulesChanged = TRUE;
}

void CGrammarBuilderCaseFrameDlg::BuildObjectAttributeConversionRules()
{
    CThetaGridRuleBuilder builder(*m_pDoc);
    builder.BuildObjectAttributeConversionRules();
    m_bRulesChanged = TRUE;
}

void CGrammarBuilderCaseFrameDlg::OnBuildEventRules()
{
    // The question is asked here and not in the building method, so code that calls
    // BuildEventThetaGridRules directly gets no prompt. Any answer but Yes leaves the rules alone.
    if (AfxMessageBox(u"Are you sure that you want transfer rules built for each of the events?", MB_YESNO) == IDYES)
        BuildEventThetaGridRules();
}

void CGrammarBuilderCaseFrameDlg::OnBuildAttributeRules()
{
    // Confirms only the theta grid rules for object attributes; the conversion rules are built by
    // a separate method that this button does not call.
    if (AfxMessageBox(u"Are you sure that you want transfer rules built for each of the object attributes?",
            MB_YESNO) == IDYES)
        BuildObjectAttributeThetaGridRules();
}

// The positions are the original's; a few boxes are a little wider, as the
// face standing in for the system font is a little wider too.
void RegisterGrammarOptionsPageTemplate()
{
    // Lets the two longest captions wrap within their boxes; the other check boxes have captions
    // on one line.
    const DWORD multiLine = BS_MULTILINE | WS_TABSTOP;
    // The order of the controls matters. The three radio buttons must stay together, with the
    // group mark on the first and the next one on the check box after them, because that span is
    // what DDX_Radio counts through. Controls marked hidden still exist as windows, so the data
    // exchange can reach the hidden check boxes as well.
    AfxRegisterTemplate({.id = IDD_GRAMMAR_OPTIONS_PAGE,
        .caption = u"Grammar",
        .cx = 291,
        .cy = 198,
        .style = WS_CHILD | WS_CAPTION | DS_SETFONT,
        .controls = {
            rc::GroupBox(u"Theta Grid Adjustment Rules - Adposition Insertion", IDC_STATIC, 7, 4, 284, 49),
            rc::RadioButton(u"Only the First NP in a Series", IDC_GO_FIRST_NP, 29, 15, 112, 10).Group().TabStop(),
            rc::RadioButton(u"Only the Last NP in a Series", IDC_GO_LAST_NP, 29, 27, 112, 10),
            rc::RadioButton(u"All NPs in a Series", IDC_GO_ALL_NPS, 29, 39, 87, 10),
            rc::CheckBox(u"Theta Grid Adjustment rules insert Adpositions into NP-Rels only when explicitly specified",
                IDC_GO_NPREL_ONLY, 153, 19, 137, 24, multiLine).Group(),
            rc::CheckBox(u"Don't insert Target Adpositions into Arguments that have Source Relations",
                IDC_GO_NOT_INTO_ARGUMENTS, 147, 32, 139, 16, multiLine).Hidden(),
            // The check box is wide enough for its caption and the PRO
            // controls follow it; Feature Set moves a row down to leave them
            // room on the page.
            rc::CheckBox(u"Delete all Constituents modifying PRO", IDC_GO_DELETE_PRO_MODIFIERS, 29, 57, 148, 10),
            rc::ComboBox(IDC_GO_PRO_CHARACTER, 178, 56, 24, 68, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::LText(u"PRO Character", IDC_STATIC, 205, 59, 56, 8),
            rc::PushButton(u"Feature Set", IDC_GO_FEATURE_SET, 245, 81, 46, 14),
            rc::CheckBox(u"When closing a Grammar Rule, Prompt for Grammar Topics", IDC_GO_PROMPT_TOPICS, 29, 70, 225,
                10),
            rc::CheckBox(u"Save Annotated Target Text in addition to the Generated Text", IDC_GO_SAVE_ANNOTATED, 52,
                83, 211, 10).Hidden(),
            rc::CheckBox(u"Delete Closing Quotation Frames", IDC_GO_DELETE_QUOTATION_FRAMES, 29, 83, 129, 10),
            rc::CheckBox(u"Prompt for new Speaker - Listener situations", IDC_GO_PROMPT_SPEECH_SITUATIONS, 29, 96,
                159, 10),
            rc::PushButton(u"Build Event Theta Grid Adjustment Rules", IDC_GO_BUILD_EVENT_RULES, 255, 86, 36, 14)
                .Hidden(),
            rc::PushButton(u"Build Object Attribute Theta Grid Rules", IDC_GO_BUILD_ATTRIBUTE_RULES, 253, 100, 36, 14)
                .Hidden(),
            rc::CheckBox(u"After linking an event to a verb, show the event's Theta Grid Adjustment rule",
                IDC_GO_SHOW_THETA_GRID_RULE, 29, 108, 262, 9),
            rc::GroupBox(u"Hide Synthesizing Grammar Rules", IDC_STATIC, 6, 123, 284, 72),
            rc::CheckBox(u"Hide the Feature Copying Rules", IDC_GO_HIDE_FEATURE_COPYING, 29, 134, 129, 10),
            rc::CheckBox(u"Hide the Clitic Rules", IDC_GO_HIDE_CLITIC, 29, 148, 129, 10),
            rc::CheckBox(u"Hide the Movement Rules", IDC_GO_HIDE_MOVEMENT, 29, 161, 159, 10),
            rc::CheckBox(u"Hide the Word Morphophonemic Rules", IDC_GO_HIDE_MORPHOPHONEMIC, 29, 174, 251, 9),
        }});
}
