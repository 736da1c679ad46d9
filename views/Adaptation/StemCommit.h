#pragma once
// The stem step's commit of an edited entry, and the rebuilding of an
// entry's stem string with its forms generated again.
#include "platform/afx.h"

struct AdaptationCursor;
class CQM1Doc;
class CWnd;

// The entry's stem string afresh: with groupNumber 0 `text` is its key
// ("first" or "first^constituents"), else its new DeepForms value; then every
// lexical form of the category is generated again.
void RebuildStemRecord(CQM1Doc& doc, int category, int groupNumber, int index, const CString& text);

// Writes what was typed over the entry at the cursor: in the first-text phase
// (groupNumber 0) the entry moves under its new key with everything it holds,
// in one transaction; otherwise its DeepForms value changes. TRUE when the
// walk may move on: nothing changed, or the change is stored. An empty first
// text or a separator is refused with a message, and a cancelled homograph
// question or a failed store leaves the entry as it was; the walk then stays
// on it. A declined homograph merges the entry into the existing one: the
// edited entry goes and its concepts map to the existing entry. The cursor
// follows the entry as the stem step expects (groupNumber 1 after the
// citation form was asked for, itemIndex lowered when the entries after the
// old place moved up). `rekeyed` tells that the entries were filed anew, so
// that the rows of the category may stand in another order.
BOOL CommitStemEdit(CQM1Doc& doc, AdaptationCursor& cursor, const CString& firstText, const CString& secondText,
                    BOOL secondShown, const CString& loadedFirst, const CString& loadedSecond, CWnd* owner,
                    BOOL* rekeyed = nullptr);
