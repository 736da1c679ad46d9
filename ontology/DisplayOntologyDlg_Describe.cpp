// The explanations of the Ontology Category dialog's popup: what a concept
// means (the senses cell), how it is used (the theta grid or usage cell)
// and its gloss, as tagged text; and the popup that shows them while the
// pointer rests on the cell.
#include "ontology/DisplayOntologyDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/grid/DataGridQt.h"
#include "shared/TaggedTipText.h"
#include "shared/TextParts.h"

#include <QPoint>
#include <QWidget>

namespace {

const CString LineEnd = u"\r\n";
// These characters draw the three-line box of ExplainCode. They line up only in a fixed-pitch
// face, so the box lines carry the <GKC> tag, which ShowHoverText renders in Courier New.
constexpr TCHAR BoxTopLeft = 0x2554, BoxTopTee = 0x2566, BoxTopRight = 0x2557, BoxVertical = 0x2551,
                BoxHorizontal = 0x2550, BoxBottomLeft = 0x255A, BoxBottomTee = 0x2569, BoxBottomRight = 0x255D;

// Indexed by a letter's position in an Events code, so the order here is part of the code's
// meaning and must not change.
const char16_t* const EventLabels[] = {u"Agent-like NP", u"Patient-like NP", u"State NP", u"Source NP",
    u"Destination NP", u"Instrument NP", u"Beneficiary NP", u"Patient Proposition", u"Participant Proposition"};
// Entry 0 is blank because the first letter of the code is looked up as a semantic category
// instead. Entries 3 to 5 complete the phrase "used Predicatively with a", while 1, 2 and 6 follow
// "used" directly.
const char16_t* const ObjectAttributeLabels[] = {u"", u"Attributively", u"Predicatively without an Argument",
    u"Nominal Argument", u"Same Participant Clausal Argument", u"Different Participant Clausal Argument",
    u"Comparatively"};
const char16_t* const EventAttributeLabels[] = {u"Clauses to modify Verbs", u"Noun Phrases", u"Adjective Phrases"};
const char16_t* const RelationLabels[] = {u"Adjunct Phrases", u"Noun-Noun Phrases", u"Adverbial Clauses"};
const char16_t* const ConjunctionLabels[] = {u"Clauses", u"Noun Phrases", u"Adjective Phrases", u"Adverb Phrases"};

bool IsLower(TCHAR c)
{
    return c >= u'a' && c <= u'z';
}

// The case of a letter carries the frequency: "_" gives Never, "a" gives Sometimes, and "A" or
// anything else outside a to z gives Always.
const char16_t* Frequency(TCHAR c)
{
    return c == u'_' ? u"Never" : IsLower(c) ? u"Sometimes" : u"Always";
}

// The tags mark the run that ShowHoverText sets in Arial as a heading, so Label(u"Tag") yields "
// <GKB> Tag: <>" and the text appended after it is back in the ordinary format.
CString Label(const CString& name)
{
    return u" <GKB> " + name + u": <>";
}

}  // namespace

// Works in two lookups: the document first names the feature, then that name and the code letter
// together select the value's name. Without a document the role is left blank.
CString CDisplayOntologyDlg::RoleName(TCHAR code)
{
    if (!Document)
        return CString();
    const CString feature = Document->GetFeatureName(101, 2, FALSE, CString());
    return Document->GetFeatureValueNameByName(101, feature, code, FALSE, CString());
}

