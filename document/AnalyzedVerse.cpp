/*
 * Converts a verse's stored analysis between its one-line text and records in memory, and answers
 * questions about tags and lexical units. GetForm comes first: Parse, ParseTokenList and
 * CutToLength each ask it which layout a text has before reading it. Parse fills Records and
 * Things, cutting the text into records that ParseRecord splits into fields, and Format writes the
 * same two members back. The other methods are static and keep no state. Tag questions go through
 * one prefix table, and the sense and thing lookups share SenseLetterPosition.
 */
#include "document/AnalyzedVerse.h"

#include "platform/ui.h"

namespace {

// Each of these five marks is exactly five characters, counting the closing space. ParseRecord
// depends on that: it compares five characters at a "~" and takes the field's text from five
// further on.
const CString WordMark = u"~\\wd ";
const CString WordUnitMark = u"~\\wu ";
const CString TagMark = u"~\\tg ";
const CString LexicalUnitMark = u"~\\lu ";
const CString GlossMark = u"~\\eg ";

// One row ties a prefix letter to its category code and length, so the lookups by letter and by
// code cannot disagree.
struct TagPrefix {
    char16_t letter;
    int category;
    int length;  // characters after the prefix in a saved tag; -1 none fixed
};

// Letters are matched by case: "A" is category 3 and "a" is 4, "C" is 6 and "c" is 105. No letter
// or code occurs twice, so the first match is the only one.
const TagPrefix TagPrefixes[] = {
    {u'N', 1, 19}, {u'V', 2, 19}, {u'A', 3, 8}, {u'a', 4, 8}, {u'P', 5, 7}, {u'C', 6, 7}, {u'p', 7, 7},
    {u'r', 8, 7}, {u'.', 100, 0}, {u'n', 101, 13}, {u'v', 102, 6}, {u'j', 103, 7}, {u'd', 104, 6},
    {u'c', 105, 31}, {u'R', 110, -1}, {u'E', 120, -1},
};

// Gives null for a code not in the table; both callers turn that into an empty prefix or a length
// of -1.
const TagPrefix* FindPrefix(int category)
{
    for (const TagPrefix& p : TagPrefixes)
        if (p.category == category)
            return &p;
    return nullptr;
}

// The text of a field from `start` up to the next "~" (or the end).
CString FieldText(const CString& record, int start)
{
    const int end = record.Find(u'~', start);
    return end < 0 ? record.Mid(start) : record.Mid(start, end - start);
}

// Expects a text that starts with a word mark and holds one record. For "~\wd dog~\tg N-1A~\lu
// dog" the word is "dog", the tag "N-1A" and the lexical unit "dog". Fields that are missing keep
// the values the caller's new Record had.
void ParseRecord(const CString& text, CAnalyzedVerse::Record& record)
{
    record.Word = FieldText(text, WordMark.GetLength());
    int at = text.Find(u'~', WordMark.GetLength());
    // `at` stands on a "~" at each pass and becomes -1 when none is left.
    while (at >= 0) {
        const CString mark = text.Mid(at, 5);
        const int start = at + 5;
        // Tested apart from the other marks because this field does not stop at the next "~", as
        // FieldText would, but at the gloss mark.
        if (mark == LexicalUnitMark) {
            // The lexical unit runs to the gloss, or to the end of the record.
            const int gloss = text.Find(GlossMark, start);
            record.LexicalUnit = gloss < 0 ? text.Mid(start) : text.Mid(start, gloss - start);
            at = gloss;
            // Skips the search at the foot of the loop: `at` is already on the gloss mark, which
            // the next pass reads, or is -1, which ends the loop.
            continue;
        }
        if (mark == TagMark) {
            record.Tag = FieldText(text, start);
        } else if (mark == WordUnitMark) {
            record.WordUnit = FieldText(text, start);
            // The flag is kept besides the text so that a mark with nothing after it is still
            // there when Format writes the record again.
            record.HasWordUnit = TRUE;
        } else if (mark == GlossMark) {
            record.Gloss = FieldText(text, start);
            record.HasGloss = TRUE;
        }
        // A mark the format does not know is passed over with its text.
        at = text.Find(u'~', at + 1);
    }
}

BOOL IsDigit(TCHAR c) { return c >= u'0' && c <= u'9'; }

// Where a word tag keeps its sense letter: after the digit, or in the
// digit's place in the importers' shorter tags; -1 for other tags.
int SenseLetterPosition(const CString& tag)
{
    // "N-1A" has a digit at index 2, so the letter is at 3; "N-A" has it at 2. "N-1" and "N-" end
    // before any letter and give -1.
    const int category = CAnalyzedVerse::GetTagCategory(tag);
    if (category < 1 || category > 8)
        return -1;
    const int position = tag.GetLength() > 2 && IsDigit(tag[2]) ? 3 : 2;
    return position < tag.GetLength() ? position : -1;
}

}  // namespace

