// The rule tables of Grammar Spy: clitic tables and spellout tables of kinds
// 3, 4 and 5 read out of the rule texts into the table grid, their cells
// drawn by the dialog, and the tips that explain headings and cells.
#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "views/GrammarSpy/BreakPointStructuralDlg_Text.h"

#include <algorithm>
#include <climits>

#include "document/QM1Doc.h"
#include "shared/OwnerDrawing.h"
#include "shared/TaggedTipText.h"
#include "shared/TextParts.h"

namespace {

using GrammarSpyText::EntryOf;
using GrammarSpyText::FirstStructure;
using GrammarSpyText::kCrLf;
using GrammarSpyText::Number;
// Serves both as the widest line of a wrapped comment and as the right edge that tips are pushed
// back from.
constexpr int kTipRight = 700;

// Reads "|"-ended fields one after another; past the end every field is empty.
class FieldReader {
public:
    explicit FieldReader(CString text) : m_text(std::move(text)) {}
    // The separator is chosen for each call, so one reader can walk a text whose parts are divided
    // differently, as the row labels and cells of kinds 4 and 5 are.
    CString Next(LPCTSTR separator = u"|")
    {
        if (m_at > m_text.GetLength())
            return CString();
        const CString sep(separator);
        const int end = m_text.Find(sep, m_at);
        CString field;
        if (end < 0) {
            field = m_text.Mid(m_at);
            // One past the end marks the text as used up; the check at the top then returns empty
            // fields however often it is called.
            m_at = m_text.GetLength() + 1;
        } else {
            field = m_text.Mid(m_at, end - m_at);
            m_at = end + sep.GetLength();
        }
        return field;
    }

private:
    CString m_text;
    int m_at = 0;
};

// Grows a list but does not shrink it, so the fixed limits can be indexed directly afterwards.
void EnsureSize(CStringArray& list, int size)
{
    if (list.GetSize() < size)
        list.SetSize(size);
}

// The part of a label after its first "@" (the feature codes), empty without one.
CString LabelCodes(const CString& label)
{
    const int at = label.Find(u'@');
    return at < 0 ? CString() : label.Mid(at + 1);
}

// Returns the category from 1 to 8, "Verbs" giving 2, and 0 for any other name. The match is
// exact, and 0 is what the callers and the drawing take as "no inserted word".
int CategoryOfTableName(const CString& name)
{
    static const char16_t* const names[] = {u"Nouns",        u"Verbs",        u"Adjectives", u"Adverbs",
                                            u"Adpositions",  u"Conjunctions", u"Pronouns",   u"Particles"};
    for (int i = 0; i < 8; ++i)
        if (name == names[i])
            return i + 1;
    return 0;
}

CString MorphemeTypeName(TCHAR code)
{
    static const char16_t* const names[] = {u"Prefix", u"Suffix", u"Infix", u"New Translation", u"Add Word",
                                            u"Suprafix"};
    return code >= u'0' && code <= u'5' ? CString(names[code - u'0']) : CString();
}


}  // namespace

// RuleDetail starts with a three-digit category, and the table begins at its eighth character.
// InsertedWordCategory must be cleared before drawing, or the cells would be taken for lexicon
// entry IDs.
void CBreakPointStructuralDlg::ShowCliticTable()
{
    TableFeatureCategory = _wtoi(RuleDetail.Left(3));
    InsertedWordCategory = 0;
    const CString table = RuleDetail.Mid(7);
    // The comments lie between "<|>" and the first ">^<" after it.
    CString comments;
    const int start = table.Find(u"<|>");
    if (start >= 0) {
        comments = table.Mid(start + 3);
        comments = BeforeFirst(comments, u">^<");
    }
    ReadRuleTable(table, 0, comments);
}