// Turns a code into sentences, or for Events into a box diagram, reading each letter by its
// position as well as its value. For category 3 the code "G_aA" gives Generic, then Never used
// Attributively, Sometimes used Predicatively without an Argument, and Always used Predicatively
// with a Nominal Argument.
CString CDisplayOntologyDlg::ExplainCode(const CString& code)
{
    CString text;
    if (Category == 2) {
        // The three lines start with prefixes of equal length, so comparing their total lengths is
        // enough to keep the columns aligned. A tag of another length on one of them would shift
        // its borders.
        CString top = u" <GKC> " + CString(BoxTopLeft), mid = u" <GKC> " + CString(BoxVertical),
                bottom = u" <GKC> " + CString(BoxBottomLeft);
        for (int k = 0; k < code.GetLength(); ++k) {
            const TCHAR x = code[k];
            if (x == u'_')
                continue;
            // Codes longer than the table describe each further place with
            // the last label.
            const CString label = EventLabels[std::min(k, 8)];
            // A lower-case letter puts its label in brackets. "Ap_" gives the cells " Agent-like
            // NP " and " (Patient-like NP) ", and the underscore adds no cell.
            mid += IsLower(x) ? u" (" + label + u") " : u" " + label + u" ";
            // The borders are stretched to the end of the label before the separators are added,
            // so the tee of each border stands exactly above or below the vertical bar.
            while (top.GetLength() < mid.GetLength())
                top += CString(BoxHorizontal);
            while (bottom.GetLength() < mid.GetLength())
                bottom += CString(BoxHorizontal);
            top += CString(BoxTopTee);
            mid += CString(BoxVertical);
            bottom += CString(BoxBottomTee);
        }
        // Each cell closes with a tee as if another followed. The last one is replaced here by the
        // corner that ends the box.
        top = top.Left(top.GetLength() - 1) + CString(BoxTopRight);
        mid = mid.Left(mid.GetLength() - 1) + CString(BoxVertical);
        bottom = bottom.Left(bottom.GetLength() - 1) + CString(BoxBottomRight);
        for (const CString& line : {top, mid, bottom})
            text += line + u"   \t" + LineEnd;
        return text;
    }
    for (int k = 0; k < code.GetLength(); ++k) {
        const TCHAR x = code[k];
        const CString often = Frequency(x);
        switch (Category) {
        case 3:
            if (k == 0) {
                static const struct {
                    TCHAR letter;
                    const char16_t* name;
                } kinds[] = {{u'G', u"Generic"}, {u'C', u"Cardinal Number"}, {u'O', u"Ordinal Number"},
                    {u'F', u"Fractional Number"}, {u'Q', u"Quantity"}, {u'I', u"Identity"}, {u'L', u"Color"}};
                CString name;
                for (const auto& kind : kinds)
                    if (kind.letter == x)
                        name = kind.name;
                text += u" Semantic Category: " + name + u" " + LineEnd;
            } else if (k == 1 || k == 2 || k == 6) {
                text += u" " + often + u" used " + ObjectAttributeLabels[k] + u" " + LineEnd;
            } else {
                // Positions 3, 4 and 5 have labels of their own, and any place beyond 6 falls back
                // to label 5.
                text += u" " + often + u" used Predicatively with a " + ObjectAttributeLabels[std::min(k, 5)] +
                    u" " + LineEnd;
            }
            break;
        case 4: text += u" " + often + u" used in " + EventAttributeLabels[std::min(k, 2)] + u" " + LineEnd; break;
        case 5: text += u" " + often + u" used in " + RelationLabels[std::min(k, 2)] + u" " + LineEnd; break;
        case 6:
            text += u" " + often + u" used to conjoin " + ConjunctionLabels[std::min(k, 3)] + u" " + LineEnd;
            break;
        default: break;
        }
    }
    return text;
}

// Turns one stored example into a reference, a tagged bracket structure and, on a second line, the
// translation. The line holds comma-separated numbers up to the first "|", then items separated by
// "|", and optionally "~" with the translation.
CString CDisplayOntologyDlg::FormatExampleStructure(const CString& line)
{
    const int bar = line.Find(u'|');
    const CString head = bar < 0 ? line : line.Left(bar);
    CString rest = bar < 0 ? CString() : line.Mid(bar + 1);
    const std::vector<CString> numbers = SplitAt(head, u",");
    // A missing number counts as 0, so a short head still gives a complete call. The first number
    // is passed last: the head "3,10,5,7" calls FormatReference with 10, 5, 7, 3.
    auto number = [&](std::size_t k) { return k < numbers.size() ? LeadingNumber(numbers[k]) : 0; };
    CString out =
        CReferenceUtils::FormatReference(number(1), number(2), number(3), number(0), Document, FALSE) + u"  ";
    CString translation;
    // The translation must come off before the items are split, or it would stay attached to the
    // last item. "(NPA|word|)~He ran" leaves the items "(NPA", "word" and ")".
    const int tilde = rest.Find(u'~');
    if (tilde >= 0) {
        translation = u"  '" + rest.Mid(tilde + 1) + u"'";
        rest = rest.Left(tilde);
    }
    while (!rest.IsEmpty()) {
        const int end = rest.Find(u'|');
        const CString item = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 1);
        // Zero stands in where an item is too short to have that character, so "(NP" or "[" alone
        // is never read past its end.
        const TCHAR fourth = item.GetLength() > 3 ? item[3] : TCHAR(0);
        const TCHAR second = item.GetLength() > 1 ? item[1] : TCHAR(0);
        // The comparisons are case-sensitive: "(AP" is an adjective phrase and "(aP" an adverb
        // phrase. The character after the three-character opening gives the role or the
        // adjective's use, so "(NPA" looks up the role A.
        if (item.Left(3) == u"(NP")
            out += u"( NP-<GKB>" + RoleName(fourth) + u"<>";
        else if (item.Left(3) == u"(VP")
            out += u"( VP";
        else if (item.Left(3) == u"(AP")
            out += CString(u"( AdjP-") + (fourth == u'A' ? u"Attributive" : fourth == u'P' ? u"Predicative" : u"");
        else if (item.Left(3) == u"(aP")
            out += u"( AdvP";
        else if (item == u")" || item == u"]")
            out += item;
        else if (item.Left(1) == u"[")
            out += CString(u"[ Prop-<GKB>") + (second == u'A' ? u"Participant" : second == u'P' ? u"Patient" : u"") +
                u"<>";
        else
            out += u"<GKO>" + (SourceTextType == 0 ? CQM1Doc::ReversedForDrawing(item) : item) + u"<>";
        out += u" ";
    }
    return out + LineEnd + u"\t\t" + translation;
}

