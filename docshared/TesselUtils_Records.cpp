// Readers of one field of a stored verse record or of its tag, readers of
// target entries, and the text-level operations over a stored verse.
#include "docshared/TesselUtils.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

namespace {

// Pairs the first two characters of a tag with a category number. Numbers 1 to 8 are the word
// categories that the concept lookups accept; they refuse those from 100 up.
struct TagPrefix {
    const char16_t* prefix;
    int category;
};

// Case matters: "A-" is an adjective, "a-" an adverb.
constexpr TagPrefix TagPrefixes[] = {
    {u"N-", 1},   {u"V-", 2},   {u"A-", 3},   {u"a-", 4},   {u"P-", 5},   {u"C-", 6},
    {u"p-", 7},   {u"r-", 8},   {u".-", 100}, {u"n-", 101}, {u"v-", 102}, {u"j-", 103},
    {u"d-", 104}, {u"c-", 105}, {u"R-", 110}, {u"E-", 120},
};

}  // namespace

// A match at index 0 is passed over for the next one from index 1, so the result is -1 or at least
// 1, and Left(result) never comes out empty.
int CTesselUtils::FindAfterStart(const CString& text, LPCTSTR marker)
{
    const int at = text.Find(marker);
    return at > 0 ? at : (at == 0 ? text.Find(marker, 1) : -1);
}

// Cuts before each "~\wd". The "~" itself is skipped, so every piece after the first begins with
// "\wd": "\wd a~\tg N-1A~\wd b~" gives "\wd a~\tg N-1A" and a last piece starting "\wd b". Text
// that itself starts with "~\wd" yields an empty first piece.
std::vector<CString> CTesselUtils::CutRecords(CString text, BOOL withLastCharacter)
{
    std::vector<CString> records;
    int start = 0;
    const int length = text.GetLength();
    while (start < length) {
        const int next = text.Find(u"~\\wd", start);
        if (next >= 0) {
            records.push_back(text.Mid(start, next - start));
            start = next + 1;
        } else {
            // Only the last piece is affected by the flag: with FALSE it loses its final
            // character, such as the "~" that closes the record.
            records.push_back(text.Mid(start, length - start - (withLastCharacter ? 0 : 1)));
            break;
        }
    }
    return records;
}

CString CTesselUtils::GetTag(CString record)
{
    const int tag = FindAfterStart(record, u"~\\tg ");
    if (tag < 0)
        return CString();
    // The marker is five characters and the prefix two, so the result starts after the prefix:
    // "~\tg N-1A~" gives "1A". A tag with no "~" after it gives an empty string.
    const int start = tag + 7;
    const int end = record.Find(u'~', start);
    if (end < start)
        return CString();
    return record.Mid(start, end - start);
}

// Returns 0 both for a record without a tag and for a prefix that is not in the table, so callers
// can't tell the two apart.
int CTesselUtils::GetTagCategory(CString record)
{
    const int tag = FindAfterStart(record, u"~\\tg ");
    if (tag < 0)
        return 0;
    const CString prefix = record.Mid(tag + 5, 2);
    for (const TagPrefix& p : TagPrefixes)
        if (prefix == p.prefix)
            return p.category;
    return 0;
}

int CTesselUtils::GetTagLetterCode(CString record)
{
    const int tag = FindAfterStart(record, u"~\\tg ");
    if (tag < 0 || tag + 8 >= record.GetLength())
        return 0;
    // A tag shorter than its sense letter (a bracket's empty tag) has none:
    // the place would lie in the next field.
    const int end = record.Find(u'~', tag + 1);
    if (end >= 0 && end <= tag + 8)
        return 0;
    // "A" is 65 and so gives 1, "B" gives 2. Characters below "@", such as digits or "-", would
    // come out negative and are returned as 0, meaning no sense.
    const int code = record[tag + 8] - 64;
    return code < 0 ? 0 : code;
}

CString CTesselUtils::GetLexicalUnit(CString record)
{
    const int unit = FindAfterStart(record, u"~\\lu ");
    if (unit < 0)
        return CString();
    const CString rest = record.Mid(unit + 5);
    const int gloss = FindAfterStart(rest, u"~\\eg ");
    return gloss < 0 ? rest : rest.Left(gloss);
}

// Unlike GetTag, this accepts a field that runs to the end of the record without a closing "~".
CString CTesselUtils::GetGloss(CString record)
{
    const int gloss = FindAfterStart(record, u"~\\eg ");
    if (gloss < 0)
        return CString();
    const CString rest = record.Mid(gloss + 5);
    const int end = rest.Find(u'~');
    return end < 0 ? rest : rest.Left(end);
}

CString CTesselUtils::GetSurfaceWord(CString record, BOOL fromWu)
{
    // The "\wd " marker is sought without its "~", because CutRecords has removed it, and with
    // plain Find, because it may stand at index 0.
    const LPCTSTR marker = fromWu ? u"~\\wu " : u"\\wd ";
    const int at = record.Find(marker);
    if (at < 0)
        return CString();
    const int start = at + (fromWu ? 5 : 4);
    const int end = record.Find(u"~\\", start);
    if (end < start)
        return CString();
    return record.Mid(start, end - start);
}

// Checks characters only: an empty text passes, and so does one with several periods, such as
// "1.2.3".
BOOL CTesselUtils::IsNumeric(CString text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if ((text[i] < u'0' || text[i] > u'9') && text[i] != u'.')
            return FALSE;
    return TRUE;
}

