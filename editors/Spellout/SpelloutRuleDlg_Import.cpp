// Word tables made into spellout layers, and their labels into slot codes.
#include "editors/Spellout/SpelloutRuleDlg_Import.h"

#include <algorithm>
#include <cstdint>

#include "document/QM1Doc.h"

using ZarnFileProcessing::DocxTable;

namespace {

// The single-character ellipsis that Word writes; three plain dots are not matched by any of the
// searches below.
constexpr char16_t Ellipsis = u'\u2026';
const CString CrLf = u"\r\n";

// Rows may differ in length, so a place outside the table reads as an empty cell. A caller cannot
// tell a missing cell from a blank one by this, which is why both imports compare the cell counts
// of the rows before they read them.
CString CellOf(const DocxTable& table, std::size_t row, std::size_t cell)
{
    if (row >= table.size() || cell >= table[row].size())
        return CString();
    return CString(table[row][cell].text);
}

// Each slot is followed by a comma, the last and the empty ones too, so that a slot's place can be
// counted from the commas. The slots "", "S", "" give ",S,,".
CString Joined(const std::vector<CString>& parts)
{
    CString text;
    for (const CString& slot : parts)
        text += slot + u",";
    return text;
}

// The text up to a horizontal ellipsis that is not its first character, trimmed.
CString CutAtEllipsis(const CString& text)
{
    // The search starts at the second character, so a text that begins with an ellipsis is not cut
    // to nothing by it. "the [dog]… explained" becomes "the [dog]".
    const int at = text.Find(Ellipsis, 1);
    CString cut = at < 0 ? text : text.Left(at);
    cut.Trim(u' ');
    return cut;
}

// Every group from a "{" to the next "}" is a remark, no part of the
// phrase; a "{" that no "}" follows is dropped alone.
void RemoveRemarks(CString& text)
{
    // The search starts again from the front after each deletion, and each pass deletes at least
    // one character, so the loop ends. "a{b}c{d" becomes "ac{d" and then "acd".
    for (int open = text.Find(u'{'); open >= 0; open = text.Find(u'{')) {
        // The next "}" closes the group even when another "{" stands between them: "{a{b}c}"
        // leaves "c}".
        const int close = text.Find(u'}', open);
        text.Delete(open, close > open ? close - open + 1 : 1);
    }
}

// Later occurrences of the character stay in the text, and a text without it is left as it is.
void RemoveFirst(CString& text, char16_t ch)
{
    const int at = text.Find(ch);
    if (at >= 0)
        text.Delete(at);
}

BOOL IsSeparatorLabel(const CString& text)
{
    // Both ends may be the same two characters, so "--" alone counts as a separator label, as
    // "--Tense--" does. The length is tested first because a single "-" has no pair to compare.
    return text.GetLength() >= 2 && text.Left(2) == u"--" && text.Right(2) == u"--";
}

// The first of the stored strings' separators that a text holds; empty when none.
CString SeparatorIn(const CString& text, SpelloutLayer::TypedText what)
{
    // The order decides which separator is named in the message. ">|<" has to stand before "|",
    // which it contains; otherwise "a>|<b" would be reported as holding a mere "|".
    static const LPCTSTR separators[] = {u"~!!~", u"~!~", u"~$~", u">|<", u"|", u"@"};
    for (LPCTSTR separator : separators) {
        // "@" parts a label's typed text from its feature code and is refused in row and column
        // names. In a layer's name or a form it separates nothing here and may stand.
        if (CString(separator) == u"@" && what != SpelloutLayer::TypedText::RowName &&
            what != SpelloutLayer::TypedText::ColumnName)
            continue;
        if (text.Find(separator) >= 0)
            return separator;
    }
    return CString();
}

// Row and cell are shown as given, so callers with zero-based indexes add 1 first.
CString SeparatorMessage(const CString& tableName, const CString& separator, int row, int cell)
{
    return FormatText(u"The table named '%s' holds \"%s\" in row %d, cell %d, which a spellout rule uses to separate "
                      u"its parts.  Please remove it from your Word document, and then import the tables again.",
                      static_cast<LPCTSTR>(tableName), static_cast<LPCTSTR>(separator), row, cell);
}

// A merged cell (across columns, or continuing the cell above with an empty
// text) of the cells a rule reads; an empty text when there is none.
CString MergedCellMessage(const DocxTable& table, const CString& name, std::size_t cellsRead, LPCTSTR rule)
{
    // The first merged cell in reading order is reported. Cells from cellsRead on are not looked
    // at, so a merge to the right of what the rule reads does no harm; SIZE_MAX takes in the whole
    // row.
    for (std::size_t r = 0; r < table.size(); ++r)
        for (std::size_t c = 0; c < table[r].size() && c < cellsRead; ++c)
            if (table[r][c].span > 1 || table[r][c].continued)
                return FormatText(u"The table named '%s' has merged cells in row %d, cell %d.  Merged cells cannot be "
                                  u"imported into a %s, because each cell must stand in its own row and column.  "
                                  u"Please split the merged cells in your Word document, and then import the tables "
                                  u"again.",
                                  static_cast<LPCTSTR>(name), static_cast<int>(r + 1), static_cast<int>(c + 1), rule);
    return CString();
}

// The result is a new one, so a layer that was partly built is dropped with the refusal. Other
// paths set Stopped on the result being built and return it with its partial layer, so Result has
// to be looked at before Layer.
ImportedLayer Refused(ImportedLayer::Outcome outcome, const CString& message)
{
    ImportedLayer result;
    result.Result = outcome;
    result.Messages.push_back(message);
    return result;
}

}  // namespace

