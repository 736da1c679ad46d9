#pragma once
// The lexical-forms step's commit: a typed form becomes the entry's
// suppletive form of that lexical form, stored in the category's Suppletive
// Forms rule, and the entry's forms from it on are made again.
#include <vector>

#include "platform/afx.h"

struct AdaptationCursor;
class CQM1Doc;

struct RefreshedForm {
    CString text;                 // as stored in the stem string
    BOOL handEntered = FALSE;     // begins with "&": shown on white, without it
};

// Form `form` (from 1) of the entry and every later one not entered by hand,
// generated afresh into the entry's stem string; gives forms form.. last.
std::vector<RefreshedForm> RefreshFormsRow(CQM1Doc& doc, int category, int form, int entry);

// Stores `newText` for the cursor's entry and form (groupNumber), asking
// nothing, then refreshes the forms; gives them for the grid row.
std::vector<RefreshedForm> CommitLexicalFormEdit(CQM1Doc& doc, const AdaptationCursor& cursor,
                                                 const CString& loadedFirst, const CString& newText);
