// The movement rule's structures, its tools and the move, and the stored
// structure pair the generator applies.
#include "editors/Movement/MovementStructure.h"

#include "editors/Frame/StructureGrid.h"
#include "editors/Frame/TextLines.h"
#include "shared/TextParts.h"

#include <algorithm>
#include <utility>

namespace {

// Ends a structure in a stored list. SinglePair cuts it off by its length of three characters, so
// a longer or shorter mark needs a change there too.
const char16_t* const PairEnd = u"-*-";

// The category codes an inserted-word label may begin with, and the names
// the moved-constituent list shows for them.
const std::pair<const char16_t*, const char16_t*> InsertionCategoryNames[] = {{u"1", u"Noun"}, {u"2", u"Verb"},
    {u"3", u"Adjective"}, {u"4", u"Adverb"}, {u"5", u"Adposition"}, {u"6", u"Conjunction"}, {u"7", u"Pronoun"},
    {u"8", u"Particle"}, {u"101", u"Noun Phrase"}, {u"102", u"Verb Phrase"}, {u"103", u"Adjective Phrase"},
    {u"104", u"Adverb Phrase"}, {u"105", u"Clause"}};

// The code of a category name of that list; null for any other text.
const char16_t* InsertionCategoryCode(const CString& name)
{
    for (const auto& [c, n] : InsertionCategoryNames)
        if (name == n)
            return c;
    return nullptr;
}

// Both bracket tests compare the whole text, so a "*" in front must be stripped or ruled out
// before the call.
bool IsOpening(const CString& bare) { return bare == u"{" || bare == u"(" || bare == u"["; }
bool IsClosing(const CString& bare) { return bare == u"}" || bare == u")" || bare == u"]"; }
// Drops the two-character category tag and keeps the feature letters: "n-S,P," gives "S,P,".
CString Letters(const CString& label) { return label.Mid(2); }

// Going back from `from`, the clause ("{" or "[") that holds the item:
// embedded clauses closed before it are passed over. Rule item 0 for a
// clause rule's constituents, -1 when there is none.
int EnclosingClause(const MovementItems& items, int from, int phraseType)
{
    if (phraseType >= 105)
        return items.empty() ? -1 : 0;
    // Counts the embedded clauses entered from their "]" and not yet left through their "[". With
    // "{ [ x ] y" and `from` at y, the "]" raises it to 1, the "[" brings it back to 0 and the "{"
    // is returned.
    int depth = 0;
    for (int i = from; i >= 0; --i) {
        const CString t = WithoutNotPresentMark(items[static_cast<size_t>(i)].Text);
        if (t == u"]")
            ++depth;
        else if (t == u"[" && depth > 0)
            --depth;
        else if ((t == u"[" || t == u"{") && depth == 0)
            return i;
    }
    return -1;
}

// Going back from `from`, the phrase ("(") that holds the item within its
// clause: phrases and embedded clauses that closed before it are passed
// over (they do not hold it). -1 when the item stands in no phrase.
int EnclosingPhrase(const MovementItems& items, int from)
{
    int clauses = 0, phrases = 0;
    for (int i = from; i >= 0; --i) {
        const CString t = WithoutNotPresentMark(items[static_cast<size_t>(i)].Text);
        if (t == u"]")
            ++clauses;
        else if (t == u"[") {
            // An unmatched "[" means the item stands directly in this embedded clause. A phrase
            // further out holds the clause, not the item, so the search must stop here.
            if (clauses == 0)
                return -1;
            --clauses;
        } else if (t == u"{")
            return -1;
        else if (clauses == 0 && t == u")")
            ++phrases;
        else if (clauses == 0 && t == u"(") {
            if (phrases == 0)
                return i;
            --phrases;
        }
    }
    return -1;
}

// The last index of the constituent that begins at `at`: its own closing
// bracket for "(" and "[", the item itself otherwise (the end of the
// structure when the bracket is never closed).
int ConstituentEnd(const MovementItems& items, int at)
{
    const CString open = WithoutNotPresentMark(items[static_cast<size_t>(at)].Text);
    if (open != u"(" && open != u"[")
        return at;
    // Counting one kind of bracket is enough while the brackets are properly nested. From the
    // first item of "( [ ( ) ] )" the depth runs 1, 2, 1, 0 and the last ")" is returned.
    const CString close = open == u"(" ? u")" : u"]";
    int depth = 0;
    for (int i = at; i < static_cast<int>(items.size()); ++i) {
        const CString t = WithoutNotPresentMark(items[static_cast<size_t>(i)].Text);
        if (t == open)
            ++depth;
        else if (t == close && --depth == 0)
            return i;
    }
    return static_cast<int>(items.size()) - 1;
}

struct StoredItem {
    CString Element, Features, Targets;
};
// "element~|features[~|targets]"
StoredItem SplitStoredLine(const CString& line)
{
    StoredItem item;
    CString rest = line;
    item.Element = TakePart(rest, MovementFieldSeparator);
    item.Features = TakePart(rest, MovementFieldSeparator);
    // Output lines carry a fourth part, the "0" that WriteStoredMovement appends; it is left
    // behind in `rest` and ignored.
    item.Targets = TakePart(rest, MovementFieldSeparator);
    return item;
}

// A structure list that holds exactly one structure (ended by "-*-" or not).
BOOL SinglePair(const CString& list, CString& structure)
{
    // One closing mark is cut off first, so a mark still found afterwards proves a second
    // structure: "a-*-b-*-" becomes "a-*-b" and is refused. An empty list passes as one empty
    // structure. `structure` is written even when the answer is FALSE.
    structure = list;
    if (structure.Right(3) == PairEnd)
        structure = structure.Left(structure.GetLength() - 3);
    return structure.Find(PairEnd) < 0;
}

}  // namespace