// ---- labels ------------------------------------------------------------------------------

ImportedLabelConverter::ImportedLabelConverter(CQM1Doc* document, int category) : m_category(category)
{
    // Without a document the three levels stay empty: a label with no items still converts, and
    // any item is reported as a missing value.
    if (!document)
        return;
    // One entry is added for each feature, in feature order, and an entry's index is its slot in
    // the finished code. The "|" put in front gives the first value name the same left delimiter
    // as the others, which Fill's search relies on.
    auto read = [document](Level& level, int of, BOOL target) {
        const int count = document->GetFeatureCount(of, target, CString());
        for (int f = 1; f <= count; ++f) {
            const CString name = document->GetFeatureName(of, f, target, CString());
            level.push_back(u"|" + document->LookupFeatureValues(of, name, target, CString()));
        }
    };
    // The word level holds source features, then target features, then copied ones. This order is
    // both the slot order of the code and the order of precedence in Fill, where a later entry
    // beats an earlier one; changing it would change the codes and the choice between equal names.
    read(m_word, category, FALSE);
    read(m_word, category, TRUE);
    const int copied = document->CountCopiedFeatures(category);
    for (int n = 1; n <= copied; ++n) {
        int from = 0, feature = 0, target = 0;
        CString newName, width;
        // A copied feature takes its slot in this category, but its values are looked up under the
        // category and side it is copied from. The new name is not used for the lookup.
        document->GetFeatureCopyingRuleParts(category, n, from, feature, target, newName, width, CString());
        const CString name = document->GetFeatureName(from, feature, target, CString());
        m_word.push_back(u"|" + document->LookupFeatureValues(from, name, target, CString()));
    }
    // Phrase and clause levels take source features alone. The phrase level depends on the word's
    // category, while the clause level is the same for each of them.
    read(m_phrase, category + 100, FALSE);
    read(m_clause, 105, FALSE);
}

CString ImportedLabelConverter::MissingValueMessage(const CString& value, const CString& tableName)
{
    return FormatText(u"The feature value '%s' in the table named '%s' could not be found.  Please correct this "
                      u"problem by either modifying your Word document, or by adding this value to your source "
                      u"features.",
                      static_cast<LPCTSTR>(value), static_cast<LPCTSTR>(tableName));
}

// Turns a comma-separated label into letters placed in the slots of the three levels. It stops at
// the first item that no level knows, names it in missing and returns FALSE, with found possibly
// filled in part. An empty label has no items and succeeds with all slots empty.
BOOL ImportedLabelConverter::Fill(const CString& label, Slots& found, CString& missing) const
{
    // The slots are sized to the levels before anything is looked up, so that the code has the
    // full number of commas however few values the label names.
    found.Word.assign(m_word.size(), CString());
    found.Phrase.assign(m_phrase.size(), CString());
    found.Clause.assign(m_clause.size(), CString());
    std::vector<CString> items;
    // A comma at the very end adds no item, so "A,B," gives two. A doubled comma gives an empty
    // item, which is looked up like the others.
    for (int start = 0; start < label.GetLength();) {
        const int comma = label.Find(u',', start);
        items.push_back(comma < 0 ? label.Mid(start) : label.Mid(start, comma - start));
        start = comma < 0 ? label.GetLength() : comma + 1;
    }
    for (CString item : items) {
        item.Trim(u' ');
        // Tested after the blanks are trimmed, so that "Singular, Not Dual" is seen as negated in
        // its second item. The test is case-sensitive and needs the blank after "Not".
        const BOOL negated = item.Left(4) == u"Not ";
        if (negated)
            item = item.Mid(4);
        // Word writes typographic apostrophes; the stored names have plain ones.
        for (char16_t quote : {u'\u2018', u'\u2019'})
            if (const int at = item.Find(quote); at >= 0)
                item.SetAt(at, u'\'');
        // The delimiters on both sides make the whole name match: "|Dual/" is not found in "|Dual
        // Inclusive/D". The character after the "/" is the value's code letter.
        const CString wanted = u"|" + item + u"/";
        // The last position that has the value wins, so a target feature
        // beats a source feature of the same value name.
        auto find = [&](const Level& level, char16_t& letter) {
            // This found is a position within one level and hides the Slots parameter of the same
            // name. The loop runs on after a match, since the last match is the one wanted.
            int found = -1;
            for (std::size_t p = 0; p < level.size(); ++p) {
                const int at = level[p].Find(wanted);
                const int letterAt = at + wanted.GetLength();
                // An entry that ends at the "/" has no letter to take and is passed over as if the
                // name were not there.
                if (at >= 0 && letterAt < level[p].GetLength()) {
                    found = static_cast<int>(p);
                    letter = level[p][letterAt];
                }
            }
            return found;
        };
        // The levels are tried from word to phrase to clause, and the first that knows the name
        // takes it. So a name found at the word level is not looked for in the phrase, though
        // within one level the last match wins.
        char16_t letter = 0;
        std::vector<CString>* level = &found.Word;
        int position = find(m_word, letter);
        if (position < 0) {
            level = &found.Phrase;
            position = find(m_phrase, letter);
        }
        if (position < 0) {
            level = &found.Clause;
            position = find(m_clause, letter);
        }
        if (position < 0) {
            // The name goes out without its "Not " and with plain apostrophes, in the form in
            // which it was searched for.
            missing = item;
            return FALSE;
        }
        CString& slot = (*level)[static_cast<std::size_t>(position)];
        // Letters are put in front, so several values of one feature stand in the reverse of the
        // label's order. If Singular is S and Dual is D in the same slot, "Singular, Not Dual"
        // gives "S" and then "!DS".
        slot = (negated ? CString(u"!") : CString()) + CString(letter) + slot;
    }
    return TRUE;
}