// Collects the distinct words for one role from lines of fields separated by "|". The role's place
// in the codes table selects the field, counted from 6, so "P" at place 1 reads field 7. An
// unknown code gives an empty list.
CString CDisplayOntologyDlg::ListRoleExamples(const CString& code, CString examples)
{
    static const char16_t* const codes[] = {u"p", u"P", u"S", u"s", u"d", u"I", u"B"};
    int position = -1;
    for (int k = 0; k < 7; ++k)
        if (code == codes[k])
            position = k;
    if (position < 0)
        return CString();
    CString list;
    int count = 0;
    // Each pass takes a line off the front of the local copy, which ends the loop. Only new words
    // raise the count, so the list stops at 25 words however many duplicates or blanks are passed.
    while (!examples.IsEmpty() && count <= 24) {
        const CString line = TakePart(examples, kLineEnd);
        const std::vector<CString> fields = SplitAt(line, u"|");
        const std::size_t at = 6 + static_cast<std::size_t>(position);
        const CString field = at < fields.size() ? fields[at] : CString();
        if (field.IsEmpty())
            continue;
        // The last character is set off by a hyphen, so "wordA" becomes "word-A".
        const CString word = field.Left(field.GetLength() - 1) + u"-" + field.Right(1);
        // The separators on both sides make this a whole-word test: "art-A" is not taken for a
        // duplicate because "part-A" is listed. The extra comma lets the last word match too.
        if ((list + u",").Find(u", " + word + u",") < 0) {
            list += u", " + word;
            ++count;
        }
    }
    // Every word was added with ", " before it, so the first two characters are dropped. An empty
    // list stays empty.
    return list.Mid(2);
}

// Breaks only at a blank after the line's first visible character: a break at
// the blank that began a continuation would be made again and again.
CString CDisplayOntologyDlg::WrapDescription(CString s) { return WrapInformationColumns(s); }

