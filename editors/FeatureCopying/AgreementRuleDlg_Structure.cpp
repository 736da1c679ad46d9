// The feature copying rule editor's structures: the grids, the structure
// buttons and clicks, the input and output sides and whole structures.
#include "editors/FeatureCopying/AgreementRuleDlg.h"

#include "document/QM1Doc.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/Frame/PositionCommands.h"
#include "editors/Frame/WordPickerCommands.h"

namespace {

// Edits the structure on screen, as positions shown in two grids, and converts it to and from the
// texts in the rule's lists. A button only arms a command in PendingCommand; moving the mouse over
// a grid sets HoverPosition, and a click makes that the SelectedPosition and applies the armed
// command there. The input side leads: while the output side is being edited, brackets, inserted
// words and deletions are repeated at the same index in OutputPositions, because one count serves
// both. Whatever replaces the structure on screen must store it first if it is to be kept.
const int StructureButtons[] = {IDC_FC_SUBORDINATE_CLAUSE, IDC_FC_NP, IDC_FC_VP, IDC_FC_ADJP, IDC_FC_ADVP,
    IDC_FC_FEATURES, IDC_FC_INSERT_WORD, IDC_FC_DELETE, IDC_FC_ADD_WORD, IDC_FC_NOT_PRESENT, IDC_FC_SPECIFY_SOURCE};

}  // namespace

// ---- Grids ---------------------------------------------------------------------

void CAgreementRuleDlg::RefreshInputGrid()
{
    SetInputColumnWidths();
    InputDisplay.Redraw();
}

void CAgreementRuleDlg::RefreshOutputGrid()
{
    SetOutputColumnWidths();
    OutputDisplay.Redraw();
}

void CAgreementRuleDlg::SetInputPositionMark(int position, int value)
{
    // The bound is the capacity, not the count, and -1 is ignored, so callers can pass
    // SelectedPosition without checking it.
    if (position >= 0 && position < InputPositions.Capacity())
        InputPositions.Mark(position) = value;
}

void CAgreementRuleDlg::SetOutputPositionMark(int position, int value)
{
    if (position >= 0 && position < OutputPositions.Capacity())
        OutputPositions.Mark(position) = value;
}

void CAgreementRuleDlg::OnDrawCellGrid1325(short part, long row, long column, long* handled)
{
    InputDisplay.DrawCell(part, row, column, handled);
}

void CAgreementRuleDlg::OnDrawCellGrid1326(short part, long row, long column, long* handled)
{
    OutputDisplay.DrawCell(part, row, column, handled);
}

void CAgreementRuleDlg::OnMouseMoveGrid1325(short, short, long x, long y)
{
    // TrackPointer keeps HoverPosition and HoverLeftHalf up to date. The click handlers rely on
    // them and ignore the row and column they are given.
    const StructureGridDisplay::Hover hover =
        InputDisplay.TrackPointer(x, y, StructureTipWindow, HoverPosition, HoverLeftHalf);
    if (!hover.KeepTip)
        ShowTipFor(hover, false);
}

void CAgreementRuleDlg::OnMouseMoveGrid1326(short, short, long x, long y)
{
    const StructureGridDisplay::Hover hover =
        OutputDisplay.TrackPointer(x, y, StructureTipWindow, HoverPosition, HoverLeftHalf);
    if (!hover.KeepTip)
        ShowTipFor(hover, true);
}

void CAgreementRuleDlg::ShowTipFor(const StructureGridDisplay::Hover& hover, bool output)
{
    const int p = hover.Position;
    if (p < 0 || p >= PositionCount())
        return;
    if (hover.InBand == StructureGridDisplay::Band::Arrow) {
        // The tip appears along the whole arrow, whichever way it points: with source 6 and
        // destination 2 it shows over positions 2 to 6, both ends included.
        if (SourcePosition >= 0 && DestinationPosition >= 0 && p >= std::min(SourcePosition, DestinationPosition) &&
            p <= std::max(SourcePosition, DestinationPosition))
            StructureTipWindow.ShowCopiedFeaturesTip(FeaturesToCopyTipText(Lists.CopiedFeatureList), hover.CellLeft);
        return;
    }
    if (Document)
        StructureTipWindow.ShowPositionTip(*Document, (output ? OutputPositions : InputPositions).At(p), hover,
            DatabaseName, output);
}

void CAgreementRuleDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    StructureTipWindow.HideTip();
    // The pointer is on the dialog itself, so no position is under it; a click that finds -1
    // selects nothing.
    HoverPosition = -1;
    CDialog::OnMouseMove(nFlags, point);
}

// ---- Structure texts -------------------------------------------------------------

void CAgreementRuleDlg::StoreInputStructure()
{
    // The source and destination go into the text for a Feature Copying rule only; StructuresShown
    // compares against the same form.
    Lists.InputStructureTexts[static_cast<std::size_t>(CurrentStructure)] =
        WriteFeatureCopyingStructureText(InputPositions, SourcePosition, DestinationPosition, TypeOfRule == 0);
}

void CAgreementRuleDlg::StoreOutputStructure()
{
    // The output must have as many positions as the input before it is written, as PositionCount()
    // reads the input alone.
    OutputPositions.SetCount(PositionCount());
    Lists.OutputStructureTexts[static_cast<std::size_t>(CurrentStructure)] =
        WriteFeatureCopyingStructureText(OutputPositions, -1, -1, false);
}

void CAgreementRuleDlg::LoadInputStructure()
{
    const CString& text = Lists.InputStructureTexts[static_cast<std::size_t>(CurrentStructure)];
    // A structure stored empty would leave no clause to click on: it starts
    // as a new one, "{" and "}".
    if (text.IsEmpty()) {
        InitInputStructure();
    } else if (!ReadFeatureCopyingStructureText(text, InputPositions, SourcePosition, DestinationPosition)) {
        // A failed read still leaves the positions that fit, so the structure is shown cut short
        // after the message.
        AfxMessageBox(u"This structure holds more constituents than the editor can show (50).  Only the first 50 "
                      u"are shown.");
    }
    // A source or destination can lie past the positions that were read: with 50 shown, a source
    // at 55 becomes -1, so nothing indexes beyond the count.
    if (SourcePosition >= PositionCount())
        SourcePosition = -1;
    if (DestinationPosition >= PositionCount())
        DestinationPosition = -1;
    RefreshInputGrid();
}

void CAgreementRuleDlg::LoadOutputStructure()
{
    // The reader needs somewhere to put a source and destination. Passing the members here would
    // overwrite those just loaded with the input structure.
    int unusedSource = -1, unusedDestination = -1;
    // Nothing of the previous structure's output may remain when this one has no output text.
    OutputPositions.Clear();
    ReadFeatureCopyingStructureText(Lists.OutputStructureTexts[static_cast<std::size_t>(CurrentStructure)],
        OutputPositions, unusedSource, unusedDestination);
    RefreshOutputGrid();
}

void CAgreementRuleDlg::InitInputStructure()
{
    InitFeatureCopyingInput(InputPositions);
    // Both were indexes into the structure that has just been replaced.
    SourcePosition = DestinationPosition = -1;
}

void CAgreementRuleDlg::ClearOutputStructure() { OutputPositions.Clear(); }

// ---- Buttons ----------------------------------------------------------------------

void CAgreementRuleDlg::ReleaseStructureButtons()
{
    SetStructureButtons({std::begin(StructureButtons), std::end(StructureButtons)});
    ReleaseArmedButton();
    // ApplySpecifySource may have renamed this button to "Specify Destination". The label has to
    // go back along with PendingCommand, or it would promise a step that is no longer armed.
    SetDlgItemText(IDC_FC_SPECIFY_SOURCE, u"Specify Source");
    PendingCommand = 0;
}

