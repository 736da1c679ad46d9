#pragma once
// The fixed choice lists of the spellout rule editor: the reduplication
// sentences (a sentence's 1-based position is its ReduplicationCode) and the
// numbered word lists of a lexicon category.
#include <vector>

#include "platform/afx.h"

class CTargetLexicon;

// Kinds: 10 beginning of the stem, 11 end of the stem, 12 beginning of a
// suffix, 13 end of a prefix, 14 before and after the infix marker.
std::vector<CString> ReduplicationSentences(int listKind);
// The sentences a reduplicating Table's cells offer, each followed by a tab:
// kind 10 (a Prefix table) and 11 (Suffix) the stem's first ten, kind 12
// (any other) the twenty around an infix's marker. Position k is code k.
CString DescribeCellReduplication(int listKind);
// Item k (from 1) of a category's word list: "k. stem constituents - features".
CString WordListItem(int k, const CString& root, const CString& constituents, const CString& features);
