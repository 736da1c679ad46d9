// Letter navigation of both grids and the mouse wheel.
#include "views/SourceAndTarget/SourceAndTargetView.h"

#include "document/QM1Doc.h"
#include "views/Lexicon/LetterJump.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"

namespace {

// The letters of a sorting sequence (" /|a/A|b/B|..."), each the text
// before a unit's "/", from `from` on.
std::vector<CString> SequenceLetters(const CString& sequence, int from)
{
    // In " /|a/A|b/B|" the first unit gives a blank, which is dropped, and the next two give "a"
    // and "b". Each round continues just after the bar that closes the unit.
    std::vector<CString> letters;
    int at = from;
    while (at < sequence.GetLength()) {
        const int slash = sequence.Find(u'/', at);
        if (slash < 0)
            break;
        const int bar = sequence.Find(u'|', slash);
        if (bar < 0)
            break;
        CString letter = sequence.Mid(at, slash - at);
        // A start found by searching for "|a/" points at the bar itself, so the first letter is
        // read as "|a" and loses its bar here.
        if (letter.Left(1) == u"|")
            letter = letter.Mid(1);
        if (!letter.IsEmpty() && letter != u" ")
            letters.push_back(letter);
        at = bar + 1;
    }
    return letters;
}

// The other forms of a letter: the unit's text after "/" ("A" for "a").
CString OtherForms(const CString& sequence, const CString& letter)
{
    // The bar and slash around the letter make sure that a whole unit is matched, not a letter
    // among another unit's forms. For "a" in " /|a/A|b/B|" the unit is at 2, its forms start at 2
    // + 1 + 2 = 5 and end before the bar at 6, giving "A".
    const int unit = sequence.Find(u"|" + letter + u"/");
    if (unit < 0)
        return CString();
    const int start = unit + letter.GetLength() + 2;
    const int bar = sequence.Find(u'|', start);
    return bar < 0 ? sequence.Mid(start) : sequence.Mid(start, bar - start);
}

}  // namespace

CString CSourceAndTargetView::SortingSequence(BOOL target)
{
    CString sequence, ignored;
    int fontType = 0;
    Document->GetSortingSequence(sequence, ignored, fontType, target);
    return sequence;
}

void CSourceAndTargetView::FillAlphabetCombo()
{
    SourceLetterCombo.ResetContent();
    const CString sequence = SortingSequence(FALSE);
    // The list starts at "0" in category 3 and at "a" elsewhere, leaving out the units before it.
    // If that unit is missing, Find returns -1 and the whole sequence is listed.
    const int from = sequence.Find(BaseCategory() == 3 ? u"|0/" : u"|a/");
    for (const CString& letter : SequenceLetters(sequence, std::max(0, from)))
        SourceLetterCombo.AddString(letter);
    SourceLetterIndex = 0;
    // Passes the reset index to the combo, whose selection ResetContent has cleared.
    UpdateData(FALSE);
}

void CSourceAndTargetView::FillTargetAlphabetCombo()
{
    TargetLetterCombo.ResetContent();
    for (const CString& letter : SequenceLetters(SortingSequence(TRUE), 0)) {
        const int item = TargetLetterCombo.AddString(letter);
        TargetLetterCombo.SetItemData(item, static_cast<DWORD_PTR>(item));
    }
    TargetLetterIndex = 0;
    UpdateData(FALSE);
}

// Returns the first row that begins with the chosen letter or one of its other forms. If no row
// does, the following letters in the combo are tried: with only "Adam" and "cat", choosing "b"
// leads to "cat". The result is -1 when nothing from the chosen letter on matches. The text
// callback lets one search serve both grids.
int CSourceAndTargetView::FirstRowOfLetter(
    CComboBox& combo, int chosen, BOOL target, int count, const std::function<CString(int)>& text)
{
    const CString sequence = SortingSequence(target);
    for (int k = std::max(0, chosen); k < combo.GetCount(); ++k) {
        CString letter;
        combo.GetLBText(k, letter);
        const CString forms = letter + OtherForms(sequence, letter);
        for (int row = 0; row < count; ++row) {
            CString start = text(row);
            // A stem is found under the letter after its "-"; a concept is not.
            if (target && start.Left(1) == u"-")
                start = start.Mid(1);
            if (!start.IsEmpty() && forms.Find(start[0]) >= 0)
                return row;
        }
    }
    return -1;
}

// Scrolls the grid to a row, which the caller must keep in range. Above EagerRowLimit the 40 rows
// from there are also filled, the same span the mouse handlers search.
void CSourceAndTargetView::ShowConceptRowsFrom(int top)
{
    ConceptsGrid.GetRows().SetProp19(2, top);
    if (ConceptRowCount > EagerRowLimit)
        for (int r = top; r < ConceptRowCount && r < top + 40; ++r)
            UpdateConceptRow(r);
}

void CSourceAndTargetView::ShowStemRowsFrom(int top)
{
    StemsGrid.GetRows().SetProp19(2, top);
    if (StemRowCount > EagerRowLimit)
        for (int r = top; r < StemRowCount && r < top + 40; ++r)
            UpdateStemRow(r);
}

void CSourceAndTargetView::OnSelchangeLetter()
{
    // Fetches the new choice into SourceLetterIndex; without it the search would use the previous
    // letter.
    UpdateData(TRUE);
    const int row = FirstRowOfLetter(SourceLetterCombo, SourceLetterIndex, FALSE, ConceptRowCount,
        [this](int r) { return GetConceptField(CurrentCategory, r, 0); });
    if (row >= 0)
        ShowConceptRowsFrom(row);
    // OnMouseWheel follows the focus, so after a jump in grid mode the wheel scrolls the concepts
    // at once.
    if (DisplayMode == 1)
        ConceptsGrid.SetFocus();
    else
        ConceptTree.SetFocus();
}

void CSourceAndTargetView::OnSelchangeCombo1948()
{
    UpdateData(TRUE);
    const int row = FirstRowOfLetter(TargetLetterCombo, TargetLetterIndex, TRUE, StemRowCount,
        [this](int r) { return GetStemField(CurrentCategory, r, 0); });
    if (row >= 0)
        ShowStemRowsFrom(row);
    StemsGrid.SetFocus();
}

// The focus decides which grid scrolls, not the pointer's position; a child window of a grid, such
// as an open editor, counts as the grid. The message is reported as handled even when neither has
// the focus, and the base class is not called, so the form itself does not scroll.
BOOL CSourceAndTargetView::OnMouseWheel(UINT, short delta, CPoint)
{
    CWnd* focus = CWnd::GetFocus();
    auto within = [focus](CWnd& grid) { return focus && (focus == &grid || grid.IsChild(focus)); };
    if (within(StemsGrid))
        ShowStemRowsFrom(CMappingsDlg::WheelTarget(
            static_cast<int>(StemsGrid.GetRows().GetProp19(2)), delta, StemRowCount));
    else if (within(ConceptsGrid))
        ShowConceptRowsFrom(CMappingsDlg::WheelTarget(
            static_cast<int>(ConceptsGrid.GetRows().GetProp19(2)), delta, ConceptRowCount));
    return TRUE;
}

// The target letters are drawn in the small target font, so that letters
// of a script the dialog font lacks still read in the combo.
void CSourceAndTargetView::OnDrawItem(int id, LPDRAWITEMSTRUCT item)
{
    if (id != IDC_ST_TARGET_LETTER || !item) {
        CFormView::OnDrawItem(id, item);
        return;
    }
    DrawLetterComboItem(TargetLetterCombo, SmallTargetFont, item);
}
