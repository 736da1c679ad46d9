/*
 * Converts layered spellout rules between their stored strings and the structures the editor works
 * on. A rule's two fields are split into layers by SplitSpelloutLayers, and each layer string is
 * then parsed by SpelloutLayer::Read; Write and JoinSpelloutLayers go the opposite way. Parsing
 * rests on TakeField, which moves a shared position along the text, so fields must be read in
 * exactly the order Write puts them out. The remaining functions handle the smaller formats: cell
 * and layer comments, morphemes with glosses, reduplication codes and the trigger list of
 * Suppletive Forms rules.
 */
#include "editors/Spellout/SpelloutLayer.h"

#include <algorithm>
#include <climits>

#include "generator/ExecuteRules.h"

namespace {

const CString Bar = u"|";
const CString HeadEnd = u">|<";

int ReadCount(const CString& text, int& position)
{
    const CString field = SpelloutLayer::TakeField(text, position, Bar);
    // Counts and widths are unsigned decimals; anything else reads as 0.
    int value = 0;
    for (int i = 0; i < field.GetLength(); ++i) {
        const char16_t ch = field[i];
        // The size test comes before the multiplication: the largest value let through, 100000000,
        // becomes at most 1000000009, which still fits an int. Longer numbers read as 0 instead of
        // overflowing.
        if (ch < u'0' || ch > u'9' || value > 100000000)
            return 0;
        value = value * 10 + (ch - u'0');
    }
    return value;
}

CString Number(int value) { return FormatText(u"%i", value); }

// The text before and after the first separator; without one, all of it is
// before.
void SplitAtFirst(const CString& text, LPCTSTR separator, CString& before, CString& after)
{
    const int at = text.Find(separator);
    const CString whole = text;  // text may be before or after itself
    before = at < 0 ? whole : whole.Left(at);
    after = at < 0 ? CString() : whole.Mid(at + CString(separator).GetLength());
}

}  // namespace

namespace {

struct GridLimits {
    int Rows, Columns;
};

GridLimits LimitsOf(SpelloutLayerKind kind)
{
    switch (kind) {
    case SpelloutLayerKind::Table: return {SpelloutLayer::TableRowLimit, SpelloutLayer::TableColumnLimit};
    case SpelloutLayerKind::PhraseBuilder:
        return {SpelloutLayer::PhraseBuilderRowLimit, SpelloutLayer::PhraseBuilderColumnLimit};
    case SpelloutLayerKind::Suppletive: return {SpelloutLayer::SuppletiveRowLimit, SpelloutLayer::SuppletiveColumnLimit};
    }
    // Reached only for a value outside the enumeration. Limits of 0 make Read refuse any layer
    // with a row or a column.
    return {0, 0};
}

}  // namespace

int SpelloutLayer::RowLimit(SpelloutLayerKind kind) { return LimitsOf(kind).Rows; }

int SpelloutLayer::ColumnLimit(SpelloutLayerKind kind) { return LimitsOf(kind).Columns; }

CString SpelloutLayer::RefuseSeparators(const CString& text, TypedText what)
{
    // Longer separators first, so that the message names the whole of one.
    static const LPCTSTR layerSeparators[] = {u"~!!~", u"~!~", u"~$~", u">|<", u"|"};
    std::vector<LPCTSTR> refused(std::begin(layerSeparators), std::end(layerSeparators));
    if (what == TypedText::RowName || what == TypedText::ColumnName)
        refused.push_back(u"@");  // ends the shown part of a label
    // A name is one line.
    if (what == TypedText::LayerName || what == TypedText::RowName || what == TypedText::ColumnName) {
        refused.push_back(u"\r");
        refused.push_back(u"\n");
    }
    if (what == TypedText::CellComment) {
        refused.push_back(u"^");
        refused.push_back(u"\r");
        refused.push_back(u"\n");
    }
    // The first match wins, so "a>|<b" is reported as holding ">|<", although "|" is in it too.
    for (LPCTSTR separator : refused) {
        if (text.Find(separator) < 0)
            continue;
        const bool lineBreak = separator[0] == u'\r' || separator[0] == u'\n';
        const CString shown = lineBreak ? CString(u"a line break") : u"\"" + CString(separator) + u"\"";
        return u"This text cannot hold " + shown + u", which the rule uses to separate its parts.  Please remove it.";
    }
    return CString();
}

CString SpelloutLayer::TakeField(const CString& text, int& position, const CString& terminator)
{
    // Because position does not move on failure, a caller that goes on asking for the same
    // terminator keeps getting empty fields and never runs past the end of the text.
    const int at = text.Find(terminator, position);
    if (at < 0)
        return CString();
    CString field = text.Mid(position, at - position);
    position = at + terminator.GetLength();
    return field;
}

