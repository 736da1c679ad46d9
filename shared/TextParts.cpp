/*
 * Cuts stored strings into parts, names and numbers, and lays out note texts for display. The
 * functions share no state: TakePart shortens the caller's string, while the others leave their
 * argument alone and return new values. SplitNonEmpty filters what SplitAt yields.
 * ConceptNoteLines puts in tags and line breaks that WrapInformationColumns takes into account
 * when it counts columns, so a note gets its headings before it is wrapped.
 */
#include "shared/TextParts.h"

#include <utility>

#include "platform/dao.h"

CString TakePart(CString& text, LPCTSTR separator)
{
    const int at = text.Find(separator);
    // Emptying the text here lets a caller loop until nothing is left: with "|", "a|b" gives "a",
    // then "b", and leaves "".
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
        // The search moves on only by the separator's length, so the separator must not be empty.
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
    // A last "^" closes an item instead of opening another: "a^b^" has two carets and two items,
    // "a^b" one caret and two items.
    return list[list.GetLength() - 1] == u'^' ? count : count + 1;
}

CString ItemAt(const CString& list, TCHAR separator, int index)
{
    if (index < 0)
        return CString();
    int start = 0;
    for (int i = 0; i < index; ++i) {
        const int found = list.Find(separator, start);
        if (found < 0)
            return CString();
        start = found + 1;
    }
    const int end = list.Find(separator, start);
    return end < 0 ? list.Mid(start) : list.Mid(start, end - start);
}

std::vector<int> CaretNumbers(const CString& text, int count)
{
    std::vector<int> numbers(static_cast<std::size_t>(count), 0);
    CString rest = text;
    for (int& n : numbers) {
        const int caret = rest.Find(u'^');
        n = _wtoi(caret < 0 ? rest : rest.Left(caret));
        // Once the text runs out, rest stays empty and _wtoi yields 0 for the fields still to
        // fill.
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
    // Searching for the code with "/" and "|" around it keeps a letter inside a name from
    // matching. In "Singular/S|Plural/P|", code P is found at 17 and its name starts after the bar
    // at 10.
    const int at = values.Find(u"/" + CString(code) + u"|");
    if (at < 0)
        return CString();
    const CString before = values.Left(at);
    // For the first value ReverseFind gives -1, so the name starts at 0.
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
            // A closing bracket with no open part is ordinary text: "a[b(c)d]" becomes "ad]",
            // since ")" has already ended the part.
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

CString WrapInformationColumns(CString text)
{
    if (text.IsEmpty())
        return text;
    const CString lineEnd = u"\r\n";
    const CString brk = lineEnd + u"  ";
    // c counts the visible columns of the line being scanned: a span opener
    // counts one, a closer none.
    int c = 0;
    for (int p = 0; p < text.GetLength();) {
        if (text.Mid(p, 2) == lineEnd)
            c = 0;
        // Subtracting ahead of the per-character count makes the tags come out right: "<GKB>" is
        // -4 + 5 = 1, "<>" is -2 + 2 = 0.
        if (text.Mid(p, 3) == u"<GK")
            c -= 4;
        else if (text.Mid(p, 2) == u"<>")
            c -= 2;
        if (c > 120 && c < 125 && text[p] == u' ') {
            // The blank stays and begins the continuation after two more;
            // the count starts again at the break and runs on over them.
            text.Insert(p, brk);
            c = 0;
        }
        if (c > 125) {
            // Only a blank after the line's first visible character may take the
            // break, so every break moves text up and the scan ends.
            int lineStart = 0;
            for (int q = p - 1; q > 0; --q)
                if (text[q - 1] == u'\r' && text[q] == u'\n') {
                    lineStart = q + 1;
                    break;
                }
            int firstVisible = lineStart;
            while (firstVisible < p && text[firstVisible] == u' ')
                ++firstVisible;
            int blank = -1;
            for (int q = p - 5; q > firstVisible && blank < 0; --q)
                if (text[q] == u' ')
                    blank = q;
            if (blank >= 0) {
                text.Insert(blank, brk);
                // Scanning resumes at the new break, so the text moved to the continuation is
                // counted afresh.
                p = blank;
                c = 0;
            }
        }
        ++p;
        ++c;
    }
    return text;
}

CString ConceptNoteLines(CString note)
{
    const CString lineEnd = u"\r\n";
    // Replace is case-sensitive, so the capitalised headings put in here are not matched by a
    // later keyword.
    note.Replace(u"grammar:", lineEnd + u" <GKB> Note: Grammar: <>");
    note.Replace(u"usage:", lineEnd + u" <GKB> Note: Usage: <>");
    note.Replace(u"general:", lineEnd + u" <GKB> Note: General: <>");
    note.Replace(u"paradigms:", lineEnd + u" <GKB> Note: Paradigms: <>");
    // Only the line break and blank that a leading keyword brought go: a
    // note of plain text keeps its first characters.
    if (note.Left(3) == lineEnd + u" ")
        note = note.Mid(3);
    return note;
}