CAnalyzedVerse::Form CAnalyzedVerse::GetForm(const CString& text)
{
    if (text.IsEmpty())
        return NoAnalysis;
    if (text.Left(2) == u"~~")
        return TokenListForm;
    // All five characters must match, so a text starting "~\wd" without the space is UnknownForm.
    if (text.Left(WordMark.GetLength()) == WordMark)
        return AnalysisForm;
    return UnknownForm;
}

BOOL CAnalyzedVerse::Parse(const CString& text)
{
    // Emptied before the form is tested, so a FALSE result leaves no records or things from an
    // earlier verse.
    Records.clear();
    for (CString& thing : Things)
        thing.Empty();
    if (GetForm(text) != AnalysisForm)
        return FALSE;

    // The thing list starts at the first "~|"; its "~" closes the records.
    const int listStart = text.Find(u"~|");
    CString records = listStart < 0 ? text : text.Left(listStart + 1);
    // Also drops a closing "~" when there is no thing list. Left in place, it would end up in the
    // last lexical unit, which runs to the end of its record.
    if (records.Right(1) == u"~")
        records = records.Left(records.GetLength() - 1);

    for (int at = 0; at >= 0 && at < records.GetLength();) {
        // Tested before a further record is read, so exactly MaxTokens records give no message.
        // After the message the thing list is still read and the result is TRUE.
        if (static_cast<int>(Records.size()) == MaxTokens) {
            CString message;
            message.Format(u"The verse is too long: it holds at most %d tokens, so only the first %d were read.",
                           MaxTokens, MaxTokens);
            AfxMessageBox(message);
            break;
        }
        // Starting at `at` + 1 steps over the mark that opens the current record.
        const int next = records.Find(u"~\\wd", at + 1);
        Record record;
        ParseRecord(next < 0 ? records.Mid(at) : records.Mid(at, next - at), record);
        Records.push_back(record);
        at = next;
    }

    if (listStart >= 0) {
        // Items between "|"s; a list may be shorter than 35 slots.
        int at = listStart + 2;
        // After "~|", the text "A x||B y|" fills slot 1 with "A x", leaves slot 2 empty and fills
        // slot 3 with "B y". The closing "|" ends the text, so it adds no item.
        for (int slot = 0; slot < ThingSlots && at < text.GetLength(); ++slot) {
            const int end = text.Find(u'|', at);
            Things[slot] = end < 0 ? text.Mid(at) : text.Mid(at, end - at);
            if (end < 0)
                break;
            at = end + 1;
        }
    }
    return TRUE;
}

CString CAnalyzedVerse::Format() const
{
    // Without records the result is empty even if Things holds items, which is how a verse without
    // analysis is stored.
    if (Records.empty())
        return CString();
    CString text;
    for (const Record& r : Records) {
        text += WordMark + r.Word;
        if (r.HasWordUnit)
            text += WordUnitMark + r.WordUnit;
        text += TagMark + r.Tag + LexicalUnitMark + r.LexicalUnit;
        if (r.HasGloss)
            text += GlossMark + r.Gloss;
    }
    // This "~" and the first "|" form the "~|" that Parse looks for. With 35 empty slots the list
    // is "~" and 36 bars.
    text += u"~";
    for (const CString& thing : Things)
        text += u"|" + thing;
    text += u"|";
    return text;
}

