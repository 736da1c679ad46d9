#pragma once
// The fixed choice lists of the spellout rule editor: the reduplication
// sentences (a sentence's 1-based position is its ReduplicationCode) and the
// numbered word lists of a lexicon category.
#include <vector>

#include "editors/Frame/PiecedListItems.h"
#include "platform/afx.h"

class CTargetLexicon;

// Kinds: 10 beginning of the stem, 11 end of the stem, 12 beginning of a
// suffix, 13 end of a prefix, 14 before and after the infix marker.
std::vector<CString> ReduplicationSentences(int listKind);
// Item k (from 1) of a category's word list: "k. stem constituents - features".
CString WordListItem(int k, const CString& root, const CString& constituents, const CString& features);

// The pieces an owner-drawn word or reduplication list draws of an entry,
// in order: the number up to its ".", the word in the target font (" Not
// Available" in Arial), then the rest in Arial except the gloss's font runs
// ("^" and 1-based first,last pairs after the entry's text), which are in
// the target font.
using SpelloutListPiece = ListItemPiece;
std::vector<SpelloutListPiece> SpelloutListItemPieces(const CString& entry);
