// The spellout rule editor's four five-cell grids: each cell stands for one
// character of the affix or stem, described by phonetic features. A suffix's
// cells read from right to left, so that the cell nearest the stem is the
// first character that meets it. Below them, the body cells of the three
// layer grids, which are typed through prompts.
#include <algorithm>

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "editors/Frame/PhoneticCells.h"
#include "editors/Spellout/SpelloutChoices.h"
#include "editors/Spellout/SpelloutRuleDlg.h"

BEGIN_EVENTSINK_MAP(CSpelloutRuleDlg, RuleEditorFrame)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_STEM_IN_CELLS, 50, OnCellEditedGrid1391, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_STEM_OUT_CELLS, 50, OnCellEditedGrid1392, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_AFFIX_IN_CELLS, 50, OnCellEditedGrid1393, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_AFFIX_OUT_CELLS, 50, OnCellEditedGrid1396, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_STEM_IN_CELLS, -606, OnMouseMoveGrid1391, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_STEM_OUT_CELLS, -606, OnMouseMoveGrid1392, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_AFFIX_IN_CELLS, -606, OnMouseMoveGrid1393, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_AFFIX_OUT_CELLS, -606, OnMouseMoveGrid1396, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_TABLE_GRID, 51, OnCellDblClickGrid1304, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_SUPPLETIVE_GRID, 51, OnCellDblClickGrid1306, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_TABLE_GRID, 50, OnCellClickGrid1304, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_TABLE_GRID, -602, OnTableGridKeyDown, VTS_PI2 VTS_I2)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_TABLE_GRID, 53, OnCellMouseDownGrid1304, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_TABLE_GRID, 11, OnColumnResizedGrid1304, VTS_I4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_TABLE_GRID, 38, OnBeforeEditGrid1304, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_TABLE_GRID, 54, OnDrawCellGrid1304, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_TABLE_GRID, -606, OnMouseMoveGrid1304, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_PHRASE_BUILDER_GRID, 50, OnCellClickGrid1305, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_PHRASE_BUILDER_GRID, 51, OnCellDblClickGrid1305, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_PHRASE_BUILDER_GRID, 53, OnCellMouseDownGrid1305, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_PHRASE_BUILDER_GRID, 6, OnCellChangedGrid1305, VTS_I4 VTS_I4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_PHRASE_BUILDER_GRID, 11, OnColumnResizedGrid1305, VTS_I4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_PHRASE_BUILDER_GRID, 38, OnBeforeEditGrid1305, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_PHRASE_BUILDER_GRID, -602, OnPhraseBuilderGridKeyDown, VTS_PI2 VTS_I2)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_PHRASE_BUILDER_GRID, 54, OnDrawCellGrid1305, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_PHRASE_BUILDER_GRID, -606, OnMouseMoveGrid1305, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_SUPPLETIVE_GRID, 50, OnCellClickGrid1306, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_SUPPLETIVE_GRID, 38, OnBeforeEditGrid1306, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_SUPPLETIVE_GRID, -602, OnSuppletiveGridKeyDown, VTS_PI2 VTS_I2)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_SUPPLETIVE_GRID, 54, OnDrawCellGrid1306, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSpelloutRuleDlg, IDC_SR_SUPPLETIVE_GRID, -606, OnMouseMoveGrid1306, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

// What a cell shows of its text: the boundary, an X for a deleted
// character, or the first letter of its feature codes.
CString ShownCharacter(const CString& codes)
{
    if (codes == u"#")
        return codes;
    if (codes == u"*")
        return u"X";
    for (int i = 0; i < codes.GetLength(); ++i)
        if (codes[i] != u',')
            return CString(codes[i]);
    return CString();
}

// A stem's environment may be a word boundary; an output cell may delete
// its character.
PhoneticCellOffer PhoneticCellOfferOf(int gridId)
{
    PhoneticCellOffer offer;
    offer.WordBoundary = gridId == IDC_SR_STEM_IN_CELLS;
    offer.DeleteCharacter = gridId == IDC_SR_STEM_OUT_CELLS || gridId == IDC_SR_AFFIX_OUT_CELLS;
    return offer;
}

