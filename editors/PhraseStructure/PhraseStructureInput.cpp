#include "editors/PhraseStructure/PhraseStructureInput.h"

namespace {

CString PhraseTag(int phraseType)
{
    switch (phraseType) {
    case 101: return u"n-";
    case 102: return u"v-";
    case 103: return u"j-";
    case 104: return u"d-";
    default: return CString();
    }
}

}  // namespace

void PhraseStructureInput::Reset(int phraseType)
{
    Elements.clear();
    FromStructure = FALSE;
    if (phraseType == 107) {
        Elements.push_back({u"|", CString(), CString()});
        return;
    }
    Elements.push_back({u"{", u"c-", CString()});
    if (phraseType >= 101 && phraseType <= 104) {
        Elements.push_back({u"(", PhraseTag(phraseType), CString()});
        Elements.push_back({u")", CString(), CString()});
    }
    Elements.push_back({u"}", CString(), CString()});
}

BOOL PhraseStructureInput::Load(int phraseType, const CString& text, const CString& rulesFeatures)
{
    Reset(phraseType);
    if (text.IsEmpty()) {
        if (phraseType == 107)
            return TRUE;
        CString rest = rulesFeatures;
        const int first = rest.Find(u'^');
        rest = first < 0 ? CString() : rest.Mid(first + 1);
        CString phrase, clause = rest;
        if (phraseType < 105) {
            const int second = rest.Find(u'^');
            phrase = second < 0 ? rest : rest.Left(second);
            clause = second < 0 ? CString() : rest.Mid(second + 1);
            Elements[1].Features = PhraseTag(phraseType) + phrase;
        }
        Elements[0].Features = u"c-" + clause;
        return TRUE;
    }
    Elements.clear();
    FromStructure = TRUE;
    CString rest = text;
    while (!rest.IsEmpty()) {
        const int end = rest.Find(u"\r\n");
        CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        if (static_cast<int>(Elements.size()) >= Capacity)
            return FALSE;
        PhraseStructureInputElement e;
        const int a = line.Find(u"~|");
        e.Source = a < 0 ? line : line.Left(a);
        if (e.Source.Left(1) == u"^")
            e.Source = u"*" + e.Source.Mid(1);
        if (a >= 0) {
            const CString after = line.Mid(a + 2);
            const int b = after.Find(u"~|");
            e.Features = b < 0 ? after : after.Left(b);
            e.Target = b < 0 ? CString() : after.Mid(b + 2);
        }
        Elements.push_back(e);
    }
    return TRUE;
}

CString PhraseStructureInput::Text() const
{
    CString text;
    for (const PhraseStructureInputElement& e : Elements) {
        CString source = e.Source;
        if (!e.Target.IsEmpty() && source.Left(1) == u"*")
            source = u"^" + source.Mid(1);
        text += source + u"~|" + e.Features + u"~|" + e.Target + u"\r\n";
    }
    return text;
}

CString PhraseStructureInput::RulesFeatures(int phraseType) const
{
    if (phraseType >= 106 || Elements.empty())
        return u"^";
    const CString clause = Elements[0].Features.Mid(2);
    if (phraseType == 105 || Elements.size() < 2)
        return u"^" + clause;
    return u"^" + Elements[1].Features.Mid(2) + u"^" + clause;
}
