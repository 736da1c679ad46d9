// The Word List's collocation correction rules: a rule line is built from
// the highlighted cells of a row, the lines decide the rows (the first
// matching line wins), and the person's clicks add, replace or rewrite them.
#include "ontology/WordListDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"
#include "ontology/OntologyDialogLook.h"

namespace {

using OntologyLook::LineEnd;
// Black on a reference cell also carries meaning: OnClickGrid reads that colour back to learn
// whether the row is chosen.
constexpr COLORREF Black = 0;

// The fields of a category's rule line, named by the headings of the columns
// they come from; the EntryID is last.
std::vector<CString> RuleFields(int category)
{
    // The order is the format of the stored rule lines: BuildRuleFromRow writes the fields in it
    // and MatchRule reads them by it, so moving a name changes what existing lines mean.
    // Categories without fields get an empty list, which makes both methods return at once.
    switch (category) {
    // The middle field has no heading of its own, because for a noun it holds the heading of the
    // role column, such as "Agent", and not a cell's text.
    case 1: return {u"Verb", u"", u"EntryID"};
    case 2:
        return {u"Topic NP", u"Polarity", u"Agent", u"Patient", u"State", u"Source", u"Destination", u"Instrument",
            u"Beneficiary", u"Propositional Patient", u"Participant", u"EntryID"};
    case 3:
        return {u"Degree", u"Agent", u"Verb", u"Modified Noun", u"Patient Noun", u"Attributive Patient", u"EntryID"};
    case 4: return {u"Degree", u"Verb", u"Noun", u"Adjective", u"EntryID"};
    // The blank at the end of the second "Noun " is part of the name. It tells the two noun
    // columns apart and must match the heading set in LayOutConceptColumns.
    case 5: return {u"Verb", u"Noun", u"Noun ", u"EntryID"};
    default: return {};
    }
}

const char16_t* CategoryName(int category)
{
    static const char16_t* const names[] = {u"Noun", u"Verb", u"Adjective", u"Adverb", u"Adposition"};
    // Categories past 5 give an empty name, which OwnHeading passes on and which equals none of
    // the table's headings.
    return category >= 1 && category <= 5 ? names[category - 1] : u"";
}

// The lines of a rule text, each without its CR LF; an empty rest ends them.
std::vector<CString> RuleLines(const CString& text)
{
    std::vector<CString> lines;
    CString rest = text;
    while (!rest.IsEmpty()) {
        const int end = rest.Find(LineEnd);
        if (end < 0) {
            lines.push_back(rest);
            break;
        }
        lines.push_back(rest.Left(end));
        rest = rest.Mid(end + 2);
    }
    return lines;
}

// The conditions of a line: the text up to and including its last "|".
CString RuleKey(const CString& line)
{
    // For "|run-A|||17" the key is "|run-A|||": two lines with the same key set the same
    // conditions and differ only in the target entry. PickTargetWord uses this to replace a line
    // and not add a second one.
    const int bar = line.ReverseFind(u'|');
    return bar < 0 ? CString() : line.Left(bar + 1);
}

// Takes the first line equal to `line` (with its CR LF) out of a rule text;
// FALSE when none is.
BOOL RemoveRuleLine(CString& rules, const CString& line)
{
    // BuildRuleFromRow returns its line with CR LF while RuleLines cuts it off, so the ending is
    // removed before comparing. After a removal the text is rebuilt with CR LF behind each line,
    // the last one included.
    const CString wanted = line.Right(2) == LineEnd ? line.Left(line.GetLength() - 2) : line;
    std::vector<CString> lines = RuleLines(rules);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != wanted)
            continue;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        rules.Empty();
        for (const CString& l : lines)
            rules += l + LineEnd;
        return TRUE;
    }
    return FALSE;
}

}  // namespace

CString CWordListDlg::Heading(long column) const
{
    CDataGrid* grid = G();
    return grid ? grid->GetColumnHeading(column) : CString();
}

// The heading of the column that holds the concept itself. Rule code passes over that column,
// since its text is the same for the whole list and can't tell rows apart.
CString CWordListDlg::OwnHeading() const
{
    return CategoryName(Category);
}

// ---- Target lexicon lookups ---------------------------------------------------

