// The feature copying rule editor's opening, Type of Rule, saving and closing.
#include "editors/FeatureCopying/AgreementRuleDlg.h"

#include "document/QM1Doc.h"
#include "editors/Frame/StructurePositions.h"
#include "shared/CategoryNames.h"
#include "shared/TextParts.h"

namespace {

// Shared by both constructors. Rule type 1 is also written out in the group name lookup and in the
// rule count in SaveRule, and help topic 141 in OnInitDialog and OnFeatureCopying, so a change
// here has to be made there too.
const RuleEditorFrame::Kind FeatureCopyingEditorKind{.templateId = IDD_AGREEMENT_RULE,
    .ruleType = 1, .helpTopic = 141, .clitic = false, .closedMessage = WM_AGREEMENT_RULE_CLOSED, .startsOff = true};

// The refusal of a text that would break the stored list it goes into.
CString SeparatorRefusal(const CString& what, const CString& separator)
{
    return what + u" can't hold \"" + separator + u"\", which the rule uses to keep its parts apart.  Please type it "
                  u"without it.";
}

}  // namespace

BEGIN_MESSAGE_MAP(CAgreementRuleDlg, RuleEditorFrame)
    ON_BN_CLICKED(IDC_FC_FEATURE_COPYING, &CAgreementRuleDlg::OnFeatureCopying)
    ON_BN_CLICKED(IDC_FC_FEATURE_SETTING, &CAgreementRuleDlg::OnFeatureSetting)
    ON_BN_CLICKED(IDC_FC_INPUT_STRUCTURE, &CAgreementRuleDlg::OnInputStructure)
    ON_BN_CLICKED(IDC_FC_OUTPUT_STRUCTURE, &CAgreementRuleDlg::OnOutputStructure)
    ON_BN_CLICKED(IDC_FC_INITIALIZE_STRUCTURE, &CAgreementRuleDlg::OnInitializeStructure)
    ON_BN_CLICKED(IDC_FC_COPY_STRUCTURE, &CAgreementRuleDlg::OnCopyStructure)
    ON_BN_CLICKED(IDC_FC_DELETE_STRUCTURE, &CAgreementRuleDlg::OnDeleteStructure)
    ON_BN_CLICKED(IDC_FC_SUBORDINATE_CLAUSE, &CAgreementRuleDlg::OnSubordinateClause)
    ON_BN_CLICKED(IDC_FC_NP, &CAgreementRuleDlg::OnNP)
    ON_BN_CLICKED(IDC_FC_VP, &CAgreementRuleDlg::OnVP)
    ON_BN_CLICKED(IDC_FC_ADJP, &CAgreementRuleDlg::OnAdjP)
    ON_BN_CLICKED(IDC_FC_ADVP, &CAgreementRuleDlg::OnAdvP)
    ON_BN_CLICKED(IDC_FC_FEATURES, &CAgreementRuleDlg::OnFeatures)
    ON_BN_CLICKED(IDC_FC_INSERT_WORD, &CAgreementRuleDlg::OnInsertWord)
    ON_BN_CLICKED(IDC_FC_ADD_WORD, &CAgreementRuleDlg::OnAddWord)
    ON_BN_CLICKED(IDC_FC_NOT_PRESENT, &CAgreementRuleDlg::OnNotPresent)
    ON_BN_CLICKED(IDC_FC_DELETE, &CAgreementRuleDlg::OnDelete)
    ON_BN_CLICKED(IDC_FC_SPECIFY_SOURCE, &CAgreementRuleDlg::OnSpecifySource)
    ON_CBN_SELCHANGE(IDC_FC_FEATURE_TO_COPY, &CAgreementRuleDlg::OnSelchangeFeatureToCopy)
    ON_CBN_SELCHANGE(IDC_FC_DEFAULT_VALUE, &CAgreementRuleDlg::OnSelchangeDefaultValue)
    ON_WM_VSCROLL()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CAgreementRuleDlg, RuleEditorFrame)
    ON_EVENT(CAgreementRuleDlg, IDC_FC_INPUT_GRID, -602, OnKeyDownInputGrid, VTS_PI2 VTS_I2)
    ON_EVENT(CAgreementRuleDlg, IDC_FC_INPUT_GRID, 50, OnClickGrid1325, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CAgreementRuleDlg, IDC_FC_INPUT_GRID, -606, OnMouseMoveGrid1325, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CAgreementRuleDlg, IDC_FC_INPUT_GRID, 54, OnDrawCellGrid1325, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CAgreementRuleDlg, IDC_FC_OUTPUT_GRID, 54, OnDrawCellGrid1326, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CAgreementRuleDlg, IDC_FC_OUTPUT_GRID, -606, OnMouseMoveGrid1326, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CAgreementRuleDlg, IDC_FC_OUTPUT_GRID, 50, OnClickGrid1326, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CAgreementRuleDlg::CAgreementRuleDlg(CWnd* pParent) : RuleEditorFrame(FeatureCopyingEditorKind, pParent) {}

CAgreementRuleDlg::CAgreementRuleDlg(ModelessOwner owner) : RuleEditorFrame(FeatureCopyingEditorKind, owner) {}

CAgreementRuleDlg::~CAgreementRuleDlg() = default;

// Moves values between controls and members in both directions. TypeOfRule is 0 for copying and 1
// for setting, and StructureSide is 0 for input and 1 for output, following the order of the radio
// buttons. The two combo box indexes are -1 when nothing is selected.
void CAgreementRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    RuleEditorFrame::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FC_INPUT_GRID, InputGrid);
    DDX_Control(pDX, IDC_FC_OUTPUT_GRID, OutputGrid);
    DDX_Control(pDX, IDC_FC_MEASURING_GRID, MeasuringGrid);
    DDX_CBIndex(pDX, IDC_FC_FEATURE_TO_COPY, FeatureToCopyIndex);
    DDX_CBIndex(pDX, IDC_FC_DEFAULT_VALUE, DefaultValueIndex);
    DDX_Text(pDX, IDC_FC_NEW_NAME, NewName);
    // Has to follow the DDX_Text of the same box directly, since the check applies to the control
    // exchanged last.
    DDV_MaxChars(pDX, NewName, 200);
    DDX_Radio(pDX, IDC_FC_FEATURE_COPYING, TypeOfRule);
    DDX_Radio(pDX, IDC_FC_INPUT_STRUCTURE, StructureSide);
}

