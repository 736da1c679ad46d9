#pragma once
// The commit of whatever was typed over the current item, run by ">" and "<"
// of the item navigator before the walk moves: nothing when the boxes hold
// what was loaded, else the commit of the cursor's step.
#include "platform/afx.h"

struct AdaptationCursor;
class CQM1Doc;
class CWnd;

struct AdaptationEditBoxes {
    CString first, second;              // the boxes' texts
    BOOL secondShown = FALSE;
    CString loadedFirst, loadedSecond;  // what was loaded into them
    CString categoryListText;           // the selected entry of the category list
};

// TRUE when the walk may move on: nothing changed, or the change is stored.
// FALSE when it was refused or could not be stored (the reason has been
// shown); the walk then stays on the item. `rekeyed`: a stem was filed anew
// under a new key. `stored`: the first box's text as the step stored it (in
// the lexical-rules step without the marks the box showed).
BOOL CommitItemEdit(CQM1Doc& doc, AdaptationCursor& cursor, const AdaptationEditBoxes& boxes, CWnd* owner,
                    BOOL* rekeyed = nullptr, CString* stored = nullptr);
