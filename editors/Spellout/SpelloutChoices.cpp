#include "editors/Spellout/SpelloutChoices.h"

namespace {

void AddCounted(std::vector<CString>& list, LPCTSTR one, LPCTSTR before, LPCTSTR after)
{
    list.emplace_back(one);
    for (int n = 2; n <= 9; ++n) {
        CString s;
        s.Format(u"%s%d%s", before, n, after);
        list.push_back(s);
    }
}

}  // namespace

std::vector<CString> ReduplicationSentences(int listKind)
{
    std::vector<CString> list;
    switch (listKind) {
    case 10:
    case 11:
        if (listKind == 10)
            AddCounted(list, u"Reduplicate first character of stem.", u"Reduplicate first ", u" characters of stem.");
        else
            AddCounted(list, u"Reduplicate last character of stem.", u"Reduplicate last ", u" characters of stem.");
        list.emplace_back(u"Reduplicate entire stem.");
        list.emplace_back(u"Reduplicate entire stem with a hyphen.");
        list.emplace_back(u"Reduplicate entire stem with a space.");
        break;
    case 12:
        AddCounted(list, u"Reduplicate first character of suffix.", u"Reduplicate first ", u" characters of suffix.");
        break;
    case 13:
        AddCounted(list, u"Reduplicate last character of prefix.", u"Reduplicate last ", u" characters of prefix.");
        break;
    case 14:
        AddCounted(list, u"Reduplicate last character before marker.", u"Reduplicate last ",
                   u" characters before marker.");
        list.emplace_back(u"Reduplicate all characters before marker.");
        AddCounted(list, u"Reduplicate first character after marker.", u"Reduplicate first ",
                   u" characters after marker.");
        list.emplace_back(u"Reduplicate all characters after marker.");
        break;
    default: break;
    }
    return list;
}

CString DescribeCellReduplication(int listKind)
{
    // A Table cell offers the stem's sentences up to the entire stem (not
    // its hyphen and space variants), or the twenty around an infix's marker.
    std::vector<CString> sentences = ReduplicationSentences(listKind == 12 ? 14 : listKind);
    if (listKind == 10 || listKind == 11)
        sentences.resize(10);
    CString text;
    for (const CString& s : sentences)
        text += s + u"\t";
    return text;
}

CString WordListItem(int k, const CString& root, const CString& constituents, const CString& features)
{
    CString item;
    item.Format(u"%d. ", k);
    const int bar = root.Find(u'|');
    item += bar < 0 ? root : root.Left(bar);
    if (!constituents.IsEmpty()) {
        const int bracket = constituents.Find(u'[');
        item += u" " + (bracket < 0 ? constituents : constituents.Left(bracket));
    }
    return item + u" - " + features;
}
