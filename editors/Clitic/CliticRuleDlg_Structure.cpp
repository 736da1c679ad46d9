// The clitic rule editor's structures: the upper grid of the clitic's host
// (its clause's and phrase's conditions) and the optional structure with
// its buttons, clicks and tips.
#include "editors/Clitic/CliticRuleDlg.h"

#include "document/QM1Doc.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/Frame/PositionCommands.h"
#include "editors/Frame/WordPickerCommands.h"

namespace {

// ReleaseStructureButtons hands this list to SetStructureButtons, so a new button that arms a
// structure command has to be listed here as well.
const int StructureButtons[] = {IDC_CL_SUBORDINATE_CLAUSE, IDC_CL_NP, IDC_CL_VP, IDC_CL_ADJP, IDC_CL_ADVP,
    IDC_CL_FEATURES, IDC_CL_INSERT_WORD, IDC_CL_ADD_WORD, IDC_CL_NOT_PRESENT, IDC_CL_DELETE};

// ApplyCommandAtPosition tests the bracket range first and this value afterwards in its switch, so
// it must stay outside FirstBracketCommand to LastBracketCommand and differ from the other command
// numbers.
constexpr int DeleteCommand = 15;

}  // namespace

void CCliticRuleDlg::OnDrawCellGrid1325(short part, long row, long column, long* handled)
{
    LowerDisplay.DrawCell(part, row, column, handled);
}

void CCliticRuleDlg::OnDrawCellGrid1326(short part, long row, long column, long* handled)
{
    UpperDisplay.DrawCell(part, row, column, handled);
}

// HoverPosition and HoverLeftHalf go to TrackPointer here and are read by OnClickGrid1325, which
// ignores its own arguments. A click therefore acts on the hovered position, not on coordinates of
// its own.
void CCliticRuleDlg::OnMouseMoveGrid1325(short, short, long x, long y)
{
    const StructureGridDisplay::Hover hover =
        LowerDisplay.TrackPointer(x, y, StructureTipWindow, HoverPosition, HoverLeftHalf);
    if (!hover.KeepTip && hover.Position >= 0 && hover.Position < PositionCount() && Document)
        StructureTipWindow.ShowPositionTip(*Document, InputPositions.At(hover.Position), hover, DatabaseName, false);
}

void CCliticRuleDlg::OnMouseMoveGrid1326(short, short, long x, long y)
{
    const StructureGridDisplay::Hover hover = UpperDisplay.MouseMove(x, y, StructureTipWindow.TipShown == 1);
    if (hover.KeepTip)
        return;
    StructureTipWindow.HideTip();
    // The upper grid has two positions, 0 for the clause and 1 for the phrase; anything else gets
    // no tip.
    if (hover.Position < 0 || hover.Position > 1 || !Document)
        return;
    const CString features = OutputPositions.At(hover.Position).Features;
    if (features.IsEmpty())
        return;
    // The clause is described under category 105, the phrase under the rule's own category. Mid(2)
    // drops the prefix that OnClickGrid1326 writes: "c-AB" is described as "AB".
    const int category = hover.Position == 0 ? 105 : SyntacticCategory;
    StructureTipWindow.ShowFeatureTip(Document->DescribeFeatureCodes(category, features.Mid(2), DatabaseName),
        hover.CellLeft, true);
}

void CCliticRuleDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    StructureTipWindow.HideTip();
    CDialog::OnMouseMove(nFlags, point);
}

// ---- The host clause and phrase ---------------------------------------------------

