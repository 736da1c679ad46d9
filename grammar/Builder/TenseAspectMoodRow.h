// The stored form of a row of the tense/aspect/mood (mode 1) and speech
// style (mode 2) rule tables. The included-features text has one "0"/"1"
// digit per source feature of verbs, verb phrases and clauses, the groups
// joined by "^"; each "1" is an input column. InputFeatures holds a
// "code," or "," per digit with the same "^"s; mode 2 adds "^" and the
// source text's number when that column is shown.
#pragma once

#include <vector>

#include "platform/afx.h"

namespace TenseAspectMoodRow {

// Mode 1 drops verb features 7-9 (7 is its output), mode 2 clause feature
// 9 (its output): they never get an input column.
CString NormaliseIncludedFeatures(const CString& flags, int mode);

// The input columns, in order: category (2, 102, 105) and the feature's
// position from 1.
struct Column {
    int category;
    int feature;
    bool operator==(const Column&) const = default;
};
std::vector<Column> InputColumns(const CString& normalisedFlags);

// InputFeatures from the code chosen in each input column (an empty text
// for an empty cell). sourceText: the number stored in mode 2 when the
// column is shown (-1 for an empty cell), or nullptr.
CString EncodeInput(const CString& normalisedFlags, int mode, const std::vector<CString>& codes,
                    const int* sourceText);

struct DecodedInput {
    std::vector<CString> codes;  // per input column, empty when none
    CString sourceText;          // mode 2: the text after the third "^"
    // A value is stored for a feature without a column: saving the row
    // again drops it.
    bool stale = false;
};
DecodedInput DecodeInput(const CString& normalisedFlags, const CString& input);

// "X," or "," alone.
CString EncodeOutput(const CString& code);
CString DecodeOutput(const CString& output);

// The choice list of the Source Text column: the Hebrew lexicon's three
// texts and the Bible database's two only where those are installed, the
// other three always; each name followed by a tab.
CString SourceTextChoices(bool hasHebrewLexicon, bool hasBibleDatabase);

// A speech style row's input once the Source Text column is taken away:
// the one or two characters after the last "^" go, the "^" stays. Inputs
// with nothing or more than two characters there come back unchanged.
CString WithoutSourceText(const CString& input);

// A comment as the box must hold it: it begins with two blanks. A text of
// at most two characters becomes the two blanks alone; a longer one loses
// one leading blank, if it has one, and gets two put in front.
CString RepairedCommentLead(const CString& text);

// Moves a row's entry (its comment or comment fonts) from row `from` to
// row `to`, the rows between shifting by one, as the grid moves its rows.
// Rows outside the entries leave them as they are.
void MoveRowEntry(std::vector<CString>& entries, int from, int to);

}  // namespace TenseAspectMoodRow
