// The structure grid: one constituent per column, drawn by the editor; the
// eleven structure buttons set the operation that the next click applies.
#include "editors/AffixHopping/LexicalFormSelectionRuleDlg.h"

#include "document/QM1Doc.h"
#include "editors/AffixHopping/StructureGridDrawing.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/Frame/PositionCommands.h"
#include "editors/Frame/TargetWords.h"
#include "openers/WindowOpeners.h"

namespace {

const int StructureButtons[] = {IDC_AH_SUBORDINATE_CLAUSE, IDC_AH_NOUN_PHRASE, IDC_AH_VERB_PHRASE,
    IDC_AH_ADJECTIVE_PHRASE, IDC_AH_ADVERB_PHRASE, IDC_AH_FEATURES, IDC_AH_INSERT_WORD, IDC_AH_ADD_WORD,
    IDC_AH_NOT_PRESENT, IDC_AH_DELETE, IDC_AH_OPTIONAL};

int ModeOfButton(UINT id)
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

CString CLexicalFormSelectionRuleDlg::WordText(const ConstituentPosition& position) const
{
    const int category = CategoryFromLabel(position.Features);
    if (category >= 1 && category <= 8) {
        if (!Document || position.TargetWords.IsEmpty())
            return CString();
        const int comma = position.TargetWords.Find(u',');
        const CString first = comma < 0 ? position.TargetWords : position.TargetWords.Left(comma);
        CString text = Document->GetTargetStemByID(category, first);
        const int bracket = text.Find(u'[');
        return bracket < 0 ? text : text.Left(bracket);
    }
    const int tagged = position.Features.Find(u"~!~");
    return tagged > 0 ? position.Features.Mid(tagged + 3) : CString();
}

void CLexicalFormSelectionRuleDlg::ClearSelectionFlags() { Constituents.ClearMarks(); }

void CLexicalFormSelectionRuleDlg::ResetOperationMode()
{
    for (int id : StructureButtons)
        static_cast<CButton*>(GetDlgItem(id))->SetState(FALSE);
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
    SetColumnWidths();
    StructureGrid.Invalidate();
    StructureGrid.UpdateWindow();
}

void CLexicalFormSelectionRuleDlg::SetColumnWidths()
{
    CDataGrid* grid = StructureGrid.GetGrid();
    if (!grid)
        return;
    StructureGrid.SetAutoRedraw(FALSE);
    grid->SetColumnCount(Constituents.Count());
    CDC* dc = StructureGrid.GetDC();
    CFont arial, target;
    MakeGridFonts(dc, arial, target);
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
    target.CreatePointFont(Document ? Document->GetTargetFontSize(FALSE, DatabaseName) * 10 : 100,
        TargetFontName.IsEmpty() ? CString(u"Arial") : TargetFontName, dc);
}

void CLexicalFormSelectionRuleDlg::OnStructureGridDrawCell(short part, long row, long column, long* handled)
{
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
    DrawStructureCell(*dc, CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)),
        arial, target, p, WordText(p), Constituents.Mark(static_cast<int>(column)) == 1, CString(), {});
    StructureGrid.ReleaseDC(dc);
}

void CLexicalFormSelectionRuleDlg::OnStructureGridMouseMove(short, short, long x, long y)
{
    HoveredConstituent = -1;
    for (int i = 0; i < Constituents.Count(); ++i) {
        float l = 0, t = 0, r = 0, b = 0;
        StructureGrid.GetCells().GetItem(0, i).GetRect(2, &l, &t, &r, &b);
        if (x >= l && x <= r && y >= t && y <= b) {
            HoveredConstituent = i;
            PointerInLeftHalf = x > static_cast<long>(l) + static_cast<long>(r - l) / 2 ? 0 : 1;
            return;
        }
    }
}