void CCliticRuleDlg::OnClickGrid1326(short, long, long column, long, long*)
{
    if (column != 0 && column != 1)
        return;
    // With a category of 105 or above the phrase column can't be edited, while the clause column
    // still opens its picker.
    if (column == 1 && SyntacticCategory >= 105)
        return;
    StructureTipWindow.HideTip();
    // Features is laid out as "^phrase^clause". In "^AB^CD" the last caret is at 3, so the clause
    // is "CD"; without a caret the whole text is the clause.
    const int caret = Features.ReverseFind(u'^');
    const CString clause = caret < 0 ? Features : Features.Mid(caret + 1);
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.OfferSourceNotAvailable = TRUE;
    picker.ShowFeatureSet = TRUE;
    if (column == 1) {
        // The phrase lies between the first two carets: "^AB^CD" gives first 0 and second 3, so
        // Mid(1, 2) yields "AB". If the second caret is absent, the phrase runs to the end of the
        // text.
        const int first = Features.Find(u'^');
        const int second = first < 0 ? -1 : Features.Find(u'^', first + 1);
        const CString phrase = first < 0 ? CString() : Features.Mid(first + 1, (second < 0 ? Features.GetLength() : second) - first - 1);
        picker.Category = SyntacticCategory;
        picker.Mode = 5;
        picker.FeatureText = u"^" + phrase + u"^";
        if (picker.DoModal() != IDOK)
            return;
        const CString R = picker.FeatureText;
        // The picker's text is expected back with both carets around it, so the clause can follow
        // directly: "^XY^" and "CD" become "^XY^CD".
        Features = R + clause;
        // The grid shows the phrase without its carets: "^XY^" has length 4, so Mid(1, 2) gives
        // "XY". The max keeps the count from going negative when the text is shorter than two
        // characters.
        OutputPositions.At(1).Features = PhraseLetter + u"-" + R.Mid(1, std::max(0, R.GetLength() - 2));
    } else {
        picker.Category = 105;
        picker.Mode = 6;
        picker.FeatureText = u"^^" + clause;
        if (picker.DoModal() != IDOK)
            return;
        const CString R = picker.FeatureText.Mid(2);
        OutputPositions.At(0).Features = u"c-" + R;
        // The phrase and both its carets are carried over unchanged; where Features had no caret,
        // "^^" stands for an empty phrase.
        Features = (caret < 0 ? CString(u"^^") : Features.Left(caret + 1)) + R;
    }
    RefreshOutputGrid();
}

// ---- The optional structure --------------------------------------------------------

void CCliticRuleDlg::ReleaseStructureButtons()
{
    SetStructureButtons({std::begin(StructureButtons), std::end(StructureButtons)});
    ReleaseArmedButton();
    // With 0 here, the next click in the lower grid selects a position and applies nothing.
    PendingCommand = 0;
    SelectedPosition = -1;
    ClearInputMarks();
    RefreshInputGrid();
}

// The number is what ApplyCommandAtPosition later matches, against the bracket range or in its
// switch. PendingCommand is the one slot all these handlers share, so a single command is armed at
// a time.
void CCliticRuleDlg::OnSubordinateClause() { ArmStructureCommand(IDC_CL_SUBORDINATE_CLAUSE, PendingCommand, 1); }
void CCliticRuleDlg::OnNP() { ArmStructureCommand(IDC_CL_NP, PendingCommand, 3); }
void CCliticRuleDlg::OnVP() { ArmStructureCommand(IDC_CL_VP, PendingCommand, 5); }
void CCliticRuleDlg::OnAdjP() { ArmStructureCommand(IDC_CL_ADJP, PendingCommand, 7); }
void CCliticRuleDlg::OnAdvP() { ArmStructureCommand(IDC_CL_ADVP, PendingCommand, 9); }
void CCliticRuleDlg::OnFeatures() { ArmStructureCommand(IDC_CL_FEATURES, PendingCommand, FeaturesCommand); }
// Both take their words from the word picker: without it they arm nothing.
void CCliticRuleDlg::OnInsertWord() { ArmWordCommand(IDC_CL_INSERT_WORD, PendingCommand, InsertWordCommand); }
void CCliticRuleDlg::OnAddWord() { ArmWordCommand(IDC_CL_ADD_WORD, PendingCommand, AddWordCommand); }
void CCliticRuleDlg::OnNotPresent() { ArmStructureCommand(IDC_CL_NOT_PRESENT, PendingCommand, NotPresentCommand); }
void CCliticRuleDlg::OnDelete() { ArmStructureCommand(IDC_CL_DELETE, PendingCommand, DeleteCommand); }

void CCliticRuleDlg::OnClickGrid1325(short, long, long, long, long*)
{
    StructureTipWindow.HideTip();
    if (SelectedPosition >= 0 && SelectedPosition < InputPositions.Capacity())
        InputPositions.Mark(SelectedPosition) = 0;
    // For a command that inserts, the right half of a position means the place after it: pointing
    // at the right half of position 2 selects 3.
    if (HoverPosition >= 0 && !HoverLeftHalf && InsertsAfterOnRightHalf(PendingCommand))
        ++HoverPosition;
    SelectedPosition = HoverPosition;
    if (SelectedPosition >= 0 && SelectedPosition < InputPositions.Capacity())
        InputPositions.Mark(SelectedPosition) = 1;
    // The new selection is drawn before the command runs, because a command may open a dialog; the
    // second refresh then shows its result.
    RefreshInputGrid();
    if (PendingCommand > 0) {
        ApplyCommandAtPosition();
        RefreshInputGrid();
    }
}

