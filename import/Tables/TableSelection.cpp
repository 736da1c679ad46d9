/*
 * Tests, cuts and lists table names in a string divided by bars; a name is matched with both its
 * bars, so "Noun" is not found in "|Nouns|".
 */
#include "import/Tables/TableSelection.h"

#include "shared/TextParts.h"

BOOL TableIsSelected(const CString& selection, const CString& name)
{
    return selection.Find(u"|" + name + u"|") >= 0;
}

BOOL TakeSelectedTable(CString& selection, const CString& name)
{
    const int at = selection.Find(u"|" + name + u"|");
    if (at < 0)
        return FALSE;
    // The closing bar stays to open the next name: "|A|B|" without A is "|B|".
    selection.Delete(at, name.GetLength() + 1);
    return TRUE;
}

std::vector<CString> SelectedTableNames(const CString& selection) { return SplitNonEmpty(selection, u"|"); }

CString ImportCandidateNames(const std::vector<CString>& tableNames)
{
    CString list;
    for (const CString& name : tableNames)
        if (!name.IsEmpty() && name.Left(7) != u"Example")
            list += name + u"|";
    return list;
}
