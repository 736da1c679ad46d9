/*
 * Tests a slot index against a category's parallel lists and cuts stem strings at their bars. The
 * string functions are static and touch no stored words.
 */
#include "document/TargetLexicon.h"

BOOL CTargetLexicon::Category::HasSlot(int index) const
{
    if (index < 0 || index >= Capacity)
        return FALSE;
    // Asked at every spellout of a word: the lists are named, not gathered.
    return index < Roots.GetSize() && index < Glosses.GetSize() && index < Comments.GetSize() &&
           index < Features.GetSize() && index < Constituents.GetSize() && index < EntryID.GetSize() &&
           index < GlossFonts.GetSize() && index < CommentFonts.GetSize() && index < SemanticDomains.GetSize() &&
           index < DeepForms.GetSize() && index < SampleSentences.GetSize();
}

CString CTargetLexicon::StemOf(const CString& stemString)
{
    const int bar = stemString.Find(u'|');
    return bar < 0 ? stemString : stemString.Left(bar);
}

CString CTargetLexicon::SegmentOf(const CString& stemString, int n)
{
    if (n < 0)
        return CString();
    // Segment 0 of a text without "|" is the whole text.
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const int bar = stemString.Find(u'|', start);
        if (bar < 0)
            return CString();
        start = bar + 1;
    }
    // A segment counts only when a bar closes it: "a|b|" gives "b" for n = 1 and nothing for n =
    // 2, while "a|b" gives nothing for n = 1.
    const int end = stemString.Find(u'|', start);
    if (end < 0)
        return n == 0 ? stemString : CString();
    return stemString.Mid(start, end - start);
}