// The code is the word, phrase and clause slots joined by "^". With three word slots, two phrase
// slots and one clause slot, an S in the second word slot gives ",S,,^,,^,".
ImportedLabelConverter::Result ImportedLabelConverter::TableLabel(const CString& label) const
{
    Result result;
    Slots found;
    result.Found = Fill(label, found, result.MissingValue);
    if (result.Found)
        result.Text = Joined(found.Word) + u"^" + Joined(found.Phrase) + u"^" + Joined(found.Clause);
    return result;
}

ImportedLabelConverter::Result ImportedLabelConverter::PhraseBuilderLabel(const CString& label) const
{
    static const LPCTSTR phraseTags[] = {u"n-", u"v-", u"j-", u"d-"};
    static const LPCTSTR wordTags[] = {u"N-", u"V-", u"A-", u"a-"};
    Result result;
    // The category picks the tags by index below, so one outside 1 to 4 returns before anything is
    // looked up.
    if (m_category < 1 || m_category > 4)
        return result;
    Slots found;
    result.Found = Fill(label, found, result.MissingValue);
    if (!result.Found)
        return result;
    const int tag = m_category - 1;
    // The structure nests from the outside in: the clause's features on the "{" line, the phrase's
    // on the "(" line, the word's between the parentheses, then the two closing lines. The levels
    // thus stand in the reverse of TableLabel's order. Category 1 takes the tags "n-" and "N-",
    // category 4 "d-" and "a-".
    result.Text = u"{~|c-" + Joined(found.Clause) + u"~|" + CrLf;
    result.Text += u"(~|" + CString(phraseTags[tag]) + Joined(found.Phrase) + u"~|" + CrLf;
    result.Text += u"~|" + CString(wordTags[tag]) + Joined(found.Word) + u"~|" + CrLf;
    result.Text += u")~|~|" + CrLf;
    result.Text += u"}~|~|" + CrLf;
    return result;
}

// Answers two questions about the text on one side of the head. With countItems it counts the
// complete groups; without it, it returns 1 or 0 for whether the group around the head has text of
// its own on that side. In "[the] [big (dog)] [here]" the text before the head, "[the] [big ", has
// one complete group and an open one, "big".
int CountImportedBracketedItems(const CString& text, BOOL beforeHead, BOOL countItems)
{
    if (text.IsEmpty())
        return 0;
    if (countItems) {
        // Items before the head end with "]", items after it begin with "[".
        const char16_t mark = beforeHead ? u']' : u'[';
        CString rest = text;
        int count = 0;
        // A mark that is the only character left is not counted, so "]" alone gives 0, while
        // "[the]" gives 1.
        for (int at = rest.Find(mark); at >= 0 && rest.GetLength() > 1; at = rest.Find(mark)) {
            ++count;
            rest = rest.Mid(at + 1);
        }
        return count;
    }
    if (beforeHead) {
        // The last "[" must have something after it and no "]": "[the] [big " gives 1, but "[the]
        // [" gives 0, since the head's group then starts with the head itself.
        const int open = text.ReverseFind(u'[');
        return open >= 0 && open < text.GetLength() - 1 && text.Find(u']', open) < 0 ? 1 : 0;
    }
    const int close = text.Find(u']');
    // The mirror case: text must stand before the first "]" with no "[" in it. "ed] [here]" gives
    // 1, "] [here]" gives 0.
    return close > 0 && text.Left(close).Find(u'[') < 0 ? 1 : 0;
}

CString ImportedTableName(const DocxTable& table) { return CellOf(table, 0, 0); }

CString ImportedTableCell(const DocxTable& table, std::size_t row, std::size_t cell) { return CellOf(table, row, cell); }

// Each name is followed by "|", the last one too. Tables without a name are left out, so a name's
// place in this list need not be its table's place in the document.
CString ImportableTableNames(const std::vector<DocxTable>& tables)
{
    CString names;
    for (const DocxTable& table : tables)
        if (const CString name = ImportedTableName(table); !name.IsEmpty())
            names += name + u"|";
    return names;
}

// ---- Table layers ------------------------------------------------------------------------