CString CWordListDlg::GetTargetEntryText(int index)
{
    // The index counts from 0. An index outside the list, such as the -1 of a failed lookup, gives
    // an empty text, so callers can pass a lookup's result straight in.
    const CTargetLexicon::Category* lists = Document ? Document->TargetLexicon.Get(Category) : nullptr;
    if (index < 0 || !lists || index >= lists->Count)
        return CString();
    CString text = CTargetLexicon::StemOf(lists->Roots[index]);
    const CString constituents = lists->Constituents[index];
    if (!constituents.IsEmpty())
        text += u" " + BeforeFirst(constituents, u"[");
    return text;
}

CString CWordListDlg::GetTargetEntryID(int index)
{
    const CTargetLexicon::Category* lists = Document ? Document->TargetLexicon.Get(Category) : nullptr;
    if (index < 0 || !lists || index >= lists->Count)
        return CString();
    return lists->EntryID[index];
}

int CWordListDlg::FindTargetEntryByID(const CString& entryID)
{
    return LookUpEntryID(Category, entryID);
}

long CWordListDlg::FindTargetEquivalentColumn()
{
    CDataGrid* grid = G();
    // Starts at 1 because column 0 is the reference. That leaves 0 free to mean "not found", which
    // is why callers test for a result above 0. The position differs between categories and
    // changes with the role columns, so it is searched for and not stored.
    for (long c = 1; grid && c < grid->GetColumnCount(); ++c)
        if (grid->GetColumnHeading(c) == u"Target Equivalent")
            return c;
    AfxMessageBox(u"Error: There isn't a column named 'Target Equivalent'.");
    return 0;
}

// ---- Rule lines ---------------------------------------------------------------

CString CWordListDlg::BuildRuleFromRow(long row)
{
    // The highlights are the source of the rule: a cell contributes only when its background is
    // RuleCellColor, and that includes the EntryID cell. An adverb's row with "run-A" highlighted
    // under Verb and 17 under EntryID gives "|run-A|||17" and CR LF. Cells must therefore be
    // coloured before this is called and cleared only afterwards.
    CDataGrid* grid = G();
    std::vector<CString> names = RuleFields(Category);
    if (!grid || names.empty())
        return CString();
    std::vector<CString> fields(names.size());
    const CString own = OwnHeading();
    for (long c = 1; c < grid->GetColumnCount(); ++c) {
        const CString heading = grid->GetColumnHeading(c);
        if (heading == own || heading == u"Target Equivalent" || grid->GetCellBackColor(row, c) != RuleCellColor)
            continue;
        const CString text = grid->GetCellValue(row, c);
        // A noun's role cells all hold the concept's own label, so the heading is stored and not
        // the text: "hit-A|Agent|17". If several role cells are highlighted, the rightmost one
        // decides.
        if (Category == 1) {
            if (heading == u"Verb")
                fields[0] = text;
            else if (heading == u"EntryID")
                fields[2] = text;
            else
                fields[1] = heading;
            continue;
        }
        for (std::size_t f = 0; f < names.size(); ++f)
            if (names[f] == heading)
                fields[f] = text;
    }
    // Empty fields keep their bars, so that a field's place in the line still tells which
    // condition it is.
    CString line;
    for (std::size_t f = 0; f < fields.size(); ++f)
        line += (f ? CString(u"|") : CString()) + fields[f];
    return line + LineEnd;
}

void CWordListDlg::ClearRowHighlights(long row)
{
    CDataGrid* grid = G();
    // Column 0 is left alone, because its colour shows whether the row is chosen and has nothing
    // to do with rules.
    for (long c = 1; grid && c < grid->GetColumnCount(); ++c)
        grid->SetCellBackColor(row, c, White);
}

void CWordListDlg::PaintReferenceCell(long row, bool chosen)
{
    CDataGrid* grid = G();
    if (!grid)
        return;
    grid->SetCellBackColor(row, 0, chosen ? Black : White);
    grid->SetCellColor3(row, 0, static_cast<long>(chosen ? White : Black));
}

bool CWordListDlg::IsRowChosen(long row) const
{
    // The commas on both sides keep row 2 from being found inside 12: with "12,3," the text
    // searched is ",12,3,", which has no ",2,".
    return (u"," + SelectedRows).Find(u"," + Decimal(static_cast<int>(row)) + u",") >= 0;
}