int TipSlot(int gridId)
{
    switch (gridId) {
    case IDC_SR_STEM_IN_CELLS: return 0;
    case IDC_SR_STEM_OUT_CELLS: return 1;
    case IDC_SR_AFFIX_IN_CELLS: return 2;
    default: return 3;
    }
}

}  // namespace

std::array<CString, 5>& CSpelloutRuleDlg::CellsOf(int gridId)
{
    switch (gridId) {
    case IDC_SR_STEM_IN_CELLS: return m_change.StemInCells;
    case IDC_SR_STEM_OUT_CELLS: return m_change.StemOutCells;
    case IDC_SR_AFFIX_IN_CELLS: return m_change.AffixInCells;
    default: return m_change.AffixOutCells;
    }
}

BOOL CSpelloutRuleDlg::CellsReversed(int gridId) const
{
    // A reduplicating rule's stem cells follow its modification kind; the
    // others follow the morpheme type.
    if (gridId == IDC_SR_STEM_IN_CELLS && Reduplication && RuleKind != Morphophonemic)
        return ModificationKind != Prefix;
    return !MorphophonemicChange::IsPrefixLike(MorphemeTypeIndex);
}

void CSpelloutRuleDlg::FillCells(int gridId)
{
    auto* grid = static_cast<CDatatbl*>(GetDlgItem(gridId));
    if (!grid)
        return;
    const std::array<CString, 5>& cells = CellsOf(gridId);
    const BOOL reversed = CellsReversed(gridId);
    for (int i = 0; i < 5; ++i)
        grid->GetCells().GetItem(0, reversed ? 4 - i : i).SetValue(COleVariant(ShownCharacter(cells[i])));
}

void CSpelloutRuleDlg::FillStemCells() { FillCells(IDC_SR_STEM_IN_CELLS); }

void CSpelloutRuleDlg::ResetStemCells()
{
    m_change.StemInCells = {};
    FillStemCells();
}

void CSpelloutRuleDlg::ResetPhoneticCells()
{
    // A new rule's prefix changes entirely, both written with letters, and
    // its stem stays; no cell says anything yet.
    MorphemeTypeIndex = 0;
    AffixChange = 2;
    AffixSpecification = 1;
    StemChange = 0;
    StemSpecification = 1;
    AffixListText.Empty();
    UpdateData(FALSE);
    m_change = MorphophonemicChange{};
    m_change.Category = SyntacticCategory;
}

void CSpelloutRuleDlg::FillStemChangeCells()
{
    FillCells(IDC_SR_STEM_IN_CELLS);
    if (StemChange == 1)
        FillCells(IDC_SR_STEM_OUT_CELLS);
}

void CSpelloutRuleDlg::FillAffixChangeCells()
{
    FillCells(IDC_SR_AFFIX_IN_CELLS);
    if (AffixChange > 0 && !Epenthesis && !AffixReduplication)
        FillCells(IDC_SR_AFFIX_OUT_CELLS);
}

void CSpelloutRuleDlg::EditPhoneticCell(int gridId, long column)
{
    if (column < 0 || column > 4)
        return;
    UpdateData(TRUE);
    const int element = CellsReversed(gridId) ? 4 - column : column;
    CString& cell = CellsOf(gridId)[element];
    CString codes = cell;
    if (AskPhoneticCell(Document, this, PhoneticCellOfferOf(gridId), codes)) {
        if (gridId == IDC_SR_STEM_OUT_CELLS && NoPhoneticFeatures(codes))
            codes.Empty();
        cell = codes;
        if (gridId == IDC_SR_STEM_IN_CELLS && Reduplication && RuleKind != Morphophonemic)
            FillStemCells();
        else if (gridId == IDC_SR_STEM_IN_CELLS || gridId == IDC_SR_STEM_OUT_CELLS)
            FillStemChangeCells();
        else
            FillAffixChangeCells();
    }
    HideHoverTip();
}

