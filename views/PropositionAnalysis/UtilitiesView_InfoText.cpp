// The texts of the token panels: a token's features read from its tag, and
// its word history as stored.
#include "views/PropositionAnalysis/UtilitiesView.h"

#include "docshared/TesselUtils.h"
#include "document/ReferenceUtils.h"
#include "shared/TaggedTipText.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "document/QM1Doc.h"
#include "shared/CategoryNames.h"

namespace {

const CString kInfoLineEnd = u"\r\n";

// Categories 110 and 120 are the paragraph and episode markers, named here and not looked up. The
// leading space matches the other panel lines; an unknown category's empty name stays empty, so no
// lone space is shown.
CString TokenCategoryCaption(int category)
{
    if (category == 110)
        return u" Paragraph";
    if (category == 120)
        return u" Episode";
    const CString name = CategoryName(category);
    return name.IsEmpty() ? name : u" " + name;
}

// Two or more neighbouring " Spare n = Unspecified" lines become one
// " Spares first to last = Unspecified" line.
CString CollapseSpareLines(const CString& text)
{
    std::vector<CString> lines;
    // Each piece keeps its own line end, and a last line without one is kept too, so joining the
    // pieces again gives back the text unchanged.
    for (int pos = 0; pos < text.GetLength();) {
        int end = text.Find(kInfoLineEnd, pos);
        end = end < 0 ? text.GetLength() : end + 2;
        lines.push_back(text.Mid(pos, end - pos));
        pos = end;
    }
    // Gives the number between the seven characters of " Spare " and the " = ", so " Spare 3 =
    // Unspecified" with its line end yields "3". An empty result means the line is no unspecified
    // spare; a line lacking its line end fails the comparison as well.
    auto spareNumber = [](const CString& line) -> CString {
        const int equals = line.Find(u" = ");
        if (line.Left(7) != u" Spare " || equals < 0 || line.Mid(equals) != u" = Unspecified\r\n")
            return CString();
        return line.Mid(7, equals - 7);
    };
    CString result;
    for (std::size_t i = 0; i < lines.size();) {
        const CString first = spareNumber(lines[i]);
        std::size_t j = i + 1;
        // A line that is no spare leaves j at i + 1 and is copied as it stands. With spares 2, 3
        // and 4 in a row, j stops after the third and the result reads " Spares 2 to 4 =
        // Unspecified".
        if (!first.IsEmpty())
            while (j < lines.size() && !spareNumber(lines[j]).IsEmpty())
                ++j;
        if (j - i >= 2)
            result += u" Spares " + first + u" to " + spareNumber(lines[j - 1]) + u" = Unspecified" + kInfoLineEnd;
        else
            result += lines[i];
        i = j;
    }
    return result;
}

}  // namespace

