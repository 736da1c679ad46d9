// Affix attachment and affix and stem changes on marked word forms:
// morphemes joined by "+", each attached morpheme followed by "[tag]".
#include "generator/ExecuteRules.h"

#include <string_view>

namespace {

// The stem's first word and the rest from the first blank outside brackets
// (a blank at position 0 does not split).
void SplitFirstWord(const CString& stem, CString& first, CString& remainder)
{
    BOOL inTag = FALSE;
    for (int i = 0; i < stem.GetLength(); ++i) {
        const char16_t ch = stem[i];
        if (ch == u'[')
            inTag = TRUE;
        else if (ch == u']')
            inTag = FALSE;
        else if (ch == u' ' && !inTag && i > 0) {
            first = stem.Left(i);
            remainder = stem.Mid(i);
            return;
        }
    }
    first = stem;
    remainder.Empty();
}

// A reduplicated prefix or suffix ("*" and a code, maybe a " (note)"),
// copied from the plain text.
CString ReduplicatedAffix(const CString& morpheme, const CString& copy, BOOL prefix)
{
    CString code = morpheme.Mid(1);
    CString note;
    const int notePos = code.Find(u" (");
    if (notePos >= 0) {
        note = code.Mid(notePos);
        code = code.Left(notePos);
    }
    const CString lead = code.Left(2);
    if (lead == u"10")
        return copy + note;
    if (lead == u"11")
        return prefix ? copy + note + u"-" : u"-" + copy + note;
    if (lead == u"12")
        return prefix ? copy + note + u" " : u" " + copy + note;
    const int n = _wtoi(code);
    if (n >= 1 && n <= 9)
        return (prefix ? copy.Left(n) : copy.Right(n)) + note;
    return CString();
}

// A reduplicated infix: the code's two digits choose a part of the plain
// stem before or after the place holder.
CString ReduplicatedInfix(const CString& morpheme, const CString& plainStem, const CString& placeHolder)
{
    CString before, after;
    const int at = placeHolder.IsEmpty() ? -1 : plainStem.Find(placeHolder);
    if (at >= 0) {
        before = plainStem.Left(at);
        after = plainStem.Mid(at + 1);
    }
    const int n = _wtoi(morpheme.Mid(1, 2));
    if (n == 10)
        return before;
    if (n >= 11 && n <= 19)
        return after.Left(n - 10);
    if (n == 20)
        return after;
    if (n >= 1 && n <= 9)
        return before.Right(n);
    return CString();
}

CString WithLeadingJoint(const CString& text)
{
    if (text.IsEmpty() || text[0] == u'+')
        return text;
    return u"+" + text;
}

// The infix at a counted position: n > 0 from the left, n < 0 from the
// right; tags and joints are not counted.
CString InfixAtCount(const CString& word, const CString& remainder, int n, const CString& marked)
{
    const int length = word.GetLength();
    if (n > 0) {
        int i = 0;
        int counted = 0;
        BOOL inTag = FALSE;
        while (i < length && counted < n) {
            const char16_t ch = word[i];
            if (ch == u'[')
                inTag = TRUE;
            else if (ch == u']')
                inTag = FALSE;
            else if (!inTag && ch != u'+')
                ++counted;
            ++i;
        }
        if (i >= length)
            return word + u"+" + marked + remainder;
        if (word[i] == u'[') {
            const int close = word.Find(u']', i);
            i = close < 0 ? length : close + 1;
        }
        return word.Left(i) + u"+" + marked + WithLeadingJoint(word.Mid(i)) + remainder;
    }
    int j = length;
    int counted = 0;
    BOOL inTag = FALSE;
    while (j > 0 && counted < -n) {
        const char16_t ch = word[j - 1];
        if (ch == u']')
            inTag = TRUE;
        else if (ch == u'[')
            inTag = FALSE;
        else if (!inTag && ch != u'+')
            ++counted;
        --j;
    }
    if (j <= 0)
        return marked + u"+" + word + remainder;
    if (word[j - 1] == u'+')
        --j;
    return word.Left(j) + u"+" + marked + WithLeadingJoint(word.Mid(j)) + remainder;
}

// The infix at every occurrence of a text place holder outside tags, in one
// pass over the stem: a morpheme or tag that holds the place holder itself
// is never searched again.
CString InfixAtText(const CString& stem, const CString& placeHolder, const CString& marked)
{
    CString result;
    BOOL inTag = FALSE;
    const int length = stem.GetLength();
    const int size = placeHolder.GetLength();
    for (int i = 0; i < length;) {
        const char16_t ch = stem[i];
        if (!inTag && stem.Mid(i, size) == placeHolder) {
            result += u"+" + marked + u"+";
            i += size;
            continue;
        }
        if (ch == u'[')
            inTag = TRUE;
        else if (ch == u']')
            inTag = FALSE;
        result += ch;
        ++i;
    }
    while (result.Left(1) == u"+")
        result = result.Mid(1);
    while (result.Right(1) == u"+")
        result = result.Left(result.GetLength() - 1);
    while (result.Find(u"++") >= 0)
        result.Replace(u"++", u"+");
    return result;
}

struct AddWordTable {
    const char16_t* Name;
    int Category;
    const char16_t* TagStart;
    const char16_t* LabelPrefix;
};

constexpr AddWordTable AddWordTables[] = {
    {u"Nouns", 1, u"N-100", u"N-"},       {u"Verbs", 2, u"V-10", u"V-"},
    {u"Adjectives", 3, u"Adj-10", u"A-"}, {u"Adverbs", 4, u"Adv-10", u"a-"},
    {u"Adpositions", 5, u"Adp-10", u"P-"}, {u"Conjunctions", 6, u"Con-10", u"C-"},
    {u"Pronouns", 7, u"Phr-100", u"p-"},  {u"Particles", 8, u"Par-10", u"r-"},
};

}  // namespace

