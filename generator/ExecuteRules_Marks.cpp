// Hyphen and joint marks of marked word forms, for the hyphen attachment
// pass: morphemes joined by "+", each attached one followed by "[tag]".
#include "generator/ExecuteRules.h"

CString CExecuteRules::GetHyphenMorphemeTag(CString form)
{
    const int joint = form.Find(u"+-[");
    if (joint < 0)
        return CString();
    const int open = joint + 2;
    const int close = form.Find(u']', open);
    if (close < 0)
        return CString();
    return form.Mid(open, close - open + 1);
}

CString CExecuteRules::StripFinalTag(CString form)
{
    const CString original = form;
    const BOOL hyphen = form.Right(1) == u"-";
    if (hyphen)
        form = form.Left(form.GetLength() - 1);
    if (form.Right(1) == u"]") {
        const int open = form.ReverseFind(u'[');
        if (open < 0)
            return original;
        form = form.Left(open);
    }
    if (hyphen)
        form += u"-";
    return form;
}

CString CExecuteRules::StripPlusMarks(CString form)
{
    form.Remove(u'+');
    // Each pass removes one "[...]"; a "[" that no "]" follows is kept with
    // the rest of the text (and no later "[" can be closed either).
    int open = form.Find(u'[');
    while (open >= 0) {
        const int close = form.Find(u']', open);
        if (close < 0)
            break;
        form.Delete(open, close - open + 1);
        open = form.Find(u'[', open);
    }
    return form;
}