// Kind 1 summarises a concept, kind 2 spells out a token's features and kind 4 returns the stored
// history; other kinds give nothing. The index is a concept's place in its category for kind 1 but
// a token's place for kinds 2 and 4, and lower matters for kind 2 alone. The panel code opens no
// panel on an empty result.
CString CUtilitiesView::BuildConceptInfoText(int kind, int category, int index, BOOL lower)
{
    if (!Document || index < 0)
        return CString();
    CQM1Doc& d = *Document;
    if (kind == 4) {
        if (index >= d.TranslationHistory.GetSize())
            return CString();
        const CString history = d.TranslationHistory.GetAt(index);
        return history.GetLength() >= 2 ? history.Left(history.GetLength() - 2) : CString();
    }
    if (kind == 1)
        return BuildConceptSummary(category, index);
    if (kind != 2)
        return CString();
    const CStringArray& tags = lower ? LowerFeatures : d.TranslationFeatures;
    if (index >= tags.GetSize())
        return CString();
    const CString tag = tags.GetAt(index);
    const int dash = tag.Find(u'-');
    // Just the first dash separates the label from the feature letters; later dashes are values
    // and must stay in place.
    CString letters = dash >= 0 ? tag.Mid(dash + 1) : tag;
    // Captures letters by reference and shortens it, so each call moves on one letter. Once the
    // letters run out it returns an empty string.
    auto takeLetter = [&letters]() {
        const CString letter = letters.Left(1);
        letters = letters.Mid(1);
        return letter;
    };

    const CString caption = TokenCategoryCaption(category);
    if (category == 110)
        return caption;
    CString text = caption + kInfoLineEnd;
    if (category == 120) {
        const int semicolon = letters.Find(u';');
        return text + u" Title = " + (semicolon >= 0 ? letters.Left(semicolon) : CString()) + kInfoLineEnd;
    }
    int slot = 0;
    if (category >= 1 && category <= 8) {
        text += u" Semantic Complexity Level - set during Generation " + kInfoLineEnd;
        // This letter is dropped without being shown, but it must be taken so that the next one is
        // read as the sense.
        takeLetter();
        text += u" Lexical Sense = " + takeLetter() + kInfoLineEnd;
        if (category == 1 || category == 7) {
            const CString label = takeLetter();
            text += u" Noun List Index = " + label + kInfoLineEnd;
            // A label without a slot falls back to slot 0. The slot is used further down, for
            // category 7.
            slot = std::max(ThingSlotIndex(label), 0);
        }
    }
    // Positions count from the letters still left, not from the start of the tag. For category 1
    // and the letters "1A2XY", the 1, A and 2 are already taken, so X is position 0.
    for (int p = 0; p < letters.GetLength(); ++p) {
        const FeatureAtPosition feature = FindTagFeature(category, p);
        // A dash in a copied feature means the source had no value to copy; in other features it
        // is looked up like any other letter.
        const CString value = feature.Copied && letters[p] == u'-'
                                  ? CString(u"Source Not Available")
                                  : d.GetFeatureValueNameByName(feature.Category, feature.Name, letters[p],
                                                                feature.Target, CString());
        text += u" " + feature.Name + u" = " + value + kInfoLineEnd;
    }
    if (category == 7) {
        const CString entry = slot < d.TranslationNounBuffer.GetSize() ? d.TranslationNounBuffer.GetAt(slot) : CString();
        text += kInfoLineEnd + u" Referential Noun: " + FormatReferentialNoun(entry) + kInfoLineEnd;
    }
    // Collapsing has to come before the final line end is trimmed, because a spare line is
    // recognised by its line end and the last one would otherwise drop out of its run.
    text = CollapseSpareLines(text);
    return text.Right(2) == kInfoLineEnd ? text.Left(text.GetLength() - 2) : text;
}

CString CUtilitiesView::FormatReferentialNoun(const CString& entry)
{
    if (entry.IsEmpty() || !Document)
        return CString();
    // The entry is a sense letter followed by the noun: "Bhouse" gives sense 2 and noun "house".
    const int sense = entry[0] - u'A' + 1;
    const CString noun = entry.Mid(1);
    // The noun is reversed for display when the source text type is 0; the lookups below still
    // take it in stored order. The GKO and GKT tags choose the panel's source and target fonts.
    CString text = u"<GKO>" + (SourceTextType == 0 ? CQM1Doc::ReverseTextKeepingMarks(noun) : noun) + u"<>";
    CTesselUtils utils;
    CString target = utils.GetSourceWordTargetText(noun, 1, sense, Document);
    if (const int bracket = target.Find(u'['); bracket >= 0)
        target = target.Left(bracket);
    if (!target.IsEmpty()) {
        text += u" - <GKT>" + target + u"<>";
        const CString features = utils.GetSourceWordTargetFeatures(noun, 1, sense, Document);
        if (!features.IsEmpty())
            text += u" - " + features;
    }
    return text;
}

namespace {

// The order is fixed by the theta grid, whose character at position r describes role r.
const char16_t* const kThetaRoles[] = {u"Agent",       u"Patient",     u"State",
                                        u"Source",      u"Destination", u"Instrument",
                                        u"Beneficiary", u"Patient Proposition", u"Participant Proposition"};

// An underscore rules the role out, a small letter makes it optional and anything else makes it
// obligatory. A grid of "Ab_" reads as an obligatory Agent, an optional Patient and never a State.
CString ThetaGridLine(char16_t code, const CString& role)
{
    if (code == u'_')
        return (role == u"Agent" || role == u"Instrument" ? u"Never an " : u"Never a ") + role;
    if (code >= u'a' && code <= u'z')
        return u"An optional " + role;
    return u"An obligatory " + role;
}

}  // namespace

