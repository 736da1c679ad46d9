// The structure grid: one constituent per column, drawn by the editor; the
// eleven structure buttons set the operation that the next click applies.
#include "editors/AffixHopping/LexicalFormSelectionRuleDlg.h"

#include "document/QM1Doc.h"
#include "editors/AffixHopping/StructureGridDrawing.h"
#include "editors/AffixHopping/StructureGridPickers.h"

namespace {

// Shows the current structure as one row of constituents and turns clicks on it into changes of
// Constituents. A structure button changes nothing by itself: it sets OperationMode, and the next
// click in the grid selects a place, marks it and calls ApplyOperation. Mouse moves prepare that
// click, since they record the constituent under the pointer and the half of the cell it is in.
// The mode stays set after a click, so the same operation can be repeated until ResetOperationMode
// ends it. After a change, Redisplay measures the columns again and repaints.
const int LexicalFormSelectionButtons[] = {IDC_AH_SUBORDINATE_CLAUSE, IDC_AH_NOUN_PHRASE, IDC_AH_VERB_PHRASE,
    IDC_AH_ADJECTIVE_PHRASE, IDC_AH_ADVERB_PHRASE, IDC_AH_FEATURES, IDC_AH_INSERT_WORD, IDC_AH_ADD_WORD,
    IDC_AH_NOT_PRESENT, IDC_AH_DELETE, IDC_AH_OPTIONAL};

// Only meant for the IDs in the list above: any other ID would also come out as ModeOptional.
int LexicalFormSelectionModeOfButton(UINT id)
{
    switch (id) {
    case IDC_AH_SUBORDINATE_CLAUSE: return ModeSubordinateClause;
    case IDC_AH_NOUN_PHRASE: return ModeNounPhrase;
    case IDC_AH_VERB_PHRASE: return ModeVerbPhrase;
    case IDC_AH_ADJECTIVE_PHRASE: return ModeAdjectivePhrase;
    case IDC_AH_ADVERB_PHRASE: return ModeAdverbPhrase;
    case IDC_AH_FEATURES: return ModeFeatures;
    case IDC_AH_INSERT_WORD: return ModeInsertWord;
    case IDC_AH_ADD_WORD: return ModeAddWord;
    case IDC_AH_NOT_PRESENT: return ModeNotPresent;
    case IDC_AH_DELETE: return ModeDelete;
    default: return ModeOptional;
    }
}

}  // namespace

// Gives the word drawn in a constituent's cell. For categories 1 to 8 it is the stem of the first
// target word; for other labels it is whatever text follows the "~!~" tag.
CString CLexicalFormSelectionRuleDlg::WordText(const ConstituentPosition& position) const
{
    const int category = CategoryFromLabel(position.Features);
    if (category >= 1 && category <= 8) {
        if (!Document || position.TargetWords.IsEmpty())
            return CString();
        const int comma = position.TargetWords.Find(u',');
        // Of several target words only the first is shown: "12,7,30" looks up 12.
        const CString first = comma < 0 ? position.TargetWords : position.TargetWords.Left(comma);
        CString text = Document->GetTargetStemByID(category, first);
        const int bracket = text.Find(u'[');
        // The stem is cut at its first square bracket, so "run[2]" is shown as "run".
        return bracket < 0 ? text : text.Left(bracket);
    }
    const int tagged = position.Features.Find(u"~!~");
    // The tag needs a label before it, so one at position 0 does not count. In "ab~!~cd" it is
    // found at 2, and the text from 5 on, "cd", is returned.
    return tagged > 0 ? position.Features.Mid(tagged + 3) : CString();
}

// Clears only the highlighting; SelectedConstituent keeps its value.
void CLexicalFormSelectionRuleDlg::ClearSelectionFlags() { Constituents.ClearMarks(); }

// Runs when another button is pressed and after paging, so that neither a selection nor an opened
// bracket is carried over into the next operation.
void CLexicalFormSelectionRuleDlg::ResetOperationMode()
{
    SetStructureButtons({std::begin(LexicalFormSelectionButtons), std::end(LexicalFormSelectionButtons)});
    ReleaseArmedButton();
    OperationMode = ModeNone;
    OpenedBracketAt = -1;
    SelectedConstituent = -1;
    ClearSelectionFlags();
    Redisplay();
}

void CLexicalFormSelectionRuleDlg::Redisplay()
{
    if (!StructureGrid.GetSafeHwnd())
        return;
    // Comes before the repaint because a change to Constituents can alter both the number of
    // columns and their widths.
    SetColumnWidths();
    StructureGrid.Invalidate();
    // Paints at once, so the selection is already visible when a picker or message box opens next.
    StructureGrid.UpdateWindow();
}

