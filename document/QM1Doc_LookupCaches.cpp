// Keys of the look-ups that the generator's readers keep among the document's
// read caches.
#include "document/QM1Doc.h"

const CString& CQM1Doc::LookupKey(std::u16string_view what, std::initializer_list<std::u16string_view> parts,
                                  int number)
{
    std::u16string& key = LookupKeyBuffer.str();
    key.assign(what);
    key += u'\x1E';
    if (CurrentDatabase && CurrentDatabase->IsOpen())
        key += CurrentDatabase->GetName().view();
    for (std::u16string_view part : parts) {
        key += u'\x1E';
        key += part;
    }
    key += u'\x1E';
    long long value = number;
    if (value < 0) {
        key += u'-';
        value = -value;
    }
    char16_t digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0)
        key += digits[--n];
    return LookupKeyBuffer;
}
