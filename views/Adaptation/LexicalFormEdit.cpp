/*
 * Stores a typed lexical form and remakes the forms that follow from it. CommitLexicalFormEdit
 * writes the suppletive form first, so that the generator can find it; RefreshFormsRow then works
 * onwards from that form, putting the growing stem record back into the target lexicon after each
 * one.
 */
#include "views/Adaptation/LexicalFormEdit.h"

#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "views/Adaptation/AdaptationCursor.h"

std::vector<RefreshedForm> RefreshFormsRow(CQM1Doc& doc, int category, int form, int entry)
{
    std::vector<RefreshedForm> forms;
    CTargetLexicon::Category* lists = doc.TargetLexicon.Get(category);
    if (!lists || entry < 0 || entry >= lists->Count || !lists->HasSlot(entry) || form < 1)
        return forms;
    const int count = doc.GetLexicalFormCount(category, CString());
    if (form > count)
        return forms;
    const CString old = lists->Roots.GetAt(entry);
    // Segments 0 and 1 are the stem and the deep form, so form n is segment n + 1. It reads the
    // copy in `old` because the record itself is overwritten below.
    auto stored = [&](int n) { return CTargetLexicon::SegmentOf(old, n + 1); };
    CExecuteRules engine;
    engine.Document = &doc;
    CString record = doc.GetTargetEntryField(category, entry, 0) + u"|" + doc.GetTargetEntryField(category, entry, 9) +
                     u"|";
    for (int n = 1; n < form; ++n)
        record += stored(n) + u"|";
    const CString generated = engine.GenerateAllWordForms(category, form, entry, CString(), 0);
    record += generated + u"|";
    forms.push_back({generated, generated.Left(1) == CString(u"&")});
    CString later;
    for (int n = form + 1; n <= count; ++n)
        later += stored(n) + u"|";
    // With four forms and `form` 2, this stores the new form 2 with the old 3 and 4 behind it. The
    // loop then stores the record up to 3 and finally up to 4, so it must run to its end to leave
    // the record whole.
    lists->Roots.SetAt(entry, record + later);
    // Each later form is made with the ones before it in place.
    for (int n = form + 1; n <= count; ++n) {
        CString text = stored(n);
        const BOOL hand = text.Left(1) == CString(u"&");
        if (!hand)
            text = engine.GenerateAllWordForms(category, n, entry, CString(), 0);
        record += text + u"|";
        lists->Roots.SetAt(entry, record);
        forms.push_back({text, hand});
    }
    return forms;
}

std::vector<RefreshedForm> CommitLexicalFormEdit(CQM1Doc& doc, const AdaptationCursor& c, const CString& loadedFirst,
                                                 const CString& newText)
{
    CUtilities utilities;
    utilities.m_pDoc = &doc;
    utilities.SetSuppletiveForm(c.category, c.itemIndex, c.groupNumber, loadedFirst, newText, FALSE, FALSE);
    return RefreshFormsRow(doc, c.category, c.groupNumber, c.itemIndex);
}
