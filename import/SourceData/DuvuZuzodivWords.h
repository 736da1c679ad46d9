#pragma once
// The words a Duvu Zuzodiv verse may use: the target lexicon's stems and
// forms, the particles and the source concepts, each looked up by its key
// "|word|" (lower case) as the Duvu tools do. The entries are gathered once,
// so that a whole book is checked without walking the lexicon per word.
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/afx.h"

class CQM1Doc;

class CDuvuZuzodivVocabulary {
public:
    // The document's current target lexicon and source concepts; words of
    // alwaysKnown ("|a|the|...|") are known whatever the lexicon holds.
    CDuvuZuzodivVocabulary(CQM1Doc& doc, const CString& alwaysKnown);
    // Built from entries ("stem|deep|form|" stem strings or concept names,
    // each taken as "|" + entry, lower case, for the substring look-up).
    CDuvuZuzodivVocabulary(const std::vector<CString>& entries, const CString& alwaysKnown);

    // TRUE when "|" + word in lower case + "|" occurs in the list of known
    // words or in an entry.
    BOOL IsKnown(const CString& word) const;

private:
    void AddEntry(CString entry);

    CString m_alwaysKnown;
    std::vector<std::u16string> m_entries;            // "|" + entry, lower case
    std::unordered_set<std::u16string> m_segments;  // the texts between two "|" of the entries
};

namespace DuvuZuzodivWords {

// The word as the unknown-word scan shows and looks it up: "'s", ".'", ",'"
// or "'," dropped from its end, then one of . , ? ! ' " : and then a leading
// double quote.
CString CleanScanWord(CString word);

} // namespace DuvuZuzodivWords

namespace DuvuZuzodivWords {

// The words of a verse in order, as the scan looks at them: cut at blanks
// (blanks in a row give no word) and cleaned (CleanScanWord); a word that
// cleaning leaves empty is none.
std::vector<CString> ScanWords(CString text);

} // namespace DuvuZuzodivWords