ImportedLayer ImportTableLayer(const DocxTable& table, int position, const ImportedLabelConverter& labels)
{
    using Typed = SpelloutLayer::TypedText;
    const CString name = ImportedTableName(table);
    // The heading row counts towards this limit, and the label column counts towards the column
    // limit below.
    if (static_cast<int>(table.size()) > SpelloutLayer::TableRowLimit)
        return Refused(ImportedLayer::Stopped,
                       u"The table named '" + name + u"' contains more than 20 rows.  A layer in a table spellout rule "
                       u"may contain a maximum of 20 rows.  Please revise this table so that it contains 20 or fewer "
                       u"rows.");
    for (const auto& row : table)
        if (static_cast<int>(row.size()) > SpelloutLayer::TableColumnLimit)
            return Refused(ImportedLayer::Stopped,
                           u"The table named '" + name + u"' contains more than 50 columns.  A layer in a table "
                           u"spellout rule may contain a maximum of 50 columns.  Please revise this table so that it "
                           u"contains 50 or fewer columns.");
    if (name.IsEmpty())
        return Refused(ImportedLayer::Stopped,
                       FormatText(u"Table number %d doesn't have a name.  Please enter a name for this table into the "
                                  u"upper left cell.",
                                  position));
    // Every form must stand under its own column label: a row of merged or
    // split cells would shift the forms after it into the wrong columns.
    if (const CString merged = MergedCellMessage(table, name, SIZE_MAX, u"table spellout rule"); !merged.IsEmpty())
        return Refused(ImportedLayer::Stopped, merged);
    // A table with no rows does not get this far: its name reads as empty and was refused above,
    // so front() has a row to return. The first row then sets the width that the others must
    // match.
    const std::size_t cells = table.front().size();
    for (std::size_t r = 1; r < table.size(); ++r)
        if (table[r].size() != cells)
            return Refused(ImportedLayer::Stopped,
                           FormatText(u"The table named '%s' has %d cells in row %d but %d cells in its first row.  "
                                      u"Merged or split cells cannot be imported into a table spellout rule.  Please "
                                      u"give every row of this table as many cells as its first row, and then import "
                                      u"the tables again.",
                                      static_cast<LPCTSTR>(name), static_cast<int>(table[r].size()),
                                      static_cast<int>(r + 1), static_cast<int>(cells)));
    if (const CString separator = SeparatorIn(name, Typed::LayerName); !separator.IsEmpty())
        return Refused(ImportedLayer::Stopped, SeparatorMessage(name, separator, 1, 1));

    ImportedLayer result;
    SpelloutLayer& layer = result.Layer;
    layer.Name = name;
    layer.HeadingWidth = 140;
    // A label that names an unknown value would store no features, and a
    // row or column without features matches every word: the table is refused.
    auto label = [&](std::size_t r, std::size_t c, CString& into) {
        const CString text = CellOf(table, r, c);
        // Row 0 holds the column labels and column 0 the row labels; in both of them "@" is
        // refused.
        if (const CString separator = SeparatorIn(text, r == 0 ? Typed::ColumnName : Typed::RowName);
            !separator.IsEmpty()) {
            result.Messages.push_back(SeparatorMessage(name, separator, static_cast<int>(r + 1),
                                                       static_cast<int>(c + 1)));
            return FALSE;
        }
        const ImportedLabelConverter::Result code = labels.TableLabel(text);
        if (!code.Found) {
            result.Messages.push_back(ImportedLabelConverter::MissingValueMessage(code.MissingValue, name));
            return FALSE;
        }
        // The hover tips take all that follows the first "@" of a label as its code. An "@" in the
        // typed text would move that point, which is why it was refused above.
        into = text + u"@" + code.Text;
        return TRUE;
    };
    // Column 0 is skipped because its first cell is the table's name. Widths and labels are added
    // in pairs, so that the two lists keep the same length.
    for (std::size_t c = 1; c < cells; ++c) {
        CString column;
        if (!label(0, c, column)) {
            result.Result = ImportedLayer::Stopped;
            return result;
        }
        layer.ColumnWidths.push_back(100);
        layer.ColumnLabels.push_back(column);
    }
    for (std::size_t r = 1; r < table.size(); ++r) {
        CString row;
        if (!label(r, 0, row)) {
            result.Result = ImportedLayer::Stopped;
            return result;
        }
        layer.RowLabels.push_back(row);
        // The forms are stored row after row without the label column. In a table of four cells
        // per row, the form at r = 2, c = 3 gets index 1 * 3 + 2 = 5. An empty form is stored too,
        // to keep the later ones in place.
        for (std::size_t c = 1; c < cells; ++c) {
            const CString form = CellOf(table, r, c);
            if (const CString separator = SeparatorIn(form, Typed::Cell); !separator.IsEmpty())
                return Refused(ImportedLayer::Stopped, SeparatorMessage(name, separator, static_cast<int>(r + 1),
                                                                        static_cast<int>(c + 1)));
            layer.Cells.push_back(form);
        }
    }
    return result;
}

// ---- Phrase Builder layers ---------------------------------------------------------------

PhraseBuilderTableImport::PhraseBuilderTableImport(int category, const ImportedLabelConverter& labels)
    : m_category(category), m_labels(labels)
{
}

