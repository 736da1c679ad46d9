// The texts of the token panels: a token's features read from its tag, and
// its word history as stored.
#include "views/PropositionAnalysis/UtilitiesView.h"

#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "shared/CategoryNames.h"

namespace {

const CString kInfoLineEnd = u"\r\n";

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
    for (int pos = 0; pos < text.GetLength();) {
        int end = text.Find(kInfoLineEnd, pos);
        end = end < 0 ? text.GetLength() : end + 2;
        lines.push_back(text.Mid(pos, end - pos));
        pos = end;
    }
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
    if (kind != 2)
        return CString();
    const CStringArray& tags = lower ? LowerFeatures : d.TranslationFeatures;
    if (index >= tags.GetSize())
        return CString();
    const CString tag = tags.GetAt(index);
    const int dash = tag.Find(u'-');
    CString letters = dash >= 0 ? tag.Mid(dash + 1) : tag;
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
        takeLetter();
        text += u" Lexical Sense = " + takeLetter() + kInfoLineEnd;
        if (category == 1 || category == 7) {
            const CString label = takeLetter();
            text += u" Noun List Index = " + label + kInfoLineEnd;
            slot = std::max(ThingSlotIndex(label), 0);
        }
    }
    for (int p = 0; p < letters.GetLength(); ++p) {
        const FeatureAtPosition feature = FindTagFeature(category, p);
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
    text = CollapseSpareLines(text);
    return text.Right(2) == kInfoLineEnd ? text.Left(text.GetLength() - 2) : text;
}

CString CUtilitiesView::FormatReferentialNoun(const CString& entry)
{
    if (entry.IsEmpty() || !Document)
        return CString();
    const int sense = entry[0] - u'A' + 1;
    const CString noun = entry.Mid(1);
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