CString WithoutNotPresentMark(const CString& text) { return text.Left(1) == u"*" ? text.Mid(1) : text; }

MovementItems ReadMovementStructure(const CString& text, bool withMarks, bool* tooLong)
{
    MovementItems items;
    if (tooLong)
        *tooLong = false;
    for (const CString& line : CrLfLines(text)) {
        // Tested before a line is taken, so a text of exactly MovementCapacity lines is read whole
        // and leaves `tooLong` false. With one line more, the items read so far are still
        // returned, and `tooLong`, which may be null, tells the caller that the list was cut.
        if (static_cast<int>(items.size()) >= MovementCapacity) {
            if (tooLong)
                *tooLong = true;
            break;
        }
        CString rest = line;
        MovementItem item;
        const int first = rest.Find(MovementFieldSeparator);
        if (first < 0) {
            // A line without a separator gives an empty item.
            items.push_back(item);
            continue;
        }
        item.Text = TakePart(rest, MovementFieldSeparator);
        item.Label = TakePart(rest, MovementFieldSeparator);
        if (withMarks)
            item.Mark = _wtoi(rest.GetString());
        items.push_back(item);
    }
    return items;
}

CString WriteMovementStructure(const MovementItems& items, bool withMarks)
{
    CString text;
    for (const MovementItem& item : items) {
        CString mark;
        // The third field is written even without marks, as 0, so both forms have the same shape
        // and ReadMovementStructure can read either.
        mark.Format(u"%d", withMarks ? item.Mark : 0);
        text += item.Text + MovementFieldSeparator + item.Label + MovementFieldSeparator + mark + kLineEnd;
    }
    return text;
}

// The category is the tag letter's place in the string, so the order of the letters matters and
// must agree with MovementTagOfCategory. Case matters as well: "A-" is 3 and "a-" is 4, "P-" is 5
// and "p-" is 7, "N-" is 1 and "n-" is 101. A label starting with "&" is 106, and 0 stands for no
// category.
int CategoryOfFeatureLabel(const CString& label)
{
    if (label.Left(1) == u"&")
        return 106;
    if (label.GetLength() < 2 || label[1] != u'-')
        return 0;
    static const char16_t tags[] = u"NVAaPCpr";
    for (int i = 0; i < 8; ++i)
        if (label[0] == tags[i])
            return i + 1;
    static const char16_t phrases[] = u"nvjdc";
    for (int i = 0; i < 5; ++i)
        if (label[0] == phrases[i])
            return 101 + i;
    return 0;
}

// The way back from CategoryOfFeatureLabel for 1 to 8 and 101 to 105. Other numbers, 106 among
// them, give an empty tag, since a "&" label has no tag letter.
CString MovementTagOfCategory(int category)
{
    static const char16_t* const words[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};
    static const char16_t* const phrases[] = {u"n-", u"v-", u"j-", u"d-", u"c-"};
    if (category >= 1 && category <= 8)
        return words[category - 1];
    if (category >= 101 && category <= 105)
        return phrases[category - 101];
    return CString();
}

CString AbbreviateFeatureLabel(const CString& label)
{
    if (label.Left(1) == u"&")
        return label.Mid(1);
    // A label whose first letter names no category is shown as it stands.
    return CompactCategoryLabel(label, false);
}

// A key has three places divided by "^": word, phrase and clause letters. "N-S," gives code "1"
// and key "S,^^", "n-S," gives "101" and "^S,^", "c-S," gives "105" and "^^S,". A "&" label is its
// own code and has an empty key, so for such a label the code alone tells items apart.
CString MovementKeyOfLabel(const CString& label, CString& code)
{
    if (label.Left(1) == u"&") {
        code = label;
        return CString();
    }
    const int category = CategoryOfFeatureLabel(label);
    code.Format(u"%d", category);
    const CString letters = Letters(label);
    if (category < 9)
        return letters + u"^^";
    if (category <= 104)
        return u"^" + letters + u"^";
    return u"^^" + letters;
}