// Puts a row back to the state before any rule: white cells, the default word and no EntryID. This
// has to come before matching, since MatchRule passes over a row whose target cell is already
// painted.
void CWordListDlg::ResetRowCells(long row)
{
    CDataGrid* grid = G();
    if (!grid)
        return;
    const long columns = grid->GetColumnCount();
    for (long c = 1; c < columns; ++c) {
        grid->SetCellBackColor(row, c, White);
        if (grid->GetColumnHeading(c) == u"Target Equivalent")
            grid->SetCellValue(row, c, DefaultTargetEquivalent);
    }
    if (columns > 1)
        grid->SetCellValue(row, columns - 1, CString());
}

void CWordListDlg::ApplyRulesToRow(long row)
{
    if (Document)
        Document->ShowWaitCursor();
    // In a paged list a row is filled again when it is scrolled to, so the chosen mark is restored
    // from SelectedRows, the lasting record of the choice.
    PaintReferenceCell(row, IsRowChosen(row));
    ResetRowCells(row);
    for (const CString& line : RuleLines(CollocationRules))
        MatchRule(line, row);
    if (Document)
        Document->ShowArrowCursor();
}

void CWordListDlg::ApplyRulesToAllRows()
{
    CDataGrid* grid = G();
    if (!grid)
        return;
    // Rows of a paged list are not walked here. The grid is scrolled afresh and its first visible
    // row put back; each row gets its rules when FillOccurrenceRow fills it.
    if (PagedMode()) {
        const long first = grid->GetFirstVisibleRow(2);
        grid->ScrollRows(OccurrenceCount);
        grid->SetFirstVisibleRow(2, first);
        return;
    }
    if (Document)
        Document->ShowWaitCursor();
    const long rows = grid->GetRowCount();
    // All rows are reset before the first line is tried, so that no colour from an earlier pass
    // blocks a match.
    for (long r = 0; r < rows; ++r)
        ResetRowCells(r);
    // Lines are tried in their stored order. The first that fits a row paints its target cell, and
    // later lines then leave that row alone.
    for (const CString& line : RuleLines(CollocationRules))
        for (long r = 0; r < rows; ++r)
            MatchRule(line, r);
    if (Document)
        Document->ShowArrowCursor();
}

// Tests one rule line against one row and, if all its conditions hold, writes the target word and
// EntryID and highlights the cells that matched. A row already decided by an earlier line is left
// untouched.
void CWordListDlg::MatchRule(const CString& line, long row)
{
    CDataGrid* grid = G();
    const std::vector<CString> names = RuleFields(Category);
    if (!grid || names.empty())
        return;
    // Each field is the text before the next "|"; the last is the rest.
    std::vector<CString> f(names.size());
    CString rest = line;
    // With fewer bars than the category needs, the loop stops early, the fields in between stay
    // empty and what is left becomes the EntryID.
    for (std::size_t k = 0; k + 1 < f.size(); ++k) {
        const int bar = rest.Find(u'|');
        if (bar < 0)
            break;
        f[k] = rest.Left(bar);
        rest = rest.Mid(bar + 1);
    }
    f.back() = rest;
    const CString entryID = f.back();
    const CString target = GetTargetEntryText(FindTargetEntryByID(entryID));
    const long te = FindTargetEquivalentColumn();
    // Without the column a rule would write over the reference.
    if (te <= 0 || grid->GetCellBackColor(row, te) == RuleTargetColor)
        return;
    const long columns = grid->GetColumnCount();
    // The word, the EntryID and both colours are set together: the target's colour marks the row
    // as decided, and the coloured EntryID cell lets BuildRuleFromRow read the line back from the
    // row.
    auto apply = [&]() {
        grid->SetCellValue(row, te, target);
        grid->SetCellBackColor(row, te, RuleTargetColor);
        grid->SetCellValue(row, columns - 1, entryID);
        grid->SetCellBackColor(row, columns - 1, RuleCellColor);
    };
    if (Category == 1) {
        // This walk relies on the Verb column standing before the role columns: a different verb
        // returns before any role is looked at. The role matches when its cell is filled, whatever
        // the text. A line with an empty role field applies to no row.
        for (long c = 1; c < columns; ++c) {
            const CString heading = grid->GetColumnHeading(c);
            if (heading == u"Noun" || heading == u"Target Equivalent")
                continue;
            if (heading == u"Verb" && grid->GetCellValue(row, c) != f[0])
                return;
            if (!f[1].IsEmpty() && heading == f[1]) {
                if (grid->GetCellValue(row, c).IsEmpty())
                    return;
                apply();
                grid->SetCellBackColor(row, c, RuleCellColor);
                grid->SetCellBackColor(row, 1, RuleCellColor);
            }
        }
        return;
    }
    // The conditions: every field before the EntryID but a verb's Participant.
    std::vector<bool> met(names.size() - 1, false);
    // Empty fields count as met from the start. A filled field stays unmet until its column is
    // found, so a condition on a role column that was removed from the table makes the line fail
    // instead of being passed over.
    for (std::size_t k = 0; k < met.size(); ++k)
        met[k] = f[k].IsEmpty() || names[k] == u"Participant";
    const CString own = OwnHeading();
    bool failed = false;
    for (long c = 1; c < columns && !failed; ++c) {
        const CString heading = grid->GetColumnHeading(c);
        if (heading == own || heading == u"Target Equivalent")
            continue;
        for (std::size_t k = 0; k < met.size(); ++k) {
            if (names[k] != heading || f[k].IsEmpty() || names[k] == u"Participant")
                continue;
            // Cells are coloured while the test is still running, so a later mismatch leaves
            // colours behind; the failing branch after the loop wipes them. That wipe can't hurt
            // an earlier match, because decided rows have already returned above.
            if (grid->GetCellValue(row, c) == f[k]) {
                met[k] = true;
                grid->SetCellBackColor(row, c, RuleCellColor);
            } else {
                failed = true;
            }
            break;
        }
    }
    // A line with no conditions, such as an adverb's "||||17", passes here for each row that no
    // earlier line has decided, so it acts as a general replacement. Sorting by length puts it
    // behind lines that do have conditions.
    if (!failed && std::all_of(met.begin(), met.end(), [](bool m) { return m; }))
        apply();
    else
        ClearRowHighlights(row);
}

