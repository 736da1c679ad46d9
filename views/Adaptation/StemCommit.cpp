#include "views/Adaptation/StemCommit.h"

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/ui.h"
#include "views/Adaptation/AdaptationCursor.h"

namespace {

BOOL ShowsCitationForms(const CQM1Doc& doc, int category)
{
    const CString& digits = doc.ShowCitationForms;
    return category >= 1 && category <= digits.GetLength() && digits[category - 1] == u'1';
}

// The stored formats these texts go into end their items with "|" and join
// key and constituents with "^".
BOOL RefuseSeparator(const CString& text, LPCTSTR separators)
{
    for (const char16_t* s = separators; *s; ++s)
        if (text.Find(*s) >= 0) {
            AfxMessageBox(u"The text may not contain \"" + CString(*s) + u"\".");
            return TRUE;
        }
    return FALSE;
}

}  // namespace

void RebuildStemRecord(CQM1Doc& doc, int category, int groupNumber, int index, const CString& text)
{
    CTargetLexicon::Category* lists = doc.TargetLexicon.Get(category);
    if (!lists || index < 0 || index >= lists->Count || !lists->HasSlot(index))
        return;
    CString record;
    if (groupNumber == 0) {
        const int caret = text.Find(u'^');
        const CString first = caret < 0 ? text : text.Left(caret);
        lists->Constituents.SetAt(index, caret < 0 ? CString() : text.Mid(caret + 1));
        record = first + u"|" + lists->DeepForms.GetAt(index) + u"|";
    } else {
        const CString old = lists->Roots.GetAt(index);
        const int bar = old.Find(u'|');
        record = (bar < 0 ? CString() : old.Left(bar + 1)) + text + u"|";
    }
    lists->Roots.SetAt(index, record);
    CExecuteRules engine;
    engine.Document = &doc;
    const int forms = doc.GetLexicalFormCount(category, CString());
    for (int n = 1; n <= forms; ++n) {
        // Each form is made with the earlier ones in place.
        record += engine.GenerateAllWordForms(category, n, index, CString(), 0) + u"|";
        lists->Roots.SetAt(index, record);
    }
}

BOOL CommitStemEdit(CQM1Doc& doc, AdaptationCursor& c, const CString& firstText, const CString& secondText,
                    BOOL secondShown, const CString& loadedFirst, const CString& loadedSecond, CWnd* owner,
                    BOOL* rekeyed)
{
    if (rekeyed)
        *rekeyed = FALSE;
    const CString first = firstText.Left(1200);
    const CString second = secondShown ? secondText.Left(1200) : CString();
    if (first == loadedFirst && (!secondShown || second == loadedSecond))
        return TRUE;
    CTargetLexicon::Category* lists = doc.TargetLexicon.Get(c.category);
    if (!lists || c.itemIndex < 0 || c.itemIndex >= lists->Count)
        return TRUE;
    const int index = c.itemIndex;

    if (c.groupNumber != 0) {
        if (RefuseSeparator(first, u"|"))
            return FALSE;
        // The stem text follows only a deep form the entry's row took.
        if (!doc.SetTargetEntryField(c.category, index, 8, first))
            return FALSE;
        RebuildStemRecord(doc, c.category, c.groupNumber, index, first);
        return TRUE;
    }

    const CString oldFirst = doc.GetTargetEntryField(c.category, index, 0);
    const CString constituents = doc.GetTargetEntryField(c.category, index, 4);
    const CString oldKey = constituents.IsEmpty() ? oldFirst : oldFirst + u"^" + constituents;
    CString newKey = first;
    if (!constituents.IsEmpty()) {
        const int tags = constituents.Find(u'[');
        newKey += u"^" + second + (tags < 0 ? constituents : constituents.Mid(tags));
    }
    if (newKey == oldKey)
        return TRUE;
    CString trimmed = first;
    trimmed.Trim();
    if (trimmed.IsEmpty()) {
        AfxMessageBox(u"An entry cannot be left without its text.  Please type it, or type the old text back.");
        return FALSE;
    }
    if (RefuseSeparator(first, u"|^") || RefuseSeparator(second, u"|^"))
        return FALSE;

    // Everything the entry holds moves with it, in one transaction; a
    // failure leaves it where it was. A declined homograph means the word is
    // the existing entry: the edited one goes, and its concepts map to that
    // entry, whose own fields stay as they are.
    const int result = doc.ReplaceTargetEntryStem(c.category, index, newKey, TRUE);
    const int homograph = CQM1Doc::DeclinedHomographIndex(result);
    if (result < 0 && homograph < 0)
        return FALSE;
    if (rekeyed)
        *rekeyed = TRUE;
    if (homograph >= 0) {
        if (ShowsCitationForms(doc, c.category))
            c.groupNumber = 1;
        // The entries after the edited one have moved up, wherever the
        // existing entry stands: ">" goes on to the one that followed it.
        --c.itemIndex;
        return TRUE;
    }
    const int placed = result;
    if (ShowsCitationForms(doc, c.category)) {
        CString deepForm = doc.GetTargetEntryField(c.category, placed, 9);
        CNewWordDlg::Ask(owner, &doc, 68, doc.GetTargetFontName(FALSE, CString()), deepForm, c.category);
        if (RefuseSeparator(deepForm, u"|"))
            deepForm = doc.GetTargetEntryField(c.category, placed, 9);
        doc.SetTargetEntryField(c.category, placed, 8, deepForm);
    }
    RebuildStemRecord(doc, c.category, 0, placed, newKey);
    if (ShowsCitationForms(doc, c.category))
        c.groupNumber = 1;
    if (placed > index)
        --c.itemIndex;
    return TRUE;
}