void CLexicalFormSelectionRuleDlg::OnStructureGridClick(short, long row, long column, long, long*)
{
    // The click's own cell where no mouse move went before it.
    int at = HoveredConstituent;
    if (at < 0 && row >= 0 && column >= 0 && column < Constituents.Count())
        at = static_cast<int>(column);
    if (SelectedConstituent >= 0 && SelectedConstituent < Constituents.Capacity())
        Constituents.Mark(SelectedConstituent) = 0;
    if (at < 0) {
        SelectedConstituent = -1;
        Redisplay();
        return;
    }
    const bool placing = (OperationMode >= 1 && OperationMode <= 10) || OperationMode == ModeInsertWord;
    if (placing && !PointerInLeftHalf) {
        // The right half of a cell chooses the place after it; a second
        // click without a move goes one place further.
        at = std::min(at + 1, Constituents.Count());
        HoveredConstituent = at;
    }
    SelectedConstituent = at;
    if (at < Constituents.Capacity())
        Constituents.Mark(at) = 1;
    Redisplay();
    if (OperationMode > 0) {
        ApplyOperation();
        Redisplay();
    }
}

void CLexicalFormSelectionRuleDlg::OnStructureGridKeyDown(short* keyCode, short)
{
    if (keyCode && *keyCode == 46 && OperationMode == ModeNone) {
        const CString refusal = DeleteConstituent(Constituents, SelectedConstituent);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return;
        }
        ClearSelectionFlags();
        Redisplay();
    }
}

void CLexicalFormSelectionRuleDlg::OnStructureButton(UINT id)
{
    ResetOperationMode();
    static_cast<CButton*>(GetDlgItem(static_cast<int>(id)))->SetState(TRUE);
    OperationMode = ModeOfButton(id);
}

void CLexicalFormSelectionRuleDlg::ApplyOperation()
{
    const int s = SelectedConstituent;
    if (s < 0)
        return;
    auto selectOnly = [&](int at) {
        ClearSelectionFlags();
        if (at >= 0 && at < Constituents.Capacity())
            Constituents.Mark(at) = 1;
    };
    if (OperationMode >= 1 && OperationMode <= 10) {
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
    case ModeFeatures: {
        if (s >= Constituents.Count())
            return;
        CString& label = Constituents.At(s).Features;
        const int category = CategoryFromLabel(label);
        if (label.IsEmpty() || category == 0)
            return;
        CWordFeaturesDlg picker(this);
        picker.Document = Document;
        picker.Category = category;
        picker.Mode = category < 9 ? 23 : category < 105 ? 5 : 6;
        const CString codes = label.Mid(2);
        // The picker works on all three levels; the label holds its own.
        picker.FeatureText = category < 9 ? codes + u"^^" : category < 105 ? u"^" + codes + u"^" : u"^^" + codes;
        if (picker.DoModal() != IDOK)
            return;
        CString chosen = picker.FeatureText;
        if (category < 9)
            chosen = chosen.Left(std::max(0, chosen.GetLength() - 2));
        else if (category < 105)
            chosen = chosen.Mid(1, std::max(0, chosen.GetLength() - 2));
        else
            chosen = chosen.Mid(2);
        label = label.Left(2) + chosen;
        break;
    }
    case ModeAddWord: {
        if (s >= Constituents.Count())
            return;
        const int category = CategoryFromLabel(Constituents.At(s).Features);
        if (category < 1 || category > 8 || !Document)
            return;
        OpenerInputs in;
        in.doc = Document;
        in.mode = 3;
        in.category = category;
        OpenerResults out;
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK || out.index < 1)
            return;
        ToggleAddedWord(Constituents.At(s), GetTargetEntryID(*Document, category, out.index - 1));
        break;
    }
    case ModeInsertWord: {
        if (!Document)
            return;
        OpenerInputs in;
        in.doc = Document;
        in.mode = 7;
        OpenerResults out;
        if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK || out.category < 1 ||
            out.category > 8 || out.index < 1)
            return;
        CString refusal = InsertWordPosition(Constituents, s, out.category,
            GetTargetEntryID(*Document, out.category, out.index - 1), nullptr, nullptr);
        if (refusal.IsEmpty() && out.category == 7 &&
            AfxMessageBox(u"Do you want to copy a feature from the noun in the Thing List that corresponds to this "
                          u"pronoun?",
                MB_YESNO) == IDYES) {
            // Which noun the pronoun stands for is not known here: the noun
            // names no particular word rather than an unrelated one.
            refusal = InsertWordPosition(Constituents, s + 1, 1, CString(), nullptr, nullptr);
        }
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return;
        }
        break;
    }
    default:
        return;
    }
    selectOnly(s);
}
