// Small operations on the verse in the document's working arrays that the
// view's commands, its rule runs, layout and save share.
#include <string_view>

#include "docshared/VerseBrackets.h"
#include "document/QM1Doc.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// Boundary tokens by kind: opening word, label, record; closing word, record.
struct BoundaryKind {
    const char16_t* openWord;
    const char16_t* label;
    const char16_t* openRecord;
    const char16_t* closeWord;
    const char16_t* closeRecord;
};
// MakeStructureRecords picks a row by its number, so the order of the rows is part of its
// interface: 0 is the "{" clause and 5 the "[" clause.
const BoundaryKind kBoundaryKinds[] = {
    {u"{", u"C-IDp00NNNNNNNNNNNNN.............", u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {", u"}",
     u"~\\wd ~\\tg ~\\lu }"},
    {u"(", u"NP-SNN.N........", u"~\\wd ~\\tg n-SNN.N........~\\lu (", u")", u"~\\wd ~\\tg ~\\lu )"},
    {u"(", u"VP-S.....", u"~\\wd ~\\tg v-S.....~\\lu (", u")", u"~\\wd ~\\tg ~\\lu )"},
    {u"(", u"AdjP-SP.....", u"~\\wd ~\\tg j-SP.....~\\lu (", u")", u"~\\wd ~\\tg ~\\lu )"},
    {u"(", u"AdvP-S.....", u"~\\wd ~\\tg d-S.....~\\lu (", u")", u"~\\wd ~\\tg ~\\lu )"},
    {u"[", u"C-EDp00NNNNNNNNNNNNN.............", u"~\\wd ~\\tg c-EDp00NNNNNNNNNNNNN.............~\\lu [", u"]",
     u"~\\wd ~\\tg ~\\lu ]"},
};

}  // namespace

// Searches over the full size of the word array, not just the words in use. A negative result is
// passed on after the message, so callers must test for it before using it as an index.
int CUtilitiesView::FindClauseStart(int index)
{
    const int start = CVerseBrackets(*Document, Document->TranslationSourceWords, Document->TranslationFeatures,
        static_cast<int>(Document->TranslationSourceWords.GetSize()))
                          .FindClauseStart(index);
    if (start < 0)
        AfxMessageBox(u"Error:  Couldn't find the beginning of this clause.");
    return start;
}

int CUtilitiesView::FindClauseEnd(int index, int limit)
{
    const int end = CVerseBrackets(*Document, Document->TranslationSourceWords, Document->TranslationFeatures,
        static_cast<int>(Document->TranslationSourceWords.GetSize()))
                        .FindClauseEnd(index, limit);
    if (end >= 0)
        return end;
    // The mode decides only whether the message appears; the result is -1 either way.
    switch (EditMode) {
    case 4: case 6: case 7: case 8: case 9: case 10: case 12: case 14: case 15:
        break;  // a bracket edit in progress expects an open clause
    default:
        AfxMessageBox(u"Error:  Couldn't find the end of this clause.");
    }
    return -1;
}

// Here the bracket search is given "to" as its size, where the two clause searches give the size
// of the whole array.
int CUtilitiesView::ClauseHasArgument(int role, int from, int to)
{
    return CVerseBrackets(*Document, Document->TranslationSourceWords, Document->TranslationFeatures, to)
        .ClauseHasArgument(role, from, to);
}

// Counts from "A" as 0, so "C" gives 2. The letter is the second character after the dash, or the
// second of the tag when there is no dash: in "N-1B" the dash is at 1, the letter at 3 and the
// result 1. An index outside the chosen array gives 0, the same as a first sense.
int CUtilitiesView::GetTokenSense(int index, BOOL lower)
{
    const CStringArray& tags = lower ? LowerFeatures : Document->TranslationFeatures;
    if (index < 0 || index >= tags.GetSize())
        return 0;
    const CString& tag = tags.GetAt(index);
    const int dash = tag.Find(u'-');
    const int at = dash >= 0 ? dash + 2 : 1;
    // Callers pass word tokens, whose tags hold a sense letter; a shorter
    // tag reads as the first sense.
    if (at >= tag.GetLength())
        return 0;
    return tag[at] - u'A';
}

// Reads the two characters after the tag marker. In "~\wd ~\tg c-ID" the marker is found at 5, the
// prefix starts at 10 and "c-" gives 105. Case matters, as "C-" gives 6. A closing bracket has an
// empty tag, so its prefix matches no code and gives 0, as does a record that starts with the tag
// marker.
int CUtilitiesView::GetTagCategory(const CString& record)
{
    const int at = record.Find(u"~\\tg ");
    if (at < 1)
        return 0;
    const CString prefix = record.Mid(at + 5, 2);
    struct Code {
        const char16_t* prefix;
        int code;
    };
    static const Code kCodes[] = {{u"N-", 1},   {u"V-", 2},   {u"A-", 3},   {u"a-", 4},   {u"P-", 5},   {u"C-", 6},
                                  {u"p-", 7},   {u"r-", 8},   {u".-", 100}, {u"n-", 101}, {u"v-", 102}, {u"j-", 103},
                                  {u"d-", 104}, {u"c-", 105}, {u"R-", 110}, {u"E-", 120}};
    for (const Code& c : kCodes)
        if (prefix == c.prefix)
            return c.code;
    return 0;
}

int CUtilitiesView::GetLabelCategory(const CString& label) const
{
    return Document ? Document->GetLabelCategory(label) : 0;
}

