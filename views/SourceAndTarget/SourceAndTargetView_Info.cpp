// The information texts of the source-and-target view's hover tips: the
// transfer rules that use a concept, its lexicon entry, the stems it maps to,
// its theta grid or usage, and a stem's feature values. Texts carry "<GKx>"
// (concept tip) or "<ARI>" (mappings tip) runs closed by "<>".
#include "views/SourceAndTarget/SourceAndTargetView.h"
#include "views/SourceAndTarget/MappingsDlg.h"

#include "document/ReferenceUtils.h"
#include "document/QM1Doc.h"

namespace {

const CString kInfoLineEnd = u"\r\n";

// Removes a single line end, so a text that closes with a blank line keeps one of the two.
CString WithoutFinalCrLf(const CString& text)
{
    return text.Right(2) == kInfoLineEnd ? text.Left(text.GetLength() - 2) : text;
}

// The lines of a CR LF separated text; the last also without a CR LF.
std::vector<CString> CrLfLines(const CString& text)
{
    std::vector<CString> lines;
    int at = 0;
    // Blank lines inside the text are kept, but a final CR LF adds no empty line: "a", blank, "b"
    // and a closing CR LF give three lines.
    while (at < text.GetLength()) {
        const int end = text.Find(kInfoLineEnd, at);
        lines.push_back(end < 0 ? text.Mid(at) : text.Mid(at, end - at));
        if (end < 0)
            break;
        at = end + 2;
    }
    return lines;
}

// Reads the number at the start of a text after any blanks and stops at the first other character:
// " 12ab" gives 12. A text without a number gives 0.
int LeadingNumber(const CString& text)
{
    int value = 0, at = 0;
    while (at < text.GetLength() && text[at] == u' ')
        ++at;
    // The limit is tested before each digit, so the value can reach 999999999 at most and stays
    // within an int.
    for (; at < text.GetLength() && text[at] >= u'0' && text[at] <= u'9' && value < 100000000; ++at)
        value = value * 10 + (text[at] - u'0');
    return value;
}

// Concept columns of the document's numbering.
enum ConceptColumn {
    // These must equal the field numbers GetSourceConceptField understands. The grid code passes
    // 13, the level, as a plain number, so a change here has to be made there too.
    kLnGloss = 1, kLnDefinition = 2, kLnNote = 3, kLnTag = 4, kOccurrences = 5,
    kExamples = 11, kExhaustiveExamples = 12, kLevel = 13, kBriefGloss = 17
};

}  // namespace

// Chooses the text by kind. For 0 to 3 the row belongs to the concepts grid, for 4 to the stems
// grid. Negative rows are refused here, and the methods called rely on that.
CString CSourceAndTargetView::GetCellInformation(int row, int column)
{
    if (!Document || row < 0)
        return CString();
    switch (column) {
    case 0: return TransferRulesInformation(row);
    case 1: return LexiconInformation(row);
    case 2: return MappedStemsInformation(row);
    case 3: return UsageInformation(row);
    case 4: return StemFeaturesInformation(row);
    default: return CString();
    }
}

CString CSourceAndTargetView::TransferRulesInformation(int row)
{
    CString text = u" <GKB> Transfer Rules that include this Concept: <>" + kInfoLineEnd;
    int category = CurrentCategory, index = row;
    // The rule search is given a category from 1 to 8 and an index in its full list, so a subset
    // row is converted first.
    if (category > 10) {
        category -= 10;
        index = SubsetRowToConceptIndex(CurrentCategory, row);
    }
    const CString items = index < 0 ? CString() : Document->ListRulesUsingConcept(10, category, index, 1);
    int at = 0, count = 0;
    // Each rule name ends with a bar, and text after the last bar is not shown: "R1|R2|" gives two
    // lines.
    for (int bar = items.Find(u'|'); bar >= 0; at = bar + 1, bar = items.Find(u'|', at), ++count)
        text += u"     " + items.Mid(at, bar - at) + kInfoLineEnd;
    if (count == 0)
        text += u"       None" + kInfoLineEnd;
    return WithoutFinalCrLf(text);
}

