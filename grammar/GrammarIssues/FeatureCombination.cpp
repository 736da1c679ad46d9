/*
 * Treats the picked values as a mixed-radix number and turns a combination number into feature
 * letters. The chosen text is split into three groups and each group into entries, whose lengths
 * are the radices. Count and CountText multiply those radices, while BuildFeatureCombination
 * divides them out again digit by digit. Both directions must treat empty entries alike: they hold
 * a position but add no combinations.
 */
#include "grammar/GrammarIssues/FeatureCombination.h"

#include <limits>
#include <vector>

#include "grammar/GrammarIssues/GrammarIssueStructure.h"

namespace {

// The ","-ended entries of one group; a group holds at most 100.
std::vector<CString> GroupEntries(const CString& group)
{
    std::vector<CString> entries;
    int start = 0;
    // An entry counts only once its comma is found: "AB,,C" gives "AB" and an empty entry, and the
    // "C" is dropped.
    for (int comma = group.Find(u','); comma >= 0 && entries.size() < 100;
         start = comma + 1, comma = group.Find(u',', start))
        entries.push_back(group.Mid(start, comma - start));
    return entries;
}

// The result has three groups whatever the input: "a^b" gives "a", "b" and an empty one, and a
// third group keeps any further carets.
std::vector<CString> Groups(const CString& chosen)
{
    std::vector<CString> groups;
    int start = 0;
    for (int i = 0; i < 3; ++i) {
        const int caret = chosen.Find(u'^', start);
        if (caret < 0 || i == 2) {
            groups.push_back(start <= chosen.GetLength() ? chosen.Mid(start) : CString());
            break;
        }
        groups.push_back(chosen.Mid(start, caret - start));
        start = caret + 1;
    }
    while (groups.size() < 3)
        groups.emplace_back();
    return groups;
}

// The sizes of the non-empty entries, whose product is the count.
std::vector<int> Radices(const CString& chosen)
{
    std::vector<int> radices;
    for (const CString& group : Groups(chosen))
        for (const CString& entry : GroupEntries(group))
            if (!entry.IsEmpty())
                radices.push_back(entry.GetLength());
    return radices;
}

}  // namespace

int CFeatureCombination::FirstFeatureOffset(int category)
{
    if (category == 1)
        return 3;
    if (CGrammarIssueStructure::IsWordCategory(category))
        return 2;
    return 0;
}

long long CFeatureCombination::Count(const CString& chosen)
{
    const std::vector<int> radices = Radices(chosen);
    if (radices.empty())
        return 0;
    long long count = 1;
    for (const int radix : radices) {
        // Dividing the limit tests for overflow before the multiplication, since a signed overflow
        // would be undefined.
        if (count > std::numeric_limits<long long>::max() / radix)
            return std::numeric_limits<long long>::max();
        count *= radix;
    }
    return count;
}

CString CFeatureCombination::CountText(const CString& chosen)
{
    const std::vector<int> radices = Radices(chosen);
    if (radices.empty())
        return u"0";
    // Decimal digits, lowest first.
    std::vector<int> digits{1};
    // Long multiplication on decimal digits, so the size is unbounded. With radices 4 and 3 the
    // digits go from 1 to 4, then 12 leaves 2 and carries 1, which reads "12" from the top.
    for (const int radix : radices) {
        int carry = 0;
        for (int& digit : digits) {
            const int product = digit * radix + carry;
            digit = product % 10;
            carry = product / 10;
        }
        for (; carry > 0; carry /= 10)
            digits.push_back(carry % 10);
    }
    CString text;
    for (auto d = digits.rbegin(); d != digits.rend(); ++d)
        text += CString(static_cast<char16_t>(u'0' + *d));
    return text;
}

void CFeatureCombination::BuildFeatureCombination(const CString& chosen, int n, CString& verb, CString& verbPhrase,
                                                  CString& clause, CString& description, const Namer& namer)
{
    const std::vector<CString> groups = Groups(chosen);
    CString* labels[] = {&verb, &verbPhrase, &clause};
    const int categories[] = {2, 102, 105};
    CString pairs;
    long long mult = 1;
    for (int g = 0; g < 3; ++g) {
        CString& label = *labels[g];
        const int dash = label.Find(u'-');
        // The prefix up to the first dash is cut off and not put back; a label without a dash is
        // used whole.
        CString letters = dash >= 0 ? label.Mid(dash + 1) : label;
        const int offset = FirstFeatureOffset(categories[g]);
        const std::vector<CString> entries = GroupEntries(groups[g]);
        for (int k = 0; k < int(entries.size()); ++k) {
            const CString& entry = entries[k];
            const int radix = entry.IsEmpty() ? 1 : entry.GetLength();
            if (entry.IsEmpty()) {
                mult *= radix;
                continue;  // the label keeps its own letter
            }
            // mult is the product of the radices before this entry, across groups too. With sizes
            // 2 and 3, n = 3 gives digit 3 / 1 % 2 = 1 and then 3 / 2 % 3 = 1, the second letter
            // of both.
            const int digit = radix > 1 ? int((n / mult) % radix) : 0;
            const char16_t letter = entry[digit];
            // A label too short for the position is padded with dots, as SetAt needs an existing
            // character.
            while (letters.GetLength() <= offset + k)
                letters += u'.';
            letters.SetAt(offset + k, letter);
            if (radix > 1) {
                CString feature, value;
                if (namer)
                    namer(categories[g], k + 1, letter, feature, value);
                pairs += feature + u"=" + value + u", ";
            }
            mult *= radix;
        }
        label = letters;
    }
    description = u" (" + pairs.Left(pairs.GetLength() - 2) + u")";
}