CString CAnalyzedVerse::CutToLength(const CString& text, int length)
{
    if (text.GetLength() <= length)
        return text;
    CString body, end;
    LPCTSTR boundary = nullptr;
    switch (GetForm(text)) {
    case AnalysisForm: {
        const int things = text.Find(u"~|");
        // The thing list is set aside whole, with its "~", so that only records are given up to
        // make the text fit.
        body = things >= 0 ? text.Left(things) : text;
        end = things >= 0 ? text.Mid(things) : CString();
        boundary = u"~\\wd ";
        break;
    }
    case TokenListForm:
        // The closing "~" comes off here and goes back on at the return, so its one character is
        // counted in `room`.
        body = text.Right(1) == u"~" ? text.Left(text.GetLength() - 1) : text;
        end = u"~";
        boundary = u"\r\n";
        break;
    default:
        return text.Left(length);
    }
    // Whole records (or lines) from the start while they fit before the end;
    // when not even the end fits, whole records alone.
    int keep = 0;
    // Must come before `room` is computed, which would otherwise be negative.
    if (end.GetLength() > length)
        end.Empty();
    const int room = length - end.GetLength();
    // Skips the opening mark of the first record (1) or the "~~" (2). The value also tells the
    // loop which of the two forms it is cutting.
    const int step = boundary[0] == u'~' ? 1 : 2;
    for (int next = body.Find(boundary, step); ; next = body.Find(boundary, next + 1)) {
        // A record stops just before the next mark, a line just after its CR LF. With "~\wd a~\wd
        // bb" and a length of 10, the stops are 6 and 13, so the first record alone is kept.
        const int stop = next < 0 ? body.GetLength() : (step == 2 ? next + 2 : next);
        if (stop > room)
            break;
        keep = stop;
        if (next < 0)
            break;
    }
    return body.Left(keep) + end;
}

CString CAnalyzedVerse::FormatTokenList(const std::vector<Token>& tokens)
{
    if (tokens.empty())
        return CString();
    CString text = u"~~";
    // A token "dog" with label "N-1A" becomes "dog|N-1A" and CR LF.
    for (const Token& t : tokens)
        text += t.Text + u"|" + t.Label + u"\r\n";
    return text + u"~";
}

std::vector<CAnalyzedVerse::Token> CAnalyzedVerse::ParseTokenList(const CString& text)
{
    std::vector<Token> tokens;
    if (GetForm(text) != TokenListForm)
        return tokens;
    const CString rest = text.Mid(2);
    for (int at = 0; at < rest.GetLength();) {
        const int end = rest.Find(u"\r\n", at);
        const CString line = end < 0 ? rest.Mid(at) : rest.Mid(at, end - at);
        // For the line "||x" the search from index 1 finds the second bar, giving the token "|"
        // and the label "x".
        const int bar = line.Find(u'|', 1);
        if (bar > 0)
            tokens.push_back({line.Left(bar), line.Mid(bar + 1)});
        if (end < 0)
            break;
        at = end + 2;
    }
    return tokens;
}

int CAnalyzedVerse::GetTagCategory(const CString& tag)
{
    if (tag.IsEmpty())
        return 0;
    // A prefix is a letter and "-", so a single character or another second character is no tag.
    if (tag.GetLength() < 2 || tag[1] != u'-')
        return -1;
    for (const TagPrefix& p : TagPrefixes)
        if (p.letter == tag[0])
            return p.category;
    return -1;
}

CString CAnalyzedVerse::GetTagPrefix(int category)
{
    const TagPrefix* p = FindPrefix(category);
    return p ? CString(p->letter) + u"-" : CString();
}

int CAnalyzedVerse::GetTagLength(int category)
{
    const TagPrefix* p = FindPrefix(category);
    return p ? p->length : -1;
}