// Gives a one-character label: slot 9 is "9", slot 10 is "A" and slot 35 is "Z". Any other slot
// gives an empty string.
CString CTesselUtils::FormatNounLabel(int slot)
{
    if (slot >= 1 && slot <= 9)
        return CString(static_cast<char16_t>(u'0' + slot));
    if (slot >= 10 && slot <= 35)
        return CString(static_cast<char16_t>(u'A' + slot - 10));
    return CString();
}

CString CTesselUtils::GetTargetFeatureLetters(int category, int entry, CQM1Doc* doc)
{
    const CTargetLexicon::Category* target = doc->TargetLexicon.Get(category);
    if (target && entry >= 0 && entry < target->Count && entry < target->Features.GetSize())
        return target->Features[entry];
    // With no usable entry, for example the -1 of GetLexiconEntryNumber, the result is one dash
    // per counted feature, so text appended to a label still has a place for each.
    return CString(u'-', doc->GetFeatureCount(category, TRUE, CString()));
}

CString CTesselUtils::GetTargetGloss(int category, int entry, CQM1Doc* doc)
{
    const CTargetLexicon::Category* target = doc->TargetLexicon.Get(category);
    if (!target || entry < 0 || entry >= target->Count || entry >= target->Glosses.GetSize())
        return CString();
    const CString& gloss = target->Glosses[entry];
    return gloss.Left(2) == u"  " ? gloss.Mid(2) : gloss;
}

// An entry with constituents matches only as stem, space and constituents, never by its stem
// alone. The first match wins, and the scan stops at the first entry without a slot.
int CTesselUtils::FindTargetStem(CString word, int category, CQM1Doc* doc)
{
    const CTargetLexicon::Category* target = doc->TargetLexicon.Get(category);
    if (word.IsEmpty() || !target)
        return -1;
    for (int entry = 0; entry < target->Count && target->HasSlot(entry); ++entry) {
        CString stem = CTargetLexicon::StemOf(target->Roots[entry]);
        if (!target->Constituents[entry].IsEmpty())
            stem += u" " + target->Constituents[entry];
        if (stem == word)
            return entry;
    }
    return -1;
}

CString CTesselUtils::GetVerseWords(int book, int chapter, int verse, int sourceTextType, CQM1Doc* doc)
{
    CString text;
    doc->GetSourceVerse(text, book, chapter, verse, sourceTextType, TRUE);
    if (text.IsEmpty() || sourceTextType >= 3)
        return text;
    text = text.Mid(1);
    const int list = FindAfterStart(text, u"~|");
    // Cuts off the list that begins at "~|" but keeps its "~" as the close of the last record.
    if (list >= 0)
        text = text.Left(list + 1);
    CString words;
    // Type 0 takes the word from "\wd", types 1 and 2 from "\wu". Each record adds a space even
    // when it has no such word.
    for (const CString& record : CutRecords(text))
        words += GetSurfaceWord(record, sourceTextType != 0) + u" ";
    return words;
}

CString CTesselUtils::GetVerseText(CString project, int example, CQM1Doc* doc)
{
    return doc->GetMyExample(project, example, TRUE);
}

// An empty verse needs no check here, since MarkVerseConcepts returns at once on empty text.
void CTesselUtils::MarkConceptsOfVerse(int book, int chapter, int verse, int sourceTextType, CQM1Doc* doc)
{
    CString text;
    doc->GetSourceVerse(text, book, chapter, verse, sourceTextType, FALSE);
    CTesselUtils verseTokens;
    verseTokens.MarkVerseConcepts(
        text, CReferenceUtils::FormatReference(book, chapter, verse, sourceTextType, doc), doc);
}

void CTesselUtils::MarkVerseConcepts(CString verseText, CString reference, CQM1Doc* doc)
{
    if (verseText.IsEmpty())
        return;
    const int list = FindAfterStart(verseText, u"~|");
    if (list >= 0) {
        // Each list item is a sense letter followed by a noun: "Bhouse" marks sense 66 - 64 = 2 of
        // "house" in category 1.
        for (const CString& item : CQM1Doc::SplitLabelList(verseText.Mid(list + 2)))
            if (!item.IsEmpty())
                MarkConceptUsed(item.Mid(1), 1, item[0] - 64, reference, doc);
        // The list has to go before the records are cut, or it would be read as part of the last
        // record.
        verseText = verseText.Left(list);
    }
    for (const CString& record : CutRecords(verseText.Mid(1))) {
        const int category = GetTagCategory(record);
        if (category < 1)
            continue;
        const int sense = GetTagLetterCode(record);
        if (sense >= 1)
            MarkConceptUsed(GetLexicalUnit(record), category, sense, reference, doc);
    }
}

// The token at start is not examined and end is exclusive, so passing the last result as start
// moves on to the next "{". A start of -1 scans from the first token.
int CTesselUtils::FindNextClauseStart(int start, int end, CQM1Doc* doc)
{
    const int last = end < CQM1Doc::MaxVerseTokens ? end : CQM1Doc::MaxVerseTokens;
    for (int i = start + 1 < 0 ? 0 : start + 1; i < last; ++i)
        if (doc->TranslationSourceWords[i] == u"{")
            return i;
    return -1;
}
