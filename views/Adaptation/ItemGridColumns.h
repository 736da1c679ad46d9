#pragma once
// The columns of the adaptation view's item grid for a step and category:
// headings and widths (the grid applies them and its numbered properties).
#include <vector>

#include "platform/afx.h"

class CQM1Doc;

struct ItemGridColumn {
    CString heading;
    BOOL setHeading = TRUE;  // FALSE: the column keeps the heading it had
    int width = 0;
    BOOL lexicalForm = FALSE;  // in the adaptation grid font, text limit 100
};

// The category uses citation forms: 1-8 with a "1" in ShowCitationForms.
BOOL AdaptationUsesCitationForms(const CQM1Doc& doc, int category);

// Step 3: one column 500 x AFS / TFS wide; other steps: the stem (or
// citation form), gloss and stem-after-citation columns, then one per
// lexical form. A target font size of 0 scales by 1.
std::vector<ItemGridColumn> BuildItemGridColumnSpecs(CQM1Doc& doc, int step, int category, BOOL showTags);