CString CAnalyzedVerse::BuildTag(int category, const CString& featureLabel)
{
    const int length = GetTagLength(category);
    // Codes 110 and 120 and unknown codes have no fixed length, so no tag can be built and the
    // result is empty.
    if (length < 0)
        return CString();
    // For category 5 and the label "Adp-ab", the letters "ab" are padded to seven, giving
    // "P-ab.....". A label without "-" gives dots alone, and code 100, with length 0, gives ".-".
    const int dash = featureLabel.Find(u'-');
    CString letters = dash < 0 ? CString() : featureLabel.Mid(dash + 1, length);
    while (letters.GetLength() < length)
        letters += u'.';
    return GetTagPrefix(category) + letters;
}

TCHAR CAnalyzedVerse::GetSenseLetter(const CString& tag)
{
    const int position = SenseLetterPosition(tag);
    return position < 0 ? TCHAR(0) : tag[position];
}

int CAnalyzedVerse::GetSenseNumber(const CString& tag)
{
    // "B" is 66, so sense 2. A tag without a letter gives 0 - 64, which the next line turns into
    // 0.
    const int number = static_cast<int>(GetSenseLetter(tag)) - 64;
    return number > 0 ? number : 0;
}

int CAnalyzedVerse::GetThingSlot(const CString& tag)
{
    if (GetTagCategory(tag) != 1)
        return 0;
    // The thing label is the character after the sense letter: "N-1A3" is slot 3 and "N-1AB" is
    // slot 11. A tag that ends at the sense letter has no slot.
    const int position = SenseLetterPosition(tag);
    if (position < 0 || position + 1 >= tag.GetLength())
        return 0;
    const TCHAR label = tag[position + 1];
    if (label >= u'1' && label <= u'9')
        return label - u'0';
    if (label >= u'A' && label <= u'Z')
        return label - u'A' + 10;
    return 0;
}

// The inverse of GetThingSlot's reading of the label: slot 11 gives "B" and slot 35 gives "Z".
TCHAR CAnalyzedVerse::GetThingLabel(int slot)
{
    if (slot >= 1 && slot <= 9)
        return static_cast<TCHAR>(u'0' + slot);
    if (slot >= 10 && slot <= ThingSlots)
        return static_cast<TCHAR>(u'A' + slot - 10);
    return 0;
}

BOOL CAnalyzedVerse::SplitAlternateConcept(int category, const CString& lexicalUnit, CString& mainConcept,
                                           TCHAR& alternateSense, CString& alternateConcept)
{
    // Set before any test, so on FALSE the caller still gets the whole unit as the main concept
    // and no alternate.
    mainConcept = lexicalUnit;
    alternateSense = 0;
    alternateConcept.Empty();
    if (category < 1 || category > 4)
        return FALSE;
    const int slash = lexicalUnit.Find(u'/');
    // A "/" at the very end has no sense letter after it, so the unit stays whole.
    if (slash < 0 || slash + 1 >= lexicalUnit.GetLength())
        return FALSE;
    // For a unit that starts with "/" this is empty, equals its own span of digits and so is not
    // split.
    const CString before = lexicalUnit.Left(slash);
    // "3/4" and "kilometer/hour" are one concept. Units are matched whole, so
    // that a concept such as "ram" is not taken for part of "gram".
    if (before.SpanIncluding(u"0123456789.") == before)
        return FALSE;
    if (CString(u"|gram|kilogram|ton|meter|kilometer|liter|").Find(u"|" + before + u"|") >= 0)
        return FALSE;
    // "big/Blarge" gives "big", the sense "B" and the alternate "large".
    mainConcept = before;
    alternateSense = lexicalUnit[slash + 1];
    alternateConcept = lexicalUnit.Mid(slash + 2);
    return TRUE;
}

BOOL CAnalyzedVerse::IsQuoteBegin(int category, const CString& lexicalUnit)
{
    // Only the first 11 characters, the length of "-QuoteBegin", are compared, so text may follow
    // them. IsQuoteEnd does the same with 9.
    return category == 8 && lexicalUnit.Left(11) == u"-QuoteBegin";
}

BOOL CAnalyzedVerse::IsQuoteEnd(int category, const CString& lexicalUnit)
{
    return category == 8 && lexicalUnit.Left(9) == u"-QuoteEnd";
}
