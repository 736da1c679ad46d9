// The text utilities: lines and lexical forms, the Word document settings,
// display cleaning and difference ranges. The constituent conditions are in
// Utilities_Conditions.cpp.
#include "docshared/Utilities.h"

#include <algorithm>
#include <utility>

#include "document/QM1Doc.h"
#include "shared/TextParts.h"

namespace {

// Drops everything up to and including the first "|"; FALSE (and nothing
// dropped) when there is none.
BOOL DropField(CString& text)
{
    const int bar = text.Find(u'|');
    if (bar < 0)
        return FALSE;
    text = text.Mid(bar + 1);
    return TRUE;
}

// The text before the first "|"; empty when no "|" ends it.
CString FirstEndedField(const CString& text)
{
    const int bar = text.Find(u'|');
    return bar < 0 ? CString() : text.Left(bar);
}

// Removes every occurrence of a marker that stands between two spaces,
// keeping one space; again until none is left (occurrences that share a
// space come out on a later round). Each round shortens the text, so it ends.
void CollapseBetweenSpaces(CString& text, LPCTSTR marker)
{
    while (text.Find(marker) >= 0)
        text.Replace(marker, u" ");
}

// A character of a text; a position past the end reads as empty (0).
TCHAR CharAt(const CString& text, int i)
{
    return i >= 0 && i < text.GetLength() ? text[i] : TCHAR(0);
}

// The start of a range moves down by one (not below 0), its end up by one.
void Widen(int& first, int& last)
{
    if (first > 0)
        --first;
    ++last;
}

}  // namespace

CString CUtilities::GetLine(int n, CString text)
{
    if (text.Find(kLineEnd) < 0)
        text += kLineEnd;
    CString line;
    int k = 1;
    for (; k <= n; ++k) {
        // Once the text is used up every further line is empty, so a large
        // n costs nothing.
        if (text.IsEmpty())
            break;
        const int end = text.Find(kLineEnd);
        if (end >= 0) {
            line = text.Left(end);
            text = text.Mid(end + 2);
        } else {
            line.Empty();
            text.Empty();
        }
    }
    if (k <= n || n < 1)
        return CString();
    const int marker = line.Find(u"~!~");
    return marker >= 0 ? line.Left(marker) : line;
}

CString CUtilities::GetLexicalFormOfStem(CString stemText, int n)
{
    DropField(stemText);  // the stem
    for (int k = 0; k < n; ++k)
        if (!DropField(stemText))
            break;  // nothing more to drop: the result is the empty text
    return FirstEndedField(stemText);
}

CString CUtilities::GetLexiconField(int category, int entry, int n)
{
    return GetLexicalFormOfStem(GetTargetStemText(category, entry), n);
}

CString CUtilities::GetTargetStemText(int category, int entry)
{
    if (!m_pDoc)
        return CString();
    const CTargetLexicon::Category* lexicon = m_pDoc->TargetLexicon.Get(category);
    if (!lexicon || entry < 0 || entry >= lexicon->Count || !lexicon->HasSlot(entry))
        return CString();
    return lexicon->Roots[entry];
}

namespace {
// The key of the Word document setting of a text type and book; -1 none.
int WordDocumentKey(int type, int book)
{
    if (type == 6)
        return 2;  // GrammarIntroductionWordDocument
    if (type == 7 && book >= 1 && book <= 3)
        return 3 + book;  // InfectedEye, OmbrisStory, AvianInfluenza
    if (type == 4)
        return 7;  // BibleBookWordDocuments
    return -1;
}

// The English Bible's setting lists one document per book, each ended by "|".
CString BookFieldOf(CString text, int book)
{
    for (int k = 1; k < book; ++k)
        if (!DropField(text))
            break;
    return FirstEndedField(text);
}
}  // namespace

CString CUtilities::GetTextTypeSetting(int book, int sourceTextType)
{
    CString text;
    if (m_pDoc) {
        const int type = m_pDoc->CurrentSourceTextType;
        int developmentBook = 1, chapter = 1, verse = 1;
        m_pDoc->GetDevelopmentReference(&developmentBook, &chapter, &verse, type);
        const int key = WordDocumentKey(type, developmentBook);
        if (key >= 0)
            text = m_pDoc->GetStringProperty(key);
    }
    return sourceTextType == 4 ? BookFieldOf(text, book) : text;
}