// Builds the lexicon entry section by section. Which headings appear depends on the source text
// type, and most optional fields are left out when empty. The text returned keeps its final line
// end, unlike the other information texts.
CString CSourceAndTargetView::LexiconInformation(int row)
{
    const int c = CurrentCategory;
    const int type = SourceTextType;
    auto field = [&](int column) { return Document->GetSourceConceptField(c, row, column); };
    CString text;
    // Heading and value are wrapped as one text, so the heading counts towards the length of the
    // first line.
    auto section = [&](const CString& heading, const CString& value, const CString& appended) {
        text += WrapInformationLine(heading + value + appended) + kInfoLineEnd;
    };
    const CString fourBlanks = u"    ", twoBlanks = u"  ";
    if (type <= 2)
        section(type == 0 ? u" <GKB> BDB Gloss: <>" : u" <GKB> LN Gloss: <>", field(kLnGloss), CString());
    if (type == 0)
        section(u" <GKB> BDB Definition: <>", field(kLnDefinition), fourBlanks);
    else if (type <= 2)
        section(u" <GKB> LN Definition: <>", field(kLnDefinition), fourBlanks);
    else
        section(u" <GKB> Definition: <>", field(kLnGloss), fourBlanks);
    section(u" <GKB> Comment: <>", field(kLnDefinition), fourBlanks);
    section(u" <GKB> Brief Gloss: <>", field(kBriefGloss), fourBlanks);
    const CString level = field(kLevel);
    // Any stored level other than 0 to 3 is shown by the last name; a concept without a level gets
    // no line at all.
    if (!level.IsEmpty()) {
        const CString name = level == u"0" ? u"Semantic Primitive"
                             : level == u"1" ? u"Semantic Molecule"
                             : level == u"2" ? u"Complex with an Insertion Rule"
                             : level == u"3" ? u"Complex without an Insertion Rule"
                                             : u"Inexplicable";
        section(u" <GKB> Semantic Complexity Level: <>", name, twoBlanks);
    }
    const CString occurrences = field(kOccurrences);
    if (!occurrences.IsEmpty())
        section(u" <GKB> Occurrences: <>", occurrences, twoBlanks);
    // The note is added without a heading from here, and is dropped when ConceptNoteText returns
    // nothing.
    const CString note = CMappingsDlg::ConceptNoteText(field(kLnNote));
    if (!note.IsEmpty())
        section(CString(), note, CString());
    if (type <= 2)
        section(u" <GKB> Tag: <>", field(kLnTag), CString());
    const CString examples = field(kExamples);
    // The category is not reduced to its base here, so the verbs have to be tested both as 2 and
    // as their subset 12.
    if ((c == 2 || c == 12) && !examples.IsEmpty()) {
        text += kInfoLineEnd + u" <GKB> Argument Structure: <>" + kInfoLineEnd;
        for (const CString& line : CrLfLines(examples))
            text += u"     " + FormatArgumentExample(line) + kInfoLineEnd;
    }
    return text;
}