// Builds the tagged text for column 1, 3 or 4. Other columns, a missing document and a row outside
// the entries give an empty string, which OnMouseMoveGrid1000 takes as a sign to show nothing.
CString CDisplayOntologyDlg::DescribeCell(int row, int column)
{
    if (!Document || row < 0 || row >= EntryCount)
        return CString();
    auto F = [&](int k) { return Document->GetSourceConceptField(Category, row, k); };
    const int T = SourceTextType;
    if (column == 1) {
        CString text;
        auto section = [&](const CString& body) { text += WrapDescription(body) + LineEnd; };
        if (T < 3)
            section(Label(T == 0 ? u"BDB Gloss" : u"LN Gloss") + F(1));
        if (T == 0)
            section(Label(u"BDB Definition") + F(2) + u"    ");
        else if (T < 3)
            section(Label(u"LN Definition") + F(2) + u"    ");
        else
            section(Label(u"Definition") + F(1) + u"    ");
        // Every comment edit (the Mappings dialog's) writes field 2, so the
        // comment is read from there.
        section(Label(u"Comment") + F(2) + u"    ");
        section(Label(u"Brief Gloss") + F(17) + u"    ");
        const CString level = F(13);
        if (!level.IsEmpty()) {
            static const char16_t* const names[] = {u"Semantic Primitive", u"Semantic Molecule",
                u"Complex with an Insertion Rule", u"Complex without an Insertion Rule"};
            // An empty level gets no section at all, while a level other than 0 to 3 is shown as
            // Inexplicable.
            const CString name = level == u"0" ? names[0]
                : level == u"1"                ? names[1]
                : level == u"2"                ? names[2]
                : level == u"3"                ? names[3]
                                               : u"Inexplicable";
            section(Label(u"Semantic Complexity Level") + name + u"  ");
        }
        if (!F(5).IsEmpty())
            section(Label(u"Occurrences") + F(5) + u"  ");
        // A note of plain text keeps its first characters.
        CString note = ConceptNoteLines(F(3));
        note = WrapDescription(note);
        if (!note.IsEmpty())
            text += note + LineEnd;
        if (T < 3)
            section(Label(u"Tag") + F(4));
        const CString examples = F(11);
        if (Category == 2 && !examples.IsEmpty()) {
            text += LineEnd + Label(u"Argument Structure") + LineEnd;
            for (const CString& line : SplitAt(examples, LineEnd))
                if (!line.IsEmpty())
                    text += u"     " + FormatExampleStructure(line) + LineEnd;
        }
        return text;
    }
    if (column == 3) {
        if (Category < 2 || Category > 6)
            return CString();
        // The explanation starts from the cell's own code. With no code there is nothing to
        // explain, so the occurrences and examples are left out as well.
        const CString code = GetConceptCell(Category, row, 4);
        if (code.IsEmpty())
            return CString();
        CString text;
        if (Category == 2)
            text += Label(u"Theta Grid") + LineEnd;
        text += ExplainCode(code);
        if (!F(5).IsEmpty())
            text += WrapDescription(Label(u"Number of Occurrences") + F(5) + u"  ") + LineEnd;
        const CString examples = F(11);
        if (!examples.IsEmpty()) {
            text += Label(u"Examples Illustrating Argument Structure") + LineEnd;
            for (const CString& line : SplitAt(examples, LineEnd))
                if (!line.IsEmpty())
                    text += u"      " + FormatExampleStructure(line) + LineEnd;
        }
        const CString exhaustive = F(12);
        if (Category == 2 && !exhaustive.IsEmpty()) {
            text += LineEnd + Label(u"Examples of Nominal Arguments") + LineEnd;
            for (const char16_t* code : {u"p", u"P", u"S", u"s", u"d", u"I", u"B"}) {
                const CString list = ListRoleExamples(code, exhaustive);
                // The letters p and P are separate roles here. The lower-case one is looked up
                // under A, the others under their own letter.
                if (!list.IsEmpty())
                    text += u"   <GKB> " + RoleName(code[0] == u'p' ? u'A' : code[0]) + u"<>: " + list + LineEnd;
            }
        }
        // Every part above ends in a line break; the two characters of the last one are cut so
        // that the popup has no blank line at its foot.
        return text.Left(text.GetLength() - 2);
    }
    if (column == 4) {
        const CString gloss = F(1);
        return gloss.IsEmpty() ? CString() : u"  " + gloss;
    }
    return CString();
}