CString CodeOfCategoryName(const CString& entryText)
{
    const int dash = entryText.Find(u" - ");
    const CString before = dash < 0 ? entryText : entryText.Left(dash);
    if (dash >= 0 && InsertionCategoryCode(before) != nullptr) {
        // An entry made of a category code and a label stands for its label:
        // the category's name alone would not say which label moves. Other
        // entries ("Det - the", a label and its word) stand for the label
        // before the " - ".
        CString label = entryText.Mid(dash + 3);
        // The label may already begin with "&"; taking it off first leaves exactly one in the
        // result, so "Noun - &x" and "Noun - x" both give "&x".
        if (label.Left(1) == u"&")
            label = label.Mid(1);
        return u"&" + label;
    }
    // These are the plural names that FixedMovedConstituents lists, while the " - " case above
    // matches the singular ones. Text found in neither table is taken as a label, so "Det - the"
    // gives "&Det".
    static const std::pair<const char16_t*, const char16_t*> names[] = {{u"Nouns", u"1"}, {u"Verbs", u"2"},
        {u"Adjectives", u"3"}, {u"Adverbs", u"4"}, {u"Adpositions", u"5"}, {u"Conjunctions", u"6"},
        {u"Pronouns", u"7"}, {u"Particles", u"8"}};
    for (const auto& [n, c] : names)
        if (before == n)
            return c;
    return u"&" + before;
}

// Turns a short label back into the stored form with a comma after each letter: "Adj-SN" has the
// head "Adj" and becomes "A-S,N,". The head must match an abbreviation exactly, case included; an
// unknown head or a missing dash gives an empty string.
CString ExpandFeatureLabel(const CString& shortLabel)
{
    const int dash = shortLabel.Find(u'-');
    if (dash < 0)
        return CString();
    const CString head = shortLabel.Left(dash);
    static const std::pair<const char16_t*, const char16_t*> tags[] = {{u"N", u"N"}, {u"V", u"V"},
        {u"Adj", u"A"}, {u"Adv", u"a"}, {u"Adp", u"P"}, {u"Con", u"C"}, {u"Phr", u"p"}, {u"Par", u"r"},
        {u"NP", u"n"}, {u"VP", u"v"}, {u"AdjP", u"j"}, {u"AdvP", u"d"}, {u"C", u"c"}};
    for (const auto& [abbreviation, letter] : tags) {
        if (head != abbreviation)
            continue;
        CString result = CString(letter) + u"-";
        for (int i = dash + 1; i < shortLabel.GetLength(); ++i)
            result += CString(shortLabel[i]) + u",";
        return result;
    }
    return CString();
}

// The second value of each entry is a category code that MovedConstituentElement can turn into a
// label and bracket. A phrase type outside 101 to 105 gives an empty list.
std::vector<MovedConstituentEntry> FixedMovedConstituents(int phraseType)
{
    switch (phraseType) {
    case 101:
        return {{u"Nouns", u"1"}, {u"Pronouns", u"7"}, {u"Adpositions", u"5"}, {u"Conjunctions", u"6"},
            {u"Adjective Phrases", u"103"}, {u"Noun Phrases", u"101"}, {u"Relative Clauses", u"105"}};
    case 102: return {{u"Verbs", u"2"}, {u"Conjunctions", u"6"}};
    case 103: return {{u"Adjectives", u"3"}, {u"Conjunctions", u"6"}, {u"Noun Phrases", u"101"}};
    case 104: return {{u"Adverbs", u"4"}, {u"Conjunctions", u"6"}};
    case 105:
        return {{u"Noun Phrases", u"101"}, {u"Verb Phrases", u"102"}, {u"Adjective Phrases", u"103"},
            {u"Adverb Phrases", u"104"}, {u"Subordinate Clauses", u"105"}, {u"Adpositions", u"5"},
            {u"Conjunctions", u"6"}, {u"Particles", u"8"}};
    default: return {};
    }
}

std::vector<int> InsertedWordCategories(int phraseType)
{
    switch (phraseType) {
    case 101: return {1, 7, 5, 6, 101};
    case 102: return {2, 102};
    case 103: return {3, 103};
    case 104: return {4, 104};
    case 105: return {0, 105};
    default: return {};
    }
}

// An item "1^dog" is shown as "Noun - dog". A code not in the table stands as it is before the
// dash, and an item without "^" is shown whole. The "&" is removed at the very start of the
// result, so one behind the " - " stays, and CodeOfCategoryName allows for it.
CString InsertedWordEntryText(const CString& item)
{
    CString text = item;
    const int caret = item.Find(u'^');
    if (caret >= 0) {
        const CString code = item.Left(caret);
        CString name = code;
        for (const auto& [c, n] : InsertionCategoryNames)
            if (code == c)
                name = n;
        text = name + u" - " + item.Mid(caret + 1);
    }
    if (text.Left(1) == u"&")
        text = text.Mid(1);
    return text;
}

