// The Word List's table: the columns of a concept's category, one row per
// stored occurrence (or per example line, or per target word), and the
// lookups of concepts and target entries that the clicks use.
#include "ontology/WordListDlg.h"

#include "openers/WindowOpeners.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/TextParts.h"
#include "ontology/OntologyDialogLook.h"

namespace {

using OntologyLook::LineEnd;

// The positions are fixed numbers elsewhere: NounRoleColumn, OccurrenceValues and the removable
// columns in FillOccurrenceGrid all count on them. EntryID has to stay last, because the rule code
// reaches it as the last column.
const char16_t* const NounColumns[] = {u"Reference", u"Verb", u"Target Equivalent", u"Agent", u"Patient", u"State",
    u"Source", u"Destination", u"Instrument", u"Addressee", u"Beneficiary", u"Oblique", u"No Role", u"EntryID"};
// OccurrenceValues fills these columns by number, and LayOutConceptColumns and FillOccurrenceGrid
// pick fonts and removable columns by the same numbers, so a new column means changing all of
// them.
const char16_t* const AdjectiveColumns[] = {u"Reference", u"Degree", u"Agent", u"Verb", u"Adjective",
    u"Target Equivalent", u"Modified Noun", u"Patient Noun", u"Attributive Patient", u"EntryID"};
const char16_t* const AdverbColumns[] = {u"Reference", u"Degree", u"Verb", u"Noun", u"Adjective", u"Adverb",
    u"Target Equivalent", u"EntryID"};
// A verb's role columns, by the number of characters from the role's
// character to the end of its Categories value.
const char16_t* VerbRoleName(int distance)
{
    // Counting from the end gives a role the same number whatever stands at the front. In a value
    // of nine characters, the character at index 1 is 8 from the end and stands for Patient; the
    // one at index 7 is 2 from the end and stands for Propositional Patient.
    switch (distance) {
    case 8: return u"Patient";
    case 7: return u"State";
    case 6: return u"Source";
    case 5: return u"Destination";
    case 4: return u"Instrument";
    case 3: return u"Beneficiary";
    case 2: return u"Propositional Patient";
    default: return u"";
    }
}
// In the order of the fields in a stored verb line, after its first two; OccurrenceValues pairs
// name k with field 2 + k.
const char16_t* const VerbFieldNames[] = {u"Agent", u"Patient", u"State", u"Source", u"Destination", u"Instrument",
    u"Beneficiary", u"Propositional Patient"};

// Noun role letters and the column that receives the noun.
long NounRoleColumn(const CString& letter)
{
    // Case matters: "S" is State and "s" is Source, "D" is Addressee and "d" is Destination. An
    // unknown letter gives -1, and the noun is then put in no role column.
    static const struct {
        const char16_t* letter;
        long column;
    } roles[] = {{u"A", 3}, {u"P", 4}, {u"S", 5}, {u"s", 6}, {u"d", 7}, {u"I", 8}, {u"D", 9}, {u"B", 10}, {u"N", 11},
        {u"X", 12}};
    for (const auto& role : roles)
        if (letter == role.letter)
            return role.column;
    return -1;
}

// The lines of a text cut at CR LF: a rest without CR LF is the last line,
// and an empty rest ends the walk.
std::vector<CString> LinesOf(const CString& text)
{
    // Blank lines in the middle are kept, so that line i belongs to row i and the number of lines
    // agrees with CountItems.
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

// The next "|"-field of a line. Nouns and verbs keep the whole rest once no
// "|" is left (and it stays for the fields after); the other categories get
// an empty field and keep the rest for the next.
CString NextField(CString& rest, bool keepRest)
{
    // With the rest "A" and no bar, keepRest returns "A" and returns it again on the next call.
    // Without keepRest the same call returns an empty field and leaves "A" in the rest, so the
    // caller must take the last field itself.
    const int bar = rest.Find(u'|');
    if (bar < 0)
        return keepRest ? rest : CString();
    const CString field = rest.Left(bar);
    rest = rest.Mid(bar + 1);
    return field;
}

int NumberOf(const CString& field)
{
    return LeadingNumber(field);
}

// A concept field shown with "-" before its sense letter.
CString ConceptShown(const CString& field, bool always)
{
    // The last character is the sense letter: "runA" is shown as "run-A". A single character gets
    // its dash only with `always`; otherwise it stays as it is.
    if (field.GetLength() >= 2 || (always && !field.IsEmpty()))
        return field.Left(field.GetLength() - 1) + u"-" + field.Right(1);
    return field;
}

CString PropositionOr(const CString& field, const CString& shown)
{
    // The raw field is tested and not the shown form, because ConceptShown would already have
    // turned "[-]" into "[--]".
    return field == u"[-]" ? CString(u"Proposition") : shown;
}

}  // namespace

int CWordListDlg::CountItems(const CString& text, const CString& separator)
{
    // A separator at the end adds no item, while an empty item in the middle counts: "a,b," has 2,
    // "a,,b" has 3 and an empty text has 0.
    int count = 0, start = 0;
    for (int at = text.Find(separator, start); at >= 0; at = text.Find(separator, start)) {
        ++count;
        start = at + separator.GetLength();
    }
    if (start < text.GetLength())
        ++count;
    return count;
}

CString CWordListDlg::GetConceptSenseLetter(int category, int index)
{
    if (category < 1 || category > 8 || !Document)
        return u"A";
    return Document->GetConceptSenseLetter(category, index);
}

// Splits the concept's index off OccurrenceText, derives the label and the default target word
// from it, and then lays out the columns. It must run before the table is filled, since each row
// uses these values.
void CWordListDlg::SetUpConceptColumns()
{
    CDataGrid* grid = G();
    if (!grid || !Document)
        return;
    grid->SetAllRowHeights(static_cast<float>(std::max(Document->GetSourceTableRowHeight(SourceTextType),
        Document->GetTargetTableRowHeight(CString()))));
    // "12^..." gives concept 12 and leaves only the occurrence lines. A text without "^" is taken
    // whole, with no concept.
    const int caret = OccurrenceText.Find(u'^');
    ConceptIndex = caret < 0 ? -1 : LeadingNumber(OccurrenceText.Left(caret));
    OccurrenceText = caret < 0 ? OccurrenceText : OccurrenceText.Mid(caret + 1);
    // An index outside the category's concepts (the opener could not find
    // the word) shows the list without a concept.
    if (ConceptIndex >= Document->GetSourceConceptCount(Category))
        ConceptIndex = -1;
    if (Category == 7 || Category < 1 || Category > 8)
        return;
    if (ConceptIndex >= 0) {
        ConceptLabel = Document->SourceConceptNames[Category][ConceptIndex] + u"-" +
            GetConceptSenseLetter(Category, ConceptIndex);
        // Must be set before LayOutConceptColumns runs, which chooses the columns of verbs and
        // adpositions by this value.
        m_categories = Document->GetSourceConceptField(Category, ConceptIndex, 10);
        const CString mappings = Document->SourceConceptMappings[Category][ConceptIndex];
        const int comma = mappings.Find(u',');
        const CString first = comma < 0 ? mappings : mappings.Left(comma);
        if (mappings.IsEmpty()) {
            DefaultTargetEquivalent = u"???";
        } else {
            const int p = LeadingNumber(first);
            DefaultTargetEntryID = GetTargetEntryID(p - 1);
            const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(Category);
            DefaultTargetEquivalent = lists && p >= 1 && p <= lists->Count
                ? CTargetLexicon::StemOf(lists->Roots[p - 1])
                : CString(u"???");
        }
    } else {
        DefaultTargetEquivalent = u"???";
    }
    LayOutConceptColumns();
}

// Builds the headings for the category and then creates the grid's columns from them, leaving the
// table without rows. FillOccurrenceGrid calls it again before filling an occurrence table.
void CWordListDlg::LayOutConceptColumns()
{
    CDataGrid* grid = G();
    if (!grid || !Document || Category == 7 || Category < 1 || Category > 8)
        return;
    std::vector<CString> headings;
    bool hideEntryID = true, setting22 = false;
    // Runs parallel to headings and tells which columns use the source language's font. The add
    // helper extends both together, so their indexes agree.
    std::vector<bool> source;
    auto add = [&](const CString& heading, bool inSourceFont) {
        headings.push_back(heading);
        source.push_back(inSourceFont);
    };
    switch (Category) {
    case 1:
        for (const char16_t* h : NounColumns)
            add(h, false);
        // The source font goes to all columns but Reference, Target Equivalent at index 2 and the
        // EntryID at the end.
        for (std::size_t c = 1; c < headings.size() - 1; ++c)
            source[c] = c != 2;
        break;
    case 2: {
        for (const char16_t* h : {u"Reference", u"Topic NP", u"Polarity", u"Agent", u"Verb", u"Target Equivalent"})
            add(h, false);
        // An underscore means that the verb has no such role, and the column is left out. Index 0
        // is not examined, as the Agent column is among the fixed ones above.
        const int length = m_categories.GetLength();
        // A role whose place names no role (a value shorter than a full
        // theta grid) gets no column: no field of a line could fill it.
        for (int k = 1; k <= 7 && k < length; ++k)
            if (m_categories[k] != u'_' && *VerbRoleName(length - k))
                add(VerbRoleName(length - k), false);
        add(u"EntryID", false);
        for (std::size_t c = 3; c + 1 < headings.size(); ++c)
            source[c] = headings[c] != u"Target Equivalent";
        setting22 = true;
        break;
    }
    case 3:
        for (const char16_t* h : AdjectiveColumns)
            add(h, false);
        for (std::size_t c : {2, 3, 4, 6, 7})
            source[c] = true;
        setting22 = true;
        break;
    case 4:
        for (const char16_t* h : AdverbColumns)
            add(h, false);
        for (std::size_t c : {2, 3, 4, 5, 7})
            source[c] = true;
        break;
    case 5: {
        std::vector<const char16_t*> columns;
        // The pattern decides which neighbours of the adposition are shown, and OccurrenceValues
        // tests the same three patterns to fill them. The second noun's heading ends in a blank,
        // so that a search by heading can tell it from "Noun".
        if (m_categories == u"A__")
            columns = {u"Reference", u"Verb", u"Adposition", u"Target Equivalent", u"Noun", u"EntryID"};
        else if (m_categories == u"_B_")
            columns = {u"Reference", u"Noun", u"Adposition", u"Target Equivalent", u"Noun ", u"EntryID"};
        else if (m_categories == u"ab_")
            columns = {u"Reference", u"Verb", u"Noun", u"Adposition", u"Target Equivalent", u"Noun ", u"EntryID"};
        else
            columns = {u"Reference", u"Adposition", u"Target Equivalent", u"EntryID"};
        for (const char16_t* h : columns)
            add(h, false);
        for (std::size_t c = 1; c + 1 < headings.size(); ++c)
            source[c] = headings[c] != u"Target Equivalent";
        break;
    }
    default:  // 6 and 8
        add(u"Reference", false);
        add(Category == 6 ? u"Conjunction" : u"Particle", true);
        add(u"Target Equivalent", false);
        // These tables have no EntryID column; hiding the last one would make Target Equivalent
        // disappear.
        hideEntryID = false;
        break;
    }
    const long count = static_cast<long>(headings.size());
    // Going through 0 makes the columns start anew, including any that an earlier fill had
    // removed.
    grid->SetColumnCount(0);
    grid->SetColumnCount(count);
    for (long c = 0; c < count; ++c) {
        // Headings are more than labels: the rules, the hover texts and the verb rows find their
        // columns by comparing them. A changed heading has to be changed in those places too.
        grid->SetColumnHeading(c, headings[static_cast<std::size_t>(c)]);
        grid->SetColumnWidth(c, 125.0f);
        grid->SetColumnProp(c, 20, 1);
        grid->SetColumnProp(c, 6, 135);
        grid->SetColumnProp(c, 7, 100);
        grid->SetColumnProp(c, 13, 2);
        if (c > 0)
            grid->SetColumnProp(c, 21, 1);
        if (setting22)
            grid->SetColumnProp(c, 22, 1);
    }
    if (Category == 1)
        grid->SetColumnWidth(2, 150.0f);
    if (hideEntryID)
        // Present for the rules, but not seen (a width of 1 still shows a
        // sliver of its heading here).
        grid->SetColumnWidth(count - 1, 0.0f);
    auto sourceFont = Document->CreateSourceOleFont(SourceTextType);
    auto targetFont = Document->CreateTargetOleFont();
    // Target Equivalent is tested first, so it gets the target font where there is one. A column
    // whose font could not be made keeps the grid's own.
    for (long c = 0; c < count; ++c) {
        if (headings[static_cast<std::size_t>(c)] == u"Target Equivalent" && targetFont)
            grid->SetColumnFont(c, targetFont->Font());
        else if (source[static_cast<std::size_t>(c)] && sourceFont)
            grid->SetColumnFont(c, sourceFont->Font());
    }
    grid->SetRowCount(0);
}

// Turns one stored line into the texts of a row. If `used` is given, it also notes which columns
// received a text, so that FillOccurrenceGrid can drop those that stayed empty in the whole table.
// An empty line gives a row of empty cells.
std::vector<CString> CWordListDlg::OccurrenceValues(const CString& line, long columns, std::vector<bool>* used)
{
    std::vector<CString> v(static_cast<std::size_t>(std::max(columns, 0L)));
    auto put = [&](long column, const CString& value) {
        // A value past the last column is not stored.
        if (column >= 0 && column < columns)
            v[static_cast<std::size_t>(column)] = value;
        // Empty values don't count as use; otherwise a role column would be kept because of fields
        // that hold nothing.
        if (used && column >= 0 && column < static_cast<long>(used->size()) && !value.IsEmpty())
            (*used)[static_cast<std::size_t>(column)] = true;
    };
    if (line.IsEmpty() || !Document)
        return v;
    const bool nounOrVerb = Category == 1 || Category == 2;
    CString rest = line;
    // Each line begins with type, book, chapter and verse. They are read in that order, but
    // FormatReference takes the type after the verse.
    const int type = NumberOf(NextField(rest, false));
    const int book = NumberOf(NextField(rest, false));
    const int chapter = NumberOf(NextField(rest, false));
    const int verse = NumberOf(NextField(rest, false));
    if (columns > 0)
        v[0] = CReferenceUtils::FormatReference(book, chapter, verse, type, Document, FALSE);
    // Translates a one-letter code into the name of a feature's value. The test for an empty code
    // must come first, because code[0] needs at least one character.
    auto valueName = [&](int category, int feature, const CString& code) {
        if (code.IsEmpty())
            return CString();
        const CString name = Document->GetFeatureName(category, feature, FALSE, CString());
        return Document->GetFeatureValueNameByName(category, name, code[0], FALSE, CString());
    };
    switch (Category) {
    case 1: {
        // The line "…|hitA|P" shows "hit-A" under Verb and puts the concept's label in column 4,
        // Patient. The role is the last field and may have no bar after it, which is why the whole
        // rest is kept here.
        const CString verb = NextField(rest, nounOrVerb);
        const CString role = NextField(rest, nounOrVerb);
        put(1, PropositionOr(verb, ConceptShown(verb, false)));
        put(2, DefaultTargetEquivalent);
        const long column = NounRoleColumn(role);
        if (column >= 0)
            put(column, ConceptLabel);
        break;
    }
    case 2: {
        // Two coded values come first, then the eight roles in the order of VerbFieldNames.
        CString f[10];
        for (CString& field : f)
            field = NextField(rest, nounOrVerb);
        put(1, valueName(105, 3, f[0]));
        put(2, valueName(2, 5, f[1]));
        put(4, ConceptLabel);
        put(5, DefaultTargetEquivalent);
        CDataGrid* grid = G();
        // Role columns differ from verb to verb, so each field finds its column by heading. A role
        // that the verb's layout leaves out is not shown.
        for (long c = 3; grid && c < columns - 1; ++c) {
            const CString heading = grid->GetColumnHeading(c);
            for (int k = 0; k < 8; ++k) {
                if (heading != VerbFieldNames[k])
                    continue;
                const CString& field = f[2 + k];
                // A propositional patient is shown without a dash before its last letter. An empty
                // agent field is shown as "Proposition", whereas the other roles stay blank when
                // empty.
                CString shown = k == 7 ? field : ConceptShown(field, false);
                shown = PropositionOr(field, shown);
                if (k == 0 && field.IsEmpty())
                    shown = u"Proposition";
                put(c, shown);
            }
        }
        break;
    }
    case 3: {
        CString f[6];
        for (int k = 0; k < 5; ++k)
            f[k] = NextField(rest, false);
        // The last field has no bar after it, and NextField would return it as empty here, so the
        // rest is taken directly. The adverbs below do the same.
        f[5] = rest;
        put(1, valueName(3, 1, f[0]));
        // An agent that begins with "[" is shown unchanged, since its last character is a bracket
        // and not a sense letter.
        put(2, f[1].Left(1) == u"[" ? f[1] : ConceptShown(f[1], true));
        put(3, PropositionOr(f[2], ConceptShown(f[2], true)));
        put(4, ConceptLabel);
        put(5, DefaultTargetEquivalent);
        put(6, ConceptShown(f[3], true));
        put(7, ConceptShown(f[4], true));
        put(8, f[5] == u"[]" ? CString(u"Proposition") : ConceptShown(f[5], true));
        break;
    }
    case 4: {
        CString f[4];
        for (int k = 0; k < 3; ++k)
            f[k] = NextField(rest, false);
        f[3] = rest;
        put(1, valueName(4, 1, f[0]));
        put(2, PropositionOr(f[1], ConceptShown(f[1], true)));
        put(3, ConceptShown(f[2], true));
        put(4, ConceptShown(f[3], true));
        put(5, ConceptLabel);
        put(6, DefaultTargetEquivalent);
        break;
    }
    case 5: {
        // The added bar closes the third field, which NextField would otherwise drop:
        // "goA||houseA" gives "go-A", an empty field and "house-A".
        rest += u"|";
        CString g[3];
        for (CString& field : g) {
            field = NextField(rest, false);
            field = PropositionOr(field, ConceptShown(field, true));
        }
        // A label that begins with a dash is shown without it.
        const CString label = ConceptLabel.Left(1) == u"-" ? ConceptLabel.Mid(1) : ConceptLabel;
        if (m_categories == u"A__") {
            put(1, g[0]);
            put(2, label);
            put(3, DefaultTargetEquivalent);
            put(4, g[2]);
        } else if (m_categories == u"_B_") {
            put(1, g[1]);
            put(2, label);
            put(3, DefaultTargetEquivalent);
            put(4, g[2]);
        } else if (m_categories == u"ab_") {
            put(1, g[0]);
            put(2, g[1]);
            put(3, label);
            put(4, DefaultTargetEquivalent);
            put(5, g[2]);
        } else {
            put(1, label);
            put(2, DefaultTargetEquivalent);
        }
        break;
    }
    case 6:
    case 8:
        put(1, ConceptLabel);
        put(2, DefaultTargetEquivalent);
        break;
    default:
        break;
    }
    return v;
}

// Fills the table in one of four ways: example lines in mode 1, target words in mode 3, and
// otherwise occurrences, either paged or all at once. OccurrenceCount is set first, because the
// scrolling, the hover and the rules take their limits from it.
void CWordListDlg::FillOccurrenceGrid()
{
    CDataGrid* grid = G();
    if (!grid)
        return;
    if (Document)
        Document->ShowWaitCursor();
    OccurrenceCount = CountItems(OccurrenceText, Mode == 3 ? CString(u",") : LineEnd);
    if (Mode == 1) {
        grid->SetRowCount(OccurrenceCount);
        const std::vector<CString> lines = LinesOf(OccurrenceText);
        for (long i = 0; i < OccurrenceCount; ++i) {
            CString rest = i < static_cast<long>(lines.size()) ? lines[static_cast<std::size_t>(i)] : CString();
            // " <GKO>stem<> - A -   3. <GKT>target<>"; a stem that began
            // with "-" comes without the opening marker.
            rest = rest.Left(6) == u" <GKO>" ? rest.Mid(6) : rest.Mid(1);
            // After the cut, "run<> - A -   3. <GKT>correr<>" has its first "<>" at 3, so the stem
            // is "run". Skipping "<>" and " - " leaves the sense "A", and five characters further
            // on come the number and the dot. The six characters " <GKT>" after the dot are
            // skipped to reach "correr".
            int close = rest.Find(u"<>");
            int dash = rest.Find(u" - ");
            // The "<>" closes the stem only if it comes before the first " - ". In a line whose
            // stem is unmarked, the first "<>" found belongs to the target.
            const bool marked = close >= 0 && (dash < 0 || close < dash);
            const CString stem = marked ? rest.Left(close) : (dash < 0 ? rest : rest.Left(dash));
            rest = marked ? rest.Mid(close + 2 + 3) : (dash < 0 ? CString() : rest.Mid(dash + 3));
            const CString sense = rest.Left(1);
            rest = rest.Mid(5);
            CString number, target = u"???";
            const int dot = rest.Find(u'.');
            if (dot >= 0) {
                number = rest.Left(dot);
                rest = rest.Mid(dot + 1 + 6);
                close = rest.Find(u"<>");
                target = close < 0 ? rest : rest.Left(close);
            }
            grid->SetRowValues(i, {stem, sense, number, target});
        }
    } else if (Mode == 3) {
        grid->SetRowCount(OccurrenceCount);
        CString rest = OccurrenceText;
        const CTargetLexicon::Category* lists = Document ? Document->TargetLexicon.Get(Category) : nullptr;
        // Each item is an EntryID. The word is cut at "[", and the number shown is the entry's
        // position counted from 1.
        for (long i = 0; i < OccurrenceCount; ++i) {
            const int comma = rest.Find(u',');
            const CString item = comma < 0 ? rest : rest.Left(comma);
            rest = comma < 0 ? CString() : rest.Mid(comma + 1);
            const int e = LookUpEntryID(Category, item);
            CString word = GetTargetEntryText(e);
            if (word.Find(u'[') >= 0)
                word = word.Left(word.Find(u'['));
            grid->SetRowValues(i, {word, Decimal(e + 1), CString(),
                e >= 0 && lists ? lists->Glosses[e] : CString()});
        }
    } else if (PagedMode()) {
        // Only rows that scroll into view are filled, by FillOccurrenceRow. No role column is
        // removed in this mode, because whether one is unused can't be known until all lines have
        // been read.
        LayOutConceptColumns();
        grid->ScrollRows(OccurrenceCount);
    } else {
        // Columns are laid out afresh for each fill: a fill removes the role
        // columns that no row used, and the rows are built by the full
        // layout's column numbers.
        LayOutConceptColumns();
        grid->SetRowCount(OccurrenceCount);
        const long columns = grid->GetColumnCount();
        std::vector<bool> used(static_cast<std::size_t>(columns), false);
        const std::vector<CString> lines = LinesOf(OccurrenceText);
        for (long i = 0; i < OccurrenceCount; ++i) {
            const CString line = i < static_cast<long>(lines.size()) ? lines[static_cast<std::size_t>(i)] : CString();
            grid->SetRowValues(i, OccurrenceValues(line, columns, &used));
        }
        std::vector<long> removable;
        // The numbers go down on purpose: removing column 12 leaves 3 to 11 where they were,
        // whereas removing from the left would shift those still to be tested. Verbs and
        // adpositions lose no column.
        if (Category == 1)
            removable = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
        else if (Category == 3)
            removable = {8, 7, 6, 3, 2};
        else if (Category == 4)
            removable = {4, 3, 2};
        for (long c : removable)
            if (c < columns && !used[static_cast<std::size_t>(c)])
                grid->RemoveColumn(c);
        // Rules come after the removal, since they look up columns by heading in the final layout
        // and colour the cells there.
        ApplyRulesToAllRows();
    }
    if (Mode == 2)
        ShowOccurrenceNotice();
    if (Document)
        Document->ShowArrowCursor();
}

void CWordListDlg::ShowOccurrenceNotice()
{
    CWnd* hint = GetDlgItem(IDC_HINT);
    if (!hint)
        return;
    // An empty table says why: the concept's list has not been made.
    if (OccurrenceCount == 0) {
        const CString name = ConceptLabel.IsEmpty() ? CString(u"this concept") : ConceptLabel;
        hint->SetWindowText(u"The list of occurrences of " + name +
                            u" has not been built yet, so this table has no rows.");
        hint->ShowWindow(SW_SHOW);
        return;
    }
    hint->SetWindowText(u"Right click on a Reference or row to display that verse.");
    // The hint promises a verse on a right click, so it is shown only when an opener for that
    // window is registered.
    hint->ShowWindow(CWindowOpeners::IsRegistered(OpenerWindow::SavedVerse) ? SW_SHOW : SW_HIDE);
}

// Fills a single row of a paged list when the grid scrolls to it, then applies the rules to it.
// The columns here are the full layout, as paged lists lose none, so the column numbers in
// OccurrenceValues still hold.
void CWordListDlg::FillOccurrenceRow(int row)
{
    CDataGrid* grid = G();
    if (!grid || row < 0)
        return;
    const std::vector<CString> lines = LinesOf(OccurrenceText);
    const CString line = row < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(row)] : CString();
    if (!line.IsEmpty())
        grid->SetRowValues(row, OccurrenceValues(line, grid->GetColumnCount(), nullptr));
    ApplyRulesToRow(row);
}

