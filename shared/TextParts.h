#pragma once
// Taking stored texts apart and writing numbers into them, the same way in
// every file that reads the document's lists, rule cells and line-based texts.
#include <vector>

#include "platform/afx.h"

// Between the cells of a table row in a rule's text.
inline constexpr const char16_t* CellSeparator = u">|<";
// Between the lines of a text written for a person or another program.
inline constexpr const char16_t* kLineEnd = u"\r\n";

// Takes the part of a text up to a separator off its front, the separator
// with it; without a separator the whole rest is the part.
CString TakePart(CString& text, LPCTSTR separator);
// The parts of a text up to each separator; the last part is what follows
// the last separator (empty when the text ends with one).
std::vector<CString> SplitAt(const CString& text, const CString& separator);
// The parts that are not empty, as in a list where each item is followed
// (or preceded) by the separator.
std::vector<CString> SplitNonEmpty(const CString& text, const CString& separator);
// The text up to the first mark; all of it when there is no mark.
CString BeforeFirst(const CString& text, LPCTSTR mark);
// The items of a list separated by "^" (a last "^" may end it); 0 for "".
int CountItems(const CString& list);
// Item `index` (from 0) of a list separated by `separator`; empty past its end.
CString ItemAt(const CString& list, TCHAR separator, int index);
// The number in decimal.
CString Decimal(int value);
// The first `count` "^"-separated numbers of a text (a passage entry's
// fields), each read as its leading number, 0 for a missing one.
std::vector<int> CaretNumbers(const CString& text, int count);
// The leading number of a text as the C runtime reads it (blanks, a sign,
// digits up to the first other character), 0 when there is none.
int LeadingNumber(const CString& text);
// The name of the value whose code is `code` in a feature's value list
// ("name/c|name/c|..."), "" when no value has that code.
CString ValueNameOfCode(const CString& values, TCHAR code);
// A stem or lexical form as shown without its tags: "+" dropped, "$" as two
// blanks, and every part in "[...]" or "(...)" taken out with its brackets
// (a part ends at the first closing bracket of either kind).
CString WithoutBracketedParts(const CString& text);
// An information text with its lines broken at a blank where they run past
// about 120 visible columns ("<GKx>" counts one column, "<>" none); each
// continuation starts with two blanks before the blank that took the break.
// A line without a blank after its first visible character stays whole.
CString WrapInformationColumns(CString text);
// A concept's LN Note with a heading line per keyword ("grammar:", "usage:",
// "general:", "paradigms:"), not yet wrapped.
CString ConceptNoteLines(CString note);