void CWordListDlg::SortCollocationRules()
{
    // Since the first matching line wins, a longer line, which tends to hold more conditions, has
    // to stand before a shorter one that would take its rows. Lengths 12, 20, 12 become 20, 12,
    // 12.
    std::vector<CString> lines;
    CString rest = CollocationRules;
    while (!rest.IsEmpty()) {
        const int end = rest.Find(LineEnd);
        // A rest that begins with CR LF holds only an empty line: dropped.
        if (end == 0) {
            rest = rest.Mid(2);
            continue;
        }
        lines.push_back(end < 0 ? rest : rest.Left(end));
        rest = end < 0 ? CString() : rest.Mid(end + 2);
    }
    // Returns before CollocationRules is emptied, so a text with too many lines stays exactly as
    // it was.
    if (static_cast<int>(lines.size()) > MaxRuleLines) {
        CString message;
        message.Format(u"This concept's collocation correction rule has more than %d lines; it is kept as it is, "
                       u"unsorted.",
            MaxRuleLines);
        AfxMessageBox(message);
        return;
    }
    // Longest first; lines of equal length keep their order.
    std::stable_sort(lines.begin(), lines.end(),
        [](const CString& a, const CString& b) { return a.GetLength() > b.GetLength(); });
    CollocationRules.Empty();
    for (const CString& line : lines)
        CollocationRules += line + LineEnd;
}

// ---- The person's clicks ------------------------------------------------------

void CWordListDlg::SetRowChosen(long row, bool chosen)
{
    // Keeps the cell's colour and SelectedRows in step; changing only one of them would make the
    // clicks and the commands disagree about what is chosen.
    PaintReferenceCell(row, chosen);
    const CString entry = Decimal(static_cast<int>(row)) + u",";
    if (chosen) {
        SelectedRows += entry;
        return;
    }
    // The added comma makes the match begin at a whole number, and its position then equals the
    // entry's own position in SelectedRows. To drop row 12 from "3,12,", the search in ",3,12,"
    // finds 2, and Left(2) with the text from 2 + 3 leaves "3,".
    const CString all = u"," + SelectedRows;
    const int at = all.Find(u"," + entry);
    if (at >= 0)
        SelectedRows = SelectedRows.Left(at) + SelectedRows.Mid(at + entry.GetLength());
}