// Resets the state, loads the rule into members, runs the frame's own set-up, then prepares the
// grids and shows the rule. Loading comes before the frame's set-up and touches no controls; grid
// work comes after it, because DoDataExchange is what attaches the grid members to their windows.
BOOL CAgreementRuleDlg::OnInitDialog()
{
    PendingCommand = 0;
    CurrentStructure = 0;
    CurrentFeature = 0;
    // In the position members -1 means that no position is chosen, as 0 is a valid index.
    SelectedPosition = -1;
    HoverPosition = -1;
    SourcePosition = DestinationPosition = -1;
    StructureSide = 0;
    Lists.Clear();
    InputPositions.Clear();
    OutputPositions.Clear();
    BOOL loaded = TRUE;
    if (RuleNumber > 0)
        LoadRule();
    // LoadRule returns nothing, so a negative row position is the sign of failure. A wizard rule
    // also has row -1, as it has not been stored yet, and is therefore excluded here.
    if (RuleNumber > 0 && WizardRuleText.IsEmpty() && RuleRowPosition < 0)
        loaded = FALSE;
    if (RuleNumber <= 0) {
        StartNewRuleTexts();
    }
    RuleEditorFrame::OnInitDialog();
    CenterWindow();
    ShowCategoryAndOwner(CategoryPluralName(SyntacticCategory), u"Feature Copying/Setting Rule");

    // The fonts are made once per dialog object, since a font object that already holds a handle
    // must not be created again.
    if (!m_fontsMade) {
        CClientDC dc(&InputGrid);
        if (!ArialFont.CreatePointFont(100, u"Arial", &dc))
            AfxMessageBox(u"Unable to create Arial font.");
        const CString face = Document ? Document->GetTargetFontName(FALSE, DatabaseName) : CString(u"Arial");
        const int size = Document ? Document->GetTargetFontSize(FALSE, DatabaseName) : 10;
        // CreatePointFont counts in tenths of a point: a size of 12 is passed as 120, and a size
        // of 0 or less falls back to 10, passed as 100.
        if (!TargetFont.CreatePointFont((size > 0 ? size : 10) * 10, face, &dc))
            AfxMessageBox(u"Unable to create Target font.");
        m_fontsMade = TRUE;
    }
    StructureTipWindow.Create(this);
    // Repaints the input grid at once when the tip goes away. The window handle is tested because
    // the tip can be hidden when the grid has no window.
    StructureTipWindow.AfterHide = [this] {
        if (InputGrid.GetSafeHwnd()) {
            InputGrid.Invalidate(TRUE);
            InputGrid.UpdateWindow();
        }
    };
    // Wires both displays in the same way. They get pointers to the dialog's fonts and to its
    // source and destination positions, so a later change to those members is seen by both without
    // being passed on, and the members must outlive the displays' use of them.
    for (auto [display, grid, positions] : {std::tuple{&InputDisplay, &InputGrid, &InputPositions},
             std::tuple{&OutputDisplay, &OutputGrid, &OutputPositions}}) {
        display->Grid = grid;
        display->Positions = positions;
        display->Document = Document;
        display->ArialFont = &ArialFont;
        display->TargetFont = &TargetFont;
        display->SourcePosition = &SourcePosition;
        display->DestinationPosition = &DestinationPosition;
        grid->GetCurrentCell().SetProp2(0);
        grid->GetCurrentCell().SetColor(0xFFFFFF);
        grid->GetCurrentCell().SetProp3(5);
        // One row of owner-drawn cells, no headings: the word line starts 40
        // pixels below a cell's top.
        grid->GetRows().SetCount(1);
        grid->GetRows().GetItem(-4).SetHeight(0.0f);
        grid->GetColumns().GetItem(-5).SetWidth(0.0f);
        grid->GetRows().SetHeight(64.0f);
    }
    // This grid is never meant to be seen; MeasureNewName borrows its device context to measure
    // text.
    MeasuringGrid.ShowWindow(SW_HIDE);
    TargetFontName = Document ? Document->GetTargetFontName(FALSE, DatabaseName) : CString();
    // The spin buttons count from 1 while CurrentStructure and CurrentFeature count from 0, so
    // position 1 matches the zeros set above.
    Spin(IDC_FC_STRUCTURE_SPIN)->SetRange(1, FeatureCopyingStructureLimit);
    Spin(IDC_FC_STRUCTURE_SPIN)->SetPos(1);
    Spin(IDC_FC_FEATURE_SPIN)->SetRange(1, CopiedFeatureSlots);
    Spin(IDC_FC_FEATURE_SPIN)->SetPos(1);

    // A failed load takes the new-rule path as well, which clears every list before the refusal is
    // shown.
    if (RuleNumber > 0 && loaded)
        ShowRule();
    else
        ResetForNewRule();
    UpdateData(FALSE);
    if (Document)
        Document->CurrentHelpTopic = 141;
    Refused = !loaded;
    if (!loaded) {
        // Never show another rule's values, nor let OK add this one anew.
        AfxMessageBox(u"This rule could not be read from the project, so it cannot be edited.");
        Close(2);
        return FALSE;
    }
    NameBox.SetFocus();
    // FALSE tells the dialog manager that the focus has been set here; TRUE would move it to the
    // first control.
    return FALSE;
}

