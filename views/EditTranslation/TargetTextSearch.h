#pragma once
// Searching an audience's stored line of target text. The search runs on the
// line as a person reads it (no "|" word marks, no annotation), and every
// position found there is mapped back onto the stored line, so that the
// highlight falls on the hit and a replacement changes only the matched
// characters: the marks, the annotation and the letter case of the rest of
// the line stay as stored.
#include <vector>

#include "platform/afx.h"

class CSearchedLine {
public:
    // `withAnnotation`: the annotation after "~!~", when there is one, is
    // searched too, after a CR LF and with every "_" read as a blank.
    CSearchedLine(const CString& stored, BOOL withAnnotation);

    const CString& Stored() const { return m_stored; }
    const CString& Text() const { return m_text; }
    // The stored position of a searched position.
    int StoredPosition(int searched) const;

    // The first occurrence at or after `from` that counts, -1 when none.
    // With `wholeWords` an occurrence counts only with a blank (or the line's
    // start) before it and a blank, ".", ",", "?" or the line's end after it.
    int Find(const CString& what, int from, BOOL ignoreCase, BOOL wholeWords) const;

    // The stored line with the occurrence at `at` of `length` searched
    // characters replaced. The "|" marks inside the occurrence go before the
    // words of the replacement that take the marked words' places.
    CString Replace(int at, int length, const CString& replacement) const;

private:
    CString m_stored;
    CString m_text;
    // For each character of m_text, its position in m_stored; the CR LF in
    // front of a searched annotation maps onto the "~!~" mark.
    std::vector<int> m_map;
};
