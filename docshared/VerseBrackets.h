#pragma once
// The bracket structure of a verse loaded into the document's working arrays
// (TranslationSourceWords and TranslationFeatures): "{" "}" a proposition,
// "[" "]" an embedded clause, "(" ")" a phrase. The walks read only tokens
// 0 .. count - 1, whatever position or limit a caller passes, and show no
// message: the views say what a miss means to them.
#include <functional>

#include "platform/afx.h"

class CQM1Doc;

class CVerseBrackets {
public:
    // The document reads the labels' categories, through its abbreviations.
    CVerseBrackets(CQM1Doc& doc, const CStringArray& words, const CStringArray& labels, int count);

    int Count() const { return m_count; }
    const CString& Word(int k) const;
    const CString& Label(int k) const;
    // Whether token k is the one-character token c.
    bool Is(int k, char16_t c) const;
    // The category of token k's label (0 when its prefix names none), and
    // the letter at offset after the prefix as text, empty when there is
    // none: a word's sense at 1 (a noun's thing-list letter at 2), a
    // phrase's structure at 0 and role at 1, a clause's kind at 0.
    int Category(int k) const;
    CString Letter(int k, int offset) const;

    // The "{" or "[" opening the innermost clause that holds position (the
    // position itself included); -1 when there is none.
    int FindClauseStart(int position) const;
    // The "]" or "}" closing the clause opened at or holding position,
    // before limit; -1 when there is none.
    int FindClauseEnd(int position, int limit) const;
    // The "(" of the innermost phrase holding position, within its own
    // clause; -1 when there is none.
    int FindPhraseStart(int position) const;
    // The ")" closing the phrase opened at phraseStart (or holding the word
    // there), before limit; -1 when there is none or phraseStart is -1.
    int FindPhraseEnd(int phraseStart, int limit) const;
    // Walks tokens from .. to - 1 counting phrases and embedded clauses: an
    // opener counts before visit sees the token, a closer after. visit gets
    // the token and the two depths; true from it ends the walk at that
    // token, whose position is returned (-1 when the walk ran out).
    int WalkLevels(int from, int to,
        const std::function<bool(int k, int phraseDepth, int clauseDepth)>& visit) const;
    // 1 when tokens from .. to - 1 hold at their first level the argument of
    // role 1-9: 1-7 a noun phrase of the role letter (the second after its
    // prefix), 8 and 9 an embedded clause of the letter (the first after it).
    int ClauseHasArgument(int roleCode, int from, int to) const;

private:
    CQM1Doc& m_doc;
    const CStringArray& m_words;
    const CStringArray& m_labels;
    int m_count;
};