// These handlers change no structure; the number they arm selects the branch in
// ApplyCommandAtPosition at the next click on the grid.
void CAgreementRuleDlg::OnSubordinateClause() { ArmStructureCommand(IDC_FC_SUBORDINATE_CLAUSE, PendingCommand, 1); }
void CAgreementRuleDlg::OnNP() { ArmStructureCommand(IDC_FC_NP, PendingCommand, 3); }
void CAgreementRuleDlg::OnVP() { ArmStructureCommand(IDC_FC_VP, PendingCommand, 5); }
void CAgreementRuleDlg::OnAdjP() { ArmStructureCommand(IDC_FC_ADJP, PendingCommand, 7); }
void CAgreementRuleDlg::OnAdvP() { ArmStructureCommand(IDC_FC_ADVP, PendingCommand, 9); }
void CAgreementRuleDlg::OnFeatures() { ArmStructureCommand(IDC_FC_FEATURES, PendingCommand, FeaturesCommand); }
// Both take their words from the word picker: without it they arm nothing.
void CAgreementRuleDlg::OnInsertWord() { ArmWordCommand(IDC_FC_INSERT_WORD, PendingCommand, InsertWordCommand); }
void CAgreementRuleDlg::OnAddWord() { ArmWordCommand(IDC_FC_ADD_WORD, PendingCommand, AddWordCommand); }
void CAgreementRuleDlg::OnNotPresent() { ArmStructureCommand(IDC_FC_NOT_PRESENT, PendingCommand, NotPresentCommand); }
void CAgreementRuleDlg::OnDelete() { ArmStructureCommand(IDC_FC_DELETE, PendingCommand, DeleteCommand); }
void CAgreementRuleDlg::OnSpecifySource()
{
    ArmStructureCommand(IDC_FC_SPECIFY_SOURCE, PendingCommand, SpecifySourceCommand);
}

// ---- Clicks -----------------------------------------------------------------------

void CAgreementRuleDlg::OnClickGrid1325(short, long, long, long, long*)
{
    StructureTipWindow.HideTip();
    ClearInputMarks();
    // For commands that insert, the right half of a cell means the place after it: the right half
    // of position 3 selects 4. On the last position this gives PositionCount(), one past the end,
    // so code that reads the selected position must check the range.
    if (HoverPosition >= 0 && !HoverLeftHalf && InsertsAfterOnRightHalf(PendingCommand))
        ++HoverPosition;
    SelectedPosition = HoverPosition;
    // The mark is drawn before the command runs, so the user sees the chosen position behind any
    // message or dialog the command opens. The second refresh shows the result.
    SetInputPositionMark(SelectedPosition, 2);
    RefreshInputGrid();
    if (PendingCommand > 0) {
        ApplyCommandAtPosition();
        RefreshInputGrid();
    }
}

void CAgreementRuleDlg::ApplyCommandAtPosition()
{
    const int P = SelectedPosition;
    if (P < 0)
        return;
    if (PendingCommand >= FirstBracketCommand && PendingCommand <= LastBracketCommand) {
        // ApplyBracketCommand takes the command by reference and may change PendingCommand, so the
        // number is kept to repeat the same command on the output.
        const int command = PendingCommand;
        const CString refusal = ApplyBracketCommand(InputPositions, PendingCommand, P, &SourcePosition,
            &DestinationPosition);
        // On a refusal the output is not touched either, which keeps the two sides alike.
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return;
        }
        // The output structure keeps the same positions as the input.
        if (StructureSide == 1) {
            int unused = command;
            // The output has no source or destination of its own, and those of the input were
            // already passed to the first call.
            ApplyBracketCommand(OutputPositions, unused, P, nullptr, nullptr);
            RefreshOutputGrid();
        }
        ClearInputMarks();
        return;
    }
    switch (PendingCommand) {
    case FeaturesCommand: ApplyFeaturesCommand(); break;
    case InsertWordCommand: ApplyInsertWord(); break;
    case AddWordCommand: ApplyAddWord(); break;
    case NotPresentCommand: ToggleNotPresent(InputPositions, P); break;
    case SpecifySourceCommand: ApplySpecifySource(); break;
    case SpecifyDestinationCommand: ApplySpecifyDestination(); break;
    case DeleteCommand: DeleteInputPosition(); break;
    default: break;
    }
}