CString CExecuteRules::AttachAffix(const CString& stem, int ruleKind, int modification, const CString& ruleMorpheme,
                                   const CString& tag, const CString& placeHolder)
{
    if (ruleKind != 0 && ruleKind != 3)
        return CString();
    if (stem.IsEmpty() && modification != 3 && modification != 4)
        return CString();
    const BOOL reduplicated = IsReduplicatedMorpheme(ruleMorpheme);
    // The rule's morpheme is read where it stands unless it is copied from
    // the stem: the rule is applied at every word of its category.
    CString copied;
    const CString& morpheme = reduplicated ? copied : ruleMorpheme;
    CString word, remainder;
    switch (modification) {
    case 0:  // Prefix
        if (reduplicated)
            copied = ReduplicatedAffix(ruleMorpheme, StripMorphemeMarks(stem), TRUE);
        if (morpheme.IsEmpty())
            return stem;
        if (tag.IsEmpty())
            return morpheme + stem;
        return morpheme + u"[" + tag + u"]+" + stem;
    case 1:  // Suffix
        SplitFirstWord(stem, word, remainder);
        if (reduplicated)
            copied = ReduplicatedAffix(ruleMorpheme, StripMorphemeMarks(word), FALSE);
        if (morpheme.IsEmpty())
            return word + remainder;
        if (tag.IsEmpty())
            return word + u"+" + morpheme + remainder;
        return word + u"+" + morpheme + u"[" + tag + u"]" + remainder;
    case 2: {  // Infix
        if (reduplicated)
            copied = ReduplicatedInfix(ruleMorpheme, StripMorphemeMarks(stem), placeHolder);
        SplitFirstWord(stem, word, remainder);
        if (morpheme.IsEmpty() || tag.IsEmpty() || placeHolder.IsEmpty())
            return word + remainder;
        const CString marked = morpheme + u"[" + tag + u"]";
        const int n = _wtoi(placeHolder);
        if (n != 0)
            return InfixAtCount(word, remainder, n, marked);
        if (StripMorphemeMarks(word).Find(placeHolder) < 0)
            return word + remainder;
        return InfixAtText(word + remainder, placeHolder, marked);
    }
    case 3:  // New Translation
        return ruleMorpheme;
    case 4: {  // Add Word
        CString added = ruleMorpheme;
        CString label = tag;
        const int caret = label.Find(u'^');
        if (caret >= 0) {
            const CString table = label.Left(caret);
            const CString features = label.Mid(caret + 1);
            const AddWordTable* found = nullptr;
            for (const AddWordTable& t : AddWordTables)
                if (table == t.Name)
                    found = &t;
            CString built = found ? found->TagStart : u"?-";
            for (int i = 0; i < features.GetLength();) {
                if (features[i] == u',') {
                    built += u".";
                    ++i;
                } else {
                    built += features[i];
                    i += 2;  // the value letter and its separator
                }
            }
            const int note = added.Find(u" (");
            if (note >= 0)
                added = added.Left(note);
            const int index = found ? FindTargetEntryByID(found->Category, added) : -1;
            if (index >= 0) {
                added = GetWordTargetPart(found->Category, index);
                built += GetFeatureValueByCategory2(found->LabelPrefix, index);
            } else {
                added.Empty();
            }
            label = built;
        }
        return stem + u"$" + added + u"[" + label + u"]";
    }
    case 5: {  // Circumfix
        SplitFirstWord(stem, word, remainder);
        int cut = ruleMorpheme.Find(u'+');
        if (cut < 0)
            cut = ruleMorpheme.Find(u'-');
        const CString front = cut < 0 ? CString() : ruleMorpheme.Left(cut);
        const CString back = cut < 0 ? ruleMorpheme : ruleMorpheme.Mid(cut + 1);
        return front + u"[" + tag + u"]+" + word + u"+" + back + u"[" + tag + u"]" + remainder;
    }
    default:
        return CString();
    }
}