// Checks the name and the cells, then goes through the rows three times: to find how many columns
// the phrases need, to build the row labels, and to fill the cells. The first and last pass must
// clean and split a phrase alike, or the cells would not fit the counted columns. A table over the
// row limit or unfit for this rule gives Skipped; faults found within a table that does belong
// here give Stopped.
ImportedLayer PhraseBuilderTableImport::Import(const DocxTable& table, int position, int tableNumber)
{
    using Typed = SpelloutLayer::TypedText;
    static const LPCTSTR categoryNames[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs"};
    static const LPCTSTR preTitles[] = {u"Pre-Nominal", u"Pre-Verbal", u"Pre-Adjective", u"Pre-Adverb"};
    static const LPCTSTR headTitles[] = {u"Noun", u"Verb", u"Adjective", u"Adverb"};
    static const LPCTSTR postTitles[] = {u"Post-Nominal", u"Post-Verbal", u"Post-Adjective", u"Post-Adverb"};
    const CString name = ImportedTableName(table);
    if (table.size() > 99)
        return Refused(ImportedLayer::Skipped,
                       u"The table named '" + name + u"' contains more than 99 rows.  A layer in a Phrase Builder rule "
                       u"may contain a maximum of 99 rows.  Please revise this table so that it contains 99 or fewer "
                       u"rows.");
    if (m_category < 1 || m_category > 4)
        return Refused(ImportedLayer::Skipped, u"Phrase Builder tables cannot be imported for this syntactic category.");
    const int c = m_category - 1;
    // For category 1 this is "Phrase Builder Nouns: ", with the blank at its end.
    const CString prefix = u"Phrase Builder " + CString(categoryNames[c]) + u": ";
    // The reader trims a cell, so a name that is the prefix alone has lost its last blank.
    const BOOL prefixAlone = name + u" " == prefix;
    if (name.Find(u"Phrase Builder") < 0)
        return Refused(ImportedLayer::Skipped, u"The table named '" + name +
                                                   u"' cannot be imported to this rule because it is not a Phraes "
                                                   u"Builder table.");
    // A WordImport takes any table with "Phrase Builder" in its name, whatever category the name
    // gives.
    if (name.Find(prefix) < 0 && !prefixAlone && !WordImport)
        return Refused(ImportedLayer::Skipped, u"The table named '" + name +
                                                   u"' cannot be imported to this rule because it is not the correct "
                                                   u"syntactic category.");
    if (name.IsEmpty())
        return Refused(ImportedLayer::Stopped,
                       FormatText(u"Table number %d doesn't have a name.  Please enter a name for this table into the "
                                  u"upper left cell, and then start the import process again.",
                                  position));
    // A name that is the prefix alone leaves the layer without a name and is refused further down.
    CString layerName = prefixAlone ? CString() : name;
    if (WordImport)
        // The name is all that follows the colon, also when it is written
        // against it ("Phrase Builder Nouns:Tracking").
        layerName = name.Mid(name.Find(u':') + 1);
    else if (layerName.Left(prefix.GetLength()) == prefix)
        layerName = layerName.Mid(prefix.GetLength());
    layerName.Trim(u' ');
    if (layerName.IsEmpty())
        return Refused(ImportedLayer::Stopped, u"Please enter a name for this layer.");
    if (const CString separator = SeparatorIn(layerName, Typed::LayerName); !separator.IsEmpty())
        return Refused(ImportedLayer::Stopped, SeparatorMessage(name, separator, 1, 1));
    if (const CString merged = MergedCellMessage(table, name, 4, u"Phrase Builder rule"); !merged.IsEmpty())
        return Refused(ImportedLayer::Stopped, merged);
    // The layout reads three cells of the first row and four of the others.
    for (std::size_t r = 0; r < table.size(); ++r) {
        // The first row holds the name, a cell that is not read, and the features for the whole
        // layer. Each later row holds a description, a phrase, its features and a lexical form.
        const std::size_t needed = r == 0 ? 3 : 4;
        if (table[r].size() < needed)
            return Refused(ImportedLayer::Stopped,
                           FormatText(u"Row number %d of the table named '%s' has %d cells, but a Phrase Builder table "
                                      u"needs %d.  Please correct this situation and import these tables again.",
                                      static_cast<int>(r), static_cast<LPCTSTR>(layerName),
                                      static_cast<int>(table[r].size()), static_cast<int>(needed)));
        for (std::size_t k = r == 0 ? 2 : 0; k < needed; ++k) {
            const CString text = CellOf(table, r, k);
            // The third cell becomes a label with a code behind an "@", so "@" is refused there
            // and allowed in the other cells.
            CString separator = SeparatorIn(text, k == 2 ? Typed::RowName : Typed::Cell);
            // The description and the phrase stand in the row's structure comment.
            for (LPCTSTR structural : {u"@!@", u"-*-", u"^~^"})
                if (separator.IsEmpty() && k < 2 && r > 0 && text.Find(structural) >= 0)
                    separator = structural;
            if (!separator.IsEmpty())
                return Refused(ImportedLayer::Stopped,
                               SeparatorMessage(name, separator, static_cast<int>(r + 1), static_cast<int>(k + 1)));
        }
    }

    ImportedLayer result;
    // Sets the outcome on the shared result and returns a copy of it, so that a check can be
    // written as one return statement.
    auto stop = [&](const CString& message) {
        result.Result = ImportedLayer::Stopped;
        result.Messages.push_back(message);
        return result;
    };
    // A structure naming an unknown value would be empty and so match every
    // phrase, as a Table label would: the import stops instead of going on.
    auto structure = [&](const CString& text, CString& into) {
        const ImportedLabelConverter::Result code = m_labels.PhraseBuilderLabel(text);
        if (!code.Found) {
            result.Messages.push_back(ImportedLabelConverter::MissingValueMessage(code.MissingValue, name));
            return FALSE;
        }
        into = code.Text;
        return TRUE;
    };
    // A separator row has no phrase and is left out of the bracket checks and the column count. A
    // heading with a phrase beside it is not one of these: its phrase is checked and counted like
    // any other.
    auto isSeparatorRow = [&](std::size_t r) {
        return CellOf(table, r, 1).IsEmpty() && IsSeparatorLabel(CellOf(table, r, 0));
    };
    const auto rowMessage = [&](LPCTSTR what, int k, BOOL withTable) {
        if (WordImport)
            return FormatText(u"%s%d of the table named '%s'.  Therefore this table won't be imported now.  Please "
                              u"correct this situation and import these tables again.",
                              what, k, static_cast<LPCTSTR>(name));
        return withTable ? FormatText(u"%s%d of table number %d named '%s'.  Please correct this situation and import "
                                      u"these tables again.",
                                      what, k, tableNumber, static_cast<LPCTSTR>(layerName))
                         : FormatText(u"%s%d of the table named '%s'.  Please correct this situation and import these "
                                      u"tables again.",
                                      what, k, static_cast<LPCTSTR>(layerName));
    };

    SpelloutLayer& layer = result.Layer;
    layer.Name = layerName;
    CString header = CellOf(table, 0, 2);
    if (const int at = header.Find(u"Set Feature"); at >= 0) {
        // Twelve characters are the eleven of "Set Feature" and the one after it, so "Set
        // Feature,Plural" leaves "Plural". The min keeps the count within the text when nothing
        // follows. The words must go before the conversion, which would report them as an unknown
        // value.
        header.Delete(at, std::min(12, header.GetLength() - at));
        result.SetFeature = TRUE;
    }
    if (!structure(header, layer.General)) {
        result.Result = ImportedLayer::Stopped;
        return result;
    }

    // Columns: the most complete items before and after the head in any row.
    int maxPre = 0, maxPost = 0;
    for (std::size_t r = 1; r < table.size(); ++r) {
        const int k = static_cast<int>(r);
        if (isSeparatorRow(r))
            continue;
        // A row without a phrase is checked and counted by its description instead.
        CString t = CellOf(table, r, 1);
        if (t.IsEmpty())
            t = CellOf(table, r, 0);
        // The ellipsis is cut before the remarks are removed, in the same order as in the pass
        // that fills the cells.
        t = CutAtEllipsis(t);
        // Remarks in braces take no column.
        RemoveRemarks(t);
        if (t.Find(u'[') < 0)
            return stop(rowMessage(u"There isn't a '[' in row number ", k, TRUE));
        if (t.Find(u'(') < 0)
            return stop(rowMessage(u"There isn't a '(' in row number ", k, TRUE));
        // The "(" is known to be there by now, so Find cannot give -1 here; the same holds for ")"
        // at the text after the head.
        const CString pre = t.Left(t.Find(u'('));
        const int before = CountImportedBracketedItems(pre, TRUE, TRUE);
        // Text that shares the head's group, such as "big" in "[big (dog)]", gets a column of its
        // own next to the head, apart from those of the complete groups.
        if (CountImportedBracketedItems(pre, TRUE, FALSE) > 0)
            m_preExtra = TRUE;
        if (t.Find(u')') < 0)
            return stop(rowMessage(u"There isn't a ')' in row number ", k, FALSE));
        if (t.Find(u']') < 0)
            return stop(rowMessage(u"There isn't a ']' in row number ", k, FALSE));
        const CString post = t.Mid(t.Find(u')') + 1);
        if (CountImportedBracketedItems(post, FALSE, FALSE) > 0)
            m_postExtra = TRUE;
        maxPre = std::max(maxPre, before);
        maxPost = std::max(maxPost, CountImportedBracketedItems(post, FALSE, TRUE));
    }
    const int nPre = maxPre + (m_preExtra ? 1 : 0), nPost = maxPost + (m_postExtra ? 1 : 0);
    // The two added are the lexical form and the head. "[the] [big (dog)] [here]" alone needs one
    // complete group and the open one before the head and one group after it: 2 + 1 + 2 = 5.
    const int columns = nPre + nPost + 2;
    if (columns > SpelloutLayer::PhraseBuilderColumnLimit)
        return stop(FormatText(u"The table named '%s' needs %d columns.  A layer in a Phrase Builder rule may contain "
                               u"a maximum of 20 columns.  Please revise this table so that its phrases have fewer "
                               u"groups before and after the head.",
                               static_cast<LPCTSTR>(name), columns));

    // Row labels: the row's features, its structure, and its description
    // and phrase as the structure's comment, the phrase in the target font.
    int widestLabel = 0;
    // Without a MeasureText function nothing is measured, and the fixed widths set below stay.
    auto measureLabel = [&](const CString& text) {
        if (MeasureText)
            widestLabel = std::max(widestLabel, MeasureText(text, FALSE));
    };
    for (std::size_t r = 1; r < table.size(); ++r) {
        const int k = static_cast<int>(r);
        // A heading row is told by its description alone: with a phrase
        // beside it, it is still a heading whose cells come from the phrase.
        CString label = CellOf(table, r, 0);
        label.Trim(u' ');
        const BOOL heading = IsSeparatorLabel(label);
        // What follows an ellipsis in a row's label explains it.
        CString features = CellOf(table, r, 2);
        // Unlike CutAtEllipsis this also cuts at an ellipsis in first place, which leaves no
        // features. A heading's text is kept whole.
        if (const int at = features.Find(Ellipsis); WordImport && !heading && at >= 0)
            features = features.Left(at);
        CString code;
        if (!structure(features, code)) {
            result.Result = ImportedLayer::Stopped;
            return result;
        }
        if (heading) {
            measureLabel(label);
            // With a single "@!@" in the label, the hover tip finds no second one and so shows no
            // comment for a heading.
            layer.RowLabels.push_back(label + u"@" + code + u"@!@");
            continue;
        }
        CString d = CutAtEllipsis(CellOf(table, r, 0));
        // One of each bracket is taken out; further ones stay in the description. The two blanks
        // added after this part it from the phrase in the tip.
        for (char16_t ch : {u'[', u']', u'(', u')'})
            RemoveFirst(d, ch);
        d += u"  ";
        CString e = CutAtEllipsis(CellOf(table, r, 1));
        if (WordImport && e.Right(1) == u".")
            e.Delete(e.GetLength() - 1);
        RemoveRemarks(e);
        // Remove takes out every such bracket and returns how many there were, so the difference
        // tells which kind is in excess: "[a] [b" gives 2 - 1 = 1.
        const int opened = e.Remove(u'[');
        const int balance = opened - e.Remove(u']');
        if (balance > 0)
            return stop(WordImport ? FormatText(u"There is an extra '[' in row number %d of the table named '%s'. "
                                                u"Therefore this table won't be imported now.   Please correct this "
                                                u"situation and import these tables again.",
                                                k, static_cast<LPCTSTR>(name))
                                   : rowMessage(u"There is an extra '[' in row number ", k, TRUE));
        if (balance < 0)
            return stop(rowMessage(u"There is an extra ']' in row number ", k, TRUE));
        RemoveFirst(e, u'(');
        RemoveFirst(e, u')');
        // The width is that of the features without their explanation. For a WordImport they were
        // cut above; otherwise the label keeps the full text and just the measured copy is cut.
        measureLabel(WordImport ? features : CutAtEllipsis(features));
        // The comment stands between the two "@!@", followed by the run for the target font and
        // the "-*-" at which the tip's reader stops. A description of 5 characters, blanks
        // included, and a phrase of 4 give "5,11"; ShowGridTip holds an end beyond the text to the
        // text's length.
        layer.RowLabels.push_back(FormatText(u"%s@%s@!@%s%s@!@%d,%d-*-", static_cast<LPCTSTR>(features),
                                             static_cast<LPCTSTR>(code), static_cast<LPCTSTR>(d),
                                             static_cast<LPCTSTR>(e), d.GetLength(),
                                             d.GetLength() + e.GetLength() + 2));
    }

    layer.HeadingWidth = 200;
    layer.ColumnWidths.push_back(170);
    layer.ColumnLabels.push_back(u"Lexical Form@");
    auto title = [&](LPCTSTR base, int count, int n) {
        layer.ColumnWidths.push_back(150);
        // A lone column needs no number. The "@" ends the label with no code after it, so no
        // feature tip has anything to describe.
        layer.ColumnLabels.push_back(count == 1 ? CString(base) + u"@" : FormatText(u"%s %d@", base, n));
    };
    // The numbers count away from the head: two columns before it are titled "Pre-Nominal 2" and
    // "Pre-Nominal 1", while those after it count upwards.
    for (int n = nPre; n >= 1; --n)
        title(preTitles[c], nPre, n);
    layer.ColumnWidths.push_back(150);
    layer.ColumnLabels.push_back(CString(headTitles[c]) + u"@");
    for (int n = 1; n <= nPost; ++n)
        title(postTitles[c], nPost, n);

    // Cells: the lexical form, the groups before the head (the nearest
    // last), the head's own cell, left empty, and the groups after it.
    auto bracketed = [](CString rest, std::vector<CString>& into) {
        // Text outside the brackets is dropped, and a "[" without its "]" ends the search. The
        // items are added behind what the list already holds.
        for (int open = rest.Find(u'['); open >= 0; open = rest.Find(u'[')) {
            const int close = rest.Find(u']', open);
            if (close < 0)
                break;
            CString item = rest.Mid(open + 1, close - open - 1);
            into.push_back(item.Trim(u' '));
            rest = rest.Mid(close + 1);
        }
    };
    for (std::size_t r = 1; r < table.size(); ++r) {
        const int k = static_cast<int>(r);
        CString t = CutAtEllipsis(CellOf(table, r, 1));
        RemoveRemarks(t);
        const int open = t.Find(u'('), close = t.Find(u')');
        CString pre = open < 0 ? CString() : t.Left(open);
        // A lone "[" means that the head opens its group with nothing before it, as in "[(dog)]".
        if (pre == u"[")
            pre.Empty();
        // A blank before the "(" marks a separate word and is trimmed: "[big (dog)]" gives "[big".
        // Text written against the head gets a hyphen instead: "[un(do)]" gives "[un-". A "[" at
        // the end is left alone, since the head's group then has no text on this side.
        if (!pre.IsEmpty() && pre.Right(1) == u" ")
            pre.TrimRight(u' ');
        else if (!pre.IsEmpty() && pre.Right(1) != u"[")
            pre += u"-";
        pre.MakeLower();
        CString post = close < 0 ? CString() : t.Mid(close + 1);
        if (post == u"]")
            post.Empty();
        // The same on the other side: "(walk)ed]" gives "-ed]", and a blank after the ")" is
        // trimmed without a hyphen.
        if (!post.IsEmpty() && post.Left(1) == u" ")
            post.TrimLeft(u' ');
        else if (!post.IsEmpty() && post.Left(1) != u"]")
            post = u"-" + post;
        post.MakeLower();

        std::vector<CString> row{CellOf(table, r, 3)};
        // A row without a lexical form keeps the head's stem: an empty
        // form would leave the head without a word.
        if (row[0].IsEmpty() && (WordImport || !(FeatureValueOutput || result.SetFeature)))
            row[0] = u"Stem";
        if (nPre > 0) {
            const int complete = CountImportedBracketedItems(pre, TRUE, TRUE);
            const int first = pre.Find(u'[');
            pre = first < 0 ? CString() : pre.Mid(first);
            // The last "[" opens the head's own group. What follows it goes into x, and the
            // complete groups before it into w.
            const int last = pre.ReverseFind(u'[');
            CString x = last < 0 ? CString() : pre.Mid(last + 1);
            const CString w = last < 0 ? CString() : pre.Left(last);
            // The blanks for missing groups come first, so that the groups nearest the head line
            // up under the same titles. With three columns for complete groups and one group in
            // this row, two blanks go before it.
            for (int n = complete; n < maxPre; ++n)
                row.push_back(CString());
            bracketed(w, row);
            x.Trim(u' ');
            // Where some row has text in the head's group, a row without it still needs a blank
            // here, or its later cells would move one column to the left.
            if (!x.IsEmpty())
                row.push_back(x);
            else if (m_preExtra)
                row.push_back(CString());
        }
        row.push_back(CString());
        if (nPost > 0) {
            // Up to the first "]" is the rest of the head's group; the complete groups follow it.
            const int end = post.Find(u']');
            const CString y = end < 0 ? CString() : post.Left(end);
            CString u = end < 0 ? CString() : post.Mid(end + 1);
            const int first = u.Find(u'[');
            u = first < 0 ? CString() : u.Mid(first);
            if (!y.IsEmpty())
                row.push_back(y);
            else if (m_postExtra)
                row.push_back(CString());
            std::vector<CString> after;
            bracketed(u, after);
            row.insert(row.end(), after.begin(), after.end());
            // Here the blanks go last, since the group nearest the head comes first. "[the] [big
            // (dog)] [here]" thus gives its lexical form, "the", "big", the empty head and "here":
            // the five columns counted above.
            for (int n = static_cast<int>(after.size()); n < maxPost; ++n)
                row.push_back(CString());
        }
        // A phrase whose groups the counts above did not see (a bracket
        // without its partner) cannot be put into the columns without
        // shifting them.
        if (static_cast<int>(row.size()) != columns)
            return stop(rowMessage(u"The groups of the phrase could not be put into the columns in row number ", k,
                                   TRUE));
        // Each row adds exactly as many cells as there are columns, heading and separator rows
        // too, so a cell's index is its row times columns plus its column, in step with the row
        // labels.
        layer.Cells.insert(layer.Cells.end(), row.begin(), row.end());
    }
    if (MeasureText) {
        layer.HeadingWidth = std::max(widestLabel, 100);
        // Column 0 is the lexical form's, column nPre + 1 the head's.
        for (int column = 1; column < columns; ++column) {
            if (column == nPre + 1) {
                layer.ColumnWidths[static_cast<std::size_t>(column)] = 100;
                continue;
            }
            int widest = 80;
            // Steps down one column of the cells, which are stored row by row: with five columns,
            // column 2 visits 2, 7, 12 and so on. Empty cells are not measured, and a column is at
            // least 80 wide.
            for (std::size_t cell = static_cast<std::size_t>(column); cell < layer.Cells.size();
                 cell += static_cast<std::size_t>(columns))
                if (!layer.Cells[cell].IsEmpty())
                    widest = std::max(widest, MeasureText(layer.Cells[cell], TRUE));
            layer.ColumnWidths[static_cast<std::size_t>(column)] = widest;
        }
    }
    return result;
}