CString SpelloutLayer::Cell(int row, int column) const
{
    const int columns = ColumnCount();
    if (row < 0 || column < 0 || row >= RowCount() || column >= columns)
        return CString();
    // Cells are stored row by row: in a grid of 3 columns, row 1, column 2 is index 5. The size
    // test below covers a Cells list shorter than the grid, whose missing cells read empty.
    const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                              static_cast<std::size_t>(column);
    return index < Cells.size() ? Cells[index] : CString();
}

CString SpelloutLayer::Write(SpelloutLayerKind kind) const
{
    // A Table named "A" with features "f", one row "r", heading width 5, columns "c1" and "c2" of
    // widths 10 and 20 and cells "x" and "y" is written as "A|f>|<1|2|r|5|10|c1|20|c2|x|y|".
    CString s;
    if (kind == SpelloutLayerKind::Suppletive)
        s = TriggerEntryId + HeadEnd;
    else
        s = Name + Bar + General + HeadEnd;
    const int rows = RowCount(), columns = ColumnCount();
    s += Number(rows) + Bar + Number(columns) + Bar;
    // Phrase Builder and Suppletive Forms row labels hold "|" themselves
    // (structures, feature lists), so they end with ">|<".
    const CString& rowEnd = kind == SpelloutLayerKind::Table ? Bar : HeadEnd;
    for (const CString& label : RowLabels)
        s += label + rowEnd;
    s += Number(HeadingWidth) + Bar;
    for (int c = 0; c < columns; ++c) {
        // The number of labels decides the number of columns. A missing width is written as 0 so
        // that width and label still alternate as Read expects.
        const int width = c < static_cast<int>(ColumnWidths.size()) ? ColumnWidths[static_cast<std::size_t>(c)] : 0;
        s += Number(width) + Bar + ColumnLabels[static_cast<std::size_t>(c)] + Bar;
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            s += Cell(r, c) + Bar;
    return s;
}

BOOL SpelloutLayer::Read(SpelloutLayerKind kind, const CString& stored)
{
    *this = SpelloutLayer();
    CString text = stored;
    // The head: "name|general>|<", or the trigger's EntryID and ">|<".
    // Without ">|<" the head is empty and the counts start the string.
    const int headEnd = text.Find(HeadEnd);
    // The head has to come off first, since its own "|" would otherwise be taken for the end of
    // the row count.
    if (headEnd >= 0) {
        const CString head = text.Left(headEnd);
        text = text.Mid(headEnd + HeadEnd.GetLength());
        if (kind == SpelloutLayerKind::Suppletive) {
            TriggerEntryId = head;
        } else {
            // Only the first "|" divides the head, so General may hold further ones but Name may
            // not.
            const int bar = head.Find(u'|');
            Name = bar < 0 ? head : head.Left(bar);
            General = bar < 0 ? CString() : head.Mid(bar + 1);
        }
    }
    int at = 0;
    const int rows = ReadCount(text, at);
    const int columns = ReadCount(text, at);
    // Checked before anything is allocated from the counts. The limits also keep rows * columns
    // below at 2000 or less. The reset discards the head fields already filled in.
    if (rows > RowLimit(kind) || columns > ColumnLimit(kind)) {
        *this = SpelloutLayer();
        return FALSE;
    }
    // Must be the same choice of terminator as in Write, or the row labels and everything after
    // them are cut in the wrong places.
    const CString rowEnd = kind == SpelloutLayerKind::Table ? Bar : HeadEnd;
    for (int r = 0; r < rows; ++r)
        RowLabels.push_back(TakeField(text, at, rowEnd));
    HeadingWidth = ReadCount(text, at);
    for (int c = 0; c < columns; ++c) {
        ColumnWidths.push_back(ReadCount(text, at));
        ColumnLabels.push_back(TakeField(text, at, Bar));
    }
    Cells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    // One entry is pushed for each grid position even when the text has run out, so the grid is
    // rectangular after a successful Read, as Write requires.
    for (int i = 0; i < rows * columns; ++i)
        Cells.push_back(TakeField(text, at, Bar));
    return TRUE;
}

SpelloutLayerFields JoinSpelloutLayers(SpelloutLayerKind kind, const std::vector<StoredSpelloutLayer>& layers)
{
    SpelloutLayerFields fields;
    for (const StoredSpelloutLayer& layer : layers) {
        fields.RulesParsing += layer.Layer;
        // Table layers get "~!~" even when they have no cell comments. Cell comments of the other
        // kinds are not stored.
        if (kind == SpelloutLayerKind::Table)
            fields.RulesParsing += u"~!~" + layer.CellComments;
        fields.RulesParsing += u"~!!~";
        // An empty comment still gets its terminator, because comments are matched to layers by
        // their place alone.
        fields.TableComments += layer.Comment + u"~!!~";
    }
    return fields;
}

BOOL SplitSpelloutLayers(SpelloutLayerKind kind, const CString& rulesParsing, const CString& tableComments,
                         std::vector<StoredSpelloutLayer>& layers)
{
    layers.clear();
    CStringArray pieces, comments;
    CExecuteRules::SplitSpelloutList(rulesParsing, u"~!!~", pieces);
    CExecuteRules::SplitSpelloutList(tableComments, u"~!!~", comments);
    const int capacity = kind == SpelloutLayerKind::Suppletive ? SpelloutLayer::SuppletiveLayerCapacity
                                                               : SpelloutLayer::LayerCapacity;
    // The count may equal the capacity, 100 or 1000, which is one more than the layer limit. The
    // list was cleared above, so a refusal leaves it empty.
    if (pieces.GetSize() > capacity)
        return FALSE;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        StoredSpelloutLayer layer;
        if (kind == SpelloutLayerKind::Table)
            SplitAtFirst(pieces[i], u"~!~", layer.Layer, layer.CellComments);
        else
            layer.Layer = pieces[i];
        // A rule with fewer comments than layers leaves the later layers without one; surplus
        // comments are dropped.
        if (i < comments.GetSize())
            layer.Comment = comments[i];
        layers.push_back(layer);
    }
    return TRUE;
}