void CSpelloutRuleDlg::OnCellEditedGrid1391(short, long, long column, long, long*)
{
    EditPhoneticCell(IDC_SR_STEM_IN_CELLS, column);
}
void CSpelloutRuleDlg::OnCellEditedGrid1392(short, long, long column, long, long*)
{
    EditPhoneticCell(IDC_SR_STEM_OUT_CELLS, column);
}
void CSpelloutRuleDlg::OnCellEditedGrid1393(short, long, long column, long, long*)
{
    EditPhoneticCell(IDC_SR_AFFIX_IN_CELLS, column);
}
void CSpelloutRuleDlg::OnCellEditedGrid1396(short, long, long column, long, long*)
{
    EditPhoneticCell(IDC_SR_AFFIX_OUT_CELLS, column);
}

// ---- hover tips ------------------------------------------------------------------------

void CSpelloutRuleDlg::HideHoverTip()
{
    if (HoverTipVisible && HoverTipEdit.GetSafeHwnd())
        HoverTipEdit.ShowWindow(SW_HIDE);
    HoverTipVisible = FALSE;
}

void CSpelloutRuleDlg::PlaceCellTip(BOOL reversed, BOOL stemEnvironment, int width, int height, int& left, int& top)
{
    // Above every change cell, so that none of them is hidden: a reduplicating
    // rule's stem environment above its row, the others above the change
    // cells; suffix-like cells further left, and no tip past 400 pixels.
    left = reversed ? 140 : 200;
    if (left + width > 400)
        left = std::max(10, 400 - width);
    if (stemEnvironment)
        top = 150 - height < 0 ? 180 : 150 - height;
    else
        top = 280 - height < 0 ? 280 : 280 - height;
}

void CSpelloutRuleDlg::ShowCellTip(int gridId, long x, long y)
{
    CellRect& last = m_tipCells[TipSlot(gridId)];
    if (HoverTipVisible && last.left < x && x < last.right && last.top < y && y < last.bottom)
        return;
    HideHoverTip();
    auto* grid = static_cast<CDatatbl*>(GetDlgItem(gridId));
    if (!grid)
        return;
    long column = -1;
    for (long c = 0; c < 5 && column < 0; ++c) {
        CellRect r;
        if (!grid->GetCells().GetItem(0, c).GetRect(0, &r.left, &r.top, &r.right, &r.bottom))
            continue;
        last = r;
        if (r.left < x && x < r.right && r.top < y && y < r.bottom)
            column = c;
    }
    if (column < 0)
        return;
    const BOOL reversed = CellsReversed(gridId);
    const int element = reversed ? 4 - column : column;
    const CString& cell = CellsOf(gridId)[element];
    CString text = DescribePhoneticCell(Document, DatabaseName, PhoneticCellOfferOf(gridId), cell);
    const BOOL stemEnvironment = gridId == IDC_SR_STEM_IN_CELLS && Reduplication && RuleKind != Morphophonemic;
    if (stemEnvironment) {
        if (!text.IsEmpty())
            text += u"\r\n\r\n";
        switch (ModificationKind) {
        case Prefix:
            text += u" These five cells represent the first five characters of the stem.  The left-most cell in "
                    u"this table represents the first character in the stem.";
            break;
        case Suffix:
            text += u" These five cells represent the last five characters of the stem.  The right-most cell in "
                    u"this table represents the last character in the stem.";
            break;
        case Infix:
            text += u" These five cells represent either the last five characters in the stem before the infix "
                    u"place holder, or the first five characters in the stem after the infix place holder.\r\n"
                    u" If you specify that characters before the infix place holder are to be reduplicated, these "
                    u"five cells represent the last five characters in the stem before the infix place holder, and "
                    u"the right-most cell represents the character immediately before the infix place holder.\r\n"
                    u" But if you specify that charactes after the infix place holder are to be reduplicated, these "
                    u"five cells represent the first five characters in the stem immediately after the infix place "
                    u"holder, and the left-most cell represents the first character after the infix place holder.";
            break;
        default: break;
        }
    }
    if (text.IsEmpty())
        return;
    // Lines of at most 600 pixels, broken between words.
    CClientDC dc(&HoverTipEdit);
    CFont font;
    font.CreatePointFont(100, u"Arial", &dc);
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    int width = 0, lines = 0;
    const CString wrapped = WrapTextLines(dc, text, 600, width, lines);
    dc.SelectObject(old);
    width += 8;
    const int height = lines * (static_cast<int>(metrics.tmHeight) + 2) + 6;
    int left = 0, top = 0;
    PlaceCellTip(reversed, stemEnvironment, width, height, left, top);
    HoverTipEdit.MoveWindow(left, top, width, height);
    ResetHoverTipFormat();
    HoverTipEdit.SetTextEx(wrapped, 1200, ST_SELECTION);
    HoverTipEdit.ShowWindow(SW_SHOW);
    HoverTipVisible = TRUE;
}