CString CUtilities::GetWordDocumentOfText(int book, int sourceTextType)
{
    if (!m_pDoc || (sourceTextType == 6 && book >= 9))
        return CString();
    const int key = WordDocumentKey(sourceTextType, book);
    if (key < 0)
        return CString();
    const CString text = m_pDoc->GetStringProperty(key);
    return sourceTextType == 4 ? BookFieldOf(text, book) : text;
}

BOOL CUtilities::IsBookInTextType(int book, int /*chapter*/, int /*verse*/, int sourceTextType)
{
    return sourceTextType == 3 || sourceTextType == 4 || (sourceTextType == 6 && book <= 10) ||
        (sourceTextType == 7 && book < 4);
}

CString CUtilities::StripPhraseBrackets(CString text)
{
    text = u" " + text + u" ";
    for (LPCTSTR marker : {u" (NP ", u" (VP ", u" (AdjP ", u" (AdvP ", u" ) ", u" [ ", u" ] "})
        CollapseBetweenSpaces(text, marker);
    return text;
}

CString CUtilities::RemoveMarkup(CString text)
{
    text.Remove(u'+');
    text.Remove(u'&');
    for (int open = text.Find(u'['); open >= 0; open = text.Find(u'[', open)) {
        const int close = text.Find(u']', open);
        // An unclosed "[" is left with the rest of the text: no later "["
        // can have a "]" either, so the scan ends here.
        if (close < 0)
            break;
        text.Delete(open, close - open + 1);
    }
    return text;
}

CString CUtilities::ReplaceUnderscoreSeparators(CString text)
{
    text = u" " + text + u" ";
    CollapseBetweenSpaces(text, u" _ ");
    return text;
}

CString CUtilities::RemoveBracketedParts(CString text) { return WithoutBracketedParts(text); }

CString CUtilities::StraightenQuotationMarks(CString text)
{
    text.Replace(u'\u201C', u'"');
    text.Replace(u'\u201D', u'"');
    return text;
}

void CUtilities::FindDifferenceRange(CString a, CString b, int* first, int* last)
{
    const int lengthA = a.GetLength();
    const int lengthB = b.GetLength();
    if (lengthA == 0) {
        *first = 0;
        *last = lengthB;
        return;
    }
    int f = -1, l = -1;
    for (int i = 0; i < lengthB && f == -1; ++i) {
        TCHAR cb = b[i];
        if (cb == u'\u00A0')
            cb = u' ';
        if (CharAt(a, i) != cb) {
            f = i;
            // From the ends backwards; a position of a before its start reads
            // as its first character, and position 0 of b is never compared.
            for (int ib = lengthB, ja = lengthA; ib > 0 && l == -1; --ib, --ja) {
                if (CharAt(a, std::max(ja, 0)) != CharAt(b, ib))
                    l = ib + 1;
            }
        }
    }
    if (f == -1 && l == -1 && lengthA != lengthB) {
        // b is a prefix of a: its last character shows where a goes on
        f = lengthB - 1;
        l = lengthB;
    }
    if (f == l && f != -1)
        Widen(f, l);
    if (l == f + 1)
        Widen(f, l);
    if (f > l) {
        std::swap(f, l);
        // The start may be -1 here: read b only inside it.
        if (l == f + 1 && CharAt(b, f) == u' ')
            Widen(f, l);
    }
    *first = f;
    *last = l;
}

void CUtilities::FindLetterDifferenceRange(CString a, CString b, int* first, int* last, int unicodeFontType)
{
    const int u = unicodeFontType > 0 ? 2 : 1;
    const int lengthA = a.GetLength();
    const int realLengthB = b.GetLength();
    const int lengthB = realLengthB == 0 ? lengthA : realLengthB;
    int f = 0;
    int l = lengthB;
    const int n = std::min(lengthA, lengthB);
    bool found = false;
    for (int i = 0; i < n && !found; i += u) {
        if (a.Mid(i, u) == b.Mid(i, u))
            continue;
        f = i;
        int ia = lengthA, jb = realLengthB;
        while (ia > 0 && jb > 0 && !found) {
            if (u == 2) {
                --ia;
                --jb;
            }
            l = ia;
            if (a.Mid(ia, u) != b.Mid(jb, u))
                found = true;
            --ia;
            --jb;
        }
        if (!found) {
            --l;
            found = true;
        }
    }
    if (!found) {
        f = std::min(lengthA, realLengthB);
        l = std::max(lengthA, realLengthB);
    }
    if (l < f)
        std::swap(f, l);
    *first = f;
    *last = l;
}
