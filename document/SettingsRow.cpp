/*
 * Reads and writes project settings held as fields of the first row of the Properties table. Reads
 * go through Read, which opens the database, tries the document's cache, and otherwise takes the
 * field from the row or its default from the property catalogue. Writes go through Write, which
 * puts all given fields into one edit. Both work on the document's current recordset, which Open
 * replaces, so Value needs a successful Open before it.
 */
#include "document/SettingsRow.h"

#include "document/QM1Doc.h"
#include "platform/ui.h"

bool CSettingsRow::Open(CQM1Doc& doc, const CString& language, bool testTable)
{
    if (!doc.OpenDatabase(language.IsEmpty() ? doc.CurrentLanguage : language))
        return false;
    if (testTable && !doc.TableExists(u"Properties"))
        return false;
    if (!doc.OpenTableRecordset(u"Properties"))
        return false;
    try {
        // A table without rows counts as unreadable, just like a missing one.
        if (doc.CurrentRecordset->IsEOF())
            return false;
        doc.CurrentRecordset->MoveFirst();
        return true;
    } catch (const CDaoException&) {
        return false;
    }
}

COleVariant CSettingsRow::Value(CQM1Doc& doc, LPCTSTR field)
{
    try {
        return doc.CurrentRecordset->GetFieldValue(field);
    } catch (const CDaoException&) {
        // a project without the field: the setting is missing
        return COleVariant();
    }
}

COleVariant CSettingsRow::Default(LPCTSTR field)
{
    const PropertyField* f = CPropertyCatalogue::Find(field);
    return f ? f->defaultValue : COleVariant();
}

COleVariant CSettingsRow::Read(CQM1Doc& doc, LPCTSTR field, const CString& language, bool testTable,
                               bool& readable)
{
    // The generator reads some settings for every verse: what the row gave
    // is kept until anything is written.
    COleVariant value;
    // The cache is asked by field name alone, without a language, so the wanted database has to be
    // opened first.
    if (!doc.OpenDatabase(language.IsEmpty() ? doc.CurrentLanguage : language)) {
        readable = false;
        return value;
    }
    if (doc.CachedSetting(field, value)) {
        readable = true;
        return value;
    }
    readable = Open(doc, language, testTable);
    if (!readable)
        return COleVariant();
    value = Value(doc, field);
    const PropertyField* f = CPropertyCatalogue::Find(field);
    // A missing field or a value of the wrong type gives way to the catalogue's default. A field
    // the catalogue does not know yields an empty value, even if the row has one.
    if (!f || !CPropertyCatalogue::HasType(value, f->type))
        value = f ? f->defaultValue : COleVariant();
    doc.KeepSetting(field, value);
    return value;
}

int CSettingsRow::AsInt(const COleVariant& value)
{
    switch (value.vt) {
    // An automation true is stored as -1, so it is turned into 1 here.
    case VT_BOOL: return value.boolVal ? 1 : 0;
    case VT_I2: return value.iVal;
    case VT_I4: return static_cast<int>(value.lVal);
    default: return static_cast<int>(value.ToLong());
    }
}

int CSettingsRow::ReadInt(CQM1Doc& doc, LPCTSTR field, int unreadable, const CString& language, bool testTable)
{
    bool readable = false;
    COleVariant value = Read(doc, field, language, testTable, readable);
    // The fallback covers a row that could not be opened. A missing field has already become its
    // default in Read.
    return readable ? AsInt(value) : unreadable;
}

int CSettingsRow::ReadIntDefault(CQM1Doc& doc, LPCTSTR field, const CString& language)
{
    return ReadInt(doc, field, AsInt(Default(field)), language);
}

CString CSettingsRow::ReadText(CQM1Doc& doc, LPCTSTR field, const CString& unreadable, const CString& language,
                               bool testTable)
{
    bool readable = false;
    COleVariant value = Read(doc, field, language, testTable, readable);
    if (!readable)
        return unreadable;
    return value.IsText() ? value.bstrVal : CString();
}

CString CSettingsRow::ReadTextDefault(CQM1Doc& doc, LPCTSTR field, const CString& language, bool testTable)
{
    return ReadText(doc, field, Default(field).bstrVal, language, testTable);
}

COleVariant CSettingsRow::Stored(LPCTSTR field, const COleVariant& value)
{
    // Numbers are converted to the type of the field, while null, text and unknown fields pass
    // unchanged.
    const PropertyField* f = CPropertyCatalogue::Find(field);
    if (!f || value.IsNull() || value.IsText())
        return value;
    switch (f->type) {
    case PropertyType::YesNo:
    case PropertyType::Integer:
    case PropertyType::Long:
    case PropertyType::Colour: return CPropertyCatalogue::ToStored(AsInt(value), f->type);
    case PropertyType::Single: return COleVariant(static_cast<float>(value.ToDouble()));
    default: return value;
    }
}

bool CSettingsRow::Write(CQM1Doc& doc, const std::vector<std::pair<LPCTSTR, COleVariant>>& fields, bool testTable,
                         const CString& database)
{
    // Checked for all fields before anything is touched, so one overlong text refuses the whole
    // write.
    for (const auto& [name, value] : fields)
        if (value.IsText() && !CQM1Doc::CheckStoredTextLength(value.bstrVal))
            return false;
    doc.ClearGeneratorCaches();
    if (!Open(doc, database, testTable))
        return false;
    CDaoRecordset& rs = *doc.CurrentRecordset;
    try {
        rs.Edit();
        for (const auto& [name, value] : fields)
            rs.SetFieldValue(name, Stored(name, value));
        rs.Update();
        return true;
    } catch (const CDaoException& e) {
        // nothing of the edit is kept: the row stays as it was
        try {
            // Cancelling can itself throw, for instance when no edit is pending. The inner try
            // keeps that from hiding the first error, which is the one shown.
            if (rs.GetEditMode() != dbEditNone)
                rs.CancelUpdate();
        } catch (const CDaoException&) {
        }
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return false;
    }
}

bool CSettingsRow::WriteInt(CQM1Doc& doc, LPCTSTR field, long value, bool testTable)
{
    return Write(doc, {{field, COleVariant(value)}}, testTable);
}

bool CSettingsRow::WriteText(CQM1Doc& doc, LPCTSTR field, const CString& value, bool testTable)
{
    return Write(doc, {{field, COleVariant(value)}}, testTable);
}