// Takes a line of four numbers, a bar, the argument tokens and, after a tilde, an example
// sentence. Numbers that are not there stay 0.
CString CUtilitiesView::FormatArgumentStructureLine(const CString& line)
{
    const int bar = line.Find(u'|');
    const CString reference = bar < 0 ? line : line.Left(bar);
    CString rest = bar < 0 ? CString() : line.Mid(bar + 1);
    int numbers[4] = {0, 0, 0, 0};
    int pos = 0;
    for (int k = 0; k < 4; ++k) {
        const CString number = reference.Tokenize(u",", pos);
        if (number.IsEmpty())
            break;
        numbers[k] = _wtoi(number);
    }
    // The source text type is stored first but passed last: "2,1,3,4" is book 1, chapter 3, verse
    // 4 of type 2.
    CString text = CReferenceUtils::FormatReference(numbers[1], numbers[2], numbers[3], numbers[0], Document) + u"  ";
    CString example;
    // The example is cut off before the tokens are described, so its words are not read as tokens,
    // and is added again at the end in quotes.
    if (const int tilde = rest.Find(u'~'); tilde >= 0) {
        example = u"  '" + rest.Mid(tilde + 1) + u"'";
        rest = rest.Left(tilde);
    }
    text += TaggedTipText::DescribeArgumentTokens(rest, &TaggedTipText::NpRoleName);
    return text + example;
}

// Uses Document unchecked, so the caller must have tested it, as BuildConceptInfoText does.
CString CUtilitiesView::BuildConceptSummary(int category, int index)
{
    CQM1Doc& d = *Document;
    if (category < 1 || category > 8 || index < 0 || index >= d.GetSourceConceptCount(category))
        return CString();
    const CString prefix = SourceTextType == 0 ? u"BDB " : SourceTextType <= 2 ? u"LN " : u"";
    CString text = CMappingsDlg::WrapPopupText(u" <GKB> " + prefix + u"Gloss: <>" + d.GetSourceConceptField(category, index, 1)) + kInfoLineEnd;
    text += CMappingsDlg::WrapPopupText(u" <GKB> " + prefix + u"Definition: <>" + d.GetSourceConceptField(category, index, 2)) + kInfoLineEnd;
    text += CMappingsDlg::WrapPopupText(u" <GKB> Occurrences: <>" + d.GetSourceConceptField(category, index, 5)) + kInfoLineEnd;
    // The note's keywords become headings; a note of plain text keeps its
    // first characters (only a leading heading's line break goes).
    const CString note = CMappingsDlg::WrapPopupText(CMappingsDlg::ConceptNoteText(d.GetSourceConceptField(category, index, 3)));
    if (!note.IsEmpty())
        text += note + kInfoLineEnd;
    if (SourceTextType < 3)
        text += CMappingsDlg::WrapPopupText(u" <GKB> Tag: <>" + d.GetSourceConceptField(category, index, 4)) + kInfoLineEnd;
    if (category == 2) {
        text += u" <GKB> Theta Grid: <>" + kInfoLineEnd;
        const CString grid = d.SourceConceptFeatures[2].GetAt(index);
        // Stops at the shorter of the grid and the role list, so a short grid lists fewer roles
        // and extra characters are ignored.
        for (int r = 0; r < grid.GetLength() && r < static_cast<int>(std::size(kThetaRoles)); ++r)
            text += u"      " + ThetaGridLine(grid[r], kThetaRoles[r]) + u" " + kInfoLineEnd;
        const CString examples = d.GetSourceConceptField(2, index, 11);
        if (!examples.IsEmpty()) {
            text += u" <GKB> Argument Structure: <>" + kInfoLineEnd;
            for (int pos = 0; pos < examples.GetLength();) {
                int end = examples.Find(kInfoLineEnd, pos);
                if (end < 0)
                    end = examples.GetLength();
                text += u"      " + FormatArgumentStructureLine(examples.Mid(pos, end - pos)) + kInfoLineEnd;
                // Steps over the line end; after a last line without one this passes the length
                // and ends the loop.
                pos = end + 2;
            }
        }
    }
    text += kInfoLineEnd + u" <GKB> All Senses: <>" + kInfoLineEnd;
    const CStringArray& names = d.SourceConceptNames[category];
    const int count = d.GetSourceConceptCount(category);
    // Senses of one word are expected to be neighbours in the list. The walk back finds the first,
    // and letters count from there: with equal names at 10 to 12 and index 11, first is 10 and the
    // senses show as A, B and C.
    int first = index;
    while (first > 0 && names.GetAt(first - 1) == names.GetAt(index))
        --first;
    for (int i = first; i < count && names.GetAt(i) == names.GetAt(index); ++i)
        text += u"      " + names.GetAt(i) + u"-" + CString(static_cast<char16_t>(u'A' + i - first)) + u"  " +
                d.SourceConceptGlosses[category].GetAt(i) + kInfoLineEnd;
    return text;
}