// Lists the stems a concept maps to, one to a line, each with its position and gloss. The item is
// shown as written in the mapping list, so the number matches the stem's row heading.
CString CSourceAndTargetView::MappedStemsInformation(int row)
{
    const CString list = GetConceptField(CurrentCategory, row, 3);
    const int category = BaseCategory();
    CString text;
    int at = 0;
    while (!list.IsEmpty() && at <= list.GetLength()) {
        const int comma = list.Find(u',', at);
        const CString item = comma < 0 ? list.Mid(at) : list.Mid(at, comma - at);
        // After the last item this lies beyond the length, which ends the loop; a final comma only
        // leads to an empty item that is skipped.
        at = comma < 0 ? list.GetLength() + 1 : comma + 1;
        // Passing a single item reuses the checks of the grid code, so the tip names the same
        // stems that the grid marks.
        const std::vector<int> position = MappedPositions(item, StemRowCount);
        // A position that names no stem of the category is left out.
        if (position.empty())
            continue;
        const int entry = position[0] - 1;
        text += u" <ARI>" + item + u". <>" + GetStemField(category, entry, 0);
        CString gloss = GetStemField(category, entry, 1);
        const CString fonts = GetStemField(category, entry, 6);
        // Without font runs the whole gloss is one Arial run.
        if (!gloss.IsEmpty() && fonts.IsEmpty()) {
            text += u"<ARI> - " + gloss + u"<>";
        } else if (!gloss.IsEmpty()) {
            text += u"<ARI> -";
            // Pieces are cut from what is left of the gloss; positions count from its start.
            int consumed = 0;
            // The runs are a flat list of start and end positions, counted from 1 with the end
            // included.
            const std::vector<CString> numbers = [&] {
                std::vector<CString> parts;
                int from = 0;
                for (int next = fonts.Find(u',', from); ; next = fonts.Find(u',', from)) {
                    parts.push_back(next < 0 ? fonts.Mid(from) : fonts.Mid(from, next - from));
                    if (next < 0)
                        break;
                    from = next + 1;
                }
                return parts;
            }();
            // Text between runs is Arial, and a run closes the tag and opens it again. With gloss
            // "see abc now" and runs "5,7", "see " stays in Arial, "abc" stands outside the tags
            // and " now" is Arial again. A last number without a partner is ignored.
            for (size_t k = 0; k + 1 < numbers.size(); k += 2) {
                const int start = std::max(1, LeadingNumber(numbers[k]));
                // An end before its start makes an empty run instead of a negative length.
                const int end = std::max(start - 1, LeadingNumber(numbers[k + 1]));
                // A run that begins inside the previous one gives a negative distance, which
                // becomes 0. After "5,7" the run "6,9" therefore covers only characters 8 and 9,
                // and no text is repeated.
                const int before = std::clamp(start - 1 - consumed, 0, gloss.GetLength());
                text += gloss.Left(before) + u"<>";
                gloss = gloss.Mid(before);
                consumed += before;
                const int inside = std::clamp(end - consumed, 0, gloss.GetLength());
                text += gloss.Left(inside) + u"<ARI>";
                gloss = gloss.Mid(inside);
                consumed += inside;
            }
            text += gloss + u"<>";
        }
        text += kInfoLineEnd;
    }
    return WithoutFinalCrLf(text);
}

// The code text holds one character per feature, the first for feature 1. The feature's name is
// looked up first because the value is then found by that name and the code.
CString CSourceAndTargetView::StemFeaturesInformation(int row)
{
    const int category = BaseCategory();
    if (row >= StemRowCount)
        return CString();
    const CString codes = GetStemField(category, row, 3);
    CString text;
    for (int k = 0; k < codes.GetLength(); ++k) {
        const CString name = Document->GetFeatureName(category, k + 1, TRUE, CString());
        text += u" " + name + u" = " + Document->GetFeatureValueNameByName(category, name, codes[k], TRUE, CString()) +
                u"   " + kInfoLineEnd;
    }
    return WithoutFinalCrLf(text);
}

CString CSourceAndTargetView::WrapInformationLine(CString text)
{
    // The Mappings dialog's pop-ups wrap their lines the same way.
    return CMappingsDlg::WrapPopupText(text);
}

// ---- theta grids, usage and argument examples ---------------------------------

