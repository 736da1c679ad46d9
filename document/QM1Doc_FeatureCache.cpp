// The cache of feature names that the generator reads while it runs.
#include "document/QM1Doc.h"

BOOL CQM1Doc::IsGeneratorRunning() { return GeneratorBusyCount > 0; }

void CQM1Doc::LoadFeatureCache(CString language)
{
    if (language.IsEmpty())
        language = CurrentLanguage;
    if (language.Right(4) == u".mdb")
        language = language.Left(language.GetLength() - 4);
    // Every run loads the names: they are read again only when anything was
    // written since this language was last read in full.
    const CString loadedKey = u"Feature names of|" + language;
    if (FeatureCache.count(language.str()) && CachedNames(loadedKey))
        return;
    auto& sides = FeatureCache[language.str()];
    sides.clear();
    if (!IsOpenableDatabaseName(language) || !OpenDatabase(language))
        return;
    const LPCTSTR tables[] = {u"Features_Source", u"Features_Target"};
    for (int side = 0; side < 2; ++side) {
        auto& categories = sides[side];
        if (!OpenQueryRecordset(tables[side], CString(u"SELECT * FROM [") + tables[side] + u"]"))
            return;
        try {
            for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
                const COleVariant category = CurrentRecordset->GetFieldValue(u"SyntacticCategory");
                const COleVariant name = CurrentRecordset->GetFieldValue(u"FeatureName");
                // Positions follow the table's rows as the database readers
                // count them: a row without a name keeps its place (its name
                // reads empty), and a row of no category belongs to none.
                if (category.vt != VT_I2)
                    continue;
                categories[category.iVal].push_back(name.IsText() ? CString(name.bstrVal) : CString());
            }
        } catch (const CDaoException&) {
            return;
        }
    }
    KeepNames(loadedKey, CachedNameList());
}
