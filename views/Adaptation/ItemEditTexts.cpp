/*
 * Chooses the texts the edit boxes start from for the item under the cursor. The result begins as
 * the caller's texts, and the cursor's step then replaces those it has a source for, so a step
 * without a case hands them back unchanged. Stems, lexical forms and inserted words are read from
 * the document, while the rule steps derive the first box from the item text passed in.
 */
#include "views/Adaptation/ItemEditTexts.h"

#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/ItemReferences.h"
#include "views/Adaptation/RuleStepItems.h"
#include "views/Adaptation/RuleTextReaders.h"

AdaptationEditTexts LoadItemEditTexts(CQM1Doc& doc, const AdaptationCursor& c, const CString& itemText,
                                      const CString& first)
{
    AdaptationEditTexts t;
    t.itemText = itemText;
    t.first = first;
    switch (c.step) {
    case AdaptationStemsStep: {
        const CString related = doc.GetTargetEntryTableField(c.category, c.itemIndex, 5);
        const int bar = related.Find(u'|');
        // "ab|5" is cut to "ab"; with no bar, or with the bar in first place, the whole field
        // stays.
        t.itemText = bar <= 0 ? related : related.Left(bar);
        t.first = doc.GetTargetEntryField(c.category, c.itemIndex, c.groupNumber == 0 ? 0 : 9);
        if (c.groupNumber == 0) {
            const CString constituents = doc.GetTargetEntryField(c.category, c.itemIndex, 4);
            if (!constituents.IsEmpty()) {
                const int tags = constituents.Find(u'[');
                // "ab [N]" gives "ab ". Constituents without a "[" leave the second box empty, yet
                // it is still shown.
                t.second = tags < 0 ? CString() : constituents.Left(tags);
                t.secondShown = TRUE;
            }
        }
        break;
    }
    case AdaptationLexicalFormsStep: {
        t.itemText = RelatedLanguageForm(doc.GetTargetEntryTableField(c.category, c.itemIndex, 5), c.groupNumber);
        // Group numbers count from 0 here: group 0 reads field 10, the one the Forms grid puts in
        // column 2.
        const CString form = doc.GetTargetEntryField(c.category, c.itemIndex, c.groupNumber + 10);
        t.first = form.Left(1) == CString(u"&") ? form.Mid(1) : CUtilities::RemoveBracketedParts(form);
        break;
    }
    case AdaptationInsertedWordsStep: {
        const CStringArray& words = doc.TargetLexicon.UserDefinedCategoryList;
        t.itemText = c.itemIndex >= 0 && c.itemIndex < words.GetSize() ? words.GetAt(c.itemIndex) : CString();
        t.first = CellContent(t.itemText);
        break;
    }
    case AdaptationLexicalRulesStep:
    case AdaptationSpelloutRulesStep:
    case AdaptationCliticRulesStep:
    case AdaptationPronounSpelloutRulesStep: t.first = RuleStepEditText(c.step, itemText); break;
    default: break;
    }
    return t;
}