namespace {

// Where the first word of a stem ends, as SplitFirstWord cuts it: at its
// first blank outside a tag, past the first letter.
std::size_t FirstWordEnd(std::u16string_view stem)
{
    bool inTag = false;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        const char16_t ch = stem[i];
        if (ch == u'[')
            inTag = true;
        else if (ch == u']')
            inTag = false;
        else if (ch == u' ' && !inTag && i > 0)
            return i;
    }
    return stem.size();
}

}  // namespace

void CExecuteRules::AttachAffix(CString& into, const CString& stem, int ruleKind, int modification,
                                const CString& ruleMorpheme, const CString& tag, const CString& placeHolder)
{
    // A prefix or a suffix the rule gives is joined once, in place; every
    // other kind is formed as above.
    const bool joined = (ruleKind == 0 || ruleKind == 3) && (modification == 0 || modification == 1) &&
                        !stem.IsEmpty() && !IsReduplicatedMorpheme(ruleMorpheme) && &into != &stem &&
                        &into != &ruleMorpheme && &into != &tag;
    if (!joined) {
        // A New Translation is the rule's morpheme, copied into the buffer
        // the word already has.
        if ((ruleKind == 0 || ruleKind == 3) && modification == 3 && &into != &ruleMorpheme) {
            into = ruleMorpheme;
            return;
        }
        into = AttachAffix(stem, ruleKind, modification, ruleMorpheme, tag, placeHolder);
        return;
    }
    const std::u16string_view base = stem.view();
    const std::u16string_view morpheme = ruleMorpheme.view();
    const std::u16string_view label = tag.view();
    std::u16string& out = into.str();
    out.clear();
    if (morpheme.empty()) {
        out.append(base);
        return;
    }
    out.reserve(base.size() + morpheme.size() + label.size() + 3);
    if (modification == 0) {
        out.append(morpheme);
        if (!label.empty()) {
            out += u'[';
            out.append(label);
            out.append(u"]+");
        }
        out.append(base);
        return;
    }
    const std::size_t cut = FirstWordEnd(base);
    out.append(base.substr(0, cut));
    out += u'+';
    out.append(morpheme);
    if (!label.empty()) {
        out += u'[';
        out.append(label);
        out += u']';
    }
    out.append(base.substr(cut));
}

namespace {

// The characters to insert or the count of an affix-out text: between its
// first and second "^" when it begins with one.
CString AffixOutValue(const CString& affixOut)
{
    if (affixOut.Left(1) != u"^")
        return affixOut;
    const int next = affixOut.Find(u'^', 1);
    return next < 0 ? affixOut.Mid(1) : affixOut.Mid(1, next - 1);
}

}  // namespace

