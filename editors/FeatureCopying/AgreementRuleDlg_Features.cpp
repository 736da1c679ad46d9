// The feature copying rule editor's features to be copied, Specify Source
// and Specify Destination, and the two spins (structures, copied features).
#include "editors/FeatureCopying/AgreementRuleDlg.h"

#include "document/QM1Doc.h"
#include "editors/Frame/StructureGrid.h"
#include "shared/TextParts.h"

namespace {

// Keeps the copied feature and the structure on screen in step with the rule's lists, and turns
// clicks on constituents into the source and destination of the copy. Choices feed one another in
// order: the source's category fills the feature list, and the chosen feature fills the list of
// default values. Both spins work alike: check what is on screen, store it in its slot, change the
// slot number, then load the new slot; a refusal puts the spin back. Spins count from 1, slots
// from 0. The first structure sets the source category that later ones must match.
int FindNoCase(CComboBox& box, const CString& text)
{
    for (int k = 0; k < box.GetCount(); ++k) {
        CString item;
        box.GetLBText(k, item);
        if (item.CompareNoCase(text) == 0)
            return k;
    }
    return -1;
}

}  // namespace

// Adds a blank item, then the source features, then the target ones. FillDefaultValueList tells
// the two kinds apart by index alone, so this order and the skipping of "Spare " names must stay
// the same in both methods.
void CAgreementRuleDlg::FillFeatureToCopyList(int category)
{
    CComboBox* list = static_cast<CComboBox*>(GetDlgItem(IDC_FC_FEATURE_TO_COPY));
    list->ResetContent();
    list->AddString(u" ");
    if (Document && category != 0) {
        for (BOOL target : {FALSE, TRUE}) {
            const int count = Document->GetFeatureCount(category, target, CString());
            for (int i = 1; i <= count; ++i) {
                const CString name = Document->GetFeatureName(category, i, target, CString());
                if (!target && name.Left(6) == u"Spare ")
                    continue;
                list->AddString(name);
            }
        }
    }
    // Changes the member alone; the caller shows it with UpdateData(FALSE).
    FeatureToCopyIndex = 0;
}

void CAgreementRuleDlg::FillDefaultValueList()
{
    CComboBox* list = static_cast<CComboBox*>(GetDlgItem(IDC_FC_DEFAULT_VALUE));
    list->ResetContent();
    // Index 0 is the blank item and -1 means not found: both leave the value list empty and
    // DefaultValue as it was.
    if (FeatureToCopyIndex > 0 && Document) {
        list->AddString(SourceUnavailable);
        int sourceFeatures = 0;
        const int count = Document->GetFeatureCount(SourceSyntacticCategory, FALSE, CString());
        for (int i = 1; i <= count; ++i)
            if (Document->GetFeatureName(SourceSyntacticCategory, i, FALSE, CString()).Left(6) != u"Spare ")
                ++sourceFeatures;
        // With 12 source features that are not spare, indexes 1 to 12 are source features and 13
        // is the first target feature (13 - 1 is not below 12).
        const BOOL target = FeatureToCopyIndex - 1 < sourceFeatures ? FALSE : TRUE;
        CString values = Document->LookupFeatureValues(SourceSyntacticCategory, SourceFeature, target, CString());
        while (!values.IsEmpty()) {
            // The list shows the part of each value before its "/", so "Singular/S|Plural/P" gives
            // "Singular" and "Plural". A value without a slash is added as an empty item.
            const CString item = TakePart(values, u"|");
            const int slash = item.Find(u'/');
            list->AddString(slash < 0 ? CString() : item.Left(slash));
        }
        // This overwrites the caller's DefaultValue; MoveToFeature keeps a copy and puts it back.
        DefaultValue = SourceUnavailable;
        DefaultValueIndex = 0;
    }
    UpdateData(FALSE);
}

void CAgreementRuleDlg::OnSelchangeFeatureToCopy()
{
    SourceFeature.Empty();
    UpdateData(TRUE);
    // The blank item is not read: its text is a space, which would make SourceFeature look filled
    // in to the IsEmpty tests of the spins.
    if (FeatureToCopyIndex > 0)
        static_cast<CComboBox*>(GetDlgItem(IDC_FC_FEATURE_TO_COPY))->GetLBText(FeatureToCopyIndex, SourceFeature);
    FillDefaultValueList();
    // The name belonged to the feature chosen before. While it is empty, MoveToFeature refuses to
    // leave a slot that has a feature.
    NewName.Empty();
    UpdateData(FALSE);
}

