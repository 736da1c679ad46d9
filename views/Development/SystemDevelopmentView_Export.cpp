// The text pieces of the grammar export: line breaking, name lists, column
// alignment, and the renderings of rule parts that are stored as codes
// (structures, segment cells, morphophonemic tables, table rules). The
// export command itself is in SystemDevelopmentView_ExportGrammar.cpp.
#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/GrammarExportRule.h"
#include "views/Development/SystemDevelopmentView.h"
#include "views/Development/SystemDevelopmentView_Common.h"

namespace {
using DevelopmentViewCommon::kCrLf;
// The indent of a continuation line in plain text. ExportGrammarLine counts it as column 20.
const CString kFourTabs = u"\t\t\t\t";
constexpr int kExportTableRows = 50;
// The least number of slots ClearInputStructure provides; longer structures make the arrays grow.
constexpr int kStructureSlots = 250;

// The n-th (from 0) "|"-ended field of a row; empty when the row has fewer.
CString RowCell(const CString& row, int n)
{
    // Skips n bars, then reads up to the next one. In "a|bb|" cell 1 is "bb", cell 2 is the empty
    // rest after the last bar, and cell 3 does not exist and is also empty, so a caller cannot
    // tell the two apart.
    int start = 0;
    for (int i = 0; i < n; ++i) {
        int bar = row.Find(u'|', start);
        if (bar < 0)
            return {};
        start = bar + 1;
    }
    int bar = row.Find(u'|', start);
    return bar < 0 ? row.Mid(start) : row.Mid(start, bar - start);
}

// The longest n-th cell of rows 0 to lastRow, plus 4.
int ColumnWidth(const CStringArray& rows, int lastRow, int column)
{
    // A longest cell of 7 characters gives 11. A column that is empty in every row gives exactly
    // 4, which WrapRuleText uses to recognize it; lastRow = -1 gives 4 as well.
    int longest = 0;
    for (int r = 0; r <= lastRow && r < rows.GetSize(); ++r)
        longest = std::max(longest, RowCell(rows.GetAt(r), column).GetLength());
    return longest + 4;
}

CString PadRight(CString text, int width)
{
    // Text that is already as long as the width, or longer, is returned whole and never cut.
    if (text.GetLength() < width)
        text += CString(u' ', width - text.GetLength());
    return text;
}

// Takes the next "|"-ended field off the front of `text`; the rest of the
// text when it has no "|".
CString TakeField(CString& text)
{
    // From "ab|c" the first call returns "ab" and leaves "c", the second returns "c" and leaves
    // nothing. On empty text it returns an empty field, so callers may ask for more fields than
    // there are.
    int bar = text.Find(u'|');
    CString field = bar < 0 ? text : text.Left(bar);
    text = bar < 0 ? CString() : text.Mid(bar + 1);
    return field;
}

CString BeforeAt(const CString& label)
{
    int at = label.Find(u'@');
    return at < 0 ? label : label.Left(at);
}
}  // namespace

CString CSystemDevelopmentView::EscapeHtml(const CString& text)
{
    CString out;
    out.Preallocate(text.GetLength());
    // The text is walked once, character by character, so the ampersand that begins a written
    // entity is not escaped again, as it would be with one replacement after another.
    for (int i = 0; i < text.GetLength(); ++i) {
        char16_t ch = text[i];
        switch (ch) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += u"&quot;"; break;
        case u'\'': out += u"&#39;"; break;
        default: out += ch;
        }
    }
    return out;
}

// Lines of about 90 columns. A word that does not fit goes on a new line
// (a continuation line starts at column 20); a word too long for any line
// stands alone and is never cut.
CString CSystemDevelopmentView::ExportGrammarLine(const CString& text, int plainText)
{
    CString result;
    CString rest = text;
    int column = 0;
    // TRUE right after a continuation break: the word that did not fit is
    // taken now, even when it does not fit the new line either, so that a
    // long word after a break cannot break the line again and again.
    BOOL justBroken = FALSE;
    while (!rest.IsEmpty()) {
        // A tab is passed through and counted as 9 columns. It never causes a break by itself, but
        // the words after it have less room.
        if (rest[0] == u'\t') {
            result += u'\t';
            rest = rest.Mid(1);
            column += 9;
            continue;
        }
        // A line break in the text starts a new line at column 0, not at the indent of a
        // continuation line.
        if (rest.GetLength() >= 2 && rest[0] == u'\r' && rest[1] == u'\n') {
            result += plainText ? kCrLf : CString(u"<br>");
            rest = rest.Mid(2);
            column = 0;
            justBroken = FALSE;
            continue;
        }
        // The position of the next space is also the length of the word at the front of `rest`.
        int m = rest.Find(u' ');
        // With the column at 85, a word of 4 characters gives 89 and fits, while one of 5 gives 90
        // and goes to a new line. The space after the word is written but not counted, so the
        // width is approximate.
        if (m >= 0 && column + m < 90) {
            result += rest.Left(m + 1);
            rest = rest.Mid(m + 1);
            column += m;
            justBroken = FALSE;
        } else if (m > 100) {
            // A word of more than 100 characters gets its own line. The column is then above 100,
            // so a following word that has a space after it cannot fit and starts a new line.
            result += kCrLf;
            result += rest.Left(m + 1);
            rest = rest.Mid(m + 1);
            column = m;
            justBroken = FALSE;
        } else if (m < 0) {
            // Without another space this is the last word. It is added where it stands, however
            // long it is, and the loop ends.
            result += rest;
            rest.Empty();
        } else if (justBroken) {
            // Reached by words of 70 to 100 characters. A word of 80 at column 30 breaks the line;
            // the column is then 20, and 20 + 80 is still not below 90, so it is taken here.
            // Without this case the loop would add breaks without end.
            result += rest.Left(m + 1);
            rest = rest.Mid(m + 1);
            column += m;
            justBroken = FALSE;
        } else {
            // The break takes nothing from `rest`: the same word is tried again in the next round,
            // now from column 20.
            result += plainText ? kCrLf + kFourTabs : CString(u"<br>");
            column = 20;
            justBroken = TRUE;
        }
    }
    return result;
}