CString CSourceAndTargetView::UsageInformation(int row)
{
    // Categories 1, 7 and 8 have no usage code, so they return here and get no tip, even if
    // examples are stored.
    const CString code = GetConceptField(CurrentCategory, row, 4);
    if (code.IsEmpty())
        return CString();
    const int category = BaseCategory();
    // Each character of the code rates the use at its position: an underscore is never, a small
    // letter sometimes, anything else always. The numbers 0, 1 and 2 also index the wording tables
    // below.
    const auto kind = [](TCHAR ch) { return ch == u'_' ? 0 : (ch >= u'a' && ch <= u'z') ? 1 : 2; };
    static const TCHAR* const verbRoles[] = {u"Agent-like NP", u"Patient-like NP", u"State NP", u"Source NP",
        u"Destination NP", u"Instrument NP", u"Beneficiary NP", u"Patient Proposition", u"Agent Proposition"};
    // The first entry is blank because position 0 of an adjective's code holds the semantic
    // category and not a use.
    static const TCHAR* const adjectiveUses[] = {u"", u"Attributively", u"Predicatively without an Argument",
        u"Nominal Argument", u"Same Participant Clausal Argument", u"Different Participant Clausal Argument",
        u"Comparatively"};
    static const TCHAR* const adverbUses[] = {u"Clauses to modify Verbs", u"Noun Phrases", u"Adjective Phrases"};
    static const TCHAR* const adpositionUses[] = {u"Adjunct Phrases", u"Noun-Noun Phrases", u"Adverbial Clauses"};
    static const TCHAR* const conjunctionUses[] = {u"Clauses", u"Noun Phrases", u"Adjective Phrases",
        u"Adverb Phrases"};
    // Positions beyond the listed ones take the last listed meaning again.
    const auto meaning = [](const TCHAR* const* list, size_t count, int k) {
        return CString(list[std::min(static_cast<size_t>(k), count - 1)]);
    };
    CString text;
    if (category == 2) {
        text = u" <GKB> Theta Grid: <>" + kInfoLineEnd;
        // The three lines open with tags of equal length, so comparing whole lengths is enough to
        // keep the box columns aligned.
        CString top = u" <GKC> \u2554", middle = u" <GKC> \u2551", bottom = u" <GKC> \u255A";
        // Roles marked with an underscore get no cell, and optional ones stand in brackets. The
        // code "A_c" gives Agent-like NP and (State NP), as the position and not the letter
        // selects the role.
        for (int k = 0; k < code.GetLength(); ++k) {
            if (code[k] == u'_')
                continue;
            const CString role = meaning(verbRoles, std::size(verbRoles), k);
            middle += kind(code[k]) == 1 ? u" (" + role + u") " : u" " + role + u" ";
            // The borders are drawn out to the end of the cell before the joints are added, so
            // that all three joints fall at the same place.
            while (top.GetLength() < middle.GetLength())
                top += u'\u2550';
            while (bottom.GetLength() < middle.GetLength())
                bottom += u'\u2550';
            top += u'\u2566';
            middle += u'\u2551';
            bottom += u'\u2569';
        }
        // The last joint of each line is replaced by a corner, because the loop does not know
        // which role is the last.
        top = top.Left(top.GetLength() - 1) + u'\u2557';
        middle = middle.Left(middle.GetLength() - 1) + u'\u2551';
        bottom = bottom.Left(bottom.GetLength() - 1) + u'\u255D';
        for (const CString& line : {top, middle, bottom})
            text += line + u"   \t" + kInfoLineEnd;
    } else if (category == 3) {
        static const TCHAR* const never[] = {u" Never used ", u" Never used Predicatively with a "};
        static const TCHAR* const sometimes[] = {u" Sometimes used ", u" Sometimes used Predicatively with a "};
        static const TCHAR* const always[] = {u" Always used ", u" Always used Predicatively with a "};
        for (int k = 0; k < code.GetLength(); ++k) {
            if (k == 0) {
                const TCHAR letter = code[0];
                const CString name = letter == u'G' ? u"Generic"
                                     : letter == u'C' ? u"Cardinal Number"
                                     : letter == u'O' ? u"Ordinal Number"
                                     : letter == u'F' ? u"Fractional Number"
                                     : letter == u'Q' ? u"Quantity"
                                     : letter == u'I' ? u"Identity"
                                     : letter == u'L' ? u"Color"
                                                      : u"";
                text += u" Semantic Category: " + name + u" " + kInfoLineEnd;
                continue;
            }
            // Uses 3 to 5 are kinds of argument and need the wording "Predicatively with a"; 1, 2
            // and 6 complete the short wording. The code "Gx_" gives Generic, then sometimes
            // Attributively, then never Predicatively without an Argument.
            const int form = (k >= 3 && k <= 5) || k > 6 ? 1 : 0;
            const int how = kind(code[k]);
            text += CString(how == 0 ? never[form] : how == 1 ? sometimes[form] : always[form]) +
                    meaning(adjectiveUses, std::size(adjectiveUses), k) + u" " + kInfoLineEnd;
        }
    } else if (category >= 4 && category <= 6) {
        // The order never, sometimes, always must stay that of the numbers returned by kind, which
        // picks the opening.
        const CString opening[3] = {category == 6 ? u" Never used to conjoin " : u" Never used in ",
            category == 6 ? u" Sometimes used to conjoin " : u" Sometimes used in ",
            category == 6 ? u" Always used to conjoin " : u" Always used in "};
        for (int k = 0; k < code.GetLength(); ++k) {
            const CString what = category == 4   ? meaning(adverbUses, std::size(adverbUses), k)
                                 : category == 5 ? meaning(adpositionUses, std::size(adpositionUses), k)
                                                 : meaning(conjunctionUses, std::size(conjunctionUses), k);
            text += opening[kind(code[k])] + what + u" " + kInfoLineEnd;
        }
    } else {
        return CString();
    }
    const CString occurrences = Document->GetSourceConceptField(CurrentCategory, row, kOccurrences);
    if (!occurrences.IsEmpty())
        text += WrapInformationLine(u" <GKB> Number of Occurrences: <>" + occurrences + u"  ") + kInfoLineEnd;
    const CString examples = Document->GetSourceConceptField(CurrentCategory, row, kExamples);
    if (!examples.IsEmpty()) {
        text += u" <GKB> Examples Illustrating Argument Structure: <>" + kInfoLineEnd;
        for (const CString& line : CrLfLines(examples))
            text += u"      " + FormatArgumentExample(line) + kInfoLineEnd;
    }
    const CString exhaustive = Document->GetSourceConceptField(CurrentCategory, row, kExhaustiveExamples);
    if (category == 2 && !exhaustive.IsEmpty()) {
        text += kInfoLineEnd + u" <GKB> Examples of Nominal Arguments: <>" + kInfoLineEnd;
        const CString roleFeature = Document->GetFeatureName(101, 2, FALSE, CString());
        // One line is written for each role that has words; roles without any are passed over.
        for (const TCHAR* role : {u"p", u"P", u"S", u"s", u"d", u"I", u"B"}) {
            const CString list = ListNominalArguments(role, exhaustive);
            if (list.IsEmpty())
                continue;
            // The word lists know the first role as p, while its name is looked up under the
            // letter A.
            const TCHAR letter = role[0] == u'p' ? u'A' : role[0];
            text += u"   <GKB> " + Document->GetFeatureValueNameByName(101, roleFeature, letter, FALSE, CString()) +
                    u"<>: " + list + kInfoLineEnd;
        }
    }
    return WithoutFinalCrLf(text);
}

