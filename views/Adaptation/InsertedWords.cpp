#include "views/Adaptation/InsertedWords.h"

#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace {

LPCTSTR MarkerOfDigit(char16_t digit)
{
    switch (digit) {
    case u'1': return u"@@12@2@";
    case u'2': return u"@@10@@";
    case u'3': return u"@@7@@";
    case u'5': return u"@@22@@";
    case u'6': return u"@@21@@";
    case u'7': return u"@@23@@";
    default: return u"@@13@@";
    }
}

// The field of `rest` before `sep` (all of it when there is none), and
// `rest` after it.
CString CutInsertingField(CString& rest, char16_t sep)
{
    const int at = rest.Find(sep);
    CString field = at < 0 ? rest : rest.Left(at);
    rest = at < 0 ? CString() : rest.Mid(at + 1);
    return field;
}

}  // namespace

int StoreRuleTypeOfInsertingLine(int lineType)
{
    switch (lineType) {
    case 21: return 3;
    case 22: return 21;
    case 23: return 16;
    default: return lineType;
    }
}

CString FindRulesInsertingWord(CQM1Doc& doc, const CString& categoryListText, const CString& word)
{
    const int dash = categoryListText.Find(u" - ");
    if (dash < 0 || categoryListText.Left(dash) != CString(u"Transfer Rules"))
        return CString();
    const CString label = categoryListText.Mid(dash + 3);
    CString list = doc.CollectGrammaticalMorphemes(110, label, word);
    if (list.IsEmpty()) {
        AfxMessageBox(u"No rules that insert this word were found.", MB_OK);
        return CString();
    }
    CString lines;
    while (!list.IsEmpty()) {
        CString item = CutInsertingField(list, u';');
        if (item.IsEmpty())
            continue;
        const LPCTSTR marker = MarkerOfDigit(item[0]);
        item = item.Mid(1);
        const CString n = CutInsertingField(item, u'/');
        lines += marker + item + u"@" + n + u"\r\n";
    }
    return lines;
}

CString GetInsertedWordReferences(CQM1Doc& doc, const CString& categoryListText, const CString& word)
{
    CString rest = FindRulesInsertingWord(doc, categoryListText, word);
    CString result;
    while (!rest.IsEmpty()) {
        const int end = rest.Find(u"\r\n");
        const CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        // Each rule once, at its last line.
        if (rest.Find(line + u"\r\n") >= 0)
            continue;
        CString fields = line.Mid(2);
        const int type = _ttoi(CutInsertingField(fields, u'@'));
        const int category = _ttoi(CutInsertingField(fields, u'@'));
        const CString group = CutInsertingField(fields, u'@');
        int n = _ttoi(fields);
        // A relativizer's place is within its group; the store counts the
        // strategies' rows from the first.
        if (type == 21 && group == CString(u"Descriptive Relative Clauses"))
            n += 6;
        result += doc.GetRuleReferences(StoreRuleTypeOfInsertingLine(type), category, group, n, TRUE);
    }
    return result;
}