// RuleDetail holds the category at index 1, the morpheme type at index 2 and an optional inserted
// word after that. "x21Verbs^ab" means category 2, a suffix, and an inserted verb with the
// features "ab".
void CBreakPointStructuralDlg::ShowSpelloutTable3()
{
    const CString rule = FirstStructure(RuleText);
    TableFeatureCategory = _wtoi(RuleDetail.Mid(1, 1));
    // The label can be set only once the dialog window exists; the table is read either way.
    if (GetSafeHwnd())
        SetDlgItemText(IDC_GS_STRUCTURE_LABEL, MorphemeTypeName(RuleDetail.GetLength() > 2 ? RuleDetail[2] : 0));
    // A table that inserts a word: its category's table name, "^" and the
    // word's feature codes.
    const CString insertion = RuleDetail.Mid(3);
    const int caret = insertion.Find(u'^');
    // Must be set before ReadRuleTable, which spells out reduplication cells only when no word is
    // inserted.
    InsertedWordCategory = CategoryOfTableName(caret < 0 ? insertion : insertion.Left(caret));
    InsertedWordFeatures = caret < 0 ? CString() : insertion.Mid(caret + 1);
    const int marker = rule.Find(u">^<");
    ReadRuleTable(rule, 3, marker < 0 ? CString() : rule.Mid(marker + 3));
}

// Takes the whole RuleText and not just its first structure. The structure label shows the first
// "|"-field of the header before ">|<", and no comments are passed because ReadRuleTable reads
// none for kind 4.
void CBreakPointStructuralDlg::ShowSpelloutTable4()
{
    TableFeatureCategory = _wtoi(RuleDetail.Mid(1, 1));
    InsertedWordCategory = 0;
    const int separator = RuleText.Find(u">|<");
    const CString header = separator < 0 ? CString() : RuleText.Left(separator);
    if (GetSafeHwnd())
        SetDlgItemText(IDC_GS_STRUCTURE_LABEL, BeforeFirst(header, u"|"));
    ReadRuleTable(RuleText, 4, CString());
}

void CBreakPointStructuralDlg::ShowSpelloutTable5()
{
    const CString rule = FirstStructure(RuleText);
    TableFeatureCategory = _wtoi(RuleDetail.Mid(1, 1));
    InsertedWordCategory = 0;
    // Emptied so that the tip on the corner heading does not add a section on an inserted word.
    InsertedWordFeatures.Empty();
    if (GetSafeHwnd())
        SetDlgItemText(IDC_GS_STRUCTURE_LABEL, u"");
    const int marker = rule.Find(u">^<");
    ReadRuleTable(rule, 5, marker < 0 ? CString() : rule.Mid(marker + 3));
}

