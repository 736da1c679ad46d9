/*
 * Works out headings and widths for the item grid without touching the grid itself. Step 3 gets a
 * single column and returns early; the other steps get three fixed columns followed by the
 * category's lexical forms. Whether the category uses citation forms decides the first heading and
 * whether the third column is a real one.
 */
#include "views/Adaptation/ItemGridColumns.h"

#include "document/QM1Doc.h"

BOOL AdaptationUsesCitationForms(const CQM1Doc& doc, int category)
{
    const CString& digits = doc.ShowCitationForms;
    // The length test must come before the indexing, as the string may be shorter than the
    // category number. With "01", category 2 is on, while 1 and 3 are off.
    return category >= 1 && category <= 8 && category <= digits.GetLength() && digits[category - 1] == u'1';
}

std::vector<ItemGridColumn> BuildItemGridColumnSpecs(CQM1Doc& doc, int step, int category, BOOL showTags)
{
    const int tfs = doc.GetTargetFontSize(FALSE, CString());
    const int afs = doc.GetAdaptationFontSize();
    // Multiplying before the integer division keeps the precision: 500 at sizes 18 and 12 gives
    // 750.
    auto scaled = [&](int width) { return tfs > 0 ? width * afs / tfs : width; };
    std::vector<ItemGridColumn> columns;
    if (step == 3) {
        ItemGridColumn only;
        only.setHeading = FALSE;
        only.width = scaled(500);
        columns.push_back(only);
        return columns;
    }
    const int view = showTags ? 4 : 2;
    const BOOL citation = AdaptationUsesCitationForms(doc, category);
    const bool numbered = step == 0;
    auto number = [&](int n) {
        CString text;
        if (numbered)
            text.Format(u"%d. ", n);
        return text;
    };
    ItemGridColumn stem;
    stem.heading = number(1) + (citation ? u"Citation Form" : u"Stem");
    stem.width = scaled(doc.GetColumnWidth(category, view, citation ? u"Citation Forms" : u"Stems"));
    ItemGridColumn gloss;
    gloss.heading = u"Gloss";
    gloss.width = doc.GetColumnWidth(category, 1, u"Glosses");
    ItemGridColumn second;
    // Without citation forms this column stays as a placeholder 1 wide, so the lexical forms start
    // at index 3 either way.
    second.setHeading = citation;
    if (citation)
        second.heading = number(2) + u"Stem";
    second.width = citation ? gloss.width : 1;
    columns = {stem, gloss, second};
    const int forms = doc.GetLexicalFormCount(category, CString());
    for (int i = 0; i < forms; ++i) {
        const CString name = doc.GetLexicalFormName(category, i + 1, CString());
        ItemGridColumn form;
        form.heading = number(i + 3) + name;
        form.width = doc.GetColumnWidth(category, view, name);
        form.lexicalForm = TRUE;
        columns.push_back(form);
    }
    return columns;
}