// Fills the members from one of two sources: the wizard's text if there is one, otherwise the
// stored row. Both go through FeatureCopyingRuleFields, so everything after the branch is common.
// If the stored row is not found it returns early with RuleRowPosition negative, which
// OnInitDialog checks.
void CAgreementRuleDlg::LoadRule()
{
    FeatureCopyingRuleFields fields;
    if (!WizardRuleText.IsEmpty()) {
        RuleRowPosition = -1;
        Status = 1;
        CString rest = WizardRuleText;
        // The wizard text is name, feature, category and structure, parted by "#".
        // "Agree#Number#1#rest" gives the name "Agree", the feature "Number", category 1 and the
        // structure "rest". Just three parts are cut off, so a "#" inside the structure survives.
        fields.RulesName = TakePart(rest, u"#");
        fields.SourceFeature = TakePart(rest, u"#");
        fields.SourceSyntacticCategory = _wtoi(TakePart(rest, u"#").GetString());
        fields.Structure = rest;
        fields.TypeOfRule = 0;
        // A rule made from a sentence of the grammar introduction keeps that
        // sentence, as the English project has it, as its first structure's
        // comment.
        if (Document && Document->CurrentSourceTextType == 6 && Document->CurrentProjectName() != u"English") {
            int book = 0, chapter = 0, verse = 0;
            Document->GetDevelopmentReference(&book, &chapter, &verse, 6);
            CString text;
            Document->GetVerseText(text, book, chapter, verse, 6, u"English", FALSE, FALSE);
            if (!text.IsEmpty())
                fields.Comment = LeadingBlanks + text + u"   ";
        }
    } else {
        // Stored rules are looked up by group name and number within the group, so the group
        // number is first turned into its name.
        const CString group =
            Document ? Document->GetRuleGroupName(1, SyntacticCategory, GroupNumber, TRUE, DatabaseName) : CString();
        RuleRowPosition = Document ? fields.Load(*Document, SyntacticCategory, group, RuleNumber, DatabaseName) : -1;
        if (RuleRowPosition < 0)
            return;
        Status = fields.Status ? 1 : 0;
    }
    RulesName = WithLeadingBlanks(fields.RulesName);
    NameFonts = fields.NameFonts;
    // Any stored value other than 1 opens as a copying rule. A setting rule has no source
    // category, so that is forced to 0.
    TypeOfRule = fields.TypeOfRule == 1 ? 1 : 0;
    SourceSyntacticCategory = TypeOfRule == 0 ? fields.SourceSyntacticCategory : 0;
    GrammarTopics = fields.GrammarTopics;
    if (!Lists.Split(fields))
        AfxMessageBox(u"This rule holds more structures or copied features than the editor can show (99 structures "
                      u"and 10 copied features).  Only the first ones are shown, and saving keeps only those.");
    // Must follow Split, which fills the copied feature list that this completes. Setting rules
    // have no copied features to complete.
    if (TypeOfRule == 0)
        TakeDefaultsFromLetters(fields.DefaultCharacters);
    CurrentComment = WithLeadingBlanks(Lists.StructureComments[0]);
    CommentFonts = Lists.StructureCommentFonts[0];
}