// Reads a table text in one pass, and the order of the reads is the format: row and column counts,
// row labels, width of the heading column, a width and label per column, then the cells row by
// row. "H>|<2|1|a|b|40|60|c|x|y" has rows "a" and "b", one column "c" of width 60, and the cells
// "x" and "y".
void CBreakPointStructuralDlg::ReadRuleTable(const CString& tableText, int kind, const CString& comments)
{
    EnsureSize(RowLabels, kMaxTableRows);
    EnsureSize(ColumnLabels, kMaxTableColumns);
    EnsureSize(TableMorphemes, kMaxTableRows);
    EnsureSize(TableComments, kMaxTableComments);
    // Blanks the whole arrays, since a smaller table would otherwise keep labels and cells of the
    // one before it.
    for (int i = 0; i < kMaxTableRows; ++i) {
        RowLabels[i].Empty();
        TableMorphemes[i].Empty();
    }
    for (int i = 0; i < kMaxTableColumns; ++i)
        ColumnLabels[i].Empty();
    for (int i = 0; i < kMaxTableComments; ++i)
        TableComments[i].Empty();

    const int separator = tableText.Find(u">|<");
    FieldReader fields(separator < 0 ? tableText : tableText.Mid(separator + 3));
    FieldReader commentFields(comments);
    // A missing, unreadable or negative count becomes 0, which leaves the loops below without
    // work.
    const int rows = std::max(_wtoi(fields.Next()), 0);
    const int columns = std::max(_wtoi(fields.Next()), 0);
    // A larger table than the arrays hold shows its first rows and columns;
    // its fields are still read by count so that the later ones keep their places.
    const int shownRows = std::min(rows, static_cast<int>(kMaxTableRows));
    const int shownColumns = std::min(columns, static_cast<int>(kMaxTableColumns));
    // The counts must be set before any row or column is fetched by index below.
    TableGrid.GetColumns().SetCount(shownColumns);
    TableGrid.GetRows().SetCount(shownRows);

    // Kinds 4 and 5 separate their row labels by ">|<", which lets a label hold "|".
    const LPCTSTR rowSeparator = kind == 4 || kind == 5 ? u">|<" : u"|";
    for (int j = 0; j < rows; ++j) {
        const CString label = fields.Next(rowSeparator);
        if (j >= shownRows)
            continue;
        RowLabels[j] = label;
        // The heading shows the label up to "@", so "Past@2b" in the first row reads " 1. Past".
        // The full label stays in RowLabels because the tips need the codes after "@".
        TableGrid.GetRows().GetItem(j).SetHeading(u" " + Number(j + 1) + u". " + BeforeFirst(label, u"@"));
    }
    TableGrid.GetColumns().GetItem(CDataGrid::HeadingColumn).SetWidth(static_cast<float>(_wtoi(fields.Next())));

    // One font serves the columns and is destroyed when the method returns. Without a document the
    // pointer is null.
    std::unique_ptr<CDatatblFont> font = Document ? Document->CreateTargetOleFont() : nullptr;
    for (int j = 0; j < columns; ++j) {
        const int width = _wtoi(fields.Next());
        const CString label = fields.Next();
        if (j >= shownColumns)
            continue;
        CDatatblColumn column = TableGrid.GetColumns().GetItem(j);
        column.SetProp20(1);
        column.SetProp6(135);
        column.SetProp7(100);
        column.SetProp21(1);
        column.SetFont(font.get());
        column.SetProp13(2);
        column.SetProp22(2);
        column.SetWidth(static_cast<float>(width));
        ColumnLabels[j] = label;
        column.SetHeading(Number(j + 1) + u". " + BeforeFirst(label, u"@"));
    }

    const TCHAR morphemeType = RuleDetail.GetLength() > 2 ? RuleDetail[2] : 0;
    const BOOL hasComments = kind != 4;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            CString cell = fields.Next();
            // Read in step with the cell and before the bounds check, so that comment and cell
            // stay paired even when the cell is not shown.
            const CString comment = hasComments ? commentFields.Next(u"^") : CString();
            if (i >= shownRows || j >= shownColumns)
                continue;
            // Spells out a reduplication code: "*3" becomes "Reduplicate last 3 characters.", or
            // "first 3" for morpheme type 0, "*1" drops the number, and "*10" means the whole
            // stem. DrawTableCell recognises these sentences by their first 12 characters, so the
            // wording must change in both places.
            if (kind == 3 && InsertedWordCategory == 0 && cell.Left(1) == u"*") {
                const CString count = cell.Mid(1);
                if (count == u"10") {
                    cell = u"Reduplicate stem.";
                } else {
                    cell = CString(u"Reduplicate ") + (morphemeType != u'0' ? u"last " : u"first ");
                    if (count != u"1")
                        cell += count + u" ";
                    cell += count != u"1" ? u"characters." : u"character.";
                }
            }
            // Each cell ends with "|", so DrawTableCell can find the column's text by counting
            // fields.
            TableMorphemes[i] += cell + u"|";
            // Counts with the shown columns, as the tip code does through the grid's column count:
            // with 4 shown columns, row 2 and column 1 give 9. Comments past the array's limit are
            // dropped.
            const int at = i * shownColumns + j;
            if (at < kMaxTableComments)
                TableComments[at] = comment;
        }
    }
    TableGrid.SetAutoRedraw(TRUE);
}

void CBreakPointStructuralDlg::OnOwnerDrawTableGrid(short part, long row, long column, long* handled)
{
    // For a negative row or column the method leaves before setting `handled`, so it draws nothing
    // there.
    if (row < 0 || column < 0)
        return;
    if (handled)
        *handled = 1;
    float l = 0, t = 0, r = 0, b = 0;
    TableGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    CDC* dc = TableGrid.GetDC();
    if (!dc)
        return;
    // The saved state is restored before the context is released, so the text colour and
    // background mode set while drawing do not carry over.
    dc->SaveDC();
    DrawTableCell(*dc, CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)),
                  row, column);
    dc->RestoreDC(-1);
    TableGrid.ReleaseDC(dc);
}