CString JoinCellComments(const std::vector<CString>& comments)
{
    CString s;
    // Each entry is terminated, not just separated, so empty ones keep their place: "x", "" and
    // "y" become "x^^y^".
    for (const CString& comment : comments)
        s += comment + u"^";
    return s;
}

std::vector<CString> SplitCellComments(const CString& stored, int count)
{
    std::vector<CString> comments;
    int at = 0;
    // The result has count entries whatever the text holds: "x^^y^" read with a count of 4 gives
    // "x", "", "y" and "". An entry without its closing "^" reads empty.
    for (int i = 0; i < count; ++i)
        comments.push_back(SpelloutLayer::TakeField(stored, at, u"^"));
    return comments;
}

SpelloutLayerComment SpelloutLayerComment::Parse(const CString& stored)
{
    SpelloutLayerComment comment;
    SplitAtFirst(stored, u"~$~", comment.Text, comment.Runs);
    return comment;
}

MorphemeAndGloss MorphemeAndGloss::Split(const CString& text)
{
    // Every character before "(" belongs to the morpheme; only the blanks
    // between it and the gloss go.
    MorphemeAndGloss m;
    const int open = text.Find(u'(');
    if (open < 0) {
        m.Morpheme = text;
        m.Morpheme.TrimRight(u' ');
        return m;
    }
    m.Morpheme = text.Left(open);
    m.Morpheme.TrimRight(u' ');
    m.Gloss = text.Mid(open + 1);
    // Only one ")" at the very end is removed, so parentheses within the gloss survive: "ab
    // (c(d))" gives the gloss "c(d)".
    if (m.Gloss.Right(1) == u")")
        m.Gloss = m.Gloss.Left(m.Gloss.GetLength() - 1);
    return m;
}

CString MorphemeAndGloss::Joined() const
{
    // An empty gloss drops its parentheses, so "ab ()" comes back as "ab" after Split and Joined.
    return Gloss.IsEmpty() ? Morpheme : Morpheme + u" (" + Gloss + u")";
}

SimpleRuleMorpheme SimpleRuleMorpheme::Parse(const CString& stored, int modificationKind)
{
    SimpleRuleMorpheme m;
    CString rest = stored;
    // A "+" inside the gloss parts nothing.
    const int open = stored.Find(u'(');
    // For other kinds of modification "+" is an ordinary character and stays in the affix.
    int plus = modificationKind == Circumfix ? stored.Find(u'+') : -1;
    if (open >= 0 && plus > open)
        plus = -1;
    if (plus >= 0) {
        m.Affix = stored.Left(plus);
        rest = stored.Mid(plus + 1);
    }
    const MorphemeAndGloss split = MorphemeAndGloss::Split(rest);
    (plus >= 0 ? m.CircumfixSecond : m.Affix) = split.Morpheme;
    m.Gloss = split.Gloss;
    return m;
}

CString SimpleRuleMorpheme::Stored(int modificationKind) const
{
    CString s = Affix;
    // A circumfix with an empty second part is stored without "+", and Parse reads that back with
    // the second part empty.
    if (modificationKind == Circumfix && !CircumfixSecond.IsEmpty())
        s += u"+" + CircumfixSecond;
    return MorphemeAndGloss{s, Gloss}.Joined();
}

