#include "shared/TextParts.h"

#include <utility>

#include "platform/dao.h"

CString TakePart(CString& text, LPCTSTR separator)
{
    const int at = text.Find(separator);
    if (at < 0)
        return std::exchange(text, CString());
    const CString part = text.Left(at);
    text = text.Mid(at + CString(separator).GetLength());
    return part;
}

std::vector<CString> SplitAt(const CString& text, const CString& separator)
{
    std::vector<CString> parts;
    int start = 0;
    for (;;) {
        const int at = text.Find(separator, start);
        if (at < 0) {
            parts.push_back(text.Mid(start));
            return parts;
        }
        parts.push_back(text.Mid(start, at - start));
        start = at + separator.GetLength();
    }
}

CString BeforeFirst(const CString& text, LPCTSTR mark)
{
    const int at = text.Find(mark);
    return at < 0 ? text : text.Left(at);
}

int CountItems(const CString& list)
{
    if (list.IsEmpty())
        return 0;
    int count = 0;
    for (int i = 0; i < list.GetLength(); ++i)
        if (list[i] == u'^')
            ++count;
    return list[list.GetLength() - 1] == u'^' ? count : count + 1;
}

std::vector<int> CaretNumbers(const CString& text, int count)
{
    std::vector<int> numbers(static_cast<std::size_t>(count), 0);
    CString rest = text;
    for (int& n : numbers) {
        const int caret = rest.Find(u'^');
        n = _wtoi(caret < 0 ? rest : rest.Left(caret));
        rest = caret < 0 ? CString() : rest.Mid(caret + 1);
    }
    return numbers;
}

CString Decimal(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

int LeadingNumber(const CString& text)
{
    return static_cast<int>(COleVariant(text).ToLong());
}

CString ValueNameOfCode(const CString& values, TCHAR code)
{
    const int at = values.Find(u"/" + CString(code) + u"|");
    if (at < 0)
        return CString();
    const CString before = values.Left(at);
    return before.Mid(before.ReverseFind(u'|') + 1);
}

CString WithoutBracketedParts(const CString& text)
{
    CString result;
    result.Preallocate(text.GetLength());
    bool skipping = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const TCHAR c = text[i];
        if (c == u'+')
            continue;
        if (c == u'$') {
            result += u"  ";
        } else if (c == u'[' || c == u'(') {
            skipping = true;
        } else if (c == u']' || c == u')') {
            if (!skipping)
                result += c;
            skipping = false;
        } else if (!skipping) {
            result += c;
        }
    }
    return result;
}

std::vector<CString> SplitNonEmpty(const CString& text, const CString& separator)
{
    std::vector<CString> parts;
    for (const CString& part : SplitAt(text, separator))
        if (!part.IsEmpty())
            parts.push_back(part);
    return parts;
}