// In the occurrence table a click chooses rows, picks a target word or toggles a condition,
// depending on the column. In the other modes only a click on a verb's stem does anything: it
// opens that verb's occurrences.
void CWordListDlg::OnClickGrid(short, long row, long column, long shift, long*)
{
    CDataGrid* grid = G();
    if (!grid || row < 0 || column < 0 || row >= grid->GetRowCount())
        return;
    if (Mode != 2) {
        if (Category != 2 || column != 0)
            return;
        const int x = FindSourceConcept(grid->GetCellValue(row, 1) + grid->GetCellValue(row, 0));
        if (x < 0)
            return;
        CWordListDlg occurrences(this);
        occurrences.Document = Document;
        occurrences.Category = 2;
        occurrences.Mode = 2;
        // The index before "^" tells the new dialog which concept it shows; SetUpConceptColumns
        // splits it off again.
        occurrences.OccurrenceText = Decimal(x) + u"^" + Document->GetSourceConceptField(2, x, 12);
        occurrences.DoModal();
        return;
    }
    if (column == 0) {
        const bool control = (shift & 2) != 0 || (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        const bool chosen = grid->GetCellBackColor(row, 0) == Black;
        // A plain click toggles one row and makes it the anchor. A Ctrl click with an anchor gives
        // the whole range the state the clicked row is changing to: with anchor 3 and a click on
        // unchosen row 6, rows 3 to 6 end up chosen.
        if (!control || SelectionAnchorRow < 0) {
            SetRowChosen(row, !chosen);
            SelectionAnchorRow = row;
        } else {
            // The step's sign lets the range run up or down from the anchor, both ends included.
            const long step = row >= SelectionAnchorRow ? 1 : -1;
            for (long r = SelectionAnchorRow;; r += step) {
                if (r >= 0 && r < grid->GetRowCount()) {
                    if (chosen)
                        SetRowChosen(r, false);
                    else
                        SetRowChosen(r, true);
                }
                if (r == row)
                    break;
            }
            // The range uses up the anchor, so the next click on a reference starts a new one,
            // with or without Ctrl.
            SelectionAnchorRow = -1;
        }
        return;
    }
    if (Heading(column) == u"Target Equivalent")
        PickTargetWord(row, column);
    else
        ToggleCondition(row, column);
}

void CWordListDlg::PickTargetWord(long row, long column)
{
    CDataGrid* grid = G();
    if (Category == 6 || Category == 8 || !grid)
        return;
    // A noun's rule is matched by verb and role, so a row without a verb gives nothing to build
    // one from.
    if (Category == 1 && grid->GetCellValue(row, 1).IsEmpty()) {
        AfxMessageBox(u"You can only specify a new target word if the noun is in a relationship with a verb.  So "
                      u"please select a row that has a verb.");
        return;
    }
    OpenerInputs in;
    in.doc = Document;
    in.mode = 3;
    in.category = Category;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
        return;
    // The chooser's index counts from 1. A result of 0 becomes -1 here and is handled like
    // choosing the default entry, which means that the row needs no rule.
    const int i = out.index - 1;
    const CString e = GetTargetEntryID(i);
    const long columns = grid->GetColumnCount();
    if (i < 0 || e == DefaultTargetEntryID) {
        grid->SetCellValue(row, column, DefaultTargetEquivalent);
        // The line to remove is read from the row's highlights, so this must happen before they
        // are cleared.
        RemoveRuleLine(CollocationRules, BuildRuleFromRow(row));
        ClearRowHighlights(row);
    } else {
        grid->SetCellValue(row, column, GetTargetEntryText(i));
        grid->SetCellBackColor(row, column, RuleTargetColor);
        grid->SetCellValue(row, columns - 1, e);
        // The leading value columns are not turned into conditions by themselves: Topic NP and
        // Polarity for verbs, Degree for adjectives and adverbs. The person can add them
        // afterwards through ToggleCondition.
        const long first = Category == 2 ? 3 : (Category == 3 || Category == 4) ? 2 : 1;
        const CString own = OwnHeading();
        for (long c = first; c < columns; ++c) {
            const CString heading = grid->GetColumnHeading(c);
            if (heading != own && heading != u"Target Equivalent" && heading != u"No Role" &&
                !grid->GetCellValue(row, c).IsEmpty())
                grid->SetCellBackColor(row, c, RuleCellColor);
        }
        // Built only now, when the new EntryID is in its cell and the filled cells are
        // highlighted. The loop above colours the EntryID cell too, since it runs to the last
        // column.
        const CString n = BuildRuleFromRow(row);
        const CString key = RuleKey(n);
        CString rebuilt;
        bool replaced = false;
        for (const CString& line : RuleLines(CollocationRules)) {
            // A line with the same conditions is replaced where it stands; if there is none, the
            // new line goes to the end. It already ends in CR LF, unlike the lines that RuleLines
            // returns.
            if (!replaced && RuleKey(line) == key) {
                rebuilt += n;
                replaced = true;
            } else {
                rebuilt += line + LineEnd;
            }
        }
        if (!replaced)
            rebuilt += n;
        CollocationRules = rebuilt;
    }
    SortCollocationRules();
    ApplyRulesToAllRows();
    RulesChanged = TRUE;
}

void CWordListDlg::ToggleCondition(long row, long column)
{
    CDataGrid* grid = G();
    if (!grid)
        return;
    // The line is built before and after the colour changes: the first form finds the stored rule,
    // the second replaces it. If the first form is not stored, the rules stay as they are and
    // applying them again repaints the table.
    const CString before = BuildRuleFromRow(row);
    const CString heading = Heading(column);
    if (grid->GetCellBackColor(row, column) == RuleCellColor) {
        grid->SetCellBackColor(row, column, White);
    } else {
        // A condition can be added only to a row that a rule has already decided, and only from a
        // filled cell outside the concept's and target's own columns.
        const long te = FindTargetEquivalentColumn();
        if (te > 0 && grid->GetCellBackColor(row, te) == RuleTargetColor && heading != OwnHeading() &&
            heading != u"Target Equivalent" && !grid->GetCellValue(row, column).IsEmpty())
            grid->SetCellBackColor(row, column, RuleCellColor);
    }
    const CString after = BuildRuleFromRow(row);
    if (RemoveRuleLine(CollocationRules, before))
        CollocationRules += after;
    ApplyRulesToAllRows();
    RulesChanged = TRUE;
}

// ---- Paged lists: the grid asks for the rows it scrolls to -------------------

void CWordListDlg::OnScrollTop(long*)
{
    G()->SetScrollPosition(0);
    FillOccurrenceRow(0);
}

void CWordListDlg::OnScrollEnd(long*)
{
    // With an empty list this passes -1 on, and FillOccurrenceRow ignores negative rows.
    G()->SetScrollPosition(OccurrenceCount - 1);
    FillOccurrenceRow(OccurrenceCount - 1);
}

void CWordListDlg::OnScrollDown(long* cancel)
{
    const long p = G()->GetScrollPosition();
    // The position is a row number counted from 0, so the last one is OccurrenceCount - 1; there,
    // setting cancel to 1 refuses the move.
    if (p < OccurrenceCount - 1) {
        G()->SetScrollPosition(p + 1);
        FillOccurrenceRow(static_cast<int>(p) + 1);
    } else {
        *cancel = 1;
    }
}

void CWordListDlg::OnScrollUp(long* cancel)
{
    const long p = G()->GetScrollPosition();
    if (p > 0) {
        G()->SetScrollPosition(p - 1);
        FillOccurrenceRow(static_cast<int>(p) - 1);
    } else {
        *cancel = 1;
    }
}

void CWordListDlg::OnScrollRefresh(long* cancel)
{
    const long p = G()->GetScrollPosition();
    if (p >= 0 && p <= OccurrenceCount - 1)
        FillOccurrenceRow(static_cast<int>(p));
    else
        *cancel = 1;
}

void CWordListDlg::OnScrollThumb(long*)
{
    // The grid reports a percentage p such that p * (count / 100) is the row
    // dragged to: that row is shown and filled (a fill of row p would leave
    // the row in view empty).
    const long p = G()->GetScrollPosition();
    // With 1200 occurrences and p = 40 the row is 40 * 12 = 480. The inner max keeps the upper
    // bound at 0 for an empty list, as clamp needs a lower bound that is not above the upper one.
    const long row = std::clamp<long>(p * (OccurrenceCount / 100), 0, std::max(OccurrenceCount - 1, 0));
    G()->SetScrollPosition(row);
    FillOccurrenceRow(static_cast<int>(row));
}

// ---- Commands -------------------------------------------------------------------

void CWordListDlg::OnClearRule()
{
    if (CollocationRules.IsEmpty()) {
        AfxMessageBox(u"This concept has no collocation correction rule to clear.");
        return;
    }
    if (AfxMessageBox(u"Are you sure you want to clear the collocation correction rule for this concept?",
            MB_YESNO) != IDYES)
        return;
    CollocationRules.Empty();
    ApplyRulesToAllRows();
}

void CWordListDlg::AddReferencesToProblemTexts(const std::vector<int>& rows, const CString& question)
{
    if (!Document)
        return;
    const auto listed = [this](int r) { return r >= 0 && r < OccurrenceCount; };
    // Asked before the question about clearing, so that the existing Problem Texts can't be
    // emptied when there is nothing to put in their place. Row numbers outside the table don't
    // count.
    if (std::none_of(rows.begin(), rows.end(), listed)) {
        // Nothing to add: nothing to ask about the list either.
        AfxMessageBox(OccurrenceCount <= 0
                          ? u"This table lists no references, so there is nothing to add to the Problem Texts."
                          : u"No references are selected in this table, so there is nothing to add to the Problem "
                            u"Texts.");
        return;
    }
    const int answer = AfxMessageBox(question, MB_YESNOCANCEL);
    if (answer == IDCANCEL)
        return;
    // Yes empties the list first and stops if that fails; No goes on and adds to the present list.
    if (answer == IDYES && !Document->SetPassageList(CString(), 2))
        return;
    CString list = Document->GetPassageList(2);
    std::vector<CString> lines;
    // The lines are cut in the same way as the table's rows, so a row number serves directly as an
    // index here.
    CString rest = OccurrenceText;
    while (!rest.IsEmpty()) {
        const int end = rest.Find(LineEnd);
        lines.push_back(end < 0 ? rest : rest.Left(end));
        rest = end < 0 ? CString() : rest.Mid(end + 2);
    }
    for (int r : rows) {
        if (r < 0 || r >= static_cast<int>(lines.size()))
            continue;
        CString line = lines[static_cast<std::size_t>(r)];
        CString t = TakePart(line, u"|"), b = TakePart(line, u"|"), c = TakePart(line, u"|"),
                v = TakePart(line, u"|");
        // Book, chapter and verse stand twice, as in "1^43^3^16^43^3^16^" for a line that begins
        // "1|43|3|16|".
        const CString e = t + u"^" + b + u"^" + c + u"^" + v + u"^" + b + u"^" + c + u"^" + v + u"^";
        // The bar in front makes the match start at the beginning of an entry. The list grows
        // inside this loop, so a verse that occurs in several rows is added only once.
        if ((u"|" + list).Find(u"|" + e) >= 0)
            continue;
        // The flag is "1" for the first entry that starts with this character and "2" when the
        // list already holds one. The check must come before the new entry is appended.
        const CString flag = (u"|" + list).Find(u"|" + e.Left(1)) >= 0 ? u"2" : u"1";
        list += e + flag + u"^1^" + Decimal(Document->CurrentAudience) + u"|";
    }
    Document->SetPassageList(list, 2);
}

void CWordListDlg::OnAddAllToProblemTexts()
{
    std::vector<int> rows;
    for (int r = 0; r < OccurrenceCount; ++r)
        rows.push_back(r);
    AddReferencesToProblemTexts(
        rows, u"Do you want to clear the Problem Texts references before adding these references?");
}

void CWordListDlg::OnAddSelectedToProblemTexts()
{
    std::vector<int> rows;
    // SelectedRows ends in a comma, so the empty piece after it is passed over.
    for (const CString& entry : SplitAt(SelectedRows, u","))
        if (!entry.IsEmpty())
            rows.push_back(LeadingNumber(entry));
    AddReferencesToProblemTexts(
        rows, u"Do you want to clear the Problem Texts references before adding the selected references?");
}

void CWordListDlg::OnClearSelected()
{
    if (SelectedRows.IsEmpty() || OccurrenceCount <= 0) {
        AfxMessageBox(u"No references are selected in this table, so there is nothing to clear.");
        return;
    }
    if (AfxMessageBox(u"Do you want to clear all the references selected in this table?", MB_YESNO) != IDYES)
        return;
    CDataGrid* grid = G();
    // Only the reference cells are repainted; rule highlights stay. SelectedRows must be emptied
    // as well, because ApplyRulesToRow would otherwise paint the old choice again in a paged list.
    for (long r = 0; grid && r < grid->GetRowCount(); ++r)
        PaintReferenceCell(r, false);
    SelectedRows.Empty();
}