void CAgreementRuleDlg::OnSelchangeDefaultValue()
{
    UpdateData(TRUE);
    // The text is what goes into the copied feature's entry; with nothing selected (-1) the
    // earlier text stays.
    if (DefaultValueIndex >= 0)
        static_cast<CComboBox*>(GetDlgItem(IDC_FC_DEFAULT_VALUE))->GetLBText(DefaultValueIndex, DefaultValue);
}

void CAgreementRuleDlg::EnableFeatureControls(BOOL enable)
{
    for (int id : {IDC_FC_FEATURE_TO_COPY, IDC_FC_NEW_NAME, IDC_FC_DEFAULT_VALUE, IDC_FC_FEATURE_NUMBER,
             IDC_FC_FEATURE_SPIN})
        GetDlgItem(id)->EnableWindow(enable);
}

void CAgreementRuleDlg::UpdateFeatureNumber()
{
    int used = 0;
    // An entry of just "^^" counts as unused, like an empty one. The first number shown is the
    // slot on screen and the second the slots in use, so a blank third slot after two filled ones
    // reads "3/2".
    for (const CString& entry : Lists.CopiedFeatureList)
        if (!entry.IsEmpty() && entry != u"^^")
            ++used;
    CString text;
    text.Format(u"%d/%d", CurrentFeature + 1, used);
    SetDlgItemText(IDC_FC_FEATURE_NUMBER, text);
}

int CAgreementRuleDlg::StructuresShown() const
{
    // An untouched structure is not counted. In a Feature Copying rule its text starts with a
    // source and a destination of -1; a Feature Setting rule's text has no such start, so each
    // type needs its own text to compare with.
    const CString empty = TypeOfRule == 0 ? u"-1**-1**" + EmptyFeatureSettingStructure() : EmptyFeatureSettingStructure();
    int count = 0;
    for (int k = 0; k < FeatureCopyingStructureLimit; ++k) {
        const CString& text = Lists.InputStructureTexts[static_cast<std::size_t>(k)];
        if (!text.IsEmpty() && text != empty)
            ++count;
    }
    // At least 1, so a new rule reads "1/1" and not "1/0".
    return std::max(count, 1);
}

void CAgreementRuleDlg::UpdateStructureNumber()
{
    CString text;
    text.Format(u"%d/%d", CurrentStructure + 1, StructuresShown());
    SetDlgItemText(IDC_FC_STRUCTURE_NUMBER, text);
}

BOOL CAgreementRuleDlg::StructureComplete(CString& refusal) const
{
    if (SourcePosition >= 0 && DestinationPosition >= 0)
        return TRUE;
    // After the first structure, two positions or fewer means nothing was added between the "{"
    // and "}" of a new structure, so it may be left without a source and destination. The first
    // structure gets no such pass.
    if (CurrentStructure > 0 && PositionCount() <= 2)
        return TRUE;
    refusal = CurrentStructure == 0
                  ? u"Please specify both a source and a destination for the feature that you want to copy."
                  : u"Please specify both a source and a destination for the feature that you want to copy, or delete "
                    u"all of the constituents that you've entered into the structure.";
    return FALSE;
}

// ---- Spins ----------------------------------------------------------------------

void CAgreementRuleDlg::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
{
    // The end of a scroll also sends a message; acting on it would store and load the slot a
    // second time.
    if (nSBCode == SB_ENDSCROLL || !pScrollBar)
        return;
    const int id = pScrollBar->GetDlgCtrlID();
    // Brings the typed name into NewName before the move checks and stores it.
    UpdateData(TRUE);
    if (id == IDC_FC_FEATURE_SPIN)
        MoveToFeature(Spin(id)->GetPos());
    else if (id == IDC_FC_STRUCTURE_SPIN)
        MoveToStructure(Spin(id)->GetPos());
    UpdateData(FALSE);
}

