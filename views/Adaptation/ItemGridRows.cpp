/*
 * Produces the text shown in the item grid: the cells of one entry, laid out by mode, and the word
 * list of an insertion label. A row is built from the document's entry fields and returned by
 * value. The word list instead overwrites three lists shared through the document, and the item
 * index used when editing an inserted word points into the last of them, so refilling it changes
 * what an index means.
 */
#include "views/Adaptation/ItemGridRows.h"

#include <algorithm>

#include "docshared/Utilities.h"
#include "document/QM1Doc.h"

namespace {

// A space and the constituents before their first "[", for an entry that
// has constituents.
CString ConstituentSuffix(const CString& constituents)
{
    // The blank is added even when nothing precedes the "[": "ab [N]" gives " ab ", while "[N]" or
    // a text without a "[" gives a lone blank.
    if (constituents.IsEmpty())
        return CString();
    const int tags = constituents.Find(u'[');
    return u" " + (tags < 0 ? CString() : constituents.Left(tags));
}

}  // namespace

ItemGridRow BuildItemGridRow(CQM1Doc& doc, int category, int entry, int mode, BOOL showTags, int columns)
{
    ItemGridRow row;
    const std::size_t n = static_cast<std::size_t>(std::max(columns, 0));
    row.cells.assign(n, CString());
    row.white.assign(n, FALSE);
    // The gloss goes into cell 1 unconditionally below, so a narrower grid gets blank cells only.
    if (n < 2)
        return row;
    const CString first = doc.GetTargetEntryField(category, entry, 0) + ConstituentSuffix(doc.GetTargetEntryField(category, entry, 4));
    const CString gloss = doc.GetTargetEntryField(category, entry, 1).Left(100);
    row.cells[1] = gloss;
    switch (mode) {
    case 1:
        row.cells[0] = first.Left(100);
        if (n > 3)
            row.cells[3] = doc.GetTargetEntryField(category, entry, 2).Left(100);
        if (n > 4)
            row.cells[4] = doc.GetTargetEntryTableField(category, entry, 4).Left(100);
        break;
    case 2:
        row.cells[0] = first;
        // The form cells stay empty here; the flag leaves their painting to the drawing code.
        if (showTags) {
            row.formsDrawn = TRUE;
            break;
        }
        for (std::size_t c = 2; c < n; ++c) {
            // Column 2 shows field 10, column 3 field 11, and so on.
            const CString form = doc.GetTargetEntryField(category, entry, static_cast<int>(c) + 8);
            if (form.Left(1) == CString(u"&")) {
                row.cells[c] = form.Mid(1);
                row.white[c] = TRUE;
            } else {
                row.cells[c] = CUtilities::RemoveBracketedParts(form);
            }
        }
        break;
    case 3: {
        row.cells[0] = first;
        const CString codes = doc.GetTargetEntryField(category, entry, 3);
        for (std::size_t c = 2; c < n; ++c) {
            // Column 2 is feature 1, whose code is the first character of the string. Columns past
            // the end of the codes stay blank, which also keeps the index in range.
            const int feature = static_cast<int>(c) - 1;
            if (feature <= codes.GetLength())
                row.cells[c] = doc.GetFeatureValueName(category, feature, codes[feature - 1], TRUE, CString());
        }
        break;
    }
    default: break;
    }
    return row;
}

int FillInsertedWordList(CQM1Doc& doc, const CString& categoryListText)
{
    const int dash = categoryListText.Find(u" - ");
    if (dash < 0 || categoryListText.Left(dash) != CString(u"Transfer Rules"))
        return 0;
    CString rest = doc.GetUserDefinedInsertions(categoryListText.Mid(dash + 3));
    CStringArray& shown = doc.TargetLexicon.UserDefinedCategoryList;
    // The three lists are sized once; a label with more words shows those
    // that fit.
    const int capacity = static_cast<int>(
        std::min({doc.ExpressionTexts.GetSize(), doc.ExpressionGlosses.GetSize(), shown.GetSize()}));
    int count = 0;
    // An empty piece between two bars still takes a slot: "a||b" counts three, but "a|b|" only
    // two.
    while (!rest.IsEmpty() && count < capacity) {
        const int bar = rest.Find(u'|');
        const CString word = bar < 0 ? rest : rest.Left(bar);
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
        // "go (x)" splits into "go" and "(x)". The note keeps its parentheses and drops the blank,
        // which the loop below puts back, so the shown text again has the " (" that renaming looks
        // for.
        const int note = word.Find(u" (");
        doc.ExpressionTexts.SetAt(count, note < 0 ? word : word.Left(note));
        doc.ExpressionGlosses.SetAt(count, note < 0 ? CString() : word.Mid(note + 1));
        ++count;
    }
    // Sorting must come before the shown list is filled, because that list copies the order of the
    // other two.
    if (count > 1)
        doc.SortExpressions(TRUE, count);
    for (int i = 0; i < count; ++i) {
        const CString& note = doc.ExpressionGlosses.GetAt(i);
        shown.SetAt(i, doc.ExpressionTexts.GetAt(i) + (note.IsEmpty() ? CString() : u" " + note));
    }
    // Slots from this count on keep whatever they held before, so the count is what bounds the
    // list.
    return count;
}
