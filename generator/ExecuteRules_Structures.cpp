// Structure strings and feature specifications: the one comparison of a
// grouped feature specification with a verse's feature letters, and the
// presence marks of input elements.
#include "generator/ExecuteRules.h"

void CExecuteRules::SplitFeatureGroups(const CString& text, CString& word, CString& phrase, CString& clause)
{
    const int first = text.Find(u'^');
    if (first < 0) {
        word.Empty();
        phrase.Empty();
        clause = text;
        return;
    }
    word = text.Left(first);
    const int second = text.Find(u'^', first + 1);
    if (second < 0) {
        // One "^": the phrase group is empty and the clause group takes the rest.
        phrase.Empty();
        clause = text.Mid(first + 1);
        return;
    }
    phrase = text.Mid(first + 1, second - first - 1);
    clause = text.Mid(second + 1);
}

int CExecuteRules::ReadPhraseCode(const CString& text)
{
    int code = 0;
    for (int i = 0; i < 3 && i < text.GetLength(); ++i) {
        const char16_t ch = text[i];
        if (ch < u'0' || ch > u'9')
            break;
        code = code * 10 + (ch - u'0');
    }
    return code;
}

BOOL CExecuteRules::WalkFeaturePositions(const CString& spec, const CString& letters, BOOL clauseGroup,
                                         FeatureWalkFailure* failure)
{
    const int length = spec.GetLength();
    int position = 1;
    bool open = true;
    bool positive = true;
    bool boundHere = false;
    auto verseLetter = [&]() -> char16_t { return position <= letters.GetLength() ? letters[position - 1] : 0; };
    auto fail = [&](bool negated, char16_t letter) {
        if (failure) {
            failure->Position = position;
            failure->VerseLetter = letter;
            failure->Negated = negated;
        }
        return FALSE;
    };
    int i = 0;
    while (i < length) {
        char16_t ch = spec[i++];
        bool negated = false;
        if (ch == u'!') {
            // A "!" at the very end negates nothing.
            if (i >= length)
                break;
            ch = spec[i++];
            negated = true;
            positive = false;
        }
        if (ch == u',') {
            if (!open && positive) {
                // Only the call that bound the agreement value may release it.
                if (boundHere)
                    AgreementValue.Empty();
                return fail(false, verseLetter());
            }
            ++position;
            open = true;
            positive = true;
            continue;
        }
        if (clauseGroup && (ch == u'@' || (negated && ch == u'!')))
            continue;
        open = false;
        const char16_t letter = verseLetter();
        if (ch == u'?') {
            if (AgreementValue.IsEmpty() && letter != 0) {
                AgreementValue = CString(letter);
                boundHere = true;
            }
            ch = AgreementValue.IsEmpty() ? 0 : AgreementValue[0];
        }
        if (ch != letter)
            continue;
        if (negated)
            return fail(true, letter);
        // Satisfied: the rest of the position is not read.
        open = true;
        const int comma = spec.Find(u',', i);
        i = comma < 0 ? length : comma;
    }
    return TRUE;
}

int CExecuteRules::FeaturesMatch(int category, CString actualFeatures, CString specification)
{
    CString aw, ap, ac, sw, sp, sc;
    SplitFeatureGroups(actualFeatures, aw, ap, ac);
    SplitFeatureGroups(specification, sw, sp, sc);

    // Source-text list: "clause spec" + one character + "^" + list + one character.
    const int caret = sc.Find(u'^');
    if (caret >= 0 && category > 0) {
        CString list = sc.Mid(caret + 1);
        list = list.Left(list.GetLength() - 1);
        sc = sc.Left(caret > 0 ? caret - 1 : 0);
        bool lastPositive = false;
        int i = 0;
        for (;;) {
            if (i >= list.GetLength()) {
                if (lastPositive)
                    return 0;
                break;
            }
            char16_t ch = list[i++];
            if (ch == u'!') {
                ch = i < list.GetLength() ? list[i++] : 0;
                lastPositive = false;
            } else {
                lastPositive = true;
            }
            const int value = ch >= u'0' && ch <= u'9' ? ch - u'0' : 0;
            if (value == VerseSourceTextType) {
                if (lastPositive)
                    break;
                return 0;
            }
        }
    }

    if ((category == 5 || category == 6) && sp.Left(1) == u"1") {
        int wanted = ReadPhraseCode(sp);
        const int actual = ReadPhraseCode(ap);
        sp = sp.Mid(3);
        ap = ap.Mid(3);
        if (actual == 0 && wanted == 100)
            wanted = 0;
        if (wanted != actual)
            return 0;
    } else if (ap.Left(1) == u"1") {
        ap = ap.Mid(3);
    }

    if (!WalkFeaturePositions(sw, aw, FALSE, nullptr) || !WalkFeaturePositions(sp, ap, FALSE, nullptr) ||
        !WalkFeaturePositions(sc, ac, TRUE, nullptr))
        return 0;
    return 1;
}

int CExecuteRules::GetElementMark(int element)
{
    if (element < 0 || element >= StructureCapacity || element >= InputFeatures.GetSize())
        return 0;
    const int mark = WorkInts[element];
    const int category = CategoryFromFeaturePrefix(InputFeatures[element]);
    const CString& text = InputSourceWords[element];
    if (category >= 1 && category <= 8 && text.GetLength() > 1 && text != u"0----" && mark == 1)
        return 0;
    return mark;
}