void CSpelloutRuleDlg::OnMouseMoveGrid1391(short, short, long x, long y) { ShowCellTip(IDC_SR_STEM_IN_CELLS, x, y); }
void CSpelloutRuleDlg::OnMouseMoveGrid1392(short, short, long x, long y) { ShowCellTip(IDC_SR_STEM_OUT_CELLS, x, y); }
void CSpelloutRuleDlg::OnMouseMoveGrid1393(short, short, long x, long y) { ShowCellTip(IDC_SR_AFFIX_IN_CELLS, x, y); }
void CSpelloutRuleDlg::OnMouseMoveGrid1396(short, short, long x, long y) { ShowCellTip(IDC_SR_AFFIX_OUT_CELLS, x, y); }

// ---- body cells of the layer grids -------------------------------------------------------
// The cells of a layer are typed through prompts (the grid draws them, with
// the gloss in its own font), words are picked from the lexicon, and only
// the choice cells are edited in the grid itself.

namespace {

// "morpheme (gloss)": the gloss follows the first " (" that is not at the start.
void SplitCellGloss(const CString& text, CString& morpheme, CString& gloss)
{
    const int at = text.Find(u" (");
    if (at > 0) {
        morpheme = text.Left(at);
        const int close = text.Find(u')', at + 2);
        gloss = close < 0 ? text.Mid(at + 2) : text.Mid(at + 2, close - at - 2);
    } else {
        morpheme = text;
        gloss.Empty();
    }
}

}  // namespace

CString CSpelloutRuleDlg::DescribeCellReduplication(int listKind)
{
    // A Table cell offers the stem's sentences up to the entire stem (not
    // its hyphen and space variants), or the twenty around an infix's marker.
    std::vector<CString> sentences = ReduplicationSentences(listKind == 12 ? 14 : listKind);
    if (listKind == 10 || listKind == 11)
        sentences.resize(10);
    CString text;
    for (const CString& s : sentences)
        text += s + u"\t";
    return text;
}

BOOL CSpelloutRuleDlg::IsChoiceCell(int kind, long column) const
{
    if (kind == Table)
        return Reduplication || ModificationKind == SelectForm;
    return kind == PhraseBuilder && column == 0;
}

int CSpelloutRuleDlg::CellReduplicationKind() const
{
    return ModificationKind == Prefix ? 10 : ModificationKind == Suffix ? 11 : 12;
}

CString CSpelloutRuleDlg::TableChoiceList() const
{
    if (Reduplication)
        return DescribeCellReduplication(CellReduplicationKind());
    return ModificationKind == SelectForm ? GetFormColumnText(SyntacticCategory) : CString();
}

namespace {

// The two-digit code of a reduplication cell: "*" and the code as stored,
// or a bare code as rules saved without the "*" hold it; empty otherwise.
CString ReduplicationCellCode(const CString& stored)
{
    const CString code = stored.Left(1) == u"*" ? stored.Mid(1) : stored;
    if (code.GetLength() != 2 || code[0] < u'0' || code[0] > u'9' || code[1] < u'0' || code[1] > u'9')
        return CString();
    return code;
}

}  // namespace