void CAgreementRuleDlg::MoveToFeature(int position)
{
    LPCTSTR refusal = nullptr;
    // The first slot must hold a feature. A later one may be left blank, but once it has a feature
    // it needs a name too.
    if (CurrentFeature == 0 && SourceFeature.IsEmpty())
        refusal = u"Please specify the feature that you want to copy before moving to another feature.";
    else if (!SourceFeature.IsEmpty() && NewName.IsEmpty())
        refusal = u"Please enter a new name for this copied feature before moving to another feature.";
    else if (NewName.Find(u'\'') >= 0)
        refusal = u"The character ' is not allowed in the new name for this copied feature.  Please correct this "
                  u"situation.";
    else if (NewName.Find(u'^') >= 0)
        refusal = u"The character ^ is not allowed in the new name for this copied feature.  Please correct this "
                  u"situation.";
    if (refusal) {
        // The spin has already moved when this runs, so it goes back to the slot still on screen.
        Spin(IDC_FC_FEATURE_SPIN)->SetPos(CurrentFeature + 1);
        UpdateData(FALSE);
        AfxMessageBox(refusal);
        return;
    }
    // Must come before CurrentFeature changes, or the entry would land in the new slot.
    Lists.CopiedFeatureList[static_cast<std::size_t>(CurrentFeature)] =
        FeatureCopyingRuleLists::CopiedFeatureEntry(SourceFeature, NewName, DefaultValue);
    CurrentFeature = std::clamp(position - 1, 0, CopiedFeatureSlots - 1);
    const CString entry = Lists.CopiedFeatureList[static_cast<std::size_t>(CurrentFeature)];
    if (entry.IsEmpty()) {
        SourceFeature.Empty();
        NewName.Empty();
        DefaultValue.Empty();
        FeatureToCopyIndex = 0;
        static_cast<CComboBox*>(GetDlgItem(IDC_FC_DEFAULT_VALUE))->ResetContent();
    } else {
        // FillDefaultValueList reads both SourceFeature and FeatureToCopyIndex, so the entry is
        // cut and the feature found before it is called. If the source category no longer has the
        // feature, the index is -1 and the value list stays empty, while the texts from the entry
        // are kept.
        FeatureCopyingRuleLists::CutCopiedFeature(entry, SourceFeature, NewName, DefaultValue);
        const CString kept = DefaultValue;
        FeatureToCopyIndex = FindNoCase(*static_cast<CComboBox*>(GetDlgItem(IDC_FC_FEATURE_TO_COPY)), SourceFeature);
        FillDefaultValueList();
        DefaultValue = kept;
        DefaultValueIndex = FindNoCase(*static_cast<CComboBox*>(GetDlgItem(IDC_FC_DEFAULT_VALUE)), kept);
    }
    UpdateFeatureNumber();
    UpdateData(FALSE);
}

void CAgreementRuleDlg::MoveToStructure(int position)
{
    if (TypeOfRule == 1) {
        StoreInputStructure();
        StoreOutputStructure();
    } else {
        CString refusal;
        // StructureComplete has already written its refusal when it returns FALSE; the empty
        // branch keeps that message from being replaced by the next two.
        if (!StructureComplete(refusal))
            ;
        else if (CurrentStructure == 0 && SourceFeature.IsEmpty())
            refusal = u"Please specify the feature that you want to copy.";
        else if (CurrentStructure == 0 && NewName.IsEmpty())
            refusal = u"Please enter a new name for this copied feature.";
        if (!refusal.IsEmpty()) {
            Spin(IDC_FC_STRUCTURE_SPIN)->SetPos(CurrentStructure + 1);
            UpdateData(FALSE);
            AfxMessageBox(refusal);
            UpdateStructureNumber();
            return;
        }
        StoreInputStructure();
    }
    CommentBox.GetText(CurrentComment, 1200);
    // The structure itself is stored by now, but the comment slots and CurrentStructure are still
    // untouched, so the user stays on the same structure with the typed comment in the box.
    if (CurrentComment.Find(u"-*-") >= 0) {
        Spin(IDC_FC_STRUCTURE_SPIN)->SetPos(CurrentStructure + 1);
        UpdateData(FALSE);
        AfxMessageBox(u"A structure's comment can't hold \"-*-\", which the rule uses to keep its parts apart.  "
                      u"Please type it without it.");
        return;
    }
    CommentFonts = EncodeRichEditFonts(CommentBox);
    Lists.StructureComments[static_cast<std::size_t>(CurrentStructure)] = CurrentComment;
    Lists.StructureCommentFonts[static_cast<std::size_t>(CurrentStructure)] = CommentFonts;
    CurrentStructure = std::clamp(position - 1, 0, FeatureCopyingStructureLimit - 1);
    const std::size_t current = static_cast<std::size_t>(CurrentStructure);
    if (TypeOfRule == 1) {
        // First visit to this slot: a new structure is built and stored at once, so the loads
        // below find a text, and editing starts on the input side. A slot with a text opens on the
        // output side.
        if (Lists.InputStructureTexts[current].IsEmpty()) {
            InitInputStructure();
            ClearOutputStructure();
            StoreInputStructure();
            StoreOutputStructure();
            StructureSide = 0;
        } else
            StructureSide = 1;
        LoadInputStructure();
        LoadOutputStructure();
    } else {
        if (Lists.InputStructureTexts[current].IsEmpty()) {
            InitInputStructure();
            StoreInputStructure();
        }
        LoadInputStructure();
        EnableFeatureControls(CurrentStructure == 0 ? TRUE : FALSE);
    }
    // The old selection is an index into the structure just left.
    SelectedPosition = -1;
    ShowStructureComment();
    UpdateStructureNumber();
    Spin(IDC_FC_STRUCTURE_SPIN)->SetFocus();
}