CString ReduplicationCodeToSentence(const CString& code, int modificationKind)
{
    if (modificationKind == 2) {
        // An infix code is a number from 1 to 20 in two digits. One leading "0" is dropped and
        // reading stops at the first non-digit, so "07" is 7, while "00" and an empty code give 0
        // and no sentence.
        CString digits = code.Left(2);
        if (!digits.IsEmpty() && digits[0] == u'0')
            digits = digits.Mid(1);
        int m = 0;
        for (int i = 0; i < digits.GetLength(); ++i) {
            if (digits[i] < u'0' || digits[i] > u'9')
                break;
            m = m * 10 + (digits[i] - u'0');
        }
        if (m == 0)
            return CString();
        if (m == 1)
            return u"Reduplicate last character before marker.";
        if (m <= 9)
            return FormatText(u"Reduplicate last %i characters before marker.", m);
        if (m == 10)
            return u"Reduplicate all characters before marker.";
        if (m == 11)
            return u"Reduplicate first character after marker.";
        // From 11 on the count after the marker is the number less 10: "14" gives "Reduplicate
        // first 4 characters after marker."
        if (m <= 19)
            return FormatText(u"Reduplicate first %i characters after marker.", m - 10);
        return u"Reduplicate all characters after marker.";
    }
    // Tested before the general case, which looks only at what follows the first digit and would
    // take "10" for a count of 0.
    if (code == u"10")
        return u"Reduplicate entire stem.";
    if (code.IsEmpty() || code == u"00")
        return CString();
    const CString n = code.Mid(1);
    CString s = u"Reduplicate ";
    // The code holds the count but not the end it is taken from; that comes from the kind. "04"
    // reads "first 4 characters" for a prefix and "last 4 characters" for any other kind handled
    // here.
    s += modificationKind == 0 ? u"first " : u"last ";
    if (n != u"1")
        s += n + u" ";
    s += u"character";
    if (n != u"1")
        s += u"s";
    return s + u".";
}

CString ReduplicationSentenceToCode(const CString& sentence, int modificationKind)
{
    // Stays "00", meaning no reduplication, when nothing below matches. Later matches replace
    // earlier ones.
    CString code = u"00";
    if (modificationKind == 2) {
        if (sentence.Find(u"last character before marker") >= 0)
            code = u"01";
        // The blanks around the number and the word "last" or "first" tell the two sides of the
        // marker apart: " last 3 " gives "03", " first 3 " gives "13".
        for (int n = 2; n <= 9; ++n)
            if (sentence.Find(FormatText(u" last %i ", n)) >= 0)
                code = FormatText(u"0%i", n);
        if (sentence.Find(u"all characters before marker") >= 0)
            code = u"10";
        if (sentence.Find(u"first character after marker") >= 0)
            code = u"11";
        for (int n = 2; n <= 9; ++n)
            if (sentence.Find(FormatText(u" first %i ", n)) >= 0)
                code = FormatText(u"1%i", n);
        if (sentence.Find(u"all characters after marker") >= 0)
            code = u"20";
        return code;
    }
    // Any text starts as "01", the singular sentence, which has no number in it. A number from 2
    // to 9 then replaces that, and "entire" replaces both.
    if (!sentence.IsEmpty())
        code = u"01";
    for (int n = 2; n <= 9; ++n)
        if (sentence.Find(FormatText(u" %i ", n)) >= 0)
            code = FormatText(u"0%i", n);
    if (sentence.Find(u"entire") >= 0)
        code = u"10";
    return code;
}

CString SuppletiveTrigger(const CString& layer)
{
    // A layer that lost its head has no trigger word: "0", as the rule's
    // trigger list holds it (a layer not yet filled in has none at all).
    const int at = layer.Find(HeadEnd);
    return at >= 0 ? layer.Left(at) : layer.IsEmpty() ? CString() : CString(u"0");
}

SortedSuppletiveLayers SortSuppletiveLayers(const std::vector<StoredSpelloutLayer>& layers, BOOL excluded,
                                            const std::function<int(const CString&)>& lexiconPosition)
{
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int position = lexiconPosition(SuppletiveTrigger(layers[i].Layer));
        // Position 0, a trigger the lexicon does not hold, becomes INT_MAX so that the layer sorts
        // last instead of first.
        order.emplace_back(position > 0 ? position : INT_MAX, i);
    }
    // The sort has to be stable: layers with equal positions, among them all those with lost
    // triggers, keep their stored order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    SortedSuppletiveLayers sorted;
    if (excluded)
        sorted.TargetWord = u".";
    for (const auto& [position, i] : order) {
        sorted.Layers.push_back(layers[i]);
        sorted.From.push_back(i);
        // Each trigger is followed by a comma, the last included. Triggers "7" and "3" at lexicon
        // positions 5 and 2 give "3,7,", or ".3,7," when excluded. An empty layer adds only its
        // comma, so the list keeps one entry for each layer.
        sorted.TargetWord += SuppletiveTrigger(layers[i].Layer) + u",";
    }
    return sorted;
}