void CLexicalFormSelectionRuleDlg::SetColumnWidths()
{
    CDataGrid* grid = StructureGrid.GetGrid();
    if (!grid)
        return;
    StructureGrid.SetAutoRedraw(FALSE);
    // The columns must exist before the loop can give them widths.
    grid->SetColumnCount(Constituents.Count());
    CDC* dc = StructureGrid.GetDC();
    CFont arial, target;
    MakeGridFonts(dc, arial, target);
    // Measured with the same fonts and word text that OnStructureGridDrawCell draws with, so the
    // widths fit what is drawn.
    for (int i = 0; i < Constituents.Count(); ++i)
        grid->SetColumnWidth(i, static_cast<float>(StructureColumnWidth(
                                    dc, arial, target, Constituents.At(i), WordText(Constituents.At(i)), CString())));
    if (dc)
        StructureGrid.ReleaseDC(dc);
    StructureGrid.SetAutoRedraw(TRUE);
}

void CLexicalFormSelectionRuleDlg::MakeGridFonts(CDC* dc, CFont& arial, CFont& target) const
{
    arial.CreatePointFont(100, u"Arial", dc);
    // CreatePointFont counts in tenths of a point: a size of 12 is passed as 120, and without a
    // document 100 gives 10 points.
    target.CreatePointFont(Document ? Document->GetTargetFontSize(FALSE, DatabaseName) * 10 : 100,
        TargetFontName.IsEmpty() ? CString(u"Arial") : TargetFontName, dc);
}

void CLexicalFormSelectionRuleDlg::OnStructureGridDrawCell(short part, long row, long column, long* handled)
{
    // Set before any check, so the cell is reported as handled even where nothing is drawn.
    if (handled)
        *handled = 1;
    if (row != 0 || column < 0 || column >= Constituents.Count())
        return;
    float l = 0, t = 0, r = 0, b = 0;
    StructureGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    CDC* dc = StructureGrid.GetDC();
    if (!dc)
        return;
    CFont arial, target;
    MakeGridFonts(dc, arial, target);
    const ConstituentPosition& p = Constituents.At(static_cast<int>(column));
    // Worked out over all constituents for each cell drawn, although only this column's value is
    // used.
    const std::vector<int> nesting = StructureBracketNesting(Constituents);
    StructureCellLayout layout;
    layout.inner = column < static_cast<long>(nesting.size()) ? nesting[static_cast<size_t>(column)] : 0;
    DrawStructureCell(*dc, CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)),
        arial, target, p, WordText(p), Constituents.Mark(static_cast<int>(column)) == 1, CString(), layout);
    StructureGrid.ReleaseDC(dc);
}

void CLexicalFormSelectionRuleDlg::OnStructureGridMouseMove(short, short, long x, long y)
{
    // Measured against the cell kept from an earlier move, which saves the search through the
    // columns while the pointer stays in it.
    const bool inside = x >= HoveredCell.left && x <= HoveredCell.right && y >= HoveredCell.top &&
        y <= HoveredCell.bottom;
    // The top 8 pixels never match the kept band, so the tip is found anew there.
    const long below = y - HoveredCell.top;
    const int band = below < 8 ? 3 : below < 40 ? 1 : 2;
    // Kept current even when the tip stays as it is, because the next click reads it. In a cell
    // from 100 to 160 the middle is 130: x = 130 is still the left half, 131 the right.
    if (inside)
        PointerInLeftHalf = x > HoveredCell.left + (HoveredCell.right - HoveredCell.left) / 2 ? 0 : 1;
    // Leaves the tip standing while the pointer moves within one band, instead of hiding and
    // showing it at each move.
    if (Tip.Shown() && inside && band == HoveredBand)
        return;
    Tip.Hide();
    HoveredConstituent = -1;
    for (int i = 0; i < Constituents.Count(); ++i) {
        float l = 0, t = 0, r = 0, b = 0;
        if (!StructureGrid.GetCells().GetItem(0, i).GetRect(2, &l, &t, &r, &b))
            continue;
        // Both edges belong to the cell; where two cells share an edge, the one further left is
        // taken.
        if (x >= l && x <= r && y >= t && y <= b) {
            HoveredConstituent = i;
            HoveredCell = CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
            break;
        }
    }
    if (HoveredConstituent < 0 || !Document)
        return;
    // The upper 40 pixels explain the features and the rest the target words, so the band decides
    // which tip is shown.
    HoveredBand = y - HoveredCell.top < 40 ? 1 : 2;
    PointerInLeftHalf = x > HoveredCell.left + (HoveredCell.right - HoveredCell.left) / 2 ? 0 : 1;
    const ConstituentPosition& p = Constituents.At(HoveredConstituent);
    const int category = CategoryFromLabel(p.Features);
    if (p.Features.IsEmpty() || category == 0)
        return;
    if (HoveredBand == 1) {
        Tip.ShowTip(Document->DescribeFeatureCodes(category, p.Features.Mid(2), DatabaseName), HoveredCell.left,
            160, 500);
    } else if (category <= 8 && !p.TargetWords.IsEmpty()) {
        Tip.ShowTargetWordsTip(DescribeTargetWords(*Document, category, p.TargetWords, 0), TargetFontName,
            HoveredCell.left, 240);
    }
}

// The grid is a window of its own, so a move that arrives here means the pointer is over the
// dialog itself and the grid's tip has to go.
void CLexicalFormSelectionRuleDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    Tip.Hide();
    RuleEditorFrame::OnMouseMove(nFlags, point);
}