// Takes a sense letter followed by a stem and returns the concept's index, or -1. In "Brun" the
// stem is "run" and the letter B means one past the first "run" in the list. An empty key fails
// silently, but a stem or sense that is not found shows a message.
int CWordListDlg::FindSourceConcept(const CString& key)
{
    if (key.IsEmpty() || !Document || Category < 1 || Category > 8)
        return -1;
    const TCHAR sense = key[0];
    const CString stem = key.Mid(1);
    const int count = Document->GetSourceConceptCount(Category);
    for (int k = 0; k < count; ++k) {
        if (Document->SourceConceptNames[Category][k] != stem)
            continue;
        const int index = k + (sense - u'A');
        // The senses of a stem stand together: a letter past the last one
        // names no concept.
        if (index >= 0 && index < count && Document->SourceConceptNames[Category][index] == stem)
            return index;
        // Later entries need no search, because the first entry with this stem already fixes where
        // its senses begin.
        break;
    }
    static const char16_t* const arrays[] = {u"noun", u"verb", u"adjective", u"adverb", u"adposition",
        u"conjunction", u"pronoun", u"particle"};
    CString message;
    message.Format(u"Couldn't find %s in the %s array.", stem, CString(arrays[Category - 1]));
    AfxMessageBox(message);
    return -1;
}

// Returns the index, counted from 0, of the first entry with this ID, or -1. An empty ID is
// refused at the start, so that it can't match an entry whose own ID is empty.
int CWordListDlg::LookUpEntryID(int category, const CString& entryID)
{
    if (entryID.IsEmpty() || !Document)
        return -1;
    const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(category);
    if (!lists)
        return -1;
    // Both limits are needed, as the ID array may be shorter than the number of entries.
    for (int i = 0; i < lists->Count && i < lists->EntryID.GetSize(); ++i)
        if (lists->EntryID[i] == entryID)
            return i;
    return -1;
}