CString CSpelloutRuleDlg::ShownCellValue(int kind, const CString& stored) const
{
    // A reduplicating Table stores "*" and a two-digit code and shows the
    // code's sentence ("*00", none, as the list's blank); any other text
    // stays as it is.
    // A Table that adds words holds EntryIDs, whatever the check box says.
    if (kind != Table || !Reduplication || AddedWordCategory >= 1)
        return stored;
    const CString code = ReduplicationCellCode(stored);
    if (code.IsEmpty())
        return stored;
    const CString sentence = ReduplicationCodeToSentence(code, ModificationKind);
    return sentence.IsEmpty() ? CString(u" ") : sentence;
}

CString CSpelloutRuleDlg::StoredCellValue(int kind, const CString& shown) const
{
    if (kind != Table || !Reduplication || AddedWordCategory >= 1)
        return shown;
    // The generator copies the stem only for a cell that begins with "*".
    if (shown.IsEmpty() || shown == u" ")
        return u"*00";
    // A sentence of the list, or of the shorter wording a stored layer
    // shows again, is its code; any other text stays as typed: a morpheme
    // typed before Reduplication was ticked would otherwise be lost to a
    // code that names no reduplication it asked for.
    const CString offered = DescribeCellReduplication(CellReduplicationKind());
    int position = 1;
    for (int start = 0; start < offered.GetLength(); ++position) {
        const int tab = offered.Find(u'\t', start);
        if (offered.Mid(start, tab - start) == shown)
            return FormatText(u"*%02d", position);
        start = tab + 1;
    }
    const CString code = ReduplicationSentenceToCode(shown, ModificationKind);
    return ReduplicationCodeToSentence(code, ModificationKind) == shown ? u"*" + code : shown;
}

void CSpelloutRuleDlg::SetShownCell(int kind, long row, long column, const CString& value)
{
    SpelloutLayer& shown = m_shown[kind - Table];
    const int columns = shown.ColumnCount();
    if (row < 0 || column < 0 || row >= shown.RowCount() || column >= columns)
        return;
    shown.Cells.resize(static_cast<size_t>(shown.RowCount()) * columns);
    shown.Cells[static_cast<size_t>(row) * columns + column] = value;
    CDatatbl& grid = GridOf(kind);
    grid.GetCells().GetItem(row, column).SetValue(COleVariant(ShownCellValue(kind, value)));
    grid.Invalidate();
    grid.UpdateWindow();
}

BOOL CSpelloutRuleDlg::EditMorphemeCell(int kind, long row, long column)
{
    SpelloutLayer& shown = m_shown[kind - Table];
    if (row < 0 || column < 0 || row >= shown.RowCount() || column >= shown.ColumnCount())
        return FALSE;
    // The choice cells as the grid holds them now stay as they are.
    ReadLayerCells(kind);
    CString morpheme, gloss;
    SplitCellGloss(shown.Cell(row, column), morpheme, gloss);
    CNewWordDlg prompt(this);
    prompt.Mode = 25;
    prompt.Document = Document;
    prompt.FontName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    prompt.Text = morpheme;
    if (prompt.DoModal() != IDOK)
        return FALSE;
    UpdateData(TRUE);
    CString value = prompt.Text;
    // A suppletive form is asked for its gloss even when it is left empty.
    if (EditorMode > 0 && Document && Document->ShowTargetGlosses && (!value.IsEmpty() || kind == SuppletiveForms)) {
        CNewWordDlg glossPrompt(this);
        glossPrompt.Mode = 48;
        glossPrompt.Document = Document;
        glossPrompt.FontName = u"Arial";
        glossPrompt.Text = gloss;
        if (glossPrompt.DoModal() == IDOK) {
            UpdateData(TRUE);
            if (!glossPrompt.Text.IsEmpty())
                value += u" (" + glossPrompt.Text + u")";
        }
    }
    // A separator of the stored layer would split the cell when it is read again.
    if (const CString refused = SpelloutLayer::RefuseSeparators(value, SpelloutLayer::TypedText::Cell);
        !refused.IsEmpty()) {
        AfxMessageBox(refused, MB_OK);
        return FALSE;
    }
    SetShownCell(kind, row, column, value);
    return TRUE;
}