// Gives the label and text of a fresh element for a moved code. The commas in the labels are
// feature places without letters yet. Phrases and clauses get their opening bracket, while words
// and "&" labels get empty text. A code that is no listed number leaves both strings empty.
void MovedConstituentElement(const CString& movedCode, CString& label, CString& text)
{
    text.Empty();
    label.Empty();
    const int category = movedCode.Left(1) == u"&" ? 106 : _wtoi(movedCode.GetString());
    static const std::pair<int, const char16_t*> labels[] = {{1, u"N-,,,"}, {2, u"V-,,,,,,,,"}, {3, u"A-,,,"},
        {4, u"a-"}, {5, u"P-"}, {6, u"C-"}, {7, u"p-,,,"}, {8, u"r-"}, {101, u"n-,,,"}, {102, u"v-,"},
        {103, u"j-,,"}, {104, u"d-,"}, {105, u"c-,,,"}};
    for (const auto& [c, l] : labels)
        if (c == category)
            label = l;
    if (category == 106)
        label = movedCode;
    if (category >= 101 && category <= 104)
        text = u"(";
    else if (category == 105)
        text = u"[";
}

MovementPreset ReadMovementPreset(const CString& text)
{
    MovementPreset preset;
    CString rest = text;
    // The order must be that of WriteMovementPreset. The two null places are the numeric fields,
    // which the loop handles by their index before it would follow the pointer.
    CString* fields[] = {&preset.RuleName, &preset.MovedCode, nullptr, nullptr, &preset.MovedContext,
        &preset.DestinationKey, &preset.MovedKey, &preset.InputStructure};
    for (int i = 0; i < 8; ++i) {
        // A short preset leaves the fields from the first missing "#" on
        // empty, the output structure aside, which takes the rest.
        const int hash = rest.Find(u'#');
        // Without a "#" the remaining text is not used up. "R#1#2" gives the name "R" and the
        // moved code "1"; the "2" ends up in the output structure and both numbers become 0.
        CString field;
        if (hash >= 0) {
            field = rest.Left(hash);
            rest = rest.Mid(hash + 1);
        } else {
            field.Empty();
        }
        if (i == 2)
            preset.DestinationIndex = _wtoi(field.GetString());
        else if (i == 3)
            preset.DestinationCategory = _wtoi(field.GetString());
        else
            *fields[i] = field;
    }
    preset.OutputStructure = rest;
    return preset;
}

// Nothing is escaped, so the fields before the output structure must hold no "#", or the reader
// would split them in the wrong place. The output structure comes last and may contain one.
CString WriteMovementPreset(const MovementPreset& preset)
{
    CString numbers;
    numbers.Format(u"%d#%d", preset.DestinationIndex, preset.DestinationCategory);
    return preset.RuleName + u"#" + preset.MovedCode + u"#" + numbers + u"#" + preset.MovedContext + u"#" +
        preset.DestinationKey + u"#" + preset.MovedKey + u"#" + preset.InputStructure + u"#" + preset.OutputStructure;
}

// ---- Input tools -----------------------------------------------------------

CString MovementFullMessage()
{
    CString text;
    text.Format(u"A structure can hold no more than %d items, and this one is full.  Please delete an item before "
                u"you insert another.",
        MovementCapacity);
    return text;
}

// An index equal to the size appends. When FALSE is returned the items are unchanged.
BOOL InsertMovementItem(MovementItems& items, int at, const MovementItem& item)
{
    if (static_cast<int>(items.size()) >= MovementCapacity || at < 0 || at > static_cast<int>(items.size()))
        return FALSE;
    items.insert(items.begin() + at, item);
    return TRUE;
}

BOOL ApplyMovementBracket(MovementItems& items, int& code, int at)
{
    if (code < MovementSubordinateClause || code > MovementAdverbPhrase + 1)
        return FALSE;
    // Odd codes open and even codes close. Code 5 inserts "(" with "v-", as (5 - 3) / 2 is 1, and
    // becomes 6; the next call inserts ")" and turns it back to 5. One button thus alternates
    // between the two brackets of its pair.
    const bool opening = code % 2 == 1;
    MovementItem item;
    if (code <= 2) {
        item.Text = opening ? u"[" : u"]";
        item.Label = opening ? u"c-" : u"";
    } else {
        static const char16_t* const tags[] = {u"n-", u"v-", u"j-", u"d-"};
        item.Text = opening ? u"(" : u")";
        item.Label = opening ? tags[(code - 3) / 2] : u"";
    }
    // An index past the end is brought back to the end, while a negative one is refused. The code
    // must change after a successful insertion alone, or a full structure would leave the caller
    // waiting for the wrong bracket.
    if (!InsertMovementItem(items, std::min(at, static_cast<int>(items.size())), item))
        return FALSE;
    code += opening ? 1 : -1;
    return TRUE;
}