// Shortens each lexical unit to the part before its first slash: "~\wd a~\tg N-~\lu b/c~\wd d"
// becomes "~\wd a~\tg N-~\lu b~\wd d". A unit without a slash and a record without a unit stay
// whole. Empty input gives "~".
CString CUtilitiesView::CutLexicalUnitsAtSlash(const CString& analysedVerse)
{
    // The first "~" is left off so that the search does not find the first record's own marker;
    // the result starts with it instead.
    const std::u16string_view rest = analysedVerse.view().substr(analysedVerse.IsEmpty() ? 0 : 1);
    CString result(u"~");
    std::size_t start = 0;
    bool first = true;
    while (start <= rest.size()) {
        std::size_t next = rest.find(u"~\\wd ", start);
        const std::u16string_view record = rest.substr(start, next == std::u16string_view::npos ? next : next - start);
        if (!first)
            result.Append(u"~");
        first = false;
        const std::size_t lu = record.find(u"~\\lu ");
        if (lu == std::u16string_view::npos) {
            result.Append(CString(record));
        } else {
            const std::u16string_view unit = record.substr(lu + 5);
            result.Append(CString(record.substr(0, lu + 5)));
            result.Append(CString(unit.substr(0, unit.find(u'/'))));
        }
        if (next == std::u16string_view::npos)
            break;
        start = next + 1;  // the "~" of the marker separates the records
    }
    return result;
}

// Works on a copy and stores it at the end. A marker runs from "_" through the next blank, or up
// to a punctuation mark or square bracket that comes sooner, which is kept. So "_xx go_yy." first
// becomes "go_yy." and then "go.". With neither ahead, the rest of the text goes.
void CUtilitiesView::StripUnderscoreMarkers()
{
    CString text = VerseText;
    // Each pass removes at least the "_" itself, so the loop ends.
    for (int u = text.Find(u'_'); u >= 0; u = text.Find(u'_')) {
        int cut = -1;
        const int blank = text.Find(u' ', u);
        if (blank >= 0)
            cut = blank + 1;
        for (int p = u + 1; p < text.GetLength(); ++p) {
            const char16_t c = text[p];
            if (c == u'.' || c == u',' || c == u'?' || c == u'[' || c == u']') {
                if (cut < 0 || p < cut)
                    cut = p;
                break;
            }
        }
        if (cut < 0)
            cut = text.GetLength();
        text.Delete(u, cut - u);
    }
    // Removes a hyphen and the one character after it when a word ends there: "go-A now" becomes
    // "go now", while "well-known" stays. Going on from d + 1 misses nothing, because after a
    // deletion position d holds the blank or mark just tested.
    for (int d = text.Find(u'-'); d >= 0; d = text.Find(u'-', d + 1)) {
        if (d + 2 >= text.GetLength())
            continue;
        const char16_t c = text[d + 2];
        if (c == u' ' || c == u'.' || c == u',' || c == u'?' || c == u']' || c == u'/')
            text.Delete(d, 2);
    }
    VerseText = text;
}

// Writes the same five values into the analysis record and the feature label, which must agree.
// The record decides: without a lower-case "c-" tag neither is touched.
void CUtilitiesView::ApplyDirectSpeechFeatures(int index)
{
    if (index < 0 || index >= Document->TranslationAnalysis.GetSize() || index >= Document->TranslationFeatures.GetSize())
        return;
    CString record = Document->TranslationAnalysis.GetAt(index);
    const int at = record.Find(u"\\tg c-");
    if (at < 0)
        return;
    const CString chosen = SpeechValues.IsEmpty() ? CString(u"0,0,N,N,N,") : SpeechValues;
    CString values;
    // The values stand at the even places between commas, so "1,0,A,N,N," gives "10ANN". A string
    // that is too short is filled up with "N".
    for (int p = 0; p <= 8; p += 2)
        values.AppendChar(p < chosen.GetLength() ? chosen[p] : u'N');
    // The five features stand from the fourth character after the "-".
    auto put = [&values](const CString& text, int dash) {
        // In "C-IDp00NNN" the dash is at 1, so places 5 to 9 are replaced and "10ANN" gives
        // "C-IDp10ANN". A text that ends before that place is returned unchanged.
        const int from = dash + 4;
        if (from > text.GetLength())
            return text;
        return text.Left(from) + values + text.Mid(from + 5);
    };
    Document->TranslationAnalysis.SetAt(index, put(record, at + 5));
    const CString label = Document->TranslationFeatures.GetAt(index);
    const int dash = label.Find(u'-');
    if (dash >= 0)
        Document->TranslationFeatures.SetAt(index, put(label, dash));
}

// Fills only word, label and record; target word, surface form and gloss stay empty, and a closing
// token has no label either. The result is that of InsertTokenAt, so FALSE means that no token was
// added.
BOOL CUtilitiesView::MakeStructureRecords(int position, unsigned kind, BOOL opening)
{
    TokenEntries token;
    if (kind < std::size(kBoundaryKinds)) {
        const BoundaryKind& k = kBoundaryKinds[kind];
        token[0] = opening ? k.openWord : k.closeWord;
        token[1] = opening ? k.label : u"";
        token[3] = opening ? k.openRecord : k.closeRecord;
    }
    CString refusal;
    refusal.Format(u"This verse cannot hold another bracket: a verse can hold no more than %i words.", kMaxTokens);
    return InsertTokenAt(position, token, refusal);
}
