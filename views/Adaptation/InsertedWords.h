#pragma once
// The words inserted by the transfer grammar (step "4. Editing Words inserted
// by Transfer Grammar"): the rules that insert a word under the label of the
// category list, and the verse references of those rules.
#include "platform/afx.h"

class CQM1Doc;

// One line per inserting rule, "@@type@category@group@n" and CR LF, with the
// types 12 (theta grid, category 2), 10, 7, 13, 21 (relativizers), 22
// (relativization restructuring) and 23 (noun-noun restructuring). Empty,
// silently, when the category list's text is no "Transfer Rules - " title;
// when no rule inserts the word, after saying so. The word's note is no part
// of it.
CString FindRulesInsertingWord(CQM1Doc& doc, const CString& categoryListText, const CString& word);

// The References of every rule that inserts the word, each rule once, joined
// in the order of the lines.
CString GetInsertedWordReferences(CQM1Doc& doc, const CString& categoryListText, const CString& word);

// The rule store's numbering of a line's rule type: the relativizers are its
// type 3, relativization restructuring 21, noun-noun restructuring 16.
int StoreRuleTypeOfInsertingLine(int lineType);

// Puts `newWord` in place of the listed entry's word (its note apart) in
// every rule that inserts it: in the structure rules' output structures and
// insertion lines (a rule changed in either is saved, its References kept),
// movement and pronoun-identification rules included, and as the
// relativizer of the strategy of its group that has the old word. A rule
// that cannot be read is passed over.
void RenameInsertedWord(CQM1Doc& doc, const CString& categoryListText, const CString& oldEntry,
                        const CString& newWord);