void ToggleMovementNotPresent(MovementItems& items, int at)
{
    const int count = static_cast<int>(items.size());
    // The first and last items are the rule's own outer pair and can't be marked.
    if (at <= 0 || at >= count - 1)
        return;
    // The chosen item decides the direction for the whole constituent. With "( *x )" and the "("
    // chosen, the brackets gain a "*" and x keeps its single one, so a mixed constituent ends up
    // uniform and no item is marked twice.
    const bool mark = items[static_cast<size_t>(at)].Text.Left(1) != u"*";
    const int end = ConstituentEnd(items, at);
    for (int i = at; i <= end; ++i) {
        CString& text = items[static_cast<size_t>(i)].Text;
        const bool marked = text.Left(1) == u"*";
        if (mark && !marked)
            text = u"*" + text;
        else if (!mark && marked)
            text = text.Mid(1);
    }
}

void ToggleMovementWordEntry(CString& entries, const CString& entryId)
{
    if (entryId.IsEmpty())
        return;
    // Commas on both sides make the search match whole ids, so "1" is not found inside "12".
    const CString list = u"," + entries + u",";
    const CString needle = u"," + entryId + u",";
    const int at = list.Find(needle);
    if (at < 0) {
        entries = entries.IsEmpty() ? entryId : entries + u"," + entryId;
        return;
    }
    // The needle's closing comma is kept as the divider between the neighbours. Taking "12" out of
    // "3,12,5" joins ",3" and ",5,", and the loops below trim the result to "3,5". Removing the
    // sole entry leaves a lone comma, which they trim to nothing.
    CString rest = list.Left(at) + list.Mid(at + needle.GetLength() - 1);
    while (rest.Left(1) == u",")
        rest = rest.Mid(1);
    while (rest.Right(1) == u",")
        rest = rest.Left(rest.GetLength() - 1);
    entries = rest;
}

CString DeleteMovementItem(MovementItems& items, int at)
{
    // Keeps the outer pair in place, on which the index tests of the other tools rely. An empty
    // return means the item was deleted.
    if (at <= 0 || at >= static_cast<int>(items.size()) - 1)
        return u"You must select a word before you can delete it.";
    items.erase(items.begin() + at);
    return CString();
}

// ---- The move ----------------------------------------------------------------

CString PickUpMovementConstituent(MovementItems& output, int at, int phraseType, MovementMove& move, bool& picked)
{
    // Callers must look at both results. A message is a refusal to show; an empty string with
    // `picked` still false means that the item can't be picked up at all, such as a closing
    // bracket, and nothing was removed.
    picked = false;
    if (at < 0 || at >= static_cast<int>(output.size()))
        return CString();
    const CString R = output[static_cast<size_t>(at)].Text;
    if (R.Left(1) == u"*")
        return u"You can't move a constituent that is tagged as 'not present.'";
    if (IsClosing(R) || R == u"{")
        return CString();
    if (R == u"(") {
        // The search starts before the item, so that its own bracket is not taken for its
        // container. A phrase has its clause alone as context, hence the empty word and phrase
        // places in "^^".
        const int clause = at > 0 ? EnclosingClause(output, at - 1, phraseType) : -1;
        move.MovedContext = u"^^" + (clause >= 0 ? Letters(output[static_cast<size_t>(clause)].Label) : CString());
    } else {
        const int phrase = at > 0 ? EnclosingPhrase(output, at - 1) : -1;
        // For an item in a phrase the search for the clause goes on from before that phrase's "(".
        // In "{ ( x ) }" with x at 2, the phrase is 1, the search starts at 0 and finds the "{".
        const int from = (phrase >= 0 ? phrase : at) - 1;
        const int clause = from >= 0 ? EnclosingClause(output, from, phraseType) : -1;
        const CString clauseLetters = clause >= 0 ? Letters(output[static_cast<size_t>(clause)].Label) : CString();
        // A word outside any phrase has its clause alone as its context.
        move.MovedContext = phrase >= 0
            ? u"^" + Letters(output[static_cast<size_t>(phrase)].Label) + u"^" + clauseLetters
            : u"^^" + clauseLetters;
    }
    const CString L = output[static_cast<size_t>(at)].Label;
    move.MovedKey = MovementKeyOfLabel(L, move.MovedCode);
    // The label, the end and the block have to be taken before the erase below, which shifts the
    // items behind them. The block keeps text and label per line without a mark, the form
    // DropMovementConstituent takes apart again.
    const int end = ConstituentEnd(output, at);
    move.MovedBlock.Empty();
    for (int i = at; i <= end; ++i) {
        const MovementItem& item = output[static_cast<size_t>(i)];
        move.MovedBlock += item.Text + MovementFieldSeparator + item.Label + kLineEnd;
    }
    output.erase(output.begin() + at, output.begin() + end + 1);
    // Marks from an earlier move would otherwise be counted as part of the new moved run.
    for (MovementItem& item : output)
        item.Mark = 0;
    picked = true;
    return CString();
}