void CAgreementRuleDlg::DeleteInputPosition()
{
    // Runs when Delete is armed or when no command is; any other armed command keeps its click
    // from deleting.
    if (PendingCommand != 0 && PendingCommand != DeleteCommand)
        return;
    const int P = SelectedPosition;
    // The source and destination are passed along because removing a position shifts the indexes
    // after it.
    const CString refusal = DeletePosition(InputPositions, P, false, &SourcePosition, &DestinationPosition);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal);
        return;
    }
    // Done only after the input accepted the deletion, and at the same index, so the two sides
    // keep matching.
    if (StructureSide == 1)
        DeleteOutputPosition(P);
    ClearInputMarks();
    RefreshInputGrid();
    // The selection stays at P, where the following position has moved up. When the last of six
    // goes, P is 5 and five remain, so 4 is selected.
    SelectedPosition = std::min(P, PositionCount() - 1);
    SetInputPositionMark(SelectedPosition, 2);
    RefreshInputGrid();
}

void CAgreementRuleDlg::DeleteOutputPosition(int position)
{
    OutputPositions.Remove(position);
    ClearOutputMarks();
    RefreshOutputGrid();
}

void CAgreementRuleDlg::ApplyFeaturesCommand()
{
    const int P = SelectedPosition;
    if (P >= PositionCount())
        return;
    const CString F = InputPositions.At(P).Features;
    if (F.IsEmpty()) {
        RefuseArmedClick(NoFeaturesHere);
        return;
    }
    const bool outputShown = TypeOfRule == 1 && StructureSide == 1;
    // The question is asked only when the output's features differ from the input's, since those
    // are the settings that would be overwritten below. Any answer but Yes leaves both sides as
    // they are.
    if (outputShown && OutputPositions.At(P).Features != F &&
        AfxMessageBox(u"Attention:  You have already set some of the features for this constituent to particular "
                      u"values in the output structure.   If you edit this constituent's features in the input "
                      u"structure, you'll need to reenter the new feature values in the output structure again.  Do "
                      u"you want to continue?",
            MB_YESNO) != IDYES)
        return;
    const int K = CategoryFromLabel(F);
    // Categories below 9 give level 0, 9 to 104 level 1 and the rest level 2. For a Feature
    // Copying rule, category 9 or 104 thus opens the picker in mode 20 and 105 in mode 21.
    const int level = K < 9 ? 0 : K <= 104 ? 1 : 2;
    static const int copyingModes[] = {19, 20, 21};
    CWordFeaturesDlg picker(this);
    picker.Category = K;
    // The first two characters are the label that gives the category. The picker gets the text
    // after them, and the label is put back in front of its result.
    picker.FeatureText = F.Mid(2);
    picker.Document = Document;
    picker.ShowFeatureSet = TRUE;
    picker.Mode = TypeOfRule == 0 ? copyingModes[level] : FeatureSettingPickerMode(K);
    if (picker.DoModal() != IDOK)
        return;
    // A Feature Setting rule keeps a filtered form of the picker's text, a Feature Copying rule
    // the whole of it.
    const CString kept = TypeOfRule == 1 ? FeaturesKeptFromPicker(picker.FeatureText, K) : picker.FeatureText;
    InputPositions.At(P).Features = F.Left(2) + kept;
    if (outputShown) {
        OutputPositions.At(P).Features = F.Left(2) + kept;
        RefreshOutputGrid();
    }
}

void CAgreementRuleDlg::ApplyInsertWord()
{
    // The output structure keeps the same positions as the input.
    auto mirror = [this](int at) {
        // Reads the position from the input, so it has to be called after the word has been
        // inserted there.
        if (StructureSide == 1)
            OutputPositions.Insert(at, InputPositions.At(at));
    };
    CString refusal;
    if (!InsertPickedWord(Document, this, NewWordPickerMode, InputPositions, SelectedPosition, &SourcePosition, &DestinationPosition,
            mirror, refusal))
        return;
    // A message can come back even when the call returns true, so it is shown without leaving and
    // the selection is still marked.
    if (!refusal.IsEmpty())
        AfxMessageBox(refusal);
    ClearInputMarks();
    if (SelectedPosition < PositionCount())
        SetInputPositionMark(SelectedPosition, 2);
}

