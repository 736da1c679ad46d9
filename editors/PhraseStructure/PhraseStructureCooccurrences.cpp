/*
 * Turns the recorded cooccurrence text into what a list row shows. Load only cuts the text into
 * records and keeps them unparsed. The two static functions then take a record apart on demand,
 * both at its first "%": ReferenceOf reads the part before it, ItemsText the part after it. They
 * use no loaded state, but ItemsText needs the rule's entries to look up names.
 */
#include "editors/PhraseStructure/PhraseStructureCooccurrences.h"

#include "editors/PhraseStructure/PhraseStructureEntries.h"

BOOL PhraseStructureCooccurrences::Load(const CString& text)
{
    Records.clear();
    CString rest = text;
    while (!rest.IsEmpty()) {
        const int caret = rest.Find(u'^');
        const CString record = caret < 0 ? rest : rest.Left(caret);
        rest = caret < 0 ? CString() : rest.Mid(caret + 1);
        // A closing "^" or a doubled one leaves an empty piece, which neither becomes a record nor
        // counts towards the capacity.
        if (record.IsEmpty())
            continue;
        if (static_cast<int>(Records.size()) >= Capacity)
            return FALSE;
        Records.push_back(record);
    }
    return TRUE;
}

std::array<int, 4> PhraseStructureCooccurrences::ReferenceOf(const CString& record)
{
    std::array<int, 4> numbers{};
    const int percent = record.Find(u'%');
    CString rest = percent < 0 ? record : record.Left(percent);
    for (int& n : numbers) {
        const int comma = rest.Find(u',');
        const CString piece = comma < 0 ? rest : rest.Left(comma);
        rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        // Nine digits always fit an int and ten may not, so longer pieces count as 0. "3,1,12"
        // gives 3, 1, 12, 0.
        n = piece.GetLength() > 9 ? 0 : _ttoi(piece);
    }
    return numbers;
}

CString PhraseStructureCooccurrences::ItemsText(const CString& record, const PhraseStructureEntries& entries,
    bool showNames, const std::function<CString(const CString&)>& describe)
{
    const int percent = record.Find(u'%');
    CString rest = percent < 0 ? CString() : record.Mid(percent + 1);
    CString cell;
    while (!rest.IsEmpty()) {
        const int semicolon = rest.Find(u';');
        CString item = semicolon < 0 ? rest : rest.Left(semicolon);
        rest = semicolon < 0 ? CString() : rest.Mid(semicolon + 1);
        CString text;
        const int first = item.Find(u'|');
        // The text starts after the first bar of a "&" item and after the second bar of others:
        // "1|ab|dog" splits into "1|ab" and "dog", "&kai|and" into "&kai" and "and". With too few
        // bars the text stays empty.
        const int cut = item.Left(1) == u"&" ? first : first < 0 ? -1 : item.Find(u'|', first + 1);
        if (cut >= 0) {
            text = item.Mid(cut + 1);
            item = item.Left(cut);
        }
        CString label = describe ? describe(item) : item;
        if (showNames) {
            for (int i = 1; i <= entries.ConstituentCount; ++i) {
                const CString& entry = entries.Constituents[static_cast<std::size_t>(i)];
                const int a = entry.Find(u'|');
                const int b = a < 0 ? -1 : entry.Find(u'|', a + 1);
                // Compares category and features together. The first matching entry ends the
                // search even when it has no name.
                if (b < 0 || entry.Left(b) != item)
                    continue;
                const CString name = PhraseStructureEntries::NameOf(entry);
                if (!name.IsEmpty()) {
                    // The name replaces what follows the first " - ": label "A - b" with name "C"
                    // becomes "A - C", and so does plain "A".
                    const int dash = label.Find(u" - ");
                    label = dash < 0 ? label + u" - " + name : label.Left(dash + 3) + name;
                }
                break;
            }
        }
        cell += u"  " + text + u" [" + label + u"] ";
    }
    return cell;
}