void CBreakPointStructuralDlg::DrawTableCell(CDC& dc, const CRect& cell, long row, long column)
{
    const COLORREF background = Document ? Document->GetTargetTableBackgroundColor(CString()) : 0xFFFFFF;
    dc.FillSolidRect(&cell, background);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(0);

    // The column-th "|"-field of the row's cells.
    CString text;
    {
        FieldReader cells(EntryOf(TableMorphemes, static_cast<int>(row)));
        // Reads and overwrites up to the wanted field: column 2 takes three reads and keeps the
        // third. A column past the row's fields ends up empty.
        for (long j = 0; j <= column; ++j)
            text = cells.Next();
    }
    CString annotation;
    // Splits "ka(x)" into "ka" and "(x)", so that the part from the bracket on can be drawn in
    // Arial beside a word in the target font.
    const int bracket = text.Find(u'(');
    if (bracket >= 0) {
        annotation = text.Mid(bracket);
        text = text.Left(bracket);
    }

    if (text.Left(12) == u"Reduplicate " || RuleDetail.Right(1) == u"6") {
        DrawTextClipped(dc, ArialFont, cell.left + 5, cell.top + 3, text, cell);
    } else if (InsertedWordCategory == 0) {
        CFont& font = column == 0 && TableMode == 2 ? ArialFont : TargetFont;
        DrawTextClipped(dc, font, cell.left + 3, cell.top + 3, text, cell);
        // Starts at the measured width of the word, so it must be measured with the same font the
        // word was drawn in.
        DrawTextClipped(dc, ArialFont, cell.left + TextWidthIn(dc, font, text) + 3, cell.top + 3, annotation, cell);
    } else if (!text.IsEmpty()) {
        // The cell holds an entry ID. Its position counts from 1 for display and from 0 for the
        // description, so an ID at index 4 shows as "5. " followed by entry 4. An ID that is not
        // found shows as "0. " with no description.
        const int n = FindTargetEntryById(InsertedWordCategory, text);
        const CString number = Number(n) + u". ";
        DrawTextClipped(dc, ArialFont, cell.left + 5, cell.top + 3, number, cell);
        DrawTextClipped(dc, TargetFont, cell.left + TextWidthIn(dc, ArialFont, number) + 3, cell.top + 3,
                    DescribeTargetEntry(InsertedWordCategory, n - 1), cell);
    }
}

// Returns the position counted from 1, leaving 0 free for "not found". With duplicate IDs the
// first one wins.
int CBreakPointStructuralDlg::FindTargetEntryById(int category, CString entryId)
{
    if (entryId.IsEmpty() || !Document)
        return 0;
    const CTargetLexicon::Category* words = Document->TargetLexicon.Get(category);
    if (!words)
        return 0;
    // Bounded by both the stated count and the real array size, so a shorter ID array is not
    // overrun.
    const int count = std::min(words->Count, static_cast<int>(words->EntryID.GetSize()));
    for (int i = 0; i < count; ++i)
        if (words->EntryID[i] == entryId)
            return i + 1;
    return 0;
}

CString CBreakPointStructuralDlg::DescribeTargetEntry(int category, int index)
{
    if (index < 0 || !Document)
        return CString();
    const CTargetLexicon::Category* words = Document->TargetLexicon.Get(category);
    // All three checks must pass before the index is used on the stem, constituent and feature
    // arrays below.
    if (!words || index >= words->Count || !words->HasSlot(index))
        return CString();
    CString text = CTargetLexicon::StemOf(words->Roots[index]);
    if (!words->Constituents[index].IsEmpty())
        text += u" " + words->Constituents[index];
    if (!words->Features[index].IsEmpty())
        text += u" - " + words->Features[index];
    return text;
}