void CSpelloutRuleDlg::EditTableWordCell(int category, long row, long column)
{
    const SpelloutLayer& shown = m_shown[0];
    if (row < 0 || column < 0 || row >= shown.RowCount() || column >= shown.ColumnCount())
        return;
    OpenerInputs in;
    in.doc = Document;
    in.mode = 3;
    in.category = category;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK || out.index < 1)
        return;
    // Cells keep EntryIDs, and are drawn from the lexicon as it is now: a
    // word the picker added or moved needs no rewriting of the other cells.
    const CString id = GetTriggerIdentifier(category, out.index - 1);
    if (id.IsEmpty())
        return;
    ReadLayerCells(Table);
    SetShownCell(Table, row, column, id);
}

void CSpelloutRuleDlg::OnBeforeEditGrid1304(long, long column, long* cancel)
{
    if (cancel && !IsChoiceCell(Table, column))
        *cancel = 1;
}

void CSpelloutRuleDlg::OnBeforeEditGrid1305(long, long column, long* cancel)
{
    if (cancel && !IsChoiceCell(PhraseBuilder, column))
        *cancel = 1;
}

void CSpelloutRuleDlg::OnBeforeEditGrid1306(long, long, long* cancel)
{
    if (cancel)
        *cancel = 1;
}

void CSpelloutRuleDlg::OnColumnResizedGrid1304(long)
{
    m_currentColumn = -1;
    Enable(IDC_SR_MOVE_COLUMN, FALSE);
}

void CSpelloutRuleDlg::OnColumnResizedGrid1305(long)
{
    m_currentColumn = -1;
    Enable(IDC_SR_MOVE_COLUMN, FALSE);
}

int CSpelloutRuleDlg::TranslationColumn() const
{
    const SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    if (!Document)
        return -1;
    const CString name = Document->GetCategoryName(SyntacticCategory);
    for (int c = 0; c < shown.ColumnCount(); ++c) {
        const CString& label = shown.ColumnLabels[c];
        const int at = label.Find(u'@');
        if ((at > 0 ? label.Left(at) : label) == name)
            return c;
    }
    return -1;
}

void CSpelloutRuleDlg::OnCellMouseDownGrid1305(short button, long row, long column, long shift, long* cancel)
{
    if (RuleKind != PhraseBuilder)
        return;
    if (row < 0 && column >= 0)
        OnCellDblClickGrid1305(button, row, column, shift, cancel);
    else if (row >= 0 && column > 0)
        EditMorphemeCell(PhraseBuilder, row, column);
}

void CSpelloutRuleDlg::OnCellChangedGrid1305(long row, long column)
{
    SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    if (RuleKind != PhraseBuilder || column != 0 || row < 0 || row >= shown.RowCount())
        return;
    ReadLayerCells(PhraseBuilder);
    const CString value = shown.Cell(row, 0);
    const CString name = Document ? Document->GetCategoryName(SyntacticCategory) : CString();
    int target = TranslationColumn();
    if (value == u"New Translation") {
        if (target < 0) {
            // The row's translation needs its column: it is added at the end.
            if (shown.ColumnCount() >= SpelloutLayer::PhraseBuilderColumnLimit) {
                AfxMessageBox(u"You already have the maximum number of columns in this table which is 20.  Please "
                              u"start a new phrase builder rule.",
                              MB_OK);
                return;
            }
            AppendPhraseBuilderColumn(name, 100);
            target = shown.ColumnCount() - 1;
        }
        CNewWordDlg prompt(this);
        prompt.Mode = 25;
        prompt.Document = Document;
        prompt.FontName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
        if (prompt.DoModal() == IDOK) {
            UpdateData(TRUE);
            if (const CString refused = SpelloutLayer::RefuseSeparators(prompt.Text, SpelloutLayer::TypedText::Cell);
                !refused.IsEmpty())
                AfxMessageBox(refused, MB_OK);
            else
                SetShownCell(PhraseBuilder, row, target, prompt.Text);
        }
    } else if (target >= 0) {
        // Only a new translation has text in that column.
        SetShownCell(PhraseBuilder, row, target, CString());
    }
    PhraseBuilderGrid.Invalidate();
}