void CAgreementRuleDlg::ApplyAddWord()
{
    AddWordAt(*this, StructureTipWindow, InputPositions, SelectedPosition);
}

// ---- Clicks on the output grid ---------------------------------------------------

void CAgreementRuleDlg::OnClickGrid1326(short, long, long, long, long*)
{
    StructureTipWindow.HideTip();
    ClearOutputMarks();
    // Unlike the input grid, the right half of a cell makes no difference, since nothing is
    // inserted here.
    SelectedPosition = HoverPosition;
    SetOutputPositionMark(SelectedPosition, 2);
    RefreshOutputGrid();
    if (SelectedPosition < 0 || SelectedPosition >= PositionCount())
        return;
    // The output structure follows the input: only its features are set here.
    if (PendingCommand != 0 && PendingCommand != FeaturesCommand) {
        RefuseArmedClick(u"Only the features of the output structure can be changed.  Please use Features here, or "
                         u"make this change in the input structure.");
        return;
    }
    // With no command armed, a click just selects the position.
    if (PendingCommand != FeaturesCommand)
        return;
    const CString L = OutputPositions.At(SelectedPosition).Features;
    if (L.IsEmpty()) {
        RefuseArmedClick(NoFeaturesHere);
        return;
    }
    const int K = CategoryFromLabel(L);
    CWordFeaturesDlg picker(this);
    picker.Category = K;
    picker.FeatureText = L.Mid(2);
    picker.Document = Document;
    picker.Mode = FeatureSettingPickerMode(K);
    if (picker.DoModal() != IDOK)
        return;
    OutputPositions.At(SelectedPosition).Features = L.Left(2) + FeaturesKeptFromPicker(picker.FeatureText, K);
    RefreshOutputGrid();
}

// ---- Input and output sides ------------------------------------------------------

void CAgreementRuleDlg::OnInputStructure()
{
    // StructureSide still holds the side from before the click, because the buttons are not read
    // until UpdateData(TRUE) below. That is why UpdateData(FALSE) after a No is enough to move the
    // choice back.
    if (StructureSide == 0)
        return;
    if (AfxMessageBox(u"Warning:  If you go back and edit the input structure, the features that you set in the "
                      u"output structure will be lost.  Do you want to edit the input structure?",
            MB_YESNO) != IDYES) {
        UpdateData(FALSE);
        return;
    }
    UpdateData(TRUE);
    // The set features are lost here; OnOutputStructure builds the output anew from the input.
    ClearOutputStructure();
    RefreshOutputGrid();
}

void CAgreementRuleDlg::OnOutputStructure()
{
    if (StructureSide == 1)
        return;
    if (!CanEnterOutputStructure()) {
        // The button clicked already shows the output side, so it is set back to the input side.
        StructureSide = 0;
        UpdateData(FALSE);
        return;
    }
    UpdateData(TRUE);
    ClearInputMarks();
    RefreshInputGrid();
    StoreInputStructure();
    ReleaseStructureButtons();
    SelectedPosition = -1;
    // The output starts as a copy of the input, in its text as well as its positions. A
    // constituent whose features are equal on both sides therefore has nothing set yet, which is
    // the test ApplyFeaturesCommand uses before it warns.
    Lists.OutputStructureTexts[static_cast<std::size_t>(CurrentStructure)] =
        Lists.InputStructureTexts[static_cast<std::size_t>(CurrentStructure)];
    ClearOutputStructure();
    for (int k = 0; k < PositionCount(); ++k)
        OutputPositions.Insert(k, InputPositions.At(k));
    RefreshOutputGrid();
}