// The flag is cleared even if the popup has no window. The grid is redrawn because the popup was
// lying over it.
void CDisplayOntologyDlg::HideHoverText()
{
    if (HoverText.GetSafeHwnd())
        HoverText.ShowWindow(SW_HIDE);
    HoverTextShown = FALSE;
    Grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// Measures the text, sizes and places the popup beside the cell, and then renders the tagged runs.
// The cell's edges are in grid pixels.
void CDisplayOntologyDlg::ShowHoverText(const CString& text, int column, float cellLeft, float cellBottom)
{
    if (!HoverText.GetSafeHwnd() || !Document)
        return;
    const CString sourceFont = Document->GetSourceFontName(SourceTextType);
    // A final line break would count as one more, empty line and make the popup too tall, so it is
    // removed before splitting.
    const std::vector<CString> lines = SplitAt(text.Right(2) == LineEnd ? text.Left(text.GetLength() - 2) : text,
        LineEnd);
    // Each line is measured in the font it is shown in (the box in Courier
    // New), so that every line fits.
    int widest = 0, height = 0;
    {
        CClientDC dc(&HoverText);
        CFont plain, fixed, bold;
        plain.CreatePointFont(100, u"Arial", &dc);
        fixed.CreatePointFont(100, u"Courier New", &dc);
        CFont* before = dc.SelectObject(&plain);
        for (const CString& line : lines) {
            dc.SelectObject(line.Find(u"<GKC>") >= 0 ? &fixed : &plain);
            CString shown = line;
            // The tags are not displayed, so they must not add to the measured width.
            for (const char16_t* tag : {u"<GKO>", u"<GKB>", u"<GKC>", u"<>"})
                shown.Replace(tag, u"");
            const CSize size = dc.GetTextExtent(shown);
            widest = std::max(widest, static_cast<int>(size.cx));
            height = std::max(height, static_cast<int>(size.cy));
        }
        // The fonts are destroyed at the end of this block, before the device context, and a font
        // must not be deleted while it is still selected.
        dc.SelectObject(before);
    }
    CRect grid;
    Grid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    const int x = grid.left + (column == 4 ? 50 : static_cast<int>(cellLeft) + 30);
    // The popup starts 180 pixels above the cell's bottom edge but no higher than 10. With the
    // grid's top at 60, a cell bottom of 300 gives 180, and one of 100 gives 10 instead of -20.
    const int y = std::max(grid.top + static_cast<int>(cellBottom) - 180, 10);
    const int n = static_cast<int>(lines.size());
    HoverText.MoveWindow(x, y, widest + 16, (height + 1) * n + 6, TRUE);
    // A run on the text's last line ends with the text: closed here, so that
    // its tag is not left standing in the popup.
    CString shown = text;
    // For text of a single line ReverseFind gives -1, so the search begins at 0.
    const int lastLine = shown.ReverseFind(u'\n') + 1;
    if (shown.Find(u"<GK", lastLine) >= 0 && shown.Find(u"<>", shown.Find(u"<GK", lastLine)) < 0)
        shown += u"<>";
    // The letter after "<GK" selects the format: O the source font, C the box's fixed-pitch font,
    // and any other letter, such as B, Arial.
    TaggedTipText::Render(HoverText, shown, TaggedTipText::RunTags{{u"<GK"}, TRUE}, [&](TCHAR letter) {
        if (letter == u'O')
            return TaggedTipText::SizedFormat(sourceFont, 200);
        if (letter == u'C')
            return TaggedTipText::FaceFormat(u"Courier New", FALSE);
        return TaggedTipText::FaceFormat(u"Arial", TRUE);
    });
    HoverTextShown = TRUE;
    HoverText.ShowWindow(SW_SHOW);
}

void CDisplayOntologyDlg::OnMouseMoveGrid1000(short, short, long x, long y)
{
    CDataGrid* grid = G();
    if (!grid)
        return;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Movement within the remembered cell ends here, so the popup is not rebuilt for every mouse
    // event.
    if (fx > m_cellLeft && fx < m_cellRight && fy > m_cellTop && fy < m_cellBottom)
        return;
    if (HoverTextShown)
        HideHoverText();
    if (Category < 2 || Category > 6)
        return;
    const long first = grid->GetFirstVisibleRow(2);
    // The search covers at most 40 rows from the first visible one, which bounds the work per
    // event in a long category.
    for (long i = first; i < first + 40 && i < EntryCount; ++i) {
        for (long j = 1; j <= 4; ++j) {
            float l = 0, t = 0, r = 0, b = 0;
            if (!grid->GetCellRect(i, j, 2, &l, &t, &r, &b))
                continue;
            m_cellLeft = l, m_cellTop = t, m_cellRight = r, m_cellBottom = b;
            if (!(fx > l && fx < r && fy > t && fy < b))
                continue;
            // Only while the pointer is still over the cell.
            CPoint cursor;
            // GetCursorPos reports screen coordinates, so they are mapped to the grid's client
            // area before being compared with the cell's edges.
            GetCursorPos(&cursor);
            const QPoint at = DataGridClient(*grid)->mapFromGlobal(QPoint(cursor.x, cursor.y));
            if (!(at.x() > l && at.x() < r && at.y() > t && at.y() < b))
                return;
            const CString description = DescribeCell(static_cast<int>(i), static_cast<int>(j));
            if (!description.IsEmpty())
                ShowHoverText(description, static_cast<int>(j), l, b);
            return;
        }
    }
}
