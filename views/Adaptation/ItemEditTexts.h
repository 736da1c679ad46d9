#pragma once
// What the edit boxes of the adaptation view hold for the item the walk
// stands on: exactly what the commit compares with, so an untouched item is
// never written back.
#include "platform/afx.h"

struct AdaptationCursor;
class CQM1Doc;

struct AdaptationEditTexts {
    CString itemText;        // the related language's text, the listed word, or the rule display's
    CString first;           // loaded into the first box
    CString second;          // loaded into the second box (constituents)
    BOOL secondShown = FALSE;
};

// `itemText` and `first` come in as they stand (the rule displays' item text,
// the first box's text) and are kept where a step leaves them.
AdaptationEditTexts LoadItemEditTexts(CQM1Doc& doc, const AdaptationCursor& cursor, const CString& itemText,
                                      const CString& first);