BOOL CAgreementRuleDlg::CanEnterOutputStructure()
{
    const CString refusal = RefuseOutputStructure(InputPositions, SyntacticCategory);
    if (refusal.IsEmpty())
        return TRUE;
    AfxMessageBox(refusal);
    return FALSE;
}

// ---- Whole structures ------------------------------------------------------------

void CAgreementRuleDlg::OnInitializeStructure()
{
    // Only the structure on screen is reset; its stored text and its comment stay until the next
    // store.
    InitInputStructure();
    RefreshInputGrid();
}

void CAgreementRuleDlg::OnCopyStructure()
{
    if (AfxMessageBox(u"Are you sure you want to make a copy of this structure?", MB_YESNO) != IDYES)
        return;
    const std::size_t last = FeatureCopyingStructureLimit - 1;
    // The last slot must be free, because shifting the lists up by one drops whatever it holds.
    if (!Lists.OutputStructureTexts[last].IsEmpty() || !Lists.InputStructureTexts[last].IsEmpty()) {
        AfxMessageBox(u"This rule already has 99 structures.  Therefore you cannot copy this structure.");
        return;
    }
    // The copy is made from the lists, so edits still on screen must be stored before the shift.
    StoreInputStructure();
    StoreOutputStructure();
    CommentBox.GetText(CurrentComment, 1200);
    CommentFonts = EncodeRichEditFonts(CommentBox);
    const std::size_t current = static_cast<std::size_t>(CurrentStructure);
    Lists.StructureComments[current] = CurrentComment;
    Lists.StructureCommentFonts[current] = CommentFonts;
    // Runs from the end down so that no slot is overwritten before it has been moved. With A, B,
    // C, D and C current, the result is A, B, C, C, D. The four lists move together, as one index
    // stands for one structure in all of them.
    for (auto* list : {&Lists.InputStructureTexts, &Lists.OutputStructureTexts, &Lists.StructureComments,
             &Lists.StructureCommentFonts})
        for (std::size_t k = last; k > current; --k)
            (*list)[k] = (*list)[k - 1];
    // The copy is in the next slot, and the spin counts from 1: from slot 2, shown as 3, it goes
    // to 4, which MoveToStructure turns into slot 3.
    Spin(IDC_FC_STRUCTURE_SPIN)->SetPos(CurrentStructure + 2);
    MoveToStructure(CurrentStructure + 2);
}

void CAgreementRuleDlg::OnDeleteStructure()
{
    if (CurrentStructure == 0 && Lists.InputStructureTexts[1].IsEmpty()) {
        AfxMessageBox(u"This rule only has one structure, so you can't delete it.");
        return;
    }
    if (AfxMessageBox(u"Are you sure you want to delete this structure?", MB_YESNO) != IDYES)
        return;
    const std::size_t last = FeatureCopyingStructureLimit - 1;
    for (auto* list : {&Lists.InputStructureTexts, &Lists.OutputStructureTexts, &Lists.StructureComments,
             &Lists.StructureCommentFonts}) {
        // Runs upward so that each slot is read before it is overwritten, then the last one is
        // emptied. This closes the gap left by the deleted structure.
        for (std::size_t k = static_cast<std::size_t>(CurrentStructure); k < last; ++k)
            (*list)[k] = (*list)[k + 1];
        (*list)[last].Empty();
    }
    // The structure before the deleted one is shown next; after deleting the first, it is the
    // former second, now in slot 0.
    if (CurrentStructure > 0)
        --CurrentStructure;
    // The slot is loaded directly and not through MoveToStructure, which would first store the
    // deleted structure from the screen over another one.
    ShowStructureComment();
    LoadInputStructure();
    ClearInputMarks();
    LoadOutputStructure();
    ClearOutputMarks();
    // A structure with an output text opens on the output side, one without on the input side.
    StructureSide = Lists.OutputStructureTexts[static_cast<std::size_t>(CurrentStructure)].IsEmpty() ? 0 : 1;
    UpdateData(FALSE);
    Spin(IDC_FC_STRUCTURE_SPIN)->SetPos(CurrentStructure + 1);
    UpdateStructureNumber();
}