CString DropMovementConstituent(MovementItems& output, int at, MovementMove& move)
{
    // `at` counts in the output after the block was taken out, not in the input.
    // ReadStoredMovement has to convert its stored index for this reason.
    if (at < 0 || at >= static_cast<int>(output.size()))
        return CString();
    const CString R = output[static_cast<size_t>(at)].Text;
    if (R.Left(1) == u"*")
        return u"You can't move a constituent that is tagged as 'not present.'";
    if (!IsOpening(R))
        return u"You must move the constituent to the beginning of a phrase or clause.";
    const CString L = output[static_cast<size_t>(at)].Label;
    move.DestinationCategory = CategoryOfFeatureLabel(L);
    // The rule's own clause is named by empty places, without its letters; an embedded clause adds
    // its letters in the clause place.
    if (R == u"{") {
        move.DestinationKey = u"^^";
    } else if (R == u"[") {
        move.DestinationKey = u"^^" + Letters(L);
    } else {
        move.DestinationKey = u"^" + Letters(L) + u"^";
        // The clause letters of an embedded clause the phrase stands in; a
        // phrase of the rule's own clause gets none.
        int depth = 0;
        for (int i = at - 1; i >= 0; --i) {
            const CString t = WithoutNotPresentMark(output[static_cast<size_t>(i)].Text);
            if (t == u"]")
                ++depth;
            else if (t == u"[" && depth > 0)
                --depth;
            else if (t == u"[" && depth == 0) {
                move.DestinationKey += Letters(output[static_cast<size_t>(i)].Label);
                break;
            }
        }
    }
    move.DestinationIndex = at;
    for (MovementItem& item : output)
        item.Mark = 0;
    // The block goes in directly behind the bracket, in its own order. Dropping x on the "(" of "{
    // ( a ) }" gives "{ ( x a ) }" with DestinationIndex 1 and x marked at 2. The mark 1 is how
    // later code finds the moved run.
    int next = at + 1;
    for (const CString& line : CrLfLines(move.MovedBlock)) {
        CString rest = line;
        MovementItem item;
        item.Text = TakePart(rest, MovementFieldSeparator);
        item.Label = rest;
        item.Mark = 1;
        output.insert(output.begin() + next++, item);
    }
    // Emptied so that a further drop can't insert the same block again.
    move.MovedBlock.Empty();
    return CString();
}

int MovedInputItem(const MovementItems& input, const MovementItems& output, const CString& movedKey,
    const CString& movedCode)
{
    // Without a marked item no move has been completed, so there is nothing to look for.
    if (std::none_of(output.begin(), output.end(), [](const MovementItem& o) { return o.Mark == 1; }))
        return -1;
    // Item 0 is the rule's own bracket and never the moved one. Closing brackets are passed over
    // because their empty labels would also produce a code and key. Where several items share key
    // and code, the first is returned.
    for (int i = 1; i < static_cast<int>(input.size()); ++i) {
        const CString t = WithoutNotPresentMark(input[static_cast<size_t>(i)].Text);
        if (IsClosing(t))
            continue;
        CString code;
        const CString key = MovementKeyOfLabel(input[static_cast<size_t>(i)].Label, code);
        if (key == movedKey && code == movedCode)
            return i;
    }
    return -1;
}

int OutputItemOfInput(const MovementItems& input, const MovementItems& output, const CString& movedKey,
    const CString& movedCode, int at)
{
    // Here `first` and `D` are the start and length of the marked run in the output, and `F` is
    // the block's start in the input. When x moves from "{ x ( a ) }" into the phrase, they are 2,
    // 1 and 1, so x goes from 1 to 2 and the "(" from 2 to 1.
    int D = 0, first = -1;
    for (int i = 0; i < static_cast<int>(output.size()); ++i)
        if (output[static_cast<size_t>(i)].Mark == 1) {
            if (first < 0)
                first = i;
            ++D;
        }
    const int F = MovedInputItem(input, output, movedKey, movedCode);
    const int E = at;
    int out = -1;
    if (D == 0 || F < 0)
        out = E;
    else if (E < F && E < first)
        out = E;
    else if (F < E && first + D < E)
        out = E;
    else if (E < F || E >= F + D)
        out = first < F ? E + D : F < first ? E - D : -1;
    else
        out = first + E - F;
    return out >= 0 && out < static_cast<int>(output.size()) ? out : -1;
}

MovementPreset MovementFields(const MovementItems& input, const MovementItems& output, const MovementMove& move)
{
    MovementPreset fields;
    fields.MovedCode = move.MovedCode;
    fields.DestinationIndex = move.DestinationIndex;
    fields.DestinationCategory = move.DestinationCategory;
    fields.MovedContext = move.MovedContext;
    fields.DestinationKey = move.DestinationKey;
    fields.MovedKey = move.MovedKey;
    // The marks belong to the output alone, where they show the moved run. RuleName is left for
    // the caller to fill.
    fields.InputStructure = WriteMovementStructure(input, false);
    fields.OutputStructure = WriteMovementStructure(output, true);
    return fields;
}

