// Keys of the look-ups that the generator's readers keep among the document's
// read caches.
#include "document/QM1Doc.h"

#include "platform/afx/DecimalText.h"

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
    key += DecimalText(number).view();
    return LookupKeyBuffer;
}