// The generator reads a copied feature's default from its letter in
// DefaultCharacters; a row that names no default value shows (and OK writes
// back) the value of that letter, "Source Unavailable" for "-".
void CAgreementRuleDlg::TakeDefaultsFromLetters(const CString& letters)
{
    for (std::size_t k = 0; k < Lists.CopiedFeatureList.size(); ++k) {
        CString& entry = Lists.CopiedFeatureList[k];
        CString f, n, d;
        FeatureCopyingRuleLists::CutCopiedFeature(entry, f, n, d);
        // Leaves alone empty rows, rows without a feature, and rows that already name a default.
        if (entry.IsEmpty() || f.IsEmpty() || !d.IsEmpty())
            continue;
        const int at = static_cast<int>(k);
        // A letter string shorter than the list counts as "-" for the rest: with "A-", row 0 gets
        // A, and rows 1 and 2 both get "-".
        const TCHAR letter = at < letters.GetLength() ? letters[at] : u'-';
        CString value = letter == u'-' ? CString() : DefaultOfLetter(f, letter);
        entry = FeatureCopyingRuleLists::CopiedFeatureEntry(f, n, value.IsEmpty() ? CString(SourceUnavailable) : value);
    }
}

// The reverse of DefaultLetter: finds the value whose code is `letter`. It returns an empty text
// when there is no document, no such feature or no such code, and the caller then uses
// SourceUnavailable.
CString CAgreementRuleDlg::DefaultOfLetter(const CString& feature, TCHAR letter)
{
    if (!Document)
        return CString();
    // The feature found as OK finds it: a source feature first, then a
    // target feature.
    for (BOOL target : {FALSE, TRUE}) {
        const int count = Document->GetFeatureCount(SourceSyntacticCategory, target, CString());
        for (int i = 1; i <= count; ++i) {
            if (Document->GetFeatureName(SourceSyntacticCategory, i, target, CString()) != feature)
                continue;
            CString values = Document->LookupFeatureValues(SourceSyntacticCategory, feature, target, CString());
            while (!values.IsEmpty()) {
                const CString item = TakePart(values, u"|");
                const int slash = item.Find(u'/');
                // An item is a value, a slash and exactly one letter. From "Singular/S|Plural/P"
                // the letter P gives "Plural"; an item with a longer code is passed over.
                if (slash >= 0 && item.GetLength() == slash + 2 && item[slash + 1] == letter)
                    return item.Left(slash);
            }
            // The first feature with this name decides. A target feature of the same name is not
            // tried, which keeps the result in line with DefaultLetter.
            return CString();
        }
    }
    return CString();
}

