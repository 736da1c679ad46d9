// Source-word lookups (concept rows, translations, brief glosses, marks) and
// the scans for clause and phrase boundaries over the loaded tokens.
#include "docshared/TesselUtils.h"

#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "shared/TextParts.h"

namespace {

// The word the lookups' messages use for a category.
LPCTSTR CategoryWord(int category)
{
    static const LPCTSTR words[] = {u"noun",        u"verb",    u"adjective", u"adverb",
                                    u"adposition",  u"conjunction", u"pronoun", u"particle"};
    return category >= 1 && category <= 8 ? words[category - 1] : u"";
}

// Guards the arrays indexed by category. Tags can also yield 0 or numbers from 100 up, which have
// no concept rows.
BOOL IsWordCategory(int category)
{
    return category >= 1 && category <= 8;
}

// The end of the scans: never past the loaded tokens' capacity.
int ScanEnd(int end)
{
    return end < CQM1Doc::MaxVerseTokens ? end : CQM1Doc::MaxVerseTokens;
}

}  // namespace

// Finds the first row that carries the name exactly. Callers treat the senses of a concept as
// consecutive rows from there and add sense - 1: with the name first at row 12, sense 3 is row 14.
int CTesselUtils::FindConceptRow(const CString& name, int category, CQM1Doc* doc)
{
    if (!IsWordCategory(category))
        return -1;
    const CStringArray& names = doc->SourceConceptNames[category];
    // The smaller of the two sizes bounds the scan, so a count larger than the loaded names can't
    // lead past the array.
    const int count = doc->GetSourceConceptCount(category) < names.GetSize() ? doc->GetSourceConceptCount(category)
                                                                                : names.GetSize();
    for (int row = 0; row < count; ++row)
        if (names[row] == name)
            return row;
    return -1;
}

BOOL CTesselUtils::IsActivated(int category, int row, CQM1Doc* doc, TCHAR wanted)
{
    // The status field holds one character per audience, audience 1 at index 0. The row is a
    // storage index and must be converted, because the field is read by visible index. An audience
    // outside the text counts as not activated.
    const CString status = doc->GetMappingField(category, doc->ToVisibleConceptIndex(category, row), 1);
    const int digit = doc->CurrentAudience - 1;
    return digit >= 0 && digit < status.GetLength() && status[digit] == wanted;
}

// Takes the first number of a comma-separated mapping and makes it zero-based: "5,9" gives 4. A
// result other than -1 is below the category's Count and has a slot, so callers may use the target
// category without a null check.
int CTesselUtils::FirstTargetPosition(CQM1Doc* doc, int category, int row)
{
    if (row < 0 || row >= doc->GetSourceConceptCount(category) || row >= doc->SourceConceptMappings[category].GetSize())
        return -1;
    CString mappings = doc->SourceConceptMappings[category][row];
    if (mappings.IsEmpty())
        return -1;
    const int comma = mappings.Find(u',');
    if (comma > 0)
        mappings = mappings.Left(comma);
    const int position = LeadingNumber(mappings) - 1;
    const CTargetLexicon::Category* target = doc->TargetLexicon.Get(category);
    if (position < 0 || !target || position >= target->Count || !target->HasSlot(position))
        return -1;
    return position;
}

void CTesselUtils::ReportMissingWord(int category, const CString& word, const CString* reference)
{
    CString text;
    if (reference)
        text.Format(u"Couldn't find %s in the %s array. The reference is: %s.", (LPCTSTR)word,
                    CategoryWord(category), (LPCTSTR)*reference);
    else
        text.Format(u"Couldn't find %s in the %s array.", (LPCTSTR)word, CategoryWord(category));
    // The whole message is compared, so the same word is shown again when its reference differs,
    // but not when the text is identical.
    for (const CString& said : m_reportedMissing)
        if (said == text)
            return;
    m_reportedMissing.push_back(text);
    AfxMessageBox(text, MB_OK);
}