CString CSystemDevelopmentView::IndentContinuationLines(const CString& text)
{
    CString out;
    int i = 0;
    while (i < text.GetLength()) {
        // Only a full CR LF pair is replaced, by "; ", a new line and the indent; a single CR or
        // LF is copied as it is. FormatPhoneticRule relies on the semicolon written here to find
        // the next feature.
        if (i + 1 < text.GetLength() && text[i] == u'\r' && text[i + 1] == u'\n') {
            out += u"; ";
            out += kCrLf;
            out += kFourTabs;
            i += 2;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

CString CSystemDevelopmentView::FormatTokenFeatures(int token)
{
    // Both limits are needed: ClearInputStructure makes the label array longer than the number of
    // tokens in use, so the array size alone would let unused slots through.
    if (token < 0 || token >= m_structureTokenCount || token >= m_structureFeatureLabels.GetSize() || !m_doc)
        return {};
    CString label = m_structureFeatureLabels.GetAt(token);
    // A rule's structure is written by the program with the fixed two-letter
    // prefixes, whatever the project's abbreviations.
    int category = CategoryFromFeaturePrefix(label);
    // The two-letter prefix has given the category and is left out, so that only the feature codes
    // are described.
    CString description = m_doc->DescribeFeatureCodes(category, label.Mid(2), CString());
    description.Replace(u"\r\n", u"; ");
    // Trimmed before the test, so a description of nothing but spaces gives no empty parentheses.
    description.TrimLeft(u' ');
    return description.IsEmpty() ? CString() : u" (" + description + u")";
}

CString CSystemDevelopmentView::FormatNameList(const CString& list, const CString& separator, int quoted)
{
    CString items = list;
    // Only the first character of the separator counts; an empty separator means "|".
    char16_t sep = separator.IsEmpty() ? u'|' : separator[0];
    // One separator at the end is dropped, so it neither adds an empty name nor takes the place of
    // the last "and".
    if (!items.IsEmpty() && items[items.GetLength() - 1] == sep)
        items = items.Left(items.GetLength() - 1);
    // The last separator becomes " and ", the others commas: "a|b|c" gives "a, b and c". A single
    // name has no separator, so it passes through unchanged. With `quoted` the joining texts also
    // close and reopen the quotes, and the outer pair is added at the end.
    int last = items.ReverseFind(sep);
    CString between = quoted ? u"', '" : u", ";
    CString beforeLast = quoted ? u"' and '" : u" and ";
    CString out;
    for (int i = 0; i < items.GetLength(); ++i) {
        if (items[i] != sep)
            out += items[i];
        else
            out += i == last ? beforeLast : between;
    }
    return quoted ? u"'" + out + u"'" : out;
}

int CSystemDevelopmentView::GetExportColumnWidth(int lastRow, int column)
{
    return ColumnWidth(m_exportLines, lastRow, column);
}

void CSystemDevelopmentView::WrapRuleText(int rowCount)
{
    rowCount = std::min(rowCount, static_cast<int>(m_exportLines.GetSize()));
    // At most the first 20 columns are aligned, from left to right. Padding a column moves the
    // start of the later ones, so each start is searched anew in each row.
    for (int i = 0; i < 20; ++i) {
        // The width is measured over all the rows before one of them is padded; measured inside
        // the row loop it would grow with each padded cell.
        int width = GetExportColumnWidth(rowCount - 1, i);
        // A width of 4 means no row has text in this column. It is skipped, so empty columns leave
        // no gap in the output.
        if (width <= 4)
            continue;
        for (int r = 0; r < rowCount; ++r) {
            CString row = m_exportLines.GetAt(r);
            // The start of cell i; a row that has no cell i has nothing to align.
            int start = 0;
            BOOL found = TRUE;
            for (int k = 0; k < i && found; ++k) {
                int bar = row.Find(u'|', start);
                found = bar >= 0;
                start = bar + 1;
            }
            // A row that ends before this column gets no padding, and so no spaces at its end.
            if (!found || start >= row.GetLength())
                continue;
            int bar = row.Find(u'|', start);
            CString cell = bar < 0 ? row.Mid(start) : row.Mid(start, bar - start);
            CString after = bar < 0 ? CString() : row.Mid(bar + 1);
            // The bar is written back, and added when the cell had none, because the search for
            // the next column counts bars. For the rows "ab|c|" and "abcd|c|" the first column is
            // 8 wide, so both "c" end up in the same place.
            m_exportLines.SetAt(r, row.Left(start) + PadRight(cell, width) + u"|" + after);
        }
    }
    // The bars can go only after all columns are done, since until then they are the only mark of
    // where a cell starts.
    for (int r = 0; r < rowCount; ++r) {
        CString row = m_exportLines.GetAt(r);
        row.Remove(u'|');
        m_exportLines.SetAt(r, row);
    }
}

// ---- rule renderings --------------------------------------------------------

namespace {
// The value name of a feature letter at a position of a category's feature
// conditions: source features first, then target features, then the
// features that feature copying rules add (shown by their source's names).
CString FeatureValueAt(CQM1Doc& doc, int category, int position, char16_t letter, int sourceCount, int targetCount)
{
    // Positions start at 1. With 3 source and 2 target features, positions 1 to 3 are source
    // features, 4 and 5 are target features 1 and 2, and 6 belongs to the first feature copying
    // rule.
    if (position <= sourceCount) {
        CString name = doc.GetFeatureName(category, position, FALSE, CString());
        return doc.GetFeatureValueNameByName(category, name, letter, FALSE, CString());
    }
    if (position <= sourceCount + targetCount) {
        CString name = doc.GetFeatureName(category, position - sourceCount, TRUE, CString());
        return doc.GetFeatureValueNameByName(category, name, letter, TRUE, CString());
    }
    int sourceCategory = 0, featureNumber = 0, isTarget = 0;
    CString newName, columnWidth;
    // The call fills in where the copied feature comes from. Value names are then looked up in
    // that source category, not in the category of the rule; newName and columnWidth are needed
    // only for the call.
    doc.GetFeatureCopyingRuleParts(category, position - sourceCount - targetCount, sourceCategory, featureNumber,
                                   isTarget, newName, columnWidth, CString());
    CString name = doc.GetFeatureName(sourceCategory, featureNumber, isTarget, CString());
    return doc.GetFeatureValueNameByName(sourceCategory, name, letter, isTarget, CString());
}

// ", " before the first value of a position, " or " between alternatives,
// " and NOT " before a negated one.
CString RenderFeatureCodes(CQM1Doc& doc, int category, const CString& codes)
{
    if (codes.IsEmpty())
        return {};
    int sourceCount = doc.GetFeatureCount(category, FALSE, CString());
    int targetCount = doc.GetFeatureCount(category, TRUE, CString());
    CString out;
    int position = 1;
    BOOL firstOfPosition = TRUE;
    BOOL negated = FALSE;
    for (int i = 0; i < codes.GetLength(); ++i) {
        char16_t ch = codes[i];
        // A comma moves on to the next feature position, so positions without a condition still
        // need their comma. For "AB,,!C" the output is a comma and the two values of position 1
        // joined by " or ", nothing for position 2, then ", NOT " and the value of position 3.
        if (ch == u',') {
            ++position;
            firstOfPosition = TRUE;
            negated = FALSE;
        } else if (ch == u'!') {
            // The mark applies to the next letter only and is cleared once that letter is written.
            // "!A!B" therefore needs two marks, and its values are joined by " and ".
            negated = TRUE;
        } else {
            if (firstOfPosition)
                out += u", ";
            else
                out += negated ? u" and " : u" or ";
            if (negated)
                out += u"NOT ";
            out += FeatureValueAt(doc, category, position, ch, sourceCount, targetCount);
            firstOfPosition = FALSE;
            negated = FALSE;
        }
    }
    // A result that is not empty starts with ", ". Callers drop the comma with Mid(1) and keep the
    // space.
    return out;
}

CString WordCategoryName(int code)
{
    static const char16_t* const names[] = {u"Noun", u"Verb", u"Adjective", u"Adverb",
                                            u"Adposition", u"Conjunction", u"Pronoun", u"Particle"};
    // Codes 1 to 8 are words and 101 to 105 phrases and the clause, each mapped by its distance
    // from the first. Other codes give an empty name.
    if (code >= 1 && code <= 8)
        return names[code - 1];
    static const char16_t* const phrases[] = {u"NP", u"VP", u"AdjP", u"AdvP", u"Clause"};
    if (code >= 101 && code <= 105)
        return phrases[code - 101];
    return {};
}
}  // namespace

CString CSystemDevelopmentView::FormatStructureForExport(const CString& constituents)
{
    if (constituents.IsEmpty())
        return {};
    // A leading "&" marks plain text: what stands between it and the first bar is returned as it
    // is, so "&foo|x" gives "foo".
    if (constituents[0] == u'&') {
        int bar = constituents.Find(u'|');
        return bar < 0 ? constituents.Mid(1) : constituents.Mid(1, bar - 1);
    }
    int bar = constituents.Find(u'|');
    int code = _ttoi(bar < 0 ? constituents : constituents.Left(bar));
    CString codes = bar < 0 ? CString() : constituents.Mid(bar + 1);
    // Only the field right after the category code holds feature codes; what follows the next bar
    // is ignored.
    int next = codes.Find(u'|');
    if (next >= 0)
        codes = codes.Left(next);
    CString result = WordCategoryName(code);
    if (!m_doc)
        return result;
    // Phrases 101 to 104 can hold two patterns, the one of the head word before "*" and the one of
    // the phrase after it. Subtracting 100 gives the head's category: 102, the VP, has category 2,
    // the verb. The clause, 105, has no head pattern and takes the simple way below.
    if (code >= 101 && code <= 104) {
        static const char16_t* const headPrefixes[] = {u"Noun: ", u"Verb: ", u"Adjective: ", u"Adverb: "};
        static const char16_t* const phrasePrefixes[] = {u"NP: ", u"VP: ", u"AdjP: ", u"AdvP: "};
        int star = codes.Find(u'*');
        CString headPattern = star < 0 ? codes : codes.Left(star);
        CString phrasePattern = star < 0 ? CString() : codes.Mid(star + 1);
        CString head = RenderFeatureCodes(*m_doc, code - 100, headPattern);
        if (!head.IsEmpty())
            result += u" - " + CString(headPrefixes[code - 101]) + head.Mid(1);
        CString phrase = RenderFeatureCodes(*m_doc, code, phrasePattern);
        // The phrase prefix is written only when head features stand before it; alone, the phrase
        // features need no label, because the category name already says what they belong to.
        if (!phrase.IsEmpty())
            result += u" - " + (head.IsEmpty() ? CString() : CString(phrasePrefixes[code - 101])) + phrase.Mid(1);
        return result;
    }
    CString rendered = RenderFeatureCodes(*m_doc, code, codes);
    if (!rendered.IsEmpty())
        result += u" - " + rendered.Mid(1);
    return result;
}

CString CSystemDevelopmentView::FormatRuleCells(const CString& cells, BOOL forward)
{
    CString rest = cells;
    // A rule part has five segment cells. TakeField returns empty fields once the text is used up,
    // so a shorter part still gives five.
    CString parts[5];
    for (auto& part : parts)
        part = TakeField(rest);
    CString out;
    for (int k = 0; k < 5; ++k) {
        // With `forward` FALSE the cells come out from last to first: "x|y" gives three empty
        // brackets, then y, then x. Empty cells are written as "[]" so that each segment keeps its
        // column.
        const CString& cell = parts[forward ? k : 4 - k];
        if (cell.IsEmpty() || !m_doc) {
            out += u"[]";
            continue;
        }
        // Segment features are described under category 0. The first character of the description
        // is dropped before the text goes in brackets.
        CString description = m_doc->DescribeFeatureCodes(0, cell, CString()).Mid(1);
        out += u"[" + IndentContinuationLines(description) + u"]";
    }
    return out;
}

namespace {
int CountCells(const CString& row)
{
    // Each cell ends with a bar, so the number of bars is the number of finished cells.
    int cells = 0;
    for (int i = 0; i < row.GetLength(); ++i)
        cells += row[i] == u'|';
    return cells;
}

// Makes sure the table has row `row`. A table that has to grow past its 50
// rows gets new rows of `cells` empty cells (by default as many as its last
// row holds), so the columns before the one being filled stay aligned.
void EnsureTableRow(CStringArray& lines, int row, int cells = -1)
{
    if (lines.GetSize() < kExportTableRows)
        lines.SetSize(kExportTableRows);
    if (row < lines.GetSize())
        return;
    // The last row is taken as the model because the fill steps bring it to the same number of
    // cells as the finished rows. It has to be counted before rows are added.
    if (cells < 0)
        cells = CountCells(lines.GetAt(lines.GetSize() - 1));
    while (lines.GetSize() <= row)
        lines.Add(CString(u'|', cells));
}

void AppendToRow(CStringArray& lines, int row, const CString& text)
{
    EnsureTableRow(lines, row);
    lines.SetAt(row, lines.GetAt(row) + text);
}

// Rows below `row` to the table's last one each get one empty cell.
void FillBelow(CStringArray& lines, int row, const CString& cell = u"|")
{
    // `cell` may hold more than one bar: "||" adds two empty cells, for a row that has just
    // received two.
    EnsureTableRow(lines, row);
    for (int r = row + 1; r < lines.GetSize(); ++r)
        lines.SetAt(r, lines.GetAt(r) + cell);
}
}  // namespace

int CSystemDevelopmentView::FormatPhoneticRule(const CString& bracketed, int firstRow)
{
    CString text = bracketed;
    int count = 0;
    while (!text.IsEmpty()) {
        // A group without its "]" runs to the end of the text.
        int close = text.Find(u']');
        CString group = close < 0 ? text : text.Left(close);
        text = close < 0 ? CString() : text.Mid(close + 1);
        if (!group.IsEmpty() && group[0] == u'[')
            group = group.Mid(1);
        int row = firstRow;
        int start = 0;
        // Makes the table exist before its last row is read on the next line; on an empty array
        // that index would be -1.
        EnsureTableRow(m_exportLines, 0);
        // Counted before this group writes something. Once the group itself reaches the last row,
        // a count taken then would include its new cell, and added rows would be one cell too
        // long.
        const int cellsBefore = CountCells(m_exportLines.GetAt(m_exportLines.GetSize() - 1));
        // Each feature of the group goes on a row of its own, downwards from firstRow. "[Type =
        // Consonant; Place = Labial]" puts "C" on the first row and "[Labial]" on the one below.
        // An empty group writes no feature and becomes an empty column.
        while (!group.IsEmpty() && start <= group.GetLength()) {
            EnsureTableRow(m_exportLines, row, cellsBefore);
            int semicolon = group.Find(u';', start);
            CString item = semicolon < 0 ? group.Mid(start) : group.Mid(start, semicolon - start);
            start = semicolon < 0 ? group.GetLength() + 1 : semicolon + 1;
            // Only the first feature can become the short C or V. Later ones would not match
            // anyway, since they still carry the space, line break and tabs that
            // IndentContinuationLines put after the semicolon.
            if (row == firstRow && item == u"Type = Consonant") {
                AppendToRow(m_exportLines, row, u"C|");
            } else if (row == firstRow && item == u"Type = Vowel") {
                AppendToRow(m_exportLines, row, u"V|");
            } else {
                // Taking only what follows " = " removes the feature name together with the line
                // break and tabs in front of it. Of several alternatives joined by " or ", only
                // the first is shown.
                int equals = item.Find(u" = ");
                CString value = equals < 0 ? item : item.Mid(equals + 3);
                int alternative = value.Find(u" or ");
                if (alternative >= 0)
                    value = value.Left(alternative);
                AppendToRow(m_exportLines, row, u"[" + value + u"]|");
            }
            ++row;
        }
        // The rows this group did not reach get an empty cell, so each row from firstRow down
        // gains exactly one cell per group. Without this the next group's features would slide to
        // the left.
        for (int r = row; r < m_exportLines.GetSize(); ++r)
            m_exportLines.SetAt(r, m_exportLines.GetAt(r) + u"|");
        // The result is the index of the first row below the tallest group, not the number of rows
        // written: two features from firstRow 3 give 5.
        count = std::max(count, row);
    }
    return count;
}

int CSystemDevelopmentView::FormatMorphophonemicRule(const CString& ruleText, int suffix)
{
    // The table is built in m_exportLines, which FormatPhoneticRule and WrapRuleText also work on.
    // The caller finds the finished lines there, and the return value says how many count.
    m_exportLines.RemoveAll();
    m_exportLines.SetSize(kExportTableRows);
    auto flag = [&](int i) { return i < ruleText.GetLength() ? ruleText[i] - u'0' : 0; };
    // The first four characters are digits used as flags, and a character the text does not have
    // counts as 0. "1001" means an affix change only, with the environment in segment cells and
    // the affix as literal text.
    const int affixChange = flag(0), stemChange = flag(1), literalEnvironment = flag(2), literalAffix = flag(3);
    CString parts = ruleText.Mid(4);
    CString part[4];
    // The four parts are separated by "^": the affix before and after its change, then the stem
    // before and after. The stem's first part is also the environment of the affix change.
    for (int i = 0; i < 4; ++i) {
        int caret = parts.Find(u'^');
        part[i] = caret < 0 ? parts : parts.Left(caret);
        parts = caret < 0 ? CString() : parts.Mid(caret + 1);
    }
    CString a = part[0], b = part[1], c = part[2], d = part[3];
    auto cells = [&](const CString& p, BOOL forward, int row) {
        return FormatPhoneticRule(FormatRuleCells(p, forward), row);
    };
    auto setRow = [&](int row, const CString& text) {
        EnsureTableRow(m_exportLines, row);
        m_exportLines.SetAt(row, text);
    };
    int n = 0;
    // One change "from -> to" on a row: literal parts on one cell, segment
    // cells as columns. A flag other than 0 or 1 leaves the change out.
    // The affix's own change, written on one cell, keeps the rows below
    // aligned under it (`affix`), so that the environment's further feature
    // rows stand in the environment's columns.
    auto change = [&](int row, const CString& from, BOOL fromForward, const CString& to, int literal,
                      const CString& slash, BOOL affix) {
        if (literal == 1) {
            setRow(row, u"[" + from + u"] -> [" + to + u"]" + slash + u"|");
            if (affix)
                FillBelow(m_exportLines, row);
            n = std::max(n, row + 1);
        } else if (literal == 0) {
            // Each piece is a new column: the `from` cells, the arrow, the `to` cells, the slash.
            // Every single cell is followed by FillBelow, or the feature rows under it would stand
            // one column too far left.
            n = std::max(n, cells(from, fromForward, row));
            AppendToRow(m_exportLines, row, u" -> |");
            FillBelow(m_exportLines, row);
            n = std::max(n, cells(to, FALSE, row));
            AppendToRow(m_exportLines, row, slash + u"|");
            FillBelow(m_exportLines, row);
        }
    };
    // The cells of an affix are rendered with `forward` FALSE, which turns them round. Turning
    // them here first cancels that, so a prefix comes out in the order in which it is stored.
    // Literal text has no cells and is left alone.
    if (!suffix && literalAffix == 0) {
        // The segments of a prefix are kept right to left.
        auto reverse = [](const CString& p) {
            CString rest = p, field[5], out;
            for (auto& f : field)
                f = TakeField(rest);
            for (int k = 4; k >= 0; --k)
                out += field[k] + u"|";
            return out;
        };
        a = reverse(a);
        b = reverse(b);
    }
    if (affixChange > 0) {
        change(0, a, FALSE, b, literalAffix, suffix ? u" / " : u" / _ ", TRUE);
        // The environment of the affix; a suffix stands after it.
        const CString after = suffix ? u" _ " : u"";
        // The environment is added to row 0, to the right of the change. For a suffix the " _ "
        // follows it, since the stem stands before the affix; for a prefix the mark was already
        // written with the slash.
        if (literalEnvironment == 1) {
            AppendToRow(m_exportLines, 0, c + after + u"|");
            FillBelow(m_exportLines, 0);
        } else if (literalEnvironment == 0) {
            n = std::max(n, cells(c, TRUE, 0));
            if (suffix)
                AppendToRow(m_exportLines, 0, after + u"|");
        }
    }
    if (stemChange > 0) {
        // A prefix rule leaves one empty row between the two changes.
        if (!suffix)
            ++n;
        // Kept apart from n, because `change` raises n while the cells still to be added for this
        // change belong on its first row.
        const int s = n;
        change(s, c, !suffix, d, literalEnvironment, u" / _ ", FALSE);
        if (suffix) {
            // The affix is the stem change's environment.
            if (literalAffix == 1) {
                AppendToRow(m_exportLines, s, u"[" + a + u"]|  (stem change)|");
                // The line above added two cells to row s, so the rows below get two as well.
                FillBelow(m_exportLines, s, u"||");
            } else if (literalAffix == 0) {
                n = std::max(n, cells(a, FALSE, s));
                AppendToRow(m_exportLines, s, u"   (stem change)|");
                FillBelow(m_exportLines, s);
            }
        }
    }
    // Alignment comes last, over the n rows in use; it also removes the bars, after which no more
    // cells can be added.
    WrapRuleText(n);
    return n;
}

// ---- table rules, structures, topics, references, stems ---------------------

CString CSystemDevelopmentView::ExportTableRule(const CString& tableText, int wordCategory, int row, int modification,
                                                int plainText)
{
    // The whole table is parsed again on each call, although only one row is returned, because the
    // column widths depend on all the rows.
    m_tableRows.RemoveAll();
    m_tableRows.SetSize(kExportTableRows);
    CString text = tableText;
    // Whatever stands before the marker ">|<" is not part of the table and is dropped. The row
    // count and the column count come next.
    int marker = text.Find(u">|<");
    if (marker >= 0)
        text = text.Mid(marker + 3);
    int rows = std::max(0, _ttoi(TakeField(text)));
    if (rows < row || row < 0)
        return {};
    int columns = std::max(0, _ttoi(TakeField(text)));
    // A count larger than the text holds fields for is bad data: the table
    // ends with the text.
    int fieldsLeft = 0;
    // Each field ends with a bar, so the bars left limit how many rows and columns the text can
    // describe. This keeps a wrong large count from making a huge table.
    for (int i = 0; i < text.GetLength(); ++i)
        fieldsLeft += text[i] == u'|';
    rows = std::min(rows, fieldsLeft);
    columns = std::min(columns, fieldsLeft);
    if (rows < row)
        return {};
    // One more than the row count, because row 0 holds the column headings. Its first cell, over
    // the row labels, is empty.
    if (m_tableRows.GetSize() < rows + 1)
        m_tableRows.SetSize(rows + 1);
    m_tableRows.SetAt(0, u"|");
    for (int j = 1; j <= rows; ++j)
        m_tableRows.SetAt(j, BeforeAt(TakeField(text)) + u"|");
    // After the row labels one field is skipped, and one more before each column label. In
    // "1|2|past|x|y|I|y|you|ed|t|" the row label is "past", the headings are "I" and "you", and
    // the cells are "ed" and "t".
    TakeField(text);
    for (int k = 0; k < columns; ++k) {
        TakeField(text);
        m_tableRows.SetAt(0, m_tableRows.GetAt(0) + BeforeAt(TakeField(text)) + u"|");
    }
    // The cells follow row by row, so the loops must run in this order for TakeField to hand out
    // the right ones.
    for (int i = 1; i <= rows; ++i) {
        CString line = m_tableRows.GetAt(i);
        for (int j = 1; j <= columns; ++j) {
            CString cell = TakeField(text);
            // With a word category the cell holds the ID of a stem, which is replaced by the stem;
            // otherwise the cell is the text itself.
            if (wordCategory > 0 && m_doc)
                cell = m_doc->GetTargetStemByID(wordCategory, cell);
            // The hyphen shows where the form is attached: 0 puts it after, 1 before, 2 on both
            // sides. With 1, "ed" becomes "-ed"; other values leave the cell alone.
            switch (modification) {
            case 0: cell = cell + u"-"; break;
            case 1: cell = u"-" + cell; break;
            case 2: cell = u"-" + cell + u"-"; break;
            default: break;
            }
            line += cell + u"|";
        }
        m_tableRows.SetAt(i, line);
    }
    CString result;
    for (int k = 0; k <= columns; ++k) {
        // Padded to the width over all rows, so the lines of separate calls for one table fit
        // under each other. The HTML branches escape the text afterwards, so entities do not count
        // towards the width.
        CString field = PadRight(RowCell(m_tableRows.GetAt(row), k), ColumnWidth(m_tableRows, rows, k));
        if (plainText)
            result += field;
        else if (row == 0)
            result += u"<th>" + EscapeHtml(field) + u"</th>";
        else
            result += u"<td>" + EscapeHtml(field) + u"</td>";
    }
    return result;
}

void CSystemDevelopmentView::ClearInputStructure()
{
    // The size is read before the arrays are emptied, so arrays that have grown beyond 250 keep
    // their size.
    int size = std::max(kStructureSlots, static_cast<int>(m_structureFeatureLabels.GetSize()));
    m_structureConcepts.RemoveAll();
    m_structureFeatureLabels.RemoveAll();
    m_structureTargets.RemoveAll();
    m_structureConcepts.SetSize(size);
    m_structureFeatureLabels.SetSize(size);
    m_structureTargets.SetSize(size);
    // "-1" stands for no target word. An unused slot must hold it, because an empty text would be
    // read as the number 0.
    for (int i = 0; i < size; ++i)
        m_structureTargets.SetAt(i, u"-1");
    m_structureTokenCount = 0;
}

void CSystemDevelopmentView::ParseInputStructure()
{
    ClearInputStructure();
    // The cut is made in m_ruleStructure itself, so after this call the member holds only the part
    // before the first "-*-".
    int alternative = m_ruleStructure.Find(u"-*-");
    if (alternative >= 0)
        m_ruleStructure = m_ruleStructure.Left(alternative);
    CString rest = m_ruleStructure;
    int count = 0;
    while (!rest.IsEmpty()) {
        int end = rest.Find(u"\r\n");
        // One line is one token, with its fields separated by "~|". For "a~|Nx~|3" the separators
        // are at 1 and 5, so the features are the 5 - 1 - 2 = 2 characters "Nx" and the target is
        // "3".
        CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        int first = line.Find(u"~|");
        CString conceptText = first < 0 ? line : line.Left(first);
        CString features, target;
        if (first >= 0) {
            int second = line.Find(u"~|", first + 2);
            features = second < 0 ? line.Mid(first + 2) : line.Mid(first + 2, second - first - 2);
            // A line without its third field is no word of the target.
            target = second < 0 ? CString(u"-1") : line.Mid(second + 2);
        } else {
            target = u"-1";
        }
        int category = CategoryFromFeaturePrefix(features);
        // Only words, categories 1 to 8, keep their target. Other lines lose it unless the concept
        // text contains "0----".
        if (conceptText.Find(u"0----") < 0 && (category < 1 || category > 8))
            target = u"-1";
        // The three arrays share one index per token, so they have to grow together.
        if (count >= m_structureConcepts.GetSize()) {
            m_structureConcepts.SetSize(count + 1);
            m_structureFeatureLabels.SetSize(count + 1);
            m_structureTargets.SetSize(count + 1);
        }
        m_structureConcepts.SetAt(count, conceptText);
        m_structureFeatureLabels.SetAt(count, features);
        m_structureTargets.SetAt(count, target);
        ++count;
    }
    m_structureTokenCount = count;
}

BOOL CSystemDevelopmentView::IsGrammarTopicUsed(const CString& key, BOOL includeTurnedOff)
{
    if (!m_doc)
        return FALSE;
    CQM1Doc& doc = *m_doc;
    // Bars are put around the key and around the topic list, so that only whole topics match:
    // "Verb" is not found in "Verbs".
    const CString wanted = u"|" + key + u"|";
    auto listed = [&](int status, const CString& topics) {
        // A rule that is turned off counts only when the caller asks for it.
        return (status || includeTurnedOff) && (u"|" + topics + u"|").Find(wanted) >= 0;
    };
    struct Family {
        int ruleType;
        std::vector<int> categories;
    };
    static const std::vector<int> words{1, 2, 3, 4, 5, 6, 7, 8};
    static const std::vector<int> wordsAndPhrases{1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105};
    static const std::vector<int> wordsPhrasesUser{1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105, 106};
    static const std::vector<int> phrases{101, 102, 103, 104};
    static const std::vector<int> phrasesAndClauses{101, 102, 103, 104, 105};
    static const std::vector<int> morphophonemic{1, 2, 3, 4, 5, 6, 7, 8, 106};
    // Each rule type is paired with the categories searched for it.
    const Family families[] = {{0, words}, {1, wordsAndPhrases}, {4, wordsPhrasesUser},
                               {6, phrases}, {8, phrasesAndClauses}, {5, morphophonemic}};
    for (const Family& family : families) {
        for (int category : family.categories) {
            // Rule type 0 has no groups of its own; its outer loop runs over the category's
            // lexical forms instead.
            int groups = family.ruleType == 0 ? doc.GetLexicalFormCount(category, CString())
                                              : doc.GetRuleGroupCount(family.ruleType, category, TRUE);
            for (int g = 1; g <= groups; ++g) {
                CString group = doc.GetRuleGroupName(family.ruleType, category, g, TRUE);
                int rules = doc.CountRulesInGroup(family.ruleType, category, group, TRUE, CString());
                for (int n = 1; n <= rules; ++n) {
                    GrammarExportRule rule;
                    if (!LoadGrammarExportRule(doc, family.ruleType, category, group, n, rule))
                        continue;
                    // The first rule that lists the topic ends the search. For a topic not in use,
                    // every rule of these families is loaded, which makes that the slow case.
                    if (listed(rule.on, rule.topics))
                        return TRUE;
                }
            }
        }
    }
    return FALSE;
}

CString CSystemDevelopmentView::GetGrammarTopicKey(int n)
{
    if (!m_doc)
        return {};
    CString topics = m_doc->GetRuleTopics();
    if (topics.IsEmpty())
        return {};
    CString item;
    int start = 0;
    // n starts at 1, and a smaller value is treated as 1. When n is larger than the number of
    // topics the last one stays in `item`: with "a/x|b/y|" both 2 and 5 end at "b/y".
    for (int i = 0; i < std::max(n, 1) && start <= topics.GetLength(); ++i) {
        int bar = topics.Find(u'|', start);
        item = bar < 0 ? topics.Mid(start) : topics.Mid(start, bar - start);
        if (bar < 0)
            break;
        start = bar + 1;
        // A bar at the end of the list does not start another topic; without this stop an n that
        // is too large would give an empty item.
        if (start >= topics.GetLength())
            break;
    }
    // The key is what follows the first slash, "y" for "b/y". A topic without a slash is its own
    // key.
    int slash = item.Find(u'/');
    return slash < 0 ? item : item.Mid(slash + 1);
}

CString CSystemDevelopmentView::FormatReferenceSummary(int ruleType, int category, const CString& group, int n)
{
    if (!m_doc)
        return {};
    CString references = m_doc->GetRuleReferences(ruleType, category, group, n, TRUE);
    CString out;
    while (!references.IsEmpty()) {
        int caret = references.Find(u'^');
        CString entry = caret < 0 ? references : references.Left(caret);
        references = caret < 0 ? CString() : references.Mid(caret + 1);
        if (entry.IsEmpty())
            continue;
        // The length is tested before an entry is added, so the summary may pass 49 characters but
        // never cuts a reference in the middle.
        if (out.GetLength() > 49) {
            out += u"...";
            break;
        }
        int values[4] = {0, 0, 0, 0};
        int start = 0;
        for (int& value : values)
            value = _ttoi(entry.Tokenize(u",", start));
        // The first number of an entry is passed after the other three: "1,40,3,16" is formatted
        // with 40, 3, 16 and then 1.
        out += CReferenceUtils::FormatReference(values[1], values[2], values[3], values[0], m_doc);
        if (!references.IsEmpty())
            out += u", ";
    }
    return out;
}

CString CSystemDevelopmentView::FormatTargetStemList(int category, const CString& ids)
{
    if (!m_doc)
        return {};
    CString out;
    int start = 0;
    while (start < ids.GetLength()) {
        int comma = ids.Find(u',', start);
        CString id = comma < 0 ? ids.Mid(start) : ids.Mid(start, comma - start);
        start = comma < 0 ? ids.GetLength() : comma + 1;
        id.Trim();
        if (id.IsEmpty())
            continue;
        CString stem = m_doc->GetTargetStemByID(category, id);
        // An ID without a stem is left out completely. The comma is written only in front of a
        // further stem, so skipped IDs leave no empty places in the list.
        if (stem.IsEmpty())
            continue;
        if (!out.IsEmpty())
            out += u", ";
        out += stem;
    }
    return out;
}
