/*
 * Decides whether rule texts carry wanted feature values, and collects the concepts named in
 * structures. Feature values travel as "word^phrase^clause" triples, and MatchFeatureList is the
 * comparison that both the structure and the constituent-list paths end in. For structures,
 * LoadStructure first splits the text into two parallel lists, and the bracket searches then find
 * the phrase and clause around a line. Category must be set before either of those two paths is
 * used, and MatchStructureConstituents overwrites the lists as it goes.
 */
#include "tools/Search/GrammarSearchMatcher.h"

#include <string_view>
#include <vector>

#include "docshared/SelectConceptsDlg.h"

namespace {

// The text before the first `separator`, with `text` left holding what
// follows it. Without the separator the cut part is empty and `text` stays
// whole, as the stored rule texts are read everywhere.
CString CutBefore(CString& text, const CString& separator)
{
    const int at = text.Find(separator);
    if (at < 0)
        return CString();
    CString before = text.Left(at);
    text = text.Mid(at + separator.GetLength());
    return before;
}

// Every position of a FeatureSpec, the one after its last comma included
// (the picker ends each position with ",", but hand-written and imported
// specs often leave the last one open). A position is its characters as they
// stand: the "!" of an excluded value is one of them, not read as "not", so
// a search for a value finds the conditions that exclude it too.
std::vector<std::u16string_view> ReadPositions(const CString& pattern)
{
    // The views point into the characters of `pattern`, so they must not outlive it. "A,B," gives
    // "A", "B" and an empty third position.
    std::vector<std::u16string_view> positions;
    const std::u16string_view text = pattern.view();
    for (std::size_t from = 0;;) {
        const std::size_t comma = text.find(u',', from);
        const bool last = comma == std::u16string_view::npos;
        positions.push_back(text.substr(from, last ? std::u16string_view::npos : comma - from));
        if (last)
            return positions;
        from = comma + 1;
    }
}

// Compares position by position and ignores those that only one side has. With "A,BC," against
// ",C," position 0 has nothing wanted, and position 1 meets on "C". An empty wanted position never
// matches.
BOOL PositionsMeet(const CString& candidate, const CString& wanted)
{
    const std::vector<std::u16string_view> have = ReadPositions(candidate);
    const std::vector<std::u16string_view> want = ReadPositions(wanted);
    for (std::size_t j = 0; j < have.size() && j < want.size(); ++j)
        for (const char16_t value : have[j])
            if (want[j].find(value) != std::u16string_view::npos)
                return TRUE;
    return FALSE;
}

// The word, phrase and clause parts of a feature triple.
void SplitTriple(CString text, CString parts[3])
{
    // "A,^B,^C," splits into "A,", "B," and "C,". A text without "^" stays whole and so lands in
    // the clause part, which is why callers add the carets even for a single level.
    parts[0] = CutBefore(text, u"^");
    parts[1] = CutBefore(text, u"^");
    parts[2] = text;
}

// The lines of a structure text, split at CR LF; the last runs to the end.
std::vector<CString> StructureLines(CString text)
{
    // An empty text still gives one empty line, and a closing CR LF gives an empty last line.
    std::vector<CString> lines;
    for (;;) {
        const int at = text.Find(u"\r\n");
        if (at < 0) {
            lines.push_back(text);
            return lines;
        }
        lines.push_back(text.Left(at));
        text = text.Mid(at + 2);
    }
}

}  // namespace

int CGrammarSearchMatcher::CategoryOfLabel(const CString& label)
{
    return CSelectConceptsDlg::CategoryFromTag(label);
}

// One meeting level is enough; the three levels are alternatives, not conditions that must all
// hold.
BOOL CGrammarSearchMatcher::MatchFeatureList(const CString& candidate, const CString& wanted)
{
    CString have[3], want[3];
    SplitTriple(candidate, have);
    SplitTriple(wanted, want);
    for (int level = 0; level < 3; ++level)
        if (PositionsMeet(have[level], want[level]))
            return TRUE;
    return FALSE;
}

