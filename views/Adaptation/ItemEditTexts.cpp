#include "views/Adaptation/ItemEditTexts.h"

#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/RuleStepItems.h"
#include "views/Adaptation/RuleTextReaders.h"

namespace {

// The "|"-item after `at`, and `at` moved past its "|".
CString NextBarItem(const CString& text, int& at)
{
    const int bar = text.Find(u'|', at);
    const CString item = bar < 0 ? text.Mid(at) : text.Mid(at, bar - at);
    at = bar < 0 ? text.GetLength() : bar + 1;
    return item;
}

}  // namespace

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
        t.itemText = bar <= 0 ? related : related.Left(bar);
        t.first = doc.GetTargetEntryField(c.category, c.itemIndex, c.groupNumber == 0 ? 0 : 9);
        if (c.groupNumber == 0) {
            const CString constituents = doc.GetTargetEntryField(c.category, c.itemIndex, 4);
            if (!constituents.IsEmpty()) {
                const int tags = constituents.Find(u'[');
                t.second = tags < 0 ? CString() : constituents.Left(tags);
                t.secondShown = TRUE;
            }
        }
        break;
    }
    case AdaptationLexicalFormsStep: {
        const CString related = doc.GetTargetEntryTableField(c.category, c.itemIndex, 5);
        int at = 0;
        if (related.Find(u'|') > 0)
            NextBarItem(related, at);
        CString item;
        for (int i = 0; i < c.groupNumber; ++i)
            item = NextBarItem(related, at);
        t.itemText = item;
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
