/*
 * Sets up and tears down the view and gives it small helpers for token arrays, numbers and slot
 * labels. The verse itself lives in the document: a token is one index into eight string arrays
 * and two integer arrays, and its entries must stay at the same index in all ten. TokenArrays
 * hands out the string arrays by number, and RemoveWordAt uses it to shift everything together.
 */
#include "views/PropositionAnalysis/UtilitiesView.h"

#include <cwctype>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

CUtilitiesView::CUtilitiesView() : CFormView(kTemplateId)
{
    // -1 means no token or no place; the zeros from the member initialisers would name token 0.
    LineStarts.fill(-1);
    LowerLineStarts.fill(-1);
    for (auto& rect : WordRects)
        rect.fill(-1);
    for (auto& rect : LowerWordRects)
        rect.fill(-1);
    LowerEntryIndexes.fill(-1);
    CQM1Doc::SizeWorkArray(LowerSourceWords, kMaxTokens, u"Memory exception for compare source word array.");
    CQM1Doc::SizeWorkArray(LowerFeatures, kMaxTokens, u"Memory exception for features array.");
    CQM1Doc::SizeWorkArray(LowerTargetWords, kMaxTokens, u"Memory exception for compare target word array.");
    CQM1Doc::SizeWorkArray(SavedSurfaceForms, kMaxTokens, u"Memory exception for saving surface forms array.");
    CQM1Doc::SizeWorkArray(SavedBriefGlosses, kMaxTokens, u"Memory exception for saving brief glosses array.");
}

CUtilitiesView::~CUtilitiesView()
{
    // A slot is null until its editor is first opened. The objects themselves are freed after this
    // body, when the members go.
    for (auto* window : {&RestructuringRuleEditor, &IdiomRuleEditor, &FeatureSettingRuleEditor,
                         &POSDisambiguationRuleEditor, &PhraseStructureRuleEditor, &m_structureSearch})
        if (*window)
            (*window)->DestroyWindow();
}

BOOL CUtilitiesView::IsPositiveNumber(const CString& text)
{
    const std::u16string_view s = text.view();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    // Any digit other than zero makes the value above 0 unless it is
    // negative; no need to build a number that could overflow.
    bool nonZero = false;
    // " +05" gives TRUE, "12ab" too, since reading stops at the "a"; "-3", "0" and "" give FALSE.
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i)
        nonZero = nonZero || s[i] != u'0';
    return nonZero && !negative;
}

CStringArray* CUtilitiesView::TokenArrays(int which)
{
    CQM1Doc& d = *Document;
    CStringArray* arrays[] = {&d.TranslationSourceWords,   &d.TranslationFeatures,  &d.TranslationAnalysis,
                              &d.TranslationHistory,       &d.TranslationSurfaceForms, &d.TranslationBriefGlosses,
                              &d.TranslationTargetWords,   &d.TranslationTargetGlosses};
    // The null after the last array ends RemoveWordAt's loop; another array needs the bound of 8
    // raised as well.
    return which >= 0 && which < 8 ? arrays[which] : nullptr;
}

void CUtilitiesView::RemoveWordAt(int index, int count)
{
    if (!Document || index < 0)
        return;
    count = std::min(count, kMaxTokens);
    if (index >= count)
        return;
    // Every per-token entry moves with its token: a target word left behind
    // would belong to the next word, and the last place would keep a copy of
    // the token before it.
    for (int a = 0; CStringArray* array = TokenArrays(a); ++a) {
        // An array may hold fewer places than the verse has tokens, so each is shifted only within
        // its own size.
        const int size = std::min<int>(count, static_cast<int>(array->GetSize()));
        // With index 1 and count 4, A B C D becomes A C D D, and the line after the loop empties
        // the last place.
        for (int i = index; i + 1 < size; ++i)
            array->SetAt(i, array->GetAt(i + 1));
        if (size > index)
            array->SetAt(size - 1, CString());
    }
    for (int i = index; i + 1 < count; ++i) {
        Document->TranslationEntryIndexes[i] = Document->TranslationEntryIndexes[i + 1];
        Document->TraceWordColors[i] = Document->TraceWordColors[i + 1];
    }
    // The checks above ensure 0 <= index < count, so count - 1 is a valid place.
    Document->TranslationEntryIndexes[count - 1] = -1;
    Document->TraceWordColors[count - 1] = 0;
}

int CUtilitiesView::CountMatches(const CString& text, int limit)
{
    int matches = 0;
    // Only where a pair begins counts: in "a\r\nb\r\n" with limit 4 the pairs begin at 1 and 4,
    // giving 1.
    for (int p = text.Find(u"\r\n"); p >= 0 && p < limit; p = text.Find(u"\r\n", p + 2))
        ++matches;
    return matches;
}

CString CUtilitiesView::ThingSlotLabel(int slot)
{
    if (slot >= 1 && slot <= 9)
        return CString(static_cast<char16_t>(u'0' + slot));
    // Slot 10 gives "A" and slot 35 "Z".
    if (slot >= 10 && slot <= kThingSlots)
        return CString(static_cast<char16_t>(u'A' + slot - 10));
    return CString();
}

int CUtilitiesView::ThingSlotIndex(const CString& label)
{
    if (label.GetLength() != 1)
        return -1;
    const char16_t c = label[0];
    if (c >= u'1' && c <= u'9')
        return c - u'0';
    // Capitals only: "B" gives 11, while "b" falls through to -1, as does "0".
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    return -1;
}