// Adds one entry to both lists for each line, so an index means the same line in both.
// "dog~|N-A~|x" stores "dog" and "N-A".
void CGrammarSearchMatcher::LoadStructure(const CString& structure)
{
    StructureWords.clear();
    StructureLabels.clear();
    for (CString line : StructureLines(structure)) {
        // A line without the field mark has no word; its label starts after the first character.
        // The empty word keeps the two lists in step.
        if (line.Find(u"~|") < 0) {
            StructureWords.emplace_back();
            StructureLabels.push_back(line.Mid(1));
            continue;
        }
        StructureWords.push_back(CutBefore(line, u"~|"));
        const int second = line.Find(u"~|");
        StructureLabels.push_back(second < 0 ? line : line.Left(second));
    }
}

// Drops the two-character prefix, so "N-A,B," gives "A,B,". A line number outside the structure
// gives an empty pattern, which matches nothing.
CString CGrammarSearchMatcher::LinePattern(int line) const
{
    if (line < 0 || line >= static_cast<int>(StructureLabels.size()))
        return CString();
    return StructureLabels[static_cast<std::size_t>(line)].Mid(2);
}

BOOL CGrammarSearchMatcher::MatchStructureConstituents(const CString& structures, const CString& wanted)
{
    CString rest = structures;
    for (;;) {
        CString structure = CutBefore(rest, u"-*-");
        // An empty cut with no separator left means `rest` is the final structure. A text such as
        // "-*-X" also ends up here, and X is still tested.
        const bool last = structure.IsEmpty() && rest.Find(u"-*-") < 0;
        if (last)
            structure = rest;
        LoadStructure(structure);
        for (int i = 0; i < static_cast<int>(StructureLabels.size()); ++i) {
            const int category = CategoryOfLabel(StructureLabels[static_cast<std::size_t>(i)]);
            if (category != Category)
                continue;
            CString candidate;
            // A word is tested with its own values, those of the phrase around it and those of its
            // clause. Phrases leave the word level empty, and other categories fill just the
            // clause level.
            if (category >= 1 && category <= 8) {
                const int phrase = FindEnclosingPhrase(i);
                candidate = LinePattern(i) + u"^" + (phrase >= 0 ? LinePattern(phrase) : CString()) + u"^" +
                            LinePattern(FindEnclosingClause(i));
            } else if (category >= 101 && category <= 104) {
                candidate = u"^" + LinePattern(i) + u"^" + LinePattern(FindEnclosingClause(i));
            } else {
                candidate = u"^^" + LinePattern(i);
            }
            if (MatchFeatureList(candidate, wanted))
                return TRUE;
        }
        if (last)
            return FALSE;
    }
}

int CGrammarSearchMatcher::FindEnclosingClause(int line) const
{
    int depth = 0;
    for (int k = std::min(line, static_cast<int>(StructureWords.size()) - 1); k >= 0; --k) {
        const CString& word = StructureWords[static_cast<std::size_t>(k)];
        if (word == u"]")
            ++depth;
        else if (word == u"[")
            --depth;
        if (depth == -1)
            return k;
    }
    return 0;
}

// Works like the clause search but counts both kinds of bracket. A "(" met while the clause count
// is not 0 is not returned, because it lies in another clause.
int CGrammarSearchMatcher::FindEnclosingPhrase(int line) const
{
    int phrases = 0, clauses = 0;
    // The start is capped at the last line, so a number past the end does not read outside the
    // list.
    for (int k = std::min(line, static_cast<int>(StructureWords.size()) - 1); k >= 0; --k) {
        const CString& word = StructureWords[static_cast<std::size_t>(k)];
        if (word == u")")
            ++phrases;
        else if (word == u"(")
            --phrases;
        else if (word == u"]")
            ++clauses;
        else if (word == u"[")
            --clauses;
        if (phrases == -1 && clauses == 0)
            return k;
    }
    return -1;
}

