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

int CQM1Doc::CompareStems(CString first, CString second, BOOL targetStem)
{
    // Without an alphabet every target stem sorts alike, so entries keep the
    // order they have (an answer of "before" for every pair, both ways round,
    // would let a sort reorder them at will).
    if (targetStem && !HasAlphabet)
        return 0;
    const CString a = NormalizeTargetString(first, targetStem);
    const CString b = NormalizeTargetString(second, targetStem);
    const std::size_t step = SortingUnicodeFontType > 0 ? 2 : 1;
    const int units = static_cast<int>(std::min<INT_PTR>(SortingUnitCount, SortingPrimaryCharacters.GetSize()));
    auto position = [&](Unit unit) {
        for (int j = 0; j < units; ++j)
            if (SortingPrimaryCharacters.GetAt(j).view() == unit)
                return j;
        return -1;
    };
    const Unit va = a.view(), vb = b.view();
    for (std::size_t i = 0; i < va.size() && i < vb.size(); i += step) {
        const int pa = position(va.substr(i, step));
        const int pb = position(vb.substr(i, step));
        if (pa != pb)
            return pa < pb ? -1 : 1;
    }
    if (va.size() != vb.size())
        return va.size() < vb.size() ? -1 : 1;
    return 0;
}
