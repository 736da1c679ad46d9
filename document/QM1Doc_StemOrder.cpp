// The order of words in the target alphabet: a word's comparable form
// (variants become their primary character, ignored characters go) and the
// comparison of two words by the positions of their characters.
#include "document/QM1Doc.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Unit = std::u16string_view;

// The units of a character list: one code unit each, or two.
bool HoldsUnit(Unit list, Unit unit, int step)
{
    for (std::size_t i = 0; i < list.size(); i += static_cast<std::size_t>(step))
        if (list.substr(i, static_cast<std::size_t>(step)) == unit)
            return true;
    return false;
}

}  // namespace

CString CQM1Doc::NormalizeTargetString(CString word, BOOL targetStem)
{
    const CString incoming = word;
    const int step = SortingUnicodeFontType > 0 ? 2 : 1;
    if (step == 2)
        word.Remove(u' ');
    if (targetStem) {
        if (word.Left(1) == u"-")
            word.Delete(0);
        if (word.Right(1) == u"-")
            word.Delete(word.GetLength() - 1);
    }
    const int units = static_cast<int>(std::min<INT_PTR>(
        SortingUnitCount, std::min(SortingPrimaryCharacters.GetSize(), SortingEquivalentCharacters.GetSize())));
    // Each character the alphabet lacks is put to the person once: a
    // character they leave out of the alphabet (Cancel) is kept as it is and
    // sorts before every letter, so the scan always ends.
    std::vector<CString> asked;
    for (;;) {
        std::u16string text = word.str();
        bool again = false;
        for (std::size_t pos = 0; pos < text.size();) {
            const Unit unit = Unit(text).substr(pos, static_cast<std::size_t>(step));
            bool primary = false;
            for (int j = 0; j < units && !primary; ++j)
                primary = SortingPrimaryCharacters.GetAt(j).view() == unit;
            if (primary) {
                pos += static_cast<std::size_t>(step);
                continue;
            }
            int variantOf = -1;
            for (int j = 0; j < units && variantOf < 0; ++j)
                if (HoldsUnit(SortingEquivalentCharacters.GetAt(j).view(), unit, step))
                    variantOf = j;
            if (variantOf >= 0) {
                // Step over the whole replacement: a primary longer than the
                // unit would otherwise be scanned again and replaced forever.
                const std::u16string& primaryText = SortingPrimaryCharacters.GetAt(variantOf).str();
                text.replace(pos, unit.size(), primaryText);
                pos += primaryText.size();
                continue;
            }
            if (HoldsUnit(SortingIgnoredCharacters.view(), unit, step)) {
                text.erase(pos, unit.size());
                continue;
            }
            const CString character(unit);
            bool known = character == u"'" || !UnspecifiedCharacterDialog;
            for (const CString& a : asked)
                known = known || a == character;
            if (known) {
                pos += static_cast<std::size_t>(step);
                continue;
            }
            asked.push_back(character);
            UnspecifiedCharacterDialog(*this, CurrentSourceTextType, targetStem, TRUE, incoming, character);
            again = true;
            break;
        }
        if (!again)
            return CString(std::move(text));
    }
}

int CQM1Doc::StemSortKey::Compare(const StemSortKey& other) const
{
    const std::size_t units = std::min(positions.size(), other.positions.size());
    for (std::size_t i = 0; i < units; ++i)
        if (positions[i] != other.positions[i])
            return positions[i] < other.positions[i] ? -1 : 1;
    if (length != other.length)
        return length < other.length ? -1 : 1;
    return 0;
}

CQM1Doc::StemSortKey CQM1Doc::MakeStemSortKey(const CString& word, BOOL targetStem)
{
    // Without an alphabet every target stem sorts alike (CompareStems): no
    // character of it is looked up, and none is asked about.
    if (targetStem && !HasAlphabet)
        return StemSortKey();
    return SortKeyOfNormalized(NormalizeTargetString(word, targetStem));
}

CQM1Doc::StemSortKey CQM1Doc::SortKeyOfNormalized(const CString& normal)
{
    const std::size_t step = SortingUnicodeFontType > 0 ? 2 : 1;
    const int units = static_cast<int>(std::min<INT_PTR>(SortingUnitCount, SortingPrimaryCharacters.GetSize()));
    StemSortKey key;
    const Unit text = normal.view();
    key.length = text.size();
    key.positions.reserve((text.size() + step - 1) / step);
    for (std::size_t i = 0; i < text.size(); i += step) {
        const Unit unit = text.substr(i, step);
        int position = -1;
        for (int j = 0; j < units && position < 0; ++j)
            if (SortingPrimaryCharacters.GetAt(j).view() == unit)
                position = j;
        key.positions.push_back(position);
    }
    return key;
}

std::vector<CQM1Doc::StemSortKey> CQM1Doc::MakeStemSortKeys(const std::vector<CString>& words, BOOL targetStem)
{
    // What a question about a missing character can change.
    auto alphabet = [this] {
        CString all = SortingIgnoredCharacters;
        all += CString(u"#") + static_cast<TCHAR>(u'0' + SortingUnicodeFontType % 10);
        const int units = static_cast<int>(std::min<INT_PTR>(
            SortingUnitCount, std::min(SortingPrimaryCharacters.GetSize(), SortingEquivalentCharacters.GetSize())));
        for (int j = 0; j < units; ++j)
            all += u"|" + SortingPrimaryCharacters.GetAt(j) + u"/" + SortingEquivalentCharacters.GetAt(j);
        return all;
    };
    // The question is watched for the time of the loop: an answer that
    // changed the alphabet makes the keys made so far stale.
    bool changed = false;
    const auto dialog = UnspecifiedCharacterDialog;
    if (dialog)
        UnspecifiedCharacterDialog = [&](CQM1Doc& doc, int type, BOOL target, BOOL cancel, const CString& word,
                                         const CString& character) {
            const CString before = alphabet();
            const BOOL answer = dialog(doc, type, target, cancel, word, character);
            changed = changed || alphabet() != before;
            return answer;
        };
    struct Restore {
        CQM1Doc& doc;
        const decltype(UnspecifiedCharacterDialog)& dialog;
        ~Restore() { doc.UnspecifiedCharacterDialog = dialog; }
    } restore{*this, dialog};
    std::vector<StemSortKey> keys;
    keys.reserve(words.size());
    for (std::size_t i = 0; i < words.size();) {
        keys.push_back(MakeStemSortKey(words[i], targetStem));
        ++i;
        if (changed) {
            changed = false;
            keys.clear();
            i = 0;
        }
    }
    return keys;
}

int CQM1Doc::CompareStems(CString first, CString second, BOOL targetStem)
{
    // Without an alphabet every target stem sorts alike, so entries keep the
    // order they have (an answer of "before" for every pair, both ways round,
    // would let a sort reorder them at will).
    if (targetStem && !HasAlphabet)
        return 0;
    // Both words first: the second may change the alphabet that places the
    // characters of either.
    const CString a = NormalizeTargetString(first, targetStem);
    const CString b = NormalizeTargetString(second, targetStem);
    return SortKeyOfNormalized(a).Compare(SortKeyOfNormalized(b));
}