// Restores the fields that describe a finished move. MovedBlock is not among them, as it carries
// items between picking up and dropping alone.
MovementMove MoveOfFields(const MovementPreset& fields)
{
    MovementMove move;
    move.MovedCode = fields.MovedCode;
    move.MovedKey = fields.MovedKey;
    move.MovedContext = fields.MovedContext;
    move.DestinationKey = fields.DestinationKey;
    move.DestinationIndex = fields.DestinationIndex;
    move.DestinationCategory = fields.DestinationCategory;
    return move;
}

// ---- The stored rule ---------------------------------------------------------

namespace {

// An editor item as a stored input element: brackets as they are, a word
// without entries "." (any word of its category), a word with entries the
// word marker "0----" with the entries as its targets.
void StoredElement(const CString& text, CString& element, CString& targets)
{
    // The mark is set aside and put back in front at the end, so a not-present word with entries
    // "3,12" becomes "*0----" with the targets "3,12", and one without entries "*.".
    const bool notPresent = text.Left(1) == u"*";
    const CString bare = WithoutNotPresentMark(text);
    targets.Empty();
    if (IsOpening(bare) || IsClosing(bare))
        element = bare;
    else if (bare.IsEmpty())
        element = u".";
    else {
        element = u"0----";
        targets = bare;
    }
    if (notPresent)
        element = u"*" + element;
}

// Reverses StoredElement. A "Move" prefix must be gone before the call, since an element that is
// neither "." nor "0----" passes through unchanged.
CString EditorText(const StoredItem& stored)
{
    CString element = stored.Element;
    CString marker;
    if (element.Left(1) == u"*") {
        marker = u"*";
        element = element.Mid(1);
    }
    if (element == u".")
        element.Empty();
    else if (element == u"0----")
        element = stored.Targets;
    return marker + element;
}

}  // namespace

StoredMovement WriteStoredMovement(const MovementItems& input, const MovementItems& output)
{
    // Both stored lists keep the input's order, line for line. The move itself is a prefix
    // "Move<n>!" on the first item of the moved block, where n is the input index of the bracket
    // it was dropped after.
    StoredMovement stored;
    const int n = static_cast<int>(input.size());
    // The moved block is the output's run of items marked 1; the rest stand
    // in the input's order.
    int first = -1, D = 0;
    for (int i = 0; i < static_cast<int>(output.size()); ++i)
        if (output[static_cast<size_t>(i)].Mark == 1) {
            if (first < 0)
                first = i;
            ++D;
        }
    // Equal sizes are needed before anything else, as one index map then covers both structures.
    if (static_cast<int>(output.size()) != n) {
        stored.Refusal = u"The output structure does not hold the same items as the input structure.  Please go back "
                         u"to the input structure and build the output structure again.";
        return stored;
    }
    std::vector<int> outputOfInput(static_cast<size_t>(n), -1);
    int span = -1, destination = -1;
    if (D == 0) {
        for (int i = 0; i < n; ++i)
            outputOfInput[static_cast<size_t>(i)] = i;
    } else {
        // Looks for the place in the input where the block came from: the run must match at `s`,
        // and the items left over must match in order. Texts alone are compared, without "*", so
        // changed labels and marks don't count against a move. The first fitting place wins.
        for (int s = 0; s + D <= n && span < 0; ++s) {
            bool same = true;
            for (int k = 0; k < D && same; ++k)
                same = WithoutNotPresentMark(input[static_cast<size_t>(s + k)].Text) ==
                    WithoutNotPresentMark(output[static_cast<size_t>(first + k)].Text);
            int o = 0;
            for (int i = 0; i < n && same; ++i) {
                if (i >= s && i < s + D)
                    continue;
                // Steps over the moved run in the output, so that `o` visits the items that
                // stayed. The map below counts in the same way.
                if (o == first)
                    o += D;
                same = WithoutNotPresentMark(input[static_cast<size_t>(i)].Text) == WithoutNotPresentMark(output[static_cast<size_t>(o)].Text);
                ++o;
            }
            if (same)
                span = s;
        }
        // A run that starts at 0 has no bracket before it that could be named as its destination.
        if (span < 0 || first < 1) {
            stored.Refusal = u"The output structure does not hold the same items as the input structure.  Please go "
                             u"back to the input structure and build the output structure again.";
            return stored;
        }
        // For the input "{ x ( a ) }" and the output "{ ( x a ) }" the map is 0, 2, 1, 3, 4, 5.
        // The item before the run is output 1, which is input 2, so x is stored with "Move2!".
        int o = 0;
        for (int i = 0; i < n; ++i) {
            if (i >= span && i < span + D) {
                outputOfInput[static_cast<size_t>(i)] = first + i - span;
                continue;
            }
            if (o == first)
                o += D;
            outputOfInput[static_cast<size_t>(i)] = o++;
        }
        // The bracket the block was dropped after, as an input element.
        for (int i = 0; i < n; ++i)
            if (outputOfInput[static_cast<size_t>(i)] == first - 1)
                destination = i;
    }
    for (int i = 0; i < n; ++i) {
        const MovementItem& in = input[static_cast<size_t>(i)];
        CString element, targets;
        StoredElement(in.Text, element, targets);
        stored.InputStructures += element + MovementFieldSeparator + in.Label;
        if (!targets.IsEmpty())
            stored.InputStructures += MovementFieldSeparator + targets;
        stored.InputStructures += kLineEnd;

        const MovementItem& out = output[static_cast<size_t>(outputOfInput[static_cast<size_t>(i)])];
        StoredElement(out.Text, element, targets);
        // Without a move `span` stays -1, so no line gets the prefix.
        if (i == span && destination >= 0) {
            CString move;
            move.Format(u"Move%d!", destination);
            element = move + element;
        }
        // The label ends in "^", at which ReadStoredMovement cuts it off again. Unlike an input
        // line, the targets part is written even when it is empty, so that the closing "0" keeps
        // its place.
        stored.OutputStructures += element + MovementFieldSeparator + out.Label + u"^" + MovementFieldSeparator +
            targets + MovementFieldSeparator + u"0" + kLineEnd;
    }
    stored.InputStructures += PairEnd;
    stored.OutputStructures += PairEnd;
    return stored;
}