// Puts a loaded rule on the screen, starting with its first copied feature and first structure. It
// needs the lists that LoadRule filled and the combo boxes and grids that exist after the frame's
// set-up.
void CAgreementRuleDlg::ShowRule()
{
    if (TypeOfRule == 0) {
        ShowFeatureCopyingControls(TRUE);
        FeatureCopyingRuleLists::CutCopiedFeature(Lists.CopiedFeatureList[0], SourceFeature, NewName, DefaultValue);
        if (Lists.CopiedFeatureList[0].IsEmpty())
            SourceFeature.Empty(), NewName.Empty(), DefaultValue.Empty();
        FillFeatureToCopyList(SourceSyntacticCategory);
        CComboBox* features = static_cast<CComboBox*>(GetDlgItem(IDC_FC_FEATURE_TO_COPY));
        // The list has to be filled before this search. A feature that is not in it gives -1, so
        // nothing is selected, while a rule without a feature selects the first entry.
        FeatureToCopyIndex = SourceFeature.IsEmpty() ? 0 : features->FindStringExact(-1, SourceFeature);
        if (DefaultValue.IsEmpty())
            DefaultValue = SourceUnavailable;
        // The value is put aside and restored so that refilling the list cannot replace the
        // default the rule came with.
        const CString kept = DefaultValue;
        FillDefaultValueList();
        DefaultValue = kept;
        DefaultValueIndex = static_cast<CComboBox*>(GetDlgItem(IDC_FC_DEFAULT_VALUE))->FindStringExact(-1, kept);
        UpdateFeatureNumber();
    } else {
        ShowFeatureCopyingControls(FALSE);
        LoadOutputStructure();
        // Marks the output structure as specified; OnOK refuses a setting rule while this is still
        // 0.
        StructureSide = 1;
        GetDlgItem(IDC_FC_SPECIFY_SOURCE)->ShowWindow(SW_HIDE);
    }
    LoadInputStructure();
    UpdateStructureNumber();
}

// Brings the members, lists, grids and counters to the state of an empty copying rule.
// RuleRowPosition is -1 so that SaveRule treats the rule as an added one.
void CAgreementRuleDlg::ResetForNewRule()
{
    Status = 1;
    TypeOfRule = 0;
    StructureSide = 0;
    RuleRowPosition = -1;
    SourceSyntacticCategory = 0;
    CurrentFeature = 0;
    SourceFeature.Empty();
    NewName.Empty();
    DefaultValue.Empty();
    FillFeatureToCopyList(0);
    Lists.Clear();
    InitInputStructure();
    ClearOutputStructure();
    RefreshInputGrid();
    // Has to come before OnFeatureCopying, which reads the controls back into the members and
    // would otherwise bring the old contents back.
    UpdateData(FALSE);
    EnableFeatureControls(FALSE);
    UpdateFeatureNumber();
    SetDlgItemText(IDC_FC_STRUCTURE_NUMBER, u"1/1");
    OnFeatureCopying();
}

// ---- Type of Rule ---------------------------------------------------------------

void CAgreementRuleDlg::OnFeatureCopying()
{
    // Reads the radio buttons into TypeOfRule, and the other exchanged fields with them, so that
    // typed text is kept when the controls change.
    UpdateData(TRUE);
    ShowFeatureCopyingControls(TRUE);
    if (Document)
        Document->CurrentHelpTopic = 141;
}

void CAgreementRuleDlg::OnFeatureSetting()
{
    UpdateData(TRUE);
    ShowFeatureCopyingControls(FALSE);
    if (Document)
        Document->CurrentHelpTopic = 142;
}

