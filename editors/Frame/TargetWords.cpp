#include "editors/Frame/TargetWords.h"

#include "document/QM1Doc.h"

namespace {

bool NamesAnEntry(int category, int index) { return index >= 0 && category >= 1 && category <= 8; }

}  // namespace

CString DescribeTargetWord(CQM1Doc& doc, int category, int index)
{
    if (!NamesAnEntry(category, index))
        return CString();
    CString stem = doc.GetTargetEntryField(category, index, 0);
    const int bar = stem.Find(u'|');
    if (bar >= 0)
        stem = stem.Left(bar);
    const CString constituents = doc.GetTargetEntryField(category, index, 4);
    return constituents.IsEmpty() ? stem : stem + u" " + constituents;
}

CString GetTargetEntryID(CQM1Doc& doc, int category, int index)
{
    return NamesAnEntry(category, index) ? doc.GetTargetEntryField(category, index, 5) : CString();
}