void CAgreementRuleDlg::ShowStructureComment()
{
    const std::size_t current = static_cast<std::size_t>(CurrentStructure);
    CommentBox.SetWindowText(u"");
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    CommentBox.SetDefaultCharFormat(arial);
    CurrentComment = Lists.StructureComments[current];
    // The two leading spaces are added only when missing, so going back and forth between
    // structures doesn't pile them up.
    if (CurrentComment.IsEmpty())
        CurrentComment = u"  ";
    else if (CurrentComment.Left(2) != u"  ")
        CurrentComment = u"  " + CurrentComment;
    CommentFonts = Lists.StructureCommentFonts[current];
    CommentBox.SetTextEx(CurrentComment, 1200, ST_DEFAULT);
    FormatLeadingSpaces(CommentBox);
    FontRunsPending = 1;
    ApplyFontRuns();
}

// ---- Specify Source and Destination -------------------------------------------

void CAgreementRuleDlg::ApplySpecifySource()
{
    const int P = SelectedPosition;
    if (P < 0 || P >= PositionCount())
        return;
    const ConstituentPosition& p = InputPositions.At(P);
    if (p.SourceWord.Left(1) == u"*") {
        AfxMessageBox(u"You can't copy a feature from a constituent that is not present.  Please select another "
                      u"source.");
        return;
    }
    if (p.SourceWord == u"}" || p.SourceWord == u"]" || p.SourceWord == u")") {
        AfxMessageBox(u"Please select a word, an opening phrase boundary, or an opening clause bounary.");
        return;
    }
    SourcePosition = P;
    // A new source starts a new pair: until a destination is clicked, StructureComplete treats the
    // structure as unfinished.
    DestinationPosition = -1;
    const int K = CategoryFromLabel(p.Features);
    if (CurrentStructure == 0) {
        SourceSyntacticCategory = K;
        FillFeatureToCopyList(K);
        // The feature on screen stays selected when the new source has it.
        FeatureToCopyIndex =
            std::max(0, FindNoCase(*static_cast<CComboBox*>(GetDlgItem(IDC_FC_FEATURE_TO_COPY)), SourceFeature));
        UpdateData(FALSE);
    } else if (K != SourceSyntacticCategory) {
        CString text;
        text.Format(u"You must select a %s as the source of the feature that is to be copied.",
            CategoryDisplayName(SourceSyntacticCategory, false));
        AfxMessageBox(text);
        return;
    }
    // The command stays armed under a new label, so the next click on the input grid goes to
    // ApplySpecifyDestination.
    PendingCommand = SpecifyDestinationCommand;
    SetDlgItemText(IDC_FC_SPECIFY_SOURCE, u"Specify Destination");
}

void CAgreementRuleDlg::ApplySpecifyDestination()
{
    const int P = SelectedPosition;
    if (P < 0 || P >= PositionCount())
        return;
    const ConstituentPosition& p = InputPositions.At(P);
    if (p.SourceWord.Left(1) == u"*") {
        AfxMessageBox(u"You can't copy a feature to a constituent that is not present.  Please select another "
                      u"destination.");
        return;
    }
    // The source may be of another category, but the destination has to be of the rule's own.
    if (CategoryFromLabel(p.Features) != SyntacticCategory) {
        AfxMessageBox(u"The destination constituent must be from the current syntactic category.  The constituent "
                      u"that you selected for the destination is not from the current syntactic category so please "
                      u"select another constituent as the destination.");
        return;
    }
    DestinationPosition = P;
    // The next click while the button is armed picks a source again, which drops this destination.
    PendingCommand = SpecifySourceCommand;
    SetDlgItemText(IDC_FC_SPECIFY_SOURCE, u"Specify Source");
    if (CurrentStructure == 0)
        EnableFeatureControls(TRUE);
}
