/*
 * Writes a minimal clause line by line and notes on which lines the source and the destination
 * stand. The first WritePass writes the source category's row and may place the destination inside
 * that same phrase. Only if it did not, a second pass appends a row for the destination. Line
 * numbers stay valid because text is only ever added at the end.
 */
#include "shared/StructureSkeleton.h"

#include "shared/TextParts.h"

namespace {

// The text being written and the number of the line last written.
class SkeletonText {
public:
    SkeletonText() { Line(u"{~|c-~|"); }

    // Appends one line; gives its number.
    int Line(LPCTSTR text)
    {
        m_text += text;
        m_text += kLineEnd;
        return m_last++;
    }
    int PhraseOpen(char16_t letter)
    {
        CString line(u"(~|");
        line += letter;
        line += u"-~|-1";
        return Line(line);
    }
    int PhraseClose() { return Line(u")~|~|-1"); }
    int EmbeddedOpen() { return Line(u"[~|c-~|-1"); }
    int EmbeddedClose() { return Line(u"]~|~|-1"); }
    int Word(LPCTSTR label) { return Line(CString(u"0----~|") + label + u"~|"); }

    // Closes the clause, so it must be the last call and made once.
    CString Finish(int sourceLine, int destinationLine)
    {
        Line(u"}~|~|");
        return Decimal(sourceLine) + u"**" + Decimal(destinationLine) + u"**" + m_text + u">|<";
    }

private:
    CString m_text;
    // The number the next line will get, 1 after the constructor.
    int m_last = 0;
};

// One pass: the lines of `category`'s row. The first pass also applies the
// destination's marks, which may add lines and set `destinationLine`.
// Gives the row's "last word" line, `lastWord` when the row has none.
int WritePass(SkeletonText& text, int category, int destination, bool firstPass, int lastWord,
              int& destinationLine)
{
    // The line is an argument, so it is written in both passes and only the marking depends on the
    // first. In the second pass the destination line is the return value instead.
    auto mark = [&](int wanted, int line) {
        if (firstPass && destination == wanted)
            destinationLine = line;
    };
    switch (category) {
    case 1: {
        mark(101, text.PhraseOpen(u'n'));
        const int word = text.Word(u"N-");
        if (firstPass) {
            if (destination == 3) {
                text.PhraseOpen(u'j');
                destinationLine = text.Word(u"A-");
                text.PhraseClose();
            } else if (destination == 103) {
                destinationLine = text.PhraseOpen(u'j');
                text.PhraseClose();
            } else if (destination == SkeletonRelativeClauses) {
                destinationLine = text.EmbeddedOpen();
                text.EmbeddedClose();
            }
        }
        text.PhraseClose();
        return word;
    }
    case 2: {
        mark(102, text.PhraseOpen(u'v'));
        const int word = text.Word(u"V-");
        text.PhraseClose();
        return word;
    }
    case 3: {
        // The noun phrase around the adjective is left out when the destination is the adjective
        // phrase itself. The test before the last PhraseClose must stay the same as this one, or
        // the brackets no longer match.
        if (destination != 103)
            mark(101, text.PhraseOpen(u'n'));
        mark(103, text.PhraseOpen(u'j'));
        const int word = text.Word(u"A-");
        text.PhraseClose();
        if (destination == 1)
            mark(1, text.Word(u"N-"));
        if (destination != 103)
            text.PhraseClose();
        return word;
    }
    case 4: {
        mark(104, text.PhraseOpen(u'd'));
        const int word = text.Word(u"a-");
        text.PhraseClose();
        return word;
    }
    case 5:
    case 6: {
        mark(101, text.PhraseOpen(u'n'));
        const int word = text.Word(category == 5 ? u"P-" : u"C-");
        text.PhraseClose();
        return word;
    }
    case 8:
        return text.Word(u"r-");
    case 101:
    case 102:
    case 103:
    case 104: {
        // Picks the phrase letter by category: 101 is n, 102 v, 103 j and 104 d.
        const int open = text.PhraseOpen(u"nvjd"[category - 101]);
        text.PhraseClose();
        return open;
    }
    case 105:
        return 0;
    case SkeletonComplementClauses: {
        const int open = text.EmbeddedOpen();
        text.EmbeddedClose();
        return open;
    }
    default:
        // The first pass is given 0 here and the second the source line.
        return lastWord;
    }
}

}  // namespace

CString BuildStructureSkeleton(int sourceCategory, int destinationCategory)
{
    SkeletonText text;
    int destinationLine = -1;
    const int sourceLine = WritePass(text, sourceCategory, destinationCategory, true, 0, destinationLine);
    if (destinationLine == -1)
        destinationLine = WritePass(text, destinationCategory, destinationCategory, false, sourceLine, destinationLine);
    return text.Finish(sourceLine, destinationLine);
}