// Swaps two sets of controls that are never shown together. The input grid and the structure spin
// button are in neither list because both types of rule use them. A control added for one type has
// to be entered in its list here.
void CAgreementRuleDlg::ShowFeatureCopyingControls(BOOL copying)
{
    const int settingShown = copying ? SW_HIDE : SW_SHOW, copyingShown = copying ? SW_SHOW : SW_HIDE;
    for (int id : {IDC_FC_OUTPUT_GRID, IDC_FC_INPUT_STRUCTURE, IDC_FC_OUTPUT_STRUCTURE, IDC_FC_COPY_STRUCTURE,
             IDC_FC_DELETE_STRUCTURE})
        GetDlgItem(id)->ShowWindow(settingShown);
    for (int id : {IDC_FC_FEATURE_TO_COPY_LABEL, IDC_FC_FEATURE_TO_COPY, IDC_FC_NEW_NAME_LABEL, IDC_FC_NEW_NAME,
             IDC_FC_DEFAULT_VALUE_LABEL, IDC_FC_DEFAULT_VALUE, IDC_FC_FEATURES_GROUP, IDC_FC_FEATURE_NUMBER,
             IDC_FC_FEATURE_SPIN, IDC_FC_INITIALIZE_STRUCTURE, IDC_FC_SPECIFY_SOURCE})
        GetDlgItem(id)->ShowWindow(copyingShown);
}

// ---- Saving ---------------------------------------------------------------------

void CAgreementRuleDlg::OnOK()
{
    // Every check below ends in a plain return, which leaves the editor open with the edits. The
    // store is not touched until SaveRule at the end.
    if (!ReadyToSave())
        return;
    if (!TakeNameAndComment())
        return;
    // Names are held with leading blanks in front, so a name left empty equals LeadingBlanks and
    // not an empty text.
    if (RulesName == LeadingBlanks) {
        AfxMessageBox(u"You must enter a name for this rule.");
        return;
    }
    // The comments of the structures are stored one after another, each
    // ended by "-*-".
    if (CurrentComment.Find(u"-*-") >= 0) {
        AfxMessageBox(SeparatorRefusal(u"A structure's comment", u"-*-"));
        return;
    }
    FeatureCopyingRuleFields saved;
    saved.RulesName = RulesName;
    saved.NameFonts = NameFonts;
    saved.Status = Status ? TRUE : FALSE;
    saved.GrammarTopics = GrammarTopics;
    saved.TypeOfRule = TypeOfRule;
    if (TypeOfRule == 0) {
        // The feature and its new name are required just while the first copied feature is shown;
        // a later slot may be left blank.
        if (SourceFeature.IsEmpty() && CurrentFeature == 0) {
            AfxMessageBox(u"You must select a Feature to copy.");
            return;
        }
        if (NewName.IsEmpty() && CurrentFeature == 0) {
            AfxMessageBox(u"Please enter a new name for this copied feature.");
            return;
        }
        if (NewName.Find(u'\'') >= 0) {
            AfxMessageBox(u"The character ' is not allowed in the new name for this copied feature.  Please correct "
                          u"this situation.");
            return;
        }
        if (NewName.Find(u'^') >= 0) {
            AfxMessageBox(u"The character ^ is not allowed in the new name for this copied feature.  Please correct "
                          u"this situation.");
            return;
        }
        CString refusal;
        if (!StructureComplete(refusal)) {
            AfxMessageBox(refusal);
            return;
        }
        // The structure and feature on screen are written back to the lists here, because the
        // joining below reads the lists and not the controls.
        StoreInputStructure();
        Lists.CopiedFeatureList[static_cast<std::size_t>(CurrentFeature)] =
            FeatureCopyingRuleLists::CopiedFeatureEntry(SourceFeature, NewName, DefaultValue);
        saved.SourceSyntacticCategory = SourceSyntacticCategory;
    } else {
        if (StructureSide == 0) {
            AfxMessageBox(u"Please specify the output structure.");
            return;
        }
        StoreInputStructure();
        StoreOutputStructure();
        saved.SourceSyntacticCategory = 0;
    }
    // Every structure pair as it will be stored, the ones not shown too.
    for (const std::vector<CString>* texts : {&Lists.InputStructureTexts, &Lists.OutputStructureTexts})
        for (const CString& text : *texts) {
            // Each text is read into a temporary of the same capacity as the editor's own
            // positions, so checking structures that are not on screen leaves the shown one as it
            // is. The source and destination found are not used.
            StructurePositions positions(InputPositions.Capacity());
            int source = -1, destination = -1;
            ReadFeatureCopyingStructureText(text, positions, source, destination);
            if (const CString unpaired = UnpairedBracketRefusal(PositionMarkers(positions)); !unpaired.IsEmpty()) {
                AfxMessageBox(unpaired);
                return;
            }
        }
    if (TopicsWanted())
        return;
    // The comment box belongs to the structure on screen, so its text goes into that structure's
    // slot before the comments are joined.
    Lists.StructureComments[static_cast<std::size_t>(CurrentStructure)] = CurrentComment;
    Lists.StructureCommentFonts[static_cast<std::size_t>(CurrentStructure)] = CommentFonts;
    if (TypeOfRule == 0) {
        Lists.JoinCopyingStructures(saved);
        // The lists do not know the window or the document, so the width of a new name and the
        // letter of its default are supplied by these two functions.
        Lists.JoinCopiedFeatures(saved, [this](const CString& n) { return MeasureNewName(n); },
            [this](const CString& f, const CString& d) { return DefaultLetter(f, d); });
    } else {
        Lists.JoinSettingStructures(saved);
        saved.DefaultValue = DefaultValue;
    }
    // On failure SaveRule has already told the user, or there is no document, and the editor stays
    // open.
    if (!SaveRule(saved))
        return;
    Close(1);
}