BOOL CGrammarSearchMatcher::MatchConstituentList(const CString& list, const CString& wanted) const
{
    CString rest = list;
    for (;;) {
        CString item = CutBefore(rest, u"^");
        const bool last = item.IsEmpty() && rest.Find(u"^") < 0;
        if (last)
            item = rest;
        // Cuts the last bar and what follows it, so an item needs a bar after its features:
        // "1|A,B,|x" becomes "1|A,B,".
        const int lastBar = item.ReverseFind(u'|');
        if (lastBar >= 0)
            item = item.Left(lastBar);
        // Items that begin with "&" hold no category number and are passed over.
        if (!item.IsEmpty() && item[0] != u'&') {
            const int bar = item.Find(u'|');
            int number = 0;
            for (int i = 0; i < item.GetLength() && item[i] >= u'0' && item[i] <= u'9'; ++i)
                number = number * 10 + (item[i] - u'0');
            CString pattern;
            if (bar >= 0) {
                pattern = item.Mid(bar + 1);
                const int next = pattern.Find(u'|');
                if (next >= 0)
                    pattern = pattern.Left(next);
            }
            // A star parts head-word values from phrase values. "101|A,*B,|" is tested for
            // category 1 as number 1 with "A,", and for category 101 with "B,". Without a star the
            // number stays 101 and cannot match a word category.
            const int star = pattern.Find(u'*');
            if (star >= 0) {
                if (Category < 9) {
                    // A phrase item stands for its head word here.
                    pattern = pattern.Left(star);
                    number -= 100;
                } else if (Category <= 104) {
                    pattern = pattern.Mid(star + 1);
                }
            }
            if (number == Category) {
                // Puts the pattern at the level that belongs to Category, so it is compared only
                // with wanted values of that level.
                const CString candidate = Category <= 8     ? pattern + u"^^"
                                          : Category <= 104 ? u"^" + pattern + u"^"
                                                            : u"^^" + pattern;
                if (MatchFeatureList(candidate, wanted))
                    return TRUE;
            }
        }
        if (last)
            return FALSE;
    }
}

BOOL CGrammarSearchMatcher::MatchGrammarTopic(const CString& topics, const CString& topicCode)
{
    if (topics.IsEmpty())
        return FALSE;
    // Bars on both sides make the match a whole code: in "|12|3|" the code 3 is found and the code
    // 2 is not.
    return (u"|" + topics + u"|").Find(u"|" + topicCode + u"|") >= 0;
}

CString CGrammarSearchMatcher::FindConceptInStructure(const CString& structures, int category, BOOL targetSide)
{
    // The place of a letter plus 1 is its category: N is 1, V is 2, A is 3 and a is 4. Case
    // matters, and a label with another first letter gets 0.
    static const CString wordInitials = u"NVAaPCpr";
    CString found;
    for (CString line : StructureLines(structures)) {
        CString word, label, target;
        if (line.Find(u"~|") < 0) {
            label = line.Mid(1);
        } else {
            word = CutBefore(line, u"~|");
            const int second = line.Find(u"~|");
            if (second < 0) {
                label = line;
            } else {
                label = line.Left(second);
                target = line.Mid(second + 2);
                const int third = target.Find(u"~|");
                if (third >= 0)
                    target = target.Left(third);
            }
        }
        const int lineCategory = label.IsEmpty() ? 0 : wordInitials.Find(label[0]) + 1;
        // The test for 0 keeps a search for category 0 from collecting the lines that have no word
        // category.
        if (lineCategory != category || category == 0)
            continue;
        CString item = targetSide ? target : word;
        // A source word loses one leading mark, then one "(" and one ")": "*(dog)" becomes "dog".
        // Target items are taken as they stand.
        if (!targetSide) {
            if (!item.IsEmpty() && (item[0] == u'*' || item[0] == u'&' || item[0] == u'^'))
                item = item.Mid(1);
            if (!item.IsEmpty() && item[0] == u'(')
                item = item.Mid(1);
            if (!item.IsEmpty() && item[item.GetLength() - 1] == u')')
                item = item.Left(item.GetLength() - 1);
        }
        // Several items in one field become separate ones: "dog, cat" gives "dog|cat|". Nothing is
        // put in front, so a caller looking for "|dog|" must add the first bar itself.
        item.Replace(u",", u"|");
        found += item + u"|";
    }
    return found;
}
