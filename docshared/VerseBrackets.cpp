/*
 * Answers questions about a verse's nesting by scanning its tokens and counting brackets, with no
 * tree built. The scans go through Is, Word and Label, which give an empty text outside the
 * counted tokens, so odd positions end in a miss. The document is asked only about labels.
 */
#include "docshared/VerseBrackets.h"

#include <algorithm>

#include "document/QM1Doc.h"

// The count is cut to the shorter array and never falls below 0. The arrays are held by reference,
// so they must outlive this object.
CVerseBrackets::CVerseBrackets(CQM1Doc& doc, const CStringArray& words, const CStringArray& labels, int count)
    : m_doc(doc), m_words(words), m_labels(labels),
      m_count(std::max(0, std::min({count, static_cast<int>(words.GetSize()), static_cast<int>(labels.GetSize())})))
{
}

const CString& CVerseBrackets::Word(int k) const
{
    static const CString none;
    return k >= 0 && k < m_count ? m_words.GetAt(k) : none;
}

const CString& CVerseBrackets::Label(int k) const
{
    static const CString none;
    return k >= 0 && k < m_count ? m_labels.GetAt(k) : none;
}

bool CVerseBrackets::Is(int k, char16_t c) const
{
    const CString& word = Word(k);
    return word.GetLength() == 1 && word[0] == c;
}

// Walking back, a closer hides the opener that belongs to it. In "{ a [ b ] c" the search from c
// passes the inner clause and gives 0; from b it gives 2.
int CVerseBrackets::FindClauseStart(int position) const
{
    int depth = 0;
    for (int k = std::min(position, m_count - 1); k >= 0; --k) {
        if (Is(k, u']') || Is(k, u'}')) {
            ++depth;
        } else if (Is(k, u'[') || Is(k, u'{')) {
            if (depth == 0)
                return k;
            --depth;
        }
    }
    return -1;
}

// The search starts after position, so an opener standing there is not counted and its own closer
// is found at depth 0.
int CVerseBrackets::FindClauseEnd(int position, int limit) const
{
    int depth = 0;
    for (int k = std::max(position + 1, 0); k < std::min(limit, m_count); ++k) {
        if (Is(k, u'[') || Is(k, u'{')) {
            ++depth;
        } else if (Is(k, u']') || Is(k, u'}')) {
            if (depth == 0)
                return k;
            --depth;
        }
    }
    return -1;
}

// The start of the surrounding clause ends the search, so in "( [ a" the search from a gives -1
// and not the outer phrase.
int CVerseBrackets::FindPhraseStart(int position) const
{
    int clauseDepth = 0, phraseDepth = 0;
    for (int k = std::min(position, m_count - 1); k >= 0; --k) {
        if (Is(k, u'{'))
            return -1;
        if (Is(k, u']')) {
            ++clauseDepth;
        } else if (Is(k, u'[')) {
            if (clauseDepth == 0)
                return -1;
            --clauseDepth;
        } else if (Is(k, u')')) {
            ++phraseDepth;
        } else if (Is(k, u'(')) {
            if (clauseDepth == 0 && phraseDepth == 0)
                return k;
            // A "(" inside an embedded clause passed over has no ")" counted.
            if (phraseDepth > 0)
                --phraseDepth;
        }
    }
    return -1;
}

int CVerseBrackets::FindPhraseEnd(int phraseStart, int limit) const
{
    if (phraseStart < 0)
        return -1;
    int depth = 0;
    for (int k = phraseStart + 1; k < std::min(limit, m_count); ++k) {
        if (Is(k, u'(')) {
            ++depth;
        } else if (Is(k, u')')) {
            if (depth == 0)
                return k;
            --depth;
        }
    }
    return -1;
}

int CVerseBrackets::Category(int k) const { return m_doc.GetLabelCategory(Label(k)); }

CString CVerseBrackets::Letter(int k, int offset) const
{
    return m_doc.GetLabelLetter(Label(k), Category(k), offset);
}

// With closers counted down after the visit, "( a )" is seen at phrase depth 1 throughout. Depths
// are relative to from, not to the verse.
int CVerseBrackets::WalkLevels(int from, int to,
    const std::function<bool(int, int, int)>& visit) const
{
    int phraseDepth = 0, clauseDepth = 0;
    for (int k = std::max(from, 0); k < std::min(to, m_count); ++k) {
        clauseDepth += Is(k, u'[');
        phraseDepth += Is(k, u'(');
        if (visit(k, phraseDepth, clauseDepth))
            return k;
        clauseDepth -= Is(k, u']');
        phraseDepth -= Is(k, u')');
    }
    return -1;
}

int CVerseBrackets::ClauseHasArgument(int roleCode, int from, int to) const
{
    // Indexed by role less 1. P and A occur twice: roles 1 and 2 look for them on noun phrases, 8
    // and 9 on clauses.
    static constexpr char16_t letters[] = u"APSsdIBPA";
    if (roleCode < 1 || roleCode > 9)
        return 0;
    const char16_t letter = letters[roleCode - 1];
    const int found = WalkLevels(from, to, [&](int k, int phraseDepth, int clauseDepth) {
        const CString& label = Label(k);
        if (roleCode <= 7)
            return Is(k, u'(') && phraseDepth == 1 && clauseDepth == 0 && m_doc.GetLabelLetter(label, 101, 1) == CString(letter);
        return Is(k, u'[') && clauseDepth == 1 && m_doc.GetLabelLetter(label, 105, 0) == CString(letter);
    });
    return found >= 0 ? 1 : 0;
}
