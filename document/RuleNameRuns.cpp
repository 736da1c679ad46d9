/*
 * Splits a stored rule name at the caret and rebuilds it with font marks, copying the listed runs
 * and the gaps between them in turn. Positions are one-based and inclusive.
 */
#include "document/RuleNameRuns.h"

#include <algorithm>
#include <vector>

CString MarkRuleNameRuns(const CString& text)
{
    const int caret = text.Find(u'^');
    if (caret < 0)
        return text + u"<ARI>";
    const CString label = text.Left(caret);
    CString list = text.Mid(caret + 1);
    if (list.Left(4) == u"1,1,")
        list = list.Mid(4);
    std::vector<int> numbers;
    for (CString rest = list; !rest.IsEmpty();) {
        const int comma = rest.Find(u',');
        numbers.push_back(_ttoi(comma < 0 ? rest : rest.Left(comma)));
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
    }
    CString marked;
    int from = 0;  // 0-based: the character after the previous run
    // "Noun rule^6,9" gives "<ARI>Noun <>rule<ARI>". A last number without a partner is ignored.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        const int first = numbers[i];
        const int last = numbers[i + 1];
        marked += u"<ARI>" + label.Mid(from, std::max(first - 1 - from, 0)) + u"<>";
        marked += label.Mid(std::max(first - 1, 0), std::max(last - first + 1, 0));
        // Never moves back, so overlapping runs do not repeat Arial text.
        from = std::max(last, from);
    }
    return marked + u"<ARI>" + label.Mid(from);
}

