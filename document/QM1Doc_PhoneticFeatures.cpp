// Phonetic features of the target language and the feature codes of the
// alphabet's characters (tables PhoneticFeatures and CharacterFeatureValues).
#include "document/QM1Doc.h"

#include "platform/ui.h"

namespace {

CString TextOf(CDaoRecordset& rs, LPCTSTR name)
{
    try {
        COleVariant v = rs.GetFieldValue(name);
        return v.IsText() ? v.bstrVal : CString();
    } catch (const CDaoException&) {
        return CString();
    }
}

CString WithoutPosition(const CString& values, int position)
{
    if (position < 1 || values.GetLength() < position)
        return values;
    return values.Left(position - 1) + values.Mid(position);
}

}  // namespace

int CQM1Doc::IsNewPhoneticFeatureName(CString name)
{
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"PhoneticFeatures"))
        return 0;
    for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
        if (TextOf(*CurrentRecordset, u"FeatureName") == name) {
            CString message;
            message.Format(u"There is already a phonetic feature named %s.", name);
            AfxMessageBox(message);
            return 0;
        }
    }
    return 1;
}

void CQM1Doc::SavePhoneticFeature(CString name, CString featureValues, CString comment, CString commentFonts)
{
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"PhoneticFeatures"))
        return;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            if (TextOf(*CurrentRecordset, u"FeatureName") == name) {
                CurrentRecordset->Edit();
                CurrentRecordset->SetFieldValue(u"FeatureValues", featureValues);
                CurrentRecordset->SetFieldValue(u"Comment", comment);
                CurrentRecordset->SetFieldValue(u"CommentFonts", commentFonts);
                CurrentRecordset->Update();
                return;
            }
        }
        CurrentRecordset->AddNew();
        CurrentRecordset->SetFieldValue(u"FeatureName", name);
        CurrentRecordset->SetFieldValue(u"FeatureValues", featureValues);
        CurrentRecordset->SetFieldValue(u"Comment", comment);
        CurrentRecordset->SetFieldValue(u"CommentFonts", commentFonts);
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        AfxMessageBox(CString(u"Couldn't add a new record--Exception: ") +
                      (e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString()));
        CloseRecordset();
        return;
    }
    const int slash = featureValues.Find(u'/');
    if (slash >= 0 && slash + 1 < featureValues.GetLength())
        SetCharacterFeatureValues(featureValues[slash + 1]);
}

int CQM1Doc::RenamePhoneticFeature(CString oldName, CString newName)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(u"PhoneticFeatures", u"SELECT * FROM PhoneticFeatures WHERE FeatureName=?",
                            {COleVariant(oldName)}))
        return 0;
    try {
        // The query may match without regard to case; the name must match exactly.
        while (!CurrentRecordset->IsEOF() && TextOf(*CurrentRecordset, u"FeatureName") != oldName)
            CurrentRecordset->MoveNext();
        if (CurrentRecordset->IsEOF())
            return 0;
        CurrentRecordset->Edit();
        CurrentRecordset->SetFieldValue(u"FeatureName", newName);
        CurrentRecordset->Update();
    } catch (const CDaoException&) {
        CloseRecordset();
        return 0;
    }
    // The width of the feature's column in the phonetic features grid: view 0 only.
    if (!OpenQueryRecordset(u"Column_Widths",
                            u"SELECT * FROM Column_Widths WHERE SyntacticCategory=0 AND View=0 AND ColumnName=?",
                            {COleVariant(oldName)}))
        return 1;
    try {
        while (!CurrentRecordset->IsEOF() && TextOf(*CurrentRecordset, u"ColumnName") != oldName)
            CurrentRecordset->MoveNext();
        if (!CurrentRecordset->IsEOF()) {
            CurrentRecordset->Edit();
            CurrentRecordset->SetFieldValue(u"ColumnName", newName);
            CurrentRecordset->Update();
        }
    } catch (const CDaoException&) {
        CloseRecordset();
    }
    return 1;
}

void CQM1Doc::DeletePhoneticFeature(CString name)
{
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"PhoneticFeatures"))
        return;
    try {
        for (int position = 1; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext(), ++position) {
            if (TextOf(*CurrentRecordset, u"FeatureName") == name) {
                CurrentRecordset->Delete();
                CloseRecordset();
                RemoveCharacterFeatureColumn(position);
                return;
            }
        }
    } catch (const CDaoException&) {
        CloseRecordset();
    }
}

CString CQM1Doc::GetPhoneticFeatureValues(CString name)
{
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(u"PhoneticFeatures", u"SELECT * FROM PhoneticFeatures WHERE FeatureName=?",
                            {COleVariant(name)}))
        return CString();
    for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext())
        if (TextOf(*CurrentRecordset, u"FeatureName") == name)
            return TextOf(*CurrentRecordset, u"FeatureValues");
    return CString();
}

CString CQM1Doc::GetDefaultPhoneticFeatureCodes()
{
    CString codes;
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"PhoneticFeatures"))
        return codes;
    for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
        const CString values = TextOf(*CurrentRecordset, u"FeatureValues");
        const int slash = values.Find(u'/');
        if (slash >= 0 && slash + 1 < values.GetLength())
            codes += values[slash + 1];
    }
    return codes;
}

void CQM1Doc::SetCharacterFeatureValues(TCHAR code)
{
    for (int i = 0; i < CharacterValueCount && i < CharacterValueValues.GetSize(); ++i)
        CharacterValueValues[i] += code;
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"CharacterFeatureValues"))
        return;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            const CString values = TextOf(*CurrentRecordset, u"Values") + code;
            CurrentRecordset->Edit();
            CurrentRecordset->SetFieldValue(u"Values", values);
            CurrentRecordset->Update();
        }
    } catch (const CDaoException&) {
        CloseRecordset();
    }
}

void CQM1Doc::RemoveCharacterFeatureColumn(int position)
{
    if (!OpenDatabase(CurrentLanguage) || !OpenTableRecordset(u"CharacterFeatureValues") ||
        CurrentRecordset->IsEOF())
        return;
    try {
        for (; !CurrentRecordset->IsEOF(); CurrentRecordset->MoveNext()) {
            const CString values = TextOf(*CurrentRecordset, u"Values");
            if (values.GetLength() < position)
                continue;
            CurrentRecordset->Edit();
            CurrentRecordset->SetFieldValue(u"Values", WithoutPosition(values, position));
            CurrentRecordset->Update();
        }
    } catch (const CDaoException&) {
        CloseRecordset();
        return;
    }
    for (int i = 0; i < CharacterValueCount && i < CharacterValueValues.GetSize(); ++i)
        CharacterValueValues[i] = WithoutPosition(CharacterValueValues[i], position);
}