CString CExecuteRules::ApplyAffixAndStemChange(CString word, int morphemeType, int affixChangeKind, CString tag,
                                               CString affixIn, CString affixOut, CString stemIn, CString stemOut)
{
    const CString marked = u"#" + word + u"#";
    const CString tagText = u"[" + tag + u"]";
    const int tagAt = marked.Find(tagText);
    if (tagAt < 0)
        return word;

    const BOOL prefixSide = morphemeType == 0 || morphemeType == 1 || morphemeType == 4;
    const BOOL suffixType = !prefixSide && morphemeType != 2;  // 3, 5 and any other
    // Alignments (TRUE from the beginning) of the affix and the stem parts.
    BOOL affixPhoneticFromStart = TRUE, affixAlphabeticFromStart = TRUE;
    BOOL stemPhoneticFromStart = FALSE, stemAlphabeticFromStart = FALSE;
    CString affix, stem;
    if (morphemeType == 0 || morphemeType == 4) {
        const int open = marked.Find(u'[');
        affix = marked.Left(open);
        const int joint = marked.Find(u'+');
        stem = joint < 0 ? CString() : marked.Mid(joint + 1);
        affixPhoneticFromStart = affixAlphabeticFromStart = FALSE;
        stemPhoneticFromStart = stemAlphabeticFromStart = TRUE;
    } else if (morphemeType == 1) {
        affix = marked.Left(tagAt);
        int after = tagAt + tagText.GetLength();
        if (marked.Mid(after, 1) == u"+")
            ++after;
        stem = marked.Mid(after);
        affixPhoneticFromStart = FALSE;
        stemPhoneticFromStart = TRUE;
    } else if (morphemeType == 2) {
        const int joint = marked.Find(u'+');
        affix = joint < 0 ? marked : marked.Mid(joint + 1);
        stem = joint < 0 ? CString() : marked.Left(joint);
    } else {
        // The affix is the morpheme before its own tag; what follows the tag
        // is not part of the result.
        const CString head = marked.Left(tagAt);
        const int joint = head.ReverseFind(u'+');
        affix = head.Mid(joint + 1);
        stem = joint < 0 ? CString() : head.Left(joint);
    }

    // The affix.
    const CString value = AffixOutValue(affixOut);
    if (affixChangeKind == 4) {
        const int n = _wtoi(value) + 1;
        affix = prefixSide ? affix + affix.Right(n) : affix.Left(n) + affix;
    } else if (affixChangeKind == 3) {
        affix = prefixSide ? affix + value : value + affix;
    } else if (affixOut.Right(1) == u"^") {
        affix = ApplyMorphophonemicChanges(affixPhoneticFromStart, affix, affixOut);
    } else if (affixChangeKind == 2) {
        affix = ApplyCharacterPattern(affixAlphabeticFromStart, affix, affixOut);
    } else if (affixChangeKind == 1) {
        const int k = affixIn.GetLength();
        if (prefixSide)
            affix = affix.Left(affix.GetLength() - k) +
                    ApplyCharacterPattern(affixAlphabeticFromStart, affix.Right(k), affixOut);
        else
            affix = ApplyCharacterPattern(affixAlphabeticFromStart, affix.Left(k), affixOut) + affix.Mid(k);
    }

    // The stem.
    if (!stemIn.IsEmpty()) {
        if (stemIn == u"*") {
            const int n = _wtoi(stemOut.Right(1)) + 1;
            stem = prefixSide ? stem.Left(n) + stem : stem + stem.Right(n);
        } else if (stemIn.Right(1) == u"^") {
            if (stemIn != stemOut) {
                if (suffixType) {
                    // Cells turned end for end and applied from the end:
                    // the cells in order on the reversed stem.
                    stem.MakeReverse();
                    stem = ApplyMorphophonemicChanges(TRUE, stem, stemOut);
                    stem.MakeReverse();
                } else {
                    stem = ApplyMorphophonemicChanges(stemPhoneticFromStart, stem, stemOut);
                }
            }
        } else {
            const int k = stemIn.GetLength();
            if (prefixSide) {
                stem = ApplyCharacterPattern(stemAlphabeticFromStart, stem.Left(k), stemOut) + stem.Mid(k);
            } else {
                CString tail;
                if (suffixType && stem.Right(1) == u"]") {
                    const int open = stem.ReverseFind(u'[');
                    if (open >= 0) {
                        tail = stem.Mid(open);
                        stem = stem.Left(open);
                    }
                }
                stem = stem.Left(stem.GetLength() - k) +
                       ApplyCharacterPattern(stemAlphabeticFromStart, stem.Right(k), stemOut) + tail;
            }
        }
    }

    CString result;
    if (prefixSide)
        result = affix + tagText + u"+" + stem;
    else if (morphemeType == 2)
        result = stem + u"+" + affix;
    else
        result = stem + u"+" + affix + tagText;
    if (result.Left(1) == u"#")
        result = result.Mid(1);
    if (result.Right(1) == u"#")
        result = result.Left(result.GetLength() - 1);
    return result;
}