// Turns a stored example into display text. The line has a reference of up to four numbers, a bar,
// items separated by bars and, after a tilde, a free text. A line without a bar is taken as items
// only, and its reference numbers are 0.
CString CSourceAndTargetView::FormatArgumentExample(CString line)
{
    const int bar = line.Find(u'|');
    const CString reference = bar < 0 ? CString() : line.Left(bar);
    CString rest = bar < 0 ? line : line.Mid(bar + 1);
    int numbers[4] = {0, 0, 0, 0};
    for (int k = 0, at = 0; k < 4 && at <= reference.GetLength(); ++k) {
        const int comma = reference.Find(u',', at);
        numbers[k] = LeadingNumber(comma < 0 ? reference.Mid(at) : reference.Mid(at, comma - at));
        if (comma < 0)
            break;
        at = comma + 1;
    }
    // The first stored number is passed last: "1,40,3,16" becomes the arguments 40, 3, 16, 1.
    CString text = CReferenceUtils::FormatReference(numbers[1], numbers[2], numbers[3], numbers[0], Document) + u"  ";
    CString freeText;
    const int tilde = rest.Find(u'~');
    // The free text is cut off before the items are split, so a bar inside it does not start a new
    // item.
    if (tilde >= 0) {
        freeText = u"  '" + rest.Mid(tilde + 1) + u"'";
        rest = rest.Left(tilde);
    }
    CString roleFeature;
    BOOL roleFeatureRead = FALSE;
    int at = 0;
    while (at <= rest.GetLength() && !rest.IsEmpty()) {
        const int next = rest.Find(u'|', at);
        const CString item = next < 0 ? rest.Mid(at) : rest.Mid(at, next - at);
        at = next < 0 ? rest.GetLength() + 1 : next + 1;
        CString shown;
        if (item.Left(3) == u"(NP") {
            // The feature name is the same for each noun phrase of the line, so it is looked up
            // once, when the first one is met.
            if (!roleFeatureRead) {
                roleFeature = Document->GetFeatureName(101, 2, FALSE, CString());
                roleFeatureRead = TRUE;
            }
            // The fourth character is the role letter: for "(NPA" the value name of A is shown. A
            // bare "(NP" gets an empty role.
            const CString role = item.GetLength() > 3
                ? Document->GetFeatureValueNameByName(101, roleFeature, item[3], FALSE, CString()) : CString();
            shown = u"( NP-<GKB>" + role + u"<>";
        } else if (item.Left(3) == u"(VP") {
            shown = u"( VP";
        } else if (item.Left(3) == u"(AP") {
            const TCHAR kind = item.GetLength() > 3 ? item[3] : 0;
            shown = CString(u"( AdjP-") + (kind == u'A' ? u"Attributive" : kind == u'P' ? u"Predicative" : u"");
        } else if (item.Left(3) == u"(aP") {
            // The comparison respects case, which is all that separates this item from the
            // adjective phrase "(AP" above.
            shown = u"( AdvP";
        } else if (item == u")") {
            shown = u")";
        } else if (item.Left(1) == u"[") {
            const TCHAR kind = item.GetLength() > 1 ? item[1] : 0;
            shown = CString(u"[ Prop-<GKB>") + (kind == u'A' ? u"Agent" : kind == u'P' ? u"Patient" : u"") + u"<>";
        } else if (item == u"]") {
            shown = u"]";
        } else {
            // Whatever is not a bracket item is a word of the source text. For text type 0 it is
            // reversed, with its marks kept in place.
            shown = u"<GKO>" + (SourceTextType == 0 ? CQM1Doc::ReverseTextKeepingMarks(item) : item) + u"<>";
        }
        text += shown + u" ";
    }
    return text + kInfoLineEnd + u"\t\t" + freeText;
}

