#pragma once
// The texts of the adaptation view's information pop-up over the item grid:
// an entry's stem with its gloss, comment and sample sentences (the target
// language's parts in runs of the target font), a lexical form's comment and
// group, and the verses a verb form was made for. Lines wider than the
// pop-up are wrapped. Text and runs travel as one string: text "|" runs.
#include <functional>

#include "platform/afx.h"

class CQM1Doc;

// The width of a line in the pop-up's font, in pixels.
using PopupMeasure = std::function<int(const CString& line)>;

inline constexpr int PopupWrapWidth = 700;

// Every number of a "start,end," run list plus `offset`, joined by ",".
CString ShiftFontRuns(const CString& runs, int offset);
// Every number above `position` plus 2, the others as they are.
CString ShiftFontRunsAfter(const CString& runs, int position);

// Lines of 700 pixels or more wrapped at blanks, each new line starting with
// a blank; the runs after a break move with the text. The size is 1.2 times
// the widest line and the lines' height.
CString WrapPopupText(const CString& textWithRuns, int lineHeight, const PopupMeasure& measure, int& width,
                      int& height);

// The stem information of an entry ("" when the category has none):
// text "|" runs, before wrapping. `hasSample` tells whether a sample line came.
CString EntryPopupInformation(CQM1Doc& doc, int category, int entry, BOOL& hasSample);

// A lexical form's comment and, where the category has form groups, the
// group it is in; "" when there is nothing to show. `form` counts from 1.
CString FormPopupInformation(CQM1Doc& doc, int category, int form);

// One line per reference of a "^"-separated slot, each "  Book c:v" and CR LF.
CString FormatFormReferences(CQM1Doc& doc, const CString& references, int lineHeight, const PopupMeasure& measure,
                             int& width, int& height);