BOOL ReadStoredMovement(const CString& inputStructures, const CString& outputStructures, int phraseType,
    MovementItems& input, MovementItems& output, MovementMove& move)
{
    // Everything is read into locals and handed over at the very end, so after FALSE the caller's
    // structures and move are as they were.
    CString in, out;
    if (!SinglePair(inputStructures, in) || !SinglePair(outputStructures, out))
        return FALSE;
    const std::vector<CString> inLines = CrLfLines(in), outLines = CrLfLines(out);
    if (inLines.size() != outLines.size() || static_cast<int>(inLines.size()) > MovementCapacity)
        return FALSE;
    MovementItems readInput, inputOrder;
    int span = -1, destination = -1;
    for (size_t i = 0; i < inLines.size(); ++i) {
        const StoredItem stored = SplitStoredLine(inLines[i]);
        readInput.push_back({EditorText(stored), stored.Features, 0});
        StoredItem storedOut = SplitStoredLine(outLines[i]);
        const int caret = storedOut.Features.Find(u'^');
        const CString label = caret < 0 ? storedOut.Features : storedOut.Features.Left(caret);
        CString element = storedOut.Element;
        CString marker;
        // The mark is taken off first so that a "Move" behind it is found too, and is put back
        // before EditorText sees the element.
        if (element.Left(1) == u"*") {
            marker = u"*";
            element = element.Mid(1);
        }
        if (element.Left(4) == u"Move") {
            const int bang = element.Find(u'!');
            // One move is all this editor can show. A second prefix, or one without its "!", makes
            // the pair unreadable here.
            if (span >= 0 || bang < 0)
                return FALSE;
            span = static_cast<int>(i);
            // In "Move2!0----" the "!" is at 5, so the digits between 4 and 5 give 2 and the
            // element left is "0----".
            destination = _wtoi(element.Mid(4, bang - 4).GetString());
            element = element.Mid(bang + 1);
        }
        storedOut.Element = marker + element;
        const MovementItem item{EditorText(storedOut), label, 0};
        // Only the labels may differ: an output that adds, takes out or
        // changes words is not a move this editor makes.
        if (WithoutNotPresentMark(item.Text) != WithoutNotPresentMark(readInput.back().Text))
            return FALSE;
        inputOrder.push_back(item);
    }
    MovementMove read;
    if (span >= 0) {
        const int end = ConstituentEnd(inputOrder, span);
        // The destination must be an item of the structure and lie outside the moved block, since
        // a constituent can't be put into itself.
        if (destination < 0 || destination >= static_cast<int>(inputOrder.size()) ||
            (destination >= span && destination <= end))
            return FALSE;
        bool picked = false;
        MovementItems moved = inputOrder;
        // Picking up and dropping again, as in the editor, fills the keys and context of the move
        // by the same rules. Both results are tested because a closing bracket or "{" is declined
        // without a message.
        if (!PickUpMovementConstituent(moved, span, phraseType, read, picked).IsEmpty() || !picked)
            return FALSE;
        // The stored index counts with the block still in place; behind the block it falls by the
        // block's length. For "Move2!" on item 1 with a block of one item, 2 becomes 1, where the
        // "(" now stands.
        const int at = destination > end ? destination - (end - span + 1) : destination;
        if (!DropMovementConstituent(moved, at, read).IsEmpty())
            return FALSE;
        output = moved;
    } else {
        // Without a move the two structures differ at most in labels and not-present marks.
        output = inputOrder;
    }
    input = readInput;
    move = read;
    return TRUE;
}
