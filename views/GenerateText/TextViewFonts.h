#pragma once
// The seven fonts of the two text views (Generate Text and the target text
// view), made the same way at each initial update: the project's target
// font (and its script-conversion font), Arial 10 point and its underlined
// copy, the KJV font, the italic target font and the source text's font.
// A font that cannot be made is said, and the rest are still made.
#include "platform/ui.h"

class CQM1Doc;

struct CTextViewFonts {
    CFont& target;
    CFont& ccTarget;
    CFont& arial;
    CFont& underlinedArial;
    CFont& kjv;
    CFont& italicTarget;
    CFont& source;

    // `withCC`: the project converts its script; `kjvPoints`: the KJV
    // font's size in points. Sizes are converted with `dc`.
    void Create(CQM1Doc& doc, CDC* dc, BOOL withCC, int kjvPoints, int sourceTextType);
    void DeleteAll();
};