// Splits a word of the form stem, slash, sense letter, complex concept. For "stem/Bcomplex" with
// "complex" first at row 20, row 21 is tested for activation; if it is active, word becomes
// "complex", offset becomes 1 and 20 is returned. Otherwise word becomes "stem" and offset keeps
// the caller's value. The caller must add offset to the returned row.
int CTesselUtils::FindActivatedRow(CString& word, int category, int& offset, CQM1Doc* doc)
{
    const int slash = word.Find(u'/');
    if (category >= 1 && category <= 4 && slash >= 0) {
        const CString stem = word.Left(slash);
        const TCHAR letter = slash + 1 < word.GetLength() ? word[slash + 1] : u'A';
        const CString complex = word.Mid(slash + 2);
        const int row = FindConceptRow(complex, category, doc);
        // A complex concept that is absent or not activated leaves the plain
        // stem with the token's own sense.
        word = stem;
        if (row >= 0 && IsActivated(category, row + (letter - u'A'), doc)) {
            word = complex;
            offset = letter - u'A';
        }
    }
    return FindConceptRow(word, category, doc);
}

// Follows an activated complex concept, so the gloss may belong to it rather than to the stem.
// Only a missing name is reported; a sense row outside the arrays silently gives an empty string.
CString CTesselUtils::GetSourceWordBriefGloss(CString word, int category, int sense, CQM1Doc* doc)
{
    if (!IsWordCategory(category))
        return CString();
    int offset = sense - 1;
    const int row = FindActivatedRow(word, category, offset, doc);
    if (row < 0) {
        ReportMissingWord(category, word, nullptr);
        return CString();
    }
    const int senseRow = row + offset;
    if (senseRow < 0 || senseRow >= doc->GetSourceConceptCount(category) ||
        senseRow >= doc->SourceConceptBriefGlosses[category].GetSize())
        return CString();
    return doc->SourceConceptBriefGlosses[category][senseRow];
}

CString CTesselUtils::GetSourceWordTargetText(CString word, int category, int sense, CQM1Doc* doc)
{
    if (sense < 1 || (category >= 101 && category <= 105))
        return CString();
    if (!IsWordCategory(category))
        return u"???";
    // Always uses the plain stem, even where GetSourceWordBriefGloss would choose the complex
    // concept.
    if (category <= 4 && word.Find(u'/') >= 0)
        word = word.Left(word.Find(u'/'));
    const int row = FindConceptRow(word, category, doc);
    if (row < 0) {
        ReportMissingWord(category, word, nullptr);
        return u"???";
    }
    const int position = FirstTargetPosition(doc, category, row + sense - 1);
    if (position < 0)
        return u"???";
    return MappedEntryText(category, position, doc);
}

// Builds the same stem-and-constituents text that FindTargetStem compares with. A null doc or an
// entry out of range gives an empty string.
CString CTesselUtils::MappedEntryText(int category, int entry, CQM1Doc* doc)
{
    const CTargetLexicon::Category* target = doc ? doc->TargetLexicon.Get(category) : nullptr;
    if (!target || entry < 0 || entry >= target->Roots.GetSize())
        return CString();
    CString text = CTargetLexicon::StemOf(target->Roots[entry]);
    if (entry < target->Constituents.GetSize() && !target->Constituents[entry].IsEmpty())
        text += u" " + target->Constituents[entry];
    return text;
}

CString CTesselUtils::GetSourceWordTargetFeatures(CString word, int category, int sense, CQM1Doc* doc)
{
    if (sense < 1 || (category >= 101 && category <= 105))
        return CString();
    const CString none(u'-', doc->GetFeatureCount(category, TRUE, CString()));
    if (!IsWordCategory(category))
        return none;
    const int row = FindConceptRow(word, category, doc);
    if (row < 0) {
        ReportMissingWord(category, word, nullptr);
        return none;
    }
    const int position = FirstTargetPosition(doc, category, row + sense - 1);
    // A position that is not negative has passed the null and range checks in FirstTargetPosition,
    // so Get can be dereferenced here.
    return position < 0 ? none : doc->TargetLexicon.Get(category)->Features[position];
}

