/*
 * Looks up target lexicon entries by category and 0-based index, and finds an index again from an
 * EntryID. The field readers share one check of category and index and give an empty text when it
 * fails, so a caller may pass -1 for no entry.
 */
#include "editors/Frame/TargetWords.h"

#include "document/QM1Doc.h"

namespace {

bool NamesAnEntry(int category, int index) { return index >= 0 && category >= 1 && category <= 8; }

}  // namespace

CString TargetEntryStem(CQM1Doc& doc, int category, int index)
{
    if (!NamesAnEntry(category, index))
        return CString();
    CString stem = doc.GetTargetEntryField(category, index, 0);
    const int bar = stem.Find(u'|');
    return bar < 0 ? stem : stem.Left(bar);
}

CString DescribeTargetWord(CQM1Doc& doc, int category, int index)
{
    if (!NamesAnEntry(category, index))
        return CString();
    const CString stem = TargetEntryStem(doc, category, index);
    const CString constituents = doc.GetTargetEntryField(category, index, 4);
    return constituents.IsEmpty() ? stem : stem + u" " + constituents;
}

CString GetTargetEntryID(CQM1Doc& doc, int category, int index)
{
    return NamesAnEntry(category, index) ? doc.GetTargetEntryField(category, index, 5) : CString();
}

int FindEntryByEntryID(CQM1Doc& doc, int category, const CString& entryId)
{
    // Index 0 passes the index check, so only the category is tested here. A null list covers both
    // refused input and a category the lexicon does not return.
    const CTargetLexicon::Category* words = entryId.IsEmpty() || !NamesAnEntry(category, 0)
        ? nullptr
        : doc.TargetLexicon.Get(category);
    if (!words)
        return -1;
    for (int e = 0; e < words->Count && e < words->EntryID.GetSize(); ++e)
        if (words->EntryID[e] == entryId)
            return e;
    return -1;
}
