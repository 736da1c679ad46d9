// The affix tags of one lexical form's or one spellout group's rules, which a
// Morphophonemic rule offers to be restricted to.
#include "document/QM1Doc.h"

CString CQM1Doc::FindFormRules(int kind, int category, CString name, int modification)
{
    CString tags;
    if (kind != 1 && kind != 2)
        return tags;
    const bool lexical = kind == 1;
    const CString table = lexical ? u"Rules_Lexical" : u"Rules_Spellout";
    const CString keyField = lexical ? u"FormName" : u"GroupName";
    const LPCTSTR tagField = lexical ? u"ExtraMorpheme" : u"Parsing";
    if (!OpenDatabase(CurrentLanguage))
        return tags;
    // Simple and Table rules of the modification; for a prefix or a suffix
    // also the Simple circumfixes, whose two parts are a prefix and a suffix.
    const bool withCircumfixes = modification == 0 || modification == 1;
    const CString sql = u"SELECT * FROM " + table + u" WHERE SyntacticCategory=? AND " + keyField +
                        u"=? AND (((RuleType=0 OR RuleType=3) AND Modification=?)" +
                        (withCircumfixes ? u" OR (RuleType=0 AND Modification=5)" : u"") + u")";
    if (!OpenQueryRecordset(table, sql,
                            {COleVariant(static_cast<long>(category)), COleVariant(name),
                             COleVariant(static_cast<long>(modification))}) ||
        !CurrentRecordset)
        return tags;
    try {
        for (CDaoRecordset& rs = *CurrentRecordset; !rs.IsEOF(); rs.MoveNext()) {
            const COleVariant value = rs.GetFieldValue(tagField);
            const CString tag = value.IsText() ? CString(value.bstrVal) : CString();
            if (!tag.IsEmpty() && (u"|" + tags).Find(u"|" + tag + u"|") < 0)
                tags += tag + u"|";
        }
    } catch (const CDaoException&) {
        return CString();
    }
    return tags;
}