void CCliticRuleDlg::ApplyCommandAtPosition()
{
    const int P = SelectedPosition;
    if (P < 0)
        return;
    if (PendingCommand >= FirstBracketCommand && PendingCommand <= LastBracketCommand) {
        const CString refusal = ApplyBracketCommand(InputPositions, PendingCommand, P, nullptr, nullptr);
        // The returned text is the reason for a refusal; empty means the brackets were applied.
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return;
        }
    } else {
        switch (PendingCommand) {
        // A refused position leaves the structure, its marks and the Show
        // Structure picture as they were.
        case FeaturesCommand:
            if (!ApplyFeatures())
                return;
            break;
        case InsertWordCommand: ApplyInsertWord(); break;
        case AddWordCommand:
            if (!ApplyAddWord())
                return;
            break;
        case NotPresentCommand: ToggleNotPresent(InputPositions, P); break;
        // DeleteInputPosition does its own marking, flag and refresh, so the shared steps below
        // are skipped.
        case DeleteCommand: DeleteInputPosition(); return;
        default: return;
        }
    }
    // The command may have changed the positions under the marks, so they are all cleared and the
    // selected one is marked again.
    ClearInputMarks();
    if (SelectedPosition >= 0 && SelectedPosition < InputPositions.Capacity())
        InputPositions.Mark(SelectedPosition) = 1;
    if (!HasOptionalStructure) {
        HasOptionalStructure = 1;
        UpdateShowStructureBitmap();
    }
}

bool CCliticRuleDlg::ApplyFeatures()
{
    const int P = SelectedPosition;
    // Marks are bounded by Capacity, but features need an occupied position, hence the stricter
    // test against PositionCount.
    if (P >= PositionCount())
        return false;
    const CString F = InputPositions.At(P).Features;
    if (F.IsEmpty()) {
        RefuseArmedClick(NoFeaturesHere);
        return false;
    }
    const int K = CategoryFromLabel(F);
    CWordFeaturesDlg picker(this);
    picker.Category = K;
    // The picker works without the two-character prefix. It is cut off here and put back with
    // F.Left(2) after OK, so the position keeps its label.
    picker.FeatureText = F.Mid(2);
    picker.Document = Document;
    picker.ShowFeatureSet = TRUE;
    picker.Mode = FeatureSettingPickerMode(K);
    if (picker.DoModal() == IDOK)
        InputPositions.At(P).Features = F.Left(2) + FeaturesKeptFromPicker(picker.FeatureText, K);
    // The result says whether the position could take features, not whether they changed: a
    // cancelled picker also returns true.
    return true;
}

void CCliticRuleDlg::ApplyInsertWord()
{
    CString refusal;
    if (InsertPickedWord(Document, this, 1, InputPositions, SelectedPosition, nullptr, nullptr, nullptr, refusal) &&
        !refusal.IsEmpty())
        AfxMessageBox(refusal);
}

bool CCliticRuleDlg::ApplyAddWord()
{
    return AddWordAt(*this, StructureTipWindow, InputPositions, SelectedPosition);
}

void CCliticRuleDlg::DeleteInputPosition()
{
    // Deleting runs with no command armed or with Delete itself armed; under another armed command
    // it does nothing.
    if (PendingCommand != 0 && PendingCommand != DeleteCommand)
        return;
    const int P = SelectedPosition;
    const CString refusal = DeletePosition(InputPositions, P, true, nullptr, nullptr);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal);
        return;
    }
    ClearInputMarks();
    // The position may no longer exist after the deletion: if 3 positions remain and P is 3,
    // nothing is marked.
    if (P >= 0 && P < PositionCount())
        InputPositions.Mark(P) = 1;
    if (!HasOptionalStructure) {
        HasOptionalStructure = 1;
        UpdateShowStructureBitmap();
    }
    RefreshInputGrid();
}