// Collects the different words that fill one role in the exhaustive examples, joined by commas. An
// empty or unknown role code gives an empty list.
CString CSourceAndTargetView::ListNominalArguments(CString roleCode, CString exhaustiveExamples)
{
    // The place of a letter here is the place of its word in a line, so the order is part of the
    // data format. Case matters: p and P are different columns.
    static const CString codes = u"pPSsdIB";
    const int wanted = roleCode.IsEmpty() ? -1 : codes.Find(roleCode[0]);
    if (wanted < 0)
        return CString();
    CString list;
    int count = 0;
    for (const CString& whole : CrLfLines(exhaustiveExamples)) {
        // The limit counts different words, not lines, so repeated words do not use it up.
        if (count >= 25)
            break;
        CString line = whole;
        // The first six fields come before the role words and are passed over.
        for (int k = 0; k < 6; ++k) {
            const int bar = line.Find(u'|');
            if (bar >= 0)
                line = line.Mid(bar + 1);
        }
        CString word;
        // Moves on to the wanted field: for S, at place 2, the third word is taken. A line that
        // ends earlier gives an empty word and is skipped.
        for (int k = 0; k <= wanted; ++k) {
            const int bar = line.Find(u'|');
            word = bar < 0 ? line : line.Left(bar);
            line = bar < 0 ? CString() : line.Mid(bar + 1);
        }
        if (word.IsEmpty())
            continue;
        // The last character is set off by a hyphen, so "dogB" is listed as "dog-B".
        const CString form = word.Left(word.GetLength() - 1) + u"-" + word.Right(1);
        // Separators on both sides make this a match of whole entries: "dog-A" is not found inside
        // "hotdog-A". The comma added to the list lets its last entry match too.
        if ((list + u",").Find(u", " + form + u",") < 0) {
            list += u", " + form;
            ++count;
        }
    }
    // Drops the comma and blank that precede the first entry; an empty list stays empty.
    return list.Mid(2);
}