// Returns the width in pixels, or 0 when no device context can be had. The context must be given
// back to the same window it came from.
int CAgreementRuleDlg::MeasureNewName(const CString& name)
{
    CDC* dc = MeasuringGrid.GetDC();
    if (!dc)
        return 0;
    const int width = static_cast<int>(dc->GetTextExtent(name).cx);
    MeasuringGrid.ReleaseDC(dc);
    return width;
}

// The reverse of DefaultOfLetter: gives the code letter stored for a default value. "-" stands for
// no document or no feature of that name, and TakeDefaultsFromLetters turns it back into
// SourceUnavailable.
CString CAgreementRuleDlg::DefaultLetter(const CString& feature, const CString& value)
{
    if (!Document)
        return u"-";
    // The copied feature is kept by its name only: a source feature of that
    // name first, then a target feature.
    for (BOOL target : {FALSE, TRUE}) {
        const int count = Document->GetFeatureCount(SourceSyntacticCategory, target, CString());
        for (int i = 1; i <= count; ++i)
            if (Document->GetFeatureName(SourceSyntacticCategory, i, target, CString()) == feature)
                return CString(Document->GetFeatureValueCode(SourceSyntacticCategory, i, value, target));
    }
    return u"-";
}

// Writes the rule, reads it back and compares the two. TRUE means the stored row matches `saved`;
// only then do the row position and rule number change, so a failed attempt can be repeated from
// the same state.
BOOL CAgreementRuleDlg::SaveRule(FeatureCopyingRuleFields& saved)
{
    if (!Document)
        return FALSE;
    // The store says nothing back, so the row is read again: a save that
    // left no such row keeps the editor open with the edits.
    const int before = Document->CountRulesInGroup(1, SyntacticCategory, GroupName, TRUE, CString());
    Document->SaveFeatureCopyingRule(RuleRowPosition, SyntacticCategory, GroupName, saved.RulesName,
        saved.SourceSyntacticCategory, saved.SourceFeature, saved.Structure, saved.NewName, saved.Comment,
        saved.CommentFonts, saved.Status, saved.NameFonts, saved.ColumnWidth, saved.DefaultValue,
        saved.DefaultCharacters, saved.GrammarTopics, saved.TypeOfRule, saved.OutputStructures);
    // An added rule is expected at the end of its group: with 4 rules before the save it is read
    // back as number 5. An existing rule keeps its number.
    const int n = RuleRowPosition < 0 ? before + 1 : RuleNumber;
    FeatureCopyingRuleFields stored;
    const int position = stored.Load(*Document, SyntacticCategory, GroupName, n, CString());
    if (position < 0 || !stored.SameAs(saved)) {
        AfxMessageBox(u"This rule has not been saved.  The editor stays open with your changes.");
        return FALSE;
    }
    // From here on the editor refers to the stored row, so another save would update that row and
    // not add a second one.
    RuleRowPosition = position;
    // A wizard rule may arrive with a number of its own, which gives way to the number it was
    // stored under.
    if (RuleNumber <= 0 || !WizardRuleText.IsEmpty())
        RuleNumber = n;
    return TRUE;
}

// Closes with 2, the same result as a rule that could not be read; a successful save closes with
// 1. Nothing is stored.
void CAgreementRuleDlg::OnCancel() { Close(2); }

// The tip's AfterHide callback refers to this dialog and repaints its grid, so the tip is taken
// down before the dialog closes.
void CAgreementRuleDlg::BeforeClose() { StructureTipWindow.HideTip(); }