void CLexicalFormSelectionRuleDlg::OnStructureGridClick(short, long row, long column, long, long*)
{
    Tip.Hide();
    // The click's own cell where no mouse move went before it.
    int at = HoveredConstituent;
    if (at < 0 && row >= 0 && column >= 0 && column < Constituents.Count())
        at = static_cast<int>(column);
    // Tested against the capacity and not the count, because the selection may be the place after
    // the last constituent.
    if (SelectedConstituent >= 0 && SelectedConstituent < Constituents.Capacity())
        Constituents.Mark(SelectedConstituent) = 0;
    if (at < 0) {
        SelectedConstituent = -1;
        Redisplay();
        return;
    }
    // These operations put something between constituents, so the half that was clicked matters;
    // the others act on the constituent itself.
    const bool placing = (OperationMode >= 1 && OperationMode <= 10) || OperationMode == ModeInsertWord;
    if (placing && !PointerInLeftHalf) {
        // The right half of a cell chooses the place after it; a second
        // click without a move goes one place further.
        at = std::min(at + 1, Constituents.Count());
        // Kept so that a second click starts from here. With five constituents, the right half of
        // column 4 gives 5, the place after the last, and further clicks stay there.
        HoveredConstituent = at;
    }
    SelectedConstituent = at;
    if (at < Constituents.Capacity())
        Constituents.Mark(at) = 1;
    Redisplay();
    // The selection was already repainted, so it can be seen while the operation shows a picker or
    // a refusal.
    if (OperationMode > 0) {
        ApplyOperation();
        Redisplay();
    }
}

void CLexicalFormSelectionRuleDlg::OnStructureGridKeyDown(short* keyCode, short)
{
    // The Delete key deletes while no button is down or while Delete is.
    if (keyCode && *keyCode == 46 && (OperationMode == ModeNone || OperationMode == ModeDelete)) {
        // The same deletion as a click in Delete mode, with the same refusals; a refused one
        // leaves the marks as they are.
        const CString refusal = DeleteConstituent(Constituents, SelectedConstituent);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return;
        }
        // SelectedConstituent itself does not move: when 2 is deleted, the former 3 now stands at
        // 2. After deleting the last constituent nothing is marked.
        ClearSelectionFlags();
        // What followed the deleted constituent stands selected in its place.
        if (SelectedConstituent < Constituents.Count())
            Constituents.Mark(SelectedConstituent) = 1;
        Redisplay();
    }
}

void CLexicalFormSelectionRuleDlg::OnStructureButton(UINT id)
{
    // Has to come first, since it releases the armed button and sets the mode back to ModeNone. It
    // also drops the selection, so the operation waits for a new click.
    ResetOperationMode();
    ArmStructureButton(static_cast<int>(id));
    OperationMode = LexicalFormSelectionModeOfButton(id);
}

// Applies the current mode at the place the click selected. That place can be one past the last
// constituent, so the operations that need an existing constituent test it against the count.
void CLexicalFormSelectionRuleDlg::ApplyOperation()
{
    const int s = SelectedConstituent;
    if (s < 0)
        return;
    // Clears every mark first, because an operation can shift constituents.
    auto selectOnly = [&](int at) {
        ClearSelectionFlags();
        if (at >= 0 && at < Constituents.Capacity())
            Constituents.Mark(at) = 1;
    };
    if (OperationMode >= 1 && OperationMode <= 10) {
        // OpenedBracketAt is -1 when the button has just been pressed, as ResetOperationMode
        // leaves it.
        const CString refusal = PlaceBracket(Constituents, s, OperationMode, OpenedBracketAt);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return;
        }
        selectOnly(s);
        return;
    }
    switch (OperationMode) {
    case ModeNotPresent:
        ToggleConstituentMark(Constituents, s, u'*');
        break;
    case ModeOptional:
        ToggleConstituentMark(Constituents, s, u'&');
        break;
    case ModeDelete: {
        const CString refusal = DeleteConstituent(Constituents, s);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return;
        }
        break;
    }
    case ModeFeatures:
        // The picker is given the label's own Features; when it reports false, the marks stay as
        // the click set them.
        if (s >= Constituents.Count() || !PickLabelFeatures(this, Document, Constituents.At(s).Features))
            return;
        break;
    case ModeAddWord:
        if (s >= Constituents.Count() || !Document || !AddPickedWord(this, *Document, Constituents.At(s)))
            return;
        break;
    case ModeInsertWord: {
        if (!Document)
            return;
        int inserted = 0;
        const CString refusal = InsertPickedWord(this, *Document, Constituents, s, inserted);
        // The refusal and the number inserted are looked at separately: a message may be shown and
        // the selection still renewed if words went in.
        if (!refusal.IsEmpty())
            AfxMessageBox(refusal);
        if (inserted == 0)
            return;
        break;
    }
    default:
        return;
    }
    // Reached only when the operation was neither refused nor given up.
    selectOnly(s);
}