// Shows a tip for the cell or heading under the mouse. It hides the old tip, finds the cell, picks
// the text by the kind of cell, then places and fills the panel.
void CBreakPointStructuralDlg::OnMouseMoveTableGrid(short /*button*/, short /*shift*/, long x, long y)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // While the mouse stays inside the last cell nothing is done, which keeps the tip from being
    // hidden and rebuilt on every movement.
    if (fx > TableTipLeft && fx < TableTipRight && fy > TableTipTop && fy < TableTipBottom)
        return;
    if (TableMode == 2)
        return;
    if (StructureTipShown) {
        StructureTip.ShowWindow(SW_HIDE);
        StructureTipShown = FALSE;
        // Repaints the grid at once, so the area the tip covered is restored before a new tip is
        // placed.
        if (CDataGrid* grid = TableGrid.GetGrid()) {
            grid->Invalidate();
            grid->UpdateNow();
        }
    }
    if (!StructureTip.GetSafeHwnd())
        return;
    CHARFORMAT2 plain = TaggedTipText::FaceFormat(u"Arial", FALSE);
    StructureTip.SetDefaultCharFormat(plain);

    short part = 0;
    long row = -1, column = -1;
    if (!TableGrid.GetCells().HitTest(fx, fy, &part, &row, &column))
        return;
    float l = 0, t = 0, r = 0, b = 0;
    if (!TableGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b))
        return;
    // Stored before the text is known, so a cell without a tip is also remembered and not examined
    // again on each movement.
    TableTipLeft = l;
    TableTipTop = t;
    TableTipRight = r;
    TableTipBottom = b;

    CString text;
    int width = 0, height = 0, left = 0;
    BOOL comment = FALSE;
    // The corner cell explains the table as a whole: the feature codes after the first "|" of its
    // header, followed by those of an inserted word if there are any.
    if (row == CDataGrid::HeadingRow && column == CDataGrid::HeadingColumn) {
        CString header = BeforeFirst(RuleText, u">|<");
        const int bar = header.Find(u'|');
        header = bar < 0 ? CString() : header.Mid(bar + 1);
        if (!header.IsEmpty() && Document) {
            text = Document->DescribeFeatureCodes(TableFeatureCategory, header, CString());
            if (!InsertedWordFeatures.IsEmpty())
                text += kCrLf + u"----- Inserted Word's Features -----" + kCrLf +
                        Document->DescribeFeatureCodes(InsertedWordCategory, InsertedWordFeatures, CString());
            text = WrapStructureTipText(text, &width, &height);
        }
        left = 110;
    } else if (column == CDataGrid::HeadingColumn && row >= 0) {
        const CString codes = LabelCodes(EntryOf(RowLabels, static_cast<int>(row)));
        if (!codes.IsEmpty() && Document)
            text = WrapStructureTipText(Document->DescribeFeatureCodes(TableFeatureCategory, codes, CString()),
                                        &width, &height);
        left = 110;
    } else if (row == CDataGrid::HeadingRow && column >= 0) {
        const CString codes = LabelCodes(EntryOf(ColumnLabels, static_cast<int>(column)));
        if (!codes.IsEmpty() && Document)
            text = WrapStructureTipText(Document->DescribeFeatureCodes(TableFeatureCategory, codes, CString()),
                                        &width, &height);
        left = static_cast<int>(l) + 50;
    } else if (row >= 0 && column >= 0) {
        // Must use the same formula as ReadRuleTable, or the tip would show the comment of another
        // cell.
        const long at = row * TableGrid.GetColumns().GetCount() + column;
        const CString note = at < kMaxTableComments ? EntryOf(TableComments, static_cast<int>(at)) : CString();
        if (!note.IsEmpty())
            text = WrapTipText(note, width, height);
        left = static_cast<int>(l) + 50;
        comment = TRUE;
    }
    if (text.IsEmpty())
        return;

    const int top = static_cast<int>(b) + 10;
    // A tip at 500 that is 300 wide would end at 800, so it moves left to 400. If that leaves less
    // than 10 at the left, it is set at 10 with the full width of 700.
    if (left + width > kTipRight) {
        left = kTipRight - width;
        if (left < 10) {
            left = 10;
            width = kTipRight;
        }
    }
    StructureTip.MoveWindow(left, top, width, height, TRUE);
    if (comment) {
        const int bar = text.Find(u'|');
        const CString shown = bar < 0 ? text : text.Left(bar);
        const CString runs = bar < 0 ? CString() : text.Mid(bar + 1);
        StructureTip.SetSel(0, -1);
        StructureTip.SetTextEx(shown, 1200, ST_SELECTION);
        CHARFORMAT2 target = TaggedTipText::SizedFormat(
            Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial"), 180);
        // The panel holds a CR LF of the wrapped text as one position.
        const auto at = [&](int position) {
            return position - TaggedTipText::CountLineBreaksBefore(shown, position);
        };
        FieldReader numbers(runs);
        // The runs are pairs of character numbers, first and last, counted from 1. The loop ends
        // at the first empty number, which is also what the reader returns once the list is used
        // up.
        for (CString first = numbers.Next(u","); !first.IsEmpty(); first = numbers.Next(u",")) {
            const CString second = numbers.Next(u",");
            if (second.IsEmpty())
                break;
            // The selection counts from 0 and excludes its end, so the pair "3,5" becomes 2 to 5,
            // before line breaks are deducted. A first number below 1 is raised to 1.
            const int start = std::max(_wtoi(first), 1) - 1, end = _wtoi(second);
            if (end <= start)
                continue;
            StructureTip.SetSel(at(start), at(end));
            StructureTip.SetSelectionCharFormat(target);
            // Collapses the selection to the end of the run, so the formatted word is not left
            // highlighted.
            StructureTip.SetSel(at(end), at(end));
        }
    } else {
        StructureTip.SetSel(0, -1);
        StructureTip.SetTextEx(text, 1200, ST_SELECTION);
    }
    StructureTip.ShowWindow(SW_SHOW);
    StructureTipShown = TRUE;
}