// Returns a zero-based entry, or -1 without any message, so it can be called for words that may
// have no mapping. A slash in the word is not split; the name must already be resolved.
int CTesselUtils::GetLexiconEntryNumber(CString word, int category, int sense, CQM1Doc* doc)
{
    if (sense < 1 || !IsWordCategory(category))
        return -1;
    const int row = FindConceptRow(word, category, doc);
    return row < 0 ? -1 : FirstTargetPosition(doc, category, row + sense - 1);
}

// Unlike the gloss lookup, this passes the reference on, so a missing word is reported once for
// each verse it is met in.
void CTesselUtils::MarkConceptUsed(CString word, int category, int sense, CString reference, CQM1Doc* doc)
{
    if (!IsWordCategory(category))
        return;
    int offset = sense - 1;
    const int row = FindActivatedRow(word, category, offset, doc);
    if (row < 0) {
        ReportMissingWord(category, word, &reference);
        return;
    }
    if (row + offset >= 0 && row + offset < doc->GetSourceConceptCount(category))
        doc->SetOccurrenceMark(category, row + offset, 1);
}

int CTesselUtils::FindSenseCodedConceptRow(int category, CString senseCoded, CQM1Doc* doc)
{
    if (senseCoded.IsEmpty() || !IsWordCategory(category))
        return -1;
    const int row = FindConceptRow(senseCoded.Mid(1), category, doc);
    if (row < 0)
        return -1;
    // The first character is the sense: "Cname" with "name" first at row 7 gives 7 + 2 = 9.
    const int senseRow = row + (senseCoded[0] - u'A');
    return senseRow >= 0 && senseRow < doc->GetSourceConceptCount(category) ? senseRow : -1;
}

// Scans backwards, including position itself, and takes the nearest "{". It does not count "}", so
// after a closed clause it returns that clause's start.
int CTesselUtils::FindClauseStart(int position, CQM1Doc* doc)
{
    for (int i = position < CQM1Doc::MaxVerseTokens ? position : CQM1Doc::MaxVerseTokens - 1; i >= 0; --i)
        if (doc->TranslationSourceWords[i] == u"{")
            return i;
    return -1;
}

// Takes the first "}" after start without counting any nesting.
int CTesselUtils::FindClauseEnd(int start, int end, CQM1Doc* doc)
{
    for (int i = start + 1 < 0 ? 0 : start + 1; i < ScanEnd(end); ++i)
        if (doc->TranslationSourceWords[i] == u"}")
            return i;
    return -1;
}

int CTesselUtils::FindEnclosingClauseEnd(int start, int end, CQM1Doc* doc)
{
    // Depth is relative to start, whose own token is not counted. After start, "[ x ] ]" runs
    // through 1, 0 and -1, so the second "]" is the one returned. A "}" ends the search at any
    // depth.
    int depth = 0;
    for (int i = start + 1 < 0 ? 0 : start + 1; i < ScanEnd(end); ++i) {
        const CString& word = doc->TranslationSourceWords[i];
        if (word == u"[")
            ++depth;
        else if (word == u"]")
            --depth;
        if (word == u"}" || (word == u"]" && depth == -1))
            return i;
    }
    return -1;
}

int CTesselUtils::FindEnclosingPhraseEnd(int start, int end, CQM1Doc* doc)
{
    int clauseDepth = 0;
    int phraseDepth = 0;
    for (int i = start + 1 < 0 ? 0 : start + 1; i < ScanEnd(end); ++i) {
        const CString& word = doc->TranslationSourceWords[i];
        if (word == u"[")
            ++clauseDepth;
        else if (word == u"]")
            --clauseDepth;
        else if (word == u"(")
            ++phraseDepth;
        else if (word == u")")
            --phraseDepth;
        // The ")" must close more than was opened since start and lie outside any "[ ]" opened
        // since. In "( a ) [ ( b ) ] )" only the last one does, so a start on or inside a phrase
        // finds that phrase's own end.
        if (word == u")" && phraseDepth == -1 && clauseDepth == 0)
            return i;
    }
    return -1;
}