// Breaks a comment into lines no wider than kTipRight and returns it as text, "|" and runs, with
// the run numbers adjusted for the added breaks. The caller splits the result at the first "|"
// again. A text that fits on one line comes back unchanged.
CString CBreakPointStructuralDlg::WrapTipText(CString text, int& width, int& height)
{
    const int bar = text.Find(u'|');
    CString runs = bar < 0 ? CString() : text.Mid(bar + 1);
    if (bar >= 0)
        text = text.Left(bar);
    const CSize whole = MeasureTip(text);
    if (whole.cx < kTipRight) {
        width = whole.cx;
        height = whole.cy + 2;
        return text + u"|" + runs;
    }
    // Every line starts with a blank, the first in place of the dropped first
    // character, so the run positions before a break stay as they were.
    CString result, line;
    int widest = 0, lines = 0, lineHeight = whole.cy;
    int from = 0;
    const CString words = text.Mid(1);
    // The comparison includes the full length, so a blank at the very end still yields an empty
    // last word and keeps its place in the count.
    while (from <= words.GetLength()) {
        int end = words.Find(u' ', from);
        if (end < 0)
            end = words.GetLength();
        const CString word = words.Mid(from, end - from);
        from = end + 1;
        // A line breaks only if it already holds something, so a word too wide by itself still
        // gets a line of its own and the loop moves on.
        if (!line.IsEmpty() && MeasureTip(line + word).cx > kTipRight) {
            const CSize size = MeasureTip(line);
            widest = std::max(widest, static_cast<int>(size.cx));
            // Everything after the text placed so far moves by the CR LF.
            runs = ShiftTipRuns(runs, result.GetLength() + line.GetLength());
            // Must come after the runs are shifted, because the shift position is computed from
            // `result` without this line.
            result += line + kCrLf;
            ++lines;
            line = u" " + word;
        } else {
            line += u" " + word;
        }
    }
    const CSize size = MeasureTip(line);
    widest = std::max(widest, static_cast<int>(size.cx));
    lineHeight = size.cy;
    ++lines;
    result += line + u"|" + runs;
    width = widest;
    height = (lineHeight + 2) * lines;
    return result;
}

// Adds 2, the length of a CR LF, to each number beyond `position`: at position 8, "3,5,12,14"
// becomes "3,5,14,16". A run that spans the break keeps its start and moves its end. Empty items
// and commas pass through, so the pairs stay aligned.
CString CBreakPointStructuralDlg::ShiftTipRuns(CString runs, int position)
{
    if (runs.IsEmpty())
        return runs;
    CString result;
    int from = 0;
    while (TRUE) {
        const int comma = runs.Find(u',', from);
        CString item = comma < 0 ? runs.Mid(from) : runs.Mid(from, comma - from);
        // The upper bound leaves numbers near INT_MAX alone, since adding 2 to them could
        // overflow.
        if (!item.IsEmpty() && _wtoi(item) > position && _wtoi(item) < INT_MAX - 2)
            item = Number(_wtoi(item) + 2);
        result += item;
        if (comma < 0)
            break;
        result += u",";
        from = comma + 1;
    }
    return result;
}
